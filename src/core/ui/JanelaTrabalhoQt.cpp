/*
 * Copies Qt's visible top-level windows into a plain list of indices and flags, hands it to the
 * rule in core/JanelaTrabalho, and turns the index that comes back into a widget. The other
 * functions decide who gets the keyboard, asking RetornoTeclado, when there is one, for the main
 * window and for what it holds back. No state is kept here between calls.
 */
#include "core/ui/JanelaTrabalhoQt.h"

#include <QApplication>
#include <QWidget>
#include <vector>

#include "core/IJanelaProgresso.h"
#include "core/JanelaTrabalho.h"
#include "core/teclado/ui/RetornoTeclado.h"

namespace zezav {

namespace {

// True when janela was opened over dono, directly or through other windows.
bool abertaSobre(const QWidget* janela, const QWidget* dono) {
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (w == dono) return true;
    return false;
}

}  // namespace

bool bloqueada(const QWidget* janela) {
    const QWidget* modal = QApplication::activeModalWidget();
    // A null janela counts as blocked while a modal window is active; the modal window itself does
    // not, since the walk up the parents starts at janela.
    return modal && !abertaSobre(janela, modal);
}

QWidget* janelaDeTrabalho(QWidget* principal) {
    std::vector<QWidget*> visiveis;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visiveis.push_back(w);
    // Gives -1 for a null or hidden window, as neither is in visiveis.
    auto posicao = [&](const QWidget* w) {
        for (std::size_t i = 0; i < visiveis.size(); ++i)
            if (visiveis[i] == w) return static_cast<int>(i);
        return -1;
    };
    std::vector<JanelaAberta> janelas;
    janelas.reserve(visiveis.size());
    for (QWidget* w : visiveis) {
        JanelaAberta j;
        // The parent may be a control inside a window, so window() climbs to its top level: a
        // dialog whose parent is a button in the window at index 2 gets pai 2.
        j.pai = w->parentWidget() ? posicao(w->parentWidget()->window()) : -1;
        j.modal = w->isModal();
        j.progresso = dynamic_cast<IJanelaProgresso*>(w) != nullptr;
        // Pushed in the order of visiveis, so that the chosen index fits both lists.
        janelas.push_back(j);
    }
    const int escolhida =
        zezav::janelaDeTrabalho(janelas, posicao(QApplication::activeModalWidget()), posicao(principal));
    return escolhida >= 0 ? visiveis[static_cast<std::size_t>(escolhida)] : principal;
}

void devolverTeclado(QWidget* preferida, QWidget* reserva) {
    QWidget* alvo = nullptr;
    if (preferida && preferida->isVisible() && !bloqueada(preferida))
        alvo = preferida;
    else if (QWidget* modal = QApplication::activeModalWidget())
        alvo = modal;
    else if (reserva && reserva->isVisible())
        alvo = reserva;
    if (!alvo || QApplication::activeWindow() == alvo) return;
    if (RetornoTeclado* retorno = RetornoTeclado::atual())
        retorno->pedir(alvo);
    else
        alvo->activateWindow();
}

QWidget* janelaPrincipal() {
    RetornoTeclado* retorno = RetornoTeclado::atual();
    return retorno ? retorno->principal() : nullptr;
}

QWidget* donoDeDialogo() {
    QWidget* principal = janelaPrincipal();
    return janelaDeTrabalho(principal ? principal : QApplication::activeWindow());
}

bool programaTemTeclado() {
    RetornoTeclado* retorno = RetornoTeclado::atual();
    return !retorno || retorno->temTeclado();
}

bool naTela(const QWidget* janela) {
    RetornoTeclado* retorno = RetornoTeclado::atual();
    return janela && janela->isVisible() && !(retorno && retorno->retida(janela));
}

}  // namespace zezav
