#pragma once
// The cell editor of a sheet grid whose edit cycle a logic grid runs (IGradeInterativa): an
// amount editor filtered key by key (DelegadoCelulaValor, with the grid's line state and digit
// limits), whose navigation keys (Tab, Enter, arrows, Home, End, Page Up/Down, Escape, F2, the
// menu key) go to the grid's key handler before the editor sees them.
//
// The commit belongs to the grid: this delegate never writes into the model and never closes
// its editor by itself (no commit on leaving the editor, none on Tab or Enter). The grid ends
// the edit - storing the value, refusing it while the editor stays open with the value it had,
// or dropping it - and the view (VisaoGrade) then closes or refreshes the editor.
//
// Reused by the product calculation grid over its own logic grid.

#include <QLineEdit>
#include <QPointer>

#include "core/teclado/ui/FiltroTeclasQt.h"

namespace zezav {

class IGradeInterativa;

class DelegadoEdicaoGrade : public DelegadoCelulaValor {
    Q_OBJECT
public:
    // The grid is not owned and outlives the delegate.
    DelegadoEdicaoGrade(IGradeInterativa& grade, QObject* dono = nullptr);

    // No editor unless the grid starts an edit of the current cell.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    // The editor open now, or nullptr.
    QLineEdit* editorAtual() const { return mEditor; }
    // The view closed the editor (Qt deletes it later): it is no longer the one open.
    void editorFechado() { mEditor = nullptr; }
    // The editor's text, caret and selection handed to the grid.
    void lerEditor();
    // The grid's editor state shown in the editor (after a refusal, a removed selection).
    void aplicarEditor();

signals:
    // A key typed in the editor went to the grid: the view shows what it did.
    void teclaTratada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    IGradeInterativa& mGrade;
    mutable QPointer<QLineEdit> mEditor;
};

}  // namespace zezav
