// The lifecycle dialogs on the desktop: the new statement typed key by key, open by double
// click, a deletion answered by keys, the opening screen, the update dialogs and the progress
// window; one image of each into capturas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <utility>
#include <unistd.h>

#include "comum/ChavesDemonstrativo.h"
#include "comum/AmbienteDialogos.h"
#include "comum/DialogosQt.h"
#include "comum/ProgramaQt.h"
#include "comum/ProgramaTemporario.h"
#include "comum/ServidorXTeste.h"
#include "comum/SistemaJanelasTeste.h"
#include "core/IAcao.h"
#include "core/IOperacaoArquivo.h"
#include "core/IVisualizadorAjuda.h"
#include "shell/Ambiente.h"
#include "core/S_Ajuda.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/ui/CampoMascara.h"
#include "core/teclado/ui/RetornoTeclado.h"
#include "servicos/F_Servicos.h"
#include "shell/Demonstrativos.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "shell/ui/CicloQt.h"
#include "shell/ui/FrmAtualizacao.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "shell/ui/Qt.h"
#include "shell/ui/FrmDemonstrativoNovo.h"
#include "shell/ui/FrmListasDemonstrativo.h"
#include "shell/ui/frmAbertura.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace fs = std::filesystem;
using namespace zezav;
using C = ControleNovo;

namespace {

using teste::vigiar;

using teste::capturar;
using teste::quandoModal;

std::shared_ptr<V_DemonstrativoLista> linha(const std::string& nome, const std::string& mesAno, const std::string& arquivo) {
    return teste::linhaLista(nome, mesAno, arquivo);
}

class CicloUi : public teste::AmbienteDialogos {
protected:

    QWidget* foco() const { return QApplication::focusWidget(); }
    // Shows a dialog as the active window; False when it does not become one.
    static bool ativar(QDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        return QTest::qWaitForWindowActive(&f);
    }
    // The open dialog showing that list, active.
    static bool ativar(FrmDemonstrativoAbrir& f, const ColecaoDemonstrativosLista& lista) {
        f.AtribuirLista(lista);
        return ativar(f);
    }
    // Loads and shows the new-statement dialog (no key stored) and puts the focus on its CNPJ.
    CampoMascara* abrirNovo(FrmDemonstrativoNovo& f) {
        f.carregar([](const V_DemonstrativoChave&, std::string&) { return false; });
        EXPECT_TRUE(ativar(f));
        auto* cnpj = static_cast<CampoMascara*>(f.controle(C::tdbmNumeroCNPJ));
        cnpj->setFocus();
        return cnpj;
    }

};

// ---------------------------------------------------------------- new statement

// The user clicks into another application and types there; that application closes, and the
// window manager hands the keyboard back to the program: to "Novo Demonstrativo", or (as xfwm4
// does) to the main window under it, which the dialog blocks and which passes the keyboard on to
// it. That is not the user's doing (Qt does not hear of it), but nothing of the program waits for
// the user: every key the user types next reaches the CNPJ, the first one included, and what is
// stored is what was typed.
TEST_F(CicloUi, NovoDepoisQueAOutraAplicacaoFechaGuardaTodasAsTeclas) {
    using namespace teste::x;
    for (const bool principalRecebe : {false, true}) {
        teste::SistemaJanelasTeste sistema;
        QWidget principal;
        principal.show();
        RetornoTeclado retorno(&principal);
        retorno.focoPeloSistema(true);
        ServidorXTeste servidor;
        TradutorX x(servidor, retorno);
        x.iniciar();
        FrmDemonstrativoNovo f(&ajuda, &principal);
        auto* cnpj = abrirNovo(f);
        for (QWidget* w : {static_cast<QWidget*>(&principal), static_cast<QWidget*>(&f)}) mapa(x, idX(*w), true);
        focoEntra(x, idX(f));
        apontar(x, servidor, ServidorXTeste::cMOLDURA_OUTRA);
        cliqueBruto(x);
        focoSai(x, idX(f));
        focoEntra(x, ServidorXTeste::cOUTRA);
        entradaX(x, 131, 13, 38);
        estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cOUTRA);
        if (principalRecebe) {
            EXPECT_TRUE(focoEntra(x, idX(principal)));
            EXPECT_EQ(sistema.pedidas, std::vector<QWindow*>{f.windowHandle()});
            // The request for the dialog, granted.
            focoSai(x, idX(principal));
        }
        EXPECT_TRUE(focoEntra(x, idX(f)));
        EXPECT_FALSE(retorno.temTeclado());
        for (const char tecla : {'1', '2', '3'}) {
            entradaX(x, 131, 13, 10);
            if (!teclaEm(x, idX(f))) QTest::keyClick(cnpj, tecla);
        }
        EXPECT_TRUE(retorno.temTeclado());
        QString digitos = cnpj->text();
        digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        EXPECT_EQ(digitos, QStringLiteral("123")) << principalRecebe;
    }
}

TEST_F(CicloUi, NovoDigitadoTeclaATecla) {
    FrmDemonstrativoNovo f(&ajuda);
    auto* cnpj = abrirNovo(f);
    QTest::keyClicks(cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(cnpj->text(), QStringLiteral("11.222.333/0001-81"));
    // Tab from the CNPJ goes to the month, not to the periodicity.
    QTest::keyClick(cnpj, Qt::Key_Tab);
    ASSERT_EQ(foco(), f.controle(C::cboMes));
    for (int i = 0; i < 3; ++i) QTest::keyClick(foco(), Qt::Key_Down);
    EXPECT_EQ(static_cast<QComboBox*>(f.controle(C::cboMes))->currentText(), QStringLiteral("Março"));
    // Enter moves on from the month list.
    QTest::keyClick(foco(), Qt::Key_Return);
    ASSERT_EQ(foco(), f.controle(C::cboAnoApuracao));
    QTest::keyClick(foco(), Qt::Key_Down);
    QTest::keyClick(foco(), Qt::Key_Down);
    EXPECT_EQ(f.modelo().etapa(), 1);
    capturar(f, "dialogo_novo_etapa1");

    // The last key field: the dialog grows and the focus goes to the period start.
    QTest::mouseClick(f.controle(C::optMensal), Qt::LeftButton);
    EXPECT_EQ(f.modelo().etapa(), 2);
    QTRY_COMPARE(foco(), f.controle(C::tdbmPeriodoInicial));
    EXPECT_EQ(static_cast<QLineEdit*>(f.controle(C::tdbmPeriodoInicial))->text(), QStringLiteral("01/03/2009"));
    EXPECT_EQ(static_cast<QLineEdit*>(f.controle(C::tdbmPeriodoFinal))->text(), QStringLiteral("31/03/2009"));
    EXPECT_TRUE(f.controle(C::picPeriodo)->isVisible());
    EXPECT_TRUE(f.controle(C::cboQualificacaoPJ)->isVisible());
    // The period end takes no typing and no Tab: from the start, Tab goes to the qualification.
    QTest::keyClick(foco(), Qt::Key_Tab);
    ASSERT_EQ(foco(), f.controle(C::cboQualificacaoPJ));
    // Page Down chooses the last qualification and runs its rule; Page Up the first.
    QTest::keyClick(foco(), Qt::Key_PageDown);
    EXPECT_EQ(static_cast<QComboBox*>(f.controle(C::cboQualificacaoPJ))->currentText(),
              QStringLiteral("Entidade Isenta do IRPJ"));
    EXPECT_TRUE(f.controle(C::cboTipoEntidade)->isEnabled());
    QTest::keyClick(foco(), Qt::Key_PageUp);
    EXPECT_FALSE(f.controle(C::cboTipoEntidade)->isEnabled());
    EXPECT_FALSE(f.controle(C::cmdOK)->isEnabled());
    QTest::mouseClick(f.controle(C::optNaoCumulativo), Qt::LeftButton);
    EXPECT_TRUE(f.controle(C::chkRegimeApuracaoCreditosImportacao)->isEnabled());
    QTest::mouseClick(f.controle(C::chkAliquotasDiferenciadasContribuinte), Qt::LeftButton);
    ASSERT_TRUE(f.controle(C::cmdOK)->isEnabled());
    // The special situation checked shows its event list lit; its date typed by day and month.
    QTest::mouseClick(f.controle(C::chkSituacaoEspecial), Qt::LeftButton);
    auto* data = static_cast<CampoMascara*>(f.controle(C::tdbmDataSituacaoEspecial));
    EXPECT_EQ(data->text(), QStringLiteral("  /  /2009"));
    data->setFocus();
    QTest::keyClicks(data, QStringLiteral("2003"));
    EXPECT_EQ(static_cast<QLineEdit*>(f.controle(C::tdbmPeriodoFinal))->text(), QStringLiteral("20/03/2009"));
    capturar(f, "dialogo_novo_etapa2");
    QTest::mouseClick(f.controle(C::chkSituacaoEspecial), Qt::LeftButton);
    EXPECT_EQ(static_cast<QLineEdit*>(f.controle(C::tdbmPeriodoFinal))->text(), QStringLiteral("31/03/2009"));

    // F1 opens the dialog's topic.
    QTest::keyClick(f.controle(C::cmdOK), Qt::Key_F1);
    ASSERT_FALSE(visualizador->aberturas.empty());
    EXPECT_EQ(visualizador->aberturas.back().contexto, 13);

    QTest::mouseClick(f.controle(C::cmdOK), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    auto chave = f.modelo().obterDadosNovoDemonstrativo();
    ASSERT_NE(chave, nullptr);
    EXPECT_EQ(chave->CNPJ(), "11222333000181");
    EXPECT_EQ(chave->MesAno(), "200903");
    EXPECT_EQ(chave->PeriodoFinal(), "20090331");
    EXPECT_EQ(chave->RegimeApuracao(), "1");
    EXPECT_EQ(chave->AliquotasDiferenciadasContribuinte(), "1");
    EXPECT_TRUE(caixa->exibidas.empty());
}

// Tab goes through the dialog's controls from the CNPJ on to the month and year, and reaches the
// periodicity options after the buttons (Enter from the CNPJ leads the same way), passing over the
// controls closed or hidden at that moment. Checked as the dialog opens, then grown with the
// special situation open and a regime chosen.
TEST_F(CicloUi, NovoTabDoCnpjAoMesComAPeriodicidadeNoFim) {
    const C ordem[] = {C::tdbmNumeroCNPJ, C::cboMes, C::cboAnoApuracao, C::chkSituacaoEspecial,
                       C::tdbmDataSituacaoEspecial, C::cboSituacaoEspecial, C::tdbmPeriodoInicial,
                       C::cboQualificacaoPJ, C::chkDesenquadramento, C::tdbmDataDesenquadramento,
                       C::cboTipoEntidade, C::chkSimples, C::tdbmDataInclusaoSimples, C::optNaoCumulativo,
                       C::optNaoCumulativoCumulativo, C::chkRegimeApuracaoCreditosImportacao, C::optCumulativo,
                       C::chkAliquotasDiferenciadasContribuinte, C::chkAliquotasDiferenciadasSubstituto,
                       C::chkAliquotasUnidadeProdutoContribuinte, C::chkAliquotasUnidadeProdutoSubstituto,
                       C::chkAdicaoContribuicaoDiferida, C::chkDiferimentoContribuicao,
                       C::chkCreditosTransferidosSucedidas, C::chkContribuicoesCreditosDifSucedidas,
                       C::chkDescontoCreditosSucedidas, C::cmdOK, C::cmdCancelar, C::cmdAjuda, C::optSemestral,
                       C::optMensal};
    FrmDemonstrativoNovo f(&ajuda);
    auto* cnpj = abrirNovo(f);
    // One round of Tab from the CNPJ back to it, against the controls open at that moment.
    auto conferirVolta = [&] {
        QStringList esperadas, paradas;
        for (C c : ordem)
            if (QWidget* w = f.controle(c); w->isEnabled() && w->isVisible()) esperadas << w->objectName();
        esperadas << cnpj->objectName();
        cnpj->setFocus();
        ASSERT_EQ(foco(), cnpj);
        for (qsizetype i = 1; i < esperadas.size() && foco(); ++i) {
            QTest::keyClick(foco(), Qt::Key_Tab);
            paradas << (foco() ? foco()->objectName() : QStringLiteral("(nada)"));
        }
        EXPECT_EQ(paradas.join(u' ').toStdString(), esperadas.mid(1).join(u' ').toStdString());
    };
    {
        SCOPED_TRACE("ao abrir");
        conferirVolta();
    }

    QTest::keyClicks(cnpj, QStringLiteral("11222333000181"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(f.controle(C::cboMes), Qt::Key_Down);
    for (int i = 0; i < 2; ++i) QTest::keyClick(f.controle(C::cboAnoApuracao), Qt::Key_Down);
    QTest::mouseClick(f.controle(C::optMensal), Qt::LeftButton);
    ASSERT_EQ(f.modelo().etapa(), 2);
    QTest::keyClick(f.controle(C::cboQualificacaoPJ), Qt::Key_PageUp);
    QTest::mouseClick(f.controle(C::optNaoCumulativo), Qt::LeftButton);
    QTest::mouseClick(f.controle(C::chkSituacaoEspecial), Qt::LeftButton);
    auto* data = f.controle(C::tdbmDataSituacaoEspecial);
    data->setFocus();
    QTest::keyClicks(data, QStringLiteral("2003"));
    ASSERT_TRUE(data->isEnabled());
    QApplication::processEvents();
    {
        SCOPED_TRACE("com a situação especial aberta");
        conferirVolta();
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// A click right of what a masked field of the new-statement dialog holds puts the caret on its
// first empty place: the CNPJ and the dates (the year fixed) keep every digit typed there.
TEST_F(CicloUi, NovoCliqueAlemDoDigitadoNosCamposComMascara) {
    FrmDemonstrativoNovo f(&ajuda);
    auto* cnpj = abrirNovo(f);
    QTest::keyClicks(cnpj, QStringLiteral("11222333"));
    teste::clicarAlemDoTexto(cnpj);
    QTest::keyClicks(cnpj, QStringLiteral("000181"));
    EXPECT_EQ(cnpj->valor(), "11222333000181");
    QTest::keyClick(cnpj, Qt::Key_Tab);
    ASSERT_EQ(foco(), f.controle(C::cboMes));
    for (int i = 0; i < 3; ++i) QTest::keyClick(foco(), Qt::Key_Down);
    QTest::keyClick(foco(), Qt::Key_Return);
    QTest::keyClick(foco(), Qt::Key_Down);
    QTest::keyClick(foco(), Qt::Key_Down);
    QTest::mouseClick(f.controle(C::optMensal), Qt::LeftButton);
    ASSERT_EQ(f.modelo().etapa(), 2);

    // The period start emptied, then typed after a click beyond its blanks.
    auto* inicio = static_cast<CampoMascara*>(f.controle(C::tdbmPeriodoInicial));
    QTRY_COMPARE(foco(), static_cast<QWidget*>(inicio));
    QTest::keyClick(inicio, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(inicio, Qt::Key_Backspace);
    ASSERT_EQ(inicio->valor(), "");
    teste::clicarAlemDoTexto(inicio);
    ASSERT_EQ(foco(), static_cast<QWidget*>(inicio));
    QTest::keyClicks(inicio, QStringLiteral("0103"));
    EXPECT_EQ(inicio->text(), QStringLiteral("01/03/2009"));

    // The special situation's date, its year fixed.
    QTest::mouseClick(f.controle(C::chkSituacaoEspecial), Qt::LeftButton);
    auto* data = static_cast<CampoMascara*>(f.controle(C::tdbmDataSituacaoEspecial));
    ASSERT_EQ(data->text(), QStringLiteral("  /  /2009"));
    teste::clicarAlemDoTexto(data);
    ASSERT_EQ(foco(), static_cast<QWidget*>(data));
    QTest::keyClicks(data, QStringLiteral("2003"));
    EXPECT_EQ(data->text(), QStringLiteral("20/03/2009"));
    EXPECT_EQ(static_cast<QLineEdit*>(f.controle(C::tdbmPeriodoFinal))->text(), QStringLiteral("20/03/2009"));
}

TEST_F(CicloUi, NovoEscCancelaSemVerificarOCampo) {
    FrmDemonstrativoNovo f(&ajuda);
    auto* cnpj = abrirNovo(f);
    QTest::keyClicks(cnpj, QStringLiteral("1122"));
    QTest::keyClick(cnpj, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.modelo().obterDadosNovoDemonstrativo(), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(CicloUi, NovoCnpjIncompletoDevolveOFoco) {
    FrmDemonstrativoNovo f(&ajuda);
    auto* cnpj = abrirNovo(f);
    QTest::keyClicks(cnpj, QStringLiteral("1122233300018"));
    QTest::keyClick(cnpj, Qt::Key_Tab);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("000020"));
    QTRY_COMPARE(foco(), static_cast<QWidget*>(cnpj));
}

// ---------------------------------------------------------------- open and delete

TEST_F(CicloUi, AbrirListaVaziaSemOk) {
    FrmDemonstrativoAbrir f(&ajuda);
    f.AtribuirLista(ColecaoDemonstrativosLista{});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.cmdOk->isEnabled());
    QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
    EXPECT_EQ(f.ObterSelecao(), nullptr);
}

TEST_F(CicloUi, AbrirPorDuploClique) {
    FrmDemonstrativoAbrir f(&ajuda);
    ColecaoDemonstrativosLista lista;
    lista.Add(linha("GAMA", "200903", "/g"));
    lista.Add(linha("ALFA", "200903", "/a1"));
    lista.Add(linha("ALFA", "200905", "/a2"));
    f.AtribuirLista(lista);
    f.resize(760, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    capturar(f, "dialogo_abrir");
    // Sorted: ALFA 05/2009, ALFA 03/2009, GAMA. A double click on the second row chooses it.
    const QPoint p = f.grdLista->visualRect(f.grdLista->modelo()->index(1, 3)).center();
    QTest::mouseClick(f.grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(f.cmdOk->isEnabled());
    QTest::mouseDClick(f.grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_NE(f.ObterSelecao(), nullptr);
    EXPECT_EQ(f.ObterSelecao()->NomeArquivoArmazenamento(), "/a1");
}

// Enter on the chosen statement opens it, as Ok does; Tab leaves the list for the buttons, and
// Enter on a button that has the focus presses that button.
TEST_F(CicloUi, AbrirPorEnterETabSaiDaLista) {
    ColecaoDemonstrativosLista lista;
    lista.Add(linha("GAMA", "200903", "/g"));
    lista.Add(linha("ALFA", "200903", "/a1"));
    lista.Add(linha("ALFA", "200905", "/a2"));
    {
        FrmDemonstrativoAbrir f(&ajuda);
        ASSERT_TRUE(ativar(f, lista));
        // The list takes the focus on its first row; the arrows choose another.
        f.grdLista->setFocus();
        ASSERT_EQ(f.grdLista->linhaAtual(), 1);
        QTest::keyClick(f.grdLista, Qt::Key_Down);
        ASSERT_EQ(f.grdLista->linhaAtual(), 2);
        QTest::keyClick(f.grdLista, Qt::Key_Return);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        ASSERT_NE(f.ObterSelecao(), nullptr);
        EXPECT_EQ(f.ObterSelecao()->NomeArquivoArmazenamento(), "/a1");
    }
    FrmDemonstrativoAbrir f(&ajuda);
    ASSERT_TRUE(ativar(f, lista));
    f.grdLista->setFocus();
    QTest::keyClick(f.grdLista, Qt::Key_Down);
    QTest::keyClick(foco(), Qt::Key_Tab);
    EXPECT_EQ(foco(), f.cmdOk);
    QTest::keyClick(foco(), Qt::Key_Tab);
    ASSERT_EQ(foco(), f.cmdCancelar);
    QTest::keyClick(foco(), Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.ObterSelecao(), nullptr);
    // An empty list: Enter does nothing.
    FrmDemonstrativoAbrir vazia(&ajuda);
    ASSERT_TRUE(ativar(vazia, ColecaoDemonstrativosLista{}));
    vazia.grdLista->setFocus();
    QTest::keyClick(vazia.grdLista, Qt::Key_Return);
    EXPECT_TRUE(vazia.isVisible());
}

// The open and delete lists frame their grid while it has the keyboard, with rows or none: the
// style alone marks only a current row, under its selection colour.
TEST_F(CicloUi, ListasMarcamOFocoDaGrade) {
    ColecaoDemonstrativosLista lista;
    lista.Add(linha("ALFA", "200903", "/a"));
    FrmDemonstrativoAbrir abrir(&ajuda);
    FrmDemonstrativoExcluir excluir(&ajuda);
    const std::pair<FrmListaDemonstrativos*, ColecaoDemonstrativosLista> casos[] = {
        {&abrir, lista}, {&excluir, lista}, {&abrir, ColecaoDemonstrativosLista{}}};
    for (auto& [f, linhas] : casos) {
        SCOPED_TRACE(f->objectName().toStdString() + (linhas.Count() ? " com linhas" : " vazia"));
        f->AtribuirLista(linhas);
        ASSERT_TRUE(ativar(*f));
        f->cmdCancelar->setFocus();
        const QImage semFoco = f->grdLista->grab().toImage();
        f->grdLista->setFocus();
        ASSERT_EQ(foco(), f->grdLista);
        EXPECT_GT(teste::bordaAlterada(f->grdLista->grab().toImage(), semFoco), 0.9);
        f->hide();
    }
}

// The open and delete lists at their own size and at 1024x768 show every column whole, side by
// side in their grid: a long company name, a semiannual and a corrected statement among them. A
// text the grid had to narrow would show whole as its tip.
TEST_F(CicloUi, ListasMostramCadaColunaInteira) {
    ColecaoDemonstrativosLista lista;
    lista.Add(teste::linhaLista("INDÚSTRIA DE AÇÃO SÃO JOÃO LTDA", "200906", "/a", "1"));
    lista.Item(1)->Periodicidade("2");
    lista.Add(linha("ALFA", "200903", "/b"));
    FrmDemonstrativoAbrir abrir(&ajuda);
    FrmDemonstrativoExcluir excluir(&ajuda);
    const std::pair<FrmListaDemonstrativos*, std::string> dialogos[] = {{&abrir, "dialogo_abrir"}, {&excluir, "dialogo_excluir"}};
    for (const auto& [f, imagem] : dialogos) {
        SCOPED_TRACE(f->objectName().toStdString());
        f->AtribuirLista(lista);
        ASSERT_TRUE(ativar(*f));
        teste::verificarColunasInteiras(*f->grdLista);
        teste::verificarNadaCortadoAoLadoDeSobra(*f->grdLista);
        const QModelIndex nome = f->grdLista->modelo()->index(0, 3);
        EXPECT_EQ(nome.data(Qt::ToolTipRole).toString(), nome.data(Qt::DisplayRole).toString());
        // Made as large as the screen of a small desk.
        f->resize(1024, 768);
        capturar(*f, imagem + "_1024x768");
        teste::verificarColunasInteiras(*f->grdLista);
        teste::verificarNadaCortadoAoLadoDeSobra(*f->grdLista);
        f->hide();
    }
}

// Stored statements of the test: a list that deletions shrink.
struct ExclusaoRegistro : IOperacaoExclusao {
    std::vector<std::shared_ptr<V_DemonstrativoLista>> armazenados;
    std::vector<std::string> excluidos;
    ColecaoDemonstrativosLista listarArmazenados() override {
        ColecaoDemonstrativosLista r;
        for (const auto& l : armazenados) r.Add(l);
        return r;
    }
    void executaOperacao(const V_DemonstrativoLista& l) override {
        excluidos.push_back(l.NomeArquivoArmazenamento());
        std::erase_if(armazenados, [&](const auto& x) { return x->NomeArquivoArmazenamento() == l.NomeArquivoArmazenamento(); });
    }
};

TEST_F(CicloUi, ExclusaoRespondidaPorTeclas) {
    // Longer than a burst: what keeps the Esc pressed as the next statement shows is that statement
    // being asked anew.
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 600;
    ExclusaoRegistro acao;
    for (auto [n, a] : {std::pair{"ALFA", "/a"}, std::pair{"BETA", "/b"}, std::pair{"GAMA", "/g"}})
        acao.armazenados.push_back(linha(n, "200903", a));
    FrmDemonstrativoExcluir f(&ajuda);
    f.Acao(&acao);
    f.AtualizarLista();
    f.resize(760, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    capturar(f, "dialogo_excluir");
    auto linhaDa = [&](int l) { return f.grdLista->visualRect(f.grdLista->modelo()->index(l - 1, 3)).center(); };
    // GAMA then ALFA, in that order.
    QTest::mouseClick(f.grdLista->viewport(), Qt::LeftButton, Qt::ControlModifier, linhaDa(3));
    QTest::mouseClick(f.grdLista->viewport(), Qt::LeftButton, Qt::ControlModifier, linhaDa(1));
    ASSERT_TRUE(f.cmdOk->isEnabled());

    // A stored statement is deleted only by an answer given to the question read: an Enter typed
    // ahead (pressed as the confirmation shows) answers nothing and the confirmation stays; a
    // fresh Enter once it could be read answers Sim for GAMA, and a second one during the pause
    // answers nothing; once the pause is over the question is about ALFA, asked anew: Esc at once
    // answers nothing, and read, it stops there.
    std::vector<QString> perguntas;
    bool ficouDepoisDoEnterAntecipado = false, ocupadaNaSegundaTecla = false, ficouDepoisDoEscAntecipado = false;
    std::vector<std::string> excluidosAntes;
    QObject::connect(&f, &FrmDemonstrativoExcluir::confirmacaoExibida, &f, [&](FrmDemonstrativoConfirmaExclusao* c) {
        perguntas.push_back(c->txtNome->text());
        // A statement without a special situation has no event date: nothing shows (no bare slashes).
        EXPECT_EQ(c->txtDataEvento->text(), QString());
        QTimer::singleShot(0, c, [&, c] {
            capturar(*c, "dialogo_confirmar_varios");
            QTest::keyClick(c, Qt::Key_Return);
            ficouDepoisDoEnterAntecipado = c->isVisible() && !c->sequencia().ocupada();
            excluidosAntes = acao.excluidos;
            teste::lerMensagem(c);
            QTest::keyClick(c, Qt::Key_Return);
            ocupadaNaSegundaTecla = c->sequencia().ocupada();
            QTest::keyClick(c, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !c->sequencia().ocupada(); }, 10000));
            perguntas.push_back(c->txtNome->text());
            QTest::keyClick(c, Qt::Key_Escape);
            ficouDepoisDoEscAntecipado = c->isVisible();
            teste::lerMensagem(c);
            QTest::keyClick(c, Qt::Key_Escape);
        });
    });
    QTest::mouseClick(f.cmdOk, Qt::LeftButton);
    EXPECT_TRUE(ficouDepoisDoEnterAntecipado);
    EXPECT_TRUE(excluidosAntes.empty());
    EXPECT_TRUE(ocupadaNaSegundaTecla);
    EXPECT_TRUE(ficouDepoisDoEscAntecipado);
    EXPECT_EQ(acao.excluidos, (std::vector<std::string>{"/g"}));
    EXPECT_EQ(perguntas, (std::vector<QString>{QStringLiteral("GAMA"), QStringLiteral("ALFA")}));
    // The list is read again and the dialog stays, Ok disabled.
    EXPECT_EQ(f.grdLista->matriz().linhas(), 2);
    EXPECT_FALSE(f.cmdOk->isEnabled());
    EXPECT_TRUE(f.isVisible());

    // Todos selects every row; Todos in the confirmation deletes them all; the dialog closes.
    // Enter presses the focused button, Todos and then Ok (whose confirmation still asks), not
    // Cancelar, which takes Enter only from the list.
    QApplication::setActiveWindow(&f);
    f.grdLista->setFocus();
    QTest::keyClick(f.grdLista, Qt::Key_Tab);
    ASSERT_EQ(f.focusWidget(), f.cmdTodas) << "Tab goes to the next button that stands there";
    QTest::keyClick(f.cmdTodas, Qt::Key_Return);
    EXPECT_EQ(f.grdLista->selecionadas(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(f.cmdOk->isEnabled());
    QObject::disconnect(&f, &FrmDemonstrativoExcluir::confirmacaoExibida, &f, nullptr);
    QObject::connect(&f, &FrmDemonstrativoExcluir::confirmacaoExibida, &f, [&](FrmDemonstrativoConfirmaExclusao* c) {
        QTimer::singleShot(0, c, [c] {
            teste::lerMensagem(c);
            QTest::mouseClick(c->cmdTodas, Qt::LeftButton);
        });
    });
    QTest::keyClick(f.cmdTodas, Qt::Key_Backtab);
    ASSERT_EQ(f.focusWidget(), f.cmdOk);
    QTest::keyClick(f.cmdOk, Qt::Key_Return);
    EXPECT_EQ(acao.excluidos, (std::vector<std::string>{"/g", "/a", "/b"}));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
}

// Alt+O and Return at once: the Return comes while Ok still shows itself pressed by its key (the
// toolkit acts a moment later). It was typed for the confirmation Ok opens, not for the list,
// whose Enter would close it: the list stays, the confirmation asks, and nothing is deleted.
TEST_F(CicloUi, EnterDigitadoAntesDaConfirmacaoNaoFechaALista) {
    ExclusaoRegistro acao;
    acao.armazenados.push_back(linha("ALFA", "200903", "/a"));
    FrmDemonstrativoExcluir f(&ajuda);
    f.Acao(&acao);
    f.AtualizarLista();
    f.show();
    ASSERT_TRUE(ativar(f));
    QTest::mouseClick(f.grdLista->viewport(), Qt::LeftButton, {},
                      f.grdLista->visualRect(f.grdLista->modelo()->index(0, 3)).center());
    ASSERT_TRUE(f.cmdOk->isEnabled());
    bool perguntou = false;
    QObject::connect(&f, &FrmDemonstrativoExcluir::confirmacaoExibida, &f, [&](FrmDemonstrativoConfirmaExclusao* c) {
        perguntou = true;
        QTimer::singleShot(0, c, [c] {
            teste::lerMensagem(c);
            QTest::keyClick(c, Qt::Key_Escape);
        });
    });
    f.grdLista->setFocus();
    QTest::keyClick(f.grdLista, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(f.cmdOk->isDown());
    QTest::keyClick(f.grdLista, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return perguntou && !f.confirmacao(); }, 10000));
    EXPECT_TRUE(acao.excluidos.empty());
    EXPECT_TRUE(f.isVisible());
    f.reject();
}

TEST_F(CicloUi, ConfirmacaoDeUmSoEscEhNao) {
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    ExclusaoRegistro acao;
    ColecaoDemonstrativosLista um;
    auto l = linha("EMPRESA DE TESTE LTDA", "200903", "/e");
    l->SituacaoEspecial("2");
    l->DataSituacaoEspecial("20090315");
    um.Add(l);
    FrmDemonstrativoConfirmaExclusao c(acao, um);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_FALSE(c.panBotoes[1]->isVisible());
    EXPECT_TRUE(c.panBotoes[0]->isVisible());
    EXPECT_EQ(c.txtCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(c.txtPeriodoAno->text(), QStringLiteral("03/2009"));
    EXPECT_EQ(c.txtTipo->text(), QStringLiteral("Original"));
    EXPECT_EQ(c.txtSituacao->text(), QStringLiteral("Fusão"));
    EXPECT_EQ(c.txtDataEvento->text(), QStringLiteral("15/03/2009"));
    capturar(c, "dialogo_confirmar_um");
    teste::lerMensagem(&c);
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_TRUE(acao.excluidos.empty());
    EXPECT_TRUE(c.sequencia().concluida());
    EXPECT_EQ(c.result(), QDialog::Accepted);
}

// Three statements asked about: at each statement the user moves with Tab onto a button and
// presses Enter, once the question could be read; Enter presses that button, as everywhere in the
// program. Não keeps the statement and asks about the next, Cancelar keeps them all, Todos deletes
// them all; without a move, Sim deletes it. Each time the panel shows anew (the first statement,
// and the next one after a Sim, whose panel the pause hid) Sim has the focus and shows it: one step
// with Tab is Não, and nothing more is deleted. After Não the focus stays where the user left it.
TEST_F(CicloUi, ExclusaoEnterPressionaOBotaoComFoco) {
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    const struct {
        const char* nome;
        std::vector<int> tabs;  // before each Enter, one for each statement answered
        std::vector<std::string> excluidos;
        bool concluida;
        const char* seguinte;  // the statement asked about after the answers
    } casos[] = {
        {"Sim, com o foco de início", {0}, {"/a"}, false, "BETA"},
        {"Não", {1}, {}, false, "BETA"},
        {"Todos", {2}, {"/a", "/b", "/g"}, true, ""},
        {"Cancelar", {3}, {}, true, ""},
        {"Sim, e no seguinte um passo até Não", {0, 1}, {"/a"}, false, "GAMA"},
        {"Sim e Sim", {0, 0}, {"/a", "/b"}, false, "GAMA"},
        {"Não, e no seguinte o foco ainda em Não", {1, 0}, {}, false, "GAMA"},
    };
    constexpr int cVARIOS = SequenciaConfirmacaoExclusao::cPAINEL_VARIOS;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ExclusaoRegistro acao;
        ColecaoDemonstrativosLista tres;
        for (auto [n, a] : {std::pair{"ALFA", "/a"}, std::pair{"BETA", "/b"}, std::pair{"GAMA", "/g"}}) {
            acao.armazenados.push_back(linha(n, "200903", a));
            tres.Add(acao.armazenados.back());
        }
        FrmDemonstrativoConfirmaExclusao c(acao, tres);
        ASSERT_TRUE(ativar(c));
        QPushButton* sim = c.cmdSim[cVARIOS];
        // Sim as each panel shows anew, and once the user moved off it.
        std::vector<QImage> simAoExibir;
        QImage simSemFoco;
        bool deNovo = true;
        for (const int tabs : caso.tabs) {
            if (deNovo) {
                ASSERT_EQ(c.focusWidget(), sim) << "o painel aparece sem Sim com o foco";
                simAoExibir.push_back(sim->grab().toImage());
            }
            teste::lerMensagem(&c);
            for (int i = 0; i < tabs; ++i) QTest::keyClick(c.focusWidget(), Qt::Key_Tab);
            if (tabs > 0) simSemFoco = sim->grab().toImage();
            deNovo = deNovo && tabs == 0;
            teste::lerMensagem(&c);
            QTest::keyClick(c.focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !c.sequencia().ocupada(); }, 10000));
        }
        EXPECT_EQ(acao.excluidos, caso.excluidos);
        EXPECT_EQ(c.sequencia().concluida(), caso.concluida);
        EXPECT_EQ(c.isVisible(), !caso.concluida);
        if (!caso.concluida) {
            EXPECT_EQ(c.txtNome->text(), QString::fromUtf8(caso.seguinte));
        }
        if (!simSemFoco.isNull()) {
            for (const QImage& imagem : simAoExibir)
                EXPECT_GT(teste::bordaAlterada(imagem, simSemFoco), 0.9) << "Sim não mostra que tem o foco";
        }
        c.hide();
    }
}

// After a Sim the next statement's panel shows where the first one stood, of the same size, each
// button in its place, whatever the statement's texts (a name of one line, the longest name the
// field takes, a special situation with its date): a click where Sim was answers the next
// statement too, and each name shows whole.
TEST_F(CicloUi, ExclusaoMantemOPainelEOsBotoesNoLugar) {
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    std::string longo = "COMPANHIA INDUSTRIAL E COMERCIAL DE PRODUTOS ALIMENTICIOS BEBIDAS CONSERVAS E DERIVADOS DO "
                        "LEITE DA REGIAO METROPOLITANA DE SAO JOAO DO NORTE LTDA";
    longo.resize(150, 'X');
    ExclusaoRegistro acao;
    ColecaoDemonstrativosLista tres;
    for (auto [n, a] : {std::pair<std::string, const char*>{"ALFA", "/a"}, {longo, "/b"}, {"GAMA", "/g"}}) {
        acao.armazenados.push_back(linha(n, "200903", a));
        tres.Add(acao.armazenados.back());
    }
    acao.armazenados.back()->SituacaoEspecial("2");
    acao.armazenados.back()->DataSituacaoEspecial("20090315");
    FrmDemonstrativoConfirmaExclusao c(acao, tres);
    ASSERT_TRUE(ativar(c));
    const auto botoes = c.panBotoes[SequenciaConfirmacaoExclusao::cPAINEL_VARIOS]->findChildren<QPushButton*>();
    ASSERT_EQ(botoes.size(), 4);
    // The panel's place and size, then each button's in it.
    auto lugares = [&] {
        std::vector<std::string> r;
        auto texto = [](const QRect& q) {
            return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
                   std::to_string(q.height());
        };
        r.push_back(texto(c.geometry()));
        for (QPushButton* b : botoes) r.push_back(texto(QRect(b->mapTo(&c, QPoint()), b->size())));
        return r;
    };
    const std::vector<std::string> primeiro = lugares();
    QPushButton* cmdSim = c.cmdSim[SequenciaConfirmacaoExclusao::cPAINEL_VARIOS];
    const QPoint sim = cmdSim->mapTo(&c, cmdSim->rect().center());
    for (int respondidas = 0; respondidas < 2; ++respondidas) {
        SCOPED_TRACE(c.txtNome->text().left(20).toStdString());
        EXPECT_GE(c.txtNome->height(), c.txtNome->heightForWidth(c.txtNome->width())) << "o nome não cabe";
        teste::lerMensagem(&c);
        QTest::mouseClick(c.windowHandle(), Qt::LeftButton, {}, sim);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.sequencia().ocupada(); }, 10000));
        QApplication::processEvents();
        EXPECT_EQ(lugares(), primeiro);
    }
    EXPECT_GE(c.txtNome->height(), c.txtNome->heightForWidth(c.txtNome->width())) << "o nome não cabe";
    EXPECT_EQ(acao.excluidos, (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(c.txtNome->text().toStdString(), "GAMA");
    EXPECT_EQ(c.txtDataEvento->text().toStdString(), "15/03/2009");
    c.hide();
}

// ---------------------------------------------------------------- opening screen

TEST_F(CicloUi, AberturaPuladaPorUmClique) {
    frmAbertura a;
    a.preencheAnoCopyright("31/12/2008");
    EXPECT_TRUE(a.lblCopyright->text().endsWith(QStringLiteral("2008")));
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    capturar(a, "tela_abertura");
    QTimer::singleShot(100, &a, [&a] { QTest::mouseClick(a.Picture1, Qt::LeftButton); });
    a.exec();
    EXPECT_TRUE(a.pulou());
    // Skipped before the second was over: closed at the tick without contracting.
    EXPECT_EQ(a.contracao().passos(), 0);
}

TEST_F(CicloUi, AberturaContraiEFecha) {
    frmAbertura a;
    a.exec();
    EXPECT_FALSE(a.pulou());
    EXPECT_EQ(a.contracao().passos(), 125);
    EXPECT_EQ(a.Image1->height(), 0);
}

// ---------------------------------------------------------------- updates

// A file operation that records what it got and waits for Cancelar a while.
struct OperacaoRegistro : IOperacaoArquivo, IAcao {
    std::vector<std::string> arquivos;
    bool viuCancelamento = false;
    bool cancelarAcao = false;
    int esperarEventos = 0;
    IDialogoOrigemAtualizacao* dialogo = nullptr;
    void executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) override {
        arquivos.push_back(arquivo);
        janela.mensagem("Processando o arquivo " + arquivo + "...");
        for (int i = 0; i < esperarEventos && !janela.cancelado(); ++i) {
            QTest::qWait(10);
            janela.processarEventos();
        }
        viuCancelamento = janela.cancelado();
        janela.fechar();
        if (dialogo) dialogo->fechar();
    }
    void executa() override {}
    bool SalvaContexto() const override { return true; }
    bool RestauraContexto() const override { return true; }
    bool Cancelar() const override { return cancelarAcao; }
    void Cancelar(bool c) override { cancelarAcao = c; }
    void Imprimir() override {}
};

TEST_F(CicloUi, JanelaDeProgressoCanceladaEBarraQueOscila) {
    OperacaoRegistro op;
    op.esperarEventos = 1000;
    FrmAtualizando j;
    j.textoInicial(QString::fromUtf8(cTEXTO_INICIO_ATUALIZACAO.data()));
    j.Acao(&op, &op);
    j.ArquivoSelecionado("tabelas.xml");
    QTimer::singleShot(150, &j, [&j] { capturar(j, "janela_atualizando"); });
    // Pressed once the window could be read (one pressed as it shows was meant for what came
    // before it, and stops nothing), and once the bar has swung.
    quandoModal<FrmAtualizando>([](FrmAtualizando* w) {
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->valorBarra() > 0; }, 5000));
        QTest::mouseClick(w->cmdCancelar, Qt::LeftButton);
    });
    j.exibirModal();
    EXPECT_EQ(op.arquivos, (std::vector<std::string>{"tabelas.xml"}));
    EXPECT_TRUE(op.viuCancelamento);
    EXPECT_TRUE(op.cancelarAcao);
    EXPECT_GT(j.valorBarra(), 0);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Processando o arquivo tabelas.xml..."));
    EXPECT_FALSE(j.isVisible());

    // Without an operation the window closes at its start tick.
    FrmAtualizando vazia;
    vazia.exibirModal();
    EXPECT_FALSE(vazia.isVisible());
}

TEST_F(CicloUi, DialogoDeOrigemListaEscolheERoda) {
    const fs::path pasta = programa.pasta() / "origem";
    fs::create_directories(pasta / "sub");
    for (const char* n : {"tabelas.XML", "a.xml", "b.txt", "semxml"}) teste::gravarBytes(pasta / n, "x");
    OperacaoRegistro op;
    FrmAtualizarOrigem d(cORIGEM_TABELAS, &ajuda);
    op.dialogo = &d;
    d.Acao(&op, &op);
    d.InicializarDiretorioOrigem();
    EXPECT_EQ(d.caminhoOrigem().back(), '/');
    d.pasta(pasta.string());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Atualizar Tabelas do Sistema"));
    ASSERT_EQ(d.grdLista->matriz().linhas(), 2);
    EXPECT_EQ(d.grdLista->matriz().valor(1, 0), "a.xml");
    EXPECT_EQ(d.grdLista->matriz().valor(2, 0), "tabelas.XML");
    EXPECT_EQ(d.grdLista->matriz().valor(1, 1).size(), 10u);
    EXPECT_EQ(d.caminhoOrigem(), (fs::weakly_canonical(pasta)).string() + "/");
    // After a change of folder Ok waits for a click on a row.
    EXPECT_FALSE(d.cmdOk->isEnabled());
    // The folder list fills as the folder is read.
    QTRY_VERIFY(d.DirDiretorio->model()->rowCount(d.DirDiretorio->rootIndex()) > 0);
    capturar(d, "dialogo_atualizar_tabelas");
    const QPoint segunda = d.grdLista->visualRect(d.grdLista->modelo()->index(1, 0)).center();
    QTest::mouseClick(d.grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, segunda);
    ASSERT_TRUE(d.cmdOk->isEnabled());

    // A drive that cannot be reached: 005040, and the drive list back on the folder's drive.
    const QString antes = d.DrvDrive->currentText();
    d.DrvDrive->addItem(QStringLiteral("//servidor/compartilhado"));
    d.DrvDrive->setCurrentIndex(d.DrvDrive->count() - 1);
    Q_EMIT d.DrvDrive->activated(d.DrvDrive->count() - 1);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("005040"));
    EXPECT_EQ(d.DrvDrive->currentText(), antes);
    EXPECT_EQ(d.grdLista->matriz().linhas(), 2);

    // Ok runs the operation on the chosen file; the operation closes both windows.
    QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    EXPECT_EQ(op.arquivos, (std::vector<std::string>{"tabelas.XML"}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(CicloUi, DialogoDeAjudaSoListaArquivosDeAjuda) {
    const fs::path pasta = programa.pasta() / "ajuda";
    fs::create_directories(pasta);
    for (const char* n : {"AJUDA.CHM", "velha.chm.bak", "tabelas.xml"}) teste::gravarBytes(pasta / n, "x");
    FrmAtualizarOrigem d(cORIGEM_AJUDA, &ajuda);
    d.pasta(pasta.string());
    ASSERT_EQ(d.grdLista->matriz().linhas(), 1);
    EXPECT_EQ(d.grdLista->matriz().valor(1, 0), "AJUDA.CHM");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    capturar(d, "dialogo_atualizar_ajuda");
    QTest::keyClick(&d, Qt::Key_F1);
    ASSERT_FALSE(visualizador->aberturas.empty());
    EXPECT_EQ(visualizador->aberturas.back().contexto, 56);
}

TEST_F(CicloUi, PastaSemPermissaoVoltaARaiz) {
    if (geteuid() == 0) GTEST_SKIP() << "o administrador entra em qualquer pasta";
    const fs::path pasta = programa.pasta() / "origem";
    fs::create_directories(pasta / "trancada");
    fs::permissions(pasta / "trancada", fs::perms::none);
    FrmAtualizarOrigem d(cORIGEM_TABELAS, &ajuda);
    d.pasta(pasta.string());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QModelIndex i;
    QTRY_VERIFY((i = d.DirDiretorio->model()->index(0, 0, d.DirDiretorio->rootIndex())).isValid());
    for (int r = 0; r < d.DirDiretorio->model()->rowCount(d.DirDiretorio->rootIndex()); ++r) {
        QModelIndex x = d.DirDiretorio->model()->index(r, 0, d.DirDiretorio->rootIndex());
        if (x.data().toString() == QStringLiteral("trancada")) i = x;
    }
    QTest::mouseClick(d.DirDiretorio->viewport(), Qt::LeftButton, Qt::NoModifier, d.DirDiretorio->visualRect(i).center());
    fs::permissions(pasta / "trancada", fs::perms::owner_all);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, F_Servicos().Mensagem()->obtemTextoMensagemErro("005440"));
    EXPECT_EQ(d.caminhoOrigem(), F_Servicos().Drive()->extrairDriveDoPath(utf8(d.DrvDrive->currentText())));
}

// ---------------------------------------------------------------- in the running program

TEST(CicloPrograma, NovoAbrirEExcluirPelosMenus) {
    registrarCicloDesktop();
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    OpcoesInicio o;
    o.pastaPrograma = programa.pasta();
    o.caixaMensagem = caixa;
    o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
    o.ambiente = std::make_shared<AmbienteRoteiro>();
    o.abrirEndereco = [](const std::string&) {};
    bool executou = false;
    auto corpo = [&](mdiVUZ& j) {
        VUZ& vuz = *VUZ::Atual();
        using M = MenuOpcoes;
        vigiar(&j);

        // Another stored statement, made while none is open.
        const std::string outro = teste::novoDemonstrativo(teste::chaveDemonstrativo("44555666000181"))->nomeArquivo();
        vuz.Menu().habilita();

        // New: the dialog typed as a user does.
        quandoModal<FrmDemonstrativoNovo>([](FrmDemonstrativoNovo* f) {
            auto* cnpj = f->controle(C::tdbmNumeroCNPJ);
            cnpj->setFocus();
            QTest::keyClicks(cnpj, QStringLiteral("11222333000181"));
            QTest::keyClick(cnpj, Qt::Key_Tab);
            for (int i = 0; i < 3; ++i) QTest::keyClick(f->controle(C::cboMes), Qt::Key_Down);
            QTest::keyClick(f->controle(C::cboAnoApuracao), Qt::Key_Down);
            QTest::keyClick(f->controle(C::cboAnoApuracao), Qt::Key_Down);
            QTest::mouseClick(f->controle(C::optMensal), Qt::LeftButton);
            f->controle(C::cboQualificacaoPJ)->setFocus();
            QTest::keyClick(f->controle(C::cboQualificacaoPJ), Qt::Key_PageUp);
            QTest::mouseClick(f->controle(C::optNaoCumulativoCumulativo), Qt::LeftButton);
            QTest::mouseClick(f->controle(C::cmdOK), Qt::LeftButton);
        });
        j.findChild<QAction*>(QStringLiteral("mnuDemNovo"))->trigger();
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(vuz.DemonstrativoAberto()->MesAno(), "200903");
        EXPECT_EQ(vuz.DemonstrativoAberto()->RegimeApuracao(), "2");
        const std::string novo = vuz.DemonstrativoAberto()->nomeArquivo();

        // Open: the other statement, chosen by a double click (sorted first: the later month).
        quandoModal<FrmDemonstrativoAbrir>([](FrmDemonstrativoAbrir* f) {
            EXPECT_EQ(f->grdLista->matriz().linhas(), 2);
            const QPoint p = f->grdLista->visualRect(f->grdLista->modelo()->index(0, 3)).center();
            QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        });
        j.getMenu(M::cABRIR_DEMONSTRATIVO)->trigger();
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(vuz.DemonstrativoAberto()->nomeArquivo(), outro);

        // Delete everything, the open statement among them: nothing is open afterwards.
        quandoModal<FrmDemonstrativoExcluir>([](FrmDemonstrativoExcluir* f) {
            quandoModal<FrmDemonstrativoConfirmaExclusao>(
                [](FrmDemonstrativoConfirmaExclusao* c) { QTest::mouseClick(c->cmdTodas, Qt::LeftButton); });
            QTest::mouseClick(f->cmdTodas, Qt::LeftButton);
            QTest::mouseClick(f->cmdOk, Qt::LeftButton);
        });
        j.getMenu(M::cEXCLUIR_DEMONSTRATIVO)->trigger();
        EXPECT_FALSE(fs::exists(novo));
        EXPECT_FALSE(fs::exists(outro));
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_FALSE(j.getMenu(M::cABRIR_DEMONSTRATIVO)->isEnabled());
        executou = true;
    };
    teste::executarProgramaDeTeste(o, [&](QMainWindow& janela) { corpo(static_cast<mdiVUZ&>(janela)); });
    EXPECT_TRUE(executou);
    EXPECT_TRUE(caixa->exibidas.empty());
}

}  // namespace
