#pragma once
// Line rules of the line-and-column sheets, kept as data.
//
// For one sheet, one column and one company classification the rules say which lines the user
// types, which are not used, which are computed by a formula of the same sheet and which are
// carried from another sheet, and which of those the user may still overwrite. Each sheet's
// rules are a table of steps; a step is a list of alternative rows, and the first row whose
// column and condition hold is carried out. A row assigns line lists and records operations
// (calculations and carried values) with their formula texts exactly as the tax rules give them.
//
// Conditions are written in one small classification vocabulary (geral, isentaListada,
// regime(3), ...), defined once in RegrasLinhaVocabulario.cpp.
//
// Every call starts from six empty lists: nothing is inherited from the previous column or
// month. Where the tax rules cover only some classifications, the tables end the step with an
// explicit "other classification" row that marks the lines as not used, so no line is left
// without a state.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// ------------------------------------------------------------------------------ states

// The six line states, in the order in which a line's state is looked up.
enum class EstadoLinha { LC, LNC, LCA, LCNA, LTA, LTNA };
inline constexpr int cQUANTIDADE_ESTADOS = 6;
// Codes of the states ("LC", "LNC", ...), indexed by EstadoLinha.
std::string_view codigoEstado(EstadoLinha estado);

// ------------------------------------------------------------------------------ classification

// The company classification the rules depend on, read from the statement's key texts.
struct Enquadramento {
    int qualificacao = 0;             // QualificacaoPJ: 1 general ... 6 exempt
    int entidade = 0;                 // TipoEntidade: 1 ... 13, 0 when the company is no entity
    int regime = 0;                   // RegimeApuracao: 1 non-cumulative, 2 both, 3 cumulative
    bool creditosTransferidos = false;  // CreditosTransferidosSucedidas is "1"
    bool creditosImportacao = false;    // RegimeApuracaoCreditosImportacao is "1"

    // Reads the key texts. Qualification, entity type and regime must be whole numbers
    // ("1", "01"); a missing, blank or non-numeric one gives nothing and, in campoInvalido, the
    // caption of the first bad field for message cMSG_ENQUADRAMENTO_INVALIDO. The two flags are
    // "1" for yes; anything else is no.
    static std::optional<Enquadramento> ler(std::string_view qualificacao, std::string_view entidade,
                                            std::string_view regime, std::string_view creditosTransferidos,
                                            std::string_view creditosImportacao,
                                            std::string* campoInvalido = nullptr);
};

// Message shown when the classification the rules need is incomplete; #1 names the field.
inline constexpr std::string_view cMSG_ENQUADRAMENTO_INVALIDO = "003010";

// A named test of the classification. Conditions combine with && and ||; the name of the
// result reads like the rule tables ("geral e regime = 3").
class Condicao {
public:
    Condicao(std::string nome, std::function<bool(const Enquadramento&)> teste)
        : mNome(std::move(nome)), mTeste(std::move(teste)) {}
    bool operator()(const Enquadramento& e) const { return mTeste(e); }
    const std::string& nome() const { return mNome; }

private:
    std::string mNome;
    std::function<bool(const Enquadramento&)> mTeste;
};
Condicao operator&&(const Condicao& a, const Condicao& b);
Condicao operator||(const Condicao& a, const Condicao& b);

// The vocabulary (RegrasLinhaVocabulario.cpp).
namespace vocabulario {
const Condicao& todas();         // every classification
const Condicao& outras();        // every classification no earlier row of the step took
const Condicao& geral();         // legal entity in general (qualification 1)
const Condicao& corretora();     // insurance broker (2)
const Condicao& financeira();    // entity of the financial system (3)
const Condicao& seguradora();    // insurance, capitalisation or private pension company (4)
const Condicao& imune();         // immune from corporate income tax (5)
const Condicao& isenta();        // exempt from corporate income tax (6)
const Condicao& isentaListada(); // exempt, entity type 4, 5, 6, 9, 10, 11 or 12
const Condicao& entidade7ou13(); // open private pension entity or savings and loan association
const Condicao& entidade8();     // closed private pension entity
Condicao regime(int n);          // regime = n (1 non-cumulative, 2 both, 3 cumulative only)
const Condicao& naoCumulativo(); // regime 1 or 2
const Condicao& creditosTransferidos();  // credits transferred from succeeded companies
const Condicao& creditosImportacao();    // non-cumulative credits on imports
}  // namespace vocabulario

// ------------------------------------------------------------------------------ line lists

// Line numbers written as in the rule tables, "01-13, 16-19, 21": numbers and ascending ranges,
// kept in the order written. An empty text is the empty list.
class ListaLinhas {
public:
    ListaLinhas(std::string_view escrita = {});
    static ListaLinhas deNumeros(std::vector<int> numeros);
    // Line k of every block of the credit-control sheets: "01-04, 07" gives 101-104, 107,
    // 201-204, 207 ... 801-804, 807.
    static ListaLinhas deCadaBloco(std::string_view escrita);
    const std::vector<int>& numeros() const& { return mNumeros; }
    std::vector<int> numeros() && { return std::move(mNumeros); }  // safe on a temporary

private:
    std::vector<int> mNumeros;
};

// ------------------------------------------------------------------------------ operations

// A calculation ('C') or a carried value ('T') as the rules record it.
struct OperacaoRegra {
    char tipo = 'C';
    int linha = 0;                   // result line of a calculation, target line of a carried value
    EstadoLinha estado = EstadoLinha::LCNA;  // LCA/LCNA for 'C', LTA/LTNA for 'T'
    std::string formula;             // formula of a calculation, origin of a carried value
    bool positivo = false;           // a negative result becomes 0
    bool operator==(const OperacaoRegra&) const = default;
};
using Operacoes = std::vector<OperacaoRegra>;

inline constexpr bool positivo = true;
// One calculation.
Operacoes C(int linha, EstadoLinha estado, std::string formula, bool soPositivo = false);
// One carried value.
Operacoes T(int linha, EstadoLinha estado, std::string origem, bool soPositivo = false);
// A carried value to each of the lines, from the same line of another sheet ("F06A/L07"), in
// the order written.
Operacoes TdaMesmaLinha(std::string_view linhas, EstadoLinha estado, std::string_view fichaOrigem);
// The calculation of line k of every block of a credit-control sheet, blocks 1 to 8. The formula
// is written for block 1 ("Y101 + Y102"); block b reads "Yb01 + Yb02".
Operacoes CdeCadaBloco(int k, EstadoLinha estado, std::string_view formulaBloco1);

// ------------------------------------------------------------------------------ tables

// Columns a row applies to.
struct Colunas {
    unsigned mascara = ~0u;  // bit c set: column c
    bool contem(int coluna) const { return coluna >= 0 && coluna < 32 && (mascara >> coluna) & 1u; }
};
Colunas col(std::initializer_list<int> colunas);
inline const Colunas qualquerColuna{};

struct AtribuicaoLista {
    EstadoLinha estado;
    ListaLinhas linhas;
};
inline AtribuicaoLista LC(std::string_view l = {}) { return {EstadoLinha::LC, ListaLinhas(l)}; }
inline AtribuicaoLista LNC(std::string_view l = {}) { return {EstadoLinha::LNC, ListaLinhas(l)}; }
inline AtribuicaoLista LCA(std::string_view l = {}) { return {EstadoLinha::LCA, ListaLinhas(l)}; }
inline AtribuicaoLista LCNA(std::string_view l = {}) { return {EstadoLinha::LCNA, ListaLinhas(l)}; }
inline AtribuicaoLista LTA(std::string_view l = {}) { return {EstadoLinha::LTA, ListaLinhas(l)}; }
inline AtribuicaoLista LTNA(std::string_view l = {}) { return {EstadoLinha::LTNA, ListaLinhas(l)}; }

// One row of a rule table.
struct RegraLinha {
    RegraLinha(std::string_view sentido, Colunas colunas, Condicao condicao,
               std::vector<AtribuicaoLista> listas, std::initializer_list<Operacoes> operacoes = {});
    std::string_view sentido;          // tax meaning, for readers and test messages
    Colunas colunas;
    Condicao condicao;
    std::vector<AtribuicaoLista> listas;  // each assigns the whole list of its state
    Operacoes operacoes;                  // appended in this order
};

// Alternatives: the first row whose column and condition hold is carried out.
using PassoRegras = std::vector<RegraLinha>;

struct RegrasFicha {
    std::string_view numero;      // "06A"
    int digitos = 2;              // digits of a line number in the lists: 3 on sheets 14 and 24
    std::vector<PassoRegras> passos;  // carried out in order
};

// The tables (one file per family of sheets).
const RegrasFicha& regras06A();
const RegrasFicha& regras06B();
const RegrasFicha& regras07A();
const RegrasFicha& regras07B();
const RegrasFicha& regras08A();
const RegrasFicha& regras08B();
const RegrasFicha& regras08C();
const RegrasFicha& regras16A();
const RegrasFicha& regras16B();
const RegrasFicha& regras17A();
const RegrasFicha& regras17B();
const RegrasFicha& regras18A();
const RegrasFicha& regras18B();
const RegrasFicha& regras18C();
const RegrasFicha& regras14();
const RegrasFicha& regras24();
const RegrasFicha& regras15A();
const RegrasFicha& regras15B();
const RegrasFicha& regras25A();
const RegrasFicha& regras25B();

// The rules of a sheet number, or nothing for a sheet without line rules ("11", "09A").
const RegrasFicha* regrasDaFicha(std::string_view numeroFicha);

// ------------------------------------------------------------------------------ applying

// What the rules give one sheet, column and classification: the six line lists as texts of
// blank-separated line numbers ("01 02 14"; three digits on sheets 14 and 24), indexed by
// EstadoLinha, and the operations in the order they are recorded.
struct AspectoLinhas {
    std::array<std::string, cQUANTIDADE_ESTADOS> listas;
    Operacoes operacoes;
    // Rows carried out, by tax meaning (for diagnostics and tests).
    std::vector<std::string_view> regrasAplicadas;
};

// Carries out the rules of one sheet for one column: each step's first row whose column and
// condition hold. A sheet without rules gives empty lists and no operation.
AspectoLinhas aplicarRegras(const RegrasFicha& regras, int coluna, const Enquadramento& enquadramento);

// The state of a line in the lists, by membership; nothing when no list holds it.
std::optional<EstadoLinha> estadoDaLinha(const AspectoLinhas& aspecto, int linha);

// ------------------------------------------------------------------------------ product sheets

// Whether a Cofins product calculation sheet takes its sales value and its base or quantity
// (columns 01 and 02) from the same product row of its PIS/Pasep twin, by classification.
bool transportaProdutoDoPis(std::string_view numeroFicha, const Enquadramento& enquadramento);

// Rules of one column of a product calculation sheet with n product rows (rows 001 to n):
// the state of every row and its calculation or carried value. Rows are written with three
// digits. Nothing for a sheet that is not a product calculation sheet or a column outside 1-4.
AspectoLinhas aplicarRegrasProduto(std::string_view numeroFicha, int coluna, int quantidadeLinhas,
                                   bool transportaDoPis);

}  // namespace zezav
