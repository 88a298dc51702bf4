// The command dispatch: the menu state, the eight steps of MenuOpcoes::executa with the command
// context, the action factory's table and the shell's own commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "shell/AcoesSimples.h"
#include "shell/ComandosJanela.h"
#include "shell/Demonstrativos.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/TesteShell.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// ---------------------------------------------------------------- menu state

// The enabled state habilita gives each governed menu item and toolbar button.
std::map<std::string, bool> estado(const JanelaPrincipalRoteiro& j) {
    // The prefix keeps menu codes and button indexes apart in one map: menu 3 becomes "m3" and
    // button 3 becomes "b3".
    std::map<std::string, bool> r;
    for (auto [c, h] : j.menus) r["m" + std::to_string(c)] = h;
    for (auto [i, h] : j.botoes) r["b" + std::to_string(i)] = h;
    return r;
}

// Runs one rule table through the four combinations of open and stored. Each key is an element
// name as estado builds it and each value is the condition that has to enable it.
TEST(EstadoMenus, FuncaoDeAbertoEArmazenado) {
    // Enabled when: a (statement open), s (a stored statement exists), !a, or always (1).
    const std::map<std::string, std::string> regra = {
        {"m-4", "1"}, {"m-5", "1"}, {"m-6", "1"},                                         // headings
        {"m3", "s"},  {"m-1", "s"}, {"m6", "s"},  {"m-2", "s"}, {"m8", "s"}, {"b3", "s"},  // stored
        {"m5", "a"},  {"m-3", "a"}, {"m4", "a"},  {"m-11", "a"},                           // open
        {"b4", "a"},  {"b5", "a"},  {"b6", "a"},  {"b8", "a"},
        {"m200", "!a"},                                                                    // tables update
        {"m300", "1"}, {"b2", "1"}, {"b10", "1"}, {"b12", "1"}, {"b14", "1"},              // never disabled
    };
    for (bool aberto : {false, true})
        for (bool armazenado : {false, true}) {
            JanelaPrincipalRoteiro j;
            // Everything starts disabled, so an element whose rule is "1" passes only if
            // estadoMenus lists it as enabled. An element missing from that list would stay false
            // and fail.
            for (auto& [c, h] : j.menus) h = false;
            for (auto& [i, h] : j.botoes) h = false;
            j.menus[300] = true;  // an item habilita does not govern keeps its state
            for (const auto& item : M::estadoMenus(aberto, armazenado, j.quantidadeBotoes())) {
                if (item.tipo == M::ItemEstado::Menu)
                    j.habilitarMenu(item.codigo, item.habilitado);
                else
                    j.habilitarBotao(item.codigo, item.habilitado);
            }
            // The lookup below uses at, which throws for an element the window doesn't have, so a
            // missing menu or button fails the test instead of being skipped.
            const auto e = estado(j);
            for (const auto& [elemento, quando] : regra) {
                // With a statement open and none stored, "a" gives true, "s" gives false and "!a"
                // gives false, so m5 is expected on while m3 and m200 are expected off.
                const bool esperado = quando == "1" || (quando == "a" && aberto) || (quando == "s" && armazenado) ||
                                      (quando == "!a" && !aberto);
                EXPECT_EQ(e.at(elemento), esperado) << elemento << " aberto=" << aberto << " armazenado=" << armazenado;
            }
        }
}

// Open and stored are separate facts. Opening a new statement makes both true because its file is
// in the folder; deleting that file takes away only the stored one, so the open item goes off
// while the close item stays on.
TEST(EstadoMenus, ArmazenadoSegueAPastaDosDemonstrativos) {
    TesteShell t;
    t.vuz->Menu().habilita();
    EXPECT_FALSE(t.janela.menuHabilitado(M::cABRIR_DEMONSTRATIVO));
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    t.vuz->Menu().habilita();
    EXPECT_TRUE(t.janela.menuHabilitado(M::cABRIR_DEMONSTRATIVO));
    EXPECT_TRUE(t.janela.menuHabilitado(M::cFECHAR_DEMONSTRATIVO));
    // The open statement's file gone: the folder holds no stored statement.
    fs::remove(t.vuz->DemonstrativoAberto()->nomeArquivo());
    // The file was deleted without telling the shell, so this call has to look at the folder
    // again; a remembered answer would leave the item enabled.
    t.vuz->Menu().habilita();
    EXPECT_FALSE(t.janela.menuHabilitado(M::cABRIR_DEMONSTRATIVO));
    EXPECT_TRUE(t.janela.menuHabilitado(M::cFECHAR_DEMONSTRATIVO));
}

// ---------------------------------------------------------------- the dispatcher's eight steps

// A command whose flags and body the test chooses; it records what it saw while it ran.
struct Visto {
    int execucoes = 0;
    bool demonstrativoAberto = false;
    std::string contexto;
    bool menusDesabilitados = false;
    // Set by the destructor of the command. The record lives in the test, outside the command, so
    // it can still be read after the dispatcher has released the object.
    bool liberado = false;
};

class AcaoRoteiro : public AcaoBase {
public:
    // Window, shell and record are held by reference and must outlive the command. The body is
    // optional: a null function means the command just records.
    AcaoRoteiro(VUZ& v, JanelaPrincipalRoteiro& j, Visto& visto, bool salva, bool restaura, std::function<void()> corpo)
        : AcaoBase("AcaoRoteiro", salva, restaura), mVUZ(v), mJanela(j), mVisto(visto), mCorpo(std::move(corpo)) {}
    ~AcaoRoteiro() override { mVisto.liberado = true; }
    void executa() override {
        // All observations are taken before the body runs, so a body that throws, deletes the file
        // or starts another command can't alter what was recorded.
        ++mVisto.execucoes;
        mVisto.demonstrativoAberto = mVUZ.DemonstrativoAberto() != nullptr;
        mVisto.contexto = mVUZ.DemonstrativoAbertoNoContexto();
        // Button 2 is on whatever the statement state, so finding it off here shows that the
        // dispatcher disabled it for the duration of the command.
        mVisto.menusDesabilitados = !mJanela.menuHabilitado(M::cDEMONSTRATIVO) && !mJanela.botaoHabilitado(2);
        if (mCorpo) mCorpo();
    }

private:
    VUZ& mVUZ;
    JanelaPrincipalRoteiro& mJanela;
    Visto& mVisto;
    std::function<void()> mCorpo;
};

constexpr std::int16_t cCODIGO_TESTE = M::cIMPORTAR_DEMONSTRATIVO;  // a row the shell leaves empty
// A second code gives the nested command a registration of its own, apart from the outer one.
constexpr std::int16_t cCODIGO_INTERNO = M::cRECUPERAR_DADOS_CADASTRAIS_NOVO;

// Opens a stored statement at folder 2, sheet 3 of the tree.
void abrirNaPasta2Ficha3(TesteShell& t) {
    // A fatal assertion here returns from this helper but not from the calling test, which goes on
    // with whatever state was reached.
    auto d = novoDemonstrativo();
    ASSERT_TRUE(d);
    t.vuz->abrirDemonstrativo(std::move(d));
    t.vuz->Arvore().cmdPasta_Click(t.janela, 2);
    t.vuz->Arvore().tvFichas_NodeClick(t.janela, 3);
    ASSERT_EQ(t.vuz->Arvore().PastaSelecionada(), 2);
    ASSERT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
}

struct CasoDespacho {
    const char* nome;
    bool aberto;          // a statement open before the command
    // With salva the dispatcher stores the context and closes the statement before the command
    // runs; with restaura it reopens the stored one afterwards. Both false means the command works
    // on the open statement.
    bool salva, restaura;  // the command's flags
    enum Corpo { Nada, Lanca, ExcluiArquivo, Aninhado } corpo;
    // Expected: the command saw a statement open; the statement open after, at folder 2 sheet 3.
    bool vistoAberto;
    bool abertoDepois;
    // True asks for folder 2, sheet 3 and the same active sheet afterwards. False skips those
    // checks; it does not require a different place.
    bool mesmoLugar;
};
// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const CasoDespacho& c, std::ostream* os) { *os << c.nome; }

class Despacho : public ::testing::TestWithParam<CasoDespacho> {};

// Prepares the state the case asks for, registers an outer and an inner command, runs the outer
// one through the menu and then compares three things: what the command saw, which statement is
// open now, and whether the dispatcher cleaned up after itself.
TEST_P(Despacho, OitoPassos) {
    const auto& p = GetParam();
    TesteShell t;
    ASSERT_TRUE(t.iniciado);
    // Stays empty when no statement is opened, which makes the context check further down expect
    // an empty path. The command bodies capture it by reference, so it's declared before them.
    std::string arquivo;
    if (p.aberto) {
        abrirNaPasta2Ficha3(t);
        arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
    }
    const std::string fichaAntes = t.vuz->NumeroFichaAtiva();
    Visto visto, vistoInterno;
    // Registered for every case, but run only by the Aninhado body.
    RegistroAcao interno(cCODIGO_INTERNO, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<AcaoRoteiro>(v, t.janela, vistoInterno, true, true, nullptr);
    });
    RegistroAcao externo(cCODIGO_TESTE, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        std::function<void()> corpo;
        // Nada falls to the default and leaves the function empty. ExcluiArquivo deletes the file
        // while the statement is closed, so the restore has nothing to reopen. Aninhado calls
        // executa again while the outer executa is still running.
        switch (p.corpo) {
            case CasoDespacho::Lanca: corpo = [] { throw std::runtime_error("falha do comando"); }; break;
            case CasoDespacho::ExcluiArquivo: corpo = [&] { fs::remove(arquivo); }; break;
            case CasoDespacho::Aninhado: corpo = [&] { t.vuz->Menu().executa(cCODIGO_INTERNO); }; break;
            default: break;
        }
        return std::make_unique<AcaoRoteiro>(v, t.janela, visto, p.salva, p.restaura, corpo);
    });

    t.vuz->Menu().executa(cCODIGO_TESTE);

    EXPECT_EQ(visto.execucoes, 1);
    EXPECT_TRUE(visto.liberado);
    EXPECT_TRUE(visto.menusDesabilitados);
    EXPECT_EQ(visto.demonstrativoAberto, p.vistoAberto);
    // The command sees a path only if a statement was open and its flags asked for a save.
    // SemContexto has one open but does not save, so it expects an empty string.
    EXPECT_EQ(visto.contexto, p.aberto && p.salva ? arquivo : "");
    // The pointer and the yes or no query are separate ways to ask the same thing and must agree.
    EXPECT_EQ(t.vuz->DemonstrativoAberto() != nullptr, p.abertoDepois);
    EXPECT_EQ(t.vuz->existeDemonstrativoAberto(), p.abertoDepois);
    if (p.mesmoLugar) {
        EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 2);
        EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
        EXPECT_EQ(t.vuz->NumeroFichaAtiva(), fichaAntes);
    }
    // Whatever happened: no context left, menus by state, the command released.
    EXPECT_EQ(t.vuz->DemonstrativoAbertoNoContexto(), "");
    EXPECT_EQ(t.vuz->numPastaNoContexto(), 0);
    EXPECT_EQ(t.vuz->numFichaNoContexto(), 0);
    EXPECT_TRUE(t.janela.menuHabilitado(M::cDEMONSTRATIVO));
    // Button 4 needs an open statement and the tables update needs none, so together they show
    // that the menus were set from the final state, after any reopening. In FechaSemReabrir button
    // 4 ends off and the tables update on.
    EXPECT_EQ(t.janela.botaoHabilitado(4), p.abertoDepois);
    EXPECT_EQ(t.janela.menuHabilitado(M::cATUALIZAR_TABELAS), !p.abertoDepois);
    EXPECT_FALSE(t.vuz->Menu().executando());
    // The exception must not leave executa. It ends as exactly one message box that carries the
    // exception's text, and the other cases show no box at all.
    if (p.corpo == CasoDespacho::Lanca) {
        ASSERT_EQ(t.caixa->exibidas.size(), 1u);
        EXPECT_NE(t.caixa->exibidas[0].texto.find("falha do comando"), std::string::npos);
    } else {
        EXPECT_TRUE(t.caixa->exibidas.empty());
    }
    if (p.corpo == CasoDespacho::Aninhado) {
        // The inner command found no statement to close and reopened the one the outer closed.
        EXPECT_EQ(vistoInterno.execucoes, 1);
        EXPECT_FALSE(vistoInterno.demonstrativoAberto);
        // The inner command saves its context when nothing is open, yet the path is still there:
        // such a save must not blank the path stored by the outer command, or nothing could be
        // reopened.
        EXPECT_EQ(vistoInterno.contexto, arquivo);
    }
}

// Values after the name are: open before, salva, restaura, body, seen open, open after, same
// place. A command that throws after the close is not followed by a reopening, even with restaura
// set, while LancaSemContexto never closed the statement and so keeps it. The names become part of
// the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, Despacho,
    ::testing::Values(
        CasoDespacho{"SemContexto", true, false, false, CasoDespacho::Nada, true, true, true},
        CasoDespacho{"FechaEReabreNoMesmoLugar", true, true, true, CasoDespacho::Nada, false, true, true},
        CasoDespacho{"FechaSemReabrir", true, true, false, CasoDespacho::Nada, false, false, false},
        CasoDespacho{"NadaAbertoNadaReaberto", false, true, true, CasoDespacho::Nada, false, false, false},
        CasoDespacho{"ArquivoExcluidoNaoEhReaberto", true, true, true, CasoDespacho::ExcluiArquivo, false, false, false},
        CasoDespacho{"ComandoQueLancaNaoDeixaMenusNemContexto", true, true, true, CasoDespacho::Lanca, false, false, false},
        CasoDespacho{"LancaSemContexto", true, false, false, CasoDespacho::Lanca, true, true, true},
        // The inner call's context replaces the outer one: the inner restore reopens the statement
        // and the outer finds nothing to reopen.
        CasoDespacho{"Aninhado", true, true, true, CasoDespacho::Aninhado, false, true, true}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Despacho, CodigoSemComandoNaoMexeEmNada) {
    TesteShell t;
    abrirNaPasta2Ficha3(t);
    // The Demonstrativo heading is enabled in every state by habilita, so it staying off below
    // shows that the menus were not refreshed.
    for (auto& [c, h] : t.janela.menus) h = false;  // a state habilita would change
    // Mixes menu headings, a plain number and a code of the table whose row is expected to be
    // empty in this test. For each of them executa must return before it disables menus or closes
    // the statement.
    for (std::int16_t codigo : {M::cDEMONSTRATIVO, M::cUTILITARIOS, M::cAJUDA, M::cAJUDA_CONTEUDO, std::int16_t{7},
                                M::cIMPORTAR_DEMONSTRATIVO}) {
        t.vuz->Menu().executa(codigo);
        EXPECT_NE(t.vuz->DemonstrativoAberto(), nullptr) << codigo;
        EXPECT_FALSE(t.janela.menuHabilitado(M::cDEMONSTRATIVO)) << codigo;
    }
    EXPECT_TRUE(t.caixa->exibidas.empty());
}

TEST(Despacho, ComandoPedidoPorFormularioEsperaOManipulador) {
    TesteShell t;
    abrirNaPasta2Ficha3(t);
    Visto visto;
    RegistroAcao r(cCODIGO_TESTE, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<AcaoRoteiro>(v, t.janela, visto, true, true, nullptr);
    });
    // A sheet form's button: the form is still on the stack, nothing may close it yet.
    const auto fichaAntes = t.vuz->NumeroFichaAtiva();
    // Without an active sheet the comparison after solicita could match blank with blank and prove
    // nothing.
    ASSERT_FALSE(fichaAntes.empty());
    // solicita queues the command instead of running it. The count stays at zero and the sheet
    // stays active until the window's queue is run below; then the command closes and reopens the
    // statement as usual.
    t.vuz->Menu().solicita(cCODIGO_TESTE);
    EXPECT_EQ(visto.execucoes, 0);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), fichaAntes);
    t.janela.executarFila();
    EXPECT_EQ(visto.execucoes, 1);
    EXPECT_NE(t.vuz->DemonstrativoAberto(), nullptr);
}

// ---------------------------------------------------------------- the action factory

TEST(FabricaAcoes, TabelaDe25Codigos) {
    TesteShell t(false);
    const auto& codigos = F_Acao::codigos();
    // Counted through a set so that a repeated code can't make up the number.
    EXPECT_EQ(std::set<std::int16_t>(codigos.begin(), codigos.end()).size(), 25u);
    // The shell's rows come filled, with their context answers.
    const std::map<std::int16_t, std::pair<bool, bool>> proprias = {{M::cFECHAR_DEMONSTRATIVO, {false, false}},
                                                                   {M::cSAIR, {false, false}},
                                                                   {M::cSOBRE_VUZ, {true, true}},
                                                                   {M::cSOBRE_TAB, {true, true}},
                                                                   {M::cACESSO_SITE_ZOV_INTERNET, {false, false}}};
    F_Acao fabrica(*t.vuz);
    for (auto c : codigos) {
        auto a = fabrica.Construir(c);
        auto it = proprias.find(c);
        if (it == proprias.end()) {
            // Another layer's row: nothing until that layer registers it.
            if (!F_Acao::registrado(c)) {
                EXPECT_EQ(a, nullptr) << c;
            }
            continue;
        }
        ASSERT_NE(a, nullptr) << c;
        // Each pair holds the expected answers in the order save, restore.
        EXPECT_EQ(a->SalvaContexto(), it->second.first) << c;
        EXPECT_EQ(a->RestauraContexto(), it->second.second) << c;
        EXPECT_FALSE(a->Cancelar());
        auto b = fabrica.Construir(c);
        EXPECT_NE(a.get(), b.get());  // a new object every time
    }
    // Both commands give the same context answers, so only their concrete type shows that the two
    // rows weren't swapped.
    EXPECT_NE(dynamic_cast<A_SobreVUZ*>(fabrica.Construir(M::cSOBRE_VUZ).get()), nullptr);
    EXPECT_NE(dynamic_cast<A_SobreTAB*>(fabrica.Construir(M::cSOBRE_TAB).get()), nullptr);
    for (std::int16_t c : {M::cDEMONSTRATIVO, M::cUTILITARIOS, M::cAJUDA, M::cAJUDA_CONTEUDO, std::int16_t{1},
                           std::int16_t{-7}, std::int16_t{9999}})
        EXPECT_EQ(fabrica.Construir(c), nullptr) << c;
    // A code outside the table can't be added by registering it: registrar answers false, and the
    // lookup that follows confirms nothing was stored.
    EXPECT_FALSE(F_Acao::registrar(M::cAJUDA_CONTEUDO, [](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_SairVUZ>(v);
    }));
    EXPECT_EQ(fabrica.Construir(M::cAJUDA_CONTEUDO), nullptr);
}

// The row is filled, but the factory itself holds this command back and returns null until a
// statement is open. The dispatcher treats that null like a code without a command, so the body
// doesn't run.
TEST(FabricaAcoes, GravarCorrenteSoComDemonstrativoAberto) {
    TesteShell t;
    Visto visto;
    RegistroAcao r(M::cGRAVAR_DEMONSTRATIVO_CORRENTE, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<AcaoRoteiro>(v, t.janela, visto, true, true, nullptr);
    });
    F_Acao fabrica(*t.vuz);
    EXPECT_EQ(fabrica.Construir(M::cGRAVAR_DEMONSTRATIVO_CORRENTE), nullptr);
    t.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_CORRENTE);
    EXPECT_EQ(visto.execucoes, 0);
    abrirNaPasta2Ficha3(t);
    EXPECT_NE(fabrica.Construir(M::cGRAVAR_DEMONSTRATIVO_CORRENTE), nullptr);
}

TEST(FabricaAcoes, RegistroDeOutraCamadaEmUmaLinha) {
    TesteShell t(false);
    {
        // The row first gets a null factory, so the command found below can come only from the
        // templated registrar that follows.
        RegistroAcao r(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, nullptr);
        EXPECT_TRUE(F_Acao::registrar<A_FecharDemonstrativo>(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO));
        EXPECT_TRUE(F_Acao::registrado(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO));
        // The factory here is a temporary made after the registration. The rows are therefore
        // shared between factories, and the action built outlives the factory that built it.
        auto a = F_Acao(*t.vuz).Construir(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
        EXPECT_NE(dynamic_cast<A_FecharDemonstrativo*>(a.get()), nullptr);
    }
}

// ---------------------------------------------------------------- the shell's commands

TEST(ComandosSimples, SobreComDemonstrativoAbertoFechaEReabre) {
    TesteShell t;
    abrirNaPasta2Ficha3(t);
    const std::string ficha = t.vuz->NumeroFichaAtiva();
    // Starts as true so that the test also fails if the callback is never run.
    bool abertoDuranteACaixa = true;
    t.dialogos->sobre.aoExibir = [&] { abertoDuranteACaixa = t.vuz->DemonstrativoAberto() != nullptr; };
    t.vuz->Menu().executa(M::cSOBRE_VUZ);
    EXPECT_FALSE(abertoDuranteACaixa);
    EXPECT_EQ(t.dialogos->sobre.exibicoes, 1);
    // The whole list is compared, so an extra, missing or reordered call to the dialog fails too.
    EXPECT_EQ(t.dialogos->sobre.chamadas,
              (std::vector<std::string>{"sigla:Zezav Mensal-Semestral 2.4",
                                        "data:" + t.vuz->dataVersao() + "|" + t.vuz->tipoCompilacao(),
                                        "url:" + t.vuz->URLSiteZOV()}));
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), ficha);
    EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 2);
}

TEST(ComandosSimples, SobreAsTabelasLeOIniAgora) {
    TesteShell t;
    // Written after the shell is up, so the dialog shows these values only if the command reads
    // the INI when it runs. The date 5/1/2027 gains its zeros and becomes 05/01/2027.
    F_Servicos().Arquivo()->GravarINI("SISTEMA", "DATAVERSAO", "5/1/2027", "");
    F_Servicos().Arquivo()->GravarINI("SISTEMA", "DESCRICAOVERSAO", "Tabelas de janeiro", "");
    t.vuz->Menu().executa(M::cSOBRE_TAB);
    EXPECT_EQ(t.dialogos->sobreTabelas.chamadas,
              (std::vector<std::string>{"data:05/01/2027", "descricao:Tabelas de janeiro", "url:" + t.vuz->URLSiteZOV()}));
    // Day and month are never swapped, whatever the text.
    EXPECT_EQ(formatarDataVersao("12/01/2027"), "12/01/2027");
    // 31 February doesn't exist, so the text comes back unchanged instead of rolling over into
    // March.
    EXPECT_EQ(formatarDataVersao("31/02/2027"), "31/02/2027");
    EXPECT_EQ(formatarDataVersao("texto"), "texto");
}

TEST(ComandosSimples, SiteFecharESair) {
    TesteShell t;
    abrirNaPasta2Ficha3(t);
    t.vuz->Menu().executa(M::cACESSO_SITE_ZOV_INTERNET);
    EXPECT_EQ(t.enderecosAbertos, std::vector<std::string>{t.vuz->URLSiteZOV()});
    EXPECT_NE(t.vuz->DemonstrativoAberto(), nullptr);  // runs with the statement open

    // The path is taken before the close, since no open statement is left to ask afterwards. It
    // then serves to check that the file survived and to load it again.
    const std::string arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
    t.vuz->Menu().executa(M::cFECHAR_DEMONSTRATIVO);
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_TRUE(t.janela.paineis.empty());
    EXPECT_FALSE(t.janela.painelVisivel);
    EXPECT_TRUE(t.janela.janelasFilhas.empty());
    EXPECT_TRUE(fs::exists(arquivo));
    t.vuz->Menu().executa(M::cFECHAR_DEMONSTRATIVO);  // nothing open: nothing happens

    // Reopened so that the exit command has a statement to close.
    t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo));
    t.vuz->Menu().executa(M::cSAIR);
    EXPECT_TRUE(t.vuz->encerrando());
    EXPECT_TRUE(t.janela.descarregada);
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
}

// ---------------------------------------------------------------- the window's command table

TEST(ComandosJanela, CadaLinhaFazUmaChamada) {
    TesteShell t;
    abrirNaPasta2Ficha3(t);
    const auto& tabela = comandosJanela();
    // Returns a reference to the row itself. An unknown control name throws with that name in the
    // message, which is clearer than a failed check on a wrong row.
    auto linha = [&](std::string_view controle) -> const ComandoJanela& {
        for (const auto& c : tabela)
            if (c.controle == controle) return c;
        throw std::runtime_error("sem a linha " + std::string(controle));
    };
    // Help items open the help and commit nothing.
    t.vuz->Menu().acionar(linha("mnuAjuPastaINFORMACOES"));
    ASSERT_EQ(t.ajuda->aberturas.size(), 1u);
    EXPECT_EQ(t.ajuda->aberturas[0].contexto, 170);

    // Import with a statement open asks first; No leaves everything as it was.
    Visto visto;
    RegistroAcao r(M::cIMPORTAR_DEMONSTRATIVO, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<AcaoRoteiro>(v, t.janela, visto, true, true, nullptr);
    });
    // The answer is queued before the command, because the scripted message box takes it as soon
    // as it is shown.
    t.caixa->respostas.push_back(Botao::cNAO);
    t.vuz->Menu().acionar(linha("mnuUtilImportarDemonstrativo"));
    ASSERT_EQ(t.caixa->exibidas.size(), 1u);
    EXPECT_EQ(t.caixa->exibidas[0].texto,
              "Deseja continuar a importação?\r\nPara importar um novo demonstrativo o demonstrativo atual deverá ser "
              "fechado.");
    EXPECT_EQ(t.caixa->exibidas[0].estilo, Botao::cSIM_NAO | Botao::cPERGUNTA);
    EXPECT_EQ(visto.execucoes, 0);
    EXPECT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    // Yes closes it (and it stays closed), then imports.
    t.caixa->respostas.push_back(Botao::cSIM);
    t.vuz->Menu().acionar(linha("mnuUtilImportarDemonstrativo"));
    EXPECT_EQ(visto.execucoes, 1);
    EXPECT_FALSE(visto.demonstrativoAberto);
    // The command asks for a restore, yet nothing comes back: the statement was closed after the
    // Yes, before the dispatcher ran, so there was no open statement to save.
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    // With nothing open it imports at once.
    t.vuz->Menu().acionar(linha("mnuUtilImportarDemonstrativo"));
    EXPECT_EQ(visto.execucoes, 2);
    EXPECT_EQ(t.caixa->exibidas.size(), 2u);

    // Help update with the help window open: No changes nothing; Yes closes it first.
    Visto vistoAjuda;
    RegistroAcao ra(M::cATUALIZAR_AJUDA, [&](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<AcaoRoteiro>(v, t.janela, vistoAjuda, true, true, nullptr);
    });
    t.ajuda->janelaAberta = true;
    t.caixa->respostas.push_back(Botao::cNAO);
    t.vuz->Menu().acionar(linha("mnuUtilAtualizarAjuda"));
    EXPECT_EQ(vistoAjuda.execucoes, 0);
    EXPECT_TRUE(t.ajuda->janelaAberta);
    EXPECT_EQ(t.caixa->exibidas.back().texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("005125"));
    t.caixa->respostas.push_back(Botao::cSIM);
    t.vuz->Menu().acionar(linha("mnuUtilAtualizarAjuda"));
    EXPECT_EQ(vistoAjuda.execucoes, 1);
    EXPECT_FALSE(t.ajuda->janelaAberta);
    // No answer is queued for the next call, and an unchanged count of boxes shows that no
    // question was asked.
    const auto exibidas = t.caixa->exibidas.size();
    t.vuz->Menu().acionar(linha("mnuUtilAtualizarAjuda"));  // help window closed: at once
    EXPECT_EQ(vistoAjuda.execucoes, 2);
    EXPECT_EQ(t.caixa->exibidas.size(), exibidas);
}

// The field being edited is committed through the controller before a command that asks for it.
class ControladorEmEdicao : public ControladorFichaBase {
public:
    enum Resposta { Grava, Recusa, Lanca };
    // The counter belongs to the test, because the controller is built by a factory and handed
    // over to the shell.
    ControladorEmEdicao(Resposta r, int& confirmacoes) : mResposta(r), mConfirmacoes(confirmacoes) {}
    bool Abrir() override { return true; }
    void fechar() override {}
    bool confirmarEdicao() override {
        // Counted before the answer is chosen, so a refusal or an exception still shows as one
        // attempt.
        ++mConfirmacoes;
        if (mResposta == Lanca) throw std::runtime_error("campo ilegível");
        return mResposta == Grava;
    }

private:
    Resposta mResposta;
    int& mConfirmacoes;
};

TEST(ComandosJanela, CampoEmEdicaoConfirmadoAntesDoComando) {
    // The pointer is used after the loop, so the table returned by comandosJanela has to outlive
    // the call that returned it.
    const ComandoJanela* verificar = nullptr;
    for (const auto& c : comandosJanela())
        if (c.controle == "mnuDemVerificarPendencias") verificar = &c;
    ASSERT_NE(verificar, nullptr);
    for (auto resposta : {ControladorEmEdicao::Grava, ControladorEmEdicao::Recusa, ControladorEmEdicao::Lanca}) {
        TesteShell t;
        int confirmacoes = 0;
        // Registered before the statement is opened, so that the sheet active after opening is run
        // by this controller; the check for sheet 01 confirms which one that is.
        RegistroControlador r(1, [&](VUZ&) { return std::make_unique<ControladorEmEdicao>(resposta, confirmacoes); });
        Visto visto;
        RegistroAcao a(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, [&](VUZ& v) -> std::unique_ptr<IAcao> {
            // With both flags false the dispatcher doesn't close the statement, so a change found
            // on disk comes from the commit and not from a close.
            return std::make_unique<AcaoRoteiro>(v, t.janela, visto, false, false, nullptr);
        });
        t.vuz->abrirDemonstrativo(novoDemonstrativo());
        ASSERT_EQ(t.vuz->NumeroFichaAtiva(), "01");
        const std::string arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
        // Changes the statement in memory. The copy read back from the file further down shows
        // whether it was really saved.
        t.vuz->DemonstrativoAberto()->NomeEmpresarial("EDITADA");
        t.vuz->Menu().acionar(*verificar);
        EXPECT_EQ(confirmacoes, 1);
        const bool gravou = resposta == ControladorEmEdicao::Grava;
        // Committed: the statement is saved and the command runs; refused (the form told the
        // user) or failed (the shell tells the user): nothing is saved, the command waits.
        EXPECT_EQ(visto.execucoes, gravou ? 1 : 0) << resposta;
        auto relido = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
        ASSERT_NE(relido, nullptr);
        EXPECT_EQ(relido->NomeEmpresarial() == "EDITADA", gravou) << resposta;
        if (resposta == ControladorEmEdicao::Lanca) {
            ASSERT_EQ(t.caixa->exibidas.size(), 1u);
            // The user sees the shell's own message, not the exception's text.
            EXPECT_EQ(t.caixa->exibidas[0].texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("998011"));
        } else {
            EXPECT_TRUE(t.caixa->exibidas.empty());
        }
        // This state is static and would carry over to the next shell, so it must be cleared on
        // all three outcomes, the exception included.
        EXPECT_FALSE(VUZ::saindoDoCampo());
        // Help items and the commands that never commit ask nothing of the form.
        for (const auto& c : comandosJanela())
            if (c.controle == "mnuAjuConteudo") t.vuz->Menu().acionar(c);
        EXPECT_EQ(confirmacoes, 1);
    }
}

TEST(ComandosJanela, CodigosAtalhosECabecalhos) {
    // Every menu item with an action code is reachable by getMenu's codes, the toolbar indexes
    // run the codes of their menu items (6 runs 100, 8 runs -11), button 12 opens the help.
    std::map<int, std::int16_t> botoes;
    std::map<std::string, std::int16_t> entradas;
    std::set<std::string> atalhos;
    int cabecalhos = 0;
    for (const auto& c : comandosJanela()) {
        // For a toolbar row nivel holds the button index. Separators are left out because they run
        // no code and would add entries to the map.
        if (c.lugar == ComandoJanela::Lugar::Botao && c.tipo != ComandoJanela::Tipo::Separador) botoes[c.nivel] = c.codigo;
        if (c.lugar == ComandoJanela::Lugar::Entrada) entradas[std::string(c.controle)] = c.codigo;
        if (!c.atalho.empty()) {
            // insert reports false for a value already present, so two rows with the same shortcut
            // fail here.
            EXPECT_TRUE(atalhos.insert(std::string(c.atalho)).second) << c.atalho;
        }
        if (c.tipo == ComandoJanela::Tipo::Cabecalho) ++cabecalhos;
        // These rows must leave the field being edited alone: they open help, run one of the
        // listed codes or do nothing by themselves. Every other row has to commit the field first.
        if (c.tipo == ComandoJanela::Tipo::Ajuda || c.codigo == M::cCONFIGURAR_IMPRESSAO ||
            c.codigo == M::cACESSO_SITE_ZOV_INTERNET || c.codigo == M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE ||
            c.codigo == M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS || c.codigo == M::cATUALIZAR_TABELAS ||
            c.tipo == ComandoJanela::Tipo::Separador || c.tipo == ComandoJanela::Tipo::Cabecalho ||
            c.tipo == ComandoJanela::Tipo::Submenu)
            EXPECT_FALSE(c.confirmaAntes) << c.controle;
        else
            EXPECT_TRUE(c.confirmaAntes) << c.controle;
    }
    EXPECT_EQ(cabecalhos, 3);
    // Maps are compared whole, so a button that is added, lost or given another code fails.
    EXPECT_EQ(botoes, (std::map<int, std::int16_t>{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 100}, {8, -11}, {10, 10},
                                                    {12, 0}, {14, 14}}));
    EXPECT_EQ(entradas, (std::map<std::string, std::int16_t>{{"-11", -11}, {"-12", -12}, {"-16", -16}}));
    EXPECT_EQ(atalhos.size(), 11u);
}

}  // namespace
