#include "sheets/deferral/RegrasDiferimento.h"

#include "core/Texto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"

namespace zezav {

namespace {

using R = RegimeEntrada;

bool regimeDesconhecido(const CamposEntrada& c, const ContextoEntrada&) {
    return regimeEntrada(c) == RegimeEntrada::Qualquer;
}
bool naoCumulativo(const CamposEntrada& c, const ContextoEntrada&) {
    return regimeEntrada(c) == RegimeEntrada::NaoCumulativo;
}
bool contribuicaoVazia(const CamposEntrada& c, const ContextoEntrada&) { return c.vazio(campoContribuicao(c.ficha)); }
bool creditoMaior(const CamposEntrada& c, const ContextoEntrada&) {
    return c.valor(campoCredito(c.ficha)).value_or(Decimal{}) > c.valor(campoContribuicao(c.ficha)).value_or(Decimal{});
}
std::string dataComBarras(std::string_view digitos) {
    const std::string d(digitos);
    return d.size() == 8 ? d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4) : d;
}
bool dataInvalida(const CamposEntrada& c, const ContextoEntrada&) {
    const std::string d = std::string(aparar(c.data));
    return d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos ||
           !S_Calendario::ValidaData(dataComBarras(d));
}
bool eventoAposPeriodoFinal(const CamposEntrada& c, const ContextoEntrada& x) {
    const std::string fim = S_Calendario::formataDataAAAAMMDD(x.PeriodoFinal, 1);
    return S_Calendario::ComparaData(dataComBarras(c.data), fim, 8, 1) == "1";
}
// The event's month lies before the deferral period chosen.
bool eventoAntesDoPeriodo(const CamposEntrada& c, const ContextoEntrada&) {
    auto p = c.periodo();
    if (!p || c.data.size() != 8) return false;
    const long evento = std::stol(c.data.substr(4, 4) + c.data.substr(2, 2));
    return evento < *p;
}

}  // namespace

std::string campoContribuicao(std::string_view ficha) {
    return ficha == "11" || ficha == "21" ? "ContribuicaoAdicionada" : "ContribuicaoDiferida";
}

std::string campoCredito(std::string_view ficha) {
    return ficha == "11" || ficha == "21" ? "CreditoAdicionado" : "CreditoDiferidoMes";
}

const ConjuntoRegras& regrasEntradaDiferimento() {
    static const ConjuntoRegras r{
        {"11", "21", "27B", "29B"},
        {
            {"regime de apuração não escolhido", {}, regimeDesconhecido,
             {{"11", R::Qualquer, "110090"}, {"21", R::Qualquer, "210090"}, {"27B", R::Qualquer, "271070"},
              {"29B", R::Qualquer, "291070"}}},
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"11", R::NaoCumulativo, "110010"}, {"11", R::Cumulativo, "110050"},
              {"21", R::NaoCumulativo, "210010"}, {"21", R::Cumulativo, "210050"},
              {"27B", R::Qualquer, "271060"}, {"29B", R::Qualquer, "291060"}}},
            {"crédito maior que a contribuição", naoCumulativo, creditoMaior,
             {{"11", R::Qualquer, "110030"}, {"21", R::Qualquer, "210030"}, {"27B", R::Qualquer, "271020"},
              {"29B", R::Qualquer, "291020"}}},
            {"contribuição vazia", {}, contribuicaoVazia,
             {{"11", R::NaoCumulativo, "110020"}, {"11", R::Cumulativo, "110060"},
              {"21", R::NaoCumulativo, "210020"}, {"21", R::Cumulativo, "210060"},
              {"27B", R::NaoCumulativo, "271010"}, {"27B", R::Cumulativo, "271040"},
              {"29B", R::NaoCumulativo, "291010"}, {"29B", R::Cumulativo, "291040"}}},
            {"regime, origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 return duplicado(c, {{1, textoRegime}, {2, textoOrigem}, {4, textoTipo}, {5, textoAno}, {6, textoMes}});
             },
             {{"11", R::NaoCumulativo, "110040"}, {"11", R::Cumulativo, "110070"},
              {"21", R::NaoCumulativo, "210040"}, {"21", R::Cumulativo, "210070"},
              {"27B", R::NaoCumulativo, "271030"}, {"27B", R::Cumulativo, "271050"},
              {"29B", R::NaoCumulativo, "291030"}, {"29B", R::Cumulativo, "291050"}}},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaSucedidasDiferidas() {
    static const ConjuntoRegras r{
        {"27A", "29A"},
        {
            {"CNPJ da sucedida inválido", {},
             [](const CamposEntrada& c, const ContextoEntrada&) { return !S_CNPJ::Valida(c.cnpj); },
             {{"27A", R::Qualquer, "270010"}, {"29A", R::Qualquer, "290010"}}},
            {"sucedida com a raiz do declarante", {}, raizDoDeclarante,
             {{"27A", R::Qualquer, "270020"}, {"29A", R::Qualquer, "290020"}}},
            {"data do evento incompleta ou inválida", {}, dataInvalida,
             {{"27A", R::Qualquer, "270030"}, {"29A", R::Qualquer, "290030"}}},
            {"evento depois do último dia do período", {}, eventoAposPeriodoFinal,
             {{"27A", R::Qualquer, "270040"}, {"29A", R::Qualquer, "290040"}}},
            {"regime de apuração não escolhido", {}, regimeDesconhecido,
             {{"27A", R::Qualquer, "270130"}, {"29A", R::Qualquer, "290130"}}},
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"27A", R::NaoCumulativo, "270050"}, {"27A", R::Cumulativo, "270090"},
              {"29A", R::NaoCumulativo, "290050"}, {"29A", R::Cumulativo, "290090"}}},
            {"mês do evento antes do período do diferimento", {}, eventoAntesDoPeriodo,
             {{"27A", R::Qualquer, "270055"}, {"29A", R::Qualquer, "290055"}}},
            {"contribuição diferida vazia", {}, contribuicaoVazia,
             {{"27A", R::NaoCumulativo, "270060"}, {"27A", R::Cumulativo, "270100"},
              {"29A", R::NaoCumulativo, "290060"}, {"29A", R::Cumulativo, "290100"}}},
            {"crédito diferido maior que a contribuição diferida", {}, creditoMaior,
             {{"27A", R::NaoCumulativo, "270070"}, {"27A", R::Cumulativo, "270140"},
              {"29A", R::NaoCumulativo, "290070"}, {"29A", R::Cumulativo, "290140"}}},
            {"sucedida, regime, origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 return duplicado(c, {{1, textoCNPJ, Comparacao::RaizCNPJ},
                                      {5, textoRegime},
                                      {6, textoOrigem},
                                      {8, textoTipo},
                                      {9, textoAno},
                                      {10, textoMes}});
             },
             {{"27A", R::NaoCumulativo, "270080"}, {"27A", R::Cumulativo, "270110"},
              {"29A", R::NaoCumulativo, "290080"}, {"29A", R::Cumulativo, "290110"}}},
        }};
    return r;
}

}  // namespace zezav
