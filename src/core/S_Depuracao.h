#pragma once
// Debug log service: one process-wide instance owned by the start routine (not a registry
// service). In every build other than the delivered one it keeps DEBUG.TXT open in the program
// folder; the lines handed to Log are discarded.

#include <fstream>
#include <string>
#include <string_view>

#include "core/Depuracao.h"

namespace zezav {

class S_Depuracao {
public:
    // Keeps the build type; outside the delivered build creates (or empties) DEBUG.TXT in the
    // program folder and keeps it open. Throws std::runtime_error when it cannot be created:
    // a development build stops at start-up then.
    void Iniciar(std::string_view tipoCompilacao);
    void Log(std::string_view Texto) {}
    void Finalizar() {}

    const std::string& tipoCompilacao() const { return mTipoCompilacao; }
    bool arquivoAberto() const { return mArquivo.is_open(); }

    // The instance of the running program (set by the start routine), or nullptr.
    static S_Depuracao* Atual();
    static void Atual(S_Depuracao* instancia);

private:
    Rastro mRastro{"S_Depuracao"};
    std::string mTipoCompilacao;
    std::ofstream mArquivo;
};

}  // namespace zezav
