/*
 * Prints a list of pending items by describing the report in a TrabalhoRelatorio and handing it to
 * executarRelatorio, which calls back for headers and items. The statement and the list must be
 * set beforehand; without either, nothing is printed.
 */
#include "printing/A_ImprimirRelacaoPendencias.h"

#include "core/S_Mensagem.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "printing/ComandosImpressao.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

A_ImprimirRelacaoPendencias::A_ImprimirRelacaoPendencias()
    : mServicoImpressao(F_Servicos().Impressao()), mServicoMensagem(F_Servicos().Mensagem()) {}

void A_ImprimirRelacaoPendencias::executa() {
    protegido("A_ImprimirRelacaoPendencias - IAcao_executa - ERRO:", [&] {
        mServicoImpressao->executarComJanela(*this, ModoJanelaImpressao::ReciboImprimindo, "Impressão de Pendências",
                                             [this] { executaOperacao(); });
    });
}

void A_ImprimirRelacaoPendencias::executaOperacao() {
    protegido("A_ImprimirRelacaoPendencias - executaOperacao - ERRO:", [&] {
        if (!mServicoImpressao || !mDemonstrativo || !mLista) return;
        S_Impressao& impressao = *mServicoImpressao;
        TrabalhoRelatorio t;
        t.nome = "Pendências";
        // The job gets the flag's address, not its value, so a Cancelar during the run can be
        // seen.
        t.cancelar = &mCancelar;
        t.quantidade = mLista->QuantidadePendencias();
        t.cabecalho = [&](std::int16_t pagina) {
            return impressao.ImprimirCabecalhoRelacaoPendencias(*mDemonstrativo, pagina, mLista->QuantidadeErros(),
                                                               mLista->QuantidadeAvisos());
        };
        t.item = [&](int i, bool& quebra, bool forcar) {
            // Positions count from 1, the vector from 0. With mOrdem {3, 1, 2}, i = 1 prints item
            // 3; i = 4 lies beyond the order and prints item 4.
            const int posicao = static_cast<std::size_t>(i) <= mOrdem.size() ? mOrdem[static_cast<std::size_t>(i) - 1] : i;
            return impressao.ImprimirPendencia(*mLista->Pendencias().Item(posicao), quebra, forcar);
        };
        executarRelatorio(impressao, *mServicoMensagem, t);
    });
}

}  // namespace zezav
