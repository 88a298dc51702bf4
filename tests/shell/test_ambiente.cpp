// The start-up's environment test, the Windows version map, the daily feed step, the sheet
// tree's width kept in the INI and the program's identity, build and paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/Texto.h"
#include "shell/Ambiente.h"
#include "shell/TesteShell.h"

namespace fs = std::filesystem;
using namespace zezav;
using zezav::teste::TesteShell;

namespace {

// ---------------------------------------------------------------- environment test

struct CasoAmbiente {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only characters that GoogleTest accepts there.
    const char* nome;
    std::map<std::string, std::string> intl;  // keys changed ("" removes the key)
    std::vector<std::string> fontes;          // the installed fonts; the stand-ins when empty
    const char* codigo;                       // the message expected; "" when the test passes
};
// GoogleTest calls this to describe the parameter in its output; without it a failing case would
// be harder to recognise.
void PrintTo(const CasoAmbiente& c, std::ostream* os) { *os << c.nome; }

class Ambiente : public ::testing::TestWithParam<CasoAmbiente> {};

// The scripted environment passes as it stands, which the TudoCerto case proves, so each other
// case changes one setting or the font list and the message can be put down to that change.
TEST_P(Ambiente, PrimeiraFalhaMostraSuaMensagem) {
    const auto& c = GetParam();
    TesteShell t(false);
    for (const auto& [chave, valor] : c.intl) {
        // Removing the key tests an absent setting, which is not the same as one stored with an
        // empty value.
        if (valor.empty())
            t.ambiente->intl.erase(chave);
        else
            t.ambiente->intl[chave] = valor;
    }
    // An empty list means no change, so a case cannot ask for a system without fonts this way;
    // cSemNenhuma lists an unrelated font instead.
    if (!c.fontes.empty()) t.ambiente->listaFontes = c.fontes;
    const bool ok = t.vuz->verificarConfiguracaoAmbiente();
    EXPECT_EQ(ok, std::string(c.codigo).empty());
    if (ok) {
        EXPECT_TRUE(t.caixa->exibidas.empty());
        return;
    }
    // Exactly one message: the check stops at its first failure and does not report the later
    // ones.
    ASSERT_EQ(t.caixa->exibidas.size(), 1u);
    // The wording comes from the message service by code, so the shipped text may be reworded
    // without touching this test.
    const auto esperado = F_Servicos().Mensagem()->obtemTextoMensagemErro(c.codigo);
    EXPECT_EQ(t.caixa->exibidas[0].texto, esperado);
    EXPECT_EQ(t.caixa->exibidas[0].titulo, "Zezav Mensal-Semestral 2.4");
    EXPECT_EQ(t.caixa->exibidas[0].estilo, Botao::cINFORMACAO);
}

const std::vector<std::string> cSemArial{std::string(cFONTE_MS_SANS_SERIF), "DejaVu Serif"};
// Lacks both required fonts yet expects 998005, the code for Arial, which fixes the order: Arial
// is looked for before the sans serif font.
const std::vector<std::string> cSemNenhuma{"DejaVu Serif"};
const std::vector<std::string> cSemSansSerif{std::string(cFONTE_ARIAL)};

// Date settings fail with 998004, number separators with 998003, Arial with 998005 and the sans
// serif font with 998006. The date needs both settings right: iDate "0" fails although sShortDate
// is left as it was. Only the first separator counts, so "dd/MM-yyyy" passes while "dd-MM-yyyy"
// does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, Ambiente,
    ::testing::Values(
        CasoAmbiente{"TudoCerto", {}, {}, ""},
        CasoAmbiente{"MaiusculasEMinusculasNaoImportam", {{"sShortDate", "DD/mm/YYYY"}}, {}, ""},
        CasoAmbiente{"SegundoSeparadorNaoEhTestado", {{"sShortDate", "dd/MM-yyyy"}}, {}, ""},
        CasoAmbiente{"AnoComDoisDigitos", {{"sShortDate", "dd/MM/yy"}}, {}, "998004"},
        CasoAmbiente{"SeparadorHifen", {{"sShortDate", "dd-MM-yyyy"}}, {}, "998004"},
        CasoAmbiente{"MesAntesDoDia", {{"sShortDate", "MM/dd/yyyy"}}, {}, "998004"},
        CasoAmbiente{"FormatoAusente", {{"sShortDate", ""}}, {}, "998004"},
        CasoAmbiente{"OrdemMesDiaAno", {{"iDate", "0"}}, {}, "998004"},
        CasoAmbiente{"MilharComVirgula", {{"sThousand", ","}}, {}, "998003"},
        CasoAmbiente{"DecimalComPonto", {{"sDecimal", "."}}, {}, "998003"},
        CasoAmbiente{"DecimalAusente", {{"sDecimal", ""}}, {}, "998003"},
        CasoAmbiente{"SemArial", {}, cSemArial, "998005"},
        CasoAmbiente{"SemNenhumaDasDuas", {}, cSemNenhuma, "998005"},
        CasoAmbiente{"SemSansSerif", {}, cSemSansSerif, "998006"}),
    [](const auto& i) { return std::string(i.param.nome); });

// A plain test, so it runs as Ambiente.PastaRaiz..., while the table above runs under
// Casos/Ambiente; a filter on one leaves out the other.
TEST(Ambiente, PastaRaizRecusadaAntesDeLerQualquerAjuste) {
    TesteShell t(false);
    t.ambiente->intl.clear();  // would fail the next step
    // Looked up while the program folder is still the test's copy, before the next line moves it
    // to the root.
    const std::string esperado = F_Servicos().Mensagem()->obtemTextoMensagemErro("998002", std::string("/"));
    Programa::pasta("/");
    EXPECT_FALSE(t.vuz->verificarConfiguracaoAmbiente());
    // Put back before the assertions, because the folder is shared by the whole process and a
    // failing ASSERT_EQ leaves the test at once, which would leave "/" set for what follows.
    Programa::pasta(t.pasta());
    ASSERT_EQ(t.caixa->exibidas.size(), 1u);
    EXPECT_EQ(t.caixa->exibidas[0].texto, esperado);
    EXPECT_EQ(t.caixa->exibidas[0].estilo, Botao::cCRITICO);
}

TEST(Ambiente, OProgramaInformaSeusPropriosFormatos) {
    TesteShell t(false);
    AmbientePrograma programa([] {
        return std::vector<std::string>{"DejaVu Serif", std::string(cFONTE_ARIAL), std::string(cFONTE_MS_SANS_SERIF)};
    });
    EXPECT_EQ(programa.lerIntl("sShortDate"), "dd/MM/yyyy");
    // A setting the program does not supply is answered with this text, not with an empty string
    // or an error.
    EXPECT_EQ(programa.lerIntl("sCurrency"), "Não achou");
    auto sem = AmbientePrograma([] { return std::vector<std::string>{"Liberation Serif"}; });
    EXPECT_EQ(sem.fontes().size(), 1u);
}

// ---------------------------------------------------------------- Windows version map

struct CasoVersao {
    int plataforma, maior, menor;
    const char* servicePack;
    VersaoWindows esperada;
};

// The first number of the result is the Windows version and the second the service pack: 2, 5, 1
// with pack 2 gives {7, 2}. A pack text must match whole, so "Service Pack 2a" counts as 0, and so
// does pack 8. Platform 3 gives {0, 0} without regard to the pack.
TEST(VersaoWindows, MapaDaPlataformaEDoServicePack) {
    const CasoVersao casos[] = {
        {1, 4, 0, "Service Pack 3", {1, 0}},      // platform 1 never reads the service pack
        {1, 4, 10, "", {2, 0}},
        {1, 4, 90, "", {3, 0}},
        {1, 4, 20, "", {0, 0}},
        {2, 3, 51, "", {4, 0}},
        {2, 4, 0, "Service Pack 6", {5, 6}},
        {2, 5, 0, "Service Pack 4", {6, 4}},
        {2, 5, 1, "  sErViCe PaCk 2  ", {7, 2}},  // trimmed, any letter case
        {2, 5, 1, "Service Pack 2a", {7, 0}},
        {2, 6, 1, "Service Pack 1", {8, 1}},
        {2, 7, 0, "Service Pack 8", {9, 0}},
        {2, 10, 0, "Service Pack 1", {0, 1}},     // an unknown major version still reads the pack
        {3, 6, 0, "Service Pack 1", {0, 0}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(obterVersaoWindows(c.plataforma, c.maior, c.menor, c.servicePack), c.esperada)
            << c.plataforma << " " << c.maior << "." << c.menor << " " << c.servicePack;
    // The text is read up to its first NUL.
    const std::string comNulo("Service Pack 3\0Service Pack 4", 29);
    // The length 29 is 14 characters, the NUL and 14 more; without it the string would be cut at
    // the NUL when built and the test would prove nothing. Pack 3 and not 4 shows that the second
    // half is ignored.
    EXPECT_EQ(obterVersaoWindows(2, 5, 1, comNulo), (VersaoWindows{7, 3}));
    EXPECT_EQ(obterVersaoWindows(), (VersaoWindows{0, 0}));
}

// ---------------------------------------------------------------- daily feed step

std::string ini(const TesteShell& t) { return deWindows1252(teste::lerBytes(t.pasta() / "ZEZAV24.INI")); }

TEST(VerificacaoDiaria, UmaVezPorDiaMesmoQueFalhe) {
    TesteShell t(false);
    t.vuz->verificacaoDiaria();
    EXPECT_EQ(t.verificacoesRSS, 1);
    // The line end is part of the search, so the stored date must be the whole value: two-digit
    // day and month, four-digit year, nothing after it.
    EXPECT_NE(ini(t).find("ULTIMAVERIFICACAO=15/03/2027\r\n"), std::string::npos);
    // Same day: nothing runs, nothing is written.
    const std::string antes = ini(t);
    t.vuz->verificacaoDiaria();
    EXPECT_EQ(t.verificacoesRSS, 1);
    EXPECT_EQ(ini(t), antes);
    // The next day it runs again.
    t.hoje = std::chrono::year_month_day{std::chrono::year{2027}, std::chrono::month{3}, std::chrono::day{16}};
    // The fixture's hoje is read again on this call, so moving it one day on is enough to make the
    // stored date old.
    t.vuz->verificacaoDiaria();
    EXPECT_EQ(t.verificacoesRSS, 2);
    EXPECT_NE(ini(t).find("ULTIMAVERIFICACAO=16/03/2027\r\n"), std::string::npos);
    EXPECT_TRUE(t.caixa->exibidas.empty());
}

TEST(VerificacaoDiaria, ChaveAusenteAvisaUmaVezEEhGravada) {
    TesteShell t(false);
    std::string semChave = ini(t);
    // Cuts from the key to the end of its line; the + 2 takes the line break too, so no blank line
    // stays. The shipped INI must hold the key, or erase would throw on the npos start.
    semChave.erase(semChave.find("ULTIMAVERIFICACAO="), semChave.find("\r\n", semChave.find("ULTIMAVERIFICACAO=")) -
                                                           semChave.find("ULTIMAVERIFICACAO=") + 2);
    teste::gravarBytes(t.pasta() / "ZEZAV24.INI", paraWindows1252(semChave));
    t.vuz->verificacaoDiaria();
    EXPECT_EQ(t.verificacoesRSS, 1);
    ASSERT_EQ(t.caixa->exibidas.size(), 1u);
    EXPECT_NE(t.caixa->exibidas[0].texto.find("Registro: ULTIMAVERIFICACAO"), std::string::npos);
    EXPECT_NE(ini(t).find("ULTIMAVERIFICACAO=15/03/2027\r\n"), std::string::npos);
    // Adding the missing key must keep the rest of the INI, here shown by another key still being
    // there.
    EXPECT_NE(ini(t).find("DATAVERSAO="), std::string::npos);
}

// ---------------------------------------------------------------- the sheet tree's width

TEST(LarguraArvore, GuardadaNoIniDoPrograma) {
    TesteShell t(false);
    // Nothing stored: the starting width, without the INI's message, and nothing written.
    EXPECT_EQ(t.vuz->larguraArvore(), VUZ::cLARGURA_ARVORE_INICIAL);
    const std::string antes = ini(t);
    // Setting the width already in effect does not create the key, so the INI stays as it was.
    t.vuz->larguraArvore(VUZ::cLARGURA_ARVORE_INICIAL);
    EXPECT_EQ(ini(t), antes);
    // The width the user left is written beside the other keys and read back.
    t.vuz->larguraArvore(420);
    EXPECT_NE(ini(t).find("LARGURAARVORE=420\r\n"), std::string::npos);
    EXPECT_NE(ini(t).find("DATAVERSAO="), std::string::npos);
    EXPECT_EQ(t.vuz->larguraArvore(), 420);
    // Narrower than the pane may be: the minimum.
    t.vuz->larguraArvore(40);
    // The minimum is applied on writing, so 40 is stored as 160 and not merely corrected when
    // read.
    EXPECT_NE(ini(t).find("LARGURAARVORE=160\r\n"), std::string::npos);
    // Whatever the INI holds, the pane gets a width it can take.
    const struct {
        // Spaces around a number are accepted and a number below the minimum is raised to it. Text
        // that is not wholly a number gives the starting width, so "250px" is not read as 250;
        // neither is a number too large for an int cut down to fit.
        const char* texto;
        int largura;
    } casos[] = {{" 250 ", 250}, {"100", VUZ::cLARGURA_ARVORE_MINIMA}, {"-5", VUZ::cLARGURA_ARVORE_MINIMA},
                 {"", VUZ::cLARGURA_ARVORE_INICIAL}, {"larga", VUZ::cLARGURA_ARVORE_INICIAL},
                 {"250px", VUZ::cLARGURA_ARVORE_INICIAL}, {"99999999999", VUZ::cLARGURA_ARVORE_INICIAL}};
    for (const auto& c : casos) {
        // Written straight through the file service, since larguraArvore takes an int and raises
        // small values, so it could not store these texts.
        F_Servicos().Arquivo()->GravarINI("SISTEMA", "LARGURAARVORE", c.texto, "");
        EXPECT_EQ(t.vuz->larguraArvore(), c.largura) << "[" << c.texto << "]";
    }
    EXPECT_TRUE(t.caixa->exibidas.empty());
}

// ---------------------------------------------------------------- identity, build and paths

TEST(Identidade, NomesVersaoECaminhos) {
    TesteShell t(false);
    const VUZ& v = *t.vuz;
    EXPECT_EQ(v.getNome(), "Zezav Mensal-Semestral 2.4");
    EXPECT_EQ(v.getVersao(), "240");
    EXPECT_EQ(v.getSigla(), "VERIRUZ");
    EXPECT_EQ(v.getNomeExtenso(), "Demonstrativo Zezav");
    EXPECT_EQ(v.getSiglaNomeArquivo(), "VERIRUZ24");
    EXPECT_EQ(v.tipoCompilacao(), Programa::tipoCompilacao());
    EXPECT_EQ(v.VersaoDesenvolvimento(), Programa::versaoDesenvolvimento(Programa::tipoCompilacao()));
    EXPECT_EQ(v.dataVersao(), F_Servicos().Arquivo()->LerINI("SISTEMA", "DATAVERSAO"));
    EXPECT_EQ(fs::path(v.getAjuda()), t.pasta() / "VERIRUZ24.chm");
    EXPECT_EQ(fs::path(v.caminhoXML("XMLReceita")), t.pasta() / "TabelasBase24" / "CodigoReceita.xml");
    EXPECT_EQ(fs::path(v.caminhoXML("XMLMensagens")), t.pasta() / "TabelasBase24" / "mensagens.xml");
    // A name that is not in the table map yields an empty path, so a caller has to test for it
    // before opening a file.
    EXPECT_EQ(v.caminhoXML("XMLOutra"), "");
    EXPECT_EQ(VUZ::getPeriodoAno(), 1);
    EXPECT_FALSE(v.URLSiteZOV().empty());
    // The table checks read the same identity and build.
    EXPECT_EQ(contextoTabelas().cabecalho(), Programa::cabecalhoTabelas(v.dataVersao(), v.tipoCompilacao()));
}

TEST(Identidade, TituloPorTipoDeCompilacao) {
    TesteShell t(false);
    t.vuz->dataVersao("01/12/2026");
    // These setters change only this VUZ; the Programa calls further down take the build type as
    // an argument and are not affected.
    t.vuz->tipoCompilacao("Produção");
    t.vuz->VersaoDesenvolvimento("   ");
    EXPECT_EQ(t.vuz->titulo(), "Zezav Mensal-Semestral 2.4");
    t.vuz->tipoCompilacao("Homologação");
    t.vuz->VersaoDesenvolvimento(std::string(Programa::versaoDesenvolvimento("Homologação")));
    // Outside production the title gains the development version, the build type and the table
    // date, in that order; for "Produção" it is the bare name.
    EXPECT_EQ(t.vuz->titulo(), "Zezav Mensal-Semestral 2.4 - Versão: 002 - Homologação - 01/12/2026");
    EXPECT_EQ(Programa::versaoDesenvolvimento("Produção"), "   ");
    EXPECT_EQ(Programa::versaoDesenvolvimento("Testes Vantor"), "005");
    // The header is joined without separators: name and version, the date, three characters of
    // development version, then the build type. Production's version is three spaces, not empty,
    // so the build type starts at the same column as with "002" or "005".
    EXPECT_EQ(Programa::cabecalhoTabelas("01/12/2026", "Produção"), "VERIRUZ2401/12/2026   Produção");
}

TEST(Identidade, PastasDosDemonstrativos) {
    TesteShell t(false);
    const fs::path gravados = t.pasta() / "Demonstrativos Gravados";
    EXPECT_FALSE(fs::exists(gravados));
    // Asking for this path creates the folder, and the closing slash lets a caller append a file
    // name directly.
    EXPECT_EQ(t.vuz->getPathDemonstrativosGravadosEntregaZOV(), gravados.string() + "/");
    EXPECT_TRUE(fs::is_directory(gravados));
    EXPECT_EQ(t.vuz->getPathDemonstrativosGravadosEntregaZOV(), gravados.string() + "/");
    // The folder is empty, so a plain remove is enough. The next call must make it again, which
    // shows that the getter looks at the disk each time and does not remember having created it.
    fs::remove(gravados);
    t.vuz->getPathDemonstrativosGravadosEntregaZOV();
    EXPECT_TRUE(fs::is_directory(gravados));
    fs::remove_all(t.pasta() / "Demonstrativos");
    // Unlike the other getter, this one only builds the path: the removed folder is still absent
    // afterwards, so a caller cannot count on it being there.
    EXPECT_EQ(t.vuz->getPathDemonstrativosArmazenados(), (t.pasta() / "Demonstrativos").string() + "/");
    EXPECT_FALSE(fs::exists(t.pasta() / "Demonstrativos"));
}

}  // namespace
