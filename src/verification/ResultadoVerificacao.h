#pragma once
// The outcome of one verification, and the failure a check raises when it cannot do its work.

#include <stdexcept>
#include <string>
#include <string_view>

namespace zezav {

// What a verification came to. Only SemPendencias lets a caller treat the statement as clean;
// Falhou means the checks did not all run, so the list is no verdict on the statement.
enum class ResultadoVerificacao {
    SemPendencias,  // every sheet was checked and the list holds neither an error nor a warning
    ComPendencias,  // every sheet was checked and the list holds errors or warnings
    Falhou,         // a check could not be carried out; the list holds only the failure's item
};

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
