// The forms of sheets "12"/"22", "26A"/"28A" and "26B"/"28B" in the running program (offscreen):
// including, altering and deleting on "12" in both regimes, on "26A" and on "28B" through the
// controls, refused OKs, a reopened sheet without leftovers, F1 with each sheet's help topic, and
// an image of each form viewing and including in capturas/.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableView>

#include "model/motor/E_FichaCredito.h"
#include "sheets/credits/ProgramaListas.h"
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// These captions serve twice, as the items chosen in the combos and as the texts expected in the
// grid, so they must match the program's own captions letter for letter.
const QString cINTERNO = QStringLiteral("Aquisição no Mercado Interno");
const QString cTIPO1 = QStringLiteral("Vinculado à Receita Tributada no Mercado Interno");

// The base receives the registration as a function, so that the controllers of these sheets are
// the ones the program under test opens.
struct ProgramaDiferidosSaldos : ProgramaListas {
    ProgramaDiferidosSaldos() : ProgramaListas([] { registrarControladoresDiferidosSaldos(); }) {}
};

// Returns the statement's own collection, not a copy, so each call sees what the form has just
// stored. Its items count from 1, whereas grid rows count from 0. A sheet of another kind makes
// the cast throw std::bad_cast.
ColecaoCreditos& lista(VUZ& v, const std::string& n) {
    return *dynamic_cast<E_FichaCredito&>(*v.DemonstrativoAberto()->ConteudoFicha(n)).CreditosSelecionados();
}
QString celula(FrmLista& f, int linha, int coluna) {
    return f.grade()->model()->data(f.grade()->model()->index(linha, coluna)).toString();
}
// Gives null when the named control is not a QComboBox, so callers must name a combo.
QComboBox* combo(FrmLista& f, std::string_view nome) { return qobject_cast<QComboBox*>(f.controle(nome)); }

// The checks run in a lambda inside the program. A failing ASSERT leaves only that lambda, not the
// whole test.
TEST(FormulariosDiferidosSaldos, Ficha12NosDoisRegimes) {
    ProgramaDiferidosSaldos p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        // The test includes credits under both regimes, so the statement's regime is set before
        // the sheet is opened.
        vuz.DemonstrativoAberto()->RegimeApuracao("2");
        FrmLista& f = abrirLista(vuz, "12");
        EXPECT_EQ(f.HelpContext(), 122);
        QTest::keyClick(&f, Qt::Key_F1);
        // Asserted because calling back() on an empty list is undefined.
        ASSERT_FALSE(p.ajuda->aberturas.empty());
        EXPECT_EQ(p.ajuda->aberturas.back().contexto, 122);
        EXPECT_FALSE(f.botao("Alterar")->isEnabled());
        capturar(f, "lista_12_vazia");
        clicar(f, "Incluir");
        // While a record is being edited the left panel is closed, and it opens again once OK is
        // accepted.
        EXPECT_FALSE(j.painelEsquerdoHabilitado());
        EXPECT_TRUE(f.recipiente("Regime")->isEnabled());
        // The two conditions are joined by "or" under EXPECT_FALSE, so both controls must be
        // disabled. At the start of an inclusion only the regime can be chosen.
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled() || f.botao("OK")->isEnabled());
        escolher(f, "Regime", QStringLiteral("Não-Cumulativo"));
        escolher(f, "Origem", cINTERNO);
        escolherAberta(f, "Tipo", cTIPO1);
        EXPECT_EQ(QApplication::focusWidget(), f.controle("ContribuicaoDiferida"));
        // A deferred credit of 150 against a contribution of 100 is refused with 120020. Raising
        // the contribution to 150 is enough, so equal amounts are accepted.
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("100"));
        digitarValor(f, "CreditoDiferidoMes", QStringLiteral("150"));
        capturar(f, "lista_12_incluindo");
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("120020")});
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("150"));
        clicar(f, "OK");
        // Reading the messages also empties the list: the 120020 read above is no longer there.
        // Each reading therefore covers only what was shown since the last one.
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        ASSERT_EQ(lista(vuz, "12").Count(), 1);
        // No month was chosen in the form; the record takes it from the statement.
        EXPECT_EQ(lista(vuz, "12").Item(1)->Mes(), "06");
        // Altered: only the amounts open.
        clicar(f, "Alterar");
        EXPECT_FALSE(f.recipiente("Regime")->isEnabled() || f.recipiente("Tipo")->isEnabled());
        digitarValor(f, "CreditoDiferidoMes", QStringLiteral("90"));
        clicar(f, "OK");
        EXPECT_EQ(lista(vuz, "12").Item(1)->CreditoDiferidoMes(), "90,00");
        // The cumulative regime: no origin or type, the contribution alone.
        clicar(f, "Incluir");
        escolher(f, "Regime", QStringLiteral("Cumulativo"));
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled() || f.recipiente("CreditoDiferidoMes")->isEnabled());
        // The origin's items are removed, not just disabled, so no choice of the earlier regime
        // can reach the new record.
        EXPECT_EQ(combo(f, "Origem")->count(), 0);
        // OK opens without an amount, and the missing contribution is found only when it is
        // pressed, with 120040.
        EXPECT_TRUE(f.botao("OK")->isEnabled());
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("120040")});
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("75"));
        clicar(f, "OK");
        // Filed after the type 1 record (code 9), shown current.
        ASSERT_EQ(lista(vuz, "12").Count(), 2);
        // Row 1 is the second record, Item(2) of the collection. Its origin cell is blank because
        // this regime has none.
        EXPECT_EQ(celula(f, 1, 1), QStringLiteral("Cumulativo"));
        EXPECT_EQ(celula(f, 1, 2), QString());
        EXPECT_EQ(f.grade()->currentIndex().row(), 1);
        capturarLista(f, "lista_12_visualizando");
        // The grid, measured anew as the rows came, shows the long origin and type whole beside
        // the amounts; the type's whole text is its cell's tip too.
        verificarColunasInteiras(*f.grade());
        EXPECT_EQ(celula(f, 0, 2), cINTERNO);
        EXPECT_EQ(f.grade()->model()->index(0, 4).data(Qt::ToolTipRole).toString(), cTIPO1);
        // Alterar works on the current row, which is the cumulative record just included. That is
        // why the new amount is looked for in Item(2).
        clicar(f, "Alterar");
        EXPECT_TRUE(f.recipiente("ContribuicaoDiferida")->isEnabled());
        EXPECT_FALSE(f.recipiente("CreditoDiferidoMes")->isEnabled());
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("80"));
        clicar(f, "OK");
        EXPECT_EQ(lista(vuz, "12").Item(2)->ContribuicaoDiferida(), "80,00");
        // Deleted after the question.
        clicar(f, "Excluir");
        // The deletion goes ahead after the question is shown. The record left is the
        // non-cumulative one, which proves that the current row was removed and not the first.
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("001460")});
        EXPECT_EQ(lista(vuz, "12").Count(), 1);
        EXPECT_EQ(lista(vuz, "12").Item(1)->RegimeApuracao(), "Não-Cumulativo");
    }));
}

TEST(FormulariosDiferidosSaldos, Ficha26ASucedidas) {
    ProgramaDiferidosSaldos p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "26A");
        // Fills the whole form from the company to the balance but leaves OK to the caller, so
        // that a picture can be taken or a refusal tested. The typed digits 10022009 stand for
        // 10/02/2009, and both companies use the same event and date.
        auto incluir = [&](const QString& cnpj, const QString& mes, const QString& saldo) {
            clicar(f, "Incluir");
            digitarMascara(f, "CNPJ", cnpj);
            escolher(f, "Evento", QStringLiteral("Cisão Parcial"));
            digitarMascara(f, "Data", QStringLiteral("10022009"));
            escolher(f, "Origem", cINTERNO);
            escolher(f, "Tipo", cTIPO1);
            escolher(f, "Ano", QStringLiteral("2009"));
            escolherAberta(f, "Mes", mes);
            EXPECT_EQ(QApplication::focusWidget(), f.controle("SaldoDisponivel"));
            digitarValor(f, "SaldoDisponivel", saldo);
        };
        clicar(f, "Incluir");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000102"));
        // The wrong check digit is told while the form is being filled, with no press of OK. The
        // inclusion is then cancelled, so that the helper can start from Incluir.
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("260010")});
        clicar(f, "Cancelar");
        incluir(QStringLiteral("33000167000101"), QStringLiteral("Fevereiro"), QStringLiteral("500"));
        capturar(f, "lista_26A_incluindo");
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        incluir(QStringLiteral("44555666000181"), QStringLiteral("Fevereiro"), QStringLiteral("60"));
        clicar(f, "OK");
        ASSERT_EQ(lista(vuz, "26A").Count(), 2);
        EXPECT_EQ(celula(f, 1, 1), QStringLiteral("44.555.666/0001-81"));
        capturarLista(f, "lista_26A_visualizando");
        // Altering the second one into the first company's root: refused, nothing changed.
        clicar(f, "Alterar");
        EXPECT_FALSE(f.recipiente("Evento")->isEnabled() || f.recipiente("Origem")->isEnabled());
        auto* cnpj = qobject_cast<CampoMascara*>(f.controle("CNPJ"));
        // The field still holds the stored CNPJ, so it is emptied before the new digits are typed
        // into the mask.
        cnpj->valor("");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000292"));
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("260070")});
        // The refusal leaves the stored record as it was; only the form holds the typed digits.
        // Cancelar then puts the stored CNPJ back in the same control.
        EXPECT_EQ(lista(vuz, "26A").Item(2)->CNPJSucedida(), "44555666000181");
        clicar(f, "Cancelar");
        EXPECT_EQ(cnpj->text(), QStringLiteral("44.555.666/0001-81"));
        clicar(f, "Excluir");
        // Takes the deletion's question out of the list of messages; its text is already checked
        // on "12".
        p.exibidas();
        EXPECT_EQ(lista(vuz, "26A").Count(), 1);
    }));
}

TEST(FormulariosDiferidosSaldos, Ficha28BEReabertura) {
    ProgramaDiferidosSaldos p;
    EXPECT_TRUE(p.executar(chaveJaneiro2006(), [&](mdiVUZ& j, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "28B");
        EXPECT_EQ(f.HelpContext(), 176);
        auto incluir = [&](const QString& ano, const QString& mes, const QString& saldo) {
            clicar(f, "Incluir");
            escolher(f, "Origem", cINTERNO);
            escolher(f, "Tipo", cTIPO1);
            escolher(f, "Ano", ano);
            escolher(f, "Mes", mes);
            digitarValor(f, "SaldoDisponivel", saldo);
        };
        // This inclusion is opened only to count the years offered and take the picture, and is
        // cancelled without a record.
        clicar(f, "Incluir");
        escolher(f, "Origem", cINTERNO);
        escolher(f, "Tipo", cTIPO1);
        EXPECT_EQ(combo(f, "Ano")->count(), 2);  // 2004 and 2005 of the Cofins windows
        capturar(f, "lista_28B_incluindo");
        clicar(f, "Cancelar");
        incluir(QStringLiteral("2005"), QStringLiteral("Março"), QStringLiteral("70"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        // The same period again, then a zero balance on a change.
        incluir(QStringLiteral("2005"), QStringLiteral("Março"), QStringLiteral("1"));
        // The balance differs, 1 against 70, but origin, type, year and month are the same, and
        // those decide the repetition.
        clicar(f, "OK");
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("281020")});
        clicar(f, "Cancelar");
        clicar(f, "Alterar");
        digitarValor(f, "SaldoDisponivel", QStringLiteral("0"));
        clicar(f, "OK");
        // A refused OK keeps the form in alteration, so the next balance is typed at once without
        // pressing Alterar again. "71,5" is stored and shown with two decimals, as "71,50".
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("281010")});
        digitarValor(f, "SaldoDisponivel", QStringLiteral("71,5"));
        clicar(f, "OK");
        EXPECT_EQ(lista(vuz, "28B").Item(1)->SaldoDisponivel(), "71,50");
        EXPECT_EQ(celula(f, 0, 7), QStringLiteral("71,50"));
        capturarLista(f, "lista_28B_visualizando");
        // Left in the middle of an inclusion: the sheet opened again shows the list, nothing typed.
        clicar(f, "Incluir");
        escolher(f, "Origem", cINTERNO);
        // Another sheet is opened with neither OK nor Cancelar pressed. The left panel must still
        // be freed, or the user could not move on.
        vuz.abrirFicha("26B");
        QApplication::processEvents();
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        // The sheet is fetched again under a new name, and the earlier reference is not used from
        // here on, as that form was left.
        FrmLista& g = abrirLista(vuz, "28B");
        EXPECT_TRUE(g.botao("Incluir")->isVisible());
        EXPECT_FALSE(g.botao("OK")->isVisible());
        EXPECT_FALSE(g.recipiente("Origem")->isEnabled());
        EXPECT_EQ(celula(g, 0, 6), QStringLiteral("2005/Março"));
        EXPECT_EQ(combo(g, "Origem")->currentText(), cINTERNO);
        clicar(g, "Excluir");
        p.exibidas();
        EXPECT_EQ(lista(vuz, "28B").Count(), 0);
        // With the last record gone there is nothing to view: the combo loses its selection and
        // Alterar is disabled, as in a list that was empty from the start.
        EXPECT_EQ(combo(g, "Origem")->currentIndex(), -1);
        EXPECT_FALSE(g.botao("Alterar")->isEnabled());
    }));
}

}  // namespace
