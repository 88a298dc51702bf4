#pragma once
// The window Qt counts as having the keyboard, set at once.

class QWindow;

namespace zezav {

// Qt counts janela (nullptr: none of the program's windows) as the window with the keyboard at
// once, before the event being handled returns: the key that brings the user back is handled right
// after, before the window system's own word of the keyboard could reach Qt, and a menu's key or a
// shortcut acts only in the window Qt counts active.
void contarFocoNoQt(QWindow* janela);

}  // namespace zezav
