/*
 * Holds the single printing object shared by the delivery commands and hands it out on request.
 * Callers get the object set earlier or, when none is set, a substitute whose two operations both
 * end in the same notice.
 */
#include "delivery/ImpressaoEntrega.h"

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "statement/CamadasDemonstrativo.h"

namespace zezav {

namespace {

// Stands in while the print engine is not in the program: the user is told, nothing prints.
class ImpressaoIndisponivel final : public IImpressaoEntrega {
public:
    void imprimirRelacaoPendencias(const Demonstrativo&, const E_ListaPendencias&, std::vector<std::int16_t>) override {
        avisar();
    }
    void imprimirRecibos(const Colecao<std::string>&) override { avisar(); }

private:
    static void avisar() {
        // With no message service the notice is skipped.
        if (auto m = F_Servicos().Mensagem())
            m->exibeMensagemErro(std::string(cMSG_OPERACAO_INDISPONIVEL), Botao::cINFORMACAO);
    }
};

// A static inside a function is built on first use, so it can be set even while other files'
// globals are still being initialized.
std::shared_ptr<IImpressaoEntrega>& atual() {
    static std::shared_ptr<IImpressaoEntrega> impressao;
    return impressao;
}

}  // namespace

void definirImpressaoEntrega(std::shared_ptr<IImpressaoEntrega> impressao) { atual() = std::move(impressao); }

std::shared_ptr<IImpressaoEntrega> impressaoEntrega() {
    if (atual()) return atual();
    return std::make_shared<ImpressaoIndisponivel>();
}

}  // namespace zezav
