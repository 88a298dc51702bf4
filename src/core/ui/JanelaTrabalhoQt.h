#pragma once
// The window the user works in, among the windows on screen (the rule is core/JanelaTrabalho),
// and the keyboard given back to it when a window over it closes.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zezav {

// The window the user works in: a modal window that is not a progress window, else principal
// (the main window; nullptr for none).
QWidget* janelaDeTrabalho(QWidget* principal);

// Activates, for the keyboard, preferida when it is on screen and no modal window blocks it,
// else the topmost modal window, else reserva when it is on screen. The window activated gets
// back the focus widget it had.
void devolverTeclado(QWidget* preferida, QWidget* reserva);

// Gives the keyboard back when a window closes. On X11 (and offscreen) Qt leaves no window active
// when the active one hides, and a window manager may hand the focus to a window that a modal
// window blocks: then Tab and Esc reach nothing until a click. Once a window has hidden, when no
// window is active or the active one is blocked, the topmost modal window (a progress window too,
// whose Cancelar must answer Esc), else the main window, gets the keyboard back. One per program.
class RetornoTeclado : public QObject {
public:
    explicit RetornoTeclado(QWidget* principal);
    ~RetornoTeclado() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> mPrincipal;
    bool mPendente = false;
};

}  // namespace zezav
