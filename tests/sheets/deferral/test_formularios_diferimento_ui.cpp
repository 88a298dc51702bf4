// The deferral and balance forms in the running program (offscreen): the cumulative path on
// "11" through the controls, the succeeded company's fields on "27A", and an image of each form
// viewing and including in capturas/.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

#include "model/motor/E_FichaCredito.h"
#include "sheets/credits/ProgramaListas.h"
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// The running program with the deferral forms registered too.
struct ProgramaDiferimento : ProgramaListas {
    ProgramaDiferimento()
        : ProgramaListas([] {
              registrarControladoresCreditos();
              registrarControladoresDiferimento();
          }) {}
};

const E_Credito& primeiro(VUZ& v, const std::string& n) {
    return *dynamic_cast<E_FichaCredito&>(*v.DemonstrativoAberto()->ConteudoFicha(n)).CreditosSelecionados()->Item(1);
}

TEST(FormulariosDiferimento, CaminhoCumulativoEm11) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        EXPECT_EQ(f.rotuloCampo("ContribuicaoAdicionada")->text(), QStringLiteral("Contribuição Adicionada"));
        clicar(f, "Incluir");
        EXPECT_FALSE(j.painelEsquerdoHabilitado());
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled());
        escolher(f, "Regime", QStringLiteral("Cumulativo"));
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled());
        EXPECT_FALSE(f.recipiente("Tipo")->isEnabled());
        EXPECT_EQ(qobject_cast<QComboBox*>(f.controle("Origem"))->currentText(), QStringLiteral("Regime Cumulativo"));
        escolher(f, "Ano", QStringLiteral("2009"));
        escolherAberta(f, "Mes", QStringLiteral("Abril"));
        EXPECT_TRUE(f.recipiente("ContribuicaoAdicionada")->isEnabled());
        EXPECT_FALSE(f.recipiente("CreditoAdicionado")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.controle("ContribuicaoAdicionada"));
        capturar(f, "lista_11_incluindo");
        digitarValor(f, "ContribuicaoAdicionada", QStringLiteral("250"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        const E_Credito& c = primeiro(vuz, "11");
        EXPECT_EQ(c.CodTipoCredito(), "9");
        EXPECT_EQ(c.ContribuicaoAdicionada(), "250,00");
        EXPECT_EQ(c.CreditoAdicionado(), "0,00");
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 1)).toString(), QStringLiteral("Cumulativo"));
        capturar(f, "lista_11_visualizando");
    }));
}

TEST(FormulariosDiferimento, SucedidasEm27A) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "27A");
        clicar(f, "Incluir");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000102"));
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("270010")});
        qobject_cast<CampoMascara*>(f.controle("CNPJ"))->valor("");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000101"));
        escolher(f, "Evento", QStringLiteral("Incorporação"));
        digitarMascara(f, "Data", QStringLiteral("10022009"));
        escolher(f, "Regime", QStringLiteral("Não-Cumulativo"));
        escolher(f, "Origem", QStringLiteral("Aquisição no Mercado Interno"));
        escolher(f, "Tipo", QStringLiteral("Vinculado à Receita Tributada no Mercado Interno"));
        escolher(f, "Ano", QStringLiteral("2009"));
        escolher(f, "Mes", QStringLiteral("Janeiro"));
        capturar(f, "lista_27A_incluindo");
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("90"));
        digitarValor(f, "CreditoDiferidoMes", QStringLiteral("30"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        const E_Credito& c = primeiro(vuz, "27A");
        EXPECT_EQ(c.DataEvento(), "10022009");
        EXPECT_EQ(c.Evento(), "Incorporação");
        EXPECT_EQ(c.CreditoDiferidoMes(), "30,00");
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 4)).toString(), QStringLiteral("10/02/2009"));
        capturar(f, "lista_27A_visualizando");
    }));
}

TEST(FormulariosDiferimento, SaldosEm3112) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveJaneiro2006(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "27B");
        EXPECT_EQ(f.rotuloCampo("ContribuicaoDiferida")->text(), QStringLiteral("Contribuição Diferida"));
        clicar(f, "Incluir");
        escolher(f, "Regime", QStringLiteral("Não-Cumulativo"));
        escolher(f, "Origem", QStringLiteral("Importação"));
        escolher(f, "Tipo", QStringLiteral("Vinculado à Receita Tributada no Mercado Interno"));
        auto* anos = qobject_cast<QComboBox*>(f.controle("Ano"));
        EXPECT_EQ(anos->itemText(anos->count() - 1), QStringLiteral("2005"));
        escolher(f, "Ano", QStringLiteral("2005"));
        escolher(f, "Mes", QStringLiteral("Dezembro"));
        capturar(f, "lista_27B_incluindo");
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("40"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_EQ(primeiro(vuz, "27B").ContribuicaoDiferida(), "40,00");
        capturar(f, "lista_27B_visualizando");
    }));
}

}  // namespace
