#include "core/LargurasColunas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace zezav {

int LarguraColuna::desejada() const { return std::max({formulario, titulo, palavra, texto}); }

int LarguraColuna::semTituloEmUmaLinha() const { return std::max(palavra, texto); }

int LarguraColuna::minima() const { return valor ? std::max(palavra, texto) : palavra; }

namespace {

// Moves the widths r towards alvo by quanto pixels in all, each column in proportion to its
// distance; the rounding's remainder comes from the first columns that still have some. A column
// whose alvo is -1 stays out.
void aproximar(std::vector<int>& r, const std::vector<int>& alvo, long long quanto) {
    long long distancia = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (alvo[i] >= 0) distancia += std::abs(alvo[i] - r[i]);
    if (distancia <= 0 || quanto <= 0) return;
    quanto = std::min(quanto, distancia);
    long long feito = 0;
    std::vector<int> passo(r.size(), 0);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (alvo[i] < 0) continue;
        const long long sua = std::abs(alvo[i] - r[i]);
        passo[i] = static_cast<int>(sua * quanto / distancia);
        feito += passo[i];
    }
    for (std::size_t i = 0; i < r.size() && feito < quanto; ++i) {
        if (alvo[i] < 0 || passo[i] >= std::abs(alvo[i] - r[i])) continue;
        ++passo[i];
        ++feito;
    }
    for (std::size_t i = 0; i < r.size(); ++i) r[i] += alvo[i] >= r[i] ? passo[i] : -passo[i];
}

}  // namespace

std::vector<int> distribuirLarguras(const std::vector<LarguraColuna>& colunas, int disponivel) {
    const std::size_t n = colunas.size();
    std::vector<int> r(n);
    long long total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& c = colunas[i];
        r[i] = c.visivel ? c.desejada() : c.formulario;
        if (c.visivel) total += r[i];
    }
    if (total <= disponivel) {
        // The text columns share the free width in proportion to their widths: as far as each
        // would reach were the whole free width given in that proportion.
        std::vector<int> alvo(n, -1);
        long long textos = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (colunas[i].visivel && !colunas[i].valor) textos += r[i];
        if (textos <= 0) return r;
        const long long sobra = disponivel - total;
        for (std::size_t i = 0; i < n; ++i)
            if (colunas[i].visivel && !colunas[i].valor)
                alvo[i] = r[i] + static_cast<int>((r[i] * sobra + textos - 1) / textos);
        aproximar(r, alvo, sobra);
        return r;
    }
    // First the captions wrap, then the texts narrow.
    long long excesso = total - disponivel;
    for (int etapa = 0; etapa < 2 && excesso > 0; ++etapa) {
        std::vector<int> alvo(n, -1);
        long long folga = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& c = colunas[i];
            if (!c.visivel) continue;
            alvo[i] = std::min(r[i], etapa == 0 ? std::max(c.semTituloEmUmaLinha(), c.minima()) : c.minima());
            folga += r[i] - alvo[i];
        }
        aproximar(r, alvo, excesso);
        excesso -= std::min(excesso, folga);
    }
    return r;
}

}  // namespace zezav
