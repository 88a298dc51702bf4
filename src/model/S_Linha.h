#pragma once
// Service: sheet lines. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Linha {
public:

private:
    Rastro mRastro{"S_Linha"};
};

}  // namespace zezav
