/*
 * Shows a list array in a table view and translates between the view's rows, counted from 0, and
 * the array's, counted from 1. The model formats cells when the view asks for them, leaving the
 * stored text untouched. Selection changes reach the tracker first, which keeps their order, and
 * then go out as selecaoAlterada, so a listener that calls selecionadas reads the updated order.
 * Replacing the array resets the model, which empties both the selection and the tracker.
 */
#include "statement/ui/GradeLista.h"

#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "core/ui/AjusteColunasGrade.h"
#include "statement/S_FormLista.h"

namespace zezav {

QStringList colunasListaDemonstrativos() {
    return {QStringLiteral("CNPJ"),          QStringLiteral("Periodicidade de Entrega"), QStringLiteral("Mês/Ano"),
            QStringLiteral("Nome Empresarial"), QStringLiteral("Situação"), QStringLiteral("Data do Evento"),
            QStringLiteral("Tipo")};
}

ModeloGradeLista::Formatador formatadorListaDemonstrativos(std::shared_ptr<S_FormLista> servico, bool brancoMantido) {
    // The service is captured by shared pointer, so it lives as long as the model holding this
    // formatter.
    return [servico, brancoMantido](int coluna, const std::string& texto) {
        // An empty text counts as blank too: find_first_not_of finds nothing in it.
        if (brancoMantido && texto.find_first_not_of(" \t") == std::string::npos) return texto;
        return servico->formataColuna(coluna, texto);
    };
}

// ==================================================================== model

ModeloGradeLista::ModeloGradeLista(QStringList colunas, Formatador formatar, QObject* pai)
    : QAbstractTableModel(pai), mColunas(std::move(colunas)), mFormatar(std::move(formatar)) {}

void ModeloGradeLista::matriz(MatrizLista m) {
    // The reset makes attached views drop their indexes, selection and current row, which could
    // otherwise point past the end of a shorter array.
    beginResetModel();
    mMatriz = std::move(m);
    endResetModel();
}

void ModeloGradeLista::valor(int linha, int coluna, std::string texto) {
    mMatriz.valor(linha, coluna, std::move(texto));
    // The whole row is announced, not just the cell. With no columns, std::max keeps the last
    // index from being built with column -1.
    Q_EMIT dataChanged(index(linha - 1, 0), index(linha - 1, std::max(0, columnCount() - 1)));
}

// A valid parent is a cell, and cells have no children in a flat table; without the zero here and
// in columnCount the model would look like a tree.
int ModeloGradeLista::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : mMatriz.linhas(); }

int ModeloGradeLista::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(mColunas.size());
}

QVariant ModeloGradeLista::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= mMatriz.linhas() || indice.column() >= columnCount()) return {};
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    // Rows shift by one and columns do not: the view's cell (0, 2) is the array's (1, 2).
    const std::string& guardado = mMatriz.valor(indice.row() + 1, indice.column());
    return QString::fromStdString(mFormatar ? mFormatar(indice.column(), guardado) : guardado);
}

QVariant ModeloGradeLista::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Horizontal) return secao >= 0 && secao < mColunas.size() ? mColunas[secao] : QVariant();
    return secao + 1;
}

// ==================================================================== selection order

RastreadorSelecao::RastreadorSelecao(QItemSelectionModel* selecao, QObject* pai) : QObject(pai) {
    connect(selecao, &QItemSelectionModel::selectionChanged, this, &RastreadorSelecao::alterada);
    // A model reset clears the selection without emitting selectionChanged, so the tracker has to
    // listen for the reset itself or it would keep rows of the previous array.
    connect(selecao->model(), &QAbstractItemModel::modelReset, this, &RastreadorSelecao::limpar);
}

// The signal carries only what changed, as cells. Collecting row numbers in a set reduces a row's
// cells to one entry and sorts them. With {4, 1} tracked, dropping 4 and adding 2 and 0 together
// gives {1, 0, 2}.
void RastreadorSelecao::alterada(const QItemSelection& selecionadas, const QItemSelection& desmarcadas) {
    auto linhasDe = [](const QItemSelection& s) {
        std::set<int> r;
        for (const auto& i : s.indexes()) r.insert(i.row());
        return r;
    };
    auto* modelo = qobject_cast<QItemSelectionModel*>(sender());
    for (int l : linhasDe(desmarcadas)) {
        // A row leaves only when no cell of it stays selected.
        if (modelo && modelo->isRowSelected(l, {})) continue;
        mLinhas.erase(std::remove(mLinhas.begin(), mLinhas.end(), l), mLinhas.end());
    }
    // A row already tracked keeps its place, so a further cell of it being selected neither
    // duplicates nor moves it.
    for (int l : linhasDe(selecionadas))
        if (std::find(mLinhas.begin(), mLinhas.end(), l) == mLinhas.end()) mLinhas.push_back(l);
}

// ==================================================================== grid

GradeLista::GradeLista(ModeloGradeLista::Formatador formatar, bool selecaoMultipla, QWidget* pai, QStringList colunas)
    : QTableView(pai), mModelo(new ModeloGradeLista(std::move(colunas), std::move(formatar), this)) {
    // setModel creates the selection model that the tracker and the connections below attach to,
    // so it has to come first.
    setModel(mModelo);
    // Created before the grid's own connection to selectionChanged: slots run in the order they
    // were connected, so the tracker is up to date when selecaoAlterada goes out.
    mRastreador = new RastreadorSelecao(selectionModel(), this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(selecaoMultipla ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the dialog's next control; the arrows walk the rows.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    // The columns fit the grid's width: each as wide as its caption and its longest text where
    // there is room, the captions wrapping where there is not.
    new AjusteColunasGrade(this);
    // Both signals are needed because the current row can move while the selection stays, and the
    // reverse.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT selecaoAlterada(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Q_EMIT selecaoAlterada(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) Q_EMIT linhaEscolhida(i.row() + 1);
    });
}

void GradeLista::atribuirMatriz(MatrizLista m) {
    mModelo->matriz(std::move(m));
    // Emitted by hand, since the reset clears selection and current row silently.
    Q_EMIT selecaoAlterada();
}

int GradeLista::linhaAtual() const {
    const QModelIndex i = selectionModel()->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

std::vector<int> GradeLista::selecionadas() const {
    std::vector<int> r;
    for (int l : mRastreador->linhas()) r.push_back(l + 1);
    return r;
}

void GradeLista::selecionar(const std::vector<int>& linhas) {
    selectionModel()->clearSelection();
    for (int l : linhas) {
        if (l < 1 || l > mModelo->rowCount()) continue;
        // Rows are selected one call at a time so that each raises its own change and the tracker
        // follows the given order: {5, 2} is tracked as 4, 1. A single combined selection would
        // arrive sorted. Listeners therefore also hear selecaoAlterada for the intermediate
        // states.
        selectionModel()->select(mModelo->index(l - 1, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    Q_EMIT selecaoAlterada();
}

void marcaDesmarcaTodas(GradeLista& grade, QWidget& ok) {
    const auto r = S_FormLista::marcaDesmarcaTodas(static_cast<int>(grade.selecionadas().size()),
                                                   grade.modelo()->rowCount(), grade.matriz().linhas());
    grade.selecionar(r.selecionadas);
    // Set after selecionar, so this state prevails over whatever a selecaoAlterada listener did to
    // the button meanwhile. An empty r.ok leaves the button alone.
    if (r.ok) ok.setEnabled(*r.ok);
}

}  // namespace zezav
