// The deletion confirmation's walk and the opening screen's contraction, without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Abertura.h"
#include "shell/ConfirmacaoExclusao.h"

namespace {

using namespace zezav;
using R = SequenciaConfirmacaoExclusao::Resposta;

// Answers a confirmation in order, each Sim's deletion run.
void responder(SequenciaConfirmacaoExclusao& s, const std::vector<R>& respostas) {
    for (R r : respostas) {
        switch (r) {
            case R::Sim:
                if (int p = s.sim()) {
                    EXPECT_TRUE(s.ocupada());
                    EXPECT_STREQ(s.aviso(), "Aguarde...");
                    EXPECT_EQ(p, s.posicao());
                    s.excluida();
                }
                break;
            case R::Nao: s.nao(); break;
            case R::Todos: s.todos(); break;
            case R::Cancelar: s.cancelar(); break;
            case R::Nenhuma: break;
        }
    }
}

// Walks a confirmation with answers in order; returns the positions deleted and whether the
// walk was over after the last answer.
struct Percurso {
    std::vector<int> excluidas;
    bool concluida;
    int posicao;
};

Percurso percorrer(int total, const std::vector<R>& respostas) {
    SequenciaConfirmacaoExclusao s(total);
    responder(s, respostas);
    return {s.excluidas(), s.concluida(), s.posicao()};
}

TEST(ConfirmacaoExclusao, SequenciasDeRespostas) {
    struct Caso {
        const char* nome;
        int total;
        std::vector<R> respostas;
        std::vector<int> excluidas;
        bool concluida;
    };
    const std::vector<Caso> casos = {
        {"um: Sim exclui e fecha", 1, {R::Sim}, {1}, true},
        {"um: Não fecha sem excluir", 1, {R::Nao}, {}, true},
        {"um: Todos e Cancelar não existem", 1, {R::Todos, R::Cancelar}, {}, false},
        {"três: Não, Sim, Sim", 3, {R::Nao, R::Sim, R::Sim}, {2, 3}, true},
        {"três: Não e depois Todos", 3, {R::Nao, R::Todos}, {2, 3}, true},
        {"três: Sim e depois Cancelar", 3, {R::Sim, R::Cancelar}, {1}, true},
        {"três: respostas depois do fim nada fazem", 2, {R::Nao, R::Nao, R::Sim, R::Todos}, {}, true},
        {"dois: Todos logo de início", 2, {R::Todos}, {1, 2}, true},
    };
    for (const auto& c : casos) {
        auto p = percorrer(c.total, c.respostas);
        EXPECT_EQ(p.excluidas, c.excluidas) << c.nome;
        EXPECT_EQ(p.concluida, c.concluida) << c.nome;
    }
}

TEST(ConfirmacaoExclusao, PaineisETeclas) {
    SequenciaConfirmacaoExclusao um(1), tres(3);
    EXPECT_EQ(um.painel(), SequenciaConfirmacaoExclusao::cPAINEL_UM);
    EXPECT_EQ(tres.painel(), SequenciaConfirmacaoExclusao::cPAINEL_VARIOS);
    constexpr int esc = SequenciaConfirmacaoExclusao::cTECLA_ESC, enter = SequenciaConfirmacaoExclusao::cTECLA_ENTER;
    // Esc never deletes: Não with one statement, Cancelar with several.
    EXPECT_EQ(um.tecla(esc, false), R::Nao);
    EXPECT_EQ(tres.tecla(esc, false), R::Cancelar);
    EXPECT_EQ(tres.tecla(enter, false), R::Sim);
    EXPECT_EQ(tres.tecla('S', false), R::Nenhuma);
    // A key held down answers nothing.
    EXPECT_EQ(tres.tecla(enter, true), R::Nenhuma);
    // While a deletion runs, keys and answers are refused: Enter pressed during the pause does
    // not answer the next question.
    ASSERT_EQ(tres.sim(), 1);
    EXPECT_EQ(tres.tecla(enter, false), R::Nenhuma);
    EXPECT_EQ(tres.sim(), 0);
    tres.nao();
    tres.cancelar();
    EXPECT_TRUE(tres.todos().empty());
    EXPECT_EQ(tres.posicao(), 1);
    tres.excluida();
    EXPECT_EQ(tres.posicao(), 2);
    EXPECT_STREQ(tres.aviso(), "Confirma exclusão ?");
    EXPECT_EQ(tres.tecla(enter, false), R::Sim);
}

// Enter presses the focused button, as everywhere in the program: a user who moved to Não,
// Todos or Cancelar and pressed Enter chose that button, not the deletion. Where the focus is on
// no button of the panel shown, Enter is Sim; Esc, a held key and a key while busy are as before.
TEST(ConfirmacaoExclusao, EnterRespondeOBotaoComFoco) {
    constexpr int esc = SequenciaConfirmacaoExclusao::cTECLA_ESC, enter = SequenciaConfirmacaoExclusao::cTECLA_ENTER;
    struct Caso {
        const char* nome;
        int total;
        int tecla;
        bool repetida;
        R focado;
        bool ocupada;
        R resposta;
    };
    const std::vector<Caso> casos = {
        {"vários: foco em Sim", 3, enter, false, R::Sim, false, R::Sim},
        {"vários: foco em Não", 3, enter, false, R::Nao, false, R::Nao},
        {"vários: foco em Todos", 3, enter, false, R::Todos, false, R::Todos},
        {"vários: foco em Cancelar", 3, enter, false, R::Cancelar, false, R::Cancelar},
        {"vários: foco fora dos botões", 3, enter, false, R::Nenhuma, false, R::Sim},
        {"um: foco em Sim", 1, enter, false, R::Sim, false, R::Sim},
        {"um: foco em Não", 1, enter, false, R::Nao, false, R::Nao},
        {"um: Todos e Cancelar não estão no painel", 1, enter, false, R::Todos, false, R::Sim},
        {"um: nem Cancelar", 1, enter, false, R::Cancelar, false, R::Sim},
        {"vários: Esc com foco em Todos", 3, esc, false, R::Todos, false, R::Cancelar},
        {"um: Esc com foco em Sim", 1, esc, false, R::Sim, false, R::Nao},
        {"vários: Enter segurado com foco em Não", 3, enter, true, R::Nao, false, R::Nenhuma},
        {"vários: Enter durante a exclusão, foco em Todos", 3, enter, false, R::Todos, true, R::Nenhuma},
        {"vários: outra tecla com foco em Não", 3, 'N', false, R::Nao, false, R::Nenhuma},
    };
    for (const auto& c : casos) {
        SequenciaConfirmacaoExclusao s(c.total);
        if (c.ocupada) {
            ASSERT_EQ(s.sim(), 1) << c.nome;
        }
        EXPECT_EQ(s.tecla(c.tecla, c.repetida, c.focado), c.resposta) << c.nome;
    }
}

// The panel shows with Sim focused as the question first shows, and as the next statement shows
// after a deletion: the panel was hidden for the pause, and Tab would start from no button (the
// user who moved one step to Não would land on Sim). After Não the panel stayed: the focus stays
// where the user left it.
TEST(ConfirmacaoExclusao, FocoAoExibirOPainel) {
    const struct {
        const char* nome;
        int total;
        std::vector<R> respostas;
        bool ocupada;  // a Sim's deletion under way after the answers
        R foco;
    } casos[] = {
        {"vários: de início", 3, {}, false, R::Sim},
        {"um: de início", 1, {}, false, R::Sim},
        {"depois de um Sim", 3, {R::Sim}, false, R::Sim},
        {"depois de dois Sim", 3, {R::Sim, R::Sim}, false, R::Sim},
        {"depois de Não", 3, {R::Nao}, false, R::Nenhuma},
        {"Não e depois Sim", 3, {R::Nao, R::Sim}, false, R::Sim},
        {"Sim e depois Não", 3, {R::Sim, R::Nao}, false, R::Nenhuma},
        {"durante a exclusão", 3, {}, true, R::Nenhuma},
        {"concluída por Sim", 2, {R::Sim, R::Sim}, false, R::Nenhuma},
        {"concluída por Cancelar", 2, {R::Cancelar}, false, R::Nenhuma},
    };
    for (const auto& c : casos) {
        SequenciaConfirmacaoExclusao s(c.total);
        responder(s, c.respostas);
        if (c.ocupada) {
            ASSERT_NE(s.sim(), 0) << c.nome;
        }
        EXPECT_EQ(s.focoAoExibir(), c.foco) << c.nome;
    }
}

TEST(Abertura, EmblemaEncolheAteDezSemAlturaNegativa) {
    ContracaoEmblema c;
    int passos = 0, passoAlturaZero = 0;
    while (c.passo()) {
        ++passos;
        EXPECT_GE(c.atual().altura, 0);
        if (c.atual().altura == 0 && passoAlturaZero == 0) passoAlturaZero = passos;
    }
    EXPECT_EQ(passos, 125);
    EXPECT_EQ(passoAlturaZero, 111);
    EXPECT_EQ(c.atual().largura, 10);
    EXPECT_EQ(c.atual().altura, 0);
    // About its centre: 5 twips in from each side per step.
    EXPECT_EQ(c.atual().esquerda, 630 + 5 * 125);
    EXPECT_EQ(c.atual().topo, 360 + 5 * 125);
    EXPECT_FALSE(c.passo());
}

TEST(Abertura, AnoDoAviso) {
    EXPECT_EQ(anoCopyright("Copyright ", "31/12/2008"), "Copyright 2008");
    EXPECT_EQ(anoCopyright("Copyright ", ""), "Copyright ");
    EXPECT_EQ(anoCopyright("Copyright ", "08"), "Copyright 08");
}

}  // namespace
