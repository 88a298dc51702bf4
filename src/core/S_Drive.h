#pragma once
// Service: drives and paths. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Drive {
public:

private:
    Rastro mRastro{"S_Drive"};
};

}  // namespace zezav
