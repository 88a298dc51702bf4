/*
 * Carries out the storing, undoing and removing of records for both list forms, written once as a
 * template over the record kind. Small overloads at the top pick the collection, the renumbering
 * and the record family for each kind. Storing goes through build, removal of the altered record,
 * test, then either renumbering or a rollback in reverse order. Records are addressed by sheet
 * number and order, so the provisional order must belong to the record under test alone.
 */
#include "sheets/credits/QuadroRegistros.h"

#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav {

namespace {
void renumerarLista(ColecaoCreditos& lista) { S_Credito::AtribuiOrdemCredito(lista); }
void renumerarLista(ColecaoRetidos& lista) { S_Retido::AtribuiOrdemRetidos(lista); }
// The pointer parameter serves only to select the overload by type; callers pass null and it is
// never read.
IRegistrosLista<E_Credito>& registrosDe(IControladorLista& c, const E_Credito*) { return c.registrosCredito(); }
IRegistrosLista<E_Retido>& registrosDe(IControladorLista& c, const E_Retido*) { return c.registrosRetido(); }
FamiliaRegistro familiaDe(const E_Credito*) { return FamiliaRegistro::ListaCredito; }
FamiliaRegistro familiaDe(const E_Retido*) { return FamiliaRegistro::Retido; }
}  // namespace

template <class R>
IRegistrosLista<R>& QuadroRegistros<R>::registros() const {
    return registrosDe(controlador(), static_cast<const R*>(nullptr));
}

template <class R>
int QuadroRegistros<R>::quantidadeRegistros() const {
    return registros().selecionados()->Count();
}

template <class R>
int QuadroRegistros<R>::maximoRegistros() const {
    return maximoRegistrosLista(familiaDe(static_cast<const R*>(nullptr)));
}

template <class R>
std::vector<std::string> QuadroRegistros<R>::linhaRegistro(int i) const {
    return colunasRegistro(*registros().selecionados()->Item(i));
}

template <class R>
void QuadroRegistros<R>::renumerar() {
    renumerarLista(*registros().selecionados());
}

template <class R>
std::shared_ptr<R> QuadroRegistros<R>::porOrdem(const std::string& ordem) const {
    // Both the sheet number and the order must match; null tells the caller there is no such
    // record.
    for (const auto& e : *registros().selecionados())
        if (e.valor->Ficha() == numeroFicha() && e.valor->Ordem() == ordem) return e.valor;
    return nullptr;
}

template <class R>
void QuadroRegistros<R>::desfazer(const std::shared_ptr<R>& registro) {
    // Looks for the very object, not for its order: a record the test never listed needs no
    // removal.
    auto lista = registros().selecionados();
    bool listado = false;
    for (const auto& e : *lista) listado = listado || e.valor == registro;
    if (!listado) return;
    // Set again so that the removal by order finds this record, whatever order it holds by now.
    registro->Ordem(std::string(cORDEM_PROVISORIA));
    if (!registros().remover(numeroFicha(), registro->Ordem(), false))
        registros().remover(numeroFicha(), registro->Ordem(), true);
}

template <class R>
int QuadroRegistros<R>::gravar(const CamposEntrada& entrada) {
    // Built and checked before anything in the sheet changes.
    std::shared_ptr<R> novo = montaRegistro(entrada);
    if (!novo) throw std::logic_error("registro não montado");
    novo->Ficha(numeroFicha());
    novo->Ordem(std::string(cORDEM_PROVISORIA));

    // Stays null when including, which later tells the rollback that there is nothing to bring
    // back.
    std::shared_ptr<R> anterior;
    if (entrada.modo == "ALTE") {
        anterior = porOrdem(ordemAtual());
        if (!anterior) throw std::logic_error("registro em alteração não encontrado: " + ordemAtual());
        if (!registros().remover(numeroFicha(), anterior->Ordem(), true)) {
            mensagem("000010", Botao::cEXCLAMACAO);
            return 0;
        }
    }
    int posicao = 0;
    bool aceito = true;
    try {
        // An exception here counts as a refusal, so both go through the same rollback.
        registros().testar(novo, posicao, aceito);
    } catch (...) {
        aceito = false;
    }
    // A position still at 0 is a refusal too, even with the flag left true.
    if (aceito && posicao > 0) {
        renumerar();
        return posicao;
    }
    // Refused: the sheet goes back to what it held before OK.
    try {
        // The new record must leave before the old one returns. A failure here is reported but
        // does not stop the restoring below.
        desfazer(novo);
    } catch (const std::exception& e) {
        relatarErro("desfazer ", &e);
    }
    if (anterior) {
        try {
            int p = 0;
            bool ok = true;
            registros().testar(anterior, p, ok);
            if (!ok || p == 0) relatarErro("restaurar ", nullptr);
        } catch (const std::exception& e) {
            relatarErro("restaurar ", &e);
        }
    }
    mensagem("000010", Botao::cEXCLAMACAO);
    return 0;
}

template <class R>
bool QuadroRegistros<R>::remover(const std::string& ordem) {
    return registros().remover(numeroFicha(), ordem, false);
}

// The member bodies live in this source file, so a further record kind needs its own line here to
// link.
template class QuadroRegistros<E_Credito>;
template class QuadroRegistros<E_Retido>;

}  // namespace zezav
