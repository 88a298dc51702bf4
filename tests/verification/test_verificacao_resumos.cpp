// The checks of the credit-control sheets (14), the summaries (15A, 15B) and the retained sheet
// (30), case by case; the first three on both twins. Cells are written as they are; items of
// sheet 14 carry the block's credit type, those of the summaries the calendar month (and, on
// 15B, the column), all with the message's line.

#include <gtest/gtest.h>

#include "DemonstrativoCreditos.h"
#include "verification/ErroVerificacao.h"
#include "verification/VerificadoresFicha.h"

// Cases name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {
namespace {

using teste::CasoCredito;
using teste::CelulaCaso;
using teste::CreditoCaso;
using teste::ItemCaso;
using teste::RetidoCaso;

const std::vector<int> cMARCO{3};
// From January on, position and calendar month have the same number. Cases that must tell them
// apart use a July to December statement instead.
const std::vector<int> cSEMESTRE{1, 2, 3, 4, 5, 6};

using VerificacaoResumos = teste::VerificacaoCreditosGemeos;
// Runs every TEST_P of this suite once for each contribution. The lambda supplies the last part of
// the test name, which has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Gemeos, VerificacaoResumos, testing::Values(Gemeo::Pis, Gemeo::Cofins),
                         [](const auto& info) { return info.param == Gemeo::Pis ? "Pis" : "Cofins"; });

// Sheet 14 of a March statement; the balances of sheet 26A are those of credits transferred by
// succeeded companies, compared when the statement says there were such credits.
TEST_P(VerificacaoResumos, ControleDeCreditos) {
    // Builds a record of sheet 26A from credit type, year, month and amount. Year and month stay
    // as text because one case writes March as "3" and expects it to match "03".
    auto saldo = [](const char* tipo, const char* ano, const char* mes, const char* valor) {
        return CreditoCaso{"26A", tipo, ano, mes, {{"SaldoDisponivel", valor}}, "11444777000161"};
    };
    // Answering "2" turns off the comparison with sheet 26A, so the cases using it see only the
    // rules inside a block. Cases that leave the settings empty do have the balances compared, and
    // "0" turns the comparison off as well.
    const std::map<std::string, std::string> semTransferencia{{"CreditosTransferidosSucedidas", "2"}};
    auto item = [](const char* codigo, int tipo) { return ItemCaso{codigo, 0, tipo}; };
    // In an address such as L204 the first digit is the credit type and the rest the row. Rows 03
    // and 04 together may not exceed the credits of rows 01 and 02: 10,00 + 10,01 against 20,00
    // fails. Rows 12 and 13 may not exceed row 11: 1,00 + 1,00 fails against 1,99 and passes
    // against 2,00. The first rule runs over all types, then the second, then the single rows 03
    // and 04 type by type, which is why 140020 of type 8 comes before 140030 of type 1.
    executar("14", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"every line zero, no credits transferred", {}, {}, semTransferencia, {}, {}},
        {"every line zero, no balances listed", {}, {}, {}, {}, {}},
        {"credits used equal to those available", {}, {{"F14/L203/C01", "10,00"}, {"F14/L204/C01", "10,00"},
                                                       {"F14/L201/C01", "20,00"}}, semTransferencia, {}, {}},
        {"credits used one cent above", {}, {{"F14/L203/C01", "10,00"}, {"F14/L204/C01", "10,01"},
                                             {"F14/L201/C01", "20,00"}}, semTransferencia, {}, {item("140010", 2)}},
        {"line 104 positive: the block sum, then the single line", {}, {{"F14/L104/C01", "0,01"}}, semTransferencia,
         {}, {item("140010", 1), item("140040", 1)}},
        {"line 103 negative", {}, {{"F14/L103/C01", "-5,00"}}, semTransferencia, {}, {}},
        {"lines 504, 603 and 604 positive", {},
         {{"F14/L501/C01", "9,00"}, {"F14/L504/C01", "1,00"}, {"F14/L601/C01", "9,00"}, {"F14/L603/C01", "1,00"},
          {"F14/L604/C01", "1,00"}}, semTransferencia, {}, {item("140040", 5), item("140030", 6), item("140040", 6)}},
        {"lines 503, 303, 404, 703 and 804 may be positive", {},
         {{"F14/L501/C01", "9,00"}, {"F14/L503/C01", "1,00"}, {"F14/L301/C01", "9,00"}, {"F14/L303/C01", "1,00"},
          {"F14/L401/C01", "9,00"}, {"F14/L404/C01", "1,00"}, {"F14/L701/C01", "9,00"}, {"F14/L703/C01", "1,00"},
          {"F14/L801/C01", "9,00"}, {"F14/L804/C01", "1,00"}}, semTransferencia, {}, {}},
        {"credits deducted above the total available", {},
         {{"F14/L211/C01", "1,99"}, {"F14/L212/C01", "1,00"}, {"F14/L213/C01", "1,00"}, {"F14/L711/C01", "2,00"},
          {"F14/L712/C01", "1,00"}, {"F14/L713/C01", "1,00"}}, semTransferencia, {}, {item("140020", 2)}},
        {"step by step, each in type order", {}, {{"F14/L103/C01", "1,00"}, {"F14/L812/C01", "1,00"}},
         semTransferencia, {}, {item("140010", 1), item("140020", 8), item("140030", 1)}},
        {"without 26A the balances are not compared", {}, {{"F14/L207/C01", "5,00"}, {"F14/L202/C01", "3,00"}}, {},
         {"26A"}, {}},
        {"26A without records: every positive line 07", {},
         {{"F14/L107/C01", "1,00"}, {"F14/L307/C01", "2,00"}, {"F14/L102/C01", "9,00"}}, {}, {},
         {item("140200", 1), item("140200", 3)}},
        {"option not informed: the balances are not compared", {}, {{"F14/L107/C01", "1,00"}},
         {{"CreditosTransferidosSucedidas", "0"}}, {}, {}},
        {"the balance of the month equal to line 07", {saldo("2", "2026", "03", "100,00")},
         {{"F14/L207/C01", "100,00"}}, {}, {}, {}},
        {"line 07 different from the balance; line 07 without a balance",
         {saldo("2", "2026", "03", "100,00")}, {{"F14/L207/C01", "99,99"}, {"F14/L407/C01", "1,00"}}, {}, {},
         {item("140190", 2), item("140200", 4)}},
        {"balances of other periods against line 02",
         {saldo("2", "2025", "12", "30,00"), saldo("3", "2025", "11", "5,00")},
         {{"F14/L202/C01", "30,00"}, {"F14/L302/C01", "4,00"}}, {}, {}, {item("140180", 3)}},
        {"a balance of month \"3\" is of March", {saldo("1", "2026", "3", "10,00")}, {{"F14/L107/C01", "10,00"}}, {},
         {}, {}},
        {"a cumulative credit's balance is never summed", {saldo("9", "2026", "03", "10,00")},
         {{"F14/L107/C01", "1,00"}}, {}, {}, {item("140200", 1)}},
    });
    // A semiannual statement repeats a month's finding without naming the month.
    executar("14", teste::cGERAL_NAO_CUMULATIVO, cSEMESTRE, {
        {"the same fault in months 2 and 5", {},
         {{"F14/L204/C01", "1,00", 2}, {"F14/L204/C01", "1,00", 5}, {"F14/L107/C01", "1,00", 5}}, semTransferencia,
         {}, {item("140010", 2), item("140010", 2)}},
        {"the balances of the statement's month against line 07 of every month", {saldo("1", "2026", "06", "1,00")},
         {{"F14/L107/C01", "1,00", 1}, {"F14/L107/C01", "2,00", 6}}, {}, {},
         {item("140190", 1), item("140190", 1), item("140190", 1), item("140190", 1), item("140190", 1)}},
    });
}

TEST_P(VerificacaoResumos, ResumoCumulativo) {
    // Months are calendar numbers, so the July to December statement expects 7 for position 1 and
    // 11 for position 5.
    auto item = [](const char* codigo, int linha, int mes = 3) { return ItemCaso{codigo, linha, 0, mes}; };
    executar("15A", teste::cGERAL_CUMULATIVO, cMARCO, {
        {"deductions equal to the contributions", {},
         {{"F15A/L01/C01", "60,00"}, {"F15A/L05/C01", "40,00"}, {"F15A/L08/C01", "100,00"}}, {}, {}, {}},
        {"deductions one cent above", {},
         {{"F15A/L01/C01", "60,00"}, {"F15A/L05/C01", "40,00"}, {"F15A/L08/C01", "100,01"}}, {}, {},
         {item("150010", 8)}},
        {"a negative payable beyond the retained deductions", {},
         {{"F15A/L21/C01", "-50,00"}, {"F15A/L10/C01", "40,00"}, {"F15A/L15/C01", "9,99"}}, {}, {},
         {item("150020", 21)}},
        {"a negative payable covered by them", {},
         {{"F15A/L21/C01", "-50,00"}, {"F15A/L10/C01", "40,00"}, {"F15A/L15/C01", "10,00"}}, {}, {}, {}},
        {"a negative contribution due", {}, {{"F15A/L21/C01", "-50,00"}, {"F15A/L09/C01", "-1,00"}}, {}, {}, {}},
        {"retained deductions above sheet 30", {}, {{"F15A/L10/C01", "100,00"}, {"F15A/L14/C01", "0,01"}}, {}, {},
         {item("150030", 10)}, std::nullopt, {{"60,00", "60,00"}, {"40,00", "40,00"}}},
        {"retained deductions equal to sheet 30", {}, {{"F15A/L10/C01", "100,00"}}, {}, {}, {}, std::nullopt,
         {{"100,00", "100,00"}}},
        {"only this contribution's retentions count", {}, {{"F15A/L10/C01", "500,00"}}, {}, {},
         {item("150030", 10)}, std::vector<ItemCaso>{}, {{"100,00", "1000,00"}}},
        {"sheet 30 without records", {}, {{"F15A/L10/C01", "200,00"}}, {}, {}, {}},
        {"sheet 30 totalling zero", {}, {{"F15A/L10/C01", "200,00"}}, {}, {}, {}, std::nullopt, {{"0,00", "0,00"}}},
        {"without sheet 30", {}, {{"F15A/L10/C01", "200,00"}}, {}, {"30"}, {}, std::nullopt, {{"1,00", "1,00"}}},
    });
    // Every month on its own; the retained sum is the whole statement's.
    executar("15A", teste::cGERAL_CUMULATIVO, {7, 8, 9, 10, 11, 12}, {
        {"each month against the same total", {},
         {{"F15A/L10/C01", "200,00", 1}, {"F15A/L10/C01", "200,00", 2}, {"F15A/L10/C01", "300,01", 5}}, {}, {},
         {item("150030", 10, 11)}, std::nullopt, {{"300,00", "300,00"}}},
        {"the first position is July", {}, {{"F15A/L08/C01", "0,01", 1}}, {}, {}, {item("150010", 8, 7)}},
    });
}

// The rules depend on the regime and the column, so the same cells are judged differently in the
// three groups: non-cumulative, partial, and a whole half-year.
TEST_P(VerificacaoResumos, ResumoNaoCumulativo) {
    // Here the column is part of the item, since both columns of a line can fail in the same
    // month.
    auto item = [](const char* codigo, int linha, int coluna, int mes = 3) {
        return ItemCaso{codigo, linha, 0, mes, coluna};
    };
    // The same amount for both contributions lets the two twins share one expectation.
    const RetidoCaso dezReais{"10,00", "10,00"};
    // K (lines 01-05) 100,00, line 07 10,00; sheet 11 adds back 5,00 under the non-cumulative
    // regime (and 50,00 under the cumulative one, which does not count).
    const std::vector<CreditoCaso> adicionados{
        {"11", "1", "2026", "02", {{"ContribuicaoAdicionada", "5,00"}}},
        {"11", "9", "2026", "02", {{"ContribuicaoAdicionada", "50,00"}}, "", "Cumulativo"}};
    // These cells leave 100,00 - 10,00 = 90,00 for credits. With the 5,00 added back the limit is
    // 95,00, which 90,00 + 5,00 meets and 90,00 + 5,01 passes by a cent.
    const std::vector<CelulaCaso> base{{"F15B/L01/C01", "60,00"}, {"F15B/L05/C01", "40,00"}, {"F15B/L07/C01", "10,00"}};
    // Puts the base cells ahead of the case's own. The argument is taken by value, so it can be
    // extended and returned.
    auto mais = [&](std::vector<CelulaCaso> v) {
        v.insert(v.begin(), base.begin(), base.end());
        return v;
    };
    executar("15B", teste::cGERAL_NAO_CUMULATIVO, cMARCO, {
        {"deductions equal to K", {}, {{"F15B/L01/C01", "100,00"}, {"F15B/L07/C01", "100,00"}}, {}, {}, {}},
        {"deductions above K (so no credit fits under K - line 07)", {},
         {{"F15B/L01/C01", "100,00"}, {"F15B/L07/C01", "100,01"}}, {}, {},
         {item("151010", 7, 1), item("151025", 9, 1)}},
        {"column 02: deductions above lines 01 to 03 (line 04 is not counted)", {},
         {{"F15B/L01/C02", "10,00"}, {"F15B/L02/C02", "10,00"}, {"F15B/L03/C02", "10,00"}, {"F15B/L04/C02", "99,00"},
          {"F15B/L07/C02", "30,01"}}, {}, {}, {item("151015", 7, 2)}},
        {"credits D equal to K - line 07 + A", adicionados, mais({{"F15B/L09/C01", "90,00"}, {"F15B/L16/C01", "5,00"}}),
         {}, {}, {}},
        {"credits D one cent above", adicionados, mais({{"F15B/L09/C01", "90,00"}, {"F15B/L16/C01", "5,01"}}), {}, {},
         {item("151025", 9, 1)}},
        {"without sheet 11 the credits are not held to K", adicionados, mais({{"F15B/L09/C01", "999,00"}}), {}, {"11"},
         {}},
        {"retained deductions above sheet 30, column 02 not counted", {},
         {{"F15B/L18/C01", "5,00"}, {"F15B/L23/C01", "5,01"}, {"F15B/L18/C02", "100,00"}}, {}, {},
         {item("151040", 18, 1)}, std::nullopt, {dezReais}},
        {"retained deductions equal to sheet 30", {}, {{"F15B/L18/C01", "10,00"}}, {}, {}, {}, std::nullopt,
         {dezReais}},
        {"nothing retained on sheet 30", {}, {{"F15B/L18/C01", "100,00"}}, {}, {}, {}},
        {"without sheet 30", {}, {{"F15B/L18/C01", "100,00"}}, {}, {"30"}, {}, std::nullopt, {dezReais}},
        {"a negative payable beyond the retained deductions, both columns", {},
         {{"F15B/L29/C01", "-10,00"}, {"F15B/L18/C01", "9,99"}, {"F15B/L29/C02", "-0,01"}}, {}, {},
         {item("151030", 29, 1), item("151030", 29, 2)}},
        {"a negative payable covered, or after a negative line 17", {},
         {{"F15B/L29/C01", "-10,00"}, {"F15B/L18/C01", "10,00"}, {"F15B/L29/C02", "-5,00"}, {"F15B/L17/C02", "-0,01"}},
         {}, {}, {}},
        {"column 01 before column 02, rules in order", {},
         {{"F15B/L07/C01", "1,00"}, {"F15B/L29/C01", "-1,00"}, {"F15B/L07/C02", "1,00"}}, {}, {},
         {item("151010", 7, 1), item("151025", 9, 1), item("151030", 29, 1), item("151015", 7, 2)}},
        {"under another regime only lines 07 and 29 are held", adicionados,
         {{"F15B/L07/C01", "1,00"}, {"F15B/L09/C01", "50,00"}, {"F15B/L18/C01", "50,00"}, {"F15B/L18/C02", "50,00"}},
         {{"RegimeApuracao", "3"}}, {}, {item("151010", 7, 1)}, std::nullopt, {dezReais}},
    });
    executar("15B", teste::cGERAL_PARCIAL, cMARCO, {
        {"partial regime: credits D above the contribution due", {},
         {{"F15B/L08/C01", "100,00"}, {"F15B/L09/C01", "100,01"}}, {}, {}, {item("151020", 9, 1)}},
        {"partial regime: credits D equal to it, never held to K", adicionados,
         {{"F15B/L08/C01", "100,00"}, {"F15B/L09/C01", "100,00"}}, {}, {}, {}},
        {"partial regime: retained deductions of both columns, one item on each", {},
         {{"F15B/L18/C01", "5,00"}, {"F15B/L20/C02", "5,01"}}, {}, {},
         {item("151050", 18, 1), item("151050", 18, 2)}, std::nullopt, {dezReais}},
        {"partial regime: both columns equal to sheet 30", {}, {{"F15B/L18/C01", "5,00"}, {"F15B/L20/C02", "5,00"}},
         {}, {}, {}, std::nullopt, {dezReais}},
    });
    // Unlike sheet 14, the summary names the month, so the same fault in months 1 and 4 gives two
    // distinct items.
    executar("15B", teste::cGERAL_NAO_CUMULATIVO, cSEMESTRE, {
        {"each month with its own number", {}, {{"F15B/L07/C02", "1,00", 1}, {"F15B/L07/C02", "1,00", 4}}, {}, {},
         {item("151015", 7, 2, 1), item("151015", 7, 2, 4)}},
    });
}

// A content with a single column gets the rules of column 01 alone.
TEST(VerificacaoResumoUmaColuna, SoAsRegrasDaColuna01) {
    // Exercises the verifier on a sheet built by hand, because the sheets of a normal statement
    // have both columns. Asking for column 02 here would reach cells the content does not have.
    teste::ProgramaDistribuido programa;
    teste::CasosCredito c(teste::cGERAL_NAO_CUMULATIVO, cMARCO, Gemeo::Pis);
    // A sheet numbered 15B with 31 lines and one column, kept apart from the statement c, which
    // supplies only the data for the context.
    auto ficha = teste::fichaAvulsa("15B", 31, 1);
    bool r = true;
    // The first element spells out std::pair so that the list has a type; the second is converted
    // to it.
    for (auto [linha, valor] : {std::pair{7, "1,00"}, {29, "-1,00"}})
        conteudoLinhas(*ficha).Valores(1, 1, linha, valor, r);
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("3", "3");
    auto servico = teste::servicoVerificacao();
    ContextoVerificacao contexto(*servico, c.demo().dados(), lista);
    // The verifier is called directly on the detached sheet, without going through the dispatch by
    // number.
    verificarFichaResumoPisNaoCumulativo(*ficha, contexto);
    EXPECT_EQ(teste::itensDa(lista),
              (std::vector<teste::ItemEsperado>{
                  {"151010", "15B", 3, 1, 7}, {"151025", "15B", 3, 1, 9}, {"151030", "15B", 3, 1, 29}}));
}

// Sheet 30 against the four summaries, first month alone; one sheet, no twins.
TEST(VerificacaoRetidos, SeisLinhasEmOrdem) {
    // An item arises when a summary deducts a positive retained amount in the first month while
    // sheet 30 lists nothing for that contribution. The regime decides which columns are added up.
    teste::ProgramaDistribuido programa;
    // Keeps the expectation as codes alone, because items of sheet 30 name no line, month or
    // column. The name is held here, so the one inside caso stays empty.
    struct Caso {
        std::string nome;
        // Varies by case, as it decides which summaries the statement has and how they are read.
        teste::Classificacao classificacao;
        std::vector<int> meses;
        CasoCredito caso;
        // The order matters: the comparison is of whole lists.
        std::vector<std::string> codigos;
    };
    // In the partial regime both columns count, so 1,00 in column 01 and -1,00 in column 02 cancel
    // out and nothing is reported. Each contribution is judged by its own listed amount: a record
    // of 0,00 and 5,00 silences the Cofins message and leaves 300120. Under the non-cumulative
    // regime the 1,00 in column 02 of 15B is ignored, so only 25B gives its message. Amounts at
    // positions 2 and 6 of the half-year are not looked at.
    const std::vector<Caso> casos{
        {"partial regime, nothing listed, both contributions deducted", teste::cGERAL_PARCIAL, cMARCO,
         {"", {}, {{"F15B/L18/C01", "1,00"}, {"F25B/L23/C02", "1,00"}}}, {"300120", "300130"}},
        {"a record with PIS/Pasep at zero lists none of it", teste::cGERAL_PARCIAL, cMARCO,
         {"", {}, {{"F15B/L18/C01", "1,00"}, {"F25B/L23/C02", "1,00"}}, {}, {}, {}, {}, {{"0,00", "5,00"}}},
         {"300120"}},
        {"deductions adding up to zero or less", teste::cGERAL_PARCIAL, cMARCO,
         {"", {}, {{"F15B/L18/C01", "1,00"}, {"F15B/L19/C02", "-1,00"}, {"F25B/L20/C01", "-0,01"}}}, {}},
        {"the first month alone", teste::cGERAL_PARCIAL, cSEMESTRE,
         {"", {}, {{"F15B/L18/C01", "1,00", 2}, {"F25B/L18/C02", "1,00", 6}}}, {}},
        {"non-cumulative regime: column 02 ignored", teste::cGERAL_NAO_CUMULATIVO, cMARCO,
         {"", {}, {{"F15B/L18/C02", "1,00"}, {"F25B/L21/C01", "1,00"}}}, {"300110"}},
        {"non-cumulative regime, column 01 of both", teste::cGERAL_NAO_CUMULATIVO, cMARCO,
         {"", {}, {{"F15B/L22/C01", "1,00"}, {"F25B/L21/C01", "1,00"}}, {}, {}, {}, {}, {{"0,01", "0,00"}}},
         {"300110"}},
        {"another regime", teste::cGERAL_PARCIAL, cMARCO,
         {"", {}, {{"F15B/L18/C01", "1,00"}, {"F25B/L23/C02", "1,00"}}, {{"RegimeApuracao", "3"}}}, {}},
        {"cumulative summaries under every regime", teste::cGERAL_CUMULATIVO, cMARCO,
         {"", {}, {{"F15A/L10/C01", "1,00"}, {"F25A/L15/C01", "1,00"}}}, {"300080", "300090"}},
        {"without summaries", teste::cGERAL_CUMULATIVO, cMARCO,
         {"", {}, {{"F15A/L10/C01", "1,00"}, {"F25A/L15/C01", "1,00"}}, {}, {"15A", "25A"}}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case starts from a new statement. The twin is fixed, because sheet 30 holds both
        // contributions and has no counterpart.
        teste::CasosCredito c(k.classificacao, k.meses, Gemeo::Pis);
        std::vector<teste::ItemEsperado> esperados;
        // Just code and sheet are filled; the fields left at zero or empty are compared as well,
        // so an item naming a month or line would fail.
        for (const auto& codigo : k.codigos) esperados.push_back({codigo, "30"});
        EXPECT_EQ(c.verificar(k.caso, "30"), esperados);
    }
}

// A sum the services cannot form ends the verification, naming the sheet.
TEST_P(VerificacaoResumos, SomaQueNaoSeFormaInterrompe) {
    // Each failure pairs a case with the sheet to check, as the unreadable amount can lie on
    // another sheet than the one being verified.
    struct Falha {
        std::string nome, ficha;
        CasoCredito caso;
    };
    // Each text sits where a sum needs it: a March balance for sheet 14, an added-back
    // contribution and a retained amount for 15B, and a retained amount for sheet 30 itself. The
    // cells written beside them give the rules something to compare.
    const std::vector<Falha> falhas{
        {"a balance of 26A that is no amount", "14",
         {"", {{"26A", "1", "2026", "03", {{"SaldoDisponivel", "abc"}}, "11444777000161"}}}},
        {"a contribution added back that is no amount", "15B",
         {"", {{"11", "1", "2026", "03", {{"ContribuicaoAdicionada", "zz"}}}}, {{"F15B/L09/C01", "1,00"}}}},
        {"a retained amount that is no amount", "15B",
         {"", {}, {{"F15B/L18/C01", "1,00"}}, {}, {}, {}, {}, {{"1,0,0", "1,0,0"}}}},
        {"a retained amount of sheet 30's own check", "30",
         {"", {}, {{"F15B/L18/C01", "1,00"}}, {}, {}, {}, {}, {{"x", "x"}}}},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.nome);
        // Built anew for each failure, so the aborted verification of one case leaves nothing
        // behind for the next.
        teste::CasosCredito c(teste::cGERAL_NAO_CUMULATIVO, cMARCO, GetParam());
        // The exception type is part of the expectation: another type, or a list of findings
        // returned as usual, fails the test. No expected items are given because the call does not
        // return.
        EXPECT_THROW(c.verificar(f.caso, f.ficha), ErroVerificacao);
    }
}

}  // namespace
}  // namespace zezav
