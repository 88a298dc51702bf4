/*
 * Holds the entry checks of the deferral and balance sheets as one table for each group of sheets.
 * A row joins a description, an optional condition, a test that answers true when the entry is to
 * be refused, the codes by sheet and regime, and the field concerned. Small predicates shared by
 * the tables do the testing and read only the entry and its context. The duplicate checks name
 * grid columns by number, so they depend on the column order of the forms. Each table is built on
 * the first call and handed out by reference.
 */
#include "sheets/deferral/RegrasDiferimento.h"

#include "core/Texto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"

namespace zezav {

namespace {

using R = RegimeEntrada;

// Qualquer has two uses: as the answer of regimeEntrada it means that neither regime was chosen,
// while in the code lists it marks a code that serves whatever the regime is.
bool regimeDesconhecido(const CamposEntrada& c, const ContextoEntrada&) {
    return regimeEntrada(c) == RegimeEntrada::Qualquer;
}
bool naoCumulativo(const CamposEntrada& c, const ContextoEntrada&) {
    return regimeEntrada(c) == RegimeEntrada::NaoCumulativo;
}
bool contribuicaoVazia(const CamposEntrada& c, const ContextoEntrada&) { return c.vazio(campoContribuicao(c.ficha)); }
// An empty amount counts as zero. With a contribution of 100.00, a credit of 100.00 passes and
// 100.01 is refused; with an empty contribution any positive credit is refused.
bool creditoMaior(const CamposEntrada& c, const ContextoEntrada&) {
    return c.valor(campoCredito(c.ficha)).value_or(Decimal{}) > c.valor(campoContribuicao(c.ficha)).value_or(Decimal{});
}
// Turns "31122005" into "31/12/2005", the form handed to S_Calendario. Text of any other length
// comes back unchanged.
std::string dataComBarras(std::string_view digitos) {
    const std::string d(digitos);
    return d.size() == 8 ? d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4) : d;
}
bool dataInvalida(const CamposEntrada& c, const ContextoEntrada&) {
    // The length and the digits are tested before the calendar, so "3112200" is refused as
    // incomplete and only eight digits such as "31022005" get as far as ValidaData.
    const std::string d = std::string(aparar(c.data));
    return d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos ||
           !S_Calendario::ValidaData(dataComBarras(d));
}
bool eventoAposPeriodoFinal(const CamposEntrada& c, const ContextoEntrada& x) {
    // The final day is formatted with the same format number, 1, that ComparaData receives for its
    // second date; the two must change together.
    const std::string fim = S_Calendario::formataDataAAAAMMDD(x.PeriodoFinal, 1);
    return S_Calendario::ComparaData(dataComBarras(c.data), fim, 8, 1) == "1";
}
// The event's month lies before the deferral period chosen.
bool eventoAntesDoPeriodo(const CamposEntrada& c, const ContextoEntrada&) {
    auto p = c.periodo();
    // Without a period or a full date there is nothing to compare, so the test does not refuse; an
    // incomplete date is the concern of dataInvalida.
    if (!p || c.data.size() != 8) return false;
    // Year and month are joined into one number that sorts by time: "15032005" gives 200503.
    // Against period 200504 the entry is refused, while 200503 passes because the day plays no
    // part.
    const long evento = std::stol(c.data.substr(4, 4) + c.data.substr(2, 2));
    return evento < *p;
}

bool cnpjInvalido(const CamposEntrada& c, const ContextoEntrada&) { return !S_CNPJ::Valida(c.cnpj); }
// The amount fields of the sheet's contribution and credit.
CampoEntrada sobreContribuicao() {
    // The name is worked out from the entry's sheet at the time of the check. One table serves
    // several sheets, so a fixed name would be wrong for "11"/"21" or for "27B"/"29B".
    return [](const CamposEntrada& c) { return campoContribuicao(c.ficha); };
}
CampoEntrada sobreCredito() {
    return [](const CamposEntrada& c) { return campoCredito(c.ficha); };
}
bool saldoVazio(const CamposEntrada& c, const ContextoEntrada&) { return c.vazio(cCAMPO_SALDO); }
// Some other record of the grid (the one being changed left out) matches the entry in every
// column of the key.
bool duplicadoOutro(const CamposEntrada& c, const std::vector<ColunaChave>& chave) {
    // An entry without an order number has no row of its own in the grid, so it is compared with
    // all of them.
    if (c.ordem.empty()) return duplicado(c, chave);
    CamposEntrada outros = c;
    // Column 0 holds the order number. Changing record "2" into the key of record "5" is refused,
    // because "5" is still there; saving "2" with its key untouched passes, because its own row is
    // gone. The rows are removed from a copy, so the entry keeps its list.
    std::erase_if(outros.linhas, [&](const std::vector<std::string>& l) { return !l.empty() && l[0] == c.ordem; });
    return duplicado(outros, chave);
}

}  // namespace

// Every sheet other than "11" and "21" gets the deferred name, an unknown one included. These
// names must match those in the form layouts, where the fields get their places.
std::string campoContribuicao(std::string_view ficha) {
    return ficha == "11" || ficha == "21" ? "ContribuicaoAdicionada" : "ContribuicaoDiferida";
}

// Makes the same split as campoContribuicao; the two must agree, since creditoMaior compares the
// fields they name.
std::string campoCredito(std::string_view ficha) {
    return ficha == "11" || ficha == "21" ? "CreditoAdicionado" : "CreditoDiferidoMes";
}

const ConjuntoRegras& regrasEntradaDiferimento() {
    // Built once and kept until the program ends, which lets the forms hold a pointer to it. The
    // credit is compared with the contribution only in the non-cumulative regime, as the
    // cumulative one has no typed credit. On "27B"/"29B" a later period has one code for both
    // regimes, on "11"/"21" one for each.
    static const ConjuntoRegras r{
        {"11", "21", "27B", "29B"},
        {
            {"regime de apuração não escolhido", {}, regimeDesconhecido,
             {{"11", R::Qualquer, "110090"}, {"21", R::Qualquer, "210090"}, {"27B", R::Qualquer, "271070"},
              {"29B", R::Qualquer, "291070"}}, sobre(campo::cRegime)},
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"11", R::NaoCumulativo, "110010"}, {"11", R::Cumulativo, "110050"},
              {"21", R::NaoCumulativo, "210010"}, {"21", R::Cumulativo, "210050"},
              {"27B", R::Qualquer, "271060"}, {"29B", R::Qualquer, "291060"}}, sobrePeriodo()},
            {"crédito maior que a contribuição", naoCumulativo, creditoMaior,
             {{"11", R::Qualquer, "110030"}, {"21", R::Qualquer, "210030"}, {"27B", R::Qualquer, "271020"},
              {"29B", R::Qualquer, "291020"}}, sobreCredito()},
            {"contribuição vazia", {}, contribuicaoVazia,
             {{"11", R::NaoCumulativo, "110020"}, {"11", R::Cumulativo, "110060"},
              {"21", R::NaoCumulativo, "210020"}, {"21", R::Cumulativo, "210060"},
              {"27B", R::NaoCumulativo, "271010"}, {"27B", R::Cumulativo, "271040"},
              {"29B", R::NaoCumulativo, "291010"}, {"29B", R::Cumulativo, "291040"}}, sobreContribuicao()},
            {"regime, origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // The numbers are grid columns, with the order number at 0. Column 3 is not
                 // compared, so type comes at 4, and year and month follow at 5 and 6.
                 return duplicado(c, {{1, textoRegime}, {2, textoOrigem}, {4, textoTipo}, {5, textoAno}, {6, textoMes}});
             },
             {{"11", R::NaoCumulativo, "110040"}, {"11", R::Cumulativo, "110070"},
              {"21", R::NaoCumulativo, "210040"}, {"21", R::Cumulativo, "210070"},
              {"27B", R::NaoCumulativo, "271030"}, {"27B", R::Cumulativo, "271050"},
              {"29B", R::NaoCumulativo, "291030"}, {"29B", R::Cumulativo, "291050"}}, sobre(campo::cRegime)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaSucedidasDiferidas() {
    // Adds the succeeded company's checks to those of the cascade. Unlike the table of "11"/"21",
    // the credit check has no regime condition here and carries a code for each regime.
    static const ConjuntoRegras r{
        {"27A", "29A"},
        {
            {"CNPJ da sucedida inválido", {},
             [](const CamposEntrada& c, const ContextoEntrada&) { return !S_CNPJ::Valida(c.cnpj); },
             {{"27A", R::Qualquer, "270010"}, {"29A", R::Qualquer, "290010"}}, sobre(campo::cCNPJ)},
            {"sucedida com a raiz do declarante", {}, raizDoDeclarante,
             {{"27A", R::Qualquer, "270020"}, {"29A", R::Qualquer, "290020"}}, sobre(campo::cCNPJ)},
            {"data do evento incompleta ou inválida", {}, dataInvalida,
             {{"27A", R::Qualquer, "270030"}, {"29A", R::Qualquer, "290030"}}, sobre(campo::cData)},
            {"evento depois do último dia do período", {}, eventoAposPeriodoFinal,
             {{"27A", R::Qualquer, "270040"}, {"29A", R::Qualquer, "290040"}}, sobre(campo::cData)},
            {"regime de apuração não escolhido", {}, regimeDesconhecido,
             {{"27A", R::Qualquer, "270130"}, {"29A", R::Qualquer, "290130"}}, sobre(campo::cRegime)},
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"27A", R::NaoCumulativo, "270050"}, {"27A", R::Cumulativo, "270090"},
              {"29A", R::NaoCumulativo, "290050"}, {"29A", R::Cumulativo, "290090"}}, sobrePeriodo()},
            {"mês do evento antes do período do diferimento", {}, eventoAntesDoPeriodo,
             {{"27A", R::Qualquer, "270055"}, {"29A", R::Qualquer, "290055"}}, sobre(campo::cData)},
            {"contribuição diferida vazia", {}, contribuicaoVazia,
             {{"27A", R::NaoCumulativo, "270060"}, {"27A", R::Cumulativo, "270100"},
              {"29A", R::NaoCumulativo, "290060"}, {"29A", R::Cumulativo, "290100"}}, sobreContribuicao()},
            {"crédito diferido maior que a contribuição diferida", {}, creditoMaior,
             {{"27A", R::NaoCumulativo, "270070"}, {"27A", R::Cumulativo, "270140"},
              {"29A", R::NaoCumulativo, "290070"}, {"29A", R::Cumulativo, "290140"}}, sobreCredito()},
            {"sucedida, regime, origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // The four columns of the company and its event shift the cascade by four, so
                 // regime moves from 1 to 5 and type from 4 to 8. The CNPJ is compared by its
                 // root, so two establishments of one company count as the same. Event and date
                 // are not in the key: another date does not make the same credit a new one.
                 return duplicado(c, {{1, textoCNPJ, Comparacao::RaizCNPJ},
                                      {5, textoRegime},
                                      {6, textoOrigem},
                                      {8, textoTipo},
                                      {9, textoAno},
                                      {10, textoMes}});
             },
             {{"27A", R::NaoCumulativo, "270080"}, {"27A", R::Cumulativo, "270110"},
              {"29A", R::NaoCumulativo, "290080"}, {"29A", R::Cumulativo, "290110"}}, sobre(campo::cCNPJ)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaDiferidosMes() {
    // These sheets carry no period of their own, so there is no period check and no year or month
    // in the duplicate key.
    static const ConjuntoRegras r{
        {"12", "22"},
        {
            {"regime de apuração não escolhido", {}, regimeDesconhecido,
             {{"12", R::Qualquer, "120120"}, {"22", R::Qualquer, "220120"}}, sobre(campo::cRegime)},
            {"contribuição diferida vazia", {}, contribuicaoVazia,
             {{"12", R::NaoCumulativo, "120010"}, {"12", R::Cumulativo, "120040"},
              {"22", R::NaoCumulativo, "220010"}, {"22", R::Cumulativo, "220040"}}, sobreContribuicao()},
            // Equal amounts pass.
            {"crédito diferido maior que a contribuição diferida", {}, creditoMaior,
             {{"12", R::NaoCumulativo, "120020"}, {"12", R::Cumulativo, "120110"},
              {"22", R::NaoCumulativo, "220020"}, {"22", R::Cumulativo, "220110"}}, sobreCredito()},
            {"regime, origem e tipo já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // Regime, origin and type have the same column numbers as on the eight-column
                 // form. One record is allowed for each combination of the three.
                 return duplicado(c, {{1, textoRegime}, {2, textoOrigem}, {4, textoTipo}});
             },
             {{"12", R::NaoCumulativo, "120030"}, {"12", R::Cumulativo, "120050"},
              {"22", R::NaoCumulativo, "220030"}, {"22", R::Cumulativo, "220050"}}, sobre(campo::cRegime)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaSaldosTransferidos() {
    // There is no regime on these sheets, hence no check for a missing one and a single code for
    // each error and sheet. The test of the event's month is the one used for "27A"/"29A", but
    // here the refusal points to the period instead of the date.
    static const ConjuntoRegras r{
        {"26A", "28A"},
        {
            {"CNPJ da sucedida inválido", {}, cnpjInvalido,
             {{"26A", R::Qualquer, "260010"}, {"28A", R::Qualquer, "280010"}}, sobre(campo::cCNPJ)},
            {"sucedida com a raiz do declarante", {}, raizDoDeclarante,
             {{"26A", R::Qualquer, "260020"}, {"28A", R::Qualquer, "280020"}}, sobre(campo::cCNPJ)},
            {"data do evento incompleta ou inválida", {}, dataInvalida,
             {{"26A", R::Qualquer, "260030"}, {"28A", R::Qualquer, "280030"}}, sobre(campo::cData)},
            {"evento depois do último dia do período", {}, eventoAposPeriodoFinal,
             {{"26A", R::Qualquer, "260040"}, {"28A", R::Qualquer, "280040"}}, sobre(campo::cData)},
            {"período do crédito posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"26A", R::Qualquer, "260050"}, {"28A", R::Qualquer, "280050"}}, sobrePeriodo()},
            {"período do crédito posterior ao mês do evento", {}, eventoAntesDoPeriodo,
             {{"26A", R::Qualquer, "260055"}, {"28A", R::Qualquer, "280055"}}, sobrePeriodo()},
            {"saldo disponível vazio", {}, saldoVazio,
             {{"26A", R::Qualquer, "260060"}, {"28A", R::Qualquer, "280060"}}, sobre(cCAMPO_SALDO)},
            {"sucedida, origem, tipo e período já informados", {},
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // This row has no inclusion condition, so it also runs on a change;
                 // duplicadoOutro keeps the record from matching itself. Without a regime column,
                 // origin takes column 5 and the later ones sit one place lower than on
                 // "27A"/"29A".
                 return duplicadoOutro(c, {{1, textoCNPJ, Comparacao::RaizCNPJ},
                                           {5, textoOrigem},
                                           {7, textoTipo},
                                           {8, textoAno},
                                           {9, textoMes}});
             },
             {{"26A", R::Qualquer, "260070"}, {"28A", R::Qualquer, "280070"}}, sobre(campo::cCNPJ)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaSaldosAte3112() {
    // Only an empty balance and a repeated credit are checked here; the sheets have no succeeded
    // company, event or regime to test.
    static const ConjuntoRegras r{
        {"26B", "28B"},
        {
            {"saldo disponível vazio", {}, saldoVazio,
             {{"26B", R::Qualquer, "261010"}, {"28B", R::Qualquer, "281010"}}, sobre(cCAMPO_SALDO)},
            {"origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // With no regime and no company, origin is the first column after the order
                 // number, and type, year and month come at 3, 4 and 5.
                 return duplicado(c, {{1, textoOrigem}, {3, textoTipo}, {4, textoAno}, {5, textoMes}});
             },
             {{"26B", R::Qualquer, "261020"}, {"28B", R::Qualquer, "281020"}}, sobre(campo::cOrigem)},
        }};
    return r;
}

}  // namespace zezav
