/*
 * Builds the window of one column sheet around a GradeColunas and carries the user's actions to
 * it. A handler reports the visible rows with informarArea(), calls the grid and then has
 * VisaoGrade synchronise; the view's sincronizada signal comes back to aposSincronizar(), which
 * brings the credit list, month bar and caption into line. mSincronizando marks that return trip,
 * so that setting a control is not taken for a user's choice. The grid must be loaded before any
 * widget is made, since titles, lists and ranges are read from it.
 */
#include "sheets/columns/ui/FrmGradeColunas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Depuracao.h"
#include "core/S_Form.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "model/estrutura/S_Ficha.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ControladorColunas.h"
#include "sheets/columns/GradeColunas.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "shell/Ambiente.h"
#include "shell/VUZ.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

constexpr int cTWIPS_POR_PIXEL = 15;

QFont fonte(std::string_view familia, double pontos, bool negrito) {
    QFont f(qt(familia));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// The window title is a single line, so each line break becomes a dash: "A\r\nB" gives "A - B".
// The text is taken by value because it is edited here.
QString legenda(std::string t) {
    for (std::size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, " - ");
    return qt(t);
}

}  // namespace

FrmGradeColunas::FrmGradeColunas(ControladorColunas& controlador, std::shared_ptr<S_Mensagem> mensagem, QWidget* pai)
    : QWidget(pai) {
    const ConfiguracaoGrade& config = controlador.configuracao();
    setObjectName(qt(config.formulario));
    depurar("     >>>>> " + std::string(config.formulario) + " LOAD");
    mGrade = std::make_unique<GradeColunas>(config.variante, controlador, controlador.dadosGrade(), std::move(mensagem));
    // Loading comes before everything below: the title, the credit types, the group caption and
    // the number of months are read from the loaded grid.
    mGrade->carregar();
    const DadosGrade& dados = mGrade->dados();
    setWindowTitle(legenda(dados.titulo));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(paleta);
    setFont(fonte(cFONTE_ARIAL, 8.25, false));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);

    // The title on one or two lines; the second starts under the first line's text.
    const DivisaoTitulo d = S_Form::atribuirTitulo(dados.titulo, static_cast<int>(dados.numeroFicha.size()));
    mTitulo1 = new QLabel(qt(d.titulo1), this);
    mTitulo1->setObjectName(QStringLiteral("lblCaption0"));
    mTitulo2 = new QLabel(qt(d.titulo2), this);
    mTitulo2->setObjectName(QStringLiteral("lblCaption1"));
    for (QLabel* l : {mTitulo1, mTitulo2}) {
        l->setFont(fonte(cFONTE_ARIAL, 9.75, true));
        // In a narrow window the title wraps rather than widen the sheet beyond it.
        l->setWordWrap(true);
    }
    layout->addWidget(mTitulo1);
    auto* linha2 = new QHBoxLayout;
    // The indent is measured from the window's edge, so the layout's own left margin of 6 is taken
    // off: 1500 twips are 100 pixels, the spacing is 94 and the text starts at 100. An indent
    // smaller than the margin gives no spacing.
    linha2->addSpacing(std::max(0, d.esquerdaTitulo2Twips / cTWIPS_POR_PIXEL - 6));
    linha2->addWidget(mTitulo2, 1);
    layout->addLayout(linha2);

    if (config.blocosTipoCredito) {
        auto* linha = new QHBoxLayout;
        auto* rotulo = new QLabel(QStringLiteral("Crédito:"), this);
        rotulo->setObjectName(QStringLiteral("lblCaption2"));
        rotulo->setFont(fonte(cFONTE_ARIAL, 9.75, true));
        mListaCredito = new QComboBox(this);
        mListaCredito->setObjectName(QStringLiteral("cboCredito"));
        mListaCredito->setEditable(false);
        // Entries are added in the grid's order, so a list position is also the index that
        // selecionarTipoCredito() and tipoCreditoSelecionado() use.
        for (const TipoCreditoGrade& t : mGrade->tiposCredito()) mListaCredito->addItem(qt(t.selecao), t.codigo);
        // As wide as the form lays it out, or as its longest entry, where the window has the
        // room; narrower in a narrow window, rather than widen the sheet beyond it.
        mListaCredito->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The hint must be read while the policy is still AdjustToContents, as only then does it
        // cover the longest entry. The limit is at least 577 pixels (8655 / 15); the policy set
        // next lets the list shrink to about six characters.
        mListaCredito->setMaximumWidth(std::max(8655 / cTWIPS_POR_PIXEL, mListaCredito->sizeHint().width()));
        mListaCredito->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        mListaCredito->setMinimumContentsLength(6);
        linha->addWidget(rotulo);
        linha->addWidget(mListaCredito, 1);
        linha->addStretch();
        layout->addSpacing(6);
        layout->addLayout(linha);
        connect(mListaCredito, &QComboBox::activated, this, [this](int posicao) {
            if (mSincronizando) return;
            mVisao->informarArea();
            mGrade->selecionarTipoCredito(posicao);
            mVisao->sincronizar();
            mVisao->setFocus(Qt::OtherFocusReason);
        });
    }

    // The band over the grid holds the month split's caption, over the value columns.
    mFaixa = new QWidget(this);
    mFaixa->setFixedHeight(fontMetrics().height() + 6);
    mCabecalho = new QLabel(qt(mGrade->tituloGrupo()), mFaixa);
    mCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    mCabecalho->setAlignment(Qt::AlignCenter);
    mCabecalho->setFont(fonte(cFONTE_MS_SANS_SERIF, 8.25, true));
    layout->addSpacing(4);
    layout->addWidget(mFaixa);

    mVisao = new VisaoGrade(*mGrade, this);
    mVisao->setObjectName(QStringLiteral("grdFicha"));
    // "Discriminação" heads the description columns, in navy.
    mVisao->modelo().setHeaderData(0, Qt::Horizontal, fonte(cFONTE_MS_SANS_SERIF, 8.25, true), Qt::FontRole);
    mVisao->modelo().setHeaderData(0, Qt::Horizontal, QColor(0x00, 0x00, 0x80), Qt::ForegroundRole);
    layout->addWidget(mVisao, 1);
    // The caption is a child of the band, not of the grid, so no layout moves it with the grid: it
    // has to be placed again whenever the grid moves or changes size.
    mVisao->installEventFilter(this);
    connect(mVisao, &VisaoGrade::sincronizada, this, &FrmGradeColunas::aposSincronizar);
    connect(mVisao->horizontalHeader(), &QHeaderView::sectionResized, this, &FrmGradeColunas::posicionarCabecalho);
    connect(mVisao->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FrmGradeColunas::posicionarCabecalho);

    if (config.barraMesVisivel && mGrade->meses() > 1) {
        mBarraMes = new QScrollBar(Qt::Horizontal, this);
        mBarraMes->setObjectName(QStringLiteral("scrSplitMes"));
        // Positions count from zero, so 12 months give 0 to 11. The range is set before the
        // handler is connected and cannot trigger a change of month.
        mBarraMes->setRange(0, mGrade->meses() - 1);
        mBarraMes->setPageStep(1);
        mBarraMes->setFixedWidth(mVisao->larguraValor() + 2);
        auto* linha = new QHBoxLayout;
        linha->addStretch();
        linha->addWidget(mBarraMes);
        layout->addLayout(linha);
        // valueChanged also fires when aposSincronizar() sets the bar; without the guard that
        // would call definirMes() again from inside a synchronisation.
        connect(mBarraMes, &QScrollBar::valueChanged, this, [this](int v) {
            if (mSincronizando) return;
            mVisao->informarArea();
            mGrade->definirMes(v);
            mVisao->sincronizar();
        });
    }

    // F1 opens the sheet's own help topic.
    if (VUZ* vuz = VUZ::Atual()) {
        const int contexto = F_Servicos().Ficha()->obterHelpContextIDPorFicha(dados.numeroFicha);
        instalarTeclaAjuda(this, &vuz->Ajuda(), [contexto] { return contexto; });
    }
    // Last, once the signals are connected and the optional controls exist, so that this first
    // pass also sets the list, the month bar and the caption.
    mVisao->sincronizar();
}

FrmGradeColunas::~FrmGradeColunas() {
    depurar("     <<<<< " + std::string(mGrade->configuracao().formulario) + " UNLOAD");
}

// Only the first showing activates the grid; a window hidden and shown again keeps its state. The
// visible rows are reported before ativar(), so that the grid knows the area when it chooses what
// to show.
void FrmGradeColunas::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (mAtivado) return;
    mAtivado = true;
    mVisao->informarArea();
    mGrade->ativar();
    mVisao->sincronizar();
    mVisao->setFocus(Qt::OtherFocusReason);
}

// Runs after each completed synchronisation of the view. The flag stays up while the controls are
// set, and a negative credit type leaves the list's selection as it was.
void FrmGradeColunas::aposSincronizar() {
    mSincronizando = true;
    if (mBarraMes) mBarraMes->setValue(mGrade->mesExibido());
    if (mListaCredito && mGrade->tipoCreditoSelecionado() >= 0)
        mListaCredito->setCurrentIndex(mGrade->tipoCreditoSelecionado());
    posicionarCabecalho();
    mSincronizando = false;
}

// Spans the caption over the visible columns from 2 on, adding up their widths from the first
// one's position, which is negative once scrolled past the left edge. Three columns of 100
// starting at -40 in a viewport of 200 cover -40 to 260, so the caption runs from 0 to 200. With
// no such column in view it is hidden.
void FrmGradeColunas::posicionarCabecalho() {
    bool algum = false;
    int inicio = 0, largura = 0;
    for (int c = 2; c < mGrade->colunasGrade(); ++c) {
        if (mVisao->isColumnHidden(c)) continue;
        if (!algum) inicio = mVisao->columnViewportPosition(c);
        algum = true;
        largura += mVisao->columnWidth(c);
    }
    // Over the part of the value columns in view, as the grid scrolls sideways.
    const int esquerda = std::max(inicio, 0), direita = std::min(inicio + largura, mVisao->viewport()->width());
    if (!algum || direita <= esquerda) return mCabecalho->hide();
    // Column positions are relative to the viewport, the label's to the band. The difference of
    // the two widgets' x plus the grid's frame converts one to the other; the vertical header is
    // hidden and adds nothing.
    const int x = mVisao->x() - mFaixa->x() + mVisao->frameWidth() + esquerda;
    mCabecalho->setGeometry(x, 0, direita - esquerda, mFaixa->height());
    // Narrower than the caption, the part in view shows its beginning, the whole as its tip.
    const QString titulo = qt(mGrade->tituloGrupo());
    const QString cabe = mCabecalho->fontMetrics().elidedText(titulo, Qt::ElideRight, direita - esquerda);
    mCabecalho->setText(cabe);
    mCabecalho->setToolTip(cabe == titulo ? QString() : titulo);
    mCabecalho->show();
}

// It only watches: the event goes on to the grid, as the base class's answer is returned.
bool FrmGradeColunas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mVisao && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move)) posicionarCabecalho();
    return QWidget::eventFilter(objeto, evento);
}

// BeforeColUpdate() answers true when the update was cancelled, hence the negation. The view is
// synchronised in both cases, as a refusal has to show in the editor too.
bool FrmGradeColunas::confirmarEdicao() {
    mVisao->informarArea();
    const bool cancelado = mGrade->BeforeColUpdate();
    mVisao->sincronizar();
    return !cancelado;
}

// May be called directly and again through closeEvent(); the flag, set before the commit, lets the
// edit be committed once only.
void FrmGradeColunas::fechar() {
    if (mFechado) return;
    mFechado = true;
    protegido("Form_QueryUnload - " + std::string(mGrade->configuracao().formulario) + " - " +
                  mGrade->dados().numeroFicha,
              [&] {
                  if (mGrade->editando()) mGrade->BeforeColUpdate();
                  mVisao->sincronizar();
              });
}

// The close is accepted whatever became of the edit, so a refused value does not keep the window
// open.
void FrmGradeColunas::closeEvent(QCloseEvent* evento) {
    fechar();
    evento->accept();
}

}  // namespace zezav
