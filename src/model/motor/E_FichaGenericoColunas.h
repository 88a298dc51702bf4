#pragma once
// Value store of a line-and-column sheet, and the inner store of the list sheets (one row per
// credit, product or retained record). It holds, for one sheet of one statement:
// - the value cube: texts by (month, column, line), every index from 0 to its size; index 0
//   holds nothing. On a line sheet the line index is the line number; in an inner store it is
//   the row position;
// - the line-state table: per row position, slot 1 the line number, slot 1 + (month - 1) *
//   Colunas + column the state ("LC", "LNC", "LCA", "LCNA", "LTA", "LTNA");
// - the operations of every month and column;
// - the listener lists of the watched cells.
//
// Every write outside loading is validated, stored and announced to the listeners of its cell;
// a listener re-runs one operation whose result is written through the same path, depth first.
// A write that starts a cascade is a transaction: when anything in it is refused (a value out
// of range, an evaluation that fails, a cycle of operations), every cell the cascade changed, on
// any sheet, gets its earlier text back, so no dependent cell keeps a result computed from a
// refused input.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Colecao.h"
#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "model/motor/E_OuvidorAlteracaoCelula.h"
#include "model/motor/EnderecoCelula.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/estrutura/Linha.h"
#include "model/motor/Operacoes.h"
#include "reference/Credito.h"
#include "reference/Produto.h"
#include "reference/Receita.h"

namespace zezav {

class S_Ficha;

class E_FichaGenericoColunas : public IConteudoValor, public ILeituraCelulas {
public:
    // The line rules of one month and column: fill the six line lists and add the operations
    // of (mes, coluna). The lists arrive as the previous month and column left them.
    using RegraAspectoLinha = std::function<void(int mes, int coluna, ColecaoOperacoes& calculos, ListasLinhas& listas)>;

    E_FichaGenericoColunas();
    ~E_FichaGenericoColunas() override;
    E_FichaGenericoColunas(const E_FichaGenericoColunas&) = delete;
    E_FichaGenericoColunas& operator=(const E_FichaGenericoColunas&) = delete;

    // ------------------------------------------------------------ content interface
    std::string NomeClasse() const override { return "E_FichaGenericoColunas"; }
    std::string NumeroFicha() const override { return mNumeroFicha; }
    void NumeroFicha(const std::string& numero) override { mNumeroFicha = numero; }
    bool Carregando() const override { return mCarregando; }
    void Carregando(bool carregando) override { mCarregando = carregando; }

    // Writing a size resizes the cube and sets every cell to "0,00".
    int Meses() const override { return mMeses; }
    void Meses(int n) override;
    int Linhas() const override { return mLinhas; }
    void Linhas(int n) override;
    int Colunas() const override { return mColunas; }
    void Colunas(int n) override;
    // Writing one of these keeps the values of the remaining cells once the store is sized
    // (months: once it has months; columns and lines: once it has lines); new cells read "0,00".
    int MesesProdutoCredito() const override { return mMeses; }
    void MesesProdutoCredito(int n) override;
    int LinhasProdutoCredito() const override { return mLinhas; }
    void LinhasProdutoCredito(int n) override;
    int ColunasProdutoCredito() const override { return mColunas; }
    void ColunasProdutoCredito(int n) override;

    // ------------------------------------------------------------ values
    // Text of a cell ("0,00" until something is written). Throws std::out_of_range outside the
    // cube.
    std::string Valores(int mes, int coluna, int linha) const override;
    // Validated write. Loading: the text is stored as it comes and resultado is left alone.
    // Otherwise resultado is False when the text is refused (not a number, more than 14
    // characters without commas, out of its kind's range, a cell outside the cube, anything but
    // a zero in a closed month of a product row, a cycle) or when a listener refused; the cell
    // and every cell the cascade touched then keep their earlier texts. True when stored and
    // every listener answered True.
    void Valores(int mes, int coluna, int linha, const std::string& texto, bool& resultado);
    // Kind of the values of a column of this sheet (quantities and rates on product sheets).
    TipoValor tipoValorColuna(int coluna) const;
    // The range check of the validated write.
    bool validarValorCelula(int coluna, const std::string& texto) const;
    // A record amount as a cell text: leading "-" negates, blank is 0, "#0.00" with the
    // comma ("1.234,5" gives "1234,50"); "" when the text is not a number.
    static std::string normalizarValor(const std::string& texto);
    // A cell text as a number, as the readers of the values take it: blank is zero; nothing
    // when the text is not a number.
    static std::optional<Decimal> lerValorCelula(const std::string& texto);
    // A value as the list and product sheets give it to their readers: casas decimals with the
    // comma, no thousands dots; an amount (two decimals) of more than twelve integer digits in
    // its shortest form instead, as the screen formatting leaves it.
    static std::string formatarValorCelula(const Decimal& valor, int casas);

    // ------------------------------------------------------------ line states and operations
    std::string NumeroLinhaConteudo(int posicao) const;
    // State of the line at a position for colunaMes = (month - 1) * Colunas + column.
    std::string tipoLinha(int posicao, int colunaMes) const;
    // The same by line number; "LNC" when no row has that number.
    std::string tipoLinhaImportacao(int linha, int colunaMes) const;
    // The operations of (mes, coluna) themselves (not a copy): the rules and the wiring add to
    // them. Throws std::out_of_range before the line states are defined or outside the store.
    ColecaoOperacoes& obterCalculosTransportes(int mes, int coluna);
    // First calculation or carried value of (mes, coluna) whose target is linha; null if none.
    std::shared_ptr<IOperacao> obterOperacaoDaLinha(int mes, int coluna, int linha) const;
    // Builds the line-state and operations tables: one row per entry of itensLinhas (the line
    // numbers in collection order), fresh operation lists for every month and column, then for
    // every month (outer) and column (inner) the rules, and the state of every line by
    // S_Ficha::PesquisarLinha with the format ("00", or "000" on product sheets); a line
    // numbered 0 is "LNC". Without rules every listed line is "ERRO" and no operation exists.
    void definirTiposDasLinhas(const std::vector<int>& itensLinhas, const std::string& formato,
                               const RegraAspectoLinha& regra);
    // The same with the sheet's lines (their Item numbers, in collection order) and the line
    // rules the sheet service gives numeroFicha for the statement's key values; on a product
    // sheet one product row per line, written with three digits. On a product sheet the months
    // of a row before its product's first valid month in the period (from the product's
    // InicioValidade and the key's PeriodoInicial) are closed: "LNC" in every column.
    void definirTiposDasLinhasPorMesColuna(const ColecaoLinhas& linhas, const std::string& numeroFicha,
                                           const ChaveAspectoLinha& chave);
    // The first month of a row that is not closed (1 for every row of a sheet without products).
    // A closed month holds no amount: it takes no value but a zero, so it adds nothing to any sum.
    int PrimeiroMesLinha(int posicao) const;
    // The sheet service whose line rules definirTiposDasLinhasPorMesColuna applies (a
    // process-wide one when none is given).
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }

    // Runs one operation for (mes, coluna) and writes its result, rounded half away from zero,
    // into its target line through the validated write: a calculation as an amount (refused
    // when its result, to four decimals, is past the amount bounds), a carried value by the
    // target column's kind. False, with the target cell unchanged, when the formula cannot be
    // evaluated, when the result is out of range or when the write is refused. An operation
    // other than a calculation or a carried value cannot be run: nothing is written and the
    // answer is False, so a cell it should compute never passes for up to date.
    bool executaOperacao(int mes, int coluna, const std::shared_ptr<IOperacao>& operacao,
                         IFichasDemonstrativo* demonstrativo);
    // The same when an operation has just been recorded (the sums rebuilt over a list): nothing
    // is written when the target already holds the result. With impor the result stands
    // whatever its dependents answer (imporValor).
    bool reavaliarOperacao(int mes, int coluna, const std::shared_ptr<IOperacao>& operacao,
                           IFichasDemonstrativo* demonstrativo, bool impor);
    // A text that must stand whatever the cell's dependents answer: after the range check the
    // cell takes it and its listeners are told; a dependent that refuses puts back what its own
    // cascade changed, never this cell. False when the text is refused or a dependent refused.
    // While loading the text is stored as it comes.
    bool imporValor(int mes, int coluna, int linha, const std::string& texto);
    // Writes a text unless the cell already holds it: through imporValor with impor, else
    // through the validated write.
    bool escreverResultado(int mes, int coluna, int linha, const std::string& texto, bool impor);

    // ------------------------------------------------------------ listeners
    // Files a listener under a cell, after those already there. A cell outside the cube is
    // ignored (traced).
    void inserirOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                       std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) override;
    // Files a keyed listener, replacing the one already filed under the same key in that cell.
    void inserirOuvidorComChave(int mes, int coluna, int linha, std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor,
                                const std::string& chaveOuvidor);
    // Takes that very listener off the cell's list (an emptied list goes too, at the latest
    // once half the lists are empty).
    void removerOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                       const E_OuvidorAlteracaoCelula* ouvidor) override;
    // Drops every listener whose owning store has that sheet number, and every list left empty.
    void removerOuvidoresDaFicha(const std::string& numeroFicha);
    bool avisarOuvidores(int mes, int coluna, int linha) override;
    // The listener lists, one per watched cell, under the cell key "M1C3L105".
    Colecao<std::shared_ptr<E_ListaOuvidoresAltCel>> colOuvidoresAlteracaoCelulas;

    // ------------------------------------------------------------ this store's registrations
    // The listeners that this store's operations hold on the cells they read (of this or any
    // other sheet), remembered per operation so that an operation can be unwired exactly:
    // rewiring then never doubles a listener and a removed operation leaves none behind.
    // Files the listener on alvo's cell and remembers it under the listener's operation.
    void registrarOuvidor(IConteudoValor& alvo, int mes, int coluna, int linha,
                          std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor);
    // Takes every listener of the operation off the cells it watches.
    void desligarOperacao(const IOperacao* operacao);
    // The same for every operation of the store.
    void desligarOuvidores();

    // ------------------------------------------------------------ zeroing and rows
    void zerarValores();                  // "0,00" everywhere, directly
    void zerarValoresNovaLinha(int linha);  // "0,00" in the line, directly
    void zerarNovaLinha(int linha);       // "0,00" in the line through the validated write
    // The same, stopping at the first refused zero: the cells of the line already zeroed then
    // get their earlier texts back through the validated write, and the answer is False.
    bool zerarLinhaOuRestaurar(int linha);
    // After rows moved without telling anyone: every watched cell of lines desde .. Linhas is
    // written again with its own text through the validated write, so the cells derived from
    // it follow the row now there. Answers are not examined. Nothing while loading.
    void reanunciarLinhas(int desde);
    // Rows posicao .. Linhas - 1 move one down (row posicao keeps its text).
    void inserirNovaLinha(int posicao);
    // Rows posicao + 1 .. Linhas move one up over row posicao (the last keeps its text).
    void removerValoresProdutoCredito(int posicao);
    // Writes the record's nine amounts into the row in every month (columns 01 to 06, 08, 07,
    // 09), through the validated write, ignoring each answer.
    void preencherNovaLinhaCredito(int posicao, const E_Credito& credito);
    // The same writes, stopping at the first refused one with resultado False.
    void testarNovaLinhaCredito(int posicao, const E_Credito& credito, bool& resultado);
    // A retained record's three amounts (columns 01, 02, 03), as for a credit.
    void preencherNovaLinhaRetido(int posicao, const E_Retido& retido);
    void testarNovaLinhaRetido(int posicao, const E_Retido& retido, bool& resultado);

    // The records whose amounts fill the rows of an inner store, row r holding record r; the
    // parent content keeps them in order (the collections are shared with it).
    const std::shared_ptr<ColecaoCreditos>& Creditos() const { return mCreditos; }
    void Creditos(std::shared_ptr<ColecaoCreditos> creditos) { mCreditos = std::move(creditos); }
    const std::shared_ptr<ColecaoProdutos>& Produtos() const { return mProdutos; }
    void Produtos(std::shared_ptr<ColecaoProdutos> produtos) { mProdutos = std::move(produtos); }
    const std::shared_ptr<ColecaoRetidos>& Retidos() const { return mRetidos; }
    void Retidos(std::shared_ptr<ColecaoRetidos> retidos) { mRetidos = std::move(retidos); }

    // True when some cell holds a non-zero amount. A blank cell counts as zero.
    bool fichaEstaPreenchida() const override;
    // Empties the records, the listener lists and the operations.
    void fechar() override;

private:
    std::size_t indice(int mes, int coluna, int linha) const;
    void redimensionar(int meses, int colunas, int linhas, bool manter);
    std::string& celula(int mes, int coluna, int linha) { return mCubo[indice(mes, coluna, linha)]; }

    Rastro mRastro{"E_FichaGenericoColunas"};
    std::string mNumeroFicha;
    bool mCarregando = false;
    int mMeses = 0, mColunas = 0, mLinhas = 0;
    // (mMeses + 1) * (mColunas + 1) * (mLinhas + 1) texts, row-major (then month, then column),
    // so that adding or dropping the last row of a list moves nothing else.
    std::vector<std::string> mCubo;
    // Row 0 .. n, slot 0 .. mMeses * mColunas + 1 (see the class comment).
    std::vector<std::vector<std::string>> mTipos;
    // Per row position, the product's first valid month (see PrimeiroMesLinha); empty or short
    // where no row is closed.
    std::vector<int> mPrimeiroMes;
    bool fechada(int mes, int linha, const std::string& texto) const;
    // (mesesOperacoes + 1) * (colunasOperacoes + 1) lists; empty until the states are defined.
    std::vector<ColecaoOperacoes> mOperacoes;
    int mMesesOperacoes = 0, mColunasOperacoes = 0;
    std::shared_ptr<ColecaoCreditos> mCreditos;
    std::shared_ptr<ColecaoProdutos> mProdutos;
    std::shared_ptr<ColecaoRetidos> mRetidos;
    std::shared_ptr<S_Ficha> mServicoFicha;
    // The result of an operation for (mes, coluna): its target line and the text to write;
    // nothing when it cannot be evaluated or lies out of range.
    std::optional<std::pair<int, std::string>> resultadoOperacao(int mes, int coluna, const IOperacao& operacao,
                                                                 IFichasDemonstrativo* demonstrativo) const;
    struct RegistroOuvidor {
        IConteudoValor* alvo;
        int mes, coluna, linha;
        std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor;
    };
    std::unordered_map<const IOperacao*, std::vector<RegistroOuvidor>> mRegistros;
    // Listener lists emptied by removerOuvidorAlteracaoCelula and not dropped yet.
    int mListasVazias = 0;
    void descartarListasVazias();
};

}  // namespace zezav
