#pragma once
// What the delivery commands print, as they see the print engine: the pending-item report of a
// verification and the receipts of delivery files. The print engine lies above this layer, so
// it plugs its own implementation in at start (printing/CamadaImpressao: registrarImpressao);
// until then nothing is printed and the user is told the operation is not available.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"

namespace zezav {

class Demonstrativo;
class E_ListaPendencias;

class IImpressaoEntrega {
public:
    virtual ~IImpressaoEntrega() = default;
    // Prints the pending items of the list in the order given (positions in the list, 1-based),
    // headed by the statement's key data. Reports its own failures.
    virtual void imprimirRelacaoPendencias(const Demonstrativo& demonstrativo, const E_ListaPendencias& lista,
                                           std::vector<std::int16_t> ordem) = 0;
    // Prints the receipt of each delivery file, in order: a receipt that fails its checks shows
    // its message and is skipped, the others still print.
    virtual void imprimirRecibos(const Colecao<std::string>& arquivos) = 0;
};

// Sets (or clears) the printing the delivery commands use.
void definirImpressaoEntrega(std::shared_ptr<IImpressaoEntrega> impressao);
// The printing set; without one, a printing that shows message "004100" and prints nothing.
std::shared_ptr<IImpressaoEntrega> impressaoEntrega();

}  // namespace zezav
