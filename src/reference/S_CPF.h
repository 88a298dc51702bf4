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
    // Eleven digits from the first character, not all zeros, both check digits right.
    // Blanks after the number are ignored; a blank before it (or inside) refuses it.
    static bool CriticaCPF(std::string_view cpf);

private:
    Rastro mRastro{"S_CPF"};
};

}  // namespace zezav
