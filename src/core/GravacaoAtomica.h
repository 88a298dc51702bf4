#pragma once
// The one way the program writes a file: stored statements, backup copies, delivery files,
// tables, the INI and the help file all go through gravarAtomico, so none of them is ever left
// torn by a crash, a full disk or a killed process.
//
// A write in progress lives in a temporary file of the target's folder. When the program is
// killed mid-write that temporary stays behind. The names below tell a temporary of the
// program's from every other file and say which file it stands for, so that the program removes
// a temporary only where it can tell it is its own: the next write of that same file removes
// it, and the start-up removes those of the files the program keeps in its own folders. Every
// other file stays, whatever its name: a folder may hold the user's files beside the program's.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zezav {

// The import writes the statement it builds beside the stored ones under the stored file's
// name followed by this suffix, and renames it into place only once the import has succeeded.
inline constexpr std::string_view cSUFIXO_TEMPORARIO_IMPORTACAO = ".importado";

// What a write does with the stale temporaries of its own target. The running program removes
// them: it is the only instance, so none belongs to a write still going on. The build's table
// tool keeps them: several of its writers work in one folder at once.
enum class TemporariosNaPasta { Remover, Manter };

// Writes the bytes as the whole content of destino: a new temporary file of the target's folder
// (".NAME.zezav-XXXXXX") is written, flushed to the disk and renamed over the target, and the
// folder is flushed so that the rename itself lasts. A symbolic link at destino is replaced by
// the new file; its target is never written. Before writing, the stale temporaries of this same
// target (unless kept) are removed, and nothing else of the folder. 0, or the file-failure
// number (core/ErroArquivo.h) with the temporary removed and the target untouched.
int gravarAtomico(const std::filesystem::path& destino, std::string_view bytes,
                  TemporariosNaPasta temporarios = TemporariosNaPasta::Remover);

// The file whose write in progress a name stands for: NAME for the writer's
// ".NAME.zezav-XXXXXX" (NAME not empty, six letters or digits at the end); empty for any other.
std::string alvoDoTemporarioDeGravacao(std::string_view nome);

// The file a temporary of the program stands for, the writer's or (when importacao) also the
// import's: NAME for ".NAME.zezav-XXXXXX", for "NAME.importado" and for the writer's
// temporary of that, ".NAME.importado.zezav-XXXXXX"; empty for any other name.
std::string alvoDoTemporario(std::string_view nome, bool importacao);

// A regular file in itself: not a folder, not a symbolic link (whatever it points to).
bool ehArquivoComum(const std::filesystem::directory_entry& entrada);

// Removes the regular files of the folder that are temporaries (alvoDoTemporario with
// importacao) of a file that doPrograma accepts as one the program writes there. Symbolic
// links, folders and every other file stay. Failures are ignored; the number removed.
int removerTemporarios(const std::filesystem::path& pasta,
                       const std::function<bool(const std::string& alvo)>& doPrograma, bool importacao = false);

}  // namespace zezav
