#pragma once
// The desktop's model of a sheet grid: a QAbstractTableModel over any IFonteGrade, the 1-based
// text array every sheet grid keeps (Qt row i is array row i + 1; Qt column c is array column c).
// It paints the source's display texts and colours, offers its raw text to the editor, marks
// the cells the source lets be edited, and keeps no text of its own: atualizar() repaints
// everything from the source. It never writes: setData refuses, an edit is committed by the
// grid's own cycle (VisaoGrade, DelegadoEdicaoGrade).
//
// Used by the monthly grids; the product calculation grid and, read-only, the list sheets'
// grids use it over their own sources. Header styles (font, colour) may be set per column
// with setHeaderData.

#include <QAbstractTableModel>
#include <QFont>

#include <map>
#include <utility>

namespace zezav {

class IFonteGrade;

class ModeloTextoGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    // The source is not owned and outlives the model.
    explicit ModeloTextoGrade(const IFonteGrade& fonte, QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    // Keeps a header role (font, colours, alignment) of a column; the caption stays the source's.
    bool setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // The source's array changed: every cell and caption is painted again (an open editor stays).
    // When the array's size changed the model is reset instead.
    void atualizar();

    // Array row and column of an index, and the index of an array cell.
    static int linhaArray(const QModelIndex& indice) { return indice.row() + 1; }
    QModelIndex indiceArray(int linha, int coluna) const { return index(linha - 1, coluna); }

private:
    const IFonteGrade& mFonte;
    int mLinhas = 0, mColunas = 0;
    std::map<std::pair<int, int>, QVariant> mCabecalho;
};

}  // namespace zezav
