#pragma once
// The notice of the penalty for late delivery ("NOTIFICAÇÃO DE LANÇAMENTO"), printed through
// the page engine: a title block and seven sections, each kept on one page.

#include <string>
#include <string_view>
#include <vector>

#include "printing/MotorPagina.h"

namespace zezav {

class S_Calendario;
class E_Recibo;

class ImpressaoMulta {
public:
    // The services are the printing service's slots, filled at start-up.
    ImpressaoMulta(MotorPagina& motor, const std::shared_ptr<S_Calendario>& calendario,
                   const std::shared_ptr<S_Mensagem>& mensagem)
        : mMotor(motor), mCalendario(calendario), mMensagem(mensagem) {}
    ImpressaoMulta(const ImpressaoMulta&) = delete;
    ImpressaoMulta& operator=(const ImpressaoMulta&) = delete;

    // The notice of the penalty for late delivery, as a document of its own after the
    // receipt's. A receipt whose notice model is not "1", "2" or "3" is damaged: message
    // "005370" and False, nothing printed. It does not end the document.
    bool ImprimirMAED(const E_Recibo& objRecibo);
    // The penalty's percentage for a months-late text: 2 a month, at most 20 ("0" .. "20").
    static std::string calcularPercentualMulta(std::string_view qtdMeses);

private:
    bool imprimirCabecalhoNotificacaoMulta(std::string_view titulo);
    // The notice's seven sections.
    std::vector<Roteiro> secoesNotificacao(const E_Recibo& recibo, std::string_view fatos);

    MotorPagina& mMotor;
    const std::shared_ptr<S_Calendario>& mCalendario;
    const std::shared_ptr<S_Mensagem>& mMensagem;
};

}  // namespace zezav
