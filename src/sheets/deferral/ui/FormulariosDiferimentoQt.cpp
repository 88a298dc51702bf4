/*
 * Places the fields of the eight-column and eleven-column deferral forms and registers a factory
 * for each under its type code. Both layouts are statics built on first use, so the references
 * passed to the registration stay valid. A form class and its layout must use the same field
 * names.
 */
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"

#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "servicos/F_Servicos.h"
#include "sheets/deferral/FormulariosDiferimento.h"
#include "sheets/deferral/RegrasDiferimento.h"

namespace zezav {

namespace {
// The two amounts of the eight-column form are named by the sheet (added back on "11"/"21",
// deferred on "27B"/"29B"): both names have a place, the form has one of the pairs.
const std::vector<LugarCampo> cAMOUNTS_OITO = {
    {"ContribuicaoAdicionada", 3360, 2760, 1695, 900}, {"ContribuicaoDiferida", 3360, 2760, 1695, 900},
    {"CreditoAdicionado", 5190, 2760, 1695, 900},      {"CreditoDiferidoMes", 5190, 2760, 1695, 900},
};
}  // namespace

const LayoutLista& layoutOitoColunas() {
    // The lambda lets the amounts be appended before the layout becomes constant. The amount list
    // is itself filled at program start-up, so this function must first be called after that, as
    // it is through the registration.
    static const LayoutLista l = [] {
        LayoutLista r{
            "FrmGenericoOitoColunas",
            {{"Período do Diferimento", 120, 2640, 2970, 1020}, {"", 3240, 2640, 3750, 1140}},
            {
                {"Regime", 120, 570, 3600, 660},
                {"Origem", 120, 1260, 6195, 660},
                {"Tipo", 120, 1950, 6225, 660},
                {"Ano", 240, 2880, 915, 660},
                {"Mes", 1200, 2880, 1800, 660},
            },
            8760,
            600,
            3900,
            false,
        };
        // The alternative names share one place: contributions end at 3360 + 1695 = 5055 and
        // credits begin at 5190.
        r.campos.insert(r.campos.end(), cAMOUNTS_OITO.begin(), cAMOUNTS_OITO.end());
        return r;
    }();
    return l;
}

const LayoutLista& layoutOnzeColunas() {
    // Only the deferred pair appears, as these sheets have no added amounts. The month is narrower
    // than on the eight-column form: 1200 + 1400 = 2600 fits the period frame, which ends at 2715,
    // while a width of 1800 would not.
    static const LayoutLista l{
        "FrmGenericoOnzeColunas",
        {{"", 120, 570, 7215, 1020},
         {"Período do Diferimento", 120, 3840, 2595, 1020},
         {"", 2880, 3840, 3315, 1140}},
        {
            {"CNPJ", 240, 690, 1725, 660},
            {"Evento", 2130, 690, 3400, 660},
            {"Data", 5760, 690, 1300, 660},
            {"Regime", 120, 1680, 3600, 660},
            {"Origem", 120, 2370, 6195, 660},
            {"Tipo", 120, 3060, 6225, 660},
            {"Ano", 240, 4080, 915, 660},
            {"Mes", 1200, 4080, 1400, 660},
            {"ContribuicaoDiferida", 3000, 3960, 1500, 900},
            {"CreditoDiferidoMes", 4620, 3960, 1500, 900},
        },
        8760,
        600,
        5070,
        false,
    };
    return l;
}

void registrarControladoresDiferimento() {
    // The type code, the layout and the class created must belong together.
    registrarControladorLista(15, layoutOitoColunas(), [](IControladorLista& c) {
        return std::make_unique<QuadroOitoColunas>(c, *F_Servicos().Credito());
    });
    registrarControladorLista(17, layoutOnzeColunas(), [](IControladorLista& c) {
        return std::make_unique<QuadroOnzeColunas>(c, *F_Servicos().Credito(), *F_Servicos().CNPJ());
    });
}

}  // namespace zezav
