#pragma once
// The list grid of the selection dialogs (open, delete, and later backup, restore, print,
// delivery and transmission): a table view over a list array (statement/MatrizLista), one row
// per listed statement, each cell shown through S_FormLista::formataColuna.
//
// ModeloGradeLista is the table model; RastreadorSelecao keeps the selected rows in the order
// the user selected them (the view's own selection keeps no order); GradeLista joins both and
// speaks in array rows 1..N, as the list service does. The grid owns a copy of its array;
// atribuirMatriz replaces it (the dialog orders the array before handing it in).

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "statement/MatrizLista.h"

class QDialog;
class QItemSelection;
class QItemSelectionModel;
class QPushButton;

namespace zezav {

class S_FormLista;

// The seven columns every statement list shows, and their captions.
QStringList colunasListaDemonstrativos();

class ModeloGradeLista : public QAbstractTableModel {
    Q_OBJECT
public:
    // formatar gives a cell's display text from its column and stored text; the grid shows the
    // array's first colunas.size() columns under those captions.
    using Formatador = std::function<std::string(int coluna, const std::string& texto)>;
    ModeloGradeLista(QStringList colunas, Formatador formatar, QObject* pai = nullptr);

    void matriz(MatrizLista m);
    const MatrizLista& matriz() const { return mMatriz; }
    // Changes one cell of the array (row 1..N, column 0..13) and repaints its row; the
    // selection is kept.
    void valor(int linha, int coluna, std::string texto);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QStringList mColunas;
    Formatador mFormatar;
    MatrizLista mMatriz;
};

// The rows (0-based) of a selection model in the order they were selected: a row joins the end
// when it becomes selected and leaves when it is deselected; rows selected together join in
// ascending order. A reset of the model empties it.
class RastreadorSelecao : public QObject {
    Q_OBJECT
public:
    explicit RastreadorSelecao(QItemSelectionModel* selecao, QObject* pai = nullptr);
    const std::vector<int>& linhas() const { return mLinhas; }
    void limpar() { mLinhas.clear(); }

private:
    void alterada(const QItemSelection& selecionadas, const QItemSelection& desmarcadas);
    std::vector<int> mLinhas;
};

class GradeLista : public QTableView {
    Q_OBJECT
public:
    // selecaoMultipla: rows chosen with Ctrl and Shift (the delete and the multiple-choice
    // dialogs); otherwise one row at a time.
    GradeLista(ModeloGradeLista::Formatador formatar, bool selecaoMultipla, QWidget* pai = nullptr,
               QStringList colunas = colunasListaDemonstrativos());

    // Shows an array; nothing is current or selected afterwards.
    void atribuirMatriz(MatrizLista m);
    const MatrizLista& matriz() const { return mModelo->matriz(); }
    // The array row (1..N) of the current row; 0 when there is none.
    int linhaAtual() const;
    // The selected array rows in the order they were selected.
    std::vector<int> selecionadas() const;
    // Replaces the selection with these array rows, in this order.
    void selecionar(const std::vector<int>& linhas);
    ModeloGradeLista* modelo() const { return mModelo; }

Q_SIGNALS:
    // The current row or the selection changed.
    void selecaoAlterada();
    // A row was double-clicked.
    void linhaEscolhida(int linha);

private:
    ModeloGradeLista* mModelo;
    RastreadorSelecao* mRastreador;
};

// "&Todos" of the multiple-choice lists: selects every row and enables ok, or, when every row
// was selected, clears the selection and disables it (S_FormLista::marcaDesmarcaTodas).
void marcaDesmarcaTodas(GradeLista& grade, QWidget& ok);

// The display text of a statement list cell, through the list service (formataColuna). When
// brancoMantido, a cell blank after trimming keeps its text (the delete dialog).
ModeloGradeLista::Formatador formatadorListaDemonstrativos(std::shared_ptr<S_FormLista> servico,
                                                           bool brancoMantido = false);

}  // namespace zezav
