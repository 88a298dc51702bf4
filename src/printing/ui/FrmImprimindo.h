#pragma once
// The printing progress window, in its two modes (FrmImprimindo and FrmReciboImprimindo share
// this layout): caption "Impressão" (drawn by the window itself: no control menu, no minimise,
// maximise or close button), the blue "Imprimindo..." and a "&Cancelar" button that is
// both the default and the Esc button. Shown modally, it runs the printing step 200 ms later,
// once painted, and hides itself when the step returns; Cancelar calls the cancel routine and
// the window stays until the step returns.

#include <QDialog>

#include <functional>

#include "core/Depuracao.h"
#include "printing/IJanelaImpressao.h"

class QLabel;
class QPushButton;

namespace zezav {

class FrmImprimindo : public QDialog, public IJanelaImpressao {
    Q_OBJECT
public:
    explicit FrmImprimindo(ModoJanelaImpressao modo, QWidget* pai = nullptr);
    ~FrmImprimindo() override;

    void Caption(std::string_view titulo) override;
    void exibir(std::function<void()> passo, std::function<void()> aoCancelar) override;
    void mensagem(std::string_view texto) override;
    void progresso(int, int) override {}
    void processarEventos() override;
    bool cancelado() const override { return mCancelado; }
    void fechar() override { hide(); }

    ModoJanelaImpressao modo() const { return mModo; }
    // The caption strip, which shows the window's title.
    QLabel* LabelTitulo;
    QLabel* Label1;
    QPushButton* CmdCancelar;

protected:
    // Esc presses Cancelar; it does not close the window.
    void reject() override;
    // The window closes only when the step has returned.
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    // Cancelar, which takes Enter and Esc, shows it has the focus.
    void showEvent(QShowEvent* evento) override;

private:
    void CmdCancelar_Click();
    void TmrImpressao_Timer();
    static const char* nome(ModoJanelaImpressao modo);

    ModoJanelaImpressao mModo;
    std::function<void()> mPasso;
    std::function<void()> mAoCancelar;
    bool mCancelado = false;
    bool mConcluido = false;
};

}  // namespace zezav
