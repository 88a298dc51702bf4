#pragma once
// A program folder with the shipped tables, the registry's services wired and a scripted
// message box, for the tests of statements and their stored files.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

// The key of a statement of the shipped tables: general legal entity, non-cumulative and
// cumulative regime with import credits, every option chosen; monthly June 2009 unless changed.
inline V_DemonstrativoChave chaveDemonstrativo(const std::string& cnpj = "11222333000181") {
    V_DemonstrativoChave c;
    c.CNPJ(cnpj);
    c.Periodicidade("1");
    c.MesAno("200906");
    c.SituacaoEspecial("0");
    c.DataSituacaoEspecial("");
    c.PeriodoInicial("20090601");
    c.PeriodoFinal("20090630");
    c.QualificacaoPJ("1");
    c.TipoEntidade("0");
    c.Desenquadramento("0");
    c.DataDesenquadramento("");
    c.InclusaoSimples("0");
    c.DataInclusao("");
    c.RegimeApuracao("2");
    c.RegimeApuracaoCreditosImportacao("1");
    using Opcao = void (V_DemonstrativoChave::*)(std::string);
    const Opcao opcoes[] = {&V_DemonstrativoChave::AliquotasDiferenciadasContribuinte,
                       &V_DemonstrativoChave::AliquotasDiferenciadasSubstituto,
                       &V_DemonstrativoChave::AliquotasUnidadeProdutoContribuinte,
                       &V_DemonstrativoChave::AliquotasUnidadeProdutoSubstituto,
                       &V_DemonstrativoChave::AdicaoContribuicaoDiferida,
                       &V_DemonstrativoChave::DiferimentoContribuicao,
                       &V_DemonstrativoChave::CreditosTransferidosSucedidas,
                       &V_DemonstrativoChave::ContribuicoesCreditosDifSucedidas,
                       &V_DemonstrativoChave::DescontoCreditosTransferidosSucedidas};
    for (Opcao opcao : opcoes) (c.*opcao)("1");
    return c;
}

// The same key, semiannual for the first half of 2009.
inline V_DemonstrativoChave chaveSemestral(const std::string& cnpj = "11222333000181") {
    V_DemonstrativoChave c = chaveDemonstrativo(cnpj);
    c.Periodicidade("2");
    c.MesAno("200906");
    c.PeriodoInicial("20090101");
    c.PeriodoFinal("20090630");
    return c;
}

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
