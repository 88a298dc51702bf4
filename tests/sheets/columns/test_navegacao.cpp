// The monthly grids' keys, one table per configuration: (states, cursor, edit, key) -> (cursor,
// month shown, key taken or passed, store). States are written one letter per state index
// (GradeTeste.h): C typed, N not used, A/T calculated/carried editable, a/t locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/columns/GradeTeste.h"

using namespace zezav;
using namespace zezav::teste;
namespace T = Tecla;
using V = VarianteGrade;

namespace {

// One column, two months: row 1 not used, 2 and 4 typed, 3 calculated, 5 carried (below the
// last typed row), 6 locked.
const std::vector<std::string> cUMA = {"NN", "CC", "AA", "CC", "TT", "aa"};
// Two columns, two months (columns 2, 3 month 1; 4, 5 month 2): row 2 not used in column B.
const std::vector<std::string> cDUAS = {"CCCC", "CNCN", "CCCC", "aaaa"};
// A calculated line below the last typed one.
const std::vector<std::string> cCAUDA1 = {"CC", "CC", "AA"};
// Two columns in two months make four letters a row. Row 3 is calculated but editable and lies
// below row 2, the last typed one, which is where a Down from row 2 can lead.
const std::vector<std::string> cCAUDA2 = {"CCCC", "CCCC", "AAAA"};
// The same shape for three columns in a single month, hence three letters a row.
const std::vector<std::string> cCAUDA3 = {"CCC", "CCC", "AAA"};
// Total non-cumulative regime: the two-column form hides the first month's column B.
const std::vector<std::string> cREGIME_TOTAL = {"CNCN", "CNCN"};
// Three columns, two months (columns 2-4 month 1, 5-7 month 2).
const std::vector<std::string> cTRES = {"CCCCCC", "CCCCCC", "CCCCCC"};

// Credit-type blocks of 14 rows: lines x01 to x04 and x07 typed, the others locked.
std::vector<std::string> blocos(int quantidade, int meses) {
    // One letter per row of the block. Each is repeated once per month, as the sheet has one value
    // column a month here: with two months the first row becomes "CC" and the fifth "aa". With two
    // blocks, the second takes rows 15 to 28.
    const std::string bloco = "CCCCaaCaaaaaaa";
    std::vector<std::string> r;
    for (int b = 0; b < quantidade; ++b)
        for (char c : bloco) r.push_back(std::string(static_cast<std::size_t>(meses), c));
    return r;
}
std::vector<int> numerosBlocos(std::vector<int> codigos) {
    std::vector<int> r;
    for (int c : codigos)
        for (int i = 1; i <= 14; ++i) r.push_back(c * 100 + i);
    return r;
}

// One key press with the state before and after it. The tables fill it with designated
// initializers, which must follow the order of declaration, so a new field has to be placed where
// the tables can name it in turn. Fields left out take the defaults given here.
struct Caso {
    const char* nome;
    V variante;
    int meses;
    // One string per grid row, one letter per value column; its length is the number of months
    // times the columns per month of the variant.
    std::vector<std::string> estados;
    // Rows count from 1, and the first value column is 2. With one column a month, column 3 is the
    // second month; with two a month it is still the first, and the second starts at 4.
    int linha, coluna;              // cursor before
    const char* edicao = nullptr;   // text being typed in the cell (caret at its end); nullptr: no edit
    int tecla;
    int shift = 0;
    // The month counts from 0, unlike the month in escrita, which counts from 1: a cursor in month
    // 0 writes to M1.
    int linhaDepois, colunaDepois, mesDepois;
    bool tomada;                    // carried out or swallowed (false: passed on)
    bool editandoDepois = false;
    // Month, column within the month and line, then the value with two decimals. Typing 12,5 in
    // row 2 of the first month gives M1C1L2=12,50, and 1.234,5 is stored without the thousands
    // point as 1234,50.
    const char* escrita = "";       // the write to the store ("" none)
    // With "1" the two-column form hides column 3, the first month's column B; the cases that
    // leave this field out run with "2".
    std::string regime = "2";
};

// Holds no state of its own: each case builds a fresh grid in the test body, so no cursor or edit
// carries over from one case to the next. The plain TEST blocks further down share the name but do
// not use this fixture.
class Teclas : public ::testing::TestWithParam<Caso> {};

// Places the cursor, types if the case asks for it, sends a single key and compares everything
// that key may change. For example, with cUMA a Tab from row 2 passes over the calculated row 3
// and lands on row 4. A Tab from row 4 finds no typed row below, so it goes to row 2 of column 3
// and month 1 is shown.
TEST_P(Teclas, CursorMesTeclaEGravacao) {
    const Caso& c = GetParam();
    std::vector<int> numeros;
    // Only the credit-type form gets line numbers of its own. For the other variants the list
    // stays empty and the expected writes use the row itself, as in L2 for row 2.
    if (c.variante == V::UmaColunaCombo) numeros = numerosBlocos({1, 2});
    GradeRoteiro g(c.variante, c.meses, c.estados, numeros, {}, c.regime);
    g.celula(c.linha, c.coluna);
    // Placing the cursor can move it off a locked row, so the start is checked before the key is
    // sent. ASSERT stops the case here, since the later comparisons would mean nothing from a
    // wrong cell.
    ASSERT_EQ(g.g().linhaAtual(), c.linha);
    ASSERT_EQ(g.g().colunaAtual(), c.coluna);
    // The pointer is tested, not the text: nullptr means no edit was begun, so the same key can be
    // tried on a resting cell and on one being typed in.
    if (c.edicao) g.digitar(c.edicao);
    // The answer is true both for a key that did something and for one that was swallowed without
    // effect. False means the key goes on to others, as with the menu key, or Left inside the text
    // being typed.
    EXPECT_EQ(g.g().KeyDown(c.tecla, c.shift), c.tomada);
    EXPECT_EQ(g.g().linhaAtual(), c.linhaDepois);
    EXPECT_EQ(g.g().colunaAtual(), c.colunaDepois);
    EXPECT_EQ(g.g().mesExibido(), c.mesDepois);
    // Whether the edit survives depends on the key and the place. Up on the first editable row
    // cannot move, yet it commits and closes the edit. Home with the cursor already on its target
    // leaves the edit open and writes nothing, and F2 leaves it open too.
    EXPECT_EQ(g.g().editando(), c.editandoDepois);
    // No write at all is turned into an empty text, the default of escrita. A case that names no
    // write thus demands that none happened, as with Esc, which throws the typed text away. When
    // there are writes, the last one is compared.
    const std::string escrita = g.controlador.escritas.empty() ? "" : g.controlador.escritas.back();
    EXPECT_EQ(escrita, c.escrita);
    // The table covers only values that are accepted, so nothing may have been shown to the user.
    // The refusal of a value, which does produce a message, is tried separately in
    // EscolherOutroTipoGravaAEdicao.
    EXPECT_TRUE(g.caixa->exibidas.empty());
    // The month shown is the cursor's.
    EXPECT_TRUE(g.g().colunaVisivel(g.g().colunaAtual()));
}

// Short names that keep the tables below readable; they must stand above the first table that uses
// them. Shift and Ctrl are written in full as T::cSHIFT and T::cCTRL because they go in the shift
// field, not in tecla.
const int TAB = T::cTAB, ENTER = T::cENTER, PGDN = T::cPAGE_DOWN, HOME = T::cHOME, END = T::cEND, LEFT = T::cLEFT,
          UP = T::cUP, RIGHT = T::cRIGHT, DOWN = T::cDOWN, MENU = T::cMENU, F2 = T::cF2, ESC = T::cESC;

// clang-format off
INSTANTIATE_TEST_SUITE_P(UmaColuna, Teclas, ::testing::Values(
    Caso{.nome = "tab_proxima_digitada", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = TAB, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_da_ultima_digitada_vai_ao_mes_seguinte", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .tecla = TAB, .linhaDepois = 2, .colunaDepois = 3, .mesDepois = 1, .tomada = true},
    Caso{.nome = "tab_na_ultima_coluna_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 3, .tecla = TAB, .linhaDepois = 4, .colunaDepois = 3, .mesDepois = 1, .tomada = true},
    Caso{.nome = "tab_de_lta_abaixo_da_ultima_digitada_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 5, .coluna = 2, .tecla = TAB, .linhaDepois = 5, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "enter_como_tab", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = ENTER, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_inclui_lca", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_da_primeira_editavel_volta_ao_mes_anterior", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 3, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_na_coluna_2_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "ctrl_tab_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = TAB, .shift = T::cCTRL,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "home", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .tecla = HOME, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "home_na_primeira_digitada", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = HOME, .shift = T::cCTRL,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "end", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = END, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "up_para_na_lca", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .tecla = UP, .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "up_na_primeira_editavel_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = UP, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "down_pula_lca", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = DOWN, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "down_na_ultima_digitada_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .tecla = DOWN, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "left_na_coluna_2_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = LEFT, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_muda_o_mes", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = RIGHT, .linhaDepois = 2, .colunaDepois = 3, .mesDepois = 1, .tomada = true},
    Caso{.nome = "right_na_ultima_coluna_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 3, .tecla = RIGHT, .linhaDepois = 2, .colunaDepois = 3, .mesDepois = 1, .tomada = true},
    Caso{.nome = "left_volta_o_mes", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 3, .tecla = LEFT, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_num_mes_so_engolida", .variante = V::UmaColuna, .meses = 1, .estados = {"C", "C"},
         .linha = 1, .coluna = 2, .tecla = RIGHT, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "f2_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = F2, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "menu_repassada", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = MENU, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = false},
    Caso{.nome = "outra_tecla_repassada", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = 'A', .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = false},
    Caso{.nome = "page_down_so_rola", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .tecla = PGDN, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    // During an edit: the key ends the edit, the value goes in, then the key is carried out.
    Caso{.nome = "tab_em_edicao_grava_e_anda", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "12,5", .tecla = TAB,
         .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=12,50"},
    Caso{.nome = "enter_em_edicao_grava_e_anda", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "1.234,5", .tecla = ENTER,
         .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=1234,50"},
    Caso{.nome = "tab_em_edicao_cruza_o_mes", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .edicao = "3", .tecla = TAB,
         .linhaDepois = 2, .colunaDepois = 3, .mesDepois = 1, .tomada = true, .escrita = "M1C1L4=3,00"},
    Caso{.nome = "shift_tab_em_edicao", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 4, .coluna = 2, .edicao = "1", .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L4=1,00"},
    Caso{.nome = "ctrl_tab_em_edicao_grava_e_fica", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "3", .tecla = TAB, .shift = T::cCTRL,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=3,00"},
    Caso{.nome = "home_no_alvo_em_edicao_continua", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "7", .tecla = HOME,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .editandoDepois = true},
    Caso{.nome = "up_na_primeira_editavel_em_edicao_grava", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "7", .tecla = UP,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=7,00"},
    Caso{.nome = "down_na_ultima_digitada_em_edicao_grava_e_fica", .variante = V::UmaColuna, .meses = 2, .estados = cCAUDA1,
         .linha = 2, .coluna = 2, .edicao = "5", .tecla = DOWN,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=5,00"},
    Caso{.nome = "page_down_em_edicao_grava", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "1", .tecla = PGDN,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=1,00"},
    Caso{.nome = "menu_em_edicao_grava_e_repassa", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "3", .tecla = MENU,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = false, .escrita = "M1C1L2=3,00"},
    Caso{.nome = "esc_em_edicao_descarta", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "3", .tecla = ESC,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "f2_em_edicao_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "3", .tecla = F2,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .editandoDepois = true},
    Caso{.nome = "right_com_caret_no_fim_engolida", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "12", .tecla = RIGHT,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .editandoDepois = true},
    Caso{.nome = "left_em_edicao_repassada_ao_editor", .variante = V::UmaColuna, .meses = 2, .estados = cUMA,
         .linha = 2, .coluna = 2, .edicao = "12", .tecla = LEFT,
         .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = false, .editandoDepois = true}),
    [](const auto& i) { return std::string(i.param.nome); });

// With two columns a month, a Tab at the end of a column goes first to column B of the same month
// and only then to the next month: from row 3 of column 2 to row 1 of column 3, and from row 3 of
// column 3 to row 1 of column 4. In column 3 a Tab from row 1 lands on row 3, since row 2 is not
// used there. Under regime "1" column 3 is hidden, so Right and Tab go from 2 straight to 4 and
// Left comes back from 4 to 2.
INSTANTIATE_TEST_SUITE_P(DuasColunas, Teclas, ::testing::Values(
    Caso{.nome = "tab_da_coluna_A_para_a_B_do_mesmo_mes", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 3, .coluna = 2, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 3, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_da_coluna_B_para_o_mes_seguinte", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 3, .coluna = 3, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 4, .mesDepois = 1, .tomada = true},
    Caso{.nome = "tab_pula_linha_sem_uso_na_coluna_B", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 1, .coluna = 3, .tecla = TAB, .linhaDepois = 3, .colunaDepois = 3, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_de_A_para_B_mantem_o_mes", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 1, .coluna = 2, .tecla = RIGHT, .linhaDepois = 1, .colunaDepois = 3, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_de_B_muda_o_mes", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 1, .coluna = 3, .tecla = RIGHT, .linhaDepois = 1, .colunaDepois = 4, .mesDepois = 1, .tomada = true},
    Caso{.nome = "left_de_A_volta_o_mes", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 1, .coluna = 4, .tecla = LEFT, .linhaDepois = 1, .colunaDepois = 3, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_da_primeira_editavel_volta_a_coluna_A", .variante = V::DuasColunas, .meses = 2, .estados = cDUAS,
         .linha = 1, .coluna = 3, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    // The two-column form carries a Down typed on the last typed row out after the commit.
    Caso{.nome = "down_em_edicao_na_ultima_digitada_vai_a_lca", .variante = V::DuasColunas, .meses = 2, .estados = cCAUDA2,
         .linha = 2, .coluna = 2, .edicao = "5", .tecla = DOWN,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=5,00"},
    Caso{.nome = "regime_total_right_pula_a_coluna_B_oculta", .variante = V::DuasColunas, .meses = 2, .estados = cREGIME_TOTAL,
         .linha = 1, .coluna = 2, .tecla = RIGHT,
         .linhaDepois = 1, .colunaDepois = 4, .mesDepois = 1, .tomada = true, .regime = "1"},
    Caso{.nome = "regime_total_tab_pula_a_coluna_B_oculta", .variante = V::DuasColunas, .meses = 2, .estados = cREGIME_TOTAL,
         .linha = 2, .coluna = 2, .tecla = TAB,
         .linhaDepois = 1, .colunaDepois = 4, .mesDepois = 1, .tomada = true, .regime = "1"},
    Caso{.nome = "regime_total_left_pula_a_coluna_B_oculta", .variante = V::DuasColunas, .meses = 2, .estados = cREGIME_TOTAL,
         .linha = 1, .coluna = 4, .tecla = LEFT,
         .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .regime = "1"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Columns 2 to 4 show month 0 and 5 to 7 month 1. This form wraps where the one-column form stops:
// Tab in row 3 of column 7 returns to row 1 of column 2 and shows month 0 again. Shift+Tab in row
// 1 of column 2 does not wrap to the last column but goes to row 3 of the same column. Column 7 is
// the third of the second month, so an edit in row 2 is written as M2C3L2.
INSTANTIATE_TEST_SUITE_P(TresColunas, Teclas, ::testing::Values(
    Caso{.nome = "tab_anda_na_coluna", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 1, .coluna = 2, .tecla = TAB, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_da_coluna_A_para_B", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 3, .coluna = 2, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 3, .mesDepois = 0, .tomada = true},
    // The step into the next month's column shows that month.
    Caso{.nome = "tab_da_coluna_C_mostra_o_mes_seguinte", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 3, .coluna = 4, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 5, .mesDepois = 1, .tomada = true},
    Caso{.nome = "tab_da_ultima_coluna_volta_a_primeira", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 3, .coluna = 7, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "enter_da_ultima_coluna_volta_a_primeira", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 3, .coluna = 7, .tecla = ENTER, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_na_linha_1_da_coluna_2_vai_a_ultima_linha", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 1, .coluna = 2, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_na_linha_1_volta_ao_mes_anterior", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 1, .coluna = 5, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 4, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_de_C_muda_o_mes", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 1, .coluna = 4, .tecla = RIGHT, .linhaDepois = 1, .colunaDepois = 5, .mesDepois = 1, .tomada = true},
    Caso{.nome = "right_de_A_mantem_o_mes", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 1, .coluna = 5, .tecla = RIGHT, .linhaDepois = 1, .colunaDepois = 6, .mesDepois = 1, .tomada = true},
    Caso{.nome = "down_em_edicao_na_ultima_digitada_vai_a_lca", .variante = V::TresColunas, .meses = 1, .estados = cCAUDA3,
         .linha = 2, .coluna = 2, .edicao = "5", .tecla = DOWN,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L2=5,00"},
    Caso{.nome = "tab_em_edicao_grava_na_coluna_C_do_mes_2", .variante = V::TresColunas, .meses = 2, .estados = cTRES,
         .linha = 2, .coluna = 7, .edicao = "8", .tecla = TAB,
         .linhaDepois = 3, .colunaDepois = 7, .mesDepois = 1, .tomada = true, .escrita = "M2C3L2=8,00"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Vertical moves stay inside the 14-row block of the cursor. Tab goes from row 4 over the locked
// rows 5 and 6 to row 7, and from there back to row 1; in the second block row 21 likewise returns
// to row 15. End goes to the block's third row, 17, not to its last typed row, 21, and Up from the
// first row also goes to the third. An edit in row 18 is written under its line number, L204.
INSTANTIATE_TEST_SUITE_P(TipoCredito, Teclas, ::testing::Values(
    Caso{.nome = "tab_anda_no_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 1, .coluna = 2, .tecla = TAB, .linhaDepois = 2, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_pula_as_travadas", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 4, .coluna = 2, .tecla = TAB, .linhaDepois = 7, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_na_ultima_digitada_volta_ao_inicio_do_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 7, .coluna = 2, .tecla = TAB, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "tab_no_segundo_bloco_volta_ao_inicio_dele", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 21, .coluna = 2, .tecla = TAB, .linhaDepois = 15, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "enter_como_tab", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 7, .coluna = 2, .tecla = ENTER, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "down_como_tab", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 4, .coluna = 2, .tecla = DOWN, .linhaDepois = 7, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "up_anda_para_cima", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 7, .coluna = 2, .tecla = UP, .linhaDepois = 4, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "up_da_primeira_linha_vai_a_terceira", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 1, .coluna = 2, .tecla = UP, .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "up_da_primeira_do_segundo_bloco_vai_a_terceira", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 15, .coluna = 2, .tecla = UP, .linhaDepois = 17, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_na_primeira_editavel_desce_duas", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 1, .coluna = 2, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 3, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "shift_tab_no_segundo_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 16, .coluna = 2, .tecla = TAB, .shift = T::cSHIFT,
         .linhaDepois = 15, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "home_vai_a_primeira_do_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 21, .coluna = 2, .tecla = HOME, .linhaDepois = 15, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "end_vai_a_terceira_do_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 21, .coluna = 2, .tecla = END, .linhaDepois = 17, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "page_down_nada", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 7, .coluna = 2, .tecla = PGDN, .linhaDepois = 7, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "left_no_primeiro_mes_engolida", .variante = V::UmaColunaCombo, .meses = 2, .estados = blocos(2, 2),
         .linha = 1, .coluna = 2, .tecla = LEFT, .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true},
    Caso{.nome = "right_muda_o_mes", .variante = V::UmaColunaCombo, .meses = 2, .estados = blocos(2, 2),
         .linha = 4, .coluna = 2, .tecla = RIGHT, .linhaDepois = 4, .colunaDepois = 3, .mesDepois = 1, .tomada = true},
    Caso{.nome = "tab_em_edicao_grava_a_linha_do_bloco", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 18, .coluna = 2, .edicao = "9", .tecla = TAB,
         .linhaDepois = 21, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L204=9,00"},
    Caso{.nome = "home_em_edicao_grava_e_anda", .variante = V::UmaColunaCombo, .meses = 1, .estados = blocos(2, 1),
         .linha = 4, .coluna = 2, .edicao = "2", .tecla = HOME,
         .linhaDepois = 1, .colunaDepois = 2, .mesDepois = 0, .tomada = true, .escrita = "M1C1L104=2,00"}),
    [](const auto& i) { return std::string(i.param.nome); });
// clang-format on

TEST(Teclas, SemLinhaAtualQualquerTeclaPoeALinha1EEngole) {
    // With a current row, 'A' would be passed on, as the table above shows; without one it is
    // swallowed like the rest. The cast to int gives the list a single element type.
    for (int tecla : {T::cTAB, T::cDOWN, int('A'), T::cF2}) {
        GradeRoteiro g(V::UmaColuna, 2, cUMA);
        // A new grid has no current row, shown as 0, until something places the cursor. The test
        // relies on that, so it calls neither celula nor ativar.
        ASSERT_EQ(g.g().linhaAtual(), 0);
        EXPECT_TRUE(g.g().KeyDown(tecla, 0)) << tecla;
        // Row 1 is not used: the cursor goes on to the first typed row below it.
        EXPECT_EQ(g.g().linhaAtual(), 2) << tecla;
        EXPECT_EQ(g.g().colunaAtual(), 2) << tecla;
    }
}

// During an edit Left and Right belong to the editor while the caret can still move that way. The
// grid swallows them at the ends of the text, so that they do not turn into a change of column or
// month.
TEST(Teclas, EditorSelecaoECaret) {
    GradeRoteiro g(V::UmaColuna, 1, {"C"});
    g.celula(1, 2);
    ASSERT_TRUE(g.g().iniciarEdicao());
    // The edit starts with the whole text selected: Left swallowed at caret 0, Right removes the
    // selection and is swallowed, the next Right moves the caret (passed to the editor).
    EXPECT_EQ(g.g().editor().texto, "0,00");
    // Four characters, the whole of "0,00", so that the first thing typed replaces the old value.
    EXPECT_EQ(g.g().editor().tamanhoSelecao, 4);
    EXPECT_TRUE(g.g().KeyDown(T::cLEFT, 0));
    EXPECT_TRUE(g.g().KeyDown(T::cRIGHT, 0));
    // The first Right only drops the selection. That is why the same key is swallowed on the line
    // above and passed on in the line below.
    EXPECT_EQ(g.g().editor().tamanhoSelecao, 0);
    EXPECT_FALSE(g.g().KeyDown(T::cRIGHT, 0));
    // A key that is passed on is left for the editor to carry out, so the test plays the editor's
    // part and reports the new state itself: caret behind the fourth character and nothing
    // selected. From there Right has nowhere to go and is swallowed, while Left can still move and
    // is passed on.
    g.g().editor(EstadoEditorValor{true, true, "0,00", 4, 0});
    EXPECT_TRUE(g.g().KeyDown(T::cRIGHT, 0));
    EXPECT_FALSE(g.g().KeyDown(T::cLEFT, 0));
    // None of the arrow keys above may have closed the edit.
    EXPECT_TRUE(g.g().editando());
}

// Uses 40 typed rows and a window of 10, so the last full window starts at row 40 - 10 + 1 = 31.
// The steps build on each other: each one starts from the cursor and window the previous one left,
// unless it sets them again.
TEST(Teclas, UpEDownNaBeiraRolamATela) {
    std::vector<std::string> estados(40, "C");
    GradeRoteiro g(V::UmaColuna, 1, estados);
    // First visible row, then the number of rows on screen. It sets the window without moving the
    // cursor, which the steps below use to put the two apart.
    g.g().areaVisivel(1, 10);
    g.celula(40, 2);
    // Placing the cursor on a row outside the window scrolls just far enough to show it: row 40
    // becomes the bottom row, and row 1 then the top one.
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    g.celula(1, 2);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    // Page Down and Page Up only scroll.
    g.g().KeyDown(T::cPAGE_DOWN, 0);
    // One press goes from row 1 straight to the last full window, not to row 11, and leaves the
    // cursor on row 1, now off screen.
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    g.g().KeyDown(T::cPAGE_UP, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    // Down on the last typed row shows the end of the sheet; Up on the first editable row its top.
    g.celula(40, 2);
    // The window now shows rows 20 to 29 while the cursor stays on row 40. Down cannot move the
    // cursor any further, so a change to 31 can only come from the scrolling.
    g.g().areaVisivel(20, 10);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 20);
    g.g().KeyDown(T::cDOWN, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    g.celula(1, 2);
    // The mirror case: the cursor is on row 1 with rows 12 to 21 on screen, and Up brings the top
    // back without moving the cursor.
    g.g().areaVisivel(12, 10);
    g.g().KeyDown(T::cUP, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    // Tab on the bottom row on screen scrolls one row before moving.
    g.celula(10, 2);
    // Rows 1 to 10 are on screen and the cursor is on the bottom one. After the Tab it is on row
    // 11 and the window covers 2 to 11.
    g.g().areaVisivel(1, 10);
    g.g().KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.g().linhaAtual(), 11);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 2);
}

// A search that finds nothing answers 0: the cursor stays where it is.
TEST(Teclas, ColunaSemLinhaEditavelMantemOCursor) {
    // One letter per month: every row is typed in the first month and locked in the second.
    GradeRoteiro g(V::UmaColuna, 2, {"Ca", "Ca", "Ca"});
    g.celula(2, 2);
    g.g().KeyDown(T::cRIGHT, 0);
    // The second month has no editable row: the cursor moves into it but stays on its row.
    EXPECT_EQ(g.g().colunaAtual(), 3);
    EXPECT_EQ(g.g().linhaAtual(), 2);
    // The keys follow one another on the same grid, so each starts where the last one left the
    // cursor. As all of them must leave it on row 2 of column 3, the first one that moves it also
    // makes the checks after it fail.
    for (int tecla : {T::cHOME, T::cEND, T::cUP, T::cDOWN, T::cTAB, T::cENTER}) {
        g.g().KeyDown(tecla, 0);
        EXPECT_EQ(g.g().linhaAtual(), 2) << tecla;
        EXPECT_EQ(g.g().colunaAtual(), 3) << tecla;
    }
    // The cursor may rest on a locked cell when the column offers nothing better, but an edit
    // cannot begin there.
    EXPECT_FALSE(g.g().iniciarEdicao());
}

TEST(Teclas, PosicionarSaiDaLinhaTravada) {
    // A locked row sends the cursor to the nearest typed row below, else to the last typed row,
    // else to the last editable row; a calculated editable row keeps it.
    struct {
        // Row asked for and row expected, both counted from 1, in a sheet with a single value
        // column.
        std::vector<std::string> estados;
        int clique, esperado;
    } casos[] = {
        {{"C", "a", "C", "C"}, 2, 3},
        {{"C", "C", "a", "a"}, 4, 2},
        {{"A", "a", "A", "a"}, 4, 3},
        {{"C", "A", "a", "C"}, 2, 2},
        {{"a", "a"}, 2, 2},
    };
    // In the first case row 2 is locked and row 3 below it is typed, so the cursor goes to 3. With
    // C, C, a, a a request for row 4 finds nothing below and falls back to row 2, the last typed.
    // With A, a, A, a there is no typed row at all, so row 3, the last editable one, is taken.
    // When every row is locked the cursor stays where it was asked to go.
    for (const auto& c : casos) {
        GradeRoteiro g(V::UmaColuna, 1, c.estados);
        g.celula(c.clique, 2);
        EXPECT_EQ(g.g().linhaAtual(), c.esperado) << c.clique;
    }
}

TEST(TipoCredito, ListaEscolheOBlocoPeloCodigo) {
    // The table lists code 2 before code 1: the first entry shows lines 201 to 214 (rows 15 to
    // 28), not rows 1 to 14; a code whose block the sheet lacks keeps everything.
    GradeRoteiro g(V::UmaColunaCombo, 1, blocos(2, 1), numerosBlocos({1, 2}),
                   {{"Tipo dois", 2}, {"Tipo um", 1}, {"Tipo nove", 9}});
    // Ten rows on screen are fewer than the 14 of a block, so the choice of a block also has to
    // bring its first row to the top of the window.
    g.g().areaVisivel(1, 10);
    g.g().ativar();
    // The selection is a position in the list, counted from 0, not the type's code: position 0 is
    // code 2, whose block begins at row 15.
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 0);
    EXPECT_EQ(g.g().linhaAtual(), 15);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 15);
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    // Position 2 is code 9, and the sheet has lines for codes 1 and 2 only. The selection is
    // expected to remain at 1 along with the cursor, so the list does not show a type whose block
    // is not on screen.
    g.g().selecionarTipoCredito(2);
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
}

// Choosing a type aims at the first row of its block, but here that whole block is locked. The
// search for a typed row below finds none either, so the cursor ends on row 7, the last typed row
// of the first block.
TEST(TipoCredito, BlocoTodoTravadoVaiADigitadaAcima) {
    std::vector<std::string> estados = blocos(2, 1);
    // Indexes 14 to 27 are rows 15 to 28, the second block.
    for (int r = 14; r < 28; ++r) estados[static_cast<std::size_t>(r)] = "a";
    GradeRoteiro g(V::UmaColunaCombo, 1, estados, numerosBlocos({1, 2}), {{"Um", 1}, {"Dois", 2}});
    g.g().ativar();
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.g().linhaAtual(), 7);
}

TEST(TipoCredito, EscolherOutroTipoGravaAEdicao) {
    // The list order matches the block order here, so position 0 starts at row 1 and position 1 at
    // row 15.
    GradeRoteiro g(V::UmaColunaCombo, 1, blocos(2, 1), numerosBlocos({1, 2}), {{"Um", 1}, {"Dois", 2}});
    g.g().ativar();
    g.digitar("5");
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.controlador.escritas, std::vector<std::string>{"M1C1L101=5,00"});
    EXPECT_EQ(g.g().linhaAtual(), 15);
    // A refused edit keeps the block and the editor.
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    // This edit begins in row 15, in the second block, and from here on every write is refused.
    g.digitar("6");
    g.g().selecionarTipoCredito(0);
    EXPECT_EQ(g.g().linhaAtual(), 15);
    // The list must fall back to the block the cursor is still in, or it would name a type other
    // than the one being edited.
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 1);
    EXPECT_TRUE(g.g().editando());
    // Exactly one message in the whole test, so the accepted edit further up showed none and the
    // refusal is told only once.
    EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
}

TEST(Mouse, CliqueDireitoCancelaEdicaoECliqueEmOutraCelulaGrava) {
    GradeRoteiro g(V::UmaColuna, 2, cUMA);
    g.celula(2, 2);
    g.digitar("4");
    // The state is looked at after two right clicks in a row: the edit is over, the typed 4 was
    // not written, and a repeated click does no more harm than one.
    g.g().cliqueDireito();
    g.g().cliqueDireito();
    EXPECT_FALSE(g.g().editando());
    EXPECT_TRUE(g.controlador.escritas.empty());
    g.digitar("4");
    g.g().cliqueCelula(4, 3);
    // The value goes to the cell that was being edited, row 2 of the first month, not to the
    // clicked one. The commit therefore has to come before the move to row 4 of column 3.
    EXPECT_EQ(g.controlador.escritas, std::vector<std::string>{"M1C1L2=4,00"});
    EXPECT_EQ(g.g().linhaAtual(), 4);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    // With one column a month, column 3 belongs to month 1, so the click also changes the month
    // shown.
    EXPECT_EQ(g.g().mesExibido(), 1);
    // A click on the text column picks the row and keeps the column.
    g.g().cliqueCelula(2, 0);
    // Column 0 is no place for the cursor: only the row is taken from the click, and column 3 is
    // kept, so the month stays too.
    EXPECT_EQ(g.g().linhaAtual(), 2);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    // A refused value keeps the cursor on its cell.
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    // The cursor is now on row 2 of column 3. The click on row 4 has to commit first, and since
    // the value is refused the move is given up and the editor stays open for it to be corrected.
    g.digitar("5");
    g.g().cliqueCelula(4, 3);
    EXPECT_EQ(g.g().linhaAtual(), 2);
    EXPECT_TRUE(g.g().editando());
}

TEST(Mes, BarraDeMesLevaOCursorAoMesEscolhido) {
    // One column a month, so month m, counted from 0, is column m + 2. Row 2 is locked in the
    // second month only.
    GradeRoteiro g(V::UmaColuna, 6, {"CCCCCC", "CaCCCC", "CCCCCC"});
    g.celula(2, 2);
    g.g().definirMes(1);
    EXPECT_EQ(g.g().mesExibido(), 1);
    // Month 1 is column 3. Row 3 is the nearest typed row below the locked one, which is the same
    // rule a direct placement follows.
    EXPECT_EQ(g.g().colunaAtual(), 3);
    // Row 2 is locked in month 2: the cursor moves off it.
    EXPECT_EQ(g.g().linhaAtual(), 3);
    // The bar stays within 0..M-1.
    g.g().definirMes(9);
    // A month of 9 is cut to 5, the last of the six, which is column 5 + 2 = 7. Likewise -3 is
    // raised to 0, so the edit that follows takes place in the first month.
    EXPECT_EQ(g.g().mesExibido(), 5);
    EXPECT_EQ(g.g().colunaAtual(), 7);
    g.g().definirMes(-3);
    EXPECT_EQ(g.g().mesExibido(), 0);
    // Moving the bar during an edit commits it first.
    g.digitar("2");
    g.g().definirMes(2);
    // The cursor stayed on row 3 through the month changes above, so the value typed in the first
    // month goes to M1C1L3. Were the month changed before the commit, the write would name M3
    // instead.
    EXPECT_EQ(g.controlador.escritas.back(), "M1C1L3=2,00");
    EXPECT_EQ(g.g().colunaAtual(), 4);
}

TEST(Ativacao, PrimeiraAtivacaoPoeOCursorNaPrimeiraDigitada) {
    // Only column 2 counts in the search for the first typed row. Row 3 is typed in columns 3 and
    // 4 but locked in column 2, so the cursor goes to row 4.
    GradeRoteiro g(V::TresColunas, 1, {"aaa", "NNN", "aCC", "CCC"});
    g.g().ativar();
    EXPECT_EQ(g.g().linhaAtual(), 4);
    EXPECT_EQ(g.g().colunaAtual(), 2);
    // Row 3 is typed in column 3, so the cursor stays there and differs from where the first
    // activation put it. If the second activation placed it again, the row would be back at 4.
    g.celula(3, 3);
    g.g().ativar();  // later activations do nothing
    EXPECT_EQ(g.g().linhaAtual(), 3);
}

}  // namespace
