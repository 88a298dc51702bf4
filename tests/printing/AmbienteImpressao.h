#pragma once
// The printing service as the program wires it (registry, message service over the shipped
// message table), printing on a recording printer, with the message boxes scripted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace zezav::teste {

class AmbienteImpressao : public ::testing::Test {
protected:
    void SetUp() override {
        registrarImpressao();
        F_Servicos().inicializarServicos();
        impressao = F_Servicos().Impressao();
        impressao->Impressora(impressora);
        impressao->NomePrograma("Zezav Mensal-Semestral 2.4");
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
        F_Servicos().Mensagem()->TituloPadrao([] { return std::string("Zezav"); });
    }
    void TearDown() override { F_Servicos().finalizarServicos(); }

    // The text of a message of the shipped table, as its box shows it.
    static std::string textoMensagem(const std::string& codigo) {
        return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo);
    }
    // How many boxes showed that message.
    int exibicoes(const std::string& codigo) const {
        const std::string texto = textoMensagem(codigo);
        int n = 0;
        for (const auto& e : caixa->exibidas) n += e.texto == texto;
        return n;
    }

    using Doc = ImpressoraRegistro::Documento;
    using Estado = ImpressoraRegistro::EstadoDocumento;
    const Doc& documento(std::size_t i = 0) const { return impressora->documentos().at(i); }
    std::vector<std::string> linhas(std::size_t doc = 0, std::size_t pagina = 0) const {
        return ImpressoraRegistro::linhasDaPagina(documento(doc).paginas.at(pagina));
    }

    ProgramaDistribuido programa;
    std::shared_ptr<ImpressoraRegistro> impressora = std::make_shared<ImpressoraRegistro>();
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Impressao> impressao;
};

}  // namespace zezav::teste
