#pragma once
// The window the user works in, among the windows on screen (the rule is core/JanelaTrabalho),
// whether the program has the keyboard (core/PosseTeclado), and the keyboard given back to the
// window the user works in when a window over it closes.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/PosseTeclado.h"

namespace zezav {

// The window the user works in: a modal window that is not a progress window, else principal
// (the main window; nullptr for none).
QWidget* janelaDeTrabalho(QWidget* principal);

// The program's main window, as its RetornoTeclado knows it; nullptr without one.
QWidget* janelaPrincipal();

// The window a dialog or list the program opens stands over: the window the user works in,
// under the main window (the active window without a RetornoTeclado). Not simply the active
// window: that is a progress window while one runs, none right after a message box closes
// (until the window system hands the keyboard back), and none while another application has the
// keyboard, and a dialog without an owner is tied to no window of the program.
QWidget* donoDeDialogo();

// Activates, for the keyboard, preferida when it is on screen and no modal window blocks it,
// else the topmost modal window, else reserva when it is on screen. The window activated gets
// back the focus widget it had.
void devolverTeclado(QWidget* preferida, QWidget* reserva);

// Whether the program has the keyboard: the window system's own answer when it gives one
// (core/ui/FocoSistema), else true unless the user went to another application since a window of
// the program was last active (see core/PosseTeclado); true without a RetornoTeclado.
bool programaTemTeclado();

// Waits, while another application has the keyboard, until the user comes back to the program
// (one of its windows active again), before a message or a window the program shows by itself
// after some work. Shown at once it would take the keys typed in the other application: the
// window system activates a modal window as it shows, whatever the window asks. Meanwhile the
// desktop is asked to draw the user's attention to janela (the window the box will belong to),
// and no click, key or close button reaches the program's windows: what the box would block
// stays blocked, and the click that brings the user back does not act. Returns at once while
// the program has the keyboard, and when none of its windows is on screen (at start, before the
// main window shows).
void aguardarTeclado(QWidget* janela);

// Knows whether the program has the keyboard, and gives it back when a window closes. On X11
// (and offscreen) Qt leaves no window active when the active one hides, and a window manager
// may hand the focus to a window that a modal window blocks: then Tab and Esc reach nothing
// until a click. Once a window has hidden, when no window is active or the active one is
// blocked, the topmost modal window (a progress window too, whose Cancelar must answer Esc),
// else the main window, gets the keyboard back; but only while the program has the keyboard:
// when the user went to another application, a window that closes activates and raises nothing
// of the program. One per program.
class RetornoTeclado : public QObject {
    Q_OBJECT
public:
    explicit RetornoTeclado(QWidget* principal);
    ~RetornoTeclado() override;

    QWidget* principal() const { return mPrincipal; }
    bool temTeclado() const;

Q_SIGNALS:
    // One of the program's windows became active.
    void janelaAtivada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> mPrincipal;
    PosseTeclado mPosse;
    bool mPendente = false;
};

}  // namespace zezav
