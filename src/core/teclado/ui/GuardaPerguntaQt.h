#pragma once
// The guard of every question of the program's (core/teclado/GuardaPergunta) on the desktop: one
// application-wide filter, behind the guard against held keys, that keeps from a question's
// window every key and click the rule drops. Every window that asks the user to choose is marked
// as a question: each message box (marcarMensagem marks it, the transmission's result among
// them), and the program's own panels that ask (the deletion's confirmation, the confirmation
// before writing for delivery); the progress windows, whose Cancelar would stop the work, are
// guarded the same way, though they ask nothing. What can answer is kept: Enter, Esc, a letter
// with Alt, a click on a button, and on a button (or a message box) Space and letters; a key
// typed into a control the user edits (a letter into a list), or one that moves the focus among
// the buttons or asks for help, answers nothing and is not kept, though it counts as the user's
// input.

#include <cstdint>

class QWidget;

namespace zezav {

// Marks janela as a window that asks the user to choose (ativa: asking from the start, as a
// message box does), and puts the guard in place (once).
void marcarPergunta(QWidget* janela, bool ativa = true);
// Marks janela, a window that asks nothing but whose button stops the work under way (a progress
// window's Cancelar, which takes Enter, Space and Esc at any moment), to be guarded as a question
// is: a key typed for what comes next (the second Enter of a double one that started the work, an
// answer meant for the question the work is about to ask) or a click meant for the window below
// stops nothing; it takes no key or click for a second after it gets the keyboard (a question,
// half a second), for on a loaded machine those come that much later. It is a question that
// never asks now (marcarPergunta with ativa false): the keyboard's return takes it for the
// progress window it is, not for a message that waits for the user, and the tests wait before
// pressing its Cancelar as a user who reads does.
void marcarGuardada(QWidget* janela);
// janela is a question's window; one that asks now.
bool ehPergunta(const QWidget* janela);
bool perguntando(const QWidget* janela);
// The question on janela is asked (anew: the next statement of a walk shows; its half second
// starts again, at the window system's own time, asked of it, and no key answers it until that
// comes, or, where it does not come in time, at the program's estimate of it), or janela asks
// nothing for now (it works on the answer, or verifies before it asks).
void perguntaAtiva(QWidget* janela, bool ativa);
// The user pressed a key that types, or a pointer button (codigo, as the window system names it:
// the key's code, or GuardaPergunta::cBOTAO), wherever on the screen, at the window system's
// time (the keyboard's watch tells what the X server tells of every press, in the program's
// windows or not, in the order the user made them); aCaminho: the user was on the way to another
// application as it was pressed.
void entradaDoUsuario(std::uint32_t tempo, std::uint32_t codigo, bool aCaminho);
// Whether a key pressed now would reach caixa, a question's window (the tests wait for it).
bool perguntaAceitaria(const QWidget* caixa);
// Takes the guard down: what it was told of the user's inputs and of the questions is forgotten,
// and the next window marked puts a new one in place, as at the program's start (tests that keep
// one application object for all of them start each test so).
void retirarGuardaPergunta();

}  // namespace zezav
