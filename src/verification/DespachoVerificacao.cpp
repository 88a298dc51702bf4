/*
 * Ties each sheet number to the routine that checks it, so the driver can pick a checker at run
 * time without naming one. tabelaDespacho builds the rows once and lends them out; despachoDaFicha
 * searches them and returns a pointer to the matching row. The driver calls the lookup for each
 * sheet of the profile and then calls the row's verificar with the sheet and the context. The rows
 * hold no state of a run: what a checker finds goes to the context it is handed. Row order
 * therefore does not set the order of the checks, which follows the profile.
 */
#include "verification/DespachoVerificacao.h"

#include "model/estrutura/S_Ficha.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

// Returns a reference to one shared vector, not a copy. Because the vector is const and is never
// resized after it is built, the address of a row stays good for the rest of the run, and
// despachoDaFicha relies on this when it returns a pointer into it. A change that rebuilt or
// extended the table during a run would leave such pointers dangling.
const std::vector<DespachoFicha>& tabelaDespacho() {
    using F = S_Ficha;
    // Being static inside the function, the table is initialised on the first call and not at
    // program start, and C++ lets only one thread do that work. Each row is filled by position:
    // sheet number, checker name, routine. The name is plain text and does not select the routine,
    // so a new row needs both changed together; otherwise the name would point a reader to one
    // checker while another one runs. The two text members are views that own nothing, so what
    // they refer to must live as long as the table, as string literals do.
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
        {F::cControleDiferimentoAdicionadosPis, "verificarFichaControleDiferimentoAdicionadosPis", verificarFichaControleDiferimentoAdicionadosPis},
        {F::cControleDiferimentoDiferidosPis, "verificarFichaControleDiferimentoDiferidosPis", verificarFichaControleDiferimentoDiferidosPis},
        {F::cCreditosPisNaoCumulativo, "verificarFichaCreditosPisNaoCumulativo", verificarFichaCreditosPisNaoCumulativo},
        {F::cCreditosPisSucedidasNaoCumulativo, "verificarFichaCreditosPisSucedidasNaoCumulativo", verificarFichaCreditosPisSucedidasNaoCumulativo},
        {F::cControlePisNaoCumulativo, "verificarFichaControlePisNaoCumulativo", verificarFichaControlePisNaoCumulativo},
        {F::cResumoPisCumulativo, "verificarFichaResumoPisCumulativo", verificarFichaResumoPisCumulativo},
        {F::cResumoPisNaoCumulativo, "verificarFichaResumoPisNaoCumulativo", verificarFichaResumoPisNaoCumulativo},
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
        {F::cControleDiferimentoAdicionadosCofins, "verificarFichaControleDiferimentoAdicionadosCofins", verificarFichaControleDiferimentoAdicionadosCofins},
        {F::cControleDiferimentoDiferidosCofins, "verificarFichaControleDiferimentoDiferidosCofins", verificarFichaControleDiferimentoDiferidosCofins},
        {F::cCreditosCofinsNaoCumulativo, "verificarFichaCreditosCofinsNaoCumulativo", verificarFichaCreditosCofinsNaoCumulativo},
        {F::cCreditosCofinsSucedidasNaoCumulativo, "verificarFichaCreditosCofinsSucedidasNaoCumulativo", verificarFichaCreditosCofinsSucedidasNaoCumulativo},
        {F::cControleCofinsNaoCumulativo, "verificarFichaControleCofinsNaoCumulativo", verificarFichaControleCofinsNaoCumulativo},
        {F::cResumoCofinsCumulativo, "verificarFichaResumoCofinsCumulativo", verificarFichaResumoCofinsCumulativo},
        {F::cResumoCofinsNaoCumulativo, "verificarFichaResumoCofinsNaoCumulativo", verificarFichaResumoCofinsNaoCumulativo},
        {F::SaldosCreditosTransferidosPis, "verificarFichaSaldosCreditosTransferidosPis", verificarFichaSaldosCreditosTransferidosPis},
        {F::SaldosCreditosAte3112Pis, "verificarFichaSaldosCreditosAte3112Pis", verificarFichaSaldosCreditosAte3112Pis},
        {F::SaldosContribuicoesCreditosDiferidosPis, "verificarFichaSaldosContribuicoesCreditosDiferidosPis", verificarFichaSaldosContribuicoesCreditosDiferidosPis},
        // Balances at 31 December: not compared, no checker.
        {F::SaldosContribuicoesCreditosEm3112Pis, "", nullptr},
        {F::SaldosCreditosTransferidosCofins, "verificarFichaSaldosCreditosTransferidosCofins", verificarFichaSaldosCreditosTransferidosCofins},
        {F::SaldosCreditosAte3112Cofins, "verificarFichaSaldosCreditosAte3112Cofins", verificarFichaSaldosCreditosAte3112Cofins},
        {F::SaldosContribuicoesCreditosDiferidosCofins, "verificarFichaSaldosContribuicoesCreditosDiferidosCofins", verificarFichaSaldosContribuicoesCreditosDiferidosCofins},
        {F::SaldosContribuicoesCreditosEm3112Cofins, "", nullptr},
        {F::cDemonstrativoPisCofinsRetidosFonte, "verificarFichaDemonstrativoPisCofinsRetidosFonte", verificarFichaDemonstrativoPisCofinsRetidosFonte},
    };
    // Handing out the static is sound because it outlives the call; a vector local to the call
    // would be gone once the function returned.
    return tabela;
}

// Finds the row by walking the table from the top. The result points into the shared table, so the
// caller must neither delete it nor expect a private copy. It must also be tested before use,
// because a number outside the table gives a null pointer.
const DespachoFicha* despachoDaFicha(std::string_view numero) {
    // The first row that matches wins, so a second row with the same number would never be
    // reached. The loop variable has to stay a reference: with a copy, the returned address would
    // belong to a local that ends with the loop. Comparing views checks length and characters, so
    // "27B" matches neither "27" nor "27b".
    for (const DespachoFicha& d : tabelaDespacho())
        if (d.ficha == numero) return &d;
    // An unknown number and a row whose verificar is null are two different answers.
    // verificarPendenciasDaFicha tests for both and passes the sheet over in either case.
    return nullptr;
}

}  // namespace zezav
