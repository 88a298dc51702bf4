// What the program removes of what killed writes left: a save only its own file's temporaries,
// the start-up only those of the files it keeps in its own folders. Files of the user named like
// temporaries stay wherever they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "statement/AmbienteDemonstrativo.h"
#include "statement/TemporariosPrograma.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

using Temporarios = AmbienteDemonstrativo;

// A save clears the leftovers of its own target file only, so the folder is filled with one such
// leftover and several near misses.
TEST_F(Temporarios, SalvarSoRemoveOsTemporariosDoProprioArquivo) {
    auto d = servico->criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    const fs::path arquivo = d->nomeArquivo();
    const fs::path pasta = arquivo.parent_path();
    // A temporary is named by a dot, the full target name, .zezav- and six characters. The name
    // inside it is what ties it to one file.
    const std::string resto = "." + arquivo.filename().string() + ".zezav-Ab12Cd";
    // The last two are the closest misses: a temporary of another month's statement, and this
    // statement's own .importado file, which a save leaves alone although the start-up removes
    // that kind.
    const std::vector<std::string> alheios = {"leia-me.importado", ".leia-me.txt.zezav-a1b2c3",
                                              ".VERIRUZ-11222333000181-1-200907-NORMAL-2.DEM.zezav-a1b2c3",
                                              arquivo.filename().string() + ".importado"};
    gravarBytes((pasta / resto).string(), "parte");
    for (const auto& n : alheios) gravarBytes((pasta / n).string(), "alheio");

    ASSERT_TRUE(d->salvar());
    EXPECT_FALSE(fs::exists(pasta / resto));
    for (const auto& n : alheios) EXPECT_EQ(lerBytes((pasta / n).string()), "alheio") << n;
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Temporarios, PartidaRemoveOsTemporariosDasPastasDoPrograma) {
    const fs::path p = programa.pasta();
    const fs::path armazenados = p / "Demonstrativos";
    const std::string armazenado = "VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM";
    const fs::path gravados = p / "Demonstrativos Gravados";
    // A delivery folder and the file inside it share this name, so the folder tells which
    // temporary may be removed there.
    const std::string pastaEntrega = "11222333000181-VERIRUZ-1-062009-ORIGI";
    const fs::path entrega = gravados / pastaEntrega;
    // What killed writes of the program's own files left.
    const std::vector<fs::path> restos = {
        p / ".ZEZAV24.INI.zezav-a1b2c3",
        p / ".VERIRUZ24.chm.zezav-a1b2c3",
        p / "TabelasBase24" / ".Linhas.xml.zezav-a1b2c3",
        p / "TabelasBase24" / ".Linhas.hsh.zezav-a1b2c3",
        armazenados / ("." + armazenado + ".zezav-a1b2c3"),
        armazenados / (armazenado + ".importado"),
        armazenados / ("." + armazenado + ".importado.zezav-a1b2c3"),
        entrega / ("." + pastaEntrega + ".DEC.zezav-a1b2c3"),
    };
    // The user's files named like temporaries, in the program's folders and elsewhere.
    const std::vector<fs::path> alheios = {
        p / "manual.importado",
        p / ".manual.pdf.zezav-a1b2c3",
        p / "TabelasBase24" / ".anotacoes.txt.zezav-a1b2c3",
        armazenados / "leia-me.importado",
        armazenados / ".leia-me.zezav-a1b2c3",
        armazenados / "notas.DEM.importado",
        gravados / ".qualquer.DEC.zezav-a1b2c3",
        gravados / "contas.importado",
        entrega / "contas.importado",
        entrega / ".contas.xls.zezav-a1b2c3",
        entrega / ".11222333000181-VERIRUZ-1-072009-ORIGI.DEC.zezav-a1b2c3",
        gravados / "Minhas notas" / ".Minhas notas.DEC.zezav-a1b2c3",
        p / "Copias" / ".11222333000181-VERIRUZ-1-062009-ORIGI.DBK.zezav-a1b2c3",
    };
    for (const auto& r : restos) gravarBytes(r.string(), "resto");
    // Several of these break just one condition: the 072009 file lies in the folder of 062009,
    // .qualquer.DEC lies outside a delivery folder, and Minhas notas matches its folder, but that
    // is not a delivery name.
    for (const auto& a : alheios) gravarBytes(a.string(), "alheio");
    // The finished delivery file lies beside its own temporary and must outlive it.
    gravarBytes((entrega / (pastaEntrega + ".DEC")).string(), "entrega");
    // A folder and a link named as temporaries of a stored statement.
    fs::create_directories(armazenados / ("." + armazenado + ".zezav-abcdef"));
    // The link's name fits a stored statement's .importado leftover, but it points to a file of
    // the user. Only regular files may go, so neither the link nor its target is touched.
    fs::create_symlink(p / "manual.importado", armazenados / ("VERIRUZ-11222333000181-1-200907-NORMAL-2.DEM.importado"));

    // The count must be the eight leftovers exactly; counting the folder or the link would make it
    // nine or ten.
    EXPECT_EQ(removerTemporariosDasPastasDoPrograma(*persistencia), static_cast<int>(restos.size()));
    for (const auto& r : restos) EXPECT_FALSE(fs::exists(r)) << r;
    // Comparing the content, not just the existence, also catches a file that was emptied or
    // rewritten.
    for (const auto& a : alheios) EXPECT_EQ(lerBytes(a.string()), "alheio") << a;
    EXPECT_EQ(lerBytes((entrega / (pastaEntrega + ".DEC")).string()), "entrega");
    EXPECT_TRUE(fs::is_directory(armazenados / ("." + armazenado + ".zezav-abcdef")));
    // is_symlink looks at the link itself, so this holds only if the link is still there; the next
    // check covers its target.
    EXPECT_TRUE(fs::is_symlink(armazenados / "VERIRUZ-11222333000181-1-200907-NORMAL-2.DEM.importado"));
    EXPECT_EQ(lerBytes((p / "manual.importado").string()), "alheio");
    EXPECT_TRUE(mensagens().empty());
}

}  // namespace
}  // namespace zezav::teste
