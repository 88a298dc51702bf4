// The desktop printer (PDF files) and the printing progress window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <random>

#include "Pdf.h"
#include "printing/A_ConfigurarImpressao.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "servicos/F_Servicos.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"

namespace {

using namespace zezav;
namespace fs = std::filesystem;

const fs::path cCAPTURAS = ZEZAV_CAPTURAS;

QApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "test_impressao_ui";
    static char* argv[] = {nome, nullptr};
    // Never destroyed: the application must outlive every static of the test program.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class PastaTemporaria {
public:
    PastaTemporaria() {
        mPasta = fs::temp_directory_path() / ("zezav-pdf-" + std::to_string(std::random_device{}()));
        fs::create_directories(mPasta);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        fs::remove_all(mPasta, ec);
    }
    const fs::path& operator()() const { return mPasta; }

private:
    fs::path mPasta;
};

TEST(ImpressoraQt, MetricasDaFonteSaoAsDoMotor) {
    aplicacao();
    PastaTemporaria pasta;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((pasta() / "m.pdf").string()));
    const double porColuna = printer.resolution() / MetricaFonte::cCOLUNAS_POR_POLEGADA;
    const double porLinha = printer.resolution() / MetricaFonte::cLINHAS_POR_POLEGADA;
    const std::string amostra = "ÁÉÍÓÚÇÃÕÂÊÔÀÜ áéíóúçãõâêôàü Nº ª 0123456789 MINISTÉRIO Ação -/.,:#";
    for (double tamanho : {8.0, 10.0}) {
        for (bool negrito : {false, true}) {
            SCOPED_TRACE(std::to_string(tamanho) + (negrito ? " negrito" : ""));
            ImpressoraQt impressora;
            impressora.FontName("Courier New");
            impressora.FontSize(tamanho);
            impressora.FontBold(negrito);
            const QFont fonte = impressora.fonte(&printer);
            EXPECT_EQ(QFontInfo(fonte).family(), QStringLiteral("Liberation Mono"));
            QFontMetricsF m(fonte, &printer);
            // Every character, accented or not, advances one character width of the engine.
            const double largura = MetricaFonte::larguraTexto(amostra, tamanho) * porColuna;
            EXPECT_NEAR(m.horizontalAdvance(QString::fromUtf8(amostra.c_str())), largura, porColuna * 0.05);
            for (QChar c : QString::fromUtf8(amostra.c_str()))
                EXPECT_NEAR(m.horizontalAdvance(QString(10, c)) / 10, MetricaFonte::larguraCaractere(tamanho) * porColuna,
                            porColuna * 0.005)
                    << QString(c).toStdString();
            EXPECT_NEAR(impressora.TextWidth(amostra), MetricaFonte::larguraTexto(amostra, tamanho), 1e-12);
            const double altura = impressora.TextHeight("x") * porLinha;
            EXPECT_NEAR(m.ascent() + m.descent(), altura, altura * 0.01);
        }
    }
    EXPECT_DOUBLE_EQ(MetricaFonte::larguraCaractere(10), 1.0);
    EXPECT_DOUBLE_EQ(MetricaFonte::larguraCaractere(8), 0.8);
}

TEST(ImpressoraQt, PdfsNumeradosSemSobrescrever) {
    aplicacao();
    PastaTemporaria pasta;
    {
        std::ofstream(pasta() / "Impressao-0001.pdf") << "de outro";
    }
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta();
    o.somentePdf = true;
    ImpressoraQt impressora(o);
    EXPECT_EQ(impressora.QuantidadeImpressoras(), 1);
    impressora.KillDoc();  // none open: nothing happens
    impressora.EndDoc();
    EXPECT_TRUE(impressora.ultimoPdf().empty());

    impressora.FontName("Courier New");
    impressora.FontSize(10);
    impressora.Print("Primeiro documento");
    impressora.EndDoc();
    EXPECT_EQ(impressora.ultimoPdf().filename(), "Impressao-0002.pdf");
    EXPECT_EQ(teste::executarComando("cat '" + (pasta() / "Impressao-0001.pdf").string() + "'"), "de outro");

    impressora.Print("Descartado");
    impressora.KillDoc();
    EXPECT_FALSE(fs::exists(pasta() / "Impressao-0003.pdf"));

    impressora.CurrentY(30);
    impressora.CurrentX(40);
    impressora.Print("Terceiro");
    impressora.Line(0, 40, 90, 40);
    impressora.NewPage();
    impressora.CurrentX(0);  // the rule left the position at its end
    impressora.CurrentY(0);
    impressora.Print("Segunda página");
    impressora.EndDoc();
    const fs::path terceiro = pasta() / "Impressao-0003.pdf";
    ASSERT_TRUE(fs::exists(terceiro));
    EXPECT_EQ(teste::paginasPdf(terceiro), 2);
    const std::string texto = teste::textoPdf(terceiro);
    EXPECT_NE(texto.find("Terceiro"), std::string::npos);
    EXPECT_NE(texto.find("Segunda página"), std::string::npos) << texto;
    EXPECT_LT(texto.find("Terceiro"), texto.find('\f'));
    // A4 with its quarter-inch margins: 93 columns by 67 lines.
    EXPECT_NEAR(impressora.ScaleWidth(), 93.2, 0.1);
    EXPECT_NEAR(impressora.ScaleHeight(), 67.2, 0.1);
}

TEST(FrmImprimindo, RotuloAntesDoPassoEscEEnterCancelam) {
    aplicacao();
    FrmImprimindo janela(ModoJanelaImpressao::Imprimindo);
    bool visivel = false;
    QString rotulo, titulo;
    int cancelamentos = 0, passos = 0;
    QTimer::singleShot(40, &janela, [&] { QTest::keyClick(&janela, Qt::Key_Escape); });
    QTimer::singleShot(80, &janela, [&] { QTest::keyClick(&janela, Qt::Key_Return); });
    janela.exibir(
        [&] {
            ++passos;
            visivel = janela.isVisible();
            rotulo = janela.Label1->text();
            titulo = janela.windowTitle();
            fs::create_directories(cCAPTURAS);
            janela.grab().save(QString::fromStdString((cCAPTURAS / "FrmImprimindo.png").string()));
            // A click at an event pass of the step is served there.
            QTimer::singleShot(0, janela.CmdCancelar, [&] { janela.CmdCancelar->click(); });
            janela.processarEventos();
        },
        [&] { ++cancelamentos; });
    EXPECT_EQ(passos, 1);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(rotulo, QStringLiteral("Imprimindo..."));
    EXPECT_EQ(titulo, QStringLiteral("Impressão"));
    EXPECT_EQ(cancelamentos, 3);
    EXPECT_TRUE(janela.cancelado());
    EXPECT_FALSE(janela.isVisible());
}

TEST(FrmImprimindo, ModoReciboComTituloProprio) {
    aplicacao();
    FrmImprimindo janela(ModoJanelaImpressao::ReciboImprimindo);
    janela.Caption("Impressão de Pendências");
    bool rodou = false;
    janela.exibir(
        [&] {
            rodou = true;
            EXPECT_EQ(janela.objectName(), QStringLiteral("FrmReciboImprimindo"));
            EXPECT_TRUE(janela.CmdCancelar->isDefault());
            fs::create_directories(cCAPTURAS);
            janela.grab().save(QString::fromStdString((cCAPTURAS / "FrmReciboImprimindo.png").string()));
        },
        [] {});
    EXPECT_TRUE(rodou);
    EXPECT_FALSE(janela.cancelado());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Impressão de Pendências"));
}

TEST(ConfigurarImpressaoQt, OComandoAbreODialogoDoSistema) {
    aplicacao();
    PastaTemporaria pasta;
    registrarImpressao();
    F_Servicos().inicializarServicos();
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta();
    o.somentePdf = true;
    OpcoesImpressaoDesktop desktop;
    desktop.impressora = std::make_shared<ImpressoraQt>(o);
    instalarImpressaoDesktop(*F_Servicos().Impressao(), desktop);

    QString titulo;
    QTimer::singleShot(100, [&] {
        if (auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            titulo = dialogo->windowTitle();
            fs::create_directories(cCAPTURAS);
            dialogo->grab().save(QString::fromStdString((cCAPTURAS / "ConfigurarImpressao.png").string()));
            dialogo->reject();
        }
    });
    A_ConfigurarImpressao().executa();
    EXPECT_EQ(titulo, QStringLiteral("Configurar Impressão"));
    F_Servicos().finalizarServicos();
}

}  // namespace
