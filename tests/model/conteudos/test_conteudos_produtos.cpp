// Product sheets over the shipped tables: the registration contents and their two calculation
// sheets move together, lines stay in code order with their values, and a change that fails
// anywhere leaves every sheet (and the sums fed by them) as it was.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/PerfisDistribuidos.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"
#include "reference/S_Produto.h"

namespace zezav::teste {
namespace {

const char* const cCALCULO[] = {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"};

// Registration sheet -> its calculation sheets, PIS/Pasep first, as the statement builder
// links them.
const std::map<std::string, std::vector<std::string>> cLIGACOES = {
    {"04A", {"09A", "19A"}}, {"04B", {"09B", "19B"}}, {"05A", {"10A", "20A"}}, {"05B", {"10B", "20B"}}};

std::string tresDigitos(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), '0') + s;
}

// A statement of a general legal entity built from the shipped tables as far as the product
// sheets need: months, line aspect, links and the statement, plus a summary sheet "99" whose
// line k carries the sum of column 04 of the k-th calculation sheet (the wiring's part, played
// here by the rebuild hook, which fails on demand).
class DemonstrativoProdutos : public IFichasDemonstrativo {
public:
    explicit DemonstrativoProdutos(int meses) : mMeses(meses) {}

    bool construir() {
        std::vector<PerfilOferecido> perfis;
        if (!lerPerfisOferecidos(perfis)) return false;
        const PerfilOferecido* escolhido = nullptr;
        for (const auto& p : perfis)
            if (p.aspecto.QualificacaoPJ == "1" && p.aspecto.RegimeApuracao == "2") {
                escolhido = &p;
                break;
            }
        if (!escolhido) return false;
        S_Perfil servicoPerfil;
        servicoPerfil.ServicoFicha(std::make_shared<S_Ficha>());
        perfil = servicoPerfil.obterPorChave(escolhido->chave);
        if (!perfil) return false;
        for (const auto& e : perfil->Fichas()) {
            e.valor->conteudo()->Meses(mMeses);
            if (auto* c = calculo(e.valor->Numero())) {
                c->definirTiposDasLinhasPorMesColuna(e.valor->Numero(), escolhido->aspecto);
                c->Demonstrativo(this);
                c->InserirCalculosProdutos([this](E_FichaGenColsProduto& f) { return somar(f); });
            }
        }
        for (const auto& [registro, calculos] : cLIGACOES)
            if (auto* r = cadastro(registro))
                for (const auto& numero : calculos)
                    if (auto* c = calculo(numero)) r->InserirOuvidor(c);

        resumo.NumeroFicha("99");
        resumo.Linhas(8);
        resumo.Colunas(1);
        resumo.Meses(mMeses);
        resumo.definirTiposDasLinhas({1, 2, 3, 4, 5, 6, 7, 8}, "00", nullptr);
        for (const char* n : cCALCULO)
            if (!calculo(n)) return false;
        return true;
    }

    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        if (numero == "99") return const_cast<E_FichaGenericoColunas*>(&resumo);
        const Ficha* f = perfil->ObterFichaPorNumero(std::string(numero));
        return f ? f->conteudo() : nullptr;
    }
    E_FichaGenColsProduto* calculo(const std::string& numero) const {
        return dynamic_cast<E_FichaGenColsProduto*>(ConteudoFicha(numero));
    }
    E_FichaSelecaoProdutos* cadastro(const std::string& numero) const {
        return dynamic_cast<E_FichaSelecaoProdutos*>(ConteudoFicha(numero));
    }

    // The rebuild hook: every line of "99" carries the sum of column 04 of its sheet's product
    // lines, wired and recomputed at once.
    bool somar(E_FichaGenColsProduto& f) {
        ++chamadas;
        if (f.NumeroFicha() == falharEm) return false;
        for (int m = 1; m <= mMeses; ++m) {
            auto& operacoes = resumo.obterCalculosTransportes(m, 1);
            operacoes.Limpar();
            for (int k = 1; k <= 8; ++k) {
                const auto* c = calculo(cCALCULO[k - 1]);
                std::string soma;
                for (int l = 1; l <= c->Produtos().Count(); ++l)
                    soma += (soma.empty() ? "" : " + ") + std::string("F") + cCALCULO[k - 1] + "/L" + tresDigitos(l) + "/C04";
                const std::string linha = "0" + std::to_string(k);
                S_Ficha::adicionarTransporte(operacoes, linha, "LTNA", linha, soma, false, false);
            }
        }
        S_Ficha().associarOuvidoresDeAlteracaoDeValor(resumo, this);
        for (int m = 1; m <= mMeses; ++m)
            for (int k = 1; k <= 8; ++k) {
                if (auto op = resumo.obterOperacaoDaLinha(m, 1, k)) {
                    if (!resumo.executaOperacao(m, 1, op, this)) return false;
                } else {
                    bool r = true;
                    resumo.Valores(m, 1, k, "0,00", r);
                }
            }
        return true;
    }

    // Every value of the product sheets and of "99", and every register: to compare states.
    std::map<std::string, std::string> retrato() const {
        std::map<std::string, std::string> r;
        for (const auto& [registro, _] : cLIGACOES) {
            std::string codigos;
            for (const auto& e : cadastro(registro)->ProdutosSelecionados()) codigos += e.valor->codigo() + " ";
            r[registro] = codigos;
        }
        for (const char* n : cCALCULO) {
            const auto* c = calculo(n);
            std::string codigos;
            for (const auto& e : c->Produtos()) codigos += e.valor->codigo() + " ";
            r[n] = codigos + "/" + std::to_string(c->Linhas()) + "/" + std::to_string(c->LinhasProdutos().Count());
            if (c->ObjetoUnicoTela().Count() == 0) continue;
            const auto& loja = *c->ObjetoUnicoTela().Item(1);
            for (int m = 1; m <= loja.Meses(); ++m)
                for (int col = 1; col <= loja.Colunas(); ++col)
                    for (int l = 1; l <= loja.Linhas(); ++l)
                        r[EnderecoCelula{n, m, col, l}.chave()] = loja.Valores(m, col, l);
        }
        for (int m = 1; m <= mMeses; ++m)
            for (int l = 1; l <= 8; ++l) r[EnderecoCelula{"99", m, 1, l}.chave()] = resumo.Valores(m, 1, l);
        return r;
    }

    std::unique_ptr<Perfil> perfil;
    E_FichaGenericoColunas resumo;
    std::string falharEm;
    int chamadas = 0;

private:
    int mMeses;
};

class FichasProduto : public ComProgramaDistribuido {
protected:
    void SetUp() override { ASSERT_TRUE(d.construir()); }
    void TearDown() override {
        for (const auto& e : d.perfil->Fichas()) e.valor->conteudo()->fechar();
        d.resumo.fechar();
    }

    std::shared_ptr<Produto> ad(const std::string& codigo) {
        auto p = servicoProduto.obterProdutoADContribuintePorCodigo(codigo);
        EXPECT_TRUE(p) << codigo;
        return p;
    }
    std::shared_ptr<Produto> au(const std::string& codigo) {
        auto p = servicoProduto.obterProdutoAUContribuintePorCodigo(codigo);
        EXPECT_TRUE(p) << codigo;
        return p;
    }
    // Registers products of the differentiated-rate table on "04A", then types each one's base.
    void cadastrar(const std::vector<std::pair<const char*, const char*>>& produtosEBases) {
        for (const auto& [codigo, base] : produtosEBases) ASSERT_TRUE(cadastro("04A").InserirProduto(ad(codigo), 1, 1));
        for (std::size_t i = 0; i < produtosEBases.size(); ++i)
            ASSERT_TRUE(escrever("09A", static_cast<int>(i) + 1, 2, produtosEBases[i].second));
    }
    E_FichaSelecaoProdutos& cadastro(const std::string& numero) { return *d.cadastro(numero); }
    E_FichaGenColsProduto& calculo(const std::string& numero) { return *d.calculo(numero); }
    static std::vector<std::string> codigos(const ColecaoProdutos& produtos) {
        std::vector<std::string> r;
        for (const auto& e : produtos) r.push_back(e.valor->codigo());
        return r;
    }
    // The validated write of a calculation form into month 1.
    bool escrever(const std::string& ficha, int linha, int coluna, const std::string& texto, int mes = 1) {
        bool resultado = true;
        calculo(ficha).ObjetoUnicoTela().Item(1)->Valores(mes, coluna, linha, texto, resultado);
        return resultado;
    }
    std::string ler(const std::string& ficha, int linha, int coluna, int mes = 1) {
        return calculo(ficha).Valores(mes, coluna, linha);
    }
    std::string resumo(const std::string& ficha, int mes = 1) {
        for (int k = 0; k < 8; ++k)
            if (ficha == cCALCULO[k]) return d.resumo.Valores(mes, 1, k + 1);
        return "?";
    }

    DemonstrativoProdutos d{2};
    S_Produto servicoProduto;
};

TEST_F(FichasProduto, ComecaSemProdutos) {
    for (const char* n : cCALCULO) {
        auto& c = calculo(n);
        EXPECT_FALSE(c.fichaEstaPreenchida()) << n;
        EXPECT_EQ(c.ObjetoUnicoTela().Count(), 0) << n;
        EXPECT_EQ(c.Valores(1, 4, 1), "0,00") << n;
        EXPECT_EQ(c.Valores(1, 3, 1), "0,0000") << n;
        EXPECT_EQ(c.Valores(1, 5, 1), "") << n;
        EXPECT_EQ(c.fichaProduto("090100501"), nullptr) << n;
    }
    EXPECT_EQ(calculo("10A").Valores(1, 2, 1), "0,000");
    EXPECT_EQ(calculo("09A").Valores(1, 2, 1), "0,00");
    EXPECT_THROW(calculo("09A").Valores(1, 1, 1, "090100501"), std::out_of_range);
    EXPECT_FALSE(cadastro("04A").fichaEstaPreenchida());
    ASSERT_EQ(cadastro("04A").OuvidoresProdutos().Count(), 2);
    EXPECT_EQ(cadastro("04A").OuvidoresProdutos().Item(1), &calculo("09A"));
    EXPECT_EQ(cadastro("04A").OuvidoresProdutos().Item(2), &calculo("19A"));
}

TEST_F(FichasProduto, OrdemPorCodigo) {
    struct Caso {
        const char* codigo;
        int posicao;
    } casos[] = {{"090100501", 1}, {"099900201", 3}, {"099900401", 4}};
    for (const auto& c : casos) {
        DemonstrativoProdutos local(1);
        ASSERT_TRUE(local.construir());
        auto& cad = *local.cadastro("04A");
        for (const char* codigo : {"090100502", "099900101", "099900301"}) ASSERT_TRUE(cad.InserirProduto(ad(codigo), 1, 1));
        ASSERT_TRUE(cad.InserirProduto(ad(c.codigo), 1, 1)) << c.codigo;
        EXPECT_EQ(cad.ProdutosSelecionados().Item(c.posicao)->codigo(), c.codigo);
        for (const char* n : {"09A", "19A"}) {
            const auto& calc = *local.calculo(n);
            EXPECT_EQ(codigos(calc.Produtos()), codigos(cad.ProdutosSelecionados())) << n;
            EXPECT_EQ(calc.Linhas(), 4);
            const auto& linha = *calc.LinhasProdutos().Item(c.posicao);
            EXPECT_EQ(linha.Item(), c.posicao);
            EXPECT_EQ(linha.Tela().substr(0, 12), std::string(c.codigo) + " - ");
            EXPECT_EQ(calc.NumeroLinhaConteudo(c.posicao), std::to_string(c.posicao));
        }
        for (const auto& e : local.perfil->Fichas()) e.valor->conteudo()->fechar();
    }
}

TEST_F(FichasProduto, ValoresAcompanhamSeuProduto) {
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100502"), 1, 1));
    // Column 03 is the product's rate, column 04 the contribution base x rate x 0,01; the Cofins
    // sheet of a general legal entity carries sales and base from its PIS/Pasep twin.
    EXPECT_EQ(ler("09A", 1, 3), "1,5000");
    EXPECT_EQ(ler("19A", 1, 3), "6,9000");
    ASSERT_TRUE(escrever("09A", 1, 1, "2000,00"));
    ASSERT_TRUE(escrever("09A", 1, 2, "1000,00"));
    EXPECT_EQ(ler("09A", 1, 4), "15,00");
    EXPECT_EQ(ler("19A", 1, 2), "1000,00");
    EXPECT_EQ(ler("19A", 1, 4), "69,00");
    EXPECT_EQ(resumo("09A"), "15,00");
    EXPECT_EQ(resumo("19A"), "69,00");

    // A smaller code goes in front: the typed values move to line 2 with their product, line 1
    // is new and zeroed, with the rate and a recomputed zero.
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100501"), 1, 1));
    for (const char* n : {"09A", "19A"}) {
        EXPECT_EQ(codigos(calculo(n).Produtos()), (std::vector<std::string>{"090100501", "090100502"})) << n;
        EXPECT_EQ(ler(n, 1, 1), "0,00") << n;
        EXPECT_EQ(ler(n, 1, 2), "0,00") << n;
        EXPECT_EQ(ler(n, 1, 4), "0,00") << n;
        EXPECT_EQ(ler(n, 2, 2), "1000,00") << n;
    }
    EXPECT_EQ(ler("09A", 2, 4), "15,00");
    EXPECT_EQ(ler("19A", 2, 4), "69,00");
    EXPECT_EQ(resumo("09A"), "15,00");
    // Every month of the statement holds the rate.
    EXPECT_EQ(ler("09A", 1, 3, 2), "1,5000");

    // The carried values now follow the new line numbering on both lines.
    ASSERT_TRUE(escrever("09A", 1, 2, "100,00"));
    EXPECT_EQ(ler("19A", 1, 2), "100,00");
    EXPECT_EQ(ler("19A", 1, 4), "6,90");
    EXPECT_EQ(resumo("09A"), "16,50");
    EXPECT_EQ(resumo("19A"), "75,90");

    // The greatest code is appended without moving anything.
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("099900401"), 1, 1));
    EXPECT_EQ(ler("09A", 2, 2), "1000,00");
    EXPECT_EQ(ler("09A", 3, 3), "1,3000");
}

TEST_F(FichasProduto, ProdutoRepetidoOuInvalidoRecusado) {
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100501"), 1, 1));
    ASSERT_TRUE(escrever("09A", 1, 2, "10,00"));
    const auto antes = d.retrato();
    EXPECT_FALSE(cadastro("04A").InserirProduto(ad("090100501"), 1, 1));
    EXPECT_FALSE(cadastro("04A").InserirProduto(nullptr, 1, 1));
    EXPECT_FALSE(cadastro("04A").CarregarProduto(ad("090100501")));
    EXPECT_FALSE(cadastro("04A").CarregarProdutoOrdenado(ad("090100501")));
    EXPECT_FALSE(calculo("09A").InserirProduto(ad("090100501"), 1, 1));
    EXPECT_FALSE(calculo("09A").InserirProduto(ad("090100502"), 2, 1));  // no valid month
    EXPECT_EQ(d.retrato(), antes);
}

TEST_F(FichasProduto, RemocaoZeraAntesEMoveAsLinhas) {
    cadastrar({{"090100501", "100,00"}, {"090100502", "1000,00"}, {"099900101", "200,00"}});  // 1,50 15,00 1,60
    EXPECT_EQ(resumo("09A"), "18,10");

    ASSERT_TRUE(cadastro("04A").RemoverProduto("090100502"));
    for (const char* n : {"09A", "19A"}) {
        EXPECT_EQ(codigos(calculo(n).Produtos()), (std::vector<std::string>{"090100501", "099900101"})) << n;
        EXPECT_EQ(calculo(n).Linhas(), 2);
        ASSERT_EQ(calculo(n).LinhasProdutos().Count(), 2);
        EXPECT_EQ(calculo(n).LinhasProdutos().Item(2)->Item(), 2);
    }
    EXPECT_EQ(ler("09A", 2, 2), "200,00");
    EXPECT_EQ(ler("19A", 2, 2), "200,00");
    EXPECT_EQ(resumo("09A"), "3,10");
    EXPECT_EQ(resumo("19A"), "13,30");
    EXPECT_EQ(codigos(cadastro("04A").ProdutosSelecionados()), (std::vector<std::string>{"090100501", "099900101"}));

    // Not registered: nothing changes.
    const auto antes = d.retrato();
    EXPECT_FALSE(cadastro("04A").RemoverProduto("090100502"));
    EXPECT_FALSE(calculo("09A").RemoverProduto("090100502"));
    EXPECT_EQ(d.retrato(), antes);

    // The last product takes the inner store with it.
    ASSERT_TRUE(cadastro("04A").RemoverProduto("090100501"));
    ASSERT_TRUE(cadastro("04A").RemoverProduto("099900101"));
    for (const char* n : {"09A", "19A"}) {
        EXPECT_EQ(calculo(n).ObjetoUnicoTela().Count(), 0) << n;
        EXPECT_FALSE(calculo(n).fichaEstaPreenchida()) << n;
        EXPECT_EQ(calculo(n).Valores(1, 4, 1), "0,00") << n;
    }
    EXPECT_EQ(resumo("09A"), "0,00");
    EXPECT_FALSE(cadastro("04A").fichaEstaPreenchida());
    // And the sheet takes products again.
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100502"), 1, 1));
    ASSERT_TRUE(escrever("09A", 1, 2, "100,00"));
    EXPECT_EQ(ler("19A", 1, 2), "100,00");
    EXPECT_EQ(resumo("19A"), "6,90");
}

// A change that fails on any calculation sheet leaves every register, line, value and sum as
// it was, and the sheets keep working.
TEST_F(FichasProduto, FalhaDesfazTudo) {
    cadastrar({{"090100501", "100,00"}, {"099900101", "200,00"}});
    ASSERT_TRUE(escrever("09A", 2, 1, "300,00", 2));

    auto semRateio = std::make_shared<Produto>(*ad("090100502"));
    semRateio->AliquotaPIS(Decimal::deInteiro(1000));  // past the rate bounds: the rate is refused

    struct Caso {
        const char* nome;
        std::string falharEm;
        std::function<bool()> mudar;
    } casos[] = {
        {"InclusaoSomaCofins", "19A", [&] { return cadastro("04A").InserirProduto(ad("090100502"), 1, 1); }},
        {"InclusaoSomaPis", "09A", [&] { return cadastro("04A").InserirProduto(ad("090100502"), 1, 1); }},
        {"InclusaoAliquotaRecusada", "", [&] { return cadastro("04A").InserirProduto(semRateio, 1, 1); }},
        {"RemocaoSomaCofins", "19A", [&] { return cadastro("04A").RemoverProduto("090100501"); }},
        {"RemocaoUltimaSomaCofins", "19A",
         [&] {
             // Both products go; the second removal fails after 09A lost its store.
             d.falharEm = "";
             if (!cadastro("04A").RemoverProduto("090100501")) return true;
             d.falharEm = "19A";
             return cadastro("04A").RemoverProduto("099900101");
         }},
        {"RemocaoDiretaSomaPis", "09A", [&] { return calculo("09A").RemoverProduto("099900101"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        d.falharEm = "";
        auto antes = d.retrato();
        d.falharEm = c.falharEm;
        if (std::string(c.nome) == "RemocaoUltimaSomaCofins") {
            EXPECT_FALSE(c.mudar());
            d.falharEm = "";
            // Only the first removal stands.
            EXPECT_EQ(codigos(cadastro("04A").ProdutosSelecionados()), std::vector<std::string>{"099900101"});
            EXPECT_EQ(codigos(calculo("09A").Produtos()), std::vector<std::string>{"099900101"});
            EXPECT_EQ(codigos(calculo("19A").Produtos()), std::vector<std::string>{"099900101"});
            EXPECT_EQ(ler("19A", 1, 2), "200,00");
            EXPECT_EQ(resumo("19A"), "6,40");
            // Put the first product back for the next cases.
            ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100501"), 1, 1));
            ASSERT_TRUE(escrever("09A", 1, 2, "100,00"));
            EXPECT_EQ(d.retrato(), antes);
            continue;
        }
        EXPECT_FALSE(c.mudar());
        d.falharEm = "";
        EXPECT_EQ(d.retrato(), antes);
        // The listeners survived the undo: an edit still reaches the twin and the sums.
        ASSERT_TRUE(escrever("09A", 1, 2, "110,00"));
        EXPECT_EQ(ler("19A", 1, 2), "110,00");
        EXPECT_EQ(resumo("09A"), "3,25");
        ASSERT_TRUE(escrever("09A", 1, 2, "100,00"));
    }
}

TEST_F(FichasProduto, CarregamentoSegueORegistro) {
    for (const auto& e : d.perfil->Fichas()) e.valor->conteudo()->Carregando(true);
    auto& cad = cadastro("04A");
    // The stored file's order, whatever it is; a code repeated in the file is refused.
    ASSERT_TRUE(cad.CarregarProduto(ad("099900101")));
    ASSERT_TRUE(cad.CarregarProduto(ad("090100501")));
    EXPECT_FALSE(cad.CarregarProduto(ad("090100501")));
    const int antes = d.chamadas;
    ASSERT_TRUE(cad.AtualizarOuvidores("09A"));
    EXPECT_EQ(d.chamadas, antes + 1);  // only the "09A" listener
    EXPECT_EQ(calculo("19A").ObjetoUnicoTela().Count(), 0);
    EXPECT_EQ(codigos(calculo("09A").Produtos()), (std::vector<std::string>{"099900101", "090100501"}));
    // No rate and no zero is written while loading: the file's values follow.
    auto& loja = *calculo("09A").ObjetoUnicoTela().Item(1);
    EXPECT_TRUE(loja.Carregando());
    bool r = true;
    loja.Valores(1, 2, 2, "1000,00", r);
    loja.Valores(1, 3, 2, "1,5", r);
    loja.Valores(1, 4, 2, "15,00", r);
    ASSERT_TRUE(cad.AtualizarOuvidores("19A"));
    EXPECT_TRUE(cad.AtualizarOuvidores("20B"));  // no such listener: nothing
    for (const auto& e : d.perfil->Fichas()) e.valor->conteudo()->Carregando(false);
    EXPECT_FALSE(loja.Carregando());
    EXPECT_EQ(calculo("09A").fichaProduto("090100501")->codigo(), "090100501");
    EXPECT_EQ(ler("09A", 2, 3), "1,5000");
    EXPECT_EQ(ler("09A", 1, 3), "0,0000");
    // After loading the sheets work as usual.
    ASSERT_TRUE(escrever("09A", 2, 2, "2000,00"));
    EXPECT_EQ(ler("09A", 2, 4), "30,00");
    EXPECT_EQ(ler("19A", 2, 2), "2000,00");
}

TEST_F(FichasProduto, RecuperacaoMantemOsValoresExistentes) {
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("099900101"), 1, 1));
    ASSERT_TRUE(escrever("09A", 1, 2, "1000,00"));
    const std::string somaPis = resumo("09A");

    // The recovery adds what the target lacks in code order, then has both sheets take them.
    auto& cad = cadastro("04A");
    EXPECT_FALSE(cad.CarregarProdutoOrdenado(ad("099900101")));
    ASSERT_TRUE(cad.CarregarProdutoOrdenado(ad("099900401")));
    ASSERT_TRUE(cad.CarregarProdutoOrdenado(ad("090100501")));
    for (const auto& e : d.perfil->Fichas()) e.valor->conteudo()->Carregando(true);
    ASSERT_TRUE(cad.AtualizarOuvidoresRecuperarProdutos("09A"));
    ASSERT_TRUE(cad.AtualizarOuvidoresRecuperarProdutos("19A"));
    for (const auto& e : d.perfil->Fichas()) e.valor->conteudo()->Carregando(false);

    const std::vector<std::string> esperado{"090100501", "099900101", "099900401"};
    EXPECT_EQ(codigos(cad.ProdutosSelecionados()), esperado);
    for (const char* n : {"09A", "19A"}) {
        EXPECT_EQ(codigos(calculo(n).Produtos()), esperado) << n;
        EXPECT_EQ(calculo(n).LinhasProdutos().Count(), 3) << n;
        EXPECT_EQ(ler(n, 2, 2), "1000,00") << n;  // kept, with its product
        EXPECT_EQ(ler(n, 1, 2), "0,00") << n;
        EXPECT_EQ(ler(n, 3, 1), "0,00") << n;
    }
    EXPECT_EQ(ler("09A", 1, 3), "1,5000");
    EXPECT_EQ(ler("09A", 3, 3), "1,3000");
    EXPECT_EQ(ler("19A", 3, 3), "6,0000");
    EXPECT_EQ(ler("09A", 2, 4), "8,00");
    EXPECT_EQ(resumo("09A"), somaPis);
    // Taking the same register over again changes nothing.
    const auto antes = d.retrato();
    ASSERT_TRUE(cad.AtualizarOuvidoresRecuperarProdutos("09A"));
    EXPECT_EQ(d.retrato(), antes);
}

TEST_F(FichasProduto, ValoresPorCodigoEFormatos) {
    cadastrar({{"090100501", "666,67"}, {"090100502", "366,67"}, {"099900101", "875,00"}});  // 10,00 5,50 7,00
    auto& c = calculo("09A");
    EXPECT_EQ(c.Valores(1, 4, 1), "10,00");
    EXPECT_EQ(c.Valores(1, 4, 3, "0901005"), "15,50");  // the prefix's lines, whatever the line given
    EXPECT_EQ(c.Valores(1, 4, 1, "0999001"), "7,00");
    EXPECT_EQ(c.Valores(1, 4, 1, "0000000"), "0,00");
    EXPECT_EQ(c.Valores(1, 3, 2, "090100501"), "1,5");  // any other key: the line's text as stored
    EXPECT_EQ(c.Valores(1, 2, 1), "666,67");

    ASSERT_TRUE(cadastro("05A").InserirProduto(au("100200101"), 1, 1));
    ASSERT_TRUE(escrever("10A", 1, 2, "1000,5"));
    EXPECT_EQ(calculo("10A").Valores(1, 2, 1), "1000,500");
    EXPECT_EQ(calculo("10A").Valores(1, 3, 1), "0,0054");
    EXPECT_EQ(calculo("10A").Valores(1, 4, 1), "5,40");
    EXPECT_EQ(calculo("20A").Valores(1, 3, 1), "0,0246");

    // Blank or non-numeric texts: the validated write refuses them and keeps the cell; a text
    // loaded as it came reads back as it is, and only a sum over it fails.
    for (const char* texto : {"", " ", "abc", "1,2,3", "--1"}) {
        EXPECT_FALSE(escrever("10A", 1, 2, texto)) << texto;
        EXPECT_FALSE(escrever("10A", 1, 3, texto)) << texto;
    }
    EXPECT_EQ(calculo("10A").Valores(1, 2, 1), "1000,500");
    auto& loja = *c.ObjetoUnicoTela().Item(1);
    loja.Carregando(true);
    bool r = true;
    loja.Valores(1, 1, 2, "abc", r);
    loja.Valores(1, 1, 3, "", r);
    loja.Carregando(false);
    EXPECT_EQ(c.Valores(1, 1, 2), "abc");
    EXPECT_EQ(c.Valores(1, 1, 3), "0,00");
    EXPECT_THROW(c.Valores(1, 1, 1, "0901005"), std::invalid_argument);
}

TEST_F(FichasProduto, AliquotaComQuatroCasas) {
    auto p = std::make_shared<Produto>(*ad("090100501"));
    p->AliquotaPIS(*Decimal::ler("1,23456"));
    p->AliquotaCOFINS(*Decimal::ler("7,6"));
    ASSERT_TRUE(cadastro("04A").InserirProduto(p, 1, 1));
    EXPECT_EQ(calculo("09A").ObjetoUnicoTela().Item(1)->Valores(1, 3, 1), "1,2346");
    EXPECT_EQ(calculo("19A").ObjetoUnicoTela().Item(1)->Valores(1, 3, 1), "7,6");
    auto& loja = *calculo("09A").ObjetoUnicoTela().Item(1);
    EXPECT_TRUE(calculo("09A").AtribuiAliquota(loja, "15A", 1));  // another sheet: nothing written
    EXPECT_FALSE(calculo("09A").AtribuiAliquota(loja, "09A", 7));  // no such line
}

TEST_F(FichasProduto, FecharSoltaTudo) {
    ASSERT_TRUE(cadastro("04A").InserirProduto(ad("090100501"), 1, 1));
    cadastro("04A").fechar();
    EXPECT_EQ(cadastro("04A").ProdutosSelecionados().Count(), 0);
    EXPECT_EQ(cadastro("04A").OuvidoresProdutos().Count(), 0);
    cadastro("04A").fechar();
    calculo("09A").fechar();
    EXPECT_EQ(calculo("09A").ObjetoUnicoTela().Count(), 0);
    EXPECT_EQ(calculo("09A").LinhasProdutos().Count(), 0);
}

// A new statement's sheets read zero in every cell until something is written.
TEST_F(FichasProduto, CelulasNovasValemZero) {
    int celulas = 0;
    for (const auto& e : d.perfil->Fichas()) {
        auto* loja = dynamic_cast<E_FichaGenericoColunas*>(e.valor->conteudo());
        if (!loja) continue;
        for (int m = 1; m <= loja->Meses(); ++m)
            for (int c = 1; c <= loja->Colunas(); ++c)
                for (int l = 1; l <= loja->Linhas(); ++l, ++celulas)
                    ASSERT_EQ(loja->Valores(m, c, l), "0,00") << e.valor->Numero() << " " << chaveCelula(m, c, l);
    }
    EXPECT_GT(celulas, 0);
    // A grown store keeps its values and its new cells read zero.
    E_FichaGenericoColunas f;
    f.ColunasProdutoCredito(2);
    f.LinhasProdutoCredito(1);
    f.MesesProdutoCredito(1);
    f.Carregando(true);
    bool r = true;
    f.Valores(1, 1, 1, "5,00", r);
    f.LinhasProdutoCredito(2);
    f.MesesProdutoCredito(2);
    f.ColunasProdutoCredito(3);
    EXPECT_EQ(f.Valores(1, 1, 1), "5,00");
    for (auto [m, c, l] : {std::tuple{1, 1, 2}, {2, 1, 1}, {1, 3, 1}, {2, 3, 2}}) EXPECT_EQ(f.Valores(m, c, l), "0,00");
}

}  // namespace
}  // namespace zezav::teste
