/*
 * Keeps the dialog's rows in a vector and passes every cell access through one range check that
 * turns row numbers from 1 into indexes from 0. Size the matrix before writing, because a cell
 * outside it throws. Sorting moves whole rows, so a row number taken earlier may then name another
 * row.
 */
#include "statement/MatrizLista.h"

#include <algorithm>
#include <stdexcept>

namespace zezav {

void MatrizLista::redimensionar(int linhas) {
    mLinhas.assign(static_cast<std::size_t>(std::max(0, linhas)), Linha{});
}

MatrizLista::Linha& MatrizLista::linha(int linha, int coluna) {
    if (linha < 1 || linha > linhas() || coluna < cPRIMEIRA_COLUNA || coluna > cULTIMA_COLUNA)
        throw std::out_of_range("Subscrito fora do intervalo");
    return mLinhas[static_cast<std::size_t>(linha - 1)];
}

const std::string& MatrizLista::valor(int l, int coluna) const {
    return const_cast<MatrizLista*>(this)->linha(l, coluna)[static_cast<std::size_t>(coluna)];
}

void MatrizLista::valor(int l, int coluna, std::string texto) {
    linha(l, coluna)[static_cast<std::size_t>(coluna)] = std::move(texto);
}

void MatrizLista::ordenar(const std::vector<Chave>& chaves) {
    // All keys are checked before any row moves, so a bad column leaves the order untouched.
    for (const auto& c : chaves)
        if (c.coluna < cPRIMEIRA_COLUNA || c.coluna > cULTIMA_COLUNA) throw std::out_of_range("Subscrito fora do intervalo");
    std::stable_sort(mLinhas.begin(), mLinhas.end(), [&](const Linha& a, const Linha& b) {
        for (const auto& c : chaves) {
            const auto& x = a[static_cast<std::size_t>(c.coluna)];
            const auto& y = b[static_cast<std::size_t>(c.coluna)];
            if (x == y) continue;
            return c.crescente ? x < y : y < x;
        }
        return false;
    });
}

}  // namespace zezav
