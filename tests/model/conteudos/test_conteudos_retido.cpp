// Sheet "30" over the shipped sheet table: records in key order, one row per record in the
// inner store, refused amounts and identities that change nothing, removal by order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "model/motor/E_FichaRetido.h"
#include "model/estrutura/S_Ficha.h"
#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

const std::string cA = "11222333000181";
const std::string cB = "44555666000199";

std::shared_ptr<E_Retido> retido(const std::string& cnpj, const std::string& codigo, const std::string& base,
                                 const std::string& pis, const std::string& cofins, const std::string& ordem = "") {
    auto r = std::make_shared<E_Retido>();
    r->Ficha("30");
    r->Ordem(ordem);
    r->CNPJPagadora(cnpj);
    r->CodReceita(codigo);
    r->TipoReceita(codigo + " - Retenção");
    r->BaseCalculo(base);
    r->PisPasepRetido(pis);
    r->CofinsRetida(cofins);
    return r;
}

// Sheet "30" as the sheet table builds it, in a two-month statement, with a sheet "15A" whose
// line 1 carries the PIS/Pasep of the first record (once ligar() ran).
class FichaRetido : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramaDistribuido programa;
        S_Ficha servico;
        ficha = servico.ObterNovaFichaPorNumero("30");
        ASSERT_TRUE(ficha);
        conteudo = dynamic_cast<E_FichaRetido*>(ficha->conteudo());
        ASSERT_TRUE(conteudo);
        conteudo->Meses(2);
        conteudo->definirTiposDasLinhasPorMesColuna("30", {});
        conteudo->Demonstrativo(&p);
        p.vincular("30", conteudo);
        p.folha("15A", 1, 2, {{'T', 1, 1, "F30/L01/C02"}, {'C', 1, 2, "F30/L01/C02 * 100000"}});
    }
    void TearDown() override { conteudo->fechar(); }

    std::vector<std::string> chaves() const {
        std::vector<std::string> r;
        for (const auto& e : *conteudo->RetidosSelecionados()) r.push_back(e.valor->CNPJPagadora() + "/" + e.valor->CodReceita());
        return r;
    }
    // The records, the inner store's every cell and the dependent sheet.
    std::vector<std::string> retrato() const {
        std::vector<std::string> r = chaves();
        if (conteudo->ObjetoUnicoTela().Count() > 0) {
            const auto& loja = *conteudo->ObjetoUnicoTela().Item(1);
            for (int m = 1; m <= loja.Meses(); ++m)
                for (int c = 1; c <= loja.Colunas(); ++c)
                    for (int l = 1; l <= loja.Linhas(); ++l) r.push_back(chaveCelula(m, c, l) + "=" + loja.Valores(m, c, l));
        }
        for (const auto& [k, v] : p.retrato()) r.push_back(k + "=" + v);
        return r;
    }
    // Orders 1..n, as the retained service renumbers after each change.
    void renumerar() {
        for (int i = 1; i <= conteudo->RetidosSelecionados()->Count(); ++i)
            conteudo->RetidosSelecionados()->Item(i)->Ordem(std::to_string(i));
    }

    PlanilhaTeste p{2};
    std::unique_ptr<Ficha> ficha;
    E_FichaRetido* conteudo = nullptr;
};

TEST_F(FichaRetido, OrdemPorFontePagadoraECodigo) {
    EXPECT_FALSE(conteudo->fichaEstaPreenchida());
    EXPECT_EQ(conteudo->Valores(1, 2, 1), "0,00");
    const auto lista = conteudo->RetidosSelecionados();
    int posicao = -1;
    for (const auto& [cnpj, codigo] : std::vector<std::pair<std::string, std::string>>{{cB, "5960"}, {cA, "3770"}, {cA, "3746"}}) {
        ASSERT_TRUE(conteudo->InserirRetido(retido(cnpj, codigo, "100,00", "1,00", "3,00"), posicao));
        EXPECT_EQ(posicao, 1);
    }
    EXPECT_EQ(chaves(), (std::vector<std::string>{cA + "/3746", cA + "/3770", cB + "/5960"}));
    EXPECT_EQ(conteudo->RetidosSelecionados(), lista);  // one list object throughout
    EXPECT_EQ(conteudo->Linhas(), 3);
    ASSERT_EQ(conteudo->LinhasRegistros().Count(), 3);
    EXPECT_EQ(conteudo->LinhasRegistros().Item(1)->Tela(), "3746-3746 - Retenção");
    EXPECT_EQ(conteudo->LinhasRegistros().Item(3)->Item(), 3);
    // Blanks around the CNPJ do not enter the key: the same identity is refused.
    EXPECT_FALSE(conteudo->InserirRetido(retido(" " + cA + " ", "3746", "1,00", "0", "0"), posicao));
    EXPECT_EQ(posicao, 0);
    EXPECT_TRUE(conteudo->fichaEstaPreenchida());
}

TEST_F(FichaRetido, ValoresAcompanhamORegistroEmTodoMes) {
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cB, "5960", "1.000,00", "6,5", "30,00"), posicao));
    ASSERT_TRUE(conteudo->InserirRetido(retido(cA, "3746", "-5,00", "", "2,00"), posicao));
    ASSERT_EQ(posicao, 1);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(conteudo->Valores(m, 1, 2), "1000,00");
        EXPECT_EQ(conteudo->Valores(m, 2, 2), "6,50");
        EXPECT_EQ(conteudo->Valores(m, 3, 2), "30,00");
        EXPECT_EQ(conteudo->Valores(m, 1, 1), "-5,00");
        EXPECT_EQ(conteudo->Valores(m, 2, 1), "0,00");  // a blank amount is zero
    }
    // The 18-character key sums its record's column; any other key gives the text as stored.
    EXPECT_EQ(conteudo->Valores(1, 2, 1, cB + "5960"), "6,50");
    EXPECT_EQ(conteudo->Valores(1, 2, 1, cB + "0000"), "0,00");
    EXPECT_EQ(conteudo->Valores(1, 3, 2, "x"), "30,00");
}

TEST_F(FichaRetido, RegistrosRecusadosNaoMudamNada) {
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cA, "3746", "100,00", "1,00", "3,00"), posicao));
    const auto antes = retrato();
    struct Caso {
        const char* nome;
        std::shared_ptr<E_Retido> registro;
    } casos[] = {
        {"Repetido", retido(cA, "3746", "1,00", "1,00", "1,00")},
        {"Nenhum", nullptr},
        {"CNPJLongo", retido(cA + "9", "3746", "1,00", "1,00", "1,00")},
        {"CodigoLongo", retido(cB, "37460", "1,00", "1,00", "1,00")},
        {"ForaDoCodigo", retido(cB, "37\xc5\x81", "1,00", "1,00", "1,00")},
        {"CofinsForaDaFaixa", retido(cB, "5960", "1,00", "1,00", "1.000.000.000.000,00")},
        {"PisNaoNumerico", retido(cB, "5960", "1,00", "abc", "1,00")},
        {"BaseAbaixoDaFaixa", retido(cB, "5960", "-100.000.000.000,00", "1,00", "1,00")},
    };
    for (const auto& c : casos) {
        posicao = -1;
        EXPECT_FALSE(conteudo->InserirRetido(c.registro, posicao)) << c.nome;
        EXPECT_EQ(posicao, 0) << c.nome;
        EXPECT_EQ(retrato(), antes) << c.nome;
    }
}

TEST_F(FichaRetido, FaixaDosValores) {
    struct Caso {
        const char* valor;
        bool aceito;
    } casos[] = {{"-99.999.999.999,99", true}, {"-100.000.000.000,00", false}, {"999.999.999.999,99", true},
                 {"1.000.000.000.000,00", false}, {"", true}, {"abc", false}, {"1,2,3", false}};
    for (const auto& c : casos) {
        int posicao = 0;
        const bool aceito = conteudo->InserirRetido(retido(cA, "3746", c.valor, "0", "0"), posicao);
        EXPECT_EQ(aceito, c.aceito) << c.valor;
        if (aceito) {
            renumerar();
            ASSERT_TRUE(conteudo->RemoverRetido("30", "1", false));
        }
        EXPECT_EQ(conteudo->RetidosSelecionados()->Count(), 0) << c.valor;
    }
}

TEST_F(FichaRetido, TesteDeixaORegistroParaQuemChamou) {
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cB, "5960", "10,00", "1,00", "1,00"), posicao));
    bool resultado = true;
    conteudo->TestarRetido(retido(cA, "3746", "100,00", "2,00", "1.000.000.000.000,00"), posicao, resultado);
    EXPECT_FALSE(resultado);
    ASSERT_EQ(posicao, 1);
    // Month 1's base and PIS/Pasep went in; the refused Cofins and every later cell keep zero.
    EXPECT_EQ(conteudo->Valores(1, 1, 1), "100,00");
    EXPECT_EQ(conteudo->Valores(1, 2, 1), "2,00");
    EXPECT_EQ(conteudo->Valores(1, 3, 1), "0,00");
    EXPECT_EQ(conteudo->Valores(2, 1, 1), "0,00");
    EXPECT_EQ(chaves().size(), 2u);
    // The form takes it out again by its order, without zeroing.
    renumerar();
    ASSERT_TRUE(conteudo->RemoverRetido("30", "1", true));
    EXPECT_EQ(chaves(), std::vector<std::string>{cB + "/5960"});
    EXPECT_EQ(conteudo->Valores(1, 1, 1), "10,00");

    conteudo->TestarRetido(retido(cA, "3746", "1,00", "1,00", "1,00"), posicao, resultado);
    EXPECT_TRUE(resultado);
    conteudo->TestarRetido(retido(cA, "3746", "1,00", "1,00", "1,00"), posicao, resultado);
    EXPECT_FALSE(resultado);  // the same identity again: not listed
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(chaves().size(), 2u);
}

TEST_F(FichaRetido, CarregandoGuardaSemConferir) {
    conteudo->Carregando(true);
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cA, "3746", "1.000.000.000.000,00", "1,00", "1,00"), posicao));
    EXPECT_EQ(conteudo->ObjetoUnicoTela().Item(1)->Valores(1, 1, 1), "1000000000000,00");
    EXPECT_TRUE(conteudo->ObjetoUnicoTela().Item(1)->Carregando());
    bool resultado = false;
    conteudo->TestarRetido(retido(cB, "5960", "1,00", "1,00", "1,00"), posicao, resultado);
    EXPECT_FALSE(resultado);  // left as the caller gave it
    EXPECT_EQ(conteudo->Valores(2, 3, 2), "1,00");
    conteudo->Carregando(false);
    EXPECT_FALSE(conteudo->ObjetoUnicoTela().Item(1)->Carregando());
}

TEST_F(FichaRetido, CargaTipaAsLinhasAoTerminarComoAInclusaoUmAUm) {
    // The same records loaded (rows typed once, when loading ends), imported in bulk and
    // inserted one by one (rows typed at every insertion) leave the same lines, rows and row
    // types.
    ProgramaDistribuido programa;
    auto outraFicha = S_Ficha().ObterNovaFichaPorNumero("30");
    auto* umAUm = dynamic_cast<E_FichaRetido*>(outraFicha->conteudo());
    ASSERT_TRUE(umAUm);
    umAUm->Meses(2);
    umAUm->definirTiposDasLinhasPorMesColuna("30", {});
    const std::vector<std::pair<std::string, std::string>> chavesRegistros{
        {cB, "5960"}, {cA, "3770"}, {cA, "3746"}, {cB, "1708"}, {cA, "8045"}};
    conteudo->Carregando(true);
    int posicao = 0;
    for (const auto& [cnpj, codigo] : chavesRegistros) {
        ASSERT_TRUE(conteudo->InserirRetido(retido(cnpj, codigo, "100,00", "1,00", "3,00"), posicao));
        ASSERT_TRUE(umAUm->InserirRetido(retido(cnpj, codigo, "100,00", "1,00", "3,00"), posicao));
    }
    conteudo->Carregando(false);

    auto descrever = [](const E_FichaRetido& c) {
        std::vector<std::string> r;
        for (const auto& e : c.LinhasRegistros())
            r.push_back(std::to_string(e.valor->Item()) + ":" + e.valor->Tela() + ":" + e.valor->Impressora());
        const auto& loja = *c.ObjetoUnicoTela().Item(1);
        for (int p = 1; p <= loja.Linhas(); ++p) {
            r.push_back(loja.NumeroLinhaConteudo(p));
            for (int cm = 1; cm <= loja.Meses() * loja.Colunas(); ++cm) r.push_back(loja.tipoLinha(p, cm));
            for (int m = 1; m <= loja.Meses(); ++m)
                for (int col = 1; col <= loja.Colunas(); ++col) r.push_back(loja.Valores(m, col, p));
        }
        return r;
    };
    const auto carregado = descrever(*conteudo);
    EXPECT_EQ(conteudo->LinhasRegistros().Count(), 5);
    EXPECT_EQ(carregado, descrever(*umAUm));
    // The same under an import's bulk mode: every amount checked, the rows typed when it ends.
    auto fichaEmBloco = S_Ficha().ObterNovaFichaPorNumero("30");
    auto* emBloco = dynamic_cast<E_FichaRetido*>(fichaEmBloco->conteudo());
    ASSERT_TRUE(emBloco);
    emBloco->Meses(2);
    emBloco->definirTiposDasLinhasPorMesColuna("30", {});
    emBloco->CargaEmBloco(true);
    for (const auto& [cnpj, codigo] : chavesRegistros)
        ASSERT_TRUE(emBloco->InserirRetido(retido(cnpj, codigo, "100,00", "1,00", "3,00"), posicao));
    emBloco->CargaEmBloco(false);
    EXPECT_EQ(descrever(*emBloco), carregado);
    emBloco->fechar();
    // A record removed after the load types what is left as an insertion would.
    renumerar();
    for (int i = 1; i <= umAUm->RetidosSelecionados()->Count(); ++i) umAUm->RetidosSelecionados()->Item(i)->Ordem(std::to_string(i));
    ASSERT_TRUE(conteudo->RemoverRetido("30", "2", true));
    ASSERT_TRUE(umAUm->RemoverRetido("30", "2", true));
    EXPECT_EQ(descrever(*conteudo), descrever(*umAUm));
    umAUm->fechar();
}

TEST_F(FichaRetido, RemocaoZeraOsDependentes) {
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cA, "3746", "100,00", "7,00", "3,00", "1"), posicao));
    p.ligar();
    ASSERT_TRUE(conteudo->InserirRetido(retido(cB, "5960", "100,00", "8,00", "3,00", "2"), posicao));
    ASSERT_TRUE(conteudo->RemoverRetido("30", "2", false));
    bool r = true;
    conteudo->ObjetoUnicoTela().Item(1)->Valores(1, 2, 1, "7,50", r);
    ASSERT_TRUE(r);
    EXPECT_EQ(p.ler("F15A/L01/C01"), "7,50");

    // Unknown order, or another sheet's number: nothing changes.
    const auto antes = retrato();
    EXPECT_FALSE(conteudo->RemoverRetido("30", "9", false));
    EXPECT_FALSE(conteudo->RemoverRetido("13A", "1", false));
    EXPECT_EQ(retrato(), antes);

    // Rows that move up take their dependents with them.
    ASSERT_TRUE(conteudo->InserirRetido(retido(cB, "5960", "100,00", "8,00", "3,00", "2"), posicao));
    ASSERT_TRUE(conteudo->RemoverRetido("30", "1", true));
    EXPECT_EQ(p.ler("F15A/L01/C01"), "8,00");

    // Removing without altering zeroes the row through its listeners first.
    renumerar();
    ASSERT_TRUE(conteudo->RemoverRetido("30", "1", false));
    EXPECT_EQ(p.ler("F15A/L01/C01"), "0,00");
    EXPECT_EQ(conteudo->ObjetoUnicoTela().Count(), 0);
    EXPECT_FALSE(conteudo->fichaEstaPreenchida());
    EXPECT_EQ(conteudo->Valores(1, 2, 1), "0,00");
    EXPECT_THROW(conteudo->Valores(1, 2, 1, "x"), std::out_of_range);
    EXPECT_FALSE(conteudo->RemoverRetido("30", "1", false));
}

TEST_F(FichaRetido, OuvinteQueRecusaDesfazAInclusao) {
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cB, "5960", "100,00", "1,00", "1,00", "1"), posicao));
    p.ligar();
    for (int m = 1; m <= 2; ++m) {
        bool r = true;
        conteudo->ObjetoUnicoTela().Item(1)->Valores(m, 2, 1, "1,00", r);  // the listeners run
        ASSERT_TRUE(r);
    }
    EXPECT_EQ(p.ler("F15A/L01/C01"), "1,00");
    EXPECT_EQ(p.ler("F15A/L02/C01"), "100000,00");
    const auto antes = retrato();
    // A PIS/Pasep of 10.000.000,00 in row 1 would make line 2 of 15A pass its bounds.
    EXPECT_FALSE(conteudo->InserirRetido(retido(cA, "3746", "1,00", "10.000.000,00", "1,00"), posicao));
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(retrato(), antes);

    bool resultado = true;
    conteudo->TestarRetido(retido(cA, "3746", "1,00", "10.000.000,00", "1,00"), posicao, resultado);
    ASSERT_EQ(posicao, 1);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(conteudo->Valores(1, 2, 1), "0,00");
    EXPECT_EQ(p.ler("F15A/L02/C01"), "100000,00");
}

TEST_F(FichaRetido, ValoresNaoNumericosDoArquivo) {
    conteudo->Carregando(true);
    int posicao = 0;
    ASSERT_TRUE(conteudo->InserirRetido(retido(cA, "3746", "abc", "", "1,00"), posicao));
    conteudo->Carregando(false);
    // The store keeps no text that is not a number: an amount it cannot read is stored empty
    // and reads as zero.
    EXPECT_EQ(conteudo->Valores(1, 1, 1), "0,00");
    EXPECT_EQ(conteudo->Valores(1, 2, 1, cA + "3746"), "0,00");
    bool r = true;
    auto& loja = *conteudo->ObjetoUnicoTela().Item(1);
    loja.Carregando(true);
    loja.Valores(1, 3, 1, "x1", r);
    loja.Carregando(false);
    EXPECT_EQ(conteudo->Valores(1, 3, 1), "x1");
    EXPECT_THROW(conteudo->Valores(1, 3, 1, cA + "3746"), std::invalid_argument);
}

}  // namespace
}  // namespace zezav::teste
