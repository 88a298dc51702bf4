#pragma once
// The update progress window (FrmAtualizando) and the update-source dialogs (FrmAtualizarTabelas
// and FrmAtualizarAjuda, one class fed by the two rows of core/OrigemAtualizacao).
//
// FrmAtualizando runs one long file operation (IOperacaoArquivo) shortly after it shows: the
// operation writes its stage into the message line, lets events run where it chooses and reads
// the cancel flag, which Cancelar sets (on the window and on the owning command). The bar swings
// to show activity until the operation places it (an import or an update puts it at its end
// before it tells of its success). The window closes when the operation returns, or earlier when the operation
// closes it; it is never deleted from inside its own handlers.
//
// FrmAtualizarOrigem lets the user walk to a drive and folder and pick one file of its type;
// Ok (or a double click) runs the owning command's operation on it in the progress window. It
// opens with the keyboard on the drive list; Tab goes on to the folder list, the grid and the
// buttons, in the order they stand, each list and the grid framed while it has the keyboard.

#include <QDialog>
#include <memory>
#include <string>

#include "core/IJanelaProgresso.h"
#include "core/OrigemAtualizacao.h"

class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zezav {

class GradeLista;
class SeletorPasta;
class S_Ajuda;
class S_Drive;
class S_Mensagem;

class FrmAtualizando : public QDialog, public IJanelaProgresso {
    Q_OBJECT
public:
    static constexpr int cINICIO_MS = 200;
    static constexpr int cBARRA_MS = 500;

    explicit FrmAtualizando(QWidget* pai = nullptr);

    // The opener's protocol: the opening text, the command and its operation, the file name.
    void textoInicial(const QString& texto);
    void Acao(IAcao* acao, IOperacaoArquivo* operacao) {
        mAcao = acao;
        mOperacao = operacao;
    }
    void ArquivoSelecionado(std::string nome) { mArquivo = std::move(nome); }
    // Shows the window modally; returns once the operation has returned (or closed it).
    void exibirModal() { exec(); }
    int valorBarra() const;

    // IJanelaProgresso.
    void mensagem(std::string_view texto) override;
    // The bar swings on its own until the operation places it (at its end, once done).
    void progresso(int valor, int maximo) override;
    void processarEventos() override;
    bool cancelado() const override { return mCancelado; }
    void fechar() override;

    QLabel* lblMensagem;
    QProgressBar* pbProgresso;
    QPushButton* cmdCancelar;

    void reject() override;

protected:
    // Cancelar, which takes Enter and Esc, shows it has the focus.
    void showEvent(QShowEvent* evento) override;

private:
    void executar();

    IAcao* mAcao = nullptr;
    IOperacaoArquivo* mOperacao = nullptr;
    std::string mArquivo;
    BarraVaivem mBarra;
    QTimer* TmrExecuta;
    QTimer* tmrProgresso;
    bool mCancelado = false;
    bool mFechada = false;
};

class FrmAtualizarOrigem : public QDialog, public IDialogoOrigemAtualizacao {
    Q_OBJECT
public:
    FrmAtualizarOrigem(const DadosOrigemAtualizacao& dados, S_Ajuda* ajuda, QWidget* pai = nullptr);
    ~FrmAtualizarOrigem() override;

    void InicializarDiretorioOrigem() override;
    std::string caminhoOrigem() const override;
    void Acao(IAcao* acao, IOperacaoArquivo* operacao) override {
        mAcao = acao;
        mOperacao = operacao;
    }
    void exibirModal() override { exec(); }
    void fechar() override;

    // The folder shown (tests and the drive service point it).
    void pasta(const std::string& caminho);
    // The progress window while it runs (tests drive it); nothing otherwise.
    FrmAtualizando* progresso() const { return mProgresso; }

    QLabel* LblInformativo;
    QComboBox* DrvDrive;
    QListView* DirDiretorio;
    GradeLista* grdLista;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;
    QPushButton* cmdAjuda;

Q_SIGNALS:
    // The progress window is shown (before its modal loop runs).
    void progressoExibido(FrmAtualizando* janela);

private:
    void pastaAlterada();
    void ok();

    DadosOrigemAtualizacao mDados;
    std::shared_ptr<S_Drive> mServicoDrive;
    SeletorPasta* mSeletor;
    IAcao* mAcao = nullptr;
    IOperacaoArquivo* mOperacao = nullptr;
    FrmAtualizando* mProgresso = nullptr;
    bool mFechado = false;
};

}  // namespace zezav
