// The main window on the desktop (offscreen): menus after open and close, folder and node
// clicks, Ctrl+F, the close box saving, the tree's width across a restart, and an image of the
// window and of each dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "servicos/F_Servicos.h"
#include "shell/AcoesSimples.h"
#include "shell/Ambiente.h"
#include "shell/Demonstrativos.h"
#include "shell/F_Acao.h"
#include "shell/HttpMudo.h"
#include "shell/TesteShell.h"
#include "shell/VUZ.h"
#include "shell/VerificacaoRSS.h"
#include "shell/ui/DialogosQt.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

const fs::path cCAPTURAS = fs::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

void capturar(QWidget& w, const std::string& nome) {
    fs::create_directories(cCAPTURAS);
    w.grab().save(QString::fromStdString((cCAPTURAS / (nome + ".png")).string()));
}

// The open command of the test: opens the statement of the file it is given, as the lifecycle
// dialogs' open command will.
class A_AbrirTeste : public AcaoBase {
public:
    A_AbrirTeste(VUZ& v, std::string arquivo) : AcaoBase("A_AbrirTeste", true, false), mVUZ(v), mArquivo(std::move(arquivo)) {}
    void executa() override { mVUZ.abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(mArquivo)); }

private:
    VUZ& mVUZ;
    std::string mArquivo;
};

// Runs the program with the test's body on the shown main window.
int executar(const fs::path& pasta, std::shared_ptr<CaixaMensagemRoteiro> caixa, std::function<void(mdiVUZ&)> corpo) {
    OpcoesInicio o;
    o.pastaPrograma = pasta;
    o.caixaMensagem = std::move(caixa);
    o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
    o.ambiente = std::make_shared<AmbienteRoteiro>();
    o.criarHttp = [] { return std::unique_ptr<IHttp>(std::make_unique<HttpMudo>()); };
    o.abrirEndereco = [](const std::string&) {};
    o.aoExibirJanela = [corpo](QMainWindow& janela) {
        auto& mdi = static_cast<mdiVUZ&>(janela);
        corpo(mdi);
        if (mdi.isVisible()) mdi.close();
    };
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    return executarPrograma(argc, argv, o);
}

bool ativo(QAction* a) { return a && a->isEnabled(); }

TEST(JanelaPrincipal, MenusPastasFichasEFechar) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::string arquivo;
    bool executou = false;
    const int codigo = executar(programa.pasta(), caixa, [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        // No statement stored, none open.
        EXPECT_FALSE(ativo(j.getMenu(M::cABRIR_DEMONSTRATIVO)));
        EXPECT_FALSE(ativo(j.getMenu(M::cFECHAR_DEMONSTRATIVO)));
        EXPECT_TRUE(ativo(j.getMenu(M::cATUALIZAR_TABELAS)));
        EXPECT_TRUE(ativo(j.botao(2)));
        EXPECT_FALSE(ativo(j.botao(4)));
        EXPECT_FALSE(j.painelEsquerdo()->isVisible());
        capturar(j, "janela_principal_vazia");

        auto d = novoDemonstrativo();
        ASSERT_TRUE(d);
        arquivo = d->nomeArquivo();
        d.reset();
        vuz.Menu().habilita();
        EXPECT_TRUE(ativo(j.getMenu(M::cABRIR_DEMONSTRATIVO)));
        EXPECT_TRUE(ativo(j.botao(3)));

        RegistroAcao abrir(M::cABRIR_DEMONSTRATIVO, [&](VUZ& v) -> std::unique_ptr<IAcao> {
            return std::make_unique<A_AbrirTeste>(v, arquivo);
        });
        j.getMenu(M::cABRIR_DEMONSTRATIVO)->trigger();
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(ativo(j.getMenu(M::cFECHAR_DEMONSTRATIVO)));
        EXPECT_FALSE(ativo(j.getMenu(M::cATUALIZAR_TABELAS)));
        for (int b : {4, 5, 6, 8}) EXPECT_TRUE(ativo(j.botao(b))) << b;
        EXPECT_TRUE(j.painelEsquerdo()->isVisible());
        EXPECT_EQ(j.rotuloPainel(Painel::CNPJ)->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(j.rotuloPainel(Painel::MesAno)->text(), QStringLiteral("JUN/2009"));
        ASSERT_EQ(j.areaFichas()->subWindowList().size(), 1);
        EXPECT_TRUE(j.areaFichas()->subWindowList()[0]->windowTitle().startsWith(QStringLiteral("Ficha 01")));

        // A folder click rebuilds the tree and opens its first sheet.
        QTest::mouseClick(j.botaoPastaWidget(3), Qt::LeftButton);
        const std::string primeira = vuz.NumeroFichaAtiva();
        EXPECT_EQ(vuz.Arvore().PastaSelecionada(), 3);
        EXPECT_EQ(j.arvore()->topLevelItem(0)->data(0, Qt::UserRole).toString().toStdString(), "F" + primeira);
        // The tree lies under the folder's button and over the next one.
        EXPECT_GE(j.arvore()->y(), j.botaoPastaWidget(3)->y() + j.botaoPastaWidget(3)->height());
        EXPECT_LE(j.arvore()->y() + j.arvore()->height(), j.botaoPastaWidget(4)->y());
        // A node click opens that sheet.
        QTreeWidgetItem* segundo = j.arvore()->topLevelItem(1);
        ASSERT_NE(segundo, nullptr);
        QTest::mouseClick(j.arvore()->viewport(), Qt::LeftButton, {}, j.arvore()->visualItemRect(segundo).center());
        EXPECT_EQ("F" + vuz.NumeroFichaAtiva(), segundo->data(0, Qt::UserRole).toString().toStdString());
        EXPECT_NE(vuz.NumeroFichaAtiva(), primeira);
        EXPECT_EQ(j.areaFichas()->subWindowList().size(), 1);
        EXPECT_TRUE(j.painelEsquerdo()->isEnabled());
        capturar(j, "janela_principal_com_demonstrativo");

        // Every node tells the sheet's whole name as its tip; widened at the splitter, the pane
        // shows the whole names, the folder buttons and the tree following its width.
        int maisLargo = 0;
        for (int i = 0; i < j.arvore()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* no = j.arvore()->topLevelItem(i);
            EXPECT_EQ(no->toolTip(0), no->text(0));
            maisLargo = std::max(maisLargo, j.arvore()->fontMetrics().horizontalAdvance(no->text(0)));
        }
        const int antes = j.painelEsquerdo()->width();
        const int largura = maisLargo + 40;
        ASSERT_GT(largura, antes);
        j.divisor()->setSizes({largura, j.divisor()->width() - largura});
        QApplication::processEvents();
        EXPECT_EQ(j.painelEsquerdo()->width(), largura);
        EXPECT_EQ(j.botaoPastaWidget(1)->width(), largura - 4);
        EXPECT_GE(j.arvore()->viewport()->width(), maisLargo);
        // Closing and opening the statement keeps the width the user chose.
        j.getMenu(M::cFECHAR_DEMONSTRATIVO)->trigger();
        j.getMenu(M::cABRIR_DEMONSTRATIVO)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(j.painelEsquerdo()->width(), largura);
        // The program's own icon, on the main window and on the sheet windows.
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        EXPECT_EQ(j.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        ASSERT_FALSE(j.areaFichas()->subWindowList().isEmpty());
        EXPECT_EQ(j.areaFichas()->subWindowList()[0]->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QTest::mouseClick(j.botaoPastaWidget(3), Qt::LeftButton);

        // A resized window lays the pane out again: the last button stays inside the pane and
        // the tree fills the gap above it.
        j.showNormal();
        j.resize(900, 560);
        QApplication::processEvents();
        QPushButton* ultimo = j.botaoPastaWidget(4);
        EXPECT_LE(ultimo->y() + ultimo->height(), j.painelEsquerdo()->height());
        EXPECT_GT(ultimo->y(), j.painelEsquerdo()->height() / 2);
        EXPECT_LE(j.arvore()->y() + j.arvore()->height(), ultimo->y());

        // Ctrl+F closes the statement.
        QTest::keyClick(&j, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_FALSE(j.painelEsquerdo()->isVisible());
        EXPECT_FALSE(ativo(j.getMenu(M::cFECHAR_DEMONSTRATIVO)));
        EXPECT_TRUE(ativo(j.getMenu(M::cATUALIZAR_TABELAS)));
        EXPECT_TRUE(ativo(j.getMenu(M::cABRIR_DEMONSTRATIVO)));
        EXPECT_TRUE(j.areaFichas()->subWindowList().isEmpty());
        executou = true;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(executou);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST(JanelaPrincipal, BotaoFecharDaJanelaSalvaODemonstrativo) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::string arquivo;
    const int codigo = executar(programa.pasta(), std::make_shared<CaixaMensagemRoteiro>(), [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        vuz.abrirDemonstrativo(novoDemonstrativo());
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        arquivo = vuz.DemonstrativoAberto()->nomeArquivo();
        vuz.DemonstrativoAberto()->NomeEmpresarial("SALVO AO FECHAR LTDA");
        j.close();
    });
    EXPECT_EQ(codigo, 0);
    // A new session reads the saved statement.
    ASSERT_TRUE(fs::exists(arquivo));
    F_Servicos().inicializarServicos();
    auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomeEmpresarial(), "SALVO AO FECHAR LTDA");
    d.reset();
    F_Servicos().finalizarServicos();
}

// The width the user gave the sheet tree outlives the program: the next start opens its
// statement with the pane as wide.
TEST(JanelaPrincipal, LarguraDaArvoreDepoisDeReiniciar) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    const int largura = VUZ::cLARGURA_ARVORE_INICIAL + 120;
    std::string arquivo;
    EXPECT_EQ(executar(programa.pasta(), caixa, [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        vuz.abrirDemonstrativo(novoDemonstrativo());
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        arquivo = vuz.DemonstrativoAberto()->nomeArquivo();
        QApplication::processEvents();
        EXPECT_EQ(j.painelEsquerdo()->width(), VUZ::cLARGURA_ARVORE_INICIAL);
        j.divisor()->setSizes({largura, j.divisor()->width() - largura});
        QApplication::processEvents();
        ASSERT_EQ(j.painelEsquerdo()->width(), largura);
        // Closed with its statement open.
        j.close();
    }), 0);
    EXPECT_EQ(executar(programa.pasta(), caixa, [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(j.painelEsquerdo()->width(), largura);
        capturar(j, "janela_principal_largura_guardada");
    }), 0);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST(JanelaPrincipal, SairPeloMenuEBotaoDeImprimir) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    const int codigo = executar(programa.pasta(), std::make_shared<CaixaMensagemRoteiro>(), [&](mdiVUZ& j) {
        // The print button's menu holds its three entries with their codes as tags.
        auto* botao = j.findChild<QToolButton*>(QStringLiteral("btnImprimirMenu"));
        ASSERT_NE(botao, nullptr);
        ASSERT_NE(botao->menu(), nullptr);
        QStringList tags;
        for (QAction* a : botao->menu()->actions()) tags << a->data().toString();
        EXPECT_EQ(tags, (QStringList{QStringLiteral("-11"), QStringLiteral("-12"), QStringLiteral("-16")}));
        EXPECT_EQ(j.getMenu(M::cSAIR), nullptr);
        EXPECT_EQ(j.getMenu(M::cAJUDA_CONTEUDO), nullptr);
        EXPECT_NE(j.getMenu(M::cUTILITARIOS), nullptr);
        auto* sobre = j.findChild<QAction*>(QStringLiteral("mnuAjuSobre"));
        ASSERT_NE(sobre, nullptr);
        EXPECT_EQ(sobre->text(), QStringLiteral("Sobre o Zezav Mensal-Semestral 2.4"));
        QApplication::setActiveWindow(&j);
        QTest::keyClick(&j, Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(VUZ::Atual()->encerrando());
    });
    EXPECT_EQ(codigo, 0);
}

// While the menus are held disabled (a command runs, a sheet form edits a list record, a folder
// or sheet is changing) no command starts, by shortcut or toolbar; once enabled by state again,
// the shortcuts work.
TEST(JanelaPrincipal, AtalhosParadosComOsMenusDesabilitados) {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    const int codigo = executar(programa.pasta(), std::make_shared<CaixaMensagemRoteiro>(), [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        vuz.abrirDemonstrativo(novoDemonstrativo());
        vuz.Menu().habilita();
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        QApplication::setActiveWindow(&j);
        vuz.Menu().desabilita();
        for (int b = 1; b <= 14; ++b) EXPECT_FALSE(ativo(j.botao(b))) << b;
        for (auto c : {M::cDEMONSTRATIVO, M::cUTILITARIOS, M::cAJUDA}) EXPECT_FALSE(ativo(j.getMenu(c))) << c;
        QTest::keyClick(&j, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(&j, Qt::Key_R, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_FALSE(vuz.encerrando());
        vuz.Menu().habilita();
        QTest::keyClick(&j, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
    });
    EXPECT_EQ(codigo, 0);
}

// ---------------------------------------------------------------- the dialogs

TEST(Dialogos, SobreTabelasEUnidade) {
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    QApplication app(argc, argv);
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};

    FrmVUZSobre sobre;
    sobre.preencheSiglaVUZ("Zezav Mensal-Semestral 2.4");
    sobre.URL("https://www.zevalia.example/zezav");
    sobre.preencheDataVersao("01/12/2026", "Homologação");
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Zezav Mensal-Semestral 2.4"));
    EXPECT_TRUE(sobre.lblDireitos->text().endsWith(QStringLiteral("2026")));
    EXPECT_EQ(sobre.lblDataVersaoDesenvolvimento->text(), QStringLiteral("01/12/2026"));
    sobre.preencheDataVersao("01/12/2026", "Produção");
    EXPECT_TRUE(sobre.lblDataVersaoDesenvolvimento->text().isEmpty());
    EXPECT_TRUE(sobre.lblDireitos->text().endsWith(QStringLiteral("2026")));
    sobre.show();
    capturar(sobre, "dialogo_sobre");

    FrmVQRTAB tabelas;
    tabelas.URL("https://www.zevalia.example/zezav");
    tabelas.preencheDataVersao("01/12/2026");
    tabelas.preencheDescricaoVersao("Tabelas de referência de 01/12/2026");
    EXPECT_EQ(tabelas.lblVersao->text(), QStringLiteral("Data da Versão das Tabelas: 01/12/2026"));
    tabelas.show();
    capturar(tabelas, "dialogo_sobre_tabelas");

    // The drive choice hands the chosen drive, with its final separator, to the owning command.
    struct Dono : IAcaoDrive {
        std::vector<std::string> drives;
        void executaOperacao(const std::string& d) override { drives.push_back(d); }
    } dono;
    FrmSelecionarDrive drive({"/", "/media/usuario/PENDRIVE/"}, nullptr);
    drive.atribuirTitulo("Transmitir via Internet");
    drive.AtribuirHelpContext(19);
    drive.Acao(&dono);
    EXPECT_EQ(drive.cboUnidade->count(), 2);
    EXPECT_EQ(drive.selecao().driveEscolhido(), "/");
    drive.show();
    capturar(drive, "dialogo_unidade");
    drive.cboUnidade->setCurrentIndex(1);
    QTest::mouseClick(drive.cmdOk, Qt::LeftButton);
    EXPECT_EQ(dono.drives, std::vector<std::string>{"/media/usuario/PENDRIVE/"});
    EXPECT_TRUE(drive.isVisible());  // the command hides it when it moves on
    drive.ocultar();
    EXPECT_FALSE(drive.isVisible());
}

}  // namespace
