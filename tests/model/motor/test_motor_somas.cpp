// Sums over product and credit lists: the formula builders, the replacement of a carried value
// with exactly its listeners, the wiring of a store, and which summary and control lines each
// classification rebuilds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "model/fiacao/TabelasSomas.h"
#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

std::shared_ptr<Produto> produto(const std::string& codigo) {
    auto p = std::make_shared<Produto>();
    p->codigo(codigo);
    return p;
}
ColecaoProdutos produtos(const std::vector<std::string>& codigos) {
    ColecaoProdutos c;
    for (const auto& codigo : codigos) c.Add(produto(codigo), "P" + codigo);
    return c;
}
std::shared_ptr<E_Credito> credito(const std::string& ficha, const std::string& tipo, const std::string& regime = "",
                                   const std::string& ano = "2009") {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    c->CodTipoCredito(tipo);
    c->RegimeApuracao(regime);
    c->Ano(ano);
    c->Mes("06");
    return c;
}
ColecaoCreditos creditos(const std::vector<std::string>& tipos) {
    ColecaoCreditos c;
    for (const auto& t : tipos) c.Add(credito("13A", t));
    return c;
}

// Every listener filed on a store, as "cell <- owner sheet, month, column, operation text".
std::multiset<std::string> ouvintes(const E_FichaGenericoColunas& loja) {
    std::multiset<std::string> r;
    for (const auto& e : loja.colOuvidoresAlteracaoCelulas)
        for (const auto& o : e.valor->Ouvidores())
            r.insert(chaveCelula(e.valor->Mes(), e.valor->Coluna(), e.valor->Linha()) + " <- " +
                     o.valor->ConteudoFicha()->NumeroFicha() + " M" + std::to_string(o.valor->Mes()) + "C" +
                     std::to_string(o.valor->Coluna()) + " " + o.valor->Operacao()->Formula());
    return r;
}

TEST(FormulasDeSoma, TermosPorPosicaoNaListaInteira) {
    EXPECT_EQ(S_Ficha::montarFormulaSomaProdutos(produtos({"090100101", "090200101"}), "09A", "04"),
              "F09A/L001/C04 + F09A/L002/C04");
    const auto tres = creditos({"1", "2", "1"});
    EXPECT_EQ(S_Ficha::montarFormulaSomaCreditosPorTipo(tres, "13A", "06", "1", true), "F13A/L01/C06 + F13A/L03/C06");
    EXPECT_EQ(S_Ficha::montarFormulaSomaCreditosPorTipo(tres, "13A", "06", "1", false), "F13A/L02/C06");
    EXPECT_EQ(S_Ficha::montarFormulaSomaProdutos(tres, "11", "01"), "F11/L001/C01 + F11/L002/C01 + F11/L003/C01");
    const auto doisProdutos = produtos({"090100501", "090200101"});
    EXPECT_EQ(S_Ficha::montarFormulaSomaProdutosPorCodigo(doisProdutos, "09A", "04", "0901005", true), "F09A/L001/C04");
    EXPECT_EQ(S_Ficha::montarFormulaSomaProdutosPorCodigo(doisProdutos, "09A", "04", "0901005", false), "F09A/L002/C04");
    ColecaoCreditos regimes;
    regimes.Add(credito("11", "9", "Cumulativo"));
    regimes.Add(credito("11", "1", "Não-Cumulativo"));
    EXPECT_EQ(S_Ficha::montarFormulaSomaCreditosPorRegime(regimes, "11", "02", "Cumulativo", true), "F11/L01/C02");
    // Nothing taken: the empty text.
    EXPECT_EQ(S_Ficha::montarFormulaSomaProdutos(ColecaoProdutos{}, "09A", "04"), "");
    EXPECT_EQ(S_Ficha::montarFormulaSomaCreditosPorTipo(tres, "13A", "06", "7", true), "");
    // A row past 99 keeps all its digits.
    std::vector<std::string> cem(100, "3");
    EXPECT_EQ(S_Ficha::montarFormulaSomaCreditosPorTipo(creditos(cem), "13A", "06", "3", true).substr(15 * 99),
              "F13A/L100/C06");
}

// The carried values into one line go with exactly their own listeners: a calculation into the
// same line, carried values into other lines and what other sheets' operations watch on the
// target's cells all stay.
TEST(SubstituicaoDeTransporte, SoOsTransportesDaLinhaESeusOuvintes) {
    PlanilhaTeste p;
    auto& origem = p.folha("06A", 1, 4);
    auto& alvo = p.folha("14", 1, 110, {{'C', 1, 1, "L02 + L03"}, {'T', 1, 2, "F06A/L01/C01"},
                                        {'T', 1, 3, "F06A/L02/C01"}, {'T', 1, 2, "F06A/L03/C01"},
                                        {'C', 1, 108, "F06A/L04/C01"}, {'T', 1, 108, "F06A/L04/C01"}});
    // Another sheet reads a cell of the target.
    auto& leitor = p.folha("15B", 1, 2, {{'T', 1, 1, "F14/L03/C01"}});
    p.ligar();
    const auto ouvintesLeitor = ouvintes(alvo);

    auto& operacoes = alvo.obterCalculosTransportes(1, 1);
    S_Ficha::removeCalculosObservadores(&p, nullptr, operacoes, "02", alvo);
    ASSERT_EQ(operacoes.Count(), 4);
    EXPECT_EQ(operacoes.Item(1)->Formula(), "L02 + L03");
    EXPECT_EQ(operacoes.Item(2)->Formula(), "F06A/L02/C01");
    S_Ficha::removeCalculosObservadores(&p, nullptr, operacoes, "108", alvo);
    ASSERT_EQ(operacoes.Count(), 3);
    EXPECT_EQ(operacoes.Item(3)->Operacao(), "C");

    // The removed carried values watch nothing any more; the others still do.
    EXPECT_EQ(ouvintes(origem), (std::multiset<std::string>{"M1C1L2 <- 14 M1C1 F06A/L02/C01",
                                                             "M1C1L4 <- 14 M1C1 F06A/L04/C01"}));
    EXPECT_EQ(ouvintes(alvo), ouvintesLeitor);
    EXPECT_TRUE(p.escrever("F06A/L01/C01", "5,00"));
    EXPECT_EQ(p.ler("F14/L02/C01"), "0,00");
    EXPECT_TRUE(p.escrever("F06A/L02/C01", "7,00"));
    EXPECT_EQ(p.ler("F15B/L01/C01"), "7,00");
    (void)leitor;
    EXPECT_THROW(S_Ficha::removeCalculosObservadores(&p, nullptr, operacoes, "x", alvo), std::invalid_argument);
}

// Which cells an operation's text makes it watch, and that wiring a store again never doubles
// its listeners.
TEST(LigacaoDeOperacoes, CelulasLidasEReligacaoSemDobrar) {
    PlanilhaTeste p;
    auto& f08b = p.folha("08B", 1, 30);
    auto& f = p.folha("07A", 3, 120, {{'C', 1, 20, "L01 + L02 "},
                                      {'C', 1, 21, "L14 * 0,0165"},
                                      {'C', 3, 22, "L01/C02 * 0,0165"},
                                      {'T', 1, 23, "F08B/L26"},
                                      {'C', 1, 24, "Y101 + Y102 - Y103 - Y104"},
                                      {'C', 2, 25, ""}});
    auto& lista = p.listaCreditos("13A");
    int posicao = 0;
    lista.InserirCredito(credito("13A", "1"), posicao);
    lista.InserirCredito(credito("13A", "2"), posicao);
    auto& deLista = p.folha("14", 1, 1, {{'T', 1, 1, "F13A/L01/C06 + F13A/L02/C06 + F13A/L01/C06"}});
    p.ligar();
    const std::multiset<std::string> esperado = {
        "M1C1L1 <- 07A M1C1 L01 + L02 ",  "M1C1L2 <- 07A M1C1 L01 + L02 ",
        "M1C1L14 <- 07A M1C1 L14 * 0,0165", "M1C2L1 <- 07A M1C3 L01/C02 * 0,0165",
        "M1C1L101 <- 07A M1C1 Y101 + Y102 - Y103 - Y104", "M1C1L102 <- 07A M1C1 Y101 + Y102 - Y103 - Y104",
        "M1C1L103 <- 07A M1C1 Y101 + Y102 - Y103 - Y104", "M1C1L104 <- 07A M1C1 Y101 + Y102 - Y103 - Y104"};
    EXPECT_EQ(ouvintes(f), esperado);
    EXPECT_EQ(ouvintes(f08b), (std::multiset<std::string>{"M1C1L26 <- 07A M1C1 F08B/L26"}));
    // On a list's store a cell named twice by one operation holds one listener.
    const auto naLista = ouvintes(*lista.ObjetoUnicoTela().Item(1));
    EXPECT_EQ(naLista.size(), 2u);
    (void)deLista;

    for (int i = 0; i < 3; ++i) p.ligar();
    EXPECT_EQ(ouvintes(f), esperado);
    EXPECT_EQ(ouvintes(f08b).size(), 1u);
    EXPECT_EQ(ouvintes(*lista.ObjetoUnicoTela().Item(1)), naLista);
    EXPECT_TRUE(p.escrever("F08B/L26/C01", "2,00"));
    EXPECT_EQ(p.ler("F07A/L23/C01"), "2,00");
}

// ------------------------------------------------------------------ which lines are rebuilt

// A statement of the summary and control sheets, with stand-ins for the list sheets, and the
// carried values each ends up with, as "15B C1 L02 <formula> +" (+ for a positive sum).
struct Cenario {
    PlanilhaTeste p{2};
    S_Ficha servico;
    ChaveAspectoLinha chave;

    // controle: with the credit-control sheets (the product sums never reach them).
    explicit Cenario(bool controle = true) {
        for (const char* n : {"15A", "25A"}) p.folha(n, 1, 24);
        for (const char* n : {"15B", "25B"}) p.folha(n, 2, 32);
        if (controle)
            for (const char* n : {"14", "24"}) p.folha(n, 1, 814);
        for (const char* n : {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"}) p.folha(n, 4, 3);
        for (const char* n : {"11", "12", "13A", "13B", "21", "22", "23A", "23B"}) p.listaCreditos(n);
        chave.AliquotasDiferenciadasContribuinte = chave.AliquotasDiferenciadasSubstituto = "1";
        chave.AliquotasUnidadeProdutoContribuinte = chave.AliquotasUnidadeProdutoSubstituto = "1";
    }
    void enquadrar(const std::string& q, const std::string& e, const std::string& r) {
        chave.QualificacaoPJ = q;
        chave.TipoEntidade = e;
        chave.RegimeApuracao = r;
    }
    std::set<std::string> transportes(int mes = 1) {
        std::set<std::string> r;
        for (const char* n : {"14", "15A", "15B", "24", "25A", "25B"}) {
            if (!p.ConteudoFicha(n)) continue;
            auto& f = p.loja(n);
            for (int c = 1; c <= f.Colunas(); ++c)
                for (const auto& e : f.obterCalculosTransportes(mes, c)) {
                    auto* t = dynamic_cast<const E_Transporte*>(e.valor.get());
                    char linha[8];
                    std::snprintf(linha, sizeof linha, "%02d", t->LinhaDestino());
                    r.insert(std::string(n) + " C" + std::to_string(c) + " L" + linha + " " + t->LinhaOrigem() +
                             (t->Positivo() ? " +" : ""));
                }
        }
        return r;
    }
    E_FichaCredito& lista(const std::string& n) { return dynamic_cast<E_FichaCredito&>(*p.ConteudoFicha(n)); }
    void inserir(const std::string& n, std::shared_ptr<E_Credito> c) {
        int posicao = 0;
        lista(n).InserirCredito(std::move(c), posicao);
    }
    bool mudouCreditos(const std::string& n, const std::string& removido = "") {
        return servico.inserirCalculosCreditos(*lista(n).CreditosSelecionados(), &p, chave, n, removido, false);
    }
};

struct Resumos : ::testing::Test, Cenario {};

struct CasoProdutos {
    const char* nome;
    const char *qualificacao, *entidade, *regime, *ficha;
    std::vector<std::string> codigos;
    std::set<std::string> esperado;
};

class GruposProdutos : public ::testing::TestWithParam<CasoProdutos>, public Cenario {};

TEST_P(GruposProdutos, LinhasRefeitas) {
    const auto& caso = GetParam();
    enquadrar(caso.qualificacao, caso.entidade, caso.regime);
    ASSERT_TRUE(servico.InserirCalculosProdutos(produtos(caso.codigos), &p, chave, caso.ficha, false));
    EXPECT_EQ(transportes(), caso.esperado);
    EXPECT_EQ(transportes(2), caso.esperado);  // products have values in every month
}

INSTANTIATE_TEST_SUITE_P(
    Somas, GruposProdutos,
    ::testing::Values(
        CasoProdutos{"geral_cumulativo", "1", "0", "3", "09A", {"090100101"}, {"15A C1 L02 F09A/L001/C04 +"}},
        CasoProdutos{"geral_cumulativo_dois", "1", "0", "3", "09A", {"090100101", "090200101"},
                     {"15A C1 L02 F09A/L001/C04 + F09A/L002/C04 +"}},
        CasoProdutos{"geral_nao_cumulativo", "1", "0", "1", "09A", {"090100101"}, {"15B C1 L02 F09A/L001/C04"}},
        CasoProdutos{"geral_parcial_divide_pelo_codigo", "1", "0", "2", "09A", {"090100501", "090200101"},
                     {"15B C1 L02 F09A/L002/C04", "15B C2 L02 F09A/L001/C04"}},
        CasoProdutos{"geral_parcial_por_unidade_so_coluna_01", "1", "0", "2", "10A", {"090100501", "090200101"},
                     {"15B C1 L04 F10A/L001/C04 + F10A/L002/C04"}},
        CasoProdutos{"isenta_listada_pis_nada", "6", "9", "2", "09A", {"090100101"}, {}},
        CasoProdutos{"isenta_listada_cofins", "6", "9", "2", "19A", {"090100501", "090200101"},
                     {"25B C1 L02 F19A/L002/C04", "25B C2 L02 F19A/L001/C04"}},
        CasoProdutos{"isenta_listada_cofins_substituto", "6", "9", "2", "19B", {"090100501"},
                     {"25B C2 L03 F19B/L001/C04"}},
        CasoProdutos{"isenta_outra_entidade", "6", "1", "2", "19A", {"090100101"}, {}},
        CasoProdutos{"imune_substituto_pis", "5", "1", "1", "09B", {"090100101"}, {"15A C1 L03 F09B/L001/C04 +"}},
        CasoProdutos{"imune_contribuinte_pis_nada", "5", "1", "1", "09A", {"090100101"}, {}},
        CasoProdutos{"imune_cofins", "5", "1", "3", "19A", {"090100101"}, {"25A C1 L02 F19A/L001/C04 +"}},
        CasoProdutos{"financeira_por_unidade", "4", "0", "0", "10A", {"090100101"}, {"15A C1 L04 F10A/L001/C04 +"}},
        CasoProdutos{"financeira_cofins_nada", "3", "0", "0", "20A", {"090100101"}, {}},
        CasoProdutos{"corretora_nada", "2", "0", "0", "09A", {"090100101"}, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The group table of the product sums written out again, row by row, independently of the code;
// every classification and product sheet must rebuild exactly the lines the rows that hold
// name, with the products their cells take.
TEST_F(Resumos, TabelaDeGruposInteira) {
    struct Linha {
        const char *resumo, *coluna, *positivo, *condicao, *celulas;
    };
    const Linha tabela[] = {
        {"15A", "01", "+", "1 R3", "all all all all"},       {"15A", "01", "+", "6 E R3", "- all - all"},
        {"15A", "01", "+", "5", "- all - all"},              {"15A", "01", "+", "4 3", "- - all all"},
        {"15B", "01", "", "1 R1", "all all all all"},        {"15B", "01", "", "1 R2", "not not all all"},
        {"15B", "01", "", "6 E R1", "- all - all"},          {"15B", "01", "", "6 E R2", "- not - all"},
        {"15B", "02", "", "1 R2", "only only - -"},          {"15B", "02", "", "6 E R2", "- only - -"},
        {"25A", "01", "+", "1 R3", "all all all all"},       {"25A", "01", "+", "6 E R3", "all all all all"},
        {"25A", "01", "+", "5", "all all all all"},          {"25B", "01", "", "1 R1", "all all all all"},
        {"25B", "01", "", "1 R2", "not not all all"},        {"25B", "01", "", "6 E R1", "all all all all"},
        {"25B", "01", "", "6 E R2", "not not all all"},      {"25B", "02", "", "1 R2", "only only - -"},
        {"25B", "02", "", "6 E R2", "only only - -"},
    };
    const std::set<std::string> isentas = {"4", "5", "6", "9", "10", "11", "12"};
    auto vale = [&](const std::string& condicao, const std::string& q, const std::string& e, const std::string& r) {
        std::istringstream in(condicao);
        std::set<std::string> qualificacoes;
        bool entidade = false;
        std::string regime, palavra;
        while (in >> palavra) {
            if (palavra == "E") entidade = true;
            else if (palavra[0] == 'R') regime = palavra.substr(1);
            else qualificacoes.insert(palavra);
        }
        return qualificacoes.count(q) && (!entidade || isentas.count(e)) && (regime.empty() || regime == r);
    };
    // First product in the cumulative group, second outside it.
    const auto lista = produtos({"090100501", "090200101"});
    const char* fichas[2][4] = {{"09A", "09B", "10A", "10B"}, {"19A", "19B", "20A", "20B"}};
    int conferidos = 0;
    const std::vector<std::string> comEntidade = {"1", "4", "7", "9", "12", "13"}, semEntidade = {"0"};
    for (const std::string q : {"1", "2", "3", "4", "5", "6"})
        for (const std::string& e : q == "5" || q == "6" ? comEntidade : semEntidade)
            for (const std::string r : {"1", "2", "3"})
                for (int tributo = 0; tributo < 2; ++tributo)
                    for (int k = 0; k < 4; ++k) {
                        Cenario c(false);
                        c.enquadrar(q, e, r);
                        const std::string ficha = fichas[tributo][k];
                        ASSERT_TRUE(c.servico.InserirCalculosProdutos(lista, &c.p, c.chave, ficha, false));
                        std::set<std::string> esperado;
                        for (const auto& l : tabela) {
                            if ((l.resumo[0] == '1') != (tributo == 0) || !vale(l.condicao, q, e, r)) continue;
                            std::istringstream in(l.celulas);
                            std::string celula;
                            for (int i = 0; i <= k; ++i) in >> celula;
                            if (celula == "-") continue;
                            const std::string um = "F" + ficha + "/L001/C04", dois = "F" + ficha + "/L002/C04";
                            const std::string formula =
                                celula == "all" ? um + " + " + dois : celula == "not" ? dois : um;
                            esperado.insert(std::string(l.resumo) + " C" + l.coluna[1] + " L0" + std::to_string(k + 2) +
                                            " " + formula + (l.positivo[0] ? " +" : ""));
                        }
                        ASSERT_EQ(c.transportes(), esperado) << q << "/" << e << "/" << r << " " << ficha;
                        ++conferidos;
                    }
    EXPECT_EQ(conferidos, (4 + 2 * 6) * 3 * 8);
}

// Outside loading the new totals are written at once; the last product gone leaves its line at
// zero.
TEST_F(Resumos, TotaisEscritosEUltimoProdutoZeraALinha) {
    enquadrar("1", "0", "3");
    ASSERT_TRUE(p.escrever("F10B/L01/C04", "5,25"));
    ASSERT_TRUE(p.escrever("F10B/L02/C04", "-1,00"));
    ASSERT_TRUE(p.escrever("F10B/L02/C04", "-1,00", 2));
    ASSERT_TRUE(servico.InserirCalculosProdutos(produtos({"090100101", "090200101"}), &p, chave, "10B", true));
    EXPECT_EQ(p.ler("F15A/L05/C01"), "4,25");
    EXPECT_EQ(p.ler("F15A/L05/C01", 2), "0,00");  // -1,00 carried as zero on 15A
    ASSERT_TRUE(servico.InserirCalculosProdutos(produtos({}), &p, chave, "10B", true));
    EXPECT_EQ(p.ler("F15A/L05/C01"), "0,00");
    EXPECT_TRUE(transportes().empty());
}

TEST_F(Resumos, OpcaoDesligadaNaoSoma) {
    enquadrar("1", "0", "3");
    chave.AliquotasUnidadeProdutoSubstituto = "2";
    ASSERT_TRUE(servico.InserirCalculosProdutos(produtos({"090100101"}), &p, chave, "10B", false));
    EXPECT_TRUE(transportes().empty());
}

TEST_F(Resumos, RegimeNaoNumericoNadaMuda) {
    enquadrar("1", "0", "3");
    ASSERT_TRUE(servico.InserirCalculosProdutos(produtos({"090100101"}), &p, chave, "09A", false));
    const auto antes = transportes();
    chave.RegimeApuracao = "x";
    EXPECT_FALSE(servico.InserirCalculosProdutos(produtos({"090100101", "090200101"}), &p, chave, "09A", false));
    EXPECT_EQ(transportes(), antes);
}

// Credit lists: sheet 14/24 by type, the deferral lines of the summaries and the discounted
// credits of 15B/25B, in month 1 only.
TEST_F(Resumos, CreditosNoControleENosResumos) {
    enquadrar("1", "0", "1");
    inserir("13A", credito("13A", "4"));
    ASSERT_TRUE(mudouCreditos("13A"));
    EXPECT_EQ(transportes(), (std::set<std::string>{"14 C1 L412 F13A/L01/C06 +", "15B C1 L12 F13A/L01/C06"}));
    EXPECT_TRUE(transportes(2).empty());

    // A record that sorts first moves the others: every type the list holds is rebuilt.
    inserir("13A", credito("13A", "1"));
    inserir("13A", credito("13A", "9"));
    ASSERT_TRUE(mudouCreditos("13A"));
    EXPECT_EQ(transportes(), (std::set<std::string>{"14 C1 L112 F13A/L01/C06 +", "14 C1 L412 F13A/L02/C06 +",
                                                    "15B C1 L09 F13A/L01/C06", "15B C1 L12 F13A/L02/C06"}));

    // The last record of a type removed: its lines lose their sums.
    lista("13A").RemoverCredito("13A", "", true);  // the records have no order: the first goes
    ASSERT_TRUE(mudouCreditos("13A", "1"));
    EXPECT_EQ(transportes(), (std::set<std::string>{"14 C1 L412 F13A/L01/C06 +", "15B C1 L12 F13A/L01/C06"}));

    // Records of the succeeded companies come after those of the month.
    inserir("13B", credito("13B", "4"));
    ASSERT_TRUE(mudouCreditos("13B"));
    EXPECT_TRUE(transportes().count("15B C1 L12 F13A/L01/C06 + F13B/L01/C06"));
    EXPECT_TRUE(transportes().count("14 C1 L413 F13B/L01/C06 +"));

    // Deferral lists: added and deferred contributions.
    inserir("11", credito("11", "1", "Não-Cumulativo"));
    ASSERT_TRUE(mudouCreditos("11"));
    EXPECT_TRUE(transportes().count("15B C1 L06 F11/L001/C01"));
    EXPECT_TRUE(transportes().count("14 C1 L108 F11/L01/C03 +"));
}

TEST_F(Resumos, CofinsComCreditosDasDuasFichas) {
    enquadrar("1", "0", "1");
    inserir("23A", credito("23A", "2"));
    inserir("23B", credito("23B", "3"));
    inserir("23A", credito("23A", "3"));
    ASSERT_TRUE(mudouCreditos("23A"));
    const auto t = transportes();
    EXPECT_TRUE(t.count("25B C1 L10 F23A/L01/C06"));
    EXPECT_TRUE(t.count("25B C1 L11 F23A/L02/C06 + F23B/L01/C06"));
    // An exempt company of another entity type gets nothing on the summary.
    Cenario outra;
    outra.enquadrar("6", "13", "1");
    outra.inserir("23A", credito("23A", "2"));
    ASSERT_TRUE(outra.mudouCreditos("23A"));
    EXPECT_EQ(outra.transportes(), (std::set<std::string>{"24 C1 L212 F23A/L01/C06 +"}));
}

// Under the partial regime the deferral records split between the columns by their own
// regime, and both columns are rebuilt on every change.
TEST_F(Resumos, RegimeParcialDivideOsDiferimentosPeloRegimeDoRegistro) {
    enquadrar("1", "0", "2");
    inserir("11", credito("11", "1", "Cumulativo"));
    inserir("11", credito("11", "4", "Não-Cumulativo"));
    ASSERT_TRUE(mudouCreditos("11"));
    EXPECT_TRUE(transportes().count("15B C1 L06 F11/L02/C01"));
    EXPECT_TRUE(transportes().count("15B C2 L06 F11/L01/C01"));
    // The cumulative record goes: its type is not the cumulative type, its regime still
    // empties column 02, which would otherwise read the other record at row 1.
    lista("11").RemoverCredito("11", "", true);
    ASSERT_TRUE(mudouCreditos("11", "1"));
    const auto t = transportes();
    EXPECT_TRUE(t.count("15B C1 L06 F11/L01/C01"));
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("15B C2 L06", 0) == 0; }));
}

TEST_F(Resumos, CumulativoSomaDiferimentosNo15A) {
    enquadrar("1", "0", "3");
    inserir("11", credito("11", "1"));
    ASSERT_TRUE(mudouCreditos("11"));
    inserir("12", credito("12", "1"));
    ASSERT_TRUE(mudouCreditos("12"));
    EXPECT_EQ(transportes(), (std::set<std::string>{"14 C1 L108 F11/L01/C03 +", "14 C1 L109 F12/L01/C08 +",
                                                    "15A C1 L06 F11/L001/C01 +", "15A C1 L07 F11/L001/C03 +",
                                                    "15A C1 L08 F12/L001/C02 +"}));
}

// ------------------------------------------------------------------ sums that follow the lists

// Every carried sum of the summary and control sheets, as the store runs it (the kept total)
// and as its text evaluates; the two must agree whatever happened to the cells in between.
void somasConferem(Cenario& c, const std::string& passo) {
    for (const char* n : {"14", "15A", "15B", "24", "25A", "25B"}) {
        if (!c.p.ConteudoFicha(n)) continue;
        auto& f = c.p.loja(n);
        for (int m = 1; m <= f.Meses(); ++m)
            for (int col = 1; col <= f.Colunas(); ++col)
                for (const auto& e : f.obterCalculosTransportes(m, col)) {
                    auto* soma = dynamic_cast<const E_TransporteSoma*>(e.valor.get());
                    ASSERT_TRUE(soma) << passo << ": " << n << " " << e.valor->Formula();
                    const auto inteiro = soma->valor(m, col, f, &c.p);
                    const auto acompanhado = soma->valorAcompanhado(m, col, f, &c.p);
                    ASSERT_EQ(acompanhado.has_value(), inteiro.has_value())
                        << passo << ": " << n << " " << soma->LinhaOrigem();
                    if (inteiro) {
                        EXPECT_EQ(acompanhado->formatar(2), inteiro->formatar(2))
                            << passo << ": " << n << " " << soma->LinhaOrigem();
                    }
                }
    }
}

// The rebuild given to every credit list, as the statement builder installs it; with
// acrescimos False every change builds the sums in full.
void instalarSomas(Cenario& c, bool acrescimos) {
    for (const char* n : {"11", "12", "13A", "13B", "21", "22", "23A", "23B"})
        c.lista(n).InserirCalculosCreditos([&c, acrescimos](E_FichaCredito& f, const std::string& removido) {
            return c.servico.inserirCalculosCreditos(*f.CreditosSelecionados(), &c.p, c.chave, f.NumeroFicha(), removido,
                                                     !f.Carregando(), acrescimos ? f.Acrescimo() : nullptr);
        });
}

std::shared_ptr<E_Credito> registro(const std::string& ficha, const std::string& tipo, const std::string& cnpj,
                                    const std::string& mes, const std::string& valor, const std::string& ordem) {
    auto c = credito(ficha, tipo, tipo == "9" ? "Cumulativo" : "Não-Cumulativo");
    c->CNPJSucedida(cnpj);
    c->Mes(mes);
    c->Ordem(ordem);
    c->ContribuicaoAdicionada(valor);
    c->ContribuicaoDiferida(valor);
    c->CreditoAdicionado(valor);
    c->CreditoDescontado(valor);
    c->CreditoDiferidoMes(valor);
    return c;
}

// The same long run of changes on two statements, one whose lists pass the records appended at
// their end to the rebuild and one that builds every sum in full: records appended (as an
// import brings them), placed among the others, refused by a total out of range and taken out
// again, removed with and without zeroing, amounts typed in the lists. After every step both
// hold the same carried values, formulas and cells, and every kept total is its formula's value.
TEST(SomasAcompanhadas, AcrescimoIgualAReconstrucaoInteira) {
    for (const std::string regime : {"1", "2"}) {
        SCOPED_TRACE("regime " + regime);
        Cenario a, b;
        for (Cenario* c : {&a, &b}) {
            c->enquadrar("1", "0", regime);
            instalarSomas(*c, c == &a);
        }
        std::mt19937 sorteio(20090131);
        auto ate = [&](int n) { return static_cast<int>(sorteio() % static_cast<unsigned>(n)); };
        const std::vector<std::string> fichas = {"13A", "13B", "23A", "23B", "11", "12"};
        std::map<std::string, int> proximo;  // the next key of each list: mostly at its end
        for (int passo = 0; passo < 240; ++passo) {
            const std::string ficha = fichas[static_cast<std::size_t>(ate(6))];
            const bool diferimento = ficha == "11" || ficha == "12";
            const std::string nome = "passo " + std::to_string(passo) + " " + ficha;
            const int acao = ate(20);
            if (acao < 14) {
                // A record of a key after the others, or now and then before them.
                const int chave = acao < 11 ? ++proximo[ficha] : ate(proximo[ficha] + 1);
                const std::string tipo = diferimento ? std::string(1, "14569"[ate(5)]) : std::to_string(1 + ate(8));
                const std::string cnpj = ficha.back() == 'B' ? std::to_string(10000000 + chave) + "000100" : std::string();
                const int m = ficha.back() == 'B' ? 1 + ate(12) : 1 + chave % 12;
                const std::string mes = (m < 10 ? "0" : "") + std::to_string(m);
                const std::string valor =
                    ate(25) == 0 ? "600000000000,00" : std::to_string(ate(500)) + "," + std::to_string(10 + ate(90));
                bool aceitos[2];
                int posicoes[2];
                for (Cenario* c : {&a, &b}) {
                    auto r = registro(ficha, tipo, cnpj, mes, valor, "r" + std::to_string(passo));
                    int& posicao = posicoes[c == &b];
                    bool& aceito = aceitos[c == &b];
                    aceito = true;
                    c->lista(ficha).TestarCredito(r, posicao, aceito);
                    // A refused record goes out again, its accepted amounts zeroed first.
                    if (!aceito && posicao > 0) c->lista(ficha).RemoverCredito(ficha, r->Ordem(), false);
                }
                ASSERT_EQ(aceitos[0], aceitos[1]) << nome;
                ASSERT_EQ(posicoes[0], posicoes[1]) << nome;
            } else if (acao < 17) {
                const auto& lista = *a.lista(ficha).CreditosSelecionados();
                if (lista.Count() == 0) continue;
                const std::string ordem = lista.Item(1 + ate(lista.Count()))->Ordem();
                const bool alterando = ate(2) == 0;
                for (Cenario* c : {&a, &b}) c->lista(ficha).RemoverCredito(ficha, ordem, alterando);
            } else {
                if (a.lista(ficha).ObjetoUnicoTela().Count() == 0) continue;
                const int linha = 1 + ate(a.lista(ficha).CreditosSelecionados()->Count());
                const int coluna = 1 + ate(9);
                const std::string valor = std::to_string(ate(1000)) + ",5";
                bool aceitos[2] = {true, true};
                for (Cenario* c : {&a, &b})
                    c->lista(ficha).ObjetoUnicoTela().Item(1)->Valores(1, coluna, linha, valor, aceitos[c == &b]);
                ASSERT_EQ(aceitos[0], aceitos[1]) << nome;
            }
            ASSERT_EQ(a.transportes(), b.transportes()) << nome;
            ASSERT_EQ(PlanilhaTeste::diferencas(b.p.retrato(), a.p.retrato()),
                      (std::map<std::string, std::pair<std::string, std::string>>{}))
                << nome;
            for (const auto& f : fichas) {
                auto& la = a.lista(f);
                auto& lb = b.lista(f);
                ASSERT_EQ(la.CreditosSelecionados()->Count(), lb.CreditosSelecionados()->Count()) << nome;
                for (int r = 1; r <= la.CreditosSelecionados()->Count(); ++r)
                    for (int col = 1; col <= 9; ++col)
                        ASSERT_EQ(la.Valores(1, col, r), lb.Valores(1, col, r))
                            << nome << " " << f << " L" << r << " C" << col;
            }
            somasConferem(a, nome);
            somasConferem(b, nome);
        }
    }
}

// A record appended at the end keeps the sum over its list and adds its one term and listener;
// a record placed among the others, or built without being told of the append, makes a new sum.
TEST(SomasAcompanhadas, AcrescimoMantemASomaEAcrescentaUmTermo) {
    Cenario c;
    c.enquadrar("1", "0", "1");
    instalarSomas(c, true);
    c.inserir("13A", registro("13A", "1", "", "01", "1,00", "a"));
    auto& controle = c.p.loja("14");
    const auto antes = controle.obterOperacaoDaLinha(1, 1, 112);
    ASSERT_TRUE(antes);
    c.inserir("13A", registro("13A", "1", "", "03", "2,00", "b"));
    EXPECT_EQ(controle.obterOperacaoDaLinha(1, 1, 112), antes);
    EXPECT_EQ(antes->Formula(), "F13A/L01/C06 + F13A/L02/C06");
    EXPECT_EQ(c.p.ler("F14/L112/C01"), "3,00");
    c.inserir("13A", registro("13A", "1", "", "02", "4,00", "c"));  // between the two
    const auto depois = controle.obterOperacaoDaLinha(1, 1, 112);
    EXPECT_NE(depois, antes);
    EXPECT_EQ(depois->Formula(), "F13A/L01/C06 + F13A/L02/C06 + F13A/L03/C06");
    EXPECT_EQ(c.p.ler("F14/L112/C01"), "7,00");
    // The listeners of the sum: one per row, none left on a row it no longer reads.
    std::size_t naLista = 0;
    for (const auto& o : ouvintes(*c.lista("13A").ObjetoUnicoTela().Item(1)))
        naLista += o.rfind("M1C6", 0) == 0 && o.find(" 14 ") != std::string::npos;
    EXPECT_EQ(naLista, 3u);
}

// A sum built over an earlier state of the list than the one just before the append (here the
// list changed without its sums being rebuilt) is built again in full, never extended.
TEST(SomasAcompanhadas, SomaDeOutraVersaoDaListaEhRefeita) {
    Cenario c;
    c.enquadrar("1", "0", "1");
    c.inserir("13A", registro("13A", "1", "", "03", "1,00", "a"));
    ASSERT_TRUE(c.mudouCreditos("13A"));
    c.inserir("13A", registro("13A", "1", "", "01", "2,00", "b"));  // before it, sums left as they were
    const std::uint64_t antes = c.lista("13A").VersaoLista();
    auto ultimo = registro("13A", "1", "", "05", "4,00", "c");
    c.inserir("13A", ultimo);
    AcrescimoLista acrescimo{&c.lista("13A"), antes, c.lista("13A").VersaoLista(), ultimo.get(), 3};
    ASSERT_TRUE(c.servico.inserirCalculosCreditos(*c.lista("13A").CreditosSelecionados(), &c.p, c.chave, "13A", "", true,
                                                  &acrescimo));
    EXPECT_EQ(c.p.loja("14").obterOperacaoDaLinha(1, 1, 112)->Formula(), "F13A/L01/C06 + F13A/L02/C06 + F13A/L03/C06");
}

// What a sum keeps holds only while the cells it reads change through the writes that tell it:
// after each way a list's store can change without telling anyone, the total a sum gives is
// still its formula's value, and the totals written keep following typed amounts.
TEST(SomasAcompanhadas, MudancasSemAvisoNaoEnganamOTotal) {
    struct Evento {
        const char* nome;
        std::function<void(Cenario&, E_FichaGenericoColunas&)> fazer;
        bool ouvida = true;  // the sum still listens to the list afterwards
    };
    auto digitar = [](E_FichaGenericoColunas& loja, int linha, const std::string& valor) {
        bool ok = true;
        loja.Valores(1, 6, linha, valor, ok);
        return ok;
    };
    const std::vector<Evento> eventos = {
        {"valor digitado", [&](Cenario&, E_FichaGenericoColunas& l) { EXPECT_TRUE(digitar(l, 2, "7,00")); }},
        {"valor gravado durante a carga",
         [](Cenario&, E_FichaGenericoColunas& l) {
             bool ok = true;
             l.Carregando(true);
             l.Valores(1, 6, 1, "9,99", ok);
             l.Carregando(false);
         }},
        {"total fora da faixa recusado e desfeito",
         [&](Cenario&, E_FichaGenericoColunas& l) { EXPECT_FALSE(digitar(l, 1, "999999999999,99")); }},
        {"valor imposto que o total recusa",
         [](Cenario&, E_FichaGenericoColunas& l) { EXPECT_FALSE(l.imporValor(1, 6, 3, "999999999999,99")); }},
        {"valor imposto de volta", [](Cenario&, E_FichaGenericoColunas& l) { EXPECT_TRUE(l.imporValor(1, 6, 3, "3,00")); }},
        {"linhas deslocadas sem aviso",
         [](Cenario&, E_FichaGenericoColunas& l) {
             l.inserirNovaLinha(1);
             l.zerarValoresNovaLinha(1);
         }},
        {"linha zerada sem aviso", [](Cenario&, E_FichaGenericoColunas& l) { l.zerarValoresNovaLinha(2); }},
        {"ouvintes da soma desligados",
         [&](Cenario& c, E_FichaGenericoColunas& l) {
             c.p.loja("15B").desligarOuvidores();
             EXPECT_TRUE(digitar(l, 3, "11,00"));
         },
         false},
        {"lista esvaziada e refeita",
         [](Cenario& c, E_FichaGenericoColunas&) {
             auto& lista = c.lista("13A");
             while (lista.CreditosSelecionados()->Count() > 0)
                 lista.RemoverCredito("13A", lista.CreditosSelecionados()->Item(1)->Ordem(), false);
             int posicao = 0;
             for (const char* mes : {"01", "02", "03"})
                 lista.InserirCredito(registro("13A", "1", "", mes, "2,00", std::string("x") + mes), posicao);
         }},
    };
    for (const auto& evento : eventos) {
        SCOPED_TRACE(evento.nome);
        Cenario c;
        c.enquadrar("1", "0", "1");
        instalarSomas(c, true);
        for (const char* mes : {"01", "02", "03"}) c.inserir("13A", registro("13A", "1", "", mes, "1,00", mes));
        somasConferem(c, "antes");
        evento.fazer(c, *c.lista("13A").ObjetoUnicoTela().Item(1));
        somasConferem(c, "depois");
        // A typed amount still reaches the totals, from whatever the event left.
        auto& loja = *c.lista("13A").ObjetoUnicoTela().Item(1);
        if (evento.ouvida) {
            const std::string antes = c.p.ler("F15B/L09/C01");
            const bool aceito = digitar(loja, 1, "5,00");
            somasConferem(c, "digitado depois");
            const auto soma = c.p.loja("15B").obterOperacaoDaLinha(1, 1, 9);
            const auto valor = dynamic_cast<const E_Transporte&>(*soma).valor(1, 1, c.p.loja("15B"), &c.p);
            ASSERT_TRUE(valor);
            // A total out of range refuses the amount and the line keeps what it held.
            EXPECT_EQ(c.p.ler("F15B/L09/C01"), aceito ? valor->formatar(2) : antes);
        }
    }
}

}  // namespace
}  // namespace zezav::teste
