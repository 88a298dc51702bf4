#pragma once
// A whole import file for the structure tests, record by record from the record-field
// descriptions: a sound file of every record family that a test then breaks in one place.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RegistrosImportacaoTeste.h"
#include "delivery/LayoutsEntrega.h"

namespace zezav::teste {

inline constexpr const char* cCNPJImportacao = "11222333000181";
inline constexpr const char* cNomeEmpresa = "COMPANHIA DE ACAO SAO JOAO LTDA";
inline constexpr const char* cValorVerificacao = "0123456789";

// The key record: a legal entity in general, monthly, January 2009, non-cumulative regime with
// credits on imports, every option given. Fields by the description's names.
inline std::map<std::string, std::string> camposR01() {
    return {{"TipoRegistro", "R01"},
            {"CNPJ", cCNPJImportacao},
            {"Periodicidade", "1"},
            {"MesAno", "200901"},
            {"PeriodoInicial", "20090101"},
            {"PeriodoFinal", "20090131"},
            {"Tipo", "0"},
            {"SituacaoEspecial", "00"},
            {"DataSituacaoEspecial", "00000000"},
            {"Desenquadramento", "0"},
            {"DataDesenquadramento", "00000000"},
            {"NumeroReciboRetificador", "0000000000"},
            {"QualificacaoPJ", "01"},
            {"TipoEntidade", "00"},
            {"InclusaoSimples", "2"},
            {"DataInclusao", "00000000"},
            {"RegimeApuracao", "1"},
            {"RegimeApuracaoCreditosImportacao", "1"},
            {"AliquotasDiferenciadasContribuinte", "2"},
            {"AliquotasDiferenciadasSubstituto", "2"},
            {"AliquotasUnidadeProdutoContribuinte", "2"},
            {"AliquotasUnidadeProdutoSubstituto", "2"},
            {"AdicaoContribuicaoDiferida", "2"},
            {"DiferimentoContribuicao", "2"},
            {"CreditosTransferidosSucedidas", "2"},
            {"ContribuicoesCreditosDifSucedidas", "2"},
            {"DescontoCreditosTransferidosSucedidas", "2"},
            {"MetodoDeterminacaoCreditos", "1"}};
}

// Field values a over which b is laid.
inline std::map<std::string, std::string> mais(std::map<std::string, std::string> a,
                                               const std::map<std::string, std::string>& b) {
    for (const auto& [c, v] : b) a[c] = v;
    return a;
}

// Builds a record of a layout from field values, as the file holds it (no check value).
inline std::string montar(const LayoutRegistro& l, const std::map<std::string, std::string>& campos) {
    MontadorRegistro m(l);
    for (const auto& [nome, valor] : campos) m.campo(nome, valor);
    EXPECT_TRUE(m.valido()) << l.familia();
    return m.bytes();
}

struct ArquivoImportacaoTeste {
    std::map<std::string, std::string> cabecalho = {
        {"Sigla", "VERIRUZ"}, {"Ano", "2009"}, {"CodigoDemonstrativo", "1841"}, {"Tipo", "0"},
        {"CNPJ", cCNPJImportacao}, {"TipoNI", "2"}, {"Versao", "240"}, {"NomeEmpresarialResumido", cNomeEmpresa},
        {"UF", "DF"}};
    std::map<std::string, std::string> r01 = camposR01();
    // The records after R01, without check values; "T9" stands for the closing record, whose
    // count is filled in from the records before it.
    std::vector<std::string> registros;
    std::string contagemT9;

    // An edit that puts records before the one at a position of `registros`.
    static std::function<void(ArquivoImportacaoTeste&)> inserir(std::size_t antesDe, std::vector<std::string> novos) {
        return [=](ArquivoImportacaoTeste& a) {
            a.registros.insert(a.registros.begin() + static_cast<long>(antesDe), novos.begin(), novos.end());
        };
    }  // a count written as it stands instead of the right one

    ArquivoImportacaoTeste() {
        registros = {
            montar(layoutRegistro(FamiliaRegistro::DadosCadastrais),
                   {{"TipoRegistro", "R02"}, {"CNPJ", cCNPJImportacao}, {"NomeEmpresarial", cNomeEmpresa}, {"UF", "DF"}}),
            montar(layoutRegistro(FamiliaRegistro::RepresentanteResponsavel),
                   {{"TipoRegistro", "R03"}, {"NomeRepresentante", "JOSE DA CONCEICAO"}}),
            montar(layoutRegistro(FamiliaRegistro::CadastroProduto), {{"TipoRegistro", "R04A"}, {"Codigo", "22030000"}}),
            linha("07A", "01"),
            linha("07A", "02"),
            montar(layoutRegistro(FamiliaRegistro::CalculoProduto),
                   {{"TipoRegistro", "R09A"}, {"Codigo", "22030000"}, {"Mes", "01"}}),
            credito("13A", "01", "2009", "1"),
            montar(layoutRegistro(FamiliaRegistro::ControleCredito),
                   {{"TipoRegistro", "R14"}, {"Bloco", "01"}, {"Mes", "01"}, {"Coluna", "01"}}),
            retido("11444777000161", "5952"),
            montar(layoutEntrega(FamiliaEntrega::Parametros), {{"TipoRegistro", "RPAR"}, {"Mes", "01"}}),
            "T9",
            montar(layoutEntrega(FamiliaEntrega::ReciboCabecalho), {{"TipoRegistro", "REC1"}}),
            montar(layoutEntrega(FamiliaEntrega::ReciboValores), {{"TipoRegistro", "REC2"}}),
            montar(layoutEntrega(FamiliaEntrega::ReciboRepresentante), {{"TipoRegistro", "REC3"}}),
            montar(layoutEntrega(FamiliaEntrega::ReciboTrailler), {{"TipoRegistro", "R9"}}),
        };
    }

    static std::string linha(std::string_view ficha, std::string_view coluna, std::string_view mes = "01") {
        return montar(layoutRegistro(FamiliaRegistro::LinhaFicha),
                      {{"TipoRegistro", tipoRegistroFicha(ficha)}, {"Mes", std::string(mes)}, {"Coluna", std::string(coluna)}});
    }
    static std::string credito(std::string_view ficha, std::string_view mes, std::string_view ano, std::string_view tipo,
                               std::string_view cnpj = "") {
        return montar(layoutRegistro(FamiliaRegistro::ListaCredito),
                      {{"TipoRegistro", tipoRegistroFicha(ficha)}, {"Mes", std::string(mes)}, {"Ano", std::string(ano)},
                       {"CodTipoCredito", std::string(tipo)}, {"CNPJSucedida", std::string(cnpj)}});
    }
    static std::string retido(std::string_view cnpj, std::string_view receita,
                              FamiliaRegistro f = FamiliaRegistro::Retido) {
        return montar(layoutRegistro(f), {{"TipoRegistro", "R30"}, {"CNPJPagadora", std::string(cnpj)},
                                          {"CodReceita", std::string(receita)}});
    }

    std::string registroCabecalho() const { return montar(layoutEntrega(FamiliaEntrega::Cabecalho), cabecalho); }
    std::string registroR01() const { return montar(layoutRegistro(FamiliaRegistro::DadosIniciais), r01); }

    // Every record of the file, check values included, in file order.
    std::vector<std::string> linhas() const {
        std::vector<std::string> t{registroCabecalho() + cValorVerificacao, registroR01() + cValorVerificacao};
        int contagem = 1;  // R01
        const bool antigo = cabecalho.at("Versao") < "200";
        for (const auto& r : registros) {
            if (r == "T9") {
                std::string n = std::to_string(contagem);
                n.insert(0, (antigo ? 3 : 5) - std::min<std::size_t>(n.size(), antigo ? 3 : 5), '0');
                std::string t9 = "T9" + (contagemT9.empty() ? n : contagemT9);
                t9.resize(233, ' ');
                t.push_back(t9 + cValorVerificacao);
            } else {
                ++contagem;
                t.push_back(r + cValorVerificacao);
            }
        }
        return t;
    }
    std::string texto() const {
        std::string s;
        for (const auto& l : linhas()) s += l + "\r\n";
        return s;
    }
};

}  // namespace zezav::teste
