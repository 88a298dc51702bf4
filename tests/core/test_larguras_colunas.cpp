// A grid's column widths for the width it has: the wanted widths and the free width shared while
// they fit, the captions wrapping first and the widest texts narrowing next while they do not,
// the amounts never narrowed.
#include <gtest/gtest.h>

#include "core/LargurasColunas.h"

namespace {

using namespace zezav;

TEST(LargurasColunas, CabemRepartemOuCedemPorEtapas) {
    // A text whose caption is longer than its texts (100 on one line, its longest word 60, its
    // longest text 80), a text longer than its caption (50 / 50 / 150), a hidden column the form
    // gives 30, and an amount whose caption (130) is longer than its largest amount (120).
    const LarguraColuna legenda{0, 100, 60, 80}, texto{0, 50, 50, 150}, oculta{30, 0, 0, 0, false, false},
        valor{0, 130, 70, 120, true};
    const std::vector<LarguraColuna> tres = {legenda, texto, oculta, valor};
    struct Caso {
        std::vector<LarguraColuna> colunas;
        int disponivel;
        std::vector<int> larguras;
    };
    const std::vector<Caso> casos = {
        // Room for all (380 wanted): the text columns share the free width in proportion to their
        // widths (100 : 150), the rounding's remainder to the first; the amount keeps its own.
        {tres, 480, {140, 210, 30, 130}},
        {tres, 481, {141, 210, 30, 130}},
        {tres, 380, {100, 150, 30, 130}},
        // Short of 15: the captions' one-line parts (20 and 10) give it up in that proportion.
        {tres, 365, {90, 150, 30, 125}},
        {tres, 350, {80, 150, 30, 120}},
        // Short of 90: every caption wraps (30), then the widest text gives up the other 60; the
        // amount keeps its largest amount.
        {tres, 290, {80, 90, 30, 120}},
        // Narrower than the least widths: the texts at their longest word, the grid scrolls.
        {tres, 230, {60, 50, 30, 120}},
        {tres, 100, {60, 50, 30, 120}},
        // The widest texts narrow first, to one width, the rounding's remainder to the first.
        {{{0, 40, 40, 100}, {0, 40, 40, 300}, {0, 40, 40, 120}}, 480, {100, 260, 120}},
        {{{0, 40, 40, 100}, {0, 40, 40, 300}, {0, 40, 40, 120}}, 301, {100, 101, 100}},
        {{{0, 40, 40, 100}, {0, 40, 40, 300}, {0, 40, 40, 120}}, 300, {100, 100, 100}},
        // The form's width is the least where there is room, and gives way before any caption
        // wraps: the form's part (100) first, then the captions.
        {{{200, 100, 60, 80}, texto}, 400, {229, 171}},
        {{{200, 100, 60, 80}, texto}, 300, {150, 150}},
        {{{200, 100, 60, 80}, legenda}, 300, {200, 100}},
        {{{200, 100, 60, 80}, legenda}, 250, {150, 100}},
        {{{200, 100, 60, 80}, legenda}, 190, {95, 95}},
        {{{200, 100, 60, 80}, legenda}, 170, {85, 85}},
        // Only amounts: nothing to share, nothing to give.
        {{{0, 0, 0, 190, true}, {0, 0, 0, 190, true}}, 500, {190, 190}},
        {{{0, 0, 0, 190, true}, {0, 0, 0, 190, true}}, 300, {190, 190}},
    };
    for (const auto& c : casos) {
        const auto r = distribuirLarguras(c.colunas, c.disponivel);
        EXPECT_EQ(r, c.larguras) << c.disponivel;
    }
}

}  // namespace
