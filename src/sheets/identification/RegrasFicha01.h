#pragma once
// The rules of the initial-data form ("01") without a display: what each read-only line shows
// (or whether it is hidden), the statement-type box with the receipt field, the credit-method
// options, and the receipt field's check with its last accepted value.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class S_CNPJ;
class S_Calendario;

// Reads a property of sheet "01" by name (the controller's gets).
using LeitorFicha01 = std::function<std::string(std::string_view nome)>;

// One read-only line: its control, whether it is shown, and its text (the control's caption
// with the value appended).
struct LinhaFicha01 {
    std::string_view controle;
    bool visivel = true;
    std::string texto;
    bool operator==(const LinhaFicha01&) const = default;
};

struct ExibicaoFicha01 {
    // The read-only lines in filling order, from lblCNPJ to lblDescontoCreditosSucedidas.
    std::vector<LinhaFicha01> linhas;
    // "Demonstrativo Retificador" marked, and then the receipt frame shown with this text in the
    // field (twelve digits, or empty).
    bool retificador = false;
    std::string recibo;
    // The method frames shown; the option selected (0: none); option 1 shown; the caption under
    // option 1.
    bool metodoVisivel = false;
    int metodoSelecionado = 0;
    bool opcao1Visivel = false;
    std::string incidencia;

    // The line of a control (nullptr when there is none).
    const LinhaFicha01* linha(std::string_view controle) const;
};

// Everything the form shows, from the sheet's values. Never throws: a code the tables do not
// know shows its line without a description.
ExibicaoFicha01 montarExibicaoFicha01(const LeitorFicha01& ler, S_CNPJ& cnpj, S_Calendario& calendario);

// Captions of the method options and of the two texts under option 1.
inline constexpr std::string_view cINCIDENCIA_TOTAL = "Vinculados à Receita Auferida no Mercado Interno e de Exportação";
inline constexpr std::string_view cINCIDENCIA_PARCIAL =
    "Vinculados à Receita Auferida no Mercado Interno com ou sem Receita de Exportação";

// The credit-method options while the shell commits a field before a command (saindoDoCampo):
// a focus change then must not choose a method.
struct OpcoesMetodo {
    // The value a click on option n (1 to 3) writes; empty while the shell commits.
    static std::string clique(int n, bool saindoDoCampo);
    // Whether option n, just focused, must be deselected again.
    static bool desfazerAoFocar(bool saindoDoCampo, std::string_view metodoArmazenado);
};

// The receipt-number field: twelve digits with their two check digits, or nothing.
class CampoRecibo {
public:
    // Accepted: only blanks, or twelve characters other than blanks that pass the receipt check.
    static bool valido(std::string_view valor);
    // The check on leaving: accepted, the value becomes the last accepted one; refused, the
    // field must show the last accepted value again (ultimoAceito()).
    bool validar(std::string_view valor);
    const std::string& ultimoAceito() const { return mUltimoAceito; }
    void ultimoAceito(std::string valor) { mUltimoAceito = std::move(valor); }
    // What is stored: the first ten characters once every blank is removed.
    static std::string valorArmazenado(std::string_view valor);
    // What the field shows for a stored number: the ten digits with their two check digits;
    // empty when that has the value 0 (or the stored text is not ten digits).
    static std::string textoExibido(std::string_view armazenado);

private:
    std::string mUltimoAceito;
};

}  // namespace zezav
