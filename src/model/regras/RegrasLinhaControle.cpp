// Line rules of the control sheets of non-cumulative credits, PIS/Pasep (14) and Cofins (24).
// One column; eight blocks of fourteen lines, one block per credit type: block b holds lines
// b01 to b14. Line k of a block:
//   01-04 typed credit amounts         05 = 01 + 02 - 03 - 04
//   06 credit of the month, carried     07 typed when credits were transferred, else not used
//   08, 09 carried from the deferral sheets (recorded by the cross-sheet wiring)
//   10 = 06 + 07 + 08 - 09              11 = 05 + 10
//   12, 13 carried from the credit lists  14 = 11 - 12 - 13

#include "model/regras/RegrasLinha.h"

namespace zezav {

using namespace vocabulario;
using E = EstadoLinha;

namespace {

AtribuicaoLista deCadaBloco(EstadoLinha estado, std::string_view linhasDoBloco) {
    return {estado, ListaLinhas::deCadaBloco(linhasDoBloco)};
}

// Lists and calculations, the same on both sheets.
std::vector<PassoRegras> passosComuns() {
    return {
        {
            {"credits transferred from succeeded companies: line 7 typed", qualquerColuna, creditosTransferidos(),
             {deCadaBloco(E::LC, "01-04, 07"), LNC()}},
            {"no credits transferred: line 7 not used", qualquerColuna, outras(),
             {deCadaBloco(E::LC, "01-04"), deCadaBloco(E::LNC, "07")}},
        },
        {
            {"balances of every credit type", qualquerColuna, todas(),
             {LTA(), deCadaBloco(E::LTNA, "06, 08, 09, 12, 13"), LCA(), deCadaBloco(E::LCNA, "05, 10, 11, 14")},
             {CdeCadaBloco(5, E::LCNA, "Y101 + Y102 - Y103 - Y104"),
              CdeCadaBloco(10, E::LCNA, "Y106 + Y107 + Y108 - Y109"),
              CdeCadaBloco(11, E::LCNA, "Y105 + Y110"),
              CdeCadaBloco(14, E::LCNA, "Y111 - Y112 - Y113")}},
        },
    };
}

RegrasFicha comPassos(std::string_view numero, std::vector<PassoRegras> proprios) {
    RegrasFicha r{numero, 3, passosComuns()};
    for (auto& passo : proprios) r.passos.push_back(std::move(passo));
    return r;
}

}  // namespace

const RegrasFicha& regras14() {
    // Credit of the month from the PIS/Pasep credit sheets, for a company in general under the
    // non-cumulative regime; imports only when it determines credits on imports.
    static const Condicao naoCumulativoGeral = naoCumulativo() && geral();
    static const RegrasFicha r = comPassos("14", {
        {
            {"credit of the month on domestic acquisitions", qualquerColuna, naoCumulativoGeral, {},
             {T(106, E::LTNA, "F06A/L24/C01", positivo),
              T(206, E::LTNA, "F06A/L24/C02", positivo),
              T(306, E::LTNA, "F06A/L24/C03", positivo),
              T(406, E::LTNA, "F06A/L29/C01 + F06A/L29/C02 + F06A/L29/C03", positivo),
              T(506, E::LTNA, "F06A/L33/C01 + F06A/L33/C02 + F06A/L33/C03", positivo)}},
        },
        {
            {"credit of the month on imports", qualquerColuna, naoCumulativoGeral && creditosImportacao(), {},
             {T(606, E::LTNA, "F06B/L18/C01", positivo),
              T(706, E::LTNA, "F06B/L18/C02", positivo),
              T(806, E::LTNA, "F06B/L18/C03", positivo)}},
        },
    });
    return r;
}

const RegrasFicha& regras24() {
    // As sheet 14, from the Cofins credit sheets; exempt-listed companies carry them as well.
    static const Condicao naoCumulativoGeralOuIsentaListada = naoCumulativo() && (geral() || isentaListada());
    static const RegrasFicha r = comPassos("24", {
        {
            {"credit of the month on domestic acquisitions", qualquerColuna, naoCumulativoGeralOuIsentaListada, {},
             {T(106, E::LTNA, "F16A/L24/C01", positivo),
              T(206, E::LTNA, "F16A/L24/C02", positivo),
              T(306, E::LTNA, "F16A/L24/C03", positivo),
              T(406, E::LTNA, "F16A/L29/C01 + F16A/L29/C02 + F16A/L29/C03", positivo),
              T(506, E::LTNA, "F16A/L33/C01 + F16A/L33/C02 + F16A/L33/C03", positivo)}},
        },
        {
            {"credit of the month on imports", qualquerColuna,
             naoCumulativoGeralOuIsentaListada && creditosImportacao(), {},
             {T(606, E::LTNA, "F16B/L18/C01", positivo),
              T(706, E::LTNA, "F16B/L18/C02", positivo),
              T(806, E::LTNA, "F16B/L18/C03", positivo)}},
        },
    });
    return r;
}

}  // namespace zezav
