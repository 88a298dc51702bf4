// The print dialog's rules without a display: the order of the list, the check-box rule, the
// Ok rule, "Todos" and the two selections, as sequences of user events.
#include <gtest/gtest.h>

#include <functional>

#include "printing/ModeloImprimirDemonstrativo.h"

namespace {

using namespace zezav;

// The storage name strings together the five arguments, so no two rows of lista() share one and a
// chosen row can be recognised by its file name alone. The first row of lista() gets "/d/" +
// "BETA" + "200903" + "0" + "1" + "22222222000100".
std::shared_ptr<V_DemonstrativoLista> linha(const std::string& nome, const std::string& periodicidade,
                                            const std::string& mesAno, const std::string& tipo, const std::string& cnpj) {
    auto l = std::make_shared<V_DemonstrativoLista>();
    l->NomeEmpresarial(nome);
    l->Periodicidade(periodicidade);
    l->MesAno(mesAno);
    l->Tipo(tipo);
    l->CNPJ(cnpj);
    l->NomeArquivoArmazenamento("/d/" + nome + mesAno + tipo + periodicidade + cnpj);
    return l;
}

// The rows go in out of order, so the model has to sort them. The semiannual 200906 row also has a
// later month than the monthly 200905 row, which shows that the periodicity is compared before the
// month.
ColecaoDemonstrativosLista lista() {
    ColecaoDemonstrativosLista l;
    l.Add(linha("BETA", "1", "200903", "0", "22222222000100"));
    l.Add(linha("ALFA", "2", "200906", "0", "11111111000100"));
    l.Add(linha("ALFA", "1", "200905", "0", "11111111000100"));
    l.Add(linha("ALFA", "1", "200906", "0", "11111111000100"));
    l.Add(linha("ALFA", "1", "200906", "1", "11111111000100"));
    return l;
}

// Also the expected result in the cases where the box stays checked: Ok then returns these four
// names in this order.
const std::vector<std::string> cPASTAS = {"CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES"};

TEST(ModeloImprimir, OrdemDaLista) {
    ModeloImprimirDemonstrativo m;
    m.AtribuirLista(lista());
    std::vector<std::string> ordem;
    // Rows and columns of the matrix count from 1. Columns 3, 1, 2 and 6 hold the name,
    // periodicity, month and type, so each string reads in the order of the sort keys.
    for (int l = 1; l <= m.matriz().linhas(); ++l)
        ordem.push_back(m.matriz().valor(l, 3) + " " + m.matriz().valor(l, 1) + " " + m.matriz().valor(l, 2) + " " +
                        m.matriz().valor(l, 6));
    // Name, monthly before semiannual, the latest month first, the rectifying before the original.
    EXPECT_EQ(ordem, (std::vector<std::string>{"ALFA 1 200906 1", "ALFA 1 200906 0", "ALFA 1 200905 0", "ALFA 2 200906 0",
                                               "BETA 1 200903 0"}));
}

// What the dialog would show after the last event of a case: box checked, box enabled, folder grid
// enabled, Ok enabled.
struct Estado {
    bool caixa, caixaHabilitada, pastas, ok;
};

struct Caso {
    const char* nome;
    std::function<void(ModeloImprimirDemonstrativo&)> eventos;
    Estado estado;
    std::vector<int> demonstrativos;  // rows chosen with Ok (empty: Ok not pressed)
    // Folder names expected after Ok, in order. Like the rows above, they are left empty where Ok
    // stays disabled, because the loop stops before comparing them.
    std::vector<std::string> pastas;
};

TEST(ModeloImprimir, RegrasDaCaixaEDoOk) {
    using M = ModeloImprimirDemonstrativo;
    const Caso casos[] = {
        {"novo", [](M&) {}, {true, false, false, false}, {}, {}},
        {"um demonstrativo", [](M& m) { m.selecaoDemonstrativosAlterada({2}); }, {true, true, false, true}, {2}, cPASTAS},
        {"desmarcada sem pasta",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({2});
             // With one statement selected the box may be cleared. That opens the folder grid and
             // turns Ok off until a folder is chosen.
             m.caixaAlterada(false);
         },
         {false, true, true, false},
         {},
         {}},
        {"uma pasta escolhida",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({2});
             m.caixaAlterada(false);
             m.selecaoPastasAlterada({3});
         },
         {false, true, true, true},
         {2},
         {"COFINS"}},
        {"pastas na ordem da seleção",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({1});
             m.caixaAlterada(false);
             // Positions count from 1, and the order of the choice is kept: 4 then 1 gives
             // INFORMAÇÕES before CADASTRO.
             m.selecaoPastasAlterada({4, 1});
         },
         {false, true, true, true},
         {1},
         {"INFORMAÇÕES", "CADASTRO"}},
        {"um segundo demonstrativo marca a caixa e limpa as pastas",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({2});
             m.caixaAlterada(false);
             m.selecaoPastasAlterada({3, 2});
             // A second statement checks the box again and locks it. The folders 3 and 2 chosen
             // before are dropped, so the result is the full list.
             m.selecaoDemonstrativosAlterada({2, 5});
         },
         {true, false, false, true},
         {2, 5},
         cPASTAS},
        {"marcada de novo limpa as pastas",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({4});
             m.caixaAlterada(false);
             m.selecaoPastasAlterada({1});
             m.caixaAlterada(true);
         },
         {true, true, false, true},
         {4},
         cPASTAS},
        {"demonstrativos na ordem da seleção",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({3});
             m.selecaoDemonstrativosAlterada({3, 1});
         },
         {true, false, false, true},
         {3, 1},
         cPASTAS},
        {"nenhum selecionado",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({1});
             m.selecaoDemonstrativosAlterada({});
         },
         {true, false, false, false},
         {},
         {}},
        {"Todos com alguns seleciona todos",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({2});
             m.selecaoDemonstrativosAlterada(m.todos());
         },
         {true, false, false, true},
         {1, 2, 3, 4, 5},
         cPASTAS},
        {"Todos outra vez limpa",
         [](M& m) {
             m.selecaoDemonstrativosAlterada(m.todos());
             // The second call finds the five rows already selected and returns none, so the
             // button works as a toggle.
             m.selecaoDemonstrativosAlterada(m.todos());
         },
         {true, false, false, false},
         {},
         {}},
        {"pasta com a grade desabilitada não conta",
         [](M& m) {
             m.selecaoDemonstrativosAlterada({1});
             // The box is still checked here, so the folder event must change nothing.
             m.selecaoPastasAlterada({2});
         },
         {true, true, false, true},
         {1},
         cPASTAS},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloImprimirDemonstrativo m;
        m.AtribuirPastas(cPASTAS);
        m.AtribuirLista(lista());
        c.eventos(m);
        EXPECT_EQ(m.caixaMarcada(), c.estado.caixa);
        EXPECT_EQ(m.caixaHabilitada(), c.estado.caixaHabilitada);
        EXPECT_EQ(m.pastasHabilitadas(), c.estado.pastas);
        EXPECT_EQ(m.okHabilitado(), c.estado.ok);
        // Both selections stay null until ok() runs, even where Ok is enabled.
        EXPECT_EQ(m.SelecaoDemonstrativo(), nullptr);
        EXPECT_EQ(m.SelecaoPasta(), nullptr);
        if (!m.okHabilitado()) continue;
        m.ok();
        ASSERT_TRUE(m.SelecaoDemonstrativo() && m.SelecaoPasta());
        std::vector<std::string> arquivos, esperados;
        for (const auto& e : *m.SelecaoDemonstrativo()) arquivos.push_back(e.valor->NomeArquivoArmazenamento());
        // Column 8 is the storage name. The row numbers refer to the sorted matrix, not to the
        // order in lista().
        for (int l : c.demonstrativos) esperados.push_back(m.matriz().valor(l, 8));
        EXPECT_EQ(arquivos, esperados);
        std::vector<std::string> pastas;
        for (const auto& e : *m.SelecaoPasta()) pastas.push_back(e.valor);
        EXPECT_EQ(pastas, c.pastas);
    }
}

TEST(ModeloImprimir, ListaVaziaNuncaHabilitaOOk) {
    ModeloImprimirDemonstrativo m;
    m.AtribuirPastas(cPASTAS);
    m.AtribuirLista({});
    EXPECT_EQ(m.matriz().linhas(), 0);
    EXPECT_TRUE(m.todos().empty());
    m.selecaoDemonstrativosAlterada(m.todos());
    EXPECT_FALSE(m.okHabilitado());
}

}  // namespace
