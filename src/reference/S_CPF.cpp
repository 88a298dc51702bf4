#include "reference/S_CPF.h"

#include "core/Texto.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_Calendario.h"

namespace zezav {

std::string S_CPF::formataCPF(std::string_view cpf) { return aplicarMascara(cpf, "@@@.@@@.@@@-@@"); }

bool S_CPF::CriticaCPF(std::string_view cpf) {
    std::string_view t = aparar(cpf);
    // All zeros passes the digit tests; with a blank after it too, so the trimmed text counts.
    if (t == "00000000000") return false;
    if (t.size() != static_cast<std::size_t>(Tamanho)) return false;
    if (t.find(' ') != std::string_view::npos) return false;
    // The digit tests read the untrimmed text and refuse any character that is not a digit.
    return TestaDVMod11(cpf, 10, 10) && TestaDVMod11(cpf, 11, 11);
}

}  // namespace zezav
