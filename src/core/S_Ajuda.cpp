/*
 * Opens the help file at a topic and translates a sheet number, or the text of an action, into a
 * help context number. Opening works out the file's path first and then hands it with the topic to
 * the viewer in mVisualizador. The translation stands apart: it reads a fixed table and touches
 * neither the viewer nor the file.
 */
#include "core/S_Ajuda.h"

#include <utility>

#include "core/Programa.h"
#include "core/TabelasReferencia.h"

namespace zezav {

std::string S_Ajuda::arquivoAjuda() {
    const auto& c = contextoTabelas();
    // A path set in the tables' context wins over the program folder; it is returned as it stands,
    // with no check that the file exists.
    if (!c.arquivoAjuda.empty()) return c.arquivoAjuda;
    return (Programa::pasta() / "VERIRUZ24.chm").string();
}

// The first argument is ignored; only the topic reaches the viewer. The path is worked out at each
// call, so a change of folder or of the tables' context counts from the next opening. With no
// viewer set the call does nothing.
void S_Ajuda::Abrir(std::int32_t, std::int16_t HelpTopico) {
    if (mVisualizador) mVisualizador->abrir(arquivoAjuda(), HelpTopico);
}

std::uint8_t S_Ajuda::contextoPorFicha(std::string_view numero) {
    // Built once, at the first call. The keys are compared whole, so a sheet split into parts is
    // found only with its letter: "04A" has an entry, "04" has none. The last two keys are action
    // texts, not sheet numbers, and have to match the caller's text exactly. Context numbers must
    // fit in eight bits (0 to 255), the width of the entries and of the result.
    static const std::pair<std::string_view, std::uint8_t> contextos[] = {
        {"01", cAjudaFichaDadosIniciais},
        {"02", cAjudaFichaDadosCadastrais},
        {"03", cAjudaFichaDadosRepresentanteResponsavel},
        {"04A", cAjudaFichaCadastroProdutosAliquotasDiferenciadas},
        {"04B", cAjudaFichaCadastroProdutosAliquotasDiferenciadasSubstituto},
        {"05A", cAjudaFichaCadastroProdutosUnidadeDeProduto},
        {"05B", cAjudaFichaCadastroProdutosUnidadeDeProdutoSubstituto},
        {"06A", cAjudaFichaApuracaoPISNaoCumulativoMercadoInterno},
        {"06B", cAjudaFichaApuracaoPISNaoCumulativoImportacao},
        {"07A", cAjudaFichaCalculoPISNaoCumulativoIncidenciaTotal},
        {"07B", cAjudaFichaCalculoPISNaoCumulativoIncidenciaParcial},
        {"08A", cAjudaFichaCalculoPISCumulativo},
        {"08B", cAjudaFichaCalculoPISInstituicoes},
        {"08C", cAjudaFichaCalculoPISEntidades},
        {"09A", cAjudaFichaCalculoPISAliquotasDiferenciadas},
        {"09B", cAjudaFichaCalculoPISAliquotasDiferenciadasSubstituto},
        {"10A", cAjudaFichaCalculoPISAliquotasUnidade},
        {"10B", cAjudaFichaCalculoPISAliquotasUnidadeSubstituto},
        {"11", cAjudaFichaControleDiferimentoAdicionadosPis},
        {"12", cAjudaFichaControleDiferimentoDiferidosPis},
        {"13A", cAjudaFichaCreditosPisNaoCumulativo},
        {"13B", cAjudaFichaCreditosPisSucedidasNaoCumulativo},
        {"14", cAjudaFichaControlePisNaoCumulativo},
        {"15A", cAjudaFichaResumoPisCumulativo},
        {"15B", cAjudaFichaResumoPisNaoCumulativo},
        {"16A", cAjudaFichaApuracaoCOFINSNaoCumulativoMercadoInterno},
        {"16B", cAjudaFichaApuracaoCOFINSNaoCumulativoImportacao},
        {"17A", cAjudaFichaCalculoCOFINSNaoCumulativoIncidenciaTotal},
        {"17B", cAjudaFichaCalculoCOFINSNaoCumulativoIncidenciaParcial},
        {"18A", cAjudaFichaCalculoCOFINSCumulativo},
        {"18B", cAjudaFichaCalculoCOFINSInstituicoes},
        {"18C", cAjudaFichaCalculoCOFINSEntidades},
        {"19A", cAjudaFichaCalculoCOFINSAliquotasDiferenciadas},
        {"19B", cAjudaFichaCalculoCOFINSAliquotasDiferenciadasSubstituto},
        {"20A", cAjudaFichaCalculoCOFINSAliquotasUnidade},
        {"20B", cAjudaFichaCalculoCOFINSAliquotasUnidadeSubstituto},
        {"21", cAjudaFichaControleDiferimentoAdicionadosCOFINS},
        {"22", cAjudaFichaControleDiferimentoDiferidosCOFINS},
        {"23A", cAjudaFichaCreditosCOFINSNaoCumulativo},
        {"23B", cAjudaFichaCreditosCOFINSSucedidasNaoCumulativo},
        {"24", cAjudaFichaControleCOFINSNaoCumulativo},
        {"25A", cAjudaFichaResumoCOFINSCumulativo},
        {"25B", cAjudaFichaResumoCOFINSNaoCumulativo},
        {"26A", cAjudaFichaSaldosCreditosTransferidosPis},
        {"26B", cAjudaFichaSaldosCreditosAte3112Pis},
        {"27A", cAjudaFichaSaldosContribuicoesCreditosDiferidosPis},
        {"27B", cAjudaFichaSaldosContribuicoesCreditosEm3112Pis},
        {"28A", cAjudaFichaSaldosCreditosTransferidosCofins},
        {"28B", cAjudaFichaSaldosCreditosAte3112Cofins},
        {"29A", cAjudaFichaSaldosContribuicoesCreditosDiferidosCofins},
        {"29B", cAjudaFichaSaldosContribuicoesCreditosEm3112Cofins},
        {"30", cAjudaFichaDemonstrativoPisCofinsRetidosFonte},
        {"Imprimir Recibo", cAjudaImprimirRecibo},
        {"Transmitir Demonstrativo", cAjudaTransmitirDemonstrativo},
    };
    // The first equal key ends the search, so a key entered twice would answer with its earlier
    // entry.
    for (const auto& [n, c] : contextos)
        if (n == numero) return c;
    // Zero stands for a text with no entry, such as "4A" without its leading zero.
    return 0;
}

}  // namespace zezav
