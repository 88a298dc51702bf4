// The entry checks of the sheets of amounts deferred in the month ("12"/"22"), of transferred
// balances ("26A"/"28A") and of balances up to 31 December ("26B"/"28B") as tables of cases in
// rule order, per sheet and regime; the regimes a statement offers and the key a stored record
// already holds.
#include <gtest/gtest.h>

#include <tuple>

#include "comum/ProgramaTemporario.h"
#include "reference/S_Credito.h"

#include "sheets/credits/EntradaTeste.h"
#include "sheets/deferral/FormulariosDiferidosSaldos.h"
#include "sheets/deferral/RegrasDiferimento.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// Both captions stay visible to the cascade tests below the closing brace, since names of an
// unnamed namespace reach the end of the translation unit. The entries pair each caption with code
// 1, and the rows hold the same text, so a repeat matches on either.
const std::string cINTERNO = "Aquisição no Mercado Interno";
const std::string cTIPO1 = "Vinculado à Receita Tributada no Mercado Interno";

// ---------------------------------------------------------------- 12 / 22

// A non-cumulative deferral: domestic type 1, contribution 150, credit 150 (equal amounts pass).
CamposEntrada diferido(bool cumulativo = false) {
    // The cumulative entry leaves origin and type empty and carries contribution 75 with credit 0,
    // so its cases have to pass or fail on the regime and the two amounts alone. No period is set
    // in either branch.
    CamposEntrada c;
    c.modo = "INCL";
    if (cumulativo) {
        c.regime = {"Cumulativo", 1};
        c.valores = {{"ContribuicaoDiferida", valor("75")}, {"CreditoDiferidoMes", valor("0")}};
    } else {
        c.regime = {"Não-Cumulativo", 2};
        c.origem = {cINTERNO, 1};
        c.tipo = {cTIPO1, 1};
        c.valores = {{"ContribuicaoDiferida", valor("150")}, {"CreditoDiferidoMes", valor("150")}};
    }
    return c;
}
// A stored row built from the entry itself, so it repeats whatever texts the entry holds at that
// moment. Changes to the entry have to come before this call and changes to the row after it. For
// a cumulative entry the origin and type cells come out empty.
std::vector<std::string> linhaDiferido(const CamposEntrada& c, const std::string& ordem = "1") {
    return {ordem, c.regime.texto, c.origem.texto, "1", c.tipo.texto, "", "", "2009", "Dezembro", ""};
}

// Each case is the valid entry with one change, followed by the expected code and, where given,
// the field the message is about. With contribution 0 and credit 150 the credit is also too high,
// yet 120010 is expected, which fixes the order of the two rules; contribution 100 against the
// same 150 gives 120020.
TEST(RegrasDiferidosMes, NaoCumulativo) {
    conferir(regrasEntradaDiferidosMes(), [] { return diferido(); },
             {
                 {"válido, valores iguais", {}, std::nullopt},
                 {"contribuição vazia", [](auto& c) { c.valores["ContribuicaoDiferida"].reset(); }, "120010",
                  "ContribuicaoDiferida"},
                 // The empty contribution is told first, though the credit is above it.
                 {"contribuição zero, crédito informado", [](auto& c) { c.valores["ContribuicaoDiferida"] = valor("0"); },
                  "120010"},
                 {"crédito maior que a contribuição",
                  [](auto& c) { c.valores["ContribuicaoDiferida"] = valor("100"); }, "120020", "CreditoDiferidoMes"},
                 {"repetido", [](auto& c) { c.linhas = {linhaDiferido(c)}; }, "120030", "Regime"},
                 {"repetido com outro tipo",
                  [](auto& c) {
                      // Only the type text in cell 4 is changed; the type code in cell 3 stays "1"
                      // and the regime and period are the same. The entry still passes, so the
                      // rule has to tell records apart by the type's text.
                      c.linhas = {linhaDiferido(c)};
                      c.linhas[0][4] = "Embalagens para Revenda";
                  },
                  std::nullopt},
                 {"o próprio registro na alteração",
                  [](auto& c) {
                      // The row equals the entry in full and no order number is given, yet the
                      // entry passes: on these sheets "ALTE" alone is enough to skip the repeat
                      // rule.
                      c.linhas = {linhaDiferido(c)};
                      c.modo = "ALTE";
                  },
                  std::nullopt},
                 {"sem regime", [](auto& c) { c.regime = {}; }, "120120"},
                 {"regime desconhecido", [](auto& c) { c.regime = {"Misto", 3}; }, "120120"},
             },
             "12", "22");
}

// The same rules answer with other codes once the regime is cumulative: 120040 for an empty
// contribution in place of 120010, and 120110 for a credit of 80 over a contribution of 75 in
// place of 120020. The repeated row has no origin or type, so the regime has to be enough to
// refuse it with 120050.
TEST(RegrasDiferidosMes, Cumulativo) {
    conferir(regrasEntradaDiferidosMes(), [] { return diferido(true); },
             {
                 {"válido", {}, std::nullopt},
                 {"contribuição zero", [](auto& c) { c.valores["ContribuicaoDiferida"] = valor("0"); }, "120040"},
                 // Refused without a message before; it has its own code now.
                 {"crédito acima da contribuição", [](auto& c) { c.valores["CreditoDiferidoMes"] = valor("80"); },
                  "120110"},
                 {"outro registro cumulativo", [](auto& c) { c.linhas = {linhaDiferido(c)}; }, "120050"},
             },
             "12", "22");
}

// ---------------------------------------------------------------- 26A / 28A

// A balance of company 33.000.167/0001-01 merged on 15/03/2009, type 1 of March 2009, in the
// December 2009 statement of 11.222.333/0001-81.
CamposEntrada transferido() {
    // The credit's period is the very month of the event, the latest one allowed, so moving it to
    // April 2009 is enough to reach 260055 with no other change.
    CamposEntrada c;
    c.modo = "INCL";
    c.cnpj = "33000167000101";
    c.evento = {"Fusão", 2};
    c.data = "15032009";
    c.origem = {cINTERNO, 1};
    c.tipo = {cTIPO1, 1};
    periodo(c, 2009, 3);
    c.valores = {{"SaldoDisponivel", valor("100")}};
    return c;
}
// The row holds the CNPJ and the date with their punctuation, while the entry holds bare digits.
// "33.000.167/0002-92" still has to match 33000167000101, because the first eight digits, the
// company's root, are what is compared.
std::vector<std::string> linhaTransferido(const std::string& ordem, const std::string& cnpj) {
    return {ordem, cnpj, "2", "Fusão", "15/03/2009", cINTERNO, "1", cTIPO1, "2009", "Março", "2009/Março", "100,00"};
}

// The order of the rules shows in the data. 11222333000262 has correct check digits, so it gets
// past 260010 and is refused only for sharing the declarant's root. 30022009 has all eight digits
// but names no real day. An event on 31/12/2009 passes and one on 01/01/2010 does not, so the last
// day of the statement's month is included.
TEST(RegrasSaldosTransferidos, OrdemDasRegras) {
    conferir(regrasEntradaSaldosTransferidos(), transferido,
             {
                 {"válido", {}, std::nullopt},
                 {"CNPJ inválido", [](auto& c) { c.cnpj = "33000167000102"; }, "260010"},
                 {"CNPJ vazio", [](auto& c) { c.cnpj.clear(); }, "260010"},
                 {"raiz do declarante", [](auto& c) { c.cnpj = "11222333000262"; }, "260020"},
                 {"data só com dia e mês", [](auto& c) { c.data = "1503"; }, "260030"},
                 {"data inexistente", [](auto& c) { c.data = "30022009"; }, "260030"},
                 {"evento no último dia do período", [](auto& c) { c.data = "31122009"; }, std::nullopt},
                 {"evento depois do período", [](auto& c) { c.data = "01012010"; }, "260040"},
                 {"período do crédito no mês do demonstrativo",
                  [](auto& c) {
                      // The event moves to December together with the period. Left in March, it
                      // would make the December credit later than the event's month and bring
                      // 260055, hiding the limit tested here.
                      c.data = "01122009";
                      periodo(c, 2009, 12);
                  },
                  std::nullopt},
                 {"período do crédito depois do mês do demonstrativo",
                  [](auto& c) {
                      // January 2010 is later than both the statement's month and the event's
                      // month, so 260050 has to be checked before 260055. An event late enough to
                      // avoid the second rule would itself be refused with 260040.
                      c.data = "31122009";
                      periodo(c, 2010, 1);
                  },
                  "260050"},
                 {"período do crédito no mês do evento", [](auto& c) { periodo(c, 2009, 3); }, std::nullopt},
                 {"período do crédito depois do mês do evento", [](auto& c) { periodo(c, 2009, 4); }, "260055"},
                 {"saldo zero", [](auto& c) { c.valores["SaldoDisponivel"] = valor("0"); }, "260060"},
                 {"saldo vazio", [](auto& c) { c.valores["SaldoDisponivel"].reset(); }, "260060"},
                 {"outra filial da mesma sucedida",
                  [](auto& c) { c.linhas = {linhaTransferido("1", "33.000.167/0002-92")}; }, "260070"},
                 {"outra sucedida, mesma chave",
                  [](auto& c) { c.linhas = {linhaTransferido("1", "44.555.666/0001-81")}; }, std::nullopt},
                 // A change is compared with the other records, itself left out.
                 {"alteração do próprio registro",
                  [](auto& c) {
                      c.modo = "ALTE";
                      c.ordem = "1";
                      c.linhas = {linhaTransferido("1", "33.000.167/0001-01")};
                  },
                  std::nullopt},
                 {"alteração que repete outro registro",
                  [](auto& c) {
                      // Record 2 belonged to another company and now takes the root 33000167. Its
                      // own row is left out by its order number, and row 1, another branch of that
                      // root with the same type and period, brings 260070.
                      c.modo = "ALTE";
                      c.ordem = "2";
                      c.linhas = {linhaTransferido("1", "33.000.167/0002-92"),
                                  linhaTransferido("2", "44.555.666/0001-81")};
                  },
                  "260070"},
             },
             "26A", "28A", contextoDezembro2009());
}

// ---------------------------------------------------------------- 26B / 28B

CamposEntrada saldo() {
    // No regime, company or event is set, because these rules look only at the amount and at the
    // key of origin, type and period.
    CamposEntrada c;
    c.modo = "INCL";
    c.origem = {cINTERNO, 1};
    c.tipo = {cTIPO1, 1};
    periodo(c, 2004, 5);
    c.valores = {{"SaldoDisponivel", valor("10")}};
    return c;
}

TEST(RegrasSaldosAte3112, OrdemDasRegras) {
    // The cases capture this row by reference, so it has to outlive the call that runs them. The
    // year and month cells must agree with the period of the entry, May 2004, for the repeat to be
    // found.
    const std::vector<std::string> igual = {"1", cINTERNO, "1", cTIPO1, "2004", "Maio", "2004/Maio", "10,00"};
    conferir(regrasEntradaSaldosAte3112(), saldo,
             {
                 {"válido", {}, std::nullopt},
                 {"saldo zero", [](auto& c) { c.valores["SaldoDisponivel"] = valor("0"); }, "261010"},
                 {"saldo vazio, também na alteração",
                  [](auto& c) {
                      // The amount is still checked in a change, unlike the repeat rule, which the
                      // last case shows being skipped in that mode.
                      c.modo = "ALTE";
                      c.valores["SaldoDisponivel"].reset();
                  },
                  "261010"},
                 {"repetido", [&](auto& c) { c.linhas = {igual}; }, "261020"},
                 {"repetido em outro mês",
                  [&](auto& c) {
                      c.linhas = {igual};
                      periodo(c, 2004, 6);
                  },
                  std::nullopt},
                 {"alteração",
                  [&](auto& c) {
                      c.modo = "ALTE";
                      c.linhas = {igual};
                  },
                  std::nullopt},
             },
             "26B", "28B");
}

TEST(RegrasDiferidosSaldos, MensagensDaTabela) {
    conferirMensagens({&regrasEntradaDiferidosMes(), &regrasEntradaSaldosTransferidos(), &regrasEntradaSaldosAte3112()});
    for (const char* f : {"12", "22", "26A", "28A", "26B", "28B"})
        for (const char* r : {"Cumulativo", "Não-Cumulativo"}) {
            // The code has to begin with the number of the sheet without its letter, "26" for
            // "26A", for both regimes. A code copied from the twin sheet, such as 120030 on "22",
            // would fail here.
            const std::string codigo = codigoChaveRepetida(f, r);
            EXPECT_EQ(codigo.substr(0, 2), std::string(f).substr(0, 2)) << f;
        }
    EXPECT_EQ(codigoChaveRepetida("12", "Cumulativo"), "120050");
    EXPECT_EQ(codigoChaveRepetida("22", "Não-Cumulativo"), "220030");
}

// The codes are compared as exact text, so "00" is not read as "0" and, like an empty code, gives
// no regime. With "2" the order of the list matters too, the cumulative regime first.
TEST(RegrasDiferidosSaldos, RegimesDoDemonstrativo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(regimesDoDemonstrativo("1"), V{"Não-Cumulativo"});
    EXPECT_EQ(regimesDoDemonstrativo("2"), (V{"Cumulativo", "Não-Cumulativo"}));
    EXPECT_EQ(regimesDoDemonstrativo("3"), V{"Cumulativo"});
    EXPECT_EQ(regimesDoDemonstrativo("0"), V{"Cumulativo"});
    for (const char* r : {"", "4", "00", "x"}) EXPECT_TRUE(regimesDoDemonstrativo(r).empty()) << r;
}

// A stored record with the key the new one would have: refused by key, whatever the texts say.
TEST(RegrasDiferidosSaldos, ChaveDeOutroRegistro) {
    // The stored CNPJ has a leading blank and a type text the new record lacks, and the two still
    // count as the same key. The third argument is the order number to leave out; an empty one
    // leaves out nothing, so the same pair is refused with "" and accepted with "1".
    ColecaoCreditos lista;
    auto guardado = std::make_shared<E_Credito>();
    guardado->Ordem("1");
    guardado->CNPJSucedida(" 33000167000101");
    guardado->CodTipoCredito("1");
    guardado->Ano("2009");
    guardado->Mes("03");
    guardado->TipoCredito("Texto antigo do tipo");
    lista.Add(guardado);
    E_Credito novo;
    novo.CNPJSucedida("33000167000101");
    novo.CodTipoCredito("1");
    novo.Ano("2009");
    novo.Mes("03");
    EXPECT_TRUE(chaveDeOutroRegistro(lista, novo, ""));
    // The record being changed is not another record.
    EXPECT_FALSE(chaveDeOutroRegistro(lista, novo, "1"));
    // One month of difference is enough for a new key, even with company, type and year unchanged.
    novo.Mes("04");
    EXPECT_FALSE(chaveDeOutroRegistro(lista, novo, ""));
}

}  // namespace

// ---------------------------------------------------------------- the cascade of each sheet


// Windows out of year order and a year with two windows: the balances up to 31 December list
// each year up to 2005 once, ascending, whatever the order of the windows.
TEST(CascataDiferidosSaldos, AnosAte2005EmQualquerOrdem) {
    auto tipos = std::make_shared<ColecaoTiposCredito>();
    auto t = std::make_shared<E_TipoCredito>();
    t->codigo(1);
    t->Origem(cINTERNO);
    t->RegimeApuracao("Não-Cumulativo");
    t->Descricao(cTIPO1);
    for (auto [ano, de, ate] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"2007", "1", "12"}, {"2003", "1", "6"}, {"2005", "1", "12"}, {"2003", "9", "12"}, {"2004", "1", "12"}}) {
        auto v = std::make_shared<E_Vigencia>();
        v->Ano(ano);
        v->MesInicial(de);
        v->MesFinal(ate);
        // The windows go into the PIS collection alone, which is why "28B" finds no year at the
        // end of this test.
        t->VigenciaPis().Add(v);
    }
    tipos->Add(t);
    CascataCredito saldos(ConfiguracaoCascata::daFicha("26B"), tipos, nullptr);
    // 2007 is dropped by the limit and the two windows of 2003 give one year. Their months are
    // joined as 1 to 6 and 9 to 12, so July and August, which neither window covers, stay out.
    EXPECT_EQ(dados(saldos.anos({}, 1)), (std::vector<long>{2003, 2004, 2005}));
    EXPECT_EQ(dados(saldos.meses({}, 1, 2003)), (std::vector<long>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12}));
    EXPECT_TRUE(saldos.meses({}, 1, 2007).empty());
    // The transferred balances have no year limit; the Cofins twin reads the Cofins windows.
    CascataCredito transferidos(ConfiguracaoCascata::daFicha("26A"), tipos, nullptr);
    EXPECT_EQ(dados(transferidos.anos({}, 1)), (std::vector<long>{2003, 2004, 2005, 2007}));
    EXPECT_TRUE(CascataCredito(ConfiguracaoCascata::daFicha("28B"), tipos, nullptr).anos({}, 1).empty());
}

TEST(CascataDiferidosSaldos, ListasDoDemonstrativoNasTabelasDistribuidas) {
    ProgramaDistribuido programa;
    S_Credito creditos;
    // The regime and import codes come from the statement. In the checks below, import code "1"
    // offers both origins and "2" removes "Importação".
    auto cascata = [&](const char* ficha, const char* regime, const char* importacao) {
        return CascataCredito(configuracaoDoDemonstrativo(ficha, regime, importacao), creditos.obterTodosTiposCredito(),
                              creditos.obterTodosOrigemCredito());
    };
    EXPECT_EQ(textos(cascata("12", "1", "1").regimesOferecidos()), std::vector<std::string>{"Não-Cumulativo"});
    EXPECT_EQ(textos(cascata("22", "2", "1").regimesOferecidos()),
              (std::vector<std::string>{"Cumulativo", "Não-Cumulativo"}));
    EXPECT_EQ(textos(cascata("12", "2", "1").origens("Não-Cumulativo")), (std::vector<std::string>{cINTERNO, "Importação"}));
    EXPECT_EQ(textos(cascata("12", "2", "2").origens("Não-Cumulativo")), std::vector<std::string>{cINTERNO});
    // The balances are credits of the non-cumulative regime: the cumulative type is not offered,
    // and the statement's settings do not filter them.
    for (const char* f : {"26A", "28B"})
        EXPECT_EQ(textos(cascata(f, "3", "2").origens({})), (std::vector<std::string>{cINTERNO, "Importação"})) << f;
}
