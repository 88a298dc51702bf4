// Which open window the user works in: the window a message belongs to and help stays over.
#include <gtest/gtest.h>

#include <vector>

#include "core/JanelaTrabalho.h"

namespace {

using namespace zezav;

// The window a message belongs to: the window the user works in, never a progress window.
TEST(JanelaTrabalho, EscolhaEntreAsJanelasAbertas) {
    const JanelaAberta principal{};
    // pai is the parent's position in the same case's list, so moving or inserting a window in a
    // case shifts these numbers; -1 means no parent.
    auto dialogo = [](int pai) { return JanelaAberta{pai, true, false}; };
    auto progresso = [](int pai) { return JanelaAberta{pai, true, true}; };
    // topo, principal and esperado are positions in janelas, with -1 for none.
    struct Caso {
        const char* nome;
        std::vector<JanelaAberta> janelas;
        int topo;
        int principal;
        int esperado;
    };
    // The answer is not simply the parent of the top progress window: with progress 3 and dialog 2
    // both over dialog 1, it is 2, the dialog that blocks 1. In the circle, progress windows 0 and
    // 1 are each other's parent, so a walk up the parents has to end by itself and give -1.
    const std::vector<Caso> casos = {
        {"só a janela principal", {principal}, -1, 0, 0},
        {"um diálogo", {principal, dialogo(0)}, 1, 0, 1},
        {"progresso sobre o diálogo (cópia, importação)", {principal, dialogo(0), progresso(1)}, 2, 0, 1},
        {"progresso sobre a janela principal (verificação)", {principal, progresso(0)}, 1, 0, 0},
        {"progresso da impressão, da principal, com uma lista aberta", {principal, dialogo(0), progresso(0)}, 2, 0, 1},
        {"progresso sem pai sobre um diálogo", {principal, dialogo(0), progresso(-1)}, 2, 0, 1},
        {"progresso sem pai nem diálogo", {principal, progresso(-1)}, 1, 0, 0},
        {"progresso sobre progresso", {principal, dialogo(0), progresso(1), progresso(2)}, 3, 0, 1},
        {"diálogos encadeados", {principal, dialogo(0), dialogo(1), progresso(2)}, 3, 0, 2},
        {"diálogo de baixo bloqueado pelo de cima", {principal, dialogo(0), dialogo(1), progresso(1)}, 3, 0, 2},
        {"caixa já aberta sobre o progresso", {principal, dialogo(0), progresso(1), dialogo(1)}, 3, 0, 3},
        {"ajuda aberta do diálogo", {principal, dialogo(0), JanelaAberta{1, false, false}, progresso(1)}, 3, 0, 1},
        {"principal oculta", {progresso(-1)}, 0, -1, -1},
        {"cadeia de pais em círculo", {progresso(1), progresso(0)}, 0, -1, -1},
    };
    for (const auto& c : casos) EXPECT_EQ(janelaDeTrabalho(c.janelas, c.topo, c.principal), c.esperado) << c.nome;
}

}  // namespace
