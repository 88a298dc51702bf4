/*
 * Fits the column widths of a QTableView to its contents and viewport until the user resizes a
 * section by hand. Model signals and filtered events update a per-column cache of cell and caption
 * widths, atualizarColunas turns that cache into the column data, and aplicar hands it to
 * distribuirLarguras and sets the results on the grid. Row and cell changes touch only the
 * affected entries, while resets, moves, column changes and a new font measure everything again.
 * Measuring must come before atualizarColunas, and that before aplicar. Once mManual is set, the
 * handlers stop both measuring and applying.
 */
#include "core/ui/AjusteColunasGrade.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>

#include "core/ui/MedidasGrade.h"

namespace zezav {

namespace {

// No column is narrower than this, however short its caption.
constexpr int cLARGURA_MINIMA = 40;

}  // namespace

// The grid is the QObject parent, so it deletes this object along with itself. The signals
// connected below are those of the model the grid has at this moment, so the model must be set
// beforehand.
AjusteColunasGrade::AjusteColunasGrade(QTableView* grade, Descricao descricao)
    : QObject(grade), mGrade(grade), mDescricao(std::move(descricao)), mMetricaCelula(grade->font()) {
    QHeaderView* cabecalho = mGrade->horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    // Read before aplicar first raises the minimum height. Taken later, it would include room for
    // wrapped captions and the header could not shrink back.
    mAlturaCabecalho = cabecalho->minimumHeight();
    connect(cabecalho, &QHeaderView::sectionResized, this, [this] {
        // Only a section's edge dragged (or double-clicked) by the user: what the header does
        // by itself, or the program through it, leaves the fit on.
        if (!mAplicando && mPressionado) mManual = true;
    });
    if (QAbstractItemModel* m = mGrade->model()) {
        // After these changes the stored row and column positions may no longer match the model,
        // so patching the cache is not possible and it is rebuilt whole.
        const auto tudo = [this] {
            if (mManual) return;
            medirTudo();
            aplicarSeMudou();
        };
        connect(m, &QAbstractItemModel::modelReset, this, tudo);
        connect(m, &QAbstractItemModel::layoutChanged, this, tudo);
        connect(m, &QAbstractItemModel::rowsMoved, this, tudo);
        connect(m, &QAbstractItemModel::columnsInserted, this, tudo);
        connect(m, &QAbstractItemModel::columnsRemoved, this, tudo);
        connect(m, &QAbstractItemModel::columnsMoved, this, tudo);
        // Child rows are ignored because the cache holds top-level rows only. The signal comes
        // after the insertion, so the new cells can already be read from the model.
        connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& pai, int primeira, int ultima) {
            if (mManual || pai.isValid()) return;
            inserirLinhas(primeira, ultima);
            aplicarSeMudou();
        });
        connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& pai, int primeira, int ultima) {
            if (mManual || pai.isValid()) return;
            removerLinhas(primeira, ultima);
            aplicarSeMudou();
        });
        connect(m, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
                    if (mManual) return;
                    mudarCelulas(de, ate, papeis);
                    aplicarSeMudou();
                });
        connect(m, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientacao, int primeira, int ultima) {
                    if (mManual || orientacao != Qt::Horizontal) return;
                    medirTitulos(primeira, ultima);
                    aplicarSeMudou();
                });
    }
    mGrade->viewport()->installEventFilter(this);
    mGrade->installEventFilter(this);
    cabecalho->installEventFilter(this);
    cabecalho->viewport()->installEventFilter(this);
    medirTudo();
    atualizarColunas();
    aplicar();
}

bool AjusteColunasGrade::eventFilter(QObject* objeto, QEvent* evento) {
    QHeaderView* cabecalho = mGrade->horizontalHeader();
    switch (evento->type()) {
        case QEvent::Resize:
            // Runs aplicar even if no column changed, since the viewport width is itself an input
            // of the distribution.
            if (objeto == mGrade->viewport() && !mManual) {
                atualizarColunas();
                aplicar();
            }
            break;
        case QEvent::MouseButtonPress:
        // In a double click Qt sends this event in place of the second press, so without it the
        // resize that follows would not count as the user's.
        case QEvent::MouseButtonDblClick:
            if (objeto == cabecalho->viewport()) mPressionado = true;
            break;
        case QEvent::MouseButtonRelease:
            // buttons() on a release holds the buttons still down: letting go of the right one
            // while the left is held keeps mPressionado true.
            if (objeto == cabecalho->viewport())
                mPressionado = static_cast<QMouseEvent*>(evento)->buttons() != Qt::NoButton;
            break;
        case QEvent::FontChange:
            // Every text is drawn in another font now.
            if ((objeto == mGrade || objeto == cabecalho) && !mManual) {
                medirTudo();
                atualizarColunas();
                aplicar();
            }
            break;
        default: break;
    }
    return QObject::eventFilter(objeto, evento);
}

// Needs the column's descricao, so medirTitulos has to run first. A column with a maiorValor takes
// its width from that text and its cells are not read.
bool AjusteColunasGrade::precisaMedir(int coluna) const {
    return !mGrade->isColumnHidden(coluna) && mMedidas[static_cast<std::size_t>(coluna)].descricao.maiorValor.isEmpty();
}

// contagem maps each width to the number of cells having it, so the widest is found without
// rescanning the rows. With cells of 80, 80 and 120 it holds 80:2 and 120:1; taking away the 120
// erases that entry and leaves 80 as the widest. An entry left at zero would still be taken for
// the maximum. Empty cells, of width 0, are not counted.
void AjusteColunasGrade::contar(Medida& m, int largura, int quanto) {
    if (largura <= 0) return;
    auto it = m.contagem.try_emplace(largura, 0).first;
    it->second += quanto;
    if (it->second <= 0) m.contagem.erase(it);
}

// Gives the text's width without the cell margin, which atualizarColunas adds. A cell with its own
// font neither reads nor fills mLargurasTexto, because the cache is keyed by text alone and would
// mix widths of different fonts.
int AjusteColunasGrade::larguraCelula(int linha, int coluna) {
    ++mCelulasMedidas;
    const QModelIndex i = mGrade->model()->index(linha, coluna);
    const QString texto = i.data(Qt::DisplayRole).toString();
    if (texto.isEmpty()) return 0;
    const QVariant fonte = i.data(Qt::FontRole);
    const bool propria = fonte.isValid() && fonte.canConvert<QFont>();
    // The lists repeat their texts (an origin, a type, a period): each is laid out once in the
    // grid's font.
    if (!propria)
        if (const auto it = mLargurasTexto.constFind(texto); it != mLargurasTexto.cend()) return it.value();
    const QFontMetricsF metrica = propria ? QFontMetricsF(fonte.value<QFont>()) : mMetricaCelula;
    // A text of several lines is as wide as its longest.
    int maior = 0;
    for (const QString& l : texto.split(QLatin1Char('\n'))) maior = std::max(maior, larguraTexto(metrica, l));
    if (!propria) mLargurasTexto.insert(texto, maior);
    return maior;
}

// The metric is renewed and the text cache emptied before any measuring, as old widths belong to
// the previous font. Clearing mColunas makes the next atualizarColunas report a change whenever
// there are columns.
void AjusteColunasGrade::medirTudo() {
    mMetricaCelula = QFontMetricsF(mGrade->font());
    mLargurasTexto.clear();
    mMedidas.clear();
    mColunas.clear();
    const QAbstractItemModel* m = mGrade->model();
    if (!m) return;
    mMedidas.resize(static_cast<std::size_t>(m->columnCount()));
    if (mMedidas.empty()) return;
    medirTitulos(0, m->columnCount() - 1);
    for (int c = 0; c < m->columnCount(); ++c)
        if (precisaMedir(c)) medirColuna(c);
}

// Sets linhas, one width per row, and contagem together; the row handlers rely on the two
// agreeing.
void AjusteColunasGrade::medirColuna(int coluna) {
    Medida& m = mMedidas[static_cast<std::size_t>(coluna)];
    const int linhas = mGrade->model()->rowCount();
    m.linhas.assign(static_cast<std::size_t>(linhas), 0);
    m.contagem.clear();
    for (int r = 0; r < linhas; ++r) {
        const int l = larguraCelula(r, coluna);
        m.linhas[static_cast<std::size_t>(r)] = l;
        contar(m, l, 1);
    }
    m.medida = true;
}

void AjusteColunasGrade::medirTitulos(int primeira, int ultima) {
    const QHeaderView& cabecalho = *mGrade->horizontalHeader();
    const int margemT = margemTitulo(cabecalho);
    const int fim = std::min(ultima, static_cast<int>(mMedidas.size()) - 1);
    for (int c = std::max(0, primeira); c <= fim; ++c) {
        Medida& m = mMedidas[static_cast<std::size_t>(c)];
        m.descricao = mDescricao ? mDescricao(c) : Coluna{};
        const MedidaTitulo t = medirTitulo(cabecalho, c);
        m.titulo = t.titulo > 0 ? t.titulo : margemT;
        // A longest word of 25 gives 40, one of 70 stays 70.
        m.palavra = std::max(cLARGURA_MINIMA, t.palavra > 0 ? t.palavra : margemT);
    }
}

// Columns not yet measured are skipped, as medirColuna will read all their rows if needed.
// Measured ones are kept current even while hidden. With widths 50, 60 and a new row 1 of width
// 90, linhas becomes 50, 90, 60.
void AjusteColunasGrade::inserirLinhas(int primeira, int ultima) {
    for (std::size_t c = 0; c < mMedidas.size(); ++c) {
        Medida& m = mMedidas[c];
        if (!m.medida) continue;
        std::vector<int> novas;
        novas.reserve(static_cast<std::size_t>(ultima - primeira + 1));
        for (int r = primeira; r <= ultima; ++r) {
            novas.push_back(larguraCelula(r, static_cast<int>(c)));
            contar(m, novas.back(), 1);
        }
        m.linhas.insert(m.linhas.begin() + std::min<std::ptrdiff_t>(primeira, static_cast<std::ptrdiff_t>(m.linhas.size())),
                        novas.begin(), novas.end());
    }
}

// The rows have already left the model, so their widths come from linhas and must be discounted
// before the erase. Removing rows 1 to 2 of 5 gives de = 1 and ate = 3, the end being exclusive.
void AjusteColunasGrade::removerLinhas(int primeira, int ultima) {
    for (Medida& m : mMedidas) {
        if (!m.medida) continue;
        const auto de = static_cast<std::size_t>(std::max(0, primeira));
        const auto ate = std::min(m.linhas.size(), static_cast<std::size_t>(ultima) + 1);
        if (de >= ate) continue;
        for (std::size_t r = de; r < ate; ++r) contar(m, m.linhas[r], -1);
        m.linhas.erase(m.linhas.begin() + static_cast<std::ptrdiff_t>(de), m.linhas.begin() + static_cast<std::ptrdiff_t>(ate));
    }
}

// An empty papeis means in Qt that any role may have changed, so the cells are then measured.
void AjusteColunasGrade::mudarCelulas(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
    // Colours, tips and the like change no width.
    if (!papeis.isEmpty() && !papeis.contains(Qt::DisplayRole) && !papeis.contains(Qt::FontRole)) return;
    if (!de.isValid() || !ate.isValid() || de.parent().isValid()) return;
    const int ultimaColuna = std::min(ate.column(), static_cast<int>(mMedidas.size()) - 1);
    for (int c = std::max(0, de.column()); c <= ultimaColuna; ++c) {
        Medida& m = mMedidas[static_cast<std::size_t>(c)];
        if (!m.medida) continue;
        const int ultimaLinha = std::min(ate.row(), static_cast<int>(m.linhas.size()) - 1);
        for (int r = std::max(0, de.row()); r <= ultimaLinha; ++r) {
            // A reference into linhas: the old width must be discounted before it is overwritten.
            int& antiga = m.linhas[static_cast<std::size_t>(r)];
            const int nova = larguraCelula(r, c);
            if (nova == antiga) continue;
            contar(m, antiga, -1);
            contar(m, nova, 1);
            antiga = nova;
        }
    }
}

// Returns whether anything passed to distribuirLarguras differs from the last time.
bool AjusteColunasGrade::atualizarColunas() {
    const int margemC = margemCelula(*mGrade);
    // Compared before the resize below, which makes the sizes equal.
    bool mudou = mColunas.size() != mMedidas.size();
    mColunas.resize(mMedidas.size());
    for (std::size_t c = 0; c < mMedidas.size(); ++c) {
        Medida& m = mMedidas[c];
        LarguraColuna l;
        l.visivel = !mGrade->isColumnHidden(static_cast<int>(c));
        l.valor = m.descricao.valor;
        l.formulario = m.descricao.formulario;
        l.titulo = m.titulo;
        l.palavra = m.palavra;
        int texto = 0;
        if (!m.descricao.maiorValor.isEmpty()) {
            texto = larguraTexto(mMetricaCelula, m.descricao.maiorValor);
        } else if (l.visivel) {
            // A column shown since it was last measured.
            if (!m.medida) medirColuna(static_cast<int>(c));
            // The map is ordered by width, so its last key is the widest cell.
            if (!m.contagem.empty()) texto = m.contagem.rbegin()->first;
        }
        // With a margin of 12, a text of 100 asks for 112; a column without text asks for 0, not
        // for the bare margin.
        l.texto = texto > 0 ? texto + margemC : 0;
        const LarguraColuna& a = mColunas[c];
        mudou = mudou || a.visivel != l.visivel || a.valor != l.valor || a.formulario != l.formulario ||
                a.titulo != l.titulo || a.palavra != l.palavra || a.texto != l.texto;
        mColunas[c] = l;
    }
    return mudou;
}

// Spares the grid a new layout when nothing relevant changed, such as a cell going from 60 to 70
// in a column whose widest is 120.
void AjusteColunasGrade::aplicarSeMudou() {
    if (atualizarColunas()) aplicar();
}

void AjusteColunasGrade::aplicar() {
    if (mManual || mColunas.empty()) return;
    // setColumnWidth emits sectionResized; with a mouse button down on the header, the flag keeps
    // these changes from being taken for a manual resize.
    mAplicando = true;
    const auto larguras = distribuirLarguras(mColunas, mGrade->viewport()->width());
    for (std::size_t c = 0; c < larguras.size(); ++c)
        if (mColunas[c].visivel) mGrade->setColumnWidth(static_cast<int>(c), larguras[c]);
    // Every line of a wrapped caption in view.
    QHeaderView* cabecalho = mGrade->horizontalHeader();
    // With an initial minimum of 24, captions needing 48 raise it to 48, and captions needing 20
    // later bring it back to 24.
    cabecalho->setMinimumHeight(std::max(mAlturaCabecalho, alturaTitulos(*cabecalho, mColunas, larguras)));
    mAplicando = false;
}

}  // namespace zezav
