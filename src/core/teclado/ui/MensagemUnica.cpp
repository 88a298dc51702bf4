#include "core/teclado/ui/MensagemUnica.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

#include "core/teclado/ui/GuardaPerguntaQt.h"

namespace zezav {

namespace {

// The property that marks a message's window.
constexpr char cMENSAGEM[] = "zezavMensagem";

// A message's window is open: shown, or held back until the user comes back.
bool mensagemAberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (ehMensagem(w) && w->isVisible()) return true;
    return false;
}

// Ends a wait for the turn of a message when a message's window hides.
class FimDeMensagem : public QObject {
public:
    explicit FimDeMensagem(QEventLoop& laco) : mLaco(laco) { qApp->installEventFilter(this); }
    ~FimDeMensagem() override { qApp->removeEventFilter(this); }
    FimDeMensagem(const FimDeMensagem&) = delete;
    FimDeMensagem& operator=(const FimDeMensagem&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide && objeto->property(cMENSAGEM).toBool()) mLaco.quit();
        return false;
    }

private:
    QEventLoop& mLaco;
};

}  // namespace

void aguardarVezDaMensagem() {
    while (mensagemAberta()) {
        QEventLoop laco;
        const FimDeMensagem fim(laco);
        laco.exec();
    }
}

void marcarMensagem(QWidget* janela) {
    janela->setProperty(cMENSAGEM, true);
    // Every message answers only a key or click meant for it.
    marcarPergunta(janela);
}

bool ehMensagem(const QWidget* janela) { return janela && janela->property(cMENSAGEM).toBool(); }

}  // namespace zezav
