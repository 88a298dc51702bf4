/*
 * Works out the amounts a credit record takes from other sheets of the statement. A table links
 * each credit type to its source sheets and destination fields; preencheCreditoApuradoMes walks
 * the rows of one type, reads cells or sums records, and returns the accepted amounts with a mark
 * if one was refused. totalCreditoApurado then combines such amounts under the same validity
 * check.
 */
#include "sheets/credits/PreenchimentoCredito.h"

#include <algorithm>

#include "model/estrutura/IFichasDemonstrativo.h"
#include "reference/CarregadorTabela.h"
#include "reference/S_Credito.h"
#include "statement/Demonstrativo.h"

namespace zezav {

const std::vector<LinhaPreenchimento>& tabelaPreenchimento() {
    // A row with a selector sums records and has no line or columns; a row without one adds the
    // cells of its line across its columns. A type has at most one row for each destination field,
    // so no row overwrites another's amount.
    static const std::vector<LinhaPreenchimento> t = {
        {"06A", "16A", "1", 24, {"01"}, {}, cCAMPO_APURADO},
        {"06A", "16A", "2", 24, {"02"}, {}, cCAMPO_APURADO},
        {"06A", "16A", "3", 24, {"03"}, {}, cCAMPO_APURADO},
        {"06A", "16A", "4", 29, {"02", "03", "01"}, {}, cCAMPO_APURADO},
        {"06A", "16A", "5", 33, {"02", "03", "01"}, {}, cCAMPO_APURADO},
        {"06B", "16B", "6", 18, {"01"}, {}, cCAMPO_APURADO},
        {"06B", "16B", "7", 18, {"02"}, {}, cCAMPO_APURADO},
        {"06B", "16B", "8", 18, {"03"}, {}, cCAMPO_APURADO},
        {"11", "21", "1", 0, {}, S_Credito::cCreditoAdicionado, cCAMPO_DIFERIDO_ANTERIORES},
        {"11", "21", "4", 0, {}, S_Credito::cCreditoAdicionado, cCAMPO_DIFERIDO_ANTERIORES},
        {"11", "21", "5", 0, {}, S_Credito::cCreditoAdicionado, cCAMPO_DIFERIDO_ANTERIORES},
        {"11", "21", "6", 0, {}, S_Credito::cCreditoAdicionado, cCAMPO_DIFERIDO_ANTERIORES},
        {"12", "22", "1", 0, {}, S_Credito::cCreditoDiferido, cCAMPO_DIFERIDO_MES},
        {"12", "22", "4", 0, {}, S_Credito::cCreditoDiferido, cCAMPO_DIFERIDO_MES},
        {"12", "22", "5", 0, {}, S_Credito::cCreditoDiferido, cCAMPO_DIFERIDO_MES},
        {"12", "22", "6", 0, {}, S_Credito::cCreditoDiferido, cCAMPO_DIFERIDO_MES},
    };
    return t;
}

int posicaoMesDemonstrativo(const Demonstrativo& demonstrativo) {
    const long mes = valorNumerico(demonstrativo.MesAno());
    const long inicio = valorNumerico(demonstrativo.PeriodoInicial().substr(0, 6));
    const int meses = demonstrativo.Meses() ? demonstrativo.Meses()->Count() : 1;
    // Counts months from the start of the period, beginning at 1: from 202311 to 202402 it is 12 -
    // 9 + 1 = 4.
    const long p = (mes / 100 - inicio / 100) * 12 + (mes % 100 - inicio % 100) + 1;
    // The upper bound is raised to 1 for an empty month list, because clamp needs bounds in order.
    return static_cast<int>(std::clamp<long>(p, 1, std::max(meses, 1)));
}

Preenchimento preencheCreditoApuradoMes(Demonstrativo& demonstrativo, S_Credito& creditos, std::string_view ficha,
                                        std::string_view codigoTipo, long periodo) {
    Preenchimento r;
    const bool pis = ficha == "13A", cofins = ficha == "23A";
    if (!pis && !cofins) return r;
    if (periodo != valorNumerico(demonstrativo.MesAno())) {
        // Explicit zeros, unlike an empty result, make the caller overwrite what its fields held.
        for (auto campo : {cCAMPO_APURADO, cCAMPO_DIFERIDO_ANTERIORES, cCAMPO_DIFERIDO_MES})
            r.valores[std::string(campo)] = Decimal{};
        return r;
    }
    const int mes = posicaoMesDemonstrativo(demonstrativo);
    for (const auto& linha : tabelaPreenchimento()) {
        if (linha.codigoTipo != codigoTipo) continue;
        const std::string_view numero = pis ? linha.fichaPis : linha.fichaCofins;
        IConteudoValor* conteudo = demonstrativo.ConteudoFicha(numero);
        // A sheet the statement does not have adds no amount and does not count as a refusal.
        if (!conteudo) continue;
        std::optional<Decimal> valor;
        if (!linha.seletor.empty()) {
            valor = creditos.SomatorioCreditos(demonstrativo, numero, codigoTipo, linha.seletor);
        } else if (auto* celulas = dynamic_cast<const ILeituraCelulas*>(conteudo)) {
            valor = Decimal{};
            for (auto coluna : linha.colunas) {
                std::optional<Decimal> celula;
                try {
                    celula = Decimal::ler(celulas->Valores(mes, static_cast<int>(valorNumerico(coluna)), linha.linha));
                } catch (const std::exception&) {
                }
                if (!celula) {
                    // One unreadable cell voids the whole sum, so a partial amount is never
                    // returned; the row then counts as refused.
                    valor.reset();
                    break;
                }
                valor = *valor + *celula;
            }
        }
        if (valor && S_Credito::validaValorCredito(*valor))
            r.valores[std::string(linha.campo)] = *valor;
        else
            r.recusado = true;
    }
    return r;
}

std::optional<Decimal> totalCreditoApurado(const std::optional<Decimal>& apurado,
                                           const std::optional<Decimal>& diferidoAnteriores,
                                           const std::optional<Decimal>& diferidoMes) {
    try {
        const Decimal total = apurado.value_or(Decimal{}) + diferidoAnteriores.value_or(Decimal{}) -
                              diferidoMes.value_or(Decimal{});
        if (!S_Credito::validaValorCredito(total)) return std::nullopt;
        return total;
    } catch (const ErroAritmetico&) {
        // An arithmetic failure gives the same empty result as a total outside the valid range, so
        // callers test just one case.
        return std::nullopt;
    }
}

}  // namespace zezav
