#pragma once
// What a grid shows, as a logic object answers it: a two-dimensional array of texts with rows
// 1 to linhasGrade() and columns 0 to colunasGrade() - 1, the layout every sheet grid of the
// program keeps (row r is the r-th line of the sheet; column 0 the line's text). The desktop's
// text-array model (ui/ModeloTextoGrade) shows any such source; the monthly grids, the product
// calculation grid and the list sheets' grids each answer it over their own array.

#include <cstdint>
#include <optional>
#include <string>

namespace zezav {

class IFonteGrade {
public:
    enum class Alinhamento { Esquerda, Centro, Direita };

    virtual ~IFonteGrade() = default;

    virtual int linhasGrade() const = 0;
    virtual int colunasGrade() const = 0;
    // The cell's text as the array holds it (a model number text: "1234,50").
    virtual std::string textoCelula(int linha, int coluna) const = 0;
    // The text the grid paints (thousands dots, two decimals); the raw text by default.
    virtual std::string textoExibido(int linha, int coluna) const { return textoCelula(linha, coluna); }
    // Text colour of the cell as 0xRRGGBB; nothing keeps the grid's own colour.
    virtual std::optional<std::uint32_t> corTexto(int linha, int coluna) const { return std::nullopt; }
    // True when the grid may open an editor on the cell.
    virtual bool editavel(int linha, int coluna) const { return false; }
    // True when hovering the cell may show a tip (the cell's whole text).
    virtual bool comDica(int coluna) const { return coluna == 0; }
    // Caption of a column and of the group of columns shown (the month split's caption).
    virtual std::string tituloColuna(int coluna) const { return {}; }
    virtual std::string tituloGrupo() const { return {}; }
    virtual bool colunaVisivel(int coluna) const { return true; }
    // Width of a column in twips (15 to a pixel); 0 lets the view decide (the text column
    // takes the room left).
    virtual int larguraColunaTwips(int coluna) const { return 0; }
    // The column that takes the room the others leave: the line texts, column 0 unless the
    // source keeps them elsewhere (the product grids keep a hidden code there).
    virtual int colunaExpandida() const { return 0; }
    // How a column's texts stand: the line texts on the left, the monthly grids' symbols in the
    // middle, values on the right.
    virtual Alinhamento alinhamentoColuna(int coluna) const {
        return coluna == 0 ? Alinhamento::Esquerda : coluna == 1 ? Alinhamento::Centro : Alinhamento::Direita;
    }
};

}  // namespace zezav
