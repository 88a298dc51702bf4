/*
 * Presents a text grid source to Qt's views and works out the smallest set of change signals when
 * that source changes. Cells are normally read straight from the source; the copies in mCelulas
 * and mTitulos serve to compare what the views were last told with what the source holds now.
 * atualizar() makes that comparison and must be called after the source changes, since nothing
 * here watches it. While rows are being inserted or removed, data() takes displayed texts and
 * colours from the copy, so that they match the row count the views know.
 */
#include "sheets/columns/ui/ModeloTextoGrade.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

#include "sheets/columns/IFonteGrade.h"
#include "shell/ui/Qt.h"

namespace zezav {

// Only the sizes are taken here; no cell is copied until the first atualizar().
ModeloTextoGrade::ModeloTextoGrade(const IFonteGrade& fonte, QObject* pai)
    : QAbstractTableModel(pai), mFonte(fonte), mLinhas(fonte.linhasGrade()), mColunas(fonte.colunasGrade()) {}

// A table has no child rows: any valid parent gets zero, here and in columnCount().
int ModeloTextoGrade::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : mLinhas; }

int ModeloTextoGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : mColunas; }

QVariant ModeloTextoGrade::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid()) return {};
    const int linha = linhaArray(indice), coluna = indice.column();
    // While the views are told of rows that came or went, they see the rows as told so far.
    const Celula* contada = mAtualizando ? &mCelulas[static_cast<std::size_t>(indice.row() * mColunas + coluna)] : nullptr;
    // The copy is one flat vector, row after row: with 5 columns, Qt row 2, column 1 is element
    // 11. Only the display text and the colour are kept in it; the other roles ask the source even
    // during an update.
    switch (papel) {
        case Qt::DisplayRole: return qt(contada ? contada->texto : mFonte.textoExibido(linha, coluna));
        case Qt::EditRole: return qt(mFonte.textoCelula(linha, coluna));
        case Qt::ForegroundRole:
            if (const auto cor = contada ? contada->cor : mFonte.corTexto(linha, coluna)) return QBrush(QColor::fromRgb(*cor));
            return {};
        case Qt::ToolTipRole:
            // No tip outside the columns that give one: an empty text hides the view's own.
            return mFonte.comDica(coluna) ? QVariant(qt(mFonte.textoCelula(linha, coluna))) : QVariant(QString());
        case Qt::TextAlignmentRole:
            switch (mFonte.alinhamentoColuna(coluna)) {
                case IFonteGrade::Alinhamento::Esquerda: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
                case IFonteGrade::Alinhamento::Centro: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
                default: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            }
        default: return {};
    }
}

QVariant ModeloTextoGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal) return {};
    if (papel == Qt::DisplayRole) return qt(mFonte.tituloColuna(secao));
    // A style set for the column wins over the default below, so a stored alignment also replaces
    // the word wrap.
    auto it = mCabecalho.find({secao, papel});
    if (it != mCabecalho.end()) return it->second;
    // Long captions wrap onto the header's second line.
    if (papel == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}

// Captions cannot be set, and EditRole, the default argument, is refused as well: a caller has to
// name the style role it means.
bool ModeloTextoGrade::setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel) {
    if (orientacao != Qt::Horizontal || papel == Qt::DisplayRole || papel == Qt::EditRole) return false;
    mCabecalho[{secao, papel}] = valor;
    emit headerDataChanged(orientacao, secao, secao);
    return true;
}

Qt::ItemFlags ModeloTextoGrade::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (mFonte.editavel(linhaArray(indice), indice.column())) f |= Qt::ItemIsEditable;
    return f;
}

// Source rows count from 1 and the vector from 0, so array row l starts at (l - 1) * mColunas. The
// width is the model's own mColunas, which must match the source before this is called.
std::vector<ModeloTextoGrade::Celula> ModeloTextoGrade::lerFonte(int linhas) const {
    std::vector<Celula> r;
    r.reserve(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(mColunas));
    for (int l = 1; l <= linhas; ++l)
        for (int c = 0; c < mColunas; ++c) r.push_back({mFonte.textoExibido(l, c), mFonte.corTexto(l, c)});
    return r;
}

std::vector<std::string> ModeloTextoGrade::lerTitulos() const {
    std::vector<std::string> r;
    for (int c = 0; c < mColunas; ++c) r.push_back(mFonte.tituloColuna(c));
    return r;
}

// Rows are equal when texts and colours both match, so a change of colour alone counts as a
// change. Both vectors must be laid out with mColunas cells per row.
bool ModeloTextoGrade::linhasIguais(const std::vector<Celula>& a, int linhaA, const std::vector<Celula>& b,
                                    int linhaB) const {
    const auto n = static_cast<std::ptrdiff_t>(mColunas);
    const auto ia = a.begin() + linhaA * n, ib = b.begin() + linhaB * n;
    return std::equal(ia, ia + n, ib);
}

void ModeloTextoGrade::atualizar() {
    const int linhas = mFonte.linhasGrade();
    // Without a kept copy there is nothing to tell which rows came or went, so a different row
    // count on the first call resets the model, as a new column count does on any call.
    if (mFonte.colunasGrade() != mColunas || (!mConhecido && linhas != mLinhas)) {
        beginResetModel();
        mLinhas = linhas;
        mColunas = mFonte.colunasGrade();
        mCelulas = lerFonte(mLinhas);
        mTitulos = lerTitulos();
        mConhecido = true;
        endResetModel();
        return;
    }
    std::vector<Celula> novas = lerFonte(linhas);
    std::vector<std::string> titulos = lerTitulos();
    if (!mConhecido) {
        // Nothing was kept yet: everything is told.
        mCelulas = std::move(novas);
        mTitulos = std::move(titulos);
        mConhecido = true;
        // An empty table has no valid corner cells to name in the signal.
        if (mLinhas > 0 && mColunas > 0) emit dataChanged(index(0, 0), index(mLinhas - 1, mColunas - 1));
        if (mColunas > 0) emit headerDataChanged(Qt::Horizontal, 0, mColunas - 1);
        return;
    }
    // The rows that stayed at the top and at the bottom; between them, as many rows as both
    // arrays hold there are compared one by one, the rest came or went.
    mAtualizando = true;
    // Example: A B C D becomes A X D. One row stays at the top and one at the bottom, leaving B C
    // against X, so comuns is 1. Row 2 (C) is told removed, then row 1 is told changed from B to
    // X.
    const int antes = mLinhas, menor = std::min(antes, linhas);
    int inicio = 0;
    while (inicio < menor && linhasIguais(mCelulas, inicio, novas, inicio)) ++inicio;
    // Rows already matched at the top are left out of the bottom count. When A A becomes A, the
    // top takes the one remaining row, fim stays 0 and row 1 is removed.
    int fim = 0;
    while (fim < menor - inicio && linhasIguais(mCelulas, antes - 1 - fim, novas, linhas - 1 - fim)) ++fim;
    const int meioAntes = antes - inicio - fim, meioDepois = linhas - inicio - fim;
    const int comuns = std::min(meioAntes, meioDepois);
    const auto n = static_cast<std::ptrdiff_t>(mColunas);
    if (meioAntes > comuns) {
        // Qt needs the old row count until the begin call and the new one by the end call, so the
        // copy and mLinhas change between the two.
        beginRemoveRows({}, inicio + comuns, inicio + meioAntes - 1);
        mCelulas.erase(mCelulas.begin() + (inicio + comuns) * n, mCelulas.begin() + (inicio + meioAntes) * n);
        mLinhas = linhas;
        endRemoveRows();
    } else if (meioDepois > comuns) {
        beginInsertRows({}, inicio + comuns, inicio + meioDepois - 1);
        mCelulas.insert(mCelulas.begin() + (inicio + comuns) * n, novas.begin() + (inicio + comuns) * n,
                        novas.begin() + (inicio + meioDepois) * n);
        mLinhas = linhas;
        endInsertRows();
    }
    std::vector<std::pair<int, int>> mudadas;
    // The copy now has its rows at the new positions, so the same index serves both sides.
    // Neighbouring changed rows join into one range: 3, 4, 5 and 8 give (3, 5) and (8, 8).
    for (int l = inicio; l < inicio + comuns; ++l) {
        if (linhasIguais(mCelulas, l, novas, l)) continue;
        if (!mudadas.empty() && mudadas.back().second == l - 1) mudadas.back().second = l;
        else mudadas.emplace_back(l, l);
    }
    // The new copy is in place and the flag down before any dataChanged, as views may read the
    // cells again during the signal and must get the new texts.
    mCelulas = std::move(novas);
    mAtualizando = false;
    for (const auto& [de, ate] : mudadas) emit dataChanged(index(de, 0), index(ate, mColunas - 1));
    // The column count is unchanged on this path, so old and new captions pair up by index.
    for (int c = 0; c < mColunas; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (titulos[i] == mTitulos[i]) continue;
        mTitulos[i] = titulos[i];
        emit headerDataChanged(Qt::Horizontal, c, c);
    }
}

}  // namespace zezav
