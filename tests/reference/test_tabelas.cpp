/*
 * Checks the services that look up reference data: legal natures, economic activities, contributor
 * types, states, street types, credit types and revenue codes. Apart from the states, each test
 * writes its tables into a ProgramaTemporario before its first query. Where a service can be
 * reloaded, the reload empties the lists already handed out and the next query reads the file
 * again, so a replacement table goes in between the two. The other checks pin down how codes are
 * matched, since some tables drop leading zeros and others keep them.
 */
#include <gtest/gtest.h>

#include "comum/ProgramaTemporario.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Receita.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"

namespace {

using zezav::teste::ProgramaTemporario;

// Each row serves a check: code 0000 is the heading of a group, 2100 ends in 200912, the second
// 0000 repeats the heading of group 2, and the last row spells its description element in another
// case.
constexpr const char* cNATUREZAS = R"(
<NATUREZA Grupo="2" Cod="0000"><DESC>Entidades Empresariais</DESC><INICIO>01/2008</INICIO><FIM></FIM></NATUREZA>
<NATUREZA Grupo="2" Cod="2062"><DESC>Sociedade Empresária Limitada</DESC><INICIO>01/2008</INICIO><FIM></FIM></NATUREZA>
<NATUREZA Grupo="2" Cod="2100"><DESC>Antiga</DESC><INICIO>01/2008</INICIO><FIM>12/2009</FIM></NATUREZA>
<NATUREZA Grupo="2" Cod="0000"><DESC>Repetida</DESC><INICIO>01/2008</INICIO><FIM></FIM></NATUREZA>
<NATUREZA Grupo="3" Cod="3999"><Desc>Sem descrição</Desc><INICIO>06/2010</INICIO><FIM></FIM></NATUREZA>
)";

// Keeps the order of the list, so one comparison checks both membership and order.
std::vector<std::string> codigos(const zezav::ColecaoNaturezas& l) {
    std::vector<std::string> r;
    for (const auto& e : l) r.push_back(e.valor->codigo());
    return r;
}

TEST(Classificacao, NaturezasPorPeriodoECodigo) {
    ProgramaTemporario programa;
    programa.tabela("NaturezasJuridicas.xml", cNATUREZAS);
    zezav::S_CNPJ servico;
    using V = std::vector<std::string>;
    EXPECT_EQ(codigos(servico.obterNaturezaJuridicaPorPeriodo(200801, 200812)), (V{"0000", "2062", "2100"}));
    // 2100 ended the month before this period; 3999 starts inside it, in 201006, and still counts.
    EXPECT_EQ(codigos(servico.obterNaturezaJuridicaPorPeriodo(201001, 201012)), (V{"0000", "2062", "3999"}));
    // Sharing one month is enough: 2100 is in through 200912, while 3999 starts after 201003.
    EXPECT_EQ(codigos(servico.obterNaturezaJuridicaPorPeriodo(200912, 201003)), (V{"0000", "2062", "2100"}));

    auto todas = servico.obterTodasNaturezasJuridicas();
    EXPECT_EQ(todas->Count(), 4);  // the repeated heading of group 2 is not added
    // A heading is stored under "Gru" plus its group, other rows under "Cod" plus their code. That
    // is why the second heading collides, and the first description stays.
    EXPECT_EQ(todas->Item("Gru2")->Descricao(), "Entidades Empresariais");
    EXPECT_EQ(todas->Item("Cod3999")->Descricao(), "");  // "Desc" is not "DESC"
    EXPECT_EQ(todas->Item("Cod2100")->FimValidade(), 200912);

    EXPECT_TRUE(servico.validaNaturezaJuridica("2062"));
    // The code 0000 is in the table, but only as a heading, so it is not a valid choice.
    EXPECT_FALSE(servico.validaNaturezaJuridica("0000"));
    EXPECT_FALSE(servico.validaNaturezaJuridica(""));
    EXPECT_FALSE(servico.validaNaturezaJuridica("9999"));
    EXPECT_EQ(servico.obtemNaturezaJuridicaPorCodigo("2062")->Descricao(), "Sociedade Empresária Limitada");

    // A reload empties the list handed out before; the next lookup reads the table again.
    servico.recarregarNaturezaAtividadeRegime();
    EXPECT_EQ(todas->Count(), 0);
    // Written after the reload and before any lookup. Finding 4014 and no longer 2062 shows that
    // the file was read again.
    programa.tabela("NaturezasJuridicas.xml",
                    R"(<N Grupo="4" Cod="4014"><DESC>Nova</DESC><INICIO>01/2011</INICIO><FIM></FIM></N>)");
    EXPECT_EQ(servico.obtemNaturezaJuridicaPorCodigo("4014")->Descricao(), "Nova");
    EXPECT_EQ(servico.obtemNaturezaJuridicaPorCodigo("2062"), nullptr);
}

// The key comes from the deepest level filled in, where "0" means not filled: class and code 0
// give Gru011, code 0 alone gives Cla0111, and a full row gives Cod0111301.
TEST(Classificacao, AtividadesComChavePorNivel) {
    ProgramaTemporario programa;
    programa.tabela("AtividadesEconomicas.xml", R"(
<A Grupo="011" Classe="0" Cod="0"><DESC>Produção de lavouras temporárias</DESC></A>
<A Grupo="011" Classe="0111" Cod="0"><DESC>Cultivo de cereais</DESC></A>
<A Grupo="011" Classe="0111" Cod="0111301"><DESC>Cultivo de arroz</DESC></A>)");
    zezav::S_CNPJ servico;
    auto a = servico.obterTodasAtividadesEconomicas();
    ASSERT_EQ(a->Count(), 3);
    EXPECT_EQ(a->Chave(1), "Gru011");
    EXPECT_EQ(a->Chave(2), "Cla0111");
    EXPECT_EQ(a->Chave(3), "Cod0111301");
}

// quantos must not exceed 6, because nomes has six entries and is indexed without a check. Only
// the first row says "Sim"; the others say "SIM", which must not count as yes.
std::string contribuintes(int quantos) {
    const char* nomes[] = {"Pessoa jurídica em geral", "Corretora de seguros", "Sistema financeiro",
                           "Seguradora", "Imune ao IRPJ", "Isenta do IRPJ"};
    std::string r;
    for (int i = 1; i <= quantos; ++i)
        r += "<T Cod=\"" + std::to_string(i) + "\"><DESCRICAO>" + nomes[i - 1] + "</DESCRICAO><DESENQUADRAVEL>" +
             (i == 1 ? "Sim" : "SIM") + "</DESENQUADRAVEL></T>\n";
    return r;
}

// A row with code 0 always comes first, so an ultimoCodigo of 13 writes 14 rows and codes run one
// behind positions.
std::string entidades(int ultimoCodigo, bool trocarPosicoes = false) {
    std::string r = "<E Cod=\"0\"><DESCRICAO>Não se aplica</DESCRICAO></E>\n";
    for (int c = 1; c <= ultimoCodigo; ++c) {
        int cod = trocarPosicoes && c == 5 ? 6 : (trocarPosicoes && c == 6 ? 5 : c);
        r += "<E Cod=\"" + std::to_string(cod) + "\"><DESCRICAO>Entidade " + std::to_string(cod) + "</DESCRICAO></E>\n";
    }
    return r;
}

// Codes stay in the order in which the type holds them, which the test compares too.
std::vector<std::string> codigosEntidade(const zezav::TipoContribuinte& t) {
    std::vector<std::string> r;
    for (const auto& e : t.TiposEntidade()) r.push_back(e.valor->codigo());
    return r;
}

TEST(Classificacao, TiposDeContribuinteEEntidadesAtadas) {
    ProgramaTemporario programa;
    programa.tabela("TipoContribuinte.xml", contribuintes(6));
    programa.tabela("TipoEntidade.xml", entidades(13));
    zezav::S_CNPJ servico;
    auto tipos = servico.TiposContribuinte();
    ASSERT_NE(tipos, nullptr);
    ASSERT_EQ(tipos->Count(), 6);
    using V = std::vector<std::string>;
    // Types 5 and 6 receive the entities. Code 4 belongs to both, and in type 6 it comes last,
    // after 13, so that list is not in numeric order.
    EXPECT_EQ(codigosEntidade(*tipos->Item(5)), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(codigosEntidade(*tipos->Item(6)), (V{"5", "6", "7", "8", "9", "10", "11", "12", "13", "4"}));
    EXPECT_EQ(tipos->Item(1)->TiposEntidade().Count(), 0);
    EXPECT_TRUE(tipos->Item(1)->Desenquadravel());
    EXPECT_FALSE(tipos->Item(2)->Desenquadravel());  // only "Sim" as written
    EXPECT_EQ(tipos->Item(6)->obterTipoEntidadePorCodigo("5")->Nome(), "Entidade 5");
    // Entity codes are compared as text, so "05" is not "5".
    EXPECT_EQ(tipos->Item(6)->obterTipoEntidadePorCodigo("05"), nullptr);
    // Every call reads the table again: distinct lists and objects.
    auto outra = servico.TiposContribuinte();
    EXPECT_NE(outra, tipos);
    EXPECT_NE(outra->Item(5), tipos->Item(5));
    EXPECT_EQ(servico.obtemTipoContribuintePorCodigo(6)->Nome(), "Isenta do IRPJ");
    // Only six types were written, so code 7 gives null.
    EXPECT_EQ(servico.obtemTipoContribuintePorCodigo(7), nullptr);
}

// No table is written for this test. The list runs by abbreviation from AC to TO and covers the 26
// states and the Federal District.
TEST(Enderecos, EstadosFixos) {
    zezav::S_UF servico;
    auto todos = servico.obterTodos();
    ASSERT_EQ(todos->Count(), 27);
    EXPECT_EQ(todos->Item(1)->uf(), "AC");
    EXPECT_EQ(todos->Item(27)->uf(), "TO");
    // Repeated calls return the same list object, unlike TiposContribuinte.
    EXPECT_EQ(servico.obterTodos(), todos);
    for (const char* uf : {"SP", "TO", "DF"}) EXPECT_TRUE(servico.validarUF(uf)) << uf;
    // The abbreviation must match exactly: lower case, spaces on either side and partial text are
    // refused.
    for (const char* uf : {"sp", " SP", "SP ", "", "XX", "S"}) EXPECT_FALSE(servico.validarUF(uf)) << uf;
}

// The text is put in upper case, and only listed letters lose their accent; digits, punctuation
// and spaces pass through.
TEST(Enderecos, TiraAcentosUmPorUm) {
    using zezav::S_TipoLogradouro;
    EXPECT_EQ(S_TipoLogradouro::TiraAcentos("praça são joão"), "PRACA SAO JOAO");
    EXPECT_EQ(S_TipoLogradouro::TiraAcentos("ÂÁÀÃÄ ÉÈÊË ÍÌÏÎ ÓÒÔÕÖ ÚÜ Ñ Ç Ý"), "AAAAA EEEE IIII OOOOO UU N C Y");
    // These letters are still raised to upper case but keep their accents, so the result is not
    // guaranteed to be plain ASCII.
    EXPECT_EQ(S_TipoLogradouro::TiraAcentos("ù û Ù Û"), "Ù Û Ù Û");  // not in the list
    EXPECT_EQ(S_TipoLogradouro::TiraAcentos("rua 7-b, nº 1"), "RUA 7-B, Nº 1");
    // Counts characters, not bytes: "ACAO ÙÛ" has 7 characters but takes 9 bytes in UTF-8.
    EXPECT_EQ(zezav::contarCaracteres(S_TipoLogradouro::TiraAcentos("ação ùû")), 7u);
}

TEST(Enderecos, TiposDeLogradouroERecarga) {
    ProgramaTemporario programa;
    // The second row tests two things at once, a code with a leading zero and a repeated
    // description element. The third has the only name that ends up as Praça.
    programa.tabela("TipoLogradouro.xml", R"(
<T Cod="1"><DESCRICAO>Avenida</DESCRICAO></T>
<T Cod="02"><DESCRICAO>Praça</DESCRICAO><DESCRICAO>Travessa</DESCRICAO></T>
<T Cod="3"><DESCRICAO>Praça</DESCRICAO></T>)");
    zezav::S_TipoLogradouro servico;
    auto tipos = servico.obterTodosTipoLogradouro();
    ASSERT_EQ(tipos->Count(), 3);
    // Here the code is a number, so "02" reads as 2.
    EXPECT_EQ(tipos->Item(2)->codigo(), 2);
    EXPECT_EQ(tipos->Item(2)->Nome(), "Travessa");  // the later element wins
    // The stored name is reduced to upper case without accents for the comparison, but the result
    // is the name as the table writes it.
    EXPECT_EQ(servico.obterNomeTipoLogradouroPorTextoMaiusculo("PRACA"), "Praça");
    // The text searched for is not converted, so lower case or a trailing space finds nothing and
    // gives an empty string.
    EXPECT_EQ(servico.obterNomeTipoLogradouroPorTextoMaiusculo("praca"), "");
    EXPECT_EQ(servico.obterNomeTipoLogradouroPorTextoMaiusculo("PRACA "), "");

    servico.recarregarTipoLogradouro();
    EXPECT_EQ(tipos->Count(), 0);
    programa.tabela("TipoLogradouro.xml", R"(<T Cod="9"><DESCRICAO>Rodovia</DESCRICAO></T>)");
    EXPECT_EQ(servico.obterTodosTipoLogradouro()->Item(1)->Nome(), "Rodovia");
}

// The PIS windows of the first type leave July and August 2008 uncovered, while its COFINS window
// spans the year. The second type has no PIS element.
constexpr const char* cTIPOS_CREDITO = R"(
<TIPO Cod="01" Origem="Mercado Interno" RegimeApuracao="Não-Cumulativo">
  <DESCRICAO>Aquisições vinculadas a receita tributada</DESCRICAO><SELECAO>Tributada MI</SELECAO>
  <PIS><J Cod="2008" MesInicial="1" MesFinal="6"/><J Cod="2008" MesInicial="9" MesFinal="12"/></PIS>
  <COFINS><J Cod="2008" MesInicial="1" MesFinal="12"/></COFINS>
</TIPO>
<TIPO Cod="9" Origem="Mercado Interno" RegimeApuracao="Cumulativo"><DESCRICAO>Regime cumulativo</DESCRICAO>
  <COFINS><J Cod="2009" MesInicial="3" MesFinal="3"/></COFINS></TIPO>)";

TEST(Creditos, TiposComJanelasPorTributo) {
    ProgramaTemporario programa;
    programa.tabela("TipoCredito.xml", cTIPOS_CREDITO);
    programa.tabela("OrigemCredito.xml", R"(<O Cod="01"><DESCRICAO>Mercado Interno</DESCRICAO></O>)");
    zezav::S_Credito servico;
    // The table writes "01"; the code is kept as "1", and lookups must use that form.
    auto tipo = servico.obterTipoCreditoPorCodigo("1");
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(servico.obterTipoCreditoPorCodigo("01"), nullptr);  // codes read back without zeros
    EXPECT_EQ(tipo->Selecao(), "Tributada MI");
    ASSERT_EQ(tipo->VigenciaPis().Count(), 2);  // two windows of one year, both kept in order
    EXPECT_EQ(tipo->VigenciaPis().Item(2)->MesInicial(), "9");
    struct Caso {
        zezav::Tributo tributo;
        long anoMes;
        bool vale;
    };
    using zezav::Tributo;
    // The rows walk the PIS windows: 200806 is the last month of the first, 200807 and 200808 fall
    // in the gap, and 200809 opens the second. January 2009 fails on the year although month 1 is
    // in a window. COFINS holds in 200807, so the taxes are judged separately.
    for (const auto& c : {Caso{Tributo::PisPasep, 200801, true}, Caso{Tributo::PisPasep, 200806, true},
                          Caso{Tributo::PisPasep, 200807, false}, Caso{Tributo::PisPasep, 200808, false},
                          Caso{Tributo::PisPasep, 200809, true}, Caso{Tributo::PisPasep, 200901, false},
                          Caso{Tributo::Cofins, 200807, true}, Caso{Tributo::Cofins, 200712, false}})
        EXPECT_EQ(tipo->vigenteEm(c.tributo, c.anoMes), c.vale) << c.anoMes;
    auto cumulativo = servico.obterTipoCreditoPorCodigo(zezav::S_Credito::cCumulativo);
    EXPECT_EQ(cumulativo->VigenciaPis().Count(), 0);  // no PIS element: no year offered
    // A window that starts and ends in month 3 covers just that month; April is already out.
    EXPECT_TRUE(cumulativo->vigenteEm(Tributo::Cofins, 200903));
    EXPECT_FALSE(cumulativo->vigenteEm(Tributo::Cofins, 200904));

    auto origens = servico.obterTodosOrigemCredito();
    ASSERT_EQ(origens->Count(), 1);
    EXPECT_EQ(origens->Item(1)->codigo(), "1");
    // The type carries its origin as text, which has to equal the description in the origin table.
    EXPECT_EQ(origens->Item(1)->Descricao(), tipo->Origem());

    auto todos = servico.obterTodosTiposCredito();
    // One reload clears both the credit types and the origins.
    servico.recarregarOrigemTipoCredito();
    EXPECT_EQ(todos->Count(), 0);
    EXPECT_EQ(origens->Count(), 0);
    EXPECT_EQ(servico.obterTodosTiposCredito()->Count(), 2);
    // After the reload the service hands out a new list object and does not refill the old one.
    EXPECT_NE(servico.obterTodosTiposCredito(), todos);
}

TEST(Receitas, CodigoDeQuatroDigitosERecarga) {
    ProgramaTemporario programa;
    // Includes a code with a leading zero and a row without a description element, which is kept
    // with an empty description.
    programa.tabela("CodigoReceita.xml", R"(
<R Cod="5952"><DESCRICAO>Retenção de contribuições sobre pagamentos de pessoa jurídica a pessoa jurídica</DESCRICAO></R>
<R Cod="0123"><DESCRICAO>Código com zero à esquerda</DESCRICAO></R>
<R Cod="3373"/>)");
    zezav::S_Receita servico;
    auto todas = servico.obterTodasReceita();
    ASSERT_EQ(todas->Count(), 3);
    EXPECT_EQ(todas->Item(2)->codigo(), "0123");  // the zero stays, so the stored code finds it
    // The lookup returns the very object held in the list, not a copy.
    EXPECT_EQ(servico.obterReceitaPorCodigo("0123"), todas->Item(2));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(servico.obterReceitaPorCodigo("5952")->Descricao().rfind("Retenção de", 0), 0u);
    EXPECT_EQ(servico.obterReceitaPorCodigo("3373")->Descricao(), "");
    // No zeros are added to the code searched for and no spaces are trimmed; it must equal the
    // stored text.
    EXPECT_EQ(servico.obterReceitaPorCodigo("123"), nullptr);
    EXPECT_EQ(servico.obterReceitaPorCodigo("5952 "), nullptr);

    servico.recarregarReceita();
    EXPECT_EQ(todas->Count(), 0);
    // The file was not changed, so the same three rows come back, but in a new list; the old one
    // stays empty.
    auto nova = servico.obterTodasReceita();
    EXPECT_NE(nova, todas);
    EXPECT_EQ(nova->Count(), 3);
}

}  // namespace
