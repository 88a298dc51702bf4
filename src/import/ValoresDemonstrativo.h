#pragma once
// What the per-sheet import checks read of the statement being imported: the texts of its
// initial-data sheet, taken from the file's R01 record (qualification, entity type and special
// situation without leading zeros). The driver takes them from the statement once and hands
// them to every check; the checks never change the statement.
//
// The classification words the admission and zero rules are written in are defined here once.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class Demonstrativo;

struct ValoresDemonstrativo {
    std::string CNPJ;
    std::string MesAno;        // "AAAAMM"
    std::string PeriodoFinal;  // "AAAAMMDD"
    std::string QualificacaoPJ;
    std::string TipoEntidade;
    std::string RegimeApuracao;
    std::string RegimeApuracaoCreditosImportacao;
    std::string AliquotasDiferenciadasContribuinte;
    std::string AliquotasDiferenciadasSubstituto;
    std::string AliquotasUnidadeProdutoContribuinte;
    std::string AliquotasUnidadeProdutoSubstituto;
    std::string AdicaoContribuicaoDiferida;
    std::string DiferimentoContribuicao;
    std::string CreditosTransferidosSucedidas;
    std::string ContribuicoesCreditosDifSucedidas;
    std::string DescontoCreditosTransferidosSucedidas;

    // The statement's year (the first four characters of MesAno) and month (its last two).
    std::string_view ano() const { return std::string_view(MesAno).substr(0, 4); }
    std::string_view mes() const { return MesAno.size() < 2 ? std::string_view(MesAno) : std::string_view(MesAno).substr(MesAno.size() - 2); }
};

// The values of a statement, read once through its getters (which throw what they throw when
// the statement has lost its profile).
ValoresDemonstrativo valoresDemonstrativo(const Demonstrativo& demonstrativo);

// A condition on the statement's classification, named once and used by the rule tables.
using CondicaoDemonstrativo = bool (*)(const ValoresDemonstrativo&);

// True when none of the refusal stages of a sheet's admission holds for the statement.
inline bool admitida(const std::vector<CondicaoDemonstrativo>& recusas, const ValoresDemonstrativo& d) {
    for (auto recusa : recusas)
        if (recusa(d)) return false;
    return true;
}

namespace classificacao {

inline bool sempre(const ValoresDemonstrativo&) { return true; }

// Qualifications.
inline bool pjGeral(const ValoresDemonstrativo& d) { return d.QualificacaoPJ == "1"; }
inline bool naoPjGeral(const ValoresDemonstrativo& d) { return d.QualificacaoPJ != "1"; }
inline bool imune(const ValoresDemonstrativo& d) { return d.QualificacaoPJ == "5"; }
inline bool isenta(const ValoresDemonstrativo& d) { return d.QualificacaoPJ == "6"; }
// Insurance broker, financial-system entity, insurance/capitalisation/pension company.
inline bool corretoraFinanceiraSeguradora(const ValoresDemonstrativo& d) {
    return d.QualificacaoPJ == "2" || d.QualificacaoPJ == "3" || d.QualificacaoPJ == "4";
}

// Exempt entities by entity type.
inline bool entidadeEm(const ValoresDemonstrativo& d, std::initializer_list<std::string_view> tipos) {
    for (auto t : tipos)
        if (d.TipoEntidade == t) return true;
    return false;
}
// Exempt open or closed supplementary-pension entity, or savings-and-loan association.
inline bool isentaPrevidenciaPoupanca(const ValoresDemonstrativo& d) {
    return isenta(d) && entidadeEm(d, {"7", "8", "13"});
}
// Exempt entity of the types that pay on the payroll: other, civil association, cultural,
// philanthropic, union, recreational, scientific.
inline bool isentaListada(const ValoresDemonstrativo& d) {
    return isenta(d) && entidadeEm(d, {"4", "5", "6", "9", "10", "11", "12"});
}
// Exempt open supplementary-pension entity or savings-and-loan association.
inline bool isentaAbertaPoupanca(const ValoresDemonstrativo& d) { return isenta(d) && entidadeEm(d, {"7", "13"}); }
inline bool isentaFechadaPrevidencia(const ValoresDemonstrativo& d) { return isenta(d) && d.TipoEntidade == "8"; }

// Regimes (the statement's regime text; the integer constants compared through their text).
inline bool regimeNaoCumulativoTotal(const ValoresDemonstrativo& d) { return d.RegimeApuracao == "1"; }
inline bool regimeNaoCumulativoParcial(const ValoresDemonstrativo& d) { return d.RegimeApuracao == "2"; }
inline bool regimeNaoCumulativo(const ValoresDemonstrativo& d) {
    return regimeNaoCumulativoTotal(d) || regimeNaoCumulativoParcial(d);
}
inline bool regimeCumulativo(const ValoresDemonstrativo& d) { return d.RegimeApuracao == "3"; }

// The qualifications that pay no Cofins in the non-cumulative regime: insurance broker,
// financial system, insurance company, immune entity, and the exempt pension and savings
// entities.
inline bool semCofinsNaoCumulativa(const ValoresDemonstrativo& d) {
    return corretoraFinanceiraSeguradora(d) || imune(d) || isentaPrevidenciaPoupanca(d);
}
// Immune entity, or exempt entity other than a pension or savings entity: no PIS/Pasep
// deferral control.
inline bool imuneOuIsentaComum(const ValoresDemonstrativo& d) {
    return imune(d) || (isenta(d) && !entidadeEm(d, {"7", "8", "13"}));
}

}  // namespace classificacao

}  // namespace zezav
