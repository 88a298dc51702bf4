/*
 * Connects the printing layer to the service registry at start-up, without the registry having to
 * link it. Registration only hands over a creator and a wiring routine; ligarImpressao does its
 * work later, when the registry calls it with the other services at hand. The delivery printing
 * object is the exception, made and handed over at once.
 */
#include "printing/CamadaImpressao.h"

#include <memory>

#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

// The printing service's twelve services, once the registry has made and wired its own.
void ligarImpressao(F_Servicos& servicos) {
    const auto impressao = servicos.Impressao();
    // Without a printing service there is nothing to wire.
    if (!impressao) return;
    impressao->ServicoFicha(servicos.Ficha());
    impressao->ServicoProdutos(servicos.Produto());
    impressao->ServicoCreditos(servicos.Credito());
    impressao->ServicoRetidos(servicos.Retido());
    impressao->ServicoForm(servicos.Form());
    impressao->ServicoCNPJ(servicos.CNPJ());
    impressao->ServicoTipoLogradouro(servicos.TipoLogradouro());
    impressao->ServicoMensagem(servicos.Mensagem());
    impressao->ServicoDemonstrativo(servicos.Demonstrativo());
    impressao->ServicoCalendario(servicos.Calendario());
    impressao->ServicoMeses(servicos.Meses());
    impressao->ServicoCPF(servicos.CPF());
}

}  // namespace

void registrarImpressao() {
    F_Servicos::registrarCriadorImpressao([] { return std::make_shared<S_Impressao>(); });
    F_Servicos::registrarCamada("impressao", &ligarImpressao);
    definirImpressaoEntrega(std::make_shared<ImpressaoEntregaMotor>());
}

}  // namespace zezav
