#pragma once
// Service: person numbers (CPF). One process-wide instance, reached through F_Servicos.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"

namespace zezav {

class S_CPF {
public:
    static constexpr int Tamanho = 11;
    // The CPF laid into "@@@.@@@.@@@-@@".
    static std::string formataCPF(std::string_view cpf);
    // Eleven digits (blanks around ignored), not all zeros, both check digits right.
    static bool CriticaCPF(std::string_view cpf);

private:
    Rastro mRastro{"S_CPF"};
};

}  // namespace zezav
