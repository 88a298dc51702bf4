#pragma once
// The one progress window every long operation reports through: verification, delivery file,
// import, backup and restore, table and help update, printing. The desktop windows implement
// it; tests use a scripted one. The operation owns the window while it runs: it replaces the
// texts, moves the bar, lets pending events run at points of its choosing (only then is a
// click on Cancelar served) and reads the cancel flag between its steps.

#include <string_view>

namespace zezav {

class IJanelaProgresso {
public:
    virtual ~IJanelaProgresso() = default;
    // Replaces the message line.
    virtual void mensagem(std::string_view texto) = 0;
    // Replaces the second line of the windows that have one (the statement being copied);
    // the others ignore it.
    virtual void mensagemSecundaria(std::string_view texto) { (void)texto; }
    // Puts the bar at valor of maximo (0 <= valor <= maximo). Windows whose bar swings on its
    // own ignore it.
    virtual void progresso(int valor, int maximo) = 0;
    // Lets pending events run once: the window repaints and a click on Cancelar is served.
    virtual void processarEventos() = 0;
    // True once the user asked the operation to stop.
    virtual bool cancelado() const = 0;
    // The operation is done with the window (it closes; later calls do nothing).
    virtual void fechar() = 0;
};

// A progress window that shows nothing and is never cancelled: for operations run without a
// window (tests, batch steps inside another operation).
class JanelaProgressoNula final : public IJanelaProgresso {
public:
    void mensagem(std::string_view) override {}
    void progresso(int, int) override {}
    void processarEventos() override {}
    bool cancelado() const override { return false; }
    void fechar() override {}
};

}  // namespace zezav
