#include "delivery/ui/EntregaQt.h"

#include <QApplication>

#include "core/ui/JanelaTrabalhoQt.h"
#include "delivery/AcoesEntrega.h"
#include "delivery/ui/FrmGravacao.h"
#include "delivery/ui/FrmGravados.h"
#include "delivery/ui/FrmPendencias.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

S_Ajuda* ajuda() { return VUZ::AjudaAtual(); }

}  // namespace

std::unique_ptr<IJanelaVerificandoPendencias> FabricaDialogosEntregaQt::criarVerificandoPendencias() {
    return std::make_unique<FrmDemonstrativoVerificandoPendencias>(QApplication::activeWindow());
}

std::unique_ptr<IJanelaRelacaoPendencias> FabricaDialogosEntregaQt::criarRelacaoPendencias() {
    // Shown once the verification's progress window has closed: over the window the user works
    // in, which is not the active window while another application has the keyboard.
    return std::make_unique<FrmDemonstrativoRelacaoPendencias>(janelaDeTrabalho(janelaPrincipal()));
}

std::unique_ptr<IDialogoGravarEntrega> FabricaDialogosEntregaQt::criarGravarEntrega() {
    return std::make_unique<FrmDemonstrativoGravarArquivoEntregaZOV>(ajuda(), QApplication::activeWindow());
}

std::unique_ptr<IDialogoConfirmaGravar> FabricaDialogosEntregaQt::criarConfirmaGravar() {
    return std::make_unique<FrmDemonstrativoConfirmaGravar>(ajuda(), QApplication::activeWindow());
}

std::unique_ptr<IDialogoSelecionarGravados> FabricaDialogosEntregaQt::criarSelecionarGravados() {
    return std::make_unique<FrmDemonstrativoSelecionarGravadosHD>(ajuda(), QApplication::activeWindow());
}

void registrarEntregaDesktop() { registrarAcoesEntrega(std::make_shared<FabricaDialogosEntregaQt>()); }

}  // namespace zezav
