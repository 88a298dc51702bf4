/*
 * Decides whether an input may answer a box by two measures: its distance from the box's own start
 * time, and its distance from the other recent inputs, kept in one ring shared by all boxes. A
 * renewal closes the box until renovadaEm or semResposta brings the matching number.
 */
#include "core/teclado/GuardaPergunta.h"

#include "core/teclado/RelogioServidor.h"

namespace zezav {

void GuardaPergunta::entrada(std::uint32_t tempo, std::uint32_t codigo, std::optional<bool> aCaminho) {
    mEntradas[mProxima] = {tempo, codigo, aCaminho};
    // Once full, the ring overwrites its oldest entry.
    mProxima = (mProxima + 1) % cGUARDADAS;
    if (mQuantas < cGUARDADAS) ++mQuantas;
}

void GuardaPergunta::teclado(const void* caixa, std::optional<std::uint32_t> tempo) { mCaixas[caixa].tempo = tempo; }

std::uint64_t GuardaPergunta::renovada(const void* caixa, std::optional<std::uint32_t> estimado) {
    // What it had is superseded; a keyboard's coming told before the answer is kept if later.
    Caixa& c = mCaixas[caixa];
    c.tempo.reset();
    c.estimado = estimado;
    // Numbers start at 1, leaving 0 to mean none pending, and are shared by all boxes, so a late
    // answer cannot match a new box at an old address.
    return c.renovacao = ++mRenovacoes;
}

void GuardaPergunta::renovadaEm(const void* caixa, std::uint64_t numero, std::uint32_t tempo) {
    const auto it = mCaixas.find(caixa);
    if (it == mCaixas.end() || it->second.renovacao != numero) return;
    Caixa& c = it->second;
    c.renovacao = 0;
    // With the keyboard told at 1200 meanwhile, an answer of 1000 leaves 1200.
    if (!c.tempo || quantoDepois(tempo, *c.tempo) > 0) c.tempo = tempo;
}

void GuardaPergunta::semResposta(const void* caixa, std::uint64_t numero) {
    const auto it = mCaixas.find(caixa);
    if (it == mCaixas.end() || it->second.renovacao != numero) return;
    // The renewal must still be pending here, since renovadaEm checks the number again.
    if (it->second.estimado)
        renovadaEm(caixa, numero, *it->second.estimado);
    else
        it->second.renovacao = 0;
}

// The interval outlasts later calls of teclado and renovada, which change other fields; fechada
// drops it with the entry.
void GuardaPergunta::guardada(const void* caixa) { mCaixas[caixa].intervalo = cINTERVALO_GUARDADA_MS; }

void GuardaPergunta::fechada(const void* caixa) { mCaixas.erase(caixa); }

bool GuardaPergunta::aceita(const void* caixa, std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) const {
    const auto it = mCaixas.find(caixa);
    if (it == mCaixas.end() || it->second.renovacao != 0 || !it->second.tempo ||
        quantoDepois(tempo, *it->second.tempo) < it->second.intervalo)
        return false;
    // Another input within the half second before this one, or at its very time (this one, if
    // told, is passed over once, and tells whether the user was on the way).
    bool esta = codigo != cNENHUM;
    for (std::size_t i = 0; i < mQuantas; ++i) {
        const Entrada& e = mEntradas[i];
        const std::int64_t desde = quantoDepois(tempo, e.tempo);
        // An input 499 ms earlier refuses this one, 500 ms does not; later inputs are ignored.
        if (desde < 0 || desde >= cINTERVALO_MS) continue;
        // Only the first match is passed over: a second entry with the same time and code is
        // another press, and refuses.
        if (esta && desde == 0 && e.codigo == codigo) {
            esta = false;
            if (e.aCaminho) aCaminho = *e.aCaminho;
            continue;
        }
        return false;
    }
    return !aCaminho;
}

bool GuardaPergunta::receber(const void* caixa, std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) {
    const auto it = mCaixas.find(caixa);
    // An unknown box gets no entry here; aceita refuses it.
    if (it != mCaixas.end() && it->second.renovacao == 0 && !it->second.tempo) {
        it->second.tempo = tempo;
        return false;
    }
    return aceita(caixa, tempo, codigo, aCaminho);
}

}  // namespace zezav
