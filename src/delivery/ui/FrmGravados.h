#pragma once
// The list of written delivery files with their "Transmitido" column
// (FrmDemonstrativoSelecionarGravadosHD), for transmission (with "Certificação Digital") and for
// receipt printing (without it).

#include <QDialog>

#include "delivery/DialogosEntrega.h"
#include "statement/MatrizLista.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zezav {

class GradeLista;
class S_Ajuda;
class S_FormLista;

class FrmDemonstrativoSelecionarGravadosHD : public QDialog, public IDialogoSelecionarGravados, public IFormGravados {
    Q_OBJECT
public:
    static constexpr int cAJUDA_TRANSMITIR = 19;
    static constexpr int cAJUDA_RECIBO = 23;

    explicit FrmDemonstrativoSelecionarGravadosHD(S_Ajuda* ajuda, QWidget* pai = nullptr);

    void exibir(const Configuracao& configuracao, const ColecaoDemonstrativosLista& lista,
                IOperacaoGravados& acao) override;
    // The load without the modal loop (tests).
    void carregar(const Configuracao& configuracao, const ColecaoDemonstrativosLista& lista, IOperacaoGravados& acao);
    // "&Ok" and "&Todos".
    void ok();
    void todas();
    int contextoAjuda() const;

    // IFormGravados
    bool certificado() const override;
    std::int32_t janela() const override { return static_cast<std::int32_t>(winId()); }
    void marcarTransmitido(const std::string& caminho) override;
    void habilitarBotoes(bool habilitados) override;
    void ocultar() override { done(QDialog::Rejected); }

    QLabel* LblInformativo;
    GradeLista* grdLista;
    QCheckBox* chkCertificado;
    QPushButton *cmdOk, *cmdTodas, *cmdCancelar, *cmdAjuda;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    S_Ajuda* mAjuda;
    std::shared_ptr<S_FormLista> mServicoLista;
    IOperacaoGravados* mAcao = nullptr;
};

}  // namespace zezav
