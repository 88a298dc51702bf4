// The credit and retained-at-source forms in the running program (offscreen): including,
// altering and deleting on "13A" (with its prefill) and on "30" through the controls, refused
// OKs in both modes, and an image of each form viewing and including in capturas/.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTableWidget>

#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaRetido.h"
#include "model/estrutura/S_Ficha.h"
#include "comum/DemonstrativoGrande.h"
#include "core/ui/AjusteColunasGrade.h"
#include "reference/S_Credito.h"
#include "sheets/credits/ProgramaListas.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// Drives the list forms of sheets 13A, 13B and 30 through their widgets and compares what they
// show with what the sheet objects hold. Each test passes executar a body that runs with the main
// window and the open statement; there abrirLista opens the form, the helpers click, choose and
// type, and exibidas hands over the messages shown since it was last asked. The credit helpers
// bypass the form, to seed or read records directly, so seeding comes before abrirLista. A sheet
// of another class makes the reference cast throw.
E_FichaCredito& creditos(VUZ& v, const std::string& n) {
    return dynamic_cast<E_FichaCredito&>(*v.DemonstrativoAberto()->ConteudoFicha(n));
}

// Files a credit straight on the sheet, with no form involved. A failed ASSERT leaves only this
// function, so the calling test still goes on after a refusal.
void arquivar(VUZ& v, const std::string& numero, const std::string& tipo, const std::string& mes,
              const std::string& descontado) {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(numero);
    c->CodTipoCredito(tipo);
    c->Ano("2009");
    c->Mes(mes);
    c->OrigemCredito("Aquisição no Mercado Interno");
    c->TipoCredito("Vinculado à Receita Tributada no Mercado Interno");
    c->CreditoDescontado(descontado);
    int p = 0;
    bool aceito = true;
    // Despite its name this call also files the record: nothing else here adds it, yet the tests
    // count it in the list afterwards. The flag starts true, so only a refusal can turn it.
    creditos(v, numero).TestarCredito(c, p, aceito);
    ASSERT_TRUE(aceito);
    // Orders are given again after each filing because the position depends on the period, not on
    // arrival: April filed after May ends up as Item(1).
    S_Credito::AtribuiOrdemCredito(*creditos(v, numero).CreditosSelecionados());
}

// The choices must follow this order, since each list depends on the one before it: a new origin
// empties type and year. The amounts are left to the caller.
void incluirTipo1(FrmLista& f, const QString& mes) {
    clicar(f, "Incluir");
    escolher(f, "Origem", QStringLiteral("Aquisição no Mercado Interno"));
    escolher(f, "Tipo", QStringLiteral("Vinculado à Receita Tributada no Mercado Interno"));
    escolher(f, "Ano", QStringLiteral("2009"));
    escolherAberta(f, "Mes", mes);
}

// One record goes through its whole life here, so each step starts from the state the previous one
// left: prefill, OK, altering, deleting, then leaving the sheet.
TEST(FormulariosListas, CreditosDoMesIncluiAlteraExclui) {
    ProgramaListas p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        auto& loja = dynamic_cast<E_FichaGenericoColunas&>(*vuz.DemonstrativoAberto()->ConteudoFicha("06A"));
        loja.Carregando(true);
        bool ok = true;
        // This cell is the source of the prefill: the 1500,00 written here must come back as the
        // month's computed credit once June is chosen.
        loja.Valores(1, 1, 24, "1500,00", ok);
        loja.Carregando(false);

        FrmLista& f = abrirLista(vuz, "13A");
        // Fatal on purpose, since the next line takes element 0 of the same list.
        ASSERT_EQ(j.areaFichas()->subWindowList().size(), 1);
        EXPECT_TRUE(j.areaFichas()->subWindowList()[0]->isMaximized());
        // With no record there is nothing to select or alter, and OK belongs to editing only, so
        // it is hidden rather than disabled.
        EXPECT_FALSE(f.grade()->isEnabled());
        EXPECT_FALSE(f.botao("Alterar")->isEnabled());
        EXPECT_FALSE(f.botao("OK")->isVisible());
        // The shown columns: order, origin, type, period, discounted credit.
        int visiveis = 0;
        for (int c = 0; c < f.grade()->model()->columnCount(); ++c) visiveis += f.grade()->isColumnHidden(c) ? 0 : 1;
        EXPECT_EQ(visiveis, 5);

        incluirTipo1(f, QStringLiteral("Junho"));
        // The window is locked while the record is edited.
        EXPECT_FALSE(j.painelEsquerdoHabilitado());
        EXPECT_FALSE(f.botao("Incluir")->isVisible());
        // The control shows the thousands dot that the sheet's own text lacks: 1500,00 is stored,
        // 1.500,00 is displayed.
        EXPECT_EQ(qobject_cast<CampoDecimal*>(f.controle("CreditoApuradoMes"))->text(), QStringLiteral("1.500,00"));
        EXPECT_FALSE(f.recipiente("CreditoApuradoMes")->isEnabled());
        EXPECT_TRUE(f.recipiente("CreditoDescontado")->isEnabled());
        // Once the period is complete the focus goes to the one amount that can be typed, so the
        // user need not pass through the locked ones.
        EXPECT_EQ(QApplication::focusWidget(), f.controle("CreditoDescontado"));
        capturar(f, "lista_13A_incluindo");
        digitarValor(f, "CreditoDescontado", QStringLiteral("1200,5"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        EXPECT_TRUE(f.botao("Incluir")->isVisible());
        ASSERT_EQ(f.grade()->model()->rowCount(), 1);
        // Indexes count the model's columns, hidden ones included, so the discounted credit is
        // column 11 although five columns show. The typed 1200,5 comes out completed to two
        // decimals, as 1.200,50.
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 11)).toString(), QStringLiteral("1.200,50"));
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 6)).toString(), QStringLiteral("2009/Junho"));
        EXPECT_TRUE(f.grade()->isEnabled());
        // Once the grid holds a row its captions are drawn bold: the last one still stands on one
        // line, the columns beside it having room to give.
        EXPECT_FALSE(tituloQuebrado(*f.grade(), 11));
        EXPECT_TRUE(fonteDoTitulo(*f.grade(), 11).bold());
        capturarLista(f, "lista_13A_visualizando");

        // Altering: only the discounted credit opens.
        clicar(f, "Alterar");
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled());
        // The new amount replaces the 1200,50 and stays under the 1500,00 available, so OK has no
        // reason to refuse it.
        digitarValor(f, "CreditoDescontado", QStringLiteral("1000"));
        clicar(f, "OK");
        // Items of the sheet's list count from 1 while grid rows count from 0: Item(1) is the
        // record the grid shows in row 0.
        EXPECT_EQ(creditos(vuz, "13A").CreditosSelecionados()->Item(1)->CreditoDescontado(), "1000,00");
        EXPECT_EQ(creditos(vuz, "13A").CreditosSelecionados()->Item(1)->CreditoApuradoMes(), "1500,00");

        // Deleting, after the question.
        clicar(f, "Excluir");
        // No answer was scripted for the question, and the record still goes: an unscripted
        // question counts as a yes in these tests.
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("001460")});
        EXPECT_EQ(creditos(vuz, "13A").CreditosSelecionados()->Count(), 0);
        EXPECT_FALSE(f.grade()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.botao("Incluir"));
        // Leaving the sheet closes the form.
        vuz.abrirFicha("01");
        // Pending events run first, so that a closing still waiting in the queue is done before
        // the form is looked up.
        QApplication::processEvents();
        EXPECT_EQ(formularioLista(vuz), nullptr);
    }));
}

// The two filed credits add up to 99999999999,99, which the sheet still takes. One more real in
// March gives 100000000000,99, and April raised from 0,99 to 1 gives 100000000000,00; both are
// refused.
TEST(FormulariosListas, OkRecusadoNosDoisModos) {
    ProgramaListas p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        arquivar(vuz, "13A", "1", "05", "99999999999,00");
        arquivar(vuz, "13A", "1", "04", "0,99");
        FrmLista& f = abrirLista(vuz, "13A");
        ASSERT_EQ(f.grade()->model()->rowCount(), 2);
        incluirTipo1(f, QStringLiteral("Março"));
        digitarValor(f, "CreditoDescontado", QStringLiteral("1"));
        clicar(f, "OK");
        // Reading the messages also empties them, which is why the same single message can be
        // expected again after the second refusal.
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("000010")});
        EXPECT_TRUE(f.botao("OK")->isVisible());
        // A refusal must not cost the user what was typed: the form stays in editing with the
        // amount, while the sheet's list keeps its two records.
        EXPECT_EQ(qobject_cast<CampoDecimal*>(f.controle("CreditoDescontado"))->text(), QStringLiteral("1,00"));
        EXPECT_EQ(creditos(vuz, "13A").CreditosSelecionados()->Count(), 2);
        clicar(f, "Cancelar");
        // The April record, altered beyond the summary's range.
        clicar(f, "Alterar");
        digitarValor(f, "CreditoDescontado", QStringLiteral("1"));
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("000010")});
        EXPECT_TRUE(f.botao("Cancelar")->isVisible());
        // The altered record must come back with its old amount; a refusal that left 1,00 behind
        // would show here.
        EXPECT_EQ(creditos(vuz, "13A").CreditosSelecionados()->Item(1)->CreditoDescontado(), "0,99");
        clicar(f, "Cancelar");
    }));
}

// The same life of a record on sheet 30, where the revenue code decides which amounts open and a
// footer row keeps the totals.
TEST(FormulariosListas, RetidosIncluiAlteraExcluiComRodape) {
    ProgramaListas p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "30");
        // F1 opens the sheet's help topic.
        f.botao("Incluir")->setFocus();
        QTest::keyClick(f.botao("Incluir"), Qt::Key_F1);
        // The list must hold an entry before back() is used, which is undefined on an empty
        // container.
        ASSERT_FALSE(p.ajuda->aberturas.empty());
        EXPECT_EQ(p.ajuda->aberturas.back().contexto,
                  F_Servicos().Ficha()->obterHelpContextIDPorFicha("30"));
        // The equality above would also hold if both sides were 0, so a real topic number is
        // demanded separately.
        EXPECT_GT(p.ajuda->aberturas.back().contexto, 0);
        clicar(f, "Incluir");
        EXPECT_EQ(QApplication::focusWidget(), f.controle("CNPJ"));
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000101"));
        escolher(f, "Receita", QStringLiteral("3746 - Cofins - Retenção na fonte sobre pagamentos por aquisição de autopeças"));
        // This code is for Cofins alone, so the PIS/Pasep amount stays locked and only the base
        // and the Cofins are typed.
        EXPECT_FALSE(f.recipiente("PisPasepRetido")->isEnabled());
        EXPECT_TRUE(f.recipiente("CofinsRetida")->isEnabled());
        capturar(f, "lista_30_incluindo");
        digitarValor(f, "BaseCalculo", QStringLiteral("10000"));
        digitarValor(f, "CofinsRetida", QStringLiteral("300"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        ASSERT_EQ(f.grade()->model()->rowCount(), 1);
        // A caption the column cuts shows whole as the cell's tip; amounts give none.
        const QAbstractItemModel* m = f.grade()->model();
        EXPECT_EQ(m->data(m->index(0, 2), Qt::ToolTipRole).toString(),
                  QStringLiteral("3746 - Cofins - Retenção na fonte sobre pagamentos por aquisição de autopeças"));
        EXPECT_EQ(m->data(m->index(0, 4), Qt::ToolTipRole).toString(), QString());
        QTableWidget* rodape = f.rodape();
        ASSERT_TRUE(rodape->isVisible());
        EXPECT_EQ(rodape->item(0, 2)->text(), QStringLiteral("Total"));
        // The footer uses the grid's column numbers, so the total of column 4 stands in cell 4.
        // With one record each total equals its amount.
        EXPECT_EQ(rodape->item(0, 4)->text(), QStringLiteral("10.000,00"));
        EXPECT_EQ(rodape->item(0, 6)->text(), QStringLiteral("300,00"));
        capturarLista(f, "lista_30_visualizando");
        clicar(f, "Alterar");
        digitarValor(f, "CofinsRetida", QStringLiteral("310"));
        clicar(f, "OK");
        // The total is worked out anew after an alteration: 310,00, not the old 300,00 with 310,00
        // added to it.
        EXPECT_EQ(rodape->item(0, 6)->text(), QStringLiteral("310,00"));
        // A refused base in both modes leaves the sheet as it was.
        clicar(f, "Alterar");
        // The amount goes to the frame's logic directly instead of through the keyboard;
        // sincronizar then brings the widgets in line with it before OK is clicked.
        f.logica()->editarValor("BaseCalculo", *Decimal::ler("-100000000000"));
        f.sincronizar();
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("000010")});
        EXPECT_EQ(rodape->item(0, 4)->text(), QStringLiteral("10.000,00"));
        clicar(f, "Cancelar");
        p.caixa->respostas = {Botao::cSIM};
        clicar(f, "Excluir");
        // Takes the deletion question out of the messages without comparing it; only the effect on
        // grid and footer matters here.
        p.exibidas();
        EXPECT_EQ(f.grade()->model()->rowCount(), 0);
        EXPECT_EQ(rodape->item(0, 4)->text(), QStringLiteral("0,00"));
    }));
}

// A full list refuses a new credit; moving along its 999 rows or a refused button measures none
// of them again.
TEST(FormulariosListas, IncluirNaListaCheiaRecusado) {
    ProgramaListas p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        // 999 credits, as a load files them: as many as a three-digit order numbers.
        auto& lista = creditos(vuz, "13A");
        // Filling the sheet directly avoids 999 passes through the form, and it has to happen
        // before the form opens and reads the list.
        encherCreditos(lista, "13A", 999);
        FrmLista& f = abrirLista(vuz, "13A");
        ASSERT_EQ(f.grade()->model()->rowCount(), 999);
        // The grid's column fit: what changes no text measures nothing.
        const AjusteColunasGrade* ajuste = nullptr;
        // The fit object is found among the grid's children. The plain dynamic_cast works whether
        // or not the class carries Qt's own type information, which qobject_cast would need.
        for (QObject* o : f.grade()->children())
            if (auto* a = dynamic_cast<const AjusteColunasGrade*>(o)) ajuste = a;
        ASSERT_NE(ajuste, nullptr);
        // The count is taken after opening, so the measuring that the first fit needs is already
        // in it and only later work would raise it.
        const long long medidas = ajuste->celulasMedidas();
        std::vector<int> larguras;
        for (int c = 0; c < f.grade()->model()->columnCount(); ++c) larguras.push_back(f.grade()->columnWidth(c));
        f.grade()->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(f.grade(), Qt::Key_Down);
        QApplication::processEvents();
        // Three steps down end on row 3, which shows both that the keys reached the grid and that
        // row 0 was current at opening.
        EXPECT_EQ(f.grade()->currentIndex().row(), 3);
        clicar(f, "Incluir");
        // Equality with the earlier count is the point: with 999 rows, measuring again on each
        // move or refused click would be slow.
        EXPECT_EQ(ajuste->celulasMedidas(), medidas);
        for (int c = 0; c < f.grade()->model()->columnCount(); ++c)
            EXPECT_EQ(f.grade()->columnWidth(c), larguras[static_cast<std::size_t>(c)]) << c;
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{F_Servicos().Mensagem()->obtemTextoMensagemErro(
                                    std::string(cMSG_LISTA_CHEIA), std::string("13A"), std::string("999"))});
        // Nothing to type: the form stays as it was, the window free, the focus in the list.
        EXPECT_TRUE(f.botao("Incluir")->isVisible());
        EXPECT_FALSE(f.botao("OK")->isVisible());
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        EXPECT_EQ(QApplication::focusWidget(), f.grade());
        EXPECT_EQ(lista.CreditosSelecionados()->Count(), 999);
    }));
}

// On 13B the paying source comes first and the month's computed credit is typed, not prefilled as
// on 13A, so the focus stops at that amount once the period is complete.
TEST(FormulariosListas, SucedidasCapturas) {
    ProgramaListas p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "13B");
        clicar(f, "Incluir");
        EXPECT_EQ(QApplication::focusWidget(), f.controle("CNPJ"));
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000101"));
        escolher(f, "Origem", QStringLiteral("Importação"));
        escolher(f, "Tipo", QStringLiteral("Vinculado à Receita de Exportação"));
        escolher(f, "Ano", QStringLiteral("2009"));
        escolherAberta(f, "Mes", QStringLiteral("Junho"));
        EXPECT_TRUE(f.recipiente("CreditoApuradoMes")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.controle("CreditoApuradoMes"));
        capturar(f, "lista_13B_incluindo");
        digitarValor(f, "CreditoApuradoMes", QStringLiteral("700"));
        digitarValor(f, "CreditoDescontado", QStringLiteral("650"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        ASSERT_EQ(f.grade()->model()->rowCount(), 1);
        // The grid adds the mask to the digits typed: 33000167000101 is shown as
        // 33.000.167/0001-01.
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 1)).toString(), QStringLiteral("33.000.167/0001-01"));
        capturarLista(f, "lista_13B_visualizando");
    }));
}

}  // namespace
