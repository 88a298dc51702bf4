#pragma once
// What the program asks of the window system itself, past Qt: who has the keyboard now, and a
// mark on a window that asks for the user's attention.
//
// On X11 Qt learns that another application took the keyboard only a moment after (it waits for
// a focus that may come back at once), and not at all while the program is busy with work that
// does not read its events: a window shown right after such work would take the keys typed in
// the other application. And Qt marks a window as asking for attention only while it counts the
// window inactive, which it may still do for a while after the user has left. Both are asked of
// the window system directly.

#include <optional>

class QWindow;

namespace zezav {

class SistemaJanelas {
public:
    virtual ~SistemaJanelas() = default;
    // True when a window of another application has the keyboard, false when one of the
    // program's windows has it, nothing when the window system cannot tell (no window has it,
    // it returns to the screen, the platform is not X11).
    virtual std::optional<bool> tecladoEmOutraAplicacao() = 0;
    // Marks janela (a window on screen) as asking for the user's attention, or takes the mark
    // away: the desktop's task bar or window list shows it.
    virtual void pedirAtencao(QWindow* janela, bool pedir) = 0;
};

// The window system the program runs on: X11's, else one that cannot tell who has the keyboard
// and marks a window through Qt.
SistemaJanelas& sistemaJanelas();

// Puts substituto in the window system's place (tests); nullptr puts the real one back.
void substituirSistemaJanelas(SistemaJanelas* substituto);

// What the window system tells of the program's windows, heard before Qt hears it. Qt asks the
// window manager to activate a window on two occasions that may come after the user has gone to
// another application: a modal window, once it hears that the window is mapped (which may be
// long after the program showed it, the program busy meanwhile); and the modal window that
// blocks a window, once it hears that the blocked window lost the keyboard (whoever took it).
class VigiaJanelas {
public:
    virtual ~VigiaJanelas() = default;
    // janela has just been put on screen. False when the watcher took it off again: Qt then
    // never hears of the mapping, nor asks for the activation.
    virtual bool mapeada(QWindow* janela) = 0;
    // janela has just lost the keyboard; agora: the program's window that has it now (nullptr:
    // another application's; nothing: the window system cannot tell). False when Qt need not
    // hear of it.
    virtual bool focoPerdido(QWindow* janela, std::optional<QWindow*> agora) = 0;
};

// Tells vigia (nullptr: nobody). Only on X11; elsewhere nothing is told.
void vigiarJanelas(VigiaJanelas* vigia);

inline std::optional<bool> tecladoEmOutraAplicacao() { return sistemaJanelas().tecladoEmOutraAplicacao(); }

}  // namespace zezav
