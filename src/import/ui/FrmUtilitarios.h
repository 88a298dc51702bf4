#pragma once
// The dialogs of the statement utilities: backup (FrmDemonstrativoGravarCopiaSeguranca),
// restore (FrmDemonstrativoRestaurarCopiaSeguranca), registration-data recovery
// (FrmDemonstrativoRecuperarDadosCadastrais), and the copies' progress window
// (FrmDemonstrativoGravandoRestaurandoCopia).
//
// The three dialogs share one look: a framed instruction, a drive list and a folder list (one
// click opens a folder), the statement grid and a row of bold buttons. They open with the
// keyboard on the drive list; Tab goes on to the folder list, the grid and the buttons, in the
// order they stand, each list and the grid framed while it has the keyboard. Their rules are the
// commands' (import/A_CopiasSeguranca, import/A_RecuperarDadosCadDemons) and the list service's;
// the dialogs show and forward.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "core/IJanelaProgresso.h"
#include "import/DialogosUtilitarios.h"

class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zezav {

class GradeLista;
class S_Ajuda;
class S_Demonstrativo;
class S_FormLista;
class SeletorPasta;

// The copies' progress window: the statement being copied or restored in two lines under the
// bar. It runs the command's operation 200 ms after it shows; Cancelar (and Esc) only asks the
// command to stop, which it does at its next test.
class FrmDemonstrativoGravandoRestaurandoCopia : public QDialog, public IJanelaProgresso {
    Q_OBJECT
public:
    static constexpr int cINICIO_MS = 200;

    explicit FrmDemonstrativoGravandoRestaurandoCopia(QWidget* pai = nullptr);

    void Acao(IAcao* acao, IOperacaoCopias* operacao) {
        mAcao = acao;
        mOperacao = operacao;
    }
    void DemonstrativosSelecionados(ColecaoDemonstrativosLista selecao) { mSelecao = std::move(selecao); }

    // IJanelaProgresso: the company name; the other data on two lines; the bar.
    void mensagem(std::string_view texto) override;
    void mensagemSecundaria(std::string_view texto) override;
    void progresso(int valor, int maximo) override;
    void processarEventos() override;
    // The command's request: it answers the request when it asks about it.
    bool cancelado() const override;
    void fechar() override;

    QProgressBar* pbProgresso;
    QLabel* lblNomeEmpresarial;
    QLabel* lblDados;
    QPushButton* cmdCancelar;

    void reject() override;

protected:
    // Cancelar, which takes Enter and Esc, shows it has the focus.
    void showEvent(QShowEvent* evento) override;

private:
    void executar();

    IAcao* mAcao = nullptr;
    IOperacaoCopias* mOperacao = nullptr;
    ColecaoDemonstrativosLista mSelecao;
    QTimer* TmrExecuta;
    bool mFechada = false;
};

// What the three dialogs share.
class FrmPastaLista : public QDialog {
    Q_OBJECT
public:
    // Fills the grid with the rows, sorted as every statement list; nothing selected.
    void AtribuirLista(const ColecaoDemonstrativosLista& lista);
    // The folder shown, with its final separator.
    std::string caminho() const;
    // Shows a folder (tests point the dialog at theirs).
    void pasta(const std::string& caminho);
    // Points the folder list at the root of the drive shown in the drive list.
    void inicializarNaRaiz();

    QLabel* LblInformativo;
    QComboBox* DrvDrive;
    QListView* DirDiretorio;
    GradeLista* grdLista;
    QPushButton* cmdOk;
    QPushButton* cmdTodas = nullptr;
    QPushButton* cmdCancelar;
    QPushButton* cmdAjuda;

protected:
    struct Leiaute {
        const char* nome;
        QString titulo;
        int alturaTwips;
        // The instruction, at the left with the drive list under it (disporSeletorPasta).
        QString informativo;
        int alturaInformativo;
        QString unidade, pasta;
        int yGrade;
        bool selecaoMultipla;
        bool todos;
        int contextoAjuda;
        // Room for an explanation across the top (twips).
        int deslocamento = 0;
    };
    FrmPastaLista(const Leiaute& leiaute, S_Ajuda* ajuda, QWidget* pai, std::string codigoFalhaDrive = "005040",
                  std::function<bool(const std::string&)> recusarDrive = {});

    // Hooks of the folder list and the grid.
    virtual void pastaAlterada() {}
    virtual void selecaoAlterada() {}

    SeletorPasta* mSeletor;
    std::shared_ptr<S_FormLista> mServicoLista;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
};

// What backup and restore share: several rows selected (Todos selects all or none), Ok runs the
// command's operation over them in the copies' progress window.
class FrmCopiasLista : public FrmPastaLista {
    Q_OBJECT
public:
    // Selects every row, or none when every row was selected (Todos).
    void todas();
    // Runs the command over the selected rows in the progress window (Ok); the dialog stays as
    // it was (list, folder, selection) unless the command closed it.
    void ok();

Q_SIGNALS:
    // The progress window is shown (before its modal loop runs).
    void progressoExibido(FrmDemonstrativoGravandoRestaurandoCopia* janela);

protected:
    using FrmPastaLista::FrmPastaLista;
    void definirAcao(IAcao* acao, IOperacaoCopias* operacao) {
        mAcao = acao;
        mOperacao = operacao;
    }
    // Closes the dialog, once the progress window has closed when it is shown.
    void encerrar();
    void conectarBotoes();
    void selecaoAlterada() override;

private:
    IAcao* mAcao = nullptr;
    IOperacaoCopias* mOperacao = nullptr;
    FrmDemonstrativoGravandoRestaurandoCopia* mProgresso = nullptr;
    bool mFechado = false;
};

// Backup: every stored statement, the destination's drive and folder; an optical drive is refused.
class FrmDemonstrativoGravarCopiaSeguranca : public FrmCopiasLista, public IDialogoGravarCopia {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 26;
    explicit FrmDemonstrativoGravarCopiaSeguranca(S_Ajuda* ajuda, QWidget* pai = nullptr);

    void AtribuirLista(const ColecaoDemonstrativosLista& lista) override { FrmPastaLista::AtribuirLista(lista); }
    void InicializarDiretorioDestino() override { inicializarNaRaiz(); }
    std::string caminhoDestino() const override { return caminho(); }
    void Acao(IAcao* acao, IOperacaoCopias* operacao) override { definirAcao(acao, operacao); }
    void exibirModal() override { exec(); }
};

// Restore: the backup copies found under the folder shown, read again at every change of folder.
class FrmDemonstrativoRestaurarCopiaSeguranca : public FrmCopiasLista, public IDialogoRestaurarCopia {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 27;
    explicit FrmDemonstrativoRestaurarCopiaSeguranca(S_Ajuda* ajuda, QWidget* pai = nullptr);

    void InicializarDiretorioOrigem() override { inicializarNaRaiz(); }
    std::string caminhoOrigem() const override { return caminho(); }
    void Acao(IAcao* acao, IOperacaoCopias* operacao) override { definirAcao(acao, operacao); }
    void exibirModal() override { exec(); }
    void fechar() override { encerrar(); }

protected:
    void pastaAlterada() override;
};

// Registration-data recovery: the stored statements of the destination's CNPJ root in the
// folder shown, the destination left out; one row is chosen (Ok or a double click).
class FrmDemonstrativoRecuperarDadosCadastrais : public FrmPastaLista, public IDialogoRecuperarDados {
    Q_OBJECT
public:
    static constexpr int cAJUDA = 28;
    explicit FrmDemonstrativoRecuperarDadosCadastrais(S_Ajuda* ajuda, QWidget* pai = nullptr);

    void CNPJDestino(const std::string& cnpj) override { mCNPJDestino = cnpj; }
    void InicializarDiretorioOrigem(const std::string& pasta) override;
    void Acao(A_RecuperarDadosCadDemons* acao) override { mAcao = acao; }
    void Texto(const std::string& texto) override;
    void exibirModal() override { exec(); }
    void fechar() override { done(QDialog::Accepted); }
    // Hands the current row to the command (Ok).
    void ok();

    QLabel* lblTexto;

protected:
    void pastaAlterada() override;
    void selecaoAlterada() override;

private:
    A_RecuperarDadosCadDemons* mAcao = nullptr;
    std::string mCNPJDestino;
};

// The desktop's maker of the utilities' dialogs, opened over the active window with the running
// program's help.
class FabricaDialogosUtilitariosQt : public IFabricaDialogosUtilitarios {
public:
    std::unique_ptr<IDialogoGravarCopia> criarGravarCopia() override;
    std::unique_ptr<IDialogoRestaurarCopia> criarRestaurarCopia() override;
    std::unique_ptr<IDialogoRecuperarDados> criarRecuperarDados() override;
    std::unique_ptr<IJanelaPendenciasImportacao> criarPendenciasImportacao() override;
};

// Registers the import's and the utilities' commands with the desktop's dialogs; the
// executable calls it at start.
void registrarUtilitariosDesktop();

}  // namespace zezav
