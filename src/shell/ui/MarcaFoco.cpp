#include "shell/ui/MarcaFoco.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace zezav {

namespace {

// Width of the frame, in pixels: a line of one pixel in a light colour is easily missed.
constexpr int cLARGURA = 2;

class MarcaFoco : public QWidget {
public:
    explicit MarcaFoco(QWidget* controle) : QWidget(controle), mControle(controle) {
        setObjectName(QStringLiteral("marcaFoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        controle->installEventFilter(this);
        acompanhar();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == mControle) {
            switch (evento->type()) {
                case QEvent::FocusIn:
                case QEvent::FocusOut:
                case QEvent::Resize:
                    acompanhar();
                    break;
                default:
                    break;
            }
        }
        return QWidget::eventFilter(objeto, evento);
    }

    void paintEvent(QPaintEvent*) override {
        // The mask leaves only the border to paint.
        QPainter(this).fillRect(rect(), mControle->palette().color(QPalette::Highlight));
    }

private:
    // Covers the control's border, shown while the control has the focus, over the control's
    // own parts (a view's viewport and scroll bars).
    void acompanhar() {
        const QRect r = mControle->rect();
        setGeometry(r);
        setMask(QRegion(r).subtracted(QRegion(r.adjusted(cLARGURA, cLARGURA, -cLARGURA, -cLARGURA))));
        const bool foco = mControle->hasFocus();
        setVisible(foco);
        if (foco) raise();
    }

    QWidget* mControle;
};

}  // namespace

void marcarFoco(QWidget* controle) {
    if (controle) new MarcaFoco(controle);
}

}  // namespace zezav
