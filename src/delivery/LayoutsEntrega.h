#pragma once
// The record families of the delivery file ("DEC") and of the receipt file ("REC"), described
// as rows like the stored file's families (statement/LayoutsDemonstrativo.h), which the
// delivery file carries between its header and its parameter records.
//
// Widths are without the ten-digit check value that ends every delivery record; the receipt
// families include theirs (field ValorVerificacao). Field names are those of the receipt record
// (E_Recibo) where it reads them.

#include <string>
#include <string_view>

#include "statement/LayoutRegistro.h"

namespace zezav {

enum class FamiliaEntrega {
    Cabecalho,      // header, 364
    Parametros,     // "RPAR", 186, one per month
    Encerramento,   // "T9", 233
    // "T9" of layout versions below 200 (read by the import only): a three-digit count.
    EncerramentoAntes200,  // 233
    ReciboCabecalho,  // "REC1", 211
    ReciboValores,    // "REC2", 130
    ReciboRepresentante,  // "REC3", 631: R03's fields at R03's offsets
    ReciboTrailler,   // "R9", 29
    HC,               // receipt file: header, 26
    RC,               // receipt file: reception, 131
    NC,               // receipt file: late-delivery penalty notice, 262
    TC,               // receipt file: trailer, 58
};

const LayoutRegistro& layoutEntrega(FamiliaEntrega familia);

// Common first field of the delivery and receipt families (4 characters, or 2 for T9, R9 and
// the receipt file's records); the header's first field is the program acronym instead.
inline constexpr std::string_view cCampoTipo = "TipoRegistro";
// Check value field of the receipt file's records.
inline constexpr std::string_view cCampoValorVerificacao = "ValorVerificacao";
// Length of a check value, which ends every delivery record.
inline constexpr int cTAMANHO_VALOR_VERIFICACAO = 10;

// The nine amount fields of REC2, in record order (their names are E_Recibo's collections).
inline constexpr std::string_view cCamposValoresRecibo[] = {
    "ContribuicoesPISAPagarCumulativo",    "FolhaSalariosPISAPagar",
    "SubstTributarioADPISAPagar",          "SubstTributarioUMPISAPagar",
    "ContribuicoesPISAPagarNaoCumulativo", "ContribuicoesCOFINSAPagarCumulativo",
    "SubstTributarioADCOFINSAPagar",       "SubstTributarioUMCOFINSAPagar",
    "ContribuicoesCOFINSAPagarNaoCumulativo"};

// A field of a record held as Windows-1252 bytes, exactly as it stands (no date or number
// reading); a record shorter than the field reads as if padded with blanks. "" for a name the
// family lacks.
std::string campoBruto(const LayoutRegistro& layout, std::string_view bytes, std::string_view nome);

}  // namespace zezav
