#pragma once
// The logic of the three list forms that keep one credit record per row on the deferral and
// balance sheets, each the list-sheet frame configured with its own fields and tables:
//   - QuadroControleDiferimento ("12"/"22", "G6CD"): the regime (as the statement's regime of
//     assessment allows), origin and type of that regime (only domestic acquisitions unless the
//     statement declares credits on imports), the contribution and the credit deferred in the
//     month. Year and month are the statement's; a cumulative record has no origin or type and
//     keeps the cumulative type's code;
//   - QuadroNoveColunas ("26A"/"28A", "G9C"): the succeeded company's CNPJ, the succession event
//     and its date, origin, type, year and month of the credit, and the balance available;
//   - QuadroSaldosCreditos ("26B"/"28B", "G6SD"): origin, type, year (up to 2005) and month of the
//     credit, and the balance available.
// Every record goes to the sheet tested: an amount the sheet refuses shows "000010" and leaves
// the sheet and every cell that follows it as they were; a change replaces the record in one
// step (the old one back on any failure); a record whose key (succeeded company, type, year,
// month) another record of the sheet holds is refused with the sheet's duplicate code before
// anything changes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reference/S_CNPJ.h"
#include "sheets/credits/CascataCredito.h"
#include "sheets/credits/QuadroCascata.h"

namespace zezav {

// The regimes a statement's regime of assessment allows on "12"/"22", in the list's order:
// "1" non-cumulative only, "2" both (cumulative first), "3" and "0" (not informed) cumulative
// only, anything else none.
std::vector<std::string> regimesDoDemonstrativo(std::string_view regimeApuracao);
// The cascade of a sheet of these forms for the open statement: the sheet's own set-up, and on
// "12"/"22" the statement's regimes and import option.
ConfiguracaoCascata configuracaoDoDemonstrativo(std::string_view ficha, std::string_view regimeApuracao,
                                                 std::string_view creditosImportacao);

// The code that refuses a record whose key another record of the sheet holds ("" for a sheet
// of none of these forms).
std::string codigoChaveRepetida(std::string_view ficha, std::string_view regime);
// Whether another record of the list (not the one of order `ordemAlterada`) has the record's key.
bool chaveDeOutroRegistro(const ColecaoCreditos& lista, const E_Credito& registro, std::string_view ordemAlterada);

// The frame's record cycle with the key refused first when another record holds it.
template <class Base>
class ComChaveUnica : public Base {
protected:
    using Base::Base;
    int gravar(const CamposEntrada& entrada) override;
};

class QuadroControleDiferimento : public ComChaveUnica<QuadroRegistros<E_Credito>> {
public:
    QuadroControleDiferimento(IControladorLista& controlador, S_Credito& creditos);
    const CascataCredito& cascata() const { return mCascata; }

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoEscolher(std::string_view nome) override;
    void aoIncluir() override;
    std::shared_ptr<E_Credito> montaRegistro(const CamposEntrada& entrada) const override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;

private:
    std::string regimeEscolhido() const { return campo(campo::cRegime).texto(); }
    CascataCredito mCascata;
};

class QuadroNoveColunas : public ComChaveUnica<QuadroCascata> {
public:
    QuadroNoveColunas(IControladorLista& controlador, S_Credito& creditos, S_CNPJ& cnpj);

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoSair(std::string_view nome) override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;
};

class QuadroSaldosCreditos : public ComChaveUnica<QuadroCascata> {
public:
    QuadroSaldosCreditos(IControladorLista& controlador, S_Credito& creditos);

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;
};

}  // namespace zezav
