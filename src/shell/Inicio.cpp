#include "shell/Inicio.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Depuracao.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The desktop message box of the message service. The box of the desktop layer of core is
// handed over here once it exists; until then messages only reach the trace.
std::shared_ptr<ICaixaMensagem> caixaMensagemDesktop() { return nullptr; }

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

    F_Servicos().inicializarServicos();

    QMainWindow janela;
    janela.setWindowTitle(qt(cNOME_PROGRAMA));
    janela.resize(1024, 720);
    {
        auto mensagem = F_Servicos().Mensagem();
        // A box shown without a title takes the main window's caption.
        mensagem->TituloPadrao([&janela] { return janela.windowTitle().toStdString(); });
        if (auto caixa = caixaMensagemDesktop()) mensagem->CaixaMensagem(std::move(caixa));
    }
    janela.show();
    if (opcoes.aoExibirJanela) QTimer::singleShot(0, &janela, [&] { opcoes.aoExibirJanela(janela); });

    int codigo = app.exec();

    {
        // The main window is going away: no box may ask it for its caption any more.
        auto mensagem = F_Servicos().Mensagem();
        mensagem->TituloPadrao({});
    }
    F_Servicos().finalizarServicos();
    depuracao->Finalizar();
    S_Depuracao::Atual(nullptr);
    depuracao.reset();
    return codigo;
}

}  // namespace zezav
