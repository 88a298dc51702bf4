// The program: starts from its own folder and runs until the main window is closed.
#include "shell/Inicio.h"

int main(int argc, char* argv[]) { return zezav::executarPrograma(argc, argv); }
