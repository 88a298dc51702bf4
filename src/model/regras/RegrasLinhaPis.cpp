// Line rules of the PIS/Pasep credit and calculation sheets: the same for every classification.
// Rates: 1,65 % non-cumulative, 0,65 % cumulative, institutions and entities, 1 % on the
// payroll.

#include "model/regras/RegrasLinha.h"

namespace zezav {

using namespace vocabulario;
using E = EstadoLinha;

// Credits on domestic acquisitions (three columns: linked to revenue taxed in the domestic
// market, not taxed in the domestic market, export revenue).
const RegrasFicha& regras06A() {
    static const RegrasFicha r{"06A", 2, {
        {
            {"export revenue: line 20 does not apply", col({3}), todas(),
             {LC("01-13, 16-19, 21-23, 25-28, 30-32"), LNC("20"), LCNA("14, 24, 29, 33"), LCA("15")}},
            {"domestic market revenue", qualquerColuna, todas(),
             {LC("01-13, 16-23, 25-28, 30-32"), LCNA("14, 24, 29, 33"), LCA("15")}},
        },
        {
            {"base of credits, credits of the month and balances", qualquerColuna, todas(), {},
             {C(14, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08 + L09 + L10 + L11 + L12 + L13"),
              C(24, E::LCNA, "L15 + L16 + L17 + L18 + L19 + L20 + L21 + L22 - L23"),
              C(29, E::LCNA, "L25 + L26 + L27 - L28"),
              C(33, E::LCNA, "L30 + L31 - L32"),
              C(15, E::LCA, "L14 * 0,0165")}},
        },
    }};
    // The table is built on the first call and shared afterwards; the reference stays valid until
    // the program ends.
    return r;
}

// Credits on imports (three columns as 06A).
const RegrasFicha& regras06B() {
    static const RegrasFicha r{"06B", 2, {
        {
            {"credit, base and balance of imports", qualquerColuna, todas(), {},
             {C(10, E::LCA, "L09 * 0,0165"),
              C(9, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08"),
              C(18, E::LCNA, "L10 + L11 + L12 + L13 + L14 + L15 + L16 - L17")}},
        },
        {
            {"imports linked to domestic market revenue", col({1, 2}), todas(),
             {LC("01-08, 11-17"), LNC(), LCA("10"), LCNA("09, 18")}},
            {"imports linked to export revenue: line 14 does not apply", col({3}), todas(),
             {LC("01-08, 11-13, 15-17"), LNC("14"), LCA("10"), LCNA("09, 18")}},
        },
    }};
    return r;
}

// Non-cumulative regime, total incidence (columns revenue, tax base, contribution).
const RegrasFicha& regras07A() {
    static const RegrasFicha r{"07A", 2, {
        {
            {"revenue", col({1}), todas(), {LC("01, 02, 04-11"), LNC("03, 12"), LCNA()}},
            {"tax base", col({2}), todas(), {LC("01, 02, 12"), LNC("03-11"), LCNA()}},
            {"contribution at 1,65 % and 1 %", col({3}), todas(),
             {LC(), LNC("04-11"), LCA("01, 02, 12"), LCNA("03")},
             {C(1, E::LCA, "L01/C02 * 0,0165"),
              C(2, E::LCA, "L02/C02 * 0,0165"),
              C(12, E::LCA, "L12/C02 * 0,01"),
              C(3, E::LCNA, "L01 + L02 ")}},
        },
    }};
    return r;
}

// Non-cumulative regime, partial incidence.
const RegrasFicha& regras07B() {
    static const RegrasFicha r{"07B", 2, {
        {
            {"revenue", col({1}), todas(), {LC("01, 02, 04-06, 08-15"), LNC("03, 07, 16"), LCA()}},
            {"tax base", col({2}), todas(), {LC("01, 02, 04-06, 16"), LNC("03, 07-15"), LCA()}},
            {"contribution at 1,65 %, 0,65 % and 1 %", col({3}), todas(),
             {LC(), LNC("08-15"), LCA("01, 02, 04-06, 16"), LCNA("03, 07")},
             {C(1, E::LCA, "L01/C02 * 0,0165"),
              C(2, E::LCA, "L02/C02 * 0,0165"),
              C(4, E::LCA, "L04/C02 * 0,0065"),
              C(5, E::LCA, "L05/C02 * 0,0065"),
              C(6, E::LCA, "L06/C02 * 0,0065"),
              C(16, E::LCA, "L16/C02 * 0,01"),
              C(3, E::LCNA, "L01 + L02"),
              C(7, E::LCNA, "L04 + L05 + L06")}},
        },
    }};
    return r;
}

// Cumulative regime.
const RegrasFicha& regras08A() {
    static const RegrasFicha r{"08A", 2, {
        {
            {"revenue", col({1}), todas(), {LC("01-03, 05-12"), LNC("04, 13")}},
            {"tax base", col({2}), todas(), {LC("01-03, 13"), LNC("04-12")}},
            {"contribution at 0,65 % and 1 %", col({3}), todas(),
             {LC(), LNC("05-12"), LCNA("04"), LCA("01-03, 13")},
             {C(4, E::LCNA, "L01 + L02 + L03"),
              C(1, E::LCA, "L01/C02 * 0,0065"),
              C(2, E::LCA, "L02/C02 * 0,0065"),
              C(3, E::LCA, "L03/C02 * 0,0065"),
              C(13, E::LCA, "L13/C02 * 0,01")}},
        },
    }};
    return r;
}

// Financial institutions and insurers (one column): revenue less the deductions the law allows.
const RegrasFicha& regras08B() {
    static const RegrasFicha r{"08B", 2, {
        {
            {"institutions: base after deductions, contribution at 0,65 % and 1 %", qualquerColuna, todas(),
             {LC("01-24, 27"), LNC(), LCA("26, 28"), LCNA("25")},
             {C(26, E::LCA, "L25 * 0,0065", positivo),
              C(28, E::LCA, "L27 * 0,01"),
              C(25, E::LCNA,
                "L01 + L02 - L03 - L04 - L05 - L06 - L07 - L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15 - "
                "L16 - L17 - L18 - L19 - L20 - L21 - L22 - L23 - L24")}},
        },
    }};
    return r;
}

// Closed private pension entities (one column).
const RegrasFicha& regras08C() {
    static const RegrasFicha r{"08C", 2, {
        {
            {"entities: base after deductions, contribution at 0,65 %", qualquerColuna, todas(),
             {LC("01-15"), LNC(), LCA("17"), LCNA("16")},
             {C(17, E::LCA, "L16 * 0,0065", positivo),
              C(16, E::LCNA,
                "L01 + L02 + L03 + L04 - L05 - L06 - L07 - L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15")}},
        },
    }};
    return r;
}

}  // namespace zezav
