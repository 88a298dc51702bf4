#include "core/JanelaTrabalho.h"

#include <cstddef>

namespace zezav {

int janelaDeTrabalho(const std::vector<JanelaAberta>& janelas, int topo, int principal) {
    const int n = static_cast<int>(janelas.size());
    auto valida = [n](int j) { return j >= 0 && j < n; };
    auto em = [&](int j) -> const JanelaAberta& { return janelas[static_cast<std::size_t>(j)]; };
    // True when a was opened over b, directly or through other windows (a broken chain of
    // parents ends after as many steps as there are windows).
    auto abertaSobre = [&](int a, int b) {
        for (int passos = 0; valida(a) && passos < n; ++passos) {
            a = em(a).pai;
            if (a == b) return true;
        }
        return false;
    };
    // Progress windows are left out: the one on top blocks every window of the choice.
    auto bloqueada = [&](int j) {
        for (int m = 0; m < n; ++m)
            if (m != j && em(m).modal && !em(m).progresso && !abertaSobre(j, m)) return true;
        return false;
    };
    auto livre = [&](int j) { return valida(j) && !em(j).progresso && !bloqueada(j); };

    if (!valida(topo)) return principal;
    if (!em(topo).progresso) return topo;
    int pai = em(topo).pai;
    for (int passos = 0; valida(pai) && em(pai).progresso && passos < n; ++passos) pai = em(pai).pai;
    if (livre(pai)) return pai;
    for (int j = 0; j < n; ++j)
        if (em(j).modal && livre(j)) return j;
    return principal;
}

}  // namespace zezav
