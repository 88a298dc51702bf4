#pragma once
// The windows of writing for delivery: the list of stored statements (Ctrl+G,
// FrmDemonstrativoGravarArquivoEntregaZOV) and the verify-before-writing dialog
// (FrmDemonstrativoConfirmaGravar), whose walk is SequenciaConfirmaGravar.

#include <QDialog>
#include <memory>

#include "core/IJanelaProgresso.h"
#include "delivery/DialogosEntrega.h"
#include "delivery/GravacaoEntrega.h"
#include "shell/ui/FrmListasDemonstrativo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace zezav {

class S_Ajuda;

// Help topic of both windows.
inline constexpr int cAJUDA_GRAVAR_ENTREGA = 18;

// The stored statements, sorted; several rows selectable (click order kept), "&Todos"; "&Ok"
// (enabled only with a selection) hands the selection to the command's verify-before-writing
// dialog and the list stays open; Enter on the list acts as Ok.
class FrmDemonstrativoGravarArquivoEntregaZOV : public FrmListaDemonstrativos, public IDialogoGravarEntrega {
    Q_OBJECT
public:
    explicit FrmDemonstrativoGravarArquivoEntregaZOV(S_Ajuda* ajuda, QWidget* pai = nullptr);
    void exibir(const ColecaoDemonstrativosLista& lista, A_GravarDemonstrativoEntregaZOV& acao) override;
    void Acao(A_GravarDemonstrativoEntregaZOV* acao) { mAcao = acao; }
    // "&Ok": the selection in the order it was made.
    void ok();
    void todas();

    QPushButton* cmdTodas;

private:
    A_GravarDemonstrativoEntregaZOV* mAcao = nullptr;
};

// One statement at a time: its key, the verification's progress and verdict, the destination, the
// drive box and "&Gravar", "&Pendências", "&Cancelar" (Esc) and "&Encerrar". The dialog holds a
// bar but is no progress window: the user works in it, and its messages belong to it.
class FrmDemonstrativoConfirmaGravar : public QDialog, public IDialogoConfirmaGravar, public IVisaoConfirmaGravar {
    Q_OBJECT
public:
    static constexpr int cINICIO_MS = 200;
    explicit FrmDemonstrativoConfirmaGravar(S_Ajuda* ajuda, QWidget* pai = nullptr);
    ~FrmDemonstrativoConfirmaGravar() override;

    void exibir(const ColecaoDemonstrativosLista& selecionados, A_GravarDemonstrativoEntregaZOV& acao) override;
    // The load without the modal loop (tests): the walk is made and the timer started.
    void carregar(const ColecaoDemonstrativosLista& selecionados, A_GravarDemonstrativoEntregaZOV& acao);
    SequenciaConfirmaGravar* sequencia() const { return mSequencia.get(); }

    // IVisaoConfirmaGravar
    std::string unidade() const override;
    void tituloQuadro(const std::string& titulo) override;
    void destino(const std::string& texto) override;
    std::string destino() const override { return mDestino; }
    void exibirDados(const DadosConfirmaGravar& dados) override;
    void estado(const EstadoConfirmaGravar& estado) override;
    void unidades(const std::vector<std::string>& unidades) override;
    // The bar ProEscala.
    IJanelaProgresso& escala() override { return mEscala; }
    void fechar() override;

    QGroupBox* FraPendencias;
    QLabel *lblNome, *lblCNPJ, *lblPeriodoAno, *lblTipo, *lblSituacao, *lblDataEvento;
    QProgressBar* ProEscala;
    QLabel* lblmensagem;
    QLabel* Label1;
    QGroupBox* fraDrive;
    QComboBox* cboUnidade;
    QWidget* panBotoes;
    QPushButton *cmdGravar, *cmdExibirpendencias, *cmdCancelar, *cmdEncerrar;
    QTimer* Timer1;

    // Esc is "&Cancelar": the statement is passed over, the dialog closes only after the last.
    void reject() override;

private:
    class Escala final : public IJanelaProgresso {
    public:
        explicit Escala(FrmDemonstrativoConfirmaGravar& dialogo) : mDialogo(dialogo) {}
        void mensagem(std::string_view) override {}
        void progresso(int valor, int maximo) override;
        void processarEventos() override;
        bool cancelado() const override { return false; }
        // The bar is part of the dialog: an operation done with it leaves the dialog open.
        void fechar() override {}

    private:
        FrmDemonstrativoConfirmaGravar& mDialogo;
    };

    std::unique_ptr<SequenciaConfirmaGravar> mSequencia;
    std::string mDestino;
    Escala mEscala{*this};
    // Its buttons wait for the user's answer about the statement shown.
    bool mPerguntando = false;
};

}  // namespace zezav
