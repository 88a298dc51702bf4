// The desktop printer (PDF files) and the printing progress window, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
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

#include "FixturaRecibo.h"
#include "Pdf.h"
#include "comum/ProgramaTemporario.h"
#include "core/Mensagem.h"
#include "core/S_Ajuda.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "printing/A_ImprimirRecibo.h"
#include "printing/A_ImprimirRelacaoPendencias.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "printing/A_ConfigurarImpressao.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "servicos/F_Servicos.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"
#include "core/ui/TraducaoQt.h"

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

using teste::PastaTemporaria;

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
    // The PDF folder of the desktop's printer goes in this program folder.
    teste::ProgramaTemporario programa;
    registrarImpressao();
    F_Servicos().inicializarServicos();
    // The desktop's own printer, with the help of the program behind F1.
    auto visualizador = std::make_shared<VisualizadorAjudaRoteiro>();
    S_Ajuda ajuda;
    ajuda.Visualizador(visualizador);
    OpcoesImpressaoDesktop desktop;
    desktop.ajuda = &ajuda;
    instalarImpressaoDesktop(*F_Servicos().Impressao(), desktop);
    auto* impressora = dynamic_cast<ImpressoraQt*>(F_Servicos().Impressao()->Impressora().get());
    ASSERT_TRUE(impressora);
    EXPECT_GE(impressora->QuantidadeImpressoras(), 1);  // the PDF folder at least

    // Qt's texts of the dialog in Portuguese, as the program loads them at start.
    ASSERT_TRUE(carregarTraducoesQt(aplicacao()));
    QString titulo;
    QStringList botoes;
    QTimer::singleShot(100, [&] {
        if (auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            titulo = dialogo->windowTitle();
            for (auto* b : dialogo->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty()) botoes << b->text();
            QTest::keyClick(dialogo, Qt::Key_F1);
            fs::create_directories(cCAPTURAS);
            dialogo->grab().save(QString::fromStdString((cCAPTURAS / "ConfigurarImpressao.png").string()));
            dialogo->reject();
        }
    });
    A_ConfigurarImpressao().executa();
    EXPECT_EQ(titulo, QStringLiteral("Configurar Impressão"));
    EXPECT_TRUE(botoes.contains(QStringLiteral("&Imprimir"))) << botoes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(botoes.contains(QStringLiteral("Cancelar")) || botoes.contains(QStringLiteral("&Cancelar")))
        << botoes.join(QLatin1Char('|')).toStdString();
    for (const char* ingles : {"&Print", "Print", "Cancel", "&Cancel", "Properties", "&Properties"})
        EXPECT_FALSE(botoes.contains(QString::fromLatin1(ingles))) << ingles;
    ASSERT_EQ(visualizador->aberturas.size(), 1u);
    EXPECT_EQ(visualizador->aberturas[0].contexto, 8);
    F_Servicos().finalizarServicos();
}

// The lines of a PDF's text that hold every one of the pieces, in order.
bool linhaCom(const std::string& texto, std::initializer_list<std::string> pedacos) {
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        const std::string linha = texto.substr(inicio, fim - inicio);
        std::size_t p = 0;
        bool todos = true;
        for (const auto& pedaco : pedacos) {
            p = linha.find(pedaco, p);
            if (p == std::string::npos) {
                todos = false;
                break;
            }
        }
        if (todos) return true;
        inicio = fim + 1;
    }
    return false;
}

TEST(ImpressaoEmPdf, ReciboNotificacaoERelatorioDeVariasPaginas) {
    aplicacao();
    teste::ProgramaDistribuido programa;
    PastaTemporaria pasta;
    registrarImpressao();
    F_Servicos().inicializarServicos();
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta();
    o.somentePdf = true;
    OpcoesImpressaoDesktop desktop;
    desktop.impressora = std::make_shared<ImpressoraQt>(o);
    desktop.nomePrograma = "Zezav Mensal-Semestral 2.4";
    instalarImpressaoDesktop(*F_Servicos().Impressao(), desktop);

    // A late monthly receipt, through the real progress window: the receipt and its notice.
    {
        Colecao<std::string> lista;
        lista.Add("recibo.DEC");
        A_ImprimirRecibo acao;
        acao.Recibos({[](const std::string&) { return true; }, [](const std::string&) { return teste::reciboAtrasado(); }});
        acao.ListaDeArquivos(lista);
        acao.executaOperacao();
    }
    // A verification report of three pages.
    auto demonstrativo = F_Servicos().PerDemonstrativo()->fabricaDemonstrativo().Construir(teste::chaveDemonstrativo());
    ASSERT_TRUE(demonstrativo);
    demonstrativo->CNPJ("11222333000181");
    demonstrativo->NomeEmpresarial("Companhia de Ação São João Ltda");
    demonstrativo->MesAno("200906");
    demonstrativo->SituacaoEspecial("0");
    demonstrativo->Tipo("0");
    Ficha ficha;
    ficha.Numero("09A");
    ficha.Impressora("Ficha 09A - Cálculo##da Contribuição");
    ficha.Pasta("PIS/PASEP");
    E_ListaPendencias lista;
    for (int i = 1; i <= 45; ++i) {
        auto m = std::make_shared<Mensagem>();
        m->codigo("09" + std::to_string(1000 + i));
        m->Tipo(i % 3 == 0 ? 4 : 2);
        m->Descricao("Pendência número " + std::to_string(i) + " da ficha.");
        auto p = std::make_shared<E_Pendencia>();
        p->Ficha(&ficha);
        p->Linha(static_cast<std::int16_t>(i));
        p->Mensagem(m);
        lista.inserir(p);
    }
    {
        A_ImprimirRelacaoPendencias acao;
        acao.Demonstrativo(demonstrativo.get());
        acao.ListaPendencias(&lista);
        acao.executaOperacao();
    }
    const fs::path recibo = pasta() / "Impressao-0001.pdf", notificacao = pasta() / "Impressao-0002.pdf",
                   relatorio = pasta() / "Impressao-0003.pdf";
    ASSERT_TRUE(fs::exists(recibo) && fs::exists(notificacao) && fs::exists(relatorio));
    EXPECT_FALSE(fs::exists(pasta() / "Impressao-0004.pdf"));
    // Without a printer the user is told where the paper went: once a print window has closed,
    // every file it made.
    ASSERT_EQ(caixa->exibidas.size(), 2u);
    auto& mensagem = *F_Servicos().Mensagem();
    EXPECT_EQ(caixa->exibidas[0].texto, mensagem.obtemTextoMensagemErro("990484", recibo.string() + "\r\n" + notificacao.string()));
    EXPECT_EQ(caixa->exibidas[1].texto, mensagem.obtemTextoMensagemErro("990484", relatorio.string()));
    EXPECT_EQ(caixa->exibidas[1].estilo, Botao::cINFORMACAO);

    const std::string r = teste::textoPdf(recibo);
    EXPECT_EQ(teste::paginasPdf(recibo), 1);
    EXPECT_TRUE(linhaCom(r, {"MINISTÉRIO DA TESMORA", "RECIBO DE ENTREGA DO DEMONSTRATIVO"}));
    EXPECT_TRUE(linhaCom(r, {"CNPJ: 11.222.333/0001-81", "Mês/Ano de Apuração: JAN/2009"}));
    EXPECT_TRUE(linhaCom(r, {"Cofins a Pagar - Regime Cumulativo", "1.500,55"}));
    EXPECT_NE(r.find("61.23.45.67.89.01-23"), std::string::npos);
    EXPECT_TRUE(linhaCom(r, {"Demonstrativo recebido via"}));
    EXPECT_TRUE(linhaCom(r, {"Receptor VANTOR"}));
    EXPECT_TRUE(linhaCom(r, {"Versão: 2.40"}));
    EXPECT_LT(r.find("Dados do Responsável pelo Preenchimento"), r.find("Dados do Representante da Pessoa Jurídica"));

    const std::string n = teste::textoPdf(notificacao);
    EXPECT_TRUE(linhaCom(n, {"MINISTÉRIO DA TESMORA", "NOTIFICAÇÃO DE LANÇAMENTO"}));
    EXPECT_TRUE(linhaCom(n, {"SECRETARIA DA ZEVALIA DO BRASIL", "- MODELO I -"}));
    EXPECT_TRUE(linhaCom(n, {"= (com redução):", "750,00"}));
    EXPECT_TRUE(linhaCom(n, {"Valor: 375,00", "Data de Vencimento:"}));
    EXPECT_LT(n.find("1 - IDENTIFICAÇÃO"), n.find("7 - DADOS PARA PREENCHIMENTO"));

    const std::string t = teste::textoPdf(relatorio);
    const int paginas = teste::paginasPdf(relatorio);
    EXPECT_GE(paginas, 2);
    EXPECT_TRUE(linhaCom(t, {"RELATÓRIO DE VERIFICAÇÃO DE PENDÊNCIAS DO Zezav Mensal-Semestral 2.4", "Página 01"}));
    for (int p = 1; p <= paginas; ++p) {
        const std::string numero = "Página " + std::string(p < 10 ? "0" : "") + std::to_string(p);
        EXPECT_TRUE(linhaCom(t, {"RELATÓRIO DE VERIFICAÇÃO", numero})) << numero;
    }
    // Every item once, in order.
    std::size_t anterior = 0;
    for (int i = 1; i <= 45; ++i) {
        const std::string item = "Pendência número " + std::to_string(i) + " da ficha.";
        const auto onde = t.find(item);
        ASSERT_NE(onde, std::string::npos) << item;
        EXPECT_EQ(t.find(item, onde + 1), std::string::npos) << item;
        EXPECT_GT(onde, anterior) << item;
        anterior = onde;
    }

    teste::imagensPdf(recibo, cCAPTURAS / "Recibo", 1);
    teste::imagensPdf(notificacao, cCAPTURAS / "Notificacao", 2);
    teste::imagensPdf(relatorio, cCAPTURAS / "RelatorioPendencias", 2);
    F_Servicos().finalizarServicos();
}

}  // namespace
