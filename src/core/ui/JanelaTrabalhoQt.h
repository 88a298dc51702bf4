#pragma once
// The window the user works in, among the windows on screen (the rule is core/JanelaTrabalho),
// and what the rest of the desktop asks of the keyboard's return (core/teclado/ui/RetornoTeclado).

class QWidget;

namespace zezav {

// The window the user works in: a modal window that is not a progress window, else principal
// (the main window; nullptr for none).
QWidget* janelaDeTrabalho(QWidget* principal);

// A modal window blocks janela: it blocks every window but those opened over it.
bool bloqueada(const QWidget* janela);

// The program's main window, as its RetornoTeclado knows it; nullptr without one.
QWidget* janelaPrincipal();

// The window a dialog or list the program opens stands over: the window the user works in,
// under the main window (the active window without a RetornoTeclado). Not simply the active
// window: that is a progress window while one runs, none right after a message box closes
// (until the window system hands the keyboard back), and none while another application has the
// keyboard, and a dialog without an owner is tied to no window of the program.
QWidget* donoDeDialogo();

// Gives the keyboard to preferida when it is on screen and no modal window blocks it, else to
// the topmost modal window, else to reserva when it is on screen. The window gets back the focus
// widget it had.
void devolverTeclado(QWidget* preferida, QWidget* reserva);

// False while the user works in another application (see core/teclado/PosseTeclado); true without a
// RetornoTeclado.
bool programaTemTeclado();

// On screen: shown, and not held back while the user works in another application.
bool naTela(const QWidget* janela);

}  // namespace zezav
