/*
 * Fills the result of a verification: month flags set up from the period, and items that are
 * counted and numbered as they arrive.
 */
#include "model/estrutura/E_ListaPendencias.h"

#include <stdexcept>

#include "model/estrutura/Inteiro16.h"

namespace zezav {

void E_ListaPendencias::atribuirMesInicialEFinal(const std::string& strMesInicial, const std::string& strMesFinal) {
    // Both texts are converted before anything is changed, so a text that is refused leaves the
    // counts and months as they were.
    const int inicial = converterInteiro16(strMesInicial);
    const int final_ = converterInteiro16(strMesFinal);
    mQuantidadeErros = 0;
    mQuantidadeAvisos = 0;
    for (int m = inicial; m <= final_; ++m) {
        auto p = std::make_shared<E_Parametros>();
        p->Mes((m < 10 ? "0" : "") + std::to_string(m));
        // The key has no leading zero although Mes has: month 3 reads "03" but is keyed "M3".
        mParametros.Add(std::move(p), "M" + std::to_string(m));
    }
}

void E_ListaPendencias::inserir(std::shared_ptr<E_Pendencia> objPendencia) {
    if (!objPendencia) {
        depurar("E_ListaPendencias - inserir - pendência vazia");
        return;
    }
    const std::string tipo = objPendencia->Tipo();
    // An item whose Tipo is "" raises neither count but still takes a number, so
    // QuantidadePendencias can be lower than the last number.
    if (tipo == E_Pendencia::cTIPO_ERRO) ++mQuantidadeErros;
    else if (tipo == E_Pendencia::cTIPO_AVISO) ++mQuantidadeAvisos;
    // The pointer is taken before the move empties objPendencia; the list then keeps the item
    // alive while it is numbered.
    E_Pendencia* item = objPendencia.get();
    mPendencias.Add(std::move(objPendencia));
    item->Numero(static_cast<std::int16_t>(mPendencias.Count()));
}

void E_ListaPendencias::assinalarParametro(std::int16_t intMes, std::int16_t intParametro) {
    if (intMes < 1 || intMes > mParametros.Count()) return;
    mParametros.Item(intMes)->assinala(intParametro);
}

}  // namespace zezav
