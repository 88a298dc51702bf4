#include "sheets/columns/ui/ModeloTextoGrade.h"

#include <QBrush>
#include <QColor>

#include "sheets/columns/IFonteGrade.h"
#include "shell/ui/Qt.h"

namespace zezav {

ModeloTextoGrade::ModeloTextoGrade(const IFonteGrade& fonte, QObject* pai)
    : QAbstractTableModel(pai), mFonte(fonte), mLinhas(fonte.linhasGrade()), mColunas(fonte.colunasGrade()) {}

int ModeloTextoGrade::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : mLinhas; }

int ModeloTextoGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : mColunas; }

QVariant ModeloTextoGrade::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid()) return {};
    const int linha = linhaArray(indice), coluna = indice.column();
    switch (papel) {
        case Qt::DisplayRole: return qt(mFonte.textoExibido(linha, coluna));
        case Qt::EditRole: return qt(mFonte.textoCelula(linha, coluna));
        case Qt::ForegroundRole:
            if (const auto cor = mFonte.corTexto(linha, coluna)) return QBrush(QColor::fromRgb(*cor));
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
    auto it = mCabecalho.find({secao, papel});
    if (it != mCabecalho.end()) return it->second;
    // Long captions wrap onto the header's second line.
    if (papel == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}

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

void ModeloTextoGrade::atualizar() {
    if (mFonte.linhasGrade() != mLinhas || mFonte.colunasGrade() != mColunas) {
        beginResetModel();
        mLinhas = mFonte.linhasGrade();
        mColunas = mFonte.colunasGrade();
        endResetModel();
        return;
    }
    if (mLinhas > 0 && mColunas > 0) emit dataChanged(index(0, 0), index(mLinhas - 1, mColunas - 1));
    if (mColunas > 0) emit headerDataChanged(Qt::Horizontal, 0, mColunas - 1);
}

}  // namespace zezav
