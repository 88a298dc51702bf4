#pragma once
// The product registration forms' rules as plain functions: which product the statement's
// regime and qualification refuse, which confirmation a removal asks, and which row of the
// registered-products grid is current after a product comes or goes.

#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// A product code's check on a registration sheet: accepted, or refused with its message code.
struct ValidacaoRegime {
    bool aceito = true;
    std::string_view mensagem;  // "040015", "040050" or "040060" when refused
};

// The check OK makes on the differentiated-rate sheets before a product is registered. codigo is
// the product's code in any form a code takes ("090100501", "90100501", "0901005-01"); it is
// compared whole, as nine digits, with the codes the rules name:
// - "04A", regime "1" (non-cumulative): 090100501 and 090100502 are refused ("040015");
// - "04A", regime "3" (cumulative) or qualification "5" (immune): 099900101, 099900201, 099900301,
//   099900401 and 099900501 are refused ("040050");
// - "04B", regime "1": 090100501 and 090100502 are refused ("040060").
// Every other sheet, code, regime and qualification is accepted.
ValidacaoRegime validarProdutoPorRegime(std::string_view numeroFicha, std::string_view codigo,
                                        std::string_view regimeApuracao, std::string_view qualificacaoPJ);

// The confirmation a removal asks on a registration sheet: "04A" "040020" for a general legal
// entity (qualification "1"), else "040030"; "04B" "041020"; "05A" "050020" or "050030" by the
// same test; "05B" "051020"; "" for any other sheet (nothing is removed).
std::string_view mensagemConfirmacaoExclusao(std::string_view numeroFicha, std::string_view qualificacaoPJ);

// The current row after the row linhaRemovida went: the row that took its place, or the new last
// row when it was the last; 0 when no row is left.
int linhaAtualAposExclusao(int linhaRemovida, int linhasRestantes);
// The row of a code among the registered codes in grid order (1-based); 0 when absent.
int linhaDoCodigo(const std::vector<std::string>& codigos, std::string_view codigo);
// Whether a change of the current row shows the new row's product: only a move from a real row
// (an empty previous row, or row 0, is no move of the user's).
bool mostraProdutoAoMudarLinha(int linhaAnterior);

}  // namespace zezav
