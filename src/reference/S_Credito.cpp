/*
 * Finds and totals the credit records of a ficha and keeps two tables, credit types and credit
 * origins, loaded when they are needed and empty. Searches and totals get their records through
 * ObterCreditoPorFicha, which asks the demonstrativo given by the caller. The four totals share
 * the loop in somar and pass it their own filter and field. Periods are compared through
 * mesmoPeriodo, so that "3" and "03" count as the same month.
 */
#include "reference/S_Credito.h"

#include <charconv>

#include "core/Programa.h"
#include "core/Texto.h"

namespace zezav {

namespace {

// A text of digits only (blanks around ignored) as its number; nothing otherwise.
std::optional<long> numeroPeriodo(std::string_view texto) {
    texto = aparar(texto);
    long valor = 0;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || texto.front() == '-' || ec != std::errc{} || p != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

}  // namespace

bool S_Credito::mesmoPeriodo(std::string_view ano, std::string_view mes, std::string_view outroAno,
                             std::string_view outroMes) {
    const auto a = numeroPeriodo(ano), m = numeroPeriodo(mes), oa = numeroPeriodo(outroAno),
               om = numeroPeriodo(outroMes);
    // Numbers decide only when all four texts can be read. One unreadable text sends the whole
    // comparison back to exact text: two empty periods match, but "3" then no longer equals "03".
    if (a && m && oa && om) return *a == *oa && *m == *om;
    return ano == outroAno && mes == outroMes;
}

S_Credito::S_Credito()
    : mOrigens(std::make_shared<ColecaoOrigensCredito>()), mTipos(std::make_shared<ColecaoTiposCredito>()) {}

S_Credito::~S_Credito() = default;

ColecaoTiposCredito& S_Credito::tipos() {
    // An empty table is loaded at the next use, so a failed load is tried again. The rows arrive
    // as a new collection, so a reference from an earlier call must not be kept across a reload.
    if (mTipos->Count() == 0) {
        F_TipoCredito f;
        f.caminho(Programa::caminhoTabela("TipoCredito.xml").string());
        if (auto c = f.Construir()) mTipos = std::move(c);
    }
    return *mTipos;
}

ColecaoOrigensCredito& S_Credito::origens() {
    if (mOrigens->Count() == 0) {
        F_OrigemCredito f;
        f.caminho(Programa::caminhoTabela("OrigemCredito.xml").string());
        if (auto c = f.Construir()) mOrigens = std::move(c);
    }
    return *mOrigens;
}

std::shared_ptr<E_TipoCredito> S_Credito::obterTipoCreditoPorCodigo(std::string_view codigo) {
    for (const auto& e : tipos())
        if (e.valor->codigo() == codigo) return e.valor;
    return nullptr;
}

std::shared_ptr<ColecaoCreditos> S_Credito::ObterCreditoPorFicha(IRegistrosFicha& demonstrativo,
                                                                 std::string_view ficha) {
    // A null list is logged and passed on, so callers must test for it. A list that exists but is
    // empty is not logged.
    auto lista = demonstrativo.CreditosSelecionados(ficha);
    if (!lista)
        depurar(rotuloErro("S_Credito - ObterCreditoPorFicha", 91, "ficha sem créditos: " + std::string(ficha), "zezav"));
    return lista;
}

std::shared_ptr<E_Credito> S_Credito::obterCreditoEspecifico(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                             std::string_view codTipoCredito, std::string_view ano,
                                                             std::string_view mes, std::string_view cnpjSucedida) {
    auto lista = ObterCreditoPorFicha(demonstrativo, ficha);
    if (!lista) return nullptr;
    for (const auto& e : *lista) {
        const auto& c = *e.valor;
        // The type code must match exactly, while the CNPJ is trimmed on both sides so that a
        // blank-filled one equals an empty one. The first match wins.
        if (c.CodTipoCredito() == codTipoCredito && mesmoPeriodo(c.Ano(), c.Mes(), ano, mes) &&
            aparar(c.CNPJSucedida()) == aparar(cnpjSucedida))
            return e.valor;
    }
    return nullptr;
}

std::shared_ptr<E_Credito> S_Credito::obterCreditoporOrdem(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                           std::string_view ordem) {
    auto lista = ObterCreditoPorFicha(demonstrativo, ficha);
    if (!lista) return nullptr;
    // Compared as text: after AtribuiOrdemCredito the first record is "1", and "01" would not find
    // it.
    for (const auto& e : *lista)
        if (e.valor->Ordem() == ordem) return e.valor;
    return nullptr;
}

void S_Credito::recarregarOrigemTipoCredito() {
    // Emptied in place, so lists handed out earlier become empty too and stay so, as the next load
    // creates a new collection.
    if (mOrigens) mOrigens->Limpar();
    if (mTipos) mTipos->Limpar();
}

std::shared_ptr<ColecaoTiposCredito> S_Credito::obterTodosTiposCredito() {
    tipos();
    return mTipos;
}

std::shared_ptr<ColecaoOrigensCredito> S_Credito::obterTodosOrigemCredito() {
    origens();
    return mOrigens;
}

template <class Filtro, class Campo>
std::optional<Decimal> S_Credito::somar(const char* rotulo, IRegistrosFicha& demonstrativo, std::string_view ficha,
                                        Filtro filtro, Campo campo) {
    return protegido(rotulo, std::optional<Decimal>{}, [&]() -> std::optional<Decimal> {
        auto lista = ObterCreditoPorFicha(demonstrativo, ficha);
        // No value means that the ficha has no list or an amount cannot be read. A list without
        // matching records still returns the starting total, so callers can tell the cases apart.
        if (!lista) return std::nullopt;
        Decimal total;
        for (const auto& e : *lista) {
            if (!filtro(*e.valor)) continue;
            const std::string* texto = campo(*e.valor);
            // A record without a field is skipped, so an unknown seletor in SomatorioCreditos
            // leaves the total unchanged and logs nothing.
            if (!texto) continue;
            auto v = valorMoeda(*texto);
            if (!v) {
                depurar(rotuloErro(rotulo, 13,
                                   "ficha " + std::string(ficha) + ", registro " + e.valor->Ordem() +
                                       ": valor inválido: " + *texto,
                                   "zezav"));
                // One unreadable amount cancels the whole sum, so that a partial total is not
                // taken for the full one.
                return std::nullopt;
            }
            total += *v;
        }
        return total;
    });
}

std::optional<Decimal> S_Credito::SomatorioCreditos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                    std::string_view codTipoCredito, std::string_view seletor) {
    return somar(
        "S_Credito - SomatorioCreditos", demonstrativo, ficha,
        [&](const E_Credito& c) { return c.CodTipoCredito() == codTipoCredito; },
        [&](const E_Credito& c) -> const std::string* {
            if (seletor == cCreditoAdicionado) return &c.CreditoAdicionado();
            if (seletor == cCreditoDiferido) return &c.CreditoDiferidoMes();
            return nullptr;
        });
}

std::optional<Decimal> S_Credito::SomatorioCreditosporRegime(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                             std::string_view regime) {
    return somar(
        "S_Credito - SomatorioCreditosporRegime", demonstrativo, ficha,
        [&](const E_Credito& c) { return c.RegimeApuracao() == regime; },
        [](const E_Credito& c) { return &c.ContribuicaoAdicionada(); });
}

std::optional<Decimal> S_Credito::somatorioSaldos(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                  std::string_view codTipoCredito, std::string_view ano,
                                                  std::string_view mes) {
    return somar(
        "S_Credito - somatorioSaldos", demonstrativo, ficha,
        [&](const E_Credito& c) {
            return c.CodTipoCredito() == codTipoCredito && mesmoPeriodo(c.Ano(), c.Mes(), ano, mes);
        },
        [](const E_Credito& c) { return &c.SaldoDisponivel(); });
}

// Takes the records of the type that somatorioSaldos leaves out, so for the same arguments each
// record of that type passes the filter of exactly one of the two.
std::optional<Decimal> S_Credito::somatorioSaldosMesAnoDifere(IRegistrosFicha& demonstrativo, std::string_view ficha,
                                                              std::string_view codTipoCredito, std::string_view ano,
                                                              std::string_view mes) {
    return somar(
        "S_Credito - somatorioSaldosMesAnoDifere", demonstrativo, ficha,
        [&](const E_Credito& c) {
            return c.CodTipoCredito() == codTipoCredito && !mesmoPeriodo(c.Ano(), c.Mes(), ano, mes);
        },
        [](const E_Credito& c) { return &c.SaldoDisponivel(); });
}

void S_Credito::AtribuiOrdemCredito(ColecaoCreditos& lista) {
    // Item counts from 1, so the loop includes Count(). Existing numbers are overwritten: three
    // records become "1", "2" and "3".
    for (int i = 1; i <= lista.Count(); ++i) lista.Item(i)->Ordem(std::to_string(i));
}

bool S_Credito::validaValorCredito(const Decimal& valor) {
    // Both limits are themselves allowed, and the range is not symmetric: the lower one is built
    // from thirteen nines, the upper from fourteen.
    static const Decimal cMINIMO = -Decimal::deUnidades(9999999999999, 2);
    static const Decimal cMAXIMO = Decimal::deUnidades(99999999999999, 2);
    return cMINIMO <= valor && valor <= cMAXIMO;
}

}  // namespace zezav
