#pragma once
// The X server's events read as the keyboard's moves, the user's input and the program's windows
// put on and off the screen (core/teclado/ui/FocoSistema's VigiaJanelas), in the order the server
// sends them.
//
// The server tells a client of the keyboard only at the windows it listens to. The program's own
// windows tell that the keyboard came or left, not where it went; so the translator also listens at
// the other applications' windows (the window manager's list of the windows it manages, read again
// whenever it changes) and at the screen itself: the keyboard reaching one of them, or none, is
// told in its place among the other events, before a window manager's later grant of a request. It
// hears those windows leave the screen too: the application the user went to, closing, is no place
// to give the keyboard back to. An application is known by its client, and is on the screen while
// any window of it is (whether or not the keyboard has been there); a window taken off the screen
// is still there for an instant, as a window manager puts a window in a frame of its own (or back
// on the screen itself as it leaves), and one destroyed is gone at once. Its client has gone once
// every window of it known is destroyed: a window that shows in its range of ids later (the
// server gives the range to the next client that connects) is another application's. Keys that follow the
// pointer into another application's window go, once that window leaves, to whatever is under the
// pointer then. A window of no application listed (the window manager's own, which holds the
// keyboard where it focuses nothing) is no place the user works in: the keyboard there is on no
// window.
//
// The user's input is told wherever it lands, before the window manager acts on it, each with the
// server's time (on the program's clock) and, for a question's guard, with whether the user was on
// the way elsewhere as it was pressed, in the order the server tells the user's inputs: the X Input
// extension's raw presses, keys and releases reach a listener at the screen whatever window has the
// keyboard (a server without the extension tells none of them; the keys and clicks that reach the
// program's windows still come as the toolkit's own events). A press is placed where it was made,
// by the pointer's crossings in the server's order: in the program while the pointer is inside one
// of its windows or the frames round them (the frames' crossings are listened to); else by what
// lies under the pointer, asked once at that press (the application that has the keyboard, or
// something else; never the program, where the pointer can only have come after the press). While a
// grab of the pointer is on, the crossings go to the client that grabbed it, and every press is
// placed by asking the server. The pointer entering a window of the program or its frame is the
// user's pointing, and so is the pointer entering another application's window; not when a window
// has just left the screen where the pointer is, or one of the program's has just been put on it or
// moved off it, or another application's window has just moved there (the window under a still
// pointer changed; where the program's windows are is kept while they are on the screen, since Qt
// may have destroyed one by the time the server says it left, a frame it left tells where that
// window was, and the other applications' frames tell their moves before the crossings they cause),
// and not at the very point the pointer stood at before the crossing (a window the translator does
// not hear of came or went under it: a new window manager's own). A grab of the keyboard (a window
// manager's switcher held open) shows as the keyboard leaving its window for the grab. The frames a
// window manager puts around the program's own windows are known from the server's reparent events,
// asked once per window, so that telling who has the keyboard costs no round trip, and placing a
// press at most one. The keyboard's coming to a window of the program carries the server's time in
// the X Input extension's focus event (the core one has none), kept for a question's half second.
//
// A window manager runs only while the window the screen's property names as its own exists and
// names itself (one killed leaves the screen's properties behind, and Qt goes on sending it its
// requests): the translator hears it go and come. While none runs it behaves as without one, and a
// request to activate a window of the program, which nobody would hear, is carried out by giving
// the keyboard directly; one that goes with none in its place is told to the watch, and one that
// comes once it lists a window of the program. A window manager's hand-on of the keyboard to a
// window of the program (its word to the window) is checked as the program's own move is.
// As one goes or comes, a window the program shows that the server holds off the screen unmarked by
// any window manager (its map went to one that died holding it) is mapped again.
//
// The time of the user's last input in the program and the latest server time read are kept for
// the program's requests, and a moment's wait ends with a word the program sends itself through
// the server, so that it comes after every event that was already waiting. The program's own move
// of the keyboard is checked the same way (a change of nothing to a property of its own, whose word
// carries the server's time): one the server ignored is made again at that time.

#include <xcb/xcb.h>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/teclado/FocoProprio.h"
#include "core/teclado/RelogioServidor.h"
#include "core/teclado/ui/FocoSistema.h"

namespace zezav {

// What the translator asks of the X server.
class ServidorX {
public:
    virtual ~ServidorX() = default;
    virtual xcb_window_t raiz() const = 0;
    // The window's parent (XCB_NONE when it is gone). One round trip.
    virtual xcb_window_t pai(xcb_window_t janela) = 0;
    // The windows the window manager lists as the ones it manages (nothing where the screen has no
    // such list), else the screen's top-level windows. One round trip.
    virtual std::optional<std::vector<xcb_window_t>> clientes() = 0;
    virtual std::vector<xcb_window_t> filhosDaRaiz() = 0;
    // Whether each window is mapped (on the screen, or in a parent off it); nothing for a window
    // gone. One round trip, its requests sent at once.
    virtual std::vector<std::optional<bool>> mapeadas(const std::vector<xcb_window_t>& janelas) = 0;
    // The window that janela's property of the running window manager names (XCB_NONE: none, or
    // janela is gone: the error is taken, no news for Qt). One round trip.
    virtual xcb_window_t verificacao(xcb_window_t janela) = 0;
    // The property of the screen that lists the windows managed; the one that names the running
    // window manager's window; the request to activate a window; the property that tells a window
    // manager the time of the user's last input in a window.
    virtual xcb_atom_t atomoClientes() const = 0;
    virtual xcb_atom_t atomoGerenciador() const = 0;
    virtual xcb_atom_t atomoAtivar() const = 0;
    virtual xcb_atom_t atomoTempoUsuario() const = 0;
    // The protocol messages a window manager sends a window, and the one that hands it the
    // keyboard (with the time of that hand-on).
    virtual xcb_atom_t atomoProtocolos() const = 0;
    virtual xcb_atom_t atomoTomarFoco() const = 0;
    // The window with the keyboard (XCB_NONE, or XCB_INPUT_FOCUS_POINTER_ROOT). One round trip.
    virtual xcb_window_t foco() = 0;
    // The top-level window under the pointer (XCB_NONE: the screen itself). One round trip.
    virtual xcb_window_t sobOPonteiro() = 0;
    // From now on the server tells the program of the pointer entering or leaving janela (a frame
    // round a window of the program; errors, such as a frame already gone, are dropped), and of
    // janela moved or resized (told before the crossings that follow from it). No round trip.
    virtual void ouvirCruzamentos(xcb_window_t janela) = 0;
    // From now on the server tells the program of the keyboard coming to or leaving janela
    // (another client's window; errors, such as a window already gone, are dropped), of the
    // pointer entering it and of janela leaving the screen, or of the keyboard going to no window
    // at all (the screen). No round trip.
    virtual void ouvir(xcb_window_t janela) = 0;
    virtual void ouvirRaiz() = 0;
    // From now on the server tells the program of every pointer button and key pressed and let
    // go, wherever on the screen (the X Input extension's raw events, which carry no window). No
    // round trip.
    virtual void ouvirEntradas() = 0;
    // From now on the server tells the program, with its time, of the keyboard coming to janela (a
    // window of the program's; the X Input extension's focus events, which the core ones lack). No
    // round trip.
    virtual void ouvirTeclado(xcb_window_t janela) = 0;
    // Asks the server for its time now: a change of nothing, the server's word of which (ehTempo)
    // carries its time, after every request sent before it has been carried out. No round trip.
    virtual void pedirTempo() = 0;
    virtual bool ehTempo(const xcb_property_notify_event_t* evento) const = 0;
    // Sends the program the word that ends a moment's wait (ehNoticia): the server puts it after
    // every event it has sent so far. No round trip.
    virtual void enviarNoticia() = 0;
    virtual bool ehNoticia(const xcb_client_message_event_t* mensagem) const = 0;
    // Made by the program's own connection. The range of ids the server gave the client that made
    // janela (the ids of all its windows share it): the server gives a client's range, the very
    // same ids included, to the next client that connects once that one has disconnected.
    virtual bool doPrograma(xcb_window_t janela) const = 0;
    virtual std::uint32_t faixa(xcb_window_t janela) const = 0;
    // The X Input extension's code in the events it sends (0: none).
    virtual std::uint8_t codigoEntradaX() const = 0;
    // The keys that only change what other keys do (Shift, Control, Alt, the locks). One round
    // trip.
    virtual std::vector<std::uint8_t> teclasModificadoras() = 0;
    // janela (another client's) is a dock, a panel or the desktop: a window the window manager never
    // gives the keyboard. One round trip.
    virtual bool semTeclado(xcb_window_t janela) = 0;
    // From now on the server tells the program of moldura (the frame round another client's window)
    // moving or changing size, before the crossings that follow from it; where it is now. One
    // round trip.
    virtual QRect acompanhar(xcb_window_t moldura) = 0;
    // Gives janela the keyboard directly, at tempo (another client's: now, without a window
    // manager, or at the server's time past one that carried out nothing; a window of the
    // program's again, at a time the server takes), past the gate: the translator has let it out.
    // No round trip.
    virtual void darTeclado(xcb_window_t janela, xcb_timestamp_t tempo = XCB_CURRENT_TIME) = 0;
    // Asks the window manager to activate janela as a task bar asks, on the user's behalf, at
    // tempo (0: none known). No round trip.
    virtual void ativarPeloUsuario(xcb_window_t janela, xcb_timestamp_t tempo) = 0;
    // janela, a window of the program's, is off the screen and no window manager has marked it (no
    // WM_STATE, or Withdrawn): none has taken it on. Not where it is iconified (Iconic) or in a
    // window manager's hands (Normal), nor where it is gone. Two round trips, at once.
    virtual bool perdida(xcb_window_t janela) = 0;
    // Puts janela, a window of the program's, at area (on the screen, the window itself without a
    // frame), on top of the others, and maps it: where a window manager runs, the server hands it
    // the requests. No round trip.
    virtual void mapear(xcb_window_t janela, QRect area) = 0;
    // Asks the window manager to activate janela, a window of the program, as an application asks,
    // at tempo (0: now); atual, the program's window that has the keyboard (0: none). Past the gate:
    // the translator has let it out. No round trip.
    virtual void ativarPelaAplicacao(xcb_window_t janela, xcb_timestamp_t tempo, xcb_window_t atual) = 0;
};

class TradutorX {
public:
    // The program's steady clock, in milliseconds.
    using Relogio = std::function<std::int64_t()>;
    // An application: a client of the server while it is connected, named by the range of ids the
    // server gave it and by how many clients the translator has seen hold that range and go before
    // it. A client that disconnects loses every window at once, and the server may give its range
    // to the next client that connects (a window manager started just after, any program): the
    // range names another application once every window of the one before that the translator
    // knows has been destroyed, in the order the server tells it, however late the program reads
    // it.
    struct Aplicacao {
        std::uint32_t faixa = 0;
        std::uint32_t vez = 0;
        bool operator==(const Aplicacao&) const = default;
    };
    // How long after another application's window left the screen the pointer crossing into a
    // window of the program is taken for that window's doing: the window manager takes a frame
    // off the screen a moment after its window. And how long a window taken off the screen is
    // still counted there: a window manager that puts a window in a frame of its own, or back on
    // the screen itself as it leaves, takes it off and puts it back at once.
    static constexpr std::int64_t cINSTANTE_MS = 500;
    // How long after the user's press in the program the keyboard that goes to PointerRoot, with
    // the pointer still on that window, is taken from the press's window by another client.
    static constexpr std::int32_t cMOMENTO_PRESSAO_MS = 2000;

    TradutorX(ServidorX& servidor, VigiaJanelas& vigia, Relogio relogio = {});
    TradutorX(const TradutorX&) = delete;
    TradutorX& operator=(const TradutorX&) = delete;

    // Starts listening: the screen, the other applications' windows, the frames of the program's.
    void iniciar();
    // One event as the server sent it. True when Qt is not to hear of it.
    bool evento(const xcb_generic_event_t* evento);
    // The keyboard left a window of the program and no event has told where it went: the server
    // is asked (once the events at hand have been read; or now, by this call).
    void resolverSaida();
    // Who has the keyboard now, by one round trip (the answer only: where the keyboard went is
    // told by the events, and by resolverSaida).
    std::optional<bool> tecladoEmOutraAplicacao();
    // Asks for the word that ends a moment's wait.
    void pedirNoticias() { mServidor.enviarNoticia(); }
    // Asks the server for its time now; resposta hears it, in the server's order: after every
    // event the server had sent by the time it carried the request out, so the inputs read before
    // it were made before it. The answers are shared, in the order asked, with the check of the
    // program's own move of the keyboard.
    void pedirTempo(std::function<void(xcb_timestamp_t)> resposta);
    // A request to the window manager about to leave the program. A request to activate one of
    // the program's windows (Qt's own, as it maps a modal window or as a window it counts blocked
    // gets the keyboard; or the program's) leaves only when the watch lets it (not while the user
    // works in another application or is on the way there, not for the window that has the
    // keyboard already), with the time of the program's requests. Any other request leaves as it
    // is.
    bool pedidoDeAtivacao(xcb_client_message_event_t& pedido);
    // The program (Qt, without a window manager) is about to give janela the keyboard itself:
    // false when the watch keeps it in, as it keeps a request.
    bool focoPedido(xcb_window_t janela);
    // A property of a window about to be written. The time of the user's last input that the
    // toolkit writes on a window of the program is its own latest time, often later than the
    // user's last key or click in the program: a window manager that takes it as the user's last
    // input refuses every request that carries that real time. It is written no later than the
    // user's last input in the program (0, "never activate", stays).
    void propriedade(xcb_window_t janela, xcb_atom_t nome, std::uint32_t& valor);
    // What the start check finds (the program checks at start that Qt's own calls pass the
    // translator): whether a request to activate a window of the program, and the time of the
    // user's last input written on one, passed it while ativar ran (Qt asking to activate a window
    // of the program that has the keyboard already).
    struct Passagem {
        bool pedidos = false;
        bool tempos = false;
    };
    Passagem conferirPassagem(const std::function<void()>& ativar);
    // The watch's word that the user chose the other application the keyboard was last told in
    // (AcoesTeclado::outraEscolhidaAqui), or none any more: the only place the chosen application
    // is set. The answer is whether it is there (see presente); from then on the watch hears it
    // leave the screen and come back.
    bool outraEscolhidaAqui();
    void outraEsquecida() { mEscolhida.reset(); }
    // Gives the keyboard back to the application the user chose, at the window of it the keyboard
    // was in last that is on the screen (none: nothing is given): through the window manager, as a
    // task bar asks, at the time of the program's requests (of one that has just come, at the
    // server's time now); without one, directly; where como asks it, directly past one, at the
    // server's time now and only from no window.
    void devolverTeclado(Devolucao como = Devolucao::AoGerenciador);
    // The other application's window the keyboard was in last (XCB_NONE: none yet); where it goes
    // back (see devolverTeclado and naTelaDe; XCB_NONE: nowhere).
    xcb_window_t ultimaOutra() const { return mUltimaOutra.janela; }
    xcb_window_t alvoDaDevolucao() const { return mEscolhida ? naTelaDe(*mEscolhida) : XCB_NONE; }
    // The server's time now, as near as the program can tell from the times its events carry
    // (core/teclado/RelogioServidor): never earlier than the latest read.
    xcb_timestamp_t agoraNoServidor() const;
    // The server's time of the user's last key or click in the program (its release, once let
    // go), and anywhere (0: none yet).
    xcb_timestamp_t tempoEntradaNoPrograma() const { return mTempoNoPrograma; }
    // The program's clock when the server stamped tempo, as near as the times its events carry
    // tell: never later than now.
    std::int64_t noRelogio(xcb_timestamp_t tempo) const;
    // From now on the server tells when janela, a window of the program about to be put on the
    // screen, gets the keyboard, and at what time.
    void ouvirTeclado(xcb_window_t janela);
    // The server's time of the keyboard's last coming to janela, a window of the program (none:
    // not told, or its word not read yet).
    std::optional<xcb_timestamp_t> tempoDoTeclado(xcb_window_t janela) const;
    // Gives janela, a window of the program, the keyboard (atual: the program's window that has it,
    // 0: none), at the time of the program's requests, so that a click the user has made elsewhere
    // since wins. With the keyboard on a window of the program already, or on none (the server's
    // focus on the screen or on PointerRoot, keys going to whatever window is under the pointer),
    // the program moves it itself, as a client with the keyboard may, and checks that the move took
    // (focoProprio): a window manager that counts the window active already answers a request with
    // nothing, and one that follows the pointer ignores an application's request. Else it asks the
    // window manager. Either passes the gate (pedidoDeAtivacao, focoPedido). One round trip (where
    // the keyboard is).
    void pedirTeclado(xcb_window_t janela, xcb_window_t atual);
    // Asks a window manager that has just taken the screen, which knows nothing of where the
    // keyboard is, to give janela (a window of the program) the keyboard: always, even for the
    // window that has it, as its own activation (xfwm4 carries out no application's request as it
    // starts), at the server's time now (see pedirAoNovo).
    void pedirAoNovoGerenciador(xcb_window_t janela);
    // A request to a window manager that has just come or gone, made once the server's time is
    // known (asked now): it moves the keyboard at the times it has read (its start's, where it has
    // read nothing since), and the server ignores a move older than the last one, which the
    // program's own may have been, made at the latest time the program had read. Not where the
    // user has pressed, typed or pointed since: what the user does then decides.
    void pedirAoNovo(std::function<void(xcb_timestamp_t)> pedido);
    // The program has just moved the keyboard to janela, a window of its own, at a time of its own
    // (or the window manager has handed it there, at its time): the server ignores such a move when
    // another client has moved the keyboard since that time (Tk does, at the server's current time,
    // as the pointer leaves a window of it that it counts focused). The server's time is asked;
    // when its answer comes, core/teclado/FocoProprio decides whether the move is made again at
    // that time, which the server takes (the keyboard has not come to janela, the user has done
    // nothing since, no window has it; a few times at most).
    void focoProprio(xcb_window_t janela);
    // The time the program's requests for the keyboard carry: the latest server time the program
    // has read (an event's, or the window manager's hand-on of the keyboard to a window of the
    // program). Never older than the window manager's last move of the keyboard that the program
    // has heard of: a window manager carries the request out with that time, and the server
    // ignores a change of the keyboard older than its last one (the keyboard stayed on a window
    // that the modal one above it blocks). Never later than a click the user has made elsewhere:
    // the server tells events in their order, so the raw press of such a click has been read
    // before any later time, and the watch keeps the requests in from then on.
    xcb_timestamp_t tempoDosPedidos() const {
        return mRelogioServidor.ultimo() != 0 ? mRelogioServidor.ultimo() : mTempoNoPrograma;
    }
    xcb_timestamp_t tempoUltimaEntrada() const { return mTempoUltima; }
    // A window manager runs and lists the windows it manages (it takes requests for the keyboard).
    bool haGerenciador() const { return mGerenciador; }
    // The server tells every key and click of the user's, wherever it lands: the X Input
    // extension's raw events have been heard (a server without them, or a connection that did not
    // announce the extension's version 2, tells none).
    bool entradasOuvidas() const { return mBrutasLidas; }

private:
    // What the program knows of each window it hears of, in one record per window, forgotten with
    // the window: a window id may come back as another window.
    //
    // A window of the program, from when it is first heard of until it is destroyed.
    struct Nossa {
        // Where it is on the screen, its frame included, as Qt last had it (empty: not known): by
        // the time the server says it left, Qt may have destroyed it.
        QRect area;
        // Where the server last told it is: told again there, it was only restacked.
        std::optional<QRect> geometria;
        // The pointer is inside it, as its crossings tell.
        bool ponteiro = false;
        // Taken off the screen, and not put back since.
        bool foraDaTela = false;
        // The server's time of the keyboard's last coming to it (none: not told, or its word not
        // read yet); come without Qt hearing of it (its time is no time Qt acts on).
        std::optional<xcb_timestamp_t> tempoDoTeclado;
        bool tecladoOculto = false;
    };
    // The frame a window manager put round a window of the program, until the window leaves it
    // (its geometry and the pointer as for the window).
    struct Moldura {
        xcb_window_t janela = XCB_NONE;
        std::optional<QRect> geometria;
        bool ponteiro = false;
    };
    // Another application's window listened to, while it is listed and not destroyed.
    struct Ouvida {
        // A dock, a panel or the desktop: never given the keyboard (asked once).
        std::optional<bool> semTeclado;
        // Where it is on the screen, as its own moves tell without a window manager.
        QRect area;
    };
    // The frame round another application's window listened to, until that window is no longer
    // listed: the window manager takes a frame off the screen a moment after its window.
    struct MolduraOutra {
        xcb_window_t janela = XCB_NONE;
        QRect area;  // where it is on the screen, as far as told
    };

    // Another application's window, with the application it was of when the translator met it: its
    // id may come back as a window of another client once its own has gone.
    struct JanelaDe {
        xcb_window_t janela = XCB_NONE;
        Aplicacao aplicacao;
        bool operator==(const JanelaDe&) const = default;
    };

    // One event, by kind (see evento).
    bool tratar(const xcb_generic_event_t* evento);
    // The application janela, another client's window met now, is of: the one its record names,
    // where the translator keeps one (see Tela); else the client that holds its range as far as the
    // server's events read so far tell. With that application.
    Aplicacao aplicacaoDe(xcb_window_t janela) const;
    JanelaDe janelaDe(xcb_window_t janela) const { return {janela, aplicacaoDe(janela)}; }
    // janela's record, made where there is none (see Tela).
    struct Tela;
    Tela& registroDe(xcb_window_t janela);
    // janela, another application's window destroyed, is forgotten; and its application with it,
    // where it was the last window of it the translator knew: its client has gone, and its range
    // names the next client that connects.
    void esquecer(xcb_window_t janela);
    // The application of the other application's window the keyboard was in last (none: none yet).
    std::optional<Aplicacao> aplicacaoDaUltima() const {
        return mUltimaOutra.janela != XCB_NONE ? std::optional(mUltimaOutra.aplicacao) : std::nullopt;
    }
    // aplicacao is the application the user chose.
    bool daEscolhida(const Aplicacao& aplicacao) const { return mEscolhida == aplicacao; }
    // The keyboard went to janela, another application's window listened to: it is the last of
    // the windows it has been in.
    void visitar(xcb_window_t janela);
    // The one answer to whether aplicacao is there, which every judgement of it asks (the watch
    // told as it leaves the screen and comes back, where the keyboard is given back, whether a
    // press is on it, the application the keyboard was in before a window manager took it): a
    // window of it is on the screen, or was taken off it less than an instant ago (cINSTANTE_MS)
    // and is not destroyed. One whose client has gone never is. One none of whose windows the
    // translator has met (known only by a window inside another's, as the server named it) is, as
    // far as anyone can tell, until its client is seen to go.
    bool presente(const Aplicacao& aplicacao) const;
    // Where the keyboard goes back to aplicacao, where it is there: the window of it the keyboard
    // was in last that is on the screen; else another of its windows on the screen (XCB_NONE: none,
    // its windows off the screen for an instant perhaps).
    xcb_window_t naTelaDe(const Aplicacao& aplicacao) const;
    // janela, another application's window, is on the screen, as last told.
    bool naTela(xcb_window_t janela) const;
    // Tells the watch, once an event has been read, that the application it hears of (see
    // Presenca) left the screen or came back.
    void contarPresenca();
    // The events by kind.
    bool estrutura(std::uint8_t tipo, const xcb_generic_event_t* evento);
    bool entradaX(const xcb_generic_event_t* evento);
    bool mensagem(const xcb_client_message_event_t* evento);
    bool configurada(const xcb_configure_notify_event_t* evento, bool sintetico);
    // The server's time an event carries, read now.
    void lerTempo(std::uint8_t tipo, const xcb_generic_event_t* evento);
    // janela, one of the program's or another application's, was put in another parent; put on the
    // screen; taken off it (destruida: for good).
    bool reemoldurada(xcb_window_t janela, xcb_window_t pai);
    bool voltouATela(xcb_window_t janela);
    bool saiuDaTela(xcb_window_t janela, bool destruida);
    // The X Input extension's raw press of a pointer button, or of a key (its code), wherever on the
    // screen; the keyboard's coming to janela, at the server's time.
    void botaoBruto(std::uint32_t botao, xcb_timestamp_t tempo);
    void teclaBruta(std::uint32_t tecla, xcb_timestamp_t tempo);
    void tecladoVeioEm(xcb_window_t janela, std::uint8_t modo, std::uint8_t detalhe, xcb_timestamp_t tempo);
    // The pointer entered (or left) janela, a window of the program's or another application's
    // (entrouNaOutra; parado: at the point it stood at before, see ponteiroParado); modo and detalhe
    // as the server tells them.
    void cruzamento(xcb_window_t janela, bool entrou, std::uint8_t modo, std::uint8_t detalhe, QPoint onde,
                    xcb_timestamp_t tempo);
    // The same crossing as the one before, told the other way (a window of the program's gets
    // both the core crossings and the X Input extension's, which Qt selects there): heard once.
    bool cruzamentoRepetido(xcb_window_t janela, bool entrou, std::uint8_t detalhe, QPoint onde, xcb_timestamp_t tempo,
                            bool pelaExtensao);
    void entrouNaOutra(xcb_window_t janela, std::uint8_t modo, std::uint8_t detalhe, QPoint onde,
                       xcb_timestamp_t tempo, bool parado);
    // The server put janela (the program's) inside pai: the top-level window that holds it is
    // its frame.
    void emolduradaEm(xcb_window_t janela, xcb_window_t pai);
    // Whether the pointer is inside janela (a window of the program, or a frame); now inside it, or
    // no longer; inside any of them.
    bool& ponteiroDe(xcb_window_t janela);
    void ponteiroEm(xcb_window_t janela, bool dentro);
    bool ponteiroNoPrograma() const;
    void esquecerMoldura(xcb_window_t janela);
    void ouvir(xcb_window_t janela);
    // Reads the windows to listen to (the window manager's list, else the screen's top-level
    // windows): true when the window manager lists a window of the program.
    bool ouvirClientes();
    // The running window manager's window (XCB_NONE: none runs): the window the screen's property
    // names, where that window names itself in the same property (the desktop's conventions' test:
    // one that exited or died without cleaning up leaves the screen's property, and its list of
    // windows, naming a window that is gone). Listened to before it is asked, so that its
    // destruction right after is heard. Never the screen itself, nor a window of the program or a
    // frame round one: listening there would replace what Qt, or the translator, listens to, and a
    // check that names one is no window manager's.
    xcb_window_t gerenciadorPresente();
    // Whether a window manager runs, asked again: at start, as the screen's property that names
    // its window changes, as that window is destroyed.
    void lerGerenciador();
    // A window manager that came has taken the screen: it lists a window of the program.
    void gerenciadorChegou();
    // janela is a window of the running window manager's own (not a frame round another
    // application's window): no application's.
    bool doGerenciador(const JanelaDe& janela) const;
    bool doGerenciador(xcb_window_t janela) const { return doGerenciador(janelaDe(janela)); }
    // A window manager went or came: every window the program shows that the server holds off the
    // screen unmarked by any window manager is mapped again, where Qt placed it and on top. A map
    // of a top-level window, and a move or resize of one, go to the running window manager as
    // requests, and the server drops them with one that dies holding them (stopped, or crashing as
    // it handles them); one that starts takes on only the windows on the screen or iconified. With
    // none running the server carries them out at once; a new one gets them. Windows iconified,
    // hidden by the program or held back off the screen on purpose (Qt does not count those shown)
    // stay as they are.
    void reporPerdidas();
    bool focoEntrou(const xcb_focus_in_event_t* evento);
    bool focoSaiu(const xcb_focus_out_event_t* evento);
    // The server's focus, foco, as asked: where the keyboard is and whether keys follow the pointer.
    std::optional<bool> lerFoco(xcb_window_t foco);
    // Keys go to the window under the pointer (the server's focus on PointerRoot or on the screen
    // itself), or not: as told, from where the keyboard was.
    void focoNoPonteiro(bool sim);
    // The keyboard went to no window, to PointerRoot or to the screen itself: told where keys go.
    void tecladoNaTela();
    // The keyboard is in janela, another application's window (ondeApontou: the one the pointer
    // last entered; soSobOPonteiro: only as the window under it, see TecladoFora): the latest of the
    // other applications', told.
    void tecladoNaOutra(xcb_window_t janela, bool ondeApontou, bool soSobOPonteiro = false);
    // The keyboard given directly to janela, a window of the program, at tempo, if the gate lets
    // it out (focoPedido).
    void darAoPrograma(xcb_window_t janela, xcb_timestamp_t tempo);
    // The gate's answer to a request to activate janela, a window of the program: where no window
    // manager runs to hear it, the keyboard is given directly instead (and it does not leave).
    bool ativacaoSai(xcb_window_t janela);
    // janela (another client's, listened to) is a dock, a panel or the desktop.
    bool semTeclado(xcb_window_t janela, Ouvida& ouvida);
    // Whether foco, the server's focus, is another application's window (none: on no window, or
    // on a window of no application: the window manager's own).
    std::optional<bool> emOutraAplicacao(xcb_window_t foco);
    // The server's focus on no window: none, PointerRoot or the screen itself.
    bool emNenhumaJanela(xcb_window_t foco) const;
    // janela, neither the program's nor the screen, is an application's: a client with a window
    // the window manager lists, or the frame round one (the list read again if it is not found).
    bool deAplicacao(xcb_window_t janela);
    // The server's answer to a time asked: to whoever asked it (pedirTempo), or the program's own
    // move of the keyboard is checked.
    void tempoDoServidor(xcb_timestamp_t tempo);
    // The keyboard came to janela (a window of the program), as the core focus event tells; true
    // when Qt hears of it.
    bool tecladoVeio(xcb_window_t janela);
    // A key or click of the user's at janela, at the server's time; true when Qt is to hear of it.
    bool entrada(xcb_window_t janela, TipoEntrada tipo, xcb_timestamp_t tempo);
    void pressao(xcb_timestamp_t tempo);
    // Where the press was made; sob: the top-level window under the pointer, where the server was
    // asked (else XCB_NONE).
    OndePressao ondePressionou(xcb_window_t& sob);
    // Without a window manager nothing moves the keyboard on a click: a press on another
    // application's window (sob, not a dock nor the desktop) while a window of the program has
    // the keyboard lets go of it, so that keys go where the pointer is, the X server's own way
    // before any client takes the keyboard, as the user who pressed there means. No window of the
    // program gets it back by the program's own move until the user comes back.
    void largarTeclado(xcb_window_t sob, xcb_timestamp_t tempo);
    // topo, the top-level window under the pointer, is another application's that takes keys (not
    // a dock nor the desktop), listened to.
    bool outraQueRecebeTeclas(xcb_window_t topo);
    // And a press on a window of the program where keys only follow the pointer (the server's
    // focus on PointerRoot or on the screen itself, as another client left it) gives that window
    // the keyboard: keys reach it there, but the toolkit does not count it as having the
    // keyboard, and its shortcuts and mnemonics do nothing.
    void tomarTeclado();
    // The top-level window that holds another application's window (asked once per window met
    // since it last changed parent).
    xcb_window_t topoDe(xcb_window_t janela);
    // A window not the program's (another application's, a frame round one, the window manager's
    // own) came on the screen (naTela) or left it (destruida: for good): what lies under a still
    // pointer changed, and another application's window is on the screen or not. Where keys went
    // to the window that left only as they follow the pointer, they go to whatever is under it
    // now. True when it is one the translator listens to for itself.
    bool outraNaTela(xcb_window_t janela, bool naTela, bool destruida = false);
    // janela was the frame round a window of the program, which has left it: its leaving or
    // coming is that window's area. True when it was one.
    bool molduraQueFoiNossa(xcb_window_t janela, bool destruida);
    // The window under a still pointer may have changed: a window put on the screen (mapeada, the
    // program's) or taken off it; a window of the program taken off it.
    void telaMudou(xcb_window_t mapeada = XCB_NONE);
    // A change of what lies under a still pointer begins, or adds to those of the instant.
    void juntarMudanca();
    void nossaSaiu(xcb_window_t janela);
    // A window of the program moved or changed size (agora: where it is now on the screen, where
    // known): what was under it, or is now, may be under a still pointer.
    void nossaMudou(xcb_window_t janela, std::optional<QRect> agora = std::nullopt);
    // janela, a window of the program, is in a frame of a window manager's.
    bool emolduradaAgora(xcb_window_t janela) const;
    // A window left area (empty: not known), or came to it, under a still pointer.
    void areaDeixada(QRect area);
    // Another application's window (or its frame), where onde says, is now at area on the screen.
    void outraMoveu(QRect& onde, QRect area);
    // The pointer's crossing into dentro at onde came as the window under a still pointer changed,
    // within an instant.
    bool semMovimento(xcb_window_t dentro, QPoint onde) const;
    // A crossing heard at onde, at the server's time tempo: whether the pointer is where it was
    // before the motion that crossing belongs to (every crossing of one motion carries its point
    // and time). A window put on the screen or taken off it under a still pointer, one the
    // translator does not hear of included (a window manager's own, as it starts), makes crossings
    // at the very point the pointer stood at; the user's hand moves it.
    bool ponteiroParado(QPoint onde, xcb_timestamp_t tempo);
    // Keeps where a window of the program is on the screen, its frame included, while Qt still
    // has it: by the time the server says it left, Qt may have destroyed it.
    void anotarArea(xcb_window_t janela);
    // Where a window of the program was last kept (empty: not known).
    QRect areaGuardada(xcb_window_t janela) const;

    ServidorX& mServidor;
    VigiaJanelas& mVigia;
    xcb_window_t mRaiz = XCB_NONE;
    std::map<xcb_window_t, Nossa> mNossas;
    std::map<xcb_window_t, Moldura> mMolduras;
    std::map<xcb_window_t, Ouvida> mOuvidas;
    std::map<xcb_window_t, MolduraOutra> mMoldurasOutras;
    // The frames a window manager put round windows of the program that have left them (the window
    // put in another frame, back on the screen itself, or destroyed), until destroyed: where each
    // was, its window's area.
    std::map<xcb_window_t, QRect> mMoldurasIdas;
    // Every other application's window listened to, or the keyboard has been in, until it is
    // destroyed, however the window managers list it (one that replaces another lists none at
    // first): the application it is of, whether it is on the screen, when it last left it (the
    // program's clock), and the top-level window that holds it (XCB_NONE: not asked since it last
    // changed parent). An application is known by its client: it is on the screen while any of
    // these windows of it is, and has gone once none of them is left.
    struct Tela {
        Aplicacao aplicacao;
        bool naTela = false;
        std::int64_t saiuEm = 0;
        xcb_window_t topo = XCB_NONE;
    };
    std::map<xcb_window_t, Tela> mTelas;
    // For each range whose client the translator has seen go (every window of it known destroyed),
    // how many have: the next client that connects holds it now.
    std::map<std::uint32_t, std::uint32_t> mVezes;
    // An application of those back on the screen since the last count.
    std::optional<Aplicacao> mVoltouATela;
    // The windows of those the keyboard went to, the last one last.
    std::vector<xcb_window_t> mVisitadas;
    Relogio mRelogio;
    // When the window under a still pointer last changed (a window left the screen or came on it,
    // a window moved), since the user's last press or key (0: not since); what the changes of that
    // instant touched: the windows of the program put on the screen, anywhere (another
    // application's window came or left, where is not known), the areas windows left or came to.
    std::int64_t mTelaMudouEm = 0;
    std::set<xcb_window_t> mMapeadas;
    bool mQualquerLugar = false;
    QRect mAreaQueSaiu;
    // The point and time of the motion the last crossing heard belongs to, and where the pointer
    // stood before it.
    struct Movimento {
        QPoint onde;
        xcb_timestamp_t tempo = 0;
    };
    std::optional<Movimento> mMovimento;
    std::optional<QPoint> mPontoAntes;
    // The last crossing heard, and whether it came by the X Input extension.
    struct Cruzamento {
        xcb_window_t janela = XCB_NONE;
        bool entrou = false;
        std::uint8_t detalhe = 0;
        QPoint onde;
        xcb_timestamp_t tempo = 0;
        bool pelaExtensao = false;
    };
    std::optional<Cruzamento> mUltimoCruzamento;
    // The server's focus is on PointerRoot or on the screen itself, as last told: keys go to the
    // window under the pointer. It fell back there as the window of the program that had the
    // keyboard left the screen, while a window manager runs: its hand-on is under way.
    bool mFocoNoPonteiro = false;
    bool mFocoRecuado = false;
    // The window of the program the keyboard last came to, until it goes to another application.
    xcb_window_t mNossaComTeclado = XCB_NONE;
    // A grab of the pointer is on: the crossings do not tell where it is.
    bool mPonteiroCapturado = false;
    // The other application's window the pointer last entered; the keys that only modify others.
    JanelaDe mApontadaOutra;
    std::set<std::uint8_t> mModificadoras;
    bool mSaidaPendente = false;
    // The running window manager's window (XCB_NONE: none runs); one that came and has not listed a
    // window of the program yet.
    xcb_window_t mJanelaGerenciador = XCB_NONE;
    bool mGerenciadorChegando = false;
    // The screen's list of the windows managed has been written since none ran.
    bool mListaSemGerenciador = false;
    bool mGerenciador = false;
    JanelaDe mUltimaOutra;
    // The application the user chose, as the watch last said (outraEscolhidaAqui, outraEsquecida;
    // none: none chosen). Set nowhere else: the keyboard goes back to that application, whatever
    // application it moved on to by itself since.
    std::optional<Aplicacao> mEscolhida;
    // The application the watch hears leave the screen and come back (the one chosen; where none
    // is, the one the keyboard was in last), and whether it was there (presente) as last told. A
    // change of application tells nothing: the watch is told whether the application it chooses
    // is there as it chooses it, and weighs no other.
    struct Presenca {
        std::optional<Aplicacao> aplicacao;
        bool naTela = false;
    };
    Presenca mPresenca;
    // The keyboard was last told in that window only because keys follow the pointer into it (the
    // server's focus on PointerRoot or on the screen itself).
    bool mOutraSobOPonteiro = false;
    // The other application's window the server said has the keyboard, as it left the program,
    // until that application's own focus event comes (which then tells nothing new) or the
    // keyboard moves on.
    JanelaDe mOutraContada;
    // The same for the keyboard on no window, on PointerRoot or on the screen itself: the detail of
    // the screen's own event still to come (none: nothing told ahead of it).
    std::optional<std::uint8_t> mTelaContada;
    xcb_timestamp_t mTempoNoPrograma = 0;
    // The server's clock, as the times its events carry tell it (and the latest time read).
    RelogioServidor mRelogioServidor;
    // The program's own move of the keyboard being checked (see focoProprio).
    FocoProprio mFocoProprio;
    // Who hears each answer to the server's time still to come, in the order asked (none: the
    // check of the program's own move).
    std::deque<std::function<void(xcb_timestamp_t)>> mRespostasDeTempo;
    std::uint64_t mEntradasContadas = 0;  // the user's keys, clicks and pointings so far
    bool mBrutasLidas = false;            // a raw key or button event has been read
    xcb_timestamp_t mTempoUltima = 0;
    bool mUltimaNoPrograma = false;   // the last press or key went to the program
    std::uint64_t mPedidosVistos = 0;
    std::uint64_t mTemposVistos = 0;
    QObject mContexto;  // the queued resolution goes with the translator
};

}  // namespace zezav
