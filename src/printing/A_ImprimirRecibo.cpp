/*
 * Prints delivery receipts one file at a time, each behind its own progress window.
 * executaOperacao settles where receipts come from, then checks and reads each file and leaves the
 * record in mReciboAtual, which Imprimir picks up when the window calls it. ListaDeArquivos must
 * be called first, or the loop has nothing to do. The cancel flag is shared by the window, the
 * loop and the printing step.
 */
#include "printing/A_ImprimirRecibo.h"

#include "core/S_Mensagem.h"
#include "delivery/E_Recibo.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "printing/ComandosImpressao.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"
#include "statement/CamadasDemonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

A_ImprimirRecibo::A_ImprimirRecibo()
    : mServicoImpressao(F_Servicos().Impressao()), mServicoMensagem(F_Servicos().Mensagem()) {}

A_ImprimirRecibo::~A_ImprimirRecibo() = default;

void A_ImprimirRecibo::ListaDeArquivos(const Colecao<std::string>& lista) {
    // A new list replaces the previous one instead of adding to it. Items are read from position 1
    // to Count().
    mArquivos.clear();
    for (int i = 1; i <= lista.Count(); ++i) mArquivos.push_back(lista.Item(i));
}

A_ImprimirRecibo::FonteRecibos A_ImprimirRecibo::fontePadrao() {
    auto entrega = entregaDemonstrativo(F_Servicos());
    // Without the delivery layer both functions stay empty, which executaOperacao tests for before
    // it calls either.
    if (!entrega) return {};
    return {[entrega](const std::string& c) { return entrega->ValidarArquivoRecibo(c); },
            [entrega](const std::string& c) { return entrega->ObterReciboArmazenado(c); }};
}

void A_ImprimirRecibo::executaOperacao() {
    protegido("A_ImprimirRecibo - executaOperacao - ERRO:", [&] {
        if (!mServicoImpressao) return;
        if (mServicoImpressao->QuantidadeImpressoras() == 0) {
            avisarSemImpressora(*mServicoImpressao, *mServicoMensagem);
            return;
        }
        // A source given through Recibos is kept only if both functions are set; with one missing,
        // the pair is replaced as a whole.
        if (!mFonte.validar || !mFonte.obter) mFonte = fontePadrao();
        if (!mFonte.validar || !mFonte.obter) {
            // The delivery layer is not in the program: no receipt can be read.
            mServicoMensagem->exibeMensagemErro(std::string(cMSG_OPERACAO_INDISPONIVEL), Botao::cINFORMACAO);
            return;
        }
        // Cleared once for the list, not for each file: clearing it inside the loop would lose a
        // Cancelar and go on to the next receipt.
        mCancelar = false;
        for (const std::string& caminho : mArquivos) {
            // A Cancelar in a receipt's window ends the list.
            if (mCancelar) break;
            // A file that fails the check or yields no record is passed over, and the loop goes
            // on.
            if (!mFonte.validar(caminho)) continue;
            mReciboAtual = mFonte.obter(caminho);
            if (!mReciboAtual) continue;
            mServicoImpressao->executarComJanela(*this, ModoJanelaImpressao::Imprimindo, {}, [this] { Imprimir(); });
        }
    });
}

void A_ImprimirRecibo::Imprimir() {
    protegido("A_ImprimirRecibo - IAcao_Imprimir - ERRO:", [&] {
        S_Impressao& impressao = *mServicoImpressao;
        try {
            // A Cancelar before the window's timer: nothing of this receipt prints.
            if (mCancelar || !mReciboAtual) return;
            impressao.NomeDocumento("Recibo");
            impressao.InicializarImpressora();
            // A receipt or notice that failed has shown its message and discarded its document.
            if (!impressao.ImprimirRecibo(*mReciboAtual)) return;
            impressao.FinalizarImpressao();
            // The first document is already ended here, so a failure in the notice does not take
            // back the receipt. Both conditions must hold: a late monthly statement gets the
            // notice, a late one of another period does not.
            if (mReciboAtual->ModeloReciboPrazo() == E_Recibo::cModeloForaPrazo &&
                mReciboAtual->Periodicidade() == S_Demonstrativo::cPeriodicidade_MENSAL) {
                impressao.NomeDocumento("Notificação de Lançamento");
                if (!impressao.ImprimirMAED(*mReciboAtual)) return;
                impressao.FinalizarImpressao();
            }
        } catch (const ErroImpressora& e) {
            depurar(rotuloErro("A_ImprimirRecibo - IAcao_Imprimir - ERRO:", e.numero(), e.what(), "Printer"));
            const long numero = e.numero();
            falharComandoImpressao(impressao, *mServicoMensagem, &numero);
        } catch (const std::exception& e) {
            depurar(rotuloErro("A_ImprimirRecibo - IAcao_Imprimir - ERRO:", 1000, e.what(), "zezav"));
            const long numero = 1000;
            falharComandoImpressao(impressao, *mServicoMensagem, &numero);
        }
    });
}

}  // namespace zezav
