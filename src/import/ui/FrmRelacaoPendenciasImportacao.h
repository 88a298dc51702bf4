#pragma once
// The import's pending-item window: the statement's key, the counts, the items sorted by record
// and field, and the print of the list. Its texts and order come from
// import/RelacaoPendenciasImportacao.

#include <QDialog>

#include "import/DialogosUtilitarios.h"
#include "import/RelacaoPendenciasImportacao.h"

class QLabel;
class QPushButton;

namespace zezav {

class GradeLista;
class S_Ajuda;

class FrmRelacaoPendenciasImportacao : public QDialog {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 54;

    FrmRelacaoPendenciasImportacao(const ChavePendenciasImportacao& chave, const E_ListaPendenciasImportacao& lista,
                                   S_Ajuda* ajuda, QWidget* pai = nullptr);

    // Prints the list with the key as it was received (Imprimir).
    void imprimir();

    QLabel* txtCNPJ;
    QLabel* txtMesAno;
    QLabel* txtTipo;
    QLabel* lblMensagensErroAviso;
    QLabel* txtErros;
    QLabel* txtAvisos;
    GradeLista* grdListaPendencias;
    QPushButton* CmdImprimir;
    QPushButton* CmdFechar;
    QPushButton* cmdAjuda;

private:
    ChavePendenciasImportacao mChave;
    const E_ListaPendenciasImportacao& mLista;
};

// The window as the import command shows it, over the active window.
class JanelaPendenciasImportacaoQt : public IJanelaPendenciasImportacao {
public:
    explicit JanelaPendenciasImportacaoQt(S_Ajuda* ajuda) : mAjuda(ajuda) {}
    void exibirModal(const ChavePendenciasImportacao& chave, const E_ListaPendenciasImportacao& lista) override;

private:
    S_Ajuda* mAjuda;
};

}  // namespace zezav
