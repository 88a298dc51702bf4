#include "shell/ui/TecladoJanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

#include <vector>

#include "core/teclado/ui/TecladoAplicacao.h"

namespace zezav {

namespace {

bool usavel(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The text whose "&" marks a control's mnemonic: a button's caption, or a caption with a field.
QString textoComMnemonico(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) return l->text();
    return {};
}

// The first control of the window, in tab order, that can take the focus by Tab.
QWidget* primeiroControle(QWidget* janela) {
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (janela->isAncestorOf(w) && usavel(w) && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

}  // namespace

TecladoJanela::TecladoJanela(QMainWindow& janela, QMdiArea& area, QTreeWidget& arvore)
    : QObject(&janela), mJanela(janela), mArea(area), mArvore(arvore) {
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), &janela);
    f6->setContext(Qt::WindowShortcut);
    connect(f6, &QShortcut::activated, this, &TecladoJanela::alternarFoco);
    // The mnemonics are seen before the focused control and the menu bar (an application-wide
    // filter: key events go to whatever control has the focus).
    instalarFiltroTeclado(this);
}

QMdiSubWindow* TecladoJanela::fichaComFoco() const {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<QMdiSubWindow*>(w)) return s->mdiArea() == &mArea ? s : nullptr;
    return nullptr;
}

void TecladoJanela::alternarFoco() {
    if (fichaComFoco()) {
        if (!usavel(&mArvore)) return;
        mUltimoNaFicha = QApplication::focusWidget();
        if (!mArvore.currentItem() && mArvore.topLevelItemCount() > 0) mArvore.setCurrentItem(mArvore.topLevelItem(0));
        mArvore.setFocus(Qt::ShortcutFocusReason);
        return;
    }
    focarFicha();
}

bool TecladoJanela::focarFicha() {
    QMdiSubWindow* ficha = mArea.activeSubWindow();
    if (!ficha) ficha = mArea.currentSubWindow();
    if (!ficha) return false;
    QWidget* conteudo = ficha->widget() ? ficha->widget() : ficha;
    QWidget* alvo = mUltimoNaFicha;
    if (!alvo || !conteudo->isAncestorOf(alvo) || !usavel(alvo)) alvo = conteudo->focusWidget();
    if (!alvo || alvo == conteudo || !conteudo->isAncestorOf(alvo) || !usavel(alvo)) alvo = primeiroControle(conteudo);
    // A sheet with nothing that takes the focus (a notice alone) leaves it where it is, where
    // the user sees it.
    if (!alvo) return true;
    mArea.setActiveSubWindow(ficha);
    alvo->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void TecladoJanela::focarArvoreSeFichaSemControle() {
    QMdiSubWindow* ficha = mArea.activeSubWindow();
    if (!ficha) ficha = mArea.currentSubWindow();
    if (!ficha || !usavel(&mArvore)) return;
    if (!primeiroControle(ficha->widget() ? ficha->widget() : ficha)) mArvore.setFocus(Qt::OtherFocusReason);
}

bool TecladoJanela::mnemonico(const QKeyEvent* tecla, bool executar) {
    if (tecla->modifiers() != Qt::AltModifier || tecla->key() < Qt::Key_A || tecla->key() > Qt::Key_Z) return false;
    QMdiSubWindow* ficha = fichaComFoco();
    if (!ficha) return false;
    const QKeySequence sequencia(tecla->keyCombination());
    // The window's usable controls of that mnemonic, in the order of the focus chain (which
    // holds every control of the window).
    std::vector<QWidget*> donos;
    for (QWidget* w = ficha->nextInFocusChain(); w && w != ficha; w = w->nextInFocusChain())
        if (ficha->isAncestorOf(w) && usavel(w) && QKeySequence::mnemonic(textoComMnemonico(w)) == sequencia)
            donos.push_back(w);
    if (donos.empty()) return false;
    if (!executar) return true;
    if (donos.size() > 1) {
        // Several controls claim the key: each press moves the focus to the next of them.
        QWidget* foco = QApplication::focusWidget();
        std::size_t proximo = 0;
        for (std::size_t i = 0; i < donos.size(); ++i)
            if (donos[i] == foco) proximo = (i + 1) % donos.size();
        QWidget* alvo = donos[proximo];
        if (auto* l = qobject_cast<QLabel*>(alvo)) alvo = l->buddy();
        alvo->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(donos.front())) {
        b->animateClick();
    } else if (auto* l = qobject_cast<QLabel*>(donos.front())) {
        if (auto* campo = qobject_cast<QAbstractButton*>(l->buddy())) campo->animateClick();
        else l->buddy()->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool TecladoJanela::botaoComEnter(QObject* objeto, const QKeyEvent* tecla) const {
    // A repeat of a held Enter never comes here: the guard against held keys takes it first.
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QPushButton* botao = nullptr;
    if (auto* b = qobject_cast<QPushButton*>(objeto); b && b->window() == &mJanela) {
        botao = b;
    } else if (qobject_cast<QDialog*>(objeto)) {
        // The key came up to the dialog, so its focused button left it alone: a dialog with no
        // default button ("Novo Demonstrativo", whose fields take Enter to move on, and the
        // progress windows with their one Cancelar; see definirBotaoPadrao). Its focused button
        // is pressed here. In every other dialog each button is under Qt's own rule and takes
        // Enter itself.
        auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (b && b->window() == objeto) botao = b;
    }
    if (!botao || !usavel(botao)) return false;
    botao->click();
    return true;
}

bool TecladoJanela::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) || !objeto->isWidgetType()) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tipo == QEvent::KeyPress && botaoComEnter(objeto, tecla)) {
        tecla->accept();
        return true;
    }
    if (static_cast<QWidget*>(objeto)->window() != &mJanela) return false;
    // ShortcutOverride: the key is claimed, so the menu bar's shortcut does not run and the key
    // comes as a key press, which presses the control.
    if (!mnemonico(tecla, tipo == QEvent::KeyPress)) return false;
    tecla->accept();
    return true;
}

}  // namespace zezav
