#include "core/ui/JanelaTrabalhoQt.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <vector>

#include "core/IJanelaProgresso.h"
#include "core/JanelaTrabalho.h"
#include "core/ui/FocoSistema.h"
#include "core/ui/TecladoAplicacao.h"

namespace zezav {

namespace {

// True when janela was opened over dono, directly or through other windows.
bool abertaSobre(const QWidget* janela, const QWidget* dono) {
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (w == dono) return true;
    return false;
}

// A modal window blocks every window but those opened over it.
bool bloqueada(const QWidget* janela) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && !abertaSobre(janela, modal);
}

// A window of the program as the user sees one (menus and tips are not).
bool janelaPropria(const QWidget* w) {
    return w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The program's one RetornoTeclado, while it lives.
RetornoTeclado* gRetorno = nullptr;

// While the program waits for the user to come back, no input reaches its windows.
class BloqueioEntrada : public QObject {
public:
    BloqueioEntrada() { instalarFiltroTeclado(this); }
    ~BloqueioEntrada() override { qApp->removeEventFilter(this); }
    BloqueioEntrada(const BloqueioEntrada&) = delete;
    BloqueioEntrada& operator=(const BloqueioEntrada&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::ShortcutOverride:
                // Claimed, so that no menu shortcut acts on the key either.
                static_cast<QKeyEvent*>(evento)->accept();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            case QEvent::Close:
                // A window's close button; the program's own closings pass.
                return evento->spontaneous();
            default:
                return false;
        }
    }
};

}  // namespace

QWidget* janelaDeTrabalho(QWidget* principal) {
    std::vector<QWidget*> naTela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) naTela.push_back(w);
    auto posicao = [&](const QWidget* w) {
        for (std::size_t i = 0; i < naTela.size(); ++i)
            if (naTela[i] == w) return static_cast<int>(i);
        return -1;
    };
    std::vector<JanelaAberta> janelas;
    janelas.reserve(naTela.size());
    for (QWidget* w : naTela) {
        JanelaAberta j;
        j.pai = w->parentWidget() ? posicao(w->parentWidget()->window()) : -1;
        j.modal = w->isModal();
        j.progresso = dynamic_cast<IJanelaProgresso*>(w) != nullptr;
        janelas.push_back(j);
    }
    const int escolhida =
        zezav::janelaDeTrabalho(janelas, posicao(QApplication::activeModalWidget()), posicao(principal));
    return escolhida >= 0 ? naTela[static_cast<std::size_t>(escolhida)] : principal;
}

void devolverTeclado(QWidget* preferida, QWidget* reserva) {
    QWidget* alvo = nullptr;
    if (preferida && preferida->isVisible() && !bloqueada(preferida))
        alvo = preferida;
    else if (QWidget* modal = QApplication::activeModalWidget())
        alvo = modal;
    else if (reserva && reserva->isVisible())
        alvo = reserva;
    if (alvo && QApplication::activeWindow() != alvo) alvo->activateWindow();
}

QWidget* janelaPrincipal() { return gRetorno ? gRetorno->principal() : nullptr; }

QWidget* donoDeDialogo() {
    QWidget* principal = janelaPrincipal();
    return janelaDeTrabalho(principal ? principal : QApplication::activeWindow());
}

bool programaTemTeclado() { return !gRetorno || gRetorno->temTeclado(); }

void aguardarTeclado(QWidget* janela) {
    if (programaTemTeclado()) return;
    bool naTela = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (janelaPropria(w) && w->isVisible()) naTela = true;
    if (!naTela) return;
    if (QWidget* alerta = janela ? janela->window() : janelaPrincipal()) QApplication::alert(alerta);
    const BloqueioEntrada bloqueio;
    QEventLoop laco;
    QObject::connect(gRetorno, &RetornoTeclado::janelaAtivada, &laco, &QEventLoop::quit);
    QObject::connect(gRetorno, &QObject::destroyed, &laco, &QEventLoop::quit);
    // The window system may give the keyboard back before the program hears of it (a user who
    // comes back at once): it is asked again now and then.
    QTimer consulta;
    QObject::connect(&consulta, &QTimer::timeout, &laco, [&laco] {
        if (programaTemTeclado()) laco.quit();
    });
    consulta.start(250);
    laco.exec();
}

RetornoTeclado::RetornoTeclado(QWidget* principal) : mPrincipal(principal) {
    // It sees no key: where it stands among the key filters does not matter, but the helper
    // keeps the guard against held keys in front of every filter all the same.
    instalarFiltroTeclado(this);
    gRetorno = this;
}

RetornoTeclado::~RetornoTeclado() {
    qApp->removeEventFilter(this);
    if (gRetorno == this) gRetorno = nullptr;
}

bool RetornoTeclado::temTeclado() const {
    return mPosse.temTeclado(QApplication::activeWindow() != nullptr, tecladoEmOutraAplicacao());
}

bool RetornoTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Hide && tipo != QEvent::WindowActivate && tipo != QEvent::WindowDeactivate) return false;
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (!janelaPropria(janela)) return false;
    if (tipo == QEvent::WindowActivate) {
        mPosse.ativada();
        Q_EMIT janelaAtivada();
        return false;
    }
    if (tipo == QEvent::WindowDeactivate) {
        // A window the program hides stops being active before it has hidden; the window
        // system still has it focused, unless the user has just gone to another application.
        mPosse.desativada(janela->isHidden() && tecladoEmOutraAplicacao() != true);
        return false;
    }
    // Only a window the program hides: one the user minimises keeps the keyboard away, and
    // menus and tips give it back themselves.
    if (evento->spontaneous() || mPendente) return false;
    // After the events of the closing: the code that closed the window may open the next one.
    mPendente = true;
    QTimer::singleShot(0, this, [this] {
        mPendente = false;
        // The user went to another application: nothing of the program is activated or raised
        // over it.
        if (!temTeclado()) return;
        QWidget* ativa = QApplication::activeWindow();
        if (ativa && ativa->isVisible() && !bloqueada(ativa)) return;
        devolverTeclado(nullptr, mPrincipal);
    });
    return false;
}

}  // namespace zezav
