#pragma once
// The verification's dispatch table: the one place that says which checker examines which
// sheet. One row per sheet number of the catalogue, in the order the numbers are compared; a
// row names the checker and holds its routine. A row without routine is a sheet the
// verification passes over: "27B" and "29B", which have no checker, and a checker whose routine
// is not in the program yet (its name says which). A checker of a new family is added by
// declaring it in VerificadoresFicha.h and putting its routine into its row here.

#include <string_view>
#include <vector>

namespace zezav {

class ContextoVerificacao;
class Ficha;

// A checker: examines one sheet of the statement of the context and adds its items and flags
// to the context's list. Traps nothing.
using VerificadorFicha = void (*)(Ficha& ficha, ContextoVerificacao& contexto);

struct DespachoFicha {
    std::string_view ficha;    // sheet number, compared exactly
    std::string_view rotina;   // the checker's name; empty for a sheet that has none
    VerificadorFicha verificar;  // nullptr while the sheet is passed over
};

// The rows, in sheet-number order.
const std::vector<DespachoFicha>& tabelaDespacho();
// The row of a sheet number; nullptr for a number of no row.
const DespachoFicha* despachoDaFicha(std::string_view numero);

}  // namespace zezav
