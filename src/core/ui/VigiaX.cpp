#include "core/ui/VigiaX.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstring>

namespace zezav {

namespace {

// The X Input extension's key and button presses (version 2), as its events number them, and
// where its events carry the window they are reported at.
constexpr std::uint16_t cXI_TECLA = 2;
constexpr std::uint16_t cXI_BOTAO = 4;
constexpr std::size_t cXI_JANELA = 24;
// A button pressed anywhere (a raw event), and where it carries the button's number: the first
// three are clicks (the others, a wheel's turns).
constexpr std::uint16_t cXI_BOTAO_BRUTO = 15;
constexpr std::size_t cXI_BOTAO_NUMERO = 16;
constexpr std::uint32_t cULTIMO_CLIQUE = 3;

// A focus change made by a grab (a window manager's Alt+Tab held, a menu) moves no keyboard.
bool deGrab(std::uint8_t modo) { return modo == XCB_NOTIFY_MODE_GRAB || modo == XCB_NOTIFY_MODE_UNGRAB; }

}  // namespace

TradutorX::TradutorX(ServidorX& servidor, VigiaJanelas& vigia)
    : mServidor(servidor), mVigia(vigia), mRaiz(servidor.raiz()) {}

void TradutorX::ouvir(xcb_window_t janela) {
    // Never the program's own windows: the server keeps one set of events per client and window,
    // and Qt's would be replaced.
    if (janela == mRaiz || mServidor.doPrograma(janela)) return;
    if (mOuvidas.insert(janela).second) mServidor.ouvirFoco(janela);
}

void TradutorX::ouvirClientes() {
    const auto clientes = mServidor.clientes();
    const std::vector<xcb_window_t> janelas = clientes ? *clientes : mServidor.filhosDaRaiz();
    // Windows gone are forgotten; a window id may come back as another window.
    std::erase_if(mOuvidas, [&](xcb_window_t w) { return std::find(janelas.begin(), janelas.end(), w) == janelas.end(); });
    for (xcb_window_t w : janelas) ouvir(w);
}

void TradutorX::iniciar() {
    mServidor.ouvirRaiz();
    mServidor.ouvirPressoes();
    ouvirClientes();
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->handle()) continue;
        const auto id = static_cast<xcb_window_t>(w->winId());
        const xcb_window_t pai = mServidor.pai(id);
        if (pai != XCB_NONE && pai != mRaiz) emolduradaEm(id, pai);
    }
}

void TradutorX::emolduradaEm(xcb_window_t janela, xcb_window_t pai) {
    std::erase_if(mMolduras, [janela](const auto& m) { return m.second == janela; });
    // The frame is the top-level window that holds the program's: some window managers put it
    // in a window of their own inside the frame.
    xcb_window_t w = pai;
    for (int passos = 0; w != XCB_NONE && w != mRaiz && passos < 16; ++passos) {
        const xcb_window_t acima = mServidor.pai(w);
        if (acima == mRaiz) {
            mMolduras[w] = janela;
            return;
        }
        w = acima;
    }
}

bool TradutorX::evento(const xcb_generic_event_t* evento) {
    const std::uint8_t tipo = evento->response_type & 0x7f;
    const bool sintetico = (evento->response_type & 0x80) != 0;
    switch (tipo) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(evento);
            if (e->window == mRaiz && e->atom == mServidor.atomoClientes()) ouvirClientes();
            return false;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(evento);
            if (e->event == e->window && mServidor.doPrograma(e->window)) emolduradaEm(e->window, e->parent);
            return false;
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(evento);
            if (sintetico || e->event != e->window || !mServidor.doPrograma(e->window)) return false;
            return !mVigia.mapeada(e->window);
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(evento);
            if (!sintetico && e->event == e->window && mServidor.doPrograma(e->window)) mVigia.desmapeada(e->window);
            return false;
        }
        case XCB_FOCUS_IN:
            return !sintetico && focoEntrou(reinterpret_cast<const xcb_focus_in_event_t*>(evento));
        case XCB_FOCUS_OUT:
            return !sintetico && focoSaiu(reinterpret_cast<const xcb_focus_out_event_t*>(evento));
        case XCB_KEY_PRESS:
        case XCB_BUTTON_PRESS:
            if (!sintetico) entrada(reinterpret_cast<const xcb_key_press_event_t*>(evento)->event);
            return false;
        case XCB_GE_GENERIC: {
            const auto* e = reinterpret_cast<const xcb_ge_generic_event_t*>(evento);
            const std::uint8_t codigo = mServidor.codigoEntradaX();
            if (codigo == 0 || e->extension != codigo) return false;
            if (e->event_type == cXI_BOTAO_BRUTO) {
                std::uint32_t botao = 0;
                std::memcpy(&botao, reinterpret_cast<const char*>(evento) + cXI_BOTAO_NUMERO, sizeof botao);
                if (botao >= 1 && botao <= cULTIMO_CLIQUE) mVigia.pressao();
                // Selected by the translator alone.
                return true;
            }
            if (e->event_type != cXI_TECLA && e->event_type != cXI_BOTAO) return false;
            xcb_window_t janela = XCB_NONE;
            std::memcpy(&janela, reinterpret_cast<const char*>(evento) + cXI_JANELA, sizeof janela);
            entrada(janela);
            return false;
        }
        default: return false;
    }
}

bool TradutorX::focoEntrou(const xcb_focus_in_event_t* e) {
    if (deGrab(e->mode)) return false;
    // A focus told only because the pointer is over a window moves no keyboard.
    if (e->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
    if (e->event == mRaiz) {
        if (e->detail == XCB_NOTIFY_DETAIL_NONE || e->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT) {
            mSaidaPendente = false;
            mVigia.focoFora(false);
        }
        return true;
    }
    if (mServidor.doPrograma(e->event)) {
        mSaidaPendente = false;
        return !mVigia.focoEm(e->event);
    }
    // The frame around a window of the program's: the window inside tells.
    if (mMolduras.count(e->event)) return true;
    if (!mOuvidas.count(e->event)) return false;
    // From inside it to itself: it had the keyboard already.
    if (e->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
        mSaidaPendente = false;
        mUltimaOutra = e->event;
        mVigia.focoFora(true);
    }
    return true;
}

bool TradutorX::focoSaiu(const xcb_focus_out_event_t* e) {
    if (e->event == mRaiz || mOuvidas.count(e->event)) return true;
    if (!mServidor.doPrograma(e->event) || deGrab(e->mode) || e->detail == XCB_NOTIFY_DETAIL_POINTER || e->detail == XCB_NOTIFY_DETAIL_INFERIOR)
        return false;
    // Where it went, the next focus event tells; without one, the server once the events at hand
    // are read.
    mSaidaPendente = true;
    QTimer::singleShot(0, &mContexto, [this] { resolverSaida(); });
    return !mVigia.focoSaiu(e->event);
}

void TradutorX::entrada(xcb_window_t janela) {
    if (mServidor.doPrograma(janela)) mVigia.entrada(janela);
}

void TradutorX::resolverSaida() {
    if (!std::exchange(mSaidaPendente, false)) return;
    const std::optional<bool> outra = tecladoEmOutraAplicacao();
    // To a window of the program: its own focus event is on its way.
    if (outra != false) mVigia.focoFora(outra.value_or(false));
}

std::optional<bool> TradutorX::tecladoEmOutraAplicacao() {
    const xcb_window_t foco = mServidor.foco();
    if (foco == XCB_NONE || foco == XCB_INPUT_FOCUS_POINTER_ROOT || foco == mRaiz) return std::nullopt;
    if (mServidor.doPrograma(foco) || mMolduras.count(foco)) return false;
    mUltimaOutra = foco;
    return true;
}

}  // namespace zezav
