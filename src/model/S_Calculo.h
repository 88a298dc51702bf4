#pragma once
// Service: formula evaluation. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Ficha;

class S_Calculo {
public:
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }

private:
    Rastro mRastro{"S_Calculo"};
    std::shared_ptr<S_Ficha> mServicoFicha;
};

}  // namespace zezav
