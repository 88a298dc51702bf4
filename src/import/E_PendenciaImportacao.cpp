/*
 * Traces the creation and destruction of each pending item, whose fields start from their in-class
 * defaults.
 */
#include "import/E_PendenciaImportacao.h"

namespace zezav {

E_PendenciaImportacao::E_PendenciaImportacao() {
    depurar(">>>>> E_PendenciaImportacao INÍCIO - " + std::to_string(valorDepuracao()));
}

E_PendenciaImportacao::~E_PendenciaImportacao() {
    depurar("<<<<< E_PendenciaImportacao FIM - " + std::to_string(valorDepuracao()));
}

}  // namespace zezav
