#pragma once
// Gives the printing service what it needs of the desktop: the printer (ImpressoraQt unless
// the start options bring one), the progress windows (FrmImprimindo), the event pump and the
// arrow pointer, and the program's name and version for the printed headers.

#include <memory>
#include <string>

class QWidget;

namespace zezav {

class IImpressora;
class S_Ajuda;
class S_Impressao;

struct OpcoesImpressaoDesktop {
    // The main window: owner of the progress windows and of the printer set-up dialog.
    QWidget* janela = nullptr;
    // The printer; the desktop's when not given.
    std::shared_ptr<IImpressora> impressora;
    // Help of the printer set-up dialog (F1).
    S_Ajuda* ajuda = nullptr;
    std::string nomePrograma;
    std::string versaoPrograma = "240";
};

void instalarImpressaoDesktop(S_Impressao& impressao, const OpcoesImpressaoDesktop& opcoes);

}  // namespace zezav
