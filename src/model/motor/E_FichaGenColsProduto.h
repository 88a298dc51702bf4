#pragma once
// Content of the product calculation sheets: "09A", "09B", "10A", "10B" (PIS/Pasep) and "19A",
// "19B", "20A", "20B" (Cofins).
//
// One line per product registered on the sheet's registration sheet ("04A" for "09A" and "19A",
// and so on), in the order of the register, four columns per month: sales (01), tax base or
// quantity (02), rate (03, the product's, editable) and the computed contribution (04). The
// values live in an inner value store, the single item of ObjetoUnicoTela, which exists while
// the sheet has products; its Produtos list names the product of each line.
//
// The registration content adds, loads, takes over and removes products here. Each of those
// operations moves the values of the remaining lines with their products, rebuilds the line
// states and this sheet's cell listeners, and has the summary sums over the sheet's lines
// rebuilt (InserirCalculosProdutos). Each is all or nothing: when any step fails (a rate the
// sheet refuses, a sum that cannot be rebuilt, a listener that refuses) the sheet is put back
// as it was and the answer is False.
//
// The inner store's months are the statement's months: month m of every line is month m of
// the statement, whatever month a product starts in. The months of a line before its product's
// first valid month are closed ("LNC"): they hold no rate and no amount and take no value but a
// zero, as the stored and delivery files carry a product's months from that month on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaLista.h"
#include "reference/Produto.h"

namespace zezav {

class S_Ficha;

class E_FichaGenColsProduto : public E_FichaLista {
public:
    // Rebuilds, on the summary sheets, the carried sums over this sheet's product lines (the
    // cross-sheet wiring) and recomputes them from the current values. Called after every
    // change of the product lines, also when the last product has gone (Produtos() empty).
    // False (or an exception) fails the operation that called it, which is then undone.
    using InsercaoCalculosProdutos = std::function<bool(E_FichaGenColsProduto& ficha)>;

    // What the product operations change, kept to put the sheet back: the inner store (the same
    // object) with its products and values, and the product lines.
    class Estado {
    public:
        Estado() = default;

    private:
        friend class E_FichaGenColsProduto;
        std::shared_ptr<E_FichaGenericoColunas> loja;
        ColecaoProdutos produtos;
        ColecaoLinhas linhas;
        int linhasConteudo = 0;
        int meses = 0, colunas = 0, quantidadeLinhas = 0;
        std::vector<std::string> valores;  // month, column, line order
    };

    E_FichaGenColsProduto() = default;
    ~E_FichaGenColsProduto() override;

    // ------------------------------------------------------------ content interface
    // (the counts: one value each under both names; the line count follows the products, the
    // month count is the statement's)
    std::string NomeClasse() const override { return "E_FichaGenColsProduto"; }
    // The sheet number (the registration content finds its listeners by it).
    const std::string& Ficha() const { return mNumeroFicha; }
    // The products in line order (the inner store's list; empty without products).
    const ColecaoProdutos& Produtos() const;
    // The sheet's product with that nine-digit code; nothing when the sheet lacks it.
    std::shared_ptr<Produto> fichaProduto(const std::string& codigo) const;
    // One line per product in line order: Item and Sequencial its position, Tela and
    // Impressora the code, " - " and the description.
    const ColecaoLinhas& LinhasProdutos() const { return mLinhasProdutos; }

    // ------------------------------------------------------------ values
    using E_FichaLista::Valores;
    // codigo "": the line's value formatted by its column (amount "#0.00"; column 02 a quantity
    // "#0.000" on "10A", "10B", "20A", "20B"; rate "#0.0000"), a zero without products; a
    // blank cell reads as zero and a text that is no number comes back as it is. Seven
    // characters: the same format over the sum of the lines whose product code begins with
    // them (linha unused). Any other key: the line's text as stored (throws std::out_of_range
    // without products). A column other than 01 to 04, or column 02 of a sheet that is none of
    // the eight: "". A sum over a text that is no number throws std::invalid_argument.
    std::string Valores(int mes, int coluna, int linha, const std::string& codigo) const override;

    // ------------------------------------------------------------ product operations
    // Adds the product's line at its place in code order. Outside loading the new line is
    // zeroed and takes the product's rate (AtribuiAliquota), which recomputes its
    // contribution. mesInicial and mesFinal are the positions of the product's first and last
    // valid months in the statement (1 = its first month). False, with nothing changed, for no
    // product, a code the sheet already holds, mesInicial < 1 or mesFinal < mesInicial, or when
    // any step fails.
    bool InserirProduto(std::shared_ptr<Produto> produto, int mesInicial, int mesFinal);
    // Builds the lines from the registration list while a stored statement loads: the lines
    // follow the list's order, a product the sheet already holds keeps its line and values.
    // Outside loading the new lines are zeroed and take their rates. An empty list leaves the
    // sheet without products.
    bool CarregarProdutos(const ColecaoProdutos& produtos);
    // The same when products are taken over from another statement: the lines the sheet
    // already has keep their values; only the new lines are zeroed and take their rates,
    // loading or not.
    bool RecuperarProdutos(const ColecaoProdutos& produtos);
    // Removes the product's line: its cells are zeroed first through the validated write (the
    // sums reading it drop its amounts), then the later lines move up. The last product takes
    // the inner store with it. False, with nothing changed, when the sheet lacks the code or a
    // step fails.
    bool RemoverProduto(const std::string& codigo);
    // Writes the rate of the store's product at line linha (AliquotaPIS on "09A", "09B",
    // "10A", "10B", AliquotaCOFINS on "19A", "19B", "20A", "20B", rounded to four decimals)
    // into column 03 of every month from the product's first valid month on. False when a write
    // is refused; True for another sheet number (nothing written).
    bool AtribuiAliquota(E_FichaGenericoColunas& loja, const std::string& numeroFicha, int linha);

    // ------------------------------------------------------------ line states and wiring
    // Keeps the sheet number and the statement's key values; the lines given are not kept (the
    // content makes its own product lines).
    void definirTiposDasLinhasPorMesColuna(const ColecaoLinhas& linhas, const std::string& numeroFicha,
                                           const ChaveAspectoLinha& chave);
    void definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha, const ChaveAspectoLinha& chave);
    // The inner store's state of a line for colunaMes = (month - 1) * Colunas + column.
    // Throws std::out_of_range without products.
    std::string tipoLinha(int linha, int colunaMes) const;
    // The line number kept for a line (its position). Throws std::out_of_range without products.
    std::string NumeroLinhaConteudo(int linha) const;

    void InserirCalculosProdutos(InsercaoCalculosProdutos funcao) { mInserirCalculosProdutos = std::move(funcao); }
    // The sheet service whose line rules and wiring the sheet uses (a process-wide one when
    // none is given).
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }

    // The inner store tells the listeners itself; the content's own lists stay empty: True.
    bool avisarOuvidores(int mes, int coluna, int linha) override;
    // Never filled: the listeners live in the inner store.
    Colecao<std::shared_ptr<E_ListaOuvidoresAltCel>> colOuvidoresAlteracaoCelulas;

    // True exactly while the sheet has products.
    bool fichaEstaPreenchida() const override { return mObjetoUnicoTela.Count() > 0; }
    // Drops the inner store, the product lines and the statement.
    void fechar() override;

    // ------------------------------------------------------------ undoing
    // The registration content changes its listeners one after the other; when one fails it
    // puts every one back with the state taken before it started, then wires them again in
    // order (so that a Cofins sheet's carried values land on its restored PIS/Pasep twin).
    Estado capturarEstado() const;
    // Puts the products, lines and values back (directly, without checks or listeners) and
    // rebuilds the line states. Listeners and sums are left to religar.
    void restaurarEstado(const Estado& estado);
    // Drops this sheet's listeners from every product sheet of the statement, registers them
    // again for the current lines and has the sums rebuilt. False when the sums could not be.
    bool religar();

private:
    E_FichaGenericoColunas& garantirLoja();
    void soltarLoja();
    int mesesLoja() const;
    int colunasLoja() const;
    void criarLinhasProdutos();
    // Gives the sheet exactly these products in this order; a product already there keeps its
    // values, a new one gets a zeroed line (and, when atribuirAliquotas, its rate after the
    // wiring). The store keeps the statement's months (mesesSemDemonstrativo when the sheet has
    // none and no store yet). False when the wiring or a rate failed.
    bool reorganizar(const std::vector<std::shared_ptr<Produto>>& produtos, bool atribuirAliquotas,
                     int mesesSemDemonstrativo = 0);
    bool espelhar(const ColecaoProdutos& produtos, bool atribuirAliquotas);
    template <class Corpo>
    bool transacao(const char* rotulo, Corpo&& corpo);

    Rastro mRastro{"E_FichaGenColsProduto"};
    ColecaoLinhas mLinhasProdutos;
    InsercaoCalculosProdutos mInserirCalculosProdutos;
    std::shared_ptr<S_Ficha> mServicoFicha;
};

// Whether a sheet number is one of the eight product calculation sheets.
bool ehFichaCalculoProduto(const std::string& numeroFicha);

}  // namespace zezav
