#pragma once
// The import checks of the credit lists ("11", "12", "13A", "13B", "21", "22", "23A", "23B") and
// of the balances of succeeded companies ("26A", "27A", "28A", "29A") as data: one row per sheet
// (its admission stages, the credit types it takes, its earliest-period rules, its year lists
// and the order of its rules) and one engine that runs a row against a credit-list record.
//
// Fields are named as in the record-field description of the credit list ("Mes", "Ano",
// "CodTipoCredito", "ContribuicaoAdicionada", ...); a field's order in the pending items is its
// place in that description ("02" for Mes).

#include <string>
#include <string_view>
#include <vector>

#include "import/ValoresDemonstrativo.h"

namespace zezav {


enum class RegraCredito {
    Admissao,            // the first refusal stage that holds gives one 900080
    MesValido,           // the month is 1 to 12 by its value, else 900140 "02"
    MesDoDemonstrativo,  // the month is the statement's, else 900120 "02"
    AnoDoDemonstrativo,  // the year is the statement's, else 900160 "03"
    // In the statement's year a later month gives codigoMesPosterior "02"; in another year the
    // earliest-period rules run (after, where the row asks, the form tests of month and year
    // and the sixty-month limit).
    PeriodoCredito,
    AnoCredito,          // a year after the statement's gives 900590 "03"; else the year lists
    TipoCredito,         // the credit type is one the sheet takes, else 900140 "08"
    TipoRegime,          // a credit type the regime, the import option or the qualification refuses
    CNPJSucedida,        // the succeeded company's CNPJ: digits, not the company's own, valid
    NumericoNaoZero,     // campos[0] passes the numeric check and is not zero, else 900140
    // campos[0] against campos[1]: with type 9 it must be zero (900140); otherwise it may not
    // exceed campos[1] (codigo).
    ComparaCredito,
    Numericos,           // the numeric check of each field of campos, in order
    CreditoApuradoMes,   // the credit of the month only in the statement's own period (900490)
    // In the statement's own period CreditoDescontado may not exceed campos[0] (codigo); in
    // another period it may not be zero (900140).
    CreditoDescontado,
    // campos[0] is zero for credit types 2, 3, 7 and 8 (900140), and outside the statement's
    // own period (900490).
    CreditoDiferido,
    Evento,              // the succession event is "01" to "04", else 900140 "06"
    // The event date: a valid date (900140 "07"); then, as the number AAAAMMDD, not before
    // 1996 (900600), not after the statement's period (900610), and the credit's period not
    // after the event's month (codigo).
    DataEvento,
};

struct PassoCredito {
    RegraCredito regra;
    std::vector<std::string_view> campos = {};
    std::string_view codigo = {};
};

// An earliest-period rule: a credit of one of `tipos` in `ano` may not be of the months listed
// (or, with excetoMeses, of any month but those listed).
struct PrazoInicialCredito {
    std::string_view codigo;
    std::string_view tipos;  // "|1|3|"
    std::string_view ano;
    std::string_view meses;  // "|01|02|"
    bool excetoMeses = false;
};

// A year list: a credit of one of `tipos` must be of a year from anoInicial to the last year
// of the lists (anoFinalListas).
struct AnosCredito {
    std::string_view codigo;
    std::string_view tipos;
    int anoInicial;
};

struct FichaCreditoImportacao {
    std::string_view ficha;
    std::vector<CondicaoDemonstrativo> recusas;
    std::string_view tiposAceitos;        // "|1|4|5|6|9|"
    std::string_view codigoMesPosterior;  // a later month of the statement's year
    bool limiteSessentaMeses = false;     // form tests and the sixty-month limit in another year
    std::vector<PrazoInicialCredito> prazos;
    std::vector<AnosCredito> anos;
    std::vector<PassoCredito> passos;
};

const FichaCreditoImportacao* fichaCreditoImportacao(std::string_view ficha);
const std::vector<FichaCreditoImportacao>& fichasCreditoImportacao();
// True when the statement's classification and options admit the credit list.
bool fichaCreditoAdmitida(std::string_view ficha, const ValoresDemonstrativo& d);
// The year lists end with the last year a statement may cover (the one list of the years of the
// program, which the key record's month of assessment is checked against too).
int anoFinalListas();
// The year list text from a year to the last: "|2002|2003|...|2012|".
std::string listaAnos(int anoInicial);
// The years a statement may cover, as a list text.
std::string listaAnosDemonstrativo();

}  // namespace zezav
