#pragma once
// The checkers of the verification, one per sheet, under the names the dispatch table gives
// them. Each examines one sheet of the statement of its context and adds its pending items and
// parameter flags to the context's list; none traps a failure (the driver does).

namespace zezav {

class ContextoVerificacao;
class Ficha;

// Identification sheets.
void verificarFichaDadosIniciais(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaDadosCadastrais(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaDadosRepresentanteResponsavel(Ficha& ficha, ContextoVerificacao& contexto);
// Product registration sheets.
void verificarFichaCadastroProdutosAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCadastroProdutosAliquotasDiferenciadasSubst(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCadastroProdutosUnidadeDeProduto(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCadastroProdutosUnidadeDeProdutoSubst(Ficha& ficha, ContextoVerificacao& contexto);
// Product calculation sheets.
void verificarFichaCalculoPISAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISAliquotasDiferenciadasSubstituto(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISAliquotasUnidade(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISAliquotasUnidadeSubstituto(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsAliquotasDiferenciadasSubstituto(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsAliquotasUnidade(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsAliquotasUnidadeSubstituto(Ficha& ficha, ContextoVerificacao& contexto);
// Credits on domestic acquisitions and on imports (three columns).
void verificarFichaApuracaoPISNaoCumulativoMercadoInterno(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaApuracaoPISNaoCumulativoImportacao(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaApuracaoCofinsNaoCumulativoMercadoInterno(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaApuracaoCofinsNaoCumulativoImportacao(Ficha& ficha, ContextoVerificacao& contexto);
// Non-cumulative calculation (revenue, tax base, contribution).
void verificarFichaCalculoPISNaoCumulativoIncidenciaTotal(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISNaoCumulativoIncidenciaParcial(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsNaoCumulativoIncidenciaTotal(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsNaoCumulativoIncidenciaParcial(Ficha& ficha, ContextoVerificacao& contexto);
// Cumulative calculation (three columns) and the one-column sheets of institutions and entities.
void verificarFichaCalculoPISCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISInstituicoes(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoPISEntidades(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsInstituicoes(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCalculoCofinsEntidades(Ficha& ficha, ContextoVerificacao& contexto);
// Deferral control: deferred amounts added in the month (11, 21) and deferred in it (12, 22).
void verificarFichaControleDiferimentoAdicionadosPis(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaControleDiferimentoAdicionadosCofins(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaControleDiferimentoDiferidosPis(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaControleDiferimentoDiferidosCofins(Ficha& ficha, ContextoVerificacao& contexto);
// Credits of the month and of succeeded companies (13A, 13B, 23A, 23B).
void verificarFichaCreditosPisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCreditosCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCreditosPisSucedidasNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaCreditosCofinsSucedidasNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
// Balances: transferred by succeeded companies (26A, 28A), up to 31 December (26B, 28B),
// deferred contributions and credits transferred (27A, 29A).
void verificarFichaSaldosCreditosTransferidosPis(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaSaldosCreditosTransferidosCofins(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaSaldosCreditosAte3112Pis(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaSaldosCreditosAte3112Cofins(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaSaldosContribuicoesCreditosDiferidosPis(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaSaldosContribuicoesCreditosDiferidosCofins(Ficha& ficha, ContextoVerificacao& contexto);
// Control of non-cumulative credits (14, 24).
void verificarFichaControlePisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaControleCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
// Summaries: cumulative (15A, 25A) and non-cumulative (15B, 25B).
void verificarFichaResumoPisCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaResumoCofinsCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaResumoPisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
void verificarFichaResumoCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto);
// Retained at source (30).
void verificarFichaDemonstrativoPisCofinsRetidosFonte(Ficha& ficha, ContextoVerificacao& contexto);

}  // namespace zezav
