// The delivery commands on the desktop: verify with its progress window and pending-item list
// (printed), Ctrl+G's list and the verify-before-writing dialog, the open statement written from
// the toolbar, transmission through the stand-in library with the delivery-file list, and the
// receipts printed from the same list; one image of each window into capturas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "comum/ConfiguracaoZivuda.h"
#include "comum/DialogosQt.h"
#include "core/IDialogoZivuda.h"
#include "delivery/AcoesEntrega.h"
#include "delivery/AmbienteComandosEntrega.h"
#include "delivery/ui/EntregaQt.h"
#include "delivery/ui/FrmGravacao.h"
#include "delivery/ui/FrmGravados.h"
#include "delivery/ui/FrmPendencias.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "shell/MenuOpcoes.h"
#include "shell/ui/DialogosQt.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;
using L = S_FormLista;

namespace {

const fs::path cCAPTURAS = fs::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

void capturar(QWidget& w, const std::string& nome) {
    fs::create_directories(cCAPTURAS);
    w.grab().save(QString::fromStdString((cCAPTURAS / (nome + ".png")).string()));
    verificarNadaCortado(w, nome);
}

QString qs(const std::string& t) { return QString::fromStdString(t); }

// Runs fn once on the first visible window of type T, as soon as it is shown.
template <class T>
void quandoAbrir(std::function<void(T&)> fn) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                fn(*t);
                return;
            }
    });
    timer->start();
}

// Clicks a grid row (1-based), with Ctrl to add it to the selection.
void clicarLinha(GradeLista* g, int linha, bool ctrl) {
    const QRect r = g->visualRect(g->model()->index(linha - 1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, r.center());
}

// The printing layer and the desktop exist before the program's services are made.
struct DesktopEImpressao {
    DesktopEImpressao() { registrarImpressao(); }
    int argc = 1;
    char nome[16] = "test_entrega_ui";
    char* argv[2] = {nome, nullptr};
    QApplication app{argc, argv};
};

// The desktop's windows, with the removable folder among the drives of the write dialog.
struct FabricaComRemovivel : FabricaDialogosEntregaQt {
    std::vector<std::string> drives;
    std::vector<std::string> unidades() override { return drives; }
};

class EntregaUi : public DesktopEImpressao, public AmbienteComandosEntrega {
protected:
    EntregaUi() {
        desktop->drives = fabrica->drives;
        registrarAcoesEntrega(desktop);
        definirImpressaoEntrega(std::make_shared<ImpressaoEntregaMotor>());
        F_Servicos().Impressao()->Impressora(impressora);
        F_Servicos().Mensagem()->DialogoZivuda(resultado);
        // A window left open by a failed step would keep the test waiting.
        QTimer::singleShot(30000, &app, [] {
            ADD_FAILURE() << "uma janela ficou aberta";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
        });
    }
    void abrir(const std::string& arquivo) { shell.vuz->abrirDemonstrativo(servico().obtemDemonstrativo(arquivo)); }
    void executarNaUnidade(std::int16_t codigo, const std::string& drive) {
        shell.dialogos->drive.aoExibir = [this, drive] { shell.dialogos->drive.acao->executaOperacao(drive); };
        shell.vuz->Menu().executa(codigo);
        shell.dialogos->drive.aoExibir = nullptr;
    }
    int ajudaAberta() const { return shell.ajuda->aberturas.empty() ? -1 : shell.ajuda->aberturas.back().contexto; }

    std::shared_ptr<FabricaComRemovivel> desktop = std::make_shared<FabricaComRemovivel>();
    std::shared_ptr<ImpressoraRegistro> impressora = std::make_shared<ImpressoraRegistro>();
    std::shared_ptr<DialogoZivudaRoteiro> resultado = std::make_shared<DialogoZivudaRoteiro>();
};

TEST_F(EntregaUi, BarrasDaVerificacaoGuardamAFracaoDeCadaFicha) {
    // The verification reports sheet i of n; 1 of 40 is 2,5 % of the bar, not 2.
    FrmDemonstrativoVerificandoPendencias verificando;
    FrmDemonstrativoConfirmaGravar confirmando(nullptr);
    for (QProgressBar* barra : {verificando.ProEscala, confirmando.ProEscala}) {
        SCOPED_TRACE(barra->window()->metaObject()->className());
        IJanelaProgresso& janela =
            barra->window() == &verificando ? static_cast<IJanelaProgresso&>(verificando) : confirmando.escala();
        janela.progresso(1, 40);
        EXPECT_DOUBLE_EQ(100.0 * (barra->value() - barra->minimum()) / (barra->maximum() - barra->minimum()), 2.5);
        janela.progresso(40, 40);
        EXPECT_EQ(barra->value(), barra->maximum());
    }
}

TEST_F(EntregaUi, VerificarMostraAJanelaDeProgressoEARelacaoImpressa) {
    abrir(armazenarEntregavel(servico(), chaveDemonstrativo()));
    bool progressoAntes = false;
    quandoAbrir<FrmDemonstrativoVerificandoPendencias>([&](FrmDemonstrativoVerificandoPendencias& j) {
        // On screen, painted, before the work starts.
        progressoAntes = j.TmrPendencias->isActive() && j.Progresso() == 0;
        EXPECT_EQ(j.FraAvisos->title(), QStringLiteral("Verificando Pendências do Demonstrativo"));
        j.Progresso(40);
        capturar(j, "entrega_verificando_pendencias");
        j.Progresso(0);
    });
    quandoAbrir<FrmDemonstrativoRelacaoPendencias>([&](FrmDemonstrativoRelacaoPendencias& r) {
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Relação de Pendências"));
        EXPECT_EQ(r.txtCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(r.txtMesAno->text(), QStringLiteral("Mensal - JUN/2009"));
        EXPECT_TRUE(r.txtErros->text().startsWith(QStringLiteral("Erros - ")));
        // The counters keep clear of their frames on both sides.
        for (QLabel* l : {r.txtErros, r.txtAvisos}) {
            EXPECT_GE(l->margin(), 4) << l->objectName().toStdString();
            EXPECT_EQ(l->contentsRect(), l->rect().adjusted(1, 1, -1, -1)) << "the frame drawn whole";
            EXPECT_GE(l->contentsRect().width() - 2 * l->margin(), l->fontMetrics().horizontalAdvance(l->text()));
            EXPECT_GE(l->contentsRect().height() - 2 * l->margin(), l->fontMetrics().height());
        }
        const int n = r.grdListaPendencias->model()->rowCount();
        EXPECT_GT(n, 0);
        EXPECT_EQ(n, static_cast<int>(r.relacao().linhas().size()));
        // The place text reads on several lines: its row is taller than one line.
        EXPECT_GT(r.grdListaPendencias->rowHeight(0), r.grdListaPendencias->fontMetrics().height() * 2);
        capturar(r, "entrega_relacao_pendencias");
        // The sheet's name and the description share the width as their texts need: the name
        // is as wide as its longest line, or no narrower than the description beside it.
        QTableView& g = *r.grdListaPendencias;
        EXPECT_TRUE(g.columnWidth(0) >= larguraTextos(g, 0) || g.columnWidth(0) >= g.columnWidth(2))
            << g.columnWidth(0) << " " << larguraTextos(g, 0) << " " << g.columnWidth(2);
        verificarNadaCortadoAoLadoDeSobra(g);
        QTest::mouseClick(r.CmdImprimir, Qt::LeftButton);
        EXPECT_TRUE(r.CmdImprimir->isEnabled());
        ASSERT_EQ(impressora->documentos().size(), 1u);
        // By the keys: Tab leaves the list for Imprimir (the arrows move between its rows), and
        // Enter on the focused Imprimir prints and leaves the list open; Fechar takes Enter from
        // the list.
        QApplication::setActiveWindow(&r);
        r.grdListaPendencias->setFocus();
        QTest::keyClick(r.grdListaPendencias, Qt::Key_Tab);
        ASSERT_EQ(r.focusWidget(), r.CmdImprimir);
        QTest::keyClick(r.CmdImprimir, Qt::Key_Return);
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(impressora->documentos().size(), 2u);
        // Imprimir keeps the focus it printed from.
        ASSERT_EQ(r.focusWidget(), r.CmdImprimir);
        QTest::keyClick(r.CmdImprimir, Qt::Key_Backtab);
        ASSERT_EQ(r.focusWidget(), r.grdListaPendencias);
        QTest::keyClick(r.grdListaPendencias, Qt::Key_Return);
        EXPECT_FALSE(r.isVisible());
    });
    shell.vuz->Menu().executa(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
    EXPECT_TRUE(progressoAntes);
    EXPECT_EQ(impressora->documentos().size(), 2u);
    EXPECT_TRUE(shell.vuz->DemonstrativoAberto());
}

TEST_F(EntregaUi, VerificarSemPendencias) {
    abrir(armazenarEntregavel(servico(), chaveDemonstrativo()));
    verificacaoRoteiro();
    bool janelaNaTela = false;
    verificacao->aoVerificar = [&] {
        auto* w = QApplication::activeModalWidget();
        janelaNaTela = w && qobject_cast<FrmDemonstrativoVerificandoPendencias*>(w) && w->isVisible();
    };
    shell.vuz->Menu().executa(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
    EXPECT_TRUE(janelaNaTela);
    EXPECT_TRUE(mostrou("005030"));
}

TEST_F(EntregaUi, GravarParaEntregaPelaListaEPeloDialogoDeConfirmacao) {
    verificacaoRoteiro();
    verificacao->resultado = ResultadoVerificacao::ComPendencias;
    verificacao->avisos = 1;
    auto gama = linhaArmazenada(chaveComRegime("2", "04"), "Gama Ltda");
    auto alfa = linhaArmazenada(chaveComRegime("2", "05"), "Alfa Ltda");
    auto beta = linhaArmazenada(chaveComRegime("2", "06"), "Beta Ltda");
    bool confirmou = false;
    quandoAbrir<FrmDemonstrativoGravarArquivoEntregaZOV>([&](FrmDemonstrativoGravarArquivoEntregaZOV& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Gravar Demonstrativo para Entrega à ZIZ"));
        const MatrizLista& m = f.grdLista->matriz();
        ASSERT_EQ(m.linhas(), 3);
        // Sorted by company name.
        EXPECT_EQ(m.valor(1, L::cColNomeArquivoArmazenamento), alfa->NomeArquivoArmazenamento());
        EXPECT_EQ(m.valor(3, L::cColNomeArquivoArmazenamento), gama->NomeArquivoArmazenamento());
        EXPECT_FALSE(f.cmdOk->isEnabled());
        // Click order: Gama, Alfa, Beta.
        clicarLinha(f.grdLista, 3, false);
        clicarLinha(f.grdLista, 1, true);
        clicarLinha(f.grdLista, 2, true);
        EXPECT_TRUE(f.cmdOk->isEnabled());
        EXPECT_TRUE(f.cmdOk->isDefault());
        capturar(f, "entrega_gravar_lista");
        QTest::keyClick(&f, Qt::Key_F1);
        EXPECT_EQ(ajudaAberta(), cAJUDA_GRAVAR_ENTREGA);

        quandoAbrir<FrmDemonstrativoConfirmaGravar>([&](FrmDemonstrativoConfirmaGravar& c) {
            confirmou = true;
            // The first statement chosen, verified once the dialog painted.
            QTRY_VERIFY(c.panBotoes->isVisible());
            EXPECT_TRUE(c.lblNome->text().startsWith(QStringLiteral("GAMA"), Qt::CaseInsensitive)) << c.lblNome->text().toStdString();
            EXPECT_EQ(c.lblmensagem->text(), qs(SequenciaConfirmaGravar::cMENSAGEM_AVISOS));
            EXPECT_TRUE(c.cmdGravar->isEnabled() && c.cmdExibirpendencias->isEnabled() && c.cboUnidade->isEnabled());
            EXPECT_TRUE(c.cmdEncerrar->isVisible());
            ASSERT_EQ(c.cboUnidade->count(), 2);
            capturar(c, "entrega_confirma_gravar");
            // Written into the delivery folder; the next statement comes. Each statement's question
            // is answered once it could be read.
            c.cboUnidade->setCurrentIndex(0);
            teste::lerMensagem(&c);
            QTest::mouseClick(c.cmdGravar, Qt::LeftButton);
            QTRY_VERIFY(c.panBotoes->isVisible() && c.lblNome->text().startsWith(QStringLiteral("ALFA"), Qt::CaseInsensitive));
            EXPECT_TRUE(c.Label1->text().isEmpty());
            // Its verdict shows with Gravar focused, and framed as the focus is (a step with Tab
            // takes the frame off it), though the user used the mouse.
            ASSERT_EQ(c.focusWidget(), c.cmdGravar);
            const QImage gravarComFoco = c.cmdGravar->grab().toImage();
            QTest::keyClick(c.cmdGravar, Qt::Key_Tab);
            EXPECT_GT(teste::bordaAlterada(gravarComFoco, c.cmdGravar->grab().toImage()), 0.9)
                << "Gravar não mostra que tem o foco";
            // Esc passes it over; typed ahead, it answers nothing.
            QTest::keyClick(&c, Qt::Key_Escape);
            EXPECT_TRUE(c.lblNome->text().startsWith(QStringLiteral("ALFA"), Qt::CaseInsensitive));
            teste::lerMensagem(&c);
            QTest::keyClick(&c, Qt::Key_Escape);
            QTRY_VERIFY(c.panBotoes->isVisible() && c.lblNome->text().startsWith(QStringLiteral("BETA"), Qt::CaseInsensitive));
            teste::lerMensagem(&c);
            QTest::mouseClick(c.cmdEncerrar, Qt::LeftButton);
        });
        // Enter on the chosen statements acts as Ok.
        QTest::keyClick(f.grdLista, Qt::Key_Return);
        // Back in the list: the rows as they were, nothing selected.
        EXPECT_EQ(f.grdLista->matriz().linhas(), 3);
        EXPECT_TRUE(f.grdLista->selecionadas().empty());
        EXPECT_FALSE(f.cmdOk->isEnabled());
        // Todos selects all, and again none.
        QTest::mouseClick(f.cmdTodas, Qt::LeftButton);
        EXPECT_EQ(f.grdLista->selecionadas().size(), 3u);
        EXPECT_TRUE(f.cmdOk->isEnabled());
        QTest::mouseClick(f.cmdTodas, Qt::LeftButton);
        EXPECT_TRUE(f.grdLista->selecionadas().empty());
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    shell.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA);
    EXPECT_TRUE(confirmou);
    EXPECT_TRUE(fs::exists(pastaEntrega(*gama) + "/" + nomeEntrega(*gama)));
    EXPECT_FALSE(fs::exists(pastaEntrega(*alfa)));
    EXPECT_FALSE(fs::exists(pastaEntrega(*beta)));
    EXPECT_EQ(verificacao->chamadas, 3);
}

TEST_F(EntregaUi, GravarCorrentePeloBotaoComUmDemonstrativo) {
    verificacaoRoteiro();
    auto l = linhaArmazenada(chaveDemonstrativo());
    abrir(l->NomeArquivoArmazenamento());
    // A main window away from the screen's corner: the dialog, which has no caption, opens
    // centred over it.
    QMainWindow principal;
    principal.setGeometry(200, 150, 1000, 700);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    quandoAbrir<FrmDemonstrativoConfirmaGravar>([&](FrmDemonstrativoConfirmaGravar& c) {
        EXPECT_LE((c.geometry().center() - principal.geometry().center()).manhattanLength(), 60)
            << c.geometry().x() << "," << c.geometry().y();
        QTRY_VERIFY(c.panBotoes->isVisible());
        // One statement: "&Encerrar" is not offered.
        EXPECT_FALSE(c.cmdEncerrar->isVisible());
        EXPECT_FALSE(c.cmdEncerrar->isEnabled());
        EXPECT_FALSE(c.cmdExibirpendencias->isEnabled());
        EXPECT_EQ(c.lblmensagem->text(), qs(SequenciaConfirmaGravar::cMENSAGEM_SEM_PENDENCIAS));
        QTest::keyClick(&c, Qt::Key_F1);
        EXPECT_EQ(ajudaAberta(), cAJUDA_GRAVAR_ENTREGA);
        // To the removable drive's root.
        c.cboUnidade->setCurrentIndex(1);
        teste::lerMensagem(&c);
        QTest::mouseClick(c.cmdGravar, Qt::LeftButton);
    });
    shell.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_CORRENTE);
    EXPECT_TRUE(fs::exists(removivel + nomeEntrega(*l)));
    // Where it went, with "foi".
    EXPECT_EQ(shell.caixa->exibidas.back().texto, "O demonstrativo foi gravado no arquivo:\r\n" + removivel + nomeEntrega(*l));
    ASSERT_TRUE(shell.vuz->DemonstrativoAberto());
}

// The question about a statement is asked as its verdict shows, however long its verification
// took: a key pressed right then, before the verdict could be read, answers nothing (the dialog
// has had the keyboard, and the user has typed nothing, for longer than half a second); once
// read, it answers.
TEST_F(EntregaUi, ConfirmacaoDeGravarPerguntaQuandoOVereditoAparece) {
    verificacaoRoteiro();
    verificacao->aoVerificar = [] { QTest::qSleep(800); };
    auto l = linhaArmazenada(chaveDemonstrativo());
    abrir(l->NomeArquivoArmazenamento());
    bool abriu = false, ficou = false, fechou = false;
    quandoAbrir<FrmDemonstrativoConfirmaGravar>([&](FrmDemonstrativoConfirmaGravar& c) {
        abriu = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.panBotoes->isVisible(); }, 20000));
        auto esc = [&c] { QTest::keyClick(c.focusWidget() ? c.focusWidget() : &c, Qt::Key_Escape); };
        esc();
        ficou = c.isVisible();
        teste::lerMensagem(&c);
        esc();
        fechou = QTest::qWaitFor([&] { return !c.isVisible(); }, 5000);
    });
    shell.vuz->Menu().executa(M::cGRAVAR_DEMONSTRATIVO_CORRENTE);
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(ficou);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(verificacao->chamadas, 1);
    EXPECT_FALSE(fs::exists(removivel + nomeEntrega(*l)));
}

TEST_F(EntregaUi, TransmitirPelaListaEImprimirOsRecibos) {
    ConfiguracaoZivuda zivuda;
    zivuda.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    const std::string s1 = entregar(chaveSemestral("33444555000181"), {}, "Alfa Ltda");
    const std::string s2 = entregar(chaveSemestral("77888999000181"), {}, "Beta Ltda");
    const std::string m1 = entregar(chaveDemonstrativo(), {}, "Gama Ltda");
    quandoAbrir<FrmDemonstrativoSelecionarGravadosHD>([&](FrmDemonstrativoSelecionarGravadosHD& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transmitir via internet - Demonstrativos gravados para entrega à ZIZ"));
        EXPECT_TRUE(f.chkCertificado->isVisible());
        EXPECT_TRUE(f.chkCertificado->isChecked());
        ASSERT_EQ(f.grdLista->matriz().linhas(), 3);
        EXPECT_EQ(f.grdLista->model()->data(f.grdLista->model()->index(0, 7)).toString(), QStringLiteral("Não"));
        capturar(f, "entrega_gravados_transmitir");
        QTest::keyClick(&f, Qt::Key_F1);
        EXPECT_EQ(ajudaAberta(), 19);
        // Enter in the certificate box moves on.
        f.chkCertificado->setFocus();
        QTest::keyClick(f.chkCertificado, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), f.chkCertificado);
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.cmdTodas, Qt::LeftButton);
        // Enter on the chosen files sends them, as Ok does.
        f.grdLista->setFocus();
        QTest::keyClick(f.grdLista, Qt::Key_Return);
        // Each file sent turns its row to "Sim"; the selection is cleared.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.grdLista->model()->data(f.grdLista->model()->index(i, 7)).toString(), QStringLiteral("Sim")) << i;
        EXPECT_TRUE(f.grdLista->selecionadas().empty());
        EXPECT_FALSE(f.cmdOk->isEnabled());
        QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
    });
    executarNaUnidade(M::cTRANSMITIR_DEMONSTRATIVO, driveAplicacao());
    EXPECT_EQ(exibicoes(texto("005144")), 1);
    EXPECT_EQ(resultado->exibidos.size(), 3u);
    for (const auto& dec : {s1, s2, m1}) EXPECT_TRUE(fs::exists(P_Demonstrativo::ConverteExtensaoArquivo(dec, "REC"))) << dec;

    // One receipt goes missing: the others print, it is told and skipped.
    fs::remove(P_Demonstrativo::ConverteExtensaoArquivo(s2, "REC"));
    shell.caixa->exibidas.clear();
    quandoAbrir<FrmDemonstrativoSelecionarGravadosHD>([&](FrmDemonstrativoSelecionarGravadosHD& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Imprimir Recibo - Demonstrativos Gravados para Entrega à ZIZ"));
        EXPECT_FALSE(f.chkCertificado->isVisible());
        // Transmitted files first.
        EXPECT_EQ(f.grdLista->matriz().valor(3, L::cColNomeArquivoArmazenamento), s2);
        capturar(f, "entrega_gravados_recibo");
        QTest::keyClick(&f, Qt::Key_F1);
        EXPECT_EQ(ajudaAberta(), 23);
        QTest::mouseClick(f.cmdTodas, Qt::LeftButton);
        QTest::mouseClick(f.cmdOk, Qt::LeftButton);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    executarNaUnidade(M::cIMPRIMIR_RECIBO, driveAplicacao());
    EXPECT_EQ(impressora->documentos().size(), 2u);
    ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
    EXPECT_NE(shell.caixa->exibidas[0].texto.find("recibo"), std::string::npos) << shell.caixa->exibidas[0].texto;
}

TEST_F(EntregaUi, ImagemDoDialogoDeUnidade) {
    FrmSelecionarDrive d({driveAplicacao(), removivel}, &shell.vuz->Ajuda());
    d.atribuirTitulo(A_TransmitirDemonstrativo::cTITULO);
    d.AtribuirHelpContext(19);
    d.show();
    QTest::keyClick(&d, Qt::Key_F1);
    EXPECT_EQ(ajudaAberta(), 19);
    d.habilitarOk(false);
    EXPECT_FALSE(d.cmdOk->isEnabled());
    d.habilitarOk(true);
    capturar(d, "entrega_selecionar_unidade");
}

}  // namespace
