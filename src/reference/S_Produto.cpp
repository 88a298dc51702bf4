/*
 * Answers product and group queries over four tables, each read from its XML file when first
 * needed. Code lookups bring the text to nine digits with completaCodigoProdutoComZeros and search
 * the table by key; group queries walk the table for a period and keep the result in the same
 * Tabela slot. recarregarProdutos resets both parts of each slot. The static helpers for codes and
 * year-months hold no state and rest on numero, which turns malformed text into nothing.
 */
#include "reference/S_Produto.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/Programa.h"
#include "core/Texto.h"
#include "reference/S_Calendario.h"

namespace zezav {

namespace {
// A code or year-month written with digits only (blanks around allowed).
std::optional<long long> numero(std::string_view s) {
    s = aparar(s);
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that is not a digit, so p must reach the end: "12a"
    // is refused, as are blank text, negative numbers and values too large for long long.
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}
}  // namespace

std::string_view S_Produto::arquivo(TabelaProduto tabela) {
    switch (tabela) {
        case TabelaProduto::ADContribuinte: return "ProdutosADContribuinte.xml";
        case TabelaProduto::ADSubstituto: return "ProdutosADSubstituto.xml";
        case TabelaProduto::AUContribuinte: return "ProdutosAUContribuinte.xml";
        case TabelaProduto::AUSubstituto: return "ProdutosAUSubstituto.xml";
    }
    return {};
}

ColecaoProdutos* S_Produto::produtos(TabelaProduto t) {
    auto& tab = tabela(t);
    // A table that failed to load stays null, so the next call tries the file again.
    if (!tab.produtos) {
        F_Produto f;
        f.caminho(Programa::caminhoTabela(arquivo(t)).string());
        tab.produtos = f.Construir();  // stays nothing when the table is damaged (traced)
    }
    return tab.produtos.get();
}

std::shared_ptr<ColecaoGrupos> S_Produto::obterGruposPorPeriodo(TabelaProduto t, long inicio, long fim) {
    auto& tab = tabela(t);
    if (tab.grupos && tab.inicio == inicio && tab.fim == fim) return tab.grupos;
    // A new list rather than a cleared one: callers still holding the previous period's list keep
    // it intact.
    tab.grupos = std::make_shared<ColecaoGrupos>();
    tab.inicio = inicio;
    tab.fim = fim;
    auto* lista = produtos(t);
    if (!lista) return tab.grupos;
    std::shared_ptr<Grupo> atual;
    for (const auto& e : *lista) {
        const auto& p = e.valor;
        if (!p->validade().sobrepoe(inicio, fim)) continue;
        // The group is looked up only when its text differs from the previous product's. For
        // groups A, B, A the third product finds the existing "GA" and joins it.
        if (!atual || p->Grupo() != atual->Descricao()) {
            std::string chave = "G" + p->Grupo();
            atual = tab.grupos->Item(chave);
            if (!atual) {
                atual = std::make_shared<Grupo>();
                atual->Descricao(p->Grupo());
                tab.grupos->Add(atual, chave);
            }
        }
        // A code listed again for another validity appears once, by its first row in the period.
        if (!atual->Produtos().Existe("P" + p->codigo())) atual->Produtos().Add(p, "P" + p->codigo());
    }
    return tab.grupos;
}

std::shared_ptr<Grupo> S_Produto::obterGrupoPorDescricao(TabelaProduto t, std::string_view descricao, long inicio,
                                                        long fim) {
    auto& tab = tabela(t);
    if (!tab.grupos) obterGruposPorPeriodo(t, inicio, fim);
    return tab.grupos->Item("G" + std::string(descricao));
}

std::shared_ptr<Produto> S_Produto::obterProdutoPorCodigo(TabelaProduto t, std::string_view codigo) {
    auto* lista = produtos(t);
    std::string chave = completaCodigoProdutoComZeros(codigo);
    if (!lista || chave.empty()) return nullptr;
    return lista->Item("P" + chave);
}

std::shared_ptr<Produto> S_Produto::obterProdutoPorCodigo(TabelaProduto t, std::string_view codigo, long anoMes) {
    auto primeiro = obterProdutoPorCodigo(t, codigo);
    // An unknown code also returns here, so below this line the table is known to be loaded and
    // produtos(t) can be dereferenced.
    if (!primeiro || primeiro->validade().valeEm(anoMes)) return primeiro;
    for (const auto& e : *produtos(t))
        if (e.valor->codigo() == primeiro->codigo() && e.valor->validade().valeEm(anoMes)) return e.valor;
    return primeiro;
}

void S_Produto::recarregarProdutos() {
    for (auto& tab : mTabelas) {
        // No AAAAMM period is 0, so the next obterGruposPorPeriodo for a real period rebuilds its
        // list.
        tab.inicio = tab.fim = 0;
        if (tab.produtos) tab.produtos->Limpar();
        tab.produtos.reset();
        // Emptied in place, so a caller still holding this list sees it empty too.
        if (tab.grupos) tab.grupos->Limpar();
        else tab.grupos = std::make_shared<ColecaoGrupos>();
    }
    for (auto t : {TabelaProduto::ADContribuinte, TabelaProduto::ADSubstituto, TabelaProduto::AUContribuinte,
                   TabelaProduto::AUSubstituto})
        produtos(t);
}

std::string S_Produto::completaCodigoProdutoComZeros(std::string_view codigo) {
    auto n = numero(codigo);
    if (!n) return {};
    std::string t = std::to_string(*n);
    // Codes longer than nine digits pass without padding; the subtraction is reached only for
    // shorter ones, so it cannot wrap around.
    return t.size() < 9 ? std::string(9 - t.size(), '0') + t : t;
}

std::string S_Produto::formataCodigoProduto(std::string_view codigo) {
    std::string t = completaCodigoProdutoComZeros(codigo);
    if (t.empty()) return {};
    // The text has at least nine characters here, so the position exists: 12345 becomes 000012345,
    // then 0000123-45.
    t.insert(t.size() - 2, "-");
    return t;
}

int S_Produto::determinaMesInicialProduto(std::string_view inicioProduto, std::string_view inicioDemonstrativo) {
    auto p = numero(inicioProduto), s = numero(inicioDemonstrativo);
    if (!p || !s) return 0;
    // A product already valid when the statement starts counts from position 1; only a later start
    // needs its month converted.
    if (*s >= *p) return 1;
    return S_Calendario::NormalizaMes(std::to_string(S_Calendario::ObterMesDeAAAAMM(inicioProduto)),
                                      std::to_string(S_Calendario::ObterMesDeAAAAMM(inicioDemonstrativo)));
}

int S_Produto::determinaMesFinalProduto(std::string_view fimProduto, std::string_view inicioDemonstrativo,
                                        std::string_view fimDemonstrativo) {
    auto p = numero(fimProduto), s = numero(inicioDemonstrativo), e = numero(fimDemonstrativo);
    if (!p || !s || !e) return 0;
    // The earlier end wins: a product ending in 202005 within a statement ending in 202012 uses
    // 202005, while a product end of 0 uses 202012.
    std::string_view ultimo = (*p != 0 && *e > *p) ? fimProduto : fimDemonstrativo;
    return S_Calendario::NormalizaMes(std::to_string(S_Calendario::ObterMesDeAAAAMM(aparar(ultimo))),
                                      std::to_string(S_Calendario::ObterMesDeAAAAMM(aparar(inicioDemonstrativo))));
}

std::string S_Produto::FormataAliquotaPorUnidadeDeProduto(const Decimal& aliquota) { return aliquota.formatar(4); }
std::string S_Produto::FormataAliquotaDiferenciada(const Decimal& aliquota) { return aliquota.formatar(2); }

ColecaoProdutos S_Produto::OrdenaProdutosPorCodigo(const ColecaoProdutos& produtos) {
    std::vector<std::shared_ptr<Produto>> v;
    for (const auto& e : produtos) v.push_back(e.valor);
    // Codes compare as text, which matches numeric order as long as they have the same length.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->codigo() < b->codigo(); });
    ColecaoProdutos r;
    for (auto& p : v) r.Add(p);
    return r;
}

bool S_Produto::MesValidoSimplificado(std::string_view anoMes, std::string_view inicio, std::string_view fim) {
    auto m = numero(anoMes), i = numero(inicio), f = numero(fim);
    if (!m || !i || !f) return false;
    return Validade::deTabela(static_cast<long>(*i), static_cast<long>(*f)).valeEm(static_cast<long>(*m));
}

}  // namespace zezav
