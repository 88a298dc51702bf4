#pragma once
// Service: amounts retained at source. One process-wide instance, reached through F_Servicos.
// Finds, adds up and renumbers the records of a retained-at-source sheet; keeps no records.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "reference/IRegistrosFicha.h"

namespace zezav {

class S_Retido {
public:
    ~S_Retido();

    // Notes the sheet's list a form shows; the list stays the content's own and is never
    // emptied from here (the service outlives every statement).
    void carregaRetido(const std::shared_ptr<ColecaoRetidos>& lista) { mLista = lista; }
    // The first record with that code and, blanks around ignored, that paying source.
    std::shared_ptr<E_Retido> obterRetidoEspecifico(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                    std::string_view codReceita, std::string_view cnpjPagadora);
    // The sheet's own list; nothing (traced) when the sheet has none.
    std::shared_ptr<ColecaoRetidos> ObterRetidoPorFicha(IRegistrosFicha& demonstrativo, std::string_view ficha);
    std::shared_ptr<E_Retido> obterRetidoporOrdem(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                  std::string_view ordem);
    // The sum, exact to the cent, of the field the selector names over the sheet's records;
    // zero for an empty list or another selector. Nothing when the sheet has no list or an
    // amount is not a number.
    std::optional<Decimal> SomatorioRetidos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                            std::string_view seletor);

    static constexpr std::string_view cBaseCalculo = "1";
    static constexpr std::string_view cPisPasepRetido = "2";
    static constexpr std::string_view cCofinsRetida = "3";

    // Sets each record's Ordem to its position ("1", "2", ...).
    static void AtribuiOrdemRetidos(ColecaoRetidos& lista);

private:
    Rastro mRastro{"S_Retido"};
    std::weak_ptr<ColecaoRetidos> mLista;
};

}  // namespace zezav
