#include "shell/ui/mdiVUZ.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>

#include "core/S_Ajuda.h"
#include "shell/ComandosJanela.h"
#include "shell/VUZ.h"
#include "shell/ui/MarcaFoco.h"
#include "shell/ui/Qt.h"
#include "shell/ui/TecladoJanela.h"

namespace zezav {

namespace {

mdiVUZ*& instancia() {
    static mdiVUZ* m = nullptr;
    return m;
}

// The forms are laid out in twips: to pixels of the screen.
constexpr int cTWIPS_POR_PIXEL = 15;
constexpr int px(int twips) { return twips / cTWIPS_POR_PIXEL; }

// Width of the left pane. A laid-out 1700 twips would cut the sheets' tree captions, and no
// fixed width shows the longest ones whole: the pane keeps its laid-out heights, starts at the
// width the program's settings keep (VUZ::larguraArvore) and is widened by the user at its
// splitter; a caption it still cuts shows whole as the node's tip.
constexpr int cLARGURA_PAINEL = VUZ::cLARGURA_ARVORE_INICIAL;
constexpr int cLARGURA_MINIMA_PAINEL = VUZ::cLARGURA_ARVORE_MINIMA;

QIcon iconeBotao(QStyle* estilo, std::int16_t indice) {
    switch (indice) {
        case 2: return estilo->standardIcon(QStyle::SP_FileIcon);
        case 3: return estilo->standardIcon(QStyle::SP_DialogOpenButton);
        case 4: return estilo->standardIcon(QStyle::SP_DialogCloseButton);
        case 5: return estilo->standardIcon(QStyle::SP_FileDialogContentsView);
        case 6: return estilo->standardIcon(QStyle::SP_DialogSaveButton);
        case 8: return estilo->standardIcon(QStyle::SP_FileDialogDetailedView);
        case 10: return estilo->standardIcon(QStyle::SP_DriveNetIcon);
        case 12: return estilo->standardIcon(QStyle::SP_MessageBoxQuestion);
        case 14: return estilo->standardIcon(QStyle::SP_BrowserStop);
        default: return {};
    }
}

QString legendaJanela(const std::string& tela) {
    // A window caption has one line: the screen title's line break becomes a dash.
    std::string t = tela;
    for (std::size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, " - ");
    return qt(t);
}

}  // namespace

mdiVUZ* mdiVUZ::atual() { return instancia(); }

mdiVUZ::mdiVUZ(VUZ& vuz, QWidget* pai) : QMainWindow(pai), mVUZ(vuz) {
    depurar("     >>>>> mdiVUZ LOAD");
    setObjectName(QStringLiteral("mdiVUZ"));
    resize(1024, 720);
    // The left pane and the sheets' area share a splitter: the user widens the pane to read the
    // sheets' names; the sheets' area takes what the window gains.
    mDivisor = new QSplitter(Qt::Horizontal, this);
    mDivisor->setObjectName(QStringLiteral("divisorPainel"));
    mDivisor->setChildrenCollapsible(false);
    mLarguraPainel = cLARGURA_PAINEL;
    montarPainelEsquerdo();
    mDivisor->addWidget(mPainel);
    mArea = new QMdiArea(mDivisor);
    mArea->setObjectName(QStringLiteral("areaFichas"));
    mArea->setBackground(QColor(0xFF, 0xFF, 0xC0));
    // A sheet that cannot be as small as the window left for it scrolls inside the area; it
    // neither widens the window nor lies cut beyond its edge.
    mArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mDivisor->addWidget(mArea);
    mDivisor->setStretchFactor(0, 0);
    mDivisor->setStretchFactor(1, 1);
    setCentralWidget(mDivisor);
    montarComandos();
    mTeclado = new TecladoJanela(*this, *mArea, *mArvore);
    instancia() = this;
}

mdiVUZ::~mdiVUZ() {
    while (mAmpulhetas > 0) ampulheta(false);
    if (instancia() == this) instancia() = nullptr;
    depurar("     <<<<< mdiVUZ UNLOAD");
}

void mdiVUZ::montarPainelEsquerdo() {
    mPainel = new QWidget(this);
    mPainel->setObjectName(QStringLiteral("picTreeView"));
    mPainel->setMinimumWidth(cLARGURA_MINIMA_PAINEL);
    mPainel->resize(cLARGURA_PAINEL, mPainel->height());
    // The buttons and the tree take the pane's width as the user changes it.
    mPainel->installEventFilter(this);
    mPainel->setAutoFillBackground(true);
    mPainel->setBackgroundRole(QPalette::Base);
    QFont fonte(qt(cFONTE_ARIAL));
    fonte.setPointSizeF(8.25);
    for (int i = 1; i <= 4; ++i) {
        auto* b = new QPushButton(mPainel);
        b->setObjectName(QStringLiteral("cmdPasta%1").arg(i));
        b->setFont(fonte);
        b->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
        b->setGeometry(2, px(LayoutPainel{}.topoBotao[static_cast<std::size_t>(i - 1)]), mPainel->width() - 4, px(315));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { mVUZ.Arvore().cmdPasta_Click(*this, i); });
        mBotoesPasta[static_cast<std::size_t>(i - 1)] = b;
    }
    mArvore = new QTreeWidget(mPainel);
    mArvore->setObjectName(QStringLiteral("tvFichas"));
    mArvore->setHeaderHidden(true);
    mArvore->setRootIsDecorated(false);
    // The sheet's number ends its caption: a caption too long loses its middle, not its end.
    mArvore->setTextElideMode(Qt::ElideMiddle);
    // The open sheet's node stays selected while the sheet has the keyboard: the tree shows
    // plainly when keys go to it (after F6) and when they go to the sheet.
    marcarSelecaoComFoco(mArvore);
    mArvore->setGeometry(2, 0, mPainel->width() - 4, 100);
    auto clique = [this](QTreeWidgetItem* item) {
        if (!item) return;
        mVUZ.Arvore().tvFichas_NodeClick(*this, mArvore->indexOfTopLevelItem(item) + 1);
        mTeclado->focarArvoreSeFichaSemControle();
    };
    connect(mArvore, &QTreeWidget::itemClicked, this, clique);
    connect(mArvore, &QTreeWidget::itemActivated, this, clique);
    mPainel->hide();
    mPainel->setEnabled(false);
}

void mdiVUZ::montarComandos() {
    mBarra = addToolBar(QStringLiteral("Toolbar"));
    mBarra->setObjectName(QStringLiteral("Toolbar"));
    mBarra->setMovable(false);
    mBarra->setFloatable(false);
    QMenu* menuAtual = nullptr;
    QMenu* submenu = nullptr;
    QMenu* menuBotao8 = nullptr;
    QAction* acaoBotao8 = nullptr;
    for (const ComandoJanela& c : comandosJanela()) {
        using L = ComandoJanela::Lugar;
        using T = ComandoJanela::Tipo;
        auto disparo = [this, &c](QAction* a) {
            const ComandoJanela* linha = &c;
            connect(a, &QAction::triggered, this, [this, linha] {
                if (linha->tipo == T::Ajuda)
                    mVUZ.Ajuda().Abrir(0, linha->codigo);
                else
                    mVUZ.Menu().acionar(*linha);
            });
        };
        if (c.lugar == L::Menu) {
            QMenu* alvo = c.nivel == 2 ? submenu : menuAtual;
            if (c.tipo == T::Cabecalho) {
                menuAtual = menuBar()->addMenu(qt(c.legenda));
                menuAtual->setObjectName(qt(c.controle));
                mMenus[c.codigo] = menuAtual->menuAction();
                continue;
            }
            if (!alvo) continue;
            if (c.tipo == T::Separador) {
                alvo->addSeparator();
                continue;
            }
            if (c.tipo == T::Submenu) {
                submenu = alvo->addMenu(qt(c.legenda));
                submenu->setObjectName(qt(c.controle));
                continue;
            }
            QString legenda = qt(c.legenda);
            if (c.tipo == T::Sobre) legenda += qt(mVUZ.getNome());
            QAction* a = alvo->addAction(legenda);
            a->setObjectName(qt(c.controle));
            if (!c.atalho.empty()) a->setShortcut(QKeySequence(qt(c.atalho)));
            disparo(a);
            // Only these items are addressed by their code (their state follows the program's).
            static const std::set<std::int16_t> cPorCodigo = {3, 4, -1, 5, 6, 8, -11, -2, -3, 300, 200};
            if (c.tipo != T::Ajuda && cPorCodigo.count(c.codigo)) mMenus.emplace(c.codigo, a);
        } else if (c.lugar == L::Botao) {
            if (c.tipo == T::Separador) {
                mBotoes[c.nivel] = mBarra->addSeparator();
                continue;
            }
            auto* a = new QAction(iconeBotao(style(), static_cast<std::int16_t>(c.nivel)), qt(c.legenda), this);
            a->setObjectName(qt(c.controle));
            a->setToolTip(qt(c.legenda));
            disparo(a);
            if (c.nivel == 8) {
                // The print button: a click prints the active sheet, its arrow offers the rest.
                // Made apart for its arrow, it takes no keyboard, as none of the toolbar's buttons
                // does: Tab from the sheet tree goes on into the sheet, and a Space meant there
                // prints nothing.
                auto* b = new QToolButton(mBarra);
                b->setObjectName(QStringLiteral("btnImprimirMenu"));
                b->setFocusPolicy(Qt::NoFocus);
                b->setPopupMode(QToolButton::MenuButtonPopup);
                b->setDefaultAction(a);
                menuBotao8 = new QMenu(b);
                menuBotao8->setObjectName(QStringLiteral("mnuBotaoImprimir"));
                b->setMenu(menuBotao8);
                mBarra->addWidget(b);
                acaoBotao8 = a;
            } else {
                mBarra->addAction(a);
            }
            mBotoes[c.nivel] = a;
        } else if (c.lugar == L::Entrada && menuBotao8) {
            QAction* a = menuBotao8->addAction(qt(c.legenda));
            a->setObjectName(QStringLiteral("entrada%1").arg(qt(c.controle)));
            a->setData(qt(c.controle));  // the tag: the action code as text
            disparo(a);
        }
    }
    (void)acaoBotao8;

    // The three status panels stand on the toolbar, hidden until a statement is open.
    mBarra->addSeparator();
    QFont negrito(qt(cFONTE_MS_SANS_SERIF));
    negrito.setPointSizeF(8.25);
    negrito.setBold(true);
    const std::pair<Painel, int> paineis[] = {{Painel::CNPJ, 1920}, {Painel::MesAno, 1065}, {Painel::NomeEmpresa, 4590}};
    for (auto [p, largura] : paineis) {
        auto* rotulo = new QLabel(mBarra);
        rotulo->setFont(negrito);
        rotulo->setFrameShape(QFrame::Panel);
        rotulo->setFrameShadow(QFrame::Sunken);
        rotulo->setMinimumWidth(px(largura));
        rotulo->setAlignment(p == Painel::CNPJ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        rotulo->setObjectName(p == Painel::CNPJ ? QStringLiteral("lblCNPJ")
                              : p == Painel::MesAno ? QStringLiteral("lblMesAno")
                                                    : QStringLiteral("lblNomeEmpresa"));
        mRotulos[p] = rotulo;
        QAction* a = mBarra->addWidget(rotulo);
        a->setVisible(false);
        mPaineis[p] = a;
    }
}

QLabel* mdiVUZ::rotuloPainel(Painel painel) const { return mRotulos.at(painel); }

QAction* mdiVUZ::getMenu(std::int16_t codigo) const {
    auto it = mMenus.find(codigo);
    return it == mMenus.end() ? nullptr : it->second;
}

QAction* mdiVUZ::botao(int indice) const {
    auto it = mBotoes.find(indice);
    return it == mBotoes.end() ? nullptr : it->second;
}

void mdiVUZ::habilitaTreeView() { mVUZ.Arvore().habilita(*this); }
void mdiVUZ::desabilitaTreeView() { mVUZ.Arvore().desabilita(*this); }

QMdiSubWindow* mdiVUZ::adicionarFicha(QWidget* formulario) {
    QMdiSubWindow* janela = mArea->addSubWindow(formulario);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->showMaximized();
    return janela;
}

// ==================================================================== IJanelaPrincipal

void mdiVUZ::titulo(const std::string& texto) { setWindowTitle(qt(texto)); }
std::string mdiVUZ::titulo() const { return windowTitle().toStdString(); }

void mdiVUZ::habilitarMenu(std::int16_t codigo, bool habilitado) {
    if (QAction* a = getMenu(codigo)) a->setEnabled(habilitado);
}

bool mdiVUZ::menuHabilitado(std::int16_t codigo) const {
    QAction* a = getMenu(codigo);
    return a && a->isEnabled();
}

void mdiVUZ::habilitarBotao(int indice, bool habilitado) {
    if (QAction* a = botao(indice)) a->setEnabled(habilitado);
}

bool mdiVUZ::botaoHabilitado(int indice) const {
    QAction* a = botao(indice);
    return a && a->isEnabled();
}

void mdiVUZ::exibirPainel(Painel painel, const std::string& texto) {
    mRotulos.at(painel)->setText(qt(texto));
    mPaineis.at(painel)->setVisible(true);
}

void mdiVUZ::ocultarPainel(Painel painel) {
    mPaineis.at(painel)->setVisible(false);
    mRotulos.at(painel)->clear();
}

void mdiVUZ::painelEsquerdoVisivel(bool visivel) {
    if (visivel == !mPainel->isHidden()) return;
    // The pane comes back as wide as the user left it, also after a restart: the settings give
    // the width it first shows at and keep the width it had when it hid.
    if (!visivel) {
        mLarguraPainel = mPainel->width();
        mVUZ.larguraArvore(mLarguraPainel);
    } else if (!mLarguraLida) {
        mLarguraPainel = mVUZ.larguraArvore();
        mLarguraLida = true;
    }
    mPainel->setVisible(visivel);
    if (visivel) {
        const int total = mDivisor->width();
        mDivisor->setSizes({mLarguraPainel, std::max(0, total - mLarguraPainel - mDivisor->handleWidth())});
    }
}
bool mdiVUZ::painelEsquerdoVisivel() const { return !mPainel->isHidden(); }
void mdiVUZ::painelEsquerdoHabilitado(bool habilitado) { mPainel->setEnabled(habilitado); }
bool mdiVUZ::painelEsquerdoHabilitado() const { return mPainel->isEnabled(); }

int mdiVUZ::alturaPainelEsquerdo() const {
    // Hidden, the pane has not been laid out yet: it takes the central area's height.
    const int altura = mPainel->isHidden() ? centralWidget()->height() : mPainel->height();
    return altura * cTWIPS_POR_PIXEL;
}

int mdiVUZ::alturaJanela() const { return height() * cTWIPS_POR_PIXEL; }

void mdiVUZ::botaoPasta(int indice, const std::string& titulo, bool visivel) {
    QPushButton* b = mBotoesPasta.at(static_cast<std::size_t>(indice - 1));
    b->setText(qt(titulo));
    b->setVisible(visivel);
}

int mdiVUZ::alturaBotaoPasta(int indice) const {
    return mBotoesPasta.at(static_cast<std::size_t>(indice - 1))->height() * cTWIPS_POR_PIXEL;
}

void mdiVUZ::aplicarLayout(const LayoutPainel& layout) {
    for (int i = 0; i < 4; ++i) mBotoesPasta[static_cast<std::size_t>(i)]->move(2, px(layout.topoBotao[static_cast<std::size_t>(i)]));
    const int altura = layout.alturaArvore ? px(*layout.alturaArvore) : mArvore->height();
    mArvore->setGeometry(2, px(layout.topoArvore), mPainel->width() - 4, altura);
}

bool mdiVUZ::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mPainel && evento->type() == QEvent::Resize) {
        const int largura = mPainel->width() - 4;
        for (QPushButton* b : mBotoesPasta) b->resize(largura, b->height());
        mArvore->resize(largura, mArvore->height());
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void mdiVUZ::limparArvore() { mArvore->clear(); }

void mdiVUZ::adicionarNo(const std::string& chave, const std::string& texto, const std::string& tag) {
    auto* item = new QTreeWidgetItem(mArvore, QStringList{qt(texto)});
    item->setData(0, Qt::UserRole, qt(chave));
    item->setData(0, Qt::UserRole + 1, qt(tag));
    item->setToolTip(0, qt(texto));
}

int mdiVUZ::quantidadeNos() const { return mArvore->topLevelItemCount(); }

std::string mdiVUZ::chaveNo(int posicao) const {
    QTreeWidgetItem* item = mArvore->topLevelItem(posicao - 1);
    return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

std::string mdiVUZ::tagNo(int posicao) const {
    QTreeWidgetItem* item = mArvore->topLevelItem(posicao - 1);
    return item ? item->data(0, Qt::UserRole + 1).toString().toStdString() : std::string();
}

void mdiVUZ::selecionarNo(int posicao) {
    if (QTreeWidgetItem* item = mArvore->topLevelItem(posicao - 1)) mArvore->setCurrentItem(item);
}

bool mdiVUZ::focarJanelaFilhaAtiva() { return mTeclado->focarFicha(); }

int mdiVUZ::abrirJanelaFilha(const std::string& titulo) {
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("fichaSemFormulario"));
    conteudo->setWindowTitle(legendaJanela(titulo));
    // The sheet's title, on the one or two lines of its screen title.
    auto* layout = new QVBoxLayout(conteudo);
    auto* rotulo = new QLabel(qt(titulo), conteudo);
    rotulo->setObjectName(QStringLiteral("lblCaption"));
    QFont fonte(qt(cFONTE_ARIAL));
    fonte.setPointSizeF(11);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->setWordWrap(true);
    layout->addWidget(rotulo);
    layout->addStretch();
    QMdiSubWindow* janela = adicionarFicha(conteudo);
    const int id = mProximaJanela++;
    mJanelasFilhas[id] = janela;
    return id;
}

void mdiVUZ::fecharJanelaFilha(int id) {
    auto it = mJanelasFilhas.find(id);
    if (it == mJanelasFilhas.end()) return;
    if (it->second) it->second->close();
    mJanelasFilhas.erase(it);
}

void mdiVUZ::ampulheta(bool ligada) {
    if (ligada) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++mAmpulhetas;
    } else if (mAmpulhetas > 0) {
        QApplication::restoreOverrideCursor();
        --mAmpulhetas;
    }
}

void mdiVUZ::enfileirar(std::function<void()> trabalho) {
    QTimer::singleShot(0, this, [t = std::move(trabalho)] { t(); });
}

void mdiVUZ::exibir() { showMaximized(); }

void mdiVUZ::descarregar() {
    if (mDescarregando) return;
    mDescarregando = true;
    if (!mEmFechamento) close();
    // The help window and other top-level windows must not keep the program running.
    QCoreApplication::quit();
}

void mdiVUZ::closeEvent(QCloseEvent* evento) {
    // Whatever the way of closing, the program stops in order. The close is refused only while
    // a record is being included or altered and the user will not discard it.
    if (!mVUZ.podeEncerrar()) {
        evento->ignore();
        return;
    }
    mEmFechamento = true;
    if (!mVUZ.encerrando()) mVUZ.Sair();
    mEmFechamento = false;
    evento->accept();
    if (!mDescarregando) {
        mDescarregando = true;
        QCoreApplication::quit();
    }
}

void mdiVUZ::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    if (mVUZ.existeDemonstrativoAberto()) mVUZ.Arvore().redimensiona(*this);
}

}  // namespace zezav
