#pragma once
// Service: person numbers (CPF). One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_CPF {
public:

private:
    Rastro mRastro{"S_CPF"};
};

}  // namespace zezav
