#pragma once
// The start and stop routine of the program: Qt application, program folder, debug log, help
// service, services, main window; on close the services are released and the program ends.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QMainWindow;

namespace zezav {

class ICaixaMensagem;
class IImpressora;
class IVisualizadorAjuda;

// The program's name: the bare caption of the main window.
inline constexpr std::string_view cNOME_PROGRAMA = "Zezav Mensal-Semestral 2.4";

struct OpcoesInicio {
    // The program folder; the executable's own folder when not given.
    std::optional<std::filesystem::path> pastaPrograma;
    // The message box; the desktop's (modal over the main window) when not given.
    std::shared_ptr<ICaixaMensagem> caixaMensagem;
    // The help viewer of the help service and of the help update; the desktop's when not given.
    std::shared_ptr<IVisualizadorAjuda> visualizadorAjuda;
    // The printer every print goes to; the desktop's (a system printer, or PDF files) when not
    // given.
    std::shared_ptr<IImpressora> impressora;
    // Called once the main window is shown and the event loop runs.
    std::function<void(QMainWindow&)> aoExibirJanela;
};

// Runs the program until its main window is closed; returns the exit code.
int executarPrograma(int& argc, char** argv, const OpcoesInicio& opcoes = {});

}  // namespace zezav
