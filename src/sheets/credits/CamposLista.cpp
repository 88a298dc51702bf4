/*
 * Finds choices and amounts by text, number or name, and does arithmetic on year-months held as
 * one AAAAMM number.
 */
#include "sheets/credits/CamposLista.h"

#include <charconv>

#include "core/Texto.h"

namespace zezav {

bool EstadoCampo::escolherTexto(std::string_view texto) {
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i].texto == texto) {
            indice = static_cast<int>(i);
            return true;
        }
    // A failed search drops the earlier choice, so the field never keeps an item nobody asked for.
    indice = -1;
    return false;
}

bool EstadoCampo::escolherDado(long dado) {
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i].dado == dado) {
            indice = static_cast<int>(i);
            return true;
        }
    indice = -1;
    return false;
}

std::optional<Decimal> CamposEntrada::valor(std::string_view nome) const {
    auto it = valores.find(nome);
    // An unknown name and a field without a value give the same answer: nothing.
    return it == valores.end() ? std::nullopt : it->second;
}

bool CamposEntrada::vazio(std::string_view nome) const {
    auto v = valor(nome);
    return !v || v->zero();
}

std::optional<long> CamposEntrada::periodo() const {
    if (!ano.dado || !mes.dado) return std::nullopt;
    return *ano.dado * 100 + *mes.dado;
}

long ContextoEntrada::mes() const {
    std::string digitos;
    for (char c : MesAno)
        if (c != '/') digitos += c;
    long valor = 0;
    auto [p, ec] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    // The whole text must be one number: "2005/03" gives 200503, while a stray letter stops the
    // reading early and gives 0.
    if (digitos.empty() || ec != std::errc{} || p != digitos.data() + digitos.size()) return 0;
    return valor;
}

long somarMeses(long anoMes, int meses) {
    // Months are counted from year 0 with January as 0, so years carry: 200511 plus 3 is 24073,
    // giving 200602.
    long total = (anoMes / 100) * 12 + (anoMes % 100 - 1) + meses;
    return (total / 12) * 100 + total % 12 + 1;
}

}  // namespace zezav
