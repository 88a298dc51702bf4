#pragma once
// Service: states. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_UF {
public:

private:
    Rastro mRastro{"S_UF"};
};

}  // namespace zezav
