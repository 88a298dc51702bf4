// Sheets "11" and "12" worked with the keyboard alone in the running program (offscreen): every
// key goes to the control that has the focus, as the user's would. An inclusion, an alteration
// and a deletion through Alt and the buttons' letters; where the focus stands after Incluir, a
// typed choice, OK, Cancelar and each message of the two sheets; a click into an amount showing
// "0,00"; F6 between the sheet and the tree, Enter in the tree, Shift+Tab and Space to a folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include "model/motor/E_FichaCredito.h"
#include "sheets/credits/ProgramaListas.h"
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

const QString cINTERNO = QStringLiteral("Aquisição no Mercado Interno");
const QString cTIPO1 = QStringLiteral("Vinculado à Receita Tributada no Mercado Interno");

struct ProgramaTeclado : ProgramaListas {
    ProgramaTeclado()
        : ProgramaListas([] {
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
void digitar(const QString& texto) {
    QWidget* w = foco();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, texto);
    QApplication::processEvents();
}
// Alt and a letter; a button so pressed shows itself down for a moment before it acts.
void atalho(char letra) {
    tecla(static_cast<Qt::Key>(Qt::Key_A + (letra - 'a')), Qt::AltModifier);
    QTest::qWait(200);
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
void incluir11(FrmLista& f, bool cumulativo, const QString& ano, const QString& mes) {
    atalho('i');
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
            // A second click, in the field that has the focus, places the caret.
            atalho('a');
            tecla(Qt::Key_Tab);
            ASSERT_EQ(foco(), credito);
            QTest::mouseClick(credito, Qt::LeftButton, {}, QPoint(credito->width() - 3, credito->height() / 2));
            EXPECT_FALSE(credito->hasSelectedText());
            atalho('c');
        }
    }));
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
        // F6 again: back to the control the sheet had.
        tecla(Qt::Key_F6);
        EXPECT_EQ(foco(), naFicha);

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
