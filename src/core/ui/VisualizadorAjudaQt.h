#pragma once
// The program's help viewer: one window of its own that shows the help file (a document with
// one topic per context id, each starting at the anchor "ctx-<id>") and scrolls to the topic
// asked for. The help file is read anew at every call, so a replaced file shows at once.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/IVisualizadorAjuda.h"

class QTextBrowser;

namespace zezav {

// The help window stays over the window the user works in when it is opened: over a modal
// dialog, as a window of its own that the dialog does not block and does not cover, so that the
// help can be read and scrolled while the dialog waits; when that dialog closes, over the window
// below it; opened from the main window, a window of its own, which the main window may cover.
class JanelaAjuda : public QWidget {
    Q_OBJECT
public:
    explicit JanelaAjuda(QWidget* dono = nullptr);
    QTextBrowser* navegador;
    // Puts the window over dono (nullptr: a window of its own), where it stands on screen.
    void pertencerA(QWidget* dono);
    // Moves the window wholly onto its screen (shrunk to it when larger), centred over the
    // window sobre first when one is given.
    void posicionar(const QWidget* sobre);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> mDono;
};

class VisualizadorAjudaQt : public IVisualizadorAjuda {
public:
    void abrir(const std::string& arquivoAjuda, int contexto) override;
    bool aberto() const override;
    void fechar() override;
    // The window, while it exists (tests read the topic shown).
    JanelaAjuda* janela() const { return mJanela; }

private:
    QPointer<JanelaAjuda> mJanela;
};

// The anchor of a context id in the help file.
QString ancoraAjuda(int contexto);

class S_Ajuda;
// F1 on the window (or any of its children) opens the help at the window's context id, given
// at the moment of the key (a sheet form changes it with the sheet shown).
void instalarTeclaAjuda(QWidget* janela, S_Ajuda* ajuda, std::function<int()> contexto);

}  // namespace zezav
