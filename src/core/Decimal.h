#pragma once
// Exact fixed-point number used for every amount, quantity and rate of the program.
//
// The value is a 128-bit integer counting billionths (nine decimals). Nine decimals keep the
// product of two stored values exact (amount 2 + rate 4 + a percentage literal 2 decimals),
// so rounding happens once, when a result is stored with the decimals of its kind.
// Arithmetic never wraps: an overflow or a division by zero throws ErroAritmetico, which the
// caller's boundary turns into a refusal. Products and quotients keep their intermediate in 256
// bits, so they overflow only when the result itself is beyond the range.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zezav {

class ErroAritmetico : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Kind of a stored value: decides its decimals and its accepted range.
enum class TipoValor { Valor, Quantidade, Aliquota };

class Decimal {
public:
    static constexpr int cCASAS_INTERNAS = 9;

    constexpr Decimal() = default;
    static Decimal deInteiro(long long inteiro);
    // Value from units of 10^-casas (deUnidades(12345, 2) is 123,45); casas from 0 to 9.
    static Decimal deUnidades(__int128 unidades, int casas);

    // Reads "1.234,56", "-15", "0,0165", "+3". Dots are thousands marks and are ignored; the
    // comma is the decimal mark. Blanks around the text are ignored. Empty text, any other
    // character, two commas or a value beyond the type's range give nothing. More than nine
    // decimals are rounded half away from zero.
    static std::optional<Decimal> ler(std::string_view texto);

    // Model text with the given decimals, rounded half away from zero: "1234,56", "-0,50".
    // With milhares the integer part takes thousands dots: "1.234,56".
    std::string formatar(int casas, bool milhares = false) const;
    // Shortest text that keeps the value: "1234,5", "0", "-0,0165".
    std::string formatarGeral() const;
    // Absolute value in units of 10^-casas, as digits without sign ("12345" for 123,45 with 2).
    std::string digitos(int casas) const;

    Decimal arredondado(int casas) const;  // half away from zero
    Decimal truncado(int casas) const;     // towards zero

    bool negativo() const { return mValor < 0; }
    bool zero() const { return mValor == 0; }
    Decimal abs() const;
    __int128 bruto() const { return mValor; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& outro) const;
    Decimal operator-(const Decimal& outro) const;
    Decimal operator*(const Decimal& outro) const;
    Decimal operator/(const Decimal& outro) const;
    Decimal& operator+=(const Decimal& outro) { return *this = *this + outro; }
    Decimal& operator-=(const Decimal& outro) { return *this = *this - outro; }

    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return a.mValor <=> b.mValor;
    }

private:
    explicit constexpr Decimal(__int128 valor) : mValor(valor) {}
    __int128 mValor = 0;  // billionths
};

// Decimals kept for a kind: amount 2, quantity 3, rate 4.
int casasDecimais(TipoValor tipo);
// Accepted range of a stored value of the kind, bounds included:
// amount -99.999.999.999,99 .. 999.999.999.999,99; quantity -99.999.999,999 .. 999.999.999,999;
// rate -99,9999 .. 999,9999.
bool dentroDaFaixa(const Decimal& valor, TipoValor tipo);

}  // namespace zezav
