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

// Narrows the widest text columns first, down to one width, none below its least: the texts cut
// are the fewest and the longest. The rounding's remainder comes from the first columns at that
// width.
void nivelar(std::vector<int>& r, const std::vector<LarguraColuna>& colunas, long long quanto) {
    if (r.empty()) return;
    const auto corteNo = [&](int nivel) {
        long long corte = 0;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (colunas[i].visivel && !colunas[i].valor)
                corte += r[i] - std::max(colunas[i].minima(), std::min(r[i], nivel));
        return corte;
    };
    // The widest width that cuts enough; 0 when even every least does not.
    int baixo = 0, alto = *std::max_element(r.begin(), r.end());
    while (baixo < alto) {
        const int meio = baixo + (alto - baixo + 1) / 2;
        if (corteNo(meio) >= quanto) baixo = meio;
        else alto = meio - 1;
    }
    long long sobra = corteNo(baixo) - quanto;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!colunas[i].visivel || colunas[i].valor) continue;
        const int novo = std::max(colunas[i].minima(), std::min(r[i], baixo));
        if (sobra > 0 && novo == baixo && novo < r[i]) {
            r[i] = novo + 1;
            --sobra;
        } else {
            r[i] = novo;
        }
    }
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
    // First the form's widths give up what neither caption nor text fills, then the captions
    // wrap; in each step every column gives up in proportion to what only that step's part
    // needed.
    long long excesso = total - disponivel;
    const auto ceder = [&](auto alvoDe) {
        std::vector<int> alvo(n, -1);
        long long folga = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& c = colunas[i];
            if (!c.visivel) continue;
            alvo[i] = std::min(r[i], alvoDe(c));
            folga += r[i] - alvo[i];
        }
        aproximar(r, alvo, excesso);
        excesso -= std::min(excesso, folga);
    };
    ceder([](const LarguraColuna& c) { return std::max({c.titulo, c.palavra, c.texto}); });
    if (excesso > 0) ceder([](const LarguraColuna& c) { return std::max(c.semTituloEmUmaLinha(), c.minima()); });
    if (excesso > 0) nivelar(r, colunas, excesso);
    return r;
}

}  // namespace zezav
