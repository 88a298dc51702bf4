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
// the keyboard from a user who works in it, never moves it into another application on a guess,
// and never lets a key the user typed elsewhere answer what the user has not seen. A keyboard
// that comes to one of its windows while the user is away (or on the way away) is weighed in one
// decision, quemMoveu(): the user's latest act against the machine's cause, each cell of the table
// cQUEM_MOVEU below naming the outcome, so that no order of tests decides anything.
//
// The user's act (AtoUsuario) is the user's latest press, key, switch or pointing, heard since the
// keyboard last moved and within a moment (cMOMENTO_MS; a pointing, while it is pending, see
// below); what reaches a window of the program is the return at once and is no row. The
// machine's causes (CausaMaquina) are what else moves the keyboard to the program: the application
// the user went to leaving the screen, the keyboard already with the program without the user, a
// request of the program's let out before the user left (a late grant), a window the program
// closed leaving the screen, a window manager's fallback after the user's press or key elsewhere.
// Each has to be fresh (within a moment of what caused it). With neither an act nor a cause (a
// script's or a pager's activation) the keyboard's coming is no return either; only where the
// window system tells no input outside the program's windows, and the user's act cannot be heard,
// is it taken as the return. The outcomes are ranked (Veredito): where several causes are found,
// the outcome is the least that any of them allows, and the cause named is the first in the
// table's order that gives it.
//
// A pointing is judged once, by what the keyboard does in the moment after it (cAPONTAR_MS; long
// enough for a window manager that follows the pointer after a delay, loaded), since window
// managers do not say whether the keyboard follows the pointer, and nothing is learnt from one
// pointing for the next. The moment runs from when the program hears of the crossing, in the
// order the window system tells it: the time a crossing carries may be older than the crossing
// (the X server stamps a pointer moved by a program, not by the hand on the mouse, with the time
// of its last input, seconds before), and a moment timed from it would be over before the window
// manager's move that follows the pointer.
// The pointer moved into another application's window: until the pointing is judged the user is on
// the way elsewhere. The keyboard going there within the moment is the user leaving, as a click
// there is (Seguiu); the moment ending with the keyboard not there is the user staying (Ficou),
// judged once the window system's events waiting by then have been read; a press, or the pointer
// moved into the program, ends it before (Superado). A key that lands in the program meanwhile was
// typed as the user was on the way elsewhere: it ends nothing and marks no return. The pointer
// moved into a window of the program and the keyboard coming to that window (or to a modal window
// above it) within the moment, with no press since, is the user's act; keys typed meanwhile reach
// the application the keyboard is still in, and are typed on the way back, not the user's act
// there. The pointer crossing windows while a switch is held (its window leaving the screen under
// a still pointer) is the switch's, no pointing.
//
// The keyboard is given to another application only back where the user's own press, key or switch
// sent it, or where it followed the user's pointing (a window manager then took it for the program
// without the user): where the keyboard follows the pointer, pointing at a window is how the user
// chooses it, as a click is elsewhere. Never where the user only pointed and the keyboard did not
// follow, and never to one the keyboard went to by itself. Where it cannot be given back,
// the keyboard stays with the program, what waits keeps waiting with its mark, and the user's first
// key or click in the program is the return (the key answers nothing). A key is kept from the
// program only while something of it waits unseen (a window held back, a message on screen while
// the user is away): the key that brings the user back then answers nothing. Keys that reach the
// program while the keyboard is being given back were typed for the application it goes back to,
// and answer nothing either.
//
// While the user is on the way elsewhere (pressed on a task bar or the desktop and the keyboard has
// not reached a window since; pressed on another application, until the keyboard gets there; a
// pointing into another application pending; a switch held), no request for the keyboard leaves
// and a window the program shows is held back: granted or mapped after the keyboard has gone where
// the user went, it would take it back. If the user stays (input in the program, the keyboard
// reaching it after a press, a pointing judged Ficou, a press's moment passing), what was held shows
// and the request held back is asked again, if its window is still where the keyboard should go; a
// message shown or asked for so, with no input of the user's, has not been seen: the user's first
// key or click in the program answers nothing, unless the user points into the window with the
// keyboard first (or the key is typed with the pointer resting on the program's windows, however
// it came there). The keyboard going to no window while the user is here takes the modal window on
// top asked for. A message box's own guard (core/teclado/GuardaPergunta) keeps every key and click
// that comes too soon after it got the keyboard, or in a burst, or while the user is on the way
// elsewhere, from answering it; this model tells it the last.
//
// The model is in one phase at a time:
//  - Aqui: the user works in the program.
//  - Entregando: the program is closing the window with the keyboard, and the window manager,
//    as it takes it off the screen, hands the keyboard on as it likes (to the window below, to
//    the window used last, which may be another application's, or to none). The window below the
//    last of the closings is asked for once the keyboard has gone elsewhere, or after a moment
//    with no word; never ahead, where a request could be granted after a click the user makes
//    elsewhere meanwhile. The user still counts as here. Where the server's focus falls back on
//    the pointer meanwhile (openbox sets it so), keys reach whatever window the pointer goes into
//    until the window manager hands the keyboard on: a pointing into another application then is
//    answered by where the hand-on lands, or by the user's key or press there.
//  - Fora: the user works in another application (or the keyboard stayed elsewhere however the
//    program asked; or it came to the program without the user and could not be given back). A
//    window the program shows is held back off the screen from its show, before the window system
//    is asked to map it (shown to the program, whose work goes on).
//  - Devolvendo: while the user is away, the keyboard came to the program without the user; the
//    program asked the window manager to give it back where the user had sent it, and waits for it
//    to move.
// Its moves:
//    Aqui       -> Fora        the keyboard leaves a window of the program still on screen for
//                              another application (the user's click there, a pointing there that
//                              it followed), or for none after the user pressed outside
//    Aqui       -> Devolvendo  the keyboard comes to a window of the program while the user, who
//                              pressed on another application, is on the way there (the table's
//                              row NaOutra): it is given back there
//    Aqui       -> Entregando  the program starts closing the window with the keyboard
//    Entregando -> Aqui        the keyboard reaches a window of the program; or stays on no
//                              application's window though the window below was asked for again
//                              and again (nobody has it: the user has not left)
//    Entregando -> Fora        it goes where the user pressed outside the program, or where the
//                              user pointed; or stays in another application though the window
//                              below was asked for
//    Entregando -> Devolvendo  it reaches a window of the program while the user, who pressed on
//                              another application, is on the way there: it is given back there
//    Fora       -> Aqui        the user's return: a key or click in the program (not a key that
//                              only followed the pointer there while the application the user
//                              chose still stands), a press on one of its frames, the pointer moved
//                              into the window the keyboard is on already (no move will come) with
//                              the table saying it is the user's, or the keyboard coming as the
//                              table says it is the user's
//    Fora       -> Devolvendo  the keyboard comes as the table says it is not the user's, and the
//                              user's press, key or switch sent it to an application still there
//    Fora       -> Fora        the same, with nowhere the user sent it: it stays with the program
//    Devolvendo -> Fora        the keyboard goes to another application; or stays though asked
//                              back again; or the application the user went to leaves the screen
//    Devolvendo -> Aqui        the user's click or press in the program; or the keyboard moving
//                              as the table says it is the user's (a switch, a task bar, pointing)
// A window of the program blocked by a modal one that gets the keyboard passes it to the modal
// window above it, as the toolkit does for a click on it: while the user works in the program, and
// while the user is away if the keyboard came without the user and stays (there keys would go
// nowhere, the first key of the user's return lost).
//
// A window manager that restarts or exits maps every window again: nothing is held then, since
// nothing is ever held after its map request went out. Before the window system has said
// anything (at start) the program counts as having the keyboard.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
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
    bool mensagem = false;     // a message box, or another window that asks the user to choose now
};

// Where the keyboard went when not to one of the program's windows.
enum class ForaDoPrograma { OutraAplicacao, Nenhuma };

// A move of the keyboard out of the program's windows, as the window system tells it: where it
// went; to the other application's window the pointer last entered; to a window of the application
// the user chose (see AcoesTeclado::outraEscolhidaAqui; none, where no application is chosen); only
// as the window under the pointer, the server's focus having fallen back on the pointer as a window
// of the program with the keyboard left the screen, while a window manager runs (which focuses a
// window of its choice next: keys reach the window pointed at only until then).
struct TecladoFora {
    ForaDoPrograma destino = ForaDoPrograma::Nenhuma;
    bool ondeApontou = false;
    bool deVolta = false;
    bool soSobOPonteiro = false;
};

// Where a pointer button was pressed: on a window of the program or its frame, on the
// application that has the keyboard, or elsewhere (a task bar, the desktop, another application).
enum class OndePressao { Programa, OutraAplicacao, Alhures };

// What of the user's reached a window of the program.
enum class TipoEntrada { Tecla, Clique };

// The user's latest act before the keyboard comes to a window of the program: heard since the
// keyboard last moved, within a moment.
enum class AtoUsuario {
    Nenhum,     // none
    NaoOuvido,  // none heard, where the window system tells no press or key outside the program's
                // windows: whatever the user did cannot be known
    Troca,      // a switch begun from the keyboard (Alt+Tab), from its first key to its release
    Apontou,    // the pointer moved into the window of the program the keyboard comes to (or into
                // one below the modal window it comes to), the pointing pending
    Painel,     // a press outside the program not on the application the user went to (a task
                // bar, a pager, a panel), the keyboard not moved since
    NaOutra,    // a press or key in the application the user went to, or a pointing into another
                // application's window pending, the keyboard not there yet
};

// What of the machine's may have moved the keyboard to a window of the program without the user.
enum class CausaMaquina {
    Nenhuma,     // none
    OutraSaiu,   // the application the user went to left the screen since the keyboard last
                 // reached a window: the window manager hands the keyboard on as it goes
    Repasse,     // the keyboard came without the user and has not left the program since (it is
                 // being given back, or passed on among the program's windows)
    Concessao,   // a request for the keyboard (the program's or the toolkit's, or the showing of
                 // a window, which window managers take as one) let out before the user left
    Fechamento,  // a window the program closed left the screen since the keyboard last reached a
                 // window: the window manager hands the keyboard on as it goes
    Recuo,       // the keyboard has moved once already in answer to the user's press or key
                 // outside the program: a window manager's fallback
};

// What a move of the keyboard to a window of the program is. Ranked by what it grants the user,
// the least first: the table's cells are combined by taking the least (see decidir).
enum class Veredito {
    NaoVolta,  // not the user's: the keyboard goes back where the user sent it, or stays
    Volta,     // the user's return
};

// Whose doing a move of the keyboard to the program is: the user's act (rows, in AtoUsuario's
// order) against the machine's cause (columns, in CausaMaquina's order). The user's act that
// brings the keyboard here outweighs every cause but the application the user went to leaving
// the screen (Alt+F4 and its close button are the user's keys and presses too); the user's act in
// the application the user went to outweighs everything the program might take as a return; with
// neither, nothing is the return (a script's activation included), unless no act can be heard and
// no cause is found.
inline constexpr int cATOS = 6;
inline constexpr int cCAUSAS = 6;
inline constexpr auto cQUEM_MOVEU = [] {
    using enum Veredito;
    return std::array<std::array<Veredito, cCAUSAS>, cATOS>{{
        //               Nenhuma   OutraSaiu Repasse   Concessao Fechamento Recuo
        /* Nenhum    */ {{NaoVolta, NaoVolta, NaoVolta, NaoVolta, NaoVolta, NaoVolta}},
        /* NaoOuvido */ {{Volta,    NaoVolta, NaoVolta, NaoVolta, NaoVolta, NaoVolta}},
        /* Troca     */ {{Volta,    NaoVolta, Volta,    Volta,    Volta,    Volta}},
        /* Apontou   */ {{Volta,    NaoVolta, Volta,    Volta,    Volta,    Volta}},
        /* Painel    */ {{Volta,    NaoVolta, Volta,    Volta,    Volta,    Volta}},
        /* NaOutra   */ {{NaoVolta, NaoVolta, NaoVolta, NaoVolta, NaoVolta, NaoVolta}},
    }};
}();

static_assert(Veredito::NaoVolta < Veredito::Volta);

using TabelaQuemMoveu = std::array<std::array<Veredito, cCAUSAS>, cATOS>;

// One reading of the table: the user's act, the cause named (the first in the table's order that
// gives the outcome; Nenhuma when none was found) and the outcome.
struct QuemMoveu {
    AtoUsuario ato = AtoUsuario::Nenhum;
    CausaMaquina causa = CausaMaquina::Nenhuma;
    Veredito veredito = Veredito::Volta;
};

// The causes found, in the table's order (Nenhuma left out).
using CausasAchadas = std::array<std::pair<CausaMaquina, bool>, cCAUSAS - 1>;

// Reads the table for the user's act and the causes found: with none, the cell of Nenhuma; else
// the least of the found causes' cells, named by the first cause in the table's order that gives
// it. No cause, however strong its own cell, lifts the outcome another found cause allows.
QuemMoveu decidir(AtoUsuario ato, const CausasAchadas& achadas, const TabelaQuemMoveu& tabela = cQUEM_MOVEU);

// How long the window system may lag behind what made it move the keyboard or a window: a loaded
// window manager answers within tenths of a second.
inline constexpr std::int64_t cATRASO_DO_SISTEMA_MS = 2000;

// The moment after a window manager came, or went with none in its place: no act of the user's.
// The keyboard belongs where the user's latest press or key was (its owner: the program, or the
// application the user chose), and is asked for there as the moment begins. A window manager that
// has just come knows nothing of where the keyboard is: it is asked even where the keyboard is
// already (one that replaces another is no different, whether or not a moment with none was
// heard between the two). Where none runs, nobody moves the keyboard on, and a client that takes
// it may be the next window manager starting: the keyboard is moved only from no window, or from
// the program's to the application the user works in. In the moment after, while the user does
// nothing, a window manager moves the keyboard by itself and takes windows off the screen to put
// them back in frames of its own: each time the keyboard is not where it belongs, it is asked for
// again, a few times at most. Display-free: the model tells it where the keyboard is and what the
// user did, and makes the requests it allows.
class MomentoDoGerenciador {
public:
    // Where the keyboard belongs: nowhere the moment acts on (the user may be working elsewhere, or
    // on the way there); the program; the application the user chose.
    enum class Dono { Ninguem, Programa, OutraAplicacao };
    // Where the keyboard is, for the owner: where it belongs (the window asked for; the application
    // the user chose), on another window of the program, on no window, in another application.
    enum class Teclado { NoDono, NoPrograma, EmNenhuma, NaOutra };
    // How long the moment lasts (a loaded window manager takes its windows on within tenths of a
    // second: as long as the window system may lag behind what made it move the keyboard), and how
    // many times the keyboard is asked for in it: a window manager that keeps moving it elsewhere is
    // not fought.
    static constexpr std::int64_t cDURACAO_MS = cATRASO_DO_SISTEMA_MS;
    static constexpr int cMAX_PEDIDOS_DO_MOMENTO = 5;

    // A window manager came (haGerenciador), or went with none in its place: the moment before is
    // over, and the next one begins at evento (the model's count of events) and ms (its clock), for
    // dono.
    void mudou(bool haGerenciador, Dono dono, std::uint64_t evento, std::int64_t ms);
    bool haGerenciador() const { return mHaGerenciador; }
    Dono dono() const { return mDono; }
    // The window last to be asked for in the moment, for the program (0: none yet).
    IdJanela alvo() const { return mAlvo; }
    void mirar(IdJanela janela) { mAlvo = janela; }
    // The window manager is new to where the keyboard is: its moment began less than cDURACAO_MS
    // ago, and the user's latest press or key (ultimaEntrada, its event; 0: none) came before it.
    bool semAtoDesde(std::uint64_t ultimaEntrada, std::int64_t agora) const;
    // Whether the keyboard is asked for where it belongs, with it where teclado says: as the moment
    // begins; again, in the moment after (its window manager still new, requests left).
    bool pedirAgora(Teclado teclado) const { return pedir(teclado, true); }
    bool pedirDeNovo(Teclado teclado, std::uint64_t ultimaEntrada, std::int64_t agora) const {
        return semAtoDesde(ultimaEntrada, agora) && mPedidos < cMAX_PEDIDOS_DO_MOMENTO && pedir(teclado, false);
    }
    // A request was made.
    void pediu() { ++mPedidos; }
    // The window manager that has just come carried out none of the requests and left the keyboard
    // where teclado says: given to the application the user chose directly, from no window only
    // (taken from nobody, and no move of the window manager's undone), once in the moment.
    bool darDiretamente(Teclado teclado, std::uint64_t ultimaEntrada, std::int64_t agora) const {
        return mHaGerenciador && mDono == Dono::OutraAplicacao && teclado == Teclado::EmNenhuma && !mDadoDiretamente &&
               semAtoDesde(ultimaEntrada, agora);
    }
    void deuDiretamente() { mDadoDiretamente = true; }

private:
    // The rule where none runs, and where one has just come: see the class's comment.
    bool pedir(Teclado teclado, bool primeiro) const;

    bool mHaGerenciador = true;
    Dono mDono = Dono::Ninguem;
    std::uint64_t mEvento = 0;
    std::int64_t mMs = 0;
    int mPedidos = 0;
    bool mDadoDiretamente = false;
    IdJanela mAlvo = 0;
};

// How the keyboard is given back to another application: asked of the window manager, as a task bar
// asks; asked of one that has just come or gone, at the window system's time now (it acts at its
// own times); or given directly, at the window system's time now, where one that has just come
// carried out none of those requests and left the keyboard on no window (icewm replacing another
// counts that application active already, and asks the server for nothing).
enum class Devolucao { AoGerenciador, AoNovoGerenciador, Direta };

// What the model asks of the desktop layer.
class AcoesTeclado {
public:
    virtual ~AcoesTeclado() = default;
    // Keeps janela off the screen from its show: the program has it shown, the window system is
    // never asked to map it.
    virtual void reter(IdJanela janela) = 0;
    // Puts a held window on the screen where it was placed.
    virtual void liberar(IdJanela janela) = 0;
    // Asks the window system to give janela (a window on screen) the keyboard; paraNovoGerenciador:
    // of a window manager that has just taken the screen, which knows nothing of where the keyboard
    // is (the request leaves even for the window that has it, as the window manager's own
    // activation, at the window system's time now: it carries out no application's request as it
    // starts, and acts at the times it has read).
    virtual void pedirTeclado(IdJanela janela, bool paraNovoGerenciador) = 0;
    // Marks janela as asking for the user's attention, or takes the mark away.
    virtual void marcarAtencao(IdJanela janela, bool marcar) = 0;
    // Gives the keyboard back to the application the user chose, at the window of it the keyboard
    // was in last that is still on the screen, as como says.
    virtual void devolverAOutraAplicacao(Devolucao como) = 0;
    // The user chose the other application the keyboard was last told in (a press or key there,
    // or the keyboard's move there answering the user's act); no other application is chosen any
    // more. The desktop layer keeps the chosen application from these words alone: the keyboard
    // goes back there, each move out of the program says whether it went there (TecladoFora's
    // deVolta), and the model hears that application leave the screen and come back
    // (PosseTeclado::outraAplicacao); where none is chosen, of the application the keyboard was
    // last in. The answer to the choice is whether the application chosen is there (true where the
    // desktop layer cannot tell): the model keeps only what the desktop layer tells of it.
    virtual bool outraEscolhidaAqui() = 0;
    virtual void outraEsquecida() = 0;
    // Tells semNoticias() after a moment, once the window system's waiting events are read.
    virtual void aguardarNoticias() = 0;
    // Tells prazo() in ms milliseconds, once the window system's events waiting by then are read
    // (a later call puts the earlier one off).
    virtual void aguardarPrazo(std::int64_t ms) = 0;
    // Tells the toolkit that janela has the keyboard: the window system gave it while the user
    // was away, and the toolkit was not told then.
    virtual void contarFoco(IdJanela janela) = 0;
    // The program's steady clock, in milliseconds.
    virtual std::int64_t agora() const = 0;
};

class PosseTeclado {
public:
    enum class Fase { Aqui, Entregando, Fora, Devolvendo };

    // How long the window system may lag behind what made it move the keyboard: a request, a
    // closing, the user's press or key elsewhere. What is older names no cause, and no act of the
    // user's.
    static constexpr std::int64_t cMOMENTO_MS = cATRASO_DO_SISTEMA_MS;
    // How long after a pointing the keyboard's move is its outcome: window managers that let the
    // keyboard follow the pointer do so at once (xfwm4, icewm) or after a delay the user sets
    // (openbox's 200 ms, up to half a second and more), later on a loaded machine; one that does
    // not, never.
    static constexpr std::int64_t cAPONTAR_MS = 800;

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
    // janela, a window that asks the user to choose, asks now, or asks nothing for now (it works on
    // the answer, or verifies before it asks).
    void pergunta(IdJanela janela, bool ativa);
    // The program gives the keyboard back to janela (a window on screen), while the user works in
    // it.
    void pedir(IdJanela janela);
    // A request to give janela the keyboard is about to leave the program (the toolkit's or the
    // program's own). False when it is not to leave: the user works in another application or is
    // on the way there (then it is asked again if the user stays), or janela has the keyboard
    // already (a request that changes nothing could only be granted after a click the user makes
    // elsewhere meanwhile).
    bool ativacaoPedida(IdJanela janela);

    // --- What the window system says, in its order.
    // The window system put janela on screen, or took it off.
    void mapeada(IdJanela janela);
    void desmapeada(IdJanela janela);
    // The keyboard went to janela. False when the toolkit is not to hear of it: it came without
    // the user while the user is away. soSobOPonteiro: only as keys follow the pointer into it (the
    // server's focus on PointerRoot or on the screen itself, a window manager running, which
    // focuses a window of its choice as it likes): the toolkit hears nothing of it from the window
    // system.
    bool focoEm(IdJanela janela, bool soSobOPonteiro = false);
    // The keyboard went to another application's window, or to none.
    void focoFora(const TecladoFora& movimento);
    // The user's input carries when it was made, on the program's clock (AcoesTeclado::agora):
    // the window system stamps each key, click and crossing as it happens, and the program may read
    // it much later on a loaded machine. Without it (nothing), as it is told.
    using Quando = std::optional<std::int64_t>;
    // A key or click of the user's reached janela. False when the toolkit is not to hear of it (a
    // key that answers nothing).
    bool entrada(IdJanela janela, TipoEntrada tipo, Quando quando = {});
    // The user pressed a pointer button.
    void pressao(OndePressao onde, Quando quando = {});
    // The user pressed a key, wherever the keyboard is; let go of one.
    void tecla(Quando quando = {});
    void soltura();
    // The user moved the pointer into janela, a window of the program, or its frame; into another
    // application's window. Its moment is timed from when the pointer crossed.
    void ponteiroEntrou(IdJanela janela, Quando quando = {});
    void ponteiroNaOutra(Quando quando = {});
    // The pointer is inside a window of the program or the frame round one, or has left them.
    void ponteiroNoPrograma(bool sim);
    // The keyboard was taken from the window that has it by a grab (a window manager's switcher,
    // Alt+Tab held; a menu), or the grab ended.
    void captura(bool ativa);
    // The application the user chose (where none is chosen, the one the keyboard went to last) left
    // the screen (closed, minimised: no window of it the keyboard was in is left to give the
    // keyboard back to), or is back on it.
    void outraAplicacao(bool naTela);
    // A moment has passed since aguardarNoticias(), and the window system's events that were
    // waiting by then have been told.
    void semNoticias();
    // A window manager has taken the screen, where none ran or in the place of one that went away.
    // It knows nothing of where the keyboard was: a request that went to nobody, or to one that
    // went away before answering it, was never carried out, and as it starts it may put the
    // keyboard on a window of its own, or on another application's. Its coming is no act of the
    // user's: where the user works in the program (no press or key elsewhere since the keyboard
    // last reached a window; or counted gone by a move of the keyboard nobody made, the latest
    // press or key having been in the program), the window the keyboard is to reach is asked of it
    // (the destination of a hand-on; else the window that asked last, not answered since; else the
    // one with the keyboard; else the one on top), even where the keyboard is on it; and again, in
    // the moment after, while the user does nothing, as it moves the keyboard elsewhere or puts the
    // window back on the screen in its frame. Where the user works in another application (the
    // latest press, key or switch sent the keyboard there, and no press elsewhere since), the
    // keyboard is asked for there, even where it is there already, and again as it is taken from
    // there or that application is put back on the screen (see MomentoDoGerenciador).
    // saidaAoGerenciador: the keyboard's last move into another application went to a window of
    // this window manager's own (told as another application's before it named itself): it is on
    // no window, and the user works where the latest press or key went.
    void gerenciadorChegou(bool saidaAoGerenciador = false);
    // The window manager has gone (killed, or exited) and none runs: the window system moves the
    // keyboard no more. Where the user works in the program and the keyboard is on no window (or
    // falls there in the moment after, as the window manager's windows go), the window the
    // keyboard is to reach is given it; where the user works in another application, the keyboard
    // goes back there.
    void gerenciadorSaiu();
    // The time asked for by aguardarPrazo() has come, and the window system's events that were
    // waiting by then have been told.
    void prazo();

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
    // Whether the user was on the way to another application when an input made at quando (on the
    // program's clock) was made, as a question's guard counts it: pressed outside the program (or
    // a switch held) at or before it, and the keyboard has not followed; or pointed into another
    // application at or before it, and it came within the moment of that pointing or the pointing
    // waits for its judgement still (even if the pointer is back, or a press has come since: the
    // click on a question's button that ends it was not read first). A key pressed just before
    // the pointer left, and read after, was not on the way.
    bool aCaminhoDeOutra(std::int64_t quando) const;
    bool aCaminhoDeOutra() const { return aCaminhoDeOutra(mAcoes.agora()); }
    // The last reading of the table (while the user was away, or on the way).
    const QuemMoveu& ultimaDecisao() const { return mDecisao; }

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
    // reached a window of it), on the application the user went to, elsewhere, a key typed
    // outside the program, or a switch begun from the keyboard; or the user's pointing, into the
    // program or into another application's window.
    enum class Onde { Nenhum, Programa, NaOutra, Alhures, TeclaFora, Troca, ApontouPrograma, ApontouOutra };
    // Something that happened, by the model's count of events and by the clock.
    struct Momento {
        std::uint64_t evento = 0;
        std::int64_t ms = 0;
    };
    struct Ato {
        Onde onde = Onde::Nenhum;
        Momento quando;
    };
    // A pointing of the user's, and whether it waits for its judgement (the moment after it not
    // over, the keyboard's move not come): into janela, a window of the program, or into another
    // application's window (janela 0).
    struct Apontamento {
        Momento quando;
        std::int64_t ouvidoMs = 0;  // when the program heard of it: its moment runs from then
        IdJanela janela = 0;
        bool pendente = false;
    };
    // What a move of the keyboard out of the program's windows (to another application's window,
    // or to none) says of the user: where it went; whether the user had pressed outside the program
    // and it had not moved since; whether it followed the user's pointing there within its moment;
    // whether it answers the user's act (a press, a switch, a followed pointing); whether it is the
    // user's own doing (that, or back in the application the user chose); whether it is the
    // program's give-back landing; whether it went to the application the user chose; the user's
    // latest act before it.
    struct Saida {
        ForaDoPrograma destino = ForaDoPrograma::Nenhuma;
        bool naEscolhida = false;
        bool clicou = false;
        bool seguiu = false;
        bool respondeAto = false;
        bool doUsuario = false;
        bool devolvido = false;
        Onde ultimo = Onde::Nenhum;
    };
    // How a pointing ends (see julgar): the keyboard went where the user pointed; the moment ended
    // with it elsewhere; the user's press, or a later pointing elsewhere, came first.
    enum class Desfecho { Seguiu, Ficou, Superado };
    // The kind of the user's last input, heard wherever it landed.
    enum class Ultima { Nenhuma, Pressao, Tecla, Soltura };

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
    // The topmost modal window on screen (0: none).
    IdJanela modalNoTopo() const;
    // The modal window that blocks janela (0: none): the topmost modal window on screen, unless
    // janela is that window or belongs to it.
    IdJanela bloqueadora(IdJanela janela) const;
    // The held windows, in the order they were held.
    std::vector<IdJanela> retidas() const;
    // Something of the program waits for the user unseen: a window held back, or a message on
    // screen while the user is away.
    bool aguardaOUsuario() const;
    Momento agora() const { return {mEvento, mAcoes.agora()}; }
    // The user's input as this event: made when it says (never later than now).
    Momento agora(const Quando& quando) const {
        const std::int64_t ms = mAcoes.agora();
        return {mEvento, quando ? std::min(*quando, ms) : ms};
    }
    bool dentroDe(const Momento& m, std::int64_t ms) const { return m.evento != 0 && mAcoes.agora() - m.ms < ms; }
    bool recente(const Momento& m) const { return dentroDe(m, cMOMENTO_MS); }
    void anotarEntrada(Onde onde, const Quando& quando = {});
    // A window manager came (haGerenciador), or went with none in its place: no act of the user's.
    // The moment after it begins (see MomentoDoGerenciador), for where the user's latest press or
    // key was, and the keyboard is asked for there.
    void gerenciadorMudou(bool haGerenciador);
    // The user counted gone by a move of the keyboard that no act of the user's made: nothing of
    // the user's sent it where it is, and the user's latest press or key was in the program (or
    // there was none, and the keyboard is on no window now).
    bool contadoForaSemAgir() const;
    // Where the keyboard belongs as a window manager comes or goes: in the program (no press or
    // key elsewhere since the keyboard last reached a window, not on the way elsewhere), in the
    // application the user's press, key or switch sent it to (no press elsewhere since it got
    // there), or nowhere the moment acts on.
    MomentoDoGerenciador::Dono donoDoTeclado() const;
    // Where the keyboard is, for the moment's owner.
    MomentoDoGerenciador::Teclado tecladoParaODono() const;
    // The keyboard asked for where it belongs, as the moment after a window manager came or went
    // begins (primeiro) or again in it, where the moment's rule says so and the owner still holds:
    // the window the keyboard is to reach, of the window manager that has just come (as its own
    // activation, which it carries out) or, where none runs, directly; or given back to the
    // application the user chose, where it is on the screen. False where the rule says nothing is
    // to be asked.
    bool pedirAoGerenciador(bool primeiro);
    // The window the keyboard is to reach in the program as a window manager comes or goes (0:
    // none): the destination of a hand-on; else the window that asked last, not answered since;
    // else the one with the keyboard; else the one on top; the modal window over it.
    IdJanela alvoDoGerenciador() const;
    // The user's latest press or key was outside the program, after the event desde.
    bool entradaForaDesde(std::uint64_t desde) const {
        return mUltimaEntrada.evento > desde &&
               (mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::Alhures || mUltimaOnde == Onde::TeclaFora);
    }
    // The user's latest act (press, key, switch, pending pointing) after the event desde, within
    // its moment; a switch counts while it is held, whatever moved since; a press into another
    // application until the keyboard gets there. Where the keyboard comes to janela (0: no move),
    // a pointing into the program counts only if it was into janela or a window the modal janela
    // blocks.
    Ato ultimoAto(std::uint64_t desde, IdJanela janela = 0) const;
    // The pending pointing into the program was into janela, or into a window the modal janela is
    // above (one of the modal windows that block it).
    bool apontadaPara(IdJanela janela) const;
    // The user pressed outside the program's windows, and the keyboard has not reached a window
    // since (or, where no press outside is heard, the pointer is outside them): where it goes
    // next is the user's doing.
    bool clicouFora() const;
    // The user's latest press was outside the program and not on the application the keyboard is
    // in, since the user last chose another application (a move of the keyboard's own since
    // answers nothing).
    bool pressionouAlhures() const { return mUltimaOnde == Onde::Alhures && mUltimaEntrada.evento > mEscolhidaEm; }
    // A pointing into another application's window waits for its judgement.
    bool apontandoFora() const { return mApontouOutra.pendente; }
    // A switch begun from the keyboard is held (its grab on).
    bool trocaSegurada() const { return mCapturado && mUltimaOnde == Onde::Troca; }
    // One held and the user's last input within its moment.
    bool trocando() const { return trocaSegurada() && recente(mUltimaEntrada); }
    // Either: the user is on the way out of the program.
    bool pressionouFora() const { return clicouFora() || apontandoFora(); }
    // The user is on the way to another application: pressionouFora(), or a switch begun from the
    // keyboard held. (Where presses outside the program are not heard, nothing tells.)
    bool saindo() const;
    // The machine's causes (in the table's order), each found or not; a request counts if let out
    // before the event pedidasAntesDe.
    CausasAchadas causas(std::uint64_t pedidasAntesDe) const;
    // Whose doing the keyboard's coming to janela, a window of the program, is (see cQUEM_MOVEU).
    QuemMoveu quemMoveu(IdJanela janela);
    // Ends the pending pointing into another application, in the one place every rule reads: the
    // keyboard followed it (the user left), its moment ended with the keyboard elsewhere (the user
    // stayed: what waited shows, unseen), or the user's press or a pointing into the program came
    // first (what they mean is theirs to say).
    void julgar(Desfecho desfecho);
    // The moment of a pending pointing is over.
    bool vencido(const Apontamento& a) const { return a.pendente && mAcoes.agora() >= fimDoMomento(a); }
    static std::int64_t fimDoMomento(const Apontamento& a) { return a.ouvidoMs + cAPONTAR_MS; }
    // The keyboard moved (to a window or to none); chegou: it reached a window.
    void moveu(bool chegou);
    // The keyboard left the program's windows (see focoFora): what that says, read before the
    // move is noted; the move noted (the window of the program it left is returned); a closing's
    // hand-on that it was.
    Saida lerSaida(const TecladoFora& movimento) const;
    // The keyboard left the program's windows, as told (focoFora without counting an event).
    void sair(const TecladoFora& movimento);
    // The user's key outside the program while keys reached the window under the pointer in a
    // closing's hand-on: the move kept is the user's, as the pointing it followed. (A press there
    // is the user's way into that application as it is anywhere.)
    void seguirSobOPonteiro();
    IdJanela anotarSaida(const Saida& saida);
    void entregue(const Saida& saida);
    // Asks the keyboard for janela (a window on screen), once until the keyboard next moves, or
    // again (outraVez) where the last request moved nothing; of a window manager that has just
    // taken the screen (paraNovoGerenciador).
    void pedirJanela(IdJanela janela, bool outraVez = false, bool paraNovoGerenciador = false);
    // A request kept in while the user is on the way elsewhere: asked again when the user stays.
    void reterPedido(IdJanela janela);
    // The user is no longer on the way elsewhere and is here: what was held meanwhile shows, and
    // the request kept in is asked for. True when a message shows or is asked for.
    bool retomar();
    // Asks for prazo() when the earliest of what waits on time is due: a pending pointing's
    // moment, or the moment of the user's act that keeps things held.
    void armarPrazo();
    // The hand-on goes on: the window below the closing is asked for again (the window below
    // them now, where the one named has left the screen), up to a few times; while the keyboard
    // is on no application's window, each time, whether or not the last request moved it. Then
    // the hand-on ends with the keyboard where it went: on no application's window, with the user
    // still here; in another application, with the user counted as gone there.
    void continuarEntrega();
    // The window with the keyboard, blocked by a modal one, passes it on to it (while the user
    // works in the program); with the keyboard on no window and the user here, the modal window
    // on top is asked for.
    void passarAoModal();
    // The application the user chose still stands: on the screen, and no press of the user's
    // elsewhere since it was chosen (the bare desktop chooses none, whether or not the keyboard
    // moves to answer it, and whatever keys follow: unlike pressionouAlhures, which a key typed
    // after the press outweighs).
    bool escolhidaDePe() const { return mOutraEscolhida && mOutraPresente && mPressaoAlhuresEm < mEscolhidaEm; }
    // Keys reach the program's windows only as they follow the pointer (the server's focus on
    // PointerRoot or on the screen itself): the keyboard is on a window of the program only so, or
    // on no window as last told, where a key that reaches a window of the program all the same
    // followed the pointer there.
    bool teclasSeguemOPonteiro() const { return mFocadaSobOPonteiro || (mFocada == 0 && !mEmOutraAplicacao); }
    // An input of kind tipo that reaches a window of the program is a key that followed the pointer
    // there, with no other application chosen that still stands and nothing held back to show.
    bool sobOPonteiro(TipoEntrada tipo) const {
        return tipo == TipoEntrada::Tecla && teclasSeguemOPonteiro() && !escolhidaDePe() && retidas().empty();
    }
    // The user came back by such a key (or, here already, typed it): janela (or the modal window
    // over it) is where the user is. The toolkit counts it as having the keyboard at once, so that
    // the key's menu or shortcut acts (keys reach the window under the pointer, which the toolkit
    // does not count as active), and it is given the keyboard, with a window manager running as
    // without one. Where the application chosen is still there, the user's click says which window
    // is meant.
    void voltarSobOPonteiro(IdJanela janela);
    // The keyboard came to a window of the program with a cause other than the user.
    bool focoSemUsuario();
    // Gives the keyboard back where the user's own press, key, switch or followed pointing sent
    // it, if that application is still there, up to a few times; else it stays, and the user's
    // first key or click in the program is the return.
    void devolver();
    // The user's act chose the application the keyboard is in (or goes to, answering it); or the
    // user's act was in the program, or nowhere: no other application is chosen.
    void escolherOutra();
    void esquecerOutra();
    void usuarioSaiu();
    void usuarioVoltou();
    // Shows the held windows, in the order they were held; the toolkit gives the last modal one
    // the keyboard as the window system maps it. False when none was held.
    bool mostrarRetidas();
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
    std::uint64_t mOutraEm = 0;       // when it last went to another application's window
    IdJanela mFocada = 0;             // the program's window the keyboard last went to (0: none)
    bool mFocadaSobOPonteiro = false; // only as keys follow the pointer into it
    bool mEmOutraAplicacao = false;   // else the keyboard last went to another application
    // The user chose another application: the one place the keyboard may be given back to, and
    // where it belongs as a window manager comes or goes. Only the user's own acts change the
    // choice, and the desktop layer is told of it from three places alone (it keeps that
    // application's window, and hears it leave the screen and come back, from these words):
    // escolherOutra (a press on the application the keyboard is in, a key typed there, or the
    // keyboard's move that answers the user's press, switch or pointing, chooses that
    // application); esquecerOutra (the user's return to the program or input in it, or a press on
    // the bare desktop or a panel answered by the keyboard going to no window, ends the choice);
    // and gerenciadorChegou, where a window manager that has just named itself had taken the
    // keyboard to a window of its own: the choice is told again of the application the keyboard
    // was in before, where the user's latest press or key was there, or ended.
    // The keyboard's own moves never choose and never end it, in whatever order they are read: a
    // window manager taking a frame away, starting, leaving or replacing another, the server's
    // revert to the screen, PointerRoot or no window, another application's activation, the
    // program's own give-back. Where the keyboard has moved on by itself to another application
    // since, that one is not the chosen one (mNaEscolhida), and the keyboard goes back to the one
    // chosen.
    bool mOutraEscolhida = false;
    // Where the keyboard is, not who chose: the application it went to last is the one chosen (each
    // move to another application says so, as the desktop layer tells it from the choice it was
    // told).
    bool mNaEscolhida = false;
    std::uint64_t mEscolhidaEm = 0;  // when it was last chosen
    std::uint64_t mPressaoAlhuresEm = 0;  // the user's last press outside the program not on the
                                          // application the keyboard was in
    // A closing's hand-on under way with the server's focus fallen back on the pointer: keys reach
    // the other application's window the pointer went into, which is no place the user chose; the
    // move as told, until the hand-on lands or the user types there.
    std::optional<TecladoFora> mSobOPonteiro;
    // Aqui and Entregando: the window the keyboard is to reach (the newest window shown, the
    // window below the last closing, the window the program gives it back to), and how many times
    // it was asked for during this hand-on; a request kept in while the user was on the way
    // elsewhere.
    IdJanela mDestino = 0;
    int mPedidos = 0;
    IdJanela mPedidoRetido = 0;
    // The application the user chose is there, as the desktop layer last told (as it was chosen,
    // and as it left the screen or came back: see outraAplicacao); Fora and Devolvendo: how many
    // times the keyboard was given back to it since it last came without the user; the toolkit
    // was not told where the keyboard is.
    bool mOutraPresente = false;
    int mDevolucoes = 0;
    bool mFocoNaoContado = false;
    // What waited was shown with no act of the user's, and has not been touched since: the
    // user's first key or click in the program answers nothing.
    bool mNaoVisto = false;
    // The user's last press or key, and where; the user's pointings, into the program and into
    // another application's window; whether a grab of the keyboard is on, and a key was pressed
    // during it.
    Onde mUltimaOnde = Onde::Nenhum;
    Momento mUltimaEntrada;
    Ultima mUltima = Ultima::Nenhuma;
    // (The last pointing into another application keeps its moment once judged: the user was on
    // the way there, however it ended.)
    Apontamento mApontouPrograma;
    Apontamento mApontouOutra;
    bool mCapturado = false;
    bool mTeclaNaCaptura = false;
    bool mEntradasOuvidas = true;
    bool mPonteiroNoPrograma = false;
    // When the user last left; when a window the program closed last left the screen; when the
    // application the user went to last left it; when the keyboard was last given back and has
    // not reached another application since (0: not pending); the user's press or key outside the
    // program that the keyboard has moved after.
    std::uint64_t mSaidaEm = 0;
    Momento mFechamento;
    Momento mOutraSaiu;
    Momento mDevolucao;
    Momento mForaRespondida;
    QuemMoveu mDecisao;
    // The moment after a window manager last came or went.
    MomentoDoGerenciador mMomento;
};

}  // namespace zezav
