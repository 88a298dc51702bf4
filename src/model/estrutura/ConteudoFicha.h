#pragma once
// The content class of a sheet, chosen by its number.

#include <memory>
#include <string>
#include <string_view>

#include "core/IConteudoValor.h"

namespace zezav {

// Name of the content class of a sheet number ("" for a number of no sheet). Numbers are
// compared exactly: "04a" and "04" are no sheet.
std::string_view classeConteudoFicha(std::string_view numero);

// A new, empty content for a sheet number, of the class classeConteudoFicha names; nullptr for
// a number of no sheet. The caller owns it.
std::unique_ptr<IConteudoValor> construirConteudoFicha(std::string_view numero);

}  // namespace zezav
