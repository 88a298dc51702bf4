#pragma once
// The readings every import check shares, each defined once and free of the machine's locale:
// the field slice, numeric text, numeric value and membership in a "|"-list.
//
// Records are single-byte texts (Windows-1252, as the file holds them): a position is a byte.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace zezav {

// The characters of a record at an offset (from 0) and width: fewer, or none, when the record
// ends before; never an error.
std::string_view campoRegistro(std::string_view registro, std::size_t deslocamento, std::size_t largura);
// The text with blanks (spaces) removed at both ends.
std::string_view apararBrancos(std::string_view texto);

// Numeric text: blanks around allowed, then an optional leading "-" and one or more digits,
// nothing else. A decimal or group separator, an exponent, a "+" or an inner blank make a text
// non-numeric: fixed-width fields hold digits only, and a field that passed here is read by the
// loader exactly as it is tested. The empty text and a text of blanks are not numeric.
bool ehTextoNumerico(std::string_view texto);

// The numeric value of a text, exact and of any size: the number its leading characters spell.
// Blanks are skipped wherever they stand (so "00000 00000001" reads 1: a field with a stray
// blank among its digits is never taken for zero), then an optional sign, digits and at most one
// "." followed by digits are read up to the first other character; an exponent mark stops the
// reading like any letter. A text that does not begin with a number has the value 0.
class ValorNumerico {
public:
    ValorNumerico() = default;
    explicit ValorNumerico(std::string_view texto);

    bool zero() const { return mInteiro.empty() && mFracao.empty(); }
    std::strong_ordering operator<=>(const ValorNumerico& outro) const;
    bool operator==(const ValorNumerico& outro) const { return (*this <=> outro) == 0; }

private:
    bool mNegativo = false;
    std::string mInteiro;  // digits without leading zeros ("" for 0)
    std::string mFracao;   // digits without trailing zeros
};

inline ValorNumerico lerValorNumerico(std::string_view texto) { return ValorNumerico(texto); }

// True when "|" & valor & "|" occurs in a list written "|a|b|c|".
bool pertenceLista(std::string_view lista, std::string_view valor);

}  // namespace zezav
