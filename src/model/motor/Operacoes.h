#pragma once
// Operations attached to one month and column of a value store: calculations ("C") and carried
// values ("T"). An operation does not know its sheet, month or column; the store that holds it
// in its list for a month and column supplies them whenever it runs the operation.
//
// Operations are shared (std::shared_ptr) between the store's operation list and the listeners
// that re-run them; they never change after their initializer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Decimal.h"

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IOperacao.h"
#include "model/motor/EnderecoCelula.h"

namespace zezav {

class E_FichaGenericoColunas;
class FormulaLida;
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
    mutable std::shared_ptr<const FormulaLida> mLida;  // mFormula read, at its first evaluation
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

protected:
    // Appends text to the origin (a sum that grows by a term).
    void acrescentarOrigem(std::string_view texto) {
        mLinhaOrigem += texto;
        mLida.reset();
    }

private:
    Rastro mRastro{"E_Transporte"};
    std::shared_ptr<S_Calculo> mServicoCalculo;
    int mLinhaDestino = 0;
    std::string mLinhaOrigem;
    std::string mTipoTransporte;  // "LTA" or "LTNA"
    bool mFormula = false;
    bool mPositivo = false;
    mutable std::shared_ptr<const FormulaLida> mLida;  // mLinhaOrigem read, at its first evaluation
};

class E_Credito;
class E_FichaCredito;

// A record appended at the end of a credit list, as the list tells the rebuild of the sums over
// it: the list, its versions before and after (E_FichaCredito::VersaoLista), the record and its
// row (the list's last).
struct AcrescimoLista {
    const E_FichaCredito* lista = nullptr;
    std::uint64_t versaoAnterior = 0, versao = 0;
    const E_Credito* registro = nullptr;
    int posicao = 0;
};

// What the wiring that rebuilds a sum over lists records of where it came from: which lists,
// taken how (assinatura), in which version of each list, and how many terms each gave. The
// operation only keeps it.
struct ProcedenciaSoma {
    std::string assinatura;
    std::vector<std::uint64_t> versoes;
    std::vector<int> termos;
};

// A carried value whose origin is a sum of cells of other sheets, each named with its sheet and
// column and joined by " + " ("F13B/L01/C06 + F13B/L04/C06"): the sums the wiring builds over
// the product and credit lists. Its value is E_Transporte::valor's. Besides its text it keeps
// its terms, read once, and between runs the value of each term and their total, so that a run
// told of one changed cell reads that cell alone. Whatever changes a store it reads without
// telling the listeners (E_FichaGenericoColunas::Geracao) makes the next run add every term
// again; so does a term whose cell no listener of the sum watches.
class E_TransporteSoma : public E_Transporte {
public:
    // Whether an origin is such a sum.
    static bool ehSoma(std::string_view origem);
    // ehSoma(linhaOrigem) must hold (std::invalid_argument otherwise). Not a formula-flagged
    // carried value.
    E_TransporteSoma(int linhaDestino, const std::string& linhaOrigem, const std::string& tipoTransporte, bool positivo);

    // Appends " + " and the term (one cell of another sheet with its column) to the origin.
    // std::invalid_argument when it is no such cell.
    void acrescentarTermo(const std::string& termo);
    // The cells the terms name, in order.
    const std::vector<ReferenciaCelula>& termos() const { return mReferencias; }

    // The wiring tells which store each term's listener went to (the store's Identidade, 0 when
    // none could be filed), after forgetting what it told before when it wires the sum anew.
    // Totals are kept only while every term of a sheet is watched on the store that sheet holds.
    void observacaoReiniciada();
    void termoObservadoEm(const std::string& ficha, std::uint64_t identidadeLoja);

    // The value the store writes when it runs the operation: valor's, kept up to date from the
    // cells announced changed since the last run wherever that is sound.
    std::optional<Decimal> valorAcompanhado(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                            const IFichasDemonstrativo* demonstrativo) const;

    ProcedenciaSoma Procedencia;

private:
    // A sheet the terms read: where its listeners are, and what the kept values were read from.
    struct Fonte {
        std::string ficha;
        std::uint64_t observada = 0;  // identity of the store the listeners are on
        bool semObservador = false;   // some term of the sheet went unwatched
        mutable const void* conteudo = nullptr;
        mutable const void* leitor = nullptr;  // the content as ILeituraCelulas
        mutable const E_FichaGenericoColunas* loja = nullptr;
        mutable std::uint64_t geracao = 0;
    };
    void acrescentar(ReferenciaCelula ref);
    std::optional<Decimal> somarTudo(int mes, const IFichasDemonstrativo* demonstrativo) const;
    bool fontesComoLidas(int mes, const IFichasDemonstrativo* demonstrativo) const;
    Decimal lerTermo(std::size_t i) const;

    std::vector<ReferenciaCelula> mReferencias;
    std::vector<int> mFonteDoTermo;  // index into mFontes of each term
    std::vector<Fonte> mFontes;
    std::unordered_multimap<std::uint64_t, std::size_t> mPorCelula;  // (sheet, line, column) -> terms
    // While mAcompanhando: each term's value as last read, and their sum, for the statement and
    // month they were read in; every value lies within the bound that keeps partial sums exact.
    mutable bool mAcompanhando = false;
    mutable std::vector<Decimal> mValores;
    mutable Decimal mTotal;
    mutable const IFichasDemonstrativo* mDemonstrativo = nullptr;
    mutable int mMes = 0;
};

}  // namespace zezav
