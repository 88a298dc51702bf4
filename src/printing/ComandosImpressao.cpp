/*
 * Runs a report job item by item and gathers the ways it can end early into one clean-up path. The
 * caller supplies the header and item printing as callbacks; executarRelatorio owns the page
 * number, the page breaks and the cancel checks. A cancel, a callback's false and an exception all
 * end in falharComandoImpressao, and only the exception brings an error number to show.
 */
#include "printing/ComandosImpressao.h"

#include <string>

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "printing/S_Impressao.h"

namespace zezav {

void falharComandoImpressao(S_Impressao& impressao, S_Mensagem& mensagem, const long* numeroErro) {
    // A null numeroErro skips the message but not the clean-up below.
    if (numeroErro)
        protegido("Impressão - falha", [&] {
            mensagem.exibeMensagemErro(S_Mensagem::obtemCodigoErroPorNumeroErroVB(static_cast<std::int32_t>(*numeroErro)),
                                       Botao::cCRITICO);
        });
    impressao.ponteiroSeta();
    impressao.CancelarImpressao();
}

void avisarSemImpressora(S_Impressao& impressao, S_Mensagem& mensagem) {
    protegido("Impressão - sem impressora", [&] {
        if (const auto& caixa = mensagem.CaixaMensagem())
            caixa->exibir("Não há impressora instalada.", Botao::cOK_APENAS, impressao.NomePrograma());
    });
}

void executarRelatorio(S_Impressao& impressao, S_Mensagem& mensagem, const TrabalhoRelatorio& trabalho) {
    if (impressao.QuantidadeImpressoras() == 0) {
        avisarSemImpressora(impressao, mensagem);
        return;
    }
    // A null cancelar means the job cannot be cancelled.
    auto cancelado = [&] { return trabalho.cancelar && *trabalho.cancelar; };
    bool falhou = false;
    long numeroErro = 0;
    bool erroExecucao = false;
    try {
        impressao.processarEventos();
        falhou = cancelado();
        std::int16_t pagina = 1;
        if (!falhou) {
            impressao.NomeDocumento(trabalho.nome);
            impressao.InicializarImpressora();
            falhou = !trabalho.cabecalho(pagina);
        }
        // The first item under a header prints even when it does not fit: an item taller than
        // the page must not break pages without end.
        bool paginaComItens = false;
        // i advances only after an item has printed. If item 5 does not fit, the page breaks, the
        // header prints and item 5 is tried again with forcar true, because the new page has no
        // items yet.
        for (int i = 1; !falhou && i <= trabalho.quantidade;) {
            impressao.processarEventos();
            if (cancelado()) {
                falhou = true;
                break;
            }
            bool quebra = false;
            if (!trabalho.item(i, quebra, !paginaComItens)) {
                falhou = true;
                break;
            }
            if (quebra) {
                pagina = impressao.inserirQuebraDePagina(pagina);
                // A header that fails here ends the loop at its condition, right after the
                // continue.
                falhou = !trabalho.cabecalho(pagina);
                paginaComItens = false;
                continue;  // the same item, on the new page
            }
            paginaComItens = true;
            ++i;
        }
        if (!falhou) impressao.FinalizarImpressao();
    } catch (const ErroImpressora& e) {
        depurar(rotuloErro("Impressão - executaOperacao - ERRO:", e.numero(), e.what(), "Printer"));
        falhou = erroExecucao = true;
        numeroErro = e.numero();
    } catch (const std::exception& e) {
        depurar(rotuloErro("Impressão - executaOperacao - ERRO:", 1000, e.what(), "zezav"));
        falhou = erroExecucao = true;
        numeroErro = 1000;
    }
    // numeroErro has a meaning only when an exception set it, so other failures pass null.
    if (falhou) falharComandoImpressao(impressao, mensagem, erroExecucao ? &numeroErro : nullptr);
}

}  // namespace zezav
