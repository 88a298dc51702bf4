// An accountant's month, walked end to end through the program the user gets (the executable's
// composition, offscreen): a new statement through its dialog, the identification sheets typed
// field by field, two products and their sales, amounts on the line sheets and the summaries
// following them, a credit and a retained amount through their list forms, the statement closed
// and opened again, the verification and its pending list, the delivery file written, transmitted
// through the stand-in library and its receipt printed, the statement printed, a backup taken,
// the statement deleted and restored, and the delivery file imported into an empty program
// folder. One image of the main window per step in capturas/e2e_*.png.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comum/ConfiguracaoZivuda.h"
#include "comum/DialogosQt.h"
#include "comum/ProgramaQt.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "core/IVisualizadorAjuda.h"
#include "core/ui/CampoDecimal.h"
#include "core/ui/CampoMascara.h"
#include "core/ui/FrmMsgErroZivuda.h"
#include "delivery/ui/FrmGravacao.h"
#include "delivery/ui/FrmGravados.h"
#include "delivery/ui/FrmPendencias.h"
#include "import/ui/FrmRelacaoPendenciasImportacao.h"
#include "import/ui/FrmUtilitarios.h"
#include "model/E_FichaCredito.h"
#include "model/E_FichaIdentificacao.h"
#include "model/E_FichaRetido.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/ui/FrmDemonstrativoImprimir.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/GradeColunas.h"
#include "sheets/columns/ui/ControladoresColunas.h"
#include "sheets/columns/ui/DelegadoEdicaoGrade.h"
#include "sheets/columns/ui/FrmGradeColunas.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "sheets/credits/ui/FrmListaQt.h"
#include "sheets/identification/ui/FrmFicha02.h"
#include "sheets/identification/ui/FrmFicha03.h"
#include "sheets/identification/ui/frmFicha01.h"
#include "sheets/products/ui/FrmGenericoCalculoProduto.h"
#include "sheets/products/ui/FrmGenericoSelecaoProdutos.h"
#include "shell/Ambiente.h"
#include "shell/HttpMudo.h"
#include "shell/MenuOpcoes.h"
#include "shell/MontagemPrograma.h"
#include "shell/VUZ.h"
#include "shell/ui/DialogosQt.h"
#include "shell/ui/FrmAtualizacao.h"
#include "shell/ui/FrmDemonstrativoNovo.h"
#include "shell/ui/FrmListasDemonstrativo.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/ui/GradeLista.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

using teste::vigiar;

std::string ss(const QString& t) { return t.toStdString(); }

// ==================================================================== the user's surroundings

// The message box the user reads: every message kept, in order, and written to the test's log;
// the answer comes from the step's rule, else the box's default button.
class CaixaDoUsuario : public ICaixaMensagem {
public:
    struct Exibicao {
        std::string texto;
        int estilo;
    };
    std::vector<Exibicao> exibidas;
    std::function<int(const std::string& texto, int estilo)> responder;

    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        exibidas.push_back({texto, estilo});
        if (responder)
            if (int r = responder(texto, estilo)) return r;
        return CaixaMensagemRoteiro::respostaPadrao(estilo);
    }
    // The messages shown since the mark, and a new mark.
    std::vector<std::string> desde(std::size_t& marca) const {
        std::vector<std::string> r;
        for (std::size_t i = marca; i < exibidas.size(); ++i) r.push_back(exibidas[i].texto);
        marca = exibidas.size();
        return r;
    }
};

std::string juntar(const std::vector<std::string>& textos) {
    std::string r;
    for (const auto& t : textos) r += "\n  - " + t;
    return r;
}

// Runs a body on the first modal dialog of type T once it shows.
template <class T>
void quandoAbrir(std::function<void(T*)> f) {
    quandoModal<T>(std::move(f));
}

void esperar() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void clicar(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    esperar();
}

// A radio button or check box clicked on its mark (a wide button takes clicks on its mark and
// caption only).
void marcar(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    esperar();
}

void tecla(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, k, m);
    esperar();
}

// The main window active again, as a click on it makes it (the offscreen platform activates no
// window when a modal dialog closes).
void ativar(mdiVUZ& j) {
    if (QApplication::activeWindow() == &j) return;
    j.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
}

// A menu shortcut, pressed on the main window as the user does.
void atalho(mdiVUZ& j, Qt::Key k) {
    ativar(j);
    QTest::keyClick(&j, k, Qt::ControlModifier);
    esperar();
}

// Typed key by key; letters outside ASCII (the accents of Portuguese) go as the text of a key.
void digitar(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A menu item chosen by its name.
void acionarMenu(mdiVUZ& j, const char* nome) {
    ativar(j);
    auto* a = j.findChild<QAction*>(QString::fromLatin1(nome));
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
}

void digitarCampo(QWidget* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    digitar(campo, texto);
}

void clicarLinha(GradeLista* g, int linha, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualRect(g->model()->index(linha - 1, 0)).center());
    esperar();
}

// ==================================================================== the main window

template <class F>
F* ativo(mdiVUZ& j) {
    esperar();
    QMdiSubWindow* s = j.areaFichas()->activeSubWindow();
    if (!s && !j.areaFichas()->subWindowList().isEmpty()) s = j.areaFichas()->subWindowList().back();
    return s ? qobject_cast<F*>(s->widget()) : nullptr;
}

// The sheet opened as the user does: its folder's button, then its node in the tree.
bool abrirFicha(mdiVUZ& j, const std::string& numero) {
    ativar(j);
    for (int posicao = 1; posicao <= j.quantidadeNos(); ++posicao)
        if (j.tagNo(posicao) == numero) {
            QTreeWidgetItem* item = nullptr;
            for (QTreeWidgetItemIterator it(j.arvore()); *it; ++it)
                if (--posicao == 0) item = *it;
            if (!item) return false;
            j.arvore()->scrollToItem(item);
            QTest::mouseClick(j.arvore()->viewport(), Qt::LeftButton, {}, j.arvore()->visualItemRect(item).center());
            esperar();
            return VUZ::Atual()->NumeroFichaAtiva() == numero;
        }
    for (int pasta = 1; pasta <= 4; ++pasta) {
        QPushButton* b = j.botaoPastaWidget(pasta);
        if (!b->isVisible()) continue;
        clicar(b);
        for (int posicao = 1; posicao <= j.quantidadeNos(); ++posicao)
            if (j.tagNo(posicao) == numero) return abrirFicha(j, numero);
    }
    return false;
}

template <class F>
F& abrir(mdiVUZ& j, const std::string& numero) {
    const bool aberta = abrirFicha(j, numero);
    F* f = ativo<F>(j);
    if (!aberta || !f) throw std::logic_error("a ficha " + numero + " não abriu na árvore");
    return *f;
}

void capturarJanela(mdiVUZ& j, const std::string& nome) {
    esperar();
    capturar(j, "e2e_" + nome);
}

// ==================================================================== grids

// Keys go where the user's would: into the editor while one is open, else to the grid.
template <class F>
QWidget* alvo(F& f) {
    if (QLineEdit* e = f.visao()->delegado().editorAtual()) return e;
    return f.visao();
}
inline VisaoGrade* visaoDe(FrmGradeColunas& f) { return &f.visao(); }
inline VisaoGrade* visaoDe(FrmGenericoCalculoProduto& f) { return f.visao(); }

template <class F>
void teclaGrade(F& f, Qt::Key k) {
    VisaoGrade* v = visaoDe(f);
    QWidget* w = v->delegado().editorAtual() ? static_cast<QWidget*>(v->delegado().editorAtual()) : v;
    QTest::keyClick(w, k);
    esperar();
}
template <class F>
void digitarGrade(F& f, const QString& texto) {
    VisaoGrade* v = visaoDe(f);
    for (QChar c : texto) {
        QWidget* w = v->delegado().editorAtual() ? static_cast<QWidget*>(v->delegado().editorAtual()) : v;
        QTest::keyClick(w, c.toLatin1());
        QApplication::processEvents();
    }
}

// A typed amount on a line of a line-and-column sheet: a click on its cell, the digits, Enter.
void lancar(FrmGradeColunas& f, int numeroLinha, int coluna, const QString& valor) {
    VisaoGrade& v = f.visao();
    const int linha = f.grade().linhaDoNumero(numeroLinha);
    const QModelIndex i = v.modelo().indiceArray(linha, coluna + 1);
    v.scrollTo(i);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(i).center());
    esperar();
    digitarGrade(f, valor);
    teclaGrade(f, Qt::Key_Return);
}
QString exibido(FrmGradeColunas& f, int numeroLinha, int coluna) {
    const QModelIndex i = f.visao().modelo().indiceArray(f.grade().linhaDoNumero(numeroLinha), coluna + 1);
    return f.visao().modelo().data(i).toString();
}
// The amounts a sheet shows in its first column, line by line.
void conferir(FrmGradeColunas& f, std::initializer_list<std::pair<int, const char*>> linhas) {
    for (const auto& [linha, texto] : linhas) EXPECT_EQ(ss(exibido(f, linha, 1)), texto) << "linha " << linha;
}

// A typed amount on a product calculation grid (row of the product, column of the grid).
void lancar(FrmGenericoCalculoProduto& f, int linha, int coluna, const QString& valor) {
    VisaoGrade& v = *f.visao();
    const QModelIndex i = v.modelo().indiceArray(linha, coluna);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(i).center());
    esperar();
    digitarGrade(f, valor);
    teclaGrade(f, Qt::Key_Return);
}
QString exibido(FrmGenericoCalculoProduto& f, int linha, int coluna) {
    return f.visao()->modelo().data(f.visao()->modelo().indiceArray(linha, coluna)).toString();
}

// ==================================================================== list sheets

void clicarBotao(FrmLista& f, std::string_view nome) {
    QPushButton* b = f.botao(nome);
    ASSERT_NE(b, nullptr) << nome;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nome;
    clicar(b);
}
void escolherItem(FrmLista& f, std::string_view nome, const std::function<bool(const QString&)>& procurado) {
    auto* lista = qobject_cast<QComboBox*>(f.controle(nome));
    ASSERT_NE(lista, nullptr) << nome;
    ASSERT_TRUE(lista->isEnabled() && f.recipiente(nome)->isEnabled()) << nome;
    ASSERT_TRUE(escolherNaLista(lista, procurado)) << nome;
    esperar();
}
void digitarValor(FrmLista& f, std::string_view nome, const QString& texto) {
    auto* campo = qobject_cast<CampoDecimal*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    ASSERT_TRUE(f.recipiente(nome)->isEnabled()) << nome;
    campo->setFocus();
    campo->selectAll();
    digitar(campo, texto);
    tecla(campo, Qt::Key_Return);
}
void digitarMascara(FrmLista& f, std::string_view nome, const QString& digitos) {
    auto* campo = qobject_cast<CampoMascara*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    campo->setFocus();
    digitar(campo, digitos);
    tecla(campo, Qt::Key_Tab);
}

// ==================================================================== the statement's contents

Demonstrativo& aberto() {
    Demonstrativo* d = VUZ::Atual()->DemonstrativoAberto();
    if (!d) throw std::logic_error("nenhum demonstrativo aberto");
    return *d;
}

// ==================================================================== the walk

constexpr const char* cCNPJ = "11222333000181";
const QString cNOME = QStringLiteral("Comércio de Alimentos São João Ltda");

// Whether some text of a printed document holds t.
bool impresso(const ImpressoraRegistro::Documento& doc, const std::string& t) {
    for (const auto& x : ImpressoraRegistro::textosDoDocumento(doc))
        if (x.find(t) != std::string::npos) return true;
    return false;
}

std::vector<std::string> linhasDoArquivo(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        r.push_back(bytes.substr(inicio, fim - inicio));
    if (inicio < bytes.size()) r.push_back(bytes.substr(inicio));
    return r;
}

struct Passeio {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaDoUsuario> caixa = std::make_shared<CaixaDoUsuario>();
    std::shared_ptr<ImpressoraRegistro> impressora = std::make_shared<ImpressoraRegistro>();
    // The delivery file written.
    std::string entrega;

    // Runs the program from its folder with the body on the shown main window.
    void executar(const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        OpcoesInicio o;
        o.pastaPrograma = programa.pasta();
        o.caixaMensagem = caixa;
        o.visualizadorAjuda = std::make_shared<VisualizadorAjudaRoteiro>();
        o.ambiente = std::make_shared<AmbienteRoteiro>();
        o.criarHttp = [] { return std::unique_ptr<IHttp>(std::make_unique<HttpMudo>()); };
        o.abrirEndereco = [](const std::string&) {};
        o.aoPrepararJanela = [this](QMainWindow& janela, VUZ& vuz) { prepararJanelaDoPrograma(janela, vuz, impressora); };
        executarProgramaDeTeste(o, [&](QMainWindow& janela) {
            auto& mdi = static_cast<mdiVUZ&>(janela);
            vigiar(&mdi, 30000, false);
            mdi.showNormal();
            mdi.resize(1280, 880);
            mdi.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mdi));
            corpo(mdi, *VUZ::Atual());
        });
    }
};

// Ctrl+G: the stored statement chosen in the list, verified, written to the program's drive.
void entregar(Passeio& p, mdiVUZ& j) {
    bool confirmou = false;
    quandoAbrir<FrmDemonstrativoGravarArquivoEntregaZOV>([&](FrmDemonstrativoGravarArquivoEntregaZOV* f) {
        EXPECT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        quandoAbrir<FrmDemonstrativoConfirmaGravar>([&](FrmDemonstrativoConfirmaGravar* c) {
            confirmou = true;
            QTRY_VERIFY_WITH_TIMEOUT(c->panBotoes->isVisible(), 20000);
            capturar(*c, "e2e_14_confirma_gravar");
            EXPECT_EQ(ss(c->lblmensagem->text()),
                      "O demonstrativo examinado apresenta pendências que não impedem sua entrega à ZIZ.");
            c->cboUnidade->setCurrentIndex(0);
            clicar(c->cmdGravar);
        });
        clicar(f->cmdOk);
        tecla(f, Qt::Key_Escape);
    });
    atalho(j, Qt::Key_G);
    EXPECT_TRUE(confirmou);
    const fs::path gravados = p.programa.pasta() / "Demonstrativos Gravados";
    std::error_code ec;
    for (fs::recursive_directory_iterator it(gravados, ec), fim; !ec && it != fim; it.increment(ec))
        if (it->is_regular_file() && (it->path().extension() == ".DEC" || it->path().extension() == ".dec"))
            p.entrega = it->path().string();
}

// A drive dialog answered with the program's drive.
void naUnidadeDoPrograma() {
    quandoAbrir<FrmSelecionarDrive>([](FrmSelecionarDrive* d) {
        capturar(*d, "e2e_unidade");
        d->cboUnidade->setCurrentIndex(0);
        clicar(d->cmdOk);
    });
}

// Ctrl+T: the delivery file sent through the transmission program's library.
void transmitir(mdiVUZ& j, std::string& resultado) {
    bool lista = false;
    naUnidadeDoPrograma();
    quandoAbrir<FrmDemonstrativoSelecionarGravadosHD>([&](FrmDemonstrativoSelecionarGravadosHD* f) {
        lista = true;
        ASSERT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        quandoAbrir<FrmMsgErroZivuda>([&](FrmMsgErroZivuda* z) {
            capturar(*z, "e2e_15_resultado_transmissao");
            resultado = ss(z->lblMensagem->text());
            clicar(z->cmdOk->isVisible() ? z->cmdOk : z->cmdNao);
        });
        clicar(f->cmdOk);
        capturar(*f, "e2e_15_transmitidos");
        clicar(f->cmdCancelar);
    });
    atalho(j, Qt::Key_T);
    EXPECT_TRUE(lista);
}

// Ctrl+B: the receipt of the delivery file printed.
void imprimirRecibo(mdiVUZ& j) {
    bool lista = false;
    naUnidadeDoPrograma();
    quandoAbrir<FrmDemonstrativoSelecionarGravadosHD>([&](FrmDemonstrativoSelecionarGravadosHD* f) {
        lista = true;
        ASSERT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        clicar(f->cmdOk);
        tecla(f, Qt::Key_Escape);
    });
    atalho(j, Qt::Key_B);
    EXPECT_TRUE(lista);
}

// Ctrl+M: the whole statement printed.
void imprimirDemonstrativo(mdiVUZ& j) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoImprimir>([&](FrmDemonstrativoImprimir* f) {
        dialogo = true;
        ASSERT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        capturar(*f, "e2e_16_imprimir");
        EXPECT_TRUE(f->cmdOk->isEnabled());
        clicar(f->cmdOk);
    });
    atalho(j, Qt::Key_M);
    EXPECT_TRUE(dialogo);
}

void copiarSeguranca(mdiVUZ& j, const fs::path& destino) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
        dialogo = true;
        ASSERT_EQ(d->grdLista->matriz().linhas(), 1);
        d->pasta(destino.string());
        clicarLinha(d->grdLista, 1);
        capturar(*d, "e2e_17_copia");
        clicar(d->cmdOk);
        tecla(d, Qt::Key_Escape);
    });
    acionarMenu(j, "mnuUtilGravarCopiaSeguranca");
    esperar();
    EXPECT_TRUE(dialogo);
}

void excluir(mdiVUZ& j) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoExcluir>([&](FrmDemonstrativoExcluir* f) {
        dialogo = true;
        quandoAbrir<FrmDemonstrativoConfirmaExclusao>([](FrmDemonstrativoConfirmaExclusao* c) {
            capturar(*c, "e2e_17_confirma_exclusao");
            ASSERT_TRUE(c->cmdSim[0]->isVisible());
            clicar(c->cmdSim[0]);
            QTRY_VERIFY_WITH_TIMEOUT(!c->isVisible(), 5000);
        });
        EXPECT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        clicar(f->cmdOk);
        // The list read again has nothing left.
        EXPECT_EQ(f->grdLista->matriz().linhas(), 0);
        if (f->isVisible()) tecla(f, Qt::Key_Escape);
    });
    atalho(j, Qt::Key_E);
    EXPECT_TRUE(dialogo);
}

// A list dialog over a folder (restore, import), from its menu item: the folder given, its one
// file chosen, OK.
template <class D>
void escolherNaPasta(mdiVUZ& j, const char* menu, const fs::path& pasta, const std::string& imagem) {
    bool dialogo = false;
    quandoAbrir<D>([&](D* d) {
        dialogo = true;
        d->pasta(pasta.string());
        ASSERT_EQ(d->grdLista->matriz().linhas(), 1);
        clicarLinha(d->grdLista, 1);
        capturar(*d, imagem);
        clicar(d->cmdOk);
        if (d->isVisible()) clicar(d->cmdCancelar);
    });
    acionarMenu(j, menu);
    esperar();
    EXPECT_TRUE(dialogo);
}

TEST(PontaAPonta, UmMesDoComecoAoFim) {
    registrarCamadasDoPrograma();
    FrmDemonstrativoConfirmaExclusao::pausaMs() = 0;
    ConfiguracaoZivuda zivuda;
    zivuda.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    Passeio p;
    std::size_t marca = 0;
    // The stored statement at the end of the month, and its place under the program's folder.
    std::string gravadoFinal;
    fs::path relativo;

    p.executar([&](mdiVUZ& j, VUZ& vuz) {
        capturarJanela(j, "00_inicio");
        EXPECT_TRUE(p.caixa->desde(marca).empty());

        // ------------------------------------------------------------ 1. a new statement
        bool novo = false;
        quandoAbrir<FrmDemonstrativoNovo>([&](FrmDemonstrativoNovo* f) {
            using C = ControleNovo;
            novo = true;
            auto* cnpj = static_cast<CampoMascara*>(f->controle(C::tdbmNumeroCNPJ));
            cnpj->setFocus();
            digitar(cnpj, QString::fromLatin1(cCNPJ));
            QTest::keyClick(cnpj, Qt::Key_Tab);
            auto* mes = static_cast<QComboBox*>(f->controle(C::cboMes));
            EXPECT_TRUE(escolherNaLista(mes, [](const QString& t) { return t == QStringLiteral("Junho"); }));
            auto* ano = static_cast<QComboBox*>(f->controle(C::cboAnoApuracao));
            EXPECT_TRUE(escolherNaLista(ano, [](const QString& t) { return t == QStringLiteral("2009"); }));
            marcar(f->controle(C::optMensal));
            auto* qualificacao = static_cast<QComboBox*>(f->controle(C::cboQualificacaoPJ));
            qualificacao->setFocus();
            QTest::keyClick(qualificacao, Qt::Key_PageUp);
            EXPECT_EQ(qualificacao->currentText(), QStringLiteral("Pessoa Jurídica em Geral"));
            marcar(f->controle(C::optNaoCumulativoCumulativo));
            // The company sells products at differentiated rates; nothing else applies to it.
            auto* diferenciadas = qobject_cast<QCheckBox*>(f->controle(C::chkAliquotasDiferenciadasContribuinte));
            ASSERT_NE(diferenciadas, nullptr);
            ASSERT_TRUE(diferenciadas->isEnabled());
            marcar(diferenciadas);
            EXPECT_TRUE(diferenciadas->isChecked());
            capturar(*f, "e2e_01_novo_dialogo");
            EXPECT_TRUE(f->controle(C::cmdOK)->isEnabled());
            clicar(f->controle(C::cmdOK));
        });
        atalho(j, Qt::Key_N);
        ASSERT_TRUE(novo) << "Ctrl+N não abriu o diálogo do novo demonstrativo";
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(vuz.NumeroFichaAtiva(), "01");
        auto* f01 = ativo<frmFicha01>(j);
        ASSERT_NE(f01, nullptr);
        EXPECT_EQ(aberto().RegimeApuracao(), "2");
        capturarJanela(j, "01_novo");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 2. identification
        EXPECT_FALSE(f01->chkIn_Retificador->isChecked());
        EXPECT_EQ(aberto().Tipo(), "0");
        ASSERT_TRUE(f01->optMetodDetCred[1]->isVisible());
        ativar(j);
        marcar(f01->optMetodDetCred[1]);
        EXPECT_EQ(dynamic_cast<E_FichaDadosIniciais&>(*aberto().ConteudoFicha("01")).MetodoDeterminacaoCreditos(), "2");

        auto& f02 = abrir<FrmFicha02>(j, "02");
        digitarCampo(f02.campo("txtNome"), cNOME);
        tecla(f02.campo("txtNome"), Qt::Key_Return);
        digitarCampo(f02.tdbmNaturezaJuridica, QStringLiteral("2062"));
        tecla(f02.tdbmNaturezaJuridica, Qt::Key_Tab);
        f02.cboTipoLogradouro->setFocus();
        f02.cboTipoLogradouro->setCurrentIndex(f02.cboTipoLogradouro->findText(QStringLiteral("Rua")));
        tecla(f02.cboTipoLogradouro, Qt::Key_Return);
        digitarCampo(f02.campo("txtLogradouro"), QStringLiteral("das Acácias"));
        digitarCampo(f02.campo("txtNumero"), QStringLiteral("120"));
        digitarCampo(f02.campo("txtBairro"), QStringLiteral("Centro"));
        digitarCampo(f02.campo("txtMunicipio"), QStringLiteral("Brasília"));
        f02.cboUF->setFocus();
        f02.cboUF->setCurrentIndex(f02.cboUF->findText(QStringLiteral("DF")));
        tecla(f02.cboUF, Qt::Key_Tab);
        digitarCampo(f02.TDBMCEP, QStringLiteral("70000000"));
        tecla(f02.TDBMCEP, Qt::Key_Tab);
        digitarCampo(f02.campo("txtDDDTel"), QStringLiteral("61"));
        digitarCampo(f02.campo("txtTelefone"), QStringLiteral("33334444"));
        digitarCampo(f02.campo("txtEmail"), QStringLiteral("fiscal@saojoao.com.br"));
        tecla(f02.campo("txtEmail"), Qt::Key_Tab);
        capturarJanela(j, "02_cadastro");
        EXPECT_EQ(ss(j.rotuloPainel(Painel::NomeEmpresa)->text()), ss(cNOME));

        auto& f03 = abrir<FrmFicha03>(j, "03");
        digitarCampo(f03.campo("txtNomePJ"), QStringLiteral("Conceição Araújo"));
        tecla(f03.campo("txtNomePJ"), Qt::Key_Return);
        digitar(f03.tdbmCPF[0], QStringLiteral("11144477735"));
        tecla(f03.tdbmCPF[0], Qt::Key_Tab);
        digitarCampo(f03.campo("txtNomeResp"), QStringLiteral("José da Silva"));
        tecla(f03.campo("txtNomeResp"), Qt::Key_Return);
        digitar(f03.tdbmCPF[1], QStringLiteral("52998224725"));
        tecla(f03.tdbmCPF[1], Qt::Key_Tab);
        capturarJanela(j, "03_representante");
        {
            // Changing the representative's CPF is announced, nothing else.
            const auto msgs = p.caixa->desde(marca);
            ASSERT_EQ(msgs.size(), 1u) << juntar(msgs);
            EXPECT_NE(msgs[0].find("CPF do representante"), std::string::npos) << msgs[0];
            const auto& c = dynamic_cast<E_FichaDadosRepresResp&>(*aberto().ConteudoFicha("03"));
            EXPECT_EQ(c.CPFRepresentante(), "11144477735");
            EXPECT_EQ(c.CPFResponsavel(), "52998224725");
            EXPECT_EQ(c.NomeRepresentante(), "Conceição Araújo");
        }

        // ------------------------------------------------------------ 3. products, amounts, summaries
        auto& f04 = abrir<FrmGenericoSelecaoProdutos>(j, "04A");
        for (const char* codigo : {"090100101", "090200101"}) {
            clicar(f04.cmdIncluir);
            auto produto = F_Servicos().Produto()->obterProdutoPorCodigo(TabelaProduto::ADContribuinte, codigo);
            ASSERT_TRUE(produto);
            ASSERT_TRUE(escolherNaLista(f04.cboGrupo, [&](const QString& t) { return ss(t) == produto->Grupo(); }));
            const std::string inicio = S_Produto::formataCodigoProduto(codigo);
            ASSERT_TRUE(escolherNaLista(f04.cboProduto, [&](const QString& t) { return ss(t).rfind(inicio, 0) == 0; }));
            ASSERT_TRUE(f04.cmdOk->isEnabled());
            clicar(f04.cmdOk);
        }
        EXPECT_EQ(f04.gradeCadastrados->model()->rowCount(), 2);
        capturarJanela(j, "04_produtos");

        auto& f09 = abrir<FrmGenericoCalculoProduto>(j, "09A");
        lancar(f09, 1, 2, QStringLiteral("20000"));
        lancar(f09, 1, 3, QStringLiteral("10000"));
        lancar(f09, 2, 2, QStringLiteral("5000"));
        lancar(f09, 2, 3, QStringLiteral("5000"));
        // Rates of the table: 5,08% and 2,10% of the bases.
        EXPECT_EQ(exibido(f09, 1, 5), QStringLiteral("508,00"));
        EXPECT_EQ(exibido(f09, 2, 5), QStringLiteral("105,00"));
        capturarJanela(j, "05_calculo_09A");

        auto& f06 = abrir<FrmGradeColunas>(j, "06A");
        lancar(f06, 1, 1, QStringLiteral("100000"));
        conferir(f06, {{14, "100.000,00"}, {15, "1.650,00"}, {24, "1.650,00"}});
        capturarJanela(j, "06_creditos_06A");
        auto& f16 = abrir<FrmGradeColunas>(j, "16A");
        conferir(f16, {{1, "100.000,00"}, {15, "7.600,00"}});

        auto& f07 = abrir<FrmGradeColunas>(j, "07B");
        lancar(f07, 1, 1, QStringLiteral("500000"));
        lancar(f07, 1, 2, QStringLiteral("500000"));
        lancar(f07, 12, 1, QStringLiteral("25000"));
        EXPECT_EQ(exibido(f07, 1, 3), QStringLiteral("8.250,00"));
        EXPECT_EQ(exibido(f07, 3, 3), QStringLiteral("8.250,00"));
        capturarJanela(j, "07_receitas_07B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 4. a credit and a retained amount
        auto& f13 = abrir<FrmLista>(j, "13A");
        clicarBotao(f13, "Incluir");
        escolherItem(f13, "Origem", [](const QString& t) { return t == QStringLiteral("Aquisição no Mercado Interno"); });
        escolherItem(f13, "Tipo",
                     [](const QString& t) { return t == QStringLiteral("Vinculado à Receita Tributada no Mercado Interno"); });
        escolherItem(f13, "Ano", [](const QString& t) { return t == QStringLiteral("2009"); });
        escolherItem(f13, "Mes", [](const QString& t) { return t == QStringLiteral("Junho"); });
        // The month's credit comes from sheet 06A.
        EXPECT_EQ(qobject_cast<CampoDecimal*>(f13.controle("CreditoApuradoMes"))->text(), QStringLiteral("1.650,00"));
        digitarValor(f13, "CreditoDescontado", QStringLiteral("1000"));
        capturarJanela(j, "09_credito_13A");
        clicarBotao(f13, "OK");
        EXPECT_EQ(f13.grade()->model()->rowCount(), 1);

        auto& f30 = abrir<FrmLista>(j, "30");
        clicarBotao(f30, "Incluir");
        digitarMascara(f30, "CNPJ", QStringLiteral("11444777000161"));
        escolherItem(f30, "Receita", [](const QString& t) { return t.startsWith(QStringLiteral("5952")); });
        digitarValor(f30, "BaseCalculo", QStringLiteral("10000"));
        digitarValor(f30, "PisPasepRetido", QStringLiteral("65"));
        digitarValor(f30, "CofinsRetida", QStringLiteral("300"));
        clicarBotao(f30, "OK");
        EXPECT_EQ(f30.grade()->model()->rowCount(), 1);
        capturarJanela(j, "09_retido_30");

        auto& f14 = abrir<FrmGradeColunas>(j, "14");
        conferir(f14, {{106, "1.650,00"}, {111, "1.650,00"}, {112, "1.000,00"}, {114, "650,00"}});
        capturarJanela(j, "09_controle_14");

        // The summaries: the month's contribution, the products', the credit discounted, and the
        // retained amounts typed on their line.
        auto& f15 = abrir<FrmGradeColunas>(j, "15B");
        lancar(f15, 20, 1, QStringLiteral("65"));
        conferir(f15, {{1, "8.250,00"}, {2, "613,00"}, {8, "8.863,00"}, {9, "1.000,00"}, {17, "7.863,00"},
                       {20, "65,00"}, {29, "7.798,00"}});
        capturarJanela(j, "08_resumo_15B");
        auto& f25 = abrir<FrmGradeColunas>(j, "25B");
        lancar(f25, 20, 1, QStringLiteral("300"));
        conferir(f25, {{1, "38.000,00"}, {2, "2.839,00"}, {8, "40.839,00"}, {9, "0,00"}, {20, "300,00"}, {29, "40.539,00"}});
        capturarJanela(j, "08_resumo_25B");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 5. closed and opened again
        const std::string arquivo = aberto().nomeArquivo();
        atalho(j, Qt::Key_F);
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        capturarJanela(j, "10_fechado");
        const std::string gravado = lerBytes(arquivo);
        bool abriu = false;
        quandoAbrir<FrmDemonstrativoAbrir>([&](FrmDemonstrativoAbrir* f) {
            abriu = true;
            EXPECT_EQ(f->grdLista->matriz().linhas(), 1);
            const QPoint ponto = f->grdLista->visualRect(f->grdLista->modelo()->index(0, 3)).center();
            QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
            QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        });
        atalho(j, Qt::Key_A);
        ASSERT_TRUE(abriu);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        {
            auto& r02 = abrir<FrmFicha02>(j, "02");
            EXPECT_EQ(r02.campo("txtNome")->text(), cNOME);
            EXPECT_EQ(r02.tdbmNaturezaJuridica->valor(), "2062");
            auto& r03 = abrir<FrmFicha03>(j, "03");
            EXPECT_EQ(r03.tdbmCPF[0]->valor(), "11144477735");
            auto& r09 = abrir<FrmGenericoCalculoProduto>(j, "09A");
            EXPECT_EQ(exibido(r09, 1, 2), QStringLiteral("20.000,00"));
            EXPECT_EQ(exibido(r09, 2, 3), QStringLiteral("5.000,00"));
            auto& r06 = abrir<FrmGradeColunas>(j, "06A");
            EXPECT_EQ(exibido(r06, 1, 1), QStringLiteral("100.000,00"));
            EXPECT_EQ(exibido(r06, 24, 1), QStringLiteral("1.650,00"));
            auto* lista = dynamic_cast<E_FichaCredito*>(aberto().ConteudoFicha("13A"));
            ASSERT_NE(lista, nullptr);
            ASSERT_EQ(lista->CreditosSelecionados()->Count(), 1);
            EXPECT_EQ(lista->CreditosSelecionados()->Item(1)->CreditoDescontado(), "1000,00");
            auto* retidos = dynamic_cast<E_FichaRetido*>(aberto().ConteudoFicha("30"));
            ASSERT_NE(retidos, nullptr);
            ASSERT_EQ(retidos->RetidosSelecionados()->Count(), 1);
            EXPECT_EQ(retidos->RetidosSelecionados()->Item(1)->CofinsRetida(), "300,00");
            auto& r15 = abrir<FrmGradeColunas>(j, "15B");
            EXPECT_EQ(exibido(r15, 29, 1), QStringLiteral("7.798,00"));
            auto& r25 = abrir<FrmGradeColunas>(j, "25B");
            EXPECT_EQ(exibido(r25, 29, 1), QStringLiteral("40.539,00"));
            capturarJanela(j, "11_reaberto");
        }
        atalho(j, Qt::Key_F);
        EXPECT_EQ(lerBytes(arquivo), gravado) << "abrir e fechar mudou o arquivo armazenado";
        abriu = false;
        quandoAbrir<FrmDemonstrativoAbrir>([&](FrmDemonstrativoAbrir* f) {
            abriu = true;
            const QPoint ponto = f->grdLista->visualRect(f->grdLista->modelo()->index(0, 3)).center();
            QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
            clicar(f->cmdOk);
        });
        atalho(j, Qt::Key_A);
        ASSERT_TRUE(abriu);
        ASSERT_NE(vuz.DemonstrativoAberto(), nullptr);
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 6. verification
        std::vector<std::string> pendencias;
        bool relacao = false;
        quandoAbrir<FrmDemonstrativoRelacaoPendencias>([&](FrmDemonstrativoRelacaoPendencias* r) {
            relacao = true;
            esperar();
            capturar(*r, "e2e_12_pendencias");
            auto* m = r->grdListaPendencias->model();
            for (int i = 0; i < m->rowCount(); ++i) {
                std::string linha;
                for (int c = 0; c < m->columnCount(); ++c) linha += ss(m->index(i, c).data().toString()) + " | ";
                pendencias.push_back(linha);
            }
            EXPECT_EQ(ss(r->txtErros->text()), "Erros - 0");
            EXPECT_EQ(ss(r->txtAvisos->text()), "Avisos - 2");
            clicar(r->CmdFechar);
        });
        atalho(j, Qt::Key_P);
        ASSERT_TRUE(relacao);
        // Only the two notices of a company without cumulative-regime revenue remain.
        ASSERT_EQ(pendencias.size(), 2u) << juntar(pendencias);
        EXPECT_NE(pendencias[0].find("071120"), std::string::npos) << pendencias[0];
        EXPECT_NE(pendencias[1].find("171120"), std::string::npos) << pendencias[1];
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");
        capturarJanela(j, "13_verificado");

        // ------------------------------------------------------------ 7. delivery, transmission, receipt
        entregar(p, j);
        ASSERT_FALSE(p.entrega.empty());
        const std::string nomeEntrega = "11222333000181-VERIRUZ-1-062009-ORIGI.DEC";
        EXPECT_EQ(fs::path(p.entrega).filename().string(), nomeEntrega);
        {
            const auto msgs = p.caixa->desde(marca);
            ASSERT_EQ(msgs.size(), 2u) << juntar(msgs);
            EXPECT_EQ(msgs[0], "O demonstrativo foi gravado com sucesso e está pronto para ser transmitido à ZIZ.");
            EXPECT_NE(msgs[1].find(nomeEntrega), std::string::npos) << msgs[1];
        }
        capturarJanela(j, "14_gravado");
        std::string transmissao;
        transmitir(j, transmissao);
        EXPECT_EQ(transmissao.rfind("Declaração recebida.", 0), 0u) << transmissao;
        EXPECT_TRUE(fs::exists(fs::path(p.entrega).replace_extension(".REC"))) << p.entrega;
        const auto documentosAntes = p.impressora->documentos().size();
        imprimirRecibo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentosAntes + 1);
        {
            const auto& recibo = p.impressora->documentos().back();
            // The receipt read back: the company and the amounts to pay of the summaries.
            EXPECT_TRUE(impresso(recibo, "CNPJ: 11.222.333/0001-81"));
            EXPECT_TRUE(impresso(recibo, "Nome Empresarial: COMERCIO DE ALIMENTOS SAO JOAO LTDA"));
            EXPECT_TRUE(impresso(recibo, "7.798,00"));
            EXPECT_TRUE(impresso(recibo, "40.539,00"));
            EXPECT_TRUE(impresso(recibo, "CPF: 529.982.247-25"));
        }
        capturarJanela(j, "15_transmitido");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 8. the statement printed
        imprimirDemonstrativo(j);
        ASSERT_EQ(p.impressora->documentos().size(), documentosAntes + 2);
        {
            // What the user reads on paper: the name, the typed amounts and the summaries' results.
            const auto& doc = p.impressora->documentos().back();
            EXPECT_GT(doc.paginas.size(), 10u);
            EXPECT_TRUE(impresso(doc, ss(cNOME)) || impresso(doc, ss(cNOME.toUpper())));
            for (const char* v : {"100.000,00", "1.650,00", "8.250,00", "8.863,00", "7.798,00", "40.539,00", "650,00"})
                EXPECT_TRUE(impresso(doc, v)) << v;
        }
        capturarJanela(j, "16_impresso");
        EXPECT_EQ(juntar(p.caixa->desde(marca)), "");

        // ------------------------------------------------------------ 9. backup, deletion, restore
        const fs::path copias = p.programa.pasta() / "copias";
        fs::create_directories(copias);
        const std::string antesDaCopia = lerBytes(arquivo);
        copiarSeguranca(j, copias);
        excluir(j);
        EXPECT_FALSE(fs::exists(arquivo));
        EXPECT_EQ(vuz.DemonstrativoAberto(), nullptr);
        capturarJanela(j, "17_excluido");
        escolherNaPasta<FrmDemonstrativoRestaurarCopiaSeguranca>(j, "mnuUtilRestaurarCopiaSeguranca", copias,
                                                                 "e2e_18_restaurar");
        ASSERT_TRUE(fs::exists(arquivo));
        EXPECT_EQ(lerBytes(arquivo), antesDaCopia) << "o demonstrativo restaurado difere do copiado";
        EXPECT_EQ(juntar(p.caixa->desde(marca)), juntar({"A cópia de segurança do demonstrativo foi gravada com sucesso.",
                                                         "A cópia de segurança foi restaurada com sucesso."}));
        gravadoFinal = antesDaCopia;
        relativo = fs::relative(arquivo, p.programa.pasta());
        capturarJanela(j, "18_restaurado");
    });

    // ---------------------------------------------------------------- 9. import into another program folder
    ASSERT_FALSE(gravadoFinal.empty());
    const std::string entrega = p.entrega;
    Passeio outro;
    std::size_t marcaOutro = 0;
    outro.executar([&](mdiVUZ& j, VUZ&) {
        // The question after the import ("import another file?") is answered No.
        outro.caixa->responder = [](const std::string&, int) { return Botao::cNAO; };
        escolherNaPasta<FrmAtualizarOrigem>(j, "mnuUtilImportarDemonstrativo", fs::path(entrega).parent_path(),
                                            "e2e_19_importar");
        EXPECT_EQ(juntar(outro.caixa->desde(marcaOutro)),
                  juntar({"O demonstrativo foi importado com sucesso.\r\nDeseja importar outro arquivo?"}));
        capturarJanela(j, "19_importado");
        // The imported statement is the one delivered, record by record: the delivery file holds
        // its texts in upper case without accents.
        const fs::path importado = outro.programa.pasta() / relativo;
        ASSERT_TRUE(fs::exists(importado)) << importado;
        const auto registros = linhasDoArquivo(lerBytes(importado.string()));
        const auto originais = linhasDoArquivo(gravadoFinal);
        ASSERT_EQ(registros.size(), originais.size());
        // The header and the closing check value are the file's own.
        for (std::size_t i = 1; i + 1 < registros.size(); ++i)
            EXPECT_EQ(registros[i], paraWindows1252(S_Zivuda::TiraAcentos(deWindows1252(originais[i])))) << i;
    });
}

}  // namespace
