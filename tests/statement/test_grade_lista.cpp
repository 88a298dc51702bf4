// The statement list grid: display through the list service, current row, selection order.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "comum/AplicacaoQt.h"
#include "comum/ProgramaTemporario.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace {

using namespace zezav;

// Drives GradeLista with simulated mouse events and reads back its texts, current row and
// selection. Each test calls aplicacao first, because Qt widgets need a QApplication before they
// are built. The grid's own calls and signal count rows from 1, with 0 for no current row, while
// its Qt model counts from 0, so helpers and checks convert between the two.
QApplication& aplicacao() { return teste::aplicacaoQt("test_statement_ui"); }

// DataSituacaoEspecial is left unset so that column 5 can be checked as empty text.
MatrizLista tresLinhas() {
    ColecaoDemonstrativosLista lista;
    for (const char* n : {"ALFA", "BETA", "GAMA"}) {
        auto l = std::make_shared<V_DemonstrativoLista>();
        l->NomeEmpresarial(n);
        l->CNPJ("11222333000181");
        l->Periodicidade("1");
        l->MesAno("200903");
        l->SituacaoEspecial("0");
        l->Tipo("1");
        lista.Add(l);
    }
    return S_FormLista::AtribuirLista(lista);
}

// Takes a row counted from 1 and aims at its name cell. visualRect answers in viewport
// coordinates, which is why the clicks go to g.viewport() and not to the grid.
QPoint centroDaLinha(GradeLista& g, int linha) {
    return g.visualRect(g.modelo()->index(linha - 1, 3)).center();
}

TEST(GradeListaQt, TextosLinhaAtualEOrdemDaSelecao) {
    aplicacao();
    teste::ProgramaDistribuido programa;
    auto servico = std::make_shared<S_FormLista>();
    GradeLista g(formatadorListaDemonstrativos(servico), true);
    // Attached before the array is loaded, so it also watches that change. In Warning mode it logs
    // model errors without failing the test.
    QAbstractItemModelTester tester(g.modelo(), QAbstractItemModelTester::FailureReportingMode::Warning);
    g.resize(800, 300);
    g.show();
    g.atribuirMatriz(tresLinhas());
    // The array has columns 0 to 13, but the grid shows just the first seven, under the same
    // numbers.
    ASSERT_EQ(g.modelo()->columnCount(), 7);
    EXPECT_EQ(g.modelo()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Periodicidade de Entrega"));
    // Here linha is the model's row, counted from 0, unlike in centroDaLinha.
    auto texto = [&](int linha, int coluna) { return g.modelo()->index(linha, coluna).data().toString(); };
    EXPECT_EQ(texto(0, 0), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(texto(0, 1), QStringLiteral("Mensal"));
    EXPECT_EQ(texto(0, 2), QStringLiteral("MAR/2009"));
    EXPECT_EQ(texto(1, 3), QStringLiteral("BETA"));
    EXPECT_EQ(texto(0, 4), QStringLiteral("Normal"));
    EXPECT_EQ(texto(0, 5), QString());
    EXPECT_EQ(texto(0, 6), QStringLiteral("Retificador"));
    EXPECT_EQ(g.linhaAtual(), 0);

    // Ctrl+clicks on rows 3 then 1: the selection keeps that order, not the rows' order.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, centroDaLinha(g, 3));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, centroDaLinha(g, 1));
    EXPECT_EQ(g.selecionadas(), (std::vector<int>{3, 1}));
    EXPECT_EQ(g.linhaAtual(), 1);
    // Ctrl+click on a selected row removes it, so {3, 1} becomes {1}; row 2 is then appended at
    // the end.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, centroDaLinha(g, 3));
    EXPECT_EQ(g.selecionadas(), (std::vector<int>{1}));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, centroDaLinha(g, 2));
    EXPECT_EQ(g.selecionadas(), (std::vector<int>{1, 2}));
    g.selecionar({1, 2, 3});
    EXPECT_EQ(g.selecionadas(), (std::vector<int>{1, 2, 3}));
    g.selecionar({});
    EXPECT_TRUE(g.selecionadas().empty());

    // The spy records only what is emitted after it is built, so it must precede the double click.
    QSignalSpy escolhida(&g, &GradeLista::linhaEscolhida);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, centroDaLinha(g, 2));
    ASSERT_EQ(escolhida.count(), 1);
    EXPECT_EQ(escolhida.at(0).at(0).toInt(), 2);

    // A new array: nothing current, nothing selected.
    g.atribuirMatriz(MatrizLista{});
    EXPECT_EQ(g.linhaAtual(), 0);
    EXPECT_TRUE(g.selecionadas().empty());
}

TEST(GradeListaQt, BrancoMantidoNaExclusao) {
    aplicacao();
    teste::ProgramaDistribuido programa;
    auto servico = std::make_shared<S_FormLista>();
    // One row with no values set, loaded into both grids to compare how a blank CNPJ is shown.
    MatrizLista m(1);
    GradeLista abrir(formatadorListaDemonstrativos(servico), false);
    GradeLista excluir(formatadorListaDemonstrativos(servico, true), true);
    abrir.atribuirMatriz(m);
    excluir.atribuirMatriz(m);
    // The CNPJ mask still puts its separators around blanks; with the formatter's extra true
    // argument the cell stays empty.
    EXPECT_EQ(abrir.modelo()->index(0, 0).data().toString(), QStringLiteral("  .   .   /    -  "));
    EXPECT_EQ(excluir.modelo()->index(0, 0).data().toString(), QString());
}

}  // namespace
