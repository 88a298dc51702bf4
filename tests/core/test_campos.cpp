// Masked input fields and the update-source dialogs' rules without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/MascaraCampo.h"
#include "core/OrigemAtualizacao.h"
#include "core/S_Drive.h"

namespace {

using namespace zezav;

TEST(MascaraCampo, ValorETextoNasTresMascaras) {
    struct Caso {
        std::string mascara, valor, texto;
    };
    const std::string ano2009 = MascaraCampo::formataMascaraAno("2009");
    ASSERT_EQ(ano2009, "99\\/99\\/\\2\\0\\0\\9");
    const std::vector<Caso> casos = {
        {std::string(MascaraCampo::cMASCARA_CNPJ), "12345678000195", "12.345.678/0001-95"},
        {std::string(MascaraCampo::cMASCARA_CNPJ), "1234", "12.34 .   /    -  "},
        {std::string(MascaraCampo::cMASCARA_CNPJ), "", "  .   .   /    -  "},
        {std::string(MascaraCampo::cMASCARA_DATA), "15032009", "15/03/2009"},
        {std::string(MascaraCampo::cMASCARA_DATA), "", "  /  /    "},
        {ano2009, "1503", "15/03/2009"},
        {ano2009, "15", "15/  /2009"},
        {ano2009, "", "  /  /2009"},
        {ano2009, "1 03", "1 /03/2009"},  // a blank inside stays where it was typed
    };
    for (const auto& c : casos) {
        MascaraCampo m(c.mascara);
        EXPECT_EQ(m.texto(c.valor), c.texto) << c.mascara << " " << c.valor;
        EXPECT_EQ(m.valor(c.texto), c.valor) << c.mascara << " " << c.texto;
    }
    EXPECT_EQ(MascaraCampo(ano2009).posicoes(), 4);
    EXPECT_EQ(MascaraCampo(MascaraCampo::cMASCARA_CNPJ).posicoes(), 14);
    // Characters beyond the places are dropped; a short text reads blanks.
    EXPECT_EQ(MascaraCampo(ano2009).texto("150399"), "15/03/2009");
    EXPECT_EQ(MascaraCampo(ano2009).valor("15/0"), "150");
    // A year that is not four digits gives the whole date.
    EXPECT_EQ(MascaraCampo::formataMascaraAno(""), MascaraCampo::cMASCARA_DATA);
    EXPECT_EQ(MascaraCampo::formataMascaraAno("09"), MascaraCampo::cMASCARA_DATA);
    EXPECT_EQ(MascaraCampo::preenchidos(" 1 3"), 2);
}

// A click beyond what is typed puts the caret on the first empty place after it; within it, the
// caret stays where the click fell.
TEST(MascaraCampo, CliqueAlemDoDigitadoVaiAoPrimeiroLugarVazio) {
    struct Caso {
        std::string digitos;
        int lugar, esperado;
    };
    const Caso casos[] = {
        {"    ", 4, 0},   {"    ", 2, 0},   {"20  ", 4, 2},  {"20  ", 3, 2}, {"20  ", 2, 2},
        {"20  ", 1, 1},   {"2062", 4, 4},   {"2062", 0, 0},  {"12 4 ", 5, 4}, {"12 4 ", 2, 2},
        {"1224500", 8, 7}, {"", 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MascaraCampo::lugarDoClique(c.digitos, c.lugar), c.esperado) << '"' << c.digitos << "\" " << c.lugar;
}

TEST(OrigemAtualizacao, BarraSobeEDesce) {
    BarraVaivem b;
    std::vector<int> valores;
    for (int i = 0; i < 22; ++i) valores.push_back(b.passo());
    const std::vector<int> esperado = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90,
                                       80, 70, 60, 50, 40, 30, 20, 10, 0,   10, 20};
    EXPECT_EQ(valores, esperado);
}

TEST(OrigemAtualizacao, ListaOrdenadaPorNomeComData) {
    Colecao<std::string> textos;
    for (const char* t : {"tabelas2.xml*05/03/2008", "Atualiza.XML*31/12/2009", "b.xml*01/01/2010", "curto"})
        textos.Add(t);
    auto l = montarListaArquivos(textos);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].nome, "Atualiza.XML");
    EXPECT_EQ(l[0].data, "31/12/2009");
    EXPECT_EQ(l[1].nome, "b.xml");
    EXPECT_EQ(l[2].nome, "tabelas2.xml");
    EXPECT_EQ(l[2].data, "05/03/2008");
    EXPECT_TRUE(montarListaArquivos(Colecao<std::string>{}).empty());
}

TEST(OrigemAtualizacao, ListaDePastasMostraOCaminhoEAsSubpastas) {
    using T = LinhaPasta::Tipo;
    struct Caso {
        std::string raiz, pasta;
        std::vector<std::string> subpastas;
        std::vector<LinhaPasta> linhas;
    };
    const std::vector<Caso> casos = {
        // A nested folder: one row per level from the drive's root, the open one marked, its
        // subfolders one level in and sorted as the file lists are.
        {"/media/ana/PENDRIVE/",
         "/media/ana/PENDRIVE/copias/2009/",
         {"junho", "Abril", "abril"},
         {{"/media/ana/PENDRIVE", "/media/ana/PENDRIVE/", 0, T::Nivel},
          {"/media/ana/PENDRIVE/copias", "copias", 1, T::Nivel},
          {"/media/ana/PENDRIVE/copias/2009", "2009", 2, T::Aberta},
          {"/media/ana/PENDRIVE/copias/2009/Abril", "Abril", 3, T::Subpasta},
          {"/media/ana/PENDRIVE/copias/2009/abril", "abril", 3, T::Subpasta},
          {"/media/ana/PENDRIVE/copias/2009/junho", "junho", 3, T::Subpasta}}},
        // At the root the root itself is the open folder.
        {"/", "/", {"home"}, {{"/", "/", 0, T::Aberta}, {"/home", "home", 1, T::Subpasta}}},
        {"/media/ana/PENDRIVE/", "/media/ana/PENDRIVE", {}, {{"/media/ana/PENDRIVE", "/media/ana/PENDRIVE/", 0, T::Aberta}}},
        // A folder outside the drive shown, or a network path's empty root: from the top.
        {"/media/ana/PENDRIVE/", "/home/ana", {}, {{"/", "/", 0, T::Nivel}, {"/home", "home", 1, T::Nivel},
                                                  {"/home/ana", "ana", 2, T::Aberta}}},
        {"", "/srv/dados", {}, {{"/", "/", 0, T::Nivel}, {"/srv", "srv", 1, T::Nivel}, {"/srv/dados", "dados", 2, T::Aberta}}},
    };
    for (const auto& c : casos) EXPECT_EQ(montarListaPastas(c.raiz, c.pasta, c.subpastas), c.linhas) << c.pasta;
}

TEST(OrigemAtualizacao, SubpastasSemAsOcultasNemArquivos) {
    const auto pasta = std::filesystem::temp_directory_path() / ("zezav-subpastas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta / "Cópias");
    std::filesystem::create_directories(pasta / ".oculta");
    std::ofstream(pasta / "arquivo.imp") << "x";
    auto nomes = listarSubpastas(pasta.string());
    EXPECT_EQ(nomes, std::vector<std::string>{"Cópias"});
    EXPECT_TRUE(listarSubpastas((pasta / "nao-existe").string()).empty());
    std::filesystem::remove_all(pasta);
}

TEST(OrigemAtualizacao, DriveDeRetornoSemLetraFixa) {
    S_Drive d;
    // A folder that cannot be reached gives the program's drive, never a fixed letter.
    EXPECT_EQ(driveDeRetorno(d, "//servidor/compartilhado"), d.cDriveAplicacao());
    EXPECT_EQ(driveDeRetorno(d, d.cDriveAplicacao()), d.cDriveAplicacao());
}

}  // namespace
