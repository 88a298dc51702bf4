#pragma once
// Whole numbers of the structure tables and keys: 16-bit signed integers written as text.

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zezav {

// Reads a 16-bit signed integer from a text with optional blanks around it and an optional
// sign ("01", " 1", "+1" all read 1). Throws std::invalid_argument when the text is not a whole
// number in -32768..32767 (an empty text included).
inline std::int16_t converterInteiro16(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    int valor = 0;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || ec != std::errc{} || p != texto.data() + texto.size() || valor < -32768 || valor > 32767)
        throw std::invalid_argument("não é um inteiro de 16 bits: \"" + std::string(texto) + "\"");
    return static_cast<std::int16_t>(valor);
}

}  // namespace zezav
