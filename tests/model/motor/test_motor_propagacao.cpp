// Propagation of one edit through the listeners: the exact cells it changes, across sheets;
// full rollback after a refusal anywhere in the cascade; cycles refused.

#include <gtest/gtest.h>

#include <set>

#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

using Diferencas = std::map<std::string, std::pair<std::string, std::string>>;

// 06A: L03 = L01 + L02, L04 = L03 * 0,0165 (positive)
// 08B: L01 carried from F06A/L03/C01, L02 = L01 * 2
// 15A: L01 carried from F08B/L02/C01 + F06A/L04/C01
struct Cadeia : ::testing::Test {
    PlanilhaTeste p;
    void SetUp() override {
        p.folha("06A", 1, 5, {{'C', 1, 3, "L01 + L02"}, {'C', 1, 4, "L03 * 0,0165", true}});
        p.folha("08B", 1, 3, {{'T', 1, 1, "F06A/L03/C01"}, {'C', 1, 2, "L01 * 2"}});
        p.folha("15A", 1, 2, {{'T', 1, 1, "F08B/L02/C01 + F06A/L04/C01"}});
        p.ligar();
    }
};

TEST_F(Cadeia, UmaEdicaoAlcancaOutraFolha) {
    ASSERT_TRUE(p.escrever("F06A/L02/C01", "100,00"));
    auto antes = p.retrato();
    ASSERT_TRUE(p.escrever("F06A/L01/C01", "1.000,00"));
    EXPECT_EQ(PlanilhaTeste::diferencas(antes, p.retrato()),
              (Diferencas{
                  {"06AM1C1L1", {"0,00", "1.000,00"}},
                  {"06AM1C1L3", {"100,00", "1100,00"}},   // 1000 + 100
                  {"06AM1C1L4", {"1,65", "18,15"}},       // 1100 x 0,0165
                  {"08BM1C1L1", {"100,00", "1100,00"}},   // carried
                  {"08BM1C1L2", {"200,00", "2200,00"}},   // 1100 x 2
                  {"15AM1C1L1", {"201,65", "2218,15"}},   // 2200 + 18,15
              }));
}

TEST_F(Cadeia, RecusaNoFundoRestauraTudo) {
    ASSERT_TRUE(p.escrever("F06A/L01/C01", "10,00"));
    auto antes = p.retrato();
    // 08B L02 = L01 x 2 leaves the amount range only at the end of the chain; by then 06A L03,
    // 06A L04 and 08B L01 were recomputed from the refused input.
    EXPECT_FALSE(p.escrever("F06A/L02/C01", "499999999999,99"));
    EXPECT_TRUE(PlanilhaTeste::diferencas(antes, p.retrato()).empty());
    // The engine is usable afterwards.
    EXPECT_TRUE(p.escrever("F06A/L02/C01", "5,00"));
    EXPECT_EQ(p.ler("F15A/L01/C01"), "30,25");  // (10 + 5) x 2 + 0,2475 -> 0,25
}

TEST(Propagacao, SegundoOuvinteRecusaPrimeiroTambemVolta) {
    // L01 has three listeners: L02 = L01 + 1, L03 = L01 * 1000000 (refused for large L01),
    // L04 = L01 - 1 (never runs after the refusal).
    PlanilhaTeste p;
    p.folha("07A", 1, 4, {{'C', 1, 2, "L01 + 1"}, {'C', 1, 3, "L01 * 1000000"}, {'C', 1, 4, "L01 - 1"}});
    p.ligar();
    ASSERT_TRUE(p.escrever("F07A/L01/C01", "2,00"));
    auto antes = p.retrato();
    EXPECT_FALSE(p.escrever("F07A/L01/C01", "2000000,00"));
    EXPECT_TRUE(PlanilhaTeste::diferencas(antes, p.retrato()).empty());
    EXPECT_EQ(p.ler("F07A/L02/C01"), "3,00");
}

TEST(Propagacao, MesmaCelulaDuasVezesEValorRepetido) {
    PlanilhaTeste p;
    auto& f = p.folha("07A", 1, 3, {{'C', 1, 2, "L01 + L01"}});
    p.ligar();
    auto lista = f.colOuvidoresAlteracaoCelulas.Item(chaveCelula(1, 1, 1));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Ouvidores().Count(), 2);  // one listener per cell token
    ASSERT_TRUE(p.escrever("F07A/L01/C01", "4,00"));
    EXPECT_EQ(p.ler("F07A/L02/C01"), "8,00");
    bool r = true;
    f.Carregando(true);
    f.Valores(1, 1, 2, "0,00", r);
    f.Carregando(false);
    ASSERT_TRUE(p.escrever("F07A/L01/C01", "4,00"));  // the same value still runs the listeners
    EXPECT_EQ(p.ler("F07A/L02/C01"), "8,00");
}

// An operation the engine cannot re-run (neither a calculation nor a carried value) stops the
// propagation: the listener answers False, the write is refused and the cell keeps its text.
// Run directly on its store, such an operation writes nothing and answers False too.
TEST(Propagacao, OperacaoDesconhecidaRecusaAEscrita) {
    struct OperacaoDesconhecida : IOperacao {
        std::string Operacao() const override { return "X"; }
        std::string Formula() const override { return "L01"; }
    };
    PlanilhaTeste p;
    auto& f = p.folha("07A", 1, 2);
    auto operacao = std::make_shared<OperacaoDesconhecida>();
    auto ouvinte = std::make_shared<E_OuvidorAlteracaoCelula>();
    ouvinte->Mes(1);
    ouvinte->Coluna(1);
    ouvinte->ConteudoFicha(&f);
    ouvinte->Operacao(operacao);
    ouvinte->Demonstrativo(&p);
    f.inserirOuvidorAlteracaoCelula(1, 1, 1, ouvinte);
    EXPECT_FALSE(f.executaOperacao(1, 1, operacao, &p));
    EXPECT_FALSE(ouvinte->executa());
    EXPECT_FALSE(p.escrever("F07A/L01/C01", "7,00"));
    EXPECT_EQ(p.ler("F07A/L01/C01"), "0,00");
}

TEST(Propagacao, CelulaSemOuvintes) {
    PlanilhaTeste p;
    auto& f = p.folha("07A", 1, 2);
    EXPECT_TRUE(f.avisarOuvidores(1, 1, 1));
    EXPECT_TRUE(p.escrever("F07A/L01/C01", "1,00"));
    EXPECT_EQ(f.colOuvidoresAlteracaoCelulas.Count(), 0);
}

// 07A L01 -> L02 -> 08B L01 -> 07A L01:
//   07A L02 = L01 + 1
//   08B L01 = F07A/L02/C01
//   07A L01 = F08B/L01/C01 (carried)
TEST(Ciclos, CicloEntreFolhasRecusado) {
    PlanilhaTeste p;
    p.folha("07A", 1, 3, {{'C', 1, 2, "L01 + 1"}, {'T', 1, 1, "F08B/L01/C01"}});
    p.folha("08B", 1, 2, {{'T', 1, 1, "F07A/L02/C01"}});
    p.ligar();
    auto antes = p.retrato();
    EXPECT_FALSE(p.escrever("F07A/L01/C01", "5,00"));
    EXPECT_TRUE(PlanilhaTeste::diferencas(antes, p.retrato()).empty());
    EXPECT_TRUE(p.escrever("F07A/L03/C01", "5,00"));  // cells outside the cycle stay editable

    auto ciclo = S_Ficha::procurarCicloOperacoes(p.folhasDeLinhas());
    ASSERT_GE(ciclo.size(), 4u);
    EXPECT_EQ(ciclo.front(), ciclo.back());
    std::set<std::string> celulas;
    for (const auto& c : ciclo) celulas.insert(c.chave());
    EXPECT_EQ(celulas, (std::set<std::string>{"07AM1C1L1", "07AM1C1L2", "08BM1C1L1"}));
}

TEST(Ciclos, FormulaQueLeOProprioAlvo) {
    // L01 = L01 + 1: the write into L01 announces L01, whose listener writes L01 again.
    PlanilhaTeste p;
    p.folha("07A", 1, 2, {{'C', 1, 1, "L01 + 1"}});
    p.ligar();
    EXPECT_FALSE(p.escrever("F07A/L01/C01", "5,00"));
    EXPECT_EQ(p.ler("F07A/L01/C01"), "0,00");
    EXPECT_EQ(S_Ficha::procurarCicloOperacoes(p.folhasDeLinhas()).size(), 2u);
}

TEST(Ciclos, SemCicloNadaEncontrado) {
    PlanilhaTeste p;
    // A diamond: L04 reads L02 and L03, which both read L01. Not a cycle.
    p.folha("07A", 1, 4, {{'C', 1, 2, "L01 * 2"}, {'C', 1, 3, "L01 * 3"}, {'C', 1, 4, "L02 + L03"}});
    p.ligar();
    EXPECT_TRUE(S_Ficha::procurarCicloOperacoes(p.folhasDeLinhas()).empty());
    EXPECT_TRUE(p.escrever("F07A/L01/C01", "1,00"));
    EXPECT_EQ(p.ler("F07A/L04/C01"), "5,00");
}

TEST(ListaOuvidores, ChavesDeOuvinte) {
    auto ouvinte = [] { return std::make_shared<E_OuvidorAlteracaoCelula>(); };
    E_ListaOuvidoresAltCel lista;
    auto a = ouvinte(), b = ouvinte(), c = ouvinte(), d = ouvinte();
    lista.removeOuvidorComChave("15AM1C4L3");
    lista.insereOuvidorComChave(a, "M1C4L3", "15AM1C4L3");
    lista.removeOuvidorComChave("15AM1C4L3");
    lista.insereOuvidorComChave(b, "M1C4L3", "15AM1C4L3");
    EXPECT_EQ(lista.Ouvidores().Count(), 1);
    EXPECT_EQ(lista.Ouvidores().obtemChaveProdutoCredito(), "|15AM1C4L3|");

    lista.insereOuvidor(d);  // unkeyed, between keyed ones
    lista.insereOuvidorComChave(c, "M1C4L3", "25AM1C4L3");
    lista.removeOuvidorComChave("15am1c4l3");  // exact comparison
    EXPECT_EQ(lista.Ouvidores().Count(), 3);
    lista.removeOuvidorComChave("15AM1C4L3");
    ASSERT_EQ(lista.Ouvidores().Count(), 2);
    EXPECT_EQ(lista.Ouvidores().Item(1), d);
    EXPECT_EQ(lista.Ouvidores().Item(2), c);
    EXPECT_EQ(lista.Ouvidores().obtemChaveProdutoCredito(), "|25AM1C4L3|");
    lista.removeOuvidorComChave("25AM1C4L3");
    EXPECT_EQ(lista.Ouvidores().Item(1), d);  // the unkeyed listener is never taken for a keyed one
    // An incomplete listener refuses instead of failing.
    EXPECT_FALSE(lista.avisarOuvidores());
}

}  // namespace
}  // namespace zezav::teste
