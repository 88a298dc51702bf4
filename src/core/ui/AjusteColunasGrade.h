#pragma once
// A table view's columns fitted to the width it has by the rule of core/LargurasColunas: this
// piece measures each column (its caption on one line, the caption's longest word, its longest
// cell text, in the fonts the view draws them with, margins included) and applies the widths the
// rule gives whenever the viewport changes size. The measures are taken once per change of the
// model's contents (rows added or removed, cells or captions changed, the model reset), not per
// resize. The captions wrap, and the header grows to show every line of a wrapped caption.
//
// Once the user sizes a column himself, the widths are his: nothing is fitted any more.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/LargurasColunas.h"

class QTableView;

namespace zezav {

class AjusteColunasGrade : public QObject {
public:
    // What the grid's owner tells of a column beyond its caption and cells.
    struct Coluna {
        int formulario = 0;   // the form's width (pixels; 0: none)
        bool valor = false;   // an amount column
        QString maiorValor;   // an amount column's largest amount: it stands for the cells
    };
    using Descricao = std::function<Coluna(int coluna)>;

    // The grid keeps its model: columns are described as they are measured. Without a
    // description every column is a text column with no width of the form's.
    explicit AjusteColunasGrade(QTableView* grade, Descricao descricao = {});

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void medir();
    void aplicar();

    QTableView* mGrade;
    Descricao mDescricao;
    std::vector<LarguraColuna> mColunas;
    std::vector<QString> mTitulos;
    int mAlturaCabecalho = 0;
    bool mAplicando = false;
    bool mManual = false;
};

}  // namespace zezav
