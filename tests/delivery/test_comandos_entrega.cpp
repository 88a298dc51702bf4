// The five delivery commands through the command dispatch: their context answers, verify with
// each outcome, the write commands handing their statements to the verify-before-writing
// dialog, transmission (not installed, the delivery folder's list, a removable drive's single
// file, the certificate and the semiannual notice) and receipt printing.
#include <gtest/gtest.h>

#include <filesystem>

#include "comum/ConfiguracaoZivuda.h"
#include "core/ITransmissaoZivuda.h"
#include "core/IDialogoZivuda.h"
#include "core/S_Zivuda.h"
#include "delivery/AcoesEntrega.h"
#include "delivery/AmbienteComandosEntrega.h"
#include "model/estrutura/Perfil.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "statement/Demonstrativo.h"
#include "statement/S_FormLista.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// What the transmission command uses of the delivery-file list, recorded.
struct FormGravadosRoteiro : IFormGravados {
    // Stands for the certificate box of the list, ticked unless a test clears it.
    bool comCertificado = true;
    std::vector<std::string> marcados;
    // Every change in the order it came, so a test can tell one switch off and on for the whole
    // batch from one for each file.
    std::vector<bool> botoes;
    bool oculto = false;
    bool certificado() const override { return comCertificado; }
    // A recognisable number, so that a test can follow it to the window handle received by the
    // transmission library.
    std::int32_t janela() const override { return 77; }
    void marcarTransmitido(const std::string& c) override { marcados.push_back(c); }
    void habilitarBotoes(bool h) override { botoes.push_back(h); }
    void ocultar() override { oculto = true; }
};

class ComandosEntrega : public AmbienteComandosEntrega {
protected:
    // The members declared further down already exist here, because their initializers run before
    // the constructor's body; that is why the loader and the windows can be handed over at this
    // point.
    ComandosEntrega() {
        registrarAcoesEntrega(fabrica);
        auto zivuda = F_Servicos().Zivuda();
        zivuda->CarregadorBiblioteca(carregador);
        zivuda->JanelaNaoInstalado(naoInstalado);
        F_Servicos().Mensagem()->DialogoZivuda(resultado);
    }

    // Keeps the order given, which the transmission and receipt tests rely on when they compare
    // what was processed.
    static Colecao<std::string> caminhos(std::initializer_list<std::string> l) {
        Colecao<std::string> c;
        for (const auto& x : l) c.Add(x);
        return c;
    }
    // A reference to the live record, which grows through the whole test. A later step therefore
    // looks at back() or at the total size.
    const std::vector<BibliotecaTransmissaoRoteiro::Chamada>& enviados() const { return *carregador->biblioteca.chamadas; }
    // Runs a command whose drive dialog, once shown, gets the drive's Ok.
    void executarNaUnidade(std::int16_t codigo, const std::string& drive) {
        // Runs while the command is showing the dialog, in the place of the user's Ok. The drive
        // is captured by copy, so the callback does not depend on the caller's text.
        shell.dialogos->drive.aoExibir = [this, drive] {
            // Inside a lambda a failed ASSERT leaves only the lambda: the command goes on and the
            // test is marked as failed.
            ASSERT_TRUE(shell.dialogos->drive.acao);
            shell.dialogos->drive.acao->executaOperacao(drive);
        };
        shell.vuz->Menu().executa(codigo);
        // Cleared so that a drive dialog shown later in the test does not repeat this choice.
        shell.dialogos->drive.aoExibir = nullptr;
    }
    const std::vector<std::string>& chamadasDrive() const { return shell.dialogos->drive.chamadas; }
    // Looks through the whole record without regard to order; tests that need the last state of
    // the dialog compare back() instead.
    bool chamouDrive(const std::string& c) const {
        return std::find(chamadasDrive().begin(), chamadasDrive().end(), c) != chamadasDrive().end();
    }
    // Without this the transmission command shows the not-installed window and never reaches the
    // drive dialog.
    void instalarZivuda() {
        zivudaConfig.instalado();
        zivudaConfig.biblioteca();
    }
    void abrir(const std::string& arquivo) { shell.vuz->abrirDemonstrativo(servico().obtemDemonstrativo(arquivo)); }

    ConfiguracaoZivuda zivudaConfig;
    std::shared_ptr<CarregadorBibliotecaRoteiro> carregador = std::make_shared<CarregadorBibliotecaRoteiro>();
    std::shared_ptr<JanelaZivudaNaoInstaladoRoteiro> naoInstalado = std::make_shared<JanelaZivudaNaoInstaladoRoteiro>();
    std::shared_ptr<DialogoZivudaRoteiro> resultado = std::make_shared<DialogoZivudaRoteiro>();
};

// Only verification leaves the context alone, as it keeps the statement open; the other four
// commands ask for it to be saved and restored. The actions are built but not run.
TEST_F(ComandosEntrega, ContextoDeCadaComando) {
    const std::string arquivo = armazenarEntregavel(servico(), chaveDemonstrativo());
    abrir(arquivo);
    ASSERT_TRUE(shell.vuz->DemonstrativoAberto());
    struct Caso {
        std::int16_t codigo;
        bool contexto;
    } casos[] = {{M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, false},
                 {M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA, true},
                 {M::cGRAVAR_DEMONSTRATIVO_CORRENTE, true},
                 {M::cTRANSMITIR_DEMONSTRATIVO, true},
                 {M::cIMPRIMIR_RECIBO, true}};
    for (const auto& c : casos) {
        auto acao = F_Acao(*shell.vuz).Construir(c.codigo);
        ASSERT_TRUE(acao) << c.codigo;
        EXPECT_EQ(acao->SalvaContexto(), c.contexto) << c.codigo;
        EXPECT_EQ(acao->RestauraContexto(), c.contexto) << c.codigo;
        EXPECT_FALSE(acao->Cancelar()) << c.codigo;
    }
}

// ---------------------------------------------------------------- verify

TEST_F(ComandosEntrega, VerificarPorResultado) {
    abrir(armazenarEntregavel(servico(), chaveDemonstrativo()));
    // Puts a scripted verification in the place of the program's own, so the result and the number
    // of warnings can be set below.
    verificacaoRoteiro();
    // Nothing pending: the message, no list.
    shell.vuz->Menu().executa(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
    EXPECT_EQ(fabrica->verificando, 1);
    EXPECT_TRUE(fabrica->progresso.fechada);
    // The pair is position and total, so the bar opens at 0 of 100.
    EXPECT_EQ(fabrica->progresso.posicoes.front(), std::make_pair(0, 100));
    EXPECT_TRUE(mostrou("005030"));
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cINFORMACAO);
    EXPECT_TRUE(fabrica->listas.empty());
    // Warnings only are pending items: the list opens over the open statement.
    verificacao->resultado = ResultadoVerificacao::ComPendencias;
    // Warnings alone, without any error, are enough to open the list.
    verificacao->avisos = 2;
    shell.vuz->Menu().executa(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
    ASSERT_EQ(fabrica->listas.size(), 1u);
    EXPECT_EQ(fabrica->listas[0].lista->QuantidadeAvisos(), 2);
    EXPECT_EQ(fabrica->listas[0].cnpj, "11222333000181");
    // A verification that could not be completed: its message, and no list.
    verificacao->resultado = ResultadoVerificacao::Falhou;
    // Emptied so that the count below covers this run only.
    shell.caixa->exibidas.clear();
    shell.vuz->Menu().executa(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
    EXPECT_EQ(fabrica->listas.size(), 1u);
    ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
    EXPECT_NE(shell.caixa->exibidas[0].texto.find("a ficha 15B"), std::string::npos);
    // Every run verifies again; the statement stayed open.
    EXPECT_EQ(verificacao->chamadas, 3);
    EXPECT_TRUE(shell.vuz->DemonstrativoAberto());
}

TEST_F(ComandosEntrega, VerificarComAVerificacaoDoPrograma) {
    abrir(armazenarEntregavel(servico(), chaveDemonstrativo()));
    // Built here and not through the menu, so that the object is still at hand afterwards to show
    // that it let go of its list.
    A_VerificarPendDemonst acao(*shell.vuz, fabrica);
    acao.executa();
    // The shipped checks find something in a statement filled this little; the list is not
    // kept after the run.
    ASSERT_EQ(fabrica->listas.size(), 1u);
    EXPECT_GT(fabrica->listas[0].lista->Pendencias().Count(), 0);
    // The bar ends on the last sheet of the profile.
    const int fichas = shell.vuz->DemonstrativoAberto()->Perfil()->Fichas().Count();
    EXPECT_EQ(fabrica->progresso.posicoes.back(), std::make_pair(fichas, fichas));
    EXPECT_EQ(acao.ListaPendencias(), nullptr);
}

// ---------------------------------------------------------------- write

TEST_F(ComandosEntrega, GravarCorrenteLevaODemonstrativoAberto) {
    const std::string arquivo = armazenarEntregavel(servico(), chaveDemonstrativo());
    abrir(arquivo);
    std::vector<std::string> recebidos;
    // Starts true, so the test also fails if the confirmation dialog is never reached.
    bool abertoDurante = true;
    // Called in the place of the verify-before-writing dialog, which is the moment when the
    // statement has to be closed.
    fabrica->aoConfirmar = [&](const ColecaoDemonstrativosLista& l, A_GravarDemonstrativoEntregaZOV&) {
        // The collection counts from 1 and its last index is Count() itself.
        for (int i = 1; i <= l.Count(); ++i) recebidos.push_back(l.Item(i)->NomeArquivoArmazenamento());
        abertoDurante = shell.vuz->DemonstrativoAberto() != nullptr;
    };
    shell.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_CORRENTE);
    EXPECT_EQ(recebidos, std::vector<std::string>{arquivo});
    // Closed (saved) while the dialog read its file, and open again afterwards.
    EXPECT_FALSE(abertoDurante);
    ASSERT_TRUE(shell.vuz->DemonstrativoAberto());
    // Reopened from the same path, so the user returns to the statement that was open before.
    EXPECT_EQ(shell.vuz->DemonstrativoAberto()->nomeArquivo(), arquivo);
}

TEST_F(ComandosEntrega, GravarParaEntregaListaOsArmazenados) {
    auto a = linhaArmazenada(chaveComRegime("2", "04"), "Beta Ltda");
    auto b = linhaArmazenada(chaveComRegime("2", "05"), "Alfa Ltda");
    int listados = 0;
    std::vector<std::string> confirmados;
    // Plays the user in the list of stored statements. Calling gravarSelecionados takes the chosen
    // lines on to the confirmation, where the callback below records them.
    fabrica->aoGravar = [&](const ColecaoDemonstrativosLista& l, A_GravarDemonstrativoEntregaZOV& acao) {
        // Counted apart from the choice, since the list must offer every stored statement whatever
        // is chosen from it.
        listados = l.Count();
        ColecaoDemonstrativosLista escolhidos;
        escolhidos.Add(b);
        escolhidos.Add(a);
        acao.gravarSelecionados(escolhidos);
    };
    fabrica->aoConfirmar = [&](const ColecaoDemonstrativosLista& l, A_GravarDemonstrativoEntregaZOV&) {
        for (int i = 1; i <= l.Count(); ++i) confirmados.push_back(l.Item(i)->NomeArquivoArmazenamento());
    };
    shell.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA);
    EXPECT_EQ(listados, 2);
    // The order of selection, not the list's.
    EXPECT_EQ(confirmados, (std::vector<std::string>{b->NomeArquivoArmazenamento(), a->NomeArquivoArmazenamento()}));
}

// ---------------------------------------------------------------- transmit

TEST_F(ComandosEntrega, TransmitirSemOProgramaDeTransmissao) {
    shell.vuz->Menu().executa(M::cTRANSMITIR_DEMONSTRATIVO);
    EXPECT_EQ(naoInstalado->exibicoes, 1);
    // The check for the transmission program comes before the choice of a drive, so no drive
    // dialog appears.
    EXPECT_EQ(shell.dialogos->drive.exibicoes, 0);
}

TEST_F(ComandosEntrega, TransmitirPastaDeEntregaVazia) {
    instalarZivuda();
    // Choosing the application's own drive means its delivery folder, which may hold several
    // files; a removable drive follows the single-file rule tested further down.
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, driveAplicacao());
    EXPECT_EQ(shell.dialogos->drive.exibicoes, 1);
    EXPECT_TRUE(chamouDrive("titulo:Transmitir via Internet"));
    EXPECT_TRUE(chamouDrive("ajuda:19"));
    EXPECT_TRUE(mostrou("005120"));
    // The drive dialog stays for another choice, its Ok enabled again.
    EXPECT_EQ(chamadasDrive().back(), "ok:1");
    EXPECT_FALSE(chamouDrive("ocultar"));
}

TEST_F(ComandosEntrega, TransmitirListaDaPastaDeEntrega) {
    instalarZivuda();
    // One monthly and one semiannual file: the list offers both kinds together.
    entregar(chaveDemonstrativo());
    entregar(chaveSemestral("33444555000181"));
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, driveAplicacao());
    ASSERT_EQ(fabrica->gravados.size(), 1u);
    const auto& g = fabrica->gravados[0];
    EXPECT_EQ(g.configuracao.titulo, "Transmitir via internet - Demonstrativos gravados para entrega à ZIZ");
    EXPECT_EQ(g.configuracao.instrucao, "Selecionar, na lista abaixo, um demonstrativo para transmissão.");
    // For transmission the list offers the certificate box; for receipts it does not.
    EXPECT_TRUE(g.configuracao.certificado);
    EXPECT_EQ(g.lista.Count(), 2);
    // The list closing ends the command.
    EXPECT_TRUE(chamouDrive("ocultar"));
}

TEST_F(ComandosEntrega, TransmitirVariosAvisoSemestralUmaVezEMarcaPeloCaminho) {
    const std::string s1 = entregar(chaveSemestral("33444555000181"));
    const std::string s2 = entregar(chaveSemestral("77888999000181"));
    const std::string m1 = entregar(chaveDemonstrativo());
    instalarZivuda();
    // Driven directly with a scripted list, since the subject here is what happens to the chosen
    // files and not how they were chosen.
    A_TransVariosDemonst acao;
    FormGravadosRoteiro form;
    // The order s2, m1, s1 puts a monthly file between the two semiannual ones, so showing the
    // notice once cannot be a matter of their being neighbours.
    acao.executaOperacao(caminhos({s2, m1, s1}), form);
    EXPECT_EQ(exibicoes(texto("005144")), 1);
    ASSERT_EQ(enviados().size(), 3u);
    EXPECT_EQ(enviados()[0].caminho, s2);
    EXPECT_EQ(enviados()[0].hwnd, 77);
    for (const auto& e : enviados()) EXPECT_EQ(e.certificacao, 1);
    // Rows are marked by path, in the order sent, so the list needs no row number from the
    // command.
    EXPECT_EQ(form.marcados, (std::vector<std::string>{s2, m1, s1}));
    // Switched off once before the first file and on once after the last, not around each of the
    // three.
    EXPECT_EQ(form.botoes, (std::vector<bool>{false, true}));
    // The result window heads with the formatted CNPJ and the company's name.
    ASSERT_EQ(resultado->exibidos.size(), 3u);
    EXPECT_EQ(resultado->exibidos[0].cnpj, "77.888.999/0001-81");

    // Monthly files show no notice; an unticked box sends without certificate; a file the
    // program did not send keeps its row.
    shell.caixa->exibidas.clear();
    // From here on the scripted library answers 1, which counts as not sent: the file is handed
    // over but its row is not marked.
    carregador->biblioteca.resultado = 1;
    // A new form, as the old one still holds the three marks and the two button changes of the
    // first batch.
    form = FormGravadosRoteiro{};
    form.comCertificado = false;
    acao.executaOperacao(caminhos({m1}), form);
    EXPECT_EQ(exibicoes(texto("005144")), 0);
    EXPECT_EQ(enviados().back().certificacao, 0);
    EXPECT_TRUE(form.marcados.empty());
}

TEST_F(ComandosEntrega, TransmitirVariosParaNoArquivoInvalido) {
    const std::string a = entregar(chaveComRegime("2", "04"));
    const std::string b = entregar(chaveComRegime("2", "05"));
    const std::string c = entregar(chaveComRegime("2", "06"));
    // Spoils the second of three files after delivery, while its name stays a good one, so the
    // refusal comes from the content.
    gravarBytes(b, "adulterado\r\n");
    instalarZivuda();
    A_TransVariosDemonst acao;
    FormGravadosRoteiro form;
    acao.executaOperacao(caminhos({a, b, c}), form);
    // a was sent before b was found invalid, and c is not tried: the batch stops at the first bad
    // file without undoing what went before.
    ASSERT_EQ(enviados().size(), 1u);
    EXPECT_EQ(enviados()[0].caminho, a);
    EXPECT_TRUE(form.oculto);
    // One message for the whole batch, with nothing said about the files that were left out.
    ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
    EXPECT_EQ(shell.caixa->exibidas[0].texto, "O arquivo de demonstrativo selecionado não é válido.");
    EXPECT_EQ(shell.caixa->exibidas[0].titulo, "Transmitir via Internet");
}

TEST_F(ComandosEntrega, TransmitirDaUnidadeRemovivel) {
    instalarZivuda();
    // The same message serves an empty drive and one with more than one visible file, as the
    // command needs exactly one.
    const std::string somente = "A unidade selecionada somente deverá conter o arquivo do demonstrativo a ser transmitido.";
    // Empty: nothing sent, the dialog waits for another choice.
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, removivel);
    EXPECT_EQ(shell.caixa->exibidas.back().texto, somente);
    // The delivery file and an unrelated file: still not one file. A hidden file does not count.
    const std::string mensal = entregar(chaveDemonstrativo(), removivel);
    gravarBytes(removivel + "leiame.txt", "x");
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, removivel);
    EXPECT_EQ(exibicoes(somente), 1);
    fs::remove(removivel + "leiame.txt");
    // A name that starts with a dot is a hidden file, so the drive still counts as holding one
    // file.
    gravarBytes(removivel + ".oculto", "x");
    // A monthly file goes with certificate, without a question.
    shell.caixa->exibidas.clear();
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, removivel);
    ASSERT_EQ(enviados().size(), 1u);
    EXPECT_EQ(enviados()[0].caminho, mensal);
    EXPECT_EQ(enviados()[0].certificacao, 1);
    // Neither the certificate question nor the semiannual notice may appear for a monthly file.
    EXPECT_TRUE(shell.caixa->exibidas.empty());
    // The drive dialog stays open after a single file is sent, ready for another; only the path
    // through the list hides it.
    EXPECT_FALSE(chamouDrive("ocultar"));
    EXPECT_EQ(chamadasDrive().back(), "ok:1");
    // One file that is no delivery file.
    fs::remove(mensal);
    // The extension is right but the name and the content are not those of a delivery file, so
    // counting one file is not enough.
    gravarBytes(removivel + "qualquer.DEC", "x");
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, removivel);
    EXPECT_EQ(shell.caixa->exibidas.back().texto, "A unidade selecionada não contém um arquivo de demonstrativo válido.");
    // Still the one transmission from the monthly file, so the invalid file never reached the
    // library.
    EXPECT_EQ(enviados().size(), 1u);
}

TEST_F(ComandosEntrega, TransmitirSemestralDaUnidadePerguntaPeloCertificado) {
    instalarZivuda();
    entregar(chaveSemestral("33444555000181"), removivel);
    // Both answers are tried on the same file, which stays on the drive after being sent.
    for (int resposta : {Botao::cSIM, Botao::cNAO}) {
        // Must be cleared in each pass, because the question and the notice are then read by their
        // positions 0 and 1.
        shell.caixa->exibidas.clear();
        shell.caixa->respostas = {resposta};
        executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, removivel);
        ASSERT_EQ(shell.caixa->exibidas.size(), 2u);
        EXPECT_EQ(shell.caixa->exibidas[0].texto, "Deseja transmitir o demonstrativo com Certificação Digital?");
        EXPECT_EQ(shell.caixa->exibidas[0].estilo, Botao::cSIM_NAO | Botao::cPERGUNTA);
        // The notice follows either answer.
        EXPECT_EQ(shell.caixa->exibidas[1].texto, texto("005144"));
        ASSERT_FALSE(enviados().empty());
        // The answer decides only the certificate flag, 1 for yes and 0 for no; the file is sent
        // in both cases.
        EXPECT_EQ(enviados().back().certificacao, resposta == Botao::cSIM ? 1 : 0);
    }
}

// ---------------------------------------------------------------- receipts

TEST_F(ComandosEntrega, ReciboDaPastaDeEntrega) {
    // Printing needs no transmission program, so this test never calls instalarZivuda. The
    // delivery folder is still empty in this first run.
    executarNaUnidade(M::cIMPRIMIR_RECIBO, driveAplicacao());
    EXPECT_TRUE(chamouDrive("titulo:Imprimir Recibo"));
    EXPECT_TRUE(chamouDrive("ajuda:23"));
    EXPECT_TRUE(mostrou("005120"));
    EXPECT_FALSE(chamouDrive("ocultar"));

    const std::string a = entregar(chaveComRegime("2", "04"));
    const std::string b = entregar(chaveComRegime("2", "05"));
    // Plays the user in the list of delivery files: it receives the command's operation, confirms
    // that it is the receipt one and runs it on two paths in reverse order.
    fabrica->aoSelecionarGravados = [&](IOperacaoGravados& op) {
        EXPECT_TRUE(op.impressaoRecibo());
        FormGravadosRoteiro form;
        op.executaOperacao(caminhos({b, a}), form);
    };
    executarNaUnidade(M::cIMPRIMIR_RECIBO, driveAplicacao());
    ASSERT_EQ(fabrica->gravados.size(), 1u);
    EXPECT_EQ(fabrica->gravados[0].configuracao.titulo, "Imprimir Recibo - Demonstrativos Gravados para Entrega à ZIZ");
    EXPECT_FALSE(fabrica->gravados[0].configuracao.certificado);
    // Both receipts go out in one print job, in the order chosen; two jobs of one file each would
    // not match.
    EXPECT_EQ(impressao->recibos, (std::vector<std::vector<std::string>>{{b, a}}));
    EXPECT_TRUE(chamouDrive("ocultar"));
}

TEST_F(ComandosEntrega, ReciboDaUnidadeRemovivel) {
    // With nothing on the drive the command shows a message and prints no receipt.
    executarNaUnidade(M::cIMPRIMIR_RECIBO, removivel);
    EXPECT_TRUE(impressao->recibos.empty());
    EXPECT_FALSE(shell.caixa->exibidas.empty());  // no delivery file there
    const std::string dec = entregar(chaveDemonstrativo(), removivel);
    executarNaUnidade(M::cIMPRIMIR_RECIBO, removivel);
    // A single print job with the one file, taken straight from the drive without a list to choose
    // from.
    EXPECT_EQ(impressao->recibos, (std::vector<std::vector<std::string>>{{dec}}));
    EXPECT_FALSE(chamouDrive("ocultar"));
}

// ---------------------------------------------------------------- delivery-file list order

TEST(ListaGravados, OrdemParaTransmissaoEParaRecibo) {
    using L = S_FormLista;
    struct Linha {
        const char* transmitido;
        const char* nome;
        const char* periodicidade;
        const char* mesAno;
        const char* tipo;
        const char* cnpj;
    };
    // The rows are numbered 1 to 7 as written, and neighbours differ in one sort key or another:
    // rows 5 and 6 only in the type, rows 4 and 5 only in the month.
    const Linha linhas[] = {
        {"Sim", "BETA", "1", "200905", "0", "2"}, {"Não", "BETA", "1", "200905", "0", "1"},
        {"Não", "ALFA", "2", "200906", "0", "1"}, {"Não", "ALFA", "1", "200904", "0", "1"},
        {"Não", "ALFA", "1", "200905", "0", "1"}, {"Não", "ALFA", "1", "200905", "1", "1"},
        {"Sim", "ALFA", "1", "200905", "0", "1"},
    };
    MatrizLista m(7);
    for (int i = 1; i <= 7; ++i) {
        // The matrix counts its rows from 1 and the C++ array from 0.
        const Linha& l = linhas[i - 1];
        m.valor(i, L::cColTransmitido, l.transmitido);
        m.valor(i, L::cColNomeEmpresarial, l.nome);
        m.valor(i, L::cColPeriodicidade, l.periodicidade);
        m.valor(i, L::cColMesAno, l.mesAno);
        m.valor(i, L::cColTipo, l.tipo);
        m.valor(i, L::cColCNPJ, l.cnpj);
        // The row's own number stands in for a path, so the order after sorting can be read as a
        // string of digits.
        m.valor(i, L::cColNomeArquivoArmazenamento, std::to_string(i));
    }
    // Takes the matrix by value, so m keeps its first order for the second sort and for the choice
    // of rows at the end.
    auto ordem = [](MatrizLista x, bool recibo) {
        ordenarListaGravados(x, recibo);
        std::string r;
        for (int i = 1; i <= x.linhas(); ++i) r += x.valor(i, L::cColNomeArquivoArmazenamento);
        return r;
    };
    // Not yet transmitted first; then company, periodicity, latest month, rectifying first, CNPJ.
    EXPECT_EQ(ordem(m, false), "6543271");
    // For receipts the transmitted come first.
    EXPECT_EQ(ordem(m, true), "7165432");
    // The paths of the rows chosen, in the order chosen.
    const auto c = caminhosSelecionados(m, {3, 1});
    // Rows 3 and 1 of the unsorted matrix hold the paths "3" and "1", so each value also shows
    // which row it came from.
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1), "3");
    EXPECT_EQ(c.Item(2), "1");
}

}  // namespace
