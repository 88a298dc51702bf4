/*
 * Keeps the cell texts and line states of a product grid, moves its cursor and commits typed
 * values. carregar must run first: it sizes both arrays and leaves no current row, and ativar then
 * places the cursor once. Keys enter through KeyDown; with no edit open they move the cursor at
 * once, otherwise the key is stored and the edit ended. The commit goes from atualizarCelula
 * through verificaSalvarValorGrid to salvarValorCelula, which writes to the controller's store,
 * and aposAtualizacao replays the stored key and rereads the values. The searches rely on states
 * that are read only in carregar.
 */
#include "sheets/products/GradeProdutos.h"

#include <algorithm>

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/S_Ficha.h"
#include "sheets/columns/ConfiguracaoGrade.h"

namespace zezav {

namespace {

using F = S_Ficha;
namespace T = Tecla;

// estado returns a reference, so the answer for a cell outside the grid needs an object with
// static lifetime.
const std::string cVAZIO;

}  // namespace

GradeProdutos::GradeProdutos(VarianteProduto variante, IControladorCalculoProdutos& controlador,
                             std::shared_ptr<S_Mensagem> mensagem)
    : mConfig(configuracaoCalculo(variante)), mControlador(controlador), mMensagem(std::move(mensagem)) {
    mColuna = primeiraColunaValor();
}

const std::string& GradeProdutos::estado(int linha, int coluna) const {
    // These bounds keep both indexes inside mEstados and reject row 0, the "no current row" value.
    // The column is then shifted to the content column: with F = 2, grid column 4 reads state 3.
    if (linha < 1 || linha > mN || coluna < primeiraColunaValor() || coluna > ultimaColunaValor()) return cVAZIO;
    return mEstados[static_cast<std::size_t>(linha)][static_cast<std::size_t>(colunaConteudo(coluna))];
}

bool GradeProdutos::editavel(int linha, int coluna) const { return estadoEditavel(estado(linha, coluna)); }

bool GradeProdutos::digitado(int linha, int coluna) const { return estado(linha, coluna) == F::cLC; }

// ==================================================================== load

void GradeProdutos::carregar() {
    // AtribuirMesesELinhas: the content's own product lines, row r = line r.
    const ColecaoLinhas& linhas = mControlador.LinhasProdutos();
    const ColecaoProdutos& produtos = mControlador.Produtos();
    // The smaller count wins, so Item(r) is not asked for a line beyond the collection: 12 lines
    // from the controller and 9 products give 9 rows. A negative count becomes 0, which leaves an
    // empty grid.
    mN = std::max(0, std::min(mControlador.Linhas(), mConfig.variante == VarianteProduto::AD ? linhas.Count()
                                                                                             : produtos.Count()));
    // One extra row lets row r be used directly as the index; row 0 stays blank.
    mCalculoProduto.assign(static_cast<std::size_t>(mN) + 1,
                           std::vector<std::string>(static_cast<std::size_t>(mConfig.colunas)));
    for (int r = 1; r <= mN; ++r) {
        auto& linha = mCalculoProduto[static_cast<std::size_t>(r)];
        if (mConfig.variante == VarianteProduto::AD) {
            linha[1] = linhas.Item(r)->Tela();
        } else {
            const Produto& p = *produtos.Item(r);
            linha[1] = p.codigo() + " - " + p.Descricao();
            linha[2] = p.UnidadeDeMedida();
        }
    }
    // The states do not change while the sheet is open: read once.
    mEstados.assign(static_cast<std::size_t>(mN) + 1, std::vector<std::string>(5));
    // States are stored by content column 1 to 4, not by grid column, so the same loop serves both
    // variants; index 0 is unused.
    for (int r = 1; r <= mN; ++r)
        for (int k = 1; k <= 4; ++k)
            mEstados[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = mControlador.tipoLinha(r, k);
    // CarregarConteudo: every cell of month 1, whatever its state.
    for (int k = 1; k <= 4; ++k)
        for (int a = 1; a <= mN; ++a)
            mCalculoProduto[static_cast<std::size_t>(a)][static_cast<std::size_t>(k + mConfig.deslocamento)] =
                mControlador.Valores(1, k, a);
    // Row 0 means no current row: the moves and the commit do nothing until a row is set.
    mLinha = 0;
    mColuna = primeiraColunaValor();
    mPrimeiraAtivacao = true;
    dadosAlterados();
    layoutAlterado();
}

void GradeProdutos::ativar() {
    if (!mPrimeiraAtivacao) return;
    mPrimeiraAtivacao = false;
    protegido("Form_Activate - FrmGenericoTresColunas - " + mControlador.NumeroFicha(), [&] {
        if (mN > 0) definirCelula(1, mColuna);
    });
}

void GradeProdutos::recarregarValoresGrid() {
    // Unlike the first load, this rereads only cells whose state holds a value; the others keep
    // the text they were loaded with.
    for (int c = primeiraColunaValor(); c <= ultimaColunaValor(); ++c)
        for (int l = 1; l <= mN; ++l)
            if (estadoComValor(estado(l, c)))
                mCalculoProduto[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] =
                    mControlador.Valores(1, colunaConteudo(c), l);
    dadosAlterados();
}

// ==================================================================== searches

int GradeProdutos::obterPrimeiraLinhaConteudo(int coluna, int ultimaLinha) const {
    for (int r = 1; r <= ultimaLinha; ++r)
        if (digitado(r, coluna)) return r;
    // With no typed cell in the column, the result comes from the editable-row search instead,
    // made on the cursor's column.
    return obterUltimaLinhaEditavel(mColuna, mN);
}

int GradeProdutos::obterUltimaLinhaConteudo(int coluna, int linhaInicial) const {
    for (int r = linhaInicial; r >= 1; --r)
        if (digitado(r, coluna)) return r;
    return obterUltimaLinhaEditavel(mColuna, mN);
}

int GradeProdutos::obterProximaLinhaConteudo(int linha, int coluna, int ultimaLinha) const {
    for (int r = linha + 1; r <= ultimaLinha; ++r)
        if (digitado(r, coluna)) return r;
    return obterProximaLinhaEditavel(mColuna, linha + 1, mN);
}

int GradeProdutos::obterProximaColunaConteudo(int linha, int coluna, int ultimaColuna) const {
    for (int c = coluna + 1; c <= ultimaColuna; ++c)
        if (digitado(linha, c)) return c;
    // F doubles as the "nothing further" answer, which ProximaCelula relies on. With F = 2 and
    // typed cells in 2 and 4, a search from 2 gives 4, while one from 4 has nothing left to try
    // and gives 2.
    return primeiraColunaValor();
}

int GradeProdutos::obterUltimaColunaConteudo(int linha) const {
    for (int c = ultimaColunaValor(); c >= primeiraColunaValor(); --c)
        if (digitado(linha, c)) return c;
    return primeiraColunaValor();
}

int GradeProdutos::obterColunaConteudoAnterior(int linha, int coluna) const {
    for (int c = coluna - 1; c >= primeiraColunaValor(); --c)
        if (digitado(linha, c)) return c;
    return primeiraColunaValor();
}

// ==================================================================== moves

void GradeProdutos::posicionarCelulaEditavel(int linha, int coluna, int ultimaLinha) {
    // A cell that can be typed into keeps the cursor. Otherwise columns are tried from coluna
    // leftwards to F, and the first one holding a typed cell in rows 1 to ultimaLinha becomes the
    // target column; columns to the right are not tried.
    if (editavel(linha, coluna)) return;
    for (int c = coluna; c >= primeiraColunaValor(); --c)
        for (int r = ultimaLinha; r >= 1; --r)
            if (digitado(r, c)) return definirCelula(ultimaLinha, c);
    moverLinha(mLinha + 1);
}

void GradeProdutos::aoMudarCelula() {
    protegido("G3C - RowColChange ", [&] {
        if (mLinha != 0) posicionarCelulaEditavel(mLinha, mColuna, mN);
    });
}

void GradeProdutos::MoveParaCelula(int tecla, int shift) {
    protegido("G1CP - GrdProduto - MoveParaCelula (" + std::to_string(tecla) + " - " + std::to_string(shift) + ") ",
              [&] {
                  if (mLinha == 0) return;
                  const int b = mLinha, c = mColuna;
                  switch (tecla) {
                      case T::cTAB:
                          if (shift == 0) ProximaCelula();
                          else if (shift == T::cSHIFT) AnteriorCelula();
                          return;
                      case T::cENTER: return ProximaCelula();
                      // The argument is the distance from the first visible row to the end wanted,
                      // so a page key goes all the way instead of one screen. With row 8 on top
                      // and 20 rows, Page Up asks for -7 and Page Down for 12.
                      case T::cPAGE_UP: return rolarLinhas(1 - primeiraLinhaVisivel());
                      case T::cPAGE_DOWN: return rolarLinhas(mN - primeiraLinhaVisivel());
                      case T::cHOME: return moverLinha(obterPrimeiraLinhaConteudo(c, mN));
                      case T::cEND: return moverLinha(obterUltimaLinhaConteudo(c, mN));
                      // Up looks for an editable cell, while Down looks first for a typed one, so
                      // the two can stop at different rows.
                      case T::cUP: return moverLinha(obterLinhaEditavelAnterior(b, c));
                      case T::cDOWN: return moverLinha(obterProximaLinhaConteudo(b, c, mN));
                      default: return;
                  }
              });
}

void GradeProdutos::ProximaCelula() {
    protegido("G1CP - ProximaCelula ", [&] {
        // The last column has no next cell. With F = 2 and six columns, a cursor in column 5 stops
        // here and does not wrap.
        if (mLinha == 0 || mColuna + 1 >= mConfig.colunas) return;
        const int ultima = obterUltimaColunaConteudo(mLinha);
        definirCelula(mLinha, obterProximaColunaConteudo(mLinha, mColuna, ultima));
        // A found cell lies right of the cursor and so cannot be F; being in F now means the row
        // is used up. With F = 2 and typed cells in 2 and 3, a move from 3 comes back to 2 and
        // goes on to another row.
        if (mColuna != primeiraColunaValor()) return;
        // Past the row's last typed cell: column F of the next row typed there, or row 1 after
        // the last such row.
        const int f = primeiraColunaValor();
        if (mLinha == obterUltimaLinhaConteudo(f, mN)) return moverLinha(1);
        moverLinha(obterProximaLinhaConteudo(mLinha, f, mN));
    });
}

void GradeProdutos::AnteriorCelula() {
    protegido("G1CP - AnteriorCelula ", [&] {
        if (mLinha == 0) return;
        const int f = primeiraColunaValor();
        // Only the first editable row's F cell wraps to the end of the grid; F in a lower row goes
        // on to the row above.
        if (mColuna == f && mLinha == obterPrimeiraLinhaEditavel(f, mN)) {
            // Before the first row's first cell: the last row's last typed cell.
            moverLinha(mN);
            return definirCelula(mLinha, obterUltimaColunaConteudo(mN));
        }
        // Still inside the row: go to the nearest typed cell on the left, or to F when there is
        // none.
        if (mColuna > f) return definirCelula(mLinha, obterColunaConteudoAnterior(mLinha, mColuna));
        const int anterior = obterLinhaEditavelAnterior(mLinha, mColuna);
        // No editable row above: the cursor stays.
        if (anterior == 0) return;
        moverLinha(anterior);
        // mLinha is read again after the move, because the last typed column must be that of the
        // row just reached.
        definirCelula(mLinha, obterUltimaColunaConteudo(mLinha));
    });
}

// ==================================================================== keys and mouse

bool GradeProdutos::KeyDown(int tecla, int shift) {
    // Starts as true, so handling that breaks off before giving an answer counts the key as taken
    // and does not pass it to the editor.
    bool tomada = true;
    protegido(std::string(mConfig.rotuloKeyDown),
              [&] { tomada = tratarTecla(tecla, shift); });
    return tomada;
}

void GradeProdutos::moverOuEncerrar(int tecla, int shift, bool comShift) {
    if (editando()) {
        // The key must be stored before the edit ends, because aposAtualizacao takes it from there
        // once the value is in. Moving first would change mLinha and mColuna, which the commit
        // uses to find the cell being saved.
        guardarTecla(tecla, shift, comShift);
        encerrarEdicao();
    } else {
        // Shift counts only for Tab, the one caller that passes comShift as true; for the other
        // keys it is sent as 0.
        MoveParaCelula(tecla, comShift ? shift : 0);
    }
}

// True when the key is taken (carried out or dropped), false when it goes on to the grid's
// editor (a character typed, the caret moved).
bool GradeProdutos::tratarTecla(int tecla, int shift) {
    // With no current row, keys are swallowed, so none reaches an editor that has no cell.
    if (semLinhaAtual()) return true;
    const bool edicao = editando();
    const int b = mLinha, c = mColuna;
    const int f = primeiraColunaValor();
    // A Home, End, Up or Down already at its guard row does nothing, an open editor stays.
    const auto guardada = [&](int guarda) {
        if (guarda == b) return true;
        moverOuEncerrar(tecla, 0, false);
        return true;
    };
    switch (tecla) {
        case T::cMENU:
            // The edit is ended first, and the key still goes on because the answer is false
            // whatever the commit gave.
            if (edicao) encerrarEdicao();
            return false;
        case T::cF2: return true;
        case T::cESC:
            // The grid's editor drops the edit on Escape.
            if (edicao) cancelarEdicao();
            return true;
        case T::cTAB: moverOuEncerrar(T::cTAB, shift, true); return true;
        case T::cENTER:
        case T::cPAGE_UP:
        case T::cPAGE_DOWN: moverOuEncerrar(tecla, 0, false); return true;
        case T::cHOME: return guardada(obterPrimeiraLinhaConteudo(c, mN));
        case T::cEND: return guardada(obterUltimaLinhaConteudo(c, mN));
        // The guard for Up is the first editable row, not the first typed row that guards Home;
        // Down shares its guard with End.
        case T::cUP: return guardada(obterPrimeiraLinhaEditavel(c, mN));
        case T::cDOWN: return guardada(obterUltimaLinhaConteudo(c, mN));
        case T::cLEFT:
            if (edicao) return setaNoEditor(false);
            if (c > f) definirCelula(b, c - 1);
            return true;
        case T::cRIGHT:
            if (edicao) return setaNoEditor(true);
            // Right goes only from F to the column after it. With F = 2 it moves from 2 to 3 and
            // does nothing in 3, 4 or 5, while Left walks back from any value column to F.
            if (c < f + 1) definirCelula(b, c + 1);
            return true;
        default: return false;
    }
}

void GradeProdutos::cliqueCelula(int linha, int coluna) {
    protegido("G3C - MouseDown ", [&] {
        // Leaving the cell being edited commits it; a refused value keeps the cursor there.
        if (editando() && !encerrarEdicao()) return;
        if (linha < 1 || linha > mN) return;
        // The code, description and unit columns do not hold the cursor: a click there picks the row.
        const bool valor = coluna >= primeiraColunaValor() && coluna <= ultimaColunaValor();
        definirCelula(linha, valor ? coluna : mColuna);
    });
}

void GradeProdutos::cliqueDireito() {
    // The right button abandons an edit in progress, the grid's editor directly.
    protegido("G3C - MouseDown ", [&] {
        if (editando()) cancelarEdicao();
    });
}

// ==================================================================== edit cycle

bool GradeProdutos::BeforeColUpdate() { return !encerrarEdicao(); }

GradeEditavel::Atualizacao GradeProdutos::atualizarCelula() {
    // Cancelada stands when there is no current row or the cell is not editable, so nothing is
    // written and no message appears. Recusada is kept for a value that was tried and turned down.
    Atualizacao r = Atualizacao::Cancelada;
    protegido("G3C - BeforeColUpdate (função) ", [&] {
        if (mLinha == 0 || !editavel(mLinha, mColuna)) return;
        const std::string texto = normalizarTextoDigitado(editor().texto);
        // Logged only when normalising turned some other text into "0"; a "0" typed by the user
        // passes without a trace.
        if (texto != editor().texto && texto == "0")
            depurar("Preenchi conteúdo da célula com zero - bk" + std::to_string(mLinha) + " - col" +
                    std::to_string(mColuna));
        if (verificaSalvarValorGrid(texto)) {
            r = Atualizacao::Aceita;
            return;
        }
        depurar("BeforeColUpdate => Não Salva Conteúdo");
        r = Atualizacao::Recusada;
    });
    return r;
}

// Returns true once the value is stored. A plain refusal and an exception share one path
// afterwards: message, reload, old text back in the editor.
bool GradeProdutos::verificaSalvarValorGrid(const std::string& texto) {
    bool ok = false;
    try {
        ok = salvarValorCelula(mLinha, mColuna, texto);
    } catch (const std::exception& e) {
        depurar(rotuloErro("G1CP - verificaSalvarValorGrid ", 5, e.what(), "zezav") + " - bk" +
                std::to_string(mLinha));
        ok = false;
    }
    if (ok) return true;
    // The message service may be null, in which case the refusal goes on without a message. The
    // message and the reload are protected separately, so each has its own error label.
    if (mMensagem) protegido("G1CP - verificaSalvarValorGrid ", [&] {
        mMensagem->exibeMensagemErro("000010", Botao::cEXCLAMACAO);
    });
    // The store has put back the cell and every cell computed from it: the grid shows the
    // content again, and the editor the cell's old text.
    protegido("G1CP - recarregarValoresGrid ", [&] { recarregarValoresGrid(); });
    // Must follow the reload: until then the array may not reflect what the store now holds for
    // this cell.
    textoEditor(mCalculoProduto[static_cast<std::size_t>(mLinha)][static_cast<std::size_t>(mColuna)]);
    return false;
}

// Turns grid coordinates into the store's month, content column and content line. Grid column 4 is
// content column 3 with F = 2, but 2 with F = 3, and the line number comes from the controller,
// not from the row itself.
bool GradeProdutos::salvarValorCelula(int linha, int coluna, const std::string& texto) {
    const int mes = 1, k = colunaConteudo(coluna);
    const int n = numeroDoTexto(mControlador.NumeroLinhaConteudo(linha));
    if (k <= 0 || n <= 0) return false;
    const TipoColunaProduto tipo = tipoColuna(mConfig, coluna);
    // A column without a type has nothing to write, and this counts as success so that leaving it
    // raises no refusal.
    if (tipo == TipoColunaProduto::Nenhum) return true;
    const auto formatado = textoArmazenado(tipo, texto);
    // No formatted text means the input does not fit the column's type; it is refused before the
    // store is touched.
    if (!formatado) return false;
    auto& objetos = mControlador.ObjetoUnicoTela();
    if (objetos.Count() < 1) return false;
    bool ok = true;
    // ok goes in as true and is handed back as the store's verdict, so a refusal there reaches the
    // user like a format error.
    objetos.Item(1)->Valores(mes, k, n, *formatado, ok);
    return ok;
}

void GradeProdutos::aposAtualizacao() {
    protegido("G1CP - GrdProduto - AfterColUpdate ", [&] {
        // The move first, then the reload: the grid is refreshed with the cursor in place.
        const TeclaPendente p = consumirTecla();
        // Key 0 means no navigation key was waiting, as when the edit was ended by a click or by
        // the shell; the cursor is then left alone.
        if (p.tecla != 0) MoveParaCelula(p.tecla, p.shift);
        recarregarValoresGrid();
    });
}

// ==================================================================== display

std::string GradeProdutos::textoCelula(int linha, int coluna) const {
    // Wider than the bounds in estado: the code, description and unit columns have text although
    // they have no state.
    if (linha < 1 || linha > mN || coluna < 0 || coluna >= mConfig.colunas) return {};
    return mCalculoProduto[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

std::string GradeProdutos::textoExibido(int linha, int coluna) const {
    // The zezav:: qualifier is needed because the member of the same name hides the free function
    // that formats by column type. textoCelula itself stays unformatted.
    return zezav::textoExibido(tipoColuna(mConfig, coluna), textoCelula(linha, coluna));
}

std::optional<std::uint32_t> GradeProdutos::corTexto(int, int coluna) const {
    if (coluna < 1) return std::nullopt;
    // "Valor Apurado" in blue, whatever the line's state; the other columns in black.
    const std::string_view cor = coluna == ultimaColunaValor() ? F::cCorLCNA : F::cCorLC;
    // The colour is held as decimal text, and std::stol takes a std::string, not a view, hence the
    // copy. The row is ignored, so a colour applies to the whole column.
    return rgbDeCorWindows(std::stol(std::string(cor)));
}

std::string GradeProdutos::tituloColuna(int coluna) const {
    if (coluna < 0 || coluna >= mConfig.colunas) return {};
    return std::string(mConfig.colunasGrade[static_cast<std::size_t>(coluna)].titulo);
}

int GradeProdutos::larguraColunaTwips(int coluna) const {
    // An unknown column has width 0, matching the empty title it gets from tituloColuna, so
    // neither indexes past the configured columns.
    if (coluna < 0 || coluna >= mConfig.colunas) return 0;
    return mConfig.colunasGrade[static_cast<std::size_t>(coluna)].larguraTwips;
}

int GradeProdutos::digitosInteiros(int coluna) const { return zezav::digitosInteiros(tipoColuna(mConfig, coluna)); }

int GradeProdutos::digitosDecimais(int coluna) const { return zezav::digitosDecimais(tipoColuna(mConfig, coluna)); }

}  // namespace zezav
