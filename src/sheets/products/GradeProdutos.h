#pragma once
// The grid of a product calculation form without a display (grdProdutoCadastradoAD and
// grdProdutoCadastradoAU): one row per registered product in code order, row r being content
// line r; columns 0 (hidden code), 1 (code and description), AU 2 (unit of measure), then the
// four value columns of the statement's month - F, the first of them, is 2 (AD) or 3 (AU), and
// grid column c shows content column c - F + 1.
//
// It keeps the array xCalculoProduto and the line states (read once at load), decides every move
// of the cursor (the KeyDown table, the next and previous typed cell with their wraps, Home, End,
// Up, Down, Page Up and Down over ten row and column searches) and runs the commit of an edited
// cell: the text normalised, formatted by column and written into the inner value store (item 1
// of ObjetoUnicoTela) with its acceptance flag. A refused value shows "000010": the store has put
// the cell and everything that followed from it back, the grid shows the content again and the
// editor keeps the old text; the key that ended the edit is dropped. An accepted one carries out
// that key, then reloads the value columns (the computed amounts follow).
//
// Cells outside the value columns are neither typed nor editable; a search that finds no row
// keeps the cursor where it is.

#include <memory>
#include <string>
#include <vector>

#include "sheets/columns/GradeEditavel.h"
#include "sheets/products/ConfiguracaoProdutos.h"
#include "sheets/products/ControladorCalculoProdutos.h"

namespace zezav {

class S_Mensagem;

class GradeProdutos : public GradeEditavel {
public:
    // The controller and the message service outlive the grid.
    GradeProdutos(VarianteProduto variante, IControladorCalculoProdutos& controlador,
                  std::shared_ptr<S_Mensagem> mensagem);

    const ConfiguracaoCalculoProdutos& configuracao() const { return mConfig; }
    // The first value column (F) and the last one.
    int primeiraColunaValor() const { return mConfig.deslocamento + 1; }
    int ultimaColunaValor() const { return mConfig.deslocamento + 4; }
    // The line state of a cell ("" outside the grid's value columns).
    const std::string& estado(int linha, int coluna) const;
    bool digitado(int linha, int coluna) const;

    // ---------------------------------------------------------------- the form's steps
    // Load: the product lines (AtribuirMesesELinhas), the states, the values (CarregarConteudo).
    void carregar();
    // First activation: row 1, moved off a cell the user may not type into. Later calls do
    // nothing.
    void ativar();
    // Reloads the value cells whose state holds a value (recarregarValoresGrid).
    void recarregarValoresGrid();
    // The form's public commit (the shell before a command, closing): True when the update was
    // cancelled (the value refused); False when it went in or nothing was being edited.
    bool BeforeColUpdate();

    // ---------------------------------------------------------------- cursor
    void MoveParaCelula(int tecla, int shift);
    void ProximaCelula();
    void AnteriorCelula();
    void posicionarCelulaEditavel(int linha, int coluna, int ultimaLinha);

    // Row searches (0 when none; the editable-row searches are GradeEditavel's) and column
    // searches (F when none), as the moves use them.
    int obterPrimeiraLinhaConteudo(int coluna, int ultimaLinha) const;
    int obterUltimaLinhaConteudo(int coluna, int linhaInicial) const;
    int obterProximaLinhaConteudo(int linha, int coluna, int ultimaLinha) const;
    int obterProximaColunaConteudo(int linha, int coluna, int ultimaColuna) const;
    int obterUltimaColunaConteudo(int linha) const;
    int obterColunaConteudoAnterior(int linha, int coluna) const;

    // ---------------------------------------------------------------- IFonteGrade
    int linhasGrade() const override { return mN; }
    int colunasGrade() const override { return mConfig.colunas; }
    std::string textoCelula(int linha, int coluna) const override;
    std::string textoExibido(int linha, int coluna) const override;
    std::optional<std::uint32_t> corTexto(int linha, int coluna) const override;
    bool editavel(int linha, int coluna) const override;
    bool comDica(int coluna) const override { return coluna == 1; }
    std::string tituloColuna(int coluna) const override;
    bool colunaVisivel(int coluna) const override { return coluna > 0 && coluna < mConfig.colunas; }
    int larguraColunaTwips(int coluna) const override;
    int colunaExpandida() const override { return 1; }
    Alinhamento alinhamentoColuna(int coluna) const override {
        return coluna <= 1 ? Alinhamento::Esquerda
                           : coluna < primeiraColunaValor() ? Alinhamento::Centro : Alinhamento::Direita;
    }

    // ---------------------------------------------------------------- IGradeInterativa
    std::string estadoCelula(int linha, int coluna) const override { return estado(linha, coluna); }
    int digitosInteiros(int coluna) const override;
    int digitosDecimais(int coluna) const override;
    bool KeyDown(int tecla, int shift) override;
    void cliqueCelula(int linha, int coluna) override;
    void cliqueDireito() override;

protected:
    Atualizacao atualizarCelula() override;
    void aposAtualizacao() override;
    void aoMudarCelula() override;

private:
    bool tratarTecla(int tecla, int shift);
    // A navigation key: carried out now, or kept and the edit ended.
    void moverOuEncerrar(int tecla, int shift, bool comShift);
    bool verificaSalvarValorGrid(const std::string& texto);
    bool salvarValorCelula(int linha, int coluna, const std::string& texto);
    int colunaConteudo(int coluna) const { return coluna - mConfig.deslocamento; }

    const ConfiguracaoCalculoProdutos& mConfig;
    IControladorCalculoProdutos& mControlador;
    std::shared_ptr<S_Mensagem> mMensagem;
    int mN = 0;
    bool mPrimeiraAtivacao = false;
    // Rows 0..N, columns 0..colunas - 1; row 0 is never shown.
    std::vector<std::vector<std::string>> mCalculoProduto;
    // Rows 0..N, content columns 0..4.
    std::vector<std::vector<std::string>> mEstados;
};

}  // namespace zezav
