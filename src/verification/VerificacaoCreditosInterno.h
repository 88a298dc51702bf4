#pragma once
// What the list-sheet checks and the control and summary checks share: reading a list sheet's
// records and their numbers, and turning a sum the services could not form into the failure of
// the verification.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Decimal.h"
#include "reference/Credito.h"

namespace zezav {

class ContextoVerificacao;
class Ficha;

namespace interno_creditos {

// The records of a credit-list sheet, in list order; ErroVerificacao for another content.
const ColecaoCreditos& creditosDa(Ficha& ficha);
// "ficha 13A, registro 3", for the failures.
std::string ondeRegistro(const Ficha& ficha, const E_Credito& credito);
// A whole number of the record (year, month, position); ErroVerificacao naming the record
// otherwise.
int numeroDoRegistro(std::string_view texto, const Ficha& ficha, const E_Credito& credito, const char* campo);
// An amount of the record; ErroVerificacao naming the record and field when it is no amount.
Decimal valorDoRegistro(const std::string& texto, const Ficha& ficha, const E_Credito& credito, const char* campo);
// The sum a service formed; ErroVerificacao naming the sheet when it could not form it (it
// has traced the record).
Decimal somaFormada(std::optional<Decimal> soma, std::string_view ficha, const std::string& oque);
// The statement's year and month (AAAAMM) as numbers.
std::pair<int, int> mesAnoDoDemonstrativo(const ContextoVerificacao& contexto);

}  // namespace interno_creditos

}  // namespace zezav
