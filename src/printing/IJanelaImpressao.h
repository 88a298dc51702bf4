#pragma once
// The small modal window that a print runs behind ("Impressão", "Imprimindo...", Cancelar). It
// is shown modally and, once painted, runs the printing step once and hides itself when the
// step returns. Its Cancelar (also Enter and Esc) calls the cancel routine it was given; the
// window stays until the step returns.
//
// The desktop window is FrmImprimindo (src/printing/ui); the tests use a scripted one. Commands
// get a window from S_Impressao::novaJanelaImpressao and run it through
// S_Impressao::executarComJanela.

#include <functional>
#include <string_view>

#include "core/IJanelaProgresso.h"

namespace zezav {

// Which of the two windows of the same layout: FrmImprimindo runs a command's IAcao::Imprimir
// (receipts, statement prints); FrmReciboImprimindo runs the verification report's
// executaOperacao.
enum class ModoJanelaImpressao { Imprimindo, ReciboImprimindo };

class IJanelaImpressao : public IJanelaProgresso {
public:
    // Replaces the window's caption ("Impressão" until then).
    virtual void Caption(std::string_view titulo) = 0;
    // Shows the window modally, runs passo once the window has painted and hides the window
    // when passo returns. aoCancelar runs when the user presses Cancelar (at once in the wait
    // before the step, or at an event pass of the step).
    virtual void exibir(std::function<void()> passo, std::function<void()> aoCancelar) = 0;
};

// The window of a print run without a display: runs the step at once; never cancelled.
class JanelaImpressaoDireta final : public IJanelaImpressao {
public:
    void Caption(std::string_view) override {}
    void exibir(std::function<void()> passo, std::function<void()>) override {
        if (passo) passo();
    }
    void mensagem(std::string_view) override {}
    void progresso(int, int) override {}
    void processarEventos() override {}
    bool cancelado() const override { return false; }
    void fechar() override {}
};

}  // namespace zezav
