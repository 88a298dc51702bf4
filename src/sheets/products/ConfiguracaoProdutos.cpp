/*
 * Holds the constant rows that set up the registration and calculation sheets, and the column
 * rules of the calculation grid. Controllers pick a row by variant, or a sheet number is matched
 * against the rows' lists. The column functions work from the kind that tipoColuna reads from a
 * row. A typed text goes through normalizarTextoDigitado before textoArmazenado, which does not
 * turn blanks into "0" itself; textoExibido serves the way back to the screen.
 */
#include "sheets/products/ConfiguracaoProdutos.h"

#include <algorithm>
#include <charconv>

#include "core/Decimal.h"
#include "core/S_Form.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

using F = S_Ficha;
using T = TipoColunaProduto;

// The initializers are positional, so the two neighbouring flags would swap without a compile
// error: here no unit column, but the regime check is on. Sheets and tables are paired by index,
// contributor first and substitute second.
const ConfiguracaoCadastroProdutos cCADASTRO_AD{
    VarianteProduto::AD,
    "I_FichaSelecaoProdutosAD",
    "FrmGenericoSelecaoProdutosAD",
    "TDBGridAliqDiferenciada",
    4,
    {F::cCadastroProdutosAliquotasDiferenciadas, F::cCadastroProdutosAliquotasDiferenciadasSubst},
    {TabelaProduto::ADContribuinte, TabelaProduto::ADSubstituto},
    2,
    "Alíquotas - Percentuais",
    false,
    true,
    "Abrir - Ficha Seleção Produtos ",
    "GPRODAD - ",
};

// Rates have 4 decimals here, in step with digitosDecimais for AliquotaAU.
const ConfiguracaoCadastroProdutos cCADASTRO_AU{
    VarianteProduto::AU,
    "I_FichaSelecaoProdutosAU",
    "FrmGenericoSelecaoProdutosAU",
    "TDBGridAliqProduto",
    5,
    {F::cCadastroProdutosUnidadeDeProduto, F::cCadastroProdutosUnidadeDeProdutoSubst},
    {TabelaProduto::AUContribuinte, TabelaProduto::AUSubstituto},
    4,
    "Alíquotas - R$/Unidade de Medida",
    true,
    false,
    "Abrir - Ficha Seleção Produtos ",
    "GPRODAU - ",
};

// With an offset of 1, content column 1 is grid column 2 ("Receita de Vendas") and content column
// 4 is grid column 5 ("Valor Apurado"). The seventh entry only fills the array, as the grid has 6
// columns.
const ConfiguracaoCalculoProdutos cCALCULO_AD{
    VarianteProduto::AD,
    "I_FichaCalculoProdutoAD",
    "FrmGenericoCalculoProdutoAD",
    "grdProdutoCadastradoAD",
    10,
    {F::cCalculoPISAliquotasDiferenciadas, F::cCalculoPISAliquotasDiferenciadasSubstituto},
    {F::cCalculoCofinsAliquotasDiferenciadas, F::cCalculoCofinsAliquotasDiferenciadasSubstituto},
    {F::cCadastroProdutosAliquotasDiferenciadas, F::cCadastroProdutosAliquotasDiferenciadasSubst},
    false,
    1,
    6,
    {{{"Codigo", 1920, T::Nenhum},
      {"Descrição do Produto", 3810, T::Nenhum},
      {"Receita de Vendas", 1605, T::Valor},
      {"Base de Cálculo", 1590, T::Valor},
      {"Alíquota %", 1155, T::AliquotaAD},
      {"Valor Apurado", 1095, T::Valor},
      {"", 0, T::Nenhum}}},
    {{{"PRODUTOS CADASTRADOS", 1, 1}, {"", 2, 5}, {"", 0, 0}}},
    "G1CP - grdProdutoCadastradoAD - KeyDown ",
};

// The unit column moves the offset to 2: content column 1 is grid column 3 ("Valor") and content
// column 4 is grid column 6.
const ConfiguracaoCalculoProdutos cCALCULO_AU{
    VarianteProduto::AU,
    "I_FichaCalculoProdutoAU",
    "FrmGenericoCalculoProdutoAU",
    "grdProdutoCadastradoAU",
    11,
    {F::cCalculoPISAliquotasUnidade, F::cCalculoPISAliquotasUnidadeSubstituto},
    {F::cCalculoCofinsAliquotasUnidade, F::cCalculoCofinsAliquotasUnidadeSubstituto},
    {F::cCadastroProdutosUnidadeDeProduto, F::cCadastroProdutosUnidadeDeProdutoSubst},
    true,
    2,
    7,
    {{{"Codigo", 735, T::Nenhum},
      {"Descrição do Produto", 3045, T::Nenhum},
      {"Unidade de Medida", 1080, T::Nenhum},
      {"Valor", 1710, T::Valor},
      {"Quantidade", 1455, T::Quantidade},
      {"Alíquota R$", 1050, T::AliquotaAU},
      {"Valor Apurado", 1005, T::Valor}}},
    {{{"PRODUTOS CADASTRADOS", 1, 2}, {"Vendas", 3, 4}, {"", 5, 6}}},
    "G1CP - grdProdutoCadastradoAU - KeyDown ",
};

// Exact comparison: "04a" does not match "04A".
template <class Lista>
bool contem(const Lista& lista, std::string_view numero) {
    return std::find(lista.begin(), lista.end(), numero) != lista.end();
}

// Characters of a value once its thousands dots are taken out.
std::size_t semPontos(const std::string& valor) {
    return static_cast<std::size_t>(std::count_if(valor.begin(), valor.end(), [](char c) { return c != '.'; }));
}

}  // namespace

int numeroDoTexto(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    int n = 0;
    // The whole trimmed text must be consumed, so "12a" gives 0, as does a number too large for
    // int. A caller cannot tell a written "0" from an unreadable text.
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erro == std::errc() && fim == t.data() + t.size() ? n : 0;
}

const ConfiguracaoCadastroProdutos& configuracaoCadastro(VarianteProduto variante) {
    // Whatever is not AD gets the AU row, so a new variant needs its own case here and in
    // configuracaoCalculo.
    return variante == VarianteProduto::AD ? cCADASTRO_AD : cCADASTRO_AU;
}

const ConfiguracaoCadastroProdutos* configuracaoCadastroDaFicha(std::string_view numeroFicha) {
    // The rows have static storage, so the pointer returned stays valid for the life of the
    // program.
    for (const auto* c : {&cCADASTRO_AD, &cCADASTRO_AU})
        if (contem(c->fichas, numeroFicha)) return c;
    return nullptr;
}

const ConfiguracaoCalculoProdutos& configuracaoCalculo(VarianteProduto variante) {
    return variante == VarianteProduto::AD ? cCALCULO_AD : cCALCULO_AU;
}

const ConfiguracaoCalculoProdutos* configuracaoCalculoDaFicha(std::string_view numeroFicha) {
    for (const auto* c : {&cCALCULO_AD, &cCALCULO_AU})
        if (contem(c->fichasPis, numeroFicha) || contem(c->fichasCofins, numeroFicha)) return c;
    return nullptr;
}

std::string NomeTributo(const ConfiguracaoCalculoProdutos& config, std::string_view numeroFicha) {
    // The answer depends on the pair: "10A" asked of the AD row gives an empty text.
    if (contem(config.fichasPis, numeroFicha)) return "PIS/Pasep";
    if (contem(config.fichasCofins, numeroFicha)) return "Cofins";
    return {};
}

std::string_view fichaCadastroDoCalculo(const ConfiguracaoCalculoProdutos& config, std::string_view numeroFicha) {
    // The position in either tax list selects the registration sheet: "19B" is at index 1 of its
    // list and so leads to cadastros[1], "04B".
    for (std::size_t i = 0; i < 2; ++i)
        if (config.fichasPis[i] == numeroFicha || config.fichasCofins[i] == numeroFicha) return config.cadastros[i];
    return {};
}

TipoColunaProduto tipoColuna(const ConfiguracaoCalculoProdutos& config, int colunaGrade) {
    // The bound is the grid's own column count, not the array size, which keeps AD's filler entry
    // 6 out. Testing for negatives first matters because the cast would turn -1 into a huge index.
    if (colunaGrade < 0 || colunaGrade >= config.colunas) return T::Nenhum;
    return config.colunasGrade[static_cast<std::size_t>(colunaGrade)].tipo;
}

int digitosInteiros(TipoColunaProduto tipo) {
    switch (tipo) {
        case T::Valor: return 12;
        case T::Quantidade: return 9;
        case T::AliquotaAD:
        case T::AliquotaAU: return 3;
        default: return 0;
    }
}

int digitosDecimais(TipoColunaProduto tipo) {
    // These counts must agree with the decimals used in textoExibido, or typed digits would vanish
    // from the cell.
    switch (tipo) {
        case T::Valor:
        case T::AliquotaAD: return 2;
        case T::Quantidade: return 3;
        case T::AliquotaAU: return 4;
        default: return 0;
    }
}

std::string normalizarTextoDigitado(std::string_view texto) {
    std::string t(texto);
    const auto inicio = t.find_first_not_of(' ');
    const auto fim = t.find_last_not_of(' ');
    // The trimmed copy serves only the test below; other texts are returned with their outer
    // blanks. That test also keeps t.front() from being called on an empty string.
    const std::string aparado = inicio == std::string::npos ? std::string() : t.substr(inicio, fim - inicio + 1);
    if (aparado.empty() || aparado == ",") return "0";
    // A dot in the first place is no thousands mark: the text was typed as ".5".
    if (t.front() == '.') t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    return t;
}

std::optional<std::string> textoArmazenado(TipoColunaProduto tipo, std::string_view texto) {
    switch (tipo) {
        case T::Valor: return S_Form::FormataMoedaEmStringSemMascara(texto);
        case T::Quantidade: return S_Form::FormataQuantidadeEmStringSemMascara(texto);
        case T::AliquotaAD:
        case T::AliquotaAU: {
            const auto valor = Decimal::ler(texto);
            // Rates are parsed here first, so an unreadable one yields nothing before any
            // formatting.
            if (!valor) return std::nullopt;
            return tipo == T::AliquotaAD ? S_Produto::FormataAliquotaDiferenciada(*valor)
                                         : S_Produto::FormataAliquotaPorUnidadeDeProduto(*valor);
        }
        default: return std::nullopt;
    }
}

std::string textoExibido(TipoColunaProduto tipo, const std::string& valor) {
    // Blank text is returned before parsing, so an empty cell stays empty instead of turning into
    // a zero.
    if (tipo == T::Nenhum || valor.find_first_not_of(' ') == std::string::npos) return valor;
    const auto numero = Decimal::ler(valor);
    if (!numero) return valor;
    switch (tipo) {
        // The limit counts the comma too: 12 digits, comma and 2 decimals make 15. "1.234.567,89"
        // counts as 10 and is formatted.
        case T::Valor: return semPontos(valor) > 15 ? valor : numero->formatar(2, true);
        case T::Quantidade: return semPontos(valor) > 13 ? valor : numero->formatar(3, true);
        // Both rate kinds share the limit of 8, which is 3 digits, comma and 4 decimals.
        case T::AliquotaAD: return semPontos(valor) > 8 ? valor : numero->formatar(2);
        case T::AliquotaAU: return semPontos(valor) > 8 ? valor : numero->formatar(4);
        default: return valor;
    }
}

}  // namespace zezav
