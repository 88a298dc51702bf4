// A semiannual statement, July to December 2008, with two per-unit products on sheet 05A: one
// valid all period, one valid from October (the period's fourth month). Distinct amounts are
// typed on 10A and 20A in every month each product is valid in. Every part that counts a
// product's months must put each amount on its own month: the store, the stored file and its
// reload, the delivery file and its import, the verification and the summaries' product sums.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "import/AmbienteImportacao.h"
#include "import/DemonstrativosImportacao.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/E_Pendencia.h"
#include "reference/S_Produto.h"
#include "verification/CamadaVerificacao.h"

namespace zezav::teste {
namespace {

struct CasoProduto {
    const char* nome;
    std::string codigo;
    int primeiroMes;  // position in the period of the product's first valid month
};
const std::vector<CasoProduto> cCASOS = {
    {"valid all period", "100100401", 1},
    {"valid from October", "100100501", 4},
};
const char* const cFICHAS_CALCULO[] = {"10A", "20A"};
constexpr int cMESES = 6;  // July to December

// The amounts typed for a product (by its case) in a month position: sales value and quantity.
std::string vendas(std::size_t caso, int mes) { return std::to_string(1000 * mes + 100 * (caso + 1)) + ",11"; }
std::string quantidade(std::size_t caso, int mes) { return std::to_string(10 * mes + caso + 1) + ",500"; }

Decimal valorDe(const std::string& texto) {
    auto v = E_FichaGenericoColunas::lerValorCelula(texto);
    EXPECT_TRUE(v) << texto;
    return v.value_or(Decimal());
}

class ProdutoSemestral : public AmbienteImportacao {
protected:
    void SetUp() override {
        registrarCamadaVerificacao();
        AmbienteImportacao::SetUp();
    }

    static V_DemonstrativoChave chave() {
        auto c = chaveSemestral();
        c.MesAno("200812");
        c.PeriodoInicial("20080701");
        c.PeriodoFinal("20081231");
        return c;
    }

    static E_FichaGenericoColunas& loja(Demonstrativo& d, const std::string& numero) {
        auto* c = dynamic_cast<E_FichaGenColsProduto*>(d.ConteudoFicha(numero));
        EXPECT_TRUE(c && c->ObjetoUnicoTela().Count() == 1) << numero;
        return *c->ObjetoUnicoTela().Item(1);
    }
    static int linha(const E_FichaGenericoColunas& l, const std::string& codigo) {
        for (int k = 1; k <= l.Produtos()->Count(); ++k)
            if (l.Produtos()->Item(k)->codigo() == codigo) return k;
        ADD_FAILURE() << "produto " << codigo << " sem linha";
        return 0;
    }

    // A statement with both products registered as the register form does it, and the amounts
    // typed (listeners running) in every month each product is valid in.
    std::unique_ptr<Demonstrativo> preenchido() {
        auto d = servico->criar(chave());
        EXPECT_TRUE(d);
        if (!d) return d;
        preencherIdentificacao(*d);
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("05A"));
        EXPECT_TRUE(cadastro);
        for (const auto& caso : cCASOS) {
            auto p = servicos.Produto()->obterProdutoPorCodigo(TabelaProduto::AUContribuinte, caso.codigo);
            EXPECT_TRUE(p) << caso.codigo;
            const int primeiro = S_Produto::determinaMesInicialProduto(std::to_string(p->InicioValidade()), "200807");
            const int ultimo = S_Produto::determinaMesFinalProduto(std::to_string(p->FimValidade()), "200807", "200812");
            EXPECT_EQ(primeiro, caso.primeiroMes) << caso.nome;
            EXPECT_EQ(ultimo, cMESES) << caso.nome;
            EXPECT_TRUE(cadastro->InserirProduto(p, primeiro, ultimo)) << caso.nome;
        }
        for (const char* numero : cFICHAS_CALCULO) {
            E_FichaGenericoColunas& l = loja(*d, numero);
            EXPECT_EQ(l.Meses(), cMESES) << numero;
            for (std::size_t i = 0; i < cCASOS.size(); ++i)
                for (int m = cCASOS[i].primeiroMes; m <= cMESES; ++m) {
                    bool ok = true;
                    l.Valores(m, 1, linha(l, cCASOS[i].codigo), vendas(i, m), ok);
                    EXPECT_TRUE(ok) << numero << " mês " << m;
                    l.Valores(m, 2, linha(l, cCASOS[i].codigo), quantidade(i, m), ok);
                    EXPECT_TRUE(ok) << numero << " mês " << m;
                }
        }
        return d;
    }

    // Each product's typed amounts in the months it is valid in, nothing in the months before,
    // and the computed amount (quantity x rate) where it is valid.
    static void conferirMeses(Demonstrativo& d, const std::string& onde) {
        for (const char* numero : cFICHAS_CALCULO) {
            E_FichaGenericoColunas& l = loja(d, numero);
            for (std::size_t i = 0; i < cCASOS.size(); ++i) {
                const int k = linha(l, cCASOS[i].codigo);
                for (int m = 1; m <= cMESES; ++m) {
                    SCOPED_TRACE(onde + " " + numero + " " + cCASOS[i].nome + " mês " + std::to_string(m));
                    const bool valido = m >= cCASOS[i].primeiroMes;
                    EXPECT_EQ(valorDe(l.Valores(m, 1, k)).formatarGeral(), valido ? valorDe(vendas(i, m)).formatarGeral() : "0");
                    EXPECT_EQ(valorDe(l.Valores(m, 2, k)).formatarGeral(),
                              valido ? valorDe(quantidade(i, m)).formatarGeral() : "0");
                    EXPECT_EQ(valorDe(l.Valores(m, 4, k)) > Decimal(), valido);
                }
            }
        }
    }

    // The summary line each month takes the computed amounts of the products valid that month.
    static void conferirResumos(Demonstrativo& d, const std::string& onde) {
        const std::pair<const char*, const char*> resumos[] = {{"10A", "15B"}, {"20A", "25B"}};
        for (const auto& [numero, resumo] : resumos) {
            E_FichaGenericoColunas& l = loja(d, numero);
            auto* r = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(resumo));
            ASSERT_TRUE(r) << resumo;
            for (int m = 1; m <= cMESES; ++m) {
                Decimal soma;
                for (std::size_t i = 0; i < cCASOS.size(); ++i)
                    if (m >= cCASOS[i].primeiroMes) soma += valorDe(l.Valores(m, 4, linha(l, cCASOS[i].codigo)));
                EXPECT_GT(soma, Decimal());
                EXPECT_EQ(valorDe(r->Valores(m, 1, 4)).formatarGeral(), soma.formatarGeral())
                    << onde << " " << resumo << " mês " << m;
            }
        }
    }

    // The delivery file's records of one sheet.
    static std::vector<std::string> registrosCalculo(const std::string& bytes, const std::string& numero) {
        std::vector<std::string> r;
        for (const auto& reg : registrosArquivo(bytes))
            if (reg.compare(0, 4, "R" + numero) == 0) r.push_back(reg);
        return r;
    }

    // The delivery file holds one record per product and valid month, with the calendar month
    // and that month's amounts.
    void conferirArquivoEntrega(const std::string& bytes) {
        for (const char* numero : cFICHAS_CALCULO) {
            std::map<std::string, std::string> porProdutoMes;  // code + month -> sales value
            for (const auto& reg : registrosCalculo(bytes, numero)) porProdutoMes[reg.substr(4, 11)] = reg.substr(15, 14);
            std::size_t esperados = 0;
            for (std::size_t i = 0; i < cCASOS.size(); ++i)
                for (int m = cCASOS[i].primeiroMes; m <= cMESES; ++m, ++esperados) {
                    const std::string chave = cCASOS[i].codigo + (6 + m < 10 ? "0" : "") + std::to_string(6 + m);
                    std::string campo = valorDe(vendas(i, m)).digitos(2);
                    campo.insert(0, 14 - campo.size(), '0');
                    auto achado = porProdutoMes.find(chave);
                    EXPECT_EQ(achado != porProdutoMes.end() ? achado->second : "nenhum registro", campo) << numero << " " << chave;
                }
            EXPECT_EQ(porProdutoMes.size(), esperados) << numero;
        }
    }

    // The verification's items on the product sheets.
    std::vector<std::shared_ptr<E_Pendencia>> itensProdutos(Demonstrativo& d, E_ListaPendencias*& lista) {
        JanelaProgressoNula janela;
        mLista.reset();
        servico->verificarPendencias(d, janela, mLista);
        lista = mLista.get();
        std::vector<std::shared_ptr<E_Pendencia>> r;
        if (!mLista) return r;
        for (const auto& e : mLista->Pendencias()) {
            const std::string ficha = e.valor->Ficha() ? e.valor->Ficha()->Numero() : "";
            if (ficha == "05A" || ficha == "10A" || ficha == "20A") r.push_back(e.valor);
        }
        return r;
    }
    std::shared_ptr<E_ListaPendencias> mLista;
};

// The flags set in one month position, as their numbers.
std::vector<int> parametrosDo(const E_ListaPendencias& lista, int posicaoMes) {
    std::vector<int> v;
    const std::string& p = lista.Parametros().Item(posicaoMes)->ListaParametros();
    for (std::size_t k = 0; k < p.size(); ++k)
        if (p[k] == '1') v.push_back(static_cast<int>(k + 1));
    return v;
}

std::string descrever(const std::vector<std::shared_ptr<E_Pendencia>>& itens) {
    std::string s;
    for (const auto& p : itens)
        s += (p->Mensagem() ? p->Mensagem()->codigo() : "?") + " F" + (p->Ficha() ? p->Ficha()->Numero() : "") + " mês " +
             std::to_string(p->Mes() ? p->Mes()->NumeroMes() : 0) + " col " + std::to_string(p->Coluna()) + " lin " +
             std::to_string(p->Linha()) + " " + (p->Produto() ? p->Produto()->codigo() : "") + "\n";
    return s;
}

TEST_F(ProdutoSemestral, CadaMesDoProdutoFicaNoSeuMes) {
    auto d = preenchido();
    ASSERT_TRUE(d);
    conferirMeses(*d, "digitado");
    conferirResumos(*d, "digitado");

    // Saved and read back: the same amounts in the same months, the same bytes saved again.
    ASSERT_TRUE(d->salvar());
    const std::string gravado = lerBytes(d->nomeArquivo());
    auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(lido) << (caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto);
    conferirMeses(*lido, "recarregado");
    conferirResumos(*lido, "recarregado");
    ASSERT_TRUE(lido->salvar());
    EXPECT_EQ(lerBytes(lido->nomeArquivo()), gravado);

    // The delivery file carries each amount with its calendar month.
    const std::string entrega = gravarEntrega(*lido);
    ASSERT_FALSE(entrega.empty()) << (caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto);
    conferirArquivoEntrega(entrega);

    // Its product records loaded by the import's record loader come back into the same months
    // (the import command itself takes monthly files only, and refuses this one before loading).
    {
        auto importado = servico->criarEmMemoria(chave());
        ASSERT_TRUE(importado);
        std::string texto = "CABECALHO\r\n";
        for (const char* numero : {"05A", "10A", "20A"})
            for (const auto& r : registrosCalculo(entrega, numero)) texto += r + "\r\n";
        const ArquivoImportacao arquivo(texto);
        E_ListaPendenciasImportacao lista;
        for (int n = 2; n <= arquivo.Quantidade(); ++n)
            importacao->carregarRegistroFichaImportacao(arquivo.Registro(n), *importado, 240, arquivo, n, 0, lista);
        EXPECT_TRUE(itensImportacao(lista).empty()) << testing::PrintToString(itensImportacao(lista));
        conferirMeses(*importado, "importado");
        conferirResumos(*importado, "importado");

        // A record of the October product for August, a month it is not valid in, is refused on
        // its month and moves nothing.
        std::string agosto;
        for (const auto& r : registrosCalculo(entrega, "10A"))
            if (r.compare(4, 11, "10010050110") == 0) agosto = r.substr(0, 13) + "08" + r.substr(15);
        ASSERT_FALSE(agosto.empty());
        const ArquivoImportacao fora("CABECALHO\r\n" + agosto + "\r\n");
        E_ListaPendenciasImportacao itensFora;
        importacao->carregarRegistroFichaImportacao(fora.Registro(2), *importado, 240, fora, 2, 0, itensFora);
        EXPECT_EQ(itensImportacao(itensFora), (std::vector<ItemImportacao>{{"900120", 2, "R10A", "03"}}));
        conferirMeses(*importado, "importado, agosto recusado");
    }

    // Verified: nothing to report on the product sheets.
    E_ListaPendencias* lista = nullptr;
    auto itens = itensProdutos(*lido, lista);
    ASSERT_TRUE(lista);
    EXPECT_TRUE(itens.empty()) << descrever(itens);
    std::vector<std::vector<int>> flagsAntes;
    for (int m = 1; m <= cMESES; ++m) flagsAntes.push_back(parametrosDo(*lista, m));

    // A quantity left out and a rate below the table's in November (position 5) are reported on
    // November, on the product's row, and add flags to position 5 only; the same for the
    // product valid all period.
    for (std::size_t i = 0; i < cCASOS.size(); ++i) {
        SCOPED_TRACE(cCASOS[i].nome);
        auto outro = servico->obtemDemonstrativo(d->nomeArquivo());
        ASSERT_TRUE(outro);
        E_FichaGenericoColunas& l = loja(*outro, "10A");
        const int k = linha(l, cCASOS[i].codigo);
        bool ok = true;
        l.Valores(5, 2, k, "0,000", ok);
        ASSERT_TRUE(ok);
        l.Valores(5, 3, k, "0,0001", ok);
        ASSERT_TRUE(ok);
        itens = itensProdutos(*outro, lista);
        ASSERT_FALSE(itens.empty());
        for (const auto& p : itens) {
            EXPECT_EQ(p->Mes() ? p->Mes()->NumeroMes() : 0, 11) << descrever(itens);
            EXPECT_EQ(p->Linha(), k) << descrever(itens);
            EXPECT_EQ(p->Produto() ? p->Produto()->codigo() : "", cCASOS[i].codigo) << descrever(itens);
        }
        for (int m = 1; m <= cMESES; ++m)
            EXPECT_EQ(parametrosDo(*lista, m) == flagsAntes[static_cast<std::size_t>(m - 1)], m != 5)
                << "flags of month position " << m;
    }
}

}  // namespace
}  // namespace zezav::teste
