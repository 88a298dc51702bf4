// The entry checks of the deferral and balance sheets as tables of cases in rule order, per
// sheet and regime; the refusals without a message of their own now have their codes.
#include <gtest/gtest.h>

#include "sheets/credits/EntradaTeste.h"
#include "sheets/deferral/RegrasDiferimento.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// A valid non-cumulative record: domestic type 1, December 2009, contribution 800, credit 500.
CamposEntrada registro(const std::string& ficha, bool cumulativo = false) {
    // Starts as an inclusion, the mode the duplicate cases below count on; cases change only the
    // fields they are about, so everything else must already pass the rules.
    CamposEntrada c;
    c.modo = "INCL";
    c.ficha = ficha;
    // The regime settles origin and type too: the cumulative one goes with origin 1 and type 9,
    // the other here with origin 1 and type 1. A mismatched trio would no longer be a valid
    // starting point.
    if (cumulativo) {
        c.regime = {"Cumulativo", 1};
        c.origem = {"Regime Cumulativo", 1};
        c.tipo = {"Contribuição do Regime Cumulativo", 9};
    } else {
        c.regime = {"Não-Cumulativo", 2};
        c.origem = {"Aquisição no Mercado Interno", 1};
        c.tipo = {"Vinculado à Receita Tributada no Mercado Interno", 1};
    }
    // The latest month the rules accept: the cases that move it one step, to January 2010, expect
    // a refusal.
    periodo(c, 2009, 12);
    // The amounts are keyed by field names looked up from the sheet, so the same helpers serve
    // "11", "27A" and "27B". The cumulative record carries a credit of zero.
    c.valores = {{campoContribuicao(ficha), valor("800")}, {campoCredito(ficha), cumulativo ? valor("0") : valor("500")}};
    return c;
}

// A list row with the record's own regime, origin, type, year and month, so it counts as a
// duplicate of it. The texts are copied at the call: change the period first if the row must match
// it. The amounts stay blank, as they play no part in the match.
std::vector<std::string> linhaOito(const CamposEntrada& c) {
    return {"1", c.regime.texto, c.origem.texto, "1", c.tipo.texto, c.ano.texto, c.mes.texto, "", "", ""};
}

// One cent above the contribution of 800. The case with exactly 800 passes, so the two together
// fix the limit as "greater than", not "greater or equal".
void maior(CamposEntrada& c) { c.valores[campoCredito(c.ficha)] = valor("800,01"); }
// Neither amount: a credit above an empty contribution is refused by the earlier rule.
void semContribuicao(CamposEntrada& c) {
    // A typed zero must count as empty, just as a missing amount does.
    c.valores[campoContribuicao(c.ficha)] = valor("0");
    c.valores[campoCredito(c.ficha)].reset();
}

TEST(RegrasDiferimento, AdicionadosNaoCumulativo) {
    // The record comes from a function because the cases alter it and never restore it; each needs
    // a fresh one.
    conferir(regrasEntradaDiferimento(), [] { return registro("11"); },
             {
                 {"válido", {}, std::nullopt},
                 {"sem regime", [](auto& c) { c.regime = {}; }, "110090", "Regime"},
                 {"período posterior", [](auto& c) { periodo(c, 2010, 1); }, "110010", "Mes"},
                 {"crédito igual à contribuição", [](auto& c) { c.valores[campoCredito(c.ficha)] = valor("800"); },
                  std::nullopt},
                 {"crédito maior", maior, "110030", "CreditoAdicionado"},
                 {"contribuição vazia", semContribuicao, "110020", "ContribuicaoAdicionada"},
                 {"contribuição vazia, crédito informado",
                  [](auto& c) { c.valores[campoContribuicao(c.ficha)].reset(); }, "110030"},
                 {"repetido", [](auto& c) { c.linhas = {linhaOito(c)}; }, "110040", "Regime"},
                 {"repetido na alteração, crédito maior",
                  [](auto& c) {
                      c.linhas = {linhaOito(c)};
                      // The matching row stays in the list, yet the answer expected in an
                      // alteration is the credit's 110030, not the duplicate's 110040.
                      c.modo = "ALTE";
                      maior(c);
                  },
                  "110030"},
                 {"sem limite de sessenta meses", [](auto& c) { periodo(c, 1999, 2); }, std::nullopt},
             },
             "11", "21");
}

// A missing year and a later period share the code 110050; only the field named with it, "Ano" or
// "Mes", tells them apart. A credit of 800,01 over 800 passes here, unlike in the non-cumulative
// regime.
TEST(RegrasDiferimento, AdicionadosCumulativo) {
    conferir(regrasEntradaDiferimento(), [] { return registro("11", true); },
             {
                 {"válido", {}, std::nullopt},
                 {"período posterior", [](auto& c) { periodo(c, 2010, 1); }, "110050", "Mes"},
                 {"sem ano", [](auto& c) { c.ano = {}; }, "110050", "Ano"},
                 {"crédito maior não conta no cumulativo", maior, std::nullopt},
                 {"contribuição vazia", semContribuicao, "110060", "ContribuicaoAdicionada"},
                 {"repetido", [](auto& c) { c.linhas = {linhaOito(c)}; }, "110070", "Regime"},
             },
             "11", "21");
}

// The missing-regime case uses an unknown item, index 3, instead of an empty one: a regime that is
// neither of the two known ones is refused as well.
TEST(RegrasDiferimento, SaldosEm3112) {
    conferir(regrasEntradaDiferimento(), [] { return registro("27B"); },
             {
                 {"válido", {}, std::nullopt},
                 {"sem regime", [](auto& c) { c.regime = {"Outro", 3}; }, "271070"},
                 {"período posterior: agora com mensagem", [](auto& c) { periodo(c, 2010, 1); }, "271060"},
                 {"crédito maior", maior, "271020"},
                 {"contribuição vazia", semContribuicao, "271010"},
                 {"repetido", [](auto& c) { c.linhas = {linhaOito(c)}; }, "271030"},
             },
             "27B", "29B");
    // The later period keeps the code 271060 in both regimes, while the empty contribution and the
    // duplicate have codes of their own: 271040 and 271050 instead of 271010 and 271030.
    conferir(regrasEntradaDiferimento(), [] { return registro("27B", true); },
             {
                 {"período posterior", [](auto& c) { periodo(c, 2010, 1); }, "271060"},
                 {"contribuição vazia", semContribuicao, "271040"},
                 {"repetido", [](auto& c) { c.linhas = {linhaOito(c)}; }, "271050"},
             },
             "27B", "29B");
}

// A valid deferred balance of a succeeded company on "27A": merger on 15/03/2009 (the
// statement's last day is 31/12/2009), deferral period March 2009.
CamposEntrada sucedida(bool cumulativo = false) {
    CamposEntrada c = registro("27A", cumulativo);
    c.cnpj = "33000167000101";
    c.evento = {"Fusão", 2};
    c.data = "15032009";
    // Replaces the December set by registro, which would fall after the event's month and be
    // refused with 270055.
    periodo(c, 2009, 3);
    return c;
}

// The row holds the CNPJ with its punctuation, while the record holds bare digits, so a match has
// to see past the mask. Its event and date differ from the record's on purpose: a duplicate is
// still expected.
std::vector<std::string> linhaOnze(const std::string& cnpj, const CamposEntrada& c) {
    return {"1", cnpj, "1", "Incorporação", "01/01/2009", c.regime.texto, c.origem.texto, "1", c.tipo.texto,
            c.ano.texto, c.mes.texto, "", "", ""};
}

// Where a record breaks two rules, the code expected shows which comes first. January 2010 is
// later than both the statement's period and the event's month, and 270050 wins over 270055. The
// event's date is accepted up to 31/12/2009 and refused from 01/01/2010.
TEST(RegrasSucedidasDiferidas, NaOrdemDasRegras) {
    conferir(regrasEntradaSucedidasDiferidas(), [] { return sucedida(); },
             {
                 {"válido", {}, std::nullopt},
                 {"CNPJ inválido antes da data",
                  [](auto& c) {
                      // The last digit breaks the check digits and the date is cut short; alone,
                      // the date would give 270030.
                      c.cnpj = "33000167000102";
                      c.data = "1503";
                  },
                  "270010"},
                 {"raiz do declarante", [](auto& c) { c.cnpj = "11222333000262"; }, "270020"},
                 {"ano com três dígitos", [](auto& c) { c.data = "1503200"; }, "270030"},
                 {"trinta de fevereiro", [](auto& c) { c.data = "30022009"; }, "270030"},
                 {"antes de 1996", [](auto& c) { c.data = "15031995"; }, "270030"},
                 {"no último dia do período", [](auto& c) { c.data = "31122009"; }, std::nullopt},
                 {"depois do último dia", [](auto& c) { c.data = "01012010"; }, "270040"},
                 {"sem regime", [](auto& c) { c.regime = {}; }, "270130"},
                 {"período posterior ao mês", [](auto& c) { periodo(c, 2010, 1); }, "270050"},
                 {"evento em março, período em abril", [](auto& c) { periodo(c, 2009, 4); }, "270055"},
                 {"evento em março, período anterior", [](auto& c) { periodo(c, 2008, 11); }, std::nullopt},
                 {"contribuição vazia", semContribuicao, "270060"},
                 {"crédito maior", maior, "270070"},
                 {"mesma raiz, outra filial",
                  [](auto& c) { c.linhas = {linhaOnze("33.000.167/0002-92", c)}; }, "270080"},
                 {"outra raiz", [](auto& c) { c.linhas = {linhaOnze("33.000.100/0001-77", c)}; }, std::nullopt},
                 {"o evento não é chave",
                  [](auto& c) {
                      // Same company and period, but the row says "Incorporação" and the record
                      // "Cisão Total": still a duplicate.
                      c.linhas = {linhaOnze("33.000.167/0001-01", c)};
                      c.evento = {"Cisão Total", 3};
                  },
                  "270080"},
             },
             "27A", "29A");
    // Unlike on "11", a credit above the contribution is refused in the cumulative regime too,
    // with 270140.
    conferir(regrasEntradaSucedidasDiferidas(), [] { return sucedida(true); },
             {
                 {"válido", {}, std::nullopt},
                 {"período posterior ao mês", [](auto& c) { periodo(c, 2010, 1); }, "270090"},
                 {"contribuição vazia", semContribuicao, "270100"},
                 {"crédito maior: agora com mensagem", maior, "270140"},
                 {"repetido", [](auto& c) { c.linhas = {linhaOnze("33.000.167/0001-01", c)}; }, "270110"},
             },
             "27A", "29A");
}

TEST(RegrasDiferimento, TodoCodigoTemMensagem) {
    // Both rule sets go in by address, so their functions must return references to lasting
    // objects, not temporaries.
    conferirMensagens({&regrasEntradaDiferimento(), &regrasEntradaSucedidasDiferidas()});
}

}  // namespace
