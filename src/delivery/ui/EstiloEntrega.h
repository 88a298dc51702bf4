#pragma once
// The look the delivery windows share with the program's other dialogs: grey background, dark
// blue bold key labels, bold Arial buttons, fixed borders without system buttons; and the
// conversion of the logic's texts (CR LF line breaks) for Qt.

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTableView>

#include <algorithm>

#include <string_view>

#include "shell/Ambiente.h"

namespace zezav::entrega_ui {

// Twips of the original layouts to pixels (15 twips a pixel at 96 dpi).
constexpr int px(int twips) { return twips / 15; }

inline QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string utf8(const QString& texto) { return texto.toStdString(); }

inline QFont arial(double pontos, bool negrito) {
    QFont f(QString::fromUtf8(cFONTE_ARIAL.data(), static_cast<qsizetype>(cFONTE_ARIAL.size())));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// A modal dialog with a fixed border and no system buttons, on the grey of the program's dialogs.
inline void prepararDialogo(QDialog* d, const QString& titulo) {
    d->setWindowTitle(titulo);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setModal(true);
    QPalette p = d->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    d->setPalette(p);
    d->setAutoFillBackground(true);
}

inline QLabel* rotuloAzul(const QString& texto, QWidget* pai, const char* nome) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

inline QPushButton* botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFont(arial(9, true));
    b->setAutoDefault(false);
    b->setMinimumSize(px(1335), 30);
    return b;
}

// Gives a list dialog the width that shows every column of its grid whole, never less than
// minimo pixels (its height stays).
inline void larguraParaColunas(QDialog* d, QTableView* grade, int minimo) {
    // Each column also takes its grid line and the cell's margins.
    int total = 2 * grade->frameWidth() + grade->verticalScrollBar()->sizeHint().width() + 8;
    for (int c = 0; c < grade->model()->columnCount(); ++c, total += 4)
        total += std::max(static_cast<const QAbstractItemView*>(grade)->sizeHintForColumn(c),
                          grade->horizontalHeader()->sectionSizeHint(c));
    if (auto* l = d->layout()) total += l->contentsMargins().left() + l->contentsMargins().right();
    d->setFixedWidth(std::max(minimo, total));
}

// Centres a dialog over the window it opens from, or over the main window when that one is not
// shown (a list dialog hidden meanwhile, or none: the window system would put a dialog without
// a caption at the screen's corner). Its size is settled first: a layout that fixes it acts
// only when asked or shown.
inline void centralizar(QDialog* d) {
    d->adjustSize();
    QWidget* sobre = d->parentWidget() ? d->parentWidget()->window() : nullptr;
    if (!sobre || !sobre->isVisible()) {
        sobre = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) sobre = w;
    }
    if (sobre) d->move(sobre->geometry().center() - d->rect().center());
}

}  // namespace zezav::entrega_ui
