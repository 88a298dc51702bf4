// The delivery commands' printing, done by the print engine's own commands.
#include "delivery/ImpressaoEntrega.h"
#include "printing/A_ImprimirRecibo.h"
#include "printing/A_ImprimirRelacaoPendencias.h"
#include "printing/CamadaImpressao.h"

namespace zezav {

void ImpressaoEntregaMotor::imprimirRelacaoPendencias(const Demonstrativo& demonstrativo, const E_ListaPendencias& lista,
                                                      std::vector<std::int16_t> ordem) {
    // The action lives for this call only. It receives the addresses of demonstrativo and lista,
    // which remain the caller's, and its inputs must be set before executaOperacao runs.
    A_ImprimirRelacaoPendencias acao;
    acao.Demonstrativo(&demonstrativo);
    acao.ListaPendencias(&lista);
    // ordem is this method's own copy, so it can be moved on.
    acao.OrdenacaoListaPendencias(std::move(ordem));
    acao.executaOperacao();
}

void ImpressaoEntregaMotor::imprimirRecibos(const Colecao<std::string>& arquivos) {
    // The list of files goes in first, because executaOperacao takes no arguments.
    A_ImprimirRecibo acao;
    acao.ListaDeArquivos(arquivos);
    acao.executaOperacao();
}

}  // namespace zezav
