#pragma once
// The print of a verification's pending items, from the pending-item window's "&Imprimir": a
// report in the window's order with its header on every page, breaking pages at line 65.
//
// The window creates the command, sets the statement, the list and a copy of its order, and
// calls executaOperacao directly; IAcao::executa runs the same behind the progress window
// (FrmReciboImprimindo, "Impressão de Pendências"), whose Cancelar stops the job at its next
// item. Nothing is printed, and no second message shown, after a failed or cancelled step.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class Demonstrativo;
class E_ListaPendencias;
class S_Impressao;
class S_Mensagem;

class A_ImprimirRelacaoPendencias : public IAcao {
public:
    // Takes the printing and message services from the registry.
    A_ImprimirRelacaoPendencias();

    void executa() override;
    bool SalvaContexto() const override { return false; }
    bool RestauraContexto() const override { return false; }
    bool Cancelar() const override { return mCancelar; }
    void Cancelar(bool bolCancelar) override { mCancelar = bolCancelar; }
    void Imprimir() override {}

    // Prints the report. Without a printer: the box "Não há impressora instalada." and nothing
    // else.
    void executaOperacao();

    // The statement and the list are the caller's and must outlive the print.
    void Demonstrativo(const zezav::Demonstrativo* demonstrativo) { mDemonstrativo = demonstrativo; }
    void ListaPendencias(const E_ListaPendencias* lista) { mLista = lista; }
    // Element i: the position in the list of the item printed i-th (copied). A list printed
    // without an order, or beyond it, goes in the list's own order.
    void OrdenacaoListaPendencias(std::vector<std::int16_t> ordem) { mOrdem = std::move(ordem); }

private:
    Rastro mRastro{"A_ImprimirRelacaoPendencias"};
    std::shared_ptr<S_Impressao> mServicoImpressao;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    const zezav::Demonstrativo* mDemonstrativo = nullptr;
    const E_ListaPendencias* mLista = nullptr;
    std::vector<std::int16_t> mOrdem;
    bool mCancelar = false;
};

}  // namespace zezav
