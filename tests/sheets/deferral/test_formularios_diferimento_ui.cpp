// The deferral and balance forms in the running program (offscreen): the cumulative path on
// "11" through the controls, the succeeded company's fields on "27A", the one-label titles in
// their two lines, and an image of each form viewing and including in capturas/.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/motor/E_FichaCredito.h"
#include "sheets/credits/ProgramaListas.h"
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"
#include "shell/ui/Qt.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// The running program with the deferral forms registered too.
struct ProgramaDiferimento : ProgramaListas {
    // The base class takes the registration as a function. Only the credit and deferral
    // controllers are registered here, enough for sheets "11", "27A", "27B" and "29A"; the test of
    // the titles hands ProgramaListas a longer list of its own.
    ProgramaDiferimento()
        : ProgramaListas([] {
              registrarControladoresCreditos();
              registrarControladoresDiferimento();
          }) {}
};

// Reads the record back from the open statement rather than from the form, so the checks see what
// OK stored. Items count from 1. The sheet must hold at least one credit, because the item is
// dereferenced unchecked, and the cast to a reference throws std::bad_cast for a sheet whose
// content is not an E_FichaCredito.
const E_Credito& primeiro(VUZ& v, const std::string& n) {
    return *dynamic_cast<E_FichaCredito&>(*v.DemonstrativoAberto()->ConteudoFicha(n)).CreditosSelecionados()->Item(1);
}

// The cumulative path of sheet 11, its grid at two sizes; once the user drags a column's edge, the
// widths are his.
TEST(FormulariosDiferimento, CaminhoCumulativoEm11) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        EXPECT_EQ(f.rotuloCampo("ContribuicaoAdicionada")->text(), QStringLiteral("Contribuição Adicionada"));
        clicar(f, "Incluir");
        // The left panel is locked while a record is being included and must open again once OK is
        // accepted, as checked further down.
        EXPECT_FALSE(j.painelEsquerdoHabilitado());
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled());
        escolher(f, "Regime", QStringLiteral("Cumulativo"));
        EXPECT_FALSE(f.recipiente("Origem")->isEnabled());
        EXPECT_FALSE(f.recipiente("Tipo")->isEnabled());
        // The cumulative regime leaves nothing to choose for the origin: the box stays locked but
        // shows its fixed text.
        EXPECT_EQ(qobject_cast<QComboBox*>(f.controle("Origem"))->currentText(), QStringLiteral("Regime Cumulativo"));
        escolher(f, "Ano", QStringLiteral("2009"));
        escolherAberta(f, "Mes", QStringLiteral("Abril"));
        // Regime, year and month complete the cumulative path. The contribution opens and takes
        // the focus, while the credit stays locked and is stored as "0,00".
        EXPECT_TRUE(f.recipiente("ContribuicaoAdicionada")->isEnabled());
        EXPECT_FALSE(f.recipiente("CreditoAdicionado")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.controle("ContribuicaoAdicionada"));
        capturar(f, "lista_11_incluindo");
        digitarValor(f, "ContribuicaoAdicionada", QStringLiteral("250"));
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_TRUE(j.painelEsquerdoHabilitado());
        const E_Credito& c = primeiro(vuz, "11");
        // The type box was never opened, so the code "9" comes from the regime alone.
        EXPECT_EQ(c.CodTipoCredito(), "9");
        EXPECT_EQ(c.ContribuicaoAdicionada(), "250,00");
        EXPECT_EQ(c.CreditoAdicionado(), "0,00");
        // Model indexes count from 0, unlike the credit items: row 0 is the first record and
        // column 1 the regime.
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 1)).toString(), QStringLiteral("Cumulativo"));
        capturarLista(f, "lista_11_visualizando");
        // A column the user widens keeps its width when the window changes.
        QTableView* g = f.grade();
        // The expected width is worked out before the drag: a column of 120 pixels must end at
        // 200.
        const int alargada = g->columnWidth(2) + 80;
        arrastarBordaColuna(*g, 2, 80);
        EXPECT_EQ(g->columnWidth(2), alargada);
        j.resize(1100, 700);
        // The resize reaches the grid through pending events. Measured before they run, the column
        // could still have its old width and the check would prove nothing.
        QApplication::processEvents();
        EXPECT_EQ(g->columnWidth(2), alargada);
        // In Interactive mode Qt neither stretches the section nor fits it to its contents, so
        // only the user or an explicit call changes its width.
        EXPECT_EQ(g->horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);
    }));
}

TEST(FormulariosDiferimento, SucedidasEm27A) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "27A");
        clicar(f, "Incluir");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000102"));
        // The number differs from the accepted one below only in its last check digit. The message
        // comes while the other fields are still unfilled, so the check does not wait for OK.
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("270010")});
        // The mask is emptied first so that the second number is typed into a blank field and not
        // over fourteen digits already there.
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
        // The CNPJ message was already read above, so this holds only if reading the list also
        // empties it.
        EXPECT_TRUE(p.exibidas().empty());
        const E_Credito& c = primeiro(vuz, "27A");
        // The date is stored as the eight digits typed, day, month and year without separators;
        // the grid shows the same value as 10/02/2009.
        EXPECT_EQ(c.DataEvento(), "10022009");
        EXPECT_EQ(c.Evento(), "Incorporação");
        EXPECT_EQ(c.CreditoDiferidoMes(), "30,00");
        EXPECT_EQ(f.grade()->model()->data(f.grade()->model()->index(0, 4)).toString(), QStringLiteral("10/02/2009"));
        capturarLista(f, "lista_27A_visualizando");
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
        // The years run upwards, so the last item is the limit: 2005 for a statement of January
        // 2006. With an empty list the index would be -1, for which Qt returns an empty text, and
        // the check fails without a crash.
        EXPECT_EQ(anos->itemText(anos->count() - 1), QStringLiteral("2005"));
        escolher(f, "Ano", QStringLiteral("2005"));
        escolher(f, "Mes", QStringLiteral("Dezembro"));
        capturar(f, "lista_27B_incluindo");
        digitarValor(f, "ContribuicaoDiferida", QStringLiteral("40"));
        // The deferred credit was left untouched; the contribution alone is enough for OK here.
        clicar(f, "OK");
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_EQ(primeiro(vuz, "27B").ContribuicaoDiferida(), "40,00");
        capturarLista(f, "lista_27B_visualizando");
    }));
}

// The list sheets' amounts stand in view at the window sizes of the desk (the program starts
// maximised): the text columns give up width, the amounts keep theirs.
TEST(FormulariosDiferimento, ValoresAVistaNaLarguraDaJanela) {
    ProgramaDiferimento p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        struct Caso {
            std::string ficha;
            QSize janela;
        };
        for (const Caso& c : {Caso{"11", {1024, 768}}, Caso{"11", {1280, 800}}, Caso{"27A", {1280, 800}},
                              Caso{"29A", {1366, 768}}}) {
            SCOPED_TRACE(c.ficha + " " + std::to_string(c.janela.width()));
            // The window must leave the maximised state before it is given a size of its own.
            j.showNormal();
            j.resize(c.janela);
            FrmLista& f = abrirLista(vuz, c.ficha);
            QApplication::processEvents();
            QTableView* g = f.grade();
            const QAbstractItemModel* m = g->model();
            int valores = 0;
            for (int col = 0; col < m->columnCount(); ++col) {
                // Qt reports width 0 for a hidden column, which would fail the minimum width
                // below.
                if (g->isColumnHidden(col)) continue;
                const QString titulo = m->headerData(col, Qt::Horizontal).toString();
                if (!titulo.startsWith(QStringLiteral("Contribuição")) && !titulo.startsWith(QStringLiteral("Crédito")))
                    continue;
                ++valores;
                // The right edge must lie inside the viewport: a column at 700 with width 150 ends
                // at 850 and fits in 900, but not in 800.
                EXPECT_LE(g->columnViewportPosition(col) + g->columnWidth(col), g->viewport()->width())
                    << titulo.toStdString();
                EXPECT_GE(g->columnWidth(col), g->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999.999,99")));
            }
            // Amount columns are found by their captions. Without this count, a changed caption
            // would skip its column and the test would still pass.
            EXPECT_EQ(valores, 2);
        }
        FrmLista& f = abrirLista(vuz, "11");
        // The window keeps the last size of the loop, so this image shows "11" at 1366 by 768.
        capturar(f, "lista_11_larguras");
    }));
}

// The forms with one title label show the title's two lines as the sheet table breaks them, the
// whole of both in view.
TEST(FormulariosDiferimento, TituloDeUmRotuloEmDuasLinhas) {
    ProgramaListas p([] {
        registrarControladoresCreditos();
        registrarControladoresDiferimento();
        registrarControladoresDiferidosSaldos();
    });
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        for (const std::string ficha : {"11", "22", "28A", "27A"}) {
            SCOPED_TRACE(ficha);
            FrmLista& f = abrirLista(vuz, ficha);
            auto* titulo = f.findChild<QLabel*>(QStringLiteral("lblTituloFicha"));
            ASSERT_NE(titulo, nullptr);
            EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblTituloFicha2")), nullptr);
            const std::string tela = F_Servicos().Ficha()->ObterNovaFichaPorNumero(ficha)->Tela();
            const auto quebra = tela.find("\r\n");
            // Without a break, quebra + 2 would wrap round to 1 and compare a meaningless text.
            // ASSERT returns from the lambda, so the remaining sheets are not visited.
            ASSERT_NE(quebra, std::string::npos);
            // The table separates the lines with two characters and the label with one. For
            // "AB\r\nCD" the break is at 2 and the second line starts at 4, giving "AB\nCD".
            EXPECT_EQ(titulo->text(), qt(tela.substr(0, quebra)) + QLatin1Char('\n') + qt(tela.substr(quebra + 2)));
            // The height the text needs at the label's actual width; a line wrapping into a third
            // would exceed the label and be cut.
            EXPECT_LE(titulo->heightForWidth(titulo->width()), titulo->height());
            capturar(f, "lista_" + ficha + "_titulo");
        }
    }));
}

}  // namespace
