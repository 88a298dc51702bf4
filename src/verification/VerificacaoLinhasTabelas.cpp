// The checks of the line-and-column calculation sheets, row for row. Within a column the rows
// run in the order written; "each of" rows run once per line, in the order listed.
//
// Where a calculated line may be typed over, it is held to its calculation from one side only:
// a credit may be typed below the rate on its base, never above it; a contribution may be typed
// above the rate on its base, never below it. The Cofins sheets also compare the lines they
// carry from their PIS/Pasep twin with the value carried (code 000015, the item on that line).

#include "verification/VerificacaoLinhas.h"

// Each row names only the fields its rule uses; the others keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <numeric>

namespace zezav {

namespace {

using T = TesteLinha;
constexpr auto Regra = LinhaDoItem::Regra;
constexpr auto SemColuna = ColunaDoItem::Nenhuma;

// Both ends are included: de(4, 6) gives 4, 5, 6. ultima must not be below primeira: one less
// gives an empty list, which the walker takes as a row without a line of its own and runs once,
// and anything lower turns into a huge size in the cast.
std::vector<int> de(int primeira, int ultima) {
    std::vector<int> v(static_cast<std::size_t>(ultima - primeira + 1));
    std::iota(v.begin(), v.end(), primeira);
    return v;
}

std::vector<int> mais(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Credits on domestic acquisitions: three columns (revenue taxed in the domestic market, not
// taxed, export). Line 15 is the credit at the rate on the base of line 14; lines 24, 29 and 33
// are the balances of the month.
const FamiliaVerificacaoLinhas& verificacaoApuracaoMercadoInterno() {
    static const FamiliaVerificacaoLinhas f{"06A", "16A", {
        {.sentido = "credit not above the rate on its base, taxed revenue", .coluna = 1,
         .teste = T::RecalculoSuperior, .linhas = {15}, .pis = {"060010", 1}, .cofins = {"160010", 62}},
        {.sentido = "credit not above the rate on its base, non-taxed revenue", .coluna = 2,
         .teste = T::RecalculoSuperior, .linhas = {15}, .pis = {"060015", 2}, .cofins = {"160015", 63}},
        {.sentido = "credit not above the rate on its base, export revenue", .coluna = 3,
         .teste = T::RecalculoSuperior, .linhas = {15}, .pis = {"060018", 3}, .cofins = {"160018", 64}},
        {.sentido = "balance of credits on goods and services not negative", .coluna = 0, .teste = T::Sinal,
         .linhas = {24}, .pis = {"060020"}, .cofins = {"160020"}},
        {.sentido = "presumed credit of agro-industrial activity not negative", .coluna = 0, .teste = T::Sinal,
         .linhas = {29}, .pis = {"060030"}, .cofins = {"160030"}},
        {.sentido = "credit on packaging for resale not negative", .coluna = 0, .teste = T::Sinal,
         .linhas = {33}, .pis = {"060040"}, .cofins = {"160040"}},
        {.sentido = "acquisitions shared with PIS/Pasep as carried, taxed revenue", .coluna = 1,
         .teste = T::Transportado, .linhas = de(1, 11), .linhaItem = Regra, .cofins = {"000015", 29, 3}},
        {.sentido = "acquisitions shared with PIS/Pasep as carried, non-taxed revenue", .coluna = 2,
         .teste = T::Transportado, .linhas = de(1, 11), .linhaItem = Regra, .cofins = {"000015", 30, 3}},
        {.sentido = "acquisitions shared with PIS/Pasep as carried, export revenue", .coluna = 3,
         .teste = T::Transportado, .linhas = de(1, 11), .linhaItem = Regra, .cofins = {"000015", 31, 3}},
    }};
    return f;
}

// Credits on imports: three columns as above. Line 10 is the credit at the rate on the base of
// line 9; line 18 is the balance of the month.
const FamiliaVerificacaoLinhas& verificacaoApuracaoImportacao() {
    static const FamiliaVerificacaoLinhas f{"06B", "16B", {
        {.sentido = "credit on imports not above the rate on its base, taxed revenue", .coluna = 1,
         .teste = T::RecalculoSuperior, .linhas = {10}, .pis = {"061010", 4}, .cofins = {"161010", 86}},
        {.sentido = "credit on imports not above the rate on its base, non-taxed revenue", .coluna = 2,
         .teste = T::RecalculoSuperior, .linhas = {10}, .pis = {"061015", 5}, .cofins = {"161015", 87}},
        {.sentido = "credit on imports not above the rate on its base, export revenue", .coluna = 3,
         .teste = T::RecalculoSuperior, .linhas = {10}, .pis = {"061018", 6}, .cofins = {"161018", 88}},
        {.sentido = "balance of credits on imports not negative", .coluna = 0, .teste = T::Sinal, .linhas = {18},
         .pis = {"061020"}, .cofins = {"161020"}},
        {.sentido = "imports shared with PIS/Pasep as carried, taxed revenue", .coluna = 1, .teste = T::Transportado,
         .linhas = de(1, 7), .linhaItem = Regra, .cofins = {"000015", 65, 3}},
        {.sentido = "imports shared with PIS/Pasep as carried, non-taxed revenue", .coluna = 2,
         .teste = T::Transportado, .linhas = de(1, 7), .linhaItem = Regra, .cofins = {"000015", 66, 3}},
        {.sentido = "imports shared with PIS/Pasep as carried, export revenue", .coluna = 3,
         .teste = T::Transportado, .linhas = de(1, 7), .linhaItem = Regra, .cofins = {"000015", 67, 3}},
    }};
    return f;
}

// Non-cumulative regime, total incidence: columns revenue, tax base, contribution.
const FamiliaVerificacaoLinhas& verificacaoIncidenciaTotal() {
    static const FamiliaVerificacaoLinhas f{"07A", "17A", {
        {.sentido = "some revenue in the month", .coluna = 1, .teste = T::Soma, .a = {0, 1, 11},
         .pis = {"070010"}, .cofins = {"170010"}},
        {.sentido = "revenue shared with PIS/Pasep as carried", .coluna = 1, .teste = T::Transportado,
         .linhas = mais({1, 2}, de(4, 11)), .linhaItem = Regra, .cofins = {"000015"}},
        {.sentido = "a base for the revenue of line 01", .coluna = 2, .teste = T::PositivoEZero, .linhas = {1},
         .a = {1}, .b = {2}, .pis = {"070020"}, .cofins = {"170020"}},
        {.sentido = "a base for the revenue of line 02", .coluna = 2, .teste = T::PositivoEZero, .linhas = {2},
         .a = {1}, .b = {2}, .pis = {"070030"}, .cofins = {"170030"}},
        {.sentido = "base not above the revenue", .coluna = 2, .teste = T::EntreColunas, .linhas = {1, 2},
         .a = {2}, .b = {1}, .linhaItem = Regra, .pis = {"070065"}, .cofins = {"170065"}},
        {.sentido = "base of line 01 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {1},
         .linhaItem = Regra, .cofins = {"000015", 89}},
        {.sentido = "base of line 02 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {2},
         .linhaItem = Regra, .cofins = {"000015", 91}},
        {.sentido = "contribution of line 01 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {1}, .pis = {"070040", 7}, .cofins = {"170040", 90}},
        {.sentido = "contribution of line 02 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {2}, .pis = {"070050", 8}, .cofins = {"170050", 92}},
        {.sentido = "contribution on the payroll not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {12}, .pis = {"070060", 9}},
    }};
    return f;
}

// Non-cumulative regime, partial incidence: columns revenue, tax base, contribution.
const FamiliaVerificacaoLinhas& verificacaoIncidenciaParcial() {
    static const FamiliaVerificacaoLinhas f{"07B", "17B", {
        {.sentido = "some revenue in the month", .coluna = 1, .teste = T::Soma, .a = {0, 1, 15},
         .pis = {"071010"}, .cofins = {"171010"}},
        {.sentido = "revenue shared with PIS/Pasep as carried", .coluna = 1, .teste = T::Transportado,
         .linhas = mais(mais({1, 2}, de(4, 6)), de(8, 15)), .linhaItem = Regra, .cofins = {"000015"}},
        {.sentido = "a base for the revenue of line 01", .coluna = 2, .teste = T::PositivoEZero, .linhas = {1},
         .a = {1}, .b = {2}, .pis = {"071020"}, .cofins = {"171020"}},
        {.sentido = "a base for the revenue of line 02", .coluna = 2, .teste = T::PositivoEZero, .linhas = {2},
         .a = {1}, .b = {2}, .pis = {"071030"}, .cofins = {"171030"}},
        {.sentido = "a base for the revenue of line 04", .coluna = 2, .teste = T::PositivoEZero, .linhas = {4},
         .a = {1}, .b = {2}, .pis = {"071040"}, .cofins = {"171040"}},
        {.sentido = "a base for the revenue of line 05", .coluna = 2, .teste = T::PositivoEZero, .linhas = {5},
         .a = {1}, .b = {2}, .pis = {"071050"}, .cofins = {"171050"}},
        {.sentido = "a base for the revenue of line 06", .coluna = 2, .teste = T::PositivoEZero, .linhas = {6},
         .a = {1}, .b = {2}, .pis = {"071060"}, .cofins = {"171060"}},
        {.sentido = "base not above the revenue", .coluna = 2, .teste = T::EntreColunas, .linhas = {1, 2, 4, 5},
         .a = {2}, .b = {1}, .linhaItem = Regra, .pis = {"071065"}, .cofins = {"171065"}},
        {.sentido = "base of line 06 not below the revenue", .coluna = 2, .teste = T::EntreColunas, .linhas = {6},
         .a = {1}, .b = {2}, .pis = {"071068"}, .cofins = {"171068"}},
        {.sentido = "base of line 01 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {1},
         .linhaItem = Regra, .cofins = {"000015", 93}},
        {.sentido = "base of line 02 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {2},
         .linhaItem = Regra, .cofins = {"000015", 95}},
        {.sentido = "base of line 04 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {4},
         .linhaItem = Regra, .cofins = {"000015", 97}},
        {.sentido = "base of line 05 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {5},
         .linhaItem = Regra, .cofins = {"000015", 99}},
        {.sentido = "contribution of line 01 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {1}, .pis = {"071070", 10}, .cofins = {"171070", 94}},
        {.sentido = "contribution of line 02 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {2}, .pis = {"071080", 11}, .cofins = {"171080", 96}},
        {.sentido = "contribution of line 04 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {4}, .pis = {"071090", 12}, .cofins = {"171090", 98}},
        {.sentido = "contribution of line 05 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {5}, .pis = {"071100", 13}, .cofins = {"171100", 100}},
        {.sentido = "contribution of line 06 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {6}, .pis = {"071110", 14}, .cofins = {"171110", 101}},
        {.sentido = "some contribution at the cumulative rate", .coluna = 3, .teste = T::Zero, .linhas = {7},
         .pis = {"071120"}, .cofins = {"171120"}},
        {.sentido = "contribution on the payroll not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {16}, .pis = {"071130", 15}},
    }};
    return f;
}

// Cumulative regime: columns revenue, tax base, contribution.
const FamiliaVerificacaoLinhas& verificacaoCumulativo() {
    static const FamiliaVerificacaoLinhas f{"08A", "18A", {
        {.sentido = "some revenue in the month", .coluna = 1, .teste = T::Soma, .a = {0, 1, 12},
         .pis = {"080010"}, .cofins = {"180010"}},
        {.sentido = "revenue shared with PIS/Pasep as carried", .coluna = 1, .teste = T::Transportado,
         .linhas = mais(de(1, 3), de(5, 12)), .linhaItem = Regra, .cofins = {"000015"}},
        {.sentido = "a base for the revenue of line 01", .coluna = 2, .teste = T::PositivoEZero, .linhas = {1},
         .a = {1}, .b = {2}, .pis = {"080020"}, .cofins = {"180020"}},
        {.sentido = "a base for the revenue of line 02", .coluna = 2, .teste = T::PositivoEZero, .linhas = {2},
         .a = {1}, .b = {2}, .pis = {"080030"}, .cofins = {"180030"}},
        {.sentido = "a base for the revenue of line 03", .coluna = 2, .teste = T::PositivoEZero, .linhas = {3},
         .a = {1}, .b = {2}, .pis = {"080040"}, .cofins = {"180040"}},
        {.sentido = "base not above the revenue", .coluna = 2, .teste = T::EntreColunas, .linhas = {1, 2},
         .a = {2}, .b = {1}, .linhaItem = Regra, .pis = {"080065"}, .cofins = {"180065"}},
        {.sentido = "base of line 03 not below the revenue", .coluna = 2, .teste = T::EntreColunas, .linhas = {3},
         .a = {1}, .b = {2}, .pis = {"080068"}, .cofins = {"180068"}},
        {.sentido = "base of line 01 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {1},
         .linhaItem = Regra, .cofins = {"000015", 102}},
        {.sentido = "base of line 02 as carried", .coluna = 2, .teste = T::Transportado, .linhas = {2},
         .linhaItem = Regra, .cofins = {"000015", 104}},
        {.sentido = "contribution of line 01 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {1}, .pis = {"080050", 16}, .cofins = {"180050", 103}},
        {.sentido = "contribution of line 02 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {2}, .pis = {"080060", 17}, .cofins = {"180060", 105}},
        {.sentido = "contribution of line 03 not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {3}, .pis = {"080070", 18}, .cofins = {"180070", 106}},
        {.sentido = "contribution on the payroll not below the rate on its base", .coluna = 3,
         .teste = T::RecalculoInferior, .linhas = {13}, .pis = {"080080", 19}},
    }};
    return f;
}

// Financial institutions and insurers: one column. Line 25 is the base (lines 01 and 02 less
// lines 03 to 24), line 26 the contribution on it, line 28 the contribution on the payroll of
// line 27. Items name no column, except the carried lines.
const FamiliaVerificacaoLinhas& verificacaoInstituicoes() {
    static const FamiliaVerificacaoLinhas f{"08B", "18B", {
        {.sentido = "some gross revenue", .coluna = 1, .teste = T::Zero, .linhas = {1}, .colunaItem = SemColuna,
         .pis = {"081010"}, .cofins = {"181010"}},
        {.sentido = "otherwise, some base", .coluna = 1, .teste = T::Zero, .linhas = {25}, .colunaItem = SemColuna,
         .senao = true, .pis = {"081020"}, .cofins = {"181020"}},
        {.sentido = "exclusions not above the revenue", .coluna = 1, .teste = T::Excesso, .a = {0, 3, 24},
         .b = {0, 1, 2}, .colunaItem = SemColuna, .pis = {"081030"}, .cofins = {"181030"}},
        {.sentido = "a payroll for the exclusion of line 16", .coluna = 1, .teste = T::PositivoEZero,
         .a = {0, 16, 16}, .b = {0, 27, 27}, .colunaItem = SemColuna, .pis = {"081040"}},
        {.sentido = "contribution not below the rate on the base", .coluna = 1, .teste = T::RecalculoInferior,
         .linhas = {26}, .colunaItem = SemColuna, .pis = {"081050", 20}, .cofins = {"181050", 131}},
        {.sentido = "contribution on the payroll not below the rate on it", .coluna = 1,
         .teste = T::RecalculoInferior, .linhas = {28}, .colunaItem = SemColuna, .pis = {"081060", 21}},
        {.sentido = "lines shared with PIS/Pasep as carried", .coluna = 1, .teste = T::Transportado,
         .linhas = de(1, 24), .linhaItem = Regra, .cofins = {"000015", 107, 1}},
    }};
    return f;
}

// Entities: one column. Line 16 is the base (lines 01 to 04 less lines 05 to 15), line 17 the
// contribution on it. Items name no column, except the carried lines.
const FamiliaVerificacaoLinhas& verificacaoEntidades() {
    static const FamiliaVerificacaoLinhas f{"08C", "18C", {
        {.sentido = "some payroll or revenue", .coluna = 1, .teste = T::Soma, .a = {0, 1, 4},
         .colunaItem = SemColuna, .pis = {"082010"}, .cofins = {"182010"}},
        {.sentido = "otherwise, some base", .coluna = 1, .teste = T::Zero, .linhas = {16}, .colunaItem = SemColuna,
         .senao = true, .pis = {"082020"}, .cofins = {"182020"}},
        {.sentido = "exclusions not above the additions", .coluna = 1, .teste = T::Excesso, .a = {0, 5, 15},
         .b = {0, 1, 4}, .colunaItem = SemColuna, .pis = {"082040"}, .cofins = {"182040"}},
        {.sentido = "contribution not below the rate on the base", .coluna = 1, .teste = T::RecalculoInferior,
         .linhas = {17}, .colunaItem = SemColuna, .pis = {"082050", 22}, .cofins = {"182050", 147}},
        {.sentido = "lines shared with PIS/Pasep as carried", .coluna = 1, .teste = T::Transportado,
         .linhas = de(1, 15), .linhaItem = Regra, .cofins = {"000015", 132, 1}},
    }};
    return f;
}

// The list is written by hand: a family added above but not here is missing for whoever goes
// through the families by this function, though its own checker would still work.
const std::vector<const FamiliaVerificacaoLinhas*>& familiasVerificacaoLinhas() {
    // The pointers lead to the static objects inside the family functions, so they stay valid
    // after the call and equal the addresses those functions return. The first call also builds
    // any family not yet used.
    static const std::vector<const FamiliaVerificacaoLinhas*> v{
        &verificacaoApuracaoMercadoInterno(), &verificacaoApuracaoImportacao(), &verificacaoIncidenciaTotal(),
        &verificacaoIncidenciaParcial(),      &verificacaoCumulativo(),         &verificacaoInstituicoes(),
        &verificacaoEntidades()};
    return v;
}

}  // namespace zezav
