#pragma once
// Plugs the delivery layer into the program: its routine makes the delivery persistence with
// the registry's services and hands it to the statement service's delivery door.

#include <memory>

namespace zezav {

class F_Servicos;
class P_DemonstrativoEntrega;

// The wiring routine (run at the end of F_Servicos::inicializarServicos).
void ligarEntrega(F_Servicos& servicos);
// Registers ligarEntrega under the layer name "entrega"; the executable calls it at start,
// before the services are made, and so does a test that links this layer.
void registrarCamadaEntrega();
// The delivery persistence the statement service's door holds (its receipt checks, receipt
// record and removable-drive search too); nothing before ligarEntrega ran.
std::shared_ptr<P_DemonstrativoEntrega> entregaDemonstrativo(const F_Servicos& servicos);

}  // namespace zezav
