#pragma once
// The message box of the desktop: a modal QMessageBox whose buttons, icon and default button
// come from the style flags the caller chose.

#include <QPointer>
#include <QWidget>

#include "core/ICaixaMensagem.h"

namespace zezav {

class CaixaMensagemQt : public ICaixaMensagem {
public:
    // The box is modal over the window the user works in (a modal window that is not a
    // progress window), else over dono (the main window), or application-modal without either.
    // While another application has the keyboard it shows once the user is back in the program
    // (RetornoTeclado holds it back); while another message is open, once that one is answered.
    explicit CaixaMensagemQt(QWidget* dono = nullptr) : mDono(dono) {}
    void Dono(QWidget* dono) { mDono = dono; }
    int exibir(const std::string& texto, int estilo, const std::string& titulo) override;

private:
    QPointer<QWidget> mDono;  // a box outliving its window opens without owner
};

}  // namespace zezav
