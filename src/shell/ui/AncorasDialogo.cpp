/*
 * Moves and stretches a dialog's anchored controls as it grows beyond a recorded base size.
 * Anchoring stores each control's geometry at that moment, so it belongs after the layout is done
 * and before the base size is fixed. From then on a filter on the dialog's own events recomputes
 * the stored controls at each resize.
 */
#include "shell/ui/AncorasDialogo.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zezav {

AncorasDialogo::AncorasDialogo(QDialog* dialogo) : QObject(dialogo), mDialogo(dialogo) {
    mDialogo->installEventFilter(this);
}

void AncorasDialogo::ancorar(QWidget* controle, Parte parte) {
    if (controle) mAncoras.push_back({controle, controle->geometry(), parte});
}

void AncorasDialogo::fixar() {
    mMinimo = mDialogo->size();
    mDialogo->setMinimumSize(mMinimo);
    mDialogo->setSizeGripEnabled(true);
}

bool AncorasDialogo::eventFilter(QObject* objeto, QEvent* evento) {
    // Until fixar() runs, mMinimo is a default QSize, which is invalid, so resizes during
    // construction move nothing.
    if (objeto == mDialogo && evento->type() == QEvent::Resize && mMinimo.isValid()) aplicar();
    return QObject::eventFilter(objeto, evento);
}

void AncorasDialogo::aplicar() {
    // Positions start from the stored base, not from the present geometry, so rounding does not
    // build up over many resizes. A dialog grown from 400 to 500 wide gives a share of 0.5 exactly
    // 50 pixels.
    const int largura = std::max(0, mDialogo->width() - mMinimo.width());
    const int altura = std::max(0, mDialogo->height() - mMinimo.height());
    auto parte = [](double fracao, int ganho) { return static_cast<int>(std::lround(fracao * ganho)); };
    for (const Ancora& a : mAncoras)
        a.controle->setGeometry(a.base.x() + parte(a.parte.x, largura), a.base.y() + parte(a.parte.y, altura),
                                a.base.width() + parte(a.parte.largura, largura),
                                a.base.height() + parte(a.parte.altura, altura));
}

void ancorarDialogoDePastas(QDialog& dialogo, QWidget* pastas, QWidget* grade, std::initializer_list<QWidget*> botoes) {
    // The dialog is the parent and deletes this object, so no pointer is kept.
    auto* ancoras = new AncorasDialogo(&dialogo);
    ancoras->ancorar(pastas, {0, 0, 1, 0.5});
    ancoras->ancorar(grade, {0, 0.5, 1, 0.5});
    for (QWidget* b : botoes) ancoras->ancorar(b, {1, 1, 0, 0});
    ancoras->fixar();
}

}  // namespace zezav
