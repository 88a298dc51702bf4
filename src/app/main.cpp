// The program: registers the layers above the shell, then starts from its own folder and runs
// until the main window is closed (what each layer registers: app/MontagemPrograma.cpp).
#include <QMainWindow>

#include "app/MontagemPrograma.h"
#include "shell/ui/Inicio.h"

using namespace zezav;

int main(int argc, char* argv[]) {
    registrarCamadasDoPrograma();
    OpcoesInicio opcoes;
    opcoes.aoPrepararJanela = [](QMainWindow& janela, VUZ& vuz) { prepararJanelaDoPrograma(janela, vuz); };
    return executarPrograma(argc, argv, opcoes);
}
