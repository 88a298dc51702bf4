#pragma once
// A desktop test of single dialogs: an application object, a temporary program folder with the
// build's tables, the running services with a scripted message box and help viewer, and a watch
// over dialogs a failed step leaves open.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "comum/DialogosQt.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/S_Ajuda.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"

namespace zezav::teste {

class AmbienteDialogos : public testing::Test {
protected:
    AmbienteDialogos() {
        F_Servicos().inicializarServicos();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
        ajuda.Visualizador(visualizador);
        vigiar(&app);
    }
    ~AmbienteDialogos() override { F_Servicos().finalizarServicos(); }

    int argc = 1;
    char nome[8] = "zezav";
    char* argv[2] = {nome, nullptr};
    QApplication app{argc, argv};
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<VisualizadorAjudaRoteiro> visualizador = std::make_shared<VisualizadorAjudaRoteiro>();
    S_Ajuda ajuda;
};

}  // namespace zezav::teste
