/*
 * Traces a receipt's creation and destruction, and empties its amount collections at the end.
 */
#include "delivery/E_Recibo.h"

#include "core/Depuracao.h"

namespace zezav {

E_Recibo::E_Recibo() { depurar(">>>>> E_Recibo INÍCIO - " + std::to_string(valorDepuracao())); }

E_Recibo::~E_Recibo() {
// A setter may have stored null; other holders of a collection see it emptied.
#define ZEZAV_ESVAZIAR(nome) \
    if (m##nome)             \
        while (m##nome->Count() > 0) m##nome->Remove(1);
    ZEZAV_E_RECIBO_VALORES(ZEZAV_ESVAZIAR)
#undef ZEZAV_ESVAZIAR
    depurar("<<<<< E_Recibo FIM - " + std::to_string(valorDepuracao()));
}

}  // namespace zezav
