// The monthly grids over statements built from the shipped tables: every sheet of the four
// controllers loads, monthly and semiannual; a committed value reaches its dependents at once
// (the PIS/Pasep credit's Cofins twin included); refusals by the range check and by a listener
// deep in a chain leave grid and store equal cell by cell; the write-back of the old value.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comum/ChavesDemonstrativo.h"
#include "sheets/columns/FichaColunas.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ControladorColunas.h"
#include "sheets/columns/GradeColunas.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;
using namespace zezav::teste;
namespace T = Tecla;

namespace {

struct Sessao {
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    Sessao() {
        F_Servicos().inicializarServicos();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
    }
    ~Sessao() { F_Servicos().finalizarServicos(); }
    std::vector<std::string> mensagens() const {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas)
            for (const char* c : {"000010", "000011"})
                if (e.texto == F_Servicos().Mensagem()->obtemTextoMensagemErro(c)) r.push_back(c);
        return r;
    }
};

std::vector<std::string> retratoLoja(const E_FichaGenericoColunas& loja) {
    std::vector<std::string> r;
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l = 1; l <= loja.Linhas(); ++l) r.push_back(loja.Valores(m, c, l));
    return r;
}

struct PerfilTeste {
    const char* nome;
    const char* qualificacao;
    const char* entidade;
    const char* regime;
    const char* importacao;
};
// Profiles whose statements hold every sheet of the four controllers between them.
const PerfilTeste cPERFIS[] = {
    {"geral_nao_cumulativo_total", "1", "0", "1", "1"},
    {"geral_nao_cumulativo_parcial", "1", "0", "2", "1"},
    {"geral_cumulativo", "1", "0", "3", "0"},
    {"instituicoes", "3", "0", "0", "0"},
    {"entidades", "6", "8", "0", "0"},
};

class FichasDoPerfil : public ::testing::TestWithParam<std::tuple<PerfilTeste, bool>> {};

TEST_P(FichasDoPerfil, CadaFichaAbreNaSuaGrade) {
    const auto [p, semestral] = GetParam();
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveClassificacao(p.qualificacao, p.entidade, p.regime, p.importacao, semestral));
    ASSERT_NE(d, nullptr);
    const int meses = semestral ? 6 : 1;
    int abertas = 0;
    for (const auto& e : d->Perfil()->Fichas()) {
        const std::string numero = e.valor->Numero();
        const auto variante = varianteDaFicha(numero);
        if (!variante) continue;
        SCOPED_TRACE(numero);
        FichaAberta f(*d, numero);
        GradeColunas& g = f.g();
        const int k = configuracaoGrade(*variante).colunasPorMes;
        ++abertas;
        EXPECT_EQ(g.meses(), meses);
        EXPECT_EQ(g.colunasGrade(), k * meses + 2);
        EXPECT_EQ(g.linhasGrade(), e.valor->Linhas()->Count());
        EXPECT_EQ(g.dados().titulo, e.valor->Tela());
        EXPECT_EQ(g.titulos().colunas, titulosGrade(*variante, numero).colunas);
        EXPECT_FALSE(g.titulos().colunas.empty());
        // Every line text, every state one of the six, blank cells where the line is unused.
        for (int r = 1; r <= g.linhasGrade(); ++r) {
            EXPECT_EQ(g.textoCelula(r, 0), e.valor->Linhas()->Item(r)->Tela());
            for (int c = 2; c < g.colunasGrade(); ++c) {
                const std::string& estado = g.estado(r, c);
                EXPECT_TRUE(estado == "LC" || estado == "LNC" || estado == "LCA" || estado == "LCNA" || estado == "LTA" ||
                            estado == "LTNA")
                    << r << "/" << c << " " << estado;
                if (estado == "LNC") {
                    EXPECT_EQ(g.textoCelula(r, c), "") << r << "/" << c;
                }
            }
            EXPECT_NE(g.textoCelula(r, 1), "X");
            EXPECT_NE(g.textoCelula(r, 1), "Y");
        }
        EXPECT_EQ(f.diferencaGradeLoja(), "");
        // The first activation leaves the cursor on an editable cell of the first month.
        ASSERT_NE(g.linhaAtual(), 0);
        EXPECT_TRUE(g.editavel(g.linhaAtual(), g.colunaAtual()));
        EXPECT_EQ(g.mesExibido(), 0);
        // Tab walks every editable cell of the sheet without leaving the grid or getting stuck.
        int passos = 0, mes = 0;
        for (; passos < 2000; ++passos) {
            const int linha = g.linhaAtual(), coluna = g.colunaAtual();
            g.KeyDown(T::cTAB, 0);
            ASSERT_GE(g.linhaAtual(), 1);
            ASSERT_LE(g.linhaAtual(), g.linhasGrade());
            EXPECT_TRUE(g.colunaVisivel(g.colunaAtual()));
            mes = std::max(mes, g.mesExibido());
            if (g.linhaAtual() == linha && g.colunaAtual() == coluna) break;
            if (*variante == VarianteGrade::TresColunas && g.colunaAtual() == 2 && coluna != 2) break;
        }
        if (*variante != VarianteGrade::UmaColunaCombo) {
            EXPECT_EQ(mes, meses - 1);
        }
    }
    EXPECT_GT(abertas, 0);
    EXPECT_TRUE(s.caixa->exibidas.empty());
}

INSTANTIATE_TEST_SUITE_P(Perfis, FichasDoPerfil, ::testing::Combine(::testing::ValuesIn(cPERFIS), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nome) +
                                    (std::get<1>(i.param) ? "_semestral" : "_mensal");
                         });

TEST(FichasColunas, ValorDoPisChegaAoGemeoDaCofinsNaHora) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveSemestral());
    ASSERT_NE(d, nullptr);
    FichaAberta pis(*d, "06A");
    FichaAberta cofins(*d, "16A");
    // Line 1 of month 2, column B (array column 3 * 1 + 2 + 1 = 6).
    pis.digitar(1, 6, "1.000,00");
    EXPECT_EQ(pis.loja().Valores(2, 2, 1), "1000,00");
    // The line's sum and credit recomputed on this sheet show at once.
    EXPECT_EQ(pis.g().textoCelula(pis.g().linhaDoNumero(14), 6), "1000,00");
    EXPECT_EQ(pis.g().textoCelula(pis.g().linhaDoNumero(15), 6), "16,50");
    EXPECT_EQ(pis.diferencaGradeLoja(), "");
    // The Cofins twin carries it; its grid shows it after its own reload.
    EXPECT_EQ(cofins.loja().Valores(2, 2, 1), "1000,00");
    cofins.g().CarregarConteudo();
    EXPECT_EQ(cofins.g().textoCelula(1, 6), "1000,00");
    EXPECT_EQ(cofins.g().textoExibido(1, 6), "1.000,00");
    EXPECT_TRUE(s.caixa->exibidas.empty());
}

TEST(FichasColunas, ContribuicaoChegaAoResumoNaHora) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveDemonstrativo());
    FichaAberta calculo(*d, "07B");
    FichaAberta resumo(*d, "15B");
    // The tax base of line 1 (column B): its contribution at 1,65 %, the month's total on line 3,
    // and the summary's line 1, which carries it.
    calculo.digitar(1, 3, "10.000");
    EXPECT_EQ(calculo.g().textoCelula(calculo.g().linhaDoNumero(1), 4), "165,00");
    EXPECT_EQ(calculo.g().textoCelula(calculo.g().linhaDoNumero(3), 4), "165,00");
    EXPECT_EQ(resumo.loja().Valores(1, 1, 1), "165,00");
    resumo.g().CarregarConteudo();
    EXPECT_EQ(resumo.g().textoExibido(resumo.g().linhaDoNumero(1), 2), "165,00");
    EXPECT_EQ(resumo.diferencaGradeLoja(), "");
    EXPECT_TRUE(s.caixa->exibidas.empty());
}

TEST(FichasColunas, RecusaPelaFaixaDeixaGradeIgualALoja) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveDemonstrativo());
    FichaAberta f(*d, "06A");
    f.digitar(1, 2, "999.999.999.999,99");
    ASSERT_TRUE(s.caixa->exibidas.empty());
    const auto antes = retratoLoja(f.loja());
    // Line 14 adds lines 1 to 13: one more cent is beyond what an amount holds.
    f.digitar(2, 2, "0,01");
    EXPECT_EQ(s.mensagens(), std::vector<std::string>{"000010"});
    EXPECT_EQ(retratoLoja(f.loja()), antes);
    EXPECT_EQ(f.diferencaGradeLoja(), "");
    EXPECT_EQ(f.controlador->tentativasRestauracao(), 1);
    EXPECT_FALSE(f.controlador->restauracaoFalhou());
    EXPECT_EQ(f.g().linhaAtual(), f.g().linhaDoNumero(2));
    EXPECT_TRUE(f.g().editando());
    EXPECT_EQ(f.g().editor().texto, "0,00");
}

TEST(FichasColunas, RecusaPorOuvinteEmOutraFichaDeixaAsDuasIguaisALoja) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveDemonstrativo());
    FichaAberta pis(*d, "06A");
    FichaAberta cofins(*d, "16A");
    // On the Cofins sheet line 12 is typed at the largest amount; line 1 is carried from the
    // PIS/Pasep sheet, and line 14 adds them.
    cofins.digitar(12, 2, "999.999.999.999,99");
    ASSERT_TRUE(s.caixa->exibidas.empty());
    const auto pisAntes = retratoLoja(pis.loja()), cofinsAntes = retratoLoja(cofins.loja());
    pis.digitar(1, 2, "1");
    EXPECT_EQ(s.mensagens(), std::vector<std::string>{"000010"});
    EXPECT_EQ(retratoLoja(pis.loja()), pisAntes);
    EXPECT_EQ(retratoLoja(cofins.loja()), cofinsAntes);
    EXPECT_EQ(pis.diferencaGradeLoja(), "");
    cofins.g().CarregarConteudo();
    EXPECT_EQ(cofins.diferencaGradeLoja(), "");
}

TEST(FichasColunas, ValorAnteriorRecusadoQuatroVezes) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveDemonstrativo());
    FichaAberta f(*d, "07B");
    // A listener that cannot run refuses every write of its cell, the old value's too.
    f.loja().inserirOuvidorAlteracaoCelula(1, 1, 1, std::make_shared<E_OuvidorAlteracaoCelula>());
    const auto antes = retratoLoja(f.loja());
    f.digitar(1, 2, "5");
    EXPECT_EQ(f.controlador->tentativasRestauracao(), 4);
    EXPECT_TRUE(f.controlador->restauracaoFalhou());
    EXPECT_EQ(s.mensagens(), (std::vector<std::string>{"000010", "000011"}));
    EXPECT_EQ(retratoLoja(f.loja()), antes);
    EXPECT_EQ(f.diferencaGradeLoja(), "");
}

TEST(FichasColunas, TipoCreditoDaFicha14PeloCodigo) {
    Sessao s;
    auto d = F_Servicos().Demonstrativo()->criar(chaveSemestral());
    FichaAberta f(*d, "14");
    // The non-cumulative types of the table, in table order.
    ASSERT_EQ(f.g().tiposCredito().size(), 8u);
    EXPECT_EQ(f.g().tiposCredito()[0].codigo, 1);
    EXPECT_EQ(f.g().tiposCredito()[7].codigo, 8);
    EXPECT_EQ(f.g().tiposCredito()[0].selecao, "Mercado Interno - Vinculado à Receita Tributada no Mercado Interno");
    for (int k = 0; k < 8; ++k) {
        f.g().selecionarTipoCredito(k);
        const int primeira = f.g().linhaDoNumero((k + 1) * 100 + 1);
        EXPECT_EQ(f.g().primeiraLinhaVisivel(), std::min(primeira, f.g().linhasGrade() - 25 + 1)) << k;
        EXPECT_GE(f.g().linhaAtual(), primeira) << k;
        EXPECT_LT(f.g().linhaAtual(), primeira + 14) << k;
    }
    EXPECT_EQ(f.g().linhasGrade(), 112);
}

}  // namespace
