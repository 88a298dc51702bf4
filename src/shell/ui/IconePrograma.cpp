/*
 * Draws the icon afresh at six sizes and collects them in one QIcon, so that the listed sizes need
 * no scaling. It needs the application object to exist, since it paints on QPixmap.
 */
#include "shell/ui/IconePrograma.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zezav {

namespace {

QPixmap desenhar(int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // All shapes are laid out on a 16-unit grid: at 24 pixels u is 1.5, so the sheet's left edge,
    // 3 units, falls at 4.5.
    const qreal u = lado / 16.0;
    // The navy ground of the captions.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0x80));
    p.drawRoundedRect(QRectF(0, 0, lado, lado), 2.5 * u, 2.5 * u);
    // A sheet with its corner folded, in the pale yellow of the main window.
    QPainterPath folha;
    folha.moveTo(3 * u, 2 * u);
    folha.lineTo(10 * u, 2 * u);
    folha.lineTo(13 * u, 5 * u);
    folha.lineTo(13 * u, 14 * u);
    folha.lineTo(3 * u, 14 * u);
    folha.closeSubpath();
    p.setBrush(QColor(0xFF, 0xFF, 0xC0));
    p.drawPath(folha);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    QPainterPath dobra;
    dobra.moveTo(10 * u, 2 * u);
    dobra.lineTo(10 * u, 5 * u);
    dobra.lineTo(13 * u, 5 * u);
    dobra.closeSubpath();
    p.drawPath(dobra);
    // The initial.
    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    // Whole pixels only: at 24 the 13.5 is cut to 13.
    fonte.setPixelSize(static_cast<int>(9 * u));
    p.setFont(fonte);
    // The shapes were filled with no pen, and text is drawn with the pen, so it must be set again
    // here.
    p.setPen(QColor(0, 0, 0x80));
    p.drawText(QRectF(3 * u, 4.5 * u, 10 * u, 9.5 * u), Qt::AlignCenter, QStringLiteral("Z"));
    return imagem;
}

}  // namespace

QIcon iconePrograma() {
    QIcon icone;
    for (int lado : {16, 24, 32, 48, 64, 128}) icone.addPixmap(desenhar(lado));
    return icone;
}

}  // namespace zezav
