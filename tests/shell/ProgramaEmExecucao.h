#pragma once
// The running program (offscreen) from the start routine, with a statement of a key open in its
// main window: what the sheet forms' desktop tests run in. `registrar` registers the sheet
// controllers the test needs before the program starts.

#include <QApplication>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/HttpMudo.h"
#include "shell/VUZ.h"
#include "shell/VerificacaoRSS.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

struct ProgramaEmExecucao {
    ProgramaTemporario pasta{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<VisualizadorAjudaRoteiro> ajuda = std::make_shared<VisualizadorAjudaRoteiro>();
    std::function<void()> registrar = [] {};

    // Runs the body on the shown main window with the statement open; false when the program did
    // not get that far.
    bool executar(const V_DemonstrativoChave& c, const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        registrar();
        OpcoesInicio o;
        o.pastaPrograma = pasta.pasta();
        o.caixaMensagem = caixa;
        o.visualizadorAjuda = ajuda;
        o.ambiente = std::make_shared<AmbienteRoteiro>();
        o.criarHttp = [] { return std::unique_ptr<IHttp>(std::make_unique<HttpMudo>()); };
        o.abrirEndereco = [](const std::string&) {};
        bool executou = false;
        o.aoExibirJanela = [&](QMainWindow& janela) {
            auto& mdi = static_cast<mdiVUZ&>(janela);
            mdi.showNormal();
            mdi.resize(1280, 880);
            QApplication::setActiveWindow(&mdi);
            VUZ& vuz = *VUZ::Atual();
            vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(c));
            if (vuz.DemonstrativoAberto()) {
                corpo(mdi, vuz);
                executou = true;
            }
            if (mdi.isVisible()) mdi.close();
        };
        int argc = 1;
        char nome[] = "zezav";
        char* argv[] = {nome, nullptr};
        executarPrograma(argc, argv, o);
        return executou;
    }
};

}  // namespace zezav::teste
