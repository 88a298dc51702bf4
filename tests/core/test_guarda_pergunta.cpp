// A question answers only a key or click meant for it: one that comes half a second or more
// after the box got the keyboard and after the user's previous key or click anywhere, with the
// user not on the way elsewhere; every time by the window system's own clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GuardaPergunta.h"

namespace {

using zezav::GuardaPergunta;

TEST(GuardaPergunta, SoATeclaOuCliqueQueOUsuarioQuisDar) {
    const int caixa = 0;
    const struct {
        std::string nome;
        std::uint32_t teclado;               // when the box got the keyboard
        std::vector<std::uint32_t> antes;    // the user's keys and clicks before, anywhere
        std::uint32_t tecla;                 // when the key or click came
        bool aCaminho;
        bool aceita;
    } casos[] = {
        {"0,49 s depois de a caixa ganhar o teclado", 10000, {}, 10490, false, false},
        {"0,51 s depois", 10000, {}, 10510, false, true},
        {"no mesmo instante", 10000, {}, 10000, false, false},
        {"digitada antes de a caixa aparecer, lida depois", 10000, {}, 9900, false, false},
        {"0,3 s depois da tecla anterior", 10000, {11700}, 12000, false, false},
        {"0,6 s depois da tecla anterior", 10000, {11400}, 12000, false, true},
        {"a rajada: cada tecla a menos de meio segundo da anterior", 10000, {11000, 11200, 11400}, 11600, false, false},
        {"a própria tecla, já contada, não é a anterior", 10000, {11400, 12000}, 12000, false, true},
        {"com o usuário a caminho de outra aplicação", 10000, {}, 20000, true, false},
        {"o relógio do sistema de janelas que dá a volta", 0xFFFFFF00u, {}, 0xFFFFFF00u + 600, false, true},
        {"e logo depois da volta", 0xFFFFFF00u, {}, 0x00000010u, false, false},
    };
    for (const auto& c : casos) {
        GuardaPergunta g;
        g.teclado(&caixa, c.teclado);
        for (std::uint32_t t : c.antes) g.entrada(t);
        EXPECT_EQ(g.aceita(&caixa, c.tecla, c.aCaminho), c.aceita) << c.nome;
    }
}

TEST(GuardaPergunta, CadaCaixaDesdeQueGanhouOTeclado) {
    const int caixa = 0;
    GuardaPergunta g;
    // A box that has not had the keyboard takes nothing.
    EXPECT_FALSE(g.aceita(&caixa, 10000, false));
    g.teclado(&caixa, 10000);
    EXPECT_TRUE(g.aceita(&caixa, 11000, false));
    // It lost the keyboard and got it back: half a second again.
    g.teclado(&caixa, 12000);
    EXPECT_FALSE(g.aceita(&caixa, 12300, false));
    EXPECT_TRUE(g.aceita(&caixa, 12600, false));
    // Closed, and a new box built at the same place: it has not had the keyboard.
    g.fechada(&caixa);
    EXPECT_FALSE(g.aceita(&caixa, 20000, false));
    // Given the keyboard before the window system told any time: its first key starts its half
    // second.
    g.teclado(&caixa, std::nullopt);
    EXPECT_FALSE(g.receber(&caixa, 30000, false));
    EXPECT_FALSE(g.receber(&caixa, 30400, false));
    EXPECT_TRUE(g.receber(&caixa, 31000, false));
}

}  // namespace
