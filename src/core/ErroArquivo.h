#pragma once
// Numbers of file failures. Callers choose their messages by these numbers (through the message
// service), so every platform failure is mapped to one of them here, in one place.

#include <string_view>
#include <system_error>

namespace zezav {

namespace ErroArquivo {
inline constexpr int cNOME_INVALIDO = 52;    // bad file name, or a medium that cannot be read
inline constexpr int cNAO_ENCONTRADO = 53;   // file not found
inline constexpr int cDISCO_CHEIO = 61;      // disk full
inline constexpr int cPERMISSAO = 70;        // permission denied, write-protected medium
inline constexpr int cDISCO_NAO_PRONTO = 71; // drive or folder not there
inline constexpr int cACESSO = 75;           // path or file access error
}  // namespace ErroArquivo

// The file-failure number of a platform error (0 for no error).
int numeroErroArquivo(const std::error_code& erro);

}  // namespace zezav
