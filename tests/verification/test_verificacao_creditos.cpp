// The checks of the list sheets, case by case on both twins: deferral control (11/12), credits
// of the month (13A), credits of succeeded companies (13B) and balances (26A, 26B, 27A). A
// monthly statement of March 2026; records in list order (succeeded company, type, year,
// month), their position is the line of their items.

#include <gtest/gtest.h>

#include "DemonstrativoCreditos.h"
#include "verification/ErroVerificacao.h"

// Cases name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {
namespace {

using teste::CasoCredito;
using teste::Classificacao;
using teste::VerificacaoCreditosGemeos;

// A calendar month. The statement then has a single month, so records carry "03" while the cells
// they are compared with are at month position 1.
const std::vector<int> cMARCO{3};
// The default company of the succeeded-company records. The credits test also uses 11444777000242,
// which has the same first eight digits, to show that the whole number must match.
constexpr const char* cSUCEDIDA = "11444777000161";

using VerificacaoListas = VerificacaoCreditosGemeos;
// Runs each test below once for each twin and puts the twin's name in the test name, so a failure
// tells which one broke. The cases themselves are written once and do not depend on the parameter.
INSTANTIATE_TEST_SUITE_P(Gemeos, VerificacaoListas, testing::Values(Gemeo::Pis, Gemeo::Cofins),
                         [](const auto& info) { return info.param == Gemeo::Pis ? "Pis" : "Cofins"; });

// The only finding tried here is an empty list. It comes under regime 3 as well, so the regime
// does not switch it off.
TEST_P(VerificacaoListas, AdicionadosNoMes) {
    // Each case gives, in this order, its name, the records, the cells, the changed identifying
    // values, the sheets left out and the expected items. The braces are positional, so an unused
    // place still needs its empty pair. In an expected item, the number after the code is the
    // record's position.
    executar("11", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list: one item with the message's line", {}, {}, {}, {}, {{"110080"}}},
        {"an empty list under any regime", {}, {}, {{"RegimeApuracao", "3"}}, {}, {{"110080"}}},
        {"one record", {{"11", "1", "2026", "01", {{"CreditoAdicionado", "1,00"}}}}, {}, {}, {}, {}},
    });
}

// Each deferral of type 1, 4, 5 or 6 may not exceed its source cell. The semiannual case at the
// end proves which month is read from both sides: 100,01 fails against 100,00 although position 2
// holds 999,00, and 40,00 passes although position 2 holds 0,00.
TEST_P(VerificacaoListas, DiferidosNoMes) {
    // Source cells of month position 1: 06A lines 24, 29, 33 and 06B line 18, column 01.
    const std::vector<teste::CelulaCaso> fontes{
        {"F06A/L24/C01", "100,00"}, {"F06A/L29/C01", "40,00"}, {"F06A/L33/C01", "30,00"}, {"F06B/L18/C01", "20,00"}};
    // The month tells apart records of the same type; the comparison does not depend on it, as the
    // two records of months 02 and 03 are both held to the same cell.
    auto diferido = [](const char* tipo, const char* valor, const char* mes = "03") {
        return teste::CreditoCaso{"12", tipo, "2026", mes, {{"CreditoDiferidoMes", valor}}};
    };
    // Only an excess is a finding: 100,00 against 100,00 passes and 100,01 gives 120070. Records
    // of one type are not added up; 100,01 and 150,00 each fail alone. A missing 06A skips its
    // types, but a missing 06B counts as a source of zero, so of 0,00, 0,01 and -1,00 only the
    // second fails. Regime 3 or a blank regime stops the comparison, though not the finding for an
    // empty list.
    executar("12", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list", {}, {}, {}, {}, {{"120060"}}},
        {"an empty list under the cumulative regime", {}, {}, {{"RegimeApuracao", "3"}}, {}, {{"120060"}}},
        {"records under the cumulative regime", {diferido("1", "999,00")}, fontes, {{"RegimeApuracao", "3"}}, {}, {}},
        {"records without a regime", {diferido("1", "999,00")}, fontes, {{"RegimeApuracao", ""}}, {}, {}},
        {"deferred equal to the source", {diferido("1", "100,00"), diferido("4", "40,00"), diferido("5", "30,00"),
                                          diferido("6", "20,00")}, fontes, {}, {}, {}},
        {"one cent above the source, each type, in list order",
         {diferido("1", "100,01"), diferido("4", "40,01"), diferido("5", "30,01"), diferido("6", "20,01")}, fontes, {},
         {}, {{"120070", 1}, {"120080", 2}, {"120090", 3}, {"120100", 4}}},
        {"the partial regime checks the same", {diferido("1", "100,01")}, fontes, {{"RegimeApuracao", "2"}}, {},
         {{"120070", 1}}},
        {"two records of one type compared with the same cell",
         {diferido("1", "100,01", "02"), diferido("1", "150,00", "03")}, fontes, {}, {}, {{"120070", 1}, {"120070", 2}}},
        {"types 2, 3, 7, 8 and 9 never", {diferido("2", "999"), diferido("3", "999"), diferido("7", "999"),
                                          diferido("8", "999"), diferido("9", "999")}, fontes, {}, {}, {}},
        {"a negative deferral is below any source", {diferido("1", "-5,00")}, {}, {}, {}, {}},
        {"without 06A the types 1, 4 and 5 are passed over",
         {diferido("1", "999"), diferido("4", "999"), diferido("5", "999")}, {}, {}, {"06A"}, {}},
        {"without 06B a type-6 deferral must not be positive",
         {diferido("6", "0,00", "01"), diferido("6", "0,01", "02"), diferido("6", "-1,00", "03")}, {}, {}, {"06B"},
         {{"120100", 2}}},
        {"a blank deferral is zero", {diferido("1", "")}, {}, {}, {}, {}},
    });
    // A semiannual statement compares with the first month alone.
    executar("12", teste::cGERAL_NAO_CUMULATIVO, {1, 2, 3, 4, 5, 6}, {
        {"only month position 1 counts", {diferido("1", "100,01"), diferido("4", "40,00")},
         {{"F06A/L24/C01", "100,00", 1}, {"F06A/L24/C01", "999,00", 2}, {"F06A/L29/C01", "40,00", 1},
          {"F06A/L29/C01", "0,00", 2}},
         {}, {}, {{"120070", 1}}},
    });
}

// Up to three tests run on each record of the statement's month: the amount against its source
// cells, the earlier deferrals against sheet 11 and the month's deferral against sheet 12. All
// three look for equality, so a shortfall is a finding just as an excess is.
TEST_P(VerificacaoListas, CreditosDoMes) {
    const std::vector<teste::CelulaCaso> fontes{
        {"F06A/L24/C01", "100,00"}, {"F06A/L24/C02", "20,00"}, {"F06A/L24/C03", "30,00"},
        {"F06A/L29/C01", "1,00"}, {"F06A/L29/C02", "2,00"}, {"F06A/L29/C03", "3,00"},
        {"F06A/L33/C01", "10,00"}, {"F06A/L33/C02", "0,00"}, {"F06A/L33/C03", "-1,00"},
        {"F06B/L18/C01", "7,00"}, {"F06B/L18/C02", "8,00"}, {"F06B/L18/C03", "9,00"}};
    // Both deferrals default to zero, which is what empty sheets 11 and 12 require, so a case
    // without those records tests the amount alone.
    auto credito = [](const char* tipo, const char* apurado, const char* mes = "03", const char* anteriores = "0,00",
                      const char* doMes = "0,00") {
        return teste::CreditoCaso{"13A", tipo, "2026", mes,
                                  {{"CreditoApuradoMes", apurado}, {"CreditoDiferidoMesesAnteriores", anteriores},
                                   {"CreditoDiferidoMes", doMes}}};
    };
    // Sheet 11 adds 5,00 + 2,50 of type 1 (of any period); sheet 12 defers 4,00 of type 1.
    const std::vector<teste::CreditoCaso> diferimentos{
        {"11", "1", "2025", "12", {{"CreditoAdicionado", "5,00"}}},
        {"11", "1", "2026", "03", {{"CreditoAdicionado", "2,50"}}},
        {"11", "4", "2026", "03", {{"CreditoAdicionado", "9,99"}}},
        {"12", "1", "2026", "03", {{"CreditoDiferidoMes", "4,00"}}}};
    // Puts the records of sheets 11 and 12 before those of the case. Expected positions do not
    // shift, because they count within sheet 13A: the first credit given here is still 1. A type 1
    // credit must then carry 7,50 and 4,00, and a type 4 credit 9,99, to pass the deferral tests.
    auto com = [&](std::vector<teste::CreditoCaso> v) {
        v.insert(v.begin(), diferimentos.begin(), diferimentos.end());
        return v;
    };
    // Leaving a sheet out and leaving it empty differ: without 11 and 12 the deferral tests are
    // skipped, while empty ones make the expected sums zero and 1,00 gives 130100. Likewise a
    // missing 06A skips the amount test, but a missing 06B means zero, so -1,00 fails as well as
    // 5,00. On sheet 12 a negative amount passes in that situation, since only an excess counts
    // there.
    executar("13A", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list is no finding", {}, fontes, {}, {}, {}},
        {"every type equal to its source", com({credito("1", "100,00", "03", "7,50", "4,00"), credito("2", "20,00"),
                                                credito("3", "30,00"), credito("4", "6,00", "03", "9,99"),
                                                credito("5", "9,00"),
                                                credito("6", "7,00"), credito("7", "8,00"), credito("8", "9,00")}),
         fontes, {}, {}, {}},
        {"every type one cent off, in list order",
         {credito("1", "100,01"), credito("2", "20,01"), credito("3", "29,99"), credito("4", "6,01"),
          credito("5", "9,01"), credito("6", "7,01"), credito("7", "8,01"), credito("8", "9,01")}, fontes, {}, {},
         {{"130090", 1}, {"130120", 2}, {"130130", 3}, {"130140", 4}, {"130150", 5}, {"130160", 6}, {"130170", 7},
          {"130180", 8}}},
        {"the three tests of one record in order", com({credito("1", "99,00", "03", "7,49", "4,01")}), fontes, {}, {},
         {{"130090", 1}, {"130100", 1}, {"130110", 1}}},
        {"type 4 equal to the sum of the three columns", com({credito("4", "6,00", "03", "9,99")}),
         {{"F06A/L29/C01", "6,00"}, {"F06A/L29/C02", "-6,00"}, {"F06A/L29/C03", "6,00"}}, {}, {}, {}},
        {"deferrals of types 4, 5 and 6 held to sheets 11 and 12",
         com({credito("4", "6,00", "03", "9,98"), credito("5", "9,00", "03", "0,00", "0,01"), credito("6", "7,00", "03", "1,00")}),
         fontes, {}, {}, {{"130100", 1}, {"130110", 2}, {"130100", 3}}},
        {"types 2, 3, 7 and 8 have no deferral tests",
         {credito("2", "20,00", "03", "1,00", "1,00"), credito("7", "8,00", "03", "1,00", "1,00")}, fontes, {}, {}, {}},
        {"type 9 never", {credito("9", "123,00", "03", "1,00", "1,00")}, fontes, {}, {}, {}},
        {"a record of another month is passed over", {credito("1", "1,00", "02", "1,00", "1,00")}, fontes, {}, {}, {}},
        {"of another year too", {{"13A", "1", "2025", "03", {{"CreditoApuradoMes", "1,00"}}}}, fontes, {}, {}, {}},
        {"a month kept as \"3\" is the statement's March", {credito("1", "1,00", "3")}, fontes, {}, {}, {{"130090", 1}}},
        {"the cumulative regime checks nothing", {credito("1", "1,00")}, fontes, {{"RegimeApuracao", "3"}}, {}, {}},
        {"no regime checks nothing", {credito("1", "1,00")}, fontes, {{"RegimeApuracao", ""}}, {}, {}},
        {"the partial regime checks", {credito("2", "1,00")}, fontes, {{"RegimeApuracao", "2"}}, {}, {{"130120", 1}}},
        {"without 06A: types 2 and 3 passed over, type 1 still held to 11 and 12",
         com({credito("1", "1,00", "03", "10,00", "4,00"), credito("2", "1,00"), credito("3", "1,00")}), {}, {},
         {"06A"}, {{"130100", 1}}},
        {"without 06B the import credits must be zero",
         {credito("6", "0,00"), credito("7", "-1,00"), credito("8", "5,00")}, {}, {}, {"06B"},
         {{"130170", 2}, {"130180", 3}}},
        {"without sheets 11 and 12 no deferral test", {credito("1", "100,00", "03", "1,00", "1,00")}, fontes, {},
         {"11", "12"}, {}},
        {"with empty sheets 11 and 12 the deferrals must be zero", {credito("1", "100,00", "03", "1,00", "0,00")},
         fontes, {}, {}, {{"130100", 1}}},
    });
}

// Each credit of the month looks for the balance of the same company, type and month on 26A. An
// unequal balance gives 131110 and no balance at all 131120.
TEST_P(VerificacaoListas, CreditosDeSucedidas) {
    auto credito = [](const char* tipo, const char* apurado, const char* mes = "03", std::string cnpj = cSUCEDIDA) {
        return teste::CreditoCaso{"13B", tipo, "2026", mes, {{"CreditoApuradoMes", apurado}}, cnpj};
    };
    // Its defaults match those of credito, so the two pair up unless a case changes the type,
    // month or company.
    auto saldo = [](const char* tipo, const char* disponivel, const char* mes = "03", std::string cnpj = cSUCEDIDA) {
        return teste::CreditoCaso{"26A", tipo, "2026", mes, {{"SaldoDisponivel", disponivel}}, cnpj};
    };
    // In the case of three unmatched credits each balance misses by one thing: the first by month,
    // the second by company, the third by type. Amounts are compared as numbers, so 100,5 equals
    // 100,50. With the option at "2" every credit of the month gives 131100 before any balance is
    // sought; the second record escapes only because it belongs to February. With "0" the search
    // still takes place.
    executar("13B", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list", {}, {}, {}, {}, {{"131090"}}},
        {"the balance of the same credit, equal", {credito("1", "100,00"), saldo("1", "100,00")}, {}, {}, {}, {}},
        {"the same amount with one and with two decimals", {credito("1", "100,5"), saldo("1", "100,50")}, {}, {}, {},
         {}},
        {"a different balance", {credito("1", "100,00"), saldo("1", "100,01")}, {}, {}, {}, {{"131110", 1}}},
        {"no balance of that type, month or company",
         {credito("1", "1,00"), credito("2", "1,00"), credito("3", "1,00"), saldo("1", "1,00", "02"),
          saldo("2", "1,00", "03", "11444777000242"), saldo("4", "1,00")},
         {}, {}, {}, {{"131120", 1}, {"131120", 2}, {"131120", 3}}},
        {"blanks around the company's number are the same company",
         {credito("1", "5,00"), saldo("1", "5,00", "03", std::string(cSUCEDIDA) + "  ")}, {}, {}, {}, {}},
        {"a month kept as \"3\" on either sheet", {credito("1", "5,00", "3"), saldo("2", "5,00", "3"), saldo("1", "5,00")},
         {}, {}, {}, {}},
        {"only the first balance of the period counts",
         {credito("1", "5,00"), saldo("1", "5,00", "03"), saldo("1", "9,00", "3")}, {}, {}, {}, {}},
        {"a record of another month is passed over", {credito("1", "5,00", "02")}, {}, {}, {}, {}},
        {"option: no credits transferred; the balances are not consulted",
         {credito("1", "5,00"), credito("2", "5,00", "02"), credito("3", "5,00")}, {},
         {{"CreditosTransferidosSucedidas", "2"}}, {}, {{"131100", 1}, {"131100", 3}}},
        {"option not informed: the balances are consulted", {credito("1", "5,00")}, {},
         {{"CreditosTransferidosSucedidas", "0"}}, {}, {{"131120", 1}}},
        {"without 26A nothing is compared", {credito("1", "5,00")}, {}, {}, {"26A"}, {}},
    });
}

// The same pair of sheets seen from the balance side, with looser rules: a balance with no
// matching credit is not a finding here, whereas a credit with no balance is one on 13B.
TEST_P(VerificacaoListas, SaldosTransferidos) {
    auto saldo = [](const char* tipo, const char* disponivel, const char* mes = "03") {
        return teste::CreditoCaso{"26A", tipo, "2026", mes, {{"SaldoDisponivel", disponivel}}, cSUCEDIDA};
    };
    auto credito = [](const char* tipo, const char* apurado, const char* mes = "03") {
        return teste::CreditoCaso{"13B", tipo, "2026", mes, {{"CreditoApuradoMes", apurado}}, cSUCEDIDA};
    };
    // The balances are compared only when the discount option is "1", as this classification sets
    // it; both "2" and "0" switch the comparison off, unlike the option of 13B, where "0" keeps it
    // on. In the unequal case 10,00 against 10,01 gives 260090 at position 1, while the second
    // balance, 3,00 on both sheets, passes.
    executar("26A", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list", {}, {}, {}, {}, {{"260080"}}},
        {"equal to the credit of 13B", {saldo("1", "10,00"), credito("1", "10,00")}, {}, {}, {}, {}},
        {"the same amount written otherwise", {saldo("1", "10"), credito("1", "10,00")}, {}, {}, {}, {}},
        {"different from the credit of 13B", {saldo("1", "10,00"), saldo("2", "3,00"), credito("1", "10,01"),
                                              credito("2", "3,00")},
         {}, {}, {}, {{"260090", 1}}},
        {"a month kept as \"3\" belongs to March", {saldo("1", "10,00", "3"), credito("1", "10,01")}, {}, {}, {},
         {{"260090", 1}}},
        {"no credit of that period on 13B", {saldo("1", "10,00"), credito("1", "1,00", "02")}, {}, {}, {}, {}},
        {"a balance of another month", {saldo("1", "10,00", "02"), credito("1", "1,00", "02")}, {}, {}, {}, {}},
        {"option: not discounted in the month", {saldo("1", "10,00"), credito("1", "1,00")}, {},
         {{"DescontoCreditosTransferidosSucedidas", "2"}}, {}, {}},
        {"option not informed", {saldo("1", "10,00"), credito("1", "1,00")}, {},
         {{"DescontoCreditosTransferidosSucedidas", "0"}}, {}, {}},
        {"without 13B", {saldo("1", "10,00")}, {}, {}, {"13B"}, {}},
    });
}

TEST_P(VerificacaoListas, SaldosAte3112) {
    // The two records differ only in type. Having both shows that the finding is made once for the
    // sheet and not once for each record.
    const teste::CreditoCaso saldo{"26B", "1", "2005", "12", {{"SaldoDisponivel", "1,00"}}};
    const teste::CreditoCaso outro{"26B", "2", "2005", "12", {{"SaldoDisponivel", "1,00"}}};
    // Replaces the statement's month and starting day, the two values the check depends on. The
    // start must be later than the 2nd: 20060102 gives nothing and 20060103 gives 261030.
    auto janeiro = [](const char* inicio) {
        return std::map<std::string, std::string>{{"MesAno", "200601"}, {"PeriodoInicial", inicio}};
    };
    // The sheet belongs to the profile of January 2006 alone.
    executar("26B", teste::cGERAL_NAO_CUMULATIVO, {1}, {
        {"January 2006 starting on the 3rd: one item for every record", {saldo, outro}, {}, janeiro("20060103"), {},
         {{"261030"}}},
        {"January 2006 starting on the 1st", {saldo, outro}, {}, janeiro("20060101"), {}, {}},
        {"January 2006 starting on the 2nd", {saldo}, {}, janeiro("20060102"), {}, {}},
        {"an empty list never", {}, {}, janeiro("20060103"), {}, {}},
        {"another month", {saldo}, {}, {{"MesAno", "200602"}, {"PeriodoInicial", "20060203"}}, {}, {}},
    }, 2006);
}

TEST_P(VerificacaoListas, SaldosDiferidos) {
    // Only emptiness is a finding in these cases. The single record has no amounts and belongs to
    // February instead of March, and still passes.
    executar("27A", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"an empty list", {}, {}, {}, {}, {{"270120"}}},
        {"one record", {{"27A", "1", "2026", "02", {}, cSUCEDIDA}}, {}, {}, {}, {}},
    });
}

// What the checks cannot read ends the verification, naming the sheet and the record; a blank
// amount is zero.
TEST_P(VerificacaoListas, ValorOuPosicaoQueNaoENumeroInterrompe) {
    // One unreadable value and the failure it must cause. The records go in one by one instead of
    // through executar, since one case has to spoil a record's position after inserting it.
    struct Falha {
        std::string nome, ficha;
        std::vector<teste::CreditoCaso> creditos;
        std::vector<teste::CelulaCaso> celulas;
        std::string mensagem;  // part of the failure's text
        std::string ordem;     // the first record's position, when it is to be spoiled
    };
    // A source of 1,00 for type 1. It lets the deferral of 9,00 in the second case exceed its
    // source, so that a finding is due and its line has to come from the position "um".
    const std::vector<teste::CelulaCaso> fonte{{"F06A/L24/C01", "1,00"}};
    // In the fourth case the bad amount is on sheet 11 in January 2025, yet it stops the check of
    // a credit of March 2026, because the sum takes in records of any period.
    const std::vector<Falha> falhas{
        {"a deferred amount that is no amount", "12", {{"12", "1", "2026", "03", {{"CreditoDiferidoMes", "1,0x"}}}},
         fonte, "registro 1, CreditoDiferidoMes"},
        {"a pending record's position that is no number", "12",
         {{"12", "1", "2026", "03", {{"CreditoDiferidoMes", "9,00"}}}}, fonte, "a posição \"um\"", "um"},
        {"a month that is no number", "13A", {{"13A", "1", "2026", "mar"}}, {}, "o mês \"mar\""},
        {"a sum of sheet 11 that cannot be formed", "13A",
         {{"13A", "1", "2026", "03"}, {"11", "1", "2025", "01", {{"CreditoAdicionado", "abc"}}}}, fonte,
         "não pôde ser formada"},
        {"a balance that is no amount", "13B",
         {{"13B", "1", "2026", "03", {}, cSUCEDIDA}, {"26A", "1", "2026", "03", {{"SaldoDisponivel", "-"}}, cSUCEDIDA}},
         {}, "SaldoDisponivel"},
    };
    for (const Falha& f : falhas) {
        // Adds the case name to failures reported inside the loop, whose messages do not carry it.
        SCOPED_TRACE(f.nome);
        // A new statement for each case, so that one spoiled record cannot reach the next.
        teste::CasosCredito c(teste::cGERAL_NAO_CUMULATIVO, cMARCO, GetParam());
        for (std::size_t i = 0; i < f.creditos.size(); ++i) {
            auto r = c.inserir(f.creditos[i]);
            // Only the first record is altered, and only after insertion, through the record that
            // inserir returns.
            if (i == 0 && !f.ordem.empty()) r->Ordem(f.ordem);
        }
        // Carries just the cells; the records are already in the statement, so they are not listed
        // here again.
        CasoCredito caso;
        caso.celulas = f.celulas;
        try {
            c.verificar(caso, f.ficha);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "a verificação não foi interrompida";
        } catch (const ErroVerificacao& e) {
            // Only part of the text is required, enough to show that the message names the value
            // or record at fault. An exception of an unrelated type is not caught here and fails
            // the test.
            EXPECT_NE(std::string(e.what()).find(f.mensagem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zezav
