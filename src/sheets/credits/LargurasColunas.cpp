/*
 * Measures how far the visible columns exceed the grid and takes that from the text columns, first
 * in proportional shares, then pixel by pixel.
 */
#include "sheets/credits/LargurasColunas.h"

#include <algorithm>
#include <cstdint>

namespace zezav {

std::vector<int> distribuirLarguras(const std::vector<LarguraColuna>& colunas, int disponivel) {
    std::vector<int> r;
    r.reserve(colunas.size());
    long long total = 0, folga = 0;
    for (const auto& c : colunas) {
        r.push_back(c.largura);
        if (!c.visivel) continue;
        total += c.largura;
        if (!c.valor) folga += std::max(0, c.largura - c.minima);
    }
    const long long excesso = total - disponivel;
    if (excesso <= 0 || folga <= 0) return r;
    const long long cortar = std::min(excesso, folga);
    // Each text column gives up its share of the cut; the rounding's remainder comes from the
    // first columns that still have room.
    long long cortado = 0;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const auto& c = colunas[i];
        if (!c.visivel || c.valor) continue;
        const long long sua = std::max(0, c.largura - c.minima);
        // With 100 and 50 pixels of room and 40 to cut, the shares round down to 26 and 13, and
        // the first column gives the last pixel.
        const long long parte = sua * cortar / folga;
        r[i] -= static_cast<int>(parte);
        cortado += parte;
    }
    // One pass is enough, since rounding costs each column less than a pixel.
    for (std::size_t i = 0; i < colunas.size() && cortado < cortar; ++i) {
        const auto& c = colunas[i];
        if (!c.visivel || c.valor || r[i] <= c.minima) continue;
        --r[i];
        ++cortado;
    }
    return r;
}

}  // namespace zezav
