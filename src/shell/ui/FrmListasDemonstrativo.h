#pragma once
// The open and delete dialogs over the statement list grid, and the deletion confirmation.
//
// FrmDemonstrativoAbrir: one row chosen by Ok or a double click. FrmDemonstrativoExcluir: rows
// selected (Ctrl and Shift, or Todos), then FrmDemonstrativoConfirmaExclusao asks about each in
// the order selected; the list is read again after every confirmation and the dialog closes
// when no stored statement is left. The confirmation's walk is SequenciaConfirmacaoExclusao; a
// short timed pause ("Aguarde...") stands before each deletion, during which keys and clicks
// answer nothing.

#include <QDialog>
#include <memory>

#include "shell/AcoesCiclo.h"
#include "shell/ConfirmacaoExclusao.h"
#include "statement/MatrizLista.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace zezav {

class GradeLista;
class S_Ajuda;
class S_FormLista;

// What the open and delete dialogs share: the instruction, the grid of stored statements in the
// order of the lists, and Ok, Cancelar and Ajuda (F1 too) at the bottom right.
class FrmListaDemonstrativos : public QDialog {
    Q_OBJECT
public:
    // Fills the grid with the rows, in the lists' order (company, periodicity, latest month).
    void AtribuirLista(const ColecaoDemonstrativosLista& lista);

    GradeLista* grdLista;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;
    QPushButton* cmdAjuda;

protected:
    // extras: buttons between Ok and Cancelar.
    FrmListaDemonstrativos(const QString& titulo, const QString& instrucao, bool selecaoMultipla, int contextoAjuda,
                           S_Ajuda* ajuda, QWidget* pai, std::initializer_list<QPushButton*> extras = {});
    // While one of its buttons shows itself pressed by its key (Alt+O: the toolkit acts a moment
    // later), Enter and Esc answer nothing here: they were typed for what the button opens.
    void keyPressEvent(QKeyEvent* evento) override;
    std::shared_ptr<S_FormLista> mServicoLista;
};

class FrmDemonstrativoAbrir : public FrmListaDemonstrativos, public IDialogoAbrirDemonstrativo {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 12;
    explicit FrmDemonstrativoAbrir(S_Ajuda* ajuda, QWidget* pai = nullptr);

    // The row chosen with Ok, or nothing after Cancelar.
    std::shared_ptr<V_DemonstrativoLista> ObterSelecao() const { return mSelecao; }
    std::shared_ptr<V_DemonstrativoLista> escolher(const ColecaoDemonstrativosLista& lista) override;

private:
    void ok();

    std::shared_ptr<V_DemonstrativoLista> mSelecao;
};

class FrmDemonstrativoConfirmaExclusao : public QDialog {
    Q_OBJECT
public:
    // The pause before each deletion (milliseconds); tests set it to 0.
    static int& pausaMs();

    FrmDemonstrativoConfirmaExclusao(IOperacaoExclusao& acao, ColecaoDemonstrativosLista selecionados,
                                     QWidget* pai = nullptr);

    const SequenciaConfirmacaoExclusao& sequencia() const { return mSequencia; }

    QProgressBar* ProgressBar1;
    QLabel *txtNome, *txtCNPJ, *txtPeriodoAno, *txtTipo, *txtSituacao, *txtDataEvento;
    QLabel* lblEliminar;
    QWidget* panBotoes[2];
    QPushButton* cmdSim[2];
    QPushButton* cmdNao[2];
    QPushButton* cmdTodas;
    QPushButton* cmdNenhuma;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    static constexpr int cLARGURA = 480;

    // Gives the panel one size, and its buttons their places, from the first statement to the
    // last, so that a click where Sim was answers the next statement too: the size that holds each
    // statement asked about (quadro: the frame round the statement's data). Left to its layout,
    // the panel grew by the bar's height as it came back after a deletion with the bar still
    // shown, and never shrank back.
    void fixarTamanho(const QFrame& quadro);
    void exibirDadosDemonstrativo(int posicao);
    void sim(int painel);
    void nao();
    void todos();
    void cancelar();
    void progresso(int de, int ate);
    void habilitarPaineis(bool habilitados);
    // Puts the focus on the button the walk names as the panel shows, framed for the user to see.
    void focarPainel();
    void responder(SequenciaConfirmacaoExclusao::Resposta r);
    // The answer of the button of the panel shown that has the focus; Nenhuma off its buttons.
    SequenciaConfirmacaoExclusao::Resposta botaoComFoco() const;

    IOperacaoExclusao& mAcao;
    ColecaoDemonstrativosLista mSelecionados;
    SequenciaConfirmacaoExclusao mSequencia;
};

class FrmDemonstrativoExcluir : public FrmListaDemonstrativos, public IDialogoExcluirDemonstrativo {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 16;
    explicit FrmDemonstrativoExcluir(S_Ajuda* ajuda, QWidget* pai = nullptr);

    // Reads the stored statements again (through the command).
    void AtualizarLista();
    void exibir(IOperacaoExclusao& acao) override;
    void Acao(IOperacaoExclusao* acao) { mAcao = acao; }
    // Runs one confirmation sequence over the selected rows (Ok).
    void confirmar();

    QPushButton* cmdTodas;
    // The confirmation while it is shown (tests drive it); nothing otherwise.
    FrmDemonstrativoConfirmaExclusao* confirmacao() const { return mConfirmacao; }

Q_SIGNALS:
    // The confirmation dialog is shown (before its modal loop runs).
    void confirmacaoExibida(FrmDemonstrativoConfirmaExclusao* dialogo);

private:
    void todas();

    IOperacaoExclusao* mAcao = nullptr;
    FrmDemonstrativoConfirmaExclusao* mConfirmacao = nullptr;
};

}  // namespace zezav
