#pragma once
// The logic of the two forms of the deferral and balance sheets, each the list-sheet frame with
// the regime-first credit cascade:
//   - QuadroOitoColunas ("11"/"21", "27B"/"29B", "G8C"): regime, origin, type, year and month,
//     the contribution and the credit (added back on "11"/"21", deferred on "27B"/"29B"); the
//     balances list only the years up to 2005;
//   - QuadroOnzeColunas ("27A"/"29A", "G11C"): the succeeded company's CNPJ, the succession
//     event and its date, then the same cascade and the deferred contribution and credit.
// In the cumulative regime origin and type are the cumulative type's own (locked) and only the
// contribution is typed. Every record is stored tested, with "000010" for a refused amount.

#include <memory>
#include <string>

#include "reference/S_CNPJ.h"
#include "sheets/credits/QuadroCascata.h"

namespace zezav {

class QuadroOitoColunas : public QuadroCascata {
public:
    QuadroOitoColunas(IControladorLista& controlador, S_Credito& creditos);

    // The captions of the two amounts on this sheet.
    std::string rotuloContribuicao() const;
    std::string rotuloCredito() const;

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;
};

class QuadroOnzeColunas : public QuadroCascata {
public:
    QuadroOnzeColunas(IControladorLista& controlador, S_Credito& creditos, S_CNPJ& cnpj);

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoSair(std::string_view nome) override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;
};

}  // namespace zezav
