#pragma once
// The result of one verification: the pending items in insertion order, numbered from 1, with
// their error and warning counts, and the parameter flags of every month of the period.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/E_Parametros.h"
#include "model/estrutura/E_Pendencia.h"

namespace zezav {

class E_ListaPendencias {
public:
    // Sets up one E_Parametros per month from the first to the last month number (1 to 12), keyed
    // "M" & month, and zeroes the counts. A last month before the first gives no months. Throws
    // std::invalid_argument when a text is not a whole number.
    void atribuirMesInicialEFinal(const std::string& strMesInicial, const std::string& strMesFinal);
    // Appends the item whatever its type, counts it as an error or a warning by its Tipo, and
    // numbers it with the count of items now in the list. A null item is ignored.
    void inserir(std::shared_ptr<E_Pendencia> objPendencia);
    // Sets flag intParametro of the month at position intMes of the period (1 = its first month,
    // whatever its number). A position outside the period or a flag outside 1 to 180 changes
    // nothing.
    void assinalarParametro(std::int16_t intMes, std::int16_t intParametro);

    std::int16_t QuantidadeErros() const { return mQuantidadeErros; }
    std::int16_t QuantidadeAvisos() const { return mQuantidadeAvisos; }
    std::int16_t QuantidadePendencias() const { return static_cast<std::int16_t>(mQuantidadeErros + mQuantidadeAvisos); }
    const Colecao<std::shared_ptr<E_Pendencia>>& Pendencias() const { return mPendencias; }
    const Colecao<std::shared_ptr<E_Parametros>>& Parametros() const { return mParametros; }

private:
    Rastro mRastro{"E_ListaPendencias"};
    std::int16_t mQuantidadeErros = 0;
    std::int16_t mQuantidadeAvisos = 0;
    Colecao<std::shared_ptr<E_Pendencia>> mPendencias;
    Colecao<std::shared_ptr<E_Parametros>> mParametros;
};

}  // namespace zezav
