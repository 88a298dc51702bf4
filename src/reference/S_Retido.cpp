/*
 * Finds, totals and renumbers the retained-amount records of a sheet. The queries first fetch the
 * sheet's list through ObterRetidoPorFicha and give nothing when it is missing, then scan it in
 * order, so the first match wins. Totals read their text amounts through valorMoeda, which
 * separates a blank amount from an unreadable one.
 */
#include "reference/S_Retido.h"

#include "core/Texto.h"

namespace zezav {

// Blank text counts as zero, while text that is no number gives nothing, so a caller can tell an
// unfilled field from a bad one. Readable values are rounded to four decimals before they are
// used.
std::optional<Decimal> valorMoeda(std::string_view texto) {
    if (aparar(texto).empty()) return Decimal{};
    auto v = Decimal::ler(texto);
    if (!v) return std::nullopt;
    return v->arredondado(4);
}

S_Retido::~S_Retido() = default;

std::shared_ptr<ColecaoRetidos> S_Retido::ObterRetidoPorFicha(IRegistrosFicha& demonstrativo, std::string_view ficha) {
    auto lista = demonstrativo.RetidosSelecionados(ficha);
    if (!lista) depurar(rotuloErro("S_Retido - ObterRetidoPorFicha", 91, "ficha sem retidos: " + std::string(ficha), "zezav"));
    return lista;
}

std::shared_ptr<E_Retido> S_Retido::obterRetidoEspecifico(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                          std::string_view codReceita, std::string_view cnpjPagadora) {
    auto lista = ObterRetidoPorFicha(demonstrativo, ficha);
    if (!lista) return nullptr;
    for (const auto& e : *lista)
        if (e.valor->CodReceita() == codReceita && aparar(e.valor->CNPJPagadora()) == aparar(cnpjPagadora))
            return e.valor;
    return nullptr;
}

std::shared_ptr<E_Retido> S_Retido::obterRetidoporOrdem(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                        std::string_view ordem) {
    auto lista = ObterRetidoPorFicha(demonstrativo, ficha);
    if (!lista) return nullptr;
    for (const auto& e : *lista)
        if (e.valor->Ordem() == ordem) return e.valor;
    return nullptr;
}

std::optional<Decimal> S_Retido::SomatorioRetidos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                  std::string_view seletor) {
    return protegido("S_Retido - SomatorioRetidos", std::optional<Decimal>{}, [&]() -> std::optional<Decimal> {
        auto lista = ObterRetidoPorFicha(demonstrativo, ficha);
        if (!lista) return std::nullopt;
        Decimal total;
        for (const auto& e : *lista) {
            // The selector is compared by its text; one that matches no constant leaves campo
            // null, so each record is skipped and the total stays zero.
            const std::string* campo = seletor == cBaseCalculo      ? &e.valor->BaseCalculo()
                                       : seletor == cPisPasepRetido ? &e.valor->PisPasepRetido()
                                       : seletor == cCofinsRetida   ? &e.valor->CofinsRetida()
                                                                    : nullptr;
            if (!campo) continue;
            auto v = valorMoeda(*campo);
            // One unreadable amount discards the whole total instead of being left out: 10.50,
            // blank and 2.25 add up to 12.75, but a bad third amount gives nothing.
            if (!v) {
                depurar(rotuloErro("S_Retido - SomatorioRetidos", 13, "valor inválido: " + *campo, "zezav"));
                return std::nullopt;
            }
            total += *v;
        }
        return total;
    });
}

void S_Retido::AtribuiOrdemRetidos(ColecaoRetidos& lista) {
    // Item counts from 1. obterRetidoporOrdem compares this text exactly, so the second record is
    // found by "2" and not by "02".
    for (int i = 1; i <= lista.Count(); ++i) lista.Item(i)->Ordem(std::to_string(i));
}

}  // namespace zezav
