/*
 * Holds the field places of the three credit and retained-at-source forms and ties each form to
 * its type code and to the logic that runs it. The layouts are plain data, read by FrmLista when
 * it builds its widgets; registrarControladoresCreditos hands them over together with a function
 * that creates the logic. That function runs when a form receives its controller, so the services
 * it asks for are needed then and not at registration.
 */
#include "sheets/credits/ui/FormulariosCreditoQt.h"

#include "reference/S_Credito.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/FormulariosCredito.h"

namespace zezav {

const LayoutLista& layoutCincoColunas() {
    // Places are left, top, width and height in twips: Origem's width of 6195 becomes 413 pixels
    // at 15 twips each. The layout is static because the registration keeps a reference to it.
    static const LayoutLista l{
        "FrmGenericoCincoColunas",
        {{"Período de Apuração do Crédito", 120, 1920, 2970, 1020}, {"", 120, 3000, 9855, 1260}},
        {
            {"Origem", 120, 510, 6195, 660},
            {"Tipo", 120, 1200, 6225, 660},
            {"Ano", 240, 2160, 915, 660},
            {"Mes", 1200, 2160, 1800, 660},
            {"CreditoApuradoMes", 240, 3120, 1725, 1020},
            {"CreditoDiferidoMesesAnteriores", 2160, 3120, 1755, 1020},
            {"CreditoDiferidoMes", 4080, 3120, 1755, 1020},
            {"CreditoApuradoTotal", 6000, 3120, 1725, 1020},
            {"CreditoDescontado", 7920, 3120, 1755, 1020},
        },
        8760,
        600,
        4380,
    };
    return l;
}

const LayoutLista& layoutSeisColSucedida() {
    // A field's name must equal the name in the logic's definitions; FrmLista leaves out a place
    // whose name it cannot find there, without any message.
    static const LayoutLista l{
        "FrmGenericoSeisColSucedida",
        {{"", 120, 600, 1935, 1095},
         {"Período de Apuração do Crédito", 120, 3300, 2970, 1020},
         {"", 3240, 3300, 3750, 1140}},
        {
            {"CNPJ", 240, 780, 1725, 660},
            {"Origem", 120, 1890, 6195, 660},
            {"Tipo", 120, 2580, 6225, 660},
            {"Ano", 240, 3540, 915, 660},
            {"Mes", 1200, 3540, 1800, 660},
            {"CreditoApuradoMes", 3360, 3420, 1695, 900},
            {"CreditoDescontado", 5190, 3420, 1695, 900},
        },
        8760,
        840,
        4560,
    };
    return l;
}

const LayoutLista& layoutSeisColRetidos() {
    // A group without a title draws just a frame around the fields whose places fall inside it,
    // here the CNPJ and the three amounts.
    static const LayoutLista l{
        "FrmGenericoSeisColRetidos",
        {{"", 120, 600, 2175, 1095}, {"", 120, 2520, 5790, 1140}},
        {
            {"CNPJ", 240, 780, 1965, 660},
            {"Receita", 120, 1770, 8595, 660},
            {"BaseCalculo", 240, 2640, 1725, 900},
            {"PisPasepRetido", 2145, 2640, 1755, 900},
            {"CofinsRetida", 3960, 2640, 1725, 900},
        },
        8760,
        840,
        3780,
    };
    return l;
}

void registrarControladoresCreditos() {
    // The lambda receives the controller and dereferences the service at once, so the service must
    // exist by the time the sheet is opened.
    registrarControladorLista(12, layoutCincoColunas(), [](IControladorLista& c) {
        return std::make_unique<QuadroCreditosMes>(c, *F_Servicos().Credito());
    });
    registrarControladorLista(19, layoutSeisColSucedida(), [](IControladorLista& c) {
        return std::make_unique<QuadroCreditosSucedidas>(c, *F_Servicos().Credito());
    });
    registrarControladorLista(20, layoutSeisColRetidos(), [](IControladorLista& c) {
        return std::make_unique<QuadroRetidos>(c, *F_Servicos().Receita(), *F_Servicos().Retido());
    });
}

}  // namespace zezav
