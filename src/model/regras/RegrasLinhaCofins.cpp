// Line rules of the Cofins credit and calculation sheets. For a company in general the amounts
// that Cofins shares with PIS/Pasep are carried from the same line of the PIS/Pasep sheet (the
// user may still overwrite them); an exempt-listed company types them. Rates: 7,6 %
// non-cumulative, 3 % cumulative, 4 % for insurance brokers, institutions and entities.
//
// Where the tax rules cover only some classifications, the last row of the step ("other
// classification") marks the lines the covered rows would have typed or carried as not used.

#include "model/regras/RegrasLinha.h"

namespace zezav {

using namespace vocabulario;
using E = EstadoLinha;

// Credits on domestic acquisitions (three columns: linked to revenue taxed in the domestic
// market, not taxed in the domestic market, export revenue).
const RegrasFicha& regras16A() {
    static const RegrasFicha r{"16A", 2, {
        {
            {"domestic market revenue: goods and services shared with PIS/Pasep carried", col({1, 2}), geral(),
             {LC("12, 13, 16-23, 25-28, 30-32"), LNC(), LTA("01-11"), LCA("15"), LCNA("14, 24, 29, 33")},
             {TdaMesmaLinha("01-11", E::LTA, "06A")}},
            {"domestic market revenue: every acquisition typed", col({1, 2}), isentaListada(),
             {LC("01-13, 16-23, 25-28, 30-32"), LNC(), LTA(), LCA("15"), LCNA("14, 24, 29, 33")}},
            {"export revenue: shared acquisitions carried, line 20 does not apply", col({3}), geral(),
             {LC("12, 13, 16-19, 21-23, 25-28, 30-32"), LNC("20"), LTA("01-11"), LCA("15"), LCNA("14, 24, 29, 33")},
             {TdaMesmaLinha("01-11", E::LTA, "06A")}},
            {"export revenue: every acquisition typed, line 20 does not apply", col({3}), isentaListada(),
             {LC("01-13, 16-19, 21-23, 25-28, 30-32"), LNC("20"), LTA(), LCA("15"), LCNA("14, 24, 29, 33")}},
            {"other classification: no non-cumulative credit", col({1, 2, 3}), outras(),
             {LNC("01-13, 16-23, 25-28, 30-32"), LCA("15"), LCNA("14, 24, 29, 33")}},
        },
        {
            {"base of credits, credits of the month and balances", col({1, 2, 3}), todas(), {},
             {C(14, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08 + L09 + L10 + L11 + L12 + L13"),
              C(24, E::LCNA, "L15 + L16 + L17 + L18 + L19 + L20 + L21 + L22 - L23"),
              C(29, E::LCNA, "L25 + L26 + L27 - L28"),
              C(33, E::LCNA, "L30 + L31 - L32"),
              C(15, E::LCA, "L14 * 0,076")}},
        },
    }};
    // The table is built on the first call and lives until the program ends, so callers may keep
    // references to it. A list text that cannot be parsed throws during that first call.
    return r;
}

// Credits on imports (three columns as 16A).
const RegrasFicha& regras16B() {
    static const RegrasFicha r{"16B", 2, {
        {
            {"credit, base and balance of imports", qualquerColuna, todas(),
             {LCNA("09, 18"), LCA("10")},
             {C(9, E::LCNA, "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08 "),
              C(18, E::LCNA, "L10 + L11 + L12 + L13 + L14 + L15 + L16 - L17"),
              C(10, E::LCA, "L09 * 0,076")}},
        },
        {
            {"imports linked to domestic market revenue", col({1, 2}), todas(), {LNC()}},
            {"imports linked to export revenue: line 14 does not apply", col({3}), todas(), {LNC("14")}},
        },
        {
            {"domestic market revenue: imports shared with PIS/Pasep carried", col({1, 2}), geral(),
             {LC("08, 11-17"), LTA("01-07")},
             {TdaMesmaLinha("01-07", E::LTA, "06B")}},
            {"domestic market revenue: every import typed", col({1, 2}), isentaListada(),
             {LC("01-08, 11-17"), LTA()}},
            {"export revenue: imports shared with PIS/Pasep carried", col({3}), geral(),
             {LC("08, 11-13, 15-17"), LTA("01-07")},
             {TdaMesmaLinha("01-07", E::LTA, "06B")}},
            {"export revenue: every import typed", col({3}), isentaListada(),
             {LC("01-08, 11-13, 15-17"), LTA()}},
            {"other classification: no credit on imports", col({1, 2, 3}), outras(),
             {LNC("01-08, 11-17")}},
        },
    }};
    return r;
}

// Non-cumulative regime, total incidence (columns revenue, tax base, contribution).
const RegrasFicha& regras17A() {
    static const RegrasFicha r{"17A", 2, {
        {
            {"revenue shared with PIS/Pasep carried", col({1}), geral(),
             {LC(), LNC("03"), LTA("01, 02, 04-11"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02, 04-11", E::LTA, "07A")}},
            {"revenue typed", col({1}), isentaListada(),
             {LC("01, 02, 04-11"), LNC("03"), LTA(), LCA(), LCNA()}},
            {"tax base shared with PIS/Pasep carried", col({2}), geral(),
             {LC(), LNC("03-11"), LTA("01, 02"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02", E::LTA, "07A")}},
            {"tax base typed", col({2}), isentaListada(),
             {LC("01, 02"), LNC("03-11"), LTA(), LCA(), LCNA()}},
            {"contribution at 7,6 %", col({3}), todas(),
             {LC(), LNC("04-11"), LTA(), LCA("01, 02"), LCNA("03")},
             {C(1, E::LCA, "L01/C02 * 0,076"),
              C(2, E::LCA, "L02/C02 * 0,076"),
              C(3, E::LCNA, "L01 + L02")}},
            {"other classification: revenue and base not used", col({1, 2}), outras(), {LNC("01-11")}},
        },
    }};
    return r;
}

// Non-cumulative regime, partial incidence.
const RegrasFicha& regras17B() {
    static const RegrasFicha r{"17B", 2, {
        {
            {"revenue shared with PIS/Pasep carried", col({1}), geral(),
             {LC(), LNC("03, 07"), LTA("01, 02, 04-06, 08-15"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02, 04-06, 08-15", E::LTA, "07B")}},
            {"revenue typed", col({1}), isentaListada(),
             {LC("01, 02, 04-06, 08-15"), LNC("03, 07"), LTA(), LCA(), LCNA()}},
            {"tax base shared with PIS/Pasep carried, line 06 typed", col({2}), geral(),
             {LC("06"), LNC("03, 07-15"), LTA("01, 02, 04, 05"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02, 04, 05", E::LTA, "07B")}},
            {"tax base typed", col({2}), isentaListada(),
             {LC("01, 02, 04-06"), LNC("03, 07-15"), LTA(), LCA(), LCNA()}},
            {"contribution at 7,6 % and 3 %", col({3}), todas(),
             {LC(), LNC("08-15"), LTA(), LCA("01, 02, 04-06"), LCNA("03, 07")},
             {C(1, E::LCA, "L01/C02 * 0,076"),
              C(2, E::LCA, "L02/C02 * 0,076"),
              C(4, E::LCA, "L04/C02 * 0,03"),
              C(5, E::LCA, "L05/C02 * 0,03"),
              C(6, E::LCA, "L06/C02 * 0,03"),
              C(3, E::LCNA, "L01 + L02"),
              C(7, E::LCNA, "L04 + L05 + L06")}},
            {"other classification: revenue and base not used", col({1, 2}), outras(), {LNC("01-15")}},
        },
    }};
    return r;
}

// Cumulative regime.
const RegrasFicha& regras18A() {
    static const RegrasFicha r{"18A", 2, {
        {
            {"revenue shared with PIS/Pasep carried", col({1}), geral() || corretora(),
             {LC(), LNC("04"), LTA("01-03, 05-12"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02, 03, 05, 07, 06, 08, 09, 10, 11, 12", E::LTA, "08A")}},
            {"revenue typed", col({1}), imune() || isentaListada(),
             {LC("01-03, 05-12"), LNC("04"), LTA(), LCA(), LCNA()}},
            {"tax base shared with PIS/Pasep carried, line 03 typed", col({2}), geral() || corretora(),
             {LC("03"), LNC("04-12"), LTA("01, 02"), LCA(), LCNA()},
             {TdaMesmaLinha("01, 02", E::LTA, "08A")}},
            {"tax base typed", col({2}), imune() || isentaListada(),
             {LC("01-03"), LNC("04-12"), LTA(), LCA(), LCNA()}},
            {"contribution at 3 %", col({3}), todas(),
             {LC(), LNC("05-12"), LTA(), LCA("01-03"), LCNA("04")},
             {C(3, E::LCA, "L03/C02 * 0,03"),
              C(4, E::LCNA, "L01 + L02 + L03")}},
            {"other classification: revenue and base not used", col({1, 2}), outras(), {LNC("01-12")}},
        },
        {
            {"contribution of lines 01 and 02 at 3 %", col({3}), geral() || imune() || isentaListada(), {},
             {C(1, E::LCA, "L01/C02 * 0,03"),
              C(2, E::LCA, "L02/C02 * 0,03")}},
            {"insurance brokers: contribution of lines 01 and 02 at 4 %", col({3}), corretora(), {},
             {C(1, E::LCA, "L01/C02 * 0,04"),
              C(2, E::LCA, "L02/C02 * 0,04")}},
        },
    }};
    return r;
}

// Financial institutions and insurers (one column): the base lines follow PIS/Pasep.
const RegrasFicha& regras18B() {
    static const RegrasFicha r{"18B", 2, {
        {
            {"institutions: lines shared with PIS/Pasep carried, contribution at 4 %", qualquerColuna, todas(),
             {LC(), LNC(), LCA("26"), LCNA("25"), LTA("01-24"), LTNA()},
             {C(26, E::LCA, "L25 * 0,04", positivo),
              C(25, E::LCNA,
                "L01 + L02 - L03 - L04 - L05 - L06 - L07 - L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15 - "
                "L16 - L17 - L18 - L19 - L20 - L21 - L22 - L23 - L24"),
              TdaMesmaLinha("01-24", E::LTA, "08B")}},
        },
    }};
    return r;
}

// Closed private pension entities (one column): the base lines follow PIS/Pasep.
const RegrasFicha& regras18C() {
    static const RegrasFicha r{"18C", 2, {
        {
            {"entities: lines shared with PIS/Pasep carried, contribution at 4 %", qualquerColuna, todas(),
             {LC(), LNC(), LCA("17"), LCNA("16"), LTA("01-15"), LTNA()},
             {C(17, E::LCA, "L16 * 0,04", positivo),
              C(16, E::LCNA,
                "L01 + L02 + L03 + L04 - L05 - L06 - L07 - L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15"),
              TdaMesmaLinha("01-15", E::LTA, "08C")}},
        },
    }};
    return r;
}

}  // namespace zezav
