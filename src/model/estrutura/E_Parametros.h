#pragma once
// The parameter flags of one month of a verification: 180 characters "0"/"1", flag n at
// character n. The checks use flags 1 to 166; 167 to 180 stay "0".

#include <cstdint>
#include <string>

#include "core/Depuracao.h"

namespace zezav {

class E_Parametros {
public:
    static constexpr int cQUANTIDADE_PARAMETROS = 180;

    // Sets flag Parametro (1 to 180) to "1"; any other number changes nothing.
    void assinala(std::int16_t Parametro) {
        if (Parametro >= 1 && Parametro <= cQUANTIDADE_PARAMETROS) mLista[Parametro - 1] = '1';
    }
    // The month as two digits ("01" to "12").
    const std::string& Mes() const { return mMes; }
    void Mes(std::string valor) { mMes = std::move(valor); }
    // Exactly 180 characters, each "0" or "1".
    const std::string& ListaParametros() const { return mLista; }

private:
    Rastro mRastro{"E_Parametros"};
    std::string mMes;
    std::string mLista = std::string(cQUANTIDADE_PARAMETROS, '0');
};

}  // namespace zezav
