/*
 * Decides product registration questions from the values passed in, with no state kept between
 * calls. A code is first brought to nine digits and then looked up in two fixed lists, so the
 * sheet, the regime and the qualification settle whether it is refused. The row helpers count from
 * 1 and use 0 for no row, the same convention the form uses for its current row.
 */
#include "sheets/products/RegrasProdutos.h"

#include <algorithm>
#include <array>

#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Produto.h"
#include "sheets/products/ConfiguracaoProdutos.h"

namespace zezav {

namespace {

using F = S_Ficha;

// Alcohol for fuel: refused to a company under the non-cumulative regime alone.
constexpr std::array<std::string_view, 2> cALCOOL = {"090100501", "090100502"};
// Immune paper and the Manaus free-zone products: refused under the cumulative regime or to an
// immune company.
constexpr std::array<std::string_view, 5> cIMUNES_ZONA_FRANCA = {"099900101", "099900201", "099900301", "099900401",
                                                                  "099900501"};

template <std::size_t N>
bool contem(const std::array<std::string_view, N>& codigos, std::string_view codigo) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// The code as nine digits: the hyphen of the table's form dropped, zeros put back on the left.
std::string noveDigitos(std::string_view codigo) {
    // "0901005-01" loses its hyphen and "90100501" gains a leading zero, so both compare equal to
    // "090100501".
    std::string s;
    for (char c : codigo)
        if (c != '-') s.push_back(c);
    return S_Produto::completaCodigoProdutoComZeros(s);
}

}  // namespace

ValidacaoRegime validarProdutoPorRegime(std::string_view numeroFicha, std::string_view codigo,
                                        std::string_view regimeApuracao, std::string_view qualificacaoPJ) {
    const std::string c = noveDigitos(codigo);
    // The regime is compared as a number, while the qualification stays text.
    const int regime = numeroDoTexto(regimeApuracao);
    if (numeroFicha == F::cCadastroProdutosAliquotasDiferenciadas) {
        if (regime == S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL && contem(cALCOOL, c)) return {false, "040015"};
        if (contem(cIMUNES_ZONA_FRANCA, c) &&
            (regime == S_CNPJ::cREGIME_INCIDENCIA_CUMULATIVO || qualificacaoPJ == S_CNPJ::cImuneIRPJ))
            return {false, "040050"};
    }
    if (numeroFicha == F::cCadastroProdutosAliquotasDiferenciadasSubst &&
        regime == S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL && contem(cALCOOL, c))
        return {false, "040060"};
    // A default result is an accepted one, so whatever no rule above names passes.
    return {};
}

std::string_view mensagemConfirmacaoExclusao(std::string_view numeroFicha, std::string_view qualificacaoPJ) {
    const bool geral = qualificacaoPJ == S_CNPJ::cPJGeral;
    if (numeroFicha == F::cCadastroProdutosAliquotasDiferenciadas) return geral ? "040020" : "040030";
    if (numeroFicha == F::cCadastroProdutosAliquotasDiferenciadasSubst) return "041020";
    if (numeroFicha == F::cCadastroProdutosUnidadeDeProduto) return geral ? "050020" : "050030";
    if (numeroFicha == F::cCadastroProdutosUnidadeDeProdutoSubst) return "051020";
    return {};
}

int linhaAtualAposExclusao(int linhaRemovida, int linhasRestantes) {
    // This return must come first: std::clamp is undefined when its upper bound is below its lower
    // one, as with 1 and 0.
    if (linhasRestantes <= 0) return 0;
    // Removing row 2 of 3 keeps 2; removing row 3 of 3 leaves two rows and gives 2.
    return std::clamp(linhaRemovida, 1, linhasRestantes);
}

int linhaDoCodigo(const std::vector<std::string>& codigos, std::string_view codigo) {
    // The first match wins, and its index is raised by one, so a found code never gives 0 and
    // callers can test the result as a condition.
    for (std::size_t i = 0; i < codigos.size(); ++i)
        if (codigos[i] == codigo) return static_cast<int>(i) + 1;
    return 0;
}

bool mostraProdutoAoMudarLinha(int linhaAnterior) { return linhaAnterior > 0; }

}  // namespace zezav
