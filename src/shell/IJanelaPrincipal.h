#pragma once
// The main window as the application object sees it: menus by action code, toolbar buttons by
// index, the three status panels, the left pane (folder buttons and sheet tree), the sheet
// windows and a queue for work that must run after the current event handler. mdiVUZ is the
// desktop's; JanelaPrincipalRoteiro (below) records everything for tests.
//
// Positions and sizes are twips, as the pane's layout is computed (15 twips a pixel).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zezav {

// The three status panels on the toolbar.
enum class Painel { CNPJ, MesAno, NomeEmpresa };

// Where the left pane's parts stand: the top of each folder button and the tree's top and
// height. A tree height left empty keeps the height the tree has.
struct LayoutPainel {
    std::array<int, 4> topoBotao{0, 320, 630, 960};
    int topoArvore = 0;
    std::optional<int> alturaArvore;
    bool operator==(const LayoutPainel&) const = default;
};

class IJanelaPrincipal {
public:
    virtual ~IJanelaPrincipal() = default;

    // ---------------------------------------------------------------- caption, menus, toolbar
    virtual void titulo(const std::string& texto) = 0;
    virtual std::string titulo() const = 0;
    // The menu item (or heading) of an action code; codes without a menu item are ignored.
    virtual void habilitarMenu(std::int16_t codigo, bool habilitado) = 0;
    virtual bool menuHabilitado(std::int16_t codigo) const = 0;
    // Toolbar buttons by index, 1 to quantidadeBotoes() (separators included).
    virtual int quantidadeBotoes() const = 0;
    virtual void habilitarBotao(int indice, bool habilitado) = 0;
    virtual bool botaoHabilitado(int indice) const = 0;

    // ---------------------------------------------------------------- status panels
    // Shows a panel with its text; ocultarPainel hides it and empties its text.
    virtual void exibirPainel(Painel painel, const std::string& texto) = 0;
    virtual void ocultarPainel(Painel painel) = 0;

    // ---------------------------------------------------------------- left pane
    virtual void painelEsquerdoVisivel(bool visivel) = 0;
    virtual bool painelEsquerdoVisivel() const = 0;
    virtual void painelEsquerdoHabilitado(bool habilitado) = 0;
    virtual bool painelEsquerdoHabilitado() const = 0;
    // Height of the pane and of the whole main window.
    virtual int alturaPainelEsquerdo() const = 0;
    virtual int alturaJanela() const = 0;
    // Folder button i (1 to 4): caption and visibility; its height.
    virtual void botaoPasta(int indice, const std::string& titulo, bool visivel) = 0;
    virtual int alturaBotaoPasta(int indice) const = 0;
    virtual void aplicarLayout(const LayoutPainel& layout) = 0;
    // The sheet tree: root nodes in order, 1-based positions.
    virtual void limparArvore() = 0;
    virtual void adicionarNo(const std::string& chave, const std::string& texto, const std::string& tag) = 0;
    virtual int quantidadeNos() const = 0;
    virtual std::string chaveNo(int posicao) const = 0;
    virtual std::string tagNo(int posicao) const = 0;
    virtual void selecionarNo(int posicao) = 0;

    // ---------------------------------------------------------------- sheet windows
    // Gives the active sheet window the focus; false when there is none.
    virtual bool focarJanelaFilhaAtiva() = 0;
    // A bare sheet window titled with the sheet's screen title, for a sheet whose form is not
    // there; returns its id for fecharJanelaFilha.
    virtual int abrirJanelaFilha(const std::string& titulo) = 0;
    virtual void fecharJanelaFilha(int id) = 0;

    // ---------------------------------------------------------------- run time
    // Hourglass pointer over the whole program on or off.
    virtual void ampulheta(bool ligada) = 0;
    // Runs the work once the current event handler has returned.
    virtual void enfileirar(std::function<void()> trabalho) = 0;
    // Shows the window (maximised); the start-up's last step.
    virtual void exibir() = 0;
    // Unloads the window and ends the event loop; the stop's step 3.
    virtual void descarregar() = 0;
};

// Recording main window for tests: keeps every state the application object sets and runs
// queued work when the test calls executarFila.
class JanelaPrincipalRoteiro : public IJanelaPrincipal {
public:
    std::string mTitulo;
    std::map<std::int16_t, bool> menus;
    std::map<int, bool> botoes;
    std::map<Painel, std::string> paineis;  // only the visible panels
    bool painelVisivel = false, painelHabilitado = false;
    int alturaPainel = 7000, alturaTotal = 9000;
    struct BotaoPasta {
        std::string titulo;
        bool visivel = false;
    };
    std::array<BotaoPasta, 4> botoesPasta;
    LayoutPainel layout;
    std::vector<LayoutPainel> layouts;
    struct No {
        std::string chave, texto, tag;
    };
    std::vector<No> nos;
    int noSelecionado = 0;
    int focos = 0;
    std::map<int, std::string> janelasFilhas;  // open bare sheet windows
    int proximaJanela = 1;
    std::vector<bool> ampulhetas;
    std::vector<std::function<void()>> fila;
    bool exibida = false, descarregada = false;
    // Every menu code and toolbar index the window has (the main window's own).
    explicit JanelaPrincipalRoteiro(int quantidade = 14) : mQuantidadeBotoes(quantidade) {
        for (std::int16_t c : {3, 4, -1, 5, 6, 8, -11, -2, -3, -4, -5, -6, 300, 200}) menus[c] = true;
        for (int i = 1; i <= quantidade; ++i) botoes[i] = true;
    }

    void titulo(const std::string& texto) override { mTitulo = texto; }
    std::string titulo() const override { return mTitulo; }
    void habilitarMenu(std::int16_t codigo, bool h) override {
        if (menus.count(codigo)) menus[codigo] = h;
    }
    bool menuHabilitado(std::int16_t codigo) const override {
        auto it = menus.find(codigo);
        return it != menus.end() && it->second;
    }
    int quantidadeBotoes() const override { return mQuantidadeBotoes; }
    void habilitarBotao(int indice, bool h) override { botoes[indice] = h; }
    bool botaoHabilitado(int indice) const override {
        auto it = botoes.find(indice);
        return it != botoes.end() && it->second;
    }
    void exibirPainel(Painel p, const std::string& texto) override { paineis[p] = texto; }
    void ocultarPainel(Painel p) override { paineis.erase(p); }
    void painelEsquerdoVisivel(bool v) override { painelVisivel = v; }
    bool painelEsquerdoVisivel() const override { return painelVisivel; }
    void painelEsquerdoHabilitado(bool h) override { painelHabilitado = h; }
    bool painelEsquerdoHabilitado() const override { return painelHabilitado; }
    int alturaPainelEsquerdo() const override { return alturaPainel; }
    int alturaJanela() const override { return alturaTotal; }
    void botaoPasta(int i, const std::string& t, bool v) override { botoesPasta.at(i - 1) = {t, v}; }
    int alturaBotaoPasta(int) const override { return 315; }
    void aplicarLayout(const LayoutPainel& l) override {
        layout.topoBotao = l.topoBotao;
        layout.topoArvore = l.topoArvore;
        if (l.alturaArvore) layout.alturaArvore = l.alturaArvore;
        layouts.push_back(l);
    }
    void limparArvore() override {
        nos.clear();
        noSelecionado = 0;
    }
    void adicionarNo(const std::string& c, const std::string& t, const std::string& g) override { nos.push_back({c, t, g}); }
    int quantidadeNos() const override { return static_cast<int>(nos.size()); }
    std::string chaveNo(int p) const override { return nos.at(static_cast<std::size_t>(p - 1)).chave; }
    std::string tagNo(int p) const override { return nos.at(static_cast<std::size_t>(p - 1)).tag; }
    void selecionarNo(int p) override { noSelecionado = p; }
    bool focarJanelaFilhaAtiva() override {
        if (janelasFilhas.empty()) return false;
        ++focos;
        return true;
    }
    int abrirJanelaFilha(const std::string& t) override {
        janelasFilhas[proximaJanela] = t;
        return proximaJanela++;
    }
    void fecharJanelaFilha(int id) override { janelasFilhas.erase(id); }
    void ampulheta(bool ligada) override { ampulhetas.push_back(ligada); }
    void enfileirar(std::function<void()> t) override { fila.push_back(std::move(t)); }
    void exibir() override { exibida = true; }
    void descarregar() override { descarregada = true; }

    // Runs the queued work, including work queued meanwhile.
    void executarFila() {
        while (!fila.empty()) {
            auto t = std::move(fila.front());
            fila.erase(fila.begin());
            t();
        }
    }

private:
    int mQuantidadeBotoes;
};

}  // namespace zezav
