#pragma once
// The X server the translator (core/teclado/ui/VigiaX) reads and asks, over a connection to it: the
// program's own (Qt's, see core/teclado/ui/FocoSistema), or any other one to a server. The
// program's moves of the keyboard and its requests to the window manager leave past the gate
// (FocoSistema.cpp): the translator has let them out.

#include <xcb/xcb.h>

#include <memory>

#include "core/teclado/ui/VigiaX.h"

namespace zezav {

// Asks the server at once for the names it needs, and makes a window of its own on the screen,
// never shown: the word ending a moment's wait is sent to it, and a change of nothing to it tells
// the server's time. The connection outlives it.
std::unique_ptr<ServidorX> servidorXReal(xcb_connection_t* c);

}  // namespace zezav
