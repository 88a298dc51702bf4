#pragma once
// Command "&Configurar Impressão..." (action code -15): the printer set-up dialog, titled
// "Configurar Impressão" with help topic 8; the next documents print on the printer chosen
// there. Without a printer it shows "990401" instead. The open statement stays open.

#include <memory>

#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class S_Impressao;
class S_Mensagem;

class A_ConfigurarImpressao : public IAcao {
public:
    static constexpr int cCODIGO_ACAO = -15;
    static constexpr int cCONTEXTO_AJUDA = 8;

    // Takes the printing and message services from the registry.
    A_ConfigurarImpressao();

    void executa() override;
    bool SalvaContexto() const override { return false; }
    bool RestauraContexto() const override { return false; }
    bool Cancelar() const override { return false; }
    void Cancelar(bool) override {}
    void Imprimir() override {}

private:
    Rastro mRastro{"A_ConfigurarImpressao"};
    std::shared_ptr<S_Impressao> mServicoImpressao;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
