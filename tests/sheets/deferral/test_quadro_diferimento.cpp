// The deferral and balance forms without a display, on a statement of the shipped tables in a
// running application object: the regime-first cascade and its cumulative path on "11", the
// years of the balances at 31 December, the succeeded company's fields of "27A" with their
// early checks, and tested storing with its undoing on every sheet.
#include <gtest/gtest.h>

#include "reference/S_CNPJ.h"
#include "sheets/credits/QuadroTeste.h"
#include "sheets/deferral/FormulariosDiferimento.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

const std::string cINTERNO = "Aquisição no Mercado Interno";
const std::string cTIPO1 = "Vinculado à Receita Tributada no Mercado Interno";

class QuadroDiferimento : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        registrar(15, [this](IControladorLista& c) {
            recusaOito = std::make_unique<ControladorQueRecusa>(c);
            return std::make_unique<QuadroOitoColunas>(*recusaOito, *F_Servicos().Credito());
        });
        registrar(17, [this](IControladorLista& c) {
            recusa = std::make_unique<ControladorQueRecusa>(c);
            return std::make_unique<QuadroOnzeColunas>(*recusa, *F_Servicos().Credito(), *F_Servicos().CNPJ());
        });
    }
    void periodo(QuadroLista& q, const std::string& ano, const std::string& mes) {
        escolher(q, campo::cAno, ano);
        escolher(q, campo::cMes, mes);
    }
    void naoCumulativo(QuadroLista& q, const std::string& ano, const std::string& mes) {
        escolher(q, campo::cRegime, "Não-Cumulativo");
        escolher(q, campo::cOrigem, cINTERNO);
        escolher(q, campo::cTipo, cTIPO1);
        periodo(q, ano, mes);
    }
    // OK while the sheet refuses: "000010", the edit mode kept, every cell as `antes`.
    void okRecusado(QuadroLista& q, ControladorQueRecusa& r, const std::vector<std::string>& antes) {
        const std::string modo = q.modo();
        r.recusar = true;
        q.ok();
        r.recusar = false;
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
        EXPECT_EQ(q.modo(), modo);
        EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    }
    // The refusing controllers go before the shell: the sheet is closed first.
    void TearDown() override { shell.vuz->fecharFichaAtiva(); }
    std::unique_ptr<ControladorQueRecusa> recusa, recusaOito;
};

TEST_F(QuadroDiferimento, AdicionadosNaoCumulativo) {
    QuadroLista& q = abrir("11");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 15);
    // The form is shown before it learns its sheet number.
    EXPECT_EQ(chamadas, (std::vector<std::string>{"Interface", "titulo", "exibir", "numero:11", "carregar"}));
    auto& oito = dynamic_cast<QuadroOitoColunas&>(q);
    EXPECT_EQ(oito.rotuloContribuicao(), "Contribuição Adicionada");
    EXPECT_EQ(q.tituloColuna(9), "Crédito Adicionado");
    q.incluir();
    // Only the regime opens at first.
    EXPECT_TRUE(q.campo(campo::cRegime).habilitado);
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado);
    naoCumulativo(q, "2009", "Maio");
    EXPECT_TRUE(q.campo("ContribuicaoAdicionada").habilitado && q.campo("CreditoAdicionado").habilitado);
    EXPECT_EQ(q.focoPedido(), "ContribuicaoAdicionada");
    q.editarValor("ContribuicaoAdicionada", dec("100"));
    q.editarValor("CreditoAdicionado", dec("150"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("110030")});
    q.editarValor("CreditoAdicionado", dec("40"));
    q.ok();
    EXPECT_EQ(q.modo(), "");
    const auto& lista = *creditos("11").CreditosSelecionados();
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Item(1)->RegimeApuracao(), "Não-Cumulativo");
    EXPECT_EQ(lista.Item(1)->ContribuicaoAdicionada(), "100,00");
    EXPECT_EQ(lista.Item(1)->CreditoAdicionado(), "40,00");
    EXPECT_EQ(q.celula(1, 7), "2009/Maio");
    EXPECT_EQ(celula("14", 1, 108), "40,00");
}

TEST_F(QuadroDiferimento, CaminhoCumulativo) {
    QuadroLista& q = abrir("11");
    q.incluir();
    naoCumulativo(q, "2009", "Maio");
    // Switching to the cumulative regime: its type's origin and caption, locked, and its years.
    escolher(q, campo::cRegime, "Cumulativo");
    EXPECT_EQ(q.campo(campo::cOrigem).texto(), "Regime Cumulativo");
    EXPECT_EQ(q.campo(campo::cTipo).texto(), "Contribuição do Regime Cumulativo");
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado || q.campo(campo::cTipo).habilitado);
    EXPECT_TRUE(q.campo(campo::cAno).habilitado);
    EXPECT_EQ(q.campo(campo::cAno).itens.front().texto, "1999");
    EXPECT_FALSE(q.campo(campo::cMes).habilitado);
    EXPECT_FALSE(q.botoes().okHabilitado);
    periodo(q, "2009", "Março");
    EXPECT_TRUE(q.campo("ContribuicaoAdicionada").habilitado);
    EXPECT_FALSE(q.campo("CreditoAdicionado").habilitado);
    q.editarValor("ContribuicaoAdicionada", dec("75"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("11").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.CodTipoCredito(), "9");
    EXPECT_EQ(c.RegimeApuracao(), "Cumulativo");
    EXPECT_EQ(c.OrigemCredito(), "Regime Cumulativo");
    EXPECT_EQ(c.TipoCredito(), "Contribuição do Regime Cumulativo");
    EXPECT_EQ(c.CreditoAdicionado(), "0,00");
    // Shown again and altered: only the contribution opens.
    EXPECT_EQ(q.campo(campo::cRegime).texto(), "Cumulativo");
    EXPECT_EQ(q.campo(campo::cOrigem).texto(), "Regime Cumulativo");
    q.alterar();
    EXPECT_TRUE(q.campo("ContribuicaoAdicionada").habilitado);
    EXPECT_FALSE(q.campo("CreditoAdicionado").habilitado || q.campo(campo::cAno).habilitado);
    q.editarValor("ContribuicaoAdicionada", dec("80"));
    q.ok();
    EXPECT_EQ(creditos("11").CreditosSelecionados()->Item(1)->ContribuicaoAdicionada(), "80,00");
    // The same cumulative period again: refused with the cumulative code.
    q.incluir();
    escolher(q, campo::cRegime, "Cumulativo");
    periodo(q, "2009", "Março");
    q.editarValor("ContribuicaoAdicionada", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("110070")});
}

// Where the focus goes, gesture by gesture: the list (Incluir while it is empty), the first
// usable field after Incluir and Alterar, nowhere after a typed choice, the form's own step
// after a choice in the open list, the field a message is about, the list after OK and Cancelar.
TEST_F(QuadroDiferimento, FocoDeCadaGesto) {
    QuadroLista& q = abrir("11");
    EXPECT_EQ(q.focoPedido(), "Incluir");
    q.incluir();
    EXPECT_EQ(q.focoPedido(), "Regime");
    escolher(q, campo::cRegime, "Cumulativo", true);
    escolher(q, campo::cAno, "2009", true);
    escolher(q, campo::cMes, "Março", true);
    ASSERT_TRUE(q.campo("ContribuicaoAdicionada").habilitado);
    EXPECT_EQ(q.focoPedido(), "");
    escolher(q, campo::cMes, "Abril");
    EXPECT_EQ(q.focoPedido(), "ContribuicaoAdicionada");
    // Asked once.
    EXPECT_EQ(q.focoPedido(), "");
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("110060")});
    EXPECT_EQ(q.focoPedido(), "ContribuicaoAdicionada");
    q.editarValor("ContribuicaoAdicionada", dec("75"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    EXPECT_EQ(q.focoPedido(), "Grade");
    q.alterar();
    EXPECT_EQ(q.focoPedido(), "ContribuicaoAdicionada");
    q.cancelar();
    EXPECT_EQ(q.focoPedido(), "Grade");
    q.excluir();
    EXPECT_EQ(q.focoPedido(), "Incluir");
}

// A contribution added back that carries the summary past the largest amount: "000010" and
// nothing changed, in both modes.
TEST_F(QuadroDiferimento, OkRecusadoEm11) {
    auto c = std::make_shared<E_Credito>();
    c->CodTipoCredito("1");
    c->Ano("2009");
    c->Mes("01");
    c->RegimeApuracao("Não-Cumulativo");
    c->OrigemCredito(cINTERNO);
    c->TipoCredito(cTIPO1);
    c->ContribuicaoAdicionada("999999999999,00");
    arquivar("11", c);
    QuadroLista& q = abrir("11");
    const auto antes = retrato(d());
    q.incluir();
    naoCumulativo(q, "2009", "Fevereiro");
    q.editarValor("ContribuicaoAdicionada", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(q.focoPedido(), "ContribuicaoAdicionada");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
}

// The balances at 31 December are kept in the statements of January 2006.
class QuadroSaldos : public QuadroDiferimento {
protected:
    V_DemonstrativoChave chave() override { return chaveJaneiro2006(); }
};

TEST_F(QuadroSaldos, SaldosAte2005) {
    QuadroLista& q = abrir("27B");
    EXPECT_EQ(dynamic_cast<QuadroOitoColunas&>(q).rotuloCredito(), "Crédito Diferido");
    q.incluir();
    escolher(q, campo::cRegime, "Não-Cumulativo");
    escolher(q, campo::cOrigem, cINTERNO);
    escolher(q, campo::cTipo, cTIPO1);
    EXPECT_EQ(q.campo(campo::cAno).itens.back().texto, "2005");
    periodo(q, "2004", "Dezembro");
    q.editarValor("ContribuicaoDiferida", dec("10"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    EXPECT_EQ(creditos("27B").CreditosSelecionados()->Item(1)->ContribuicaoDiferida(), "10,00");
    EXPECT_EQ(creditos("27B").CreditosSelecionados()->Item(1)->CreditoDiferidoMes(), "0,00");
    // A stored balance of a year the lists do not offer is shown as stored and keeps its period
    // when altered.
    auto tarde = std::make_shared<E_Credito>();
    tarde->CodTipoCredito("1");
    tarde->Ano("2001");
    tarde->Mes("03");
    tarde->RegimeApuracao("Não-Cumulativo");
    tarde->OrigemCredito(cINTERNO);
    tarde->TipoCredito(cTIPO1);
    tarde->ContribuicaoDiferida("5,00");
    arquivar("27B", tarde);
    q.CarregarConteudo();
    q.mudarLinha(1);
    EXPECT_EQ(q.campo(campo::cAno).texto(), "2001");
    EXPECT_EQ(q.campo(campo::cMes).texto(), "Março");
    q.alterar();
    q.editarValor("ContribuicaoDiferida", dec("6"));
    q.ok();
    const E_Credito& c = *creditos("27B").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.Ano(), "2001");
    EXPECT_EQ(c.Mes(), "03");
    EXPECT_EQ(c.ContribuicaoDiferida(), "6,00");
}

// The balances are stored tested, as "11" is: a record the sheet refuses leaves it again with
// "000010", and a refused change brings the old record back, every cell as before OK.
TEST_F(QuadroSaldos, SaldoRecusadoPelaFichaNosDoisModos) {
    QuadroLista& q = abrir("27B");
    q.incluir();
    naoCumulativo(q, "2005", "Março");
    q.editarValor("ContribuicaoDiferida", dec("10"));
    okRecusado(q, *recusaOito, retrato(d()));
    EXPECT_EQ(creditos("27B").CreditosSelecionados()->Count(), 0);
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const auto depois = retrato(d());
    q.alterar();
    q.editarValor("ContribuicaoDiferida", dec("20"));
    okRecusado(q, *recusaOito, depois);
    EXPECT_EQ(creditos("27B").CreditosSelecionados()->Item(1)->ContribuicaoDiferida(), "10,00");
}

TEST_F(QuadroDiferimento, SucedidasComEventoEData) {
    QuadroLista& q = abrir("27A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 17);
    q.incluir();
    for (auto nome : {campo::cCNPJ, campo::cEvento, campo::cData, campo::cRegime})
        EXPECT_TRUE(q.campo(nome).habilitado) << nome;
    // Early checks on leaving the fields; an empty field says nothing.
    q.editarDigitos(campo::cCNPJ, "33000167000102");
    q.sair(campo::cCNPJ);
    q.editarDigitos(campo::cData, "310");
    q.sair(campo::cData);
    q.editarDigitos(campo::cData, "");
    q.sair(campo::cData);
    EXPECT_EQ(mensagens(), (std::vector<std::string>{texto("270010"), texto("270030")}));
    q.editarDigitos(campo::cCNPJ, "33000167000101");
    q.sair(campo::cCNPJ);
    escolher(q, campo::cEvento, "Fusão");
    q.editarDigitos(campo::cData, "15032009");
    q.sair(campo::cData);
    naoCumulativo(q, "2009", "Março");
    EXPECT_TRUE(q.botoes().okHabilitado);
    q.editarValor("ContribuicaoDiferida", dec("300"));
    q.editarValor("CreditoDiferidoMes", dec("100"));
    // Refused by the sheet: tested like "11", undone, "000010".
    okRecusado(q, *recusa, retrato(d()));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("27A").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.CNPJSucedida(), "33000167000101");
    EXPECT_EQ(c.IDEvento(), "2");
    EXPECT_EQ(c.Evento(), "Fusão");
    EXPECT_EQ(c.DataEvento(), "15032009");
    EXPECT_EQ(q.celula(1, 1), "33.000.167/0001-01");
    EXPECT_EQ(q.celula(1, 4), "15/03/2009");
    // A change refused by the sheet brings the old record back.
    const auto depois = retrato(d());
    q.alterar();
    q.editarValor("ContribuicaoDiferida", dec("400"));
    okRecusado(q, *recusa, depois);
    // A test that fails midway is undone the same way.
    recusa->falhar = true;
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_EQ(primeiraDiferenca(depois, retrato(d())), "");
    recusa->falhar = false;
    q.ok();
    EXPECT_EQ(creditos("27A").CreditosSelecionados()->Item(1)->ContribuicaoDiferida(), "400,00");
    // Another branch of the same company, same period: refused as a duplicate.
    q.incluir();
    q.editarDigitos(campo::cCNPJ, "33000167000292");
    escolher(q, campo::cEvento, "Fusão");
    q.editarDigitos(campo::cData, "15032009");
    q.sair(campo::cData);
    naoCumulativo(q, "2009", "Março");
    q.editarValor("ContribuicaoDiferida", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("270080")});
    q.cancelar();
    // The cumulative regime: the event and the company's fields, then the cumulative type.
    q.incluir();
    q.editarDigitos(campo::cCNPJ, "44555666000181");
    escolher(q, campo::cEvento, "Cisão Parcial");
    q.editarDigitos(campo::cData, "15032009");
    escolher(q, campo::cRegime, "Cumulativo");
    periodo(q, "2009", "Fevereiro");
    EXPECT_TRUE(q.campo("ContribuicaoDiferida").habilitado);
    EXPECT_FALSE(q.campo("CreditoDiferidoMes").habilitado);
    q.editarValor("ContribuicaoDiferida", dec("20"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const auto& lista = *creditos("27A").CreditosSelecionados();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1)->CNPJSucedida(), "33000167000101");
    EXPECT_EQ(lista.Item(2)->CNPJSucedida(), "44555666000181");
    EXPECT_EQ(lista.Item(2)->CodTipoCredito(), "9");
    EXPECT_EQ(lista.Item(2)->CreditoDiferidoMes(), "0,00");
    EXPECT_EQ(lista.Item(2)->IDEvento(), "4");
}

}  // namespace
