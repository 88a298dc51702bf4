#pragma once
// Service: street types. One process-wide instance, reached through F_Servicos.
// Keeps TipoLogradouro.xml (loaded on first use, emptied by recarregarTipoLogradouro) and turns
// names into the accent-free upper-case form the registration sheet keeps, and back.

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "reference/CarregadorTabela.h"

namespace zezav {

class E_TipoLogradouro {
public:
    int codigo() const { return mCodigo; }
    void codigo(int v) { mCodigo = v; }
    const std::string& Nome() const { return mNome; }
    void Nome(std::string v) { mNome = std::move(v); }

private:
    int mCodigo = 0;
    std::string mNome;  // as written in the table, with accents and mixed case
};

using ColecaoTiposLogradouro = Colecao<std::shared_ptr<E_TipoLogradouro>>;

class F_TipoLogradouro : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLTipoLogradouro() const { return caminho(); }
    void XMLTipoLogradouro(std::string v) { caminho(std::move(v)); }
    // The street types in file order, unkeyed; nothing when the load fails.
    std::shared_ptr<ColecaoTiposLogradouro> Construir();
};

class S_TipoLogradouro {
public:
    S_TipoLogradouro();
    void recarregarTipoLogradouro();
    // The cache itself, loaded first when it has no items.
    std::shared_ptr<ColecaoTiposLogradouro> obterTodosTipoLogradouro();
    // The table's name of the first street type whose TiraAcentos form equals the text
    // exactly; "" when none.
    std::string obterNomeTipoLogradouroPorTextoMaiusculo(std::string_view texto);
    // Upper case without accents, one character for one character: the delivery side's
    // S_Zivuda::TiraAcentos, the one implementation of the rule.
    static std::string TiraAcentos(std::string_view texto);

private:
    ColecaoTiposLogradouro& tipos();

    Rastro mRastro{"S_TipoLogradouro"};
    std::shared_ptr<ColecaoTiposLogradouro> mTipos;
};

}  // namespace zezav
