/*
 * Builds one S_Verificacao from the registry's services and shares it two ways: through the door
 * given to the statement service and through the slot servicoVerificacao reads. Both hold the same
 * instance, so a setting changed through one is seen by the other.
 */
#include "verification/CamadaVerificacao.h"

#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Credito.h"
#include "reference/S_Meses.h"
#include "reference/S_Produto.h"
#include "reference/S_Retido.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "statement/S_Demonstrativo.h"
#include "verification/S_Verificacao.h"

namespace zezav {

namespace {
std::shared_ptr<S_Verificacao>& slot() {
    // Made on first use, so the slot does not depend on the initialisation order of other files'
    // statics.
    static std::shared_ptr<S_Verificacao> servico;
    return servico;
}
}  // namespace

ResultadoVerificacao VerificacaoDemonstrativo::verificarPendencias(Demonstrativo& demonstrativo,
                                                                    IJanelaProgresso& progresso,
                                                                    std::shared_ptr<E_ListaPendencias>& lista) {
    return mServico->verificarPendencias(demonstrativo, progresso, lista);
}

// Needs the registry's statement service to exist already, as it is dereferenced at the end.
// Running it again builds a new service and replaces both the slot and the door.
void ligarCamadaVerificacao(F_Servicos& servicos) {
    auto servico = std::make_shared<S_Verificacao>();
    servico->ServicoMensagem(servicos.Mensagem());
    servico->ServicoMeses(servicos.Meses());
    servico->ServicoProdutos(servicos.Produto());
    servico->ServicoCNPJ(servicos.CNPJ());
    servico->ServicoCPF(servicos.CPF());
    servico->ServicoCredito(servicos.Credito());
    servico->ServicoRetido(servicos.Retido());
    slot() = servico;
    servicos.Demonstrativo()->Verificacao(std::make_shared<VerificacaoDemonstrativo>(servico));
}

void registrarCamadaVerificacao() { F_Servicos::registrarCamada("verificacao", &ligarCamadaVerificacao); }

std::shared_ptr<S_Verificacao> servicoVerificacao() { return slot(); }

}  // namespace zezav
