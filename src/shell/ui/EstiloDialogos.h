#pragma once
// The look shared by the small file and folder dialogs and their progress windows: positions
// given in twips, the grey background, navy label texts, bold buttons (which follow
// shell/ui/BotoesDialogo).

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <string_view>

#include "shell/Ambiente.h"
#include "shell/ui/BotoesDialogo.h"
#include "shell/ui/Qt.h"

namespace zezav::estilo {

constexpr int px(int twips) { return twips / 15; }

inline const QColor cAZUL_ESCURO(0, 0, 128);
inline const QColor cCINZA_FUNDO(192, 192, 192);

inline void fundoCinza(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cCINZA_FUNDO);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline QFont negrito(std::string_view familia, double pontos) {
    QFont f(qt(familia));
    f.setPointSizeF(pontos);
    f.setBold(true);
    return f;
}

inline QLabel* rotuloAzul(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cAZUL_ESCURO);
    l->setPalette(p);
    return l;
}

// A navy bold label, named when nome is given.
inline QLabel* rotuloAzulNegrito(const QString& texto, QWidget* pai, const char* nome = nullptr) {
    auto* l = rotuloAzul(texto, pai);
    if (nome) l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A modal dialog with a fixed border and no system buttons, on the grey of the program's dialogs.
inline void prepararDialogo(QDialog* d, const QString& titulo) {
    d->setWindowTitle(titulo);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setModal(true);
    fundoCinza(d);
}

inline QPushButton* botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFont(negrito(cFONTE_ARIAL, 9));
    b->setAutoDefault(false);
    return b;
}

}  // namespace zezav::estilo
