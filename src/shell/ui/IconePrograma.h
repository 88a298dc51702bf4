#pragma once
// The program's icon, drawn in code (no image file to ship): a statement sheet with the program's
// initial on the navy of the program's captions. The start routine makes it the application's
// icon, so that the main window, the sheet windows and every dialog show it.

class QIcon;

namespace zezav {

QIcon iconePrograma();

}  // namespace zezav
