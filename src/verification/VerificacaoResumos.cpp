// The checks of the credit-control sheets (14/24), the summaries (15A/25A, 15B/25B) and the
// retained-at-source sheet (30): walkers over the rows of VerificacaoCreditosTabelas.cpp.

#include <string>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/fiacao/TabelasSomas.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "statement/S_Demonstrativo.h"
#include "verification/ContextoVerificacao.h"
#include "verification/ErroVerificacao.h"
#include "verification/VerificacaoCreditos.h"
#include "verification/VerificacaoCreditosInterno.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

using namespace interno_creditos;

namespace {

// Checks the credit-control sheets, the contribution summaries and the sheet of retentions at
// source by walking rule tables and registering an item for each rule that fails. The public
// functions at the end choose the walker and, for control sheets and summaries, the contribution
// (Pis or Cofins), which in turn selects the sheet numbers and the code of each pair. Control
// sheets compare sums of block lines and transferred balances. Summary rules get their figures
// from a SomasResumo, which forms sums on demand and keeps them. The walker for retentions works
// the other way round, starting from the summaries that deduct them.
bool positivo(const Decimal& d) { return !d.negativo() && !d.zero(); }

// The entries of linhas are positions inside a credit block; linhaDoBloco turns block and position
// into a line of the sheet, so one list serves all credit types.
Decimal somaBloco(const E_FichaGenericoColunas& loja, int mes, int coluna, int tipo, const std::vector<int>& linhas) {
    Decimal soma;
    for (int k : linhas) soma += lerMoeda(loja, mes, coluna, linhaDoBloco(tipo, k));
    return soma;
}

// The balances of sheet 26A/28A a control sheet compares with, by credit type: those of other
// periods (D) and those of the statement's month (E); formed once per check.
struct SaldosTransferidos {
    // Starts as true so that a default object, used when nothing was transferred, reads as having
    // no balances.
    bool vazia = true;
    // Arrays are indexed by credit type from 1, hence the extra element; index 0 is not filled.
    Decimal outrosPeriodos[cBLOCOS_CONTROLE + 1];
    Decimal periodo[cBLOCOS_CONTROLE + 1];
};

// Asks the credit service for two sums per credit type: balances whose month differs from the
// statement's, and balances of that month.
SaldosTransferidos saldosTransferidos(const GemeoCreditos& gemeo, ContextoVerificacao& contexto) {
    SaldosTransferidos s;
    IRegistrosFicha& registros = contexto.registros();
    auto lista = contexto.credito().ObterCreditoPorFicha(registros, gemeo.saldosTransferidos);
    // A null list means the sheet is of the wrong kind and stops the check, whereas an empty list
    // is a normal answer.
    if (!lista)
        throw ErroVerificacao("ficha " + std::string(gemeo.saldosTransferidos) + ": não é uma lista de créditos");
    s.vazia = lista->Count() <= 0;
    // Leaves before the month is examined, so a malformed month stops the check only when there
    // are balances to sum.
    if (s.vazia) return s;
    const std::string& mesAno = contexto.chave().MesAno;
    // The length must be settled before the cuts below: substr(4, 2) throws on fewer than four
    // characters and gives a short month on five.
    if (mesAno.size() != 6) throw ErroVerificacao("o mês do demonstrativo \"" + mesAno + "\" não é um AAAAMM");
    // "200803" gives "2008" and "03"; both stay text, so the leading zero is kept.
    const std::string ano = mesAno.substr(0, 4), mes = mesAno.substr(4, 2);
    for (int n = 1; n <= cBLOCOS_CONTROLE; ++n) {
        const std::string tipo = std::to_string(n);
        S_Credito& credito = contexto.credito();
        s.outrosPeriodos[n] =
            somaFormada(credito.somatorioSaldosMesAnoDifere(registros, gemeo.saldosTransferidos, tipo, ano, mes),
                        gemeo.saldosTransferidos, "a soma dos saldos de outros períodos do tipo " + tipo);
        s.periodo[n] = somaFormada(credito.somatorioSaldos(registros, gemeo.saldosTransferidos, tipo, ano, mes),
                                   gemeo.saldosTransferidos, "a soma dos saldos do período do tipo " + tipo);
    }
    return s;
}

// Sheet 14/24, for every month and column: the block sums, the single lines that must not be
// positive and, when credits were transferred by succeeded companies, the transferred
// balances. Items carry the block's credit type and no month, column or line of their own.
void verificarControle(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const E_FichaGenericoColunas& loja = conteudoLinhas(ficha);
    // The declared answer alone is not enough: the balances sheet must also be in the statement,
    // or there would be nothing to read them from.
    const bool transferidos = contexto.chave().CreditosTransferidosSucedidas == S_Demonstrativo::cSIM &&
                              contexto.temFicha(gemeo.saldosTransferidos);
    // Formed before the loops because the balances do not depend on month or column, which spares
    // two queries per credit type on each pass.
    const SaldosTransferidos saldos = transferidos ? saldosTransferidos(gemeo, contexto) : SaldosTransferidos{};
    const SaldosControle& regraSaldos = saldosControle();
    // Only the code and the credit type vary, so the same breach in two months or columns makes
    // identical calls.
    auto registrar = [&](const ParCodigos& codigo, int tipo) { contexto.registrar(codigo.de(g), ficha, 0, 0, 0, nullptr, tipo); };

    for (int mes = 1; mes <= loja.Meses(); ++mes)
        for (int coluna = 1; coluna <= loja.Colunas(); ++coluna) {
            // Each block rule is tried for each credit type. Equal sums pass: 100 against a limit
            // of 100 is accepted, 120 is reported.
            for (const RegraBlocoControle& regra : regrasBlocosControle())
                for (int n = 1; n <= cBLOCOS_CONTROLE; ++n)
                    if (somaBloco(loja, mes, coluna, n, regra.acima) > somaBloco(loja, mes, coluna, n, regra.limite))
                        registrar(regra.codigo, n);
            // These rules name an absolute line, so the credit type comes from the rule and not
            // from a loop.
            for (const RegraLinhaControle& regra : regrasLinhasControle())
                if (positivo(lerMoeda(loja, mes, coluna, regra.linha))) registrar(regra.codigo, regra.tipoCredito);
            // Without transferred credits, saldos holds only its defaults and must not be compared
            // with the sheet.
            if (!transferidos) continue;
            for (int n = 1; n <= cBLOCOS_CONTROLE; ++n) {
                const Decimal periodo = lerMoeda(loja, mes, coluna, linhaDoBloco(n, regraSaldos.periodo));
                // With no balances listed at all, a positive period line is the only thing that
                // can be wrong, and the arrays are still unfilled.
                if (saldos.vazia) {
                    if (positivo(periodo)) registrar(regraSaldos.periodoSemSaldo, n);
                    continue;
                }
                const Decimal& outros = saldos.outrosPeriodos[n];
                // A zero balance from other periods switches this comparison off, so the line may
                // then hold an amount without an item.
                if (!outros.zero() && lerMoeda(loja, mes, coluna, linhaDoBloco(n, regraSaldos.outrosPeriodos)) != outros)
                    registrar(regraSaldos.outrosPeriodosDifere, n);
                const Decimal& doPeriodo = saldos.periodo[n];
                // With a balance of 50, a line of 40 is reported as different and a line of 50
                // passes. With a balance of 0, a line of 40 is reported as having no balance
                // behind it, and a line of 0 passes.
                if (!doPeriodo.zero() && periodo != doPeriodo) registrar(regraSaldos.periodoDifere, n);
                else if (doPeriodo.zero() && positivo(periodo)) registrar(regraSaldos.periodoSemSaldo, n);
            }
        }
}

// Whether the rule applies to the statement: its regime and the sheet it needs.
bool seAplica(const RegraResumo& regra, const GemeoCreditos& gemeo, const ContextoVerificacao& contexto) {
    // An empty regime in the rule means it holds for any regime.
    if (!regra.regime.empty() && contexto.chave().RegimeApuracao != regra.regime) return false;
    switch (regra.exige) {
        case ExigeFicha::Nenhuma: return true;
        case ExigeFicha::Adicionados: return contexto.temFicha(gemeo.adicionados);
        case ExigeFicha::Retidos: return contexto.temFicha(S_Ficha::cDemonstrativoPisCofinsRetidosFonte);
    }
    // Reached only with a value outside the three enumerators; the rule is then left out.
    return false;
}

// A summary sheet, month by month, column by column, rule by rule. Items carry the month's
// calendar number and, on the non-cumulative summaries, the column.
void verificarResumo(const FamiliaResumo& familia, Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const E_FichaGenericoColunas& loja = conteudoLinhas(ficha);
    // Holds the two totals that belong to the whole statement, retentions and added contributions.
    // Both start empty and are made outside the loops, as they do not depend on month or column.
    SomasResumo::Chamada chamada{contexto, gemeo, std::nullopt, std::nullopt};
    // A family without todasColunas is walked in column 1 alone, so a rule set for another column
    // would not run there.
    const int colunas = familia.todasColunas ? loja.Colunas() : 1;
    for (int mes = 1; mes <= loja.Meses(); ++mes) {
        const int numeroMes = contexto.numeroMes(mes);
        for (int coluna = 1; coluna <= colunas; ++coluna) {
            // A new object for each month and column, since the sums it keeps are valid only for
            // that pair.
            SomasResumo somas(familia, loja, chamada, mes, coluna);
            for (const RegraResumo& regra : familia.regras) {
                // Applicability must be settled before falha runs, because falha may ask for
                // totals taken from a sheet that the statement does not have.
                if (regra.coluna != coluna || !seAplica(regra, gemeo, contexto)) continue;
                if (regra.falha(somas))
                    contexto.registrar(regra.codigo.de(g), ficha, numeroMes, familia.colunaNoItem ? coluna : 0, 0);
            }
        }
    }
}

// Sheet 30: every summary of the statement that deducts retentions of a contribution of which
// the sheet lists none (first month of the period). Items on sheet 30, without month.
void verificarRetidos(Ficha& ficha, ContextoVerificacao& contexto) {
    // One slot per contribution, 0 for Pis and 1 for Cofins. An empty optional means not yet
    // summed, which is different from a sum of zero.
    std::optional<Decimal> retido[2];
    for (const RegraRetido& regra : regrasRetido()) {
        const GemeoCreditos& gemeo = gemeoCreditos(regra.gemeo);
        const std::string_view resumo =
            regra.resumo == Resumo::Cumulativo ? gemeo.resumoCumulativo : gemeo.resumoNaoCumulativo;
        const E_FichaGenericoColunas* loja = contexto.loja(resumo);
        // A summary that is not in the statement deducts nothing, so its rules are passed over.
        if (!loja || (!regra.regime.empty() && contexto.chave().RegimeApuracao != regra.regime)) continue;
        Decimal deduzido;
        // Line ranges include both ends: 3 to 5 adds three lines in each column of the rule. Month
        // is fixed at 1.
        for (int coluna : regra.colunas)
            for (int l = regra.linhas.de; l <= regra.linhas.ate; ++l) deduzido += lerMoeda(*loja, 1, coluna, l);
        // Bound by reference so that the sum stays in the array, where later rules of the same
        // contribution find it.
        std::optional<Decimal>& r = retido[regra.gemeo == Gemeo::Pis ? 0 : 1];
        if (!r)
            r = somaFormada(contexto.retido().SomatorioRetidos(contexto.registros(), ficha.Numero(), gemeo.seletorRetido),
                            ficha.Numero(), "a soma dos valores retidos");
        // Only a total of zero counts against the deduction: 30 deducted with 10 listed gives no
        // item here, 30 deducted with none listed does.
        if (positivo(deduzido) && r->zero()) contexto.registrar(regra.codigo, ficha, 0, 0, 0);
    }
}

}  // namespace

Decimal SomasResumo::linha(int l) const { return lerMoeda(mLoja, mMes, mColuna, l); }

// Takes the column as an argument, although the object has its own, because W2 also needs the
// neighbouring one.
Decimal SomasResumo::soma(FaixaLinhas faixa, int coluna) const {
    Decimal s;
    for (int l = faixa.de; l <= faixa.ate; ++l) s += lerMoeda(mLoja, mMes, coluna, l);
    return s;
}

// Summed on the first call and kept, so several rules can use it at the cost of one pass over the
// lines. D and W work the same way.
const Decimal& SomasResumo::K() {
    if (!mK) mK = soma(mFamilia.K, mColuna);
    return *mK;
}

const Decimal& SomasResumo::D() {
    if (!mD) mD = soma(mFamilia.D, mColuna);
    return *mD;
}

const Decimal& SomasResumo::W() {
    if (!mW) mW = soma(mFamilia.W, mColuna);
    return *mW;
}

// Adds the other column of the pair, so columns 1 and 2 give the same total: with 70 in column 1
// and 30 in column 2, both reach 100.
const Decimal& SomasResumo::W2() {
    if (!mW2) mW2 = W() + soma(mFamilia.W, mColuna == 1 ? 2 : 1);
    return *mW2;
}

// Kept in mChamada, not in a member of its own, because the total covers the statement and not one
// month or column. The service is first queried when a rule asks for it.
const Decimal& SomasResumo::R() {
    if (!mChamada.R) {
        const std::string_view retidos = S_Ficha::cDemonstrativoPisCofinsRetidosFonte;
        mChamada.R = somaFormada(mChamada.contexto.retido().SomatorioRetidos(mChamada.contexto.registros(), retidos,
                                                                            mChamada.gemeo.seletorRetido),
                                 retidos, "a soma dos valores retidos");
    }
    return *mChamada.R;
}

// Kept like R, but limited to records entered under the non-cumulative regime and read from the
// added-contributions sheet of the current contribution.
const Decimal& SomasResumo::A() {
    if (!mChamada.A) {
        const std::string_view adicionados = mChamada.gemeo.adicionados;
        mChamada.A = somaFormada(mChamada.contexto.credito().SomatorioCreditosporRegime(
                                     mChamada.contexto.registros(), adicionados, cREGIME_REGISTRO_NAO_CUMULATIVO),
                                 adicionados, "a soma das contribuições adicionadas");
    }
    return *mChamada.A;
}

// The Gemeo passed must match the sheet, since it selects both the balances sheet and the code of
// each pair.
void verificarFichaControlePisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarControle(Gemeo::Pis, ficha, contexto);
}
void verificarFichaControleCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarControle(Gemeo::Cofins, ficha, contexto);
}
// Both contributions share one rule family here; only the codes and the related sheets differ. The
// non-cumulative pair below does the same with its own family.
void verificarFichaResumoPisCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarResumo(verificacaoResumoCumulativo(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaResumoCofinsCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarResumo(verificacaoResumoCumulativo(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaResumoPisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarResumo(verificacaoResumoNaoCumulativo(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaResumoCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarResumo(verificacaoResumoNaoCumulativo(), Gemeo::Cofins, ficha, contexto);
}
// Takes no Gemeo because the retentions sheet covers both contributions; each rule names its own.
void verificarFichaDemonstrativoPisCofinsRetidosFonte(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarRetidos(ficha, contexto);
}

}  // namespace zezav
