#pragma once
// The running program (offscreen) with a statement open, for the tests of the sheet forms: a copy
// of the build's program folder, a scripted message box and help viewer, a silent news feed, the
// main window shown at 1280 x 880, and the sheet forms the test registers before the start.

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/HttpMudo.h"
#include "shell/VUZ.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

struct ProgramaComFichas {
    // registrar registers the sheet forms the test needs (each layer's registration routine).
    explicit ProgramaComFichas(std::function<void()> registrar) : mRegistrar(std::move(registrar)) {}

    ProgramaTemporario pasta{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<VisualizadorAjudaRoteiro> ajuda = std::make_shared<VisualizadorAjudaRoteiro>();

    // Runs the body on the shown main window with a new statement of the key open; false when the
    // program did not get that far.
    bool executar(const V_DemonstrativoChave& c, const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        if (mRegistrar) mRegistrar();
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
            VUZ& vuz = *VUZ::Atual();
            vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(c));
            if (vuz.DemonstrativoAberto()) {
                corpo(mdi, vuz);
                executou = true;
            }
            // A record the body left being edited goes with its sheet; closing would ask first.
            if (vuz.registroEmEdicao()) vuz.fecharFichaAtiva();
            if (mdi.isVisible()) mdi.close();
        };
        int argc = 1;
        char nome[] = "zezav";
        char* argv[] = {nome, nullptr};
        executarPrograma(argc, argv, o);
        return executou;
    }
    // The first 15 bytes of every message shown, in order.
    std::vector<std::string> mensagens() const {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) r.push_back(e.texto.substr(0, 15));
        return r;
    }
    // Whether a message beginning so was shown.
    bool exibiu(const std::string& inicio) const {
        for (const auto& e : caixa->exibidas)
            if (e.texto.rfind(inicio, 0) == 0) return true;
        return false;
    }

private:
    std::function<void()> mRegistrar;
};

}  // namespace zezav::teste
