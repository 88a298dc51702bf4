// Statement printing on the desktop: the print dialog driven by mouse and keys, a whole
// semiannual statement written to PDF and read back, and the four print entries of the running
// program's menus and toolbar printing on the recording printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <random>

#include "Pdf.h"
#include "comum/AplicacaoQt.h"
#include "comum/ChavesDemonstrativo.h"
#include "comum/DemonstrativoGrande.h"
#include "comum/DialogosQt.h"
#include "comum/GuardaPerguntaLimpa.h"
#include "comum/ProgramaQt.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Pasta.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "printing/ui/FrmDemonstrativoImprimir.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/ui/GradeLista.h"

namespace {

using namespace zezav;
namespace fs = std::filesystem;

// The folder comes from the macro ZEZAV_CAPTURAS, which the build must define as a string; the PDF
// test writes its page images there and then looks for them.
const fs::path cCAPTURAS = ZEZAV_CAPTURAS;
using teste::capturar;
using teste::quandoModal;

// Qt needs the application object before any widget exists, so the fixture and the tests outside
// it call this first.
QApplication& aplicacao() { return teste::aplicacaoQt("test_impressao_demonstrativo_ui"); }

// The third argument joins name, month and type, so the two ALFA entries of 200906, which differ
// in type alone, still get different values: one ends in "2009060" and the other in "2009061".
std::shared_ptr<V_DemonstrativoLista> linha(const std::string& nome, const std::string& mesAno, const std::string& tipo) {
    return teste::linhaLista(nome, mesAno, "/d/" + nome + mesAno + tipo, tipo);
}

// Sends a real mouse click to the centre of the row's first cell. visualRect() answers in viewport
// coordinates, so the click has to go to the viewport and not to the grid itself. Without a
// modifier the row replaces the selection, Ctrl adds it and Shift extends the range. Rows count
// from 0 here.
void clicar(GradeLista* g, int linha, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    const QPoint p = g->visualRect(g->modelo()->index(linha, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, teclas, p);
}

// The dialog filled with five statements and the four folders, shown.
class DialogoImprimir : public testing::Test {
protected:
    void SetUp() override {
        aplicacao();
        F_Servicos().inicializarServicos();
        dialogo = std::make_unique<FrmDemonstrativoImprimir>(nullptr);
        // This collection holds raw pointers and dies with SetUp; the folders themselves belong to
        // donos, which keeps them alive while the dialog is in use. Growing donos moves the
        // owners, not the folders, so the pointers already handed over stay good.
        Colecao<Pasta*> pastas;
        for (const char* n : {"CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES"}) {
            auto p = std::make_unique<Pasta>();
            p->Nome(n);
            pastas.Add(p.get());
            donos.push_back(std::move(p));
        }
        dialogo->AtribuirPastas(pastas);
        ColecaoDemonstrativosLista l;
        // Added out of order on purpose of the check below: the tests find the ALFA entry of type
        // "1", added last, in row 0, and the ALFA entry of 200905 in row 2.
        l.Add(linha("BETA COMÉRCIO LTDA", "200903", "0"));
        l.Add(linha("ALFA INDÚSTRIA S.A.", "200905", "0"));
        l.Add(linha("ALFA INDÚSTRIA S.A.", "200906", "0"));
        l.Add(linha("ALFA INDÚSTRIA S.A.", "200906", "1"));
        dialogo->AtribuirLista(l);
        dialogo->show();
        // Clicks are aimed at laid-out cells, so no test may start before the window is really on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo.get()));
    }
    // The dialog goes first, while the services and the folders still exist. Leaving it to the
    // destructors would reverse that, since donos is declared after dialogo and members are
    // destroyed from last to first.
    void TearDown() override {
        dialogo.reset();
        F_Servicos().finalizarServicos();
    }
    teste::ProgramaDistribuido programa;
    std::unique_ptr<FrmDemonstrativoImprimir> dialogo;
    std::vector<std::unique_ptr<Pasta>> donos;
};

TEST_F(DialogoImprimir, CliquesAplicamAsRegrasEGuardamAOrdem) {
    FrmDemonstrativoImprimir& d = *dialogo;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimir Demonstrativo"));
    EXPECT_TRUE(d.chkDemonstrativoCompleto->isChecked());
    EXPECT_FALSE(d.chkDemonstrativoCompleto->isEnabled());
    EXPECT_FALSE(d.cmdOk->isEnabled());
    EXPECT_FALSE(d.grdPasta->isEnabled());
    EXPECT_EQ(d.grdLista->modelo()->rowCount(), 4);
    // Column 3 shows the name and column 6 the type in words: the entry created with type "1"
    // reads "Retificador".
    EXPECT_EQ(d.grdLista->modelo()->index(0, 3).data().toString(), QStringLiteral("ALFA INDÚSTRIA S.A."));
    EXPECT_EQ(d.grdLista->modelo()->index(0, 6).data().toString(), QStringLiteral("Retificador"));

    // One statement: the box can be unticked; then a folder is needed.
    clicar(d.grdLista, 2);
    EXPECT_TRUE(d.chkDemonstrativoCompleto->isEnabled());
    EXPECT_TRUE(d.cmdOk->isEnabled());
    QTest::mouseClick(d.chkDemonstrativoCompleto, Qt::LeftButton);
    EXPECT_FALSE(d.chkDemonstrativoCompleto->isChecked());
    EXPECT_TRUE(d.grdPasta->isEnabled());
    EXPECT_FALSE(d.cmdOk->isEnabled());
    clicar(d.grdPasta, 3);
    clicar(d.grdPasta, 0, Qt::ControlModifier);
    EXPECT_TRUE(d.cmdOk->isEnabled());
    capturar(d, "FrmDemonstrativoImprimir");

    // A second statement (Ctrl): the box is ticked and disabled, the folders cleared.
    clicar(d.grdLista, 0, Qt::ControlModifier);
    EXPECT_TRUE(d.chkDemonstrativoCompleto->isChecked());
    EXPECT_FALSE(d.chkDemonstrativoCompleto->isEnabled());
    EXPECT_FALSE(d.grdPasta->isEnabled());
    EXPECT_TRUE(d.grdPasta->selecionadas().empty());
    // The grid reports rows counted from 1 and in the order they were clicked, not from top to
    // bottom: row 2 was clicked first and row 0 second, which gives {3, 1}.
    EXPECT_EQ(d.grdLista->selecionadas(), (std::vector<int>{3, 1}));

    // Todos: all, then none.
    QTest::mouseClick(d.cmdTodas, Qt::LeftButton);
    EXPECT_EQ(d.grdLista->selecionadas().size(), 4u);
    EXPECT_TRUE(d.cmdOk->isEnabled());
    QTest::mouseClick(d.cmdTodas, Qt::LeftButton);
    EXPECT_TRUE(d.grdLista->selecionadas().empty());
    EXPECT_FALSE(d.cmdOk->isEnabled());

    // Shift selects a range; Enter on the list, as Ok, hands the rows in the order selected and
    // every folder.
    clicar(d.grdLista, 3);
    clicar(d.grdLista, 1, Qt::ShiftModifier);
    QTest::keyClick(d.grdLista, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    auto selecao = d.ObterSelecaoDemonstrativo();
    ASSERT_TRUE(selecao);
    EXPECT_EQ(selecao->Count(), 3);
    auto pastas = d.ObterSelecaoPasta();
    ASSERT_TRUE(pastas);
    EXPECT_EQ(pastas->Count(), 4);
}

TEST_F(DialogoImprimir, UmaPastaEOkEntregaSoEla) {
    FrmDemonstrativoImprimir& d = *dialogo;
    clicar(d.grdLista, 2);
    QTest::mouseClick(d.chkDemonstrativoCompleto, Qt::LeftButton);
    // Folders keep the order in which they were added, so row 2 is the third one, "COFINS". The
    // collections returned count from 1, hence Item(1) for the single entry.
    clicar(d.grdPasta, 2);
    QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    auto pastas = d.ObterSelecaoPasta();
    ASSERT_TRUE(pastas);
    ASSERT_EQ(pastas->Count(), 1);
    EXPECT_EQ(pastas->Item(1), "COFINS");
    EXPECT_EQ(d.ObterSelecaoDemonstrativo()->Item(1)->MesAno(), "200905");
}

// A row is selected before Esc, so the null results come from the cancel and not from an empty
// selection. After Ok both calls return collections instead.
TEST_F(DialogoImprimir, EscCancelaSemSelecao) {
    FrmDemonstrativoImprimir& d = *dialogo;
    clicar(d.grdLista, 1);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.ObterSelecaoDemonstrativo(), nullptr);
    EXPECT_EQ(d.ObterSelecaoPasta(), nullptr);
}

// ============================================================================ PDF

TEST(ImpressaoDemonstrativoPdf, SemestralInteiroLidoDeVolta) {
    aplicacao();
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    // Registration comes before the services start, and the printing service is asked for after
    // that.
    registrarImpressao();
    F_Servicos().inicializarServicos();
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
    auto impressao = F_Servicos().Impressao();
    impressao->NomePrograma("Zezav Mensal-Semestral 2.4");
    auto d = F_Servicos().Demonstrativo()->criar(teste::chaveSemestral());
    ASSERT_TRUE(d);
    teste::preencher(*d, *F_Servicos().Produto(), *F_Servicos().Credito(), *F_Servicos().Receita(), 40, 20, 4);
    bool ok = true;
    // Puts a recognisable amount on the second 06A page, where the loop over the PDF looks for it.
    // The cast is to a reference, so a sheet of another kind throws std::bad_cast instead of going
    // on with a null pointer.
    dynamic_cast<E_FichaGenericoColunas&>(*d->ConteudoFicha("06A")).Valores(2, 1, 1, "987654,32", ok);
    ASSERT_TRUE(ok);
    // Prints every sheet of the statement's profile as one job on the printer given. Running the
    // same steps on both printers is what lets their pages be compared one to one. The printer
    // must be set before the job is initialised, and the job finished before its result is read.
    auto imprimir = [&](std::shared_ptr<IImpressora> impressora) {
        impressao->Impressora(std::move(impressora));
        impressao->InicializarImpressora();
        for (const auto& f : d->Perfil()->Fichas()) ASSERT_TRUE(impressao->ImprimirFicha(*d, f.valor->Numero()));
        impressao->FinalizarImpressao();
    };
    // The recording printer says how the pages go.
    auto registro = std::make_shared<ImpressoraRegistro>();
    imprimir(registro);
    // A reference into the recording printer, valid because registro stays alive to the end of the
    // test; at(0) throws if no document was recorded.
    const auto& paginas = registro->documentos().at(0).paginas;
    std::vector<std::string> fichas;
    // Takes the first text starting with "Ficha " as the page's title. A page without one still
    // adds an empty entry, so that index i means the same page here and in the PDF.
    for (const auto& p : paginas) {
        std::string f;
        for (const auto& t : p.textos)
            if (t.texto.rfind("Ficha ", 0) == 0 && f.empty()) f = t.texto;
        fichas.push_back(f);
    }

    teste::PastaTemporaria pasta;
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta();
    o.somentePdf = true;
    // Kept under its concrete type because the path of the PDF is asked of it after printing,
    // while the printing service receives it through the interface.
    auto qt = std::make_shared<ImpressoraQt>(o);
    imprimir(qt);
    const fs::path pdf = qt->ultimoPdf();
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(teste::paginasPdf(pdf), static_cast<int>(paginas.size()));
    const std::string texto = teste::textoPdf(pdf);
    std::vector<std::string> paginasPdf;
    // Each page's text ends in a form feed, so the split yields one entry per mark and drops
    // whatever follows the last: "A\fB\f" gives two pages.
    for (std::size_t inicio = 0, fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
        paginasPdf.push_back(texto.substr(inicio, fim - inicio));
    ASSERT_EQ(paginasPdf.size(), paginas.size());
    int pagina06A = 0;
    for (std::size_t i = 0; i < paginasPdf.size(); ++i) {
        char numero[32];
        // The printed number starts at 1 and is padded to two digits: i = 0 looks for "Página: 01"
        // and i = 11 for "Página: 12".
        std::snprintf(numero, sizeof numero, "Página: %02zu", i + 1);
        EXPECT_NE(paginasPdf[i].find(numero), std::string::npos) << i + 1;
        EXPECT_NE(paginasPdf[i].find("MINISTÉRIO DA TESMORA"), std::string::npos) << i + 1;
        EXPECT_NE(paginasPdf[i].find(fichas[i]), std::string::npos) << fichas[i];
        // The counter sits behind the title test, so it advances on 06A pages alone. The sheet
        // takes one page per month of the half-year: the second is February, and the count must
        // end at 6. The amount entered as "987654,32" is printed with its thousands separator.
        if (fichas[i] == "Ficha 06A –" && ++pagina06A == 2) {
            EXPECT_NE(paginasPdf[i].find("987.654,32"), std::string::npos);
            EXPECT_NE(paginasPdf[i].find("FEVEREIRO/2009"), std::string::npos);
        }
    }
    EXPECT_EQ(pagina06A, 6);
    EXPECT_NE(texto.find("Regime Não-Cumulativo"), std::string::npos);
    EXPECT_NE(texto.find("Total da Base de Cálculo dos Valores Retidos"), std::string::npos);
    // Images of a page of three families: the initial data, a month of "06A", the retained.
    auto primeira = [&](const std::string& ficha) {
        for (std::size_t i = 0; i < fichas.size(); ++i)
            if (fichas[i] == ficha) return static_cast<int>(i) + 1;
        return 1;
    };
    // The first pair spells out its type so that the list's element type can be deduced; the other
    // two may then be plain braces.
    for (const auto& [ficha, nome] : {std::pair{std::string("Ficha 01 –"), "ficha01"},
                                     {std::string("Ficha 06A –"), "ficha06A"}, {std::string("Ficha 30 –"), "ficha30"}}) {
        const int n = primeira(ficha);
        // Equal -f and -l values render a single page, and -singlefile keeps the page number out
        // of the name, so the image is exactly the given name plus ".png". Error output is
        // discarded; the check is that the image exists.
        teste::executarComando("pdftoppm -png -r 60 -singlefile -f " + std::to_string(n) + " -l " + std::to_string(n) + " " +
                               teste::aspas(pdf) + " " + teste::aspas(cCAPTURAS / ("impressao-" + std::string(nome))) +
                               " 2>/dev/null");
        EXPECT_TRUE(fs::exists(cCAPTURAS / ("impressao-" + std::string(nome) + ".png")));
    }
    EXPECT_TRUE(caixa->exibidas.empty());
    F_Servicos().finalizarServicos();
}

// ============================================================================ the running program

TEST(ImpressaoNoPrograma, MenuEBotaoDeImpressaoChegamAosComandos) {
    aplicacao();
    registrarImpressao();
    registrarImpressaoDemonstrativoDesktop();
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    auto impressora = std::make_shared<ImpressoraRegistro>();
    OpcoesInicio o;
    o.pastaPrograma = programa.pasta();
    o.caixaMensagem = caixa;
    o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
    o.ambiente = std::make_shared<AmbienteRoteiro>();
    o.abrirEndereco = [](const std::string&) {};
    // Runs while the program prepares its window and puts the recording printer in place of a real
    // one, so every document the menus produce can be inspected below.
    o.aoPrepararJanela = [&](QMainWindow& janela, VUZ& vuz) {
        OpcoesImpressaoDesktop d;
        d.janela = &janela;
        d.impressora = impressora;
        d.ajuda = &vuz.Ajuda();
        d.nomePrograma = "Zezav";
        instalarImpressaoDesktop(*F_Servicos().Impressao(), d);
    };
    bool executou = false;
    // The body returns nothing, as the ASSERT macros require; a failed one leaves it early, and
    // executou then stays false.
    auto corpo = [&](QMainWindow& janela) {
        auto& j = static_cast<mdiVUZ&>(janela);
        VUZ& vuz = *VUZ::Atual();
        // A dialog left open would keep its own event loop running and hang the test. The timer
        // also fires inside such a loop: after 60 seconds it records a failure and rejects each
        // visible dialog so that control returns. Tied to the window, it is dropped if the window
        // goes first.
        QTimer::singleShot(60000, &j, [] {
            ADD_FAILURE() << "um diálogo ficou aberto";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
        });
        F_Servicos().Demonstrativo()->criar(teste::chaveDemonstrativo("44555666000181"));
        F_Servicos().Demonstrativo()->criar(teste::chaveDemonstrativo("11222333000181"));
        // Called again after each change in what is stored or open, because triggering a disabled
        // action does nothing.
        vuz.Menu().habilita();

        // "De&monstrativo...": both stored statements, whole, in one document.
        quandoModal<FrmDemonstrativoImprimir>([](FrmDemonstrativoImprimir* f) {
            clicar(f->grdLista, 0);
            clicar(f->grdLista, 1, Qt::ControlModifier);
            QTest::mouseClick(f->cmdOk, Qt::LeftButton);
        });
        j.findChild<QAction*>(QStringLiteral("mnuDemImpDemonstrativo"))->trigger();
        ASSERT_EQ(impressora->documentos().size(), 1u);
        EXPECT_EQ(impressora->documentos()[0].estado, ImpressoraRegistro::EstadoDocumento::Encerrado);
        // Page numbering restarts with each statement, so two pages numbered "Página: 01" in one
        // document show that both statements were printed whole into it.
        int primeiras = 0;
        for (const auto& p : impressora->documentos()[0].paginas)
            for (const auto& t : p.textos) primeiras += t.texto == "Página: 01";
        EXPECT_EQ(primeiras, 2);

        // The open statement: the print button, then the entries of its menu.
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(teste::chaveDemonstrativo("77888999000191")));
        vuz.Menu().habilita();
        j.findChild<QAction*>(QStringLiteral("btnImprimir"))->trigger();
        ASSERT_EQ(impressora->documentos().size(), 2u);
        EXPECT_EQ(impressora->documentos()[1].paginas.size(), 1u);
        // Each entry adds one document, in this order: index 2 comes from "entrada-12", 3 from
        // "entrada-16" and 4 from "entrada-11". Indexes 0 and 1 are already taken by the dialog
        // and the print button.
        for (const char* entrada : {"entrada-12", "entrada-16", "entrada-11"}) {
            auto* a = j.findChild<QAction*>(QString::fromLatin1(entrada));
            ASSERT_NE(a, nullptr) << entrada;
            ASSERT_TRUE(a->isEnabled()) << entrada;
            a->trigger();
        }
        ASSERT_EQ(impressora->documentos().size(), 5u);
        EXPECT_GT(impressora->documentos()[2].paginas.size(), impressora->documentos()[3].paginas.size());
        EXPECT_EQ(impressora->documentos()[4].paginas.size(), 1u);
        for (const auto& doc : impressora->documentos())
            EXPECT_EQ(doc.estado, ImpressoraRegistro::EstadoDocumento::Encerrado);
        EXPECT_NE(vuz.DemonstrativoAberto(), nullptr);
        executou = true;
    };
    teste::executarProgramaDeTeste(o, corpo);
    // Shows that the body ran to its last line, which the checks inside it cannot tell by
    // themselves.
    EXPECT_TRUE(executou);
    EXPECT_TRUE(caixa->exibidas.empty());
}

}  // namespace
