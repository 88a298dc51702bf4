// A question answers only a key or click meant for it: one that comes half a second or more
// after the box got the keyboard and after the user's previous key or click anywhere, with the
// user not on the way elsewhere; every time by the window system's own clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/teclado/GuardaPergunta.h"

namespace {

using zezav::GuardaPergunta;

TEST(GuardaPergunta, SoATeclaOuCliqueQueOUsuarioQuisDar) {
    const int caixa = 0;
    // The key judged is told first, as the window system tells every press before the toolkit
    // delivers it; another key, a key of its own code.
    constexpr std::uint32_t cTECLA = 36, cOUTRA = 39;
    const struct {
        std::string nome;
        std::uint32_t teclado;               // when the box got the keyboard
        std::vector<std::uint32_t> antes;    // the user's other keys and clicks, anywhere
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
        {"uma tecla de depois não é a anterior", 10000, {11400, 12100}, 12000, false, true},
        {"outra tecla no mesmo milissegundo: a rajada de uma ferramenta", 10000, {12000}, 12000, false, false},
        {"com o usuário a caminho de outra aplicação", 10000, {}, 20000, true, false},
        {"o relógio do sistema de janelas que dá a volta", 0xFFFFFF00u, {}, 0xFFFFFF00u + 600, false, true},
        {"e logo depois da volta", 0xFFFFFF00u, {}, 0x00000010u, false, false},
    };
    for (const auto& c : casos) {
        GuardaPergunta g;
        g.teclado(&caixa, c.teclado);
        for (std::uint32_t t : c.antes) g.entrada(t, cOUTRA);
        g.entrada(c.tecla, cTECLA);
        EXPECT_EQ(g.aceita(&caixa, c.tecla, cTECLA, c.aCaminho), c.aceita) << c.nome;
    }
}

// Each input counts once, however it is told: the key judged is itself only once, even pressed
// twice in one millisecond (the second press is the burst); one not told yet is judged by the
// others alone (a question asked whether it would take a key now).
TEST(GuardaPergunta, CadaEntradaUmaVez) {
    const int caixa = 0;
    const std::uint32_t s = 39, clique = GuardaPergunta::cBOTAO;
    GuardaPergunta g;
    g.teclado(&caixa, 10000);
    g.entrada(12000, s);
    EXPECT_TRUE(g.aceita(&caixa, 12000, s, false));
    EXPECT_FALSE(g.aceita(&caixa, 12000, clique, false)) << "um clique no mesmo milissegundo da tecla";
    EXPECT_FALSE(g.aceita(&caixa, 12100, GuardaPergunta::cNENHUM, false)) << "ainda na rajada";
    g.entrada(12000, s);
    EXPECT_FALSE(g.aceita(&caixa, 12000, s, false)) << "a mesma tecla duas vezes no mesmo milissegundo";
    EXPECT_TRUE(g.aceita(&caixa, 12600, GuardaPergunta::cNENHUM, false));
}

// Whether the user was on the way elsewhere as an input was pressed, told with the input in the
// order the user made them, prevails over what its time alone tells: S pressed and the pointer
// moved onto another program in the same millisecond, the key first.
TEST(GuardaPergunta, ACaminhoDitoComAEntrada) {
    const int caixa = 0;
    const std::uint32_t s = 39;
    GuardaPergunta g;
    g.teclado(&caixa, 10000);
    g.entrada(12000, s, false);
    EXPECT_TRUE(g.aceita(&caixa, 12000, s, true));
    g.entrada(13000, s, true);
    EXPECT_FALSE(g.aceita(&caixa, 13000, s, false));
    // Not told with it: by its time.
    g.entrada(14000, s);
    EXPECT_FALSE(g.aceita(&caixa, 14000, s, true));
    EXPECT_TRUE(g.aceita(&caixa, 14000, s, false));
}

TEST(GuardaPergunta, CadaCaixaDesdeQueGanhouOTeclado) {
    const int caixa = 0;
    const std::uint32_t k = 36;
    GuardaPergunta g;
    // A box that has not had the keyboard takes nothing.
    EXPECT_FALSE(g.aceita(&caixa, 10000, k, false));
    g.teclado(&caixa, 10000);
    EXPECT_TRUE(g.aceita(&caixa, 11000, k, false));
    // It lost the keyboard and got it back (or was asked anew): half a second again.
    g.teclado(&caixa, 12000);
    EXPECT_FALSE(g.aceita(&caixa, 12300, k, false));
    EXPECT_TRUE(g.aceita(&caixa, 12600, k, false));
    // Closed, and a new box built at the same place: it has not had the keyboard.
    g.fechada(&caixa);
    EXPECT_FALSE(g.aceita(&caixa, 20000, k, false));
    // Given the keyboard before the window system told any time: its first key starts its half
    // second.
    g.teclado(&caixa, std::nullopt);
    EXPECT_FALSE(g.receber(&caixa, 30000, k, false));
    EXPECT_FALSE(g.receber(&caixa, 30400, k, false));
    EXPECT_TRUE(g.receber(&caixa, 31000, k, false));
}

// A window that asks nothing but whose button stops the work under way (a progress window) takes
// nothing for a second after it gets the keyboard, each time it gets it; a box built at its place
// after it is gone is a question again.
TEST(GuardaPergunta, JanelaQueSoParaOTrabalhoUmSegundo) {
    const int caixa = 0;
    const std::uint32_t k = 36;
    GuardaPergunta g;
    g.teclado(&caixa, 10000);
    g.guardada(&caixa);
    EXPECT_FALSE(g.aceita(&caixa, 10600, k, false));
    EXPECT_FALSE(g.aceita(&caixa, 10999, k, false));
    EXPECT_TRUE(g.aceita(&caixa, 11000, k, false));
    g.teclado(&caixa, 20000);
    EXPECT_FALSE(g.aceita(&caixa, 20600, k, false)) << "o teclado de volta: um segundo outra vez";
    EXPECT_TRUE(g.aceita(&caixa, 21000, k, false));
    g.fechada(&caixa);
    g.teclado(&caixa, 30000);
    EXPECT_TRUE(g.aceita(&caixa, 30600, k, false));
}

// A question asked anew starts its half second at the window system's time of the renewal, told
// later: until it is told, no key answers it (one read before it was pressed before the renewal);
// the answer to an earlier renewal, or for a box closed since, is not this one's; a keyboard's
// coming after the renewal and later than its time counts from then. An answer that does not come
// in time leaves the renewal to the program's estimate of its time (here 20000), or, with none,
// to its first key; the question is never deaf for ever.
TEST(GuardaPergunta, PerguntaFeitaDeNovoNoTempoDoSistemaDeJanelas) {
    static const int caixa = 0;
    const std::uint32_t k = 36;
    static constexpr std::uint32_t cEST = 20000;
    using Passos = std::function<void(GuardaPergunta&)>;
    const struct {
        std::string nome;
        Passos passos;  // after the box got the keyboard at 10000
        std::uint32_t tecla;
        bool aceita;
    } casos[] = {
        {"renovada, antes da resposta", [](auto& g) { g.renovada(&caixa, cEST); }, 20000, false},
        {"a resposta: 0,4 s depois dela",
         [](auto& g) { g.renovadaEm(&caixa, g.renovada(&caixa, cEST), 20000); }, 20400, false},
        {"0,6 s depois dela", [](auto& g) { g.renovadaEm(&caixa, g.renovada(&caixa, cEST), 20000); }, 20600, true},
        {"a resposta de uma renovação anterior não é a desta",
         [](auto& g) {
             const auto primeira = g.renovada(&caixa, cEST);
             g.renovada(&caixa, cEST);
             g.renovadaEm(&caixa, primeira, 20000);
         },
         30000, false},
        {"e a desta vale",
         [](auto& g) {
             const auto primeira = g.renovada(&caixa, cEST);
             const auto segunda = g.renovada(&caixa, cEST);
             g.renovadaEm(&caixa, primeira, 20000);
             g.renovadaEm(&caixa, segunda, 21000);
         },
         21600, true},
        {"fechada antes da resposta",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.fechada(&caixa);
             g.renovadaEm(&caixa, n, 20000);
         },
         30000, false},
        {"o teclado veio depois da renovação, mais tarde que ela",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.teclado(&caixa, 22000);
             g.renovadaEm(&caixa, n, 21000);
         },
         22300, false},
        {"o tempo de antes da renovação, à frente da resposta, não vale mais",
         [](auto& g) {
             g.teclado(&caixa, 25000);
             g.renovadaEm(&caixa, g.renovada(&caixa, cEST), 20000);
         },
         20600, true},
        {"e meio segundo depois dele",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.teclado(&caixa, 22000);
             g.renovadaEm(&caixa, n, 21000);
         },
         22600, true},
        {"sem resposta no prazo: 0,4 s depois da estimativa",
         [](auto& g) { g.semResposta(&caixa, g.renovada(&caixa, cEST)); }, 20400, false},
        {"e 0,6 s depois dela", [](auto& g) { g.semResposta(&caixa, g.renovada(&caixa, cEST)); }, 20600, true},
        {"e muito depois", [](auto& g) { g.semResposta(&caixa, g.renovada(&caixa, cEST)); }, 90000, true},
        {"a resposta que vem depois do prazo não é mais esperada",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.semResposta(&caixa, n);
             g.renovadaEm(&caixa, n, 25000);
         },
         20600, true},
        {"o prazo de uma renovação anterior não é o desta",
         [](auto& g) {
             const auto primeira = g.renovada(&caixa, cEST);
             g.renovada(&caixa, 21000);
             g.semResposta(&caixa, primeira);
         },
         90000, false},
        {"o prazo de uma renovação respondida nada muda",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.renovadaEm(&caixa, n, 21000);
             g.semResposta(&caixa, n);
         },
         21300, false},
        {"sem resposta, o teclado veio depois da estimativa: desde ele",
         [](auto& g) {
             const auto n = g.renovada(&caixa, cEST);
             g.teclado(&caixa, 22000);
             g.semResposta(&caixa, n);
         },
         22300, false},
        {"sem resposta e sem estimativa: a primeira tecla começa o meio segundo",
         [](auto& g) { g.semResposta(&caixa, g.renovada(&caixa, std::nullopt)); }, 90000, false},
        {"e a tecla 0,6 s depois dela responde: a pergunta não fica surda",
         [](auto& g) {
             g.semResposta(&caixa, g.renovada(&caixa, std::nullopt));
             g.receber(&caixa, 90000, k, false);
         },
         90600, true},
    };
    for (const auto& c : casos) {
        GuardaPergunta g;
        g.teclado(&caixa, 10000);
        c.passos(g);
        EXPECT_EQ(g.aceita(&caixa, c.tecla, k, false), c.aceita) << c.nome;
        EXPECT_EQ(g.receber(&caixa, c.tecla, k, false), c.aceita) << c.nome;
    }
}

}  // namespace
