// The product calculation grid without a display, over small matrices of line states: the ten
// searches, every key of the KeyDown table with and without an open editor, the wraps of Tab and
// Shift+Tab, searches that find nothing, the cursor moved off locked cells, the right button,
// and the commit of a typed value (normalised, formatted by column, refused with "000010").
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sheets/products/GradeProdutosRoteiro.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

namespace T = Tecla;
using Cursor = std::pair<int, int>;
using V = VarianteProduto;

// Rows of a differentiated-rate sheet: sales and base typed, the rate editable, the amount
// locked; a Cofins row carrying its PIS/Pasep twin (every value column editable, none typed);
// a row all typed; a locked row.
const std::string cPIS = "CCTa", cCOFINS = "TTTa", cTODAS = "CCCC", cTRAVADA = "aaaa";

TEST(BuscasProdutos, DezBuscasSobreUmaMatriz) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cCOFINS, cPIS, cTRAVADA});
    auto& g = r.g();
    ASSERT_EQ(r.cursor(), Cursor(1, 2));
    EXPECT_EQ(g.obterPrimeiraLinhaConteudo(2, 4), 1);
    EXPECT_EQ(g.obterUltimaLinhaConteudo(2, 4), 3);
    EXPECT_EQ(g.obterUltimaLinhaConteudo(2, 2), 1);
    EXPECT_EQ(g.obterProximaLinhaConteudo(1, 2, 4), 3);
    // No typed row below: the next editable row of the current column, none here.
    EXPECT_EQ(g.obterProximaLinhaConteudo(3, 2, 4), 0);
    EXPECT_EQ(g.obterLinhaEditavelAnterior(3, 2), 2);
    EXPECT_EQ(g.obterLinhaEditavelAnterior(1, 2), 0);
    EXPECT_EQ(g.obterUltimaLinhaEditavel(2, 4), 3);
    EXPECT_EQ(g.obterUltimaLinhaEditavel(5, 4), 0);
    EXPECT_EQ(g.obterPrimeiraLinhaEditavel(2, 4), 1);
    EXPECT_EQ(g.obterPrimeiraLinhaEditavel(5, 4), 0);
    EXPECT_EQ(g.obterProximaLinhaEditavel(2, 2, 4), 2);
    EXPECT_EQ(g.obterProximaLinhaEditavel(2, 4, 4), 0);
    EXPECT_EQ(g.obterProximaColunaConteudo(1, 2, 5), 3);
    EXPECT_EQ(g.obterProximaColunaConteudo(1, 3, 5), 2);  // none: F
    EXPECT_EQ(g.obterUltimaColunaConteudo(1), 3);
    EXPECT_EQ(g.obterUltimaColunaConteudo(2), 2);  // none: F
    EXPECT_EQ(g.obterColunaConteudoAnterior(1, 4), 3);
    EXPECT_EQ(g.obterColunaConteudoAnterior(1, 3), 2);
    EXPECT_EQ(g.obterColunaConteudoAnterior(2, 5), 2);
    // The code and description columns are neither typed nor editable.
    EXPECT_FALSE(g.editavel(1, 1));
    EXPECT_FALSE(g.digitado(1, 0));
    EXPECT_EQ(g.estado(1, 6), "");

    // The fallbacks of the typed searches take the current column: the rate column has no typed
    // row, so they answer its last editable row.
    r.em(1, 4);
    ASSERT_EQ(r.cursor(), Cursor(1, 4));
    EXPECT_EQ(g.obterPrimeiraLinhaConteudo(4, 4), 3);
    EXPECT_EQ(g.obterUltimaLinhaConteudo(4, 4), 3);
    EXPECT_EQ(g.obterProximaLinhaConteudo(1, 4, 4), 2);
}

struct CasoTecla {
    const char* nome;
    std::vector<std::string> estados;
    Cursor inicio;
    int tecla, shift;
    Cursor esperado;
    bool tomada = true;
};

TEST(TeclasProdutos, SemEdicaoCadaTeclaDaTabela) {
    const std::vector<std::string> m = {cPIS, cCOFINS, cPIS};
    const CasoTecla casos[] = {
        {"Tab ao lado", m, {1, 2}, T::cTAB, 0, {1, 3}},
        {"Tab para F da próxima linha digitada", m, {1, 3}, T::cTAB, 0, {3, 2}},
        {"Tab dá a volta à linha 1", m, {3, 3}, T::cTAB, 0, {1, 2}},
        {"Tab numa linha sem digitadas", m, {2, 2}, T::cTAB, 0, {3, 2}},
        {"Enter como Tab", m, {1, 2}, T::cENTER, 0, {1, 3}},
        {"Shift+Enter como Enter", m, {1, 3}, T::cENTER, T::cSHIFT, {3, 2}},
        {"Shift+Tab dá a volta à última linha", m, {1, 2}, T::cTAB, T::cSHIFT, {3, 3}},
        {"Shift+Tab à esquerda na linha", m, {3, 3}, T::cTAB, T::cSHIFT, {3, 2}},
        {"Shift+Tab para a linha editável acima", m, {3, 2}, T::cTAB, T::cSHIFT, {2, 2}},
        {"Shift+Tab da linha sem digitadas", m, {2, 2}, T::cTAB, T::cSHIFT, {1, 3}},
        {"Shift+Tab da alíquota", m, {1, 4}, T::cTAB, T::cSHIFT, {1, 3}},
        {"Ctrl+Tab nada faz", m, {1, 2}, T::cTAB, T::cCTRL, {1, 2}},
        {"Ctrl+Shift+Tab nada faz", m, {1, 2}, T::cTAB, T::cCTRL | T::cSHIFT, {1, 2}},
        {"Down salta a linha não digitada", m, {1, 2}, T::cDOWN, 0, {3, 2}},
        {"Down na última digitada nada faz", m, {3, 2}, T::cDOWN, 0, {3, 2}},
        {"Down numa coluna sem digitadas: próxima editável", m, {1, 4}, T::cDOWN, 0, {2, 4}},
        {"Up para a editável acima", m, {3, 2}, T::cUP, 0, {2, 2}},
        {"Up na primeira editável nada faz", m, {1, 2}, T::cUP, 0, {1, 2}},
        {"Home", m, {3, 2}, T::cHOME, 0, {1, 2}},
        {"Home na primeira digitada nada faz", m, {1, 2}, T::cHOME, 0, {1, 2}},
        {"Home sem digitadas vai à última editável", m, {2, 4}, T::cHOME, 0, {3, 4}},
        {"End", m, {1, 2}, T::cEND, 0, {3, 2}},
        {"End na última digitada nada faz", m, {3, 2}, T::cEND, 0, {3, 2}},
        {"Left em F nada faz", m, {1, 2}, T::cLEFT, 0, {1, 2}},
        {"Left", m, {1, 4}, T::cLEFT, 0, {1, 3}},
        {"Right", m, {1, 2}, T::cRIGHT, 0, {1, 3}},
        {"Right além de F + 1 nada faz", m, {1, 3}, T::cRIGHT, 0, {1, 3}},
        {"F2 não abre o editor", m, {1, 2}, T::cF2, 0, {1, 2}},
        {"Escape sem edição", m, {1, 2}, T::cESC, 0, {1, 2}},
        {"tecla do menu segue à grade", m, {1, 2}, T::cMENU, 0, {1, 2}, false},
        {"caractere segue ao editor", m, {1, 2}, '5', 0, {1, 2}, false},
        // One product whose typed cells are the first two value columns.
        {"um produto: Tab", {cPIS}, {1, 2}, T::cTAB, 0, {1, 3}},
        {"um produto: Tab volta à primeira", {cPIS}, {1, 3}, T::cTAB, 0, {1, 2}},
        {"um produto: Shift+Tab vai à segunda", {cPIS}, {1, 2}, T::cTAB, T::cSHIFT, {1, 3}},
        // The last column: Tab and Enter do nothing.
        {"Tab na última coluna", {cTODAS, cTODAS}, {1, 5}, T::cTAB, 0, {1, 5}},
        {"Enter na última coluna", {cTODAS, cTODAS}, {1, 5}, T::cENTER, 0, {1, 5}},
        // Searches that find nothing keep the cursor: Tab past the last product when its cell in
        // F is not typed while a row above has one; Up above the first editable row.
        {"Tab sem próxima linha", {cPIS, cCOFINS}, {2, 2}, T::cTAB, 0, {2, 2}},
        {"Up sem linha editável acima", {cTRAVADA, cCOFINS}, {2, 5}, T::cUP, 0, {2, 5}},
        {"Up na primeira editável da coluna", {cTRAVADA, cPIS}, {2, 2}, T::cUP, 0, {2, 2}},
    };
    for (const auto& c : casos) {
        GradeProdutosRoteiro r(V::AD, c.estados);
        r.em(c.inicio.first, c.inicio.second);
        ASSERT_EQ(r.cursor(), c.inicio) << c.nome;
        EXPECT_EQ(r.g().KeyDown(c.tecla, c.shift), c.tomada) << c.nome;
        EXPECT_EQ(r.cursor(), c.esperado) << c.nome;
        EXPECT_FALSE(r.g().editando()) << c.nome;
    }
}

TEST(TeclasProdutos, PageUpEPageDownRolamSemMoverOCursor) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cPIS, cPIS, cPIS, cPIS}, 2);
    r.em(2, 3);
    EXPECT_TRUE(r.g().KeyDown(T::cPAGE_DOWN, 0));
    EXPECT_EQ(r.g().primeiraLinhaVisivel(), 4);
    EXPECT_EQ(r.cursor(), Cursor(2, 3));
    EXPECT_TRUE(r.g().KeyDown(T::cPAGE_UP, 0));
    EXPECT_EQ(r.g().primeiraLinhaVisivel(), 1);
    EXPECT_EQ(r.cursor(), Cursor(2, 3));
}

TEST(TeclasProdutos, SemLinhaAtualATeclaSoPoeALinha1) {
    ProgramaDistribuido programa;
    ControladorCalculoRoteiro controlador("09A", {cPIS, cPIS});
    GradeProdutos g(V::AD, controlador, nullptr);
    g.carregar();
    ASSERT_EQ(g.linhaAtual(), 0);
    EXPECT_TRUE(g.KeyDown(T::cDOWN, 0));
    EXPECT_EQ(g.linhaAtual(), 1);
    EXPECT_EQ(g.colunaAtual(), 2);
}

TEST(TeclasProdutos, LeftERightNaFormaPorUnidade) {
    // AU: F is 3; the unit of measure stands in column 2.
    const std::vector<std::string> m = {cPIS, cPIS};
    const CasoTecla casos[] = {
        {"Left em F", m, {1, 3}, T::cLEFT, 0, {1, 3}},
        {"Right", m, {1, 3}, T::cRIGHT, 0, {1, 4}},
        {"Right em F + 1", m, {1, 4}, T::cRIGHT, 0, {1, 4}},
        {"Tab", m, {1, 4}, T::cTAB, 0, {2, 3}},
        {"Shift+Tab", m, {1, 3}, T::cTAB, T::cSHIFT, {2, 4}},
    };
    for (const auto& c : casos) {
        GradeProdutosRoteiro r(V::AU, c.estados);
        r.em(c.inicio.first, c.inicio.second);
        EXPECT_EQ(r.g().KeyDown(c.tecla, c.shift), c.tomada) << c.nome;
        EXPECT_EQ(r.cursor(), c.esperado) << c.nome;
    }
    GradeProdutosRoteiro r(V::AU, m);
    EXPECT_EQ(r.g().textoCelula(1, 2), "kg");
    EXPECT_EQ(r.g().textoCelula(2, 1), "090100102 - Produto 2");
}

TEST(TeclasProdutos, CursorSaiDasCelulasQueNaoSeDigitam) {
    {
        // A click on "Valor Apurado": the nearest column to its left with a typed row, last row.
        GradeProdutosRoteiro r(V::AD, {cPIS, cCOFINS, cPIS});
        r.em(1, 5);
        EXPECT_EQ(r.cursor(), Cursor(3, 3));
    }
    {
        // No typed column at all: one row down at each change, until the last row.
        GradeProdutosRoteiro r(V::AD, {cCOFINS, cCOFINS, cCOFINS});
        r.em(1, 5);
        EXPECT_EQ(r.cursor(), Cursor(3, 5));
    }
    {
        // The first activation on a locked first cell.
        GradeProdutosRoteiro r(V::AD, {"aCTa", cPIS});
        EXPECT_EQ(r.cursor(), Cursor(2, 2));
    }
    {
        // A click on the description picks the row and keeps the column.
        GradeProdutosRoteiro r(V::AD, {cPIS, cPIS});
        r.em(1, 3);
        r.em(2, 1);
        EXPECT_EQ(r.cursor(), Cursor(2, 3));
        // Activating again does nothing.
        r.g().ativar();
        EXPECT_EQ(r.cursor(), Cursor(2, 3));
    }
}

// ==================================================================== with the editor open

TEST(EdicaoProdutos, TeclaDeNavegacaoGravaEDepoisMove) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cCOFINS, cPIS});
    r.em(1, 2);
    r.editar("12,5");
    EXPECT_TRUE(r.g().KeyDown(T::cTAB, 0));
    EXPECT_FALSE(r.g().editando());
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 1), "12,50");
    EXPECT_EQ(r.g().textoCelula(1, 2), "12,50");
    EXPECT_EQ(r.cursor(), Cursor(1, 3));

    // Shift+Tab during an edit replays as Shift+Tab.
    r.editar("7");
    r.g().KeyDown(T::cTAB, T::cSHIFT);
    EXPECT_EQ(r.controlador.loja().Valores(1, 2, 1), "7,00");
    EXPECT_EQ(r.cursor(), Cursor(1, 2));

    // Down during an edit: stored, then down to the next typed row.
    r.editar("1");
    r.g().KeyDown(T::cDOWN, 0);
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 1), "1,00");
    EXPECT_EQ(r.cursor(), Cursor(3, 2));

    // Enter commits and moves like Tab; Ctrl+Tab commits and stays.
    r.editar("2");
    r.g().KeyDown(T::cTAB, T::cCTRL);
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 3), "2,00");
    EXPECT_EQ(r.cursor(), Cursor(3, 2));
    EXPECT_TRUE(r.g().teclaPendente().tecla == 0);
}

TEST(EdicaoProdutos, GuardaNaPropriaLinhaMantemOEditorAberto) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cPIS});
    r.em(1, 2);
    r.editar("3");
    // Up and Home on the first typed row, then End and Down on the last, do nothing.
    EXPECT_TRUE(r.g().KeyDown(T::cUP, 0));
    EXPECT_TRUE(r.g().KeyDown(T::cHOME, 0));
    EXPECT_TRUE(r.g().editando());
    EXPECT_EQ(r.cursor(), Cursor(1, 2));
    r.g().KeyDown(T::cEND, 0);
    EXPECT_FALSE(r.g().editando());
    EXPECT_EQ(r.cursor(), Cursor(2, 2));
    r.editar("4");
    EXPECT_TRUE(r.g().KeyDown(T::cDOWN, 0));
    EXPECT_TRUE(r.g().KeyDown(T::cEND, 0));
    EXPECT_TRUE(r.g().editando());
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 2), "0,00");
}

TEST(EdicaoProdutos, SetasDentroDoEditor) {
    GradeProdutosRoteiro r(V::AD, {cPIS});
    r.em(1, 2);
    ASSERT_TRUE(r.g().iniciarEdicao());
    // Opened with the whole text selected, the caret at its start.
    EXPECT_EQ(r.g().editor().texto, "0,00");
    EXPECT_EQ(r.g().editor().tamanhoSelecao, 4);
    EXPECT_TRUE(r.g().KeyDown(T::cLEFT, 0));  // caret at 0: dropped
    EXPECT_TRUE(r.g().KeyDown(T::cRIGHT, 0));  // selection cleared, caret stays
    EXPECT_EQ(r.g().editor().tamanhoSelecao, 0);
    EXPECT_EQ(r.g().editor().inicioSelecao, 0);
    EXPECT_FALSE(r.g().KeyDown(T::cRIGHT, 0));  // inside the text: the editor's
    r.g().editor(EstadoEditorValor{true, true, "0,00", 2, 0});
    EXPECT_FALSE(r.g().KeyDown(T::cLEFT, 0));
    r.g().editor(EstadoEditorValor{true, true, "0,00", 4, 0});
    EXPECT_TRUE(r.g().KeyDown(T::cRIGHT, 0));  // at the end: dropped
    EXPECT_TRUE(r.g().editando());
    EXPECT_EQ(r.cursor(), Cursor(1, 2));
    // F2 and the character keys never close it.
    EXPECT_TRUE(r.g().KeyDown(T::cF2, 0));
    EXPECT_TRUE(r.g().editando());
}

TEST(EdicaoProdutos, EscapeEBotaoDireitoAbandonamAEdicao) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cPIS});
    r.em(1, 2);
    r.editar("99");
    EXPECT_TRUE(r.g().KeyDown(T::cESC, 0));
    EXPECT_FALSE(r.g().editando());
    r.editar("98");
    r.g().cliqueDireito();
    EXPECT_FALSE(r.g().editando());
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 1), "0,00");
    EXPECT_TRUE(r.caixa->exibidas.empty());
    // The menu key commits the edit and goes on to the grid.
    r.editar("5");
    EXPECT_FALSE(r.g().KeyDown(T::cMENU, 0));
    EXPECT_FALSE(r.g().editando());
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 1), "5,00");
    // A click on another cell commits, then moves.
    r.editar("6");
    r.g().cliqueCelula(2, 3);
    EXPECT_EQ(r.controlador.loja().Valores(1, 1, 1), "6,00");
    EXPECT_EQ(r.cursor(), Cursor(2, 3));
}

TEST(EdicaoProdutos, TextoNormalizadoEFormatadoPorColuna) {
    const struct {
        V variante;
        int coluna;  // grid column
        const char* digitado;
        const char* armazenado;
    } casos[] = {
        {V::AD, 2, "", "0,00"},         {V::AD, 2, ",", "0,00"},       {V::AD, 3, ".5", "5,00"},
        {V::AD, 3, "1234,5", "1234,50"}, {V::AD, 4, "12,5", "12,50"},  {V::AU, 3, "10", "10,00"},
        {V::AU, 4, "3", "3,000"},       {V::AU, 5, "0,15", "0,1500"},
    };
    for (const auto& c : casos) {
        GradeProdutosRoteiro r(c.variante, {"CCTa"});
        r.em(1, c.coluna);
        r.editar(c.digitado);
        EXPECT_FALSE(r.g().BeforeColUpdate()) << c.digitado;
        const int k = c.coluna - r.g().configuracao().deslocamento;
        EXPECT_EQ(r.controlador.loja().Valores(1, k, 1), c.armazenado) << c.digitado;
        EXPECT_EQ(r.g().textoCelula(1, c.coluna), c.armazenado) << c.digitado;
    }
}

TEST(EdicaoProdutos, ValorRecusadoMostra000010EMantemOCursor) {
    GradeProdutosRoteiro r(V::AD, {cPIS, cPIS});
    r.em(1, 2);
    r.editar("5");
    ASSERT_FALSE(r.g().BeforeColUpdate());
    r.controlador.semLoja();
    r.editar("77");
    EXPECT_TRUE(r.g().KeyDown(T::cTAB, 0));
    ASSERT_EQ(r.caixa->exibidas.size(), 1u);
    EXPECT_EQ(r.caixa->exibidas[0].texto.rfind("Valor inválido", 0), 0u);
    EXPECT_EQ(r.caixa->exibidas[0].estilo, Botao::cEXCLAMACAO);
    // The cursor stays, the editor stays open with the cell's old text, the Tab is dropped.
    EXPECT_EQ(r.cursor(), Cursor(1, 2));
    EXPECT_TRUE(r.g().editando());
    EXPECT_EQ(r.g().editor().texto, "5,00");
    EXPECT_EQ(r.g().teclaPendente().tecla, 0);
    EXPECT_EQ(r.g().textoCelula(1, 2), "5,00");
    // The shell's commit reports the refusal.
    EXPECT_TRUE(r.g().BeforeColUpdate());
}

TEST(ExibicaoProdutos, CoresDicasEColunas) {
    GradeProdutosRoteiro r(V::AD, {cPIS});
    auto& g = r.g();
    EXPECT_EQ(g.corTexto(1, 5), std::optional<std::uint32_t>(0x0000FF));
    EXPECT_EQ(g.corTexto(1, 2), std::optional<std::uint32_t>(0));
    EXPECT_EQ(g.corTexto(1, 1), std::optional<std::uint32_t>(0));
    EXPECT_EQ(g.corTexto(1, 0), std::nullopt);
    EXPECT_TRUE(g.comDica(1));
    EXPECT_FALSE(g.comDica(2));
    EXPECT_FALSE(g.colunaVisivel(0));
    EXPECT_TRUE(g.colunaVisivel(5));
    EXPECT_FALSE(g.colunaVisivel(6));
    EXPECT_EQ(g.tituloColuna(4), "Alíquota %");
    EXPECT_EQ(g.digitosInteiros(4), 3);
    EXPECT_EQ(g.digitosDecimais(4), 2);
    EXPECT_EQ(g.digitosInteiros(1), 0);
    r.em(1, 2);
    r.editar("1234,5");
    g.BeforeColUpdate();
    EXPECT_EQ(g.textoExibido(1, 2), "1.234,50");
    EXPECT_EQ(g.textoExibido(1, 1), "090100101 - Produto 1");
}

}  // namespace
