#include "core/PosseTeclado.h"

namespace zezav {

void PosseTeclado::ativada() {
    mUsuarioNoPrograma = true;
    mFechamento.reset();
}

void PosseTeclado::desativada(bool ocultada, std::optional<bool> outraAplicacao, Instante agora) {
    // A window hidden while another application already has the keyboard was closed by the
    // program after the user had left (the key that closed it waited in the queue meanwhile).
    const bool fechamentoProprio = ocultada && outraAplicacao != true;
    mUsuarioNoPrograma = fechamentoProprio;
    if (fechamentoProprio) mFechamento = agora;
    else mFechamento.reset();
}

bool PosseTeclado::temTeclado(bool algumaAtiva, std::optional<bool> outraAplicacao, Instante agora) const {
    if (mFechamento && agora - *mFechamento < cFECHAMENTO) return true;
    if (outraAplicacao) return !*outraAplicacao;
    return algumaAtiva || mUsuarioNoPrograma;
}

}  // namespace zezav
