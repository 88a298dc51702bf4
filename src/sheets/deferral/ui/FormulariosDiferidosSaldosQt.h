#pragma once
// The sheets of amounts deferred in the month ("12"/"22"), of transferred balances ("26A"/"28A")
// and of balances up to 31 December ("26B"/"28B") on the desktop: the places of the fields of
// FrmGenericoSeisColunasControleDiferimento, FrmGenericoNoveColunas and
// FrmGenericoSeisColunasSaldosCreditos on the list-sheet form widget, and their registration
// with the sheet dispatcher (type codes 13, 16 and 14). The executable calls
// registrarControladoresDiferidosSaldos before it starts.

#include "sheets/credits/ui/FrmListaQt.h"

namespace zezav {

const LayoutLista& layoutControleDiferimento();
const LayoutLista& layoutNoveColunas();
const LayoutLista& layoutSaldosCreditos();

void registrarControladoresDiferidosSaldos();

}  // namespace zezav
