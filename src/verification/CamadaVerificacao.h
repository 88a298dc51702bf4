#pragma once
// The verification layer's place in the program: its service, the door through which the
// statement service reaches it, and the wiring routine the executable registers.
//
//     registrarCamadaVerificacao();   // before F_Servicos::inicializarServicos
//
// After inicializarServicos, S_Demonstrativo::verificarPendencias runs this layer's driver and
// servicoVerificacao() is the process-wide S_Verificacao, wired with the registry's services.

#include <memory>

#include "statement/CamadasDemonstrativo.h"

namespace zezav {

class F_Servicos;
class S_Verificacao;

// The statement service's door to the verification (S_Verificacao::verificarPendencias).
class VerificacaoDemonstrativo final : public IVerificacaoDemonstrativo {
public:
    explicit VerificacaoDemonstrativo(std::shared_ptr<S_Verificacao> servico) : mServico(std::move(servico)) {}
    ResultadoVerificacao verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                             std::shared_ptr<E_ListaPendencias>& lista) override;

private:
    std::shared_ptr<S_Verificacao> mServico;
};

// Makes the layer's service, wires it with the registry's services and plugs the door into the
// statement service. Runs at the end of inicializarServicos once registered.
void ligarCamadaVerificacao(F_Servicos& servicos);
// Registers ligarCamadaVerificacao under "verificacao" (registering again replaces it).
void registrarCamadaVerificacao();
// The layer's service since the last ligarCamadaVerificacao; nullptr before.
std::shared_ptr<S_Verificacao> servicoVerificacao();

}  // namespace zezav
