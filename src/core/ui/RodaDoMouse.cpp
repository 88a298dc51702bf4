#include "core/ui/RodaDoMouse.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace zezav {

namespace {

// The controls whose value the wheel turns.
bool giraComARoda(const QObject* objeto) {
    return qobject_cast<const QComboBox*>(objeto) || qobject_cast<const QAbstractSpinBox*>(objeto);
}

// Taken by a click or Tab, not by the wheel.
void semTecladoPelaRoda(QWidget* controle) {
    if (controle->focusPolicy() == Qt::WheelFocus) controle->setFocusPolicy(Qt::StrongFocus);
}

class FiltroRoda final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::Polish:
                if (giraComARoda(objeto)) semTecladoPelaRoda(static_cast<QWidget*>(objeto));
                break;
            case QEvent::Wheel:
                // Ignored here, it goes on to the control's parent: the view that holds it scrolls.
                if (giraComARoda(objeto) && !static_cast<QWidget*>(objeto)->hasFocus()) {
                    evento->ignore();
                    return true;
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

}  // namespace

void instalarRodaDoMouse() {
    static FiltroRoda* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new FiltroRoda(qApp);
    qApp->installEventFilter(filtro);
    for (QWidget* w : QApplication::allWidgets())
        if (giraComARoda(w)) semTecladoPelaRoda(w);
}

}  // namespace zezav
