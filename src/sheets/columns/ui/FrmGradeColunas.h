#pragma once
// The window of a line-and-column sheet: the one-, two- and three-column monthly forms and the
// credit-type form of sheets "14" and "24" are this one window over the configuration of its
// grid. It shows the sheet's two-line title, the credit-type list (sheets "14" and "24"), the
// grid (VisaoGrade over the form's GradeColunas) with the month split's caption over the value
// columns, and the month scroll bar where the one-column form puts it in reach.
//
// Everything it shows comes from the grid; everything the user does goes to it.
// Loading happens on construction, the first activation when first shown; closing commits an
// edit still in progress (its refusal is shown, the window closes all the same).

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QScrollBar;

namespace zezav {

class ControladorColunas;
class GradeColunas;
class S_Mensagem;
class VisaoGrade;

class FrmGradeColunas : public QWidget {
    Q_OBJECT
public:
    // The controller has found its sheet (localizarFicha) and outlives the form.
    FrmGradeColunas(ControladorColunas& controlador, std::shared_ptr<S_Mensagem> mensagem, QWidget* pai = nullptr);
    ~FrmGradeColunas() override;

    GradeColunas& grade() const { return *mGrade; }
    VisaoGrade& visao() const { return *mVisao; }
    QLabel* titulo(int indice) const { return indice == 0 ? mTitulo1 : mTitulo2; }
    QLabel* cabecalho() const { return mCabecalho; }
    // The credit-type list (sheets "14" and "24" only) and the month scroll bar (one-column).
    QComboBox* listaCredito() const { return mListaCredito; }
    QScrollBar* barraMes() const { return mBarraMes; }

    // The shell's commit before a command: the value being typed goes in, or its refusal is
    // shown. True when nothing is left uncommitted.
    bool confirmarEdicao();
    // Query unload: an edit in progress is committed (its result not looked at).
    void fechar();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aposSincronizar();
    void posicionarCabecalho();

    std::unique_ptr<GradeColunas> mGrade;
    VisaoGrade* mVisao = nullptr;
    QWidget* mFaixa = nullptr;
    QLabel* mTitulo1 = nullptr;
    QLabel* mTitulo2 = nullptr;
    QLabel* mCabecalho = nullptr;
    QComboBox* mListaCredito = nullptr;
    QScrollBar* mBarraMes = nullptr;
    bool mAtivado = false;
    bool mFechado = false;
    bool mSincronizando = false;
};

}  // namespace zezav
