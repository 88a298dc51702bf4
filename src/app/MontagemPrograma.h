#pragma once
// The whole program put together: every layer above the shell registers its commands, sheet
// controllers and registry wiring, and the main window gets the layers' desktop pieces (the
// printer and its progress windows). The executable's start routine calls both; the end-to-end
// test calls them too, so it walks the program the user gets.

#include <memory>

class QMainWindow;

namespace zezav {

class IImpressora;
class VUZ;

// Registers the layers above the shell; before executarPrograma.
void registrarCamadasDoPrograma();
// The start option aoPrepararJanela of the program: installs the printing service's desktop
// pieces over the main window, with the desktop's printer unless one is given.
void prepararJanelaDoPrograma(QMainWindow& janela, VUZ& vuz, std::shared_ptr<IImpressora> impressora = nullptr);

}  // namespace zezav
