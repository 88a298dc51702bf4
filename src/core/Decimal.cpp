/*
 * Does exact decimal arithmetic on a signed 128-bit count of units of 10 to the power of minus
 * cCASAS_INTERNAS. Multiplication, division and rounding to fewer places share one routine that
 * keeps a 256-bit product and rounds half away from zero. Arithmetic that leaves the range throws
 * ErroAritmetico, while reading a text gives nothing instead of throwing. Texts use a comma before
 * the decimals and dots between thousands.
 */
#include "core/Decimal.h"

#include <algorithm>

namespace zezav {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr i128 potencia10(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

constexpr i128 cUNIDADE = potencia10(Decimal::cCASAS_INTERNAS);
constexpr u128 cMAIOR_POSITIVO = ~static_cast<u128>(0) >> 1;  // 2^127 - 1
constexpr u128 cMAIOR_NEGATIVO = cMAIOR_POSITIVO + 1;          // 2^127, the lowest value's size

// Negates in unsigned arithmetic because the lowest value, -2^127, has no positive counterpart in
// i128; here it gives 2^127.
u128 modulo(i128 v) { return v < 0 ? static_cast<u128>(0) - static_cast<u128>(v) : static_cast<u128>(v); }

// The signed value of a size, or an overflow when it does not fit.
i128 comSinal(u128 tamanho, bool negativo) {
    // The limit depends on the sign, as the negative side reaches one unit further.
    if (tamanho > (negativo ? cMAIOR_NEGATIVO : cMAIOR_POSITIVO)) throw ErroAritmetico("estouro");
    return negativo ? static_cast<i128>(static_cast<u128>(0) - tamanho) : static_cast<i128>(tamanho);
}

// a * b / c rounded half away from zero, exact for any three 128-bit values: the product is kept
// in 256 bits, so only a result that does not fit overflows.
i128 multiplicarDividir(i128 a, i128 b, i128 c) {
    if (c == 0) throw ErroAritmetico("divisão por zero");
    const bool negativo = ((a < 0) != (b < 0)) != (c < 0);  // a zero result takes no sign anyway
    const u128 x = modulo(a), y = modulo(b), d = modulo(c);
    // 256-bit product in two halves (one plain product when both sizes fit in 64 bits).
    using u64 = unsigned long long;
    auto produto = [](u64 p, u64 q) { return static_cast<u128>(p) * q; };
    const auto x0 = static_cast<u64>(x), x1 = static_cast<u64>(x >> 64);
    const auto y0 = static_cast<u64>(y), y1 = static_cast<u64>(y >> 64);
    u128 baixo, alto;
    if (x1 == 0 && y1 == 0) {
        baixo = produto(x0, y0);
        alto = 0;
    } else {
        const u128 p00 = produto(x0, y0), p01 = produto(x0, y1), p10 = produto(x1, y0), p11 = produto(x1, y1);
        // p01 and p10 both weigh 2^64, so their low halves join the high half of p00. Three terms
        // below 2^64 cannot overflow 128 bits, and what exceeds 64 bits in the sum is carried into
        // alto.
        const u128 meio = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
        baixo = (meio << 64) | static_cast<u64>(p00);
        alto = p11 + (p01 >> 64) + (p10 >> 64) + (meio >> 64);
    }
    u128 q, r;
    if (alto == 0) {
        q = baixo / d;
        r = baixo - q * d;
    } else {
        if (alto >= d) throw ErroAritmetico("estouro");  // the quotient needs more than 128 bits
        // Long division, one bit at a time; the remainder stays below d.
        q = 0;
        // Starting from the high half is valid because it is already below d, so only the 128 low
        // bits remain to be brought down.
        r = alto;
        for (int i = 127; i >= 0; --i) {
            // The shift may push out the top bit. The true remainder is then above d, and the
            // unsigned subtraction still wraps to the right value.
            const bool vaiUm = (r >> 127) != 0;
            r = (r << 1) | ((baixo >> i) & 1);
            if (vaiUm || r >= d) {
                r -= d;
                q |= static_cast<u128>(1) << i;
            }
        }
    }
    // Comparing with d - r avoids doubling r, which could overflow. For 7 / 2, q is 3 and r is 1,
    // and 1 >= 1 gives 4; for 1 / 3, 1 >= 2 fails and the result stays 0.
    if (r >= d - r) {  // half or more of the divisor: away from zero
        if (q == ~static_cast<u128>(0)) throw ErroAritmetico("estouro");
        ++q;
    }
    return comSinal(q, negativo);
}

// Divides rounding half away from zero.
i128 dividirArredondando(i128 numerador, i128 divisor) { return multiplicarDividir(numerador, 1, divisor); }

std::string paraTexto(u128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

void validarCasas(int casas) {
    if (casas < 0 || casas > Decimal::cCASAS_INTERNAS) throw ErroAritmetico("casas decimais inválidas");
}

}  // namespace

Decimal Decimal::deInteiro(long long inteiro) { return Decimal(static_cast<i128>(inteiro) * cUNIDADE); }

Decimal Decimal::deUnidades(__int128 unidades, int casas) {
    validarCasas(casas);
    i128 r;
    // Scales up to the internal places: 12345 units with 2 places become 123,45.
    if (__builtin_mul_overflow(unidades, potencia10(cCASAS_INTERNAS - casas), &r))
        throw ErroAritmetico("estouro");
    return Decimal(r);
}

// Gives nothing for an empty text, a sign alone, a second comma, a dot after the comma or any
// other character. Dots before the comma are skipped without checking the grouping. In "1.234,5"
// the integer part is 1234 and the fraction is 5 with one place read.
std::optional<Decimal> Decimal::ler(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    if (texto.empty()) return std::nullopt;
    bool negativo = false;
    if (texto.front() == '-' || texto.front() == '+') {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // The size is gathered unsigned and every step checked, so a text beyond the range gives
    // nothing instead of a wrapped value.
    u128 inteiro = 0;
    u128 fracao = 0;
    int casasFracao = 0;
    bool algumDigito = false, virgula = false, arredondaCima = false, excedeu = false;
    for (char c : texto) {
        if (c == '.') {
            if (virgula) return std::nullopt;
            continue;
        }
        if (c == ',') {
            if (virgula) return std::nullopt;
            virgula = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        algumDigito = true;
        const auto d = static_cast<u128>(c - '0');
        if (!virgula) {
            if (__builtin_mul_overflow(inteiro, 10, &inteiro) || __builtin_add_overflow(inteiro, d, &inteiro))
                return std::nullopt;
        } else if (casasFracao < cCASAS_INTERNAS) {
            fracao = fracao * 10 + d;
            ++casasFracao;
        } else if (!excedeu) {
            // Only the first digit beyond the internal places decides the rounding; later ones are
            // still checked to be digits.
            excedeu = true;
            arredondaCima = d >= 5;
        }
    }
    if (!algumDigito) return std::nullopt;
    u128 tamanho;
    if (__builtin_mul_overflow(inteiro, static_cast<u128>(cUNIDADE), &tamanho)) return std::nullopt;
    // Fills the fraction up to the internal places, so that "5" after the comma counts as five
    // tenths.
    if (__builtin_add_overflow(tamanho, fracao * static_cast<u128>(potencia10(cCASAS_INTERNAS - casasFracao)), &tamanho))
        return std::nullopt;
    // Added to the size before the sign is applied, so negative texts also round away from zero.
    if (arredondaCima && __builtin_add_overflow(tamanho, static_cast<u128>(1), &tamanho)) return std::nullopt;
    if (tamanho > (negativo ? cMAIOR_NEGATIVO : cMAIOR_POSITIVO)) return std::nullopt;
    return Decimal(comSinal(tamanho, negativo));
}

Decimal Decimal::arredondado(int casas) const {
    validarCasas(casas);
    i128 passo = potencia10(cCASAS_INTERNAS - casas);
    i128 r;
    // Rounds to a whole number of steps and scales back: to 0 places, 2,5 becomes 3 and -2,5
    // becomes -3. Scaling back can overflow near the ends of the range.
    if (__builtin_mul_overflow(dividirArredondando(mValor, passo), passo, &r)) throw ErroAritmetico("estouro");
    return Decimal(r);
}

Decimal Decimal::truncado(int casas) const {
    validarCasas(casas);
    i128 passo = potencia10(cCASAS_INTERNAS - casas);
    // Integer division drops the remainder towards zero, so -2,7 to 0 places gives -2. The size
    // never grows, so no overflow check is needed.
    return Decimal(mValor / passo * passo);
}

std::string Decimal::formatar(int casas, bool milhares) const {
    validarCasas(casas);
    const i128 arredondadas = dividirArredondando(mValor, potencia10(cCASAS_INTERNAS - casas));
    // The sign comes from the rounded value, so -0,004 with 2 places prints as 0,00 without a
    // minus.
    const bool neg = arredondadas < 0;
    const u128 unidades = modulo(arredondadas);  // the lowest value has no positive twin
    const auto escala = static_cast<u128>(potencia10(casas));
    std::string inteiro = paraTexto(unidades / escala);
    if (milhares) {
        std::string com;
        int n = static_cast<int>(inteiro.size());
        for (int i = 0; i < n; ++i) {
            // A dot goes before each digit that has a multiple of three digits from itself to the
            // end: in 1234, at i = 1, three remain, giving 1.234.
            if (i > 0 && (n - i) % 3 == 0) com.push_back('.');
            com.push_back(inteiro[i]);
        }
        inteiro = std::move(com);
    }
    std::string r = neg ? "-" + inteiro : inteiro;
    if (casas > 0) {
        std::string fr = paraTexto(unidades % escala);
        // Restores the zeros the number lost as text: for 1,05 with 2 places the fraction is "5"
        // and is padded to "05".
        r += ',' + std::string(casas - fr.size(), '0') + fr;
    }
    return r;
}

std::string Decimal::formatarGeral() const {
    // With all internal places written, the comma stops the removal of zeros, so 10 keeps its own
    // zero and only then loses the comma.
    std::string r = formatar(cCASAS_INTERNAS);
    while (r.back() == '0') r.pop_back();
    if (r.back() == ',') r.pop_back();
    if (r == "-0") r = "0";
    return r;
}

std::string Decimal::digitos(int casas) const {
    validarCasas(casas);
    // Leaves out sign and comma and adds no leading zeros: with 2 places, -1,50 gives "150" and
    // 0,05 gives "5".
    return paraTexto(modulo(dividirArredondando(mValor, potencia10(cCASAS_INTERNAS - casas))));
}

Decimal Decimal::abs() const { return mValor < 0 ? -*this : *this; }

Decimal Decimal::operator-() const {
    i128 r;
    // Fails only for the lowest value, and abs() throws for it too because it comes through here.
    if (__builtin_sub_overflow(static_cast<i128>(0), mValor, &r)) throw ErroAritmetico("estouro");
    return Decimal(r);
}

Decimal Decimal::operator+(const Decimal& outro) const {
    i128 r;
    if (__builtin_add_overflow(mValor, outro.mValor, &r)) throw ErroAritmetico("estouro");
    return Decimal(r);
}

Decimal Decimal::operator-(const Decimal& outro) const {
    i128 r;
    if (__builtin_sub_overflow(mValor, outro.mValor, &r)) throw ErroAritmetico("estouro");
    return Decimal(r);
}

Decimal Decimal::operator*(const Decimal& outro) const {
    // Both factors carry the internal scale, so their product carries it twice and one is divided
    // out, with a single rounding at the end.
    return Decimal(multiplicarDividir(mValor, outro.mValor, cUNIDADE));
}

Decimal Decimal::operator/(const Decimal& outro) const {
    if (outro.mValor == 0) throw ErroAritmetico("divisão por zero");
    // Multiplying by the unit first restores the scale that dividing two scaled values cancels.
    return Decimal(multiplicarDividir(mValor, cUNIDADE, outro.mValor));
}

int casasDecimais(TipoValor tipo) {
    switch (tipo) {
        case TipoValor::Valor: return 2;
        case TipoValor::Quantidade: return 3;
        case TipoValor::Aliquota: return 4;
    }
    return 2;
}

bool dentroDaFaixa(const Decimal& valor, TipoValor tipo) {
    // Parsed once, on the first call. The negative limits have one integer digit fewer than the
    // positive ones, so both texts of a pair have the same length with the minus sign. Both ends
    // are accepted, and the value is compared without rounding it first.
    static const Decimal minValor = *Decimal::ler("-99999999999,99");
    static const Decimal maxValor = *Decimal::ler("999999999999,99");
    static const Decimal minQuant = *Decimal::ler("-99999999,999");
    static const Decimal maxQuant = *Decimal::ler("999999999,999");
    static const Decimal minAliq = *Decimal::ler("-99,9999");
    static const Decimal maxAliq = *Decimal::ler("999,9999");
    switch (tipo) {
        case TipoValor::Valor: return valor >= minValor && valor <= maxValor;
        case TipoValor::Quantidade: return valor >= minQuant && valor <= maxQuant;
        case TipoValor::Aliquota: return valor >= minAliq && valor <= maxAliq;
    }
    return false;
}

}  // namespace zezav
