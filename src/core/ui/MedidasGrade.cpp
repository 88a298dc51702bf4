/*
 * Measures captions and cells in pixels from the fonts and style metrics of the view itself.
 * medirTitulo gives the widths a caption asks for; once the columns have their widths,
 * alturaTitulos wraps the captions at them to find the header's height. Both take the font from
 * fonteTitulo and the margin from margemTitulo, so a change there reaches width and height alike.
 */
#include "core/ui/MedidasGrade.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace zezav {

int larguraTexto(const QFontMetricsF& metrica, const QString& texto) {
    return static_cast<int>(std::ceil(metrica.horizontalAdvance(texto)));
}

int margemTitulo(const QHeaderView& cabecalho) {
    return 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho) + 8;
}

int margemCelula(const QTableView& grade) {
    return 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1) + 2;
}

QFont fonteTitulo(const QHeaderView& cabecalho, int coluna) {
    QFont f = cabecalho.font();
    if (const QAbstractItemModel* m = cabecalho.model()) {
        const QVariant v = m->headerData(coluna, cabecalho.orientation(), Qt::FontRole);
        if (v.isValid() && v.canConvert<QFont>()) f = v.value<QFont>();
    }
    // Set last, so that it also applies to a font the model supplied.
    if (cabecalho.highlightSections()) f.setBold(true);
    return f;
}

namespace {

QString textoTitulo(const QHeaderView& cabecalho, int coluna) {
    const QAbstractItemModel* m = cabecalho.model();
    return m ? m->headerData(coluna, cabecalho.orientation(), Qt::DisplayRole).toString() : QString();
}

}  // namespace

MedidaTitulo medirTitulo(const QHeaderView& cabecalho, int coluna) {
    const QString titulo = textoTitulo(cabecalho, coluna);
    if (titulo.isEmpty()) return {};
    const QFontMetricsF metrica(fonteTitulo(cabecalho, coluna));
    const int margem = margemTitulo(cabecalho);
    MedidaTitulo m;
    m.titulo = larguraTexto(metrica, titulo) + margem;
    // Each word carries the full margin, as it may stand alone on a line: words of 30 and 52
    // pixels with a margin of 16 give palavra 68.
    for (const QString& p : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m.palavra = std::max(m.palavra, larguraTexto(metrica, p) + margem);
    return m;
}

int alturaTitulos(const QHeaderView& cabecalho, const std::vector<LarguraColuna>& colunas,
                  const std::vector<int>& larguras) {
    const int margem = margemTitulo(cabecalho);
    int altura = QFontMetrics(cabecalho.font()).height();
    for (std::size_t c = 0; c < larguras.size() && c < colunas.size(); ++c) {
        if (!colunas[c].visivel) continue;
        const int coluna = static_cast<int>(c);
        // The text wraps at the column's width less the margin, 64 for a column of 80 and a margin
        // of 16, and at no less than 1 in a very narrow column. The rectangle is far taller than a
        // caption, so the height returned comes from the wrapped lines.
        const QRect linhas = QFontMetrics(fonteTitulo(cabecalho, coluna))
                                 .boundingRect(QRect(0, 0, std::max(1, larguras[c] - margem), 1 << 20),
                                               Qt::AlignCenter | Qt::TextWordWrap, textoTitulo(cabecalho, coluna));
        altura = std::max(altura, linhas.height());
    }
    return altura + 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho) + 2;
}

}  // namespace zezav
