// The shipped structure tables, as the build lays them out in the program folder: every
// classification the profile table offers builds its profile, every sheet a profile can hold is
// in the catalogue, and every line sheet has exactly the lines its rules address.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Ajuda.h"
#include "core/S_Mensagem.h"
#include "core/TabelaXml.h"
#include "core/Texto.h"
#include "model/estrutura/ConteudoFicha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "model/estrutura/S_Pasta.h"
#include "model/estrutura/S_Perfil.h"

using namespace zezav;

namespace {

// Line numbers the line rules of each line-and-column sheet give a state to.
std::set<int> linhasDasRegras(const std::string& ficha) {
    auto intervalo = [](int de, int ate) {
        std::set<int> s;
        for (int i = de; i <= ate; ++i) s.insert(i);
        return s;
    };
    // Highest line number of the sheets whose lines run from 1 without gaps. A PIS sheet and its
    // Cofins counterpart may differ: 07A has 12 lines, 17A has 11.
    static const std::map<std::string, int> ultimaLinha{
        {"06A", 33}, {"16A", 33}, {"06B", 18}, {"16B", 18}, {"07A", 12}, {"17A", 11}, {"07B", 16},
        {"17B", 15}, {"08A", 13}, {"18A", 12}, {"08B", 28}, {"18B", 26}, {"08C", 17}, {"18C", 17},
        {"15A", 24}, {"25A", 23}, {"15B", 32}, {"25B", 31}};
    if (ficha == "14" || ficha == "24") {
        // Eight blocks, one per credit type: lines b01 to b14.
        std::set<int> s;
        for (int b = 1; b <= 8; ++b)
            for (int i = 1; i <= 14; ++i) s.insert(b * 100 + i);
        return s;
    }
    auto it = ultimaLinha.find(ficha);
    // An unlisted sheet gives an empty set. The line test below reads the last element of the set,
    // so a sheet with content class E_FichaGenericoColunas needs an entry above.
    return it == ultimaLinha.end() ? std::set<int>{} : intervalo(1, it->second);
}

const std::vector<std::string_view>& numerosFichas() {
    // Written out by hand: a sheet number missing from this list is not visited by the help,
    // catalogue and line tests. The views point at the constants in S_Ficha, so no text is copied.
    static const std::vector<std::string_view> n{
        S_Ficha::cDadosIniciais, S_Ficha::cDadosCadastrais, S_Ficha::cDadosRepresentanteResponsavel,
        S_Ficha::cCadastroProdutosAliquotasDiferenciadas, S_Ficha::cCadastroProdutosAliquotasDiferenciadasSubst,
        S_Ficha::cCadastroProdutosUnidadeDeProduto, S_Ficha::cCadastroProdutosUnidadeDeProdutoSubst,
        S_Ficha::cApuracaoPISNaoCumulativoMercadoInterno, S_Ficha::cApuracaoPISNaoCumulativoImportacao,
        S_Ficha::cCalculoPISNaoCumulativoIncidenciaTotal, S_Ficha::cCalculoPISNaoCumulativoIncidenciaParcial,
        S_Ficha::cCalculoPISCumulativo, S_Ficha::cCalculoPISInstituicoes, S_Ficha::cCalculoPISEntidades,
        S_Ficha::cCalculoPISAliquotasDiferenciadas, S_Ficha::cCalculoPISAliquotasDiferenciadasSubstituto,
        S_Ficha::cCalculoPISAliquotasUnidade, S_Ficha::cCalculoPISAliquotasUnidadeSubstituto,
        S_Ficha::cControleDiferimentoAdicionadosPis, S_Ficha::cControleDiferimentoDiferidosPis,
        S_Ficha::cCreditosPisNaoCumulativo, S_Ficha::cCreditosPisSucedidasNaoCumulativo,
        S_Ficha::cControlePisNaoCumulativo, S_Ficha::cResumoPisCumulativo, S_Ficha::cResumoPisNaoCumulativo,
        S_Ficha::cApuracaoCofinsNaoCumulativoMercadoInterno, S_Ficha::cApuracaoCofinsNaoCumulativoImportacao,
        S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaTotal, S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaParcial,
        S_Ficha::cCalculoCofinsCumulativo, S_Ficha::cCalculoCofinsInstituicoes, S_Ficha::cCalculoCofinsEntidades,
        S_Ficha::cCalculoCofinsAliquotasDiferenciadas, S_Ficha::cCalculoCofinsAliquotasDiferenciadasSubstituto,
        S_Ficha::cCalculoCofinsAliquotasUnidade, S_Ficha::cCalculoCofinsAliquotasUnidadeSubstituto,
        S_Ficha::cControleDiferimentoAdicionadosCofins, S_Ficha::cControleDiferimentoDiferidosCofins,
        S_Ficha::cCreditosCofinsNaoCumulativo, S_Ficha::cCreditosCofinsSucedidasNaoCumulativo,
        S_Ficha::cControleCofinsNaoCumulativo, S_Ficha::cResumoCofinsCumulativo, S_Ficha::cResumoCofinsNaoCumulativo,
        S_Ficha::SaldosCreditosTransferidosPis, S_Ficha::SaldosCreditosAte3112Pis,
        S_Ficha::SaldosContribuicoesCreditosDiferidosPis, S_Ficha::SaldosContribuicoesCreditosEm3112Pis,
        S_Ficha::SaldosCreditosTransferidosCofins, S_Ficha::SaldosCreditosAte3112Cofins,
        S_Ficha::SaldosContribuicoesCreditosDiferidosCofins, S_Ficha::SaldosContribuicoesCreditosEm3112Cofins,
        S_Ficha::cDemonstrativoPisCofinsRetidosFonte};
    return n;
}

// The sheet service answers with the help service's own context ids, for every sheet and screen.
TEST(S_FichaCatalogo, HelpContextsAreTheHelpServicesIds) {
    S_Ficha fichas;
    // auto drops the reference and makes a copy; the two screens added next must not end up in the
    // static list that the other tests share.
    auto nomes = numerosFichas();
    nomes.push_back(S_Ficha::cTelaImprimirRecibo);
    nomes.push_back(S_Ficha::cTelaTransmitirDemonstrativo);
    for (auto nome : nomes) {
        // Checked before the equality, which would also pass if both services answered 0 for an
        // unknown name.
        EXPECT_NE(fichas.obterHelpContextIDPorFicha(nome), 0) << nome;
        EXPECT_EQ(fichas.obterHelpContextIDPorFicha(nome), S_Ajuda::contextoPorFicha(nome)) << nome;
    }
}

// Runs the services on the delivered tables instead of small test tables. The message box is
// scripted, so a warning raised during a lookup is recorded and can fail the last test.
struct TabelasEntregues : ::testing::Test {
    teste::ProgramaDistribuido programa;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    std::shared_ptr<S_Ficha> fichas = std::make_shared<S_Ficha>();
    S_Perfil perfis;
    TabelasEntregues() {
        mensagem->CaixaMensagem(caixa);
        fichas->ServicoLinha(std::make_shared<S_Linha>());
        perfis.ServicoFicha(fichas);
        perfis.ServicoMensagem(mensagem);
    }

    // Reads a table directly, without the profile service, so the tests have the raw rows to hold
    // the service's answers against. EXPECT is used because ASSERT returns without a value and
    // cannot stand in a function that returns a pointer; after a failed load the document is still
    // returned.
    static std::unique_ptr<DocumentoTabela> tabela(const char* nome) {
        auto d = std::make_unique<DocumentoTabela>();
        EXPECT_TRUE(d->carregar(lerTextoTabela(Programa::caminhoTabela(nome).string()))) << nome;
        return d;
    }
};

TEST_F(TabelasEntregues, EverySheetNumberIsInTheCatalogueWithItsContentAndFolder) {
    S_Pasta pastas;
    for (auto numero : numerosFichas()) {
        auto f = fichas->ObterNovaFichaPorNumero(std::string(numero));
        ASSERT_TRUE(f) << numero;
        ASSERT_TRUE(f->conteudo()) << numero;
        // The sheet's content object must be of the class classeConteudoFicha names for that
        // number, since the line test uses that function to choose its sheets.
        EXPECT_EQ(f->conteudo()->NomeClasse(), classeConteudoFicha(numero)) << numero;
        EXPECT_TRUE(pastas.ObterPorNome(f->Pasta())) << numero << ": pasta \"" << f->Pasta() << '"';
        EXPECT_FALSE(f->TreeView().empty()) << numero;
        // The page header prints the first 11 characters of the print title apart.
        EXPECT_GE(contarCaracteres(f->Impressora()), 11u) << numero;
    }
}

TEST_F(TabelasEntregues, EveryLineSheetHasExactlyTheLinesItsRulesAddress) {
    for (auto numero : numerosFichas()) {
        if (classeConteudoFicha(numero) != "E_FichaGenericoColunas") continue;
        auto f = fichas->ObterNovaFichaPorNumero(std::string(numero));
        ASSERT_TRUE(f && f->Linhas()) << numero;
        std::set<int> itens;
        int posicao = 0, anterior = 0;
        for (const auto& e : *f->Linhas()) {
            const Linha& l = *e.valor;
            EXPECT_EQ(l.Ficha(), numero);
            // The grids and prints walk the lines by position: position r is Sequencial r, in
            // ascending line numbers (on "14" and "24" block k sits at positions 14k-13 to 14k).
            EXPECT_EQ(l.Sequencial(), ++posicao) << numero;
            // anterior starts at 0, so the first line must be 1 or more. On sheet 14 the step from
            // the first block to the second is 114 to 201, which still ascends.
            EXPECT_GT(l.Item(), anterior) << numero << " posição " << posicao;
            anterior = l.Item();
            // A value line prints its two-digit code and a separator, then its text.
            const std::string codigo = (l.Item() % 100 < 10 ? "0" : "") + std::to_string(l.Item() % 100);
            EXPECT_EQ(l.Impressora().substr(0, 2), codigo) << numero << " " << l.Impressora();
            // Two digits and a separator make three characters, so more than three means that some
            // text follows.
            EXPECT_GT(l.Impressora().size(), 3u) << numero << " " << l.Item();
            if (l.Item() != 0) {
                EXPECT_TRUE(itens.insert(l.Item()).second) << numero << " linha repetida " << l.Item();
            }
        }
        const auto esperadas = linhasDasRegras(std::string(numero));
        // Set equality catches a line the table lacks as well as one the rules do not address.
        EXPECT_EQ(itens, esperadas) << numero;
        // The content is sized by the highest line number, not by the number of lines: 814 on
        // sheet 14, which has 112 lines.
        EXPECT_EQ(f->conteudo()->Linhas(), *esperadas.rbegin()) << numero;
        EXPECT_GT(f->Colunas(), 0) << numero;
    }
}

TEST_F(TabelasEntregues, EveryOfferedClassificationBuildsItsProfile) {
    // Every sheet a profile may hold is in the catalogue.
    std::set<std::string> semCatalogo;
    const auto perfisFichas = tabela("PerfisFichas.xml");
    for (const auto& perfil : perfisFichas->linhas())
        for (auto no : perfil.no().children("FICHA")) {
            std::string numero = no.attribute("Numero").value();
            if (!fichas->ObterNovaFichaPorNumero(numero)) semCatalogo.insert(numero);
        }
    // The text after << is evaluated when the check fails, and then the set has a first element to
    // name.
    EXPECT_TRUE(semCatalogo.empty()) << *semCatalogo.begin();

    int perfisConstruidos = 0;
    const auto tabelaPerfis = tabela("Perfis.xml");
    for (const auto& linha : tabelaPerfis->linhas()) {
        // Answer "1" meets the requirement of an optional sheet and "2" does not, so a row is
        // tried with all nine options on and with all nine off.
        for (const char* opcao : {"1", "2"}) {
            for (const char* anoMes : {"200801", "201207"}) {
                PerfilChave k;
                // The codes come from the row itself, so the lookup is expected to lead back to
                // this same row.
                k.TipoContribuinte(linha.atributo("TipoContribuinte"));
                k.TipoEntidade(linha.atributo("TipoEntidade"));
                k.Regime(linha.atributo("Regime"));
                k.RegimeApuracaoCreditosImportacao(linha.atributo("RegimeApuracaoCreditosImportacao"));
                using Escrita = void (PerfilChave::*)(std::string_view);
                // Where a name is overloaded, as TipoContribuinte is with its getter and setter, &
                // needs a target type to choose by; Escrita picks the one that takes a
                // string_view.
                for (Escrita escrever : std::initializer_list<Escrita>{&PerfilChave::AliquotasDiferenciadasContribuinte,
                                       &PerfilChave::AliquotasDiferenciadasSubstituto,
                                       &PerfilChave::AliquotasUnidadeProdutoContribuinte,
                                       &PerfilChave::AliquotasUnidadeProdutoSubstituto,
                                       &PerfilChave::AdicaoContribuicaoDiferida, &PerfilChave::DiferimentoContribuicao,
                                       &PerfilChave::CreditosTransferidosSucedidas,
                                       &PerfilChave::ContribuicoesCreditosDifSucedidas,
                                       &PerfilChave::DescontoCreditosTransferidosSucedidas})
                    (k.*escrever)(opcao);
                k.AnoMes(anoMes);
                const std::string rotulo = k.ChavePerfil() + " opções " + opcao + " " + anoMes;
                auto p = perfis.obterPorChave(k);
                ASSERT_TRUE(p) << rotulo;
                ++perfisConstruidos;
                // The first matching row wins, so this also fails if an earlier row has the same
                // four codes as a later one.
                EXPECT_EQ(p->Numero(), linha.atributo("Numero")) << rotulo;
                ASSERT_GT(p->Fichas().Count(), 0) << rotulo;
                EXPECT_TRUE(p->ObterFichaPorNumero("01")) << rotulo;
                int fichasNasPastas = 0;
                for (const auto& e : p->Pastas()) fichasNasPastas += e.valor->Fichas().Count();
                // A sheet left without a folder lowers this sum and one placed in two folders
                // raises it.
                EXPECT_EQ(fichasNasPastas, p->Fichas().Count()) << rotulo;
                for (const auto& e : p->Fichas()) EXPECT_TRUE(e.valor->conteudo()) << rotulo << " " << e.chave;
            }
        }
    }
    // With an empty profile table the loops would run zero times and the checks inside them would
    // pass unseen.
    EXPECT_GT(perfisConstruidos, 0);
    EXPECT_TRUE(caixa->exibidas.empty()) << caixa->exibidas.size() << " avisos, o primeiro: " << caixa->exibidas[0].texto;
}

}  // namespace
