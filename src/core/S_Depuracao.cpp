/*
 * Keeps the pointer to the running program's log service and opens its file at start-up, except in
 * the delivered build, where Iniciar returns before any file is touched.
 */
#include "core/S_Depuracao.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/Programa.h"

namespace zezav {

namespace {
S_Depuracao*& instancia() {
    static S_Depuracao* p = nullptr;
    return p;
}
}  // namespace

S_Depuracao* S_Depuracao::Atual() { return instancia(); }
void S_Depuracao::Atual(S_Depuracao* nova) { instancia() = nova; }

void S_Depuracao::Iniciar(std::string_view tipoCompilacao) {
    mTipoCompilacao = std::string(tipoCompilacao);
    if (tipoCompilacao == Programa::cVERSAO_PRODUCAO) return;
    auto caminho = Programa::pasta() / "DEBUG.TXT";
    // Cleared first, so that a failed open which sets no errno is not reported with a stale
    // reason.
    errno = 0;
    mArquivo.open(caminho, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!mArquivo.is_open())
        throw std::runtime_error("Não foi possível criar " + caminho.string() +
                                 (errno ? std::string(": ") + std::strerror(errno) : std::string()));
}

}  // namespace zezav
