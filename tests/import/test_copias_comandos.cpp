// The backup and restore commands through the dispatcher, with scripted dialogs, boxes and
// progress windows: the message sequences, the bar's points, the counts and the stop requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "import/A_CopiasSeguranca.h"
#include "import/UtilitariosRoteiro.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// Drives the commands as a user would: a helper sets what happens while the dialog is open, then
// runs the menu command, and the dialog's hook starts the operation. The message box answers from
// a prepared list and records what it showed, and the progress window records its bar points.
// Tests with several runs must therefore reset the window, the folders and the answers between
// them.
class Copias : public testing::Test, public AmbienteUtilitarios {
protected:
    // The scripted dialog works on the same folder where the tests later count the copies.
    Copias() { dialogos->pasta = destino().string(); }

    fs::path destino() const { return t.pasta() / "Copias"; }
    // Three statements of one company root (three establishments, three months), in the order
    // they are selected.
    void armazenarTres() {
        // The first eight digits are equal, so the copies of all three belong in the one folder
        // 11222333. The CNPJs differ after that, which lets a copy be matched to its statement by
        // CNPJ alone.
        const char* cnpjs[] = {"11222333000181", "11222333000262", "11222333000343"};
        const char* meses[] = {"200906", "200907", "200908"};
        for (int i = 0; i < 3; ++i) {
            auto l = armazenar(chaveDemonstrativo(cnpjs[i], "2", meses[i]), std::string("Empresa ") + cnpjs[i]);
            // A fatal failure here leaves this helper but not the test that called it.
            ASSERT_TRUE(l);
            // Rows are appended, so a test that stores the three again must empty the collection
            // first or its first three items would still be the old rows.
            linhas.Add(l);
        }
    }
    // The collection counts from 1, and n must not exceed the rows stored.
    ColecaoDemonstrativosLista primeiras(int n) const {
        ColecaoDemonstrativosLista r;
        for (int i = 1; i <= n; ++i) r.Add(linhas.Item(i));
        return r;
    }
    // Runs the backup command; its dialog runs the operation over the rows.
    void gravar(const ColecaoDemonstrativosLista& selecao) {
        // The hook holds a reference to the selection, which is valid just for the length of this
        // call. That is enough because the command shows the dialog and returns before this
        // function does.
        dialogos->aoExibir = [&] { operar(selecao); };
        t.vuz->Menu().executa(M::cGRAVAR_COPIA_SEGURANCA);
    }
    // The operation over the rows, keeping how many messages had shown when the progress window
    // closed.
    void operar(const ColecaoDemonstrativosLista& selecao) {
        // Must be set before the operation starts. Resetting the window drops its hooks, so this
        // one is set again on each run, while an event hook placed by the test stays in force.
        janela.aoFechar = [&] { mensagensAoFechar = t.caixa->exibidas.size(); };
        dialogos->copias->executaOperacao(selecao, janela);
    }
    // The rows of the backup copies under the destination.
    ColecaoDemonstrativosLista copiasGravadas() {
        auto l = F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaCopiaSeguranca,
                                                                            destino().string(), false, "");
        // The service may return no list at all, which counts here as no copies.
        return l ? *l : ColecaoDemonstrativosLista{};
    }
    void restaurar(const ColecaoDemonstrativosLista& selecao) {
        dialogos->aoExibir = [&] { operar(selecao); };
        t.vuz->Menu().executa(M::cRESTAURAR_COPIA_SEGURANCA);
    }
    // Backup copies of the three statements, then the stored statements gone: the copies in
    // the order of their companies' CNPJ.
    ColecaoDemonstrativosLista copiasDosTres() {
        // Prepares a restore: each statement is copied and then deleted, so that the restore finds
        // nothing in its way unless a test puts it back.
        ColecaoDemonstrativosLista r;
        for (const auto& e : linhas) {
            bool cancelar = false;
            EXPECT_TRUE(F_Servicos().Demonstrativo()->gravarCopiaSeguranca(*e.valor, destino().string(), cancelar));
            fs::remove(e.valor->NomeArquivoArmazenamento());
        }
        // The order of the service's list is not relied on. Walking the stored rows outside and
        // the copies inside gives the copies the order of the rows, so item 2 of the result is the
        // copy of row 2.
        for (const auto& e : linhas)
            for (const auto& c : copiasGravadas())
                if (c.valor->CNPJ() == e.valor->CNPJ()) r.Add(c.valor);
        // The tests compare the full list of messages and count them as the window closes, so
        // messages from the preparation must not remain.
        t.caixa->exibidas.clear();
        return r;
    }
    std::size_t quantidadeArmazenados() const {
        std::size_t n = 0;
        // A regular file adds one and anything else adds zero; subfolders are not entered.
        for (const auto& e : fs::directory_iterator(t.pasta() / "Demonstrativos")) n += e.is_regular_file();
        return n;
    }

    ColecaoDemonstrativosLista linhas;
    JanelaCopiasRoteiro janela;
    std::size_t mensagensAoFechar = 0;
};

// ---------------------------------------------------------------- backup

TEST_F(Copias, GravaCadaDemonstrativoNaPastaDaRaizEReabreOAberto) {
    armazenarTres();
    // One of the selected statements is open, so the command has to close it before the dialog and
    // open it again afterwards.
    t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(linhas.Item(1)->NomeArquivoArmazenamento()));
    dialogos->aoExibir = [&] {
        // The open statement is closed (and saved) while the copies are made.
        EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
        EXPECT_EQ(dialogos->listaGravar.Count(), 3);
        dialogos->copias->executaOperacao(primeiras(2), janela);
    };
    t.vuz->Menu().executa(M::cGRAVAR_COPIA_SEGURANCA);
    EXPECT_EQ(dialogos->inicializacoes, 1);
    // Each row runs the bar through 0, 30, 50 and 100, and the next row starts again at 0.
    EXPECT_EQ(janela.posicoes, (std::vector<int>{0, 30, 50, 100, 0, 30, 50, 100}));
    // One event pass follows each bar point: two rows of four points make eight. The cancel tests
    // below rely on this numbering.
    EXPECT_EQ(janela.eventos, 8);
    // The rows were stored as "Empresa ..." and the window shows the name in capitals.
    EXPECT_EQ(janela.nomes, (std::vector<std::string>{"EMPRESA 11222333000181", "EMPRESA 11222333000262"}));
    EXPECT_EQ(janela.dados.at(0), "11.222.333/0001-81   06/2009   Mensal   Original\nNormal");
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005250")}));
    // The progress window closed before the notice showed: as the notice closes, the keyboard
    // goes straight back to the dialog.
    EXPECT_TRUE(janela.fechada);
    EXPECT_EQ(mensagensAoFechar, 0u);
    const auto copias = arquivosDaPasta(destino(), true);
    ASSERT_EQ(copias.size(), 2u);
    for (const auto& [nome, bytes] : copias) EXPECT_EQ(fs::path(nome).parent_path(), fs::path("11222333")) << nome;
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    // The same file is open again after the command, not just some statement.
    EXPECT_EQ(t.vuz->DemonstrativoAberto()->nomeArquivo(), linhas.Item(1)->NomeArquivoArmazenamento());
}

TEST_F(Copias, CopiaRecusadaPeloServicoPerguntaSeInterrompe) {
    // The second statement's copy exists; the user keeps it (No at 005230), which raises the
    // service's flag; the question 005180 follows. No copies the third, Yes ends the run.
    struct Caso {
        int resposta005180;
        std::vector<std::string> fim;
        std::size_t copias;
    };
    // With No the three files are the first copy, the second one that was already there and the
    // third. With Yes the run ends at the second row, so two files remain and the last message is
    // 005170 instead of 005250.
    for (const Caso& c : {Caso{Botao::cNAO, {"005250"}, 3u}, Caso{Botao::cSIM, {"005170"}, 2u}}) {
        SCOPED_TRACE(c.resposta005180);
        // Both runs need the same start: no rows, no copies and no stored statements.
        linhas = {};
        fs::remove_all(destino());
        for (const auto& e : fs::directory_iterator(t.pasta() / "Demonstrativos")) fs::remove(e.path());
        armazenarTres();
        bool cancelar = false;
        ASSERT_TRUE(F_Servicos().Demonstrativo()->gravarCopiaSeguranca(*linhas.Item(2), destino().string(), cancelar));
        // Reading the messages also empties the record, so this throws away what the preparation
        // showed.
        exibidas();
        janela = {};
        // The answers are used in order: the first No keeps the existing copy at 005230, and the
        // second answers 005180.
        t.caixa->respostas = {Botao::cNAO, c.resposta005180};
        gravar(primeiras(3));
        std::vector<std::string> esperadas{texto("005230", F_Servicos().Demonstrativo()->montarDescricaoDemonstrativo(*linhas.Item(2))),
                                           texto("005180")};
        for (const auto& f : c.fim) esperadas.push_back(texto(f));
        EXPECT_EQ(exibidas(), esperadas);
        EXPECT_EQ(arquivosDaPasta(destino(), true).size(), c.copias);
    }
}

TEST_F(Copias, CancelarDoUsuarioNaoSePerdeEntreAsLinhas) {
    // Cancelar seen at an event pass (1 = the first row's bar 0); the answer to 005180.
    struct Caso {
        const char* nome;
        int linhas;
        int evento;
        int resposta;
        int perguntas;
        std::size_t copias;
        const char* fim;
    };
    // Event 2 is the first row's bar 30, before its copy is made, and event 4 is its bar 100,
    // after it. In both cases the first copy is complete, and the question comes only if another
    // row waits. With a single row nothing is left to interrupt, so the run ends with 005170 and
    // no question. After a No the request is spent: three rows give one question and three copies.
    const Caso casos[] = {
        {"uma linha: sem pergunta, a cópia vale", 1, 2, Botao::cSIM, 0, 1, "005170"},
        {"antes da cópia da primeira: pergunta depois dela", 2, 2, Botao::cSIM, 1, 1, "005170"},
        {"na barra 100 da primeira: pergunta antes da segunda", 2, 4, Botao::cSIM, 1, 1, "005170"},
        {"Não responde o pedido: uma pergunta só", 3, 2, Botao::cNAO, 1, 3, "005250"},
    };
    armazenarTres();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Copies left from the case before would raise the question about an existing copy and use
        // up the prepared answer.
        fs::remove_all(destino());
        // The reset comes before the event hook is set, since it would remove the hook.
        janela = {};
        janela.aoProcessar = [&](int e) {
            if (e == c.evento) dialogos->acao->Cancelar(true);
        };
        t.caixa->respostas = {c.resposta};
        gravar(primeiras(c.linhas));
        int perguntas = 0;
        const auto textos = exibidas();
        // Counts how often the stop question was shown, adding one for each match.
        for (const auto& x : textos) perguntas += x == texto("005180");
        EXPECT_EQ(perguntas, c.perguntas);
        EXPECT_EQ(textos.back(), texto(c.fim));
        EXPECT_EQ(arquivosDaPasta(destino(), true).size(), c.copias);
    }
}

TEST_F(Copias, NenhumaCopiaGravadaNaoTemMensagemFinal) {
    armazenarTres();
    // With its stored file gone the row cannot be copied. The message about the absent file is
    // then the only one, with neither 005250 nor 005170 after it.
    fs::remove(linhas.Item(1)->NomeArquivoArmazenamento());
    gravar(primeiras(1));
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto(std::string(cMSG_ARMAZENADO_AUSENTE))}));
    // Nothing selected: nothing shown, the bar untouched.
    janela = {};
    gravar({});
    EXPECT_TRUE(janela.posicoes.empty());
    EXPECT_TRUE(exibidas().empty());
}

// ---------------------------------------------------------------- restore

TEST_F(Copias, RestauraNumaPastaVazia) {
    armazenarTres();
    const auto copias = copiasDosTres();
    ASSERT_EQ(copias.Count(), 3);
    // Makes sure that the two files counted after the restore come from the restore.
    ASSERT_EQ(quantidadeArmazenados(), 0u);
    ColecaoDemonstrativosLista duas;
    // Items 1 and 3 leave out the middle copy, so a restore that took the whole folder instead of
    // the selection would be caught by the count.
    duas.Add(copias.Item(1));
    duas.Add(copias.Item(3));
    restaurar(duas);
    // A restored row passes 0, 10, 30 and 100, not the points of a backup row.
    EXPECT_EQ(janela.posicoes, (std::vector<int>{0, 10, 30, 100, 0, 10, 30, 100}));
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005280")}));
    EXPECT_EQ(quantidadeArmazenados(), 2u);
    EXPECT_TRUE(janela.fechada);
    EXPECT_EQ(mensagensAoFechar, 0u);
    // A restore that runs to its end leaves the dialog open; the cancelled ones below close it.
    EXPECT_EQ(dialogos->fechamentos, 0);
}

TEST_F(Copias, ArmazenadoExistenteOkSegueCancelarEncerra) {
    armazenarTres();
    const auto copias = copiasDosTres();
    // The second statement is stored again before the restore.
    bool cancelar = false;
    ASSERT_TRUE(F_Servicos().Demonstrativo()->restaurarCopiaSeguranca(*copias.Item(2), cancelar));
    // Kept to prove that neither answer overwrites the statement already stored.
    const std::string existente = lerBytes(linhas.Item(2)->NomeArquivoArmazenamento());
    // The notice about an existing statement names the drive of the copy, so the expected text is
    // built from the copy's path.
    const std::string unidade = F_Servicos().Drive()->extrairDriveDoPath(copias.Item(2)->NomeArquivoArmazenamento());
    struct Caso {
        int resposta;
        std::vector<std::string> fim;
        std::size_t armazenados;
        bool encerrado;
    };
    // The first row is restored in both runs and the second meets the existing file. OK skips it
    // and goes on to the third, so three are stored. Cancelar stops there with two: the first and
    // the one that already existed.
    for (const Caso& c : {Caso{Botao::cOK, {"005280"}, 3u, false}, Caso{Botao::cCANCELAR, {"005200"}, 2u, true}}) {
        SCOPED_TRACE(c.resposta);
        // Row 2 stays as the obstacle for both runs. On the first pass there is nothing to remove,
        // which is no error for this call.
        for (int i : {1, 3}) fs::remove(linhas.Item(i)->NomeArquivoArmazenamento());
        exibidas();
        janela = {};
        dialogos->fechamentos = 0;
        t.caixa->respostas = {c.resposta};
        restaurar(copias);
        std::vector<std::string> esperadas{texto(std::string(cMSG_RESTAURACAO_EXISTENTE), unidade)};
        for (const auto& f : c.fim) esperadas.push_back(texto(f));
        EXPECT_EQ(exibidas(), esperadas);
        EXPECT_EQ(quantidadeArmazenados(), c.armazenados);
        EXPECT_EQ(lerBytes(linhas.Item(2)->NomeArquivoArmazenamento()), existente);
        // The progress window closes before the last notice; the dialog only when ended.
        EXPECT_TRUE(janela.fechada);
        // When the window closed, every message but the last had been shown, so the question about
        // the existing file came while it was still open.
        EXPECT_EQ(mensagensAoFechar, esperadas.size() - 1);
        EXPECT_EQ(dialogos->fechamentos, c.encerrado ? 1 : 0);
        if (c.encerrado) {
            // An ended restore leaves the bar at 50 rather than 100.
            EXPECT_EQ(janela.posicoes.back(), 50);
        }
    }
}

TEST_F(Copias, CancelarDoUsuarioEncerraARestauracao) {
    armazenarTres();
    const auto copias = copiasDosTres();
    struct Caso {
        const char* nome;
        int evento;
        std::size_t restaurados;
    };
    // Event passes of a row: bar 0, 10, 30, then 100 after its restore.
    for (const Caso& c : {Caso{"antes da primeira restauração: ela vale, e para", 1, 1u},
                          Caso{"durante a primeira: visto na barra 100, a segunda não é restaurada", 4, 1u}}) {
        SCOPED_TRACE(c.nome);
        // A statement restored by the first case would otherwise meet the second as an existing
        // one and raise its notice.
        for (const auto& e : fs::directory_iterator(t.pasta() / "Demonstrativos")) fs::remove(e.path());
        janela = {};
        dialogos->fechamentos = 0;
        janela.aoProcessar = [&](int e) {
            // The request is made from inside an event pass, as a click during the operation would
            // be.
            if (e == c.evento) dialogos->acao->Cancelar(true);
        };
        restaurar(copias);
        // Unlike the backup, the restore asks nothing when the user cancels: 005200 is the one
        // message.
        EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("005200")}));
        EXPECT_EQ(quantidadeArmazenados(), c.restaurados);
        EXPECT_TRUE(janela.fechada);
        EXPECT_EQ(dialogos->fechamentos, 1);
        EXPECT_EQ(janela.posicoes.back(), 50);
    }
}

TEST_F(Copias, NadaRestauradoSemCancelarNaoTemMensagemEODialogoFica) {
    armazenarTres();
    const auto copias = copiasDosTres();
    // All three are stored again beforehand, so each row of the restore meets an existing
    // statement.
    for (const auto& e : copias) {
        bool cancelar = false;
        ASSERT_TRUE(F_Servicos().Demonstrativo()->restaurarCopiaSeguranca(*e.valor, cancelar));
    }
    exibidas();
    // One OK for each row; none of them asks to stop.
    t.caixa->respostas = {Botao::cOK, Botao::cOK, Botao::cOK};
    restaurar(copias);
    const auto textos = exibidas();
    // Exactly one notice for each row, which leaves no room for a final message, neither 005280
    // nor 005200.
    ASSERT_EQ(textos.size(), 3u);
    for (const auto& x : textos) EXPECT_NE(x, texto("005200"));
    EXPECT_TRUE(janela.fechada);
    EXPECT_EQ(dialogos->fechamentos, 0);
}

// ---------------------------------------------------------------- the window's texts

TEST(TextosCopia, OsDadosDaLinhaComoAJanelaMostra) {
    // This test does not use the fixture, so it starts the services itself, with the program
    // object created first, and ends them after the last case.
    ProgramaDistribuido programa;
    F_Servicos().inicializarServicos();
    struct Caso {
        const char* situacao;
        const char* data;
        const char* tipo;
        const char* periodicidade;
        std::string dados;
    };
    // The second line of the text starts with the special situation and adds the date when there
    // is one, so "3" with 20090615 ends in 15/06/2009. Empty type and periodicity drop out
    // together with the spaces before them. The line break stays even when nothing follows it, so
    // the text keeps its two lines.
    const Caso casos[] = {
        {"0", "", "0", "1", "11.222.333/0001-81   06/2009   Mensal   Original\nNormal"},
        {"3", "20090615", "1", "2", "11.222.333/0001-81   06/2009   Semestral   Retificador\nIncorporação/ Incorporada   15/06/2009"},
        // A situation that names none shows nothing.
        {"9", "", "0", "1", "11.222.333/0001-81   06/2009   Mensal   Original\n"},
        {"", "", "", "", "11.222.333/0001-81   06/2009\n"},
    };
    for (const Caso& c : casos) {
        V_DemonstrativoLista l;
        l.CNPJ("11222333000181");
        l.MesAno("200906");
        l.NomeEmpresarial("A & B LTDA");
        l.SituacaoEspecial(c.situacao);
        l.DataSituacaoEspecial(c.data);
        l.Tipo(c.tipo);
        l.Periodicidade(c.periodicidade);
        const auto t = textosCopia(l, *F_Servicos().CNPJ(), *F_Servicos().Calendario());
        // The ampersand must come through as it is, neither escaped nor removed.
        EXPECT_EQ(t.nome, "A & B LTDA");
        EXPECT_EQ(t.dados, c.dados) << c.situacao;
    }
    F_Servicos().finalizarServicos();
}

}  // namespace
