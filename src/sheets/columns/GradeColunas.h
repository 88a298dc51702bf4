#pragma once
// The monthly grid of a line-and-column sheet, without a display: the one-, two- and
// three-column forms and the credit-type form of sheets "14" and "24" are its configurations.
//
// It keeps the sheet array (rows 1..N, one per line of the sheet; column 0 the line's text,
// column 1 the state symbol of the month shown, columns K*(m-1)+k+1 the values of month m,
// sheet column k), the line map (line number -> grid row), the line states read once from the
// controller at load, the month shown, and, through GradeEditavel, the current cell, the
// editor and the pending key. It decides every move of the cursor, runs the commit of an
// edited cell through the controller and reloads the array from the content after every
// committed or refused edit, so the grid never shows what the store does not hold.
//
// The month shown always follows the cursor: whatever moves the current cell into another
// month's column (a step, an arrow, a click) shows that month, its symbols and colours.
//
// The controller and the message service are not owned; both outlive the grid.

#include <memory>
#include <string>
#include <vector>

#include "sheets/columns/ConfiguracaoGrade.h"
#include "sheets/columns/GradeEditavel.h"
#include "sheets/columns/IControladorColunas.h"

namespace zezav {

class S_Mensagem;

class GradeColunas : public GradeEditavel {
public:
    GradeColunas(VarianteGrade variante, IControladorColunas& controlador, DadosGrade dados,
                 std::shared_ptr<S_Mensagem> mensagem);

    const ConfiguracaoGrade& configuracao() const { return mConfig; }
    const DadosGrade& dados() const { return mDados; }
    int colunasPorMes() const { return mK; }
    int meses() const { return mM; }
    // The value column count, K * M.
    int colunasValor() const { return mK * mM; }
    // The month shown, 0-based (the month scroll bar's value).
    int mesExibido() const { return mMes; }
    // The grid row of a line number; 0 for a number no line bears (or outside 0..L).
    int linhaDoNumero(int numero) const;
    // The line state of a row in a value column (the state index is coluna - 1); "" outside.
    const std::string& estado(int linha, int coluna) const;

    // ------------------------------------------------------------ the form's steps
    // Load: array and line map, states, values, the month scroll bar at the first month,
    // symbols. A line numbered above the content's line count gets no map entry (traced).
    void carregar();
    // First activation: the first row (the first credit type's block), moved off a locked line.
    // Later calls do nothing.
    void ativar();
    // Reloads every value cell whose state is not "LNC" from the content.
    void CarregarConteudo();
    // The symbol column for the month shown.
    void atualizarColunaSimbolos();
    // Commits the cell being edited (the shell's commit before a command, closing the form).
    // True when the update was cancelled (the value refused); False when it went in or when
    // nothing was being edited.
    bool BeforeColUpdate();
    // The month scroll bar moved to month v (0-based) by the user: the edit in progress is
    // ended, and the cursor goes to the same sheet column of that month.
    void definirMes(int v);

    // Carries out one navigation key (key code, shift mask) as the key handler or the
    // after-update step asks.
    void moveParaCelula(int tecla, int shift);
    void ProximaCelula();
    void AnteriorCelula();
    void posicionarCelulaEditavel(int linha, int coluna, int ultima);

    // Row searches: 0 when none is found (see each form's rules); the editable-row searches are
    // GradeEditavel's.
    int obterPrimeiraLinhaConteudo(int coluna, int ultima) const;
    int obterProximaLinhaConteudo(int linha, int coluna, int ultima) const;
    int obterUltimaLinhaConteudo(int coluna, int ultima) const;
    // Block searches of sheets "14" and "24" (blocks of 14 rows, group of row r = r \ 14).
    static int obterPrimeiraLinhaBloco(int linha);
    static int obterTerceiraLinhaBloco(int linha);
    int obterProximaLinhaConteudoBloco(int linha, int coluna, int ultima) const;
    int obterLinhaEditavelAnteriorBloco(int linha, int coluna) const;
    int obterUltimaLinhaEditavelBloco(int coluna, int desde) const;

    // ------------------------------------------------------------ credit-type list
    const std::vector<TipoCreditoGrade>& tiposCredito() const { return mDados.tiposCredito; }
    // The entry the list shows selected; -1 before the first activation.
    int tipoCreditoSelecionado() const { return mTipoSelecionado; }
    // A list entry picked: the edit in progress ends, the block of the entry's code (through the
    // line map) comes to the top of the screen and the cursor to its first typed line. A refused
    // edit, or a code whose block the sheet lacks, keeps everything as it was.
    void selecionarTipoCredito(int posicao);

    // ------------------------------------------------------------ layout
    const TitulosGrade& titulos() const { return mTitulos; }
    // Width of the grid in twips (one-column rule: wider with more than 22 lines).
    int larguraGradeTwips() const;

    // ------------------------------------------------------------ IFonteGrade
    int linhasGrade() const override { return mN; }
    int colunasGrade() const override { return colunasValor() + 2; }
    std::string textoCelula(int linha, int coluna) const override;
    std::string textoExibido(int linha, int coluna) const override;
    std::optional<std::uint32_t> corTexto(int linha, int coluna) const override;
    bool editavel(int linha, int coluna) const override;
    std::string tituloColuna(int coluna) const override;
    std::string tituloGrupo() const override { return mTitulos.cabecalho; }
    bool colunaVisivel(int coluna) const override;
    int larguraColunaTwips(int coluna) const override;

    // ------------------------------------------------------------ IGradeInterativa
    std::string estadoCelula(int linha, int coluna) const override { return estado(linha, coluna); }
    bool KeyDown(int tecla, int shift) override;
    void cliqueCelula(int linha, int coluna) override;
    void cliqueDireito() override;

protected:
    Atualizacao atualizarCelula() override;
    void aposAtualizacao() override;
    void aoMudarCelula() override;

private:
    bool tratarTecla(int tecla, int shift);
    bool encerrarOuMover(int tecla);
    void moverColuna(int coluna, int linha);
    bool colunaOculta(int coluna) const;
    // The value column next to c in a direction that the grid shows, or 0.
    int colunaVizinha(int coluna, int sentido) const;
    int mesDaColuna(int coluna) const { return (coluna - 2) / mK; }
    bool digitado(int linha, int coluna) const;
    bool verificaSalvarValorgrdFicha(const std::string& texto);
    bool salvarValorCelula(int linha, int coluna, const std::string& texto);
    std::string rotulo(std::string_view rotina) const;

    const ConfiguracaoGrade& mConfig;
    IControladorColunas& mControlador;
    DadosGrade mDados;
    std::shared_ptr<S_Mensagem> mMensagem;
    TitulosGrade mTitulos;
    int mK, mM, mN = 0, mL = 0;
    int mMes = 0;
    int mTipoSelecionado = -1;
    bool mPrimeiraAtivacao = false;
    // Rows 0..N, columns 0..K*M+1; row 0 is never shown.
    std::vector<std::vector<std::string>> mFicha;
    // Entries 0..L: the grid row of each line number, 0 where no line bears it.
    std::vector<int> mMapaLinhas;
    // Rows 0..N, state indexes 0..K*M: the states as the controller gave them at load.
    std::vector<std::vector<std::string>> mEstados;
};

}  // namespace zezav
