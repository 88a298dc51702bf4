/*
 * Pins down the decimal type with fixed cases whose expected results are written as literals. A
 * parameter table sends texts through reading and then formatting, or expects them to be refused.
 * The plain tests build operands from text, compute, and compare the formatted result, so they
 * lean on the same reading and formatting that the table covers. The last two tests cover
 * operations that must throw and the ranges accepted for each kind of value.
 */
#include <gtest/gtest.h>

#include "core/Decimal.h"

using zezav::Decimal;
using zezav::TipoValor;

namespace {

// A refused text is recorded as a failure and replaced by a default value, so the calling test
// goes on instead of reading an empty optional.
Decimal d(const char* t) {
    auto v = Decimal::ler(t);
    EXPECT_TRUE(v.has_value()) << t;
    return v.value_or(Decimal());
}

struct CasoLeitura {
    const char* entrada;
    int casas;
    bool milhares;
    const char* saida;  // nullptr: refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case would print as raw bytes.
void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << '"' << c.entrada << '"'; }

class DecimalLeitura : public testing::TestWithParam<CasoLeitura> {};

TEST_P(DecimalLeitura, LeEFormata) {
    const auto& c = GetParam();
    auto v = Decimal::ler(c.entrada);
    if (!c.saida) {
        EXPECT_FALSE(v.has_value()) << c.entrada;
        return;
    }
    // ASSERT stops the case here, because the next line dereferences the optional.
    ASSERT_TRUE(v.has_value()) << c.entrada;
    EXPECT_EQ(v->formatar(c.casas, c.milhares), c.saida);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DecimalLeitura,
    testing::Values(CasoLeitura{"1234,56", 2, false, "1234,56"}, CasoLeitura{"1.234,56", 2, true, "1.234,56"},
                    CasoLeitura{"1.234.567,8", 2, true, "1.234.567,80"}, CasoLeitura{"-15", 2, false, "-15,00"},
                    CasoLeitura{"+3", 0, false, "3"}, CasoLeitura{"0,0165", 4, false, "0,0165"},
                    CasoLeitura{"  7,5 ", 2, false, "7,50"}, CasoLeitura{",5", 2, false, "0,50"},
                    CasoLeitura{"0,005", 2, false, "0,01"}, CasoLeitura{"-0,005", 2, false, "-0,01"},
                    CasoLeitura{"0,0049", 2, false, "0,00"}, CasoLeitura{"2,5", 0, false, "3"},
                    CasoLeitura{"-2,5", 0, false, "-3"}, CasoLeitura{"1,0005", 3, false, "1,001"},
                    CasoLeitura{"999999999999,99", 2, true, "999.999.999.999,99"},
                    CasoLeitura{"-99999999999,99", 2, true, "-99.999.999.999,99"},
                    CasoLeitura{"1234.5", 2, false, "12345,00"},  // a dot is a thousands mark
                    CasoLeitura{"", 2, false, nullptr}, CasoLeitura{",", 2, false, nullptr},
                    CasoLeitura{"1,2,3", 2, false, nullptr}, CasoLeitura{"12a", 2, false, nullptr},
                    CasoLeitura{"1e5", 2, false, nullptr}, CasoLeitura{"--1", 2, false, nullptr},
                    CasoLeitura{"999999999999999999999999999999999999", 2, false, nullptr}));

TEST(Decimal, AritmeticaExata) {
    EXPECT_EQ((d("10,00") * d("0,0165")).formatar(2), "0,17");  // 0,165 half away from zero
    EXPECT_EQ((d("0,1") + d("0,2")).formatar(9), "0,300000000");
    EXPECT_EQ((d("1000000,00") * d("0,076")).formatar(2), "76000,00");
    EXPECT_EQ((d("-10,00") * d("0,0165")).formatar(2), "-0,17");
    EXPECT_EQ((d("1") / d("3")).formatar(4), "0,3333");
    EXPECT_EQ((d("2") / d("3")).formatar(2), "0,67");
    EXPECT_EQ(d("1234,5").formatarGeral(), "1234,5");
    EXPECT_EQ(d("-0,0165").formatarGeral(), "-0,0165");
    EXPECT_EQ(d("0,00").formatarGeral(), "0");
    // The digits come without comma or sign, so both signs of 123,45 give 12345.
    EXPECT_EQ(d("123,45").digitos(2), "12345");
    EXPECT_EQ(d("-123,45").digitos(2), "12345");
}

TEST(Decimal, EstouroEDivisaoPorZeroSaoRecusados) {
    // 2^126 billionths fits, but doubling it gives 2^127, one more than a signed 128-bit integer
    // holds, so the sum fails by the smallest possible margin.
    Decimal grande = Decimal::deUnidades(static_cast<__int128>(1) << 126, 9);
    EXPECT_THROW(grande * grande, zezav::ErroAritmetico);
    EXPECT_THROW(grande + grande, zezav::ErroAritmetico);
    EXPECT_THROW(d("1") / d("0"), zezav::ErroAritmetico);
}

TEST(Decimal, FaixasPorTipo) {
    // Negative limits have one integer digit fewer than positive ones: Valor takes 12 against 11,
    // Quantidade 9 against 8, Aliquota 3 against 2. The exact value is what counts:
    // 999999999999,991 is refused although it would round to 999999999999,99.
    struct Caso {
        const char* valor;
        TipoValor tipo;
        bool aceito;
    } casos[] = {
        {"999999999999,99", TipoValor::Valor, true},  {"1000000000000,00", TipoValor::Valor, false},
        {"-99999999999,99", TipoValor::Valor, true},  {"-100000000000,00", TipoValor::Valor, false},
        {"999999999999,991", TipoValor::Valor, false}, {"999999999,999", TipoValor::Quantidade, true},
        {"1000000000,000", TipoValor::Quantidade, false}, {"-99999999,999", TipoValor::Quantidade, true},
        {"-99999999,9991", TipoValor::Quantidade, false}, {"999,9999", TipoValor::Aliquota, true},
        {"1000,0000", TipoValor::Aliquota, false},    {"-99,9999", TipoValor::Aliquota, true},
        {"-100,0000", TipoValor::Aliquota, false},
    };
    for (const auto& c : casos) EXPECT_EQ(zezav::dentroDaFaixa(d(c.valor), c.tipo), c.aceito) << c.valor;
    EXPECT_EQ(zezav::casasDecimais(TipoValor::Valor), 2);
    EXPECT_EQ(zezav::casasDecimais(TipoValor::Quantidade), 3);
    EXPECT_EQ(zezav::casasDecimais(TipoValor::Aliquota), 4);
}

}  // namespace
