#pragma once
// The two pairs of product sheet forms as data. Each controller class and each form serves two
// twins - differentiated rates (AD: registration "04A"/"04B", calculation "09A", "09B", "19A",
// "19B") and rates per unit of measure (AU: "05A"/"05B", "10A", "10B", "20A", "20B") - and one
// row below tells the twins apart: class and form names, the dispatcher's type code, sheets,
// product tables, rate format, grid columns.
//
// Also the calculation grid's column rules, shared by both forms: which grid column shows which
// content column, the digits the key filter lets through, the text a typed value is stored as,
// and the text a value is shown as.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reference/S_Produto.h"

namespace zezav {

enum class VarianteProduto { AD, AU };

// A whole number written as text (blanks around it allowed): the regime code, a month position, a
// content line number; 0 when the text is not one.
int numeroDoTexto(std::string_view texto);

// ------------------------------------------------------------------ registration sheets

struct ConfiguracaoCadastroProdutos {
    VarianteProduto variante;
    std::string_view classeControlador;       // "I_FichaSelecaoProdutosAD"
    std::string_view formulario;              // "FrmGenericoSelecaoProdutosAD"
    std::string_view gradeCadastrados;        // name of the registered-products grid
    std::uint8_t tipoControlador;             // the sheet dispatcher's type code
    std::array<std::string_view, 2> fichas;   // contributor sheet, substitute sheet
    std::array<TabelaProduto, 2> tabelas;     // the product table of each sheet
    int casasAliquota;                        // decimals of a rate shown
    std::string_view tituloAliquotas;         // caption of the rates column
    bool colunaUnidade;                       // the registered grid shows the unit of measure
    bool verificaRegime;                      // OK checks the code by regime and qualification
    std::string_view rotuloAbrir;             // trace label of a failed opening
    std::string_view rotuloGrade;             // trace prefix of the registered grid's events
};

const ConfiguracaoCadastroProdutos& configuracaoCadastro(VarianteProduto variante);
// The registration row serving a sheet number, or nothing.
const ConfiguracaoCadastroProdutos* configuracaoCadastroDaFicha(std::string_view numeroFicha);

// ------------------------------------------------------------------ calculation sheets

// How a value column is typed, stored and shown.
enum class TipoColunaProduto {
    Nenhum,         // code, description, unit: no typing, shown as it stands
    Valor,          // amount: 12 + 2 digits, stored "#0.00", shown with thousands dots
    Quantidade,     // 9 + 3 digits, stored "#0.000", shown with thousands dots
    AliquotaAD,     // rate in percent: 3 + 2 digits, stored and shown "#0.00"
    AliquotaAU,     // rate per unit: 3 + 4 digits, stored and shown "#0.0000"
};

struct ColunaCalculoProduto {
    std::string_view titulo;
    int larguraTwips;
    TipoColunaProduto tipo;
};

// A heading over grid columns primeira..ultima; an empty text is the sheet's tax name.
struct CabecalhoCalculoProduto {
    std::string_view texto;
    int primeira, ultima;
};

struct ConfiguracaoCalculoProdutos {
    VarianteProduto variante;
    std::string_view classeControlador;       // "I_FichaCalculoProdutoAD"
    std::string_view formulario;              // "FrmGenericoCalculoProdutoAD"
    std::string_view grade;                   // "grdProdutoCadastradoAD"
    std::uint8_t tipoControlador;
    std::array<std::string_view, 2> fichasPis;     // A sheet, B sheet
    std::array<std::string_view, 2> fichasCofins;  // A sheet, B sheet
    std::array<std::string_view, 2> cadastros;     // registration sheet named for an A and a B sheet
    // The B registration sheet is named by its print title (one line) rather than its screen title.
    bool cadastroBPelaImpressora;
    // Grid column of content column k is k + deslocamento; F = deslocamento + 1.
    int deslocamento;
    int colunas;                                   // grid columns: 6 (AD), 7 (AU)
    std::array<ColunaCalculoProduto, 7> colunasGrade;
    std::array<CabecalhoCalculoProduto, 3> cabecalhos;  // unused ones have primeira 0
    std::string_view rotuloKeyDown;                // trace label of the grid's key handler
};

const ConfiguracaoCalculoProdutos& configuracaoCalculo(VarianteProduto variante);
// The calculation row serving a sheet number, or nothing.
const ConfiguracaoCalculoProdutos* configuracaoCalculoDaFicha(std::string_view numeroFicha);

// "PIS/Pasep" for the pair's two PIS/Pasep sheets, "Cofins" for its two Cofins sheets, "" for any
// other number (each pair knows only its own four).
std::string NomeTributo(const ConfiguracaoCalculoProdutos& config, std::string_view numeroFicha);
// The registration sheet whose products a calculation sheet of the pair shows ("" for another).
std::string_view fichaCadastroDoCalculo(const ConfiguracaoCalculoProdutos& config, std::string_view numeroFicha);

// The column's kind; Nenhum outside the grid.
TipoColunaProduto tipoColuna(const ConfiguracaoCalculoProdutos& config, int colunaGrade);
// Digits before and after the decimal comma the key filter lets through (0 and 0 outside the
// value columns).
int digitosInteiros(TipoColunaProduto tipo);
int digitosDecimais(TipoColunaProduto tipo);

// What a typed text becomes before it is formatted: blank or a lone "," is "0"; a text beginning
// with "." loses every dot.
std::string normalizarTextoDigitado(std::string_view texto);
// The text stored for a typed text in a column of that kind; nothing when it is no number or is
// out of what the column takes (the store then never sees it).
std::optional<std::string> textoArmazenado(TipoColunaProduto tipo, std::string_view texto);
// The text a cell shows: amounts and quantities with thousands dots, rates with their decimals.
// Blank, non-numeric and too long texts (more characters, dots aside, than the column's pattern
// holds: 15 for amounts, 13 for quantities, 8 for rates) are shown as they stand.
std::string textoExibido(TipoColunaProduto tipo, const std::string& valor);

}  // namespace zezav
