// The monthly grids' edit cycle and display over made-up states: what a typed or pasted text
// stores, refusals (message, editor, cursor, pending key, reload), loading, symbols, colours,
// display texts and the layout of each configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "sheets/columns/GradeTeste.h"

using namespace zezav;
using namespace zezav::teste;
namespace T = Tecla;
using V = VarianteGrade;

namespace {

struct CasoTexto {
    const char* nome;
    const char* digitado;
    const char* gravado;  // nullptr: refused with "000010", nothing written
};

class TextoDigitado : public ::testing::TestWithParam<std::tuple<V, CasoTexto>> {};

TEST_P(TextoDigitado, GravaConvertidoOuRecusa) {
    const auto [variante, c] = GetParam();
    const std::string estados(static_cast<std::size_t>(configuracaoGrade(variante).colunasPorMes), 'C');
    std::vector<int> numeros;
    if (variante == V::UmaColunaCombo) numeros = {101, 102};
    GradeRoteiro g(variante, 1, {estados, estados}, numeros);
    g.celula(1, 2);
    g.digitar(c.digitado);
    g.g().KeyDown(T::cTAB, 0);
    if (c.gravado) {
        ASSERT_EQ(g.controlador.escritas.size(), 1u);
        EXPECT_EQ(g.controlador.escritas[0].substr(g.controlador.escritas[0].find('=') + 1), c.gravado);
        EXPECT_TRUE(g.caixa->exibidas.empty());
        EXPECT_FALSE(g.g().editando());
        // The cell shows what the store holds.
        EXPECT_EQ(g.g().textoCelula(1, 2), c.gravado);
    } else {
        EXPECT_TRUE(g.controlador.escritas.empty());
        EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
        EXPECT_TRUE(g.g().editando());
        EXPECT_EQ(g.g().linhaAtual(), 1);
        EXPECT_EQ(g.g().editor().texto, "0,00");
    }
}

std::string nomeCasoTexto(const ::testing::TestParamInfo<std::tuple<V, CasoTexto>>& i) {
    const char* nomes[] = {"Uma", "Duas", "Tres", "TipoCredito"};
    return std::string(nomes[static_cast<int>(std::get<0>(i.param))]) + "_" + std::get<1>(i.param).nome;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grades, TextoDigitado, ::testing::Combine(
    ::testing::Values(V::UmaColuna, V::DuasColunas, V::TresColunas, V::UmaColunaCombo),
    ::testing::Values(
        CasoTexto{"vazio_grava_zero", "", "0,00"},
        CasoTexto{"brancos_gravam_zero", "   ", "0,00"},
        CasoTexto{"so_virgula_grava_zero", ",", "0,00"},
        CasoTexto{"inteiro", "7", "7,00"},
        CasoTexto{"com_milhar_e_uma_decimal", "1.234,5", "1234,50"},
        CasoTexto{"comeca_com_ponto", ".5", "5,00"},
        CasoTexto{"so_decimais", ",5", "0,50"},
        CasoTexto{"maior_valor", "999.999.999.999,99", "999999999999,99"},
        CasoTexto{"treze_digitos", "9999999999999", nullptr},
        CasoTexto{"tres_decimais", "12,345", nullptr},
        CasoTexto{"negativo_colado", "-5", nullptr},
        CasoTexto{"letras", "abc", nullptr},
        CasoTexto{"duas_virgulas", "1,2,3", nullptr},
        CasoTexto{"so_pontos", "...", nullptr})),
    nomeCasoTexto);
// clang-format on

TEST(Recusa, MensagemEditorComOValorAnteriorCursorParadoTeclaDescartada) {
    GradeRoteiro g(V::UmaColuna, 1, {"C", "C", "C"});
    g.controlador.valores[{1, 1, 1}] = "10,00";
    g.g().CarregarConteudo();
    g.celula(1, 2);
    g.controlador.aceita = [](int, int, int, const std::string& v) { return v != "5,00"; };
    g.digitar("5");
    // Tab ends the edit: refused, the cursor stays and the Tab is dropped.
    EXPECT_TRUE(g.g().KeyDown(T::cTAB, 0));
    EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
    EXPECT_EQ(g.g().linhaAtual(), 1);
    EXPECT_TRUE(g.g().editando());
    EXPECT_EQ(g.g().editor().texto, "10,00");
    EXPECT_EQ(g.g().teclaPendente().tecla, 0);
    // The editor keeps the cell: the next value goes in and the Tab moves on.
    g.digitar("6");
    EXPECT_TRUE(g.g().KeyDown(T::cTAB, 0));
    EXPECT_EQ(g.g().linhaAtual(), 2);
    EXPECT_EQ(g.g().textoCelula(1, 2), "6,00");
}

TEST(Recusa, ReloadDepoisDaRecusaMostraOQueALojaGuarda) {
    // A refusal that left another cell changed (a listener the store could not undo) shows in
    // the grid at once: display and store never differ.
    GradeRoteiro g(V::TresColunas, 1, {"CCa", "CCa"});
    g.celula(1, 2);
    g.controlador.aceita = [&](int, int, int, const std::string&) {
        g.controlador.valores[{1, 3, 1}] = "99,00";
        return false;
    };
    g.digitar("5");
    g.g().KeyDown(T::cENTER, 0);
    EXPECT_EQ(g.g().textoCelula(1, 4), "99,00");
}

TEST(Recusa, ValorAnteriorNaoConfirmadoAvisaDuasVezes) {
    GradeRoteiro g(V::UmaColuna, 1, {"C"});
    g.celula(1, 2);
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    g.controlador.falhaRestauracao = true;
    g.digitar("5");
    g.g().KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.mensagens(), (std::vector<std::string>{"000010", "000011"}));
}

TEST(Recusa, LinhaSemNumeroNaoGrava) {
    GradeRoteiro g(V::UmaColuna, 1, {"C", "C"}, {0, 2});
    g.celula(1, 2);
    g.digitar("5");
    g.g().KeyDown(T::cTAB, 0);
    EXPECT_TRUE(g.controlador.escritas.empty());
    EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
}

TEST(Recusa, ExcecaoDoConteudoEhRecusa) {
    GradeRoteiro g(V::DuasColunas, 1, {"CC"});
    g.celula(1, 3);
    g.controlador.aceita = [](int, int, int, const std::string&) -> bool { throw std::out_of_range("fora do cubo"); };
    g.digitar("5");
    g.g().KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.mensagens(), std::vector<std::string>{"000010"});
    EXPECT_TRUE(g.g().editando());
}

TEST(Confirmacao, BeforeColUpdatePublicoGravaSemTeclaEHookRoda) {
    GradeRoteiro g(V::TresColunas, 1, {"CCC", "CCC"});
    int confirmacoes = 0;
    g.g().aoConfirmar([&] { ++confirmacoes; });
    // Nothing being edited: nothing to cancel.
    EXPECT_FALSE(g.g().BeforeColUpdate());
    g.celula(1, 3);
    g.digitar("42");
    EXPECT_FALSE(g.g().BeforeColUpdate());
    EXPECT_EQ(g.controlador.escritas, std::vector<std::string>{"M1C2L1=42,00"});
    EXPECT_EQ(g.g().linhaAtual(), 1);
    EXPECT_EQ(g.g().colunaAtual(), 3);
    EXPECT_EQ(confirmacoes, 1);
    g.controlador.aceita = [](int, int, int, const std::string&) { return false; };
    g.digitar("43");
    EXPECT_TRUE(g.g().BeforeColUpdate());
    EXPECT_EQ(confirmacoes, 1);
}

// ==================================================================== loading and display

TEST(Carga, MapaEstadosLidosUmaVezLncEmBrancoENumeroAcimaDeL) {
    std::vector<std::string> rastro;
    auto anterior = definirDestinoDepuracao([&](std::string_view t) { rastro.emplace_back(t); });
    GradeRoteiro g(V::UmaColuna, 2, {"CN", "NC", "aa", "CC"}, {1, 2, 0, 9});
    g.controlador.linhas = 4;  // line 9 lies beyond the content's lines
    for (int m = 1; m <= 2; ++m)
        for (int l = 1; l <= 9; ++l) g.controlador.valores[{m, 1, l}] = std::to_string(m * 100 + l) + ",00";
    g.controlador.leiturasEstado = 0;
    g.g().carregar();
    definirDestinoDepuracao(anterior);
    EXPECT_EQ(g.controlador.leiturasEstado, 8);  // N * K * M, once
    EXPECT_EQ(g.g().linhaDoNumero(1), 1);
    EXPECT_EQ(g.g().linhaDoNumero(2), 2);
    EXPECT_EQ(g.g().linhaDoNumero(9), 0);
    EXPECT_EQ(g.g().textoCelula(1, 0), "Linha 1");
    EXPECT_EQ(g.g().textoCelula(1, 2), "101,00");
    EXPECT_EQ(g.g().textoCelula(1, 3), "");  // LNC: blank although the content holds a value
    EXPECT_EQ(g.g().textoCelula(2, 2), "");
    EXPECT_EQ(g.g().textoCelula(2, 3), "202,00");
    EXPECT_EQ(g.g().textoCelula(3, 2), "");  // a line without number
    EXPECT_EQ(g.g().textoCelula(4, 2), "");  // its number is beyond the content
    EXPECT_NE(std::find_if(rastro.begin(), rastro.end(),
                           [](const std::string& t) { return t.find("linha 9 fora da ficha") != std::string::npos; }),
              rastro.end());
    // The reload after a commit reads the content again.
    g.controlador.valores[{2, 1, 2}] = "7,00";
    g.celula(1, 2);
    g.digitar("1");
    g.g().KeyDown(T::cENTER, 0);
    EXPECT_EQ(g.g().textoCelula(2, 3), "7,00");
    EXPECT_EQ(g.controlador.leiturasEstado, 8);
}

TEST(Exibicao, SimbolosECoresPorConfiguracao) {
    struct Caso {
        V variante;
        std::string regime;
        std::string estados;  // one row, one month
        std::string simbolo;
        std::optional<std::uint32_t> cor;
    } casos[] = {
        {V::UmaColuna, "2", "C", " ", 0x000000},
        {V::UmaColuna, "2", "N", std::string(1, '\0'), 0x000000},
        {V::UmaColuna, "2", "A", "=>", 0x000000},
        {V::UmaColuna, "2", "a", "=", 0x0000FF},
        {V::UmaColuna, "2", "T", ">>", 0x000000},
        {V::UmaColuna, "2", "t", ">=", 0x0000FF},
        {V::UmaColuna, "2", "E", "X", std::nullopt},
        {V::UmaColuna, "2", "?", "Y", std::nullopt},
        {V::UmaColunaCombo, "2", "t", ">=", 0x0000FF},
        // Three columns: the first of A, B, C neither typed nor unused, else C's.
        {V::TresColunas, "2", "CaT", "=", 0x0000FF},
        {V::TresColunas, "2", "NCT", ">>", 0x000000},
        {V::TresColunas, "2", "CNN", std::string(1, '\0'), 0x000000},
        {V::TresColunas, "2", "NNC", " ", 0x000000},
        // Two columns: regime 1 column A; regime 2 the first of A, B, else B; other regimes none.
        {V::DuasColunas, "1", "Ca", " ", 0x000000},
        {V::DuasColunas, "2", "Ca", "=", 0x0000FF},
        {V::DuasColunas, "2", "AC", "=>", 0x000000},
        {V::DuasColunas, "2", "NC", " ", 0x000000},
        {V::DuasColunas, "3", "aa", "", std::nullopt},
    };
    for (const auto& c : casos) {
        GradeRoteiro g(c.variante, 1, {c.estados}, {}, {}, c.regime);
        EXPECT_EQ(g.g().textoCelula(1, 1), c.simbolo) << c.estados << " " << c.regime;
        EXPECT_EQ(g.g().corTexto(1, 2), c.cor) << c.estados << " " << c.regime;
        EXPECT_EQ(g.g().corTexto(1, 0), std::nullopt);
        EXPECT_EQ(g.g().corTexto(1, 1), std::nullopt);
    }
}

TEST(Exibicao, SimbolosSeguemOMesDoCursor) {
    GradeRoteiro g(V::TresColunas, 2, {"CCCaaa", "CCCCCC"});
    EXPECT_EQ(g.g().textoCelula(1, 1), " ");
    g.celula(2, 4);
    g.g().KeyDown(T::cTAB, 0);  // last typed row of column C: into month 2
    EXPECT_EQ(g.g().mesExibido(), 1);
    EXPECT_EQ(g.g().textoCelula(1, 1), "=");
    EXPECT_EQ(g.g().corTexto(1, 5), 0x0000FFu);
    EXPECT_FALSE(g.g().colunaVisivel(4));
    EXPECT_TRUE(g.g().colunaVisivel(5));
}

TEST(Exibicao, TextoDosValores) {
    struct {
        const char* valor;
        const char* exibido;
    } casos[] = {
        {"1234,5", "1.234,50"},
        {"0", "0,00"},
        {"0,005", "0,01"},
        {"-0,50", "-0,50"},
        {"999999999999,99", "999.999.999.999,99"},
        // Longer than 15 characters without the dots: as it stands.
        {"-999999999999,99", "-999999999999,99"},
        {"", ""},
        {"   ", "   "},
        {"abc", "abc"},
    };
    for (const auto& c : casos) EXPECT_EQ(textoExibicaoValor(c.valor, "G1C - "), c.exibido) << c.valor;
    GradeRoteiro g(V::UmaColuna, 1, {"C", "N"});
    g.controlador.valores[{1, 1, 1}] = "1234,5";
    g.g().CarregarConteudo();
    EXPECT_EQ(g.g().textoExibido(1, 2), "1.234,50");
    EXPECT_EQ(g.g().textoExibido(2, 1), "");  // the symbol of LNC shows nothing
    EXPECT_EQ(g.g().textoExibido(1, 0), "Linha 1");
    EXPECT_TRUE(g.g().comDica(0));
    EXPECT_FALSE(g.g().comDica(1));
    EXPECT_FALSE(g.g().comDica(2));
}

TEST(Layout, TitulosLargurasEColunasOcultas) {
    {
        GradeRoteiro g(V::UmaColuna, 6, std::vector<std::string>(23, "CCCCCC"));
        EXPECT_EQ(g.g().colunasGrade(), 8);
        EXPECT_EQ(g.g().tituloGrupo(), " ");
        EXPECT_EQ(g.g().tituloColuna(0), "Discriminação");
        EXPECT_EQ(g.g().tituloColuna(5), "Valor");
        EXPECT_EQ(g.g().larguraColunaTwips(7), 1680);
        EXPECT_EQ(g.g().larguraGradeTwips(), 10200);
        for (int c = 3; c <= 7; ++c) EXPECT_FALSE(g.g().colunaVisivel(c)) << c;
        EXPECT_TRUE(g.g().configuracao().barraMesVisivel);
    }
    EXPECT_EQ(GradeRoteiro(V::UmaColuna, 1, std::vector<std::string>(22, "C")).g().larguraGradeTwips(), 9940);
    {
        GradeRoteiro g(V::DuasColunas, 2, {"CCCC"}, {}, {}, "1");
        EXPECT_EQ(g.g().tituloGrupo(), "  ");
        EXPECT_EQ(g.g().tituloColuna(2), "Regime Não-Cumulativo");
        EXPECT_EQ(g.g().tituloColuna(5), "Regime Cumulativo");
        EXPECT_EQ(g.g().larguraColunaTwips(0), 7800);
        EXPECT_EQ(g.g().larguraColunaTwips(2), 1800);
        EXPECT_TRUE(g.g().colunaVisivel(2));
        EXPECT_FALSE(g.g().colunaVisivel(3));
        g.celula(1, 4);
        EXPECT_TRUE(g.g().colunaVisivel(5));  // column B of later months stays
    }
    EXPECT_EQ(GradeRoteiro(V::DuasColunas, 1, {"CC"}, {}, {}, "2").g().larguraColunaTwips(0), 6300);
    EXPECT_TRUE(GradeRoteiro(V::DuasColunas, 1, {"CC"}, {}, {}, "2").g().colunaVisivel(3));
    {
        GradeRoteiro g(V::TresColunas, 1, {"CCC"});
        EXPECT_EQ(g.g().larguraColunaTwips(4), 1665);
        EXPECT_FALSE(g.g().configuracao().barraMesVisivel);
    }
    // Captions by sheet number.
    EXPECT_EQ(titulosGrade(V::TresColunas, "06A").cabecalho, "Vinculados à Receita");
    EXPECT_EQ(titulosGrade(V::TresColunas, "16B").colunas,
              (std::vector<std::string>{"Tributada no Mercado Interno", "Não Tributada no Mercado Interno",
                                        "de Exportação"}));
    EXPECT_EQ(titulosGrade(V::TresColunas, "18A").colunas,
              (std::vector<std::string>{"Receita", "Base de Cálculo", "Contribuição"}));
    EXPECT_EQ(titulosGrade(V::TresColunas, "18A").cabecalho, "  ");
    EXPECT_TRUE(titulosGrade(V::TresColunas, "99").colunas.empty());
    EXPECT_EQ(titulosGrade(V::UmaColunaCombo, "14").colunas, std::vector<std::string>{"Valor"});
}

TEST(Configuracao, FichasDasQuatroGrades) {
    for (const char* n : {"08B", "08C", "15A", "18B", "18C", "25A"}) EXPECT_EQ(varianteDaFicha(n), V::UmaColuna) << n;
    for (const char* n : {"15B", "25B"}) EXPECT_EQ(varianteDaFicha(n), V::DuasColunas) << n;
    for (const char* n : {"06A", "06B", "07A", "07B", "08A", "16A", "16B", "17A", "17B", "18A"})
        EXPECT_EQ(varianteDaFicha(n), V::TresColunas) << n;
    for (const char* n : {"14", "24"}) EXPECT_EQ(varianteDaFicha(n), V::UmaColunaCombo) << n;
    EXPECT_EQ(varianteDaFicha("13A"), std::nullopt);
    EXPECT_EQ(configuracaoGrade(V::TresColunas).rotuloAbrir, "Abrir - Ficha G2C ");
    EXPECT_EQ(configuracaoGrade(V::UmaColunaCombo).tipoControlador, 18);
}

}  // namespace
