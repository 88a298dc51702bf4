/*
 * Runs the folder bar and the sheet tree of the main window's left pane. Abrir fills the buttons
 * and picks folder 1; selecionaPasta then computes a layout, rebuilds the tree and hands position
 * 1 to selecionaFicha, which asks VUZ to open the sheet. The click handlers take the same path,
 * wrapped in mudarFicha. These methods share the selected folder, position and key, which must be
 * reset before a rebuild because choosing the current item again only moves the focus.
 */
#include "shell/TreeView.h"

#include <cmath>
#include <exception>

#include "core/ICaixaMensagem.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Pasta.h"
#include "model/estrutura/Perfil.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

namespace {
// Equals the size of the std::array<int, 4> that carries the button heights, so the test n >
// cMAXIMO_PASTAS keeps the layouts inside that array.
constexpr int cMAXIMO_PASTAS = 4;
// The bottom line of the pane: 60 twips above its bottom when a folder is chosen, 1170 twips
// above the main window's bottom edge when the window is resized.
constexpr int cMARGEM_PAINEL = 60;
constexpr double cMARGEM_JANELA = 1170;
}  // namespace

// With n = 4, k = 2, heights of 300, button 1 at 0 and a pane of 6000, the bottom line is 5940,
// button 2 goes to 300, buttons 3 and 4 to 5340 and 5640, and the tree starts at 600 with a height
// of 4740.
LayoutPainel TreeView::layoutSelecionaPasta(const LayoutPainel& atual, int k, int n, const std::array<int, 4>& alturas,
                                            int alturaPainel) {
    LayoutPainel l = atual;
    // An unset height means the tree keeps the one it has, so a height from an earlier layout must
    // not be carried over.
    l.alturaArvore.reset();
    if (k < 1 || k > n || n > cMAXIMO_PASTAS) return l;
    for (int i = 2; i <= k; ++i) l.topoBotao[i - 1] = l.topoBotao[i - 2] + alturas[i - 2];
    const int linhaFinal = alturaPainel - cMARGEM_PAINEL;
    // The lower group is spaced by the height of button n alone, which assumes buttons of one
    // height.
    for (int i = k + 1; i <= n; ++i) l.topoBotao[i - 1] = linhaFinal - (n - i + 1) * alturas[n - 1];
    const int baseBotao = l.topoBotao[k - 1] + alturas[k - 1];
    l.topoArvore = baseBotao;
    const int limite = k < n ? l.topoBotao[k] : linhaFinal;
    if (limite - baseBotao > 0) l.alturaArvore = limite - baseBotao;
    return l;
}

LayoutPainel TreeView::layoutRedimensiona(const LayoutPainel& atual, int k, int n, const std::array<int, 4>& alturas,
                                          double alturaJanela) {
    LayoutPainel l = atual;
    l.alturaArvore.reset();
    if (k < 1 || k > n || n > cMAXIMO_PASTAS) return l;
    // Buttons 1 to k keep their stored tops. For a window of 8000 the line is 6830, so with k = 3,
    // n = 4 and heights of 300 button 4 goes to 6530.
    const int linhaFinal = static_cast<int>(std::lround(alturaJanela - cMARGEM_JANELA));
    for (int i = k + 1; i <= n; ++i) l.topoBotao[i - 1] = linhaFinal - (n - i + 1) * alturas[n - 1];
    const int baseBotao = l.topoBotao[k - 1] + alturas[k - 1];
    l.topoArvore = baseBotao;
    const int limite = k < n ? l.topoBotao[k] : linhaFinal;
    if (baseBotao < limite) l.alturaArvore = limite - baseBotao;
    return l;
}

std::array<int, 4> TreeView::alturas(const IJanelaPrincipal& janela) const {
    std::array<int, 4> a{};
    for (int i = 1; i <= cMAXIMO_PASTAS; ++i) a[i - 1] = janela.alturaBotaoPasta(i);
    return a;
}

void TreeView::Abrir(IJanelaPrincipal& janela) {
    // Counts as four until a profile is read, so that fechar clears every button even when no
    // statement was open here.
    mQuantidadePastas = cMAXIMO_PASTAS;
    for (int i = 1; i <= cMAXIMO_PASTAS; ++i) janela.botaoPasta(i, "", false);
    Demonstrativo* d = mVUZ.DemonstrativoAberto();
    if (!d || !d->Perfil()) return;
    const auto& pastas = d->Perfil()->Pastas();
    // A profile has one to four folders; a fifth would have no button.
    const int n = std::min(pastas.Count(), cMAXIMO_PASTAS);
    for (int i = 1; i <= n; ++i) janela.botaoPasta(i, pastas.Item(i)->Nome(), true);
    // The count and the cleared selection must be in place before folder 1 is selected:
    // selecionaPasta refuses a k above the count, and would only move the focus if 1 were still
    // the selected folder.
    mQuantidadePastas = n;
    mPastaSelecionada = 0;
    mFichaSelecionada = 0;
    mChaveFichaSelecionada.clear();
    if (n > 0) selecionaPasta(janela, 1);
    janela.painelEsquerdoVisivel(true);
    janela.painelEsquerdoHabilitado(true);
}

void TreeView::fechar(IJanelaPrincipal& janela) {
    mVUZ.fecharFichaAtiva();
    for (int i = 1; i <= mQuantidadePastas; ++i) janela.botaoPasta(i, "", false);
    janela.limparArvore();
    janela.painelEsquerdoVisivel(false);
    janela.painelEsquerdoHabilitado(false);
    mPastaSelecionada = 0;
    mFichaSelecionada = 0;
    mChaveFichaSelecionada.clear();
}

void TreeView::selecionaPasta(IJanelaPrincipal& janela, int k) {
    if (k == mPastaSelecionada) {
        janela.focarJanelaFilhaAtiva();
        return;
    }
    Demonstrativo* d = mVUZ.DemonstrativoAberto();
    if (!d || !d->Perfil() || k < 1 || k > mQuantidadePastas) return;
    mPastaSelecionada = k;
    mLayout = layoutSelecionaPasta(mLayout, k, mQuantidadePastas, alturas(janela), janela.alturaPainelEsquerdo());
    janela.aplicarLayout(mLayout);

    janela.limparArvore();
    mFichaSelecionada = 0;
    // Keys are made from sheet numbers, so a key left from the former folder could match the first
    // sheet of the new one and keep it from opening.
    mChaveFichaSelecionada.clear();
    const Pasta* pasta = d->Perfil()->Pastas().Item(k);
    for (const auto& e : pasta->Fichas()) {
        const Ficha* f = e.valor;
        janela.adicionarNo("F" + f->Numero(), f->TreeView(), f->Numero());
    }
    // An empty folder has no position 1, so this call then returns without opening a sheet.
    selecionaFicha(janela, 1);
}

void TreeView::selecionaFicha(IJanelaPrincipal& janela, int p) {
    // Each step traps its own failure: a sheet that cannot open leaves the tree as it is.
    int passo = 1;
    try {
        if (p < 1 || p > janela.quantidadeNos()) return;
        const std::string chave = janela.chaveNo(p);
        passo = 2;
        if (chave == mChaveFichaSelecionada) {
            passo = 7;
            janela.focarJanelaFilhaAtiva();
            return;
        }
        passo = 3;
        mFichaSelecionada = p;
        passo = 4;
        mChaveFichaSelecionada = chave;
        passo = 5;
        janela.selecionarNo(p);
        passo = 6;
        mVUZ.abrirFicha(janela.tagNo(p));
    } catch (const std::exception& e) {
        depurar(rotuloErro("TreeView - selecionaFicha - passo " + std::to_string(passo), 5, e.what(), "zezav"));
    }
}

namespace {

// The bracket of a folder or sheet change; its closing half runs whatever happened inside.
template <class F>
void mudarFicha(VUZ& vuz, TreeView& arvore, IJanelaPrincipal& janela, const char* rotulo, F&& mudanca) {
    janela.ampulheta(true);
    arvore.desabilita(janela);
    vuz.Menu().desabilita();
    // The destructor runs after the catch below has ended, so the message box appears while the
    // pane and the menu are still disabled.
    struct Fim {
        VUZ& vuz;
        TreeView& arvore;
        IJanelaPrincipal& janela;
        ~Fim() {
            vuz.Menu().habilita();
            arvore.habilita(janela);
            janela.ampulheta(false);
        }
    } fim{vuz, arvore, janela};
    try {
        mudanca();
    } catch (const std::exception& e) {
        // Shown in every build: a sheet that did not open must not go unnoticed.
        const std::string texto = std::string(rotulo) + " - ERRO:5 - " + e.what();
        depurar(texto);
        if (auto caixa = vuz.caixa()) caixa->exibir(texto, Botao::cOK_APENAS, "zezav");
    }
}

}  // namespace

void TreeView::cmdPasta_Click(IJanelaPrincipal& janela, int indice) {
    mudarFicha(mVUZ, *this, janela, "cmdPasta_Click", [&] { selecionaPasta(janela, indice); });
}

void TreeView::tvFichas_NodeClick(IJanelaPrincipal& janela, int posicao) {
    mudarFicha(mVUZ, *this, janela, "tvFichas_NodeClick", [&] { selecionaFicha(janela, posicao); });
}

void TreeView::relatarFalha(const char* rotina, const std::exception& erro) {
    const std::string texto = std::string("TreeView - ") + rotina + " - ERRO:5 - " + erro.what();
    depurar(texto);
    if (auto caixa = mVUZ.caixa()) caixa->exibir(texto, Botao::cOK_APENAS, "zezav");
}

// Called from the destructor in mudarFicha, where an exception getting out would end the program;
// hence the failure is reported here and not passed on.
void TreeView::habilita(IJanelaPrincipal& janela) {
    try {
        janela.painelEsquerdoHabilitado(true);
    } catch (const std::exception& e) {
        relatarFalha("habilita", e);
    }
}

void TreeView::desabilita(IJanelaPrincipal& janela) {
    try {
        janela.painelEsquerdoHabilitado(false);
    } catch (const std::exception& e) {
        relatarFalha("desabilita", e);
    }
}

void TreeView::redimensiona(IJanelaPrincipal& janela) {
    if (mPastaSelecionada < 1) return;
    mLayout = layoutRedimensiona(mLayout, mPastaSelecionada, mQuantidadePastas, alturas(janela), janela.alturaJanela());
    janela.aplicarLayout(mLayout);
}

}  // namespace zezav
