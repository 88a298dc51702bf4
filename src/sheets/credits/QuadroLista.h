#pragma once
// The list-sheet form frame without a display: everything a list form does between the user's
// gestures and the sheet's content, so that the desktop form only shows this state and forwards
// the user's clicks, choices and typing.
//
// The frame keeps the edit mode ("" viewing, "INCL" including, "ALTE" altering), the busy flag
// (set while a grid row is shown in the fields, as a scope guard), the grid's array (rows 1..n,
// one per record in list order, column 0 the record's order), its current row, the entry
// fields (CamposLista) and the state of the five buttons. It runs:
//   - Incluir / Alterar: the edit mode, the window locked (menus, toolbar, sheet tree), the
//     field-state rule; Incluir on a list that holds as many records as the sheet's records can
//     number is refused at once ("001470"), before anything is typed;
//   - OK: the entry check (the form's rule set; the first refusal shows its message and keeps
//     everything typed), then the record built from the fields and stored through the
//     controller: a new record is tested, and one whose amounts the sheet refuses is taken out
//     again with its row zeroed through the listeners ("000010"); a changed record replaces the
//     old one in one step, the old one coming back on any failure. The list is renumbered
//     1..n and the grid rebuilt at the stored record;
//   - Cancelar: back to viewing, the current row shown again, nothing stored;
//   - Excluir: "001460" asked, the record removed with its row zeroed, the grid rebuilt;
//   - the grid's click, key and row change, which show the current row in the fields.
// It also says where the keyboard focus goes, so that the user never has to reach for the mouse:
//   - the form's own focus step (the field-state rule's last step, Incluir's field) is kept
//     until its field is usable, and taken the moment it is; meanwhile, after Incluir and
//     Alterar, the first usable field has the focus (the buttons pressed are hidden);
//   - a choice typed in a list (keys in the closed list) moves no focus: the user may go on
//     choosing, and the field the choice opened is the next Tab stop;
//   - after a refusal at OK, the field the message is about (the first usable amount for an
//     amount the sheet refused); after OK, Cancelar or an error, the list, or Incluir when the
//     list is empty.
// A failure inside OK or Excluir leaves the sheet as the content's all-or-nothing steps left it
// and the form back in viewing mode, the window unlocked.
//
// A form is a subclass: its fields, grid columns, entry rules, field-state rule (rows of
// RegraCampo), how it shows a grid row in its fields, what a choice starts (the cascade), and
// how it builds its record. QuadroRegistros<R> adds the record cycle for the record kind R
// (E_Credito or E_Retido) over the controller's IRegistrosLista<R>.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/columns/IFonteGrade.h"
#include "sheets/credits/CamposLista.h"
#include "sheets/credits/RegrasEntrada.h"

namespace zezav {

class IControladorLista;

// Incluir on a full list: #1 the sheet, #2 the most records it holds.
inline constexpr std::string_view cMSG_LISTA_CHEIA = "001470";

// A grid column: caption, whether it is shown, width (twips, 0 lets the view decide), whether
// it holds an amount (right-aligned), and its footer.
struct ColunaGrade {
    std::string titulo;
    bool visivel = true;
    int larguraTwips = 0;
    bool valor = false;
};

class QuadroLista;
// A condition of the field-state rule over the form's fields.
using CondicaoCampo = std::function<bool(const QuadroLista&)>;
namespace condicao {
CondicaoCampo sempre();
CondicaoCampo nunca();
// The list field has a choice.
CondicaoCampo escolhido(std::string_view campo);
// The masked field has something typed.
CondicaoCampo preenchido(std::string_view campo);
// The regime list holds that regime.
CondicaoCampo regime(std::string_view regime);
// The period chosen is the statement's month.
CondicaoCampo periodoDoMes();
CondicaoCampo todas(std::vector<CondicaoCampo> condicoes);
CondicaoCampo alguma(std::vector<CondicaoCampo> condicoes);
CondicaoCampo nao(CondicaoCampo condicao);
}  // namespace condicao

// One row of a form's field-state rule. Including: the field is usable when `inclusao` holds
// (always when empty); a field it locks is emptied (a list) or zeroed (an amount) unless
// `mantem` holds. Altering: usable when `alteracao` holds (never when empty); a locked field
// keeps what the record holds, unless `limpaNaAlteracao` (an amount the record's key forbids).
// Rows run in table order, so a list emptied by one row locks the rows that need its choice.
struct RegraCampo {
    std::string campo;
    CondicaoCampo inclusao;
    CondicaoCampo alteracao;
    CondicaoCampo mantem;
    bool limpaNaAlteracao = false;
};

// The buttons of the frame.
struct EstadoBotoes {
    bool incluirVisivel = true, alterarVisivel = true, excluirVisivel = true;
    bool alterarHabilitado = false, excluirHabilitado = false;
    bool okVisivel = false, okHabilitado = false, cancelarVisivel = false;
};

class QuadroLista : public IFonteGrade {
public:
    ~QuadroLista() override;
    QuadroLista(const QuadroLista&) = delete;
    QuadroLista& operator=(const QuadroLista&) = delete;

    // ---------------------------------------------------------------- what the display reads
    const std::string& tag() const { return mTag; }
    const std::string& numeroFicha() const { return mNumeroFicha; }
    const std::string& modo() const { return mModo; }
    bool emEdicao() const { return !mModo.empty(); }
    bool ocupado() const { return mOcupado; }
    const std::vector<DefinicaoCampo>& definicoes() const { return mDefinicoes; }
    const DefinicaoCampo* definicao(std::string_view nome) const;
    const EstadoCampo& campo(std::string_view nome) const;
    bool temCampo(std::string_view nome) const;
    const EstadoBotoes& botoes() const { return mBotoes; }
    const std::vector<ColunaGrade>& colunas() const { return mColunas; }
    // Current grid row (0 when none) and whether the grid can be used.
    int linhaAtual() const { return mLinhaAtual; }
    bool gradeHabilitada() const { return mGradeHabilitada; }
    // The array's cell; "" outside it.
    const std::string& celula(int linha, int coluna) const;
    // The footer of a column ("" when none).
    virtual std::string rodape(int coluna) const { return {}; }
    bool temRodape() const { return mTemRodape; }
    // The control that should take the focus now (taken once), "" for none: a field's name, or
    // cFOCO_INCLUIR or cFOCO_GRADE (the list).
    static constexpr std::string_view cFOCO_INCLUIR = "Incluir";
    static constexpr std::string_view cFOCO_GRADE = "Grade";
    std::string focoPedido();
    // True while the window is locked for an edit.
    bool janelaTravada() const { return mJanelaTravada; }
    // The order of the row last shown in the fields.
    const std::string& ordemAtual() const { return mStrOrdem; }
    // What the entry check reads now.
    CamposEntrada camposEntrada() const;
    ContextoEntrada contextoEntrada() const;

    // IFonteGrade: the array, its captions and widths.
    int linhasGrade() const override { return static_cast<int>(mMatriz.size()); }
    int colunasGrade() const override { return static_cast<int>(mColunas.size()); }
    std::string textoCelula(int linha, int coluna) const override { return celula(linha, coluna); }
    std::string tituloColuna(int coluna) const override;
    bool colunaVisivel(int coluna) const override;
    int larguraColunaTwips(int coluna) const override;
    // Text columns show their whole text as a tip (a long caption the column cuts).
    bool comDica(int coluna) const override;
    // Amounts right, texts left.
    Alinhamento alinhamentoColuna(int coluna) const override;

    // ---------------------------------------------------------------- what the controller calls
    // The sheet's records into the grid (renumbered 1..n), row 1 shown.
    void CarregarConteudo();
    // The form is being unloaded: an edit in course is dropped and the window unlocked now,
    // while the controller still exists; nothing reaches the controller afterwards.
    void encerrar();
    bool encerrado() const { return mEncerrado; }

    // ---------------------------------------------------------------- the user's gestures
    void incluir();
    void alterar();
    void ok();
    void cancelar();
    void excluir();
    // A choice in a list of an enabled list: nothing when it is the choice it already had;
    // otherwise the form's cascade and the field-state rule. `digitada`: made with the keys in
    // the closed list (the focus stays in the list).
    void escolher(std::string_view nome, int indice, bool digitada = false);
    // An amount typed into an enabled field: False (nothing kept) outside the field's bounds.
    bool editarValor(std::string_view nome, std::optional<Decimal> valor);
    // The digits of a masked field as typed.
    void editarDigitos(std::string_view nome, std::string digitos);
    // The focus left a field (the masked fields' early checks).
    void sair(std::string_view nome);
    // The grid: a click; a key (True when the grid should drop it); the user moved to a row.
    void cliqueGrade();
    bool teclaGrade();
    void mudarLinha(int linha);

protected:
    QuadroLista(IControladorLista& controlador, std::string tag);

    // The form's fields, grid and tables; set by the subclass's constructor.
    void definirCampos(std::vector<DefinicaoCampo> definicoes);
    void definirColunas(std::vector<ColunaGrade> colunas, bool rodape = false);
    // ordemFoco: the field-state rule's last step gives the focus to the first usable field of
    // the list; with focoAguardado, to its first field at every run, usable or not (the focus
    // then waits until it is).
    void definirRegrasEstado(std::vector<RegraCampo> regras, std::vector<std::string> ordemFoco,
                             bool focoAguardado = false);
    void definirRegrasEntrada(const ConjuntoRegras* regras) { mRegrasEntrada = regras; }

    // A field to change (the form's own changes).
    EstadoCampo& alterarCampo(std::string_view nome);
    IControladorLista& controlador() const { return mControlador; }
    const std::vector<std::vector<std::string>>& matriz() const { return mMatriz; }
    // Asks for the focus on a field (taken once the field is usable).
    void pedirFoco(std::string nome) { mFocoPedido = std::move(nome); }
    // Asks for the focus on the field a refusal is about: that field when usable, else the next
    // usable one in the form's order; "" for the first usable amount.
    void pedirFocoRecusa(std::string_view nome);
    // Trace and (test build) box of a trapped failure.
    void relatarErro(const std::string& rotulo, const std::exception* erro) const;
    // Shows a message of the table, with the substitutes of its marks #1 and #2.
    int mensagem(const std::string& codigo, int estilo, std::optional<std::string> substituto1 = {},
                 std::optional<std::string> substituto2 = {}) const;
    // The early check of a masked field (a CNPJ or a date) the focus leaves: nothing for an empty
    // field; the field-state rule for a valid value; the code (when there is one) for any other.
    // The focus is not held and what was typed stays: OK checks it again.
    void checarMascara(std::string_view nome, std::string_view codigo);

    // A cell of a grid row ("" outside it), and an amount cell as its field takes it back.
    static const std::string& textoDaLinha(const std::vector<std::string>& linha, std::size_t coluna);
    static std::optional<Decimal> valorDaLinha(const std::vector<std::string>& linha, std::size_t coluna);

    // ---------------------------------------------------------------- what a form gives
    // A grid row into the fields (the frame has cleared them and set the busy flag).
    virtual void mostrarLinha(const std::vector<std::string>& linha) = 0;
    // The cascade after a choice (the field-state rule runs after it).
    virtual void aoEscolher(std::string_view nome) {}
    // After an amount was typed.
    virtual void aoEditarValor(std::string_view nome) {}
    // The focus left a masked field.
    virtual void aoSair(std::string_view nome) {}
    // Incluir and Alterar, after the field-state rule.
    virtual void aoIncluir() {}
    virtual void aoAlterar() {}
    // An extra condition of OK (the credits of the month lock OK while their total is refused).
    virtual bool okPermitido() const { return true; }
    // The field-state rule; by default the rows of definirRegrasEstado.
    virtual void atualizaEstadoCampos();

    // ---------------------------------------------------------------- the record cycle
    virtual int quantidadeRegistros() const = 0;
    // The most records the sheet holds (0 for no limit): Incluir is refused at it.
    virtual int maximoRegistros() const { return 0; }
    // The grid row of the i-th record (1-based), column 0 its order.
    virtual std::vector<std::string> linhaRegistro(int i) const = 0;
    virtual void renumerar() = 0;
    // Stores the entry (a new record, or the current one changed); the stored record's position,
    // 0 when the sheet refused it (the sheet then holds what it held before).
    virtual int gravar(const CamposEntrada& entrada) = 0;
    // Removes the current record (its order), its row zeroed first. False when it was not removed.
    virtual bool remover(const std::string& ordem) = 0;
    // The statement's values the checks read.
    virtual ContextoEntrada lerContexto() const;

    // Empties the fields: lists without a choice (the dependent lists emptied), amounts zero,
    // masked fields empty; Alterar and Excluir disabled. `limpaLista` says which lists keep their
    // items (the first list of a cascade keeps them).
    virtual void limpaCampos();
    // The lists whose items stay when the fields are cleared.
    std::vector<std::string> mListasFixas;

private:
    class Ocupado;
    void carregaGrade(int linha);
    void carregaInformacoes(int linha);
    void habilitaEdicao();
    void desabilitaCampos();
    void restauraBotoes();
    void travarJanela(bool travar);
    void recuperar(const std::string& rotulo, const std::exception* erro);
    // The list renumbered and the grid rebuilt at row 1; with no record, the fields cleared and
    // the focus asked for Incluir.
    void recarregar();
    void aplicarRegra(const RegraCampo& regra);
    bool focoUsavel(std::string_view nome) const;
    // The first usable field from `desde` on in the form's order (wrapping), "" when none.
    std::string campoUsavel(std::string_view desde = {}) const;
    // The list, or Incluir when the list is empty.
    void pedirFocoLista();

    IControladorLista& mControlador;
    std::string mTag;
    std::string mNumeroFicha;
    std::vector<DefinicaoCampo> mDefinicoes;
    std::vector<EstadoCampo> mEstados;
    std::vector<ColunaGrade> mColunas;
    bool mTemRodape = false;
    std::vector<RegraCampo> mRegrasEstado;
    std::vector<std::string> mOrdemFoco;
    bool mFocoAguardado = false;
    const ConjuntoRegras* mRegrasEntrada = nullptr;
    std::vector<std::vector<std::string>> mMatriz;  // rows 1..n as [0..n-1]
    int mLinhaAtual = 0;
    bool mGradeHabilitada = false;
    std::string mStrOrdem;
    std::string mModo;
    bool mOcupado = false;
    bool mJanelaTravada = false;
    bool mEncerrado = false;
    EstadoBotoes mBotoes;
    // The focus asked for (it waits while its control is not usable), and where the focus goes
    // meanwhile (once).
    std::string mFocoPedido;
    std::string mFocoInterino;
};

}  // namespace zezav
