// Line rules of the summary sheets: PIS/Pasep 15A (cumulative regime only, one column) and 15B
// (non-cumulative regime: column 01 non-cumulative, column 02 cumulative), and their Cofins
// twins 25A and 25B. Line 01 carries the contribution of the calculation sheet that applies to
// the classification and regime; the sums of products and credits that feed the other carried
// lines are recorded by the cross-sheet wiring when products or credits are entered.
//
// Where the tax rules cover only some classifications, the last row of the step ("other
// classification") marks the lines the covered rows would have typed or carried as not used.

#include "model/regras/RegrasLinha.h"

namespace zezav {

using namespace vocabulario;
using E = EstadoLinha;

namespace {

// Contribution due and contribution payable of a cumulative summary.
Operacoes calculosResumoCumulativo() {
    Operacoes o = C(9, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 - L07 - L08", positivo);
    auto c21 = C(21, E::LCNA, "L09 - L10 - L11 - L12 - L13 - L14 - L15 - L16 - L17 - L18 - L19 - L20");
    o.insert(o.end(), c21.begin(), c21.end());
    return o;
}

// Contribution due, after credits and payable, of one column of a non-cumulative summary.
// Line 17 deducts the credits (lines 09-16) in the non-cumulative column and is line 08 alone
// in the cumulative one.
Operacoes calculosResumoNaoCumulativo(std::string formula17) {
    Operacoes o = C(8, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 - L07", positivo);
    // The braces hold temporaries that live until the loop ends, and their order is the order in
    // which the operations are recorded. formula17 is moved from here, so it must not be read
    // afterwards.
    for (auto& c : {C(17, E::LCNA, std::move(formula17)),
                    C(29, E::LCNA, "L17 - L18 - L19 - L20 - L21 - L22 - L23 - L24 - L25 - L26 - L27 - L28")})
        o.insert(o.end(), c.begin(), c.end());
    return o;
}

const char* const cL17NaoCumulativo = "L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15 - L16";

}  // namespace

const RegrasFicha& regras15A() {
    static const RegrasFicha r{"15A", 2, {
        {
            {"contribution due and payable computed", qualquerColuna, todas(), {LTA(), LCNA("09, 21"), LCA()}},
        },
        {
            {"immune and exempt-listed: only retained and product amounts", qualquerColuna, imune() || isentaListada(),
             {LNC("01, 02, 04, 06-08"), LC("10-20, 22-24"), LTNA("03, 05")}},
            {"taxed companies: contribution carried from the calculation sheet", qualquerColuna,
             geral() || corretora() || financeira() || seguradora() ||
                 (isenta() && (entidade7ou13() || entidade8())),
             {LNC(), LC("10-20, 23, 24"), LTNA("01-08, 22")}},
            {"other classification: summary not used", qualquerColuna, outras(),
             {LNC("01-08, 10-20, 22-24")}},
        },
        {
            {"contribution due and payable", qualquerColuna, todas(), {}, {calculosResumoCumulativo()}},
        },
        {
            {"cumulative regime", qualquerColuna, regime(3) && geral(), {},
             {T(1, E::LTNA, "F08A/L04/C03", positivo), T(22, E::LTNA, "F08A/L13/C03", positivo)}},
            {"open pension entities and savings and loan associations", qualquerColuna,
             isenta() && entidade7ou13(), {},
             {T(1, E::LTNA, "F08B/L26", positivo), T(22, E::LTNA, "F08B/L28", positivo)}},
            {"closed pension entities", qualquerColuna, isenta() && entidade8(), {},
             {T(1, E::LTNA, "F08C/L17", positivo)}},
            {"financial institutions and insurers", qualquerColuna, financeira() || seguradora(), {},
             {T(1, E::LTNA, "F08B/L26", positivo), T(22, E::LTNA, "F08B/L28", positivo)}},
            {"insurance brokers", qualquerColuna, corretora(), {},
             {T(1, E::LTNA, "F08A/L04/C03", positivo), T(22, E::LTNA, "F08A/L13/C03", positivo)}},
        },
    }};
    return r;
}

const RegrasFicha& regras25A() {
    static const RegrasFicha r{"25A", 2, {
        {
            {"cumulative summary", qualquerColuna, todas(),
             {LC("10-20, 22, 23"), LNC(), LCA(), LCNA("09, 21"), LTA(), LTNA("01-08")},
             {calculosResumoCumulativo()}},
        },
        {
            {"cumulative regime", qualquerColuna, regime(3) && geral(), {},
             {T(1, E::LTNA, "F18A/L04/C03", positivo)}},
            {"exempt-listed, cumulative regime", qualquerColuna, isentaListada() && regime(3), {},
             {T(1, E::LTNA, "F18A/L04/C03", positivo)}},
            {"open pension entities and savings and loan associations", qualquerColuna,
             isenta() && entidade7ou13(), {},
             {T(1, E::LTNA, "F18B/L26", positivo)}},
            {"closed pension entities", qualquerColuna, isenta() && entidade8(), {},
             {T(1, E::LTNA, "F18C/L17", positivo)}},
            {"immune companies", qualquerColuna, imune(), {},
             {T(1, E::LTNA, "F18A/L04/C03", positivo)}},
            {"financial institutions and insurers", qualquerColuna, financeira() || seguradora(), {},
             {T(1, E::LTNA, "F18B/L26", positivo)}},
            {"insurance brokers", qualquerColuna, corretora(), {},
             {T(1, E::LTNA, "F18A/L04/C03", positivo)}},
        },
    }};
    return r;
}

const RegrasFicha& regras15B() {
    static const RegrasFicha r{"15B", 2, {
        // Column 01: non-cumulative regime.
        {
            {"non-cumulative: contribution and credits carried", col({1}), geral(),
             {LNC("26"), LC("18-25, 27, 28, 31, 32"), LTNA("01-07, 09-16, 30")}},
            {"non-cumulative, exempt-listed: only retained and product amounts", col({1}), isentaListada(),
             {LNC("01, 02, 04, 06, 07, 09-16, 26"), LC("18-25, 27, 28, 30-32"), LTNA("03, 05")}},
            {"non-cumulative, other classification: not used", col({1}), outras(),
             {LNC("01-07, 09-16, 18-28, 30-32")}},
        },
        {
            {"non-cumulative: contribution due, after credits and payable", col({1}), todas(),
             {LCNA("08, 17, 29")},
             {calculosResumoNaoCumulativo(cL17NaoCumulativo)}},
        },
        {
            {"non-cumulative regime, total incidence", col({1}), geral() && regime(1), {},
             {T(1, E::LTNA, "F07A/L03/C03"), T(30, E::LTNA, "F07A/L12/C03")}},
            {"non-cumulative regime, partial incidence", col({1}), geral() && regime(2), {},
             {T(1, E::LTNA, "F07B/L03/C03"), T(30, E::LTNA, "F07B/L16/C03")}},
        },
        // Column 02: cumulative regime.
        {
            {"cumulative: deductions typed, totals computed", col({2}), todas(),
             {LC("18-28, 31, 32"), LCNA("08, 17, 29")}},
        },
        {
            {"cumulative: contribution carried", col({2}), geral(),
             {LNC("04, 05, 09-16, 30"), LTNA("01-03, 06, 07")}},
            {"cumulative, exempt-listed: only retained amounts", col({2}), isentaListada(),
             {LNC("01, 02, 04-07, 09-16, 30"), LTNA("03")}},
            {"cumulative, other classification: not used", col({2}), outras(),
             {LNC("01-07, 09-16, 30")}},
        },
        {
            {"cumulative: contribution due and payable", col({2}), todas(), {},
             {calculosResumoNaoCumulativo("L08")}},
        },
        {
            {"cumulative part of the partial incidence", col({2}), geral() && regime(2), {},
             {T(1, E::LTNA, "F07B/L07/C03")}},
        },
    }};
    return r;
}

const RegrasFicha& regras25B() {
    static const RegrasFicha r{"25B", 2, {
        {
            {"non-cumulative: contribution and credits carried", col({1}), todas(),
             {LC("18-25, 27, 28, 30, 31"), LNC("26"), LTNA("01-07, 09-16"), LCNA("08, 17, 29")},
             {calculosResumoNaoCumulativo(cL17NaoCumulativo)}},
            {"cumulative: contribution carried", col({2}), todas(),
             {LC("18-28, 30, 31"), LNC("04, 05, 09-16"), LTNA("01-03, 06, 07"), LCNA("08, 17, 29")},
             {calculosResumoNaoCumulativo("L08")}},
        },
        {
            {"non-cumulative regime, total incidence", col({1}), (geral() || isentaListada()) && regime(1), {},
             {T(1, E::LTNA, "F17A/L03/C03")}},
            {"non-cumulative regime, partial incidence", col({1}), (geral() || isentaListada()) && regime(2), {},
             {T(1, E::LTNA, "F17B/L03/C03")}},
            {"cumulative part of the partial incidence", col({2}), (geral() || isentaListada()) && regime(2), {},
             {T(1, E::LTNA, "F17B/L07/C03")}},
        },
    }};
    return r;
}

}  // namespace zezav
