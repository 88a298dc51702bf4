// The line-and-column sheet windows in the running program (offscreen): opened by the sheet
// dispatcher, typed into with the keyboard, refused values, the right button, the credit-type
// list, closing mid-edit, the shell's commit before a command; and an image of every
// configuration in capturas/.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comum/AlcanceJanela.h"
#include "comum/ChavesDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/FichaColunas.h"
#include "sheets/columns/GradeColunas.h"
#include "sheets/columns/ui/ControladoresColunas.h"
#include "sheets/columns/ui/DelegadoEdicaoGrade.h"
#include "sheets/columns/ui/FrmGradeColunas.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "shell/Ambiente.h"
#include "shell/HttpMudo.h"
#include "shell/ProgramaComFichas.h"
#include "shell/VUZ.h"
#include "shell/VerificacaoRSS.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

const fs::path cCAPTURAS = fs::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

V_DemonstrativoChave chave(const std::string& regime, const std::string& importacao, bool semestral,
                           const std::string& qualificacao = "1") {
    return chaveClassificacao(qualificacao, "0", regime, importacao, semestral);
}

// The running program with the line-and-column sheet forms, a statement of the key open in it.
struct ProgramaEmExecucao : ProgramaComFichas {
    ProgramaEmExecucao() : ProgramaComFichas(registrarControladoresColunas) {}
};

const std::string c000010 = "Valor inválido";

// The window of the active sheet.
FrmGradeColunas* formulario(VUZ& vuz) {
    auto* c = dynamic_cast<ControladorGradeQt*>(vuz.ControladorAtivo());
    return c ? c->formulario() : nullptr;
}

FrmGradeColunas& abrir(VUZ& vuz, const std::string& numero) {
    vuz.abrirFicha(numero);
    QApplication::processEvents();
    FrmGradeColunas* f = formulario(vuz);
    if (!f) throw std::logic_error("ficha não abriu: " + numero);
    return *f;
}

// Keys go where the user's would: into the editor while one is open, else to the grid.
QWidget* alvo(FrmGradeColunas& f) {
    if (QLineEdit* e = f.visao().delegado().editorAtual()) return e;
    return &f.visao();
}
void tecla(FrmGradeColunas& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(alvo(f), k, m);
    QApplication::processEvents();
}
void digitar(FrmGradeColunas& f, const QString& texto) {
    for (QChar c : texto) {
        QTest::keyClick(alvo(f), c.toLatin1());
        QApplication::processEvents();
    }
}
// Puts the cursor on a line's cell with a click.
void clicar(FrmGradeColunas& f, int numeroLinha, int coluna) {
    VisaoGrade& v = f.visao();
    const int linha = f.grade().linhaDoNumero(numeroLinha);
    v.scrollTo(v.modelo().indiceArray(linha, coluna));
    const QRect r = v.visualRect(v.modelo().indiceArray(linha, coluna));
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}
QString exibido(FrmGradeColunas& f, int numeroLinha, int coluna) {
    const QModelIndex i = f.visao().modelo().indiceArray(f.grade().linhaDoNumero(numeroLinha), coluna);
    return f.visao().modelo().data(i).toString();
}
E_FichaGenericoColunas& loja(VUZ& vuz, const std::string& numero) {
    return dynamic_cast<E_FichaGenericoColunas&>(*vuz.DemonstrativoAberto()->ConteudoFicha(numero));
}
void capturar(FrmGradeColunas& f, const std::string& nome) {
    fs::create_directories(cCAPTURAS);
    QApplication::processEvents();
    f.grab().save(QString::fromStdString((cCAPTURAS / (nome + ".png")).string()));
}

// No caption is cut and no line text is cut beside room the amounts leave: every caption's lines
// lie within the header's height, and a line text cut stands beside amount columns as narrow as
// their amount, their caption's longest word and the form's width let them be, that fill the
// grid with it.
void verificarSemCorte(FrmGradeColunas& f) {
    VisaoGrade& v = f.visao();
    QApplication::processEvents();
    const QHeaderView& cabecalho = *v.horizontalHeader();
    const int margem = 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
    const QFontMetrics celula(v.font());
    bool textoCortado = false;
    int soma = 0;
    std::vector<int> valores;
    for (int col = 0; col < v.modelo().columnCount(); ++col) {
        if (v.isColumnHidden(col)) continue;
        const int largura = v.columnWidth(col);
        soma += largura;
        const QString titulo = v.modelo().headerData(col, Qt::Horizontal).toString();
        SCOPED_TRACE(titulo.toStdString());
        const QVariant propria = v.modelo().headerData(col, Qt::Horizontal, Qt::FontRole);
        QFont fonte = propria.canConvert<QFont>() ? propria.value<QFont>() : cabecalho.font();
        fonte.setBold(true);
        const QFontMetrics metrica(fonte);
        const QRect linhas =
            metrica.boundingRect(QRect(0, 0, largura - margem, 1 << 20), Qt::AlignCenter | Qt::TextWordWrap, titulo);
        EXPECT_LE(linhas.width(), largura - margem);
        EXPECT_LE(linhas.height() + margem, cabecalho.height());
        if (col == 0) {
            for (int r = 0; r < v.modelo().rowCount(); ++r)
                if (celula.horizontalAdvance(v.modelo().index(r, 0).data().toString()) + 4 > largura) textoCortado = true;
        } else if (col >= 2) {
            int palavra = 0;
            for (const QString& p : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                palavra = std::max(palavra, metrica.horizontalAdvance(p) + margem + 8);
            const int formulario = f.grade().larguraColunaTwips(col) / 15;
            valores.push_back(largura - std::max({palavra, v.larguraValor(), formulario}));
        }
    }
    // The columns fill the grid, or scroll where even their least widths do not fit.
    if (v.horizontalScrollBar()->isVisible()) {
        EXPECT_GT(soma, v.viewport()->width());
    } else {
        EXPECT_EQ(soma, v.viewport()->width());
    }
    if (textoCortado) {
        for (int folga : valores) EXPECT_LE(folga, 0) << "coluna de valor com folga ao lado de um texto cortado";
    }
}

// A grid over made-up texts for the view's widths: the line texts in column 0, the symbols in
// column 1, an amount column per caption after them, the current cell where the test puts it.
class GradeDeLarguras : public IGradeInterativa {
public:
    std::vector<std::string> textos, titulos;
    int coluna = 2;
    std::uint64_t versao = 1;

    int linhasGrade() const override { return static_cast<int>(textos.size()); }
    int colunasGrade() const override { return 2 + static_cast<int>(titulos.size()); }
    std::string textoCelula(int linha, int c) const override {
        return c == 0 ? textos.at(static_cast<std::size_t>(linha - 1)) : c == 1 ? std::string() : "1.234,56";
    }
    std::string tituloColuna(int c) const override {
        return c == 0 ? "Discriminação" : c == 1 ? std::string() : titulos.at(static_cast<std::size_t>(c - 2));
    }
    int larguraColunaTwips(int c) const override { return c >= 2 ? 1710 : 0; }
    int linhaAtual() const override { return 1; }
    int colunaAtual() const override { return coluna; }
    int primeiraLinhaVisivel() const override { return 1; }
    void areaVisivel(int, int) override {}
    bool editando() const override { return false; }
    const EstadoEditorValor& editor() const override { return mEditor; }
    void editor(const EstadoEditorValor&) override {}
    std::string estadoCelula(int, int) const override { return "LC"; }
    bool KeyDown(int, int) override { return true; }
    bool iniciarEdicao() override { return false; }
    void cliqueCelula(int, int) override {}
    void cliqueDireito() override {}
    std::uint64_t versaoDados() const override { return versao; }
    std::uint64_t versaoLayout() const override { return versao; }

private:
    EstadoEditorValor mEditor;
};

// The view's widths by the one width rule: an amount column never narrower than the form's width
// and its largest amount, its caption on one line where the view has room and wrapped where it has
// not, every line of it in view; where even that does not fit, the view scrolls sideways and
// shows the current cell whole.
TEST(FormulariosColunas, LargurasDaGradeSeguemARegraUnica) {
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    QApplication app(argc, argv);
    struct Caso {
        const char* nome;
        int largura;
        bool umaLinha, rola;
    } casos[] = {
        {"larga: cada título numa linha", 900, true, false},
        {"estreita: os títulos quebram", 440, false, false},
        {"apertada: a grade rola", 240, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        GradeDeLarguras g;
        g.textos = {"01. Receita", "02. Outras Receitas", "03. Total"};
        g.titulos = {"Crédito Descontado no Mês de Referência", "Saldo de Créditos Transferidos por Sucedidas"};
        VisaoGrade v(g);
        v.resize(c.largura, 300);
        v.show();
        v.sincronizar();
        QApplication::processEvents();
        const QHeaderView& cabecalho = *v.horizontalHeader();
        QFont negrito = cabecalho.font();
        negrito.setBold(true);
        const QFontMetrics metrica(negrito);
        const int margem = 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
        int soma = 0;
        for (int col = 0; col < g.colunasGrade(); ++col) {
            SCOPED_TRACE(col);
            const int largura = v.columnWidth(col);
            soma += largura;
            if (col < 2) continue;
            EXPECT_GE(largura, std::max(1710 / 15, v.larguraValor()));
            const QString titulo = QString::fromStdString(g.tituloColuna(col));
            const QRect linhas =
                metrica.boundingRect(QRect(0, 0, largura - margem, 1 << 20), Qt::AlignCenter | Qt::TextWordWrap, titulo);
            EXPECT_LE(linhas.height() + margem, cabecalho.height());
            if (c.umaLinha) {
                EXPECT_EQ(linhas.height(), metrica.height());
            }
        }
        EXPECT_EQ(v.horizontalScrollBar()->isVisible(), c.rola);
        if (!c.rola) {
            EXPECT_EQ(soma, v.viewport()->width());
        }
        g.coluna = 3;
        ++g.versao;
        v.sincronizar();
        QApplication::processEvents();
        EXPECT_TRUE(v.viewport()->rect().contains(v.visualRect(v.currentIndex())));
    }
}

TEST(FormulariosColunas, CadaConfiguracaoAbreEGuardaSuaImagem) {
    struct Caso {
        const char* nome;
        V_DemonstrativoChave chave;
        const char* ficha;
        int colunasVisiveis;  // value columns of the month shown
        bool barra, lista;
    } casos[] = {
        {"grade_uma_coluna_15A_semestral", chave("3", "0", true), "15A", 1, true, false},
        {"grade_uma_coluna_08B_mensal", chave("0", "0", false, "3"), "08B", 1, false, false},
        {"grade_duas_colunas_15B_regime_total", chave("1", "1", true), "15B", 1, false, false},
        {"grade_duas_colunas_15B_regime_parcial", chave("2", "1", false), "15B", 2, false, false},
        {"grade_tres_colunas_06A_semestral", chave("2", "1", true), "06A", 3, false, false},
        {"grade_tres_colunas_17B_mensal", chave("2", "1", false), "17B", 3, false, false},
        {"grade_tipo_credito_14_semestral", chave("2", "1", true), "14", 1, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaEmExecucao p;
        EXPECT_TRUE(p.executar(c.chave, [&](mdiVUZ& j, VUZ& vuz) {
            FrmGradeColunas& f = abrir(vuz, c.ficha);
            QAbstractItemModelTester testador(&f.visao().modelo(), QAbstractItemModelTester::FailureReportingMode::Warning);
            // A maximised child window with the sheet's two-line title.
            ASSERT_EQ(j.areaFichas()->subWindowList().size(), 1);
            EXPECT_TRUE(j.areaFichas()->subWindowList()[0]->isMaximized());
            const std::string& titulo = f.grade().dados().titulo;
            EXPECT_EQ(f.titulo(0)->text().toStdString(), titulo.substr(0, titulo.find("\r\n")));
            EXPECT_FALSE(f.titulo(1)->text().isEmpty());
            EXPECT_EQ(f.visao().modelo().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Discriminação"));
            int visiveis = 0;
            for (int col = 2; col < f.grade().colunasGrade(); ++col) visiveis += f.visao().isColumnHidden(col) ? 0 : 1;
            EXPECT_EQ(visiveis, c.colunasVisiveis);
            EXPECT_EQ(f.barraMes() != nullptr, c.barra);
            EXPECT_EQ(f.listaCredito() != nullptr, c.lista);
            // The cursor stands on an editable cell, and the grid has the focus.
            const QModelIndex atual = f.visao().currentIndex();
            ASSERT_TRUE(atual.isValid());
            EXPECT_TRUE(f.visao().modelo().flags(atual) & Qt::ItemIsEditable);
            // Locked lines in blue.
            bool azul = false;
            for (int r = 0; r < f.visao().modelo().rowCount(); ++r)
                for (int col = 2; col < f.grade().colunasGrade(); ++col)
                    if (f.visao().modelo().data(f.visao().modelo().index(r, col), Qt::ForegroundRole).value<QBrush>().color() ==
                        QColor(0, 0, 255))
                        azul = true;
            EXPECT_TRUE(azul);
            verificarSemCorte(f);
            capturar(f, c.nome);
            j.resize(1024, 768);
            QApplication::processEvents();
            verificarSemCorte(f);
            capturar(f, std::string(c.nome) + "_1024x768");
        }));
        EXPECT_TRUE(p.caixa->exibidas.empty());
    }
}

// The main window made small (as a window manager makes it): every column of the month is
// reached by the keys and by the grid's own scroll bar, the current cell shows its amount whole,
// the rows page as the grid decides, and every scroll bar of the sheet lies in view; the columns
// fill the grid wherever they fit, also where the grid, as it opens, grows to hold every row.
TEST(FormulariosColunas, JanelaPequenaAlcancaCadaCelula) {
    struct Caso {
        const char* nome;
        V_DemonstrativoChave chave;
        const char* ficha;
    } casos[] = {
        {"06A", chave("2", "1", true), "06A"},
        {"15A", chave("3", "0", true), "15A"},
        {"15B", chave("2", "1", false), "15B"},
        {"14", chave("2", "1", true), "14"},
    };
    for (const auto& c : casos)
        for (const QSize tamanho : {QSize(800, 560), QSize(500, 380), QSize(800, 800)}) {
            const std::string nome = std::string(c.nome) + "_" + std::to_string(tamanho.width()) + "x" +
                                     std::to_string(tamanho.height());
            SCOPED_TRACE(nome);
            ProgramaEmExecucao p;
            EXPECT_TRUE(p.executar(c.chave, [&](mdiVUZ& j, VUZ& vuz) {
                j.resize(tamanho);
                QApplication::processEvents();
                FrmGradeColunas& f = abrir(vuz, c.ficha);
                VisaoGrade& v = f.visao();
                QApplication::processEvents();
                // No sheet asks the window to be wider or taller; the window system's size holds.
                EXPECT_LE(j.minimumSize().width(), tamanho.width());
                EXPECT_LE(j.minimumSize().height(), tamanho.height());
                j.windowHandle()->resize(tamanho);
                QApplication::processEvents();
                EXPECT_EQ(j.size(), tamanho);
                if (std::string(c.nome) == "06A") {
                    fs::create_directories(cCAPTURAS);
                    j.grab().save(QString::fromStdString((cCAPTURAS / ("janela_grade_" + nome + ".png")).string()));
                }
                for (const QString& b : barrasForaDaJanela(f, j, false)) ADD_FAILURE() << "barra fora: " << b.toStdString();
                // The sheet fits the sheets' area: its grid scrolls, not the area.
                EXPECT_FALSE(j.areaFichas()->horizontalScrollBar()->isVisible());
                EXPECT_FALSE(j.areaFichas()->verticalScrollBar()->isVisible());
                verificarSemCorte(f);
                const auto celulaInteira = [&](const QModelIndex& i) {
                    const QRect r = v.visualRect(i);
                    const QString texto = v.modelo().data(i).toString();
                    return inteiroEmVista(*v.viewport(), j, r) && v.fontMetrics().horizontalAdvance(texto) < r.width();
                };
                // The keys: Right through the columns, the current cell whole wherever it goes,
                // every amount column of the month shown reached.
                std::set<int> doMes, alcancadas;
                for (int col = 2; col < v.modelo().columnCount(); ++col)
                    if (!v.isColumnHidden(col)) doMes.insert(col);
                for (int passo = 0; passo < 12; ++passo) {
                    const QModelIndex atual = v.currentIndex();
                    ASSERT_TRUE(atual.isValid());
                    EXPECT_TRUE(celulaInteira(atual)) << "coluna " << atual.column();
                    alcancadas.insert(atual.column());
                    tecla(f, Qt::Key_Right);
                    if (v.currentIndex() == atual) break;
                }
                for (int col : doMes) EXPECT_EQ(alcancadas.count(col), 1u) << "coluna " << col;
                // The mouse: the grid's scroll bar at each end shows the line texts and the last
                // column whole.
                const int linha = v.currentIndex().row();
                int ultima = 0;
                for (int col = 0; col < v.modelo().columnCount(); ++col)
                    if (!v.isColumnHidden(col)) ultima = col;
                QScrollBar* h = v.horizontalScrollBar();
                h->setValue(h->maximum());
                QApplication::processEvents();
                EXPECT_TRUE(celulaInteira(v.modelo().index(linha, ultima)));
                h->setValue(h->minimum());
                QApplication::processEvents();
                EXPECT_TRUE(inteiroEmVista(*v.viewport(), j, v.visualRect(v.modelo().index(linha, 0))));
                // The rows: the grid counts as on screen only rows wholly in view, and Page Down
                // brings the last one there.
                const auto linhaEmVista = [&](int linhaArray) {
                    const QRect r = v.visualRect(v.modelo().indiceArray(linhaArray, 0));
                    return inteiroEmVista(*v.viewport(), j, QRect(0, r.y(), 1, r.height() - 1));
                };
                v.informarArea();
                const int emVista = v.viewport()->height() / v.verticalHeader()->defaultSectionSize();
                EXPECT_TRUE(linhaEmVista(std::min(f.grade().linhasGrade(), f.grade().primeiraLinhaVisivel() + emVista - 1)));
                if (!f.listaCredito()) {
                    tecla(f, Qt::Key_PageDown);
                    EXPECT_TRUE(linhaEmVista(f.grade().linhasGrade()));
                    EXPECT_EQ(v.verticalScrollBar()->value() + 1, f.grade().primeiraLinhaVisivel());
                }
            }));
            EXPECT_TRUE(p.caixa->exibidas.empty());
        }
}

TEST(FormulariosColunas, DigitarTabGravaMostraMilharEAndaComOMes) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("2", "1", true), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "06A");
        // Line 13, column C of month 1 is the column's last typed line: Tab goes on to month 2.
        clicar(f, 32, 4);
        ASSERT_EQ(f.grade().linhaAtual(), f.grade().linhaDoNumero(32));
        digitar(f, QStringLiteral("1234567,8"));
        ASSERT_NE(f.visao().delegado().editorAtual(), nullptr);
        EXPECT_EQ(f.visao().delegado().editorAtual()->text(), QStringLiteral("1234567,8"));
        tecla(f, Qt::Key_Tab);
        EXPECT_EQ(loja(vuz, "06A").Valores(1, 3, 32), "1234567,80");
        EXPECT_EQ(exibido(f, 32, 4), QStringLiteral("1.234.567,80"));
        EXPECT_EQ(f.visao().delegado().editorAtual(), nullptr);
        // The cursor stepped into month 2, which the grid now shows.
        EXPECT_EQ(f.grade().mesExibido(), 1);
        EXPECT_FALSE(f.visao().isColumnHidden(5));
        EXPECT_TRUE(f.visao().isColumnHidden(4));
        EXPECT_EQ(f.visao().currentIndex().column(), 5);
        // Line 1 of month 2, column A: the PIS/Pasep value reaches its Cofins twin at once.
        clicar(f, 1, 5);
        digitar(f, QStringLiteral("500"));
        tecla(f, Qt::Key_Return);
        EXPECT_EQ(loja(vuz, "06A").Valores(2, 1, 14), "500,00");
        EXPECT_EQ(exibido(f, 14, 5), QStringLiteral("500,00"));
        EXPECT_EQ(loja(vuz, "16A").Valores(2, 1, 1), "500,00");
        FrmGradeColunas& cofins = abrir(vuz, "16A");
        cofins.grade().definirMes(1);
        cofins.visao().sincronizar();
        EXPECT_EQ(exibido(cofins, 1, 5), QStringLiteral("500,00"));
        capturar(cofins, "grade_tres_colunas_16A_transportado");
    }));
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

TEST(FormulariosColunas, RecusaMostraMensagemMantemEditorEGradeIgualALoja) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("2", "1", false), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "06A");
        clicar(f, 1, 2);
        digitar(f, QStringLiteral("999999999999,99"));
        tecla(f, Qt::Key_Return);
        ASSERT_TRUE(p.caixa->exibidas.empty());
        clicar(f, 2, 2);
        digitar(f, QStringLiteral("1"));
        tecla(f, Qt::Key_Tab);
        ASSERT_EQ(p.caixa->exibidas.size(), 1u);
        EXPECT_EQ(p.caixa->exibidas[0].texto.substr(0, c000010.size()), c000010);
        EXPECT_EQ(p.caixa->exibidas[0].estilo, 48);
        // The editor stays on the cell with the value it had; every cell shows the store.
        ASSERT_NE(f.visao().delegado().editorAtual(), nullptr);
        EXPECT_EQ(f.visao().delegado().editorAtual()->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f.grade().linhaAtual(), f.grade().linhaDoNumero(2));
        EXPECT_EQ(loja(vuz, "06A").Valores(1, 1, 2), "0,00");
        EXPECT_EQ(exibido(f, 14, 2), QStringLiteral("999.999.999.999,99"));
        // Escape drops the edit.
        tecla(f, Qt::Key_Escape);
        EXPECT_EQ(f.visao().delegado().editorAtual(), nullptr);
    }));
}

// An amount cell entered by the mouse is left as Tab leaves it: the amount shown ("0,00") is
// selected, so the digits typed replace it (a caret before the zero made 500 into 5.000,00).
TEST(FormulariosColunas, CliqueNoZeroEDigitosSubstituem) {
    enum class Gesto { Clique, CliqueDuplo, EditorRetomado };
    const std::pair<Gesto, int> casos[] = {{Gesto::Clique, 1}, {Gesto::CliqueDuplo, 2}, {Gesto::EditorRetomado, 3}};
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("2", "1", false), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "06A");
        VisaoGrade& v = f.visao();
        for (const auto& [gesto, linha] : casos) {
            SCOPED_TRACE(linha);
            clicar(f, linha, 2);
            if (gesto != Gesto::Clique) {
                QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.currentIndex()).center());
                QApplication::processEvents();
                ASSERT_NE(v.delegado().editorAtual(), nullptr);
            }
            if (gesto == Gesto::EditorRetomado) {
                // The focus went elsewhere and comes back by a click into the open editor, before
                // its zero.
                QLineEdit* e = v.delegado().editorAtual();
                e->clearFocus();
                const int antesDoZero = e->width() - e->fontMetrics().horizontalAdvance(e->text()) - 6;
                QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(antesDoZero, e->height() / 2));
                QApplication::processEvents();
                ASSERT_TRUE(e->hasFocus());
            }
            digitar(f, QStringLiteral("500"));
            tecla(f, Qt::Key_Return);
            EXPECT_EQ(loja(vuz, "06A").Valores(1, 1, linha), "500,00");
        }
    }));
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

// The grid's amount editor, whatever gave it the focus: opened by a double click on the cell Tab
// reached, kept open after a refused value and its message, given back by F6 from the tree. The
// click into it keeps its whole text selected, so the digits typed replace it; the click lands
// past the digits, where a caret would drop them.
TEST(FormulariosColunas, PrimeiroCliqueNoEditorMantemOValorSelecionado) {
    enum class Entrada { TabEDuplo, Mensagem, F6 };
    struct Caso {
        const char* nome;
        Entrada entrada;
        const char* digitos;
        const char* gravado;
    };
    const Caso casos[] = {
        {"Tab e clique duplo", Entrada::TabEDuplo, "500", "500,00"},
        {"depois da mensagem", Entrada::Mensagem, "0,5", "0,50"},
        {"de volta pelo F6", Entrada::F6, "500", "500,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaEmExecucao p;
        EXPECT_TRUE(p.executar(chave("2", "1", false), [&](mdiVUZ& j, VUZ& vuz) {
            FrmGradeColunas& f = abrir(vuz, "06A");
            VisaoGrade& v = f.visao();
            auto duplo = [&] {
                QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.currentIndex()).center());
                QApplication::processEvents();
            };
            switch (c.entrada) {
                case Entrada::TabEDuplo:
                    clicar(f, 1, 2);
                    tecla(f, Qt::Key_Tab);
                    ASSERT_EQ(f.grade().linhaAtual(), f.grade().linhaDoNumero(2));
                    duplo();
                    break;
                case Entrada::Mensagem:
                    clicar(f, 1, 2);
                    digitar(f, QStringLiteral("999999999999"));
                    tecla(f, Qt::Key_Return);
                    clicar(f, 2, 2);
                    digitar(f, QStringLiteral("1"));
                    tecla(f, Qt::Key_Tab);
                    ASSERT_EQ(p.caixa->exibidas.size(), 1u);
                    p.caixa->exibidas.clear();
                    break;
                case Entrada::F6:
                    clicar(f, 2, 2);
                    duplo();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
                    QApplication::processEvents();
                    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(j.arvore()));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
                    QApplication::processEvents();
                    break;
            }
            QLineEdit* e = v.delegado().editorAtual();
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), e);
            ASSERT_EQ(e->text(), QStringLiteral("0,00"));
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
            QApplication::processEvents();
            EXPECT_EQ(e->selectedText(), e->text());
            digitar(f, QString::fromUtf8(c.digitos));
            tecla(f, Qt::Key_Return);
            EXPECT_EQ(loja(vuz, "06A").Valores(1, 1, 2), c.gravado);
            EXPECT_TRUE(p.caixa->exibidas.empty());
        }));
    }
}

TEST(FormulariosColunas, BotaoDireitoCancelaAEdicaoSemMenu) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("2", "1", false), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "07B");
        EXPECT_EQ(f.visao().contextMenuPolicy(), Qt::NoContextMenu);
        clicar(f, 1, 2);
        digitar(f, QStringLiteral("77"));
        ASSERT_NE(f.visao().delegado().editorAtual(), nullptr);
        const QRect r = f.visao().visualRect(f.visao().currentIndex());
        QTest::mouseClick(f.visao().viewport(), Qt::RightButton, {}, r.center() + QPoint(0, r.height()));
        QApplication::processEvents();
        EXPECT_EQ(f.visao().delegado().editorAtual(), nullptr);
        EXPECT_EQ(loja(vuz, "07B").Valores(1, 1, 1), "0,00");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }));
}

TEST(FormulariosColunas, ListaDeTiposDeCreditoLevaAoBloco) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("2", "1", false), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "24");
        QComboBox* lista = f.listaCredito();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->count(), 8);
        EXPECT_EQ(lista->currentIndex(), 0);
        lista->setCurrentIndex(5);
        emit lista->activated(5);
        QApplication::processEvents();
        const int primeira = f.grade().linhaDoNumero(601);
        EXPECT_EQ(f.visao().verticalScrollBar()->value() + 1, f.grade().primeiraLinhaVisivel());
        EXPECT_GE(f.grade().linhaAtual(), primeira);
        EXPECT_LT(f.grade().linhaAtual(), primeira + 14);
        // Tab stays inside the block.
        for (int i = 0; i < 10; ++i) {
            tecla(f, Qt::Key_Tab);
            EXPECT_GE(f.grade().linhaAtual(), primeira);
            EXPECT_LT(f.grade().linhaAtual(), primeira + 14);
        }
        capturar(f, "grade_tipo_credito_24_bloco_6");
    }));
}

std::string bytes(const std::string& arquivo) { return lerBytes(arquivo); }

TEST(FormulariosColunas, FecharNoMeioDaEdicao) {
    // Two- and three-column sheets: closing stores the value being typed and saves the file.
    // One-column and credit-type sheets: the value reaches the statement, but no file is written.
    struct Caso {
        V_DemonstrativoChave chave;
        const char* ficha;
        int linha, coluna;
        bool grava;
    } casos[] = {
        {chave("2", "1", false), "07B", 1, 2, true},
        {chave("2", "1", false), "15B", 18, 2, true},
        {chave("3", "0", false), "15A", 10, 2, false},
        {chave("2", "1", false), "14", 101, 2, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha);
        ProgramaEmExecucao p;
        std::string arquivo, antes;
        int mes = 0, coluna = 0;
        EXPECT_TRUE(p.executar(c.chave, [&](mdiVUZ&, VUZ& vuz) {
            arquivo = vuz.DemonstrativoAberto()->nomeArquivo();
            FrmGradeColunas& f = abrir(vuz, c.ficha);
            antes = bytes(arquivo);
            clicar(f, c.linha, c.coluna);
            ASSERT_EQ(f.grade().linhaAtual(), f.grade().linhaDoNumero(c.linha));
            mes = (c.coluna - 2) / f.grade().colunasPorMes() + 1;
            coluna = (c.coluna - 2) % f.grade().colunasPorMes() + 1;
            digitar(f, QStringLiteral("321"));
            vuz.abrirFicha("01");
            QApplication::processEvents();
            EXPECT_EQ(loja(vuz, c.ficha).Valores(mes, coluna, c.linha), "321,00");
            if (c.grava) {
                EXPECT_NE(bytes(arquivo), antes);
            } else {
                EXPECT_EQ(bytes(arquivo), antes);
            }
            // Leaving the program saves in every case.
        }));
        EXPECT_TRUE(p.caixa->exibidas.empty());
        F_Servicos().inicializarServicos();
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(dynamic_cast<E_FichaGenericoColunas&>(*d->ConteudoFicha(c.ficha)).Valores(mes, coluna, c.linha), "321,00");
        d.reset();
        F_Servicos().finalizarServicos();
    }
}

TEST(FormulariosColunas, ComandoConfirmaOValorDigitado) {
    ProgramaEmExecucao p;
    EXPECT_TRUE(p.executar(chave("3", "0", false), [&](mdiVUZ&, VUZ& vuz) {
        FrmGradeColunas& f = abrir(vuz, "25A");
        clicar(f, 10, 2);
        digitar(f, QStringLiteral("45,6"));
        // The shell commits the field being edited before a command, and saves.
        EXPECT_TRUE(vuz.saiDoCampoDoForm());
        EXPECT_EQ(loja(vuz, "25A").Valores(1, 1, 10), "45,60");
        EXPECT_EQ(f.visao().delegado().editorAtual(), nullptr);
        EXPECT_EQ(exibido(f, 10, 2), QStringLiteral("45,60"));
        // A refused value: its message, and the command is told.
        loja(vuz, "25A").inserirOuvidorAlteracaoCelula(1, 1, 11, std::make_shared<E_OuvidorAlteracaoCelula>());
        clicar(f, 11, 2);
        digitar(f, QStringLiteral("1"));
        EXPECT_FALSE(vuz.saiDoCampoDoForm());
        EXPECT_FALSE(p.caixa->exibidas.empty());
    }));
}

}  // namespace
