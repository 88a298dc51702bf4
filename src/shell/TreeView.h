#pragma once
// The folder bar and sheet tree of the main window's left pane: one button per folder of the
// open statement's profile (at most four) and, under the selected folder's button, the tree of
// that folder's sheets. Choosing a folder rebuilds the tree and opens its first sheet; choosing
// a sheet opens it through the sheet dispatcher.
//
// The application object owns the one TreeView; it drives the pane only through the main
// window's interface. The layouts are pure functions of the pane's state (twips).

#include <array>
#include <string>

#include "core/Depuracao.h"
#include "shell/IJanelaPrincipal.h"

namespace zezav {

class VUZ;

class TreeView {
public:
    explicit TreeView(VUZ& vuz) : mVUZ(vuz) {}

    // Fills the folder bar from the open statement's profile, selects folder 1 (its first
    // sheet opens) and shows the pane.
    void Abrir(IJanelaPrincipal& janela);
    // Closes the active sheet, empties and hides the pane and forgets the selection.
    void fechar(IJanelaPrincipal& janela);
    // Selects folder k (1-based): lays the pane out, rebuilds the tree, selects its first sheet.
    // The selected folder again only gives the focus back to the active sheet window.
    void selecionaPasta(IJanelaPrincipal& janela, int k);
    // Selects the sheet at position p of the tree and opens it; the selected sheet again only
    // gives the focus back. A position outside the tree does nothing.
    void selecionaFicha(IJanelaPrincipal& janela, int p);
    bool estaAberta(const IJanelaPrincipal& janela) const { return janela.painelEsquerdoVisivel(); }
    // The whole pane enabled or disabled (traps its own failures, shown in every build).
    void habilita(IJanelaPrincipal& janela);
    void desabilita(IJanelaPrincipal& janela);
    // A click on folder button i, or on the tree node at position p: the change is bracketed by
    // the hourglass with the left pane, the menu headings and the toolbar disabled, so no second
    // command starts while a sheet is closed and opened; everything is enabled by state again
    // afterwards, also when the change failed.
    void cmdPasta_Click(IJanelaPrincipal& janela, int indice);
    void tvFichas_NodeClick(IJanelaPrincipal& janela, int posicao);
    // Lays the pane out again after the main window changed size.
    void redimensiona(IJanelaPrincipal& janela);

    int PastaSelecionada() const { return mPastaSelecionada; }
    int FichaSelecionada() const { return mFichaSelecionada; }
    int quantidadePastas() const { return mQuantidadePastas; }

    // Layout after folder k of n was chosen: buttons 1..k stacked at the top, k+1..n at the
    // bottom ending 60 twips above the pane's bottom, the tree in the gap (its height kept when
    // the gap is not positive).
    static LayoutPainel layoutSelecionaPasta(const LayoutPainel& atual, int k, int n,
                                             const std::array<int, 4>& alturas, int alturaPainel);
    // Layout after the main window changed size: the buttons after the selected one end at the
    // window's height less 1170 twips; the buttons above stay.
    static LayoutPainel layoutRedimensiona(const LayoutPainel& atual, int k, int n,
                                           const std::array<int, 4>& alturas, double alturaJanela);

private:
    std::array<int, 4> alturas(const IJanelaPrincipal& janela) const;
    void relatarFalha(const char* rotina, const std::exception& erro);

    Rastro mRastro{"TreeView"};
    VUZ& mVUZ;
    int mQuantidadePastas = 0;
    int mPastaSelecionada = 0;
    int mFichaSelecionada = 0;
    std::string mChaveFichaSelecionada;
    LayoutPainel mLayout;
};

}  // namespace zezav
