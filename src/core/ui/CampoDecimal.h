#pragma once
// The amount input field of the list forms: a value that is nothing while the field is empty,
// bounds, two decimals, the decimal comma and the thousands dot.
//
// Keys go through the amount-cell filter (S_Form): digits and one decimal comma within twelve
// integer and two decimal places; the minus sign and every other character are dropped, so no
// negative amount can be typed. While the field has the focus it shows the amount without its
// thousands dots; when it is left (or Enter is pressed) the text is read: empty gives nothing,
// an amount within the bounds is kept and shown formatted ("1.234,50", zero "0,00"), anything
// else puts the last value back. The field tells the user's changes (valorEditado) and refusals
// (valorRecusado); a value set by code tells nothing. Entering the field (by Tab, a click or the
// program's focus) selects its whole amount, and the first click keeps that selection
// (FiltroCelulaValorQt), so the digits typed replace the amount.

#include <QLineEdit>

#include <optional>

#include "core/Decimal.h"

namespace zezav {

class CampoDecimal : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoDecimal(QWidget* pai = nullptr);

    // Values accepted, both included.
    void limites(const Decimal& minimo, const Decimal& maximo);
    std::optional<Decimal> valor() const { return mValor; }
    // Shows a value; tells nothing.
    void valor(std::optional<Decimal> valor);
    // Reads what was typed now (what leaving the field does).
    void confirmar();

Q_SIGNALS:
    // The user changed the value.
    void valorEditado();
    // What was typed could not be taken: the last value is back.
    void valorRecusado();

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void mostrar(bool editando);

    std::optional<Decimal> mValor;
    Decimal mMinimo, mMaximo;
};

}  // namespace zezav
