/*
 * Fills one cached state list on first use and checks codes against it by walking the list in
 * order.
 */
#include "reference/S_UF.h"

namespace zezav {

ColecaoUF F_UF::Construir() {
    ColecaoUF r;
    for (const char* sigla : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                              "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}) {
        auto uf = std::make_shared<UF>();
        uf->uf(sigla);
        r.Add(uf);
    }
    return r;
}

S_UF::S_UF() : mUFs(std::make_shared<ColecaoUF>()) {}

ColecaoUF& S_UF::ufs() {
    // Assigns into the existing collection, so a pointer that obterTodos handed out earlier still
    // sees the same list.
    if (mUFs->Count() == 0) *mUFs = F_UF::Construir();
    return *mUFs;
}

std::shared_ptr<ColecaoUF> S_UF::obterTodos() {
    ufs();
    return mUFs;
}

bool S_UF::validarUF(std::string_view uf) {
    for (const auto& e : ufs())
        if (e.valor->uf() == uf) return true;
    return false;
}

}  // namespace zezav
