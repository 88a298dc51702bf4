#pragma once
// The product sheets in fours: each registration sheet, its PIS/Pasep and Cofins calculation
// sheets and the product table its codes come from. The statement builder links them and the
// stored-file loader looks products up by them.

#include <array>
#include <string_view>

#include "model/estrutura/S_Ficha.h"
#include "reference/S_Produto.h"

namespace zezav {

struct FichasProduto {
    std::string_view cadastro, calculoPis, calculoCofins;
    TabelaProduto tabela;
    // Rates per unit of product (quantities in column 02), not differentiated rates.
    bool porUnidade() const { return tabela == TabelaProduto::AUContribuinte || tabela == TabelaProduto::AUSubstituto; }
};

inline constexpr std::array<FichasProduto, 4> cFICHAS_PRODUTO{{
    {S_Ficha::cCadastroProdutosAliquotasDiferenciadas, S_Ficha::cCalculoPISAliquotasDiferenciadas,
     S_Ficha::cCalculoCofinsAliquotasDiferenciadas, TabelaProduto::ADContribuinte},
    {S_Ficha::cCadastroProdutosAliquotasDiferenciadasSubst, S_Ficha::cCalculoPISAliquotasDiferenciadasSubstituto,
     S_Ficha::cCalculoCofinsAliquotasDiferenciadasSubstituto, TabelaProduto::ADSubstituto},
    {S_Ficha::cCadastroProdutosUnidadeDeProduto, S_Ficha::cCalculoPISAliquotasUnidade,
     S_Ficha::cCalculoCofinsAliquotasUnidade, TabelaProduto::AUContribuinte},
    {S_Ficha::cCadastroProdutosUnidadeDeProdutoSubst, S_Ficha::cCalculoPISAliquotasUnidadeSubstituto,
     S_Ficha::cCalculoCofinsAliquotasUnidadeSubstituto, TabelaProduto::AUSubstituto},
}};

// The four that holds a sheet number (registration or calculation); nullptr for another sheet.
inline const FichasProduto* fichasProduto(std::string_view numero) {
    for (const auto& f : cFICHAS_PRODUTO)
        if (numero == f.cadastro || numero == f.calculoPis || numero == f.calculoCofins) return &f;
    return nullptr;
}

}  // namespace zezav
