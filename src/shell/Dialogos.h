#pragma once
// The shell's small modal dialogs as the commands see them. The desktop makes Qt dialogs
// (FrmVUZSobre, FrmVQRTAB, FrmSelecionarDrive); tests make recording ones. The application
// object holds the maker (VUZ::Dialogos()).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zezav {

// About the program.
class IDialogoSobre {
public:
    virtual ~IDialogoSobre() = default;
    // The caption.
    virtual void preencheSiglaVUZ(const std::string& nome) = 0;
    // The maker's line ends with the date's year; outside the delivered build the whole date
    // shows as well.
    virtual void preencheDataVersao(const std::string& dataVersao, const std::string& tipoCompilacao) = 0;
    // Address opened by the link.
    virtual void URL(const std::string& endereco) = 0;
    // Shows the dialog modally; returns when it is closed.
    virtual void exibirModal() = 0;
};

// About the reference tables.
class IDialogoSobreTabelas {
public:
    virtual ~IDialogoSobreTabelas() = default;
    virtual void preencheDataVersao(const std::string& data) = 0;
    virtual void preencheDescricaoVersao(const std::string& descricao) = 0;
    virtual void URL(const std::string& endereco) = 0;
    virtual void exibirModal() = 0;
};

// A command that works on a drive the user chose (transmit, print a receipt).
class IAcaoDrive {
public:
    virtual ~IAcaoDrive() = default;
    // The chosen drive's root, with its final separator.
    virtual void executaOperacao(const std::string& drive) = 0;
};

// The drive choice: the program's drive first, then the removable volumes. Ok hands the chosen
// drive to the owning command, which hides the dialog when it goes on to its next screen.
class IDialogoSelecionarDrive {
public:
    virtual ~IDialogoSelecionarDrive() = default;
    virtual void atribuirTitulo(const std::string& titulo) = 0;
    virtual void AtribuirHelpContext(int contexto) = 0;
    virtual void Acao(IAcaoDrive* acao) = 0;
    virtual void exibirModal() = 0;
    // Ends the modal display (the owning command moving on, or Cancel).
    virtual void ocultar() = 0;
    // Enables or disables "&Ok" (the owning command disables it while its operation runs).
    virtual void habilitarOk(bool habilitado) { (void)habilitado; }
    // The window's handle as the transmission library receives it; 0 when there is none.
    virtual std::int32_t janela() const { return 0; }
};

class IFabricaDialogos {
public:
    virtual ~IFabricaDialogos() = default;
    virtual std::unique_ptr<IDialogoSobre> criarSobre() = 0;
    virtual std::unique_ptr<IDialogoSobreTabelas> criarSobreTabelas() = 0;
    virtual std::unique_ptr<IDialogoSelecionarDrive> criarSelecionarDrive() = 0;
};

// The drive dialog's rules without its window: the drives offered, the chosen drive and what Ok
// does. The desktop dialog and the tests share it.
class SelecaoDrive {
public:
    // The drives of S_Drive::IncluirDrives; the first becomes the chosen one.
    void carregar(std::vector<std::string> drives);
    const std::vector<std::string>& drives() const { return mDrives; }
    // The entry the user picked (0-based); the chosen drive follows.
    void selecionar(int indice);
    const std::string& driveEscolhido() const { return mDrive; }
    void Acao(IAcaoDrive* acao) { mAcao = acao; }
    // Hands the chosen drive to the owning command; nothing without one or without a drive.
    void ok();

private:
    std::vector<std::string> mDrives;
    std::string mDrive;
    IAcaoDrive* mAcao = nullptr;
};

}  // namespace zezav
