/*
 * Checks month windows and the product service against expected values written out by hand. The
 * first three tests call Validade and static S_Produto functions on literals, so they need no
 * table. The last two write cTABELA_AD into a ProgramaTemporario before asking an S_Produto for
 * groups or products. The service keeps state between calls: the last period asked for decides
 * what a group lookup by description sees, and a reload empties lists already handed out, so the
 * order of the calls in those tests matters.
 */
#include <gtest/gtest.h>

#include "comum/ProgramaTemporario.h"
#include "reference/S_Produto.h"
#include "reference/Validade.h"

namespace {

using zezav::Decimal;
using zezav::S_Produto;
using zezav::Validade;

// The result of ler is dereferenced unchecked, so pass only literals that ler accepts, written
// with a decimal comma.
Decimal dec(const char* t) { return *Decimal::ler(t); }

// Months are plain numbers, year times 100 plus month, so January 2008 is 200801 and integer
// comparison puts them in calendar order. Both ends of a window belong to it.
TEST(Validade, LimitesComEFimSemFim) {
    struct Caso {
        Validade v;
        long anoMes;
        bool vale;
    };
    // The rows sit on both sides of each boundary: 200712 is one month before the start, 200801
    // the start itself, 200912 the last month included and 201001 the first one out. The last row
    // passes cSEM_FIM as the end and expects an open window.
    for (const auto& c : {Caso{Validade::desde(200801), 200712, false}, Caso{Validade::desde(200801), 200801, true},
                          Caso{Validade::desde(200801), 209912, true}, Caso{Validade::entre(200801, 200912), 200912, true},
                          Caso{Validade::entre(200801, 200912), 201001, false},
                          Caso{Validade::deTabela(200801, Validade::cSEM_FIM), 201212, true}})
        EXPECT_EQ(c.v.valeEm(c.anoMes), c.vale) << c.v.inicio() << " " << c.anoMes;
    // An end of 0 means no end. Compared as a month, it would close the window before it starts.
    EXPECT_FALSE(Validade::deTabela(200801, 0).temFim());
    // A period shares a month with the window when it starts by the window's end and ends by its start.
    EXPECT_TRUE(Validade::entre(200701, 200801).sobrepoe(200801, 200806));
    // Starting in the last month of the window, 200806, is enough to overlap.
    EXPECT_TRUE(Validade::desde(200806).sobrepoe(200801, 200806));
    // One month later, 200807, no month is shared.
    EXPECT_FALSE(Validade::desde(200807).sobrepoe(200801, 200806));
    // The mirror case: the period ends in 200712, one month before the window starts.
    EXPECT_FALSE(Validade::entre(200701, 200712).sobrepoe(200801, 200806));
}

// The same inclusive test on text. An end of "0" leaves the window open, and a month that is not a
// number gives false instead of failing.
TEST(Produtos, MesValidoSimplificado) {
    struct Caso {
        const char *mes, *inicio, *fim;
        bool vale;
    };
    for (const auto& c : {Caso{"200805", "200801", "0", true}, Caso{"200805", "200806", "0", false},
                          Caso{"200805", "200801", "200804", false}, Caso{"200804", "200801", "200804", true},
                          Caso{"200801", "200801", "200804", true}, Caso{"x", "200801", "0", false}})
        EXPECT_EQ(S_Produto::MesValidoSimplificado(c.mes, c.inicio, c.fim), c.vale) << c.mes << " " << c.inicio << " " << c.fim;
}

// Positions count from 1 within the statement, so 200804 in a statement starting in 200801 is 4.
TEST(Produtos, PosicoesDosMesesNoDemonstrativo) {
    // Semiannual statement 200801-200806 and 200807-200812.
    EXPECT_EQ(S_Produto::determinaMesInicialProduto("200804", "200801"), 4);
    // A start before the statement is held at position 1, since a position below 1 would name no
    // month of it.
    EXPECT_EQ(S_Produto::determinaMesInicialProduto("200712", "200801"), 1);
    EXPECT_EQ(S_Produto::determinaMesInicialProduto("200801", "200801"), 1);
    // Counted from July, December is 12 - 7 + 1 = 6.
    EXPECT_EQ(S_Produto::determinaMesInicialProduto("200812", "200807"), 6);
    // With no end, the product runs to the statement's last position.
    EXPECT_EQ(S_Produto::determinaMesFinalProduto("0", "200807", "200812"), 6);
    EXPECT_EQ(S_Produto::determinaMesFinalProduto("200810", "200807", "200812"), 4);
    EXPECT_EQ(S_Produto::determinaMesFinalProduto("200812", "200807", "200812"), 6);
    // An end after the statement, here two years later, is cut to the last position, 6.
    EXPECT_EQ(S_Produto::determinaMesFinalProduto("201012", "200807", "200812"), 6);
    // Monthly statement.
    EXPECT_EQ(S_Produto::determinaMesInicialProduto("200803", "200803"), 1);
    // In a one-month statement the first and last positions are both 1.
    EXPECT_EQ(S_Produto::determinaMesFinalProduto("0", "200803", "200803"), 1);
}

TEST(Produtos, FormatosDeCodigoEAliquota) {
    // The code is first filled to nine digits, then split before the last two: 12345678 becomes
    // 012345678 and then 0123456-78.
    EXPECT_EQ(S_Produto::formataCodigoProduto("12345678"), "0123456-78");
    EXPECT_EQ(S_Produto::formataCodigoProduto("123456789"), "1234567-89");
    EXPECT_EQ(S_Produto::completaCodigoProdutoComZeros("12345"), "000012345");
    // One letter makes the whole result empty; the digits around it are not kept.
    EXPECT_EQ(S_Produto::completaCodigoProdutoComZeros("12a45"), "");
    EXPECT_EQ(S_Produto::FormataAliquotaDiferenciada(dec("1,65")), "1,65");
    // A default Decimal is zero and still prints both decimal places.
    EXPECT_EQ(S_Produto::FormataAliquotaDiferenciada(Decimal{}), "0,00");
    // Rates per unit of product carry four decimals, where the percentage rates above carry two.
    EXPECT_EQ(S_Produto::FormataAliquotaPorUnidadeDeProduto(dec("0,1")), "0,1000");
    EXPECT_EQ(S_Produto::FormataAliquotaPorUnidadeDeProduto(dec("12,3456")), "12,3456");
}

// Products of one table; group "Bebidas" comes back after "Cigarros" on purpose.
constexpr const char* cTABELA_AD = R"(
<PRODUTO Cod="1000001-01" Grupo="Combustíveis" TipoAliquota="AD"><DESCRICAO>Gasolina – comum</DESCRICAO><PIS>5,08</PIS><COFINS>23,44</COFINS><INICIO>01/2007</INICIO><FIM>01/2008</FIM></PRODUTO>
<PRODUTO Cod="100000102" Grupo="Combustíveis" TipoAliquota="AD"><DESCRICAO>Diesel</DESCRICAO><PIS>4,21</PIS><COFINS>19,42</COFINS><INICIO>06/2008</INICIO><FIM></FIM></PRODUTO>
<PRODUTO Cod="200000001" Grupo="Bebidas" TipoAliquota="AD"><DESCRICAO>Água</DESCRICAO><PIS>2,5</PIS><COFINS>11,9</COFINS><INICIO>07/2008</INICIO><FIM></FIM></PRODUTO>
<PRODUTO Cod="200000002" Grupo="Bebidas" TipoAliquota="AD"><DESCRICAO>Refrigerante</DESCRICAO><PIS>2,5</PIS><COFINS>11,9</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
<PRODUTO Cod="300000001" Grupo="Cigarros" TipoAliquota="AD"><DESCRICAO>Cigarro</DESCRICAO><INICIO>01/2006</INICIO><FIM>12/2007</FIM></PRODUTO>
<PRODUTO Cod="300000002" Grupo="Cigarros" TipoAliquota="AD"><DESCRICAO>Charuto</DESCRICAO><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
<PRODUTO Cod="200000003" Grupo="Bebidas" TipoAliquota="AD"><DESCRICAO>Cerveja</DESCRICAO><PIS>2,5</PIS><COFINS>11,9</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
<PRODUTO Cod="200000002" Grupo="Bebidas" TipoAliquota="AD"><DESCRICAO>Repetido</DESCRICAO><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
)";

// Flattens each group to one string, its description, a colon and its product codes, so a single
// comparison covers the order of the groups, their members and the order of the products.
std::vector<std::string> descricoes(const zezav::ColecaoGrupos& grupos) {
    std::vector<std::string> r;
    for (const auto& g : grupos) {
        std::string t = g.valor->Descricao() + ":";
        for (const auto& p : g.valor->Produtos()) t += " " + p.valor->codigo();
        r.push_back(t);
    }
    return r;
}

TEST(Produtos, GruposDoPeriodoEmOrdem) {
    zezav::teste::ProgramaTemporario programa;
    programa.tabela("ProdutosADContribuinte.xml", cTABELA_AD);
    S_Produto servico;
    using V = std::vector<std::string>;

    // First half of 2008: the gasoline ending in 200801 is in, the diesel starting in 200806
    // too, the water starting in 200807 is not, the cigarette that ended in 200712 is not.
    auto g1 = servico.obterGruposADContribuintePorPeriodo(200801, 200806);
    // Groups come in the order in which they first appear, so Cerveja joins Bebidas in second
    // place although its row follows Cigarros. The second 200000002 is not listed again.
    EXPECT_EQ(descricoes(*g1), (V{"Combustíveis: 100000101 100000102", "Bebidas: 200000002 200000003",
                                  "Cigarros: 300000002"}));
    EXPECT_EQ(servico.obterGruposADContribuintePorPeriodo(200801, 200806), g1);  // same period, same list

    auto g2 = servico.obterGruposADContribuintePorPeriodo(200807, 200812);
    EXPECT_NE(g2, g1);
    // The gasoline that ended in 200801 drops out, and the water that starts in 200807 comes in.
    EXPECT_EQ(descricoes(*g2), (V{"Combustíveis: 100000102", "Bebidas: 200000001 200000002 200000003",
                                  "Cigarros: 300000002"}));
    // The group by text answers from the list of the last period asked for.
    EXPECT_EQ(servico.obterGrupoADContribuintePorDescricao("Bebidas", 200801, 200806)->Produtos().Count(), 3);
    // An unknown description gives null, not an empty group.
    EXPECT_EQ(servico.obterGrupoADContribuintePorDescricao("Inexistente", 200807, 200812), nullptr);

    // Reload: the group lists are empty until a period is asked for again.
    servico.recarregarProdutos();
    // The caller's g2 is emptied in place, so a list kept across a reload loses its items.
    EXPECT_EQ(g2->Count(), 0);
    // The lookup by description does not load anything itself; it finds Bebidas again only after
    // the next line asks for the period.
    EXPECT_EQ(servico.obterGrupoADContribuintePorDescricao("Bebidas", 200807, 200812), nullptr);
    EXPECT_EQ(servico.obterGruposADContribuintePorPeriodo(200807, 200812)->Count(), 3);
    EXPECT_NE(servico.obterGrupoADContribuintePorDescricao("Bebidas", 200807, 200812), nullptr);
}

TEST(Produtos, ProdutoPorCodigoETaxasExatas) {
    zezav::teste::ProgramaTemporario programa;
    programa.tabela("ProdutosADContribuinte.xml", cTABELA_AD);
    S_Produto servico;
    // The table writes this code as 1000001-01; the hyphen is dropped on reading, and the lookup
    // uses the nine digits.
    auto gasolina = servico.obterProdutoADContribuintePorCodigo("100000101");
    ASSERT_NE(gasolina, nullptr);
    EXPECT_EQ(gasolina->Descricao(), "Gasolina - comum");  // en dash read as a hyphen
    EXPECT_EQ(gasolina->AliquotaPIS(), dec("5,08"));
    EXPECT_EQ(gasolina->AliquotaCOFINS(), dec("23,44"));
    // The table's 01/2007 is turned into year times 100 plus month, 200701.
    EXPECT_EQ(gasolina->InicioValidade(), 200701);
    EXPECT_EQ(gasolina->FimValidade(), 200801);
    auto diesel = servico.obterProdutoADContribuintePorCodigo("100000102");
    // An empty FIM element is read as no end.
    EXPECT_EQ(diesel->FimValidade(), Validade::cSEM_FIM);
    EXPECT_EQ(servico.obterProdutoADContribuintePorCodigo("200000002")->Descricao(), "Refrigerante");  // first stays
    EXPECT_TRUE(servico.obterProdutoADContribuintePorCodigo("300000001")->AliquotaPIS().zero());       // absent rate
    EXPECT_EQ(servico.obterProdutoADContribuintePorCodigo("1"), nullptr);
    EXPECT_EQ(servico.obterProdutoADContribuintePorCodigo("abc"), nullptr);
    // Another table that is missing gives no products and no groups, without failing.
    EXPECT_EQ(servico.obterProdutoAUContribuintePorCodigo("100000101"), nullptr);
    // The list itself is not null even here, so callers can count it without a check.
    EXPECT_EQ(servico.obterGruposAUSubstitutoPorPeriodo(200801, 200806)->Count(), 0);

    zezav::ColecaoProdutos lista;
    // Added out of order, so that a sort which did nothing would fail the checks on the first and
    // last items.
    for (const char* c : {"300000002", "100000102", "200000001", "100000101"})
        lista.Add(servico.obterProdutoADContribuintePorCodigo(c));
    auto ordenada = S_Produto::OrdenaProdutosPorCodigo(lista);
    ASSERT_EQ(ordenada.Count(), 4);
    EXPECT_EQ(ordenada.Item(1)->codigo(), "100000101");
    EXPECT_EQ(ordenada.Item(4)->codigo(), "300000002");
    EXPECT_EQ(lista.Item(1)->codigo(), "300000002");  // the given list is unchanged
    EXPECT_EQ(S_Produto::OrdenaProdutosPorCodigo(zezav::ColecaoProdutos{}).Count(), 0);
}

}  // namespace
