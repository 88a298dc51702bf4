#include "shell/ConfirmacaoExclusao.h"

namespace zezav {

// mTotal is declared before mConcluida, so the second initialiser reads the clamped value: a total
// of -3 becomes 0 and the walk is over from the start.
SequenciaConfirmacaoExclusao::SequenciaConfirmacaoExclusao(int total)
    : mTotal(total < 0 ? 0 : total), mConcluida(mTotal == 0) {}

void SequenciaConfirmacaoExclusao::avancar() {
    ++mPosicao;
    // With two statements the position goes 1, 2, 3, and 3 > 2 ends the walk.
    if (mPosicao > mTotal) mConcluida = true;
}

int SequenciaConfirmacaoExclusao::sim() {
    if (mOcupada || mConcluida) return 0;
    mOcupada = true;
    return mPosicao;
}

void SequenciaConfirmacaoExclusao::excluida() {
    if (!mOcupada) return;
    mOcupada = false;
    mExcluidas.push_back(mPosicao);
    mExibidoDeNovo = true;
    avancar();
}

void SequenciaConfirmacaoExclusao::nao() {
    if (mOcupada || mConcluida) return;
    mExibidoDeNovo = false;
    avancar();
}

std::vector<int> SequenciaConfirmacaoExclusao::todos() {
    std::vector<int> r;
    if (mOcupada || mConcluida || painel() != cPAINEL_VARIOS) return r;
    for (int p = mPosicao; p <= mTotal; ++p) {
        r.push_back(p);
        mExcluidas.push_back(p);
    }
    // From position 3 of 5 the result is 3, 4, 5 and the position ends at 6, as if each had been
    // answered singly.
    mPosicao = mTotal + 1;
    mConcluida = true;
    return r;
}

void SequenciaConfirmacaoExclusao::cancelar() {
    if (mOcupada || mConcluida || painel() != cPAINEL_VARIOS) return;
    mConcluida = true;
}

SequenciaConfirmacaoExclusao::Resposta SequenciaConfirmacaoExclusao::focoAoExibir() const {
    return mExibidoDeNovo && !mOcupada && !mConcluida ? Resposta::Sim : Resposta::Nenhuma;
}

SequenciaConfirmacaoExclusao::Resposta SequenciaConfirmacaoExclusao::tecla(int codigoTecla, bool repetida,
                                                                          Resposta focado) const {
    if (repetida || mOcupada || mConcluida) return Resposta::Nenhuma;
    if (codigoTecla == cTECLA_ESC) return painel() == cPAINEL_VARIOS ? Resposta::Cancelar : Resposta::Nao;
    if (codigoTecla != cTECLA_ENTER) return Resposta::Nenhuma;
    switch (focado) {
        case Resposta::Nao: return Resposta::Nao;
        // Only the several-statement panel has these buttons.
        case Resposta::Todos:
        case Resposta::Cancelar: return painel() == cPAINEL_VARIOS ? focado : Resposta::Sim;
        default: return Resposta::Sim;
    }
}

}  // namespace zezav
