// The formula language: operand forms, left-to-right exact evaluation, failures as values.

#include <gtest/gtest.h>

#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

struct CasoOperando {
    std::string token;
    std::string ficha;
    int deslocamentoMes, coluna, linha;
};

TEST(LeitorOperandos, FormasDeCelula) {
    const CasoOperando casos[] = {
        {"L01", "", 0, 0, 1},
        {"L001", "", 0, 0, 1},
        {"L01/C02", "", 0, 2, 1},
        {"L01/C2", "", 0, 2, 1},  // one-digit column at the end
        {"F06A/L24/C01", "06A", 0, 1, 24},
        {"F08B/L26", "08B", 0, 0, 26},
        {"F14/L112/C01", "14", 0, 1, 112},
        {"Y101", "", 0, 0, 101},
        {"Y1010", "", 0, 0, 101},  // characters after the third digit are not read
        {"M-1/L05", "", -1, 0, 5},
        {"M2/L05/C03", "", 2, 3, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.token);
        auto ref = lerOperando(c.token);
        ASSERT_TRUE(ref.has_value());
        EXPECT_EQ(ref->ficha, c.ficha);
        EXPECT_EQ(ref->deslocamentoMes, c.deslocamentoMes);
        EXPECT_EQ(ref->coluna, c.coluna);
        EXPECT_EQ(ref->linha, c.linha);
    }
    for (const char* literal : {"0,0165", "+", "-", "*", ">", "", "12"}) EXPECT_FALSE(lerOperando(literal)) << literal;
    for (const char* errado : {"Lxx", "FL01", "L01/Cxy", "F/L01"}) EXPECT_THROW(lerOperando(errado), ErroFormula) << errado;
}

TEST(LeitorOperandos, EnderecoResolvidoEChave) {
    auto ref = *lerOperando("F06A/L24/C01");
    EXPECT_EQ(ref.resolver("15A", 3, 2), (EnderecoCelula{"06A", 3, 1, 24}));
    EXPECT_EQ((*lerOperando("L07")).resolver("15A", 3, 2), (EnderecoCelula{"15A", 3, 2, 7}));
    EXPECT_EQ(celula("F15A/L03/C04").chave(), "15AM1C4L3");
    EXPECT_EQ(chaveCelula(12, 10, 814), "M12C10L814");
    EXPECT_EQ(chaveCelula(1, 1, 1), "M1C1L1");
}

TEST(LeitorOperandos, TokensNosBrancos) {
    EXPECT_EQ(dividirFormula("L01 + L02 "), (std::vector<std::string>{"L01", "+", "L02", ""}));
    EXPECT_EQ(dividirFormula("L01  + L02"), (std::vector<std::string>{"L01", "", "+", "L02"}));
    // The wiring and the evaluator read the same operands: a cell named twice is read twice.
    auto refs = referenciasDaFormula("F06A/L29/C01 + F06A/L29/C02 + L01 * 0,5 - L01");
    ASSERT_EQ(refs.size(), 4u);
    EXPECT_EQ(refs[1].coluna, 2);
    EXPECT_TRUE(refs[3].propria());
}

struct CasoFormula {
    const char* nome;
    int coluna;  // column the formula runs for (sheet 06A unless emOutra)
    std::string formula;
    bool positivo;
    std::string esperado;  // "" = the evaluation fails
    bool emOutra = false;  // runs on sheet 08B
};

class AvaliacaoFormula : public ::testing::TestWithParam<CasoFormula> {};

TEST_P(AvaliacaoFormula, ValorOuFalha) {
    const auto& caso = GetParam();
    PlanilhaTeste p;
    auto& f06a = p.folha("06A", 3, 30);
    auto& f08b = p.folha("08B", 3, 30);
    // 06A column 1: L01 = 1, L02 = 3, L03 = 25 (L01 10 for the long subtraction below comes
    // from column 2), L05 blank, L06 not a number (as a damaged load could leave it).
    auto escreve = [](E_FichaGenericoColunas& f, int c, int l, const char* t) {
        bool r = true;
        f.Valores(1, c, l, t, r);
        ASSERT_TRUE(r) << t;
    };
    escreve(f06a, 1, 1, "1");
    escreve(f06a, 1, 2, "3");
    escreve(f06a, 1, 3, "25");
    escreve(f06a, 2, 1, "10");
    escreve(f06a, 2, 3, "25");
    escreve(f06a, 1, 24, "7,77");
    escreve(f08b, 2, 26, "42,10");
    f06a.Carregando(true);
    bool r = true;
    f06a.Valores(1, 1, 5, "", r);
    f06a.Valores(1, 1, 6, "abc", r);
    f06a.Carregando(false);

    S_Calculo calculo;
    auto texto = calculo.efetuarCalculoSimples(1, caso.coluna, caso.emOutra ? f08b : f06a, &p, caso.formula, caso.positivo);
    EXPECT_EQ(texto, caso.esperado);
}

const std::string cLONGA =
    "L01 + L02 - L03 - L04 - L05 - L06 - L07 - L08 - L09 - L10 - L11 - L12 - L13 - L14 - L15 - L16 - L17 - "
    "L18 - L19 - L20 - L21 - L22 - L23 - L24";

INSTANTIATE_TEST_SUITE_P(
    Formulas, AvaliacaoFormula,
    ::testing::Values(
        CasoFormula{"SemPrecedencia", 1, "L01 + L02 * 2", false, "8"},                 // (1 + 3) * 2, not 7
        CasoFormula{"SomaSubtracao", 2, cLONGA, false, "-15"},                   // 10 - 25
        CasoFormula{"PositivoZera", 2, cLONGA, true, "0"},
        CasoFormula{"MaiorVerdadeiro", 1, "L02 > L01", false, "-1"},
        CasoFormula{"MaiorFalso", 1, "L01 > L02", false, "0"},
        CasoFormula{"MaiorIgual", 1, "L01 > 1", false, "0"},
        CasoFormula{"Literal", 1, "1234,5", false, "1234,5"},
        CasoFormula{"TaxaExata", 1, "10,00 * 0,0165", false, "0,165"},                 // not rounded here
        CasoFormula{"BrancoFinal", 1, "L01 + L02 ", false, "4"},
        CasoFormula{"OperadorFinal", 1, "L01 + L02 +", false, "4"},
        CasoFormula{"BrancoDuplo", 1, "L01  + L02", false, "4"},
        CasoFormula{"BrancoInicial", 1, " L01 + L02", false, ""},
        CasoFormula{"CelulaEmBrancoEZero", 1, "L05 + 1", false, "1"},
        CasoFormula{"CelulaNaoNumerica", 1, "L06 + 1", false, ""},
        CasoFormula{"DivisaoPorZero", 1, "L01 / L04", false, ""},
        CasoFormula{"Divisao", 1, "L01 / 8", false, "0,125"},
        CasoFormula{"OutraFolhaColunaFixa", 3, "F06A/L24/C01", false, "7,77", true},
        CasoFormula{"OutraFolhaMesmaColuna", 2, "F08B/L26", false, "42,1", true},
        CasoFormula{"FolhaAusente", 1, "F99Z/L01", false, ""},
        CasoFormula{"ColunaForaDaFolha", 1, "L01/C09", false, ""},
        CasoFormula{"LinhaForaDaFolha", 1, "L31", false, ""},
        CasoFormula{"MesForaDaFolha", 1, "M1/L01", false, ""},
        CasoFormula{"Y", 1, "Y002 + Y003", false, "28"},
        // a cell in an operator position is read but skipped: 1, then + 25
        CasoFormula{"CelulaNaPosicaoDeOperador", 1, "L01 L02 + L03", false, "26"},
        // every cell named is read before the arithmetic, so one that cannot be read fails the
        // formula even where no operand is taken (line 31 is outside the 30-line sheet; 99Z is
        // no sheet of the statement)
        CasoFormula{"CelulaIlegivelNaoUsada", 1, "L01 + L02 L31", false, ""},
        CasoFormula{"FolhaAusenteNaoUsada", 1, "L01 + L02 F99Z/L01", false, ""},
        CasoFormula{"Estouro", 1, "999999999999 * 999999999999 * 999999999999 * 999999999999", false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace zezav::teste
