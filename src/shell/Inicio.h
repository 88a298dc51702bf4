#pragma once
// The start and stop routine of the program: Qt application, program folder, debug log,
// services, main window; on close the services are released and the program ends.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QMainWindow;

namespace zezav {

// The program's name: the bare caption of the main window.
inline constexpr std::string_view cNOME_PROGRAMA = "Zezav Mensal-Semestral 2.4";

struct OpcoesInicio {
    // The program folder; the executable's own folder when not given.
    std::optional<std::filesystem::path> pastaPrograma;
    // Called once the main window is shown and the event loop runs.
    std::function<void(QMainWindow&)> aoExibirJanela;
};

// Runs the program until its main window is closed; returns the exit code.
int executarPrograma(int& argc, char** argv, const OpcoesInicio& opcoes = {});

}  // namespace zezav
