/*
 * Turns the credit-type and origin tables into the dependent choice lists of one sheet. The
 * sheet's number fixes a set-up; the regime then filters the origins, regime and origin filter the
 * types, and the chosen type, or the cumulative code, leads to the validity windows that give
 * years and months. No choice is remembered between calls, so the caller passes the earlier ones
 * each time. A combination that matches nothing gives an empty list, not an error.
 */
#include "sheets/credits/CascataCredito.h"

#include <algorithm>
#include <set>

#include "core/Texto.h"
#include "reference/S_Calendario.h"

namespace zezav {

std::string nomeMes(long mes) {
    static S_Calendario calendario;
    return calendario.obterMesPorNumero(std::to_string(mes));
}

ConfiguracaoCascata ConfiguracaoCascata::daFicha(std::string_view ficha) {
    ConfiguracaoCascata c;
    const bool pis = ficha == "13A" || ficha == "13B" || ficha == "11" || ficha == "12" || ficha == "27A" ||
                     ficha == "27B" || ficha == "26A" || ficha == "26B";
    const bool cofins = ficha == "23A" || ficha == "23B" || ficha == "21" || ficha == "22" || ficha == "29A" ||
                        ficha == "29B" || ficha == "28A" || ficha == "28B";
    // A sheet in neither group still gets PisPasep as its tax, but this flag makes anos() and
    // meses() return before any window is read.
    c.semJanelas = !pis && !cofins;
    c.tributo = cofins ? Tributo::Cofins : Tributo::PisPasep;
    const bool regimePrimeiro = ficha == "11" || ficha == "21" || ficha == "12" || ficha == "22" || ficha == "27A" ||
                                ficha == "29A" || ficha == "27B" || ficha == "29B";
    // Two sheets traced: "29B" gets Cofins, the regime list first, origins from the types and the
    // limit 2005; "13A" gets PisPasep and keeps the defaults, a fixed non-cumulative regime and
    // the origin table.
    if (regimePrimeiro) {
        c.regimePrimeiro = true;
        c.regimeFixo.clear();
        c.origens = FonteOrigens::TiposDoRegime;
    }
    // The balances at 31 December are those of the years up to the last one they were kept.
    if (ficha == "27B" || ficha == "29B" || ficha == "26B" || ficha == "28B") c.anoLimite = 2005;
    return c;
}

// A null table is replaced by an empty one, so the loops below can go over both without a test.
CascataCredito::CascataCredito(ConfiguracaoCascata configuracao, std::shared_ptr<const ColecaoTiposCredito> tipos,
                               std::shared_ptr<const ColecaoOrigensCredito> origens)
    : mConfiguracao(std::move(configuracao)),
      mTipos(tipos ? std::move(tipos) : std::make_shared<ColecaoTiposCredito>()),
      mOrigens(origens ? std::move(origens) : std::make_shared<ColecaoOrigensCredito>()) {}

std::vector<ItemLista> CascataCredito::regimes() {
    return {{std::string(cREGIME_CUMULATIVO), 1}, {std::string(cREGIME_NAO_CUMULATIVO), 2}};
}

// The set-up gives the order and regimes() the numbers: a set-up with only the non-cumulative
// regime still gives it 2. A name that regimes() does not know is left out.
std::vector<ItemLista> CascataCredito::regimesOferecidos() const {
    std::vector<ItemLista> itens;
    for (const auto& r : mConfiguracao.regimes)
        for (const auto& i : regimes())
            if (i.texto == r) itens.push_back(i);
    return itens;
}

std::string CascataCredito::regimeEfetivo(std::string_view regime) const {
    return mConfiguracao.regimePrimeiro ? std::string(regime) : mConfiguracao.regimeFixo;
}

std::vector<ItemLista> CascataCredito::origens(std::string_view regime) const {
    const std::string r = regimeEfetivo(regime);
    // With the regime list first, no choice yet means no origins. With a fixed regime an empty
    // text means the opposite: types of every regime count.
    if (mConfiguracao.regimePrimeiro && r.empty()) return {};
    // The origins that hold a type of the regime, each once.
    std::vector<std::string> doRegime;
    // doRegime keeps the order in which the origins first appear in the type table, which becomes
    // the list order when the origins come from the types.
    for (const auto& e : *mTipos) {
        const auto& t = *e.valor;
        if (!r.empty() && t.RegimeApuracao() != r) continue;
        if (mConfiguracao.somenteMercadoInterno && t.Origem() != cORIGEM_MERCADO_INTERNO) continue;
        if (std::find(doRegime.begin(), doRegime.end(), t.Origem()) == doRegime.end()) doRegime.push_back(t.Origem());
    }
    std::vector<ItemLista> itens;
    if (mConfiguracao.origens == ConfiguracaoCascata::FonteOrigens::TabelaOrigens) {
        long posicao = 0;
        for (const auto& e : *mOrigens) {
            // Counted before the filter, so the number is the row in the origin table: if only
            // rows 1 and 3 qualify, the items carry 1 and 3. The other branch numbers its items
            // without gaps.
            ++posicao;
            const std::string& d = e.valor->Descricao();
            if (std::find(doRegime.begin(), doRegime.end(), d) != doRegime.end()) itens.push_back({d, posicao});
        }
    } else {
        long posicao = 0;
        for (const auto& o : doRegime) itens.push_back({o, ++posicao});
    }
    return itens;
}

std::vector<ItemLista> CascataCredito::tipos(std::string_view regime, std::string_view origem) const {
    const std::string r = regimeEfetivo(regime);
    std::vector<ItemLista> itens;
    for (const auto& e : *mTipos) {
        const auto& t = *e.valor;
        // An empty regime filters nothing here, even where the regime list comes first; origens()
        // returns an empty list in that case.
        if (t.Origem() != origem || (!r.empty() && t.RegimeApuracao() != r)) continue;
        itens.push_back({t.Descricao(), valorNumerico(t.codigo())});
    }
    return itens;
}

std::shared_ptr<const E_TipoCredito> CascataCredito::tipoDoPeriodo(std::string_view regime, long codigoTipo) const {
    // The code comes back from the list as a number and is compared as text, so a table code
    // matches only if written as to_string writes it, without leading zeros. In the cumulative
    // regime codigoTipo is ignored.
    const std::string codigo = cumulativo(regime) ? mConfiguracao.codigoCumulativo : std::to_string(codigoTipo);
    const std::string r = cumulativo(regime) ? std::string(cREGIME_CUMULATIVO) : regimeEfetivo(regime);
    for (const auto& e : *mTipos)
        if (e.valor->codigo() == codigo && (r.empty() || e.valor->RegimeApuracao() == r)) return e.valor;
    return nullptr;
}

namespace {
const ColecaoVigencias& janelas(const E_TipoCredito& t, Tributo tributo) {
    return tributo == Tributo::PisPasep ? t.VigenciaPis() : t.VigenciaCofins();
}
}  // namespace

std::vector<ItemLista> CascataCredito::anos(std::string_view regime, long codigoTipo) const {
    auto tipo = tipoDoPeriodo(regime, codigoTipo);
    if (!tipo || mConfiguracao.semJanelas) return {};
    // The set both sorts and removes repeats: windows in 2004, 2003 and 2004 give 2003, 2004.
    std::set<long> anos;
    for (const auto& e : janelas(*tipo, mConfiguracao.tributo)) {
        const long ano = valorNumerico(e.valor->Ano());
        if (mConfiguracao.anoLimite == 0 || ano <= mConfiguracao.anoLimite) anos.insert(ano);
    }
    std::vector<ItemLista> itens;
    for (long a : anos) itens.push_back({std::to_string(a), a});
    return itens;
}

std::vector<ItemLista> CascataCredito::meses(std::string_view regime, long codigoTipo, long ano) const {
    auto tipo = tipoDoPeriodo(regime, codigoTipo);
    if (!tipo || mConfiguracao.semJanelas) return {};
    // The same limit as in anos(), so a year that list would not offer has no months either.
    if (mConfiguracao.anoLimite != 0 && ano > mConfiguracao.anoLimite) return {};
    std::set<long> meses;
    for (const auto& e : janelas(*tipo, mConfiguracao.tributo)) {
        if (valorNumerico(e.valor->Ano()) != ano) continue;
        // Windows of one year are joined: 2 to 4 and 4 to 6 give 2, 3, 4, 5, 6. Months outside 1
        // to 12 are dropped, and a window whose first month is after its last adds nothing.
        for (long m = valorNumerico(e.valor->MesInicial()); m <= valorNumerico(e.valor->MesFinal()) && m <= 12; ++m)
            if (m >= 1) meses.insert(m);
    }
    std::vector<ItemLista> itens;
    for (long m : meses) itens.push_back({nomeMes(m), m});
    return itens;
}

}  // namespace zezav
