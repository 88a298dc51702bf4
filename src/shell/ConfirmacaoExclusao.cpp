#include "shell/ConfirmacaoExclusao.h"

namespace zezav {

SequenciaConfirmacaoExclusao::SequenciaConfirmacaoExclusao(int total)
    : mTotal(total < 0 ? 0 : total), mConcluida(mTotal == 0) {}

void SequenciaConfirmacaoExclusao::avancar() {
    ++mPosicao;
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
    avancar();
}

void SequenciaConfirmacaoExclusao::nao() {
    if (mOcupada || mConcluida) return;
    avancar();
}

std::vector<int> SequenciaConfirmacaoExclusao::todos() {
    std::vector<int> r;
    if (mOcupada || mConcluida || painel() != cPAINEL_VARIOS) return r;
    for (int p = mPosicao; p <= mTotal; ++p) {
        r.push_back(p);
        mExcluidas.push_back(p);
    }
    mPosicao = mTotal + 1;
    mConcluida = true;
    return r;
}

void SequenciaConfirmacaoExclusao::cancelar() {
    if (mOcupada || mConcluida || painel() != cPAINEL_VARIOS) return;
    mConcluida = true;
}

SequenciaConfirmacaoExclusao::Resposta SequenciaConfirmacaoExclusao::tecla(int codigoTecla, bool repetida) const {
    if (repetida || mOcupada || mConcluida) return Resposta::Nenhuma;
    if (codigoTecla == cTECLA_ESC) return painel() == cPAINEL_VARIOS ? Resposta::Cancelar : Resposta::Nao;
    if (codigoTecla == cTECLA_ENTER) return Resposta::Sim;
    return Resposta::Nenhuma;
}

}  // namespace zezav
