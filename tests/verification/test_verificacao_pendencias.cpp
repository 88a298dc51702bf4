// The verification's spine: the pending-item constructor, the carried-value comparison and the
// driver (a new list per call, one flag record per month, items naming calendar months, flags
// by position, progress, sheets without checker, the three results).

#include <gtest/gtest.h>

#include "DemonstrativoPerfil.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "core/Mensagem.h"
#include "model/estrutura/E_Pendencia.h"
#include "verification/DespachoVerificacao.h"
#include "verification/ParametrosVerificacao.h"

// Expected items name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {
namespace {

using teste::DemonstrativoPerfil;
using teste::ItemEsperado;

// ---------------------------------------------------------------- criarPendencia

class CriarPendencia : public testing::Test {
protected:
    void SetUp() override {
        programa.tabela("mensagens.xml",
                        R"(<MENSAGEM Cod="060020"><TIPO>2</TIPO><DESC>Saldo negativo.</DESC><LINHA>24</LINHA></MENSAGEM>
<MENSAGEM Cod="070010"><TIPO>4</TIPO><DESC>Sem receita.</DESC></MENSAGEM>
<MENSAGEM Cod="099990"><TIPO>1</TIPO><DESC>Tipo que não é erro nem aviso.</DESC><LINHA>3</LINHA></MENSAGEM>
<MENSAGEM Cod="099991"><TIPO>7</TIPO><DESC></DESC></MENSAGEM>)");
        servico.ServicoMensagem(std::make_shared<S_Mensagem>());
        servico.ServicoMeses(std::make_shared<S_Meses>());
        ficha.Numero("06A");
    }
    teste::ProgramaTemporario programa;
    S_Verificacao servico;
    Ficha ficha;
};

TEST_F(CriarPendencia, LinhaMesProdutoEMensagem) {
    struct Caso {
        int mes, linha;
        int mesEsperado, linhaEsperada;
    } casos[] = {{3, 1, 3, 1}, {3, 0, 3, 24}, {0, -2, 0, 24}, {12, 35, 12, 35}};
    for (const auto& c : casos) {
        auto p = servico.criarPendencia("060020", &ficha, c.mes, 2, c.linha);
        EXPECT_EQ(p->Mes() ? p->Mes()->NumeroMes() : 0, c.mesEsperado);
        EXPECT_EQ(p->Linha(), c.linhaEsperada);
        EXPECT_EQ(p->Coluna(), 2);
        ASSERT_TRUE(p->Ficha());
        EXPECT_EQ(p->Ficha()->Numero(), "06A");
        EXPECT_EQ(p->Produto(), nullptr);
        EXPECT_EQ(p->Tipo(), "ERRO");
        EXPECT_EQ(p->Numero(), 0);  // in no list yet
    }
    auto produto = std::make_shared<Produto>();
    auto p = servico.criarPendencia("070010", &ficha, 1, 0, 0, produto, 5);
    EXPECT_EQ(p->Produto(), produto);  // the same object
    EXPECT_EQ(p->TipoCredito(), 5);
    EXPECT_EQ(p->Tipo(), "AVISO");
}

TEST_F(CriarPendencia, CodigoAusenteOuTipoDesconhecidoContaComoErro) {
    E_ListaPendencias lista;
    lista.inserir(servico.criarPendencia("555555", &ficha, 1, 0, 0));  // not in the table
    lista.inserir(servico.criarPendencia("099990", &ficha, 1, 0, 0));  // type 1
    lista.inserir(servico.criarPendencia("099991", &ficha, 1, 0, 0));  // type 7, no text
    EXPECT_EQ(lista.QuantidadeErros(), 3);
    const auto& itens = lista.Pendencias();
    EXPECT_EQ(itens.Item(1)->Mensagem()->codigo(), "555555");
    EXPECT_EQ(itens.Item(1)->Mensagem()->Descricao(), "ERRO: Mensagem não encontrada");
    EXPECT_EQ(itens.Item(2)->Mensagem()->Descricao(), "Tipo que não é erro nem aviso.");
    EXPECT_EQ(itens.Item(2)->Linha(), 3);
    EXPECT_EQ(itens.Item(3)->Mensagem()->Descricao(), "ERRO: Mensagem não encontrada");
    // The shared record of the table is left as it is.
    EXPECT_EQ(S_Mensagem().obterMensagemPorCodigo("099990")->Tipo(), 1);
}

// ---------------------------------------------------------------- conferirValorTransportado

class ConferirTransportado : public testing::Test {
protected:
    ConferirTransportado() {
        planilha.folha("06A", 1, 6, {{'C', 1, 6, "L01 + L02"}});
        planilha.folha("16A", 1, 6, {{'T', 1, 1, "F06A/L01"}, {'T', 1, 2, "F06A/L02"}, {'C', 1, 6, "L01 * 2"}});
        planilha.ligar();
    }
    // Texts stored as they come (a loaded file, a typed-over line).
    void gravar(const std::string& ficha, int linha, const std::string& texto) {
        auto& loja = planilha.loja(ficha);
        loja.Carregando(true);
        bool r = true;
        loja.Valores(1, 1, linha, texto, r);
        loja.Carregando(false);
    }
    bool conferir(int linha, std::string_view operador = "=") {
        return S_Verificacao::conferirValorTransportado(1, 1, linha, planilha.loja("16A"), &planilha, operador);
    }
    teste::PlanilhaTeste planilha;
};

TEST_F(ConferirTransportado, ComparacaoExataEmQuatroCasas) {
    struct Caso {
        const char *origem, *gravado;
        bool igual, maior, menor;  // answers for "=", ">", "<"
    } casos[] = {
        {"1234,5", "1234,50", true, true, true},
        {"1234,565", "1234,57", false, false, true},   // four decimals: 1234,5650 is not 1234,5700
        {"1234,56", "1234,57", false, false, true},
        {"1234,56", "1234,55", false, true, false},
        {"", "0,00", true, true, true},                // a blank cell reads as zero
        {"-10", "-10,00", true, true, true},
    };
    for (const auto& c : casos) {
        gravar("06A", 1, c.origem);
        gravar("16A", 1, c.gravado);
        EXPECT_EQ(conferir(1, "="), c.igual) << c.origem << " / " << c.gravado;
        EXPECT_EQ(conferir(1, ">"), c.maior) << c.origem << " / " << c.gravado;
        EXPECT_EQ(conferir(1, "<"), c.menor) << c.origem << " / " << c.gravado;
        EXPECT_TRUE(conferir(1, "<>")) << "any other operator passes";
    }
}

TEST_F(ConferirTransportado, LinhaSemTransportePassa) {
    gravar("16A", 3, "999,99");  // typed, no operation
    EXPECT_TRUE(conferir(3));
    gravar("16A", 6, "1,00");    // a calculation: not a carried value, never a failure here
    EXPECT_TRUE(conferir(6));
}

TEST_F(ConferirTransportado, TextoIlegivelOuOrigemInavaliavelFalham) {
    gravar("06A", 1, "10");
    gravar("16A", 1, "dez");
    EXPECT_THROW(conferir(1), ErroVerificacao);
    gravar("16A", 1, "10");
    gravar("06A", 1, "x");
    EXPECT_THROW(conferir(1), ErroVerificacao);
}

// ---------------------------------------------------------------- driver

class Verificacao : public testing::Test {
protected:
    ResultadoVerificacao verificar(DemonstrativoPerfil& demo, std::shared_ptr<E_ListaPendencias>& lista) {
        return servico->verificarPendencias(demo.perfil(), demo.dados(), janela, lista);
    }
    // Identification filled in, revenue and base on line 01 of 07A in every month: a clean
    // statement.
    static void receitaEmTodosOsMeses(DemonstrativoPerfil& demo, int meses) {
        demo.preencherIdentificacao();
        for (int m = 1; m <= meses; ++m) {
            ASSERT_TRUE(demo.escrever("F07A/L01/C01", "1000", m));
            ASSERT_TRUE(demo.escrever("F07A/L01/C02", "1000", m));
        }
    }
    teste::ProgramaDistribuido programa;
    std::shared_ptr<S_Verificacao> servico = teste::servicoVerificacao();
    teste::JanelaProgressoRoteiro janela;
};

TEST_F(Verificacao, ListaNovaAProgressoEResultadoLimpo) {
    DemonstrativoPerfil demo(teste::cGERAL_SEM_OPCOES, {7});
    receitaEmTodosOsMeses(demo, 1);
    auto preparada = std::make_shared<E_ListaPendencias>();
    preparada->atribuirMesInicialEFinal("1", "12");
    auto lista = preparada;
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::SemPendencias);
    ASSERT_TRUE(lista);
    EXPECT_NE(lista, preparada);
    ASSERT_EQ(lista->Parametros().Count(), 1);
    EXPECT_EQ(lista->Parametros().Item("M7")->Mes(), "07");
    EXPECT_EQ(lista->Pendencias().Count(), 0);

    // Every sheet of the profile advances the bar by one sheet, those without a checker
    // included, so the bar keeps each sheet's fraction of the whole.
    const int fichas = demo.perfil().Fichas().Count();
    ASSERT_EQ(static_cast<int>(janela.posicoes.size()), fichas + 1);
    for (int i = 0; i <= fichas; ++i) EXPECT_EQ(janela.posicoes[static_cast<std::size_t>(i)], std::make_pair(i, fichas));

    auto segunda = lista;
    verificar(demo, segunda);
    EXPECT_NE(segunda, lista);  // a new list every call
}

TEST_F(Verificacao, AvisosSozinhosNaoSaoVerificacaoLimpa) {
    DemonstrativoPerfil demo(teste::cGERAL_SEM_OPCOES, {7});
    demo.preencherIdentificacao();
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::ComPendencias);
    EXPECT_EQ(lista->QuantidadeErros(), 0);
    EXPECT_EQ(teste::itensDa(*lista), (std::vector<ItemEsperado>{{"070010", "07A", 7, 1, 0}, {"170010", "17A", 7, 1, 0}}));
}

TEST_F(Verificacao, SemestreNomeiaOMesDoCalendarioEAssinalaPelaPosicao) {
    DemonstrativoPerfil demo(teste::cGERAL_SEM_OPCOES, {7, 8, 9, 10, 11, 12});
    receitaEmTodosOsMeses(demo, 6);
    ASSERT_TRUE(demo.escrever("F07A/L01/C03", "16,49", 3));  // computed 16,50
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::ComPendencias);
    EXPECT_EQ(teste::itensDa(*lista), (std::vector<ItemEsperado>{{"070040", "07A", 9, 3, 1}}));
    // A contribution typed below its calculation is a warning: the statement can still be
    // delivered, and the flag goes with it.
    EXPECT_EQ(lista->QuantidadeErros(), 0);
    EXPECT_EQ(lista->QuantidadeAvisos(), 1);
    ASSERT_EQ(lista->Parametros().Count(), 6);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(lista->Parametros().Item(p)->Mes(), (p + 6 < 10 ? "0" : "") + std::to_string(p + 6));
        EXPECT_EQ(teste::parametrosDo(*lista, p), p == 3 ? std::vector<int>{7} : std::vector<int>{}) << p;
    }
}

// A flagged finding leaves the statement deliverable with its flag; a balance below zero, which
// no one can mean, blocks it.
TEST_F(Verificacao, AchadoComParametroEAvisoSaldoNegativoEErro) {
    DemonstrativoPerfil demo(teste::cGERAL_SEM_OPCOES, {7});
    receitaEmTodosOsMeses(demo, 1);
    ASSERT_TRUE(demo.escrever("F06A/L12/C01", "1000"));
    ASSERT_TRUE(demo.escrever("F06A/L15/C01", "16,51"));  // computed 16,50
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::ComPendencias);
    EXPECT_EQ(teste::itensDa(*lista), (std::vector<ItemEsperado>{{"060010", "06A", 7, 1, 15}}));
    EXPECT_EQ(lista->QuantidadeErros(), 0);
    EXPECT_EQ(lista->QuantidadeAvisos(), 1);
    EXPECT_EQ(teste::parametrosDo(*lista, 1), std::vector<int>{1});

    ASSERT_TRUE(demo.escrever("F06A/L23/C02", "0,01"));  // line 24 of column 02 at -0,01
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::ComPendencias);
    EXPECT_EQ(teste::itensDa(*lista),
              (std::vector<ItemEsperado>{{"060010", "06A", 7, 1, 15}, {"060020", "06A", 7, 2, 24}}));
    EXPECT_EQ(lista->QuantidadeErros(), 1);
    EXPECT_EQ(lista->QuantidadeAvisos(), 1);
}

TEST_F(Verificacao, FalhaNumaFichaDaOResultadoProprio) {
    DemonstrativoPerfil demo(teste::cGERAL_SEM_OPCOES, {7, 8});
    receitaEmTodosOsMeses(demo, 2);
    ASSERT_TRUE(demo.escrever("F06A/L15/C01", "99", 1));  // a finding before the failure
    demo.gravarDireto("F06A/L24/C02", "1,2,3", 2);        // no amount
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(verificar(demo, lista), ResultadoVerificacao::Falhou);
    // What was found before is no verdict: the list holds only the failure, on the sheet.
    EXPECT_EQ(teste::itensDa(*lista), (std::vector<ItemEsperado>{{"005035", "06A", 0, 0, 0}}));
    EXPECT_EQ(lista->QuantidadeErros(), 1);
    EXPECT_EQ(lista->Parametros().Count(), 2);
    EXPECT_EQ(teste::parametrosDo(*lista, 1), std::vector<int>{});

    // A month position the statement's period does not have fails the same way.
    DemonstrativoPerfil curto(teste::cGERAL_SEM_OPCOES, {7, 8});
    curto.dados().numerosMes = {7};
    curto.dados().chave.PeriodoFinal = "20260731";
    EXPECT_EQ(verificar(curto, lista), ResultadoVerificacao::Falhou);
    EXPECT_EQ(lista->QuantidadeErros(), 1);

    // So does a period that cannot be read; the list then has no flag records.
    curto.dados().chave.PeriodoInicial = "";
    EXPECT_EQ(verificar(curto, lista), ResultadoVerificacao::Falhou);
    EXPECT_EQ(lista->Parametros().Count(), 0);
    EXPECT_EQ(teste::itensDa(*lista), (std::vector<ItemEsperado>{{"005035", "", 0, 0, 0}}));
}

TEST_F(Verificacao, PerfilSemFichas) {
    Perfil vazio;
    DadosVerificacao dados;
    dados.numerosMes = {1};
    dados.chave.PeriodoInicial = "20260101";
    dados.chave.PeriodoFinal = "20260131";
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(servico->verificarPendencias(vazio, dados, janela, lista), ResultadoVerificacao::SemPendencias);
    EXPECT_EQ(lista->Parametros().Count(), 1);
    EXPECT_EQ(janela.posicoes, (std::vector<std::pair<int, int>>{{0, 100}}));
}

TEST(ListagemParametros, MarcadosPorMesEIndevidos) {
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("7", "8");
    for (int k = 1; k <= 21; ++k) lista.assinalarParametro(1, static_cast<std::int16_t>(k));
    lista.assinalarParametro(2, 166);
    lista.assinalarParametro(2, 170);
    auto textos = listagemParametros(lista, 2);
    std::string primeiro = "Parâmetros - Mês: 1\r\n";
    for (int k = 1; k <= 21; ++k) primeiro += "[" + std::to_string(k) + "] " + (k == 20 ? "\r\n" : "");
    EXPECT_EQ(textos, (std::vector<std::string>{primeiro, "Parâmetro 170 setado indevidamente!",
                                                "Parâmetros - Mês: 2\r\n[166] "}));
}

}  // namespace
}  // namespace zezav

namespace zezav {
namespace {

// A line without a calculation in that month and column is never recomputed, whatever it
// holds, also on the lines whose rules always give it one; and a sheet number of no dispatch
// row adds nothing.
std::unique_ptr<Ficha> fichaSemOperacoes(const std::string& numero) {
    auto ficha = teste::fichaAvulsa(numero, 16, 3);
    auto& loja = conteudoLinhas(*ficha);
    for (int l : {1, 2, 4, 5, 6, 16})
        for (int c : {1, 2}) {
            bool r = true;
            loja.Valores(1, c, l, "1000", r);  // a base whose contribution stays 0,00
        }
    return ficha;
}

TEST(VerificacaoSemCalculo, LinhaSemOperacaoNaoERecalculada) {
    teste::ProgramaDistribuido programa;
    DadosVerificacao dados;
    dados.numerosMes = {5};
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("5", "5");
    auto servico = teste::servicoVerificacao();
    ContextoVerificacao contexto(*servico, dados, lista);
    auto f07B = fichaSemOperacoes("07B"), f17B = fichaSemOperacoes("17B");
    servico->verificarPendenciasDaFicha(*f07B, contexto);
    servico->verificarPendenciasDaFicha(*f17B, contexto);
    // Only the zero test of line 07 (whose sum the sheet lacks too): no recomputation item.
    EXPECT_EQ(teste::itensDa(lista),
              (std::vector<ItemEsperado>{{"071120", "07B", 5, 3, 7}, {"171120", "17B", 5, 3, 7}}));

    auto outra = fichaSemOperacoes("99");
    servico->verificarPendenciasDaFicha(*outra, contexto);
    EXPECT_EQ(lista.Pendencias().Count(), 2);
}

}  // namespace
}  // namespace zezav
