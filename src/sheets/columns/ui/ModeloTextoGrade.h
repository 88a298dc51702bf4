#pragma once
// The desktop's model of a sheet grid: a QAbstractTableModel over any IFonteGrade, the 1-based
// text array every sheet grid keeps (Qt row i is array row i + 1; Qt column c is array column c).
// It paints the source's display texts and colours, offers its raw text to the editor, marks
// the cells the source lets be edited, and reads every cell from the source. It never writes:
// setData refuses, an edit is committed by the grid's own cycle (VisaoGrade, DelegadoEdicaoGrade).
//
// atualizar() tells the views what changed since the last time, and only that: it keeps what
// each cell and caption showed, so that a change of the current row or of a button, which
// changes no text, tells nothing, a row added or removed is told as such (the rows before and
// after it as they were), and a changed row alone is repainted. Whatever measures the texts (the
// column fit) then measures only those rows.
//
// Used by the monthly grids; the product calculation grid and, read-only, the list sheets'
// grids use it over their own sources. Header styles (font, colour) may be set per column
// with setHeaderData.

#include <QAbstractTableModel>
#include <QFont>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    // The source's array may have changed: the rows whose texts or colours changed are told
    // changed, rows that came or went between rows that stayed are told inserted or removed, the
    // captions that changed are told changed (an open editor stays). When the number of columns
    // changed the model is reset instead.
    void atualizar();

    // Array row and column of an index, and the index of an array cell.
    static int linhaArray(const QModelIndex& indice) { return indice.row() + 1; }
    QModelIndex indiceArray(int linha, int coluna) const { return index(linha - 1, coluna); }

private:
    // What a cell showed when the views were last told.
    struct Celula {
        std::string texto;
        std::optional<std::uint32_t> cor;
        bool operator==(const Celula&) const = default;
    };
    std::vector<Celula> lerFonte(int linhas) const;
    std::vector<std::string> lerTitulos() const;
    bool linhasIguais(const std::vector<Celula>& a, int linhaA, const std::vector<Celula>& b, int linhaB) const;

    const IFonteGrade& mFonte;
    int mLinhas = 0, mColunas = 0;
    std::vector<Celula> mCelulas;  // row by row
    std::vector<std::string> mTitulos;
    // False until the first atualizar(): the source may not be ready when the model is made.
    bool mConhecido = false;
    // True while atualizar() tells of rows that came or went: the cells are read from what was
    // told, not from the source, which holds its new rows already.
    bool mAtualizando = false;
    std::map<std::pair<int, int>, QVariant> mCabecalho;
};

}  // namespace zezav
