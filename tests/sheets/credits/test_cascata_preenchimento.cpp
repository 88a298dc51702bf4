// The credit period cascade per sheet, over the shipped tables and over types made here (two
// windows in one year, origins out of order), and the month's credit prefill and total over a
// statement of the shipped tables.
#include <gtest/gtest.h>

#include "comum/ProgramaTemporario.h"
#include "reference/S_Credito.h"
#include "sheets/credits/CascataCredito.h"
#include "sheets/credits/EntradaTeste.h"
#include "sheets/credits/PreenchimentoCredito.h"
#include "sheets/credits/QuadroTeste.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

std::vector<long> faixa(long de, long ate) {
    std::vector<long> r;
    for (long a = de; a <= ate; ++a) r.push_back(a);
    return r;
}

class CascataDistribuida : public ::testing::Test {
protected:
    CascataCredito cascata(const std::string& ficha) {
        return CascataCredito(ConfiguracaoCascata::daFicha(ficha), creditos.obterTodosTiposCredito(),
                              creditos.obterTodosOrigemCredito());
    }
    ProgramaDistribuido programa;
    S_Credito creditos;
};

TEST_F(CascataDistribuida, CreditosDoMes) {
    for (const char* ficha : {"13A", "13B"}) {
        auto c = cascata(ficha);
        // The origin table's origins that hold non-cumulative types.
        EXPECT_EQ(textos(c.origens({})), (std::vector<std::string>{"Aquisição no Mercado Interno", "Importação"})) << ficha;
        EXPECT_EQ(dados(c.tipos({}, "Aquisição no Mercado Interno")), (std::vector<long>{1, 2, 3, 4, 5}));
        EXPECT_EQ(dados(c.tipos({}, "Importação")), (std::vector<long>{6, 7, 8}));
        EXPECT_TRUE(c.tipos({}, "Regime Cumulativo").empty());
        EXPECT_EQ(dados(c.anos({}, 1)), faixa(2002, 2012)) << ficha;
        EXPECT_EQ(dados(c.meses({}, 1, 2002)), std::vector<long>{12});
        EXPECT_EQ(textos(c.meses({}, 1, 2002)), std::vector<std::string>{"Dezembro"});
    }
    // Cofins windows on the Cofins twin.
    auto cofins = cascata("23A");
    EXPECT_EQ(dados(cofins.anos({}, 1)), faixa(2004, 2012));
    EXPECT_EQ(dados(cofins.meses({}, 1, 2004)), faixa(2, 12));
    // A sheet of no family offers no period.
    EXPECT_TRUE(cascata("14").anos({}, 1).empty());
}

TEST_F(CascataDistribuida, RegimePrimeiro) {
    auto c = cascata("11");
    EXPECT_EQ(textos(CascataCredito::regimes()), (std::vector<std::string>{"Cumulativo", "Não-Cumulativo"}));
    EXPECT_TRUE(c.origens({}).empty());
    EXPECT_EQ(textos(c.origens("Não-Cumulativo")), (std::vector<std::string>{"Aquisição no Mercado Interno", "Importação"}));
    // The cumulative regime: its one type's origin and caption, and its windows.
    EXPECT_EQ(textos(c.origens("Cumulativo")), std::vector<std::string>{"Regime Cumulativo"});
    EXPECT_EQ(textos(c.tipos("Cumulativo", "Regime Cumulativo")),
              std::vector<std::string>{"Contribuição do Regime Cumulativo"});
    EXPECT_EQ(dados(c.anos("Cumulativo", 0)), faixa(1999, 2012));
    EXPECT_EQ(dados(c.meses("Cumulativo", 0, 1999)), faixa(2, 12));
    // The balances at 31 December stop at 2005.
    auto saldos = cascata("29B");
    EXPECT_EQ(dados(saldos.anos("Não-Cumulativo", 1)), faixa(2004, 2005));
    EXPECT_EQ(dados(saldos.anos("Cumulativo", 0)), faixa(1999, 2005));
    EXPECT_TRUE(saldos.meses("Cumulativo", 0, 2006).empty());
}

// A type with two windows in one year and origins whose types are not adjacent.
TEST(CascataCredito, JanelasDoMesmoAnoEOrigensRepetidas) {
    auto tipos = std::make_shared<ColecaoTiposCredito>();
    auto tipo = [&](int codigo, const char* origem, const char* regime) {
        auto t = std::make_shared<E_TipoCredito>();
        t->codigo(codigo);
        t->Origem(origem);
        t->RegimeApuracao(regime);
        t->Descricao("Tipo " + std::to_string(codigo));
        tipos->Add(t);
        return t;
    };
    auto janela = [](E_TipoCredito& t, const char* ano, const char* de, const char* ate) {
        auto v = std::make_shared<E_Vigencia>();
        v->Ano(ano);
        v->MesInicial(de);
        v->MesFinal(ate);
        t.VigenciaPis().Add(v);
    };
    auto a = tipo(1, "A", "Não-Cumulativo");
    janela(*a, "2009", "1", "3");
    janela(*a, "2008", "5", "12");
    janela(*a, "2009", "7", "9");
    tipo(2, "B", "Não-Cumulativo");
    tipo(3, "A", "Não-Cumulativo");
    auto c = tipo(9, "C", "Cumulativo");
    janela(*c, "2003", "1", "12");

    CascataCredito deferimento(ConfiguracaoCascata::daFicha("11"), tipos, nullptr);
    EXPECT_EQ(textos(deferimento.origens("Não-Cumulativo")), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(dados(deferimento.tipos("Não-Cumulativo", "A")), (std::vector<long>{1, 3}));
    // Each year once, ascending; a year lists the months of all its windows.
    EXPECT_EQ(dados(deferimento.anos("Não-Cumulativo", 1)), (std::vector<long>{2008, 2009}));
    EXPECT_EQ(dados(deferimento.meses("Não-Cumulativo", 1, 2009)), (std::vector<long>{1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(dados(deferimento.anos("Cumulativo", 1)), std::vector<long>{2003});
    EXPECT_TRUE(deferimento.anos("Não-Cumulativo", 7).empty());

    // Without a regime list the origin table gives the order, and only origins with types of
    // the sheet's regime are offered.
    auto origens = std::make_shared<ColecaoOrigensCredito>();
    for (const char* o : {"C", "B", "A", "D"}) {
        auto x = std::make_shared<E_OrigemCredito>();
        x->Descricao(o);
        origens->Add(x);
    }
    CascataCredito creditosMes(ConfiguracaoCascata::daFicha("13A"), tipos, origens);
    EXPECT_EQ(textos(creditosMes.origens({})), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(dados(creditosMes.origens({})), (std::vector<long>{2, 3}));
}

// ---------------------------------------------------------------- prefill and total

TEST(TotalCreditoApurado, FaixaDoValorDeCredito) {
    EXPECT_EQ(totalCreditoApurado(dec("1000"), dec("200"), dec("300")), dec("900"));
    EXPECT_EQ(totalCreditoApurado(dec("0"), std::nullopt, dec("50")), dec("-50"));
    EXPECT_EQ(totalCreditoApurado(dec("999999999999,99"), {}, {}), dec("999999999999,99"));
    EXPECT_EQ(totalCreditoApurado(dec("999999999999,99"), dec("0,01"), {}), std::nullopt);
    EXPECT_EQ(totalCreditoApurado(dec("-99999999999,99"), {}, {}), dec("-99999999999,99"));
    EXPECT_EQ(totalCreditoApurado({}, {}, dec("100000000000")), std::nullopt);
}

class Preenchimento13A : public AmbienteListas {};

TEST_F(Preenchimento13A, PorTipoDaTabela) {
    S_Credito& servico = *F_Servicos().Credito();
    gravarCelula("06A", 1, 24, "1.000,00");
    gravarCelula("06A", 2, 24, "20,00");
    gravarCelula("06A", 1, 29, "1,00");
    gravarCelula("06A", 2, 29, "2,00");
    gravarCelula("06A", 3, 29, "4,00");
    gravarCelula("06B", 1, 18, "600,00");
    gravarCelula("16A", 1, 24, "3.000,00");
    for (const auto& [ficha, tipo, campo, v] :
         std::vector<std::tuple<const char*, const char*, void (E_Credito::*)(std::string), const char*>>{
             {"11", "1", &E_Credito::CreditoAdicionado, "200,00"},
             {"11", "2", &E_Credito::CreditoAdicionado, "7,00"},
             {"12", "1", &E_Credito::CreditoDiferidoMes, "300,00"},
             {"21", "1", &E_Credito::CreditoAdicionado, "11,00"}}) {
        auto c = std::make_shared<E_Credito>();
        c->CodTipoCredito(tipo);
        c->Ano("2009");
        c->Mes("03");
        ((*c).*campo)(v);
        arquivar(ficha, c);
    }
    const long junho = 200906;
    auto r = preencheCreditoApuradoMes(d(), servico, "13A", "1", junho);
    EXPECT_FALSE(r.recusado);
    EXPECT_EQ(r.valores, (std::map<std::string, Decimal, std::less<>>{{"CreditoApuradoMes", dec("1000")},
                                                                       {"CreditoDiferidoMesesAnteriores", dec("200")},
                                                                       {"CreditoDiferidoMes", dec("300")}}));
    // Type 2: the computed credit alone; records of type 2 on "11" do not count.
    r = preencheCreditoApuradoMes(d(), servico, "13A", "2", junho);
    EXPECT_EQ(r.valores, (std::map<std::string, Decimal, std::less<>>{{"CreditoApuradoMes", dec("20")}}));
    // Type 4: the three columns of line 29, and sums of no record.
    r = preencheCreditoApuradoMes(d(), servico, "13A", "4", junho);
    EXPECT_EQ(r.valores.at("CreditoApuradoMes"), dec("7"));
    EXPECT_EQ(r.valores.at("CreditoDiferidoMesesAnteriores"), dec("0"));
    r = preencheCreditoApuradoMes(d(), servico, "13A", "6", junho);
    EXPECT_EQ(r.valores.at("CreditoApuradoMes"), dec("600"));
    // The Cofins twin reads "16A", "21" and "22".
    r = preencheCreditoApuradoMes(d(), servico, "23A", "1", junho);
    EXPECT_EQ(r.valores.at("CreditoApuradoMes"), dec("3000"));
    EXPECT_EQ(r.valores.at("CreditoDiferidoMesesAnteriores"), dec("11"));
    // Another period: zeros; another sheet: nothing.
    r = preencheCreditoApuradoMes(d(), servico, "13A", "1", 200905);
    EXPECT_EQ(r.valores.at("CreditoApuradoMes"), dec("0"));
    EXPECT_EQ(r.valores.at("CreditoDiferidoMes"), dec("0"));
    EXPECT_TRUE(preencheCreditoApuradoMes(d(), servico, "13B", "1", junho).valores.empty());
    // A cell past the credit range is refused, the field not written.
    gravarCelula("06A", 3, 24, "-100.000.000.000,00");
    r = preencheCreditoApuradoMes(d(), servico, "13A", "3", junho);
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.valores.count("CreditoApuradoMes"), 0u);
    gravarCelula("06A", 3, 24, "-99.999.999.999,99");
    r = preencheCreditoApuradoMes(d(), servico, "13A", "3", junho);
    EXPECT_FALSE(r.recusado);
    EXPECT_EQ(r.valores.at("CreditoApuradoMes"), dec("-99999999999,99"));
}

}  // namespace
