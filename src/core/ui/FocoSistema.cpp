#include "core/ui/FocoSistema.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <set>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace zezav {

#if QT_CONFIG(xcb)

namespace {

template <class T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

// The window's parent, or XCB_NONE at the root (or when the window is gone).
xcb_window_t pai(xcb_connection_t* c, xcb_window_t janela, xcb_window_t* raiz) {
    Resposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr), &std::free);
    if (!r) return XCB_NONE;
    *raiz = r->root;
    return r->parent == r->root ? XCB_NONE : r->parent;
}

}  // namespace

std::optional<bool> tecladoEmOutraAplicacao() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    Resposta<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!r || r->focus == XCB_NONE || r->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return std::nullopt;
    // The program's windows and what holds them on screen (the window manager's frames around
    // them): a focus on any of them, or inside one, is the program's.
    std::set<xcb_window_t> doPrograma;
    xcb_window_t raiz = XCB_NONE;
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (!w->handle()) continue;
        for (auto j = static_cast<xcb_window_t>(w->winId()); j != XCB_NONE && doPrograma.insert(j).second;)
            j = pai(c, j, &raiz);
    }
    // The focus back on the screen itself tells nothing.
    if (r->focus == raiz) return std::nullopt;
    for (xcb_window_t j = r->focus; j != XCB_NONE; j = pai(c, j, &raiz))
        if (doPrograma.count(j)) return false;
    return true;
}

#else

std::optional<bool> tecladoEmOutraAplicacao() { return std::nullopt; }

#endif

}  // namespace zezav
