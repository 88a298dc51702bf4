/*
 * Sweeps the program's folders with removerTemporarios, giving each sweep a test that takes the
 * name a temporary stands for and says whether the program keeps such a file there. The tests go
 * from two fixed names, to names built from the reference-table list, to the name checks of
 * P_Demonstrativo, and the counts add up to the result.
 */
#include "statement/TemporariosPrograma.h"

#include <filesystem>
#include <set>
#include <string>

#include "core/GravacaoAtomica.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "statement/P_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

int removerTemporariosDasPastasDoPrograma(P_Demonstrativo& nomes) {
    const fs::path& programa = Programa::pasta();
    int removidos = 0;

    const std::set<std::string> proprios = {std::string(Programa::cARQUIVO_INI), std::string(Programa::cARQUIVO_AJUDA)};
    removidos += removerTemporarios(programa, [&](const std::string& alvo) { return proprios.count(alvo) > 0; });

    std::set<std::string> tabelas;
    for (const auto& t : Tabelas::todas()) {
        tabelas.insert(std::string(t.arquivo));
        // The companion's name is derived from the table's by the same routine the tables use,
        // then cut to its last part, because the test compares bare file names.
        tabelas.insert(Tabelas::caminhoCompanheiro(fs::path(std::string(t.arquivo))).filename().string());
    }
    removidos += removerTemporarios(programa / std::string(Programa::cPASTA_TABELAS),
                                    [&](const std::string& alvo) { return tabelas.count(alvo) > 0; });

    removidos += removerTemporarios(
        programa / std::string(Programa::cPASTA_DEMONSTRATIVOS),
        [&](const std::string& alvo) { return nomes.validaNomeArquivoArmazenado(alvo, false); }, true);

    // Each statement's own folder holds the one delivery file the program writes there.
    std::error_code ec;
    // With the error code, a missing or unreadable folder skips the loop instead of throwing; a
    // failure while advancing ends it the same way.
    fs::directory_iterator it(programa / std::string(Programa::cPASTA_DEMONSTRATIVOS_GRAVADOS), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ecTipo;
        // A separate error code keeps one unreadable entry from ending the walk. is_directory
        // follows links, so the second test is what keeps the sweep out of a folder elsewhere.
        if (!it->is_directory(ecTipo) || it->is_symlink(ecTipo)) continue;
        const std::string pasta = it->path().filename().string();
        if (!nomes.validaNomeDiretorioArquivo(pasta, std::string(P_Demonstrativo::cDIRETORIO), "", false)) continue;
        const std::string entrega = pasta + "." + std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO);
        removidos += removerTemporarios(it->path(), [&](const std::string& alvo) { return alvo == entrega; });
    }
    return removidos;
}

}  // namespace zezav
