#pragma once
// The two CPF fields of the representative form ("03") without a display: element 0 is the
// legal representative's, element 1 that of the person responsible.
//
// A CPF is checked when its eleventh digit is typed and when the field is left; a refusal shows
// "030050" and puts back the field's restore text (its text on entry, or the last CPF accepted in
// it). Leaving the representative's field with an accepted CPF other than the stored one shows
// "030060". Each field keeps its own restore text, so the order in which the desktop reports the
// focus of the two fields cannot mix them; values the form sets while it fills are not checked
// (a stored CPF that fails the check is the verification's to report).

#include <array>
#include <string>
#include <string_view>

namespace zezav {

inline constexpr std::string_view cMSG_CPF_INVALIDO = "030050";
inline constexpr std::string_view cMSG_CPF_REPRESENTANTE_ALTERADO = "030060";

class CamposCPF {
public:
    // What a check answers: accepted or not, the message to show ("" none; "030050" with the
    // style of a stop sign, "030060" with that of an information), and after a refusal the text
    // the field shows again.
    struct Resultado {
        bool aceito = true;
        std::string mensagem;
        std::string restaurado;
        bool operator==(const Resultado&) const = default;
    };

    // The check itself: only blanks, or eleven characters other than blanks that pass the CPF
    // check.
    static bool valido(std::string_view valor);

    // The field received the focus: its restore text becomes its value, trimmed.
    void receberFoco(int elemento, std::string_view valor);
    // The user changed the value: with eleven characters other than blanks it is checked now.
    Resultado alterar(int elemento, std::string_view valor);
    // The field is being left. cpfArmazenado is the stored CPF of the representative (element 0).
    Resultado validar(int elemento, std::string_view valor, std::string_view cpfArmazenado);
    // What the field writes when left: the value without blanks.
    static std::string valorArmazenado(std::string_view valor);

    const std::string& restauracao(int elemento) const { return mRestauracao.at(static_cast<std::size_t>(elemento)); }

private:
    Resultado recusar(int elemento) const;

    std::array<std::string, 2> mRestauracao;
};

}  // namespace zezav
