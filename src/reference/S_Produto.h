#pragma once
// Service: products and product groups. One process-wide instance, reached through F_Servicos.
//
// Keeps the four product tables (loaded on first use) and, per table, the group list of the
// last period asked for; finds products by code and groups by their text; formats codes and
// rates; turns a product's validity into month positions within a statement.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "reference/Produto.h"

namespace zezav {

class S_Calendario;

// The four product tables.
enum class TabelaProduto { ADContribuinte = 0, ADSubstituto = 1, AUContribuinte = 2, AUSubstituto = 3 };

class S_Produto {
public:
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }

    // File name of a table in the program's table folder.
    static std::string_view arquivo(TabelaProduto tabela);

    // The groups of the table's products valid in some month of inicio..fim (AAAAMM), in the
    // order of each group's first valid product. Asking again for the same period gives the
    // same list; another period makes a new one. A group text that comes back after another
    // group's products joins its first group, so no valid product is left out of every group.
    std::shared_ptr<ColecaoGrupos> obterGruposPorPeriodo(TabelaProduto tabela, long inicio, long fim);
    // The group with that text in the table's current group list (built for inicio..fim when
    // there is none yet); nothing when absent.
    std::shared_ptr<Grupo> obterGrupoPorDescricao(TabelaProduto tabela, std::string_view descricao, long inicio,
                                                  long fim);
    // The product with that code (padded to nine digits); nothing when absent or the code is
    // not a number.
    std::shared_ptr<Produto> obterProdutoPorCodigo(TabelaProduto tabela, std::string_view codigo);
    // The row of that code in force in the year-month anoMes (AAAAMM) when a table lists the code
    // more than once, each row with its own validity and rates; the code's first row when none
    // is in force then (its validity tells why); nothing when the table lacks the code.
    std::shared_ptr<Produto> obterProdutoPorCodigo(TabelaProduto tabela, std::string_view codigo, long anoMes);

    std::shared_ptr<ColecaoGrupos> obterGruposADContribuintePorPeriodo(long i, long f) { return obterGruposPorPeriodo(TabelaProduto::ADContribuinte, i, f); }
    std::shared_ptr<ColecaoGrupos> obterGruposADSubstitutoPorPeriodo(long i, long f) { return obterGruposPorPeriodo(TabelaProduto::ADSubstituto, i, f); }
    std::shared_ptr<ColecaoGrupos> obterGruposAUContribuintePorPeriodo(long i, long f) { return obterGruposPorPeriodo(TabelaProduto::AUContribuinte, i, f); }
    std::shared_ptr<ColecaoGrupos> obterGruposAUSubstitutoPorPeriodo(long i, long f) { return obterGruposPorPeriodo(TabelaProduto::AUSubstituto, i, f); }

    // Drops the four tables and empties the group lists, then reads the tables again.
    void recarregarProdutos();

    std::shared_ptr<Grupo> obterGrupoADContribuintePorDescricao(std::string_view d, long i, long f) { return obterGrupoPorDescricao(TabelaProduto::ADContribuinte, d, i, f); }
    std::shared_ptr<Grupo> obterGrupoADSubstitutoPorDescricao(std::string_view d, long i, long f) { return obterGrupoPorDescricao(TabelaProduto::ADSubstituto, d, i, f); }
    std::shared_ptr<Grupo> obterGrupoAUContribuintePorDescricao(std::string_view d, long i, long f) { return obterGrupoPorDescricao(TabelaProduto::AUContribuinte, d, i, f); }
    std::shared_ptr<Grupo> obterGrupoAUSubstitutoPorDescricao(std::string_view d, long i, long f) { return obterGrupoPorDescricao(TabelaProduto::AUSubstituto, d, i, f); }

    std::shared_ptr<Produto> obterProdutoADContribuintePorCodigo(std::string_view c) { return obterProdutoPorCodigo(TabelaProduto::ADContribuinte, c); }
    std::shared_ptr<Produto> obterProdutoADSubstitutoPorCodigo(std::string_view c) { return obterProdutoPorCodigo(TabelaProduto::ADSubstituto, c); }
    std::shared_ptr<Produto> obterProdutoAUContribuintePorCodigo(std::string_view c) { return obterProdutoPorCodigo(TabelaProduto::AUContribuinte, c); }
    std::shared_ptr<Produto> obterProdutoAUSubstitutoPorCodigo(std::string_view c) { return obterProdutoPorCodigo(TabelaProduto::AUSubstituto, c); }

    // "0000000-00": 123456789 -> 1234567-89; "" when the code is not a number.
    static std::string formataCodigoProduto(std::string_view codigo);
    // At least nine digits, zeros on the left: 12345 -> 000012345; "" when not a number.
    static std::string completaCodigoProdutoComZeros(std::string_view codigo);
    // Position (1 = the statement's first month) of the product's first valid month.
    static int determinaMesInicialProduto(std::string_view inicioProduto, std::string_view inicioDemonstrativo);
    // Position of the product's last valid month ("0" = no end: the statement's last position).
    static int determinaMesFinalProduto(std::string_view fimProduto, std::string_view inicioDemonstrativo,
                                        std::string_view fimDemonstrativo);
    // "#0.0000", decimal comma: 0,1 -> "0,1000".
    static std::string FormataAliquotaPorUnidadeDeProduto(const Decimal& aliquota);
    // "#0.00", decimal comma: 1,65 -> "1,65".
    static std::string FormataAliquotaDiferenciada(const Decimal& aliquota);
    // A new unkeyed list of the same products in ascending code order (stable).
    static ColecaoProdutos OrdenaProdutosPorCodigo(const ColecaoProdutos& produtos);
    // Whether the year-month lies in the validity inicio..fim ("0" = no end).
    static bool MesValidoSimplificado(std::string_view anoMes, std::string_view inicio, std::string_view fim);

private:
    struct Tabela {
        std::shared_ptr<ColecaoProdutos> produtos;  // nothing until first needed
        std::shared_ptr<ColecaoGrupos> grupos;      // nothing until first asked for
        long inicio = 0, fim = 0;                   // period of grupos; 0 before and after a reload
    };
    Tabela& tabela(TabelaProduto t) { return mTabelas[static_cast<std::size_t>(t)]; }
    ColecaoProdutos* produtos(TabelaProduto t);

    Rastro mRastro{"S_Produto"};
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::array<Tabela, 4> mTabelas;
};

}  // namespace zezav
