#pragma once
// A scripted printing progress window: runs the step at once, records its captions, counts
// the event passes of the step and presses Cancelar before the step or at a chosen pass.

#include <functional>
#include <memory>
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

// The window the service gets: it forwards to a scripted window the test keeps, since the
// service destroys its window once the print step is over.
class JanelaImpressaoCompartilhada final : public zezav::IJanelaImpressao {
public:
    explicit JanelaImpressaoCompartilhada(std::shared_ptr<JanelaImpressaoRoteiro> janela) : mJanela(std::move(janela)) {}
    void Caption(std::string_view titulo) override { mJanela->Caption(titulo); }
    void exibir(std::function<void()> passo, std::function<void()> aoCancelar) override {
        mJanela->exibir(std::move(passo), std::move(aoCancelar));
    }
    void mensagem(std::string_view texto) override { mJanela->mensagem(texto); }
    void progresso(int valor, int maximo) override { mJanela->progresso(valor, maximo); }
    void processarEventos() override { mJanela->processarEventos(); }
    bool cancelado() const override { return mJanela->cancelado(); }
    void fechar() override { mJanela->fechar(); }

private:
    std::shared_ptr<JanelaImpressaoRoteiro> mJanela;
};

// A maker of progress windows for S_Impressao::CriadorJanelaImpressao: each window it makes is
// kept in janelas (in order) after preparar has set its script.
inline std::function<std::unique_ptr<zezav::IJanelaImpressao>(ModoJanelaImpressao)> criadorJanelasRoteiro(
    std::vector<std::shared_ptr<JanelaImpressaoRoteiro>>& janelas,
    std::function<void(JanelaImpressaoRoteiro&)> preparar = {}) {
    return [&janelas, preparar](ModoJanelaImpressao modo) -> std::unique_ptr<zezav::IJanelaImpressao> {
        auto janela = std::make_shared<JanelaImpressaoRoteiro>(modo);
        if (preparar) preparar(*janela);
        janelas.push_back(janela);
        return std::make_unique<JanelaImpressaoCompartilhada>(janela);
    };
}

}  // namespace zezav::teste
