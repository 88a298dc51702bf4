// The import and the utilities on the desktop: in the running program, a backup and a restore,
// a registration-data recovery, and a clean, a same-key and a faulty import (whose pending list
// is printed to PDF), each through the menus, and every folder dialog worked from the keyboard;
// one image of every dialog and window into capturas/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QListView>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "comum/AmbienteDialogos.h"
#include "comum/DialogosQt.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "comum/ProgramaTemporario.h"
#include "comum/SistemaJanelasTeste.h"
#include "core/IAcao.h"
#include "core/IOperacaoArquivo.h"
#include "core/IVisualizadorAjuda.h"
#include "core/Mensagem.h"
#include "core/S_Drive.h"
#include "core/S_Ajuda.h"
#include "core/S_Mensagem.h"
#include "core/ui/CaixaMensagemQt.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "shell/Demonstrativos.h"
#include "import/A_RecuperarDadosCadDemons.h"
#include "import/DemonstrativosImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/LigacaoImportacao.h"
#include "import/ui/FrmRelacaoPendenciasImportacao.h"
#include "import/ui/FrmUtilitarios.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "shell/ui/CicloQt.h"
#include "shell/ui/FrmAtualizacao.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/ui/GradeLista.h"

namespace fs = std::filesystem;
using namespace zezav;
using M = MenuOpcoes;

namespace {

using teste::bordaAlterada;
using teste::vigiar;

using teste::capturar;
using teste::quandoModal;

void clicarLinha(GradeLista* g, int linha, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualRect(g->modelo()->index(linha - 1, 0)).center());
}

// A stored statement of the key, filled as the import checks want it.
std::string armazenar(const V_DemonstrativoChave& chave, const std::string& nome) {
    auto d = F_Servicos().Demonstrativo()->criar(chave);
    EXPECT_TRUE(d);
    if (!d) return {};
    teste::preencherIdentificacao(*d);
    d->NomeEmpresarial(nome);
    EXPECT_TRUE(d->salvar());
    return d->nomeArquivo();
}

// Two stored statements of different companies and the menus enabled, for the backups; the
// folder the copies go to, made in the program folder.
fs::path doisArmazenadosEPastaDeCopias(const fs::path& programa, VUZ& vuz) {
    armazenar(teste::chaveDemonstrativo(), "Primeira Ltda");
    armazenar(teste::chaveDemonstrativo("11222333000262", "2", "200907"), "Segunda Ltda");
    vuz.Menu().habilita();
    const fs::path destino = programa / "copias";
    fs::create_directories(destino);
    return destino;
}

// The scripted box, noting where the import's progress bar stood when each box showed (-1
// without the progress window) and the window the desktop's box would have belonged to.
class CaixaComBarra : public CaixaMensagemRoteiro {
public:
    std::vector<int> barras;
    std::vector<std::string> donos;
    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        int barra = -1;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FrmAtualizando*>(w); f && f->isVisible()) barra = f->valorBarra();
        barras.push_back(barra);
        QWidget* dono = janelaDeTrabalho(nullptr);
        donos.push_back(dono ? dono->objectName().toStdString() : std::string());
        if (doDesktop && doDesktop(texto)) return desktop.exibir(texto, estilo, titulo);
        return CaixaMensagemRoteiro::exibir(texto, estilo, titulo);
    }
    // The messages the desktop's own box shows, for the test to answer there.
    std::function<bool(const std::string&)> doDesktop;

private:
    CaixaMensagemQt desktop{nullptr};
};

// The program with the import and the utilities on the desktop, run once around a body.
class ProgramaUi {
public:
    ProgramaUi() {
        registrarCamadaEntrega();
        registrarCamadaImportacao();
        registrarImpressao();
        registrarCicloDesktop();
        registrarUtilitariosDesktop();
    }
    // Runs the body with the main window shown; the boxes are scripted.
    void executar(const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        OpcoesInicio o;
        o.pastaPrograma = programa.pasta();
        o.caixaMensagem = caixa;
        o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
        o.ambiente = std::make_shared<AmbienteRoteiro>();
        o.abrirEndereco = [](const std::string&) {};
        o.aoPrepararJanela = [this](QMainWindow& janela, VUZ& vuz) {
            ImpressoraQt::Opcoes io;
            io.pastaPdf = pdfs();
            io.somentePdf = true;
            OpcoesImpressaoDesktop d;
            d.impressora = std::make_shared<ImpressoraQt>(io);
            d.janela = &janela;
            d.nomePrograma = "Zezav";
            instalarImpressaoDesktop(*F_Servicos().Impressao(), d);
            (void)vuz;
        };
        bool executou = false;
        o.aoExibirJanela = [&](QMainWindow& janela) {
            vigiar(&janela);
            corpo(static_cast<mdiVUZ&>(janela), *VUZ::Atual());
            executou = true;
            janela.close();
        };
        int argc = 1;
        char nome[] = "zezav";
        char* argv[] = {nome, nullptr};
        EXPECT_EQ(executarPrograma(argc, argv, o), 0);
        EXPECT_TRUE(executou);
    }
    std::string texto(const std::string& codigo, const std::optional<std::string>& p1 = {}) const {
        return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo, p1);
    }
    std::vector<std::string> exibidas() {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) r.push_back(e.texto);
        caixa->exibidas.clear();
        return r;
    }
    fs::path armazenados() const { return programa.pasta() / "Demonstrativos"; }
    fs::path pdfs() const { return programa.pasta() / "pdf"; }

    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaComBarra> caixa = std::make_shared<CaixaComBarra>();
};

// In origem: the monthly delivery file the program writes of a stored statement
// ("mensal.DEC"), a damaged copy of it ("danificado.dec") and a file of another kind. The stored
// statement is then removed, for the import to bring back; its file's name is returned.
std::string prepararImportacao(ProgramaUi& p, const fs::path& origem) {
    fs::create_directories(origem);
    const std::string armazenado = armazenar(teste::chaveDemonstrativo(), "Empresa Ltda");
    auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado);
    const std::string nome = F_Servicos().PerDemonstrativo()->definirNomeArquivo(d->CNPJ(), d->Periodicidade(), d->MesAno(),
                                                                                d->Tipo(), d->SituacaoEspecial(), "DEC");
    const fs::path pasta = p.programa.pasta() / "Demonstrativos Gravados" / "x";
    fs::create_directories(pasta);
    teste::JanelaProgressoRoteiro prog;
    EXPECT_TRUE(entregaDemonstrativo(F_Servicos())->gerarArquivoEntregaZOV(armazenado, (pasta / nome).string(), prog,
                                                                          teste::parametros(1)));
    std::string bytes = teste::lerBytes(pasta / nome);
    teste::gravarBytes(origem / "mensal.DEC", bytes);
    bytes.erase(bytes.find("\r\nR02 ") + 10, 1);
    teste::gravarBytes(origem / "danificado.dec", bytes);
    teste::gravarBytes(origem / "outro.txt", "x");
    fs::remove_all(pasta.parent_path());
    d.reset();
    fs::remove(armazenado);
    return armazenado;
}

std::size_t quantosArquivos(const fs::path& pasta) {
    std::size_t n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) n += it->is_regular_file();
    return n;
}

TEST(UtilitariosPrograma, CopiaERestauracaoPelosMenus) {
    ProgramaUi p;
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const fs::path destino = doisArmazenadosEPastaDeCopias(p.programa.pasta(), vuz);

        quandoModal<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
            EXPECT_EQ(d->grdLista->matriz().linhas(), 2);
            d->pasta(destino.string());
            EXPECT_FALSE(d->cmdOk->isEnabled());
            clicarLinha(d->grdLista, 1);
            EXPECT_TRUE(d->cmdOk->isEnabled());
            // Todos selects both; again clears; again selects.
            QTest::mouseClick(d->cmdTodas, Qt::LeftButton);
            QTest::mouseClick(d->cmdTodas, Qt::LeftButton);
            EXPECT_FALSE(d->cmdOk->isEnabled());
            QTest::mouseClick(d->cmdTodas, Qt::LeftButton);
            ASSERT_EQ(d->grdLista->selecionadas().size(), 2u);
            // Enter on the chosen statements copies them, as Ok does.
            d->grdLista->setFocus();
            QTest::keyClick(d->grdLista, Qt::Key_Return);
            // The dialog stays for another copy, its list showing the copied rows still selected;
            // Todos acts on what the list shows at its first press: a click clears both, Alt+T
            // selects both again. Esc closes the dialog.
            EXPECT_TRUE(d->isVisible());
            auto mostradas = [d] { return d->grdLista->selectionModel()->selectedRows().size(); };
            EXPECT_EQ(mostradas(), 2);
            EXPECT_TRUE(d->cmdOk->isEnabled());
            QTest::mouseClick(d->cmdTodas, Qt::LeftButton);
            EXPECT_EQ(mostradas(), 0);
            EXPECT_FALSE(d->cmdOk->isEnabled());
            // The keys reach the dialog once the window system has handed it the keyboard back.
            ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 2000));
            QTest::keyClick(d, Qt::Key_T, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return mostradas() == 2; }, 1000));
            EXPECT_TRUE(d->cmdOk->isEnabled());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        j.getMenu(M::cGRAVAR_COPIA_SEGURANCA)->trigger();
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("005250")}));
        // Told while the progress window runs, the success belongs to the dialog.
        EXPECT_EQ(p.caixa->donos.back(), "FrmDemonstrativoGravarCopiaSeguranca");
        EXPECT_EQ(quantosArquivos(destino / "11222333"), 2u);

        // Into an empty folder of stored statements.
        for (const auto& e : fs::directory_iterator(p.armazenados())) fs::remove(e.path());
        // The dialog opens at the root of the drive, which holds what the machine holds: the test
        // starts it in a folder of its own, empty.
        const fs::path vazia = p.programa.pasta() / "vazia";
        fs::create_directories(vazia);
        quandoModal<FrmDemonstrativoRestaurarCopiaSeguranca>([&](FrmDemonstrativoRestaurarCopiaSeguranca* d) {
            d->pasta(vazia.string());
            EXPECT_FALSE(d->cmdTodas->isEnabled());
            d->pasta(destino.string());
            ASSERT_EQ(d->grdLista->matriz().linhas(), 2);
            EXPECT_TRUE(d->cmdTodas->isEnabled());
            clicarLinha(d->grdLista, 1);
            clicarLinha(d->grdLista, 2, Qt::ControlModifier);
            ASSERT_TRUE(d->cmdOk->isEnabled());
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
        });
        j.findChild<QAction*>(QStringLiteral("mnuUtilRestaurarCopiaSeguranca"))->trigger();
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("005280")}));
        EXPECT_EQ(p.caixa->donos.back(), "FrmDemonstrativoRestaurarCopiaSeguranca");
        EXPECT_EQ(quantosArquivos(p.armazenados()), 2u);
    });
}

TEST(UtilitariosPrograma, RecuperacaoPeloMenu) {
    ProgramaUi p;
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const std::string destino = armazenar(teste::chaveDemonstrativo(), "Destino Ltda");
        armazenar(teste::chaveDemonstrativo("11222333000262", "2", "200903"), "Origem Comércio Ltda");
        vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(destino));
        vuz.Menu().habilita();
        quandoModal<FrmDemonstrativoRecuperarDadosCadastrais>([&](FrmDemonstrativoRecuperarDadosCadastrais* d) {
            EXPECT_EQ(d->lblTexto->text().toStdString(), A_RecuperarDadosCadDemons::textoAberto());
            ASSERT_EQ(d->grdLista->matriz().linhas(), 1);
            EXPECT_EQ(d->grdLista->linhaAtual(), 1);
            ASSERT_TRUE(d->cmdOk->isEnabled());
            p.caixa->respostas = {Botao::cSIM, Botao::cOK, Botao::cNAO};
            // Enter on the chosen statement acts as Ok.
            QTest::keyClick(d->grdLista, Qt::Key_Return);
            // Started from the menu, the dialog stays.
            EXPECT_TRUE(d->isVisible());
            QTest::keyClick(d, Qt::Key_F1);
            QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
        });
        j.getMenu(M::cRECUPERAR_DADOS_CADASTRAIS)->trigger();
        const auto textos = p.exibidas();
        ASSERT_GE(textos.size(), 2u);
        EXPECT_EQ(textos[0], p.texto("005310"));
        EXPECT_EQ(textos[1], p.texto(std::string(cMSG_DADOS_RECUPERADOS)));
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(vuz.DemonstrativoAberto()->NomeEmpresarial(), "Origem Comércio Ltda");
    });
}

// Points a folder dialog of either kind at a folder.
void mostrarPasta(QDialog* d, const fs::path& pasta) {
    if (auto* o = qobject_cast<FrmAtualizarOrigem*>(d)) o->pasta(pasta.string());
    if (auto* l = qobject_cast<FrmPastaLista*>(d)) l->pasta(pasta.string());
}

// Each folder dialog, opened from its menu, takes the keyboard at once, on the drive list: the
// first of its controls in the order they stand (drive list, folder list, grid, then the buttons
// left to right), which Tab walks round, every stop framed plainly while it has the focus.
// Alt+U and Alt+P reach the two lists (no other control of the dialog has their letters), and a
// folder's name typed in the folder list moves the current row to it, level after level, with
// no pause after Enter.
TEST(UtilitariosPrograma, DialogosDePastasPeloTeclado) {
    ProgramaUi p;
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const std::string destino = armazenar(teste::chaveDemonstrativo(), "Destino Ltda");
        armazenar(teste::chaveDemonstrativo("11222333000262", "2", "200903"), "Origem Ltda");
        const fs::path ano = fs::weakly_canonical(p.programa.pasta()) / "copias" / "2009";
        for (const char* n : {"Abril", "julho", "junho/semana1", "junho/semana2"}) fs::create_directories(ano / n);
        vuz.Menu().habilita();

        const struct {
            const char* menu;
            const char* janela;
            // Recovery needs the destination statement open; the tables update needs none.
            bool demonstrativoAberto;
        } casos[] = {
            {"mnuUtilAtualizarTabelas", "FrmAtualizarTabelas", false},
            {"mnuUtilAtualizarAjuda", "FrmAtualizarAjuda", false},
            {"mnuUtilImportarDemonstrativo", "FrmImportarDemonstrativo", false},
            {"mnuUtilGravarCopiaSeguranca", "FrmDemonstrativoGravarCopiaSeguranca", false},
            {"mnuUtilRestaurarCopiaSeguranca", "FrmDemonstrativoRestaurarCopiaSeguranca", false},
            {"mnuUtilRecuperarDadosCadastrais", "FrmDemonstrativoRecuperarDadosCadastrais", true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.menu);
            if (c.demonstrativoAberto && !vuz.DemonstrativoAberto()) {
                vuz.abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(destino));
                vuz.Menu().habilita();
            }
            bool visto = false;
            quandoModal<QDialog>([&](QDialog* d) {
                visto = true;
                EXPECT_EQ(d->objectName().toStdString(), c.janela);
                auto* drive = d->findChild<QComboBox*>(QStringLiteral("DrvDrive"));
                auto* lista = d->findChild<QListView*>(QStringLiteral("DirDiretorio"));
                auto* grade = d->findChild<GradeLista*>(QStringLiteral("grdLista"));
                ASSERT_TRUE(drive && lista && grade);
                auto foco = [] { return QApplication::focusWidget(); };
                EXPECT_TRUE(QTest::qWaitFor([&] { return foco() == drive; }, 2000))
                    << "o foco está em " << (foco() ? foco()->objectName().toStdString() : "nada");
                ASSERT_EQ(foco(), drive);
                const QImage aoAbrir = drive->grab().toImage();

                // The stops in the order they stand.
                EXPECT_LT(drive->x(), lista->x());
                EXPECT_GT(grade->y(), lista->geometry().bottom());
                std::vector<QPushButton*> botoes;
                for (auto* b : d->findChildren<QPushButton*>())
                    if (b->isVisible() && b->isEnabled()) botoes.push_back(b);
                std::sort(botoes.begin(), botoes.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
                std::vector<QWidget*> esperadas{drive, lista, grade};
                esperadas.insert(esperadas.end(), botoes.begin(), botoes.end());
                esperadas.push_back(drive);

                // Round with Tab; each stop pictured with the focus and once it has left.
                std::vector<QWidget*> paradas{drive};
                std::map<QWidget*, QImage> comFoco, semFoco;
                for (std::size_t i = 1; i < esperadas.size(); ++i) {
                    QWidget* antes = foco();
                    QTest::keyClick(antes, Qt::Key_Tab);
                    QWidget* agora = foco();
                    ASSERT_NE(agora, nullptr);
                    semFoco[antes] = antes->grab().toImage();
                    comFoco[agora] = agora->grab().toImage();
                    paradas.push_back(agora);
                }
                EXPECT_EQ(paradas, esperadas);
                for (auto& [w, imagem] : comFoco)
                    EXPECT_GT(bordaAlterada(imagem, semFoco[w]), 0.9)
                        << w->objectName().toStdString() << " não mostra que tem o foco";
                EXPECT_GT(bordaAlterada(aoAbrir, semFoco[drive]), 0.9) << "nada mostra o foco ao abrir";

                // The labels' letters reach the lists; no two controls share a letter.
                QTest::keyClick(foco(), Qt::Key_P, Qt::AltModifier);
                EXPECT_EQ(foco(), lista);
                QTest::keyClick(foco(), Qt::Key_U, Qt::AltModifier);
                EXPECT_EQ(foco(), drive);
                QTest::keyClick(foco(), Qt::Key_P, Qt::AltModifier);
                ASSERT_EQ(foco(), lista);
                std::map<QKeySequence, int> letras;
                for (auto* b : d->findChildren<QAbstractButton*>()) ++letras[QKeySequence::mnemonic(b->text())];
                for (auto* l : d->findChildren<QLabel*>())
                    if (l->buddy()) ++letras[QKeySequence::mnemonic(l->text())];
                letras.erase(QKeySequence());
                for (auto& [letra, vezes] : letras) EXPECT_EQ(vezes, 1) << letra.toString().toStdString();

                // A name typed: "jun" passes julho for junho; Enter opens it; the next name typed
                // at once is a new search in the new listing.
                mostrarPasta(d, ano);
                auto atual = [&] { return lista->currentIndex().data().toString(); };
                QTest::keyClicks(lista, QStringLiteral("jun"));
                EXPECT_EQ(atual(), QStringLiteral("junho"));
                QTest::keyClick(lista, Qt::Key_Return);
                QTest::keyClicks(lista, QStringLiteral("semana2"));
                EXPECT_EQ(atual(), QStringLiteral("semana2"));
                QTest::keyClick(lista, Qt::Key_Return);
                EXPECT_EQ(atual(), QStringLiteral("semana2"));
                EXPECT_TRUE(lista->currentIndex().data(Qt::FontRole).value<QFont>().bold());
                EXPECT_TRUE(d->isVisible());
                QTest::keyClick(lista, Qt::Key_Escape);
            });
            QAction* menu = j.findChild<QAction*>(QString::fromLatin1(c.menu));
            ASSERT_TRUE(menu && menu->isEnabled());
            menu->trigger();
            EXPECT_TRUE(visto);
        }
        EXPECT_TRUE(p.exibidas().empty());
    });
}

TEST(UtilitariosPrograma, ImportacaoLimpaMesmaChaveEComFalhas) {
    ProgramaUi p;
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const fs::path origem = p.programa.pasta() / "origem";
        const std::string armazenado = prepararImportacao(p, origem);
        p.exibidas();
        vuz.Menu().habilita();

        // Picks a file in the import dialog and runs it.
        auto importar = [&](int linha, std::function<void(FrmAtualizarOrigem*)> depois = {}) {
            quandoModal<FrmAtualizarOrigem>([&, linha, depois](FrmAtualizarOrigem* d) {
                EXPECT_EQ(d->objectName(), "FrmImportarDemonstrativo");
                d->pasta(origem.string());
                ASSERT_EQ(d->grdLista->matriz().linhas(), 2);
                EXPECT_FALSE(d->cmdOk->isEnabled());
                clicarLinha(d->grdLista, linha);
                // Enter on the chosen file acts as Ok.
                QTest::keyClick(d->grdLista, Qt::Key_Return);
                if (depois) depois(d);
            });
            j.findChild<QAction*>(QStringLiteral("mnuUtilImportarDemonstrativo"))->trigger();
        };

        // Clean: imported, the progress bar at its end when success is told; No to "import
        // another?" closes the dialog.
        p.caixa->respostas = {Botao::cNAO};
        importar(2);
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("900030")}));
        EXPECT_EQ(p.caixa->barras.back(), 100);
        EXPECT_EQ(p.caixa->donos.back(), "FrmImportarDemonstrativo");
        ASSERT_TRUE(fs::exists(armazenado));
        const std::string importado = teste::lerBytes(armazenado);

        // The same key again: the question, Yes, then Yes keeps the dialog for another file.
        p.caixa->respostas = {Botao::cSIM, Botao::cSIM};
        importar(2, [](FrmAtualizarOrigem* d) {
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
        });
        const auto textos = p.exibidas();
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[1], p.texto("900030"));
        EXPECT_TRUE(fs::exists(armazenado));

        // Faulty: the pending window, printed to PDF, closed by Enter in its list (the clicked
        // Imprimir keeps the focus, and Enter there would print again); nothing stored changes.
        bool janelaVista = false;
        quandoModal<FrmRelacaoPendenciasImportacao>([&](FrmRelacaoPendenciasImportacao* w) {
            janelaVista = true;
            EXPECT_EQ(w->txtCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
            EXPECT_EQ(w->txtMesAno->text(), QStringLiteral("06/2009"));
            EXPECT_EQ(w->txtTipo->text(), QStringLiteral("Original"));
            EXPECT_GT(w->grdListaPendencias->matriz().linhas(), 0);
            capturar(*w, "janela_pendencias_importacao");
            QTest::mouseClick(w->CmdImprimir, Qt::LeftButton);
            EXPECT_TRUE(w->CmdImprimir->isEnabled());
            w->grdListaPendencias->setFocus();
            QTest::keyClick(w->grdListaPendencias, Qt::Key_Return);
        });
        importar(1, [](FrmAtualizarOrigem* d) {
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
        });
        EXPECT_TRUE(janelaVista);
        // The printed list went to a PDF file: the user is told which.
        ASSERT_EQ(quantosArquivos(p.pdfs()), 1u);
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("900035"),
                                                          p.texto("990484", (p.pdfs() / "Impressao-0001.pdf").string())}));
        EXPECT_EQ(teste::lerBytes(armazenado), importado);
    });
}

// Opens the folder pasta by a click on its row, from the folder above it, in the folder list of a
// dialog as the user does: False when the dialog does not show it open then.
bool abrirPorClique(QDialog* d, const fs::path& pasta, const std::function<std::string()>& caminho) {
    mostrarPasta(d, pasta.parent_path());
    auto* lista = d->findChild<QListView*>(QStringLiteral("DirDiretorio"));
    const QModelIndexList linhas = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
                                                         QString::fromStdString(pasta.filename().string()), 1,
                                                         Qt::MatchExactly);
    if (linhas.isEmpty()) return false;
    lista->scrollTo(linhas.front());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(linhas.front()).center());
    return caminho() == pasta.string() + "/";
}

// A folder whose name is not UTF-8, opened in the folder lists, is where the import reads its
// file and where the backup writes its copy.
TEST(UtilitariosPrograma, ImportacaoECopiaNumaPastaDeNomeQueNaoEhUtf8) {
    ProgramaUi p;
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        // "Cópias" as Latin-1 writes it: the byte 0xF3 starts no UTF-8 character there.
        const fs::path pasta = fs::weakly_canonical(p.programa.pasta()) / "C\xF3pias";
        const std::string armazenado = prepararImportacao(p, pasta);
        p.exibidas();
        vuz.Menu().habilita();

        p.caixa->respostas = {Botao::cNAO};
        quandoModal<FrmAtualizarOrigem>([&](FrmAtualizarOrigem* d) {
            if (!abrirPorClique(d, pasta, [d] { return d->caminhoOrigem(); }) || d->grdLista->matriz().linhas() != 2) {
                ADD_FAILURE() << "a importação não abriu a pasta em " << d->caminhoOrigem();
                d->reject();
                return;
            }
            clicarLinha(d->grdLista, 2);
            QTest::keyClick(d->grdLista, Qt::Key_Return);
        });
        j.findChild<QAction*>(QStringLiteral("mnuUtilImportarDemonstrativo"))->trigger();
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("900030")}));
        EXPECT_TRUE(fs::exists(armazenado));

        quandoModal<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
            if (!abrirPorClique(d, pasta, [d] { return d->caminhoDestino(); })) {
                ADD_FAILURE() << "a cópia não abriu a pasta em " << d->caminhoDestino();
                d->reject();
                return;
            }
            clicarLinha(d->grdLista, 1);
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->cmdCancelar, Qt::LeftButton);
        });
        j.getMenu(M::cGRAVAR_COPIA_SEGURANCA)->trigger();
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("005170")}));
        EXPECT_EQ(quantosArquivos(pasta / "11222333"), 1u);
    });
}

// Notes the window of the first widget a key press reaches.
class PrimeiraTecla : public QObject {
public:
    PrimeiraTecla() { qApp->installEventFilter(this); }
    ~PrimeiraTecla() override { qApp->removeEventFilter(this); }
    PrimeiraTecla(const PrimeiraTecla&) = delete;
    PrimeiraTecla& operator=(const PrimeiraTecla&) = delete;
    QWidget* janela = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() && !janela)
            janela = static_cast<QWidget*>(objeto)->window();
        return false;
    }
};

// "Não" on "...Deseja importar outro arquivo?" closes three windows in a row: the box, the
// progress window under it and the import dialog. The window manager hands the keyboard to
// another application as each one goes (the window system says so whenever no window of the
// program is active); the keyboard ends with the main window all the same, and the next key
// reaches it.
TEST(UtilitariosPrograma, FimDaImportacaoDevolveOTecladoAJanelaPrincipal) {
    teste::SistemaJanelasTeste sistema;
    sistema.outraAplicacao = []() -> std::optional<bool> {
        if (QApplication::activeWindow()) return std::nullopt;
        return true;
    };
    ProgramaUi p;
    p.caixa->doDesktop = [&p](const std::string& texto) { return texto == p.texto("900030"); };
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const fs::path origem = p.programa.pasta() / "origem";
        prepararImportacao(p, origem);
        vuz.Menu().habilita();
        QString pergunta;
        bool tresJanelas = false;
        quandoModal<FrmAtualizarOrigem>([&](FrmAtualizarOrigem* d) {
            d->pasta(origem.string());
            clicarLinha(d->grdLista, 2);
            quandoModal<QMessageBox>([&, d](QMessageBox* m) {
                pergunta = m->text();
                bool progresso = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    progresso = progresso || (qobject_cast<FrmAtualizando*>(w) && w->isVisible());
                tresJanelas = m->parentWidget() == d && d->isVisible() && progresso;
                QTest::keyClick(m->windowHandle(), Qt::Key_N);
            });
            QTest::keyClick(d->grdLista, Qt::Key_Return);
        });
        j.findChild<QAction*>(QStringLiteral("mnuUtilImportarDemonstrativo"))->trigger();
        EXPECT_TRUE(pergunta.contains(QStringLiteral("Deseja importar outro arquivo?"))) << pergunta.toStdString();
        EXPECT_TRUE(tresJanelas);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &j; }, 2000));
        // Where the next key goes.
        const PrimeiraTecla tecla;
        ASSERT_TRUE(QGuiApplication::focusWindow());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F12);
        EXPECT_EQ(tecla.janela, &j);
    });
}

// ---------------------------------------------------------------- progress windows

// The user chooses the statements and presses Enter twice in a row (the second 40 to 150 ms after
// the first): the first starts the backup, the second reaches its progress window as it shows,
// typed before it could be read. It stops nothing: each copy's question comes (the copies exist
// already: replace them?), read and answered, and the backup runs to its end.
TEST(UtilitariosPrograma, EnterDuploNaoInterrompeACopia) {
    ProgramaUi p;
    // The copies' questions on the desktop's box, the rest scripted.
    p.caixa->doDesktop = [&p](const std::string& texto) { return texto != p.texto("005250"); };
    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        const fs::path destino = doisArmazenadosEPastaDeCopias(p.programa.pasta(), vuz);
        auto armazenados =
            F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado,
                                                                        "", false, "");
        ASSERT_TRUE(armazenados);
        ASSERT_EQ(armazenados->Count(), 2);
        for (int i = 1; i <= armazenados->Count(); ++i) {
            bool cancelar = false;
            ASSERT_TRUE(vuz.gravarCopiaSegurancaDemonstrativo(*armazenados->Item(i), destino.string(), cancelar));
        }
        ASSERT_EQ(quantosArquivos(destino), 2u);
        p.exibidas();

        // Each question the backup asks is answered with Enter once it could be read.
        std::vector<QString> perguntas;
        QTimer leitor;
        QObject::connect(&leitor, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible() || !perguntaAceitaria(m)) return;
            perguntas.push_back(m->text());
            QTest::keyClick(m->windowHandle(), Qt::Key_Return);
        });
        leitor.start(20);
        bool segundoEnter = false;
        quandoModal<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
            d->pasta(destino.string());
            QTest::mouseClick(d->cmdTodas, Qt::LeftButton);
            ASSERT_EQ(d->grdLista->selecionadas().size(), 2u);
            QObject::connect(d, &FrmCopiasLista::progressoExibido, d, [&](FrmDemonstrativoGravandoRestaurandoCopia* janela) {
                // The second Enter where the keyboard is as it comes: the progress window, its
                // Cancelar focused, once the window system has handed it over.
                QTimer::singleShot(40, janela, [&, janela] {
                    (void)QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, 100);
                    QWidget* foco = QApplication::focusWidget();
                    EXPECT_EQ(foco, janela->cmdCancelar);
                    QTest::keyClick(foco && foco->window() == janela ? foco : janela, Qt::Key_Return);
                    segundoEnter = true;
                });
            });
            d->grdLista->setFocus();
            QTest::keyClick(d->grdLista, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        j.getMenu(M::cGRAVAR_COPIA_SEGURANCA)->trigger();
        leitor.stop();
        EXPECT_TRUE(segundoEnter);
        // The copies' questions, one for each, and the success; not "interrupted, stop?".
        ASSERT_EQ(perguntas.size(), 2u);
        for (const QString& t : perguntas)
            EXPECT_TRUE(t.startsWith(QStringLiteral("Já existe uma cópia de segurança"))) << t.toStdString();
        EXPECT_EQ(p.exibidas(), (std::vector<std::string>{p.texto("005250")}));
        EXPECT_EQ(quantosArquivos(destino), 2u);
    });
}

// A command whose operation, run in a progress window, hands the window to the test (corpo) and
// then ends; the window's Cancelar sets its flag.
struct OperacaoEntregue : IAcao, IOperacaoArquivo, IOperacaoCopias {
    std::function<void()> corpo;
    bool cancelar = false;
    void executaOperacao(const std::string&, IJanelaProgresso&) override { corpo(); }
    void executaOperacao(const ColecaoDemonstrativosLista&, IJanelaProgresso&) override { corpo(); }
    void executa() override {}
    bool SalvaContexto() const override { return false; }
    bool RestauraContexto() const override { return false; }
    bool Cancelar() const override { return cancelar; }
    void Cancelar(bool c) override { cancelar = c; }
    void Imprimir() override {}
};

// Every progress window with a Cancelar (the update's and the import's, the copies', the
// printing's) by name, each run modally on the operation until it returns.
using RodarJanela = std::function<void(OperacaoEntregue&)>;
std::vector<std::pair<const char*, RodarJanela>> janelasDeProgresso() {
    return {
        {"FrmAtualizando",
         [](OperacaoEntregue& op) {
             FrmAtualizando j;
             j.Acao(&op, &op);
             j.ArquivoSelecionado("tabelas.xml");
             j.exibirModal();
         }},
        {"FrmDemonstrativoGravandoRestaurandoCopia",
         [](OperacaoEntregue& op) {
             FrmDemonstrativoGravandoRestaurandoCopia j;
             j.Acao(&op, &op);
             j.exec();
         }},
        {"FrmImprimindo",
         [](OperacaoEntregue& op) {
             FrmImprimindo j(ModoJanelaImpressao::Imprimindo);
             j.exibir([&op] { op.corpo(); }, [&op] { op.cancelar = true; });
         }},
    };
}

// Each progress window shows with its Cancelar, which takes Enter and Esc, focused and framed as
// the style frames the focus the user moved by keys: nothing showed that a key would stop the
// work.
TEST(UtilitariosPrograma, CancelarDaJanelaDeProgressoMostraOFoco) {
    ProgramaUi p;
    p.executar([&](mdiVUZ&, VUZ&) {
        for (const auto& [janela, rodar] : janelasDeProgresso()) {
            SCOPED_TRACE(janela);
            OperacaoEntregue op;
            bool rodou = false;
            op.corpo = [&, janela = janela] {
                rodou = true;
                QWidget* w = QApplication::activeModalWidget();
                ASSERT_TRUE(QTest::qWaitFor([w] { return w && QApplication::activeWindow() == w; }, 5000));
                EXPECT_EQ(w->objectName(), QString::fromLatin1(janela));
                auto* cancelar = qobject_cast<QPushButton*>(QApplication::focusWidget());
                ASSERT_TRUE(cancelar && cancelar->window() == w) << "Cancelar sem o foco";
                EXPECT_EQ(cancelar->text(), QStringLiteral("&Cancelar"));
                // The style frames a focused button once the window's focus moved by a key.
                QStyleOption opcao;
                opcao.initFrom(cancelar);
                EXPECT_TRUE(opcao.state.testFlag(QStyle::State_HasFocus));
                EXPECT_TRUE(opcao.state.testFlag(QStyle::State_KeyboardFocusChange))
                    << "Cancelar não mostra que tem o foco";
                // The frame is seen, whole (the button lies within its window), against the button
                // without the focus and without the default button's mark, which some styles draw as
                // they draw the focus.
                EXPECT_TRUE(w->rect().contains(QRect(cancelar->mapTo(w, QPoint()), cancelar->size())))
                    << "Cancelar não cabe na janela";
                const QImage comFoco = cancelar->grab().toImage();
                cancelar->clearFocus();
                cancelar->setDefault(false);
                EXPECT_GT(bordaAlterada(comFoco, cancelar->grab().toImage()), 0.9) << "o quadro do foco não se vê";
            };
            rodar(op);
            EXPECT_TRUE(rodou);
        }
    });
}

// Every progress window with a Cancelar (the update's and the import's, the copies', the
// printing's), in the running program: its Cancelar, by Enter, Esc, Space, Alt+C or a click, acts
// only as a question's guard lets it. Pressed within a second of the window's getting the
// keyboard it stops nothing (at 0.1 s, and at 0.8 s: the second Enter of a double one on a loaded
// machine); at 1.4 s it asks the work to stop, as it always did.
TEST(UtilitariosPrograma, CancelarDaJanelaDeProgressoSoDepoisDeLida) {
    teste::SistemaJanelasTeste sistema;
    ProgramaUi p;
    p.executar([&](mdiVUZ&, VUZ&) {
        using Apertar = std::function<void(QPushButton*)>;
        const std::pair<const char*, Apertar> entradas[] = {
            {"Enter", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Return); }},
            {"Esc", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Escape); }},
            {"Espaço", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
            {"Alt+C", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_C, Qt::AltModifier); }},
            {"clique", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        };
        std::uint32_t base = 80000000;
        for (const auto& [janela, rodar] : janelasDeProgresso()) {
            for (const auto& [entrada, apertar] : entradas) {
                SCOPED_TRACE(std::string(janela) + ", " + entrada);
                base += 100000;
                sistema.relogio = base;
                OperacaoEntregue op;
                bool deImediato = true, depois = false, rodou = false;
                op.corpo = [&, apertar = apertar] {
                    rodou = true;
                    QWidget* w = QApplication::activeModalWidget();
                    ASSERT_TRUE(QTest::qWaitFor([w] { return w && QApplication::activeWindow() == w; }, 5000));
                    auto* cancelar = qobject_cast<QPushButton*>(QApplication::focusWidget());
                    ASSERT_TRUE(cancelar && cancelar->window() == w);
                    sistema.relogio = base + 100;
                    apertar(cancelar);
                    teste::aguardarBotoesSoltos();
                    sistema.relogio = base + 800;
                    apertar(cancelar);
                    teste::aguardarBotoesSoltos();
                    deImediato = op.cancelar;
                    sistema.relogio = base + 1400;
                    apertar(cancelar);
                    teste::aguardarBotoesSoltos();
                    depois = op.cancelar;
                };
                rodar(op);
                EXPECT_TRUE(rodou);
                EXPECT_FALSE(deImediato);
                EXPECT_TRUE(depois);
            }
        }
    });
}

using UtilitariosUi = teste::AmbienteDialogos;

// ---------------------------------------------------------------- folder lists

// A folder dialog, with the name of its image, its way to show a folder and the folder it will use.
struct DialogoPastas {
    std::string nome;
    std::unique_ptr<QDialog> janela;
    std::function<void(const std::string&)> pasta;
    std::function<std::string()> caminho;

    // Shown on pasta; its folder list.
    QListView* mostrarEm(const fs::path& p) {
        pasta(p.string());
        janela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        return janela->findChild<QListView*>(QStringLiteral("DirDiretorio"));
    }
};

// The six dialogs that share the folder list: backup, restore, recovery, import, the tables' and
// the help's update.
std::vector<DialogoPastas> dialogosDePastas(S_Ajuda* ajuda) {
    std::vector<DialogoPastas> r;
    auto juntar = [&](const char* nome, auto d, auto caminho) {
        auto* p = d.get();
        r.push_back({nome, std::move(d), [p](const std::string& c) { p->pasta(c); }, [p, caminho] { return (p->*caminho)(); }});
    };
    juntar("dialogo_gravar_copia_pasta", std::make_unique<FrmDemonstrativoGravarCopiaSeguranca>(ajuda),
           &FrmDemonstrativoGravarCopiaSeguranca::caminhoDestino);
    juntar("dialogo_restaurar_copia_pasta", std::make_unique<FrmDemonstrativoRestaurarCopiaSeguranca>(ajuda),
           &FrmDemonstrativoRestaurarCopiaSeguranca::caminhoOrigem);
    auto recuperar = std::make_unique<FrmDemonstrativoRecuperarDadosCadastrais>(ajuda);
    recuperar->CNPJDestino("11222333000181");
    juntar("dialogo_recuperar_dados_pasta", std::move(recuperar), &FrmDemonstrativoRecuperarDadosCadastrais::caminho);
    juntar("dialogo_importar_pasta", std::make_unique<FrmAtualizarOrigem>(cORIGEM_IMPORTACAO, ajuda),
           &FrmAtualizarOrigem::caminhoOrigem);
    juntar("dialogo_atualizar_tabelas_pasta", std::make_unique<FrmAtualizarOrigem>(cORIGEM_TABELAS, ajuda),
           &FrmAtualizarOrigem::caminhoOrigem);
    juntar("dialogo_atualizar_ajuda_pasta", std::make_unique<FrmAtualizarOrigem>(cORIGEM_AJUDA, ajuda),
           &FrmAtualizarOrigem::caminhoOrigem);
    return r;
}

// In each of the six dialogs the folder list shows where it stands: the path from the drive's
// root, one row per level, the open folder marked and current, then its subfolders one level
// in. A click on a row opens that folder, and so do Enter and Space on the current row.
TEST_F(UtilitariosUi, ListaDePastasMostraOCaminhoEAbrePorCliqueEPorTeclado) {
    const fs::path copias = fs::weakly_canonical(programa.pasta()) / "copias";
    const fs::path ano = copias / "2009";
    for (const char* n : {"junho/semana1", "junho/semana2", "Abril"}) fs::create_directories(ano / n);
    fs::create_directories(ano / ".oculta");

    const std::string raiz = F_Servicos().Drive()->extrairDriveDoPath(ano.string());
    for (auto& d : dialogosDePastas(&ajuda)) {
        SCOPED_TRACE(d.nome);
        auto* lista = d.mostrarEm(ano);
        ASSERT_NE(lista, nullptr);
        const QAbstractItemModel* m = lista->model();
        auto texto = [&](int linha) { return m->index(linha, 0).data().toString(); };
        // From the drive's root down to 2009, then its two subfolders, sorted; none hidden.
        const fs::path abaixo = ano.lexically_relative(raiz);
        const int niveis = static_cast<int>(std::distance(abaixo.begin(), abaixo.end()));
        ASSERT_EQ(m->rowCount(), niveis + 1 + 2);
        EXPECT_EQ(texto(0), QString::fromStdString(raiz));
        const int aberta = niveis;
        EXPECT_EQ(texto(aberta - 1), QStringLiteral("copias"));
        EXPECT_EQ(texto(aberta), QStringLiteral("2009"));
        EXPECT_TRUE(m->index(aberta, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(lista->currentIndex().row(), aberta);
        EXPECT_EQ(texto(aberta + 1), QStringLiteral("Abril"));
        EXPECT_EQ(texto(aberta + 2), QStringLiteral("junho"));
        capturar(*d.janela, d.nome);

        // Down to "Abril", Enter opens it; Up to "2009", Space opens it again.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(d.caminho(), (ano / "Abril").string() + "/");
        EXPECT_TRUE(d.janela->isVisible());
        QTest::keyClick(lista, Qt::Key_Up);
        QTest::keyClick(lista, Qt::Key_Space);
        EXPECT_EQ(d.caminho(), ano.string() + "/");
        // A click on an upper level opens it.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(m->index(aberta - 1, 0)).center());
        EXPECT_EQ(d.caminho(), copias.string() + "/");
        EXPECT_EQ(lista->currentIndex().data().toString(), QStringLiteral("copias"));
        // Two clicks as quick as a double click on a subfolder open that one folder, not a second
        // one that the new listing put under the pointer.
        d.pasta(ano.string());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        lista->scrollTo(m->index(aberta + 2, 0));
        const QPoint junho = lista->visualRect(m->index(aberta + 2, 0)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, junho);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, junho);
        EXPECT_EQ(d.caminho(), (ano / "junho").string() + "/");
        d.janela->hide();
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// A double click on a folder, as the window system hands it to Qt (press, release, press,
// release at one spot, which the list gets as press, release, double click, release), opens that
// folder as its first click does: the new listing puts another folder under the pointer, and the
// list still names the open one alone (current, selected, where the keys act), in each of the six
// folder dialogs.
TEST_F(UtilitariosUi, DuploCliqueNumaPastaAbreSoAquela) {
    const fs::path ano = fs::weakly_canonical(programa.pasta()) / "copias" / "2009";
    for (const char* n : {"junho/semana1", "junho/semana2", "Abril"}) fs::create_directories(ano / n);

    for (auto& d : dialogosDePastas(&ajuda)) {
        SCOPED_TRACE(d.nome);
        auto* lista = d.mostrarEm(ano);
        ASSERT_NE(lista, nullptr);
        const QAbstractItemModel* m = lista->model();
        // 2009, then Abril and junho: junho is two rows below the open folder.
        const int aberta = lista->currentIndex().row();
        ASSERT_EQ(m->index(aberta + 2, 0).data().toString(), QStringLiteral("junho"));
        lista->scrollTo(m->index(aberta + 2, 0));
        const QPoint junho = lista->visualRect(m->index(aberta + 2, 0)).center();
        QTest::mouseDClick(d.janela->windowHandle(), Qt::LeftButton, {}, lista->viewport()->mapTo(d.janela.get(), junho));

        EXPECT_EQ(d.caminho(), (ano / "junho").string() + "/");
        // junho's own row now stands one row up; semana1 is under the pointer.
        EXPECT_EQ(lista->indexAt(junho).data().toString().toStdString(), "semana1");
        const QModelIndex atual = lista->currentIndex();
        EXPECT_EQ(atual.data().toString().toStdString(), "junho");
        EXPECT_TRUE(atual.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(lista->selectionModel()->selectedIndexes(), QModelIndexList{atual});
        // Space acts on the open folder's row: nothing else opens.
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Space);
        EXPECT_EQ(d.caminho(), (ano / "junho").string() + "/");
        d.janela->hide();
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// The rows of the folder list and where each opens, from the top.
struct LinhasPasta {
    QListView* lista;
    QModelIndex linha(const QString& nome) const {
        const QModelIndexList achadas =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, nome, -1, Qt::MatchExactly);
        EXPECT_EQ(achadas.size(), 1) << nome.toStdString();
        return achadas.value(0);
    }
    QPoint centro(const QModelIndex& i) const {
        lista->scrollTo(i);
        return lista->visualRect(i).center();
    }
    void clicar(const QString& nome) const {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(linha(nome)));
    }
    // The row chosen with the keys, then Enter.
    void enter(const QString& nome) const {
        lista->setCurrentIndex(linha(nome));
        QTest::keyClick(lista, Qt::Key_Return);
    }
    // The list names the open folder alone: its bold row is the current and the only selected one.
    void soAAberta(const QString& nome) const {
        const QModelIndex atual = lista->currentIndex();
        EXPECT_EQ(atual.data().toString().toStdString(), nome.toStdString());
        EXPECT_TRUE(atual.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(lista->selectionModel()->selectedIndexes(), QModelIndexList{atual});
    }
};

// A quick second press that the toolkit does not take for a double click (a plain press within
// the interval of the last click), the moves with the button held after it, and those after
// the toolkit's double click, drag over the rows the new listing put under the pointer: none of
// them moves the current row off the folder the click opened, in each of the six dialogs.
TEST_F(UtilitariosUi, SegundoCliqueRapidoEArrasteNaoMudamAPastaAberta) {
    const fs::path ano = fs::weakly_canonical(programa.pasta()) / "copias" / "2009";
    for (const char* n : {"junho/semana1", "junho/semana2", "junho/semana3", "Abril"}) fs::create_directories(ano / n);

    for (const bool duplo : {false, true}) {
        for (auto& d : dialogosDePastas(&ajuda)) {
            SCOPED_TRACE(d.nome + (duplo ? " duplo clique" : " segundo clique rápido"));
            const LinhasPasta l{d.mostrarEm(ano)};
            QWidget* area = l.lista->viewport();
            const QPoint junho = l.centro(l.linha(QStringLiteral("junho")));
            QTest::mouseClick(area, Qt::LeftButton, {}, junho);
            ASSERT_EQ(d.caminho(), (ano / "junho").string() + "/");
            ASSERT_EQ(l.lista->indexAt(junho).data().toString(), QStringLiteral("semana1"));
            if (duplo)
                QTest::mouseDClick(area, Qt::LeftButton, {}, junho);
            else
                QTest::mousePress(area, Qt::LeftButton, {}, junho);
            l.soAAberta(QStringLiteral("junho"));
            const QPoint semana3 = l.lista->visualRect(l.linha(QStringLiteral("semana3"))).center();
            QTest::mouseMove(area, (junho + semana3) / 2);
            QTest::mouseMove(area, semana3);
            l.soAAberta(QStringLiteral("junho"));
            QTest::mouseRelease(area, Qt::LeftButton, {}, semana3);
            l.soAAberta(QStringLiteral("junho"));
            EXPECT_EQ(d.caminho(), (ano / "junho").string() + "/");
            d.janela->hide();
        }
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// A row that opens nothing new leaves the list naming the open folder, not the row: a link to
// ".", a link to the open folder, a folder gone since it was listed. Each row is clicked in two
// of the six dialogs and chosen by the keys and Enter in the others (a second click as quick as a
// double click does nothing at all).
TEST_F(UtilitariosUi, LinhaQueNaoAbreOutraPastaDevolveALinhaAAberta) {
    const fs::path ano = fs::weakly_canonical(programa.pasta()) / "copias" / "2009";
    fs::create_directories(ano / "Abril");
    fs::create_directory_symlink(".", ano / "aqui");
    fs::create_directory_symlink(ano, ano / "atalho");
    const QString casos[] = {QStringLiteral("aqui"), QStringLiteral("atalho"), QStringLiteral("sumida")};

    int n = 0;
    for (auto& d : dialogosDePastas(&ajuda)) {
        SCOPED_TRACE(d.nome);
        fs::create_directories(ano / "sumida");
        const LinhasPasta l{d.mostrarEm(ano)};
        fs::remove(ano / "sumida");
        l.soAAberta(QStringLiteral("2009"));
        const int clicado = n++ % 3;
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(casos[c].toStdString() + (c == clicado ? " clicada" : " por Enter"));
            if (c == clicado)
                l.clicar(casos[c]);
            else
                l.enter(casos[c]);
            EXPECT_EQ(d.caminho(), ano.string() + "/");
            l.soAAberta(QStringLiteral("2009"));
        }
        d.janela->hide();
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// The arrow keys move the current row off the open folder without opening anything; once the
// list loses the keyboard (Tab, a click on the grid) its current row is the open folder again,
// the one Ok acts on, in each of the six dialogs.
TEST_F(UtilitariosUi, ListaQuePerdeOTecladoVoltaAPastaAberta) {
    const fs::path nivel2 = fs::weakly_canonical(programa.pasta()) / "copias" / "nivel1" / "nível2";
    fs::create_directories(nivel2 / "nivel3");
    for (const bool clique : {false, true}) {
        for (auto& d : dialogosDePastas(&ajuda)) {
            SCOPED_TRACE(d.nome + (clique ? " clique na grade" : " Tab"));
            const LinhasPasta l{d.mostrarEm(nivel2)};
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.janela.get()));
            l.lista->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(l.lista->hasFocus());
            QTest::keyClick(l.lista, Qt::Key_Up);
            ASSERT_EQ(l.lista->currentIndex().data().toString(), QStringLiteral("nivel1"));
            auto* grade = d.janela->findChild<GradeLista*>(QStringLiteral("grdLista"));
            if (clique)
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            else
                QTest::keyClick(l.lista, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), grade);
            l.soAAberta(QStringLiteral("nível2"));
            EXPECT_EQ(d.caminho(), nivel2.string() + "/");
            d.janela->hide();
        }
    }
}

// A folder whose name is not UTF-8 opens as any other: each row keeps its path's bytes, so the
// folder the dialogs use afterwards is the one the user opened, reached by a click, by Enter on
// its subfolder and back by Enter on its own level row, in each of the six dialogs.
TEST_F(UtilitariosUi, PastaDeNomeQueNaoEhUtf8AbreComOsSeusBytes) {
    const fs::path base = fs::weakly_canonical(programa.pasta()) / "copias";
    // "Cópias" as Latin-1 writes it: the byte 0xF3 starts no UTF-8 character there.
    const fs::path latin1 = base / "C\xF3pias";
    fs::create_directories(latin1 / "2009");
    teste::gravarBytes(latin1 / "mensal.imp", "x");
    const QString mostrado = QString::fromUtf8("C\xF3pias");
    ASSERT_TRUE(mostrado.contains(QChar::ReplacementCharacter));

    for (auto& d : dialogosDePastas(&ajuda)) {
        SCOPED_TRACE(d.nome);
        const LinhasPasta l{d.mostrarEm(base)};
        l.clicar(mostrado);
        EXPECT_EQ(d.caminho(), latin1.string() + "/");
        l.soAAberta(mostrado);
        if (auto* importar = dynamic_cast<FrmAtualizarOrigem*>(d.janela.get());
            importar && importar->objectName() == QStringLiteral("FrmImportarDemonstrativo")) {
            // The files of the folder opened are listed.
            ASSERT_EQ(importar->grdLista->matriz().linhas(), 1);
            EXPECT_EQ(importar->grdLista->matriz().valor(1, 0), "mensal.imp");
        }
        l.enter(QStringLiteral("2009"));
        EXPECT_EQ(d.caminho(), (latin1 / "2009").string() + "/");
        l.enter(mostrado);
        EXPECT_EQ(d.caminho(), latin1.string() + "/");
        d.janela->hide();
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

// The folder list takes the width its dialog leaves beside the column of the instruction and the
// drive list, at the dialog's own size and larger: the names of a delivery folder and of its
// folders above show whole (a delivery folder is told from its neighbours by its name's end),
// and a name longer than the list still shows whole as its row's tip. Each dialog is pictured
// at its own size and at 1024x768.
TEST_F(UtilitariosUi, ListaDePastasMostraOsNomesInteiros) {
    const std::string entrega =
        F_Servicos().PerDemonstrativo()->definirNomeArquivoSemExtensao("11222333000181", "1", "200906", "0", "0");
    ASSERT_FALSE(entrega.empty());
    const fs::path gravados = fs::weakly_canonical(programa.pasta()) / "Demonstrativos Gravados";
    const std::string longo = "Cópia do demonstrativo retificador de junho de 2009 entregue pela filial de Campinas";
    fs::create_directories(gravados / entrega);
    fs::create_directories(gravados / longo);

    for (auto& d : dialogosDePastas(&ajuda)) {
        SCOPED_TRACE(d.nome);
        const LinhasPasta l{d.mostrarEm(gravados)};
        const QAbstractItemModel* m = l.lista->model();
        for (const QSize tamanho : {d.janela->minimumSize(), QSize(1024, 768)}) {
            SCOPED_TRACE(std::to_string(tamanho.width()) + "x" + std::to_string(tamanho.height()));
            d.janela->resize(tamanho);
            QApplication::processEvents();
            for (int r = 0; r < m->rowCount(); ++r) {
                const QModelIndex i = m->index(r, 0);
                const std::string nome = i.data().toString().toStdString();
                EXPECT_EQ(i.data(Qt::ToolTipRole).toString().toStdString(), nome);
                if (nome != longo) {
                    EXPECT_LE(l.lista->sizeHintForIndex(i).width(), l.lista->viewport()->width()) << nome;
                }
            }
            capturar(*d.janela, d.nome + (tamanho.width() == 1024 ? "_1024x768" : "_nomes"));
        }
        d.janela->hide();
    }
}

// The folder list of each file dialog has the room of the dialog: at the dialog's smallest size
// it shows ten rows, a larger dialog gives it more height and all its added width, and the grid
// and the buttons stay clear of it and inside the dialog.
TEST_F(UtilitariosUi, ListaDePastasComOEspacoDoDialogo) {
    std::vector<std::unique_ptr<QDialog>> dialogos;
    dialogos.push_back(std::make_unique<FrmDemonstrativoGravarCopiaSeguranca>(&ajuda));
    dialogos.push_back(std::make_unique<FrmDemonstrativoRestaurarCopiaSeguranca>(&ajuda));
    dialogos.push_back(std::make_unique<FrmDemonstrativoRecuperarDadosCadastrais>(&ajuda));
    for (const DadosOrigemAtualizacao* o : {&cORIGEM_IMPORTACAO, &cORIGEM_TABELAS, &cORIGEM_AJUDA})
        dialogos.push_back(std::make_unique<FrmAtualizarOrigem>(*o, &ajuda));
    // The program folder: its path from the root, then its subfolders.
    const std::string pasta = programa.pasta().string();
    const int larguraRestauracao = dialogos[1]->findChild<QListView*>(QStringLiteral("DirDiretorio"))->width();
    for (auto& d : dialogos) {
        SCOPED_TRACE(d->objectName().toStdString());
        if (auto* p = dynamic_cast<FrmPastaLista*>(d.get()))
            p->pasta(pasta);
        else
            static_cast<FrmAtualizarOrigem*>(d.get())->pasta(pasta);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        auto* lista = d->findChild<QListView*>(QStringLiteral("DirDiretorio"));
        auto* grade = d->findChild<QWidget*>(QStringLiteral("grdLista"));
        ASSERT_TRUE(lista && grade);
        QTRY_VERIFY(lista->model()->rowCount() > 0);
        auto dentro = [&] {
            EXPECT_FALSE(lista->geometry().intersects(grade->geometry()));
            for (auto* b : d->findChildren<QPushButton*>())
                EXPECT_TRUE(d->rect().contains(b->geometry())) << b->objectName().toStdString();
        };
        EXPECT_EQ(d->size(), d->minimumSize());
        EXPECT_GE(lista->viewport()->height(), 10 * lista->sizeHintForRow(0));
        dentro();
        // The folder list takes the room from beside the drive list to the grid's right edge,
        // clear of the drive list; the backup's as the restore's, at the dialog's right edge.
        const QRect drive = d->findChild<QComboBox*>(QStringLiteral("DrvDrive"))->geometry();
        const int folga = lista->x() - (drive.x() + drive.width());
        EXPECT_GE(folga, 0);
        EXPECT_LE(folga, 12);
        EXPECT_EQ(lista->geometry().right(), grade->geometry().right());
        if (dynamic_cast<FrmPastaLista*>(d.get())) {
            EXPECT_LE(d->width() - lista->geometry().right(), 3);
            EXPECT_EQ(lista->width(), larguraRestauracao);
        }
        const QSize menor = lista->size();
        d->resize(d->minimumSize() + QSize(240, 200));
        QApplication::processEvents();
        EXPECT_EQ(lista->size(), menor + QSize(240, 100));
        dentro();
        capturar(*d, "dialogo_pastas_ampliado_" + d->objectName().toStdString());
        d->hide();
    }
}

// ---------------------------------------------------------------- images

TEST_F(UtilitariosUi, ImagemDeCadaJanela) {
    ColecaoDemonstrativosLista linhas;
    for (auto [cnpj, mes, nome] : {std::tuple{"11222333000181", "200906", "Indústria de Ação São João Ltda"},
                                   std::tuple{"11222333000262", "200907", "Filial Comércio & Serviços Ltda"}}) {
        auto l = std::make_shared<V_DemonstrativoLista>();
        l->CNPJ(cnpj);
        l->Periodicidade("1");
        l->MesAno(mes);
        l->NomeEmpresarial(nome);
        l->SituacaoEspecial("0");
        l->Tipo("0");
        linhas.Add(l);
    }
    auto mostrar = [](QWidget& w) {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The folder list fills as its folder is read.
        if (auto* pastas = w.findChild<QListView*>(QStringLiteral("DirDiretorio")))
            QTRY_VERIFY(pastas->model()->rowCount(pastas->rootIndex()) > 0);
    };

    FrmDemonstrativoGravarCopiaSeguranca gravar(&ajuda);
    gravar.AtribuirLista(linhas);
    gravar.InicializarDiretorioDestino();
    mostrar(gravar);
    EXPECT_EQ(gravar.windowTitle(), QStringLiteral("Gravar Cópia de Segurança"));
    // The grid sorted as every list: the latest month first.
    EXPECT_EQ(gravar.grdLista->matriz().valor(1, 2), "200907");
    capturar(gravar, "dialogo_gravar_copia");
    teste::verificarColunasInteiras(*gravar.grdLista);
    QTest::keyClick(&gravar, Qt::Key_F1);
    EXPECT_EQ(visualizador->aberturas.back().contexto, FrmDemonstrativoGravarCopiaSeguranca::cAJUDA);

    FrmDemonstrativoRestaurarCopiaSeguranca restaurar(&ajuda);
    restaurar.InicializarDiretorioOrigem();
    mostrar(restaurar);
    capturar(restaurar, "dialogo_restaurar_copia");
    QTest::mouseClick(restaurar.cmdAjuda, Qt::LeftButton);
    EXPECT_EQ(visualizador->aberturas.back().contexto, FrmDemonstrativoRestaurarCopiaSeguranca::cAJUDA);

    FrmDemonstrativoRecuperarDadosCadastrais recuperar(&ajuda);
    recuperar.CNPJDestino("11222333000181");
    recuperar.Texto(A_RecuperarDadosCadDemons::textoNovo());
    recuperar.InicializarDiretorioOrigem((programa.pasta() / "Demonstrativos").string());
    recuperar.AtribuirLista(linhas);
    mostrar(recuperar);
    capturar(recuperar, "dialogo_recuperar_dados");
    QTest::keyClick(&recuperar, Qt::Key_F1);
    EXPECT_EQ(visualizador->aberturas.back().contexto, FrmDemonstrativoRecuperarDadosCadastrais::cAJUDA);

    FrmDemonstrativoGravandoRestaurandoCopia progresso;
    progresso.mensagem("INDUSTRIA DE ACAO & SAO JOAO LTDA");
    progresso.mensagemSecundaria("11.222.333/0001-81   06/2009   Mensal   Original\nIncorporação/ Incorporada   15/06/2009");
    progresso.progresso(30, 100);
    mostrar(progresso);
    EXPECT_EQ(progresso.lblNomeEmpresarial->text(), QStringLiteral("INDUSTRIA DE ACAO & SAO JOAO LTDA"));
    capturar(progresso, "janela_copia_seguranca");
    progresso.fechar();

    const fs::path origem = programa.pasta() / "origem";
    for (const char* n : {"VERIRUZ-2009.DEC", "exportado.imp", "leia.txt"}) teste::gravarBytes(origem / n, "x");
    FrmAtualizarOrigem importar(cORIGEM_IMPORTACAO, &ajuda);
    importar.pasta(origem.string());
    mostrar(importar);
    EXPECT_EQ(importar.windowTitle(), QStringLiteral("Importar Demonstrativo"));
    ASSERT_EQ(importar.grdLista->matriz().linhas(), 2);
    EXPECT_EQ(importar.grdLista->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome do Arquivo de Origem"));
    capturar(importar, "dialogo_importar");
    QTest::keyClick(&importar, Qt::Key_F1);
    EXPECT_EQ(visualizador->aberturas.back().contexto, 53);

    E_ListaPendenciasImportacao lista;
    for (auto [registro, campo, codigo] : {std::tuple{12, "02", "900140"}, std::tuple{2, "05", "900150"},
                                           std::tuple{2, "03", "900140"}}) {
        auto item = std::make_shared<E_PendenciaImportacao>();
        item->Registro(registro);
        item->TipoRegistro(registro == 2 ? "R01 " : "R06A");
        item->OrdemCampo(campo);
        auto m = std::make_shared<Mensagem>(*F_Servicos().Mensagem()->obterMensagemPorCodigo(codigo));
        item->Mensagem(m);
        lista.inserir(item);
    }
    FrmRelacaoPendenciasImportacao pendencias({"11222333000181", "Empresa", "200901", "0", "", "1"}, lista, &ajuda);
    mostrar(pendencias);
    EXPECT_EQ(pendencias.txtMesAno->text(), QStringLiteral("01/2009"));
    EXPECT_EQ(pendencias.txtTipo->text(), QStringLiteral("Retificador"));
    EXPECT_EQ(pendencias.txtErros->text(), QStringLiteral("Erros - 3"));
    EXPECT_EQ(pendencias.txtAvisos->text(), QStringLiteral("Avisos - 0"));
    EXPECT_EQ(pendencias.grdListaPendencias->matriz().valor(1, 2), "03");
    EXPECT_EQ(pendencias.grdListaPendencias->matriz().valor(3, 0), "12");
    capturar(pendencias, "janela_pendencias_importacao_itens");
    teste::verificarNadaCortadoAoLadoDeSobra(*pendencias.grdListaPendencias);
    // The window opened at 800, narrowed to 673 and widened to 1,100: its own sizes are no user's
    // sizing of a column, the grid keeps fitting it, every caption on one line at 1,100.
    EXPECT_EQ(pendencias.width(), 800);
    for (int largura : {673, 1100}) {
        pendencias.resize(largura, pendencias.height());
        QApplication::processEvents();
        SCOPED_TRACE(largura);
        teste::verificarNadaCortadoAoLadoDeSobra(*pendencias.grdListaPendencias);
    }
    for (int c = 0; c < pendencias.grdListaPendencias->model()->columnCount(); ++c)
        EXPECT_FALSE(teste::tituloQuebrado(*pendencias.grdListaPendencias, c)) << c;
    teste::verificarColunasInteiras(*pendencias.grdListaPendencias);
    pendencias.resize(1024, 768);
    capturar(pendencias, "janela_pendencias_importacao_itens_1024x768");
    teste::verificarNadaCortadoAoLadoDeSobra(*pendencias.grdListaPendencias);
    QTest::keyClick(&pendencias, Qt::Key_F1);
    EXPECT_EQ(visualizador->aberturas.back().contexto, FrmRelacaoPendenciasImportacao::cAJUDA);
    // Enter on a focused button presses that one; Fechar takes it from anywhere else.
    visualizador->aberturas.clear();
    pendencias.cmdAjuda->setFocus();
    QTest::keyClick(pendencias.cmdAjuda, Qt::Key_Return);
    EXPECT_EQ(visualizador->aberturas.size(), 1u);
    EXPECT_TRUE(pendencias.isVisible());
    pendencias.grdListaPendencias->setFocus();
    QTest::keyClick(pendencias.grdListaPendencias, Qt::Key_Return);
    EXPECT_FALSE(pendencias.isVisible());
}

}  // namespace
