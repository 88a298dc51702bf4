// The program: registers the layers above the shell (their commands and sheet controllers),
// then starts from its own folder and runs until the main window is closed.
#include "shell/ui/CicloQt.h"
#include "shell/ui/Inicio.h"

int main(int argc, char* argv[]) {
    zezav::registrarCicloDesktop();
    return zezav::executarPrograma(argc, argv);
}
