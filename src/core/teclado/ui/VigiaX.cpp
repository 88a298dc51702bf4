#include "core/teclado/ui/VigiaX.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <algorithm>
#include <cstring>
#include <utility>

#include "core/teclado/GuardaPergunta.h"

namespace zezav {

namespace {

// The X Input extension's events (version 2), as its events number them, and where they carry
// their time, their key or button, the mode and detail of a crossing, and the window they are
// reported at (raw events carry none).
constexpr std::uint16_t cXI_TECLA = 2;
constexpr std::uint16_t cXI_BOTAO = 4;
constexpr std::uint16_t cXI_ENTRA = 7;
constexpr std::uint16_t cXI_SAI = 8;
constexpr std::uint16_t cXI_FOCO = 9;
constexpr std::uint16_t cXI_TECLA_BRUTA = 13;
constexpr std::uint16_t cXI_TECLA_SOLTA = 14;
constexpr std::uint16_t cXI_BOTAO_BRUTO = 15;
constexpr std::uint16_t cXI_BOTAO_SOLTO = 16;
constexpr std::size_t cXI_TEMPO = 12;
constexpr std::size_t cXI_DETALHE = 16;
constexpr std::size_t cXI_MODO_CRUZAMENTO = 18;
constexpr std::size_t cXI_DETALHE_CRUZAMENTO = 19;
constexpr std::size_t cXI_JANELA = 24;
// (the library puts the full sequence number at 32, ahead of them)
constexpr std::size_t cXI_RAIZ_X = 36;  // fixed point, 16 bits of fraction
constexpr std::size_t cXI_RAIZ_Y = 40;
// A key's or button's event at a window tells the device it is reported for (a master device, or
// the slave device that made it) and the slave device that made it.
constexpr std::size_t cXI_DISPOSITIVO = 10;
constexpr std::size_t cXI_ORIGEM = 56;

// Buttons 4 to 7 are a wheel's notches (up, down, left, right): they scroll the window under the
// pointer and are no press of a button, wherever they land. Every other button is pressed.
bool botaoPressionado(std::uint32_t botao) { return botao >= 1 && (botao < 4 || botao > 7); }

// The keyboard on no window, or where keys go to the window under the pointer.
constexpr TecladoFora cEM_NENHUMA{.destino = ForaDoPrograma::Nenhuma};

// A focus change made by a grab (a window manager's Alt+Tab held, a menu) moves no keyboard.
bool deGrab(std::uint8_t modo) { return modo == XCB_NOTIFY_MODE_GRAB || modo == XCB_NOTIFY_MODE_UNGRAB; }

// A crossing told as a grab of the pointer begins (the X Input extension's passive one included).
bool inicioDeCaptura(std::uint8_t modo) {
    constexpr std::uint8_t cINICIO_CAPTURA_PASSIVA = 4;
    return modo == XCB_NOTIFY_MODE_GRAB || modo == cINICIO_CAPTURA_PASSIVA;
}

// A crossing that tells where the pointer is: a plain move, a move during a grab, the end of a
// grab (the X Input extension's passive one included), which tells where the pointer went
// meanwhile. The start of a grab moves the pointer only in the server's books.
bool cruzamentoConta(std::uint8_t modo) {
    constexpr std::uint8_t cFIM_CAPTURA_PASSIVA = 5;
    return modo == XCB_NOTIFY_MODE_NORMAL || modo == XCB_NOTIFY_MODE_UNGRAB || modo == XCB_NOTIFY_MODE_WHILE_GRABBED ||
           modo == cFIM_CAPTURA_PASSIVA;
}

template <class T>
T campo(const xcb_generic_event_t* evento, std::size_t onde) {
    T valor{};
    std::memcpy(&valor, reinterpret_cast<const char*>(evento) + onde, sizeof valor);
    return valor;
}

}  // namespace

TradutorX::TradutorX(ServidorX& servidor, VigiaJanelas& vigia, Relogio relogio)
    : mServidor(servidor), mVigia(vigia), mRaiz(servidor.raiz()), mRelogio(std::move(relogio)) {
    if (!mRelogio) mRelogio = relogioMs;
}

void TradutorX::ouvir(xcb_window_t janela) {
    // Never the program's own windows: the server keeps one set of events per client and window,
    // and Qt's would be replaced.
    if (janela == mRaiz || mServidor.doPrograma(janela)) return;
    if (!mOuvidas.try_emplace(janela).second) return;
    mServidor.ouvir(janela);
    registroDe(janela);
    // The frame a window manager put round it: its moves are told before the crossings they
    // cause (the window manager's word to the window itself comes after them).
    if (!mGerenciador) return;
    const xcb_window_t moldura = topoDe(janela);
    if (moldura != janela && !mMoldurasOutras.count(moldura))
        mMoldurasOutras[moldura] = MolduraOutra{janela, mServidor.acompanhar(moldura)};
}

bool TradutorX::ouvirClientes() {
    // A list left by a window manager that has gone lists nothing any more.
    const auto clientes = mJanelaGerenciador != XCB_NONE ? mServidor.clientes() : std::nullopt;
    mGerenciador = clientes.has_value();
    const std::vector<xcb_window_t> janelas = clientes ? *clientes : mServidor.filhosDaRaiz();
    // Windows gone are forgotten, with their frames.
    auto fora = [&](xcb_window_t w) { return std::find(janelas.begin(), janelas.end(), w) == janelas.end(); };
    std::erase_if(mOuvidas, [&](const auto& o) { return fora(o.first); });
    std::erase_if(mMoldurasOutras, [&](const auto& m) { return fora(m.second.janela); });
    // Whether each window met anew is on the screen is asked once; from then on its own events
    // tell. One gone by then is none: its destruction, before it was listened to, is never heard.
    std::vector<xcb_window_t> novas;
    for (xcb_window_t w : janelas) {
        const bool conhecida = mTelas.count(w) != 0;
        ouvir(w);
        if (!conhecida && mTelas.count(w)) novas.push_back(w);
    }
    if (!novas.empty()) {
        const std::vector<std::optional<bool>> mapeadas = mServidor.mapeadas(novas);
        for (std::size_t i = 0; i < novas.size(); ++i) {
            const xcb_window_t w = novas[i];
            if (i < mapeadas.size() && !mapeadas[i]) {
                mTelas.erase(w);
                mOuvidas.erase(w);
                std::erase_if(mMoldurasOutras, [w](const auto& m) { return m.second.janela == w; });
                continue;
            }
            mTelas[w].naTela = i < mapeadas.size() && *mapeadas[i];
        }
    }
    return mGerenciador &&
           std::any_of(janelas.begin(), janelas.end(), [this](xcb_window_t w) { return mServidor.doPrograma(w); });
}

xcb_window_t TradutorX::gerenciadorPresente() {
    const xcb_window_t janela = mServidor.verificacao(mRaiz);
    if (janela == XCB_NONE || janela == mRaiz || mServidor.doPrograma(janela) || mMolduras.count(janela)) return XCB_NONE;
    // (Where it is gone already, the error is dropped and its property cannot be read.)
    mServidor.ouvir(janela);
    return mServidor.verificacao(janela) == janela ? janela : XCB_NONE;
}

void TradutorX::lerGerenciador() {
    const xcb_window_t antes = mJanelaGerenciador;
    mJanelaGerenciador = gerenciadorPresente();
    // One that comes (where none ran, or in another's place) has taken the screen once it lists a
    // window of the program: its list is heard anew as it manages each window. A list written while
    // none ran is its own, written before it named its window, and may list the program's already;
    // the list that stands as it comes is else the one that went away left behind (killed, it
    // still names the program's windows), which says nothing of the new one.
    const bool listaPropria = mListaSemGerenciador;
    if (mJanelaGerenciador != antes) {
        mGerenciadorChegando = mJanelaGerenciador != XCB_NONE;
        mListaSemGerenciador = false;
        reporPerdidas();
    }
    const bool lista = ouvirClientes();
    // Gone with none in its place: nobody moves the keyboard on from here.
    if (antes != XCB_NONE && mJanelaGerenciador == XCB_NONE) mVigia.gerenciadorSaiu();
    if (lista && mGerenciadorChegando && listaPropria) gerenciadorChegou();
}

void TradutorX::gerenciadorChegou() {
    mGerenciadorChegando = false;
    // As it started it may have put the keyboard on its own window, and a request that went to
    // nobody meanwhile (or to one that went away before answering it) was never carried out: what
    // the program asks for now is asked of it (see pedirTeclado), which carries it out once it has
    // started.
    // Keys that follow the pointer (the server's focus on PointerRoot), told as reaching the other
    // application's window under it, reach whatever window it now manages there: the keyboard is
    // on no window, as with any window manager (which moves it on, or is asked to).
    // (No move the server was asked about is counted then: that is read with the keyboard on a
    // window, and keys follow the pointer only after a focus event that forgets it.)
    if (std::exchange(mOutraSobOPonteiro, false) && mFocoNoPonteiro) mVigia.focoFora(cEM_NENHUMA);
    // Its own window, told as another application's before it named itself, is none to give the
    // keyboard back to: the application the keyboard was in before is, if it is still there.
    const bool saidaAoGerenciador = doGerenciador(mUltimaOutra);
    if (saidaAoGerenciador) {
        std::erase_if(mVisitadas, [this](xcb_window_t v) { return doGerenciador(v); });
        mUltimaOutra = {};
        for (auto it = mVisitadas.rbegin(); it != mVisitadas.rend(); ++it)
            if (presente(aplicacaoDe(*it))) {
                mUltimaOutra = janelaDe(*it);
                break;
            }
    }
    mVigia.gerenciadorChegou(saidaAoGerenciador);
}

bool TradutorX::doGerenciador(const JanelaDe& outra) const {
    const xcb_window_t janela = outra.janela;
    if (mJanelaGerenciador == XCB_NONE || janela == XCB_NONE || janela == XCB_INPUT_FOCUS_POINTER_ROOT ||
        janela == mRaiz || mServidor.doPrograma(janela) || mMolduras.count(janela) || mMoldurasOutras.count(janela))
        return false;
    return outra.aplicacao == aplicacaoDe(mJanelaGerenciador);
}

void TradutorX::reporPerdidas() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->handle() || !w->isVisible()) continue;
        const auto janela = static_cast<xcb_window_t>(w->winId());
        if (!mServidor.doPrograma(janela) || !mServidor.perdida(janela)) continue;
        // Where Qt has it, in the server's pixels: on a screen of a scale of its own, Qt keeps the
        // screen's top-left where the server has it and scales positions from there.
        mServidor.mapear(janela, w->handle()->geometry());
    }
}

void TradutorX::iniciar() {
    mServidor.ouvirRaiz();
    mServidor.ouvirEntradas();
    for (std::uint8_t tecla : mServidor.teclasModificadoras()) mModificadoras.insert(tecla);
    // The frames first: a window manager's check never names one.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->handle()) continue;
        const auto id = static_cast<xcb_window_t>(w->winId());
        const xcb_window_t pai = mServidor.pai(id);
        if (pai != XCB_NONE && pai != mRaiz) emolduradaEm(id, pai);
    }
    mJanelaGerenciador = gerenciadorPresente();
    ouvirClientes();
    mVigia.entradasOuvidas(mServidor.codigoEntradaX() != 0);
    // Where the pointer is now; from here on its crossings tell.
    const xcb_window_t sob = mServidor.sobOPonteiro();
    if (sob != XCB_NONE && (mServidor.doPrograma(sob) || mMolduras.count(sob))) ponteiroDe(sob) = true;
    mVigia.ponteiroNoPrograma(ponteiroNoPrograma());
}

bool& TradutorX::ponteiroDe(xcb_window_t janela) {
    const auto moldura = mMolduras.find(janela);
    return moldura != mMolduras.end() ? moldura->second.ponteiro : mNossas[janela].ponteiro;
}

void TradutorX::ponteiroEm(xcb_window_t janela, bool dentro) {
    bool& ponteiro = ponteiroDe(janela);
    if (ponteiro == dentro) return;
    const bool antes = ponteiroNoPrograma();
    ponteiro = dentro;
    if (ponteiroNoPrograma() != antes) mVigia.ponteiroNoPrograma(dentro);
}

bool TradutorX::ponteiroNoPrograma() const {
    return std::any_of(mNossas.begin(), mNossas.end(), [](const auto& n) { return n.second.ponteiro; }) ||
           std::any_of(mMolduras.begin(), mMolduras.end(), [](const auto& m) { return m.second.ponteiro; });
}

void TradutorX::emolduradaEm(xcb_window_t janela, xcb_window_t pai) {
    esquecerMoldura(janela);
    // The frame is the top-level window that holds the program's: some window managers put it
    // in a window of their own inside the frame.
    xcb_window_t w = pai;
    for (int passos = 0; w != XCB_NONE && w != mRaiz && passos < 16; ++passos) {
        const xcb_window_t acima = mServidor.pai(w);
        if (acima == mRaiz) {
            // (A frame taken again is a frame again.)
            mMoldurasIdas.erase(w);
            mMolduras[w].janela = janela;
            mServidor.ouvirCruzamentos(w);
            return;
        }
        w = acima;
    }
}

bool TradutorX::emolduradaAgora(xcb_window_t janela) const {
    return std::any_of(mMolduras.begin(), mMolduras.end(), [&](const auto& m) { return m.second.janela == janela; });
}

void TradutorX::esquecerMoldura(xcb_window_t janela) {
    std::erase_if(mMolduras, [&](const auto& m) {
        if (m.second.janela != janela) return false;
        ponteiroEm(m.first, false);
        // The window manager takes it off the screen, or destroys it, after the window has left it.
        mMoldurasIdas[m.first] = areaGuardada(janela);
        return true;
    });
}

bool TradutorX::molduraQueFoiNossa(xcb_window_t janela, bool destruida) {
    const auto ida = mMoldurasIdas.find(janela);
    if (ida == mMoldurasIdas.end()) return false;
    // Only its window's place changed under a still pointer, not anywhere.
    areaDeixada(ida->second);
    if (destruida) mMoldurasIdas.erase(ida);
    return true;
}

bool TradutorX::semTeclado(xcb_window_t janela, Ouvida& ouvida) {
    if (!ouvida.semTeclado) ouvida.semTeclado = mServidor.semTeclado(janela);
    return *ouvida.semTeclado;
}

xcb_window_t TradutorX::topoDe(xcb_window_t janela) {
    const auto tela = mTelas.find(janela);
    if (tela != mTelas.end() && tela->second.topo != XCB_NONE) return tela->second.topo;
    xcb_window_t w = janela;
    for (int passos = 0; passos < 16; ++passos) {
        const xcb_window_t acima = mServidor.pai(w);
        if (acima == XCB_NONE || acima == mRaiz) break;
        w = acima;
    }
    if (tela != mTelas.end()) tela->second.topo = w;
    return w;
}

bool TradutorX::evento(const xcb_generic_event_t* evento) {
    const bool engolido = tratar(evento);
    contarPresenca();
    return engolido;
}

TradutorX::Aplicacao TradutorX::aplicacaoDe(xcb_window_t janela) const {
    if (const auto tela = mTelas.find(janela); tela != mTelas.end()) return tela->second.aplicacao;
    const std::uint32_t faixa = mServidor.faixa(janela);
    const auto vez = mVezes.find(faixa);
    return {faixa, vez != mVezes.end() ? vez->second : 0};
}

TradutorX::Tela& TradutorX::registroDe(xcb_window_t janela) {
    const auto tela = mTelas.find(janela);
    return tela != mTelas.end() ? tela->second : mTelas[janela] = Tela{.aplicacao = aplicacaoDe(janela)};
}

void TradutorX::esquecer(xcb_window_t janela) {
    const auto tela = mTelas.find(janela);
    if (tela == mTelas.end()) return;
    const Aplicacao aplicacao = tela->second.aplicacao;
    mTelas.erase(tela);
    std::erase(mVisitadas, janela);
    // A client that disconnects loses every window at once: with none of its windows known left,
    // it has gone, and whatever shows in its range from now on is the next client's.
    if (std::none_of(mTelas.begin(), mTelas.end(), [&](const auto& t) { return t.second.aplicacao == aplicacao; }))
        mVezes[aplicacao.faixa] = aplicacao.vez + 1;
}

void TradutorX::visitar(xcb_window_t janela) {
    std::erase(mVisitadas, janela);
    mVisitadas.push_back(janela);
    // The keyboard is there: it is on the screen.
    Tela& tela = registroDe(janela);
    tela.naTela = true;
    tela.saiuEm = 0;
}

bool TradutorX::naTela(xcb_window_t janela) const {
    const auto tela = mTelas.find(janela);
    return tela != mTelas.end() && tela->second.naTela;
}

bool TradutorX::presente(const Aplicacao& aplicacao) const {
    if (const auto vez = mVezes.find(aplicacao.faixa); vez != mVezes.end() && aplicacao.vez < vez->second)
        return false;
    const std::int64_t agora = mRelogio();
    bool conhecida = false;
    for (const auto& [janela, tela] : mTelas) {
        if (tela.aplicacao != aplicacao) continue;
        if (tela.naTela || (tela.saiuEm != 0 && agora - tela.saiuEm < cINSTANTE_MS)) return true;
        conhecida = true;
    }
    return !conhecida;
}

xcb_window_t TradutorX::naTelaDe(const Aplicacao& aplicacao) const {
    if (!presente(aplicacao)) return XCB_NONE;
    for (auto it = mVisitadas.rbegin(); it != mVisitadas.rend(); ++it)
        if (naTela(*it) && aplicacaoDe(*it) == aplicacao) return *it;
    for (const auto& [janela, tela] : mTelas)
        if (tela.naTela && tela.aplicacao == aplicacao) return janela;
    return XCB_NONE;
}

bool TradutorX::outraEscolhidaAqui() {
    mEscolhida = aplicacaoDaUltima();
    mPresenca = {mEscolhida, mEscolhida && presente(*mEscolhida)};
    return mPresenca.naTela;
}

void TradutorX::contarPresenca() {
    const std::optional<Aplicacao> aplicacao = mEscolhida ? mEscolhida : aplicacaoDaUltima();
    const bool mesma = aplicacao && mPresenca.aplicacao == aplicacao;
    const Presenca agora{aplicacao, aplicacao && presente(*aplicacao)};
    // Back on the screen is told too where its leaving lasted less than an instant, and was not
    // told: the window manager that put it back in a frame has taken it on.
    const std::optional<Aplicacao> voltou = std::exchange(mVoltouATela, std::nullopt);
    const bool deVolta = mesma && agora.naTela && voltou == aplicacao;
    const bool mudou = mesma && agora.naTela != mPresenca.naTela;
    mPresenca = agora;
    if (mudou || deVolta) mVigia.outraAplicacao(agora.naTela);
}

bool TradutorX::tratar(const xcb_generic_event_t* evento) {
    const std::uint8_t tipo = evento->response_type & 0x7f;
    const bool sintetico = (evento->response_type & 0x80) != 0;
    if (!sintetico) lerTempo(tipo, evento);
    switch (tipo) {
        case XCB_FOCUS_IN: return !sintetico && focoEntrou(reinterpret_cast<const xcb_focus_in_event_t*>(evento));
        case XCB_FOCUS_OUT: return !sintetico && focoSaiu(reinterpret_cast<const xcb_focus_out_event_t*>(evento));
        case XCB_KEY_PRESS:
        case XCB_BUTTON_PRESS: {
            if (sintetico) return false;
            const auto* e = reinterpret_cast<const xcb_key_press_event_t*>(evento);
            // (A wheel's notch, where the server tells the buttons only this way.)
            if (tipo == XCB_BUTTON_PRESS && !botaoPressionado(e->detail)) return false;
            return !entrada(e->event, tipo == XCB_KEY_PRESS ? TipoEntrada::Tecla : TipoEntrada::Clique, e->time);
        }
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY: {
            if (sintetico) return false;
            const auto* e = reinterpret_cast<const xcb_enter_notify_event_t*>(evento);
            const bool entrou = tipo == XCB_ENTER_NOTIFY;
            const QPoint onde(e->root_x, e->root_y);
            if (!cruzamentoRepetido(e->event, entrou, e->detail, onde, e->time, false))
                cruzamento(e->event, entrou, e->mode, e->detail, onde, e->time);
            // A frame's crossings are the translator's alone.
            return mMolduras.count(e->event) != 0;
        }
        case XCB_CLIENT_MESSAGE: return mensagem(reinterpret_cast<const xcb_client_message_event_t*>(evento));
        case XCB_GE_GENERIC: return entradaX(evento);
        case XCB_CONFIGURE_NOTIFY:
            return configurada(reinterpret_cast<const xcb_configure_notify_event_t*>(evento), sintetico);
        default: return !sintetico && estrutura(tipo, evento);
    }
}

void TradutorX::lerTempo(std::uint8_t tipo, const xcb_generic_event_t* evento) {
    // The server's time as the events tell it (keys, buttons, the pointer, properties, the X Input
    // extension's events).
    const std::int64_t agora = mRelogio();
    if (tipo >= XCB_KEY_PRESS && tipo <= XCB_LEAVE_NOTIFY)
        mRelogioServidor.lido(campo<xcb_timestamp_t>(evento, 4), agora);
    if (tipo == XCB_PROPERTY_NOTIFY)
        mRelogioServidor.lido(reinterpret_cast<const xcb_property_notify_event_t*>(evento)->time, agora);
    if (tipo == XCB_GE_GENERIC && mServidor.codigoEntradaX() != 0 &&
        reinterpret_cast<const xcb_ge_generic_event_t*>(evento)->extension == mServidor.codigoEntradaX())
        mRelogioServidor.lido(campo<xcb_timestamp_t>(evento, cXI_TEMPO), agora);
}

bool TradutorX::mensagem(const xcb_client_message_event_t* e) {
    // The window manager's hand-on of the keyboard to a window of the program, at its time. It
    // moved the keyboard there at that time, which the server ignores where the keyboard moved at a
    // later one since: a window manager that has just started acts at the time of its start, and
    // the program may have given the keyboard itself after that, while none ran. The hand-on is
    // checked as the program's own move is, and made again at the server's time where it came to
    // nothing.
    if (e->format == 32 && e->type == mServidor.atomoProtocolos() && e->data.data32[0] == mServidor.atomoTomarFoco() &&
        mServidor.doPrograma(e->window)) {
        mRelogioServidor.conhecido(e->data.data32[1]);
        focoProprio(e->window);
    }
    if (!mServidor.ehNoticia(e)) return false;
    mVigia.semNoticias();
    return true;
}

bool TradutorX::configurada(const xcb_configure_notify_event_t* e, bool sintetico) {
    // A window of the program moved or resized, by the window manager too (which tells a move by
    // an event of its own): the window under a still pointer may change.
    if (e->event != e->window) return false;
    const QRect area(e->x, e->y, e->width, e->height);
    // So may another application's window moving itself: a crossing where it was or now is is no
    // pointing. Its place on the screen is told by its frame's move, or, without a window manager,
    // by its own; inside a frame its own event tells only its place there. (A frame only
    // restacked, as a click raises it, stays where it was.)
    const auto molduraOutra = mMoldurasOutras.find(e->window);
    const auto ouvida = mOuvidas.find(e->window);
    if (molduraOutra != mMoldurasOutras.end() || ouvida != mOuvidas.end()) {
        if (sintetico) return true;
        if (molduraOutra != mMoldurasOutras.end())
            outraMoveu(molduraOutra->second.area, area);
        else if (!mGerenciador)
            outraMoveu(ouvida->second.area, area);
        return true;
    }
    const auto moldura = mMolduras.find(e->window);
    const bool daMoldura = moldura != mMolduras.end();
    if (!daMoldura && !mServidor.doPrograma(e->window)) return false;
    // Restacked only (xfwm4 restacks the frames at a switch): nothing moved under the pointer.
    if (!sintetico) {
        std::optional<QRect>& geometria = daMoldura ? moldura->second.geometria : mNossas[e->window].geometria;
        if (std::exchange(geometria, area) == area) return daMoldura;
    }
    // A frame changes before the window in it, and before the crossings that follow. Where it is
    // now on the screen, where the event says: a frame's own (the screen holds it), a window's
    // without a frame, or the window manager's word on a framed one (a real event of a framed
    // window tells its place in the frame only, and its frame's event has told).
    const xcb_window_t janela = daMoldura ? moldura->second.janela : e->window;
    const bool naTela = daMoldura ? !sintetico : sintetico || !emolduradaAgora(janela);
    nossaMudou(janela, naTela ? std::optional(area) : std::nullopt);
    return daMoldura;
}

bool TradutorX::estrutura(std::uint8_t tipo, const xcb_generic_event_t* evento) {
    switch (tipo) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(evento);
            if (e->window == mRaiz && e->atom == mServidor.atomoGerenciador()) lerGerenciador();
            if (e->window == mRaiz && e->atom == mServidor.atomoClientes()) {
                if (mJanelaGerenciador == XCB_NONE) mListaSemGerenciador = true;
                if (ouvirClientes() && mGerenciadorChegando) gerenciadorChegou();
            }
            if (mServidor.ehTempo(e)) {
                tempoDoServidor(e->time);
                return true;
            }
            return false;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(evento);
            return e->event == e->window && reemoldurada(e->window, e->parent);
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(evento);
            return e->event == e->window && voltouATela(e->window);
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(evento);
            return e->event == e->window && saiuDaTela(e->window, false);
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(evento);
            if (e->event != e->window) return false;
            // The running window manager gone (killed, or exited without cleaning up): the
            // screen's property still names its window.
            if (e->window == mJanelaGerenciador) {
                lerGerenciador();
                return true;
            }
            return saiuDaTela(e->window, true);
        }
        case XCB_GRAVITY_NOTIFY:
        case XCB_CIRCULATE_NOTIFY: {
            // A window moved or restacked may put another under a still pointer. What else the
            // other applications' windows tell is none of Qt's business.
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(evento);
            if (e->event != e->window) return false;
            return mOuvidas.count(e->window) != 0;
        }
        default: return false;
    }
}

bool TradutorX::reemoldurada(xcb_window_t janela, xcb_window_t pai) {
    if (const auto tela = mTelas.find(janela); tela != mTelas.end()) tela->second.topo = XCB_NONE;
    if (mOuvidas.count(janela)) return true;
    if (!mServidor.doPrograma(janela)) return false;
    // Back on the screen itself, a window has no frame (the window manager has left).
    if (pai == mRaiz)
        esquecerMoldura(janela);
    else
        emolduradaEm(janela, pai);
    return false;
}

bool TradutorX::voltouATela(xcb_window_t janela) {
    // The frame round a window of the program put on the screen (after the window in it, as a
    // window manager takes it on, once it has): that window is, where it is mapped in it.
    if (const auto moldura = mMolduras.find(janela); moldura != mMolduras.end()) {
        const xcb_window_t nossa = moldura->second.janela;
        telaMudou(nossa);
        if (const auto n = mNossas.find(nossa); n != mNossas.end() && !n->second.foraDaTela) mVigia.mapeada(nossa);
        return true;
    }
    if (molduraQueFoiNossa(janela, false)) return true;
    if (!mServidor.doPrograma(janela)) return outraNaTela(janela, true);
    mNossas[janela].foraDaTela = false;
    telaMudou(janela);
    anotarArea(janela);
    mVigia.mapeada(janela);
    return false;
}

bool TradutorX::saiuDaTela(xcb_window_t janela, bool destruida) {
    // (The frame round a window of the program leaves with it: the window tells.)
    if (mMolduras.count(janela)) return false;
    if (molduraQueFoiNossa(janela, destruida)) return true;
    if (!mServidor.doPrograma(janela)) return outraNaTela(janela, false, destruida);
    mFocoProprio.saiu(janela);
    nossaSaiu(janela);
    ponteiroEm(janela, false);
    if (!destruida) {
        mNossas[janela].foraDaTela = true;
        mVigia.desmapeada(janela);
        return false;
    }
    esquecerMoldura(janela);
    mNossas.erase(janela);
    return false;
}

bool TradutorX::entradaX(const xcb_generic_event_t* evento) {
    const auto* e = reinterpret_cast<const xcb_ge_generic_event_t*>(evento);
    const std::uint8_t codigo = mServidor.codigoEntradaX();
    if (codigo == 0 || e->extension != codigo) return false;
    const auto tempo = campo<xcb_timestamp_t>(evento, cXI_TEMPO);
    // The raw events are selected by the translator alone.
    switch (e->event_type) {
        case cXI_BOTAO_BRUTO: botaoBruto(campo<std::uint32_t>(evento, cXI_DETALHE), tempo); return true;
        case cXI_TECLA_BRUTA: teclaBruta(campo<std::uint32_t>(evento, cXI_DETALHE), tempo); return true;
        case cXI_BOTAO_SOLTO:
            if (!botaoPressionado(campo<std::uint32_t>(evento, cXI_DETALHE))) return true;
            [[fallthrough]];
        case cXI_TECLA_SOLTA:
            // A click or a key ends as it is let go: window managers count that time as the
            // user's last input.
            mTempoUltima = tempo;
            if (mUltimaNoPrograma) mTempoNoPrograma = tempo;
            if (e->event_type == cXI_TECLA_SOLTA) mVigia.soltura();
            return true;
        case cXI_TECLA: return !entrada(campo<xcb_window_t>(evento, cXI_JANELA), TipoEntrada::Tecla, tempo);
        case cXI_BOTAO:
            // Qt selects the buttons at its windows for every device: each press comes for the
            // master pointer and again for the slave device that made it, which tells nothing more.
            // A wheel's notch is Qt's to scroll with.
            if (campo<std::uint16_t>(evento, cXI_DISPOSITIVO) == campo<std::uint16_t>(evento, cXI_ORIGEM) ||
                !botaoPressionado(campo<std::uint32_t>(evento, cXI_DETALHE)))
                return false;
            return !entrada(campo<xcb_window_t>(evento, cXI_JANELA), TipoEntrada::Clique, tempo);
        case cXI_ENTRA:
        case cXI_SAI: {
            const auto janela = campo<xcb_window_t>(evento, cXI_JANELA);
            const bool entrou = e->event_type == cXI_ENTRA;
            const auto detalhe = campo<std::uint8_t>(evento, cXI_DETALHE_CRUZAMENTO);
            const QPoint onde(campo<std::int32_t>(evento, cXI_RAIZ_X) >> 16, campo<std::int32_t>(evento, cXI_RAIZ_Y) >> 16);
            if (!cruzamentoRepetido(janela, entrou, detalhe, onde, tempo, true))
                cruzamento(janela, entrou, campo<std::uint8_t>(evento, cXI_MODO_CRUZAMENTO), detalhe, onde, tempo);
            return false;
        }
        case cXI_FOCO:
            // Selected by the translator alone.
            tecladoVeioEm(campo<xcb_window_t>(evento, cXI_JANELA), campo<std::uint8_t>(evento, cXI_MODO_CRUZAMENTO),
                          campo<std::uint8_t>(evento, cXI_DETALHE_CRUZAMENTO), tempo);
            return true;
        default: return false;
    }
}

void TradutorX::botaoBruto(std::uint32_t botao, xcb_timestamp_t tempo) {
    mBrutasLidas = true;
    if (!botaoPressionado(botao)) return;
    mTelaMudouEm = 0;
    ++mEntradasContadas;
    // Whether the user was on the way elsewhere as it was pressed: the server tells every press
    // and crossing in the order they were made, whatever their times.
    const bool aCaminho = mVigia.aCaminhoDeOutra(noRelogio(tempo));
    pressao(tempo);
    // (Its number is the device's, before the pointer's map: the toolkit's may differ.)
    mVigia.entradaEm(tempo, GuardaPergunta::cBOTAO, aCaminho);
}

void TradutorX::teclaBruta(std::uint32_t tecla, xcb_timestamp_t tempo) {
    mBrutasLidas = true;
    mTelaMudouEm = 0;
    ++mEntradasContadas;
    mTempoUltima = tempo;
    mUltimaNoPrograma = false;
    const std::int64_t quando = noRelogio(tempo);
    const bool aCaminho = mVigia.aCaminhoDeOutra(quando);
    mVigia.tecla(quando);
    if (!mModificadoras.count(static_cast<std::uint8_t>(tecla))) mVigia.entradaEm(tempo, tecla, aCaminho);
}

void TradutorX::tecladoVeioEm(xcb_window_t janela, std::uint8_t modo, std::uint8_t detalhe, xcb_timestamp_t tempo) {
    // The keyboard's coming to a window of the program, at the server's time. Not a focus told
    // because the pointer is over the window, nor a grab's.
    if (modo == XCB_NOTIFY_MODE_GRAB || detalhe == XCB_NOTIFY_DETAIL_POINTER || !mServidor.doPrograma(janela)) return;
    // Back after a grab (a switch ended on it), or come: at this time. Come without Qt hearing of
    // it (while the user was away): the time Qt hears of it is the user's return.
    Nossa& nossa = mNossas[janela];
    if (!std::exchange(nossa.tecladoOculto, false)) nossa.tempoDoTeclado = tempo;
}

void TradutorX::telaMudou(xcb_window_t mapeada) {
    juntarMudanca();
    if (mapeada != XCB_NONE)
        mMapeadas.insert(mapeada);
    else
        mQualquerLugar = true;
}

void TradutorX::juntarMudanca() {
    // Several changes within an instant add up: a window manager that takes a window on maps its
    // frame, moves and resizes it (a maximized one comes to cover the pointer), and one that undoes
    // a maximize resizes it again. The pointer stood still wherever any of them left or came to.
    const std::int64_t agora = mRelogio();
    if (mTelaMudouEm == 0 || agora - mTelaMudouEm >= cINSTANTE_MS) {
        mMapeadas.clear();
        mQualquerLugar = false;
        mAreaQueSaiu = {};
    }
    mTelaMudouEm = agora;
}

QRect TradutorX::areaGuardada(xcb_window_t janela) const {
    const auto nossa = mNossas.find(janela);
    return nossa != mNossas.end() ? nossa->second.area : QRect();
}

void TradutorX::nossaSaiu(xcb_window_t janela) {
    anotarArea(janela);
    areaDeixada(areaGuardada(janela));
}

void TradutorX::outraMoveu(QRect& onde, QRect area) {
    if (onde == area) return;
    areaDeixada(onde.united(area));
    onde = area;
}

void TradutorX::areaDeixada(QRect area) {
    juntarMudanca();
    mAreaQueSaiu = mAreaQueSaiu.united(area);
}

void TradutorX::nossaMudou(xcb_window_t janela, std::optional<QRect> agora) {
    areaDeixada(agora ? areaGuardada(janela).united(*agora) : areaGuardada(janela));
    // Where it is now, once Qt has read it too.
    QTimer::singleShot(0, &mContexto, [this, janela] { anotarArea(janela); });
}

void TradutorX::anotarArea(xcb_window_t janela) {
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && static_cast<xcb_window_t>(w->winId()) == janela) {
            const QRect area = w->frameGeometry();
            if (!area.isEmpty()) mNossas[janela].area = area;
            return;
        }
}

bool TradutorX::semMovimento(xcb_window_t dentro, QPoint onde) const {
    if (mTelaMudouEm == 0 || mRelogio() - mTelaMudouEm >= cINSTANTE_MS) return false;
    // Into a window of the program just put on the screen; over where a window of the program was
    // or now is, one that left the screen or moved (where that is not known, the crossing is taken
    // as the user's motion). Where another application's window that came or left was is not
    // known: the pointer is taken to have stood still anywhere.
    return mQualquerLugar || mMapeadas.count(dentro) != 0 || mAreaQueSaiu.contains(onde);
}

bool TradutorX::ponteiroParado(QPoint onde, xcb_timestamp_t tempo) {
    if (!mMovimento || mMovimento->onde != onde || mMovimento->tempo != tempo) {
        mPontoAntes = mMovimento ? std::optional(mMovimento->onde) : std::nullopt;
        mMovimento = Movimento{onde, tempo};
    }
    return mPontoAntes == onde;
}

bool TradutorX::cruzamentoRepetido(xcb_window_t janela, bool entrou, std::uint8_t detalhe, QPoint onde,
                                   xcb_timestamp_t tempo, bool pelaExtensao) {
    // (Its mode is told in each way's own terms: a passive grab's is the core's grab.)
    const auto& a = mUltimoCruzamento;
    const bool repetido = a && a->pelaExtensao != pelaExtensao && a->janela == janela && a->entrou == entrou &&
                          a->detalhe == detalhe && a->onde == onde && a->tempo == tempo;
    mUltimoCruzamento = repetido ? std::nullopt : std::optional(Cruzamento{janela, entrou, detalhe, onde, tempo, pelaExtensao});
    return repetido;
}

void TradutorX::cruzamento(xcb_window_t janela, bool entrou, std::uint8_t modo, std::uint8_t detalhe, QPoint onde,
                           xcb_timestamp_t tempo) {
    const bool parado = ponteiroParado(onde, tempo);
    if (!mServidor.doPrograma(janela) && !mMolduras.count(janela)) {
        if (entrou) entrouNaOutra(janela, modo, detalhe, onde, tempo, parado);
        return;
    }
    // A grab of the pointer begins: from now on the crossings go to the client that grabbed it,
    // until one of the program's windows is crossed again.
    if (inicioDeCaptura(modo)) {
        if (!entrou) mPonteiroCapturado = true;
        return;
    }
    // From the window into a window inside it, or back: the pointer is still inside.
    if (!cruzamentoConta(modo) || detalhe == XCB_NOTIFY_DETAIL_INFERIOR) return;
    mPonteiroCapturado = false;
    ponteiroEm(janela, entrou);
    if (!entrou || modo != XCB_NOTIFY_MODE_NORMAL) return;
    // Not when a window has just left the screen under a still pointer, nor into the window of
    // the program just put on it.
    const auto moldura = mMolduras.find(janela);
    const xcb_window_t dentro = moldura != mMolduras.end() ? moldura->second.janela : janela;
    anotarArea(dentro);
    if (parado || semMovimento(dentro, onde)) {
        // No pointing; but keys that followed the pointer into another application's window reach
        // this one now.
        if (mFocoNoPonteiro && std::exchange(mOutraSobOPonteiro, false)) mVigia.focoFora(cEM_NENHUMA);
        return;
    }
    ++mEntradasContadas;
    mVigia.ponteiroEntrou(dentro, noRelogio(tempo));
    // Where the keyboard follows the pointer (the server's focus on PointerRoot) keys now go to
    // that window. A window manager's (xfwm4 leaves PointerRoot after a switch) focuses the window
    // under the pointer as it likes; without one the pointer passing over the program on its way
    // elsewhere is no return: the keyboard counts as on no window, and the user's key or press
    // there is the return.
    if (!mFocoNoPonteiro) return;
    // (Keys no longer reach the other application's window they followed the pointer into.)
    mOutraSobOPonteiro = false;
    if (mGerenciador)
        mVigia.focoSobOPonteiro(dentro);
    else
        mVigia.focoFora(cEM_NENHUMA);
}

void TradutorX::entrouNaOutra(xcb_window_t janela, std::uint8_t modo, std::uint8_t detalhe, QPoint onde,
                              xcb_timestamp_t tempo, bool parado) {
    // By the user's hand (not from a window inside it, not as the window under a still pointer
    // changed).
    const auto ouvida = mOuvidas.find(janela);
    if (ouvida == mOuvidas.end() || modo != XCB_NOTIFY_MODE_NORMAL || detalhe == XCB_NOTIFY_DETAIL_INFERIOR ||
        parado || semMovimento(janela, onde))
        return;
    // A dock, a panel or the desktop: the keyboard never goes there, so the pointer there is no
    // way into another application.
    if (semTeclado(janela, ouvida->second)) return;
    mApontadaOutra = janelaDe(janela);
    ++mEntradasContadas;
    mVigia.ponteiroNaOutra(noRelogio(tempo));
    // With the server's focus on PointerRoot keys go where the pointer is: the keyboard followed
    // it (only as the window under it, where it fell back there in a closing's hand-on).
    if (mFocoNoPonteiro) tecladoNaOutra(janela, true, mFocoRecuado);
}

bool TradutorX::focoEntrou(const xcb_focus_in_event_t* e) {
    const bool nossa = mServidor.doPrograma(e->event);
    const bool outra = mOuvidas.count(e->event) != 0;
    const bool raiz = e->event == mRaiz;
    if (deGrab(e->mode)) {
        // A grab that ends gives the keyboard back to the window it was taken from: to the screen
        // itself where it was on no window, on PointerRoot or on the screen (another client may
        // have put it there during the grab).
        if (e->mode == XCB_NOTIFY_MODE_UNGRAB && (nossa || outra || raiz) && e->detail != XCB_NOTIFY_DETAIL_POINTER)
            mVigia.captura(false);
        return outra || raiz;
    }
    // A focus told only because the pointer is over a window moves no keyboard; but where the
    // keyboard follows the pointer (the server's focus on PointerRoot), the pointer now over a
    // window of the program is where keys go, a blocked one perhaps: told as the keyboard on no
    // window, so that the modal window is asked for.
    if (e->detail == XCB_NOTIFY_DETAIL_POINTER) {
        if (mFocoNoPonteiro && (nossa || mMolduras.count(e->event))) {
            mOutraSobOPonteiro = false;
            mVigia.focoFora(cEM_NENHUMA);
        }
        return false;
    }
    if (raiz) {
        // The keyboard on no window, on PointerRoot, or on the screen itself (from a window of
        // it: a window with the keyboard closed, without a window manager).
        if (e->detail == XCB_NOTIFY_DETAIL_NONE || e->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT ||
            e->detail == XCB_NOTIFY_DETAIL_INFERIOR) {
            mSaidaPendente = false;
            focoNoPonteiro(e->detail != XCB_NOTIFY_DETAIL_NONE);
            // Read from the server as the program's window lost the keyboard, and told then. Told
            // again, the keyboard would seem to move on by itself, and the user's click that sent
            // it there would be forgotten.
            if (std::exchange(mTelaContada, std::nullopt) == e->detail) return true;
            tecladoNaTela();
        }
        return true;
    }
    mTelaContada.reset();
    focoNoPonteiro(false);
    if (nossa) return !tecladoVeio(e->event);
    // The frame around a window of the program's: the window inside tells.
    if (mMolduras.count(e->event)) return true;
    if (!outra) return false;
    // From inside it to itself: it had the keyboard already.
    if (e->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
        mSaidaPendente = false;
        mNossaComTeclado = XCB_NONE;
        // A window of the window manager's own, listened to while none had named itself (every
        // top-level window is then an application's): the keyboard on no window.
        if (doGerenciador(e->event)) {
            mOutraContada = {};
            mOutraSobOPonteiro = false;
            mVigia.focoFora(cEM_NENHUMA);
        } else {
            tecladoNaOutra(e->event, janelaDe(e->event) == mApontadaOutra);
        }
    }
    return true;
}

bool TradutorX::focoSaiu(const xcb_focus_out_event_t* e) {
    const bool nossa = mServidor.doPrograma(e->event);
    const bool outra = mOuvidas.count(e->event) != 0;
    // The keyboard taken by a grab from the window that had it (or from the screen itself).
    if (e->mode == XCB_NOTIFY_MODE_GRAB && (nossa || outra || e->event == mRaiz) &&
        e->detail != XCB_NOTIFY_DETAIL_POINTER)
        mVigia.captura(true);
    const bool move = !deGrab(e->mode) && e->detail != XCB_NOTIFY_DETAIL_POINTER && e->detail != XCB_NOTIFY_DETAIL_INFERIOR;
    if (outra && move) mOutraContada = {};
    if (e->event == mRaiz || outra) return true;
    if (!nossa || !move) return false;
    // Where it went, the next focus event tells; without one, the server once the events at hand
    // are read.
    mSaidaPendente = true;
    QTimer::singleShot(0, &mContexto, [this] { resolverSaida(); });
    return !mVigia.focoSaiu(e->event);
}

bool TradutorX::entrada(xcb_window_t janela, TipoEntrada tipo, xcb_timestamp_t tempo) {
    if (!mServidor.doPrograma(janela)) return true;
    mTempoUltima = tempo;
    const bool ouvida = mVigia.entrada(janela, tipo, noRelogio(tempo));
    // A key that answers nothing is no input of the user's in the program, unless it brought the
    // user back.
    mUltimaNoPrograma = ouvida || mVigia.usuarioNoPrograma();
    if (mUltimaNoPrograma) mTempoNoPrograma = tempo;
    return ouvida;
}

void TradutorX::pressao(xcb_timestamp_t tempo) {
    mTempoUltima = tempo;
    xcb_window_t sob = XCB_NONE;
    const OndePressao onde = ondePressionou(sob);
    mUltimaNoPrograma = onde == OndePressao::Programa;
    if (mUltimaNoPrograma) mTempoNoPrograma = tempo;
    mVigia.pressao(onde, noRelogio(tempo));
    if (mUltimaNoPrograma)
        tomarTeclado();
    else
        largarTeclado(sob, tempo);
}

void TradutorX::tomarTeclado() {
    if (mGerenciador || !mFocoNoPonteiro) return;
    const xcb_window_t sob = mServidor.sobOPonteiro();
    if (sob != XCB_NONE && mServidor.doPrograma(sob)) pedirTeclado(sob, XCB_NONE);
}

bool TradutorX::outraQueRecebeTeclas(xcb_window_t topo) {
    if (topo == XCB_NONE || mServidor.doPrograma(topo) || mMolduras.count(topo)) return false;
    // Without a window manager nothing lists the top-level windows as they come: one made since the
    // program started (another program started later) is met as the user presses on it, or as keys
    // go where the pointer is, and listened to from then on.
    if (!mOuvidas.count(topo) && !mGerenciador) ouvirClientes();
    const auto ouvida = mOuvidas.find(topo);
    return ouvida != mOuvidas.end() && !semTeclado(topo, ouvida->second);
}

void TradutorX::largarTeclado(xcb_window_t sob, xcb_timestamp_t tempo) {
    // Only without a window manager, on another application's window that takes keys, with the
    // keyboard still on a window of the program (an application that takes it on a click has it
    // already).
    if (mGerenciador || !outraQueRecebeTeclas(sob)) return;
    if (emOutraAplicacao(mServidor.foco()) != false) return;
    // At the press's time: a move of the program's own made after it, as the user came back,
    // stands.
    mServidor.darTeclado(XCB_INPUT_FOCUS_POINTER_ROOT, tempo);
}

OndePressao TradutorX::ondePressionou(xcb_window_t& topo) {
    if (ponteiroNoPrograma() && !mPonteiroCapturado) return OndePressao::Programa;
    topo = mServidor.sobOPonteiro();
    if (topo == XCB_NONE) return OndePressao::Alhures;
    // Over the program now: during a grab, where it was pressed (the crossings did not tell);
    // otherwise not at the press: the pointer came after it (or the crossing into a frame just
    // made was not heard), and where it was pressed is not known.
    if (mServidor.doPrograma(topo) || mMolduras.count(topo))
        return mPonteiroCapturado ? OndePressao::Programa : OndePressao::Alhures;
    // Any window of the application that has the keyboard on the screen, where it is there.
    const Aplicacao aplicacao = mUltimaOutra.aplicacao;
    if (mUltimaOutra.janela == XCB_NONE || !presente(aplicacao)) return OndePressao::Alhures;
    for (const auto& [janela, tela] : mTelas)
        if (tela.aplicacao == aplicacao && tela.naTela && (janela == topo || topoDe(janela) == topo))
            return OndePressao::OutraAplicacao;
    return OndePressao::Alhures;
}

bool TradutorX::outraNaTela(xcb_window_t janela, bool naTela, bool destruida) {
    // Wherever it was, and whether or not it is listed now (a window manager that replaces another
    // lists no window at first, and takes each off the screen to put it in a frame of its own; one
    // that restarts maps every window anew): a crossing right after is no pointing. Its
    // application's leaving or return is told once the event has been read (see contarPresenca);
    // a window destroyed never comes back.
    telaMudou();
    const auto tela = mTelas.find(janela);
    const bool nossa = mOuvidas.count(janela) != 0 || mMoldurasOutras.count(janela) != 0 || tela != mTelas.end();
    // Keys went there only as they follow the pointer: now they go to whatever is under it.
    const bool sobOPonteiro = !naTela && mOutraSobOPonteiro && mFocoNoPonteiro && mUltimaOutra == janelaDe(janela);
    if (tela != mTelas.end()) {
        if (destruida) {
            esquecer(janela);
        } else if (naTela) {
            if (!tela->second.naTela) mVoltouATela = tela->second.aplicacao;
            tela->second.naTela = true;
            tela->second.saiuEm = 0;
        } else if (tela->second.naTela) {
            tela->second.naTela = false;
            tela->second.saiuEm = mRelogio();
            // Its application may have left once the instant is over: counted again then.
            QTimer::singleShot(cINSTANTE_MS, &mContexto, [this] { contarPresenca(); });
        }
    }
    if (destruida) mOuvidas.erase(janela);
    if (sobOPonteiro) tecladoNaTela();
    return nossa;
}

bool TradutorX::focoPedido(xcb_window_t janela) {
    if (!mServidor.doPrograma(janela)) return true;
    ++mPedidosVistos;
    const bool peloPonteiro = !mGerenciador && mFocoNoPonteiro;
    // Where the keyboard follows the pointer (no window manager, the server's focus on PointerRoot
    // or on the screen itself), the window under it takes keys without the toolkit counting it as
    // having the keyboard: its shortcuts and mnemonics would do nothing. The toolkit gives the
    // window the user pressed on the keyboard itself; the watch, which counts the window as having
    // it already, would keep that in. After the user's own press in the program it leaves.
    const bool sai = mVigia.pedidoDeAtivacao(janela) ||
                     (peloPonteiro && mUltimaNoPrograma && mVigia.usuarioNoPrograma());
    // There another client may have put the keyboard on PointerRoot again, at a later time than
    // the toolkit's (Tk does, as the pointer leaves it, at the server's current time, and the
    // server tells no change): the move is then ignored, and is checked as the program's own.
    if (sai && peloPonteiro) focoProprio(janela);
    return sai;
}

bool TradutorX::pedidoDeAtivacao(xcb_client_message_event_t& pedido) {
    // asked by an application (not by a task bar on the user's behalf)
    constexpr std::uint32_t cPELA_APLICACAO = 1;
    if (pedido.type != mServidor.atomoAtivar() || pedido.format != 32 || pedido.data.data32[0] != cPELA_APLICACAO ||
        !mServidor.doPrograma(pedido.window))
        return true;
    ++mPedidosVistos;
    if (!ativacaoSai(pedido.window)) return false;
    if (const xcb_timestamp_t tempo = tempoDosPedidos()) pedido.data.data32[1] = tempo;
    return true;
}

bool TradutorX::ativacaoSai(xcb_window_t janela) {
    // Where no window manager runs nobody hears it (Qt sends it where one that has gone said it
    // takes them): the program gives the keyboard directly instead, as Qt does without one, through
    // the same gate.
    if (mJanelaGerenciador == XCB_NONE) {
        darAoPrograma(janela, tempoDosPedidos());
        return false;
    }
    return mVigia.pedidoDeAtivacao(janela);
}

void TradutorX::propriedade(xcb_window_t janela, xcb_atom_t nome, std::uint32_t& valor) {
    if (nome != mServidor.atomoTempoUsuario() || !mServidor.doPrograma(janela)) return;
    ++mTemposVistos;
    if (valor != 0 && mTempoNoPrograma != 0 && quantoDepois(valor, mTempoNoPrograma) > 0) valor = mTempoNoPrograma;
}

TradutorX::Passagem TradutorX::conferirPassagem(const std::function<void()>& ativar) {
    const std::uint64_t pedidos = mPedidosVistos;
    const std::uint64_t tempos = mTemposVistos;
    ativar();
    return {mPedidosVistos != pedidos, mTemposVistos != tempos};
}

xcb_timestamp_t TradutorX::agoraNoServidor() const { return mRelogioServidor.agora(mRelogio()); }

std::int64_t TradutorX::noRelogio(xcb_timestamp_t tempo) const { return mRelogioServidor.noRelogio(tempo, mRelogio()); }

void TradutorX::ouvirTeclado(xcb_window_t janela) {
    if (janela != XCB_NONE) mServidor.ouvirTeclado(janela);
}

std::optional<xcb_timestamp_t> TradutorX::tempoDoTeclado(xcb_window_t janela) const {
    const auto nossa = mNossas.find(janela);
    return nossa != mNossas.end() ? nossa->second.tempoDoTeclado : std::nullopt;
}

bool TradutorX::tecladoVeio(xcb_window_t janela) {
    mSaidaPendente = false;
    mOutraSobOPonteiro = false;
    mNossaComTeclado = janela;
    mOutraContada = {};
    const bool estava = mVigia.usuarioNoPrograma();
    const bool ouvida = mVigia.focoEm(janela);
    // Its time comes in the extension's event that follows.
    Nossa& nossa = mNossas[janela];
    nossa.tempoDoTeclado.reset();
    nossa.tecladoOculto = !ouvida;
    mFocoProprio.veio(janela);
    // Back by the user's own doing (a task bar, Alt+Tab): that input was the program's.
    if (!estava && mVigia.usuarioNoPrograma()) mTempoNoPrograma = mTempoUltima;
    return ouvida;
}

void TradutorX::pedirAoNovoGerenciador(xcb_window_t janela) {
    pedirAoNovo([this, janela](xcb_timestamp_t tempo) { mServidor.ativarPeloUsuario(janela, tempo); });
}

void TradutorX::pedirTeclado(xcb_window_t janela, xcb_window_t atual) {
    const xcb_timestamp_t tempo = tempoDosPedidos();
    if (tecladoEmOutraAplicacao() == true) {
        if (ativacaoSai(janela)) mServidor.ativarPelaAplicacao(janela, tempo, atual);
        return;
    }
    darAoPrograma(janela, tempo);
    focoProprio(janela);
}

void TradutorX::darAoPrograma(xcb_window_t janela, xcb_timestamp_t tempo) {
    if (focoPedido(janela)) mServidor.darTeclado(janela, tempo);
}

void TradutorX::focoProprio(xcb_window_t janela) {
    mFocoProprio.feito(janela, mEntradasContadas);
    pedirTempo({});
}

void TradutorX::pedirTempo(std::function<void(xcb_timestamp_t)> resposta) {
    mRespostasDeTempo.push_back(std::move(resposta));
    mServidor.pedirTempo();
}

void TradutorX::tempoDoServidor(xcb_timestamp_t tempo) {
    std::function<void(xcb_timestamp_t)> resposta;
    if (!mRespostasDeTempo.empty()) {
        resposta = std::move(mRespostasDeTempo.front());
        mRespostasDeTempo.pop_front();
    }
    if (resposta) {
        resposta(tempo);
        return;
    }
    // Made again only where no window has the keyboard (none, PointerRoot, the screen itself).
    const auto janela = mFocoProprio.resposta(
        mEntradasContadas, [this] { return !emOutraAplicacao(mServidor.foco()).has_value(); });
    if (!janela) return;
    darAoPrograma(*janela, tempo);
    pedirTempo({});
}

void TradutorX::devolverTeclado(Devolucao como) {
    // To the application the user chose, where the keyboard has moved on by itself since; read
    // again as the server's time comes.
    const xcb_window_t alvo = alvoDaDevolucao();
    if (alvo == XCB_NONE) return;
    // Without a window manager nobody hears a request: the keyboard is given directly, now (a
    // time of the user's would be older than the program's own move it undoes). A window manager
    // is asked at the time of the program's requests: one that weighs times (metacity, KWin)
    // refuses a request older than the move it undoes (a script's activation, made after the
    // user's last input), and that time is still older than any click the user has made since.
    // One that has just come is asked at the server's time now (see pedirAoNovo). Given directly
    // past one (Devolucao::Direta) at the server's time now too, so that the server ignores it
    // after a later move of the window manager's; and only from no window, read as the time comes:
    // a move of its own not read yet is not undone.
    if (!mGerenciador)
        mServidor.darTeclado(alvo);
    else if (como == Devolucao::Direta)
        pedirAoNovo([this](xcb_timestamp_t tempo) {
            const xcb_window_t agora = alvoDaDevolucao();
            if (agora != XCB_NONE && emNenhumaJanela(mServidor.foco())) mServidor.darTeclado(agora, tempo);
        });
    else if (como == Devolucao::AoNovoGerenciador)
        pedirAoNovo([this](xcb_timestamp_t tempo) {
            const xcb_window_t agora = alvoDaDevolucao();
            if (agora != XCB_NONE) mServidor.ativarPeloUsuario(agora, tempo);
        });
    else
        mServidor.ativarPeloUsuario(alvo, tempoDosPedidos());
}

void TradutorX::pedirAoNovo(std::function<void(xcb_timestamp_t)> pedido) {
    const std::uint64_t entradas = mEntradasContadas;
    pedirTempo([this, entradas, pedido = std::move(pedido)](xcb_timestamp_t tempo) {
        if (mEntradasContadas == entradas) pedido(tempo);
    });
}

void TradutorX::resolverSaida() {
    if (!std::exchange(mSaidaPendente, false)) return;
    const xcb_window_t foco = mServidor.foco();
    const std::optional<bool> outra = lerFoco(foco);
    // To a window of the program: its own focus event is on its way. To another application's:
    // to the one the pointer last entered, or not, as its focus event would tell.
    if (outra == true) {
        mOutraContada = mUltimaOutra;
        const bool ondeApontou =
            mApontadaOutra.janela != XCB_NONE && mApontadaOutra.aplicacao == mUltimaOutra.aplicacao;
        mVigia.focoFora({.destino = ForaDoPrograma::OutraAplicacao,
                         .ondeApontou = ondeApontou,
                         .deVolta = daEscolhida(mUltimaOutra.aplicacao)});
    } else if (!outra) {
        // On no window, PointerRoot or the screen itself: the screen's own event of that move
        // comes after, and tells the same move.
        if (foco == XCB_NONE) mTelaContada = XCB_NOTIFY_DETAIL_NONE;
        if (foco == XCB_INPUT_FOCUS_POINTER_ROOT) mTelaContada = XCB_NOTIFY_DETAIL_POINTER_ROOT;
        if (foco == mRaiz) mTelaContada = XCB_NOTIFY_DETAIL_INFERIOR;
        tecladoNaTela();
    }
    contarPresenca();
}

void TradutorX::tecladoNaTela() {
    // Keys go to the window under the pointer (PointerRoot, or the screen itself, which holds
    // every window). Without a window manager nothing will move the keyboard on: another
    // application's window under the pointer has it (the user's click there moved nothing, and
    // what the user types there reaches it).
    mOutraContada = {};
    mOutraSobOPonteiro = false;
    if (mFocoNoPonteiro && !mGerenciador) {
        const xcb_window_t sob = mServidor.sobOPonteiro();
        if (outraQueRecebeTeclas(sob)) {
            tecladoNaOutra(sob, janelaDe(sob) == mApontadaOutra);
            return;
        }
        // Over the window of the program the user has just pressed on (another client put the
        // keyboard there as the pointer left it, Tk does, after the press or before it): see
        // tomarTeclado.
        if (sob != XCB_NONE && mServidor.doPrograma(sob) && mUltimaNoPrograma &&
            quantoDepois(mRelogioServidor.ultimo(), mTempoUltima) < cMOMENTO_PRESSAO_MS) {
            mVigia.focoFora(cEM_NENHUMA);
            pedirTeclado(sob, XCB_NONE);
            return;
        }
    }
    mVigia.focoFora(cEM_NENHUMA);
}

void TradutorX::tecladoNaOutra(xcb_window_t janela, bool ondeApontou, bool soSobOPonteiro) {
    visitar(janela);
    mUltimaOutra = janelaDe(janela);
    const bool deVolta = daEscolhida(mUltimaOutra.aplicacao);
    mOutraSobOPonteiro = mFocoNoPonteiro;
    // Told already, the server asked as the keyboard left the program before this window's own
    // event came: the same move, not a second one (which, with no act of the user's since, would
    // count as the keyboard moving on by itself).
    const JanelaDe contada = std::exchange(mOutraContada, {});
    if (contada.janela != XCB_NONE && contada.aplicacao == mUltimaOutra.aplicacao) return;
    mVigia.focoFora({.destino = ForaDoPrograma::OutraAplicacao,
                     .ondeApontou = ondeApontou,
                     .deVolta = deVolta,
                     .soSobOPonteiro = soSobOPonteiro});
}

std::optional<bool> TradutorX::lerFoco(xcb_window_t foco) {
    focoNoPonteiro(foco == XCB_INPUT_FOCUS_POINTER_ROOT || foco == mRaiz);
    const std::optional<bool> outra = emOutraAplicacao(foco);
    if (outra == true) {
        mUltimaOutra = janelaDe(foco);
        mNossaComTeclado = XCB_NONE;
    }
    return outra;
}

void TradutorX::focoNoPonteiro(bool sim) {
    // Fallen back there from a window of the program that has left the screen (the server's focus
    // reverts to PointerRoot as the window with it is unmapped, where the window manager set it so),
    // and not yet moved on by the window manager that runs.
    const auto nossa = mNossas.find(mNossaComTeclado);
    const bool saiu = mNossaComTeclado != XCB_NONE && (nossa == mNossas.end() || nossa->second.foraDaTela);
    mFocoRecuado = sim && mGerenciador && saiu && (!mFocoNoPonteiro || mFocoRecuado);
    mFocoNoPonteiro = sim;
}

std::optional<bool> TradutorX::tecladoEmOutraAplicacao() { return emOutraAplicacao(mServidor.foco()); }

bool TradutorX::emNenhumaJanela(xcb_window_t foco) const {
    return foco == XCB_NONE || foco == XCB_INPUT_FOCUS_POINTER_ROOT || foco == mRaiz;
}

std::optional<bool> TradutorX::emOutraAplicacao(xcb_window_t foco) {
    if (emNenhumaJanela(foco)) return std::nullopt;
    if (mServidor.doPrograma(foco) || mMolduras.count(foco)) return false;
    // The window manager's own window (it holds the keyboard where it focuses nothing, and keeps
    // it where its focus of a window failed, the window gone meanwhile; one starting puts it there
    // before it lists any window): keys reach nobody.
    if (doGerenciador(foco) || !deAplicacao(foco)) return std::nullopt;
    return true;
}

bool TradutorX::deAplicacao(xcb_window_t janela) {
    // Without a window manager every window is an application's.
    if (!mGerenciador) return true;
    // A window of a client that has a window listed (one inside its top level, where the keyboard
    // often is), or the frame round one.
    const auto listada = [&] {
        const Aplicacao aplicacao = aplicacaoDe(janela);
        return mOuvidas.count(janela) != 0 || mMoldurasOutras.count(janela) != 0 ||
               std::any_of(mOuvidas.begin(), mOuvidas.end(),
                           [&](const auto& o) { return aplicacaoDe(o.first) == aplicacao; });
    };
    if (listada()) return true;
    // Or of an application the window manager has just listed, its list not read yet.
    ouvirClientes();
    return listada();
}

}  // namespace zezav
