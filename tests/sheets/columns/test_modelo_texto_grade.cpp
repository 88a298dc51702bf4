// The text-array model tells the views what changed in its source since the last time, and only
// that: nothing when no text, colour or caption changed (a move of the current row, a button
// that changes nothing), a row added or removed as such, a changed row alone, a changed caption
// alone, and a reset when the columns changed. The model's own signals stay consistent (Qt's
// model tester aborts otherwise).
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheets/columns/IFonteGrade.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"

namespace {

using namespace zezav;

// An in-memory source whose public fields the cases edit in place. The model is built on this very
// object, so a change made through mudar is there to be read at the next atualizar call. The test
// declares it before the model, which makes it outlive the model.
struct Fonte : IFonteGrade {
    std::vector<std::string> titulos{"Texto", "Valor"};
    std::vector<std::vector<std::string>> linhas;
    std::map<std::pair<int, int>, std::uint32_t> cores;
    int linhasGrade() const override { return static_cast<int>(linhas.size()); }
    int colunasGrade() const override { return static_cast<int>(titulos.size()); }
    // Rows are counted from 1 and columns from 0, so row 1 reads linhas[0]. There is no bounds
    // check: row 0, or a column the row's vector lacks, would index outside the vector.
    std::string textoCelula(int linha, int coluna) const override {
        return linhas[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna)];
    }
    // The key is the pair as asked for, with the row from 1: cores[{4, 1}] colours the fourth row,
    // which the model reports as row 3. A cell without an entry answers with an empty optional,
    // not with colour 0.
    std::optional<std::uint32_t> corTexto(int linha, int coluna) const override {
        const auto it = cores.find({linha, coluna});
        return it == cores.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
    }
    std::string tituloColuna(int coluna) const override { return titulos[static_cast<std::size_t>(coluna)]; }
};

TEST(ModeloTextoGrade, ContaSoOQueMudou) {
    struct Caso {
        std::string nome;
        std::function<void(Fonte&)> mudar;
        std::vector<std::string> sinais;
    };
    const auto linha = [](const std::string& t) { return std::vector<std::string>{t, "1,00"}; };
    // Every case starts from the six rows a to f, numbered 0 to 5 in the expected signals.
    // Inserting before begin() + 2 therefore gives 2-2, and push_back gives 6-6.
    const std::vector<Caso> casos = {
        {"nada mudou", [](Fonte&) {}, {}},
        {"linha incluída no meio", [&](Fonte& f) { f.linhas.insert(f.linhas.begin() + 2, linha("nova")); }, {"incluídas 2-2"}},
        {"linha incluída no fim", [&](Fonte& f) { f.linhas.push_back(linha("nova")); }, {"incluídas 6-6"}},
        {"primeira linha removida", [](Fonte& f) { f.linhas.erase(f.linhas.begin()); }, {"removidas 0-0"}},
        {"duas linhas do meio removidas", [](Fonte& f) { f.linhas.erase(f.linhas.begin() + 2, f.linhas.begin() + 4); },
         {"removidas 2-3"}},
        {"lista esvaziada", [](Fonte& f) { f.linhas.clear(); }, {"removidas 0-5"}},
        {"duas linhas distantes mudaram", [](Fonte& f) {
             // Rows 1 and 4 are not adjacent, so two ranges are expected. One range 1-4 would also
             // announce rows 2 and 3, which did not change.
             f.linhas[1][1] = "2,00";
             f.linhas[4][0] = "outra";
         }, {"mudadas 1-1", "mudadas 4-4"}},
        {"duas linhas vizinhas mudaram", [](Fonte& f) {
             // Adjacent changed rows are expected as a single range, 2-3, not as two signals.
             f.linhas[2][1] = "2,00";
             f.linhas[3][1] = "2,00";
         }, {"mudadas 2-3"}},
        {"cor de uma célula", [](Fonte& f) { f.cores[{4, 1}] = 0xFF0000; }, {"mudadas 3-3"}},
        {"título de uma coluna", [](Fonte& f) { f.titulos[1] = "Valor do Mês"; }, {"título 1-1"}},
        {"colunas mudaram", [](Fonte& f) {
             // The new title raises colunasGrade to 3, so each row needs a third text as well;
             // without it textoCelula would read past the row's end.
             f.titulos.push_back("Outra");
             for (auto& l : f.linhas) l.push_back("x");
         }, {"reinício"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Fonte fonte;
        for (const char* t : {"a", "b", "c", "d", "e", "f"}) fonte.linhas.push_back(linha(t));
        ModeloTextoGrade modelo(fonte);
        // Attached before the first atualizar, so the initial load is checked for consistency too.
        QAbstractItemModelTester verificador(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The first call fills the model. It has to come before the connections below, or the
        // signals of the load would be counted among those of the case.
        modelo.atualizar();
        std::vector<std::string> sinais;
        const auto faixa = [&](const char* nome, int de, int ate) {
            sinais.push_back(std::string(nome) + " " + std::to_string(de) + "-" + std::to_string(ate));
        };
        QObject::connect(&modelo, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int de, int ate) { faixa("incluídas", de, ate); });
        QObject::connect(&modelo, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int de, int ate) { faixa("removidas", de, ate); });
        // A changed row is announced across its full width, from column 0 to the last one, even
        // when just one cell's text or colour differs.
        QObject::connect(&modelo, &QAbstractItemModel::dataChanged, [&](const QModelIndex& de, const QModelIndex& ate) {
            EXPECT_EQ(de.column(), 0);
            EXPECT_EQ(ate.column(), modelo.columnCount() - 1);
            faixa("mudadas", de.row(), ate.row());
        });
        QObject::connect(&modelo, &QAbstractItemModel::headerDataChanged, [&](Qt::Orientation, int de, int ate) { faixa("título", de, ate); });
        QObject::connect(&modelo, &QAbstractItemModel::modelReset, [&] { sinais.push_back("reinício"); });
        c.mudar(fonte);
        modelo.atualizar();
        EXPECT_EQ(sinais, c.sinais);
        // The model holds the source's array as it is now.
        ASSERT_EQ(modelo.rowCount(), fonte.linhasGrade());
        ASSERT_EQ(modelo.columnCount(), fonte.colunasGrade());
        // Model rows start at 0 and source rows at 1, hence r + 1.
        for (int r = 0; r < modelo.rowCount(); ++r)
            for (int col = 0; col < modelo.columnCount(); ++col)
                EXPECT_EQ(modelo.index(r, col).data().toString().toStdString(), fonte.textoCelula(r + 1, col));
        // Told once, a change is not told again.
        sinais.clear();
        modelo.atualizar();
        EXPECT_TRUE(sinais.empty());
    }
}

}  // namespace
