#include "core/PosseTeclado.h"

namespace zezav {

void PosseTeclado::ativada() {
    mUsuarioNoPrograma = true;
    mDevolver = false;
}

void PosseTeclado::desativada(bool ocultada, std::optional<bool> outraAplicacao) {
    // A window hidden while another application already has the keyboard was closed by the
    // program after the user had left.
    const bool fechamentoProprio = ocultada && outraAplicacao != true;
    mUsuarioNoPrograma = fechamentoProprio;
    mDevolver = fechamentoProprio;
}

bool PosseTeclado::ocultada() {
    const bool devolver = mDevolver;
    mDevolver = false;
    return devolver;
}

}  // namespace zezav
