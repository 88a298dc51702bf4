#pragma once
// Whether the program has the keyboard. The window system tells when one of the program's
// windows becomes active and when one stops being active. It stops being active in two ways:
//   - the program closes it: the window system then takes a moment to hand the keyboard on, and
//     meanwhile (or for good, when it hands it to another application's window) the program is
//     left with no active window. The program still has the keyboard: the user was working in
//     it, and it gives the keyboard back to the window the user works in;
//   - the user goes to another application (a click in its window, the window manager's keys):
//     from then on the program has not the keyboard until one of its windows is active again.
//     Closing a window meanwhile gives nothing back, and a window the program shows waits for
//     the user to come back, so that the keys typed in the other application never reach it.
// Before any window of the program has been active (at start) it counts as having it.
//
// The window system also answers directly, when it can, who has the keyboard now. Its answer
// comes first: the program learns of its windows' activation only a moment later, and not at
// all while it is busy with work that does not read its events.
//
// Whether a closing is the program's own is decided when it starts, while the window system
// still has the closing window focused: the key or click that closes it came to the program,
// unless the user had gone to another application meanwhile (the key waited while the program
// was busy). Some window managers then hand the keyboard to the window used last, which may be
// another application's; that is not the user leaving, and the program gives the keyboard back.

#include <optional>

namespace zezav {

class PosseTeclado {
public:
    // One of the program's windows became active.
    void ativada();
    // One of the program's windows stopped being active. ocultada: the program is hiding it
    // (closing it); outraAplicacao: what the window system says at that moment, before the
    // window manager has moved the focus on.
    void desativada(bool ocultada, std::optional<bool> outraAplicacao);
    // The program has hidden a window (right after its deactivation, when it was active). True
    // when that closing was the program's own while the user worked in it: the keyboard goes back
    // to the window the user works in, whatever the window manager has done with it meanwhile.
    bool ocultada();
    // algumaAtiva: one of the program's windows is active now. (When the user goes from one of
    // the program's windows to another, the window system activates the new one first, then
    // tells the old one it is no longer active.) outraAplicacao: the window system's answer now
    // (true: another application has the keyboard; nothing: it cannot tell).
    bool temTeclado(bool algumaAtiva, std::optional<bool> outraAplicacao) const {
        if (outraAplicacao) return !*outraAplicacao;
        return algumaAtiva || mUsuarioNoPrograma;
    }

private:
    // No other application has taken the keyboard since a window of the program was last
    // active: the last one to stop being active was closed by the program.
    bool mUsuarioNoPrograma = true;
    // The window being hidden was closed by the program while the user worked in it.
    bool mDevolver = false;
};

}  // namespace zezav
