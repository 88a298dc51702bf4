/*
 * Qt event filters and helpers that turn key, mouse and focus events into plain numbers and text,
 * pass them to S_Form or to the click state, and carry out what comes back. Each filter is
 * installed on one widget and owned by it, so both go together. Inside a filter, a key code of -1
 * means the key goes on to the widget untouched, and returning true keeps the event from it. The
 * amount filter's key and mouse paths share mClique, which focus changes and key presses start
 * afresh. The delegate puts the same amount filter on each grid editor it creates.
 */
#include "core/teclado/ui/FiltroTeclasQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTreeView>

#include "core/S_Form.h"
#include "core/ui/CampoMascara.h"

namespace zezav {

namespace {

// The key code the filters know: Backspace 8, Enter 13, Escape 27, or the typed character.
int codigoTecla(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        // Tab carries a tab character as its text, so it is let go here, before the text is looked
        // at; otherwise it would reach the filters as code 9.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return -1;
        default: break;
    }
    const QString t = e->text();
    if (t.size() != 1) return -1;  // keys that type nothing (arrows, function keys) are not filtered
    return t.at(0).unicode();
}

// Key code and shift mask of the blocked-shortcut check.
int codigoVirtual(const QKeyEvent* e) {
    int k = e->key();
    // Relies on Qt numbering F1 to F12 consecutively: F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    if (k == Qt::Key_Insert) return 45;
    if (k == Qt::Key_Alt) return 18;
    return -1;
}

// One bit for each modifier, so they add up: Shift with Ctrl gives 1 + 2 = 3.
int mascaraShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The next field, as Tab gives it: within the field's own window (a sheet window of the main
// window, or a top-level window), the first field again after the last.
void focarProximo(QWidget* campo) {
    QWidget* janela = campo->window();
    for (QWidget* w = campo->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) {
            // The innermost sheet window wins. window() alone would give the main window, and the
            // focus could then pass into another sheet.
            janela = w;
            break;
        }
    auto campoSeguinte = [janela](QWidget* w) {
        return janela->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
    };
    // The focus chain is a ring, so the walk ends back at campo at the latest; with no other field
    // that can take the focus, it stays where it is.
    QWidget* w = campo->nextInFocusChain();
    while (w && w != campo && !campoSeguinte(w)) w = w->nextInFocusChain();
    // The Tab reason makes a line edit select its whole text, as a real Tab does.
    if (w && w != campo) w->setFocus(Qt::TabFocusReason);
}

// A button reads as "1" or "0"; a widget of another kind gives an empty string, which the caller
// takes as nothing to commit.
QString valorDoControle(QWidget* w) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

}  // namespace

FiltroCelulaValorQt::FiltroCelulaValorQt(QLineEdit* editor, std::function<LimitesCelula()> limites)
    : QObject(editor), mEditor(editor), mLimites(std::move(limites)) {
    editor->installEventFilter(this);
    // The menu's Paste would change the text with no key press for the filter to judge.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
}

bool FiltroCelulaValorQt::filtrarMouse(QEvent* evento) {
    switch (evento->type()) {
        case QEvent::FocusIn:
            mClique.recomecar();
            // The focus arrives before the press that caused it, so the text is already selected
            // when that press is examined below.
            if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason) mEditor->selectAll();
            return false;
        case QEvent::FocusOut:
            mClique.recomecar();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) return false;
            // The empty check matters: with no text and no selection the two strings are equal,
            // and an empty field would count as wholly selected.
            const bool todo = !mEditor->text().isEmpty() && mEditor->selectedText() == mEditor->text();
            return mClique.pressionar(todo, evento->type() == QEvent::MouseButtonDblClick);
        }
        case QEvent::MouseMove:
            // The rest of a withheld press is withheld too; a drag reaching the line edit would
            // change the selection that was just kept.
            return mClique.retido() && (static_cast<QMouseEvent*>(evento)->buttons() & Qt::LeftButton);
        case QEvent::MouseButtonRelease:
            return mClique.retido() && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        default: return false;
    }
}

bool FiltroCelulaValorQt::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != mEditor) return false;
    if (evento->type() != QEvent::KeyPress) return filtrarMouse(evento);
    // Once the user types, a whole selection is a new one.
    mClique.recomecar();
    auto* e = static_cast<QKeyEvent*>(evento);
    const int tecla = codigoTecla(e);
    if (tecla < 0) return false;
    // The limits are asked for again at each key, so they follow the cell's present state; without
    // a function the defaults of LimitesCelula apply.
    const LimitesCelula l = mLimites ? mLimites() : LimitesCelula{};
    EstadoEditorValor estado;
    estado.temLinhaAtual = l.temLinhaAtual;
    estado.editando = true;
    estado.texto = mEditor->text().toStdString();
    // Without a selection selectionStart() is -1, so the caret's position stands in for it.
    if (mEditor->hasSelectedText()) {
        estado.inicioSelecao = mEditor->selectionStart();
        estado.tamanhoSelecao = static_cast<int>(mEditor->selectedText().size());
    } else {
        estado.inicioSelecao = mEditor->cursorPosition();
    }
    const DecisaoTecla d =
        S_Form::validaPreenchimentoCelulaGrid(tecla, estado, l.tipoLinha, l.parteInteira, l.parteDecimal);
    // Written back only when something changed, since setText() drops the undo history and sends
    // the caret to the end; that is also why the selection or caret is set after it.
    if (d.estado.texto != estado.texto || d.estado.inicioSelecao != estado.inicioSelecao ||
        d.estado.tamanhoSelecao != estado.tamanhoSelecao) {
        mEditor->setText(QString::fromStdString(d.estado.texto));
        if (d.estado.tamanhoSelecao > 0)
            mEditor->setSelection(d.estado.inicioSelecao, d.estado.tamanhoSelecao);
        else
            mEditor->setCursorPosition(d.estado.inicioSelecao);
    }
    if (d.tecla == 0) return true;
    // The event still carries the character typed, so the replacement is inserted by hand, over
    // any selection, and the event is stopped; letting it through would type both.
    if (d.tecla != tecla) {  // a full stop typed as the decimal comma
        mEditor->insert(QString(QChar(d.tecla)));
        return true;
    }
    return false;
}

DelegadoCelulaValor::DelegadoCelulaValor(std::function<LimitesCelula(const QModelIndex&)> limites, QObject* dono)
    : QStyledItemDelegate(dono), mLimites(std::move(limites)) {}

QWidget* DelegadoCelulaValor::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const {
    auto* editor = new QLineEdit(pai);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A persistent index follows its cell as rows come and go, and turns invalid if the row is
    // removed; the filter is then told there is no current row.
    QPersistentModelIndex i(indice);
    auto limites = mLimites;
    new FiltroCelulaValorQt(editor, [limites, i] {
        LimitesCelula l = limites ? limites(i) : LimitesCelula{};
        l.temLinhaAtual = l.temLinhaAtual && i.isValid();
        return l;
    });
    return editor;
}

FiltroCampoIdentificacaoQt::FiltroCampoIdentificacaoQt(QWidget* campo, int tipoCampo)
    : QObject(campo), mCampo(campo), mTipoCampo(tipoCampo) {
    campo->installEventFilter(this);
    campo->setContextMenuPolicy(Qt::NoContextMenu);
}

bool FiltroCampoIdentificacaoQt::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != mCampo || evento->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(evento);
    const int virtualKey = codigoVirtual(e);
    // Checked before codigoTecla, which answers -1 for function keys and would let them pass. An
    // answer of 0 means blocked.
    if (virtualKey >= 0 && S_Form::desabilitaTeclasDeAtalhoInvalidas(virtualKey, mascaraShift(e->modifiers())) == 0)
        return true;
    // Delete edits without typing a character: no filter applies to it.
    if (e->key() == Qt::Key_Delete) return false;
    const int tecla = codigoTecla(e);
    if (tecla < 0) return false;
    // Escape empties a plain text box only; a masked field keeps its places.
    auto* texto = qobject_cast<CampoMascara*>(mCampo) ? nullptr : qobject_cast<QLineEdit*>(mCampo);
    const DecisaoCampo d = S_Form::filtraPreenchimento_SimulaTABComEnter(tecla, mTipoCampo, texto != nullptr);
    if (d.limparTexto && texto) texto->clear();
    if (d.proximoCampo) focarProximo(mCampo);
    // A key that moved the focus stops here whatever code came back, so the field just left does
    // not act on it as well.
    return d.tecla == 0 || d.proximoCampo;
}

void centraliza(QWidget* janela) {
    QScreen* tela = janela->screen();
    if (!tela) return;
    // The area's origin counts, as a second screen need not start at 0: with x 1920, width 1280
    // and a window 800 wide, the window goes to 1920 + 240 = 2160.
    const QRect r = tela->availableGeometry();
    janela->move(r.x() + (r.width() - janela->width()) / 2, r.y() + (r.height() - janela->height()) / 2);
}

void atribuirTitulo(const std::string& titulo, QLabel* titulo1, QLabel* titulo2, int tipoIdentacao) {
    const DivisaoTitulo d = S_Form::atribuirTitulo(titulo, tipoIdentacao);
    titulo1->setText(QString::fromStdString(d.titulo1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // titulo2 may be null, titulo1 may not. When the division leaves the second title alone, its
    // label keeps its text and place.
    if (!d.alteraTitulo2 || !titulo2) return;
    titulo2->setText(QString::fromStdString(d.titulo2));
    // 15 twips are one pixel at 96 dpi.
    if (d.esquerdaTitulo2Twips >= 0) titulo2->move(d.esquerdaTitulo2Twips / 15, titulo2->y());
}

void salvarConteudoControleAtivo(QWidget* formulario) {
    QWidget* ativo = QApplication::focusWidget();
    if (!ativo || !formulario->isAncestorOf(ativo)) return;
    if (qobject_cast<QTreeView*>(ativo) || ativo->objectName() == QStringLiteral("trvNaturezaJuridica") ||
        ativo->objectName() == QStringLiteral("trvAtividadeEconomica"))
        return;
    const QString valor = valorDoControle(ativo);
    // An empty field, an unchecked box or a typed "0" ends it here, with the focus unmoved.
    if (valor.isEmpty() || valor == QStringLiteral("0")) return;
    for (QWidget* w : formulario->findChildren<QWidget*>()) {
        if (w == ativo || !w->isEnabled() || !w->isVisible()) continue;
        if (!(qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w) ||
              qobject_cast<QLineEdit*>(w)))
            continue;
        // The first enabled, visible control with a different value serves as the stopover; if
        // none is found, the focus does not move and nothing is committed.
        if (valorDoControle(w) == valor) continue;
        // Leaving the field is what commits it, so this must come before the focus returns. The
        // neutral reason keeps a line edit from selecting its text as Tab would.
        w->setFocus(Qt::OtherFocusReason);
        ativo->setFocus(Qt::OtherFocusReason);
        return;
    }
}

}  // namespace zezav
