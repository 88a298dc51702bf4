/*
 * Keeps one pending check of a keyboard move: feito opens it, veio marks it fulfilled, saiu drops
 * it, and resposta closes it or opens the next try.
 */
#include "core/teclado/FocoProprio.h"

#include <utility>

namespace zezav {

void FocoProprio::feito(Janela janela, std::uint64_t entradas) {
    if (mJanela != janela) *this = {};
    mJanela = janela;
    // Three moves before an answer count as one try but await three answers.
    if (mPedidos == 0) ++mVezes;
    mEntradas = entradas;
    mChegou = false;
    ++mPedidos;
}

void FocoProprio::veio(Janela janela) {
    if (janela == mJanela) mChegou = true;
}

void FocoProprio::saiu(Janela janela) {
    if (janela == mJanela) *this = {};
}

std::optional<FocoProprio::Janela> FocoProprio::resposta(std::uint64_t entradas,
                                                         const std::function<bool()>& semTeclado) {
    // The answer to the last time asked: every move made before it has been carried out, or
    // ignored.
    if (mPedidos > 0 && --mPedidos > 0) return std::nullopt;
    const FocoProprio f = std::exchange(*this, {});
    if (f.mJanela == 0 || f.mChegou) return std::nullopt;
    if (entradas != f.mEntradas || f.mVezes >= cMAX_VEZES) return std::nullopt;
    if (!semTeclado()) return std::nullopt;
    feito(f.mJanela, entradas);
    // feito has just restarted the count at 1, so the old one is carried on: 1, 2, then 3, which
    // ends the retries.
    mVezes = f.mVezes + 1;
    return f.mJanela;
}

}  // namespace zezav
