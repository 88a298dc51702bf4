#pragma once
// Builds the four fixed folders. Reads no table and cannot fail.

#include <memory>
#include <vector>

#include "model/estrutura/Pasta.h"

namespace zezav {

class F_Pasta {
public:
    // Four new folders, in this order: 1 "CADASTRO", 2 "PIS/PASEP", 3 "COFINS", 4 "INFORMAÇÕES".
    // The caller owns them.
    std::vector<std::unique_ptr<Pasta>> Construir() const;
};

}  // namespace zezav
