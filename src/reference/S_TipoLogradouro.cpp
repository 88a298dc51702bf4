/*
 * Loads the street-type table into a cache and answers from it. Queries go through tipos(), which
 * has F_TipoLogradouro read the file while the cache is empty; recarregarTipoLogradouro only
 * empties it, leaving the read to the next query.
 */
#include "reference/S_TipoLogradouro.h"

#include "core/Programa.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"

namespace zezav {

std::shared_ptr<ColecaoTiposLogradouro> F_TipoLogradouro::Construir() {
    auto r = std::make_shared<ColecaoTiposLogradouro>();
    bool ok = percorrer("F_TipoLogradouro - Construir", [&](const LinhaTabela& linha, int) {
        auto t = std::make_shared<E_TipoLogradouro>();
        t->codigo(atributoInteiro16(linha, "Cod"));
        t->Nome(linha.filho("DESCRICAO"));
        r->Add(t);
    });
    // A failed read drops the rows gathered so far, so a partial table never reaches the cache.
    return ok ? r : nullptr;
}

S_TipoLogradouro::S_TipoLogradouro() : mTipos(std::make_shared<ColecaoTiposLogradouro>()) {}

void S_TipoLogradouro::recarregarTipoLogradouro() {
    if (mTipos) mTipos->Limpar();
}

ColecaoTiposLogradouro& S_TipoLogradouro::tipos() {
    if (mTipos->Count() == 0) {
        F_TipoLogradouro f;
        f.caminho(Programa::caminhoTabela("TipoLogradouro.xml").string());
        if (auto c = f.Construir()) mTipos = std::move(c);
    }
    return *mTipos;
}

std::shared_ptr<ColecaoTiposLogradouro> S_TipoLogradouro::obterTodosTipoLogradouro() {
    // Must run before mTipos is returned, since loading replaces the pointer.
    tipos();
    return mTipos;
}

std::string S_TipoLogradouro::obterNomeTipoLogradouroPorTextoMaiusculo(std::string_view texto) {
    // Only the table's name goes through TiraAcentos; texto must already be in that form. The name
    // returned keeps its accents.
    for (const auto& e : tipos())
        if (TiraAcentos(e.valor->Nome()) == texto) return e.valor->Nome();
    return {};
}

std::string S_TipoLogradouro::TiraAcentos(std::string_view texto) { return S_Zivuda::TiraAcentos(texto); }

}  // namespace zezav
