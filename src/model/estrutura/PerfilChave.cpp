/*
 * Reduces codes to plain decimal text and joins them into the strings that pick a profile and test
 * its sheet requirements.
 */
#include "model/estrutura/PerfilChave.h"

#include "core/Texto.h"
#include "model/estrutura/Inteiro16.h"

namespace zezav {

std::string PerfilChave::normalizar(std::string_view valor) { return std::to_string(converterInteiro16(valor)); }

void PerfilChave::AnoMes(std::string_view valor) { mAnoMes = std::string(aparar(valor)); }

std::string PerfilChave::ChavePerfil() const {
    return mTipoContribuinte + mTipoEntidade + mRegime + mRegimeApuracaoCreditosImportacao;
}

// An unset flag is empty and shifts later positions, so all nine must be set.
std::string PerfilChave::ChaveRequisitos() const {
    std::string r;
    for (const auto& o : mOpcoes) r += o;
    return r;
}

}  // namespace zezav
