#pragma once
// Service: credit records. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Credito {
public:

private:
    Rastro mRastro{"S_Credito"};
};

}  // namespace zezav
