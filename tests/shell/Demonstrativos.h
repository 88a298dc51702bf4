#pragma once
// Statements for the shell's tests, built from the shipped tables and stored in the program
// folder of the test.

#include <memory>
#include <string>

#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

// The key of a monthly statement of a general company (contributor type 1) in January 2027.
// regime: "1" non-cumulative, "2" both, "3" cumulative; every option on gives the profile all its
// sheets (four folders for regime "2").
inline V_DemonstrativoChave chaveDemonstrativo(const std::string& cnpj = "11222333000181",
                                               const std::string& regime = "2", const std::string& mesAno = "202701") {
    V_DemonstrativoChave c;
    c.CNPJ(cnpj);
    c.Periodicidade("1");
    c.MesAno(mesAno);
    c.SituacaoEspecial("0");
    c.DataSituacaoEspecial("");
    c.PeriodoInicial(mesAno + "01");
    c.PeriodoFinal(mesAno + "28");
    c.QualificacaoPJ("1");
    c.TipoEntidade("0");
    c.Desenquadramento("0");
    c.DataDesenquadramento("");
    c.InclusaoSimples("0");
    c.DataInclusao("");
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(regime == "3" ? "0" : "1");
    const std::string sim = "1";
    c.AliquotasDiferenciadasContribuinte(sim);
    c.AliquotasDiferenciadasSubstituto(sim);
    c.AliquotasUnidadeProdutoContribuinte(sim);
    c.AliquotasUnidadeProdutoSubstituto(sim);
    c.AdicaoContribuicaoDiferida(sim);
    c.DiferimentoContribuicao(sim);
    c.CreditosTransferidosSucedidas(sim);
    c.ContribuicoesCreditosDifSucedidas(sim);
    c.DescontoCreditosTransferidosSucedidas(sim);
    return c;
}

// A new stored statement of the key; nothing when it cannot be made.
inline std::unique_ptr<Demonstrativo> novoDemonstrativo(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
    return F_Servicos().Demonstrativo()->criar(chave);
}

}  // namespace zezav::teste
