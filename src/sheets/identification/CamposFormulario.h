#pragma once
// The plain fields of the registration-data ("02") and representative ("03") forms as data: for
// each text field its control, the controller property it writes when left, its label, its
// limit (the width of the property in the stored record, so a save never cuts or shifts it),
// its key filter and what leaving does to its text. Also the street-type and state lists.

#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class S_UF;

// What leaving a field does to its text before writing it.
enum class SaidaCampo {
    Aparado,     // leading and trailing blanks removed, shown again so
    Inalterado,  // written as typed
    SemBrancos   // every blank removed (the masked fields)
};

struct CampoTextoFicha {
    std::string_view controle;
    std::string_view propriedade;
    std::string_view rotulo;
    int limite;
    int filtro;  // S_Form::cTIPO_CAMPO_TEXTO or cTIPO_CAMPO_NUMERO
    SaidaCampo saida;
};

// The text fields in tab order.
const std::vector<CampoTextoFicha>& camposTextoFicha02();
const std::vector<CampoTextoFicha>& camposTextoFicha03();
// The field of a control (nullptr when none).
const CampoTextoFicha* campoTexto(const std::vector<CampoTextoFicha>& campos, std::string_view controle);

// The text a field writes when left.
std::string textoAoSair(SaidaCampo saida, std::string_view texto);

// The street-type list shows the table's names; the sheet keeps a name in upper case without
// accents. The entry to select for a stored value: the first whose name so written equals it
// exactly; -1 when none (the list stays without a selection and nothing is written).
int indiceTipoLogradouro(const std::vector<std::string>& nomes, std::string_view armazenado);
// What leaving the list writes: the selected name in upper case without accents; "" for none.
std::string tipoLogradouroAoSair(std::string_view nomeSelecionado);

// The state lists: a blank entry, then the 27 state codes in the service's order.
std::vector<std::string> listaUF(S_UF& ufs);
// The entry equal to the stored code (the blank one for ""); -1 when none.
int indiceUF(const std::vector<std::string>& lista, std::string_view armazenado);

}  // namespace zezav
