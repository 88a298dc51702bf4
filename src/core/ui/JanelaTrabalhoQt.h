#pragma once
// The window the user works in, among the windows on screen (the rule is core/JanelaTrabalho),
// whether the program has the keyboard (core/PosseTeclado), the keyboard given back to the
// window the user works in when a window over it closes, the windows held back while the user
// works in another application, and messages one at a time.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/PosseTeclado.h"
#include "core/ui/FocoSistema.h"

namespace zezav {

// The window the user works in: a modal window that is not a progress window, else principal
// (the main window; nullptr for none).
QWidget* janelaDeTrabalho(QWidget* principal);

// The program's main window, as its RetornoTeclado knows it; nullptr without one.
QWidget* janelaPrincipal();

// The window a dialog or list the program opens stands over: the window the user works in,
// under the main window (the active window without a RetornoTeclado). Not simply the active
// window: that is a progress window while one runs, none right after a message box closes
// (until the window system hands the keyboard back), and none while another application has the
// keyboard, and a dialog without an owner is tied to no window of the program.
QWidget* donoDeDialogo();

// Activates, for the keyboard, preferida when it is on screen and no modal window blocks it,
// else the topmost modal window, else reserva when it is on screen. The window activated gets
// back the focus widget it had.
void devolverTeclado(QWidget* preferida, QWidget* reserva);

// Whether the program has the keyboard: the window system's own answer when it gives one
// (core/ui/FocoSistema), else true unless the user went to another application since a window of
// the program was last active (see core/PosseTeclado); true without a RetornoTeclado.
bool programaTemTeclado();

// On screen: shown, and not held back while the user works in another application (see
// RetornoTeclado).
bool naTela(const QWidget* janela);

// Messages show one at a time. A message asked while another is open (shown, or held back until
// the user comes back), such as a timer's during a question the user has not answered yet, waits
// here until that one is answered; the caller then shows its own window, marked with
// marcarMensagem. The open message's own window keeps working meanwhile.
void aguardarVezDaMensagem();
void marcarMensagem(QWidget* janela);

// Knows whether the program has the keyboard, gives it back when a window closes, and holds back
// the windows the program shows while the user works in another application.
//
// Giving back: on X11 (and offscreen) Qt leaves no window active when the active one hides, and
// a window manager may hand the focus to a window that a modal window blocks, or to the window
// used last, which may be another application's (and then refuse the program's requests): then
// Tab and Esc reach nothing until a click, or the next keys go to the other application. When
// the program closes a window while it has the keyboard (known when the closing starts, before
// the window manager moves the focus), the modal window shown last (a progress window too,
// whose Cancelar must answer Esc), else the main window, is asked for at once, while the closing
// window is still on screen: the window manager then hands the keyboard over to it, and never to
// another application, however many windows close in a row. When the user went to another
// application, a window that closes activates and raises nothing of the program.
//
// Holding back: a window the program shows by itself while another application has the
// keyboard (a progress window, a message, a pending list, a dialog opened after some work) would
// take the keys typed there: Qt asks the window manager to activate every modal window it maps,
// and some window managers grant every such request. Such a window is shown to the program (its
// event loop runs, the work behind it goes on, and as a modal window it blocks the others, so
// the click that brings the user back presses nothing), but is not put on the screen; the
// desktop is asked to draw the user's attention to the window it belongs to. So is a window the
// window system maps only after the user left (the program busy meanwhile), and the modal window
// that Qt would activate because a window it blocks lost the keyboard to another application:
// both are taken off the screen before Qt asks for their activation. Once the user is
// back (one of the program's windows active again, or the window system says so, asked now and
// then) the held windows show in the order they were shown, the last one with the keyboard, and
// the mark goes. Nothing is held while none of the program's windows is on screen (at start).
// One per program.
class RetornoTeclado : public QObject, private VigiaJanelas {
    Q_OBJECT
public:
    explicit RetornoTeclado(QWidget* principal);
    ~RetornoTeclado() override;

    QWidget* principal() const { return mPrincipal; }
    bool temTeclado() const;
    bool retida(const QWidget* janela) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool mapeada(QWindow* janela) override;
    bool focoPerdido(QWindow* janela, std::optional<QWindow*> agora) override;
    static QWidget* janelaDe(const QWindow* janela);
    void aoMostrar(QWidget* janela, bool pelaJanela);
    void aoDesativar(QWidget* janela);
    void aoOcultar(QWidget* janela, bool pelaJanela);
    bool deveReter(const QWidget* janela) const;
    void reter(QWidget* janela);
    void liberar();
    void atualizarAtencao();
    // The program is closing janela, still on screen: the window below gets the keyboard.
    void fechando(const QWidget* janela);
    // The keyboard back to the topmost modal window, else the main window, when no window the
    // user can work in has it.
    void devolverSemJanelaAtiva();
    // Asks the window system to give janela the keyboard, once until it answers.
    void pedirTeclado(QWidget* janela);

    QPointer<QWidget> mPrincipal;
    PosseTeclado mPosse;
    std::vector<QPointer<QWidget>> mRetidas;  // in the order they were shown
    std::vector<QPointer<QWidget>> mAtencao;  // the windows marked for the user's attention
    std::vector<QPointer<QWidget>> mModais;   // the modal windows shown, in the order they were shown
    QTimer mConsulta;
    bool mLiberando = false;
    QPointer<QWidget> mPedida;  // the window last asked for, until the window system answers
    // The active window the program is closing after the user went to another application.
    QPointer<QWidget> mFechadaComOutra;
};

}  // namespace zezav
