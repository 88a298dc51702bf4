#pragma once
// A scripted progress window for tests: records every text and bar position, counts the event
// passes and presses Cancelar at a chosen pass (0 = before the operation starts).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IJanelaProgresso.h"

namespace zezav::teste {

class JanelaProgressoRoteiro final : public zezav::IJanelaProgresso {
public:
    // Cancelar is pressed when the event pass with this number runs (1 = the first).
    std::optional<int> cancelarNoEvento;
    bool canceladoDesdeInicio = false;

    std::vector<std::string> mensagens;
    std::vector<std::string> mensagensSecundarias;
    std::vector<std::pair<int, int>> posicoes;
    int eventos = 0;
    bool fechada = false;

    void mensagem(std::string_view texto) override { mensagens.emplace_back(texto); }
    void mensagemSecundaria(std::string_view texto) override { mensagensSecundarias.emplace_back(texto); }
    void progresso(int valor, int maximo) override { posicoes.emplace_back(valor, maximo); }
    void processarEventos() override {
        ++eventos;
        if (cancelarNoEvento && eventos >= *cancelarNoEvento) mCancelado = true;
    }
    bool cancelado() const override { return canceladoDesdeInicio || mCancelado; }
    void fechar() override { fechada = true; }

private:
    bool mCancelado = false;
};

}  // namespace zezav::teste
