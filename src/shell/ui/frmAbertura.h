#pragma once
// The opening screen: the banner for one second, then the emblem contracts about its centre and
// the screen closes. A click (on the screen, its emblem or its banner) or a key typed skips:
// before the second is over the screen closes at the tick without contracting; during the
// contraction it stops after the current step. The contraction steps on a short timer, so the
// screen is never closed from inside a loop of its own.

#include <QDialog>
#include <QString>
#include <string>

#include "shell/Abertura.h"

class QLabel;
class QTimer;

namespace zezav {

class frmAbertura : public QDialog {
    Q_OBJECT
public:
    static constexpr int cESPERA_MS = 1000;
    // The notice of rights, to which the table date's year is appended.
    static constexpr const char* cAVISO = "© Zevalia do Brasil ";

    explicit frmAbertura(QWidget* pai = nullptr);

    // Appends the year of the table date ("dd/mm/yyyy") to the notice.
    void preencheAnoCopyright(const std::string& strDataVersao);
    bool pulou() const { return mPular; }
    const ContracaoEmblema& contracao() const { return mContracao; }

    QLabel* Image1;
    QLabel* Picture1;
    QLabel* lblCopyright;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void iniciarContracao();
    void passo();

    QTimer* tmrFechaForm;
    QTimer* mTimerPasso;
    ContracaoEmblema mContracao;
    bool mPular = false;
};

// Shows the opening screen modally with the table date; returns when it has closed.
void exibirAbertura(const std::string& dataVersao);

}  // namespace zezav
