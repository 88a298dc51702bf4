#pragma once
// The window system as the desktop tests need it: it answers who has the keyboard as the test
// tells it (nothing, as offscreen does, unless told), keeps the windows marked for attention,
// how often the keyboard was given back to another application and the windows it was asked for,
// and tells the time the test sets (unset, the program's clock).

#include <QWindow>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/teclado/ui/FocoSistema.h"
#include "core/teclado/ui/VigiaX.h"

namespace zezav::teste {

class SistemaJanelasTeste : public SistemaJanelas {
public:
    SistemaJanelasTeste() { substituirSistemaJanelas(this); }
    ~SistemaJanelasTeste() override { substituirSistemaJanelas(nullptr); }
    SistemaJanelasTeste(const SistemaJanelasTeste&) = delete;
    SistemaJanelasTeste& operator=(const SistemaJanelasTeste&) = delete;
    std::optional<bool> tecladoEmOutraAplicacao() override {
        return outraAplicacao ? outraAplicacao() : std::nullopt;
    }
    void pedirAtencao(QWindow* janela, bool pedir) override {
        if (pedir) marcadas.insert(janela);
        else marcadas.erase(janela);
    }
    // Counted, and carried out by the translator where one is given.
    void devolverTecladoAOutraAplicacao(Devolucao como) override {
        ++devolucoes;
        if (tradutor) tradutor->devolverTeclado(como);
    }
    bool outraEscolhidaAqui() override { return tradutor ? tradutor->outraEscolhidaAqui() : true; }
    void outraEsquecida() override {
        if (tradutor) tradutor->outraEsquecida();
    }
    void pedirTeclado(QWindow* janela, bool paraNovoGerenciador) override {
        pedidas.push_back(janela);
        SistemaJanelas::pedirTeclado(janela, paraNovoGerenciador);
    }
    // The window system's clock, as the test moves it (unset: the program's own); an input stamped
    // at a time of its own (carimbo, when set).
    std::uint32_t tempoDe(const QInputEvent& evento) override {
        if (carimbo) return *carimbo;
        if (relogio && relogioAnda) return (*relogio)++;
        return relogio ? *relogio : SistemaJanelas::tempoDe(evento);
    }
    std::uint32_t agoraNoSistema() override { return relogio ? *relogio : SistemaJanelas::agoraNoSistema(); }
    // Asked its time: the time the test sets as the window system's own (unset: its clock), at once
    // or when the test lets the answers come.
    void pedirTempo(std::function<void(std::uint32_t)> resposta) override {
        if (adiarTempos) {
            temposAdiados.push_back(std::move(resposta));
            return;
        }
        resposta(tempoDoSistema ? *tempoDoSistema : agoraNoSistema());
    }
    void responderTempos() {
        auto respostas = std::exchange(temposAdiados, {});
        for (auto& r : respostas) r(tempoDoSistema ? *tempoDoSistema : agoraNoSistema());
    }
    bool entradasOuvidas() override { return ouvidas; }
    std::optional<std::uint32_t> tempoDoTeclado(QWindow*) override { return tecladoEm; }
    std::function<std::optional<bool>()> outraAplicacao;
    std::optional<std::uint32_t> relogio;
    // The window system's own time, where the program's estimate (relogio) is not it; whether its
    // answers wait for responderTempos, and those waiting.
    std::optional<std::uint32_t> tempoDoSistema;
    bool adiarTempos = false;
    std::vector<std::function<void(std::uint32_t)>> temposAdiados;
    bool relogioAnda = false;  // it moves on a millisecond each time an input's time is read
    std::optional<std::uint32_t> carimbo;
    // It tells every key and click itself (the test tells the program, as the keyboard's watch does).
    bool ouvidas = false;
    // When a window got the keyboard, as the window system told it (unset: not told).
    std::optional<std::uint32_t> tecladoEm;
    std::set<QWindow*> marcadas;
    int devolucoes = 0;  // times the keyboard was given back to the other application
    // The X server's translator the program's words about another application go to (none: they
    // go nowhere).
    TradutorX* tradutor = nullptr;
    std::vector<QWindow*> pedidas;  // the windows the keyboard was asked for, in order
};

}  // namespace zezav::teste
