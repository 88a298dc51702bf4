#pragma once
// Who has the keyboard, read from the window system's events in the order it sends them, and what
// the program does about it: the windows it holds back while the user works in another
// application, the window it asks the keyboard for, and the windows marked for the user's
// attention. Display-free: the desktop layer tells it what the program does (a window shown,
// closing, hidden, asked for) and what the window system says (a window mapped or unmapped, the
// keyboard gone to one of the program's windows, to another application or to none, a key, click
// or pointer move of the user's, a request for the keyboard on its way out), and carries out what
// it asks (AcoesTeclado).
//
// Whose doing a move of the keyboard is, the window system does not say. The program never takes
// the keyboard from a user who works in it, whatever the desktop's settings: a keyboard that comes
// to one of its windows while the user is away is the user's return unless the program can name
// another cause for it, and each cause has to be fresh (within cMOMENTO_MS of what caused it):
//  - a request for the keyboard, the program's or the toolkit's (or the program's showing of a
//    window, which window managers take as one), let out before the user left (a late grant: some
//    window managers grant one twice, focusing a new window as they map it and again as they get
//    the toolkit's request for it);
//  - the window manager handing the keyboard on as a window the program closed leaves the screen,
//    or as the application the user went to leaves it;
//  - a window manager's fallback after the user's own press or key outside the program, with no
//    input of the user's since (a press on the application the user went to, a key typed there,
//    or a press elsewhere that has already moved the keyboard once; a press elsewhere followed
//    straight by the keyboard coming is a task bar's or a pager's, the user's return);
//  - the keyboard moving among the program's windows while it is being given back, or after it
//    came without the user and stayed.
// The user's input counts for the move of the keyboard that follows it, never for a later one. A
// key or click reaching a window of the program, or a press on one of its windows or frames, is
// the return at once. A switch begun from the keyboard (Alt+Tab, ending as its modifier is let go)
// makes the move that follows it the user's, whatever else is under way, unless the application
// the user went to is leaving the screen (Alt+F4 is a switch's keys too). The pointer moved into a
// window of the program (where the keyboard follows the mouse) is input of the user's: after it a
// focus is no fallback. A focus with no nameable cause and no input heard (a pager, a script,
// Alt+Tab on a server that tells no raw input) is the user's return too.
//
// A keyboard that comes without the user goes back to the application the user went to, if it is
// still there; what waits keeps waiting with its mark; it shows at the user's first key or click
// in the program. A key is kept from the program only while something of it waits unseen (a
// window held back, a message on screen while the user is away): the key that brings the user
// back then answers nothing. Keys that reach the program while the keyboard is being given back
// were typed for the application it goes back to, and answer nothing either.
//
// The model is in one phase at a time:
//  - Aqui: the user works in the program.
//  - Entregando: the program is closing the window with the keyboard, and the window manager,
//    as it takes it off the screen, hands the keyboard on as it likes (to the window below, to
//    the window used last, which may be another application's, or to none). The window below the
//    last of the closings is asked for once the keyboard has gone elsewhere, or after a moment
//    with no word; never ahead, where a request could be granted after a click the user makes
//    elsewhere meanwhile. The user still counts as here.
//  - Fora: the user works in another application (or the keyboard stayed elsewhere however the
//    program asked). A window the program shows is held back off the screen from its show, before
//    the window system is asked to map it (shown to the program, whose work goes on).
//  - Devolvendo: while the user is away, the keyboard came to the program without the user; the
//    program asked the window manager to give it back and waits for it to move.
// Its moves:
//    Aqui       -> Fora        the keyboard leaves a window of the program still on screen for
//                              another application (or for none, after the user pressed outside)
//    Aqui       -> Entregando  the program starts closing the window with the keyboard
//    Entregando -> Aqui        the keyboard reaches a window of the program
//    Entregando -> Fora        it goes where the user pressed outside the program; or stays
//                              elsewhere though the window below was asked for
//    Fora       -> Aqui        the user's return
//    Fora       -> Devolvendo  the keyboard comes with a cause other than the user, and the
//                              application the user went to is there
//    Devolvendo -> Fora        the keyboard goes to another application; or stays though asked
//                              back again; or the application the user went to leaves the screen
//    Devolvendo -> Aqui        the user's click or press in the program
// A window of the program blocked by a modal one that gets the keyboard passes it to the modal
// window above it, as the toolkit does for a click on it: while the user works in the program, and
// while the user is away if the keyboard came without the user and stays (there keys would go
// nowhere, the first key of the user's return lost).
//
// A window manager that restarts or exits maps every window again: nothing is held then, since
// nothing is ever held after its map request went out. Before the window system has said
// anything (at start) the program counts as having the keyboard.

#include <cstdint>
#include <map>
#include <vector>

namespace zezav {

// One of the program's windows, as the desktop layer names it (never 0).
using IdJanela = std::uint64_t;

// What the model needs to know of a window the program shows.
struct DadosJanela {
    IdJanela pai = 0;          // the window it belongs to (0: none)
    bool principal = false;    // the program's main window
    bool modal = false;        // blocks the windows below it; the keyboard goes back to it
    bool semAtivar = false;    // shown without taking the keyboard (help moved over the window below)
    bool mensagem = false;     // a message box
};

// Where the keyboard went when not to one of the program's windows.
enum class ForaDoPrograma { OutraAplicacao, Nenhuma };

// Where a pointer button was pressed: on a window of the program or its frame, on the
// application that has the keyboard, or elsewhere (a task bar, the desktop, another application).
enum class OndePressao { Programa, OutraAplicacao, Alhures };

// What of the user's reached a window of the program.
enum class TipoEntrada { Tecla, Clique };

// What the model asks of the desktop layer.
class AcoesTeclado {
public:
    virtual ~AcoesTeclado() = default;
    // Keeps janela off the screen from its show: the program has it shown, the window system is
    // never asked to map it.
    virtual void reter(IdJanela janela) = 0;
    // Puts a held window on the screen where it was placed.
    virtual void liberar(IdJanela janela) = 0;
    // Asks the window system to give janela (a window on screen) the keyboard.
    virtual void pedirTeclado(IdJanela janela) = 0;
    // Marks janela as asking for the user's attention, or takes the mark away.
    virtual void marcarAtencao(IdJanela janela, bool marcar) = 0;
    // Gives the keyboard back to the application the user went to.
    virtual void devolverAOutraAplicacao() = 0;
    // Tells semNoticias() after a moment, once the window system's waiting events are read.
    virtual void aguardarNoticias() = 0;
    // Tells the toolkit that janela has the keyboard: the window system gave it while the user
    // was away, and the toolkit was not told then.
    virtual void contarFoco(IdJanela janela) = 0;
    // The program's steady clock, in milliseconds.
    virtual std::int64_t agora() = 0;
};

class PosseTeclado {
public:
    enum class Fase { Aqui, Entregando, Fora, Devolvendo };

    // How long the window system may lag behind what made it move the keyboard: a request, a
    // closing, the user's press or key elsewhere. A loaded window manager answers within tenths of
    // a second; what is older names no cause.
    static constexpr std::int64_t cMOMENTO_MS = 2000;

    explicit PosseTeclado(AcoesTeclado& acoes) : mAcoes(acoes) {}

    // --- What the program does.
    // The program shows janela, before the window system is asked to map it; shown again, it is
    // new again.
    void mostrada(IdJanela janela, const DadosJanela& dados);
    // The program starts closing janela, still on screen. Told once per closing; later calls
    // change nothing.
    void fechando(IdJanela janela);
    // The program has hidden janela.
    void oculta(IdJanela janela);
    // The program gives the keyboard back to janela (a window on screen), while the user works in
    // it.
    void pedir(IdJanela janela);
    // A request to give janela the keyboard is about to leave the program (the toolkit's or the
    // program's own). False when it is not to leave: the user works in another application, or
    // janela has the keyboard already (a request that changes nothing could only be granted after
    // a click the user makes elsewhere meanwhile).
    bool ativacaoPedida(IdJanela janela);

    // --- What the window system says, in its order.
    // The window system put janela on screen, or took it off.
    void mapeada(IdJanela janela);
    void desmapeada(IdJanela janela);
    // The keyboard went to janela. False when the toolkit is not to hear of it: it came without
    // the user while the user is away.
    bool focoEm(IdJanela janela);
    // The keyboard went to another application's window, or to none.
    void focoFora(ForaDoPrograma destino);
    // A key or click of the user's reached janela. False when the toolkit is not to hear of it (a
    // key that answers nothing).
    bool entrada(IdJanela janela, TipoEntrada tipo);
    // The user pressed a pointer button.
    void pressao(OndePressao onde);
    // The user pressed a key, wherever the keyboard is; let go of one.
    void tecla();
    void soltura();
    // The user moved the pointer into a window of the program or its frame.
    void ponteiroEntrou();
    // The pointer is inside a window of the program or the frame round one, or has left them.
    void ponteiroNoPrograma(bool sim);
    // The keyboard was taken from the window that has it by a grab (a window manager's switcher,
    // Alt+Tab held; a menu), or the grab ended.
    void captura(bool ativa);
    // The application the keyboard went to last left the screen (closed, minimised: no window of
    // it the keyboard was in is left to give the keyboard back to), or is back on it.
    void outraAplicacao(bool naTela);
    // A moment has passed since aguardarNoticias(), and the window system's events that were
    // waiting by then have been told.
    void semNoticias();

    // Whether the window system tells every press and key of the user's, wherever they land
    // (true until told otherwise); else only those that reach the program's windows are heard (a
    // server without the X Input extension), and a closing's hand-on to another application is
    // the user's doing unless the pointer is over the program.
    void entradasOuvidas(bool sim);

    // --- What the program asks.
    Fase fase() const { return mFase; }
    // False while the user works in another application.
    bool temTeclado() const { return mFase == Fase::Aqui || mFase == Fase::Entregando; }
    bool retida(IdJanela janela) const;
    // Shown by the program, or hidden but not yet taken off the screen by the window system.
    bool conhecida(IdJanela janela) const { return mJanelas.count(janela) != 0; }
    // Shown by the program, not closing, not held.
    bool naTela(IdJanela janela) const;

private:
    struct Janela {
        DadosJanela dados;
        bool mapeada = false;        // on screen, as the window system last said
        bool fechando = false;       // the program is closing it, or has hidden it
        std::uint64_t retidaEm = 0;  // when it was held back (0: not held)
        bool teveFoco = false;       // the keyboard has come to it since it was shown
        std::uint64_t enviadoEm = 0; // when the program last asked the keyboard for it
        // The last request for its keyboard that left (0: none), and its time.
        std::uint64_t pedidaEm = 0;
        std::int64_t pedidaMs = 0;
    };

    // The user's last press or key: on the program (a window or a frame; or a key or click that
    // reached a window of it), on the application that has the keyboard, elsewhere, a key typed
    // outside the program, or a switch begun from the keyboard.
    enum class Onde { Nenhum, Programa, NaOutra, Alhures, TeclaFora, Troca };
    // Something that happened, by the model's count of events and by the clock.
    struct Momento {
        std::uint64_t evento = 0;
        std::int64_t ms = 0;
    };

    Janela* achar(IdJanela janela);
    const Janela* achar(IdJanela janela) const;
    bool fora() const { return mFase == Fase::Fora || mFase == Fase::Devolvendo; }
    // The user is away, and the keyboard came to a window of the program without the user and
    // stays there (nowhere to give it back to).
    bool comOTeclado() const { return mFase == Fase::Fora && mFocoNaoContado && mFocada != 0; }
    bool podeReter(const Janela& j) const { return !j.dados.principal && !j.dados.semAtivar; }
    bool outraNaTela(IdJanela janela) const;
    // The window the keyboard goes back to when janela closes: the topmost modal window on
    // screen, else the main window.
    IdJanela abaixo(IdJanela janela) const;
    // The modal window that blocks janela (0: none): the topmost modal window on screen, unless
    // janela is that window or belongs to it.
    IdJanela bloqueadora(IdJanela janela) const;
    // The held windows, in the order they were held.
    std::vector<IdJanela> retidas() const;
    // Something of the program waits for the user unseen: a window held back, or a message on
    // screen while the user is away.
    bool aguardaOUsuario() const;
    Momento agora() { return {mEvento, mAcoes.agora()}; }
    bool recente(const Momento& m) { return m.evento != 0 && mAcoes.agora() - m.ms < cMOMENTO_MS; }
    void anotarEntrada(Onde onde);
    // The user pressed outside the program's windows, and the keyboard has not reached a window
    // since (or, where no press outside is heard, the pointer is outside them): where it goes next
    // is the user's doing.
    bool pressionouFora();
    // The user is on the way to another application: pressed outside the program's windows since
    // the keyboard last reached a window, or holds a switch begun from the keyboard. No request for
    // the keyboard leaves then: granted after the keyboard has gone where the user went, it would
    // take it back. (Where presses outside the program are not heard, nothing tells.)
    bool saindo();
    // The cause other than the user that the keyboard came to a window of the program for, while
    // the user is away (see above): true when there is one.
    bool semOUsuario();
    // The keyboard reached a window (the program's or another application's).
    void chegou();
    void pedirJanela(IdJanela janela);
    // Asks again for the window below a closing while the hand-on lasts, up to a few times; then
    // the keyboard stays where it went.
    void pedirDestino();
    // The window with the keyboard, blocked by a modal one, passes it on to it (while the user
    // works in the program).
    void passarAoModal();
    // The keyboard came to a window of the program with a cause other than the user.
    bool focoSemUsuario();
    // Gives the keyboard back to the application the user went to, up to a few times; then it
    // stays, and the user's first key or click in the program is the return.
    void devolver();
    void usuarioSaiu(ForaDoPrograma destino);
    void usuarioVoltou();
    void atualizarAtencao();

    AcoesTeclado& mAcoes;
    Fase mFase = Fase::Aqui;
    std::map<IdJanela, Janela> mJanelas;
    std::vector<IdJanela> mOrdem;     // on screen or held, in the order shown (the last on top)
    std::vector<IdJanela> mAtencao;   // marked for the user's attention
    // Every event has its number, in the order told.
    std::uint64_t mEvento = 0;
    std::uint64_t mUltimoFoco = 0;    // when the window system last moved the keyboard
    std::uint64_t mChegouEm = 0;      // when the keyboard last reached a window
    IdJanela mFocada = 0;             // the program's window the keyboard last went to (0: none)
    bool mEmOutraAplicacao = false;   // else the keyboard last went to another application
    // Aqui and Entregando: the window the keyboard is to reach (the newest window shown, the
    // window below the last closing, the window the program gives it back to), and how many times
    // it was asked for during this hand-on.
    IdJanela mDestino = 0;
    int mPedidos = 0;
    // Fora and Devolvendo: the application the user went to is still there; how many times the
    // keyboard was given back to it since it last came without the user; the toolkit was not
    // told where the keyboard is.
    bool mOutraPresente = false;
    int mDevolucoes = 0;
    bool mFocoNaoContado = false;
    // The user's last press or key, and where; the user's last move of the pointer into the
    // program; whether a grab of the keyboard is on.
    Onde mUltimaOnde = Onde::Nenhum;
    Momento mUltimaEntrada;
    std::uint64_t mApontouEm = 0;
    bool mCapturado = false;
    bool mEntradasOuvidas = true;
    bool mPonteiroNoPrograma = false;
    // The user's last input was a key; a key let go.
    bool mUltimaFoiTecla = false;
    bool mUltimaFoiSoltura = false;
    // When the user last left; when a window the program closed last left the screen; when the
    // application the user went to last left it; when the keyboard was last given back and has
    // not reached another application since (0: not pending).
    std::uint64_t mSaidaEm = 0;
    Momento mFechamento;
    Momento mOutraSaiu;
    Momento mDevolucao;
};

}  // namespace zezav
