#include "model/motor/S_Calculo.h"

#include <stdexcept>

#include "core/IConteudoValor.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/EnderecoCelula.h"
#include "model/estrutura/IFichasDemonstrativo.h"

namespace zezav {

namespace {

// A cell text as a number: a blank cell is zero; any other text must be a number.
Decimal valorCelula(const std::string& texto, std::string_view token) {
    if (texto.find_first_not_of(" \t") == std::string::npos) return Decimal();
    auto v = Decimal::ler(texto);
    if (!v) throw ErroFormula("célula " + std::string(token) + " não numérica: \"" + texto + "\"");
    return *v;
}

using Token = FormulaLida::Token;

// The text of the cell a token names, or nothing when the token names no cell (a literal, an
// operator or an empty token). A cell token that cannot be read, a cell outside its content or
// a sheet the statement lacks throws.
std::optional<std::string> textoCelula(const Token& token, int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                       const IFichasDemonstrativo* demonstrativo) {
    if (!token.erro.empty()) throw ErroFormula(token.erro);
    const auto& ref = token.celula;
    if (!ref) return std::nullopt;
    const int m = mes + ref->deslocamentoMes;
    const int c = ref->coluna > 0 ? ref->coluna : coluna;
    if (ref->propria()) return conteudo.Valores(m, c, ref->linha);
    if (!demonstrativo) throw ErroFormula("sem demonstrativo para ler " + token.texto);
    auto* leitor = dynamic_cast<const ILeituraCelulas*>(demonstrativo->ConteudoFicha(ref->ficha));
    if (!leitor) throw ErroFormula("folha " + ref->ficha + " ausente do demonstrativo");
    return leitor->Valores(m, c, ref->linha);
}

// The number an operand stands for: a cell's text (blank is zero) or a literal.
Decimal valorOperando(const Token& token, int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                      const IFichasDemonstrativo* demonstrativo) {
    if (auto texto = textoCelula(token, mes, coluna, conteudo, demonstrativo)) return valorCelula(*texto, token.texto);
    // An operator standing where an operand is expected is read as a number too.
    const std::optional<Decimal> numero = token.operador ? Decimal::ler(token.texto) : token.numero;
    if (!numero) throw ErroFormula("operando inválido: \"" + token.texto + "\"");
    return *numero;
}

// Strictly left to right; a token in an operator position that is no operator is skipped.
// Every cell a formula names is read, also where no operand is taken (a skipped token, a last
// token after a trailing operator), so a reference that cannot be read fails the formula
// wherever it stands.
Decimal avaliarFormula(const std::vector<Token>& tokens, int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                       const IFichasDemonstrativo* demonstrativo) {
    const std::size_t n = tokens.size();
    Decimal v = valorOperando(tokens[0], mes, coluna, conteudo, demonstrativo);
    std::size_t k = 1;
    while (k + 1 < n) {
        const Token& op = tokens[k];
        if (!op.operador) {
            textoCelula(op, mes, coluna, conteudo, demonstrativo);
            ++k;
            continue;
        }
        const Decimal x = valorOperando(tokens[k + 1], mes, coluna, conteudo, demonstrativo);
        switch (op.operador) {
            case '+': v = v + x; break;
            case '-': v = v - x; break;
            case '*': v = v * x; break;
            case '/': v = v / x; break;  // a zero divisor throws ErroAritmetico
            case '>': v = v > x ? Decimal::deInteiro(-1) : Decimal(); break;
        }
        k += 2;
    }
    for (; k < n; ++k) textoCelula(tokens[k], mes, coluna, conteudo, demonstrativo);
    return v;
}

}  // namespace

const std::shared_ptr<S_Calculo>& S_Calculo::padrao() {
    static const std::shared_ptr<S_Calculo> instancia = std::make_shared<S_Calculo>();
    return instancia;
}

FormulaLida::FormulaLida(std::string_view formula) : mTexto(formula) {
    auto textos = dividirFormula(formula);
    mTokens.reserve(textos.size());
    for (auto& texto : textos) {
        Token& t = mTokens.emplace_back();
        if (texto.size() == 1 && std::string_view("+-*/>").find(texto[0]) != std::string_view::npos) {
            t.operador = texto[0];
        } else {
            try {
                t.celula = lerOperando(texto);
            } catch (const ErroFormula& e) {
                t.erro = e.what();
            }
            if (!t.celula && t.erro.empty()) t.numero = Decimal::ler(texto);
        }
        t.texto = std::move(texto);
    }
}

std::optional<Decimal> S_Calculo::avaliar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                          const IFichasDemonstrativo* demonstrativo, std::string_view formula,
                                          bool positivo, std::string* motivo) const {
    return avaliar(mes, coluna, conteudo, demonstrativo, FormulaLida(formula), positivo, motivo);
}

std::optional<Decimal> S_Calculo::avaliar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                          const IFichasDemonstrativo* demonstrativo, const FormulaLida& formula,
                                          bool positivo, std::string* motivo) const {
    try {
        Decimal v = avaliarFormula(formula.mTokens, mes, coluna, conteudo, demonstrativo);
        if (positivo && v.negativo()) v = Decimal();
        return v;
    } catch (const std::exception& e) {
        if (motivo) *motivo = e.what();
        depurar(rotuloErro("S_Calculo - avaliar", 13, std::string(e.what()) + " em \"" + formula.texto() + "\"",
                           "S_Calculo"));
    }
    return std::nullopt;
}

std::string S_Calculo::efetuarCalculoSimples(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                             const IFichasDemonstrativo* demonstrativo, const std::string& formula,
                                             bool positivo) const {
    return protegido("S_Calculo - efetuarCalculoSimples", std::string(), [&] {
        auto v = avaliar(mes, coluna, conteudo, demonstrativo, formula, positivo);
        return v ? v->formatarGeral() : std::string();
    });
}

std::string S_Calculo::efetuarCalculoCondicional(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                                 const IFichasDemonstrativo* demonstrativo,
                                                 const std::string& condicao, const std::string& formulaVerdadeiro,
                                                 const std::string& formulaFalso) const {
    return protegido("S_Calculo - efetuarCalculoCondicional", std::string(), [&] {
        auto c = avaliar(mes, coluna, conteudo, demonstrativo, condicao, false);
        if (!c) return std::string();
        auto v = avaliar(mes, coluna, conteudo, demonstrativo, c->zero() ? formulaFalso : formulaVerdadeiro, false);
        return v ? v->arredondado(2).formatarGeral() : std::string();
    });
}

}  // namespace zezav
