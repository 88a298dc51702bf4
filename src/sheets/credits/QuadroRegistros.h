#pragma once
// The list-sheet frame's record cycle for one kind of record (E_Credito or E_Retido), over the
// controller's IRegistrosLista<R>:
//   - a new record is tested; refused, it leaves the sheet again with its row zeroed through the
//     listeners, so every cell that follows the sheet is back as it was ("000010");
//   - a changed record replaces the old one in one step: the new record is built from the
//     fields first, the old one taken out (its row not zeroed, the new one takes its place) and
//     the new one tested; refused or failing, the new one leaves and the old one comes back
//     with its amounts, at its place and order ("000010");
//   - the list is renumbered 1..n after every change.
// A form gives how its record is built from the fields and how a record fills a grid row.

#include <memory>
#include <string>
#include <vector>

#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/QuadroLista.h"

namespace zezav {

// The order a record has while it is tested, before the list is renumbered: no stored record
// has it.
inline constexpr std::string_view cORDEM_PROVISORIA = "0";

template <class R>
class QuadroRegistros : public QuadroLista {
protected:
    QuadroRegistros(IControladorLista& controlador, std::string tag) : QuadroLista(controlador, std::move(tag)) {}

    IRegistrosLista<R>& registros() const;
    // The record the fields describe (a new object; its order is set by the frame).
    virtual std::shared_ptr<R> montaRegistro(const CamposEntrada& entrada) const = 0;
    // The grid row of a record, column 0 its order.
    virtual std::vector<std::string> colunasRegistro(const R& registro) const = 0;

    int quantidadeRegistros() const override;
    // As many as the order field of the sheet's records numbers.
    int maximoRegistros() const override;
    std::vector<std::string> linhaRegistro(int i) const override;
    void renumerar() override;
    int gravar(const CamposEntrada& entrada) override;
    bool remover(const std::string& ordem) override;

private:
    // Takes a refused test back out of the sheet: its row zeroed through the listeners (or, when
    // the sheet refuses a zero, removed as it stands).
    void desfazer(const std::shared_ptr<R>& registro);
    std::shared_ptr<R> porOrdem(const std::string& ordem) const;
};

}  // namespace zezav
