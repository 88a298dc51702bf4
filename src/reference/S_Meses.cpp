/*
 * Serves the twelve months from one shared collection: the lookups and the period cut go through
 * meses(), which refills the list when it is empty, and hand out pointers to the same E_Mes
 * objects.
 */
#include "reference/S_Meses.h"

#include "reference/S_Calendario.h"

namespace zezav {

S_Meses::S_Meses() : mMeses(std::make_shared<ColecaoMeses>(F_Meses::Construir())) {}

ColecaoMeses& S_Meses::meses() {
    if (!mMeses) mMeses = std::make_shared<ColecaoMeses>();
    // Assigned into the existing object, so a caller holding the list from obterTodosMeses sees
    // the refill.
    if (mMeses->Count() == 0) *mMeses = F_Meses::Construir();
    return *mMeses;
}

std::shared_ptr<E_Mes> S_Meses::ObterPorNumero(int numero) {
    for (const auto& e : meses())
        if (e.valor->NumeroMes() == numero) return e.valor;
    return nullptr;
}

std::shared_ptr<E_Mes> S_Meses::ObterPorNome(const std::string& nome) {
    for (const auto& e : meses())
        if (e.valor->Mes() == nome) return e.valor;
    return nullptr;
}

ColecaoMeses S_Meses::ObterMesesDoPeriodo(const std::string& inicio, const std::string& fim) {
    ColecaoMeses r;
    auto& lista = meses();
    int primeiro = S_Calendario::ObterMesDeAAAAMMDD(inicio);
    int ultimo = S_Calendario::ObterMesDeAAAAMMDD(fim);
    // A malformed date has no month: it gives no months rather than a failure.
    if (primeiro < 1 || ultimo > 12) return r;
    // Relies on position being the month number: 20200215 to 20200510 adds items 2 to 5.
    for (int m = primeiro; m <= ultimo; ++m) r.Add(lista.Item(m));
    return r;
}

std::shared_ptr<ColecaoMeses> S_Meses::obterTodosMeses() {
    meses();
    return mMeses;
}

}  // namespace zezav
