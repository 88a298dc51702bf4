#pragma once
// The delivery commands reached from the main window: verify (code 5, Ctrl+P, toolbar button 5),
// transmit (code 10, Ctrl+T, toolbar button 10) and print receipts (code -9, Ctrl+B); the
// write commands (codes 6 and 100) are in GravacaoEntrega.h. registrarAcoesEntrega fills the
// five rows of the action factory with commands that take their windows from the maker given.
//
// Drives: the drive dialog offers the program's drive first, then the removable volumes. The
// program's drive lists the delivery files of the folder "Demonstrativos Gravados"; any other
// drive works on the one delivery file in its root.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "delivery/DialogosEntrega.h"
#include "shell/AcoesSimples.h"
#include "shell/Dialogos.h"
#include "statement/MatrizLista.h"

namespace zezav {

class E_ListaPendencias;
class IJanelaProgresso;
class VUZ;

// Code 5: verifies the open statement behind a small progress window; nothing pending gives
// "005030", otherwise the pending-item window opens. A verification that could not be
// completed gives "005036" and no list. The statement stays open.
class A_VerificarPendDemonst : public AcaoBase {
public:
    A_VerificarPendDemonst(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica);
    void executa() override;
    // The verification run, with the progress window's bar; called by the window once it painted.
    void executaOperacao(IJanelaProgresso& janela);
    // The list of the run in progress; nothing before and after a run.
    const std::shared_ptr<E_ListaPendencias>& ListaPendencias() const { return mLista; }
    void ListaPendencias(std::shared_ptr<E_ListaPendencias> lista) { mLista = std::move(lista); }

private:
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosEntrega> mFabrica;
    std::shared_ptr<E_ListaPendencias> mLista;
};

// The order of the delivery-file list: "Transmitido" first (descending for receipt printing, so
// that transmitted files come first; ascending for transmission), then company name ascending,
// periodicity ascending, month descending, statement type descending, CNPJ ascending, all as text.
void ordenarListaGravados(MatrizLista& matriz, bool impressaoRecibo);
// The delivery-file paths of the selected rows, in the order of selection.
Colecao<std::string> caminhosSelecionados(const MatrizLista& matriz, const std::vector<int>& selecionadas);

// The transmission of the delivery files chosen in the list: each is validated, the notice for
// semiannual statements is shown once per run, and each file goes to the transmission program;
// its row shows "Sim" when the program sent it.
class A_TransVariosDemonst : public AcaoBase, public IOperacaoGravados {
public:
    A_TransVariosDemonst();
    void executa() override {}
    bool impressaoRecibo() const override { return false; }
    // An invalid file stops the run (the files after it are not sent) and closes the list.
    void executaOperacao(const Colecao<std::string>& caminhos, IFormGravados& form) override;
};

// Code 10: the transmission program's "not installed" window when its INI is missing, else the
// drive dialog ("Transmitir via Internet", help 19).
class A_TransmitirDemonstrativo : public AcaoBase, public IAcaoDrive {
public:
    static constexpr const char* cTITULO = "Transmitir via Internet";
    A_TransmitirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica);
    void executa() override;
    // The drive dialog's "&Ok": the list of the delivery folder for the program's drive (the
    // drive dialog closes with the list), the single file of the root for any other drive (the
    // drive dialog stays open).
    void executaOperacao(const std::string& drive) override;
    // The ordinary files (neither folders nor hidden) in the drive's root: their number, and the
    // name of the last one seen.
    static int contarArquivosDaUnidade(const std::string& drive, std::string& nome);

private:
    void operacao(const std::string& drive);
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosEntrega> mFabrica;
    IDialogoSelecionarDrive* mDialogoDrive = nullptr;
};

// Code -9: the drive dialog ("Imprimir Recibo", help 23); the program's drive lists the delivery
// files (transmitted first, no certificate box) and prints the receipts of the rows chosen; any
// other drive prints the receipt of the delivery file in its root.
class A_SelecionarReciboParaImpressao : public AcaoBase, public IAcaoDrive {
public:
    A_SelecionarReciboParaImpressao(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica);
    void executa() override;
    void executaOperacao(const std::string& drive) override;

private:
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosEntrega> mFabrica;
    IDialogoSelecionarDrive* mDialogoDrive = nullptr;
};

// Fills the rows of codes 5, 6, 100, 10 and -9 of the action factory.
void registrarAcoesEntrega(std::shared_ptr<IFabricaDialogosEntrega> fabrica);

}  // namespace zezav
