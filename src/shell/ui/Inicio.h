#pragma once
// The start and stop routine of the program: Qt application, program folder, debug log,
// application object, services, build and identity, table check, main window and the
// interactive start; when the main window closes, the services are released and the program
// ends.
//
// The layers above the shell register their commands (F_Acao::registrar) and sheet controllers
// (F_ControladorFicha::registrar) before calling executarPrograma, from the executable's main;
// the lifecycle dialogs register the opening screen with definirTelaAbertura.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMainWindow;

namespace zezav {

class IAmbiente;
class ICaixaMensagem;
class IHttp;
class IVisualizadorAjuda;
class VUZ;

struct OpcoesInicio {
    // The program folder; the executable's own folder when not given.
    std::optional<std::filesystem::path> pastaPrograma;
    // The message box; the desktop's (modal over the main window) when not given.
    std::shared_ptr<ICaixaMensagem> caixaMensagem;
    // The help viewer of the help service and of the help update; the desktop's when not given.
    std::shared_ptr<IVisualizadorAjuda> visualizadorAjuda;
    // The environment probe; the running program's when not given.
    std::shared_ptr<IAmbiente> ambiente;
    // The request of the news-feed check; the network's when not given.
    std::function<std::unique_ptr<IHttp>()> criarHttp;
    // Opens an address; the user's browser when not given.
    std::function<void(const std::string&)> abrirEndereco;
    // Today's date; the clock's when not given.
    std::function<std::chrono::year_month_day()> hoje;
    // Called once the main window exists and the services are wired, before the tables are
    // checked: the layers above the shell install their desktop pieces here (the printer, its
    // progress windows).
    std::function<void(QMainWindow&, VUZ&)> aoPrepararJanela;
    // Called once the main window is shown and the event loop runs.
    std::function<void(QMainWindow&)> aoExibirJanela;
};

// The opening screen, shown modally at start with the table date (it shows its year).
void definirTelaAbertura(std::function<void(const std::string&)> exibir);

// Runs the program until its main window is closed; returns the exit code (0 after a normal
// end, 1 when the start was refused). It runs on the application object that already exists,
// if any, and makes one for the run otherwise.
int executarPrograma(int& argc, char** argv, const OpcoesInicio& opcoes = {});

}  // namespace zezav
