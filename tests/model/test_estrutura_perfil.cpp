// Profiles: the profile key, the choice of the profile row, the sheets a profile takes by
// requirement and validity, the summary captions by regime, folders, and what two statements
// share.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/F_EnquadramentoPJ.h"
#include "model/estrutura/F_Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "model/estrutura/S_Perfil.h"
#include "comum/ProgramaTemporario.h"

using namespace zezav;
using zezav::teste::ProgramaTemporario;

namespace {

// Builds a profile key from text. Character n of flags answers option n, so "120000001" sets
// option 1 to "1", option 2 to "2", options 3 to 8 to "0" and option 9 to "1". Pass nine
// characters: with fewer than eight, the last substr starts past the end and throws
// std::out_of_range.
PerfilChave chave(const char* tc, const char* te, const char* regime, const char* anoMes,
                  const char* flags = "000000000") {
    PerfilChave c;
    c.TipoContribuinte(tc);
    c.TipoEntidade(te);
    c.Regime(regime);
    c.RegimeApuracaoCreditosImportacao("0");
    std::string f(flags);
    c.AliquotasDiferenciadasContribuinte(f.substr(0, 1));
    c.AliquotasDiferenciadasSubstituto(f.substr(1, 1));
    c.AliquotasUnidadeProdutoContribuinte(f.substr(2, 1));
    c.AliquotasUnidadeProdutoSubstituto(f.substr(3, 1));
    c.AdicaoContribuicaoDiferida(f.substr(4, 1));
    c.DiferimentoContribuicao(f.substr(5, 1));
    c.CreditosTransferidosSucedidas(f.substr(6, 1));
    c.ContribuicoesCreditosDifSucedidas(f.substr(7, 1));
    c.DescontoCreditosTransferidosSucedidas(f.substr(8, 1));
    c.AnoMes(anoMes);
    return c;
}

// Joins the sheet keys with blanks, in collection order, so one comparison checks which sheets
// were taken, their order and any repeats. The keys carry an F before the number: sheet 06A
// appears as F06A.
std::string chavesFichas(const Perfil& p) {
    std::string r;
    for (const auto& e : p.Fichas()) r += (r.empty() ? "" : " ") + e.chave;
    return r;
}

// Wires a profile service to a temporary program and a scripted message box. GoogleTest builds a
// new fixture for each test, so messages recorded in caixa do not carry over to the next one.
struct Perfis : ::testing::Test {
    // Declared first because members are built in this order and destroyed in reverse: the program
    // exists before the services are made and outlives them.
    ProgramaTemporario programa{"estrutura"};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    std::shared_ptr<S_Ficha> fichas = std::make_shared<S_Ficha>();
    S_Perfil perfis;
    Perfis() {
        mensagem->CaixaMensagem(caixa);
        fichas->ServicoLinha(std::make_shared<S_Linha>());
        perfis.ServicoFicha(fichas);
        perfis.ServicoMensagem(mensagem);
    }
};

TEST(PerfilChave, CodesAreKeptAsWholeNumbers) {
    PerfilChave c;
    for (const char* escrito : {"01", " 1", "1", "+1", "001 "}) {
        c.TipoContribuinte(escrito);
        EXPECT_EQ(c.TipoContribuinte(), "1") << '"' << escrito << '"';
    }
    // The text must be a whole number from end to end: "1,5" and "1 2" are refused rather than cut
    // to 1. 40000 and -40000 show that the accepted range is bounded too.
    for (const char* invalido : {"", "abc", "1,5", "40000", "-40000", "1 2"}) {
        EXPECT_THROW(c.TipoContribuinte(invalido), std::invalid_argument) << '"' << invalido << '"';
        EXPECT_EQ(c.TipoContribuinte(), "1");  // the old value stays
    }
    // ChavePerfil() joins contributor type, entity type, regime and import credit regime: 1, 04
    // read as 4, 3 and the "0" fixed in chave() give "1430". The month loses its outer blanks.
    auto k = chave("1", "04", "3", " 200801 ", "120000001");
    EXPECT_EQ(k.ChavePerfil(), "1430");
    EXPECT_EQ(k.ChaveRequisitos(), "120000001");
    EXPECT_EQ(k.AnoMes(), "200801");
}

TEST_F(Perfis, FirstMatchingRowDecidesAndZeroPaddedCodesMatch) {
    for (const char* tc : {"1", "01"}) {
        auto p = perfis.obterPorChave(chave(tc, "0", "1", "200801"));
        ASSERT_TRUE(p) << tc;
        EXPECT_EQ(p->Numero(), "1");  // row 2 has the same classification but comes later
        ASSERT_EQ(p->Chaves().Count(), 1);
        EXPECT_EQ(p->Chaves().Item(1)->ChavePerfil(), "1010");
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// Which sheets profile 1 takes, by the period's first month and the option flags.
struct CasoFichas {
    const char* nome;
    const char* anoMes;
    const char* flags;
    const char* esperado;
};

// WithParamInterface rather than TestWithParam, because Perfis already derives from testing::Test
// and a second Test base would make the class ambiguous.
class FichasDoPerfil : public Perfis, public ::testing::WithParamInterface<CasoFichas> {};

TEST_P(FichasDoPerfil, RequirementAndValidityChooseTheSheets) {
    const auto& c = GetParam();
    // Contributor, entity and regime are the same in all the cases, so differences come from month
    // and flags. In 200801 with options 5 and 9 set, 06A enters (200801 > 200712), 16A drops out
    // (200801 is not below 200801), 30 lies inside its interval, and 13A, 25B and 23A come in
    // through their options.
    auto p = perfis.obterPorChave(chave("1", "0", "1", c.anoMes, c.flags));
    ASSERT_TRUE(p);
    // The order counts as well. With "111101111" in 200807, 13A and 25B are missing although eight
    // options are set, since option 5 is 0, and 30 has just expired.
    EXPECT_EQ(chavesFichas(*p), c.esperado);
}

// Profile 1: 01 always; 06A ">200712"; 16A "<200801"; 30 ">200712<200807"; 13A needs option 5;
// 23A needs option 9; 09A needs "option 10" (never); 15B; 25B needs option 5; a second 01;
// 31 (no content class) and 99 (not in the catalogue) are skipped.
INSTANTIATE_TEST_SUITE_P(
    Estrutura, FichasDoPerfil,
    ::testing::Values(
        CasoFichas{"DezembroAntesDasVigencias", "200712", "000010000", "F01 F16A F13A F15B F25B"},
        CasoFichas{"JaneiroComOpcoes5e9", "200801", "000010001", "F01 F06A F30 F13A F23A F15B F25B"},
        CasoFichas{"OpcaoNaoInformadaOuNao", "200801", "000000002", "F01 F06A F30 F15B"},
        CasoFichas{"UltimoMesDoIntervalo", "200806", "000020000", "F01 F06A F30 F15B"},
        CasoFichas{"FimDoIntervaloExclusivo", "200807", "111101111", "F01 F06A F23A F15B"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A group is one operator and a six-digit month, seven characters, and two groups must both hold.
// For ">200712<200807", 200801 passes both comparisons; 200712 fails the first and 200807 the
// second, as both bounds are exclusive.
TEST(F_Perfil, ValidityGroups) {
    struct Caso {
        const char* vigencia;
        const char* anoMes;
        bool vale;
    } casos[] = {
        {"", "200801", true},
        {">200712", "200801", true},        {">200712", "200712", false},
        {"<200801", "200712", true},        {"<200801", "200801", false},
        {">200712<200807", "200801", true}, {">200712<200807", "200806", true},
        {">200712<200807", "200807", false}, {">200712<200807", "200712", false},
        {"=200803", "200803", true},        {"=200803", "200804", false},
        {"200803", "201001", true},         // shorter than a group: holds
        {">20071", "200001", true},
        {">200712<2008", "200801", true},   // 12 characters: only the first group counts
        {">200812<2008", "200801", false},
        {"#200712", "200801", false},       // unknown operator
        {"!200712>200712", "200801", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(F_Perfil::verificarVigenciaFicha(c.vigencia, chave("1", "0", "1", c.anoMes)), c.vale)
            << c.vigencia << " @ " << c.anoMes;
    // Letters inside a group throw instead of counting as not valid. When such a value comes from
    // a table, the profile service answers null, as DamagedTablesBuildNothingSilently shows.
    EXPECT_THROW(F_Perfil::verificarVigenciaFicha(">2007AB", chave("1", "0", "1", "200801")), std::invalid_argument);
}

// "0" asks for nothing. "5" looks at the fifth flag, which must be "1": "000010000" passes, while
// a "2" or a "0" there fails. "10" and "00" match no position, even with all nine flags set.
TEST(F_Perfil, RequirementIsTheFlagAtItsPosition) {
    struct Caso {
        const char* requisito;
        const char* flags;
        bool vale;
    } casos[] = {
        {"0", "222222222", true},  {"5", "000010000", true},  {"5", "000020000", false},
        {"5", "000000000", false}, {"9", "000000001", true},  {"1", "100000000", true},
        {"10", "111111111", false}, {"00", "111111111", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(F_Perfil::verificarRequisitoFicha(c.requisito, chave("1", "0", "1", "200801", c.flags)), c.vale)
            << c.requisito << " / " << c.flags;
}

TEST_F(Perfis, SummaryCaptionsFollowTheRegime) {
    auto regime2 = perfis.obterPorChave(chave("1", "0", "2", "200801"));
    ASSERT_TRUE(regime2);
    auto* f15b = regime2->ObterFichaPorNumero("15B");
    auto* f25b = regime2->ObterFichaPorNumero("25B");
    ASSERT_TRUE(f15b && f25b);
    // The comparison is by exact text. The tree caption has a hyphen in Não-Cumulativo, the screen
    // and print captions a dash in Não–Cumulativo; the screen breaks the line with CR LF and the
    // print with ##.
    EXPECT_EQ(f15b->TreeView(), "Resumo – PIS/Pasep – Regimes Não-Cumulativo e Cumulativo – F15B");
    EXPECT_EQ(f15b->Tela(), "Ficha 15B – Resumo – Contribuição para o PIS/Pasep\r\nRegimes Não–Cumulativo e Cumulativo");
    EXPECT_EQ(f15b->Impressora(), "Ficha 15B – Resumo – Contribuição para o PIS/Pasep##Regimes Não–Cumulativo e Cumulativo");
    EXPECT_EQ(f25b->TreeView(), "Resumo – Cofins – Regimes Não-Cumulativo e Cumulativo – F25B");
    EXPECT_EQ(f25b->Tela(), "Ficha 25B – Resumo – Cofins\r\nRegimes Não–Cumulativo e Cumulativo");
    EXPECT_EQ(f25b->Impressora(), "Ficha 25B – Resumo – Cofins##Regimes Não–Cumulativo e Cumulativo");

    // Regime 1: 15B (no requirement) takes the captions; 25B, taken through option 5, keeps the table's.
    auto regime1 = perfis.obterPorChave(chave("1", "0", "1", "200801", "000010000"));
    ASSERT_TRUE(regime1);
    EXPECT_EQ(regime1->ObterFichaPorNumero("15B")->TreeView(), "Resumo – PIS/Pasep – Regime Não-Cumulativo – F15B");
    EXPECT_EQ(regime1->ObterFichaPorNumero("15B")->Tela(),
              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep\r\nRegime Não–Cumulativo");
    EXPECT_EQ(regime1->ObterFichaPorNumero("15B")->Impressora(),
              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep##Regime Não–Cumulativo");
    EXPECT_EQ(regime1->ObterFichaPorNumero("25B")->TreeView(), "Resumo da tabela – F25B");

    // Cumulative: the table's captions stay.
    auto regime3 = perfis.obterPorChave(chave("1", "0", "3", "200801"));
    ASSERT_TRUE(regime3);
    EXPECT_EQ(regime3->ObterFichaPorNumero("15B")->TreeView(), "Resumo da tabela – F15B");
    EXPECT_EQ(regime3->ObterFichaPorNumero("25B")->Tela(), "Ficha 25B da tabela");
}

TEST_F(Perfis, NoMatchingRowWarnsOnceAndBuildsNothing) {
    // The message table is copied from the source tree so that the text checked below is the
    // shipped one. It has to be in place before the lookup that shows the warning.
    programa.dispor("mensagens.xml", zezav::teste::lerBytes(std::string(ZEZAV_FONTES) + "/tables/mensagens.xml"));
    EXPECT_EQ(perfis.obterPorChave(chave("2", "0", "1", "200801")), nullptr);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].titulo, "AVISO");
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cOK_APENAS);
    EXPECT_EQ(caixa->exibidas[0].texto, "Não existe perfil definido para esta combinação de opções no protótipo.");
}

TEST_F(Perfis, DamagedTablesBuildNothingSilently) {
    // Profile 1 is still found, and requirement "0" lets 06A through to the validity check, where
    // 2007XY is not a number. The result is null, not a profile short of one sheet.
    programa.dispor("PerfisFichas.xml",
                    "<P><PERFIL Numero=\"1\"><FICHA Numero=\"06A\" Requisito=\"0\" AnoMesVigencia=\">2007XY\"/></PERFIL></P>");
    EXPECT_EQ(perfis.obterPorChave(chave("1", "0", "1", "200801")), nullptr);
    programa.dispor("Perfis.xml", "<P><PERFIL Numero=\"1\" TipoContribuinte=\"um\" TipoEntidade=\"0\" Regime=\"1\" "
                                  "RegimeApuracaoCreditosImportacao=\"0\"/></P>");
    EXPECT_EQ(perfis.obterPorChave(chave("1", "0", "1", "200801")), nullptr);
    programa.dispor("Perfis.xml", "<P><!-- sem perfis --></P>");
    EXPECT_EQ(perfis.obterPorChave(chave("1", "0", "1", "200801")), nullptr);
    // Unlike a missing combination, a damaged table raises no warning to the user.
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(Perfis, ProfileWithoutSheetRowsHasNoSheetsNorFolders) {
    auto p = perfis.obterPorChave(chave("6", "4", "3", "200801"));
    // A profile with no sheets is a real result, different from the null that means no row
    // matched.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Numero(), "9");
    EXPECT_EQ(p->Fichas().Count(), 0);
    EXPECT_EQ(p->Pastas().Count(), 0);
}

TEST_F(Perfis, FoldersFollowTheFirstSheetOfEachAndBelongToTheProfile) {
    auto p = perfis.obterPorChave(chave("5", "1", "3", "200801"));
    ASSERT_TRUE(p);
    // 01 and 02 belong to the first folder, 16A opens the second and 26A the third. 02 joins the
    // folder that 01 opened, so it does not change the folder order.
    EXPECT_EQ(chavesFichas(*p), "F01 F16A F02 F26A F30");
    const auto& pastas = p->Pastas();
    ASSERT_EQ(pastas.Count(), 3);
    EXPECT_EQ(pastas.RegistroChaves(), "|PCADASTRO||PCOFINS||PINFORMAÇÕES|");
    // A folder's ID is its own and not its position: the third folder has ID 4.
    EXPECT_EQ(pastas.Item(1)->ID(), 1);
    EXPECT_EQ(pastas.Item(3)->ID(), 4);
    ASSERT_EQ(pastas.Item(1)->Fichas().Count(), 2);
    EXPECT_EQ(pastas.Item(1)->Fichas().Item(2)->Numero(), "02");
    // Same address, so the folder points to the profile's sheet object instead of holding a copy.
    EXPECT_EQ(pastas.Item(3)->Fichas().Item(1), p->ObterFichaPorNumero("26A"));
    EXPECT_EQ(&p->Pastas(), &pastas);  // built once
    EXPECT_EQ(p->Pastas().Item(1)->Fichas().Count(), 2);

    auto outro = perfis.obterPorChave(chave("5", "1", "3", "200801"));
    ASSERT_TRUE(outro);
    EXPECT_NE(outro->Pastas().Item(1), pastas.Item(1));
}

TEST_F(Perfis, TwoStatementsShareLinesButNeverSheets) {
    auto a = perfis.obterPorChave(chave("1", "0", "1", "200801"));
    auto b = perfis.obterPorChave(chave("1", "0", "1", "200801"));
    ASSERT_TRUE(a && b);
    auto* fa = a->ObterFichaPorNumero("06A");
    auto* fb = b->ObterFichaPorNumero("06A");
    ASSERT_TRUE(fa && fb);
    // Sheets and their contents are separate objects, so what one statement fills in does not
    // reach the other. The line collection and its lines are one object used by both: changing a
    // line through one profile would change it for the other.
    EXPECT_NE(fa, fb);
    EXPECT_NE(fa->conteudo(), fb->conteudo());
    EXPECT_EQ(fa->Linhas().get(), fb->Linhas().get());
    EXPECT_EQ(fa->Linhas()->Item("L3").get(), fb->Linhas()->Item("L3").get());
    for (const auto& e : a->Fichas()) EXPECT_NE(e.valor, b->ObterFichaPorNumero(e.valor->Numero()));
    // A sheet the profile lacks: nothing, and nothing shown.
    EXPECT_EQ(a->ObterFichaPorNumero("04A"), nullptr);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST(Perfil, RepeatedSheetNumberIsRefusedAndTheFirstStays) {
    Perfil p;
    auto primeira = std::make_unique<Ficha>();
    primeira->Numero("06A");
    // Taken before the move, which leaves primeira empty; the address is needed below to tell the
    // first sheet from the second.
    Ficha* endereco = primeira.get();
    EXPECT_TRUE(p.adicionarFicha(std::move(primeira)));
    auto segunda = std::make_unique<Ficha>();
    segunda->Numero("06A");
    EXPECT_FALSE(p.adicionarFicha(std::move(segunda)));
    EXPECT_EQ(p.Fichas().Count(), 1);
    EXPECT_EQ(p.ObterFichaPorNumero("06A"), endereco);
}

TEST(F_EnquadramentoPJ, OnePerDistinctPairInTableOrder) {
    ProgramaTemporario programa{"estrutura"};
    F_EnquadramentoPJ f;
    f.XMLEnquadramento(programa.caminhoTabela("Perfis.xml"));
    auto c = f.Construir();
    ASSERT_TRUE(c);
    // Several rows carry the pair 1/0 (the tests above find regimes 1, 2 and 3 for it), yet it is
    // counted once.
    ASSERT_EQ(c->Count(), 3);
    EXPECT_EQ(c->Item(1)->TipoContribuinte() + "/" + c->Item(1)->TipoEntidade(), "1/0");
    EXPECT_EQ(c->Item(2)->TipoContribuinte() + "/" + c->Item(2)->TipoEntidade(), "5/1");
    EXPECT_EQ(c->Item(3)->TipoContribuinte() + "/" + c->Item(3)->TipoEntidade(), "6/4");
    programa.dispor("Perfis.xml", "<P><PERFIL Numero=\"1\" TipoContribuinte=\"1\"/></P>");
    // The builder keeps its path and reads the file again on this call, so it meets the new table.
    // A row without TipoEntidade makes the whole result null.
    EXPECT_EQ(f.Construir(), nullptr);
}

}  // namespace
