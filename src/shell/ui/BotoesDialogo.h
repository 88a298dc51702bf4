#pragma once
// The rules every dialog's push buttons follow: which one Enter presses, a button that is not
// pressed again while the work it started runs, and a button the program gives the focus shows it
// (core/teclado/ui/FocoBotao).

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "core/teclado/ui/FocoBotao.h"

namespace zezav {

// Makes padrao the dialog's default button, with Qt's own rule for Enter: a push button that has
// the focus takes Enter, and the default button takes it when the focus is on anything else (a
// list, a field that leaves Enter alone). Every push button of the dialog takes part
// (autoDefault), so run it once the dialog's buttons are made.
//
// Left out of it: "Novo Demonstrativo", since Enter in its fields moves on to the next field
// and, with any button autoDefault, Qt makes the first of them the default as the dialog shows,
// so Enter in a field would press it; and the progress windows of the copies, the updates and
// imports and the verification, whose one button, Cancelar, holds the focus anyway. In those,
// Enter on a focused button is served by the main window's key filter (shell/ui/TecladoJanela).
inline void definirBotaoPadrao(QDialog& dialogo, QPushButton& padrao) {
    for (QPushButton* b : dialogo.findChildren<QPushButton*>()) b->setAutoDefault(true);
    padrao.setDefault(true);
}

// Disables a button while the work it started runs, so that it is not pressed again meanwhile,
// and enables it after. A button that had the focus gets it back: disabling it gives the focus
// to the next control, and Enter pressed again would press that one instead.
class BotaoOcupado {
public:
    explicit BotaoOcupado(QWidget& botao) : mBotao(&botao), mTinhaFoco(botao.window()->focusWidget() == &botao) {
        botao.setEnabled(false);
    }
    ~BotaoOcupado() {
        if (!mBotao) return;
        mBotao->setEnabled(true);
        if (mTinhaFoco) mBotao->setFocus(Qt::OtherFocusReason);
    }
    BotaoOcupado(const BotaoOcupado&) = delete;
    BotaoOcupado& operator=(const BotaoOcupado&) = delete;

private:
    QPointer<QWidget> mBotao;
    bool mTinhaFoco;
};

}  // namespace zezav
