#pragma once
// Messages show one at a time. A message asked while another is open (shown, or held back until
// the user comes back), such as a timer's during a question the user has not answered yet, waits
// here until that one is answered; the caller then shows its own window, marked with
// marcarMensagem. The open message's own window keeps working meanwhile.

class QWidget;

namespace zezav {

void aguardarVezDaMensagem();
void marcarMensagem(QWidget* janela);
// janela is a message's window.
bool ehMensagem(const QWidget* janela);

}  // namespace zezav
