// The registration-data recovery (codes -3 and -33) and the table and help updates (200, 300)
// through the dispatcher, with scripted dialogs, boxes and progress windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "comum/JanelaProgressoRoteiro.h"
#include "core/EstiloCaixa.h"
#include "core/S_Arquivo.h"
#include "core/TabelasReferencia.h"
#include "import/A_Atualizacoes.h"
#include "import/UtilitariosRoteiro.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// ---------------------------------------------------------------- recovery

class Recuperacao : public testing::Test, public AmbienteUtilitarios {
protected:
    // Stores three statements: destino and origem share the CNPJ root 11222333, while outraRaiz
    // has 44998877. The destination is then opened, and the closing call to exibidas() discards
    // boxes shown so far, so each test sees just its own.
    void SetUp() override {
        destino = armazenar(chaveDemonstrativo("11222333000181"), "Destino Ltda");
        origem = armazenar(chaveDemonstrativo("11222333000262", "2", "200903"), "Origem Comércio Ltda");
        outraRaiz = armazenar(chaveDemonstrativo("44998877000199", "2", "200903"), "Outra Empresa");
        // A fatal failure in SetUp keeps the test body from running, and destino is dereferenced
        // on the next line.
        ASSERT_TRUE(destino && origem && outraRaiz);
        t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(destino->NomeArquivoArmazenamento()));
        exibidas();
    }
    ColecaoDemonstrativosLista selecao(const std::shared_ptr<V_DemonstrativoLista>& l) {
        ColecaoDemonstrativosLista r;
        r.Add(l);
        return r;
    }
    // The placeholder keeps a missing statement from being dereferenced and makes it readable in a
    // failed comparison.
    std::string nomeAberto() const {
        auto* d = t.vuz->DemonstrativoAberto();
        return d ? d->NomeEmpresarial() : std::string("<nenhum>");
    }

    std::shared_ptr<V_DemonstrativoLista> destino, origem, outraRaiz;
    // Holds what executaOperacao returned inside the dialog callback, to be checked after the menu
    // command is back. True asks the dialog to close.
    bool fechar = false;
};

TEST_F(Recuperacao, PeloMenuCopiaOCadastroEODialogoFica) {
    // The callback runs while the menu command shows the dialog, so it must be in place before
    // executa is called.
    dialogos->aoExibir = [&] {
        // The statements of the root in the folder shown, the destination left out.
        auto l = F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(
            S_Demonstrativo::cTipoListaDemonstrativoGravadoCNPJ8, dialogos->pasta, true, dialogos->cnpjDestino);
        // Of the three stored statements, one has another root and one is the destination, which
        // leaves origem. A failed ASSERT here leaves just the lambda, so the checks after the
        // command still run.
        ASSERT_EQ(l->Count(), 1);
        EXPECT_EQ(l->Item(1)->NomeArquivoArmazenamento(), origem->NomeArquivoArmazenamento());
        // Answers are used in the order of the boxes: yes to the copy, OK to the report, no to the
        // products.
        t.caixa->respostas = {Botao::cSIM, Botao::cOK, Botao::cNAO};
        fechar = dialogos->recuperacao->executaOperacao(*l);
    };
    t.vuz->Menu().executa(M::cRECUPERAR_DADOS_CADASTRAIS);
    EXPECT_EQ(dialogos->cnpjDestino, "11222333000181");
    // Joining with an empty name adds the final separator, which the folder given to the dialog
    // carries.
    EXPECT_EQ(fs::path(dialogos->pasta), fs::path(armazenados()) / "");
    EXPECT_EQ(dialogos->texto, A_RecuperarDadosCadDemons::textoAberto());
    // The two Yes/No boxes are questions; the report between them is information.
    std::vector<IconeCaixa> icones;
    // The styles are taken from the box's record before exibidas() is called, since that call
    // returns the texts and starts the record afresh.
    for (const auto& e : t.caixa->exibidas) icones.push_back(decodificarEstiloCaixa(e.estilo).icone);
    EXPECT_EQ(icones, (std::vector<IconeCaixa>{IconeCaixa::Pergunta, IconeCaixa::Informacao, IconeCaixa::Pergunta}));
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005310"), texto(std::string(cMSG_DADOS_RECUPERADOS)),
                                                    texto(std::string(cMSG_RECUPERAR_PRODUTOS))}));
    // For a statement already open the dialog stays up after a successful copy; the command for a
    // new statement, tested next, closes it.
    EXPECT_FALSE(fechar);
    EXPECT_EQ(dialogos->fechamentos, 0);
    // The statement reopens with the copied data.
    EXPECT_EQ(nomeAberto(), "Origem Comércio Ltda");
}

TEST_F(Recuperacao, AposNovoDemonstrativoFechaODialogo) {
    dialogos->aoExibir = [&] {
        // Yes to the products too.
        t.caixa->respostas = {Botao::cSIM, Botao::cOK, Botao::cSIM};
        fechar = dialogos->recuperacao->executaOperacao(selecao(origem));
    };
    t.vuz->Menu().executa(M::cRECUPERAR_DADOS_CADASTRAIS_NOVO);
    EXPECT_EQ(dialogos->texto, A_RecuperarDadosCadDemons::textoNovo());
    // This command asks its confirmation with 005312 instead of 005310, and the yes to the
    // products adds a fourth box reporting their copy.
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005312"), texto(std::string(cMSG_DADOS_RECUPERADOS)),
                                                    texto(std::string(cMSG_RECUPERAR_PRODUTOS)),
                                                    texto(std::string(cMSG_PRODUTOS_RECUPERADOS))}));
    EXPECT_TRUE(fechar);
    EXPECT_EQ(dialogos->fechamentos, 1);
    EXPECT_EQ(nomeAberto(), "Origem Comércio Ltda");
}

TEST_F(Recuperacao, RecusasNaoCopiamNada) {
    struct Caso {
        const char* nome;
        // The selection and the messages are functions because they are evaluated at different
        // moments: the selection once the dialog is open, the messages after the command has
        // ended.
        std::function<ColecaoDemonstrativosLista()> selecao;
        std::vector<int> respostas;
        std::function<std::vector<std::string>()> mensagens;
    };
    const Caso casos[] = {
        {"outra raiz", [&] { return selecao(outraRaiz); }, {}, [] { return std::vector<std::string>{texto("005290")}; }},
        {"Não à confirmação", [&] { return selecao(origem); }, {Botao::cNAO},
         [] { return std::vector<std::string>{texto("005310")}; }},
        {"nenhuma linha", [] { return ColecaoDemonstrativosLista{}; }, {}, [] { return std::vector<std::string>{}; }},
        {"destino danificado depois de aberto o diálogo",
         [&] {
             // The damage is done inside the callback, when the destination has already loaded
             // well enough for the dialog to open, so it is executaOperacao that meets it.
             gravarBytes(destino->NomeArquivoArmazenamento(), "danificado\r\n");
             return selecao(origem);
         },
         {},
         [&] {
             // The refusal names the file without its folder.
             return std::vector<std::string>{
                 texto(std::string(cMSG_RECUPERACAO_RECUSADA), fs::path(destino->NomeArquivoArmazenamento()).filename().string())};
         }},
    };
    // The cases share the fixture's files and the last one leaves the destination damaged, so a
    // case that needs it intact must stand before it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::map<std::string, std::string> antes;
        dialogos->aoExibir = [&] {
            const auto sel = c.selecao();
            // Taken after the selection, since making it may itself rewrite the destination; an
            // earlier snapshot would blame the operation for that change.
            antes = arquivosDaPasta(armazenados());
            // Replaces the whole queue, so answers left over from one case cannot serve the next.
            t.caixa->respostas = {c.respostas.begin(), c.respostas.end()};
            fechar = dialogos->recuperacao->executaOperacao(sel);
        };
        t.vuz->Menu().executa(M::cRECUPERAR_DADOS_CADASTRAIS);
        EXPECT_EQ(exibidas(), c.mensagens());
        EXPECT_FALSE(fechar);
        EXPECT_EQ(arquivosDaPasta(armazenados()), antes);
        EXPECT_EQ(dialogos->fechamentos, 0);
    }
}

TEST_F(Recuperacao, DestinoQueNaoCarregaNaoAbreODialogo) {
    // The action is built directly, not run through the menu, so that the test can change the file
    // between remembering the statement and executing.
    auto acao = F_Acao(*t.vuz).Construir(M::cRECUPERAR_DADOS_CADASTRAIS);
    ASSERT_TRUE(acao);
    // The statement is remembered while its file is still sound; the damage that follows is then
    // found by executa, which refuses before showing the dialog.
    t.vuz->SalvaContexto();
    gravarBytes(destino->NomeArquivoArmazenamento(), "danificado\r\n");
    acao->executa();
    EXPECT_EQ(dialogos->exibicoes, 0);
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto(std::string(cMSG_RECUPERACAO_RECUSADA),
                                                                fs::path(destino->NomeArquivoArmazenamento()).filename().string())}));
    t.vuz->descartaContexto();
    // Without a remembered statement the command does nothing.
    acao->executa();
    // The counter runs through the whole test, so 0 covers both executions.
    EXPECT_EQ(dialogos->exibicoes, 0);
    EXPECT_TRUE(exibidas().empty());
}

// ---------------------------------------------------------------- table and help updates

class Atualizacoes : public testing::Test, public AmbienteUtilitarios {
protected:
    // The folder must exist before a test writes a file into it. The path given to the dialog ends
    // in a slash, and the files are then passed by bare name.
    Atualizacoes() {
        fs::create_directories(pastaOrigem());
        origem.pasta = pastaOrigem().string() + "/";
    }
    fs::path pastaOrigem() const { return t.pasta() / "origem"; }
    fs::path tabelas() const { return t.pasta() / std::string(Programa::cPASTA_TABELAS); }
    // A table-update file of the program's tables under a header of the given development version.
    std::string arquivoTabelas(const std::string& nome, const std::string& versao, const std::string& data = "15/01/2027") {
        // The header combines the given date and version with the program's own compilation type,
        // so the version is what a test varies to get a file accepted or refused.
        std::string bytes, erro;
        // A failure is recorded with its text but does not stop the helper, which still writes
        // whatever bytes holds.
        EXPECT_TRUE(Tabelas::montarArquivoAtualizacao(
            tabelas(), Tabelas::montarCabecalho("VERIRUZ24", data, versao, contextoTabelas().tipoCompilacao), "Nova versão",
            bytes, erro))
            << erro;
        gravarBytes(pastaOrigem() / nome, bytes);
        return nome;
    }
    // Runs the command; its dialog runs one attempt per file, each in a window of its own.
    void atualizar(std::int16_t codigo, std::vector<std::string> nomes, std::function<void(JanelaProgressoRoteiro&, int)> preparar = {}) {
        // The lambda refers to this call's own parameters, so it is good only until atualizar
        // returns; a later command needs a new one.
        origem.aoExibir = [&] {
            for (std::size_t i = 0; i < nomes.size(); ++i) {
                JanelaProgressoRoteiro j;
                // Runs before the attempt, so a cancellation scripted by the test is in force from
                // its start. An empty function, the default, is skipped.
                if (preparar) preparar(j, static_cast<int>(i));
                origem.operacao->executaOperacao(nomes[i], j);
                // Stored after the attempt, so the copy holds the messages, positions and closing
                // that it recorded. Calls add to the same vector, and a test that reads at(0)
                // again must clear it first.
                janelas.push_back(j);
            }
        };
        t.vuz->Menu().executa(codigo);
    }

    std::vector<JanelaProgressoRoteiro> janelas;
};

TEST_F(Atualizacoes, TabelasAtualizadasMostramASobreTabelas) {
    const auto antes = arquivosDaPasta(tabelas());
    // The file carries the program's own development version, so the version check lets it pass.
    atualizar(M::cATUALIZAR_TABELAS, {arquivoTabelas("NovasTabelas.xml", t.vuz->VersaoDesenvolvimento())});
    ASSERT_EQ(origem.criados.size(), 1u);
    EXPECT_EQ(origem.criados[0]->titulo, cORIGEM_TABELAS.titulo);
    EXPECT_EQ(origem.inicializacoes, 1);
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005410")}));
    EXPECT_EQ(janelas.at(0).mensagens, (std::vector<std::string>{"Validando o arquivo NovasTabelas.xml...",
                                                                 "Processando o arquivo NovasTabelas.xml..."}));
    EXPECT_EQ(janelas.at(0).eventos, 1);
    // Success puts the bar at its end, once; a refusal leaves it alone.
    EXPECT_EQ(janelas.at(0).posicoes, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(t.dialogos->sobreTabelas.exibicoes, 1);
    const auto& chamadas = t.dialogos->sobreTabelas.chamadas;
    // The date and the description of the file's header reach the window about the tables, which
    // shows that it reads the new tables and not the old ones.
    EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "data:15/01/2027"), chamadas.end());
    EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "descricao:Nova versão"), chamadas.end());
    // The header's date is also kept in the INI, under SISTEMA and DATAVERSAO.
    EXPECT_EQ(F_Servicos().Arquivo()->LerINI("SISTEMA", "DATAVERSAO"), "15/01/2027");
    EXPECT_NE(arquivosDaPasta(tabelas()), antes);
    EXPECT_TRUE(janelas.at(0).fechada);
    EXPECT_EQ(origem.fechamentos, 1);
}

TEST_F(Atualizacoes, ArquivoRecusadoDeixaODialogoAberto) {
    // Saved because the cases replace the program's version and each must start from the real one.
    const std::string programa = t.vuz->VersaoDesenvolvimento();
    struct Caso {
        const char* nome;
        // A function, so that the file is built in the loop, under the fixture's folders, just
        // before its case runs.
        std::function<std::string()> arquivo;
        std::string versaoPrograma;
        std::function<std::string()> mensagem;
    };
    // Versions compare as numbers, with blanks as 0. "005" against "   " is 5 over 0, a newer
    // file, and the message adds the advice to update the program; "   " against "001" is 0 under
    // 1, and the message stops at the refusal.
    const Caso casos[] = {
        {"não é um arquivo de atualização",
         [&] {
             gravarBytes(pastaOrigem() / "lixo.xml", "isto não é xml\r\n");
             return std::string("lixo.xml");
         },
         programa, [] { return texto("005390"); }},
        {"versão mais nova que o programa", [&] { return arquivoTabelas("nova.xml", "005"); }, "   ",
         [] {
             return std::string("Versão do VUZ informada nas tabelas (005) é diferente da versão instalada (   ). Tabelas "
                                "não serão atualizadas. Para utilizar a nova versão das tabelas, atualize o VUZ.");
         }},
        {"versão mais velha que o programa", [&] { return arquivoTabelas("velha.xml", "   "); }, "001",
         [] {
             return std::string("Versão do VUZ informada nas tabelas (   ) é diferente da versão instalada (001). Tabelas "
                                "não serão atualizadas.");
         }},
        {"valor de verificação errado",
         [&] {
             const std::string nome = arquivoTabelas("alterado.xml", programa);
             std::string bytes = lerBytes(pastaOrigem() / nome);
             // Changes "Nova" to "Novo" after the check value was computed, keeping the length, so
             // the file remains well formed but no longer matches it. The search text stops before
             // the accented letter and so does not depend on its encoding.
             bytes.replace(bytes.find("Nova vers"), 4, "Novo");
             gravarBytes(pastaOrigem() / nome, bytes);
             return nome;
         },
         programa, [] { return texto("005400"); }},
    };
    // One snapshot serves all the cases, since none of them may change the tables.
    const auto antes = arquivosDaPasta(tabelas());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string nome = c.arquivo();
        // The version changes after the file is built and is put back right after the command,
        // before the checks.
        t.vuz->VersaoDesenvolvimento(c.versaoPrograma);
        janelas.clear();
        origem.fechamentos = 0;
        atualizar(M::cATUALIZAR_TABELAS, {nome});
        t.vuz->VersaoDesenvolvimento(programa);
        EXPECT_EQ(exibidas(), (std::vector<std::string>{c.mensagem()}));
        EXPECT_FALSE(janelas.at(0).fechada);
        EXPECT_TRUE(janelas.at(0).posicoes.empty());
        EXPECT_EQ(origem.fechamentos, 0);
        EXPECT_EQ(t.dialogos->sobreTabelas.exibicoes, 0);
        EXPECT_EQ(arquivosDaPasta(tabelas()), antes);
    }
}

TEST_F(Atualizacoes, CancelarValeSoParaATentativaEmQueFoiPressionado) {
    const auto antes = arquivosDaPasta(tabelas());
    const std::string boa = arquivoTabelas("NovasTabelas.xml", t.vuz->VersaoDesenvolvimento());
    // Cancelar before the checks: nothing replaced, nothing shown, both windows closed.
    atualizar(M::cATUALIZAR_TABELAS, {boa}, [](JanelaProgressoRoteiro& j, int) { j.canceladoDesdeInicio = true; });
    EXPECT_TRUE(exibidas().empty());
    EXPECT_TRUE(janelas.at(0).fechada);
    // A cancelled attempt closes the dialog as a success does, unlike a refused one, which leaves
    // it open.
    EXPECT_EQ(origem.fechamentos, 1);
    EXPECT_EQ(arquivosDaPasta(tabelas()), antes);

    // Cancelar during a refused attempt does not cancel the next one from the same dialog.
    gravarBytes(pastaOrigem() / "lixo.xml", "isto não é xml\r\n");
    janelas.clear();
    origem.fechamentos = 0;
    // Both files go through one dialog. Cancelar is set just before the first attempt, which ends
    // in the refusal 005390; the second still updates the tables with 005410, so the flag was
    // cleared between them.
    atualizar(M::cATUALIZAR_TABELAS, {"lixo.xml", boa}, [&](JanelaProgressoRoteiro&, int i) {
        if (i == 0) origem.acao->Cancelar(true);
    });
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005390"), texto("005410")}));
    // One closing for two attempts: the refused file leaves the dialog open and the good one
    // closes it.
    EXPECT_EQ(origem.fechamentos, 1);
    EXPECT_NE(arquivosDaPasta(tabelas()), antes);
}

TEST_F(Atualizacoes, Ajuda) {
    const fs::path ajuda = t.pasta() / "VERIRUZ24.chm";
    const std::string antes = lerBytes(ajuda);
    // The name's ending is enough for the refusal 005420, and the dialog stays open for another
    // choice.
    gravarBytes(pastaOrigem() / "ajuda.txt", "texto");
    atualizar(M::cATUALIZAR_AJUDA, {"ajuda.txt"});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005420")}));
    EXPECT_EQ(origem.fechamentos, 0);

    // Cancelled: nothing replaced.
    gravarBytes(pastaOrigem() / "Nova.CHM", "<html>ajuda nova</html>");
    // Here the cancellation comes at the first event handled during the attempt, not before it,
    // and the help file must still be intact.
    atualizar(M::cATUALIZAR_AJUDA, {"Nova.CHM"}, [](JanelaProgressoRoteiro& j, int) { j.cancelarNoEvento = 1; });
    EXPECT_TRUE(exibidas().empty());
    EXPECT_EQ(lerBytes(ajuda), antes);
    EXPECT_EQ(origem.fechamentos, 1);

    // The dialog lists "chm" in any case, and the command takes what it lists.
    janelas.clear();
    atualizar(M::cATUALIZAR_AJUDA, {"Nova.CHM"});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005430")}));
    EXPECT_EQ(janelas.at(0).mensagens, (std::vector<std::string>{"Atualizando a Ajuda do sistema...",
                                                                 "Processando o arquivo Nova.CHM..."}));
    // The content goes into VERIRUZ24.chm: the installed help keeps its name whatever the chosen
    // file is called.
    EXPECT_EQ(lerBytes(ajuda), "<html>ajuda nova</html>");
    EXPECT_EQ(janelas.at(0).posicoes, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(janelas.at(0).fechada);
}

TEST(VersaoDesenvolvimento, LidaComoNumero) {
    // Blanks are passed over even between digits, so "0 5" reads as 05 and gives 5. Reading ends
    // at another character, so "1a2" gives 1, and text without leading digits gives 0.
    const std::pair<const char*, long> casos[] = {{"   ", 0}, {"", 0}, {"001", 1}, {"005", 5}, {" 12", 12},
                                                  {"0 5", 5}, {"1a2", 1}, {"abc", 0}};
    for (const auto& [texto, numero] : casos) EXPECT_EQ(numeroVersaoDesenvolvimento(texto), numero) << texto;
    // The message depends on the numbers, not the texts: "   " and "000" are both 0, "001" and "1
    // " both 1, and equal versions give an empty message.
    EXPECT_EQ(mensagemVersaoDiferente("   ", "000"), "");
    EXPECT_EQ(mensagemVersaoDiferente("001", "1  "), "");
}

}  // namespace
