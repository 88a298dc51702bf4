// The groups of sums over product and credit lists (see TabelasSomas.h).

#include "model/fiacao/TabelasSomas.h"

namespace zezav {

namespace {

using F = FiltroProduto;
constexpr F N = F::Nenhum, T = F::Todos, S = F::ForaDoGrupo, G = F::SoDoGrupo;

CondicaoSoma qualificacao(std::vector<std::string_view> q, std::vector<int> regimes = {}) {
    return {std::move(q), {}, std::move(regimes)};
}
CondicaoSoma isentaListada(std::vector<int> regimes = {}) {
    return {{"6"}, cENTIDADES_ISENTAS_LISTADAS, std::move(regimes)};
}

}  // namespace

const std::vector<GrupoSomaProdutos>& gruposSomaProdutos() {
    // Each group is tested on its own; under the partial regime (2) the products of the group
    // prefix go to the cumulative column 02 of 15B and 25B and every other product to column 01.
    static const std::vector<GrupoSomaProdutos> g = {
        {"15A", 1, true, qualificacao({"1"}, {3}), {T, T, T, T}},
        {"15A", 1, true, isentaListada({3}), {N, T, N, T}},
        {"15A", 1, true, qualificacao({"5"}), {N, T, N, T}},
        {"15A", 1, true, qualificacao({"4", "3"}), {N, N, T, T}},
        {"15B", 1, false, qualificacao({"1"}, {1}), {T, T, T, T}},
        {"15B", 1, false, qualificacao({"1"}, {2}), {S, S, T, T}},
        {"15B", 1, false, isentaListada({1}), {N, T, N, T}},
        {"15B", 1, false, isentaListada({2}), {N, S, N, T}},
        {"15B", 2, false, qualificacao({"1"}, {2}), {G, G, N, N}},
        {"15B", 2, false, isentaListada({2}), {N, G, N, N}},
        {"25A", 1, true, qualificacao({"1"}, {3}), {T, T, T, T}},
        {"25A", 1, true, isentaListada({3}), {T, T, T, T}},
        {"25A", 1, true, qualificacao({"5"}), {T, T, T, T}},
        {"25B", 1, false, qualificacao({"1"}, {1}), {T, T, T, T}},
        {"25B", 1, false, qualificacao({"1"}, {2}), {S, S, T, T}},
        {"25B", 1, false, isentaListada({1}), {T, T, T, T}},
        {"25B", 1, false, isentaListada({2}), {S, S, T, T}},
        {"25B", 2, false, qualificacao({"1"}, {2}), {G, G, N, N}},
        {"25B", 2, false, isentaListada({2}), {G, G, N, N}},
    };
    return g;
}

const std::vector<SomaControle>& somasControle() {
    // Position 08 of a block: credit added back (column 03 of 11/21); 09: credit deferred in the
    // month (column 08 of 12/22); 12 and 13: credit discounted in the month (column 06) of the
    // credits of the month and of succeeded companies. The deferral lists hold only types 1, 4,
    // 5 and 6.
    static const std::vector<SomaControle> s = [] {
        std::vector<SomaControle> v;
        for (std::string_view t : {"1", "4", "5", "6"}) v.push_back({{"11", "21"}, 3, t, (t[0] - '0') * 100 + 8});
        for (std::string_view t : {"1", "4", "5", "6"}) v.push_back({{"12", "22"}, 8, t, (t[0] - '0') * 100 + 9});
        for (std::string_view t : {"1", "2", "3", "4", "5", "6", "7", "8"}) v.push_back({{"13A", "23A"}, 6, t, (t[0] - '0') * 100 + 12});
        for (std::string_view t : {"1", "2", "3", "4", "5", "6", "7", "8"}) v.push_back({{"13B", "23B"}, 6, t, (t[0] - '0') * 100 + 13});
        return v;
    }();
    return s;
}

const std::vector<GrupoSomaDiferimento>& gruposSomaDiferimento() {
    using R = FiltroRegime;
    // Cumulative summaries: contributions added back (06), credits added back (07), contributions
    // deferred in the month (08).
    static const std::vector<SomaDiferimento> cumulativo = {
        {{"11", "21"}, 6, 1, 1, R::Todos},
        {{"11", "21"}, 7, 1, 3, R::Todos},
        {{"12", "22"}, 8, 1, 2, R::Todos},
    };
    // Non-cumulative summaries: added (06) and deferred (07) contributions; a company in both
    // regimes splits the records between the columns by their own regime.
    static const std::vector<SomaDiferimento> naoCumulativoTotal = {
        {{"11", "21"}, 6, 1, 1, R::Todos},
        {{"12", "22"}, 7, 1, 2, R::Todos},
    };
    static const std::vector<SomaDiferimento> naoCumulativoParcial = {
        {{"11", "21"}, 6, 1, 1, R::NaoCumulativo},
        {{"12", "22"}, 7, 1, 2, R::NaoCumulativo},
        {{"11", "21"}, 6, 2, 1, R::Cumulativo},
        {{"12", "22"}, 7, 2, 2, R::Cumulativo},
    };
    static const std::vector<GrupoSomaDiferimento> g = {
        {{"15A", "25A"}, true, true, true, qualificacao({"1"}, {3}), cumulativo},
        {{"15A", "25A"}, false, true, true, isentaListada({3}), cumulativo},
        {{"15A", "25A"}, true, true, true, {{"6"}, {"13", "7"}, {}}, cumulativo},
        {{"15A", "25A"}, true, true, true, {{"6"}, {"8"}, {}}, cumulativo},
        {{"15A", "25A"}, false, true, true, qualificacao({"5"}), cumulativo},
        {{"15A", "25A"}, true, true, true, qualificacao({"3", "4"}), cumulativo},
        {{"15A", "25A"}, true, true, true, qualificacao({"2"}), cumulativo},
        {{"15B", "25B"}, true, true, false, qualificacao({"1"}, {1}), naoCumulativoTotal},
        {{"15B", "25B"}, true, true, false, qualificacao({"1"}, {2}), naoCumulativoParcial},
        {{"15B", "25B"}, false, true, false, isentaListada({1}), naoCumulativoTotal},
        {{"15B", "25B"}, false, true, false, isentaListada({2}), naoCumulativoParcial},
    };
    return g;
}

const std::array<SomaDescontados, 2>& somasDescontados() {
    static const std::array<SomaDescontados, 2> s = {{
        {"15B", "13A", "13B", {qualificacao({"1"}, {1, 2})}},
        {"25B", "23A", "23B", {qualificacao({"1"}, {1, 2}), isentaListada({1, 2})}},
    }};
    return s;
}

}  // namespace zezav
