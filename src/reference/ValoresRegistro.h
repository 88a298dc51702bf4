#pragma once
// The amount fields of the list-sheet records by name: each record field that holds an amount,
// with its reader and writer. The stored file names its fields the same way, and the list
// forms fill the amounts of a record from fields named after them.

#include <string>
#include <string_view>

#include "reference/Credito.h"
#include "reference/Receita.h"

namespace zezav {

template <class Registro>
struct ValorRegistro {
    std::string_view campo;
    const std::string& (Registro::*ler)() const;
    void (Registro::*gravar)(std::string);
};
#define ZEZAV_VALOR_REGISTRO(Registro, nome) ValorRegistro<Registro>{#nome, &Registro::nome, &Registro::nome}
inline constexpr ValorRegistro<E_Credito> cVALORES_CREDITO[] = {
    ZEZAV_VALOR_REGISTRO(E_Credito, ContribuicaoAdicionada), ZEZAV_VALOR_REGISTRO(E_Credito, ContribuicaoDiferida),
    ZEZAV_VALOR_REGISTRO(E_Credito, CreditoAdicionado),      ZEZAV_VALOR_REGISTRO(E_Credito, CreditoApuradoMes),
    ZEZAV_VALOR_REGISTRO(E_Credito, CreditoApuradoTotal),    ZEZAV_VALOR_REGISTRO(E_Credito, CreditoDescontado),
    ZEZAV_VALOR_REGISTRO(E_Credito, CreditoDiferidoMesesAnteriores), ZEZAV_VALOR_REGISTRO(E_Credito, CreditoDiferidoMes),
    ZEZAV_VALOR_REGISTRO(E_Credito, SaldoDisponivel)};
inline constexpr ValorRegistro<E_Retido> cVALORES_RETIDO[] = {ZEZAV_VALOR_REGISTRO(E_Retido, BaseCalculo),
                                                             ZEZAV_VALOR_REGISTRO(E_Retido, PisPasepRetido),
                                                             ZEZAV_VALOR_REGISTRO(E_Retido, CofinsRetida)};
#undef ZEZAV_VALOR_REGISTRO

// The amount field of that name; nullptr when the record has none.
template <class Registro, std::size_t N>
const ValorRegistro<Registro>* valorRegistro(const ValorRegistro<Registro> (&tabela)[N], std::string_view nome) {
    for (const auto& v : tabela)
        if (v.campo == nome) return &v;
    return nullptr;
}

}  // namespace zezav
