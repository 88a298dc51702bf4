#pragma once
// Who has the keyboard, read from the window system's events in the order it sends them, and what
// the program does about it: the windows it holds back while the user works in another
// application, the window it asks the keyboard for, and the windows marked for the user's
// attention. Display-free: the desktop layer tells it what the program does (a window shown,
// closing, hidden, asked for) and what the window system says (a window mapped or unmapped, the
// keyboard gone to one of the program's windows, to another application or to none, a key or
// click of the user's), and carries out what it asks (AcoesTeclado).
//
// The window system answers in its own order, not the program's: a window manager handles one
// event after another and may lag behind, so a click the user makes in another application just
// before the program shows a window can reach it before the program's own request for that
// window, which it then grants after the click. Asking "who has the keyboard now" would read that
// late grant as the user being back; the order of the events tells it apart:
//  - The user leaves when the keyboard goes to another application (or to no window) from a
//    window of the program that is still on screen. It is not the user leaving when the window
//    that had the keyboard is one the program closed and the window system has taken it off the
//    screen: the window manager then hands the keyboard on as it likes (to the window used last,
//    which may be another application's), and the program asks again for the window below the
//    last of its closings, however many windows close in a row and whatever the window manager
//    does in between.
//  - The user is back when the keyboard comes to a window of the program by the user's doing (a
//    click, Alt+Tab, the task bar) or a key or click of the user's reaches one. The window system
//    granting a request the program made before the user left is not the user's doing: that
//    window is held back, and the keys go where the user went.
//  - While the user is away, a window the program shows is held back off the screen (shown to
//    the program, whose work goes on), and so is one the window system maps for the first time
//    only after the user left, and one that was about to take the keyboard (asked for, not granted
//    yet) when the user left. Once the user is back the held windows show in the order they were
//    held, the last one with the keyboard. Nothing is held while no other window of the program is
//    on screen (at start), nor the main window, nor a window shown without taking the keyboard.
//  - A window the window system maps again (a window manager that restarts or exits maps every
//    window anew) is not a new window of the program.
// Before the window system has said anything (at start) the program counts as having the keyboard.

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

// What the model asks of the desktop layer.
class AcoesTeclado {
public:
    virtual ~AcoesTeclado() = default;
    // Keeps janela off the screen (takes it off when it is there); the program still has it shown.
    virtual void reter(IdJanela janela) = 0;
    // Puts a held window back on the screen where it was.
    virtual void liberar(IdJanela janela) = 0;
    // Asks the window system to give janela the keyboard.
    virtual void pedirTeclado(IdJanela janela) = 0;
    // Marks janela as asking for the user's attention, or takes the mark away.
    virtual void marcarAtencao(IdJanela janela, bool marcar) = 0;
    // Gives the keyboard back to the application the user went to.
    virtual void devolverAOutraAplicacao() = 0;
    // Tells semNoticias() after a moment, unless the window system moves the keyboard meanwhile.
    virtual void aguardarNoticias() = 0;
};

class PosseTeclado {
public:
    explicit PosseTeclado(AcoesTeclado& acoes) : mAcoes(acoes) {}

    // --- What the program does.
    // The program shows janela (before the window system maps it); shown again, it is new again.
    void mostrada(IdJanela janela, const DadosJanela& dados);
    // The program starts closing janela, still on screen: when the user works in the program, the
    // window below it is asked for now, while the window manager still has the closing window
    // focused. Told once per closing; later calls change nothing.
    void fechando(IdJanela janela);
    // The program has hidden janela.
    void oculta(IdJanela janela);
    // The program gives the keyboard back to janela (a window on screen), while the user works in
    // it.
    void pedir(IdJanela janela);

    // --- What the window system says, in its order.
    // The window system put janela on screen. False when janela is held back (it is taken off).
    bool mapeada(IdJanela janela);
    // The window system took janela off the screen.
    void desmapeada(IdJanela janela);
    // The keyboard went to janela. False when it came there without the user while the user is
    // away (it is not to count as that window's activation).
    bool focoEm(IdJanela janela);
    // The keyboard went to another application's window, or to none.
    void focoFora(ForaDoPrograma destino);
    // A key or click of the user's reached janela.
    void entrada(IdJanela janela);
    // The user pressed a pointer button somewhere on the screen (where, the window system does
    // not say here).
    void pressao();
    // A moment has passed since aguardarNoticias() with no word of the window system.
    void semNoticias();

    // --- What the program asks.
    // False while the user works in another application.
    bool temTeclado() const { return !mFora; }
    bool retida(IdJanela janela) const;
    // Shown by the program, or hidden but not yet taken off the screen by the window system.
    bool conhecida(IdJanela janela) const { return mJanelas.count(janela) != 0; }
    // Shown by the program, not closing, not held.
    bool naTela(IdJanela janela) const;

private:
    struct Janela {
        DadosJanela dados;
        bool nova = true;          // not put on screen by the window system since it was shown
        bool mapeada = false;      // on screen, as the window system last said
        bool fechando = false;     // the program is closing it, or has hidden it
        bool retida = false;
        bool teveFoco = false;     // the keyboard has come to it since it was shown
        // When the keyboard was asked for it (by the program, by Qt, or as good as asked: a new
        // window), until granted (0: not); and when the program last sent the request itself.
        std::uint64_t pedidaEm = 0;
        std::uint64_t enviadoEm = 0;
    };

    Janela* achar(IdJanela janela);
    const Janela* achar(IdJanela janela) const;
    bool podeReter(const Janela& j) const { return !j.dados.principal && !j.dados.semAtivar; }
    bool outraNaTela(IdJanela janela) const;
    // The window the keyboard goes back to when janela closes: the topmost modal window on
    // screen, else the main window.
    IdJanela abaixo(IdJanela janela) const;
    void reter(IdJanela janela, Janela& j);
    void pedirJanela(IdJanela janela, Janela& j);
    void usuarioVoltou();
    void atualizarAtencao();

    AcoesTeclado& mAcoes;
    std::map<IdJanela, Janela> mJanelas;
    std::vector<IdJanela> mOrdem;     // on screen or held, in the order shown (the last on top)
    std::vector<IdJanela> mRetidas;   // in the order held
    std::vector<IdJanela> mAtencao;   // marked for the user's attention
    // Every event has its number, in the order told.
    std::uint64_t mEvento = 0;
    std::uint64_t mUltimaSaida = 0;   // when the user last left
    std::uint64_t mUltimoFoco = 0;    // when the window system last moved the keyboard
    bool mFora = false;               // the user works in another application
    IdJanela mFocada = 0;             // the program's window the keyboard last went to (0: none)
    // The window the keyboard goes to once the window system has handed it on after the
    // program's own closings or requests (0: none), and how many times it was asked for again.
    IdJanela mDestino = 0;
    int mReenvios = 0;
    // The window with the keyboard went off screen in a closing of the program's, and the window
    // system has not given the keyboard to a window of the program since.
    bool mEmQueda = false;
    // A closing of the program's is handing the keyboard on: the window system has not given it
    // to a window of the program since.
    bool mEntregando = false;
    // While the user is away, the keyboard came to a window of the program without the user, and
    // has not gone back to the other application since.
    bool mDevolvendo = false;
    int mDevolucoes = 0;
    // The user has clicked outside the program's windows since last heard of in them (a key or
    // click there, or the return to them): where the keyboard goes next, even as the window
    // manager hands it on after a closing of the program's, is the user's doing. (A click is
    // told before the press it makes in a window of the program's.)
    bool mCliqueAlheio = false;
};

}  // namespace zezav
