/*
 * Holds a sheet's cell texts in one flat array indexed by line, month and column, together with
 * its line states, operations and change listeners. An edit enters through the validated Valores,
 * which checks the text, stores it and tells the cell's listeners; the operations they run write
 * further cells through the same method, on this or other sheets. A thread-wide journal ties those
 * nested writes into one cascade, so a refusal lets the outermost write put the old texts back.
 * Sizes must be set before definirTiposDasLinhasPorMesColuna, because the state and operation
 * tables are built from them. While mCarregando is set, texts go in unchecked and unannounced.
 */
#include "model/motor/E_FichaGenericoColunas.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "model/estrutura/S_Ficha.h"
#include "reference/S_Calendario.h"
#include "reference/S_Produto.h"

namespace zezav {

namespace {

// The cascade in progress on this thread: the journal of every cell it changed (to put back
// when anything in it is refused) and the cells whose write is on the stack (a write into one
// of them again is a cycle of operations).
struct Propagacao {
    // One changed cell with the text it held just before. The content is kept by address because a
    // cascade can pass from one sheet to another.
    struct Alteracao {
        E_FichaGenericoColunas* conteudo;
        int mes, coluna, linha;
        std::string anterior;
    };
    // Kept in the order of writing. Undoing runs backwards, so a cell changed twice ends with its
    // oldest text.
    std::vector<Alteracao> alteracoes;
    // The content's address is part of the key, so the same month, column and line on two sheets
    // do not pass for a cycle.
    std::set<std::tuple<const void*, int, int, int>> emCurso;
};

// Null while no cascade runs. Otherwise it points to a local variable of the outermost Valores
// call and must be cleared before that call returns.
thread_local Propagacao* tPropagacao = nullptr;

bool vazio(const std::string& texto) { return texto.find_first_not_of(" \t") == std::string::npos; }

bool fichaEntre(const std::string& numero, std::initializer_list<const char*> fichas) {
    return std::any_of(fichas.begin(), fichas.end(), [&](const char* f) { return numero == f; });
}

// Pairs a column number with the getter that supplies its text, so one loop can write records of
// different types.
template <class Registro>
struct ColunaRegistro {
    int coluna;
    const std::string& (Registro::*campo)() const;
};
using ColunaCredito = ColunaRegistro<E_Credito>;

// Columns of a credit row in the order they are written (08 before 07).
const ColunaCredito cCOLUNAS_CREDITO[] = {
    {1, &E_Credito::ContribuicaoAdicionada}, {2, &E_Credito::ContribuicaoDiferida},
    {3, &E_Credito::CreditoAdicionado},      {4, &E_Credito::CreditoApuradoMes},
    {5, &E_Credito::CreditoApuradoTotal},    {6, &E_Credito::CreditoDescontado},
    {8, &E_Credito::CreditoDiferidoMes},     {7, &E_Credito::CreditoDiferidoMesesAnteriores},
    {9, &E_Credito::SaldoDisponivel},
};

const ColunaRegistro<E_Retido> cCOLUNAS_RETIDO[] = {
    {1, &E_Retido::BaseCalculo}, {2, &E_Retido::PisPasepRetido}, {3, &E_Retido::CofinsRetida}};

// Writes a record's amounts into one row, month by month in the order of its columns. With
// resultado, stops at the first refused write and reports it; without, ignores the answers.
template <class Registro, std::size_t N>
void escreverRegistro(E_FichaGenericoColunas& loja, int posicao, const Registro& registro,
                      const ColunaRegistro<Registro> (&colunas)[N], bool* resultado) {
    // The getters take no month, so the same amounts go into every month of the row.
    for (int m = 1; m <= loja.Meses(); ++m)
        for (const auto& col : colunas) {
            // Preset to true because a write during loading returns without touching the answer.
            bool aceito = true;
            // An unreadable amount becomes an empty text here, which the validated write refuses
            // outside loading.
            loja.Valores(m, col.coluna, posicao, E_FichaGenericoColunas::normalizarValor((registro.*col.campo)()), aceito);
            if (resultado && !aceito) {
                *resultado = false;
                // The columns and months written before the refusal keep their new amounts; the
                // refused write undoes just its own cascade.
                return;
            }
        }
    if (resultado) *resultado = true;
}

}  // namespace

// The three record lists exist from the start and fechar empties them without replacing them. The
// zero sizes still give the array one slot, the one for index 0 in each dimension.
E_FichaGenericoColunas::E_FichaGenericoColunas()
    : mCreditos(std::make_shared<ColecaoCreditos>()),
      mProdutos(std::make_shared<ColecaoProdutos>()),
      mRetidos(std::make_shared<ColecaoRetidos>()) {
    redimensionar(0, 0, 0, false);
}

E_FichaGenericoColunas::~E_FichaGenericoColunas() { fechar(); }

// ---------------------------------------------------------------- sizing

std::size_t E_FichaGenericoColunas::indice(int mes, int coluna, int linha) const {
    // Index 0 passes the check in each dimension although it names no cell; the writing methods
    // test for 1 and above themselves.
    if (mes < 0 || mes > mMeses || coluna < 0 || coluna > mColunas || linha < 0 || linha > mLinhas)
        throw std::out_of_range("célula fora da folha " + mNumeroFicha + ": " + chaveCelula(mes, coluna, linha));
    return (static_cast<std::size_t>(linha) * (mMeses + 1) + mes) * (mColunas + 1) + coluna;
}

// Gives the array new sizes. With manter the texts that fit both the old and the new sizes stay in
// their cells; without it every cell starts again at zero.
void E_FichaGenericoColunas::redimensionar(int meses, int colunas, int linhas, bool manter) {
    meses = std::max(meses, 0);
    colunas = std::max(colunas, 0);
    linhas = std::max(linhas, 0);
    // A cell nobody has written yet holds a zero amount, as the stored file and every reader of
    // the values (prints, delivery file, verification) expect; the slots of index 0 name no
    // cell and stay empty.
    const std::size_t porLinha = static_cast<std::size_t>(meses + 1) * (colunas + 1);
    auto zerarLinhas = [&](std::vector<std::string>& cubo, int de, int ate) {
        for (int l = std::max(de, 1); l <= ate; ++l)
            for (int m = 1; m <= meses; ++m)
                for (int c = 1; c <= colunas; ++c) cubo[(l * porLinha) + static_cast<std::size_t>(m) * (colunas + 1) + c] = "0,00";
    };
    // The shortcut needs unchanged months and columns, since those two fix the length of a line in
    // the array; a change in either would shift the cells.
    if (manter && meses == mMeses && colunas == mColunas) {
        // Rows are the outer index: a list growing or shrinking by a record keeps every other
        // text where it is, and the vector's own growth keeps a long list's loading linear.
        mCubo.resize(porLinha * (linhas + 1));
        // Zeroes just the lines added. When the list shrinks, the first line is past the last and
        // nothing is written.
        zerarLinhas(mCubo, mLinhas + 1, linhas);
        mLinhas = linhas;
        return;
    }
    std::vector<std::string> novo(porLinha * (linhas + 1));
    zerarLinhas(novo, 1, linhas);
    if (manter) {
        // The old position comes from indice, which reads the member sizes, so these must keep
        // their old values until the copying is done.
        for (int l = 0; l <= std::min(linhas, mLinhas); ++l)
            for (int m = 0; m <= std::min(meses, mMeses); ++m)
                for (int c = 0; c <= std::min(colunas, mColunas); ++c)
                    novo[l * porLinha + static_cast<std::size_t>(m) * (colunas + 1) + c] = std::move(mCubo[indice(m, c, l)]);
    }
    mCubo = std::move(novo);
    mMeses = meses;
    mColunas = colunas;
    mLinhas = linhas;
}

// The three plain setters pass manter as false: they reset every cell to zero, even when the size
// given is the current one.
void E_FichaGenericoColunas::Meses(int n) { redimensionar(n, mColunas, mLinhas, false); }
void E_FichaGenericoColunas::Linhas(int n) { redimensionar(mMeses, mColunas, n, false); }
void E_FichaGenericoColunas::Colunas(int n) { redimensionar(mMeses, n, mLinhas, false); }
// The setters for product and credit sheets keep the texts already there, so lines can be added or
// dropped without losing the others.
void E_FichaGenericoColunas::MesesProdutoCredito(int n) { redimensionar(n, mColunas, mLinhas, mMeses > 0); }
void E_FichaGenericoColunas::LinhasProdutoCredito(int n) { redimensionar(mMeses, mColunas, n, mLinhas > 0); }
// The test is on the lines, not the columns: without lines there are just the empty index 0 slots
// and nothing to keep.
void E_FichaGenericoColunas::ColunasProdutoCredito(int n) { redimensionar(mMeses, n, mLinhas, mLinhas > 0); }

// ---------------------------------------------------------------- values

std::string E_FichaGenericoColunas::Valores(int mes, int coluna, int linha) const {
    // Throws std::out_of_range outside the sheet, while index 0 is inside the array and gives an
    // empty text.
    return mCubo[indice(mes, coluna, linha)];
}

// The kind decides both the range a text is checked against and the decimals of a carried result.
// It depends on the sheet number, so that must be set before values are checked.
TipoValor E_FichaGenericoColunas::tipoValorColuna(int coluna) const {
    if (fichaEntre(mNumeroFicha, {"10A", "10B", "20A", "20B"})) {
        if (coluna == 2) return TipoValor::Quantidade;
        if (coluna == 3) return TipoValor::Aliquota;
    }
    if (coluna == 3 && fichaEntre(mNumeroFicha, {"09A", "09B", "19A", "19B"})) return TipoValor::Aliquota;
    return TipoValor::Valor;
}

// Commas do not count towards the 14 characters, but a minus sign or a thousands point does:
// "999999999999,99" has exactly 14 and passes this step, and with a minus in front it fails.
bool E_FichaGenericoColunas::validarValorCelula(int coluna, const std::string& texto) const {
    std::string semVirgula;
    for (char ch : texto)
        if (ch != ',') semVirgula.push_back(ch);
    if (semVirgula.size() > 14) return false;
    auto valor = Decimal::ler(texto);
    // A text that is not a number (a blank one included) is refused like a value out of range.
    if (!valor) return false;
    // Rounding to four decimals comes first, so digits beyond the fourth do not decide the range
    // check by themselves.
    return dentroDaFaixa(valor->arredondado(4), tipoValorColuna(coluna));
}

// The validated write. It stores the text and has the dependents recomputed, and resultado tells
// whether the whole chain accepted it. Outside loading resultado is set on each return; during
// loading it stays as the caller left it.
void E_FichaGenericoColunas::Valores(int mes, int coluna, int linha, const std::string& texto, bool& resultado) {
    // Loading stores the text as it comes, with no range check, no closed month check and no
    // listeners. A cell outside the sheet is logged and skipped.
    if (mCarregando) {
        try {
            celula(mes, coluna, linha) = texto;
        } catch (const std::out_of_range& e) {
            depurar(rotuloErro("E_FichaGenericoColunas - Valores", 9, e.what(), "E_FichaGenericoColunas"));
        }
        return;
    }
    // These refusals come before anything is journaled or changed, so there is nothing to undo.
    // The bounds are tested first, as the later checks rely on them.
    if (mes < 1 || mes > mMeses || coluna < 1 || coluna > mColunas || linha < 1 || linha > mLinhas ||
        !validarValorCelula(coluna, texto) || fechada(mes, linha, texto)) {
        resultado = false;
        return;
    }
    const auto chave = std::make_tuple(static_cast<const void*>(this), mes, coluna, linha);

    // Used just when this call is the outermost one; a nested call leaves its own empty and works
    // on the one already in progress.
    Propagacao propria;
    const bool raiz = tPropagacao == nullptr;
    if (raiz) tPropagacao = &propria;
    // Clears the thread's pointer on each way out, early returns and exceptions included. Without
    // it the next write would join a journal whose stack frame is gone.
    struct Saida {
        bool raiz;
        ~Saida() {
            if (raiz) tPropagacao = nullptr;
        }
    } saida{raiz};
    Propagacao& p = *tPropagacao;

    // The outermost write cannot stop here, since its set is still empty.
    if (p.emCurso.count(chave)) {
        // The cell is already being written further up this cascade: the operations form a
        // cycle, which would otherwise recurse without end.
        depurar(rotuloErro("E_FichaGenericoColunas - Valores", 28, "ciclo de operações em " + mNumeroFicha + " " +
                               chaveCelula(mes, coluna, linha), "E_FichaGenericoColunas"));
        resultado = false;
        return;
    }

    std::string& alvo = celula(mes, coluna, linha);
    // The old text is copied into the journal before the cell is overwritten.
    p.alteracoes.push_back({this, mes, coluna, linha, alvo});
    // The cell changes before the announcement because the operations read it to compute their
    // results.
    alvo = texto;
    p.emCurso.insert(chave);
    // Starts as false so that an exception from a listener counts as a refusal.
    bool aceito = false;
    try {
        aceito = avisarOuvidores(mes, coluna, linha);
    } catch (const std::exception& e) {
        depurar(rotuloErro("E_FichaGenericoColunas - Valores", 5, e.what(), "E_FichaGenericoColunas"));
    }
    // The cell is free again once its listeners are done: a later branch of the same cascade may
    // write it a second time, and just a write nested in its own is a cycle.
    p.emCurso.erase(chave);
    resultado = aceito;

    // A nested write merely reports its refusal. Its entries sit in the shared journal, and the
    // outermost write undoes them together with the rest.
    if (raiz && !aceito) {
        // Put back every cell of the cascade, latest first, without announcing: each gets the
        // text it had before this write began.
        for (auto it = p.alteracoes.rbegin(); it != p.alteracoes.rend(); ++it)
            it->conteudo->celula(it->mes, it->coluna, it->linha) = std::move(it->anterior);
    }
}

// Brings a record's amount to the two-decimal form of the cells. A blank becomes "0,00"; the minus
// is split off before reading and applied again, so "-12,5" becomes "-12,50".
std::string E_FichaGenericoColunas::normalizarValor(const std::string& texto) {
    if (vazio(texto)) return "0,00";
    auto inicio = texto.find_first_not_of(" \t");
    bool negativo = texto[inicio] == '-';
    auto valor = Decimal::ler(negativo ? std::string_view(texto).substr(inicio + 1) : std::string_view(texto));
    // The empty answer marks an unreadable text; a blank one has already left as zero.
    if (!valor) return {};
    return (negativo ? -*valor : *valor).formatar(2);
}

// A blank reads as zero here, unlike in validarValorCelula, which refuses it. No value means the
// text is not a number.
std::optional<Decimal> E_FichaGenericoColunas::lerValorCelula(const std::string& texto) {
    if (vazio(texto)) return Decimal();
    return Decimal::ler(texto);
}

std::string E_FichaGenericoColunas::formatarValorCelula(const Decimal& valor, int casas) {
    // The general format takes over for two-decimal amounts from 1000000000000 upwards, in either
    // sign; 999999999999,99 still gets the fixed form.
    if (casas == 2 && valor.abs() >= Decimal::deInteiro(1'000'000'000'000LL)) return valor.formatarGeral();
    return valor.formatar(casas);
}

// ---------------------------------------------------------------- line states and operations

std::string E_FichaGenericoColunas::NumeroLinhaConteudo(int posicao) const {
    // Slot 1 of a row holds the line number and the states follow it. A position past the table
    // throws std::out_of_range.
    return mTipos.at(static_cast<std::size_t>(posicao)).at(1);
}

std::string E_FichaGenericoColunas::tipoLinha(int posicao, int colunaMes) const {
    // The states start at slot 2, hence the + 1. With 4 columns, month 2 column 3 has colunaMes 1
    // * 4 + 3 = 7 and sits in slot 8.
    return mTipos.at(static_cast<std::size_t>(posicao)).at(static_cast<std::size_t>(colunaMes) + 1);
}

// Looks the line up by its number instead of its position and takes the first match. A number the
// sheet lacks counts as closed.
std::string E_FichaGenericoColunas::tipoLinhaImportacao(int linha, int colunaMes) const {
    const std::string numero = std::to_string(linha);
    for (std::size_t p = 1; p < mTipos.size(); ++p)
        if (mTipos[p].size() > 1 && mTipos[p][1] == numero) return mTipos[p].at(static_cast<std::size_t>(colunaMes) + 1);
    return "LNC";
}

// The bounds are those of the last table build, which can differ from the present sizes after a
// resize. The reference lasts until definirTiposDasLinhas builds the table again.
ColecaoOperacoes& E_FichaGenericoColunas::obterCalculosTransportes(int mes, int coluna) {
    if (mes < 0 || mes > mMesesOperacoes || coluna < 0 || coluna > mColunasOperacoes || mOperacoes.empty())
        throw std::out_of_range("sem operações em " + mNumeroFicha + " mês " + std::to_string(mes) + " coluna " +
                                std::to_string(coluna));
    return mOperacoes[static_cast<std::size_t>(mes) * (mColunasOperacoes + 1) + coluna];
}

// Finds the operation whose result lands on the line, by LinhaResultado for a calculation and
// LinhaDestino for a carried value. The first match wins, and null means that no operation fills
// the cell.
std::shared_ptr<IOperacao> E_FichaGenericoColunas::obterOperacaoDaLinha(int mes, int coluna, int linha) const {
    if (mes < 0 || mes > mMesesOperacoes || coluna < 0 || coluna > mColunasOperacoes || mOperacoes.empty())
        return nullptr;
    for (const auto& e : mOperacoes[static_cast<std::size_t>(mes) * (mColunasOperacoes + 1) + coluna]) {
        if (auto* c = dynamic_cast<const E_Calculo*>(e.valor.get()); c && c->LinhaResultado() == linha) return e.valor;
        if (auto* t = dynamic_cast<const E_Transporte*>(e.valor.get()); t && t->LinhaDestino() == linha) return e.valor;
    }
    return nullptr;
}

// Rebuilds the state and operation tables from scratch for the present months and columns. The
// former operations leave the table, but the listeners registered for them are not touched here.
void E_FichaGenericoColunas::definirTiposDasLinhas(const std::vector<int>& itensLinhas, const std::string& formato,
                                                   const RegraAspectoLinha& regra) {
    const std::size_t n = itensLinhas.size();
    // With 3 months and 4 columns a row has 14 slots: slot 0 unused, slot 1 the line number, slots
    // 2 to 13 the states. Row 0 is unused too, so positions start at 1.
    mTipos.assign(n + 1, std::vector<std::string>(static_cast<std::size_t>(mMeses) * mColunas + 2));
    mOperacoes.clear();
    mOperacoes.resize(static_cast<std::size_t>(mMeses + 1) * (mColunas + 1));
    mMesesOperacoes = mMeses;
    mColunasOperacoes = mColunas;
    for (std::size_t p = 1; p <= n; ++p) mTipos[p][1] = std::to_string(itensLinhas[p - 1]);

    std::vector<std::string> numeros;
    numeros.reserve(n);
    for (std::size_t p = 1; p <= n; ++p) numeros.push_back(mTipos[p][1]);
    // One set of lists serves the whole table, so what the rule does not replace carries over to
    // the next column and month.
    ListasLinhas listas;
    for (int m = 1; m <= mMeses; ++m) {
        for (int c = 1; c <= mColunas; ++c) {
            // The rule does two things at once: it puts the operations of this month and column
            // into the table and sets the lists from which the states are looked up. Without a
            // rule the lists stay empty.
            if (regra) regra(m, c, obterCalculosTransportes(m, c), listas);
            const std::size_t slot = 1 + static_cast<std::size_t>(m - 1) * mColunas + c;
            const std::vector<std::string> estados = S_Ficha::PesquisarLinhas(numeros, listas, formato);
            // Number 0 stands for an entry without a line and is closed whatever the rule says.
            // The states come back counted from 0, the positions from 1.
            for (std::size_t p = 1; p <= n; ++p) mTipos[p][slot] = mTipos[p][1] == "0" ? "LNC" : estados[p - 1];
        }
    }
}

// Builds the tables with the sheet service's rule and then, on product sheets, closes the months
// before each product's first valid one.
void E_FichaGenericoColunas::definirTiposDasLinhasPorMesColuna(const ColecaoLinhas& linhas, const std::string& numeroFicha,
                                                               const ChaveAspectoLinha& chave) {
    static const auto padrao = std::make_shared<S_Ficha>();
    S_Ficha& servico = mServicoFicha ? *mServicoFicha : *padrao;
    std::vector<int> itens;
    // A missing line still takes a position, with number 0, so the lines after it keep theirs.
    for (const auto& e : linhas) itens.push_back(e.valor ? e.valor->Item() : 0);
    // Product sheets search their lines by three-digit numbers and tell the rule how many lines
    // there are; other sheets use two digits and pass 0.
    const bool produto = fichaEntre(numeroFicha, {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"});
    definirTiposDasLinhas(itens, produto ? "000" : "00",
                          servico.regraAspectoLinha(numeroFicha, chave, produto ? static_cast<int>(itens.size()) : 0));
    // Emptied for every sheet, so limits from an earlier setup do not linger; PrimeiroMesLinha
    // then answers 1.
    mPrimeiroMes.clear();
    if (!produto || !mProdutos) return;
    // A product valid from a month inside the period has no sales, base, rate or contribution
    // in the months before: the stored and the delivery files carry its months from its first
    // valid month on, so an amount there would reach the summaries without a record behind it.
    const std::string anoMesInicial = S_Calendario::ObterAnoMesDeData(chave.PeriodoInicial);
    // The shorter of the two lists sets the limit, so a line without a product is left as the rule
    // made it.
    const std::size_t n = std::min(itens.size(), static_cast<std::size_t>(mProdutos->Count()));
    mPrimeiroMes.assign(n + 1, 1);
    for (std::size_t p = 1; p <= n; ++p) {
        const auto& item = mProdutos->Item(static_cast<int>(p));
        if (!item) continue;
        // Held between 1 and mMeses + 1. A product valid since before the period starts at month
        // 1, a result of 3 closes months 1 and 2, and one past the end closes the whole line.
        const int primeiro = std::min(
            std::max(1, S_Produto::determinaMesInicialProduto(std::to_string(item->InicioValidade()), anoMesInicial)),
            mMeses + 1);
        mPrimeiroMes[p] = primeiro;
        // Must follow definirTiposDasLinhas, which rewrites the states and would open these months
        // again.
        for (int m = 1; m < primeiro; ++m)
            for (int c = 1; c <= mColunas; ++c)
                mTipos[p][1 + static_cast<std::size_t>(m - 1) * mColunas + c] = std::string(S_Ficha::cLNC);
    }
}

int E_FichaGenericoColunas::PrimeiroMesLinha(int posicao) const {
    // A position without an entry has no closed months, as on sheets that are not product sheets.
    if (posicao < 1 || static_cast<std::size_t>(posicao) >= mPrimeiroMes.size()) return 1;
    return mPrimeiroMes[static_cast<std::size_t>(posicao)];
}

// A closed month takes a zero but nothing else, unreadable text included. Accepting the zero lets
// a whole line be zeroed without skipping months.
bool E_FichaGenericoColunas::fechada(int mes, int linha, const std::string& texto) const {
    if (mes >= PrimeiroMesLinha(linha)) return false;
    const auto valor = Decimal::ler(texto);
    return !valor || !valor->zero();
}

// Works out where an operation's result goes and its text, without writing. No value is returned
// for an unknown kind of operation, a formula without a result or an amount out of range.
std::optional<std::pair<int, std::string>> E_FichaGenericoColunas::resultadoOperacao(
    int mes, int coluna, const IOperacao& operacao, IFichasDemonstrativo* demonstrativo) const {
    std::optional<Decimal> valor;
    int linha = 0;
    const auto* calculo = dynamic_cast<const E_Calculo*>(&operacao);
    if (calculo) {
        valor = calculo->valor(mes, coluna, *this, demonstrativo);
        linha = calculo->LinhaResultado();
    } else if (auto* transporte = dynamic_cast<const E_Transporte*>(&operacao)) {
        valor = transporte->valor(mes, coluna, *this, demonstrativo);
        linha = transporte->LinhaDestino();
    } else {
        return std::nullopt;
    }
    if (!valor) return std::nullopt;  // the formula could not be evaluated
    // A calculation always yields an amount, and its result is held against the amount bounds
    // to four decimals before it is rounded to cents: 999999999999,994 is past the bound even
    // though its cents would read 999999999999,99. A carried value takes the kind of the cell
    // it lands in and only meets the range check of the write.
    if (calculo && !dentroDaFaixa(valor->arredondado(4), TipoValor::Valor)) return std::nullopt;
    const TipoValor tipo = calculo ? TipoValor::Valor : tipoValorColuna(coluna);
    const Decimal arredondado = valor->arredondado(casasDecimais(tipo));
    // The rounded value is checked once more against the column's own kind, because rounding can
    // carry it over the bound and the column may be narrower than an amount.
    if (!dentroDaFaixa(arredondado, tipoValorColuna(coluna))) return std::nullopt;
    return std::make_pair(linha, arredondado.formatar(casasDecimais(tipo)));
}

// Computes the operation and sends its result through the validated write, so cells depending on
// the result follow in the same cascade.
bool E_FichaGenericoColunas::executaOperacao(int mes, int coluna, const std::shared_ptr<IOperacao>& operacao,
                                             IFichasDemonstrativo* demonstrativo) {
    if (!operacao) return false;
    if (!dynamic_cast<const E_Calculo*>(operacao.get()) && !dynamic_cast<const E_Transporte*>(operacao.get())) {
        depurar(rotuloErro("E_FichaGenericoColunas - executaOperacao", 91, "operação desconhecida: " + operacao->Operacao(),
                           "E_FichaGenericoColunas"));
        return false;
    }
    const auto resultado = resultadoOperacao(mes, coluna, *operacao, demonstrativo);
    if (!resultado) return false;
    const int linha = resultado->first;
    std::string anterior;
    try {
        // Kept for the case of a refusal. The read also finds a result line outside the sheet
        // before anything is written.
        anterior = Valores(mes, coluna, linha);
    } catch (const std::out_of_range& e) {
        depurar(rotuloErro("E_FichaGenericoColunas - executaOperacao", 9, e.what(), "E_FichaGenericoColunas"));
        return false;
    }
    bool aceito = true;
    Valores(mes, coluna, linha, resultado->second, aceito);
    // A nested write does not undo itself, so the operation puts its own cell back at once. Cells
    // changed further down are left to the outermost write.
    if (!aceito) celula(mes, coluna, linha) = anterior;
    return aceito;
}

// Recomputes an operation on request and logs a missing result. Unlike executaOperacao it does not
// write when the text is already there, and with impor the result stays even if a dependent
// refuses it.
bool E_FichaGenericoColunas::reavaliarOperacao(int mes, int coluna, const std::shared_ptr<IOperacao>& operacao,
                                               IFichasDemonstrativo* demonstrativo, bool impor) {
    if (!operacao) return false;
    const auto resultado = resultadoOperacao(mes, coluna, *operacao, demonstrativo);
    if (!resultado) {
        depurar(rotuloErro("E_FichaGenericoColunas - reavaliarOperacao", 13,
                           "sem resultado em " + mNumeroFicha + " " + chaveCelula(mes, coluna, 0) + ": " + operacao->Formula(),
                           "E_FichaGenericoColunas"));
        return false;
    }
    return escreverResultado(mes, coluna, resultado->first, resultado->second, impor);
}

// Writes a text that must stay even when a dependent refuses it. If 10,00 gives way to 20,00 and a
// dependent refuses, the dependents are undone, the cell keeps 20,00 and the answer is False.
bool E_FichaGenericoColunas::imporValor(int mes, int coluna, int linha, const std::string& texto) {
    if (mes < 1 || mes > mMeses || coluna < 1 || coluna > mColunas || linha < 1 || linha > mLinhas) return false;
    if (mCarregando) {
        celula(mes, coluna, linha) = texto;
        return true;
    }
    // The write's own checks are made in advance: once the cell is overwritten, the old text is
    // lost and a refusal could not bring it back.
    if (!validarValorCelula(coluna, texto) || fechada(mes, linha, texto)) return false;
    // The cell holds the text before the write announces it, so a refusal further down puts
    // the cell back to this very text and only undoes what the dependents changed.
    celula(mes, coluna, linha) = texto;
    bool aceito = true;
    Valores(mes, coluna, linha, texto, aceito);
    if (!aceito)
        depurar(rotuloErro("E_FichaGenericoColunas - imporValor", 380,
                           "dependente recusou " + texto + " em " + mNumeroFicha + " " + chaveCelula(mes, coluna, linha),
                           "E_FichaGenericoColunas"));
    return aceito;
}

bool E_FichaGenericoColunas::escreverResultado(int mes, int coluna, int linha, const std::string& texto, bool impor) {
    if (mes < 1 || mes > mMeses || coluna < 1 || coluna > mColunas || linha < 1 || linha > mLinhas) return false;
    // An unchanged text is not announced, so a re-evaluation stops spreading here. The comparison
    // is by text: "0,00" and "0,0000" count as different.
    if (celula(mes, coluna, linha) == texto) return true;
    if (impor) return imporValor(mes, coluna, linha, texto);
    bool aceito = true;
    Valores(mes, coluna, linha, texto, aceito);
    return aceito;
}

// ---------------------------------------------------------------- listeners

void E_FichaGenericoColunas::inserirOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                                           std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) {
    inserirOuvidorComChave(mes, coluna, linha, std::move(ouvidor), {});
}

// Adds a listener to a cell, creating the cell's list at the first one. With an empty chaveOuvidor
// it is simply added; with a key it takes the place of the one registered under that key.
void E_FichaGenericoColunas::inserirOuvidorComChave(int mes, int coluna, int linha,
                                                    std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor,
                                                    const std::string& chaveOuvidor) {
    if (mes < 1 || mes > mMeses || coluna < 1 || coluna > mColunas || linha < 1 || linha > mLinhas) {
        depurar(rotuloErro("E_FichaGenericoColunas - inserirOuvidorAlteracaoCelula", 9,
                           "célula fora da folha " + mNumeroFicha + ": " + chaveCelula(mes, coluna, linha),
                           "E_FichaGenericoColunas"));
        // The listener is dropped with just a log entry, so the caller gets no sign of it.
        return;
    }
    const std::string chave = chaveCelula(mes, coluna, linha);
    auto lista = colOuvidoresAlteracaoCelulas.Item(chave);
    if (!lista) {
        lista = std::make_shared<E_ListaOuvidoresAltCel>();
        // The list carries its own position because reanunciarLinhas reads the cell from it and
        // not from the key.
        lista->Mes(mes);
        lista->Coluna(coluna);
        lista->Linha(linha);
        colOuvidoresAlteracaoCelulas.Add(lista, chave);
    }
    if (chaveOuvidor.empty()) {
        lista->insereOuvidor(std::move(ouvidor));
    } else {
        // Removing first keeps a repeated registration from telling the same listener twice for
        // one change.
        lista->removeOuvidorComChave(chaveOuvidor);
        lista->insereOuvidorComChave(std::move(ouvidor), chave, chaveOuvidor);
    }
}

void E_FichaGenericoColunas::removerOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                                           const E_OuvidorAlteracaoCelula* ouvidor) {
    const std::string chave = chaveCelula(mes, coluna, linha);
    auto lista = colOuvidoresAlteracaoCelulas.Item(chave);
    // Stops when the cell has no list, the listener is not in it or others remain. Just a list
    // emptied now is counted: with 10 lists, the sixth emptied one triggers the clearing, as 6 * 2
    // > 10.
    if (!lista || !lista->removeOuvidor(ouvidor) || lista->Ouvidores().Count() > 0) return;
    // An emptied list (which tells nobody) is dropped with the others once they are many, so
    // that a rebuild taking off hundreds of listeners does not index the collection again for
    // each of them.
    if (++mListasVazias * 2 > colOuvidoresAlteracaoCelulas.Count()) descartarListasVazias();
}

void E_FichaGenericoColunas::registrarOuvidor(IConteudoValor& alvo, int mes, int coluna, int linha,
                                              std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) {
    if (!ouvidor) return;
    // The record must come before the next line, which moves the listener away. It keeps the
    // target by address, so the target has to live until the listener is taken off or the record
    // forgotten.
    mRegistros[ouvidor->Operacao().get()].push_back({&alvo, mes, coluna, linha, ouvidor});
    alvo.inserirOuvidorAlteracaoCelula(mes, coluna, linha, std::move(ouvidor));
}

void E_FichaGenericoColunas::desligarOperacao(const IOperacao* operacao) {
    auto it = mRegistros.find(operacao);
    if (it == mRegistros.end()) return;
    // Taken out of the map before the removals, so the map is not in use while other contents are
    // called. The local copy also keeps the listeners alive, as they are removed by raw pointer.
    const std::vector<RegistroOuvidor> registros = std::move(it->second);
    mRegistros.erase(it);
    for (const auto& r : registros) r.alvo->removerOuvidorAlteracaoCelula(r.mes, r.coluna, r.linha, r.ouvidor.get());
}

void E_FichaGenericoColunas::desligarOuvidores() {
    auto registros = std::move(mRegistros);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    mRegistros.clear();
    for (const auto& [_, lista] : registros)
        for (const auto& r : lista) r.alvo->removerOuvidorAlteracaoCelula(r.mes, r.coluna, r.linha, r.ouvidor.get());
}

void E_FichaGenericoColunas::removerOuvidoresDaFicha(const std::string& numeroFicha) {
    bool esvaziou = false;
    for (const auto& e : colOuvidoresAlteracaoCelulas) {
        e.valor->removeOuvidoresDaFicha(numeroFicha);
        esvaziou = esvaziou || e.valor->Ouvidores().Count() == 0;
    }
    // Done after the loop because it replaces the collection being walked.
    if (esvaziou) descartarListasVazias();
}

void E_FichaGenericoColunas::descartarListasVazias() {
    // The lists left are kept in one pass: removing them one by one would index the collection
    // again after each removal.
    Colecao<std::shared_ptr<E_ListaOuvidoresAltCel>> restantes;
    for (const auto& e : colOuvidoresAlteracaoCelulas)
        if (e.valor->Ouvidores().Count() > 0) restantes.Add(e.valor, e.chave);
    colOuvidoresAlteracaoCelulas = std::move(restantes);
    mListasVazias = 0;
}

bool E_FichaGenericoColunas::avisarOuvidores(int mes, int coluna, int linha) {
    auto lista = colOuvidoresAlteracaoCelulas.Item(chaveCelula(mes, coluna, linha));
    // A cell nobody listens to accepts its change.
    return lista ? lista->avisarOuvidores() : true;
}

// ---------------------------------------------------------------- zeroing and rows

void E_FichaGenericoColunas::zerarValores() {
    // Written straight into the cells: no listener hears of it, so values derived from them do not
    // follow.
    for (int m = 1; m <= mMeses; ++m)
        for (int c = 1; c <= mColunas; ++c)
            for (int l = 1; l <= mLinhas; ++l) celula(m, c, l) = "0,00";
}

void E_FichaGenericoColunas::zerarValoresNovaLinha(int linha) {
    for (int m = 1; m <= mMeses; ++m)
        for (int c = 1; c <= mColunas; ++c) celula(m, c, linha) = "0,00";
}

// Zeroes the line through the validated write, so sums reading it follow, unlike
// zerarValoresNovaLinha. Refusals are ignored.
void E_FichaGenericoColunas::zerarNovaLinha(int linha) {
    for (int m = 1; m <= mMeses; ++m)
        for (int c = 1; c <= mColunas; ++c) {
            bool resultado = true;
            Valores(m, c, linha, "0,00", resultado);
        }
}

// Zeroes a line through the validated write, whole or not at all. The answer is False for a line
// outside the sheet or when a dependent refuses a zero.
bool E_FichaGenericoColunas::zerarLinhaOuRestaurar(int linha) {
    if (linha < 1 || linha > mLinhas) return false;
    std::vector<std::pair<std::pair<int, int>, std::string>> zeradas;
    for (int m = 1; m <= mMeses; ++m)
        for (int c = 1; c <= mColunas; ++c) {
            // Copied before the write, which overwrites the cell.
            std::string anterior = celula(m, c, linha);
            bool resultado = true;
            Valores(m, c, linha, "0,00", resultado);
            if (!resultado) {
                // Put the cells already zeroed back through the same write, latest first, so
                // that what was derived from them follows again.
                for (auto it = zeradas.rbegin(); it != zeradas.rend(); ++it) {
                    bool r = true;
                    Valores(it->first.first, it->first.second, linha, it->second, r);
                }
                return false;
            }
            zeradas.push_back({{m, c}, std::move(anterior)});
        }
    return true;
}

// Writes the present texts again from line desde on, so that the listeners recompute after lines
// have moved. The texts do not change, but a refusal passes unnoticed.
void E_FichaGenericoColunas::reanunciarLinhas(int desde) {
    if (mCarregando) return;
    // The positions are gathered first because the writes run listeners, and the collection should
    // not be walked while they do.
    std::vector<std::tuple<int, int, int>> celulas;
    for (const auto& e : colOuvidoresAlteracaoCelulas) {
        const auto& lista = *e.valor;
        if (lista.Linha() >= desde && lista.Linha() <= mLinhas && lista.Mes() >= 1 && lista.Mes() <= mMeses &&
            lista.Coluna() >= 1 && lista.Coluna() <= mColunas && lista.Ouvidores().Count() > 0)
            celulas.emplace_back(lista.Mes(), lista.Coluna(), lista.Linha());
    }
    for (const auto& [m, c, l] : celulas) {
        bool resultado = true;
        // A copy is passed because the parameter is a reference and the cascade writes to the very
        // cell it would refer to.
        Valores(m, c, l, std::string(celula(m, c, l)), resultado);
    }
}

void E_FichaGenericoColunas::inserirNovaLinha(int posicao) {
    if (posicao < 1 || posicao > mLinhas) throw std::out_of_range("posição de linha inválida");
    // Every text but the last one moved is taken over (its own slot is written next); row
    // posicao keeps its text.
    for (int l = mLinhas; l > posicao; --l)
        for (int m = 1; m <= mMeses; ++m)
            for (int c = 1; c <= mColunas; ++c)
                if (l - 1 > posicao)
                    celula(m, c, l) = std::move(celula(m, c, l - 1));
                else
                    celula(m, c, l) = celula(m, c, l - 1);
}

void E_FichaGenericoColunas::removerValoresProdutoCredito(int posicao) {
    if (posicao < 1 || posicao > mLinhas) throw std::out_of_range("posição de linha inválida");
    for (int l = posicao; l < mLinhas; ++l)
        for (int m = 1; m <= mMeses; ++m)
            for (int c = 1; c <= mColunas; ++c)
                if (l + 1 < mLinhas)
                    celula(m, c, l) = std::move(celula(m, c, l + 1));
                else
                    celula(m, c, l) = celula(m, c, l + 1);
}

void E_FichaGenericoColunas::preencherNovaLinhaCredito(int posicao, const E_Credito& credito) {
    escreverRegistro(*this, posicao, credito, cCOLUNAS_CREDITO, nullptr);
}

// Writes the same cells as preencherNovaLinhaCredito but stops at the first refusal and reports
// it.
void E_FichaGenericoColunas::testarNovaLinhaCredito(int posicao, const E_Credito& credito, bool& resultado) {
    escreverRegistro(*this, posicao, credito, cCOLUNAS_CREDITO, &resultado);
}

void E_FichaGenericoColunas::preencherNovaLinhaRetido(int posicao, const E_Retido& retido) {
    escreverRegistro(*this, posicao, retido, cCOLUNAS_RETIDO, nullptr);
}

void E_FichaGenericoColunas::testarNovaLinhaRetido(int posicao, const E_Retido& retido, bool& resultado) {
    escreverRegistro(*this, posicao, retido, cCOLUNAS_RETIDO, &resultado);
}

// ---------------------------------------------------------------- filled test and closing

bool E_FichaGenericoColunas::fichaEstaPreenchida() const {
    for (int m = 1; m <= mMeses; ++m)
        for (int c = 1; c <= mColunas; ++c)
            for (int l = 1; l <= mLinhas; ++l) {
                const std::string& texto = mCubo[indice(m, c, l)];
                if (vazio(texto)) continue;  // a blank cell is zero
                auto valor = Decimal::ler(texto);
                // A text that is not a number counts as content, just like an amount other than
                // zero.
                if (!valor || !valor->zero()) return true;
            }
    return false;
}

// Empties the records, listeners and operations but leaves the sizes and cell texts as they are.
// The destructor calls it too, so it must bear being run twice.
void E_FichaGenericoColunas::fechar() {
    if (mCreditos) mCreditos->Limpar();
    if (mProdutos) mProdutos->Limpar();
    if (mRetidos) mRetidos->Limpar();
    // Runs from the last to the first so that the remaining indexes stay valid after each removal.
    for (int i = colOuvidoresAlteracaoCelulas.Count(); i >= 1; --i) colOuvidoresAlteracaoCelulas.Remove(i);
    // The slots themselves stay, so obterCalculosTransportes still answers for them, with an empty
    // list.
    for (auto& operacoes : mOperacoes) operacoes.Limpar();
    // Forgotten, not unwired: the other contents are being closed too.
    mRegistros.clear();
    mListasVazias = 0;
}

}  // namespace zezav
