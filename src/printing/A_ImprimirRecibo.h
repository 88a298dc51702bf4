#pragma once
// The print of delivery receipts, for the receipt-selection command: for each delivery file of
// the list, its receipt is checked and read, and printed behind the progress window
// ("Impressão"); the receipt of a monthly statement delivered late is followed by the notice of
// the penalty as a second document.
//
// Cancelar of the progress window discards the document and stops the list: the flag is read
// before each file and before its receipt prints. A receipt that fails stops its file (no
// notice after it, no end of a discarded document); the next file is printed all the same.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class E_Recibo;
class S_Impressao;
class S_Mensagem;

class A_ImprimirRecibo : public IAcao {
public:
    // Where the receipts come from: the check of a delivery file's receipt (it shows its own
    // message and answers False) and the receipt record read from both files (nothing when
    // they cannot be read). The delivery layer's by default; without it the command shows
    // "004100" and prints nothing.
    struct FonteRecibos {
        std::function<bool(const std::string& caminhoEntrega)> validar;
        std::function<std::shared_ptr<E_Recibo>(const std::string& caminhoEntrega)> obter;
    };

    // Takes the printing and message services from the registry.
    A_ImprimirRecibo();
    ~A_ImprimirRecibo() override;

    // Nothing: the command is not run from the menu.
    void executa() override {}
    bool SalvaContexto() const override { return false; }
    bool RestauraContexto() const override { return false; }
    bool Cancelar() const override { return mCancelar; }
    void Cancelar(bool bolCancelar) override { mCancelar = bolCancelar; }
    // The printing step the progress window runs: the current receipt, and its notice when due.
    void Imprimir() override;

    // Prints the receipt of every file of the list, in order. Without a printer: the box "Não
    // há impressora instalada." and nothing else.
    void executaOperacao();
    // The delivery files to print (full paths), in print order. The list is copied: the
    // caller's collection stays as it is.
    void ListaDeArquivos(const Colecao<std::string>& lista);
    void Recibos(FonteRecibos fonte) { mFonte = std::move(fonte); }

private:
    FonteRecibos fontePadrao();

    Rastro mRastro{"A_ImprimirRecibo"};
    std::shared_ptr<S_Impressao> mServicoImpressao;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    FonteRecibos mFonte;
    std::vector<std::string> mArquivos;
    std::shared_ptr<E_Recibo> mReciboAtual;
    bool mCancelar = false;
};

}  // namespace zezav
