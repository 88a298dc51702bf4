/*
 * Prints the pending items of an import by describing the report to a shared print routine.
 * executaOperacao fills a job with a title, an item count and two callbacks, one for the page
 * header and one for a single item, and executarRelatorio drives them. The texts and the list must
 * be set beforehand; without a list nothing is printed.
 */
#include "import/A_ImprimirPendenciasImportacao.h"

#include "core/S_Mensagem.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "printing/ComandosImpressao.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

A_ImprimirPendenciasImportacao::A_ImprimirPendenciasImportacao()
    : mServicoImpressao(F_Servicos().Impressao()), mServicoMensagem(F_Servicos().Mensagem()) {}

void A_ImprimirPendenciasImportacao::executa() {
    protegido("A_ImprimirPendenciasImportacao - IAcao_executa - ERRO:", [&] {
        mServicoImpressao->executarComJanela(*this, ModoJanelaImpressao::Imprimindo,
                                             "Impressão de Pendências de Importação", [this] { Imprimir(); });
    });
}

void A_ImprimirPendenciasImportacao::executaOperacao() {
    protegido("A_ImprimirPendenciasImportacao - executaOperacao - ERRO:", [&] {
        if (!mServicoImpressao || !mLista) return;
        S_Impressao& impressao = *mServicoImpressao;
        TrabalhoRelatorio t;
        t.nome = "Pendências de Importação";
        // Passed as a pointer, so a cancel set while the job runs is visible to the print routine.
        t.cancelar = &mCancelar;
        t.quantidade = mLista->QuantidadePendencias();
        // The callbacks capture locals by reference and must not be kept beyond this call.
        t.cabecalho = [&](std::int16_t pagina) {
            return impressao.ImprimirCabecalhoRelacaoPendenciasImportacao(mCNPJ, mNome, mMesAno, mSituacao, mDataSituacao,
                                                                         mTipo, pagina, mLista->QuantidadeErros(),
                                                                         mLista->QuantidadeAvisos());
        };
        t.item = [&](int i, bool& quebra, bool forcar) {
            const auto& p = *mLista->Pendencias().Item(i);
            return impressao.ImprimirPendenciaImportacao(p.Registro(), p.TipoRegistro(), p.OrdemCampo(),
                                                         p.Mensagem().get(), quebra, forcar);
        };
        executarRelatorio(impressao, *mServicoMensagem, t);
    });
}

}  // namespace zezav
