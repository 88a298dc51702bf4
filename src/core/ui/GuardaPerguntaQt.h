#pragma once
// The guard of every message box of the program's (core/GuardaPergunta) on the desktop: one
// application-wide filter, behind the guard against held keys, that keeps from a message's window
// every key and click the rule drops. Installed as the first message is marked.

#include <cstdint>

class QWidget;

namespace zezav {

// Puts the guard in place, once.
void instalarGuardaPergunta();
// The user pressed a key that types, or a pointer button, wherever on the screen, at the window
// system's time (the keyboard's watch tells what lands outside the program's windows).
void entradaDoUsuario(std::uint32_t tempo);
// Whether a key pressed now would reach caixa, a message's window (the tests wait for it).
bool perguntaAceitaria(const QWidget* caixa);

}  // namespace zezav
