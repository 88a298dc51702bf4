// Every classification the shipped profile table offers: its profile built from the shipped
// tables, the line rules given to every month and column of every line sheet. Every line must
// get a state, and every calculation and carried value must point at lines and sheets that
// exist in that profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/EnderecoCelula.h"
#include "model/PerfisDistribuidos.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/PerfilChave.h"
#include "model/regras/RegrasLinha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"

namespace zezav {
namespace {

// Collects the item numbers in table order. A sheet with no line table gives an empty vector, so
// callers must check for that before relying on it.
std::vector<int> itens(const Ficha& ficha) {
    std::vector<int> v;
    if (ficha.Linhas())
        for (const auto& e : *ficha.Linhas()) v.push_back(e.valor->Item());
    return v;
}

// Product sheets are told apart by number because they are checked over three fixed rows, not over
// the lines of a line table.
bool fichaProduto(const std::string& n) {
    for (auto f : {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"})
        if (n == f) return true;
    return false;
}

using RegrasNosPerfis = teste::ComProgramaDistribuido;

// ASSERT guards what later steps dereference or depend on and ends the whole test at once. EXPECT
// is used for the findings themselves, so one run can report several bad cells.
TEST_F(RegrasNosPerfis, TodaClassificacaoOferecidaTemLinhasEOperacoesValidas) {
    std::vector<teste::PerfilOferecido> classificacoes;
    teste::lerPerfisOferecidos(classificacoes);
    ASSERT_FALSE(classificacoes.empty()) << "Perfis.xml sem perfis";
    auto servicoFicha = std::make_shared<S_Ficha>();
    S_Perfil servicoPerfil;
    servicoPerfil.ServicoFicha(servicoFicha);
    const int cMESES = 6;

    for (const teste::PerfilOferecido& cl : classificacoes) {
        const PerfilChave& chave = cl.chave;
        const ChaveAspectoLinha& aspecto = cl.aspecto;
        // Carried into every message below, since the loops alone would not show which
        // classification failed.
        const std::string onde = "perfil " + cl.numero + " (qualificação " + chave.TipoContribuinte() +
                                 ", entidade " + chave.TipoEntidade() + ", regime " + chave.Regime() +
                                 ", importação " + chave.RegimeApuracaoCreditosImportacao() + ")";
        auto perfil = servicoPerfil.obterPorChave(chave);
        ASSERT_TRUE(perfil) << onde;
        // An empty string means the classification is accepted; anything else is a message code.
        ASSERT_EQ(S_Ficha::validarEnquadramentoRegras(aspecto), "") << onde;

        int fichasComRegras = 0;
        for (const auto& entrada : perfil->Fichas()) {
            const Ficha& ficha = *entrada.valor;
            const std::string numero = ficha.Numero();
            const bool produto = fichaProduto(numero);
            // Sheets that are neither product sheets nor covered by line rules have nothing to
            // check here.
            if (!produto && !regrasDaFicha(numero)) continue;
            ++fichasComRegras;
            std::vector<int> linhas = produto ? std::vector<int>{1, 2, 3} : itens(ficha);
            ASSERT_FALSE(linhas.empty()) << onde << ": ficha " << numero << " sem linhas";

            // Line sheets: the sheet's own value store, sized by the catalogue. Product
            // sheets: an inner store of three product rows, as the product sheet makes it.
            E_FichaGenericoColunas inner;
            auto* proprio = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
            // Must come before the next line, which dereferences the cast result for every sheet
            // that is not a product sheet.
            ASSERT_TRUE(produto || proprio) << onde << ": ficha " << numero << " sem quadro de valores";
            // For a line sheet this refers to the profile's own store, so the setup below changes
            // the profile's sheet, not a copy.
            E_FichaGenericoColunas& conteudo = produto ? inner : *proprio;
            if (produto) {
                // The inner store starts blank and needs its number, columns and rows before the
                // types are set.
                conteudo.NumeroFicha(numero);
                conteudo.Colunas(ficha.Colunas());
                conteudo.Linhas(3);
            }
            conteudo.Meses(cMESES);
            // The mask gives the width of the line numbers in the rule lists: "001" for product
            // rows, "01" for other lines.
            conteudo.definirTiposDasLinhas(linhas, produto ? "000" : "00",
                                           servicoFicha->regraAspectoLinha(numero, aspecto, produto ? 3 : 0));

            for (int m = 1; m <= cMESES; ++m)
                for (int c = 1; c <= ficha.Colunas(); ++c) {
                    const std::string aqui = onde + ": ficha " + numero + " mês " + std::to_string(m) +
                                             " coluna " + std::to_string(c);
                    for (std::size_t p = 1; p <= linhas.size(); ++p) {
                        // The first argument is the 1-based position in the line list, not the
                        // line number. The second runs through the months: in a sheet of 3
                        // columns, month 2 column 1 is (2 - 1) * 3 + 1 = 4.
                        const std::string estado = conteudo.tipoLinha(static_cast<int>(p), (m - 1) * ficha.Colunas() + c);
                        EXPECT_TRUE(estado == "LC" || estado == "LNC" || estado == "LCA" || estado == "LCNA" ||
                                    estado == "LTA" || estado == "LTNA")
                            << aqui << " linha " << linhas[p - 1] << ": " << estado;
                    }
                    for (const auto& op : conteudo.obterCalculosTransportes(m, c)) {
                        for (const ReferenciaCelula& o : referenciasDaFormula(op.valor->Formula())) {
                            // A reference that names no sheet reads from the sheet being checked.
                            const Ficha* origem = o.ficha.empty() ? &ficha : perfil->ObterFichaPorNumero(o.ficha);
                            ASSERT_NE(origem, nullptr) << aqui << ": " << op.valor->Formula() << " lê ficha ausente";
                            // A product sheet used as a source is held to the same three rows it
                            // is given when checked itself.
                            const auto linhasOrigem = fichaProduto(origem->Numero()) ? std::vector<int>{1, 2, 3}
                                                                                      : itens(*origem);
                            EXPECT_NE(std::find(linhasOrigem.begin(), linhasOrigem.end(), o.linha), linhasOrigem.end())
                                << aqui << ": " << op.valor->Formula() << " lê linha ausente " << o.linha;
                            // Column 0 means the reference names none and reads the result's own
                            // column. Such a reference from column 3 to a sheet of one column
                            // therefore fails here.
                            const int coluna = o.coluna ? o.coluna : c;
                            EXPECT_LE(coluna, origem->Colunas()) << aqui << ": " << op.valor->Formula();
                        }
                    }
                }
        }
        // Without this count, a profile whose sheets were all skipped would pass with nothing
        // checked.
        EXPECT_GT(fichasComRegras, 0) << onde;
    }
}

// The rate of a calculation "... * 0,0165" as a caption writes it ("1,65"); "" for a formula
// that does not end in a rate.
std::string taxaEmPercentual(const std::string& formula) {
    // Anchored at the end, so a rate in the middle of a formula is not taken. The group holds only
    // the digits after "0,".
    static const std::regex taxa(R"(\* 0,(\d+)$)");
    std::smatch m;
    if (!std::regex_search(formula, m, taxa)) return {};
    // The first two decimals are the whole percent: "0165" splits into "01" and "65" and gives
    // "1,65"; "076" gives "7,6". A lone digit is padded, "1" to "10", which also keeps substr(2)
    // from throwing.
    std::string d = m[1].str() + (m[1].length() < 2 ? "0" : "");  // hundredths first
    // Stripping stops at one digit, so "0065" becomes "0,65" and not ",65".
    std::string inteiro = d.substr(0, 2), fracao = d.substr(2);
    while (inteiro.size() > 1 && inteiro.front() == '0') inteiro.erase(0, 1);
    while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
    // No comma when nothing is left after it: "01" gives "1".
    return fracao.empty() ? inteiro : inteiro + "," + fracao;
}

// A line computed as a rate of a base says so in the line table, with the rates its rules
// use and no other: the caption's "n%" are exactly the rates of the line's calculations,
// over every column and every classification the rules distinguish.
TEST_F(RegrasNosPerfis, LegendaDaLinhaNomeiaAsTaxasDoCalculo) {
    DocumentoTabela doc;
    ASSERT_TRUE(doc.carregar(lerTextoTabela(Programa::caminhoTabela("Linhas.xml").string())));
    // Keyed by sheet and item number; if a pair occurs twice, the later caption replaces the
    // earlier one.
    std::map<std::pair<std::string, int>, std::string> legendas;
    for (const auto& linha : doc.linhas())
        legendas[{linha.atributo("Ficha"), std::stoi(linha.filho("ITEM"))}] = linha.filho("TELA");
    // The group leaves out the percent sign, so the text compares directly with taxaEmPercentual.
    // The comparison is textual: a caption with "7,60%" would not match "7,6".
    static const std::regex percentual(R"((\d+(?:,\d+)?)%)");

    for (const char* ficha : {"06A", "06B", "07A", "07B", "08A", "08B", "08C", "16A", "16B", "17A", "17B",
                              "18A", "18B", "18C", "15A", "15B", "25A", "25B"}) {
        const RegrasFicha* regras = regrasDaFicha(ficha);
        ASSERT_NE(regras, nullptr) << ficha;
        // Rates gathered per line over all combinations; the set merges the repeats.
        std::map<int, std::set<std::string>> calculadas;
        // 3 * 6 * 14 * 3 = 756 combinations per sheet. Only operations of type 'C' that end in a
        // rate add to the sets.
        for (int coluna = 1; coluna <= 3; ++coluna)
            for (int q = 1; q <= 6; ++q)
                for (int t = 0; t <= 13; ++t)
                    for (int r = 1; r <= 3; ++r)
                        for (const auto& o : aplicarRegras(*regras, coluna, Enquadramento{q, t, r}).operacoes)
                            if (o.tipo == 'C')
                                if (auto taxa = taxaEmPercentual(o.formula); !taxa.empty()) calculadas[o.linha].insert(taxa);
        for (const auto& [chave, legenda] : legendas) {
            if (chave.first != ficha) continue;
            std::set<std::string> nomeadas;
            for (std::sregex_iterator i(legenda.begin(), legenda.end(), percentual), fim; i != fim; ++i)
                nomeadas.insert((*i)[1].str());
            // Indexing creates an empty set for a line without a rate, so a caption that names a
            // percentage there fails, while a caption without one passes.
            EXPECT_EQ(nomeadas, calculadas[chave.second]) << ficha << " linha " << chave.second << ": " << legenda;
        }
    }
}

}  // namespace
}  // namespace zezav
