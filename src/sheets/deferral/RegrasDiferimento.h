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

// "12"/"22" (contributions and credits deferred in the month): the codes by sheet and regime.
const ConjuntoRegras& regrasEntradaDiferidosMes();
// "26A"/"28A" (credit balances transferred by succeeded companies). The same credit already
// listed is refused also when a change makes it so (the record being changed left out).
const ConjuntoRegras& regrasEntradaSaldosTransferidos();
// "26B"/"28B" (credit balances up to 31 December).
const ConjuntoRegras& regrasEntradaSaldosAte3112();

// The amount field of the balances of "26A"/"28A" and "26B"/"28B".
inline constexpr std::string_view cCAMPO_SALDO = "SaldoDisponivel";

// The amount fields of the contribution and of the credit on a sheet of these forms: the
// amounts added back on "11"/"21", the deferred ones elsewhere.
std::string campoContribuicao(std::string_view ficha);
std::string campoCredito(std::string_view ficha);

}  // namespace zezav
