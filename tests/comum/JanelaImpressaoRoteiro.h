#pragma once
// A scripted printing progress window: runs the step at once, records its captions, counts
// the event passes of the step and presses Cancelar before the step or at a chosen pass.

#include <optional>
#include <string>
#include <vector>

#include "printing/IJanelaImpressao.h"

namespace zezav::teste {

class JanelaImpressaoRoteiro final : public zezav::IJanelaImpressao {
public:
    explicit JanelaImpressaoRoteiro(ModoJanelaImpressao modo = ModoJanelaImpressao::Imprimindo) : modo(modo) {}

    // Cancelar is pressed in the wait before the step.
    bool cancelarAntes = false;
    // Cancelar is pressed at the event pass with this number (1 = the first of the step).
    std::optional<int> cancelarNoEvento;

    ModoJanelaImpressao modo;
    std::vector<std::string> captions;
    int eventos = 0;
    int exibicoes = 0;
    int cancelamentos = 0;

    void Caption(std::string_view titulo) override { captions.emplace_back(titulo); }
    void exibir(std::function<void()> passo, std::function<void()> aoCancelar) override {
        ++exibicoes;
        mAoCancelar = std::move(aoCancelar);
        if (cancelarAntes) cancelar();
        if (passo) passo();
        mAoCancelar = nullptr;
    }
    void mensagem(std::string_view) override {}
    void progresso(int, int) override {}
    void processarEventos() override {
        ++eventos;
        if (cancelarNoEvento && eventos == *cancelarNoEvento) cancelar();
    }
    bool cancelado() const override { return cancelamentos > 0; }
    void fechar() override {}

private:
    void cancelar() {
        ++cancelamentos;
        if (mAoCancelar) mAoCancelar();
    }
    std::function<void()> mAoCancelar;
};

}  // namespace zezav::teste
