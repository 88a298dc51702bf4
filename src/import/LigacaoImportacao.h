#pragma once
// Plugs the import layer into the program: its routine makes the import persistence with the
// registry's services and hands it to the statement service's import door.

#include <memory>

namespace zezav {

class F_Servicos;
class P_DemonstrativoImportacao;

// The wiring routine (run at the end of F_Servicos::inicializarServicos).
void ligarImportacao(F_Servicos& servicos);
// Registers ligarImportacao under the layer name "importacao"; the executable calls it at start,
// before the services are made, and so does a test that links this layer.
void registrarCamadaImportacao();
// The import persistence behind the statement service's door; nothing before ligarImportacao ran.
std::shared_ptr<P_DemonstrativoImportacao> importacaoDemonstrativo(const F_Servicos& servicos);

}  // namespace zezav
