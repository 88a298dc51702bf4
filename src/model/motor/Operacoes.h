#pragma once
// Operations attached to one month and column of a value store: calculations ("C") and carried
// values ("T"). An operation does not know its sheet, month or column; the store that holds it
// in its list for a month and column supplies them whenever it runs the operation.
//
// Operations are shared (std::shared_ptr) between the store's operation list and the listeners
// that re-run them; they never change after their initializer.

#include <memory>
#include <optional>
#include <string>

#include "core/Decimal.h"

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IOperacao.h"

namespace zezav {

class E_FichaGenericoColunas;
class IFichasDemonstrativo;
class S_Calculo;

// The operations of one month and column of a store, in the order they were recorded.
using ColecaoOperacoes = Colecao<std::shared_ptr<IOperacao>>;

// The six line lists of one sheet, month and column: blank-separated line numbers per state.
struct ListasLinhas {
    std::string LC, LNC, LCA, LCNA, LTA, LTNA;
};

// The statement's key values that the line rules of a sheet read (the texts that follow the
// sheet number in definirTiposDasLinhasPorMesColuna).
struct ChaveAspectoLinha {
    std::string PeriodoInicial, QualificacaoPJ, TipoEntidade, RegimeApuracao, RegimeApuracaoCreditosImportacao,
        AliquotasDiferenciadasContribuinte, AliquotasDiferenciadasSubstituto, AliquotasUnidadeProdutoContribuinte,
        AliquotasUnidadeProdutoSubstituto, AdicaoContribuicaoDiferida, DiferimentoContribuicao,
        CreditosTransferidosSucedidas, ContribuicoesCreditosDifSucedidas;
};

// A calculation: the result of Formula goes into LinhaResultado.
class E_Calculo : public IOperacao {
public:
    // servico: the formula service; the process-wide one when none is given.
    explicit E_Calculo(std::shared_ptr<S_Calculo> servico = nullptr);

    void CalculoSimples(int linha, const std::string& tipoCalculo, const std::string& formula, bool positivo);

    std::string Operacao() const override { return "C"; }
    std::string Formula() const override { return mFormula; }
    const std::string& TipoCalculo() const { return mTipoCalculo; }
    int LinhaResultado() const { return mLinhaResultado; }

    // The formula's value for (mes, coluna) of conteudo, as text; "" when it cannot be evaluated.
    std::string calcular(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                         const IFichasDemonstrativo* demonstrativo) const;
    // The same value as a number (the store runs the operation without a text in between);
    // nothing when it cannot be evaluated.
    std::optional<Decimal> valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                 const IFichasDemonstrativo* demonstrativo) const;

private:
    Rastro mRastro{"E_Calculo"};
    std::shared_ptr<S_Calculo> mServicoCalculo;
    int mLinhaResultado = 0;
    std::string mTipoCalculo;  // "LCA" or "LCNA"
    std::string mFormula;
    bool mPositivo = false;    // a negative result becomes 0
};

// A carried value: the value of LinhaOrigem (usually one cell of another sheet) goes into
// LinhaDestino.
class E_Transporte : public IOperacao {
public:
    explicit E_Transporte(std::shared_ptr<S_Calculo> servico = nullptr);

    std::string Operacao() const override { return "T"; }
    std::string Formula() const override { return mLinhaOrigem; }

    void Transporte(int linhaDestino, const std::string& linhaOrigem, const std::string& tipoTransporte,
                    bool formula, bool positivo);

    const std::string& TipoTransporte() const { return mTipoTransporte; }
    const std::string& LinhaOrigem() const { return mLinhaOrigem; }
    int LinhaDestino() const { return mLinhaDestino; }
    // Stored with the operation; every creation passes false and nothing reads it.
    bool FormulaIndicador() const { return mFormula; }
    bool Positivo() const { return mPositivo; }

    // The origin's value for (mes, coluna) of conteudo, as text; "" when it cannot be evaluated.
    std::string transportar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                            const IFichasDemonstrativo* demonstrativo) const;
    std::optional<Decimal> valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                 const IFichasDemonstrativo* demonstrativo) const;

private:
    Rastro mRastro{"E_Transporte"};
    std::shared_ptr<S_Calculo> mServicoCalculo;
    int mLinhaDestino = 0;
    std::string mLinhaOrigem;
    std::string mTipoTransporte;  // "LTA" or "LTNA"
    bool mFormula = false;
    bool mPositivo = false;
};

}  // namespace zezav
