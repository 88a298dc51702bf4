// Sheets "11" and "12" worked with the keyboard alone in the running program (offscreen): every
// key goes to the control that has the focus, as the user's would. An inclusion, an alteration
// and a deletion through Alt and the buttons' letters; where the focus stands after Incluir, a
// typed choice, OK, Cancelar and each message of the two sheets; Tab out of the list; clicks
// into the amounts of "11", "12" and "30" whatever gave them the focus; F6 between the sheet and
// the tree, Enter in the tree, Shift+Tab and Space to a folder; closing the program with a
// record being edited.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

#include "comum/DemonstrativoGrande.h"
#include "comum/DialogosQt.h"
#include "core/ui/CaixaMensagemQt.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "sheets/credits/ProgramaListas.h"
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"
#include "shell/ui/FrmDemonstrativoNovo.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

const QString cINTERNO = QStringLiteral("Aquisição no Mercado Interno");
const QString cTIPO1 = QStringLiteral("Vinculado à Receita Tributada no Mercado Interno");

struct ProgramaTeclado : ProgramaListas {
    ProgramaTeclado()
        : ProgramaListas([] {
              registrarControladoresCreditos();
              registrarControladoresDiferimento();
              registrarControladoresDiferidosSaldos();
          }) {}
};

QWidget* foco() { return QApplication::focusWidget(); }

// A key (with its modifiers) to the control that has the focus.
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = foco();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, m);
    QApplication::processEvents();
}
// When the last letters were typed into a list: a list takes letters typed within a moment of
// the last ones as one search.
QElapsedTimer& ultimaBusca() {
    static QElapsedTimer t;
    return t;
}
void digitar(const QString& texto) {
    QWidget* w = foco();
    ASSERT_NE(w, nullptr);
    // A choice typed into a list begins a search of its own once the last one has lapsed, as a
    // user who types a new choice pauses first.
    const bool lista = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    if (lista && ultimaBusca().isValid())
        while (ultimaBusca().elapsed() <= QApplication::keyboardInputInterval()) QTest::qWait(10);
    QTest::keyClicks(w, texto);
    QApplication::processEvents();
    if (lista) ultimaBusca().start();
}
// Alt and a letter; a button so pressed shows itself down for a moment before it acts: waited
// for until it has.
void atalho(char letra) {
    tecla(static_cast<Qt::Key>(Qt::Key_A + (letra - 'a')), Qt::AltModifier);
    teste::aguardarBotoesSoltos();
}
// The name of the list form's control that has the focus ("Grade" for the list, "cmd..." for a
// button, "" outside the form).
std::string focado(FrmLista& f) {
    QWidget* w = foco();
    if (!w || !f.isAncestorOf(w)) return "";
    if (w == f.grade()) return "Grade";
    return w->objectName().toStdString();
}

ColecaoCreditos& lista(VUZ& v, const std::string& n) {
    return *dynamic_cast<E_FichaCredito&>(*v.DemonstrativoAberto()->ConteudoFicha(n)).CreditosSelecionados();
}

// Incluir, then the cascade of sheet "11" with the keys alone, down to the first amount: the
// regime by arrows, origin and type by arrows (first item), the year and the month by typing.
// An inclusion already started (by Enter on Incluir, say) goes on from there.
void incluir11(FrmLista& f, bool cumulativo, const QString& ano, const QString& mes) {
    if (f.logica()->modo() != "INCL") atalho('i');
    ASSERT_EQ(f.logica()->modo(), "INCL");
    ASSERT_EQ(focado(f), "Regime");
    tecla(Qt::Key_Down);
    if (!cumulativo) tecla(Qt::Key_Down);
    ASSERT_EQ(focado(f), "Regime");
    tecla(Qt::Key_Tab);
    if (!cumulativo) {
        ASSERT_EQ(focado(f), "Origem");
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
        ASSERT_EQ(focado(f), "Tipo");
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
    }
    ASSERT_EQ(focado(f), "Ano");
    digitar(ano);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(focado(f), "Mes");
    digitar(mes);
    // A typed choice keeps the focus: the rest of the month's name still goes to the list.
    ASSERT_EQ(focado(f), "Mes");
    tecla(Qt::Key_Tab);
}

TEST(TecladoDiferimento, Ficha11IncluiAlteraExcluiSoComTeclado) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        ASSERT_NE(focado(f), "");
        incluir11(f, false, QStringLiteral("2009"), QStringLiteral("ab"));
        EXPECT_EQ(qobject_cast<QComboBox*>(f.controle("Mes"))->currentText(), QStringLiteral("Abril"));
        // Both amounts open: Tab goes through the contribution, then the credit.
        EXPECT_EQ(focado(f), "ContribuicaoAdicionada");
        digitar(QStringLiteral("500"));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(focado(f), "CreditoAdicionado");
        digitar(QStringLiteral("200"));
        atalho('o');
        EXPECT_TRUE(p.exibidas().empty());
        ASSERT_EQ(lista(vuz, "11").Count(), 1);
        EXPECT_EQ(lista(vuz, "11").Item(1)->ContribuicaoAdicionada(), "500,00");
        EXPECT_EQ(lista(vuz, "11").Item(1)->CreditoAdicionado(), "200,00");
        // After OK the list has the focus, and the buttons' letters work from it.
        EXPECT_EQ(focado(f), "Grade");
        atalho('a');
        EXPECT_EQ(f.logica()->modo(), "ALTE");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(focado(f), "ContribuicaoAdicionada");
        digitar(QStringLiteral("750"));
        atalho('o');
        EXPECT_EQ(lista(vuz, "11").Item(1)->ContribuicaoAdicionada(), "750,00");
        EXPECT_EQ(focado(f), "Grade");
        // Cancelar gives the focus back to the list too.
        atalho('a');
        atalho('c');
        EXPECT_EQ(f.logica()->modo(), "");
        EXPECT_EQ(focado(f), "Grade");
        // Excluir ("Ex&cluir": Cancelar, its letter's twin, is hidden), answered Yes.
        atalho('c');
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("001460")});
        EXPECT_EQ(lista(vuz, "11").Count(), 0);
        EXPECT_EQ(focado(f), "cmdIncluir");
    }));
}

TEST(TecladoDiferimento, Ficha11MesDigitadoNoRegimeCumulativo) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        incluir11(f, true, QStringLiteral("2009"), QStringLiteral("mai"));
        EXPECT_EQ(qobject_cast<QComboBox*>(f.controle("Mes"))->currentText(), QStringLiteral("Maio"));
        // The one amount just opened is the next Tab stop, then OK.
        EXPECT_EQ(focado(f), "ContribuicaoAdicionada");
        tecla(Qt::Key_Tab);
        EXPECT_EQ(focado(f), "cmdOK");
        // A month chosen in the open list takes the focus to the amount at once.
        tecla(Qt::Key_Backtab);
        tecla(Qt::Key_Backtab);
        ASSERT_EQ(focado(f), "Mes");
        escolherAberta(f, "Mes", QStringLiteral("Junho"));
        EXPECT_EQ(focado(f), "ContribuicaoAdicionada");
    }));
}

// Each message of a sheet's OK: the entry as the keys leave it, then OK; the field the message
// is about has the focus, and the digits typed next reach it.
struct CasoMensagem {
    const char* nome;
    const char* ficha;
    std::function<void(FrmLista&, VUZ&)> preparar;  // from the sheet opened to the entry before OK
    const char* codigo;
    const char* campo;  // the control focused after the message
};

// Incluir on "12", then the regime, origin and type with the keys, down to the first amount.
void incluir12(FrmLista& f, bool cumulativo) {
    atalho('i');
    ASSERT_EQ(focado(f), "Regime");
    tecla(Qt::Key_Down);
    if (!cumulativo) tecla(Qt::Key_Down);
    tecla(Qt::Key_Tab);
    if (!cumulativo) {
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
    }
    ASSERT_EQ(focado(f), "ContribuicaoDiferida");
}

TEST(TecladoDiferimento, FocoDepoisDeCadaMensagemDe11E12) {
    const CasoMensagem casos[] = {
        {"11 contribuição vazia", "11", [](FrmLista& f, VUZ&) { incluir11(f, true, "2009", "mai"); }, "110060",
         "ContribuicaoAdicionada"},
        {"11 contribuição vazia, não-cumulativo", "11",
         [](FrmLista& f, VUZ&) { incluir11(f, false, "2009", "mai"); }, "110020", "ContribuicaoAdicionada"},
        {"11 crédito maior", "11",
         [](FrmLista& f, VUZ&) {
             incluir11(f, false, "2009", "mai");
             digitar("100");
             tecla(Qt::Key_Tab);
             digitar("150");
         },
         "110030", "CreditoAdicionado"},
        {"11 período posterior", "11",
         [](FrmLista& f, VUZ&) {
             incluir11(f, true, "2009", "jul");
             digitar("100");
         },
         "110050", "Mes"},
        {"11 já informado", "11",
         [](FrmLista& f, VUZ&) {
             incluir11(f, true, "2009", "mai");
             digitar("10");
             atalho('o');
             incluir11(f, true, "2009", "mai");
             digitar("100");
         },
         "110070", "Regime"},
        {"11 valor que a ficha recusa", "11",
         [](FrmLista& f, VUZ&) {
             incluir11(f, true, "2009", "abr");
             digitar("999999999999");
             atalho('o');
             incluir11(f, true, "2009", "mai");
             digitar("999999999999");
         },
         "000010", "ContribuicaoAdicionada"},
        {"12 contribuição vazia", "12", [](FrmLista& f, VUZ&) { incluir12(f, false); }, "120010",
         "ContribuicaoDiferida"},
        {"12 contribuição vazia, cumulativo", "12", [](FrmLista& f, VUZ&) { incluir12(f, true); }, "120040",
         "ContribuicaoDiferida"},
        {"12 crédito maior", "12",
         [](FrmLista& f, VUZ&) {
             incluir12(f, false);
             digitar("100");
             tecla(Qt::Key_Tab);
             digitar("150");
         },
         "120020", "CreditoDiferidoMes"},
        {"12 já informado", "12",
         [](FrmLista& f, VUZ&) {
             incluir12(f, true);
             digitar("10");
             atalho('o');
             incluir12(f, true);
             digitar("100");
         },
         "120050", "Regime"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaTeclado p;
        EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
            vuz.DemonstrativoAberto()->RegimeApuracao("2");
            FrmLista& f = abrirLista(vuz, c.ficha);
            c.preparar(f, vuz);
            if (HasFatalFailure()) return;
            const int antes = lista(vuz, c.ficha).Count();
            p.exibidas();
            atalho('o');
            EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem(c.codigo)});
            EXPECT_EQ(focado(f), c.campo);
            EXPECT_EQ(f.logica()->modo(), "INCL");
            EXPECT_EQ(lista(vuz, c.ficha).Count(), antes);
        }));
    }
}

TEST(TecladoDiferimento, Ficha12DigitosDepoisDaMensagemChegamAoValor) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "12");
        incluir12(f, true);
        atalho('o');
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("120040")});
        digitar(QStringLiteral("75"));
        atalho('o');
        EXPECT_TRUE(p.exibidas().empty());
        ASSERT_EQ(lista(vuz, "12").Count(), 1);
        EXPECT_EQ(lista(vuz, "12").Item(1)->ContribuicaoDiferida(), "75,00");
        EXPECT_EQ(focado(f), "Grade");
    }));
}

TEST(TecladoDiferimento, Ficha12FocoDaContribuicaoEsperaQueElaAbra) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "12");
        atalho('i');
        // The contribution asks for the focus at once, but is locked: the regime has it meanwhile.
        EXPECT_EQ(focado(f), "Regime");
        escolherAberta(f, "Regime", QStringLiteral("Não-Cumulativo"));
        EXPECT_EQ(focado(f), "Regime");
        tecla(Qt::Key_Tab);
        escolherAberta(f, "Origem", cINTERNO);
        EXPECT_EQ(focado(f), "Origem");
        tecla(Qt::Key_Tab);
        // The type opens the contribution, which takes the focus it asked for.
        escolherAberta(f, "Tipo", cTIPO1);
        EXPECT_EQ(focado(f), "ContribuicaoDiferida");
    }));
}

TEST(TecladoDiferimento, CliqueNoValorZeroSelecionaComoTab) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        for (bool duplo : {false, true}) {
            SCOPED_TRACE(duplo ? "clique duplo" : "clique");
            incluir11(f, false, QStringLiteral("2009"), duplo ? QStringLiteral("jun") : QStringLiteral("mai"));
            auto* credito = qobject_cast<CampoDecimal*>(f.controle("CreditoAdicionado"));
            ASSERT_EQ(credito->text(), QStringLiteral("0,00"));
            // The click lands before the zero, where the caret would go.
            const QPoint antesDoZero(credito->width() - credito->fontMetrics().horizontalAdvance("0,00") - 4,
                                     credito->height() / 2);
            if (duplo) QTest::mouseDClick(credito, Qt::LeftButton, {}, antesDoZero);
            else QTest::mouseClick(credito, Qt::LeftButton, {}, antesDoZero);
            QApplication::processEvents();
            ASSERT_EQ(foco(), credito);
            EXPECT_EQ(credito->selectedText(), credito->text());
            digitar(QStringLiteral("500"));
            tecla(Qt::Key_Backtab);
            digitar(QStringLiteral("900"));
            atalho('o');
            ASSERT_TRUE(p.exibidas().empty());
            EXPECT_EQ(lista(vuz, "11").Item(lista(vuz, "11").Count())->CreditoAdicionado(), "500,00");
            // In the field Tab selected, the first click keeps the selection; the second places
            // the caret.
            atalho('a');
            tecla(Qt::Key_Tab);
            ASSERT_EQ(foco(), credito);
            QTest::mouseClick(credito, Qt::LeftButton, {}, QPoint(credito->width() - 3, credito->height() / 2));
            EXPECT_EQ(credito->selectedText(), credito->text());
            QTest::mouseClick(credito, Qt::LeftButton, {}, QPoint(credito->width() - 3, credito->height() / 2));
            EXPECT_FALSE(credito->hasSelectedText());
            atalho('c');
        }
    }));
}

// From the list of "11" and "12", Tab and Shift+Tab go on to the sheet's other controls, as in
// the other grids, instead of walking the list's cells.
TEST(TecladoDiferimento, TabSaiDaListaDe11E12) {
    for (const char* ficha : {"11", "12"}) {
        SCOPED_TRACE(ficha);
        ProgramaTeclado p;
        EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
            FrmLista& f = abrirLista(vuz, ficha);
            if (std::string(ficha) == "11") incluir11(f, true, QStringLiteral("2009"), QStringLiteral("mai"));
            else incluir12(f, true);
            digitar(QStringLiteral("10"));
            atalho('o');
            ASSERT_TRUE(p.exibidas().empty());
            ASSERT_EQ(focado(f), "Grade");
            tecla(Qt::Key_Tab);
            EXPECT_EQ(focado(f), "cmdIncluir");
            f.grade()->setFocus();
            tecla(Qt::Key_Backtab);
            EXPECT_EQ(focado(f), "cmdExcluir");
            // Shift+Tab back from Incluir reaches the list again.
            f.botao("Incluir")->setFocus();
            tecla(Qt::Key_Backtab);
            EXPECT_EQ(focado(f), "Grade");
        }));
    }
}

// Enter on a focused button presses it, as Space does: Incluir starts an inclusion and OK
// includes the record (Return, or Enter of the keypad). So in a dialog without a default
// button: Cancelar of "Novo Demonstrativo".
TEST(TecladoDiferimento, EnterNoBotaoFocadoOPressiona) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        ASSERT_EQ(focado(f), "cmdIncluir");
        tecla(Qt::Key_Return);
        incluir11(f, true, QStringLiteral("2009"), QStringLiteral("mai"));
        digitar(QStringLiteral("500"));
        for (int i = 0; i < 10 && focado(f) != "cmdOK"; ++i) tecla(Qt::Key_Tab);
        ASSERT_EQ(focado(f), "cmdOK");
        tecla(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(p.exibidas().empty());
        EXPECT_EQ(f.logica()->modo(), "");
        ASSERT_EQ(lista(vuz, "11").Count(), 1);
        EXPECT_EQ(lista(vuz, "11").Item(1)->ContribuicaoAdicionada(), "500,00");
        EXPECT_EQ(focado(f), "Grade");

        FrmDemonstrativoNovo novo(nullptr, &j);
        novo.show();
        QApplication::processEvents();
        auto* cancelar = novo.findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
        ASSERT_NE(cancelar, nullptr);
        cancelar->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_FALSE(novo.isVisible());
        EXPECT_EQ(novo.result(), QDialog::Rejected);
    }));
}

// Enter as the window system gives it, with its time stamp, to the control that has the focus.
void teclaDoSistema(QEvent::Type tipo, bool repeticao, unsigned long tempo) {
    teste::teclaDoSistema(Qt::Key_Return, QStringLiteral("\r"), tipo, repeticao, tempo);
}

// Enter held down on Excluir of a list with three records: the question "001460" appears at
// the first press, and the key's repeats answer nothing in it, whether the window system flags
// them or gives each as a release and a press at one time stamp. Only a fresh press (the key let
// go and pressed again) answers, and one record goes.
TEST(TecladoDiferimento, EnterPresoNaoRespondeAPerguntaDeExclusao) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        encherCreditos(dynamic_cast<E_FichaCredito&>(*vuz.DemonstrativoAberto()->ConteudoFicha("11")), "11", 3);
        FrmLista& f = abrirLista(vuz, "11");
        ASSERT_EQ(f.grade()->model()->rowCount(), 3);
        // The desktop's own question box.
        F_Servicos().Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemQt>(&j));
        f.botao("Excluir")->setFocus();
        ASSERT_EQ(focado(f), "cmdExcluir");
        bool perguntou = false;
        QTimer::singleShot(0, [&] {
            auto* pergunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pergunta, nullptr);
            QApplication::setActiveWindow(pergunta);
            if (!pergunta->isAncestorOf(foco())) {
                ADD_FAILURE() << "a pergunta não tem o foco";
                pergunta->reject();
                return;
            }
            perguntou = true;
            unsigned long t = 1000;
            for (int i = 0; i < 10; ++i) teclaDoSistema(QEvent::KeyPress, true, t += 33);
            for (int i = 0; i < 10; ++i) {
                teclaDoSistema(QEvent::KeyRelease, false, t += 33);
                teclaDoSistema(QEvent::KeyPress, false, t);
            }
            EXPECT_TRUE(pergunta->isVisible());
            EXPECT_EQ(lista(vuz, "11").Count(), 3);
            teclaDoSistema(QEvent::KeyRelease, false, t += 33);
            teclaDoSistema(QEvent::KeyPress, false, t += 250);
        });
        teclaDoSistema(QEvent::KeyPress, false, 900);
        EXPECT_TRUE(perguntou);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(lista(vuz, "11").Count(), 2);
    }));
}

// Closing the program (the window's close button, Alt+F4) while a record is being included
// asks first: "Não" keeps the program and the record being typed, "Sim" closes it, the record
// left out.
TEST(TecladoDiferimento, FecharOProgramaComRegistroEmEdicaoPerguntaAntes) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        FrmLista& f = abrirLista(vuz, "11");
        incluir11(f, true, QStringLiteral("2009"), QStringLiteral("mai"));
        digitar(QStringLiteral("500"));
        QWidget* campo = foco();
        const std::string pergunta = F_Servicos().Mensagem()->obtemTextoMensagemErro("001480", std::string("11"));
        p.exibidas();
        p.caixa->respostas = {Botao::cNAO};
        EXPECT_FALSE(j.close());
        ASSERT_EQ(p.caixa->exibidas.size(), 1u);
        EXPECT_EQ(p.caixa->exibidas[0].estilo, Botao::cSIM_NAO | Botao::cPERGUNTA | Botao::cPADRAO_2);
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{pergunta});
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(f.logica()->modo(), "INCL");
        EXPECT_EQ(qobject_cast<CampoDecimal*>(campo)->text(), QStringLiteral("500"));
        const std::string arquivo = vuz.DemonstrativoAberto()->nomeArquivo();
        p.caixa->respostas = {Botao::cSIM};
        EXPECT_TRUE(j.close());
        EXPECT_EQ(p.exibidas(), std::vector<std::string>{pergunta});
        EXPECT_FALSE(j.isVisible());
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        // The statement was saved on the way out, without the record.
        std::ifstream entrada(arquivo, std::ios::binary);
        const std::string gravado{std::istreambuf_iterator<char>(entrada), {}};
        EXPECT_NE(gravado.find("\r\nR01 "), std::string::npos);
        EXPECT_EQ(gravado.find("\r\nR11 "), std::string::npos);
    }));
}

// A click right of what a list form's masked field holds puts the caret on its first empty
// place, so the digits typed there all land: the succeeded company's CNPJ on "13B", "27A" and
// "26A", the event's date on "27A" and "26A", the paying source's CNPJ on "30"; empty and half
// typed.
TEST(TecladoDiferimento, CliqueAlemDoDigitadoNosCamposComMascara) {
    struct Caso {
        const char* ficha;
        const char* campo;
        std::string antes, digitos;
    };
    const Caso casos[] = {
        {"13B", "CNPJ", "", "33000167000101"}, {"13B", "CNPJ", "33000167", "000101"},
        {"27A", "CNPJ", "", "33000167000101"}, {"27A", "Data", "", "15062009"},
        {"27A", "Data", "1506", "2009"},       {"26A", "CNPJ", "330001670", "00101"},
        {"26A", "Data", "15", "062009"},       {"30", "CNPJ", "", "33000167000101"},
        {"30", "CNPJ", "3300016700", "0101"},
    };
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.ficha) + " " + c.campo + " depois de \"" + c.antes + "\"");
            if (vuz.NumeroFichaAtiva() != c.ficha) {
                if (FrmLista* aberta = formularioLista(vuz); aberta && aberta->logica()->modo() != "") clicar(*aberta, "Cancelar");
                abrirLista(vuz, c.ficha);
            }
            FrmLista& f = *formularioLista(vuz);
            if (f.logica()->modo() == "") clicar(f, "Incluir");
            auto* campo = qobject_cast<CampoMascara*>(f.controle(c.campo));
            ASSERT_NE(campo, nullptr);
            ASSERT_TRUE(f.recipiente(c.campo)->isEnabled());
            completarDepoisDoClique(campo, c.antes, c.digitos);
            if (HasFatalFailure()) return;
            EXPECT_EQ(f.logica()->campo(c.campo).digitos, c.antes + c.digitos);
        }
    }));
}

// Where the click lands in an amount field: before its first digit, or past its last one.
enum class Lugar { Inicio, Fim };
void clicarValor(CampoDecimal* c, Lugar lugar) {
    const int x = lugar == Lugar::Inicio ? c->width() - c->fontMetrics().horizontalAdvance(c->text()) - 5 : c->width() - 3;
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, c->height() / 2));
    QApplication::processEvents();
}

// The amounts of the list sheets, whatever gave them the focus: Tab, the program after a choice
// or after a message, Alterar. The click that follows keeps the whole amount selected, so the
// digits typed replace it (a caret there made "0,00" and 500 into 5.000,00, 200,00 into
// 500.200,00, or dropped the digits past the decimals); a second click places the caret, and a
// digit typed before a zero amount's zero takes its place.
TEST(TecladoDiferimento, ValorComFocoDoProgramaOuDoTabTrocadoPeloQueSeDigita) {
    struct Caso {
        const char* nome;
        const char* ficha;
        // From the sheet opened to the focus in `campo`, as the program or the keys leave it.
        std::function<void(FrmLista&, ProgramaTeclado&)> preparar;
        const char* campo;
        const char* textoAntes;  // the field's text when the click comes
        Lugar lugar;
        bool segundoClique;  // a second click, before the digits, places the caret first
        const char* digitos;
        const char* gravado;
    };
    auto incluirMes = [](FrmLista& f, ProgramaTeclado&) {
        atalho('i');
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Tab);
        digitar(QStringLiteral("2009"));
        tecla(Qt::Key_Tab);
        // The month chosen in the open list: the program takes the focus to the amount.
        escolherAberta(f, "Mes", QStringLiteral("Maio"));
    };
    auto alterar11 = [](FrmLista& f, ProgramaTeclado& p) {
        incluir11(f, true, QStringLiteral("2009"), QStringLiteral("mai"));
        digitar(QStringLiteral("200"));
        atalho('o');
        ASSERT_TRUE(p.exibidas().empty());
        atalho('a');
    };
    auto alterar30 = [](FrmLista& f, ProgramaTeclado& p) {
        clicar(f, "Incluir");
        digitarMascara(f, "CNPJ", QStringLiteral("33000167000101"));
        escolher(f, "Receita", QStringLiteral("3746 - Cofins - Retenção na fonte sobre pagamentos por aquisição de autopeças"));
        digitarValor(f, "BaseCalculo", QStringLiteral("5000"));
        digitarValor(f, "CofinsRetida", QStringLiteral("3"));
        clicar(f, "OK");
        ASSERT_TRUE(p.exibidas().empty());
        atalho('a');
    };
    auto mensagem12 = [](FrmLista& f, ProgramaTeclado& p) {
        incluir12(f, true);
        atalho('o');
        ASSERT_EQ(p.exibidas(), std::vector<std::string>{textoMensagem("120040")});
    };
    const Caso casos[] = {
        {"11 Tab", "11",
         [](FrmLista& f, ProgramaTeclado&) {
             incluir11(f, false, QStringLiteral("2009"), QStringLiteral("mai"));
             digitar(QStringLiteral("900"));
             tecla(Qt::Key_Tab);
         },
         "CreditoAdicionado", "0,00", Lugar::Fim, false, "500", "500,00"},
        {"11 depois da escolha do mês", "11", incluirMes, "ContribuicaoAdicionada", "0,00", Lugar::Fim, false, "500",
         "500,00"},
        {"11 Alterar", "11", alterar11, "ContribuicaoAdicionada", "200,00", Lugar::Inicio, false, "500", "500,00"},
        {"12 depois da mensagem", "12", mensagem12, "ContribuicaoDiferida", "0,00", Lugar::Fim, false, "500", "500,00"},
        {"12 segundo clique antes do zero", "12", mensagem12, "ContribuicaoDiferida", "0,00", Lugar::Inicio, true, "5",
         "5,00"},
        {"30 Alterar", "30", alterar30, "BaseCalculo", "5000,00", Lugar::Inicio, false, "7", "7,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramaTeclado p;
        EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ&, VUZ& vuz) {
            vuz.DemonstrativoAberto()->RegimeApuracao("2");
            FrmLista& f = abrirLista(vuz, c.ficha);
            c.preparar(f, p);
            auto* campo = qobject_cast<CampoDecimal*>(f.controle(c.campo));
            ASSERT_NE(campo, nullptr);
            ASSERT_EQ(foco(), campo);
            ASSERT_EQ(campo->text(), QString::fromUtf8(c.textoAntes));
            clicarValor(campo, c.lugar);
            EXPECT_EQ(campo->selectedText(), campo->text());
            if (c.segundoClique) {
                clicarValor(campo, Lugar::Inicio);
                EXPECT_FALSE(campo->hasSelectedText());
                EXPECT_EQ(campo->cursorPosition(), 0);
            }
            digitar(QString::fromUtf8(c.digitos));
            EXPECT_EQ(campo->text(), QString::fromUtf8(c.segundoClique ? c.gravado : c.digitos));
            atalho('o');
            EXPECT_TRUE(p.exibidas().empty());
            ASSERT_EQ(f.logica()->modo(), "");
            ASSERT_TRUE(campo->valor().has_value());
            EXPECT_EQ(campo->valor()->formatar(2), c.gravado);
            if (std::string(c.ficha) == "30") {
                auto& retidos = *dynamic_cast<E_FichaRetido&>(*vuz.DemonstrativoAberto()->ConteudoFicha("30")).RetidosSelecionados();
                EXPECT_EQ(retidos.Item(1)->BaseCalculo(), c.gravado);
            } else {
                auto& l = lista(vuz, c.ficha);
                const auto& r = *l.Item(l.Count());
                const std::string gravado = std::string(c.campo) == "CreditoAdicionado"      ? r.CreditoAdicionado()
                                            : std::string(c.campo) == "ContribuicaoDiferida" ? r.ContribuicaoDiferida()
                                                                                              : r.ContribuicaoAdicionada();
                EXPECT_EQ(gravado, c.gravado);
            }
        }));
    }
}

TEST(TecladoDiferimento, F6LevaAArvoreEEnterAbreAFicha) {
    ProgramaTeclado p;
    EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
        // The PIS/Pasep folder's sheets in the tree, sheet "11" open.
        vuz.Arvore().selecionaPasta(j, 2);
        QApplication::processEvents();
        const int posicao11 = [&] {
            for (int i = 1; i <= j.quantidadeNos(); ++i)
                if (j.tagNo(i) == "11") return i;
            return 0;
        }();
        ASSERT_GT(posicao11, 0);
        ASSERT_EQ(j.tagNo(posicao11 + 1), "12");
        vuz.Arvore().selecionaFicha(j, posicao11);
        QApplication::processEvents();
        FrmLista* f = formularioLista(vuz);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(focado(*f), "");
        const QWidget* naFicha = foco();

        tecla(Qt::Key_F6);
        ASSERT_EQ(foco(), j.arvore());
        EXPECT_EQ(j.arvore()->currentItem(), j.arvore()->topLevelItem(posicao11 - 1));
        const QImage arvoreComFoco = j.arvore()->grab().toImage();
        capturar(j, "janela_principal_arvore_com_foco");
        // F6 again: back to the control the sheet had.
        tecla(Qt::Key_F6);
        EXPECT_EQ(foco(), naFicha);
        {
            // The tree shows whether it has the keyboard: framed with it, and its sheet's node in
            // the highlight colour only then (the selection stays where it was).
            const QImage semFoco = j.arvore()->grab().toImage();
            EXPECT_GT(bordaAlterada(arvoreComFoco, semFoco), 0.9);
            const QRect no = j.arvore()->visualItemRect(j.arvore()->currentItem());
            const QPoint fundo = j.arvore()->viewport()->mapTo(j.arvore(), QPoint(no.right() - 2, no.center().y()));
            const QColor com = arvoreComFoco.pixelColor(fundo), sem = semFoco.pixelColor(fundo);
            EXPECT_GT(std::abs(com.blue() - sem.blue()) + std::abs(com.red() - sem.red()), 96)
                << com.name().toStdString() << " " << sem.name().toStdString();
            // Without the keyboard the node stands in grey with the tree's own dark text, as
            // plainly readable as a node not selected: its caption's darkest pixels are as dark.
            EXPECT_EQ(sem, QColor(0xD4, 0xD0, 0xC8)) << sem.name().toStdString();
            const auto maisEscuro = [&](const QImage& imagem, QTreeWidgetItem* item) {
                const QRect r = j.arvore()->visualItemRect(item).translated(j.arvore()->viewport()->mapTo(j.arvore(), QPoint(0, 0)));
                int menor = 3 * 255;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor c = imagem.pixelColor(x, y);
                        menor = std::min(menor, c.red() + c.green() + c.blue());
                    }
                return menor;
            };
            QTreeWidgetItem* outro = j.arvore()->topLevelItem(j.arvore()->indexOfTopLevelItem(j.arvore()->currentItem()) + 1);
            ASSERT_NE(outro, nullptr);
            EXPECT_LE(maisEscuro(semFoco, j.arvore()->currentItem()), maisEscuro(semFoco, outro) + 60);
            EXPECT_LE(maisEscuro(semFoco, j.arvore()->currentItem()), 3 * 64);
        }

        // While a record is edited the pane is locked: F6 stays in the sheet.
        atalho('i');
        const QWidget* editando = foco();
        tecla(Qt::Key_F6);
        EXPECT_EQ(foco(), editando);
        atalho('c');

        // In the tree the arrows choose and Enter opens, the focus going into the sheet opened.
        tecla(Qt::Key_F6);
        tecla(Qt::Key_Down);
        EXPECT_EQ(vuz.NumeroFichaAtiva(), "11");
        tecla(Qt::Key_Return);
        EXPECT_EQ(vuz.NumeroFichaAtiva(), "12");
        FrmLista* f12 = formularioLista(vuz);
        ASSERT_NE(f12, nullptr);
        EXPECT_NE(focado(*f12), "");
        // Tab from the tree goes on into the sheet: no button of the toolbar takes the keyboard
        // (the print button would print the sheet on the Space that follows).
        tecla(Qt::Key_F6);
        ASSERT_EQ(foco(), j.arvore());
        tecla(Qt::Key_Tab);
        EXPECT_TRUE(f12->isAncestorOf(foco())) << foco()->objectName().toStdString();
        for (QWidget* b : j.findChild<QToolBar*>(QStringLiteral("Toolbar"))->findChildren<QAbstractButton*>())
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        // In the tree Alt+A is the menu's: the Ajuda menu opens.
        tecla(Qt::Key_F6);
        ASSERT_EQ(foco(), j.arvore());
        tecla(Qt::Key_A, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("mnuAjuda"));
        menu->close();
        QApplication::processEvents();
        // The folder buttons stand before the tree: Shift+Tab reaches the last one, Space opens
        // its folder and first sheet.
        QApplication::setActiveWindow(&j);
        j.arvore()->setFocus();
        tecla(Qt::Key_Backtab);
        ASSERT_EQ(foco(), j.botaoPastaWidget(4));
        {
            // The button reached by the keyboard shows it: its look differs from the same
            // button without the focus.
            QPushButton* botao = j.botaoPastaWidget(4);
            const QImage comFoco = botao->grab().toImage();
            j.arvore()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QImage semFoco = botao->grab().toImage();
            EXPECT_NE(comFoco, semFoco);
            botao->setFocus(Qt::BacktabFocusReason);
            QApplication::processEvents();
            ASSERT_EQ(foco(), botao);
        }
        tecla(Qt::Key_Space);
        EXPECT_EQ(vuz.Arvore().PastaSelecionada(), 4);
        EXPECT_EQ(vuz.NumeroFichaAtiva(), j.tagNo(1));
        ASSERT_NE(formularioLista(vuz), nullptr);
        EXPECT_NE(focado(*formularioLista(vuz)), "");
    }));
}

}  // namespace

