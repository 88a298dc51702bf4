/*
 * Keeps the two counters in step with the collection: inserir counts a pending item and then
 * appends it, and both ends of the list's life leave a trace line.
 */
#include "import/E_ListaPendenciasImportacao.h"

namespace zezav {

E_ListaPendenciasImportacao::E_ListaPendenciasImportacao() {
    depurar(">>>>> E_ListaPendenciasImportacao INÍCIO - " + std::to_string(valorDepuracao()));
}

E_ListaPendenciasImportacao::~E_ListaPendenciasImportacao() {
    depurar("<<<<< E_ListaPendenciasImportacao FIM - " + std::to_string(valorDepuracao()));
}

void E_ListaPendenciasImportacao::inserir(std::shared_ptr<E_PendenciaImportacao> objPendencia) {
    if (!objPendencia) {
        depurar("E_ListaPendenciasImportacao - inserir - pendência vazia");
        return;
    }
    // Tipo must be read before the pointer is moved into the collection below.
    if (objPendencia->Tipo() == E_PendenciaImportacao::cTIPO_ERRO) ++mQuantidadeErros;
    else if (objPendencia->Tipo() == E_PendenciaImportacao::cTIPO_AVISO) ++mQuantidadeAvisos;
    mPendencias.Add(std::move(objPendencia));
}

}  // namespace zezav
