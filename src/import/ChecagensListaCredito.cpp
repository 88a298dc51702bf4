// The credit-list table and the engine that runs it.

#include "import/ChecagensListaCredito.h"

#include <algorithm>
#include <stdexcept>

#include "import/ChecagemRegistro.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using namespace classificacao;
using D = ValoresDemonstrativo;
using R = RegraCredito;

// Only the text "2" refuses; a blank or any other answer passes this stage. The import-credit
// option works the other way round, with "1" as the one answer accepted.
bool semAdicaoDiferida(const D& d) { return d.AdicaoContribuicaoDiferida == "2"; }
bool semDiferimento(const D& d) { return d.DiferimentoContribuicao == "2"; }
bool semDescontoSucedidas(const D& d) { return d.DescontoCreditosTransferidosSucedidas == "2"; }
bool semCreditosTransferidos(const D& d) { return d.CreditosTransferidosSucedidas == "2"; }
bool semContribuicoesDiferidasSucedidas(const D& d) { return d.ContribuicoesCreditosDifSucedidas == "2"; }
bool foraNaoCumulativo(const D& d) { return !regimeNaoCumulativo(d); }

// Amounts of the credit-list record, in the order of the description.
const std::vector<std::string_view> cValores = {
    "ContribuicaoAdicionada", "ContribuicaoDiferida", "CreditoAdicionado",
    "CreditoApuradoMes",      "CreditoApuradoTotal",  "CreditoDescontado",
    "CreditoDiferidoMesesAnteriores", "CreditoDiferidoMes", "SaldoDisponivel"};

// Earliest periods of the credit types on the PIS/Pasep lists of added-back amounts (11).
const std::vector<PrazoInicialCredito> cPrazosAdicionadosPis = {
    {"900340", "|1|", "2002", "|12|", true},
    {"900350", "|4|", "2003", "|01|"},
    {"900360", "|5|", "2005", "|01|02|03|"},
    {"900370", "|6|", "2004", "|01|02|03|04|"},
    {"900380", "|9|", "1999", "|01|"},
};
// Each row names the months refused in one year for its credit types: type 5 is refused from
// January to March 2005 and accepted from April.
const std::vector<PrazoInicialCredito> cPrazosAdicionadosCofins = {
    {"900580", "|1|4|", "2004", "|01|"},
    {"900360", "|5|", "2005", "|01|02|03|"},
    {"900370", "|6|", "2004", "|01|02|03|04|"},
    {"900380", "|9|", "1999", "|01|"},
};
// The year given is the first one accepted, and the month rows cut off the start of that same
// year. For type 1 the pair makes December 2002 the earliest period, so both tables have to change
// together.
const std::vector<AnosCredito> cAnosAdicionadosPis = {
    {"900390", "|1|", 2002}, {"900400", "|4|", 2003}, {"900420", "|6|", 2004}, {"900410", "|5|", 2005},
    {"900430", "|9|", 1999}};
const std::vector<AnosCredito> cAnosAdicionadosCofins = {
    {"900420", "|1|4|6|", 2004}, {"900410", "|5|", 2005}, {"900430", "|9|", 1999}};

// Earliest periods and years of the credits of the month and of succeeded companies.
const std::vector<PrazoInicialCredito> cPrazosCreditosPis = {
    {"900340", "|1|3|", "2002", "|12|", true},
    {"900480", "|2|7|", "2004", "|01|02|03|04|05|06|07|"},
    {"900350", "|4|", "2003", "|01|"},
    {"900360", "|5|", "2005", "|01|02|03|"},
    {"900370", "|6|8|", "2004", "|01|02|03|04|"},
};
const std::vector<PrazoInicialCredito> cPrazosCreditosCofins = {
    {"900580", "|1|3|4|", "2004", "|01|"},
    {"900480", "|2|7|", "2004", "|01|02|03|04|05|06|07|"},
    {"900360", "|5|", "2005", "|01|02|03|"},
    {"900370", "|6|8|", "2004", "|01|02|03|04|"},
};
// Type 9 has no row because the lists that use this table do not accept it. A type without a row
// passes the year test, so a newly accepted type needs one.
const std::vector<AnosCredito> cAnosCreditosPis = {
    {"900390", "|1|3|", 2002}, {"900400", "|4|", 2003}, {"900410", "|5|", 2005}, {"900420", "|2|6|7|8|", 2004}};
// Types other than 5 share the year 2004, and the month rows separate them: 1, 3 and 4 start in
// February, 6 and 8 in May, 2 and 7 in August.
const std::vector<AnosCredito> cAnosCreditosCofins = {{"900410", "|5|", 2005}, {"900420", "|1|2|3|4|6|7|8|", 2004}};

// The amounts deferred in the month are tested in this order (the credit added last but one).
const std::vector<std::string_view> cValoresDiferidos = {
    "ContribuicaoAdicionada", "ContribuicaoDiferida", "CreditoApuradoMes", "CreditoApuradoTotal",
    "CreditoDescontado", "CreditoDiferidoMesesAnteriores", "CreditoAdicionado", "CreditoDiferidoMes", "SaldoDisponivel"};
// ContribuicaoDiferida is left out because the Cofins list tests it one step earlier, with the
// not-zero rule; named here too, it would be tested twice.
const std::vector<std::string_view> cValoresDiferidosCofins = {
    "ContribuicaoAdicionada", "CreditoApuradoMes", "CreditoApuradoTotal", "CreditoDescontado",
    "CreditoDiferidoMesesAnteriores", "CreditoDiferidoMes", "CreditoAdicionado", "SaldoDisponivel"};

// Works on a copy, so cValores stays whole. The name dropped is ContribuicaoAdicionada, which list
// 21 tests by itself; this depends on that name staying first in cValores.
std::vector<std::string_view> semPrimeiro(std::vector<std::string_view> v) {
    v.erase(v.begin());
    return v;
}

// Builds the steps of lists 13A, 13B, 23A and 23B. tetoDescontado names the field that limits the
// discounted credit: the total for the company's own credits, the month's credit for a succeeded
// company's. The last flag only moves the month's-credit test before or after the numeric fields,
// which changes the order of the items.
const std::vector<PassoCredito> passosCreditos(std::string_view tetoDescontado, std::string_view codigoDescontado,
                                               bool sucedida, bool apuradoMesAntesDosValores) {
    std::vector<PassoCredito> p = {{R::Admissao}, {R::MesValido}, {R::PeriodoCredito}, {R::AnoCredito}, {R::TipoCredito}};
    if (sucedida) p.push_back({R::CNPJSucedida, {"CNPJSucedida"}});
    if (apuradoMesAntesDosValores) p.push_back({R::CreditoApuradoMes, {"CreditoApuradoMes"}});
    p.push_back({R::Numericos, cValores});
    if (!apuradoMesAntesDosValores) p.push_back({R::CreditoApuradoMes, {"CreditoApuradoMes"}});
    p.push_back({R::CreditoDescontado, {tetoDescontado}, codigoDescontado});
    if (!sucedida) {
        p.push_back({R::CreditoDiferido, {"CreditoDiferidoMesesAnteriores"}});
        p.push_back({R::CreditoDiferido, {"CreditoDiferidoMes"}});
    }
    return p;
}

// The balances of succeeded companies: the succeeded company, its event and date, then the
// amounts. Transferred credits carry their available balance; deferred balances the
// contribution and the credit deferred.
std::vector<PassoCredito> passosSaldos(std::string_view codigoPeriodoEvento, bool diferidos) {
    // DataEvento names no field, only the code for a credit period later than the event, since
    // that code differs between the two kinds of balance.
    std::vector<PassoCredito> p = {{R::Admissao},  {R::MesValido}, {R::PeriodoCredito},
                                   {R::AnoCredito}, {R::CNPJSucedida, {"CNPJSucedida"}},
                                   {R::Evento},    {R::DataEvento, {}, codigoPeriodoEvento},
                                   {R::TipoCredito}};
    if (diferidos) {
        p.push_back({R::NumericoNaoZero, {"ContribuicaoDiferida"}});
        p.push_back({R::ComparaCredito, {"CreditoDiferidoMes", "ContribuicaoDiferida"}, "900460"});
        std::vector<std::string_view> outros = cValores;
        // The not-zero rule has already run the numeric check on this field, so it leaves the
        // general list. The name must be in cValores: erasing at the end iterator is invalid.
        outros.erase(std::find(outros.begin(), outros.end(), "ContribuicaoDiferida"));
        p.push_back({R::Numericos, outros});
    } else {
        p.push_back({R::NumericoNaoZero, {"SaldoDisponivel"}});
        std::vector<std::string_view> outros = cValores;
        // Relies on SaldoDisponivel being the last name in cValores; a name added after it would
        // be dropped in its place.
        outros.pop_back();  // the balance, tested above
        p.push_back({R::Numericos, outros});
    }
    return p;
}

// The vectors above are copied into the rows at the first call, so that call must come after this
// file's own static initialisation. Lists 12 and 22 leave the later-month code, the months and the
// years empty because they have no PeriodoCredito or AnoCredito step to read them.
const std::vector<FichaCreditoImportacao>& tabela() {
    static const std::vector<FichaCreditoImportacao> t = {
        // Contributions and credits deferred in earlier months and added back in this one.
        {S_Ficha::cControleDiferimentoAdicionadosPis, {semAdicaoDiferida, imuneOuIsentaComum}, "|1|4|5|6|9|", "900330",
         false, cPrazosAdicionadosPis, cAnosAdicionadosPis,
         {{R::Admissao}, {R::MesValido}, {R::PeriodoCredito}, {R::AnoCredito}, {R::TipoCredito},
          {R::ComparaCredito, {"CreditoAdicionado", "ContribuicaoAdicionada"}, "900440"},
          {R::Numericos, cValores}}},
        {S_Ficha::cControleDiferimentoAdicionadosCofins, {semAdicaoDiferida}, "|1|4|5|6|9|", "900330", false,
         cPrazosAdicionadosCofins, cAnosAdicionadosCofins,
         {{R::Admissao}, {R::MesValido}, {R::PeriodoCredito}, {R::AnoCredito}, {R::TipoCredito},
          {R::NumericoNaoZero, {"ContribuicaoAdicionada"}},
          {R::ComparaCredito, {"CreditoAdicionado", "ContribuicaoAdicionada"}, "900440"},
          {R::Numericos, semPrimeiro(cValores)}}},
        // Contributions and credits deferred in the month: the statement's own month and year.
        {S_Ficha::cControleDiferimentoDiferidosPis, {semDiferimento, imuneOuIsentaComum}, "|1|4|5|6|9|", "", false, {},
         {},
         {{R::Admissao}, {R::MesDoDemonstrativo}, {R::AnoDoDemonstrativo}, {R::TipoCredito}, {R::TipoRegime},
          {R::ComparaCredito, {"CreditoDiferidoMes", "ContribuicaoDiferida"}, "900460"},
          {R::Numericos, cValoresDiferidos}}},
        {S_Ficha::cControleDiferimentoDiferidosCofins, {semDiferimento}, "|1|4|5|6|9|", "", false, {}, {},
         {{R::Admissao}, {R::MesDoDemonstrativo}, {R::AnoDoDemonstrativo}, {R::TipoCredito}, {R::TipoRegime},
          {R::ComparaCredito, {"CreditoDiferidoMes", "ContribuicaoDiferida"}, "900460"},
          {R::NumericoNaoZero, {"ContribuicaoDiferida"}},
          {R::Numericos, cValoresDiferidosCofins}}},
        // Credits of the month, of this or an earlier period.
        {S_Ficha::cCreditosPisNaoCumulativo, {foraNaoCumulativo, naoPjGeral}, "|1|2|3|4|5|6|7|8|", "900330", true,
         cPrazosCreditosPis, cAnosCreditosPis, passosCreditos("CreditoApuradoTotal", "900500", false, true)},
        {S_Ficha::cCreditosCofinsNaoCumulativo, {foraNaoCumulativo, semCofinsNaoCumulativa}, "|1|2|3|4|5|6|7|8|",
         "900590", true, cPrazosCreditosCofins, cAnosCreditosCofins,
         passosCreditos("CreditoApuradoTotal", "900500", false, false)},
        // Credits transferred by succeeded companies.
        {S_Ficha::cCreditosPisSucedidasNaoCumulativo, {semDescontoSucedidas, foraNaoCumulativo, naoPjGeral},
         "|1|2|3|4|5|6|7|8|", "900330", true, cPrazosCreditosPis, cAnosCreditosPis,
         passosCreditos("CreditoApuradoMes", "900520", true, false)},
        {S_Ficha::cCreditosCofinsSucedidasNaoCumulativo, {semDescontoSucedidas, foraNaoCumulativo, semCofinsNaoCumulativa},
         "|1|2|3|4|5|6|7|8|", "900330", true, cPrazosCreditosCofins, cAnosCreditosCofins,
         passosCreditos("CreditoApuradoMes", "900520", true, false)},
        // Credits transferred by succeeded companies: the earliest periods and years of the
        // credits of the month.
        {S_Ficha::SaldosCreditosTransferidosPis, {semCreditosTransferidos, imuneOuIsentaComum}, "|1|2|3|4|5|6|7|8|",
         "900330", false, cPrazosCreditosPis, cAnosCreditosPis, passosSaldos("900620", false)},
        {S_Ficha::SaldosCreditosTransferidosCofins, {semCreditosTransferidos}, "|1|2|3|4|5|6|7|8|", "900590", false,
         cPrazosCreditosCofins, cAnosCreditosCofins, passosSaldos("900620", false)},
        // Contributions and credits deferred by succeeded companies: those of the amounts added
        // back.
        {S_Ficha::SaldosContribuicoesCreditosDiferidosPis, {semContribuicoesDiferidasSucedidas, imuneOuIsentaComum},
         "|1|4|5|6|9|", "900330", false, cPrazosAdicionadosPis, cAnosAdicionadosPis, passosSaldos("900630", true)},
        {S_Ficha::SaldosContribuicoesCreditosDiferidosCofins, {semContribuicoesDiferidasSucedidas}, "|1|4|5|6|9|",
         "900330", false, cPrazosAdicionadosCofins, cAnosAdicionadosCofins, passosSaldos("900630", true)},
    };
    return t;
}

// Runs one row's steps against one credit-list record. A field's name leads, through the
// description, both to the text to test and to the order to report. A failed step does not stop
// the next, so a record may raise several items, in the row's order.
class ChecagemListaCredito {
public:
    ChecagemListaCredito(const FichaCreditoImportacao& ficha, ChecagemRegistro& c, const ValoresDemonstrativo& d)
        : mFicha(ficha), mC(c), mD(d), mLayout(layoutRegistro(FamiliaRegistro::ListaCredito)) {}

    void executar() {
        for (const auto& p : mFicha.passos) executar(p);
    }

private:
    // The field as it stands, and its order in the items.
    std::string_view campo(std::string_view nome) const {
        const CampoRegistro* c = mLayout.campo(nome);
        // A name misspelt in the table is stopped here instead of reading some other part of the
        // record. This shows when the step runs, not when the table is built.
        if (!c) throw std::invalid_argument("campo sem descrição: " + std::string(nome));
        return mC.campo(c->posicao, c->largura);
    }
    std::string ordem(std::string_view nome) const { return ordemCampo(mLayout.indice(nome) + 1); }
    ValorNumerico valor(std::string_view nome) const { return lerValorNumerico(campo(nome)); }

    std::string_view mes() const { return campo("Mes"); }
    std::string_view ano() const { return campo("Ano"); }
    std::string_view tipo() const { return campo("CodTipoCredito"); }
    // Year before month gives AAAAMM, so a later period is also a greater number: 200503 is above
    // 200412.
    std::string periodo() const { return std::string(ano()) + std::string(mes()); }
    bool doPeriodoDoDemonstrativo() const { return lerValorNumerico(periodo()) == lerValorNumerico(mD.MesAno); }

    // What p.campos holds depends on the rule: ComparaCredito takes the limited field and then its
    // limit, while CreditoDescontado takes the limit alone. p.codigo serves the rules whose code
    // differs between lists.
    void executar(const PassoCredito& p) {
        switch (p.regra) {
        case R::Admissao:
            if (!admitida(mFicha.recusas, mD)) mC.pendencia("900080", "");
            break;
        case R::MesValido:
            if (!S_Calendario::validaMes(mes())) mC.pendencia("900140", ordem("Mes"));
            break;
        case R::MesDoDemonstrativo:
            if (mes() != mD.mes()) mC.pendencia("900120", ordem("Mes"));
            break;
        case R::AnoDoDemonstrativo:
            if (ano() != mD.ano()) mC.pendencia("900160", ordem("Ano"));
            break;
        case R::PeriodoCredito: periodoCredito(); break;
        case R::AnoCredito: anoCredito(); break;
        case R::TipoCredito:
            if (!pertenceLista(mFicha.tiposAceitos, tipo())) mC.pendencia("900140", ordem("CodTipoCredito"));
            break;
        case R::TipoRegime: tipoRegime(); break;
        case R::CNPJSucedida: cnpjSucedida(p.campos[0]); break;
        case R::NumericoNaoZero:
            // The zero test runs only on a field that passed the numeric check, so a malformed
            // amount is not reported as zero as well.
            if (mC.numerico(campo(p.campos[0]), ordem(p.campos[0])) && valor(p.campos[0]).zero())
                mC.pendencia("900140", ordem(p.campos[0]));
            break;
        case R::ComparaCredito:
            // Type 9 must leave the first field at zero. For other types the credit may reach the
            // contribution but not exceed it: against 100, a credit of 100 passes and 101 gets the
            // row's code.
            if (tipo() == "9") {
                if (!valor(p.campos[0]).zero()) mC.pendencia("900140", ordem(p.campos[0]));
            } else if (valor(p.campos[0]) > valor(p.campos[1])) {
                mC.pendencia(std::string(p.codigo), ordem(p.campos[0]));
            }
            break;
        case R::Numericos:
            for (auto nome : p.campos) mC.numerico(campo(nome), ordem(nome));
            break;
        case R::CreditoApuradoMes:
            // Only a record of the statement's own period may carry this amount: in a statement of
            // 200504, a 200503 record passes with zero and gets 900490 otherwise.
            if (!valor(p.campos[0]).zero() && !doPeriodoDoDemonstrativo()) mC.pendencia("900490", ordem(p.campos[0]));
            break;
        case R::CreditoDescontado:
            // The branches ask opposite things. In the statement's own period the discount may be
            // zero but not above its limit: with a limit of 80, 0 and 80 pass and 81 fails. A
            // record of another period must discount something, so zero is refused.
            if (periodo() == mD.MesAno) {
                if (valor("CreditoDescontado") > valor(p.campos[0]))
                    mC.pendencia(std::string(p.codigo), ordem("CreditoDescontado"));
            } else if (valor("CreditoDescontado").zero()) {
                mC.pendencia("900140", ordem("CreditoDescontado"));
            }
            break;
        case R::Evento:
            if (!pertenceLista("|01|02|03|04|", campo("IDEvento"))) mC.pendencia("900140", ordem("IDEvento"));
            break;
        case R::DataEvento: dataEvento(p.codigo); break;
        case R::CreditoDiferido:
            // Types 2, 3, 7 and 8 may defer nothing. The period is tested separately, so such a
            // type with an amount in another period raises two items on one field.
            if (pertenceLista("|2|3|7|8|", tipo()) && !valor(p.campos[0]).zero()) mC.pendencia("900140", ordem(p.campos[0]));
            if (!valor(p.campos[0]).zero() && !doPeriodoDoDemonstrativo()) mC.pendencia("900490", ordem(p.campos[0]));
            break;
        }
    }

    // Places the credit's period against the statement's and then against the start of its type. A
    // year after the statement's gets no item for being later here; the AnoCredito step reports
    // it.
    void periodoCredito() {
        const std::string o = ordem("Mes");
        if (ano() == mD.ano()) {
            if (mes() > mD.mes()) mC.pendencia(std::string(mFicha.codigoMesPosterior), o);
            return;
        }
        if (mFicha.limiteSessentaMeses) {
            // Both parts must be numeric before std::stoi converts them, as it throws on text
            // without a number. On a failure the rest of the method is skipped.
            if (!mC.numerico(mes(), o, 2) || !mC.numerico(ano(), ordem("Ano"), 4)) return;
            // A credit may lie at most sixty months before the statement's month. A month
            // number outside 1 to 12 forms no date: the month test has refused the record.
            const int m = std::stoi(std::string(apararBrancos(mes())));
            const int a = std::stoi(std::string(apararBrancos(ano())));
            if (m >= 1 && m <= 12) {
                // The period becomes a count of months, with January as 0, plus sixty. March 2000
                // gives 2000 * 12 + 2 + 60 = 24062, which is year 2005 with 2 left over, so the
                // last statement that may use it is 200503.
                const int total = a * 12 + (m - 1) + 60;
                // Integer division rounds toward zero, so a negative count needs its own form to
                // round down: -1 gives year -1, and the next line then finds month 12.
                const int anoLimite = total >= 0 ? total / 12 : -((-total + 11) / 12);
                const int limite = anoLimite * 100 + (total - anoLimite * 12) + 1;
                // The limit month itself passes; a statement of 200504 refuses the credit of March
                // 2000. The return keeps the first-period rows from adding another item.
                if (lerValorNumerico(std::to_string(limite)) < lerValorNumerico(mD.MesAno)) return mC.pendencia("900470", o);
            }
        }
        for (const auto& r : mFicha.prazos) {
            if (!pertenceLista(r.tipos, tipo()) || ano() != r.ano) continue;
            // excetoMeses turns the list round. Without it the listed months are refused, as
            // February 2005 is for type 5. With it they are the only ones accepted: type 1 in 2002
            // fails in November and passes in December.
            if (pertenceLista(r.meses, mes()) != r.excetoMeses) mC.pendencia(std::string(r.codigo), o);
        }
    }

    void anoCredito() {
        const std::string o = ordem("Ano");
        // A later year ends the method here, so it gets no further item about the start of its
        // type.
        if (ano() > mD.ano()) return mC.pendencia("900590", o);
        // Accepted years run from the row's first to the calendar's last. On the PIS/Pasep lists
        // type 4 starts in 2003, so 2002 gets 900400.
        for (const auto& r : mFicha.anos)
            if (pertenceLista(r.tipos, tipo()) && !pertenceLista(listaAnos(r.anoInicial), ano()))
                mC.pendencia(std::string(r.codigo), o);
    }

    // Credit types the regime, the import-credit option or the qualification refuses.
    void tipoRegime() {
        const std::string o = ordem("CodTipoCredito");
        if (tipo() == "6") {
            if (mD.RegimeApuracaoCreditosImportacao != "1") mC.pendencia("900455", o);
        } else if (tipo() == "9") {
            if (regimeNaoCumulativoTotal(mD)) mC.pendencia("900450", o);
        } else {
            // The regime is compared as a number, as the statement holds it: a regime that is
            // no number fails the record through the error path.
            const std::string_view r = apararBrancos(mD.RegimeApuracao);
            if (!ehTextoNumerico(r) || r.size() > 6) throw std::invalid_argument("regime de apuração não numérico");
            // Read as a number, "3" and "03" are the same regime. Either of the other two
            // conditions refuses by itself, whatever this number is.
            if (std::stoi(std::string(r)) == 3 || corretoraFinanceiraSeguradora(mD) || isentaPrevidenciaPoupanca(mD))
                mC.pendencia("900450", o);
        }
    }

    // The event date is DDMMAAAA; its comparisons read it as the number AAAAMMDD.
    void dataEvento(std::string_view codigoPeriodo) {
        const std::string o = ordem("DataEvento");
        const std::string_view data = campo("DataEvento");
        if (!S_Calendario::ValidaData(data)) mC.pendencia("900140", o);
        // 31122004 is split into 2004, 12 and 31 and compared as 20041231. These names hide the
        // methods ano() and mes(), but periodo() still reads the credit's own period.
        const std::string ano(campoRegistro(data, 4, 4)), mes(campoRegistro(data, 2, 2)), dia(campoRegistro(data, 0, 2));
        const ValorNumerico d = lerValorNumerico(ano + mes + dia);
        // The chain raises one item at most. Its last test compares months: an event of 15
        // February 2005 with a credit of 200503 gets the row's code, while an event in March 2005
        // passes.
        if (d < lerValorNumerico("19960101")) mC.pendencia("900600", o);
        else if (d > lerValorNumerico(mD.PeriodoFinal)) mC.pendencia("900610", o);
        else if (lerValorNumerico(periodo()) > lerValorNumerico(ano + mes)) mC.pendencia(std::string(codigoPeriodo), o);
    }

    void cnpjSucedida(std::string_view nome) {
        const std::string_view cnpj = campo(nome);
        // One field gives one item at most. The statement's own number is caught before
        // S_CNPJ::Valida is asked, so it is reported as 900510.
        if (!S_Demonstrativo::CriticaCampoXN(cnpj)) mC.pendencia("900140", ordem(nome));
        else if (cnpj == mD.CNPJ) mC.pendencia("900510", ordem(nome));
        else if (!S_CNPJ::Valida(cnpj)) mC.pendencia("900140", ordem(nome));
    }

    const FichaCreditoImportacao& mFicha;
    ChecagemRegistro& mC;
    const ValoresDemonstrativo& mD;
    const LayoutRegistro& mLayout;
};

}  // namespace

// The calendar is read at the first call and the answer kept, so it has to be complete by then.
// Taking the maximum makes the order of its entries irrelevant. An empty calendar gives 0, which
// leaves listaAnos without a year.
int anoFinalListas() {
    static const int ano = [] {
        int ultimo = 0;
        for (const auto& e : S_Calendario::obterTodosAnos()) ultimo = std::max(ultimo, std::stoi(e.valor->ano()));
        return ultimo;
    }();
    return ano;
}

// With a calendar ending in 2006, a first year of 2004 gives "|2004|2005|2006|". A first year
// after the last one gives "|", which holds no year.
std::string listaAnos(int anoInicial) {
    std::string l = "|";
    for (int a = anoInicial; a <= anoFinalListas(); ++a) l += std::to_string(a) + "|";
    return l;
}

// Takes the calendar's entries as they come, so a year missing there is missing here, whereas
// listaAnos fills in every number between its ends.
std::string listaAnosDemonstrativo() {
    std::string l = "|";
    for (const auto& e : S_Calendario::obterTodosAnos()) l += e.valor->ano() + "|";
    return l;
}

const std::vector<FichaCreditoImportacao>& fichasCreditoImportacao() { return tabela(); }

const FichaCreditoImportacao* fichaCreditoImportacao(std::string_view ficha) { return linhaDaFicha(tabela(), ficha); }

bool fichaCreditoAdmitida(std::string_view ficha, const ValoresDemonstrativo& d) {
    const FichaCreditoImportacao* f = fichaCreditoImportacao(ficha);
    return f && admitida(f->recusas, d);
}

// Takes no layout version and carries no amounts from one sheet to another: each record is judged
// by itself and the statement.
bool P_DemonstrativoImportacao::validarImportacaoFichaCredito(std::string_view ficha, std::string_view registro,
                                                              const ValoresDemonstrativo& d, int numero,
                                                              const std::string& tipoRegistro,
                                                              E_ListaPendenciasImportacao& lista) const {
    ChecagemRegistro c(*this, registro, numero, tipoRegistro, lista);
    return executarChecagem(c, ficha, [&] {
        const FichaCreditoImportacao* f = fichaCreditoImportacao(ficha);
        if (!f) throw std::invalid_argument("ficha sem checagem de importação");
        ChecagemListaCredito(*f, c, d).executar();
    });
}

#define ZEZAV_CHECAGEM_CREDITO(sufixo, ficha)                                                                   \
    bool P_DemonstrativoImportacao::validarImportacaoFicha##sufixo(std::string_view registro,                  \
                                                                   const ValoresDemonstrativo& d, int numero,  \
                                                                   const std::string& tipoRegistro,            \
                                                                   E_ListaPendenciasImportacao& lista) const { \
        return validarImportacaoFichaCredito(ficha, registro, d, numero, tipoRegistro, lista);                 \
    }

// Each suffix needs its method declared in the class, and each constant a row in the table; a
// constant without a row compiles but ends in the exception above.
ZEZAV_CHECAGEM_CREDITO(11, S_Ficha::cControleDiferimentoAdicionadosPis)
ZEZAV_CHECAGEM_CREDITO(12, S_Ficha::cControleDiferimentoDiferidosPis)
ZEZAV_CHECAGEM_CREDITO(13A, S_Ficha::cCreditosPisNaoCumulativo)
ZEZAV_CHECAGEM_CREDITO(13B, S_Ficha::cCreditosPisSucedidasNaoCumulativo)
ZEZAV_CHECAGEM_CREDITO(21, S_Ficha::cControleDiferimentoAdicionadosCofins)
ZEZAV_CHECAGEM_CREDITO(22, S_Ficha::cControleDiferimentoDiferidosCofins)
ZEZAV_CHECAGEM_CREDITO(23A, S_Ficha::cCreditosCofinsNaoCumulativo)
ZEZAV_CHECAGEM_CREDITO(23B, S_Ficha::cCreditosCofinsSucedidasNaoCumulativo)

#undef ZEZAV_CHECAGEM_CREDITO

}  // namespace zezav
