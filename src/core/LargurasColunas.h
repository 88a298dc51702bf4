#pragma once
// The widths of a grid's columns for the width the grid has. Each column wants room for its
// caption on one line and its longest text, or the form's width where that is more; amount
// columns want their largest amount and are never narrowed below it.
//
// When the wanted widths fit, every column takes its own and the text columns share what is left
// in proportion to their widths, so that the columns fill the grid. When they do not fit, the
// columns first give up what only the form's width gave them (room neither caption nor text
// fills), then what only their caption on one line needed (the caption wraps), each in
// proportion to that part, down to its caption's longest word or its longest text; then the
// widest text columns give up width first, down to one width, none below its caption's longest
// word, so that the fewest texts are cut, and the longest. Below that the grid scrolls. A text
// cut this way shows whole as its cell's tip. No caption wraps while a column keeps room of the
// form's that nothing fills.

#include <vector>

namespace zezav {

struct LarguraColuna {
    int formulario = 0;   // what the form gives (pixels; 0: nothing)
    int titulo = 0;       // the caption on one line
    int palavra = 0;      // the caption's longest word: a text column's least
    int texto = 0;        // the longest text (an amount column's: its largest amount)
    bool valor = false;   // an amount: never narrowed below its text
    bool visivel = true;  // hidden columns take no room

    // What the column takes where the grid has room; what it keeps once its caption wraps; what
    // it keeps at least.
    int desejada() const;
    int semTituloEmUmaLinha() const;
    int minima() const;
};

// The width of each column (hidden ones keep the form's) for a grid disponivel pixels wide.
// When even the least widths do not fit, every column stands at its least.
std::vector<int> distribuirLarguras(const std::vector<LarguraColuna>& colunas, int disponivel);

}  // namespace zezav
