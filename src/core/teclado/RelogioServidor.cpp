#include "core/teclado/RelogioServidor.h"

#include <algorithm>

namespace zezav {

void RelogioServidor::conhecido(std::uint32_t tempo) {
    if (tempo != 0 && (mUltimo == 0 || quantoDepois(tempo, mUltimo) > 0)) mUltimo = tempo;
}

void RelogioServidor::lido(std::uint32_t tempo, std::int64_t agora) {
    if (tempo == 0) return;
    conhecido(tempo);
    // Read late, it tells less than the estimate; else it is the read that tells the most.
    if (mLido && quantoDepois(pelasLeituras(agora), tempo) > 0) return;
    if (!mLido) {
        mMarcoTempo = tempo;
        mMarcoEm = agora;
    } else if (const std::int64_t trecho = agora - mMarcoEm; trecho >= cCONFIANCA_MS) {
        // (A pause shows as a slow pace for one span: the estimate then stays at the latest read
        // that told the most until the pace is measured again.)
        const std::int64_t andou = quantoDepois(tempo, mMarcoTempo);
        mRitmo = std::clamp<std::int64_t>(andou * cMIL / trecho, 0, cMIL);
        mMarcoTempo = tempo;
        mMarcoEm = agora;
    }
    mLido = true;
    mTempo = tempo;
    mLidoEm = agora;
}

std::uint32_t RelogioServidor::pelasLeituras(std::int64_t agora) const {
    const std::int64_t decorrido = std::clamp<std::int64_t>(agora - mLidoEm, 0, cCONFIANCA_MS);
    return mTempo + static_cast<std::uint32_t>(decorrido * mRitmo / cMIL);
}

std::uint32_t RelogioServidor::agora(std::int64_t agora) const {
    if (!mLido) return mUltimo;
    const std::uint32_t estimado = pelasLeituras(agora);
    return quantoDepois(mUltimo, estimado) > 0 ? mUltimo : estimado;
}

std::int64_t RelogioServidor::noRelogio(std::uint32_t tempo, std::int64_t agora) const {
    const std::uint32_t servidor = this->agora(agora);
    if (servidor == 0) return agora;
    return noRelogioDe(tempo, servidor, agora);
}

}  // namespace zezav
