#pragma once
// The checks the import driver runs itself, on the records of the registration and
// representative sheets ("02", "03"), the product registers ("04A" to "05B"), the product
// calculation sheets ("09A" to "20B"), the credit control ("14", "24") and the amounts retained
// at source ("30"), written as data: each check is a list of rows (the test, the field it reads
// by its name in the record-field description, the code of its item, and whether a failure ends
// the rows of its group) that one routine runs in order.
//
// A field's order in the items is its place in its record's description ("02" the field after
// the record type), unless the row names another.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/ValoresDemonstrativo.h"
#include "reference/S_Produto.h"

namespace zezav {

enum class TesteDriver {
    Admissao,            // fails when the row's condition holds for the statement (item with no field)
    ZeroLargura,         // numeric text, as wide as the field once trimmed, of value zero
    UF,                  // a state code of the table
    UFOuBranco,          // blank, or a state code of the table
    Digitos,             // digits, points and blanks only
    CNPJDoDemonstrativo, // the statement's own CNPJ
    RaizDiferente,       // fails when the field's first eight characters are the statement's root
    CNPJ,                // a valid company number
    CPF,                 // a valid person number
    Nome,                // at least three characters once trimmed
    TipoLogradouro,      // blank, or a street type of the table (then written in its plain form)
    Numerico,            // the numeric field check at the field's width (it adds its own item)
    NaoZero,             // the numeric value is not zero
    MesDoDemonstrativo,  // the statement's month, as text
    NaLista,             // "|field|" occurs in the row's list
    SemTransferencia,    // zero unless the statement takes credits transferred by succeeded companies
    AlgumNaoZero,        // the field or the row's second field has a value other than zero
    // Products: the code in the record type's table (the row in force in the statement's
    // month), still in force, begun, and allowed by the regime and the qualification; the code
    // registered by this file's register; the rate of the product's table row.
    ProdutoNaTabela,
    ProdutoNaoVencido,
    ProdutoIniciado,
    ProdutoRegime,
    ProdutoQualificacao,
    RegistrarProduto,    // never fails: enters the code in the register's list
    ProdutoRegistrado,   // fails with the row's code and then its second code
    AliquotaProduto,     // not tried when the rate field already has an item
    ReceitaNaTabela,     // a revenue code of the table, compared as a whole number
};

struct RegraDriver {
    TesteDriver teste;
    std::string_view campo = {};   // the field by its description's name; "" for the record
    std::string_view codigo = {};  // the item's code; "" when the test adds its own or none
    int grupo = 0;                 // rows of one group may end it
    bool encerra = false;          // a failure skips the remaining rows of the group
    std::string_view parametro = {};  // NaLista: the list; AlgumNaoZero: the second field; ProdutoRegistrado: the second code
    std::string_view ordem = {};      // the items' field order when it is not the field's
    CondicaoDemonstrativo condicao = nullptr;  // Admissao
};

// What a check of the driver reads besides the record: the statement's values, the product
// table and register list of a product record, the registers filled so far.
struct ContextoChecagemDriver {
    const ValoresDemonstrativo& demonstrativo;
    TabelaProduto tabela = TabelaProduto::ADContribuinte;
    std::string* codigosProdutos = nullptr;  // "|code||code|" of the record's register
};

// The rows of a record type ("R02 ", "R04A", "R30 "...); nullptr for a type the driver does not
// check itself. The rows name fields: the layout they are read in is the record's.
const std::vector<RegraDriver>* regrasDriver(std::string_view tipoRegistro);
// A revenue code field as the table writes its codes (four digits, zeros on the left), when it
// holds a whole number of at most four digits; nothing otherwise.
std::optional<std::string> codigoReceitaImportacao(std::string_view campo);
// The product table a product record's type reads ("R04A", "R09A", "R19A" ...).
TabelaProduto tabelaProdutoDoTipo(std::string_view tipoRegistro);

}  // namespace zezav
