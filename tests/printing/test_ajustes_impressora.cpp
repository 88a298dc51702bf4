// The printer set-up kept in the INI, and the job options it gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Pdf.h"
#include "comum/ProgramaTemporario.h"
#include "core/S_Arquivo.h"
#include "printing/AjustesImpressora.h"

namespace {

using namespace zezav;
using Lados = AjustesImpressora::FrenteVerso;
using Opcoes = std::vector<std::pair<std::string, std::string>>;

// A set-up with what the case changes.
template <class F>
AjustesImpressora com(F mudar) {
    // Starts from the default set-up and lets the lambda change it, so each expected value names
    // only what differs from the defaults.
    AjustesImpressora a;
    mudar(a);
    return a;
}

// Saves a set-up, reads it back and compares all of it, twice over the same file. The INI starts
// with a key of another section, which has to survive both saves.
TEST(AjustesImpressora, GravadosELidosDeVoltaSemTocarNasOutrasChaves) {
    teste::PastaTemporaria pasta;
    const auto ini = pasta() / "ZEZAV24.INI";
    teste::gravarBytes(ini, "[SISTEMA]\r\nULTIMAVERIFICACAO=01/01/2000\r\n");
    // Nothing kept yet: one plain copy of every page on the system's default printer.
    EXPECT_EQ(lerAjustesImpressora(ini), AjustesImpressora{});
    // A file that does not exist reads the same as one without the printer's keys: defaults, with
    // no failure.
    EXPECT_EQ(lerAjustesImpressora(pasta() / "nenhum.INI"), AjustesImpressora{});

    // The values differ from the defaults, so a field that is not written or not read back makes
    // the comparison fail.
    AjustesImpressora a;
    a.impressora = "Escritorio-2";
    a.copias = 2;
    a.agrupar = false;
    a.inverter = true;
    a.frenteVerso = Lados::LadoCurto;
    a.tonsDeCinza = true;
    ASSERT_TRUE(gravarAjustesImpressora(ini, a));
    EXPECT_EQ(lerAjustesImpressora(ini), a);
    // The second save goes over keys already in the file; reading must give the new values and not
    // those of the first save.
    a.arquivoPdf = true;
    ASSERT_TRUE(gravarAjustesImpressora(ini, a));
    EXPECT_EQ(lerAjustesImpressora(ini), a);
    EXPECT_EQ(S_Arquivo::lerChaveINI(ini.string(), "SISTEMA", "ULTIMAVERIFICACAO"), "01/01/2000");
}

// Reads keys with values outside what is accepted and expects the default for each. Copies of 0,
// 1000 and -3 are refused, and 2x is refused whole instead of being read as 2.
TEST(AjustesImpressora, ValorQueOProgramaNaoGravariaFicaComOPadrao) {
    teste::PastaTemporaria pasta;
    const auto ini = pasta() / "ZEZAV24.INI";
    const struct {
        const char* linhas;
        AjustesImpressora esperado;
    } casos[] = {
        {"COPIAS=0", {}},
        {"COPIAS=1000", {}},
        {"COPIAS=2x", {}},
        {"COPIAS=-3", {}},
        {"FRENTEVERSO=3", {}},
        {"ARQUIVOPDF=talvez\r\nAGRUPAR=1\r\nTONSDECINZA=sim", {}},
        {"FRENTEVERSO=1", com([](auto& a) { a.frenteVerso = Lados::LadoLongo; })},
    };
    // The last case holds a valid value and must change the result. Without it the test would also
    // pass if the section were never read.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linhas);
        teste::gravarBytes(ini, std::string("[IMPRESSORA]\r\n") + caso.linhas + "\r\n");
        EXPECT_EQ(lerAjustesImpressora(ini), caso.esperado);
    }
}

// Compares the option lists item by item, so the order counts as well as the content: media first,
// then copies and their handling, output order, sides and colour mode. The copies and handling
// pair appears only in the cases with more than one copy, while sides is there even for plain
// one-sided printing.
TEST(AjustesImpressora, OpcoesDoTrabalho) {
    const Opcoes simples{{"media", "A4"}, {"sides", "one-sided"}};
    const std::vector<std::pair<AjustesImpressora, Opcoes>> casos = {
        {com([](auto&) {}), simples},
        // A PDF or printer choice does not change the job's options.
        {com([](auto& a) {
             a.arquivoPdf = true;
             a.impressora = "Sala";
         }),
         simples},
        {com([](auto& a) { a.copias = 2; }),
         {{"media", "A4"}, {"copies", "2"}, {"multiple-document-handling", "separate-documents-collated-copies"},
          {"sides", "one-sided"}}},
        {com([](auto& a) {
             // Three uncollated copies in reverse order: the two copy options and outputorder go
             // between media and sides.
             a.copias = 3;
             a.agrupar = false;
             a.inverter = true;
         }),
         {{"media", "A4"}, {"copies", "3"}, {"multiple-document-handling", "separate-documents-uncollated-copies"},
          {"outputorder", "reverse"}, {"sides", "one-sided"}}},
        {com([](auto& a) { a.frenteVerso = Lados::LadoLongo; }),
         {{"media", "A4"}, {"sides", "two-sided-long-edge"}}},
        {com([](auto& a) {
             a.frenteVerso = Lados::LadoCurto;
             a.tonsDeCinza = true;
         }),
         {{"media", "A4"}, {"sides", "two-sided-short-edge"}, {"print-color-mode", "monochrome"}}},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        // The cases have no names, so a failure is found by its index in the list.
        SCOPED_TRACE(i);
        EXPECT_EQ(opcoesTrabalho(casos[i].first), casos[i].second);
    }
}

}  // namespace
