#pragma once
// The product registration window (FrmGenericoSelecaoProdutosAD and ...AU): the sheet's title on
// two lines, the category and product lists, the shown product's description and rates, the
// registered products, and Incluir/Excluir or OK/Cancelar. It shows what its
// TelaCadastroProdutos holds and forwards every click, choice and key to it; the wait cursor is
// up while OK registers.

#include <QWidget>

#include "sheets/products/TelaCadastroProdutos.h"
#include "sheets/products/ui/JanelaFichaProdutos.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zezav {

class ModeloTextoGrade;

class FrmGenericoSelecaoProdutos : public QWidget, public TelaCadastroProdutos::IVisao {
    Q_OBJECT
public:
    // The form shows the tela, which outlives it (the tela unloads it).
    explicit FrmGenericoSelecaoProdutos(TelaCadastroProdutos& tela, QWidget* pai = nullptr);
    // A window destroyed by the main window's own closing is no longer the tela's display.
    ~FrmGenericoSelecaoProdutos() override;

    // TelaCadastroProdutos::IVisao
    void exibir() override;
    void descarregar() override;
    void atualizar() override;

    TelaCadastroProdutos& tela() const { return mTela; }

    QLabel* lblCaption0 = nullptr;
    QLabel* lblCaption1 = nullptr;
    QComboBox* cboGrupo = nullptr;
    QComboBox* cboProduto = nullptr;
    QLabel* lblDescProduto = nullptr;
    QTableView* TDBGridAliquotas = nullptr;
    // TDBGridAliqDiferenciada (AD) or TDBGridAliqProduto (AU).
    QTableView* gradeCadastrados = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montar();
    void sincronizarLista(QComboBox* lista, const std::vector<std::string>& textos, int selecionado,
                          const std::string& dica);

    TelaCadastroProdutos& mTela;
    JanelaFichaProdutos mJanela;
    ModeloTextoGrade* mModeloAliquotas = nullptr;
    ModeloTextoGrade* mModeloCadastrados = nullptr;
    QWidget* mRecuoTitulo = nullptr;
    bool mSincronizando = false;
};

}  // namespace zezav
