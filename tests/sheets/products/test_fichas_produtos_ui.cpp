// The product sheet windows in the running program (offscreen): products registered with the
// mouse and the keyboard on 04A and removed, typed values on 09A reaching the summary sheet, a
// refused value, the keys on a two-product grid, closing mid-edit; and an image of every form
// and of the notice in capturas/.
#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "comum/AlcanceJanela.h"
#include "comum/ChavesDemonstrativo.h"
#include "comum/DialogosQt.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ui/DelegadoEdicaoGrade.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "sheets/identification/ui/FichasIdentificacaoQt.h"
#include "sheets/identification/ui/frmFichaMensagem.h"
#include "sheets/products/ui/FichasProdutosQt.h"
#include "sheets/products/ui/FrmGenericoCalculoProduto.h"
#include "sheets/products/ui/FrmGenericoSelecaoProdutos.h"
#include "shell/Ambiente.h"
#include "shell/ProgramaComFichas.h"
#include "shell/VUZ.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// Images go beside the program itself, wherever the build placed it. capturar creates the folder
// on demand, so no test has to prepare it.
const fs::path cCAPTURAS = fs::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

// The statement tests' key under another regime ("3": cumulative, whose summary is 15A).
V_DemonstrativoChave chaveRegime(const std::string& regime) {
    // Starting from the shared key keeps the rest of the statement identical, so a difference
    // between tests comes from these two fields. The import credit field goes with the regime: "0"
    // under regime "3", "1" under the others used here.
    V_DemonstrativoChave c = chaveDemonstrativo();
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(regime == "3" ? "0" : "1");
    return c;
}

// The running program with the identification and product sheet forms.
struct ProgramaEmExecucao : ProgramaComFichas {
    // The forms are handed to the base class as a function. The identification forms are needed
    // too, because a calculation sheet without products is shown with frmFichaMensagem.
    ProgramaEmExecucao() : ProgramaComFichas([] {
        registrarFichasIdentificacao();
        registrarFichasProdutos();
    }) {}
};

// Falls back to the last window in the list when none is active, since activation cannot be relied
// on offscreen. Returns null when no window is open, and also when the sheet shown uses another
// form class, because qobject_cast checks the type. The form belongs to its window, so the pointer
// must not be kept past it.
template <class Formulario>
Formulario* ativo(mdiVUZ& j) {
    QMdiSubWindow* s = j.areaFichas()->activeSubWindow();
    if (!s && !j.areaFichas()->subWindowList().isEmpty()) s = j.areaFichas()->subWindowList().back();
    return s ? qobject_cast<Formulario*>(s->widget()) : nullptr;
}

// Failure throws instead of using ASSERT, which needs a function returning void. A wrong form type
// counts as not opened: asking for the calculation form on 09A before a product is registered
// throws, as the sheet then shows the notice.
template <class Formulario>
Formulario& abrir(mdiVUZ& j, VUZ& vuz, const std::string& numero) {
    vuz.abrirFicha(numero);
    QApplication::processEvents();
    Formulario* f = ativo<Formulario>(j);
    if (!f) throw std::logic_error("ficha não abriu: " + numero);
    return *f;
}

// Pending events are run before returning, so callers can check the effects of the click on the
// next line.
void clicar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// Incluir, the product's category and itself chosen with the keyboard, OK.
void registrar(FrmGenericoSelecaoProdutos& f, const std::string& codigo) {
    // Incluir comes first because the category list is disabled until then. The ASSERTs below
    // leave this function alone: the failure is recorded, but the calling test carries on after
    // the call.
    clicar(f.cmdIncluir);
    // The sheet number picks the table the code is looked up in. Anything other than 04A, 04B or
    // 05A falls through to the last table, so a new registration sheet needs its own branch here.
    auto produto = F_Servicos().Produto()->obterProdutoPorCodigo(
        f.tela().numeroFicha() == "04A" ? TabelaProduto::ADContribuinte
        : f.tela().numeroFicha() == "04B" ? TabelaProduto::ADSubstituto
        : f.tela().numeroFicha() == "05A" ? TabelaProduto::AUContribuinte
                                          : TabelaProduto::AUSubstituto,
        codigo);
    ASSERT_TRUE(produto);
    // The category must be chosen before the product, whose list stays disabled until then.
    ASSERT_TRUE(teste::escolherNaLista(f.cboGrupo, [&](const QString& t) { return t.toStdString() == produto->Grupo(); }));
    // The list entries carry more text after the code, so an entry matches when it starts with the
    // formatted code; rfind with position 0 tests the prefix and does not search further on.
    const std::string inicio = S_Produto::formataCodigoProduto(codigo);
    ASSERT_TRUE(teste::escolherNaLista(f.cboProduto, [&](const QString& t) { return t.toStdString().rfind(inicio, 0) == 0; }));
    ASSERT_TRUE(f.cmdOk->isEnabled());
    // The outcome of OK is deliberately left to the caller, since some tests expect the product to
    // be refused and the form to stay in inclusion mode.
    clicar(f.cmdOk);
}

// Reads the first column from top to bottom and keeps nine characters, the length of a product
// code, so that the order can be compared without the descriptions.
std::vector<std::string> linhasGrade(QTableView* g) {
    std::vector<std::string> r;
    for (int i = 0; i < g->model()->rowCount(); ++i) r.push_back(g->model()->index(i, 0).data().toString().toStdString().substr(0, 9));
    return r;
}

// Reads the codes from the statement and not from a window, so it works for sheets that were never
// opened. The cast to a reference throws std::bad_cast if the number is not that of a product
// column sheet.
std::vector<std::string> codigos(VUZ& vuz, const std::string& numero) {
    std::vector<std::string> r;
    for (const auto& e : dynamic_cast<E_FichaGenColsProduto&>(*vuz.DemonstrativoAberto()->ConteudoFicha(numero)).Produtos())
        r.push_back(e.valor->codigo());
    return r;
}

// Events are processed before the grab so that the image shows the finished layout. Each image is
// also a check: text cut off in the form is reported under the same name.
void capturar(QWidget& f, const std::string& nome) {
    fs::create_directories(cCAPTURAS);
    QApplication::processEvents();
    f.grab().save(QString::fromStdString((cCAPTURAS / (nome + ".png")).string()));
    verificarNadaCortado(f, nome);
}

// Images of a registration window as it stands and with the main window at 1024x768
// (nome_1024x768): at both sizes its grids wrap no caption and cut no text beside room to spare.
void capturarCadastro(FrmGenericoSelecaoProdutos& f, const std::string& nome) {
    capturarTambemA1024x768(f, nome, [&] {
        verificarNadaCortadoAoLadoDeSobra(*f.TDBGridAliquotas);
        verificarNadaCortadoAoLadoDeSobra(*f.gradeCadastrados);
    });
}

// ==================================================================== calculation grid helpers

QWidget* alvo(FrmGenericoCalculoProduto& f) {
    // While an editor is open it has to receive the keys, otherwise the grid does. The answer
    // changes during typing, so it is asked again for each key and never stored.
    if (QLineEdit* e = f.visao()->delegado().editorAtual()) return e;
    return f.visao();
}
void tecla(FrmGenericoCalculoProduto& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(alvo(f), k, m);
    QApplication::processEvents();
}
void digitar(FrmGenericoCalculoProduto& f, const QString& texto) {
    // The first character goes to the grid and opens the editor, and the following ones go to that
    // editor; this is why the target is looked up per character. Characters must exist in Latin-1,
    // as toLatin1 turns others into 0.
    for (QChar c : texto) {
        QTest::keyClick(alvo(f), c.toLatin1());
        QApplication::processEvents();
    }
}
void clicarCelula(FrmGenericoCalculoProduto& f, int linha, int coluna, Qt::MouseButton botao = Qt::LeftButton) {
    // Rows count from 1 here, as in the grid's array indices. The click goes to the viewport,
    // which is where an item view takes its mouse events, and nothing is scrolled first, so the
    // cell has to be in view already.
    VisaoGrade& v = *f.visao();
    const QRect r = v.visualRect(v.modelo().indiceArray(linha, coluna));
    QTest::mouseClick(v.viewport(), botao, {}, r.center());
    QApplication::processEvents();
}
std::pair<int, int> cursor(FrmGenericoCalculoProduto& f) {
    // Converts Qt's row, counted from 0, to the row count from 1 used by the other helpers; the
    // column is left as it is. With no current cell the result is (0, -1).
    const QModelIndex i = f.visao()->currentIndex();
    return {i.row() + 1, i.column()};
}
QString exibido(FrmGenericoCalculoProduto& f, int linha, int coluna) {
    // Asks the model for the display text, so an edit still open in the editor is not included
    // until it is committed.
    return f.visao()->modelo().data(f.visao()->modelo().indiceArray(linha, coluna)).toString();
}
std::string ler(VUZ& vuz, const std::string& n, int linha, int coluna = 1) {
    // Mind the order: this helper takes line then column, while Valores takes the column before
    // the line. The text comes back without thousands points, "99900,00" where the grid shows
    // "99.900,00".
    return dynamic_cast<E_FichaGenericoColunas&>(*vuz.DemonstrativoAberto()->ConteudoFicha(n)).Valores(1, coluna, linha);
}
E_FichaSelecaoProdutos& cadastro(VUZ& vuz, const std::string& n) {
    return dynamic_cast<E_FichaSelecaoProdutos&>(*vuz.DemonstrativoAberto()->ConteudoFicha(n));
}
// Registers straight in the statement, bypassing the window, for tests whose subject is the
// calculation sheet. It must run before that sheet is opened, or the sheet shows the notice
// instead of the grid.
void cadastrar(VUZ& vuz, const std::string& n, TabelaProduto tabela, const std::string& codigo) {
    auto p = F_Servicos().Produto()->obterProdutoPorCodigo(tabela, codigo);
    ASSERT_TRUE(p);
    ASSERT_TRUE(cadastro(vuz, n).InserirProduto(p, 1, 1));
}

// ==================================================================== registration

TEST(FichasProdutos, TresProdutosForaDeOrdemEUmaExclusao) {
    ProgramaEmExecucao p;
    // The function runs inside the program with its main window and statement open. An ASSERT in
    // it ends the function alone, so the lines after executar, if there were any, would still run.
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir<FrmGenericoSelecaoProdutos>(j, vuz, "04A");
        // Watches the model through the insertions and the removal below and logs breaches of Qt's
        // model rules. In Warning mode they are written out and do not fail the test.
        QAbstractItemModelTester testador(f.gradeCadastrados->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        const std::string arquivo = vuz.DemonstrativoAberto()->nomeArquivo();
        ASSERT_TRUE(j.areaFichas()->subWindowList()[0]->isMaximized());
        EXPECT_EQ(f.lblCaption0->text().toStdString().rfind("Ficha 04A", 0), 0u);
        EXPECT_FALSE(f.lblCaption1->text().isEmpty());
        EXPECT_FALSE(f.cmdExcluir->isEnabled());
        EXPECT_FALSE(f.cboGrupo->isEnabled());

        // Incluir: the main window locked, OK shown in Incluir's place, disabled until a product.
        clicar(f.cmdIncluir);
        // The lock keeps the user from moving to another sheet halfway through an inclusion;
        // Cancelar has to lift it again, which is checked after the click.
        EXPECT_FALSE(j.painelEsquerdo()->isEnabled());
        EXPECT_TRUE(f.cmdOk->isVisible());
        EXPECT_FALSE(f.cmdIncluir->isVisible());
        EXPECT_FALSE(f.cmdOk->isEnabled());
        EXPECT_TRUE(f.cboGrupo->isEnabled());
        EXPECT_FALSE(f.cboProduto->isEnabled());
        clicar(f.cmdCancelar);
        EXPECT_TRUE(j.painelEsquerdo()->isEnabled());

        registrar(f, "090500101");
        // An inclusion reaches the file at once, without leaving the sheet. The removal further
        // down behaves differently and is compared with this.
        const std::string primeiro = lerBytes(arquivo);
        EXPECT_NE(primeiro.find("090500101"), std::string::npos);
        registrar(f, "090100501");
        registrar(f, "090200101");
        EXPECT_TRUE(p.caixa->exibidas.empty());
        // Registered as 0905, 0901, 0902 and listed by code, so the last product lands in the
        // middle. The selection follows it to row 1, counted from 0, and the description and rates
        // shown are those of that product.
        EXPECT_EQ(linhasGrade(f.gradeCadastrados), (std::vector<std::string>{"090100501", "090200101", "090500101"}));
        EXPECT_EQ(f.gradeCadastrados->currentIndex().row(), 1);
        EXPECT_EQ(f.lblDescProduto->text().toStdString().rfind("0902001-01 - ", 0), 0u);
        EXPECT_EQ(f.TDBGridAliquotas->model()->index(0, 1).data().toString(), QStringLiteral("2,10"));
        EXPECT_TRUE(f.cmdExcluir->isEnabled());
        EXPECT_TRUE(j.painelEsquerdo()->isEnabled());
        // Registration on 04A also creates the product's columns on both calculation sheets, in
        // the same order, although neither has been opened.
        EXPECT_EQ(codigos(vuz, "09A"), (std::vector<std::string>{"090100501", "090200101", "090500101"}));
        EXPECT_EQ(codigos(vuz, "19A"), (std::vector<std::string>{"090100501", "090200101", "090500101"}));
        capturarCadastro(f, "produtos_cadastro_04A");

        // A row clicked shows its product; Excluir asks, Yes removes it; the file waits.
        const QRect r = f.gradeCadastrados->visualRect(f.gradeCadastrados->model()->index(2, 0));
        QTest::mouseClick(f.gradeCadastrados->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(f.lblDescProduto->text().toStdString().rfind("090500101 - ", 0), 0u);
        const QRect meio = f.gradeCadastrados->visualRect(f.gradeCadastrados->model()->index(1, 0));
        QTest::mouseClick(f.gradeCadastrados->viewport(), Qt::LeftButton, {}, meio.center());
        QApplication::processEvents();
        const std::string antes = lerBytes(arquivo);
        // The answer is queued before the click because the question is asked and answered while
        // the click is being handled.
        p.caixa->respostas.push_back(Botao::cSIM);
        clicar(f.cmdExcluir);
        ASSERT_EQ(p.caixa->exibidas.size(), 1u);
        EXPECT_EQ(p.caixa->exibidas[0].estilo, Botao::cPERGUNTA | Botao::cSIM_NAO);
        EXPECT_EQ(linhasGrade(f.gradeCadastrados), (std::vector<std::string>{"090100501", "090500101"}));
        // The selected middle row is gone and the product below moved up into its place, so the
        // row number stays 1 while the product shown changes.
        EXPECT_EQ(f.gradeCadastrados->currentIndex().row(), 1);
        EXPECT_EQ(f.lblDescProduto->text().toStdString().rfind("090500101 - ", 0), 0u);
        EXPECT_EQ(codigos(vuz, "09A"), (std::vector<std::string>{"090100501", "090500101"}));
        EXPECT_EQ(codigos(vuz, "19A"), (std::vector<std::string>{"090100501", "090500101"}));
        // The removal has already reached the statement, as the 09A and 19A checks show, but the
        // bytes on disk are still the ones read before Excluir.
        EXPECT_EQ(lerBytes(arquivo), antes);
        // Leaving the sheet writes it.
        vuz.abrirFicha("01");
        QApplication::processEvents();
        // Both directions are checked: the removed code is gone from the file and a kept one is
        // still in it, so an emptied file would not pass.
        EXPECT_EQ(lerBytes(arquivo).find("090200101"), std::string::npos);
        EXPECT_NE(lerBytes(arquivo).find("090500101"), std::string::npos);
        // Reopened, the sheet shows what was saved.
        auto& de_novo = abrir<FrmGenericoSelecaoProdutos>(j, vuz, "04A");
        EXPECT_EQ(linhasGrade(de_novo.gradeCadastrados), (std::vector<std::string>{"090100501", "090500101"}));
        EXPECT_EQ(de_novo.gradeCadastrados->currentIndex().row(), 0);
    }));
}

TEST(FichasProdutos, ProdutoJaCadastradoERegimeMantemInclusao) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveRegime("1"), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir<FrmGenericoSelecaoProdutos>(j, vuz, "04A");
        // Under regime "1" this product is refused, though the previous test registers it under
        // the default key. The refusal keeps the form in inclusion mode with the choice intact, so
        // the user can pick another product.
        registrar(f, "090100501");
        ASSERT_EQ(p.caixa->exibidas.size(), 1u);
        EXPECT_EQ(p.caixa->exibidas[0].estilo, Botao::cCRITICO);
        EXPECT_TRUE(f.cmdOk->isVisible());
        EXPECT_TRUE(f.cmdOk->isEnabled());
        EXPECT_FALSE(j.painelEsquerdo()->isEnabled());
        // Needed before the next registrar, which starts by clicking Incluir: that button stays
        // hidden until the inclusion ends.
        clicar(f.cmdCancelar);
        registrar(f, "090200101");
        // The second attempt with the same code must leave one row in the grid and, like the
        // regime refusal, keep the inclusion open.
        registrar(f, "090200101");
        EXPECT_TRUE(p.exibiu("Este produto já está cadastrado"));
        EXPECT_TRUE(f.cmdOk->isVisible());
        clicar(f.cmdCancelar);
        EXPECT_EQ(linhasGrade(f.gradeCadastrados), (std::vector<std::string>{"090200101"}));
        EXPECT_TRUE(j.painelEsquerdo()->isEnabled());
    }));
}

// ==================================================================== calculation

// Sheet 09A with two products registered on 04A: 090100101 (PIS 5,08), then 090200101 (2,10).
FrmGenericoCalculoProduto& abrir09AComDoisProdutos(mdiVUZ& j, VUZ& vuz) {
    // Both products go in before 09A is opened, since abrir throws if the sheet comes up as the
    // notice. The grid rows 1 and 2 used by the tests follow this order.
    cadastrar(vuz, "04A", TabelaProduto::ADContribuinte, "090100101");
    cadastrar(vuz, "04A", TabelaProduto::ADContribuinte, "090200101");
    return abrir<FrmGenericoCalculoProduto>(j, vuz, "09A");
}

TEST(FichasProdutos, EdicaoEm09AChegaAo15AERecusaVoltaAtras) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveRegime("3"), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir09AComDoisProdutos(j, vuz);
        QAbstractItemModelTester testador(&f.visao()->modelo(), QAbstractItemModelTester::FailureReportingMode::Warning);
        // The grid opens on the first product's sales. In this grid column 2 holds the sales, 3
        // the base, 4 the rate and 5 the calculated amount; column 0 is hidden but still counts in
        // the numbering.
        EXPECT_EQ(cursor(f), std::make_pair(1, 2));
        EXPECT_EQ(exibido(f, 1, 4), QStringLiteral("5,08"));
        EXPECT_TRUE(f.visao()->isColumnHidden(0));
        EXPECT_EQ(f.visao()->modelo().data(f.visao()->modelo().indiceArray(1, 5), Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(0, 0, 255));
        bool tributo = false;
        for (QLabel* l : f.cabecalhos()) tributo |= l->text() == QStringLiteral("PIS/Pasep");
        EXPECT_TRUE(tributo);

        // Sales and base typed, Tab after each: the amount and the summary follow.
        digitar(f, QStringLiteral("20000"));
        tecla(f, Qt::Key_Tab);
        EXPECT_EQ(cursor(f), std::make_pair(1, 3));
        digitar(f, QStringLiteral("10000"));
        tecla(f, Qt::Key_Tab);
        // Tab after the base skips the rate and the amount and goes to the next product's sales.
        EXPECT_EQ(cursor(f), std::make_pair(2, 2));
        EXPECT_EQ(exibido(f, 1, 3), QStringLiteral("10.000,00"));
        // 10.000,00 at 5,08% gives 508,00. The second product is still zero, so the summary line
        // shows the same figure.
        EXPECT_EQ(exibido(f, 1, 5), QStringLiteral("508,00"));
        EXPECT_EQ(ler(vuz, "15A", 2), "508,00");
        EXPECT_TRUE(p.caixa->exibidas.empty());
        capturar(f, "produtos_calculo_09A");

        // A base that makes the amount overflow: "000010"; the editor keeps the old base, the
        // cell, the amount and the summary are as before.
        clicarCelula(f, 1, 4);
        // The rate can be reached with a click even though Tab passes over it.
        EXPECT_EQ(cursor(f), std::make_pair(1, 4));
        digitar(f, QStringLiteral("999999"));  // three integer digits at most: 999
        tecla(f, Qt::Key_Return);
        ASSERT_TRUE(p.caixa->exibidas.empty());
        EXPECT_EQ(exibido(f, 1, 4), QStringLiteral("999,00"));
        // 10.000,00 at 999% gives 99.900,00. This raised rate is what lets the next base overflow
        // the amount.
        EXPECT_EQ(ler(vuz, "15A", 2), "99900,00");
        clicarCelula(f, 1, 3);
        // Twelve nines are accepted as a base, but at 999% they give an amount of nearly ten
        // trillion. The refusal therefore comes from the calculation when Tab commits the value,
        // not from the typing.
        digitar(f, QStringLiteral("999999999999"));
        tecla(f, Qt::Key_Tab);
        ASSERT_EQ(p.caixa->exibidas.size(), 1u);
        EXPECT_EQ(p.caixa->exibidas[0].texto.rfind("Valor inválido", 0), 0u);
        EXPECT_EQ(p.caixa->exibidas[0].estilo, Botao::cEXCLAMACAO);
        // A refused value keeps the editor open on the same cell, so Tab does not move. The old
        // base returns in editing form, without the thousands point that the cell shows.
        ASSERT_NE(f.visao()->delegado().editorAtual(), nullptr);
        EXPECT_EQ(f.visao()->delegado().editorAtual()->text(), QStringLiteral("10000,00"));
        EXPECT_EQ(cursor(f), std::make_pair(1, 3));
        EXPECT_EQ(exibido(f, 1, 3), QStringLiteral("10.000,00"));
        EXPECT_EQ(exibido(f, 1, 5), QStringLiteral("99.900,00"));
        EXPECT_EQ(ler(vuz, "15A", 2), "99900,00");
        // Escape drops the edit.
        tecla(f, Qt::Key_Escape);
        EXPECT_EQ(f.visao()->delegado().editorAtual(), nullptr);
    }));
}

// The product grid's amount cells, entered by the mouse, take the digits typed in place of the
// amount shown, as after Tab.
// The main window made small (as a window manager makes it): the calculation grid fits it and
// scrolls sideways on its own, the current cell whole wherever Tab takes it; the registration
// form, which cannot be as narrow, scrolls inside the sheets' area, where each of its scroll bars
// is brought into view.
TEST(FichasProdutos, JanelaPequenaAlcancaCadaCelula) {
    // Each size gets a fresh program, so the window state left by the first cannot help the
    // second.
    for (const QSize tamanho : {QSize(800, 560), QSize(500, 380)}) {
        SCOPED_TRACE(std::to_string(tamanho.width()) + "x" + std::to_string(tamanho.height()));
        ProgramaEmExecucao p;
        EXPECT_TRUE(p.executar(chaveRegime("3"), [&](mdiVUZ& j, VUZ& vuz) {
            const auto tamanhoDoSistema = [&] {
                // Resizing the native window, not the widget, takes the path of a resize by the
                // system. The size check then fails if the contents force the main window to stay
                // larger.
                j.windowHandle()->resize(tamanho);
                QApplication::processEvents();
                EXPECT_EQ(j.size(), tamanho);
            };
            j.resize(tamanho);
            auto& f = abrir09AComDoisProdutos(j, vuz);
            EXPECT_LE(j.minimumSize().width(), tamanho.width());
            tamanhoDoSistema();
            for (const QString& b : barrasForaDaJanela(f, j, false)) ADD_FAILURE() << "barra fora: " << b.toStdString();
            VisaoGrade& v = *f.visao();
            // Two conditions: the cell's rectangle lies wholly in view, and its text is narrower
            // than the cell, so a visible cell with shortened text also fails.
            const auto celulaInteira = [&](const QModelIndex& i) {
                const QRect r = v.visualRect(i);
                return inteiroEmVista(*v.viewport(), j, r) &&
                       v.fontMetrics().horizontalAdvance(v.modelo().data(i).toString()) < r.width();
            };
            // Two products with two cells each on the Tab path make four stops. Each cell is
            // checked before the key that leaves it, starting with the one the sheet opens on.
            for (int passo = 0; passo < 4; ++passo) {
                EXPECT_TRUE(celulaInteira(v.currentIndex())) << "coluna " << v.currentIndex().column();
                tecla(f, Qt::Key_Tab);
            }
            QScrollBar* h = v.horizontalScrollBar();
            h->setValue(h->maximum());
            QApplication::processEvents();
            // After scrolling fully right, the last column must be whole. Scrolling fully left
            // must then show column 1, the leftmost visible one, where position alone is checked.
            EXPECT_TRUE(celulaInteira(v.modelo().indiceArray(1, v.modelo().columnCount() - 1)));
            h->setValue(h->minimum());
            QApplication::processEvents();
            EXPECT_TRUE(inteiroEmVista(*v.viewport(), j, v.visualRect(v.modelo().indiceArray(1, 1))));

            auto& s = abrir<FrmGenericoSelecaoProdutos>(j, vuz, "04A");
            EXPECT_LE(j.minimumSize().width(), tamanho.width());
            tamanhoDoSistema();
            for (const QString& b : barrasForaDaJanela(s, j, true)) ADD_FAILURE() << "barra fora: " << b.toStdString();
            EXPECT_TRUE(trazerAVista(*s.cmdExcluir, j));
        }));
    }
}

TEST(FichasProdutos, CliqueNoZeroDaGradeEDigitosSubstituem) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir09AComDoisProdutos(j, vuz);
        VisaoGrade& v = *f.visao();
        // The two rows take different routes to the same result: on the first the digits follow a
        // plain click on the cell, on the second a click into an editor that had lost the focus.
        for (int linha : {1, 2}) {
            SCOPED_TRACE(linha);
            clicarCelula(f, linha, 2);
            if (linha == 2) {
                // A double click opens the editor; the focus leaves it and a click brings it back.
                QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.currentIndex()).center());
                QApplication::processEvents();
                QLineEdit* e = v.delegado().editorAtual();
                ASSERT_NE(e, nullptr);
                ASSERT_EQ(e->text(), QStringLiteral("0,00"));
                // The focus is dropped so that the next click is one that gives it back, the case
                // in which the whole amount has to be selected again.
                e->clearFocus();
                // Takes a point just left of the right-aligned text: in an editor 100 pixels wide
                // with 24 of text, x is 70. A caret left there would turn "500" into "5000,00", so
                // 500,00 proves that the digits replaced the zero.
                const int antesDoZero = e->width() - e->fontMetrics().horizontalAdvance(e->text()) - 6;
                QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(antesDoZero, e->height() / 2));
                QApplication::processEvents();
            }
            digitar(f, QStringLiteral("500"));
            tecla(f, Qt::Key_Return);
            EXPECT_EQ(exibido(f, linha, 2), QStringLiteral("500,00"));
        }
        EXPECT_TRUE(p.caixa->exibidas.empty());
    }));
}

// The product grid's editor opened by a double click on the cell Tab reached: the click into it
// keeps the amount selected (a caret past the digits dropped what was typed).
TEST(FichasProdutos, CliqueNoEditorDaCelulaDoTabMantemASelecao) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir09AComDoisProdutos(j, vuz);
        VisaoGrade& v = *f.visao();
        clicarCelula(f, 1, 2);
        tecla(f, Qt::Key_Tab);
        // The cell is taken from where Tab actually went, and the check after it makes sure that
        // the cursor moved.
        const auto [linha, coluna] = cursor(f);
        ASSERT_NE(std::make_pair(linha, coluna), std::make_pair(1, 2));
        QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.currentIndex()).center());
        QApplication::processEvents();
        QLineEdit* e = v.delegado().editorAtual();
        ASSERT_NE(e, nullptr);
        // The editor must already have the focus, which sets this case apart from the previous
        // test, where the click brings it back.
        ASSERT_EQ(QApplication::focusWidget(), e);
        // Three pixels from the right edge is past the last digit, where an ordinary click would
        // clear the selection and leave the caret at the end.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(e->selectedText(), e->text());
        digitar(f, QStringLiteral("500"));
        tecla(f, Qt::Key_Return);
        EXPECT_EQ(exibido(f, linha, coluna).left(3), QStringLiteral("500"));
        EXPECT_TRUE(p.caixa->exibidas.empty());
    }));
}

// Enter in the tree, or F6, onto a sheet with nothing that takes the focus (09A before any
// product shows a notice alone) leaves the focus in the tree, where the user sees it.
TEST(FichasProdutos, F6NaFichaSoComAvisoFicaNaArvore) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        // focusWidget reports the focus of the active window, so without this the comparisons with
        // the tree would have nothing to find.
        QApplication::setActiveWindow(&j);
        vuz.Arvore().selecionaPasta(j, 2);
        QApplication::processEvents();
        int posicao = 0;
        // Tree nodes are counted from 1, which leaves 0 free to mean not found. topLevelItem
        // counts from 0, hence the minus one when the item is selected.
        for (int i = 1; i <= j.quantidadeNos(); ++i)
            if (j.tagNo(i) == "09A") posicao = i;
        ASSERT_GT(posicao, 0);
        j.arvore()->setFocus(Qt::ShortcutFocusReason);
        j.arvore()->setCurrentItem(j.arvore()->topLevelItem(posicao - 1));
        QTest::keyClick(j.arvore(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(vuz.NumeroFichaAtiva(), "09A");
        ASSERT_NE(ativo<frmFichaMensagem>(j), nullptr);
        // The sheet has opened, yet the focus has not moved. F6 is then tried separately, because
        // it is another way to ask for the same move.
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(j.arvore()));
        QTest::keyClick(j.arvore(), Qt::Key_F6);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(j.arvore()));
    }));
}

TEST(FichasProdutos, TeclasNumaGradeDeDoisProdutos) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        auto& f = abrir09AComDoisProdutos(j, vuz);
        using C = std::pair<int, int>;
        // Starts at (1, 2). Tab walks the two typed columns of each product and then goes on to
        // the next; Return moves forward in the same way.
        tecla(f, Qt::Key_Tab);
        EXPECT_EQ(cursor(f), C(1, 3));
        tecla(f, Qt::Key_Tab);
        EXPECT_EQ(cursor(f), C(2, 2));
        tecla(f, Qt::Key_Return);
        EXPECT_EQ(cursor(f), C(2, 3));
        tecla(f, Qt::Key_Tab);
        EXPECT_EQ(cursor(f), C(1, 2));  // the wrap to the first product
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
        tecla(f, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(cursor(f), C(2, 3));  // and back to the last
        tecla(f, Qt::Key_Left);
        EXPECT_EQ(cursor(f), C(2, 2));
        // The arrows stop at the edges, unlike Tab: Left stays on column 2, Right on column 3 and
        // Up on the first product.
        tecla(f, Qt::Key_Left);
        EXPECT_EQ(cursor(f), C(2, 2));
        tecla(f, Qt::Key_Right);
        tecla(f, Qt::Key_Right);
        EXPECT_EQ(cursor(f), C(2, 3));
        tecla(f, Qt::Key_Up);
        EXPECT_EQ(cursor(f), C(1, 3));
        tecla(f, Qt::Key_Up);
        EXPECT_EQ(cursor(f), C(1, 3));
        // End and Home move between the last and the first product and keep the column.
        tecla(f, Qt::Key_End);
        EXPECT_EQ(cursor(f), C(2, 3));
        tecla(f, Qt::Key_Home);
        EXPECT_EQ(cursor(f), C(1, 3));
        // F2, the usual edit key of item views, opens nothing here; an editor starts by typing or
        // by a double click.
        tecla(f, Qt::Key_F2);
        EXPECT_EQ(f.visao()->delegado().editorAtual(), nullptr);

        // Typing opens the editor; Down commits and moves; a letter never reaches the cell.
        digitar(f, QStringLiteral("12a,5"));
        ASSERT_NE(f.visao()->delegado().editorAtual(), nullptr);
        EXPECT_EQ(f.visao()->delegado().editorAtual()->text(), QStringLiteral("12,5"));
        tecla(f, Qt::Key_Down);
        EXPECT_EQ(cursor(f), C(2, 3));
        EXPECT_EQ(exibido(f, 1, 3), QStringLiteral("12,50"));
        // The right button abandons an edit.
        digitar(f, QStringLiteral("77"));
        clicarCelula(f, 2, 3, Qt::RightButton);
        EXPECT_EQ(f.visao()->delegado().editorAtual(), nullptr);
        // The cell keeps its earlier zero: the 77 was discarded with the editor and not committed
        // by the loss of focus.
        EXPECT_EQ(exibido(f, 2, 3), QStringLiteral("0,00"));
        // A typed value left in the editor goes in when the sheet is left.
        digitar(f, QStringLiteral("40"));
        // No key commits the 40; opening another sheet has to do it. The value is read from the
        // statement, as the 09A form is no longer the one in use.
        vuz.abrirFicha("19A");
        QApplication::processEvents();
        EXPECT_EQ(dynamic_cast<E_FichaGenColsProduto&>(*vuz.DemonstrativoAberto()->ConteudoFicha("09A")).Valores(1, 2, 2, ""),
                  "40,00");
        auto& cofins = abrir<FrmGenericoCalculoProduto>(j, vuz, "19A");
        EXPECT_EQ(exibido(cofins, 2, 3), QStringLiteral("40,00"));  // carried from 09A
        EXPECT_TRUE(p.caixa->exibidas.empty());
    }));
}

// ==================================================================== images

TEST(FichasProdutos, CadaFormularioEOAvisoGuardamSuaImagem) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        // The notices: an A sheet names 04A by its screen title, 20B names 05B on one line.
        vuz.abrirFicha("09A");
        QApplication::processEvents();
        auto* aviso = ativo<frmFichaMensagem>(j);
        ASSERT_NE(aviso, nullptr);
        EXPECT_NE(aviso->lblMensagem->text().toStdString().find("ficha 04A para posterior"), std::string::npos);
        capturar(*aviso, "produtos_aviso_09A");
        vuz.abrirFicha("20B");
        QApplication::processEvents();
        // The form is looked up again because the second sheet brings its own notice; the earlier
        // pointer refers to the 09A one.
        aviso = ativo<frmFichaMensagem>(j);
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->lblMensagem->text().toStdString().find("\r\n"), std::string::npos);
        EXPECT_NE(aviso->lblMensagem->text().toStdString().find("ficha 05B"), std::string::npos);
        capturar(*aviso, "produtos_aviso_20B");

        // The per-unit registration form, its rates with four decimals and the unit shown.
        auto& au = abrir<FrmGenericoSelecaoProdutos>(j, vuz, "05B");
        // The product is taken from the tables and not written as a fixed code. The count is
        // checked first, since the first item is used straight after.
        const auto grupos = F_Servicos().Produto()->obterGruposAUSubstitutoPorPeriodo(200906, 200906);
        ASSERT_TRUE(grupos && grupos->Count() > 0);
        registrar(au, grupos->Item(1)->Produtos().Item(1)->codigo());
        EXPECT_FALSE(au.gradeCadastrados->isColumnHidden(1));
        EXPECT_TRUE(au.gradeCadastrados->isColumnHidden(2));
        EXPECT_EQ(au.TDBGridAliquotas->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("Alíquotas - R$/Unidade de Medida"));
        capturarCadastro(au, "produtos_cadastro_05B");
        // Entry mode, a category and a product chosen.
        clicar(au.cmdIncluir);
        // The predicates accept whatever entry is offered, as the image needs some choice and not
        // a particular one. The inclusion is never confirmed, so the product registered above
        // remains the only one.
        teste::escolherNaLista(au.cboGrupo, [](const QString&) { return true; });
        teste::escolherNaLista(au.cboProduto, [](const QString&) { return true; });
        capturar(au, "produtos_cadastro_05B_inclusao");
        // Locked during the inclusion, the registered products' grid keeps captions and rows
        // readable: dark text on its grey (a contrast of at least 4.5 to 1).
        EXPECT_FALSE(au.gradeCadastrados->isEnabled());
        // Contrast is the lighter luminance over the darker, each raised by 0.05, so the argument
        // order does not matter. Black on white gives 1.05 / 0.05 = 21, the highest possible;
        // equal colours give 1.
        const auto contraste = [](const QColor& a, const QColor& b) {
            const auto luz = [](const QColor& c) {
                // Undoes the sRGB curve before the channels are weighted: a channel at 0.5 carries
                // about 0.21 of the light. The weights add up to 1, so white comes out as 1 and
                // black as 0.
                const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
                return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
            };
            const double x = luz(a), y = luz(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        // The header and the grid are separate widgets and may have different palettes, so both
        // are measured. The disabled colours are asked for by group, and inside the loop p is the
        // palette, not the program.
        for (QWidget* w : {static_cast<QWidget*>(au.gradeCadastrados->horizontalHeader()), static_cast<QWidget*>(au.gradeCadastrados)}) {
            const QPalette p = w->palette();
            EXPECT_GE(contraste(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Disabled, QPalette::Button)), 4.5);
            EXPECT_GE(contraste(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)), 4.5);
        }
        // Ends the inclusion, and with it the lock on the main window, before another sheet is
        // opened.
        clicar(au.cmdCancelar);

        cadastrar(vuz, "05A", TabelaProduto::AUContribuinte,
                  F_Servicos().Produto()->obterGruposAUContribuintePorPeriodo(200906, 200906)->Item(1)->Produtos().Item(1)->codigo());
        auto& calculoAU = abrir<FrmGenericoCalculoProduto>(j, vuz, "20A");
        // On this per-unit sheet the cursor starts one column further right than on 09A, because
        // column 2 is already filled with text before anything is typed.
        EXPECT_EQ(cursor(calculoAU), std::make_pair(1, 3));
        EXPECT_FALSE(exibido(calculoAU, 1, 2).isEmpty());
        bool vendas = false;
        for (QLabel* l : calculoAU.cabecalhos()) vendas |= l->text() == QStringLiteral("Vendas");
        EXPECT_TRUE(vendas);
        capturar(calculoAU, "produtos_calculo_20A");
        EXPECT_TRUE(p.caixa->exibidas.empty());
    }));
}

}  // namespace
