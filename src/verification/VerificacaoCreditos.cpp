// The checks of the list sheets: deferral control (11/12, 21/22), credits of the month
// (13A/23A), credits of succeeded companies (13B/23B) and balances (26A/28A, 26B/28B, 27A/29A).
// Items carry no month and no column; a record's item carries its position Ordem as line, an
// empty list's item the message's line.

#include "verification/VerificacaoCreditos.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Inteiro16.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "statement/S_Demonstrativo.h"
#include "verification/ContextoVerificacao.h"
#include "verification/ErroVerificacao.h"
#include "verification/VerificacaoCreditosInterno.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

namespace interno_creditos {

// The sheet's content must be an E_FichaCredito; a null content or one of another type ends the
// verification. A sheet with no selected collection yields one shared empty collection, so callers
// can use Count() at once and treat "no collection" and "no records" alike.
const ColecaoCreditos& creditosDa(Ficha& ficha) {
    auto* conteudo = dynamic_cast<const E_FichaCredito*>(ficha.conteudo());
    if (!conteudo) throw ErroVerificacao("ficha " + ficha.Numero() + ": não é uma lista de créditos");
    static const ColecaoCreditos vazia;
    return conteudo->CreditosSelecionados() ? *conteudo->CreditosSelecionados() : vazia;
}

// Forms the place named in error messages, such as "ficha 12, registro 3". It uses the position as
// text, so it also works for a record whose position is not a number.
std::string ondeRegistro(const Ficha& ficha, const E_Credito& credito) {
    return "ficha " + ficha.Numero() + ", registro " + credito.Ordem();
}

// Turns the std::invalid_argument of the conversion into an ErroVerificacao that names sheet,
// record, field and the text found. Exceptions of other types pass through unchanged.
int numeroDoRegistro(std::string_view texto, const Ficha& ficha, const E_Credito& credito, const char* campo) {
    try {
        return converterInteiro16(texto);
    } catch (const std::invalid_argument&) {
        throw ErroVerificacao(ondeRegistro(ficha, credito) + ": " + campo + " \"" + std::string(texto) +
                              "\" não é um número");
    }
}

// The place handed to lerMoeda names the field as well, as in "ficha 12, registro 3,
// CreditoDiferidoMes", so that a failure to read can be traced to a single amount.
Decimal valorDoRegistro(const std::string& texto, const Ficha& ficha, const E_Credito& credito, const char* campo) {
    return lerMoeda(texto, ondeRegistro(ficha, credito) + ", " + campo);
}

// An empty optional means the service could not form the sum, which is different from a sum of
// zero. It ends the verification here, so the callers compare only with real sums.
Decimal somaFormada(std::optional<Decimal> soma, std::string_view ficha, const std::string& oque) {
    if (!soma) throw ErroVerificacao("ficha " + std::string(ficha) + ": " + oque + " não pôde ser formada");
    return *soma;
}

// Gives year first, then month: "200601" becomes {2006, 1}. doMesDoDemonstrativo relies on that
// order.
std::pair<int, int> mesAnoDoDemonstrativo(const ContextoVerificacao& contexto) {
    const std::string& mesAno = contexto.chave().MesAno;
    try {
        // The length is tested before the cuts. A text shorter than four characters would make
        // substr(4, 2) throw std::out_of_range, which the handler below does not catch, and
        // "20061" would pass as month 1.
        if (mesAno.size() != 6) throw std::invalid_argument(mesAno);
        return {converterInteiro16(mesAno.substr(0, 4)), converterInteiro16(mesAno.substr(4, 2))};
    } catch (const std::invalid_argument&) {
        throw ErroVerificacao("o mês do demonstrativo \"" + mesAno + "\" não é um AAAAMM");
    }
}

}  // namespace interno_creditos

using namespace interno_creditos;

namespace {

// Called only while an item is being recorded, so a position that is not a number ends the
// verification only for a record that has something to report.
int ordemDe(const Ficha& ficha, const E_Credito& credito) {
    return numeroDoRegistro(credito.Ordem(), ficha, credito, "a posição");
}

// Whether the record is of the statement's month: year and month as numbers.
bool doMesDoDemonstrativo(const Ficha& ficha, const E_Credito& credito, std::pair<int, int> mesAno) {
    // Both fields are converted before either is compared. A month that is not a number therefore
    // ends the verification even when the year already rules the record out.
    const int mes = numeroDoRegistro(credito.Mes(), ficha, credito, "o mês");
    const int ano = numeroDoRegistro(credito.Ano(), ficha, credito, "o ano");
    return ano == mesAno.first && mes == mesAno.second;
}

// True for the total and the partial non-cumulative regime. Under any other value the checks of
// sheets 12/22 and 13A/23A make no reconciliation.
bool regimeNaoCumulativo(const ContextoVerificacao& contexto) {
    const std::string& regime = contexto.chave().RegimeApuracao;
    return regime == S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL ||
           regime == S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL;
}

// The first row with exactly this type text wins, so a second row for the same type would never be
// reached. The result points into the caller's table and must not outlive it; null means the type
// has no reconciliation.
const RegraTipoCredito* regraDoTipo(const std::vector<RegraTipoCredito>& regras, const std::string& tipo) {
    for (const RegraTipoCredito& r : regras)
        if (r.tipo == tipo) return &r;
    return nullptr;
}

// The amount the rule reads on its source sheet (month position 1); nothing when the profile
// lacks the sheet.
std::optional<Decimal> valorDaFonte(const RegraTipoCredito& regra, const GemeoCreditos& gemeo,
                                    const ContextoVerificacao& contexto) {
    // The rule says only domestic or import; the twin turns that into the actual sheet. An absent
    // sheet gives nothing rather than zero, because each caller decides by regra.ausente what
    // absence means.
    const E_FichaGenericoColunas* fonte =
        contexto.loja(regra.fonte == FonteCredito::MercadoInterno ? gemeo.mercadoInterno : gemeo.importacao);
    if (!fonte) return std::nullopt;
    Decimal soma;
    // The columns are added on the one line of the rule: with colunas {1, 2} holding 100,00 and
    // 50,00 the result is 150,00.
    for (int coluna : regra.colunas) soma += lerMoeda(*fonte, 1, coluna, regra.linha);
    return soma;
}

// An empty list's item, with the message's line; true when the list is empty.
bool vaziaRegistrada(const ColecaoCreditos& lista, std::string_view codigo, Ficha& ficha,
                     ContextoVerificacao& contexto) {
    // The return value lets a caller stop after recording the item, since there is no record left
    // to walk.
    if (lista.Count() != 0) return false;
    contexto.registrar(codigo, ficha, 0, 0, 0);
    return true;
}

// An amount of the record found on the other sheet of a pair.
Decimal valorDoOutro(std::string_view ficha, const E_Credito& credito, const std::string& texto, const char* campo) {
    // Counterpart of valorDoRegistro for a record fetched from the paired sheet. The error must
    // name that sheet, not the one under check, or the user would look for the bad amount in the
    // wrong list.
    return lerMoeda(texto, "ficha " + std::string(ficha) + ", registro " + credito.Ordem() + ", " + campo);
}

// Emptiness is the whole check for this sheet, so the result of vaziaRegistrada is not needed.
void verificarAdicionados(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    vaziaRegistrada(creditosDa(ficha), gemeoCreditos(g).adicionadosVazia, ficha, contexto);
}

// Sheet 12/22: every credit deferred in the month of a deferrable type, held to its source.
void verificarDiferidos(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const ColecaoCreditos& lista = creditosDa(ficha);
    // The order matters: the empty list is recorded under every regime, and only then does the
    // regime decide whether the records are reconciled.
    if (vaziaRegistrada(lista, gemeo.diferidosVazia, ficha, contexto) || !regimeNaoCumulativo(contexto)) return;
    const int n = lista.Count();
    // Item counts from 1, hence the bounds 1..n here and in the other walks.
    for (int i = 1; i <= n; ++i) {
        const E_Credito& credito = *lista.Item(i);
        const RegraTipoCredito* regra = regraDoTipo(regrasDiferidos(), credito.CodTipoCredito());
        if (!regra) continue;
        std::optional<Decimal> fonte = valorDaFonte(*regra, gemeo, contexto);
        if (!fonte) {
            // There is a single comparison per record here, so TesteIgnorado and RegistroIgnorado
            // both come down to passing on to the next record. Only ValeZero goes on, and then a
            // deferral above zero becomes an item.
            if (regra->ausente != FonteAusente::ValeZero) continue;
            fonte = Decimal{};
        }
        // Only an excess is an item. Against a source of 150,00, a deferral of 150,00 or less
        // passes and 150,01 is recorded.
        if (valorDoRegistro(credito.CreditoDiferidoMes(), ficha, credito, "CreditoDiferidoMes") > *fonte)
            contexto.registrar(regra->codigo.de(g), ficha, 0, 0, ordemDe(ficha, credito));
    }
}

// The sums of sheets 11 and 12 a type's deferrals are held to, each formed once per sheet, type
// and field in one check.
class SomasDiferimento {
public:
    // Keeps a reference to the context, so the object must not outlive it. It is created anew in
    // each check, and no sum is carried over to the next one.
    SomasDiferimento(ContextoVerificacao& contexto) : mContexto(contexto) {}
    Decimal soma(std::string_view ficha, const std::string& tipo, std::string_view seletor) {
        // The key holds its own strings, because a string_view kept in the map could outlive the
        // text it points to.
        auto chave = std::make_tuple(std::string(ficha), tipo, std::string(seletor));
        auto it = mSomas.find(chave);
        if (it != mSomas.end()) return it->second;
        // somaFormada throws before anything is stored, so the map holds only sums that were
        // really formed.
        const Decimal s = somaFormada(
            mContexto.credito().SomatorioCreditos(mContexto.registros(), ficha, tipo, seletor), ficha,
            "a soma dos créditos do tipo " + tipo);
        mSomas.emplace(std::move(chave), s);
        return s;
    }

private:
    ContextoVerificacao& mContexto;
    std::map<std::tuple<std::string, std::string, std::string>, Decimal> mSomas;
};

// Sheet 13A/23A: every credit of the statement's month reconciled with its source sheet and,
// for the deferrable types, with the deferrals added (11) and made (12).
void verificarCreditosMes(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    // Outside the non-cumulative regimes nothing of the list is read. Unlike the check of sheet
    // 12/22, an empty list gives no item here.
    if (!regimeNaoCumulativo(contexto)) return;
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const ColecaoCreditos& lista = creditosDa(ficha);
    const auto mesAno = mesAnoDoDemonstrativo(contexto);
    SomasDiferimento somas(contexto);
    const int n = lista.Count();
    for (int i = 1; i <= n; ++i) {
        const E_Credito& credito = *lista.Item(i);
        // The month filter comes before the type lookup and before any amount is read, so an
        // unreadable amount in a record of another month does not stop the verification.
        if (!doMesDoDemonstrativo(ficha, credito, mesAno)) continue;
        const RegraTipoCredito* regra = regraDoTipo(regrasCreditosMes(), credito.CodTipoCredito());
        // A type without a row also skips the deferral tests, because the flag that asks for them
        // is in the row.
        if (!regra) continue;
        std::optional<Decimal> fonte = valorDaFonte(*regra, gemeo, contexto);
        // Passing over the record leaves out its deferral tests too. With TesteIgnorado fonte
        // stays empty, so only the next comparison is skipped and the deferral tests still run.
        if (!fonte && regra->ausente == FonteAusente::RegistroIgnorado) continue;
        if (!fonte && regra->ausente == FonteAusente::ValeZero) fonte = Decimal{};
        // Any difference counts, above or below: with ValeZero and an absent source, a credit of
        // 80,00 is compared with 0 and recorded. The walk goes on afterwards, so one record can
        // give up to three items.
        if (fonte && valorDoRegistro(credito.CreditoApuradoMes(), ficha, credito, "CreditoApuradoMes") != *fonte)
            contexto.registrar(regra->codigo.de(g), ficha, 0, 0, ordemDe(ficha, credito));
        if (!regra->diferimentos) continue;
        // temFicha must come first: it keeps the sum from being asked of a sheet the profile
        // lacks, where a sum that cannot be formed would end the verification. The record's own
        // amount is held to the sum for its type: 50,00 against 50,00 passes, 30,00 is an item.
        if (contexto.temFicha(gemeo.adicionados) &&
            valorDoRegistro(credito.CreditoDiferidoMesesAnteriores(), ficha, credito,
                            "CreditoDiferidoMesesAnteriores") !=
                somas.soma(gemeo.adicionados, credito.CodTipoCredito(), S_Credito::cCreditoAdicionado))
            contexto.registrar(gemeo.diferidoAnterior, ficha, 0, 0, ordemDe(ficha, credito));
        // Independent of the test above, with its own sheet, selector and code; both may record an
        // item for the same record.
        if (contexto.temFicha(gemeo.diferidos) &&
            valorDoRegistro(credito.CreditoDiferidoMes(), ficha, credito, "CreditoDiferidoMes") !=
                somas.soma(gemeo.diferidos, credito.CodTipoCredito(), S_Credito::cCreditoDiferido))
            contexto.registrar(gemeo.diferidoMes, ficha, 0, 0, ordemDe(ficha, credito));
    }
}

// The same credit on the other sheet of the succeeded-company pair, or nothing.
std::shared_ptr<E_Credito> mesmoCredito(ContextoVerificacao& contexto, std::string_view ficha,
                                        const E_Credito& credito) {
    // The credit is identified by type, year, month and the succeeded company's CNPJ, all passed
    // as the record's own texts. Callers must test the result for null.
    return contexto.credito().obterCreditoEspecifico(contexto.registros(), ficha, credito.CodTipoCredito(),
                                                     credito.Ano(), credito.Mes(), credito.CNPJSucedida());
}

// Sheet 13B/23B: every credit of the month transferred by a succeeded company has its balance
// on sheet 26A/28A, of the same amount.
void verificarSucedidas(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const ColecaoCreditos& lista = creditosDa(ficha);
    if (vaziaRegistrada(lista, gemeo.sucedidasVazia, ficha, contexto)) return;
    const auto mesAno = mesAnoDoDemonstrativo(contexto);
    const int n = lista.Count();
    for (int i = 1; i <= n; ++i) {
        const E_Credito& credito = *lista.Item(i);
        if (!doMesDoDemonstrativo(ficha, credito, mesAno)) continue;
        // When the statement says no credits were transferred, the mere presence of a record of
        // the month is the item, and its balance is not looked up.
        if (contexto.chave().CreditosTransferidosSucedidas == S_Demonstrativo::cNAO) {
            contexto.registrar(gemeo.sucedidasOpcaoNao, ficha, 0, 0, ordemDe(ficha, credito));
            continue;
        }
        // Tested after the option above, so those items are recorded even when the profile has no
        // balance sheet.
        if (!contexto.temFicha(gemeo.saldosTransferidos)) continue;
        auto saldo = mesmoCredito(contexto, gemeo.saldosTransferidos, credito);
        // A credit with no matching balance gets its own code. The continue also keeps the null
        // pointer from being dereferenced below.
        if (!saldo) {
            contexto.registrar(gemeo.sucedidasSemSaldo, ficha, 0, 0, ordemDe(ficha, credito));
            continue;
        }
        // Amounts, not texts: "100,5" on one sheet is the "100,50" of the other.
        const Decimal disponivel =
            valorDoOutro(gemeo.saldosTransferidos, *saldo, saldo->SaldoDisponivel(), "SaldoDisponivel");
        if (disponivel != valorDoRegistro(credito.CreditoApuradoMes(), ficha, credito, "CreditoApuradoMes"))
            contexto.registrar(gemeo.sucedidasSaldoDifere, ficha, 0, 0, ordemDe(ficha, credito));
    }
}

// Sheet 26A/28A: not empty; a balance of the month discounted in the month equals the credit of
// the same company, type and period on sheet 13B/23B.
void verificarSaldosTransferidos(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const GemeoCreditos& gemeo = gemeoCreditos(g);
    const ColecaoCreditos& lista = creditosDa(ficha);
    if (vaziaRegistrada(lista, gemeo.saldosVazia, ficha, contexto)) return;
    const auto mesAno = mesAnoDoDemonstrativo(contexto);
    const int n = lista.Count();
    for (int i = 1; i <= n; ++i) {
        const E_Credito& saldo = *lista.Item(i);
        if (!doMesDoDemonstrativo(ficha, saldo, mesAno)) continue;
        // Only an explicit cSIM lets the comparison run. The month filter stands before this test,
        // so a record with an unreadable month or year ends the verification whatever the option
        // says.
        if (contexto.chave().DescontoCreditosTransferidosSucedidas != S_Demonstrativo::cSIM) continue;
        if (!contexto.temFicha(gemeo.sucedidas)) continue;
        auto credito = mesmoCredito(contexto, gemeo.sucedidas, saldo);
        // A balance without a matching credit is passed over with no item. The reverse case, a
        // credit without a balance, is recorded by verificarSucedidas.
        if (!credito) continue;
        const Decimal apurado =
            valorDoOutro(gemeo.sucedidas, *credito, credito->CreditoApuradoMes(), "CreditoApuradoMes");
        if (apurado != valorDoRegistro(saldo.SaldoDisponivel(), ficha, saldo, "SaldoDisponivel"))
            contexto.registrar(gemeo.saldosDifere, ficha, 0, 0, ordemDe(ficha, saldo));
    }
}

// Sheet 26B/28B: balances up to 31 December belong only to the January 2006 statement whose
// period starts on the 1st or 2nd.
void verificarSaldosAte3112(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    const ChaveVerificacao& chave = contexto.chave();
    // All three conditions are needed for the item. The list is fetched last, so the sheet's
    // content type is examined only when both date tests hold.
    if (S_Calendario::validaSeJaneiro2006(chave.MesAno) && !S_Calendario::validaDataEmJaneiro2006(chave.PeriodoInicial) &&
        creditosDa(ficha).Count() > 0)
        contexto.registrar(gemeoCreditos(g).saldosAte3112Indevidos, ficha, 0, 0, 0);
}

// A list with at least one record passes with no further test; its amounts are not read.
void verificarSaldosDiferidos(Gemeo g, Ficha& ficha, ContextoVerificacao& contexto) {
    vaziaRegistrada(creditosDa(ficha), gemeoCreditos(g).saldosDiferidosVazia, ficha, contexto);
}

}  // namespace

// From here on each pair of entry points fixes the twin for one shared check. The list comes from
// ficha, but the codes and the related sheets come from the twin, so the sheet passed must belong
// to the contribution in the function's name; otherwise items would carry the other contribution's
// codes.
void verificarFichaControleDiferimentoAdicionadosPis(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarAdicionados(Gemeo::Pis, ficha, contexto);
}
void verificarFichaControleDiferimentoAdicionadosCofins(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarAdicionados(Gemeo::Cofins, ficha, contexto);
}
void verificarFichaControleDiferimentoDiferidosPis(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarDiferidos(Gemeo::Pis, ficha, contexto);
}
void verificarFichaControleDiferimentoDiferidosCofins(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarDiferidos(Gemeo::Cofins, ficha, contexto);
}
void verificarFichaCreditosPisNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCreditosMes(Gemeo::Pis, ficha, contexto);
}
void verificarFichaCreditosCofinsNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCreditosMes(Gemeo::Cofins, ficha, contexto);
}
// Works together with the check of sheet 26A/28A: each reads the other's sheet. When the options
// let both run, one difference in amount can be recorded twice, once on each sheet and under
// different codes.
void verificarFichaCreditosPisSucedidasNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSucedidas(Gemeo::Pis, ficha, contexto);
}
void verificarFichaCreditosCofinsSucedidasNaoCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSucedidas(Gemeo::Cofins, ficha, contexto);
}
void verificarFichaSaldosCreditosTransferidosPis(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosTransferidos(Gemeo::Pis, ficha, contexto);
}
void verificarFichaSaldosCreditosTransferidosCofins(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosTransferidos(Gemeo::Cofins, ficha, contexto);
}
void verificarFichaSaldosCreditosAte3112Pis(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosAte3112(Gemeo::Pis, ficha, contexto);
}
void verificarFichaSaldosCreditosAte3112Cofins(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosAte3112(Gemeo::Cofins, ficha, contexto);
}
void verificarFichaSaldosContribuicoesCreditosDiferidosPis(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosDiferidos(Gemeo::Pis, ficha, contexto);
}
void verificarFichaSaldosContribuicoesCreditosDiferidosCofins(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarSaldosDiferidos(Gemeo::Cofins, ficha, contexto);
}

}  // namespace zezav
