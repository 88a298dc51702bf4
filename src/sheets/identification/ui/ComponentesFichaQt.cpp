/*
 * Runs a callback when a control gains the focus, and puts a refused masked field back.
 */
#include "sheets/identification/ui/ComponentesFichaQt.h"

#include <QEvent>
#include <QWidget>

#include "core/Depuracao.h"
#include "core/ui/CampoMascara.h"

namespace zezav {

namespace {

class FiltroFoco : public QObject {
public:
    FiltroFoco(QWidget* controle, std::function<void()> acao) : QObject(controle), mAcao(std::move(acao)) {
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn)
            protegido(objeto->objectName().toStdString() + "_GotFocus", [&] { mAcao(); });
        // The event is not consumed, so the control still reacts to the focus itself.
        return false;
    }

private:
    std::function<void()> mAcao;
};

}  // namespace

// The filter is a child of the control, so Qt deletes it together with the control.
void aoFocar(QWidget* controle, std::function<void()> acao) { new FiltroFoco(controle, std::move(acao)); }

void restaurarValor(CampoMascara* campo, const std::string& valor) {
    campo->valor(valor);
    campo->selectAll();
}

}  // namespace zezav
