// The forms of the amounts deferred in the month ("12"/"22"), of the transferred balances
// ("26A"/"28A") and of the balances up to 31 December ("26B"/"28B") without a display, on a
// statement of the shipped tables in a running application object: the controllers' rows, the
// regime-first path of "12" in both regimes with the lists the statement allows, the succeeded
// company's fields of "26A", the years of "26B", tested storing with its undoing on all three
// forms in both modes, keys already held, and the records kept in the stored file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "sheets/credits/EntradaTeste.h"
#include "sheets/credits/QuadroTeste.h"
#include "sheets/deferral/FormulariosDiferidosSaldos.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

const std::string cINTERNO = "Aquisição no Mercado Interno";
const std::string cTIPO1 = "Vinculado à Receita Tributada no Mercado Interno";
const std::string cTIPO5 = "Embalagens para Revenda";


class QuadroDiferidosSaldos : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        d().RegimeApuracao("2");
        d().RegimeApuracaoCreditosImportacao("1");
        registrar(13, [this](IControladorLista& c) {
            recusa = std::make_unique<ControladorQueRecusa>(c);
            return std::make_unique<QuadroControleDiferimento>(*recusa, *F_Servicos().Credito());
        });
        registrar(14, [this](IControladorLista& c) {
            recusa = std::make_unique<ControladorQueRecusa>(c);
            return std::make_unique<QuadroSaldosCreditos>(*recusa, *F_Servicos().Credito());
        });
        registrar(16, [this](IControladorLista& c) {
            recusa = std::make_unique<ControladorQueRecusa>(c);
            return std::make_unique<QuadroNoveColunas>(*recusa, *F_Servicos().Credito(), *F_Servicos().CNPJ());
        });
    }
    void TearDown() override {
        // The refusing controller goes before the sheet that uses it.
        shell.vuz->abrirFicha("01");
    }
    // The calls of the last opening, from the form's Interface on.
    std::vector<std::string> chamadasDaAbertura() const {
        auto i = std::find(chamadas.rbegin(), chamadas.rend(), "Interface");
        return {i.base() - 1, chamadas.end()};
    }
    void incluirNaoCumulativo(QuadroLista& q, const std::string& tipo, const char* contribuicao, const char* credito) {
        q.incluir();
        escolher(q, campo::cRegime, "Não-Cumulativo");
        escolher(q, campo::cOrigem, cINTERNO);
        escolher(q, campo::cTipo, tipo);
        q.editarValor("ContribuicaoDiferida", dec(contribuicao));
        q.editarValor("CreditoDiferidoMes", dec(credito));
        q.ok();
    }
    // A balance of a succeeded company typed field by field, the early checks passing.
    void incluirTransferido(QuadroLista& q, const std::string& cnpj, const std::string& ano, const std::string& mes,
                            const char* saldo, const std::string& data = "10022009") {
        q.incluir();
        q.editarDigitos(campo::cCNPJ, cnpj);
        q.sair(campo::cCNPJ);
        escolher(q, campo::cEvento, "Incorporação");
        q.editarDigitos(campo::cData, data);
        q.sair(campo::cData);
        escolher(q, campo::cOrigem, cINTERNO);
        escolher(q, campo::cTipo, cTIPO1);
        escolher(q, campo::cAno, ano);
        escolher(q, campo::cMes, mes);
        q.editarValor("SaldoDisponivel", dec(saldo));
        q.ok();
    }
    void incluirSaldo(QuadroLista& q, const std::string& ano, const std::string& mes, const char* saldo) {
        q.incluir();
        escolher(q, campo::cOrigem, cINTERNO);
        escolher(q, campo::cTipo, cTIPO1);
        escolher(q, campo::cAno, ano);
        escolher(q, campo::cMes, mes);
        q.editarValor("SaldoDisponivel", dec(saldo));
        q.ok();
    }
    // An OK the sheet refuses, including a second record and altering the first: every cell of
    // the statement as it was, the form still in its mode; accepted once the sheet takes it.
    void conferirOkRecusado(const std::string& ficha, const std::function<void(QuadroLista&)>& primeiro,
                            const std::function<void(QuadroLista&)>& segundo, const std::string& valor) {
        QuadroLista& q = abrir(ficha);
        primeiro(q);
        ASSERT_EQ(q.modo(), "") << ficha;
        const auto antes = retrato(d());
        recusa->recusar = true;
        segundo(q);
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")}) << ficha;
        EXPECT_EQ(q.modo(), "INCL");
        EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "") << ficha;
        q.cancelar();
        q.alterar();
        q.editarValor(valor, dec("321"));
        q.ok();
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")}) << ficha;
        EXPECT_EQ(q.modo(), "ALTE");
        EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "") << ficha;
        recusa->recusar = false;
        q.ok();
        EXPECT_EQ(q.modo(), "") << ficha;
        EXPECT_NE(primeiraDiferenca(antes, retrato(d())), "") << ficha;
    }
    std::unique_ptr<ControladorQueRecusa> recusa;
};

// The balances up to 31 December are kept in the statements of January 2006.
class QuadroSaldosAte3112 : public QuadroDiferidosSaldos {
protected:
    V_DemonstrativoChave chave() override { return chaveJaneiro2006(); }
};

TEST_F(QuadroDiferidosSaldos, ControladoresDasTresFamilias) {
    abrir("12");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 13);
    EXPECT_EQ(chamadasDaAbertura(), (std::vector<std::string>{"Interface", "titulo", "exibir", "numero:12", "carregar"}));
    abrir("26A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 16);
    EXPECT_EQ(chamadasDaAbertura(), (std::vector<std::string>{"Interface", "titulo", "exibir", "numero:26A", "carregar"}));
    for (int tipo : {13, 14, 16}) EXPECT_EQ(linhaControladorLista(static_cast<std::uint8_t>(tipo))->rotuloAbrir, "Abrir - Ficha G2C ");
    EXPECT_EQ(linhaControladorLista(13)->formulario, "FrmGenericoSeisColunasControleDiferimento");
    EXPECT_EQ(linhaControladorLista(14)->formulario, "FrmGenericoSeisColunasSaldosCreditos");
    EXPECT_EQ(linhaControladorLista(16)->formulario, "FrmGenericoNoveColunas");
}

// The deferral and balance lists hold as many records as the credit lists (three-digit
// orders): the thousandth is refused at Incluir, nothing typed and nothing changed.
TEST_F(QuadroDiferidosSaldos, IncluirRecusadoCom999Registros) {
    for (const std::string numero : {"12", "26A"}) {
        encherLista(numero, 999);
        QuadroLista& q = abrir(numero);
        ASSERT_EQ(q.linhasGrade(), 999) << numero;
        const auto antes = retrato(d());
        q.incluir();
        EXPECT_EQ(mensagens(), std::vector<std::string>{F_Servicos().Mensagem()->obtemTextoMensagemErro(
                                   std::string(cMSG_LISTA_CHEIA), numero, "999")});
        EXPECT_EQ(q.modo(), "") << numero;
        EXPECT_FALSE(q.janelaTravada()) << numero;
        EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "") << numero;
    }
}

TEST_F(QuadroSaldosAte3112, ControladorDosSaldos) {
    // The balances up to 31 December learn their sheet number before they are shown.
    abrir("28B");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 14);
    EXPECT_EQ(chamadasDaAbertura(), (std::vector<std::string>{"Interface", "titulo", "numero:28B", "exibir", "carregar"}));
}

TEST_F(QuadroDiferidosSaldos, Ficha12NaoCumulativo) {
    QuadroLista& q = abrir("12");
    EXPECT_EQ(textos(q.campo(campo::cRegime).itens), (std::vector<std::string>{"Cumulativo", "Não-Cumulativo"}));
    q.incluir();
    // Only the regime opens at first, and OK waits for regime, origin and type. The contribution
    // asks for the focus at every step and waits, locked, while the regime has it.
    EXPECT_TRUE(q.campo(campo::cRegime).habilitado);
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado || q.campo(campo::cTipo).habilitado);
    EXPECT_FALSE(q.botoes().okHabilitado);
    EXPECT_EQ(q.focoPedido(), "Regime");
    escolher(q, campo::cRegime, "Não-Cumulativo");
    EXPECT_EQ(textos(q.campo(campo::cOrigem).itens), (std::vector<std::string>{cINTERNO, "Importação"}));
    EXPECT_FALSE(q.campo(campo::cTipo).habilitado || q.botoes().okHabilitado);
    escolher(q, campo::cOrigem, cINTERNO);
    EXPECT_EQ(q.campo(campo::cTipo).itens.size(), 5u);
    EXPECT_FALSE(q.campo("ContribuicaoDiferida").habilitado);
    EXPECT_EQ(q.focoPedido(), "");
    escolher(q, campo::cTipo, cTIPO1);
    EXPECT_TRUE(q.campo("ContribuicaoDiferida").habilitado && q.campo("CreditoDiferidoMes").habilitado);
    EXPECT_TRUE(q.botoes().okHabilitado);
    EXPECT_EQ(q.focoPedido(), "ContribuicaoDiferida");
    q.editarValor("ContribuicaoDiferida", dec("100"));
    q.editarValor("CreditoDiferidoMes", dec("150"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("120020")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(q.focoPedido(), "CreditoDiferidoMes");
    q.editarValor("ContribuicaoDiferida", dec("150"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("12").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.Ficha(), "12");
    EXPECT_EQ(c.RegimeApuracao(), "Não-Cumulativo");
    EXPECT_EQ(c.CodTipoCredito(), "1");
    EXPECT_EQ(c.TipoCredito(), cTIPO1);
    // The statement's month, the amounts with two decimals and the decimal comma.
    EXPECT_EQ(c.Ano(), "2009");
    EXPECT_EQ(c.Mes(), "06");
    EXPECT_EQ(c.ContribuicaoDiferida(), "150,00");
    EXPECT_EQ(c.CreditoDiferidoMes(), "150,00");
    EXPECT_EQ(q.celula(1, 8), "Junho");
    EXPECT_EQ(q.celula(1, 6), "150,00");
    // The control sheet follows: the credit of type 1 deferred in the month.
    EXPECT_EQ(celula("14", 1, 109), "150,00");

    incluirNaoCumulativo(q, cTIPO1, "1", "1");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("120030")});
    q.cancelar();
    // A change opens the amounts only.
    q.alterar();
    EXPECT_FALSE(q.campo(campo::cRegime).habilitado || q.campo(campo::cOrigem).habilitado ||
                 q.campo(campo::cTipo).habilitado);
    EXPECT_TRUE(q.campo("CreditoDiferidoMes").habilitado && q.botoes().okHabilitado);
    q.editarValor("CreditoDiferidoMes", dec("100"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    EXPECT_EQ(creditos("12").CreditosSelecionados()->Item(1)->CreditoDiferidoMes(), "100,00");
    EXPECT_EQ(celula("14", 1, 109), "100,00");
    // Deleted: asked first, the row zeroed in the control sheet.
    q.excluir();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("001460")});
    EXPECT_EQ(creditos("12").CreditosSelecionados()->Count(), 0);
    EXPECT_EQ(celula("14", 1, 109), "0,00");
    EXPECT_EQ(q.focoPedido(), "Incluir");
}

TEST_F(QuadroDiferidosSaldos, Ficha22Cumulativo) {
    d().RegimeApuracao("3");
    QuadroLista& q = abrir("22");
    EXPECT_EQ(textos(q.campo(campo::cRegime).itens), std::vector<std::string>{"Cumulativo"});
    q.incluir();
    escolher(q, campo::cRegime, "Cumulativo");
    // No origin or type under the cumulative regime: the contribution alone, OK at once.
    EXPECT_TRUE(q.campo(campo::cOrigem).itens.empty() && q.campo(campo::cTipo).itens.empty());
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado || q.campo(campo::cTipo).habilitado);
    EXPECT_TRUE(q.campo("ContribuicaoDiferida").habilitado);
    EXPECT_FALSE(q.campo("CreditoDiferidoMes").habilitado);
    EXPECT_TRUE(q.botoes().okHabilitado);
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("220040")});
    q.editarValor("ContribuicaoDiferida", dec("75"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("22").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.CodTipoCredito(), "9");
    EXPECT_EQ(c.RegimeApuracao(), "Cumulativo");
    EXPECT_EQ(c.OrigemCredito(), "");
    EXPECT_EQ(c.TipoCredito(), "");
    EXPECT_EQ(c.CreditoDiferidoMes(), "0,00");
    EXPECT_EQ(q.celula(1, 2), "");
    EXPECT_EQ(q.campo(campo::cRegime).texto(), "Cumulativo");
    q.alterar();
    EXPECT_TRUE(q.campo("ContribuicaoDiferida").habilitado);
    EXPECT_FALSE(q.campo("CreditoDiferidoMes").habilitado || q.campo(campo::cRegime).habilitado);
    q.editarValor("ContribuicaoDiferida", dec("80"));
    q.ok();
    EXPECT_EQ(creditos("22").CreditosSelecionados()->Item(1)->ContribuicaoDiferida(), "80,00");
    q.incluir();
    escolher(q, campo::cRegime, "Cumulativo");
    q.editarValor("ContribuicaoDiferida", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("220050")});
}

TEST_F(QuadroDiferidosSaldos, RegimesEOrigensDoDemonstrativo) {
    using V = std::vector<std::string>;
    const std::vector<std::pair<std::string, V>> casos = {
        {"1", {"Não-Cumulativo"}}, {"2", {"Cumulativo", "Não-Cumulativo"}}, {"3", {"Cumulativo"}}, {"0", {"Cumulativo"}}, {"9", {}}};
    for (const auto& [regime, esperado] : casos) {
        d().RegimeApuracao(regime);
        EXPECT_EQ(textos(abrir("12").campo(campo::cRegime).itens), esperado) << regime;
    }
    // Without credits on imports only domestic acquisitions are offered.
    d().RegimeApuracao("1");
    for (const auto& [importacao, esperado] : std::vector<std::pair<std::string, V>>{
             {"1", {cINTERNO, "Importação"}}, {"2", {cINTERNO}}, {"", {cINTERNO}}}) {
        d().RegimeApuracaoCreditosImportacao(importacao);
        QuadroLista& q = abrir("12");
        q.incluir();
        escolher(q, campo::cRegime, "Não-Cumulativo");
        EXPECT_EQ(textos(q.campo(campo::cOrigem).itens), esperado) << importacao;
        q.cancelar();
    }
}

// Every cell of the statement is as it was after an OK the sheet refuses, including and
// altering, on the three forms.
TEST_F(QuadroDiferidosSaldos, OkRecusadoDeixaTudoComoEstava) {
    conferirOkRecusado(
        "12", [this](QuadroLista& q) { incluirNaoCumulativo(q, cTIPO1, "300", "200"); },
        [this](QuadroLista& q) { incluirNaoCumulativo(q, cTIPO5, "40", "10"); }, "ContribuicaoDiferida");
    conferirOkRecusado(
        "26A", [this](QuadroLista& q) { incluirTransferido(q, "33000167000101", "2009", "Fevereiro", "500"); },
        [this](QuadroLista& q) { incluirTransferido(q, "44555666000181", "2009", "Janeiro", "60"); }, "SaldoDisponivel");
}

// The sheet itself refuses: a second contribution deferred carries the summary past the largest
// amount. The record leaves with its row zeroed, so every cell is as before, in both modes.
TEST_F(QuadroDiferidosSaldos, SomaAcimaDoMaximoRecusadaNa12) {
    for (auto [tipo, descricao, valor] : {std::tuple{"1", cTIPO1, "999999999999,00"}, std::tuple{"5", cTIPO5, "0,50"}}) {
        auto c = std::make_shared<E_Credito>();
        c->RegimeApuracao("Não-Cumulativo");
        c->OrigemCredito(cINTERNO);
        c->CodTipoCredito(tipo);
        c->TipoCredito(descricao);
        c->Ano("2009");
        c->Mes("06");
        c->ContribuicaoDiferida(valor);
        c->CreditoDiferidoMes("0,00");
        arquivar("12", c);
    }
    QuadroLista& q = abrir("12");
    const auto antes = retrato(d());
    incluirNaoCumulativo(q, "Vinculado a Atividades Agroindustriais (Crédito Presumido)", "1", "0");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    q.cancelar();
    q.mudarLinha(2);
    q.alterar();
    q.editarValor("ContribuicaoDiferida", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    q.editarValor("ContribuicaoDiferida", dec("0,99"));
    q.ok();
    EXPECT_EQ(q.modo(), "");
}

TEST_F(QuadroSaldosAte3112, OkRecusadoDeixaTudoComoEstava) {
    conferirOkRecusado(
        "28B", [this](QuadroLista& q) { incluirSaldo(q, "2005", "Março", "70"); },
        [this](QuadroLista& q) { incluirSaldo(q, "2004", "Maio", "60"); }, "SaldoDisponivel");
}

TEST_F(QuadroDiferidosSaldos, Ficha26ASucedidas) {
    QuadroLista& q = abrir("26A");
    EXPECT_EQ(textos(q.campo(campo::cEvento).itens),
              (std::vector<std::string>{"Incorporação", "Fusão", "Cisão Total", "Cisão Parcial"}));
    q.incluir();
    for (auto nome : {campo::cCNPJ, campo::cEvento, campo::cData, campo::cOrigem})
        EXPECT_TRUE(q.campo(nome).habilitado) << nome;
    EXPECT_FALSE(q.campo(campo::cTipo).habilitado);
    // Early checks on leaving the masked fields; an empty field says nothing.
    q.editarDigitos(campo::cCNPJ, "33000167000102");
    q.sair(campo::cCNPJ);
    q.editarDigitos(campo::cData, "1002");
    q.sair(campo::cData);
    q.editarDigitos(campo::cData, "");
    q.sair(campo::cData);
    EXPECT_EQ(mensagens(), (std::vector<std::string>{texto("260010"), texto("260030")}));
    q.cancelar();
    // PIS/Pasep windows of the type on "26A".
    q.incluir();
    escolher(q, campo::cOrigem, cINTERNO);
    escolher(q, campo::cTipo, cTIPO1);
    EXPECT_EQ(q.campo(campo::cAno).itens.front().texto, "2002");
    q.cancelar();
    incluirTransferido(q, "33000167000101", "2009", "Fevereiro", "500");
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("26A").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.CNPJSucedida(), "33000167000101");
    EXPECT_EQ(c.IDEvento(), "1");
    EXPECT_EQ(c.Evento(), "Incorporação");
    EXPECT_EQ(c.DataEvento(), "10022009");
    EXPECT_EQ(c.Ano(), "2009");
    EXPECT_EQ(c.Mes(), "02");
    EXPECT_EQ(c.SaldoDisponivel(), "500,00");
    EXPECT_EQ(c.RegimeApuracao(), "");
    EXPECT_EQ(q.celula(1, 1), "33.000.167/0001-01");
    EXPECT_EQ(q.celula(1, 4), "10/02/2009");
    EXPECT_EQ(q.celula(1, 10), "2009/Fevereiro");
    EXPECT_EQ(q.celula(1, 11), "500,00");
    // A credit period after the event's month.
    incluirTransferido(q, "44555666000181", "2009", "Março", "5");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("260055")});
    q.cancelar();
    // Another company of the same type and period; then a change that gives it the first
    // company's root: refused, both records intact.
    incluirTransferido(q, "44555666000181", "2009", "Fevereiro", "60");
    ASSERT_EQ(q.modo(), "");
    ASSERT_EQ(q.celula(2, 1), "44.555.666/0001-81");
    q.mudarLinha(2);
    const auto antes = retrato(d());
    q.alterar();
    for (auto nome : {campo::cEvento, campo::cData, campo::cOrigem, campo::cTipo, campo::cAno, campo::cMes})
        EXPECT_FALSE(q.campo(nome).habilitado) << nome;
    EXPECT_TRUE(q.campo(campo::cCNPJ).habilitado && q.campo("SaldoDisponivel").habilitado);
    q.editarDigitos(campo::cCNPJ, "33000167000292");
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("260070")});
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    // Its own CNPJ kept, a new balance: no duplicate of itself.
    q.editarDigitos(campo::cCNPJ, "44555666000181");
    q.editarValor("SaldoDisponivel", dec("61"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    EXPECT_EQ(creditos("26A").CreditosSelecionados()->Item(2)->SaldoDisponivel(), "61,00");
    // A CNPJ of a new root moves the record to its place in the list.
    q.mudarLinha(2);
    q.alterar();
    q.editarDigitos(campo::cCNPJ, "11444777000161");
    q.ok();
    ASSERT_EQ(q.modo(), "");
    EXPECT_EQ(q.celula(1, 1), "11.444.777/0001-61");
    EXPECT_EQ(q.linhaAtual(), 1);
}

TEST_F(QuadroDiferidosSaldos, Ficha28ACofins) {
    QuadroLista& q = abrir("28A");
    q.incluir();
    escolher(q, campo::cOrigem, cINTERNO);
    escolher(q, campo::cTipo, cTIPO1);
    // Cofins windows of the type on "28A".
    EXPECT_EQ(q.campo(campo::cAno).itens.front().texto, "2004");
    q.cancelar();
    incluirTransferido(q, "33000167000101", "2009", "Janeiro", "0");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("280060")});
}

TEST_F(QuadroSaldosAte3112, Ficha26BAnosAte2005) {
    QuadroLista& q = abrir("26B");
    q.incluir();
    q.focoPedido();  // what opening the empty sheet asked for
    escolher(q, campo::cOrigem, cINTERNO);
    escolher(q, campo::cTipo, cTIPO1);
    EXPECT_EQ(textos(q.campo(campo::cAno).itens), (std::vector<std::string>{"2002", "2003", "2004", "2005"}));
    EXPECT_FALSE(q.campo("SaldoDisponivel").habilitado || q.botoes().okHabilitado);
    // The cascade never moves the focus.
    EXPECT_EQ(q.focoPedido(), "");
    q.cancelar();
    incluirSaldo(q, "2004", "Maio", "10");
    ASSERT_EQ(q.modo(), "");
    const E_Credito& c = *creditos("26B").CreditosSelecionados()->Item(1);
    EXPECT_EQ(c.Ano(), "2004");
    EXPECT_EQ(c.Mes(), "05");
    EXPECT_EQ(c.SaldoDisponivel(), "10,00");
    EXPECT_EQ(q.celula(1, 6), "2004/Maio");
    incluirSaldo(q, "2004", "Maio", "11");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("261020")});
    q.cancelar();
    // A change opens the balance only, and a zero balance is refused there too.
    q.alterar();
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado || q.campo(campo::cAno).habilitado);
    EXPECT_TRUE(q.campo("SaldoDisponivel").habilitado && q.botoes().okHabilitado);
    q.editarValor("SaldoDisponivel", dec("0"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("261010")});
    q.cancelar();

    // A stored record whose caption differs from the table's: the texts do not repeat it, its
    // key does; refused with the sheet's duplicate code and nothing changed.
    auto antigo = std::make_shared<E_Credito>();
    antigo->OrigemCredito(cINTERNO);
    antigo->CodTipoCredito("1");
    antigo->TipoCredito("Tipo 1 com o texto de outra versão da tabela");
    antigo->Ano("2003");
    antigo->Mes("07");
    antigo->SaldoDisponivel("5,00");
    arquivar("26B", antigo);
    q.CarregarConteudo();
    const auto antes = retrato(d());
    incluirSaldo(q, "2003", "Julho", "8");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("261020")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
}

TEST_F(QuadroSaldosAte3112, Ficha28BAnosCofins) {
    QuadroLista& q = abrir("28B");
    q.incluir();
    escolher(q, campo::cOrigem, cINTERNO);
    escolher(q, campo::cTipo, cTIPO1);
    EXPECT_EQ(textos(q.campo(campo::cAno).itens), (std::vector<std::string>{"2004", "2005"}));
    escolher(q, campo::cAno, "2004");
    EXPECT_EQ(q.campo(campo::cMes).itens.front().texto, "Fevereiro");
}

// In the statement of January 2006 the three forms' sheets are there.
TEST_F(QuadroSaldosAte3112, FecharGravaEReabrirMantem) {
    const std::string arquivo = d().nomeArquivo();
    incluirNaoCumulativo(abrir("22"), cTIPO1, "30", "20");
    incluirTransferido(abrir("28A"), "33000167000101", "2005", "Novembro", "500", "15122005");
    incluirSaldo(abrir("26B"), "2005", "Março", "70");
    shell.vuz->abrirFicha("01");
    auto relido = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(relido);
    for (const char* f : {"22", "28A", "26B"}) {
        auto lista = relido->CreditosSelecionados(f);
        ASSERT_TRUE(lista && lista->Count() == 1) << f;
    }
    const E_Credito& diferido = *relido->CreditosSelecionados("22")->Item(1);
    EXPECT_EQ(diferido.Ano() + diferido.Mes(), "200601");
    EXPECT_EQ(diferido.CreditoDiferidoMes(), "20,00");
    EXPECT_EQ(relido->CreditosSelecionados("28A")->Item(1)->DataEvento(), "15122005");
    EXPECT_EQ(relido->CreditosSelecionados("26B")->Item(1)->SaldoDisponivel(), "70,00");
}

}  // namespace
