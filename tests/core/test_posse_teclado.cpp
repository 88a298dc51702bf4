// Whether the program has the keyboard, from what the window system tells of its windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PosseTeclado.h"

namespace {

using namespace zezav;

enum class Aviso { Ativada, Desativada, Fechada };

struct Caso {
    std::string nome;
    std::vector<Aviso> avisos;
    bool algumaAtiva;  // a window of the program is active after them
    bool esperado;
    std::optional<bool> outraAplicacao = std::nullopt;  // what the window system says now
};

TEST(PosseTeclado, SoOFechamentoPeloProgramaGuardaOTeclado) {
    using A = Aviso;
    const std::vector<Caso> casos = {
        {"no início, antes de qualquer janela", {}, false, true},
        {"uma janela ativa", {A::Ativada}, true, true},
        {"o programa fecha a janela ativa (o sistema ainda não entregou o teclado)", {A::Ativada, A::Fechada}, false, true},
        {"o usuário vai a outra aplicação", {A::Ativada, A::Desativada}, false, false},
        {"de uma janela do programa a outra: a nova é ativada antes", {A::Ativada, A::Ativada, A::Desativada}, true, true},
        {"o usuário volta ao programa", {A::Ativada, A::Desativada, A::Ativada}, true, true},
        {"fechada, devolvida, e então o usuário sai",
         {A::Ativada, A::Fechada, A::Ativada, A::Desativada}, false, false},
        {"o usuário sai e volta, e o programa fecha a janela ativa", {A::Ativada, A::Desativada, A::Ativada, A::Fechada}, false, true},
        // The window system knows before the program has read the news of it.
        {"o sistema já deu o teclado a outra aplicação", {A::Ativada}, true, false, true},
        {"fechada pelo programa, mas o sistema dá o teclado a outra aplicação", {A::Ativada, A::Fechada}, false, false, true},
        {"o sistema já devolveu o teclado ao programa", {A::Ativada, A::Desativada}, false, true, false},
    };
    for (const auto& c : casos) {
        PosseTeclado posse;
        for (Aviso a : c.avisos) {
            if (a == A::Ativada) posse.ativada();
            else posse.desativada(a == A::Fechada);
        }
        EXPECT_EQ(posse.temTeclado(c.algumaAtiva, c.outraAplicacao), c.esperado) << c.nome;
    }
}

}  // namespace
