/*
 * Shows a modal opening screen that closes by itself: labels, a painted banner and a painted
 * emblem are laid out once, the screen waits, then the emblem shrinks step by step until the
 * dialog is accepted. Two timers drive this in sequence, the single-shot wait starting the
 * repeating step timer. Mouse and key handlers only set mPular, which the timer handlers read, so
 * input during the wait takes effect when the wait ends and input during the shrinking at the next
 * step. exibirAbertura runs the whole cycle and returns once the dialog has closed.
 */
#include "shell/ui/frmAbertura.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include "shell/Ambiente.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

// Integer division at 15 twips per pixel, dropping any remainder: 1335 gives 89, and -14 gives 0.
constexpr int px(int twips) { return twips / 15; }

const QColor cAZUL_ESCURO(0, 0, 128);
const QColor cVERMELHO_ESCURO(128, 0, 0);

QFont arial(double pontos) {
    QFont f(qt(cFONTE_ARIAL));
    f.setPointSizeF(pontos);
    f.setBold(true);
    return f;
}

// Takes position and size in twips, while the font size is in points. The parent owns the label
// returned.
QLabel* rotulo(QWidget* pai, const QString& texto, const QFont& f, const QColor& cor, int x, int y, int l, int a) {
    auto* r = new QLabel(texto, pai);
    r->setFont(f);
    QPalette p = r->palette();
    p.setColor(QPalette::WindowText, cor);
    r->setPalette(p);
    r->setAlignment(Qt::AlignCenter);
    r->setGeometry(px(x), px(y), px(l), px(a));
    return r;
}

// The emblem: a shield with the authority's colours, drawn here.
QPixmap emblema() {
    // Drawn at a fixed 168 by 148 pixels on a transparent ground, so the panel's colour shows
    // around the shield; the label that holds it does the scaling.
    QPixmap p(168, 148);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath escudo;
    escudo.moveTo(14, 10);
    escudo.lineTo(154, 10);
    escudo.lineTo(154, 70);
    escudo.quadTo(154, 124, 84, 142);
    escudo.quadTo(14, 124, 14, 70);
    escudo.closeSubpath();
    g.setBrush(QColor(0x1F, 0x5F, 0x3F));
    g.setPen(QPen(QColor(0xF2, 0xC2, 0x00), 6));
    g.drawPath(escudo);
    g.setBrush(QColor(0xF2, 0xC2, 0x00));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QPoint(84, 68), 34, 34);
    g.setPen(QPen(QColor(0x1F, 0x5F, 0x3F), 7));
    g.drawLine(66, 52, 102, 52);
    g.drawLine(102, 52, 66, 84);
    g.drawLine(66, 84, 102, 84);
    return p;
}

// The banner: the statement's name over a soft band.
QPixmap faixa(QSize tamanho) {
    QPixmap p(tamanho);
    QPainter g(&p);
    QLinearGradient grad(0, 0, tamanho.width(), 0);
    grad.setColorAt(0, QColor(0x1F, 0x5F, 0x3F));
    grad.setColorAt(1, QColor(0x3F, 0x8F, 0x5F));
    g.fillRect(p.rect(), grad);
    g.setPen(QColor(0xF2, 0xC2, 0x00));
    g.setFont(arial(22));
    // The two texts share the height unevenly: at 87 pixels, this one is centred in the top 58 and
    // the next one from pixel 43 down.
    g.drawText(p.rect().adjusted(0, 0, 0, -tamanho.height() / 3), Qt::AlignCenter, QStringLiteral("ZEZAV"));
    g.setPen(Qt::white);
    g.setFont(arial(9));
    g.drawText(p.rect().adjusted(0, tamanho.height() / 2, 0, 0), Qt::AlignCenter,
               QStringLiteral("PIS/Pasep e Cofins"));
    return p;
}

}  // namespace

frmAbertura::frmAbertura(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmAbertura"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(px(8310), px(5370 - 405));

    auto* moldura = new QFrame(this);
    moldura->setObjectName(QStringLiteral("lblframe0"));
    moldura->setFrameShape(QFrame::Box);
    moldura->setGeometry(px(120), px(120), px(8055), px(1335));
    rotulo(this, QStringLiteral("Ministério da Tesmora"), arial(20.25), cAZUL_ESCURO, 255, 240, 7785, 555);
    rotulo(this, QStringLiteral("Secretaria da Zevalia do Brasil"), arial(20.25), cAZUL_ESCURO, 255, 780, 7785, 555);

    auto* Picture4 = new QLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setAutoFillBackground(true);
    QPalette azul = Picture4->palette();
    azul.setColor(QPalette::Window, cAZUL_ESCURO);
    Picture4->setPalette(azul);
    Picture4->setGeometry(px(270), px(2160), px(2550), px(2475));
    Image1 = new QLabel(Picture4);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(emblema());
    // Without scaling, a smaller label would crop the emblem instead of shrinking it.
    Image1->setScaledContents(true);
    const auto& e = mContracao.atual();
    // Relative to Picture4, the label's parent, not to the dialog.
    Image1->setGeometry(px(e.esquerda), px(e.topo), px(e.largura), px(e.altura));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(2985), px(2325), px(5040), px(1305));
    // The banner is painted at the label's size, so the geometry must be set first.
    Picture1->setPixmap(faixa(Picture1->size()));
    auto* nome = rotulo(this, QStringLiteral("  Demonstrativo Zezav"), arial(9), cVERMELHO_ESCURO, 2880, 3675, 4965, 225);
    nome->setWordWrap(true);
    nome->adjustSize();
    // Centres the fitted label in its original span: a width of 131 pixels gives 192 + (331 - 131)
    // / 2 = 292.
    nome->move(px(2880) + (px(4965) - nome->width()) / 2, px(3675));
    lblCopyright = rotulo(this, QString::fromUtf8(cAVISO), arial(9), Qt::black, 6270, 4980 - 405, 1230, 225);
    lblCopyright->adjustSize();
    lblCopyright->move(width() - lblCopyright->width() - 8, lblCopyright->y());
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture4)})
        w->installEventFilter(this);

    tmrFechaForm = new QTimer(this);
    tmrFechaForm->setSingleShot(true);
    tmrFechaForm->setInterval(cESPERA_MS);
    connect(tmrFechaForm, &QTimer::timeout, this, &frmAbertura::iniciarContracao);
    mTimerPasso = new QTimer(this);
    mTimerPasso->setInterval(4);
    connect(mTimerPasso, &QTimer::timeout, this, &frmAbertura::passo);
    // The wait is armed here, but its timeout is delivered only once an event loop runs, which
    // exec provides.
    tmrFechaForm->start();
}

// Rewrites the label from its own current text. The new text may differ in width, so the label is
// fitted and set 8 pixels from the right edge again.
void frmAbertura::preencheAnoCopyright(const std::string& strDataVersao) {
    lblCopyright->setText(qt(anoCopyright(utf8(lblCopyright->text()), strDataVersao)));
    lblCopyright->adjustSize();
    lblCopyright->move(width() - lblCopyright->width() - 8, lblCopyright->y());
}

void frmAbertura::iniciarContracao() {
    if (mPular) {
        accept();
        return;
    }
    mTimerPasso->start();
}

void frmAbertura::passo() {
    // With mPular set, the contraction is not advanced; otherwise a false result from it ends the
    // screen.
    if (mPular || !mContracao.passo()) {
        mTimerPasso->stop();
        accept();
        return;
    }
    const auto& e = mContracao.atual();
    // Clamped because a contracted size may fall below zero: -30 twips would give -2 pixels.
    Image1->setGeometry(px(e.esquerda), px(e.topo), std::max(0, px(e.largura)), std::max(0, px(e.altura)));
}

void frmAbertura::mousePressEvent(QMouseEvent* evento) {
    mPular = true;
    QDialog::mousePressEvent(evento);
}

void frmAbertura::keyPressEvent(QKeyEvent* evento) {
    // Any key that types a character, Enter and Esc among them; Esc does not close it at once.
    if (!evento->text().isEmpty()) mPular = true;
    // The base handler is not called, so QDialog's own handling of Esc and Enter does not run.
    evento->accept();
}

bool frmAbertura::eventFilter(QObject* objeto, QEvent* evento) {
    // Only notes the press; the event still goes on to the widget.
    if (evento->type() == QEvent::MouseButtonPress) mPular = true;
    return QDialog::eventFilter(objeto, evento);
}

void exibirAbertura(const std::string& dataVersao) {
    frmAbertura tela;
    tela.preencheAnoCopyright(dataVersao);
    // Both centres are subtracted to get the top left corner: a 1920 by 1040 area at the origin
    // gives (959, 519) - (276, 165) = (683, 354). With no primary screen, placement is left to the
    // default.
    if (auto* s = QGuiApplication::primaryScreen()) tela.move(s->availableGeometry().center() - tela.rect().center());
    tela.exec();
}

}  // namespace zezav
