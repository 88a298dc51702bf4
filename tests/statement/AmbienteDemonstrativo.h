#pragma once
// A program folder with the shipped tables, the registry's services wired and a scripted
// message box, for the tests of statements and their stored files.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comum/ChavesDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

class AmbienteDemonstrativo : public testing::Test {
protected:
    void SetUp() override {
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(caixa);
        servico = servicos.Demonstrativo();
        persistencia = servicos.PerDemonstrativo();
    }
    void TearDown() override { servicos.finalizarServicos(); }

    // Texts of the boxes shown so far, and forgets them.
    std::vector<std::string> mensagens() {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) r.push_back(e.texto);
        caixa->exibidas.clear();
        return r;
    }
    std::string pastaArmazenados() const { return P_Demonstrativo::pastaDemonstrativosArmazenados(); }

    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos servicos;
    std::shared_ptr<S_Demonstrativo> servico;
    std::shared_ptr<P_Demonstrativo> persistencia;
};

}  // namespace zezav::teste
