#include "core/ui/JanelaTrabalhoQt.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <vector>

#include "core/IJanelaProgresso.h"
#include "core/JanelaTrabalho.h"

namespace zezav {

namespace {

// True when janela was opened over dono, directly or through other windows.
bool abertaSobre(const QWidget* janela, const QWidget* dono) {
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (w == dono) return true;
    return false;
}

// A modal window blocks every window but those opened over it.
bool bloqueada(const QWidget* janela) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && !abertaSobre(janela, modal);
}

}  // namespace

QWidget* janelaDeTrabalho(QWidget* principal) {
    std::vector<QWidget*> naTela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) naTela.push_back(w);
    auto posicao = [&](const QWidget* w) {
        for (std::size_t i = 0; i < naTela.size(); ++i)
            if (naTela[i] == w) return static_cast<int>(i);
        return -1;
    };
    std::vector<JanelaAberta> janelas;
    janelas.reserve(naTela.size());
    for (QWidget* w : naTela) {
        JanelaAberta j;
        j.pai = w->parentWidget() ? posicao(w->parentWidget()->window()) : -1;
        j.modal = w->isModal();
        j.progresso = dynamic_cast<IJanelaProgresso*>(w) != nullptr;
        janelas.push_back(j);
    }
    const int escolhida =
        zezav::janelaDeTrabalho(janelas, posicao(QApplication::activeModalWidget()), posicao(principal));
    return escolhida >= 0 ? naTela[static_cast<std::size_t>(escolhida)] : principal;
}

void devolverTeclado(QWidget* preferida, QWidget* reserva) {
    QWidget* alvo = nullptr;
    if (preferida && preferida->isVisible() && !bloqueada(preferida))
        alvo = preferida;
    else if (QWidget* modal = QApplication::activeModalWidget())
        alvo = modal;
    else if (reserva && reserva->isVisible())
        alvo = reserva;
    if (alvo && QApplication::activeWindow() != alvo) alvo->activateWindow();
}

RetornoTeclado::RetornoTeclado(QWidget* principal) : mPrincipal(principal) { qApp->installEventFilter(this); }

RetornoTeclado::~RetornoTeclado() { qApp->removeEventFilter(this); }

bool RetornoTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a window the program hides: one the user minimises keeps the keyboard away, and
    // menus and tips give it back themselves.
    if (evento->type() != QEvent::Hide || evento->spontaneous() || mPendente) return false;
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (!janela || !janela->isWindow() || janela->windowType() == Qt::Popup || janela->windowType() == Qt::ToolTip)
        return false;
    // After the events of the closing: the code that closed the window may open the next one.
    mPendente = true;
    QTimer::singleShot(0, this, [this] {
        mPendente = false;
        QWidget* ativa = QApplication::activeWindow();
        if (ativa && ativa->isVisible() && !bloqueada(ativa)) return;
        devolverTeclado(nullptr, mPrincipal);
    });
    return false;
}

}  // namespace zezav
