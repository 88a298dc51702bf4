#pragma once
// The guard of every question of the program's (core/GuardaPergunta) on the desktop: one
// application-wide filter, behind the guard against held keys, that keeps from a question's
// window every key and click the rule drops. Every window that asks the user to choose is marked
// as a question: each message box (marcarMensagem marks it, the transmission's result among
// them), and the program's own panels that ask (the deletion's confirmation, the confirmation
// before writing for delivery). A key typed into a control the user edits on such a window (a
// letter into a list) answers nothing, and is not kept; Enter, Esc, a letter with Alt, and a click
// on a button are.

#include <cstdint>

class QWidget;

namespace zezav {

// Marks janela as a window that asks the user to choose, and puts the guard in place (once).
void marcarPergunta(QWidget* janela);
// janela is a question's window.
bool ehPergunta(const QWidget* janela);
// The question on janela is asked anew (the next statement of a walk shows): its half second
// starts again.
void perguntaRenovada(QWidget* janela);
// The user pressed a key that types, or a pointer button (codigo, as the window system names it:
// the key's code, or GuardaPergunta::codigoBotao), wherever on the screen, at the window system's
// time (the keyboard's watch tells what the X server tells of every press, in the program's
// windows or not).
void entradaDoUsuario(std::uint32_t tempo, std::uint32_t codigo);
// Whether a key pressed now would reach caixa, a question's window (the tests wait for it).
bool perguntaAceitaria(const QWidget* caixa);

}  // namespace zezav
