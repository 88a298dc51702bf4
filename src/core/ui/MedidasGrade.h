#pragma once
// How a grid's captions and cells are measured for the one width rule (core/LargurasColunas), in
// the fonts and margins the view draws them with; shared by the fit of the list grids
// (AjusteColunasGrade) and the sheets' own grids.

#include <QFont>
#include <QString>
#include <vector>

#include "core/LargurasColunas.h"

class QFontMetricsF;
class QHeaderView;
class QTableView;

namespace zezav {

// A text's width as the view lays it out: its fractional advance rounded up.
int larguraTexto(const QFontMetricsF& metrica, const QString& texto);

// What a caption needs beside its text: the header's margins, its frame and grid line.
int margemTitulo(const QHeaderView& cabecalho);

// What a cell needs beside its text: the item's margins on both sides, the grid line and a pixel
// to spare.
int margemCelula(const QTableView& grade);

// The font a column's caption is drawn in: the model's for that section, or the header's; bold
// where the header marks the sections of the selection, as the style draws them once a cell or
// row is current (the header itself takes its sizes from the bold font for that reason).
QFont fonteTitulo(const QHeaderView& cabecalho, int coluna);

// A caption's width on one line and its longest word's, margins included (0 for no caption).
struct MedidaTitulo {
    int titulo = 0;
    int palavra = 0;
};
MedidaTitulo medirTitulo(const QHeaderView& cabecalho, int coluna);

// The height the header needs to show every line of each visible column's caption at the widths
// given (at least one line of the header's font).
int alturaTitulos(const QHeaderView& cabecalho, const std::vector<LarguraColuna>& colunas,
                  const std::vector<int>& larguras);

}  // namespace zezav
