/*
 * Keeps an optional amount apart from the text that shows it. Typing changes only the text, and
 * confirmar reads it into the value on Enter or as the focus leaves; mostrar goes the other way,
 * writing the text from the value.
 */
#include "core/ui/CampoDecimal.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "core/teclado/ui/FiltroTeclasQt.h"

namespace zezav {

CampoDecimal::CampoDecimal(QWidget* pai)
    : QLineEdit(pai), mMinimo(*Decimal::ler("-999999999999,99")), mMaximo(*Decimal::ler("999999999999,99")) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new FiltroCelulaValorQt(this, [] { return LimitesCelula{}; });
    mostrar(false);
}

void CampoDecimal::limites(const Decimal& minimo, const Decimal& maximo) {
    mMinimo = minimo;
    mMaximo = maximo;
}

void CampoDecimal::valor(std::optional<Decimal> valor) {
    mValor = valor;
    mostrar(hasFocus());
    // An amount put in by the program while the field has the focus is one the user replaces.
    if (hasFocus()) selectAll();
}

void CampoDecimal::mostrar(bool editando) {
    QString t;
    if (mValor) t = QString::fromStdString(mValor->formatar(2, !editando));
    if (t != text()) setText(t);
}

void CampoDecimal::confirmar() {
    const std::string t = text().trimmed().toStdString();
    std::optional<Decimal> novo;
    bool aceito = true;
    if (!t.empty()) {
        auto lido = Decimal::ler(t);
        // The bounds are tested on the rounded amount, the same one that is kept.
        aceito = lido && lido->arredondado(2) >= mMinimo && lido->arredondado(2) <= mMaximo;
        if (aceito) novo = lido->arredondado(2);
    }
    if (!aceito) {
        mostrar(hasFocus());
        Q_EMIT valorRecusado();
        return;
    }
    // Compared as optionals, so emptying a filled field is a change, while Enter followed by
    // leaving the field tells the change once.
    const bool mudou = novo != mValor;
    mValor = novo;
    mostrar(hasFocus());
    if (mudou) Q_EMIT valorEditado();
}

void CampoDecimal::focusInEvent(QFocusEvent* evento) {
    mostrar(true);
    QLineEdit::focusInEvent(evento);
    // Selected last, since the setText in mostrar drops a selection.
    selectAll();
}

void CampoDecimal::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    confirmar();
    mostrar(false);
}

void CampoDecimal::keyPressEvent(QKeyEvent* evento) {
    // Read before the base class emits returnPressed, so that whoever answers that signal finds
    // the new value.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) confirmar();
    QLineEdit::keyPressEvent(evento);
}

}  // namespace zezav
