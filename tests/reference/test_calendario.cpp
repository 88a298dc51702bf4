/*
 * Pins the date, month and fixed-list services with literal inputs and expected results, without
 * laying out a program folder or a table. Date validity runs as a parameterized suite with one
 * test per CasoData, and the other calendar checks are mostly static calls on S_Calendario. Month
 * names, the month list and the special situations go through service objects local to the test
 * that uses them. What counts as a refusal differs by call: false, an empty text, an empty list or
 * a null pointer, and callers depend on which one they get.
 */
#include <gtest/gtest.h>

#include <memory>

#include "reference/ListasFixas.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"

namespace {

using zezav::S_Calendario;

struct CasoData {
    const char* data;
    bool valida;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CasoData; without it a failing parameter would be printed as raw bytes.
void PrintTo(const CasoData& c, std::ostream* os) { *os << c.data; }

class ValidaData : public testing::TestWithParam<CasoData> {};

TEST_P(ValidaData, Caso) { EXPECT_EQ(S_Calendario::ValidaData(GetParam().data), GetParam().valida) << GetParam().data; }

// There is no name generator here, so GoogleTest numbers the cases from 0 and a case inserted in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Calendario, ValidaData,
    testing::Values(CasoData{"29/02/2008", true}, CasoData{"29/02/2009", false},
                    CasoData{"29022000", true},    // divisible by 400
                    CasoData{"29/02/2100", false},  // a century not divisible by 400 is not leap
                    CasoData{"31/04/2008", false}, CasoData{"30/04/2008", true}, CasoData{"31/12/2012", true},
                    CasoData{"01/01/1995", false}, CasoData{"01/01/1996", true},  // earliest year
                    CasoData{"010108", false},      // two-digit year
                    CasoData{"", false}, CasoData{"  /  /    ", false}, CasoData{"00/01/2008", false},
                    CasoData{"01/13/2008", false}, CasoData{"01/00/2008", false}, CasoData{"1a/01/2008", false},
                    CasoData{"15032008", true}));

// The answer is a text: "2" when the second date is later, "1" when the first is, "0" when they
// are equal and empty when they cannot be compared. The length counts digits without slashes, so
// 01/02/2008 goes with 8 although it has ten characters. 31122007 against 01012008 gives "2"
// although 31 is greater than 01: the year weighs before the day.
TEST(Calendario, ComparaDataEPeriodo) {
    struct Caso {
        const char *a, *b;
        int tamanho, formatado;
        const char* esperado;
    };
    for (const auto& c : {Caso{"01/02/2008", "01/03/2008", 8, 1, "2"}, Caso{"01/03/2008", "01/02/2008", 8, 1, "1"},
                          Caso{"01/02/2008", "01/02/2008", 8, 1, "0"}, Caso{"31122007", "01012008", 8, 0, "2"},
                          Caso{"010208", "010308", 6, 0, "2"}, Caso{"01/02/2008", "01/03/2008", 7, 1, ""},
                          Caso{"01/02/2008", "01/03/2008", 8, 2, ""}, Caso{"", "01/03/2008", 8, 1, ""},
                          Caso{"01/02/2008", "1/03/2008", 8, 1, ""}, Caso{"01/0X/2008", "01/03/2008", 8, 1, ""}})
        EXPECT_EQ(S_Calendario::ComparaData(c.a, c.b, c.tamanho, c.formatado), c.esperado) << c.a << " " << c.b;

    // Both ends may be the same day; a start after the end is refused.
    EXPECT_TRUE(S_Calendario::ValidaPeriodo("15/03/2008", "15/03/2008"));
    EXPECT_TRUE(S_Calendario::ValidaPeriodo("01/01/2008", "30/06/2008"));
    EXPECT_FALSE(S_Calendario::ValidaPeriodo("16/03/2008", "15/03/2008"));
    EXPECT_FALSE(S_Calendario::ValidaPeriodo("", "15/03/2008"));  // not comparable
}

TEST(Calendario, DataNoMesEUltimoDia) {
    EXPECT_TRUE(S_Calendario::ValidaDataNoMes("15/03/2008", "3", "2008"));
    EXPECT_TRUE(S_Calendario::ValidaDataNoMes("15/03/2008", "03", "2008"));
    EXPECT_FALSE(S_Calendario::ValidaDataNoMes("01/04/2008", "3", "2008"));
    EXPECT_TRUE(S_Calendario::ValidaDataNoMes("29/02/2008", "2", "2008"));
    EXPECT_FALSE(S_Calendario::ValidaDataNoMes("15/03/2008", "x", "2008"));

    // The month must come as two digits: "04" gives 30, while "3" gives an empty text just as "13"
    // does. ValidaDataNoMes above takes either spelling.
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("02", 2008), "29");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("02", 2009), "28");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("02", 2100), "28");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("04", 2008), "30");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("12", 2008), "31");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("13", 2008), "");
    EXPECT_EQ(S_Calendario::ObterUltimoDiaMes("3", 2008), "");
    EXPECT_TRUE(S_Calendario::VerificaSeAnoBissexto(2008));
    EXPECT_TRUE(S_Calendario::VerificaSeAnoBissexto(2000));
    EXPECT_FALSE(S_Calendario::VerificaSeAnoBissexto(2100));
}

TEST(Calendario, ConversoesDeForma) {
    // The second argument picks the output form: 1 puts in the slashes, while 2 here and 3 in
    // formataDataAAAAMMDD leave the text as it came.
    EXPECT_EQ(S_Calendario::formataData("01022008", 1), "01/02/2008");
    EXPECT_EQ(S_Calendario::formataData("01022008", 2), "01022008");
    EXPECT_EQ(S_Calendario::formataDataAAAAMMDD("20080315", 1), "15/03/2008");
    // An empty date becomes the blank mask, the same text that ValidaData refuses as a date.
    EXPECT_EQ(S_Calendario::formataDataAAAAMMDD("", 1), "  /  /    ");
    EXPECT_EQ(S_Calendario::formataDataAAAAMMDD("20080315", 3), "20080315");
    EXPECT_EQ(S_Calendario::converteAAAAMMDDemDDMMAAAA("20080315"), "15032008");
    EXPECT_EQ(S_Calendario::converteDDMMAAAAemAAAAMMDD("15/03/2008"), "20080315");
    EXPECT_EQ(S_Calendario::converteAAAAMMemMMAAAA("200803"), "032008");
    // Five characters are read as a month that lost its leading zero: 20083 is 2008 and 3, so the
    // result is 032008.
    EXPECT_EQ(S_Calendario::converteAAAAMMemMMAAAA("20083"), "032008");
    EXPECT_EQ(S_Calendario::converteMMAAAAemAAAAMM("032008"), "200803");
    EXPECT_EQ(S_Calendario::converteMMAAAAemAAAAMM("32008"), "200803");
    EXPECT_EQ(S_Calendario::transformarMes(3), "03");
    EXPECT_EQ(S_Calendario::transformarMes(12), "12");
    EXPECT_EQ(S_Calendario::obterPorNumeroDDMM(3), "0103");
    // Both ends count: 12 - 7 + 1 = 6.
    EXPECT_EQ(S_Calendario::NormalizaMes("12", "7"), 6);
    EXPECT_EQ(S_Calendario::ObterMesDeAAAAMMDD("20080315"), 3);
    EXPECT_EQ(S_Calendario::ObterAnoDeAAAAMM("200803"), 2008);
    EXPECT_EQ(S_Calendario::ObterAnoMesDeData("20080315"), "200803");
    EXPECT_TRUE(S_Calendario::validaMes("03"));
    EXPECT_FALSE(S_Calendario::validaMes("13"));
    EXPECT_TRUE(S_Calendario::validaDataEmJaneiro2006("20060102"));
    // The accepted range stops before the end of the month: 2 January passes and 3 January does
    // not.
    EXPECT_FALSE(S_Calendario::validaDataEmJaneiro2006("20060103"));
    EXPECT_TRUE(S_Calendario::validaSeJaneiro2006("200601"));
    // No zero is filled in here, unlike in the converters above, so the month needs its two
    // digits.
    EXPECT_FALSE(S_Calendario::validaSeJaneiro2006("20061"));
}

TEST(Calendario, FormatosDeMesAno) {
    S_Calendario c;
    struct Caso {
        const char* texto;
        int codigo;
        const char* esperado;
    };
    // The code fixes both the order expected in the input and the form of the output: 4 reads
    // month then year, 6 reads year then month, and both give MAR/2008. An unknown code returns
    // the text untouched. A numeric month outside the year loses only its name, so 132008 gives
    // "/2008", whereas a month that is not a number empties the whole result.
    for (const auto& k : {Caso{"032008", 1, "03/2008"}, Caso{"200803", 2, "2008/03"}, Caso{"032008", 3, "03/2008"},
                          Caso{"032008", 4, "MAR/2008"}, Caso{"032008", 5, "Março/2008"},
                          Caso{"200803", 6, "MAR/2008"}, Caso{"200812", 6, "DEZ/2008"},
                          Caso{"132008", 4, "/2008"}, Caso{"200803", 7, "200803"}, Caso{"32008", 4, "MAR/2008"},
                          Caso{"20083", 6, "MAR/2008"}, Caso{"XX2008", 4, ""}})
        EXPECT_EQ(c.formataMesAno(k.texto, k.codigo), k.esperado) << k.texto << " " << k.codigo;
    EXPECT_EQ(c.obterMesPorNumero("3"), "Março");
    // This lookup wants the number without a leading zero, the reverse of ObterUltimoDiaMes.
    EXPECT_EQ(c.obterMesPorNumero("03"), "");
    EXPECT_EQ(c.obterSiglaMesPorNumero(13), "");
}

TEST(Meses, PeriodoEMesesDaLista) {
    zezav::S_Meses meses;
    auto semestre = meses.ObterMesesDoPeriodo("20080101", "20080630");
    ASSERT_EQ(semestre.Count(), 6);
    EXPECT_EQ(semestre.Item(1)->Mes(), "Janeiro");
    EXPECT_EQ(semestre.Item(6)->SiglaMes(), "JUN");
    // Pointers are compared, not contents: the period list refers to the same month objects.
    // Position 3 matches in both lists because this period starts in January.
    EXPECT_EQ(semestre.Item(3), meses.obterTodosMeses()->Item(3));  // the service's own objects
    auto marco = meses.ObterMesesDoPeriodo("20080301", "20080331");
    ASSERT_EQ(marco.Count(), 1);
    EXPECT_EQ(marco.Item(1)->NumeroMes(), 3);
    // A reversed period or an empty end gives an empty list, not an error.
    EXPECT_EQ(meses.ObterMesesDoPeriodo("20080701", "20080301").Count(), 0);
    EXPECT_EQ(meses.ObterMesesDoPeriodo("", "20080301").Count(), 0);
    EXPECT_EQ(meses.ObterPorNumero(13), nullptr);
    EXPECT_EQ(meses.ObterPorNumero(0), nullptr);
    EXPECT_EQ(meses.ObterPorNome("Março")->NumeroMes(), 3);
    // The name must match exactly, capital and cedilla included.
    EXPECT_EQ(meses.ObterPorNome("março"), nullptr);
    EXPECT_EQ(meses.ObterPorNome("Marco"), nullptr);
    meses.obterTodosMeses()->Limpar();  // an emptied list is rebuilt on the next lookup
    EXPECT_EQ(meses.ObterPorNumero(12)->Mes(), "Dezembro");
}

TEST(ListasFixas, AnosESituacoesEspeciais) {
    auto anos = S_Calendario::obterTodosAnos();
    ASSERT_EQ(anos.Count(), 5);
    EXPECT_EQ(anos.Item(1)->ano(), "2008");
    EXPECT_EQ(anos.Item(5)->ano(), "2012");

    zezav::S_CNPJ cnpj;
    // The two lists number the same situations differently, so an ID means something only together
    // with its list: 4 is INCORPORADORA in the general list and CISAOPARCIAL in the credit list.
    auto geral = cnpj.obterTodasSituacoesEspeciais();
    auto credito = cnpj.obterSituacoesEspeciaisCredito();
    ASSERT_EQ(geral->Count(), 6);
    ASSERT_EQ(credito->Count(), 4);
    auto id = [](const zezav::ColecaoSituacoes& l, const char* chave) {
        for (const auto& e : l)
            if (e.valor->SituacaoEspecialSemFormatacao() == chave) return e.valor->ID();
        // No ID expected below is negative, so a missing key shows up as a mismatch.
        return -1;
    };
    EXPECT_EQ(id(*geral, "FUSAO"), 2);
    EXPECT_EQ(id(*geral, "CISAOTOTAL"), 5);
    EXPECT_EQ(id(*geral, "CISAOPARCIAL"), 6);
    EXPECT_EQ(id(*credito, "FUSAO"), 2);
    EXPECT_EQ(id(*credito, "CISAOTOTAL"), 3);
    EXPECT_EQ(id(*credito, "CISAOPARCIAL"), 4);
    EXPECT_EQ(geral->Item(3)->situacaoEspecial(), "Incorporação/ Incorporada");
    EXPECT_EQ(zezav::SituacaoEspecial().situacaoEspecial(), "");

    // The normal situation differs by the way it is reached: found by ID 0 it carries the key
    // NORMAL, found by the key "normal" it carries an empty one.
    auto normalPorId = cnpj.obterSituacaoEspecialPorID(0);
    EXPECT_EQ(normalPorId->situacaoEspecial(), "Normal");
    EXPECT_EQ(normalPorId->SituacaoEspecialSemFormatacao(), "NORMAL");
    auto normalPorChave = cnpj.obterSituacaoEspecialPorDescricaoSemFormatacao("normal");
    EXPECT_EQ(normalPorChave->ID(), 0);
    EXPECT_EQ(normalPorChave->SituacaoEspecialSemFormatacao(), "");
    EXPECT_EQ(cnpj.obterSituacaoEspecialPorID(4)->SituacaoEspecialSemFormatacao(), "INCORPORADORA");
    EXPECT_EQ(cnpj.obterSituacaoEspecialPorID(7), nullptr);
    EXPECT_EQ(cnpj.obterSituacaoEspecialPorDescricaoSemFormatacao("fusao"), nullptr);
    EXPECT_EQ(cnpj.obterDescricaoSituacaoEspecialCreditoPorID(1), "Incorporação");
    // The credit list ends at 4, so 5 gives an empty description, while the object lookups above
    // answer a missing entry with a null pointer.
    EXPECT_EQ(cnpj.obterDescricaoSituacaoEspecialCreditoPorID(5), "");
}

}  // namespace
