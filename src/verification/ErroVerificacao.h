#pragma once
// The failure a check raises when it cannot do its work, and the item that stands for it. The
// outcome of a run is ResultadoVerificacao (model/estrutura/ResultadoVerificacao.h).

#include <stdexcept>
#include <string>
#include <string_view>

namespace zezav {

// A check that cannot be carried out: a cell that is not an amount, a calculation that cannot
// be evaluated, a sheet whose content is not of its family. Raised inside the checks and caught
// once, by the driver.
class ErroVerificacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Message of the pending item that stands for a verification that could not be completed.
inline constexpr std::string_view cMSG_VERIFICACAO_INTERROMPIDA = "005035";

}  // namespace zezav
