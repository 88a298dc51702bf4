/*
 * Decides whether an entry of the credit and retained-at-source sheets may be accepted, by walking
 * a table of rules and stopping at the first one that refuses. The tables at the end are put
 * together from the small conditions above them; a row joins a situation, a refusal test, the
 * message codes and the field to correct. Control runs from recusarEntrada through quando and
 * recusa to the refusal, of which criticar keeps just the code. Since the first refusal wins, the
 * order of the rows is part of the behaviour: later rows can count on what earlier ones have
 * turned away.
 */
#include "sheets/credits/RegrasEntrada.h"

#include <algorithm>

#include "core/Texto.h"
#include "reference/S_CNPJ.h"

namespace zezav {

// A text that is neither of the two constants gives Qualquer, and codigo then finds just the rows
// that are themselves written for Qualquer.
RegimeEntrada regimeEntrada(const CamposEntrada& campos) {
    if (campos.regime.texto == cREGIME_NAO_CUMULATIVO) return RegimeEntrada::NaoCumulativo;
    if (campos.regime.texto == cREGIME_CUMULATIVO) return RegimeEntrada::Cumulativo;
    return RegimeEntrada::Qualquer;
}

// The first matching row wins, so a row for one regime must stand before a Qualquer row of the
// same sheet, or it is never reached.
std::optional<std::string> RegraEntrada::codigo(std::string_view ficha, RegimeEntrada regime) const {
    for (const auto& c : codigos)
        if (c.ficha == ficha && (c.regime == RegimeEntrada::Qualquer || c.regime == regime))
            return std::string(c.codigo);
    return std::nullopt;
}

bool ConjuntoRegras::cobre(std::string_view ficha) const {
    return std::find(fichas.begin(), fichas.end(), ficha) != fichas.end();
}

std::optional<RecusaEntrada> recusarEntrada(const ConjuntoRegras& regras, const CamposEntrada& campos,
                                            const ContextoEntrada& contexto) {
    if (!regras.cobre(campos.ficha)) return std::nullopt;
    const RegimeEntrada regime = regimeEntrada(campos);
    for (const auto& r : regras.regras) {
        // A quando written as {} is an empty std::function, which tests false here, so the rule
        // goes straight to recusa; calling it untested would throw std::bad_function_call.
        if (r.quando && !r.quando(campos, contexto)) continue;
        if (r.recusa(campos, contexto))
            return RecusaEntrada{r.codigo(campos.ficha, regime).value_or(std::string()),
                                 r.campo ? r.campo(campos) : std::string()};
    }
    return std::nullopt;
}

std::optional<std::string> criticar(const ConjuntoRegras& regras, const CamposEntrada& campos,
                                    const ContextoEntrada& contexto) {
    // An empty code is still a refusal, so a caller has to test the optional and not the text.
    if (auto r = recusarEntrada(regras, campos, contexto)) return r->codigo;
    return std::nullopt;
}

CampoEntrada sobre(std::string_view campo) {
    // The name is copied into the closure because the closure outlives this call, while the view
    // may point to text that does not.
    return [c = std::string(campo)](const CamposEntrada&) { return c; };
}

CampoEntrada sobrePeriodo() {
    return [](const CamposEntrada& c) { return std::string(c.ano.dado ? campo::cMes : campo::cAno); };
}

std::string soDigitos(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

bool duplicado(const CamposEntrada& campos, const std::vector<ColunaChave>& chave) {
    for (const auto& linha : campos.linhas) {
        // Starts true and is narrowed column by column, so a row matches when no column of the key
        // has set it to false; an empty key would match the first row there is.
        bool igual = true;
        for (const auto& k : chave) {
            // A column the row does not have is read as empty text instead of indexing past its
            // end.
            const std::string coluna =
                k.coluna >= 0 && k.coluna < static_cast<int>(linha.size()) ? linha[static_cast<std::size_t>(k.coluna)] : "";
            const std::string valor = k.campo(campos);
            switch (k.comparacao) {
                case Comparacao::Texto: igual = coluna == valor; break;
                case Comparacao::RaizCNPJ:
                    igual = soDigitos(coluna).substr(0, S_CNPJ::TamanhoNucleo) ==
                            soDigitos(valor).substr(0, S_CNPJ::TamanhoNucleo);
                    break;
                case Comparacao::Numero: {
                    const std::string a = soDigitos(coluna), b = soDigitos(valor);
                    // Nine digits at most keep stol within a 32-bit long (999999999 fits), and an
                    // empty side never matches. "0123" and "123" both become 123 and are equal; a
                    // longer text counts as different, even from itself.
                    igual = !a.empty() && !b.empty() && a.size() <= 9 && b.size() <= 9 && std::stol(a) == std::stol(b);
                    break;
                }
                case Comparacao::CNPJCompleto:
                    igual = soDigitos(coluna).substr(0, S_CNPJ::Tamanho) == soDigitos(valor).substr(0, S_CNPJ::Tamanho);
                    break;
            }
            // One differing column settles the row; without this stop the next column would
            // overwrite igual and hide the difference.
            if (!igual) break;
        }
        if (igual) return true;
    }
    return false;
}

std::string textoRegime(const CamposEntrada& c) { return c.regime.texto; }
std::string textoOrigem(const CamposEntrada& c) { return c.origem.texto; }
std::string textoTipo(const CamposEntrada& c) { return c.tipo.texto; }
std::string textoAno(const CamposEntrada& c) { return c.ano.texto; }
std::string textoMes(const CamposEntrada& c) { return c.mes.texto; }
std::string textoCNPJ(const CamposEntrada& c) { return c.cnpj; }

// A missing period counts as a refusal here, while the three tests below answer false for it. This
// rule therefore has to be in the table for an entry without a period to be stopped.
bool periodoPosterior(const CamposEntrada& c, const ContextoEntrada& x) {
    auto p = c.periodo();
    return !p || *p > x.mes();
}
bool periodoDoMes(const CamposEntrada& c, const ContextoEntrada& x) {
    auto p = c.periodo();
    return p && *p == x.mes();
}
bool periodoAnterior(const CamposEntrada& c, const ContextoEntrada& x) {
    auto p = c.periodo();
    return p && *p < x.mes();
}
// The limit itself still passes: for a period of January 2004 the sum gives January 2009, so a
// statement of January 2009 is accepted and one of February 2009 is refused.
bool alemDeSessentaMeses(const CamposEntrada& c, const ContextoEntrada& x) {
    auto p = c.periodo();
    return p && x.mes() > somarMeses(*p, 60);
}
// Blanks at the ends are trimmed but separators inside are kept, unlike in duplicado, so both
// CNPJs must come written in the same form for their first characters to be comparable.
bool raizDoDeclarante(const CamposEntrada& c, const ContextoEntrada& x) {
    return std::string(aparar(c.cnpj)).substr(0, S_CNPJ::TamanhoNucleo) ==
           std::string(aparar(x.CNPJ)).substr(0, S_CNPJ::TamanhoNucleo);
}
// The mode is compared as exact text; in any mode other than "INCL" and "ALTE" the rules bound to
// these two conditions are skipped.
bool emInclusao(const CamposEntrada& c, const ContextoEntrada&) { return c.modo == "INCL"; }
bool emAlteracao(const CamposEntrada& c, const ContextoEntrada&) { return c.modo == "ALTE"; }

namespace {

bool cnpjInvalido(const CamposEntrada& c, const ContextoEntrada&) { return !S_CNPJ::Valida(c.cnpj); }

// The field name is held by value, because the condition is kept in a static table long after this
// call has returned.
CondicaoEntrada vazio(std::string nome) {
    return [nome](const CamposEntrada& c, const ContextoEntrada&) { return c.vazio(nome); };
}
// The first amount is greater than the second (an empty amount counts as zero).
CondicaoEntrada maior(std::string a, std::string b) {
    return [a, b](const CamposEntrada& c, const ContextoEntrada&) {
        return c.valor(a).value_or(Decimal{}) > c.valor(b).value_or(Decimal{});
    };
}

}  // namespace

const ConjuntoRegras& regrasEntradaCreditosMes() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The missing period is refused by the first row, which lets the rows after it work on
    // a period that exists.
    static const ConjuntoRegras r{
        {"13A", "23A"},
        {
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"13A", {}, "130010"}, {"23A", {}, "230010"}}, sobrePeriodo()},
            {"período mais de sessenta meses antes do mês", periodoAnterior, alemDeSessentaMeses,
             {{"13A", {}, "130015"}, {"23A", {}, "230015"}}, sobrePeriodo()},
            {"crédito descontado vazio na inclusão", emInclusao, vazio("CreditoDescontado"),
             {{"13A", {}, "130020"}, {"23A", {}, "230020"}}, sobre("CreditoDescontado")},
            {"crédito descontado vazio na alteração", emAlteracao, vazio("CreditoDescontado"),
             {{"13A", {}, "130025"}, {"23A", {}, "230025"}}, sobre("CreditoDescontado")},
            {"crédito descontado maior que o total apurado", periodoDoMes,
             maior("CreditoDescontado", "CreditoApuradoTotal"), {{"13A", {}, "130030"}, {"23A", {}, "230030"}},
             sobre("CreditoDescontado")},
            {"origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // The numbers are grid columns and must follow the grid's column order; column 2
                 // is left out of the key. The texts are compared exactly, so a row repeats the
                 // entry when origin, type, year and month all read the same.
                 return duplicado(c, {{1, textoOrigem}, {3, textoTipo}, {4, textoAno}, {5, textoMes}});
             },
             {{"13A", {}, "130040"}, {"23A", {}, "230040"}}, sobre(campo::cOrigem)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaCreditosSucedidas() {
    // The two CNPJ rows come first, so a wrong company is reported before anything about the
    // period or the amounts.
    static const ConjuntoRegras r{
        {"13B", "23B"},
        {
            {"CNPJ da sucedida inválido", {}, cnpjInvalido, {{"13B", {}, "131060"}, {"23B", {}, "231060"}},
             sobre(campo::cCNPJ)},
            {"sucedida com a raiz do declarante", {}, raizDoDeclarante, {{"13B", {}, "131070"}, {"23B", {}, "231070"}},
             sobre(campo::cCNPJ)},
            {"período posterior ao mês do demonstrativo", {}, periodoPosterior,
             {{"13B", {}, "131010"}, {"23B", {}, "231010"}}, sobrePeriodo()},
            {"crédito apurado vazio no mês do demonstrativo", periodoDoMes, vazio("CreditoApuradoMes"),
             {{"13B", {}, "131080"}, {"23B", {}, "231080"}}, sobre("CreditoApuradoMes")},
            {"crédito descontado maior que o apurado", periodoDoMes,
             [](const CamposEntrada& c, const ContextoEntrada& x) {
                 // An empty discount counts as zero in maior and could exceed a negative amount;
                 // the first test leaves the empty field to the inclusion and alteration rows
                 // further down, which have their own codes.
                 return !c.vazio("CreditoDescontado") && maior("CreditoDescontado", "CreditoApuradoMes")(c, x);
             },
             {{"13B", {}, "131050"}, {"23B", {}, "231050"}}, sobre("CreditoDescontado")},
            {"período mais de sessenta meses antes do mês", periodoAnterior, alemDeSessentaMeses,
             {{"13B", {}, "131015"}, {"23B", {}, "231015"}}, sobrePeriodo()},
            {"crédito descontado vazio na inclusão", emInclusao, vazio("CreditoDescontado"),
             {{"13B", {}, "131020"}, {"23B", {}, "231020"}}, sobre("CreditoDescontado")},
            {"crédito descontado vazio na alteração", emAlteracao, vazio("CreditoDescontado"),
             {{"13B", {}, "131025"}, {"23B", {}, "231025"}}, sobre("CreditoDescontado")},
            {"sucedida, origem, tipo e período já informados", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // The company is matched by its root, so 11.222.333/0001-XX and
                 // 11.222.333/0002-XX are the same succeeded company here, and a second entry with
                 // equal origin, type, year and month is refused.
                 return duplicado(c, {{1, textoCNPJ, Comparacao::RaizCNPJ},
                                      {2, textoOrigem},
                                      {4, textoTipo},
                                      {5, textoAno},
                                      {6, textoMes}});
             },
             {{"13B", {}, "131040"}, {"23B", {}, "231040"}}, sobre(campo::cCNPJ)},
        }};
    return r;
}

const ConjuntoRegras& regrasEntradaRetidos() {
    // The blank CNPJ is tested before the invalid one, so a field left blank or filled with spaces
    // gets 300010 and not 300020.
    static const ConjuntoRegras r{
        {"30"},
        {
            {"CNPJ da fonte pagadora vazio", {},
             [](const CamposEntrada& c, const ContextoEntrada&) { return aparar(c.cnpj).empty(); },
             {{"30", {}, "300010"}}, sobre(campo::cCNPJ)},
            {"CNPJ da fonte pagadora inválido", {}, cnpjInvalido, {{"30", {}, "300020"}}, sobre(campo::cCNPJ)},
            {"fonte pagadora com a raiz do declarante", {}, raizDoDeclarante, {{"30", {}, "300050"}},
             sobre(campo::cCNPJ)},
            {"código da receita não escolhido", {},
             [](const CamposEntrada& c, const ContextoEntrada&) { return !c.receita.dado; }, {{"30", {}, "300030"}},
             sobre(campo::cReceita)},
            // The revenue is compared by its code (hidden column 3), which a caption changed by a
            // table update does not hide.
            {"fonte pagadora e receita já informadas", emInclusao,
             [](const CamposEntrada& c, const ContextoEntrada&) {
                 // All fourteen digits count here, unlike in the succeeded companies' key: two
                 // establishments of one paying source may each have a row for the same revenue.
                 return duplicado(c, {{1, textoCNPJ, Comparacao::CNPJCompleto},
                                      {3,
                                       [](const CamposEntrada& e) {
                                           // No revenue gives empty text, which Comparacao::Numero
                                           // never matches; the rule above has already refused
                                           // such an entry.
                                           return e.receita.dado ? std::to_string(*e.receita.dado) : std::string();
                                       },
                                       Comparacao::Numero}});
             },
             {{"30", {}, "300040"}}, sobre(campo::cCNPJ)},
            {"base de cálculo vazia", {}, vazio("BaseCalculo"), {{"30", {}, "300060"}}, sobre("BaseCalculo")},
            // A locked PIS/Pasep field passes the focus on to the Cofins one.
            {"PIS/Pasep e Cofins retidos vazios", {},
             [](const CamposEntrada& c, const ContextoEntrada&) { return c.vazio("PisPasepRetido") && c.vazio("CofinsRetida"); },
             {{"30", {}, "300070"}}, sobre("PisPasepRetido")},
        }};
    return r;
}

}  // namespace zezav
