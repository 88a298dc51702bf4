/*
 * Checks S_Drive's path texts, drive lookup, free space, deletion, dated file lists and medium
 * check, largely against the real file system. Cases that need files build a ProgramaTemporario
 * first and write under its folder, so each starts from its own files. Functions with output
 * parameters get known values beforehand, so the checks after the call can tell a written result
 * from an untouched one. Folder switching goes through a fake list instead, which can be told to
 * refuse.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/ErroArquivo.h"
#include "core/S_Drive.h"
#include "comum/ProgramaTemporario.h"

namespace fs = std::filesystem;
using zezav::S_Drive;
using zezav::teste::ProgramaTemporario;

namespace {

TEST(Drive, TextosDeCaminho) {
    S_Drive d;
    EXPECT_EQ(d.incluiBarraFinalCaminho("/"), "/");
    EXPECT_EQ(d.incluiBarraFinalCaminho(""), "/");
    EXPECT_EQ(d.incluiBarraFinalCaminho("/dados/zezav"), "/dados/zezav/");
    EXPECT_EQ(d.concatenaCaminhoComArquivo("/dados/", "A.DEM"), "/dados/A.DEM");
    EXPECT_EQ(d.concatenaCaminhoComArquivo("/dados", "A.DEM"), "/dados/A.DEM");
    EXPECT_EQ(d.extrairNomeArquivo("A.DEM"), "A.DEM");
    EXPECT_EQ(d.extrairNomeArquivo("/dados/A.DEM"), "A.DEM");
    EXPECT_EQ(d.extrairNomeArquivo("/dados/"), "");
    EXPECT_EQ(d.extrairDiretorio("/dados/zezav/A.DEM"), "/dados/zezav");
    EXPECT_EQ(d.extrairDiretorio("/A.DEM"), "");  // a file of the root: the root without its separator
    // With no separator there is no folder part to return, so this throws; "/A.DEM" has one at
    // position 0 and yields an empty text instead.
    EXPECT_THROW(d.extrairDiretorio("A.DEM"), std::invalid_argument);
}

TEST(Drive, RaizDaUnidade) {
    ProgramaTemporario programa;
    S_Drive d;
    EXPECT_EQ(d.extrairDriveDoPath(""), "/");
    EXPECT_EQ(d.extrairDriveDoPath("//servidor/compartilhado/A.DEM"), "");

    const std::string raiz = d.extrairDriveDoPath(programa.pasta().string());
    // Stops the test here on an empty root, because back() on an empty string is undefined.
    ASSERT_FALSE(raiz.empty());
    EXPECT_EQ(raiz.back(), '/');
    // rfind with position 0 can match only at the start, so this is a prefix test. The added slash
    // covers a folder that is itself the root: "/x" would not begin with "/x/".
    EXPECT_EQ((programa.pasta().string() + "/").rfind(raiz, 0), 0u);
    // A path that does not exist yet lies on the drive of its nearest existing folder.
    EXPECT_EQ(d.extrairDriveDoPath(programa.caminho("nao/existe/A.DEM")), raiz);
    EXPECT_EQ(d.cDriveAplicacao(), raiz);
    EXPECT_FALSE(d.driveCDROM(raiz));
    EXPECT_EQ(d.IncluirDrives().front(), raiz);
}

TEST(Drive, EspacoEmDisco) {
    ProgramaTemporario programa;
    S_Drive d;
    std::uintmax_t livres = 7, total = 7;
    EXPECT_TRUE(d.obterEspacoEmDisco(programa.pasta().string(), livres, total));
    EXPECT_GT(total, 0u);
    EXPECT_LE(livres, total);
    EXPECT_TRUE(d.validarAcessoAoDrive(programa.pasta().string()));

    livres = total = 7;  // a network path has no drive root: outputs untouched
    EXPECT_FALSE(d.obterEspacoEmDisco("//servidor/compartilhado", livres, total));
    EXPECT_EQ(livres, 7u);
    EXPECT_FALSE(d.validarAcessoAoDrive("//servidor/compartilhado"));
}

TEST(Drive, ExistenciaEExclusao) {
    ProgramaTemporario programa;
    S_Drive d;
    const std::string arquivo = programa.caminho("A.DEM");
    zezav::teste::gravarBytes(arquivo, "x");
    EXPECT_EQ(d.arquivoExistenteNoDisco(arquivo), -1);
    EXPECT_EQ(d.arquivoExistenteNoDisco(programa.caminho("B.DEM")), 0);
    EXPECT_EQ(d.arquivoExistenteNoDisco(programa.caminho("A.DEM/B.DEM")), 0);  // a file is no folder
    // Demonstrativos exists but is a folder, and only a file counts as found (-1).
    EXPECT_EQ(d.arquivoExistenteNoDisco(programa.caminho("Demonstrativos")), 0);

    EXPECT_EQ(d.excluirArquivo(arquivo), 0);
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_EQ(d.excluirArquivo(arquivo), 0);  // not there: nothing to do
    EXPECT_TRUE(fs::exists(programa.caminho("Demonstrativos")));
    // Zero does not prove that something was removed, so the folder is looked up again afterwards.
    EXPECT_EQ(d.excluirArquivo(programa.caminho("Demonstrativos")), 0);  // a folder is not deleted
    EXPECT_TRUE(fs::exists(programa.caminho("Demonstrativos")));
}

TEST(Drive, ListaDeArquivosComData) {
    ProgramaTemporario programa;
    S_Drive d;
    // Two names match "xml", one of them in capitals; "c.xmlx" has a longer extension and
    // "tabelasxml" has no dot, so neither may slip in.
    const std::vector<std::string> nomes = {"a.xml", "B.XML", "c.xmlx", "d.txt", "tabelasxml"};
    for (const auto& n : nomes) zezav::teste::gravarBytes(programa.pasta() / n, "x");
    // 15/03/2010 at noon (local time), far from any day boundary.
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 110 and 2 give March 2010.
    tm.tm_year = 110;
    tm.tm_mon = 2;
    tm.tm_mday = 15;
    tm.tm_hour = 12;
    // A negative value lets mktime work out daylight saving itself; the 0 left by tm{} would
    // assert standard time and could shift the hour.
    tm.tm_isdst = -1;
    auto quando = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The file clock may have a different epoch from the system clock, so the time must be
    // converted before it is set.
    for (const auto& n : nomes) fs::last_write_time(programa.pasta() / n, fs::file_time_type::clock::from_sys(quando));

    auto xml = d.extrairArquivosDiretorio(programa.pasta().string(), nomes, "xml");
    ASSERT_EQ(xml.Count(), 2);
    // Items are numbered from 1 and keep the order of the given names, each as name, asterisk and
    // dd/mm/yyyy.
    EXPECT_EQ(xml.Item(1), "a.xml*15/03/2010");
    EXPECT_EQ(xml.Item(2), "B.XML*15/03/2010");
    // An empty type filters nothing, so all five names come back.
    EXPECT_EQ(d.extrairArquivosDiretorio(programa.pasta().string(), nomes, "").Count(), 5);
    // A listed file that vanished fails the list, for the caller to handle.
    EXPECT_ANY_THROW(d.extrairArquivosDiretorio(programa.pasta().string(), {"sumiu.xml"}, "XML"));
}

TEST(Drive, TipoDeArquivoPelaExtensao) {
    struct Caso {
        const char* nome;
        const char* tipo;
        bool esperado;
    };
    // The extension must match whole, ignoring case, with a dot and a name before it: ".xml" fails
    // for want of a name, and "a.htm" is not "html". An empty type accepts "qualquer".
    const Caso casos[] = {
        {"tabelas.xml", "xml", true},  {"TABELAS.XML", "xml", true}, {"ajuda.Chm", "chm", true},
        {"tabelasxml", "xml", false},  {".xml", "xml", false},        {"a.xmlx", "xml", false},
        {"a.htm", "html", false},      {"a.html", "html", true},      {"qualquer", "", true},
        {"", "xml", false},
    };
    for (const auto& c : casos) EXPECT_EQ(S_Drive::arquivoDoTipo(c.nome, c.tipo), c.esperado) << c.nome << " " << c.tipo;
}

TEST(Drive, VerificarDiscoNaoTocaArquivosDoUsuario) {
    ProgramaTemporario programa;
    S_Drive d;
    const fs::path midia = programa.pasta() / "midia";
    fs::create_directory(midia);

    int quantidade = 0;
    EXPECT_EQ(d.VerificarDisco(midia.string(), quantidade), 0);
    EXPECT_EQ(quantidade, 0);
    EXPECT_TRUE(fs::is_empty(midia));  // the test file is gone

    // A user's file named like the old fixed test file keeps its content.
    zezav::teste::gravarBytes(midia / "TESTE.TXT", "dados do usuário");
    // Reset so that the 1 expected below can come only from this call.
    quantidade = 0;
    EXPECT_EQ(d.VerificarDisco(midia.string(), quantidade), 1);
    EXPECT_EQ(quantidade, 1);
    EXPECT_EQ(zezav::teste::lerBytes(midia / "TESTE.TXT"), "dados do usuário");

    // The working folder belongs to the whole process, so a failed check must leave it as it was.
    const auto antes = fs::current_path();
    quantidade = 0;
    EXPECT_EQ(d.VerificarDisco((midia / "ausente").string(), quantidade), zezav::ErroArquivo::cDISCO_NAO_PRONTO);
    EXPECT_EQ(quantidade, 0);
    EXPECT_EQ(fs::current_path(), antes);
}

TEST(Drive, VerificarDiscoProtegidoContraGravacao) {
    // sysfs refuses new files to everyone, root included: it stands for a write-protected medium.
    if (!fs::is_directory("/sys/kernel")) GTEST_SKIP() << "sem /sys";
    S_Drive d;
    // A nonzero start shows that a refused write leaves the count alone, which 0 could not tell
    // from a count of no files.
    int quantidade = 5;
    EXPECT_EQ(d.VerificarDisco("/sys", quantidade), zezav::ErroArquivo::cPERMISSAO);
    EXPECT_EQ(quantidade, 5);
}

// In-memory folder list that stands in for the window's list, with a switch to make it refuse a
// new folder.
class ListaPastasFalsa : public zezav::IListaPastas {
public:
    std::string caminho = "/inicial";
    bool recusar = false;
    std::string Path() const override { return caminho; }
    void Path(const std::string& novo) override {
        // The check comes before the assignment, so a refusal keeps the old path. "/inicial" is
        // accepted even then, which lets the caller put the first folder back without a second
        // exception.
        if (recusar && novo != "/inicial") throw std::runtime_error("unidade não está pronta");
        caminho = novo;
    }
};

TEST(Drive, TrocarDriveDoDiretorio) {
    ProgramaTemporario programa;
    S_Drive d;
    ListaPastasFalsa lista;
    EXPECT_EQ(d.trocarDriveDoDiretorio(programa.pasta().string(), lista), 0);
    // The list receives the root of the drive, not the full folder passed in.
    EXPECT_EQ(lista.caminho, d.extrairDriveDoPath(programa.pasta().string()));

    ListaPastasFalsa recusa;
    recusa.recusar = true;
    // The list's exception must come back as a nonzero code instead of escaping, with the list
    // still on its first folder.
    EXPECT_NE(d.trocarDriveDoDiretorio(programa.pasta().string(), recusa), 0);
    EXPECT_EQ(recusa.caminho, "/inicial");
}

}  // namespace
