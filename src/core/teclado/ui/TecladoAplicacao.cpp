#include "core/teclado/ui/TecladoAplicacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "core/teclado/TeclaPresa.h"

namespace zezav {

namespace {

class GuardaTeclaPresa : public QObject {
public:
    explicit GuardaTeclaPresa(QObject* dono) : QObject(dono) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::Hide) {
            // A window that closes is forgotten: a key held since it answers nothing in the next.
            if (objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow())
                mRegra.janelaFechada(static_cast<QWidget*>(objeto));
            return false;
        }
        if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyRelease) return false;
        // A key goes to the window's widget after its QWindow: the widget tells the window.
        if (!objeto->isWidgetType()) return false;
        auto* alvo = static_cast<QWidget*>(objeto);
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enterOuEspaco = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ||
                                   tecla->key() == Qt::Key_Space;
        TeclaPresa::Evento e;
        e.pressao = tipo != QEvent::KeyRelease;
        e.tecla = tecla->key();
        e.repeticao = tecla->isAutoRepeat();
        e.tempo = tecla->timestamp();
        e.janela = alvo->window();
        e.pressionaBotao = (enterOuEspaco && qobject_cast<QAbstractButton*>(alvo)) ||
                           (tecla->modifiers() & Qt::AltModifier);
        if (!mRegra.engolir(e)) return false;
        // A claimed shortcut check keeps a mnemonic or menu shortcut from acting on the key; the
        // key press that follows is swallowed in turn.
        if (tipo == QEvent::ShortcutOverride) tecla->accept();
        return true;
    }

private:
    TeclaPresa mRegra;
};

QPointer<GuardaTeclaPresa>& guarda() {
    static QPointer<GuardaTeclaPresa> g;
    return g;
}

QPointer<QObject>& guardaPergunta() {
    static QPointer<QObject> g;
    return g;
}

// Installed again, a filter moves in front of the filters installed since.
void aFrente(QObject* filtro) {
    if (!filtro) return;
    qApp->removeEventFilter(filtro);
    qApp->installEventFilter(filtro);
}

}  // namespace

void instalarGuardaTeclaPresa() {
    if (!qApp) return;
    if (!guarda()) guarda() = new GuardaTeclaPresa(qApp);
    aFrente(guardaPergunta());
    aFrente(guarda());
}

void instalarFiltroTeclado(QObject* filtro) {
    qApp->installEventFilter(filtro);
    instalarGuardaTeclaPresa();
}

void instalarGuardaPergunta(QObject* filtro) {
    guardaPergunta() = filtro;
    instalarGuardaTeclaPresa();
}

}  // namespace zezav
