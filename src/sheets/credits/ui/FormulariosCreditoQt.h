#pragma once
// The credit and retained-at-source sheets on the desktop: the places of the fields of
// FrmGenericoCincoColunas ("13A"/"23A"), FrmGenericoSeisColSucedida ("13B"/"23B") and
// FrmGenericoSeisColRetidos ("30"), and their registration with the sheet dispatcher (type
// codes 12, 19 and 20). The executable calls registrarControladoresCreditos before it starts.

#include "sheets/credits/ui/FrmListaQt.h"

namespace zezav {

const LayoutLista& layoutCincoColunas();
const LayoutLista& layoutSeisColSucedida();
const LayoutLista& layoutSeisColRetidos();

void registrarControladoresCreditos();

}  // namespace zezav
