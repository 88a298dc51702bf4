// The verify-before-writing dialog's walk over its statements: the verdict and the buttons for
// each outcome of the verification, one statement or several, Gravar, Cancelar, Encerrar and
// Pendências, a stored statement that no longer loads, and the flags the writer receives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "delivery/AmbienteComandosEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using V = SequenciaConfirmaGravar::Veredito;

namespace {

// Drives SequenciaConfirmaGravar through a scripted view and a scripted verification, with
// statements stored on disk beforehand. Starting the sequence loads and verifies the first
// statement; gravar or cancelar then moves to the next one, or closes the dialog after the last.
// The tests read the outcome from three places: the state last sent to the view, the messages in
// the shell's box, and the presence of delivery files. The verification script has to be set
// before iniciar, since the verdict is already there when it returns.
class SequenciaGravar : public AmbienteComandosEntrega {
protected:
    SequenciaGravar() : acao(*shell.vuz, fabrica) { verificacaoRoteiro(); }

    std::unique_ptr<SequenciaConfirmaGravar> iniciar(const ColecaoDemonstrativosLista& linhas) {
        // The sequence works on the fixture's acao and visao, so what the view was told can be
        // read from visao after the calls. carregar comes before iniciar: the first shows the
        // statement's data, the second starts its verification.
        auto s = std::make_unique<SequenciaConfirmaGravar>(linhas, acao, visao);
        s->carregar();
        s->iniciar();
        return s;
    }
    static ColecaoDemonstrativosLista colecao(std::initializer_list<std::shared_ptr<V_DemonstrativoLista>> l) {
        ColecaoDemonstrativosLista c;
        for (const auto& x : l) c.Add(x);
        return c;
    }
    // Where a statement's delivery file is expected in its delivery folder; the tests use it to
    // tell a written statement from a skipped one.
    std::string dec(const V_DemonstrativoLista& l) { return pastaEntrega(l) + "/" + nomeEntrega(l); }

    A_GravarDemonstrativoEntregaZOV acao;
    VisaoConfirmaRoteiro visao;
};

TEST_F(SequenciaGravar, VereditoEBotoesPorResultado) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    struct Caso {
        // One error outweighs two warnings and blocks writing, while the list stays available.
        // Warnings alone allow both. A failed verification allows neither, even though the script
        // left two warnings behind.
        const char* nome;
        ResultadoVerificacao resultado;
        int erros, avisos;
        V veredito;
        bool gravar, pendencias, unidade;
        const char* mensagem;
    } casos[] = {
        {"erros", ResultadoVerificacao::ComPendencias, 1, 2, V::ComErros, false, true, false,
         SequenciaConfirmaGravar::cMENSAGEM_ERROS},
        {"avisos", ResultadoVerificacao::ComPendencias, 0, 2, V::ComAvisos, true, true, true,
         SequenciaConfirmaGravar::cMENSAGEM_AVISOS},
        {"nada", ResultadoVerificacao::SemPendencias, 0, 0, V::SemPendencias, true, false, true,
         SequenciaConfirmaGravar::cMENSAGEM_SEM_PENDENCIAS},
        {"falhou", ResultadoVerificacao::Falhou, 0, 2, V::NaoVerificado, false, false, false,
         SequenciaConfirmaGravar::cMENSAGEM_NAO_VERIFICADO},
    };
    for (const auto& c : casos) {
        verificacao->resultado = c.resultado;
        verificacao->erros = c.erros;
        verificacao->avisos = c.avisos;
        // The box is shared by the cases, so it is emptied before the sequence starts; messages
        // shown during loading and verification then belong to this case.
        shell.caixa->exibidas.clear();
        auto s = iniciar(colecao({l}));
        EXPECT_EQ(s->veredito(), c.veredito) << c.nome;
        const EstadoConfirmaGravar& e = visao.ultimo;
        EXPECT_EQ(e.gravar, c.gravar) << c.nome;
        EXPECT_EQ(e.pendencias, c.pendencias) << c.nome;
        EXPECT_EQ(e.unidade, c.unidade) << c.nome;
        EXPECT_EQ(e.mensagem, c.mensagem) << c.nome;
        EXPECT_TRUE(e.botoesVisiveis && e.botoesHabilitados && e.cancelar) << c.nome;
        // One statement: "&Encerrar" is out of the narrowed panel.
        EXPECT_FALSE(e.encerrar || e.encerrarVisivel) << c.nome;
        if (c.resultado == ResultadoVerificacao::Falhou) {
            // The failure's message; what was found halfway is dropped.
            EXPECT_EQ(s->ListaPendencias(), nullptr);
            ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
            EXPECT_NE(shell.caixa->exibidas[0].texto.find("a ficha 15B"), std::string::npos)
                << shell.caixa->exibidas[0].texto;
            // The methods are called directly although their buttons are off, which shows that the
            // sequence itself refuses: no file is written and no list window opens.
            s->gravar();
            s->exibirPendencias();
            EXPECT_FALSE(fs::exists(dec(*l)));
            EXPECT_TRUE(fabrica->listas.empty());
        } else {
            EXPECT_TRUE(shell.caixa->exibidas.empty()) << c.nome;
        }
        EXPECT_EQ(visao.unidadesOferecidas, fabrica->drives);
        s->finalizar();
    }
}

TEST_F(SequenciaGravar, UmDemonstrativoGravadoFechaEOArmazenadoEGravadoDeNovo) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    // The stored file is dated one hour back, so a rewrite shows as a later time however coarse
    // the file system's clock is.
    const auto antes = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(l->NomeArquivoArmazenamento(), antes);
    verificacao->avisos = 1;
    verificacao->resultado = ResultadoVerificacao::ComPendencias;
    auto s = iniciar(colecao({l}));
    ASSERT_EQ(visao.dados.size(), 2u);  // shown on load, and again as its verification starts
    EXPECT_EQ(visao.dados[0].cnpj, "11.222.333/0001-81");
    EXPECT_EQ(visao.dados[0].periodo, "JUN/2009");
    EXPECT_EQ(visao.dados[0].tipo, "Original");
    EXPECT_EQ(visao.dados[0].situacao, "Normal");
    // Warnings only: written with the verification's flags, then the dialog closes.
    visao.unidadeEscolhida = removivel;
    s->gravar();
    std::string v, c, n;
    // The written file is read back through the delivery layer, which proves more than its
    // presence; the three strings receive values that are not examined here.
    EXPECT_TRUE(entregaDemonstrativo(F_Servicos())->ValidaDemonstrativoGravadoZOV(removivel + nomeEntrega(*l), v, c, n));
    EXPECT_TRUE(visao.fechada);
    EXPECT_TRUE(s->encerrada());
    // The statement loaded last is saved again to its stored file as the dialog closes.
    EXPECT_GT(fs::last_write_time(l->NomeArquivoArmazenamento()), antes);
}

TEST_F(SequenciaGravar, TresDemonstrativosCancelarNoSegundo) {
    auto a = linhaArmazenada(chaveComRegime("2", "04"));
    auto b = linhaArmazenada(chaveComRegime("2", "05"));
    auto c = linhaArmazenada(chaveComRegime("2", "06"));
    auto s = iniciar(colecao({a, b, c}));
    // With several statements Encerrar is shown and enabled, unlike in the dialog for a single
    // one.
    EXPECT_TRUE(visao.ultimo.encerrar && visao.ultimo.encerrarVisivel);
    visao.unidadeEscolhida = driveAplicacao();
    s->gravar();
    // Positions count from 1. Writing moves from 1 to 2, cancelling from 2 to 3 without closing,
    // and writing the third closes the dialog since nothing follows.
    EXPECT_EQ(s->posicao(), 2);
    s->cancelar();
    EXPECT_EQ(s->posicao(), 3);
    EXPECT_FALSE(visao.fechada);
    s->gravar();
    EXPECT_TRUE(visao.fechada);
    EXPECT_TRUE(fs::exists(dec(*a)));
    EXPECT_FALSE(fs::exists(dec(*b)));
    EXPECT_TRUE(fs::exists(dec(*c)));
    // The cancelled statement is in this list too: verification happens on arrival, before the
    // user decides, and once per statement.
    EXPECT_EQ(verificacao->verificados, (std::vector<std::string>{a->NomeArquivoArmazenamento(),
                                                                  b->NomeArquivoArmazenamento(),
                                                                  c->NomeArquivoArmazenamento()}));
    // The key of each statement was shown in turn.
    EXPECT_EQ(visao.dados.back().periodo, "JUN/2009");
}

TEST_F(SequenciaGravar, GravacaoRecusadaMantemODemonstrativoAtual) {
    auto a = linhaArmazenada(chaveComRegime("2", "04"));
    auto b = linhaArmazenada(chaveComRegime("2", "05"));
    auto s = iniciar(colecao({a, b}));
    // No medium in the drive, and the user gives up: the statement stays, its buttons back.
    fs::remove_all(removivel);
    visao.unidadeEscolhida = removivel;
    // The scripted answer to the missing-medium message. Giving up there ends the attempt to
    // write, not the dialog, so the position stays at 1.
    shell.caixa->respostas = {Botao::cCANCELAR};
    s->gravar();
    EXPECT_EQ(s->posicao(), 1);
    EXPECT_TRUE(visao.ultimo.botoesVisiveis && visao.ultimo.botoesHabilitados);
    EXPECT_EQ(shell.caixa->exibidas.back().texto, texto("005040"));
    // Another drive, and it is written.
    visao.unidadeEscolhida = driveAplicacao();
    s->gravar();
    EXPECT_EQ(s->posicao(), 2);
    EXPECT_TRUE(fs::exists(dec(*a)));
    // Encerrar at the second statement closes at once, leaving it without a delivery file, while
    // the first one's file remains.
    s->encerrar();
    EXPECT_TRUE(visao.fechada);
    EXPECT_FALSE(fs::exists(dec(*b)));
}

TEST_F(SequenciaGravar, ComErrosNaoGravaEPendenciasMostraALista) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    verificacao->erros = 1;
    verificacao->resultado = ResultadoVerificacao::ComPendencias;
    auto s = iniciar(colecao({l}));
    // With an error found, gravar has no effect: the dialog stays open and no file appears.
    s->gravar();
    EXPECT_FALSE(visao.fechada);
    EXPECT_FALSE(fs::exists(dec(*l)));
    s->exibirPendencias();
    ASSERT_EQ(fabrica->listas.size(), 1u);
    // Compares pointers: the list window gets the very list the sequence holds, not a copy.
    EXPECT_EQ(fabrica->listas[0].lista, s->ListaPendencias());
    EXPECT_EQ(fabrica->listas[0].lista->QuantidadeErros(), 1);
    // No statement follows the single one, so cancelling closes the dialog instead of moving on.
    s->cancelar();
    EXPECT_TRUE(visao.fechada);
}

TEST_F(SequenciaGravar, ArmazenadoQueNaoCarregaNaoEGravado) {
    auto danificado = linhaArmazenada(chaveComRegime("2", "04"));
    auto sumido = linhaArmazenada(chaveComRegime("2", "05"));
    auto bom = linhaArmazenada(chaveComRegime("2", "06"));
    // Two ways of failing to load: this file exists but its content is no statement, the next is
    // deleted. They lead to different messages, 005037 and 005185, and to the same verdict.
    gravarBytes(danificado->NomeArquivoArmazenamento(), "isto não é um demonstrativo\r\n");
    fs::remove(sumido->NomeArquivoArmazenamento());
    auto s = iniciar(colecao({danificado, sumido, bom}));
    EXPECT_EQ(s->veredito(), V::NaoVerificado);
    EXPECT_TRUE(mostrou("005037", danificado->NomeArquivoArmazenamento()));
    EXPECT_FALSE(visao.ultimo.gravar || visao.ultimo.unidade || visao.ultimo.pendencias);
    // Cancelar still moves on, and Encerrar still closes.
    s->cancelar();
    EXPECT_EQ(s->veredito(), V::NaoVerificado);
    EXPECT_TRUE(mostrou("005185"));
    s->cancelar();
    EXPECT_EQ(s->veredito(), V::SemPendencias);
    // One call for three statements: the two that failed to load never reached the verification.
    EXPECT_EQ(verificacao->chamadas, 1);
    s->encerrar();
    EXPECT_TRUE(visao.fechada);
}

TEST_F(SequenciaGravar, ListaSemMesesNaoDaParametrosEONaoGrava) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    // Set before iniciar, so the verification yields a list without months and writing has no
    // month flags to pass on.
    verificacao->semMeses = true;
    auto s = iniciar(colecao({l}));
    visao.unidadeEscolhida = removivel;
    s->gravar();
    // The writer got no flag for the month: its file is refused and the statement stays.
    EXPECT_TRUE(mostrou("999940"));
    EXPECT_FALSE(visao.fechada);
    EXPECT_EQ(s->posicao(), 1);
}

}  // namespace
