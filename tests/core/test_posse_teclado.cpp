// Who has the keyboard, read from the window system's events in their order: tables of event
// sequences, each with what the program does about them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/PosseTeclado.h"

namespace {

using namespace zezav;

// Windows are named by a letter: M the main window; the others modal, over the window given.
IdJanela id(char janela) { return static_cast<IdJanela>(janela); }

class Registro : public AcoesTeclado {
public:
    void reter(IdJanela j) override { anotar("reter", j); }
    void liberar(IdJanela j) override { anotar("liberar", j); }
    void pedirTeclado(IdJanela j) override { anotar("pedir", j); }
    void devolverAOutraAplicacao() override {
        if (!acoes.empty()) acoes += "; ";
        acoes += "devolver";
    }
    // The moment's wait is over only if one was begun.
    void aguardarNoticias() override { aguardando = true; }
    void marcarAtencao(IdJanela j, bool marcar) override {
        if (marcar) marcadas.insert(static_cast<char>(j));
        else marcadas.erase(static_cast<char>(j));
    }
    std::string acoes;
    std::set<char> marcadas;
    bool aguardando = false;

private:
    void anotar(const char* acao, IdJanela j) {
        if (!acoes.empty()) acoes += "; ";
        acoes += std::string(acao) + " " + static_cast<char>(j);
    }
};

enum class Tipo { Mostra, Mapeia, Desmapeia, Foco, Fora, Nenhuma, SemNoticias, Fecha, Entrada, Clique, Pede };

struct Passo {
    Tipo tipo;
    char janela = 0;
    DadosJanela dados = {};
};

// What the program does.
Passo mostra(char j, char pai) { return {Tipo::Mostra, j, {.pai = id(pai), .modal = true}}; }
Passo mostraMensagem(char j, char pai) { return {Tipo::Mostra, j, {.pai = id(pai), .modal = true, .mensagem = true}}; }
// Help, over the window it was opened from.
Passo mostraAjuda(char j, char pai) { return {Tipo::Mostra, j, {.pai = id(pai)}}; }
// Help moved over the window below: shown without taking the keyboard.
Passo mostraSemAtivar(char j, char pai) { return {Tipo::Mostra, j, {.pai = id(pai), .semAtivar = true}}; }
Passo mostraPrincipal() { return {Tipo::Mostra, 'M', {.principal = true}}; }
// Closed: the closing starts, the program hides it.
Passo fecha(char j) { return {Tipo::Fecha, j}; }
Passo pede(char j) { return {Tipo::Pede, j}; }
// What the window system says.
Passo mapeia(char j) { return {Tipo::Mapeia, j}; }
Passo desmapeia(char j) { return {Tipo::Desmapeia, j}; }
Passo foco(char j) { return {Tipo::Foco, j}; }
Passo fora() { return {Tipo::Fora}; }
Passo nenhuma() { return {Tipo::Nenhuma}; }
// A moment passes with no word of the window system (noticed only when a wait was begun).
Passo semNoticias() { return {Tipo::SemNoticias}; }
Passo entrada(char j) { return {Tipo::Entrada, j}; }
// A click somewhere on the screen (the window system does not say where).
Passo clique() { return {Tipo::Clique}; }

struct Posse {
    Registro registro;
    PosseTeclado posse{registro};
    std::string mapeadas;  // the windows whose mapping was taken back, in order

    void dar(const std::vector<Passo>& passos) {
        for (const Passo& p : passos) {
            const IdJanela j = id(p.janela);
            switch (p.tipo) {
                case Tipo::Mostra: posse.mostrada(j, p.dados); break;
                case Tipo::Mapeia:
                    if (!posse.mapeada(j)) mapeadas += p.janela;
                    break;
                case Tipo::Desmapeia: posse.desmapeada(j); break;
                case Tipo::Foco: posse.focoEm(j); break;
                case Tipo::Fora: posse.focoFora(ForaDoPrograma::OutraAplicacao); break;
                case Tipo::Nenhuma: posse.focoFora(ForaDoPrograma::Nenhuma); break;
                case Tipo::SemNoticias:
                    if (std::exchange(registro.aguardando, false)) posse.semNoticias();
                    break;
                case Tipo::Fecha:
                    posse.fechando(j);
                    posse.oculta(j);
                    break;
                case Tipo::Entrada: posse.entrada(j); break;
                case Tipo::Clique: posse.pressao(); break;
                case Tipo::Pede: posse.pedir(j); break;
            }
        }
    }

    // The main window and, over each in turn, the modal windows named (B a message box); each
    // shown, put on screen and given the keyboard; the last one has it. What this did is not
    // counted.
    void abrir(const std::string& janelas) {
        if (janelas.empty()) return;
        dar({mostraPrincipal(), mapeia('M'), foco('M')});
        for (std::size_t i = 1; i < janelas.size(); ++i) {
            const char j = janelas[i];
            dar({j == 'B' ? mostraMensagem(j, janelas[i - 1]) : mostra(j, janelas[i - 1]), mapeia(j), foco(j)});
        }
        registro.acoes.clear();
    }

    std::string retidas() const {
        std::string r;
        for (char j : std::string("MDPBQRH"))
            if (posse.retida(id(j))) r += j;
        return r;
    }
};

struct Caso {
    std::string nome;
    std::string abertas;       // the windows on screen first (see Posse::abrir); the last has the keyboard
    std::vector<Passo> passos;
    std::string acoes;         // what the program did, in order
    bool temTeclado;           // after them
    std::string retidas = "";  // held back after them
    std::string mapeadasRetidas = "";  // whose mapping was taken back
};

void verificar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        Posse p;
        p.abrir(c.abertas);
        p.dar(c.passos);
        EXPECT_EQ(p.registro.acoes, c.acoes) << c.nome;
        EXPECT_EQ(p.posse.temTeclado(), c.temTeclado) << c.nome;
        EXPECT_EQ(p.retidas(), c.retidas) << c.nome;
        EXPECT_EQ(p.mapeadas, c.mapeadasRetidas) << c.nome;
    }
}

// A closing of the program's own while the user works in it: the keyboard goes to the window
// below the last of the closings, whatever the window manager does in between. Most window
// managers give it there by themselves; the program asks only when the window manager has handed
// it elsewhere (to the application used last, or to none), never ahead, where a request could be
// granted after a click the user makes in another application meanwhile.
TEST(PosseTeclado, FechamentosDoProgramaDevolvemOTecladoAJanelaAbaixoDoUltimo) {
    verificar({
        {"uma caixa fechada: o gerenciador dá o teclado à janela abaixo, nada a pedir",
         "MDB", {entrada('B'), fecha('B'), desmapeia('B'), foco('D')}, "", true},
        {"o gerenciador entrega o teclado à janela usada por último, de outra aplicação: a janela abaixo pedida",
         "MD", {fecha('D'), desmapeia('D'), fora(), foco('M')}, "pedir M", true},
        {"sem janela com o teclado depois do fechamento, depois a outra aplicação: pedida então",
         "MD", {fecha('D'), desmapeia('D'), nenhuma(), fora(), foco('M')}, "pedir M", true},
        {"sem janela com o teclado, e logo o gerenciador o dá à janela abaixo: nada a pedir", "MDB",
         {fecha('B'), desmapeia('B'), nenhuma(), foco('D'), semNoticias()}, "", true},
        // "Não" on "...Deseja importar outro arquivo?": the box, the progress window under it and
        // the import dialog close in a row. The window manager gives the keyboard to each window
        // below as the one over it goes, and when the dialog goes, to the application used last.
        {"o fim da importação: caixa, janela de progresso e diálogo fechados em seguida",
         "MDPB",
         {entrada('B'), fecha('B'), fecha('P'), fecha('D'), desmapeia('B'), foco('P'), desmapeia('P'), foco('D'),
          desmapeia('D'), fora(), foco('M')},
         "pedir M", true},
        {"o fim da importação: o gerenciador deixa o teclado sem janela", "MDPB",
         {fecha('B'), fecha('P'), fecha('D'), desmapeia('B'), desmapeia('P'), desmapeia('D'), nenhuma(), semNoticias(),
          foco('M')},
         "pedir M", true},
        {"o fim da importação: o teclado chega à janela principal sem desvio", "MDPB",
         {fecha('B'), fecha('P'), fecha('D'), desmapeia('B'), desmapeia('P'), desmapeia('D'), foco('M')}, "", true},
        {"o fim da importação sem notícia alguma do sistema de janelas: pedida depois de um momento", "MDPB",
         {fecha('B'), fecha('P'), fecha('D'), semNoticias(), foco('M')}, "pedir M", true},
        {"o programa devolve o teclado durante o fechamento: pedido só depois da notícia", "MDB",
         {fecha('B'), pede('D'), desmapeia('B'), nenhuma(), semNoticias(), foco('D')}, "pedir D", true},
        {"a ajuda movida sobre a janela abaixo ganha o teclado do gerenciador: a janela abaixo pedida",
         "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), foco('H'), fecha('D'), fecha('H'), mostraSemAtivar('H', 'M'),
          desmapeia('D'), foco('H'), foco('M')},
         "pedir M", true},
        {"a ajuda movida ganha o teclado logo depois da janela abaixo: devolvido", "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), foco('H'), fecha('D'), fecha('H'), mostraSemAtivar('H', 'M'),
          desmapeia('D'), foco('M'), foco('H'), foco('M'), foco('H')},
         "pedir M", true},
        {"a ajuda movida e aberta de novo por F1: pedida pelo programa, fica com o teclado", "MD",
         {mostraSemAtivar('H', 'D'), pede('H'), foco('H')}, "pedir H", true},
        {"o programa pede outra janela durante o fechamento, sem notícia alguma: pedida depois de um momento",
         "MDB", {fecha('B'), semNoticias(), pede('M'), semNoticias()}, "pedir D; pedir M", true},
        {"fechada a janela que ia ganhar o teclado, que ficou na de baixo: o pedido seguinte vai logo", "MD",
         {mostra('P', 'D'), fecha('P'), pede('M')}, "pedir M", true},
        {"de uma janela do programa a outra: nada a devolver", "MD", {foco('M'), foco('D')}, "", true},
        {"o programa fecha uma janela que não tinha o teclado", "MDP", {foco('D'), fecha('P'), desmapeia('P')}, "", true},
    });
}

// The user leaves for another application: nothing of the program takes the keyboard until the
// user is back, and what the program shows or was about to show waits off the screen. When the
// window system gives the keyboard to a window of the program without the user (a request
// granted late, a window held back just after it got it, the window manager handing it on as such
// a window goes), the keyboard goes back to the application the user went to.
TEST(PosseTeclado, ForaDoProgramaNadaTomaOTeclado) {
    verificar({
        {"o usuário sai: fechar uma janela não devolve nada", "MD", {fora(), fecha('D'), desmapeia('D'), nenhuma()}, "",
         false},
        {"uma janela mostrada com outra aplicação fica retida até o usuário voltar por um clique",
         "MD", {fora(), mostra('P', 'D'), mostraMensagem('Q', 'P'), entrada('D')},
         "reter P; reter Q; liberar P; liberar Q", true},
        {"volta pela barra de tarefas ou Alt+Tab: a janela ganha o teclado e as retidas aparecem", "MD",
         {fora(), mostra('Q', 'D'), foco('M')}, "reter Q; liberar Q", true},
        // S on the backup's first "Deseja substituí-la?"; the user clicks into another
        // application as the next question maps: the window manager handles the click first,
        // then grants Qt's request for the question.
        {"o clique em outra aplicação chega antes da concessão do pedido pela nova pergunta",
         "MDB",
         {entrada('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), fora(),
          foco('Q'), fora()},
         "reter Q; devolver", false, "Q"},
        // The same, the question closed before the click: the window manager has not handed the
        // keyboard on yet when the user's click takes it to the other application.
        {"o clique em outra aplicação enquanto o gerenciador entrega o teclado: é a saída do usuário", "MDB",
         {entrada('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), nenhuma(), clique(), fora(), foco('Q'),
          fora()},
         "reter Q; devolver", false, "Q"},
        {"um clique depois do fechamento, e o teclado sem janela: nada é pedido", "MDB",
         {entrada('B'), fecha('B'), desmapeia('B'), nenhuma(), clique(), semNoticias()}, "", true},
        {"o clique que respondeu a caixa não conta: o gerenciador entrega o teclado à outra aplicação", "MDB",
         {clique(), entrada('B'), fecha('B'), desmapeia('B'), fora(), foco('D')}, "pedir D", true},
        // The key's answer closes the box a moment later (its button shows pressed first): the
        // click elsewhere comes before the closing.
        {"o clique em outra aplicação antes que a resposta feche a caixa", "MDB",
         {entrada('B'), clique(), fecha('B'), desmapeia('B'), nenhuma(), fora(), mostraMensagem('Q', 'D')}, "reter Q",
         false, "Q"},
        {"de volta pela barra de tarefas (um clique fora das janelas do programa), o clique não conta mais", "MDB",
         {fora(), clique(), foco('B'), fecha('B'), desmapeia('B'), fora(), foco('D')}, "pedir D", true},
        {"a mesma corrida, a pergunta mapeada só depois do clique", "MDB",
         {entrada('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), fora(), mapeia('Q'),
          foco('Q'), fora()},
         "reter Q; devolver", false, "Q", "Q"},
        // Taken off the screen with the keyboard, the question makes the window manager hand it on
        // to the window the question belonged to.
        {"a mesma corrida, e o gerenciador passa o teclado ao diálogo quando a pergunta sai", "MDB",
         {entrada('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), fora(),
          foco('Q'), desmapeia('Q'), nenhuma(), foco('D'), fora()},
         "reter Q; devolver; devolver", false, "Q"},
        {"a mesma corrida, e o usuário volta clicando no diálogo", "MDB",
         {entrada('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), fora(),
          foco('Q'), fora(), foco('D'), mapeia('Q'), foco('Q')},
         "reter Q; devolver; liberar Q", true},
        {"um clique do usuário numa janela do programa é a volta, mesmo logo depois da devolução", "MDB",
         {mostraMensagem('Q', 'B'), fora(), foco('Q'), foco('D'), entrada('D')},
         "reter Q; devolver; devolver; liberar Q", true},
        // The program stalls right after the answer; the click elsewhere reaches the window
        // manager before the program closes the question.
        {"a tecla que fechou a pergunta esperou enquanto o usuário saiu", "MDB",
         {entrada('B'), fecha('B'), mostraMensagem('Q', 'D'), fora(), desmapeia('B'), mapeia('Q')},
         "reter Q", false, "Q", "Q"},
        {"o pedido do programa concedido depois que o usuário saiu", "MD",
         {pede('M'), fora(), foco('M'), fora(), mostraMensagem('Q', 'M')}, "pedir M; devolver; reter Q", false, "Q"},
        {"o pedido por uma janela que pode esperar, concedido depois que o usuário saiu", "MDP",
         {foco('D'), pede('P'), fora(), foco('P'), fora()}, "pedir P; reter P; devolver", false, "P"},
        {"o gerenciador que recusa a devolução deixa o teclado com o programa: a próxima volta conta", "MD",
         {mostra('Q', 'D'), fora(), foco('Q'), foco('D'), foco('D'), foco('D'), foco('M')},
         "reter Q; devolver; devolver; devolver; devolver; liberar Q", true},
        {"o programa fecha a janela retida", "MD", {fora(), mostra('Q', 'D'), fecha('Q'), entrada('D')}, "reter Q",
         true},
        {"ajuda movida sobre a janela abaixo não é retida", "MD", {fora(), mostraSemAtivar('H', 'D')}, "", false},
        {"nada é retido sem outra janela do programa na tela (no início)", "",
         {nenhuma(), fora(), mostra('D', 'M')}, "", false},
        {"o usuário minimiza a janela: é ele quem sai", "MD", {desmapeia('D'), fora(), mostra('Q', 'D')}, "reter Q",
         false, "Q"},
        {"o programa não pede o teclado enquanto o usuário está fora", "MD", {fora(), pede('M')}, "", false},
    });
}

// A window manager that exits or restarts maps every window again: the windows already on screen
// are not new, and nothing of them is held.
TEST(PosseTeclado, JanelaMapeadaDeNovoNaoEhNova) {
    verificar({
        {"o gerenciador reinicia com uma pergunta retida", "MD",
         {fora(), mostraMensagem('Q', 'D'), desmapeia('M'), desmapeia('D'), nenhuma(), mapeia('M'), mapeia('D'),
          fora()},
         "reter Q", false, "Q"},
        {"o gerenciador reinicia com o usuário no programa", "MD",
         {desmapeia('M'), desmapeia('D'), nenhuma(), mapeia('M'), mapeia('D'), foco('D')}, "", true},
    });
}

// The desktop's mark: the window a held one belongs to and the main window while it waits; a
// message on screen and the main window while the user is away from it; nothing once back.
TEST(PosseTeclado, AtencaoPedidaEnquantoAlgoEspera) {
    const struct {
        std::string nome;
        std::string abertas;
        std::vector<Passo> passos;
        std::set<char> marcadas;
    } casos[] = {
        {"uma pergunta retida sobre o diálogo", "MD", {fora(), mostraMensagem('Q', 'D')}, {'D', 'M'}},
        {"retida sobre uma janela retida: a primeira na tela", "MD",
         {fora(), mostra('P', 'D'), mostraMensagem('Q', 'P')}, {'D', 'M'}},
        {"o usuário sai de uma mensagem na tela", "MDB", {fora()}, {'B', 'M'}},
        {"o usuário volta", "MD", {fora(), mostraMensagem('Q', 'D'), foco('D')}, {}},
        {"a mensagem retida é fechada pelo programa", "MD", {fora(), mostraMensagem('Q', 'D'), fecha('Q')}, {}},
    };
    for (const auto& c : casos) {
        Posse p;
        p.abrir(c.abertas);
        p.dar(c.passos);
        EXPECT_EQ(p.registro.marcadas, c.marcadas) << c.nome;
    }
}

}  // namespace
