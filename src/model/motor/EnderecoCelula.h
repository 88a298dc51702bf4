#pragma once
// Cell addresses and the operand forms of the formula language.
//
// A formula is a text of tokens separated by single blanks. An operand token names a cell
// ("L01", "L01/C02", "F06A/L24/C01", "Y101", with an optional month offset "M-1") or is a number
// literal with a decimal comma ("0,0165"). lerOperando is the only reader of those forms: the
// evaluator and the listener wiring both go through it, so what a formula reads and what it
// listens to cannot drift apart.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// Key of a cell inside one value store: "M" month "C" column "L" line, plain decimals
// (month 1, column 2, line 12 give "M1C2L12").
std::string chaveCelula(int mes, int coluna, int linha);

// A resolved cell of a statement: sheet number ("06A"), month index (1 = first month of the
// statement), column (1 = "01") and line number.
struct EnderecoCelula {
    std::string ficha;
    int mes = 0;
    int coluna = 0;
    int linha = 0;

    // Sheet number followed by the cell key: "06AM1C1L24". The same form names a keyed listener
    // (owning sheet + watched cell) on the list sheets.
    std::string chave() const;
    friend bool operator==(const EnderecoCelula&, const EnderecoCelula&) = default;
};

// A cell operand as written in a formula, before it is placed in a month and column.
struct ReferenciaCelula {
    std::string ficha;       // "" when the operand reads the content the operation runs on
    int deslocamentoMes = 0; // added to the operation's month ("M" part)
    int coluna = 0;          // 0 when the operand reads the operation's own column
    int linha = 0;

    bool propria() const { return ficha.empty(); }
    // The cell read when the operation runs for (mes, coluna) on sheet fichaPropria.
    EnderecoCelula resolver(std::string_view fichaPropria, int mes, int coluna) const;
};

// Error in the text of a formula (a cell part that is not a number, "F" without "/").
class ErroFormula : public std::exception {
public:
    explicit ErroFormula(std::string motivo) : mMotivo(std::move(motivo)) {}
    const char* what() const noexcept override { return mMotivo.c_str(); }

private:
    std::string mMotivo;
};

// Reads one token. A token with "L" is a cell reference (line between the first "L" and the
// next "/"; "M" and at most two characters: month offset; "/C" and at most two characters:
// column; "F" up to the next "/": sheet). A token with "Y" and no "L" names line nnn (the three
// characters after "Y") of the own sheet, month and column. Any other token gives nothing: a
// literal, an operator or an empty token. Throws ErroFormula when a cell part is malformed.
std::optional<ReferenciaCelula> lerOperando(std::string_view token);

// Cuts a formula into tokens at every blank, from the left: two blanks in a row give an empty
// token, a blank at the end gives an empty last token.
std::vector<std::string> dividirFormula(std::string_view formula);

// The cell operands of a formula, in token order (a cell named twice is listed twice). Tokens
// that name no cell are left out; a malformed cell token throws ErroFormula.
std::vector<ReferenciaCelula> referenciasDaFormula(std::string_view formula);

}  // namespace zezav
