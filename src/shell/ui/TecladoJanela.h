#pragma once
// The keys of the main window that cross its parts (the sheet window, the left pane, the menu
// bar), so that a user who works with the keyboard alone moves through a statement:
//   - F6 moves the focus from the sheet window to the sheet tree (on the open sheet's node), and
//     from anywhere else in the main window back to the sheet window, to the control that had it
//     there or its first control that takes the focus (a sheet without one, such as a notice
//     alone, leaves it where it is); in the tree the arrows choose a sheet and Enter opens it,
//     as a click does (the tree's activation, wired by the main window). A locked pane (a list
//     record being edited) is not reached;
//   - with the focus in a sheet window, Alt and a letter act on that window's own control of the
//     mnemonic (a button is pressed, a caption gives the focus to its field; two such controls
//     take the focus in turn); the menu bar takes the key only when no usable control of the
//     window claims it. Without this, "&Alterar" of the list sheets and the menu "&Ajuda" share
//     Alt+A, and Alt+A would only move the focus;
//   - Enter on a focused push button presses it, as Space does: in the main window, where a
//     push button would take Space alone, and in a dialog of the program that has no default
//     button, "Novo Demonstrativo" and the progress windows (in one with a default button, Qt's
//     own rule gives Enter to the focused button, shell/ui/BotoesDialogo; a dialog that reads
//     Enter itself keeps it). Enter in a field keeps its own meaning. A key held down presses the
//     button once (core/teclado/TeclaPresa).

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidget;

namespace zezav {

class TecladoJanela : public QObject {
    Q_OBJECT
public:
    // Installs the keys on the main window; the three widgets outlive this object (it is a child
    // of the window).
    TecladoJanela(QMainWindow& janela, QMdiArea& area, QTreeWidget& arvore);

    // F6: from the sheet window to the tree, from elsewhere to the sheet window.
    void alternarFoco();
    // After a sheet opened from the tree: when the sheet has no control that takes the focus,
    // the focus stays in the tree instead of on the bare window.
    void focarArvoreSeFichaSemControle();
    // Gives the focus to the active sheet window's control that last had it (or its first
    // usable control); a sheet without any such control leaves the focus where it is. False
    // when no sheet window is open.
    bool focarFicha();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The sheet window of the main window that holds the focus, or nullptr.
    QMdiSubWindow* fichaComFoco() const;
    // Acts on the sheet window's control of the mnemonic of a key; False when none claims it.
    bool mnemonico(const QKeyEvent* tecla, bool executar);
    // Presses the focused push button that a key press of Enter is for; False when there is
    // none.
    bool botaoComEnter(QObject* objeto, const QKeyEvent* tecla) const;

    QMainWindow& mJanela;
    QMdiArea& mArea;
    QTreeWidget& mArvore;
    // The sheet window's control that had the focus when F6 took it to the tree.
    QPointer<QWidget> mUltimoNaFicha;
};

}  // namespace zezav
