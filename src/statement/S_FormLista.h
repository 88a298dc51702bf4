#pragma once
// Service: rows of the statement list grids. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Demonstrativo;

class S_FormLista {
public:
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }

private:
    Rastro mRastro{"S_FormLista"};
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
};

}  // namespace zezav
