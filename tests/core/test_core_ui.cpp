// Desktop layer of the core: the amount-cell editor, the transmission dialog, the help viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QComboBox>
#include <QVBoxLayout>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTextBrowser>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <QShortcut>
#include <QTranslator>
#include <QUrl>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "comum/AplicacaoQt.h"
#include "comum/DialogosQt.h"
#include "comum/GuardaPerguntaLimpa.h"
#include "comum/ServidorXTeste.h"
#include "comum/SistemaJanelasTeste.h"
#include "core/S_Ajuda.h"
#include "core/teclado/GuardaPergunta.h"
#include "core/TabelasReferencia.h"
#include "core/IJanelaProgresso.h"
#include "core/ui/BotoesMarcacao.h"
#include "core/ui/CaixaMensagemQt.h"
#include "core/ui/CampoDecimal.h"
#include "core/ui/CampoMascara.h"
#include "core/teclado/ui/FiltroTeclasQt.h"
#include "core/teclado/ui/FocoDoQt.h"
#include "core/teclado/ui/FocoSistema.h"
#include "core/ui/FrmMsgErroZivuda.h"
#include "core/ui/FrmZivudaNaoInstalado.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/ui/RodaDoMouse.h"
#include "core/teclado/ui/RetornoTeclado.h"
#include "core/teclado/ui/TecladoAplicacao.h"
#include "core/ui/TraducaoQt.h"
#include "core/S_Zivuda.h"
#include "core/teclado/ui/VigiaX.h"
#include "core/ui/VisualizadorAjudaQt.h"

namespace {

using namespace zezav;
using teste::teclaDoSistema;
using namespace teste::x;

QApplication& aplicacao() { return teste::aplicacaoQt("test_core_ui"); }

// The wheel over a choice list or a number field turns its value only where the keyboard is:
// without it, the notch scrolls the sheet beneath and gives the control no keyboard; the wheel
// over a plain text scrolls as before. (The notch is sent as the window system's, which the
// toolkit hands on from a control that ignores it to the one beneath.)
TEST(RodaDoMouseQt, SoOControleComTecladoGiraOValor) {
    aplicacao();
    instalarRodaDoMouse();
    enum class Sob { Lista, Numero, Texto };
    const struct Caso {
        const char* nome;
        Sob sob;
        bool comTeclado;
        bool valorMuda;
    } casos[] = {
        {"lista de escolha sem o teclado", Sob::Lista, false, false},
        {"lista de escolha com o teclado", Sob::Lista, true, true},
        {"campo numérico sem o teclado", Sob::Numero, false, false},
        {"campo numérico com o teclado", Sob::Numero, true, true},
        {"um texto", Sob::Texto, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        auto* area = new QScrollArea(&janela);
        area->setGeometry(0, 0, 240, 160);
        auto* ficha = new QWidget;
        auto* layout = new QVBoxLayout(ficha);
        auto* lista = new QComboBox;
        lista->addItems({QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Talvez")});
        auto* numero = new QSpinBox;
        numero->setValue(5);
        auto* texto = new QLabel(QStringLiteral("Discriminação"));
        auto* campo = new QLineEdit;
        for (QWidget* w : std::initializer_list<QWidget*>{campo, lista, numero, texto}) layout->addWidget(w);
        for (int i = 0; i < 30; ++i) layout->addWidget(new QLabel(QStringLiteral("linha %1").arg(i)));
        area->setWidget(ficha);
        janela.resize(240, 160);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        QWidget* alvo = c.sob == Sob::Lista ? static_cast<QWidget*>(lista) : c.sob == Sob::Numero ? static_cast<QWidget*>(numero) : texto;
        EXPECT_EQ(lista->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(numero->focusPolicy(), Qt::StrongFocus);
        (c.comTeclado ? alvo : campo)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QWidget* const antes = QApplication::focusWidget();
        const int rolagem = area->verticalScrollBar()->value();

        const QPoint local = alvo->rect().center();
        QWheelEvent roda(local, alvo->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&roda);
        QApplication::instance()->notify(alvo, &roda);
        QApplication::processEvents();

        EXPECT_EQ(lista->currentIndex() != 0, c.sob == Sob::Lista && c.valorMuda);
        EXPECT_EQ(numero->value() != 5, c.sob == Sob::Numero && c.valorMuda);
        EXPECT_EQ(QApplication::focusWidget(), antes);
        // What the control did not take, the sheet beneath did.
        EXPECT_EQ(area->verticalScrollBar()->value() > rolagem, !c.valorMuda);
    }
}

// Qt's own texts: the standard buttons and the text fields' menu speak Portuguese once the
// translations are loaded; loading them twice installs nothing more.
TEST(TraducaoQtTeste, BotoesPadraoEMenuDosCamposEmPortugues) {
    aplicacao();
    ASSERT_TRUE(carregarTraducoesQt(aplicacao()));
    EXPECT_TRUE(carregarTraducoesQt(aplicacao()));
    EXPECT_EQ(aplicacao().findChildren<QTranslator*>().size(), 1);
    QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::No)->text(), QStringLiteral("&Não"));
    QLineEdit campo;
    std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList textos;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) textos << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(textos.contains(QStringLiteral("&Desfazer"))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("C&olar"))) << textos.join(QLatin1Char('|')).toStdString();
}

// A form gives its options fixed widths wider than their captions: a click on the blank end of
// that width chooses the option, as on the control the user sees.
TEST(BotoesMarcacaoQt, CliqueNaParteEmBrancoMarca) {
    aplicacao();
    QWidget janela;
    BotaoOpcao opcao(QStringLiteral("Sim"), &janela);
    CaixaMarcacao caixa(QStringLiteral("Sim"), &janela);
    QRadioButton comum(QStringLiteral("Sim"), &janela);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{&opcao, &caixa, &comum}) b->setFixedWidth(400);
    janela.show();
    const QPoint fim(390, opcao.height() / 2);
    QTest::mouseClick(&comum, Qt::LeftButton, {}, fim);
    ASSERT_FALSE(comum.isChecked());  // the plain control ignores it: the case this guards
    QTest::mouseClick(&opcao, Qt::LeftButton, {}, fim);
    EXPECT_TRUE(opcao.isChecked());
    QTest::mouseClick(&caixa, Qt::LeftButton, {}, fim);
    EXPECT_TRUE(caixa.isChecked());
    QTest::mouseClick(&caixa, Qt::LeftButton, {}, fim);
    EXPECT_FALSE(caixa.isChecked());
}

TEST(EditorValorQt, DigitacaoRespeitaOsLimites) {
    aplicacao();
    QLineEdit editor;
    LimitesCelula limites;
    new FiltroCelulaValorQt(&editor, [&] { return limites; });
    QTest::keyClicks(&editor, QStringLiteral("12345678901234"));
    EXPECT_EQ(editor.text(), QStringLiteral("123456789012"));
    QTest::keyClicks(&editor, QStringLiteral(".999-a"));
    EXPECT_EQ(editor.text(), QStringLiteral("123456789012,99"));

    editor.setText(QStringLiteral("1.234,56"));
    editor.setCursorPosition(0);
    QTest::keyClick(&editor, Qt::Key_Comma, Qt::NoModifier);
    EXPECT_EQ(editor.text(), QStringLiteral("0,"));
    EXPECT_EQ(editor.cursorPosition(), 2);

    limites.tipoLinha = "LCNA";
    editor.setText(QStringLiteral("5"));
    editor.setCursorPosition(1);
    QTest::keyClicks(&editor, QStringLiteral("7"));
    EXPECT_EQ(editor.text(), QStringLiteral("5"));
}

TEST(FrmMsgErroZivudaQt, SemIdentificacaoSoOk) {
    aplicacao();
    DialogoZivudaQt dialogo;
    ConteudoDialogoZivuda c;
    c.titulo = "Transmitir via Internet";
    c.mensagem = "Arquivo transmitido.";
    bool conferido = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FrmMsgErroZivuda*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->lblTituloCNPJ->isVisible());
        EXPECT_FALSE(f->lblTituloNome->isVisible());
        EXPECT_FALSE(f->cmdSim->isVisible());
        EXPECT_TRUE(f->cmdOk->isVisible());
        EXPECT_EQ(f->lblMensagem->text(), QStringLiteral("Arquivo transmitido."));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Transmitir via Internet"));
        conferido = true;
        f->cmdOk->click();
    });
    EXPECT_EQ(dialogo.exibir(c), 1);
    EXPECT_TRUE(conferido);

    c.simNao = true;
    c.mostrarIdentificacao = true;
    c.cnpj = "11.222.333/0001-81";
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FrmMsgErroZivuda*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->lblCNPJ->isVisible());
        EXPECT_FALSE(f->cmdOk->isVisible());
        f->cmdNao->click();
    });
    EXPECT_EQ(dialogo.exibir(c), 7);
}

// The help service on the desktop's viewer, over the built program's help file.
class VisualizadorAjudaQtTeste : public ::testing::Test {
protected:
    void SetUp() override {
        aplicacao();
        ajuda.Visualizador(v);
        contextoTabelas().arquivoAjuda = std::string(ZEZAV_PROGRAMA) + "/VERIRUZ24.chm";
    }
    void TearDown() override {
        v->fechar();
        contextoTabelas().arquivoAjuda.clear();
    }
    std::shared_ptr<VisualizadorAjudaQt> v = std::make_shared<VisualizadorAjudaQt>();
    S_Ajuda ajuda;
};

TEST_F(VisualizadorAjudaQtTeste, AbreNoTopicoEFecha) {
    ajuda.Abrir(0, S_Ajuda::contextoPorFicha("23B"));
    ASSERT_TRUE(v->aberto());
    EXPECT_EQ(v->janela()->property("contextoAjuda").toInt(), 157);
    EXPECT_TRUE(v->janela()->windowTitle().startsWith(QStringLiteral("ZEZAV")));
    EXPECT_TRUE(v->janela()->windowTitle().endsWith(QStringLiteral("Ajuda")));
    EXPECT_TRUE(v->janela()->navegador->toHtml().contains(QStringLiteral("Créditos Transferidos por PJ Sucedidas")));
    teste::capturar(*v->janela(), "janela_ajuda");
    v->fechar();
    EXPECT_FALSE(v->aberto());
    // Esc in the text closes the window.
    ajuda.Abrir(0, S_Ajuda::cAjudaConteudo);
    ASSERT_TRUE(v->aberto());
    QTest::keyClick(v->janela()->navegador, Qt::Key_Escape);
    EXPECT_FALSE(v->aberto());

    // F1 in a field of a sheet window opens the sheet's topic.
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    instalarTeclaAjuda(&janela, &ajuda, [] { return int{S_Ajuda::contextoPorFicha("13B")}; });
    QTest::keyClick(campo, Qt::Key_F1);
    ASSERT_TRUE(v->aberto());
    EXPECT_EQ(v->janela()->property("contextoAjuda").toInt(), 127);
}


// A progress window as the program's are: frameless and modal over the window it was opened
// from, running its operation from its own event loop.
class JanelaProgressoTeste : public QDialog, public IJanelaProgresso {
public:
    explicit JanelaProgressoTeste(QWidget* pai) : QDialog(pai) { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); }
    void mensagem(std::string_view) override {}
    void progresso(int, int) override {}
    void processarEventos() override { QCoreApplication::processEvents(); }
    bool cancelado() const override { return false; }
    void fechar() override { done(QDialog::Accepted); }
};

// The main window, shown where the tests place their dialogs over it.
void mostrarPrincipal(QWidget& principal) {
    aplicacao();
    principal.setGeometry(0, 0, 780, 560);
    principal.show();
}

// The program's windows as the message tests need them: the main window with the keyboard's
// return and the desktop's box, and a dialog over it.
class CaixaMensagemQtTeste : public ::testing::Test {
protected:
    CaixaMensagemQtTeste() {
        mostrarPrincipal(principal);
        dialogo.setGeometry(40, 60, 380, 260);
    }
    QApplication& app = aplicacao();
    teste::SistemaJanelasTeste sistema;
    QWidget principal;
    RetornoTeclado retorno{&principal};
    CaixaMensagemQt caixa{&principal};
    QDialog dialogo{&principal};
};
using RetornoTecladoTeste = CaixaMensagemQtTeste;

bool ativa(QWidget* janela) {
    return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, 2000);
}

// A message told while a progress window runs (a backup's success, the import's "another?")
// belongs to the dialog the operation was started from: centred over it, not over the progress
// window; but the window system is told it stands over the progress window, so that no window
// manager puts that one above it (and no widget below is made a window of its own for that).
// Once it is answered the progress window has the keyboard again, and once that closes the
// dialog has it, on the field the user left.
TEST_F(CaixaMensagemQtTeste, MensagemDuranteOProgressoPertenceAoDialogoEDevolveOFoco) {
    new QLineEdit(&dialogo);
    auto* segundo = new QLineEdit(&dialogo);
    segundo->move(0, 40);
    JanelaProgressoTeste progresso(&dialogo);
    progresso.setGeometry(420, 380, 300, 90);

    QWidget* dono = nullptr;
    QWindow* acima = nullptr;
    int nativas = 0;
    QPoint centroCaixa;
    bool progressoAtivo = false, dialogoAtivo = false;
    QWidget *focoDoDialogo = nullptr, *focoFinal = nullptr;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        segundo->setFocus();
        QTimer::singleShot(0, &progresso, [&] {
            teste::quandoModal<QMessageBox>([&](QMessageBox* m) {
                dono = m->parentWidget();
                acima = m->windowHandle()->transientParent();
                for (QWidget* w : principal.findChildren<QWidget*>())
                    if (!w->isWindow() && w->internalWinId()) ++nativas;
                centroCaixa = m->frameGeometry().center();
                m->buttons().front()->click();
            });
            caixa.exibir("A cópia de segurança do demonstrativo foi gravada com sucesso.", Botao::cINFORMACAO,
                         "Zezav");
            progressoAtivo = ativa(&progresso);
            focoDoDialogo = dialogo.focusWidget();
            progresso.fechar();
        });
        progresso.exec();
        dialogoAtivo = ativa(&dialogo);
        focoFinal = QApplication::focusWidget();
        dialogo.accept();
    });
    dialogo.exec();
    EXPECT_EQ(dono, &dialogo);
    EXPECT_EQ(acima, progresso.windowHandle());
    // No widget of the windows below was given a window of its own on the way.
    EXPECT_EQ(nativas, 0);
    // Centred over the dialog (the offscreen platform counts a frame it does not draw).
    EXPECT_LE((centroCaixa - dialogo.geometry().center()).manhattanLength(), 60)
        << centroCaixa.x() << "," << centroCaixa.y();
    EXPECT_TRUE(progressoAtivo);
    EXPECT_EQ(focoDoDialogo, segundo);
    EXPECT_TRUE(dialogoAtivo);
    EXPECT_EQ(focoFinal, segundo);
}

// The user goes to another application: a click in its window leaves the program with no
// active window, as the window system does.
void outraAplicacao() {
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
}

// The button of a box with that caption.
QAbstractButton* botaoDaCaixa(QMessageBox* m, const QString& texto) {
    for (QAbstractButton* b : m->buttons())
        if (b->text() == texto) return b;
    return nullptr;
}

// The message boxes shown to the program (on screen, or held back until the user comes back).
std::vector<QMessageBox*> caixasAbertas() {
    std::vector<QMessageBox*> caixas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) caixas.push_back(m);
    return caixas;
}

std::size_t caixasNaTela() {
    std::size_t n = 0;
    for (QMessageBox* m : caixasAbertas()) n += naTela(m) ? 1 : 0;
    return n;
}

// Answers each box by keyboard (Enter, its default button) once it is on screen with the
// keyboard, and keeps its text and how many boxes were open then.
class RespostaPorTeclado : public QObject {
public:
    RespostaPorTeclado() {
        connect(&mTimer, &QTimer::timeout, this, [this] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !naTela(m) || QApplication::activeWindow() != m || !perguntaAceitaria(m)) return;
            respondidas.emplace_back(m->text(), caixasAbertas().size());
            QTest::keyClick(m->windowHandle(), Qt::Key_Return);
        });
        mTimer.start(20);
    }
    std::vector<std::pair<QString, std::size_t>> respondidas;

private:
    QTimer mTimer;
};

// The user starts a long operation in a dialog (a restore, an import, a backup) and goes to
// another application while its progress window runs: when the progress window closes, and when
// the operation then closes the dialog, nothing of the program is activated over the other
// application, which keeps the keys typed there. Back in the program, a window that closes gives
// the keyboard back again.
TEST_F(RetornoTecladoTeste, OutraAplicacaoComOTecladoNadaDoProgramaEhAtivado) {
    new QLineEdit(&dialogo);
    JanelaProgressoTeste progresso(&dialogo);
    bool progressoAtivo = false, semTecladoAntes = false;
    QWidget* aposProgresso = &principal;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        QTimer::singleShot(0, &progresso, [&] {
            progressoAtivo = ativa(&progresso);
            outraAplicacao();
            semTecladoAntes = !programaTemTeclado();
            progresso.fechar();
        });
        progresso.exec();
        QTest::qWait(50);
        aposProgresso = QApplication::activeWindow();
        dialogo.accept();
    });
    dialogo.exec();
    QTest::qWait(50);
    EXPECT_TRUE(progressoAtivo);
    EXPECT_TRUE(semTecladoAntes);
    EXPECT_EQ(aposProgresso, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_FALSE(programaTemTeclado());

    // The user comes back (a click in the main window); a dialog closed by the program gives it
    // the keyboard back.
    QApplication::setActiveWindow(&principal);
    EXPECT_TRUE(programaTemTeclado());
    QDialog outro(&principal);
    QTimer::singleShot(0, &outro, [&] {
        EXPECT_TRUE(ativa(&outro));
        outro.accept();
    });
    outro.exec();
    EXPECT_TRUE(ativa(&principal));
}

// The user closes a dialog (Escape) and the window manager hands the keyboard to the window
// used last, another application's, as some do: the program had the keyboard when the closing
// started, so it gives it back to the main window, whose next keys are the program's.
TEST_F(RetornoTecladoTeste, FechamentoDoProgramaDevolveOTecladoMesmoQueOGerenciadorOEntregueAOutra) {
    new QLineEdit(&dialogo);
    bool fechou = false;
    sistema.outraAplicacao = [&]() -> std::optional<bool> {
        if (!fechou) return std::nullopt;
        return QApplication::activeWindow() == nullptr;
    };
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        // As soon as the window system takes the dialog off the screen.
        QObject::connect(dialogo.windowHandle(), &QWindow::visibleChanged, [&](bool visivel) { fechou = !visivel; });
        QTest::keyClick(dialogo.windowHandle(), Qt::Key_Escape);
    });
    dialogo.exec();
    EXPECT_TRUE(fechou);
    EXPECT_TRUE(ativa(&principal));
    EXPECT_TRUE(programaTemTeclado());
}

// A widget with a window of its own inside the main window: the pointer crossing into it is the
// user's pointing into the main window, whose keyboard then comes as the user's return, where the
// keyboard follows the pointer; a key typed or a click in it is input in the program.
TEST_F(RetornoTecladoTeste, JanelaNativaDentroDeUmaJanelaDoPrograma) {
    auto* dentro = new QWidget(&principal);
    dentro->setGeometry(0, 0, 200, 100);
    dentro->show();
    const WId nativa = dentro->winId();
    ASSERT_NE(nativa, principal.winId());
    ASSERT_TRUE(ativa(&principal));
    retorno.focoPeloSistema(true);
    // The user points into another program and the keyboard follows.
    retorno.ponteiroNaOutra(relogioMs());
    retorno.focoFora({.destino = ForaDoPrograma::OutraAplicacao, .ondeApontou = true});
    ASSERT_FALSE(retorno.temTeclado());
    // And back onto the main window, through its frame into the widget's window.
    retorno.ponteiroEntrou(principal.winId(), relogioMs());
    retorno.ponteiroEntrou(nativa, relogioMs());
    EXPECT_TRUE(retorno.focoEm(principal.winId()));
    EXPECT_TRUE(retorno.temTeclado());
    EXPECT_EQ(sistema.devolucoes, 0);
    // Gone again, a key typed there is the user's return, and so is a click.
    for (const TipoEntrada tipo : {TipoEntrada::Tecla, TipoEntrada::Clique}) {
        retorno.focoFora({.destino = ForaDoPrograma::OutraAplicacao});
        ASSERT_FALSE(retorno.temTeclado());
        EXPECT_TRUE(retorno.entrada(nativa, tipo, relogioMs()));
        EXPECT_TRUE(retorno.temTeclado());
    }
    retorno.focoPeloSistema(false);
}

// The user's first key in the main window after the user was away, with nowhere to give the keyboard
// back (the application the user chose has left the screen): the key brings the user back, and the
// toolkit counts the window active before it handles that key, so that a menu's key or a shortcut
// acts at the first press. Whether the keyboard came to the window without the user (the toolkit
// was not told), or stayed on no window with keys following the pointer into it. Not where the
// application chosen is still there: the key that followed the pointer was typed for it, and
// answers nothing.
TEST_F(RetornoTecladoTeste, PrimeiraTeclaDaVoltaAgeNaJanelaQueTemOTeclado) {
    int acionado = 0;
    auto* atalho = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), &principal);
    QObject::connect(atalho, &QShortcut::activated, [&] { ++acionado; });
    enum Caso { VeioSemOUsuario, PeloPonteiro, PeloPonteiroComAOutraLa };
    for (const Caso caso : {VeioSemOUsuario, PeloPonteiro, PeloPonteiroComAOutraLa}) {
        acionado = 0;
        principal.activateWindow();
        ASSERT_TRUE(ativa(&principal)) << caso;
        // (The toolkit's stamps move on first: a press at the time stamp of the case before's
        // release is taken for a held key's repeat.)
        QTest::qWait(700);
        retorno.focoPeloSistema(true);
        retorno.pressao(OndePressao::OutraAplicacao, relogioMs());
        retorno.focoFora({.destino = ForaDoPrograma::OutraAplicacao});
        contarFocoNoQt(nullptr);
        if (caso != PeloPonteiroComAOutraLa) retorno.outraAplicacao(false);
        if (caso == VeioSemOUsuario)
            ASSERT_FALSE(retorno.focoEm(principal.winId()));
        else
            retorno.focoFora({.destino = ForaDoPrograma::Nenhuma});
        ASSERT_EQ(QApplication::activeWindow(), nullptr) << caso;
        // The watch hears the key first; the toolkit, right after, with no event read between.
        const bool age = caso != PeloPonteiroComAOutraLa;
        EXPECT_EQ(retorno.entrada(principal.winId(), TipoEntrada::Tecla, relogioMs()), age) << caso;
        if (age) QTest::keyClick(principal.windowHandle(), Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(acionado, age ? 1 : 0) << caso;
        EXPECT_EQ(QApplication::activeWindow(), age ? &principal : nullptr) << caso;
        EXPECT_EQ(sistema.pedidas.empty(), caso != PeloPonteiro) << caso;
        sistema.pedidas.clear();
        retorno.focoPeloSistema(false);
    }
}

// The user leaves before the work shows its progress window: the window is shown to the program
// and the work goes on, but it is not put on the screen and takes nothing (no window of the
// program is active after it shows), and the question the work then asks waits too. Back in the
// program, both show and the question is answered.
TEST_F(RetornoTecladoTeste, JanelaMostradaComOutraAplicacaoNaoTomaNada) {
    new QLineEdit(&dialogo);
    JanelaProgressoTeste progresso(&dialogo);
    bool progressoRetido = false, nadaAtivo = false, perguntaRetida = false, progressoNaTela = false;
    int resposta = 0;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        outraAplicacao();
        QTimer::singleShot(0, &progresso, [&] {
            QTest::qWait(50);
            progressoRetido = progresso.isVisible() && !naTela(&progresso);
            nadaAtivo = QApplication::activeWindow() == nullptr;
            QTimer::singleShot(100, &progresso, [&] {
                perguntaRetida = caixasAbertas().size() == 1 && caixasNaTela() == 0 && QApplication::activeWindow() == nullptr;
                teste::quandoModal<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m->windowHandle(), Qt::Key_Return); });
                QApplication::setActiveWindow(&dialogo);
            });
            resposta = caixa.exibir("Já existe um demonstrativo com estas características. Deseja substituí-lo?",
                                    Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
            progressoNaTela = naTela(&progresso);
            progresso.fechar();
        });
        progresso.exec();
        dialogo.accept();
    });
    dialogo.exec();
    EXPECT_TRUE(progressoRetido);
    EXPECT_TRUE(nadaAtivo);
    EXPECT_TRUE(perguntaRetida);
    EXPECT_EQ(resposta, Botao::cSIM);
    EXPECT_TRUE(progressoNaTela);
}

// A question the program must ask while another application has the keyboard ("Deseja
// substituí-la?" of a backup) is held back until the user comes back: shown to the program but
// not on screen, nothing of the program is activated meanwhile, and the click that brings the
// user back presses nothing (the box, modal, blocks the dialog). Once a window of the program is
// active again the box shows over the dialog and is answered.
TEST_F(CaixaMensagemQtTeste, PerguntaComOutraAplicacaoEsperaOUsuarioVoltar) {
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    bool esperava = false, cliqueIgnorado = false;
    QWidget* dono = nullptr;
    int resposta = 0;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        outraAplicacao();
        QTimer::singleShot(150, &dialogo, [&] {
            esperava = caixasAbertas().size() == 1 && caixasNaTela() == 0 && QApplication::activeWindow() == nullptr;
            // A click on Cancelar as the window system gives it.
            QTest::mouseClick(dialogo.windowHandle(), Qt::LeftButton, {}, cancelar->geometry().center());
            cliqueIgnorado = dialogo.isVisible();
            teste::quandoModal<QMessageBox>([&](QMessageBox* m) {
                dono = m->parentWidget();
                if (QAbstractButton* sim = botaoDaCaixa(m, QStringLiteral("&Sim"))) sim->click();
                else m->reject();
            });
            // The user is back: a click in the dialog activates it.
            QApplication::setActiveWindow(&dialogo);
        });
        resposta = caixa.exibir("Já existe uma cópia de segurança deste demonstrativo. Deseja substituí-la?",
                                Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
        dialogo.accept();
    });
    dialogo.exec();
    EXPECT_TRUE(esperava);
    EXPECT_TRUE(cliqueIgnorado);
    EXPECT_EQ(dono, &dialogo);
    EXPECT_EQ(resposta, Botao::cSIM);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// A message asked while a question waits for the user (the daily check of news answering while
// a backup's question is held back) waits its turn: once the user is back the question shows
// alone and is answered by keyboard, then the notice, alone too.
TEST_F(CaixaMensagemQtTeste, MensagemPedidaDuranteAEsperaMostraDepoisDaPrimeira) {
    const QString pergunta = QStringLiteral("Já existe uma cópia de segurança deste demonstrativo. Deseja substituí-la?");
    const QString aviso = QStringLiteral("Existe nova versão do programa.");
    int respostaPergunta = 0, respostaAviso = 0;
    std::size_t abertasNaEspera = 0, naTelaNaEspera = 1;
    std::unique_ptr<RespostaPorTeclado> resposta;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        outraAplicacao();
        QTimer::singleShot(100, &principal, [&] {
            respostaAviso = caixa.exibir(aviso.toStdString(), Botao::cOK | Botao::cINFORMACAO, "Zezav");
        });
        QTimer::singleShot(300, &principal, [&] {
            abertasNaEspera = caixasAbertas().size();
            naTelaNaEspera = caixasNaTela();
            resposta = std::make_unique<RespostaPorTeclado>();
            QApplication::setActiveWindow(&dialogo);
        });
        respostaPergunta = caixa.exibir(pergunta.toStdString(), Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
        dialogo.accept();
    });
    dialogo.exec();
    // The question held back; the notice not even made yet.
    EXPECT_EQ(abertasNaEspera, 1u);
    EXPECT_EQ(naTelaNaEspera, 0u);
    ASSERT_TRUE(resposta);
    using Respondida = std::pair<QString, std::size_t>;
    EXPECT_EQ(resposta->respondidas, (std::vector<Respondida>{{pergunta, 1}, {aviso, 1}}));
    EXPECT_EQ(respostaPergunta, Botao::cSIM);
    EXPECT_EQ(respostaAviso, Botao::cOK);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// What the program closes while a message waits for the user closes: the box itself, and the
// dialog under the next one.
TEST_F(CaixaMensagemQtTeste, ProgramaFechaCaixaEDialogoDuranteAEspera) {
    int resposta = 0;
    bool caixaFechou = false, dialogoFechou = false;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        outraAplicacao();
        QTimer::singleShot(100, &dialogo, [] {
            for (QMessageBox* m : caixasAbertas()) m->reject();
        });
        resposta = caixa.exibir("A cópia de segurança foi gravada com sucesso.", Botao::cINFORMACAO, "Zezav");
        caixaFechou = caixasAbertas().empty();
        QTimer::singleShot(100, &dialogo, [&] {
            dialogo.reject();
            dialogoFechou = !dialogo.isVisible();
            // The user comes back to the main window and answers.
            teste::quandoModal<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m->windowHandle(), Qt::Key_Return); });
            QApplication::setActiveWindow(&principal);
        });
        caixa.exibir("Deseja importar outro arquivo?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
    });
    dialogo.exec();
    EXPECT_EQ(resposta, Botao::cOK);
    EXPECT_TRUE(caixaFechou);
    EXPECT_TRUE(dialogoFechou);
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
}

// While a message waits for the user, the desktop is asked to draw the user's attention to the
// window it belongs to and to the main window, even while Qt still counts the dialog active (the
// user left while the program read no event): the window system tells where the keyboard went
// before Qt does. The marks go once the user is back and the box shows.
TEST_F(CaixaMensagemQtTeste, AtencaoPedidaQuandoAEsperaComecaMesmoComJanelaAindaAtiva) {
    std::set<QWindow*> marcadasNaEspera;
    bool qtContavaAtivo = false;
    int resposta = 0;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        retorno.focoFora({.destino = ForaDoPrograma::OutraAplicacao});
        QTimer::singleShot(100, &dialogo, [&] {
            marcadasNaEspera = sistema.marcadas;
            qtContavaAtivo = QApplication::activeWindow() == &dialogo && caixasNaTela() == 0;
            teste::quandoModal<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m->windowHandle(), Qt::Key_Return); });
            // The user clicks the dialog.
            retorno.pressao(OndePressao::Programa, relogioMs());
            retorno.focoEm(dialogo.winId());
        });
        resposta = caixa.exibir("Deseja substituí-la?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
        dialogo.accept();
    });
    dialogo.exec();
    EXPECT_TRUE(qtContavaAtivo);
    EXPECT_EQ(marcadasNaEspera, (std::set<QWindow*>{dialogo.windowHandle(), principal.windowHandle()}));
    EXPECT_TRUE(sistema.marcadas.empty());
    EXPECT_EQ(resposta, Botao::cSIM);
}

// The user leaves while a message is already on screen: the message and the main window are
// marked until the user is back.
TEST_F(CaixaMensagemQtTeste, AtencaoPedidaQuandoOUsuarioSaiDeUmaMensagemNaTela) {
    std::set<QWindow*> marcadasFora, marcadasDeVolta = {nullptr};
    QWindow* daCaixa = nullptr;
    teste::vigiar(&principal, 20000, false);
    teste::quandoModal<QMessageBox>([&](QMessageBox* m) {
        ASSERT_TRUE(ativa(m));
        daCaixa = m->windowHandle();
        outraAplicacao();
        marcadasFora = sistema.marcadas;
        QApplication::setActiveWindow(m);
        marcadasDeVolta = sistema.marcadas;
        teste::lerMensagem(m);
        QTest::keyClick(m->windowHandle(), Qt::Key_Return);
    });
    caixa.exibir("A cópia de segurança foi gravada com sucesso.", Botao::cINFORMACAO, "Zezav");
    EXPECT_EQ(marcadasFora, (std::set<QWindow*>{daCaixa, principal.windowHandle()}));
    EXPECT_TRUE(marcadasDeVolta.empty());
}

// What the translator told, in order.
struct VigiaRegistro : VigiaJanelas {
    void mapeada(WId) override { anotar("mapa"); }
    void desmapeada(WId) override { anotar("desmapa"); }
    bool focoEm(WId) override {
        anotar("foco");
        if (voltaNoFoco) noPrograma = true;
        return ouvirFoco;
    }
    void focoSobOPonteiro(WId janela) override { focoEm(janela); }
    bool focoSaiu(WId) override { return true; }
    void focoFora(const TecladoFora& movimento) override {
        const bool outra = movimento.destino == ForaDoPrograma::OutraAplicacao;
        anotar(!outra                     ? "nenhuma"
               : movimento.soSobOPonteiro ? "sob o ponteiro onde apontou"
               : movimento.ondeApontou    ? "fora onde apontou"
                                          : "fora");
        if (outra) deVoltas.push_back(movimento.deVolta);
    }
    bool entrada(WId, TipoEntrada tipo, std::int64_t quando) override {
        anotar(tipo == TipoEntrada::Tecla ? "tecla na janela" : "clique na janela", quando);
        return ouvirEntradas;
    }
    void pressao(OndePressao onde, std::int64_t quando) override {
        anotar(onde == OndePressao::Programa ? "pressão no programa"
               : onde == OndePressao::OutraAplicacao ? "pressão na outra" : "pressão alhures",
               quando);
    }
    void tecla(std::int64_t quando) override { anotar("tecla", quando); }
    void soltura() override { anotar("soltura"); }
    void entradaEm(std::uint32_t tempo, std::uint32_t codigo, bool aCaminhoNela) override {
        entradas.push_back(tempo);
        codigos.push_back(codigo);
        aCaminhoNas.push_back(aCaminhoNela);
    }
    bool aCaminhoDeOutra(std::int64_t quando) const override {
        if (!seguirApontamento) return aCaminho;
        perguntas.push_back(quando);
        anotar("a caminho?");
        return aCaminho || (apontouNaOutra && *apontouNaOutra <= quando);
    }
    void ponteiroEntrou(WId, std::int64_t quando) override { anotar("apontou", quando); }
    void ponteiroNaOutra(std::int64_t quando) override {
        anotar("apontou na outra", quando);
        apontouNaOutra = quando;
    }
    void ponteiroNoPrograma(bool sim) override { ponteiroDentro = sim; }
    void entradasOuvidas(bool sim) override { ouvidas = sim; }
    bool pedidoDeAtivacao(WId) override { return noPrograma && !recusaPedidos; }
    void captura(bool ativa) override { anotar(ativa ? "captura" : "fim da captura"); }
    void outraAplicacao(bool naTela) override { anotar(naTela ? "outra voltou" : "outra saiu"); }
    void semNoticias() override { anotar("sem notícias"); }
    void gerenciadorChegou(bool saidaAoGerenciador) override {
        anotar(saidaAoGerenciador ? "gerenciador chegou, a saída para ele" : "gerenciador chegou");
        if (aoChegarGerenciador) aoChegarGerenciador();
    }
    void gerenciadorSaiu() override { anotar("gerenciador saiu"); }
    bool usuarioNoPrograma() const override { return noPrograma; }
    void anotar(const char* o) const {
        if (!registro.empty()) registro += "; ";
        registro += o;
    }
    // What came with when it was made.
    void anotar(const char* o, std::int64_t quando) {
        anotar(o);
        quandos.push_back(quando);
    }
    mutable std::string registro;
    std::vector<std::int64_t> quandos;    // when the keys, clicks and crossings told were made
    std::vector<std::uint32_t> entradas;  // the times of the user's keys that type, and clicks
    std::vector<std::uint32_t> codigos;   // and what names each
    std::vector<bool> aCaminhoNas;        // and whether the user was on the way elsewhere at each
    // Each move told to another application's window: of the application it was last in.
    std::vector<bool> deVoltas;
    bool aCaminho = false;                // the user is on the way elsewhere, as the model says
    // Else, where it follows the pointings: on the way from the last pointing into another
    // application on (told, with the times it was asked at, in the registro's order).
    bool seguirApontamento = false;
    std::optional<std::int64_t> apontouNaOutra;
    mutable std::vector<std::int64_t> perguntas;
    bool ouvirEntradas = true;
    bool ouvirFoco = true;  // Qt hears of the keyboard's coming
    bool noPrograma = true;
    bool recusaPedidos = false;  // the model keeps requests in though the user is here
    bool voltaNoFoco = false;  // the keyboard coming brings the user back
    std::function<void()> aoChegarGerenciador;  // what the program does as it is told one came
    bool ponteiroDentro = false;  // as the translator last told
    bool ouvidas = false;
};

// A translator over the test server, started, and what it told.
struct Traducao {
    // (preparar: the server as the translator first finds it.)
    explicit Traducao(TradutorX::Relogio relogio = {}, const std::function<void(ServidorXTeste&)>& preparar = {})
        : x(servidor, vigia, std::move(relogio)) {
        if (preparar) preparar(servidor);
        x.iniciar();
    }
    ServidorXTeste servidor;
    VigiaRegistro vigia;
    TradutorX x;
};

// A window of the program, shown, for the translator's tests.
class TradutorXTeste : public ::testing::Test {
protected:
    TradutorXTeste() { janela.show(); }
    QApplication& app = aplicacao();
    QWidget janela;
    const xcb_window_t nossa = idX(janela);
};

// The keyboard gone to the windows given, in turn, then a raw click with the pointer over sob.
std::function<bool(TradutorX&, ServidorXTeste&, VigiaRegistro&)> cliqueSobre(std::vector<xcb_window_t> focadas,
                                                                              xcb_window_t sob) {
    return [focadas, sob](TradutorX& x, ServidorXTeste& s, VigiaRegistro&) {
        for (xcb_window_t w : focadas) focoEntra(x, w);
        s.sobPonteiro = sob;
        return cliqueBruto(x);
    };
}

// The user's input as the X server tells it: the raw presses and keys of the X Input extension
// (Qt hears none), a press placed by what lies under the pointer, keys at the program's windows
// (kept from Qt when the watch says so), grabs of the keyboard, and the word that ends a moment's
// wait. Wheel turns, releases and other extensions' events are not the watch's.
TEST_F(TradutorXTeste, EntradasDoUsuarioChegamAoVigia) {
    const struct {
        std::string nome;
        std::function<bool(TradutorX&, ServidorXTeste&, VigiaRegistro&)> evento;
        bool engolido;
        std::string registro;
    } casos[] = {
        {"um clique bruto sobre a janela do programa",
         [&](auto& x, auto& s, auto&) {
             apontar(x, s, nossa);
             return cliqueBruto(x);
         },
         true, "apontou; pressão no programa"},
        {"sobre a moldura da outra aplicação, que tem o teclado", cliqueSobre({ServidorXTeste::cOUTRA}, ServidorXTeste::cMOLDURA_OUTRA),
         true, "fora; pressão na outra"},
        {"sobre uma janela da mesma aplicação",
         cliqueSobre({ServidorXTeste::cOUTRA, ServidorXTeste::cOUTRA_DIALOGO}, ServidorXTeste::cMOLDURA_OUTRA), true,
         "fora; fora; pressão na outra"},
        {"sobre outra janela dela na tela, em que o teclado nunca esteve",
         [](auto& x, auto& s, auto& v) {
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, true);
             return cliqueSobre({ServidorXTeste::cOUTRA}, ServidorXTeste::cOUTRA_DIALOGO)(x, s, v);
         },
         true, "fora; pressão na outra"},
        // A window manager that restarts puts the other application's window in a new frame.
        {"sobre a nova moldura da outra aplicação, que tem o teclado",
         [](auto& x, auto& s, auto& v) {
             constexpr xcb_window_t cNOVA = ServidorXTeste::cMOLDURA_OUTRA + 1;
             s.pais[ServidorXTeste::cOUTRA] = cNOVA;
             EXPECT_TRUE(emoldurar(x, ServidorXTeste::cOUTRA, cNOVA));
             return cliqueSobre({ServidorXTeste::cOUTRA}, cNOVA)(x, s, v);
         },
         true, "fora; pressão na outra"},
        {"sobre a barra de tarefas", cliqueSobre({ServidorXTeste::cOUTRA}, ServidorXTeste::cBARRA), true,
         "fora; pressão alhures"},
        {"a roda do mouse", [](auto& x, auto&, auto&) { return entradaX(x, 131, 15, 4); }, true, ""},
        {"um botão solto", [](auto& x, auto&, auto&) { return entradaX(x, 131, 16, 1); }, true, ""},
        {"uma tecla solta", [](auto& x, auto&, auto&) { return entradaX(x, 131, 14, 38); }, true, "soltura"},
        {"outro evento da extensão", [](auto& x, auto&, auto&) { return entradaX(x, 131, 11, 0); }, false, ""},
        {"um evento de outra extensão", [](auto& x, auto&, auto&) { return entradaX(x, 132, 15, 1); }, false, ""},
        {"uma tecla bruta", [](auto& x, auto&, auto&) { return entradaX(x, 131, 13, 38); }, true, "tecla"},
        {"uma tecla na janela do programa", [&](auto& x, auto&, auto&) { return teclaEm(x, nossa); }, false,
         "tecla na janela"},
        {"uma tecla que não responde nada",
         [&](auto& x, auto&, auto& v) {
             v.ouvirEntradas = false;
             return teclaEm(x, nossa);
         },
         true, "tecla na janela"},
        {"um clique do X Input na janela do programa",
         [&](auto& x, auto&, auto&) { return enviar(x, eventoXEm(4, nossa).data()); }, false, "clique na janela"},
        {"um clique do X Input que não responde nada",
         [&](auto& x, auto&, auto& v) {
             v.ouvirEntradas = false;
             return enviar(x, botaoXEm(nossa, 1).data());
         },
         true, "clique na janela"},
        // Qt selects the buttons for every device: the slave's own copy of the master's press.
        {"o mesmo clique dito pelo dispositivo que o fez",
         [&](auto& x, auto&, auto& v) {
             v.ouvirEntradas = false;
             return enviar(x, botaoXEm(nossa, 1, true).data());
         },
         false, ""},
        {"um botão lateral na janela do programa", [&](auto& x, auto&, auto&) { return enviar(x, botaoXEm(nossa, 8).data()); },
         false, "clique na janela"},
        // The wheel's notches are Qt's to scroll with, even where nothing is answered.
        {"a roda do mouse na janela do programa",
         [&](auto& x, auto&, auto& v) {
             v.ouvirEntradas = false;
             bool tomado = false;
             for (std::uint32_t botao : {4u, 5u, 6u, 7u}) tomado = enviar(x, botaoXEm(nossa, botao).data()) || tomado;
             return tomado;
         },
         false, ""},
        {"a roda do mouse na janela do programa, sem o X Input",
         [&](auto& x, auto&, auto& v) {
             v.ouvirEntradas = false;
             return botaoEm(x, nossa, 5);
         },
         false, ""},
        {"um clique na janela do programa, sem o X Input", [&](auto& x, auto&, auto&) { return botaoEm(x, nossa, 1); },
         false, "clique na janela"},
        {"o gerenciador captura o teclado da outra aplicação e o solta",
         [](auto& x, auto&, auto&) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             foco(x, XCB_FOCUS_OUT, ServidorXTeste::cOUTRA, XCB_NOTIFY_MODE_GRAB);
             return foco(x, XCB_FOCUS_IN, ServidorXTeste::cOUTRA, XCB_NOTIFY_MODE_UNGRAB);
         },
         true, "fora; captura; fim da captura"},
        // Another client put the keyboard on PointerRoot during the grab (Tk, as the pointer
        // leaves it): the grab ends at the screen itself.
        {"o gerenciador captura o teclado e o solta com ele no ponteiro",
         [](auto& x, auto&, auto&) {
             foco(x, XCB_FOCUS_OUT, ServidorXTeste::cRAIZ, XCB_NOTIFY_MODE_GRAB, XCB_NOTIFY_DETAIL_POINTER_ROOT);
             return foco(x, XCB_FOCUS_IN, ServidorXTeste::cRAIZ, XCB_NOTIFY_MODE_UNGRAB, XCB_NOTIFY_DETAIL_POINTER_ROOT);
         },
         true, "captura; fim da captura"},
        {"a palavra que encerra a espera",
         [](auto& x, auto&, auto&) {
             xcb_client_message_event_t m{};
             m.response_type = XCB_CLIENT_MESSAGE;
             m.type = ServidorXTeste::cNOTICIA;
             return enviar(x, &m);
         },
         true, "sem notícias"},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        EXPECT_EQ(c.evento(x, servidor, vigia), c.engolido) << c.nome;
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
}

// A press is placed where it was made, by the pointer's crossings in the order the server tells
// them: inside a window of the program or the frame round one (whose crossings the translator
// listens to), through a window inside it or a grab, it is the program's; once the pointer has
// left, or the window has left the screen, it is not. After a stall, a click in another
// application read only once the pointer is over the program is not placed there: the crossing
// comes after the press.
TEST_F(TradutorXTeste, PressaoColocadaOndeFoiFeita) {
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> antes;
        xcb_window_t sob;  // under the pointer as the press is read
        std::string registro;
    } casos[] = {
        {"dentro da janela do programa", [&](auto& x, auto&) { cruza(x, nossa, true); }, nossa, "pressão no programa"},
        {"dentro dela pelo X Input", [&](auto& x, auto&) { cruzaX(x, nossa, true); }, nossa, "pressão no programa"},
        {"na moldura da janela do programa",
         [&](auto& x, auto&) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             EXPECT_TRUE(cruza(x, ServidorXTeste::cMOLDURA_NOSSA, true));
         },
         ServidorXTeste::cMOLDURA_NOSSA, "pressão no programa"},
        {"de dentro dela para uma janela filha e de volta",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_INFERIOR);
         },
         nossa, "pressão no programa"},
        {"uma captura do ponteiro não o tira dela",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_GRAB);
         },
         nossa, "pressão no programa"},
        {"o ponteiro saiu para a barra de tarefas",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             cruza(x, nossa, false);
         },
         ServidorXTeste::cBARRA, "pressão alhures"},
        // During another application's grab the crossings go to it: the server is asked.
        {"durante a captura do ponteiro por outra aplicação, levado à barra de tarefas",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_GRAB);
         },
         ServidorXTeste::cBARRA, "pressão alhures"},
        {"passada a captura, as travessias dizem de novo",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_GRAB);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_UNGRAB);
         },
         ServidorXTeste::cBARRA, "pressão no programa"},
        {"a janela saiu da tela sob o ponteiro",
         [&](auto& x, auto&) {
             cruza(x, nossa, true);
             mapa(x, nossa, false);
         },
         ServidorXTeste::cBARRA, "pressão alhures"},
        {"depois de uma parada: o clique na outra aplicação, lido com o ponteiro já sobre o programa",
         [&](auto& x, auto&) { focoEntra(x, ServidorXTeste::cOUTRA); }, nossa, "pressão alhures"},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        c.antes(x, servidor);
        servidor.sobPonteiro = c.sob;
        vigia.registro.clear();
        cliqueBruto(x);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
}

// The watch is told that the pointer is over the program as it enters the frame round one of its
// windows, and that it has left as that frame is no longer one: the window put back on the screen
// itself (the window manager gone), put in another frame, or destroyed.
TEST_F(TradutorXTeste, PonteiroNaMolduraEsquecidaSaiDoPrograma) {
    const struct {
        std::string nome;
        std::function<void(TradutorX&)> depois;
        bool dentro;
    } casos[] = {
        {"na moldura", [](auto&) {}, true},
        {"a janela de volta à tela, sem moldura", [&](auto& x) { emoldurar(x, nossa, ServidorXTeste::cRAIZ); }, false},
        {"a janela posta noutra moldura",
         [&](auto& x) { emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA + 1); }, false},
        {"a janela destruída", [&](auto& x) { estrutura(x, XCB_DESTROY_NOTIFY, nossa); }, false},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
        cruza(x, ServidorXTeste::cMOLDURA_NOSSA, true);
        c.depois(x);
        EXPECT_EQ(vigia.ponteiroDentro, c.dentro) << c.nome;
    }
}

// The pointer entering a window of the program or the frame round one is the user's pointing
// (where the keyboard follows the mouse, the user's return), however it was moved there; not when
// another application's window has just left the screen under a still pointer (unless the user
// pressed or typed since), not at the end of a grab, not from a window inside it.
TEST_F(TradutorXTeste, PonteiroQueEntraNoPrograma) {
    std::int64_t relogio = 5000;
    ServidorXTeste* servidorAtual = nullptr;
    const struct {
        std::string nome;
        std::function<void(TradutorX&)> passos;
        std::string registro;
    } casos[] = {
        {"para dentro da janela", [&](auto& x) { cruza(x, nossa, true); }, "apontou"},
        {"pelo X Input", [&](auto& x) { cruzaX(x, nossa, true); }, "apontou"},
        // Qt selects the extension's crossings at its windows, and the core ones come all the same.
        {"dito das duas maneiras",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000);
         },
         "apontou"},
        {"dito das duas maneiras, a da extensão primeiro, e de novo depois de sair",
         [&](auto& x) {
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 300, 20, 7400);
             cruzaX(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, {300, 20}, 7400);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 12, 20, 7800);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {12, 20}, 7800);
         },
         "apontou; apontou"},
        // Each telling pairs with one other at most: after a repeat, the next telling with the
        // same fields is a crossing of its own (in the motion of the first, so a pointing too).
        {"dito pelo núcleo, pelo X Input e pelo núcleo mais uma vez",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
         },
         "apontou; apontou"},
        // Tellings that differ in their detail are two crossings: from a window inside it (no
        // pointing), and from outside at the same point and time, both heard.
        {"de uma janela dentro dela pelo núcleo, e de fora pelo X Input",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_INFERIOR, 10, 20, 7000);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000);
         },
         "apontou"},
        {"de uma janela dentro dela pelo X Input, e de fora pelo núcleo",
         [&](auto& x) {
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000, XCB_NOTIFY_DETAIL_INFERIOR);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
         },
         "apontou"},
        // Tellings that differ in their time are two crossings, both heard: the pointer stood at
        // the point from the first to the second, so a crossing told there afterwards, even in the
        // first one's motion, is no pointing.
        {"pelo núcleo e pelo X Input em tempos diferentes",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 20, 7000);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7400);
             cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {10, 20}, 7000);
         },
         "apontou"},
        {"para a moldura dela",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             cruza(x, ServidorXTeste::cMOLDURA_NOSSA, true);
         },
         "apontou"},
        {"a janela de outra aplicação acabou de sair da tela",
         [&](auto& x) {
             estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA_DIALOGO);
             relogio += TradutorX::cINSTANTE_MS - 1;
             cruza(x, nossa, true);
         },
         ""},
        {"saiu da tela há um instante",
         [&](auto& x) {
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             relogio += TradutorX::cINSTANTE_MS;
             cruza(x, nossa, true);
         },
         "apontou"},
        {"saiu da tela, e o usuário digitou desde então",
         [&](auto& x) {
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             entradaX(x, 131, 13, 24);
             cruza(x, nossa, true);
         },
         "tecla; apontou"},
        {"no fim de uma captura", [&](auto& x) { cruza(x, nossa, true, XCB_NOTIFY_MODE_UNGRAB); }, ""},
        {"a janela do programa acabou de ser posta na tela sob o ponteiro parado",
         [&](auto& x) {
             mapa(x, nossa, true);
             cruza(x, nossa, true);
         },
         "mapa"},
        {"posta na tela há um instante",
         [&](auto& x) {
             mapa(x, nossa, true);
             relogio += TradutorX::cINSTANTE_MS;
             cruza(x, nossa, true);
         },
         "mapa; apontou"},
        {"de uma janela dentro dela",
         [&](auto& x) { cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_INFERIOR); }, ""},
        // A window manager that replaces another lists no window at first, and takes each off the
        // screen to put it in a frame of its own.
        {"uma janela que não está mais na lista saiu da tela",
         [&](auto& x) {
             servidorAtual->listadas = {ServidorXTeste::cBARRA};
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 6000);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             cruza(x, nossa, true);
         },
         ""},
        // Each crossing carries the point the pointer is at: where it stood before the motion, it
        // did not move (a window the watch does not hear of, a new window manager's, came and went
        // under it, and after the user's key).
        {"saída e volta no ponto em que o ponteiro já estava",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3000);
             entradaX(x, 131, 13, 24, 3050);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3100);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3102);
         },
         "apontou; tecla"},
        {"e de volta vindo de outro ponto",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3000);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 900, 700, 3100);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3200);
         },
         "apontou; apontou"},
        // One motion crosses several windows, each told at its point and time.
        {"na moldura e na janela num só movimento",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             cruza(x, nossa, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 900, 700, 2000);
             cruza(x, ServidorXTeste::cMOLDURA_NOSSA, true, XCB_NOTIFY_MODE_NORMAL,
                   XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL, 300, 300, 3000);
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 300, 300, 3000);
         },
         "apontou; apontou"},
        // A window manager taking the window on maps it in its frame, then the frame, and may
        // maximize it over the pointer.
        {"a moldura em que está posta na tela",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             mapa(x, nossa, true);
             relogio += TradutorX::cINSTANTE_MS;
             estrutura(x, XCB_MAP_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
             cruza(x, nossa, true);
         },
         "mapa; mapa"},
        {"a moldura aumentada até debaixo do ponteiro parado",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             configurar(x, ServidorXTeste::cMOLDURA_NOSSA, QRect(0, 0, 4000, 3000));
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 3500, 2500);
         },
         ""},
        {"posta na tela e logo movida para longe: o ponteiro ainda parado sobre ela",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             mapa(x, nossa, true);
             configurar(x, ServidorXTeste::cMOLDURA_NOSSA, QRect(-3000, -3000, 10, 10));
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 3500, 2500);
         },
         "mapa"},
        // A window's own event, inside a frame, tells where it is in the frame.
        {"movida dentro da moldura: o ponteiro onde ela estaria na tela se movendo", [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             configurar(x, nossa, QRect(0, 0, 4000, 3000));
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 3500, 2500);
         },
         "apontou"},
        {"movida há um instante: o usuário aponta", [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             configurar(x, ServidorXTeste::cMOLDURA_NOSSA, QRect(0, 0, 4000, 3000));
             relogio += TradutorX::cINSTANTE_MS;
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 3500, 2500);
         },
         "apontou"},
    };
    for (const auto& c : casos) {
        Traducao t{[&] { return relogio; }};
        auto& [servidor, vigia, x] = t;
        servidorAtual = &servidor;
        c.passos(x);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
}

// The pointer entering another application's window is the user's pointing, and the keyboard
// that follows it there is told as such (where the keyboard follows the pointer, that is the
// user leaving). Not from a window inside it, not as a window of the program leaves the screen
// (or moves, or changes size, several times within an instant) under a still pointer, not into a
// dock (a task bar), where the keyboard never goes: whether a window is one is asked once.
TEST_F(TradutorXTeste, PonteiroQueEntraEmOutraAplicacao) {
    std::int64_t relogio = 5000;
    // The program's window leaves the screen, the keyboard in the other application, and the
    // pointer crosses into the other application's dialog at onde.
    // A box of the program at (100, 100)-(300, 200) is put on the screen, destroyed by Qt, told
    // to have left it, and the pointer crosses into the other application's dialog at onde.
    ServidorXTeste* servidorAtual = nullptr;
    const auto destruidaEEntrouEm = [&](QPoint onde, bool pelaExtensao = false) {
        return [onde, pelaExtensao, &servidorAtual](TradutorX& x) {
            focoEntra(x, ServidorXTeste::cOUTRA);
            auto caixa = std::make_unique<QWidget>();
            caixa->setGeometry(100, 100, 200, 100);
            caixa->show();
            const xcb_window_t id = idX(*caixa);
            mapa(x, id, true);
            caixa.reset();
            servidorAtual->destruidas.insert(id);
            mapa(x, id, false);
            estrutura(x, XCB_DESTROY_NOTIFY, id);
            if (pelaExtensao)
                cruzaX(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, onde);
            else
                cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                      static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
        };
    };
    const auto redimensionadaEEntrouEm = [&](bool sobEla) {
        return [this, sobEla, &relogio](TradutorX& x) {
            focoEntra(x, ServidorXTeste::cOUTRA);
            mapa(x, nossa, true);
            relogio += TradutorX::cINSTANTE_MS;
            estrutura(x, XCB_CONFIGURE_NOTIFY, nossa);
            const QRect area = janela.frameGeometry();
            const QPoint onde = sobEla ? area.center() : area.topRight() + QPoint(50, 0);
            cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                  static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
        };
    };
    const auto saiuEEntrouEm = [&](QPoint onde) {
        return [this, onde](TradutorX& x) {
            focoEntra(x, ServidorXTeste::cOUTRA);
            mapa(x, nossa, false);
            cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                  static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
        };
    };
    // The program's window resized and then moved within an instant, under a still pointer at
    // onde (or, longe, far from both places it left).
    const auto duasMudancasEEntrouEm = [&](bool longe) {
        return [this, longe, &relogio](TradutorX& x) {
            janela.setGeometry(100, 100, 300, 200);
            QApplication::processEvents();
            focoEntra(x, ServidorXTeste::cOUTRA);
            mapa(x, nossa, true);
            const QPoint ondeEstava = janela.frameGeometry().center();
            relogio += TradutorX::cINSTANTE_MS;
            estrutura(x, XCB_CONFIGURE_NOTIFY, nossa);
            janela.setGeometry(700, 500, 100, 50);
            QApplication::processEvents();
            relogio += 10;
            estrutura(x, XCB_CONFIGURE_NOTIFY, nossa);
            const QPoint onde = longe ? QPoint(50, 700) : ondeEstava;
            cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                  static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
        };
    };
    // A window of the program in a frame: the window manager puts the window back on the screen
    // itself, then takes its frame off the screen and destroys it (or, deVolta, puts the frame back
    // on the screen, as one that takes it again does); the pointer crosses into the other
    // application's dialog where the window was, or away from it.
    const auto molduraIdaEApontadaEm = [&](bool longe, bool deVolta = false) {
        return [this, longe, deVolta, &relogio](TradutorX& x) {
            emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
            focoEntra(x, ServidorXTeste::cOUTRA);
            mapa(x, nossa, true);
            relogio += TradutorX::cINSTANTE_MS;
            emoldurar(x, nossa, ServidorXTeste::cRAIZ);
            if (deVolta) {
                estrutura(x, XCB_MAP_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
            } else {
                estrutura(x, XCB_UNMAP_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
                estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
            }
            const QRect area = janela.frameGeometry();
            const QPoint onde = longe ? area.topRight() + QPoint(50, 0) : area.center();
            cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                  static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
        };
    };
    // The other application's window, its frame at (1000, 100) 240x200, moves itself: the frame
    // is restacked in place (a click raising it), then moved to (1000, 620); the pointer then
    // crosses into it, or into its other window, at onde (depois: once the instant is over).
    const auto movidaEApontadaEm = [&](QPoint onde, bool depois) {
        return [onde, depois, &relogio, this](TradutorX& x) {
            focoEntra(x, nossa);
            for (const std::int16_t y : {100, 620}) {
                std::array<char, 32> e{};
                auto* m = reinterpret_cast<xcb_configure_notify_event_t*>(e.data());
                m->response_type = XCB_CONFIGURE_NOTIFY;
                m->event = m->window = ServidorXTeste::cMOLDURA_OUTRA;
                m->x = 1000;
                m->y = y;
                m->width = 240;
                m->height = 200;
                EXPECT_TRUE(enviar(x, e.data()));
                if (y == 100) {
                    cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 200);
                    cruza(x, ServidorXTeste::cOUTRA, false);
                    relogio += TradutorX::cINSTANTE_MS;
                }
            }
            if (depois) relogio += TradutorX::cINSTANTE_MS;
            cruza(x, onde.x() > 900 ? ServidorXTeste::cOUTRA : ServidorXTeste::cOUTRA_DIALOGO, true,
                  XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, static_cast<std::int16_t>(onde.x()),
                  static_cast<std::int16_t>(onde.y()));
        };
    };
    const struct {
        std::string nome;
        std::function<void(TradutorX&)> passos;
        std::string registro;
    } casos[] = {
        {"para dentro dela, e o teclado a segue",
         [&](auto& x) {
             cruza(x, ServidorXTeste::cOUTRA, true);
             focoEntra(x, ServidorXTeste::cOUTRA);
         },
         "apontou na outra; fora onde apontou"},
        // The server gives a closed application's range, and its very window numbers, to the next
        // program that starts.
        {"a janela apontada fechada, e o seu número dado à de outro programa, que ganha o teclado",
         [&](auto& x) {
             cruza(x, ServidorXTeste::cOUTRA, true);
             destruir(x, *servidorAtual, ServidorXTeste::cOUTRA);
             destruir(x, *servidorAtual, ServidorXTeste::cOUTRA_DIALOGO);
             servidorAtual->idas.erase(ServidorXTeste::cOUTRA);
             servidorAtual->naTela.insert(ServidorXTeste::cOUTRA);
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 6000);
             focoEntra(x, ServidorXTeste::cOUTRA);
         },
         "apontou na outra; fora"},
        {"o teclado vai a outra janela da mesma aplicação",
         [&](auto& x) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true);
             focoEntra(x, ServidorXTeste::cOUTRA);
         },
         "fora; apontou na outra; fora"},
        {"de uma janela dentro dela",
         [&](auto& x) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_INFERIOR);
         },
         "fora"},
        {"a janela do programa saiu da tela sob o ponteiro parado", saiuEEntrouEm(janela.frameGeometry().center()),
         "fora; desmapa"},
        // S on a question, the pointer moved away at once: the question closes as the pointer
        // arrives elsewhere.
        {"a janela do programa saiu da tela, e o ponteiro chega a outra aplicação longe dela",
         saiuEEntrouEm(janela.frameGeometry().topRight() + QPoint(50, 0)), "fora; desmapa; apontou na outra"},
        {"a barra de tarefas, uma doca", [&](auto& x) { cruza(x, ServidorXTeste::cBARRA, true); }, ""},
        {"uma janela que o vigia não ouve", [&](auto& x) { cruza(x, ServidorXTeste::cMOLDURA_NOSSA + 7, true); }, ""},
        // S on a question: Qt destroys the box before the server says it left the screen; where it
        // was is kept from while it was on it.
        {"a pergunta destruída antes de o servidor dizer que saiu, e o ponteiro chega longe dela",
         destruidaEEntrouEm(QPoint(600, 150)), "fora; mapa; desmapa; apontou na outra"},
        {"e o ponteiro parado onde ela estava", destruidaEEntrouEm(QPoint(150, 150)), "fora; mapa; desmapa"},
        {"o mesmo pela extensão de entrada, que diz onde no seu próprio lugar",
         destruidaEEntrouEm(QPoint(150, 150), true), "fora; mapa; desmapa"},
        {"e longe dela", destruidaEEntrouEm(QPoint(600, 150), true), "fora; mapa; desmapa; apontou na outra"},
        // The program's window made smaller (by the window manager, or the user) under a still
        // pointer: the other application's window it uncovers is not pointed at.
        {"a janela do programa mudou de tamanho sob o ponteiro parado", redimensionadaEEntrouEm(true), "fora; mapa"},
        {"e o ponteiro chega a outra aplicação longe dela", redimensionadaEEntrouEm(false),
         "fora; mapa; apontou na outra"},
        // Several changes within an instant (a window manager's maximize undone, then a resize):
        // the pointer stood still anywhere any of them left.
        {"duas mudanças num instante, o ponteiro parado onde estava a primeira", duasMudancasEEntrouEm(false),
         "fora; mapa"},
        {"e o ponteiro chega longe das duas", duasMudancasEEntrouEm(true), "fora; mapa; apontou na outra"},
        // The window manager resizes the frame first, and the crossing follows at once.
        {"a moldura da janela do programa mudou de tamanho sob o ponteiro parado",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             focoEntra(x, ServidorXTeste::cOUTRA);
             mapa(x, nossa, true);
             relogio += TradutorX::cINSTANTE_MS;
             EXPECT_TRUE(estrutura(x, XCB_CONFIGURE_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA));
             const QPoint onde = janela.frameGeometry().center();
             cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                   static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
         },
         "fora; mapa"},
        // A question closed as the next shows, the pointer moved into the other program at once.
        {"a moldura que uma janela do programa deixou sai da tela, e o ponteiro chega longe dela",
         molduraIdaEApontadaEm(true), "fora; mapa; apontou na outra"},
        {"e o ponteiro parado onde ela estava", molduraIdaEApontadaEm(false), "fora; mapa"},
        {"a moldura deixada posta na tela de novo, e o ponteiro chega longe dela", molduraIdaEApontadaEm(true, true),
         "fora; mapa; apontou na outra"},
        // A window the watch does not hear of (a new window manager's own) leaves from under the
        // pointer resting on the program's window: the crossing it makes is at the very point
        // the pointer stood at.
        {"no ponto em que o ponteiro já estava",
         [&](auto& x) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 500, 500, 3000);
             cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 500,
                   500, 3200);
         },
         "apontou"},
        // Another application's window moves itself (Tk's "wm geometry") under the resting
        // pointer: the window manager tells it with a word of its own (a synthetic event), where it
        // now is on the screen.
        {"a janela de outra aplicação que se move sob o ponteiro parado", movidaEApontadaEm(QPoint(1100, 700), false),
         "foco; apontou na outra"},
        {"e o ponteiro que chega a ela passado o instante", movidaEApontadaEm(QPoint(1100, 700), true),
         "foco; apontou na outra; apontou na outra"},
        {"e o ponteiro que chega a outra janela longe de onde ela esteve e está", movidaEApontadaEm(QPoint(300, 700), false),
         "foco; apontou na outra; apontou na outra"},
        // xfwm4 restacks the frames at a switch: the same geometry, nothing moved (where the
        // window is, is known: a move would leave it).
        {"a moldura só reordenada, e o ponteiro que chega à outra aplicação",
         [&](auto& x) {
             emoldurar(x, nossa, ServidorXTeste::cMOLDURA_NOSSA);
             focoEntra(x, ServidorXTeste::cOUTRA);
             mapa(x, nossa, true);
             relogio += TradutorX::cINSTANTE_MS;
             estrutura(x, XCB_CONFIGURE_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
             relogio += TradutorX::cINSTANTE_MS;
             estrutura(x, XCB_CONFIGURE_NOTIFY, ServidorXTeste::cMOLDURA_NOSSA);
             const QPoint onde = janela.frameGeometry().center();
             cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR,
                   static_cast<std::int16_t>(onde.x()), static_cast<std::int16_t>(onde.y()));
         },
         "fora; mapa; apontou na outra"},
    };
    for (const auto& c : casos) {
        Traducao t{[&] { return relogio; }};
        auto& [servidor, vigia, x] = t;
        servidorAtual = &servidor;
        c.passos(x);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
    // Whether a window is a dock is asked once.
    Traducao t{[&] { return relogio; }};
    auto& [servidor, vigia, x] = t;
    cruza(x, ServidorXTeste::cBARRA, true);
    cruza(x, ServidorXTeste::cBARRA, true);
    EXPECT_EQ(servidor.perguntasDeTipo, 1);
    // A window no longer listed is forgotten with its frame: listed again in a frame of the same
    // number (the window manager frames it anew, and the server, which forgot the old frame's
    // listeners, hands numbers out again), that frame's moves are asked for anew.
    servidor.acompanhadas.clear();
    servidor.listadas = {ServidorXTeste::cOUTRA_DIALOGO, ServidorXTeste::cBARRA};
    propriedade(x, ServidorXTeste::cRAIZ, servidor.atomoClientes(), 6000);
    servidor.listadas.push_back(ServidorXTeste::cOUTRA);
    propriedade(x, ServidorXTeste::cRAIZ, servidor.atomoClientes(), 6100);
    EXPECT_EQ(servidor.acompanhadas, std::set<xcb_window_t>{ServidorXTeste::cMOLDURA_OUTRA});
}

// Where the keyboard went when it left a window of the program, with no focus event to tell: the
// server is asked, and its answer carries the pointing as the focus event would. The server's
// focus on PointerRoot sends keys to the window under the pointer: the pointer over a window of
// the program then is told as the keyboard on no window (so that the modal window is asked for);
// not once the keyboard is on a window again.
TEST_F(TradutorXTeste, OndeOTecladoFoiSemEventoQueDiga) {
    // The keyboard out of the program's window, and the server asked: it has gone to focada.
    const auto saiuPara = [this](TradutorX& x, ServidorXTeste& s, xcb_window_t focada) {
        focoSai(x, nossa);
        s.focada = focada;
        x.resolverSaida();
    };
    // The same after the pointer went into the other application's window.
    const auto apontouESaiuPara = [saiuPara](xcb_window_t focada) {
        return [saiuPara, focada](TradutorX& x, ServidorXTeste& s) {
            cruza(x, ServidorXTeste::cOUTRA, true);
            saiuPara(x, s, focada);
        };
    };
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> passos;
        std::string registro;
    } casos[] = {
        {"o servidor diz: a janela da outra aplicação em que o ponteiro entrou", apontouESaiuPara(ServidorXTeste::cOUTRA),
         "apontou na outra; fora onde apontou"},
        {"a janela de outra aplicação, que não a apontada", apontouESaiuPara(ServidorXTeste::cBARRA),
         "apontou na outra; fora"},
        {"uma janela dentro da aplicação apontada", apontouESaiuPara(ServidorXTeste::cOUTRA_DENTRO),
         "apontou na outra; fora onde apontou"},
        {"a moldura em volta da outra aplicação", apontouESaiuPara(ServidorXTeste::cMOLDURA_OUTRA),
         "apontou na outra; fora"},
        // Its focus of the window below a closing failed, that window gone meanwhile: keys reach
        // nobody, and the program is to ask for its window again.
        {"a janela do próprio gerenciador, de aplicação nenhuma: nenhuma janela",
         apontouESaiuPara(ServidorXTeste::cGERENCIADOR), "apontou na outra; nenhuma"},
        {"uma aplicação que o gerenciador acaba de listar: a lista lida de novo",
         [&](auto& x, auto& s) {
             s.listadas.push_back(0x7500001);
             saiuPara(x, s, 0x7500003);
         },
         "fora"},
        {"PointerRoot, e o ponteiro entra na janela do programa",
         [&](auto& x, auto&) {
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
             foco(x, XCB_FOCUS_IN, nossa, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
         },
         "nenhuma; nenhuma"},
        {"PointerRoot dito pelo servidor",
         [&](auto& x, auto& s) {
             saiuPara(x, s, XCB_INPUT_FOCUS_POINTER_ROOT);
             foco(x, XCB_FOCUS_IN, nossa, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
         },
         "nenhuma; nenhuma"},
        // Xvfb tells the pointer over a window only as the focus changes: where the pointer goes
        // afterwards, keys go.
        {"PointerRoot, e o ponteiro que entra numa janela do programa leva o teclado com ele",
         [&](auto& x, auto& s) {
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
             apontar(x, s, nossa);
         },
         "nenhuma; apontou; foco"},
        {"e o que entra em outra aplicação", [&](auto& x, auto&) {
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
             cruza(x, ServidorXTeste::cOUTRA, true);
         },
         "nenhuma; apontou na outra; fora onde apontou"},
        {"o teclado numa janela de novo: o ponteiro que passa não diz nada",
         [&](auto& x, auto&) {
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
             focoEntra(x, ServidorXTeste::cOUTRA);
             foco(x, XCB_FOCUS_IN, nossa, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
         },
         "nenhuma; fora"},
        // The window with the keyboard closed, the keyboard reverts to the screen itself: keys go
        // to the window under the pointer, as with PointerRoot.
        {"o teclado na própria tela, e o ponteiro que entra em outra aplicação",
         [&](auto& x, auto&) {
             telaEntra(x, XCB_NOTIFY_DETAIL_INFERIOR);
             cruza(x, ServidorXTeste::cOUTRA, true);
         },
         "nenhuma; apontou na outra; fora onde apontou"},
        {"o teclado na própria tela dito pelo servidor, com o ponteiro sobre outra aplicação: um gerenciador o move",
         [&](auto& x, auto& s) {
             focoSai(x, nossa);
             s.focada = ServidorXTeste::cRAIZ;
             s.sobPonteiro = ServidorXTeste::cOUTRA;
             x.resolverSaida();
         },
         "nenhuma"},
        // One move heard twice: the server asked as the keyboard left, then that window's own
        // event. Told again, it would be the keyboard moving on by itself, and the user's click
        // that sent it there forgotten.
        {"o servidor diz a outra aplicação, e o evento dela chega depois: um movimento só",
         [&](auto& x, auto& s) {
             saiuPara(x, s, ServidorXTeste::cOUTRA);
             focoEntra(x, ServidorXTeste::cOUTRA);
         },
         "fora"},
        {"e ela fecha antes do seu evento, e o programa que ganha a faixa dela, o teclado: outro movimento",
         [&](auto& x, auto& s) {
             constexpr xcb_window_t cNOVA = ServidorXTeste::cOUTRA + 0x10;
             saiuPara(x, s, ServidorXTeste::cOUTRA);
             destruir(x, s, ServidorXTeste::cOUTRA);
             destruir(x, s, ServidorXTeste::cOUTRA_DIALOGO);
             s.listadas.push_back(cNOVA);
             s.naTela.insert(cNOVA);
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 6000);
             focoEntra(x, cNOVA);
         },
         "fora; outra saiu; fora"},
        {"PointerRoot dito pelo servidor, e o evento da tela chega depois: um movimento só",
         [&](auto& x, auto& s) {
             saiuPara(x, s, XCB_INPUT_FOCUS_POINTER_ROOT);
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
         },
         "nenhuma"},
        {"e de novo PointerRoot depois de outra janela: outro movimento",
         [&](auto& x, auto& s) {
             saiuPara(x, s, XCB_INPUT_FOCUS_POINTER_ROOT);
             focoEntra(x, ServidorXTeste::cOUTRA);
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
         },
         "nenhuma; fora; nenhuma"},
        {"nenhuma janela dita pelo servidor, e o evento da tela depois: um movimento só",
         [&](auto& x, auto& s) {
             saiuPara(x, s, XCB_NONE);
             telaEntra(x, XCB_NOTIFY_DETAIL_NONE);
         },
         "nenhuma"},
        {"a própria tela dita pelo servidor, e o evento dela depois: um movimento só",
         [&](auto& x, auto& s) {
             saiuPara(x, s, ServidorXTeste::cRAIZ);
             telaEntra(x, XCB_NOTIFY_DETAIL_INFERIOR);
         },
         "nenhuma"},
        {"nenhuma janela dita pelo servidor, e o evento da tela de outro movimento", [&](auto& x, auto& s) {
             saiuPara(x, s, XCB_NONE);
             telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
         },
         "nenhuma; nenhuma"},
        {"e o teclado que sai dela e volta: outro movimento",
         [&](auto& x, auto& s) {
             saiuPara(x, s, ServidorXTeste::cOUTRA);
             focoEntra(x, ServidorXTeste::cOUTRA);
             focoSai(x, ServidorXTeste::cOUTRA);
             focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
         },
         "fora; fora"},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        c.passos(x, servidor);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
}

// Each move of the keyboard to another application's window says whether it is back in the
// application the user chose (there, as the watch said): a window manager that moves it out of the
// application the user clicked and back (KWin, within 2 ms) leaves the user's choice as it was.
TEST_F(TradutorXTeste, TecladoDeVoltaAAplicacaoEmQueEstava) {
    const auto naTela = [](TradutorX& x) {
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
    };
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> passos;
        std::vector<bool> deVoltas;
    } casos[] = {
        {"tirado dela e devolvido", [&](auto& x, auto&) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             x.outraEscolhidaAqui();
             naTela(x);
             focoEntra(x, ServidorXTeste::cOUTRA);
         }, {false, true}},
        {"a outra janela dela", [&](auto& x, auto&) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             x.outraEscolhidaAqui();
             naTela(x);
             focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
         }, {false, true}},
        {"levado a outra aplicação", [&](auto& x, auto&) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             x.outraEscolhidaAqui();
             naTela(x);
             focoEntra(x, ServidorXTeste::cBARRA);
         }, {false, false}},
        {"de volta passando pelo programa, dito pelo servidor", [&](auto& x, auto& s) {
             focoEntra(x, ServidorXTeste::cOUTRA);
             x.outraEscolhidaAqui();
             focoEntra(x, nossa);
             focoSai(x, nossa);
             s.focada = ServidorXTeste::cOUTRA_DENTRO;
             x.resolverSaida();
         }, {false, true}},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        c.passos(x, servidor);
        EXPECT_EQ(vigia.deVoltas, c.deVoltas) << c.nome;
    }
}

// The keyboard given back to the other application's window it was in last: through the window
// manager, as a task bar asks, with the time of the user's last input; without a window manager,
// directly (nobody would hear a request). With none known, nothing.
// Without a window manager nothing moves the keyboard on from the screen itself (a window with it
// closed) or from PointerRoot: keys go to the window under the pointer, and another application's
// window there has the keyboard (the user's click on it moved nothing, and what the user types
// there reaches it). The program's own window, a dock, or nothing under the pointer: no window.
TEST_F(TradutorXTeste, SemGerenciadorOTecladoVaiAondeOPonteiroEsta) {
    // The server with no window manager, the pointer over sob.
    const auto semGerenciador = [](xcb_window_t sob) {
        return [sob](ServidorXTeste& s) {
            s.gerenciador = XCB_NONE;
            s.filhos = {ServidorXTeste::cOUTRA, ServidorXTeste::cOUTRA_DIALOGO, ServidorXTeste::cBARRA};
            s.sobPonteiro = sob;
        };
    };
    const struct {
        std::string nome;
        std::uint8_t detalhe;
        xcb_window_t sob;
        std::string registro;
    } casos[] = {
        {"na própria tela, o ponteiro sobre outra aplicação", XCB_NOTIFY_DETAIL_INFERIOR, ServidorXTeste::cOUTRA, "fora"},
        {"em PointerRoot", XCB_NOTIFY_DETAIL_POINTER_ROOT, ServidorXTeste::cOUTRA_DIALOGO, "fora"},
        {"em nenhuma janela: as teclas não vão a lugar algum", XCB_NOTIFY_DETAIL_NONE, ServidorXTeste::cOUTRA, "nenhuma"},
        {"o ponteiro sobre o programa", XCB_NOTIFY_DETAIL_INFERIOR, XCB_NONE, "nenhuma"},
        {"o ponteiro sobre uma doca", XCB_NOTIFY_DETAIL_INFERIOR, ServidorXTeste::cBARRA, "nenhuma"},
    };
    for (const auto& c : casos) {
        Traducao t{{}, semGerenciador(c.sob == XCB_NONE ? nossa : c.sob)};
        auto& [servidor, vigia, x] = t;
        telaEntra(x, c.detalhe);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
        // Given back there, directly, once chosen.
        if (c.registro == "fora") {
            x.outraEscolhidaAqui();
            x.devolverTeclado();
            EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{c.sob}) << c.nome;
        }
    }
    // The user's click there lets go of the keyboard: the server, asked as the program's window
    // lost it, already says PointerRoot when the screen's own event of that move comes. Told twice,
    // the second would be the keyboard moving on by itself, and the click that sent it there lost.
    for (const bool servidorPrimeiro : {true, false}) {
        Traducao t{{}, semGerenciador(ServidorXTeste::cOUTRA)};
        auto& [servidor, vigia, x] = t;
        focoSai(x, nossa);
        servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
        if (servidorPrimeiro) x.resolverSaida();
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        x.resolverSaida();
        EXPECT_EQ(vigia.registro, "fora") << servidorPrimeiro;
    }
    // Keys that follow the pointer into the other application's window reach a window of the
    // program once that window leaves the screen from under the still pointer, or once the
    // program's window is put on the screen over it: the keyboard is on no window (no pointing).
    // Where the window left uncovers the bare screen, keys reach no window; where it uncovers
    // another window of that application, they reach that one (a crossing at the still pointer,
    // no pointing).
    enum Sob { Programa, ProgramaPorCima, Tela, OutraJanela };
    for (const Sob sob : {Programa, ProgramaPorCima, Tela, OutraJanela}) {
        Traducao t{{}, semGerenciador(ServidorXTeste::cOUTRA)};
        auto& [servidor, vigia, x] = t;
        servidor.naTela.insert(ServidorXTeste::cOUTRA_DIALOGO);
        cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 150, 150, 3000);
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        vigia.registro.clear();
        servidor.sobPonteiro = sob == Tela ? XCB_NONE : sob == OutraJanela ? ServidorXTeste::cOUTRA_DIALOGO : nossa;
        if (sob == ProgramaPorCima)
            mapa(x, nossa, true);
        else
            mapa(x, ServidorXTeste::cOUTRA, false);
        if (sob != Tela)
            cruza(x, servidor.sobPonteiro, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 150, 150, 3100);
        const char* esperado[] = {"nenhuma", "mapa; nenhuma", "nenhuma", "fora"};
        EXPECT_EQ(vigia.registro, esperado[sob]) << sob;
    }
}

// Keys that follow the pointer while no window manager runs (the server's focus on PointerRoot)
// reach the other application's window under it: told as the keyboard there. A window manager
// that comes manages what lies under the pointer from then on (its frame, the program's window it
// puts over it), and the keyboard is on no window, as with any window manager: told so before its
// arrival, so that the keyboard is given back where the user chose. Not where that window has
// the keyboard itself.
TEST_F(TradutorXTeste, TeclasQueSeguemOPonteiroQuandoUmGerenciadorChega) {
    struct SemGerenciador : ServidorXTeste {
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA}; }
    };
    constexpr xcb_window_t cNOVO = 0x7400001;
    for (const bool peloPonteiro : {true, false}) {
        SemGerenciador servidor;
        servidor.gerenciador = XCB_NONE;
        servidor.sobPonteiro = ServidorXTeste::cOUTRA;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        if (peloPonteiro) {
            servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
            telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        } else {
            servidor.focada = ServidorXTeste::cOUTRA;
            focoEntra(x, ServidorXTeste::cOUTRA);
        }
        servidor.gerenciador = cNOVO;
        servidor.listadas = {ServidorXTeste::cOUTRA, nossa};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        EXPECT_EQ(vigia.registro, peloPonteiro ? "fora; nenhuma; gerenciador chegou" : "fora; gerenciador chegou")
            << peloPonteiro;
        // Still where the keyboard is to go back to.
        EXPECT_EQ(x.ultimaOutra(), ServidorXTeste::cOUTRA) << peloPonteiro;
    }
}

// Without a window manager nothing moves the keyboard on a click, and the program does what the
// click meant: a press on another application's window (one that takes keys) lets go of the
// keyboard a window of the program has, so that keys follow the pointer there; a press on a window
// of the program where the keys only follow the pointer (another client put the keyboard on
// PointerRoot as the pointer left it) gives that window the keyboard, which the toolkit then counts
// as its own; the toolkit's own request for the window pressed on leaves though the watch counts the
// window as having the keyboard already, and is checked.
TEST_F(TradutorXTeste, SemGerenciadorOCliqueDizOndeFicaOTeclado) {
    // (The offscreen platform numbers windows from 1, PointerRoot's own number: a window made
    // later has another.)
    QWidget segunda;
    segunda.show();
    const xcb_window_t minha = idX(segunda);
    ASSERT_NE(minha, XCB_INPUT_FOCUS_POINTER_ROOT);
    struct SemGerenciador : ServidorXTeste {
        std::optional<std::vector<xcb_window_t>> clientes() override { return std::nullopt; }
        std::vector<xcb_window_t> filhosDaRaiz() override { return filhos; }
        std::vector<xcb_window_t> filhos = {cOUTRA, cOUTRA_DIALOGO, cBARRA};
    };
    constexpr xcb_window_t cPONTEIRO = XCB_INPUT_FOCUS_POINTER_ROOT;
    const struct {
        std::string nome;
        bool gerenciador;
        xcb_window_t focada;  // the server's focus at the press
        xcb_window_t sob;     // under the pointer at the press (XCB_NONE: the screen)
        std::vector<xcb_window_t> dados;
        bool abertaDepois = false;  // the other application started after the program
    } casos[] = {
        {"na outra aplicação, o teclado numa janela do programa: solto", false, 0, ServidorXTeste::cOUTRA, {cPONTEIRO}},
        // Nothing lists the windows as they come without a window manager: met at the press.
        {"numa aplicação aberta depois do programa: solto", false, 0, ServidorXTeste::cOUTRA, {cPONTEIRO}, true},
        {"com gerenciador: é dele", true, 0, ServidorXTeste::cOUTRA, {}},
        {"a outra o tomou no clique", false, ServidorXTeste::cOUTRA, ServidorXTeste::cOUTRA, {}},
        {"já em PointerRoot", false, cPONTEIRO, ServidorXTeste::cOUTRA, {}},
        {"numa doca", false, 0, ServidorXTeste::cBARRA, {}},
        {"na área de trabalho", false, 0, XCB_NONE, {}},
    };
    for (const auto& c : casos) {
        SemGerenciador sem;
        ServidorXTeste com;
        ServidorXTeste& servidor = c.gerenciador ? com : static_cast<ServidorXTeste&>(sem);
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        const std::vector<xcb_window_t> filhos = std::exchange(sem.filhos, {});
        if (!c.abertaDepois) sem.filhos = filhos;
        x.iniciar();
        sem.filhos = filhos;
        servidor.focada = c.focada != 0 ? c.focada : minha;
        servidor.sobPonteiro = c.sob;
        cliqueBruto(x, 7000);
        EXPECT_EQ(servidor.dados, c.dados) << c.nome;
        if (!c.dados.empty()) {
            EXPECT_EQ(servidor.temposDados, std::vector<xcb_timestamp_t>{7000}) << c.nome;
            EXPECT_TRUE(servidor.ouvidas.count(c.sob)) << c.nome;
        }
    }

    for (const bool pressionou : {true, false}) {
        SemGerenciador servidor;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        servidor.focada = minha;
        if (pressionou)
            cliqueNoPrograma(x, servidor, minha);
        else
            apontar(x, servidor, minha);
        // Another client puts the keyboard on PointerRoot, the pointer on the window pressed.
        servidor.focada = cPONTEIRO;
        vigia.registro.clear();
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        EXPECT_EQ(vigia.registro, "nenhuma") << pressionou;
        EXPECT_EQ(servidor.dados, pressionou ? std::vector<xcb_window_t>{minha} : std::vector<xcb_window_t>{})
            << pressionou;
        // The toolkit asks for the window the user pressed on: the watch counts it as having the
        // keyboard already, and would keep the request in.
        vigia.recusaPedidos = true;
        const int pedidos = servidor.temposPedidos;
        EXPECT_EQ(x.focoPedido(minha), pressionou) << pressionou;
        EXPECT_EQ(servidor.temposPedidos > pedidos, pressionou) << "a mudança conferida";
        // The user away: kept in.
        vigia.noPrograma = false;
        EXPECT_FALSE(x.focoPedido(minha));
    }
    {
        // Put on PointerRoot before the press (read first on a loaded machine): the press gives
        // the window the keyboard.
        SemGerenciador servidor;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        servidor.focada = cPONTEIRO;
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        vigia.registro.clear();
        apontar(x, servidor, minha);
        EXPECT_TRUE(servidor.dados.empty()) << "o ponteiro só passa";
        // Where keys go, but no return: the pointer may be on its way elsewhere.
        EXPECT_EQ(vigia.registro, "apontou; nenhuma");
        cliqueNoPrograma(x, servidor, minha);
        EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{minha});
    }
    {
        // A dock pressed on, then closed, and its number come back as the window of a program
        // started since (the server hands a new client the numbers of one gone): met anew as the
        // user presses on it, the keyboard is let go of.
        SemGerenciador servidor;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        servidor.focada = minha;
        servidor.sobPonteiro = ServidorXTeste::cBARRA;
        cliqueBruto(x, 7000);
        EXPECT_TRUE(servidor.dados.empty()) << "numa doca";
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cBARRA);
        servidor.docas.clear();
        cliqueBruto(x, 8000);
        EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{cPONTEIRO});
    }
    {
        // Put on PointerRoot long after the user's last press in the program: no press of the
        // user's to answer, nothing taken.
        SemGerenciador servidor;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        servidor.focada = minha;
        cliqueNoPrograma(x, servidor, minha);
        propriedadeMudou(x, 1100 + TradutorX::cMOMENTO_PRESSAO_MS);
        servidor.focada = cPONTEIRO;
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        EXPECT_TRUE(servidor.dados.empty());
    }
    // With a window manager the watch alone decides: one that leaves the keyboard on PointerRoot
    // (xfwm4 after a switch) focuses the window under the pointer as it likes.
    Traducao t;
    t.servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    telaEntra(t.x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
    t.vigia.registro.clear();
    cliqueNoPrograma(t.x, t.servidor, minha);
    EXPECT_EQ(t.vigia.registro.rfind("apontou; foco", 0), 0u) << t.vigia.registro;
    t.vigia.recusaPedidos = true;
    EXPECT_FALSE(t.x.focoPedido(minha));
}

// Without a window manager another application's window tells its own moves, in the screen's
// place: a crossing into it where it now is, right after, is no pointing.
TEST_F(TradutorXTeste, SemGerenciadorAJanelaQueSeMoveNaoEhApontada) {
    struct SemGerenciador : ServidorXTeste {
        std::optional<std::vector<xcb_window_t>> clientes() override { return std::nullopt; }
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA}; }
    } servidor;
    VigiaRegistro vigia;
    TradutorX x(servidor, vigia);
    x.iniciar();
    EXPECT_TRUE(servidor.acompanhadas.empty()) << "sem molduras";
    std::array<char, 32> e{};
    auto* m = reinterpret_cast<xcb_configure_notify_event_t*>(e.data());
    m->response_type = XCB_CONFIGURE_NOTIFY;
    m->event = m->window = ServidorXTeste::cOUTRA;
    m->x = 1000;
    m->y = 620;
    m->width = 240;
    m->height = 200;
    EXPECT_TRUE(enviar(x, e.data()));
    cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 700);
    EXPECT_EQ(vigia.registro, "");
    cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 300, 700);
    EXPECT_EQ(vigia.registro, "apontou na outra");
}

// A window manager runs only while the window the screen names as its own exists and names itself:
// one killed leaves the screen's properties (its list of windows too), one that exited may leave
// an empty list. Meanwhile the program behaves as without one: a press on another application's
// window lets go of the keyboard a window of the program has, and a request to activate a window of
// the program (Qt's, sent where nobody hears it) gives it the keyboard directly, through the gate.
// The program hears the window manager go (its window destroyed, the screen's property changed)
// and the next one come, which the watch is told once, as it lists a window of the program; what
// the program asks for the keyboard as it is told goes to that window manager, wherever the
// keyboard is.
TEST_F(TradutorXTeste, GerenciadorSoEnquantoSuaJanelaExiste) {
    // (The offscreen platform numbers windows from 1, PointerRoot's own number: a window made
    // later has another.)
    QWidget segunda;
    segunda.show();
    const xcb_window_t minha = idX(segunda);
    ASSERT_NE(minha, XCB_INPUT_FOCUS_POINTER_ROOT);
    struct Servidor : ServidorXTeste {
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA, cOUTRA_DIALOGO, cBARRA}; }
    };
    constexpr xcb_window_t cNOVO = 0x7400001;  // the window of a window manager started since
    const struct {
        std::string nome;
        bool rodandoNoInicio;
        std::function<void(TradutorX&, Servidor&)> sai;
    } casos[] = {
        {"morto antes do início: as propriedades ficaram", false, [](TradutorX&, Servidor&) {}},
        {"morto depois: sua janela destruída", true,
         [](TradutorX& x, Servidor& s) {
             s.gerenciador = XCB_NONE;
             estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
         }},
        {"saiu deixando a lista vazia: a propriedade da tela mudou", true,
         [](TradutorX& x, Servidor& s) {
             s.gerenciador = XCB_NONE;
             s.listadas.clear();
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 1000);
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 1000);
         }},
    };
    for (const auto& c : casos) {
        Servidor servidor;
        if (!c.rodandoNoInicio) servidor.gerenciador = XCB_NONE;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        EXPECT_EQ(x.haGerenciador(), c.rodandoNoInicio) << c.nome;
        c.sai(x, servidor);
        EXPECT_FALSE(x.haGerenciador()) << c.nome;
        // A click on the other program, the keyboard on the program's window: let go of.
        servidor.focada = minha;
        servidor.sobPonteiro = ServidorXTeste::cOUTRA;
        cliqueBruto(x, 7000);
        EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{XCB_INPUT_FOCUS_POINTER_ROOT}) << c.nome;
        // Qt's request to activate the program's window: given directly instead, through the gate
        // (kept in while the user works in the program clicked on).
        servidor.dados.clear();
        vigia.noPrograma = false;
        auto pedido = pedidoDeAtivacao(minha);
        EXPECT_FALSE(x.pedidoDeAtivacao(pedido)) << c.nome;
        EXPECT_TRUE(servidor.dados.empty()) << c.nome;
        vigia.noPrograma = true;
        pedido = pedidoDeAtivacao(minha);
        EXPECT_FALSE(x.pedidoDeAtivacao(pedido)) << c.nome;
        EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{minha}) << c.nome;

        // The next one comes: told once it lists the program's window, and only once.
        servidor.listadas = {ServidorXTeste::cOUTRA};
        servidor.gerenciador = cNOVO;
        vigia.registro.clear();
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 8000);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 8000);
        EXPECT_EQ(vigia.registro, "") << c.nome;
        EXPECT_TRUE(x.haGerenciador()) << c.nome;
        servidor.listadas = {ServidorXTeste::cOUTRA, minha};
        servidor.focada = minha;
        vigia.aoChegarGerenciador = [&] { x.pedirAoNovoGerenciador(minha); };
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 8010);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 8020);
        EXPECT_EQ(vigia.registro, "gerenciador chegou") << c.nome;
        tempoDoServidor(x, 8030);
        EXPECT_EQ(servidor.ativadas, std::vector<xcb_window_t>{minha}) << c.nome;
        // Its requests leave as requests again.
        servidor.dados.clear();
        pedido = pedidoDeAtivacao(minha);
        EXPECT_TRUE(x.pedidoDeAtivacao(pedido)) << c.nome;
        EXPECT_TRUE(servidor.dados.empty()) << c.nome;
    }
}

// A window manager runs while the window the screen's property names names itself, listened to
// before it is asked (its destruction right after is heard). A property that names the screen
// itself, a window of the program or the frame round one is no window manager's, and is never
// listened to there: that would replace what Qt, or the watch, listens to at that window.
TEST_F(TradutorXTeste, JanelaQueNomeiaOGerenciador) {
    const struct {
        std::string nome;
        std::function<void(ServidorXTeste&, xcb_window_t)> nomeada;
        bool roda;
        std::vector<std::pair<xcb_window_t, bool>> verificadas;  // read, and listened to before
    } casos[] = {
        {"a janela do gerenciador, que nomeia a si mesma", [](auto&, auto) {}, true,
         {{ServidorXTeste::cGERENCIADOR, true}}},
        {"uma janela que já não existe: o gerenciador morto",
         [](auto& s, auto) {
             s.naRaiz = ServidorXTeste::cGERENCIADOR;
             s.gerenciador = XCB_NONE;
         },
         false, {{ServidorXTeste::cGERENCIADOR, true}}},
        {"uma janela que nomeia outra", [](auto& s, auto) {
             s.naRaiz = ServidorXTeste::cOUTRA_DIALOGO;
             s.nomeiam[ServidorXTeste::cOUTRA_DIALOGO] = ServidorXTeste::cGERENCIADOR;
         }, false, {{ServidorXTeste::cOUTRA_DIALOGO, true}}},
        {"a própria tela", [](auto& s, auto) { s.naRaiz = ServidorXTeste::cRAIZ; }, false, {}},
        {"uma janela do programa", [](auto& s, auto nossa) {
             s.naRaiz = nossa;
             s.nomeiam[nossa] = nossa;
         }, false, {}},
        {"a moldura em volta dela", [](auto& s, auto nossa) {
             s.pais[nossa] = ServidorXTeste::cMOLDURA_NOSSA;
             s.naRaiz = ServidorXTeste::cMOLDURA_NOSSA;
             s.nomeiam[ServidorXTeste::cMOLDURA_NOSSA] = ServidorXTeste::cMOLDURA_NOSSA;
         }, false, {}},
    };
    for (const auto& c : casos) {
        ServidorXTeste servidor;
        c.nomeada(servidor, nossa);
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        EXPECT_EQ(x.haGerenciador(), c.roda) << c.nome;
        EXPECT_EQ(servidor.verificadas, c.verificadas) << c.nome;
        for (const xcb_window_t w : {ServidorXTeste::cRAIZ, nossa, ServidorXTeste::cMOLDURA_NOSSA})
            EXPECT_FALSE(servidor.ouvidas.count(w)) << c.nome;
    }
    // Set so while one runs, then put back: none runs meanwhile, and the program's window is never
    // listened to.
    Traducao t;
    auto& [servidor, vigia, x] = t;
    for (const xcb_window_t w : {nossa, ServidorXTeste::cRAIZ}) {
        servidor.naRaiz = w;
        servidor.nomeiam[w] = w;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        EXPECT_FALSE(x.haGerenciador());
        servidor.naRaiz.reset();
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5010);
        EXPECT_TRUE(x.haGerenciador());
    }
    EXPECT_FALSE(servidor.ouvidas.count(nossa));
    EXPECT_FALSE(servidor.ouvidas.count(ServidorXTeste::cRAIZ));
}

// A window manager that lists the program's windows before it names its own window has taken the
// screen as it names it: told then. The list one that was killed leaves behind names the
// program's windows too, and says nothing of the next one: that is told once its own list does.
TEST_F(TradutorXTeste, GerenciadorQueListaAntesDeSeNomear) {
    constexpr xcb_window_t cNOVO = 0x7400001;
    for (const bool listaAntes : {true, false}) {
        ServidorXTeste servidor;
        servidor.listadas = {ServidorXTeste::cOUTRA, nossa};
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        servidor.gerenciador = XCB_NONE;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
        if (listaAntes) propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5000);
        EXPECT_EQ(vigia.registro, "gerenciador saiu") << listaAntes;
        vigia.registro.clear();
        servidor.gerenciador = cNOVO;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5010);
        EXPECT_EQ(vigia.registro, listaAntes ? "gerenciador chegou" : "") << listaAntes;
        EXPECT_TRUE(x.haGerenciador()) << listaAntes;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5020);
        EXPECT_EQ(vigia.registro, "gerenciador chegou") << listaAntes;
    }
    // One exits cleanly (its list emptied while none runs), the next lists the program's windows and
    // is killed, a third names itself: the list written while none ran was the second's, and the
    // third is told only once its own list comes.
    Traducao t;
    auto& [servidor, vigia, x] = t;
    servidor.gerenciador = XCB_NONE;
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
    servidor.listadas.clear();
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5000);
    servidor.gerenciador = cNOVO;
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5010);
    servidor.listadas = {ServidorXTeste::cOUTRA, nossa};
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5020);
    EXPECT_EQ(vigia.registro, "gerenciador saiu; gerenciador chegou");
    servidor.gerenciador = XCB_NONE;
    estrutura(x, XCB_DESTROY_NOTIFY, cNOVO);
    servidor.gerenciador = cNOVO + 1;
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5030);
    EXPECT_EQ(vigia.registro, "gerenciador saiu; gerenciador chegou; gerenciador saiu");
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5040);
    EXPECT_EQ(vigia.registro, "gerenciador saiu; gerenciador chegou; gerenciador saiu; gerenciador chegou");
    // One replaced by another straight away (the screen's property names the new one's window):
    // none ran meanwhile, and nothing went.
    Traducao r;
    r.servidor.gerenciador = cNOVO;
    propriedade(r.x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 6000);
    EXPECT_EQ(r.vigia.registro, "");
    r.servidor.listadas = {ServidorXTeste::cOUTRA, nossa};
    propriedade(r.x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 6010);
    EXPECT_EQ(r.vigia.registro, "gerenciador chegou");
}

// A map of a top-level window goes to the running window manager as a request, and the server
// drops it with one that dies holding it (stopped, or crashing as it handles it); one that starts
// takes on only the windows on the screen or iconified. As the program hears one go, and one
// come, every window it shows that the server holds off the screen with no window manager's mark
// is mapped again, where Qt placed it (its move and resize were requests that went the same way).
// The windows it has hidden or holds back are not asked about, and nothing is while the same one
// runs.
TEST_F(TradutorXTeste, JanelaQueOGerenciadorMortoNuncaPosNaTela) {
    constexpr xcb_window_t cNOVO = 0x7400001;
    QWidget perdida, oculta, retida;
    perdida.setGeometry(200, 300, 500, 128);
    perdida.show();
    oculta.show();
    oculta.hide();
    retida.setAttribute(Qt::WA_DontShowOnScreen);
    retida.show();
    const xcb_window_t p = idX(perdida), o = idX(oculta), r = idX(retida);
    const struct {
        std::string nome;
        bool rodandoNoInicio;
        std::function<void(TradutorX&, ServidorXTeste&)> muda;
        bool reposta;
    } casos[] = {
        {"morto: sua janela destruída", true,
         [](auto& x, auto& s) {
             s.gerenciador = XCB_NONE;
             estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
         },
         true},
        {"outro em seu lugar", true,
         [](auto& x, auto& s) {
             s.gerenciador = cNOVO;
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
         },
         true},
        {"o primeiro a chegar", false,
         [](auto& x, auto& s) {
             s.gerenciador = cNOVO;
             propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
         },
         true},
        {"o mesmo ainda roda", true,
         [](auto& x, auto&) { propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000); }, false},
    };
    for (const auto& c : casos) {
        ServidorXTeste servidor;
        if (!c.rodandoNoInicio) servidor.gerenciador = XCB_NONE;
        servidor.perdidas = {p, o, r};
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        c.muda(x, servidor);
        EXPECT_EQ(servidor.remapeadas, c.reposta ? std::vector<xcb_window_t>{p} : std::vector<xcb_window_t>{})
            << c.nome;
        EXPECT_EQ(servidor.areasRemapeadas,
                  c.reposta ? std::vector<QRect>{QRect(200, 300, 500, 128)} : std::vector<QRect>{})
            << c.nome;
        const std::set<xcb_window_t> perguntadas(servidor.perguntadasSeNaTela.begin(),
                                                 servidor.perguntadasSeNaTela.end());
        EXPECT_EQ(perguntadas.count(p), c.reposta ? 1u : 0u) << c.nome;
        EXPECT_FALSE(perguntadas.count(o) || perguntadas.count(r)) << c.nome;
    }
}

// A window manager starting puts the keyboard on a window of its own. Once it has named itself,
// that is no application's window, listed or not, and whether the server says so or its focus
// event comes there (listened to, as every top-level window is while none has named itself): the
// keyboard is on no window. Before, it counts as an application's; as the window manager takes the
// screen, the watch is told whether the keyboard's last move into another application went there.
TEST_F(TradutorXTeste, TecladoNaJanelaDoGerenciadorQueChega) {
    QWidget segunda;
    segunda.show();
    const xcb_window_t minha = idX(segunda);
    constexpr xcb_window_t cNOVO = 0x7400001, cDO_NOVO = 0x7400002;  // its check window, and another
    struct Servidor : ServidorXTeste {
        bool comLista = false;
        std::optional<std::vector<xcb_window_t>> clientes() override {
            return comLista ? std::optional(listadas) : std::nullopt;
        }
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA, cDO_NOVO}; }
    };
    // A translator over the server, with no window manager running yet.
    struct SemGerenciadorAinda {
        SemGerenciadorAinda() {
            servidor.gerenciador = XCB_NONE;
            x.iniciar();
        }
        Servidor servidor;
        VigiaRegistro vigia;
        TradutorX x{servidor, vigia};
    };
    using Passo = std::function<void(TradutorX&, Servidor&)>;
    const Passo perguntado = [](TradutorX& x, Servidor&) { x.resolverSaida(); };
    const Passo seuEvento = [](TradutorX& x, Servidor&) { focoEntra(x, cDO_NOVO); };
    const struct {
        std::string nome;
        bool nomeadoAntes;  // it names itself before the keyboard's move is read
        Passo lido;         // how the move is read
        Passo depois;       // what happens before it lists the program's windows
        std::string registro;
    } casos[] = {
        {"nomeado antes, o servidor perguntado: em nenhuma janela", true, perguntado, {},
         "nenhuma; gerenciador chegou"},
        {"nomeado antes, seu evento de foco: em nenhuma janela", true, seuEvento, {}, "nenhuma; gerenciador chegou"},
        {"nomeado depois: de outra aplicação, como sem gerenciador", false, perguntado, {},
         "fora; gerenciador chegou, a saída para ele"},
        {"por seu evento de foco", false, seuEvento, {}, "fora; gerenciador chegou, a saída para ele"},
        {"e o teclado de volta ao programa antes da lista", false, perguntado,
         [&](TradutorX& x, Servidor& s) {
             s.focada = minha;
             focoEntra(x, minha);
         },
         "fora; foco; gerenciador chegou, a saída para ele"},
        {"e depois levado a outra aplicação", false, perguntado,
         [](TradutorX& x, Servidor& s) {
             s.focada = ServidorXTeste::cOUTRA;
             focoEntra(x, ServidorXTeste::cOUTRA);
         },
         "fora; fora; gerenciador chegou"},
    };
    for (const auto& c : casos) {
        SemGerenciadorAinda t;
        auto& [servidor, vigia, x] = t;
        servidor.focada = minha;
        focoEntra(x, minha);
        vigia.registro.clear();
        const auto nomear = [&] {
            servidor.gerenciador = cNOVO;
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        };
        if (c.nomeadoAntes) nomear();
        servidor.focada = cDO_NOVO;
        focoSai(x, minha);
        c.lido(x, servidor);
        if (!c.nomeadoAntes) nomear();
        if (c.depois) c.depois(x, servidor);
        servidor.comLista = true;
        servidor.listadas = {ServidorXTeste::cOUTRA, minha};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
        // Its own window is none to give the keyboard back to.
        EXPECT_NE(x.ultimaOutra(), cDO_NOVO) << c.nome;
    }
    // Taken there from another application's window: that one is still where the keyboard goes
    // back to, though the window manager has just taken its window off the screen to put it in a
    // frame of its own.
    for (const bool paraAMoldura : {false, true}) {
        SemGerenciadorAinda t;
        auto& [servidor, vigia, x] = t;
        focoEntra(x, ServidorXTeste::cOUTRA);
        focoSai(x, ServidorXTeste::cOUTRA);
        focoEntra(x, cDO_NOVO);
        servidor.gerenciador = cNOVO;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        if (paraAMoldura) mapa(x, ServidorXTeste::cOUTRA, false);
        servidor.comLista = true;
        servidor.listadas = {ServidorXTeste::cOUTRA, minha};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        EXPECT_EQ(vigia.registro, "fora; fora; gerenciador chegou, a saída para ele") << paraAMoldura;
        EXPECT_EQ(x.ultimaOutra(), ServidorXTeste::cOUTRA) << paraAMoldura;
    }
    // The application the keyboard was in closes, and the window manager that starts gets its
    // range of ids (the next client to connect): the keyboard's last move went to that
    // application, not to the window manager.
    {
        SemGerenciadorAinda t;
        auto& [servidor, vigia, x] = t;
        focoEntra(x, ServidorXTeste::cOUTRA);
        focoSai(x, ServidorXTeste::cOUTRA);
        destruir(x, servidor, ServidorXTeste::cOUTRA);
        servidor.gerenciador = ServidorXTeste::cOUTRA + 2;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        servidor.comLista = true;
        servidor.listadas = {minha};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        EXPECT_EQ(vigia.registro, "fora; outra saiu; gerenciador chegou");
    }
    // The server asked as the keyboard left the program names a window inside another
    // application (not listened to, whose own leaving is never heard); the keyboard then goes to
    // the window manager's own window, and back to that application: a move of its own, told.
    SemGerenciadorAinda t2;
    auto& [s2, v2, x2] = t2;
    s2.focada = minha;
    focoEntra(x2, minha);
    v2.registro.clear();
    s2.focada = ServidorXTeste::cOUTRA_DENTRO;
    focoSai(x2, minha);
    x2.resolverSaida();
    s2.gerenciador = cNOVO;
    propriedade(x2, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
    s2.focada = cDO_NOVO;
    focoEntra(x2, cDO_NOVO);
    s2.focada = ServidorXTeste::cOUTRA;
    focoEntra(x2, ServidorXTeste::cOUTRA);
    EXPECT_EQ(v2.registro, "fora; nenhuma; fora");
}

// The window of the program with the keyboard leaves the screen and the server's focus falls back
// on the pointer (openbox sets it so), a window manager running: the pointer's going into another
// application's window is told as keys reaching it only as the window under the pointer, until the
// window manager hands the keyboard on. Not where the window is still on the screen (xfwm4 leaves
// the focus on the pointer after a switch), nor without a window manager: there keys go where the
// pointer is, as ever.
TEST_F(TradutorXTeste, TecladoQueRecuaAoPonteiroNumFechamento) {
    // (A window made after the first, whose number is PointerRoot's own on the offscreen platform.)
    QWidget segunda;
    segunda.show();
    const xcb_window_t minha = idX(segunda);
    struct Servidor : ServidorXTeste {
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA, cOUTRA_DIALOGO, cBARRA}; }
    };
    const struct {
        std::string nome;
        bool gerenciador;
        bool saiDaTela;
        bool perguntado;  // the server asked where the keyboard went before the screen's event came
        std::string depois;
        bool restaurada = false;  // minimized and restored before it got the keyboard
    } casos[] = {
        {"a janela com o teclado saiu da tela", true, true, false, "sob o ponteiro onde apontou"},
        {"e o servidor perguntado antes do evento da tela", true, true, true, "sob o ponteiro onde apontou"},
        {"a janela ainda na tela", true, false, false, "fora onde apontou"},
        {"minimizada e restaurada antes, na tela", true, false, false, "fora onde apontou", true},
        {"sem gerenciador", false, true, false, "fora onde apontou"},
    };
    for (const auto& c : casos) {
        Servidor servidor;
        if (!c.gerenciador) servidor.gerenciador = XCB_NONE;
        VigiaRegistro vigia;
        TradutorX x(servidor, vigia);
        x.iniciar();
        if (c.restaurada) {
            mapa(x, minha, false);
            mapa(x, minha, true);
        }
        focoEntra(x, minha);
        if (c.saiDaTela) mapa(x, minha, false);
        focoSai(x, minha);
        servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
        if (c.perguntado) x.resolverSaida();
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        vigia.registro.clear();
        cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 200);
        EXPECT_EQ(vigia.registro, "apontou na outra; " + c.depois) << c.nome;
        // The window manager focuses a window: keys follow the pointer no more.
        focoEntra(x, ServidorXTeste::cOUTRA);
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        vigia.registro.clear();
        cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 200);
        EXPECT_EQ(vigia.registro, "apontou na outra; fora onde apontou") << c.nome;
    }
}

// Given back through the window manager, at the latest server time read: one that weighs times
// refuses a request older than the move it undoes (a script's activation after the user's click
// in the other application), and that time is older than any click not read yet.
TEST_F(TradutorXTeste, DevolucaoDoTecladoAOutraAplicacao) {
    {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        x.devolverTeclado();
        EXPECT_TRUE(servidor.ativadas.empty());
        focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
        cliqueBruto(x, 1000);
        x.outraEscolhidaAqui();
        propriedadeMudou(x, 5000);
        focoEntra(x, nossa);
        x.devolverTeclado();
        EXPECT_EQ(servidor.ativadas, std::vector<xcb_window_t>{ServidorXTeste::cOUTRA_DIALOGO});
        EXPECT_EQ(servidor.temposAtivadas, std::vector<xcb_timestamp_t>{5000});
        EXPECT_TRUE(servidor.dados.empty());
    }
    // Given directly past a window manager that carried out no request: once the server has told
    // its time now, at that time (a later move of the window manager's wins), and only from no
    // window, as the server has it then; not after a click of the user's meanwhile.
    // (A window made after the first, whose number is PointerRoot's own on the offscreen platform.)
    QWidget segunda;
    segunda.show();
    const xcb_window_t minha = idX(segunda);
    ASSERT_NE(minha, static_cast<xcb_window_t>(XCB_INPUT_FOCUS_POINTER_ROOT));
    // (A window manager's word carries a time of its own writing, which the server has not
    // reached, maybe: not the server's time.)
    const struct {
        xcb_window_t focada;  // the server's focus as its time comes
        bool clique;          // the user clicks before it comes
        bool dado;
        bool palavraAdiante = false;  // a window manager's word stamped later comes first
    } diretas[] = {
        {XCB_NONE, false, true},
        {XCB_INPUT_FOCUS_POINTER_ROOT, false, true},
        {ServidorXTeste::cRAIZ, false, true},
        {ServidorXTeste::cOUTRA, false, false},
        {minha, false, false},
        {XCB_NONE, true, false},
        {XCB_NONE, false, true, true},
    };
    for (const auto& c : diretas) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
        x.outraEscolhidaAqui();
        focoEntra(x, minha);
        x.devolverTeclado(Devolucao::Direta);
        EXPECT_TRUE(servidor.dados.empty()) << c.focada;
        if (c.clique) cliqueBruto(x, 7200);
        if (c.palavraAdiante) tomarFoco(x, minha, 9000);
        servidor.focada = c.focada;
        tempoDoServidor(x, 7500);
        EXPECT_EQ(servidor.dados, c.dado ? std::vector<xcb_window_t>{ServidorXTeste::cOUTRA_DIALOGO}
                                         : std::vector<xcb_window_t>{})
            << c.focada;
        EXPECT_EQ(servidor.temposDados, c.dado ? std::vector<xcb_timestamp_t>{7500} : std::vector<xcb_timestamp_t>{})
            << c.focada;
        EXPECT_TRUE(servidor.ativadas.empty()) << c.focada;
    }
    struct SemGerenciador : ServidorXTeste {
        std::optional<std::vector<xcb_window_t>> clientes() override { return std::nullopt; }
        std::vector<xcb_window_t> filhosDaRaiz() override { return {cOUTRA, cOUTRA_DIALOGO}; }
    } servidor;
    VigiaRegistro vigia;
    TradutorX x(servidor, vigia);
    x.iniciar();
    focoEntra(x, ServidorXTeste::cOUTRA);
    x.outraEscolhidaAqui();
    x.devolverTeclado();
    EXPECT_EQ(servidor.dados, std::vector<xcb_window_t>{ServidorXTeste::cOUTRA});
    EXPECT_TRUE(servidor.ativadas.empty());
}

// The keyboard goes back to the application the user chose, as the watch said (and nowhere where
// it said none is chosen): where it has moved on by itself to another application since (a window
// manager's own window before it names itself, another application's activation), to the chosen
// one's window it was in last that is on the screen; a move back into the chosen application is
// told as such, whatever came between. The watch hears of the chosen application leaving the
// screen or coming back, each window of it kept apart from the other applications' (none of whose
// leavings hides its return), not of the other one; where none is chosen, of the one the keyboard
// was in last.
TEST_F(TradutorXTeste, DevolucaoAAplicacaoQueOUsuarioEscolheu) {
    constexpr xcb_window_t cTERCEIRA = 0x7400001;
    std::int64_t relogio = 5000;
    // An instant passes, and the next event is read.
    const auto instante = [&relogio](TradutorX& x) {
        relogio += TradutorX::cINSTANTE_MS;
        propriedadeMudou(x, 7000);
    };
    const struct {
        std::string nome;
        bool esquecida;  // the watch says no application is chosen before the keyboard moves on
        std::function<void(TradutorX&)> entao;
        std::vector<xcb_window_t> ativadas;
        std::string registro;
    } casos[] = {
        {"levado por si a outra aplicação: devolvido à escolhida", false, [](TradutorX&) {},
         {ServidorXTeste::cOUTRA_DIALOGO}, ""},
        {"e a outra saída da tela: nada dito, devolvido à escolhida", false,
         [](TradutorX& x) { mapa(x, cTERCEIRA, false); }, {ServidorXTeste::cOUTRA_DIALOGO}, ""},
        {"a escolhida saída da tela: dito, e de volta", false,
         [&](TradutorX& x) {
             mapa(x, ServidorXTeste::cOUTRA, false);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             instante(x);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, true);
         },
         {ServidorXTeste::cOUTRA_DIALOGO}, "outra saiu; outra voltou"},
        // A window manager takes the windows into frames of its own: each off the screen and back.
        {"e de volta num instante: só a volta dita", false,
         [](TradutorX& x) {
             mapa(x, ServidorXTeste::cOUTRA, false);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, true);
         },
         {ServidorXTeste::cOUTRA_DIALOGO}, "outra voltou"},
        {"a escolhida sai, a outra sai, a escolhida volta: devolvido à escolhida", false,
         [&](TradutorX& x) {
             mapa(x, ServidorXTeste::cOUTRA, false);
             mapa(x, ServidorXTeste::cOUTRA_DIALOGO, false);
             mapa(x, cTERCEIRA, false);
             instante(x);
             mapa(x, ServidorXTeste::cOUTRA, true);
         },
         {ServidorXTeste::cOUTRA}, "outra saiu; outra voltou"},
        {"a janela escolhida fechada, outra dela fica: devolvido a essa", false,
         [](TradutorX& x) { estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA_DIALOGO); },
         {ServidorXTeste::cOUTRA}, ""},
        {"e a escolhida fechada de vez: dito, nada a devolver", false,
         [](TradutorX& x) {
             estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA_DIALOGO);
             estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA);
             mapa(x, ServidorXTeste::cOUTRA, true);
         },
         {}, "outra saiu"},
        {"nenhuma escolhida: nada a devolver", true, [](TradutorX&) {}, {}, ""},
        {"e a última saída da tela: dito", true,
         [&](TradutorX& x) {
             mapa(x, cTERCEIRA, false);
             instante(x);
         },
         {}, "outra saiu"},
    };
    for (const auto& c : casos) {
        Traducao t{[&] { return relogio; }};
        auto& [servidor, vigia, x] = t;
        servidor.listadas.push_back(cTERCEIRA);
        propriedade(x, ServidorXTeste::cRAIZ, servidor.atomoClientes(), 6000);
        focoEntra(x, ServidorXTeste::cOUTRA);
        x.outraEscolhidaAqui();
        focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
        if (c.esquecida) x.outraEsquecida();
        focoEntra(x, cTERCEIRA);
        focoEntra(x, nossa);
        vigia.registro.clear();
        c.entao(x);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
        x.devolverTeclado();
        EXPECT_EQ(servidor.ativadas, c.ativadas) << c.nome;
    }
    // Back in the chosen application after another: told as in the one chosen.
    Traducao t;
    auto& [servidor, vigia, x] = t;
    servidor.listadas.push_back(cTERCEIRA);
    propriedade(x, ServidorXTeste::cRAIZ, servidor.atomoClientes(), 6000);
    focoEntra(x, ServidorXTeste::cOUTRA);
    x.outraEscolhidaAqui();
    focoEntra(x, cTERCEIRA);
    focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
    EXPECT_EQ(vigia.deVoltas, (std::vector<bool>{false, false, true}));
}

// The start check: Qt's own request to activate a window of the program, and the time it writes
// as the user's last input there, pass the translator, or the program says which does not.
TEST_F(TradutorXTeste, VerificacaoDaPassagemNoInicio) {
    Traducao t;
    auto& [servidor, vigia, x] = t;
    xcb_client_message_event_t pedido = pedidoDeAtivacao(nossa);
    std::uint32_t tempo = 5000;
    const TradutorX::Passagem passam = x.conferirPassagem([&] {
        x.pedidoDeAtivacao(pedido);
        x.propriedade(nossa, ServidorXTeste::cTEMPO_USUARIO, tempo);
    });
    EXPECT_TRUE(passam.pedidos);
    EXPECT_TRUE(passam.tempos);
    const TradutorX::Passagem soPedidos = x.conferirPassagem([&] { x.pedidoDeAtivacao(pedido); });
    EXPECT_TRUE(soPedidos.pedidos);
    EXPECT_FALSE(soPedidos.tempos);
    const TradutorX::Passagem nada = x.conferirPassagem([] {});
    EXPECT_FALSE(nada.pedidos);
    EXPECT_FALSE(nada.tempos);
}

// The program's requests carry the time of the user's last input in it: a click or a key there,
// up to its release (window managers count that time); not what the user did elsewhere since.
TEST(TradutorX, TempoDaUltimaEntradaNoPrograma) {
    aplicacao();
    QWidget janela;
    janela.show();
    Traducao t;
    auto& [servidor, vigia, x] = t;
    cliqueNoPrograma(x, servidor, idX(janela));
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1100u);
    entradaX(x, 131, 13, 38, 1200);
    teclaEm(x, idX(janela), 1200);
    entradaX(x, 131, 14, 38, 1250);
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1250u);
    apontar(x, servidor, ServidorXTeste::cBARRA);
    cliqueBruto(x, 1300);
    entradaX(x, 131, 16, 1, 1400);
    entradaX(x, 131, 13, 38, 1500);
    entradaX(x, 131, 14, 38, 1600);
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1250u);
    EXPECT_EQ(x.tempoUltimaEntrada(), 1600u);
    // A wheel's notches are no input a window manager weighs, in the program or out of it.
    apontar(x, servidor, idX(janela));
    for (std::uint32_t botao : {4u, 5u, 6u, 7u}) {
        entradaX(x, 131, 15, botao, 1610);
        entradaX(x, 131, 16, botao, 1620);
    }
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1250u);
    EXPECT_EQ(x.tempoUltimaEntrada(), 1600u);
    // Away, a key typed for the other application that reaches the program answers nothing and
    // is not the program's; the switch that brings the user back is.
    vigia.noPrograma = false;
    vigia.ouvirEntradas = false;
    entradaX(x, 131, 13, 38, 1700);
    teclaEm(x, idX(janela), 1700);
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1250u);
    entradaX(x, 131, 13, 23, 1800);
    vigia.voltaNoFoco = true;
    focoEntra(x, idX(janela));
    EXPECT_EQ(x.tempoEntradaNoPrograma(), 1800u);
}

// Every request the program sends the window manager passes the translator on its way out. One to
// activate a window of the program (Qt's own as it maps a modal window, or the program's) leaves
// only while the user works in the program, with the time of the user's last input there; a
// request for another application's window (the keyboard given back), or of another kind, leaves
// as it is.
TEST_F(TradutorXTeste, PedidoDeAtivacaoSaiSoComOUsuarioNoPrograma) {
    const struct {
        std::string nome;
        xcb_atom_t tipo;
        xcb_window_t alvo;
        std::uint32_t origem;
        bool noPrograma;
        bool sai;
        std::uint32_t tempo;
    } casos[] = {
        {"uma janela do programa, com o usuário nele", ServidorXTeste::cATIVAR, nossa, 1, true, true, 1100},
        {"uma janela do programa, com o usuário fora", ServidorXTeste::cATIVAR, nossa, 1, false, false, 0},
        {"o teclado devolvido à outra aplicação", ServidorXTeste::cATIVAR, ServidorXTeste::cOUTRA, 2, false, true, 5000},
        {"como uma barra de tarefas pede", ServidorXTeste::cATIVAR, nossa, 2, false, true, 5000},
        {"outro pedido", 1, nossa, 1, false, true, 5000},
    };
    for (const auto& c : casos) {
        ServidorXTeste servidor;
        VigiaRegistro vigia;
        vigia.noPrograma = c.noPrograma;
        TradutorX x(servidor, vigia);
        x.iniciar();
        cliqueNoPrograma(x, servidor, nossa);
        xcb_client_message_event_t pedido = pedidoDeAtivacao(c.alvo, c.origem, c.tipo);
        EXPECT_EQ(x.pedidoDeAtivacao(pedido), c.sai) << c.nome;
        if (c.sai) {
            EXPECT_EQ(pedido.data.data32[1], c.tempo) << c.nome;
        }
    }
}

// Without a window manager Qt gives a window of the program the keyboard itself: that passes the
// same gate as a request (kept in while the user is away); another application's window is not
// the gate's business.
TEST_F(TradutorXTeste, FocoDadoPeloProprioQtPassaPelaMesmaPorta) {
    for (const bool noPrograma : {true, false}) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        vigia.noPrograma = noPrograma;
        EXPECT_EQ(x.focoPedido(nossa), noPrograma);
        EXPECT_TRUE(x.focoPedido(ServidorXTeste::cOUTRA));
    }
}

// The times a question's guard reads: each key that types and each click, wherever they land,
// at the server's time (a modifier, a release, a wheel's turn are not); and the server's time now,
// from the times its events carry and the program's clock: an event is read no sooner than it was
// stamped, so the nearest difference is the largest seen.
TEST(TradutorX, TemposDasEntradasEDoServidor) {
    aplicacao();
    std::int64_t relogio = 1000;
    Traducao t{[&] { return relogio; }};
    auto& [servidor, vigia, x] = t;
    EXPECT_EQ(x.agoraNoServidor(), 0u);
    // The extension is there; its raw events are heard only once one comes (a connection that did
    // not announce its version 2 gets none).
    EXPECT_FALSE(x.entradasOuvidas());
    entradaX(x, 131, 13, 38, 50000);                        // "a"
    entradaX(x, 131, 13, ServidorXTeste::cSHIFT, 50100);    // Shift
    entradaX(x, 131, 14, 38, 50150);                        // "a" let go
    entradaX(x, 131, 15, 1, 50200);                         // a click
    entradaX(x, 131, 15, 4, 50300);                         // a wheel's turn
    EXPECT_EQ(vigia.entradas, (std::vector<std::uint32_t>{50000, 50200}));
    EXPECT_TRUE(x.entradasOuvidas());
    // Each told with whether the user was on the way elsewhere as it was pressed, in the order the
    // server tells them (a pointing told after a key, in the same millisecond, came after it).
    vigia.aCaminho = true;
    entradaX(x, 131, 13, 39, 50400);
    EXPECT_EQ(vigia.aCaminhoNas, (std::vector<bool>{false, false, true}));
    // Read 100 ms late, then 2 ms late: the server's clock is the program's plus 48998.
    Traducao outra{[&] { return relogio; }};
    relogio = 1000;
    entradaX(outra.x, 131, 13, 38, 49900);
    relogio = 1100;
    entradaX(outra.x, 131, 13, 38, 50098);
    relogio = 1500;
    EXPECT_EQ(outra.x.agoraNoServidor(), 50498u);
    // Never earlier than a time read.
    entradaX(outra.x, 131, 13, 38, 60000);
    EXPECT_EQ(outra.x.agoraNoServidor(), 60000u);
}

// The server's clock as the program estimates it comes back down when the server's times say so:
// a server whose clock paused an hour (a remote display whose host slept) tells times an hour
// behind, and the estimate is never more than a second past a time the server told; a question
// shown then takes its half second from the server's time again. A read that was only late, within
// a second of one that told more, does not pull it down; reads that are all late leave it behind
// by their lateness alone (core/teclado/RelogioServidor's table has the rest).
TEST(TradutorX, RelogioDoServidorQuePara) {
    aplicacao();
    std::int64_t relogio = 1000;
    Traducao t{[&] { return relogio; }};
    auto& x = t.x;
    entradaX(x, 131, 13, 38, 50000);
    // A key read 300 ms late: one late read moves nothing; ten seconds of them, every one read
    // 300 ms late (a loaded program), leave it that much behind.
    relogio = 1800;
    entradaX(x, 131, 13, 38, 50500);
    EXPECT_EQ(x.agoraNoServidor(), 50800u);
    for (int i = 0; i < 20; ++i) {
        relogio += 500;
        entradaX(x, 131, 13, 38, static_cast<std::uint32_t>(relogio + 49000 - 300));
    }
    EXPECT_EQ(x.agoraNoServidor(), static_cast<std::uint32_t>(relogio + 49000 - 300));
    relogio = 2300;
    Traducao u{[&] { return relogio; }};
    auto& y = u.x;
    entradaX(y, 131, 13, 38, 51300);
    EXPECT_EQ(y.agoraNoServidor(), 51300u);
    // An hour the server's clock stood still, a key a second after.
    constexpr std::int64_t cHORA = 3600000;
    std::uint32_t servidor = 51300;
    relogio += cHORA - 1000;
    EXPECT_EQ(y.agoraNoServidor(), 52300u) << "no máximo um segundo depois do último tempo lido";
    for (int i = 0; i < 20; ++i) {
        relogio += 1000;
        servidor += 1000;
        entradaX(y, 131, 13, 38, servidor);
    }
    EXPECT_EQ(y.agoraNoServidor(), servidor);
    relogio += 250;
    EXPECT_EQ(y.agoraNoServidor(), servidor + 250);
    // The program's clock of an input, by the server's time: when it was made, never later than now.
    EXPECT_EQ(y.noRelogio(servidor + 100), relogio - 150);
    EXPECT_EQ(y.noRelogio(servidor + 400), relogio);
}

// Whether the user was on the way elsewhere as a raw key or click was pressed is asked at its own
// time (the server's, on the program's clock, not when it is read) and before the key is handed on
// to the watch, in the order the server tells the user's inputs: a key or click in the same
// millisecond as the pointer's crossing into another application is told with what came before it.
TEST_F(TradutorXTeste, ACaminhoPerguntadoNoTempoDaEntradaEAntesDela) {
    constexpr std::uint16_t cTECLA = 13, cBOTAO = 15;
    const struct {
        std::string nome;
        bool cruzamentoAntes;  // the server told the crossing first
        std::uint16_t tipo;
        bool aCaminho;
        std::string registro;
    } casos[] = {
        {"a tecla primeiro", false, cTECLA, false, "a caminho?; tecla; apontou na outra"},
        {"o cruzamento primeiro", true, cTECLA, true, "apontou na outra; a caminho?; tecla"},
        {"o clique primeiro", false, cBOTAO, false, "a caminho?; pressão alhures; apontou na outra"},
        {"o cruzamento antes do clique", true, cBOTAO, true, "apontou na outra; a caminho?; pressão alhures"},
    };
    for (const auto& c : casos) {
        std::int64_t relogio = 10000;
        Traducao t{[&] { return relogio; }};
        auto& [servidor, vigia, x] = t;
        vigia.seguirApontamento = true;
        propriedadeMudou(x, 80000);  // read at once: the server's clock is the program's plus 70000
        // Both made at 80500, read 400 ms late.
        relogio = 10900;
        const auto cruzar = [&] {
            servidor.sobPonteiro = ServidorXTeste::cOUTRA;
            cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 10, 80500);
        };
        if (c.cruzamentoAntes) cruzar();
        entradaX(x, 131, c.tipo, c.tipo == cTECLA ? 38 : 1, 80500);
        if (!c.cruzamentoAntes) cruzar();
        EXPECT_EQ(vigia.aCaminhoNas, std::vector<bool>{c.aCaminho}) << c.nome;
        EXPECT_EQ(vigia.perguntas, std::vector<std::int64_t>{10500}) << c.nome;
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
    }
}

// A pointing back into the program, or a press, goes to the watch at its own time (the crossing's
// or the press's server time put on the program's clock), however late it is read.
TEST_F(TradutorXTeste, ApontamentoEPressaoNoProprioTempo) {
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> evento;
        std::string registro;
    } casos[] = {
        {"o ponteiro de volta ao programa",
         [&](auto& x, auto&) {
             cruza(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 0, 0, 80500);
         },
         "apontou"},
        {"pela extensão X Input", [&](auto& x, auto&) { cruzaX(x, nossa, true, XCB_NOTIFY_MODE_NORMAL, {}, 80500); },
         "apontou"},
        {"um clique fora do programa", [](auto& x, auto&) { cliqueBruto(x, 80500); }, "pressão alhures"},
        {"um clique no programa",
         [&](auto& x, auto& s) {
             apontar(x, s, nossa);
             cliqueBruto(x, 80500);
         },
         "apontou; pressão no programa"},
    };
    for (const auto& c : casos) {
        std::int64_t relogio = 10000;
        Traducao t{[&] { return relogio; }};
        auto& [servidor, vigia, x] = t;
        propriedadeMudou(x, 80000);
        relogio = 10900;
        c.evento(x, servidor);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
        ASSERT_FALSE(vigia.quandos.empty()) << c.nome;
        EXPECT_EQ(vigia.quandos.back(), 10500) << c.nome;
    }
}

// Each key, click and pointing goes to the watch with when it was made on the program's clock,
// however late the program reads it; the keyboard's coming to a window of the program carries
// its time where the X Input extension tells it (the core focus event has none), and that time is
// kept only for the coming it belongs to.
TEST_F(TradutorXTeste, CadaEntradaComSeuTempo) {
    std::int64_t relogio = 10000;
    Traducao t{[&] { return relogio; }};
    auto& [servidor, vigia, x] = t;
    entradaX(x, 131, 13, 38, 80000);  // read at once: the server's clock is the program's plus 70000
    relogio = 10500;
    // A key, then the pointer into another application 50 ms later; read 150 ms after the key.
    relogio = 10650;
    entradaX(x, 131, 13, 39, 80500);
    servidor.sobPonteiro = ServidorXTeste::cOUTRA;
    cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 10, 10);
    EXPECT_EQ(vigia.registro, "tecla; tecla; apontou na outra");
    // (The core crossing carries its time as the key does; this one was stamped 0.)
    std::array<char, 32> e{};
    auto* c = reinterpret_cast<xcb_enter_notify_event_t*>(e.data());
    c->response_type = XCB_ENTER_NOTIFY;
    c->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    c->event = ServidorXTeste::cOUTRA_DIALOGO;
    c->time = 80550;
    enviar(x, e.data());
    EXPECT_EQ(vigia.quandos.at(1), 10500);
    EXPECT_EQ(vigia.quandos.back(), 10550);
    EXPECT_EQ(vigia.codigos, (std::vector<std::uint32_t>{38, 39}));

    // The keyboard's coming: the core event, then the extension's with its time.
    x.ouvirTeclado(nossa);
    EXPECT_EQ(servidor.tecladosOuvidos, std::set<xcb_window_t>{nossa});
    EXPECT_EQ(x.tempoDoTeclado(nossa), std::nullopt);
    focoEntra(x, nossa);
    EXPECT_EQ(x.tempoDoTeclado(nossa), std::nullopt);
    EXPECT_TRUE(focoX(x, nossa, 80600));
    EXPECT_EQ(x.tempoDoTeclado(nossa), 80600u);
    // It left and came back: until its time is told, none (not the older one).
    focoSai(x, nossa);
    focoEntra(x, ServidorXTeste::cOUTRA);
    focoEntra(x, nossa);
    EXPECT_EQ(x.tempoDoTeclado(nossa), std::nullopt);
    focoX(x, nossa, 81000);
    EXPECT_EQ(x.tempoDoTeclado(nossa), 81000u);
    // Back to it as a switch's grab ends: that time. A focus told because the pointer is over it,
    // or a grab's start, is no coming.
    enviar(x, eventoXEm(9, nossa, 81500, XCB_NOTIFY_MODE_UNGRAB).data());
    EXPECT_EQ(x.tempoDoTeclado(nossa), 81500u);
    enviar(x, eventoXEm(9, nossa, 81600, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER).data());
    enviar(x, eventoXEm(9, nossa, 81700, XCB_NOTIFY_MODE_GRAB).data());
    EXPECT_EQ(x.tempoDoTeclado(nossa), 81500u);
    // Come while the user was away, Qt not told: no time, until Qt hears of it (the user's return,
    // the program's own word to Qt, carries none).
    vigia.noPrograma = false;
    focoSai(x, nossa);
    focoEntra(x, ServidorXTeste::cOUTRA);
    vigia.ouvirFoco = false;
    focoEntra(x, nossa);
    focoX(x, nossa, 82000);
    EXPECT_EQ(x.tempoDoTeclado(nossa), std::nullopt);
    // Destroyed: what was known of it goes with it (a window made later may get its id).
    vigia.ouvirFoco = true;
    focoEntra(x, nossa);
    focoX(x, nossa, 83000);
    EXPECT_EQ(x.tempoDoTeclado(nossa), 83000u);
    std::array<char, 32> fim{};
    auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(fim.data());
    d->response_type = XCB_DESTROY_NOTIFY;
    d->event = d->window = nossa;
    enviar(x, fim.data());
    EXPECT_EQ(x.tempoDoTeclado(nossa), std::nullopt);
}

// The program moves the keyboard to its own window with a time of its own; another client had
// moved it since that time (Tk, as the pointer leaves it, to PointerRoot at the server's current
// time), and the server ignored the move. The program asks the server's time, and when its answer
// comes without the keyboard on the window, the move is made again at that time, which the server
// takes; not once the user has pressed, typed or pointed since, not where the move took, not where
// the keyboard went to another application meanwhile, and not forever.
// The program gives a window of its own the keyboard at the time of its requests (the latest
// server time read): itself where the keyboard is with the program or on none (and it checks
// that the move took), through the window manager where it is with another application; either
// only as the gate lets it out. A window manager that has just taken the screen is always asked,
// gate or not: it knows nothing of where the keyboard is.
TEST_F(TradutorXTeste, TecladoPedidoParaUmaJanelaDoPrograma) {
    QWidget dialogo;
    dialogo.show();
    const xcb_window_t alvo = idX(dialogo);
    enum Saida { Dado, Pedido, Nada };
    const struct {
        std::string nome;
        xcb_window_t focada;
        Saida saida;
        bool porta = true;  // the gate lets it out
    } casos[] = {
        {"com o teclado em nenhuma janela", XCB_NONE, Dado},
        {"no ponteiro", XCB_INPUT_FOCUS_POINTER_ROOT, Dado},
        // A request through it would be swallowed as it was.
        {"na janela do próprio gerenciador", ServidorXTeste::cGERENCIADOR, Dado},
        {"numa janela do programa", nossa, Dado},
        {"em outra aplicação", ServidorXTeste::cOUTRA, Pedido},
        {"numa janela do programa, a porta fechada", nossa, Nada, false},
        {"em outra aplicação, a porta fechada", ServidorXTeste::cOUTRA, Nada, false},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        entradaX(x, 131, 13, 38, 7000);
        servidor.focada = c.focada;
        vigia.recusaPedidos = !c.porta;
        x.pedirTeclado(alvo, 0);
        const bool dado = c.saida == Dado, pedido = c.saida == Pedido;
        EXPECT_EQ(servidor.dados, dado ? std::vector<xcb_window_t>{alvo} : std::vector<xcb_window_t>{}) << c.nome;
        EXPECT_EQ(servidor.temposDados, dado ? std::vector<xcb_timestamp_t>{7000} : std::vector<xcb_timestamp_t>{})
            << c.nome;
        if (c.porta) {
            EXPECT_EQ(servidor.temposPedidos, dado ? 1 : 0) << c.nome;
        }
        EXPECT_EQ(servidor.pedidasPelaAplicacao, pedido ? std::vector<xcb_window_t>{alvo} : std::vector<xcb_window_t>{})
            << c.nome;
        EXPECT_EQ(servidor.temposPedidosPelaAplicacao,
                  pedido ? std::vector<xcb_timestamp_t>{7000} : std::vector<xcb_timestamp_t>{})
            << c.nome;
    }
}

// A window manager that has just come (or one that has gone) moves the keyboard at the times it
// has read: one starting acts at the time of its start, and the server ignores a move older than
// its last one, which the program's own, made while none ran, may be. What the program asks of it
// (a window of its own, as the window manager's own activation, which it carries out even for the
// window that has the keyboard; the keyboard given back to the application the user chose) leaves
// once the server has told its time now, at that time; not where the user has pressed, typed or
// pointed meanwhile. Any other give-back leaves at once, at the time of the program's requests.
TEST_F(TradutorXTeste, PedidoAoGerenciadorQueAcabaDeChegarNoTempoDeAgora) {
    QWidget dialogo;
    dialogo.show();
    const xcb_window_t alvo = idX(dialogo);
    // (Between the request and the answer: the user's input, or the window manager's word stamped
    // later than the answer, read before it.)
    enum Meio { Nada, Entrada, PalavraPosterior };
    const struct {
        std::string nome;
        std::function<void(TradutorX&)> pede;
        Meio meio;
        std::vector<xcb_window_t> ativadas;
        std::vector<xcb_timestamp_t> tempos;
    } casos[] = {
        {"uma janela do programa", [&](TradutorX& x) { x.pedirAoNovoGerenciador(alvo); }, Nada, {alvo}, {7500}},
        {"e uma tecla antes do tempo", [&](TradutorX& x) { x.pedirAoNovoGerenciador(alvo); }, Entrada, {}, {}},
        {"e um tempo posterior conhecido antes do tempo", [&](TradutorX& x) { x.pedirAoNovoGerenciador(alvo); },
         PalavraPosterior, {alvo}, {7500}},
        {"a devolução à outra aplicação", [](TradutorX& x) { x.devolverTeclado(Devolucao::AoNovoGerenciador); }, Nada,
         {ServidorXTeste::cOUTRA}, {7500}},
        {"e um clique antes do tempo", [](TradutorX& x) { x.devolverTeclado(Devolucao::AoNovoGerenciador); }, Entrada,
         {}, {}},
        {"e um tempo posterior conhecido antes do tempo",
         [](TradutorX& x) { x.devolverTeclado(Devolucao::AoNovoGerenciador); }, PalavraPosterior,
         {ServidorXTeste::cOUTRA}, {7500}},
        {"a devolução de sempre: já, no tempo dos pedidos", [](TradutorX& x) { x.devolverTeclado(); }, Nada,
         {ServidorXTeste::cOUTRA}, {7000}},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        focoEntra(x, ServidorXTeste::cOUTRA);
        x.outraEscolhidaAqui();
        entradaX(x, 131, 13, 38, 7000);
        servidor.focada = alvo;
        c.pede(x);
        if (c.meio == Entrada) cliqueBruto(x, 7200);
        if (c.meio == PalavraPosterior) tomarFoco(x, alvo, 9000);
        tempoDoServidor(x, 7500);
        EXPECT_EQ(servidor.ativadas, c.ativadas) << c.nome;
        EXPECT_EQ(servidor.temposAtivadas, c.tempos) << c.nome;
        EXPECT_TRUE(servidor.pedidasPelaAplicacao.empty()) << c.nome;
    }
}

TEST_F(TradutorXTeste, MovimentoProprioDoTecladoFeitoDeNovo) {
    // (A second window of the program: the offscreen platform names the first 1, as X names
    // PointerRoot.)
    QWidget principal, dialogo;
    principal.show();
    dialogo.show();
    const xcb_window_t nossa = idX(dialogo), bloqueada = idX(principal);
    ASSERT_NE(nossa, static_cast<xcb_window_t>(XCB_INPUT_FOCUS_POINTER_ROOT));
    ASSERT_NE(bloqueada, static_cast<xcb_window_t>(XCB_INPUT_FOCUS_POINTER_ROOT));
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> depois;  // between the move and the answer
        std::vector<xcb_timestamp_t> feitos;
    } casos[] = {
        {"ignorado pelo servidor: feito de novo com o tempo da resposta", [](auto&, auto& s) {
             s.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
         }, {90000}},
        {"na própria tela", [](auto&, auto& s) { s.focada = ServidorXTeste::cRAIZ; }, {90000}},
        {"o teclado em outra janela do programa: dado a ela depois, fica", [&](auto&, auto& s) { s.focada = bloqueada; },
         {}},
        {"a janela saiu da tela desde então", [&](auto& x, auto& s) {
             s.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
             mapa(x, nossa, false);
         }, {}},
        {"o usuário apontando para o programa", [&](auto& x, auto& s) {
             s.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
             cruza(x, bloqueada, true);
         }, {}},
        {"feito", [&](auto& x, auto& s) {
             s.focada = nossa;
             focoEntra(x, nossa);
         }, {}},
        {"o teclado em outra aplicação", [](auto&, auto& s) { s.focada = ServidorXTeste::cOUTRA; }, {}},
        {"na janela do próprio gerenciador", [](auto&, auto& s) { s.focada = ServidorXTeste::cGERENCIADOR; }, {90000}},
        {"uma tecla do usuário desde então", [](auto& x, auto& s) {
             s.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
             entradaX(x, 131, 13, 38, 89990);
         }, {}},
        {"o usuário apontando para outra aplicação", [](auto& x, auto& s) {
             s.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
             s.sobPonteiro = ServidorXTeste::cOUTRA;
             cruza(x, ServidorXTeste::cOUTRA, true);
         }, {}},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        x.focoProprio(nossa);
        EXPECT_EQ(servidor.temposPedidos, 1) << c.nome;
        c.depois(x, servidor);
        EXPECT_TRUE(tempoDoServidor(x, 90000)) << c.nome;
        EXPECT_EQ(servidor.temposDados, c.feitos) << c.nome;
    }
    // The gate closed since (the watch counts the user gone): kept in, as any move of the program's.
    Traducao g;
    g.servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    g.x.focoProprio(nossa);
    g.vigia.recusaPedidos = true;
    tempoDoServidor(g.x, 90000);
    EXPECT_TRUE(g.servidor.temposDados.empty());
    // Ignored every time: made again a few times, then left.
    Traducao t;
    auto& [servidor, vigia, x] = t;
    servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    x.focoProprio(nossa);
    for (xcb_timestamp_t tempo = 90000; tempo < 90010; ++tempo) tempoDoServidor(x, tempo);
    EXPECT_EQ(servidor.temposDados, (std::vector<xcb_timestamp_t>{90000, 90001}));
    // Two moves before the first answer: the last answer decides.
    Traducao d;
    d.servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    d.x.focoProprio(nossa);
    d.x.focoProprio(nossa);
    tempoDoServidor(d.x, 90000);
    EXPECT_TRUE(d.servidor.temposDados.empty());
    tempoDoServidor(d.x, 90001);
    EXPECT_EQ(d.servidor.temposDados, std::vector<xcb_timestamp_t>{90001});
    // One change of the keyboard heard as three focus events, each moving it with the same stale
    // time: one try, made again at the last answer's time, then once more.
    Traducao tres;
    tres.servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    for (int i = 0; i < 3; ++i) tres.x.focoProprio(nossa);
    for (xcb_timestamp_t tempo = 90000; tempo < 90010; ++tempo) tempoDoServidor(tres.x, tempo);
    EXPECT_EQ(tres.servidor.temposDados, (std::vector<xcb_timestamp_t>{90002, 90003}));
}

// The window manager hands the keyboard to a window of the program at its own time, telling the
// window so: one that has just started acts at the time of its start, and the server ignores the
// move where the keyboard moved at a later time since (the program's own move, while none ran).
// The hand-on is checked as the program's own move is: made again at the server's time where the
// keyboard is on no window when the time comes; not where it came, nor where the user has done
// anything since.
TEST_F(TradutorXTeste, EntregaDoGerenciadorConferida) {
    const struct {
        std::string nome;
        std::function<void(TradutorX&, ServidorXTeste&)> depois;
        std::vector<xcb_window_t> dados;
    } casos[] = {
        {"ignorada pelo servidor", [](auto&, auto&) {}, {nossa}},
        {"feita", [&](auto& x, auto& s) {
             s.focada = nossa;
             focoEntra(x, nossa);
         }, {}},
        {"uma tecla do usuário desde então", [](auto& x, auto&) { entradaX(x, 131, 13, 38, 5050); }, {}},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
        EXPECT_FALSE(tomarFoco(x, nossa, 5000)) << c.nome;
        EXPECT_EQ(servidor.temposPedidos, 1) << c.nome;
        c.depois(x, servidor);
        tempoDoServidor(x, 5100);
        EXPECT_EQ(servidor.dados, c.dados) << c.nome;
        if (!c.dados.empty()) {
            EXPECT_EQ(servidor.temposDados, std::vector<xcb_timestamp_t>{5100}) << c.nome;
        }
    }
}

// The server's answers to the times asked come in the order asked, each to whoever asked it: a
// question asked anew, and the program's own move of the keyboard between two of them.
TEST_F(TradutorXTeste, TemposPedidosRespondidosEmOrdem) {
    QWidget dialogo;
    dialogo.show();
    const xcb_window_t alvo = idX(dialogo);
    Traducao t;
    auto& [servidor, vigia, x] = t;
    servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    std::vector<xcb_timestamp_t> primeira, segunda;
    x.pedirTempo([&](xcb_timestamp_t tempo) { primeira.push_back(tempo); });
    x.focoProprio(alvo);
    x.pedirTempo([&](xcb_timestamp_t tempo) { segunda.push_back(tempo); });
    EXPECT_EQ(servidor.temposPedidos, 3);
    for (xcb_timestamp_t tempo : {90000u, 90001u, 90002u}) EXPECT_TRUE(tempoDoServidor(x, tempo));
    EXPECT_EQ(primeira, std::vector<xcb_timestamp_t>{90000});
    EXPECT_EQ(servidor.temposDados, std::vector<xcb_timestamp_t>{90001}) << "o movimento próprio, ignorado";
    EXPECT_EQ(segunda, std::vector<xcb_timestamp_t>{90002});
}

// The program's requests carry the latest server time it has read: an event's (a property's
// change), or the window manager's hand-on of the keyboard to a window of the program (its
// WM_TAKE_FOCUS message, with its time), so that the window manager, carrying a request out, never
// changes the keyboard with a time older than its own last change (which the server ignores). Not a
// hand-on to another application's window, not an earlier time. The time of the user's last input
// that Qt writes on a window stays no later than the user's last input in the program.
TEST_F(TradutorXTeste, PedidosLevamOUltimoTempoLido) {
    const auto entrega = [](xcb_window_t janela, std::uint32_t tempo) {
        return [janela, tempo](TradutorX& x) { EXPECT_FALSE(tomarFoco(x, janela, tempo)); };
    };
    const struct {
        std::string nome;
        std::function<void(TradutorX&)> evento;
        std::uint32_t levado;
    } casos[] = {
        {"nada depois do clique", [](auto&) {}, 1100},
        {"o teclado entregue a uma janela do programa", entrega(nossa, 1500), 1500},
        {"entregue antes", entrega(nossa, 900), 1100},
        {"a uma janela de outra aplicação", entrega(ServidorXTeste::cOUTRA, 1500), 1100},
        {"uma propriedade mudada",
         [](auto& x) {
             xcb_property_notify_event_t e{};
             e.response_type = XCB_PROPERTY_NOTIFY;
             e.window = ServidorXTeste::cRAIZ;
             e.time = 1700;
             EXPECT_FALSE(enviar(x, &e));
         },
         1700},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        cliqueNoPrograma(x, servidor, nossa);
        c.evento(x);
        EXPECT_EQ(x.tempoDosPedidos(), c.levado) << c.nome;
        xcb_client_message_event_t pedido = pedidoDeAtivacao(nossa);
        EXPECT_TRUE(x.pedidoDeAtivacao(pedido)) << c.nome;
        EXPECT_EQ(pedido.data.data32[1], c.levado) << c.nome;
        std::uint32_t escrito = 5000;
        x.propriedade(nossa, ServidorXTeste::cTEMPO_USUARIO, escrito);
        EXPECT_EQ(escrito, 1100u) << c.nome;
    }
}

// The time of the user's last input that Qt writes on a window of the program (as it shows one,
// as it asks to activate one) is no later than the user's last input in the program: a window
// manager that keeps the latest such time as the user's would refuse the request that follows,
// which carries that real time. Before any input, on another application's window, another
// property, an earlier time and 0 ("never activate") are written as they are.
TEST_F(TradutorXTeste, TempoDoUsuarioNaJanelaNuncaDepoisDaUltimaEntrada) {
    const struct {
        std::string nome;
        bool comEntrada;
        xcb_window_t alvo;
        xcb_atom_t propriedade;
        std::uint32_t valor;
        std::uint32_t escrito;
    } casos[] = {
        {"o tempo do Qt, depois da última entrada", true, nossa, ServidorXTeste::cTEMPO_USUARIO, 5000, 1100},
        {"anterior, de antes de o relógio do servidor dar a volta", true, nossa, ServidorXTeste::cTEMPO_USUARIO, 0xfffff000u, 0xfffff000u},
        {"o tempo de uma entrada anterior", true, nossa, ServidorXTeste::cTEMPO_USUARIO, 900, 900},
        {"zero", true, nossa, ServidorXTeste::cTEMPO_USUARIO, 0, 0},
        {"antes de qualquer entrada", false, nossa, ServidorXTeste::cTEMPO_USUARIO, 5000, 5000},
        {"numa janela de outra aplicação", true, ServidorXTeste::cOUTRA, ServidorXTeste::cTEMPO_USUARIO, 5000, 5000},
        {"outra propriedade", true, nossa, ServidorXTeste::cATIVAR, 5000, 5000},
    };
    for (const auto& c : casos) {
        Traducao t;
        auto& [servidor, vigia, x] = t;
        if (c.comEntrada) cliqueNoPrograma(x, servidor, nossa);
        std::uint32_t valor = c.valor;
        x.propriedade(c.alvo, c.propriedade, valor);
        EXPECT_EQ(valor, c.escrito) << c.nome;
    }
}

// The application the user went to leaves the screen: the watch hears it (Qt does not), unless
// another window of it is left on the screen (the keyboard goes back to the one it was in last, else
// to another), whether or not the keyboard has been there. Destroyed, it has left at once; taken off
// the screen, once an instant has passed without it coming back (a window manager putting it in a
// frame of its own puts it back at once). A window mapped again (a window manager restarting) is
// back. A window of it that the keyboard passed over before is none of the watch's business.
TEST(TradutorX, AplicacaoParaOndeOUsuarioFoiSaiDaTela) {
    aplicacao();
    constexpr auto cOUTRA = ServidorXTeste::cOUTRA, cDIALOGO = ServidorXTeste::cOUTRA_DIALOGO;
    enum Volta { Nao, NumInstante, QuaseUmInstante, Depois };
    const struct {
        std::string nome;
        std::vector<xcb_window_t> focadas;
        std::uint8_t saida;
        xcb_window_t saiu;
        Volta volta;
        std::string registro;
        xcb_window_t devolverA;
        std::set<xcb_window_t> naTela = {cOUTRA};  // as the translator first hears of them
        // The window manager lists it no more before it leaves (one leaving, replaced).
        bool foraDaLista = false;
    } casos[] = {
        {"fechada", {cOUTRA}, XCB_DESTROY_NOTIFY, cOUTRA, Nao, "fora; outra saiu", XCB_NONE},
        {"minimizada", {cOUTRA}, XCB_UNMAP_NOTIFY, cOUTRA, Nao, "fora; outra saiu", XCB_NONE},
        {"tirada da tela e posta de novo", {cOUTRA}, XCB_UNMAP_NOTIFY, cOUTRA, Depois,
         "fora; outra saiu; outra voltou", cOUTRA},
        {"tirada da tela e posta de novo num instante", {cOUTRA}, XCB_UNMAP_NOTIFY, cOUTRA, NumInstante,
         "fora; outra voltou", cOUTRA},
        {"posta de novo quase um instante depois", {cOUTRA}, XCB_UNMAP_NOTIFY, cOUTRA, QuaseUmInstante,
         "fora; outra voltou", cOUTRA},
        {"a janela de outra aplicação tirada da tela e posta de novo", {cOUTRA}, XCB_UNMAP_NOTIFY,
         ServidorXTeste::cBARRA, NumInstante, "fora", cOUTRA},
        {"fora da lista, tirada da tela", {cOUTRA}, XCB_UNMAP_NOTIFY, cOUTRA, Nao, "fora; outra saiu", XCB_NONE,
         {cOUTRA}, true},
        {"fora da lista, fechada", {cOUTRA}, XCB_DESTROY_NOTIFY, cOUTRA, Nao, "fora; outra saiu", XCB_NONE, {cOUTRA},
         true},
        {"fechada não volta", {cOUTRA}, XCB_DESTROY_NOTIFY, cOUTRA, Depois, "fora; outra saiu", XCB_NONE},
        {"o seu diálogo fechado, a janela dela fica", {cOUTRA, cDIALOGO}, XCB_DESTROY_NOTIFY, cDIALOGO, Nao,
         "fora; fora", cOUTRA},
        {"uma janela dela por onde o teclado passou antes", {cDIALOGO, cOUTRA}, XCB_DESTROY_NOTIFY, cDIALOGO, Nao,
         "fora; fora", cOUTRA},
        {"fechada, com outra janela dela na tela em que o teclado nunca esteve", {cDIALOGO}, XCB_DESTROY_NOTIFY,
         cDIALOGO, Nao, "fora", cOUTRA, {cOUTRA, cDIALOGO}},
        {"e tirada da tela", {cDIALOGO}, XCB_UNMAP_NOTIFY, cDIALOGO, Nao, "fora", cOUTRA, {cOUTRA, cDIALOGO}},
        {"fechada, a outra janela dela fora da tela", {cDIALOGO}, XCB_DESTROY_NOTIFY, cDIALOGO, Nao,
         "fora; outra saiu", XCB_NONE, {cDIALOGO}},
    };
    for (const auto& c : casos) {
        std::int64_t relogio = 5000;
        Traducao t{[&] { return relogio; }, [&](ServidorXTeste& s) { s.naTela = c.naTela; }};
        auto& [servidor, vigia, x] = t;
        for (xcb_window_t w : c.focadas) focoEntra(x, w);
        x.outraEscolhidaAqui();
        if (c.foraDaLista) {
            servidor.listadas = {ServidorXTeste::cBARRA};
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 6000);
        }
        EXPECT_TRUE(estrutura(x, c.saida, c.saiu)) << c.nome;
        // An instant passes (or nearly), and the next event is read.
        if (c.volta != NumInstante) {
            relogio += c.volta == QuaseUmInstante ? TradutorX::cINSTANTE_MS * 4 / 5 : TradutorX::cINSTANTE_MS;
            propriedadeMudou(x, 7000);
        }
        if (c.volta != Nao) estrutura(x, XCB_MAP_NOTIFY, c.saiu);
        EXPECT_EQ(vigia.registro, c.registro) << c.nome;
        EXPECT_EQ(x.alvoDaDevolucao(), c.devolverA) << c.nome;
    }
}

// The keyboard's return told by the X server's events (as on X11, where Qt's activation events
// tell nothing), in the server's order.
class VigiaXTeste : public CaixaMensagemQtTeste {
protected:
    VigiaXTeste() {
        retorno.focoPeloSistema(true);
        x.iniciar();
    }
    ~VigiaXTeste() override { retorno.focoPeloSistema(false); }
    // A click as the server tells it: the pointer moved there, then the raw press.
    void clique(xcb_window_t onde) {
        apontar(x, servidor, onde);
        cliqueBruto(x);
    }
    // The user clicks into the other application, and the window manager gives it the keyboard.
    void irParaOutra(const QWidget& de) {
        clique(ServidorXTeste::cMOLDURA_OUTRA);
        focoSai(x, idX(de));
        focoEntra(x, ServidorXTeste::cOUTRA);
    }
    // The dialog, active, runs antes; then it asks texto (Sim or Não), and once the question waits
    // (after espera ms) runs durante, which must bring the answer. The answer.
    int perguntar(const char* texto, const std::function<void()>& antes, const std::function<void()>& durante,
                  int espera = 0) {
        int resposta = 0;
        teste::vigiar(&principal, 20000, false);
        QTimer::singleShot(0, &dialogo, [&] {
            EXPECT_TRUE(ativa(&dialogo));
            antes();
            QTimer::singleShot(espera, &dialogo, durante);
            resposta = caixa.exibir(texto, Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav");
            dialogo.accept();
        });
        dialogo.exec();
        return resposta;
    }
    static QMessageBox* pergunta() { return caixasAbertas().empty() ? nullptr : caixasAbertas().front(); }
    // The running window manager killed: its window destroyed.
    void matarGerenciador() {
        servidor.gerenciador = XCB_NONE;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
    }
    // How many times the keyboard was asked for janela.
    std::size_t pedidasDe(const QWidget& janela) const {
        return static_cast<std::size_t>(std::count(sistema.pedidas.begin(), sistema.pedidas.end(), janela.windowHandle()));
    }
    static void responderSim() {
        teste::quandoModal<QMessageBox>([](QMessageBox* c) { QTest::keyClick(c->windowHandle(), Qt::Key_Return); });
    }
    ServidorXTeste servidor;
    TradutorX x{servidor, retorno};
};

// S on a question; the next one is shown and the window manager maps it and gives it the
// keyboard; the user clicks into another application; then the request Qt sent for the new
// question, as it heard the question mapped, is granted. That grant is not the user's return: Qt
// does not hear of it, the keyboard goes back to the other application, and a key typed for that
// application reaches the question and answers nothing. The question stays on screen, marked.
// Back in the program (a click on the dialog) it is answered.
TEST_F(VigiaXTeste, ConcessaoTardiaDepoisDoCliqueEmOutraAplicacaoNaoEhAVolta) {
    bool ouvida = false, focoEngolido = false, naTelaAinda = false, tecladoFora = false, teclaEngolida = false;
    std::set<QWindow*> marcadas;
    int devolucoes = 0;
    const int resposta = perguntar(
        "Já existe uma cópia de segurança deste demonstrativo. Deseja substituí-la?",
        [&] {
            focoEntra(x, idX(dialogo));
            ouvida = servidor.ouvidas.count(ServidorXTeste::cOUTRA) == 1;
        },
        [&] {
            QMessageBox* m = pergunta();
            ASSERT_TRUE(m && naTela(m));
            EXPECT_FALSE(mapa(x, idX(*m), true));
            EXPECT_FALSE(focoEntra(x, idX(*m)));
            irParaOutra(*m);
            focoEngolido = focoEntra(x, idX(*m));
            naTelaAinda = naTela(m);
            tecladoFora = !programaTemTeclado();
            devolucoes = sistema.devolucoes;
            marcadas = sistema.marcadas;
            entradaX(x, 131, 13, 36);
            teclaEngolida = teclaEm(x, idX(*m));
            focoSai(x, idX(*m));
            focoEntra(x, ServidorXTeste::cOUTRA);
            responderSim();
            clique(idX(dialogo));
            focoEntra(x, idX(dialogo));
        });
    EXPECT_TRUE(ouvida);
    EXPECT_TRUE(focoEngolido);
    EXPECT_TRUE(naTelaAinda);
    EXPECT_TRUE(tecladoFora);
    EXPECT_EQ(devolucoes, 1);
    EXPECT_TRUE(teclaEngolida);
    EXPECT_EQ(marcadas.size(), 2u);
    EXPECT_TRUE(sistema.marcadas.empty());
    EXPECT_EQ(resposta, Botao::cSIM);
}

// The user leaves after the program asked the window system to map a question (the program busy
// meanwhile), and the window manager maps it afterwards. It is not taken off the screen, where a
// frame would stay that the program never paints: Qt hears it mapped, the question shows whole,
// takes nothing, and once the user is back (a click on it) it has the keyboard and is answered.
TEST_F(VigiaXTeste, JanelaMapeadaDepoisDaSaidaApareceInteiraEGanhaOTecladoNaVolta) {
    bool mapaOuvido = false, inteira = false, focoEngolido = false, ativaNaVolta = false;
    const int resposta = perguntar(
        "Deseja substituí-la?", [&] { focoEntra(x, idX(dialogo)); },
        [&] {
            QMessageBox* m = pergunta();
            ASSERT_TRUE(m);
            irParaOutra(dialogo);
            mapaOuvido = !mapa(x, idX(*m), true);
            inteira = naTela(m) && m->windowHandle()->isVisible() && !m->testAttribute(Qt::WA_DontShowOnScreen);
            focoEngolido = focoEntra(x, idX(*m));
            focoEntra(x, ServidorXTeste::cOUTRA);
            clique(idX(*m));
            focoEntra(x, idX(*m));
            ativaNaVolta = programaTemTeclado() && naTela(m) && ativa(m);
            teste::lerMensagem(m);
            QTest::keyClick(m->windowHandle(), Qt::Key_Return);
        });
    EXPECT_TRUE(mapaOuvido);
    EXPECT_TRUE(inteira);
    EXPECT_TRUE(focoEngolido);
    EXPECT_TRUE(ativaNaVolta);
    EXPECT_EQ(resposta, Botao::cSIM);
}

// The application the user went to closes while a question waits: the window manager hands the
// keyboard to the dialog, which is not the user's return (Qt does not hear of it, nothing is given
// back to an application that is gone). The user's first key in the program brings the question
// and answers nothing; the next one answers it.
TEST_F(VigiaXTeste, AplicacaoFechadaATeclaQueTrazAPerguntaNaoResponde) {
    bool focoEngolido = false, retidaDepoisDoFoco = false, teclaEngolida = false, naTelaDepoisDaTecla = false;
    const int resposta = perguntar(
        "Já existe uma cópia de segurança deste demonstrativo. Deseja substituí-la?",
        [&] {
            focoEntra(x, idX(dialogo));
            irParaOutra(dialogo);
        },
        [&] {
            estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA);
            focoEngolido = focoEntra(x, idX(dialogo));
            retidaDepoisDoFoco = caixasAbertas().size() == 1 && caixasNaTela() == 0 && sistema.devolucoes == 0;
            entradaX(x, 131, 13, 39);
            teclaEngolida = teclaEm(x, idX(dialogo));
            naTelaDepoisDaTecla = caixasNaTela() == 1;
            responderSim();
        },
        50);
    EXPECT_TRUE(focoEngolido);
    EXPECT_TRUE(retidaDepoisDoFoco);
    EXPECT_TRUE(teclaEngolida);
    EXPECT_TRUE(naTelaDepoisDaTecla);
    EXPECT_EQ(resposta, Botao::cSIM);
}

// A window manager that restarts during a held question maps the main window and the dialog
// again: they are not new windows of the program, Qt hears of it, and they stay on screen; the
// keyboard the new window manager hands to the dialog goes back to the other application; the
// user's click brings the question.
TEST_F(VigiaXTeste, JanelaNaTelaMapeadaDeNovoNaoEhRetida) {
    bool principalFicou = false, dialogoFicou = false, perguntaRetida = false, aindaRetida = false;
    const int resposta = perguntar(
        "Deseja substituí-la?",
        [&] {
            mapa(x, idX(dialogo), true);
            focoEntra(x, idX(dialogo));
            irParaOutra(dialogo);
        },
        [&] {
            perguntaRetida = caixasAbertas().size() == 1 && caixasNaTela() == 0;
            for (QWidget* w : {static_cast<QWidget*>(&principal), static_cast<QWidget*>(&dialogo)}) mapa(x, idX(*w), false);
            principalFicou = !mapa(x, idX(principal), true) && naTela(&principal);
            dialogoFicou = !mapa(x, idX(dialogo), true) && naTela(&dialogo);
            focoEntra(x, idX(dialogo));
            aindaRetida = caixasNaTela() == 0;
            responderSim();
            clique(idX(dialogo));
        },
        50);
    EXPECT_TRUE(perguntaRetida);
    EXPECT_TRUE(principalFicou);
    EXPECT_TRUE(dialogoFicou);
    EXPECT_TRUE(aindaRetida);
    EXPECT_EQ(resposta, Botao::cSIM);
}

// The window manager is killed as a backup's last copy ends, and started again: the question
// the program then shows is mapped while none runs, and its requests reach nobody. The new window
// manager puts the keyboard on its own window as it starts (from PointerRoot: nothing of the
// program's loses it); once it lists the program's windows the question is asked of it, and
// answered.
TEST_F(VigiaXTeste, GerenciadorQueVoltaRecebeOPedidoDaPerguntaMostradaSemEle) {
    constexpr xcb_window_t cNOVO = 0x7400001;  // the new window manager's window
    std::size_t pedidasSemGerenciador = 0, pedidasDepois = 0;
    bool semGerenciador = false;
    const int resposta = perguntar(
        "Deseja substituí-la?",
        [&] {
            focoEntra(x, idX(dialogo));
            matarGerenciador();
            semGerenciador = !x.haGerenciador();
        },
        [&] {
            QMessageBox* m = pergunta();
            ASSERT_TRUE(m);
            mapa(x, idX(*m), true);
            // The keyboard falls back to PointerRoot, nobody there to move it on: the question is
            // asked for, to nobody.
            servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
            focoSai(x, idX(dialogo));
            telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
            pedidasSemGerenciador = pedidasDe(*m);
            // The new one starts, puts the keyboard on its own window, and manages the windows.
            servidor.gerenciador = cNOVO;
            servidor.listadas = {ServidorXTeste::cOUTRA};
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5000);
            servidor.focada = cNOVO;
            foco(x, XCB_FOCUS_OUT, ServidorXTeste::cRAIZ, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER_ROOT);
            telaEntra(x, XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL);
            focoEntra(x, cNOVO);
            servidor.listadas = {ServidorXTeste::cOUTRA, idX(principal), idX(dialogo), idX(*m)};
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
            pedidasDepois = pedidasDe(*m);
            focoEntra(x, idX(*m));
            responderSim();
        });
    EXPECT_TRUE(semGerenciador);
    EXPECT_GT(pedidasDepois, pedidasSemGerenciador);
    EXPECT_EQ(resposta, Botao::cSIM);
}

// No window manager runs (none yet, or one killed) while a question waits with the keyboard. The
// first to start puts the keyboard on a window of its own before it names itself, where the
// program tells it as another application's. Once it lists the program's windows the user, who
// did nothing elsewhere, is still in the program: the question is asked of it, and the user's key
// at the question is heard.
TEST_F(VigiaXTeste, GerenciadorQueChegaComOTecladoNaSuaJanelaDevolveOAPergunta) {
    constexpr xcb_window_t cNOVO = 0x7400001, cDO_NOVO = 0x7400002;  // its check window, and another
    std::size_t pedidasAntes = 0, pedidasDepois = 0;
    bool tinhaSaido = false, ficou = false, teclaOuvida = false;
    const int resposta = perguntar(
        "Deseja substituí-la?",
        [&] {
            focoEntra(x, idX(dialogo));
            matarGerenciador();
        },
        [&] {
            QMessageBox* m = pergunta();
            ASSERT_TRUE(m);
            mapa(x, idX(*m), true);
            servidor.focada = idX(*m);
            focoEntra(x, idX(*m));
            pedidasAntes = pedidasDe(*m);
            servidor.focada = cDO_NOVO;
            focoSai(x, idX(*m));
            x.resolverSaida();
            tinhaSaido = !programaTemTeclado();
            servidor.gerenciador = cNOVO;
            servidor.listadas = {ServidorXTeste::cOUTRA};
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
            servidor.listadas = {ServidorXTeste::cOUTRA, idX(principal), idX(dialogo), idX(*m)};
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
            pedidasDepois = pedidasDe(*m);
            ficou = programaTemTeclado();
            servidor.focada = idX(*m);
            focoEntra(x, idX(*m));
            entradaX(x, 131, 13, 57, 9000);
            teclaOuvida = !teclaEm(x, idX(*m), 9000);
            responderSim();
        });
    EXPECT_TRUE(tinhaSaido);
    EXPECT_EQ(pedidasDepois, pedidasAntes + 1);
    EXPECT_TRUE(ficou);
    EXPECT_TRUE(teclaOuvida);
    EXPECT_EQ(resposta, Botao::cSIM);
}

// The program, its main window shown and told by the X server's events, for a window manager's
// going and coming: each row its own.
struct ProgramaNoServidorX {
    // (Without a window manager: the other application's windows on the screen itself, unframed.)
    explicit ProgramaNoServidorX(bool comGerenciador = true) {
        mostrarPrincipal(principal);
        retorno.focoPeloSistema(true);
        if (!comGerenciador) {
            servidor.gerenciador = XCB_NONE;
            servidor.pais.clear();
            servidor.filhos = {ServidorXTeste::cOUTRA, ServidorXTeste::cOUTRA_DIALOGO, ServidorXTeste::cBARRA};
        }
        sistema.tradutor = &x;
        x.iniciar();
        servidor.focada = idX(principal);
        focoEntra(x, idX(principal));
        cliqueNoPrograma(x, servidor, idX(principal));
    }
    ~ProgramaNoServidorX() { retorno.focoPeloSistema(false); }
    // The windows the keyboard was asked for since the mark.
    std::vector<QWindow*> pedidasDesde(std::size_t marca) const {
        return {sistema.pedidas.begin() + static_cast<std::ptrdiff_t>(marca), sistema.pedidas.end()};
    }
    // The user clicks into the other application, which the window manager gives the keyboard, and
    // types there; what the program then says of the application chosen goes to the translator.
    void irParaAOutra() {
        apontar(x, servidor, ServidorXTeste::cMOLDURA_OUTRA);
        cliqueBruto(x, 2000);
        servidor.focada = ServidorXTeste::cOUTRA;
        focoSai(x, idX(principal));
        focoEntra(x, ServidorXTeste::cOUTRA);
        entradaX(x, 131, 13, 38, 2100);
    }
    // janela, a modal window of the program over the main window, shown and put on the screen; the
    // keyboard given to it.
    void mostrar(QDialog& janela) {
        janela.setModal(true);
        janela.show();
        mapa(x, idX(janela), true);
        focoSai(x, servidor.focada);
        servidor.focada = idX(janela);
        focoEntra(x, idX(janela));
    }
    // A question over the main window, shown and given the keyboard, and the user's click on it;
    // its window.
    xcb_window_t mostrarPergunta(QDialog& pergunta) {
        pergunta.setGeometry(160, 410, 500, 130);
        mostrar(pergunta);
        const xcb_window_t q = idX(pergunta);
        cruza(x, q, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 180, 460, 1500);
        cliqueBruto(x, 1510);
        return q;
    }
    // Without a window manager: the pointer moved from the program's window de into the other
    // application's window at onde, the user clicks there (the program lets go of the keyboard,
    // which follows the pointer there) and types.
    void clicarNaOutraSemGerenciador(xcb_window_t de, QPoint onde, xcb_timestamp_t tempo) {
        servidor.sobPonteiro = ServidorXTeste::cOUTRA;
        cruza(x, de, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, onde.x(), onde.y(), tempo);
        cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, onde.x(), onde.y(),
              tempo);
        cliqueBruto(x, tempo + 10);
        servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
        focoSai(x, de);
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        entradaX(x, 131, 13, 32, tempo + 20);
        entradaX(x, 131, 13, 45, tempo + 30);
    }
    // A key (A) the user types where the keyboard follows the pointer, at janela (XCB_NONE: at no
    // window of the program); what the program made of it at the window (true: it acts there).
    bool teclar(xcb_window_t janela, xcb_timestamp_t tempo) {
        entradaX(x, 131, 13, 38, tempo);
        return janela == XCB_NONE || !teclaEm(x, janela, tempo);
    }
    // The translator's clock moves on by ms (the program's own does not).
    void adiantar(std::int64_t ms) { adiantado += ms; }
    // A window manager takes janela off the screen, puts it in moldura (the screen: back on it
    // itself) and puts it back on the screen.
    void reemoldurar(xcb_window_t janela, xcb_window_t moldura) {
        mapa(x, janela, false);
        servidor.pais[janela] = moldura;
        emoldurar(x, janela, moldura);
        mapa(x, janela, true);
    }
    // The running window manager's window destroyed with novo's named already (nenhumEntre: with
    // none named yet), and novo names itself and lists no window.
    void substituirGerenciador(xcb_window_t novo, bool nenhumEntre = false) {
        servidor.gerenciador = nenhumEntre ? XCB_NONE : novo;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
        servidor.gerenciador = novo;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
    }
    // The windows asked for as by a task bar since the mark.
    std::vector<xcb_window_t> ativadasDesde(std::size_t marca) const {
        return {servidor.ativadas.begin() + static_cast<std::ptrdiff_t>(marca), servidor.ativadas.end()};
    }
    QApplication& app = aplicacao();
    teste::SistemaJanelasTeste sistema;
    QWidget principal;
    RetornoTeclado retorno{&principal};
    ServidorXTeste servidor;
    std::int64_t adiantado = 0;
    TradutorX x{servidor, retorno, [this] { return relogioMs() + adiantado; }};
};

// The user works in the main window (clicked it); the window manager is killed for good. The
// keyboard falls on no window as its frames go (the program had given it to the main window itself
// while it was stopped, reverting to the frame), before or after the program hears it go: nobody
// moves it on now, and the main window is given it, so that its menus' keys work at once. Where
// the user pressed on the desktop since, nothing is given.
TEST(VigiaX, GerenciadorMortoComOTecladoEmNenhumaJanelaDaAJanelaDaFrente) {
    enum Ordem { QuedaAntes, QuedaDepois, CliqueNaAreaDeTrabalho };
    for (const Ordem ordem : {QuedaAntes, QuedaDepois, CliqueNaAreaDeTrabalho}) {
        ProgramaNoServidorX p;
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        if (ordem == CliqueNaAreaDeTrabalho) {
            apontar(x, servidor, XCB_NONE);
            cliqueBruto(x, 1200);
        }
        const std::size_t marca = p.sistema.pedidas.size();
        const auto cai = [&] {
            servidor.focada = XCB_NONE;
            focoSai(x, idX(p.principal));
            telaEntra(x, XCB_NOTIFY_DETAIL_NONE);
        };
        if (ordem != QuedaDepois) cai();
        servidor.gerenciador = XCB_NONE;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
        if (ordem == QuedaDepois) cai();
        EXPECT_EQ(p.pedidasDesde(marca), ordem == CliqueNaAreaDeTrabalho
                                             ? std::vector<QWindow*>{}
                                             : std::vector<QWindow*>{p.principal.windowHandle()})
            << ordem;
    }
}

// xfwm4, started again while the user works in the main window, gives the keyboard to another
// application as it starts, and carries out no application's request then. The program asks the
// new window manager for the main window as it lists the program's windows, and again as it moves
// the keyboard elsewhere by itself: the user is still in the program. Where the user clicked into
// the other application before the kill, nothing is asked.
TEST(VigiaX, GerenciadorQueVoltaDandoOTecladoAOutraTemAJanelaPedidaDeVolta) {
    constexpr xcb_window_t cNOVO = 0x7400001;
    for (const bool usuarioNaOutra : {false, true}) {
        ProgramaNoServidorX p;
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        if (usuarioNaOutra) {
            apontar(x, servidor, ServidorXTeste::cMOLDURA_OUTRA);
            cliqueBruto(x, 1300);
            servidor.focada = ServidorXTeste::cOUTRA;
            focoSai(x, idX(p.principal));
            focoEntra(x, ServidorXTeste::cOUTRA);
        }
        servidor.gerenciador = XCB_NONE;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
        const std::size_t marca = p.sistema.pedidas.size();
        servidor.gerenciador = cNOVO;
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
        servidor.listadas = {ServidorXTeste::cOUTRA, idX(p.principal)};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        const std::size_t naChegada = p.pedidasDesde(marca).size();
        servidor.focada = ServidorXTeste::cOUTRA;
        if (!usuarioNaOutra) focoSai(x, idX(p.principal));
        focoEntra(x, ServidorXTeste::cOUTRA);
        EXPECT_EQ(naChegada, usuarioNaOutra ? 0u : 1u) << usuarioNaOutra;
        EXPECT_EQ(p.pedidasDesde(marca).size(), usuarioNaOutra ? 0u : 2u) << usuarioNaOutra;
        EXPECT_EQ(p.retorno.temTeclado(), !usuarioNaOutra) << usuarioNaOutra;
    }
}

// The user clicks into the other application and types there; openbox is replaced by metacity, as
// the program read it over a relay: openbox, leaving, lists that application no more and takes its
// frame away (the keyboard falls on PointerRoot; its window off the screen and back on it), its
// check window goes with metacity's named already, and metacity lists no window at first; then it
// takes both windows into frames of its own (each off the screen and back) and lists them, and the
// pointer, still over the other application, crosses into its window as it comes back. metacity is asked
// for the application the user chose, after it named itself: the crossing is no act of the
// user's, and what the program asks once the server's time comes is not dropped. So too with the
// moment with no window manager between the two (where the keyboard is given there directly
// first), with the keyboard's fall read after the arrival, and where the keyboard had moved on by
// itself to a third application before (the one chosen is asked for, not the one it was in last).
TEST(VigiaX, GerenciadorQueSubstituiOutroEhPedidoParaAAplicacaoEscolhida) {
    enum Ordem { ComoLido, NenhumEntreOsDois, QuedaDepoisDaChegada, TerceiraAntes };
    constexpr xcb_window_t cNOVO = 0x7400001, cMOLDURA_NOVA = 0x7400005, cMOLDURA_NOVA_NOSSA = 0x7400006,
                           cTERCEIRA = 0x7500001;
    for (const Ordem ordem : {ComoLido, NenhumEntreOsDois, QuedaDepoisDaChegada, TerceiraAntes}) {
        ProgramaNoServidorX p;
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        const xcb_window_t principal = idX(p.principal);
        servidor.listadas.push_back(cTERCEIRA);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 1500);
        p.irParaAOutra();
        ASSERT_FALSE(p.retorno.temTeclado()) << ordem;
        if (ordem == TerceiraAntes) {
            servidor.focada = cTERCEIRA;
            focoSai(x, ServidorXTeste::cOUTRA);
            focoEntra(x, cTERCEIRA);
        }
        const auto queda = [&] {
            servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
            focoSai(x, ordem == TerceiraAntes ? cTERCEIRA : ServidorXTeste::cOUTRA);
            telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
            foco(x, XCB_FOCUS_IN, ServidorXTeste::cOUTRA, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
        };
        servidor.listadas = {ServidorXTeste::cOUTRA_DIALOGO, ServidorXTeste::cBARRA};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4000);
        if (ordem != QuedaDepoisDaChegada) queda();
        p.reemoldurar(ServidorXTeste::cOUTRA, ServidorXTeste::cRAIZ);
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cMOLDURA_OUTRA);
        cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_VIRTUAL, 1100, 250, 4001);
        servidor.listadas = {};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4002);
        p.substituirGerenciador(cNOVO, ordem == NenhumEntreOsDois);
        const std::size_t antes = servidor.ativadas.size();
        p.reemoldurar(principal, cMOLDURA_NOVA_NOSSA);
        p.reemoldurar(ServidorXTeste::cOUTRA, cMOLDURA_NOVA);
        servidor.listadas = {principal, ServidorXTeste::cOUTRA, cTERCEIRA};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5020);
        cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_VIRTUAL, 1100, 250, 5021);
        if (ordem == QuedaDepoisDaChegada) queda();
        for (xcb_timestamp_t t = 5030; t < 5034; ++t) tempoDoServidor(x, t);
        const std::vector<xcb_window_t> depois = p.ativadasDesde(antes);
        ASSERT_FALSE(depois.empty()) << ordem;
        EXPECT_EQ(depois.back(), ServidorXTeste::cOUTRA) << ordem;
        EXPECT_FALSE(p.retorno.temTeclado()) << ordem;
    }
}

// The user works in the other application; its window is closed as metacity replaces openbox, with
// the pointer resting on the main window: openbox hands the keyboard to the main window (no act of
// the user's: nothing is given back, and the toolkit is not told), metacity leaves it following
// the pointer. The user's first key there (Alt of Alt+F) is the return: the toolkit counts the main
// window active before it handles the key, and it is given the keyboard. So too where the pointer
// is moved onto the main window only after the keyboard fell (the user's pointing back, which the
// keyboard follows). Not where the other application is still there: the keyboard is being given
// back there, and the key typed for it answers nothing.
TEST(VigiaX, TeclaSobOPonteiroDepoisDeUmGerenciadorQueSubstituiOutro) {
    constexpr xcb_window_t cNOVO = 0x7400001;
    enum Caso { Fechada, Aberta, ApontadaDepois };
    for (const Caso caso : {Fechada, Aberta, ApontadaDepois}) {
        const bool fechada = caso != Aberta;
        ProgramaNoServidorX p;
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        const xcb_window_t principal = idX(p.principal);
        p.irParaAOutra();
        contarFocoNoQt(nullptr);
        if (caso != ApontadaDepois) apontar(x, servidor, principal);
        if (fechada) {
            mapa(x, ServidorXTeste::cOUTRA, false);
            destruir(x, servidor, ServidorXTeste::cOUTRA);
            servidor.focada = principal;
            focoEntra(x, principal);
        }
        servidor.gerenciador = cNOVO;
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
        servidor.listadas = {principal};
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
        servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
        if (fechada) focoSai(x, principal);
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        x.resolverSaida();
        if (caso == ApontadaDepois) {
            // (A crossing within an instant of a window leaving the screen is no pointing.)
            p.adiantar(TradutorX::cINSTANTE_MS);
            contarFocoNoQt(nullptr);
            apontar(x, servidor, principal);
            ASSERT_TRUE(p.retorno.temTeclado()) << caso;
        } else {
            ASSERT_FALSE(p.retorno.temTeclado()) << caso;
        }
        ASSERT_EQ(QApplication::activeWindow(), nullptr) << caso;
        const std::size_t marca = p.sistema.pedidas.size();
        entradaX(x, 131, 13, 64, 8000);
        teclaEm(x, principal, 8000);
        EXPECT_EQ(p.retorno.temTeclado(), fechada) << caso;
        EXPECT_EQ(QApplication::activeWindow(), fechada ? &p.principal : nullptr) << caso;
        EXPECT_EQ(p.pedidasDesde(marca), fechada ? std::vector<QWindow*>{p.principal.windowHandle()}
                                                 : std::vector<QWindow*>{})
            << caso;
    }
}

// The window manager killed while the user works in the other application; the next one, starting,
// puts a window of its own on the screen before it names itself (told as another application's),
// the user's click there takes the keyboard to it, and the user types there. Once it names itself,
// that window is none to give the keyboard back to: the user is counted at work in the application
// the keyboard was in before, which is chosen now and asked for as the new window manager comes.
TEST(VigiaX, JanelaDoGerenciadorQueChegaNaoEhAEscolhida) {
    constexpr xcb_window_t cNOVO = 0x7400001, cDO_NOVO = 0x7400002;
    ProgramaNoServidorX p;
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    p.irParaAOutra();
    servidor.gerenciador = XCB_NONE;
    servidor.filhos = {ServidorXTeste::cOUTRA, cDO_NOVO};
    estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
    servidor.sobPonteiro = cDO_NOVO;
    cliqueBruto(x, 3000);
    servidor.focada = cDO_NOVO;
    focoSai(x, ServidorXTeste::cOUTRA);
    focoEntra(x, cDO_NOVO);
    entradaX(x, 131, 13, 38, 3100);
    servidor.gerenciador = cNOVO;
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 5000);
    servidor.listadas = {ServidorXTeste::cOUTRA, idX(p.principal)};
    const std::size_t antes = servidor.ativadas.size();
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5010);
    tempoDoServidor(x, 5020);
    EXPECT_FALSE(p.retorno.temTeclado());
    EXPECT_EQ(std::vector<xcb_window_t>(servidor.ativadas.begin() + static_cast<std::ptrdiff_t>(antes),
                                        servidor.ativadas.end()),
              std::vector<xcb_window_t>{ServidorXTeste::cOUTRA});
}

// The user clicks into an application; the keyboard moves on by itself to a third one (its
// activation), then comes to the program with no act of the user's: it goes back to the
// application the user chose, as the model told the translator, not to the one it was in last.
TEST(VigiaX, TecladoDevolvidoAAplicacaoQueOUsuarioEscolheu) {
    constexpr xcb_window_t cTERCEIRA = 0x7400001;
    // And where the user's click took the keyboard to the third application: that one is chosen
    // now.
    for (const bool clicada : {false, true}) {
        ProgramaNoServidorX p;
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        servidor.listadas.push_back(cTERCEIRA);
        propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 1500);
        const xcb_window_t principal = idX(p.principal);
        p.irParaAOutra();
        if (clicada) {
            servidor.sobPonteiro = cTERCEIRA;
            cliqueBruto(x, 2200);
        }
        servidor.focada = cTERCEIRA;
        focoSai(x, ServidorXTeste::cOUTRA);
        focoEntra(x, cTERCEIRA);
        propriedadeMudou(x, 2200 + static_cast<xcb_timestamp_t>(PosseTeclado::cMOMENTO_MS) + 100);
        servidor.focada = principal;
        focoSai(x, cTERCEIRA);
        focoEntra(x, principal);
        EXPECT_FALSE(p.retorno.temTeclado()) << clicada;
        EXPECT_EQ(servidor.ativadas, std::vector<xcb_window_t>{clicada ? cTERCEIRA : ServidorXTeste::cOUTRA})
            << clicada;
    }
}

// Focus following the mouse (openbox): S answers a question, which the window manager takes off the
// screen with its frame (the window put back on the screen itself, then the frame destroyed) as the
// next question shows; a third of a second later the user points into the other application, and
// the keyboard follows. A script then activates the main window: no act of the user's, so the
// keyboard goes back to the application the user pointed at. The frame that went is where the
// question was, not anywhere: the pointing was the user's.
TEST(VigiaX, AtivacaoDeUmScriptDepoisDeApontarParaOutraEhDevolvida) {
    constexpr xcb_window_t cMOLDURA_PERGUNTA = 0x7300010;
    ProgramaNoServidorX p;
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    QDialog dialogo(&p.principal), pergunta(&dialogo), seguinte(&dialogo);
    dialogo.setGeometry(40, 60, 380, 260);
    pergunta.setGeometry(60, 120, 300, 100);
    seguinte.setGeometry(60, 120, 300, 100);
    p.mostrar(dialogo);
    servidor.pais[idX(pergunta)] = cMOLDURA_PERGUNTA;
    emoldurar(x, idX(pergunta), cMOLDURA_PERGUNTA);
    p.mostrar(pergunta);
    cruza(x, idX(pergunta), true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 200, 150, 3000);
    EXPECT_TRUE(p.teclar(idX(pergunta), 3100));
    pergunta.hide();
    mapa(x, idX(pergunta), false);
    focoSai(x, idX(pergunta));
    servidor.focada = idX(dialogo);
    focoEntra(x, idX(dialogo));
    mapa(x, cMOLDURA_PERGUNTA, false);
    emoldurar(x, idX(pergunta), ServidorXTeste::cRAIZ);
    estrutura(x, XCB_DESTROY_NOTIFY, cMOLDURA_PERGUNTA);
    p.mostrar(seguinte);
    ASSERT_TRUE(p.retorno.temTeclado());
    servidor.sobPonteiro = ServidorXTeste::cOUTRA;
    cruza(x, idX(seguinte), false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 250, 3400);
    cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL, 1100, 250,
          3400);
    servidor.focada = ServidorXTeste::cOUTRA;
    focoSai(x, idX(seguinte));
    focoEntra(x, ServidorXTeste::cOUTRA);
    ASSERT_FALSE(p.retorno.temTeclado());
    const std::size_t antes = servidor.ativadas.size();
    servidor.focada = idX(p.principal);
    focoSai(x, ServidorXTeste::cOUTRA);
    focoEntra(x, idX(p.principal));
    EXPECT_FALSE(p.retorno.temTeclado());
    EXPECT_EQ(p.ativadasDesde(antes), std::vector<xcb_window_t>{ServidorXTeste::cOUTRA});
}

// The user types in the other application, the pointer resting on the program's question, as
// metacity replaces openbox, in the order the program read it: openbox, leaving, lists that
// application no more and puts the program's windows back on the screen itself (crossings at the
// still pointer); the keyboard falls on PointerRoot, with the pointer on the question; the other
// application's window is taken off the screen and put back; keys typed for it reach the question;
// an unheard window of the new window manager comes and goes under the pointer (it leaves the
// question and enters it again at the same point), between two keys; then metacity names itself
// and takes the windows into frames of its own. No key answers or takes anything: the question is
// never asked for, the user is still away, and metacity is asked for the application the user chose.
TEST(VigiaX, TeclasParaOutraNaTrocaDeGerenciadorComOPonteiroNaPergunta) {
    constexpr xcb_window_t cNOVO = 0x7400001, cMOLDURA_NOVA = 0x7400005, cMOLDURA_NOSSA = 0x7400006,
                           cMOLDURA_PERGUNTA = 0x7400007;
    ProgramaNoServidorX p;
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    const xcb_window_t principal = idX(p.principal);
    QDialog pergunta(&p.principal);
    const xcb_window_t q = p.mostrarPergunta(pergunta);
    servidor.sobPonteiro = ServidorXTeste::cMOLDURA_OUTRA;
    cruza(x, q, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 250, 2000);
    cliqueBruto(x, 2010);
    servidor.focada = ServidorXTeste::cOUTRA;
    focoSai(x, q);
    focoEntra(x, ServidorXTeste::cOUTRA);
    p.teclar(XCB_NONE, 2100);
    servidor.sobPonteiro = q;
    cruza(x, q, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 2500);
    p.teclar(XCB_NONE, 3500);
    ASSERT_FALSE(p.retorno.temTeclado());
    const std::size_t marca = p.sistema.pedidas.size();
    const std::size_t darAntes = servidor.dados.size();
    servidor.listadas = {ServidorXTeste::cOUTRA_DIALOGO, ServidorXTeste::cBARRA};
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 3600);
    p.reemoldurar(principal, ServidorXTeste::cRAIZ);
    cruza(x, q, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3601);
    cruza(x, principal, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3601);
    servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
    focoSai(x, ServidorXTeste::cOUTRA);
    telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
    foco(x, XCB_FOCUS_IN, principal, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
    p.reemoldurar(ServidorXTeste::cOUTRA, ServidorXTeste::cRAIZ);
    estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cMOLDURA_OUTRA);
    p.reemoldurar(q, ServidorXTeste::cRAIZ);
    cruza(x, principal, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3603);
    cruza(x, q, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3603);
    EXPECT_FALSE(p.teclar(q, 3620));
    EXPECT_FALSE(p.teclar(q, 3640));
    cruza(x, q, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3660);
    cruza(x, q, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3662);
    EXPECT_FALSE(p.teclar(q, 3680));
    servidor.listadas = {};
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 3700);
    p.substituirGerenciador(cNOVO);
    const std::size_t antes = servidor.ativadas.size();
    p.reemoldurar(principal, cMOLDURA_NOSSA);
    p.reemoldurar(ServidorXTeste::cOUTRA, cMOLDURA_NOVA);
    p.reemoldurar(q, cMOLDURA_PERGUNTA);
    servidor.listadas = {principal, q, ServidorXTeste::cOUTRA};
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5020);
    for (xcb_timestamp_t t = 5030; t < 5034; ++t) tempoDoServidor(x, t);
    EXPECT_FALSE(p.retorno.temTeclado());
    EXPECT_EQ(p.pedidasDesde(marca), std::vector<QWindow*>{});
    EXPECT_EQ(std::vector<xcb_window_t>(servidor.dados.begin() + static_cast<std::ptrdiff_t>(darAntes),
                                        servidor.dados.end()),
              std::vector<xcb_window_t>{});
    const std::vector<xcb_window_t> depois = p.ativadasDesde(antes);
    ASSERT_FALSE(depois.empty());
    EXPECT_EQ(depois.back(), ServidorXTeste::cOUTRA);
}

// No window manager: the user clicks into the other application from the question (the program lets
// go of the keyboard, which follows the pointer there) and types; the pointer passes over the
// question and the main window, to the bare desktop and back onto that application, as the user
// goes on typing. Keys reach whatever window is under the pointer: those that reach the program's
// windows meanwhile do nothing and take nothing, and the user is still away. So too with a second
// window of that application on the screen, which the keyboard was never in, once the user's
// window of it is closed with the pointer resting on the question: the application is still there.
TEST(VigiaX, SemGerenciadorTeclasQueOPonteiroLevaAoProgramaNadaTomam) {
    enum Caso { PonteiroDePassagem, OutraJanelaDelaNaTela };
    for (const Caso caso : {PonteiroDePassagem, OutraJanelaDelaNaTela}) {
        ProgramaNoServidorX p(false);
        TradutorX& x = p.x;
        ServidorXTeste& servidor = p.servidor;
        if (caso == OutraJanelaDelaNaTela) mapa(x, ServidorXTeste::cOUTRA_DIALOGO, true);
        const xcb_window_t principal = idX(p.principal);
        QDialog pergunta(&p.principal);
        const xcb_window_t q = p.mostrarPergunta(pergunta);
        p.clicarNaOutraSemGerenciador(q, {1100, 250}, 2000);
        ASSERT_FALSE(p.retorno.temTeclado()) << caso;
        const std::size_t marca = p.sistema.pedidas.size();
        const std::size_t darAntes = servidor.dados.size();
        servidor.sobPonteiro = q;
        cruza(x, q, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 185, 466, 3000);
        if (caso == PonteiroDePassagem) {
            EXPECT_FALSE(p.teclar(q, 3100)) << caso;
            EXPECT_FALSE(p.teclar(q, 3230)) << caso;
            servidor.sobPonteiro = principal;
            cruza(x, q, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 400, 900, 3300);
            cruza(x, principal, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 400, 900, 3300);
            EXPECT_FALSE(p.teclar(principal, 3360)) << caso;
            servidor.sobPonteiro = XCB_NONE;
            cruza(x, principal, false, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 900, 700, 3500);
            p.teclar(XCB_NONE, 3620);
            servidor.sobPonteiro = ServidorXTeste::cOUTRA;
            cruza(x, ServidorXTeste::cOUTRA, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 250,
                  3700);
            p.teclar(XCB_NONE, 4700);
        } else {
            destruir(x, servidor, ServidorXTeste::cOUTRA);
            EXPECT_FALSE(p.teclar(q, 3150)) << caso;
            EXPECT_FALSE(p.teclar(q, 5350)) << caso;
        }
        EXPECT_FALSE(p.retorno.temTeclado()) << caso;
        EXPECT_EQ(p.pedidasDesde(marca), std::vector<QWindow*>{}) << caso;
        EXPECT_EQ(std::vector<xcb_window_t>(servidor.dados.begin() + static_cast<std::ptrdiff_t>(darAntes),
                                            servidor.dados.end()),
                  std::vector<xcb_window_t>{})
            << caso;
    }
}

// No window manager: the user works in the main window, then in the other application moved over
// it (clicked, typed), the pointer resting there; that application is killed. Its window leaves the
// screen from under the still pointer, which now rests on the main window (a crossing at the same
// point, no pointing): keys follow the pointer there, and with the application gone the user's
// first key (Alt of Alt+F) is the return: the toolkit counts the main window active before it
// handles the key, and it is given the keyboard.
TEST(VigiaX, SemGerenciadorAAplicacaoFechadaSobOPonteiroParadoATeclaEhAVolta) {
    ProgramaNoServidorX p(false);
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    const xcb_window_t principal = idX(p.principal);
    p.clicarNaOutraSemGerenciador(principal, {400, 400}, 2000);
    ASSERT_FALSE(p.retorno.temTeclado());
    contarFocoNoQt(nullptr);
    const std::size_t marca = p.sistema.pedidas.size();
    estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA_DENTRO);
    servidor.sobPonteiro = principal;
    mapa(x, ServidorXTeste::cOUTRA, false);
    cruza(x, principal, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 400, 400, 3000);
    destruir(x, servidor, ServidorXTeste::cOUTRA);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_TRUE(p.teclar(principal, 3700));
    EXPECT_TRUE(p.retorno.temTeclado());
    EXPECT_EQ(QApplication::activeWindow(), &p.principal);
    EXPECT_EQ(p.pedidasDesde(marca), std::vector<QWindow*>{p.principal.windowHandle()});
}

// The user works in the other application (clicked, typed), then rests the pointer on the main
// window; that application closes, every window of it destroyed (the keyboard falls on PointerRoot).
// The server gives its range of ids to the next client that connects: a window manager replacing
// the running one (its check window and a window of its own on the screen, met as the screen's
// top-level windows are read while none runs; then it names itself and leaves keys following the
// pointer), or an ordinary program whose window shows elsewhere (and the running window manager
// then hands the keyboard to the main window). Read with the closing, as through a relay, or an
// instant later: neither is the application the user chose, nothing is asked for it or given to
// it, and the first key on the program (Alt of Alt+F) is the return. So too where the list read
// before the closing names a window of that application already gone as it is asked of (its
// destruction, before the program listened to it, is never heard).
TEST(VigiaX, FaixaDaAplicacaoFechadaEhDeOutroCliente) {
    constexpr xcb_window_t cCHECAGEM = 0x7000003, cDO_NOVO = 0x700000a, cPROGRAMA = 0x7000010, cIDA = 0x7000007;
    enum Cliente { NovoGerenciador, Programa, ProgramaComUmaIdaNaLista };
    for (const Cliente cliente : {NovoGerenciador, Programa, ProgramaComUmaIdaNaLista})
        for (const bool mesmaLeitura : {true, false}) {
            const std::string caso = std::string(cliente == NovoGerenciador ? "gerenciador"
                                                 : cliente == Programa    ? "programa"
                                                                          : "programa, uma ida na lista") +
                                     (mesmaLeitura ? "" : ", depois");
            ProgramaNoServidorX p;
            TradutorX& x = p.x;
            ServidorXTeste& servidor = p.servidor;
            const xcb_window_t principal = idX(p.principal);
            p.irParaAOutra();
            apontar(x, servidor, principal);
            QCoreApplication::processEvents();
            contarFocoNoQt(nullptr);
            const std::size_t ativadas = servidor.ativadas.size(), dados = servidor.dados.size(),
                              pedidas = p.sistema.pedidas.size();
            if (cliente == ProgramaComUmaIdaNaLista) {
                servidor.idas.insert(cIDA);
                servidor.listadas.push_back(cIDA);
                propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 3000);
            }
            // The new client's windows, as the server has them.
            const auto chega = [&] {
                if (cliente != NovoGerenciador) {
                    servidor.listadas.push_back(cPROGRAMA);
                    servidor.naTela.insert(cPROGRAMA);
                } else {
                    servidor.filhos = {principal, ServidorXTeste::cBARRA, cCHECAGEM, cDO_NOVO};
                    servidor.naTela.insert(cDO_NOVO);
                }
            };
            if (mesmaLeitura) chega();
            mapa(x, ServidorXTeste::cOUTRA, false);
            focoSai(x, ServidorXTeste::cOUTRA);
            destruir(x, servidor, ServidorXTeste::cOUTRA);
            destruir(x, servidor, ServidorXTeste::cOUTRA_DIALOGO);
            estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cMOLDURA_OUTRA);
            servidor.focada = XCB_INPUT_FOCUS_POINTER_ROOT;
            telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
            std::erase_if(servidor.listadas, [](xcb_window_t w) { return w == ServidorXTeste::cOUTRA ||
                                                                          w == ServidorXTeste::cOUTRA_DIALOGO || w == cIDA; });
            propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4000);
            if (!mesmaLeitura) {
                p.adiantar(TradutorX::cINSTANTE_MS);
                QCoreApplication::processEvents();
                chega();
            }
            if (cliente != NovoGerenciador) {
                propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4100);
                servidor.focada = principal;
                focoEntra(x, principal);
            } else {
                // The running one leaves; the new one writes its list, then names itself.
                servidor.gerenciador = XCB_NONE;
                estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
                servidor.listadas = {principal};
                propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4100);
                servidor.gerenciador = cCHECAGEM;
                propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cVERIFICACAO, 4200);
                propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 4210);
                foco(x, XCB_FOCUS_IN, principal, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER);
            }
            for (xcb_timestamp_t t = 4300; t < 4304; ++t) tempoDoServidor(x, t);
            QCoreApplication::processEvents();
            const auto daFaixa = [&](const std::vector<xcb_window_t>& janelas, std::size_t desde) {
                return std::count_if(janelas.begin() + static_cast<std::ptrdiff_t>(desde), janelas.end(),
                                     [&](xcb_window_t w) { return servidor.faixa(w) == 0x7000000; });
            };
            EXPECT_EQ(daFaixa(servidor.ativadas, ativadas), 0) << caso;
            EXPECT_EQ(daFaixa(servidor.dados, dados), 0) << caso;
            EXPECT_EQ(x.alvoDaDevolucao(), XCB_NONE) << caso;
            ASSERT_EQ(QApplication::activeWindow(), nullptr) << caso;
            EXPECT_TRUE(p.teclar(principal, 8000)) << caso;
            EXPECT_TRUE(p.retorno.temTeclado()) << caso;
            EXPECT_EQ(QApplication::activeWindow(), &p.principal) << caso;
            // (Given the keyboard where keys only followed the pointer there.)
            EXPECT_EQ(p.pedidasDesde(pedidas), cliente != NovoGerenciador
                                                   ? std::vector<QWindow*>{}
                                                   : std::vector<QWindow*>{p.principal.windowHandle()})
                << caso;
        }
}

// The user works in the other application (clicked, typed); it closes, every window of it
// destroyed, and the window manager hands the keyboard to the main window. A program started next
// is given the closed application's range of ids, and its window shows, listed and framed: an
// application of its own, there while that window is. The user clicks into it and types there, and
// a script then activates the main window: the keyboard goes back to that program. It closes in
// turn and the keyboard comes to the main window again: gone too, nothing is given back, and the
// user's first key on the program is the return.
TEST(VigiaX, ProgramaNaFaixaDaAplicacaoFechadaEhOutraAplicacao) {
    constexpr xcb_window_t cPROGRAMA = 0x7000010, cMOLDURA_PROGRAMA = 0x7100010;
    ProgramaNoServidorX p;
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    const xcb_window_t principal = idX(p.principal);
    p.irParaAOutra();
    mapa(x, ServidorXTeste::cOUTRA, false);
    focoSai(x, ServidorXTeste::cOUTRA);
    destruir(x, servidor, ServidorXTeste::cOUTRA);
    destruir(x, servidor, ServidorXTeste::cOUTRA_DIALOGO);
    estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cMOLDURA_OUTRA);
    servidor.listadas = {ServidorXTeste::cBARRA, cPROGRAMA};
    servidor.naTela.insert(cPROGRAMA);
    servidor.pais[cPROGRAMA] = cMOLDURA_PROGRAMA;
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 3000);
    servidor.focada = principal;
    focoEntra(x, principal);
    QCoreApplication::processEvents();
    contarFocoNoQt(nullptr);
    const std::size_t marca = servidor.ativadas.size();
    apontar(x, servidor, cMOLDURA_PROGRAMA);
    cliqueBruto(x, 3100);
    servidor.focada = cPROGRAMA;
    focoSai(x, principal);
    focoEntra(x, cPROGRAMA);
    entradaX(x, 131, 13, 38, 3200);
    propriedadeMudou(x, 3200 + static_cast<xcb_timestamp_t>(PosseTeclado::cMOMENTO_MS) + 100);
    servidor.focada = principal;
    focoSai(x, cPROGRAMA);
    focoEntra(x, principal);
    EXPECT_FALSE(p.retorno.temTeclado());
    EXPECT_EQ(p.ativadasDesde(marca), std::vector<xcb_window_t>{cPROGRAMA});
    servidor.focada = cPROGRAMA;
    focoSai(x, principal);
    focoEntra(x, cPROGRAMA);
    mapa(x, cPROGRAMA, false);
    focoSai(x, cPROGRAMA);
    destruir(x, servidor, cPROGRAMA);
    estrutura(x, XCB_DESTROY_NOTIFY, cMOLDURA_PROGRAMA);
    servidor.listadas = {ServidorXTeste::cBARRA};
    propriedade(x, ServidorXTeste::cRAIZ, ServidorXTeste::cCLIENTES, 5000);
    servidor.focada = principal;
    focoEntra(x, principal);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ativadasDesde(marca), std::vector<xcb_window_t>{cPROGRAMA});
    EXPECT_EQ(x.alvoDaDevolucao(), XCB_NONE);
    ASSERT_FALSE(p.retorno.temTeclado());
    EXPECT_TRUE(p.teclar(principal, 6000));
    EXPECT_TRUE(p.retorno.temTeclado());
    EXPECT_EQ(QApplication::activeWindow(), &p.principal);
}

// The user works in the other application (clicked, typed); it closes, the keyboard falling back
// on the window manager's frame round its window (no word of that: it is still counted there), and
// a key the user types as it closes reaches nothing; then the window manager hands the keyboard to
// the main window. The key chose the application the keyboard was counted in, which has gone:
// nothing is given back to it, and the user's first key on the program is the return.
TEST(VigiaX, TeclaQueEscolheAAplicacaoFechadaNadaDevolve) {
    ProgramaNoServidorX p;
    TradutorX& x = p.x;
    ServidorXTeste& servidor = p.servidor;
    const xcb_window_t principal = idX(p.principal);
    p.irParaAOutra();
    QCoreApplication::processEvents();
    contarFocoNoQt(nullptr);
    const int devolucoes = p.sistema.devolucoes;
    mapa(x, ServidorXTeste::cOUTRA, false);
    focoSai(x, ServidorXTeste::cOUTRA);
    destruir(x, servidor, ServidorXTeste::cOUTRA);
    destruir(x, servidor, ServidorXTeste::cOUTRA_DIALOGO);
    servidor.focada = ServidorXTeste::cMOLDURA_OUTRA;
    entradaX(x, 131, 13, 39, 3000);
    servidor.focada = principal;
    focoEntra(x, principal);
    EXPECT_EQ(p.sistema.devolucoes, devolucoes);
    EXPECT_FALSE(p.retorno.temTeclado());
    EXPECT_TRUE(p.teclar(principal, 3500));
    EXPECT_TRUE(p.retorno.temTeclado());
    EXPECT_EQ(QApplication::activeWindow(), &p.principal);
}

// Esc on a dialog, and the pointer onto another program a tenth of a second later, the window
// manager busy: the dialog leaves the screen, the server's focus falls back on the pointer, the
// pointer goes into the other program, and only then does the window manager hand the keyboard on.
// To the main window (click to focus): the user stayed, nothing is given to the other program.
// To the program pointed at (the keyboard following the pointer): the user went there. A key typed
// there before the hand-on: the user's choice, and the keyboard goes back to it.
TEST_F(VigiaXTeste, PonteiroNaOutraEnquantoOGerenciadorEntregaOTeclado) {
    enum Entrega { AoPrincipal, AOutra, TeclaAntes };
    for (const Entrega entrega : {AoPrincipal, AOutra, TeclaAntes}) {
        const int devolucoes = sistema.devolucoes;
        mapa(x, idX(principal), true);
        focoEntra(x, idX(principal));
        dialogo.show();
        mapa(x, idX(dialogo), true);
        focoEntra(x, idX(dialogo));
        dialogo.hide();
        mapa(x, idX(dialogo), false);
        focoSai(x, idX(dialogo));
        telaEntra(x, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        cruza(x, ServidorXTeste::cOUTRA_DIALOGO, true, XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR, 1100, 200);
        if (entrega == TeclaAntes) entradaX(x, 131, 13, 38);
        if (entrega == AOutra) {
            focoEntra(x, ServidorXTeste::cOUTRA_DIALOGO);
        } else {
            focoEntra(x, idX(principal));
        }
        EXPECT_EQ(programaTemTeclado(), entrega == AoPrincipal) << entrega;
        EXPECT_EQ(sistema.devolucoes - devolucoes, entrega == TeclaAntes ? 1 : 0) << entrega;
        // Back in the program for the next.
        clique(idX(principal));
        focoEntra(x, idX(principal));
    }
}

// One caller asks two Sim/Não questions in a row (a backup of several statements asks for each
// copy it would replace); both boxes stand at one address. A key held since the first (Escape,
// or the bare letter of "&Não", which the box takes) answers the first with its fresh press, and
// its repeats answer nothing in the second, whether the window system flags them or gives each
// as a release and a press at one time stamp. A fresh press answers the second.
TEST_F(CaixaMensagemQtTeste, TeclaPresaDesdeAPrimeiraPerguntaNaoRespondeASegunda) {
    instalarGuardaTeclaPresa();
    teste::vigiar(&principal, 20000, false);
    const std::pair<int, QString> teclas[] = {{Qt::Key_Escape, QString(QChar(27))}, {Qt::Key_N, QStringLiteral("n")}};
    for (const auto& [tecla, texto] : teclas) {
        SCOPED_TRACE(tecla);
        unsigned long t = 1000;
        auto focar = [] {
            QWidget* m = QApplication::activeModalWidget();
            if (m) QApplication::setActiveWindow(m);
            return m;
        };
        QTimer::singleShot(0, &principal, [&] {
            ASSERT_NE(focar(), nullptr);
            teclaDoSistema(tecla, texto, QEvent::KeyPress, false, t);
        });
        std::vector<int> respostas;
        respostas.push_back(caixa.exibir("Substituir a primeira cópia?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav"));
        bool segundaFicou = false;
        QTimer::singleShot(0, &principal, [&] {
            QWidget* segunda = focar();
            ASSERT_NE(segunda, nullptr);
            for (int i = 0; i < 10; ++i) teclaDoSistema(tecla, texto, QEvent::KeyPress, true, t += 33);
            for (int i = 0; i < 10; ++i) {
                teclaDoSistema(tecla, texto, QEvent::KeyRelease, false, t += 33);
                teclaDoSistema(tecla, texto, QEvent::KeyPress, false, t);
            }
            // A letter presses its button after a moment.
            teste::aguardarBotoesSoltos();
            segundaFicou = segunda->isVisible() && QApplication::activeModalWidget() == segunda;
            teclaDoSistema(tecla, texto, QEvent::KeyRelease, false, t += 33);
            teclaDoSistema(tecla, texto, QEvent::KeyPress, false, t += 250);
        });
        respostas.push_back(caixa.exibir("Substituir a segunda cópia?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav"));
        EXPECT_TRUE(segundaFicou);
        EXPECT_EQ(respostas, (std::vector<int>{Botao::cNAO, Botao::cNAO}));
    }
}

// A question answers only a key or click the user meant for it, by the window system's clock: not
// within half a second of the box getting the keyboard, nor of the user's previous key or click
// anywhere (the keyboard's watch tells those outside the program), nor while the user is on the
// way to another application; a held key's repeats never. What it drops goes nowhere: the box
// stays (the test then answers Não itself).
TEST_F(CaixaMensagemQtTeste, PerguntaSoRespondeOQueOUsuarioQuisDar) {
    instalarGuardaTeclaPresa();
    // Each case's times from when its box got the keyboard, a while after the last case's.
    std::uint32_t base = 0;
    using Passo = std::function<void(QMessageBox*)>;
    // The toolkit's test clock stamps a key's press and release: a new press comes in another
    // millisecond than the last release, as a user's does (the guard against held keys takes a
    // press at the very time of a release for a repeat).
    const auto tecla = [&](std::uint32_t ms, Qt::Key k = Qt::Key_Return, Qt::KeyboardModifiers mod = {}) {
        return Passo([&, ms, k, mod](QMessageBox* m) {
            sistema.relogio = base + ms;
            QTest::qWait(2);
            QTest::keyClick(m->windowHandle(), k, mod);
        });
    };
    const auto altS = [&](std::uint32_t ms) { return tecla(ms, Qt::Key_S, Qt::AltModifier); };
    const auto altSozinho = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox* m) {
            sistema.relogio = base + ms;
            QTest::keyPress(m->windowHandle(), Qt::Key_Alt);
        });
    };
    const auto clique = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox* m) {
            sistema.relogio = base + ms;
            QTest::mouseClick(botaoDaCaixa(m, QStringLiteral("&Sim")), Qt::LeftButton);
        });
    };
    const auto teclaEmOutraAplicacao = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox*) { entradaDoUsuario(base + ms, 39, false); });
    };
    // Enter pressed at ms, read by the program only at agora (its time older than the clock's).
    const auto teclaLidaDepois = [&](std::uint32_t ms, std::uint32_t agora) {
        return Passo([&, ms, agora](QMessageBox* m) {
            sistema.relogio = base + agora;
            sistema.carimbo = base + ms;
            QTest::qWait(2);
            QTest::keyClick(m->windowHandle(), Qt::Key_Return);
            sistema.carimbo.reset();
        });
    };
    // Enter as the X server tells it: its press first, to the keyboard's watch, with its key code;
    // then the toolkit's event of it, with the same code.
    const auto teclaOuvida = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox* m) {
            sistema.relogio = base + ms;
            sistema.ouvidas = true;
            constexpr quint32 cRETURN = 36;
            entradaDoUsuario(base + ms, cRETURN, false);
            for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(tipo, Qt::Key_Return, Qt::NoModifier, cRETURN, 0, 0, QStringLiteral("\r"));
                QSpontaneKeyEvent::setSpontaneous(&e);
                QApplication::instance()->notify(m->focusWidget() ? m->focusWidget() : m, &e);
            }
            sistema.ouvidas = false;
        });
    };
    const auto apontarParaOutraEm = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox*) {
            sistema.relogio = base + ms;
            retorno.ponteiroNaOutra(relogioMs());
        });
    };
    const auto apontarParaOutra = [&] {
        return Passo([&](QMessageBox*) { retorno.ponteiroNaOutra(relogioMs()); });
    };
    // The window system's word of the box's getting the keyboard, at ms, read only now.
    const auto tecladoLidoDepois = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox*) { sistema.tecladoEm = base + ms; });
    };
    const auto enterSegurado = [&](std::uint32_t ms) {
        return Passo([&, ms](QMessageBox* m) {
            sistema.relogio = base + ms;
            QTest::simulateEvent(m->focusWidget(), true, Qt::Key_Return, {}, QStringLiteral("\r"), true);
        });
    };
    const struct {
        std::string nome;
        std::vector<Passo> passos;  // in ms after the box got the keyboard
        int resposta;
        // The window system's time of the box's getting the keyboard, this long before the program
        // read it (unset: not told, the program's reading is the time).
        std::optional<std::uint32_t> tecladoHa = std::nullopt;
        // How far ahead of the window system's clock the program's estimate of it was then.
        std::uint32_t adiantado = 0;
    } casos[] = {
        {"Enter 0,49 s depois de a caixa ganhar o teclado", {tecla(490)}, Botao::cNAO},
        {"Enter 0,51 s depois", {tecla(510)}, Botao::cSIM},
        {"Enter 0,3 s depois de uma tecla em outra aplicação", {teclaEmOutraAplicacao(1000), tecla(1300)}, Botao::cNAO},
        {"Enter 0,6 s depois dela", {teclaEmOutraAplicacao(1000), tecla(1600)}, Botao::cSIM},
        {"a rajada: cada Enter a menos de meio segundo do anterior", {tecla(400), tecla(800), tecla(1200), tecla(1600)},
         Botao::cNAO},
        {"Enter com o usuário apontando para outra aplicação", {apontarParaOutra(), tecla(2000)}, Botao::cNAO},
        {"Alt+S 0,49 s depois", {altS(490)}, Botao::cNAO},
        {"Alt apertado 0,1 s antes de Alt+S: Alt só muda a tecla seguinte", {altSozinho(410), altS(510)}, Botao::cSIM},
        {"Alt+S 0,51 s depois", {altS(510)}, Botao::cSIM},
        {"um clique em Sim 0,49 s depois", {clique(490)}, Botao::cNAO},
        {"um clique em Sim 0,51 s depois", {clique(510)}, Botao::cSIM},
        {"um clique 0,3 s depois de uma tecla em outra aplicação", {teclaEmOutraAplicacao(1000), clique(1300)},
         Botao::cNAO},
        {"um clique com o usuário apontando para outra aplicação", {apontarParaOutra(), clique(2000)}, Botao::cNAO},
        {"Enter segurado desde antes da caixa", {enterSegurado(2000)}, Botao::cNAO},
        // The guard against held keys comes first: the repeats it swallows are no input of the
        // user's for the question's guard, and a fresh press answers once the question was read.
        {"Enter segurado desde antes da caixa, solto e dado de novo 0,2 s depois da última repetição",
         {enterSegurado(1000), enterSegurado(1500), tecla(1700)}, Botao::cSIM},
        // Every input judged at its own time, in the order the user made it.
        {"Enter no mesmo milissegundo de uma tecla em outra aplicação", {teclaEmOutraAplicacao(1000), tecla(1000)},
         Botao::cNAO},
        {"Enter feito antes de apontar para outra aplicação, lido depois", {apontarParaOutraEm(1500), teclaLidaDepois(1000, 1500)},
         Botao::cSIM},
        {"o próprio Enter, contado pelo sistema de janelas, não é a tecla anterior", {teclaOuvida(1000)}, Botao::cSIM},
        {"a caixa que ganhou o teclado 0,3 s antes de o programa ler: Enter 0,55 s depois disso", {tecla(250)},
         Botao::cSIM, 300},
        {"e 0,45 s depois", {tecla(150)}, Botao::cNAO, 300},
        // Its time told after the toolkit activated it, the estimate 3 s ahead (a slow clock).
        {"a caixa ativada antes de o sistema de janelas dizer o tempo: Enter 0,6 s depois dele",
         {tecladoLidoDepois(0), tecla(600)}, Botao::cSIM, std::nullopt, 3000},
        {"e 0,4 s depois", {tecladoLidoDepois(0), tecla(400)}, Botao::cNAO, std::nullopt, 3000},
    };
    teste::vigiar(&principal, 20000, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The last case's pointing is over.
        retorno.pressao(OndePressao::Programa, relogioMs());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !retorno.aCaminhoDeOutra(); }, 10000));
        base += 100000;
        sistema.relogio = base + c.adiantado;
        if (c.tecladoHa)
            sistema.tecladoEm = base - *c.tecladoHa;
        else
            sistema.tecladoEm.reset();
        QTimer::singleShot(0, &principal, [&] {
            QMessageBox* m = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return m && QApplication::activeWindow() == m;
            }));
            for (const Passo& p : c.passos)
                if (m->isVisible()) p(m);
            // A letter presses its button after a moment.
            teste::aguardarBotoesSoltos();
            if (m->isVisible()) botaoDaCaixa(m, QStringLiteral("&Não"))->click();
        });
        EXPECT_EQ(caixa.exibir("Substituir a cópia?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav"), c.resposta);
    }
}

// A window that asks and has a control the user edits (the drive list of the confirmation before
// writing for delivery): what is typed into the control, and a key that moves the focus among the
// buttons, is no answer and is not kept, even at once; Enter is kept until the question could be
// read, and counts from the user's last key. A question asked anew while another window has the
// keyboard starts its half second only as it gets it. Esc and a letter with Alt, typed in the
// control, answer the window: the guard judges them there too; Tab moves the focus at once,
// typed in the control or on a button.
TEST_F(CaixaMensagemQtTeste, PerguntaComControleQueOUsuarioEdita) {
    sistema.relogio = 60000000;
    QDialog dialogo(&principal);
    marcarPergunta(&dialogo);
    auto* lista = new QComboBox(&dialogo);
    lista->addItems({QStringLiteral("a:"), QStringLiteral("b:"), QStringLiteral("c:")});
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), &dialogo);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), &dialogo);
    auto* l = new QVBoxLayout(&dialogo);
    for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(gravar), static_cast<QWidget*>(cancelar)})
        l->addWidget(w);
    gravar->setDefault(true);
    int gravadas = 0;
    QObject::connect(gravar, &QPushButton::clicked, [&] { ++gravadas; });
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    lista->setFocus();
    const auto tecla = [&](std::uint32_t ms, Qt::Key k, QWidget* alvo, Qt::KeyboardModifiers mod = {}) {
        sistema.relogio = 60000000 + ms;
        QTest::qWait(2);
        QTest::keyClick(alvo, k, mod);
    };
    tecla(100, Qt::Key_B, lista);
    EXPECT_EQ(lista->currentIndex(), 1) << "a letra digitada na lista";
    tecla(200, Qt::Key_Return, lista);
    teste::aguardarBotoesSoltos();
    EXPECT_EQ(gravadas, 0) << "Enter antes que a pergunta pudesse ser lida";
    tecla(300, Qt::Key_Tab, lista);
    EXPECT_EQ(QApplication::focusWidget(), gravar) << "Tab move o foco";
    tecla(600, Qt::Key_Return, gravar);
    teste::aguardarBotoesSoltos();
    EXPECT_EQ(gravadas, 0) << "Enter 0,3 s depois do Tab";
    tecla(1200, Qt::Key_Return, gravar);
    teste::aguardarBotoesSoltos();
    EXPECT_EQ(gravadas, 1);
    // Asked anew with the keyboard elsewhere: none until it comes back.
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    sistema.relogio = 60005000;
    perguntaAtiva(&dialogo, true);
    sistema.relogio = 60008000;
    EXPECT_FALSE(perguntaAceitaria(&dialogo));
    sistema.relogio = 60009000;
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    EXPECT_FALSE(perguntaAceitaria(&dialogo));
    sistema.relogio = 60009600;
    EXPECT_TRUE(perguntaAceitaria(&dialogo));

    // Asked anew with the keyboard on it, the focus in the list.
    lista->setFocus();
    sistema.relogio = 60020000;
    perguntaAtiva(&dialogo, true);
    tecla(20100, Qt::Key_G, lista, Qt::AltModifier);
    teste::aguardarBotoesSoltos();
    EXPECT_EQ(gravadas, 1) << "Alt+G na lista antes que a pergunta pudesse ser lida";
    tecla(20200, Qt::Key_Escape, lista);
    EXPECT_TRUE(dialogo.isVisible()) << "Esc na lista antes que a pergunta pudesse ser lida";
    tecla(20300, Qt::Key_Tab, lista);
    EXPECT_EQ(QApplication::focusWidget(), gravar) << "Tab na lista, de imediato";
    tecla(20400, Qt::Key_Tab, gravar);
    EXPECT_EQ(QApplication::focusWidget(), cancelar) << "Tab num botão, de imediato";
    lista->setFocus();
    tecla(21000, Qt::Key_G, lista, Qt::AltModifier);
    teste::aguardarBotoesSoltos();
    EXPECT_EQ(gravadas, 2) << "Alt+G na lista, lida a pergunta";
    tecla(21600, Qt::Key_Escape, lista);
    EXPECT_FALSE(dialogo.isVisible()) << "Esc na lista, lida a pergunta";
}

// A window that asks nothing but whose focused Cancelar stops the work (a progress window) takes
// Enter a second after it got the keyboard, not half: the second press of a double Enter that
// started the work, 0.6 s after the first as a loaded machine shows the next question late, stops
// nothing; a question takes it then.
TEST_F(CaixaMensagemQtTeste, JanelaDeProgressoSoUmSegundoDepoisDoTeclado) {
    const struct {
        const char* nome;
        bool guardada;
        std::uint32_t depois;  // of the keyboard's coming, and of the user's previous key
        bool cancela;
    } casos[] = {
        {"a janela de progresso, 0,6 s depois", true, 600, false},
        {"a janela de progresso, 0,99 s depois", true, 990, false},
        {"a janela de progresso, 1,1 s depois", true, 1100, true},
        {"uma pergunta, 0,6 s depois", false, 600, true},
    };
    std::uint32_t base = 70000000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        base += 100000;
        sistema.relogio = base;
        sistema.tecladoEm = base;
        QDialog janela(&principal);
        if (c.guardada)
            marcarGuardada(&janela);
        else
            marcarPergunta(&janela);
        auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), &janela);
        (new QVBoxLayout(&janela))->addWidget(cancelar);
        int cancelamentos = 0;
        QObject::connect(cancelar, &QPushButton::clicked, [&] { ++cancelamentos; });
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        cancelar->setFocus();
        sistema.relogio = base + c.depois;
        QTest::keyClick(cancelar, Qt::Key_Return);
        teste::aguardarBotoesSoltos();
        EXPECT_EQ(cancelamentos > 0, c.cancela);
    }
}

// What the guard of the questions keeps from a question's window reaches no other application-wide
// filter, whichever was installed first: not the main window's, which presses a dialog's focused
// button on Enter (a progress window's Cancelar among them).
TEST_F(CaixaMensagemQtTeste, GuardaDaPerguntaVemAntesDosFiltrosInstaladosDepois) {
    struct Espiao : QObject {
        QWidget* janela = nullptr;
        int enters = 0;
        bool eventFilter(QObject* objeto, QEvent* evento) override {
            if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
                static_cast<QWidget*>(objeto)->window() == janela &&
                static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return)
                ++enters;
            return false;
        }
    };
    sistema.relogio = 70000000;
    marcarPergunta(&dialogo);
    Espiao espiao;
    espiao.janela = &dialogo;
    instalarFiltroTeclado(&espiao);
    auto* botao = new QPushButton(QStringLiteral("&Cancelar"), &dialogo);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    botao->setFocus();
    for (const std::uint32_t ms : {100u, 700u}) {
        sistema.relogio = 70000000 + ms;
        QTest::qWait(2);
        QTest::keyClick(botao, Qt::Key_Return);
    }
    EXPECT_EQ(espiao.enters, 1) << "só o Enter dado depois de meio segundo";
    qApp->removeEventFilter(&espiao);
}

// A question asked anew (the deletion's confirmation at its next statement) starts its half second
// at the window system's own time, asked of it: after the window system's clock paused, the
// program's estimate of it is ahead, and a reader's Enter a second after the renewal answers all
// the same. An Enter read before the answer came was pressed before the renewal: it answers
// nothing.
TEST_F(CaixaMensagemQtTeste, PerguntaFeitaDeNovoNoTempoDoSistemaDeJanelas) {
    constexpr std::uint32_t cT = 70000000;
    sistema.relogio = cT + 5000;
    sistema.tempoDoSistema = cT;
    QDialog pergunta(&principal);
    marcarPergunta(&pergunta);
    auto* sim = new QPushButton(QStringLiteral("&Sim"), &pergunta);
    (new QVBoxLayout(&pergunta))->addWidget(sim);
    sim->setDefault(true);
    int respostas = 0;
    QObject::connect(sim, &QPushButton::clicked, [&] { ++respostas; });
    pergunta.show();
    QApplication::setActiveWindow(&pergunta);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pergunta));
    sim->setFocus();
    const auto enter = [&](std::uint32_t tempo) {
        sistema.carimbo = tempo;
        QTest::qWait(2);
        QTest::keyClick(sim, Qt::Key_Return);
        teste::aguardarBotoesSoltos();
        sistema.carimbo.reset();
    };
    perguntaAtiva(&pergunta, false);
    perguntaAtiva(&pergunta, true);
    enter(cT + 1000);
    EXPECT_EQ(respostas, 1) << "Enter um segundo depois, pelo relógio do sistema de janelas";
    sistema.adiarTempos = true;
    sistema.tempoDoSistema = cT + 3000;
    perguntaAtiva(&pergunta, false);
    perguntaAtiva(&pergunta, true);
    enter(cT + 2900);
    EXPECT_EQ(respostas, 1) << "Enter lido antes da resposta";
    sistema.responderTempos();
    enter(cT + 3600);
    EXPECT_EQ(respostas, 2);
    // An answer that never comes: within its wait no key answers; after it, the renewal starts at
    // the program's estimate of its time (cT + 5000), and the guard would take a key at cT + 6200.
    perguntaAtiva(&pergunta, false);
    perguntaAtiva(&pergunta, true);
    enter(cT + 5600);
    EXPECT_EQ(respostas, 2) << "Enter antes de vencer a espera pela resposta";
    sistema.relogio = cT + 6200;
    EXPECT_TRUE(QTest::qWaitFor([&] { return perguntaAceitaria(&pergunta); }, 5 * GuardaPergunta::cESPERA_RESPOSTA_MS))
        << "a espera pela resposta não venceu";
    enter(cT + 6200);
    EXPECT_EQ(respostas, 3) << "sem resposta, a pergunta ficou surda";
}

// The toolkit passes one key to the focused button, to its parents, and first as a shortcut check:
// it is one input, read once, not a burst of its own with a clock that has moved on meanwhile.
TEST_F(CaixaMensagemQtTeste, PerguntaLeOTempoDeCadaTeclaUmaVez) {
    // Far from the other tests' times: the guard remembers the inputs it was told.
    sistema.relogio = 50000000;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &principal, [&] {
        QMessageBox* m = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return m && QApplication::activeWindow() == m;
        }));
        sistema.relogio = 50000600;
        sistema.relogioAnda = true;
        QTest::keyClick(m->windowHandle(), Qt::Key_Return);
        sistema.relogioAnda = false;
        if (m->isVisible()) botaoDaCaixa(m, QStringLiteral("&Não"))->click();
    });
    EXPECT_EQ(caixa.exibir("Substituir a cópia?", Botao::cSIM_NAO | Botao::cPERGUNTA, "Zezav"), Botao::cSIM);
}

// Help opened from a modal dialog (F1 or its Ajuda button) shows over the dialog, which does not
// block it: the keyboard reaches it through the window, as the user's keys do. Closed, it gives
// the keyboard back to the dialog. When the dialog closes first, the help stays open over the
// main window, which the keyboard goes back to without covering it, until the main window closes.
TEST_F(VisualizadorAjudaQtTeste, AjudaDoDialogoFicaSobreEleERecebeTeclado) {
    QWidget principal;
    mostrarPrincipal(principal);
    RetornoTeclado retorno(&principal);
    // Already open from the main window: it moves to the dialog.
    ajuda.Abrir(0, S_Ajuda::cAjudaConteudo);
    ASSERT_TRUE(v->aberto());

    QDialog dialogo(&principal);
    auto* campo = new QLineEdit(&dialogo);
    new QLineEdit(&dialogo);
    instalarTeclaAjuda(&dialogo, &ajuda, [] { return int{S_Ajuda::cAjudaConteudo}; });
    bool sobreODialogo = false, rolou = false, devolvido = false, ficouAberta = false;
    teste::vigiar(&principal, 20000, false);
    QTimer::singleShot(0, &dialogo, [&] {
        EXPECT_TRUE(ativa(&dialogo));
        campo->setFocus();
        QTest::keyClick(dialogo.windowHandle(), Qt::Key_F1);
        JanelaAjuda* janela = v->janela();
        ASSERT_TRUE(janela && janela->isVisible());
        EXPECT_TRUE(ativa(janela));
        // Of the dialog kind: X11 keeps only such windows over the window they belong to.
        sobreODialogo = janela->windowHandle()->transientParent() == dialogo.windowHandle() &&
                        janela->windowType() == Qt::Dialog;
        QScrollBar* barra = janela->navegador->verticalScrollBar();
        const int antes = barra->value();
        QTest::keyClick(janela->windowHandle(), Qt::Key_PageDown);
        rolou = barra->value() > antes;
        QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
        devolvido = !v->aberto() && ativa(&dialogo) && QApplication::focusWidget() == campo;

        // Open again, then the dialog closes under it.
        QTest::keyClick(dialogo.windowHandle(), Qt::Key_F1);
        dialogo.accept();
    });
    dialogo.exec();
    ficouAberta = v->aberto() && v->janela()->parentWidget() == &principal &&
                  v->janela()->windowHandle()->transientParent() == principal.windowHandle() &&
                  v->janela()->windowType() == Qt::Dialog;
    EXPECT_TRUE(sobreODialogo);
    EXPECT_TRUE(rolou);
    EXPECT_TRUE(devolvido);
    EXPECT_TRUE(ficouAberta);
    EXPECT_TRUE(ativa(&principal));
    // The main window closes with the program, and the help with it.
    principal.close();
    EXPECT_FALSE(v->aberto());
}

// Help opened from a dialog shows centred over it and wholly on the screen: near the screen's
// edges it moves in (and a screen too small for it makes it smaller).
TEST_F(VisualizadorAjudaQtTeste, AjudaDoDialogoCentradaSobreEleEInteiraNaTela) {
    QWidget principal;
    mostrarPrincipal(principal);
    const QRect area = principal.screen()->availableGeometry();
    struct Caso {
        const char* nome;
        QRect dialogo;
        bool centrada;
    };
    const Caso casos[] = {
        {"no meio da tela", QRect(area.center() - QPoint(190, 130), QSize(380, 260)), true},
        {"no canto de baixo à direita", QRect(area.bottomRight() - QPoint(300, 150), QSize(280, 120)), false},
        {"no canto de cima à esquerda", QRect(area.topLeft() + QPoint(20, 30), QSize(280, 120)), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDialog dialogo(&principal);
        dialogo.setGeometry(c.dialogo);
        auto* campo = new QLineEdit(&dialogo);
        instalarTeclaAjuda(&dialogo, &ajuda, [] { return int{S_Ajuda::cAjudaConteudo}; });
        QRect lugar, sobre;
        QTimer::singleShot(0, &dialogo, [&] {
            EXPECT_TRUE(ativa(&dialogo));
            // To the field itself: one F1 after another within a millisecond, through the
            // window, would count as a key held down.
            QTest::keyClick(campo, Qt::Key_F1);
            if (JanelaAjuda* janela = v->janela()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(janela));
                lugar = janela->frameGeometry();
                sobre = dialogo.frameGeometry();
            }
            v->fechar();
            dialogo.accept();
        });
        dialogo.exec();
        ASSERT_FALSE(lugar.isEmpty());
        EXPECT_TRUE(area.contains(lugar)) << lugar.x() << "," << lugar.y() << " " << lugar.width() << "x" << lugar.height();
        if (c.centrada) {
            EXPECT_LE((lugar.center() - sobre.center()).manhattanLength(), 4);
        }
    }

    // F1 on the main window, no dialog open: centred over the main window.
    SCOPED_TRACE("da janela principal");
    v->fechar();
    RetornoTeclado retorno(&principal);
    auto* campo = new QLineEdit(&principal);
    campo->show();
    instalarTeclaAjuda(&principal, &ajuda, [] { return int{S_Ajuda::cAjudaConteudo}; });
    QTest::keyClick(campo, Qt::Key_F1);
    JanelaAjuda* janela = v->janela();
    ASSERT_TRUE(janela);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
    EXPECT_LE((janela->frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 4);
    v->fechar();
}

// Records the pages the desktop was asked to open (QDesktopServices hands https to it).
class RegistroPaginas : public QObject {
    Q_OBJECT
public:
    QStringList abertas;
public slots:
    void abrir(const QUrl& url) { abertas << url.toString(); }
};

// Saves an image of a window into capturas/ under the build folder.
void capturar(QWidget& janela, const char* nome) {
    const auto pasta = std::filesystem::path(ZEZAV_PROGRAMA).parent_path() / "capturas";
    std::filesystem::create_directories(pasta);
    EXPECT_TRUE(janela.grab().save(QString::fromStdString((pasta / nome).string())));
}

TEST(FrmZivudaNaoInstaladoQt, TeclasBotoesEEndereco) {
    aplicacao();
    int ajudas = 0;
    std::vector<std::string> paginas;
    FrmZivudaNaoInstalado janela(nullptr, [&](const std::string& e) { paginas.push_back(e); }, [&] { ++ajudas; });
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Transmitir via Internet"));
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(janela.lblTexto->text().contains(QStringLiteral("<b>Zivuda</b>")));
    EXPECT_TRUE(janela.lblTexto->text().contains(QStringLiteral("<b>Demonstrativos Gravados</b>")));
    EXPECT_TRUE(janela.lblTexto->text().contains(QStringLiteral("<i>(download)</i>")));
    EXPECT_TRUE(janela.Label1->font().underline());
    EXPECT_EQ(janela.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(janela.Label1->cursor().shape(), Qt::PointingHandCursor);
    capturar(janela, "FrmZivudaNaoInstalado.png");

    // A and F1 open the help and leave the window open; so does the button.
    QTest::keyClick(janela.cmdOk, Qt::Key_A);
    QTest::keyClick(&janela, Qt::Key_F1);
    janela.cmdAjuda->click();
    EXPECT_EQ(ajudas, 3);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela.cmdAjuda);

    QTest::mouseClick(janela.Label1, Qt::LeftButton);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0], FrmZivudaNaoInstalado::cEnderecoPaginaZIZ);

    // Esc, O and o press "&Ok", from whichever control has the focus.
    for (auto tecla : {Qt::Key_Escape, Qt::Key_O}) {
        janela.show();
        QTest::keyClick(janela.cmdAjuda, tecla);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    }
    janela.show();
    QTest::keyClicks(janela.cmdAjuda, QStringLiteral("o"));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(ajudas, 3);

    // A disabled button is not pressed.
    janela.show();
    janela.cmdOk->setEnabled(false);
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    janela.hide();
}

TEST(FrmZivudaNaoInstaladoQt, PeloServicoDeTransmissao) {
    aplicacao();
    RegistroPaginas registro;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &registro, "abrir");
    auto zivuda = std::make_shared<S_Zivuda>();
    zivuda->AbridorPaginaWeb(std::make_shared<AbridorPaginaWebQt>());
    int ajudas = 0;
    JanelaZivudaNaoInstaladoQt janela(nullptr, [zivuda](const std::string& e) { zivuda->AbrePaginaWeb(e); },
                                      [&] { ++ajudas; });
    bool conferido = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FrmZivudaNaoInstalado*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->Label1, Qt::LeftButton);
        conferido = true;
        QTest::keyClick(f, Qt::Key_Escape);
    });
    janela.exibir();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_TRUE(conferido);
    ASSERT_EQ(registro.abertas.size(), 1);
    EXPECT_EQ(registro.abertas[0], QString::fromUtf8(FrmZivudaNaoInstalado::cEnderecoPaginaZIZ));
}

TEST(CampoMascaraQt, DigitacaoPorLugar) {
    aplicacao();
    CampoCNPJ cnpj;
    QSignalSpy editados(&cnpj, &CampoMascara::valorEditado);
    EXPECT_EQ(cnpj.text(), QStringLiteral("  .   .   /    -  "));
    QTest::keyClicks(&cnpj, QStringLiteral("12a345678"));
    EXPECT_EQ(cnpj.valor(), "12345678");
    EXPECT_EQ(cnpj.text(), QStringLiteral("12.345.678/    -  "));
    EXPECT_EQ(editados.count(), 8);  // the letter changed nothing
    QTest::keyClicks(&cnpj, QStringLiteral("000195"));
    EXPECT_EQ(cnpj.text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(editados.last().at(0).toString(), QStringLiteral("12345678000195"));
    // A fifteenth digit has no place.
    QTest::keyClicks(&cnpj, QStringLiteral("7"));
    EXPECT_EQ(cnpj.valor(), "12345678000195");
    QTest::keyClick(&cnpj, Qt::Key_Backspace);
    EXPECT_EQ(cnpj.valor(), "1234567800019");
    QTest::keyClick(&cnpj, Qt::Key_Home);
    QTest::keyClick(&cnpj, Qt::Key_Delete);
    EXPECT_EQ(cnpj.text(), QStringLiteral(" 2.345.678/0001-9 "));
    EXPECT_EQ(cnpj.valor(), " 234567800019");
    // Everything selected and a digit typed: the selection goes, the digit takes the first place.
    cnpj.selectAll();
    QTest::keyClicks(&cnpj, QStringLiteral("9"));
    EXPECT_EQ(cnpj.valor(), "9");

    // A value set by code is shown and tells nothing.
    const int antes = editados.count();
    cnpj.valor("11222333000181");
    EXPECT_EQ(cnpj.text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(editados.count(), antes);
}

TEST(CampoMascaraQt, DataComAnoFixoELegenda) {
    aplicacao();
    CampoData data;
    data.anoFixo("2009");
    EXPECT_EQ(data.text(), QStringLiteral("  /  /2009"));
    QTest::keyClicks(&data, QStringLiteral("1503"));
    EXPECT_EQ(data.valor(), "1503");
    EXPECT_EQ(data.text(), QStringLiteral("15/03/2009"));
    // The year cannot be typed over.
    QTest::keyClicks(&data, QStringLiteral("2010"));
    EXPECT_EQ(data.text(), QStringLiteral("15/03/2009"));
    // Back to a whole date: the digits stay in their places.
    data.anoFixo("");
    EXPECT_EQ(data.text(), QStringLiteral("15/03/    "));
    data.legenda(QStringLiteral("Período"));
    EXPECT_GT(data.textMargins().left(), 0);
    // Pasted text gives its digits.
    data.valor("");
    data.setFocus();
    data.setCursorPosition(0);
    QApplication::clipboard()->setText(QStringLiteral("01/02/2010"));
    QTest::keyClick(&data, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(data.valor(), "01022010");
    // A read-only field takes nothing.
    data.setReadOnly(true);
    QTest::keyClick(&data, Qt::Key_Backspace);
    QTest::keyClicks(&data, QStringLiteral("3"));
    EXPECT_EQ(data.valor(), "01022010");
}

TEST(CampoDecimalQt, ValorLimitesESemSinal) {
    aplicacao();
    CampoDecimal campo;
    campo.limites(Decimal{}, *Decimal::ler("999999999999,99"));
    QSignalSpy editados(&campo, &CampoDecimal::valorEditado);
    QSignalSpy recusados(&campo, &CampoDecimal::valorRecusado);
    EXPECT_EQ(campo.valor(), std::nullopt);
    EXPECT_EQ(campo.text(), QString());
    // The minus sign and letters are dropped; a full stop is the decimal comma.
    QTest::keyClicks(&campo, QStringLiteral("-12a34.5"));
    EXPECT_EQ(campo.text(), QStringLiteral("1234,5"));
    campo.confirmar();
    EXPECT_EQ(campo.valor(), *Decimal::ler("1234,5"));
    EXPECT_EQ(editados.count(), 1);
    // Left, it shows the thousands dot and two decimals.
    campo.clearFocus();
    EXPECT_EQ(campo.text(), QStringLiteral("1.234,50"));
    // Confirming the same value tells nothing; emptied, it has no value.
    campo.confirmar();
    EXPECT_EQ(editados.count(), 1);
    campo.setText(QString());
    campo.confirmar();
    EXPECT_EQ(campo.valor(), std::nullopt);
    EXPECT_EQ(editados.count(), 2);
    // Out of the bounds: the last value comes back.
    campo.valor(*Decimal::ler("7"));
    campo.limites(Decimal{}, *Decimal::ler("100"));
    campo.setText(QStringLiteral("100,01"));
    campo.confirmar();
    EXPECT_EQ(campo.valor(), *Decimal::ler("7"));
    EXPECT_EQ(recusados.count(), 1);
    EXPECT_EQ(campo.text(), QStringLiteral("7,00"));
    // Zero shows as "0,00"; a value set by code tells nothing.
    campo.valor(Decimal{});
    EXPECT_EQ(campo.text(), QStringLiteral("0,00"));
    EXPECT_EQ(editados.count(), 2);
}

}  // namespace

#include "test_core_ui.moc"
