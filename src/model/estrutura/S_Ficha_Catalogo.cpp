// Sheet service: the catalogue of sheet templates, column titles and help contexts.

#include <array>
#include <utility>

#include "core/Programa.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"

namespace zezav {

// Installing a service clears the ownership flag, so recarregarFichas leaves reloading its lines
// to whoever supplied it. Templates already in mFichas stay as they are, and the factory gets the
// new service only at the next carregarFichas. After a null pointer, the getter makes a service of
// its own.
void S_Ficha::ServicoLinha(std::shared_ptr<S_Linha> servico) {
    mServicoLinha = std::move(servico);
    mLinhaPropria = false;
}

// Creates the line service on first use and marks it as the catalogue's own, which makes
// recarregarFichas responsible for reloading it. The result refers to the member itself, so a
// later call to the setter changes what a kept reference sees.
const std::shared_ptr<S_Linha>& S_Ficha::ServicoLinha() {
    if (!mServicoLinha) {
        mServicoLinha = std::make_shared<S_Linha>();
        mLinhaPropria = true;
    }
    return mServicoLinha;
}

// The old collection is dropped first, so every early exit leaves mFichas null, the state
// ObterNovaFichaPorNumero tests for after calling this.
void S_Ficha::carregarFichas() {
    mFichas.reset();
    // Templates built while the line table is unreadable would be cached without lines for the
    // rest of the session: build none, so the next request reads both tables again.
    if (!ServicoLinha()->linhasCarregadas()) return;  // the line service traces it
    mFabricaFicha.XMLFichas(Programa::caminhoTabela("Fichas.xml").string());
    mFabricaFicha.XMLLinhas(Programa::caminhoTabela("Linhas.xml").string());
    // The factory shares the service whose cache was just checked, so templates and catalogue draw
    // on the same line collections.
    mFabricaFicha.ServicoLinha(ServicoLinha());
    mFichas = mFabricaFicha.Construir();
}

std::unique_ptr<Ficha> S_Ficha::ObterNovaFichaPorNumero(const std::string& numero) {
    return protegido<std::unique_ptr<Ficha>>("S_Ficha - ObterNovaFichaPorNumero", nullptr, [&]() -> std::unique_ptr<Ficha> {
        // Null means nothing has been loaded or the last load failed; a count of zero is what
        // recarregarFichas leaves behind. Both lead to a fresh load.
        if (!mFichas || mFichas->Count() == 0) carregarFichas();
        // An unreadable sheet or line table gives no sheet; the next request tries both again.
        if (!mFichas) return nullptr;
        // Templates are looked up by "F" plus the number, so "06A" is sought as "F06A".
        auto modelo = mFichas->Item("F" + numero);
        if (!modelo) return nullptr;
        // The cached template serves only as the model; the caller owns the new sheet returned
        // here.
        return mFabricaFicha.construirNovaFichaParaPreenchimento(*modelo);
    });
}

// Empties the catalogue without loading anything; the next ObterNovaFichaPorNumero finds a count
// of zero and reads the tables again. A line service supplied from outside is not reloaded here.
void S_Ficha::recarregarFichas() {
    // A line service of the catalogue's own is reloaded here, since nobody else knows it.
    if (mLinhaPropria && mServicoLinha) mServicoLinha->recarregarLinhas();
    if (!mFichas) return;
    while (mFichas->Count() > 0) mFichas->Remove(1);
}

// Finds the row of the table that lists the sheet and takes the title at coluna, counted from 1.
// Sheet "09A" with column 3 reads colunas[2] and gives "Alíquota"; "15B" with column 3 gives an
// empty string, because its row has only two titles.
std::string S_Ficha::obterNomeColuna(const std::string& numFicha, std::int16_t coluna) const {
    struct Titulos {
        std::array<std::string_view, 6> fichas;
        std::array<std::string_view, 4> colunas;
    };
    // Rows may fill fewer slots than the arrays hold; the rest become empty views. The search must
    // skip those among the sheets, while among the titles they yield an empty result.
    static const std::array<Titulos, 5> tabela{{
        {{"06A", "06B", "16A", "16B"},
         {cNome3Coluna01ApuracaoNaoCumulativo, cNome3Coluna02ApuracaoNaoCumulativo, cNome3Coluna03ApuracaoNaoCumulativo}},
        {{"07A", "07B", "08A", "17A", "17B", "18A"},
         {cNome3Coluna01CalculoNaoCumulativo, cNome3Coluna02CalculoNaoCumulativo, cNome3Coluna03CalculoNaoCumulativo}},
        {{"09A", "09B", "19A", "19B"}, {"Valor", "Base de Cálculo", "Alíquota", "Valor Apurado"}},
        {{"10A", "10B", "20A", "20B"}, {"Valor", "Quantidade", "Alíquota", "Valor Apurado"}},
        {{"15B", "25B"}, {cNome2Coluna01Resumo, cNome2Coluna02Resumo}},
    }};
    // The range check keeps coluna - 1 within 0 to 3, the bounds of colunas.
    if (numFicha.empty() || coluna < 1 || coluna > 4) return {};
    for (const auto& t : tabela)
        for (auto f : t.fichas)
            if (!f.empty() && f == numFicha) return std::string(t.colunas[coluna - 1]);
    return {};
}

// Scans the table for an exact name match; 0 means the sheet has no help context, and no entry
// uses 0 as its id.
std::int16_t S_Ficha::obterHelpContextIDPorFicha(std::string_view numFicha) const {
    // The declared size must follow the number of entries: too small does not compile, too large
    // leaves trailing pairs with an empty name and id 0.
    static const std::array<std::pair<std::string_view, std::int16_t>, 54> ajuda{{
        {cDadosIniciais, 101},
        {cDadosCadastrais, 102},
        {cDadosRepresentanteResponsavel, 103},
        {cCadastroProdutosAliquotasDiferenciadas, 104},
        {cCadastroProdutosAliquotasDiferenciadasSubst, 105},
        {cCadastroProdutosUnidadeDeProduto, 106},
        {cCadastroProdutosUnidadeDeProdutoSubst, 107},
        {cApuracaoPISNaoCumulativoMercadoInterno, 110},
        {cApuracaoPISNaoCumulativoImportacao, 111},
        {cCalculoPISNaoCumulativoIncidenciaTotal, 112},
        {cCalculoPISNaoCumulativoIncidenciaParcial, 113},
        {cCalculoPISCumulativo, 114},
        {cCalculoPISInstituicoes, 115},
        {cCalculoPISEntidades, 116},
        {cCalculoPISAliquotasDiferenciadas, 117},
        {cCalculoPISAliquotasDiferenciadasSubstituto, 118},
        {cCalculoPISAliquotasUnidade, 119},
        {cCalculoPISAliquotasUnidadeSubstituto, 120},
        {cControleDiferimentoAdicionadosPis, 121},
        {cControleDiferimentoDiferidosPis, 122},
        {cCreditosPisNaoCumulativo, 123},
        {cCreditosPisSucedidasNaoCumulativo, 127},
        {cControlePisNaoCumulativo, 124},
        {cResumoPisCumulativo, 125},
        {cResumoPisNaoCumulativo, 126},
        {cApuracaoCofinsNaoCumulativoMercadoInterno, 140},
        {cApuracaoCofinsNaoCumulativoImportacao, 141},
        {cCalculoCofinsNaoCumulativoIncidenciaTotal, 142},
        {cCalculoCofinsNaoCumulativoIncidenciaParcial, 143},
        {cCalculoCofinsCumulativo, 144},
        {cCalculoCofinsInstituicoes, 145},
        {cCalculoCofinsEntidades, 146},
        {cCalculoCofinsAliquotasDiferenciadas, 147},
        {cCalculoCofinsAliquotasDiferenciadasSubstituto, 148},
        {cCalculoCofinsAliquotasUnidade, 149},
        {cCalculoCofinsAliquotasUnidadeSubstituto, 150},
        {cControleDiferimentoAdicionadosCofins, 151},
        {cControleDiferimentoDiferidosCofins, 152},
        {cCreditosCofinsNaoCumulativo, 153},
        {cCreditosCofinsSucedidasNaoCumulativo, 157},
        {cControleCofinsNaoCumulativo, 154},
        {cResumoCofinsCumulativo, 155},
        {cResumoCofinsNaoCumulativo, 156},
        {SaldosCreditosTransferidosPis, 171},
        {SaldosCreditosAte3112Pis, 172},
        {SaldosContribuicoesCreditosDiferidosPis, 173},
        {SaldosContribuicoesCreditosEm3112Pis, 174},
        {SaldosCreditosTransferidosCofins, 175},
        {SaldosCreditosAte3112Cofins, 176},
        {SaldosContribuicoesCreditosDiferidosCofins, 177},
        {SaldosContribuicoesCreditosEm3112Cofins, 178},
        {cDemonstrativoPisCofinsRetidosFonte, 179},
        {cTelaImprimirRecibo, 23},
        {cTelaTransmitirDemonstrativo, 19},
    }};
    for (const auto& [nome, id] : ajuda)
        if (nome == numFicha) return id;
    return 0;
}

}  // namespace zezav
