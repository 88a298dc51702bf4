#pragma once
// Service: revenue codes. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Receita {
public:

private:
    Rastro mRastro{"S_Receita"};
};

}  // namespace zezav
