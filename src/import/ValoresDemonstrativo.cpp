/*
 * Copies the classification and option texts of a statement into one plain struct, so that the
 * import's admission and zero rules can compare them without going back to the statement. Nothing
 * is kept between calls.
 */
#include "import/ValoresDemonstrativo.h"

#include "statement/Demonstrativo.h"

namespace zezav {

// Each field is an owned string, so the result stays as it was read even if the statement changes
// later. A field added to the struct needs its own line here, or it stays empty and a comparison
// such as == "1" is false.
ValoresDemonstrativo valoresDemonstrativo(const Demonstrativo& demonstrativo) {
    ValoresDemonstrativo d;
    d.CNPJ = demonstrativo.CNPJ();
    d.MesAno = demonstrativo.MesAno();
    d.PeriodoFinal = demonstrativo.PeriodoFinal();
    d.QualificacaoPJ = demonstrativo.QualificacaoPJ();
    d.TipoEntidade = demonstrativo.TipoEntidade();
    d.RegimeApuracao = demonstrativo.RegimeApuracao();
    d.RegimeApuracaoCreditosImportacao = demonstrativo.RegimeApuracaoCreditosImportacao();
    d.AliquotasDiferenciadasContribuinte = demonstrativo.AliquotasDiferenciadasContribuinte();
    d.AliquotasDiferenciadasSubstituto = demonstrativo.AliquotasDiferenciadasSubstituto();
    d.AliquotasUnidadeProdutoContribuinte = demonstrativo.AliquotasUnidadeProdutoContribuinte();
    d.AliquotasUnidadeProdutoSubstituto = demonstrativo.AliquotasUnidadeProdutoSubstituto();
    d.AdicaoContribuicaoDiferida = demonstrativo.AdicaoContribuicaoDiferida();
    d.DiferimentoContribuicao = demonstrativo.DiferimentoContribuicao();
    d.CreditosTransferidosSucedidas = demonstrativo.CreditosTransferidosSucedidas();
    d.ContribuicoesCreditosDifSucedidas = demonstrativo.ContribuicoesCreditosDifSucedidas();
    d.DescontoCreditosTransferidosSucedidas = demonstrativo.DescontoCreditosTransferidosSucedidas();
    return d;
}

}  // namespace zezav
