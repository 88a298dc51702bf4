#pragma once
// The checks of the product sheets, kept as data: one row per registration sheet ("04A" to
// "05B") and one per calculation sheet ("09A" to "10B" and their Cofins twins "19A" to "20B").
// One routine serves each kind; a row gives its codes (an empty code: the sheet has no such
// rule), the columns its items name, its flags and which rate of the product table applies.

#include <string_view>
#include <vector>

#include "reference/S_Produto.h"

namespace zezav {

// Registration sheets: an empty register; products the non-cumulative regime excludes; products
// an immune company or the cumulative regime excludes; a product not valid in the statement's
// month (or no longer in its table). Items carry the product's line and the product, except
// the empty register's.
struct FamiliaCadastroProdutos {
    std::string_view ficha;
    std::string_view vazio, regimeNaoCumulativo, imuneOuCumulativo, validade;
    TabelaProduto tabela;
};

// A code with the column its item names and the flag it sets (0: none).
struct CodigoProduto {
    std::string_view codigo;
    int coluna = 0;
    int parametro = 0;
    bool ausente() const { return codigo.empty(); }
};

// Calculation sheets, per product line and month: sales value (column 01) and base or
// quantity (02) both zero; otherwise the value zero; the base or quantity zero; the base above
// the value (differentiated rates); the value and the base or quantity as carried from the
// PIS/Pasep twin (Cofins); and, whatever came before, the rate (03) below the product's rate.
struct FamiliaCalculoProdutos {
    std::string_view ficha;
    CodigoProduto ambosZero, valorZero, baseZero, baseAcimaValor, valorTransportado, baseTransportada, aliquota;
    bool cofins;  // the product's Cofins rate, not its PIS/Pasep rate
};

const std::vector<FamiliaCadastroProdutos>& familiasCadastroProdutos();
const std::vector<FamiliaCalculoProdutos>& familiasCalculoProdutos();

}  // namespace zezav
