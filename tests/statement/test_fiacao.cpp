// The cross-sheet wiring in built statements: typing, registering products and entering
// credits reach the summary and control sheets, checked against amounts worked out by hand;
// the listeners stay exactly those the operations need; no shipped profile forms a cycle.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "core/TabelaXml.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/motor/EnderecoCelula.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"

namespace zezav::teste {
namespace {

// Helpers that let a test read as a series of steps on numbered sheets. ler and escrever take the
// line first, with column and month defaulting to 1, and turn that into the month, column, line
// order that Valores expects.
class Fiacao : public AmbienteDemonstrativo {
protected:
    std::unique_ptr<Demonstrativo> construir(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
        auto d = persistencia->fabricaDemonstrativo().Construir(chave);
        // ADD_FAILURE is used because the fatal ASSERT macros cannot appear in a function that
        // returns a value. The failure is recorded but null is still returned, so the test has to
        // stop itself with ASSERT_TRUE.
        if (!d) ADD_FAILURE() << "demonstrativo não construído";
        return d;
    }
    // Serves sheets that are column stores themselves, such as 14, 15B and 24. A sheet absent from
    // the profile and a sheet of another type both end in the exception, which GoogleTest reports
    // as a failure of the running test.
    static E_FichaGenericoColunas& folha(Demonstrativo& d, const std::string& n) {
        auto* f = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(n));
        if (!f) throw std::runtime_error("sem a ficha " + n);
        return *f;
    }
    static std::string ler(Demonstrativo& d, const std::string& n, int linha, int coluna = 1, int mes = 1) {
        return folha(d, n).Valores(mes, coluna, linha);
    }
    // Hands back the flag that Valores fills in. Callers should assert it, since a refused value
    // would otherwise show up later as a puzzling wrong sum.
    static bool escrever(Demonstrativo& d, const std::string& n, int linha, const std::string& texto, int coluna = 1,
                         int mes = 1) {
        bool ok = true;
        folha(d, n).Valores(mes, coluna, linha, texto, ok);
        return ok;
    }
    // The sheet has to exist in the statement's profile. Casting to a reference makes a sheet of
    // another type throw std::bad_cast instead of yielding null.
    static E_FichaCredito& lista(Demonstrativo& d, const std::string& n) {
        return dynamic_cast<E_FichaCredito&>(*d.ConteudoFicha(n));
    }
    // A product sheet keeps its cells in an inner store, the first item of ObjetoUnicoTela. Lines
    // there are positions in the sorted product list, so registering or removing a product can
    // change which line a product has.
    static E_FichaGenericoColunas& linhasProdutos(Demonstrativo& d, const std::string& n) {
        return *dynamic_cast<E_FichaGenColsProduto&>(*d.ConteudoFicha(n)).ObjetoUnicoTela().Item(1);
    }

    // A record as the credit forms make it: the type's regime from the table, amounts by name.
    std::shared_ptr<E_Credito> credito(const std::string& ficha, const std::string& tipo, const std::string& ano,
                                       const std::string& descontado, const std::string& adicionada = "0,00") {
        auto c = std::make_shared<E_Credito>();
        c->Ficha(ficha);
        c->CodTipoCredito(tipo);
        // An unknown type leaves these three fields unset. The regime matters most to the tests:
        // under the partial regime it decides whether a deferral record is summed in column 1 or
        // column 2 of the summary.
        if (auto t = servicos.Credito()->obterTipoCreditoPorCodigo(tipo)) {
            c->TipoCredito(t->Descricao());
            c->OrigemCredito(t->Origem());
            c->RegimeApuracao(t->RegimeApuracao());
        }
        c->Ano(ano);
        // The month is fixed, so within one type the year alone decides the order of the records.
        c->Mes("06");
        // Sheets 13B and 23B hold credits from succeeded companies, so their records also name the
        // company they came from.
        if (ficha == "13B" || ficha == "23B") c->CNPJSucedida("11444777000161");
        c->CreditoDescontado(descontado);
        c->ContribuicaoAdicionada(adicionada);
        return c;
    }
    // Returns the record's position in the sorted list, counted from 1, or 0 when the list refuses
    // the record. Records sort by type first and then by period: type 1 of 2008, type 1 of 2009,
    // type 4 of 2009.
    static int inserir(Demonstrativo& d, std::shared_ptr<E_Credito> c) {
        // The list is looked up before the record is moved away, because the sheet number is read
        // from the record itself.
        auto& l = lista(d, c->Ficha());
        int posicao = 0;
        l.InserirCredito(std::move(c), posicao);
        // An insertion in the middle shifts the records behind it. Renumbering keeps each order
        // equal to its position, and remover relies on that when it names a record by its order.
        S_Credito::AtribuiOrdemCredito(*l.CreditosSelecionados());
        return posicao;
    }
    // With alterando the removal is the first half of an alteration, and the row is not zeroed
    // beforehand. Nothing is returned, so a refused removal shows up in the record count or in the
    // sums.
    static void remover(Demonstrativo& d, const std::string& ficha, int ordem, bool alterando = false) {
        auto& l = lista(d, ficha);
        l.RemoverCredito(ficha, std::to_string(ordem), alterando);
        S_Credito::AtribuiOrdemCredito(*l.CreditosSelecionados());
    }
    // The failure is recorded here with the product code because the callers pass the result
    // straight on to InserirProduto, where the code would no longer be visible.
    std::shared_ptr<Produto> produto(TabelaProduto tabela, const std::string& codigo) {
        auto p = servicos.Produto()->obterProdutoPorCodigo(tabela, codigo);
        if (!p) ADD_FAILURE() << "sem o produto " << codigo;
        return p;
    }
    // Products are registered on sheets 04A, 04B, 05A and 05B, but their amounts are typed
    // elsewhere: a product of 04A gets a line on 09A for PIS and on 19A for Cofins, and one of 05A
    // gets them on 10A and 20A.
    static E_FichaSelecaoProdutos& cadastro(Demonstrativo& d, const std::string& n) {
        return dynamic_cast<E_FichaSelecaoProdutos&>(*d.ConteudoFicha(n));
    }
};

// Every listener of the statement, wherever it is filed, as "sheet cell <- owner month column
// operation": two statements compare whole.
std::multiset<std::string> ouvintes(const Demonstrativo& d) {
    // A multiset keeps repeats, so a listener registered twice counts twice. In a plain set the
    // duplicate would vanish and a growing list of listeners would look unchanged.
    std::multiset<std::string> r;
    auto daLoja = [&](const std::string& n, const E_FichaGenericoColunas& loja) {
        for (const auto& e : loja.colOuvidoresAlteracaoCelulas)
            for (const auto& o : e.valor->Ouvidores())
                r.insert(n + chaveCelula(e.valor->Mes(), e.valor->Coluna(), e.valor->Linha()) + " <- " +
                         o.valor->ConteudoFicha()->NumeroFicha() + " M" + std::to_string(o.valor->Mes()) + "C" +
                         std::to_string(o.valor->Coluna()) + " " + o.valor->Operacao()->Formula());
    };
    // Listeners are filed with the store whose cell they watch, so the inner stores of list sheets
    // have to be visited as well as the sheets that are stores themselves. A list sheet without an
    // inner store is passed over.
    for (const auto& e : d.Perfil()->Fichas()) {
        IConteudoValor* c = e.valor->conteudo();
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) daLoja(e.valor->Numero(), *loja);
        if (auto* lista = dynamic_cast<E_FichaLista*>(c); lista && lista->ObjetoUnicoTela().Count() > 0)
            daLoja(e.valor->Numero(), *lista->ObjetoUnicoTela().Item(1));
    }
    return r;
}

// The PIS/Pasep and Cofins credits reach sheets 14 and 24 and the discounted-credit lines of
// 15B and 25B; an alteration that changes the type moves the amount; a removal takes it out.
TEST_F(Fiacao, CreditosChegamAoControleEAosResumos) {
    auto d = construir();  // general company, both regimes, every option
    ASSERT_TRUE(d);
    // Lines of sheets 14 and 24 are the credit type times 100 plus a position in the type's block:
    // 101 is in the block of type 1, 412 in that of type 4. Position 14 is the balance, so an
    // amount in 101 gives the later deductions something to reduce.
    ASSERT_TRUE(escrever(*d, "14", 101, "1000,00"));
    EXPECT_EQ(ler(*d, "14", 114), "1000,00");

    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "100,00")), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    EXPECT_EQ(ler(*d, "14", 114), "900,00");
    EXPECT_EQ(ler(*d, "15B", 9), "100,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-100,00");  // nothing due yet: 0,00 - 100,00

    ASSERT_EQ(inserir(*d, credito("13A", "1", "2008", "250,50")), 1);  // sorts first
    // Sheet 13B has a list of its own, so its first record is at position 1 whatever 13A holds.
    // The two lists stay apart on sheet 14, positions 12 and 13, and meet in one line of 15B.
    ASSERT_EQ(inserir(*d, credito("13B", "1", "2009", "10,00")), 1);
    // Type 4 sorts behind both type 1 records of 13A, which puts it third.
    ASSERT_EQ(inserir(*d, credito("13A", "4", "2009", "40,00")), 3);
    EXPECT_EQ(ler(*d, "14", 112), "350,50");
    EXPECT_EQ(ler(*d, "14", 113), "10,00");
    EXPECT_EQ(ler(*d, "14", 114), "639,50");  // 1000,00 - 350,50 - 10,00
    EXPECT_EQ(ler(*d, "14", 412), "40,00");
    EXPECT_EQ(ler(*d, "14", 414), "-40,00");
    EXPECT_EQ(ler(*d, "15B", 9), "360,50");  // 13A and 13B together
    EXPECT_EQ(ler(*d, "15B", 12), "40,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-400,50");

    ASSERT_EQ(inserir(*d, credito("23A", "2", "2009", "75,25")), 1);
    EXPECT_EQ(ler(*d, "24", 212), "75,25");
    EXPECT_EQ(ler(*d, "25B", 10), "75,25");
    EXPECT_EQ(ler(*d, "15B", 10), "0,00");  // the other contribution is untouched

    // Alteration of the type-4 record into type 5: out without zeroing, in again.
    remover(*d, "13A", 3, true);
    ASSERT_EQ(inserir(*d, credito("13A", "5", "2009", "40,00")), 3);
    EXPECT_EQ(ler(*d, "14", 412), "0,00");
    EXPECT_EQ(ler(*d, "14", 414), "0,00");
    EXPECT_EQ(ler(*d, "14", 512), "40,00");
    EXPECT_EQ(ler(*d, "15B", 12), "0,00");
    EXPECT_EQ(ler(*d, "15B", 13), "40,00");

    // Removal of the 100,00 record (order 2): its amount leaves both sheets.
    remover(*d, "13A", 2);
    EXPECT_EQ(ler(*d, "14", 112), "250,50");
    // 1000,00 - 250,50 - 10,00: the record from 13B is still deducted.
    EXPECT_EQ(ler(*d, "14", 114), "739,50");
    EXPECT_EQ(ler(*d, "15B", 9), "260,50");
    // Every record gone: every sum back to zero.
    remover(*d, "13A", 1);
    // Order 1 is removed a second time on purpose: the first removal renumbered the list, so the
    // record that was second is now order 1.
    remover(*d, "13A", 1);
    remover(*d, "13B", 1);
    remover(*d, "23A", 1);
    for (int linha : {112, 113, 412, 512}) EXPECT_EQ(ler(*d, "14", linha), "0,00") << linha;
    // The typed 1000,00 is not fed by any list, so the balance returns to it once the deductions
    // are gone.
    EXPECT_EQ(ler(*d, "14", 114), "1000,00");
    EXPECT_EQ(ler(*d, "24", 212), "0,00");
    for (int linha = 9; linha <= 16; ++linha) EXPECT_EQ(ler(*d, "15B", linha), "0,00") << linha;
    EXPECT_EQ(ler(*d, "25B", 10), "0,00");
    EXPECT_EQ(ler(*d, "15B", 17), "0,00");
}

// Registering, changing and removing products updates lines 02 to 05 of the summaries; under
// the partial regime the products of group 0901005 go to the cumulative column.
TEST_F(Fiacao, ProdutosChegamAosResumos) {
    auto d = construir();
    ASSERT_TRUE(d);
    auto& ad = cadastro(*d, "04A");
    // The last two arguments are the first and last month in which the product is valid; a monthly
    // statement has just month 1.
    ASSERT_TRUE(ad.InserirProduto(produto(TabelaProduto::ADContribuinte, "090100501"), 1, 1));  // PIS 1,50 Cofins 6,90
    ASSERT_TRUE(ad.InserirProduto(produto(TabelaProduto::ADContribuinte, "090100101"), 1, 1));  // PIS 5,08 Cofins 23,44
    // Types a taxable base into column 2 of the product's line on 09A. Sheet 19A is not written
    // here: its base has to arrive by itself, which the checks on 25B confirm.
    auto base = [&](int linha, const std::string& texto) {
        bool ok = true;
        linhasProdutos(*d, "09A").Valores(1, 2, linha, texto, ok);
        return ok;
    };
    ASSERT_TRUE(base(1, "10000,00"));  // 090100101 sorts first
    ASSERT_TRUE(base(2, "2000,00"));
    EXPECT_EQ(ler(*d, "15B", 2, 1), "508,00");   // 10 000,00 x 5,08 %
    EXPECT_EQ(ler(*d, "15B", 2, 2), "30,00");    // 2 000,00 x 1,50 %
    EXPECT_EQ(ler(*d, "25B", 2, 1), "2344,00");  // the base carried to 19A, x 23,44 %
    EXPECT_EQ(ler(*d, "25B", 2, 2), "138,00");   // x 6,90 %
    EXPECT_EQ(ler(*d, "15B", 8, 1), "508,00");

    // Typing over a base replaces its contribution instead of adding to it: 20 000,00 x 5,08 % is
    // 1 016,00, not 508,00 more than that.
    ASSERT_TRUE(base(1, "20000,00"));
    EXPECT_EQ(ler(*d, "15B", 2, 1), "1016,00");
    EXPECT_EQ(ler(*d, "25B", 2, 1), "4688,00");

    // A product between the two: the rows after it move, the sums follow them.
    ASSERT_TRUE(ad.InserirProduto(produto(TabelaProduto::ADContribuinte, "090100201"), 1, 1));  // 4,21 / 19,42
    EXPECT_EQ(ler(*d, "15B", 2, 1), "1016,00");
    EXPECT_EQ(ler(*d, "15B", 2, 2), "30,00");
    ASSERT_TRUE(base(2, "1000,00"));
    EXPECT_EQ(ler(*d, "15B", 2, 1), "1058,10");
    EXPECT_EQ(ler(*d, "25B", 2, 1), "4882,20");
    ASSERT_TRUE(base(3, "4000,00"));
    EXPECT_EQ(ler(*d, "15B", 2, 2), "60,00");

    // Per unit: 2,000 units x 141,10 and x 651,40.
    auto& au = cadastro(*d, "05A");
    ASSERT_TRUE(au.InserirProduto(produto(TabelaProduto::AUContribuinte, "100100101"), 1, 1));
    bool ok = true;
    // The comma is the decimal mark and quantities carry three decimals, so this is two units and
    // not two thousand.
    linhasProdutos(*d, "10A").Valores(1, 2, 1, "2,000", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ler(*d, "15B", 4, 1), "282,20");
    EXPECT_EQ(ler(*d, "25B", 4, 1), "1302,80");
    // Products charged per unit are outside group 0901005, so the cumulative column stays empty.
    EXPECT_EQ(ler(*d, "15B", 4, 2), "0,00");

    ASSERT_TRUE(ad.RemoverProduto("090100101"));
    // With 090100101 gone, the line of 090100201 moves up and its amount alone is left: 1 058,10 -
    // 1 016,00 = 42,10. The sums have to be rebuilt for the new line positions, or they would read
    // the wrong product.
    EXPECT_EQ(ler(*d, "15B", 2, 1), "42,10");
    EXPECT_EQ(ler(*d, "15B", 2, 2), "60,00");
    EXPECT_EQ(ler(*d, "25B", 2, 1), "194,20");
    EXPECT_EQ(ler(*d, "25B", 2, 2), "276,00");
    ASSERT_TRUE(ad.RemoverProduto("090100201"));
    ASSERT_TRUE(ad.RemoverProduto("090100501"));
    ASSERT_TRUE(au.RemoverProduto("100100101"));
    // Both columns of all product lines are read, so a sum still tied to a removed line would show
    // up here.
    for (const char* n : {"15B", "25B"})
        for (int c = 1; c <= 2; ++c)
            for (int linha = 2; linha <= 5; ++linha) EXPECT_EQ(ler(*d, n, linha, c), "0,00") << n << c << linha;
}

// A semiannual statement: each month's product amounts reach that month's summary; the credit
// lists hold one set of amounts for the whole period, summed in the first month only.
TEST_F(Fiacao, SemestralProdutosEmCadaMesCreditosNoPrimeiro) {
    auto d = construir(chaveSemestral());
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Meses()->Count(), 6);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100101"), 1, 6));
    for (int mes = 1; mes <= 6; ++mes) {
        bool ok = true;
        // A different base in each month makes the expected amounts differ, so a sum wired to the
        // wrong month cannot pass unnoticed.
        linhasProdutos(*d, "09A").Valores(mes, 2, 1, std::to_string(mes * 1000) + ",00", ok);
        ASSERT_TRUE(ok);
    }
    // Month m: m x 1 000,00 x 5,08 %.
    const char* esperado[] = {"50,80", "101,60", "152,40", "203,20", "254,00", "304,80"};
    for (int mes = 1; mes <= 6; ++mes) EXPECT_EQ(ler(*d, "15B", 2, 1, mes), esperado[mes - 1]) << mes;
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "100,00")), 1);
    EXPECT_EQ(ler(*d, "14", 112, 1, 1), "100,00");
    EXPECT_EQ(ler(*d, "15B", 9, 1, 1), "100,00");
    for (int mes = 2; mes <= 6; ++mes) {
        EXPECT_EQ(ler(*d, "14", 112, 1, mes), "0,00") << mes;
        EXPECT_EQ(ler(*d, "15B", 9, 1, mes), "0,00") << mes;
        // Month 1 holds exactly one sum more than a later month, the one for the type 1 credit.
        // Comparing the counts shows that later months have no such sum at all, which the zeros
        // above could not tell from a sum that happens to give zero.
        EXPECT_EQ(folha(*d, "14").obterCalculosTransportes(mes, 1).Count(),
                  folha(*d, "14").obterCalculosTransportes(1, 1).Count() - 1);
    }
}

// Under the partial regime a deferral record lands in the column of its own regime; a stored
// statement reloads to the same values and the same sums, saves to the same bytes, and its
// sums keep following the lists.
TEST_F(Fiacao, RegimeParcialRecarregadoNaMesmaColunaEGravacaoIdentica) {
    // Created through the service and not by the factory alone, because the statement needs a file
    // name before it can be saved and reopened.
    auto d = servico->criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    ASSERT_EQ(inserir(*d, credito("11", "9", "2009", "0,00", "300,00")), 1);
    // Type 1 is entered second but sorts ahead of type 9, so it too gets position 1. The columns
    // below must follow each record's regime, not its place in the list.
    ASSERT_EQ(inserir(*d, credito("11", "1", "2009", "0,00", "200,00")), 1);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100501"), 1, 1));
    bool ok = true;
    linhasProdutos(*d, "09A").Valores(1, 2, 1, "1000,00", ok);
    EXPECT_EQ(ler(*d, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*d, "15B", 6, 2), "300,00");
    // Product 090100501 belongs to the cumulative column: 1 000,00 x 1,50 % = 15,00.
    EXPECT_EQ(ler(*d, "15B", 2, 2), "15,00");
    ASSERT_TRUE(d->salvar());
    const std::string arquivo = d->nomeArquivo();
    // The bytes and listeners are taken before the statement is reopened, because the second save
    // writes over the same file.
    const std::string bytes = lerBytes(arquivo);
    const auto ligacoes = ouvintes(*d);

    auto carregado = servico->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(carregado);
    EXPECT_EQ(ler(*carregado, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*carregado, "15B", 6, 2), "300,00");
    // Right values are not proof enough after a reload, since they could come from the file with
    // the sums disconnected. Comparing the listeners shows that the wiring was rebuilt in full,
    // with nothing registered twice.
    EXPECT_EQ(ouvintes(*carregado), ligacoes);
    ASSERT_TRUE(carregado->salvar());
    EXPECT_EQ(lerBytes(arquivo), bytes);

    // Type 9 of 2008 goes behind type 1 and ahead of type 9 of 2009, so at position 2. Column 2
    // becomes 300,00 + 50,00, which needs sums that still follow the reloaded list.
    ASSERT_EQ(inserir(*carregado, credito("11", "9", "2008", "0,00", "50,00")), 2);
    EXPECT_EQ(ler(*carregado, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*carregado, "15B", 6, 2), "350,00");
    remover(*carregado, "11", 1);  // the Não-Cumulativo record
    EXPECT_EQ(ler(*carregado, "15B", 6, 1), "0,00");
    EXPECT_EQ(ler(*carregado, "15B", 6, 2), "350,00");
}

// A hundred insertions and removals leave exactly the listeners the statement had.
TEST_F(Fiacao, CemCiclosSemCrescerOsOuvintes) {
    auto d = construir();
    ASSERT_TRUE(d);
    // These records and the product stay in place throughout, so each cycle has to rebuild the
    // sums around existing lines and not just around empty lists.
    ASSERT_EQ(inserir(*d, credito("13A", "2", "2009", "5,00")), 1);
    ASSERT_EQ(inserir(*d, credito("11", "1", "2009", "0,00", "7,00")), 1);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090200101"), 1, 1));
    const auto antes = ouvintes(*d);
    for (int i = 0; i < 100; ++i) {
        // Goes through types 1 to 8 and starts again: i = 7 gives 8 and i = 8 gives 1.
        const std::string tipo = std::to_string(1 + i % 8);
        for (const char* n : {"13A", "13B", "11", "23A"}) {
            // Type and year together vary where the record lands. On 13A, pass 1 inserts type 2 of
            // 2007 ahead of the lasting 2009 record, and pass 2 inserts type 3 behind it.
            const int p = inserir(*d, credito(n, tipo, i % 2 ? "2007" : "2010", "1,00", "1,00"));
            ASSERT_GT(p, 0) << n << " " << i;
            // Each third pass removes the record as an alteration would, so both ways out of the
            // list are held to the same listeners. The position p can serve as the order because
            // inserir has just renumbered the list.
            remover(*d, n, p, i % 3 == 0);
        }
        // One code sorts before the lasting 090200101 and the other after it, so its line is
        // pushed down in some passes and stays put in others.
        const std::string codigo = i % 2 ? "090100101" : "090300101";
        ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, codigo), 1, 1));
        ASSERT_TRUE(cadastro(*d, "04A").RemoverProduto(codigo));
    }
    // Checked apart from the full comparison because a difference in size is easier to read than
    // two long dumps of listeners.
    EXPECT_EQ(ouvintes(*d).size(), antes.size());
    EXPECT_EQ(ouvintes(*d), antes);
    // Wiring every store again changes nothing either.
    S_Ficha servicoFicha;
    // The wiring call must be repeatable: running it on a store that is already wired may not add
    // a second copy of a listener, or sums would be triggered more than once.
    for (const auto& e : d->Perfil()->Fichas())
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(e.valor->conteudo()))
            servicoFicha.associarOuvidoresDeAlteracaoDeValor(*loja, d.get());
    EXPECT_EQ(ouvintes(*d), antes);
    EXPECT_EQ(ler(*d, "14", 212), "5,00");
    EXPECT_EQ(ler(*d, "15B", 6), "7,00");
}

// A removed record's amounts leave the sums even when a dependent line refuses the new total:
// here lines 114 and 17 would fall below the lowest amount once the negative record is gone.
TEST_F(Fiacao, RemocaoSaiDasSomasMesmoComDependenteRecusando) {
    auto d = construir();
    ASSERT_TRUE(d);
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "-10,00")), 1);
    // With -10,00 the total is 99 999 999 995,00, and its negative still fits the dependent lines.
    // Take the -10,00 away and they would need -100 000 000 005,00, which is beyond their range.
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2010", "100000000005,00")), 2);
    EXPECT_EQ(ler(*d, "14", 112), "99999999995,00");
    EXPECT_EQ(ler(*d, "14", 114), "-99999999995,00");
    EXPECT_EQ(ler(*d, "15B", 9), "99999999995,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-99999999995,00");
    // The 2009 record sorts ahead of the one from 2010, so order 1 is the negative record.
    remover(*d, "13A", 1);
    // The refusal further down the chain must not undo the removal: the record is gone and the
    // lines that sum the list directly show the new total.
    EXPECT_EQ(lista(*d, "13A").CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100000000005,00");
    EXPECT_EQ(ler(*d, "15B", 9), "100000000005,00");
    // -100 000 000 005,00 is refused: the dependents keep their totals.
    EXPECT_EQ(ler(*d, "14", 114), "-99999999995,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-99999999995,00");
}

// A rebuild that cannot be made changes nothing: the record or product is refused and the
// sums keep their wiring and values.
TEST_F(Fiacao, SomasQueNaoSePodemRefazerRecusamAMudanca) {
    auto d = construir();
    ASSERT_TRUE(d);
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "100,00")), 1);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100101"), 1, 1));
    const auto ligacoes = ouvintes(*d);

    auto& l = lista(*d, "13A");
    // A copy of the list's own key in which the regime becomes a word where a number is expected.
    // Once the list is given this key, the next rebuild of its sums fails, which is the condition
    // the test needs.
    ChaveAspectoLinha ruim = l.ChaveAspecto();
    ruim.RegimeApuracao = "dois";
    l.definirTiposDasLinhasPorMesColuna("13A", ruim);
    // Position 0 is the refusal. The list has to settle whether the sums can be rebuilt without
    // leaving the new record behind, so the count stays at 1.
    EXPECT_EQ(inserir(*d, credito("13A", "1", "2008", "30,00")), 0);
    EXPECT_EQ(l.CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    // A removal needs a rebuild as well, so it is refused too and the record returns to its place.
    remover(*d, "13A", 1);
    EXPECT_EQ(l.CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    EXPECT_EQ(ler(*d, "15B", 9), "100,00");
    EXPECT_EQ(ouvintes(*d), ligacoes);
    // The record put back still feeds the sums.
    bool ok = true;
    // Column 6 of a 13A line is the discounted credit. Changing it shows that the sums are tied to
    // the live record and not merely left with an old total.
    l.ObjetoUnicoTela().Item(1)->Valores(1, 6, 1, "80,00", ok);
    EXPECT_EQ(ler(*d, "15B", 9), "80,00");

    // Collects the formulas of month 1, column 1 of the summary in their order, so a sum that was
    // dropped, added or moved makes the two lists differ.
    auto somas = [&] {
        std::vector<std::string> r;
        for (const auto& e : folha(*d, "15B").obterCalculosTransportes(1, 1)) r.push_back(e.valor->Formula());
        return r;
    };
    const auto antes = somas();
    auto& p = dynamic_cast<E_FichaGenColsProduto&>(*d->ConteudoFicha("09A"));
    p.definirTiposDasLinhasPorMesColuna("09A", ruim);
    // The product is registered on 04A but its line belongs on 09A, which cannot rebuild with this
    // key. The refusal has to travel back to the registration sheet, or the two would disagree
    // about which products exist.
    EXPECT_FALSE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090200101"), 1, 1));
    EXPECT_EQ(cadastro(*d, "04A").ProdutosSelecionados().Count(), 1);
    EXPECT_EQ(somas(), antes);
}

// Every shipped profile, with products on every product sheet and credits of every type on
// every list, forms no cycle of operations.
TEST_F(Fiacao, NenhumPerfilFormaCiclo) {
    DocumentoTabela perfis;
    // The profiles come from the shipped table itself, so a row added there is tested without a
    // change here.
    ASSERT_TRUE(perfis.carregar(lerTextoTabela(Programa::caminhoTabela("Perfis.xml").string())));
    // Sheets 04A and 04B get one product inside group 0901005 and one outside it, so that under
    // the partial regime both summary columns have product sums.
    const std::pair<const char*, std::vector<std::pair<TabelaProduto, const char*>>> cadastros[] = {
        {"04A", {{TabelaProduto::ADContribuinte, "090100101"}, {TabelaProduto::ADContribuinte, "090100501"}}},
        {"04B", {{TabelaProduto::ADSubstituto, "090100101"}, {TabelaProduto::ADSubstituto, "090100501"}}},
        {"05A", {{TabelaProduto::AUContribuinte, "100100101"}}},
        {"05B", {{TabelaProduto::AUSubstituto, "100100101"}}},
    };
    int perfisVistos = 0;
    for (const auto& linha : perfis.linhas()) {
        // The base key supplies the period and identification; the four attributes of the row
        // replace its classification.
        auto chave = chaveDemonstrativo();
        chave.QualificacaoPJ(linha.atributo("TipoContribuinte"));
        chave.TipoEntidade(linha.atributo("TipoEntidade"));
        chave.RegimeApuracao(linha.atributo("Regime"));
        chave.RegimeApuracaoCreditosImportacao(linha.atributo("RegimeApuracaoCreditosImportacao"));
        auto d = construir(chave);
        ASSERT_TRUE(d);
        const std::string rotulo = linha.atributo("TipoContribuinte") + "/" + linha.atributo("TipoEntidade") + "/" +
                                   linha.atributo("Regime") + "/" + linha.atributo("RegimeApuracaoCreditosImportacao");
        for (const auto& [numero, produtos] : cadastros) {
            auto* c = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha(numero));
            // Not every profile contains every product sheet. ConteudoFicha's null goes through
            // the cast as null, so one test covers an absent sheet as well.
            if (!c) continue;
            for (const auto& [tabela, codigo] : produtos) {
                // The service is called directly, not through the produto helper, so that one
                // assertion can name the profile, the sheet and the code.
                auto p = servicos.Produto()->obterProdutoPorCodigo(tabela, codigo);
                ASSERT_TRUE(p && c->InserirProduto(p, 1, 1)) << rotulo << " " << numero << " " << codigo;
            }
        }
        for (const auto& e : d->Perfil()->Fichas()) {
            if (!dynamic_cast<E_FichaCredito*>(e.valor->conteudo())) continue;
            // Each type feeds lines of its own, so all nine are entered to bring as many of the
            // possible sums as the profile has into the search.
            for (int tipo = 1; tipo <= 9; ++tipo)
                ASSERT_GT(inserir(*d, credito(e.valor->Numero(), std::to_string(tipo), "2009", "1,00", "1,00")), 0)
                    << rotulo << " " << e.valor->Numero() << " " << tipo;
        }
        // The stores are gathered after the products and credits are in, because sums over list
        // lines exist once there are lines to add. The whole set is searched together, since a
        // cycle can run through several sheets.
        std::vector<E_FichaGenericoColunas*> lojas;
        for (const auto& e : d->Perfil()->Fichas()) {
            IConteudoValor* c = e.valor->conteudo();
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) lojas.push_back(loja);
            // List sheets contribute their inner store, whose cells are the starting points of the
            // sums on the control and summary sheets.
            if (auto* l = dynamic_cast<E_FichaLista*>(c); l && l->ObjetoUnicoTela().Count() > 0)
                lojas.push_back(l->ObjetoUnicoTela().Item(1).get());
        }
        const auto ciclo = S_Ficha::procurarCicloOperacoes(lojas);
        std::string texto;
        // When a cycle exists, its cells go into the failure text along with the profile, which is
        // enough to find the operations involved.
        for (const auto& celula : ciclo) texto += celula.chave() + " ";
        EXPECT_TRUE(ciclo.empty()) << rotulo << ": " << texto;
        ++perfisVistos;
    }
    // Without this floor a table that loaded with few or no rows would pass, as the loop would
    // have had little to check.
    EXPECT_GT(perfisVistos, 40);
}

// ------------------------------------------------------------------ sums, case by case

// One cell written on a statement built from the shipped tables, and the amounts the sums must
// carry to the cent. The classification is "qualification/entity/regime/import credits";
// the preparation registers products ("04A 090100101") or enters credit records ("13A 4 2009
// 40,00": sheet, type, year, and one amount in every amount column of the record). Cells are
// "F<sheet>/L<line>/C<column>", with "/M<month>" for a month other than the first.
struct CasoSoma {
    // Goes into the trace of every failure of the case, so it should be unique and tell what is
    // being summed.
    const char* nome;
    const char* enquadramento;
    // Chooses the six-month key. Products are then registered for months 1 to 6.
    bool semestral;
    std::vector<const char*> preparo;
    const char* fonte;
    // Typed into the source cell after the preparation, so it replaces the amount entered there
    // and the sum must follow a change, not just a first value.
    const char* valor;
    // Lists cells that must stay as they were along with those that receive the amount, so a sum
    // that also reaches a neighbouring line, column, month or the other contribution fails the
    // case.
    std::vector<std::pair<const char*, const char*>> esperado;
};

const CasoSoma cCASOS_SOMAS[] = {
    // Products: lines 02 to 05 of the summaries, column 04 of the product lines (base x rate).
    {"produtos_cumulativo_linha02", "1/0/3/0", false, {"04A 090100101"}, "F09A/L001/C02", "10000,00",
     {{"F15A/L02/C01", "508,00"}, {"F25A/L02/C01", "2344,00"}, {"F15A/L03/C01", "0,00"}}},
    {"produtos_cumulativo_unidade_substituto_linha05", "1/0/3/0", false, {"05B 100100101"}, "F10B/L001/C02", "3,000",
     {{"F15A/L05/C01", "423,30"}, {"F25A/L05/C01", "1954,20"}, {"F15A/L04/C01", "0,00"}}},
    {"produtos_nao_cumulativo_substituto_linha03", "1/0/1/1", false, {"04B 090100101"}, "F09B/L001/C02", "1000,00",
     {{"F15B/L03/C01", "50,80"}, {"F25B/L03/C01", "234,40"}, {"F15B/L02/C01", "0,00"}}},
    {"produtos_parcial_grupo_0901005_na_coluna02", "1/0/2/1", false, {"04A 090100101", "04A 090100501"},
     "F09A/L002/C02", "2000,00",
     {{"F15B/L02/C02", "30,00"}, {"F15B/L02/C01", "0,00"}, {"F25B/L02/C02", "138,00"}, {"F25B/L02/C01", "0,00"}}},
    {"produtos_parcial_outros_na_coluna01", "1/0/2/1", false, {"04A 090100101", "04A 090100501"}, "F09A/L001/C02",
     "10000,00",
     {{"F15B/L02/C01", "508,00"}, {"F15B/L02/C02", "0,00"}, {"F25B/L02/C01", "2344,00"}, {"F25B/L02/C02", "0,00"}}},
    {"produtos_parcial_unidade_so_coluna01", "1/0/2/1", false, {"05A 100100101"}, "F10A/L001/C02", "2,000",
     {{"F15B/L04/C01", "282,20"}, {"F25B/L04/C01", "1302,80"}, {"F15B/L04/C02", "0,00"}}},
    {"produtos_imune_substituto_15A_e_25A", "5/1/0/0", false, {"04B 090100101"}, "F09B/L001/C02", "1000,00",
     {{"F15A/L03/C01", "50,80"}, {"F25A/L03/C01", "234,40"}}},
    {"produtos_imune_contribuinte_so_cofins", "5/1/0/0", false, {"04A 090100101"}, "F19A/L001/C02", "1000,00",
     {{"F25A/L02/C01", "234,40"}, {"F15A/L02/C01", "0,00"}}},
    {"produtos_isenta_listada_cumulativa_so_cofins", "6/9/3/0", false, {"05A 100100101"}, "F20A/L001/C02", "1,000",
     {{"F25A/L04/C01", "651,40"}, {"F15A/L04/C01", "0,00"}}},
    {"produtos_isenta_listada_nao_cumulativa_substituto", "6/9/1/1", false, {"04B 090100501"}, "F09B/L001/C02",
     "1000,00", {{"F15B/L03/C01", "15,00"}, {"F25B/L03/C01", "69,00"}}},
    {"produtos_isenta_listada_parcial_substituto_grupo", "6/9/2/1", false, {"04B 090100501"}, "F09B/L001/C02",
     "2000,00",
     {{"F15B/L03/C02", "30,00"}, {"F15B/L03/C01", "0,00"}, {"F25B/L03/C02", "138,00"}, {"F25B/L03/C01", "0,00"}}},
    {"produtos_isenta_listada_parcial_contribuinte_cofins", "6/9/2/1", false, {"04A 090100101", "04A 090100501"},
     "F19A/L002/C02", "1000,00", {{"F25B/L02/C02", "69,00"}, {"F25B/L02/C01", "0,00"}}},
    {"produtos_semestral_quarto_mes", "1/0/2/1", true, {"04A 090100101"}, "F09A/L001/C02/M4", "3000,00",
     {{"F15B/L02/C01/M4", "152,40"}, {"F25B/L02/C01/M4", "703,20"}, {"F15B/L02/C01", "0,00"},
      {"F15B/L02/C01/M5", "0,00"}}},

    // Credit-control sheets 14 and 24: positions 08, 09, 12 and 13 of each type's block.
    {"controle_13A_tipo4_linha412", "1/0/1/1", false, {"13A 1 2009 100,00", "13A 4 2009 40,00"}, "F13A/L02/C06",
     "45,00",
     {{"F14/L412/C01", "45,00"}, {"F14/L112/C01", "100,00"}, {"F14/L414/C01", "-45,00"}, {"F24/L412/C01", "0,00"}}},
    {"controle_11_credito_adicionado_linha108", "1/0/1/1", false, {"11 1 2009 10,00", "11 5 2009 20,00"},
     "F11/L01/C03", "12,00",
     {{"F14/L108/C01", "12,00"}, {"F14/L508/C01", "20,00"}, {"F14/L110/C01", "12,00"}, {"F24/L108/C01", "0,00"}}},
    {"controle_12_diferido_linha609", "1/0/1/1", false, {"12 6 2009 5,00", "12 2 2009 7,00"}, "F12/L02/C08", "9,00",
     {{"F14/L609/C01", "9,00"}, {"F14/L209/C01", "0,00"}, {"F14/L610/C01", "-9,00"}}},
    {"controle_13B_tipo8_linha813", "1/0/1/1", false, {"13B 8 2009 3,00"}, "F13B/L01/C06", "8,00",
     {{"F14/L813/C01", "8,00"}, {"F14/L812/C01", "0,00"}}},
    {"controle_23A_tipo3_linha312", "1/0/1/1", false, {"23A 3 2009 1,00", "23B 3 2009 2,00"}, "F23A/L01/C06", "4,00",
     {{"F24/L312/C01", "4,00"}, {"F24/L313/C01", "2,00"}, {"F14/L312/C01", "0,00"}}},
    {"controle_21_tipo5_linha508", "1/0/1/1", false, {"21 5 2009 6,00"}, "F21/L01/C03", "11,00",
     {{"F24/L508/C01", "11,00"}, {"F14/L508/C01", "0,00"}}},
    {"controle_22_tipo4_linha409", "1/0/1/1", false, {"22 4 2009 6,00"}, "F22/L01/C08", "13,00",
     {{"F24/L409/C01", "13,00"}}},
    {"controle_23B_tipo2_linha213", "1/0/1/1", false, {"23B 2 2009 6,00"}, "F23B/L01/C06", "14,00",
     {{"F24/L213/C01", "14,00"}, {"F24/L212/C01", "0,00"}}},
    {"controle_negativo_carregado_como_zero", "1/0/1/1", false, {"13A 7 2009 0,00"}, "F13A/L01/C06", "-10,00",
     {{"F14/L712/C01", "0,00"}, {"F15B/L15/C01", "-10,00"}}},
    {"controle_isenta_listada_so_cofins", "6/9/1/1", false, {"23A 1 2009 0,00"}, "F23A/L01/C06", "3,00",
     {{"F24/L112/C01", "3,00"}, {"F25B/L09/C01", "3,00"}}},

    // Deferral lists into lines 06 to 08 of the summaries.
    {"diferimento_cumulativo_contribuicao_adicionada", "1/0/3/0", false, {"11 9 2009 10,00", "11 9 2008 20,00"},
     "F11/L01/C01", "25,00", {{"F15A/L06/C01", "35,00"}, {"F15A/L07/C01", "30,00"}, {"F25A/L06/C01", "0,00"}}},
    {"diferimento_cumulativo_credito_adicionado", "1/0/3/0", false, {"11 9 2009 10,00", "11 9 2008 20,00"},
     "F11/L02/C03", "1,00", {{"F15A/L07/C01", "21,00"}, {"F15A/L06/C01", "30,00"}}},
    {"diferimento_cumulativo_negativo_carregado_como_zero", "1/0/3/0", false, {"11 9 2009 10,00"}, "F11/L01/C01",
     "-50,00", {{"F15A/L06/C01", "0,00"}}},
    {"diferimento_cumulativo_diferida_linha08", "1/0/3/0", false, {"12 9 2009 4,00"}, "F12/L01/C02", "9,00",
     {{"F15A/L08/C01", "9,00"}, {"F15A/L06/C01", "0,00"}}},
    {"diferimento_cumulativo_cofins", "1/0/3/0", false, {"21 9 2009 5,00", "22 9 2009 1,00"}, "F21/L01/C01", "7,00",
     {{"F25A/L06/C01", "7,00"}, {"F25A/L07/C01", "5,00"}, {"F25A/L08/C01", "1,00"}, {"F15A/L06/C01", "0,00"}}},
    {"diferimento_nao_cumulativo_adicionada", "1/0/1/1", false, {"11 1 2009 10,00"}, "F11/L01/C01", "15,00",
     {{"F15B/L06/C01", "15,00"}, {"F15B/L06/C02", "0,00"}}},
    {"diferimento_nao_cumulativo_diferida_negativa", "1/0/1/1", false, {"12 1 2009 3,00"}, "F12/L01/C02", "-4,00",
     {{"F15B/L07/C01", "-4,00"}, {"F14/L109/C01", "3,00"}}},
    {"diferimento_parcial_cumulativo_na_coluna02", "1/0/2/1", false, {"11 9 2009 100,00", "11 1 2009 200,00"},
     "F11/L02/C01", "300,00", {{"F15B/L06/C02", "300,00"}, {"F15B/L06/C01", "200,00"}}},
    {"diferimento_parcial_cofins_diferida", "1/0/2/1", false, {"22 9 2009 5,00", "22 4 2009 6,00"}, "F22/L02/C02",
     "7,00", {{"F25B/L07/C02", "7,00"}, {"F25B/L07/C01", "6,00"}, {"F24/L409/C01", "6,00"}}},
    {"diferimento_previdencia_aberta", "6/7/0/0", false, {"11 9 2009 1,00", "21 9 2009 1,00"}, "F11/L01/C03", "2,00",
     {{"F15A/L07/C01", "2,00"}, {"F15A/L06/C01", "1,00"}, {"F25A/L07/C01", "1,00"}}},
    {"diferimento_poupanca_emprestimo", "6/13/0/0", false, {"21 9 2009 1,00"}, "F21/L01/C03", "3,00",
     {{"F25A/L07/C01", "3,00"}, {"F25A/L06/C01", "1,00"}}},
    {"diferimento_previdencia_fechada", "6/8/0/0", false, {"12 9 2009 1,00"}, "F12/L01/C02", "4,00",
     {{"F15A/L08/C01", "4,00"}}},
    {"diferimento_corretora", "2/0/0/0", false, {"12 9 2009 1,00"}, "F12/L01/C02", "2,50",
     {{"F15A/L08/C01", "2,50"}}},
    {"diferimento_corretora_cofins", "2/0/0/0", false, {"22 9 2009 1,00"}, "F22/L01/C02", "5,00",
     {{"F25A/L08/C01", "5,00"}}},
    {"diferimento_financeira", "3/0/0/0", false, {"11 9 2009 1,00"}, "F11/L01/C01", "6,00",
     {{"F15A/L06/C01", "6,00"}}},
    {"diferimento_seguradora_cofins", "4/0/0/0", false, {"21 9 2009 1,00"}, "F21/L01/C03", "6,50",
     {{"F25A/L07/C01", "6,50"}}},
    {"diferimento_imune_so_cofins", "5/1/0/0", false, {"21 9 2009 1,00"}, "F21/L01/C01", "6,00",
     {{"F25A/L06/C01", "6,00"}, {"F15A/L06/C01", "0,00"}}},
    {"diferimento_isenta_listada_cumulativa_so_cofins", "6/9/3/0", false, {"21 9 2009 1,00"},
     "F21/L01/C01", "4,00", {{"F25A/L06/C01", "4,00"}, {"F15A/L06/C01", "0,00"}}},
    {"diferimento_isenta_listada_nao_cumulativa_so_cofins", "6/9/1/1", false, {"21 1 2009 2,00"},
     "F21/L01/C01", "8,00", {{"F25B/L06/C01", "8,00"}, {"F15B/L06/C01", "0,00"}}},
    {"diferimento_isenta_listada_parcial", "6/9/2/1", false, {"22 9 2009 1,00", "22 1 2009 2,00"}, "F22/L02/C02",
     "3,50", {{"F25B/L07/C02", "3,50"}, {"F25B/L07/C01", "2,00"}}},

    // Discounted credits of the month and of succeeded companies, lines 09 to 16 of 15B/25B.
    {"descontados_mes_e_sucedidas_pis", "1/0/2/1", false, {"13A 1 2009 100,00", "13B 1 2009 10,00"}, "F13B/L01/C06",
     "20,00", {{"F15B/L09/C01", "120,00"}, {"F14/L113/C01", "20,00"}, {"F14/L112/C01", "100,00"}}},
    {"descontados_cumulativo_fora", "1/0/1/1", false, {"13A 5 2009 1,00", "13A 9 2009 50,00"}, "F13A/L01/C06",
     "2,00", {{"F15B/L13/C01", "2,00"}, {"F14/L512/C01", "2,00"}, {"F15B/L17/C01", "-2,00"}}},
    {"descontados_isenta_listada_cofins", "6/9/1/1", false, {"23A 8 2009 1,00", "23B 8 2009 2,00"}, "F23A/L01/C06",
     "5,00", {{"F25B/L16/C01", "7,00"}, {"F24/L812/C01", "5,00"}, {"F24/L813/C01", "2,00"}}},

    {"descontados_isenta_listada_parcial_cofins", "6/9/2/1", false, {"23A 6 2009 1,00", "23B 6 2009 2,00"},
     "F23B/L01/C06", "9,00", {{"F25B/L14/C01", "10,00"}, {"F24/L613/C01", "9,00"}, {"F25B/L14/C02", "0,00"}}},

    // Semiannual: the credit lists hold one set of amounts for the period, summed in month 1.
    {"creditos_semestral_primeiro_mes", "1/0/2/1", true, {"13A 1 2009 100,00", "11 1 2009 5,00"}, "F13A/L01/C06",
     "30,00",
     {{"F14/L112/C01", "30,00"}, {"F15B/L09/C01", "30,00"}, {"F15B/L06/C01", "5,00"}, {"F14/L112/C01/M2", "0,00"},
      {"F15B/L09/C01/M6", "0,00"}, {"F15B/L06/C01/M3", "0,00"}}},
};

// "F15B/L02/C01/M4" as sheet, line, column and month.
EnderecoCelula celulaDoCaso(const std::string& texto) {
    EnderecoCelula e;
    // Month 1 unless an "/M" part says otherwise, so monthly cases can leave it out.
    e.mes = 1;
    std::istringstream in(texto);
    std::string parte;
    // Each part is recognised by its first letter, so their order does not matter. The sheet stays
    // text because of names like "15B"; the rest goes through std::stoi, which makes "L001" and
    // "L01" the same line and throws when no digits follow the letter.
    while (std::getline(in, parte, '/')) {
        if (parte.empty()) continue;
        if (parte[0] == 'F') e.ficha = parte.substr(1);
        else if (parte[0] == 'L') e.linha = std::stoi(parte.substr(1));
        else if (parte[0] == 'C') e.coluna = std::stoi(parte.substr(1));
        else if (parte[0] == 'M') e.mes = std::stoi(parte.substr(1));
    }
    return e;
}

// The store that holds a sheet's values: its own, or the inner store of a product or list sheet.
E_FichaGenericoColunas& lojaDaFicha(Demonstrativo& d, const std::string& n) {
    // The reference returned points into the statement, so it must not be used after the statement
    // is gone.
    IConteudoValor* c = d.ConteudoFicha(n);
    if (!c) throw std::runtime_error("sem a ficha " + n);
    // A sheet that is a store itself is returned first; the casts below deal with sheets that keep
    // their cells in an inner store.
    if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) return *loja;
    if (auto* lista = dynamic_cast<E_FichaLista*>(c); lista && lista->ObjetoUnicoTela().Count() > 0)
        return *lista->ObjetoUnicoTela().Item(1);
    if (auto* produtos = dynamic_cast<E_FichaGenColsProduto*>(c); produtos && produtos->ObjetoUnicoTela().Count() > 0)
        return *produtos->ObjetoUnicoTela().Item(1);
    // Worded differently from the exception above, so a wrong case tells whether the sheet is
    // absent from the profile or is there without cells.
    throw std::runtime_error("a ficha " + n + " não tem valores");
}

TEST_F(Fiacao, CadaSomaLevaACelulaAoCentavo) {
    // Doubles as the test for the kind of step: a sheet found here registers a product from the
    // paired table, and any other sheet takes a credit record.
    const std::map<std::string, TabelaProduto> tabelas = {{"04A", TabelaProduto::ADContribuinte},
                                                          {"04B", TabelaProduto::ADSubstituto},
                                                          {"05A", TabelaProduto::AUContribuinte},
                                                          {"05B", TabelaProduto::AUSubstituto}};
    for (const auto& caso : cCASOS_SOMAS) {
        // Adds the case name to each failure inside this pass, including those raised in the
        // helpers.
        SCOPED_TRACE(caso.nome);
        // Splits the classification into its four codes: "1/0/2/1" gives qualification 1, entity
        // 0, regime 2 and import credits 1.
        std::istringstream enquadramento(caso.enquadramento);
        std::string q, e, r, i;
        std::getline(enquadramento, q, '/');
        std::getline(enquadramento, e, '/');
        std::getline(enquadramento, r, '/');
        std::getline(enquadramento, i, '/');
        auto chave = caso.semestral ? chaveSemestral() : chaveDemonstrativo();
        chave.QualificacaoPJ(q);
        chave.TipoEntidade(e);
        chave.RegimeApuracao(r);
        chave.RegimeApuracaoCreditosImportacao(i);
        auto d = construir(chave);
        ASSERT_TRUE(d);
        // Also used as the last month of validity for the products, so they cover the whole period
        // of the statement.
        const int meses = d->Meses()->Count();
        ASSERT_EQ(meses, caso.semestral ? 6 : 1);

        for (const std::string passo : caso.preparo) {
            std::istringstream in(passo);
            std::string ficha, codigo, ano, valor;
            in >> ficha >> codigo >> ano >> valor;
            // A product step has two words, so the year and the amount stay empty and are not used
            // on this path.
            if (auto t = tabelas.find(ficha); t != tabelas.end()) {
                ASSERT_TRUE(cadastro(*d, ficha).InserirProduto(produto(t->second, codigo), 1, meses)) << passo;
                continue;
            }
            // The same amount goes into all the amount columns of the record. The source cell then
            // changes one of them, so a sum reading the wrong column keeps the prepared amount and
            // gives itself away.
            auto c = credito(ficha, codigo, ano, valor, valor);
            c->ContribuicaoDiferida(valor);
            c->CreditoAdicionado(valor);
            c->CreditoDiferidoMes(valor);
            ASSERT_GT(inserir(*d, c), 0) << passo;
        }

        const EnderecoCelula fonte = celulaDoCaso(caso.fonte);
        bool ok = true;
        // The source may be a cell of a product or list sheet, which is why it goes through
        // lojaDaFicha; the targets are summary and control sheets, and ler reaches those directly.
        lojaDaFicha(*d, fonte.ficha).Valores(fonte.mes, fonte.coluna, fonte.linha, caso.valor, ok);
        ASSERT_TRUE(ok) << caso.fonte << " = " << caso.valor;
        for (const auto& [alvo, quantia] : caso.esperado) {
            const EnderecoCelula a = celulaDoCaso(alvo);
            // Amounts are compared as formatted text, so a difference of one cent fails the case.
            EXPECT_EQ(ler(*d, a.ficha, a.linha, a.coluna, a.mes), quantia) << alvo;
        }
    }
}


// A deferral record altered from a non-cumulative type into the cumulative one under the
// partial regime: its old amount leaves column 01 at once (an alteration does not zero the
// row first) and its new amount reaches column 02.
TEST_F(Fiacao, AlteracaoDeRegimeMudaODiferimentoDeColuna) {
    auto d = construir();
    ASSERT_TRUE(d);
    ASSERT_EQ(inserir(*d, credito("11", "1", "2009", "0,00", "100,00")), 1);
    ASSERT_EQ(inserir(*d, credito("11", "4", "2009", "0,00", "200,00")), 2);
    EXPECT_EQ(ler(*d, "15B", 6, 1), "300,00");
    // After this the type 4 record moves up to order 1 and its 200,00 is all that column 1 may
    // hold: 300,00 - 100,00.
    remover(*d, "11", 1, true);
    EXPECT_EQ(ler(*d, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*d, "15B", 6, 2), "0,00");
    // Type 9 sorts behind type 4, so the altered record comes back at position 2, and its 50,00
    // belongs in column 2.
    ASSERT_EQ(inserir(*d, credito("11", "9", "2009", "0,00", "50,00")), 2);
    EXPECT_EQ(ler(*d, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*d, "15B", 6, 2), "50,00");
    bool ok = true;
    lista(*d, "11").ObjetoUnicoTela().Item(1)->Valores(1, 1, 2, "70,00", ok);
    EXPECT_EQ(ler(*d, "15B", 6, 2), "70,00");
    EXPECT_EQ(ler(*d, "15B", 6, 1), "200,00");
}

// A semiannual statement reloads with the sums of every month, also of a product valid from
// the third month, and they keep following the values typed after the reload.
TEST_F(Fiacao, SemestralRecarregadoComAsSomasDeCadaMes) {
    auto d = servico->criar(chaveSemestral());
    ASSERT_TRUE(d);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100101"), 1, 6));
    // Valid from month 3, so this product's sums must exist in months 3 to 6 and come back for
    // those months when the file is read.
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100501"), 3, 6));
    bool ok = true;
    linhasProdutos(*d, "09A").Valores(4, 2, 1, "3000,00", ok);
    linhasProdutos(*d, "09A").Valores(5, 2, 2, "1000,00", ok);
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "100,00")), 1);
    ASSERT_TRUE(d->salvar());
    const auto ligacoes = ouvintes(*d);

    auto c = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(c);
    // The description of a listener includes its month, so a sum restored in the wrong month makes
    // the sets differ.
    EXPECT_EQ(ouvintes(*c), ligacoes);
    EXPECT_EQ(ler(*c, "15B", 2, 1, 4), "152,40");
    EXPECT_EQ(ler(*c, "15B", 2, 2, 5), "15,00");
    EXPECT_EQ(ler(*c, "15B", 9), "100,00");
    // The reloaded base of 3 000,00 is typed over: 1 000,00 x 5,08 % = 50,80 for PIS and x 23,44 %
    // = 234,40 for Cofins, whose base has to be carried across again.
    linhasProdutos(*c, "09A").Valores(4, 2, 1, "1000,00", ok);
    EXPECT_EQ(ler(*c, "15B", 2, 1, 4), "50,80");
    EXPECT_EQ(ler(*c, "25B", 2, 1, 4), "234,40");
    // Retypes the discounted credit of the reloaded record; one change has to reach the summary
    // and the control sheet alike.
    lista(*c, "13A").ObjetoUnicoTela().Item(1)->Valores(1, 6, 1, "60,00", ok);
    EXPECT_EQ(ler(*c, "15B", 9), "60,00");
    EXPECT_EQ(ler(*c, "14", 112), "60,00");
}

}  // namespace
}  // namespace zezav::teste
