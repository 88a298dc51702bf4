/*
 * Loads the folders on the first lookup and serves later lookups from the same objects.
 */
#include "model/estrutura/S_Pasta.h"

#include "model/estrutura/F_Pasta.h"

namespace zezav {

void S_Pasta::carregar() {
    if (mPastas.Count() > 0) return;
    mDono = F_Pasta().Construir();
    // These raw pointers stay valid only while mDono keeps its elements.
    for (auto& p : mDono) mPastas.Add(p.get());
}

const Colecao<Pasta*>& S_Pasta::obterTodos() {
    carregar();
    return mPastas;
}

Pasta* S_Pasta::ObterPorNome(const std::string& nome) {
    carregar();
    for (const auto& e : mPastas)
        if (e.valor->Nome() == nome) return e.valor;
    return nullptr;
}

}  // namespace zezav
