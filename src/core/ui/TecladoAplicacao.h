#pragma once
// The program's application-wide key filters. Every key first meets the guard against held
// keys (core/TeclaPresa): a repeat of a key held down never answers a question or dialog that
// appeared while it was down, nor presses a button a second time. Qt asks the filter installed
// last first, so the program's other application-wide filters are installed through
// instalarFiltroTeclado, which keeps the guard in front of them.

#include <QPointer>
#include <QWidget>

class QDialog;
class QPushButton;

namespace zezav {

// Installs the guard on the application, once.
void instalarGuardaTeclaPresa();
// Installs filtro on the application, behind the guard.
void instalarFiltroTeclado(QObject* filtro);

// Makes padrao the dialog's default button, with Qt's own rule for Enter: a push button that has
// the focus takes Enter, and the default button takes it when the focus is on anything else (a
// list, a field that leaves Enter alone). Every push button of the dialog takes part
// (autoDefault), so run it once the dialog's buttons are made.
//
// A dialog the design gives no default button keeps its buttons out of Qt's rule: with any
// button autoDefault, Qt makes the first of them the default as the dialog shows, and Enter in a
// field would press it. Enter on a focused button of such a dialog is served by the main
// window's key filter (shell/ui/TecladoJanela).
void definirBotaoPadrao(QDialog& dialogo, QPushButton& padrao);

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
