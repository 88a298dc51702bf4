#pragma once
// Entry checks of the list sheets: pure functions over the values of an entry (CamposEntrada)
// and three values of the statement (ContextoEntrada), written as tables of rules in the order
// they run. The first rule that applies and refuses names its message code for the sheet (and,
// on the deferral and balance sheets, the regime) and the field it is about, which takes the
// focus once the message is read; no rule refusing lets the entry through.
//
// A rule set covers its sheets; an entry of any other sheet passes it. Every refusal has its
// code: a check never ends without telling the user why.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/credits/CamposLista.h"

namespace zezav {

using CondicaoEntrada = std::function<bool(const CamposEntrada&, const ContextoEntrada&)>;

// The regime an entry's code depends on.
enum class RegimeEntrada { Qualquer, NaoCumulativo, Cumulativo };
RegimeEntrada regimeEntrada(const CamposEntrada& campos);

struct CodigoEntrada {
    std::string_view ficha;
    RegimeEntrada regime = RegimeEntrada::Qualquer;  // Qualquer: the code of every regime
    std::string_view codigo;
};

// The field a refusal is about (a field name of CamposLista, or an amount's record field).
using CampoEntrada = std::function<std::string(const CamposEntrada&)>;

struct RegraEntrada {
    std::string_view descricao;
    // The situation in which the rule applies (always when empty).
    CondicaoEntrada quando;
    CondicaoEntrada recusa;
    std::vector<CodigoEntrada> codigos;
    // The field to correct (empty: the form's first usable field).
    CampoEntrada campo;

    // The code for the sheet and regime; nothing when the rule has none.
    std::optional<std::string> codigo(std::string_view ficha, RegimeEntrada regime) const;
};

struct ConjuntoRegras {
    std::vector<std::string_view> fichas;
    std::vector<RegraEntrada> regras;
    bool cobre(std::string_view ficha) const;
};

// The code of the first rule that refuses the entry; nothing when the entry passes (or belongs
// to a sheet the set does not cover). A rule that refuses without a code for the sheet gives
// the empty text.
std::optional<std::string> criticar(const ConjuntoRegras& regras, const CamposEntrada& campos,
                                    const ContextoEntrada& contexto);

// A refusal: its code (as criticar gives it) and the field it is about ("" when the rule names
// none).
struct RecusaEntrada {
    std::string codigo;
    std::string campo;
};
std::optional<RecusaEntrada> recusarEntrada(const ConjuntoRegras& regras, const CamposEntrada& campos,
                                            const ContextoEntrada& contexto);

// The fields the rules speak of: one field; the period (the year while none is chosen, else the
// month).
CampoEntrada sobre(std::string_view campo);
CampoEntrada sobrePeriodo();

// ---------------------------------------------------------------- pieces of rules
// How a grid column is compared with a field in a duplicate test.
enum class Comparacao {
    Texto,         // the texts, exactly
    RaizCNPJ,      // the first eight digits of two CNPJs (separators dropped)
    CNPJCompleto,  // all fourteen digits (separators dropped)
    Numero,        // as whole numbers (a code "0123" is 123)
};
struct ColunaChave {
    int coluna;
    std::function<std::string(const CamposEntrada&)> campo;
    Comparacao comparacao = Comparacao::Texto;
};
// True when some grid row matches the entry in every column of the key.
bool duplicado(const CamposEntrada& campos, const std::vector<ColunaChave>& chave);
// The field texts a key compares.
std::string textoRegime(const CamposEntrada& c);
std::string textoOrigem(const CamposEntrada& c);
std::string textoTipo(const CamposEntrada& c);
std::string textoAno(const CamposEntrada& c);
std::string textoMes(const CamposEntrada& c);
std::string textoCNPJ(const CamposEntrada& c);
// The digits of a text (a CNPJ shown with its separators gives its fourteen digits).
std::string soDigitos(std::string_view texto);

// The period chosen is missing or later than the statement's month.
bool periodoPosterior(const CamposEntrada& c, const ContextoEntrada& x);
bool periodoDoMes(const CamposEntrada& c, const ContextoEntrada& x);
bool periodoAnterior(const CamposEntrada& c, const ContextoEntrada& x);
// The statement's month lies more than sixty months after the period chosen.
bool alemDeSessentaMeses(const CamposEntrada& c, const ContextoEntrada& x);
// The CNPJ typed has the root (first eight digits) of the statement's company.
bool raizDoDeclarante(const CamposEntrada& c, const ContextoEntrada& x);
bool emInclusao(const CamposEntrada& c, const ContextoEntrada&);
bool emAlteracao(const CamposEntrada& c, const ContextoEntrada&);

// ---------------------------------------------------------------- the credit sheets' sets
// "13A"/"23A": credits of the month.
const ConjuntoRegras& regrasEntradaCreditosMes();
// "13B"/"23B": credits of succeeded companies.
const ConjuntoRegras& regrasEntradaCreditosSucedidas();
// "30": retained at source.
const ConjuntoRegras& regrasEntradaRetidos();

}  // namespace zezav
