/*
 * Keeps the content of a product sheet: a list of products, one line for each, with the amounts
 * held by month and column in a single inner store. Inserting, loading, recovering and removing
 * all work out the complete new product list and pass it to reorganizar, which lays the store out
 * again, moves the amounts by product code and has religar renew listeners and sums. transacao
 * wraps these steps and puts the earlier state back when one fails. The sheet number must be set
 * before products arrive, because the rates and the wiring go by it.
 */
#include "model/motor/E_FichaGenColsProduto.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

// These are also the sheets that soltarLoja and religar visit to take back listeners left outside
// this sheet. A number added here needs a place in fichaPis or fichaCofins too, or AtribuiAliquota
// reports success without writing a rate.
constexpr std::array<const char*, 8> cFICHAS_CALCULO_PRODUTO = {"09A", "09B", "10A", "10B",
                                                                "19A", "19B", "20A", "20B"};

bool entre(const std::string& numero, std::initializer_list<const char*> fichas) {
    return std::any_of(fichas.begin(), fichas.end(), [&](const char* f) { return numero == f; });
}

bool fichaPorUnidade(const std::string& numero) { return entre(numero, {"10A", "10B", "20A", "20B"}); }
bool fichaPis(const std::string& numero) { return entre(numero, {"09A", "09B", "10A", "10B"}); }
bool fichaCofins(const std::string& numero) { return entre(numero, {"19A", "19B", "20A", "20B"}); }

// Static, so that Produtos() can return a reference even while the sheet has no store.
const ColecaoProdutos& listaVazia() {
    static const ColecaoProdutos vazia;
    return vazia;
}

// One service, built on first use and shared by the sheets that were given none of their own.
S_Ficha& servicoFichaPadrao() {
    static const auto padrao = std::make_shared<S_Ficha>();
    return *padrao;
}

}  // namespace

bool ehFichaCalculoProduto(const std::string& numeroFicha) {
    return std::any_of(cFICHAS_CALCULO_PRODUTO.begin(), cFICHAS_CALCULO_PRODUTO.end(),
                       [&](const char* f) { return numeroFicha == f; });
}

E_FichaGenColsProduto::~E_FichaGenColsProduto() { fechar(); }

// ---------------------------------------------------------------- store

E_FichaGenericoColunas& E_FichaGenColsProduto::garantirLoja() {
    // A new store gets its service, number and loading flag here, but no dimensions: reorganizar
    // sets months, columns and lines afterwards.
    if (!loja()) {
        auto nova = std::make_shared<E_FichaGenericoColunas>();
        if (mServicoFicha) nova->ServicoFicha(mServicoFicha);
        nova->NumeroFicha(mNumeroFicha);
        nova->Carregando(mCarregando);
        mObjetoUnicoTela.Add(std::move(nova));
    }
    return *loja();
}

// Does nothing without a store, so restaurarEstado may call it whether or not one is open.
void E_FichaGenColsProduto::soltarLoja() {
    if (!loja()) return;
    // The listeners this sheet's operations left on other sheets point at this store.
    if (mDemonstrativo)
        for (const char* numero : cFICHAS_CALCULO_PRODUTO) {
            if (mNumeroFicha == numero) continue;
            auto* outra = dynamic_cast<E_FichaGenColsProduto*>(mDemonstrativo->ConteudoFicha(numero));
            // The cast gives null for a sheet with other content, and a product sheet without
            // products has no store; both are passed over.
            if (outra && outra->loja()) outra->loja()->removerOuvidoresDaFicha(mNumeroFicha);
        }
    // Only the collection's hold on the store ends. A state taken by capturarEstado shares
    // ownership, so restaurarEstado can put the same store back.
    mObjetoUnicoTela.Remove(1);
}

// The sheet's own month count comes first, then the store's, then 1. The middle case matters on a
// sheet without a count: if its first product spans months 1 to 3, the store has 3 months, and
// later insertions keep 3 whatever their own span.
int E_FichaGenColsProduto::mesesLoja() const {
    if (mMeses > 0) return mMeses;
    if (auto* l = loja(); l && l->Meses() > 0) return l->Meses();
    return 1;
}

// Four is the number of columns that Valores knows how to format.
int E_FichaGenColsProduto::colunasLoja() const { return mColunas > 0 ? mColunas : 4; }

const ColecaoProdutos& E_FichaGenColsProduto::Produtos() const {
    auto* l = loja();
    return l ? *l->Produtos() : listaVazia();
}

// The "P" prefix must match the key under which reorganizar adds each product.
std::shared_ptr<Produto> E_FichaGenColsProduto::fichaProduto(const std::string& codigo) const {
    auto* l = loja();
    return l ? l->Produtos()->Item("P" + codigo) : nullptr;
}

void E_FichaGenColsProduto::criarLinhasProdutos() {
    const auto& produtos = Produtos();
    montarLinhas(mLinhasProdutos, produtos.Count(), [&](int p) {
        const auto& produto = *produtos.Item(p);
        return produto.codigo() + " - " + produto.Descricao();
    });
}

// ---------------------------------------------------------------- values

std::string E_FichaGenColsProduto::Valores(int mes, int coluna, int linha, const std::string& codigo) const {
    const E_FichaGenericoColunas* l = loja();
    // The length of codigo picks the reading: empty means one cell, seven characters mean a sum by
    // code prefix, and any other length returns the store's text untouched. Only this last case
    // throws when there is no store; the other two then give a formatted zero.
    if (!codigo.empty() && codigo.size() != 7) {
        if (!l) throw std::out_of_range("folha sem produtos: " + mNumeroFicha);
        return l->Valores(mes, coluna, linha);
    }
    // Decimal places go by column: 2, then 3 on the per-unit sheets or 2 on the other calculation
    // sheets, then 4, then 2. Column 2 of a sheet that is not a calculation sheet, and a column
    // outside 1 to 4, give empty text before the store is read.
    int casas = 0;
    switch (coluna) {
        case 1: casas = 2; break;
        case 2:
            if (!ehFichaCalculoProduto(mNumeroFicha)) return {};
            casas = fichaPorUnidade(mNumeroFicha) ? 3 : 2;
            break;
        case 3: casas = 4; break;
        case 4: casas = 2; break;
        default: return {};
    }
    if (codigo.empty()) {
        if (!l) return Decimal().formatar(casas);
        const std::string& texto = l->Valores(mes, coluna, linha);
        auto valor = E_FichaGenericoColunas::lerValorCelula(texto);
        // Text that does not read as a number is returned as it stands rather than turned into
        // zero.
        return valor ? E_FichaGenericoColunas::formatarValorCelula(*valor, casas) : texto;
    }
    Decimal soma;
    if (l) {
        const auto& produtos = *l->Produtos();
        for (int i = 1; i <= produtos.Count(); ++i) {
            // Compares only the first seven characters, so "0901005" takes in a product coded
            // "0901005012" and leaves out "0901006001". The linha argument plays no part in this
            // sum.
            if (produtos.Item(i)->codigo().compare(0, 7, codigo) != 0) continue;
            soma += valorParaSoma(l->Valores(mes, coluna, i), mNumeroFicha);
        }
    }
    return E_FichaGenericoColunas::formatarValorCelula(soma, casas);
}

// ---------------------------------------------------------------- product operations

template <class Corpo>
bool E_FichaGenColsProduto::transacao(const char* rotulo, Corpo&& corpo) {
    // Every cell is copied before corpo runs, so a body may change list and store in whatever
    // order it needs and then just return false or throw.
    const Estado antes = capturarEstado();
    bool ok = false;
    try {
        ok = corpo();
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo, 5, e.what(), "E_FichaGenColsProduto"));
    } catch (...) {
        depurar(rotuloErro(rotulo, 5, "erro desconhecido", "E_FichaGenColsProduto"));
    }
    if (!ok) {
        try {
            restaurarEstado(antes);
        } catch (const std::exception& e) {
            depurar(rotuloErro(rotulo, 5, std::string("ao desfazer: ") + e.what(), "E_FichaGenColsProduto"));
        }
        // The captured state holds no listeners, so they are made again over the restored store.
        // The result is ignored because the operation has already failed.
        religar();
    }
    return ok;
}

// Makes the sheet hold exactly these products in this order. It returns false without undoing
// anything, so it must run inside transacao, and the products must be non-null with distinct
// codes.
bool E_FichaGenColsProduto::reorganizar(const std::vector<std::shared_ptr<Produto>>& produtos, bool atribuirAliquotas,
                                        int mesesSemDemonstrativo) {
    // With no products left the store goes, but religar still runs so that the sums are rebuilt
    // without this sheet's lines.
    if (produtos.empty()) {
        soltarLoja();
        mLinhasProdutos.Limpar();
        mLinhas = 0;
        return religar();
    }
    // Must come before garantirLoja: the product's span counts only while the sheet has neither a
    // month count nor a store, and opening the store would hide that case.
    const int meses = mMeses <= 0 && !loja() && mesesSemDemonstrativo > 0 ? mesesSemDemonstrativo : mesesLoja();
    const int colunas = colunasLoja();
    E_FichaGenericoColunas& l = garantirLoja();

    // Where each product's values are now, and the values themselves.
    std::unordered_map<std::string, int> linhaAntiga;
    // A reference to the store's own list, which is overwritten below, so the old positions have
    // to be read now.
    const auto& lista = *l.Produtos();
    for (int i = 1; i <= lista.Count(); ++i) linhaAntiga[lista.Item(i)->codigo()] = i;
    // The old dimensions and amounts are copied out because setting the line count further down
    // clears the cells.
    const int mesesAntigos = l.Meses(), colunasAntigas = l.Colunas(), linhasAntigas = l.Linhas();
    std::vector<std::string> antigos;
    antigos.reserve(static_cast<std::size_t>(mesesAntigos) * colunasAntigas * linhasAntigas);
    for (int m = 1; m <= mesesAntigos; ++m)
        for (int c = 1; c <= colunasAntigas; ++c)
            for (int i = 1; i <= linhasAntigas; ++i) antigos.push_back(l.Valores(m, c, i));
    auto antigo = [&](int m, int c, int i) -> const std::string& {
        return antigos[(static_cast<std::size_t>(m - 1) * colunasAntigas + (c - 1)) * linhasAntigas + (i - 1)];
    };

    // The new list is filled apart and then moved into the store's list object, which stays the
    // same object for whoever shares it.
    ColecaoProdutos nova;
    std::vector<int> novas;  // lines of products new to the sheet
    for (const auto& p : produtos) {
        nova.Add(p, "P" + p->codigo());
        if (!linhaAntiga.count(p->codigo())) novas.push_back(nova.Count());
    }
    *l.Produtos() = std::move(nova);

    const int n = static_cast<int>(produtos.size());
    l.NumeroFicha(mNumeroFicha);
    l.Meses(meses);
    l.Colunas(colunas);
    l.Linhas(n);  // every cell "0,00"
    const bool carregandoLoja = l.Carregando();
    l.Carregando(true);  // direct writes: the values only move with their products
    for (int i = 1; i <= n; ++i) {
        auto it = linhaAntiga.find(produtos[static_cast<std::size_t>(i - 1)]->codigo());
        if (it == linhaAntiga.end()) continue;
        // Only the months and columns common to both layouts are moved; cells that a larger layout
        // adds keep "0,00".
        for (int m = 1; m <= std::min(meses, mesesAntigos); ++m)
            for (int c = 1; c <= std::min(colunas, colunasAntigas); ++c) {
                bool r = true;
                l.Valores(m, c, i, antigo(m, c, it->second), r);
            }
    }
    l.Carregando(carregandoLoja);
    mLinhas = n;
    criarLinhasProdutos();
    l.definirTiposDasLinhasPorMesColuna(mLinhasProdutos, mNumeroFicha, mChave);

    // The rates come after the wiring, so the listeners are in place when column 3 is written.
    // Only products new to the sheet get a rate; the others keep the one that moved with their
    // line.
    if (!religar()) return false;
    if (atribuirAliquotas)
        for (int i : novas)
            if (!AtribuiAliquota(l, mNumeroFicha, i)) return false;
    return true;
}

// If the sheet holds A, B, C and the list gives C, A, the lines become C, A, B. For a product
// present in both, the list's object replaces the sheet's, while the amounts follow by code.
bool E_FichaGenColsProduto::espelhar(const ColecaoProdutos& produtos, bool atribuirAliquotas) {
    // The lines follow the list given; a product of the sheet that the list lacks keeps its
    // line after them rather than losing its values.
    std::vector<std::shared_ptr<Produto>> nova;
    std::unordered_map<std::string, bool> presentes;
    for (const auto& e : produtos) {
        // Null entries and empty codes are skipped, and of a repeated code the first entry counts,
        // which gives reorganizar the distinct codes it needs.
        if (!e.valor || e.valor->codigo().empty() || presentes.count(e.valor->codigo())) continue;
        presentes[e.valor->codigo()] = true;
        nova.push_back(e.valor);
    }
    for (const auto& e : Produtos())
        if (!presentes.count(e.valor->codigo())) nova.push_back(e.valor);
    return reorganizar(nova, atribuirAliquotas);
}

// A product already on the sheet is refused before anything changes. The two months are checked,
// but beyond that serve only to size a store that has no other month count.
bool E_FichaGenColsProduto::InserirProduto(std::shared_ptr<Produto> produto, int mesInicial, int mesFinal) {
    if (!produto || produto->codigo().empty() || mesInicial < 1 || mesFinal < mesInicial ||
        fichaProduto(produto->codigo())) {
        depurar(rotuloErro("InserirProduto ", 5,
                           "produto recusado na ficha " + mNumeroFicha + ": " + (produto ? produto->codigo() : "nenhum"),
                           "E_FichaGenColsProduto"));
        return false;
    }
    return transacao("InserirProduto ", [&] {
        std::vector<std::shared_ptr<Produto>> nova;
        bool posto = false;
        // The product goes before the first greater code, compared as text. The list need not be
        // sorted, since espelhar follows the order it is given: inserting "0250" into "0102",
        // "0305", "0201" puts it before "0305".
        for (const auto& e : Produtos()) {
            if (!posto && e.valor->codigo() > produto->codigo()) {
                nova.push_back(produto);
                posto = true;
            }
            nova.push_back(e.valor);
        }
        if (!posto) nova.push_back(produto);
        // Without the statement's month count (a sheet not built into a statement) the store
        // takes the product's span.
        return reorganizar(nova, !mCarregando, mesFinal - mesInicial + 1);
    });
}

bool E_FichaGenColsProduto::CarregarProdutos(const ColecaoProdutos& produtos) {
    return transacao("CarregarProdutos ", [&] { return espelhar(produtos, !mCarregando); });
}

// Unlike CarregarProdutos, this gives new products their rates even while the sheet is loading.
bool E_FichaGenColsProduto::RecuperarProdutos(const ColecaoProdutos& produtos) {
    return transacao("RecuperarProdutos ", [&] { return espelhar(produtos, true); });
}

bool E_FichaGenColsProduto::RemoverProduto(const std::string& codigo) {
    E_FichaGenericoColunas* l = loja();
    int posicao = 0;
    if (l)
        for (int i = 1; i <= l->Produtos()->Count(); ++i)
            if (l->Produtos()->Item(i)->codigo() == codigo) {
                posicao = i;
                break;
            }
    if (posicao == 0) {
        depurar(rotuloErro("RemoverProduto ", 5, "produto " + codigo + " ausente da ficha " + mNumeroFicha,
                           "E_FichaGenColsProduto"));
        return false;
    }
    depurar("     ==> Excluindo produto " + codigo + " da ficha " + mNumeroFicha);
    // Taken before the zeroing, since the state that transacao captures for itself already has the
    // line at zero.
    const Estado antes = capturarEstado();
    // Zeroed first, so that every sum reading the line drops its amounts; a refused zero is
    // undone by the store itself and nothing else has changed.
    if (!l->zerarLinhaOuRestaurar(posicao)) return false;
    const bool ok = transacao("RemoverProduto ", [&] {
        std::vector<std::shared_ptr<Produto>> nova;
        for (const auto& e : Produtos())
            if (e.valor->codigo() != codigo) nova.push_back(e.valor);
        return reorganizar(nova, false);
    });
    if (!ok) {
        // transacao put back the state after the zeroing; the line's amounts return through
        // the validated write, so what was derived from them follows again.
        try {
            restaurarEstado(antes);
            religar();
            // posicao is valid again because the old list is back in its old order. Each cell is
            // written over itself just to make the listeners run; while loading this is skipped.
            if (auto* volta = loja(); volta && !mCarregando)
                for (int m = 1; m <= volta->Meses(); ++m)
                    for (int c = 1; c <= volta->Colunas(); ++c) {
                        bool r = true;
                        volta->Valores(m, c, posicao, volta->Valores(m, c, posicao), r);
                    }
        } catch (const std::exception& e) {
            depurar(rotuloErro("RemoverProduto ", 5, std::string("ao desfazer: ") + e.what(), "E_FichaGenColsProduto"));
        }
    }
    return ok;
}

// Writes the product's PIS or Cofins rate in column 3, depending on the sheet number; a sheet of
// neither kind succeeds with nothing written. It stops at the first refused month and leaves the
// earlier ones written, so undoing them is left to the transaction around it. Inside, loja is the
// parameter, not the member function.
bool E_FichaGenColsProduto::AtribuiAliquota(E_FichaGenericoColunas& loja, const std::string& numeroFicha, int linha) {
    try {
        Decimal aliquota;
        const auto& produto = loja.Produtos()->Item(linha);
        if (fichaPis(numeroFicha))
            aliquota = produto->AliquotaPIS();
        else if (fichaCofins(numeroFicha))
            aliquota = produto->AliquotaCOFINS();
        else
            return true;
        // Four decimals match the precision with which Valores shows column 3.
        const std::string texto = aliquota.arredondado(4).formatarGeral();
        // The months before the product's first valid month take no rate.
        for (int m = loja.PrimeiroMesLinha(linha); m <= loja.Meses(); ++m) {
            bool resultado = true;
            loja.Valores(m, 3, linha, texto, resultado);
            if (!resultado) {
                depurar(rotuloErro("AtribuiAliquota", 380,
                                   "alíquota " + texto + " recusada na ficha " + numeroFicha + " linha " + std::to_string(linha),
                                   "E_FichaGenColsProduto"));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        depurar(rotuloErro("AtribuiAliquota", 5, e.what(), "E_FichaGenColsProduto"));
        return false;
    }
}

// ---------------------------------------------------------------- line states and wiring

void E_FichaGenColsProduto::definirTiposDasLinhasPorMesColuna(const ColecaoLinhas&, const std::string& numeroFicha,
                                                              const ChaveAspectoLinha& chave) {
    // The lines passed in are ignored: this sheet's lines come from its product list through
    // criarLinhasProdutos.
    definirTiposDasLinhasPorMesColuna(numeroFicha, chave);
}

// Only stores the two values. A store already open receives them at the next reorganizar or
// restaurarEstado, not here.
void E_FichaGenColsProduto::definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha,
                                                              const ChaveAspectoLinha& chave) {
    mNumeroFicha = numeroFicha;
    mChave = chave;
}

std::string E_FichaGenColsProduto::tipoLinha(int linha, int colunaMes) const {
    auto* l = loja();
    if (!l) throw std::out_of_range("folha sem produtos: " + mNumeroFicha);
    return l->tipoLinha(linha, colunaMes);
}

std::string E_FichaGenColsProduto::NumeroLinhaConteudo(int linha) const {
    auto* l = loja();
    if (!l) throw std::out_of_range("folha sem produtos: " + mNumeroFicha);
    return l->NumeroLinhaConteudo(linha);
}

// Serves the listeners held by the sheet itself, which are separate from those inside the store. A
// cell nobody listens to counts as success.
bool E_FichaGenColsProduto::avisarOuvidores(int mes, int coluna, int linha) {
    auto lista = colOuvidoresAlteracaoCelulas.Item(chaveCelula(mes, coluna, linha));
    return lista ? lista->avisarOuvidores() : true;
}

// Removes this sheet's listeners before adding them again, so repeated calls do not double them.
// It works without a store too, in which case only the sums are rebuilt, and it turns an exception
// into false so that callers have a single failure path.
bool E_FichaGenColsProduto::religar() {
    try {
        // This sheet's listeners, wherever they are: on its own store (the contribution
        // column) and on its PIS/Pasep twin (the carried sales and bases).
        if (auto* propria = loja()) propria->removerOuvidoresDaFicha(mNumeroFicha);
        if (mDemonstrativo)
            for (const char* numero : cFICHAS_CALCULO_PRODUTO) {
                if (mNumeroFicha == numero) continue;
                auto* outra = dynamic_cast<E_FichaGenColsProduto*>(mDemonstrativo->ConteudoFicha(numero));
                if (outra && outra->loja()) outra->loja()->removerOuvidoresDaFicha(mNumeroFicha);
            }
        // The contribution listeners are placed before the sums are rebuilt; a sheet without its
        // own service uses the shared one.
        if (auto* l = loja()) (mServicoFicha ? *mServicoFicha : servicoFichaPadrao()).associarOuvidoresDeAlteracaoDeValor(*l, mDemonstrativo);
        bool ok = true;
        if (mInserirCalculosProdutos) ok = mInserirCalculosProdutos(*this);
        // Gives the store the sheet's loading flag again, whether or not the sums could be
        // rebuilt.
        if (auto* l = loja()) l->Carregando(mCarregando);
        if (!ok)
            depurar(rotuloErro("E_FichaGenColsProduto - religar", 5, "somas da ficha " + mNumeroFicha + " não refeitas",
                               "E_FichaGenColsProduto"));
        return ok;
    } catch (const std::exception& e) {
        depurar(rotuloErro("E_FichaGenColsProduto - religar", 5, e.what(), "E_FichaGenColsProduto"));
    } catch (...) {
        depurar(rotuloErro("E_FichaGenColsProduto - religar", 5, "erro desconhecido", "E_FichaGenColsProduto"));
    }
    return false;
}

// ---------------------------------------------------------------- undoing

E_FichaGenColsProduto::Estado E_FichaGenColsProduto::capturarEstado() const {
    Estado e;
    e.linhas = mLinhasProdutos;
    e.linhasConteudo = mLinhas;
    // A state without a store tells restaurarEstado to drop one opened since.
    if (mObjetoUnicoTela.Count() == 0) return e;
    e.loja = mObjetoUnicoTela.Item(1);
    const auto& l = *e.loja;
    // Copied by value, because reorganizar overwrites the store's list in place.
    e.produtos = *l.Produtos();
    e.meses = l.Meses();
    e.colunas = l.Colunas();
    e.quantidadeLinhas = l.Linhas();
    e.valores.reserve(static_cast<std::size_t>(e.meses) * e.colunas * e.quantidadeLinhas);
    // Month, column, line: restaurarEstado reads the amounts back with a running index, so both
    // loops must keep this order.
    for (int m = 1; m <= e.meses; ++m)
        for (int c = 1; c <= e.colunas; ++c)
            for (int i = 1; i <= e.quantidadeLinhas; ++i) e.valores.push_back(l.Valores(m, c, i));
    return e;
}

// Puts back lines, products, dimensions and amounts, but not listeners; the caller has to run
// religar afterwards, as transacao and RemoverProduto do.
void E_FichaGenColsProduto::restaurarEstado(const Estado& estado) {
    mLinhasProdutos = estado.linhas;
    mLinhas = estado.linhasConteudo;
    if (!estado.loja) {
        soltarLoja();
        return;
    }
    // The stores differ when the operation dropped the captured one, as removing the last product
    // does, or opened another.
    if (loja() != estado.loja.get()) {
        soltarLoja();
        mObjetoUnicoTela.Add(estado.loja);
    }
    E_FichaGenericoColunas& l = *estado.loja;
    *l.Produtos() = estado.produtos;
    // The dimensions come before the amounts, since setting the line count clears the cells.
    l.Meses(estado.meses);
    l.Colunas(estado.colunas);
    l.Linhas(estado.quantidadeLinhas);
    // Loading mode makes the writes direct, so restoring amounts does not set off the sums; the
    // sheet's own flag returns after the loop.
    l.Carregando(true);
    std::size_t k = 0;
    for (int m = 1; m <= estado.meses; ++m)
        for (int c = 1; c <= estado.colunas; ++c)
            for (int i = 1; i <= estado.quantidadeLinhas; ++i) {
                bool r = true;
                l.Valores(m, c, i, estado.valores[k++], r);
            }
    l.Carregando(mCarregando);
    l.definirTiposDasLinhasPorMesColuna(mLinhasProdutos, mNumeroFicha, mChave);
}

// ---------------------------------------------------------------- closing

void E_FichaGenColsProduto::fechar() {
    fecharLoja();
    // Removed from the end so that the positions still to be visited do not shift.
    for (int i = colOuvidoresAlteracaoCelulas.Count(); i >= 1; --i) colOuvidoresAlteracaoCelulas.Remove(i);
    mLinhasProdutos.Limpar();
    mDemonstrativo = nullptr;
}

}  // namespace zezav
