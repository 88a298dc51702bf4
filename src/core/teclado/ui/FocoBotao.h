#pragma once
// A button the program gives the focus shows it, in every window that focuses one for the user:
// the questions, the dialogs and the progress windows.

#include <QPushButton>
#include <QWidget>

namespace zezav {

// Gives botao the focus, framed as the style frames the focus the user moved by keys: it draws a
// focused button's frame only once the focus of its window has moved by a key, and a window that
// shows with a button focused (the one Enter presses) would not show which. A window that shows
// forgets how its focus last moved: call it once the window is shown (from its showEvent).
inline void focarBotao(QPushButton& botao) {
    botao.setFocus(Qt::OtherFocusReason);
    botao.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace zezav
