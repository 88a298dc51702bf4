/*
 * Looks up revenue codes in a cached table that the queries reach through receitas(), which reads
 * the file while the cache is empty.
 */
#include "reference/S_Receita.h"

#include "core/Programa.h"

namespace zezav {

S_Receita::S_Receita() : mReceitas(std::make_shared<ColecaoReceitas>()) {}

void S_Receita::recarregarReceita() {
    if (mReceitas) mReceitas->Limpar();
}

ColecaoReceitas& S_Receita::receitas() {
    if (mReceitas->Count() == 0) {
        F_Receita f;
        f.caminho(Programa::caminhoTabela("CodigoReceita.xml").string());
        // A failed read keeps the empty cache, so the next query tries the file again.
        if (auto c = f.Construir()) mReceitas = std::move(c);
    }
    return *mReceitas;
}

std::shared_ptr<ColecaoReceitas> S_Receita::obterTodasReceita() {
    receitas();
    return mReceitas;
}

std::shared_ptr<E_Receita> S_Receita::obterReceitaPorCodigo(std::string_view codigo) {
    for (const auto& e : receitas())
        if (e.valor->codigo() == codigo) return e.valor;
    return nullptr;
}

}  // namespace zezav
