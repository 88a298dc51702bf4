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
const std::vector<std::string> cCAUDA2 = {"CCCC", "CCCC", "AAAA"};
const std::vector<std::string> cCAUDA3 = {"CCC", "CCC", "AAA"};
// Total non-cumulative regime: the two-column form hides the first month's column B.
const std::vector<std::string> cREGIME_TOTAL = {"CNCN", "CNCN"};
// Three columns, two months (columns 2-4 month 1, 5-7 month 2).
const std::vector<std::string> cTRES = {"CCCCCC", "CCCCCC", "CCCCCC"};

// Credit-type blocks of 14 rows: lines x01 to x04 and x07 typed, the others locked.
std::vector<std::string> blocos(int quantidade, int meses) {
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

struct Caso {
    const char* nome;
    V variante;
    int meses;
    std::vector<std::string> estados;
    int linha, coluna;     // cursor before
    const char* edicao;    // text being typed in the cell (caret at its end); nullptr: no edit
    int tecla, shift;
    int linhaDepois, colunaDepois, mesDepois;
    bool tomada;           // carried out or swallowed (false: passed on)
    bool editandoDepois;
    const char* escrita;   // the write to the store ("" none)
    std::string regime = "2";
};

class Teclas : public ::testing::TestWithParam<Caso> {};

TEST_P(Teclas, CursorMesTeclaEGravacao) {
    const Caso& c = GetParam();
    std::vector<int> numeros;
    if (c.variante == V::UmaColunaCombo) numeros = numerosBlocos({1, 2});
    GradeRoteiro g(c.variante, c.meses, c.estados, numeros, {}, c.regime);
    g.celula(c.linha, c.coluna);
    ASSERT_EQ(g.g().linhaAtual(), c.linha);
    ASSERT_EQ(g.g().colunaAtual(), c.coluna);
    if (c.edicao) g.digitar(c.edicao);
    EXPECT_EQ(g.g().KeyDown(c.tecla, c.shift), c.tomada);
    EXPECT_EQ(g.g().linhaAtual(), c.linhaDepois);
    EXPECT_EQ(g.g().colunaAtual(), c.colunaDepois);
    EXPECT_EQ(g.g().mesExibido(), c.mesDepois);
    EXPECT_EQ(g.g().editando(), c.editandoDepois);
    const std::string escrita = g.controlador.escritas.empty() ? "" : g.controlador.escritas.back();
    EXPECT_EQ(escrita, c.escrita);
    EXPECT_TRUE(g.caixa->exibidas.empty());
    // The month shown is the cursor's.
    EXPECT_TRUE(g.g().colunaVisivel(g.g().colunaAtual()));
}

const int TAB = T::cTAB, ENTER = T::cENTER, PGDN = T::cPAGE_DOWN, HOME = T::cHOME, END = T::cEND, LEFT = T::cLEFT,
          UP = T::cUP, RIGHT = T::cRIGHT, DOWN = T::cDOWN, MENU = T::cMENU, F2 = T::cF2, ESC = T::cESC;

// clang-format off
INSTANTIATE_TEST_SUITE_P(UmaColuna, Teclas, ::testing::Values(
    Caso{"tab_proxima_digitada", V::UmaColuna, 2, cUMA, 2, 2, nullptr, TAB, 0, 4, 2, 0, true, false, ""},
    Caso{"tab_da_ultima_digitada_vai_ao_mes_seguinte", V::UmaColuna, 2, cUMA, 4, 2, nullptr, TAB, 0, 2, 3, 1, true, false, ""},
    Caso{"tab_na_ultima_coluna_fica", V::UmaColuna, 2, cUMA, 4, 3, nullptr, TAB, 0, 4, 3, 1, true, false, ""},
    Caso{"tab_de_lta_abaixo_da_ultima_digitada_fica", V::UmaColuna, 2, cUMA, 5, 2, nullptr, TAB, 0, 5, 2, 0, true, false, ""},
    Caso{"enter_como_tab", V::UmaColuna, 2, cUMA, 2, 2, nullptr, ENTER, 0, 4, 2, 0, true, false, ""},
    Caso{"shift_tab_inclui_lca", V::UmaColuna, 2, cUMA, 4, 2, nullptr, TAB, 1, 3, 2, 0, true, false, ""},
    Caso{"shift_tab_da_primeira_editavel_volta_ao_mes_anterior", V::UmaColuna, 2, cUMA, 2, 3, nullptr, TAB, 1, 4, 2, 0, true, false, ""},
    Caso{"shift_tab_na_coluna_2_fica", V::UmaColuna, 2, cUMA, 2, 2, nullptr, TAB, 1, 2, 2, 0, true, false, ""},
    Caso{"ctrl_tab_engolida", V::UmaColuna, 2, cUMA, 2, 2, nullptr, TAB, 2, 2, 2, 0, true, false, ""},
    Caso{"home", V::UmaColuna, 2, cUMA, 4, 2, nullptr, HOME, 0, 2, 2, 0, true, false, ""},
    Caso{"home_na_primeira_digitada", V::UmaColuna, 2, cUMA, 2, 2, nullptr, HOME, 2, 2, 2, 0, true, false, ""},
    Caso{"end", V::UmaColuna, 2, cUMA, 2, 2, nullptr, END, 0, 4, 2, 0, true, false, ""},
    Caso{"up_para_na_lca", V::UmaColuna, 2, cUMA, 4, 2, nullptr, UP, 0, 3, 2, 0, true, false, ""},
    Caso{"up_na_primeira_editavel_fica", V::UmaColuna, 2, cUMA, 2, 2, nullptr, UP, 0, 2, 2, 0, true, false, ""},
    Caso{"down_pula_lca", V::UmaColuna, 2, cUMA, 2, 2, nullptr, DOWN, 0, 4, 2, 0, true, false, ""},
    Caso{"down_na_ultima_digitada_fica", V::UmaColuna, 2, cUMA, 4, 2, nullptr, DOWN, 0, 4, 2, 0, true, false, ""},
    Caso{"left_na_coluna_2_engolida", V::UmaColuna, 2, cUMA, 2, 2, nullptr, LEFT, 0, 2, 2, 0, true, false, ""},
    Caso{"right_muda_o_mes", V::UmaColuna, 2, cUMA, 2, 2, nullptr, RIGHT, 0, 2, 3, 1, true, false, ""},
    Caso{"right_na_ultima_coluna_engolida", V::UmaColuna, 2, cUMA, 2, 3, nullptr, RIGHT, 0, 2, 3, 1, true, false, ""},
    Caso{"left_volta_o_mes", V::UmaColuna, 2, cUMA, 4, 3, nullptr, LEFT, 0, 4, 2, 0, true, false, ""},
    Caso{"right_num_mes_so_engolida", V::UmaColuna, 1, {"C", "C"}, 1, 2, nullptr, RIGHT, 0, 1, 2, 0, true, false, ""},
    Caso{"f2_engolida", V::UmaColuna, 2, cUMA, 2, 2, nullptr, F2, 0, 2, 2, 0, true, false, ""},
    Caso{"menu_repassada", V::UmaColuna, 2, cUMA, 2, 2, nullptr, MENU, 0, 2, 2, 0, false, false, ""},
    Caso{"outra_tecla_repassada", V::UmaColuna, 2, cUMA, 2, 2, nullptr, 'A', 0, 2, 2, 0, false, false, ""},
    Caso{"page_down_so_rola", V::UmaColuna, 2, cUMA, 2, 2, nullptr, PGDN, 0, 2, 2, 0, true, false, ""},
    // During an edit: the key ends the edit, the value goes in, then the key is carried out.
    Caso{"tab_em_edicao_grava_e_anda", V::UmaColuna, 2, cUMA, 2, 2, "12,5", TAB, 0, 4, 2, 0, true, false, "M1C1L2=12,50"},
    Caso{"enter_em_edicao_grava_e_anda", V::UmaColuna, 2, cUMA, 2, 2, "1.234,5", ENTER, 0, 4, 2, 0, true, false, "M1C1L2=1234,50"},
    Caso{"tab_em_edicao_cruza_o_mes", V::UmaColuna, 2, cUMA, 4, 2, "3", TAB, 0, 2, 3, 1, true, false, "M1C1L4=3,00"},
    Caso{"shift_tab_em_edicao", V::UmaColuna, 2, cUMA, 4, 2, "1", TAB, 1, 3, 2, 0, true, false, "M1C1L4=1,00"},
    Caso{"ctrl_tab_em_edicao_grava_e_fica", V::UmaColuna, 2, cUMA, 2, 2, "3", TAB, 2, 2, 2, 0, true, false, "M1C1L2=3,00"},
    Caso{"home_no_alvo_em_edicao_continua", V::UmaColuna, 2, cUMA, 2, 2, "7", HOME, 0, 2, 2, 0, true, true, ""},
    Caso{"up_na_primeira_editavel_em_edicao_grava", V::UmaColuna, 2, cUMA, 2, 2, "7", UP, 0, 2, 2, 0, true, false, "M1C1L2=7,00"},
    Caso{"down_na_ultima_digitada_em_edicao_grava_e_fica", V::UmaColuna, 2, cCAUDA1, 2, 2, "5", DOWN, 0, 2, 2, 0, true, false, "M1C1L2=5,00"},
    Caso{"page_down_em_edicao_grava", V::UmaColuna, 2, cUMA, 2, 2, "1", PGDN, 0, 2, 2, 0, true, false, "M1C1L2=1,00"},
    Caso{"menu_em_edicao_grava_e_repassa", V::UmaColuna, 2, cUMA, 2, 2, "3", MENU, 0, 2, 2, 0, false, false, "M1C1L2=3,00"},
    Caso{"esc_em_edicao_descarta", V::UmaColuna, 2, cUMA, 2, 2, "3", ESC, 0, 2, 2, 0, true, false, ""},
    Caso{"f2_em_edicao_engolida", V::UmaColuna, 2, cUMA, 2, 2, "3", F2, 0, 2, 2, 0, true, true, ""},
    Caso{"right_com_caret_no_fim_engolida", V::UmaColuna, 2, cUMA, 2, 2, "12", RIGHT, 0, 2, 2, 0, true, true, ""},
    Caso{"left_em_edicao_repassada_ao_editor", V::UmaColuna, 2, cUMA, 2, 2, "12", LEFT, 0, 2, 2, 0, false, true, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(DuasColunas, Teclas, ::testing::Values(
    Caso{"tab_da_coluna_A_para_a_B_do_mesmo_mes", V::DuasColunas, 2, cDUAS, 3, 2, nullptr, TAB, 0, 1, 3, 0, true, false, ""},
    Caso{"tab_da_coluna_B_para_o_mes_seguinte", V::DuasColunas, 2, cDUAS, 3, 3, nullptr, TAB, 0, 1, 4, 1, true, false, ""},
    Caso{"tab_pula_linha_sem_uso_na_coluna_B", V::DuasColunas, 2, cDUAS, 1, 3, nullptr, TAB, 0, 3, 3, 0, true, false, ""},
    Caso{"right_de_A_para_B_mantem_o_mes", V::DuasColunas, 2, cDUAS, 1, 2, nullptr, RIGHT, 0, 1, 3, 0, true, false, ""},
    Caso{"right_de_B_muda_o_mes", V::DuasColunas, 2, cDUAS, 1, 3, nullptr, RIGHT, 0, 1, 4, 1, true, false, ""},
    Caso{"left_de_A_volta_o_mes", V::DuasColunas, 2, cDUAS, 1, 4, nullptr, LEFT, 0, 1, 3, 0, true, false, ""},
    Caso{"shift_tab_da_primeira_editavel_volta_a_coluna_A", V::DuasColunas, 2, cDUAS, 1, 3, nullptr, TAB, 1, 3, 2, 0, true, false, ""},
    // The two-column form carries a Down typed on the last typed row out after the commit.
    Caso{"down_em_edicao_na_ultima_digitada_vai_a_lca", V::DuasColunas, 2, cCAUDA2, 2, 2, "5", DOWN, 0, 3, 2, 0, true, false, "M1C1L2=5,00"},
    Caso{"regime_total_right_pula_a_coluna_B_oculta", V::DuasColunas, 2, cREGIME_TOTAL, 1, 2, nullptr, RIGHT, 0, 1, 4, 1, true, false, "", "1"},
    Caso{"regime_total_tab_pula_a_coluna_B_oculta", V::DuasColunas, 2, cREGIME_TOTAL, 2, 2, nullptr, TAB, 0, 1, 4, 1, true, false, "", "1"},
    Caso{"regime_total_left_pula_a_coluna_B_oculta", V::DuasColunas, 2, cREGIME_TOTAL, 1, 4, nullptr, LEFT, 0, 1, 2, 0, true, false, "", "1"}),
    [](const auto& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(TresColunas, Teclas, ::testing::Values(
    Caso{"tab_anda_na_coluna", V::TresColunas, 2, cTRES, 1, 2, nullptr, TAB, 0, 2, 2, 0, true, false, ""},
    Caso{"tab_da_coluna_A_para_B", V::TresColunas, 2, cTRES, 3, 2, nullptr, TAB, 0, 1, 3, 0, true, false, ""},
    // The step into the next month's column shows that month.
    Caso{"tab_da_coluna_C_mostra_o_mes_seguinte", V::TresColunas, 2, cTRES, 3, 4, nullptr, TAB, 0, 1, 5, 1, true, false, ""},
    Caso{"tab_da_ultima_coluna_volta_a_primeira", V::TresColunas, 2, cTRES, 3, 7, nullptr, TAB, 0, 1, 2, 0, true, false, ""},
    Caso{"enter_da_ultima_coluna_volta_a_primeira", V::TresColunas, 2, cTRES, 3, 7, nullptr, ENTER, 0, 1, 2, 0, true, false, ""},
    Caso{"shift_tab_na_linha_1_da_coluna_2_vai_a_ultima_linha", V::TresColunas, 2, cTRES, 1, 2, nullptr, TAB, 1, 3, 2, 0, true, false, ""},
    Caso{"shift_tab_na_linha_1_volta_ao_mes_anterior", V::TresColunas, 2, cTRES, 1, 5, nullptr, TAB, 1, 3, 4, 0, true, false, ""},
    Caso{"right_de_C_muda_o_mes", V::TresColunas, 2, cTRES, 1, 4, nullptr, RIGHT, 0, 1, 5, 1, true, false, ""},
    Caso{"right_de_A_mantem_o_mes", V::TresColunas, 2, cTRES, 1, 5, nullptr, RIGHT, 0, 1, 6, 1, true, false, ""},
    Caso{"down_em_edicao_na_ultima_digitada_vai_a_lca", V::TresColunas, 1, cCAUDA3, 2, 2, "5", DOWN, 0, 3, 2, 0, true, false, "M1C1L2=5,00"},
    Caso{"tab_em_edicao_grava_na_coluna_C_do_mes_2", V::TresColunas, 2, cTRES, 2, 7, "8", TAB, 0, 3, 7, 1, true, false, "M2C3L2=8,00"}),
    [](const auto& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(TipoCredito, Teclas, ::testing::Values(
    Caso{"tab_anda_no_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 1, 2, nullptr, TAB, 0, 2, 2, 0, true, false, ""},
    Caso{"tab_pula_as_travadas", V::UmaColunaCombo, 1, blocos(2, 1), 4, 2, nullptr, TAB, 0, 7, 2, 0, true, false, ""},
    Caso{"tab_na_ultima_digitada_volta_ao_inicio_do_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 7, 2, nullptr, TAB, 0, 1, 2, 0, true, false, ""},
    Caso{"tab_no_segundo_bloco_volta_ao_inicio_dele", V::UmaColunaCombo, 1, blocos(2, 1), 21, 2, nullptr, TAB, 0, 15, 2, 0, true, false, ""},
    Caso{"enter_como_tab", V::UmaColunaCombo, 1, blocos(2, 1), 7, 2, nullptr, ENTER, 0, 1, 2, 0, true, false, ""},
    Caso{"down_como_tab", V::UmaColunaCombo, 1, blocos(2, 1), 4, 2, nullptr, DOWN, 0, 7, 2, 0, true, false, ""},
    Caso{"up_anda_para_cima", V::UmaColunaCombo, 1, blocos(2, 1), 7, 2, nullptr, UP, 0, 4, 2, 0, true, false, ""},
    Caso{"up_da_primeira_linha_vai_a_terceira", V::UmaColunaCombo, 1, blocos(2, 1), 1, 2, nullptr, UP, 0, 3, 2, 0, true, false, ""},
    Caso{"up_da_primeira_do_segundo_bloco_vai_a_terceira", V::UmaColunaCombo, 1, blocos(2, 1), 15, 2, nullptr, UP, 0, 17, 2, 0, true, false, ""},
    Caso{"shift_tab_na_primeira_editavel_desce_duas", V::UmaColunaCombo, 1, blocos(2, 1), 1, 2, nullptr, TAB, 1, 3, 2, 0, true, false, ""},
    Caso{"shift_tab_no_segundo_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 16, 2, nullptr, TAB, 1, 15, 2, 0, true, false, ""},
    Caso{"home_vai_a_primeira_do_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 21, 2, nullptr, HOME, 0, 15, 2, 0, true, false, ""},
    Caso{"end_vai_a_terceira_do_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 21, 2, nullptr, END, 0, 17, 2, 0, true, false, ""},
    Caso{"page_down_nada", V::UmaColunaCombo, 1, blocos(2, 1), 7, 2, nullptr, PGDN, 0, 7, 2, 0, true, false, ""},
    Caso{"left_no_primeiro_mes_engolida", V::UmaColunaCombo, 2, blocos(2, 2), 1, 2, nullptr, LEFT, 0, 1, 2, 0, true, false, ""},
    Caso{"right_muda_o_mes", V::UmaColunaCombo, 2, blocos(2, 2), 4, 2, nullptr, RIGHT, 0, 4, 3, 1, true, false, ""},
    Caso{"tab_em_edicao_grava_a_linha_do_bloco", V::UmaColunaCombo, 1, blocos(2, 1), 18, 2, "9", TAB, 0, 21, 2, 0, true, false, "M1C1L204=9,00"},
    Caso{"home_em_edicao_grava_e_anda", V::UmaColunaCombo, 1, blocos(2, 1), 4, 2, "2", HOME, 0, 1, 2, 0, true, false, "M1C1L104=2,00"}),
    [](const auto& i) { return std::string(i.param.nome); });
// clang-format on

TEST(Teclas, SemLinhaAtualQualquerTeclaPoeALinha1EEngole) {
    for (int tecla : {T::cTAB, T::cDOWN, int('A'), T::cF2}) {
        GradeRoteiro g(V::UmaColuna, 2, cUMA);
        ASSERT_EQ(g.g().linhaAtual(), 0);
        EXPECT_TRUE(g.g().KeyDown(tecla, 0)) << tecla;
        // Row 1 is not used: the cursor goes on to the first typed row below it.
        EXPECT_EQ(g.g().linhaAtual(), 2) << tecla;
        EXPECT_EQ(g.g().colunaAtual(), 2) << tecla;
    }
}

TEST(Teclas, EditorSelecaoECaret) {
    GradeRoteiro g(V::UmaColuna, 1, {"C"});
    g.celula(1, 2);
    ASSERT_TRUE(g.g().iniciarEdicao());
    // The edit starts with the whole text selected: Left swallowed at caret 0, Right removes the
    // selection and is swallowed, the next Right moves the caret (passed to the editor).
    EXPECT_EQ(g.g().editor().texto, "0,00");
    EXPECT_EQ(g.g().editor().tamanhoSelecao, 4);
    EXPECT_TRUE(g.g().KeyDown(T::cLEFT, 0));
    EXPECT_TRUE(g.g().KeyDown(T::cRIGHT, 0));
    EXPECT_EQ(g.g().editor().tamanhoSelecao, 0);
    EXPECT_FALSE(g.g().KeyDown(T::cRIGHT, 0));
    g.g().editor(EstadoEditorValor{true, true, "0,00", 4, 0});
    EXPECT_TRUE(g.g().KeyDown(T::cRIGHT, 0));
    EXPECT_FALSE(g.g().KeyDown(T::cLEFT, 0));
    EXPECT_TRUE(g.g().editando());
}

TEST(Teclas, UpEDownNaBeiraRolamATela) {
    std::vector<std::string> estados(40, "C");
    GradeRoteiro g(V::UmaColuna, 1, estados);
    g.g().areaVisivel(1, 10);
    g.celula(40, 2);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    g.celula(1, 2);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    // Page Down and Page Up only scroll.
    g.g().KeyDown(T::cPAGE_DOWN, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    g.g().KeyDown(T::cPAGE_UP, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    // Down on the last typed row shows the end of the sheet; Up on the first editable row its top.
    g.celula(40, 2);
    g.g().areaVisivel(20, 10);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 20);
    g.g().KeyDown(T::cDOWN, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 31);
    g.celula(1, 2);
    g.g().areaVisivel(12, 10);
    g.g().KeyDown(T::cUP, 0);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    // Tab on the bottom row on screen scrolls one row before moving.
    g.celula(10, 2);
    g.g().areaVisivel(1, 10);
    g.g().KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.g().linhaAtual(), 11);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 2);
}

// A search that finds nothing answers 0: the cursor stays where it is.
TEST(Teclas, ColunaSemLinhaEditavelMantemOCursor) {
    GradeRoteiro g(V::UmaColuna, 2, {"Ca", "Ca", "Ca"});
    g.celula(2, 2);
    g.g().KeyDown(T::cRIGHT, 0);
    // The second month has no editable row: the cursor moves into it but stays on its row.
    EXPECT_EQ(g.g().colunaAtual(), 3);
    EXPECT_EQ(g.g().linhaAtual(), 2);
    for (int tecla : {T::cHOME, T::cEND, T::cUP, T::cDOWN, T::cTAB, T::cENTER}) {
        g.g().KeyDown(tecla, 0);
        EXPECT_EQ(g.g().linhaAtual(), 2) << tecla;
        EXPECT_EQ(g.g().colunaAtual(), 3) << tecla;
    }
    EXPECT_FALSE(g.g().iniciarEdicao());
}

TEST(Teclas, PosicionarSaiDaLinhaTravada) {
    // A locked row sends the cursor to the nearest typed row below, else to the last typed row,
    // else to the last editable row; a calculated editable row keeps it.
    struct {
        std::vector<std::string> estados;
        int clique, esperado;
    } casos[] = {
        {{"C", "a", "C", "C"}, 2, 3},
        {{"C", "C", "a", "a"}, 4, 2},
        {{"A", "a", "A", "a"}, 4, 3},
        {{"C", "A", "a", "C"}, 2, 2},
        {{"a", "a"}, 2, 2},
    };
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
    g.g().areaVisivel(1, 10);
    g.g().ativar();
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 0);
    EXPECT_EQ(g.g().linhaAtual(), 15);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 15);
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
    EXPECT_EQ(g.g().primeiraLinhaVisivel(), 1);
    g.g().selecionarTipoCredito(2);
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 1);
    EXPECT_EQ(g.g().linhaAtual(), 1);
}

TEST(TipoCredito, BlocoTodoTravadoVaiADigitadaAcima) {
    std::vector<std::string> estados = blocos(2, 1);
    for (int r = 14; r < 28; ++r) estados[static_cast<std::size_t>(r)] = "a";
    GradeRoteiro g(V::UmaColunaCombo, 1, estados, numerosBlocos({1, 2}), {{"Um", 1}, {"Dois", 2}});
    g.g().ativar();
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.g().linhaAtual(), 7);
}

TEST(TipoCredito, EscolherOutroTipoGravaAEdicao) {
    GradeRoteiro g(V::UmaColunaCombo, 1, blocos(2, 1), numerosBlocos({1, 2}), {{"Um", 1}, {"Dois", 2}});
    g.g().ativar();
    g.digitar("5");
    g.g().selecionarTipoCredito(1);
    EXPECT_EQ(g.controlador.escritas, std::vector<std::string>{"M1C1L101=5,00"});
    EXPECT_EQ(g.g().linhaAtual(), 15);
    // A refused edit keeps the block and the editor.
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    g.digitar("6");
    g.g().selecionarTipoCredito(0);
    EXPECT_EQ(g.g().linhaAtual(), 15);
    EXPECT_EQ(g.g().tipoCreditoSelecionado(), 1);
    EXPECT_TRUE(g.g().editando());
    EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
}

TEST(Mouse, CliqueDireitoCancelaEdicaoECliqueEmOutraCelulaGrava) {
    GradeRoteiro g(V::UmaColuna, 2, cUMA);
    g.celula(2, 2);
    g.digitar("4");
    g.g().cliqueDireito();
    g.g().cliqueDireito();
    EXPECT_FALSE(g.g().editando());
    EXPECT_TRUE(g.controlador.escritas.empty());
    g.digitar("4");
    g.g().cliqueCelula(4, 3);
    EXPECT_EQ(g.controlador.escritas, std::vector<std::string>{"M1C1L2=4,00"});
    EXPECT_EQ(g.g().linhaAtual(), 4);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    EXPECT_EQ(g.g().mesExibido(), 1);
    // A click on the text column picks the row and keeps the column.
    g.g().cliqueCelula(2, 0);
    EXPECT_EQ(g.g().linhaAtual(), 2);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    // A refused value keeps the cursor on its cell.
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    g.digitar("5");
    g.g().cliqueCelula(4, 3);
    EXPECT_EQ(g.g().linhaAtual(), 2);
    EXPECT_TRUE(g.g().editando());
}

TEST(Mes, BarraDeMesLevaOCursorAoMesEscolhido) {
    GradeRoteiro g(V::UmaColuna, 6, {"CCCCCC", "CaCCCC", "CCCCCC"});
    g.celula(2, 2);
    g.g().definirMes(1);
    EXPECT_EQ(g.g().mesExibido(), 1);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    // Row 2 is locked in month 2: the cursor moves off it.
    EXPECT_EQ(g.g().linhaAtual(), 3);
    // The bar stays within 0..M-1.
    g.g().definirMes(9);
    EXPECT_EQ(g.g().mesExibido(), 5);
    EXPECT_EQ(g.g().colunaAtual(), 7);
    g.g().definirMes(-3);
    EXPECT_EQ(g.g().mesExibido(), 0);
    // Moving the bar during an edit commits it first.
    g.digitar("2");
    g.g().definirMes(2);
    EXPECT_EQ(g.controlador.escritas.back(), "M1C1L3=2,00");
    EXPECT_EQ(g.g().colunaAtual(), 4);
}

TEST(Ativacao, PrimeiraAtivacaoPoeOCursorNaPrimeiraDigitada) {
    GradeRoteiro g(V::TresColunas, 1, {"aaa", "NNN", "aCC", "CCC"});
    g.g().ativar();
    EXPECT_EQ(g.g().linhaAtual(), 4);
    EXPECT_EQ(g.g().colunaAtual(), 2);
    g.celula(3, 3);
    g.g().ativar();  // later activations do nothing
    EXPECT_EQ(g.g().linhaAtual(), 3);
}

}  // namespace
