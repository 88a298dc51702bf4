// Rule results worked out by hand: a few sheets built with their line rules, wired as a
// statement wires them, with values typed into them. Each expected amount shows its derivation.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <memory>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/regras/RegrasLinha.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {
namespace {

// The sheets of a small statement of one month, each sized and typed by its line rules.
class Demonstrativo : public IFichasDemonstrativo {
public:
    explicit Demonstrativo(ChaveAspectoLinha chave) : mChave(std::move(chave)) {}

    void adicionar(const std::string& numero, int colunas, std::vector<int> linhas, int linhasProduto = 0) {
        auto conteudo = std::make_unique<E_FichaGenericoColunas>();
        conteudo->NumeroFicha(numero);
        conteudo->Colunas(colunas);
        conteudo->Linhas(linhas.back());
        conteudo->Meses(1);
        conteudo->definirTiposDasLinhas(linhas, linhasProduto ? "000" : "00",
                                        mFicha.regraAspectoLinha(numero, mChave, linhasProduto));
        conteudo->zerarValores();
        mFichas[numero] = std::move(conteudo);
    }
    // Registers the listeners once every sheet is there.
    void ligar() {
        for (auto& [numero, conteudo] : mFichas) mFicha.associarOuvidoresDeAlteracaoDeValor(*conteudo, this);
    }
    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        auto it = mFichas.find(std::string(numero));
        return it == mFichas.end() ? nullptr : it->second.get();
    }
    // Typing a value: the validated write, which runs the cell's listeners.
    void digitar(const std::string& ficha, int coluna, int linha, const std::string& texto) {
        bool resultado = true;
        mFichas.at(ficha)->Valores(1, coluna, linha, texto, resultado);
        ASSERT_TRUE(resultado) << ficha << " L" << linha << " C" << coluna << " " << texto;
    }
    std::string valor(const std::string& ficha, int coluna, int linha) const {
        return mFichas.at(ficha)->Valores(1, coluna, linha);
    }
    std::string estado(const std::string& ficha, int coluna, int linha) const {
        const auto& c = *mFichas.at(ficha);
        for (int p = 1;; ++p)
            if (c.NumeroLinhaConteudo(p) == std::to_string(linha)) return c.tipoLinha(p, coluna);
    }

private:
    ChaveAspectoLinha mChave;
    S_Ficha mFicha;
    std::map<std::string, std::unique_ptr<E_FichaGenericoColunas>> mFichas;
};

std::vector<int> deAte(int de, int ate) {
    std::vector<int> v;
    for (int n = de; n <= ate; ++n) v.push_back(n);
    return v;
}

ChaveAspectoLinha chave(std::string qualificacao, std::string entidade, std::string regime) {
    ChaveAspectoLinha c;
    c.PeriodoInicial = "20260101";
    c.QualificacaoPJ = std::move(qualificacao);
    c.TipoEntidade = std::move(entidade);
    c.RegimeApuracao = std::move(regime);
    c.RegimeApuracaoCreditosImportacao = "2";
    c.CreditosTransferidosSucedidas = "2";
    return c;
}

TEST(ValoresDasRegras, CreditosDoMercadoInternoEControle) {
    Demonstrativo d(chave("1", "0", "1"));
    d.adicionar("06A", 3, deAte(1, 33));
    d.adicionar("16A", 3, deAte(1, 33));
    d.adicionar("14", 1, ListaLinhas::deCadaBloco("01-14").numeros());
    d.ligar();

    d.digitar("06A", 1, 1, "10,00");
    d.digitar("06A", 1, 2, "5,50");
    // L14 = L01 + ... + L13 = 10,00 + 5,50 = 15,50
    EXPECT_EQ(d.valor("06A", 1, 14), "15,50");
    // L15 = L14 * 0,0165 = 0,25575, rounded to 0,26
    EXPECT_EQ(d.valor("06A", 1, 15), "0,26");
    d.digitar("06A", 1, 2, "0,00");
    // L15 = 10,00 * 0,0165 = 0,165: half away from zero gives 0,17
    EXPECT_EQ(d.valor("06A", 1, 15), "0,17");
    d.digitar("06A", 1, 1, "-10,00");
    // L15 = -10,00 * 0,0165 = -0,165: half away from zero gives -0,17
    EXPECT_EQ(d.valor("06A", 1, 15), "-0,17");

    // Cofins of a company in general: L01 carried from 06A L01 (-10,00), so
    // 16A L14 = -10,00 and L15 = -10,00 * 0,076 = -0,76
    EXPECT_EQ(d.valor("16A", 1, 1), "-10,00");
    EXPECT_EQ(d.valor("16A", 1, 15), "-0,76");
    d.digitar("06A", 1, 1, "123,45");
    // 16A L15 = 123,45 * 0,076 = 9,3822, rounded to 9,38
    EXPECT_EQ(d.valor("16A", 1, 15), "9,38");

    // Export column of 06A: L01 = 200,00; L15 = 200,00 * 0,0165 = 3,30; L16 = 1,00;
    // L24 = L15 + L16 + ... + L22 - L23 = 3,30 + 1,00 = 4,30.
    d.digitar("06A", 3, 1, "200,00");
    d.digitar("06A", 3, 16, "1,00");
    EXPECT_EQ(d.valor("06A", 3, 24), "4,30");
    // Sheet 14, block 3 (export credits): L306 carried from 06A L24 column 03 = 4,30;
    // L310 = Y306 + Y307 + Y308 - Y309 = 4,30; L311 = Y305 + Y310 = 0,00 + 4,30;
    // L314 = Y311 - Y312 - Y313 = 4,30.
    EXPECT_EQ(d.valor("14", 1, 306), "4,30");
    EXPECT_EQ(d.valor("14", 1, 310), "4,30");
    EXPECT_EQ(d.valor("14", 1, 311), "4,30");
    EXPECT_EQ(d.valor("14", 1, 314), "4,30");
    // Block 1 carried from column 01: L24 = L15 = 123,45 * 0,0165 = 2,036925 -> 2,04
    EXPECT_EQ(d.valor("14", 1, 106), "2,04");
    // Line 106 is positive only: a negative credit of the month carries 0,00.
    d.digitar("06A", 1, 23, "5,00");  // L24 = 2,04 - 5,00 = -2,96
    EXPECT_EQ(d.valor("06A", 1, 24), "-2,96");
    EXPECT_EQ(d.valor("14", 1, 106), "0,00");
    EXPECT_EQ(d.estado("14", 1, 106), "LTNA");
    EXPECT_EQ(d.estado("14", 1, 107), "LNC");
}

TEST(ValoresDasRegras, CalculoCofinsIncidenciaTotal) {
    Demonstrativo d(chave("6", "5", "1"));  // exempt-listed: Cofins typed
    d.adicionar("17A", 3, deAte(1, 11));
    d.ligar();
    d.digitar("17A", 2, 1, "3,75");
    // L01/C03 = L01/C02 * 0,076 = 3,75 * 0,076 = 0,285: half away from zero gives 0,29
    EXPECT_EQ(d.valor("17A", 3, 1), "0,29");
    EXPECT_EQ(d.estado("17A", 1, 1), "LC");
}

TEST(ValoresDasRegras, ResumoSoPositivo) {
    Demonstrativo d(chave("1", "0", "3"));
    d.adicionar("08A", 3, deAte(1, 13));
    d.adicionar("15A", 1, deAte(1, 24));
    d.ligar();
    d.digitar("08A", 2, 1, "1000,00");
    // 08A L01/C03 = 1000,00 * 0,0065 = 6,50; L04/C03 = 6,50; 15A L01 carried = 6,50
    EXPECT_EQ(d.valor("15A", 1, 1), "6,50");
    d.digitar("15A", 1, 10, "2,00");
    // 15A L09 = L01 + ... + L06 - L07 - L08 = 6,50; L21 = L09 - L10 - ... - L20 = 6,50 - 2,00
    EXPECT_EQ(d.valor("15A", 1, 21), "4,50");
    d.digitar("08A", 2, 1, "-1000,00");
    // 08A L04/C03 = -6,50; 15A L01 is positive only: 0,00; L09 = 0,00; L21 = 0,00 - 2,00
    EXPECT_EQ(d.valor("08A", 3, 4), "-6,50");
    EXPECT_EQ(d.valor("15A", 1, 1), "0,00");
    EXPECT_EQ(d.valor("15A", 1, 21), "-2,00");
    d.digitar("15A", 1, 3, "5,00");
    d.digitar("15A", 1, 7, "8,00");
    // L09 = 5,00 - 8,00 = -3,00, positive only: 0,00
    EXPECT_EQ(d.valor("15A", 1, 9), "0,00");
}

TEST(ValoresDasRegras, InstituicoesSoPositivo) {
    Demonstrativo d(chave("3", "0", "3"));
    d.adicionar("08B", 1, deAte(1, 28));
    d.ligar();
    d.digitar("08B", 1, 1, "100,00");
    d.digitar("08B", 1, 3, "150,00");
    // L25 = L01 + L02 - L03 - ... - L24 = 100,00 - 150,00 = -50,00; L26 = max(0; L25 * 0,0065)
    EXPECT_EQ(d.valor("08B", 1, 25), "-50,00");
    EXPECT_EQ(d.valor("08B", 1, 26), "0,00");
    d.digitar("08B", 1, 27, "-10,00");
    // L28 = L27 * 0,01 = -0,10, not limited
    EXPECT_EQ(d.valor("08B", 1, 28), "-0,10");
}

TEST(ValoresDasRegras, Produtos) {
    Demonstrativo d(chave("1", "0", "1"));
    d.adicionar("09A", 4, {1, 2}, 2);
    d.adicionar("19A", 4, {1, 2}, 2);
    d.adicionar("10A", 4, {1, 2}, 2);
    d.ligar();
    d.digitar("09A", 2, 2, "10,00");
    d.digitar("09A", 3, 2, "1,6500");
    // Row 002: base * rate * 0,01 = 10,00 * 1,65 * 0,01 = 0,165 -> 0,17
    EXPECT_EQ(d.valor("09A", 4, 2), "0,17");
    // Cofins of a company in general: base carried from 09A row 002; rate 7,6 %:
    // 10,00 * 7,6 * 0,01 = 0,76
    EXPECT_EQ(d.valor("19A", 2, 2), "10,00");
    d.digitar("19A", 3, 2, "7,6000");
    EXPECT_EQ(d.valor("19A", 4, 2), "0,76");
    d.digitar("10A", 2, 1, "2,500");
    d.digitar("10A", 3, 1, "0,1234");
    // Row 001: quantity * rate = 2,500 * 0,1234 = 0,3085 -> 0,31
    EXPECT_EQ(d.valor("10A", 4, 1), "0,31");
}

}  // namespace
}  // namespace zezav

namespace zezav {
namespace {

// The sheet service's routines over the tables: clean lists on every call, operations recorded
// through the engine's own records, and an incomplete classification refused without a failure.
TEST(AtribuirAspectoLinha, ListasDeChamadaAnteriorNaoContam) {
    S_Ficha ficha;
    const ChaveAspectoLinha k = chave("3", "0", "3");  // financial: not covered by 16A's rules
    ColecaoOperacoes limpa, suja;
    ListasLinhas vazias;
    ListasLinhas deixadas{"01 02 03", "20", "15", "14 24", "04 05", "06"};
    ASSERT_TRUE(ficha.AtribuirAspectoLinha("16A", limpa, vazias, 1, k));
    ASSERT_TRUE(ficha.AtribuirAspectoLinha("16A", suja, deixadas, 1, k));
    EXPECT_EQ(deixadas.LC, vazias.LC);
    EXPECT_EQ(deixadas.LNC, vazias.LNC);
    EXPECT_EQ(deixadas.LTA, "");
    EXPECT_EQ(deixadas.LTNA, "");
    EXPECT_EQ(S_Ficha::PesquisarLinha("1", deixadas, "00"), "LNC");
    EXPECT_EQ(S_Ficha::PesquisarLinha("15", deixadas, "00"), "LCA");
    ASSERT_EQ(suja.Count(), limpa.Count());
    EXPECT_EQ(suja.Count(), 5);  // the five totals and the credit are still computed
}

TEST(AtribuirAspectoLinha, RegistraCalculosETransportesDoMotor) {
    S_Ficha ficha;
    ColecaoOperacoes operacoes;
    ListasLinhas listas;
    ASSERT_TRUE(ficha.AtribuirAspectoLinha("14", operacoes, listas, 1, chave("1", "0", "1")));
    ASSERT_EQ(operacoes.Count(), 32 + 5);
    auto* calculo = dynamic_cast<const E_Calculo*>(operacoes.Item(1).get());
    ASSERT_NE(calculo, nullptr);
    EXPECT_EQ(calculo->LinhaResultado(), 105);
    EXPECT_EQ(calculo->TipoCalculo(), "LCNA");
    auto* transporte = dynamic_cast<const E_Transporte*>(operacoes.Item(33).get());
    ASSERT_NE(transporte, nullptr);
    EXPECT_EQ(transporte->LinhaDestino(), 106);
    EXPECT_EQ(transporte->LinhaOrigem(), "F06A/L24/C01");
    EXPECT_EQ(transporte->TipoTransporte(), "LTNA");
    EXPECT_TRUE(transporte->Positivo());
}

TEST(AtribuirAspectoLinha, EnquadramentoIncompletoEValidacaoComMensagem) {
    S_Ficha ficha;
    ColecaoOperacoes operacoes;
    ListasLinhas listas{"01", "02", "", "", "", ""};
    // An empty regime used to fail in the numeric regime test of the summaries.
    EXPECT_FALSE(ficha.AtribuirAspectoLinha("15A", operacoes, listas, 1, chave("1", "0", "")));
    EXPECT_EQ(operacoes.Count(), 0);
    EXPECT_EQ(listas.LC, "");
    std::string campo;
    EXPECT_EQ(S_Ficha::validarEnquadramentoRegras(chave("1", "0", ""), &campo), "003010");
    EXPECT_EQ(campo, "Regime de Apuração");
    EXPECT_EQ(S_Ficha::validarEnquadramentoRegras(chave("1", "0", "3")), "");
    // A sheet without line rules is no failure.
    EXPECT_TRUE(ficha.AtribuirAspectoLinha("11", operacoes, listas, 1, chave("1", "0", "")));
}

TEST(AtribuirAspectoLinha, MensagemNaTabela) {
    std::ifstream f(std::string(ZEZAV_FONTES) + "/tables/mensagens.xml");
    std::stringstream texto;
    texto << f.rdbuf();
    EXPECT_NE(texto.str().find("Cod=\"" + std::string(cMSG_ENQUADRAMENTO_INVALIDO) + "\""), std::string::npos);
    EXPECT_NE(texto.str().find("#1"), std::string::npos);
}

TEST(AtribuirAspectoLinhaProduto, TransporteDoPisPorClassificacao) {
    EXPECT_TRUE(S_Ficha::TransportaProdutoDoPis("19A", "1", "0"));
    EXPECT_TRUE(S_Ficha::TransportaProdutoDoPis("09A", "1", "0"));
    EXPECT_FALSE(S_Ficha::TransportaProdutoDoPis("19A", "6", "5"));
    EXPECT_TRUE(S_Ficha::TransportaProdutoDoPis("19B", "6", "5"));
    EXPECT_TRUE(S_Ficha::TransportaProdutoDoPis("20B", "5", "2"));
    EXPECT_FALSE(S_Ficha::TransportaProdutoDoPis("09A", "5", "2"));
    EXPECT_FALSE(S_Ficha::TransportaProdutoDoPis("20B", "5", "5"));
    EXPECT_FALSE(S_Ficha::TransportaProdutoDoPis("20B", "", "2"));

    S_Ficha ficha;
    ColecaoOperacoes operacoes;
    ListasLinhas listas{"x", "x", "x", "x", "x", "x"};
    ficha.AtribuirAspectoLinhaProduto("20B", operacoes, listas, 2, 2, true);
    EXPECT_EQ(listas.LTA, "001 002");
    EXPECT_EQ(listas.LC, "");
    ASSERT_EQ(operacoes.Count(), 2);
    EXPECT_EQ(operacoes.Item(2)->Formula(), "F10B/L002/C02");
}

}  // namespace
}  // namespace zezav
