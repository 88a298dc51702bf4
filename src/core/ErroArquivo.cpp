/*
 * Sorts platform error codes into the few file-failure numbers callers know, with the general
 * access error for whatever has no closer match.
 */
#include "core/ErroArquivo.h"

#include <cerrno>

namespace zezav {

int numeroErroArquivo(const std::error_code& erro) {
    if (!erro) return 0;
    // Only these two categories carry errno values; the same number in another category would mean
    // something else, so it is not looked up below.
    if (erro.category() != std::generic_category() && erro.category() != std::system_category())
        return ErroArquivo::cACESSO;
    switch (erro.value()) {
        case ENOENT: return ErroArquivo::cNAO_ENCONTRADO;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErroArquivo::cDISCO_CHEIO;
        case EACCES:
        case EPERM:
        case EROFS: return ErroArquivo::cPERMISSAO;
        case ENODEV: return ErroArquivo::cDISCO_NAO_PRONTO;
        case ENOMEDIUM:
        case EIO:
        case ENXIO:
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return ErroArquivo::cNOME_INVALIDO;
        default: return ErroArquivo::cACESSO;
    }
}

}  // namespace zezav
