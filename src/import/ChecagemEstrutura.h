#pragma once
// The structure check of an import file (phase I), as data: the record-type catalogue in the
// order the dispatch tries it, the families of sheet records (length, key fields, the field
// order of a repeated key) and the rules of record R01 as rows (rule, field, condition, code,
// rules it leaves out), with the period-end rule as a table of cases.
//
// Lengths and key offsets come from the record-field descriptions of the stored and delivery
// files, plus the ten-digit check value that ends every record of the file.

#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// How the dispatch treats a record type of the catalogue.
enum class RegraTipoRegistro {
    DadosIniciais,        // R01: Parts of the key record
    DadosCadastrais,      // R02: counted once, length, company name and UF against the header
    Representante,        // R03: counted once, length
    FamiliaFicha,         // product registration, line, product calculation and credit records
    ControleCredito,      // R14, R24: key of the credit type, length
    Retido,               // R30: key of paying source and revenue code, length by layout version
};

struct TipoRegistroCatalogo {
    std::string tipo;        // "R01 ", "R04A"
    std::string_view ficha;  // "01", "04A"
    RegraTipoRegistro regra;
};

// Rows 1 to 48 of the catalogue, in dispatch order; the parameter, receipt, closing and second
// header records and the records of no known type follow them in the dispatch routine itself.
const std::vector<TipoRegistroCatalogo>& catalogoTiposRegistro();

// The name of the stored statement the import of an R01 record would create: the acronym, the
// CNPJ, the periodicity, the month, the special-situation key, the situation's date when there
// is one and the exclusion flag ("0" written "2"), joined by "-", then ".DEM".
std::string nomeArquivoGeradoImportacao(std::string_view registroR01, std::string_view chaveSituacao);

}  // namespace zezav
