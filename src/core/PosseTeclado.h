#pragma once
// Whether the program has the keyboard. The window system tells when one of the program's
// windows becomes active and when one stops being active. It stops being active in two ways:
//   - the program closes it: the window system then takes a moment to hand the keyboard on, and
//     meanwhile (or for good, when it hands it to another application's window) the program is
//     left with no active window. The program still has the keyboard: the user was working in
//     it, and it gives the keyboard back to the window the user works in;
//   - the user goes to another application (a click in its window, the window manager's keys):
//     from then on the program has not the keyboard until one of its windows is active again.
//     Closing a window meanwhile gives nothing back, and a message waits for the user to come
//     back, so that the keys typed in the other application never answer it.
// Before any window of the program has been active (at start) it counts as having it.
//
// The window system also answers directly, when it can, who has the keyboard now. Its answer
// comes first: the program learns of its windows' activation only a moment later, and not at
// all while it is busy with work that does not read its events.

#include <optional>

namespace zezav {

class PosseTeclado {
public:
    // One of the program's windows became active.
    void ativada();
    // One of the program's windows stopped being active; fechada: because the program is
    // closing it.
    void desativada(bool fechada);
    // algumaAtiva: one of the program's windows is active now. (When the user goes from one of
    // the program's windows to another, the window system activates the new one first, then
    // tells the old one it is no longer active.) outraAplicacao: the window system's answer now
    // (true: another application has the keyboard; nothing: it cannot tell).
    bool temTeclado(bool algumaAtiva, std::optional<bool> outraAplicacao = std::nullopt) const {
        if (outraAplicacao) return !*outraAplicacao;
        return algumaAtiva || mUsuarioNoPrograma;
    }

private:
    // No other application has taken the keyboard since a window of the program was last
    // active: the last one to stop being active was closed by the program.
    bool mUsuarioNoPrograma = true;
};

}  // namespace zezav
