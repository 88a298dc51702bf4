#pragma once
// Fills the import's and the utilities' rows of the action factory: backup (-2), restore (-10),
// registration-data recovery (-3, and -33 after a new statement), table update (200), help
// update (300) and import (400). The commands take their dialogs from the maker given; the
// updates use the shell's update-source dialogs.

#include <memory>

namespace zezav {

class IFabricaDialogosUtilitarios;

void registrarUtilitarios(std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);

}  // namespace zezav
