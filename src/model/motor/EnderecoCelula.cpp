/*
 * Turns formula text into cell references, and references into cell addresses and store keys.
 * dividirFormula cuts the text at blanks, lerOperando reads one token, and referenciasDaFormula
 * chains the two. A reference stays relative until resolver places it in a sheet, month and
 * column. Malformed cell parts leave as ErroFormula, while tokens that name no cell simply give
 * nothing.
 */
#include "model/motor/EnderecoCelula.h"

#include <charconv>

namespace zezav {

// The letters between the numbers keep keys distinct: (1, 12, 3) gives "M1C12L3" and (11, 2, 3)
// gives "M11C2L3".
std::string chaveCelula(int mes, int coluna, int linha) {
    return "M" + std::to_string(mes) + "C" + std::to_string(coluna) + "L" + std::to_string(linha);
}

std::string EnderecoCelula::chave() const { return ficha + chaveCelula(mes, coluna, linha); }

EnderecoCelula ReferenciaCelula::resolver(std::string_view fichaPropria, int mesOperacao,
                                          int colunaOperacao) const {
    return {propria() ? std::string(fichaPropria) : ficha, mesOperacao + deslocamentoMes,
            coluna > 0 ? coluna : colunaOperacao, linha};
}

namespace {

// Whole number written in the text (an optional sign, then digits only).
int inteiro(std::string_view texto, std::string_view parte) {
    int valor = 0;
    const char* inicio = texto.data();
    const char* fim = texto.data() + texto.size();
    // from_chars accepts a leading "-" but not "+", so the plus is stepped over.
    if (!texto.empty() && texto.front() == '+') ++inicio;
    auto [p, ec] = std::from_chars(inicio, fim, valor);
    // p != fim refuses text with anything after the digits, such as "12a"; ec also catches a
    // number too large for int.
    if (texto.empty() || ec != std::errc{} || p != fim)
        throw ErroFormula("parte " + std::string(parte) + " inválida: \"" + std::string(texto) + "\"");
    return valor;
}

// The text from the first occurrence of marca up to the next "/" after it (or the end).
std::string_view ateBarra(std::string_view token, std::size_t inicio) {
    // A mark at the very end of the token ("L") gives an empty part here, which inteiro then
    // refuses.
    auto barra = token.find('/', inicio);
    return token.substr(inicio, barra == std::string_view::npos ? std::string_view::npos : barra - inicio);
}

// At most n characters after position inicio, cut at a "/" ("M1/L01" gives "1").
std::string_view curto(std::string_view token, std::size_t inicio, std::size_t n) {
    auto parte = token.substr(inicio, n);
    return parte.substr(0, parte.find('/'));
}

}  // namespace

std::optional<ReferenciaCelula> lerOperando(std::string_view token) {
    ReferenciaCelula ref;
    if (auto l = token.find('L'); l != std::string_view::npos) {
        ref.linha = inteiro(ateBarra(token, l + 1), "de linha");
        if (auto m = token.find('M'); m != std::string_view::npos)
            ref.deslocamentoMes = inteiro(curto(token, m + 1, 2), "de mês");
        // Searched with its slash so that the "C" of a sheet number, as in "F06C/L24", is not
        // taken for a column.
        if (auto c = token.find("/C"); c != std::string_view::npos)
            ref.coluna = inteiro(curto(token, c + 2, 2), "de coluna");
        if (auto f = token.find('F'); f != std::string_view::npos) {
            if (token.find('/', f + 1) == std::string_view::npos)
                throw ErroFormula("folha sem \"/\" em \"" + std::string(token) + "\"");
            ref.ficha = std::string(ateBarra(token, f + 1));
            if (ref.ficha.empty()) throw ErroFormula("folha vazia em \"" + std::string(token) + "\"");
        }
        return ref;
    }
    if (auto y = token.find('Y'); y != std::string_view::npos) {
        ref.linha = inteiro(curto(token, y + 1, 3), "de linha");
        return ref;
    }
    return std::nullopt;
}

std::vector<std::string> dividirFormula(std::string_view formula) {
    std::vector<std::string> tokens;
    while (true) {
        auto branco = formula.find(' ');
        if (branco == std::string_view::npos) {
            // The rest is added even when empty, so the result has at least one token and an empty
            // formula gives one empty token.
            tokens.emplace_back(formula);
            return tokens;
        }
        tokens.emplace_back(formula.substr(0, branco));
        formula.remove_prefix(branco + 1);
    }
}

std::vector<ReferenciaCelula> referenciasDaFormula(std::string_view formula) {
    std::vector<ReferenciaCelula> refs;
    for (const auto& token : dividirFormula(formula))
        if (auto ref = lerOperando(token)) refs.push_back(std::move(*ref));
    return refs;
}

}  // namespace zezav
