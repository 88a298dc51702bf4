#pragma once
// Desktop glue of the form service's key filters: the amount-cell editor of the sheet grids,
// the identification fields, and the small window utilities. Every decision is taken by
// S_Form; this layer only reads a line edit into its state and applies the answer.

#include <QObject>
#include <QStyledItemDelegate>
#include <functional>
#include <string>

#include "core/S_Form.h"

class QLabel;
class QLineEdit;

namespace zezav {

// What the filter needs to know of the cell being edited.
struct LimitesCelula {
    std::string tipoLinha = "LC";  // line state of the cell
    int parteInteira = 12;
    int parteDecimal = 2;
    bool temLinhaAtual = true;
};

// Key filter of an amount field (a QLineEdit: the grids' cell editor, CampoDecimal), and its
// clicks. An amount field entered by the mouse is left as entering it by Tab leaves it: its whole
// text selected. Whatever selected it, the first click keeps that selection, so that typing
// replaces the amount shown ("0,00" then "500" gives 500,00, not 5.000,00); the next click places
// the caret (S_Form's CliqueCampoValor).
class FiltroCelulaValorQt : public QObject {
    Q_OBJECT
public:
    FiltroCelulaValorQt(QLineEdit* editor, std::function<LimitesCelula()> limites);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool filtrarMouse(QEvent* evento);

    QLineEdit* mEditor;
    std::function<LimitesCelula()> mLimites;
    CliqueCampoValor mClique;
};

// Grid delegate whose editors are filtered amount editors; the limits come per cell.
class DelegadoCelulaValor : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegadoCelulaValor(std::function<LimitesCelula(const QModelIndex&)> limites, QObject* dono = nullptr);
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    std::function<LimitesCelula(const QModelIndex&)> mLimites;
};

// Identification field: Enter moves to the next field, Escape empties a text box, blocked
// shortcut keys, no context menu; tipoCampo 1 text, 2 number (S_Form::cTIPO_CAMPO_...).
class FiltroCampoIdentificacaoQt : public QObject {
    Q_OBJECT
public:
    FiltroCampoIdentificacaoQt(QWidget* campo, int tipoCampo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* mCampo;
    int mTipoCampo;
};

// Moves a window to the centre of its screen.
void centraliza(QWidget* janela);
// Shows a sheet title on one or two labels (S_Form::atribuirTitulo).
void atribuirTitulo(const std::string& titulo, QLabel* titulo1, QLabel* titulo2, int tipoIdentacao);
// Commits the field being edited in a form by moving the focus away and back.
void salvarConteudoControleAtivo(QWidget* formulario);

}  // namespace zezav
