// Line rules as data: cases of the tax rules, line by line, and the whole classification space.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/regras/RegrasLinha.h"

namespace zezav {
namespace {

using E = EstadoLinha;

// Argument order is qualification, entity type, regime, then the transferred credits and import
// credits options, both off unless given. For import credits alone, the fourth argument has to be
// written out as false: enq(1, 0, 1, false, true).
Enquadramento enq(int qualificacao, int entidade, int regime, bool transferidos = false, bool importacao = false) {
    return Enquadramento{qualificacao, entidade, regime, transferidos, importacao};
}

// Classifications by name, as the cases below use them.
const Enquadramento geralR1 = enq(1, 0, 1);
const Enquadramento geralR2 = enq(1, 0, 2);
const Enquadramento geralR3 = enq(1, 0, 3);
const Enquadramento corretoraR3 = enq(2, 0, 3);
const Enquadramento financeiraR3 = enq(3, 0, 3);
const Enquadramento imuneR3 = enq(5, 1, 3);
const Enquadramento isentaListadaR1 = enq(6, 5, 1);
const Enquadramento isentaEntidade8 = enq(6, 8, 3);
const Enquadramento isentaEntidade13 = enq(6, 13, 3);

// Lines and columns of every sheet with line rules.
struct Forma {
    // Columns are numbered from 1 to colunas. The lines are listed one by one because the numbers
    // on the block sheets have gaps, as between 114 and 201.
    int colunas;
    std::vector<int> linhas;
};
std::vector<int> deAte(int de, int ate) {
    std::vector<int> v;
    for (int n = de; n <= ate; ++n) v.push_back(n);
    return v;
}
// The shape is stated here apart from the rules, so that the tests over the whole space can notice
// a line the rules forget or invent. Two sheets of a pair can differ: 08B has 28 lines and 18B has
// 26. A sheet left out of this map is not visited by those tests.
const std::map<std::string, Forma>& formas() {
    static const std::map<std::string, Forma> f{
        {"06A", {3, deAte(1, 33)}}, {"06B", {3, deAte(1, 18)}}, {"07A", {3, deAte(1, 12)}},
        {"07B", {3, deAte(1, 16)}}, {"08A", {3, deAte(1, 13)}}, {"08B", {1, deAte(1, 28)}},
        {"08C", {1, deAte(1, 17)}}, {"16A", {3, deAte(1, 33)}}, {"16B", {3, deAte(1, 18)}},
        {"17A", {3, deAte(1, 11)}}, {"17B", {3, deAte(1, 15)}}, {"18A", {3, deAte(1, 12)}},
        {"18B", {1, deAte(1, 26)}}, {"18C", {1, deAte(1, 17)}}, {"15A", {1, deAte(1, 24)}},
        {"25A", {1, deAte(1, 23)}}, {"15B", {2, deAte(1, 32)}}, {"25B", {2, deAte(1, 31)}},
        {"14", {1, ListaLinhas::deCadaBloco("01-14").numeros()}},
        {"24", {1, ListaLinhas::deCadaBloco("01-14").numeros()}},
    };
    return f;
}

AspectoLinhas aplicar(const std::string& ficha, int coluna, const Enquadramento& e) {
    const RegrasFicha* regras = regrasDaFicha(ficha);
    // EXPECT reports an unknown sheet and the next line falls back to an empty result, because
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(regras, nullptr) << ficha;
    return regras ? aplicarRegras(*regras, coluna, e) : AspectoLinhas{};
}

std::vector<OperacaoRegra> operacoesDaLinha(const AspectoLinhas& a, int linha) {
    std::vector<OperacaoRegra> v;
    for (const auto& o : a.operacoes)
        if (o.linha == linha) v.push_back(o);
    return v;
}

// ------------------------------------------------------------------------------ cases

// One line of one sheet, column and classification: its state and the one operation that
// computes or carries it ("" when none).
struct CasoLinha {
    std::string nome;
    std::string ficha;
    int coluna;
    Enquadramento enquadramento;
    int linha;
    EstadoLinha estado;
    std::string formula;
    bool positivo = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoLinha. Failures then show the case name instead of raw bytes.
void PrintTo(const CasoLinha& c, std::ostream* os) { *os << c.nome; }

class RegraDaLinha : public testing::TestWithParam<CasoLinha> {};

TEST_P(RegraDaLinha, EstadoEOperacao) {
    const CasoLinha& c = GetParam();
    const AspectoLinhas a = aplicar(c.ficha, c.coluna, c.enquadramento);
    EXPECT_EQ(estadoDaLinha(a, c.linha), c.estado);
    const auto ops = operacoesDaLinha(a, c.linha);
    // An empty formula claims that the line has no operation at all. The state is tested on its
    // own above, since a line can be LCA or LTNA and still have none.
    if (c.formula.empty()) {
        EXPECT_TRUE(ops.empty()) << ops.front().formula;
    } else {
        // A rule that records a second operation for the same line is caught here, before ops[0]
        // is read.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].formula, c.formula);
        EXPECT_EQ(ops[0].estado, c.estado);
        EXPECT_EQ(ops[0].positivo, c.positivo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pis, RegraDaLinha,
    testing::Values(
        CasoLinha{"credito_exportacao_sem_linha_20", "06A", 3, geralR1, 20, E::LNC, ""},
        CasoLinha{"credito_mercado_interno_linha_20_digitada", "06A", 1, geralR1, 20, E::LC, ""},
        CasoLinha{"credito_do_mes_alteravel", "06A", 2, geralR1, 15, E::LCA, "L14 * 0,0165"},
        CasoLinha{"saldo_credito_mes", "06A", 1, geralR1, 24, E::LCNA, "L15 + L16 + L17 + L18 + L19 + L20 + L21 + L22 - L23"},
        CasoLinha{"importacao_exportacao_sem_linha_14", "06B", 3, geralR1, 14, E::LNC, ""},
        CasoLinha{"importacao_credito", "06B", 1, geralR1, 10, E::LCA, "L09 * 0,0165"},
        CasoLinha{"incidencia_total_1pct_receita_nao_usada", "07A", 1, geralR1, 12, E::LNC, ""},
        CasoLinha{"incidencia_total_1pct_base", "07A", 2, geralR1, 12, E::LC, ""},
        CasoLinha{"incidencia_total_1pct", "07A", 3, geralR1, 12, E::LCA, "L12/C02 * 0,01"},
        CasoLinha{"incidencia_total_soma_com_branco_final", "07A", 3, geralR1, 3, E::LCNA, "L01 + L02 "},
        CasoLinha{"incidencia_parcial_cumulativa", "07B", 3, geralR2, 5, E::LCA, "L05/C02 * 0,0065"},
        CasoLinha{"cumulativo_total", "08A", 3, geralR3, 4, E::LCNA, "L01 + L02 + L03"},
        CasoLinha{"instituicoes_so_positivo", "08B", 1, financeiraR3, 26, E::LCA, "L25 * 0,0065", true},
        CasoLinha{"instituicoes_1pct_sem_limite", "08B", 1, financeiraR3, 28, E::LCA, "L27 * 0,01"},
        CasoLinha{"entidades_so_positivo", "08C", 1, isentaEntidade8, 17, E::LCA, "L16 * 0,0065", true}),
    [](const auto& info) { return info.param.nome; });

INSTANTIATE_TEST_SUITE_P(
    Cofins, RegraDaLinha,
    testing::Values(
        CasoLinha{"geral_aquisicao_da_pis", "16A", 1, geralR1, 1, E::LTA, "F06A/L01"},
        CasoLinha{"geral_aquisicao_11_da_pis", "16A", 3, geralR1, 11, E::LTA, "F06A/L11"},
        CasoLinha{"geral_exportacao_sem_linha_20", "16A", 3, geralR1, 20, E::LNC, ""},
        CasoLinha{"isenta_listada_aquisicao_digitada", "16A", 2, isentaListadaR1, 1, E::LC, ""},
        CasoLinha{"credito_do_mes_7_6pct", "16A", 1, isentaListadaR1, 15, E::LCA, "L14 * 0,076"},
        CasoLinha{"outra_qualificacao_nao_usada", "16A", 1, financeiraR3, 1, E::LNC, ""},
        CasoLinha{"outra_qualificacao_total_calculado", "16A", 1, financeiraR3, 14, E::LCNA,
                  "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08 + L09 + L10 + L11 + L12 + L13"},
        CasoLinha{"importacao_base_com_branco_final", "16B", 2, geralR1, 9, E::LCNA,
                  "L01 + L02 + L03 + L04 + L05 + L06 + L07 + L08 "},
        CasoLinha{"importacao_geral_da_pis", "16B", 3, geralR1, 7, E::LTA, "F06B/L07"},
        CasoLinha{"importacao_exportacao_sem_linha_14", "16B", 3, isentaListadaR1, 14, E::LNC, ""},
        CasoLinha{"importacao_outra_qualificacao", "16B", 1, imuneR3, 1, E::LNC, ""},
        CasoLinha{"incidencia_total_receita_da_pis", "17A", 1, geralR1, 4, E::LTA, "F07A/L04"},
        CasoLinha{"incidencia_total_soma", "17A", 3, geralR1, 3, E::LCNA, "L01 + L02"},
        CasoLinha{"incidencia_parcial_base_06_digitada", "17B", 2, geralR2, 6, E::LC, ""},
        CasoLinha{"incidencia_parcial_base_05_da_pis", "17B", 2, geralR2, 5, E::LTA, "F07B/L05"},
        CasoLinha{"incidencia_parcial_3pct", "17B", 3, geralR2, 6, E::LCA, "L06/C02 * 0,03"},
        CasoLinha{"cumulativo_corretora_da_pis", "18A", 1, corretoraR3, 7, E::LTA, "F08A/L07"},
        CasoLinha{"cumulativo_imune_digitado", "18A", 1, imuneR3, 7, E::LC, ""},
        CasoLinha{"cumulativo_corretora_4pct", "18A", 3, corretoraR3, 1, E::LCA, "L01/C02 * 0,04"},
        CasoLinha{"cumulativo_geral_3pct", "18A", 3, geralR3, 2, E::LCA, "L02/C02 * 0,03"},
        CasoLinha{"cumulativo_outra_sem_aliquota", "18A", 3, financeiraR3, 1, E::LCA, ""},
        CasoLinha{"instituicoes_da_pis", "18B", 1, financeiraR3, 24, E::LTA, "F08B/L24"},
        CasoLinha{"instituicoes_4pct_so_positivo", "18B", 1, financeiraR3, 26, E::LCA, "L25 * 0,04", true},
        CasoLinha{"entidades_4pct_so_positivo", "18C", 1, isentaEntidade8, 17, E::LCA, "L16 * 0,04", true}),
    [](const auto& info) { return info.param.nome; });

INSTANTIATE_TEST_SUITE_P(
    Controle, RegraDaLinha,
    testing::Values(
        CasoLinha{"transferidos_linha_7_digitada", "14", 1, enq(1, 0, 1, true), 707, E::LC, ""},
        CasoLinha{"sem_transferidos_linha_7_nao_usada", "14", 1, geralR1, 207, E::LNC, ""},
        CasoLinha{"bloco1_linha5", "14", 1, geralR1, 105, E::LCNA, "Y101 + Y102 - Y103 - Y104"},
        CasoLinha{"bloco8_linha14", "24", 1, geralR1, 814, E::LCNA, "Y811 - Y812 - Y813"},
        CasoLinha{"bloco3_credito_exportacao", "14", 1, geralR1, 306, E::LTNA, "F06A/L24/C03", true},
        CasoLinha{"bloco4_soma_tres_colunas", "14", 1, geralR2, 406, E::LTNA,
                  "F06A/L29/C01 + F06A/L29/C02 + F06A/L29/C03", true},
        CasoLinha{"importacao_sem_opcao_sem_transporte", "14", 1, geralR1, 606, E::LTNA, ""},
        CasoLinha{"importacao_com_opcao", "14", 1, enq(1, 0, 1, false, true), 806, E::LTNA, "F06B/L18/C03", true},
        CasoLinha{"isenta_listada_pis_sem_transporte", "14", 1, isentaListadaR1, 106, E::LTNA, ""},
        CasoLinha{"isenta_listada_cofins_transporta", "24", 1, isentaListadaR1, 106, E::LTNA, "F16A/L24/C01", true},
        CasoLinha{"cumulativo_sem_transporte", "24", 1, geralR3, 106, E::LTNA, ""}),
    [](const auto& info) { return info.param.nome; });

INSTANTIATE_TEST_SUITE_P(
    Resumo, RegraDaLinha,
    testing::Values(
        CasoLinha{"cumulativo_geral_contribuicao", "15A", 1, geralR3, 1, E::LTNA, "F08A/L04/C03", true},
        CasoLinha{"cumulativo_geral_1pct", "15A", 1, geralR3, 22, E::LTNA, "F08A/L13/C03", true},
        CasoLinha{"cumulativo_devida_so_positiva", "15A", 1, geralR3, 9, E::LCNA,
                  "L01 + L02 + L03 + L04 + L05 + L06 - L07 - L08", true},
        CasoLinha{"imune_sem_contribuicao_propria", "15A", 1, imuneR3, 1, E::LNC, ""},
        CasoLinha{"imune_produtos", "15A", 1, imuneR3, 3, E::LTNA, ""},
        CasoLinha{"imune_linha_22_digitada", "15A", 1, imuneR3, 22, E::LC, ""},
        CasoLinha{"entidade8_da_ficha_entidades", "15A", 1, isentaEntidade8, 1, E::LTNA, "F08C/L17", true},
        CasoLinha{"entidade8_linha_22_sem_transporte", "15A", 1, isentaEntidade8, 22, E::LTNA, ""},
        CasoLinha{"outra_classificacao_nao_usada", "15A", 1, enq(6, 1, 3), 10, E::LNC, ""},
        CasoLinha{"cofins_imune", "25A", 1, imuneR3, 1, E::LTNA, "F18A/L04/C03", true},
        CasoLinha{"cofins_entidade13", "25A", 1, isentaEntidade13, 1, E::LTNA, "F18B/L26", true},
        CasoLinha{"incidencia_parcial_nao_cumulativa", "15B", 1, geralR2, 1, E::LTNA, "F07B/L03/C03"},
        CasoLinha{"incidencia_parcial_1pct", "15B", 1, geralR2, 30, E::LTNA, "F07B/L16/C03"},
        CasoLinha{"incidencia_parcial_cumulativa", "15B", 2, geralR2, 1, E::LTNA, "F07B/L07/C03"},
        CasoLinha{"incidencia_total_coluna_cumulativa_sem_transporte", "15B", 2, geralR1, 1, E::LTNA, ""},
        CasoLinha{"incidencia_total", "15B", 1, geralR1, 30, E::LTNA, "F07A/L12/C03"},
        CasoLinha{"linha_23_nao_cumulativa", "15B", 1, geralR1, 23, E::LC, ""},
        CasoLinha{"linha_23_cumulativa", "15B", 2, geralR1, 23, E::LC, ""},
        CasoLinha{"linha_26_nao_cumulativa", "15B", 1, geralR1, 26, E::LNC, ""},
        CasoLinha{"linha_26_cumulativa", "15B", 2, geralR1, 26, E::LC, ""},
        CasoLinha{"linha_30_cumulativa", "15B", 2, geralR1, 30, E::LNC, ""},
        CasoLinha{"cumulativa_linha17_e_linha08", "15B", 2, geralR2, 17, E::LCNA, "L08"},
        CasoLinha{"nao_cumulativa_devida_so_positiva", "25B", 1, geralR1, 8, E::LCNA,
                  "L01 + L02 + L03 + L04 + L05 + L06 - L07", true},
        CasoLinha{"cofins_isenta_listada", "25B", 1, isentaListadaR1, 1, E::LTNA, "F17A/L03/C03"},
        CasoLinha{"cofins_isenta_listada_cumulativa", "25B", 2, isentaListadaR1, 1, E::LTNA, ""},
        CasoLinha{"outra_classificacao_coluna_cumulativa", "15B", 2, financeiraR3, 1, E::LNC, ""}),
    [](const auto& info) { return info.param.nome; });

// Order of operations matters: the first operation of a line is the one the sheet shows, and
// listeners run in the order operations were recorded.
TEST(RegrasLinha, OrdemDasOperacoes) {
    auto linhas = [](const AspectoLinhas& a) {
        std::vector<int> v;
        for (const auto& o : a.operacoes) v.push_back(o.linha);
        return v;
    };
    EXPECT_EQ(linhas(aplicar("06B", 2, geralR1)), (std::vector<int>{10, 9, 18}));
    EXPECT_EQ(linhas(aplicar("18A", 1, corretoraR3)), (std::vector<int>{1, 2, 3, 5, 7, 6, 8, 9, 10, 11, 12}));
    EXPECT_EQ(linhas(aplicar("18A", 3, corretoraR3)), (std::vector<int>{3, 4, 1, 2}));
    const auto controle = linhas(aplicar("14", 1, geralR1));
    ASSERT_GE(controle.size(), 9u);
    EXPECT_EQ(controle[7], 805);
    EXPECT_EQ(controle[8], 110);
    EXPECT_EQ(linhas(aplicar("15B", 1, geralR1)), (std::vector<int>{8, 17, 29, 1, 30}));
}

// ------------------------------------------------------------------------------ whole space

// Every classification the key can hold, for every sheet and column: every line of the sheet
// has exactly one state, no list names a line the sheet lacks, and every operation's line has
// the operation's state. This is what keeps "ERRO" and inherited states out of the sheets.
TEST(RegrasLinha, TodaClassificacaoDaEstadoUnicoATodaLinha) {
    for (const auto& [ficha, forma] : formas()) {
        const RegrasFicha* regras = regrasDaFicha(ficha);
        ASSERT_NE(regras, nullptr) << ficha;
        const std::set<int> linhasDaFicha(forma.linhas.begin(), forma.linhas.end());
        // For one column this makes 6 qualifications x 14 entity types x 4 regimes x 4 option
        // pairs = 1344 classifications, whether or not the profile table offers them.
        for (int q = 1; q <= 6; ++q)
            for (int t = 0; t <= 13; ++t)
                for (int r = 0; r <= 3; ++r)
                    for (int flags = 0; flags < 4; ++flags)
                        for (int c = 1; c <= forma.colunas; ++c) {
                            // Bit 0 is transferred credits and bit 1 import credits, so flags 0 to
                            // 3 cover the four pairs; 2 means false, true.
                            const Enquadramento e = enq(q, t, r, flags & 1, flags & 2);
                            const AspectoLinhas a = aplicarRegras(*regras, c, e);
                            const std::string onde = ficha + " coluna " + std::to_string(c) + " qualificação " +
                                                     std::to_string(q) + " entidade " + std::to_string(t) +
                                                     " regime " + std::to_string(r);
                            std::map<int, int> vezes;
                            for (const auto& lista : a.listas)
                                for (int n : ListaLinhas(lista).numeros()) {
                                    ++vezes[n];
                                    // Checked while counting, because the loop below asks about
                                    // the sheet's own lines and would not notice a foreign number.
                                    ASSERT_TRUE(linhasDaFicha.count(n)) << onde << ": linha " << n;
                                }
                            // operator[] gives 0 for a line that was in no list, so a forgotten
                            // line fails as 0 and a line with two states as 2. ASSERT ends the
                            // test at the first one; a broken rule could otherwise repeat its
                            // message over hundreds of classifications.
                            for (int n : forma.linhas) ASSERT_EQ(vezes[n], 1) << onde << ": linha " << n;
                            for (const auto& o : a.operacoes)
                                ASSERT_EQ(estadoDaLinha(a, o.linha), o.estado) << onde << ": " << o.formula;
                        }
    }
}

// Formulas of a sheet read only lines the sheet has.
TEST(RegrasLinha, FormulasLeemLinhasDaPropriaFicha) {
    for (const auto& [ficha, forma] : formas()) {
        const std::set<int> linhas(forma.linhas.begin(), forma.linhas.end());
        for (int c = 1; c <= forma.colunas; ++c)
            for (const auto& e : {geralR1, geralR2, geralR3, corretoraR3, financeiraR3, imuneR3, isentaListadaR1,
                                  isentaEntidade8, isentaEntidade13})
                for (const auto& o : aplicar(ficha, c, e).operacoes) {
                    // Operations of type C are computed from the sheet itself; copies of type T
                    // name lines of another sheet and are skipped.
                    if (o.tipo != 'C') continue;
                    for (std::size_t p = o.formula.find_first_of("LY"); p != std::string::npos;
                         p = o.formula.find_first_of("LY", p + 1)) {
                        const auto fim = o.formula.find_first_of(" /", p);
                        const int linha = std::stoi(o.formula.substr(p + 1, fim - p - 1));
                        EXPECT_TRUE(linhas.count(linha)) << ficha << ": " << o.formula;
                    }
                }
    }
}

TEST(RegrasLinha, FichaSemRegrasNadaListaNemRegistra) {
    EXPECT_EQ(regrasDaFicha("11"), nullptr);
    // Sheet 09A has product rules, applied by aplicarRegrasProduto, and no line rules here. The
    // lookup is by exact text, so "06a" below does not find 06A.
    EXPECT_EQ(regrasDaFicha("09A"), nullptr);
    EXPECT_EQ(regrasDaFicha("06a"), nullptr);
}

// ------------------------------------------------------------------------------ classification

TEST(Enquadramento, LeCodigosComoNumeros) {
    const auto e = Enquadramento::ler("01", "05", "3", "1", "2");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->qualificacao, 1);
    EXPECT_EQ(e->entidade, 5);
    EXPECT_EQ(e->regime, 3);
    EXPECT_TRUE(e->creditosTransferidos);
    EXPECT_FALSE(e->creditosImportacao);
}

TEST(Enquadramento, TextoAusenteOuInvalidoRecusadoComOCampo) {
    struct Caso {
        std::string qualificacao, entidade, regime, campo;
    };
    for (const Caso& c : {Caso{"1", "0", "", "Regime de Apuração"}, Caso{"", "0", "1", "Qualificação da Pessoa Jurídica"},
                          Caso{"6", " ", "1", "Tipo de Entidade"}, Caso{"1", "0", "x", "Regime de Apuração"}}) {
        std::string campo;
        // The reader returns nothing and writes the refused field's name through the last pointer.
        // The two options are empty in these cases as well, yet the field reported is one of the
        // three codes.
        EXPECT_FALSE(Enquadramento::ler(c.qualificacao, c.entidade, c.regime, "", "", &campo));
        EXPECT_EQ(campo, c.campo);
    }
}

TEST(Vocabulario, Grupos) {
    using namespace vocabulario;
    // Membership needs qualification 6 and a listed entity type together: 6/12 is in, 6/8 fails on
    // the entity and 5/5 on the qualification.
    EXPECT_TRUE(isentaListada()(enq(6, 12, 1)));
    EXPECT_FALSE(isentaListada()(enq(6, 8, 1)));
    EXPECT_FALSE(isentaListada()(enq(5, 5, 1)));
    // Conditions combine into a new one that can be both asked and named. 6/4 under regime 2
    // passes through the second half of the or; under regime 1 the regime part refuses it. The
    // name keeps the brackets, so the grouping can be read from it.
    const Condicao c = (geral() || isentaListada()) && regime(2);
    EXPECT_TRUE(c(enq(6, 4, 2)));
    EXPECT_FALSE(c(enq(6, 4, 1)));
    EXPECT_EQ(c.nome(), "(geral ou isenta-listada) e regime = 2");
}

// ------------------------------------------------------------------------------ product sheets

struct CasoProduto {
    std::string nome;
    std::string ficha;
    int coluna;
    Enquadramento enquadramento;
    EstadoLinha estado;
    std::string formulaLinha2;  // operation of row 002, "" for none
};

void PrintTo(const CasoProduto& c, std::ostream* os) { *os << c.nome; }

class RegraProduto : public testing::TestWithParam<CasoProduto> {};

TEST_P(RegraProduto, TresProdutos) {
    const CasoProduto& c = GetParam();
    // Whether a Cofins product row is copied from PIS depends on sheet and classification and is
    // settled first; the rules then receive just the answer.
    const bool transporta = transportaProdutoDoPis(c.ficha, c.enquadramento);
    const AspectoLinhas a = aplicarRegrasProduto(c.ficha, c.coluna, 3, transporta);
    // listas is indexed by state and holds the rows as three-digit text, while estadoDaLinha takes
    // the plain number: row 2 is "002" in one and 2 in the other.
    EXPECT_EQ(a.listas[static_cast<int>(c.estado)], "001 002 003");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(estadoDaLinha(a, r), c.estado);
    if (c.formulaLinha2.empty()) {
        EXPECT_TRUE(a.operacoes.empty());
    } else {
        ASSERT_EQ(a.operacoes.size(), 3u);
        EXPECT_EQ(a.operacoes[0].linha, 1);
        EXPECT_EQ(a.operacoes[1].linha, 2);
        EXPECT_EQ(a.operacoes[1].formula, c.formulaLinha2);
        EXPECT_EQ(a.operacoes[1].estado, c.estado);
        EXPECT_EQ(a.operacoes[1].tipo, c.estado == E::LTA ? 'T' : 'C');
    }
}

// Column 4 multiplies columns 2 and 3. On 09A and 19B a factor 0,01 follows, so 1000 in column 2
// and 2 in column 3 give 20; on 10B the factor is absent and the result is 2000. Copying to a
// substitute sheet depends on the entity: on 19B, 6/5 is copied and 6/1 typed; on 20B, 5/4 is
// copied and 5/5 typed.
INSTANTIATE_TEST_SUITE_P(
    Produtos, RegraProduto,
    testing::Values(
        CasoProduto{"pis_vendas_digitadas", "09A", 1, geralR1, E::LC, ""},
        CasoProduto{"pis_aliquota_do_cadastro", "09A", 3, geralR1, E::LTA, ""},
        CasoProduto{"pis_aliquota_percentual", "09A", 4, isentaListadaR1, E::LCNA, "L002/C02 * L002/C03 * 0,01"},
        CasoProduto{"pis_por_unidade", "10B", 4, geralR1, E::LCNA, "L002/C02 * L002/C03"},
        CasoProduto{"cofins_geral_da_pis", "19A", 1, geralR1, E::LTA, "F09A/L002/C01"},
        CasoProduto{"cofins_isenta_listada_digitada", "19A", 1, enq(6, 5, 1), E::LC, ""},
        CasoProduto{"cofins_substituto_isenta_listada", "19B", 2, enq(6, 5, 1), E::LTA, "F09B/L002/C02"},
        CasoProduto{"cofins_substituto_isenta_entidade1", "19B", 2, enq(6, 1, 1), E::LC, ""},
        CasoProduto{"cofins_unidade_substituto_imune", "20B", 2, enq(5, 4, 3), E::LTA, "F10B/L002/C02"},
        CasoProduto{"cofins_unidade_substituto_imune_entidade5", "20B", 1, enq(5, 5, 3), E::LC, ""},
        CasoProduto{"cofins_aliquota_sem_operacao", "20A", 3, geralR1, E::LTA, ""},
        CasoProduto{"cofins_valor_nao_depende_do_transporte", "19B", 4, enq(3, 0, 3), E::LCNA,
                    "L002/C02 * L002/C03 * 0,01"}),
    [](const auto& info) { return info.param.nome; });

TEST(RegrasProduto, SemProdutosOuForaDasFichas) {
    // With no products there is nothing to list or record: the LCNA list, which column 4 would
    // otherwise fill, is an empty text.
    const auto vazio = aplicarRegrasProduto("09A", 4, 0, false);
    EXPECT_TRUE(vazio.operacoes.empty());
    EXPECT_EQ(vazio.listas[static_cast<int>(E::LCNA)], "");
    // Sheet 07A is not a product sheet, and column 5 lies past the columns of 09A; in both cases
    // no rule is reported as applied.
    EXPECT_TRUE(aplicarRegrasProduto("07A", 1, 3, false).regrasAplicadas.empty());
    EXPECT_TRUE(aplicarRegrasProduto("09A", 5, 3, false).regrasAplicadas.empty());
}

}  // namespace
}  // namespace zezav
