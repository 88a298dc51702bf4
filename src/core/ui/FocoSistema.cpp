#include "core/ui/FocoSistema.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace zezav {

namespace {

template <class T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

// The connection to the X server; nullptr when the program does not run on X11 (offscreen, the
// tests).
xcb_connection_t* conexaoX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window's parent, or XCB_NONE at the root (or when the window is gone).
xcb_window_t pai(xcb_connection_t* c, xcb_window_t janela, xcb_window_t* raiz) {
    Resposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr), &std::free);
    if (!r) return XCB_NONE;
    *raiz = r->root;
    return r->parent == r->root ? XCB_NONE : r->parent;
}

xcb_atom_t atomo(xcb_connection_t* c, const std::string& nome) {
    static std::map<std::string, xcb_atom_t> conhecidos;
    if (auto it = conhecidos.find(nome); it != conhecidos.end()) return it->second;
    Resposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(nome.size()), nome.c_str()), nullptr),
        &std::free);
    if (!r) return XCB_ATOM_NONE;
    return conhecidos[nome] = r->atom;
}

// Who has the keyboard now: nothing when the window system cannot tell (no window has it, it
// returns to the screen); else the program's top-level window that has it (nullptr: another
// application's window has it).
std::optional<QWindow*> janelaComTeclado(xcb_connection_t* c) {
    Resposta<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!r || r->focus == XCB_NONE || r->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return std::nullopt;
    // The program's windows and what holds them on screen (the window manager's frames around
    // them): a focus on any of them, or inside one, is the program's.
    std::map<xcb_window_t, QWindow*> doPrograma;
    xcb_window_t raiz = XCB_NONE;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->handle()) continue;
        for (auto j = static_cast<xcb_window_t>(w->winId()); j != XCB_NONE && doPrograma.emplace(j, w).second;)
            j = pai(c, j, &raiz);
    }
    // The focus back on the screen itself tells nothing.
    if (r->focus == raiz) return std::nullopt;
    for (xcb_window_t j = r->focus; j != XCB_NONE; j = pai(c, j, &raiz))
        if (auto it = doPrograma.find(j); it != doPrograma.end()) return it->second;
    return nullptr;
}

class SistemaJanelasReal final : public SistemaJanelas {
public:
    std::optional<bool> tecladoEmOutraAplicacao() override {
        xcb_connection_t* c = conexaoX11();
        if (!c) return std::nullopt;
        const std::optional<QWindow*> janela = janelaComTeclado(c);
        if (!janela) return std::nullopt;
        return *janela == nullptr;
    }

    // Both marks the desktops read: the window manager's state "demands attention" (task bars,
    // window lists) and the urgency flag of the window's hints (older window managers).
    void pedirAtencao(QWindow* janela, bool pedir) override {
        if (!janela || !janela->handle()) return;
        xcb_connection_t* c = conexaoX11();
        if (!c) {
            // Elsewhere Qt's own mark, which the window system takes away once the window is
            // active again.
            if (pedir) janela->alert(0);
            return;
        }
        const auto j = static_cast<xcb_window_t>(janela->winId());
        xcb_window_t raiz = XCB_NONE;
        pai(c, j, &raiz);
        if (raiz == XCB_NONE) return;
        xcb_client_message_event_t estado{};
        estado.response_type = XCB_CLIENT_MESSAGE;
        estado.format = 32;
        estado.window = j;
        estado.type = atomo(c, "_NET_WM_STATE");
        estado.data.data32[0] = pedir ? 1 : 0;  // add, remove
        estado.data.data32[1] = atomo(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
        estado.data.data32[3] = 1;  // asked by an application
        xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&estado));

        // The hints as they stand (Qt keeps its own fields there), with the urgency flag.
        constexpr uint32_t cURGENCIA = 1u << 8;
        std::array<uint32_t, 9> dicas{};
        Resposta<xcb_get_property_reply_t> atual(
            xcb_get_property_reply(c, xcb_get_property(c, 0, j, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr),
            &std::free);
        if (atual && atual->format == 32) {
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(xcb_get_property_value_length(atual.get())) / 4,
                                                 dicas.size());
            std::memcpy(dicas.data(), xcb_get_property_value(atual.get()), n * 4);
        }
        dicas[0] = pedir ? (dicas[0] | cURGENCIA) : (dicas[0] & ~cURGENCIA);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, j, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            static_cast<uint32_t>(dicas.size()), dicas.data());
        xcb_flush(c);
    }
};

SistemaJanelas* gSubstituto = nullptr;

class FiltroVigia final : public QAbstractNativeEventFilter {
public:
    VigiaJanelas* vigia = nullptr;

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (!vigia || tipo != "xcb_generic_event_t") return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(mensagem);
        switch (evento->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto* mapa = reinterpret_cast<const xcb_map_notify_event_t*>(evento);
                if (QWindow* w = janelaDoPrograma(mapa->window)) return !vigia->mapeada(w);
                return false;
            }
            case XCB_FOCUS_OUT: {
                // As Qt reads it: a focus that leaves only because of where the pointer is does
                // not count.
                const auto* saida = reinterpret_cast<const xcb_focus_out_event_t*>(evento);
                if (saida->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
                QWindow* w = janelaDoPrograma(saida->event);
                if (!w) return false;
                const std::optional<QWindow*> agora = janelaComTeclado(conexaoX11());
                return !vigia->focoPerdido(w, agora ? std::optional<QWindow*>(*agora) : std::nullopt);
            }
            default: return false;
        }
    }

private:
    static QWindow* janelaDoPrograma(xcb_window_t id) {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && static_cast<xcb_window_t>(w->winId()) == id) return w;
        return nullptr;
    }
};

}  // namespace

SistemaJanelas& sistemaJanelas() {
    static SistemaJanelasReal real;
    return gSubstituto ? *gSubstituto : real;
}

void substituirSistemaJanelas(SistemaJanelas* substituto) { gSubstituto = substituto; }

void vigiarJanelas(VigiaJanelas* vigia) {
    static FiltroVigia* filtro = nullptr;
    if (!filtro) {
        if (!vigia || !conexaoX11()) return;
        // Lives as long as the program: the application keeps a plain pointer to it.
        filtro = new FiltroVigia;
        qApp->installNativeEventFilter(filtro);
    }
    filtro->vigia = vigia;
}

}  // namespace zezav
