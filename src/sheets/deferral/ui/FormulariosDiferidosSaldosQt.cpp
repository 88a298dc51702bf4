/*
 * Gives the screen places of the fields for three list sheets and registers a factory for each
 * under its type code. The field names in a layout tie a place to the field that the form class
 * defines, so they must be spelled alike on both sides. Registration passes the layouts on, and
 * the factories create the forms when they are called.
 */
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"

#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "servicos/F_Servicos.h"
#include "sheets/deferral/FormulariosDiferidosSaldos.h"

namespace zezav {

// Places in twips from the form's top left corner, as the forms are laid out.

const LayoutLista& layoutControleDiferimento() {
    // Each entry gives left, top, width and height. Regime starts at 360 and is 660 high, so
    // Origem follows at 1020.
    static const LayoutLista l{
        "FrmGenericoSeisColunasControleDiferimento",
        {{"", 120, 2400, 3315, 1155}},
        {
            {"Regime", 210, 360, 4095, 660},
            {"Origem", 210, 1020, 6135, 675},
            {"Tipo", 210, 1710, 6135, 675},
            {"ContribuicaoDiferida", 210, 2580, 1545, 840},
            {"CreditoDiferidoMes", 1800, 2580, 1545, 840},
        },
        8760,
        600,
        3720,
        false,
    };
    return l;
}

const LayoutLista& layoutNoveColunas() {
    // Year and month must stay inside the period frame: it ends at 150 + 2970 = 3120, and the
    // month at 1230 + 1800 = 3030.
    static const LayoutLista l{
        "FrmGenericoNoveColunas",
        {{"", 120, 360, 7215, 1095}, {"Período de Apuração do Crédito", 150, 3390, 2970, 1035}, {"", 3360, 3390, 1995, 1035}},
        {
            {"CNPJ", 240, 540, 1725, 660},
            {"Evento", 2130, 540, 3400, 660},
            {"Data", 5760, 540, 1300, 660},
            {"Origem", 120, 1530, 6195, 660},
            {"Tipo", 120, 2220, 6225, 675},
            {"Ano", 270, 3630, 915, 660},
            {"Mes", 1230, 3630, 1800, 660},
            {"SaldoDisponivel", 3480, 3540, 1695, 800},
        },
        8760,
        600,
        4470,
        false,
    };
    return l;
}

const LayoutLista& layoutSaldosCreditos() {
    // The untitled frame surrounds the balance, which ends at 3480 + 1575 = 5055, before the
    // frame's edge at 5145.
    static const LayoutLista l{
        "FrmGenericoSeisColunasSaldosCreditos",
        {{"Período de Apuração do Crédito", 120, 1950, 2970, 1095}, {"", 3390, 1950, 1755, 1110}},
        {
            {"Origem", 150, 330, 6195, 660},
            {"Tipo", 150, 1050, 6225, 660},
            {"Ano", 240, 2190, 915, 660},
            {"Mes", 1200, 2190, 1800, 660},
            {"SaldoDisponivel", 3480, 2130, 1575, 800},
        },
        8760,
        600,
        3120,
        false,
    };
    return l;
}

void registrarControladoresDiferidosSaldos() {
    // The services are fetched inside the factory, so they are needed when a form is created and
    // not at registration.
    registrarControladorLista(13, layoutControleDiferimento(), [](IControladorLista& c) {
        return std::make_unique<QuadroControleDiferimento>(c, *F_Servicos().Credito());
    });
    registrarControladorLista(14, layoutSaldosCreditos(), [](IControladorLista& c) {
        return std::make_unique<QuadroSaldosCreditos>(c, *F_Servicos().Credito());
    });
    registrarControladorLista(16, layoutNoveColunas(), [](IControladorLista& c) {
        return std::make_unique<QuadroNoveColunas>(c, *F_Servicos().Credito(), *F_Servicos().CNPJ());
    });
}

}  // namespace zezav
