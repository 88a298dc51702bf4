// The column fit over a live model: each change measures what it changed and nothing else, and
// leaves the widths a fit made afresh over the same contents would give; the form's widths stand
// as the least where there is room; the program's own sizing of a section leaves the fit on,
// while a drag of a section's edge by the user makes the widths his.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/AplicacaoQt.h"
#include "core/ui/AjusteColunasGrade.h"

namespace {

using namespace zezav;

QApplication& aplicacao() { return teste::aplicacaoQt("test_ajuste_colunas_ui"); }

// A grid of the given width over the model, its columns fitted.
struct Grade {
    QTableView vista;
    AjusteColunasGrade* ajuste = nullptr;
    Grade(QAbstractItemModel& m, int largura, AjusteColunasGrade::Descricao d = {}) {
        vista.setModel(&m);
        vista.setWordWrap(false);
        vista.resize(largura, 300);
        ajuste = new AjusteColunasGrade(&vista, std::move(d));
        vista.show();
        QApplication::processEvents();
    }
    std::vector<int> larguras() const {
        std::vector<int> r;
        for (int c = 0; c < vista.model()->columnCount(); ++c) r.push_back(vista.columnWidth(c));
        return r;
    }
};

void preencher(QStandardItemModel& m, int linhas) {
    m.setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição do Item"), QStringLiteral("Situação")});
    for (int r = 0; r < linhas; ++r)
        m.appendRow({new QStandardItem(QString::number(100 + r)), new QStandardItem(QStringLiteral("Item %1").arg(r)),
                     new QStandardItem(QStringLiteral("Ativo"))});
}

QList<QStandardItem*> linha(const QString& descricao) {
    return {new QStandardItem(QStringLiteral("999")), new QStandardItem(descricao), new QStandardItem(QStringLiteral("Ativo"))};
}

const QString cLONGO = QStringLiteral("Item de descrição bem mais longa que as outras");
const QString cMAIS_LONGO = QStringLiteral("Item de descrição ainda muito mais longa que todas as outras da lista");

// Each change measures the cells it changed and no other, and the widths are those a fit made
// afresh over the same contents gives: a longer text heard in a changed cell or an added row
// widens its column, and the longest row gone leaves the next longest, not the old width.
TEST(AjusteColunasGrade, CadaMudancaMedeSoOQueMudou) {
    aplicacao();
    QStandardItemModel m;
    preencher(m, 40);
    Grade g(m, 900);
    struct Passo {
        std::string nome;
        std::function<void()> acao;
        long long celulas;    // cells the change measures
        int coluna1;          // the description column: 1 wider, -1 narrower, 0 as it was
    };
    const std::vector<Passo> passos = {
        {"linha atual e seleção", [&] {
             g.vista.selectionModel()->setCurrentIndex(m.index(5, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
         }, 0, 0},
        {"cor de uma célula", [&] { m.item(3, 1)->setForeground(Qt::red); }, 0, 0},
        {"texto mais longo numa célula", [&] { m.item(4, 1)->setText(cLONGO); }, 1, 1},
        {"linha incluída com texto ainda mais longo", [&] { m.insertRow(2, linha(cMAIS_LONGO)); }, 3, 1},
        {"linha do texto mais longo removida", [&] { m.removeRow(2); }, 0, -1},
        {"outra linha com o mesmo texto longo", [&] { m.item(6, 1)->setText(cLONGO); }, 1, 0},
        {"uma das duas linhas mais longas removida", [&] { m.removeRow(4); }, 0, 0},
        {"a outra removida", [&] { m.removeRow(5); }, 0, -1},
        // The code column wants more: the others share less of the free width.
        {"título trocado", [&] { m.setHeaderData(0, Qt::Horizontal, QStringLiteral("Código do Produto Vendido")); }, 0, -1},
        {"linha incluída no fim", [&] { m.appendRow(linha(QStringLiteral("Item final"))); }, 3, 0},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        const long long antes = g.ajuste->celulasMedidas();
        const int largura1 = g.vista.columnWidth(1);
        p.acao();
        QApplication::processEvents();
        EXPECT_EQ(g.ajuste->celulasMedidas() - antes, p.celulas);
        const int agora = g.vista.columnWidth(1);
        EXPECT_EQ(agora > largura1 ? 1 : agora < largura1 ? -1 : 0, p.coluna1);
        Grade nova(m, 900);
        EXPECT_EQ(g.larguras(), nova.larguras());
    }
}

// The form's width is a column's least where the grid has room: a short column the form makes
// wide stays wide, and one it does not stays as its caption and texts.
TEST(AjusteColunasGrade, LarguraDoFormularioComoMinimo) {
    aplicacao();
    QStandardItemModel m;
    preencher(m, 5);
    for (int formulario : {0, 180, 260}) {
        SCOPED_TRACE(formulario);
        Grade g(m, 800, [formulario](int c) {
            AjusteColunasGrade::Coluna d;
            if (c == 0) d.formulario = formulario;
            return d;
        });
        // The texts share the room beyond the wanted widths in proportion to them: the form's
        // width makes the code column the widest of three.
        const auto l = g.larguras();
        if (formulario == 0) {
            EXPECT_LT(l[0], l[1]);
        } else {
            EXPECT_GE(l[0], formulario);
            EXPECT_GT(l[0], l[1]);
        }
    }
}

// A size the program gives a section (a stretched last section, the header's own relayout, a
// column hidden and shown, a width set in code) leaves the fit on: the grid opened at 800,
// narrowed to 673 and widened to 1,100 has the widths of a fit made at that width. A drag of a
// section's edge by the user makes the widths his.
TEST(AjusteColunasGrade, SoOUsuarioArrastandoDesligaOAjuste) {
    aplicacao();
    QStandardItemModel m;
    m.setHorizontalHeaderLabels({QStringLiteral("Registro"), QStringLiteral("Tipo do Registro"),
                                 QStringLiteral("Ordem do Campo"), QStringLiteral("Definição"), QStringLiteral("Descrição")});
    for (int r = 0; r < 3; ++r)
        m.appendRow({new QStandardItem(QStringLiteral("12")), new QStandardItem(QStringLiteral("R06A")),
                     new QStandardItem(QStringLiteral("02")), new QStandardItem(QStringLiteral("ERRO")),
                     new QStandardItem(QStringLiteral("900150 - A data não está no mês de apuração do demonstrativo."))});
    Grade g(m, 800);
    g.vista.horizontalHeader()->setStretchLastSection(true);
    const auto comoNova = [&](const std::string& passo) {
        SCOPED_TRACE(passo);
        QApplication::processEvents();
        Grade nova(m, g.vista.width());
        auto esperado = nova.larguras(), obtido = g.larguras();
        // The stretched section takes what the others leave.
        esperado.pop_back();
        obtido.pop_back();
        EXPECT_EQ(obtido, esperado);
        EXPECT_FALSE(g.ajuste->manual());
    };
    for (int largura : {673, 1100, 560, 1000}) {
        g.vista.resize(largura, 300);
        comoNova("largura " + std::to_string(largura));
    }
    g.vista.setColumnHidden(2, true);
    g.vista.setColumnHidden(2, false);
    g.vista.horizontalHeader()->resizeSection(1, 300);
    g.vista.resize(900, 300);
    comoNova("coluna oculta e mostrada, largura dada no código");

    // The user drags the right edge of the second column 60 pixels to the right.
    QHeaderView* cabecalho = g.vista.horizontalHeader();
    const int antes = cabecalho->sectionSize(1);
    const QPoint borda(cabecalho->sectionViewportPosition(1) + antes - 1, cabecalho->height() / 2);
    QTest::mousePress(cabecalho->viewport(), Qt::LeftButton, {}, borda);
    QTest::mouseMove(cabecalho->viewport(), borda + QPoint(30, 0));
    QTest::mouseMove(cabecalho->viewport(), borda + QPoint(60, 0));
    QTest::mouseRelease(cabecalho->viewport(), Qt::LeftButton, {}, borda + QPoint(60, 0));
    EXPECT_EQ(cabecalho->sectionSize(1), antes + 60);
    EXPECT_TRUE(g.ajuste->manual());
    g.vista.resize(700, 300);
    m.item(0, 1)->setText(QStringLiteral("Tipo de registro bem mais longo que os outros"));
    QApplication::processEvents();
    EXPECT_EQ(cabecalho->sectionSize(1), antes + 60);
}

}  // namespace
