#pragma once
// The masked input field of the dialogs and identification forms: digit places and literals
// (core/MascaraCampo), with a value (the typed digits) and a text (with the literals), and an
// optional caption drawn inside the field at its left.
//
// Typing writes a digit into the place at the cursor and moves on; Backspace clears the place
// before the cursor, Delete the place at it; a selection is cleared before a digit replaces it;
// the cursor only stands on places, and a click beyond what is typed puts it on the first empty
// place after it (MascaraCampo::lugarDoClique). Pasted text gives its digits. The field tells
// the user's edits (valorEditado) and its focus changes; a value set by code tells nothing, so
// the form's model, which set it, is not told again. A read-only field takes no typing.
//
// CampoCNPJ and CampoData are the two shared kinds: the CNPJ, and a date that is typed whole or,
// with its year fixed, as day and month only.

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/MascaraCampo.h"

namespace zezav {

class CampoMascara : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoMascara(std::string_view mascara, QWidget* pai = nullptr);

    // Changes the mask, keeping the typed digits in their places.
    void mascara(std::string_view mascara);
    const std::string& mascara() const { return mMascara.mascara(); }
    // The typed digits without the literals, blanks at the end dropped ("15" while half typed).
    std::string valor() const;
    // Shows a value (digits by place); tells nothing.
    void valor(std::string_view valor);
    // The caption drawn inside the field, left of the text ("" for none).
    void legenda(const QString& texto);
    const QString& legenda() const { return mLegenda; }

Q_SIGNALS:
    // The user changed the value (typing, deleting, pasting).
    void valorEditado(const QString& valor);
    void focoRecebido();
    void focoPerdido();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;

private:
    // Text position of each place, in order.
    void mapearLugares();
    // The place at or after a text position (posicoes() at the end).
    int lugarEm(int posicaoTexto) const;
    int posicaoDoLugar(int lugar) const;
    void mostrar(int lugarCursor);
    void escreverDigitos(const QString& texto);
    void apagarSelecao();
    void editado();

    MascaraCampo mMascara;
    std::string mDigitos;  // one character per place, blank where nothing is typed
    std::vector<int> mLugares;
    QString mLegenda;
    int mLarguraLegenda = 0;
};

class CampoCNPJ : public CampoMascara {
    Q_OBJECT
public:
    explicit CampoCNPJ(QWidget* pai = nullptr) : CampoMascara(MascaraCampo::cMASCARA_CNPJ, pai) {}
};

class CampoData : public CampoMascara {
    Q_OBJECT
public:
    explicit CampoData(QWidget* pai = nullptr) : CampoMascara(MascaraCampo::cMASCARA_DATA, pai) {}
    // Day and month typed, the year fixed ("2009"); an empty year gives the whole date again.
    void anoFixo(std::string_view ano) { mascara(MascaraCampo::formataMascaraAno(ano)); }
};

}  // namespace zezav
