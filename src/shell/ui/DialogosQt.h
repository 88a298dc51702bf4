#pragma once
// The shell's small modal dialogs: About the program (FrmVUZSobre), About the tables (FrmVQRTAB)
// and the drive choice (FrmSelecionarDrive), and the maker the application object uses.

#include <QDialog>
#include <QPointer>

#include "shell/Dialogos.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zezav {

class S_Ajuda;

class FrmVUZSobre : public QDialog, public IDialogoSobre {
    Q_OBJECT
public:
    explicit FrmVUZSobre(QWidget* pai = nullptr);
    void preencheSiglaVUZ(const std::string& nome) override;
    void preencheDataVersao(const std::string& dataVersao, const std::string& tipoCompilacao) override;
    // The address the link shows and opens (through the application object).
    void URL(const std::string& endereco) override;
    const std::string& URL() const { return mURL; }
    void exibirModal() override { exec(); }

    QLabel* lblURL;
    QLabel* lblDireitos;
    QLabel* lblDataVersaoDesenvolvimento;
    QPushButton* cmdOk;

private:
    std::string mURL;
    QString mDireitos;
};

class FrmVQRTAB : public QDialog, public IDialogoSobreTabelas {
    Q_OBJECT
public:
    explicit FrmVQRTAB(QWidget* pai = nullptr);
    void preencheDataVersao(const std::string& data) override;
    void preencheDescricaoVersao(const std::string& descricao) override;
    // The address the link shows and opens (through the application object).
    void URL(const std::string& endereco) override;
    const std::string& URL() const { return mURL; }
    void exibirModal() override { exec(); }

    QLabel* lblVersao;
    QLabel* lblDescricao;
    QLabel* lblURL;
    QPushButton* cmdOk;

private:
    std::string mURL;
};

class FrmSelecionarDrive : public QDialog, public IDialogoSelecionarDrive {
    Q_OBJECT
public:
    // The drives offered come from the drive service; the help button opens the dialog's topic.
    FrmSelecionarDrive(std::vector<std::string> drives, S_Ajuda* ajuda, QWidget* pai = nullptr);
    void atribuirTitulo(const std::string& titulo) override;
    void AtribuirHelpContext(int contexto) override { mContexto = contexto; }
    int HelpContext() const { return mContexto; }
    void Acao(IAcaoDrive* acao) override { mSelecao.Acao(acao); }
    void exibirModal() override { exec(); }
    void ocultar() override { done(QDialog::Rejected); }
    void habilitarOk(bool habilitado) override;
    std::int32_t janela() const override { return static_cast<std::int32_t>(winId()); }
    const SelecaoDrive& selecao() const { return mSelecao; }

    QComboBox* cboUnidade;
    QPushButton* cmdOk;
    QPushButton* CmdCancelar;
    QPushButton* cmdAjuda;

private:
    SelecaoDrive mSelecao;
    S_Ajuda* mAjuda;
    int mContexto = 0;
};

// Makes the dialogs over the main window.
class FabricaDialogosQt : public IFabricaDialogos {
public:
    void Dono(QWidget* dono) { mDono = dono; }
    void Ajuda(S_Ajuda* ajuda) { mAjuda = ajuda; }
    std::unique_ptr<IDialogoSobre> criarSobre() override;
    std::unique_ptr<IDialogoSobreTabelas> criarSobreTabelas() override;
    std::unique_ptr<IDialogoSelecionarDrive> criarSelecionarDrive() override;

private:
    QPointer<QWidget> mDono;
    S_Ajuda* mAjuda = nullptr;
};

}  // namespace zezav
