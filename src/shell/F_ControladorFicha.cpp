/*
 * Maps sheet numbers to type codes and type codes to controllers. A fixed table describes the
 * rows, and a separate map, empty at first, holds the creators that registrar adds. The usual path
 * is linhaPorNumero to find the row, then Construir with that row's type code. Construir falls
 * back to a bare window when the row exists but has no usable creator, and gives nullptr when
 * there is no such row.
 */
#include "shell/F_ControladorFicha.h"

#include <algorithm>
#include <map>

#include "model/estrutura/S_Ficha.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

using F = S_Ficha;

// Kept inside a function so that the map exists by the time the first registrar call needs it,
// whatever the order in which the program's static objects are built.
std::map<std::uint8_t, F_ControladorFicha::Criador>& criadores() {
    static std::map<std::uint8_t, F_ControladorFicha::Criador> c;
    return c;
}

}  // namespace

// The type code is a key and not an index: code 18 stands right after 6, and 7 is absent, so rows
// must be found by searching. The numbers are string views that own no text, so the constants they
// point to must live as long as the table.
const std::vector<LinhaControladorFicha>& F_ControladorFicha::linhas() {
    static const std::vector<LinhaControladorFicha> t = {
        {1, "I_FichaDadosIniciais", {F::cDadosIniciais}, true},
        {2, "I_FichaDadosCadastrais", {F::cDadosCadastrais}, true},
        {3, "I_FichaDadosRepresResp", {F::cDadosRepresentanteResponsavel}, true},
        {4, "I_FichaSelecaoProdutosAD",
         {F::cCadastroProdutosAliquotasDiferenciadas, F::cCadastroProdutosAliquotasDiferenciadasSubst}, true},
        {5, "I_FichaSelecaoProdutosAU",
         {F::cCadastroProdutosUnidadeDeProduto, F::cCadastroProdutosUnidadeDeProdutoSubst}, true},
        {6, "I_FichaGenUmaColuna",
         {F::cCalculoPISInstituicoes, F::cCalculoPISEntidades, F::cCalculoCofinsInstituicoes, F::cCalculoCofinsEntidades,
          F::cResumoPisCumulativo, F::cResumoCofinsCumulativo},
         false},
        {18, "I_FichaGenUmaColCombo", {F::cControleCofinsNaoCumulativo, F::cControlePisNaoCumulativo}, false},
        {8, "I_FichaGenDuasColunas", {F::cResumoPisNaoCumulativo, F::cResumoCofinsNaoCumulativo}, true},
        {9, "I_FichaGenTresColunas",
         {F::cApuracaoPISNaoCumulativoMercadoInterno, F::cApuracaoPISNaoCumulativoImportacao,
          F::cApuracaoCofinsNaoCumulativoMercadoInterno, F::cApuracaoCofinsNaoCumulativoImportacao,
          F::cCalculoPISNaoCumulativoIncidenciaTotal, F::cCalculoPISNaoCumulativoIncidenciaParcial,
          F::cCalculoPISCumulativo, F::cCalculoCofinsNaoCumulativoIncidenciaTotal,
          F::cCalculoCofinsNaoCumulativoIncidenciaParcial, F::cCalculoCofinsCumulativo},
         true},
        {10, "I_FichaCalculoProdutoAD",
         {F::cCalculoPISAliquotasDiferenciadas, F::cCalculoPISAliquotasDiferenciadasSubstituto,
          F::cCalculoCofinsAliquotasDiferenciadas, F::cCalculoCofinsAliquotasDiferenciadasSubstituto},
         false},
        {11, "I_FichaCalculoProdutoAU",
         {F::cCalculoCofinsAliquotasUnidadeSubstituto, F::cCalculoPISAliquotasUnidade,
          F::cCalculoPISAliquotasUnidadeSubstituto, F::cCalculoCofinsAliquotasUnidade},
         false},
        {12, "I_FichaGenCincoCols", {F::cCreditosPisNaoCumulativo, F::cCreditosCofinsNaoCumulativo}, true},
        {13, "I_FichaGenSeisColCDif", {F::cControleDiferimentoDiferidosPis, F::cControleDiferimentoDiferidosCofins}, true},
        {14, "I_FichaGenSeisColCd", {F::SaldosCreditosAte3112Pis, F::SaldosCreditosAte3112Cofins}, true},
        {15, "I_FichaGenOitoColunas",
         {F::cControleDiferimentoAdicionadosPis, F::cControleDiferimentoAdicionadosCofins,
          F::SaldosContribuicoesCreditosEm3112Pis, F::SaldosContribuicoesCreditosEm3112Cofins},
         true},
        {16, "I_FichaGenNoveColunas", {F::SaldosCreditosTransferidosPis, F::SaldosCreditosTransferidosCofins}, true},
        {17, "I_FichaGenOnzeColunas",
         {F::SaldosContribuicoesCreditosDiferidosPis, F::SaldosContribuicoesCreditosDiferidosCofins}, true},
        {19, "I_FichaGenSeisColsSucedida",
         {F::cCreditosPisSucedidasNaoCumulativo, F::cCreditosCofinsSucedidasNaoCumulativo}, true},
        {20, "I_FichaGenSeisColsRetidos", {F::cDemonstrativoPisCofinsRetidosFonte}, true},
    };
    return t;
}

// Compares the whole text, case included: "27b" does not find a row that holds "27B". The first
// matching row wins, so a number should stand in one row only. The pointer leads into the static
// table and stays valid while the program runs; callers must not delete it.
const LinhaControladorFicha* F_ControladorFicha::linhaPorNumero(std::string_view numero) {
    for (const auto& l : linhas())
        if (std::find(l.numeros.begin(), l.numeros.end(), numero) != l.numeros.end()) return &l;
    return nullptr;
}

const LinhaControladorFicha* F_ControladorFicha::linhaPorTipo(std::uint8_t tipo) {
    for (const auto& l : linhas())
        if (l.tipo == tipo) return &l;
    return nullptr;
}

bool F_ControladorFicha::registrar(std::uint8_t tipo, Criador criador) {
    // Keeps codes without a row out of the map: registering 7 or 21 returns false and stores
    // nothing.
    if (!linhaPorTipo(tipo)) return false;
    // Registering a code again replaces its creator. An empty creator is stored too, and the
    // code's sheets then go back to the bare window.
    criadores()[tipo] = std::move(criador);
    return true;
}

bool F_ControladorFicha::registrado(std::uint8_t tipo) {
    auto it = criadores().find(tipo);
    // A code can be missing from the map or be there with an empty creator; both count as not
    // registered.
    return it != criadores().end() && it->second;
}

F_ControladorFicha::Criador F_ControladorFicha::criador(std::uint8_t tipo) {
    auto it = criadores().find(tipo);
    return it == criadores().end() ? Criador() : it->second;
}

std::unique_ptr<IControladorFicha> F_ControladorFicha::Construir(std::uint8_t tipo, VUZ& vuz) {
    // Type 7 ends here with nullptr, while type 9 without a creator goes on to the bare window
    // below, so the caller has to check for null only where the code may have no row.
    if (!linhaPorTipo(tipo)) return nullptr;
    // Uses find because operator[] would add an empty entry for each code merely asked about.
    auto it = criadores().find(tipo);
    // The new controller has neither statement nor sheet number yet; the caller sets both before
    // Abrir.
    if (it != criadores().end() && it->second) return it->second(vuz);
    return std::make_unique<ControladorFichaVazia>(vuz);
}

}  // namespace zezav
