/*
 * Turns the text lines of a test case into the bytes of an import file. The first word of a line
 * is either a directive or a record type; for a record type, montarEntrada finds the layout, lays
 * the case's fields after the family's defaults, has the layout's builder place them and then
 * writes raw fields straight onto the built bytes. The version is carried from line to line, so
 * the header line must come before the records whose layout depends on it.
 */
#pragma once
// Import files written as a case writes them (casos/LEIAME.txt): one record a line, by its type
// and the fields a test gives, every other field that of a valid record.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Texto.h"
#include "statement/LayoutRegistro.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {

// "nome=valor" and "nome:=bruto" tokens; a value may be quoted to hold blanks.
struct Campo {
    std::string nome, valor;
    // Set by ":=": the value skips the record builder and its checks, so a case can hold content
    // the builder would refuse.
    bool bruto = false;
};
inline std::vector<Campo> campos(const std::string& resto) {
    std::vector<Campo> r;
    std::size_t i = 0;
    while (i < resto.size()) {
        while (i < resto.size() && resto[i] == ' ') ++i;
        if (i >= resto.size()) break;
        // The name runs to the first '=', so an unquoted value may itself hold one: "a=b=c" gives
        // name "a" and value "b=c".
        const std::size_t igual = resto.find('=', i);
        if (igual == std::string::npos) throw std::invalid_argument("campo sem '=': " + resto.substr(i));
        Campo c;
        c.nome = resto.substr(i, igual - i);
        if (!c.nome.empty() && c.nome.back() == ':') {
            c.bruto = true;
            c.nome.pop_back();
        }
        i = igual + 1;
        if (i < resto.size() && resto[i] == '"') {
            const std::size_t fim = resto.find('"', i + 1);
            c.valor = resto.substr(i + 1, fim - i - 1);
            i = fim + 1;
        } else {
            const std::size_t fim = std::min(resto.find(' ', i), resto.size());
            c.valor = resto.substr(i, fim - i);
            i = fim;
        }
        r.push_back(c);
    }
    return r;
}

// The fields a record of a family has unless the case gives them.
inline std::vector<Campo> padroes(FamiliaRegistro f) {
    using F = FamiliaRegistro;
    // Month 06 and year 2009 in the families below agree with MesAno=200906 here; a case that
    // changes one may have to give the others too.
    switch (f) {
    case F::DadosIniciais:
        return campos("CNPJ=11222333000181 Periodicidade=1 MesAno=200906 PeriodoInicial=20090601 PeriodoFinal=20090630 "
                      "Tipo=0 SituacaoEspecial=00 Desenquadramento=0 NumeroReciboRetificador=0000000000 QualificacaoPJ=01 "
                      "TipoEntidade=00 InclusaoSimples=2 RegimeApuracao=2 RegimeApuracaoCreditosImportacao=1 "
                      "AliquotasDiferenciadasContribuinte=1 AliquotasDiferenciadasSubstituto=1 "
                      "AliquotasUnidadeProdutoContribuinte=1 AliquotasUnidadeProdutoSubstituto=1 AdicaoContribuicaoDiferida=1 "
                      "DiferimentoContribuicao=1 CreditosTransferidosSucedidas=1 ContribuicoesCreditosDifSucedidas=1 "
                      "DescontoCreditosTransferidosSucedidas=1 MetodoDeterminacaoCreditos=1");
    case F::DadosCadastrais: return campos("CNPJ=11222333000181 NomeEmpresarial=\"EMPRESA SAO JOAO LTDA\" UF=DF");
    case F::RepresentanteResponsavel:
        return campos("NomeRepresentante=\"JOSE DA SILVA\" CPFRepresentante=11144477735 NomeResponsavel=\"MARIA SOUZA\" "
                      "CPFResponsavel=12345678909");
    case F::LinhaFicha: return campos("Mes=06 Coluna=01");
    case F::ControleCredito: return campos("Bloco=01 Mes=06 Coluna=01");
    case F::CalculoProduto: return campos("Mes=06");
    case F::ListaCredito: return campos("Mes=06 Ano=2009 Ordem=1 CodTipoCredito=1");
    case F::Retido:
    case F::RetidoAte210:
        return campos("Ordem=1 CNPJPagadora=11444777000161 CodReceita=5952 BaseCalculo=100,00 PisPasepRetido=1,00 "
                      "CofinsRetida=2,00");
    default: return {};
    }
}

// The import file of a case (Windows-1252 bytes).
inline std::string montarEntrada(const std::vector<std::string>& linhas) {
    std::string versao = "240";
    std::vector<std::string> registros;
    bool semFim = false;
    for (const auto& linha : linhas) {
        // Empty lines are dropped here, which is why an empty record needs the word "vazia".
        if (linha.empty() || linha[0] == '#') continue;
        const std::size_t espaco = linha.find(' ');
        const std::string palavra = linha.substr(0, espaco);
        const std::string resto = espaco == std::string::npos ? std::string() : linha.substr(espaco + 1);
        if (palavra == "cabecalho") {
            for (const auto& c : campos(resto))
                if (c.nome == "versao") versao = c.valor;
            std::string h(364, ' ');
            h.replace(0, 7, "VERIRUZ");
            // Replaces as many blanks as the version has characters, so a three-character version
            // keeps the header at 364 bytes before the check value.
            h.replace(36, versao.size(), versao);
            registros.push_back(h + "0123456789");
        } else if (palavra == "bruto") {
            // Taken whole, with no check value added; the case must write one if it wants it.
            registros.push_back(paraWindows1252(resto));
        } else if (palavra == "vazia") {
            registros.emplace_back();
        } else if (palavra == "sem-fim-de-linha") {
            semFim = true;
        } else {
            std::string ficha = palavra.substr(1);
            FamiliaRegistro f = familiaRegistroPorFicha(ficha);
            if (f == FamiliaRegistro::Nenhuma) throw std::invalid_argument("registro desconhecido: " + palavra);
            // Version 210 takes the older layout, 211 or the default 240 the current one. The
            // version is converted to a number only for this family, so other records can follow a
            // non-numeric version.
            if (f == FamiliaRegistro::Retido && std::stoi(versao) <= 210) f = FamiliaRegistro::RetidoAte210;
            const LayoutRegistro& l = layoutRegistro(f);
            MontadorRegistro m(l);
            m.campo(cCampoTipoRegistro, palavra);
            std::vector<Campo> todos = padroes(f);
            // Case fields go after the defaults so that they are applied last and replace them.
            for (const auto& c : campos(resto)) todos.push_back(c);
            for (const auto& c : todos)
                if (!c.bruto) m.campo(c.nome, c.valor);
            if (!m.valido()) throw std::invalid_argument(palavra + ": " + m.falhas().front().descricao());
            std::string bytes = m.bytes();
            for (const auto& c : todos)
                if (c.bruto) {
                    const CampoRegistro* campo = l.campo(c.nome);
                    if (!campo) throw std::invalid_argument("campo desconhecido: " + c.nome);
                    // Converted before measuring, because positions count file bytes: "São" is
                    // four bytes in UTF-8 but three here.
                    const std::string b = paraWindows1252(c.valor);
                    // Raw values aren't cut to the field's width: a long one runs into the next
                    // fields, or lengthens the record. With 100 bytes, five written at position 98
                    // make it 103.
                    if (static_cast<std::size_t>(campo->posicao) + b.size() > bytes.size())
                        bytes.resize(campo->posicao + b.size(), ' ');
                    bytes.replace(static_cast<std::size_t>(campo->posicao), b.size(), b);
                }
            registros.push_back(bytes + "0123456789");
        }
    }
    std::string texto;
    // The flag acts only on the last record, wherever its line stands in the case: three records
    // then get two line ends.
    for (std::size_t i = 0; i < registros.size(); ++i)
        texto += registros[i] + (semFim && i + 1 == registros.size() ? "" : "\r\n");
    return texto;
}

}  // namespace zezav::teste
