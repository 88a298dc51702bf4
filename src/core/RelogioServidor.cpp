#include "core/RelogioServidor.h"

#include <algorithm>

namespace zezav {

namespace {

// The clock wraps around: later is a positive difference.
bool depois(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

}  // namespace

void RelogioServidor::conhecido(std::uint32_t tempo) {
    if (tempo != 0 && (mUltimo == 0 || depois(tempo, mUltimo))) mUltimo = tempo;
}

void RelogioServidor::lido(std::uint32_t tempo, std::int64_t agora) {
    if (tempo == 0) return;
    conhecido(tempo);
    // Read late, it tells less than the estimate; else it is the read that tells the most.
    if (mLido && depois(pelasLeituras(agora), tempo)) return;
    if (!mLido) {
        mMarcoTempo = tempo;
        mMarcoEm = agora;
    } else if (const std::int64_t trecho = agora - mMarcoEm; trecho >= cCONFIANCA_MS) {
        // (A pause shows as a slow pace for one span: the estimate then stays at the latest read
        // that told the most until the pace is measured again.)
        const std::int64_t andou = static_cast<std::int32_t>(tempo - mMarcoTempo);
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
    return depois(mUltimo, estimado) ? mUltimo : estimado;
}

std::int64_t RelogioServidor::noRelogio(std::uint32_t tempo, std::int64_t agora) const {
    const std::uint32_t servidor = this->agora(agora);
    if (servidor == 0) return agora;
    const std::int64_t antes = static_cast<std::int32_t>(servidor - tempo);
    return agora - (antes > 0 ? antes : 0);
}

}  // namespace zezav
