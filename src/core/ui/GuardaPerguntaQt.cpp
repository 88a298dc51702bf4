#include "core/ui/GuardaPerguntaQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "core/GuardaPergunta.h"
#include "core/ui/FocoSistema.h"
#include "core/ui/MensagemUnica.h"
#include "core/ui/RetornoTeclado.h"
#include "core/ui/TecladoAplicacao.h"

namespace zezav {

namespace {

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

// The window system's time now; none where it has told no time yet (at start).
std::optional<std::uint32_t> agora() {
    const std::uint32_t t = sistemaJanelas().agoraNoSistema();
    return t != 0 ? std::optional(t) : std::nullopt;
}

bool aCaminhoDeOutra() {
    const RetornoTeclado* retorno = RetornoTeclado::atual();
    return retorno && retorno->aCaminhoDeOutra();
}

class FiltroGuardaPergunta : public QObject {
public:
    explicit FiltroGuardaPergunta(QObject* dono) : QObject(dono) {}

    GuardaPergunta regra;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A key or click goes to the window's widget after its QWindow: the widget tells.
        if (!objeto->isWidgetType()) return false;
        auto* alvo = static_cast<QWidget*>(objeto);
        switch (evento->type()) {
            case QEvent::WindowActivate:
                if (alvo->isWindow() && ehMensagem(alvo)) regra.teclado(alvo, agora());
                return false;
            case QEvent::Hide:
                if (alvo->isWindow() && ehMensagem(alvo)) regra.fechada(alvo);
                return false;
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride: {
                // The toolkit checks a key for shortcuts (a button's Alt+letter) before it delivers
                // it, in an event of its own making.
                auto* tecla = static_cast<QKeyEvent*>(evento);
                const bool doUsuario = evento->spontaneous() || evento->type() == QEvent::ShortcutOverride;
                if (!doUsuario || modificadora(tecla->key())) return false;
                return reter(alvo, *tecla, tecla->key());
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (!evento->spontaneous()) return false;
                return reter(alvo, *static_cast<QMouseEvent*>(evento), 0);
            default: return false;
        }
    }

private:
    // One input as the toolkit passes it on: the same event to the widget's parents, and a key's
    // press after its shortcut check.
    struct Entrada {
        const QEvent* evento = nullptr;
        int tecla = 0;
        quint64 carimbo = 0;
        bool verificada = false;  // a key's shortcut check, its press to come
    };

    // The time of the input: read once for each (a clock read again might have moved on, and
    // the input would seem a second one within the half second).
    std::uint32_t tempoDe(const QInputEvent& entrada, int tecla) {
        const Entrada esta{&entrada, tecla, entrada.timestamp(), entrada.type() == QEvent::ShortcutOverride};
        const bool mesma = mUltima.tecla == tecla && mUltima.carimbo == esta.carimbo &&
                           (mUltima.evento == &entrada || (mUltima.verificada && entrada.type() == QEvent::KeyPress));
        if (!mesma) mTempo = sistemaJanelas().tempoDe(entrada);
        mUltima = esta;
        return mTempo;
    }

    // True when the input is kept from a message's window. Every input of the user's counts as
    // the previous one for the next (a press told twice changes nothing).
    bool reter(QWidget* alvo, QInputEvent& entrada, int tecla) {
        const std::uint32_t tempo = tempoDe(entrada, tecla);
        QWidget* janela = alvo->window();
        const bool guardada = ehMensagem(janela) && !regra.receber(janela, tempo, aCaminhoDeOutra());
        regra.entrada(tempo);
        if (!guardada) return false;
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

void instalarGuardaPergunta() {
    if (!qApp || filtro()) return;
    filtro() = new FiltroGuardaPergunta(qApp);
    instalarFiltroTeclado(filtro());
}

void entradaDoUsuario(std::uint32_t tempo) {
    if (filtro()) filtro()->regra.entrada(tempo);
}

bool perguntaAceitaria(const QWidget* caixa) {
    return filtro() && filtro()->regra.aceita(caixa, sistemaJanelas().agoraNoSistema(), aCaminhoDeOutra());
}

}  // namespace zezav
