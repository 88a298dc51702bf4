#pragma once
// What the product sheet controllers do alike when a sheet cannot open or the statement cannot
// be saved: the user is told, never left with a sheet that looks open or a save that looks done.

#include <exception>
#include <string>
#include <string_view>

namespace zezav {

class VUZ;

// A sheet that could not open: the failure traced under the controller's label (and boxed in the
// requirements build), then the user told that the sheet was not opened ("998012").
void relatarFalhaAbertura(VUZ& vuz, std::string_view rotulo, const std::string& numeroFicha,
                          const std::exception& erro);
// The statement could not be saved from a product sheet ("998023", naming the sheet).
void relatarFalhaGravacao(const std::string& numeroFicha);

}  // namespace zezav
