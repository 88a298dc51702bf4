#include "sheets/columns/ui/VisaoGrade.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "core/ui/MedidasGrade.h"
#include "sheets/columns/IGradeInterativa.h"
#include "sheets/columns/ui/DelegadoEdicaoGrade.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"

namespace zezav {

namespace {

constexpr int cTWIPS_POR_PIXEL = 15;

}  // namespace

TeclaGrade teclaGrade(const QKeyEvent* e) {
    namespace T = Tecla;
    const Qt::KeyboardModifiers m = e->modifiers();
    TeclaGrade t;
    t.shift = (m & Qt::ShiftModifier ? T::cSHIFT : 0) | (m & Qt::ControlModifier ? T::cCTRL : 0) |
              (m & Qt::AltModifier ? T::cALT : 0);
    static const std::pair<int, int> tabela[] = {
        {Qt::Key_Tab, T::cTAB},          {Qt::Key_Backtab, T::cTAB},       {Qt::Key_Return, T::cENTER},
        {Qt::Key_Enter, T::cENTER},      {Qt::Key_Escape, T::cESC},        {Qt::Key_PageUp, T::cPAGE_UP},
        {Qt::Key_PageDown, T::cPAGE_DOWN}, {Qt::Key_End, T::cEND},         {Qt::Key_Home, T::cHOME},
        {Qt::Key_Left, T::cLEFT},        {Qt::Key_Up, T::cUP},             {Qt::Key_Right, T::cRIGHT},
        {Qt::Key_Down, T::cDOWN},        {Qt::Key_Menu, T::cMENU},         {Qt::Key_F2, T::cF2},
    };
    for (const auto& [qtKey, codigo] : tabela)
        if (e->key() == qtKey) {
            t.codigo = codigo;
            t.navegacao = true;
            // Shift+Tab arrives as Backtab, with or without the shift flag.
            if (qtKey == Qt::Key_Backtab) t.shift |= T::cSHIFT;
            return t;
        }
    // Letters and digits keep their own codes; every other key is one the grids do not name.
    const int k = e->key();
    t.codigo = (k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z) ? k : T::cOUTRA;
    return t;
}

VisaoGrade::VisaoGrade(IGradeInterativa& grade, QWidget* pai)
    : QTableView(pai), mGrade(grade), mModelo(new ModeloTextoGrade(grade, this)), mDelegado(new DelegadoEdicaoGrade(grade, this)) {
    setModel(mModelo);
    setItemDelegate(mDelegado);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Sideways the view scrolls by pixels: a column wider than the view shows its every part.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mAlturaCabecalho = horizontalHeader()->minimumHeight();
    connect(mDelegado, &DelegadoEdicaoGrade::teclaTratada, this, &VisaoGrade::sincronizar);
    // The user scrolls the rows freely; the grid hears of it before its next decision.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!mSincronizando) informarArea();
    });
}

int VisaoGrade::larguraValor() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("999.999.999.999,99")) + 16;
}

void VisaoGrade::informarArea() {
    const int altura = std::max(1, verticalHeader()->defaultSectionSize());
    mGrade.areaVisivel(verticalScrollBar()->value() + 1, std::max(1, viewport()->height() / altura));
}

void VisaoGrade::aplicarLayout() {
    for (int c = 0; c < mModelo->columnCount(); ++c) setColumnHidden(c, !mGrade.colunaVisivel(c));
}

void VisaoGrade::medirColunas() {
    const int colunas = mModelo->columnCount();
    const int expandida = mGrade.colunaExpandida();
    const QHeaderView& cabecalho = *horizontalHeader();
    const int margem = margemCelula(*this);
    const QFontMetricsF metricaCelula(font());
    mColunas.assign(static_cast<std::size_t>(std::max(0, colunas)), LarguraColuna{});
    for (int c = 0; c < colunas; ++c) {
        LarguraColuna& l = mColunas[static_cast<std::size_t>(c)];
        l.visivel = !isColumnHidden(c);
        l.formulario = std::max(0, mGrade.larguraColunaTwips(c) / cTWIPS_POR_PIXEL);
        if (!l.visivel) continue;
        // (The caption's font is its widest: bold while the column holds the current cell.)
        const MedidaTitulo titulo = medirTitulo(cabecalho, c);
        l.titulo = titulo.titulo;
        l.palavra = titulo.palavra;
        if (c == expandida) {
            // The line texts.
            int texto = 0;
            for (int r = 0; r < mModelo->rowCount(); ++r)
                texto = std::max(texto, larguraTexto(metricaCelula, mModelo->index(r, c).data(Qt::DisplayRole).toString()));
            l.texto = texto > 0 ? texto + margem : 0;
            continue;
        }
        // An amount is never narrowed below the form's width and the largest amount; the monthly
        // grids' symbol column, next to the line texts, keeps the width of its widest symbol.
        l.valor = true;
        l.texto = c == 1 && expandida == 0 ? fontMetrics().horizontalAdvance(QStringLiteral("=>>")) + 12
                                           : std::max(l.formulario, larguraValor());
    }
}

void VisaoGrade::ajustarColunas() {
    if (mAjustando || mColunas.empty()) return;
    mAjustando = true;
    // The widths may bring a scroll bar or take one away, and so change the viewport's width,
    // without the viewport hearing of it while it is being resized: then once more for the new
    // width.
    for (int vez = 0; vez < 3; ++vez) {
        const int largura = viewport()->width();
        aplicarLarguras(largura);
        updateGeometries();
        if (viewport()->width() == largura) break;
    }
    mAjustando = false;
    mostrarColunaAtual();
}

void VisaoGrade::aplicarLarguras(int disponivel) {
    const std::vector<int> larguras = distribuirLarguras(mColunas, disponivel);
    for (std::size_t c = 0; c < larguras.size(); ++c) {
        const int coluna = static_cast<int>(c);
        if (mColunas[c].visivel && columnWidth(coluna) != larguras[c]) setColumnWidth(coluna, larguras[c]);
    }
    // Every line of a wrapped caption in view.
    QHeaderView* cabecalho = horizontalHeader();
    const int altura = std::max(mAlturaCabecalho, alturaTitulos(*cabecalho, mColunas, larguras));
    if (cabecalho->minimumHeight() != altura) cabecalho->setMinimumHeight(altura);
}

void VisaoGrade::mostrarColunaAtual() {
    const QModelIndex atual = currentIndex();
    mAtualMostrada = atual;
    if (!atual.isValid() || isColumnHidden(atual.column())) return;
    // The scroll range as the widths now stand.
    updateGeometries();
    const int x = horizontalHeader()->sectionPosition(atual.column());
    const int fim = x + columnWidth(atual.column());
    const int visivel = viewport()->width();
    QScrollBar* barra = horizontalScrollBar();
    int valor = barra->value();
    if (fim <= visivel) valor = barra->minimum();
    else if (x < valor) valor = x;
    else if (fim > valor + visivel) valor = std::min(x, fim - visivel);
    barra->setValue(valor);
}

void VisaoGrade::sincronizar() {
    if (mSincronizando) return;
    mSincronizando = true;
    bool medir = false;
    if (mGrade.versaoLayout() != mVersaoLayout) {
        mVersaoLayout = mGrade.versaoLayout();
        aplicarLayout();
        medir = true;
    }
    if (mGrade.versaoDados() != mVersaoDados) {
        mVersaoDados = mGrade.versaoDados();
        mModelo->atualizar();
        medir = true;
    }
    if (medir) {
        medirColunas();
        ajustarColunas();
    }
    QLineEdit* editor = mDelegado->editorAtual();
    if (!mGrade.editando() && editor) {
        mDelegado->editorFechado();
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const QModelIndex atual =
        mGrade.linhaAtual() != 0 ? mModelo->indiceArray(mGrade.linhaAtual(), mGrade.colunaAtual()) : QModelIndex();
    if (atual.isValid() && currentIndex() != atual)
        selectionModel()->setCurrentIndex(atual, QItemSelectionModel::ClearAndSelect);
    if (currentIndex() != mAtualMostrada) mostrarColunaAtual();
    if (verticalScrollBar()->value() != mGrade.primeiraLinhaVisivel() - 1)
        verticalScrollBar()->setValue(mGrade.primeiraLinhaVisivel() - 1);
    if (mGrade.editando()) {
        if (!mDelegado->editorAtual() && atual.isValid()) edit(atual);
        else mDelegado->aplicarEditor();
        // A refused value keeps the editor: the typing goes on in it.
        if (hasFocus() && mDelegado->editorAtual()) mDelegado->editorAtual()->setFocus(Qt::OtherFocusReason);
    }
    mSincronizando = false;
    emit sincronizada();
}

void VisaoGrade::keyPressEvent(QKeyEvent* evento) {
    const TeclaGrade t = teclaGrade(evento);
    informarArea();
    const bool tomada = mGrade.KeyDown(t.codigo, t.shift);
    sincronizar();
    if (tomada || t.navegacao) {
        evento->accept();
        return;
    }
    // A typed character opens the editor on an editable cell and goes into it.
    QTableView::keyPressEvent(evento);
    mDelegado->lerEditor();
}

void VisaoGrade::mousePressEvent(QMouseEvent* evento) {
    setFocus(Qt::MouseFocusReason);
    if (evento->button() == Qt::RightButton) {
        mGrade.cliqueDireito();
        sincronizar();
        evento->accept();
        return;
    }
    if (evento->button() != Qt::LeftButton) return;
    const QModelIndex i = indexAt(evento->position().toPoint());
    if (!i.isValid()) return;
    informarArea();
    mGrade.cliqueCelula(ModeloTextoGrade::linhaArray(i), i.column());
    sincronizar();
}

void VisaoGrade::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        mGrade.cliqueDireito();
        sincronizar();
    }
    evento->accept();
}

void VisaoGrade::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    if (indexAt(evento->position().toPoint()) != currentIndex()) return;
    if (mGrade.iniciarEdicao()) sincronizar();
}

void VisaoGrade::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    informarArea();
}

bool VisaoGrade::viewportEvent(QEvent* evento) {
    const bool tratado = QTableView::viewportEvent(evento);
    // The viewport also changes size as a scroll bar comes or goes: the widths follow it, and
    // the grid hears of the rows it now holds.
    if (evento->type() == QEvent::Resize) {
        ajustarColunas();
        if (!mSincronizando) informarArea();
    }
    return tratado;
}

}  // namespace zezav
