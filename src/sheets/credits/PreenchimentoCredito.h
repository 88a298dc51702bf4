#pragma once
// The month's credit prefill of sheets "13A"/"23A" and their total.
//
// When the credit's period is the statement's own month, the credit computed in the month comes
// from the credit computation sheets ("06A"/"06B" for PIS/Pasep, "16A"/"16B" for Cofins) and the
// credits deferred from the deferral-control sheets ("11"/"12", "21"/"22"). Which cell or sum
// feeds which field, by credit type, is the table below; a sheet the profile lacks feeds
// nothing. Every amount is exact and checked by S_Credito::validaValorCredito.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"

namespace zezav {

class Demonstrativo;
class S_Credito;

struct LinhaPreenchimento {
    std::string_view fichaPis, fichaCofins;
    std::string_view codigoTipo;
    // A cell sum (line and columns) of a line-and-column sheet, or, with a selector, the sum
    // S_Credito::SomatorioCreditos of the list sheet's records of the type.
    int linha = 0;
    std::vector<std::string_view> colunas;
    std::string_view seletor;
    // The amount field written.
    std::string_view campo;
};

const std::vector<LinhaPreenchimento>& tabelaPreenchimento();

struct Preenchimento {
    // The fields the table wrote, with their amounts.
    std::map<std::string, Decimal, std::less<>> valores;
    // Some amount was out of range (that field was left as it was): message "000010".
    bool recusado = false;
};

// The prefill for the sheet ("13A" PIS/Pasep, "23A" Cofins; anything else gives nothing), the
// credit type's code and the period AAAAMM. A period other than the statement's month gives
// zero in the three fields. The cells are read in the statement's month.
Preenchimento preencheCreditoApuradoMes(Demonstrativo& demonstrativo, S_Credito& creditos, std::string_view ficha,
                                        std::string_view codigoTipo, long periodo);

// The three fields the prefill writes.
inline constexpr std::string_view cCAMPO_APURADO = "CreditoApuradoMes";
inline constexpr std::string_view cCAMPO_DIFERIDO_ANTERIORES = "CreditoDiferidoMesesAnteriores";
inline constexpr std::string_view cCAMPO_DIFERIDO_MES = "CreditoDiferidoMes";
inline constexpr std::string_view cCAMPO_TOTAL = "CreditoApuradoTotal";
inline constexpr std::string_view cCAMPO_DESCONTADO = "CreditoDescontado";

// Total of the credit computed: computed + deferred in earlier months - deferred in the month
// (empty fields count as zero); nothing when S_Credito::validaValorCredito refuses it.
std::optional<Decimal> totalCreditoApurado(const std::optional<Decimal>& apurado,
                                           const std::optional<Decimal>& diferidoAnteriores,
                                           const std::optional<Decimal>& diferidoMes);

// Position (from 1) of the statement's month in its period.
int posicaoMesDemonstrativo(const Demonstrativo& demonstrativo);

}  // namespace zezav
