#pragma once
// Service: folders of a profile. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Pasta {
public:

private:
    Rastro mRastro{"S_Pasta"};
};

}  // namespace zezav
