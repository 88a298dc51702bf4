#pragma once
// What the credit and retained-at-source services need of an open statement: the record list
// that the content of one of its sheets keeps. The statement provides it by walking its profile
// to the sheet and its content; the lists are the contents' own (changes through them change
// the sheet).

#include <memory>
#include <optional>
#include <string_view>

#include "reference/Credito.h"
#include "reference/Receita.h"
#include "core/Decimal.h"

namespace zezav {

class IRegistrosFicha {
public:
    virtual ~IRegistrosFicha() = default;
    // The CreditosSelecionados list of the sheet's content; nullptr when the profile lacks the
    // sheet or its content keeps no credit records.
    virtual std::shared_ptr<ColecaoCreditos> CreditosSelecionados(std::string_view numeroFicha) = 0;
    // The RetidosSelecionados list of the sheet's content; nullptr likewise.
    virtual std::shared_ptr<ColecaoRetidos> RetidosSelecionados(std::string_view numeroFicha) = 0;
};

// An amount text of a record read as a currency amount (four decimals, as the sums keep them):
// decimal comma, thousands dots ignored; a blank text is 0, as the sheet's store reads it.
// Nothing when the text is not a number.
std::optional<Decimal> valorMoeda(std::string_view texto);

}  // namespace zezav
