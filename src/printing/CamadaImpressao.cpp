#include "printing/CamadaImpressao.h"

#include <memory>

#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

void registrarImpressao() {
    F_Servicos::registrarCriadorImpressao([] { return std::make_shared<S_Impressao>(); });
    definirImpressaoEntrega(std::make_shared<ImpressaoEntregaMotor>());
}

}  // namespace zezav
