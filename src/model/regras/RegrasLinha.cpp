// Line lists, operation helpers and the routine that carries out a sheet's rule table.

#include "model/regras/RegrasLinha.h"

#include <algorithm>
#include <stdexcept>

namespace zezav {

// Parses line lists such as "01-13, 16", builds the calculation and carried-value records that
// rule tables consist of, finds a sheet's table and runs it for one column and classification. A
// table is walked step by step: the first row that fits replaces whole line lists and appends its
// operations. Product sheets take a second route, through a small table of their own whose one
// fitting row is repeated for each product row. Both routes end in an AspectoLinhas, whose text
// lists can then be searched for the state of one line. Formulas are handled purely as text here;
// nothing computes them.
std::string_view codigoEstado(EstadoLinha estado) {
    // The order must match EstadoLinha, because the enum value is the index.
    static constexpr std::array<std::string_view, cQUANTIDADE_ESTADOS> codigos{"LC", "LNC", "LCA",
                                                                               "LCNA", "LTA", "LTNA"};
    return codigos[static_cast<int>(estado)];
}

// ------------------------------------------------------------------------------ line lists

namespace {

// Accepts one to four digits and nothing else, so stoi cannot overflow or stop halfway. The whole
// list text is passed in just for the error message.
int lerNumero(std::string_view texto, std::string_view escrita) {
    if (texto.empty() || texto.size() > 4 ||
        !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("lista de linhas mal escrita: " + std::string(escrita));
    return std::stoi(std::string(texto));
}

std::string comDigitos(int numero, int digitos) {
    std::string texto = std::to_string(numero);
    // Pads but never cuts: 7 with two digits gives "07", 123 stays "123". The test also keeps
    // digitos - texto.size(), which is unsigned, from wrapping round to a huge count.
    if (static_cast<int>(texto.size()) < digitos) texto.insert(0, digitos - texto.size(), '0');
    return texto;
}

}  // namespace

// Blanks and commas both end an item, so a range must be written without blanks: "01 - 03" leaves
// "-" as an item of its own and throws. "01-03, 07" gives 1, 2, 3, 7. Duplicates are kept.
ListaLinhas::ListaLinhas(std::string_view escrita) {
    std::size_t i = 0;
    while (i < escrita.size()) {
        while (i < escrita.size() && (escrita[i] == ' ' || escrita[i] == ',')) ++i;
        // Trailing separators end here; without this exit "01, " would go on to an empty item,
        // which lerNumero rejects.
        if (i >= escrita.size()) break;
        std::size_t fim = i;
        while (fim < escrita.size() && escrita[fim] != ' ' && escrita[fim] != ',') ++fim;
        std::string_view item = escrita.substr(i, fim - i);
        // Splits at the first dash, so in "1-2-3" the second part is "2-3" and fails the digit
        // test.
        if (auto traco = item.find('-'); traco != std::string_view::npos) {
            int de = lerNumero(item.substr(0, traco), escrita);
            int ate = lerNumero(item.substr(traco + 1), escrita);
            if (ate < de) throw std::invalid_argument("intervalo decrescente: " + std::string(escrita));
            for (int n = de; n <= ate; ++n) mNumeros.push_back(n);
        } else {
            mNumeros.push_back(lerNumero(item, escrita));
        }
        i = fim;
    }
}

ListaLinhas ListaLinhas::deNumeros(std::vector<int> numeros) {
    ListaLinhas lista;
    lista.mNumeros = std::move(numeros);
    return lista;
}

ListaLinhas ListaLinhas::deCadaBloco(std::string_view escrita) {
    const ListaLinhas k(escrita);
    std::vector<int> numeros;
    // Blocks form the outer loop, so the result is grouped by block. Line numbers must stay below
    // 100, or they would run into the next block: 100 * 1 + 150 is 250.
    for (int bloco = 1; bloco <= 8; ++bloco)
        for (int linha : k.numeros()) numeros.push_back(100 * bloco + linha);
    return deNumeros(std::move(numeros));
}

// ------------------------------------------------------------------------------ operations

Operacoes C(int linha, EstadoLinha estado, std::string formula, bool soPositivo) {
    // Returns a list of one, so that single operations and whole groups can stand side by side in
    // a table row's operation argument.
    return {OperacaoRegra{'C', linha, estado, std::move(formula), soPositivo}};
}

Operacoes T(int linha, EstadoLinha estado, std::string origem, bool soPositivo) {
    return {OperacaoRegra{'T', linha, estado, std::move(origem), soPositivo}};
}

Operacoes TdaMesmaLinha(std::string_view linhas, EstadoLinha estado, std::string_view fichaOrigem) {
    Operacoes operacoes;
    const ListaLinhas lista(linhas);
    // "01-03" with origin sheet "06A" gives the origins "F06A/L01", "F06A/L02" and "F06A/L03".
    // Negative values are not turned into 0, as the last field is false.
    for (int linha : lista.numeros())
        operacoes.push_back(
            {'T', linha, estado, "F" + std::string(fichaOrigem) + "/L" + comDigitos(linha, 2), false});
    return operacoes;
}

Operacoes CdeCadaBloco(int k, EstadoLinha estado, std::string_view formulaBloco1) {
    Operacoes operacoes;
    for (int bloco = 1; bloco <= 8; ++bloco) {
        // Every operand "Y1kk" of block 1 becomes "Ybkk".
        std::string formula(formulaBloco1);
        // Going on from p + 2 keeps the loop moving: in block 1 the digit stays '1', and a search
        // from p would find the same match for ever. One character is enough because block numbers
        // stop at 8. For block 3, "Y101 + Y102" becomes "Y301 + Y302".
        for (std::size_t p = formula.find("Y1"); p != std::string::npos; p = formula.find("Y1", p + 2))
            formula[p + 1] = static_cast<char>('0' + bloco);
        operacoes.push_back({'C', 100 * bloco + k, estado, std::move(formula), false});
    }
    return operacoes;
}

// ------------------------------------------------------------------------------ tables

Colunas col(std::initializer_list<int> colunas) {
    // The explicit 0 matters, since a default Colunas has every bit set and would fit all columns.
    Colunas c{0};
    // col({1, 2}) gives mask 6. Column numbers must lie between 0 and 31, the width that contem
    // tests; a larger shift is undefined.
    for (int n : colunas) c.mascara |= 1u << n;
    return c;
}

RegraLinha::RegraLinha(std::string_view sentido_, Colunas colunas_, Condicao condicao_,
                       std::vector<AtribuicaoLista> listas_, std::initializer_list<Operacoes> operacoes_)
    : sentido(sentido_), colunas(colunas_), condicao(std::move(condicao_)), listas(std::move(listas_)) {
    // Flattens the groups in the order written, which is also the order in which aplicarRegras
    // records them.
    for (const auto& grupo : operacoes_) operacoes.insert(operacoes.end(), grupo.begin(), grupo.end());
}

const RegrasFicha* regrasDaFicha(std::string_view numeroFicha) {
    using Fonte = const RegrasFicha& (*)();
    // Holds functions rather than tables, so a table is asked for only when the search reaches it.
    static constexpr Fonte fontes[] = {
        regras06A, regras06B, regras07A, regras07B, regras08A, regras08B, regras08C,
        regras14,  regras15A, regras15B, regras16A, regras16B, regras17A, regras17B,
        regras18A, regras18B, regras18C, regras24,  regras25A, regras25B};
    // Tables are tried in the order above, so a lookup also calls the functions of those before
    // the match, and an unknown number calls all of them. A badly written list in an earlier table
    // therefore throws even when a later sheet is wanted. The number must match exactly: "6A"
    // finds nothing.
    for (Fonte fonte : fontes)
        if (fonte().numero == numeroFicha) return &fonte();
    return nullptr;
}

// ------------------------------------------------------------------------------ applying

namespace {

std::string textoLista(const std::vector<int>& numeros, int digitos) {
    std::string texto;
    for (int n : numeros) {
        if (!texto.empty()) texto += ' ';
        texto += comDigitos(n, digitos);
    }
    return texto;
}

}  // namespace

AspectoLinhas aplicarRegras(const RegrasFicha& regras, int coluna, const Enquadramento& enquadramento) {
    AspectoLinhas aspecto;
    // One pointer per state to the list assigned last; null means no row has assigned it. The
    // pointers refer to vectors inside regras, so nothing is copied until the texts are built at
    // the end.
    std::array<const std::vector<int>*, cQUANTIDADE_ESTADOS> listas{};
    for (const PassoRegras& passo : regras.passos) {
        // The column is tested before the condition, and the search stops at the first fit. Row
        // order inside a step therefore decides which row wins.
        auto regra = std::find_if(passo.begin(), passo.end(), [&](const RegraLinha& r) {
            return r.colunas.contem(coluna) && r.condicao(enquadramento);
        });
        // A step without a fitting row changes nothing; lists from earlier steps stand.
        if (regra == passo.end()) continue;
        // Replaces the state's list instead of adding to it, so a later step overrides an earlier
        // one. States the row does not name keep what they had, and an explicit empty list clears
        // one.
        for (const AtribuicaoLista& a : regra->listas) listas[static_cast<int>(a.estado)] = &a.linhas.numeros();
        // Operations add up across steps, unlike lists: one recorded earlier stays even if a later
        // step replaces the list its line was in.
        aspecto.operacoes.insert(aspecto.operacoes.end(), regra->operacoes.begin(), regra->operacoes.end());
        aspecto.regrasAplicadas.push_back(regra->sentido);
    }
    for (int e = 0; e < cQUANTIDADE_ESTADOS; ++e)
        if (listas[e]) aspecto.listas[e] = textoLista(*listas[e], regras.digitos);
    return aspecto;
}

std::optional<EstadoLinha> estadoDaLinha(const AspectoLinhas& aspecto, int linha) {
    const std::string procurada = std::to_string(linha);
    // The lists are tried in enum order, so a line held by two lists gets the earlier state.
    for (int e = 0; e < cQUANTIDADE_ESTADOS; ++e) {
        std::string_view lista = aspecto.listas[e];
        while (!lista.empty()) {
            auto fim = lista.find(' ');
            std::string_view item = lista.substr(0, fim);
            auto zeros = item.find_first_not_of('0');
            if (zeros != std::string_view::npos && item.substr(zeros) == procurada)
                return static_cast<EstadoLinha>(e);
            // The last item needs its own case: npos + 1 wraps to 0, and the same text would be
            // searched again without end.
            lista = fim == std::string_view::npos ? std::string_view{} : lista.substr(fim + 1);
        }
    }
    return std::nullopt;
}

// ------------------------------------------------------------------------------ product sheets

namespace {

// Product rows are written with three digits; "{r}" in a formula is the row, "{c}" the column.
struct RegraProduto {
    std::string_view sentido;
    // Sheets that share the same rule share one row.
    std::vector<std::string_view> fichas;
    Colunas colunas;
    // qualquer fits whatever the caller's carry flag is, doPis only when it is true, digitado only
    // when it is false.
    enum class Transporte { qualquer, doPis, digitado } transporte;
    EstadoLinha estado;
    char operacao;               // 'C', 'T' or 0 for none
    std::string_view formula;    // calculation, or origin of the carried value
};

using TP = RegraProduto::Transporte;
// The underscore keeps these constants apart from the functions LC, LTA and LCNA, which build list
// assignments.
constexpr auto LC_ = EstadoLinha::LC;
constexpr auto LTA_ = EstadoLinha::LTA;
constexpr auto LCNA_ = EstadoLinha::LCNA;

const std::vector<RegraProduto>& regrasProduto() {
    // Sheet, column and carry flag together select at most one row, so row order does not matter
    // here. A row added later should keep this, as the search takes the first fit.
    static const std::vector<RegraProduto> tabela{
        // PIS/Pasep sheets: the user types sales and base (or quantity); the product sheet writes
        // the rate; the amount is computed and locked.
        {"differentiated rates: sales value and tax base typed", {"09A", "09B"}, col({1, 2}), TP::qualquer, LC_, 0, ""},
        {"differentiated rates: rate written by the product register", {"09A", "09B"}, col({3}), TP::qualquer, LTA_, 0, ""},
        {"differentiated rates: amount = base x rate (a percentage)", {"09A", "09B"}, col({4}), TP::qualquer, LCNA_, 'C', "L{r}/C02 * L{r}/C03 * 0,01"},
        {"per unit: sales value and quantity typed", {"10A", "10B"}, col({1, 2}), TP::qualquer, LC_, 0, ""},
        {"per unit: rate written by the product register", {"10A", "10B"}, col({3}), TP::qualquer, LTA_, 0, ""},
        {"per unit: amount = quantity x rate per unit", {"10A", "10B"}, col({4}), TP::qualquer, LCNA_, 'C', "L{r}/C02 * L{r}/C03"},
        // Cofins twins: sales and base (or quantity) repeat the PIS/Pasep row where the
        // classification shares them, else they are typed.
        {"Cofins, differentiated rates: sales and base from PIS/Pasep", {"19A"}, col({1, 2}), TP::doPis, LTA_, 'T', "F09A/L{r}/C{c}"},
        {"Cofins, differentiated rates as substitute: sales and base from PIS/Pasep", {"19B"}, col({1, 2}), TP::doPis, LTA_, 'T', "F09B/L{r}/C{c}"},
        {"Cofins, per unit: sales and quantity from PIS/Pasep", {"20A"}, col({1, 2}), TP::doPis, LTA_, 'T', "F10A/L{r}/C{c}"},
        {"Cofins, per unit as substitute: sales and quantity from PIS/Pasep", {"20B"}, col({1, 2}), TP::doPis, LTA_, 'T', "F10B/L{r}/C{c}"},
        {"Cofins: sales value and base or quantity typed", {"19A", "19B", "20A", "20B"}, col({1, 2}), TP::digitado, LC_, 0, ""},
        {"Cofins: rate written by the product register", {"19A", "19B", "20A", "20B"}, col({3}), TP::qualquer, LTA_, 0, ""},
        {"Cofins, differentiated rates: amount = base x rate (a percentage)", {"19A", "19B"}, col({4}), TP::qualquer, LCNA_, 'C', "L{r}/C02 * L{r}/C03 * 0,01"},
        {"Cofins, per unit: amount = quantity x rate per unit", {"20A", "20B"}, col({4}), TP::qualquer, LCNA_, 'C', "L{r}/C02 * L{r}/C03"},
    };
    return tabela;
}

std::string substituir(std::string_view modelo, const std::string& linha, const std::string& coluna) {
    std::string texto;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // substr shortens itself near the end of the text, so looking three characters ahead is
        // fine at any position. Inserted text is not scanned again.
        if (modelo.substr(i, 3) == "{r}") {
            texto += linha;
            // Together with the loop's own step this skips the three characters of the marker.
            i += 2;
        } else if (modelo.substr(i, 3) == "{c}") {
            texto += coluna;
            i += 2;
        } else {
            texto += modelo[i];
        }
    }
    return texto;
}

}  // namespace

bool transportaProdutoDoPis(std::string_view numeroFicha, const Enquadramento& e) {
    using namespace vocabulario;
    // The general case is decided before the sheet number is looked at, so it holds for substitute
    // and ordinary sheets alike.
    if (geral()(e)) return true;
    const bool substituto = numeroFicha == "19B" || numeroFicha == "20B";
    // Exempt-listed companies and immune social-assistance, educational, workers' union and other
    // entities share sales and base only on the substitute sheets.
    const bool imuneEntidade1a4 = imune()(e) && e.entidade >= 1 && e.entidade <= 4;
    // An immune company of entity type 2 carries on "20B" but not on "20A"; with entity type 5 it
    // carries on neither.
    return substituto && (isentaListada()(e) || imuneEntidade1a4);
}

AspectoLinhas aplicarRegrasProduto(std::string_view numeroFicha, int coluna, int quantidadeLinhas,
                                   bool transportaDoPis) {
    AspectoLinhas aspecto;
    const auto& tabela = regrasProduto();
    // With the flag false, a digitado row fits because both sides of the comparison are false.
    auto regra = std::find_if(tabela.begin(), tabela.end(), [&](const RegraProduto& r) {
        return std::find(r.fichas.begin(), r.fichas.end(), numeroFicha) != r.fichas.end() &&
               r.colunas.contem(coluna) &&
               (r.transporte == TP::qualquer || (r.transporte == TP::doPis) == transportaDoPis);
    });
    if (regra == tabela.end() || coluna < 1 || coluna > 4) return aspecto;
    aspecto.regrasAplicadas.push_back(regra->sentido);
    std::vector<int> linhas;
    const std::string textoColuna = comDigitos(coluna, 2);
    // For "20A", column 2, two rows and the flag true, this records carried values from
    // "F10A/L001/C02" and "F10A/L002/C02" and lists "001 002" under LTA. A count of 0 gives no
    // rows, though the rule still appears in regrasAplicadas.
    for (int r = 1; r <= quantidadeLinhas; ++r) {
        linhas.push_back(r);
        // Typed rows and rates from the product register have operation 0: they get a state but no
        // operation.
        if (regra->operacao)
            aspecto.operacoes.push_back({regra->operacao, r, regra->estado,
                                         substituir(regra->formula, comDigitos(r, 3), textoColuna), false});
    }
    aspecto.listas[static_cast<int>(regra->estado)] = textoLista(linhas, 3);
    return aspecto;
}

}  // namespace zezav
