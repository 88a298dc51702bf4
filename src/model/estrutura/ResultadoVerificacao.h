#pragma once
// What a verification of a statement came to. Only SemPendencias lets a caller treat the
// statement as clean; Falhou means the checks did not all run, so no list it may hand back is a
// verdict on the statement.

namespace zezav {

enum class ResultadoVerificacao {
    SemPendencias,  // every sheet was checked and the list holds neither an error nor a warning
    ComPendencias,  // every sheet was checked and the list holds errors or warnings
    Falhou,         // a check could not be carried out, or no verification could run
};

}  // namespace zezav
