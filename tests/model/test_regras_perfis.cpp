// Every classification the shipped profile table offers: its profile built from the shipped
// tables, the line rules given to every month and column of every line sheet. Every line must
// get a state, and every calculation and carried value must point at lines and sheets that
// exist in that profile.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "model/E_FichaGenericoColunas.h"
#include "model/Perfil.h"
#include "model/PerfilChave.h"
#include "model/RegrasLinha.h"
#include "model/S_Ficha.h"
#include "model/S_Perfil.h"

namespace zezav {
namespace {

struct Classificacao {
    std::string perfil, tipoContribuinte, tipoEntidade, regime, importacao;
};

std::vector<Classificacao> classificacoesOferecidas() {
    std::vector<Classificacao> lista;
    DocumentoTabela doc;
    if (!doc.carregar(lerTextoTabela(Programa::caminhoTabela("Perfis.xml").string()))) return lista;
    for (const auto& linha : doc.linhas())
        lista.push_back({linha.atributo("Numero"), linha.atributo("TipoContribuinte"), linha.atributo("TipoEntidade"),
                         linha.atributo("Regime"), linha.atributo("RegimeApuracaoCreditosImportacao")});
    return lista;
}

// One operand of a formula: "F06A/L24/C03", "L01/C02", "Y101"; constants and operators give none.
struct Operando {
    std::string ficha;  // "" for the sheet of the operation
    int linha = 0;
    int coluna = 0;     // 0: the column being computed
};
std::vector<Operando> operandos(const std::string& formula) {
    std::vector<Operando> v;
    std::istringstream in(formula);
    std::string t;
    while (in >> t) {
        Operando o;
        if (auto l = t.find('L'); l != std::string::npos) {
            o.linha = std::stoi(t.substr(l + 1, t.find('/', l) - l - 1));
            if (auto c = t.find("/C"); c != std::string::npos) o.coluna = std::stoi(t.substr(c + 2, 2));
            if (auto f = t.find('F'); f != std::string::npos) o.ficha = t.substr(f + 1, t.find('/', f) - f - 1);
        } else if (auto y = t.find('Y'); y != std::string::npos) {
            o.linha = std::stoi(t.substr(y + 1, 3));
        } else {
            continue;
        }
        v.push_back(o);
    }
    return v;
}

std::vector<int> itens(const Ficha& ficha) {
    std::vector<int> v;
    if (ficha.Linhas())
        for (const auto& e : *ficha.Linhas()) v.push_back(e.valor->Item());
    return v;
}

bool fichaProduto(const std::string& n) {
    for (auto f : {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"})
        if (n == f) return true;
    return false;
}

class RegrasNosPerfis : public testing::Test {
protected:
    void SetUp() override {
        mPastaAnterior = Programa::pasta();
        Programa::pasta(ZEZAV_PROGRAMA);
    }
    void TearDown() override { Programa::pasta(mPastaAnterior); }
    std::filesystem::path mPastaAnterior;
};

TEST_F(RegrasNosPerfis, TodaClassificacaoOferecidaTemLinhasEOperacoesValidas) {
    const auto classificacoes = classificacoesOferecidas();
    ASSERT_FALSE(classificacoes.empty()) << "Perfis.xml sem perfis";
    auto servicoFicha = std::make_shared<S_Ficha>();
    S_Perfil servicoPerfil;
    servicoPerfil.ServicoFicha(servicoFicha);
    const int cMESES = 6;

    for (const Classificacao& cl : classificacoes)
        for (const std::string transferidos : {"1", "2"}) {
            PerfilChave chave;
            chave.TipoContribuinte(cl.tipoContribuinte);
            chave.TipoEntidade(cl.tipoEntidade);
            chave.Regime(cl.regime);
            chave.RegimeApuracaoCreditosImportacao(cl.importacao);
            // Every option on, so the profile holds every sheet it can hold.
            chave.AliquotasDiferenciadasContribuinte("1");
            chave.AliquotasDiferenciadasSubstituto("1");
            chave.AliquotasUnidadeProdutoContribuinte("1");
            chave.AliquotasUnidadeProdutoSubstituto("1");
            chave.AdicaoContribuicaoDiferida("1");
            chave.DiferimentoContribuicao("1");
            chave.ContribuicoesCreditosDifSucedidas("1");
            chave.DescontoCreditosTransferidosSucedidas("1");
            chave.CreditosTransferidosSucedidas(transferidos);
            chave.AnoMes("202601");
            const std::string onde = "perfil " + cl.perfil + " (qualificação " + cl.tipoContribuinte + ", entidade " +
                                     cl.tipoEntidade + ", regime " + cl.regime + ", importação " + cl.importacao + ")";
            auto perfil = servicoPerfil.obterPorChave(chave);
            ASSERT_TRUE(perfil) << onde;

            ChaveAspectoLinha aspecto;
            aspecto.PeriodoInicial = "20260101";
            aspecto.QualificacaoPJ = chave.TipoContribuinte();
            aspecto.TipoEntidade = chave.TipoEntidade();
            aspecto.RegimeApuracao = chave.Regime();
            aspecto.RegimeApuracaoCreditosImportacao = chave.RegimeApuracaoCreditosImportacao();
            aspecto.CreditosTransferidosSucedidas = transferidos;
            ASSERT_EQ(S_Ficha::validarEnquadramentoRegras(aspecto), "") << onde;

            int fichasComRegras = 0;
            for (const auto& entrada : perfil->Fichas()) {
                const Ficha& ficha = *entrada.valor;
                const std::string numero = ficha.Numero();
                const bool produto = fichaProduto(numero);
                if (!produto && !regrasDaFicha(numero)) continue;
                ++fichasComRegras;
                std::vector<int> linhas = produto ? std::vector<int>{1, 2, 3} : itens(ficha);
                ASSERT_FALSE(linhas.empty()) << onde << ": ficha " << numero << " sem linhas";

                // Line sheets: the sheet's own value store, sized by the catalogue. Product
                // sheets: an inner store of three product rows, as the product sheet makes it.
                E_FichaGenericoColunas inner;
                auto* proprio = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
                ASSERT_TRUE(produto || proprio) << onde << ": ficha " << numero << " sem quadro de valores";
                E_FichaGenericoColunas& conteudo = produto ? inner : *proprio;
                if (produto) {
                    conteudo.NumeroFicha(numero);
                    conteudo.Colunas(ficha.Colunas());
                    conteudo.Linhas(3);
                }
                conteudo.Meses(cMESES);
                conteudo.definirTiposDasLinhas(linhas, produto ? "000" : "00",
                                               servicoFicha->regraAspectoLinha(numero, aspecto, produto ? 3 : 0));

                for (int m = 1; m <= cMESES; ++m)
                    for (int c = 1; c <= ficha.Colunas(); ++c) {
                        const std::string aqui = onde + ": ficha " + numero + " mês " + std::to_string(m) +
                                                 " coluna " + std::to_string(c);
                        for (std::size_t p = 1; p <= linhas.size(); ++p) {
                            const std::string estado = conteudo.tipoLinha(static_cast<int>(p), (m - 1) * ficha.Colunas() + c);
                            EXPECT_TRUE(estado == "LC" || estado == "LNC" || estado == "LCA" || estado == "LCNA" ||
                                        estado == "LTA" || estado == "LTNA")
                                << aqui << " linha " << linhas[p - 1] << ": " << estado;
                        }
                        for (const auto& op : conteudo.obterCalculosTransportes(m, c)) {
                            for (const Operando& o : operandos(op.valor->Formula())) {
                                const Ficha* origem = o.ficha.empty() ? &ficha : perfil->ObterFichaPorNumero(o.ficha);
                                ASSERT_NE(origem, nullptr) << aqui << ": " << op.valor->Formula() << " lê ficha ausente";
                                const auto linhasOrigem = fichaProduto(origem->Numero()) ? std::vector<int>{1, 2, 3}
                                                                                          : itens(*origem);
                                EXPECT_NE(std::find(linhasOrigem.begin(), linhasOrigem.end(), o.linha), linhasOrigem.end())
                                    << aqui << ": " << op.valor->Formula() << " lê linha ausente " << o.linha;
                                const int coluna = o.coluna ? o.coluna : c;
                                EXPECT_LE(coluna, origem->Colunas()) << aqui << ": " << op.valor->Formula();
                            }
                        }
                    }
            }
            EXPECT_GT(fichasComRegras, 0) << onde;
        }
}

}  // namespace
}  // namespace zezav
