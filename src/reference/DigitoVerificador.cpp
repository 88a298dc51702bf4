/*
 * Computes and tests mod-11 check digits, and builds the receipt and notice numbers that end in
 * two of them. Testing and computing share one weighted sum, started at weight 1 to include the
 * digit itself or at 2 to leave it out. The second check digit also covers the first, so the first
 * must be appended before the second is computed.
 */
#include "reference/DigitoVerificador.h"

namespace zezav {

namespace {
bool digito(char c) { return c >= '0' && c <= '9'; }

// Weighted sum of positions ultima..1 (1-based), the first weighted pesoInicial. False when a
// position is missing or not a digit.
bool somaPonderada(std::string_view valor, int ultima, int pesoInicial, int pesoMaximo, long& soma) {
    if (ultima < 1 || static_cast<std::size_t>(ultima) > valor.size() || pesoMaximo < 2) return false;
    soma = 0;
    int peso = pesoInicial;
    for (int p = ultima; p >= 1; --p) {
        char c = valor[static_cast<std::size_t>(p - 1)];
        if (!digito(c)) return false;
        soma += (c - '0') * peso;
        // With pesoMaximo 9 and a start at 2, the weights run 2 to 9 and then begin again at 2.
        if (++peso > pesoMaximo) peso = 2;
    }
    return true;
}
}  // namespace

bool TestaDVMod11(std::string_view valor, int posicao, int pesoMaximo) {
    long soma = 0;
    if (!somaPonderada(valor, posicao, 1, pesoMaximo, soma)) return false;
    long resto = soma % 11;
    // A computed remainder of 1 also yields the digit 0, and the full sum then still leaves 1.
    return resto == 0 || (resto == 1 && valor[static_cast<std::size_t>(posicao - 1)] == '0');
}

std::string calcularDVMod11(std::string_view valor, int posicao, int pesoMaximo) {
    long soma = 0;
    if (posicao < 2 || !somaPonderada(valor, posicao - 1, 2, pesoMaximo, soma)) return {};
    long resto = soma % 11;
    // For "12" and posicao 3 the sum is 2*2 + 1*3 = 7, giving '4'; "124" then sums to 11 and
    // passes TestaDVMod11.
    return std::string(1, static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto)));
}

std::string CalculaDVRecibo(std::string_view numero) {
    std::string primeiro = calcularDVMod11(numero, 11, 11);
    // The sum reads only ten positions, so a longer text would get past it without this length
    // check.
    if (primeiro.empty() || numero.size() != 10) return {};
    std::string onze = std::string(numero) + primeiro;
    std::string segundo = calcularDVMod11(onze, 12, 12);
    return segundo.empty() ? std::string() : onze + segundo;
}

std::string gerarNumeroNotificacao(std::string_view numeroRecibo, std::string_view cnpj) {
    // Each of the ten digits once, in an order of the program's own (1-based positions).
    static constexpr int cORDEM[] = {7, 3, 10, 1, 5, 8, 2, 9, 4, 6};
    if (numeroRecibo.size() != 10 || cnpj.size() < 13) return {};
    std::string n = "6";
    for (int p : cORDEM) n += numeroRecibo[static_cast<std::size_t>(p - 1)];
    n += cnpj[12];
    std::string dv1 = calcularDVMod11(n, 13, 13);
    if (dv1.empty()) return {};
    n += dv1;
    std::string dv2 = calcularDVMod11(n, 14, 14);
    if (dv2.empty()) return {};
    return n + dv2;
}

}  // namespace zezav
