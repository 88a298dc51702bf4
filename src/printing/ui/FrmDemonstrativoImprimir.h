#pragma once
// The print dialog "Imprimir Demonstrativo": the stored statements in a list grid (several rows
// with Ctrl and Shift, "&Todos" for all or none), the box "Demonstrativo completo" and the
// folder grid "Pastas" for one statement printed in part, Ok, Cancelar (Esc) and Ajuda (F1 too).
// Its rules are ModeloImprimirDemonstrativo's; the dialog shows them and forwards the events.

#include <QDialog>

#include <memory>

#include "printing/A_ImprimirDemonstrativo.h"
#include "printing/ModeloImprimirDemonstrativo.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zezav {

class GradeLista;
class S_Ajuda;

class FrmDemonstrativoImprimir : public QDialog, public IDialogoImprimirDemonstrativo {
    Q_OBJECT
public:
    explicit FrmDemonstrativoImprimir(S_Ajuda* ajuda, QWidget* pai = nullptr);
    ~FrmDemonstrativoImprimir() override;

    void AtribuirPastas(const Colecao<Pasta*>& pastas) override;
    void AtribuirLista(const ColecaoDemonstrativosLista& lista) override;
    void exibirModal() override;
    std::shared_ptr<ColecaoDemonstrativosLista> ObterSelecaoDemonstrativo() override;
    std::shared_ptr<Colecao<std::string>> ObterSelecaoPasta() override;

    const ModeloImprimirDemonstrativo& modelo() const { return mModelo; }

    QLabel* lblGrdLista;
    GradeLista* grdLista;
    QLabel* lblDemonstrativoSelecionado;
    QCheckBox* chkDemonstrativoCompleto;
    GradeLista* grdPasta;
    QPushButton* cmdOk;
    QPushButton* cmdTodas;
    QPushButton* cmdCancelar;
    QPushButton* cmdAjuda;

private:
    // Shows the model's state: the box, the folder grid and its selection, Ok.
    void mostrarEstado();

    ModeloImprimirDemonstrativo mModelo;
    bool mMostrando = false;
};

// Fills the four print commands' rows of the action factory with the desktop's dialog.
void registrarImpressaoDemonstrativoDesktop();

}  // namespace zezav
