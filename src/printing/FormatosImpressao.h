#pragma once
// How the receipt and the penalty notice print the values of a receipt record: amounts with
// thousands dots and two decimals, stored dates, masks.

#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "core/Texto.h"
#include "reference/S_Calendario.h"

namespace zezav::impressao {

// An amount text with a decimal comma ("000000001234,56", "-00000000007,50") as printed:
// thousands dots, two decimals, a half cent away from zero ("1.234,56"). A text that is no
// amount is a failure of the print (it throws).
inline std::string valorImpresso(std::string_view valor) {
    const auto v = Decimal::ler(valor);
    if (!v) throw std::invalid_argument("valor inválido no recibo: " + std::string(valor));
    return v->arredondado(2).formatar(2, true);
}

// A stored amount with two implied decimals: the comma goes before its last two characters.
inline std::string comVirgula(std::string_view armazenado) {
    if (armazenado.size() < 2) return std::string(armazenado);
    return std::string(armazenado.substr(0, armazenado.size() - 2)) + "," + std::string(armazenado.substr(armazenado.size() - 2));
}

inline std::string valorArmazenadoImpresso(std::string_view armazenado) { return valorImpresso(comVirgula(armazenado)); }

// A stored date AAAAMMDD as DD/MM/AAAA.
inline std::string dataImpressa(std::string_view aaaammdd) {
    return S_Calendario::formataData(S_Calendario::converteAAAAMMDDemDDMMAAAA(aaaammdd), 1);
}

inline std::string semBrancos(std::string_view texto) { return std::string(aparar(texto)); }

}  // namespace zezav::impressao
