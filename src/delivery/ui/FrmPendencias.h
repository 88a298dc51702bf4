#pragma once
// The verification's windows: the small progress window the verify command runs behind
// (FrmDemonstrativoVerificandoPendencias) and the pending-item list (FrmDemonstrativoRelacaoPendencias,
// "Relação de Pendências"), whose rules are RelacaoPendencias.

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/IJanelaProgresso.h"
#include "delivery/DialogosEntrega.h"
#include "delivery/RelacaoPendencias.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace zezav {

class E_ListaPendencias;

// No title, no system buttons; the frame "Verificando Pendências do Demonstrativo" around a bar
// that counts the operation's steps. Shown modally, it paints and 200 ms later runs the operation, which closes it.
class FrmDemonstrativoVerificandoPendencias : public QDialog, public IJanelaVerificandoPendencias, public IJanelaProgresso {
    Q_OBJECT
public:
    static constexpr int cINICIO_MS = 200;
    explicit FrmDemonstrativoVerificandoPendencias(QWidget* pai = nullptr);

    void exibir(std::function<void(IJanelaProgresso&)> operacao) override;

    // The bar's value (in its current range); writing it puts the bar back on 0 to 100 and
    // repaints the window at once.
    int Progresso() const;
    void Progresso(int valor);

    void mensagem(std::string_view) override {}
    void progresso(int valor, int maximo) override;
    void processarEventos() override;
    bool cancelado() const override { return false; }
    void fechar() override;

    QGroupBox* FraAvisos;
    QProgressBar* ProEscala;
    QTimer* TmrPendencias;

    // The verification cannot be cancelled: Esc does nothing.
    void reject() override {}

private:
    void executar();
    std::function<void(IJanelaProgresso&)> mOperacao;
    bool mFechada = false;
};

// The rows of the pending-item list: place, type, description.
class ModeloRelacaoPendencias : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void linhas(std::vector<LinhaRelacaoPendencias> linhas);
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    std::vector<LinhaRelacaoPendencias> mLinhas;
};

class FrmDemonstrativoRelacaoPendencias : public QDialog, public IJanelaRelacaoPendencias {
    Q_OBJECT
public:
    explicit FrmDemonstrativoRelacaoPendencias(QWidget* pai = nullptr);

    // Fills the window from the statement and the list (the load) and shows it modally.
    void exibir(const Demonstrativo& demonstrativo, std::shared_ptr<const E_ListaPendencias> lista) override;
    // The load alone (tests look at the window without its modal loop).
    void carregar(const Demonstrativo& demonstrativo, std::shared_ptr<const E_ListaPendencias> lista);
    const RelacaoPendencias& relacao() const { return mRelacao; }

    QLabel *txtCNPJ, *txtMesAno, *txtSituacao;
    QLabel* lblMensagensErroAviso;
    QLabel *txtErros, *txtAvisos;
    QTableView* grdListaPendencias;
    QPushButton* CmdImprimir;
    QPushButton* CmdFechar;

private:
    void imprimir();

    RelacaoPendencias mRelacao;
    ModeloRelacaoPendencias* mModelo;
    const Demonstrativo* mDemonstrativo = nullptr;
    std::shared_ptr<const E_ListaPendencias> mLista;
};

}  // namespace zezav
