/*
 * Builds the delivery windows and hands them out only through their interfaces, so the command
 * logic works without the widget classes. Each call makes a new window, over the parent
 * donoDeDialogo() gives at that moment, and the caller owns it. It must be released before that
 * parent is destroyed, because a Qt parent deletes its children too.
 */
#include "delivery/ui/EntregaQt.h"

#include "core/ui/JanelaTrabalhoQt.h"
#include "delivery/AcoesEntrega.h"
#include "delivery/ui/FrmGravacao.h"
#include "delivery/ui/FrmGravados.h"
#include "delivery/ui/FrmPendencias.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

// Read anew for each window, so the help object is the one current when the window is made.
S_Ajuda* ajuda() { return VUZ::AjudaAtual(); }

}  // namespace

std::unique_ptr<IJanelaVerificandoPendencias> FabricaDialogosEntregaQt::criarVerificandoPendencias() {
    return std::make_unique<FrmDemonstrativoVerificandoPendencias>(donoDeDialogo());
}

std::unique_ptr<IJanelaRelacaoPendencias> FabricaDialogosEntregaQt::criarRelacaoPendencias() {
    // Shown once the verification's progress window has closed.
    return std::make_unique<FrmDemonstrativoRelacaoPendencias>(donoDeDialogo());
}

std::unique_ptr<IDialogoGravarEntrega> FabricaDialogosEntregaQt::criarGravarEntrega() {
    return std::make_unique<FrmDemonstrativoGravarArquivoEntregaZOV>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoConfirmaGravar> FabricaDialogosEntregaQt::criarConfirmaGravar() {
    return std::make_unique<FrmDemonstrativoConfirmaGravar>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoSelecionarGravados> FabricaDialogosEntregaQt::criarSelecionarGravados() {
    return std::make_unique<FrmDemonstrativoSelecionarGravadosHD>(ajuda(), donoDeDialogo());
}

void registrarEntregaDesktop() { registrarAcoesEntrega(std::make_shared<FabricaDialogosEntregaQt>()); }

}  // namespace zezav
