#include "shell/ui/MarcaFoco.h"

#include <QAbstractItemView>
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

// The grey of a selection while the view has not the keyboard: plainly apart from the highlight,
// with the text in its own colour.
const QColor cSELECAO_SEM_FOCO(0xD4, 0xD0, 0xC8);

class SelecaoComFoco : public QObject {
public:
    explicit SelecaoComFoco(QAbstractItemView* vista) : QObject(vista), mVista(vista), mComFoco(vista->palette()) {
        vista->installEventFilter(this);
        acompanhar();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == mVista && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) acompanhar();
        return QObject::eventFilter(objeto, evento);
    }

private:
    void acompanhar() {
        QPalette p = mVista->palette();
        const bool foco = mVista->hasFocus();
        for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(grupo, QPalette::Highlight, foco ? mComFoco.color(grupo, QPalette::Highlight) : cSELECAO_SEM_FOCO);
            p.setColor(grupo, QPalette::HighlightedText,
                       foco ? mComFoco.color(grupo, QPalette::HighlightedText) : mComFoco.color(grupo, QPalette::Text));
        }
        mVista->setPalette(p);
    }

    QAbstractItemView* mVista;
    // The view's own colours, shown while it has the keyboard.
    QPalette mComFoco;
};

}  // namespace

void marcarFoco(QWidget* controle) {
    if (controle) new MarcaFoco(controle);
}

void marcarSelecaoComFoco(QAbstractItemView* vista) {
    if (!vista) return;
    new SelecaoComFoco(vista);
    marcarFoco(vista);
}

}  // namespace zezav
