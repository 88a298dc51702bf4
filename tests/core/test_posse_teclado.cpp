// Whether the program has the keyboard, from what the window system tells of its windows.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/PosseTeclado.h"

namespace {

using namespace zezav;
using namespace std::chrono_literals;

enum class Aviso {
    Ativada,
    Desativada,
    // The program hides its active window; the window system still has it focused.
    Fechada,
    // The program hides its active window after another application took the keyboard (the key
    // that closed it waited while the program was busy).
    FechadaComOutra,
};

struct Caso {
    std::string nome;
    std::vector<Aviso> avisos;
    bool algumaAtiva;  // a window of the program is active after them
    bool esperado;
    std::optional<bool> outraAplicacao = std::nullopt;  // what the window system says now
    std::chrono::milliseconds depois = 0ms;             // how long after the last of them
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
        {"o sistema já devolveu o teclado ao programa", {A::Ativada, A::Desativada}, false, true, false},
        // A closing of the program's own: some window managers hand the keyboard to the window
        // used last, another application's, until the program gives it back.
        {"fechada pelo programa, e o gerenciador dá o teclado à janela usada por último",
         {A::Ativada, A::Fechada}, false, true, true, 10ms},
        {"fechada pelo programa, e bem depois o sistema diz outra aplicação: o usuário saiu",
         {A::Ativada, A::Fechada}, false, false, true, 300ms},
        {"fechada, devolvida, e o sistema diz outra aplicação",
         {A::Ativada, A::Fechada, A::Ativada}, false, false, true, 10ms},
        {"fechada quando outra aplicação já tinha o teclado", {A::Ativada, A::FechadaComOutra}, false, false, true},
        {"fechada quando outra aplicação já tinha o teclado, e o sistema não sabe dizer",
         {A::Ativada, A::FechadaComOutra}, false, false},
    };
    const PosseTeclado::Instante t0{};
    for (const auto& c : casos) {
        PosseTeclado posse;
        for (Aviso a : c.avisos) {
            if (a == A::Ativada) posse.ativada();
            else if (a == A::Desativada) posse.desativada(false, std::nullopt, t0);
            else posse.desativada(true, a == A::FechadaComOutra ? std::optional<bool>(true) : std::nullopt, t0);
        }
        EXPECT_EQ(posse.temTeclado(c.algumaAtiva, c.outraAplicacao, t0 + c.depois), c.esperado) << c.nome;
    }
}

}  // namespace
