#pragma once
// Service: products and product groups. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Calendario;

class S_Produto {
public:
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }

private:
    Rastro mRastro{"S_Produto"};
    std::shared_ptr<S_Calendario> mServicoCalendario;
};

}  // namespace zezav
