#include "core/Decimal.h"

#include <algorithm>

namespace zezav {

namespace {

using i128 = __int128;

constexpr i128 potencia10(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

constexpr i128 cUNIDADE = potencia10(Decimal::cCASAS_INTERNAS);

// Divides rounding half away from zero.
i128 dividirArredondando(i128 numerador, i128 divisor) {
    i128 q = numerador / divisor;
    i128 r = numerador % divisor;
    if (r < 0) r = -r;
    i128 d = divisor < 0 ? -divisor : divisor;
    if (r * 2 >= d) q += ((numerador < 0) != (divisor < 0)) ? -1 : 1;
    return q;
}

std::string paraTexto(i128 v) {  // non-negative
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
    if (__builtin_mul_overflow(unidades, potencia10(cCASAS_INTERNAS - casas), &r))
        throw ErroAritmetico("estouro");
    return Decimal(r);
}

std::optional<Decimal> Decimal::ler(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    if (texto.empty()) return std::nullopt;
    bool negativo = false;
    if (texto.front() == '-' || texto.front() == '+') {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    i128 inteiro = 0;
    i128 fracao = 0;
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
        int d = c - '0';
        if (!virgula) {
            if (__builtin_mul_overflow(inteiro, 10, &inteiro) || __builtin_add_overflow(inteiro, d, &inteiro))
                return std::nullopt;
        } else if (casasFracao < cCASAS_INTERNAS) {
            fracao = fracao * 10 + d;
            ++casasFracao;
        } else if (!excedeu) {
            excedeu = true;
            arredondaCima = d >= 5;
        }
    }
    if (!algumDigito) return std::nullopt;
    i128 valor;
    if (__builtin_mul_overflow(inteiro, cUNIDADE, &valor)) return std::nullopt;
    valor += fracao * potencia10(cCASAS_INTERNAS - casasFracao);
    if (arredondaCima) valor += 1;
    return Decimal(negativo ? -valor : valor);
}

Decimal Decimal::arredondado(int casas) const {
    validarCasas(casas);
    i128 passo = potencia10(cCASAS_INTERNAS - casas);
    return Decimal(dividirArredondando(mValor, passo) * passo);
}

Decimal Decimal::truncado(int casas) const {
    validarCasas(casas);
    i128 passo = potencia10(cCASAS_INTERNAS - casas);
    return Decimal(mValor / passo * passo);
}

std::string Decimal::formatar(int casas, bool milhares) const {
    validarCasas(casas);
    i128 unidades = dividirArredondando(mValor, potencia10(cCASAS_INTERNAS - casas));
    bool neg = unidades < 0;
    if (neg) unidades = -unidades;
    i128 escala = potencia10(casas);
    std::string inteiro = paraTexto(unidades / escala);
    if (milhares) {
        std::string com;
        int n = static_cast<int>(inteiro.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) com.push_back('.');
            com.push_back(inteiro[i]);
        }
        inteiro = std::move(com);
    }
    std::string r = neg ? "-" + inteiro : inteiro;
    if (casas > 0) {
        std::string fr = paraTexto(unidades % escala);
        r += ',' + std::string(casas - fr.size(), '0') + fr;
    }
    return r;
}

std::string Decimal::formatarGeral() const {
    std::string r = formatar(cCASAS_INTERNAS);
    while (r.back() == '0') r.pop_back();
    if (r.back() == ',') r.pop_back();
    if (r == "-0") r = "0";
    return r;
}

std::string Decimal::digitos(int casas) const {
    validarCasas(casas);
    i128 unidades = dividirArredondando(mValor, potencia10(cCASAS_INTERNAS - casas));
    if (unidades < 0) unidades = -unidades;
    return paraTexto(unidades);
}

Decimal Decimal::abs() const { return mValor < 0 ? -*this : *this; }

Decimal Decimal::operator-() const {
    i128 r;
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
    i128 r;
    if (__builtin_mul_overflow(mValor, outro.mValor, &r)) throw ErroAritmetico("estouro");
    return Decimal(dividirArredondando(r, cUNIDADE));
}

Decimal Decimal::operator/(const Decimal& outro) const {
    if (outro.mValor == 0) throw ErroAritmetico("divisão por zero");
    i128 r;
    if (__builtin_mul_overflow(mValor, cUNIDADE, &r)) throw ErroAritmetico("estouro");
    return Decimal(dividirArredondando(r, outro.mValor));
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
