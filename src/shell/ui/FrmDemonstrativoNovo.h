#pragma once
// The new-statement dialog "Novo Demonstrativo": shows a ModeloNovoDemonstrativo and hands it
// every user event; all rules are the model's. After each event the dialog shows the model's
// state again (values, choices, enabled and shown controls, masks, captions, colours, the
// stage) and puts the focus where the model asks.
//
// Keys: Tab goes from the CNPJ to the month and year, and reaches the periodicity options last;
// Enter moves on from the controls the model names, Page Up and Page Down choose the first
// and last qualification or entity type, Esc cancels, F1 and Ajuda open help topic 13.

#include <QDialog>
#include <map>
#include <memory>

#include "shell/AcoesCiclo.h"
#include "shell/ModeloNovoDemonstrativo.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zezav {

class CampoMascara;
class S_Ajuda;

class FrmDemonstrativoNovo : public QDialog, public IDialogoNovoDemonstrativo {
    Q_OBJECT
public:
    explicit FrmDemonstrativoNovo(S_Ajuda* ajuda, QWidget* pai = nullptr);
    ~FrmDemonstrativoNovo() override;

    // Load: a fresh model over the registry's services and the existence test, its lists
    // filled, the compact stage shown.
    void carregar(ModeloNovoDemonstrativo::ExisteDemonstrativo existe);
    // IDialogoNovoDemonstrativo: loads, shows the dialog modally and returns the key, or
    // nothing after Cancel.
    std::shared_ptr<V_DemonstrativoChave> exibir(ModeloNovoDemonstrativo::ExisteDemonstrativo existe) override;

    ModeloNovoDemonstrativo& modelo() { return *mModelo; }
    // The widget that shows a control.
    QWidget* controle(ControleNovo c) const;

    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montar();
    void conectar();
    // Shows the model's state.
    void sincronizar();
    // Runs a user event on the model, then shows its state.
    template <class F>
    void evento(F&& f);
    ControleNovo controleDe(QWidget* w, bool* achado = nullptr) const;
    void saiu(ControleNovo campo);

    std::unique_ptr<ModeloNovoDemonstrativo> mModelo;
    S_Ajuda* mAjuda;
    std::map<ControleNovo, QWidget*> mControles;
    QWidget* mFraCNPJ = nullptr;
    QWidget* mFraPeriodicidade = nullptr;
    QWidget* mFraMesAno = nullptr;
    QWidget* mFraSimples = nullptr;
    QWidget* mPicBotoes = nullptr;
    // Controls moved out of sight while the dialog is compact, with their laid-out top.
    std::vector<std::pair<QWidget*, int>> mGrupoMovido;
    int mEtapaMostrada = 0;
    bool mSincronizando = false;
};

}  // namespace zezav
