#pragma once
// The whole program on the desktop for a test: started over the options given, with corpo run
// once the main window shows, then closed; the test checks the program ended normally.

#include <gtest/gtest.h>

#include <QMainWindow>

#include <functional>

#include "shell/ui/Inicio.h"

namespace zezav::teste {

inline void executarProgramaDeTeste(OpcoesInicio opcoes, const std::function<void(QMainWindow&)>& corpo) {
    opcoes.aoExibirJanela = [&corpo](QMainWindow& janela) {
        corpo(janela);
        janela.close();
    };
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    EXPECT_EQ(executarPrograma(argc, argv, opcoes), 0);
}

}  // namespace zezav::teste
