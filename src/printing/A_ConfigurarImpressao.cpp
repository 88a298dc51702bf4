#include "printing/A_ConfigurarImpressao.h"

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

A_ConfigurarImpressao::A_ConfigurarImpressao()
    : mServicoImpressao(F_Servicos().Impressao()), mServicoMensagem(F_Servicos().Mensagem()) {}

void A_ConfigurarImpressao::executa() {
    // No printer, or a failure of the dialog: message "990401", titled with the main window's
    // caption. Closing the dialog with Cancelar changes nothing and shows nothing.
    const bool feito = protegido("A_ConfigurarImpressao - IAcao_executa - ERRO:", false, [&] {
        if (!mServicoImpressao || !mServicoImpressao->Impressora() || mServicoImpressao->QuantidadeImpressoras() == 0)
            return false;
        mServicoImpressao->Impressora()->Configurar("Configurar Impressão", cCONTEXTO_AJUDA);
        return true;
    });
    if (!feito)
        protegido("A_ConfigurarImpressao - IAcao_executa - ERRO:",
                  [&] { mServicoMensagem->exibeMensagemErro("990401", Botao::cCRITICO); });
}

}  // namespace zezav
