#pragma once
// What of a window the user sees and reaches: a part of a control wholly in view now (none of
// its parents up to the window cuts it), a control brought into view as the user does it (each
// scroll area around it scrolled by its shown scroll bars), and the window's shown scroll bars
// that cannot be.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zezav::teste {

// The part r of w (its whole rect when r is empty) lies inside w and inside every parent up to
// the window, the window included.
inline bool inteiroEmVista(const QWidget& w, const QWidget& janela, QRect r = {}) {
    if (r.isNull()) r = w.rect();
    if (!w.rect().contains(r)) return false;
    const QWidget* filho = &w;
    for (const QWidget* p = w.parentWidget(); p; filho = p, p = p->parentWidget()) {
        r.translate(filho->pos());
        if (!p->rect().contains(r)) return false;
        if (p == &janela) return true;
    }
    return false;
}

// Scrolls each scroll area around w (the innermost first) by its shown scroll bars, as far as
// they go, until w lies in the area's viewport; true when w is then wholly in view.
inline bool trazerAVista(QWidget& w, QWidget& janela) {
    for (QWidget* p = w.parentWidget(); p && p != &janela; p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p);
        if (!area || !area->viewport()->isAncestorOf(&w)) continue;
        const QRect r(w.mapTo(area->viewport(), QPoint(0, 0)), w.size());
        const auto rolar = [](QScrollBar* barra, int inicio, int tamanho, int visivel) {
            if (!barra->isVisible()) return;
            if (inicio < 0) barra->setValue(barra->value() + inicio);
            else if (inicio + tamanho > visivel) barra->setValue(barra->value() + std::min(inicio, inicio + tamanho - visivel));
        };
        rolar(area->horizontalScrollBar(), r.x(), r.width(), area->viewport()->width());
        rolar(area->verticalScrollBar(), r.y(), r.height(), area->viewport()->height());
        QApplication::processEvents();
    }
    return inteiroEmVista(w, janela);
}

// The shown scroll bars of the window (or of a part of it) that are not wholly in view; with
// rolando, those the user cannot bring into view either.
inline std::vector<QString> barrasForaDaJanela(QWidget& parte, QWidget& janela, bool rolando) {
    std::vector<QString> fora;
    for (QScrollBar* b : parte.findChildren<QScrollBar*>()) {
        if (!b->isVisible()) continue;
        if (rolando ? trazerAVista(*b, janela) : inteiroEmVista(*b, janela)) continue;
        const QWidget* dono = b->parentWidget() ? b->parentWidget()->parentWidget() : nullptr;
        fora.push_back((dono ? dono->objectName() + QStringLiteral(":") : QString()) +
                       (b->orientation() == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
    }
    return fora;
}

}  // namespace zezav::teste
