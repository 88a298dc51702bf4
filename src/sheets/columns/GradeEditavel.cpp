/*
 * Keeps the current cell, the rows on screen and the editor of a sheet grid, and takes an edit
 * through its commit. A navigation key typed during an edit waits in mPendente while
 * encerrarEdicao asks the concrete grid to store the value; the grid then carries the key out in
 * its after-update step. Cell changes pass through definirCelula, which scrolls first and then
 * calls the grid's handler. The row searches ask editavel about each row and answer 0 for none, a
 * row definirCelula ignores.
 */
#include "sheets/columns/GradeEditavel.h"

#include <algorithm>

#include "model/estrutura/S_Ficha.h"

namespace zezav {

bool estadoEditavel(std::string_view e) { return e == S_Ficha::cLC || e == S_Ficha::cLCA || e == S_Ficha::cLTA; }

// The states are listed one by one, so an unknown state counts as having no value.
bool estadoComValor(std::string_view e) {
    return e == S_Ficha::cLC || e == S_Ficha::cLCA || e == S_Ficha::cLCNA || e == S_Ficha::cLTA || e == S_Ficha::cLTNA;
}

int GradeEditavel::obterPrimeiraLinhaEditavel(int coluna, int ultima) const {
    for (int r = 1; r <= ultima; ++r)
        if (editavel(r, coluna)) return r;
    return 0;
}

int GradeEditavel::obterUltimaLinhaEditavel(int coluna, int desde) const {
    for (int r = desde; r >= 1; --r)
        if (editavel(r, coluna)) return r;
    return 0;
}

int GradeEditavel::obterLinhaEditavelAnterior(int linha, int coluna) const {
    // From row 1 the search starts at 0, its loop never runs and the answer is 0.
    return obterUltimaLinhaEditavel(coluna, linha - 1);
}

int GradeEditavel::obterProximaLinhaEditavel(int coluna, int primeira, int ultima) const {
    for (int r = primeira; r <= ultima; ++r)
        if (editavel(r, coluna)) return r;
    return 0;
}

bool GradeEditavel::semLinhaAtual() {
    if (mLinha != 0) return false;
    if (linhasGrade() > 0) definirCelula(1, mColuna);
    // The key counts as spent even when the grid has no rows and no cell could be set.
    return true;
}

bool GradeEditavel::setaNoEditor(bool direita) {
    // A freshly opened "12,50" has its selection at 0 with length 5: Left is dropped, the first
    // Right only clears the selection, and the next one moves the caret.
    if (!direita) return mEditor.inicioSelecao == 0;
    if (mEditor.tamanhoSelecao == 0 && mEditor.inicioSelecao == static_cast<int>(mEditor.texto.size())) return true;
    if (mEditor.tamanhoSelecao > 0) {
        mEditor.tamanhoSelecao = 0;
        dadosAlterados();
        return true;
    }
    return false;
}

void GradeEditavel::areaVisivel(int primeira, int quantidade) {
    // Set before the clamp below, because ultimaPrimeiraLinha reads it.
    mVisiveis = std::max(1, quantidade);
    mPrimeira = std::clamp(primeira, 1, ultimaPrimeiraLinha());
}

void GradeEditavel::editor(const EstadoEditorValor& estado) {
    if (!mEditando) return;
    mEditor = estado;
    // The grid's own flags replace whatever the view sent; the view supplies only text, caret and
    // selection.
    mEditor.editando = true;
    mEditor.temLinhaAtual = mLinha != 0;
    const int n = static_cast<int>(mEditor.texto.size());
    mEditor.inicioSelecao = std::clamp(mEditor.inicioSelecao, 0, n);
    mEditor.tamanhoSelecao = std::clamp(mEditor.tamanhoSelecao, 0, n - mEditor.inicioSelecao);
}

bool GradeEditavel::iniciarEdicao() {
    if (mEditando) return true;
    if (mLinha == 0 || !editavel(mLinha, mColuna)) return false;
    mEditando = true;
    textoEditor(textoCelula(mLinha, mColuna));
    return true;
}

bool GradeEditavel::encerrarEdicao() {
    if (!mEditando) return true;
    // A message box shown by the update check must not start a second commit of the same cell.
    if (mConfirmando) return false;
    mConfirmando = true;
    Atualizacao r = Atualizacao::Cancelada;
    try {
        r = atualizarCelula();
    } catch (...) {
        // Left set, the flag would make every later commit return false at once.
        mConfirmando = false;
        throw;
    }
    mConfirmando = false;
    if (r == Atualizacao::Recusada) {
        limparTecla();
        dadosAlterados();
        return false;
    }
    // The edit is closed before the after-update step, so a cursor move made there finds no edit
    // to commit again.
    mEditando = false;
    mEditor = {mLinha != 0, false, {}, 0, 0};
    // This also answers false, yet the editor is closed; editando() tells it from a refusal.
    if (r == Atualizacao::Cancelada) {
        limparTecla();
        dadosAlterados();
        return false;
    }
    aposAtualizacao();
    dadosAlterados();
    if (mAoConfirmar) mAoConfirmar();
    return true;
}

void GradeEditavel::cancelarEdicao() {
    if (!mEditando) return;
    mEditando = false;
    mEditor = {mLinha != 0, false, {}, 0, 0};
    dadosAlterados();
}

void GradeEditavel::textoEditor(const std::string& texto) {
    mEditor.temLinhaAtual = mLinha != 0;
    mEditor.editando = mEditando;
    mEditor.texto = texto;
    mEditor.inicioSelecao = 0;
    mEditor.tamanhoSelecao = static_cast<int>(texto.size());
}

// With 30 rows and 20 visible the last first row is 11. The floor of 1 keeps the clamp bounds in
// order when the grid is shorter than the screen.
int GradeEditavel::ultimaPrimeiraLinha() const { return std::max(1, linhasGrade() - mVisiveis + 1); }

void GradeEditavel::primeiraLinhaVisivel(int linha) { mPrimeira = std::clamp(linha, 1, ultimaPrimeiraLinha()); }

void GradeEditavel::rolarLinhas(int deslocamento) { primeiraLinhaVisivel(mPrimeira + deslocamento); }

void GradeEditavel::definirCelula(int linha, int coluna) {
    if (linha < 1 || linha > linhasGrade() || coluna < 0 || coluna >= colunasGrade()) return;
    // Setting the same cell again stops here, so a handler that confirms the current cell does not
    // run itself again.
    if (linha == mLinha && coluna == mColuna) return;
    mLinha = linha;
    mColuna = coluna;
    // The grid keeps the current row on screen.
    if (mLinha < mPrimeira) primeiraLinhaVisivel(mLinha);
    // With 20 rows visible, moving down to row 25 makes row 6 the first, which leaves 25 at the
    // bottom.
    if (mLinha >= mPrimeira + mVisiveis) primeiraLinhaVisivel(mLinha - mVisiveis + 1);
    dadosAlterados();
    // The change-of-cell handler may move the cell again; its moves end on a cell it accepts,
    // and the depth bound keeps a faulty handler from recursing without end.
    if (mProfundidade > 8) return;
    ++mProfundidade;
    try {
        aoMudarCelula();
    } catch (...) {
        --mProfundidade;
        throw;
    }
    --mProfundidade;
}

void GradeEditavel::moverLinha(int alvo) { definirCelula(alvo, mColuna); }

void GradeEditavel::guardarTecla(int tecla, int shift, bool comShift) {
    mPendente.tecla = tecla;
    // Without comShift, the shift mask already held stays.
    if (comShift) mPendente.shift = shift;
}

TeclaPendente GradeEditavel::consumirTecla() {
    TeclaPendente p = mPendente;
    // Emptied before the caller acts on the copy, so a commit started by that move cannot repeat
    // the key.
    mPendente = {};
    return p;
}

}  // namespace zezav
