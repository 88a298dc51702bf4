#pragma once
// Service: street types. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_TipoLogradouro {
public:

private:
    Rastro mRastro{"S_TipoLogradouro"};
};

}  // namespace zezav
