#pragma once
// The widths of a list grid's columns, chosen so that its amounts are in view: the form's
// widths hold while they fit the width the grid has; when they do not, the text columns give up
// width, each in proportion to what it has above its own minimum, and the amount columns keep
// the width their amounts need. Text columns narrowed this way show their whole text as a tip.

#include <vector>

namespace zezav {

struct LarguraColuna {
    int largura = 0;        // what the form gives (pixels)
    int minima = 0;         // what a text column keeps at least
    bool valor = false;     // an amount: never narrowed
    bool visivel = true;    // hidden columns take no room
};

// The width of each column (hidden ones keep theirs) for a grid disponivel pixels wide. When
// even the minimums do not fit, every text column stands at its minimum.
std::vector<int> distribuirLarguras(const std::vector<LarguraColuna>& colunas, int disponivel);

}  // namespace zezav
