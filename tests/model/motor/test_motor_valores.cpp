// The value store: validated write by value kind, results stored by the target's kind, line
// states, filled-sheet test, row operations.

#include <gtest/gtest.h>

#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

struct CasoFaixa {
    std::string ficha;
    int coluna;
    std::string texto;
    bool aceito;
};

TEST(EscritaValidada, FaixasDeCadaTipo) {
    const CasoFaixa casos[] = {
        // amount
        {"07A", 1, "999999999999,99", true},
        {"07A", 1, "1000000000000,00", false},
        {"07A", 1, "-99999999999,99", true},
        {"07A", 1, "-100000000000,00", false},
        {"07A", 1, "1234567890123,45", false},  // 15 characters without the comma
        {"07A", 3, "1000,0000", true},           // column 03 takes amounts outside product sheets
        // quantity: column 02 of the per-unit product sheets
        {"10A", 2, "999999999,999", true},
        {"10A", 2, "1000000000,000", false},
        {"10A", 2, "-99999999,999", true},
        {"10A", 2, "-100000000,000", false},
        {"20B", 2, "1000000000,000", false},
        // rate: column 03 of the product sheets
        {"10A", 3, "999,9999", true},
        {"10A", 3, "1000,0000", false},
        {"10A", 3, "-99,9999", true},
        {"10A", 3, "-100,0000", false},
        {"09A", 3, "1000,0000", false},
        {"19B", 3, "999,9999", true},
        {"10A", 1, "999999999999,99", true},
        // not a number: refused, never an exception
        {"07A", 1, "abc", false},
        {"07A", 1, "", false},
        {"07A", 1, "1,2,3", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha + " C" + std::to_string(c.coluna) + " " + c.texto);
        PlanilhaTeste p;
        auto& f = p.folha(c.ficha, 3, 2);
        bool resultado = !c.aceito;
        f.Valores(1, c.coluna, 1, c.texto, resultado);
        EXPECT_EQ(resultado, c.aceito);
        EXPECT_EQ(f.Valores(1, c.coluna, 1), c.aceito ? c.texto : "0,00");
    }
}

TEST(EscritaValidada, CarregandoGuardaSemVerificarNemAvisar) {
    PlanilhaTeste p;
    auto& f = p.folha("07A", 1, 3, {{'C', 1, 2, "L01 * 2"}});
    p.ligar();
    f.Carregando(true);
    bool resultado = false;
    f.Valores(1, 1, 1, "abc", resultado);
    EXPECT_FALSE(resultado);  // left as the caller set it
    f.Valores(1, 1, 1, "5,00", resultado);
    EXPECT_EQ(f.Valores(1, 1, 1), "5,00");
    EXPECT_EQ(f.Valores(1, 1, 2), "0,00");  // no listener ran
    f.Carregando(false);
    EXPECT_TRUE(p.escrever("F07A/L01/C01", "5,00"));
    EXPECT_EQ(f.Valores(1, 1, 2), "10,00");
}

TEST(EscritaValidada, ForaDaFolhaERecusa) {
    PlanilhaTeste p;
    auto& f = p.folha("07A", 2, 3);
    for (auto [m, c, l] : {std::tuple{0, 1, 1}, {2, 1, 1}, {1, 3, 1}, {1, 1, 4}, {1, 0, 1}}) {
        bool resultado = true;
        f.Valores(m, c, l, "1,00", resultado);
        EXPECT_FALSE(resultado);
    }
    EXPECT_THROW(f.Valores(1, 3, 1), std::out_of_range);
}

struct CasoResultado {
    const char* nome;
    std::string ficha;
    OperacaoTeste operacao;
    std::string origem;    // text of line 01 in the operation's column
    std::string esperado;  // line 02 afterwards; "" = refused, line 02 unchanged
};

class ResultadoGuardado : public ::testing::TestWithParam<CasoResultado> {};

TEST_P(ResultadoGuardado, ArredondadoAoTipoDoAlvo) {
    const auto& c = GetParam();
    PlanilhaTeste p;
    auto& f = p.folha(c.ficha, 3, 2, {c.operacao});
    p.ligar();
    const std::string endereco = "F" + c.ficha + "/L01/C0" + std::to_string(c.operacao.coluna);
    const std::string alvo = "F" + c.ficha + "/L02/C0" + std::to_string(c.operacao.coluna);
    ASSERT_TRUE(p.escrever(alvo, "5,00"));
    EXPECT_EQ(p.escrever(endereco, c.origem), !c.esperado.empty());
    EXPECT_EQ(p.ler(alvo), c.esperado.empty() ? "5,00" : c.esperado);
    (void)f;
}

INSTANTIATE_TEST_SUITE_P(
    Operacoes, ResultadoGuardado,
    ::testing::Values(
        // 10,00 x 0,0165 = 0,165: half away from zero
        CasoResultado{"MetadeParaCima", "07A", {'C', 1, 2, "L01 * 0,0165"}, "10,00", "0,17"},
        CasoResultado{"MetadeNegativa", "07A", {'C', 1, 2, "L01 * 0,0165"}, "-10,00", "-0,17"},
        CasoResultado{"PositivoZera", "07A", {'C', 1, 2, "L01 - 15", true}, "0,00", "0,00"},
        CasoResultado{"LimiteDoValor", "07A", {'C', 1, 2, "L01 + 0,01"}, "999999999999,98", "999999999999,99"},
        CasoResultado{"UmCentavoAlem", "07A", {'C', 1, 2, "L01 + 0,02"}, "999999999999,98", ""},
        CasoResultado{"AbaixoDoMinimo", "07A", {'C', 1, 2, "L01 - 0,01"}, "-99999999999,99", ""},
        // 999999999999,99 + 0,004 = 999999999999,994: past the bound to four decimals, so the
        // calculation is refused even though its cents would round back to ,99
        CasoResultado{"FracaoAlemDoLimite", "07A", {'C', 1, 2, "L01 + 0,004"}, "999999999999,99", ""},
        // -99999999999,99 - 0,004 = -99999999999,994: below the bound to four decimals
        CasoResultado{"FracaoAbaixoDoMinimo", "07A", {'C', 1, 2, "L01 - 0,004"}, "-99999999999,99", ""},
        // 999999999999,9949 is past the bound to four decimals as well
        CasoResultado{"QuatroCasasAlemDoLimite", "07A", {'C', 1, 2, "L01 + 0,0049"}, "999999999999,99", ""},
        // 999999999999,99 + 0,00004 = 999999999999,99004 is ,9900 to four decimals: taken
        CasoResultado{"AlemDaQuartaCasaAceito", "07A", {'C', 1, 2, "L01 + 0,00004"}, "999999999999,99",
                      "999999999999,99"},
        // a carried value meets only the write's check: the same 999999999999,994 is written as
        // the amount 999999999999,99
        CasoResultado{"TransporteFracaoNoLimite", "07A", {'T', 1, 2, "L01 + 0,004"}, "999999999999,99",
                      "999999999999,99"},
        // a calculation always gives an amount, also in a rate column: 1 / 4 = 0,25, not 0,2500
        CasoResultado{"CalculoEmColunaDeAliquota", "09A", {'C', 3, 2, "L01 / 4"}, "1,0000", "0,25"},
        // a carried value of 1234,5 is written as an amount
        CasoResultado{"TransporteValor", "07A", {'T', 1, 2, "L01"}, "1234,5", "1234,50"},
        CasoResultado{"TransporteAliquota", "09A", {'T', 3, 2, "L01 / 3"}, "1,0000", "0,3333"},
        CasoResultado{"TransporteQuantidade", "10A", {'T', 2, 2, "L01 / 3"}, "2,000", "0,667"},
        CasoResultado{"AliquotaForaDaFaixa", "10A", {'T', 3, 2, "L01 * 10"}, "100,0000", ""},
        CasoResultado{"DivisaoPorZeroRecusada", "07A", {'C', 1, 2, "10 / L01"}, "0,00", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(EstadosDasLinhas, PesquisarLinha) {
    ListasLinhas l{"01 02", "03", "04", "01 05", "06", "101 07"};
    EXPECT_EQ(S_Ficha::PesquisarLinha("1", l, "00"), "LC");  // LC comes before LCNA
    EXPECT_EQ(S_Ficha::PesquisarLinha("5", l, "00"), "LCNA");
    EXPECT_EQ(S_Ficha::PesquisarLinha("101", l, "00"), "LTNA");  // three digits stay three under "00"
    EXPECT_EQ(S_Ficha::PesquisarLinha("8", l, "00"), "ERRO");
    EXPECT_EQ(S_Ficha::PesquisarLinha("1", ListasLinhas{"001 002", "", "", "", "", ""}, "000"), "LC");
    EXPECT_EQ(S_Ficha::PesquisarLinha("10", ListasLinhas{"101 110", "", "", "", "", ""}, "00"), "ERRO");  // whole entries only
    // Whole words wherever they stand, whatever white space runs between them; a part of a word,
    // or an entry that spans two words, is no entry.
    struct Caso {
        const char* lista;
        const char* linha;
        bool achada;
    };
    for (const Caso& c : {Caso{"07", "7", true}, Caso{"  07  ", "7", true}, Caso{"01\t07\r\n", "7", true},
                          Caso{"107 070 0707", "7", false}, Caso{"107 070 07", "7", true}, Caso{"", "7", false},
                          Caso{"07 08", "07 08", false}, Caso{"x07 07x", "7", false}})
        EXPECT_EQ(S_Ficha::PesquisarLinha(c.linha, ListasLinhas{"", c.lista, "", "", "", ""}, "00"), c.achada ? "LNC" : "ERRO")
            << '"' << c.lista << "\" / " << c.linha;
}

TEST(EstadosDasLinhas, TransporteSoParaLinhaListada) {
    ColecaoOperacoes ops;
    S_Ficha::adicionarTransporte(ops, "10 11", "LTA", "01", "F08B/L01", false, false);
    S_Ficha::adicionarTransporte(ops, "01 02", "LTA", "01", "", false, false);
    EXPECT_EQ(ops.Count(), 0);
    S_Ficha::adicionarTransporte(ops, "01 02", "LTA", "01", "F08B/L01", false, true);
    ASSERT_EQ(ops.Count(), 1);
    auto* t = dynamic_cast<E_Transporte*>(ops.Item(1).get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->LinhaDestino(), 1);
    EXPECT_EQ(t->Formula(), "F08B/L01");
    EXPECT_EQ(t->Operacao(), "T");
    EXPECT_TRUE(t->Positivo());
}

TEST(EstadosDasLinhas, TabelaPorMesEColuna) {
    E_FichaGenericoColunas f;
    f.Linhas(9);
    f.NumeroFicha("07A");
    f.Colunas(2);
    f.Meses(6);
    // Line 4 is LCA from month 3, column 2 on; the lists carry over to later months.
    f.definirTiposDasLinhas({1, 2, 0, 4, 9}, "00", [](int mes, int coluna, ColecaoOperacoes& ops, ListasLinhas& l) {
        l.LC = "01 02 09";
        if (mes == 3 && coluna == 2) {
            l.LCA = "04";
            S_Ficha::adicionarCalculo(ops, 4, "LCA", "L01 + L02", false);
        }
    });
    EXPECT_EQ(f.NumeroLinhaConteudo(4), "4");
    EXPECT_EQ(f.tipoLinha(4, 5), "ERRO");  // month 3, column 1
    EXPECT_EQ(f.tipoLinha(4, 6), "LCA");   // month 3, column 2: slot 1 + 2 * 2 + 2 = 7
    EXPECT_EQ(f.tipoLinha(4, 12), "LCA");
    EXPECT_EQ(f.tipoLinha(3, 6), "LNC");   // line numbered 0
    EXPECT_EQ(f.tipoLinhaImportacao(9, 1), "LC");
    EXPECT_EQ(f.tipoLinhaImportacao(7, 1), "LNC");
    EXPECT_EQ(f.obterCalculosTransportes(3, 2).Count(), 1);
    EXPECT_EQ(f.obterCalculosTransportes(3, 1).Count(), 0);
    EXPECT_NE(f.obterOperacaoDaLinha(3, 2, 4), nullptr);
    EXPECT_EQ(f.obterOperacaoDaLinha(3, 2, 1), nullptr);
}

TEST(FichaPreenchida, BrancoContaComoZero) {
    PlanilhaTeste p;
    auto& f = p.folha("07A", 2, 3);
    EXPECT_FALSE(f.fichaEstaPreenchida());
    f.Meses(1);  // resizing empties every cell: blank cells must not break the test
    EXPECT_FALSE(f.fichaEstaPreenchida());
    bool r = true;
    f.Valores(1, 2, 3, "0,01", r);
    EXPECT_TRUE(f.fichaEstaPreenchida());

    auto& controle = p.folha("14", 1, 814);
    controle.Meses(1);
    EXPECT_FALSE(controle.fichaEstaPreenchida());
    controle.Valores(1, 1, 205, "3,00", r);
    EXPECT_TRUE(controle.fichaEstaPreenchida());
}

TEST(LinhasInternas, InserirERemoverLinhas) {
    E_FichaGenericoColunas f;
    f.NumeroFicha("13A");
    f.ColunasProdutoCredito(1);
    f.LinhasProdutoCredito(3);
    f.MesesProdutoCredito(1);
    f.Carregando(true);
    bool r = true;
    for (int l = 1; l <= 3; ++l) f.Valores(1, 1, l, std::to_string(l), r);
    f.LinhasProdutoCredito(4);  // keeps the values once sized
    f.inserirNovaLinha(2);
    EXPECT_EQ(f.Valores(1, 1, 1), "1");
    EXPECT_EQ(f.Valores(1, 1, 2), "2");  // keeps its text until the parent writes it
    EXPECT_EQ(f.Valores(1, 1, 3), "2");
    EXPECT_EQ(f.Valores(1, 1, 4), "3");
    f.removerValoresProdutoCredito(2);
    EXPECT_EQ(f.Valores(1, 1, 2), "2");
    EXPECT_EQ(f.Valores(1, 1, 3), "3");
    f.Meses(1);
    EXPECT_EQ(f.Valores(1, 1, 1), "0,00");  // a plain size write sets the cube back to zero
}

TEST(LinhasInternas, NormalizarValor) {
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor("1.234,5"), "1234,50");
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor("-3"), "-3,00");
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor(""), "0,00");
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor("  "), "0,00");
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor("0,005"), "0,01");
    EXPECT_EQ(E_FichaGenericoColunas::normalizarValor("x"), "");
}

}  // namespace
}  // namespace zezav::teste

namespace zezav::teste {
namespace {

TEST(LinhasInternas, RegistroRetido) {
    E_FichaGenericoColunas f;
    f.NumeroFicha("30");
    f.ColunasProdutoCredito(3);
    f.LinhasProdutoCredito(2);
    f.MesesProdutoCredito(2);
    f.zerarValores();
    E_Retido r;
    r.BaseCalculo("1.000");
    r.PisPasepRetido("6,5");
    r.CofinsRetida("");
    f.preencherNovaLinhaRetido(2, r);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(f.Valores(m, 1, 2), "1000,00");
        EXPECT_EQ(f.Valores(m, 2, 2), "6,50");
        EXPECT_EQ(f.Valores(m, 3, 2), "0,00");
    }
    r.PisPasepRetido("1000000000000");  // one cent past the amount range after normalising
    bool resultado = true;
    f.testarNovaLinhaRetido(1, r, resultado);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(f.Valores(1, 1, 1), "1000,00");  // written before the refused one
    EXPECT_EQ(f.Valores(1, 2, 1), "0,00");
    EXPECT_EQ(f.Valores(2, 1, 1), "0,00");      // month 2 never reached
}

}  // namespace
}  // namespace zezav::teste

namespace zezav::teste {
namespace {

TEST(EstadosDasLinhas, RegrasDoServicoNumaFolhaDeProdutos) {
    // Two product rows of sheet 09A: the rules give every row a state in every column, with
    // product rows written with three digits, and record the rows' operations.
    E_FichaGenericoColunas f;
    f.NumeroFicha("09A");
    f.ColunasProdutoCredito(4);
    f.LinhasProdutoCredito(2);
    f.MesesProdutoCredito(2);
    ColecaoLinhas linhas;
    for (std::int16_t p = 1; p <= 2; ++p) {
        auto l = std::make_shared<Linha>();
        l->Item(p);
        l->Sequencial(p);
        linhas.Add(l, "L" + std::to_string(p));
    }
    ChaveAspectoLinha chave;
    chave.PeriodoInicial = "20260101";
    chave.QualificacaoPJ = "1";
    chave.TipoEntidade = "0";
    chave.RegimeApuracao = "1";
    f.definirTiposDasLinhasPorMesColuna(linhas, "09A", chave);
    int operacoes = 0;
    for (int m = 1; m <= 2; ++m)
        for (int c = 1; c <= 4; ++c) {
            operacoes += f.obterCalculosTransportes(m, c).Count();
            for (int p = 1; p <= 2; ++p) EXPECT_NE(f.tipoLinha(p, (m - 1) * 4 + c), "ERRO") << m << " " << c << " " << p;
        }
    EXPECT_GT(operacoes, 0);
}

}  // namespace
}  // namespace zezav::teste
