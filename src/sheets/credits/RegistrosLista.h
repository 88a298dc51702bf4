#pragma once
// The records of the list forms built from their fields, the texts their grids show, and the
// revenue codes that lock one of the retained amounts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "reference/Credito.h"
#include "reference/Receita.h"
#include "sheets/credits/CamposLista.h"

namespace zezav {

// An amount as a record keeps it: "#0.00" with the decimal comma; "0,00" when empty or zero.
std::string textoValorRegistro(const std::optional<Decimal>& valor);
// A record's amount as a grid shows it ("###,###,###,##0.#0": "1.234,50"); a text that is no
// number as it is.
std::string textoValorGrade(std::string_view texto);
// A record's amount as a number field takes it back; nothing when the text is no number.
std::optional<Decimal> valorDoRegistro(std::string_view texto);
// The period column: the year, "/" and the month's name ("2004/Janeiro").
std::string textoPeriodo(std::string_view ano, std::string_view mes);

// The credit record the fields describe (Part of every credit form):
// Ficha, the succeeded company's CNPJ and the event (when the form has them), the regime, the
// origin and type texts, the type code (the cumulative code in the cumulative regime), the year,
// the month with two digits, and every amount field into the record field of its name.
std::shared_ptr<E_Credito> montaCredito(const CamposEntrada& entrada, std::string_view codigoCumulativo);

// The retained record of sheet "30": the paying source's fourteen digits, the revenue caption
// and its four-digit code (the table's code, not a cut of the caption), and the three amounts.
std::shared_ptr<E_Retido> montaRetido(const CamposEntrada& entrada, const ColecaoReceitas& receitas);

// The revenue codes whose retention is of one contribution only: the other contribution's
// amount field is locked (and zero) while such a code is chosen.
struct TravaReceita {
    std::string_view campo;  // the amount field locked
    std::vector<std::string_view> codigos;
};
const std::vector<TravaReceita>& travasReceita();
// Whether the code (four digits, or the number) locks the amount field.
bool travadoPelaReceita(std::string_view campo, long codigoReceita);

}  // namespace zezav
