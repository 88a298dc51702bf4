#pragma once
// The statement lifecycle on the desktop: the maker of the new, open and delete dialogs, and the
// registration the executable runs before the program starts (the three commands' rows of the
// action factory, the opening screen as the start's hook, and the maker of the update-source
// dialogs).

#include "shell/AcoesCiclo.h"

namespace zezav {

// The dialogs open over the active window, with the running program's help.
class FabricaDialogosCicloQt : public IFabricaDialogosCiclo {
public:
    std::unique_ptr<IDialogoNovoDemonstrativo> criarNovo() override;
    std::unique_ptr<IDialogoAbrirDemonstrativo> criarAbrir() override;
    std::unique_ptr<IDialogoExcluirDemonstrativo> criarExcluir() override;
    void ampulheta(bool ligada) override;
};

void registrarCicloDesktop();

}  // namespace zezav
