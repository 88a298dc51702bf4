#pragma once
// The checks of the identification sheets "01", "02" and "03", kept as data.
//
// A rule is a row: its order, the message code, the rule it is the "else" of (it runs only when
// that rule ran and did not fire; 0 for none) and its test over the sheet's fields. The tests
// are the field tests of the registration data (filled, complete, length, all zeros, numeric,
// ...), named once below. The two persons of sheet "03" share one group of rows, with a code
// per person (an empty code: the person has no such rule). Items name no month, no column and
// take the default line of their message.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class ContextoVerificacao;
class E_FichaDadosCadastrais;
class E_FichaDadosIniciais;
class Ficha;
class S_CNPJ;

// ------------------------------------------------------------------------------ field tests
namespace teste_campo {
// At least one character other than a blank.
bool preenchido(std::string_view texto);
// Exactly n characters other than blanks.
bool completo(std::string_view texto, int n);
// Characters, blanks included.
int comprimento(std::string_view texto);
// The text preceded by as many "0" as make it largura characters equals largura zeros (the empty
// text does; a text longer than largura never does).
bool todosZeros(std::string_view texto, int largura);
// Filled and not all zeros.
bool naoZero(std::string_view texto, int largura);
// The whole text reads as a number: blanks at either end, a sign, digits with at most one
// decimal separator.
bool numerico(std::string_view texto);
// Contains "@" and "." (anywhere, in any order).
bool correioValido(std::string_view texto);
}  // namespace teste_campo

// A rule over the texts of one sheet (or one person of sheet "03").
template <class Campos>
struct RegraCadastro {
    int ordem;
    std::string_view codigo;   // for "03": the representative's code
    std::string_view codigo2;  // for "03": the person responsible's code; unused elsewhere
    int senaoDe;               // order of the rule this is the else of; 0: none
    std::function<bool(const Campos&)> falha;
};

// What the registration-data rules read: the sheet's content, the legal-nature table and the
// statement's month.
struct CamposCadastrais {
    const E_FichaDadosCadastrais& ficha;
    S_CNPJ& cnpj;
    long mesAno;
};

// One person of sheet "03" as its group of rules reads it.
struct CamposPessoa {
    std::string nome, cpf, dddTelefone, telefone, dddFax, fax, correio, crc, ufCrc;
};

const std::vector<RegraCadastro<E_FichaDadosIniciais>>& regrasDadosIniciais();
const std::vector<RegraCadastro<CamposCadastrais>>& regrasDadosCadastrais();
const std::vector<RegraCadastro<CamposPessoa>>& regrasPessoa();

}  // namespace zezav
