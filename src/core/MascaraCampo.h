#pragma once
// The mask of a masked input field: digit places "9" and literal characters, a literal written
// "\x" when it could be read as a place (so "99\/99\/\2\0\0\9" is a date whose year is fixed).
//
// A masked field holds two readings of what was typed: its value, the characters of the places
// only ("1503"), and its text, the value laid into the mask with its literals ("15/03/2009").
// The desktop field and the dialogs' rules both read a field through this class, so the rules
// are tested on values and the field only shows them.

#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class MascaraCampo {
public:
    // The CNPJ: fourteen digits shown as 00.000.000/0000-00.
    static constexpr std::string_view cMASCARA_CNPJ = "99.999.999/9999-99";
    // A whole date typed as DDMMAAAA, shown as DD/MM/AAAA.
    static constexpr std::string_view cMASCARA_DATA = "99\\/99\\/9999";
    // Character of a place without a typed character.
    static constexpr char cBRANCO = ' ';

    explicit MascaraCampo(std::string_view mascara = cMASCARA_DATA);

    // A date typed as day and month only, the year fixed as literals: for "2009",
    // "99\/99\/\2\0\0\9". A year text that is not four digits gives the whole-date mask.
    static std::string formataMascaraAno(std::string_view ano);

    const std::string& mascara() const { return mMascara; }
    // Number of digit places.
    int posicoes() const { return mPosicoes; }
    // The text shown for a value: literals in their places, the value's characters in the digit
    // places in order, a blank in a place the value does not reach. Characters beyond the
    // places are dropped.
    std::string texto(std::string_view valor) const;
    // The value of a shown text, read place by place (a blank where the text is short), with
    // the blanks at its end dropped: "15/0 /    " gives "150".
    std::string valor(std::string_view texto) const;

    // The positions in the text of the digit places, in order.
    std::vector<int> lugares() const;

    // Characters other than blanks in a value.
    static int preenchidos(std::string_view valor);

    // The place the caret goes to after a click on place `lugar` (the number of places for a
    // click past the last one) of a field holding `digitos`, one character per place. A click
    // beyond what is typed puts the caret on the first empty place after it, so that digits
    // typed there are all kept; a click within it stays where it fell.
    static int lugarDoClique(std::string_view digitos, int lugar);

private:
    struct Posicao {
        bool digito;
        char literal;
    };
    std::string mMascara;
    std::vector<Posicao> mPosicoesTexto;  // one per character of the text
    int mPosicoes = 0;
};

}  // namespace zezav
