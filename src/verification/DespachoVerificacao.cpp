#include "verification/DespachoVerificacao.h"

#include "model/S_Ficha.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

const std::vector<DespachoFicha>& tabelaDespacho() {
    using F = S_Ficha;
    static const std::vector<DespachoFicha> tabela{
        {F::cDadosIniciais, "verificarFichaDadosIniciais", nullptr},
        {F::cDadosCadastrais, "verificarFichaDadosCadastrais", nullptr},
        {F::cDadosRepresentanteResponsavel, "verificarFichaDadosRepresentanteResponsavel", nullptr},
        {F::cCadastroProdutosAliquotasDiferenciadas, "verificarFichaCadastroProdutosAliquotasDiferenciadas", nullptr},
        {F::cCadastroProdutosAliquotasDiferenciadasSubst, "verificarFichaCadastroProdutosAliquotasDiferenciadasSubst",
         nullptr},
        {F::cCadastroProdutosUnidadeDeProduto, "verificarFichaCadastroProdutosUnidadeDeProduto", nullptr},
        {F::cCadastroProdutosUnidadeDeProdutoSubst, "verificarFichaCadastroProdutosUnidadeDeProdutoSubst", nullptr},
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
        {F::cCalculoPISAliquotasDiferenciadas, "verificarFichaCalculoPISAliquotasDiferenciadas", nullptr},
        {F::cCalculoPISAliquotasDiferenciadasSubstituto, "verificarFichaCalculoPISAliquotasDiferenciadasSubstituto",
         nullptr},
        {F::cCalculoPISAliquotasUnidade, "verificarFichaCalculoPISAliquotasUnidade", nullptr},
        {F::cCalculoPISAliquotasUnidadeSubstituto, "verificarFichaCalculoPISAliquotasUnidadeSubstituto", nullptr},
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
        {F::cCalculoCofinsAliquotasDiferenciadas, "verificarFichaCalculoCofinsAliquotasDiferenciadas", nullptr},
        {F::cCalculoCofinsAliquotasDiferenciadasSubstituto,
         "verificarFichaCalculoCofinsAliquotasDiferenciadasSubstituto", nullptr},
        {F::cCalculoCofinsAliquotasUnidade, "verificarFichaCalculoCofinsAliquotasUnidade", nullptr},
        {F::cCalculoCofinsAliquotasUnidadeSubstituto, "verificarFichaCalculoCofinsAliquotasUnidadeSubstituto",
         nullptr},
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
