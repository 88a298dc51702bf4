/*
 * Ties a numbered help topic to a viewer that can be swapped at run time. A caller takes a number
 * from the constants below, or derives one from a sheet number with contextoPorFicha, and hands it
 * to Abrir, which works through the viewer held in mVisualizador. That viewer starts out null, so
 * it has to be set before Abrir can show anything. The path and sheet lookups are static and need
 * no instance. The constants fit in eight bits and widen without loss to the sixteen-bit parameter
 * of Abrir.
 */
#pragma once
// Help service: opens the program's help file at a numbered topic. Owned by the application
// object (not by the registry). The help file path is read at every call, so a help file
// replaced by the help update is opened at the next call. The viewer is the desktop's (or a
// recording one in tests); without one, a call does nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "core/IVisualizadorAjuda.h"

namespace zezav {

class S_Ajuda {
public:
    // Opens the help file at the context id; handle is accepted and not used.
    void Abrir(std::int32_t handle, std::int16_t HelpTopico);
    // Takes the pointer by value and moves it in, so the service shares ownership with whoever
    // else holds the viewer. A second call replaces the first viewer, and a null pointer puts the
    // service back in the state where Abrir does nothing.
    void Visualizador(std::shared_ptr<IVisualizadorAjuda> visualizador) { mVisualizador = std::move(visualizador); }
    // Returns a reference to the member itself, so a later call of the setter changes what the
    // reference shows. Copy the shared_ptr to keep a particular viewer.
    const std::shared_ptr<IVisualizadorAjuda>& Visualizador() const { return mVisualizador; }
    // Full path of the help file: the application's setting, else <program>/VERIRUZ24.chm.
    static std::string arquivoAjuda();

    // The context id of a sheet number or of the screens "Imprimir Recibo" and "Transmitir
    // Demonstrativo"; 0 for any other text.
    static std::uint8_t contextoPorFicha(std::string_view numero);

    // Also the value contextoPorFicha gives for a text it does not know, so a result of 0 cannot
    // be told apart from a request for this topic.
    static constexpr std::uint8_t cAjudaConteudo = 0;
    // These numbers are topic ids inside the help file, so they follow no sequence and must change
    // only together with that file.
    static constexpr std::uint8_t cAjudaPastaCadastro = 10;
    static constexpr std::uint8_t cAjudaPastaPIS = 11;
    static constexpr std::uint8_t cAjudaPastaCofins = 14;
    static constexpr std::uint8_t cAjudaPastaInformacoes = 170;
    static constexpr std::uint8_t cAjudaInstrucoesNavegacao = 38;
    static constexpr std::uint8_t cAjudaOrientacoesImportacao = 54;
    static constexpr std::uint8_t cAjudaTransmitirDemonstrativo = 19;
    static constexpr std::uint8_t cAjudaImprimirRecibo = 23;
    static constexpr std::uint8_t cAjudaFichaDadosIniciais = 101;
    static constexpr std::uint8_t cAjudaFichaDadosCadastrais = 102;
    static constexpr std::uint8_t cAjudaFichaDadosRepresentanteResponsavel = 103;
    static constexpr std::uint8_t cAjudaFichaCadastroProdutosAliquotasDiferenciadas = 104;
    static constexpr std::uint8_t cAjudaFichaCadastroProdutosAliquotasDiferenciadasSubstituto = 105;
    static constexpr std::uint8_t cAjudaFichaCadastroProdutosUnidadeDeProduto = 106;
    static constexpr std::uint8_t cAjudaFichaCadastroProdutosUnidadeDeProdutoSubstituto = 107;
    // The PIS sheets run from 110 to 127 and each has its COFINS counterpart exactly 30 higher:
    // 110 pairs with 140, 119 with 149. Keep the distance when adding a pair.
    static constexpr std::uint8_t cAjudaFichaApuracaoPISNaoCumulativoMercadoInterno = 110;
    static constexpr std::uint8_t cAjudaFichaApuracaoPISNaoCumulativoImportacao = 111;
    static constexpr std::uint8_t cAjudaFichaCalculoPISNaoCumulativoIncidenciaTotal = 112;
    static constexpr std::uint8_t cAjudaFichaCalculoPISNaoCumulativoIncidenciaParcial = 113;
    static constexpr std::uint8_t cAjudaFichaCalculoPISCumulativo = 114;
    static constexpr std::uint8_t cAjudaFichaCalculoPISInstituicoes = 115;
    static constexpr std::uint8_t cAjudaFichaCalculoPISEntidades = 116;
    static constexpr std::uint8_t cAjudaFichaCalculoPISAliquotasDiferenciadas = 117;
    static constexpr std::uint8_t cAjudaFichaCalculoPISAliquotasDiferenciadasSubstituto = 118;
    static constexpr std::uint8_t cAjudaFichaCalculoPISAliquotasUnidade = 119;
    static constexpr std::uint8_t cAjudaFichaCalculoPISAliquotasUnidadeSubstituto = 120;
    static constexpr std::uint8_t cAjudaFichaControleDiferimentoAdicionadosPis = 121;
    static constexpr std::uint8_t cAjudaFichaControleDiferimentoDiferidosPis = 122;
    static constexpr std::uint8_t cAjudaFichaCreditosPisNaoCumulativo = 123;
    // Stands out of numeric order: 127 is listed beside the related sheet 123, while 124 to 126
    // follow it.
    static constexpr std::uint8_t cAjudaFichaCreditosPisSucedidasNaoCumulativo = 127;
    static constexpr std::uint8_t cAjudaFichaControlePisNaoCumulativo = 124;
    static constexpr std::uint8_t cAjudaFichaResumoPisCumulativo = 125;
    static constexpr std::uint8_t cAjudaFichaResumoPisNaoCumulativo = 126;
    static constexpr std::uint8_t cAjudaFichaApuracaoCOFINSNaoCumulativoMercadoInterno = 140;
    static constexpr std::uint8_t cAjudaFichaApuracaoCOFINSNaoCumulativoImportacao = 141;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSNaoCumulativoIncidenciaTotal = 142;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSNaoCumulativoIncidenciaParcial = 143;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSCumulativo = 144;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSInstituicoes = 145;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSEntidades = 146;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSAliquotasDiferenciadas = 147;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSAliquotasDiferenciadasSubstituto = 148;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSAliquotasUnidade = 149;
    static constexpr std::uint8_t cAjudaFichaCalculoCOFINSAliquotasUnidadeSubstituto = 150;
    static constexpr std::uint8_t cAjudaFichaControleDiferimentoAdicionadosCOFINS = 151;
    static constexpr std::uint8_t cAjudaFichaControleDiferimentoDiferidosCOFINS = 152;
    static constexpr std::uint8_t cAjudaFichaCreditosCOFINSNaoCumulativo = 153;
    // Out of order like its PIS counterpart: 127 + 30 = 157.
    static constexpr std::uint8_t cAjudaFichaCreditosCOFINSSucedidasNaoCumulativo = 157;
    static constexpr std::uint8_t cAjudaFichaControleCOFINSNaoCumulativo = 154;
    static constexpr std::uint8_t cAjudaFichaResumoCOFINSCumulativo = 155;
    static constexpr std::uint8_t cAjudaFichaResumoCOFINSNaoCumulativo = 156;
    // In this group the distance between the PIS and the COFINS sheet is 4, not 30: 171 pairs with
    // 175 and 174 with 178.
    static constexpr std::uint8_t cAjudaFichaSaldosCreditosTransferidosPis = 171;
    static constexpr std::uint8_t cAjudaFichaSaldosCreditosAte3112Pis = 172;
    static constexpr std::uint8_t cAjudaFichaSaldosContribuicoesCreditosDiferidosPis = 173;
    static constexpr std::uint8_t cAjudaFichaSaldosContribuicoesCreditosEm3112Pis = 174;
    static constexpr std::uint8_t cAjudaFichaSaldosCreditosTransferidosCofins = 175;
    static constexpr std::uint8_t cAjudaFichaSaldosCreditosAte3112Cofins = 176;
    static constexpr std::uint8_t cAjudaFichaSaldosContribuicoesCreditosDiferidosCofins = 177;
    static constexpr std::uint8_t cAjudaFichaSaldosContribuicoesCreditosEm3112Cofins = 178;
    // The highest id in use. The type ends at 255, and a larger constant would wrap (300 would
    // become 44), so such a topic needs a wider type here and in the result of contextoPorFicha.
    static constexpr std::uint8_t cAjudaFichaDemonstrativoPisCofinsRetidosFonte = 179;

private:
    Rastro mRastro{"S_Ajuda"};
    // Null until the setter is called.
    std::shared_ptr<IVisualizadorAjuda> mVisualizador;
};

}  // namespace zezav
