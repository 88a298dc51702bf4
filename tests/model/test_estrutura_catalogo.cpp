// Sheet catalogue: reading the sheet and line tables, fresh sheets for statements, the content
// class by sheet number, column titles and help contexts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/estrutura/ConteudoFicha.h"
#include "model/estrutura/F_Ficha.h"
#include "model/estrutura/F_Linha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "comum/ProgramaTemporario.h"

using namespace zezav;
using zezav::teste::ProgramaTemporario;

namespace {

// Gives each test its own program folder filled from the "estrutura" tables, so a test can
// overwrite a table without touching the next one. programa is declared first, so it exists before
// the two services are built and is removed after them.
struct Catalogo : ::testing::Test {
    ProgramaTemporario programa{"estrutura"};
    std::shared_ptr<S_Linha> linhas = std::make_shared<S_Linha>();
    S_Ficha fichas;
    // The sheet service and the tests hold the same line service, so a reload made through linhas
    // also reaches the sheets that fichas builds afterwards.
    Catalogo() { fichas.ServicoLinha(linhas); }
};

// Calls the factory directly instead of going through S_Ficha, which shows the templates as they
// are before a request adds a content object to them.
TEST_F(Catalogo, TemplatesFollowTheSheetTable) {
    F_Ficha fabrica;
    fabrica.XMLFichas(programa.caminhoTabela("Fichas.xml"));
    fabrica.ServicoLinha(linhas);
    auto c = fabrica.Construir();
    ASSERT_TRUE(c);
    // 15 elements, one of them a repeated "06A" that the keyed collection refuses.
    EXPECT_EQ(c->Count(), 14);
    auto f06a = c->Item("F06A");
    ASSERT_TRUE(f06a);
    EXPECT_EQ(f06a->TreeView(), "Apuração – F06A");  // the first "06A" stays
    EXPECT_EQ(f06a->Pasta(), "PIS/PASEP");
    EXPECT_EQ(f06a->Tela(), "Ficha 06A – Apuração\r\nMercado Interno");
    // The screen title breaks its line with CR LF, while the print title of the same sheet carries
    // "##" at that place.
    EXPECT_EQ(f06a->Impressora(), "Ficha 06A – Apuração##Mercado Interno");
    EXPECT_EQ(f06a->Colunas(), 3);
    EXPECT_EQ(f06a->conteudo(), nullptr);
    EXPECT_EQ(c->Item("F08B")->Colunas(), 0);  // COLUNAS missing
    EXPECT_EQ(c->Item("F26A")->Pasta(), "INFORMAÇÕES");
    // Sheet without lines in the line table: no collection at all, not an empty one.
    EXPECT_EQ(c->Item("F01")->Linhas(), nullptr);
    EXPECT_EQ(c->Chave(1), "F01");
}

// Adjacent LINHA elements of one sheet form one collection, and the key of a line is "L" plus its
// Sequencial.
TEST_F(Catalogo, LinesAreGroupedByContiguousSheetRuns) {
    auto l06a = linhas->obterLinhasDaFicha("06A");
    ASSERT_TRUE(l06a);
    ASSERT_EQ(l06a->Count(), 3);
    EXPECT_EQ(l06a->Item("L1")->Tela(), "Receita bruta – vendas");  // every double quote removed
    EXPECT_EQ(l06a->Item("L1")->Impressora(), "01 - Receita bruta");
    // Key and ITEM are separate numbers: the line with Sequencial 3 stands at ITEM 24, and it is
    // ITEM that later sizes the content.
    EXPECT_EQ(l06a->Item("L3")->Item(), 24);
    EXPECT_EQ(l06a->Item("L3")->Ficha(), "06A");
    // 16A: a repeated Sequencial is refused in its run; the later second run of 16A is refused.
    auto l16a = linhas->obterLinhasDaFicha("16A");
    ASSERT_TRUE(l16a);
    EXPECT_EQ(l16a->Count(), 2);
    EXPECT_EQ(l16a->Item("L1")->Tela(), "Primeira");
    EXPECT_EQ(l16a->Item("L3"), nullptr);
    EXPECT_EQ(linhas->obterLinhasDaFicha("99"), nullptr);
    // A missing ITEM reads as 0 and the table still loads, whereas a missing Sequencial makes the
    // whole line table fail.
    EXPECT_EQ(linhas->obterLinhasDaFicha("15A")->Item("L2")->Item(), 0);  // ITEM missing
}

// A request by number gives a sheet with a new content object, chosen by the sheet number and
// sized from the sheet's lines and column count. Sheet 06A has three lines, but its highest ITEM
// is 24, so the content gets 24 rows.
TEST_F(Catalogo, FreshSheetSizesItsContentFromLinesAndColumns) {
    auto f = fichas.ObterNovaFichaPorNumero("06A");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->conteudo());
    EXPECT_EQ(f->conteudo()->NomeClasse(), "E_FichaGenericoColunas");
    EXPECT_EQ(f->conteudo()->Linhas(), 24);  // the highest ITEM, whatever the number of lines
    EXPECT_EQ(f->conteudo()->Colunas(), 3);
    EXPECT_EQ(f->conteudo()->NumeroFicha(), "06A");
    EXPECT_EQ(f->Tela(), "Ficha 06A – Apuração\r\nMercado Interno");

    // Zero rows and zero columns are a valid size: the sheet and its content still exist, so a
    // size of 0 must not be taken for a failed request.
    auto f15a = fichas.ObterNovaFichaPorNumero("15A");  // every ITEM 0, COLUNAS "0"
    ASSERT_TRUE(f15a);
    EXPECT_EQ(f15a->conteudo()->Linhas(), 0);
    EXPECT_EQ(f15a->conteudo()->Colunas(), 0);

    auto f01 = fichas.ObterNovaFichaPorNumero("01");  // no lines: the content keeps its own count
    ASSERT_TRUE(f01);
    EXPECT_EQ(f01->Linhas(), nullptr);
    EXPECT_EQ(f01->conteudo()->NomeClasse(), "E_FichaDadosIniciais");
    EXPECT_EQ(f01->conteudo()->Linhas(), 0);
}

TEST_F(Catalogo, TwoRequestsShareLinesButNotSheetsOrContents) {
    auto a = fichas.ObterNovaFichaPorNumero("06A");
    auto b = fichas.ObterNovaFichaPorNumero("06A");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a->conteudo(), b->conteudo());
    // Compares the pointers, not the texts: both sheets refer to one line collection, so a change
    // made to a line through one sheet shows in the other. Values stay apart because each sheet
    // has its own content.
    EXPECT_EQ(a->Linhas().get(), b->Linhas().get());
    EXPECT_EQ(a->Linhas()->Item("L1").get(), b->Linhas()->Item("L1").get());
}

// The number must match exactly, including case, so "06a" does not find 06A. "04" and "31" have no
// content class, which is enough to give no sheet even for a number the table lists.
TEST_F(Catalogo, UnknownOrContentlessNumbersGiveNoSheet) {
    for (const char* numero : {"99", "06a", "04", "", "31"}) EXPECT_EQ(fichas.ObterNovaFichaPorNumero(numero), nullptr) << numero;
}

TEST_F(Catalogo, UnreadableSheetTableGivesNoSheetAndIsTriedAgain) {
    programa.dispor("Fichas.xml", "<FICHAS><!-- comentário --><FICHA Numero=\"01\"/></FICHAS>");
    EXPECT_EQ(fichas.ObterNovaFichaPorNumero("01"), nullptr);
    // No reload is called between the two requests: a failed read must leave nothing cached, so
    // the next request opens the table again by itself.
    programa.dispor("Fichas.xml", "<FICHAS><FICHA Numero=\"01\"><PASTA>CADASTRO</PASTA></FICHA></FICHAS>");
    EXPECT_NE(fichas.ObterNovaFichaPorNumero("01"), nullptr);
}

// The line here lacks its Sequencial, which fails the line table and with it the whole catalogue.
TEST_F(Catalogo, UnreadableLineTableCachesNoCatalogueAndIsTriedAgain) {
    programa.dispor("Linhas.xml", "<LINHAS><LINHA Ficha=\"06A\"><ITEM>1</ITEM></LINHA></LINHAS>");
    // No sheet at all rather than sheets without lines, a sheet without lines of its own too.
    EXPECT_EQ(fichas.ObterNovaFichaPorNumero("06A"), nullptr);
    EXPECT_EQ(fichas.ObterNovaFichaPorNumero("01"), nullptr);
    // Putting the good table back is enough for the next request to work, so neither the line
    // service nor the sheet service may remember the failure.
    programa.fixture("estrutura/Linhas.xml");
    auto f = fichas.ObterNovaFichaPorNumero("06A");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Linhas());
    EXPECT_EQ(f->Linhas()->Count(), 3);
    EXPECT_EQ(f->conteudo()->Linhas(), 24);
}

TEST_F(Catalogo, ReloadReadsTheNewTablesAndOldSheetsKeepTheirLines) {
    // This request loads both tables before they are replaced; without it there would be no old
    // catalogue to drop and no old sheet to compare.
    auto antes = fichas.ObterNovaFichaPorNumero("06A");
    programa.dispor("Linhas.xml",
                    "<LINHAS><LINHA Ficha=\"06A\" Sequencial=\"1\"><ITEM>33</ITEM><TELA>Nova</TELA></LINHA></LINHAS>");
    programa.dispor("Fichas.xml",
                    "<FICHAS><FICHA Numero=\"06A\"><PASTA>PIS/PASEP</PASTA><COLUNAS>2</COLUNAS></FICHA></FICHAS>");
    // Both services are reloaded because the sheet templates hold the line collections read
    // earlier; new sheets need new lines and new templates.
    linhas->recarregarLinhas();
    fichas.recarregarFichas();
    fichas.recarregarFichas();  // a second reload of an empty catalogue does nothing
    auto depois = fichas.ObterNovaFichaPorNumero("06A");
    ASSERT_TRUE(antes && depois);
    EXPECT_EQ(depois->Linhas()->Count(), 1);
    EXPECT_EQ(depois->conteudo()->Linhas(), 33);
    EXPECT_EQ(depois->Colunas(), 2);
    // The earlier sheet keeps its own reference to the old collection, so a reload must replace
    // collections and never edit them in place: 3 lines here against 1 in the new sheet.
    EXPECT_EQ(antes->Linhas()->Count(), 3);
    EXPECT_EQ(antes->Linhas()->Item("L3")->Item(), 24);
}

// One damaged table per fault: the loader gives nothing.
struct TabelaDanificada {
    // Becomes the suffix of the test name, so googletest needs it unique and made of letters,
    // digits or underscores.
    const char* nome;
    const char* tabela;  // "F" for the sheet table, "L" for the line table
    const char* texto;
};

class TabelasDanificadas : public ::testing::TestWithParam<TabelaDanificada> {};

// One bad element discards the whole table: the factory returns null, not a collection of the
// elements that could be read.
TEST_P(TabelasDanificadas, LoaderGivesNothing) {
    ProgramaTemporario programa{"estrutura"};
    const auto& p = GetParam();
    // Converted to std::string so that the characters are compared; two const char pointers would
    // compare addresses.
    if (std::string(p.tabela) == "F") {
        programa.dispor("Fichas.xml", p.texto);
        F_Ficha f;
        f.XMLFichas(programa.caminhoTabela("Fichas.xml"));
        EXPECT_EQ(f.Construir(), nullptr);
    } else {
        programa.dispor("Linhas.xml", p.texto);
        F_Linha f;
        f.XMLLinhas(programa.caminhoTabela("Linhas.xml"));
        EXPECT_EQ(f.Construir(), nullptr);
    }
}

// An absent COLUNAS or ITEM counts as 0, but one that is present must be a number in range: "três"
// is refused, and so is 40000, since a signed 16-bit value ends at 32767.
INSTANTIATE_TEST_SUITE_P(
    Estrutura, TabelasDanificadas,
    ::testing::Values(
        TabelaDanificada{"FichaSemNumero", "F", "<FICHAS><FICHA><PASTA>CADASTRO</PASTA></FICHA></FICHAS>"},
        TabelaDanificada{"ColunasNaoNumericas", "F", "<FICHAS><FICHA Numero=\"06A\"><COLUNAS>três</COLUNAS></FICHA></FICHAS>"},
        TabelaDanificada{"ComentarioNaRaiz", "F", "<FICHAS><!-- x --></FICHAS>"},
        TabelaDanificada{"MalFormada", "F", "<FICHAS><FICHA Numero=\"01\"></FICHAS>"},
        TabelaDanificada{"ArquivoAusente", "L", ""},
        TabelaDanificada{"LinhaSemSequencial", "L", "<LINHAS><LINHA Ficha=\"06A\"><ITEM>1</ITEM></LINHA></LINHAS>"},
        TabelaDanificada{"ItemForaDe16Bits", "L", "<LINHAS><LINHA Ficha=\"06A\" Sequencial=\"1\"><ITEM>40000</ITEM></LINHA></LINHAS>"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The sheet must call fechar() on its content before destroying it. The content logs both events,
// and the order of the log proves the sequence.
TEST(Ficha, ReleasingASheetClosesItsContentFirst) {
    struct ConteudoRegistrado : IConteudoValor {
        // Points to the caller's string, which must outlive the content because the destructor
        // still writes to it; hence registro is declared outside the block that holds the sheet.
        std::string* registro;
        explicit ConteudoRegistrado(std::string* r) : registro(r) {}
        ~ConteudoRegistrado() override { *registro += "liberado;"; }
        std::string NomeClasse() const override { return "E_Teste"; }
        bool fichaEstaPreenchida() const override { return false; }
        void fechar() override { *registro += "fechado;"; }
    };
    std::string registro;
    {
        Ficha f;
        f.conteudo(std::make_unique<ConteudoRegistrado>(&registro));
    }
    EXPECT_EQ(registro, "fechado;liberado;");
}

// Checks that the class name lookup and the builder agree for each number: an empty class name
// goes with a null content, and a built content reports the name looked up. The letter counts,
// since 04A has a class and 04 has none.
TEST(ConteudoFicha, ClassFollowsTheSheetNumber) {
    struct Caso {
        const char* numero;
        const char* classe;
    } casos[] = {
        {"01", "E_FichaDadosIniciais"},   {"02", "E_FichaDadosCadastrais"}, {"03", "E_FichaDadosRepresResp"},
        {"04A", "E_FichaSelProdAliqDif"}, {"04B", "E_FichaSelProdAliqDif"}, {"05A", "E_FichaSelProdUnidProd"},
        {"05B", "E_FichaSelProdUnidProd"}, {"06A", "E_FichaGenericoColunas"}, {"08C", "E_FichaGenericoColunas"},
        {"14", "E_FichaGenericoColunas"}, {"24", "E_FichaGenericoColunas"}, {"25B", "E_FichaGenericoColunas"},
        {"09A", "E_FichaGenColsProduto"}, {"20B", "E_FichaGenColsProduto"}, {"11", "E_FichaCredito"},
        {"13B", "E_FichaCredito"},        {"23A", "E_FichaCredito"},        {"26A", "E_FichaCredito"},
        {"29B", "E_FichaCredito"},        {"30", "E_FichaRetido"},          {"31", ""},
        {"04", ""},                       {"04a", ""},                      {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(classeConteudoFicha(c.numero), c.classe) << c.numero;
        auto conteudo = construirConteudoFicha(c.numero);
        EXPECT_EQ(conteudo != nullptr, std::string(c.classe) != "") << c.numero;
        if (conteudo) {
            EXPECT_EQ(conteudo->NomeClasse(), c.classe);
        }
    }
}

// Columns count from 1, and a column or sheet without a title gives empty text instead of an
// error, as 0 and 5 do on 09A. The letter matters too: column 1 has a title on 15B but none on
// 15A.
TEST(S_FichaCatalogo, ColumnTitles) {
    S_Ficha s;
    struct Caso {
        const char* ficha;
        int coluna;
        const char* titulo;
    } casos[] = {
        {"06A", 1, "Tributada no Mercado Interno"}, {"16B", 3, "de Exportação"}, {"06A", 4, ""},
        {"18A", 2, "Base de Cálculo"},            {"07B", 3, "Contribuição"},  {"09A", 2, "Base de Cálculo"},
        {"19B", 3, "Alíquota"},                   {"10A", 2, "Quantidade"},     {"20B", 4, "Valor Apurado"},
        {"15B", 1, "Regime Não-Cumulativo"},      {"25B", 2, "Regime Cumulativo"}, {"25B", 3, ""},
        {"15A", 1, ""},                           {"09A", 0, ""},               {"09A", 5, ""},
        {"", 1, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(s.obterNomeColuna(c.ficha, c.coluna), c.titulo) << c.ficha << "/" << c.coluna;
}

// The ids do not follow the sheet order (13A is 123, 14 is 124, 13B is 127), so they cannot be
// computed from the number. Screen names go through the same lookup, and an unknown name, or one
// in the wrong case such as "13b", gives 0.
TEST(S_FichaCatalogo, HelpContexts) {
    S_Ficha s;
    struct Caso {
        std::string_view nome;
        int id;
    } casos[] = {
        {"01", 101}, {"05B", 107}, {"06A", 110}, {"13A", 123}, {"13B", 127}, {"14", 124}, {"15B", 126},
        {"16A", 140}, {"23B", 157}, {"25B", 156}, {"26A", 171}, {"30", 179},
        {S_Ficha::cTelaTransmitirDemonstrativo, 19}, {S_Ficha::cTelaImprimirRecibo, 23},
        {"99", 0}, {"", 0}, {"13b", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(s.obterHelpContextIDPorFicha(c.nome), c.id) << c.nome;
}

TEST(S_FichaCatalogo, NotCapturedSymbolIsOneNulCharacter) {
    // The explicit length 1 is needed: a string_view made from "\0" alone stops at the first nul
    // and would be empty.
    EXPECT_EQ(S_Ficha::cSimboloLNC, std::string_view("\0", 1));
}

// The verification compares carried values through these, by these names.
TEST(S_FichaCatalogo, ComparisonOperatorsOfTheCarriedValueChecks) {
    EXPECT_EQ(S_Ficha::cOperadorIgual, "=");
    EXPECT_EQ(S_Ficha::cOperadorMaior, ">");
    EXPECT_EQ(S_Ficha::cOperadorMenor, "<");
}

}  // namespace
