#pragma once
// The print of an import's pending items, from the import pending-item window's "&Imprimir":
// the report of the print engine with the import's own header, the items in the list's order.
// It lives with the import because its list does; the page breaks, the header repeated on each
// page and the failure and cancel paths are the print engine's, shared with the verification
// report.
//
// The window creates the command, sets the six texts of the statement and the list, and calls
// executaOperacao directly. IAcao::executa runs the same job behind the progress window
// ("Impressão de Pendências de Importação"), whose step is IAcao::Imprimir.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class E_ListaPendenciasImportacao;
class S_Impressao;
class S_Mensagem;

class A_ImprimirPendenciasImportacao : public IAcao {
public:
    // Takes the printing and message services from the registry.
    A_ImprimirPendenciasImportacao();

    void executa() override;
    bool SalvaContexto() const override { return false; }
    bool RestauraContexto() const override { return false; }
    bool Cancelar() const override { return mCancelar; }
    void Cancelar(bool bolCancelar) override { mCancelar = bolCancelar; }
    // The progress window's step: the job itself.
    void Imprimir() override { executaOperacao(); }

    // Prints the report. Without a printer: the box "Não há impressora instalada." and nothing
    // else.
    void executaOperacao();

    // The statement as the window holds it: CNPJ, name, month "AAAAMM", special-situation code
    // and its date "AAAAMMDD", type code "0" or "1".
    void CNPJ(std::string valor) { mCNPJ = std::move(valor); }
    void Nome(std::string valor) { mNome = std::move(valor); }
    void MesAno(std::string valor) { mMesAno = std::move(valor); }
    void Situacao(std::string valor) { mSituacao = std::move(valor); }
    void DataSituacao(std::string valor) { mDataSituacao = std::move(valor); }
    void Tipo(std::string valor) { mTipo = std::move(valor); }
    // The caller's list; it must outlive the print.
    void ListaPendencias(const E_ListaPendenciasImportacao* lista) { mLista = lista; }

private:
    Rastro mRastro{"A_ImprimirPendenciasImportacao"};
    std::shared_ptr<S_Impressao> mServicoImpressao;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::string mCNPJ, mNome, mMesAno, mSituacao, mDataSituacao, mTipo;
    const E_ListaPendenciasImportacao* mLista = nullptr;
    bool mCancelar = false;
};

}  // namespace zezav
