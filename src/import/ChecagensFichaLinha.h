#pragma once
// The per-sheet import checks of the line sheets ("06A" to "08C", "15A" to "18C", "25A", "25B"),
// written as data: one row per sheet (its columns, its number of value fields by layout version,
// its admission rule, the order of its steps and its zero rules), and one frame routine that
// runs a row against a record.
//
// A line-sheet record carries one column of one sheet for one month: the record type, the
// month, the column, n amounts of 14 characters and a rest of zeros up to the end of the record
// family (offsets and widths from the record-field description of the stored-statement files).

#include <string>
#include <string_view>
#include <vector>

#include "import/ValoresDemonstrativo.h"

namespace zezav {

// Which layout versions a rule row serves: all, those below 200, or 200 and above.
enum class LeiauteRegra { Todos, Antes200, Desde200 };

// One rule row on the value fields. It applies when the record's column is one of `colunas`
// ("" for any column) and the statement meets `condicao`; each listed field (by field order)
// that breaks it gives one item with the row's code and the field's order.
struct RegraCamposFicha {
    enum class Verificacao {
        Zero,         // the field's numeric value must be 0
        IgualValor08  // the field's value must equal the amount handed back by sheet 08A or 08B
    };
    std::string_view colunas;
    CondicaoDemonstrativo condicao;
    LeiauteRegra leiaute;
    std::string_view codigo;
    std::vector<int> campos;
    Verificacao verificacao = Verificacao::Zero;
};

// The steps of a line-sheet check, in the order a sheet row lists them.
enum class PassoFicha {
    Admissao,  // the statement's classification admits the sheet, else one 900080
    Mes,       // the record's month is the statement's, else 900120 "02"
    Resto,     // the rest after the value fields is numeric, full width and zero, else one 900130
    Coluna,    // the column is one of the sheet's, else 900140 "03"
    Regras,    // the sheet's rule rows, in order
    Valores,   // the value fields de..ate through the numeric field check
};
struct PassoFichaLinha {
    PassoFicha passo;
    int de = 1;   // Valores: first value field (1 = field order "04")
    int ate = 0;  // Valores: last value field; 0 for the sheet's last
};

struct FichaLinhaImportacao {
    std::string_view ficha;
    std::string_view colunas;  // "|01|02|03|"
    int camposAntes200;        // value fields of layouts below 200
    int camposDesde200;        // value fields of layouts 200 and above
    // Refusal stages: the first that holds refuses the sheet (one item, whatever the rest say).
    std::vector<CondicaoDemonstrativo> recusas;
    std::vector<PassoFichaLinha> passos;
    std::vector<RegraCamposFicha> regras;
};

// The row of a line sheet, or nullptr for a number of no such sheet.
const FichaLinhaImportacao* fichaLinhaImportacao(std::string_view ficha);
// Every row, in sheet order.
const std::vector<FichaLinhaImportacao>& fichasLinhaImportacao();
// True when the statement's classification admits the line sheet (no admission stage refuses
// it); False for a number of no line sheet.
bool fichaLinhaAdmitida(std::string_view ficha, const ValoresDemonstrativo& d);

}  // namespace zezav
