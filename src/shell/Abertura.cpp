/*
 * Shrinks a rectangle step by step and adds a year to a notice; cEMBLEMA takes 125 steps from
 * width 1260 to 10, its height reaching zero at step 111.
 */
#include "shell/Abertura.h"

#include <algorithm>

namespace zezav {

bool ContracaoEmblema::passo() {
    if (mAtual.largura <= cLARGURA_FINAL) return false;
    mAtual.largura -= 10;
    mAtual.altura = std::max(0, mAtual.altura - 10);
    mAtual.esquerda += 5;
    mAtual.topo += 5;
    ++mPassos;
    return true;
}

std::string anoCopyright(std::string_view aviso, std::string_view dataVersao) {
    std::string r(aviso);
    r += dataVersao.size() > 4 ? dataVersao.substr(dataVersao.size() - 4) : dataVersao;
    return r;
}

}  // namespace zezav
