#include "core/teclado/ui/GuardaPerguntaQt.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <set>

#include "core/teclado/GuardaPergunta.h"
#include "core/teclado/ui/FocoSistema.h"
#include "core/teclado/ui/RetornoTeclado.h"
#include "core/teclado/ui/TecladoAplicacao.h"

namespace zezav {

namespace {

// The properties that mark a question's window, and whether it asks now.
constexpr char cPERGUNTA[] = "zezavPergunta";
constexpr char cPERGUNTANDO[] = "zezavPerguntando";
// The property that marks a window that asks nothing but stops the work under way.
constexpr char cGUARDADA[] = "zezavGuardada";

// A key that only changes what another key does: pressed with Alt, a letter presses a button.
bool modificadora(int tecla) {
    switch (tecla) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch: return true;
        default: return false;
    }
}

// A control the user edits: what is typed there stays there, but for the keys that go on to the
// window's buttons.
bool editavel(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// A key that moves the focus among the window's controls, or asks for help: it answers nothing
// (kept from the window, a Tab would leave the button the user meant to leave focused).
bool navega(int tecla) {
    switch (tecla) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F1: return true;
        default: return false;
    }
}

// Whether a key at alvo could answer the question: Enter, Esc, a letter with Alt (or Ctrl), which
// press the window's buttons; on a button, Space and the letters of a message box's buttons too;
// in a control the user edits, what is typed stays there.
bool podeResponder(const QWidget* alvo, const QKeyEvent& tecla) {
    const int k = tecla.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) return true;
    if (tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return true;
    return !navega(k) && !editavel(alvo);
}

// What the window system names a key or button by (its key code; without one, the toolkit's key).
std::uint32_t codigoDe(const QKeyEvent& tecla) {
    if (tecla.nativeScanCode() != 0) return tecla.nativeScanCode();
    return 0x10000u | static_cast<std::uint32_t>(tecla.key() & 0xffff);
}

// The window system's time now; none where it has told no time yet (at start).
std::optional<std::uint32_t> agora() {
    const std::uint32_t t = sistemaJanelas().agoraNoSistema();
    return t != 0 ? std::optional(t) : std::nullopt;
}

// The user was on the way to another application as an input made at tempo was made.
bool aCaminhoDeOutra(std::uint32_t tempo) {
    const RetornoTeclado* retorno = RetornoTeclado::atual();
    return retorno && retorno->aCaminhoDeOutra(sistemaJanelas().noRelogio(tempo));
}

class FiltroGuardaPergunta : public QObject {
public:
    explicit FiltroGuardaPergunta(QObject* dono) : QObject(dono) {}

    GuardaPergunta regra;
    // The questions whose keyboard time is the program's estimate, for the window system had not
    // told it by the toolkit's activation.
    std::set<const QWidget*> provisorias;

    // A question whose keyboard time was the estimate: the window system's own time of that
    // coming, told since (its word read after the toolkit's activation), replaces it.
    void confirmarTeclado(const QWidget* janela) {
        if (!provisorias.count(janela) || !janela->windowHandle()) return;
        if (const std::optional<std::uint32_t> veio = sistemaJanelas().tempoDoTeclado(janela->windowHandle())) {
            regra.teclado(janela, veio);
            provisorias.erase(janela);
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A key or click goes to the window's widget after its QWindow: the widget tells.
        if (!objeto->isWidgetType()) return false;
        auto* alvo = static_cast<QWidget*>(objeto);
        switch (evento->type()) {
            case QEvent::WindowActivate:
                // At the window system's own time of the keyboard's coming, where it tells one: on
                // a loaded machine the program reads it late.
                // Not told yet (its word still on its way): the estimate, until it is.
                if (alvo->isWindow() && ehPergunta(alvo)) {
                    const std::optional<std::uint32_t> veio =
                        alvo->windowHandle() ? sistemaJanelas().tempoDoTeclado(alvo->windowHandle()) : std::nullopt;
                    regra.teclado(alvo, veio ? veio : agora());
                    if (alvo->property(cGUARDADA).toBool()) regra.guardada(alvo);
                    if (veio)
                        provisorias.erase(alvo);
                    else
                        provisorias.insert(alvo);
                }
                return false;
            case QEvent::Hide:
                if (alvo->isWindow() && ehPergunta(alvo)) {
                    regra.fechada(alvo);
                    provisorias.erase(alvo);
                }
                return false;
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride: {
                // The toolkit checks a key for shortcuts (a button's Alt+letter) before it delivers
                // it, in an event of its own making.
                auto* tecla = static_cast<QKeyEvent*>(evento);
                const bool doUsuario = evento->spontaneous() || evento->type() == QEvent::ShortcutOverride;
                if (!doUsuario || modificadora(tecla->key())) return false;
                return reter(alvo, *tecla, codigoDe(*tecla), podeResponder(alvo, *tecla));
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                if (!evento->spontaneous()) return false;
                auto* clique = static_cast<QMouseEvent*>(evento);
                return reter(alvo, *clique, GuardaPergunta::cBOTAO, qobject_cast<QAbstractButton*>(alvo) != nullptr);
            }
            default: return false;
        }
    }

private:
    // One input as the toolkit passes it on: the same event to the widget's parents, and a key's
    // press after its shortcut check.
    struct Entrada {
        const QEvent* evento = nullptr;
        std::uint32_t codigo = 0;
        quint64 carimbo = 0;
        bool verificada = false;  // a key's shortcut check, its press to come
    };

    // Whether this input has been seen already (passed to a parent, or checked for shortcuts
    // first); its time, read once for each (a clock read again might have moved on, and the input
    // would seem a second one within the half second).
    bool mesma(const QInputEvent& entrada, std::uint32_t codigo) {
        const Entrada esta{&entrada, codigo, entrada.timestamp(), entrada.type() == QEvent::ShortcutOverride};
        const bool vista = mUltima.codigo == codigo && mUltima.carimbo == esta.carimbo &&
                           (mUltima.evento == &entrada || (mUltima.verificada && entrada.type() == QEvent::KeyPress));
        if (!vista) mTempo = sistemaJanelas().tempoDe(entrada);
        mUltima = esta;
        return vista;
    }

    // True when the input is kept from a question's window. Every input of the user's counts as
    // the previous one for the next: told here where the window system does not tell every press
    // itself, once for each.
    bool reter(QWidget* alvo, QInputEvent& entrada, std::uint32_t codigo, bool responde) {
        const bool vista = mesma(entrada, codigo);
        if (!vista && !sistemaJanelas().entradasOuvidas()) regra.entrada(mTempo, codigo);
        QWidget* janela = alvo->window();
        if (!responde || !ehPergunta(janela)) return false;
        confirmarTeclado(janela);
        if (regra.receber(janela, mTempo, codigo, aCaminhoDeOutra(mTempo))) return false;
        // A claimed shortcut check keeps a button's mnemonic from acting on the key.
        if (entrada.type() == QEvent::ShortcutOverride) entrada.accept();
        return true;
    }

    Entrada mUltima;
    std::uint32_t mTempo = 0;
};

QPointer<FiltroGuardaPergunta>& filtro() {
    static QPointer<FiltroGuardaPergunta> f;
    return f;
}

}  // namespace

void marcarPergunta(QWidget* janela, bool ativa) {
    janela->setProperty(cPERGUNTA, true);
    janela->setProperty(cPERGUNTANDO, ativa);
    if (!qApp || filtro()) return;
    filtro() = new FiltroGuardaPergunta(qApp);
    instalarGuardaPergunta(filtro());
}

void marcarGuardada(QWidget* janela) {
    janela->setProperty(cGUARDADA, true);
    marcarPergunta(janela, false);
}

bool ehPergunta(const QWidget* janela) { return janela && janela->property(cPERGUNTA).toBool(); }

void perguntaAtiva(QWidget* janela, bool ativa) {
    if (!janela) return;
    janela->setProperty(cPERGUNTANDO, ativa);
    if (RetornoTeclado* retorno = RetornoTeclado::atual()) retorno->pergunta(janela, ativa);
    if (!ativa || !filtro()) return;
    // Where it has the keyboard, its half second starts again at the window system's time now,
    // asked of it (the program's estimate of it may be ahead, after a clock that paused or runs
    // slow); else as it gets the keyboard.
    if (!janela->isActiveWindow()) {
        filtro()->regra.fechada(janela);
        filtro()->provisorias.erase(janela);
        return;
    }
    filtro()->provisorias.erase(janela);
    const std::uint64_t renovacao = filtro()->regra.renovada(janela, agora());
    sistemaJanelas().pedirTempo([f = filtro(), janela, renovacao](std::uint32_t tempo) {
        if (f) f->regra.renovadaEm(janela, renovacao, tempo);
    });
    // An answer that never comes leaves the question to the estimate, not deaf.
    QTimer::singleShot(GuardaPergunta::cESPERA_RESPOSTA_MS, filtro(),
                       [f = filtro(), janela, renovacao] { f->regra.semResposta(janela, renovacao); });
}

bool perguntando(const QWidget* janela) {
    return ehPergunta(janela) && janela->property(cPERGUNTANDO).toBool();
}

void entradaDoUsuario(std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) {
    if (filtro()) filtro()->regra.entrada(tempo, codigo, aCaminho);
}

void retirarGuardaPergunta() { delete filtro(); }

bool perguntaAceitaria(const QWidget* caixa) {
    if (!filtro()) return false;
    filtro()->confirmarTeclado(caixa);
    const std::uint32_t tempo = sistemaJanelas().agoraNoSistema();
    return filtro()->regra.aceita(caixa, tempo, GuardaPergunta::cNENHUM, aCaminhoDeOutra(tempo));
}

}  // namespace zezav
