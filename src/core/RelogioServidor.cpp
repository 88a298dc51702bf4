#include "core/RelogioServidor.h"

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
    const auto diferenca = static_cast<std::uint32_t>(tempo - static_cast<std::uint32_t>(agora));
    if (!mDiferenca.conhecida || depois(diferenca, mDiferenca.valor)) mDiferenca = {true, diferenca};
    if (!mTrecho.conhecida || agora - mTrechoDesde >= cTRECHO_MS) {
        if (mTrecho.conhecida && static_cast<std::int32_t>(mDiferenca.valor - mTrecho.valor) > cATRASO_MAXIMO_MS)
            mDiferenca = mTrecho;
        mTrecho = {true, diferenca};
        mTrechoDesde = agora;
    } else if (depois(diferenca, mTrecho.valor)) {
        mTrecho.valor = diferenca;
    }
}

std::uint32_t RelogioServidor::agora(std::int64_t agora) const {
    if (!mDiferenca.conhecida) return mUltimo;
    const auto estimado = static_cast<std::uint32_t>(static_cast<std::uint32_t>(agora) + mDiferenca.valor);
    return depois(mUltimo, estimado) ? mUltimo : estimado;
}

std::int64_t RelogioServidor::noRelogio(std::uint32_t tempo, std::int64_t agora) const {
    const std::uint32_t servidor = this->agora(agora);
    if (servidor == 0) return agora;
    const std::int64_t antes = static_cast<std::int32_t>(servidor - tempo);
    return agora - (antes > 0 ? antes : 0);
}

}  // namespace zezav
