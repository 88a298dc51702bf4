#pragma once
// The entry fields of a list sheet's form, without a display: what each field is (a choice
// list, an amount, a CNPJ or a date), the state the form shows (enabled, items and choice,
// value, digits typed), and the values an entry check reads at OK.
//
// A field is named: the choice lists and the masked fields by the names below, an amount by the
// record field it is stored in ("CreditoDescontado", "BaseCalculo"). The entry checks, the
// field-state rules and the record builders all speak of fields by these names, so a new list
// form is its fields and its tables.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"

namespace zezav {

namespace campo {
inline constexpr std::string_view cCNPJ = "CNPJ";
inline constexpr std::string_view cEvento = "Evento";
inline constexpr std::string_view cData = "Data";
inline constexpr std::string_view cRegime = "Regime";
inline constexpr std::string_view cOrigem = "Origem";
inline constexpr std::string_view cTipo = "Tipo";
inline constexpr std::string_view cAno = "Ano";
inline constexpr std::string_view cMes = "Mes";
inline constexpr std::string_view cReceita = "Receita";
// The OK button, which the field-state rules open and lock like a field.
inline constexpr std::string_view cOK = "OK";
}  // namespace campo

// The two regimes of a deferral or balance record, as the lists show them and the records keep.
inline constexpr std::string_view cREGIME_CUMULATIVO = "Cumulativo";
inline constexpr std::string_view cREGIME_NAO_CUMULATIVO = "Não-Cumulativo";

// One entry of a choice list: the text shown and the number kept with it (a type code, a year,
// a month number, a revenue code).
struct ItemLista {
    std::string texto;
    long dado = 0;
    friend bool operator==(const ItemLista&, const ItemLista&) = default;
};

enum class TipoCampoLista { Lista, Valor, CNPJ, Data };

struct DefinicaoCampo {
    std::string nome;
    TipoCampoLista tipo = TipoCampoLista::Lista;
    std::string rotulo;
    // Amounts: the values the field takes, both included.
    Decimal minimo, maximo;
};

// What a field shows.
struct EstadoCampo {
    bool habilitado = false;
    // Choice lists.
    std::vector<ItemLista> itens;
    int indice = -1;
    // Amounts: nothing while empty.
    std::optional<Decimal> valor;
    // CNPJ and date: the digits typed (the masked field's value), "" when nothing.
    std::string digitos;

    bool escolhido() const { return indice >= 0 && indice < static_cast<int>(itens.size()); }
    // The choice's text ("" without a choice).
    std::string texto() const { return escolhido() ? itens[static_cast<std::size_t>(indice)].texto : std::string(); }
    std::optional<long> dado() const {
        if (!escolhido()) return std::nullopt;
        return itens[static_cast<std::size_t>(indice)].dado;
    }
    // Chooses the item with that text (no choice when none has it); true when found.
    bool escolherTexto(std::string_view texto);
    bool escolherDado(long dado);
    void esvaziar() {
        itens.clear();
        indice = -1;
    }
};

// A choice read by an entry check.
struct Escolha {
    std::string texto;
    std::optional<long> dado;
};

// What an entry check reads: the form's mode and sheet, its fields, and the rows of its grid.
struct CamposEntrada {
    std::string modo;  // "" viewing, "INCL", "ALTE"
    std::string ficha;
    Escolha regime, origem, tipo, ano, mes, evento, receita;
    std::string cnpj;  // the CNPJ field's digits
    std::string data;  // the date field's digits, DDMMAAAA
    // The amount fields by the record field they fill.
    std::map<std::string, std::optional<Decimal>, std::less<>> valores;
    // The grid's rows (column 0 the record's order), as the grid holds them.
    std::vector<std::vector<std::string>> linhas;
    // The order of the record being altered ("" while including): a check that compares the
    // entry with the other records leaves this row out.
    std::string ordem;

    std::optional<Decimal> valor(std::string_view nome) const;
    // An amount counts as empty when it has no value or is zero.
    bool vazio(std::string_view nome) const;
    // The period chosen, AAAAMM; nothing without a year and a month.
    std::optional<long> periodo() const;
};

// What an entry check reads of the open statement.
struct ContextoEntrada {
    std::string MesAno;        // "AAAAMM" (a "/" is ignored)
    std::string CNPJ;          // 14 digits
    std::string PeriodoFinal;  // "AAAAMMDD"

    // The statement's month as AAAAMM (0 when it is no number).
    long mes() const;
};

// A year-month AAAAMM moved by a number of calendar months.
long somarMeses(long anoMes, int meses);

}  // namespace zezav
