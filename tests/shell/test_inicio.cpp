/*
 * Starts the whole program inside the test process on a temporary program folder and checks how it
 * opens, refuses to open and shuts down. Each test prepares the folder, then calls executar on an
 * Execucao, which supplies scripted services, hooks the trace and the splash, and returns the exit
 * code once the program has ended. The assertions then read what the Execucao recorded and what is
 * left in the folder. The hooks point into the Execucao, so runs must follow one another and not
 * overlap.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLockFile>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/S_Depuracao.h"
#include "core/Texto.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/HttpMudo.h"
#include "shell/VerificacaoRSS.h"
#include "shell/ui/Inicio.h"

namespace fs = std::filesystem;
using zezav::teste::HttpMudo;
using zezav::teste::ProgramaTemporario;

namespace {

// Runs the program once with a program folder of its own, recording the trace.
struct Execucao {
    // Trace lines in order of arrival, so comparing two indexes tells which event came first.
    std::vector<std::string> rastro;
    bool janelaExibida = false;
    QString titulo;
    // Sampled while the window is up, because the debug service is gone once the run has ended.
    bool depuracaoAtiva = false;
    // These three are shared with the run: the test keeps its own reference and can still read the
    // recorded calls after executar returns. A test may replace or adjust them before the call.
    std::shared_ptr<zezav::CaixaMensagemRoteiro> caixa = std::make_shared<zezav::CaixaMensagemRoteiro>();
    std::shared_ptr<zezav::VisualizadorAjudaRoteiro> ajuda = std::make_shared<zezav::VisualizadorAjudaRoteiro>();
    std::shared_ptr<zezav::AmbienteRoteiro> ambiente = std::make_shared<zezav::AmbienteRoteiro>();
    std::vector<std::string> pedidosRSS;
    std::vector<std::string> aberturas;
    // Runs on the shown main window before it is closed.
    std::function<void(QMainWindow&)> naJanela;

    // Blocks until the program ends. The records are appended to and not cleared, so a second
    // start needs a fresh Execucao for its counts to mean anything.
    int executar(const fs::path& pasta) {
        auto anterior = zezav::definirDestinoDepuracao([this](std::string_view l) { rastro.emplace_back(l); });
        zezav::OpcoesInicio opcoes;
        opcoes.pastaPrograma = pasta;
        opcoes.caixaMensagem = caixa;
        opcoes.visualizadorAjuda = ajuda;
        opcoes.ambiente = ambiente;
        // The client writes its requests straight into pedidosRSS through a plain pointer, so this
        // object must outlive it.
        opcoes.criarHttp = [this] {
            auto h = std::make_unique<HttpMudo>();
            h->pedidos = &pedidosRSS;
            return std::unique_ptr<zezav::IHttp>(std::move(h));
        };
        opcoes.abrirEndereco = [](const std::string&) {};
        zezav::definirTelaAbertura([this](const std::string& data) { aberturas.push_back(data); });
        opcoes.aoExibirJanela = [this](QMainWindow& janela) {
            janelaExibida = janela.isVisible();
            titulo = janela.windowTitle();
            depuracaoAtiva = zezav::S_Depuracao::Atual() != nullptr;
            // The test's body runs inside the event loop with the services alive. Whatever it
            // needs from them has to be copied out here, since they are released before executar
            // returns.
            if (naJanela) naJanela(janela);
            // The close is queued for 10 ms later, so this callback returns to the program first.
            // The window is the timer's context, so the timer dies with it.
            QTimer::singleShot(10, &janela, &QMainWindow::close);
        };
        int argc = 1;
        // A writable array, as argv takes char* and not a literal. QApplication keeps using argc
        // and argv after construction, so they live here until the run is over.
        char nome[] = "zezav";
        char* argv[] = {nome, nullptr};
        int codigo = zezav::executarPrograma(argc, argv, opcoes);
        // Both hooks captured this object. They are undone before returning, or a later trace line
        // or splash would reach an Execucao that no longer exists.
        zezav::definirTelaAbertura(nullptr);
        zezav::definirDestinoDepuracao(std::move(anterior));
        return codigo;
    }
    // Matches the whole line and gives its first index, or rastro.size() when it is absent. An
    // absent line therefore counts as later than every present one: with 10 lines recorded, it
    // yields 10.
    std::ptrdiff_t posicao(const std::string& linha) const {
        return std::find(rastro.begin(), rastro.end(), linha) - rastro.begin();
    }
    bool tem(const std::string& linha) const { return posicao(linha) < static_cast<std::ptrdiff_t>(rastro.size()); }
};

TEST(Inicio, AbreAJanelaEAoFecharLiberaOsServicos) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};  // the build's tables and INI
    Execucao e;
    EXPECT_EQ(e.executar(programa.pasta()), 0);

    EXPECT_TRUE(e.janelaExibida);
    // The name is 26 characters long. Only that prefix is compared here, and the exact title is
    // required just for the production build below.
    EXPECT_EQ(e.titulo.left(26), QStringLiteral("Zezav Mensal-Semestral 2.4"));
    if (zezav::Programa::tipoCompilacao() == zezav::Programa::cVERSAO_PRODUCAO) {
        EXPECT_EQ(e.titulo, QStringLiteral("Zezav Mensal-Semestral 2.4"));
    }
    EXPECT_TRUE(e.depuracaoAtiva);
    EXPECT_EQ(zezav::S_Depuracao::Atual(), nullptr);
    EXPECT_EQ(zezav::Programa::pasta(), programa.pasta());
    // Debug log first, then the services; at the end the services go before the debug log.
    EXPECT_LT(e.posicao(">>>>> S_Depuracao INÍCIO"), e.posicao(">>>>> S_UF INÍCIO"));
    EXPECT_TRUE(e.tem("<<<<< S_Pasta FIM"));
    EXPECT_LT(e.posicao("<<<<< S_Pasta FIM"), e.posicao("<<<<< S_Depuracao FIM"));
    // Needed beside the comparison above, which would also hold if this line had not been
    // recorded.
    EXPECT_TRUE(e.tem("<<<<< S_Depuracao FIM"));
    // The delivered build writes no debug file.
    EXPECT_EQ(fs::exists(programa.pasta() / "DEBUG.TXT"),
              zezav::Programa::tipoCompilacao() != zezav::Programa::cVERSAO_PRODUCAO);
}

TEST(Inicio, F1NaJanelaPrincipalAbreOConteudoDaAjuda) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    Execucao e;
    bool abertaParaAAtualizacao = false, fechadaPelaAtualizacao = false;
    e.naJanela = [&](QMainWindow& janela) {
        QTest::keyClick(&janela, Qt::Key_F1);
        // The help update sees and closes the same help window.
        auto arquivo = zezav::F_Servicos().Arquivo();
        abertaParaAAtualizacao = arquivo->verificaAjuda();
        arquivo->fecharAjuda();
        fechadaPelaAtualizacao = !e.ajuda->aberto();
    };
    EXPECT_EQ(e.executar(programa.pasta()), 0);

    // A fatal assertion, because the lines below index the first element.
    ASSERT_EQ(e.ajuda->aberturas.size(), 1u);
    EXPECT_EQ(e.ajuda->aberturas[0].contexto, 0);
    EXPECT_EQ(fs::path(e.ajuda->aberturas[0].arquivo), programa.pasta() / "VERIRUZ24.chm");
    EXPECT_TRUE(abertaParaAAtualizacao);
    EXPECT_TRUE(fechadaPelaAtualizacao);
    EXPECT_TRUE(e.tem(">>>>> S_Ajuda INÍCIO"));
    EXPECT_LT(e.posicao("<<<<< S_Pasta FIM"), e.posicao("<<<<< S_Ajuda FIM"));
    EXPECT_LT(e.posicao("<<<<< S_Ajuda FIM"), e.posicao("<<<<< S_Depuracao FIM"));
}

TEST(Inicio, JanelaDeAjudaAbertaNaoImpedeOFimDoPrograma) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    Execucao e;
    e.ajuda = nullptr;  // the desktop's help window
    bool ajudaAberta = false, encerradoAForca = false;
    e.naJanela = [&](QMainWindow& janela) {
        QTest::keyClick(&janela, Qt::Key_F1);
        ajudaAberta = zezav::F_Servicos().Arquivo()->verificaAjuda();
        // Should the help window keep the program alive, this ends the wait.
        QTimer::singleShot(3000, &janela, [&] {
            // The window is closed about 10 ms after this body returns, so 3000 ms is reached only
            // if the event loop outlives it. Without the quit, the test would hang instead of
            // failing.
            encerradoAForca = true;
            QApplication::quit();
        });
    };
    EXPECT_EQ(e.executar(programa.pasta()), 0);
    EXPECT_TRUE(ajudaAberta);
    // QApplication::quit also ends the event loop with code 0, so the exit code alone would not
    // tell a forced end from a normal one.
    EXPECT_FALSE(encerradoAForca);
}

TEST(Inicio, TabelaDanificadaEncerraAntesDaJanela) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    const fs::path tabela = programa.pasta() / "TabelasBase24" / "Fichas.xml";
    ASSERT_TRUE(fs::exists(tabela));
    // XML allows a comment after the root element, so the added text changes the bytes without
    // making an XML document malformed.
    zezav::teste::gravarBytes(tabela, zezav::teste::lerBytes(tabela) + "<!-- alterada -->");

    Execucao e;
    EXPECT_NE(e.executar(programa.pasta()), 0);
    EXPECT_FALSE(e.janelaExibida);
    ASSERT_EQ(e.caixa->exibidas.size(), 1u);
    EXPECT_EQ(e.caixa->exibidas[0].texto, "Arquivo Fichas.xml corrompido!\r\nInstale novamente a aplicação.");
    EXPECT_EQ(e.caixa->exibidas[0].titulo, "VERIRUZ");
    EXPECT_EQ(e.caixa->exibidas[0].estilo, zezav::Botao::cCRITICO);
    // Searched by substring, whereas tem needs the complete trace line.
    EXPECT_TRUE(std::any_of(e.rastro.begin(), e.rastro.end(),
                            [](const std::string& l) { return l.find("Fichas.xml corrompido") != std::string::npos; }));
    // The services were released all the same.
    EXPECT_TRUE(e.tem("<<<<< S_Pasta FIM"));
    EXPECT_TRUE(e.tem("<<<<< S_Depuracao FIM"));
}

TEST(Inicio, AberturaEVerificacaoDiaria) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    const fs::path arquivoIni = programa.pasta() / "ZEZAV24.INI";
    // Only this key is set before the start; the past date makes the daily check due.
    zezav::teste::gravarBytes(arquivoIni, zezav::S_Arquivo::textoIniComChave(zezav::teste::lerBytes(arquivoIni), "SISTEMA",
                                                                         "ULTIMAVERIFICACAO", "01/01/2000"));
    Execucao e;
    EXPECT_EQ(e.executar(programa.pasta()), 0);
    const std::string ini = zezav::deWindows1252(zezav::teste::lerBytes(programa.pasta() / "ZEZAV24.INI"));
    ASSERT_EQ(e.aberturas.size(), 1u);
    // The closing line break ties the match to the whole value, so a longer value that merely
    // begins with this date would not pass.
    EXPECT_NE(ini.find("DATAVERSAO=" + e.aberturas[0] + "\r\n"), std::string::npos);
    // The INI held an old date: the check ran and today's date was written at once.
    ASSERT_EQ(e.pedidosRSS.size(), 1u);
    EXPECT_NE(ini.find("URLRSS=" + e.pedidosRSS[0] + "\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("ULTIMAVERIFICACAO=01/01/2000"), std::string::npos);
    EXPECT_TRUE(e.caixa->exibidas.empty());
    // A second start on the same day checks nothing.
    Execucao outra;
    EXPECT_EQ(outra.executar(programa.pasta()), 0);
    EXPECT_TRUE(outra.pedidosRSS.empty());
}

TEST(Inicio, SegundaInstanciaEncerraSemAbertura) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    const std::string iniAntes = zezav::teste::lerBytes(programa.pasta() / "ZEZAV24.INI");
    QLockFile primeira(QString::fromStdString((programa.pasta() / "zezav.lock").string()));
    // A zero timeout tries once without waiting. The test holds the lock in place of a running
    // first instance.
    ASSERT_TRUE(primeira.tryLock(0));
    // A temporary of a write the running instance may still be making.
    const fs::path temporario =
        programa.pasta() / "Demonstrativos" / ".VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM.zezav-a1b2c3";
    zezav::teste::gravarBytes(temporario, "em curso");
    // A file of the user's named like the import's temporary.
    const fs::path doUsuario = programa.pasta() / "manual.importado";
    zezav::teste::gravarBytes(doUsuario, "do usuário");
    Execucao e;
    EXPECT_NE(e.executar(programa.pasta()), 0);
    EXPECT_TRUE(fs::exists(temporario));
    EXPECT_FALSE(e.janelaExibida);
    EXPECT_TRUE(e.aberturas.empty());
    ASSERT_EQ(e.caixa->exibidas.size(), 1u);
    EXPECT_EQ(e.caixa->exibidas[0].texto, "Já existe uma seção aberta para o aplicativo. ");
    EXPECT_EQ(e.caixa->exibidas[0].titulo, "Zezav Mensal-Semestral 2.4 - Demonstrativo Zezav");
    EXPECT_EQ(e.caixa->exibidas[0].estilo, zezav::Botao::cCRITICO);
    // Compared byte for byte: the refused start must leave the INI untouched, including the date
    // of the daily check.
    EXPECT_EQ(zezav::teste::lerBytes(programa.pasta() / "ZEZAV24.INI"), iniAntes);
    primeira.unlock();
    // Once the first has ended, the program starts.
    Execucao depois;
    EXPECT_EQ(depois.executar(programa.pasta()), 0);
    EXPECT_TRUE(depois.janelaExibida);
    // Now the only instance, it clears what a killed write left in its folders, and only that.
    EXPECT_FALSE(fs::exists(temporario));
    EXPECT_EQ(zezav::teste::lerBytes(doUsuario), "do usuário");
}

TEST(Inicio, AmbienteRecusadoEncerraDepoisDaAbertura) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    Execucao e;
    e.ambiente->intl["sDecimal"] = ".";
    EXPECT_NE(e.executar(programa.pasta()), 0);
    EXPECT_FALSE(e.janelaExibida);
    // One splash and one request were already recorded when the start was refused, so the
    // environment is judged after both. A second instance, by contrast, is refused before the
    // splash.
    EXPECT_EQ(e.aberturas.size(), 1u);
    EXPECT_EQ(e.pedidosRSS.size(), 1u);
    ASSERT_EQ(e.caixa->exibidas.size(), 1u);
    EXPECT_NE(e.caixa->exibidas[0].texto.find("separador decimal"), std::string::npos);
    EXPECT_TRUE(e.tem("<<<<< S_Depuracao FIM"));
}

}  // namespace
