#pragma once
// Service: months. One process-wide instance, reached through F_Servicos.
// Keeps the twelve months (built when the service is created, rebuilt when found empty) and
// hands out its own E_Mes objects; callers only read them.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "reference/ListasFixas.h"

namespace zezav {

class S_Calendario;

class S_Meses {
public:
    S_Meses();

    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }

    // The first month whose number is numero; nothing for a number outside 1..12.
    std::shared_ptr<E_Mes> ObterPorNumero(int numero);
    // The month whose name equals the text exactly (accents and case count); nothing otherwise.
    std::shared_ptr<E_Mes> ObterPorNome(const std::string& nome);
    // The months from the start date's month to the end date's month (dates AAAAMMDD, one
    // calendar year): a new list of the service's own months. Empty when the start month is
    // after the end month or a date's month is not 01..12.
    ColecaoMeses ObterMesesDoPeriodo(const std::string& inicio, const std::string& fim);
    // The service's own month list (not a copy).
    std::shared_ptr<ColecaoMeses> obterTodosMeses();

private:
    ColecaoMeses& meses();

    Rastro mRastro{"S_Meses"};
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<ColecaoMeses> mMeses;
};

}  // namespace zezav
