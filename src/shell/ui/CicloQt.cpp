/*
 * Connects the statement lifecycle to its Qt dialogs and opening screen. Registration only stores
 * a factory and callbacks; the dialogs are built later, on request, each taking the help service
 * and the owner window current at that moment. The caller owns each dialog it receives.
 */
#include "shell/ui/CicloQt.h"

#include <QApplication>

#include "core/ui/JanelaTrabalhoQt.h"
#include "shell/VUZ.h"
#include "shell/ui/FrmAtualizacao.h"
#include "shell/ui/FrmDemonstrativoNovo.h"
#include "shell/ui/FrmListasDemonstrativo.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/frmAbertura.h"

namespace zezav {

namespace {

// Asked for again at each dialog, because registration runs before the program starts and could
// not capture the help service then.
S_Ajuda* ajuda() { return VUZ::AjudaAtual(); }

}  // namespace

std::unique_ptr<IDialogoNovoDemonstrativo> FabricaDialogosCicloQt::criarNovo() {
    return std::make_unique<FrmDemonstrativoNovo>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoAbrirDemonstrativo> FabricaDialogosCicloQt::criarAbrir() {
    return std::make_unique<FrmDemonstrativoAbrir>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoExcluirDemonstrativo> FabricaDialogosCicloQt::criarExcluir() {
    return std::make_unique<FrmDemonstrativoExcluir>(ajuda(), donoDeDialogo());
}

// Qt keeps override cursors on a stack, so each call with true needs its own call with false:
// after two calls with true, one with false still leaves the hourglass.
void FabricaDialogosCicloQt::ampulheta(bool ligada) {
    if (ligada)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void registrarCicloDesktop() {
    registrarAcoesCiclo(std::make_shared<FabricaDialogosCicloQt>());
    definirTelaAbertura(exibirAbertura);
    definirCriadorDialogoOrigem([](const DadosOrigemAtualizacao& dados) -> std::unique_ptr<IDialogoOrigemAtualizacao> {
        return std::make_unique<FrmAtualizarOrigem>(dados, ajuda(), donoDeDialogo());
    });
}

}  // namespace zezav
