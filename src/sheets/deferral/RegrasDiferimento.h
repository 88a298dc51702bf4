#pragma once
// Entry checks of the deferral and balance sheets, as rule tables (sheets/credits/RegrasEntrada):
// the codes depend on the sheet and on the regime chosen ("Não-Cumulativo" or "Cumulativo").
// An entry without either regime is refused with a code of its own, as is every other refusal.

#include <string>
#include <string_view>

#include "sheets/credits/RegrasEntrada.h"

namespace zezav {

// "11"/"21" (contributions and credits added back) and "27B"/"29B" (balances at 31 December).
const ConjuntoRegras& regrasEntradaDiferimento();
// "27A"/"29A" (deferred balances of succeeded companies).
const ConjuntoRegras& regrasEntradaSucedidasDiferidas();

// The amount fields of the contribution and of the credit on a sheet of these forms: the
// amounts added back on "11"/"21", the deferred ones elsewhere.
std::string campoContribuicao(std::string_view ficha);
std::string campoCredito(std::string_view ficha);

}  // namespace zezav
