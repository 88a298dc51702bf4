#include "core/PosseTeclado.h"

namespace zezav {

void PosseTeclado::ativada() { mUsuarioNoPrograma = true; }

void PosseTeclado::desativada(bool fechada) { mUsuarioNoPrograma = fechada; }

}  // namespace zezav
