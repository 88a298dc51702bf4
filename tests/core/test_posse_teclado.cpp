// Who has the keyboard, read from the window system's events in their order: tables of event
// sequences, each with what the program does about them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/teclado/PosseTeclado.h"

namespace {

using namespace zezav;

// Windows are named by a letter: M the main window; the others modal, over the window given.
IdJanela id(char janela) { return static_cast<IdJanela>(janela); }

class Registro : public AcoesTeclado {
public:
    void reter(IdJanela j) override { anotar("reter", j); }
    void liberar(IdJanela j) override { anotar("liberar", j); }
    // (Of a window manager that has just taken the screen: "pedir ao novo".)
    void pedirTeclado(IdJanela j, bool paraNovoGerenciador) override {
        anotar(paraNovoGerenciador ? "pedir ao novo" : "pedir", j);
    }
    void contarFoco(IdJanela j) override { anotar("contar", j); }
    // (Through a window manager that has just come or gone: "devolver ao novo"; past it: "dar".)
    void devolverAOutraAplicacao(Devolucao como) override {
        if (!acoes.empty()) acoes += "; ";
        acoes += como == Devolucao::AoNovoGerenciador ? "devolver ao novo"
                 : como == Devolucao::Direta          ? "dar lá"
                                                      : "devolver";
    }
    // The application the user chose, as told to the desktop layer (which keeps it from these
    // words alone).
    // (The answer: whether it is there, as the test sets it.)
    bool outraEscolhidaAqui() override {
        escolhida = true;
        return naTela;
    }
    void outraEsquecida() override { escolhida = false; }
    // The moment's wait is over only if one was begun.
    void aguardarNoticias() override { aguardando = true; }
    // Comes due as the clock passes it (see Posse::dar).
    void aguardarPrazo(std::int64_t ms) override { prazoEm = relogio + ms; }
    void marcarAtencao(IdJanela j, bool marcar) override {
        if (marcar) marcadas.insert(static_cast<char>(j));
        else marcadas.erase(static_cast<char>(j));
    }
    std::int64_t agora() const override { return relogio; }
    std::string acoes;
    bool escolhida = false;
    bool naTela = true;
    std::set<char> marcadas;
    bool aguardando = false;
    std::int64_t relogio = 1000;
    std::int64_t prazoEm = 0;  // 0: none asked for

private:
    void anotar(const char* acao, IdJanela j) {
        if (!acoes.empty()) acoes += "; ";
        acoes += std::string(acao) + " " + static_cast<char>(j);
    }
};

enum class Tipo {
    Mostra, Mapeia, Desmapeia, Foco, FocoSobOPonteiro, Fora, ForaApontada, ForaDeVolta, SobOPonteiro, Nenhuma,
    SemNoticias, Fecha, Pede,
    Entrada, Pressao, Tecla, Soltura, Aponta, ApontaNaOutra, Captura, OutraSai, Pedido, Espera, Atraso, Prazo,
    Ponteiro, SemEntradas, Pergunta, Gerenciador, GerenciadorComOTeclado, GerenciadorSai, Ausente
};

struct Passo {
    Tipo tipo;
    char janela = 0;
    DadosJanela dados = {};
    TipoEntrada entrada = TipoEntrada::Tecla;
    OndePressao onde = OndePressao::Programa;
    bool sim = false;  // a grab begins; the application comes back on screen
    int ms = 0;        // how long the step waits
    int haMs = 0;      // an input of the user's: made this long before it is told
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
// j, a window that asks (a confirmation), asks now, or asks nothing for now (it works).
Passo pergunta(char j, bool ativa) { return {.tipo = Tipo::Pergunta, .janela = j, .sim = ativa}; }
// What the window system says.
Passo mapeia(char j) { return {Tipo::Mapeia, j}; }
Passo desmapeia(char j) { return {Tipo::Desmapeia, j}; }
Passo foco(char j) { return {Tipo::Foco, j}; }
// Keys follow the pointer into j (the server's focus on PointerRoot, a window manager running).
Passo focoSobOPonteiro(char j) { return {Tipo::FocoSobOPonteiro, j}; }
Passo fora() { return {Tipo::Fora}; }
// To the other application's window the pointer last entered.
Passo foraApontada() { return {Tipo::ForaApontada}; }
// To a window of the application the keyboard was last in, out of the program's.
Passo foraDeVolta() { return {Tipo::ForaDeVolta}; }
// Keys reach the other application's window the pointer went into, only as the window under it:
// the server's focus fell back on the pointer as a window of the program with the keyboard left
// the screen, and a window manager runs.
Passo sobOPonteiro() { return {Tipo::SobOPonteiro}; }
Passo nenhuma() { return {Tipo::Nenhuma}; }
// A moment passes with no word of the window system (noticed only when a wait was begun).
Passo semNoticias() { return {Tipo::SemNoticias}; }
// The user's input, as the window system tells it: a press wherever it lands, then what reaches a
// window of the program.
Passo pressao(OndePressao onde) { return {.tipo = Tipo::Pressao, .onde = onde}; }
Passo cliqueNaOutra() { return pressao(OndePressao::OutraAplicacao); }
Passo cliqueAlhures() { return pressao(OndePressao::Alhures); }  // a task bar, the desktop
Passo cliqueNaMoldura() { return pressao(OndePressao::Programa); }  // a title bar of the program's
Passo teclaQualquer() { return {Tipo::Tecla}; }
Passo soltura() { return {Tipo::Soltura}; }
// The user moves the pointer into j, a window of the program, or its frame; into another
// application's window.
Passo aponta(char j) { return {Tipo::Aponta, j}; }
Passo apontaNaOutra() { return {Tipo::ApontaNaOutra}; }
// A request for j's keyboard on its way out of the program (the toolkit's own, as it maps a
// modal window or hears that a blocked one got the keyboard).
Passo pedido(char j) { return {Tipo::Pedido, j}; }
// Time passes (and what was asked for by then comes due).
Passo espera(int ms) { return {.tipo = Tipo::Espera, .ms = ms}; }
// Time passes with the program busy: what comes due meanwhile is told only at the next wait.
Passo atraso(int ms) { return {.tipo = Tipo::Atraso, .ms = ms}; }
// The time asked for is told now, due or not (a timer that fires early): the model judges by its
// clock.
Passo prazoJa() { return {Tipo::Prazo}; }
// The pointer is over the program's windows, or has left them.
Passo ponteiro(bool dentro) { return {.tipo = Tipo::Ponteiro, .sim = dentro}; }
// A server that tells no press or key outside the program's windows.
Passo semEntradas() { return {Tipo::SemEntradas}; }
// The user's input told ms after it was made (the window system stamped it then; the program, busy
// or loaded, reads it late).
Passo feito(Passo p, int ms) {
    p.haMs = ms;
    return p;
}
Passo captura(bool ativa) { return {.tipo = Tipo::Captura, .sim = ativa}; }
Passo entrada(char j, TipoEntrada tipo) { return {.tipo = Tipo::Entrada, .janela = j, .entrada = tipo}; }
// A window manager takes the screen (where none ran, or in the place of one that went away).
Passo gerenciadorChega() { return {Tipo::Gerenciador}; }
// And the keyboard's last move into another application went to a window of its own.
Passo gerenciadorChegaComOTeclado() { return {Tipo::GerenciadorComOTeclado}; }
// The window manager goes, and none runs in its place.
Passo gerenciadorSai() { return {Tipo::GerenciadorSai}; }
// The application the user went to leaves the screen, or comes back on it.
Passo outraSai() { return {.tipo = Tipo::OutraSai, .sim = false}; }
Passo outraVolta() { return {.tipo = Tipo::OutraSai, .sim = true}; }
// From now on the desktop layer answers a choice that the application chosen is not there (the one
// the keyboard is counted in has gone, and its range of ids may be another client's now).
Passo ausente() { return {Tipo::Ausente}; }

struct Posse {
    Registro registro;
    PosseTeclado posse{registro};
    // What the toolkit did not hear (f<window> a focus, t a key, c a click), and the requests kept
    // from leaving (p<window>).
    std::string naoOuvidas;

    void dar(const std::vector<Passo>& passos) {
        for (const Passo& p : passos) {
            const IdJanela j = id(p.janela);
            const PosseTeclado::Quando quando = registro.relogio - p.haMs;
            switch (p.tipo) {
                case Tipo::Mostra: posse.mostrada(j, p.dados); break;
                case Tipo::Mapeia: posse.mapeada(j); break;
                case Tipo::Desmapeia: posse.desmapeada(j); break;
                case Tipo::Foco:
                    if (!posse.focoEm(j)) naoOuvidas += std::string("f") + p.janela;
                    break;
                case Tipo::FocoSobOPonteiro: posse.focoEm(j, true); break;
                case Tipo::Fora: posse.focoFora({.destino = ForaDoPrograma::OutraAplicacao}); break;
                case Tipo::ForaApontada:
                    posse.focoFora({.destino = ForaDoPrograma::OutraAplicacao, .ondeApontou = true});
                    break;
                case Tipo::ForaDeVolta:
                    posse.focoFora({.destino = ForaDoPrograma::OutraAplicacao, .deVolta = true});
                    break;
                case Tipo::SobOPonteiro:
                    posse.focoFora(
                        {.destino = ForaDoPrograma::OutraAplicacao, .ondeApontou = true, .soSobOPonteiro = true});
                    break;
                case Tipo::Nenhuma: posse.focoFora({.destino = ForaDoPrograma::Nenhuma}); break;
                case Tipo::SemNoticias:
                    if (std::exchange(registro.aguardando, false)) posse.semNoticias();
                    break;
                case Tipo::Fecha:
                    posse.fechando(j);
                    posse.oculta(j);
                    break;
                case Tipo::Pede: posse.pedir(j); break;
                case Tipo::Entrada:
                    if (!posse.entrada(j, p.entrada, quando))
                        naoOuvidas += std::string(p.entrada == TipoEntrada::Tecla ? "t" : "c") + p.janela;
                    break;
                case Tipo::Pressao: posse.pressao(p.onde, quando); break;
                case Tipo::Tecla: posse.tecla(quando); break;
                case Tipo::Soltura: posse.soltura(); break;
                case Tipo::Aponta: posse.ponteiroEntrou(j, quando); break;
                case Tipo::ApontaNaOutra: posse.ponteiroNaOutra(quando); break;
                case Tipo::Pedido:
                    if (!posse.ativacaoPedida(j)) naoOuvidas += std::string("p") + p.janela;
                    break;
                case Tipo::Atraso: registro.relogio += p.ms; break;
                case Tipo::Prazo: posse.prazo(); break;
                case Tipo::Espera:
                    registro.relogio += p.ms;
                    if (registro.prazoEm != 0 && registro.relogio >= registro.prazoEm) {
                        registro.prazoEm = 0;
                        posse.prazo();
                    }
                    break;
                case Tipo::Ponteiro: posse.ponteiroNoPrograma(p.sim); break;
                case Tipo::SemEntradas: posse.entradasOuvidas(false); break;
                case Tipo::Captura: posse.captura(p.sim); break;
                case Tipo::OutraSai: posse.outraAplicacao(p.sim); break;
                case Tipo::Ausente: registro.naTela = false; break;
                case Tipo::Pergunta: posse.pergunta(j, p.sim); break;
                case Tipo::Gerenciador: posse.gerenciadorChegou(); break;
                case Tipo::GerenciadorComOTeclado: posse.gerenciadorChegou(true); break;
                case Tipo::GerenciadorSai: posse.gerenciadorSaiu(); break;
            }
        }
    }

    // The main window and, over each in turn, the modal windows named (B a message box); each
    // shown, put on screen and given the keyboard, a while ago; the last one has it. What this did
    // is not counted.
    void abrir(const std::string& janelas) {
        if (janelas.empty()) return;
        dar({mostraPrincipal(), mapeia('M'), foco('M')});
        for (std::size_t i = 1; i < janelas.size(); ++i) {
            const char j = janelas[i];
            dar({j == 'B' ? mostraMensagem(j, janelas[i - 1]) : mostra(j, janelas[i - 1]), mapeia(j), foco(j)});
        }
        registro.acoes.clear();
        registro.aguardando = false;
        registro.prazoEm = 0;
        registro.relogio += PosseTeclado::cMOMENTO_MS;
    }

    std::string retidas() const {
        std::string r;
        for (char j : std::string("MDPBQRH"))
            if (posse.retida(id(j))) r += j;
        return r;
    }
};

// A key typed in a window of the program, a click on one: the window system tells the key or the
// press wherever it lands first, then the window it reached.
std::vector<Passo> teclaEm(char j) { return {teclaQualquer(), entrada(j, TipoEntrada::Tecla)}; }
std::vector<Passo> cliqueEm(char j) { return {pressao(OndePressao::Programa), entrada(j, TipoEntrada::Clique)}; }
// Alt+Tab: keys, the window manager's grab of the keyboard, the keyboard to the window chosen.
std::vector<Passo> alternarPara(char j) { return {teclaQualquer(), captura(true), teclaQualquer(), foco(j), captura(false)}; }

// The steps given, in order, lists included.
struct Passos : std::vector<Passo> {
    Passos(std::initializer_list<std::variant<Passo, std::vector<Passo>>> partes) {
        for (const auto& p : partes) {
            if (std::holds_alternative<Passo>(p))
                push_back(std::get<Passo>(p));
            else
                insert(end(), std::get<std::vector<Passo>>(p).begin(), std::get<std::vector<Passo>>(p).end());
        }
    }
};

struct Caso {
    std::string nome;
    std::string abertas;       // the windows on screen first (see Posse::abrir); the last has the keyboard
    Passos passos;
    std::string acoes;         // what the program did, in order
    bool temTeclado;           // after them
    std::string retidas = "";  // held back after them
    std::string naoOuvidas = "";  // what the toolkit did not hear
    std::optional<int> prazo = {};  // how long after them the time asked for comes (unset: not checked)
};

void verificar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        Posse p;
        p.abrir(c.abertas);
        p.dar(c.passos);
        EXPECT_EQ(p.registro.acoes, c.acoes) << c.nome;
        EXPECT_EQ(p.posse.temTeclado(), c.temTeclado) << c.nome;
        EXPECT_EQ(p.retidas(), c.retidas) << c.nome;
        EXPECT_EQ(p.naoOuvidas, c.naoOuvidas) << c.nome;
        if (c.prazo) {
            EXPECT_EQ(p.registro.prazoEm - p.registro.relogio, *c.prazo) << c.nome;
        }
    }
}

// A closing of the program's own while the user works in it: the keyboard goes to the window
// below the last of the closings, whatever the window manager does in between. Most window
// managers give it there by themselves; the program asks only when the window manager has handed
// it elsewhere (to the application used last, or to none), never ahead, where a request could be
// granted after a click the user makes in another application meanwhile, and never for a window
// the window system has not put on screen.
TEST(PosseTeclado, FechamentosDoProgramaDevolvemOTecladoAJanelaAbaixoDoUltimo) {
    verificar({
        {"uma caixa fechada: o gerenciador dá o teclado à janela abaixo, nada a pedir",
         "MDB", {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D')}, "", true},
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
         {teclaEm('B'), fecha('B'), fecha('P'), fecha('D'), desmapeia('B'), foco('P'), desmapeia('P'), foco('D'),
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
         {mostraSemAtivar('H', 'D'), mapeia('H'), pede('H'), foco('H')}, "pedir H", true},
        {"o programa pede outra janela durante o fechamento, sem notícia alguma: pedida depois de um momento",
         "MDB", {fecha('B'), semNoticias(), pede('M'), semNoticias()}, "pedir D; pedir M", true},
        {"fechada a janela que ia ganhar o teclado, que ficou na de baixo: o pedido seguinte vai logo", "MD",
         {mostra('P', 'D'), fecha('P'), pede('M')}, "pedir M", true},
        {"de uma janela do programa a outra: nada a devolver; a janela bloqueada passa o teclado à modal", "MD",
         {foco('M'), foco('D')}, "pedir D", true},
        {"o programa fecha uma janela que não tinha o teclado", "MDP", {foco('D'), fecha('P'), desmapeia('P')},
         "pedir P", true},
        {"fechada a janela sob a ajuda que tem o teclado: nada é pedido", "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), foco('H'), fecha('D'), desmapeia('D'), semNoticias()}, "", true},
        {"um clique fora, depois uma tecla no programa: o usuário está nele", "MDB",
         {cliqueAlhures(), teclaEm('B'), fecha('B'), desmapeia('B'), fora(), foco('D')}, "pedir D", true},
        // S on the first of two questions: the next one is shown, and the window manager has not
        // mapped it when the moment passes. The toolkit asks for it as it maps it.
        {"nunca é pedida uma janela que o sistema de janelas ainda não pôs na tela", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), nenhuma(), semNoticias(), mapeia('Q'),
          foco('Q')},
         "", true},
        // A window dragged by its title bar is a press on the program, not elsewhere: the keyboard
        // handed to another application as the program then closes it goes back to the window below.
        {"um clique na moldura de uma janela do programa não é sair dele", "MDP",
         {fora(), cliqueNaMoldura(), foco('P'), cliqueNaMoldura(), fecha('P'), desmapeia('P'), fora(), foco('D'),
          mostraMensagem('Q', 'D')},
         "pedir D", true},
        {"um clique na área de trabalho, e a moldura de uma janela do programa arrastada", "MDP",
         {cliqueAlhures(), cliqueNaMoldura(), fecha('P'), desmapeia('P'), fora(), foco('D')}, "pedir D", true},
        // The window manager refuses the request every time: the keyboard stays elsewhere, and what
        // the program shows next waits for the user as if the user had left.
        {"depois de pedidos recusados o programa não conta com o teclado", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), fora(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), mostraMensagem('Q', 'D')},
         "pedir D; reter Q", false, "Q"},
        // The backup's last notice answered while its progress window is still up: the window
        // manager's focus of the progress window fails as the program closes that one too, and the
        // keyboard stays on the window manager's own window, where keys reach nobody. A request
        // that moved nothing is asked again at each moment, a few times, and the user, who did
        // nothing elsewhere, is still here: what shows next takes the keyboard.
        {"o fim da cópia: o teclado em nenhuma janela, a janela abaixo pedida de novo a cada momento", "MDPB",
         {teclaEm('B'), fecha('B'), fecha('P'), desmapeia('B'), desmapeia('P'), nenhuma(), semNoticias(), semNoticias(),
          semNoticias(), foco('D')},
         "pedir D; pedir D; pedir D", true},
        {"e se nada o move: pedida poucas vezes, e o usuário segue no programa", "MDPB",
         {teclaEm('B'), fecha('B'), fecha('P'), desmapeia('B'), desmapeia('P'), nenhuma(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias(), semNoticias(), semNoticias(), mostraMensagem('Q', 'D')},
         "pedir D; pedir D; pedir D; pedir D", true},
        {"o gerenciador dá o teclado ao diálogo, e a janela de progresso que fecha o deixa em nenhuma", "MDPB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), fecha('P'), desmapeia('P'), nenhuma(), semNoticias(),
          semNoticias(), foco('D')},
         "pedir P; pedir D; pedir D", true},
        // The keyboard reached the dialog after the closing; xfwm4 then puts the server's focus on
        // PointerRoot: no hand-on of a closing any more, the modal window asked for once.
        {"o teclado já chegou ao diálogo depois do fechamento, e vai a nenhuma: pedido uma vez", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), nenhuma(), semNoticias(), semNoticias()}, "pedir D",
         true},
        {"um clique em outra aplicação enquanto isso: nada mais é pedido", "MDPB",
         {teclaEm('B'), fecha('B'), fecha('P'), desmapeia('B'), desmapeia('P'), nenhuma(), semNoticias(),
          cliqueNaOutra(), semNoticias(), semNoticias()},
         "pedir D", true},
        {"o gerenciador que reinicia com o usuário no programa: nada muda", "MD",
         {desmapeia('M'), desmapeia('D'), nenhuma(), mapeia('M'), mapeia('D'), foco('D'), mostraMensagem('Q', 'D')}, "",
         true},
    });
}

// The user leaves for another application: nothing of the program takes the keyboard until the
// user is back, and what the program shows waits off the screen from its show. A focus that comes
// with a cause the program can name (a request granted late, the window manager's fallback after
// the user's click elsewhere, the application the user went to closing) is no return: the keyboard
// goes back there if it can, keys reaching the program meanwhile answer nothing, and what waits
// keeps waiting.
TEST(PosseTeclado, ForaDoProgramaNadaTomaOTeclado) {
    verificar({
        {"o usuário sai: fechar uma janela não devolve nada", "MD", {fora(), fecha('D'), desmapeia('D'), nenhuma()}, "",
         false},
        {"uma janela mostrada com outra aplicação fica retida até o usuário voltar por um clique",
         "MD", {fora(), mostra('P', 'D'), mostraMensagem('Q', 'P'), cliqueEm('D')},
         "reter P; reter Q; liberar P; liberar Q", true},
        {"volta pela barra de tarefas: o teclado chega depois de um clique fora da outra aplicação", "MD",
         {fora(), mostra('Q', 'D'), cliqueAlhures(), foco('M')}, "reter Q; liberar Q", true},
        {"volta por Alt+Tab", "MD", {fora(), mostra('Q', 'D'), alternarPara('M')}, "reter Q; liberar Q", true},
        {"um clique na moldura de uma janela do programa é a volta", "MD",
         {fora(), mostra('Q', 'D'), cliqueNaMoldura()}, "reter Q; liberar Q", true},
        // S on the backup's first "Deseja substituí-la?": the next question maps and the window
        // manager gives it the keyboard; the user clicks into another application; then the
        // toolkit's own request for the question, sent as it heard the question mapped, is
        // granted. Keys typed then answer nothing; the question waits on screen, marked.
        {"o pedido do próprio toolkit pela nova pergunta, concedido depois do clique em outra aplicação", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), foco('Q'),
          cliqueNaOutra(), fora(), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "devolver", false, "", "fQtQtQ"},
        {"o clique em outra aplicação chega antes da concessão do pedido pela nova pergunta",
         "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), cliqueNaOutra(),
          fora(), foco('Q'), fora()},
         "devolver", false, "", "fQ"},
        // The map request went out before the user left: the question is not taken off the screen
        // (a window manager that has the request maps a frame anyway, which the program would never
        // paint); it shows, takes nothing, and waits for the user.
        {"a pergunta mapeada só depois do clique não é tirada da tela", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), cliqueNaOutra(), fora(),
          mapeia('Q'), foco('Q'), fora()},
         "devolver", false, "", "fQ"},
        {"o clique em outra aplicação enquanto o gerenciador entrega o teclado: é a saída do usuário", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), nenhuma(), cliqueNaOutra(), fora(),
          mapeia('Q'), foco('Q'), fora()},
         "devolver", false, "", "fQ"},
        {"um clique depois do fechamento, e o teclado sem janela: nada é pedido", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), nenhuma(), cliqueAlhures(), semNoticias()}, "", true},
        {"o clique que respondeu a caixa não conta: o gerenciador entrega o teclado à outra aplicação", "MDB",
         {cliqueEm('B'), fecha('B'), desmapeia('B'), fora(), foco('D')}, "pedir D", true},
        // The key's answer closes the box a moment later (its button shows pressed first): the
        // click elsewhere comes before the closing.
        {"o clique em outra aplicação antes que a resposta feche a caixa", "MDB",
         {teclaEm('B'), cliqueNaOutra(), fecha('B'), desmapeia('B'), nenhuma(), fora(), mostraMensagem('Q', 'D')},
         "reter Q", false, "Q"},
        // KWin, click to focus with the mouse's precedence, hands the keyboard to the application
        // under the pointer as the answered question closes, a moment before the user's click there
        // lands; or the click lands a moment before. Either way the user went there, and a script's
        // activation of the main window long after is no return.
        {"o teclado entregue à outra aplicação ao fechar a pergunta, e o clique do usuário lá logo depois", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), fora(), cliqueNaOutra(), semNoticias(), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cMOMENTO_MS), foco('M'), teclaEm('M'), teclaEm('M')},
         "pedir D; reter Q; devolver", false, "Q", "fMtMtM"},
        {"e o clique logo antes", "MDB",
         {teclaEm('B'), cliqueNaOutra(), fecha('B'), desmapeia('B'), fora(), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cMOMENTO_MS), foco('M'), teclaEm('M'), teclaEm('M')},
         "reter Q; devolver", false, "Q", "fMtMtM"},
        {"de volta pela barra de tarefas, o clique não conta mais", "MDB",
         {fora(), cliqueAlhures(), foco('B'), fecha('B'), desmapeia('B'), fora(), foco('D')}, "pedir D", true},
        // After a stall the events that waited are read before the moment counts: the click, the
        // keyboard going to the other application, then the toolkit's late request.
        {"depois de uma parada, o momento sem notícias só conta depois dos eventos que esperavam", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), nenhuma(), cliqueNaOutra(), fora(),
          semNoticias(), mapeia('Q'), foco('Q')},
         "devolver", false, "", "fQ"},
        {"a tecla que fechou a pergunta esperou enquanto o usuário saiu", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), fora(), desmapeia('B'), mapeia('Q')}, "", false},
        {"a mesma corrida, e o usuário volta clicando no diálogo", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), cliqueNaOutra(),
          fora(), foco('Q'), fora(), cliqueEm('D'), foco('D'), foco('Q'), teclaEm('Q')},
         "devolver; pedir Q", true, "", "fQ"},
        {"o pedido do programa concedido depois que o usuário saiu", "MD",
         {pede('M'), cliqueNaOutra(), fora(), foco('M'), fora(), semNoticias(), mostraMensagem('Q', 'M')},
         "pedir M; devolver; reter Q", false, "Q", "fM"},
        {"o usuário vai a uma terceira aplicação pela barra de tarefas: a concessão tardia não é a volta", "MD",
         {fora(), mostra('Q', 'D'), cliqueAlhures(), fora(), foco('D')}, "reter Q; devolver", false, "Q", "fD"},
        {"o usuário clica na área de trabalho: nada a devolver", "MD",
         {cliqueAlhures(), nenhuma(), foco('D')}, "", false, "", "fD"},
        {"o pedido por uma janela que pode esperar, concedido depois que o usuário saiu", "MDP",
         {foco('D'), pede('P'), cliqueNaOutra(), fora(), foco('P'), fora()}, "pedir P; devolver", false, "", "fP"},
        // xfwm4, busy, gives the other application the keyboard at the click, then hands it to the
        // main window and the progress window, which never asked.
        {"o gerenciador passa o teclado a janelas do programa que não o pediram", "MDP",
         {cliqueNaOutra(), fora(), foco('M'), foco('P'), teclaEm('P'), fora(), mostraMensagem('Q', 'D')},
         "devolver; devolver; reter Q", false, "Q", "fMfPtP"},
        {"um clique do usuário numa janela do programa é a volta, mesmo durante a devolução", "MDB",
         {mostraMensagem('Q', 'B'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), foco('Q'), foco('D'), cliqueEm('D')},
         "devolver; devolver; contar D; pedir Q", true, "", "fQfD"},
        {"o gerenciador que recusa a devolução deixa o teclado com o programa: a primeira tecla é a volta e não responde",
         "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), foco('Q'), foco('D'), foco('D'),
          foco('D'), foco('M'), teclaEm('M'), teclaEm('M')},
         "devolver; devolver; devolver; devolver; pedir Q; contar M", true, "", "fQfDfDfDfMtM"},
        {"sem resposta do gerenciador à devolução, ela é pedida de novo", "MDB",
         {cliqueNaOutra(), fora(), foco('B'), teclaEm('B'), semNoticias(), semNoticias(), semNoticias(), semNoticias(),
          teclaEm('B')},
         "devolver; devolver; devolver; devolver; contar B", true, "", "fBtBtB"},
        {"o programa fecha a janela retida", "MD", {fora(), mostra('Q', 'D'), fecha('Q'), cliqueEm('D')}, "reter Q",
         true},
        {"ajuda movida sobre a janela abaixo não é retida", "MD", {fora(), mostraSemAtivar('H', 'D')}, "", false},
        {"nada é retido sem outra janela do programa na tela (no início)", "",
         {nenhuma(), fora(), mostra('D', 'M')}, "", false},
        {"o usuário minimiza a janela: é ele quem sai", "MD", {desmapeia('D'), fora(), mostra('Q', 'D')}, "reter Q",
         false, "Q"},
        {"o programa não pede o teclado enquanto o usuário está fora", "MD", {fora(), pede('M')}, "", false},
        // The program asked for the main window, and the user left before any answer: the user's
        // own return there later is no late grant.
        {"um pedido nunca atendido não faz da volta do usuário uma concessão tardia", "MD",
         {pede('M'), fora(), mostra('Q', 'D'), alternarPara('M')}, "pedir M; reter Q; liberar Q", true},
        {"teclas digitadas na outra aplicação e um menu dela não trazem o usuário de volta", "MD",
         {fora(), mostra('Q', 'D'), teclaQualquer(), cliqueNaOutra(), captura(true), captura(false), foco('D')},
         "reter Q; devolver", false, "Q", "fD"},
    });
}

// A focus with no cause the program can name is the user's return, however the user came back:
// by pointing where the keyboard follows the mouse (the keyboard coming to the window pointed at,
// or to the modal window over it, even a moment after the user's click elsewhere moved it), or on
// a server that tells no raw input (no
// press or key heard anywhere; the toolkit's own core events still reach the program's windows).
// A click that reaches the program while the keyboard is being given back is the return too; and
// if the keyboard given back lands after it, the window is asked for again, not left.
TEST(PosseTeclado, OUsuarioVoltaPorQualquerCaminho) {
    verificar({
        {"o teclado segue o ponteiro: o usuário digita na outra aplicação e aponta para o diálogo", "MD",
         {apontaNaOutra(), foraApontada(), teclaQualquer(), aponta('D'), foco('D'), teclaEm('D')}, "", true},
        {"e a pergunta que esperava aparece", "MD",
         {apontaNaOutra(), foraApontada(), mostraMensagem('Q', 'D'), teclaQualquer(), teclaQualquer(), aponta('D'),
          foco('D')},
         "reter Q; liberar Q", true},
        {"apontando para a janela principal: ela passa o teclado ao diálogo", "MD",
         {apontaNaOutra(), foraApontada(), teclaQualquer(), aponta('M'), foco('M')}, "pedir D", true},
        {"apontando para a janela principal, o teclado vai ao diálogo sobre ela", "MD",
         {apontaNaOutra(), foraApontada(), teclaQualquer(), aponta('M'), foco('D')}, "", true},
        // Focus following the mouse: a click into another program, "ab", the pointer back onto the
        // main window at once, while the keyboard's move that answered the click is fresh.
        {"um clique em outra aplicação, e logo o ponteiro de volta", "MD",
         {cliqueNaOutra(), fora(), teclaQualquer(), teclaQualquer(), aponta('M'), foco('M'), teclaEm('D'), teclaEm('D')},
         "pedir D", true},
        {"apontando para o diálogo, o teclado vem a outra janela: não é o apontar", "MD",
         {cliqueNaOutra(), fora(), aponta('D'), foco('M')}, "devolver", false, "", "fM"},
        {"o teclado que vem depois do momento de apontar não é o apontar", "MD",
         {cliqueNaOutra(), fora(), aponta('D'), espera(PosseTeclado::cAPONTAR_MS), foco('D')}, "devolver", false, "",
         "fD"},
        {"o ponteiro que passa pelo programa sem trazer o teclado não muda nada", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), aponta('D'), teclaQualquer(), cliqueNaOutra()}, "reter Q",
         false, "Q"},
        {"sem a extensão de entrada: um clique na janela principal", "MD",
         {semEntradas(), fora(), mostraMensagem('Q', 'D'), foco('M'), entrada('M', TipoEntrada::Clique)},
         "reter Q; liberar Q", true},
        {"sem a extensão de entrada: a barra de título, Alt+Tab", "MD",
         {semEntradas(), fora(), captura(true), captura(false), foco('D'), entrada('D', TipoEntrada::Tecla)}, "", true},
        {"sem a extensão de entrada: o clique durante a devolução, e a devolução chega depois", "MD",
         {semEntradas(), mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), ponteiro(false), fora(), foco('Q'),
          ponteiro(true), entrada('Q', TipoEntrada::Clique), fora(), foco('Q'), entrada('Q', TipoEntrada::Tecla)},
         "devolver; contar Q; pedir Q", true, "", "fQ"},
        // openbox focuses the question as it maps it, then grants the toolkit's request for it after
        // the user's click elsewhere.
        {"um pedido já atendido, concedido de novo depois da saída", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), foco('Q'), cliqueNaOutra(), fora(), foco('Q'), teclaEm('Q')},
         "devolver", false, "", "fQtQ"},
        {"e a volta do usuário por Alt+Tab logo depois", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), foco('Q'), fora(), alternarPara('Q')}, "", true},
        // With no act of the user's either, a script's activation: not the return.
        {"uma causa velha não é causa, e sem ato do usuário o teclado volta aonde ele o mandou", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), espera(PosseTeclado::cMOMENTO_MS),
          foco('Q')},
         "devolver", false, "", "fQ"},
        {"o gerenciador que entrega o teclado ao fechar uma janela do programa com o usuário fora", "MDP",
         {cliqueNaOutra(), fora(), fecha('P'), desmapeia('P'), foco('D')}, "devolver", false, "", "fD"},
    });
}

// On a server that tells no press or key outside the program's windows, a closing's hand-on of
// the keyboard to another application is the user's doing unless the pointer is over the
// program: a click elsewhere can only be made with the pointer outside. So the question a request
// was let out for, granted after that click, is no return, and the user's keys for the other
// application answer nothing; with the pointer over the program, the window below is asked for.
TEST(PosseTeclado, SemEntradasForaDoProgramaOPonteiroDiz) {
    verificar({
        {"S e um clique em outra aplicação enquanto a pergunta seguinte aparece", "MDB",
         {semEntradas(), ponteiro(true), entrada('B', TipoEntrada::Tecla), fecha('B'), mostraMensagem('Q', 'D'),
          mapeia('Q'), pedido('Q'), desmapeia('B'), ponteiro(false), fora(), foco('Q'), entrada('Q', TipoEntrada::Tecla),
          entrada('Q', TipoEntrada::Tecla)},
         "devolver", false, "", "fQtQtQ"},
        // xfwm4 and openbox focus a new window as they map it: the map request went out before the
        // program heard of the click, and the toolkit's own request is kept in.
        {"a pergunta mostrada enquanto o usuário clica em outra aplicação, focada pelo gerenciador ao mapeá-la", "MDP",
         {semEntradas(), ponteiro(true), mostraMensagem('Q', 'D'), ponteiro(false), fora(), mapeia('Q'), pedido('Q'),
          foco('Q'), entrada('Q', TipoEntrada::Tecla)},
         "devolver", false, "", "pQfQtQ"},
        {"com o ponteiro sobre o programa, o gerenciador que entrega o teclado à outra aplicação", "MD",
         {semEntradas(), ponteiro(true), entrada('D', TipoEntrada::Tecla), fecha('D'), desmapeia('D'), fora(),
          foco('M')},
         "pedir M", true},
    });
}

// A key reaching the program after a focus the program did not count is kept from it only when
// it would answer what the user has not seen; with nothing waiting, every key reaches the window.
TEST(PosseTeclado, TeclaSoNaoRespondeOQueOUsuarioNaoViu) {
    verificar({
        {"a outra aplicação fecha e o teclado cai no diálogo, sem nada esperando: nenhuma tecla se perde", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('D'), teclaEm('D'), teclaEm('D'), teclaEm('D')}, "contar D", true,
         "", "fD"},
        {"com uma pergunta retida: só a tecla que a traz", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), outraSai(), foco('D'), teclaEm('D'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "fDtD"},
    });
}

// The user's input counts for the move of the keyboard that follows it, and for a moment: a
// click on the desktop that moves no keyboard, or another application's menu opened with Alt+F
// and closed with Escape (a grab that switched nothing), does not make a later late grant or
// fallback the user's return. A switch that ends as its modifier is let go is the user's, whether
// the window manager moves the keyboard before or after it lets go of it.
TEST(PosseTeclado, EntradaValeSoParaOMovimentoSeguinte) {
    verificar({
        {"um clique na área de trabalho que leva o teclado a nenhuma janela, e o pedido concedido tarde", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), cliqueAlhures(), nenhuma(),
          foco('Q')},
         "", false, "", "fQ"},
        {"o menu da outra aplicação aberto por Alt+F e fechado por Escape, e o pedido concedido tarde", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), fora(), teclaQualquer(), captura(true),
          teclaQualquer(), captura(false), foco('Q')},
         "devolver", false, "", "fQ"},
        {"o mesmo menu, e o gerenciador que devolve o teclado ao programa", "MD",
         {cliqueNaOutra(), fora(), teclaQualquer(), captura(true), teclaQualquer(), captura(false), foco('D')},
         "devolver", false, "", "fD"},
        {"Alt+Tab: o gerenciador solta o teclado antes de movê-lo", "MD",
         {pede('M'), fora(), mostra('Q', 'D'), teclaQualquer(), captura(true), teclaQualquer(), soltura(),
          captura(false), foco('M')},
         "pedir M; reter Q; liberar Q", true},
        {"o clique na outra aplicação já moveu o teclado uma vez: o gerenciador que o devolve ao programa", "MDP",
         {cliqueNaOutra(), fora(), espera(PosseTeclado::cMOMENTO_MS / 2), foco('M')}, "devolver", false, "", "fM"},
    });
}

// A request for the keyboard on its way out (the toolkit's own, or the program's) leaves only while
// the user works in the program and is not on the way elsewhere (a click outside the program that
// the keyboard has not followed yet, a switch held), and not for the window that has the keyboard
// already: it would change nothing, and a window manager that grants it late would take the
// keyboard from a user who has just gone elsewhere. A window shown again is new: a request for it
// leaves.
TEST(PosseTeclado, PedidoSaiSoComOUsuarioNoProgramaEParaOutraJanela) {
    verificar({
        {"uma pergunta nova", "MD", {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q')}, "", true},
        {"com o usuário fora", "MD", {cliqueNaOutra(), fora(), pedido('D')}, "", false, "", "pD"},
        {"a janela que já tem o teclado", "MD", {pedido('D')}, "", true, "", "pD"},
        {"a janela fechada e mostrada de novo antes de o sistema de janelas dizer algo", "MDQ",
         {fecha('Q'), mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q')}, "", true},
        {"depois de um clique em outra aplicação, antes que o teclado vá para lá", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueNaOutra(), pedido('Q'), pede('M')}, "", true, "", "pQ"},
        {"durante um Alt+Tab", "MD", {teclaQualquer(), captura(true), pedido('M')}, "", true, "", "pM"},
        {"de volta no programa depois do clique fora", "MD",
         {cliqueNaOutra(), fora(), cliqueEm('D'), foco('D'), mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q')}, "",
         true},
        {"sem a extensão de entrada, o ponteiro fora do programa não retém pedido algum", "MD",
         {semEntradas(), ponteiro(false), mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q')}, "", true},
    });
}

// A window of the program that gets the keyboard while a modal window is above it takes no key:
// it passes the keyboard to the modal window, once, whether the window manager handed it there
// (as one closes, or after the user came back) or the user clicked it. Help opened from the modal
// window is not blocked by it.
TEST(PosseTeclado, JanelaBloqueadaPassaOTecladoAModal) {
    verificar({
        {"o gerenciador deixa o teclado na janela principal depois de fechar uma pergunta", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), foco('M')}, "pedir D", true},
        {"pedida uma vez só até o teclado se mover", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('M'), semNoticias(), foco('D')}, "pedir D", true},
        {"a caixa sobre a janela de progresso: a janela de progresso a passa à caixa", "MDP",
         {mostraMensagem('B', 'D'), mapeia('B'), foco('P')}, "pedir B", true},
        // xfwm4 hands the keyboard to the main window as the application the user went to closes.
        {"o teclado que vem sem o usuário e fica numa janela bloqueada passa à modal; as teclas chegam todas", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('M'), pedido('D'), foco('D'), teclaEm('D'), teclaEm('D')},
         "pedir D; contar D", true, "", "fMfD"},
        {"e com uma pergunta retida: só a tecla que a traz", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), outraSai(), foco('M'), foco('D'), teclaEm('D'),
          teclaEm('Q')},
         "reter Q; pedir D; liberar Q", true, "", "fMfDtD"},
        {"durante a devolução nada é passado", "MD", {cliqueNaOutra(), fora(), foco('M'), pedido('D')}, "devolver",
         false, "", "fMpD"},
        {"o usuário volta com o teclado numa janela bloqueada", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), cliqueNaOutra(), fora(), foco('M'), cliqueEm('M')},
         "devolver; contar M; pedir D", true, "", "fM"},
        {"a ajuda aberta do diálogo não é bloqueada por ele", "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), foco('H')}, "", true},
    });
}

// The application the user went to closes (by its own key or button, or killed): the window
// manager hands the keyboard to a window of the program, which the user did not choose. Nothing
// is given back to an application that is gone; the question waits until the user's first key or
// click in the program, and the key that brings it answers nothing.
TEST(PosseTeclado, AplicacaoParaOndeOUsuarioFoiFecha) {
    verificar({
        {"morta: o teclado que cai no diálogo não é a volta", "MD",
         {fora(), mostraMensagem('Q', 'D'), outraSai(), nenhuma(), foco('D')}, "reter Q", false, "Q", "fD"},
        {"fechada pelo seu botão: o clique que a fechou não é a volta", "MD",
         {fora(), mostraMensagem('Q', 'D'), cliqueNaOutra(), outraSai(), foco('D')}, "reter Q", false, "Q", "fD"},
        {"fechada pela barra de tarefas", "MD",
         {fora(), mostraMensagem('Q', 'D'), cliqueAlhures(), outraSai(), foco('D')}, "reter Q", false, "Q", "fD"},
        {"fechada por uma tecla sua", "MD",
         {fora(), mostraMensagem('Q', 'D'), teclaQualquer(), outraSai(), foco('D')}, "reter Q", false, "Q", "fD"},
        {"fechada por Alt+F4, uma tecla do gerenciador", "MD",
         {fora(), mostraMensagem('Q', 'D'), teclaQualquer(), captura(true), teclaQualquer(), outraSai(), foco('D'),
          soltura(), captura(false)},
         "reter Q", false, "Q", "fD"},
        {"depois, a primeira tecla no programa mostra a pergunta e não a responde", "MD",
         {fora(), mostraMensagem('Q', 'D'), outraSai(), foco('D'), teclaEm('D')}, "reter Q; liberar Q", true, "",
         "fDtD"},
        {"depois, um clique no programa mostra a pergunta", "MD",
         {fora(), mostraMensagem('Q', 'D'), outraSai(), foco('D'), cliqueEm('D')}, "reter Q; liberar Q", true, "",
         "fD"},
        {"com a pergunta na tela: a primeira tecla não a responde", "MDB",
         {fora(), outraSai(), foco('B'), teclaEm('B'), teclaEm('B')}, "contar B", true, "", "fBtB"},
        {"o gerenciador que reinicia a tira da tela e a põe de novo: o teclado volta para lá", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), outraSai(), outraVolta(), foco('D'), fora()},
         "reter Q; devolver", false, "Q", "fD"},
        {"durante a devolução: o teclado fica", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), foco('D'), outraSai(), semNoticias(), foco('M')},
         "reter Q; devolver; pedir D",
         false, "Q", "fDfM"},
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
        {"e o usuário volta com um clique", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), desmapeia('M'), desmapeia('D'), nenhuma(), mapeia('M'),
          mapeia('D'), foco('D'), cliqueEm('D')},
         "reter Q; devolver; liberar Q", true, "", "fD"},
    });
}

// The user leaves by Alt+Tab, the switch over: no cause of the machine's is left, and no act.
std::vector<Passo> sairPorAlternancia() {
    return {teclaQualquer(), captura(true), teclaQualquer(), soltura(), fora(), captura(false)};
}

// Whose doing the keyboard's coming to a window of the program is, while the user is away: each
// cell of the table (the user's latest act against the machine's cause) reached by the events
// that make it, with the outcome the program acts on. The user's act that brings the keyboard
// here wins over every cause but the application the user went to leaving the screen; the
// user's act in the application the user went to wins over everything; with neither, a cause is
// no return, and no cause is the return.
TEST(PosseTeclado, QuemMoveuOTecladoUmaLinhaPorCelula) {
    using A = AtoUsuario;
    using C = CausaMaquina;
    using V = Veredito;
    // The machine's cause: the windows on screen, the events that make it (the user away), and
    // the window the keyboard comes to.
    struct Causa {
        std::string abertas;
        std::vector<Passo> antes;
        std::vector<Passo> depoisDoAto;
        char janela;
    };
    const std::map<C, Causa> causas = {
        {C::Nenhuma, {"MD", sairPorAlternancia(), {}, 'D'}},
        // Closed by its button, by Alt+F4, from the task bar: the user's act comes first.
        {C::OutraSaiu, {"MD", sairPorAlternancia(), {outraSai()}, 'D'}},
        // The keyboard came to the dialog without the user a while ago, and is being given back.
        {C::Repasse, {"MD", {cliqueNaOutra(), fora(), foco('D'), espera(PosseTeclado::cMOMENTO_MS)}, {}, 'M'}},
        // The question's own request, let out before the user left.
        {C::Concessao,
         {"MD", Passos{mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), sairPorAlternancia()}, {}, 'Q'}},
        {C::Fechamento, {"MDP", Passos{sairPorAlternancia(), fecha('P'), desmapeia('P')}, {}, 'D'}},
        // The click into the other application has moved the keyboard there once.
        {C::Recuo, {"MD", {cliqueNaOutra(), fora()}, {}, 'D'}},
    };
    // The user's act: the events before the keyboard comes, and after (a switch ends as its
    // modifier is let go; KWin moves the keyboard before).
    auto ato = [](A a, char janela) -> std::pair<std::vector<Passo>, std::vector<Passo>> {
        switch (a) {
            case A::Nenhum: return {};
            case A::NaoOuvido: return {{semEntradas()}, {}};
            case A::Troca: return {{teclaQualquer(), captura(true), teclaQualquer()}, {soltura(), captura(false)}};
            case A::Apontou: return {{aponta(janela)}, {}};
            case A::Painel: return {{cliqueAlhures()}, {}};
            case A::NaOutra: return {{teclaQualquer()}, {}};
        }
        return {};
    };
    const struct {
        A ato;
        C causa;
        V veredito;
    } celulas[] = {
        {A::Nenhum, C::Nenhuma, V::NaoVolta},  // a script's activation
        {A::NaoOuvido, C::Nenhuma, V::Volta},  // no input heard outside: the benefit of the doubt
        {A::NaoOuvido, C::OutraSaiu, V::NaoVolta},
        {A::NaoOuvido, C::Repasse, V::NaoVolta},
        {A::NaoOuvido, C::Concessao, V::NaoVolta},
        {A::NaoOuvido, C::Fechamento, V::NaoVolta},
        {A::NaoOuvido, C::Recuo, V::NaoVolta},
        {A::Nenhum, C::OutraSaiu, V::NaoVolta},
        {A::Nenhum, C::Repasse, V::NaoVolta},
        {A::Nenhum, C::Concessao, V::NaoVolta},  // the switch that took the user away counts no more
        {A::Nenhum, C::Fechamento, V::NaoVolta},
        {A::Nenhum, C::Recuo, V::NaoVolta},
        {A::Troca, C::Nenhuma, V::Volta},
        {A::Troca, C::OutraSaiu, V::NaoVolta},  // Alt+F4
        {A::Troca, C::Repasse, V::Volta},
        {A::Troca, C::Concessao, V::Volta},  // KWin moves the keyboard before Alt is let go
        {A::Troca, C::Fechamento, V::Volta},
        {A::Troca, C::Recuo, V::Volta},
        {A::Apontou, C::Nenhuma, V::Volta},
        {A::Apontou, C::OutraSaiu, V::NaoVolta},
        {A::Apontou, C::Repasse, V::Volta},  // the keyboard is with the program: no move comes
        {A::Apontou, C::Concessao, V::Volta},  // pointing back a moment after a window showed
        {A::Apontou, C::Fechamento, V::Volta},
        {A::Apontou, C::Recuo, V::Volta},
        {A::Painel, C::Nenhuma, V::Volta},
        {A::Painel, C::OutraSaiu, V::NaoVolta},  // closed from the task bar
        {A::Painel, C::Repasse, V::Volta},
        {A::Painel, C::Concessao, V::Volta},  // back by the task bar a moment after a window showed
        {A::Painel, C::Fechamento, V::Volta},
        {A::Painel, C::Recuo, V::Volta},  // a click into another program, then its task button
        {A::NaOutra, C::Nenhuma, V::NaoVolta},  // a script's activation while the user types elsewhere
        {A::NaOutra, C::OutraSaiu, V::NaoVolta},
        {A::NaOutra, C::Repasse, V::NaoVolta},
        {A::NaOutra, C::Concessao, V::NaoVolta},
        {A::NaOutra, C::Fechamento, V::NaoVolta},
        {A::NaOutra, C::Recuo, V::NaoVolta},
    };
    std::set<std::pair<A, C>> vistas;
    for (const auto& c : celulas) {
        const Causa& causa = causas.at(c.causa);
        const auto [antesDoFoco, depoisDoFoco] = ato(c.ato, causa.janela);
        Passos passos{};
        passos.insert(passos.end(), causa.antes.begin(), causa.antes.end());
        passos.insert(passos.end(), antesDoFoco.begin(), antesDoFoco.end());
        passos.insert(passos.end(), causa.depoisDoAto.begin(), causa.depoisDoAto.end());
        passos.push_back(foco(causa.janela));
        passos.insert(passos.end(), depoisDoFoco.begin(), depoisDoFoco.end());
        Posse p;
        p.abrir(causa.abertas);
        p.dar(passos);
        static const char* const atos[] = {"nenhum", "não ouvido", "troca", "apontou", "painel", "na outra"};
        static const char* const nomesCausas[] = {"nenhuma",    "a outra saiu", "repasse",
                                                  "concessão", "fechamento",   "recuo"};
        const std::string nome =
            std::string(atos[static_cast<int>(c.ato)]) + " x " + nomesCausas[static_cast<int>(c.causa)];
        const QuemMoveu& d = p.posse.ultimaDecisao();
        EXPECT_EQ(d.ato, c.ato) << nome;
        EXPECT_EQ(d.causa, c.causa) << nome;
        EXPECT_EQ(d.veredito, c.veredito) << nome;
        EXPECT_EQ(cQUEM_MOVEU[static_cast<std::size_t>(c.ato)][static_cast<std::size_t>(c.causa)], c.veredito) << nome;
        EXPECT_EQ(p.posse.temTeclado(), c.veredito != V::NaoVolta) << nome;
        vistas.insert({c.ato, c.causa});
    }
    EXPECT_EQ(vistas.size(), static_cast<std::size_t>(cATOS * cCAUSAS));
}

// The outcomes as the user lives them: back by the task bar or by pointing a moment after a
// window showed, the dialog has the keyboard and every key reaches it; a return no act of the
// user's made (a script's activation) shows the question held, but the first key answers
// nothing; while the user types in the other application, nothing of the program shows.
TEST(PosseTeclado, AVoltaComoOUsuarioAVive) {
    verificar({
        // Ctrl+N, a click into another program and "ab", the program's button on the task bar.
        {"Ctrl+N, outro programa, e de volta pela barra de tarefas", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), pedido('N'), foco('N'), cliqueNaOutra(), fora(),
          teclaQualquer(), teclaQualquer(), cliqueAlhures(), foco('N'), teclaEm('N'), teclaEm('N'), teclaEm('N')},
         "", true},
        {"e de volta apontando, onde o teclado segue o ponteiro", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), pedido('N'), foco('N'), apontaNaOutra(), foraApontada(),
          teclaQualquer(), aponta('N'), foco('N'), teclaEm('N')},
         "", true},
        // KWin lets go of the keyboard and grabs it again as its switcher opens, and may move the
        // keyboard to the program in between, before Alt is let go.
        {"de volta por Alt+Tab no KWin", "MD",
         Passos{mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), foco('Q'), cliqueNaOutra(), fora(),
                teclaQualquer(), teclaQualquer(), captura(true), captura(false), foco('Q'), captura(true), soltura(),
                captura(false), teclaEm('Q')},
         "", true},
        {"a ativação de um programa auxiliar com a pergunta retida não é a volta: ela fica retida, o teclado volta",
         "MD",
         Passos{sairPorAlternancia(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cMOMENTO_MS), foco('D'),
                teclaEm('D')},
         "reter Q; devolver", false, "Q", "fDtD"},
        {"e um clique no programa é a volta: a pergunta aparece", "MD",
         Passos{sairPorAlternancia(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cMOMENTO_MS), foco('D'),
                cliqueEm('D'), teclaEm('Q')},
         "reter Q; devolver; liberar Q", true, "", "fD"},
        {"a mesma ativação com o usuário digitando na outra aplicação", "MD",
         Passos{sairPorAlternancia(), mostraMensagem('Q', 'D'), teclaQualquer(), foco('D'), teclaEm('D')},
         "reter Q; devolver", false, "Q", "fDtD"},
        {"sem nada esperando, também não", "MD",
         Passos{sairPorAlternancia(), espera(PosseTeclado::cMOMENTO_MS), foco('D'), teclaEm('D')}, "devolver", false, "",
         "fDtD"},
        {"apontando para o programa com o teclado já nele", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), foco('Q'), cliqueNaOutra(), fora(), outraSai(), foco('D'),
          espera(PosseTeclado::cMOMENTO_MS), aponta('D'), teclaEm('Q')},
         "pedir Q; contar D", true, "", "fD"},
    });
}

// A pointing is judged by what the keyboard does in the moment after it, the first time as every
// time, with nothing learnt. The pointer moved into another application's window: a
// window shown then is held and a request then is kept in, until the keyboard goes there (the user
// left, as by a click there) or the moment passes (the user stayed: what waited shows, and a
// message shown so answers no key until the user's first key or click in the program). A move of
// the keyboard among the program's windows meanwhile (a closing's hand-on, a grant) answers
// nothing, and gives the keyboard to no one.
TEST(PosseTeclado, ApontarEhJulgadoPeloQueOTecladoFaz) {
    verificar({
        // Focus following the mouse, a fresh start: S on the backup's first question, the pointer
        // straight into another program, "abc" and Enter there.
        {"S e o ponteiro direto na outra aplicação, a primeira vez: a pergunta seguinte fica retida", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), mostraMensagem('Q', 'D'), desmapeia('B'), foraApontada(),
          teclaQualquer(), teclaQualquer(), teclaQualquer()},
         "reter Q", false, "Q"},
        // openbox lets the keyboard follow the pointer 200 ms after it arrives: the closing's
        // hand-on comes first.
        {"e o gerenciador entrega o teclado à janela abaixo antes de segui-lo", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), nenhuma(), foco('D'), mostraMensagem('Q', 'D'),
          foraApontada(), teclaQualquer()},
         "reter Q", false, "Q"},
        // The hand-on outdates openbox's follow, which never comes: the keyboard stays with the
        // program, given to no one, and the question shows unseen.
        {"e o seguir que o gerenciador perde ao entregar o teclado", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), nenhuma(), foco('D'), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        // The pointer back on the dialog, its crossing taken for a still pointer (a window of the
        // program opened or closed under it just then): the key is typed looking at the program.
        {"e o ponteiro de volta sobre o programa, sem apontar ouvido: a primeira tecla responde", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), nenhuma(), foco('D'), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'), ponteiro(true), teclaEm('Q')},
         "reter Q; liberar Q", true},
        {"mas o primeiro clique não responde, mesmo com o ponteiro sobre o programa", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), nenhuma(), foco('D'), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'), ponteiro(true), cliqueEm('Q'), cliqueEm('Q')},
         "reter Q; liberar Q", true, "", "cQ"},
        {"o ponteiro que já saiu de lá: a pergunta aparece passado o momento", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), nenhuma(), foco('D'), mostraMensagem('Q', 'D'),
          espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"a pergunta já mapeada, focada pelo gerenciador depois que o ponteiro saiu, e o teclado o segue", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), apontaNaOutra(), mapeia('Q'),
          pedido('Q'), foco('Q'), foraApontada(), teclaQualquer()},
         "", false, "", "pQ"},
        // icewm neither focuses the question as it maps it nor follows the pointer any more.
        {"a pergunta mapeada logo depois do apontar, e nada do teclado: pedida passado o momento", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D'), mostraMensagem('Q', 'D'), apontaNaOutra(), mapeia('Q'),
          pedido('Q'), espera(PosseTeclado::cAPONTAR_MS)},
         "pedir Q", true, "", "pQ"},
        {"ou não o segue mais: o teclado fica na pergunta", "MDB",
         {teclaEm('B'), fecha('B'), mostraMensagem('Q', 'D'), desmapeia('B'), apontaNaOutra(), mapeia('Q'),
          pedido('Q'), foco('Q'), espera(PosseTeclado::cAPONTAR_MS)},
         "", true, "", "pQ"},
        // Click to focus: the keyboard does not follow.
        {"o teclado não vai para lá: a pergunta aparece passado o momento, e sua primeira tecla não responde", "MDB",
         Passos{teclaEm('B'), fecha('B'), apontaNaOutra(), mostraMensagem('Q', 'D'), desmapeia('B'), foco('D'),
                espera(PosseTeclado::cAPONTAR_MS - 1), espera(1), mapeia('Q'), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"e o pedido retido é feito passado o momento", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), apontaNaOutra(), pedido('Q'), espera(PosseTeclado::cAPONTAR_MS),
          foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "pedir Q", true, "", "pQtQ"},
        // Typed as the pointer arrives elsewhere, before any window manager has moved the keyboard:
        // not the user being here.
        {"teclas que chegam ao programa com o ponteiro a caminho da outra não mostram a pergunta", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), teclaEm('D'), teclaEm('D')}, "reter Q", true, "Q"},
        {"ela aparece passado o momento, e a tecla seguinte não a responde", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), teclaEm('D'), teclaEm('D'), espera(PosseTeclado::cAPONTAR_MS),
          mapeia('Q'), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"o usuário volta a apontar para o programa antes que o teclado saia", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), aponta('D')}, "reter Q; liberar Q", true},
        // Click to focus, after a script warped the pointer onto another program and activated it
        // (the keyboard followed the pointer once) and the user clicked back: Ctrl+N with the
        // pointer moved over the other program.
        {"Ctrl+N com o ponteiro levado sobre a outra aplicação: o diálogo fica com o teclado", "M",
         Passos{apontaNaOutra(), foraApontada(), cliqueEm('M'), foco('M'), espera(PosseTeclado::cMOMENTO_MS),
                teclaEm('M'), mostra('N', 'M'), apontaNaOutra(), mapeia('N'), pedido('N'),
                foco('N'), teclaEm('N'), teclaEm('N')},
         "", true, "", "pN"},
        {"o teclado que vai a outra aplicação que não a apontada, num fechamento, não é o apontar", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), fora(), espera(PosseTeclado::cAPONTAR_MS),
          foco('D')},
         "pedir D", true},
        // A press on the desktop or a panel that moves no keyboard.
        {"um clique na área de trabalho que não move o teclado: a janela mostrada aparece passado o momento", "MD",
         {cliqueAlhures(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cMOMENTO_MS - 1), espera(1)},
         "reter Q; liberar Q", true},
        {"ainda retida um instante antes", "MD",
         {cliqueAlhures(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cMOMENTO_MS - 1)}, "reter Q", true, "Q"},
        {"e o pedido retido é feito de novo", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueAlhures(), pedido('Q'), espera(PosseTeclado::cMOMENTO_MS)},
         "pedir Q", true, "", "pQ"},
        // metacity ignored the click into another program: the question's request asked again as
        // the moment passes meets the user's Enter typed for that program.
        {"e a primeira tecla depois não responde a pergunta", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueNaOutra(), pedido('Q'), espera(PosseTeclado::cMOMENTO_MS),
          foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "pedir Q", true, "", "pQtQ"},
        {"a não ser que sua janela já não seja para onde o teclado vai", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueAlhures(), pedido('Q'), fecha('Q'),
          espera(PosseTeclado::cMOMENTO_MS)},
         "", true, "", "pQ"},
        {"ou já tenha o teclado", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueAlhures(), pedido('Q'), foco('Q'),
          espera(PosseTeclado::cMOMENTO_MS)},
         "", true, "", "pQ"},
        {"ou outra modal a bloqueie", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), cliqueAlhures(), pedido('Q'), mostraMensagem('R', 'Q'),
          espera(PosseTeclado::cMOMENTO_MS)},
         "reter R; liberar R", true, "", "pQ"},
        {"o teclado que chega ao programa encerra a espera", "MD",
         {cliqueAlhures(), mostraMensagem('Q', 'D'), foco('D')}, "reter Q; liberar Q", true},
        {"e a saída de fato a mantém", "MD",
         {cliqueAlhures(), mostraMensagem('Q', 'D'), fora(), espera(PosseTeclado::cMOMENTO_MS)}, "reter Q", false, "Q"},
        // The window manager hands the keyboard to the window below a closing before it handles
        // the click: the way into another application is answered only as the keyboard gets there.
        {"o clique na outra aplicação, e o gerenciador entrega o teclado ao diálogo antes de atendê-lo", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), cliqueNaOutra(), foco('D'), teclaEm('D'), fora()}, "devolver",
         false, "", "fDtD"},
        {"e a nenhuma janela antes", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), cliqueNaOutra(), nenhuma(), foco('D'), fora()}, "devolver", false,
         "", "fD"},
    });
}

// A window of the program with the keyboard closes and the server's focus falls back on the pointer
// (openbox sets it so), and the pointer goes into another program before the window manager hands
// the keyboard on (busy, or a moment late): keys reach that program only until then, and that is no
// place the user chose. The pointing is answered by where the hand-on lands (a window of the
// program, where the keyboard does not follow the pointer: the user stayed; the program pointed
// at, where it does: the user went), or by the user's key or press in that program meanwhile.
TEST(PosseTeclado, PonteiroNaOutraDuranteAEntregaDoTeclado) {
    // S on the backup's question, the pointer onto the other program a tenth of a second later.
    const Passos questao{teclaEm('B'), fecha('B'), desmapeia('B'), nenhuma(), apontaNaOutra(), sobOPonteiro()};
    // Esc on a dialog over the main window, the same.
    const Passos dialogo{teclaEm('D'), fecha('D'), desmapeia('D'), nenhuma(), apontaNaOutra(), sobOPonteiro()};
    verificar({
        {"clique para focar: o gerenciador entrega ao diálogo, nada é devolvido", "MDB",
         Passos{questao, foco('D'), teclaEm('D')}, "", true},
        {"e a pergunta seguinte aparece passado o momento, sua primeira tecla sem resposta", "MDB",
         Passos{questao, mostraMensagem('Q', 'D'), foco('D'), espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'),
                foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"o diálogo fechado: o gerenciador entrega à janela principal", "MD", Passos{dialogo, foco('M')}, "", true},
        {"o teclado seguindo o ponteiro: o gerenciador entrega ao programa apontado, o usuário foi", "MDB",
         Passos{questao, foraApontada(), mostraMensagem('Q', 'D'), teclaQualquer()}, "reter Q", false, "Q"},
        {"uma tecla na outra aplicação antes da entrega: a escolha do usuário", "MDB",
         Passos{questao, teclaQualquer(), foco('D')}, "devolver", false, "", "fD"},
        {"um clique nela: o mesmo", "MDB", Passos{questao, cliqueNaOutra(), foco('D')}, "devolver", false, "",
         "fD"},
        {"um clique no programa: o usuário ficou", "MDB", Passos{questao, cliqueEm('D'), foco('D')}, "", true},
        {"a entrega chega ao diálogo e o usuário digita nele: a caminho ainda, a pergunta seguinte espera o momento",
         "MDB",
         Passos{questao, foco('D'), teclaEm('D'), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS),
                mapeia('Q'), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"o gerenciador parado além do momento: a entrega segue, a janela abaixo pedida", "MD",
         Passos{dialogo, espera(PosseTeclado::cAPONTAR_MS)}, "pedir M", true},
        // xfwm4 leaves the server's focus on the pointer after a switch: keys go where it is.
        {"fora de uma entrega o ponteiro leva o teclado, como sempre", "MD",
         {nenhuma(), apontaNaOutra(), sobOPonteiro()}, "pedir D", false},
    });
}

// The keyboard is given to another application only back where the user's own press, key or
// switch sent it, or where it followed the user's pointing (where the keyboard follows the
// pointer, pointing is the user's choice of window, even with nothing typed there yet): never
// where the user only pointed and the keyboard went elsewhere, never to an application that took
// it by itself, never after the user's press on the desktop sent it to no window. Then it stays
// with the program, what waits keeps waiting, and the user's first key or click in the program is
// the return. A window manager that restarts moves it to no window by itself: where the user sent
// it still holds.
TEST(PosseTeclado, DevolvidoSoAondeOUsuarioOMandou) {
    verificar({
        // An activation nobody made (a script's), of the dialog or of the held question's window:
        // the keys typed for the other application answer nothing, and the question stays held.
        {"o teclado seguiu o ponteiro, nada digitado lá: devolvido", "MD",
         {apontaNaOutra(), foraApontada(), mostraMensagem('Q', 'D'), foco('D'), teclaEm('D'), teclaEm('Q')},
         "reter Q; devolver", false, "Q", "fDtDtQ"},
        {"e a janela principal ativada: devolvido", "MD",
         {apontaNaOutra(), foraApontada(), espera(1200), foco('M'), teclaEm('M')}, "devolver", false, "", "fMtM"},
        {"o teclado não foi aonde o ponteiro apontou: fica com o programa", "MD",
         {apontaNaOutra(), fora(), foco('D'), teclaEm('D'), teclaEm('D')}, "contar D", true, "", "fD"},
        {"foi aonde o ponteiro apontou, mas passado o momento: fica com o programa", "MD",
         {apontaNaOutra(), espera(PosseTeclado::cAPONTAR_MS), foraApontada(), foco('D'), teclaEm('D'), teclaEm('D')},
         "contar D", true, "", "fD"},
        {"e digitado lá: devolvido", "MD", {apontaNaOutra(), foraApontada(), teclaQualquer(), foco('D')}, "devolver",
         false, "", "fD"},
        {"e um clique lá: devolvido", "MD", {apontaNaOutra(), foraApontada(), cliqueNaOutra(), foco('D')}, "devolver",
         false, "", "fD"},
        {"levado por outra aplicação, sem ato do usuário: fica com o programa", "MD", {fora(), foco('D')}, "", false, "",
         "fD"},
        {"mandado pela barra de tarefas a outra aplicação: devolvido", "MD", {cliqueAlhures(), fora(), foco('D')},
         "devolver", false, "", "fD"},
        {"um clique na área de trabalho depois: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), nenhuma(), foco('D')}, "", false, "", "fD"},
        {"o gerenciador o leva a nenhuma janela por si: ainda devolvido", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), foco('D')}, "devolver", false, "", "fD"},
        {"o usuário voltou e saiu de novo sem ato ouvido: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), cliqueEm('D'), foco('D'), fora(), foco('D')}, "", false, "", "fD"},
        // KWin moves the keyboard out of the application clicked and back within 2 ms; a script
        // then activates the program's window.
        {"o gerenciador o tira da outra aplicação e o devolve a ela: ainda devolvido", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), foraDeVolta(), espera(1300), foco('D')}, "devolver", false, "", "fD"},
        {"e digitado lá antes", "MD",
         {cliqueNaOutra(), fora(), teclaQualquer(), nenhuma(), foraDeVolta(), nenhuma(), foraDeVolta(), foco('D')},
         "devolver", false, "", "fD"},
        {"S na pergunta e o clique na outra enquanto ela fecha, o teclado tirado de lá e devolvido", "MDB",
         {teclaEm('B'), fecha('B'), cliqueNaOutra(), desmapeia('B'), fora(), nenhuma(), foraDeVolta(), espera(1300),
          foco('M'), teclaEm('M')},
         "devolver", false, "", "fMtM"},
        // The keyboard's own move to another application chose nothing: it goes back to the one
        // the user chose (the desktop layer knows its window).
        {"mas levado de lá por si a outra aplicação: devolvido à que o usuário escolheu", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), fora(), espera(1300), foco('D')}, "devolver", false, "", "fD"},
        {"mas a escolhida saída da tela antes: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), outraSai(), fora(), espera(1300), foco('D')}, "", false, "", "fD"},
        {"e uma tecla na outra, que o usuário escolhe assim: devolvido lá", "MD",
         {cliqueNaOutra(), fora(), outraSai(), fora(), teclaQualquer(), espera(1300), foco('D')}, "devolver", false, "",
         "fD"},
        // The model keeps only what the desktop layer tells of the application chosen.
        {"a tecla escolhe a aplicação em que o teclado ficou contado, que já se foi: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), outraSai(), ausente(), teclaQualquer(), espera(1300), foco('D')}, "", false, "",
         "fD"},
        {"o clique na outra enquanto ela fecha, e o teclado dado ao programa: nada a devolver", "MD",
         {cliqueNaOutra(), outraSai(), foco('D')}, "", false, "", "fD"},
        {"e levado antes a nenhuma janela", "MD", {cliqueNaOutra(), outraSai(), nenhuma(), foco('D')}, "", false, "",
         "fD"},
        // (The server's focus read ahead of its own event, which tells the same move after.)
        {"a escolhida por uma tecla sai da tela, e o teclado dito lá de novo sem o usuário: nada a devolver", "MD",
         {fora(), teclaQualquer(), outraSai(), foraDeVolta(), espera(1300), foco('D')}, "", false, "", "fD"},
        // A click on the bare desktop, answered by the keyboard going to no window, chose none.
        {"um clique na área de trabalho, e o teclado levado ao programa por si: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), nenhuma(), espera(1300), foco('D')}, "", false, "", "fD"},
        // Back by pointing, the keyboard following: the press that chose the other application is
        // answered, and a later move out of it and back is the window manager's alone.
        {"o usuário voltou apontando, e o teclado tirado da outra aplicação e devolvido a ela: nada a devolver", "MD",
         {cliqueNaOutra(), fora(), aponta('D'), foco('D'), nenhuma(), foraDeVolta(), espera(1300), foco('D')},
         "pedir D", false, "", "fD"},
        // A press on another application the keyboard did not follow, then keys in the program:
        // the user chose the program after all.
        {"o clique na outra que o teclado não seguiu, teclas no programa, e o teclado levado lá por si", "MD",
         {cliqueNaOutra(), teclaEm('D'), foraDeVolta(), espera(1300), foco('D')}, "", false, "", "fD"},
    });
}

// A window manager that takes the screen (where none ran, or in the place of one that was killed)
// knows nothing of where the keyboard was: a request that went to nobody meanwhile was never
// carried out, and as it starts it may put the keyboard on its own window. While the user works in
// the program, with no press or key elsewhere since the keyboard last reached a window, the window
// the keyboard is to reach is asked of it: the destination of a hand-on, else the window that asked
// last, else the one with the keyboard, else the one on top (the modal window over it). Not while
// the user is on the way elsewhere, nor once gone; but the keyboard it took from the program to a
// window of its own, told as another application's, is no going of the user's unless the user's
// press or key sent it there or came there since.
TEST(PosseTeclado, GerenciadorQueChegaRecebeOPedidoDaJanela) {
    verificar({
        {"o aviso mostrado sem gerenciador, seu pedido a ninguém", "MD",
         {mostraMensagem('N', 'D'), mapeia('N'), pedido('N'), gerenciadorChega(), foco('N')}, "pedir ao novo N",
         true},
        {"o fim da cópia sem gerenciador, a janela abaixo pedida em vão", "MDPB",
         {teclaEm('B'), fecha('B'), fecha('P'), desmapeia('B'), desmapeia('P'), nenhuma(), semNoticias(),
          semNoticias(), semNoticias(), semNoticias(), semNoticias(), gerenciadorChega()},
         "pedir D; pedir D; pedir D; pedir D; pedir ao novo D", true},
        {"o gerenciador morto durante a entrega", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), nenhuma(), semNoticias(), gerenciadorChega()},
         "pedir D; pedir ao novo D", true},
        {"nada pedido desde que o teclado chegou: a janela que o tem", "MD", {gerenciadorChega()}, "pedir ao novo D",
         true},
        {"ou a modal que a bloqueia", "MD", {mostraMensagem('N', 'D'), mapeia('N'), foco('D'), gerenciadorChega()},
         "pedir N; pedir ao novo N", true},
        {"o teclado em nenhuma janela: a do topo", "MD", {nenhuma(), gerenciadorChega()}, "pedir D; pedir ao novo D",
         true},
        {"a última janela que pediu, ainda sem resposta: a ajuda, com o teclado no diálogo", "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), gerenciadorChega()}, "pedir ao novo H", true},
        {"mas não a que pediu e já foi respondida: o teclado foi à ajuda e depois ao diálogo", "MD",
         {mostraAjuda('H', 'D'), mapeia('H'), foco('H'), foco('D'), gerenciadorChega()}, "pedir ao novo D", true},
        {"uma tecla no programa depois de um clique na área de trabalho", "MD",
         {cliqueAlhures(), espera(PosseTeclado::cMOMENTO_MS), teclaEm('D'), gerenciadorChega()}, "pedir ao novo D",
         true},
        {"um clique na área de trabalho, e depois o teclado numa caixa: ela", "MD",
         {mostraMensagem('B', 'D'), mapeia('B'), cliqueAlhures(), foco('B'), gerenciadorChega()}, "pedir ao novo B",
         true},
        {"um clique na área de trabalho desde então: nada", "MD",
         {cliqueAlhures(), espera(PosseTeclado::cMOMENTO_MS), gerenciadorChega()}, "", true},
        {"a caminho de outra aplicação: nada", "MD", {cliqueNaOutra(), gerenciadorChega()}, "", true},
        {"o usuário em outra aplicação, o teclado lá: pedido de lá ao novo, que não sabe onde ele está", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega()}, "devolver ao novo", false},
        // The first to start (or one started again) puts the keyboard on a window of its own, told
        // as another application's where it has not named itself yet.
        {"o teclado levado à janela do gerenciador, dita de outra aplicação: o usuário ficou", "MD",
         {fora(), gerenciadorChegaComOTeclado()}, "pedir ao novo D", true},
        {"e de volta ao diálogo sem o usuário antes de ele listar: o toolkit avisado", "MD",
         {fora(), foco('D'), gerenciadorChegaComOTeclado(), teclaEm('D')}, "contar D; pedir ao novo D", true, "",
         "fD"},
        // (Asked of it once the window system has put it on the screen.)
        {"e a pergunta mostrada enquanto isso aparece, sem ser vista", "MD",
         {fora(), mostraMensagem('Q', 'D'), gerenciadorChegaComOTeclado(), mapeia('Q'), foco('Q'), teclaEm('Q'),
          teclaEm('Q')},
         "reter Q; liberar Q; pedir ao novo Q", true, "", "tQ"},
        // The key typed there is the user's latest: the keyboard goes back to the application it
        // was in before, where the window system knows one.
        {"uma tecla lá: o usuário foi", "MD", {fora(), teclaQualquer(), gerenciadorChegaComOTeclado()},
         "devolver ao novo", false},
        {"mas a aplicação de antes já se foi: nada a devolver", "MD",
         {fora(), teclaQualquer(), ausente(), gerenciadorChegaComOTeclado(), foco('D')}, "", false, "", "fD"},
        {"um clique na barra de tarefas depois, e o teclado de volta ao diálogo: o usuário foi", "MD",
         {fora(), cliqueAlhures(), espera(PosseTeclado::cMOMENTO_MS), foco('D'), gerenciadorChegaComOTeclado()}, "",
         false, "", "fD"},
        {"o ponteiro levado a outra aplicação: aqui, e o apontamento julgado", "MD",
         {fora(), apontaNaOutra(), gerenciadorChegaComOTeclado(), espera(PosseTeclado::cAPONTAR_MS)}, "pedir D", true},
        {"o clique que o mandou lá: o usuário foi", "MD", {cliqueAlhures(), fora(), gerenciadorChegaComOTeclado()},
         "", false},
        {"o usuário já em outra aplicação, de onde o gerenciador o levou: devolvido lá", "MD",
         {cliqueNaOutra(), fora(), fora(), gerenciadorChegaComOTeclado()}, "devolver ao novo", false},
        {"o teclado já noutra janela quando ele chega: nada", "MD", {fora(), gerenciadorChega()}, "", false},
    });
    // The request leaves, as a request of the new window manager's, even for the window with the
    // keyboard; the toolkit's own for it after does not.
    Posse p;
    p.abrir("MD");
    p.dar({gerenciadorChega(), pedido('D')});
    EXPECT_EQ(p.registro.acoes, "pedir ao novo D");
    EXPECT_EQ(p.naoOuvidas, "pD");
}

// The moment after a window manager came or went, on its own: whether the keyboard is asked for
// where it belongs, as the moment begins and again in it, with a window manager that has just come
// or with none.
TEST(MomentoDoGerenciador, QuandoOTecladoEhPedidoDeNovo) {
    using Dono = MomentoDoGerenciador::Dono;
    using Teclado = MomentoDoGerenciador::Teclado;
    constexpr std::uint64_t cEVENTO = 10;
    constexpr std::int64_t cMS = 5000;
    const struct {
        std::string nome;
        bool haGerenciador;
        Dono dono;
        Teclado teclado;
        bool agora;    // asked as the moment begins
        bool deNovo;   // asked again in it, the user having done nothing, with time and requests left
    } casos[] = {
        {"o novo, o teclado na janela pedida: pedido assim mesmo, não de novo", true, Dono::Programa, Teclado::NoDono,
         true, false},
        {"o novo, o teclado levado a outra aplicação", true, Dono::Programa, Teclado::NaOutra, true, true},
        {"o novo, o teclado em outra janela do programa", true, Dono::Programa, Teclado::NoPrograma, true, true},
        {"o novo, o teclado em nenhuma janela", true, Dono::Programa, Teclado::EmNenhuma, true, true},
        {"o novo, o usuário em outra aplicação, o teclado em nenhuma janela", true, Dono::OutraAplicacao,
         Teclado::EmNenhuma, true, true},
        {"o novo, o usuário em outra aplicação, o teclado no programa", true, Dono::OutraAplicacao,
         Teclado::NoPrograma, true, true},
        {"o novo, o usuário em outra aplicação, o teclado já lá: pedido assim mesmo, não de novo", true,
         Dono::OutraAplicacao, Teclado::NoDono, true, false},
        {"nenhum, o teclado numa janela do programa: fica", false, Dono::Programa, Teclado::NoDono, false, false},
        {"nenhum, o teclado em outra janela do programa: fica", false, Dono::Programa, Teclado::NoPrograma, false,
         false},
        {"nenhum, o teclado em nenhuma janela: dado", false, Dono::Programa, Teclado::EmNenhuma, true, true},
        {"nenhum, o teclado tomado por outra aplicação, talvez o próximo gerenciador: fica", false, Dono::Programa,
         Teclado::NaOutra, false, false},
        {"nenhum, o usuário em outra aplicação, o teclado no programa: devolvido", false, Dono::OutraAplicacao,
         Teclado::NoPrograma, true, true},
        {"nenhum, o usuário em outra aplicação, o teclado em nenhuma janela: devolvido", false, Dono::OutraAplicacao,
         Teclado::EmNenhuma, true, true},
        {"nenhum, o teclado lá: fica", false, Dono::OutraAplicacao, Teclado::NoDono, false, false},
        {"o usuário a caminho de outra aplicação: nada", true, Dono::Ninguem, Teclado::EmNenhuma, false, false},
    };
    for (const auto& c : casos) {
        MomentoDoGerenciador m;
        m.mudou(c.haGerenciador, c.dono, cEVENTO, cMS);
        EXPECT_EQ(m.pedirAgora(c.teclado), c.agora) << c.nome;
        EXPECT_EQ(m.pedirDeNovo(c.teclado, cEVENTO - 1, cMS + 1), c.deNovo) << c.nome;
    }
    // Again only while the user does nothing, within the moment, a few times at most.
    MomentoDoGerenciador m;
    m.mudou(true, Dono::Programa, cEVENTO, cMS);
    EXPECT_TRUE(m.semAtoDesde(0, cMS)) << "nenhuma entrada do usuário ainda";
    EXPECT_FALSE(m.semAtoDesde(cEVENTO + 1, cMS + 1)) << "uma tecla ou um clique depois";
    EXPECT_FALSE(m.semAtoDesde(cEVENTO - 1, cMS + 2000)) << "passado o momento";
    EXPECT_TRUE(m.semAtoDesde(cEVENTO - 1, cMS + 1999)) << "no fim do momento";
    for (int i = 0; i < MomentoDoGerenciador::cMAX_PEDIDOS_DO_MOMENTO; ++i) {
        EXPECT_TRUE(m.pedirDeNovo(Teclado::EmNenhuma, 0, cMS)) << i;
        m.pediu();
    }
    EXPECT_FALSE(m.pedirDeNovo(Teclado::EmNenhuma, 0, cMS)) << "pedido vezes demais";
    // A change begins the moment anew: its requests, its owner, its window.
    m.mirar(id('D'));
    m.mudou(false, Dono::OutraAplicacao, cEVENTO + 5, cMS + 100);
    EXPECT_TRUE(m.pedirDeNovo(Teclado::EmNenhuma, cEVENTO, cMS + 100));
    EXPECT_EQ(m.alvo(), 0u);
    EXPECT_FALSE(m.haGerenciador());
}

// A window manager that comes or goes is no act of the user's: the keyboard belongs where the
// user's latest press or key was. In the program: the window it is to reach is asked of the new
// window manager, also where the user was counted gone by a move of the keyboard nobody made, and
// again as the window manager moves the keyboard elsewhere by itself, or takes the window off the
// screen and puts it back in its frame, in the moment after (until the user does anything, a few
// times at most); where none runs now, given directly where the keyboard fell on no window (not
// where another application took it: that may be the next window manager starting). In another
// application the user chose, with no press elsewhere since: asked for there of a new window
// manager even where it is there, given back where none runs, and again as the window manager
// takes it from there, or that application comes back on the screen, in the moment after.
TEST(PosseTeclado, GerenciadorQueChegaOuSaiNaoEhAtoDoUsuario) {
    verificar({
        // xfwm4, started again, gives the keyboard to the last application it finds.
        {"o clique no programa, e o teclado levado por si a outra aplicação: pedido ao novo", "MD",
         {cliqueEm('D'), fora(), gerenciadorChega()}, "pedir ao novo D", true},
        {"e ele o leva de novo a outra, por si, no momento seguinte: pedido outra vez", "MD",
         {cliqueEm('D'), gerenciadorChega(), fora()}, "pedir ao novo D; pedir ao novo D", true},
        {"o usuário em outra aplicação, e o novo o leva por si a mais outra: pedido de volta à escolhida", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), fora()}, "devolver ao novo; devolver ao novo", false},
        {"ou a nenhuma janela", "MD", {cliqueEm('D'), gerenciadorChega(), nenhuma()},
         "pedir ao novo D; pedir ao novo D", true},
        {"não depois de um clique do usuário", "MD", {cliqueEm('D'), gerenciadorChega(), cliqueNaOutra(), fora()},
         "pedir ao novo D", false},
        {"nem de uma tecla no programa", "MD", {cliqueEm('D'), gerenciadorChega(), teclaEm('D'), fora()},
         "pedir ao novo D", false},
        {"nem onde o teclado seguiu o ponteiro do usuário", "MD",
         {cliqueEm('D'), gerenciadorChega(), apontaNaOutra(), foraApontada()}, "pedir ao novo D", false},
        // (Two seconds: a loaded window manager takes its windows on within tenths of one.)
        {"ainda no fim do momento", "MD", {cliqueEm('D'), gerenciadorChega(), espera(1900), fora()},
         "pedir ao novo D; pedir ao novo D", true},
        {"nem passado o momento", "MD", {cliqueEm('D'), gerenciadorChega(), espera(2000), fora()},
         "pedir ao novo D", false},
        {"nem mais que algumas vezes", "MD",
         {cliqueEm('D'), gerenciadorChega(), fora(), fora(), fora(), fora(), fora()},
         "pedir ao novo D; pedir ao novo D; pedir ao novo D; pedir ao novo D; pedir ao novo D", false},
        // (A window manager replacing another takes each window off the screen and puts it back in
        // a frame of its own, the keyboard falling from it.)
        {"a janela tirada da tela e posta de volta pelo novo: pedida de novo", "MD",
         {cliqueEm('D'), gerenciadorChega(), desmapeia('D'), nenhuma(), mapeia('D')},
         "pedir ao novo D; pedir ao novo D", true},
        {"e o teclado caído várias vezes enquanto estava fora da tela", "MD",
         {cliqueEm('D'), gerenciadorChega(), desmapeia('D'), nenhuma(), nenhuma(), nenhuma(), nenhuma(), nenhuma(),
          mapeia('D')},
         "pedir ao novo D; pedir ao novo D", true},
        // Its map of the frame follows its map of the window in it, the keyboard given meanwhile.
        {"e a moldura posta na tela depois, com o teclado já na janela: nada mais", "MD",
         {cliqueEm('D'), gerenciadorChega(), desmapeia('D'), nenhuma(), mapeia('D'), foco('D'), mapeia('D')},
         "pedir ao novo D; pedir ao novo D", true},
        {"a pergunta posta de volta com o teclado na janela abaixo: pedida de novo", "MDB",
         {cliqueEm('B'), gerenciadorChega(), desmapeia('B'), foco('D'), mapeia('B')},
         "pedir ao novo B; pedir ao novo B", true},
        {"a caminho de outra aplicação pelo ponteiro: o teclado que vai a outra não é pedido", "MD",
         {apontaNaOutra(), gerenciadorChega(), fora()}, "", false},
        {"a chegada no começo da entrega: ela segue as suas regras", "MDB",
         {teclaEm('B'), fecha('B'), gerenciadorChega(), desmapeia('B'), nenhuma(), semNoticias()},
         "pedir ao novo D; pedir D", true},
        {"a entrega que deixa o teclado em outra aplicação encerra os pedidos do momento", "MDB",
         {teclaEm('B'), fecha('B'), gerenciadorChega(), desmapeia('B'), fora(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias(), outraSai(), outraVolta(), nenhuma()},
         "pedir ao novo D; pedir D", false},
        {"a chegada durante a entrega do teclado: a entrega continua", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), nenhuma(), gerenciadorChega(), semNoticias()},
         "pedir ao novo D; pedir D", true},
        {"o teclado levado na entrega à janela do gerenciador: em nenhuma janela, pedida de novo", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), fora(), gerenciadorChegaComOTeclado(), semNoticias()},
         "pedir D; pedir ao novo D; pedir D", true},
        {"uma tecla com o teclado em nenhuma janela, que se move depois: nada", "M",
         {nenhuma(), teclaQualquer(), nenhuma(), gerenciadorChega()}, "", true},
        {"a troca para outra aplicação: pedido de lá ao novo", "MD",
         {teclaQualquer(), captura(true), teclaQualquer(), fora(), soltura(), captura(false), gerenciadorChega()},
         "devolver ao novo", false},
        {"e o teclado levado de lá a nenhuma janela: devolvido lá", "MD",
         {teclaQualquer(), captura(true), teclaQualquer(), fora(), soltura(), captura(false), nenhuma(),
          gerenciadorChega()},
         "devolver ao novo", false},
        {"uma tecla com o teclado em nenhuma janela: nada", "MD", {fora(), nenhuma(), teclaQualquer(), gerenciadorChega()},
         "", false},
        // A click into an application the keyboard had never been in is placed elsewhere; the
        // server's focus, read as the program's window lost the keyboard, may be told again by its
        // own event after: still where the user went.
        {"o clique que levou o teclado a outra aplicação, o mesmo movimento dito duas vezes", "MD",
         {cliqueAlhures(), fora(), foraDeVolta(), gerenciadorChega()}, "devolver ao novo", false},
        {"mas não depois de um clique na barra de tarefas, já lá: o teclado voltou lá por si", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), espera(PosseTeclado::cMOMENTO_MS), foraDeVolta(),
          gerenciadorChega()},
         "", false},
        // A click on the bare desktop chose no application: the keyboard the window manager hands
        // to the one it was in before, and takes from there, goes nowhere again.
        {"um clique na área de trabalho depois da outra aplicação: nada é devolvido", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), nenhuma(), gerenciadorChega(), fora(), nenhuma(), outraSai(),
          outraVolta()},
         "", false},
        {"e um clique na área de trabalho antes que o teclado saia de lá: nada é devolvido", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), gerenciadorChega(), nenhuma()}, "", false},
        // A window manager that keeps moving the keyboard elsewhere is not fought, and the count of
        // give-backs that went before starts again.
        {"devolvido ao novo poucas vezes, por mais que ele o tire de lá", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), nenhuma(), nenhuma(), nenhuma(), nenhuma(),
          nenhuma()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo", false},
        {"devolvido em vão antes que ele chegue: devolvido de novo ao novo", "MD",
         {cliqueNaOutra(), fora(), foco('D'), semNoticias(), semNoticias(), semNoticias(), semNoticias(),
          gerenciadorChega()},
         "devolver; devolver; devolver; devolver; devolver ao novo", false, "", "fD"},
        {"o usuário que volta apontando: o teclado que cai depois não vai para lá", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), aponta('D'), foco('D'), nenhuma()},
         "devolver ao novo; pedir D", true},
        {"um clique lá antes que ele chegue, e o teclado levado por ele a nenhuma janela: devolvido de novo", "MD",
         {cliqueNaOutra(), fora(), cliqueNaOutra(), gerenciadorChega(), nenhuma()},
         "devolver ao novo; devolver ao novo", false},
        {"o usuário em outra aplicação, o teclado levado a nenhuma janela: devolvido ao novo", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), gerenciadorChega()}, "devolver ao novo", false},
        // icewm replacing another counts that application active already: it carries out no request
        // for it, and leaves the keyboard on no window.
        {"pedido em vão ao novo, o teclado deixado em nenhuma janela: dado lá, uma vez", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; dar lá", false},
        {"mas não onde ele o deixa no programa", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), foco('D'), semNoticias(), semNoticias(), semNoticias(),
          semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo", false, "", "fD"},
        {"nem depois de uma tecla do usuário", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), teclaQualquer(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver; devolver; devolver", false},
        {"nem passado o momento", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          espera(PosseTeclado::cMOMENTO_MS), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo", false},
        // Once in the moment, however often the series of give-backs begins again in it.
        {"e a aplicação saída da tela e de volta depois: pedida de novo, mas dada diretamente uma vez só", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias(), outraSai(), outraVolta(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; dar lá; "
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo",
         false},
        {"e dois momentos seguidos: dado diretamente uma vez em cada", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias(), gerenciadorChega(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; dar lá; "
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo; dar lá",
         false},
        {"nem sem gerenciador, que a recebe direto desde o começo", "MD",
         {cliqueNaOutra(), fora(), gerenciadorSai(), nenhuma(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias(), semNoticias()},
         "devolver ao novo; devolver ao novo; devolver ao novo; devolver ao novo", false},
        {"e a aplicação de volta à tela no momento seguinte: devolvido de novo", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), gerenciadorChega(), outraSai(), outraVolta()},
         "devolver ao novo; devolver ao novo", false},
        // A window manager that replaces another is an arrival, whether or not a moment with none is
        // heard between the two (metacity leaves the keyboard following the pointer as it starts).
        {"o teclado lá, pedido ao novo, e a aplicação posta de volta na tela com ele: nada mais", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), outraSai(), outraVolta()}, "devolver ao novo", false},
        {"o teclado lá, pedido ao novo, e levado por ele a nenhuma janela: devolvido de novo", "MD",
         {cliqueNaOutra(), fora(), gerenciadorChega(), nenhuma()}, "devolver ao novo; devolver ao novo", false},
        {"um momento sem nenhum: o teclado lá fica, e é pedido ao que chega", "MD",
         {cliqueNaOutra(), fora(), gerenciadorSai(), gerenciadorChega(), nenhuma()},
         "devolver ao novo; devolver ao novo", false},
        {"dado diretamente sem nenhum, chegado lá, e pedido ao que chega", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), gerenciadorSai(), fora(), gerenciadorChega(), nenhuma()},
         "devolver ao novo; devolver ao novo; devolver ao novo", false},
        {"dado diretamente sem nenhum, ainda a caminho quando um chega: pedido ao novo", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), gerenciadorSai(), gerenciadorChega()},
         "devolver ao novo; devolver ao novo", false},
        // Killed for good: nobody moves the keyboard on.
        {"o gerenciador saiu com o teclado em nenhuma janela: dado à janela da frente", "M",
         {nenhuma(), gerenciadorSai()}, "pedir M", true},
        {"ou caído a nenhuma janela depois de ele sair", "M", {gerenciadorSai(), nenhuma()}, "pedir M", true},
        {"mas não onde outra aplicação o toma", "M", {gerenciadorSai(), fora()}, "", false},
        {"nem depois de um clique na área de trabalho", "M", {nenhuma(), cliqueAlhures(), gerenciadorSai()}, "", true},
        {"o usuário em outra aplicação, o teclado caído a nenhuma janela: devolvido lá", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), gerenciadorSai()}, "devolver ao novo", false},
    });
}

// Only the user's own acts choose the application the keyboard belongs to: a press on it, a key
// typed in it, a switch or a pointing that the keyboard followed there (the keyboard's move that
// answers them). The keyboard's own moves neither choose nor end a choice, in whatever order they
// are read: a window manager taking a frame away, starting, leaving or replacing another, the
// server's revert to the screen or to PointerRoot, a move told as another application's that is
// the same, or the window manager's own. The orders were read from the window system as metacity
// replaced openbox, and as xfwm4 started where none ran, while the user worked in another
// application the keyboard had never been in before the click there; then the same moves in
// another order, and the user's own acts between them.
TEST(PosseTeclado, SoAtosDoUsuarioEscolhemOndeFicaOTeclado) {
    // The main window clicked; then the other application pointed at and clicked (placed elsewhere:
    // the keyboard had never been there) and the keyboard gone there; keys typed there.
    const Passos naOutra{cliqueEm('M'), apontaNaOutra(), cliqueAlhures(), foraApontada(), espera(900),
                          teclaQualquer(), teclaQualquer(), teclaQualquer(), espera(800)};
    // The question of a dialog clicked and Tab typed on it, then the other application clicked
    // where no window manager runs: the program lets go of the keyboard, which follows the pointer
    // there.
    const Passos daPergunta{cliqueEm('B'), teclaEm('B'), apontaNaOutra(), cliqueAlhures(),
                                           foraApontada(), espera(2000)};
    verificar({
        // metacity replacing openbox: openbox takes the frame away (the keyboard falls to the
        // screen itself) and puts the window back on the screen; it sets PointerRoot as it goes,
        // and the keyboard, following the pointer, is told as in an application not known as the
        // same; metacity comes.
        {"o substituto: a moldura tirada, a janela de volta, o teclado no ponteiro dito de outra aplicação", "M",
         Passos{naOutra, nenhuma(), outraSai(), outraVolta(), foraApontada(), nenhuma(), gerenciadorChega()},
         "devolver ao novo", false},
        {"e o teclado no ponteiro antes que a janela volte à tela", "M",
         Passos{naOutra, nenhuma(), outraSai(), foraApontada(), outraVolta(), nenhuma(), gerenciadorChega()},
         "devolver ao novo", false},
        {"e um momento sem nenhum entre os dois", "M",
         Passos{naOutra, nenhuma(), outraSai(), outraVolta(), gerenciadorSai(), foraApontada(), nenhuma(),
                gerenciadorChega()},
         "devolver ao novo; devolver ao novo; devolver ao novo", false},
        {"mas um clique na área de trabalho entre os dois: nada é devolvido", "M",
         Passos{naOutra, nenhuma(), outraSai(), outraVolta(), cliqueAlhures(), gerenciadorChega()}, "", false},
        {"e um clique no programa entre os dois: o programa pedido ao que chega", "M",
         Passos{naOutra, nenhuma(), outraSai(), outraVolta(), cliqueEm('M'), gerenciadorChega()}, "pedir ao novo M",
         true},
        // xfwm4 starting where none ran: it takes the keyboard to a window of its own (told as
        // another application's: it has not named itself) and gives it to the dialog under the
        // question; then it names itself.
        {"a primeira partida: o teclado à janela dele, depois ao diálogo", "MDB",
         Passos{daPergunta, fora(), foco('D'), gerenciadorChegaComOTeclado()}, "devolver; devolver ao novo", false, "",
         "fD"},
        {"e ao diálogo antes da janela dele", "MDB",
         Passos{daPergunta, foco('D'), fora(), gerenciadorChegaComOTeclado()}, "devolver; devolver ao novo", false, "",
         "fD"},
        {"mas um clique na pergunta entre os dois: a pergunta fica com ele", "MDB",
         Passos{daPergunta, fora(), foco('D'), cliqueEm('B'), gerenciadorChegaComOTeclado()},
         "devolver; contar D; pedir B; pedir ao novo B", true, "", "fD"},
    });
}

// The desktop layer keeps the application the user chose from the model's words alone: it is told
// as the user's own act chooses one (a press there, a key there, the keyboard's move that answers
// the user's press or switch), and as the user's return or a press on the bare desktop answered by
// no window ends the choice; never as the keyboard moves by itself.
TEST(PosseTeclado, EscolhaDitaAoSistemaDeJanelas) {
    const struct {
        std::string nome;
        Passos passos;
        bool escolhida;
    } casos[] = {
        {"um clique na outra aplicação", {cliqueNaOutra(), fora()}, true},
        {"e a volta ao programa", {cliqueNaOutra(), fora(), cliqueEm('D'), foco('D')}, false},
        {"a troca para outra aplicação", {alternarPara('D'), teclaQualquer(), captura(true), teclaQualquer(), fora(),
                                          soltura(), captura(false)},
         true},
        {"o teclado levado por si a outra aplicação", {fora()}, false},
        {"e uma tecla lá", {fora(), teclaQualquer()}, true},
        {"escolhida, e o teclado levado por si a mais outra, a nenhuma janela, por um gerenciador que chega",
         {cliqueNaOutra(), fora(), fora(), nenhuma(), gerenciadorChega(), gerenciadorSai()}, true},
        {"um clique na área de trabalho respondido por nenhuma janela", {cliqueNaOutra(), fora(), cliqueAlhures(),
                                                                         nenhuma()},
         false},
    };
    for (const auto& c : casos) {
        Posse p;
        p.abrir("MD");
        p.dar(c.passos);
        EXPECT_EQ(p.registro.escolhida, c.escolhida) << c.nome;
    }
}

// A key reaches a window of the program while the keyboard is on no window: keys follow the pointer
// (the server's focus on PointerRoot, or on the screen itself), with a window manager running or
// not. Where no other application is chosen and still there (none was, or the one chosen has
// gone), that key is the user's return to the window under the pointer (or the modal window over
// it): the toolkit counts it as having the keyboard at once, so that the key's menu or shortcut
// acts, and it is asked for; what was held back meanwhile shows, as at any return. Where the
// application chosen is still there, with no press elsewhere since, the key was typed for it: it
// answers nothing and takes nothing. A click brings the user back as ever, and nothing more.
TEST(PosseTeclado, TeclaQueSegueOPonteiroAoProgramaEhAVolta) {
    verificar({
        {"a aplicação escolhida fechada, o teclado no ponteiro: a janela sob ele", "M",
         {cliqueNaOutra(), fora(), outraSai(), nenhuma(), teclaEm('M')}, "contar M; pedir M", true},
        {"e o teclado dado à janela sem o usuário antes de cair no ponteiro", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('D'), nenhuma(), teclaEm('D')}, "pedir D; contar D", true, "",
         "fD"},
        {"nenhuma escolhida: um clique na área de trabalho antes", "MD",
         {cliqueNaOutra(), fora(), cliqueAlhures(), nenhuma(), teclaEm('D')}, "pedir D; contar D", true},
        {"um clique na área de trabalho com o teclado já no ponteiro: a escolha não está mais de pé", "M",
         {cliqueNaOutra(), fora(), nenhuma(), cliqueAlhures(), teclaEm('M')}, "contar M; pedir M", true},
        {"a janela bloqueada por uma pergunta: a pergunta, e a tecla não a responde", "MDB",
         {cliqueNaOutra(), fora(), outraSai(), nenhuma(), teclaEm('D')}, "pedir B; contar B", true, "", "tD"},
        // (The modal window on top is asked for with the keyboard on no window, as ever.)
        {"algo retido: a volta o mostra", "MD",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), outraSai(), nenhuma(), teclaEm('D')},
         "reter Q; liberar Q", true, "", "tD"},
        {"a escolhida ainda lá: a tecla não é a volta", "MD", {cliqueNaOutra(), fora(), nenhuma(), teclaEm('D')}, "",
         false, "", "tD"},
        {"um clique: nada mais", "MD", {cliqueNaOutra(), fora(), outraSai(), nenhuma(), cliqueEm('D')}, "pedir D",
         true},
        {"a escolhida ainda lá, só a janela principal: nada", "M", {cliqueNaOutra(), fora(), nenhuma(), teclaEm('M')},
         "", false, "", "tM"},
        // The pointer moved back onto the program, a window manager running: the keyboard counts as
        // there, the user back by pointing, but the toolkit has not been told.
        {"o ponteiro de volta ao programa, as teclas seguindo-o: a tecla a ativa", "M",
         {cliqueNaOutra(), fora(), outraSai(), nenhuma(), aponta('M'), focoSobOPonteiro('M'), teclaEm('M')},
         "contar M; pedir M", true},
        {"e o pedido dela sai, embora o teclado conte nela", "M",
         {cliqueNaOutra(), fora(), nenhuma(), aponta('M'), focoSobOPonteiro('M'), teclaEm('M'), pedido('M')},
         "contar M; pedir M", true},
        {"mas não com o teclado dado a ela de fato", "M",
         {cliqueNaOutra(), fora(), nenhuma(), aponta('M'), focoSobOPonteiro('M'), foco('M'), teclaEm('M'),
          pedido('M')},
         "", true, "", "pM"},
    });
}

// The user's own press outside the program outranks a give-back still pending: the keyboard that
// reaches another application after it is the user leaving, not the give-back landing.
TEST(PosseTeclado, CliqueForaSuperaDevolucaoPendente) {
    verificar({
        {"a devolução pendente, a volta por um clique, e um clique em outra aplicação", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), foco('Q'), cliqueEm('Q'),
          cliqueNaOutra(), fora(), mostraMensagem('R', 'Q')},
         "devolver; contar Q; reter R", false, "R", "fQ"},
        {"e um clique na barra de tarefas", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), foco('Q'), cliqueEm('Q'),
          cliqueAlhures(), fora(), mostraMensagem('R', 'Q')},
         "devolver; contar Q; reter R", false, "R", "fQ"},
        // Only a press after the give-back: the one that sent the keyboard there came before it.
        {"sem clique depois da devolução, o teclado que chega lá é a devolução: a janela pedida de novo", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), foco('Q'), cliqueEm('Q'), fora(),
          mostraMensagem('R', 'Q')},
         "devolver; contar Q; pedir Q", true, "", "fQ"},
    });
}

// Guards of the table's reading, each with its row: a switch held counts whatever the keyboard
// did since its last key; a closing or the application the user went to leaving names no cause
// once the keyboard has reached a window since; a focus the toolkit was not told of names the
// keyboard's next move within the program a hand-on (Repasse).
TEST(PosseTeclado, GuardasDaLeituraDaTabela) {
    verificar({
        {"a troca segurada conta, mesmo com o teclado movido desde a última tecla", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), cliqueNaOutra(), fora(), teclaQualquer(), captura(true),
          teclaQualquer(), nenhuma(), foco('Q'), soltura(), captura(false), teclaEm('Q')},
         "", true},
        // Where no act is heard, a focus with no cause is the return: a cause counted wrongly shows.
        {"um fechamento anterior à última chegada do teclado não é causa", "MDP",
         Passos{sairPorAlternancia(), fecha('P'), desmapeia('P'), foco('D'), fora(), semEntradas(), foco('D')},
         "devolver", true, "", "fD"},
        {"a outra aplicação que saiu antes da última chegada do teclado não é causa", "MD",
         Passos{sairPorAlternancia(), outraSai(), foco('D'), nenhuma(), semEntradas(), foco('D')}, "", true, "", "fD"},
        {"o teclado não contado que passa a outra janela do programa: repasse", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('D'), espera(PosseTeclado::cMOMENTO_MS), foco('M')}, "pedir D",
         false, "", "fDfM"},
    });
}

// "The least any allows": where several causes are found, the outcome is the least of their cells,
// named by the first cause in the table's order that gives it; neither the most, nor the first
// found.
TEST(PosseTeclado, VariasCausasOMenorQueQualquerUmaPermite) {
    using A = AtoUsuario;
    using C = CausaMaquina;
    using V = Veredito;
    TabelaQuemMoveu tabela = cQUEM_MOVEU;
    tabela[static_cast<std::size_t>(A::Painel)] = {V::Volta, V::Volta, V::Volta, V::Volta, V::NaoVolta, V::NaoVolta};
    const CausasAchadas tres = {{{C::OutraSaiu, false},
                                 {C::Repasse, true},
                                 {C::Concessao, true},
                                 {C::Fechamento, true},
                                 {C::Recuo, true}}};
    const QuemMoveu q = decidir(A::Painel, tres, tabela);
    EXPECT_EQ(q.veredito, V::NaoVolta);
    EXPECT_EQ(q.causa, C::Fechamento);
    const CausasAchadas duas = {{{C::OutraSaiu, false},
                                 {C::Repasse, true},
                                 {C::Concessao, true},
                                 {C::Fechamento, false},
                                 {C::Recuo, false}}};
    EXPECT_EQ(decidir(A::Painel, duas, tabela).veredito, V::Volta);
    EXPECT_EQ(decidir(A::Painel, duas, tabela).causa, C::Repasse);
    // From events: pointing back at the question just as the application the user went to
    // closes, the question's own request still fresh: the application's leaving decides.
    Posse p;
    p.abrir("MD");
    p.dar(Passos{mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), sairPorAlternancia(), outraSai(), aponta('Q'),
                 foco('Q')});
    EXPECT_EQ(p.posse.ultimaDecisao().ato, A::Apontou);
    EXPECT_EQ(p.posse.ultimaDecisao().causa, C::OutraSaiu);
    EXPECT_EQ(p.posse.ultimaDecisao().veredito, V::NaoVolta);
    EXPECT_FALSE(p.posse.temTeclado());
}

// The keyboard goes to no window while the user works in the program (xfwm4 lets it follow the
// pointer after a switch, onto a blocked window): the modal window on top is asked for, so that
// keys reach it. Not after the user pressed outside the program, and not with no modal window.
TEST(PosseTeclado, TecladoEmNenhumaJanelaComOUsuarioAqui) {
    verificar({
        {"depois de Alt+Tab e de volta", "MD",
         Passos{sairPorAlternancia(), alternarPara('D'), nenhuma(), teclaEm('D')}, "pedir D", true},
        {"sem janela modal", "M", {nenhuma()}, "", true},
        {"depois de um clique na área de trabalho", "MD", {cliqueAlhures(), nenhuma()}, "", false},
        // xfwm4 puts the server's focus on PointerRoot: keys go to the main window the pointer is
        // over, which the dialog blocks.
        {"o ponteiro sobre a janela principal, o teclado em nenhuma janela", "MD", {aponta('M'), nenhuma()}, "pedir D",
         true},
        {"com o ponteiro apontado para outra aplicação: pedida passado o momento, nada dado a ninguém", "MD",
         {apontaNaOutra(), nenhuma(), espera(PosseTeclado::cAPONTAR_MS)}, "pedir D", true},
        {"e o teclado que chega lá antes do fim do momento: o usuário saiu", "MD",
         {apontaNaOutra(), nenhuma(), foraApontada(), espera(PosseTeclado::cAPONTAR_MS)}, "", false},
        // The keyboard on a window the dialog blocks as the pointing's moment ends, the request
        // kept meanwhile for another window: the user stayed, and the modal window is asked for.
        {"numa janela bloqueada quando o apontar é julgado: a modal pedida", "MD",
         {apontaNaOutra(), foco('M'), pedido('M'), espera(PosseTeclado::cAPONTAR_MS)}, "pedir D", true, "", "pM"},
    });
}

// Each move of the model's phase, with the events that make it.
TEST(PosseTeclado, CadaMovimentoDeFase) {
    using F = PosseTeclado::Fase;
    const struct {
        std::string nome;
        std::string abertas;
        Passos passos;
        F fase;
    } casos[] = {
        {"Aqui -> Fora: o teclado vai para outra aplicação", "MD", {fora()}, F::Fora},
        {"Aqui -> Fora: um clique fora, e o teclado a nenhuma janela", "MD", {cliqueAlhures(), nenhuma()}, F::Fora},
        {"Aqui -> Devolvendo: o teclado chega ao programa com o usuário a caminho da outra", "MD",
         {cliqueNaOutra(), foco('M')}, F::Devolvendo},
        {"Aqui -> Fora: o apontar em outra aplicação seguido pelo teclado", "MD", {apontaNaOutra(), foraApontada()},
         F::Fora},
        {"Aqui -> Entregando", "MDB", {teclaEm('B'), fecha('B')}, F::Entregando},
        {"Entregando -> Aqui", "MDB", {teclaEm('B'), fecha('B'), desmapeia('B'), foco('D')}, F::Aqui},
        {"Entregando -> Fora: aonde o usuário clicou", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), cliqueNaOutra(), fora()}, F::Fora},
        {"Entregando -> Devolvendo: o teclado chega ao programa com o usuário a caminho da outra", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), cliqueNaOutra(), foco('D')}, F::Devolvendo},
        {"Entregando -> Fora: aonde o usuário apontou", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), desmapeia('B'), foraApontada()}, F::Fora},
        {"Entregando -> Fora: pedida em vão", "MDB",
         {teclaEm('B'), fecha('B'), desmapeia('B'), fora(), semNoticias(), semNoticias(), semNoticias(),
          semNoticias()},
         F::Fora},
        {"Fora -> Aqui: um clique no programa", "MD", {fora(), cliqueEm('D')}, F::Aqui},
        {"Fora -> Aqui: uma pressão na moldura", "MD", {fora(), cliqueNaMoldura()}, F::Aqui},
        {"Fora -> Aqui: apontando, com o teclado já no programa", "MD",
         {fora(), outraSai(), foco('D'), espera(PosseTeclado::cMOMENTO_MS), aponta('D')}, F::Aqui},
        {"Fora -> Aqui: o teclado chega como a tabela diz que é do usuário", "MD",
         {fora(), cliqueAlhures(), foco('D')}, F::Aqui},
        {"Fora -> Devolvendo", "MD", {cliqueNaOutra(), fora(), foco('D')}, F::Devolvendo},
        {"Fora -> Fora: o teclado vem sem o usuário e a outra aplicação já saiu", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('D')}, F::Fora},
        {"Fora -> Fora: o teclado vem sem o usuário, que não o mandou para lá", "MD", {fora(), foco('D')}, F::Fora},
        {"Devolvendo -> Fora: o teclado volta à outra aplicação", "MD", {cliqueNaOutra(), fora(), foco('D'), fora()},
         F::Fora},
        {"Devolvendo -> Fora: fica, pedido de volta em vão", "MD",
         {cliqueNaOutra(), fora(), foco('D'), semNoticias(), semNoticias(), semNoticias(), semNoticias()}, F::Fora},
        {"Devolvendo -> Fora: a aplicação para onde o usuário foi sai da tela", "MD",
         {cliqueNaOutra(), fora(), foco('D'), outraSai()}, F::Fora},
        {"Devolvendo -> Aqui: um clique no programa", "MD", {cliqueNaOutra(), fora(), foco('D'), cliqueEm('D')},
         F::Aqui},
        {"Devolvendo -> Aqui: uma troca pelo teclado", "MD", {cliqueNaOutra(), fora(), foco('D'), alternarPara('M')},
         F::Aqui},
    };
    for (const auto& c : casos) {
        Posse p;
        p.abrir(c.abertas);
        p.dar(c.passos);
        EXPECT_EQ(p.posse.fase(), c.fase) << c.nome;
    }
}

// Rows the rules above leave unsaid: the keyboard that came without the user and went on to
// no window no longer lets a request for the modal window out; a window shown once the user is
// back, after a keyboard the toolkit was not told of, is the keyboard's new destination.
TEST(PosseTeclado, OTecladoQueVeioSemOUsuario) {
    verificar({
        {"passado a nenhuma janela, a janela bloqueada já não pede a modal", "MD",
         {cliqueNaOutra(), fora(), outraSai(), foco('M'), nenhuma(), pedido('D')}, "pedir D", false, "", "fMpD"},
    });
}

// The desktop's mark: the window a held one belongs to and the main window while it waits; a
// message on screen and the main window while the user is away from it; nothing once back.
TEST(PosseTeclado, AtencaoPedidaEnquantoAlgoEspera) {
    const struct {
        std::string nome;
        std::string abertas;
        Passos passos;
        std::set<char> marcadas;
    } casos[] = {
        {"uma pergunta retida sobre o diálogo", "MD", {fora(), mostraMensagem('Q', 'D')}, {'D', 'M'}},
        {"retida sobre uma janela retida: a primeira na tela", "MD",
         {fora(), mostra('P', 'D'), mostraMensagem('Q', 'P')}, {'D', 'M'}},
        {"o usuário sai de uma mensagem na tela", "MDB", {fora()}, {'B', 'M'}},
        {"a pergunta que ganhou o teclado tarde continua marcada", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), foco('Q'), cliqueNaOutra(), fora(), foco('Q')}, {'Q', 'M'}},
        {"o usuário volta", "MD", {fora(), mostraMensagem('Q', 'D'), cliqueEm('D')}, {}},
        {"a mensagem retida é fechada pelo programa", "MD", {fora(), mostraMensagem('Q', 'D'), fecha('Q')}, {}},
        // A confirmation that works on its answer (or verifies before it asks) waits for nobody.
        {"o usuário sai de uma confirmação que não pergunta agora", "MDB", {pergunta('B', false), fora()}, {}},
        {"e ela volta a perguntar", "MDB", {pergunta('B', false), fora(), pergunta('B', true)}, {'B', 'M'}},
    };
    for (const auto& c : casos) {
        Posse p;
        p.abrir(c.abertas);
        p.dar(c.passos);
        EXPECT_EQ(p.registro.marcadas, c.marcadas) << c.nome;
    }
}

// A pointing is judged once, in one place, into an outcome every rule reads: the keyboard
// followed it (the user left: what shows is held, nothing is given to anyone), the moment ended
// with the keyboard elsewhere (the user stayed: what waited shows, unseen), or the user's press or
// pointing back came first. The moment is long enough for a window manager that follows the
// pointer after half a second, loaded; a late timer judges nothing before the events waiting by
// then, and a new pointing before the judgement carries the user's way on.
TEST(PosseTeclado, CadaApontamentoJulgadoUmaVez) {
    verificar({
        {"seguido: o usuário saiu", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), foraApontada(), espera(PosseTeclado::cAPONTAR_MS)}, "reter Q",
         false, "Q"},
        {"ficou: o que esperava aparece", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'),
          teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"um instante antes do fim ainda a caminho", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS - 1)}, "reter Q", true, "Q"},
        {"superado por um clique no programa: aparece, visto", "MD",
         Passos{apontaNaOutra(), mostraMensagem('Q', 'D'), cliqueEm('D'), mapeia('Q'), foco('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true},
        {"superado pelo ponteiro de volta: aparece", "MD", {apontaNaOutra(), mostraMensagem('Q', 'D'), aponta('D')},
         "reter Q; liberar Q", true},
        // openbox with focusDelay 500, loaded: the keyboard follows 600 ms after the pointing.
        {"o gerenciador que segue meio segundo depois, carregado", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(600), foraApontada(), teclaQualquer()}, "reter Q", false,
         "Q"},
        {"o temporizador atrasado e outro apontar antes dele: ainda a caminho", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), atraso(PosseTeclado::cAPONTAR_MS + 30), apontaNaOutra(), espera(1)},
         "reter Q", true, "Q"},
        {"e o teclado que segue o segundo", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), atraso(PosseTeclado::cAPONTAR_MS + 30), apontaNaOutra(), espera(1),
          foraApontada(), espera(PosseTeclado::cAPONTAR_MS)},
         "reter Q", false, "Q"},
        // Pointing back with openbox's focusDelay 400: the keyboard comes 405 ms after the pointer.
        {"de volta com o gerenciador que segue 405 ms depois", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(),
          teclaQualquer(), aponta('N'), espera(405), foco('N'), teclaEm('N')},
         "", true},
        {"e carregado, 700 ms depois", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(), aponta('N'),
          espera(700), foco('N'), teclaEm('N')},
         "", true},
        {"o teclado que vem depois do momento de apontar não é o apontar", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(), aponta('N'),
          espera(PosseTeclado::cAPONTAR_MS), foco('N')},
         "devolver", false, "", "fN"},
        // The user points back and types as the pointer arrives: those keys reach the other
        // program, where the keyboard still is (openbox focusDelay 400 and 600, xfwm4, icewm).
        {"teclas digitadas na outra enquanto o ponteiro chega: o teclado que vem ao diálogo fica nele", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(),
          teclaQualquer(), aponta('N'), teclaQualquer(), teclaQualquer(), teclaQualquer(), espera(600), foco('N'),
          teclaEm('N')},
         "", true},
        {"e teclas lá passado o momento do apontar: o usuário ficou lá", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), aponta('N'),
          teclaQualquer(), espera(PosseTeclado::cAPONTAR_MS), teclaQualquer(), foco('N')},
         "devolver", false, "", "fN"},
        // The moment runs from when the program hears of the pointing, in the window system's
        // order: a crossing read late is judged late; and the time a crossing carries may be
        // seconds older than the crossing (the server stamps a pointer moved by a program with the
        // time of its last input), a moment timed from it over before the keyboard could follow.
        {"o apontar lido 300 ms depois de feito: julgado 800 ms depois de lido", "MD",
         {feito(apontaNaOutra(), 300), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS)},
         "reter Q; liberar Q", true},
        {"um instante antes ainda a caminho", "MD",
         {feito(apontaNaOutra(), 300), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS - 1)}, "reter Q",
         true, "Q"},
        {"o apontar com o tempo de 2,4 s antes, e o teclado que o segue 200 ms depois: o usuário saiu", "MD",
         {feito(apontaNaOutra(), 2400), mostraMensagem('Q', 'D'), espera(200), foraApontada(),
          espera(PosseTeclado::cAPONTAR_MS)},
         "reter Q", false, "Q"},
        {"e de volta ao programa com o tempo de 2,4 s antes: o teclado que o segue é a volta", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(),
          feito(aponta('N'), 2400), espera(200), foco('N'), teclaEm('N')},
         "", true},
        // Its moment's end is asked for 0.8 s after it was heard, not at once again and again; told
        // 1 ms after, the time judges nothing.
        {"o apontar com o tempo de 2,4 s antes: o fim do momento pedido 0,8 s depois de ouvido", "MD",
         {feito(apontaNaOutra(), 2400), mostraMensagem('Q', 'D'), espera(1), prazoJa()}, "reter Q", true, "Q", "",
         PosseTeclado::cAPONTAR_MS - 1},
        {"e de volta ao programa", "M",
         {teclaEm('M'), mostra('N', 'M'), mapeia('N'), foco('N'), cliqueNaOutra(), fora(), teclaQualquer(),
          feito(aponta('N'), 2400), espera(1), prazoJa(), foco('N'), teclaEm('N')},
         "", true, "", "", PosseTeclado::cAPONTAR_MS - 1},
    });
}

// What the keyboard's move cannot tell in time, the program does not guess: the pointer moved
// onto another program just as the program opens or closes a window (Ctrl+N, S on a question,
// Esc), on a desktop where the keyboard does not follow the mouse, gives that program nothing;
// keys typed as the pointer arrives elsewhere are not the user being here, and answer nothing
// they did not mean; a script's activation of any window of the program is no return; a question
// pointed at where the keyboard follows has been seen.
TEST(PosseTeclado, NadaDadoNemRespondidoPorPalpite) {
    verificar({
        {"Ctrl+N e o ponteiro levado sobre a outra aplicação: nada lhe é dado, as teclas chegam ao diálogo", "M",
         {teclaEm('M'), mostra('N', 'M'), apontaNaOutra(), mapeia('N'), pedido('N'), foco('N'),
          espera(PosseTeclado::cAPONTAR_MS), teclaEm('N'), teclaEm('N'), teclaEm('N')},
         "", true, "", "pN"},
        {"S numa pergunta e o ponteiro levado de lado", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), mostraMensagem('Q', 'D'), desmapeia('B'), foco('D'),
          espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), pedido('Q'), foco('Q'), teclaEm('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true, "", "tQ"},
        {"Esc fecha um diálogo e o ponteiro levado de lado", "MD",
         {teclaEm('D'), fecha('D'), apontaNaOutra(), desmapeia('D'), foco('M'), espera(PosseTeclado::cAPONTAR_MS),
          teclaEm('M')},
         "", true},
        {"o ponteiro que cruza a outra aplicação e volta", "M",
         {teclaEm('M'), mostra('N', 'M'), apontaNaOutra(), mapeia('N'), aponta('M'), foco('N'),
          espera(PosseTeclado::cAPONTAR_MS), teclaEm('N')},
         "", true},
        // Focus following the mouse: "abc" and Enter typed as the pointer arrives, before the
        // window manager lets the keyboard follow.
        {"S e o ponteiro na outra, \"abc\" Enter antes que o teclado o siga: a pergunta fica retida", "MDB",
         {teclaEm('B'), fecha('B'), apontaNaOutra(), mostraMensagem('Q', 'D'), desmapeia('B'), foco('D'), teclaEm('D'),
          teclaEm('D'), teclaEm('D'), teclaEm('D'), foraApontada(), teclaQualquer()},
         "reter Q", false, "Q"},
        // Click to focus: a question held after a click into another program, the user typing
        // there, then a script activates the progress window.
        {"a ativação da janela de progresso por um script: a pergunta fica retida", "MDP",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), teclaQualquer(), espera(PosseTeclado::cMOMENTO_MS),
          foco('P'), teclaEm('P'), teclaEm('P')},
         "reter Q; devolver", false, "Q", "fPtPtP"},
        {"e a da janela principal", "MDP",
         {cliqueNaOutra(), fora(), mostraMensagem('Q', 'D'), teclaQualquer(), espera(PosseTeclado::cMOMENTO_MS),
          foco('M'), teclaEm('M')},
         "reter Q; devolver", false, "Q", "fMtM"},
        // The question shown as the pointing's moment ended, the keyboard on it: the user points
        // at it.
        {"a pergunta apontada com o teclado nela foi vista", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'),
          aponta('Q'), teclaEm('Q')},
         "reter Q; liberar Q", true},
        {"e apontada com o teclado seguindo o ponteiro", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('D'),
          aponta('Q'), foco('Q'), teclaEm('Q')},
         "reter Q; liberar Q; pedir Q", true},
        {"e apontada a janela que ela bloqueia", "MD",
         {apontaNaOutra(), mostraMensagem('Q', 'D'), espera(PosseTeclado::cAPONTAR_MS), mapeia('Q'), foco('Q'),
          aponta('M'), teclaEm('Q')},
         "reter Q; liberar Q", true},
        // xfwm4, following the pointer into the main window, gives the keyboard to the modal
        // window right above it, not to the question on top.
        {"apontando para a janela principal, o teclado vem ao diálogo sob a pergunta: a volta, e ela o recebe", "MD",
         {mostraMensagem('Q', 'D'), mapeia('Q'), pedido('Q'), foco('Q'), cliqueNaOutra(), fora(), aponta('M'),
          foco('D'), teclaEm('Q')},
         "pedir Q", true},
        // The server's focus on PointerRoot, keys going to the blocked main window under the pointer:
        // typed for the application the user chose, still there.
        {"o teclado em nenhuma janela, e as teclas chegam à janela bloqueada: nada", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), teclaEm('M'), teclaEm('D')}, "", false, "", "tMtD"},
        {"e o ponteiro que entra na janela bloqueada leva o teclado para ela: a volta, a modal pedida", "MD",
         {cliqueNaOutra(), fora(), nenhuma(), aponta('M'), foco('M'), teclaEm('D')}, "pedir D", true},
        // The window manager's switcher leaves the screen under the resting pointer, over the other
        // program, before it lets go of the keyboard.
        {"Alt+Tab de volta, e o ponteiro parado sobre a outra quando o seletor some: a volta", "MD",
         {cliqueNaOutra(), fora(), teclaQualquer(), captura(true), teclaQualquer(), apontaNaOutra(), foco('D'),
          soltura(), captura(false), teclaEm('D')},
         "", true},
        // The question on screen had the keyboard before the pointing: where the keyboard follows
        // the mouse and the window manager lost its follow, the user types for the other program.
        {"a pergunta já na tela quando o momento termina sem o teclado seguir: a tecla seguinte não a responde", "MDB",
         {apontaNaOutra(), espera(PosseTeclado::cAPONTAR_MS), teclaEm('B'), teclaEm('B')}, "", true, "", "tB"},
    });
}

// What a question's guard reads as the user being on the way to another application: a press
// outside the program the keyboard has not followed, a switch held, and the moment of a pointing
// into another application, even once the pointer is back and clicks (the click that ends it is
// read before the question hears of it).
TEST(PosseTeclado, ACaminhoDeOutraComoAGuardaDaPerguntaLe) {
    const struct {
        std::string nome;
        Passos passos;
        bool aCaminho;
        int entradaHa = 0;  // the key or click asked about was made this long ago
    } casos[] = {
        {"nada", {}, false},
        {"apontando para outra aplicação", {apontaNaOutra()}, true},
        {"e de volta com um clique no programa", Passos{apontaNaOutra(), aponta('D'), cliqueEm('D')}, true},
        {"passado o momento", Passos{apontaNaOutra(), aponta('D'), cliqueEm('D'), espera(PosseTeclado::cAPONTAR_MS)},
         false},
        {"um clique numa barra de tarefas", {cliqueAlhures()}, true},
        {"e o teclado que o segue a outra aplicação", {cliqueAlhures(), fora()}, false},
        {"Alt+Tab segurado", {teclaQualquer(), captura(true)}, true},
        // A switcher held open with no key for a while is no longer the user on the way: the
        // question that shows meanwhile is read, and answered, from the keyboard it gets.
        {"Alt+Tab segurado, passado o momento da última tecla", {teclaQualquer(), captura(true),
                                                                espera(PosseTeclado::cMOMENTO_MS)}, false},
        {"e uma tecla nele: de novo a caminho", {teclaQualquer(), captura(true), espera(PosseTeclado::cMOMENTO_MS),
                                                 teclaQualquer()}, true},
        // Each input judged at its own time: S pressed, and the pointer moved onto another program
        // 50 ms later; the program reads both only then.
        {"uma tecla feita antes do apontar, lida depois dele", {feito(apontaNaOutra(), 50)}, false, 100},
        {"feita no instante do apontar", {feito(apontaNaOutra(), 50)}, true, 50},
        {"feita no momento de um apontar já julgado",
         {feito(apontaNaOutra(), 900), espera(PosseTeclado::cAPONTAR_MS)}, true, 1300},
        {"e depois dele", {feito(apontaNaOutra(), 900), espera(PosseTeclado::cAPONTAR_MS)}, false, 850},
        // Heard late, the pointing waits for its judgement still: an input made after its moment
        // (by the time it carries) is on the way all the same.
        {"feita depois do momento de um apontar lido tarde, ainda por julgar", {feito(apontaNaOutra(), 900), espera(1)},
         true, 50},
        {"feita antes de um clique na barra de tarefas", {feito(cliqueAlhures(), 30)}, false, 60},
    };
    for (const auto& c : casos) {
        Posse p;
        p.abrir("MD");
        p.dar(c.passos);
        EXPECT_EQ(p.posse.aCaminhoDeOutra(p.registro.relogio - c.entradaHa), c.aCaminho) << c.nome;
    }
}

}  // namespace
