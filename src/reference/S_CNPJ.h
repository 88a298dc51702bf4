#pragma once
// Service: company numbers and classification tables. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_CNPJ {
public:

private:
    Rastro mRastro{"S_CNPJ"};
};

}  // namespace zezav
