#include "shell/ui/Inicio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Ajuda.h"
#include "core/S_Arquivo.h"
#include "core/S_Depuracao.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "core/TabelasReferencia.h"
#include "core/ui/CaixaMensagemQt.h"
#include "core/ui/FrmMsgErroZivuda.h"
#include "core/ui/FrmZivudaNaoInstalado.h"
#include "core/teclado/ui/RetornoTeclado.h"
#include "core/ui/RodaDoMouse.h"
#include "core/teclado/ui/TecladoAplicacao.h"
#include "core/ui/TraducaoQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/VUZ.h"
#include "shell/ui/DialogosQt.h"
#include "shell/ui/FrmVerificando.h"
#include "shell/ui/IconePrograma.h"
#include "shell/ui/Qt.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/TemporariosPrograma.h"

namespace zezav {

namespace {

std::function<void(const std::string&)>& telaAbertura() {
    static std::function<void(const std::string&)> t;
    return t;
}

std::vector<std::string> fontesInstaladas() {
    std::vector<std::string> r;
    for (const QString& f : QFontDatabase::families()) r.push_back(f.toStdString());
    return r;
}

// What the table checks need of the running program besides its identity: the box of their
// messages, the end of the program before the session starts, and the caption after an update.
void prepararContextoTabelas(mdiVUZ& janela, VUZ& vuz, const std::shared_ptr<ICaixaMensagem>& caixa) {
    ContextoTabelas& c = contextoTabelas();
    c.caixa = caixa;
    // A damaged table before the session starts ends the program: the check then returns
    // false (or the read that met it throws ProgramaEncerrado) and the start routine stops.
    c.encerrarPrograma = [] {};
    c.definirTitulo = [&janela, &vuz](const std::string&) { janela.titulo(vuz.titulo()); };
    c.sessaoIniciada = false;
}

void limparContextoTabelas() {
    ContextoTabelas& c = contextoTabelas();
    c.caixa.reset();
    c.encerrarPrograma = nullptr;
    c.definirTitulo = nullptr;
    c.sessaoIniciada = false;
}

}  // namespace

void definirTelaAbertura(std::function<void(const std::string&)> exibir) { telaAbertura() = std::move(exibir); }

int executarPrograma(int& argc, char** argv, const OpcoesInicio& opcoes) {
    // The executable makes its application object here; a caller that already has one (a test
    // running the program in its own process) keeps it, and it outlives this run.
    std::unique_ptr<QApplication> aplicacaoPropria;
    if (!QCoreApplication::instance()) aplicacaoPropria = std::make_unique<QApplication>(argc, argv);
    // Qt's own texts in Portuguese, and the program's icon on every window.
    carregarTraducoesQt(*QCoreApplication::instance());
    QApplication::setWindowIcon(iconePrograma());
    // A key held down answers no question and presses a button once, from the first window on.
    instalarGuardaTeclaPresa();
    // The wheel turns a choice list's or number field's value only where the keyboard is.
    instalarRodaDoMouse();
    Programa::pasta(opcoes.pastaPrograma ? *opcoes.pastaPrograma
                                         : std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));

    // A second instance is told by the lock of the program folder, held while the program runs.
    QLockFile trava(qt((Programa::pasta() / "zezav.lock").string()));
    trava.setStaleLockTime(0);
    auto fabrica = std::make_shared<FabricaDialogosQt>();
    std::unique_ptr<FrmVerificando> verificacao;

    PlataformaVUZ plataforma;
    plataforma.ambiente =
        opcoes.ambiente ? opcoes.ambiente : std::shared_ptr<IAmbiente>(std::make_shared<AmbientePrograma>(fontesInstaladas));
    plataforma.outraInstancia = [&trava] { return !trava.tryLock(0); };
    plataforma.abrirEndereco = opcoes.abrirEndereco ? opcoes.abrirEndereco : [](const std::string& endereco) {
        QDesktopServices::openUrl(QUrl(qt(endereco)));
    };
    plataforma.exibirAbertura = telaAbertura();
    plataforma.dialogos = fabrica;
    plataforma.hoje = opcoes.hoje;

    // The application object first, then the debug log; both live until the end.
    auto vuz = std::make_unique<VUZ>(std::move(plataforma));
    auto depuracao = std::make_unique<S_Depuracao>();
    S_Depuracao::Atual(depuracao.get());
    try {
        depuracao->Iniciar(Programa::tipoCompilacao());
    } catch (const std::exception& e) {
        // Only a development build gets here: it cannot run without its debug file.
        QMessageBox::critical(nullptr, qt(Programa::cNOME), QString::fromUtf8(e.what()));
        S_Depuracao::Atual(nullptr);
        return 1;
    }

    // The help service belongs to the application object; its viewer is also the one the help
    // update asks about and closes before replacing the help file.
    auto visualizadorAjuda = opcoes.visualizadorAjuda ? opcoes.visualizadorAjuda
                                                      : std::shared_ptr<IVisualizadorAjuda>(std::make_shared<VisualizadorAjudaQt>());
    vuz->Ajuda().Visualizador(visualizadorAjuda);
    fabrica->Ajuda(&vuz->Ajuda());

    F_Servicos().inicializarServicos();
    F_Servicos().Arquivo()->VisualizadorAjuda(visualizadorAjuda);

    int codigo = 1;
    {
        // The message box first: reading the table date may already need it. It opens over the
        // main window once the window exists.
        std::shared_ptr<CaixaMensagemQt> caixaQt;
        std::shared_ptr<ICaixaMensagem> caixa = opcoes.caixaMensagem;
        if (!caixa) caixa = caixaQt = std::make_shared<CaixaMensagemQt>();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
        contextoTabelas().caixa = caixa;
        vuz->configurar();

        mdiVUZ janela(*vuz);
        // A window closed gives the keyboard back to the window the user works in.
        RetornoTeclado retornoTeclado(&janela);
        fabrica->Dono(&janela);
        if (caixaQt) caixaQt->Dono(&janela);
        {
            auto mensagem = F_Servicos().Mensagem();
            // A box shown without a title takes the main window's caption.
            mensagem->TituloPadrao([&janela] { return janela.titulo(); });
            mensagem->DialogoZivuda(std::make_shared<DialogoZivudaQt>(&janela));
            // The hand-over's desktop pieces: the page opener and the "not installed" window,
            // whose link opens the page and whose F1 opens the transmission topic.
            auto zivuda = F_Servicos().Zivuda();
            zivuda->AbridorPaginaWeb(std::make_shared<AbridorPaginaWebQt>());
            std::weak_ptr<S_Zivuda> fraco = zivuda;
            zivuda->JanelaNaoInstalado(std::make_shared<JanelaZivudaNaoInstaladoQt>(
                &janela,
                [fraco](const std::string& endereco) {
                    if (auto z = fraco.lock()) z->AbrePaginaWeb(endereco);
                },
                [a = &vuz->Ajuda()] { a->Abrir(0, S_Ajuda::cAjudaTransmitirDemonstrativo); }));
        }
        prepararContextoTabelas(janela, *vuz, caixa);
        if (opcoes.aoPrepararJanela) opcoes.aoPrepararJanela(janela, *vuz);
        janela.titulo(vuz->titulo());
        // F1 on the main window opens the help contents.
        instalarTeclaAjuda(&janela, &vuz->Ajuda(), [] { return int{S_Ajuda::cAjudaConteudo}; });

        // The daily feed check works in a hidden window of its own until the program ends.
        auto* v = vuz.get();
        vuz->definirVerificacaoRSS([&verificacao, &opcoes, caixa, v] {
            VerificacaoRSS::Dependencias d;
            d.caixa = caixa;
            d.abrirEndereco = [v](const std::string& e) { v->acessarURL(e); };
            d.lerIni = [](const std::string& chave) {
                return F_Servicos().Arquivo()->LerINI(std::string(Programa::cSECAO_INI), chave);
            };
            d.versao = v->getVersao();
            d.versaoDesenvolvimento = v->VersaoDesenvolvimento();
            verificacao = std::make_unique<FrmVerificando>(std::move(d), opcoes.criarHttp ? opcoes.criarHttp() : nullptr);
            verificacao->verificarRSS();
        });

        bool iniciado = false;
        try {
            iniciado = vuz->validaMetaDados();
            if (iniciado) {
                vuz->setBD(vuz->getPath() + "/" + vuz->getSiglaNomeArquivo() + ".mdb",
                           vuz->getPath() + "/" + vuz->getSiglaNomeArquivo() + ".mdw");
                iniciado = vuz->Iniciar(janela);
            }
        } catch (const ProgramaEncerrado&) {
            iniciado = false;
        }
        if (iniciado) {
            // Only now is this the one running instance: whatever temporary a killed write left
            // in the program's folders belongs to no write still going on.
            const auto nomes = F_Servicos().PerDemonstrativo();
            const int removidos = nomes ? removerTemporariosDasPastasDoPrograma(*nomes) : 0;
            if (removidos > 0) depurar("Início - " + std::to_string(removidos) + " arquivo(s) temporário(s) removido(s)");
            if (opcoes.aoExibirJanela) QTimer::singleShot(0, &janela, [&] { opcoes.aoExibirJanela(janela); });
            codigo = QApplication::exec();
        }
        // The main window is going away: nothing may reach it any more, and the feed check and
        // the help window go with it.
        if (!vuz->encerrando()) vuz->Sair();
        verificacao.reset();
        vuz->MDI(nullptr);
        F_Servicos().Mensagem()->TituloPadrao({});
        F_Servicos().Mensagem()->CaixaMensagem(nullptr);
        visualizadorAjuda->fechar();
        limparContextoTabelas();
    }

    F_Servicos().finalizarServicos();
    depuracao->Finalizar();
    vuz.reset();
    S_Depuracao::Atual(nullptr);
    depuracao.reset();
    return codigo;
}

}  // namespace zezav
