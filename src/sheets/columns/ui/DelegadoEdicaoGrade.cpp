#include "sheets/columns/ui/DelegadoEdicaoGrade.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "sheets/columns/IGradeInterativa.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "sheets/columns/ui/VisaoGrade.h"
#include "shell/ui/Qt.h"

namespace zezav {

DelegadoEdicaoGrade::DelegadoEdicaoGrade(IGradeInterativa& grade, QObject* dono)
    : DelegadoCelulaValor(
          [&grade](const QModelIndex& i) {
              const int linha = ModeloTextoGrade::linhaArray(i), coluna = i.column();
              return LimitesCelula{grade.estadoCelula(linha, coluna), grade.digitosInteiros(coluna),
                                   grade.digitosDecimais(coluna), grade.linhaAtual() != 0};
          },
          dono),
      mGrade(grade) {}

QWidget* DelegadoEdicaoGrade::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                           const QModelIndex& indice) const {
    if (ModeloTextoGrade::linhaArray(indice) != mGrade.linhaAtual() || indice.column() != mGrade.colunaAtual())
        return nullptr;
    if (!mGrade.iniciarEdicao()) return nullptr;
    auto* editor = qobject_cast<QLineEdit*>(DelegadoCelulaValor::createEditor(pai, opcao, indice));
    mEditor = editor;
    // The grid knows the editor's text at every moment: whatever ends the edit (a key, a click,
    // a command, closing the window) commits what the user sees.
    auto* self = const_cast<DelegadoEdicaoGrade*>(this);
    connect(editor, &QLineEdit::textChanged, self, [self, editor] {
        if (editor == self->mEditor) self->lerEditor();
    });
    connect(editor, &QLineEdit::cursorPositionChanged, self, [self, editor] {
        if (editor == self->mEditor) self->lerEditor();
    });
    connect(editor, &QLineEdit::selectionChanged, self, [self, editor] {
        if (editor == self->mEditor) self->lerEditor();
    });
    return editor;
}

void DelegadoEdicaoGrade::setEditorData(QWidget* editor, const QModelIndex&) const {
    if (editor != mEditor) return;
    const_cast<DelegadoEdicaoGrade*>(this)->aplicarEditor();
}

void DelegadoEdicaoGrade::lerEditor() {
    if (!mEditor || !mGrade.editando()) return;
    EstadoEditorValor e;
    e.texto = utf8(mEditor->text());
    if (mEditor->hasSelectedText()) {
        e.inicioSelecao = static_cast<int>(mEditor->selectionStart());
        e.tamanhoSelecao = static_cast<int>(mEditor->selectedText().size());
    } else {
        e.inicioSelecao = static_cast<int>(mEditor->cursorPosition());
    }
    mGrade.editor(e);
}

void DelegadoEdicaoGrade::aplicarEditor() {
    if (!mEditor) return;
    // A copy: the editor's own signals write its state back into the grid while it is set here.
    const EstadoEditorValor e = mGrade.editor();
    const QString texto = qt(e.texto);
    const bool mesmoTexto = mEditor->text() == texto;
    const bool mesmaSelecao = mEditor->hasSelectedText()
                                  ? (e.tamanhoSelecao == mEditor->selectedText().size() &&
                                     e.inicioSelecao == mEditor->selectionStart())
                                  : (e.tamanhoSelecao == 0 && e.inicioSelecao == mEditor->cursorPosition());
    if (mesmoTexto && mesmaSelecao) return;
    if (!mesmoTexto) mEditor->setText(texto);
    if (e.tamanhoSelecao > 0) mEditor->setSelection(e.inicioSelecao, e.tamanhoSelecao);
    else mEditor->setCursorPosition(e.inicioSelecao);
}

bool DelegadoEdicaoGrade::eventFilter(QObject* objeto, QEvent* evento) {
    // Nothing of the editor's own leaving, focus or Enter handling commits: the grid does.
    if (objeto != mEditor || evento->type() != QEvent::KeyPress) return false;
    const TeclaGrade t = teclaGrade(static_cast<QKeyEvent*>(evento));
    if (!t.navegacao) return false;  // typed characters go on to the key filter and the editor
    lerEditor();
    const bool tomada = mGrade.KeyDown(t.codigo, t.shift);
    emit teclaTratada();
    return tomada;
}

}  // namespace zezav
