/*
 * Decides how the monthly grid looks for a sheet, from fixed tables. A sheet number goes through
 * varianteDaFicha to a variant, which gives the layout row by configuracaoGrade and the captions
 * by titulosGrade. For a row, simboloLinha turns the line state into a symbol, corDoSimbolo the
 * symbol into a Windows colour number and rgbDeCorWindows that number into RGB order. Cell texts
 * go through textoExibicaoValor on their own.
 */
#include "sheets/columns/ConfiguracaoGrade.h"

#include <algorithm>
#include <array>

#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

using F = S_Ficha;

// The rows stand in the order of VarianteGrade, because configuracaoGrade uses the enumerator as
// the index; a new variant needs its row at the matching place.
const std::array<ConfiguracaoGrade, 4> cCONFIGURACOES = {{
    {VarianteGrade::UmaColuna, 1, "I_FichaGenUmaColuna", "frmGenericoUmaColuna", "G1C - ", "Abrir - Ficha G1C ", 6,
     false, true, 1680},
    {VarianteGrade::DuasColunas, 2, "I_FichaGenDuasColunas", "FrmGenericoDuasColunas", "G2C - ", "Abrir - Ficha G2C ",
     8, false, false, 1800},
    {VarianteGrade::TresColunas, 3, "I_FichaGenTresColunas", "FrmGenericoTresColunas", "G3C - ", "Abrir - Ficha G2C ",
     9, false, false, 1665},
    {VarianteGrade::UmaColunaCombo, 1, "I_FichaGenUmaColCombo", "frmGenericoUmaColunaCombo", "G1C - ",
     "Abrir - Ficha G1C ", 18, true, false, 1680},
}};

struct FichasVariante {
    VarianteGrade variante;
    std::vector<std::string_view> numeros;
};

// A sheet number must stand under one variant only; were it listed twice, varianteDaFicha would
// answer with the earlier row.
const std::vector<FichasVariante>& fichas() {
    static const std::vector<FichasVariante> t = {
        {VarianteGrade::UmaColuna,
         {F::cCalculoPISInstituicoes, F::cCalculoPISEntidades, F::cResumoPisCumulativo, F::cCalculoCofinsInstituicoes,
          F::cCalculoCofinsEntidades, F::cResumoCofinsCumulativo}},
        {VarianteGrade::DuasColunas, {F::cResumoPisNaoCumulativo, F::cResumoCofinsNaoCumulativo}},
        {VarianteGrade::TresColunas,
         {F::cApuracaoPISNaoCumulativoMercadoInterno, F::cApuracaoPISNaoCumulativoImportacao,
          F::cCalculoPISNaoCumulativoIncidenciaTotal, F::cCalculoPISNaoCumulativoIncidenciaParcial,
          F::cCalculoPISCumulativo, F::cApuracaoCofinsNaoCumulativoMercadoInterno,
          F::cApuracaoCofinsNaoCumulativoImportacao, F::cCalculoCofinsNaoCumulativoIncidenciaTotal,
          F::cCalculoCofinsNaoCumulativoIncidenciaParcial, F::cCalculoCofinsCumulativo}},
        {VarianteGrade::UmaColunaCombo, {F::cControlePisNaoCumulativo, F::cControleCofinsNaoCumulativo}},
    };
    return t;
}

bool entre(std::string_view numero, std::initializer_list<std::string_view> lista) {
    return std::find(lista.begin(), lista.end(), numero) != lista.end();
}

}  // namespace

const ConfiguracaoGrade& configuracaoGrade(VarianteGrade variante) {
    return cCONFIGURACOES[static_cast<std::size_t>(variante)];
}

std::optional<VarianteGrade> varianteDaFicha(std::string_view numeroFicha) {
    for (const auto& f : fichas())
        if (std::find(f.numeros.begin(), f.numeros.end(), numeroFicha) != f.numeros.end()) return f.variante;
    return std::nullopt;
}

std::vector<std::string_view> fichasDaVariante(VarianteGrade variante) {
    for (const auto& f : fichas())
        if (f.variante == variante) return f.numeros;
    return {};
}

TitulosGrade titulosGrade(VarianteGrade variante, std::string_view n) {
    switch (variante) {
        // The sheet number plays no part here: the variant alone fixes the captions, as it does in
        // the two-column case.
        case VarianteGrade::UmaColuna:
        case VarianteGrade::UmaColunaCombo:
            return {std::string(F::cNomeCabecalhoGenericoUmaColuna), {std::string(F::cNomeColuna01GenericoUmaColuna)}};
        case VarianteGrade::DuasColunas:
            return {std::string(F::cNomeCabecalhoCalculoNaoCumulativo),
                    {std::string(F::cNome2Coluna01Resumo), std::string(F::cNome2Coluna02Resumo)}};
        case VarianteGrade::TresColunas:
            // The two lists in this case together name the ten sheets that fichas gives to
            // TresColunas. A three-column sheet added there must be added to one of them too, or
            // it gets neither header nor captions.
            if (entre(n, {F::cApuracaoPISNaoCumulativoMercadoInterno, F::cApuracaoPISNaoCumulativoImportacao,
                          F::cApuracaoCofinsNaoCumulativoMercadoInterno, F::cApuracaoCofinsNaoCumulativoImportacao}))
                return {std::string(F::cNomeCabecalhoApuracaoNaoCumulativo),
                        {std::string(F::cNome3Coluna01ApuracaoNaoCumulativo),
                         std::string(F::cNome3Coluna02ApuracaoNaoCumulativo),
                         std::string(F::cNome3Coluna03ApuracaoNaoCumulativo)}};
            if (entre(n, {F::cCalculoPISNaoCumulativoIncidenciaTotal, F::cCalculoPISNaoCumulativoIncidenciaParcial,
                          F::cCalculoPISCumulativo, F::cCalculoCofinsNaoCumulativoIncidenciaTotal,
                          F::cCalculoCofinsNaoCumulativoIncidenciaParcial, F::cCalculoCofinsCumulativo}))
                return {std::string(F::cNomeCabecalhoCalculoNaoCumulativo),
                        {std::string(F::cNome3Coluna01CalculoNaoCumulativo),
                         std::string(F::cNome3Coluna02CalculoNaoCumulativo),
                         std::string(F::cNome3Coluna03CalculoNaoCumulativo)}};
            return {};
    }
    return {};
}

std::string simboloLinha(std::string_view estado) {
    if (estado == F::cLC) return std::string(F::cSimboloLC);
    if (estado == F::cLNC) return std::string(F::cSimboloLNC);
    if (estado == F::cLCA) return std::string(F::cSimboloLCA);
    if (estado == F::cLCNA) return std::string(F::cSimboloLCNA);
    if (estado == F::cLTA) return std::string(F::cSimboloLTA);
    if (estado == F::cLTNA) return std::string(F::cSimboloLTNA);
    if (estado == "ERRO") return "X";
    return "Y";
}

std::optional<long> corDoSimbolo(std::string_view simbolo) {
    // LNC shares the colour of LC. The colour constants are decimal text, turned into a number
    // only for the matching row; std::stol would throw on one that does not begin with a number.
    const std::pair<std::string_view, std::string_view> cores[] = {
        {F::cSimboloLC, F::cCorLC},     {F::cSimboloLNC, F::cCorLC},    {F::cSimboloLCA, F::cCorLCA},
        {F::cSimboloLCNA, F::cCorLCNA}, {F::cSimboloLTA, F::cCorLTA}, {F::cSimboloLTNA, F::cCorLTNA}};
    for (const auto& [s, cor] : cores)
        if (s == simbolo) return std::stol(std::string(cor));
    return std::nullopt;
}

std::uint32_t rgbDeCorWindows(long cor) {
    const auto c = static_cast<std::uint32_t>(cor);
    // Swaps the lowest and the third byte and leaves the middle one. Blue, 16711680 or 0xFF0000,
    // gives 0x0000FF; 255 gives 0xFF0000. Anything above the low 24 bits is dropped.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::string textoExibicaoValor(const std::string& valor, std::string_view prefixo) {
    // Catches the empty text too, and comes before the parse so that blank cells leave no trace
    // line.
    if (valor.find_first_not_of(' ') == std::string::npos) return valor;
    const auto numero = Decimal::ler(valor);
    if (!numero) {
        depurar(std::string(prefixo) + "FormatText - Não Numerico " + valor);
        return valor;
    }
    if (std::count_if(valor.begin(), valor.end(), [](char c) { return c != '.'; }) > 15) {
        depurar(std::string(prefixo) + "FormatText - Estouro Valor " + valor);
        return valor;
    }
    return numero->formatar(2, true);
}

}  // namespace zezav
