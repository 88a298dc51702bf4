#pragma once
// Small stored statement files written by hand for the delivery tests, a receipt maker, and a
// delivery layer wired to scripted message boxes inside a temporary copy of the build's program
// folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/AssinaturaRecibo.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "model/estrutura/E_Parametros.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {

inline constexpr const char* cCNPJ = "11222333000181";
inline constexpr const char* cCRLF = "\r\n";

// One line-sheet record: sheet, month, column and the amounts of some lines (model texts).
struct RegistroLinhas {
    std::string ficha, mes, coluna;
    std::map<int, std::string> valores;
};

// The records of a stored statement, as a test sets them.
struct DemonstrativoTeste {
    std::string periodicidade = "1";
    std::string mesAno = "200901";
    std::string periodoInicial = "20090101", periodoFinal = "20090131";
    std::string tipo = "0";
    std::string situacao = "0";
    std::string dataSituacao;
    std::string reciboRetificado;
    std::string regime = "3";
    std::string nome = "Companhia de Ação São João Ltda";
    std::string uf = "DF", ufCaixa;
    std::string cpfRepresentante = "12345678909";
    std::string nomeRepresentante = "José da Conceição";
    std::string ufCRC = "SP";
    std::vector<RegistroLinhas> linhas;

    std::string R01() const {
        MontadorRegistro m(layoutRegistro(FamiliaRegistro::DadosIniciais));
        m.campo("TipoRegistro", "R01").campo("CNPJ", cCNPJ).campo("Periodicidade", periodicidade).campo("MesAno", mesAno)
            .campo("PeriodoInicial", periodoInicial).campo("PeriodoFinal", periodoFinal).campo("Tipo", tipo)
            .campo("SituacaoEspecial", situacao).campo("DataSituacaoEspecial", dataSituacao)
            .campo("NumeroReciboRetificador", reciboRetificado).campo("InclusaoSimples", "2")
            .campo("DataInclusao", "20080315").campo("RegimeApuracao", regime);
        return m.registro();
    }
    std::string R02() const {
        MontadorRegistro m(layoutRegistro(FamiliaRegistro::DadosCadastrais));
        m.campo("TipoRegistro", "R02").campo("CNPJ", cCNPJ).campo("NomeEmpresarial", nome).campo("UF", uf)
            .campo("UFCaixaPostal", ufCaixa).campo("Municipio", "Brasília");
        return m.registro();
    }
    std::string R03() const {
        MontadorRegistro m(layoutRegistro(FamiliaRegistro::RepresentanteResponsavel));
        m.campo("TipoRegistro", "R03").campo("NomeRepresentante", nomeRepresentante).campo("CPFRepresentante", cpfRepresentante)
            .campo("DDDTelefoneRepresentante", "0061").campo("TelefoneRepresentante", "33334444")
            .campo("NomeResponsavel", "Maria Contábil").campo("UFCRCResponsavel", ufCRC)
            .campo("CorrreioEletronicoResponsavel", "maria@contabil.com.br");
        return m.registro();
    }
    // The statement part: R01, R02, R03 and the line records, each with CR LF.
    std::string parte() const {
        std::string t = R01() + cCRLF + R02() + cCRLF + R03() + cCRLF;
        for (const auto& l : linhas) {
            MontadorRegistro m(layoutRegistro(FamiliaRegistro::LinhaFicha));
            m.campo("TipoRegistro", tipoRegistroFicha(l.ficha)).campo("Mes", l.mes).campo("Coluna", l.coluna);
            for (const auto& [linha, valor] : l.valores) m.campo(campoLinha(linha), valor);
            t += m.registro() + cCRLF;
        }
        return t;
    }
    // The whole stored file: its first line, the statement part and the check-value line.
    std::string arquivo() const {
        std::string t = "DEMVERIRUZ24Produção                      01/12/2026   " + std::string(cCRLF) + parte();
        return t + valorVerificacaoTexto(t) + cCRLF;
    }
};

// A monthly statement of the cumulative regime (summary sheets 15A and 25A).
inline DemonstrativoTeste mensalCumulativo() {
    DemonstrativoTeste d;
    d.linhas = {{"06A", "01", "01", {{1, "1000,00"}, {24, "12,34"}}},
                {"15A", "01", "01", {{9, "500,00"}, {16, "100,00"}, {21, "321,09"}, {22, "-7,50"}, {23, "1,00"}}},
                {"25A", "01", "01", {{9, "2000,00"}, {16, "10,00"}, {17, "20,00"}, {21, "1500,55"}, {22, "0,00"}}}};
    return d;
}

// A semiannual statement of the non-cumulative regime: 15B and 25B, columns 01 and 02 per month.
inline DemonstrativoTeste semestralNaoCumulativo() {
    DemonstrativoTeste d;
    d.periodicidade = "2";
    d.mesAno = "200906";
    d.periodoInicial = "20090101";
    d.periodoFinal = "20090630";
    d.regime = "2";
    for (int mes = 1; mes <= 6; ++mes) {
        std::string m = (mes < 10 ? "0" : "") + std::to_string(mes);
        const std::string v = std::to_string(mes) + "00,00";
        d.linhas.push_back({"15B", m, "01", {{17, v}, {29, "11,11"}, {30, "3,30"}}});
        d.linhas.push_back({"15B", m, "02", {{17, v}, {29, "22,22"}, {30, "4,40"}}});
        d.linhas.push_back({"25B", m, "01", {{17, "100,00"}, {24, "60,00"}, {29, "33,33"}}});
        d.linhas.push_back({"25B", m, "02", {{17, "50,00"}, {24, "130,00"}, {29, "-44,44"}}});
    }
    return d;
}

inline std::string nomeEntrega(const std::string& mesAno = "012009", const std::string& periodicidade = "1",
                               const std::string& tipo = "ORIGI", const std::string& situacao = "") {
    return std::string(cCNPJ) + "-VERIRUZ-" + periodicidade + "-" + mesAno + "-" + tipo +
           (situacao.empty() ? "" : "-" + situacao) + ".DEC";
}

// Parameter records of the months of a period.
inline Colecao<std::shared_ptr<E_Parametros>> parametros(int meses, int assinalado = 107) {
    Colecao<std::shared_ptr<E_Parametros>> c;
    for (int m = 1; m <= meses; ++m) {
        auto p = std::make_shared<E_Parametros>();
        p->Mes((m < 10 ? "0" : "") + std::to_string(m));
        p->assinala(static_cast<std::int16_t>(assinalado + m));
        c.Add(p);
    }
    return c;
}

// The records of a file (bytes), text after the last CR LF left out.
inline std::vector<std::string> registrosArquivo(const std::string& bytes) {
    std::vector<std::string> r;
    for (std::size_t i = 0, f; (f = bytes.find("\r\n", i)) != std::string::npos; i = f + 2) r.push_back(bytes.substr(i, f - i));
    return r;
}

inline std::string juntar(const std::vector<std::string>& registros) {
    std::string t;
    for (const auto& r : registros) t += r + "\r\n";
    return t;
}

// A receipt as the transmission program writes it, with its chained check values.
struct ReciboTeste {
    std::string cnpj = cCNPJ;
    std::string numeroRecibo;  // the delivery header's
    std::string data = "05022009", hora = "143015";
    bool atraso = false;

    std::string HC() const { return "HC" + cnpj; }
    std::string RC() const {
        const std::string assinatura =
            assinaturaRecibo(cnpj, numeroRecibo, std::stoi(data.substr(0, 2)), std::stoi(data.substr(2, 2)),
                             std::stoi(data.substr(4)), std::stoi(hora.substr(0, 2)), std::stoi(hora.substr(2, 2)),
                             std::stoi(hora.substr(4)));
        std::string local = "BRASILIA-DF";
        local.resize(25, ' ');
        return "RC" + cnpj + data + hora + local + "0007" + assinatura + std::string(8, ' ') + cnpj + std::string(30, ' ');
    }
    std::string NC() const {
        auto campo = [](const std::string& t, std::size_t n) { return ajustarLargura(t, n); };
        return "NC2" + std::string("03") + "00000000123456" + "1" + "20090320" + "00000000050000" + "20090301" + "20090115" +
               "87654321" + campo("Brasília", 50) + campo("Fulano de Tal", 60) + campo("Auditor-Fiscal", 50) + "0100100" +
               "9701" + std::string(15, ' ');
    }
    // The records in order, without check values.
    std::vector<std::string> registros() const {
        std::vector<std::string> r{HC(), RC()};
        if (atraso) r.push_back(NC());
        r.push_back("TC" + cnpj + std::string(32, ' '));
        return r;
    }
    // Seals the records on one running value (any record of another type passes unsealed).
    static std::string selar(const std::vector<std::string>& registros) {
        S_Zivuda z;
        std::uint32_t acumulado = 0;
        std::string texto, t;
        for (const auto& r : registros) {
            const std::string tipo = r.substr(0, 2);
            if (tipo == "HC" || tipo == "RC" || tipo == "NC" || tipo == "TC")
                t += r + z.CalcHash10AcumuladoArquivoTexto(r, acumulado, texto) + "\r\n";
            else
                t += r + "\r\n";
        }
        return t;
    }
    std::string arquivo() const { return selar(registros()); }
};

// The delivery layer in a temporary program folder, with scripted boxes.
struct AmbienteEntrega {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    std::shared_ptr<S_Arquivo> arquivo = std::make_shared<S_Arquivo>();
    P_DemonstrativoEntrega entrega;

    AmbienteEntrega() {
        mensagem->CaixaMensagem(caixa);
        arquivo->ServicoMensagem(mensagem);
        entrega.ServicoMensagem(mensagem);
        entrega.ServicoArquivo(arquivo);
        std::filesystem::create_directories(programa.pasta() / "Demonstrativos Gravados");
    }
    // Writes a stored statement into the program's statements folder; returns its path.
    std::string armazenar(const DemonstrativoTeste& d, const std::string& nome = "armazenado.DEM") {
        const std::string caminho = programa.caminho("Demonstrativos/" + nome);
        gravarBytes(caminho, paraWindows1252(d.arquivo()));
        return caminho;
    }
    // A path in a delivery folder of its own (the file name's folder, as the write operation makes it).
    std::string destino(const std::string& nome = nomeEntrega()) {
        const std::string pasta = programa.caminho("Demonstrativos Gravados/" + nome.substr(0, nome.size() - 4));
        std::filesystem::create_directories(pasta);
        return pasta + "/" + nome;
    }
    // The codes of the messages shown so far (the first six characters are no code: the box
    // shows texts; the table gives each code's text, so the test compares texts).
    std::string textoCodigo(const std::string& codigo, std::optional<std::string> p1 = {}) {
        return mensagem->obtemTextoMensagemErro(codigo, p1);
    }
    bool mostrou(const std::string& codigo, std::optional<std::string> p1 = {}) {
        const std::string t = textoCodigo(codigo, p1);
        for (const auto& e : caixa->exibidas)
            if (e.texto == t) return true;
        return false;
    }
};

}  // namespace zezav::teste
