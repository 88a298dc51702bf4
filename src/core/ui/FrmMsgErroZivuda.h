#pragma once
// The modal transmission-result dialog: the company's number and name under their headings
// (hidden when there is no identification), the message, and the buttons "&Sim" and "&Não" or
// "&Ok". No close box; centred on the screen.

#include <QDialog>
#include <QPointer>

#include "core/IDialogoZivuda.h"

class QLabel;
class QPushButton;

namespace zezav {

class FrmMsgErroZivuda : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgErroZivuda(QWidget* dono = nullptr);
    // Fills the dialog; exec() then returns 1 (OK), 6 (Yes) or 7 (No).
    void preencher(const ConteudoDialogoZivuda& conteudo);

    QLabel* lblCNPJ;
    QLabel* lblNome;
    QLabel* lblTituloCNPJ;
    QLabel* lblTituloNome;
    QLabel* lblMensagem;
    QPushButton* cmdSim;
    QPushButton* cmdNao;
    QPushButton* cmdOk;

    // Only the buttons answer: Escape does not close the dialog.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
};

// The dialog as the message service reaches it.
class DialogoZivudaQt : public IDialogoZivuda {
public:
    explicit DialogoZivudaQt(QWidget* dono = nullptr) : mDono(dono) {}
    int exibir(const ConteudoDialogoZivuda& conteudo) override;

private:
    QPointer<QWidget> mDono;
};

}  // namespace zezav
