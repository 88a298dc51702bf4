#pragma once
// The sums that the summary sheets (15A, 15B, 25A, 25B) and the credit-control sheets (14, 24)
// carry over the product calculation sheets and the credit lists, as data: which statement a
// group of sums applies to, which list sheet and column it reads and which line and column it
// fills. The sheet service rebuilds these sums whenever a list changes (S_FichaSomas.cpp).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/motor/Operacoes.h"

namespace zezav {

// The classifications a group applies to: one of the qualifications, one of the entity types
// (any when empty) and one of the incidence regimes (any when empty; the regime is then not
// read at all).
struct CondicaoSoma {
    std::vector<std::string_view> qualificacoes;
    std::vector<std::string_view> entidades;
    std::vector<int> regimes;
};

// The seven entity types of exempt companies that the Cofins sums serve as they serve a company
// in general.
inline const std::vector<std::string_view> cENTIDADES_ISENTAS_LISTADAS = {"4", "5", "6", "9", "10", "11", "12"};

// A sheet of each contribution.
struct ParFichas {
    std::string_view pis, cofins;
};

// ------------------------------------------------------------------ product sums
// Lines 02 to 05 of a summary: the contribution computed on each product (column 04) of one
// kind of product sheet.
struct TipoFichaProduto {
    ParFichas fichas;
    int linhaResumo;
    std::string ChaveAspectoLinha::*opcao;  // the statement's option that must be "1"
};
inline const std::array<TipoFichaProduto, 4> cTIPOS_FICHA_PRODUTO = {{
    {{"09A", "19A"}, 2, &ChaveAspectoLinha::AliquotasDiferenciadasContribuinte},
    {{"09B", "19B"}, 3, &ChaveAspectoLinha::AliquotasDiferenciadasSubstituto},
    {{"10A", "20A"}, 4, &ChaveAspectoLinha::AliquotasUnidadeProdutoContribuinte},
    {{"10B", "20B"}, 5, &ChaveAspectoLinha::AliquotasUnidadeProdutoSubstituto},
}};

// Which products of a sheet a sum takes: none (the kind is not summed by the group), every
// product, those whose code does not begin with the group prefix "0901005", or only those
// whose code does.
enum class FiltroProduto { Nenhum, Todos, ForaDoGrupo, SoDoGrupo };
inline constexpr std::string_view cPREFIXO_PRODUTO_CUMULATIVO = "0901005";

struct GrupoSomaProdutos {
    std::string_view resumo;  // 15A and 15B read the PIS/Pasep sheets, 25A and 25B the Cofins ones
    int coluna;
    bool positivo;  // a negative total is carried as zero
    CondicaoSoma condicao;
    std::array<FiltroProduto, 4> filtros;  // by kind, in the order of cTIPOS_FICHA_PRODUTO
};
const std::vector<GrupoSomaProdutos>& gruposSomaProdutos();

// ------------------------------------------------------------------ credit sums
// A block of a credit-control sheet (14 or 24): the sum of one column of the records of one
// credit type of a list sheet, into one line of the type's block, month 1, column 1.
struct SomaControle {
    ParFichas lista;
    int colunaOrigem;
    std::string_view tipoCredito;
    int linha;
};
const std::vector<SomaControle>& somasControle();
inline constexpr ParFichas cFICHAS_CONTROLE = {"14", "24"};

// The deferral lists (11, 12 and their Cofins twins) summed into lines 06 to 08 of a summary:
// every record, or only the records whose RegimeApuracao is the one named.
enum class FiltroRegime { Todos, NaoCumulativo, Cumulativo };
inline constexpr std::string_view cREGIME_REGISTRO_NAO_CUMULATIVO = "Não-Cumulativo";
inline constexpr std::string_view cREGIME_REGISTRO_CUMULATIVO = "Cumulativo";

struct SomaDiferimento {
    ParFichas lista;
    int linha, coluna, colunaOrigem;
    FiltroRegime filtro;
};
struct GrupoSomaDiferimento {
    ParFichas resumo;
    bool pis, cofins;  // which contributions the group serves
    bool positivo;
    CondicaoSoma condicao;
    std::vector<SomaDiferimento> somas;
};
const std::vector<GrupoSomaDiferimento>& gruposSomaDiferimento();

// Lines 09 to 16 of the non-cumulative summaries: the credit discounted in the month (column
// 06) of credit type 1 to 8, over the credits of the month and then those of succeeded
// companies.
struct SomaDescontados {
    std::string_view resumo, creditosMes, creditosSucedidas;
    std::vector<CondicaoSoma> condicoes;  // any one of them
};
const std::array<SomaDescontados, 2>& somasDescontados();

}  // namespace zezav
