#pragma once
// The X server's events read as the keyboard's moves and the program's windows put on and off the
// screen (core/ui/FocoSistema's VigiaJanelas), in the order the server sends them.
//
// The server tells a client of the keyboard only at the windows it listens to. The program's own
// windows tell that the keyboard came or left, not where it went; so the translator also listens
// at the other applications' windows (the window manager's list of the windows it manages, read
// again whenever it changes) and at the screen itself: the keyboard reaching one of them, or none,
// is told in its place among the other events, before a window manager's later grant of a request
// of the program's. The frames a window manager puts around the program's own windows are known
// from the server's reparent events, asked once per window, so that telling who has the keyboard
// costs no round trip, and asking the server costs one. A click anywhere is told too, before the
// window manager moves the keyboard for it: the keyboard leaving as a window of the program's
// closes is then the user's doing, not the window manager's handing it on.

#include <xcb/xcb.h>

#include <QObject>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/ui/FocoSistema.h"

namespace zezav {

// What the translator asks of the X server.
class ServidorX {
public:
    virtual ~ServidorX() = default;
    virtual xcb_window_t raiz() const = 0;
    // The window's parent (XCB_NONE when it is gone). One round trip.
    virtual xcb_window_t pai(xcb_window_t janela) = 0;
    // The windows the window manager manages (nothing without one that lists them), else the
    // screen's top-level windows. One round trip.
    virtual std::optional<std::vector<xcb_window_t>> clientes() = 0;
    virtual std::vector<xcb_window_t> filhosDaRaiz() = 0;
    // The property of the screen that lists the windows managed.
    virtual xcb_atom_t atomoClientes() const = 0;
    // The window with the keyboard (XCB_NONE, or XCB_INPUT_FOCUS_POINTER_ROOT). One round trip.
    virtual xcb_window_t foco() = 0;
    // From now on the server tells the program of the keyboard coming to or leaving janela
    // (another client's window; errors, such as a window already gone, are dropped), or going to
    // no window at all (the screen). No round trip.
    virtual void ouvirFoco(xcb_window_t janela) = 0;
    virtual void ouvirRaiz() = 0;
    // From now on the server tells the program of every pointer button pressed, wherever on the
    // screen (the X Input extension's raw events, which carry no window). No round trip.
    virtual void ouvirPressoes() = 0;
    // Made by the program's own connection.
    virtual bool doPrograma(xcb_window_t janela) const = 0;
    // The X Input extension's code in the events it sends (0: none).
    virtual std::uint8_t codigoEntradaX() const = 0;
};

class TradutorX {
public:
    TradutorX(ServidorX& servidor, VigiaJanelas& vigia);
    TradutorX(const TradutorX&) = delete;
    TradutorX& operator=(const TradutorX&) = delete;

    // Starts listening: the screen, the other applications' windows, the frames of the program's.
    void iniciar();
    // One event as the server sent it. True when Qt is not to hear of it.
    bool evento(const xcb_generic_event_t* evento);
    // The keyboard left a window of the program and no event has told where it went: the server
    // is asked (once the events at hand have been read; or now, by this call).
    void resolverSaida();
    // Who has the keyboard now, by one round trip.
    std::optional<bool> tecladoEmOutraAplicacao();
    // The other application's window the keyboard last went to (XCB_NONE: none known).
    xcb_window_t ultimaOutra() const { return mUltimaOutra; }

private:
    // The server put janela (the program's) inside pai: the top-level window that holds it is
    // its frame.
    void emolduradaEm(xcb_window_t janela, xcb_window_t pai);
    void ouvir(xcb_window_t janela);
    void ouvirClientes();
    bool focoEntrou(const xcb_focus_in_event_t* evento);
    bool focoSaiu(const xcb_focus_out_event_t* evento);
    void entrada(xcb_window_t janela);

    ServidorX& mServidor;
    VigiaJanelas& mVigia;
    xcb_window_t mRaiz = XCB_NONE;
    std::map<xcb_window_t, xcb_window_t> mMolduras;   // frame -> the program's window in it
    std::set<xcb_window_t> mOuvidas;                  // other applications' windows listened to
    bool mSaidaPendente = false;
    xcb_window_t mUltimaOutra = XCB_NONE;
    QObject mContexto;  // the queued resolution goes with the translator
};

}  // namespace zezav
