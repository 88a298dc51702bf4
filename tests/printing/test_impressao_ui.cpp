// The desktop printer (PDF files) and the printing progress window, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "FixturaRecibo.h"
#include "comum/AplicacaoQt.h"
#include "comum/DialogosQt.h"
#include "comum/GuardaPerguntaLimpa.h"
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
#include "printing/ui/SistemaImpressao.h"
#include "core/S_Arquivo.h"
#include "core/ui/CaixaMensagemQt.h"
#include "core/ui/TraducaoQt.h"

namespace {

using namespace zezav;
namespace fs = std::filesystem;

const fs::path cCAPTURAS = ZEZAV_CAPTURAS;

QApplication& aplicacao() { return teste::aplicacaoQt("test_impressao_ui"); }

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

// Esc and Enter cancel once the window could be read; typed at once, as the window shows (meant
// for what came before it), they stop nothing.
TEST(FrmImprimindo, RotuloAntesDoPassoEscEEnterCancelam) {
    aplicacao();
    FrmImprimindo janela(ModoJanelaImpressao::Imprimindo);
    bool visivel = false;
    QString rotulo, titulo;
    int cancelamentos = 0, passos = 0, cancelamentosDeImediato = -1;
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
            teste::verificarNadaCortado(janela, "FrmImprimindo");
            cancelamentosDeImediato = cancelamentos;
            // Keys and a click at an event pass of the step are served there.
            teste::lerMensagem(&janela);
            QTest::keyClick(&janela, Qt::Key_Escape);
            teste::lerMensagem(&janela);
            QTest::keyClick(&janela, Qt::Key_Return);
            QTimer::singleShot(0, janela.CmdCancelar, [&] { janela.CmdCancelar->click(); });
            janela.processarEventos();
        },
        [&] { ++cancelamentos; });
    EXPECT_EQ(passos, 1);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(rotulo, QStringLiteral("Imprimindo..."));
    EXPECT_EQ(titulo, QStringLiteral("Impressão"));
    EXPECT_EQ(cancelamentosDeImediato, 0);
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
            teste::verificarNadaCortado(janela, "FrmReciboImprimindo");
        },
        [] {});
    EXPECT_TRUE(rodou);
    EXPECT_FALSE(janela.cancelado());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Impressão de Pendências"));
    EXPECT_EQ(janela.LabelTitulo->text(), QStringLiteral("Impressão de Pendências"));
}

TEST(FrmImprimindo, SemMenuDeControleNemBotoesDeJanela) {
    aplicacao();
    for (auto modo : {ModoJanelaImpressao::Imprimindo, ModoJanelaImpressao::ReciboImprimindo}) {
        FrmImprimindo janela(modo);
        const Qt::WindowFlags f = janela.windowFlags();
        // No frame of the window manager, which would bring its own buttons; the window shows
        // its caption itself.
        EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
        for (auto botao : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                           Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(f.testFlag(botao)) << botao;
        EXPECT_TRUE(janela.LabelTitulo->isVisibleTo(&janela));
        EXPECT_EQ(janela.LabelTitulo->text(), QStringLiteral("Impressão"));
        EXPECT_LT(janela.LabelTitulo->geometry().bottom(), janela.Label1->geometry().top());
    }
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
            teste::verificarNadaCortado(*dialogo, "ConfigurarImpressao");
            dialogo->reject();
        }
    });
    A_ConfigurarImpressao().executa();
    EXPECT_EQ(titulo, QStringLiteral("Configurar Impressão"));
    // Accepting the set-up prints nothing: its button is the set-up's OK.
    EXPECT_TRUE(botoes.contains(QStringLiteral("OK"))) << botoes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(botoes.contains(QStringLiteral("&Imprimir"))) << botoes.join(QLatin1Char('|')).toStdString();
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

// The printing system played by the test: its printers, and a refusal of the next job at its
// start or at its end. Each job handed over is kept with its pages and text as they were.
class SistemaRoteiro : public ISistemaImpressao {
public:
    struct Enviado {
        TrabalhoImpressao trabalho;
        int paginas = 0;
        std::string texto;
    };
    std::vector<std::string> lista{"Escritorio", "Sala"};
    std::string padrao = "Escritorio";
    std::string recusaNoInicio, recusaNoFim;
    std::vector<Enviado> enviados;
    int consultas = 0;

    std::vector<std::string> impressoras() override { return lista; }
    std::string impressoraPadrao() override { return padrao; }
    std::string recusa(const std::string&) override {
        ++consultas;
        return recusaNoInicio;
    }
    std::string enviar(const TrabalhoImpressao& t) override {
        enviados.push_back({t, teste::paginasPdf(t.arquivo), teste::textoPdf(t.arquivo)});
        return recusaNoFim;
    }
    Margens margens(const std::string&) override { return {}; }
};

// The desktop's printing over a printing system of the test, in a program folder of its own.
class ImpressaoNoSistema : public testing::Test {
protected:
    ImpressaoNoSistema() {
        aplicacao();
        registrarImpressao();
        F_Servicos().inicializarServicos();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
        instalar();
    }
    ~ImpressaoNoSistema() override { F_Servicos().finalizarServicos(); }

    // A new printer object over the same INI: the program started again.
    void instalar() {
        ImpressoraQt::Opcoes o;
        o.pastaPdf = pasta() / "Impressoes";
        o.ini = pasta() / "ZEZAV24.INI";
        o.sistema = sistema;
        impressora = std::make_shared<ImpressoraQt>(o);
        OpcoesImpressaoDesktop desktop;
        desktop.impressora = impressora;
        instalarImpressaoDesktop(*F_Servicos().Impressao(), desktop);
    }

    // The verification's pending-item report of one item, by its print button.
    void imprimirRelatorio() {
        auto demonstrativo = F_Servicos().PerDemonstrativo()->fabricaDemonstrativo().Construir(teste::chaveDemonstrativo());
        ASSERT_TRUE(demonstrativo);
        demonstrativo->CNPJ("11222333000181");
        demonstrativo->NomeEmpresarial("Companhia Ltda");
        demonstrativo->MesAno("200906");
        Ficha ficha;
        ficha.Numero("09A");
        ficha.Impressora("Ficha 09A - Cálculo");
        auto m = std::make_shared<Mensagem>();
        m->codigo("091001");
        m->Tipo(2);
        m->Descricao("Pendência única.");
        auto p = std::make_shared<E_Pendencia>();
        p->Ficha(&ficha);
        p->Mensagem(m);
        E_ListaPendencias lista;
        lista.inserir(p);
        A_ImprimirRelacaoPendencias acao;
        acao.Demonstrativo(demonstrativo.get());
        acao.ListaPendencias(&lista);
        acao.executaOperacao();
    }

    int exibicoes(const std::string& codigo) const {
        const std::string inicio = F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo).substr(0, 30);
        int n = 0;
        for (const auto& e : caixa->exibidas) n += e.texto.rfind(inicio, 0) == 0;
        return n;
    }
    std::vector<fs::path> pdfsGravados() const {
        std::vector<fs::path> r;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(pasta() / "Impressoes", ec)) r.push_back(e.path());
        return r;
    }

    teste::ProgramaDistribuido programa;
    PastaTemporaria pasta;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<SistemaRoteiro> sistema = std::make_shared<SistemaRoteiro>();
    std::shared_ptr<ImpressoraQt> impressora;
};

TEST_F(ImpressaoNoSistema, TrabalhoAceitoVaiInteiroComONomeDoDocumento) {
    imprimirRelatorio();
    ASSERT_EQ(sistema->enviados.size(), 1u);
    const auto& e = sistema->enviados[0];
    EXPECT_EQ(e.trabalho.impressora, "Escritorio");
    EXPECT_EQ(e.trabalho.nome, "Pendências");
    EXPECT_EQ(e.trabalho.opcoes, opcoesTrabalho({}));
    EXPECT_EQ(e.paginas, 1);
    EXPECT_NE(e.texto.find("Pendência única."), std::string::npos) << e.texto;
    // The job's file goes once the system has it; nothing is written for the user, nothing said.
    EXPECT_FALSE(fs::exists(e.trabalho.arquivo));
    EXPECT_TRUE(pdfsGravados().empty());
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ImpressaoNoSistema, TrabalhoRecusadoNoInicioOuNoFimMostraOErroENaoConstaComoImpresso) {
    const struct {
        const char* caso;
        const char* noInicio;
        const char* noFim;
        std::size_t enviados;
    } casos[] = {
        {"impressora que rejeita trabalhos", "a impressora não aceita trabalhos", "", 0},
        {"serviço parado", "Connection refused", "", 0},
        {"trabalho recusado ao ser entregue", "", "client-error-not-possible", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        caixa->exibidas.clear();
        sistema->enviados.clear();
        sistema->recusaNoInicio = c.noInicio;
        sistema->recusaNoFim = c.noFim;
        imprimirRelatorio();
        EXPECT_EQ(sistema->enviados.size(), c.enviados);
        // The printer error, once; no word of a document written or printed.
        ASSERT_EQ(caixa->exibidas.size(), 1u);
        EXPECT_EQ(exibicoes("990482"), 1);
        EXPECT_EQ(caixa->exibidas[0].estilo & Botao::cCRITICO, Botao::cCRITICO);
        EXPECT_TRUE(pdfsGravados().empty());
        for (const auto& e : sistema->enviados) EXPECT_FALSE(fs::exists(e.trabalho.arquivo));
    }
    // The printer takes jobs again: the next document prints.
    sistema->recusaNoInicio = sistema->recusaNoFim = "";
    sistema->enviados.clear();
    caixa->exibidas.clear();
    imprimirRelatorio();
    EXPECT_EQ(sistema->enviados.size(), 1u);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ImpressaoNoSistema, ImpressoraEAjustesAceitosValemParaOsProximosTrabalhosEDepoisDeReiniciar) {
    AjustesImpressora a;
    a.impressora = "Sala";
    a.copias = 2;
    a.inverter = true;
    a.frenteVerso = AjustesImpressora::FrenteVerso::LadoLongo;
    impressora->ajustes(a);
    // The program starts again: the set-up comes from its INI.
    instalar();
    EXPECT_EQ(impressora->ajustes(), a);
    for (int vez = 0; vez < 2; ++vez) imprimirRelatorio();
    ASSERT_EQ(sistema->enviados.size(), 2u);
    for (const auto& e : sistema->enviados) {
        EXPECT_EQ(e.trabalho.impressora, "Sala");
        EXPECT_EQ(e.trabalho.opcoes, opcoesTrabalho(a));
    }
    // A printer gone since: the system's default, with the same settings.
    sistema->lista = {"Escritorio"};
    imprimirRelatorio();
    ASSERT_EQ(sistema->enviados.size(), 3u);
    EXPECT_EQ(sistema->enviados[2].trabalho.impressora, "Escritorio");
    EXPECT_EQ(sistema->enviados[2].trabalho.opcoes, opcoesTrabalho(a));
}

// The set-up dialog's controls, found by the names Qt gives them; one that is not there fails
// the test by its name (a later Qt may name its controls otherwise).
template <class W>
W* controle(QWidget* dialogo, const char* nome) {
    auto* w = dialogo->findChild<W*>(QString::fromLatin1(nome));
    if (!w) ADD_FAILURE() << "o diálogo de configuração não tem o controle \"" << nome << "\"";
    return w;
}
QPushButton* botaoOk(QWidget* dialogo) {
    auto* botoes = dialogo->findChild<QDialogButtonBox*>();
    QPushButton* ok = botoes ? botoes->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok) ADD_FAILURE() << "o diálogo de configuração não tem o botão OK";
    return ok;
}
// Runs passo on the set-up dialog once it is open; a step that cannot go on closes it.
void noDialogo(std::function<bool(QPrintDialog*)> passo) {
    QTimer::singleShot(100, [passo] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialogo) {
            ADD_FAILURE() << "o diálogo de configuração não abriu";
            if (QWidget* aberto = QApplication::activeModalWidget()) aberto->close();
            return;
        }
        if (!passo(dialogo)) dialogo->reject();
    });
}

TEST_F(ImpressaoNoSistema, EntradaPdfDaConfiguracaoGravaOsProximosDocumentosEmImpressoes) {
    ASSERT_TRUE(carregarTraducoesQt(aplicacao()));
    AjustesImpressora a;
    a.copias = 3;
    a.inverter = true;
    impressora->ajustes(a);
    bool viu = false;
    noDialogo([&](QPrintDialog* dialogo) {
        auto* copias = controle<QSpinBox>(dialogo, "copies");
        auto* inverter = controle<QCheckBox>(dialogo, "reverse");
        auto* impressoras = controle<QComboBox>(dialogo, "printers");
        auto* abas = controle<QWidget>(dialogo, "tabs");
        auto* local = controle<QLabel>(dialogo, "location");
        QPushButton* ok = botaoOk(dialogo);
        if (!copias || !inverter || !impressoras || !abas || !local || !ok) return false;
        viu = true;
        // The settings kept are the dialog's.
        EXPECT_EQ(copias->value(), 3);
        EXPECT_TRUE(inverter->isChecked());
        // Nothing that the next jobs would not use: the printer's properties, which pages print
        // (a range, a list, odd and even pages), an output file.
        for (const char* nome : {"properties", "gbPrintRange", "pagesRadioButton", "pagesLineEdit", "pageSetCombo",
                                 "filename", "fileBrowser"})
            if (auto* w = controle<QWidget>(dialogo, nome)) {
                EXPECT_FALSE(w->isVisibleTo(dialogo)) << nome;
            }
        // The PDF entry: numbered files in the PDF folder, to which no job setting applies.
        const int pdf = impressoras->findText(QStringLiteral("Imprimir para arquivo (PDF)"));
        EXPECT_GE(pdf, 0);
        if (pdf < 0) return false;
        impressoras->setCurrentIndex(pdf);
        QApplication::processEvents();
        EXPECT_FALSE(abas->isEnabled());
        EXPECT_EQ(local->text(), QString::fromStdString((pasta() / "Impressoes").string()));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        fs::create_directories(cCAPTURAS);
        dialogo->grab().save(QString::fromStdString((cCAPTURAS / "ConfigurarImpressaoPdf.png").string()));
        teste::verificarNadaCortado(*dialogo, "ConfigurarImpressaoPdf");
        ok->click();
        return true;
    });
    A_ConfigurarImpressao().executa();
    ASSERT_TRUE(viu);
    a.arquivoPdf = true;
    EXPECT_EQ(impressora->ajustes(), a);
    EXPECT_EQ(S_Arquivo::lerChaveINI((pasta() / "ZEZAV24.INI").string(), "IMPRESSORA", "ARQUIVOPDF"), "S");

    // The system's printers are there, yet the document becomes the first numbered file, and
    // the user is told where.
    imprimirRelatorio();
    EXPECT_TRUE(sistema->enviados.empty());
    const fs::path arquivo = pasta() / "Impressoes" / "Impressao-0001.pdf";
    EXPECT_EQ(pdfsGravados(), std::vector<fs::path>{arquivo});
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("990485", arquivo.string()));
    // And after a restart.
    instalar();
    caixa->exibidas.clear();
    imprimirRelatorio();
    EXPECT_TRUE(sistema->enviados.empty());
    EXPECT_EQ(pdfsGravados().size(), 2u);
}

// The controls of the print range group in sight, by Qt's names and by the texts the user
// reads, one after another; empty when none is.
std::string intervaloVisivel(QPrintDialog* dialogo) {
    QStringList visiveis;
    for (const char* nome : {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                             "printCurrentPage", "printSelection", "pageSetLabel", "pageSetCombo"})
        if (auto* w = dialogo->findChild<QWidget*>(QString::fromLatin1(nome)); w && w->isVisible()) visiveis << nome;
    const QStringList textos{QStringLiteral("Intervalo de impressão"), QStringLiteral("Imprimir tudo"),
                             QStringLiteral("Páginas de"), QStringLiteral("Páginas"), QStringLiteral("Página atual"),
                             QStringLiteral("Seleção"), QStringLiteral("Conjunto de páginas:")};
    for (auto* w : dialogo->findChildren<QWidget*>()) {
        QString texto;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
        if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
        if (w->isVisible() && textos.contains(texto.remove(QLatin1Char('&')))) visiveis << texto;
    }
    return visiveis.join(QLatin1Char('|')).toStdString();
}

// The set-up offers no page range: with its options open, after the printer changes and after
// the options are closed and opened again, no control of the print range is in sight.
TEST_F(ImpressaoNoSistema, ConfiguracaoNaoOfereceIntervaloDePaginasComAsOpcoesAbertas) {
    ASSERT_TRUE(carregarTraducoesQt(aplicacao()));
    bool viu = false;
    noDialogo([&](QPrintDialog* dialogo) {
        auto* impressoras = controle<QComboBox>(dialogo, "printers");
        auto* copias = controle<QSpinBox>(dialogo, "copies");
        QPushButton* opcoes = nullptr;
        if (auto* botoes = dialogo->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : botoes->buttons())
                if (b->text().startsWith(QStringLiteral("&Opções"))) opcoes = qobject_cast<QPushButton*>(b);
        if (!opcoes) ADD_FAILURE() << "o diálogo de configuração não tem o botão Opções";
        if (!impressoras || !copias || !opcoes) return false;
        viu = true;
        opcoes->click();
        QApplication::processEvents();
        // The options are open: the copies are in sight.
        EXPECT_TRUE(copias->isVisible());
        EXPECT_EQ(intervaloVisivel(dialogo), "") << "opções abertas";
        fs::create_directories(cCAPTURAS);
        dialogo->grab().save(QString::fromStdString((cCAPTURAS / "ConfigurarImpressaoOpcoes.png").string()));
        teste::verificarNadaCortado(*dialogo, "ConfigurarImpressaoOpcoes");
        // The dialog sets its controls up again for the printer chosen.
        emit impressoras->currentIndexChanged(impressoras->currentIndex());
        QApplication::processEvents();
        EXPECT_EQ(intervaloVisivel(dialogo), "") << "impressora trocada";
        opcoes->click();
        QApplication::processEvents();
        opcoes->click();
        QApplication::processEvents();
        EXPECT_TRUE(copias->isVisible());
        EXPECT_EQ(intervaloVisivel(dialogo), "") << "opções fechadas e abertas de novo";
        return false;
    });
    A_ConfigurarImpressao().executa();
    ASSERT_TRUE(viu);
}

// With the printing system down the window offers the PDF files alone. Accepting it as it
// opened is no choice: the printer chosen before prints again once the system is back. The PDF
// entry picked in the list is one, even though the list opened on it: the next documents become
// PDF files, and stay so after a restart with the printers back.
TEST_F(ImpressaoNoSistema, ConfiguracaoAceitaSemImpressorasGuardaSoAEntradaEscolhida) {
    ASSERT_TRUE(carregarTraducoesQt(aplicacao()));
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe ? "entrada PDF escolhida na lista" : "aceita como abriu");
        AjustesImpressora a;
        a.impressora = "Sala";
        a.copias = 2;
        impressora->ajustes(a);
        sistema->lista.clear();
        sistema->enviados.clear();
        bool aceito = false;
        noDialogo([&](QPrintDialog* dialogo) {
            auto* impressoras = controle<QComboBox>(dialogo, "printers");
            QPushButton* ok = botaoOk(dialogo);
            if (!impressoras || !ok) return false;
            const int pdf = impressoras->findText(QStringLiteral("Imprimir para arquivo (PDF)"));
            EXPECT_EQ(impressoras->currentIndex(), pdf);
            if (pdf < 0) return false;
            if (escolhe) teste::escolherNoMenuDaLista(impressoras, pdf);
            ok->click();
            aceito = true;
            return true;
        });
        A_ConfigurarImpressao().executa();
        ASSERT_TRUE(aceito);
        a.arquivoPdf = escolhe;
        EXPECT_EQ(impressora->ajustes(), a);
        EXPECT_EQ(S_Arquivo::lerChaveINI((pasta() / "ZEZAV24.INI").string(), "IMPRESSORA", "ARQUIVOPDF") == "S", escolhe);
        // The printers are back, and the program starts again.
        sistema->lista = {"Escritorio", "Sala"};
        instalar();
        imprimirRelatorio();
        if (escolhe) {
            EXPECT_TRUE(sistema->enviados.empty());
            EXPECT_EQ(pdfsGravados().size(), 1u);
        } else {
            ASSERT_EQ(sistema->enviados.size(), 1u);
            EXPECT_EQ(sistema->enviados[0].trabalho.impressora, "Sala");
            EXPECT_EQ(sistema->enviados[0].trabalho.opcoes, opcoesTrabalho(a));
            EXPECT_TRUE(pdfsGravados().empty());
        }
    }
}

// The message that says where a document went belongs to the window that printed it: a list
// open over the main window stays in front of it while the message is shown.
TEST_F(ImpressaoNoSistema, AvisoDoPdfPertenceAJanelaQueImprimiu) {
    AjustesImpressora a;
    a.arquivoPdf = true;
    impressora->ajustes(a);
    QWidget principal;
    principal.show();
    F_Servicos().Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemQt>(&principal));
    QDialog lista(&principal);
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), &lista);
    QObject::connect(imprimir, &QPushButton::clicked, &lista, [&] { imprimirRelatorio(); });
    QWidget* dono = nullptr;
    QString texto;
    // Answers the message once it is up.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &lista, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->buttons().isEmpty()) return;
        dono = box->parentWidget();
        texto = box->text();
        box->buttons().front()->click();
    });
    vigia.start(20);
    QTimer::singleShot(50, &lista, [&] {
        imprimir->click();
        lista.accept();
    });
    lista.exec();
    vigia.stop();
    EXPECT_EQ(dono, &lista);
    EXPECT_TRUE(texto.contains(QStringLiteral("Impressao-0001.pdf"))) << texto.toStdString();
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
}

TEST(ImpressoraQt, AjustesDoDialogoVoltamComoForamDados) {
    aplicacao();
    // (Two-sided printing belongs to a system printer's device: a PDF printer has none.)
    std::vector<AjustesImpressora> casos(5);
    casos[1].copias = 7;
    casos[1].agrupar = false;
    casos[2].inverter = true;
    casos[3].tonsDeCinza = true;
    casos[4].copias = 2;
    for (auto a : casos) {
        a.impressora = "Sala";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ImpressoraQt::aplicarAjustes(printer, a);
        // The PDF entry keeps the printer chosen before, for when the user goes back to it.
        AjustesImpressora esperado = a;
        esperado.arquivoPdf = true;
        EXPECT_EQ(ImpressoraQt::ajustesDoDialogo(printer, a), esperado) << a.copias;
    }
}

}  // namespace
