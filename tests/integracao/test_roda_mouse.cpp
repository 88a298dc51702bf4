// The mouse wheel over the whole program on a real X server: an Xvfb of the test program's own,
// with openbox (click to focus, its default settings) or with no window manager, the user's
// pointer, wheel and keys sent through the server's input-faking extension, so that the program
// gets them as it gets a user's, through the toolkit and its own keyboard layer.
//
// Three notches down over a view with more rows than it shows scroll it by what three notches
// scroll: the folder lists of the import and backup dialogs (a folder of 40 subfolders), the
// stored statements' list, a list sheet of 200 credits and a line sheet's grid in a main window
// too small for it (the grid's own first row follows). A wheel turn is no click: over a question
// it answers nothing (a key typed 0.6 s later does), and over the main window while another
// application (a Tk window) has the keyboard it scrolls the view under the pointer and is no
// return to the program: a question the program asks then takes no keyboard, and the letters
// typed next reach the other application. Over a closed choice list of a sheet without the
// keyboard, the wheel scrolls the sheet and changes neither the list nor the statement.
//
// Every effect is read where the program shows it: a view's scroll bar, the grid's first row, a
// list's choice, the statement's contents, the keys the other application got.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMdiArea>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/MontagemPrograma.h"
#include "comum/AreaDeTrabalhoX.h"
#include "comum/ChavesDemonstrativo.h"
#include "comum/DemonstrativoGrande.h"
#include "comum/DialogosQt.h"
#include "comum/ProgramaQt.h"
#include "comum/ProgramaTemporario.h"
#include "comum/XvfbTeste.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/S_Mensagem.h"
#include "core/ui/CampoMascara.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "import/ui/FrmUtilitarios.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaCredito.h"
#include "printing/ImpressoraRegistro.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/GradeColunas.h"
#include "sheets/columns/ui/FrmGradeColunas.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "sheets/credits/ui/FrmListaQt.h"
#include "sheets/identification/ui/FrmFicha02.h"
#include "shell/Ambiente.h"
#include "shell/Demonstrativos.h"
#include "shell/HttpMudo.h"
#include "shell/VUZ.h"
#include "shell/ui/FrmAtualizacao.h"
#include "shell/ui/FrmListasDemonstrativo.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/ui/GradeLista.h"

using namespace zezav;
using namespace zezav::teste;
namespace fs = std::filesystem;

namespace {

// Far more than any step takes: a loaded machine delivers inputs and maps windows late.
constexpr int cESPERA_MS = 10000;

// The X server of the test program and the application object on it, made once: the program's
// keyboard layer keeps its connection for the life of the process. Each test starts the program
// anew on it.
class TelaDoTeste : public ::testing::Environment {
public:
    void SetUp() override {
        sXvfb = std::make_unique<Xvfb>("1280x1024x24");
        if (!sXvfb->erro().empty()) return;
        // The tests' runner asks every desktop test for the offscreen platform: this one runs on X.
        setenv("DISPLAY", sXvfb->exibicao().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("QT_XCB_NO_XI2");
        static int argc = 1;
        static char nome[] = "zezav";
        static char* argv[] = {nome, nullptr};
        sAplicacao = std::make_unique<QApplication>(argc, argv);
        registrarCamadasDoPrograma();
    }
    void TearDown() override {
        sAplicacao.reset();
        sXvfb.reset();
    }
    static inline std::unique_ptr<Xvfb> sXvfb;
    static inline std::unique_ptr<QApplication> sAplicacao;
};
const auto* const gTela = ::testing::AddGlobalTestEnvironment(new TelaDoTeste);

enum class Gerenciador { Nenhum, Openbox };

std::string nomeDoGerenciador(Gerenciador g) { return g == Gerenciador::Openbox ? "Openbox" : "SemGerenciador"; }
std::string nomeDo(const ::testing::TestParamInfo<Gerenciador>& info) { return nomeDoGerenciador(info.param); }
void PrintTo(Gerenciador g, std::ostream* os) { *os << nomeDoGerenciador(g); }

// The keys the program's widgets got from the window system since it was made.
class TeclasDoPrograma : public QObject {
public:
    TeclasDoPrograma() { qApp->installEventFilter(this); }
    int recebidas = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && evento->spontaneous() && objeto->isWidgetType()) ++recebidas;
        return false;
    }
};

// The wheel's turns that reached a window's widgets, in notches (a notch turns by 120).
class RodaRecebida : public QObject {
public:
    explicit RodaRecebida(QWidget* janela) : mJanela(janela) { qApp->installEventFilter(this); }
    int entalhes() const { return mAngulo / 120; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // (A widget that leaves it passes it on to its parents, not as the window system's.)
        if (evento->type() == QEvent::Wheel && evento->spontaneous() && objeto->isWidgetType() && mJanela &&
            static_cast<QWidget*>(objeto)->window() == mJanela)
            mAngulo += std::abs(static_cast<QWheelEvent*>(evento)->angleDelta().y());
        return false;
    }

private:
    QPointer<QWidget> mJanela;
    int mAngulo = 0;
};

class RodaDoMouse : public ::testing::TestWithParam<Gerenciador> {
protected:
    void SetUp() override {
        ASSERT_TRUE(TelaDoTeste::sXvfb && TelaDoTeste::sXvfb->erro().empty())
            << (TelaDoTeste::sXvfb ? TelaDoTeste::sXvfb->erro() : std::string("sem servidor X"));
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        usuario = std::make_unique<UsuarioX>(exibicao());
        ASSERT_TRUE(usuario->erro().empty()) << usuario->erro();
        // The window manager is up before the program starts.
        if (GetParam() == Gerenciador::Openbox) {
            gerenciador = std::make_unique<OpenboxTeste>(exibicao(), programa.pasta() / "openbox");
            ASSERT_TRUE(gerenciador->erro().empty()) << gerenciador->erro();
        }
        // The pointer rests on the bare screen, away from every window the tests open.
        usuario->mover(QPoint(1270, 1010));
        retirarGuardaPergunta();
    }
    void TearDown() override {
        outra.reset();
        gerenciador.reset();
    }

    static std::string exibicao() { return TelaDoTeste::sXvfb->exibicao(); }

    // Runs the program from its folder with the body on the shown main window, at the screen's
    // top left corner, of the size given, with the keyboard.
    void executar(QSize tamanho, const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        OpcoesInicio o;
        o.pastaPrograma = programa.pasta();
        o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
        o.ambiente = std::make_shared<AmbienteRoteiro>();
        o.criarHttp = [] { return std::unique_ptr<IHttp>(std::make_unique<HttpMudo>()); };
        o.abrirEndereco = [](const std::string&) {};
        o.aoPrepararJanela = [this](QMainWindow& janela, VUZ& vuz) {
            prepararJanelaDoPrograma(janela, vuz, impressora);
        };
        executarProgramaDeTeste(o, [&](QMainWindow& janela) {
            auto& mdi = static_cast<mdiVUZ&>(janela);
            vigiar(&mdi, 120000);
            mdi.showNormal();
            mdi.resize(tamanho);
            mdi.move(0, 0);
            mdi.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&mdi, cESPERA_MS));
            corpo(mdi, *VUZ::Atual());
        });
    }

    // The pointer moved onto a point of w (its middle, unless given), where the X server has w's
    // window once it is on the screen (a window manager places a window as it maps it, and the
    // program hears where a moment later).
    void apontar(QWidget* w, std::optional<QPoint> ponto = std::nullopt) {
        const QPoint dentro = w->mapTo(w->window(), ponto.value_or(w->rect().center()));
        const auto janela = static_cast<xcb_window_t>(w->window()->winId());
        std::optional<QPoint> origem;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (origem = usuario->origem(janela)).has_value(); }, cESPERA_MS))
            << "a janela não está na tela";
        const QPoint onde = *origem + dentro;
        usuario->mover(onde);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::widgetAt(onde) == w; }, cESPERA_MS))
            << "o ponteiro não está sobre o controle";
    }

    // Three notches down with the pointer resting on the middle of a view whose rows do not all
    // show: it scrolls by what three notches scroll (the toolkit's lines per notch, at most a page
    // each), as far as it can.
    void tresEntalhesRolam(QAbstractScrollArea& vista) {
        QScrollBar& barra = *vista.verticalScrollBar();
        ASSERT_GT(barra.maximum(), 0) << "a vista mostra todas as linhas";
        const int antes = barra.value();
        const int porEntalhe = std::min(barra.pageStep(), QApplication::wheelScrollLines() * barra.singleStep());
        const int esperado = std::min(barra.maximum(), antes + 3 * porEntalhe);
        apontar(vista.viewport());
        usuario->girarRoda(3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return barra.value() >= esperado; }, cESPERA_MS))
            << "a roda não rolou a vista: de " << antes << " foi a " << barra.value() << ", esperado " << esperado;
        QApplication::processEvents();
        EXPECT_EQ(barra.value(), esperado);
    }

    // The other application, up with its window on the screen, clicked into, and letters typed
    // there reaching it: it has the keyboard, and the program knows it.
    void outraComOTeclado(mdiVUZ& j) {
        outra = std::make_unique<AplicacaoTk>(exibicao(), programa.pasta() / "tk", QRect(960, 100, 300, 300));
        std::optional<QRect> area;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (area = usuario->areaDaJanela(AplicacaoTk::cTITULO)).has_value(); },
                                    cESPERA_MS))
            << "a janela do Tk não apareceu (pacote tk, que scripts/setup.sh instala)";
        usuario->mover(area->center());
        usuario->clicar();
        // The user types once the keyboard has left the program.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !j.isActiveWindow(); }, cESPERA_MS))
            << "o programa não soube que o teclado saiu";
        usuario->digitar("abc");
        ASSERT_TRUE(QTest::qWaitFor([&] { return outra->teclas() == "a b c"; }, cESPERA_MS))
            << "o Tk recebeu: " << outra->teclas();
    }

    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<ImpressoraRegistro> impressora = std::make_shared<ImpressoraRegistro>();
    std::unique_ptr<UsuarioX> usuario;
    std::unique_ptr<OpenboxTeste> gerenciador;
    std::unique_ptr<AplicacaoTk> outra;
};

INSTANTIATE_TEST_SUITE_P(X11, RodaDoMouse, ::testing::Values(Gerenciador::Nenhum, Gerenciador::Openbox), nomeDo);

// A folder of 40 subfolders under the program's folder.
fs::path pastaDeQuarentaPastas(const ProgramaTemporario& programa) {
    const fs::path pasta = programa.pasta() / "Muitas";
    for (int i = 0; i < 40; ++i) fs::create_directories(pasta / ("Pasta " + std::to_string(100 + i)));
    return pasta;
}

// The active sheet's form of type F.
template <class F>
F* formulario(mdiVUZ& j) {
    QApplication::processEvents();
    for (F* f : j.areaFichas()->findChildren<F*>())
        if (f->isVisible()) return f;
    return nullptr;
}

// A sheet opened, its form shown.
template <class F>
F& abrirFicha(mdiVUZ& j, VUZ& vuz, const std::string& numero) {
    vuz.abrirFicha(numero);
    F* f = nullptr;
    if (!QTest::qWaitFor([&] { return (f = formulario<F>(j)) != nullptr; }, cESPERA_MS))
        throw std::logic_error("a ficha " + numero + " não abriu");
    return *f;
}

// ------------------------------------------------------------------ the wheel scrolls

TEST_P(RodaDoMouse, RolaAListaDePastasDaImportacao) {
    const fs::path pasta = pastaDeQuarentaPastas(programa);
    executar({900, 700}, [&](mdiVUZ& j, VUZ&) {
        bool abriu = false;
        quandoModal<FrmAtualizarOrigem>([&](FrmAtualizarOrigem* d) {
            abriu = true;
            d->pasta(pasta.string() + "/");
            tresEntalhesRolam(*d->DirDiretorio);
            d->reject();
        });
        j.findChild<QAction*>(QStringLiteral("mnuUtilImportarDemonstrativo"))->trigger();
        EXPECT_TRUE(abriu);
    });
}

TEST_P(RodaDoMouse, RolaAListaDePastasDaCopiaDeSeguranca) {
    const fs::path pasta = pastaDeQuarentaPastas(programa);
    executar({900, 700}, [&](mdiVUZ& j, VUZ& vuz) {
        // The backup lists the stored statements: one.
        ASSERT_TRUE(F_Servicos().Demonstrativo()->criar(chaveDemonstrativo()));
        vuz.Menu().habilita();
        bool abriu = false;
        quandoModal<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
            abriu = true;
            d->pasta(pasta.string() + "/");
            tresEntalhesRolam(*d->DirDiretorio);
            d->reject();
        });
        j.findChild<QAction*>(QStringLiteral("mnuUtilGravarCopiaSeguranca"))->trigger();
        EXPECT_TRUE(abriu);
    });
}

TEST_P(RodaDoMouse, RolaAListaDeDemonstrativosArmazenados) {
    executar({900, 700}, [&](mdiVUZ& j, VUZ& vuz) {
        // Three years of months of one company: more than the list shows.
        int armazenados = 0;
        for (int ano = 2007; ano <= 2009; ++ano)
            for (int mes = 1; mes <= 12; ++mes) {
                const std::string mesAno = std::to_string(ano * 100 + mes);
                armazenados += F_Servicos().Demonstrativo()->criar(chaveDemonstrativo("11222333000181", "2", mesAno)) != nullptr;
            }
        ASSERT_EQ(armazenados, 36);
        vuz.Menu().habilita();
        bool abriu = false;
        quandoModal<FrmDemonstrativoAbrir>([&](FrmDemonstrativoAbrir* d) {
            abriu = true;
            EXPECT_EQ(d->grdLista->model()->rowCount(), armazenados);
            tresEntalhesRolam(*d->grdLista);
            d->reject();
        });
        j.findChild<QAction*>(QStringLiteral("mnuDemAbrir"))->trigger();
        EXPECT_TRUE(abriu);
    });
}

TEST_P(RodaDoMouse, RolaUmaFichaDeListaDeDuzentasLinhas) {
    executar({900, 700}, [&](mdiVUZ& j, VUZ& vuz) {
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(chaveDemonstrativo()));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        encherCreditos(dynamic_cast<E_FichaCredito&>(*vuz.DemonstrativoAberto()->ConteudoFicha("13A")), "13A", 200);
        FrmLista& f = abrirFicha<FrmLista>(j, vuz, "13A");
        ASSERT_EQ(f.grade()->model()->rowCount(), 200);
        tresEntalhesRolam(*f.grade());
    });
}

TEST_P(RodaDoMouse, RolaAGradeDeUmaFichaDeLinhasNumaJanelaPequena) {
    executar({900, 450}, [&](mdiVUZ& j, VUZ& vuz) {
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(chaveDemonstrativo()));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        FrmGradeColunas& f = abrirFicha<FrmGradeColunas>(j, vuz, "06A");
        tresEntalhesRolam(f.visao());
        // The grid knows the rows the user scrolled to.
        EXPECT_EQ(f.grade().primeiraLinhaVisivel(), f.visao().verticalScrollBar()->value() + 1);
    });
}

// ------------------------------------------------------------------ a wheel turn is no click

TEST_P(RodaDoMouse, RodaNaPerguntaNaoResponde) {
    executar({900, 700}, [&](mdiVUZ&, VUZ&) {
        bool perguntou = false;
        // Once a user who has read it could answer it.
        quandoModal<QMessageBox>([&](QMessageBox* caixa) {
            perguntou = true;
            RodaRecebida roda(caixa);
            // On the button a key would press.
            apontar(caixa->defaultButton());
            usuario->girarRoda(3);
            EXPECT_TRUE(QTest::qWaitFor([&] { return roda.entalhes() >= 3; }, cESPERA_MS))
                << "a roda não chegou à pergunta: " << roda.entalhes() << " entalhe(s)";
            QApplication::processEvents();
            EXPECT_TRUE(caixa->isVisible()) << "a roda respondeu a pergunta";
            QTest::qWait(600);
            usuario->tecla(UsuarioX::cENTER);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !caixa->isVisible(); }, cESPERA_MS)) << "a tecla não respondeu";
        });
        EXPECT_EQ(F_Servicos().Mensagem()->exibeMensagemErro("005040", Botao::cSIM_NAO | Botao::cPERGUNTA), Botao::cSIM);
        EXPECT_TRUE(perguntou);
    });
}

TEST_P(RodaDoMouse, RodaSobreOProgramaNaoTiraOTecladoDaOutraAplicacao) {
    executar({900, 700}, [&](mdiVUZ& j, VUZ& vuz) {
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(chaveDemonstrativo()));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        encherCreditos(dynamic_cast<E_FichaCredito&>(*vuz.DemonstrativoAberto()->ConteudoFicha("13A")), "13A", 200);
        FrmLista& f = abrirFicha<FrmLista>(j, vuz, "13A");
        outraComOTeclado(j);
        TeclasDoPrograma teclas;
        tresEntalhesRolam(*f.grade());
        // The program then asks a question, as work of its own does at any moment: while the user
        // works in the other application it takes no keyboard. (Run inside the question's own
        // event loop, once it is shown or held back.)
        bool perguntou = false;
        QTimer::singleShot(0, &j, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            perguntou = true;
            // Held back, or on the screen until it has the keyboard (either is the program's choice).
            static_cast<void>(QTest::qWaitFor(
                [&] { return !caixa->windowHandle() || !caixa->windowHandle()->isVisible() || caixa->isActiveWindow(); },
                cESPERA_MS));
            // Without a window manager keys go to the window under the pointer: back on the other
            // application, they go there unless the program took the keyboard. With openbox the
            // keyboard stays where the user clicked last, wherever the pointer rests.
            if (GetParam() == Gerenciador::Nenhum)
                usuario->mover(usuario->areaDaJanela(AplicacaoTk::cTITULO).value_or(QRect()).center());
            usuario->digitar("xyz");
            EXPECT_TRUE(QTest::qWaitFor([&] { return outra->teclas() == "a b c x y z"; }, cESPERA_MS))
                << "o Tk recebeu: " << outra->teclas();
            EXPECT_EQ(teclas.recebidas, 0) << "teclas chegaram ao programa";
            EXPECT_EQ(QApplication::activeWindow(), nullptr);
            caixa->done(QDialog::Rejected);
        });
        F_Servicos().Mensagem()->exibeMensagemErro("005040", Botao::cSIM_NAO | Botao::cPERGUNTA);
        EXPECT_TRUE(perguntou);
    });
}

// ------------------------------------------------------------------ the wheel changes no value

TEST_P(RodaDoMouse, RodaSobreListaDeEscolhaFechadaRolaAFichaSemMudarOValor) {
    executar({900, 450}, [&](mdiVUZ& j, VUZ& vuz) {
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(chaveDemonstrativo()));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        auto& cadastro = dynamic_cast<E_FichaDadosCadastrais&>(*vuz.DemonstrativoAberto()->ConteudoFicha("02"));
        cadastro.UF("SP");
        FrmFicha02& f = abrirFicha<FrmFicha02>(j, vuz, "02");
        const int escolhida = f.cboUF->currentIndex();
        ASSERT_EQ(f.cboUF->currentText(), QStringLiteral("SP"));
        // The keyboard on the sheet tree, not on the sheet.
        j.arvore()->setFocus();
        ASSERT_FALSE(f.isAncestorOf(QApplication::focusWidget()));
        auto* rolagem = f.findChild<QScrollArea*>();
        ASSERT_NE(rolagem, nullptr);
        QScrollBar& barra = *rolagem->verticalScrollBar();
        ASSERT_GT(barra.maximum(), barra.value()) << "a ficha cabe na janela";
        ASSERT_TRUE(rolagem->viewport()->rect().contains(f.cboUF->mapTo(rolagem->viewport(), f.cboUF->rect().center())))
            << "a lista de UF não está à vista";
        const int antes = barra.value();
        apontar(f.cboUF);
        usuario->girarRoda(3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return barra.value() > antes; }, cESPERA_MS))
            << "a roda não rolou a ficha";
        QApplication::processEvents();
        EXPECT_EQ(f.cboUF->currentIndex(), escolhida) << "a roda mudou a UF para " << f.cboUF->currentText().toStdString();
        // The user passes through the list later (it stores what it shows as the keyboard leaves
        // it for the next field): the answer is still the one given.
        f.cboUF->setFocus(Qt::TabFocusReason);
        f.TDBMCEP->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(cadastro.UF(), "SP");
    });
}

}  // namespace
