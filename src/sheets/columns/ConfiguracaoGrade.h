#pragma once
// The four configurations of the monthly grid: one form parameterised by the value columns per
// month (K) and by the credit-type blocks of sheets "14" and "24". Each row carries what its
// form is told apart by: controller and form names, the sheet dispatcher's type code, the
// trace prefix, the month scroll bar in the user's reach, the width of a value column.
//
// Also the grid's display rules shared by every configuration: the symbol of a line state, the
// text colour of a symbol, and the display text of a value cell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

enum class VarianteGrade { UmaColuna, DuasColunas, TresColunas, UmaColunaCombo };

struct ConfiguracaoGrade {
    VarianteGrade variante;
    int colunasPorMes;                    // K
    std::string_view classeControlador;   // "I_FichaGenTresColunas"
    std::string_view formulario;          // "FrmGenericoTresColunas"
    std::string_view prefixo;             // trace labels: "G3C - "
    std::string_view rotuloAbrir;         // "Abrir - Ficha G2C "
    std::uint8_t tipoControlador;         // the sheet dispatcher's type code
    bool blocosTipoCredito;               // 14-line blocks chosen in a credit-type list
    bool barraMesVisivel;                 // the user reaches the month scroll bar
    int larguraValorTwips;                // width of a value column
};

const ConfiguracaoGrade& configuracaoGrade(VarianteGrade variante);
// The configuration serving a sheet number, or nothing.
std::optional<VarianteGrade> varianteDaFicha(std::string_view numeroFicha);
// Every sheet number a configuration serves, in the dispatcher's order.
std::vector<std::string_view> fichasDaVariante(VarianteGrade variante);

// Captions given at load: the month split's header and one caption per value column of a month.
struct TitulosGrade {
    std::string cabecalho;
    std::vector<std::string> colunas;  // K captions; empty when the sheet gets none
};
TitulosGrade titulosGrade(VarianteGrade variante, std::string_view numeroFicha);

// Symbol of a line state ("LC" one blank, "LNC" the character of code 0, "LCA" "=>", "LCNA" "=",
// "LTA" ">>", "LTNA" ">="; "ERRO" "X"; any other text "Y").
std::string simboloLinha(std::string_view estado);
// Text colour of the value cells of a row showing the symbol, as a Windows colour number
// (0 black, 16711680 blue); nothing for a symbol of no state.
std::optional<long> corDoSimbolo(std::string_view simbolo);
// The colour as 0xRRGGBB (the Windows number keeps red in its lowest byte).
std::uint32_t rgbDeCorWindows(long cor);
// The display text of a value cell: thousands dots and two decimals ("1.234,50"); a blank text,
// a text that is not a number, and a number longer than 15 characters without its dots are
// shown as they stand (the last two traced under prefixo).
std::string textoExibicaoValor(const std::string& valor, std::string_view prefixo);

}  // namespace zezav
