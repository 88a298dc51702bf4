// The classification vocabulary of the line rules: every name the rule tables use, defined once.
//
// Codes (qualification, entity type, regime) are compared as whole numbers, so "01" and "1"
// name the same classification whichever way the key or a stored file wrote it.

#include <algorithm>

#include "model/regras/RegrasLinha.h"

namespace zezav {

namespace {

// Qualifications of the company (QualificacaoPJ).
constexpr int cPJGeral = 1;
constexpr int cCorretoraSeguros = 2;
constexpr int cPJSistemaFinanceiro = 3;
constexpr int cSeguradoraCapitalizacaoPrevidencia = 4;
constexpr int cImuneIRPJ = 5;
constexpr int cIsentaIRPJ = 6;

// Entity types (TipoEntidade) of exempt companies that keep the general non-cumulative rules:
// others, civil associations, cultural, philanthropic, unions, recreational and scientific.
constexpr int cEntidadesIsentasListadas[] = {4, 5, 6, 9, 10, 11, 12};
// Types 7, 8 and 13 must stay out of the list above: the summary tables give them their own source
// sheets, and an overlap would make two rows fit one company.
constexpr int cEntidadeAbertaPrevidenciaComplementar = 7;
constexpr int cEntidadeFechadaPrevidenciaComplementar = 8;
constexpr int cEntidadeAssociacaoPoupancaEmprestimo = 13;

// Regimes (RegimeApuracao).
constexpr int cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL = 1;
constexpr int cREGIME_INCIDENCIA_NAOCUMULATIVOPARCIAL = 2;

// Outer spaces are dropped and one to four digits are required: " 01 " gives 1, while "", "1a" and
// "-1" give no value.
std::optional<int> lerCodigo(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    // The length limit keeps the number at 9999 or less and the digit test bars signs and letters,
    // so the stoi below cannot throw. Leading zeros count: "00001" is refused.
    if (texto.empty() || texto.size() > 4 ||
        !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(texto));
}

// Unlike the codes, a flag is compared as text: "01" or " 1" means no, and an empty flag is simply
// no, not an error.
bool sim(std::string_view texto) { return texto == "1"; }  // S_Demonstrativo.cSIM

// The code is captured by value, since the condition outlives this call.
Condicao qualificacao(std::string nome, int codigo) {
    return Condicao(std::move(nome), [codigo](const Enquadramento& e) { return e.qualificacao == codigo; });
}

}  // namespace

// All three codes must be readable or there is no classification at all. Their values are not
// checked against the known ones: qualification 99 is accepted and then matches no condition on
// qualification.
std::optional<Enquadramento> Enquadramento::ler(std::string_view qualificacao, std::string_view entidade,
                                                std::string_view regime, std::string_view creditosTransferidos,
                                                std::string_view creditosImportacao, std::string* campoInvalido) {
    const auto q = lerCodigo(qualificacao);
    const auto t = lerCodigo(entidade);
    const auto r = lerCodigo(regime);
    if (!q || !t || !r) {
        // The first unreadable field in the order qualification, entity type, regime is named. The
        // pointer is optional and is written only on failure.
        if (campoInvalido)
            *campoInvalido = !q ? "Qualificação da Pessoa Jurídica" : !t ? "Tipo de Entidade" : "Regime de Apuração";
        return std::nullopt;
    }
    return Enquadramento{*q, *t, *r, sim(creditosTransferidos), sim(creditosImportacao)};
}

// Both operands are captured by copy, so temporaries such as regime(3) can be combined and kept in
// a static table.
Condicao operator&&(const Condicao& a, const Condicao& b) {
    return Condicao(a.nome() + " e " + b.nome(), [a, b](const Enquadramento& e) { return a(e) && b(e); });
}

// The brackets keep the name readable inside an "e": isenta() && (entidade7ou13() || entidade8())
// is named "isenta e (entidade 7 ou 13 ou entidade 8)".
Condicao operator||(const Condicao& a, const Condicao& b) {
    return Condicao("(" + a.nome() + " ou " + b.nome() + ")",
                    [a, b](const Enquadramento& e) { return a(e) || b(e); });
}

namespace vocabulario {

const Condicao& todas() {
    static const Condicao c("todas", [](const Enquadramento&) { return true; });
    return c;
}
// The test is the same as in todas; "other" comes only from standing last in a step, after the
// rows it complements.
const Condicao& outras() {
    static const Condicao c("outras", [](const Enquadramento&) { return true; });
    return c;
}
const Condicao& geral() {
    static const Condicao c = qualificacao("geral", cPJGeral);
    return c;
}
const Condicao& corretora() {
    static const Condicao c = qualificacao("corretora", cCorretoraSeguros);
    return c;
}
const Condicao& financeira() {
    static const Condicao c = qualificacao("financeira", cPJSistemaFinanceiro);
    return c;
}
const Condicao& seguradora() {
    static const Condicao c = qualificacao("seguradora", cSeguradoraCapitalizacaoPrevidencia);
    return c;
}
const Condicao& imune() {
    static const Condicao c = qualificacao("imune", cImuneIRPJ);
    return c;
}
const Condicao& isenta() {
    static const Condicao c = qualificacao("isenta", cIsentaIRPJ);
    return c;
}
// Both parts are needed: qualification 6 with entity 9 holds, 6 with 7 does not, and neither does
// 5 with 9.
const Condicao& isentaListada() {
    static const Condicao c("isenta-listada", [](const Enquadramento& e) {
        return e.qualificacao == cIsentaIRPJ &&
               std::find(std::begin(cEntidadesIsentasListadas), std::end(cEntidadesIsentasListadas),
                         e.entidade) != std::end(cEntidadesIsentasListadas);
    });
    return c;
}
// Looks at the entity type alone, so the tables pair it with isenta(); the same goes for
// entidade8.
const Condicao& entidade7ou13() {
    static const Condicao c("entidade 7 ou 13", [](const Enquadramento& e) {
        return e.entidade == cEntidadeAbertaPrevidenciaComplementar ||
               e.entidade == cEntidadeAssociacaoPoupancaEmprestimo;
    });
    return c;
}
const Condicao& entidade8() {
    static const Condicao c("entidade 8", [](const Enquadramento& e) {
        return e.entidade == cEntidadeFechadaPrevidenciaComplementar;
    });
    return c;
}
// Returned by value because it depends on n, while the fixed conditions are shared statics.
Condicao regime(int n) {
    return Condicao("regime = " + std::to_string(n), [n](const Enquadramento& e) { return e.regime == n; });
}
// Regime 3, the cumulative one, does not satisfy this.
const Condicao& naoCumulativo() {
    static const Condicao c("regime 1 ou 2", [](const Enquadramento& e) {
        return e.regime == cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL ||
               e.regime == cREGIME_INCIDENCIA_NAOCUMULATIVOPARCIAL;
    });
    return c;
}
const Condicao& creditosTransferidos() {
    static const Condicao c("créditos transferidos",
                            [](const Enquadramento& e) { return e.creditosTransferidos; });
    return c;
}
const Condicao& creditosImportacao() {
    static const Condicao c("créditos de importação",
                            [](const Enquadramento& e) { return e.creditosImportacao; });
    return c;
}

}  // namespace vocabulario

}  // namespace zezav
