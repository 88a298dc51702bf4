#pragma once
// The printing layer's part in the start-up: the service registry cannot link this layer, so
// the executable and the tests that print call registrarImpressao before
// F_Servicos::inicializarServicos; the registry then makes the printing service in its place
// and injects its services.

namespace zezav {

void registrarImpressao();

}  // namespace zezav
