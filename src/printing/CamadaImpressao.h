#pragma once
// The printing layer's part in the start-up: the service registry cannot link this layer, so
// the executable and the tests that print call registrarImpressao before
// F_Servicos::inicializarServicos. The registry then makes the printing service in its place
// of the creation order, and this layer's routine (F_Servicos::registrarCamada) hands it the
// services it works with. The delivery commands' printing (pending-item report, receipts) is
// plugged in at the same time.

#include "delivery/ImpressaoEntrega.h"

namespace zezav {

void registrarImpressao();

// The delivery commands' printing through A_ImprimirRelacaoPendencias and A_ImprimirRecibo.
class ImpressaoEntregaMotor final : public IImpressaoEntrega {
public:
    void imprimirRelacaoPendencias(const Demonstrativo& demonstrativo, const E_ListaPendencias& lista,
                                   std::vector<std::int16_t> ordem) override;
    void imprimirRecibos(const Colecao<std::string>& arquivos) override;
};

}  // namespace zezav
