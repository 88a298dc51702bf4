// A semiannual statement, July to December 2008, with two per-unit products on sheet 05A: one
// valid all period (from July), one valid from October (the period's fourth month). A table of
// the six months says which product each month belongs to. Distinct amounts are typed on 10A
// and 20A in every month a product is valid in; in the months before its first valid month the
// October product holds no rate and no amount, refuses what is written there, shows those cells
// locked and adds nothing to the summaries. The store, the stored file and its reload, the
// delivery file and its import, the verification and the summaries must agree month by month.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "import/AmbienteImportacao.h"
#include "import/DemonstrativosImportacao.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/E_Pendencia.h"
#include "model/estrutura/S_Ficha.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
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
    {"valid from July", "100100401", 1},
    {"valid from October", "100100501", 4},
};

// The months of the statement, and whether each product (in the order of cCASOS) is valid in it.
struct CasoMes {
    int posicao;
    const char* calendario;
    bool valido[2];
};
const CasoMes cMESES_PERIODO[] = {
    {1, "07", {true, false}}, {2, "08", {true, false}}, {3, "09", {true, false}},
    {4, "10", {true, true}},  {5, "11", {true, true}},  {6, "12", {true, true}},
};
constexpr int cMESES = 6;

// Each calculation sheet, the summary sheet whose line 04 totals its computed amounts, and the
// rate it takes from the product table.
struct CasoFicha {
    const char* numero;
    const char* resumo;
    bool cofins;
};
const CasoFicha cFICHAS[] = {{"10A", "15B", false}, {"20A", "25B", true}};
constexpr int cLINHA_RESUMO = 4;

// The amounts typed for a product (by its case) in a month position: sales value and quantity.
std::string vendas(std::size_t caso, int mes) { return std::to_string(1000 * mes + 100 * (caso + 1)) + ",11"; }
std::string quantidade(std::size_t caso, int mes) { return std::to_string(10 * mes + caso + 1) + ",500"; }

Decimal valorDe(const std::string& texto) {
    auto v = E_FichaGenericoColunas::lerValorCelula(texto);
    EXPECT_TRUE(v) << texto;
    return v.value_or(Decimal());
}
// A record's numeric field: digits with implied decimals.
Decimal valorCampo(const std::string& registro, std::size_t inicio, std::size_t largura, int casas) {
    const std::string campo = registro.substr(inicio, largura);
    EXPECT_EQ(campo.find_first_not_of("0123456789"), std::string::npos) << campo;
    return Decimal::deUnidades(std::stoll(campo), casas);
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
    static E_FichaGenericoColunas& resumo(Demonstrativo& d, const std::string& numero) {
        auto* r = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(numero));
        EXPECT_TRUE(r) << numero;
        return *r;
    }
    static int linha(const E_FichaGenericoColunas& l, const std::string& codigo) {
        for (int k = 1; k <= l.Produtos()->Count(); ++k)
            if (l.Produtos()->Item(k)->codigo() == codigo) return k;
        ADD_FAILURE() << "produto " << codigo << " sem linha";
        return 0;
    }
    static Decimal aliquota(const E_FichaGenericoColunas& l, int k, bool cofins) {
        const auto& p = *l.Produtos()->Item(k);
        return (cofins ? p.AliquotaCOFINS() : p.AliquotaPIS()).arredondado(4);
    }

    // A statement with both products registered as the register form does it (the October
    // product first, so the July one takes the line before it and its line moves), and the
    // amounts typed (listeners running) in every month each product is valid in. In the other
    // months whatever is written is refused and nothing moves.
    std::unique_ptr<Demonstrativo> preenchido() {
        auto d = servico->criar(chave());
        EXPECT_TRUE(d);
        if (!d) return d;
        preencherIdentificacao(*d);
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("05A"));
        EXPECT_TRUE(cadastro);
        for (auto caso = cCASOS.rbegin(); caso != cCASOS.rend(); ++caso) {
            auto p = servicos.Produto()->obterProdutoPorCodigo(TabelaProduto::AUContribuinte, caso->codigo);
            EXPECT_TRUE(p) << caso->codigo;
            const int primeiro = S_Produto::determinaMesInicialProduto(std::to_string(p->InicioValidade()), "200807");
            const int ultimo = S_Produto::determinaMesFinalProduto(std::to_string(p->FimValidade()), "200807", "200812");
            EXPECT_EQ(primeiro, caso->primeiroMes) << caso->nome;
            EXPECT_EQ(ultimo, cMESES) << caso->nome;
            EXPECT_TRUE(cadastro->InserirProduto(p, primeiro, ultimo)) << caso->nome;
        }
        for (const auto& ficha : cFICHAS) {
            E_FichaGenericoColunas& l = loja(*d, ficha.numero);
            EXPECT_EQ(l.Meses(), cMESES) << ficha.numero;
            for (const auto& mes : cMESES_PERIODO)
                for (std::size_t i = 0; i < cCASOS.size(); ++i) {
                    SCOPED_TRACE(std::string(ficha.numero) + " " + cCASOS[i].nome + " mês " + mes.calendario);
                    const int k = linha(l, cCASOS[i].codigo);
                    const int m = mes.posicao;
                    if (mes.valido[i]) {
                        bool ok = true;
                        l.Valores(m, 1, k, vendas(i, m), ok);
                        EXPECT_TRUE(ok);
                        l.Valores(m, 2, k, quantidade(i, m), ok);
                        EXPECT_TRUE(ok);
                        continue;
                    }
                    // Sales, quantity, a rate or a contribution typed into a month before the
                    // product's validity: each refused, the product's cells and the summary as
                    // they were. A zero is no amount and goes in.
                    const std::string somaAntes = resumo(*d, ficha.resumo).Valores(m, 1, cLINHA_RESUMO);
                    for (const auto& [coluna, texto] : std::vector<std::pair<int, std::string>>{
                             {1, vendas(i, m)}, {2, quantidade(i, m)}, {3, "8,57"}, {4, "100,00"}}) {
                        bool ok = true;
                        l.Valores(m, coluna, k, texto, ok);
                        EXPECT_FALSE(ok) << "coluna " << coluna;
                        EXPECT_FALSE(l.imporValor(m, coluna, k, texto)) << "coluna " << coluna;
                        EXPECT_TRUE(valorDe(l.Valores(m, coluna, k)).zero()) << "coluna " << coluna;
                    }
                    bool zero = false;
                    l.Valores(m, 2, k, "0,000", zero);
                    EXPECT_TRUE(zero);
                    EXPECT_EQ(resumo(*d, ficha.resumo).Valores(m, 1, cLINHA_RESUMO), somaAntes);
                }
        }
        return d;
    }

    // Month by month, each product's line: locked ("LNC" in every column) with zeros where it
    // is not valid; where it is valid, open to typing, the amounts typed, the table's rate and
    // the contribution computed from them.
    static void conferirMeses(Demonstrativo& d, const std::string& onde) {
        for (const auto& ficha : cFICHAS) {
            E_FichaGenericoColunas& l = loja(d, ficha.numero);
            for (const auto& mes : cMESES_PERIODO)
                for (std::size_t i = 0; i < cCASOS.size(); ++i) {
                    SCOPED_TRACE(onde + " " + ficha.numero + " " + cCASOS[i].nome + " mês " + mes.calendario);
                    const int k = linha(l, cCASOS[i].codigo), m = mes.posicao;
                    EXPECT_EQ(l.PrimeiroMesLinha(k), cCASOS[i].primeiroMes);
                    for (int c = 1; c <= 4; ++c) {
                        const std::string estado = l.tipoLinha(k, (m - 1) * l.Colunas() + c);
                        EXPECT_EQ(estado == S_Ficha::cLNC, !mes.valido[i]) << "coluna " << c << ": " << estado;
                    }
                    if (!mes.valido[i]) {
                        for (int c = 1; c <= 4; ++c) EXPECT_TRUE(valorDe(l.Valores(m, c, k)).zero()) << "coluna " << c;
                        continue;
                    }
                    EXPECT_EQ(valorDe(l.Valores(m, 1, k)), valorDe(vendas(i, m)));
                    EXPECT_EQ(valorDe(l.Valores(m, 2, k)), valorDe(quantidade(i, m)));
                    EXPECT_EQ(valorDe(l.Valores(m, 3, k)), aliquota(l, k, ficha.cofins));
                    EXPECT_EQ(valorDe(l.Valores(m, 4, k)),
                              (valorDe(quantidade(i, m)) * aliquota(l, k, ficha.cofins)).arredondado(2));
                }
        }
    }

    // Each month's summary line totals the contributions of the products valid that month.
    static void conferirResumos(Demonstrativo& d, const std::string& onde) {
        for (const auto& ficha : cFICHAS) {
            E_FichaGenericoColunas& l = loja(d, ficha.numero);
            for (const auto& mes : cMESES_PERIODO) {
                Decimal soma;
                for (std::size_t i = 0; i < cCASOS.size(); ++i)
                    if (mes.valido[i]) soma += valorDe(l.Valores(mes.posicao, 4, linha(l, cCASOS[i].codigo)));
                EXPECT_GT(soma, Decimal());
                EXPECT_EQ(valorDe(resumo(d, ficha.resumo).Valores(mes.posicao, 1, cLINHA_RESUMO)), soma)
                    << onde << " " << ficha.resumo << " mês " << mes.calendario;
            }
        }
    }

    // The records of one sheet in a stored or delivery file.
    static std::vector<std::string> registrosFicha(const std::string& bytes, const std::string& numero) {
        std::vector<std::string> r;
        for (const auto& reg : registrosArquivo(bytes))
            if (reg.compare(0, 4, "R" + numero) == 0) r.push_back(reg);
        return r;
    }

    // A file's product records: one per product and valid month, with the calendar month and
    // that month's amounts; and in every month the summary record's line 04 is the total of the
    // computed amounts of that month's product records, so no amount lacks its record.
    static void conferirRegistros(const std::string& bytes, const std::string& onde) {
        for (const auto& ficha : cFICHAS) {
            SCOPED_TRACE(onde + " " + ficha.numero);
            std::map<std::string, std::string> porProdutoMes;  // code + month -> record
            for (const auto& reg : registrosFicha(bytes, ficha.numero)) porProdutoMes[reg.substr(4, 11)] = reg;
            std::size_t esperados = 0;
            std::map<std::string, Decimal> apuradoNoMes;
            for (const auto& mes : cMESES_PERIODO)
                for (std::size_t i = 0; i < cCASOS.size(); ++i) {
                    const std::string chave = cCASOS[i].codigo + mes.calendario;
                    auto achado = porProdutoMes.find(chave);
                    EXPECT_EQ(achado != porProdutoMes.end(), mes.valido[i]) << chave;
                    if (achado == porProdutoMes.end()) continue;
                    ++esperados;
                    std::string campo = valorDe(vendas(i, mes.posicao)).digitos(2);
                    campo.insert(0, 14 - campo.size(), '0');
                    EXPECT_EQ(achado->second.substr(15, 14), campo) << chave;
                    apuradoNoMes[mes.calendario] += valorCampo(achado->second, 62, 14, 2);
                }
            EXPECT_EQ(porProdutoMes.size(), esperados);
            std::map<std::string, Decimal> resumoNoMes;  // column 01, line 04
            for (const auto& reg : registrosFicha(bytes, ficha.resumo))
                if (reg.compare(6, 2, "01") == 0)
                    resumoNoMes[reg.substr(4, 2)] = valorCampo(reg, 8 + 14 * (cLINHA_RESUMO - 1), 14, 2);
            for (const auto& mes : cMESES_PERIODO) {
                EXPECT_GT(apuradoNoMes[mes.calendario], Decimal()) << mes.calendario;
                EXPECT_EQ(resumoNoMes[mes.calendario], apuradoNoMes[mes.calendario]) << ficha.resumo << " " << mes.calendario;
            }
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
    conferirRegistros(gravado, "gravado");
    auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(lido) << (caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto);
    conferirMeses(*lido, "recarregado");
    conferirResumos(*lido, "recarregado");
    ASSERT_TRUE(lido->salvar());
    EXPECT_EQ(lerBytes(lido->nomeArquivo()), gravado);

    // The delivery file carries each amount with its calendar month, and its summaries no
    // amount that a product record does not back.
    const std::string entrega = gravarEntrega(*lido);
    ASSERT_FALSE(entrega.empty()) << (caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto);
    conferirRegistros(entrega, "entrega");

    // Its product records loaded by the import's record loader come back into the same months
    // (the import command itself takes monthly files only, and refuses this one before loading).
    {
        auto importado = servico->criarEmMemoria(chave());
        ASSERT_TRUE(importado);
        std::string texto = "CABECALHO\r\n";
        for (const char* numero : {"05A", "10A", "20A"})
            for (const auto& r : registrosFicha(entrega, numero)) texto += r + "\r\n";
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
        for (const auto& r : registrosFicha(entrega, "10A"))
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

    // The October product removed: its zeroed months go without a refusal, and each month's
    // summary keeps the July product's contribution alone.
    {
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(lido->ConteudoFicha("05A"));
        ASSERT_TRUE(cadastro);
        ASSERT_TRUE(cadastro->RemoverProduto(cCASOS[1].codigo));
        for (const auto& ficha : cFICHAS) {
            E_FichaGenericoColunas& l = loja(*lido, ficha.numero);
            ASSERT_EQ(l.Produtos()->Count(), 1);
            for (const auto& mes : cMESES_PERIODO)
                EXPECT_EQ(valorDe(resumo(*lido, ficha.resumo).Valores(mes.posicao, 1, cLINHA_RESUMO)),
                          valorDe(l.Valores(mes.posicao, 4, 1)))
                    << ficha.resumo << " mês " << mes.calendario;
        }
    }
}

}  // namespace
}  // namespace zezav::teste
