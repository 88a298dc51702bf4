#include "shell/Inicio.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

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
#include "core/VerificacaoTabelas.h"
#include "core/ui/CaixaMensagemQt.h"
#include "core/ui/FrmMsgErroZivuda.h"
#include "core/ui/FrmZivudaNaoInstalado.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "delivery/LigacaoEntrega.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The desktop message box of the message service and of the table checks, modal over the
// main window.
std::shared_ptr<ICaixaMensagem> caixaMensagemDesktop(QMainWindow& janela) {
    return std::make_shared<CaixaMensagemQt>(&janela);
}

// Gives the table checks what they need of the running program; cleared again at the end, as
// the window they reach goes away.
void prepararContextoTabelas(QMainWindow& janela, const std::shared_ptr<ICaixaMensagem>& caixa) {
    ContextoTabelas& c = contextoTabelas();
    c.nome = std::string(cNOME_PROGRAMA);
    c.tipoCompilacao = std::string(Programa::tipoCompilacao());
    c.dataVersao = F_Servicos().Arquivo()->LerINI(std::string(Programa::cSECAO_INI), "DATAVERSAO");
    c.arquivoAjuda = (Programa::pasta() / (std::string(Programa::cSIGLA_NOME_ARQUIVO) + ".chm")).string();
    c.caixa = caixa;
    // A damaged table before the session starts ends the program: the check then returns
    // false (or the read that met it throws ProgramaEncerrado) and the start routine stops.
    c.encerrarPrograma = [] {};
    c.definirTitulo = [&janela](const std::string& titulo) { janela.setWindowTitle(qt(titulo)); };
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

int executarPrograma(int& argc, char** argv, const OpcoesInicio& opcoes) {
    QApplication app(argc, argv);
    Programa::pasta(opcoes.pastaPrograma ? *opcoes.pastaPrograma
                                         : std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));

    // The debug log lives from before the services until after them.
    auto depuracao = std::make_unique<S_Depuracao>();
    S_Depuracao::Atual(depuracao.get());
    try {
        depuracao->Iniciar(Programa::tipoCompilacao());
    } catch (const std::exception& e) {
        // Only a development build gets here: it cannot run without its debug file.
        QMessageBox::critical(nullptr, qt(cNOME_PROGRAMA), QString::fromUtf8(e.what()));
        S_Depuracao::Atual(nullptr);
        return 1;
    }

    // The help service belongs to the program, not to the registry: it lives from after the
    // debug log starts until after the services are released. Its viewer is also the one the
    // help update asks about and closes before replacing the help file.
    auto visualizadorAjuda = opcoes.visualizadorAjuda ? opcoes.visualizadorAjuda
                                                      : std::shared_ptr<IVisualizadorAjuda>(std::make_shared<VisualizadorAjudaQt>());
    auto ajuda = std::make_unique<S_Ajuda>();
    ajuda->Visualizador(visualizadorAjuda);

    // The layers above the registry plug into it while it makes the services, and the
    // printing layer hands it its service's maker.
    registrarCamadaEntrega();
    registrarImpressao();
    F_Servicos().inicializarServicos();
    F_Servicos().Arquivo()->VisualizadorAjuda(visualizadorAjuda);

    int codigo = 1;
    {
        QMainWindow janela;
        janela.resize(1024, 720);
        auto caixa = opcoes.caixaMensagem ? opcoes.caixaMensagem : caixaMensagemDesktop(janela);
        {
            auto mensagem = F_Servicos().Mensagem();
            // A box shown without a title takes the main window's caption.
            mensagem->TituloPadrao([&janela] { return janela.windowTitle().toStdString(); });
            if (caixa) mensagem->CaixaMensagem(caixa);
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
                [a = ajuda.get()] { a->Abrir(0, S_Ajuda::cAjudaTransmitirDemonstrativo); }));
        }
        prepararContextoTabelas(janela, caixa);
        {
            OpcoesImpressaoDesktop impressao;
            impressao.janela = &janela;
            impressao.impressora = opcoes.impressora;
            impressao.ajuda = ajuda.get();
            impressao.nomePrograma = std::string(cNOME_PROGRAMA);
            instalarImpressaoDesktop(*F_Servicos().Impressao(), impressao);
        }
        // F1 on the main window opens the help contents.
        instalarTeclaAjuda(&janela, ajuda.get(), [] { return int{S_Ajuda::cAjudaConteudo}; });
        janela.setWindowTitle(qt(contextoTabelas().tituloJanela(contextoTabelas().dataVersao)));

        bool tabelasOk = false;
        try {
            tabelasOk = verificarTabelasNaPartida();
        } catch (const ProgramaEncerrado&) {
            tabelasOk = false;
        }
        if (tabelasOk) {
            janela.show();
            if (opcoes.aoExibirJanela) QTimer::singleShot(0, &janela, [&] { opcoes.aoExibirJanela(janela); });
            codigo = app.exec();
        }
        // The main window is going away: nothing may reach it any more, and the help window
        // goes with it.
        F_Servicos().Mensagem()->TituloPadrao({});
        visualizadorAjuda->fechar();
        limparContextoTabelas();
    }

    F_Servicos().finalizarServicos();
    ajuda.reset();
    depuracao->Finalizar();
    S_Depuracao::Atual(nullptr);
    depuracao.reset();
    return codigo;
}

}  // namespace zezav
