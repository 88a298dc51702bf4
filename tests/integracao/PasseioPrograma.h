#pragma once
// The user's surroundings for the walks through the whole program (the executable's composition,
// offscreen): a message box that keeps what it shows, the keys and clicks on the main window, its
// sheets, grids and list forms, and the dialogs of the statement's life (delivery, transmission,
// receipt, printing, backup, deletion, restore, import), each driven as the user does.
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
#include "model/motor/E_FichaCredito.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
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
#include "app/MontagemPrograma.h"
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


namespace zezav::teste {

namespace fs = std::filesystem;
using M = MenuOpcoes;

// The start of the images' names in capturas/, one per walk.
inline std::string& prefixoImagens() {
    static std::string prefixo = "e2e_";
    return prefixo;
}


inline std::string ss(const QString& t) { return t.toStdString(); }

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

inline std::string juntar(const std::vector<std::string>& textos) {
    std::string r;
    for (const auto& t : textos) r += "\n  - " + t;
    return r;
}

// Runs a body on the first modal dialog of type T once it shows.
template <class T>
inline void quandoAbrir(std::function<void(T*)> f) {
    quandoModal<T>(std::move(f));
}

inline void esperar() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

inline void clicar(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    esperar();
}

// A radio button or check box clicked on its mark (a wide button takes clicks on its mark and
// caption only).
inline void marcar(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    esperar();
}

inline void tecla(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w, k, m);
    esperar();
}

// The main window active again, as a click on it makes it (the offscreen platform activates no
// window when a modal dialog closes).
inline void ativar(mdiVUZ& j) {
    if (QApplication::activeWindow() == &j) return;
    j.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
}

// A menu shortcut, pressed on the main window as the user does.
inline void atalho(mdiVUZ& j, Qt::Key k) {
    ativar(j);
    QTest::keyClick(&j, k, Qt::ControlModifier);
    esperar();
}

// Typed key by key; letters outside ASCII (the accents of Portuguese) go as the text of a key.
inline void digitar(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A menu item chosen by its name.
inline void acionarMenu(mdiVUZ& j, const char* nome) {
    ativar(j);
    auto* a = j.findChild<QAction*>(QString::fromLatin1(nome));
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
}

inline void digitarCampo(QWidget* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    digitar(campo, texto);
}

inline void clicarLinha(GradeLista* g, int linha, Qt::KeyboardModifiers m = Qt::NoModifier) {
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
inline bool abrirFicha(mdiVUZ& j, const std::string& numero) {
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

inline void capturarJanela(mdiVUZ& j, const std::string& nome) {
    esperar();
    capturar(j, prefixoImagens() + nome);
}

// ==================================================================== grids

// Keys go where the user's would: into the editor while one is open, else to the grid.
template <class F>
inline QWidget* alvo(F& f) {
    if (QLineEdit* e = f.visao()->delegado().editorAtual()) return e;
    return f.visao();
}
inline VisaoGrade* visaoDe(FrmGradeColunas& f) { return &f.visao(); }
inline VisaoGrade* visaoDe(FrmGenericoCalculoProduto& f) { return f.visao(); }

template <class F>
inline void teclaGrade(F& f, Qt::Key k) {
    VisaoGrade* v = visaoDe(f);
    QWidget* w = v->delegado().editorAtual() ? static_cast<QWidget*>(v->delegado().editorAtual()) : v;
    QTest::keyClick(w, k);
    esperar();
}
template <class F>
inline void digitarGrade(F& f, const QString& texto) {
    VisaoGrade* v = visaoDe(f);
    for (QChar c : texto) {
        QWidget* w = v->delegado().editorAtual() ? static_cast<QWidget*>(v->delegado().editorAtual()) : v;
        QTest::keyClick(w, c.toLatin1());
        QApplication::processEvents();
    }
}

// A typed amount on a line of a line-and-column sheet: a click on its cell, the digits, Enter.
inline void lancar(FrmGradeColunas& f, int numeroLinha, int coluna, const QString& valor) {
    VisaoGrade& v = f.visao();
    const int linha = f.grade().linhaDoNumero(numeroLinha);
    const QModelIndex i = v.modelo().indiceArray(linha, coluna + 1);
    v.scrollTo(i);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(i).center());
    esperar();
    digitarGrade(f, valor);
    teclaGrade(f, Qt::Key_Return);
}
inline QString exibido(FrmGradeColunas& f, int numeroLinha, int coluna) {
    const QModelIndex i = f.visao().modelo().indiceArray(f.grade().linhaDoNumero(numeroLinha), coluna + 1);
    return f.visao().modelo().data(i).toString();
}
// The amounts a sheet shows in its first column, line by line.
inline void conferir(FrmGradeColunas& f, std::initializer_list<std::pair<int, const char*>> linhas) {
    for (const auto& [linha, texto] : linhas) EXPECT_EQ(ss(exibido(f, linha, 1)), texto) << "linha " << linha;
}

// A typed amount on a product calculation grid (row of the product, column of the grid).
inline void lancar(FrmGenericoCalculoProduto& f, int linha, int coluna, const QString& valor) {
    VisaoGrade& v = *f.visao();
    const QModelIndex i = v.modelo().indiceArray(linha, coluna);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(i).center());
    esperar();
    digitarGrade(f, valor);
    teclaGrade(f, Qt::Key_Return);
}
inline QString exibido(FrmGenericoCalculoProduto& f, int linha, int coluna) {
    return f.visao()->modelo().data(f.visao()->modelo().indiceArray(linha, coluna)).toString();
}

// ==================================================================== list sheets

inline void clicarBotao(FrmLista& f, std::string_view nome) {
    QPushButton* b = f.botao(nome);
    ASSERT_NE(b, nullptr) << nome;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nome;
    clicar(b);
}
inline void escolherItem(FrmLista& f, std::string_view nome, const std::function<bool(const QString&)>& procurado) {
    auto* lista = qobject_cast<QComboBox*>(f.controle(nome));
    ASSERT_NE(lista, nullptr) << nome;
    ASSERT_TRUE(lista->isEnabled() && f.recipiente(nome)->isEnabled()) << nome;
    ASSERT_TRUE(escolherNaLista(lista, procurado)) << nome;
    esperar();
}
inline void digitarValor(FrmLista& f, std::string_view nome, const QString& texto) {
    auto* campo = qobject_cast<CampoDecimal*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    ASSERT_TRUE(f.recipiente(nome)->isEnabled()) << nome;
    campo->setFocus();
    campo->selectAll();
    digitar(campo, texto);
    tecla(campo, Qt::Key_Return);
}
inline void digitarMascara(FrmLista& f, std::string_view nome, const QString& digitos) {
    auto* campo = qobject_cast<CampoMascara*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    campo->setFocus();
    digitar(campo, digitos);
    tecla(campo, Qt::Key_Tab);
}

// ==================================================================== the statement's contents

inline Demonstrativo& aberto() {
    Demonstrativo* d = VUZ::Atual()->DemonstrativoAberto();
    if (!d) throw std::logic_error("nenhum demonstrativo aberto");
    return *d;
}

// ==================================================================== the walk

inline constexpr const char* cCNPJ = "11222333000181";
inline const QString cNOME = QStringLiteral("Comércio de Alimentos São João Ltda");

// Whether some text of a printed document holds t.
inline bool impresso(const ImpressoraRegistro::Documento& doc, const std::string& t) {
    for (const auto& x : ImpressoraRegistro::textosDoDocumento(doc))
        if (x.find(t) != std::string::npos) return true;
    return false;
}

inline std::vector<std::string> linhasDoArquivo(const std::string& bytes) {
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
    // Another printer for the program (the desktop's, writing PDF files) instead of the recording one.
    std::shared_ptr<IImpressora> dispositivo;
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
        o.aoPrepararJanela = [this](QMainWindow& janela, VUZ& vuz) {
            prepararJanelaDoPrograma(janela, vuz, dispositivo ? dispositivo : impressora);
        };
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
inline void entregar(Passeio& p, mdiVUZ& j,
                     const std::string& mensagem =
                         "O demonstrativo examinado apresenta pendências que não impedem sua entrega à ZIZ.") {
    bool confirmou = false;
    quandoAbrir<FrmDemonstrativoGravarArquivoEntregaZOV>([&](FrmDemonstrativoGravarArquivoEntregaZOV* f) {
        EXPECT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        quandoAbrir<FrmDemonstrativoConfirmaGravar>([&](FrmDemonstrativoConfirmaGravar* c) {
            confirmou = true;
            QTRY_VERIFY_WITH_TIMEOUT(c->panBotoes->isVisible(), 20000);
            capturar(*c, prefixoImagens() + "14_confirma_gravar");
            EXPECT_EQ(ss(c->lblmensagem->text()), mensagem);
            c->cboUnidade->setCurrentIndex(0);
            lerMensagem(c);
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

// Ctrl+A: the one stored statement chosen in the list, then OK (or a double click on it).
inline void abrirOUnico(mdiVUZ& j, bool duploClique = false) {
    bool abriu = false;
    quandoAbrir<FrmDemonstrativoAbrir>([&](FrmDemonstrativoAbrir* f) {
        abriu = true;
        EXPECT_EQ(f->grdLista->matriz().linhas(), 1);
        const QPoint ponto = f->grdLista->visualRect(f->grdLista->modelo()->index(0, 3)).center();
        QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        if (duploClique)
            QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        else
            clicar(f->cmdOk);
    });
    atalho(j, Qt::Key_A);
    EXPECT_TRUE(abriu);
}

// The cells of a list's rows, each row's texts joined by " | ".
inline std::vector<std::string> linhasDaGrade(const QAbstractItemModel& m) {
    std::vector<std::string> r;
    for (int i = 0; i < m.rowCount(); ++i) {
        std::string linha;
        for (int c = 0; c < m.columnCount(); ++c) linha += ss(m.index(i, c).data().toString()) + " | ";
        r.push_back(linha);
    }
    return r;
}

// Ctrl+P: the open statement verified; its pending list holds no error and only the two notices
// of a company without cumulative-regime revenue (PIS/Pasep, then Cofins).
inline void verificarSoAvisosDoRegimeCumulativo(mdiVUZ& j, const std::string& imagem) {
    std::vector<std::string> pendencias;
    bool relacao = false;
    quandoAbrir<FrmDemonstrativoRelacaoPendencias>([&](FrmDemonstrativoRelacaoPendencias* r) {
        relacao = true;
        esperar();
        capturar(*r, imagem);
        pendencias = linhasDaGrade(*r->grdListaPendencias->model());
        EXPECT_EQ(ss(r->txtErros->text()), "Erros - 0");
        EXPECT_EQ(ss(r->txtAvisos->text()), "Avisos - 2");
        clicar(r->CmdFechar);
    });
    atalho(j, Qt::Key_P);
    ASSERT_TRUE(relacao);
    ASSERT_EQ(pendencias.size(), 2u) << juntar(pendencias);
    EXPECT_NE(pendencias[0].find("071120"), std::string::npos) << pendencias[0];
    EXPECT_NE(pendencias[1].find("171120"), std::string::npos) << pendencias[1];
}

// A drive dialog answered with the program's drive.
inline void naUnidadeDoPrograma() {
    quandoAbrir<FrmSelecionarDrive>([](FrmSelecionarDrive* d) {
        capturar(*d, prefixoImagens() + "unidade");
        d->cboUnidade->setCurrentIndex(0);
        clicar(d->cmdOk);
    });
}

// Ctrl+T: the delivery file sent through the transmission program's library.
inline void transmitir(mdiVUZ& j, std::string& resultado) {
    bool lista = false;
    naUnidadeDoPrograma();
    quandoAbrir<FrmDemonstrativoSelecionarGravadosHD>([&](FrmDemonstrativoSelecionarGravadosHD* f) {
        lista = true;
        ASSERT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        quandoAbrir<FrmMsgErroZivuda>([&](FrmMsgErroZivuda* z) {
            capturar(*z, prefixoImagens() + "15_resultado_transmissao");
            resultado = ss(z->lblMensagem->text());
            clicar(z->cmdOk->isVisible() ? z->cmdOk : z->cmdNao);
        });
        clicar(f->cmdOk);
        capturar(*f, prefixoImagens() + "15_transmitidos");
        clicar(f->cmdCancelar);
    });
    atalho(j, Qt::Key_T);
    EXPECT_TRUE(lista);
}

// Ctrl+B: the receipt of the delivery file printed.
inline void imprimirRecibo(mdiVUZ& j) {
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
inline void imprimirDemonstrativo(mdiVUZ& j) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoImprimir>([&](FrmDemonstrativoImprimir* f) {
        dialogo = true;
        ASSERT_EQ(f->grdLista->matriz().linhas(), 1);
        clicarLinha(f->grdLista, 1);
        capturar(*f, prefixoImagens() + "16_imprimir");
        EXPECT_TRUE(f->cmdOk->isEnabled());
        clicar(f->cmdOk);
    });
    atalho(j, Qt::Key_M);
    EXPECT_TRUE(dialogo);
}

inline void copiarSeguranca(mdiVUZ& j, const fs::path& destino) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoGravarCopiaSeguranca>([&](FrmDemonstrativoGravarCopiaSeguranca* d) {
        dialogo = true;
        ASSERT_EQ(d->grdLista->matriz().linhas(), 1);
        d->pasta(destino.string());
        clicarLinha(d->grdLista, 1);
        capturar(*d, prefixoImagens() + "17_copia");
        clicar(d->cmdOk);
        tecla(d, Qt::Key_Escape);
    });
    acionarMenu(j, "mnuUtilGravarCopiaSeguranca");
    esperar();
    EXPECT_TRUE(dialogo);
}

inline void excluir(mdiVUZ& j) {
    bool dialogo = false;
    quandoAbrir<FrmDemonstrativoExcluir>([&](FrmDemonstrativoExcluir* f) {
        dialogo = true;
        quandoAbrir<FrmDemonstrativoConfirmaExclusao>([](FrmDemonstrativoConfirmaExclusao* c) {
            capturar(*c, prefixoImagens() + "17_confirma_exclusao");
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
inline void escolherNaPasta(mdiVUZ& j, const char* menu, const fs::path& pasta, const std::string& imagem) {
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

// Ctrl+N: a monthly statement of June 2009 of a company in general for the CNPJ, with the regime
// and options chosen by escolher, then OK.
inline void novoDemonstrativo(mdiVUZ& j, const QString& cnpjTexto,
                              const std::function<void(FrmDemonstrativoNovo*)>& escolher) {
    bool novo = false;
    quandoAbrir<FrmDemonstrativoNovo>([&](FrmDemonstrativoNovo* f) {
        using C = ControleNovo;
        novo = true;
        auto* cnpj = static_cast<CampoMascara*>(f->controle(C::tdbmNumeroCNPJ));
        cnpj->setFocus();
        digitar(cnpj, cnpjTexto);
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
        escolher(f);
        EXPECT_TRUE(f->controle(C::cmdOK)->isEnabled());
        clicar(f->controle(C::cmdOK));
    });
    atalho(j, Qt::Key_N);
    ASSERT_TRUE(novo) << "Ctrl+N não abriu o diálogo do novo demonstrativo";
}

// Sheet 02 typed field by field: the name given, an address in Brasília, a telephone, an e-mail.
inline void preencherCadastro(FrmFicha02& f02, const QString& nome) {
    digitarCampo(f02.campo("txtNome"), nome);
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
}

// Sheet 03 typed: the representative and the person responsible, with valid CPFs.
inline void preencherRepresentantes(FrmFicha03& f03) {
    digitarCampo(f03.campo("txtNomePJ"), QStringLiteral("Conceição Araújo"));
    tecla(f03.campo("txtNomePJ"), Qt::Key_Return);
    digitar(f03.tdbmCPF[0], QStringLiteral("11144477735"));
    tecla(f03.tdbmCPF[0], Qt::Key_Tab);
    digitarCampo(f03.campo("txtNomeResp"), QStringLiteral("José da Silva"));
    tecla(f03.campo("txtNomeResp"), Qt::Key_Return);
    digitar(f03.tdbmCPF[1], QStringLiteral("52998224725"));
    tecla(f03.tdbmCPF[1], Qt::Key_Tab);
}

}  // namespace zezav::teste
