#pragma once
// The one way the program writes a file: stored statements, backup copies, delivery files,
// tables, the INI and the help file all go through gravarAtomico, so none of them is ever left
// torn by a crash, a full disk or a killed process.
//
// A write in progress lives in a temporary file of the target's folder. When the program is
// killed mid-write that temporary stays behind; the names below tell the program's own
// temporaries from every other file, so that they can be cleared (by the next write in the
// folder and at start) and left out where a folder must hold nothing else.

#include <filesystem>
#include <string_view>

namespace zezav {

// The import writes the statement it builds beside the stored ones under the stored file's
// name followed by this suffix, and renames it into place only once the import has succeeded.
inline constexpr std::string_view cSUFIXO_TEMPORARIO_IMPORTACAO = ".importado";

// What a write does with the temporaries it finds in its folder. The running program clears
// them: it is the only instance, so none belongs to a write still going on. The build's table
// tool keeps them: several of its writers work in one folder at once.
enum class TemporariosNaPasta { Remover, Manter };

// Writes the bytes as the whole content of destino: a new temporary file of the target's folder
// (".NAME.zezav-XXXXXX") is written, flushed to the disk and renamed over the target, and the
// folder is flushed so that the rename itself lasts. A symbolic link at destino is replaced by
// the new file; its target is never written. Before writing, the program's stale temporaries
// in that folder are removed (unless kept). 0, or the file-failure number (core/ErroArquivo.h)
// with the temporary removed and the target untouched.
int gravarAtomico(const std::filesystem::path& destino, std::string_view bytes,
                  TemporariosNaPasta temporarios = TemporariosNaPasta::Remover);

// True for a file name the program gives a write in progress: the writer's ".NAME.zezav-XXXXXX"
// (NAME not empty, six letters or digits at the end) and the import's "NAME.importado".
bool ehTemporarioDoPrograma(std::string_view nome);

// Removes every regular file of the folder named as one of the program's temporaries; symbolic
// links, folders and every other file stay. Only one instance of the program runs, so none of
// them belongs to a write still going on. Failures are ignored; the number removed.
int removerTemporariosDoPrograma(const std::filesystem::path& pasta);

// Clears the program's temporaries from its own folders: the program folder, its tables, its
// stored statements, and its folder of delivery files with each statement's folder in it.
// Called once at start, after the program has made sure it is the only instance.
int removerTemporariosDasPastasDoPrograma();

}  // namespace zezav
