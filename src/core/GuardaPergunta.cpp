#include "core/GuardaPergunta.h"

namespace zezav {

namespace {

// How much later a is than b, on a clock that wraps around (negative: earlier).
std::int64_t depois(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b); }

}  // namespace

void GuardaPergunta::entrada(std::uint32_t tempo) {
    for (std::size_t i = 0; i < mQuantas; ++i)
        if (mEntradas[i] == tempo) return;
    mEntradas[mProxima] = tempo;
    mProxima = (mProxima + 1) % cGUARDADAS;
    if (mQuantas < cGUARDADAS) ++mQuantas;
}

void GuardaPergunta::teclado(const void* caixa, std::optional<std::uint32_t> tempo) { mCaixas[caixa] = tempo; }

void GuardaPergunta::fechada(const void* caixa) { mCaixas.erase(caixa); }

bool GuardaPergunta::aceita(const void* caixa, std::uint32_t tempo, bool aCaminho) const {
    if (aCaminho) return false;
    const auto it = mCaixas.find(caixa);
    if (it == mCaixas.end() || !it->second || depois(tempo, *it->second) < cINTERVALO_MS) return false;
    // The previous input, strictly before this one (this one may have been told already).
    for (std::size_t i = 0; i < mQuantas; ++i) {
        const std::int64_t desde = depois(tempo, mEntradas[i]);
        if (desde > 0 && desde < cINTERVALO_MS) return false;
    }
    return true;
}

bool GuardaPergunta::receber(const void* caixa, std::uint32_t tempo, bool aCaminho) {
    const auto it = mCaixas.find(caixa);
    if (it != mCaixas.end() && !it->second) {
        it->second = tempo;
        return false;
    }
    return aceita(caixa, tempo, aCaminho);
}

}  // namespace zezav
