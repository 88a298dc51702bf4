// The cross-sheet wiring in built statements: typing, registering products and entering
// credits reach the summary and control sheets, checked against amounts worked out by hand;
// the listeners stay exactly those the operations need; no shipped profile forms a cycle.

#include <gtest/gtest.h>

#include <set>

#include "core/TabelaXml.h"
#include "model/E_FichaCredito.h"
#include "model/E_FichaGenColsProduto.h"
#include "model/E_FichaGenericoColunas.h"
#include "model/E_FichaSelecaoProdutos.h"
#include "model/S_Ficha.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"

namespace zezav::teste {
namespace {

class Fiacao : public AmbienteDemonstrativo {
protected:
    std::unique_ptr<Demonstrativo> construir(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
        auto d = persistencia->fabricaDemonstrativo().Construir(chave);
        if (!d) ADD_FAILURE() << "demonstrativo não construído";
        return d;
    }
    static E_FichaGenericoColunas& folha(Demonstrativo& d, const std::string& n) {
        auto* f = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(n));
        if (!f) throw std::runtime_error("sem a ficha " + n);
        return *f;
    }
    static std::string ler(Demonstrativo& d, const std::string& n, int linha, int coluna = 1, int mes = 1) {
        return folha(d, n).Valores(mes, coluna, linha);
    }
    static bool escrever(Demonstrativo& d, const std::string& n, int linha, const std::string& texto, int coluna = 1,
                         int mes = 1) {
        bool ok = true;
        folha(d, n).Valores(mes, coluna, linha, texto, ok);
        return ok;
    }
    static E_FichaCredito& lista(Demonstrativo& d, const std::string& n) {
        return dynamic_cast<E_FichaCredito&>(*d.ConteudoFicha(n));
    }
    static E_FichaGenericoColunas& linhasProdutos(Demonstrativo& d, const std::string& n) {
        return *dynamic_cast<E_FichaGenColsProduto&>(*d.ConteudoFicha(n)).ObjetoUnicoTela().Item(1);
    }

    // A record as the credit forms make it: the type's regime from the table, amounts by name.
    std::shared_ptr<E_Credito> credito(const std::string& ficha, const std::string& tipo, const std::string& ano,
                                       const std::string& descontado, const std::string& adicionada = "0,00") {
        auto c = std::make_shared<E_Credito>();
        c->Ficha(ficha);
        c->CodTipoCredito(tipo);
        if (auto t = servicos.Credito()->obterTipoCreditoPorCodigo(tipo)) {
            c->TipoCredito(t->Descricao());
            c->OrigemCredito(t->Origem());
            c->RegimeApuracao(t->RegimeApuracao());
        }
        c->Ano(ano);
        c->Mes("06");
        if (ficha == "13B" || ficha == "23B") c->CNPJSucedida("11444777000161");
        c->CreditoDescontado(descontado);
        c->ContribuicaoAdicionada(adicionada);
        return c;
    }
    static int inserir(Demonstrativo& d, std::shared_ptr<E_Credito> c) {
        auto& l = lista(d, c->Ficha());
        int posicao = 0;
        l.InserirCredito(std::move(c), posicao);
        S_Credito::AtribuiOrdemCredito(*l.CreditosSelecionados());
        return posicao;
    }
    static void remover(Demonstrativo& d, const std::string& ficha, int ordem, bool alterando = false) {
        auto& l = lista(d, ficha);
        l.RemoverCredito(ficha, std::to_string(ordem), alterando);
        S_Credito::AtribuiOrdemCredito(*l.CreditosSelecionados());
    }
    std::shared_ptr<Produto> produto(TabelaProduto tabela, const std::string& codigo) {
        auto p = servicos.Produto()->obterProdutoPorCodigo(tabela, codigo);
        if (!p) ADD_FAILURE() << "sem o produto " << codigo;
        return p;
    }
    static E_FichaSelecaoProdutos& cadastro(Demonstrativo& d, const std::string& n) {
        return dynamic_cast<E_FichaSelecaoProdutos&>(*d.ConteudoFicha(n));
    }
};

// Every listener of the statement, wherever it is filed, as "sheet cell <- owner month column
// operation": two statements compare whole.
std::multiset<std::string> ouvintes(const Demonstrativo& d) {
    std::multiset<std::string> r;
    auto daLoja = [&](const std::string& n, const E_FichaGenericoColunas& loja) {
        for (const auto& e : loja.colOuvidoresAlteracaoCelulas)
            for (const auto& o : e.valor->Ouvidores())
                r.insert(n + chaveCelula(e.valor->Mes(), e.valor->Coluna(), e.valor->Linha()) + " <- " +
                         o.valor->ConteudoFicha()->NumeroFicha() + " M" + std::to_string(o.valor->Mes()) + "C" +
                         std::to_string(o.valor->Coluna()) + " " + o.valor->Operacao()->Formula());
    };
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
    ASSERT_TRUE(escrever(*d, "14", 101, "1000,00"));
    EXPECT_EQ(ler(*d, "14", 114), "1000,00");

    ASSERT_EQ(inserir(*d, credito("13A", "1", "2009", "100,00")), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    EXPECT_EQ(ler(*d, "14", 114), "900,00");
    EXPECT_EQ(ler(*d, "15B", 9), "100,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-100,00");  // nothing due yet: 0,00 - 100,00

    ASSERT_EQ(inserir(*d, credito("13A", "1", "2008", "250,50")), 1);  // sorts first
    ASSERT_EQ(inserir(*d, credito("13B", "1", "2009", "10,00")), 1);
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
    EXPECT_EQ(ler(*d, "14", 114), "739,50");
    EXPECT_EQ(ler(*d, "15B", 9), "260,50");
    // Every record gone: every sum back to zero.
    remover(*d, "13A", 1);
    remover(*d, "13A", 1);
    remover(*d, "13B", 1);
    remover(*d, "23A", 1);
    for (int linha : {112, 113, 412, 512}) EXPECT_EQ(ler(*d, "14", linha), "0,00") << linha;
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
    ASSERT_TRUE(ad.InserirProduto(produto(TabelaProduto::ADContribuinte, "090100501"), 1, 1));  // PIS 1,50 Cofins 6,90
    ASSERT_TRUE(ad.InserirProduto(produto(TabelaProduto::ADContribuinte, "090100101"), 1, 1));  // PIS 5,08 Cofins 23,44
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
    linhasProdutos(*d, "10A").Valores(1, 2, 1, "2,000", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ler(*d, "15B", 4, 1), "282,20");
    EXPECT_EQ(ler(*d, "25B", 4, 1), "1302,80");
    EXPECT_EQ(ler(*d, "15B", 4, 2), "0,00");

    ASSERT_TRUE(ad.RemoverProduto("090100101"));
    EXPECT_EQ(ler(*d, "15B", 2, 1), "42,10");
    EXPECT_EQ(ler(*d, "15B", 2, 2), "60,00");
    EXPECT_EQ(ler(*d, "25B", 2, 1), "194,20");
    EXPECT_EQ(ler(*d, "25B", 2, 2), "276,00");
    ASSERT_TRUE(ad.RemoverProduto("090100201"));
    ASSERT_TRUE(ad.RemoverProduto("090100501"));
    ASSERT_TRUE(au.RemoverProduto("100100101"));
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
        EXPECT_EQ(folha(*d, "14").obterCalculosTransportes(mes, 1).Count(),
                  folha(*d, "14").obterCalculosTransportes(1, 1).Count() - 1);
    }
}

// Under the partial regime a deferral record lands in the column of its own regime; a stored
// statement reloads to the same values and the same sums, saves to the same bytes, and its
// sums keep following the lists.
TEST_F(Fiacao, RegimeParcialRecarregadoNaMesmaColunaEGravacaoIdentica) {
    auto d = servico->criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    ASSERT_EQ(inserir(*d, credito("11", "9", "2009", "0,00", "300,00")), 1);
    ASSERT_EQ(inserir(*d, credito("11", "1", "2009", "0,00", "200,00")), 1);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090100501"), 1, 1));
    bool ok = true;
    linhasProdutos(*d, "09A").Valores(1, 2, 1, "1000,00", ok);
    EXPECT_EQ(ler(*d, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*d, "15B", 6, 2), "300,00");
    EXPECT_EQ(ler(*d, "15B", 2, 2), "15,00");
    ASSERT_TRUE(d->salvar());
    const std::string arquivo = d->nomeArquivo();
    const std::string bytes = lerBytes(arquivo);
    const auto ligacoes = ouvintes(*d);

    auto carregado = servico->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(carregado);
    EXPECT_EQ(ler(*carregado, "15B", 6, 1), "200,00");
    EXPECT_EQ(ler(*carregado, "15B", 6, 2), "300,00");
    EXPECT_EQ(ouvintes(*carregado), ligacoes);
    ASSERT_TRUE(carregado->salvar());
    EXPECT_EQ(lerBytes(arquivo), bytes);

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
    ASSERT_EQ(inserir(*d, credito("13A", "2", "2009", "5,00")), 1);
    ASSERT_EQ(inserir(*d, credito("11", "1", "2009", "0,00", "7,00")), 1);
    ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090200101"), 1, 1));
    const auto antes = ouvintes(*d);
    for (int i = 0; i < 100; ++i) {
        const std::string tipo = std::to_string(1 + i % 8);
        for (const char* n : {"13A", "13B", "11", "23A"}) {
            const int p = inserir(*d, credito(n, tipo, i % 2 ? "2007" : "2010", "1,00", "1,00"));
            ASSERT_GT(p, 0) << n << " " << i;
            remover(*d, n, p, i % 3 == 0);
        }
        const std::string codigo = i % 2 ? "090100101" : "090300101";
        ASSERT_TRUE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, codigo), 1, 1));
        ASSERT_TRUE(cadastro(*d, "04A").RemoverProduto(codigo));
    }
    EXPECT_EQ(ouvintes(*d).size(), antes.size());
    EXPECT_EQ(ouvintes(*d), antes);
    // Wiring every store again changes nothing either.
    S_Ficha servicoFicha;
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
    ASSERT_EQ(inserir(*d, credito("13A", "1", "2010", "100000000005,00")), 2);
    EXPECT_EQ(ler(*d, "14", 112), "99999999995,00");
    EXPECT_EQ(ler(*d, "14", 114), "-99999999995,00");
    EXPECT_EQ(ler(*d, "15B", 9), "99999999995,00");
    EXPECT_EQ(ler(*d, "15B", 17), "-99999999995,00");
    remover(*d, "13A", 1);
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
    ChaveAspectoLinha ruim = l.ChaveAspecto();
    ruim.RegimeApuracao = "dois";
    l.definirTiposDasLinhasPorMesColuna("13A", ruim);
    EXPECT_EQ(inserir(*d, credito("13A", "1", "2008", "30,00")), 0);
    EXPECT_EQ(l.CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    remover(*d, "13A", 1);
    EXPECT_EQ(l.CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(ler(*d, "14", 112), "100,00");
    EXPECT_EQ(ler(*d, "15B", 9), "100,00");
    EXPECT_EQ(ouvintes(*d), ligacoes);
    // The record put back still feeds the sums.
    bool ok = true;
    l.ObjetoUnicoTela().Item(1)->Valores(1, 6, 1, "80,00", ok);
    EXPECT_EQ(ler(*d, "15B", 9), "80,00");

    auto somas = [&] {
        std::vector<std::string> r;
        for (const auto& e : folha(*d, "15B").obterCalculosTransportes(1, 1)) r.push_back(e.valor->Formula());
        return r;
    };
    const auto antes = somas();
    auto& p = dynamic_cast<E_FichaGenColsProduto&>(*d->ConteudoFicha("09A"));
    p.definirTiposDasLinhasPorMesColuna("09A", ruim);
    EXPECT_FALSE(cadastro(*d, "04A").InserirProduto(produto(TabelaProduto::ADContribuinte, "090200101"), 1, 1));
    EXPECT_EQ(cadastro(*d, "04A").ProdutosSelecionados().Count(), 1);
    EXPECT_EQ(somas(), antes);
}

// Every shipped profile, with products on every product sheet and credits of every type on
// every list, forms no cycle of operations.
TEST_F(Fiacao, NenhumPerfilFormaCiclo) {
    DocumentoTabela perfis;
    ASSERT_TRUE(perfis.carregar(lerTextoTabela(Programa::caminhoTabela("Perfis.xml").string())));
    const std::pair<const char*, std::vector<std::pair<TabelaProduto, const char*>>> cadastros[] = {
        {"04A", {{TabelaProduto::ADContribuinte, "090100101"}, {TabelaProduto::ADContribuinte, "090100501"}}},
        {"04B", {{TabelaProduto::ADSubstituto, "090100101"}, {TabelaProduto::ADSubstituto, "090100501"}}},
        {"05A", {{TabelaProduto::AUContribuinte, "100100101"}}},
        {"05B", {{TabelaProduto::AUSubstituto, "100100101"}}},
    };
    int perfisVistos = 0;
    for (const auto& linha : perfis.linhas()) {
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
            if (!c) continue;
            for (const auto& [tabela, codigo] : produtos) {
                auto p = servicos.Produto()->obterProdutoPorCodigo(tabela, codigo);
                ASSERT_TRUE(p && c->InserirProduto(p, 1, 1)) << rotulo << " " << numero << " " << codigo;
            }
        }
        for (const auto& e : d->Perfil()->Fichas()) {
            if (!dynamic_cast<E_FichaCredito*>(e.valor->conteudo())) continue;
            for (int tipo = 1; tipo <= 9; ++tipo)
                ASSERT_GT(inserir(*d, credito(e.valor->Numero(), std::to_string(tipo), "2009", "1,00", "1,00")), 0)
                    << rotulo << " " << e.valor->Numero() << " " << tipo;
        }
        std::vector<E_FichaGenericoColunas*> lojas;
        for (const auto& e : d->Perfil()->Fichas()) {
            IConteudoValor* c = e.valor->conteudo();
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) lojas.push_back(loja);
            if (auto* l = dynamic_cast<E_FichaLista*>(c); l && l->ObjetoUnicoTela().Count() > 0)
                lojas.push_back(l->ObjetoUnicoTela().Item(1).get());
        }
        const auto ciclo = S_Ficha::procurarCicloOperacoes(lojas);
        std::string texto;
        for (const auto& celula : ciclo) texto += celula.chave() + " ";
        EXPECT_TRUE(ciclo.empty()) << rotulo << ": " << texto;
        ++perfisVistos;
    }
    EXPECT_GT(perfisVistos, 40);
}

}  // namespace
}  // namespace zezav::teste
