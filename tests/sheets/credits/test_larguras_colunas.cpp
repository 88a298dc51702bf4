// The list grids' column widths: the amounts stay in view, the text columns give up width.
#include <gtest/gtest.h>

#include "sheets/credits/LargurasColunas.h"

namespace {

using namespace zezav;

TEST(LargurasColunas, TextosCedemLarguraParaOsValoresCaberem) {
    // Order, two texts, a hidden code, two amounts: the layout of sheet 11 at 96 dpi.
    const std::vector<LarguraColuna> onze = {
        {95, 40}, {178, 60}, {319, 60}, {0, 0, false, false}, {495, 60}, {183, 60}, {190, 0, true}, {190, 0, true}};
    struct Caso {
        std::vector<LarguraColuna> colunas;
        int disponivel;
        std::vector<int> larguras;
    };
    const std::vector<Caso> casos = {
        // Room enough: the form's widths.
        {onze, 2000, {95, 178, 319, 0, 495, 183, 190, 190}},
        // Too narrow: the texts give up 450 in proportion to their room above the minimum
        // (55 + 118 + 259 + 435 + 123 = 990; the rounding's remainder from the first ones), the
        // amounts keep theirs, and the columns fill the grid exactly.
        {onze, 1200, {69, 124, 201, 0, 298, 128, 190, 190}},
        // Narrower than the minimums: texts at their minimums, amounts whole.
        {onze, 500, {40, 60, 60, 0, 60, 60, 190, 190}},
        // Only amounts: nothing to give.
        {{{190, 0, true}, {190, 0, true}}, 300, {190, 190}},
    };
    for (const auto& c : casos) EXPECT_EQ(distribuirLarguras(c.colunas, c.disponivel), c.larguras) << c.disponivel;
}

}  // namespace
