#pragma once
// What the program asks of the window system itself, past Qt, and what the window system tells
// it: a mark on a window that asks for the user's attention, a request for the keyboard, the
// keyboard given back to another application; and the keyboard's moves, the user's keys and
// presses wherever they land, and the program's windows put on and off the screen, in the window
// system's own order.
//
// The gate. On X11 every request the program sends the window manager, Qt's own included, every
// property it writes and every change of the keyboard it makes itself pass the program before
// they reach the X library: the executable defines xcb_send_event, xcb_change_property and
// xcb_set_input_focus itself and exports them (src/app/exportadas.lst), so that Qt's calls bind to
// them and they hand each call on to the library. A request to activate a window of the program
// (or to give it the keyboard directly, as Qt does without a window manager) leaves only while the
// user works in the program and is not on the way elsewhere (core/teclado/PosseTeclado), with the
// latest server time the program has read (core/teclado/ui/VigiaX);
// the time Qt writes as the user's last input on a window of the program is never later than the
// user's last input there. Qt asks for every modal window it maps and for the modal window over a
// blocked one, whether or not the user is still there: without the gate a window manager would
// grant it after the user's click in another application, and a question would take the keyboard
// from a user working elsewhere. The program's own requests and moves of the keyboard pass the same
// gate inside the translator, which then hands them to the library past it. verificarPassagem()
// checks at start that the gate is in place.
//
// Qt learns that another application took the keyboard only a moment after (it waits for a
// focus that may come back at once), never where it went, and not at all while the program is
// busy with work that does not read its events; it never hears of input outside the program; its
// requests for the keyboard carry the latest time it has read, which may be later than the
// user's last click elsewhere; and it marks a window as asking for attention only while it counts
// the window inactive, which it may still do for a while after the user has left. All that is
// asked of the window system directly.

#include <cstdint>
#include <functional>
#include <optional>

#include <QtGui/qwindowdefs.h>

#include "core/teclado/RelogioServidor.h"

#include "core/teclado/PosseTeclado.h"

class QInputEvent;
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
    // had it last, as a task bar does; without a window manager, gives it directly (X11; elsewhere
    // nothing).
    // Of a window manager that has just come, at the server's time now; or directly (see Devolucao).
    virtual void devolverTecladoAOutraAplicacao(Devolucao como = Devolucao::AoGerenciador) { (void)como; }
    // The user chose the other application the keyboard was last told in, or no other application
    // any more (AcoesTeclado::outraEscolhidaAqui): where the keyboard goes back (X11; elsewhere
    // nothing). The answer: whether that application is there (elsewhere nobody can tell: it is).
    virtual bool outraEscolhidaAqui() { return true; }
    virtual void outraEsquecida() {}
    // Asks for the keyboard for janela (a window on screen). On X11 the request passes the gate and
    // carries the time the gate gives it; with the keyboard on a window of the program already, or
    // on none, the program moves it itself. Of a window manager that has just taken the screen
    // (paraNovoGerenciador), always as a request, which leaves even for the window that has the
    // keyboard.
    virtual void pedirTeclado(QWindow* janela, bool paraNovoGerenciador = false);
    // Tells Qt that janela has the keyboard, as the window system would: it got it while the user
    // was away, and Qt was not told then (X11; elsewhere Qt has been told).
    virtual void contarFoco(QWindow* janela) { (void)janela; }
    // The window system's time of an input event, and its time now as near as the program can
    // tell from the times its events carry, in milliseconds; they wrap around. On X11 the
    // server's, which stamps each key and click as it is pressed, however late the program reads
    // it; elsewhere the program's clock as it reads them.
    virtual std::uint32_t tempoDe(const QInputEvent& evento);
    virtual std::uint32_t agoraNoSistema();
    // The program's clock (relogioMs) when the window system stamped tempo, as near as the program
    // can tell: never later than now.
    virtual std::int64_t noRelogio(std::uint32_t tempo);
    // Asks the window system its time now; resposta hears it. On X11 the server's own, in the order
    // of its events: after every event it had sent by then, so the inputs read before the answer
    // were made before it. Elsewhere at once, the program's clock (agoraNoSistema).
    virtual void pedirTempo(std::function<void(std::uint32_t)> resposta);
    // Whether the window system tells every key and click of the user's wherever it lands (the
    // keyboard's watch hears them, on X11 with the X Input extension): then the toolkit's own
    // events are no more of them.
    virtual bool entradasOuvidas() { return false; }
    // The program is about to put janela on the screen: from now on the window system tells the
    // time at which it gets the keyboard (X11 with the X Input extension; elsewhere nothing).
    virtual void janelaMostrada(QWindow* janela) { (void)janela; }
    // The window system's time of janela's last getting the keyboard, where it told one (none:
    // not told, or not yet read).
    virtual std::optional<std::uint32_t> tempoDoTeclado(QWindow* janela) {
        (void)janela;
        return std::nullopt;
    }
};

// The window system the program runs on: X11's, else one that cannot tell who has the keyboard
// and marks a window through Qt.
SistemaJanelas& sistemaJanelas();

// Puts substituto in the window system's place (tests); nullptr puts the real one back.
void substituirSistemaJanelas(SistemaJanelas* substituto);

inline std::optional<bool> tecladoEmOutraAplicacao() { return sistemaJanelas().tecladoEmOutraAplicacao(); }

// What the window system tells of the keyboard, of the user's input and of the program's top-level
// windows, in the order it sends it, heard before Qt hears it (core/teclado/ui/VigiaX reads it from
// the X server). Windows are named by their native id, which outlives the window: the server tells
// of a window the program has already destroyed. The answers say whether Qt is to hear of it too.
class VigiaJanelas {
public:
    virtual ~VigiaJanelas() = default;
    // janela has just been put on screen, or taken off.
    virtual void mapeada(WId janela) = 0;
    virtual void desmapeada(WId janela) = 0;
    // The keyboard went to janela. False when Qt is not to hear of it (it came without the user
    // while the user is away).
    virtual bool focoEm(WId janela) = 0;
    // Keys follow the pointer into janela (the server's focus on PointerRoot or on the screen
    // itself, a window manager running): the keyboard is there as far as keys go, and Qt hears
    // nothing of it from the window system.
    virtual void focoSobOPonteiro(WId janela) = 0;
    // The keyboard left janela, for where the next event tells. False when Qt is not to hear of
    // it: Qt then asks for the activation of the modal window that blocks janela, a request that
    // could cross a click the user makes in another application meanwhile.
    virtual bool focoSaiu(WId janela) = 0;
    // The keyboard went to another application's window, or to none (also: the keyboard follows
    // the pointer, which has entered a window of the program: keys go to whichever window is
    // under it; or a window of no application, the window manager's own).
    virtual void focoFora(const TecladoFora& movimento) = 0;
    // The user's keys, clicks and crossings carry when each was made (quando): the program's clock
    // (relogioMs) when the window system stamped it.
    // A key or click of the user's reached janela. False when Qt is not to hear of it.
    virtual bool entrada(WId janela, TipoEntrada tipo, std::int64_t quando) = 0;
    // The user pressed a pointer button, or a key, or let go of a key, wherever on the screen.
    virtual void pressao(OndePressao onde, std::int64_t quando) = 0;
    virtual void tecla(std::int64_t quando) = 0;
    virtual void soltura() = 0;
    // The user pressed a key that types (not a modifier) or a pointer button (codigo: the key's
    // code, or GuardaPergunta::cBOTAO), wherever on the screen, at the window system's time
    // (after the press itself is told); aCaminho: the user was on the way to another application
    // as it was pressed.
    virtual void entradaEm(std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) = 0;
    // Whether the user was on the way to another application at quando (the program's clock), as
    // far as told so far.
    virtual bool aCaminhoDeOutra(std::int64_t quando) const = 0;
    // The user moved the pointer into janela, a window of the program, or the frame round it; into
    // another application's window; the pointer is inside one of the program's, or has left them
    // all.
    virtual void ponteiroEntrou(WId janela, std::int64_t quando) = 0;
    virtual void ponteiroNaOutra(std::int64_t quando) = 0;
    virtual void ponteiroNoPrograma(bool sim) = 0;
    // Whether the window system tells the user's presses and keys wherever they land (told once,
    // as the watch starts).
    virtual void entradasOuvidas(bool sim) = 0;
    // The keyboard was grabbed from the window that has it (a window manager's switcher, a menu),
    // or the grab ended.
    virtual void captura(bool ativa) = 0;
    // The application the user chose (where none is chosen, the one the keyboard went to last) left
    // the screen (no window of it the keyboard was in is left to give the keyboard back to), or is
    // back on it.
    virtual void outraAplicacao(bool naTela) = 0;
    // The moment asked for by pedirNoticias() has come, after the events that were waiting.
    virtual void semNoticias() = 0;
    // A window manager has taken the screen where none ran, or in the place of one that went
    // away: it manages the program's windows now. What the program asks for the keyboard as it is
    // told goes to it. saidaAoGerenciador: the keyboard's last move into another application went
    // to a window of its own (told as another application's before it named itself).
    virtual void gerenciadorChegou(bool saidaAoGerenciador) = 0;
    // The window manager has gone, and none runs in its place: nobody moves the keyboard on now.
    virtual void gerenciadorSaiu() = 0;
    // False while the user works in another application: nothing of the program is to ask for the
    // keyboard then.
    virtual bool usuarioNoPrograma() const = 0;
    // A request to give janela, a window of the program, the keyboard is about to leave the
    // program (Qt's own or the program's). False when it is not to leave.
    virtual bool pedidoDeAtivacao(WId janela) = 0;
};

// Tells vigia (nullptr: nobody) what the window system says. Only on X11: true when it is told
// from now on, false elsewhere, where Qt's own activation events are all there is.
bool vigiarJanelas(VigiaJanelas* vigia);

// Asks the window system for a word that comes back after every event it has sent so far: the
// watch then hears semNoticias(). False where nobody watches (then nothing comes back).
bool pedirNoticias();

// Checks, with janela (a window of the program that has just got the keyboard), that Qt's own
// requests for the keyboard and the times it writes as the user's last input pass the program's
// gate (see above), and says so on standard error when they do not: without the gate a window of
// the program may take the keyboard from a user who has gone to another application. Where it
// cannot tell (not X11, no window manager that takes requests), it checks nothing. The keyboard's
// watch calls it once, at the program's first window to get the keyboard.
void verificarPassagem(QWindow* janela);

// The program's steady clock, in milliseconds (the keyboard's watch measures its moments by it).
std::int64_t relogioMs();
// The round trips to the X server this layer has made so far (the benchmark counts them).
std::uint64_t idasEVoltasX();

}  // namespace zezav
