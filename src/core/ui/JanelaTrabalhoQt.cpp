#include "core/ui/JanelaTrabalhoQt.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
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

bool contem(const std::vector<QPointer<QWidget>>& janelas, const QWidget* janela) {
    return std::ranges::find(janelas, janela) != janelas.end();
}

// Takes janela out of the list, and with it the windows gone meanwhile.
void esquecer(std::vector<QPointer<QWidget>>& janelas, const QWidget* janela) {
    std::erase_if(janelas, [janela](const QPointer<QWidget>& j) { return !j || j == janela; });
}

// The property that marks a message's window.
constexpr char cMENSAGEM[] = "zezavMensagem";

// The open message's window (shown, or held back until the user comes back); soNaTela: only
// one on screen.
QWidget* mensagemAberta(bool soNaTela) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property(cMENSAGEM).toBool() && (soNaTela ? naTela(w) : w->isVisible())) return w;
    return nullptr;
}

// Ends a wait for the turn of a message when a message's window hides.
class FimDeMensagem : public QObject {
public:
    explicit FimDeMensagem(QEventLoop& laco) : mLaco(laco) { qApp->installEventFilter(this); }
    ~FimDeMensagem() override { qApp->removeEventFilter(this); }
    FimDeMensagem(const FimDeMensagem&) = delete;
    FimDeMensagem& operator=(const FimDeMensagem&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide && objeto->property(cMENSAGEM).toBool()) mLaco.quit();
        return false;
    }

private:
    QEventLoop& mLaco;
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

bool naTela(const QWidget* janela) {
    return janela && janela->isVisible() && !(gRetorno && gRetorno->retida(janela));
}

void aguardarVezDaMensagem() {
    while (mensagemAberta(false)) {
        QEventLoop laco;
        const FimDeMensagem fim(laco);
        laco.exec();
    }
}

void marcarMensagem(QWidget* janela) { janela->setProperty(cMENSAGEM, true); }

RetornoTeclado::RetornoTeclado(QWidget* principal) : mPrincipal(principal) {
    // It sees no key: where it stands among the key filters does not matter, but the helper
    // keeps the guard against held keys in front of every filter all the same.
    instalarFiltroTeclado(this);
    gRetorno = this;
    // The window system may give the keyboard back before the program hears of it, or without
    // the program hearing of it at all (a click on a window that the held window blocks).
    mConsulta.setInterval(200);
    connect(&mConsulta, &QTimer::timeout, this, [this] {
        if (temTeclado()) liberar();
    });
    vigiarJanelas(this);
}

RetornoTeclado::~RetornoTeclado() {
    vigiarJanelas(nullptr);
    qApp->removeEventFilter(this);
    if (gRetorno == this) gRetorno = nullptr;
    liberar();
}

bool RetornoTeclado::temTeclado() const {
    return mPosse.temTeclado(QApplication::activeWindow() != nullptr, tecladoEmOutraAplicacao());
}

bool RetornoTeclado::retida(const QWidget* janela) const { return contem(mRetidas, janela); }

// The widget of one of the program's top-level windows.
QWidget* RetornoTeclado::janelaDe(const QWindow* janela) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == janela) return janelaPropria(w) ? w : nullptr;
    return nullptr;
}

bool RetornoTeclado::mapeada(QWindow* mapeada) {
    // A window the program showed while the user was here, mapped by the window system only
    // after the user left (the program busy meanwhile): held back now, before Qt asks for its
    // activation.
    QWidget* janela = janelaDe(mapeada);
    if (!janela || retida(janela) || !deveReter(janela)) return true;
    reter(janela);
    return false;
}

bool RetornoTeclado::focoPerdido(QWindow* janela, std::optional<QWindow*> agora) {
    // A window that a modal window blocks lost the keyboard. Qt, hearing of it, asks for the
    // modal window's activation:
    //   - when the modal window itself took the keyboard (it has just shown), that request only
    //     repeats the one the window manager is honouring, and sent a moment late it could
    //     cross a click the user makes in another application meanwhile: Qt does not hear of it;
    //   - when another application took it (the window had it as the modal window showed, the
    //     user left before the window manager moved it there), the modal window is held back
    //     first, off the screen, so that the request waits for the user to come back.
    QWidget* perdeu = janelaDe(janela);
    QWidget* modal = QApplication::activeModalWidget();
    if (!perdeu || !modal || modal == perdeu || !bloqueada(perdeu) || !naTela(modal)) return true;
    if (agora && *agora == modal->windowHandle()) return false;
    if (agora && *agora == nullptr && !modal->testAttribute(Qt::WA_ShowWithoutActivating)) reter(modal);
    return true;
}

bool RetornoTeclado::deveReter(const QWidget* janela) const {
    // A window that asks not to be activated (help moved to the window below) takes nothing.
    if (mLiberando || janela->testAttribute(Qt::WA_ShowWithoutActivating) ||
        janela->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    bool outraNaTela = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && janelaPropria(w) && naTela(w)) outraNaTela = true;
    return outraNaTela && !temTeclado();
}

void RetornoTeclado::reter(QWidget* janela) {
    // Shown to the program, not on the screen: its event loop runs and, modal, it blocks the
    // other windows.
    janela->setAttribute(Qt::WA_DontShowOnScreen);
    mRetidas.emplace_back(janela);
    atualizarAtencao();
    mConsulta.start();
}

void RetornoTeclado::liberar() {
    mConsulta.stop();
    const auto retidas = std::exchange(mRetidas, {});
    mLiberando = true;
    for (const auto& janela : retidas) {
        if (!janela || !janela->isVisible() || !janela->windowHandle()) continue;
        // Where it was placed when it first showed (centred over the window it belongs to).
        const bool movida = janela->testAttribute(Qt::WA_Moved);
        janela->setAttribute(Qt::WA_Moved);
        janela->setAttribute(Qt::WA_DontShowOnScreen, false);
        // Now the window system maps it, and activates the modal window shown last.
        janela->windowHandle()->setVisible(true);
        janela->setAttribute(Qt::WA_Moved, movida);
    }
    mLiberando = false;
    atualizarAtencao();
}

void RetornoTeclado::fechando(const QWidget* janela) {
    // Asked now, while the closing window is still on screen and the window manager still has
    // it focused: some window managers hand the keyboard to the window used last as the focused
    // window goes, which may be another application's, and then refuse the program's requests.
    // Asked first, the window below simply takes the keyboard over, and no closing of the
    // program's ever leaves it with another application.
    if (!temTeclado()) return;
    QWidget* abaixo = mPrincipal;
    for (auto it = mModais.rbegin(); it != mModais.rend(); ++it)
        if (*it && *it != janela && (*it)->isVisible()) {
            abaixo = *it;
            break;
        }
    if (abaixo && abaixo != janela && naTela(abaixo) && QApplication::activeWindow() != abaixo) pedirTeclado(abaixo);
}

void RetornoTeclado::devolverSemJanelaAtiva() {
    // Unless a window of the program that the user can work in has the keyboard: the topmost
    // modal window, else the main window.
    QWidget* ativa = QApplication::activeWindow();
    if (ativa && ativa->isVisible() && !bloqueada(ativa)) return;
    QWidget* alvo = QApplication::activeModalWidget();
    if (!alvo && mPrincipal && mPrincipal->isVisible()) alvo = mPrincipal;
    if (alvo && alvo != ativa) pedirTeclado(alvo);
}

void RetornoTeclado::pedirTeclado(QWidget* janela) {
    // Once per window until the window system answers: a closing passes here several times (as
    // it starts, as the window hides, after its events), and a request sent late can cross a
    // click the user makes in another application meanwhile.
    if (mPedida == janela) return;
    mPedida = janela;
    janela->activateWindow();
}

void RetornoTeclado::atualizarAtencao() {
    // While a window is held: the window it belongs to, as the user sees it, and the main window
    // (the one task bars list). While the user is away from a message already on screen (shown
    // just before the user left): that message, and the main window.
    std::vector<QPointer<QWidget>> marcar;
    auto incluir = [&marcar](QWidget* w) {
        if (w && naTela(w) && w->windowHandle() && !contem(marcar, w)) marcar.emplace_back(w);
    };
    if (!mRetidas.empty()) {
        QWidget* dono = mRetidas.back();
        while (dono && !naTela(dono)) dono = dono->parentWidget() ? dono->parentWidget()->window() : nullptr;
        incluir(dono);
        incluir(mPrincipal);
    } else if (QWidget* mensagem = mensagemAberta(true); mensagem && !temTeclado()) {
        incluir(mensagem);
        incluir(mPrincipal);
    }
    for (const auto& m : mAtencao)
        if (m && !contem(marcar, m) && m->windowHandle()) sistemaJanelas().pedirAtencao(m->windowHandle(), false);
    for (const auto& n : marcar)
        if (!contem(mAtencao, n)) sistemaJanelas().pedirAtencao(n->windowHandle(), true);
    mAtencao = std::move(marcar);
}

bool RetornoTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (!janelaPropria(janela)) return false;
    switch (evento->type()) {
        case QEvent::Show: aoMostrar(janela, evento->spontaneous()); break;
        case QEvent::Close:
            // The program closes a dialog (a box answered, a progress window done, a dialog
            // cancelled) that has the keyboard, or that is to have it once the window system has
            // said so: it is still on screen.
            if (!evento->spontaneous() && naTela(janela) &&
                (QApplication::activeWindow() == janela || QApplication::activeWindow() == nullptr))
                fechando(janela);
            break;
        case QEvent::WindowActivate:
            // A held window is not on screen: its activation is old news of the window system,
            // from before the program took it off (a window manager that focused it as it
            // appeared, after the user had gone to another application).
            if (retida(janela)) break;
            mPosse.ativada();
            mPedida = nullptr;
            liberar();
            break;
        case QEvent::WindowDeactivate: aoDesativar(janela); break;
        case QEvent::Hide: aoOcultar(janela, evento->spontaneous()); break;
        default: break;
    }
    return false;
}

void RetornoTeclado::aoMostrar(QWidget* janela, bool pelaJanela) {
    // A window restored by the window system (from minimised) is no new window of the program.
    if (pelaJanela) return;
    if (janela->isModal()) {
        esquecer(mModais, janela);
        mModais.emplace_back(janela);
    }
    // Before the window system maps it.
    if (deveReter(janela)) reter(janela);
}

void RetornoTeclado::aoDesativar(QWidget* janela) {
    // A window the program hides stops being active before it has hidden, while the window
    // system still has it focused, unless the user had already gone to another application.
    const std::optional<bool> outraAplicacao = tecladoEmOutraAplicacao();
    mPosse.desativada(janela->isHidden(), outraAplicacao);
    // The user left: a later return asks afresh.
    if (!janela->isHidden()) mPedida = nullptr;
    mFechadaComOutra = janela->isHidden() && outraAplicacao == true ? janela : nullptr;
    if (janela->isHidden()) fechando(janela);
    atualizarAtencao();
}

void RetornoTeclado::aoOcultar(QWidget* janela, bool pelaJanela) {
    esquecer(mModais, janela);
    if (retida(janela)) {
        esquecer(mRetidas, janela);
        janela->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (mRetidas.empty()) mConsulta.stop();
        atualizarAtencao();
    }
    // The program closed its active window after the user went to another application (the key
    // that closed it waited while the program was busy). Qt, which still counts that window
    // focused, hands the keyboard to the modal window below as the closed window goes: that
    // window is held back too, so that it takes nothing.
    if (janela == mFechadaComOutra) {
        mFechadaComOutra = nullptr;
        QWidget* abaixo = QApplication::activeModalWidget();
        if (abaixo && abaixo != janela && naTela(abaixo) && !abaixo->testAttribute(Qt::WA_ShowWithoutActivating))
            reter(abaixo);
    }
    // Only a window the program hides: one the user minimises keeps the keyboard away, and menus
    // and tips give it back themselves. Whether the user was in the program is known from when
    // the closing started, before the window manager moved the focus.
    const bool fechamentoProprio = mPosse.ocultada();
    if (pelaJanela || !(fechamentoProprio || temTeclado())) return;
    // The window below was asked for as the closing started; asked again now and after the
    // events of the closing, when nothing of the program has the keyboard (a window hidden
    // without closing, or one the window manager had not focused yet), unless the code that
    // closed the window has opened the next one meanwhile.
    devolverSemJanelaAtiva();
    QTimer::singleShot(0, this, [this] {
        if (temTeclado()) devolverSemJanelaAtiva();
    });
}

}  // namespace zezav
