#pragma once
// The delivery commands on the desktop: the maker of their windows and the registration the
// executable runs before the program starts (the rows of codes 5, 6, 100, 10 and -9).

#include "delivery/DialogosEntrega.h"

namespace zezav {

// The windows open over the active window, with the running program's help.
class FabricaDialogosEntregaQt : public IFabricaDialogosEntrega {
public:
    std::unique_ptr<IJanelaVerificandoPendencias> criarVerificandoPendencias() override;
    std::unique_ptr<IJanelaRelacaoPendencias> criarRelacaoPendencias() override;
    std::unique_ptr<IDialogoGravarEntrega> criarGravarEntrega() override;
    std::unique_ptr<IDialogoConfirmaGravar> criarConfirmaGravar() override;
    std::unique_ptr<IDialogoSelecionarGravados> criarSelecionarGravados() override;
};

void registrarEntregaDesktop();

}  // namespace zezav
