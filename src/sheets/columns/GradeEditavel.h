#pragma once
// The part of a grid form that every sheet grid shares: the current cell and the rows on screen,
// the cell editor, the pending key and the commit of an edit.
//
// Committing an edit is the grid's update cycle: ending the edit runs the update check of the
// concrete grid (atualizarCelula); an accepted value ends the edit and runs the after-update
// step (aposAtualizacao: the pending key carried out, the array reloaded), then the hook set
// with aoConfirmar; a refused value keeps the editor open with the text the check put back (the
// cell's value before the edit) and drops the pending key. Every move of the current cell runs
// aoMudarCelula (the grid's change-of-cell handler) once the cell has changed.
//
// The pending key: a navigation key typed while a cell is being edited is kept (guardarTecla),
// the edit is ended, and the after-update step carries it out (consumirTecla), so the value goes
// in before the cursor moves.

#include <cstdint>
#include <functional>
#include <string_view>

#include "sheets/columns/IGradeInterativa.h"

namespace zezav {

// The line states a grid lets the user type into ("LC", "LCA", "LTA"), and those whose cells
// show a value of the content (every state but "LNC").
bool estadoEditavel(std::string_view estado);
bool estadoComValor(std::string_view estado);

struct TeclaPendente {
    int tecla = 0;  // 0: none
    int shift = 0;
};

class GradeEditavel : public IGradeInterativa {
public:
    int linhaAtual() const override { return mLinha; }
    int colunaAtual() const override { return mColuna; }
    int primeiraLinhaVisivel() const override { return mPrimeira; }
    int linhasVisiveis() const { return mVisiveis; }
    void areaVisivel(int primeira, int quantidade) override;

    bool editando() const override { return mEditando; }
    const EstadoEditorValor& editor() const override { return mEditor; }
    void editor(const EstadoEditorValor& estado) override;
    const TeclaPendente& teclaPendente() const { return mPendente; }

    // Opens the editor on the current cell when it is editable: the cell's text, all selected.
    bool iniciarEdicao() override;
    // Ends the edit in progress. True when the value went in (or nothing was being edited);
    // false when the update was refused (the editor stays open) or cancelled.
    bool encerrarEdicao();
    // Escape: the edit is dropped and nothing is stored.
    void cancelarEdicao();
    // Runs after every accepted commit, once the after-update step is over.
    void aoConfirmar(std::function<void()> gancho) { mAoConfirmar = std::move(gancho); }

    std::uint64_t versaoDados() const override { return mVersaoDados; }
    std::uint64_t versaoLayout() const override { return mVersaoLayout; }

    // Row searches over the editable cells of a column (editavel): the first from row 1 to
    // ultima, the last from desde up to row 1, the nearest above linha, the first from primeira
    // to ultima. 0 when there is none.
    int obterPrimeiraLinhaEditavel(int coluna, int ultima) const;
    int obterUltimaLinhaEditavel(int coluna, int desde) const;
    int obterLinhaEditavelAnterior(int linha, int coluna) const;
    int obterProximaLinhaEditavel(int coluna, int primeira, int ultima) const;

protected:
    enum class Atualizacao {
        Aceita,     // stored: the edit ends and the after-update step runs
        Recusada,   // refused: the editor stays with the text put back, the pending key is dropped
        Cancelada,  // nothing to store (no current row, a locked cell): the edit ends
    };
    virtual Atualizacao atualizarCelula() = 0;
    virtual void aposAtualizacao() = 0;
    virtual void aoMudarCelula() = 0;

    // Makes (linha, coluna) the current cell and runs aoMudarCelula when it changed. A row
    // outside 1..linhasGrade() keeps the current cell. The rows on screen follow the cell.
    void definirCelula(int linha, int coluna);
    // The current row to another row of the same column; a row outside the grid (a search that
    // found none answers 0) keeps the current cell.
    void moverLinha(int alvo);
    // Scrolls the rows on screen without moving the current cell; the grid scrolls no further
    // than its first or last row.
    void rolarLinhas(int deslocamento);
    void primeiraLinhaVisivel(int linha);

    // A key while the grid has no current row: row 1 becomes current (the column kept) and the
    // key is spent. False when the grid has a current row.
    bool semLinhaAtual();
    // Left or Right while the editor is open: true when the key is dropped - Left with the caret
    // at the start; Right with the caret at the end, or with text selected (the selection is
    // cleared, the caret stays) - false when the editor moves its caret.
    bool setaNoEditor(bool direita);

    void guardarTecla(int tecla, int shift, bool comShift);
    TeclaPendente consumirTecla();
    void limparTecla() { mPendente = {}; }
    // The editor's text after a refusal: the cell's value, all selected.
    void textoEditor(const std::string& texto);
    void dadosAlterados() { ++mVersaoDados; }
    void layoutAlterado() { ++mVersaoLayout; }

    int mLinha = 0;
    int mColuna = 0;

private:
    int ultimaPrimeiraLinha() const;

    int mPrimeira = 1;
    int mVisiveis = 20;
    bool mEditando = false;
    bool mConfirmando = false;
    int mProfundidade = 0;
    EstadoEditorValor mEditor{true, false, {}, 0, 0};
    TeclaPendente mPendente;
    std::function<void()> mAoConfirmar;
    std::uint64_t mVersaoDados = 1, mVersaoLayout = 1;
};

}  // namespace zezav
