/*
 * Checks the sums and searches that the credit and withholding services run over the record lists
 * of a statement. The services receive a DemonstrativoFalso on each call and ask it for the list
 * kept under a sheet code; the tests hold the same lists, so a record changed between two calls
 * shows in the next result. A sheet without a list gives a sum of nullopt, while an empty list
 * gives zero. Searches by order number find a record only after the matching AtribuiOrdem function
 * has numbered the list.
 */
#include <gtest/gtest.h>

#include <map>

#include "reference/S_Credito.h"
#include "reference/S_Retido.h"

namespace {

using zezav::Decimal;
using zezav::E_Credito;
using zezav::E_Retido;
using zezav::S_Credito;
using zezav::S_Retido;

Decimal dec(const char* t) { return *Decimal::ler(t); }

// A statement reduced to the record lists of its sheets.
class DemonstrativoFalso : public zezav::IRegistrosFicha {
public:
    // The transparent comparator std::less<> lets find take a string_view key without building a
    // std::string first.
    std::map<std::string, std::shared_ptr<zezav::ColecaoCreditos>, std::less<>> creditos;
    std::map<std::string, std::shared_ptr<zezav::ColecaoRetidos>, std::less<>> retidos;
    // Uses find and not operator[], which would insert an entry for an unknown sheet. The null
    // result is what lets the services tell a missing list from an empty one.
    std::shared_ptr<zezav::ColecaoCreditos> CreditosSelecionados(std::string_view f) override {
        auto it = creditos.find(f);
        return it == creditos.end() ? nullptr : it->second;
    }
    std::shared_ptr<zezav::ColecaoRetidos> RetidosSelecionados(std::string_view f) override {
        auto it = retidos.find(f);
        return it == retidos.end() ? nullptr : it->second;
    }
};

// Builds a record with its amounts kept as text, as the services read them. An empty amount is
// allowed and counts as zero in the sums. The two defaulted parameters, regime and contribuicao,
// feed only the sums by regime.
std::shared_ptr<E_Credito> credito(const char* tipo, const char* ano, const char* mes, const char* cnpj,
                                   const char* adicionado, const char* diferido, const char* saldo,
                                   const char* regime = "Não-Cumulativo", const char* contribuicao = "") {
    auto c = std::make_shared<E_Credito>();
    c->CodTipoCredito(tipo);
    c->Ano(ano);
    c->Mes(mes);
    c->CNPJSucedida(cnpj);
    c->CreditoAdicionado(adicionado);
    c->CreditoDiferidoMes(diferido);
    c->SaldoDisponivel(saldo);
    c->RegimeApuracao(regime);
    c->ContribuicaoAdicionada(contribuicao);
    return c;
}

// GoogleTest builds a new fixture and runs SetUp for each test, so records that one test edits or
// adds do not reach the next.
class SomasDeCreditos : public testing::Test {
protected:
    void SetUp() override {
        auto lista = std::make_shared<zezav::ColecaoCreditos>();
        lista->Add(credito("1", "2008", "01", "", "0,10", "1,00", "0,10", "Não-Cumulativo", "0,10"));
        // The CNPJ is made of spaces, and a search with an empty CNPJ still has to find this
        // record.
        lista->Add(credito("1", "2008", "02", "              ", "0,20", "2,00", "0,20", "Não-Cumulativo", "0,20"));
        // Shares type, year and month with the first record, so only the CNPJ tells them apart.
        // Its blank added credit counts as zero.
        lista->Add(credito("1", "2008", "01", "11222333000181", "", "0,00", "0,01", "Cumulativo", "5,00"));
        // The only record of type 9, with the largest positive amount that validaValorCredito
        // accepts and a negative one.
        lista->Add(credito("9", "2007", "12", "", "999999999999,99", "-1,50", "1,00", "Cumulativo", ""));
        lista->Add(credito("1", "2007", "12", "", "0,03", "0,00", "0,05", "Não-Cumulativo", "0,03"));
        demonstrativo.creditos["11"] = lista;
        // A sheet that exists but has no records, unlike "99", which is never registered.
        demonstrativo.creditos["13A"] = std::make_shared<zezav::ColecaoCreditos>();
    }
    DemonstrativoFalso demonstrativo;
    S_Credito servico;
};

TEST_F(SomasDeCreditos, ExatasAoCentavo) {
    // In seletor, "1" adds up CreditoAdicionado and "2" CreditoDiferidoMes, so type 1 with "2"
    // gives 1,00 + 2,00 + 0,00 + 0,00 = 3,00. Another selector, or a type without records, gives
    // zero and not a failure.
    struct Caso {
        const char *tipo, *seletor, *esperado;
    };
    // 0,10 + 0,20 + (blank = 0) + 0,03: binary floating point would give 0,33000000000000002.
    for (const auto& c : {Caso{"1", "1", "0,33"}, Caso{"1", "2", "3,00"}, Caso{"9", "1", "999999999999,99"},
                          Caso{"9", "2", "-1,50"}, Caso{"1", "3", "0,00"}, Caso{"5", "1", "0,00"}})
        EXPECT_EQ(servico.SomatorioCreditos(demonstrativo, "11", c.tipo, c.seletor), dec(c.esperado))
            << c.tipo << " " << c.seletor;
    // ContribuicaoAdicionada of the non-cumulative records: 0,10 + 0,20 + 0,03.
    EXPECT_EQ(servico.SomatorioCreditosporRegime(demonstrativo, "11", "Não-Cumulativo"), dec("0,33"));
    // The regime alone selects here, whatever the type: 5,00 from a type 1 record plus the blank
    // of type 9.
    EXPECT_EQ(servico.SomatorioCreditosporRegime(demonstrativo, "11", "Cumulativo"), dec("5,00"));
    // Balances of type 1 in January 2008, and of every other month of type 1.
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", "2008", "01"), dec("0,11"));
    // The two sums split the balances of type 1: 0,10 + 0,01 = 0,11 in the month, and 0,20 + 0,05
    // = 0,25 outside it. The 1,00 of type 9 enters neither.
    EXPECT_EQ(servico.somatorioSaldosMesAnoDifere(demonstrativo, "11", "1", "2008", "01"), dec("0,25"));
    EXPECT_EQ(servico.SomatorioCreditos(demonstrativo, "13A", "1", "1"), dec("0"));  // empty list
}

// Years and months are numbers: a month kept as "1" is January, as "01" is; what is not a
// number is compared as the text it is.
TEST_F(SomasDeCreditos, MesComoNumero) {
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", "2008", "1"), dec("0,11"));
    // Spaces before the year and extra zeros before the month do not change the number.
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", " 2008", "001"), dec("0,11"));
    EXPECT_EQ(servico.somatorioSaldosMesAnoDifere(demonstrativo, "11", "1", "2008", "1"), dec("0,25"));
    auto& lista = *demonstrativo.creditos["11"];
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "1", ""), lista.Item(1));
    // The reverse of the cases above: now the record has the short form and the search the padded
    // one.
    lista.Item(2)->Mes("2");
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "02", ""), lista.Item(2));
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", "2008", "02"), dec("0,20"));
    // Text that is not a number takes the record out of February; it is then found only under the
    // same text.
    lista.Item(2)->Mes("fev");
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", "2008", "02"), dec("0"));
    EXPECT_EQ(servico.somatorioSaldos(demonstrativo, "11", "1", "2008", "fev"), dec("0,20"));
    // All balances of type 1 except the 0,20 under "fev": 0,10 + 0,01 + 0,05 = 0,16.
    EXPECT_EQ(servico.somatorioSaldosMesAnoDifere(demonstrativo, "11", "1", "2008", "fev"), dec("0,16"));

    EXPECT_TRUE(S_Credito::mesmoPeriodo("2008", "03", "2008", "3"));
    EXPECT_FALSE(S_Credito::mesmoPeriodo("2008", "03", "2009", "03"));
    // A signed month is not taken as a number, so "-3" and "3" are compared as text and differ;
    // the next line matches because the texts are equal.
    EXPECT_FALSE(S_Credito::mesmoPeriodo("2008", "-3", "2008", "3"));
    EXPECT_TRUE(S_Credito::mesmoPeriodo("2008", "-3", "2008", "-3"));
}

// A failure must stay distinct from a sum that really is zero, so it comes back as nullopt.
TEST_F(SomasDeCreditos, FalhasNaoViramZero) {
    EXPECT_EQ(servico.SomatorioCreditos(demonstrativo, "99", "1", "1"), std::nullopt);  // no such list
    // One unreadable amount fails the whole sum; skipping the record would give a plausible but
    // wrong total.
    demonstrativo.creditos["11"]->Item(1)->CreditoAdicionado("1,0x");
    EXPECT_EQ(servico.SomatorioCreditos(demonstrativo, "11", "1", "1"), std::nullopt);
    EXPECT_EQ(servico.SomatorioCreditos(demonstrativo, "11", "1", "2"), dec("3,00"));  // other field still adds
}

TEST_F(SomasDeCreditos, BuscasEOrdem) {
    auto& lista = *demonstrativo.creditos["11"];
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "02", ""), lista.Item(2));
    // Spaces around the CNPJ searched for are ignored, and the CNPJ picks the third record
    // although the first has the same type and month.
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "01", " 11222333000181 "), lista.Item(3));
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "01", ""), lista.Item(1));
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "13A", "1", "2008", "01", ""), nullptr);
    // A second record that matches type, month and blank CNPJ; the search must still return the
    // earlier one.
    lista.Add(credito("1", "2008", "02", "", "9,99", "", ""));
    EXPECT_EQ(servico.obterCreditoEspecifico(demonstrativo, "11", "1", "2008", "02", ""), lista.Item(2));  // first wins

    // Null because no record has been numbered yet.
    EXPECT_EQ(servico.obterCreditoporOrdem(demonstrativo, "11", "2"), nullptr);
    S_Credito::AtribuiOrdemCredito(lista);
    EXPECT_EQ(servico.obterCreditoporOrdem(demonstrativo, "11", "2"), lista.Item(2));
    // The order is the position in the list counted from 1, kept as text; the record added above
    // is the sixth.
    EXPECT_EQ(lista.Item(6)->Ordem(), "6");
    zezav::ColecaoCreditos vazia;
    S_Credito::AtribuiOrdemCredito(vazia);
    EXPECT_EQ(vazia.Count(), 0);
}

// Leaving out the comma, twelve whole digits and two decimals fill fourteen characters. A minus
// sign takes one of them, so a negative value has room for eleven whole digits only.
TEST(ValorCredito, FaixaDoCampoDeQuatorzeCaracteres) {
    for (const char* v : {"999999999999,99", "-99999999999,99", "0", "-0,01"})
        EXPECT_TRUE(S_Credito::validaValorCredito(dec(v))) << v;
    for (const char* v : {"1000000000000,00", "-100000000000,00"}) EXPECT_FALSE(S_Credito::validaValorCredito(dec(v))) << v;
    // The limits hold to the cent, also for a value reached by arithmetic: one cent more makes
    // 1000000000000,00.
    EXPECT_FALSE(S_Credito::validaValorCredito(dec("999999999999,99") + dec("0,01")));
    EXPECT_FALSE(S_Credito::validaValorCredito(dec("-99999999999,99") - dec("0,01")));
}

std::shared_ptr<E_Retido> retido(const char* cnpj, const char* codigo, const char* base, const char* pis,
                                 const char* cofins) {
    auto r = std::make_shared<E_Retido>();
    r->Ficha("30");
    r->CNPJPagadora(cnpj);
    r->CodReceita(codigo);
    r->TipoReceita(std::string(codigo) + " - Retenção");
    r->BaseCalculo(base);
    r->PisPasepRetido(pis);
    r->CofinsRetida(cofins);
    return r;
}

TEST(SomasDeRetidos, ExatasEBuscas) {
    DemonstrativoFalso demonstrativo;
    auto lista = std::make_shared<zezav::ColecaoRetidos>();
    lista->Add(retido("11222333000181", "5952", "1000,00", "6,50", "30,00"));
    lista->Add(retido("00000000000191", "5952", "0,10", "0,01", "0,03"));
    lista->Add(retido("00000000000191", "3373", "0,20", "0,02", "0,07"));
    demonstrativo.retidos["30"] = lista;
    demonstrativo.retidos["31"] = std::make_shared<zezav::ColecaoRetidos>();
    S_Retido servico;

    // 1000,00 + 0,10 + 0,20. The selectors below add other columns of the same three records: 6,50
    // + 0,01 + 0,02 and 30,00 + 0,03 + 0,07.
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "30", S_Retido::cBaseCalculo), dec("1000,30"));
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "30", S_Retido::cPisPasepRetido), dec("6,53"));
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "30", S_Retido::cCofinsRetida), dec("30,10"));
    // A selector outside the three constants gives zero; only the missing sheet "99" gives
    // nullopt.
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "30", "4"), dec("0"));
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "31", "1"), dec("0"));
    EXPECT_EQ(servico.SomatorioRetidos(demonstrativo, "99", "1"), std::nullopt);

    // The first record has the same code, so the CNPJ decides, with the spaces around it ignored.
    EXPECT_EQ(servico.obterRetidoEspecifico(demonstrativo, "30", "5952", " 00000000000191 "), lista->Item(2));
    // The revenue code is compared exactly, so a trailing space finds nothing.
    EXPECT_EQ(servico.obterRetidoEspecifico(demonstrativo, "30", "5952 ", "00000000000191"), nullptr);
    EXPECT_EQ(servico.obterRetidoEspecifico(demonstrativo, "31", "5952", "00000000000191"), nullptr);
    // The search by order depends on this numbering, as it does for credits.
    S_Retido::AtribuiOrdemRetidos(*lista);
    EXPECT_EQ(servico.obterRetidoporOrdem(demonstrativo, "30", "2"), lista->Item(2));
    EXPECT_EQ(servico.obterRetidoporOrdem(demonstrativo, "31", "1"), nullptr);

    // A list handed to the services belongs to its sheet: their end leaves it as it was.
    const int antes = lista->Count();
    auto listaCreditos = std::make_shared<zezav::ColecaoCreditos>();
    listaCreditos->Add(std::make_shared<E_Credito>());
    {
        // The inner block ends both services before the counts are read. A destructor that cleared
        // its list would leave 0 where 1 and 3 are expected.
        S_Retido efemero;
        efemero.carregaRetido(lista);
        S_Credito creditos;
        creditos.CarregaCredito(listaCreditos);
    }
    EXPECT_EQ(listaCreditos->Count(), 1);
    EXPECT_EQ(lista->Count(), antes);
}

}  // namespace
