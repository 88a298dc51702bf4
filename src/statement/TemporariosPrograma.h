#pragma once
// The start-up's clearing of the program's own folders. A write killed midway leaves its
// temporary behind (core/GravacaoAtomica.h); at start, once the program knows it is the only
// instance, those of the files it keeps in its own folders go, each recognised by the file it
// stands for:
// - the program folder: the INI and the help file;
// - the tables folder: the reference tables and their companion check files;
// - the folder of stored statements: stored statements (the writer's temporaries and the
//   import's), under a stored statement's name;
// - each statement's folder in the folder of delivery files: that statement's delivery file.
// Any other file stays, whatever its name. Folders the user chose (backups, a removable
// medium) are never visited: there only the next write of the same file removes its temporary.

namespace zezav {

class P_Demonstrativo;

// The number of temporaries removed; the names are judged by the stored-file and delivery
// name checks of nomes.
int removerTemporariosDasPastasDoPrograma(P_Demonstrativo& nomes);

}  // namespace zezav
