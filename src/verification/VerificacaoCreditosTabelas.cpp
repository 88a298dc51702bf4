// The rows of the credit, control, summary and retained checks. Rows run in the order written.

#include "verification/VerificacaoCreditos.h"

#include "model/estrutura/S_Ficha.h"
#include "reference/S_Retido.h"
#include "statement/S_Demonstrativo.h"

// Each row names only the fields its rule uses; the others keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {

const GemeoCreditos& gemeoCreditos(Gemeo gemeo) {
    using F = S_Ficha;
    static const GemeoCreditos pis{
        .gemeo = Gemeo::Pis,
        .mercadoInterno = F::cApuracaoPISNaoCumulativoMercadoInterno,
        .importacao = F::cApuracaoPISNaoCumulativoImportacao,
        .adicionados = F::cControleDiferimentoAdicionadosPis,
        .diferidos = F::cControleDiferimentoDiferidosPis,
        .creditosMes = F::cCreditosPisNaoCumulativo,
        .sucedidas = F::cCreditosPisSucedidasNaoCumulativo,
        .controle = F::cControlePisNaoCumulativo,
        .resumoCumulativo = F::cResumoPisCumulativo,
        .resumoNaoCumulativo = F::cResumoPisNaoCumulativo,
        .saldosTransferidos = F::SaldosCreditosTransferidosPis,
        .saldosAte3112 = F::SaldosCreditosAte3112Pis,
        .saldosDiferidos = F::SaldosContribuicoesCreditosDiferidosPis,
        .seletorRetido = S_Retido::cPisPasepRetido,
        .adicionadosVazia = "110080",
        .diferidosVazia = "120060",
        .diferidoAnterior = "130100",
        .diferidoMes = "130110",
        .sucedidasVazia = "131090",
        .sucedidasOpcaoNao = "131100",
        .sucedidasSaldoDifere = "131110",
        .sucedidasSemSaldo = "131120",
        .saldosVazia = "260080",
        .saldosDifere = "260090",
        .saldosAte3112Indevidos = "261030",
        .saldosDiferidosVazia = "270120",
    };
    static const GemeoCreditos cofins{
        .gemeo = Gemeo::Cofins,
        .mercadoInterno = F::cApuracaoCofinsNaoCumulativoMercadoInterno,
        .importacao = F::cApuracaoCofinsNaoCumulativoImportacao,
        .adicionados = F::cControleDiferimentoAdicionadosCofins,
        .diferidos = F::cControleDiferimentoDiferidosCofins,
        .creditosMes = F::cCreditosCofinsNaoCumulativo,
        .sucedidas = F::cCreditosCofinsSucedidasNaoCumulativo,
        .controle = F::cControleCofinsNaoCumulativo,
        .resumoCumulativo = F::cResumoCofinsCumulativo,
        .resumoNaoCumulativo = F::cResumoCofinsNaoCumulativo,
        .saldosTransferidos = F::SaldosCreditosTransferidosCofins,
        .saldosAte3112 = F::SaldosCreditosAte3112Cofins,
        .saldosDiferidos = F::SaldosContribuicoesCreditosDiferidosCofins,
        .seletorRetido = S_Retido::cCofinsRetida,
        .adicionadosVazia = "210080",
        .diferidosVazia = "220060",
        .diferidoAnterior = "230100",
        .diferidoMes = "230110",
        .sucedidasVazia = "231090",
        .sucedidasOpcaoNao = "231100",
        .sucedidasSaldoDifere = "231110",
        .sucedidasSemSaldo = "231120",
        .saldosVazia = "280080",
        .saldosDifere = "280090",
        .saldosAte3112Indevidos = "281030",
        .saldosDiferidosVazia = "290120",
    };
    return gemeo == Gemeo::Pis ? pis : cofins;
}

namespace {
constexpr auto MI = FonteCredito::MercadoInterno;
constexpr auto Imp = FonteCredito::Importacao;
constexpr auto TesteIgnorado = FonteAusente::TesteIgnorado;
constexpr auto RegistroIgnorado = FonteAusente::RegistroIgnorado;
constexpr auto ValeZero = FonteAusente::ValeZero;
}  // namespace

// The credits of the month that can be deferred (the taxed domestic market's three kinds and
// taxed imports) are held to column 01 of their balance line; a deferral on imports without
// the imports sheet has nothing to come from.
const std::vector<RegraTipoCredito>& regrasDiferidos() {
    static const std::vector<RegraTipoCredito> r{
        {"1", MI, 24, {1}, RegistroIgnorado, {"120070", "220070"}},
        {"4", MI, 29, {1}, RegistroIgnorado, {"120080", "220080"}},
        {"5", MI, 33, {1}, RegistroIgnorado, {"120090", "220090"}},
        {"6", Imp, 18, {1}, ValeZero, {"120100", "220100"}},
    };
    return r;
}

// The credit of the month of each type equals its balance on the credit calculation sheets:
// line 24 by column for goods and services, lines 29 and 33 over the three columns, line 18 of
// the imports sheet by column.
const std::vector<RegraTipoCredito>& regrasCreditosMes() {
    static const std::vector<RegraTipoCredito> r{
        {"1", MI, 24, {1}, TesteIgnorado, {"130090", "230090"}, true},
        {"2", MI, 24, {2}, RegistroIgnorado, {"130120", "230120"}},
        {"3", MI, 24, {3}, RegistroIgnorado, {"130130", "230130"}},
        {"4", MI, 29, {1, 2, 3}, TesteIgnorado, {"130140", "230140"}, true},
        {"5", MI, 33, {1, 2, 3}, TesteIgnorado, {"130150", "230150"}, true},
        {"6", Imp, 18, {1}, ValeZero, {"130160", "230160"}, true},
        {"7", Imp, 18, {2}, ValeZero, {"130170", "230170"}},
        {"8", Imp, 18, {3}, ValeZero, {"130180", "230180"}},
    };
    return r;
}

// Block lines: 01-04 credits available and used (01 of the month, 02 balances of other periods
// transferred, 03 and 04 used), 07 balances of the period transferred, 11 total available, 12
// and 13 used.
const std::vector<RegraBlocoControle>& regrasBlocosControle() {
    static const std::vector<RegraBlocoControle> r{
        {"credits used (03 + 04) not above those available (01 + 02)", {3, 4}, {1, 2}, {"140010", "240010"}},
        {"credits used (12 + 13) not above the total available (11)", {12, 13}, {11}, {"140020", "240020"}},
    };
    return r;
}

const std::vector<RegraLinhaControle>& regrasLinhasControle() {
    static const std::vector<RegraLinhaControle> r{
        {103, 1, {"140030", "240030"}},
        {104, 1, {"140040", "240040"}},
        {504, 5, {"140040", "240040"}},
        {603, 6, {"140030", "240030"}},
        {604, 6, {"140040", "240040"}},
    };
    return r;
}

const SaldosControle& saldosControle() {
    static const SaldosControle s{2, 7, {"140180", "240180"}, {"140190", "240190"}, {"140200", "240200"}};
    return s;
}

namespace {

bool positivo(const Decimal& d) { return !d.negativo() && !d.zero(); }

// Retained deductions X above the retained sum, both positive.
bool retidoExcedido(const Decimal& x, SomasResumo& s) { return positivo(x) && positivo(s.R()) && x > s.R(); }

// A payable line below zero, its guard line not, by more than the retained deductions cover.
bool saldoNegativoDescoberto(SomasResumo& s, int saldo, int guarda) {
    const Decimal l = s.linha(saldo);
    return l.negativo() && !s.linha(guarda).negativo() && -l > s.W();
}

}  // namespace

// Cumulative summary, one column: K lines 01-05, W the deductions of amounts retained at source
// (lines 10-15), line 08 the deductions of the contribution, line 21 the payable.
const FamiliaResumo& verificacaoResumoCumulativo() {
    static const FamiliaResumo f{
        .todasColunas = false,
        .colunaNoItem = false,
        .K = {1, 5},
        .W = {10, 15},
        .regras = {
            {"deductions of line 08 not above the contributions K", 1, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return s.linha(8) > s.K(); }, {"150010", "250010"}},
            {"a negative payable covered by the retained deductions", 1, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return saldoNegativoDescoberto(s, 21, 9); }, {"150020", "250020"}},
            {"retained deductions not above the retained sum of sheet 30", 1, "", ExigeFicha::Retidos,
             [](SomasResumo& s) { return retidoExcedido(s.W(), s); }, {"150030", "250030"}},
        },
    };
    return f;
}

// Non-cumulative summary: column 01 the non-cumulative regime, 02 the cumulative one. K lines
// 01-05, line 07 the deductions, line 08 the contribution due, D the credits (lines 09-16),
// line 17 the contribution after credits, W the retained deductions (lines 18-23), line 29 the
// payable.
const FamiliaResumo& verificacaoResumoNaoCumulativo() {
    static const FamiliaResumo f{
        .todasColunas = true,
        .colunaNoItem = true,
        .K = {1, 5},
        .D = {9, 16},
        .W = {18, 23},
        .regras = {
            {"deductions of line 07 not above the contributions K", 1, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return s.linha(7) > s.K(); }, {"151010", "251010"}},
            {"partial regime: credits D not above the contribution due", 1,
             S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL, ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return s.D() > s.linha(8); }, {"151020", "251020"}},
            {"partial regime: retained deductions of both columns not above sheet 30", 1,
             S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL, ExigeFicha::Retidos,
             [](SomasResumo& s) { return retidoExcedido(s.W2(), s); }, {"151050", "251050"}},
            {"non-cumulative regime: credits D not above K - line 07 + contributions added back", 1,
             S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL, ExigeFicha::Adicionados,
             [](SomasResumo& s) { return s.D() > s.K() - s.linha(7) + s.A(); }, {"151025", "251025"}},
            {"non-cumulative regime: retained deductions not above sheet 30", 1,
             S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL, ExigeFicha::Retidos,
             [](SomasResumo& s) { return retidoExcedido(s.W(), s); }, {"151040", "251040"}},
            {"a negative payable covered by the retained deductions", 1, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return saldoNegativoDescoberto(s, 29, 17); }, {"151030", "251030"}},

            {"deductions of line 07 not above lines 01 to 03", 2, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return s.linha(7) > s.linha(1) + s.linha(2) + s.linha(3); },
             {"151015", "251015"}},
            {"a negative payable covered by the retained deductions", 2, "", ExigeFicha::Nenhuma,
             [](SomasResumo& s) { return saldoNegativoDescoberto(s, 29, 17); }, {"151030", "251030"}},
            {"partial regime: retained deductions of both columns not above sheet 30", 2,
             S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL, ExigeFicha::Retidos,
             [](SomasResumo& s) { return retidoExcedido(s.W2(), s); }, {"151050", "251050"}},
        },
    };
    return f;
}

// Summaries that deduct retentions of a contribution of which sheet 30 lists none: every
// regime for the cumulative summaries, the non-cumulative column alone under the
// non-cumulative regime, both columns under the partial one. Month position 1 only.
const std::vector<RegraRetido>& regrasRetido() {
    static const std::vector<RegraRetido> r{
        {Gemeo::Pis, Resumo::Cumulativo, "", {1}, {10, 15}, "300080"},
        {Gemeo::Cofins, Resumo::Cumulativo, "", {1}, {10, 15}, "300090"},
        {Gemeo::Pis, Resumo::NaoCumulativo, S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL, {1}, {18, 23}, "300100"},
        {Gemeo::Cofins, Resumo::NaoCumulativo, S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL, {1}, {18, 23},
         "300110"},
        {Gemeo::Pis, Resumo::NaoCumulativo, S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL, {1, 2}, {18, 23},
         "300120"},
        {Gemeo::Cofins, Resumo::NaoCumulativo, S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL, {1, 2}, {18, 23},
         "300130"},
    };
    return r;
}

}  // namespace zezav
