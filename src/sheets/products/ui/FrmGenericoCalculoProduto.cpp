/*
 * Displays a product calculation form as a title, a band of headings and a grid, and keeps the
 * headings aligned with the columns below them. exibir builds the widgets and hands the window to
 * mJanela; the first show event then activates the form. From there atualizar only synchronises
 * the grid view, and the view's signals and events lead to posicionarCabecalhos, which recomputes
 * the place of every label from the current column positions. The labels in mCabecalhos match the
 * configuration's headings by order, so both loops over the headings must skip the same entries.
 */
#include "sheets/products/ui/FrmGenericoCalculoProduto.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "shell/Ambiente.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

// A twip is 1/1440 inch, so at 96 pixels per inch a pixel is 1440 / 96 = 15 twips.
constexpr int cTWIPS_POR_PIXEL = 15;

}  // namespace

FrmGenericoCalculoProduto::FrmGenericoCalculoProduto(FormularioCalculoProdutos& formulario, QWidget* pai)
    : QWidget(pai), mFormulario(formulario) {
    setObjectName(qt(formulario.configuracao().formulario));
    aparenciaFichaProdutos(this);
}

// During descarregar the flag is already set and the form is not called back. On any other
// destruction the form must drop its pointer to this window.
FrmGenericoCalculoProduto::~FrmGenericoCalculoProduto() {
    if (!mJanela.descarregando()) mFormulario.visao(nullptr);
}

void FrmGenericoCalculoProduto::montar() {
    GradeProdutos& grade = *mFormulario.grade();
    const ConfiguracaoCalculoProdutos& config = mFormulario.configuracao();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);

    lblCaption0 = new QLabel(qt(mFormulario.titulo1()), this);
    lblCaption0->setObjectName(QStringLiteral("lblCaption0"));
    lblCaption1 = new QLabel(qt(mFormulario.titulo2()), this);
    lblCaption1->setObjectName(QStringLiteral("lblCaption1"));
    for (QLabel* l : {lblCaption0, lblCaption1}) {
        l->setFont(fonteFicha(cFONTE_ARIAL, 9.75, true));
        // In a narrow window the title wraps rather than widen the sheet beyond it.
        l->setWordWrap(true);
    }
    layout->addWidget(lblCaption0);
    auto* linha2 = new QHBoxLayout;
    // The layout's left margin already gives 6 pixels, so they are taken off the offset: 1500
    // twips are 100 pixels and add 94. An offset within the margin adds nothing.
    linha2->addSpacing(std::max(0, mFormulario.esquerdaTitulo2Twips() / cTWIPS_POR_PIXEL - 6));
    linha2->addWidget(lblCaption1, 1);
    layout->addLayout(linha2);
    layout->addSpacing(10);
    setWindowTitle(legendaFicha(mFormulario.titulo1() +
                                (mFormulario.titulo2().empty() ? "" : "\r\n" + mFormulario.titulo2())));

    // The band over the grid holds the headings, each over the columns it names.
    mFaixa = new QWidget(this);
    mFaixa->setFixedHeight(fontMetrics().height() + 10);
    for (const CabecalhoCalculoProduto& c : config.cabecalhos) {
        // A heading whose first column is 0 gets no label. posicionarCabecalhos makes the same
        // test, or its index into mCabecalhos would slip.
        if (c.primeira == 0) continue;
        QLabel* l = rotuloCabecalho(qt(mFormulario.textoCabecalho(c)), mFaixa);
        l->setObjectName(c.texto.empty() ? QStringLiteral("lblTributo") : QStringLiteral("lblCabecalho"));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        mCabecalhos.push_back(l);
    }
    layout->addWidget(mFaixa);

    mVisao = new VisaoGrade(grade, this);
    mVisao->setObjectName(qt(config.grade));
    layout->addWidget(mVisao, 1);
    mVisao->installEventFilter(this);
    connect(mVisao, &VisaoGrade::sincronizada, this, &FrmGenericoCalculoProduto::posicionarCabecalhos);
    connect(mVisao->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FrmGenericoCalculoProduto::posicionarCabecalhos);
    connect(mVisao->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FrmGenericoCalculoProduto::posicionarCabecalhos);
    // Comes after the connections, so that a sincronizada sent by this first pass already places
    // the headings.
    mVisao->sincronizar();
}

// Meant for one call per window, since montar creates the layout and widgets anew. It runs before
// the window is shown because showEvent does nothing without mVisao.
void FrmGenericoCalculoProduto::exibir() {
    montar();
    mJanela.exibir(this, [this] { return mFormulario.contextoAjuda(); });
}

void FrmGenericoCalculoProduto::descarregar() { mJanela.descarregar(this); }

void FrmGenericoCalculoProduto::atualizar() {
    if (mVisao && !mJanela.descarregando()) mVisao->sincronizar();
}

// Activates the form on the first showing only; mAtivado keeps later ones, such as a return from
// hiding, from doing it again. The grid's area is reported before ativar, and the view is
// synchronised after it to show what the activation changed.
void FrmGenericoCalculoProduto::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (mAtivado || !mVisao) return;
    mAtivado = true;
    mVisao->informarArea();
    mFormulario.ativar();
    mVisao->sincronizar();
    mVisao->setFocus(Qt::OtherFocusReason);
}

bool FrmGenericoCalculoProduto::eventFilter(QObject* objeto, QEvent* evento) {
    // The stretched description column takes its new width after the view's own resize: the
    // headings follow once it has.
    if (objeto == mVisao && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move))
        QMetaObject::invokeMethod(this, &FrmGenericoCalculoProduto::posicionarCabecalhos, Qt::QueuedConnection);
    return QWidget::eventFilter(objeto, evento);
}

// Places each label over the visible columns from c.primeira to c.ultima. Hidden columns add no
// width, and the position of the first visible one is the start.
void FrmGenericoCalculoProduto::posicionarCabecalhos() {
    if (!mVisao) return;
    std::size_t i = 0;
    for (const CabecalhoCalculoProduto& c : mFormulario.configuracao().cabecalhos) {
        if (c.primeira == 0) continue;
        QLabel* l = mCabecalhos[i++];
        bool alguma = false;
        int inicio = 0, largura = 0;
        for (int coluna = c.primeira; coluna <= c.ultima; ++coluna) {
            if (mVisao->isColumnHidden(coluna)) continue;
            if (!alguma) inicio = mVisao->columnViewportPosition(coluna);
            alguma = true;
            largura += mVisao->columnWidth(coluna);
        }
        // Over the part of its columns in view, as the grid scrolls sideways.
        const int esquerda = std::max(inicio, 0), direita = std::min(inicio + largura, mVisao->viewport()->width());
        if (!alguma || direita <= esquerda) {
            l->hide();
            continue;
        }
        // Column positions count from the viewport's left edge, while the label lives in the band.
        // The difference between the two widgets' x plus the grid's frame converts one to the
        // other.
        const int x = mVisao->x() - mFaixa->x() + mVisao->frameWidth() + esquerda;
        l->setGeometry(x, 2, direita - esquerda, mFaixa->height() - 2);
        // Narrower than its heading, the part in view shows the heading's beginning, the whole as
        // its tip.
        const QString titulo = qt(mFormulario.textoCabecalho(c));
        const QString cabe = l->fontMetrics().elidedText(titulo, Qt::ElideRight, l->contentsRect().width() - 2);
        l->setText(cabe);
        l->setToolTip(cabe == titulo ? QString() : titulo);
        l->show();
    }
}

}  // namespace zezav
