#include "verification/DespachoVerificacao.h"

#include "model/S_Ficha.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

const std::vector<DespachoFicha>& tabelaDespacho() {
    using F = S_Ficha;
    static const std::vector<DespachoFicha> tabela{
        {F::cDadosIniciais, "verificarFichaDadosIniciais", verificarFichaDadosIniciais},
        {F::cDadosCadastrais, "verificarFichaDadosCadastrais", verificarFichaDadosCadastrais},
        {F::cDadosRepresentanteResponsavel, "verificarFichaDadosRepresentanteResponsavel", verificarFichaDadosRepresentanteResponsavel},
        {F::cCadastroProdutosAliquotasDiferenciadas, "verificarFichaCadastroProdutosAliquotasDiferenciadas", verificarFichaCadastroProdutosAliquotasDiferenciadas},
        {F::cCadastroProdutosAliquotasDiferenciadasSubst, "verificarFichaCadastroProdutosAliquotasDiferenciadasSubst",
         verificarFichaCadastroProdutosAliquotasDiferenciadasSubst},
        {F::cCadastroProdutosUnidadeDeProduto, "verificarFichaCadastroProdutosUnidadeDeProduto", verificarFichaCadastroProdutosUnidadeDeProduto},
        {F::cCadastroProdutosUnidadeDeProdutoSubst, "verificarFichaCadastroProdutosUnidadeDeProdutoSubst", verificarFichaCadastroProdutosUnidadeDeProdutoSubst},
        {F::cApuracaoPISNaoCumulativoMercadoInterno, "verificarFichaApuracaoPISNaoCumulativoMercadoInterno",
         verificarFichaApuracaoPISNaoCumulativoMercadoInterno},
        {F::cApuracaoPISNaoCumulativoImportacao, "verificarFichaApuracaoPISNaoCumulativoImportacao",
         verificarFichaApuracaoPISNaoCumulativoImportacao},
        {F::cCalculoPISNaoCumulativoIncidenciaTotal, "verificarFichaCalculoPISNaoCumulativoIncidenciaTotal",
         verificarFichaCalculoPISNaoCumulativoIncidenciaTotal},
        {F::cCalculoPISNaoCumulativoIncidenciaParcial, "verificarFichaCalculoPISNaoCumulativoIncidenciaParcial",
         verificarFichaCalculoPISNaoCumulativoIncidenciaParcial},
        {F::cCalculoPISCumulativo, "verificarFichaCalculoPISCumulativo", verificarFichaCalculoPISCumulativo},
        {F::cCalculoPISInstituicoes, "verificarFichaCalculoPISInstituicoes", verificarFichaCalculoPISInstituicoes},
        {F::cCalculoPISEntidades, "verificarFichaCalculoPISEntidades", verificarFichaCalculoPISEntidades},
        {F::cCalculoPISAliquotasDiferenciadas, "verificarFichaCalculoPISAliquotasDiferenciadas", verificarFichaCalculoPISAliquotasDiferenciadas},
        {F::cCalculoPISAliquotasDiferenciadasSubstituto, "verificarFichaCalculoPISAliquotasDiferenciadasSubstituto",
         verificarFichaCalculoPISAliquotasDiferenciadasSubstituto},
        {F::cCalculoPISAliquotasUnidade, "verificarFichaCalculoPISAliquotasUnidade", verificarFichaCalculoPISAliquotasUnidade},
        {F::cCalculoPISAliquotasUnidadeSubstituto, "verificarFichaCalculoPISAliquotasUnidadeSubstituto", verificarFichaCalculoPISAliquotasUnidadeSubstituto},
        {F::cControleDiferimentoAdicionadosPis, "verificarFichaControleDiferimentoAdicionadosPis", nullptr},
        {F::cControleDiferimentoDiferidosPis, "verificarFichaControleDiferimentoDiferidosPis", nullptr},
        {F::cCreditosPisNaoCumulativo, "verificarFichaCreditosPisNaoCumulativo", nullptr},
        {F::cCreditosPisSucedidasNaoCumulativo, "verificarFichaCreditosPisSucedidasNaoCumulativo", nullptr},
        {F::cControlePisNaoCumulativo, "verificarFichaControlePisNaoCumulativo", nullptr},
        {F::cResumoPisCumulativo, "verificarFichaResumoPisCumulativo", nullptr},
        {F::cResumoPisNaoCumulativo, "verificarFichaResumoPisNaoCumulativo", nullptr},
        {F::cApuracaoCofinsNaoCumulativoMercadoInterno, "verificarFichaApuracaoCofinsNaoCumulativoMercadoInterno",
         verificarFichaApuracaoCofinsNaoCumulativoMercadoInterno},
        {F::cApuracaoCofinsNaoCumulativoImportacao, "verificarFichaApuracaoCofinsNaoCumulativoImportacao",
         verificarFichaApuracaoCofinsNaoCumulativoImportacao},
        {F::cCalculoCofinsNaoCumulativoIncidenciaTotal, "verificarFichaCalculoCofinsNaoCumulativoIncidenciaTotal",
         verificarFichaCalculoCofinsNaoCumulativoIncidenciaTotal},
        {F::cCalculoCofinsNaoCumulativoIncidenciaParcial, "verificarFichaCalculoCofinsNaoCumulativoIncidenciaParcial",
         verificarFichaCalculoCofinsNaoCumulativoIncidenciaParcial},
        {F::cCalculoCofinsCumulativo, "verificarFichaCalculoCofinsCumulativo", verificarFichaCalculoCofinsCumulativo},
        {F::cCalculoCofinsInstituicoes, "verificarFichaCalculoCofinsInstituicoes",
         verificarFichaCalculoCofinsInstituicoes},
        {F::cCalculoCofinsEntidades, "verificarFichaCalculoCofinsEntidades", verificarFichaCalculoCofinsEntidades},
        {F::cCalculoCofinsAliquotasDiferenciadas, "verificarFichaCalculoCofinsAliquotasDiferenciadas", verificarFichaCalculoCofinsAliquotasDiferenciadas},
        {F::cCalculoCofinsAliquotasDiferenciadasSubstituto,
         "verificarFichaCalculoCofinsAliquotasDiferenciadasSubstituto", verificarFichaCalculoCofinsAliquotasDiferenciadasSubstituto},
        {F::cCalculoCofinsAliquotasUnidade, "verificarFichaCalculoCofinsAliquotasUnidade", verificarFichaCalculoCofinsAliquotasUnidade},
        {F::cCalculoCofinsAliquotasUnidadeSubstituto, "verificarFichaCalculoCofinsAliquotasUnidadeSubstituto",
         verificarFichaCalculoCofinsAliquotasUnidadeSubstituto},
        {F::cControleDiferimentoAdicionadosCofins, "verificarFichaControleDiferimentoAdicionadosCofins", nullptr},
        {F::cControleDiferimentoDiferidosCofins, "verificarFichaControleDiferimentoDiferidosCofins", nullptr},
        {F::cCreditosCofinsNaoCumulativo, "verificarFichaCreditosCofinsNaoCumulativo", nullptr},
        {F::cCreditosCofinsSucedidasNaoCumulativo, "verificarFichaCreditosCofinsSucedidasNaoCumulativo", nullptr},
        {F::cControleCofinsNaoCumulativo, "verificarFichaControleCofinsNaoCumulativo", nullptr},
        {F::cResumoCofinsCumulativo, "verificarFichaResumoCofinsCumulativo", nullptr},
        {F::cResumoCofinsNaoCumulativo, "verificarFichaResumoCofinsNaoCumulativo", nullptr},
        {F::SaldosCreditosTransferidosPis, "verificarFichaSaldosCreditosTransferidosPis", nullptr},
        {F::SaldosCreditosAte3112Pis, "verificarFichaSaldosCreditosAte3112Pis", nullptr},
        {F::SaldosContribuicoesCreditosDiferidosPis, "verificarFichaSaldosContribuicoesCreditosDiferidosPis", nullptr},
        // Balances at 31 December: not compared, no checker.
        {F::SaldosContribuicoesCreditosEm3112Pis, "", nullptr},
        {F::SaldosCreditosTransferidosCofins, "verificarFichaSaldosCreditosTransferidosCofins", nullptr},
        {F::SaldosCreditosAte3112Cofins, "verificarFichaSaldosCreditosAte3112Cofins", nullptr},
        {F::SaldosContribuicoesCreditosDiferidosCofins, "verificarFichaSaldosContribuicoesCreditosDiferidosCofins",
         nullptr},
        {F::SaldosContribuicoesCreditosEm3112Cofins, "", nullptr},
        {F::cDemonstrativoPisCofinsRetidosFonte, "verificarFichaDemonstrativoPisCofinsRetidosFonte", nullptr},
    };
    return tabela;
}

const DespachoFicha* despachoDaFicha(std::string_view numero) {
    for (const DespachoFicha& d : tabelaDespacho())
        if (d.ficha == numero) return &d;
    return nullptr;
}

}  // namespace zezav
