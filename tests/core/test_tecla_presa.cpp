// A key held down: its repeats, flagged or given as a release and a press at one time stamp,
// answer nothing in a window that appeared while it was down and press a button once; a fresh
// press (the key let go and pressed again) always acts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/teclado/TeclaPresa.h"

using namespace zezav;

namespace {

const int cENTER = 0x01000004;
const int cSETA = 0x01000015;
const char cPRINCIPAL = 'P';
const char cPERGUNTA = 'Q';

struct Passo {
    bool pressao;
    int tecla;
    bool repeticao;
    unsigned long tempo;
    const void* janela;
    bool pressionaBotao;
    bool engolido;  // expected
    bool fechamento = false;  // not a key: the window closes
};

Passo pressao(unsigned long t, const void* janela, bool botao, bool engolido, int tecla = cENTER) {
    return {true, tecla, false, t, janela, botao, engolido};
}
Passo repeticao(unsigned long t, const void* janela, bool botao, bool engolido, int tecla = cENTER) {
    return {true, tecla, true, t, janela, botao, engolido};
}
Passo soltura(unsigned long t, const void* janela, int tecla = cENTER) { return {false, tecla, false, t, janela, false, false}; }
Passo fechada(const void* janela) { return {false, 0, false, 0, janela, false, false, true}; }

struct Caso {
    std::string nome;
    std::vector<Passo> passos;
};

}  // namespace

TEST(TeclaPresa, RepeticoesSoPassamOndeATeclaFoiPressionada) {
    const void* p = &cPRINCIPAL;
    const void* q = &cPERGUNTA;
    const std::vector<Caso> casos = {
        {"Enter preso em Excluir: a pergunta não responde às repetições marcadas",
         {pressao(100, p, true, false), repeticao(130, q, true, true), repeticao(160, q, false, true),
          soltura(190, q), pressao(400, q, true, false)}},
        {"repetições sem marca: soltura e pressão no mesmo instante",
         {pressao(100, p, true, false), soltura(130, q), pressao(130, q, true, true), soltura(160, q),
          pressao(160, q, true, true), soltura(400, q), pressao(700, q, true, false)}},
        {"um botão é pressionado uma vez por tecla presa",
         {pressao(100, p, true, false), repeticao(130, p, true, true), soltura(160, p), pressao(160, p, true, true)}},
        {"uma seta presa segue andando na lista da mesma janela",
         {pressao(100, p, false, false, cSETA), repeticao(130, p, false, false, cSETA), soltura(160, p, cSETA),
          pressao(160, p, false, false, cSETA)}},
        {"nem a seta presa passa para a janela que surgiu",
         {pressao(100, p, false, false, cSETA), repeticao(130, q, false, true, cSETA)}},
        {"uma repetição cuja pressão não se viu não age",
         {repeticao(100, p, false, true), soltura(130, p), pressao(130, p, false, true)}},
        {"sem marca de tempo, soltar e pressionar é uma pressão nova",
         {pressao(0, p, true, false), soltura(0, p), pressao(0, q, true, false), soltura(0, q), pressao(0, q, true, false)}},
        {"outra tecla não é a repetição da primeira",
         {pressao(100, p, true, false), soltura(130, p, cSETA), pressao(130, q, true, false)}},
        // One caller asks two questions in a row: the second box can stand at the address of
        // the first, which the key's fresh press answered. An arrow presses no button, so only
        // the closed window being forgotten keeps its repeats out of the second box.
        {"a janela fechada é esquecida: a que surge no mesmo lugar não responde às repetições",
         {pressao(100, q, false, false, cSETA), fechada(q), repeticao(130, q, false, true, cSETA),
          soltura(160, q, cSETA), pressao(160, q, false, true, cSETA), soltura(400, q, cSETA),
          pressao(700, q, false, false, cSETA)}},
        {"fechar outra janela não muda a tecla presa",
         {pressao(100, p, false, false, cSETA), fechada(q), repeticao(130, p, false, false, cSETA)}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TeclaPresa regra;
        for (std::size_t i = 0; i < caso.passos.size(); ++i) {
            const Passo& passo = caso.passos[i];
            if (passo.fechamento) {
                regra.janelaFechada(passo.janela);
                continue;
            }
            TeclaPresa::Evento e;
            e.pressao = passo.pressao;
            e.tecla = passo.tecla;
            e.repeticao = passo.repeticao;
            e.tempo = passo.tempo;
            e.janela = passo.janela;
            e.pressionaBotao = passo.pressionaBotao;
            EXPECT_EQ(regra.engolir(e), passo.engolido) << "passo " << i + 1;
        }
    }
}
