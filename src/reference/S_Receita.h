#pragma once
// Service: revenue codes. One process-wide instance, reached through F_Servicos.
// Keeps CodigoReceita.xml (loaded on first use, emptied by recarregarReceita).

#include <memory>
#include <string_view>

#include "core/Depuracao.h"
#include "reference/Receita.h"

namespace zezav {

class S_Receita {
public:
    S_Receita();
    void recarregarReceita();
    // The cache itself, loaded first when it holds no item.
    std::shared_ptr<ColecaoReceitas> obterTodasReceita();
    // The first revenue code whose four-digit code equals the text; nothing when none.
    std::shared_ptr<E_Receita> obterReceitaPorCodigo(std::string_view codigo);

private:
    ColecaoReceitas& receitas();

    Rastro mRastro{"S_Receita"};
    std::shared_ptr<ColecaoReceitas> mReceitas;
};

}  // namespace zezav
