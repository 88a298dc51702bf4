#pragma once
// Service: amounts retained at source. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Retido {
public:

private:
    Rastro mRastro{"S_Retido"};
};

}  // namespace zezav
