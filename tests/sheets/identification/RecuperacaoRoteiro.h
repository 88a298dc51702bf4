#pragma once
// The registration-data recovery command of the tests: counts its runs. It saves and restores
// the context as the real command does when asked.

#include <memory>

#include "shell/AcoesSimples.h"
#include "shell/MenuOpcoes.h"
#include "shell/TesteShell.h"

namespace zezav::teste {

class A_RecuperarRoteiro : public AcaoBase {
public:
    A_RecuperarRoteiro(int& execucoes, bool contexto)
        : AcaoBase("A_RecuperarRoteiro", contexto, contexto), mExecucoes(execucoes) {}
    void executa() override { ++mExecucoes; }

private:
    int& mExecucoes;
};

// Puts the counting command in the place of code -3 while it lives.
inline RegistroAcao registrarRecuperacao(int& execucoes, bool contexto) {
    return RegistroAcao(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS, [&execucoes, contexto](VUZ&) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_RecuperarRoteiro>(execucoes, contexto);
    });
}

}  // namespace zezav::teste
