// The program's own move of the keyboard is made again, at the time of the window system's
// answer, only where it was ignored: the keyboard has not come to the window, the window is still
// on the screen, the user has done nothing since, no window has the keyboard, and a few times at
// most; moves made again before an answer are one try.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/teclado/FocoProprio.h"

namespace {

using zezav::FocoProprio;

// What happens between the moves and the answers, in turn.
enum class Passo {
    Feito,         // the program moves the keyboard to the window (its time asked)
    Veio,          // the keyboard comes to the window
    VeioAOutra,    // to another window of the program
    Saiu,          // the window leaves the screen
    Entrada,       // the user's key, click or pointing
    Resposta,      // the window system's answer, with no window holding the keyboard
    RespostaComDono,  // with a window holding it
};

TEST(FocoProprio, FeitoDeNovoSoOndeFoiIgnorado) {
    constexpr FocoProprio::Janela cJANELA = 0x400001, cOUTRA = 0x400002;
    using P = Passo;
    const struct {
        std::string nome;
        std::vector<Passo> passos;
        std::vector<FocoProprio::Janela> refeitos;  // what each answer decides (0: nothing)
        int perguntas;                              // times the window system was asked who has the keyboard
    } casos[] = {
        {"ignorado: feito de novo", {P::Feito, P::Resposta}, {cJANELA}, 1},
        {"o teclado veio", {P::Feito, P::Veio, P::Resposta}, {0}, 0},
        {"veio a outra janela do programa: não conta", {P::Feito, P::VeioAOutra, P::Resposta}, {cJANELA}, 1},
        {"a janela saiu da tela", {P::Feito, P::Saiu, P::Resposta}, {0}, 0},
        {"uma entrada do usuário desde então", {P::Feito, P::Entrada, P::Resposta}, {0}, 0},
        {"uma entrada antes do movimento", {P::Entrada, P::Feito, P::Resposta}, {cJANELA}, 1},
        {"uma janela com o teclado o guarda", {P::Feito, P::RespostaComDono}, {0}, 1},
        {"uma resposta sem movimento", {P::Resposta}, {0}, 0},
        {"ignorado sempre: três vezes, e basta",
         {P::Feito, P::Resposta, P::Resposta, P::Resposta, P::Resposta},
         {cJANELA, cJANELA, 0, 0},
         2},
        {"dois movimentos antes da primeira resposta: decide a última",
         {P::Feito, P::Feito, P::Resposta, P::Resposta},
         {0, cJANELA},
         1},
        {"três de uma vez são uma tentativa",
         {P::Feito, P::Feito, P::Feito, P::Resposta, P::Resposta, P::Resposta, P::Resposta, P::Resposta},
         {0, 0, cJANELA, cJANELA, 0},
         2},
        {"o segundo movimento decidido depois da entrada do usuário",
         {P::Feito, P::Entrada, P::Feito, P::Resposta, P::Resposta},
         {0, cJANELA},
         1},
        {"refeito, e então o teclado vem", {P::Feito, P::Resposta, P::Veio, P::Resposta}, {cJANELA, 0}, 1},
    };
    for (const auto& c : casos) {
        FocoProprio f;
        std::uint64_t entradas = 0;
        std::vector<FocoProprio::Janela> refeitos;
        int perguntas = 0;
        for (const Passo p : c.passos) {
            switch (p) {
                case P::Feito: f.feito(cJANELA, entradas); break;
                case P::Veio: f.veio(cJANELA); break;
                case P::VeioAOutra: f.veio(cOUTRA); break;
                case P::Saiu: f.saiu(cJANELA); break;
                case P::Entrada: ++entradas; break;
                case P::Resposta:
                case P::RespostaComDono: {
                    const auto refeito = f.resposta(entradas, [&] {
                        ++perguntas;
                        return p == P::Resposta;
                    });
                    refeitos.push_back(refeito.value_or(0));
                    break;
                }
            }
        }
        EXPECT_EQ(refeitos, c.refeitos) << c.nome;
        EXPECT_EQ(perguntas, c.perguntas) << c.nome;
    }
}

}  // namespace
