#include "core/ui/AjusteColunasGrade.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace zezav {

namespace {

// No column is narrower than this, however short its caption.
constexpr int cLARGURA_MINIMA = 40;

// What a caption needs beside its text: the header's margins, its frame and grid line.
int margemTitulo(const QHeaderView& cabecalho) {
    return 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho) + 8;
}

// What a cell needs beside its text: the item's margins on both sides, the grid line and a
// pixel to spare.
int margemCelula(const QTableView& grade) {
    return 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1) + 2;
}

// A text's width as the view lays it out: its fractional advance rounded up.
int largura(const QFontMetricsF& metrica, const QString& texto) {
    return static_cast<int>(std::ceil(metrica.horizontalAdvance(texto)));
}

}  // namespace

AjusteColunasGrade::AjusteColunasGrade(QTableView* grade, Descricao descricao)
    : QObject(grade), mGrade(grade), mDescricao(std::move(descricao)) {
    QHeaderView* cabecalho = mGrade->horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    mAlturaCabecalho = cabecalho->minimumHeight();
    connect(cabecalho, &QHeaderView::sectionResized, this, [this] {
        if (!mAplicando) mManual = true;
    });
    if (QAbstractItemModel* m = mGrade->model()) {
        const auto mudou = [this] {
            medir();
            aplicar();
        };
        connect(m, &QAbstractItemModel::modelReset, this, mudou);
        connect(m, &QAbstractItemModel::layoutChanged, this, mudou);
        connect(m, &QAbstractItemModel::rowsInserted, this, mudou);
        connect(m, &QAbstractItemModel::rowsRemoved, this, mudou);
        connect(m, &QAbstractItemModel::columnsInserted, this, mudou);
        connect(m, &QAbstractItemModel::columnsRemoved, this, mudou);
        connect(m, &QAbstractItemModel::dataChanged, this, mudou);
        connect(m, &QAbstractItemModel::headerDataChanged, this, mudou);
    }
    mGrade->viewport()->installEventFilter(this);
    medir();
    aplicar();
}

bool AjusteColunasGrade::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mGrade->viewport() && evento->type() == QEvent::Resize) aplicar();
    return QObject::eventFilter(objeto, evento);
}

void AjusteColunasGrade::medir() {
    mColunas.clear();
    mTitulos.clear();
    const QAbstractItemModel* m = mGrade->model();
    if (!m || mManual) return;
    const QHeaderView& cabecalho = *mGrade->horizontalHeader();
    const QFontMetricsF metricaTitulo(cabecalho.font());
    const QFontMetricsF metricaCelula(mGrade->font());
    const int margemT = margemTitulo(cabecalho), margemC = margemCelula(*mGrade);
    const int linhas = m->rowCount();
    for (int c = 0; c < m->columnCount(); ++c) {
        const Coluna d = mDescricao ? mDescricao(c) : Coluna{};
        const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        LarguraColuna l;
        l.visivel = !mGrade->isColumnHidden(c);
        l.valor = d.valor;
        l.formulario = d.formulario;
        l.titulo = largura(metricaTitulo, titulo) + margemT;
        int palavra = 0;
        for (const QString& p : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palavra = std::max(palavra, largura(metricaTitulo, p));
        l.palavra = std::max(cLARGURA_MINIMA, palavra + margemT);
        int texto = 0;
        if (!d.maiorValor.isEmpty()) {
            texto = largura(metricaCelula, d.maiorValor);
        } else if (l.visivel) {
            for (int r = 0; r < linhas; ++r)
                texto = std::max(texto, largura(metricaCelula, m->index(r, c).data(Qt::DisplayRole).toString()));
        }
        l.texto = texto > 0 ? texto + margemC : 0;
        mColunas.push_back(l);
        mTitulos.push_back(titulo);
    }
}

void AjusteColunasGrade::aplicar() {
    if (mManual || mColunas.empty()) return;
    mAplicando = true;
    const auto larguras = distribuirLarguras(mColunas, mGrade->viewport()->width());
    QHeaderView* cabecalho = mGrade->horizontalHeader();
    const QFontMetrics metrica(cabecalho->font());
    const int margemT = margemTitulo(*cabecalho);
    int alturaTexto = metrica.height();
    for (std::size_t c = 0; c < larguras.size(); ++c) {
        if (!mColunas[c].visivel) continue;
        mGrade->setColumnWidth(static_cast<int>(c), larguras[c]);
        // Every line of a wrapped caption in view.
        const QRect r = metrica.boundingRect(QRect(0, 0, std::max(1, larguras[c] - margemT), 1 << 20),
                                             Qt::AlignCenter | Qt::TextWordWrap, mTitulos[c]);
        alturaTexto = std::max(alturaTexto, r.height());
    }
    const int margemV = 2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho) + 2;
    cabecalho->setMinimumHeight(std::max(mAlturaCabecalho, alturaTexto + margemV));
    mAplicando = false;
}

}  // namespace zezav
