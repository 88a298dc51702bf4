#pragma once
// The deferral and balance sheets on the desktop: the places of the fields of
// FrmGenericoOitoColunas ("11"/"21"/"27B"/"29B") and FrmGenericoOnzeColunas ("27A"/"29A"), and
// their registration with the sheet dispatcher (type codes 15 and 17). The executable calls
// registrarControladoresDiferimento before it starts.

#include "sheets/credits/ui/FrmListaQt.h"

namespace zezav {

const LayoutLista& layoutOitoColunas();
const LayoutLista& layoutOnzeColunas();

void registrarControladoresDiferimento();

}  // namespace zezav
