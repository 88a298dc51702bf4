#pragma once
// Service: credit records. One process-wide instance, reached through F_Servicos.
//
// Keeps the credit-type and credit-origin tables (loaded on first use, emptied by
// recarregarOrigemTipoCredito), finds records in a sheet's list and adds up their amounts
// exactly to the cent. Keeps no records of its own.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "reference/IRegistrosFicha.h"

namespace zezav {

class S_Credito {
public:
    S_Credito();
    ~S_Credito();

    // Notes the sheet's list a form shows; the list stays the content's own and is never
    // emptied from here (the service outlives every statement).
    void CarregaCredito(const std::shared_ptr<ColecaoCreditos>& lista) { mLista = lista; }
    // The first credit type with that code ("1", never "01"); nothing when none.
    std::shared_ptr<E_TipoCredito> obterTipoCreditoPorCodigo(std::string_view codigo);
    // The sheet's own list; nothing (traced) when the sheet has none.
    std::shared_ptr<ColecaoCreditos> ObterCreditoPorFicha(IRegistrosFicha& demonstrativo, std::string_view ficha);
    // The first record with that type, year and month (mesmoPeriodo) and, blanks around
    // ignored, that succeeded company (empty for sheets without one).
    std::shared_ptr<E_Credito> obterCreditoEspecifico(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                      std::string_view codTipoCredito, std::string_view ano,
                                                      std::string_view mes, std::string_view cnpjSucedida);
    std::shared_ptr<E_Credito> obterCreditoporOrdem(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                    std::string_view ordem);
    void recarregarOrigemTipoCredito();
    // The caches themselves, loaded first when they hold no item.
    std::shared_ptr<ColecaoTiposCredito> obterTodosTiposCredito();
    std::shared_ptr<ColecaoOrigensCredito> obterTodosOrigemCredito();

    // Sums over the sheet's records, exact to the cent: zero for an empty list or a selector
    // that names no field; nothing when the sheet has no list or an amount is not a number.
    // CreditoAdicionado (cCreditoAdicionado) or CreditoDiferidoMes (cCreditoDiferido) of the type.
    std::optional<Decimal> SomatorioCreditos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                             std::string_view codTipoCredito, std::string_view seletor);
    // ContribuicaoAdicionada of the records of that regime.
    std::optional<Decimal> SomatorioCreditosporRegime(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                      std::string_view regime);
    // SaldoDisponivel of the records of the type, year and month (mesmoPeriodo).
    std::optional<Decimal> somatorioSaldos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                           std::string_view codTipoCredito, std::string_view ano,
                                           std::string_view mes);
    // SaldoDisponivel of the records of the type whose year and month differ from those given
    // (not mesmoPeriodo).
    std::optional<Decimal> somatorioSaldosMesAnoDifere(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                       std::string_view codTipoCredito, std::string_view ano,
                                                       std::string_view mes);

    static constexpr std::string_view cAquisicaoMercadoInternoVinculadoReceitaTributadaMercadoInterno = "1";
    static constexpr std::string_view cAquisicaoMercadoInternoVinculadoReceitaNaoTributadaMercadoInterno = "2";
    static constexpr std::string_view cAquisicaoMercadoInternoVinculadoReceitaExportacao = "3";
    static constexpr std::string_view cAquisicaoMercadoInternoVinculadoAtividadesAgroIndustriais = "4";
    static constexpr std::string_view cAquisicaoMercadoInternoVinculadoEmbalagensRevenda = "5";
    static constexpr std::string_view cImportacaoVinculadoReceitaTributadaMercadoInterno = "6";
    static constexpr std::string_view cImportacaoVinculadoReceitaNaoTributadaMercadoInterno = "7";
    static constexpr std::string_view cImportacaoVinculadoReceitaExportacao = "8";
    static constexpr std::string_view cCumulativo = "9";
    static constexpr std::string_view cCreditoAdicionado = "1";
    static constexpr std::string_view cCreditoDiferido = "2";

    // Whether a record's year and month are those given. Compared as numbers when all four
    // texts are whole numbers, so a month kept as "3" is month "03"; otherwise as the texts
    // (what a record of two-digit month and four-digit year always gave).
    static bool mesmoPeriodo(std::string_view ano, std::string_view mes, std::string_view outroAno,
                             std::string_view outroMes);

    // Sets each record's Ordem to its position ("1", "2", ...).
    static void AtribuiOrdemCredito(ColecaoCreditos& lista);
    // -99.999.999.999,99 to 999.999.999.999,99, both included: a 14-character record field
    // with two implied decimals.
    static bool validaValorCredito(const Decimal& valor);

private:
    template <class Filtro, class Campo>
    std::optional<Decimal> somar(const char* rotulo, IRegistrosFicha& demonstrativo, std::string_view ficha,
                                 Filtro filtro, Campo campo);
    ColecaoTiposCredito& tipos();
    ColecaoOrigensCredito& origens();

    Rastro mRastro{"S_Credito"};
    std::shared_ptr<ColecaoOrigensCredito> mOrigens;
    std::shared_ptr<ColecaoTiposCredito> mTipos;
    std::weak_ptr<ColecaoCreditos> mLista;
};

}  // namespace zezav
