// Whether the program has the keyboard, from what the window system tells of its windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PosseTeclado.h"

namespace {

using namespace zezav;

enum class Aviso {
    Ativada,
    Desativada,
    // The program hides its active window; the window system still has it focused.
    Fechada,
    // The program hides its active window after another application took the keyboard (the key
    // that closed it waited while the program was busy).
    FechadaComOutra,
};

void avisar(PosseTeclado& posse, const std::vector<Aviso>& avisos) {
    for (Aviso a : avisos) {
        if (a == Aviso::Ativada) posse.ativada();
        else if (a == Aviso::Desativada) posse.desativada(false, std::nullopt);
        else posse.desativada(true, a == Aviso::FechadaComOutra ? std::optional<bool>(true) : std::nullopt);
    }
}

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
        {"fechada quando outra aplicação já tinha o teclado", {A::Ativada, A::FechadaComOutra}, false, false},
        // The window system knows before the program has read the news of it.
        {"o sistema já deu o teclado a outra aplicação", {A::Ativada}, true, false, true},
        {"fechada pelo programa, mas o sistema dá o teclado a outra aplicação", {A::Ativada, A::Fechada}, false, false, true},
        {"o sistema já devolveu o teclado ao programa", {A::Ativada, A::Desativada}, false, true, false},
    };
    for (const auto& c : casos) {
        PosseTeclado posse;
        avisar(posse, c.avisos);
        EXPECT_EQ(posse.temTeclado(c.algumaAtiva, c.outraAplicacao), c.esperado) << c.nome;
    }
}

// When the program hides a window, whether the keyboard goes back to the window the user works
// in is decided by how the closing started, whatever the window system says after it.
TEST(PosseTeclado, DevolucaoDecididaQuandoOFechamentoComeca) {
    using A = Aviso;
    const struct {
        std::string nome;
        std::vector<Aviso> avisos;
        bool devolver;
    } casos[] = {
        {"o usuário fecha a janela ativa", {A::Ativada, A::Fechada}, true},
        {"a janela ativa fechada depois que o usuário saiu", {A::Ativada, A::FechadaComOutra}, false},
        {"o programa esconde uma janela que não estava ativa", {A::Ativada}, false},
        {"o usuário saiu antes: outra janela escondida depois", {A::Ativada, A::Desativada}, false},
    };
    for (const auto& c : casos) {
        PosseTeclado posse;
        avisar(posse, c.avisos);
        // The window manager hands the keyboard to the window used last, another
        // application's, before the program hears that the window has hidden.
        EXPECT_FALSE(posse.temTeclado(false, true)) << c.nome;
        EXPECT_EQ(posse.ocultada(), c.devolver) << c.nome;
        // Decided once: the next window hidden goes by what happens to it.
        EXPECT_FALSE(posse.ocultada()) << c.nome;
    }
}

}  // namespace
