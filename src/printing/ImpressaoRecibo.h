#pragma once
// The delivery receipt, printed through the page engine: a title block and eight blocks of
// steps, each kept on one page.

#include <string_view>
#include <vector>

#include "printing/MotorPagina.h"

namespace zezav {

class S_CNPJ;
class S_Calendario;
class S_Meses;
class E_Recibo;

class ImpressaoRecibo {
public:
    // The services are the printing service's slots, filled at start-up.
    ImpressaoRecibo(MotorPagina& motor, const std::shared_ptr<S_Calendario>& calendario,
                    const std::shared_ptr<S_CNPJ>& cnpj, const std::shared_ptr<S_Meses>& meses)
        : mMotor(motor), mCalendario(calendario), mCNPJ(cnpj), mMeses(meses) {}
    ImpressaoRecibo(const ImpressaoRecibo&) = delete;
    ImpressaoRecibo& operator=(const ImpressaoRecibo&) = delete;

    // The delivery receipt of a delivered statement from the current position (the top of the
    // page after InicializarImpressora), in blocks; a block that would pass the bottom of the
    // printable area starts a new page. It does not end the document.
    bool ImprimirRecibo(const E_Recibo& objRecibo);

private:
    bool imprimirCabecalhoRecibo(std::string_view periodicidade);
    // The receipt's blocks after its title, each printed whole on one page.
    std::vector<Roteiro> blocosRecibo(const E_Recibo& recibo);

    MotorPagina& mMotor;
    const std::shared_ptr<S_Calendario>& mCalendario;
    const std::shared_ptr<S_CNPJ>& mCNPJ;
    const std::shared_ptr<S_Meses>& mMeses;
};

}  // namespace zezav
