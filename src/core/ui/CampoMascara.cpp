/*
 * Edits a masked text through its digits: mDigitos holds one character per place, and the text
 * shown is built from it by the mask. Keys, pasted text and input method text change mDigitos
 * first, then mostrar rewrites the text and puts the cursor on a place. mLugares links places to
 * text positions and must be mapped again whenever the mask changes.
 */
#include "core/ui/CampoMascara.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zezav {

CampoMascara::CampoMascara(std::string_view mascara, QWidget* pai) : QLineEdit(pai), mMascara(mascara) {
    mDigitos.assign(static_cast<std::size_t>(mMascara.posicoes()), MascaraCampo::cBRANCO);
    mapearLugares();
    // The standard menu's editing commands would change the text without changing mDigitos.
    setContextMenuPolicy(Qt::NoContextMenu);
    mostrar(0);
}

void CampoMascara::mapearLugares() { mLugares = mMascara.lugares(); }

void CampoMascara::mascara(std::string_view mascara) {
    // Read before the mask is replaced, as valor() goes through the mask; digits beyond the new
    // mask's places are dropped.
    const std::string valorAtual = valor();
    mMascara = MascaraCampo(mascara);
    mapearLugares();
    mDigitos.assign(static_cast<std::size_t>(mMascara.posicoes()), MascaraCampo::cBRANCO);
    for (std::size_t i = 0; i < valorAtual.size() && i < mDigitos.size(); ++i) mDigitos[i] = valorAtual[i];
    mostrar(lugarEm(cursorPosition()));
}

std::string CampoMascara::valor() const { return mMascara.valor(mMascara.texto(mDigitos)); }

void CampoMascara::valor(std::string_view valor) {
    mDigitos.assign(static_cast<std::size_t>(mMascara.posicoes()), MascaraCampo::cBRANCO);
    for (std::size_t i = 0; i < valor.size() && i < mDigitos.size(); ++i) mDigitos[i] = valor[i];
    mostrar(hasFocus() ? lugarEm(cursorPosition()) : 0);
}

void CampoMascara::legenda(const QString& texto) {
    mLegenda = texto;
    QFont negrito = font();
    negrito.setBold(true);
    // Measured in bold, as paintEvent draws it. A caption 40 pixels wide reserves 48: it is drawn
    // from 4 to 44, which leaves 4 before the text.
    mLarguraLegenda = texto.isEmpty() ? 0 : QFontMetrics(negrito).horizontalAdvance(texto) + 8;
    setTextMargins(mLarguraLegenda, 0, 0, 0);
    update();
}

// With places at text positions 0, 1, 3 and 4, position 2 (a literal) gives place 2, and position
// 5 gives 4, the end.
int CampoMascara::lugarEm(int posicaoTexto) const {
    for (std::size_t k = 0; k < mLugares.size(); ++k)
        if (mLugares[k] >= posicaoTexto) return static_cast<int>(k);
    return static_cast<int>(mLugares.size());
}

// The way back from lugarEm: with places at 0, 1, 3 and 4, place 2 stands at position 3, and the
// end, place 4, at position 5, just after the last place.
int CampoMascara::posicaoDoLugar(int lugar) const {
    if (lugar < 0) lugar = 0;
    if (lugar < static_cast<int>(mLugares.size())) return mLugares[static_cast<std::size_t>(lugar)];
    return mLugares.empty() ? 0 : mLugares.back() + 1;
}

void CampoMascara::mostrar(int lugarCursor) {
    const QString t = QString::fromStdString(mMascara.texto(mDigitos));
    if (t != text()) setText(t);
    // Needed after every rewrite, since setText leaves the cursor at the end of the text.
    setCursorPosition(posicaoDoLugar(lugarCursor));
}

void CampoMascara::editado() { Q_EMIT valorEditado(QString::fromStdString(valor())); }

void CampoMascara::apagarSelecao() {
    if (!hasSelectedText()) return;
    // The end is exclusive and literals are passed over: with places at 0, 1, 3 and 4, a selection
    // of positions 1 to 3 blanks places 1 and 2, and the cursor returns to place 1.
    const int inicio = selectionStart(), fim = inicio + selectedText().size();
    for (std::size_t k = 0; k < mLugares.size(); ++k)
        if (mLugares[k] >= inicio && mLugares[k] < fim) mDigitos[k] = MascaraCampo::cBRANCO;
    deselect();
    mostrar(lugarEm(inicio));
}

void CampoMascara::escreverDigitos(const QString& texto) {
    // Taken before the selection is cleared, so replacing a digit by the same digit tells nothing,
    // and a replacement is told once.
    const std::string antes = mDigitos;
    apagarSelecao();
    int lugar = lugarEm(cursorPosition());
    for (QChar c : texto) {
        // isDigit also accepts the digits of other scripts, which would not fit in a char.
        // Literals in pasted text are passed over: "12/03" writes 1, 2, 0, 3.
        if (!c.isDigit() || c.unicode() > 127) continue;
        if (lugar >= static_cast<int>(mDigitos.size())) break;
        mDigitos[static_cast<std::size_t>(lugar++)] = static_cast<char>(c.unicode());
    }
    mostrar(lugar);
    if (mDigitos != antes) editado();
}

void CampoMascara::keyPressEvent(QKeyEvent* evento) {
    // Caught here because the base class would insert the clipboard straight into the text, past
    // mDigitos.
    if (evento->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) escreverDigitos(QApplication::clipboard()->text());
        return;
    }
    // These leave the text as it is, so the base class may handle them.
    if (evento->matches(QKeySequence::SelectAll) || evento->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const int lugar = lugarEm(cursorPosition());
    const int n = static_cast<int>(mDigitos.size());
    switch (evento->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete: {
            if (isReadOnly()) return;
            const std::string antes = mDigitos;
            if (hasSelectedText()) {
                apagarSelecao();
            } else if (evento->key() == Qt::Key_Backspace) {
                if (lugar > 0) mDigitos[static_cast<std::size_t>(lugar - 1)] = MascaraCampo::cBRANCO;
                mostrar(lugar > 0 ? lugar - 1 : 0);
            } else if (lugar < n) {
                mDigitos[static_cast<std::size_t>(lugar)] = MascaraCampo::cBRANCO;
                mostrar(lugar);
            }
            // Backspace over a blank place moves the cursor but tells nothing.
            if (mDigitos != antes) editado();
            return;
        }
        // Moves go by place, so the cursor steps over literals.
        case Qt::Key_Left: mostrar(lugar > 0 ? lugar - 1 : 0); return;
        case Qt::Key_Right: mostrar(lugar < n ? lugar + 1 : n); return;
        case Qt::Key_Home: mostrar(0); return;
        case Qt::Key_End: mostrar(n); return;
        default: break;
    }
    const QString t = evento->text();
    // Printable keys stop here even when they are no digit or the field is read-only, while Ctrl
    // and Alt combinations go on to the form.
    if (!t.isEmpty() && t.at(0).isPrint() && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!isReadOnly()) escreverDigitos(t);
        return;
    }
    // Tab, Enter, Esc and the rest go on to the form.
    evento->ignore();
}

void CampoMascara::inputMethodEvent(QInputMethodEvent* evento) {
    // Only committed text is taken; text still being composed is not shown.
    if (!evento->commitString().isEmpty() && !isReadOnly()) escreverDigitos(evento->commitString());
    evento->accept();
}

void CampoMascara::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    Q_EMIT focoRecebido();
}

void CampoMascara::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    Q_EMIT focoPerdido();
}

void CampoMascara::mouseReleaseEvent(QMouseEvent* evento) {
    QLineEdit::mouseReleaseEvent(evento);
    // A selection made by dragging is left alone, as setting the cursor would drop it.
    if (!hasSelectedText()) mostrar(MascaraCampo::lugarDoClique(mDigitos, lugarEm(cursorPosition())));
}

void CampoMascara::paintEvent(QPaintEvent* evento) {
    // The base class paints first, so that its background does not cover the caption.
    QLineEdit::paintEvent(evento);
    if (mLegenda.isEmpty()) return;
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(4, 0, mLarguraLegenda, height()), Qt::AlignVCenter | Qt::AlignLeft, mLegenda);
}

}  // namespace zezav
