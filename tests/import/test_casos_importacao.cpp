// The import cases: one folder per case under casos/, each with the import file to build
// (entrada.txt), the items the import must give in order (pendencias.txt), the values the
// statement must hold afterwards (celulas.txt), the plain boxes it must show (caixas.txt) and any
// reference table that replaces the shipped one (*.xml). casos/LEIAME.txt tells the forms.
//
// Each case runs the import driver on its file, as the import command does after the structure
// check; a case whose import succeeds leaves exactly one new file in the folder of stored
// statements (the temporary file it hands back), one that fails leaves the folder as it was.

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "AmbienteImportacao.h"
#include "ArquivoCasoImportacao.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

fs::path pastaCasos() { return fs::path(ZEZAV_DIR_TESTE) / "casos"; }

std::vector<std::string> casos() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pastaCasos()))
        if (e.is_directory()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The lines of a case file (UTF-8), without line ends; none when the file is absent.
std::vector<std::string> linhasDoArquivo(const fs::path& arquivo) {
    std::vector<std::string> r;
    std::ifstream in(arquivo);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

std::string aparadoTeste(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

using Campos = std::map<std::string, std::string>;

// "N" (the count of a record list) or the field "K NOME" of its record K.
template <class Lista, class LerCampos>
std::string valorDaLista(const std::shared_ptr<Lista>& lista, bool contagem, std::istream& in, LerCampos&& ler) {
    const int n = lista ? lista->Count() : 0;
    if (contagem) return std::to_string(n);
    int k = 0;
    std::string nome;
    in >> k >> nome;
    if (k < 1 || k > n) return "(sem o registro " + std::to_string(k) + ")";
    const Campos campos = ler(*lista->Item(k));
    return campos.count(nome) ? campos.at(nome) : "(sem campo " + nome + ")";
}

// The value the statement holds for an expected-cell line (left of " = ").
std::string valorEsperado(const Demonstrativo& d, const std::string& onde) {
    std::istringstream in(onde);
    std::string ficha, tipo;
    in >> ficha >> tipo;
    IConteudoValor* c = d.ConteudoFicha(ficha);
    if (!c) return "(sem ficha " + ficha + ")";
    if (tipo == "campo") {
        std::string nome;
        in >> nome;
        const auto procurar = [&](auto* conteudo, const auto& lista) -> std::string {
            for (const auto& campo : lista)
                if (campo.nome == nome) return (conteudo->*campo.ler)();
            return "(sem campo " + nome + ")";
        };
        if (auto* i = dynamic_cast<E_FichaDadosIniciais*>(c)) return procurar(i, E_FichaDadosIniciais::campos());
        if (auto* k = dynamic_cast<E_FichaDadosCadastrais*>(c)) return procurar(k, E_FichaDadosCadastrais::campos());
        if (auto* r = dynamic_cast<E_FichaDadosRepresResp*>(c)) return procurar(r, E_FichaDadosRepresResp::campos());
        return "(não é ficha de identificação)";
    }
    if (tipo == "produtos") {
        std::string r;
        if (auto* s = dynamic_cast<E_FichaSelecaoProdutos*>(c))
            for (const auto& p : s->ProdutosSelecionados()) r += (r.empty() ? "" : " ") + p.valor->codigo();
        return r;
    }
    if (tipo == "produto") {
        std::string codigo;
        int mes = 0, coluna = 0;
        in >> codigo >> mes >> coluna;
        auto* g = dynamic_cast<E_FichaGenColsProduto*>(c);
        if (!g || g->ObjetoUnicoTela().Count() == 0) return "(sem produtos)";
        const auto& loja = *g->ObjetoUnicoTela().Item(1);
        for (int k = 1; k <= loja.Produtos()->Count(); ++k)
            if (loja.Produtos()->Item(k)->codigo() == codigo) return loja.Valores(mes, coluna, k);
        return "(sem o produto " + codigo + ")";
    }
    if (tipo == "creditos" || tipo == "credito")
        return valorDaLista(const_cast<Demonstrativo&>(d).CreditosSelecionados(ficha), tipo == "creditos", in,
                            [](const E_Credito& e) {
                                return Campos{{"Ordem", e.Ordem()}, {"Mes", e.Mes()}, {"Ano", e.Ano()},
                                              {"CNPJSucedida", e.CNPJSucedida()}, {"IDEvento", e.IDEvento()},
                                              {"Evento", e.Evento()}, {"DataEvento", e.DataEvento()},
                                              {"CodTipoCredito", e.CodTipoCredito()}, {"TipoCredito", e.TipoCredito()},
                                              {"SaldoDisponivel", e.SaldoDisponivel()},
                                              {"ContribuicaoDiferida", e.ContribuicaoDiferida()},
                                              {"CreditoDiferidoMes", e.CreditoDiferidoMes()}};
                            });
    if (tipo == "retidos" || tipo == "retido")
        return valorDaLista(const_cast<Demonstrativo&>(d).RetidosSelecionados(ficha), tipo == "retidos", in,
                            [](const E_Retido& e) {
                                return Campos{{"Ordem", e.Ordem()}, {"CNPJPagadora", e.CNPJPagadora()},
                                              {"CodReceita", e.CodReceita()}, {"TipoReceita", e.TipoReceita()},
                                              {"BaseCalculo", e.BaseCalculo()}, {"PisPasepRetido", e.PisPasepRetido()},
                                              {"CofinsRetida", e.CofinsRetida()}};
                            });
    // "<ficha> <mês> <coluna> <linha>": a cell of a line sheet.
    auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c);
    int coluna = 0, linha = 0;
    in >> coluna >> linha;
    if (!loja) return "(não é ficha de linhas)";
    return loja->Valores(std::stoi(tipo), coluna, linha);
}

class CasosImportacao : public AmbienteImportacao, public testing::WithParamInterface<std::string> {};

TEST_P(CasosImportacao, Caso) {
    const fs::path pasta = pastaCasos() / GetParam();
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().extension() == ".xml") programa.dispor(e.path().filename().string(), lerBytes(e.path()));

    const std::string entrada = montarEntrada(linhasDoArquivo(pasta / "entrada.txt"));
    bool esperadoOk = true;
    std::vector<ItemImportacao> esperados;
    for (const auto& l : linhasDoArquivo(pasta / "pendencias.txt")) {
        if (l.empty() || l[0] == '#') continue;
        if (l == "resultado falso") {
            esperadoOk = false;
            continue;
        }
        std::vector<std::string> partes;
        std::size_t i = 0;
        for (std::size_t f; (f = l.find('|', i)) != std::string::npos; i = f + 1) partes.push_back(l.substr(i, f - i));
        partes.push_back(l.substr(i));
        ASSERT_EQ(partes.size(), 4u) << l;
        esperados.push_back({partes[0], std::stoi(partes[1]), partes[2], partes[3]});
    }

    const auto antes = arquivosAbaixo(pastaArmazenados());
    const std::string origem = programa.caminho("caso.dec");
    gravarBytes(origem, entrada);
    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    const bool ok = importacao->importarDemonstrativo(origem, lista, d, temporario);
    EXPECT_EQ(ok, esperadoOk);
    EXPECT_EQ(itensImportacao(lista), esperados);

    std::vector<std::string> caixas;
    for (const auto& e : caixa->exibidas) caixas.push_back(e.texto);
    std::vector<std::string> caixasEsperadas;
    for (const auto& l : linhasDoArquivo(pasta / "caixas.txt"))
        if (!l.empty() && l[0] != '#') caixasEsperadas.push_back(l);
    EXPECT_EQ(caixas, caixasEsperadas);

    auto depois = arquivosAbaixo(pastaArmazenados());
    if (!ok) {
        EXPECT_FALSE(d);
        EXPECT_TRUE(temporario.empty());
        EXPECT_EQ(depois, antes);
        return;
    }
    ASSERT_TRUE(d);
    // The one new file is the temporary stored file handed back.
    EXPECT_EQ(depois.size(), antes.size() + 1);
    EXPECT_TRUE(fs::is_regular_file(temporario));
    EXPECT_EQ(fs::path(temporario).parent_path(), fs::path(pastaArmazenados()).parent_path());
    for (const auto& l : linhasDoArquivo(pasta / "celulas.txt")) {
        if (l.empty() || l[0] == '#') continue;
        const std::size_t igual = l.find(" =");
        ASSERT_NE(igual, std::string::npos) << l;
        EXPECT_EQ(valorEsperado(*d, l.substr(0, igual)), aparadoTeste(l.substr(igual + 2))) << l;
    }
}

INSTANTIATE_TEST_SUITE_P(Pasta, CasosImportacao, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

}  // namespace
}  // namespace zezav::teste
