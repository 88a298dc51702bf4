#pragma once
// Text at the file boundary. Inside the program text is UTF-8; the system's files are
// Windows-1252, one byte per character, and fixed-width record fields are measured in
// characters.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zezav {

// Character written for a character the code page does not have.
inline constexpr char cCARACTER_SUBSTITUTO = '?';

// Windows-1252 bytes -> UTF-8. Every byte value has a character: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, so a file read and written back keeps its bytes.
std::string deWindows1252(std::string_view bytes);
// UTF-8 -> Windows-1252 bytes. A character outside the code page, or a malformed UTF-8
// sequence, becomes cCARACTER_SUBSTITUTO.
std::string paraWindows1252(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t contarCaracteres(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string cortarCaracteres(std::string_view utf8, std::size_t n);
// Pads with preenchimento to n characters (on the right, or on the left when aEsquerda) or cuts
// to the first n characters, for a fixed-width field.
std::string ajustarLargura(std::string_view utf8, std::size_t n, char preenchimento = ' ',
                           bool aEsquerda = false);

// Blanks trimmed from both ends (blanks and tabs only; line ends are kept).
std::string_view aparar(std::string_view texto);
// Upper case of a UTF-8 text, one character for one character (accented Latin-1 letters too).
std::string maiusculas(std::string_view utf8);
// Every occurrence of de replaced by para, left to right; what para brings in is not searched
// again. An empty de changes nothing.
std::string substituirTodos(std::string texto, std::string_view de, std::string_view para);
// The whole number the whole text writes (digits, a leading minus allowed); nothing for an
// empty text, any other character or a number out of range.
std::optional<int> inteiroDoTexto(std::string_view texto);

}  // namespace zezav
