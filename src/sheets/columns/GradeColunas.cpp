/*
 * Holds the grid of one sheet in memory and turns keys, clicks and edits into cursor moves and
 * writes. carregar has to run first: it sizes the text and state tables and the map from sheet
 * line numbers to grid rows that the other methods index. A key reaches tratarTecla, which moves
 * the cursor at once or, during an edit, usually stores the key and ends the edit. atualizarCelula
 * checks the typed text and writes it through the controller; aposAtualizacao then carries out the
 * stored key and rereads the values. mLinha of 0 means that there is no current row.
 */
#include "sheets/columns/GradeColunas.h"

#include <algorithm>
#include <charconv>

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

using F = S_Ficha;
namespace T = Tecla;

// estado returns a reference, so its out-of-range answer needs a string that outlives the call.
const std::string cVAZIO;
// Dividing a row by this gives its block number: rows 1 to 13 give 0 and rows 14 to 27 give 1, so
// a multiple of 14 already counts with the block after it.
constexpr int cBLOCO = 14;

bool digitadoOuFora(std::string_view e) { return e == F::cLC || e == F::cLNC; }

std::string aparado(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

// The whole trimmed text has to be a number. An empty text, "12a" or a value too large for int
// gives 0, which salvarValorCelula refuses as a line number.
int numeroInteiro(std::string_view t) {
    const std::string a = aparado(t);
    int n = 0;
    auto [fim, erro] = std::from_chars(a.data(), a.data() + a.size(), n);
    if (erro != std::errc() || fim != a.data() + a.size()) return 0;
    return n;
}

// An amount as the key filter lets it be typed: at most twelve digits before one decimal comma
// and two after it, no sign, the thousands dots aside. A pasted text must be one too.
bool valorDigitavel(std::string_view texto) {
    // Dots are dropped wherever they stand, so "1.234,5" becomes "1234,5" and splits into "1234"
    // and "5". A second comma falls into the decimal part and fails the digit test.
    std::string t;
    for (char c : texto)
        if (c != '.') t.push_back(c);
    t = aparado(t);
    const auto virgula = t.find(',');
    const std::string inteira = t.substr(0, virgula);
    const std::string decimal = virgula == std::string::npos ? std::string() : t.substr(virgula + 1);
    const auto soDigitos = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A lone comma or a blank text has no digits and is refused, while "5," and ",5" pass.
    if (inteira.empty() && decimal.empty()) return false;
    return inteira.size() <= 12 && decimal.size() <= 2 && soDigitos(inteira) && soDigitos(decimal);
}

}  // namespace

// Members initialise in declaration order, whatever the order of this list. mTitulos and mM read
// mDados, and mK reads mConfig, so those two have to be declared earlier.
GradeColunas::GradeColunas(VarianteGrade variante, IControladorColunas& controlador, DadosGrade dados,
                           std::shared_ptr<S_Mensagem> mensagem)
    : mConfig(configuracaoGrade(variante)),
      mControlador(controlador),
      mDados(std::move(dados)),
      mMensagem(std::move(mensagem)),
      mTitulos(titulosGrade(variante, mDados.numeroFicha)),
      mK(mConfig.colunasPorMes),
      mM(std::max(1, mDados.meses)) {
    // Column 0 holds the line text and column 1 the symbol, so 2 is the first value column.
    mColuna = 2;
}

std::string GradeColunas::rotulo(std::string_view rotina) const { return std::string(mConfig.prefixo) + std::string(rotina); }

// Returns 0 both for a number outside the map and for a sheet line that has no grid row.
int GradeColunas::linhaDoNumero(int numero) const {
    if (numero < 0 || numero >= static_cast<int>(mMapaLinhas.size())) return 0;
    return mMapaLinhas[static_cast<std::size_t>(numero)];
}

// States are indexed by value column from 1, one less than the grid column: grid column 2 reads
// index 1. Positions outside the values give the shared empty string, so callers need no range
// check of their own.
const std::string& GradeColunas::estado(int linha, int coluna) const {
    if (linha < 1 || linha > mN || coluna < 2 || coluna > colunasValor() + 1) return cVAZIO;
    return mEstados[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna - 1)];
}

bool GradeColunas::editavel(int linha, int coluna) const { return estadoEditavel(estado(linha, coluna)); }

bool GradeColunas::digitado(int linha, int coluna) const { return estado(linha, coluna) == F::cLC; }

// ==================================================================== load

void GradeColunas::carregar() {
    mN = static_cast<int>(mDados.linhas.size());
    mL = std::max(0, mControlador.Linhas());
    const auto colunas = static_cast<std::size_t>(colunasValor() + 2);
    // One extra row lets rows be addressed from 1 to mN; row 0 stays blank.
    mFicha.assign(static_cast<std::size_t>(mN) + 1, std::vector<std::string>(colunas));
    mMapaLinhas.assign(static_cast<std::size_t>(mL) + 1, 0);
    for (int p = 1; p <= mN; ++p) {
        const LinhaGrade& l = mDados.linhas[static_cast<std::size_t>(p - 1)];
        mFicha[static_cast<std::size_t>(p)][0] = l.tela;
        // A row without a line number keeps its text but stays out of the map, so CarregarConteudo
        // loads no value into it.
        if (l.item <= 0) continue;
        // Every line number indexes the line map; a table line beyond the content's line count,
        // or a grid row outside the sheet, would address no cell of it.
        if (l.item > mL || l.sequencial < 1 || l.sequencial > mN) {
            depurar(rotulo("AtribuirMesesELinhas - linha ") + std::to_string(l.item) + " fora da ficha " +
                    mDados.numeroFicha);
            continue;
        }
        mMapaLinhas[static_cast<std::size_t>(l.item)] = l.sequencial;
    }
    // The states do not change while the statement is open: read once.
    mEstados.assign(static_cast<std::size_t>(mN) + 1, std::vector<std::string>(static_cast<std::size_t>(colunasValor()) + 1));
    // tipoLinha is asked by grid row, whereas Valores is asked by sheet line number. The two
    // differ as soon as the grid has rows without a number, so they must not be swapped.
    for (int r = 1; r <= mN; ++r)
        for (int i = 1; i <= colunasValor(); ++i)
            mEstados[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = mControlador.tipoLinha(r, i);
    // The month has to be set before the symbols are computed, and the states and the map have to
    // be ready before the values are loaded.
    mMes = 0;
    mColuna = 2;
    CarregarConteudo();
    atualizarColunaSimbolos();
    mPrimeiraAtivacao = true;
    layoutAlterado();
}

void GradeColunas::CarregarConteudo() {
    for (int m = 1; m <= mM; ++m)
        for (int k = 1; k <= mK; ++k) {
            // Months follow one another in blocks of mK columns. With mK = 3, month 2 and k = 1
            // give index 4, which is grid column 5.
            const int indice = mK * (m - 1) + k;
            for (int b = 1; b <= mL; ++b) {
                const int r = mMapaLinhas[static_cast<std::size_t>(b)];
                if (r == 0) continue;
                // A cell whose state carries no value is skipped and keeps the blank text given by
                // carregar.
                if (!estadoComValor(mEstados[static_cast<std::size_t>(r)][static_cast<std::size_t>(indice)])) continue;
                mFicha[static_cast<std::size_t>(r)][static_cast<std::size_t>(indice + 1)] = mControlador.Valores(m, k, b);
            }
        }
    dadosAlterados();
}

void GradeColunas::atualizarColunaSimbolos() {
    // mMes counts from 0. In the two-column form month index 1 therefore reads states 3 and 4, and
    // in the three-column form states 4 to 6.
    const int v = mMes;
    for (int r = 1; r <= mN; ++r) {
        const auto& e = mEstados[static_cast<std::size_t>(r)];
        std::string_view s;
        switch (mConfig.variante) {
            case VarianteGrade::UmaColuna:
            case VarianteGrade::UmaColunaCombo:
                s = e[static_cast<std::size_t>(v + 1)];
                break;
            case VarianteGrade::DuasColunas: {
                const auto& a = e[static_cast<std::size_t>(2 * v + 1)];
                const auto& b = e[static_cast<std::size_t>(2 * v + 2)];
                // Regime "1" looks at the first column alone. Regime "2" moves to the second
                // column when the first is cLC or cLNC. In any other regime the continue leaves
                // the row's symbol cell as it was.
                if (mDados.regimeApuracao == "1") s = a;
                else if (mDados.regimeApuracao == "2") s = digitadoOuFora(a) ? std::string_view(b) : std::string_view(a);
                else continue;  // no symbol in another regime
                break;
            }
            case VarianteGrade::TresColunas: {
                // The third column's state is the fallback; the first of columns one and two that
                // is neither cLC nor cLNC replaces it.
                s = e[static_cast<std::size_t>(3 * v + 3)];
                for (int k = 1; k <= 2; ++k)
                    if (!digitadoOuFora(e[static_cast<std::size_t>(3 * v + k)])) {
                        s = e[static_cast<std::size_t>(3 * v + k)];
                        break;
                    }
                break;
            }
        }
        mFicha[static_cast<std::size_t>(r)][1] = simboloLinha(s);
    }
    dadosAlterados();
}

void GradeColunas::ativar() {
    // Runs once after each carregar; later activations leave the cursor where the user put it.
    if (!mPrimeiraAtivacao) return;
    mPrimeiraAtivacao = false;
    protegido(std::string("Form_Activate - ") + std::string(mConfig.formulario) + " - " + mDados.numeroFicha, [&] {
        if (mConfig.blocosTipoCredito && !mDados.tiposCredito.empty()) {
            // Choosing the first credit type normally places the cursor. If its block has no row,
            // mLinha is still 0 and the cursor goes to row 1 below.
            selecionarTipoCredito(0);
            if (mLinha != 0) return;
        }
        if (mN > 0) definirCelula(1, mColuna);
    });
}

// ==================================================================== row searches

int GradeColunas::obterPrimeiraLinhaConteudo(int coluna, int ultima) const {
    // Only cLC rows count here. When there is none up to ultima, the fallback searches the whole
    // grid for the last editable row and ignores ultima.
    for (int r = 1; r <= ultima; ++r)
        if (digitado(r, coluna)) return r;
    return obterUltimaLinhaEditavel(coluna, mN);
}

int GradeColunas::obterProximaLinhaConteudo(int linha, int coluna, int ultima) const {
    // From the last cLC row nothing follows, so the fallback row is returned; ProximaCelula tests
    // for that row beforehand in order to change column instead.
    for (int r = linha + 1; r <= ultima; ++r)
        if (digitado(r, coluna)) return r;
    return obterUltimaLinhaEditavel(coluna, mN);
}

int GradeColunas::obterUltimaLinhaConteudo(int coluna, int ultima) const {
    for (int r = ultima; r >= 1; --r)
        if (digitado(r, coluna)) return r;
    return obterUltimaLinhaEditavel(coluna, mN);
}

// Row 20 gives 14 * 1 + 1 = 15. Row 14 gives 15 as well, because it counts with the second block.
int GradeColunas::obterPrimeiraLinhaBloco(int linha) { return cBLOCO * (linha / cBLOCO) + 1; }

int GradeColunas::obterTerceiraLinhaBloco(int linha) { return cBLOCO * (linha / cBLOCO) + 3; }

int GradeColunas::obterProximaLinhaConteudoBloco(int linha, int coluna, int ultima) const {
    const int grupo = linha / cBLOCO;
    // The first cLC row found decides. From row 20, a hit at 25 is returned, while a hit at 30
    // belongs to block 2 and sends the cursor back to row 15, the start of its own block.
    for (int h = linha + 1; h <= ultima; ++h)
        if (digitado(h, coluna)) return h / cBLOCO == grupo ? h : cBLOCO * grupo + 1;
    return cBLOCO * grupo + 1;
}

int GradeColunas::obterLinhaEditavelAnteriorBloco(int linha, int coluna) const {
    if (linha == 1) return 3;
    const int grupo = linha / cBLOCO;
    for (int b = linha - 1; b >= 1; --b) {
        // The block test fails only when the search starts on a multiple of 14: from row 14 an
        // editable row 13 lies in block 0, so 15 is returned. From other rows the search stops at
        // the multiple of 14 below.
        if (editavel(b, coluna)) return b / cBLOCO == grupo ? b : cBLOCO * grupo + 1;
        // Reached when the rows back to the block's start are not editable. From row 15, with row
        // 14 not editable, the result is 17.
        if (b % cBLOCO == 0) return linha + 2;
    }
    return 0;
}

int GradeColunas::obterUltimaLinhaEditavelBloco(int coluna, int desde) const {
    const int grupo = desde / cBLOCO;
    // The search runs upwards across blocks, but a hit outside the block of desde gives that
    // block's first row instead.
    for (int h = desde; h >= 1; --h)
        if (editavel(h, coluna)) return h / cBLOCO == grupo ? h : cBLOCO * grupo + 1;
    return 0;
}

// ==================================================================== cell movement

bool GradeColunas::colunaOculta(int coluna) const {
    // In the total non-cumulative regime the two-column form hides the first month's column B.
    return mConfig.variante == VarianteGrade::DuasColunas && mDados.regimeApuracao == "1" && coluna == 3;
}

int GradeColunas::colunaVizinha(int coluna, int sentido) const {
    // Steps over the hidden column and returns 0 at either edge. In regime "1" of the two-column
    // form, a step right from column 2 gives 4, or 0 if there is only one month. Starting from 1
    // with sentido 1 finds the first value column.
    for (int c = coluna + sentido; c >= 2 && c <= colunasValor() + 1; c += sentido)
        if (!colunaOculta(c)) return c;
    return 0;
}

void GradeColunas::moverColuna(int coluna, int linha) { definirCelula(linha, coluna); }

void GradeColunas::posicionarCelulaEditavel(int linha, int coluna, int ultima) {
    if (linha < 1 || linha > mN || editavel(linha, coluna)) return;
    int fim = ultima;
    if (mConfig.blocosTipoCredito) {
        // The first scan ends at the last row of the row's block.
        fim = linha % cBLOCO == 0 ? cBLOCO * (linha / cBLOCO) : cBLOCO * (linha / cBLOCO + 1);
        fim = std::min(fim, ultima);
    }
    // Searches down first, then up from fim. In a credit-type grid row 16 has fim = 28, so rows 17
    // to 28 are tried first. The upward search goes on to row 1 and may leave the block.
    for (int i = linha + 1; i <= fim; ++i)
        if (digitado(i, coluna)) return moverLinha(i);
    for (int i = fim; i >= 1; --i)
        if (digitado(i, coluna)) return moverLinha(i);
    moverLinha(mConfig.blocosTipoCredito ? obterUltimaLinhaEditavelBloco(coluna, ultima)
                                         : obterUltimaLinhaEditavel(coluna, mN));
}

void GradeColunas::aoMudarCelula() {
    protegido(rotulo("RowColChange "), [&] {
        if (mLinha == 0) return;
        // The month shown follows the cursor.
        if (mColuna >= 2 && mesDaColuna(mColuna) != mMes) {
            // mMes has to change before the symbols are rebuilt, since they are computed from the
            // states of that month.
            mMes = mesDaColuna(mColuna);
            atualizarColunaSimbolos();
            layoutAlterado();
        }
        posicionarCelulaEditavel(mLinha, mColuna, mN);
    });
}

void GradeColunas::moveParaCelula(int tecla, int shift) {
    const std::string nome = mConfig.variante == VarianteGrade::UmaColuna ? "MoveParaCelula (" : "Move Para Celula (";
    protegido(rotulo(nome) + std::to_string(tecla) + " - " + std::to_string(shift) + ") ", [&] {
        // Row and column are copied because the moves below change mLinha and mColuna.
        const int b = mLinha, c = mColuna;
        if (b == 0) return;
        if (tecla == T::cTAB) {
            // Tab with a modifier other than Shift alone moves nothing, yet does not fall through
            // to the other keys.
            if (shift == 0) ProximaCelula();
            else if (shift == T::cSHIFT) AnteriorCelula();
            return;
        }
        if (tecla == T::cENTER) return ProximaCelula();
        // In credit-type grids the navigation keys work within the block, End goes to the block's
        // third row, and Page Up and Page Down do nothing.
        if (mConfig.blocosTipoCredito) {
            switch (tecla) {
                case T::cEND: return moverLinha(obterTerceiraLinhaBloco(b));
                case T::cHOME: return moverLinha(obterPrimeiraLinhaBloco(b));
                case T::cUP: return moverLinha(obterLinhaEditavelAnteriorBloco(b, c));
                case T::cDOWN: return moverLinha(obterProximaLinhaConteudoBloco(b, c, mN));
                default: return;
            }
        }
        switch (tecla) {
            // rolarLinhas takes a distance, not a row: with row 10 at the top, 1 - 10 = -9 leads
            // back to row 1. The paging keys scroll without moving the cursor.
            case T::cPAGE_UP: return rolarLinhas(1 - primeiraLinhaVisivel());
            case T::cPAGE_DOWN: return rolarLinhas(mN - primeiraLinhaVisivel());
            case T::cHOME: return moverLinha(obterPrimeiraLinhaConteudo(c, mN));
            case T::cEND: return moverLinha(obterUltimaLinhaConteudo(c, mN));
            case T::cUP: return moverLinha(obterLinhaEditavelAnterior(b, c));
            case T::cDOWN: return moverLinha(obterProximaLinhaConteudo(b, c, mN));
            default: return;
        }
    });
}

void GradeColunas::ProximaCelula() {
    protegido(rotulo("ProximaCelula "), [&] {
        const int b = mLinha, c = mColuna;
        if (b == 0) return;
        // With row 5 at the top and 10 rows visible, row 14 gives 14 - 5 + 1 = 10 and counts as
        // the last on screen, so the view scrolls by one before the cursor moves.
        const bool ultimaNaTela = b - primeiraLinhaVisivel() + 1 >= linhasVisiveis();
        if (mConfig.blocosTipoCredito) {
            // The block's last row: Tab and Enter stay.
            if (b % cBLOCO == 13) return;
            return moverLinha(obterProximaLinhaConteudoBloco(b, c, mN));
        }
        if (mK == 3) {
            if (b < mN) {
                if (ultimaNaTela) rolarLinhas(1);
                // The last cLC row has to be caught here: past it the search falls back to the
                // last editable row and would not leave the column.
                if (b != obterUltimaLinhaConteudo(c, mN)) return moverLinha(obterProximaLinhaConteudo(b, c, mN));
            }
            // From the last value column the three-column form goes back to the first.
            int proxima = colunaVizinha(c, 1);
            if (proxima == 0) proxima = colunaVizinha(1, 1);
            return definirCelula(1, proxima);
        }
        if (b >= mN) {
            // At the last value column colunaVizinha gives 0 and the cursor stays, unlike in the
            // three-column form above.
            if (const int proxima = colunaVizinha(c, 1)) definirCelula(1, proxima);
            return;
        }
        if (ultimaNaTela) rolarLinhas(1);
        if (obterUltimaLinhaConteudo(c, mN) == b) {
            if (const int proxima = colunaVizinha(c, 1)) definirCelula(1, proxima);
            return;
        }
        moverLinha(obterProximaLinhaConteudo(b, c, mN));
    });
}

void GradeColunas::AnteriorCelula() {
    protegido(rotulo("AnteriorCelula "), [&] {
        const int b = mLinha, c = mColuna;
        if (b == 0) return;
        if (mConfig.blocosTipoCredito) {
            // Checked before the block search: on the column's first editable row the cursor goes
            // two rows down instead of up.
            if (b == obterPrimeiraLinhaEditavel(c, mN)) return moverLinha(b + 2);
            return moverLinha(obterLinhaEditavelAnteriorBloco(b, c));
        }
        if (b <= 1) {
            const int anterior = colunaVizinha(c, -1);
            if (anterior != 0) definirCelula(mN, anterior);
            // The three-column form goes to the last row of the same column from column 2.
            else if (mK == 3) moverLinha(mN);
            return;
        }
        if (b == primeiraLinhaVisivel()) rolarLinhas(-1);
        // From the first editable row the cursor goes to row mN of the previous column; if that
        // cell is not editable, posicionarCelulaEditavel looks for one from there.
        if (obterPrimeiraLinhaEditavel(c, mN) == b) {
            if (const int anterior = colunaVizinha(c, -1)) definirCelula(mN, anterior);
            return;
        }
        moverLinha(obterLinhaEditavelAnterior(b, c));
    });
}

// ==================================================================== keys and mouse

bool GradeColunas::KeyDown(int tecla, int shift) {
    // Starts as true, so a key whose handling does not finish counts as taken and is not passed on
    // to the grid.
    bool tratada = true;
    protegido(rotulo("KeyDown Dentro do Select (") + std::to_string(tecla) + " - " + std::to_string(shift) + ") ",
              [&] { tratada = tratarTecla(tecla, shift); });
    return tratada;
}

bool GradeColunas::encerrarOuMover(int tecla) {
    if (editando()) {
        // The key is stored before the edit ends, because aposAtualizacao reads it to make the
        // move after the value is written.
        guardarTecla(tecla, 0, false);
        encerrarEdicao();
    } else {
        moveParaCelula(tecla, 0);
    }
    return true;
}

// The key handler: true when the key is taken (carried out or swallowed), false when it is
// passed on to the grid or its editor.
bool GradeColunas::tratarTecla(int tecla, int shift) {
    // Without a current row every key is swallowed.
    if (semLinhaAtual()) return true;
    const bool edicao = editando();
    const int b = mLinha, c = mColuna;
    switch (tecla) {
        case T::cMENU:
            // The edit is ended, but the key is still passed on so that the menu can react to it.
            if (edicao) encerrarEdicao();
            return false;
        case T::cF2:
            return true;
        case T::cESC:
            // The grid's own Escape: the edit is dropped.
            if (!edicao) return false;
            cancelarEdicao();
            return true;
        case T::cTAB:
            if (edicao) {
                guardarTecla(T::cTAB, shift, true);
                encerrarEdicao();
            } else {
                moveParaCelula(T::cTAB, shift);
            }
            return true;
        case T::cENTER:
        case T::cPAGE_UP:
        case T::cPAGE_DOWN:
            return encerrarOuMover(tecla);
        case T::cHOME:
        case T::cEND: {
            if (mConfig.blocosTipoCredito) return encerrarOuMover(tecla);
            const int alvo = tecla == T::cHOME ? obterPrimeiraLinhaConteudo(c, mN) : obterUltimaLinhaConteudo(c, mN);
            // When the cursor is already on the target row the key is swallowed and an open edit
            // stays open.
            if (alvo == b) return true;
            return encerrarOuMover(tecla);
        }
        case T::cUP: {
            // On the first editable row there is no row to move up to: the edit ends and the view
            // goes back to row 1, so that the rows above the cursor can be seen.
            if (mConfig.blocosTipoCredito || obterPrimeiraLinhaEditavel(c, mN) != b) return encerrarOuMover(tecla);
            if (edicao) encerrarEdicao();
            primeiraLinhaVisivel(1);
            dadosAlterados();
            return true;
        }
        case T::cDOWN: {
            if (mConfig.blocosTipoCredito || obterUltimaLinhaConteudo(c, mN) != b) return encerrarOuMover(tecla);
            if (edicao) {
                // The two- and three-column forms carry the Down out after the commit.
                if (mK >= 2) guardarTecla(T::cDOWN, 0, false);
                encerrarEdicao();
            }
            rolarLinhas(mN - primeiraLinhaVisivel());
            dadosAlterados();
            return true;
        }
        case T::cLEFT: {
            if (edicao) return setaNoEditor(false);
            if (const int anterior = colunaVizinha(c, -1)) moverColuna(anterior, b);
            return true;
        }
        case T::cRIGHT: {
            if (edicao) return setaNoEditor(true);
            if (const int proxima = colunaVizinha(c, 1)) moverColuna(proxima, b);
            return true;
        }
        default:
            return false;
    }
}

void GradeColunas::cliqueCelula(int linha, int coluna) {
    protegido(rotulo("MouseDown "), [&] {
        // Leaving the cell being edited commits it; a refused value keeps the cursor there.
        if (editando() && !encerrarEdicao()) return;
        // Tested after the commit, so a click outside the rows still ends an open edit.
        if (linha < 1 || linha > mN) return;
        // The text and symbol columns do not hold the cursor: a click there picks the row.
        const bool valor = coluna >= 2 && coluna <= colunasValor() + 1 && !colunaOculta(coluna);
        definirCelula(linha, valor ? coluna : mColuna);
    });
}

void GradeColunas::cliqueDireito() {
    // Each press and each release of the right button is an Escape for the grid: an edit in
    // progress is dropped; no menu opens.
    protegido(rotulo("MouseDown "), [&] {
        if (editando()) cancelarEdicao();
    });
}

void GradeColunas::definirMes(int v) {
    protegido(rotulo("ScrSplitMes_Change "), [&] {
        v = std::clamp(v, 0, mM - 1);
        if (v == mMes) return;
        if (editando() && !encerrarEdicao()) return;
        // The same sheet column of the month chosen.
        int coluna = mK * v + (mColuna - 2) % mK + 2;
        // With mK = 3, a cursor in column 6 and v = 0 give 3 * 0 + 1 + 2 = 3, the second column of
        // the first month. If that column is hidden, column 2 takes its place.
        if (colunaOculta(coluna)) coluna = 2;
        // Without a cursor there is no cell change to carry the month along, so month, symbols and
        // layout are updated here.
        if (mLinha == 0) {
            mColuna = coluna;
            mMes = v;
            atualizarColunaSimbolos();
            layoutAlterado();
            return;
        }
        definirCelula(mLinha, coluna);
    });
}

// ==================================================================== edit cycle

bool GradeColunas::BeforeColUpdate() { return !encerrarEdicao(); }

GradeEditavel::Atualizacao GradeColunas::atualizarCelula() {
    // Stays Cancelada when there is no current row or the cell is not editable; nothing is written
    // then.
    Atualizacao r = Atualizacao::Cancelada;
    protegido(rotulo("BeforeColUpdate (função) "), [&] {
        if (mLinha == 0 || !editavel(mLinha, mColuna)) return;
        // A cleared cell stores zero, never an empty value.
        std::string texto = aparado(editor().texto);
        if (texto.empty() || texto == ",") texto = "0";
        r = verificaSalvarValorgrdFicha(texto) ? Atualizacao::Aceita : Atualizacao::Recusada;
    });
    return r;
}

bool GradeColunas::verificaSalvarValorgrdFicha(const std::string& texto) {
    bool ok = false;
    try {
        // An exception during the write is traced and treated as a refusal, so the user gets the
        // same message and the cell is reloaded.
        ok = salvarValorCelula(mLinha, mColuna, texto);
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo("verificaSalvarValorgrdFicha "), 5, e.what(), "zezav") + " - bk" +
                std::to_string(mLinha));
        ok = false;
    }
    if (ok) return true;
    if (mMensagem) {
        mMensagem->exibeMensagemErro("000010", Botao::cEXCLAMACAO);
        if (mControlador.restauracaoFalhou()) mMensagem->exibeMensagemErro("000011", Botao::cCRITICO);
    }
    // Display and store never differ: whatever the refusal left in the content is shown.
    protegido(rotulo("CarregarConteudo "), [&] { CarregarConteudo(); });
    // Has to follow the reload, since it copies the cell's fresh text into the editor in place of
    // the refused one.
    textoEditor(mFicha[static_cast<std::size_t>(mLinha)][static_cast<std::size_t>(mColuna)]);
    return false;
}

bool GradeColunas::salvarValorCelula(int linha, int coluna, const std::string& texto) {
    // The controller translates the grid row into a sheet line number; rows without one give 0 and
    // are refused below.
    const int n = numeroInteiro(mControlador.NumeroLinhaConteudo(linha));
    // Reverses the index used by CarregarConteudo. With mK = 2, column 5 gives month 3 / 2 + 1 = 2
    // and k = 3 % 2 + 1 = 2.
    const int m = (coluna - 2) / mK + 1, k = (coluna - 2) % mK + 1;
    if (coluna - 1 <= 0 || n <= 0 || m > mM) return false;
    // Only an amount of at most 12 + 2 digits reaches the content, converted.
    if (!valorDigitavel(texto)) return false;
    const auto convertido = S_Form::FormataMoedaEmStringSemMascara(texto);
    if (!convertido) return false;
    bool ok = true;
    mControlador.Valores(m, k, n, *convertido, ok);
    return ok;
}

void GradeColunas::aposAtualizacao() {
    protegido(rotulo("AfterColUpdate "), [&] {
        // Taken out before the move, so the stored key is carried out once.
        const TeclaPendente p = consumirTecla();
        if (p.tecla != 0) moveParaCelula(p.tecla, p.shift);
        // All values are reread, not just the edited one, because the content's listeners can
        // react to a write.
        CarregarConteudo();
    });
}

// ==================================================================== credit-type list

void GradeColunas::selecionarTipoCredito(int posicao) {
    protegido(rotulo("cboCredito_Click "), [&] {
        if (posicao < 0 || posicao >= static_cast<int>(mDados.tiposCredito.size())) return;
        if (editando() && !encerrarEdicao()) return;
        // The block of the entry's own code, wherever the table puts it.
        const int numero = mDados.tiposCredito[static_cast<std::size_t>(posicao)].codigo * 100 + 1;
        // Code 3 gives line number 301, which the map turns into a grid row. If it gives 0, the
        // earlier selection and the cursor are kept.
        const int linha = linhaDoNumero(numero);
        if (linha == 0) {
            depurar(rotulo("cboCredito_Click - sem bloco para a linha ") + std::to_string(numero));
            return;
        }
        mTipoSelecionado = posicao;
        primeiraLinhaVisivel(linha);
        // With the cursor already on that row there is no move to start the search for an editable
        // cell, so it is called directly.
        if (linha == mLinha) posicionarCelulaEditavel(linha, mColuna, mN);
        else definirCelula(linha, mColuna);
        dadosAlterados();
    });
}

// ==================================================================== display

int GradeColunas::larguraGradeTwips() const {
    switch (mConfig.variante) {
        case VarianteGrade::UmaColuna: return mN > 22 ? 10200 : 9940;
        case VarianteGrade::UmaColunaCombo: return 10200;
        default: return 10170;
    }
}

std::string GradeColunas::textoCelula(int linha, int coluna) const {
    if (linha < 1 || linha > mN || coluna < 0 || coluna >= colunasGrade()) return {};
    return mFicha[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

std::string GradeColunas::textoExibido(int linha, int coluna) const {
    std::string t = textoCelula(linha, coluna);
    // The symbol of "LNC" is the character of code 0, which shows nothing.
    if (coluna == 1) return t == F::cSimboloLNC ? std::string() : t;
    if (coluna < 2) return t;
    return textoExibicaoValor(t, mConfig.prefixo);
}

std::optional<std::uint32_t> GradeColunas::corTexto(int linha, int coluna) const {
    if (coluna < 2 || colunasGrade() <= 2) return std::nullopt;
    // The colour comes from the row's symbol, so it applies to all its values and can change when
    // another month is shown.
    const auto cor = corDoSimbolo(textoCelula(linha, 1));
    if (!cor) return std::nullopt;
    return rgbDeCorWindows(*cor);
}

std::string GradeColunas::tituloColuna(int coluna) const {
    if (coluna == 0) return "Discriminação";
    if (coluna < 2 || mTitulos.colunas.empty()) return {};
    // The titles repeat every month: with mK = 3, column 6 uses entry (6 - 2) % 3 = 1. A list that
    // is not empty therefore needs at least mK entries.
    return mTitulos.colunas[static_cast<std::size_t>((coluna - 2) % mK)];
}

bool GradeColunas::colunaVisivel(int coluna) const {
    if (coluna < 2) return true;
    if (coluna > colunasValor() + 1 || colunaOculta(coluna)) return false;
    // Of the value columns, only those of the month in mMes are shown.
    return mesDaColuna(coluna) == mMes;
}

int GradeColunas::larguraColunaTwips(int coluna) const {
    if (coluna == 0) {
        // The text column is 1500 twips wider in regime "1", where colunaOculta hides column 3.
        if (mConfig.variante == VarianteGrade::DuasColunas) return mDados.regimeApuracao == "1" ? 7800 : 6300;
        return 0;
    }
    if (coluna == 1) return 0;
    return mConfig.larguraValorTwips;
}

}  // namespace zezav
