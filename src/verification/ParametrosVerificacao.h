#pragma once
// The listing of a run's parameter flags that the test builds hand to the debug log.

#include <string>
#include <vector>

namespace zezav {

class E_ListaPendencias;

// For each month position 1 to meses: "Parâmetros - Mês: " with the position and a line break,
// then "[k] " for every flag k from 1 to 166 that is set, a line break after every twentieth;
// a flag from 167 to 180 that is set gives, before its month's listing, its own text
// "Parâmetro k setado indevidamente!". In the order they are handed to the log.
std::vector<std::string> listagemParametros(const E_ListaPendencias& lista, int meses);

}  // namespace zezav
