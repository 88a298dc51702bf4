#pragma once
// The checks of the line-and-column calculation sheets, kept as data.
//
// A family is a PIS/Pasep sheet and its Cofins twin. Its rules are rows, in the order the
// checks run within one column; each row names the column it tests, the kind of test, the lines
// it applies to, the amounts it compares, where its item points, and per twin the message code
// and parameter flag (an empty code: that twin has no such rule). One walker applies a family to
// a sheet: for every month position, every column, the rows of that column in order.

#include <string_view>
#include <vector>

namespace zezav {

class ContextoVerificacao;
class Ficha;

enum class TesteLinha {
    RecalculoSuperior,  // the line above the value its calculation gives (rounded to cents)
    RecalculoInferior,  // the line below the value its calculation gives (rounded to cents)
    Sinal,              // A below zero
    Zero,               // A, one line, equal to zero
    Soma,               // A, a sum of lines, equal to zero
    PositivoEZero,      // A above zero and B equal to zero (B read only when A is above zero)
    EntreColunas,       // A above B: one line in two columns
    Excesso,            // A above B: two sums of lines of one column
    Transportado,       // the line differs from the value it carries from another sheet
};

// "The line the rule is applied to", where a row applies to several lines in turn.
inline constexpr int cLINHA_DA_REGRA = 0;

// An amount a test reads: the sum of lines de..ate (one line when equal) of a column of the
// same month. Column 0 is the column under test; de cLINHA_DA_REGRA is the rule's line.
struct ParcelaLinhas {
    int coluna = 0;
    int de = cLINHA_DA_REGRA;
    int ate = cLINHA_DA_REGRA;
};

// Message code and parameter flag of one twin. The flag of line L is parametro + passo × (L − 1);
// parametro 0: no flag. An empty code: the twin has no such rule.
struct CodigoGemeo {
    std::string_view codigo;
    int parametro = 0;
    int passo = 0;
    bool ausente() const { return codigo.empty(); }
    int parametroDaLinha(int linha) const { return parametro ? parametro + passo * (linha - 1) : 0; }
};
inline constexpr CodigoGemeo cAUSENTE{};

enum class LinhaDoItem { Mensagem, Regra };  // 0 (the message's default line) or the rule's line
enum class ColunaDoItem { Testada, Nenhuma };  // the column under test, or 0

struct RegraVerificacaoLinha {
    std::string_view sentido;  // what the rule guards, for readers and test messages
    int coluna;                // column under test; 0: every column
    TesteLinha teste;
    std::vector<int> linhas;   // the rule's lines, in turn; empty: once, without a line of its own
    ParcelaLinhas a, b;
    LinhaDoItem linhaItem = LinhaDoItem::Mensagem;
    ColunaDoItem colunaItem = ColunaDoItem::Testada;
    bool senao = false;        // tried only when the rules of its chain above did not fire
    CodigoGemeo pis, cofins;
};

struct FamiliaVerificacaoLinhas {
    std::string_view fichaPis, fichaCofins;
    std::vector<RegraVerificacaoLinha> regras;
};

enum class Gemeo { Pis, Cofins };

// The families: credits on domestic acquisitions (06A/16A) and on imports (06B/16B),
// non-cumulative calculation with total (07A/17A) and partial incidence (07B/17B), cumulative
// calculation (08A/18A), institutions (08B/18B) and entities (08C/18C).
const FamiliaVerificacaoLinhas& verificacaoApuracaoMercadoInterno();
const FamiliaVerificacaoLinhas& verificacaoApuracaoImportacao();
const FamiliaVerificacaoLinhas& verificacaoIncidenciaTotal();
const FamiliaVerificacaoLinhas& verificacaoIncidenciaParcial();
const FamiliaVerificacaoLinhas& verificacaoCumulativo();
const FamiliaVerificacaoLinhas& verificacaoInstituicoes();
const FamiliaVerificacaoLinhas& verificacaoEntidades();
// Every family above, in that order.
const std::vector<const FamiliaVerificacaoLinhas*>& familiasVerificacaoLinhas();

// Applies the family's rules of one twin to the sheet: month position → column → row order.
// Throws ErroVerificacao when the sheet holds no value store, a cell is no amount or a
// calculation cannot be evaluated.
void verificarFichaLinhas(const FamiliaVerificacaoLinhas& familia, Gemeo gemeo, Ficha& ficha,
                          ContextoVerificacao& contexto);

}  // namespace zezav
