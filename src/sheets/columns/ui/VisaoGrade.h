#pragma once
// The thin desktop view of a sheet grid run by a logic grid (IGradeInterativa): a QTableView
// over ModeloTextoGrade with DelegadoEdicaoGrade as its editor. It decides no move and keeps no
// value: every key, click and right click goes to the grid (through teclaGrade, the one table of
// keys), and sincronizar() then shows what the grid holds - texts and colours, the columns of
// the month shown with their captions and widths, the current cell, the editor open or closed
// with its text, the rows on screen.
//
// The columns share the view's width by the program's one width rule (core/LargurasColunas):
// the value columns keep at least the form's width and their largest amount, the line texts take
// the room the values leave, and a caption that does not fit on one line wraps, the header
// growing to show its every line. Where even the least widths do not fit, the view scrolls
// sideways on its own: the rows stay the grid's (it keeps its own visible area), and the current
// cell is brought into view, beside the line texts where it fits there.
//
// The right button cancels an edit and opens no menu; a typed character starts an edit of an
// editable current cell (the grid's key filter then judges it).
//
// Reused by the product calculation grid; the list sheets' read-only grids use the model alone.

#include <QTableView>

#include <cstdint>
#include <vector>

#include "core/LargurasColunas.h"

class QKeyEvent;

namespace zezav {

class DelegadoEdicaoGrade;
class IGradeInterativa;
class ModeloTextoGrade;

// A Qt key as the grids know it: the Windows virtual-key code (Tecla::...), the shift mask and
// whether it is one of the grid's navigation keys.
struct TeclaGrade {
    int codigo = 0;
    int shift = 0;
    bool navegacao = false;
};
TeclaGrade teclaGrade(const QKeyEvent* evento);

class VisaoGrade : public QTableView {
    Q_OBJECT
public:
    // The grid is not owned and outlives the view.
    explicit VisaoGrade(IGradeInterativa& grade, QWidget* pai = nullptr);

    ModeloTextoGrade& modelo() const { return *mModelo; }
    DelegadoEdicaoGrade& delegado() const { return *mDelegado; }
    // Shows the grid's state (see above). Run after everything that went to the grid.
    void sincronizar();
    // Tells the grid the rows on screen.
    void informarArea();
    // Width a value column needs for the largest amount.
    int larguraValor() const;

signals:
    // The view shows the grid's state again (the form follows: month bar, credit-type list).
    void sincronizada();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }
    void keyboardSearch(const QString&) override {}
    // Tab and Shift+Tab are the grid's keys, not a move of the focus.
    bool focusNextPrevChild(bool) override { return false; }
    void resizeEvent(QResizeEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;

private:
    void aplicarLayout();
    // What each column needs (its caption, its texts or amounts); then the widths for the
    // viewport's width, and the header's height for the captions' lines.
    void medirColunas();
    void ajustarColunas();
    void aplicarLarguras(int disponivel);
    // Scrolls sideways so that the current cell shows whole.
    void mostrarColunaAtual();

    IGradeInterativa& mGrade;
    ModeloTextoGrade* mModelo;
    DelegadoEdicaoGrade* mDelegado;
    std::uint64_t mVersaoDados = 0, mVersaoLayout = 0;
    bool mSincronizando = false;
    std::vector<LarguraColuna> mColunas;
    bool mAjustando = false;
    int mAlturaCabecalho = 0;
    QModelIndex mAtualMostrada;
};

}  // namespace zezav
