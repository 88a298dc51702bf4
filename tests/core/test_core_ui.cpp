// Desktop layer of the core: the amount-cell editor, the transmission dialog, the help viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QLabel>
#include <QPushButton>

#include "core/S_Ajuda.h"
#include "core/TabelasReferencia.h"
#include "core/ui/FiltroTeclasQt.h"
#include "core/ui/FrmMsgErroZivuda.h"
#include "core/ui/VisualizadorAjudaQt.h"

namespace {

using namespace zezav;

QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "test_core_ui";
    static char* argv[] = {nome, nullptr};
    // Never destroyed: the application must outlive every static of the test program.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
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

TEST(VisualizadorAjudaQtTeste, AbreNoTopicoEFecha) {
    aplicacao();
    auto v = std::make_shared<VisualizadorAjudaQt>();
    S_Ajuda ajuda;
    ajuda.Visualizador(v);
    contextoTabelas().arquivoAjuda = std::string(ZEZAV_PROGRAMA) + "/VERIRUZ24.chm";
    ajuda.Abrir(0, S_Ajuda::contextoPorFicha("23B"));
    ASSERT_TRUE(v->aberto());
    EXPECT_EQ(v->janela()->property("contextoAjuda").toInt(), 157);
    EXPECT_TRUE(v->janela()->windowTitle().startsWith(QStringLiteral("ZEZAV")));
    EXPECT_TRUE(v->janela()->windowTitle().endsWith(QStringLiteral("Ajuda")));
    EXPECT_TRUE(v->janela()->navegador->toHtml().contains(QStringLiteral("Empresas Sucedidas")));
    v->fechar();
    EXPECT_FALSE(v->aberto());

    // F1 in a field of a sheet window opens the sheet's topic.
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    instalarTeclaAjuda(&janela, &ajuda, [] { return int{S_Ajuda::contextoPorFicha("13B")}; });
    QTest::keyClick(campo, Qt::Key_F1);
    ASSERT_TRUE(v->aberto());
    EXPECT_EQ(v->janela()->property("contextoAjuda").toInt(), 127);
    v->fechar();
    contextoTabelas().arquivoAjuda.clear();
}

}  // namespace
