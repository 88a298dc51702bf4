#pragma once
// Check values of the system's files: CRC-32 over the Windows-1252 bytes, shown as ten decimal
// digits with leading zeros.

#include <cstdint>
#include <string>
#include <string_view>

namespace zezav {

// CRC-32 of the bytes, continuing from a previous value (0 starts a new one).
std::uint32_t crc32Bytes(std::string_view bytes, std::uint32_t anterior = 0);
// Ten decimal digits with leading zeros: 0000012345.
std::string formatarValorVerificacao(std::uint32_t valor);
// Check value of a UTF-8 text as the file holds it (its Windows-1252 bytes), ten digits.
std::string valorVerificacaoTexto(std::string_view utf8, std::uint32_t anterior = 0);

}  // namespace zezav
