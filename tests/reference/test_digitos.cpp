/*
 * Checks the modulus 11 check digits of CNPJ and CPF numbers at two levels. The parameterized
 * suites send whole numbers through S_CNPJ::Valida and S_CPF::CriticaCPF, and the plain tests call
 * calcularDVMod11 and TestaDVMod11 directly, which must agree with each other. The last test
 * covers the display masks, which format a number without judging it.
 */
#include <gtest/gtest.h>

#include "reference/DigitoVerificador.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"

namespace {

using zezav::S_CNPJ;
using zezav::S_CPF;

struct CasoNumero {
    // Becomes part of the test name through the generator lambda, so it must be unique within its
    // suite and hold only letters, digits and underscores.
    const char* nome;
    const char* numero;
    bool valido;
};

void PrintTo(const CasoNumero& c, std::ostream* os) { *os << c.numero; }

class CNPJ : public testing::TestWithParam<CasoNumero> {};

TEST_P(CNPJ, Valida) { EXPECT_EQ(S_CNPJ::Valida(GetParam().numero), GetParam().valido) << GetParam().numero; }

// For 112223330001 the weights 5 4 3 2 9 8 7 6 5 4 3 2 sum to 102, which leaves 3 modulo 11, and
// 11 - 3 = 8 is the first digit. For 100000170001 the sum is 56, which leaves 1; 11 - 1 = 10 is no
// single digit, so 0 stands in its place.
INSTANTIATE_TEST_SUITE_P(
    Casos, CNPJ,
    testing::Values(CasoNumero{"valido", "11222333000181", true},
                    CasoNumero{"validoComZerosAEsquerda", "00000000000191", true},
                    CasoNumero{"brancoAtras", "11222333000181 ", true},
                    // The digit tests read the untrimmed text: a leading blank shifts the places.
                    CasoNumero{"brancoAFrente", " 11222333000181", false},
                    CasoNumero{"primeiroDigitoErrado", "11222333000191", false},
                    CasoNumero{"segundoDigitoErrado", "11222333000182", false},
                    CasoNumero{"todosZeros", "00000000000000", false},
                    CasoNumero{"trezeDigitos", "1122233300018", false},
                    CasoNumero{"quinzeDigitos", "112223330001811", false},
                    CasoNumero{"brancoNoMeio", "11222333 00181", false},
                    CasoNumero{"letraNoLugarDeZero", "11222333OOO181", false},
                    CasoNumero{"quatorzeLetras", "ABCDEFGHIJKLMN", false},
                    CasoNumero{"vazio", "", false},
                    // The weighted sum leaves 1: only a 0 in the digit's place passes.
                    CasoNumero{"restoUmPrimeiroDigitoZero", "10000017000100", true},
                    CasoNumero{"restoUmPrimeiroDigitoUm", "10000017000110", false},
                    CasoNumero{"restoUmSegundoDigitoZero", "10000001000190", true},
                    CasoNumero{"restoUmSegundoDigitoUm", "10000001000191", false}),
    [](const auto& i) { return std::string(i.param.nome); });

class CPF : public testing::TestWithParam<CasoNumero> {};

TEST_P(CPF, CriticaCPF) { EXPECT_EQ(S_CPF::CriticaCPF(GetParam().numero), GetParam().valido) << GetParam().numero; }

// All zeros satisfy the arithmetic, since a sum of 0 gives digits 0 and 0, so refusing them takes
// a rule of its own, and a trailing blank must not get round it. In 10000000108 the first sum is
// 10 + 2 = 12, which leaves 1 and so calls for a 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, CPF,
    testing::Values(CasoNumero{"valido", "52998224725", true},
                    CasoNumero{"outroValido", "11144477735", true},
                    CasoNumero{"primeiroDigitoErrado", "52998224735", false},
                    CasoNumero{"segundoDigitoErrado", "52998224726", false},
                    CasoNumero{"todosZeros", "00000000000", false},
                    CasoNumero{"todosZerosComBrancoAtras", "00000000000 ", false},
                    CasoNumero{"dezDigitos", "5299822472", false},
                    CasoNumero{"brancoNoMeio", "529982 4725", false},
                    CasoNumero{"letra", "5299822472A", false},
                    CasoNumero{"onzeLetras", "ABCDEFGHIJK", false},
                    CasoNumero{"restoUmPrimeiroDigitoZero", "10000000108", true},
                    CasoNumero{"restoUmPrimeiroDigitoUm", "10000000118", false},
                    CasoNumero{"restoUmSegundoDigitoZero", "10000002810", true},
                    CasoNumero{"restoUmSegundoDigitoUm", "10000002811", false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(DigitoMod11, CalculoEConferenciaConcordam) {
    // For every position the test accepts exactly the digit the calculation gives.
    const std::string base = "112223330001";
    for (int peso : {9, 10, 11, 12}) {
        std::string dv = zezav::calcularDVMod11(base + "0", 13, peso);
        // An empty result must stop the test here: dv[0] would be the null character, and a check
        // that rejects every digit would then seem to agree.
        ASSERT_EQ(dv.size(), 1u);
        for (char d = '0'; d <= '9'; ++d)
            EXPECT_EQ(zezav::TestaDVMod11(base + d, 13, peso), d == dv[0]) << peso << " " << d;
    }
    // Positions count from 1, so 13 and 14 are the two check digits of a CNPJ, each worked out
    // from the digits before it.
    EXPECT_EQ(zezav::calcularDVMod11("1122233300018", 13, 9), "8");
    EXPECT_EQ(zezav::calcularDVMod11("11222333000181", 14, 9), "1");
}

// Unusable text is answered, not thrown: the check gives false and the calculation an empty text.
TEST(DigitoMod11, TextoCurtoOuNaoDigitoNuncaConta) {
    EXPECT_FALSE(zezav::TestaDVMod11("123", 5, 9));   // position past the end
    EXPECT_FALSE(zezav::TestaDVMod11("0A0", 3, 9));  // a letter is not a zero
    EXPECT_FALSE(zezav::TestaDVMod11("", 1, 9));
    EXPECT_EQ(zezav::calcularDVMod11("12X4", 5, 9), "");
    EXPECT_EQ(zezav::calcularDVMod11("12", 5, 9), "");
}

TEST(NumerosFormatados, MascarasENucleo) {
    EXPECT_EQ(S_CNPJ::formataCNPJ("11222333000181"), "11.222.333/0001-81");
    // A short number is pushed to the right of the mask and the free places stay blank; no zeros
    // are filled in.
    EXPECT_EQ(S_CNPJ::formataCNPJ("191"), "  .   .   /   1-91");
    EXPECT_EQ(S_CNPJ::obterNucleoCNPJ("11222333000181"), "11222333");
    EXPECT_EQ(S_CPF::formataCPF("52998224725"), "529.982.247-25");
    EXPECT_EQ(S_CNPJ::FormataNaturezaJuridica("2062"), "206-2");
}

}  // namespace
