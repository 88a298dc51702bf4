#include "core/teclado/ui/RetornoTeclado.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QWindow>
#include <optional>
#include <utility>

#include "core/teclado/ui/FocoDoQt.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/teclado/ui/MensagemUnica.h"
#include "core/teclado/ui/TecladoAplicacao.h"

namespace zezav {

namespace {

RetornoTeclado* gRetorno = nullptr;

// The property that keeps a window's name for the model.
constexpr char cID[] = "zezavIdTeclado";
// The property that marks a window given, as it hid, to the modal window below it.
constexpr char cTRANSITORIA[] = "zezavTransitoria";

// A window of the program as the user sees one (menus and tips are not).
bool janelaPropria(const QWidget* w) {
    return w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// Marks the carrying out of a decision for its duration.
class Agindo {
public:
    explicit Agindo(bool& agindo) : mAgindo(agindo), mAntes(std::exchange(agindo, true)) {}
    ~Agindo() { mAgindo = mAntes; }
    Agindo(const Agindo&) = delete;
    Agindo& operator=(const Agindo&) = delete;

private:
    bool& mAgindo;
    bool mAntes;
};

}  // namespace

RetornoTeclado* RetornoTeclado::atual() { return gRetorno; }

RetornoTeclado::RetornoTeclado(QWidget* principal) : mPrincipal(principal) {
    // It sees no key it keeps: where it stands among the key filters does not matter, but the
    // helper keeps the guard against held keys in front of every filter all the same.
    instalarFiltroTeclado(this);
    gRetorno = this;
    mNoticias.setSingleShot(true);
    mNoticias.setInterval(150);
    connect(&mNoticias, &QTimer::timeout, this, [this] {
        if (mFocoPeloSistema && pedirNoticias())
            mNoticiasAguardadas = true;
        else
            mPosse.semNoticias();
    });
    mPrazo.setSingleShot(true);
    connect(&mPrazo, &QTimer::timeout, this, [this] {
        if (mFocoPeloSistema && pedirNoticias())
            mPrazoVencido = true;
        else
            mPosse.prazo();
    });
    for (QWidget* w : QApplication::topLevelWidgets())
        if (janelaPropria(w) && w->isVisible()) aoMostrar(w);
    mFocoPeloSistema = vigiarJanelas(this);
}

RetornoTeclado::~RetornoTeclado() {
    // Held windows stay off the screen: they go with the program.
    vigiarJanelas(nullptr);
    qApp->removeEventFilter(this);
    if (gRetorno == this) gRetorno = nullptr;
}

IdJanela RetornoTeclado::idDe(const QWidget* janela) const {
    if (!janela) return 0;
    const auto id = static_cast<IdJanela>(janela->property(cID).toULongLong());
    auto it = mJanelas.find(id);
    return it != mJanelas.end() && it->second == janela ? id : 0;
}

IdJanela RetornoTeclado::idDe(WId janela) const {
    auto it = mNativas.find(janela);
    return it == mNativas.end() ? 0 : it->second;
}

IdJanela RetornoTeclado::idDaJanelaDe(WId janela) const {
    if (const IdJanela id = idDe(janela)) return id;
    // A native window inside one of the program's (a widget given a window of its own): the
    // pointer crossing into it, or a key or click at it, is in the window that holds it.
    const QWidget* w = QWidget::find(janela);
    return w ? idDe(w->window()) : 0;
}

QWidget* RetornoTeclado::janela(IdJanela id) const {
    auto it = mJanelas.find(id);
    return it == mJanelas.end() ? nullptr : it->second.data();
}

bool RetornoTeclado::retida(const QWidget* janela) const { return mPosse.retida(idDe(janela)); }

void RetornoTeclado::pedir(QWidget* janela) {
    if (const IdJanela id = idDe(janela)) mPosse.pedir(id);
}

void RetornoTeclado::pergunta(QWidget* janela, bool ativa) {
    if (const IdJanela id = idDe(janela)) mPosse.pergunta(id, ativa);
}

// --- What Qt says of the program's windows.

bool RetornoTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (!janela) return false;
    switch (evento->type()) {
        case QEvent::Show:
            // A window restored by the window system (from minimised) is no new window of the
            // program, nor one put back on screen by a decision.
            if (janelaPropria(janela) && !evento->spontaneous() && !mAgindo) aoMostrar(janela);
            break;
        case QEvent::WindowActivate:
            // Without the window system's word on the user's input, an activation of a window of
            // the program is taken as the user's doing.
            if (janelaPropria(janela) && !mFocoPeloSistema && !mAgindo)
                if (const IdJanela id = idDe(janela)) {
                    if (!mPosse.temTeclado()) mPosse.entrada(id, TipoEntrada::Clique);
                    mPosse.focoEm(id);
                }
            break;
        case QEvent::WindowDeactivate:
            if (janelaPropria(janela)) aoDesativar(janela);
            break;
        case QEvent::Hide:
            // Only a window the program hides: one the user minimises stays the program's.
            if (janelaPropria(janela) && !evento->spontaneous()) aoOcultar(janela);
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // A key that answers nothing is kept from the window.
            if (evento->spontaneous() && !mFocoPeloSistema)
                if (const IdJanela id = idDe(janela->window()))
                    return !mPosse.entrada(id, evento->type() == QEvent::KeyPress ? TipoEntrada::Tecla : TipoEntrada::Clique);
            break;
        default: break;
    }
    return false;
}

void RetornoTeclado::aoMostrar(QWidget* janela) {
    // Shown again, a window given to another as it hid belongs to its own again.
    if (janela->property(cTRANSITORIA).toBool() && janela->windowHandle()) {
        janela->setProperty(cTRANSITORIA, QVariant());
        QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
        janela->windowHandle()->setTransientParent(pai ? pai->windowHandle() : nullptr);
    }
    // A window the program keeps off the screen itself is none of the keyboard's business.
    if (janela->testAttribute(Qt::WA_DontShowOnScreen)) return;
    IdJanela id = idDe(janela);
    if (id == 0) {
        // A window gone is forgotten once the window system has told that it left the screen.
        std::erase_if(mJanelas, [this](const auto& j) { return j.second.isNull() && !mPosse.conhecida(j.first); });
        std::erase_if(mNativas, [this](const auto& n) { return !mJanelas.count(n.second); });
        id = mProxima++;
        janela->setProperty(cID, QVariant::fromValue<qulonglong>(id));
        mJanelas[id] = janela;
        // Destroyed without being hidden first, it is hidden all the same.
        connect(janela, &QObject::destroyed, this, [this, id] { mPosse.oculta(id); });
    }
    // Made anew when the window changes parent.
    if (const WId nativa = janela->internalWinId()) mNativas[nativa] = id;
    // Before it goes on the screen: the keyboard's coming to it is told with its time from then.
    sistemaJanelas().janelaMostrada(janela->windowHandle());
    DadosJanela dados;
    dados.pai = janela->parentWidget() ? idDe(janela->parentWidget()->window()) : 0;
    dados.principal = janela == mPrincipal;
    dados.modal = janela->isModal();
    // Help moved over the window below leaves the keyboard where it is.
    dados.semAtivar = janela->testAttribute(Qt::WA_ShowWithoutActivating);
    dados.mensagem = perguntando(janela);
    mPosse.mostrada(id, dados);
    // Without the window system's word, a window shown is on screen.
    if (!mFocoPeloSistema && !mPosse.retida(id)) mPosse.mapeada(id);
}

void RetornoTeclado::aoDesativar(QWidget* janela) {
    const IdJanela id = idDe(janela);
    if (id == 0) return;
    // A window the program hides stops being active before it leaves the screen, while the
    // window system still has it focused: its closing starts.
    if (janela->isHidden()) mPosse.fechando(id);
    // Qt's word counts only where the window system says nothing itself; and a window of the
    // program's active now has been told.
    if (mFocoPeloSistema || mAgindo || QApplication::activeWindow()) return;
    const std::optional<bool> outra = tecladoEmOutraAplicacao();
    if (outra == false) return;
    if (janela->isHidden()) mPosse.desmapeada(id);
    // Left while still shown, the keyboard went to another application.
    const bool paraOutra = outra.value_or(!janela->isHidden());
    mPosse.focoFora({.destino = paraOutra ? ForaDoPrograma::OutraAplicacao : ForaDoPrograma::Nenhuma});
}

void RetornoTeclado::aoOcultar(QWidget* janela) {
    // Qt, as it destroys the window that had the keyboard, asks the window manager to activate the
    // modal window it counts as blocking that window (a box over a progress window belongs to the
    // dialog under both): a request that could be granted after a click the user makes in another
    // application meanwhile. Belonging to that modal window, the closed window is not blocked by
    // it, and the window manager hands the keyboard to it by itself.
    QWindow* w = janela->windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    if (w && modal && modal != w && QGuiApplication::focusWindow() == w &&
        !modal->isAncestorOf(w, QWindow::IncludeTransients)) {
        janela->setProperty(cTRANSITORIA, true);
        w->setTransientParent(modal);
    }
    const IdJanela id = idDe(janela);
    if (id == 0) return;
    // Held and then closed by the program: shown again, it shows on the screen.
    if (mPosse.retida(id)) janela->setAttribute(Qt::WA_DontShowOnScreen, false);
    mPosse.fechando(id);
    mPosse.oculta(id);
    if (!mFocoPeloSistema) mPosse.desmapeada(id);
}

// --- What the window system says (on X11).

void RetornoTeclado::mapeada(WId janela) {
    if (const IdJanela id = idDe(janela)) mPosse.mapeada(id);
}

void RetornoTeclado::desmapeada(WId janela) {
    if (const IdJanela id = idDe(janela)) mPosse.desmapeada(id);
}

bool RetornoTeclado::focoEm(WId janela) {
    const IdJanela id = idDe(janela);
    if (id == 0) return true;
    // Qt does not count a window active that the keyboard came to without the user (a held one
    // among them).
    const bool ouvida = mPosse.focoEm(id);
    if (ouvida && !std::exchange(mPassagemVerificada, true))
        QTimer::singleShot(0, this, [w = QPointer<QWidget>(this->janela(id))] {
            if (w && w->windowHandle()) verificarPassagem(w->windowHandle());
        });
    return ouvida;
}

void RetornoTeclado::focoSobOPonteiro(WId janela) {
    if (const IdJanela id = idDe(janela)) mPosse.focoEm(id, true);
}

bool RetornoTeclado::focoSaiu(WId janela) {
    const IdJanela id = idDe(janela);
    if (id == 0) return true;
    if (mPosse.retida(id)) return false;
    // Qt, hearing that a blocked window lost the keyboard, asks for the activation of the modal
    // window that blocks it: the modal window has its own request in already, and once the user
    // has gone to another application it is not to have the keyboard.
    QWidget* perdeu = this->janela(id);
    QWidget* modal = QApplication::activeModalWidget();
    return !(perdeu && modal && modal != perdeu && bloqueada(perdeu) && naTela(modal));
}

bool RetornoTeclado::entrada(WId janela, TipoEntrada tipo, std::int64_t quando) {
    const IdJanela id = idDaJanelaDe(janela);
    return id == 0 || mPosse.entrada(id, tipo, quando);
}

void RetornoTeclado::soltura() { mPosse.soltura(); }

void RetornoTeclado::entradaEm(std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) {
    entradaDoUsuario(tempo, codigo, aCaminho);
}

void RetornoTeclado::ponteiroEntrou(WId janela, std::int64_t quando) {
    mPosse.ponteiroEntrou(idDaJanelaDe(janela), quando);
}

bool RetornoTeclado::pedidoDeAtivacao(WId janela) {
    const IdJanela id = idDe(janela);
    return id == 0 ? mPosse.temTeclado() : mPosse.ativacaoPedida(id);
}

void RetornoTeclado::captura(bool ativa) { mPosse.captura(ativa); }

void RetornoTeclado::outraAplicacao(bool naTela) { mPosse.outraAplicacao(naTela); }

void RetornoTeclado::semNoticias() {
    // The word asked for as a moment's wait ended, or as a time came due (or both).
    if (std::exchange(mPrazoVencido, false)) mPosse.prazo();
    if (std::exchange(mNoticiasAguardadas, false)) mPosse.semNoticias();
}

// --- What the model decides.

void RetornoTeclado::reter(IdJanela id) {
    QWidget* w = janela(id);
    if (!w) return;
    const Agindo agindo(mAgindo);
    // Shown to the program, not on the screen: its event loop runs and, modal, it blocks the
    // other windows. Told as it shows, before Qt asks the window system to map it.
    w->setAttribute(Qt::WA_DontShowOnScreen);
}

void RetornoTeclado::liberar(IdJanela id) {
    QWidget* w = janela(id);
    if (!w || !w->isVisible() || !w->windowHandle()) return;
    const Agindo agindo(mAgindo);
    // Where it was placed when it first showed (centred over the window it belongs to).
    const bool movida = w->testAttribute(Qt::WA_Moved);
    w->setAttribute(Qt::WA_Moved);
    w->setAttribute(Qt::WA_DontShowOnScreen, false);
    // Now the window system maps it, and Qt asks for the activation of a modal one.
    w->windowHandle()->setVisible(true);
    w->setAttribute(Qt::WA_Moved, movida);
    // Without the window system's word, a window shown is on screen.
    if (!mFocoPeloSistema) mPosse.mapeada(id);
}

void RetornoTeclado::pedirTeclado(IdJanela id, bool paraNovoGerenciador) {
    QWidget* w = janela(id);
    if (!w || !w->windowHandle()) return;
    const Agindo agindo(mAgindo);
    sistemaJanelas().pedirTeclado(w->windowHandle(), paraNovoGerenciador);
}

void RetornoTeclado::marcarAtencao(IdJanela id, bool marcar) {
    QWidget* w = janela(id);
    if (w && w->windowHandle()) sistemaJanelas().pedirAtencao(w->windowHandle(), marcar);
}

void RetornoTeclado::devolverAOutraAplicacao(Devolucao como) {
    sistemaJanelas().devolverTecladoAOutraAplicacao(como);
}

bool RetornoTeclado::outraEscolhidaAqui() { return sistemaJanelas().outraEscolhidaAqui(); }

void RetornoTeclado::outraEsquecida() { sistemaJanelas().outraEsquecida(); }

void RetornoTeclado::aguardarNoticias() { mNoticias.start(); }

void RetornoTeclado::aguardarPrazo(std::int64_t ms) {
    mPrazoVencido = false;
    mPrazo.start(static_cast<int>(ms));
}

std::int64_t RetornoTeclado::agora() const { return relogioMs(); }

void RetornoTeclado::contarFoco(IdJanela id) {
    QWidget* w = janela(id);
    if (!w || !w->windowHandle()) return;
    // Qt counts the window active at once; the window system's word, sent through it, follows for
    // the rest of Qt's books.
    contarFocoNoQt(w->windowHandle());
    sistemaJanelas().contarFoco(w->windowHandle());
}

}  // namespace zezav
