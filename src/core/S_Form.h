#pragma once
// Service: input filters and number formats. One process-wide instance, reached through F_Servicos.
//
// The key filters are pure functions of the key, the editor's state and the limits: they say
// whether the key passes, is swallowed or is replaced, and give the editor's new state. The
// desktop layer (core/teclado/ui/FiltroTeclasQt) reads a line edit into that state and applies the
// answer, so every rule is tested without a display.
//
// Number texts: the model keeps amounts, quantities and rates as texts with the decimal comma
// and no thousands marks ("1234,50"); the screen shows thousands dots ("1.234,50"). The
// conversions are exact (Decimal), rounding half away from zero.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Depuracao.h"

namespace zezav {

class S_Credito;
class S_Ficha;
class S_Produto;

// The cell editor of an amount grid, told by role.
struct EstadoEditorValor {
    bool temLinhaAtual = true;  // the grid has a current row
    bool editando = true;       // the current cell is being edited
    std::string texto;          // the current cell's text
    int inicioSelecao = 0;      // characters before the cursor (0-based)
    int tamanhoSelecao = 0;     // selected characters after it
};

// What a press of the left button does in an amount field. While the field's whole text is
// selected (as Tab, the program's focus, a message or the opening of an editor leave it), the
// first press keeps the selection, so that the digits typed next replace the amount; a later
// press places the caret. The second press of a double click goes with the press before it. A
// key typed, or the focus coming or going, starts over.
class CliqueCampoValor {
public:
    // A press (segundoDeDuplo: the second press of a double click); True when it keeps the
    // selection, and the field must not act on it.
    bool pressionar(bool textoTodoSelecionado, bool segundoDeDuplo);
    // True while the last press was kept: its release and its drag must not act either.
    bool retido() const { return mRetido; }
    void recomecar() {
        mPrimeiroTomado = false;
        mRetido = false;
    }

private:
    bool mPrimeiroTomado = false;
    bool mRetido = false;
};

// Answer of a key filter: the key to let through (0 when swallowed; a full stop may come back
// as a comma) and the editor's state afterwards.
struct DecisaoTecla {
    int tecla = 0;
    EstadoEditorValor estado;
};

// Answer of the identification-field filter.
struct DecisaoCampo {
    int tecla = 0;              // 0 when swallowed
    bool proximoCampo = false;  // Enter: move the focus to the next field
    bool limparTexto = false;   // Escape on a plain text box: empty it
};

// A sheet title shown on one or two labels.
struct DivisaoTitulo {
    std::string titulo1;
    bool alteraTitulo2 = false;
    std::string titulo2;
    int esquerdaTitulo2Twips = -1;  // -1: position unchanged
};

class S_Form {
public:
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }

    static constexpr std::int16_t vbMenuButton() { return 93; }
    static constexpr std::int16_t cTIPO_CAMPO_TEXTO() { return 1; }
    static constexpr std::int16_t cTIPO_CAMPO_NUMERO() { return 2; }
    // The editable line states (typed; calculated but editable; carried but editable).
    static constexpr std::string_view cLC = "LC", cLCA = "LCA", cLTA = "LTA";

    // Key filter of an amount cell: digits before and after one decimal comma within the
    // limits, no sign, no thousands dots while typing, only on editable lines. A key that
    // replaces a selection (a digit, Backspace) is judged by the text it leaves. A digit typed
    // into the integer part of a text whose integer part is a lone zero ("0,00") takes the
    // zero's place ("5,00"): an amount never keeps a leading zero. The state
    // returned keeps the cursor and the selection within its text. Any failure swallows the key.
    static DecisaoTecla validaPreenchimentoCelulaGrid(int KeyAscii, const EstadoEditorValor& grdFicha,
                                                      std::string_view tipoLinha, int intParteInteira,
                                                      int intParteDecimal);
    // Removes the thousands dots (and the blanks around) from the editor's text, keeping the cursor.
    static EstadoEditorValor RetiraMascara(EstadoEditorValor editor);

    // Key filter of an identification field (tipoCampo 1 text, 2 number).
    static DecisaoCampo filtraPreenchimento_SimulaTABComEnter(int KeyAscii, int tipoCampo, bool campoTextoPadrao);
    // Swallows Shift+Insert, Alt+F4, Alt alone and F2..F12 (returns 0); F1 is left for the help.
    static int desabilitaTeclasDeAtalhoInvalidas(int KeyCode, int Shift);

    // Model texts from screen texts. Nothing when the text is not a number once the dots are
    // removed (an empty text among them) or is beyond what a number holds, and, for amounts,
    // when the integer part is longer than twelve digits as typed or once rounded to two
    // decimals (out of range: never passed on unformatted).
    static std::optional<std::string> FormataMoedaEmStringSemMascara(std::string_view valorComMascara);
    static std::optional<std::string> FormataQuantidadeEmStringSemMascara(std::string_view valorComMascara);
    // Rates per unit: four decimals.
    static std::optional<std::string> FormataAliquotaEmStringSemMascara(std::string_view valorComMascara);

    // strCampo filled with blanks on the right to intTamanho characters; nothing when it is
    // longer (a field is never cut).
    static std::optional<std::string> completarComBrancos(std::string_view strCampo, int intTamanho);
    static std::string retiraEspacosEmBranco(std::string_view texto);
    // cString without any cChar; unchanged when cChar is not exactly one character.
    static std::string TiraCaracter(std::string_view cString, std::string_view cChar);
    static std::int16_t quantidadeCaracteresPreenchidos(std::string_view strValor);
    static bool campoPreenchido(std::string_view strCodigo);
    static bool campoTotalmentePreenchido(std::string_view strValor, int Tamanho);
    // "SIM" for "1", "NÃO" for "2", "" otherwise.
    static std::string formataCampoSimNao(std::string_view strValor);
    // How a sheet title goes on two labels (TipoIdentacao: 0 one label; 2 or 3 the sheet
    // number's length, which places the second line).
    static DivisaoTitulo atribuirTitulo(std::string_view strTitulo, int TipoIdentacao);

private:
    Rastro mRastro{"S_Form"};
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Ficha> mServicoFicha;
};

}  // namespace zezav
