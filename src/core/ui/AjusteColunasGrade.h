#pragma once
// A table view's columns fitted to the width it has by the rule of core/LargurasColunas: this
// piece measures each column (its caption on one line, the caption's longest word, its longest
// cell text, in the fonts the view draws them with, margins included) and applies the widths the
// rule gives whenever the viewport changes size. The captions wrap, and the header grows to show
// every line of a wrapped caption.
//
// The measures follow the model's changes: a row added, removed or changed is measured alone
// (each row's width is kept, so that the longest is still known once the longest row goes), a
// caption changed is measured alone, and only a reset, a new order of the rows or a change of
// the columns measures everything again. A change that leaves every text as it was measures
// nothing and applies nothing.
//
// Once the user sizes a column himself (a drag of a section's edge, a double click on it), the
// widths are his: nothing is fitted any more. A size the program itself gives a section (a
// stretched section, the header's own relayout, a column hidden or shown) is no user's sizing.

#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "core/LargurasColunas.h"

class QModelIndex;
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

    // The cells measured since the grid was given to the fit: what its changes cost.
    long long celulasMedidas() const { return mCelulasMedidas; }
    // True once the user has sized a column.
    bool manual() const { return mManual; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // What is known of a column: its caption's measures, the text width of each row and how many
    // rows have each width (the longest is the last).
    struct Medida {
        bool medida = false;
        int titulo = 0, palavra = 0;
        Coluna descricao;
        std::vector<int> linhas;
        std::map<int, int> contagem;
    };

    void medirTudo();
    void medirColuna(int coluna);
    void medirTitulos(int primeira, int ultima);
    void inserirLinhas(int primeira, int ultima);
    void removerLinhas(int primeira, int ultima);
    void mudarCelulas(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis);
    int larguraCelula(int linha, int coluna);
    void contar(Medida& m, int largura, int quanto);
    bool precisaMedir(int coluna) const;
    // The rule's view of the columns from what is known; true when it differs from the last one
    // applied.
    bool atualizarColunas();
    void aplicar();
    void aplicarSeMudou();

    QTableView* mGrade;
    Descricao mDescricao;
    QFontMetricsF mMetricaCelula;
    QHash<QString, int> mLargurasTexto;  // each text's width in the grid's font
    std::vector<Medida> mMedidas;
    std::vector<LarguraColuna> mColunas;
    int mAlturaCabecalho = 0;
    long long mCelulasMedidas = 0;
    bool mAplicando = false;
    bool mManual = false;
    bool mPressionado = false;
};

}  // namespace zezav
