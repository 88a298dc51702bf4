#pragma once
// The lists of the credit period cascade: regime, origin, credit type, year and month, built
// from the credit-type and credit-origin tables for one sheet.
//
// A sheet's set-up says which tax's validity windows give the years and months, whether the
// regime is chosen first (the deferral and balance sheets) or fixed (the credit sheets, whose
// types are all of the non-cumulative regime), where the origins come from (the origin table,
// or the origins of the chosen regime's types), which type code stands for the cumulative
// regime, and the last year offered (0 for none).
//
// Each year is listed once, however many windows it has for the tax, and a year lists every
// month of those windows, in ascending order. Origins are listed once each, in table order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reference/Credito.h"
#include "reference/S_Credito.h"
#include "sheets/credits/CamposLista.h"

namespace zezav {

struct ConfiguracaoCascata {
    Tributo tributo = Tributo::PisPasep;
    // The regime list comes first; its choice filters origins and types, and the cumulative
    // regime skips origin and type.
    bool regimePrimeiro = false;
    // Without a regime list: the regime of the types offered ("" for every type).
    std::string regimeFixo = std::string(cREGIME_NAO_CUMULATIVO);
    enum class FonteOrigens { TabelaOrigens, TiposDoRegime } origens = FonteOrigens::TabelaOrigens;
    // The type whose windows give the periods of the cumulative regime.
    std::string codigoCumulativo = std::string(S_Credito::cCumulativo);
    // The last year offered; 0 for no limit.
    long anoLimite = 0;
    // The regimes the regime list offers, in this order (where the regime comes first).
    std::vector<std::string> regimes = {std::string(cREGIME_CUMULATIVO), std::string(cREGIME_NAO_CUMULATIVO)};
    // Only the origin of domestic acquisitions is offered (a statement without credits on
    // imports).
    bool somenteMercadoInterno = false;

    // The set-up of a sheet: "13A", "13B", "11", "12", "26A", "26B", "27A", "27B" and their
    // Cofins twins. An unknown sheet gets no windows at all (empty year lists).
    static ConfiguracaoCascata daFicha(std::string_view ficha);
    bool semJanelas = false;
};

class CascataCredito {
public:
    CascataCredito(ConfiguracaoCascata configuracao, std::shared_ptr<const ColecaoTiposCredito> tipos,
                   std::shared_ptr<const ColecaoOrigensCredito> origens);

    const ConfiguracaoCascata& configuracao() const { return mConfiguracao; }

    // "Cumulativo", then "Não-Cumulativo".
    static std::vector<ItemLista> regimes();
    // The regimes of this set-up, in its order; item data as in regimes().
    std::vector<ItemLista> regimesOferecidos() const;
    // The origins for the regime (the fixed one when the regime is not chosen first); item data
    // the position from 1.
    std::vector<ItemLista> origens(std::string_view regime) const;
    // The types of the regime and origin; item data the type's code.
    std::vector<ItemLista> tipos(std::string_view regime, std::string_view origem) const;
    // The type whose windows give the periods: the cumulative code's type in the cumulative
    // regime, else the type of the code chosen. Nothing when there is none.
    std::shared_ptr<const E_TipoCredito> tipoDoPeriodo(std::string_view regime, long codigoTipo) const;
    // The years of that type's windows for the tax, ascending, each once; item data the year.
    std::vector<ItemLista> anos(std::string_view regime, long codigoTipo) const;
    // The months of every window of the year, ascending; item data the month number, text its
    // name ("Janeiro").
    std::vector<ItemLista> meses(std::string_view regime, long codigoTipo, long ano) const;

    // The cumulative regime is chosen (only where the regime comes first).
    bool cumulativo(std::string_view regime) const {
        return mConfiguracao.regimePrimeiro && regime == cREGIME_CUMULATIVO;
    }

private:
    std::string regimeEfetivo(std::string_view regime) const;

    ConfiguracaoCascata mConfiguracao;
    std::shared_ptr<const ColecaoTiposCredito> mTipos;
    std::shared_ptr<const ColecaoOrigensCredito> mOrigens;
};

// The origin of domestic acquisitions, the only one offered where credits on imports are not
// declared.
inline constexpr std::string_view cORIGEM_MERCADO_INTERNO = "Aquisição no Mercado Interno";

// "Janeiro" .. "Dezembro" for 1 .. 12; "" otherwise.
std::string nomeMes(long mes);

}  // namespace zezav
