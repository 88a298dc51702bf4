/*
 * Makes one delivery persistence, hands it the registry's services and puts it behind the
 * statement service's delivery door, where the accessor below finds the same object again.
 */
#include "delivery/LigacaoEntrega.h"

#include "delivery/P_DemonstrativoEntrega.h"
#include "servicos/F_Servicos.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

void ligarEntrega(F_Servicos& servicos) {
    auto entrega = std::make_shared<P_DemonstrativoEntrega>();
    entrega->ServicoArquivo(servicos.Arquivo());
    entrega->ServicoMensagem(servicos.Mensagem());
    entrega->ServicoUF(servicos.UF());
    entrega->ServicoCNPJ(servicos.CNPJ());
    entrega->ServicoDrive(servicos.Drive());
    entrega->ServicoMeses(servicos.Meses());
    entrega->PersistenciaDemonstrativo(servicos.PerDemonstrativo());
    servicos.Demonstrativo()->Entrega(entrega);
}

void registrarCamadaEntrega() { F_Servicos::registrarCamada("entrega", &ligarEntrega); }

// The door holds the interface, so the cast answers null while the door is empty or when it holds
// another implementation.
std::shared_ptr<P_DemonstrativoEntrega> entregaDemonstrativo(const F_Servicos& servicos) {
    return std::dynamic_pointer_cast<P_DemonstrativoEntrega>(servicos.Demonstrativo()->Entrega());
}

}  // namespace zezav
