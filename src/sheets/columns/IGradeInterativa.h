#pragma once
// A grid the user moves in and types into, as a logic object runs it: the current cell, the rows
// on screen, the cell being edited and the keys and clicks the view forwards. The desktop's view
// (ui/VisaoGrade) shows such a grid and forwards to it; it decides no move and keeps no value.
//
// Rows are 1-based array rows (0: no current row); columns are array columns.

#include <cstdint>
#include <string>

#include "core/S_Form.h"
#include "sheets/columns/IFonteGrade.h"

namespace zezav {

// Windows virtual-key codes of the keys the grids handle, and the shift mask bits.
namespace Tecla {
inline constexpr int cTAB = 9, cENTER = 13, cESC = 27, cPAGE_UP = 33, cPAGE_DOWN = 34, cEND = 35, cHOME = 36,
                     cLEFT = 37, cUP = 38, cRIGHT = 39, cDOWN = 40, cMENU = 93, cF2 = 113;
// A key the grids do not name (a character, another function key).
inline constexpr int cOUTRA = 255;
inline constexpr int cSHIFT = 1, cCTRL = 2, cALT = 4;
}  // namespace Tecla

class IGradeInterativa : public IFonteGrade {
public:
    // ------------------------------------------------------------ cursor and screen
    virtual int linhaAtual() const = 0;
    virtual int colunaAtual() const = 0;
    virtual int primeiraLinhaVisivel() const = 0;
    // The rows the view shows now (after the user scrolled or resized it).
    virtual void areaVisivel(int primeira, int quantidade) = 0;

    // ------------------------------------------------------------ the cell editor
    virtual bool editando() const = 0;
    // The editor's text, caret and selection (inicioSelecao, tamanhoSelecao).
    virtual const EstadoEditorValor& editor() const = 0;
    // The editor as the user left it; the view tells before each forwarded key.
    virtual void editor(const EstadoEditorValor& estado) = 0;
    // What the key filter of a cell gets: its line state and the digits before and after the
    // decimal comma.
    virtual std::string estadoCelula(int linha, int coluna) const = 0;
    virtual int digitosInteiros(int coluna) const { return 12; }
    virtual int digitosDecimais(int coluna) const { return 2; }

    // ------------------------------------------------------------ what the view forwards
    // A key, before the grid or its editor acts on it (key code of Tecla, shift mask). True when
    // the grid took it (carried out or swallowed); false passes it on: the editor moves its
    // caret or types, the view starts an edit with a typed character.
    virtual bool KeyDown(int tecla, int shift) = 0;
    // The view is about to open an editor on the current cell; false refuses it.
    virtual bool iniciarEdicao() = 0;
    // A left click on a cell, and a press or a release of the right button.
    virtual void cliqueCelula(int linha, int coluna) = 0;
    virtual void cliqueDireito() = 0;

    // ------------------------------------------------------------ what the view refreshes
    // Grow when the texts, colours or editable cells changed, and when the visible columns,
    // captions or widths changed.
    virtual std::uint64_t versaoDados() const = 0;
    virtual std::uint64_t versaoLayout() const = 0;
};

}  // namespace zezav
