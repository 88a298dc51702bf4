#pragma once
// What the program asks of the window system itself, past Qt, and what the window system tells
// it: a mark on a window that asks for the user's attention, and the keyboard's moves and the
// program's windows put on and off the screen, in the window system's own order.
//
// Qt learns that another application took the keyboard only a moment after (it waits for a
// focus that may come back at once), never where it went, and not at all while the program is
// busy with work that does not read its events; and it marks a window as asking for attention
// only while it counts the window inactive, which it may still do for a while after the user has
// left. Both are asked of the window system directly.

#include <cstdint>
#include <optional>

#include <QtGui/qwindowdefs.h>

class QWindow;

namespace zezav {

class SistemaJanelas {
public:
    virtual ~SistemaJanelas() = default;
    // True when a window of another application has the keyboard, false when one of the
    // program's windows has it, nothing when the window system cannot tell (no window has it,
    // the platform is not X11).
    virtual std::optional<bool> tecladoEmOutraAplicacao() = 0;
    // Marks janela (a window on screen) as asking for the user's attention, or takes the mark
    // away: the desktop's task bar or window list shows it.
    virtual void pedirAtencao(QWindow* janela, bool pedir) = 0;
    // Asks the window manager to give the keyboard back to the other application's window that
    // had it last, as a task bar does (X11; elsewhere nothing).
    virtual void devolverTecladoAOutraAplicacao() {}
};

// The window system the program runs on: X11's, else one that cannot tell who has the keyboard
// and marks a window through Qt.
SistemaJanelas& sistemaJanelas();

// Puts substituto in the window system's place (tests); nullptr puts the real one back.
void substituirSistemaJanelas(SistemaJanelas* substituto);

inline std::optional<bool> tecladoEmOutraAplicacao() { return sistemaJanelas().tecladoEmOutraAplicacao(); }

// What the window system tells of the keyboard and of the program's top-level windows, in the
// order it sends it, heard before Qt hears it (core/ui/VigiaX reads it from the X server).
// Windows are named by their native id, which outlives the window: the server tells of a window
// the program has already destroyed. The answers say whether Qt is to hear of it too.
class VigiaJanelas {
public:
    virtual ~VigiaJanelas() = default;
    // janela has just been put on screen. False when it is held back (taken off again): Qt then
    // never hears of the mapping, nor asks for its activation.
    virtual bool mapeada(WId janela) = 0;
    // janela has just been taken off the screen.
    virtual void desmapeada(WId janela) = 0;
    // The keyboard went to janela. False when Qt is not to hear of it (a window held back).
    virtual bool focoEm(WId janela) = 0;
    // The keyboard left janela, for where the next event tells. False when Qt is not to hear of
    // it: Qt then asks for the activation of the modal window that blocks janela, a request that
    // could cross a click the user makes in another application meanwhile.
    virtual bool focoSaiu(WId janela) = 0;
    // The keyboard went to another application's window (true), or to none.
    virtual void focoFora(bool outraAplicacao) = 0;
    // A key or click of the user's reached janela.
    virtual void entrada(WId janela) = 0;
    // The user pressed a pointer button, wherever on the screen.
    virtual void pressao() = 0;
};

// Tells vigia (nullptr: nobody) what the window system says. Only on X11: true when it is told
// from now on, false elsewhere, where Qt's own activation events are all there is.
bool vigiarJanelas(VigiaJanelas* vigia);

// The round trips to the X server this layer has made so far (the benchmark counts them).
std::uint64_t idasEVoltasX();

}  // namespace zezav
