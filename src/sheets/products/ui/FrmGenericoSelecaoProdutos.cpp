/*
 * Shows the state of a TelaCadastroProdutos and passes the user's actions back to it. The
 * constructor builds the widgets once. After that, atualizar copies titles, lists, rows, current
 * row and button states from the tela, while the signal handlers and the key filter call the tela
 * and at most move the focus. mSincronizando is raised during a refresh so that changes the window
 * makes to its own widgets are not reported as the user's choices. The tela numbers grid rows from
 * 1, with 0 for no row, and Qt numbers them from 0, so each crossing converts.
 */
#include "sheets/products/ui/FrmGenericoSelecaoProdutos.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/ui/AjusteColunasGrade.h"
#include "sheets/columns/IFonteGrade.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "shell/Ambiente.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

constexpr int cTWIPS_POR_PIXEL = 15;
const QColor cCINZA(0xC0, 0xC0, 0xC0);

// A list that is grey while it cannot be used, white while it can.
void pintarLista(QComboBox* lista) {
    QPalette p = lista->palette();
    // Only the colours of the disabled state are set, so setEnabled alone switches the look and
    // atualizar needs no painting of its own.
    p.setColor(QPalette::Disabled, QPalette::Base, cCINZA);
    p.setColor(QPalette::Disabled, QPalette::Button, cCINZA);
    lista->setPalette(p);
}

QTableView* novaGrade(const QString& nome, QAbstractItemModel* modelo, QWidget* pai) {
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    g->setModel(modelo);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows lets montar work out the height of the rates grid from
    // defaultSectionSize.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setSectionsClickable(false);
    g->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Room for captions of two lines, which the word wrap above allows.
    g->horizontalHeader()->setMinimumHeight(2 * g->fontMetrics().height() + 8);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking through its cells.
    g->setTabKeyNavigation(false);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Locked while a product is included, the grid still shows its rows and captions plainly
    // (the platform's disabled grey is hardly readable on the form's grey).
    for (QWidget* w : {static_cast<QWidget*>(g), static_cast<QWidget*>(g->horizontalHeader())}) {
        QPalette p = w->palette();
        for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(QPalette::Disabled, papel, QColor(64, 64, 64));
        w->setPalette(p);
    }
    return g;
}

// A grid's columns fit its width by the one rule of the grids (core/ui/AjusteColunasGrade), the
// form's widths as the least where there is room; the rates keep the width of their texts.
void ajustarColunas(QTableView* grade, const IFonteGrade& fonte) {
    // The function keeps fonte by reference, so the source must live as long as the grid can still
    // ask for its widths.
    new AjusteColunasGrade(grade, [&fonte](int c) {
        AjusteColunasGrade::Coluna d;
        // Twips become whole pixels, 1500 giving 100, and a negative width counts as 0. Right
        // alignment is what marks a column as a value column.
        d.formulario = std::max(0, fonte.larguraColunaTwips(c) / cTWIPS_POR_PIXEL);
        d.valor = fonte.alinhamentoColuna(c) == IFonteGrade::Alinhamento::Direita;
        return d;
    });
}

}  // namespace

// The widgets are built here but filled in atualizar, which exibir calls first. The tela must
// already be able to give its configuration and both grid sources.
FrmGenericoSelecaoProdutos::FrmGenericoSelecaoProdutos(TelaCadastroProdutos& tela, QWidget* pai)
    : QWidget(pai), mTela(tela) {
    setObjectName(qt(tela.configuracao().formulario));
    aparenciaFichaProdutos(this);
    montar();
}

// When the tela itself unloads the window the flag is already set and no call goes back. Otherwise
// the tela must forget a display that is about to vanish.
FrmGenericoSelecaoProdutos::~FrmGenericoSelecaoProdutos() {
    if (!mJanela.descarregando()) mTela.visao(nullptr);
}

void FrmGenericoSelecaoProdutos::montar() {
    const ConfiguracaoCadastroProdutos& config = mTela.configuracao();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    lblCaption0 = new QLabel(this);
    lblCaption0->setObjectName(QStringLiteral("lblCaption0"));
    lblCaption1 = new QLabel(this);
    lblCaption1->setObjectName(QStringLiteral("lblCaption1"));
    for (QLabel* l : {lblCaption0, lblCaption1}) l->setFont(fonteFicha(cFONTE_ARIAL, 9.75, true));
    layout->addWidget(lblCaption0);
    auto* linhaTitulo = new QHBoxLayout;
    // The indent of the second title is a widget rather than layout spacing, so that atualizar can
    // change its width whenever the tela gives another offset.
    mRecuoTitulo = new QWidget(this);
    mRecuoTitulo->setFixedWidth(0);
    linhaTitulo->addWidget(mRecuoTitulo);
    linhaTitulo->addWidget(lblCaption1, 1);
    layout->addLayout(linhaTitulo);
    layout->addSpacing(6);

    // Category and product, with the buttons beside them; OK and Cancelar stand where Incluir
    // and Excluir stand, one pair shown at a time.
    auto* escolha = new QGridLayout;
    escolha->setHorizontalSpacing(12);
    auto* lblGrupo = rotuloCabecalho(QStringLiteral("Categoria:"), this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    cboGrupo = new QComboBox(this);
    cboGrupo->setObjectName(QStringLiteral("cboGrupo"));
    auto* lblProduto = rotuloCabecalho(QStringLiteral("Produto:"), this);
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    cboProduto = new QComboBox(this);
    cboProduto->setObjectName(QStringLiteral("cboProduto"));
    for (QComboBox* c : {cboGrupo, cboProduto}) {
        // 8535 / 15 = 569 pixels. The size policy below measures by a fixed number of characters,
        // so a long product name does not widen the form.
        c->setMinimumWidth(8535 / cTWIPS_POR_PIXEL);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(40);
        pintarLista(c);
    }
    const auto botao = [this](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setFont(fonteFicha(cFONTE_ARIAL, 9, true));
        b->setMinimumWidth(1245 / cTWIPS_POR_PIXEL);
        b->setAutoDefault(false);
        return b;
    };
    cmdIncluir = botao(QStringLiteral("&Incluir"), QStringLiteral("cmdIncluir"));
    cmdExcluir = botao(QStringLiteral("Ex&cluir"), QStringLiteral("cmdExcluir"));
    cmdOk = botao(QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    cmdCancelar = botao(QStringLiteral("Can&celar"), QStringLiteral("cmdCancelar"));
    escolha->addWidget(lblGrupo, 0, 0);
    escolha->addWidget(cboGrupo, 1, 0);
    escolha->addWidget(cmdIncluir, 1, 1);
    escolha->addWidget(cmdOk, 1, 1);
    escolha->addWidget(lblProduto, 2, 0);
    escolha->addWidget(cboProduto, 3, 0);
    escolha->addWidget(cmdExcluir, 3, 1);
    escolha->addWidget(cmdCancelar, 3, 1);
    escolha->setColumnStretch(0, 1);
    layout->addLayout(escolha);
    layout->addSpacing(8);

    auto* mostrado = new QHBoxLayout;
    auto* lblTituloProduto = rotuloCabecalho(QStringLiteral("Produto:"), this);
    lblTituloProduto->setObjectName(QStringLiteral("lblTituloProduto"));
    lblTituloProduto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescProduto = new QLabel(this);
    lblDescProduto->setObjectName(QStringLiteral("lblDescProduto"));
    lblDescProduto->setWordWrap(true);
    lblDescProduto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps two lines of height even for a short or empty description, so the grids below do not
    // move when the product changes.
    lblDescProduto->setMinimumHeight(2 * lblDescProduto->fontMetrics().height() + 4);
    QPalette azul = lblDescProduto->palette();
    azul.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    lblDescProduto->setPalette(azul);
    mostrado->addWidget(lblTituloProduto);
    mostrado->addWidget(lblDescProduto, 1);
    layout->addLayout(mostrado);

    // The rates only display: the grid takes neither focus nor keys.
    mModeloAliquotas = new ModeloTextoGrade(mTela.fonteAliquotas(), this);
    TDBGridAliquotas = novaGrade(QStringLiteral("TDBGridAliquotas"), mModeloAliquotas, this);
    // It only displays: no focus, no selection, no click reaches it (readable, unlike a disabled
    // view).
    TDBGridAliquotas->setFocusPolicy(Qt::NoFocus);
    TDBGridAliquotas->setAttribute(Qt::WA_TransparentForMouseEvents);
    TDBGridAliquotas->setSelectionMode(QAbstractItemView::NoSelection);
    TDBGridAliquotas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as the captions on their two lines and the two rates.
    TDBGridAliquotas->setFixedHeight(TDBGridAliquotas->horizontalHeader()->minimumHeight() +
                                     2 * TDBGridAliquotas->verticalHeader()->defaultSectionSize() +
                                     2 * TDBGridAliquotas->frameWidth() + 2);
    ajustarColunas(TDBGridAliquotas, mTela.fonteAliquotas());
    layout->addWidget(TDBGridAliquotas);
    layout->addSpacing(6);

    mModeloCadastrados = new ModeloTextoGrade(mTela.fonteCadastrados(), this);
    gradeCadastrados = novaGrade(qt(config.gradeCadastrados), mModeloCadastrados, this);
    gradeCadastrados->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeCadastrados->setSelectionMode(QAbstractItemView::SingleSelection);
    gradeCadastrados->setMinimumHeight(2805 / cTWIPS_POR_PIXEL);
    const IFonteGrade& fonte = mTela.fonteCadastrados();
    // Column visibility is read once, here; atualizar does not look at it again.
    for (int c = 0; c < fonte.colunasGrade(); ++c) gradeCadastrados->setColumnHidden(c, !fonte.colunaVisivel(c));
    ajustarColunas(gradeCadastrados, fonte);
    gradeCadastrados->installEventFilter(this);
    layout->addWidget(gradeCadastrados, 1);

    connect(cmdIncluir, &QPushButton::clicked, this, [this] {
        mTela.incluir();
        cboGrupo->setFocus(Qt::OtherFocusReason);
    });
    // The focus moves to the grid only if ok() has left inclusion mode. While the mode lasts, it
    // stays where it is so the user can go on with the entry.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mTela.ok();
        QApplication::restoreOverrideCursor();
        if (!mTela.modoInclusao()) gradeCadastrados->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { mTela.cancelar(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { mTela.excluir(); });
    // activated comes from the user's choice and not from setCurrentIndex; the flag also covers
    // whatever happens in the middle of a refresh.
    connect(cboGrupo, &QComboBox::activated, this, [this](int i) {
        if (!mSincronizando) mTela.escolherGrupo(i);
    });
    connect(cboProduto, &QComboBox::activated, this, [this](int i) {
        if (!mSincronizando) mTela.escolherProduto(i);
    });
    // Must follow novaGrade, because setModel gives the view a new selection model. Unlike
    // activated, this signal also fires when atualizar moves the current row, so here the flag is
    // essential.
    connect(gradeCadastrados->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (mSincronizando) return;
                // Converts to the tela's numbering: going from the first row to the third calls
                // mudarLinha(3, 1), and an invalid index on either side becomes 0.
                mTela.mudarLinha(atual.isValid() ? atual.row() + 1 : 0, anterior.isValid() ? anterior.row() + 1 : 0);
            });
    // The current row changes on the mouse press and clicked comes on the release, so for a click
    // on another row mudarLinha has run before cliqueGrade.
    connect(gradeCadastrados, &QTableView::clicked, this, [this] {
        if (!mSincronizando) mTela.cliqueGrade();
    });
}

bool FrmGenericoSelecaoProdutos::eventFilter(QObject* objeto, QEvent* evento) {
    // A key on the registered grid while it has no current row only makes row 1 current.
    if (objeto == gradeCadastrados && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Tab && static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Backtab &&
        mTela.teclaGrade())
        return true;
    return QWidget::eventFilter(objeto, evento);
}

// Fills the widgets before the window appears, and sets the focus last, once the window is up.
void FrmGenericoSelecaoProdutos::exibir() {
    atualizar();
    mJanela.exibir(this, [this] { return mTela.contextoAjuda(); });
    cmdIncluir->setFocus(Qt::OtherFocusReason);
}

void FrmGenericoSelecaoProdutos::descarregar() { mJanela.descarregar(this); }

// Brings a list to the given texts, index and tip. The items are rebuilt only when the count or
// some text differs; the count is compared first, which keeps the index into textos in range, and
// the loop stops at the first difference.
void FrmGenericoSelecaoProdutos::sincronizarLista(QComboBox* lista, const std::vector<std::string>& textos,
                                                  int selecionado, const std::string& dica) {
    bool iguais = lista->count() == static_cast<int>(textos.size());
    for (int i = 0; iguais && i < lista->count(); ++i) iguais = utf8(lista->itemText(i)) == textos[static_cast<std::size_t>(i)];
    if (!iguais) {
        lista->clear();
        for (const auto& t : textos) lista->addItem(qt(t));
    }
    // Set on every call, also after a rebuild: adding the first item to an empty list makes it
    // current, which may not be the tela's choice. An index of -1 shows no item.
    lista->setCurrentIndex(selecionado);
    lista->setToolTip(qt(dica));
}

// Copies the whole state of the tela on each call, so the tela need not say what has changed.
// During unloading it does nothing, as the widgets are about to be deleted.
void FrmGenericoSelecaoProdutos::atualizar() {
    if (mJanela.descarregando()) return;
    mSincronizando = true;
    lblCaption0->setText(qt(mTela.titulo1()));
    lblCaption1->setText(qt(mTela.titulo2()));
    // A negative offset leaves the indent as it was. Otherwise 1590 twips are 106 pixels, less the
    // 6 of the layout's margin: 100.
    if (mTela.esquerdaTitulo2Twips() >= 0)
        mRecuoTitulo->setFixedWidth(std::max(0, mTela.esquerdaTitulo2Twips() / cTWIPS_POR_PIXEL - 6));
    setWindowTitle(legendaFicha(mTela.titulo1() + (mTela.titulo2().empty() ? "" : "\r\n" + mTela.titulo2())));

    sincronizarLista(cboGrupo, mTela.grupos(), mTela.grupoSelecionado(), mTela.dicaGrupo());
    cboGrupo->setEnabled(mTela.grupoHabilitado());
    std::vector<std::string> produtos;
    for (const auto& p : mTela.produtos()) produtos.push_back(p.texto);
    sincronizarLista(cboProduto, produtos, mTela.produtoSelecionado(), mTela.dicaProduto());
    // The product list needs inclusion mode as well as the tela's own permission, while the
    // category list follows its permission alone.
    cboProduto->setEnabled(mTela.modoInclusao() && mTela.produtoHabilitado());
    lblDescProduto->setText(qt(mTela.descricaoProduto()));

    // The models are refreshed before the current row is set, since the index made below must
    // refer to the new rows.
    mModeloAliquotas->atualizar();
    mModeloCadastrados->atualizar();
    gradeCadastrados->setEnabled(mTela.gradeHabilitada());
    const int linha = mTela.linhaAtual();
    const QModelIndex atual = gradeCadastrados->currentIndex();
    // Row 0 clears both the current index and the selection. Any other row is set only if it
    // differs from the grid's, so a row the user has just picked is left alone; the tela's row 3
    // is the model's row 2.
    if (linha == 0) {
        gradeCadastrados->selectionModel()->clear();
    } else if (!atual.isValid() || atual.row() != linha - 1) {
        gradeCadastrados->selectionModel()->setCurrentIndex(mModeloCadastrados->index(linha - 1, 0),
                                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    cmdIncluir->setVisible(mTela.incluirVisivel());
    cmdExcluir->setVisible(mTela.excluirVisivel());
    cmdExcluir->setEnabled(mTela.excluirHabilitado());
    cmdOk->setVisible(mTela.okVisivel());
    cmdOk->setEnabled(mTela.okHabilitado());
    cmdCancelar->setVisible(mTela.cancelarVisivel());
    cmdCancelar->setEnabled(mTela.cancelarHabilitado());
    // Comes after the visibility changes, so that the button is already back in place when it
    // takes the focus.
    if (mTela.focoIncluir()) cmdIncluir->setFocus(Qt::OtherFocusReason);
    mSincronizando = false;
}

}  // namespace zezav
