// Decimal against a reference written here: signed big integers on decimal digit strings,
// counting billionths as Decimal does. Seeded generated cases cover reading, formatting,
// rounding and the four operations across the whole range, the edges included.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Decimal.h"

using zezav::Decimal;
using zezav::ErroAritmetico;

namespace {

// ---------------------------------------------------------------- reference big integers

// Magnitudes are digit strings without leading zeros; zero is "".
int compararMag(const std::string& a, const std::string& b) {
    // Length decides only because leading zeros are absent: "99" is below "100" by having two
    // digits against three. At equal length, text order is numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// A string made only of zeros becomes "", the single form of zero that the comparisons rely on.
std::string normalizar(std::string m) {
    auto p = m.find_first_not_of('0');
    return p == std::string::npos ? std::string() : m.substr(p);
}

std::string somarMag(const std::string& a, const std::string& b) {
    std::string r;
    int vai = 0;
    // The carry keeps the loop alive after both numbers run out, so "9" + "1" gets its second
    // digit and gives "10".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || vai; ++i) {
        int s = vai;
        if (i < a.size()) s += a[a.size() - 1 - i] - '0';
        if (i < b.size()) s += b[b.size() - 1 - i] - '0';
        r.push_back(static_cast<char>('0' + s % 10));
        vai = s / 10;
    }
    std::reverse(r.begin(), r.end());
    return normalizar(r);
}

std::string subtrairMag(const std::string& a, const std::string& b) {  // a >= b
    std::string r;
    int emprestimo = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The result lies between -10 and 9. Adding 10 before the modulo gives the digit: 0 - 1 -
        // 9 = -10 writes 0 and borrows 1. With a < b the last borrow would be lost, hence the
        // precondition.
        int s = (a[a.size() - 1 - i] - '0') - emprestimo - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        emprestimo = s < 0;
        r.push_back(static_cast<char>('0' + (s + 10) % 10));
    }
    std::reverse(r.begin(), r.end());
    return normalizar(r);
}

std::string multiplicarMag(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return {};
    // Column totals are gathered first and carried afterwards. "12" times "12" leaves 0, 1, 4, 4,
    // which normalises to "144".
    std::vector<int> r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    // Carries run from the last column to the first. Column 0 receives only a carry and needs no
    // reduction, since a product never has more digits than its factors together.
    for (std::size_t k = r.size() - 1; k > 0; --k) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r) s.push_back(static_cast<char>('0' + d));
    return normalizar(s);
}

// Quotient and remainder of magnitudes, b not zero.
std::pair<std::string, std::string> dividirMag(const std::string& a, const std::string& b) {
    std::string q, r;
    for (char c : a) {
        // Long division brings down one digit at a time. Normalising keeps a zero remainder as "",
        // so the length comparison below stays valid.
        r = normalizar(r + c);
        int d = 0;
        // The remainder was below b before the new digit, so at most nine subtractions happen and
        // d fits one character. With b zero the loop would never end.
        while (compararMag(r, b) >= 0) {
            r = subtrairMag(r, b);
            ++d;
        }
        q.push_back(static_cast<char>('0' + d));
    }
    return {normalizar(q), r};
}

// Sign and magnitude. Values should be built through de, which strips leading zeros and clears the
// sign of zero; equality compares the fields directly and depends on both.
struct Grande {
    bool negativo = false;
    std::string mag;  // "" is zero, never negative

    static Grande de(bool neg, std::string m) {
        Grande g{neg, normalizar(std::move(m))};
        if (g.mag.empty()) g.negativo = false;
        return g;
    }
    static Grande de(const std::string& texto) {  // "-123"
        return texto.starts_with('-') ? de(true, texto.substr(1)) : de(false, texto);
    }
    std::string texto() const { return mag.empty() ? "0" : (negativo ? "-" : "") + mag; }
};

bool operator==(const Grande& a, const Grande& b) { return a.negativo == b.negativo && a.mag == b.mag; }

int comparar(const Grande& a, const Grande& b) {
    if (a.negativo != b.negativo) return a.negativo ? -1 : 1;
    int c = compararMag(a.mag, b.mag);
    // Between two negatives the larger magnitude is the smaller number: for -5 and -3 the
    // magnitudes give 1, which is returned as -1.
    return a.negativo ? -c : c;
}

Grande somar(const Grande& a, const Grande& b) {
    if (a.negativo == b.negativo) return Grande::de(a.negativo, somarMag(a.mag, b.mag));
    // With opposite signs the smaller magnitude is taken from the larger, which meets the
    // precondition of subtrairMag, and the result keeps the sign of the larger.
    if (compararMag(a.mag, b.mag) >= 0) return Grande::de(a.negativo, subtrairMag(a.mag, b.mag));
    return Grande::de(b.negativo, subtrairMag(b.mag, a.mag));
}

// Going through de keeps the negation of zero from becoming a negative zero.
Grande negar(Grande a) { return Grande::de(!a.negativo, a.mag); }

Grande multiplicar(const Grande& a, const Grande& b) {
    return Grande::de(a.negativo != b.negativo, multiplicarMag(a.mag, b.mag));
}

// n / d rounded half away from zero.
Grande dividirArredondando(const Grande& n, const Grande& d) {
    auto [q, r] = dividirMag(n.mag, d.mag);
    // Doubling the remainder tests for a half without fractions: 5 / 2 gives quotient 2 and
    // remainder 1, and 2 >= 2 raises it to 3. The sign is applied afterwards, so -5 / 2 gives -3.
    if (compararMag(somarMag(r, r), d.mag) >= 0) q = somarMag(q, "1");
    return Grande::de(n.negativo != d.negativo, q);
}

// Dropping the remainder of the magnitudes moves towards zero: -7 / 2 gives -3.
Grande truncar(const Grande& n, const Grande& d) {
    return Grande::de(n.negativo != d.negativo, dividirMag(n.mag, d.mag).first);
}

Grande potencia10(int n) { return Grande::de(false, "1" + std::string(static_cast<std::size_t>(n), '0')); }

const Grande cMAIOR = Grande::de("170141183460469231731687303715884105727");    // 2^127 - 1
const Grande cMENOR = Grande::de("-170141183460469231731687303715884105728");   // -2^127
const Grande cBILIONESIMOS = potencia10(9);

bool naFaixa(const Grande& g) { return comparar(g, cMENOR) >= 0 && comparar(g, cMAIOR) <= 0; }

// ---------------------------------------------------------------- bridges to Decimal

Grande deBruto(__int128 v) {
    std::string s;
    bool neg = v < 0;
    while (v != 0) {
        // Digits are taken from the signed value, where -123 % 10 is -3, and only the digit is
        // negated. Negating the whole value first would overflow for -2^127. Zero skips the loop
        // and leaves "".
        int d = static_cast<int>(v % 10);
        s.push_back(static_cast<char>('0' + (d < 0 ? -d : d)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return Grande::de(neg, s);
}

Decimal paraDecimal(const Grande& g) {  // g in range
    __int128 v = 0;
    // Negative numbers are built downwards by subtracting digits, so -2^127 is reached without
    // passing through +2^127, which does not fit.
    for (char c : g.mag) v = v * 10 + (g.negativo ? -(c - '0') : (c - '0'));
    return Decimal::deUnidades(v, 9);
}

// What Decimal should give, or nothing when the result is beyond the range.
std::optional<Grande> esperado(const Grande& g) {
    if (!naFaixa(g)) return std::nullopt;
    return g;
}

// Runs an operation of Decimal: its raw value, or nothing when it overflows.
template <class F>
std::optional<Grande> obtido(F&& f) {
    // Only ErroAritmetico counts as overflow; another exception type escapes and fails the test.
    try {
        return deBruto(f().bruto());
    } catch (const ErroAritmetico&) {
        return std::nullopt;
    }
}

// The overflow text can't match a number, so comparing two shown results also checks that both
// sides overflow or neither does.
std::string mostrar(const std::optional<Grande>& g) { return g ? g->texto() : "(estouro)"; }

// Reference reading: same grammar as the model texts; the exact value rounded to billionths.
std::optional<Grande> lerReferencia(std::string t) {
    auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && branco(t.front())) t.erase(0, 1);
    while (!t.empty() && branco(t.back())) t.pop_back();
    // One sign at most is taken; a second one, or a blank after it, fails the digit check below.
    bool neg = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t.erase(0, 1);
    }
    std::string inteiro, fracao;
    bool virgula = false;
    for (char c : t) {
        // Dots before the comma are skipped wherever they stand, so "1234.5" reads as 12345. After
        // the comma a dot, like a second comma, reaches the digit check and is refused.
        if (c == '.' && !virgula) continue;
        if (c == ',' && !virgula) {
            virgula = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        (virgula ? fracao : inteiro).push_back(c);
    }
    // One side may be empty, so ",5" and "5," are read, while "," alone is not.
    if (inteiro.empty() && fracao.empty()) return std::nullopt;
    // The digits are joined and the comma becomes a scale: "1,25" is 125 over 100, and 125 * 10^9
    // / 100 gives 1250000000 billionths.
    Grande exato = Grande::de(neg, inteiro + fracao);
    Grande escala = potencia10(static_cast<int>(fracao.size()));
    Grande bilionesimos = dividirArredondando(multiplicar(exato, cBILIONESIMOS), escala);
    // The range is checked after rounding, so a text slightly above the maximum is still accepted
    // when its tenth decimal rounds down.
    if (!naFaixa(bilionesimos)) return std::nullopt;
    return bilionesimos;
}

std::string agrupar(const std::string& inteiro) {
    std::string r;
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: in "1234567" before the 2
        // and the 5. The i > 0 test keeps "123" from starting with a dot.
        if (i > 0 && (inteiro.size() - i) % 3 == 0) r.push_back('.');
        r.push_back(inteiro[i]);
    }
    return r;
}

std::string formatarReferencia(const Grande& bilionesimos, int casas, bool milhares) {
    // casas must be between 0 and 9, or the exponent turns negative.
    Grande u = dividirArredondando(bilionesimos, potencia10(9 - casas));
    std::string digitos = u.mag;
    // Pads with zeros so that at least one integer digit remains: 5 units at two places become
    // "005" and print as 0,05. Zero, stored as "", becomes "0" at no places.
    if (digitos.size() <= static_cast<std::size_t>(casas))
        digitos = std::string(static_cast<std::size_t>(casas) + 1 - digitos.size(), '0') + digitos;
    std::string inteiro = digitos.substr(0, digitos.size() - static_cast<std::size_t>(casas));
    // The sign is read after rounding, so -0,004 at two places prints 0,00 without a minus.
    std::string r = (u.negativo ? "-" : "") + (milhares ? agrupar(inteiro) : inteiro);
    if (casas > 0) r += "," + digitos.substr(digitos.size() - static_cast<std::size_t>(casas));
    return r;
}

// ---------------------------------------------------------------- generated cases

class Gerador {
public:
    // A fixed seed makes failures repeatable with the same build. Adding or removing a draw shifts
    // every case generated after it.
    explicit Gerador(unsigned semente) : mAleatorio(semente) {}

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(mAleatorio); }
    bool moeda() { return entre(0, 1) == 1; }

    std::string digitos(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + entre(0, 9)));
        return s;
    }

    // A value in range, in billionths: the edges, runs of nines, powers of ten and values of
    // every size.
    Grande valor() {
        switch (entre(0, 9)) {
            case 0: return cMAIOR;
            case 1: return cMENOR;
            // Up to twelve digits are taken off the maximum, and the next case adds as many to the
            // minimum, so both stay in range.
            case 2: return somar(cMAIOR, Grande::de("-" + digitos(entre(1, 12))));
            case 3: return somar(cMENOR, Grande::de(digitos(entre(1, 12))));
            // 38 nines and 10^38 are both below the maximum of about 1,7 * 10^38; one more digit
            // in either case would leave the range.
            case 4: return Grande::de(moeda(), std::string(static_cast<std::size_t>(entre(1, 38)), '9'));
            case 5: return potencia10(entre(0, 38));
            default: {
                for (;;) {
                    // Only some 39-digit draws can fall outside the range, and those are drawn
                    // again.
                    Grande g = Grande::de(moeda(), digitos(entre(0, 39)));
                    if (naFaixa(g)) return g;
                }
            }
        }
    }

    // A screen or model text, mostly well formed.
    std::string texto() {
        std::string s;
        if (entre(0, 5) == 0) s += std::string(static_cast<std::size_t>(entre(1, 2)), entre(0, 1) ? ' ' : '\t');
        switch (entre(0, 5)) {
            case 0: s += '-'; break;
            case 1: s += '+'; break;
            default: break;
        }
        // Half of the texts have up to 14 integer digits and the rest up to 34, which goes past
        // the 30 that the range allows, so refusals for size turn up too.
        std::string inteiro = digitos(entre(0, entre(0, 1) ? 14 : 34));
        if (entre(0, 3) == 0) inteiro = agrupar(inteiro);
        s += inteiro;
        // Up to 14 decimals are drawn, so texts with more than nine exercise rounding on reading.
        if (moeda()) s += "," + digitos(entre(0, entre(0, 1) ? 3 : 14));
        // About one text in 13 gets a stray character. The result may still be valid, for example
        // a dot before the comma, so the reference decides whether it should be read.
        if (entre(0, 12) == 0) s.insert(static_cast<std::size_t>(entre(0, static_cast<int>(s.size()))), 1, "x.,- e"[entre(0, 5)]);
        if (entre(0, 5) == 0) s += ' ';
        return s;
    }

private:
    std::mt19937 mAleatorio;
};

TEST(DecimalDiferencial, LeituraIgualAReferencia) {
    Gerador g(20240611);
    // These stand on both sides of each limit by one billionth, or by one step of the tenth
    // decimal, where rounding decides whether the text fits.
    std::vector<std::string> textos = {
        "170141183460469231731687303715,884105727",  "170141183460469231731687303715,884105728",
        "-170141183460469231731687303715,884105728", "-170141183460469231731687303715,884105729",
        "170141183460469231731687303715,8841057274", "170141183460469231731687303715,8841057275",
        "170.141.183.460.469.231.731.687.303.716",   "340282366920938463463374607431,768211456",
        "999999999999999999999999999999,9999999999", "99999999999999999999999999999999999999999",
        "-0,0000000004",                             "-0,0000000005",
    };
    for (int i = 0; i < 6000; ++i) textos.push_back(g.texto());
    for (int i = 0; i < 600; ++i) textos.push_back(formatarReferencia(g.valor(), 9, g.moeda()));
    for (const auto& t : textos) {
        auto ref = lerReferencia(t);
        auto v = Decimal::ler(t);
        // Agreement on acceptance is asserted first, so when v holds a value the reference holds
        // one too and can be dereferenced.
        ASSERT_EQ(v.has_value(), ref.has_value()) << '"' << t << "\" ref " << mostrar(ref);
        if (v) {
            ASSERT_EQ(deBruto(v->bruto()), *ref) << '"' << t << '"';
        }
    }
}

TEST(DecimalDiferencial, FormatacaoIgualAReferencia) {
    Gerador g(777);
    for (int i = 0; i < 3000; ++i) {
        Grande b = g.valor();
        Decimal d = paraDecimal(b);
        for (int casas = 0; casas <= 9; ++casas) {
            const bool milhares = g.moeda();
            ASSERT_EQ(d.formatar(casas, milhares), formatarReferencia(b, casas, milhares)) << b.texto() << " " << casas;
            // One unit at casas places, in billionths: at two places it is 10^7. Dividing by it
            // and multiplying back gives the rounded value in billionths.
            const Grande passo = potencia10(9 - casas);
            const Grande unidades = dividirArredondando(b, passo);
            ASSERT_EQ(d.digitos(casas), unidades.mag.empty() ? "0" : unidades.mag) << b.texto();
            // Rounding can leave the range near the limits, so it is compared with overflow as a
            // possible outcome. Truncation moves towards zero and can't overflow, so below it is
            // called directly.
            ASSERT_EQ(mostrar(obtido([&] { return d.arredondado(casas); })),
                      mostrar(esperado(multiplicar(unidades, passo))))
                << b.texto() << " " << casas;
            ASSERT_EQ(deBruto(d.truncado(casas).bruto()), multiplicar(truncar(b, passo), passo)) << b.texto();
        }
        // The general format is the nine-decimal text without the trailing zeros.
        std::string geral = formatarReferencia(b, 9, false);
        while (geral.back() == '0') geral.pop_back();
        // The comma stops the removal of zeros, so 100 keeps its own: "100,000000000" becomes
        // "100," and then "100".
        if (geral.back() == ',') geral.pop_back();
        ASSERT_EQ(d.formatarGeral(), geral) << b.texto();
        // Every formatted text reads back to the value.
        ASSERT_EQ(Decimal::ler(d.formatar(9, true)), d) << b.texto();
    }
}

TEST(DecimalDiferencial, OperacoesIguaisAReferencia) {
    Gerador g(4242);
    for (int i = 0; i < 5000; ++i) {
        Grande a = g.valor(), b = g.valor();
        // Half of the pairs at sizes whose product overflows 128 bits but not the range.
        if (i % 2 == 0) {
            a = Grande::de(g.moeda(), g.digitos(g.entre(19, 30)));
            // The size is read after leading zeros are dropped, so b is fitted to the real length
            // of a. Together they have at most 47 digits, and dividing the product by 10^9 leaves
            // it below 10^38, inside the range.
            const int n = static_cast<int>(a.mag.size());
            b = Grande::de(g.moeda(), g.digitos(g.entre(39 - n, 47 - n)));
        }
        const Decimal x = paraDecimal(a), y = paraDecimal(b);
        const std::string caso = a.texto() + " e " + b.texto();
        ASSERT_EQ(mostrar(obtido([&] { return x + y; })), mostrar(esperado(somar(a, b)))) << caso;
        ASSERT_EQ(mostrar(obtido([&] { return x - y; })), mostrar(esperado(somar(a, negar(b))))) << caso;
        ASSERT_EQ(mostrar(obtido([&] { return -x; })), mostrar(esperado(negar(a)))) << caso;
        // Both factors count billionths, so their raw product carries that scale twice and is
        // divided by 10^9 once, with a single rounding at the end.
        ASSERT_EQ(mostrar(obtido([&] { return x * y; })),
                  mostrar(esperado(dividirArredondando(multiplicar(a, b), cBILIONESIMOS))))
            << caso;
        // Zero divisors are left out because dividirMag can't handle them. For the rest, a is
        // multiplied by 10^9 first, since the scales of the two operands cancel in the quotient.
        if (!b.mag.empty()) {
            ASSERT_EQ(mostrar(obtido([&] { return x / y; })),
                      mostrar(esperado(dividirArredondando(multiplicar(a, cBILIONESIMOS), b))))
                << caso;
        }
        ASSERT_EQ(x < y, comparar(a, b) < 0) << caso;
        ASSERT_EQ(x == y, comparar(a, b) == 0) << caso;
    }
}

TEST(DecimalDiferencial, CasosQueOsLimitesMostram) {
    // Dereferences without a check, so it may only be given texts that Decimal reads.
    auto d = [](const char* t) { return *Decimal::ler(t); };
    // A product past 128 bits inside, well within the range outside.
    EXPECT_EQ((d("100000000000000") * d("10000000")).formatar(2), "1000000000000000000000,00");
    // (10^14 - 0,01) * (10^7 - 0,0001) is 10^21 - 10^10 - 10^5 + 0,000001, so losing the low part
    // of the wide product would show in the last decimal.
    EXPECT_EQ((d("-99999999999999,99") * d("9999999,9999")).formatar(6), "-999999999989999900000,000001");
    // The lowest value prints in full and reads back.
    const Decimal menor = paraDecimal(cMENOR);
    EXPECT_EQ(menor.formatar(9), "-170141183460469231731687303715,884105728");
    // Formatting rounds the text up to ...716, a value beyond the range. That is why the same
    // rounding into a Decimal throws further down.
    EXPECT_EQ(menor.formatar(0, true), "-170.141.183.460.469.231.731.687.303.716");
    EXPECT_EQ(Decimal::ler(menor.formatar(9)), menor);
    // The range has one more negative value than positive ones, so 2^127 has no place in it.
    EXPECT_THROW(-menor, ErroAritmetico);
    EXPECT_THROW(menor.arredondado(0), ErroAritmetico);
    // A text beyond the range gives nothing instead of wrapping.
    EXPECT_TRUE(Decimal::ler("170141183460469231731687303715,8841057274"));
    EXPECT_FALSE(Decimal::ler("170141183460469231731687303715,8841057275"));
    // The tenth decimal is a half and rounds away from zero, to ...729 billionths, one past the
    // minimum.
    EXPECT_FALSE(Decimal::ler("-170141183460469231731687303715,8841057285"));
    EXPECT_FALSE(Decimal::ler("170141183460469231731687303716"));
    // Dividing by 0,5 doubles the maximum, so a quotient can overflow as well.
    EXPECT_THROW(paraDecimal(cMAIOR) / d("0,5"), ErroAritmetico);
}

}  // namespace
