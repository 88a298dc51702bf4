#pragma once
// Service: formula evaluation. One process-wide instance, reached through F_Servicos.
//
// A formula is evaluated strictly from left to right, without precedence ("L01 + L02 * 2" is
// (L01 + L02) * 2), in exact decimal arithmetic. A blank cell reads as zero. Anything that cannot
// be evaluated (a text that is not a number, a cell outside its content, a sheet the statement
// lacks, a division by zero, an overflow) makes the evaluation fail; the failure is a value, never
// an exception out of this service.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "model/motor/EnderecoCelula.h"

namespace zezav {

class E_FichaGenericoColunas;
class IFichasDemonstrativo;
class S_Ficha;

// A formula cut into its tokens once, each token read once: the cell it names, or the number
// or operator it is. An operation evaluates the same text on every change of a cell it reads;
// reading it once leaves only the cells to read. Evaluating it gives exactly what evaluating
// its text gives, failures included.
class FormulaLida {
public:
    explicit FormulaLida(std::string_view formula);
    const std::string& texto() const { return mTexto; }

    struct Token {
        std::string texto;
        std::optional<ReferenciaCelula> celula;  // the cell the token names
        std::string erro;                        // a cell token that cannot be read: why
        std::optional<Decimal> numero;           // the token as a number (not read for an operator)
        char operador = 0;                       // '+', '-', '*', '/' or '>'
    };

private:
    friend class S_Calculo;
    std::string mTexto;
    std::vector<Token> mTokens;
};

class S_Calculo {
public:
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }

    // The instance used by operations created without one (until the registry hands its own).
    static const std::shared_ptr<S_Calculo>& padrao();

    // Value of the formula for month index mes and column coluna of conteudo, within the
    // statement (needed for "F" operands; may be null when the formula reads only conteudo).
    // A negative result becomes 0 when positivo is set. The text has the decimal comma, no
    // thousands marks and no cut to fixed decimals (1234,5). "" when the formula cannot be
    // evaluated.
    std::string efetuarCalculoSimples(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                      const IFichasDemonstrativo* demonstrativo,
                                      const std::string& formula, bool positivo) const;

    // condicao non-zero: formulaVerdadeiro, else formulaFalso; rounded to two decimals. "" on
    // failure. No operation the system records is conditional.
    std::string efetuarCalculoCondicional(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                          const IFichasDemonstrativo* demonstrativo,
                                          const std::string& condicao, const std::string& formulaVerdadeiro,
                                          const std::string& formulaFalso) const;

    // The same evaluation as a number; nothing when it fails, with the reason in motivo.
    std::optional<Decimal> avaliar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                   const IFichasDemonstrativo* demonstrativo, std::string_view formula,
                                   bool positivo, std::string* motivo = nullptr) const;
    std::optional<Decimal> avaliar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                   const IFichasDemonstrativo* demonstrativo, const FormulaLida& formula,
                                   bool positivo, std::string* motivo = nullptr) const;

private:
    Rastro mRastro{"S_Calculo"};
    std::shared_ptr<S_Ficha> mServicoFicha;
};

}  // namespace zezav
