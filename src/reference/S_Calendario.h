#pragma once
// Service: dates and periods. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Meses;

class S_Calendario {
public:
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }

private:
    Rastro mRastro{"S_Calendario"};
    std::shared_ptr<S_Meses> mServicoMeses;
};

}  // namespace zezav
