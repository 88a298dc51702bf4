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
// all while it is busy with work that does not read its events. Except right after the program
// closed a window while it had the keyboard: whether it had it is known when the closing starts
// (the key or click that closes the window came to it). Some window managers then hand the
// keyboard to the window used last, which may be another application's, until the program gives
// it back to its own window; that moment is not the user leaving.

#include <chrono>
#include <optional>

namespace zezav {

class PosseTeclado {
public:
    using Instante = std::chrono::steady_clock::time_point;

    // How long after a closing of the program's own the window system's word that another
    // application has the keyboard is not taken as the user leaving: the window manager hands it
    // on and back within a few milliseconds, and no user leaves that fast after a key.
    static constexpr std::chrono::milliseconds cFECHAMENTO{50};

    // One of the program's windows became active.
    void ativada();
    // One of the program's windows stopped being active. ocultada: the program is hiding it
    // (closing it); outraAplicacao: the window system's answer at that moment; agora: when.
    void desativada(bool ocultada, std::optional<bool> outraAplicacao, Instante agora);
    // algumaAtiva: one of the program's windows is active now. (When the user goes from one of
    // the program's windows to another, the window system activates the new one first, then
    // tells the old one it is no longer active.) outraAplicacao: the window system's answer now
    // (true: another application has the keyboard; nothing: it cannot tell).
    bool temTeclado(bool algumaAtiva, std::optional<bool> outraAplicacao, Instante agora) const;

private:
    // No other application has taken the keyboard since a window of the program was last
    // active: the last one to stop being active was closed by the program.
    bool mUsuarioNoPrograma = true;
    // When the program last closed its active window while it had the keyboard, until one of its
    // windows is active again.
    std::optional<Instante> mFechamento;
};

}  // namespace zezav
