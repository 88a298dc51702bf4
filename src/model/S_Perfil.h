#pragma once
// Service: profiles. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Perfil {
public:

private:
    Rastro mRastro{"S_Perfil"};
};

}  // namespace zezav
