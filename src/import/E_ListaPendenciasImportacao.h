#pragma once
// The pending items of one import, in the order in which the faults were found, with their
// counts. One list is handed through the whole import: the structure check fills it first, the
// import driver and the per-sheet checks add to it, the import command decides by its count and
// the pending-item window and its print show it. Items are only ever appended.

#include <memory>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "import/E_PendenciaImportacao.h"

namespace zezav {

class E_ListaPendenciasImportacao {
public:
    E_ListaPendenciasImportacao();
    ~E_ListaPendenciasImportacao();
    E_ListaPendenciasImportacao(const E_ListaPendenciasImportacao&) = delete;
    E_ListaPendenciasImportacao& operator=(const E_ListaPendenciasImportacao&) = delete;

    // Counts the item by its Tipo (an item of any other type would be appended uncounted) and
    // appends it without a key. A null item is ignored.
    void inserir(std::shared_ptr<E_PendenciaImportacao> objPendencia);

    // Counts are plain ints: a list of a large file can hold more than 32,767 items, and a
    // count that wrapped would let a faulty file pass.
    int QuantidadeErros() const { return mQuantidadeErros; }
    int QuantidadeAvisos() const { return mQuantidadeAvisos; }
    int QuantidadePendencias() const { return mQuantidadeErros + mQuantidadeAvisos; }
    // The items in insertion order, positions 1 to n, without keys (the collection itself).
    const Colecao<std::shared_ptr<E_PendenciaImportacao>>& Pendencias() const { return mPendencias; }

private:
    int mQuantidadeErros = 0;
    int mQuantidadeAvisos = 0;
    Colecao<std::shared_ptr<E_PendenciaImportacao>> mPendencias;
};

}  // namespace zezav
