// The frame of the credits of succeeded companies ("13B") without a display, on a statement of
// June 2009 of the shipped tables: the company's CNPJ told when its field is left, the computed
// credit open only for the statement's month, a refusing check that keeps what was typed, the
// record stored with the company's digits, and another branch of a stored company refused as a
// repetition while a company sharing only its first six digits is stored; an alteration of
// another period keeping the stored computed credit.
#include <gtest/gtest.h>

#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/QuadroTeste.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

class Quadro13B : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        registrar(19, [](IControladorLista& c) {
            return std::make_unique<QuadroCreditosSucedidas>(c, *F_Servicos().Credito());
        });
    }
    // Incluir, the company, then an export credit of the imports in that month of 2009.
    void incluir(QuadroLista& q, const std::string& cnpj, const std::string& mes) {
        q.incluir();
        q.editarDigitos(campo::cCNPJ, cnpj);
        q.sair(campo::cCNPJ);
        escolher(q, campo::cOrigem, "Importação");
        escolher(q, campo::cTipo, "Vinculado à Receita de Exportação");
        escolher(q, campo::cAno, "2009");
        escolher(q, campo::cMes, mes);
    }
    // Types both amounts and presses OK.
    void ok(QuadroLista& q, const char* apurado, const char* descontado) {
        q.editarValor("CreditoApuradoMes", dec(apurado));
        q.editarValor("CreditoDescontado", dec(descontado));
        q.ok();
    }
};

TEST_F(Quadro13B, CNPJNaSaidaApuradoSoNoMesERepeticaoPelaRaiz) {
    QuadroLista& q = abrir("13B");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 19);
    q.incluir();
    q.editarDigitos(campo::cCNPJ, "33000167000102");
    q.sair(campo::cCNPJ);
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("131060")});
    q.cancelar();

    // Another period: only the discounted credit opens.
    incluir(q, "33000167000101", "Maio");
    EXPECT_TRUE(mensagens().empty());
    EXPECT_FALSE(q.campo("CreditoApuradoMes").habilitado);
    EXPECT_TRUE(q.campo("CreditoDescontado").habilitado);
    EXPECT_TRUE(q.botoes().okHabilitado);
    // The statement's month opens the computed credit as well.
    escolher(q, campo::cMes, "Junho");
    EXPECT_TRUE(q.campo("CreditoApuradoMes").habilitado);
    ok(q, "700", "800");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("131050")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("800"));
    EXPECT_EQ(q.campo(campo::cCNPJ).digitos, "33000167000101");
    ok(q, "700", "650");
    ASSERT_EQ(q.modo(), "");
    const auto& lista = *creditos("13B").CreditosSelecionados();
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Item(1)->CNPJSucedida(), "33000167000101");
    EXPECT_EQ(lista.Item(1)->CodTipoCredito(), "8");
    EXPECT_EQ(lista.Item(1)->CreditoApuradoMes(), "700,00");
    EXPECT_EQ(lista.Item(1)->CreditoDescontado(), "650,00");
    EXPECT_EQ(q.celula(1, 1), "33.000.167/0001-01");

    // Another branch of the same company, same credit and period: a repetition.
    incluir(q, "33000167000292", "Junho");
    ok(q, "10", "10");
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("131040")});
    EXPECT_EQ(q.modo(), "INCL");
    q.cancelar();
    // The same first six digits under another root: another company.
    incluir(q, "33000100000177", "Junho");
    ok(q, "10", "10");
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(creditos("13B").CreditosSelecionados()->Count(), 2);
}

// A stored credit of an earlier period, with the computed credit a loaded statement gave it:
// altering its discounted credit keeps the computed one, which the user cannot see change.
TEST_F(Quadro13B, AlteracaoDeOutroPeriodoMantemOApurado) {
    auto c = std::make_shared<E_Credito>();
    c->CNPJSucedida("33000167000101");
    c->OrigemCredito("Importação");
    c->TipoCredito("Vinculado à Receita de Exportação");
    c->CodTipoCredito("8");
    c->RegimeApuracao("Não-Cumulativo");
    c->Ano("2009");
    c->Mes("04");
    c->CreditoApuradoMes("123,45");
    c->CreditoDescontado("20,00");
    arquivar("13B", c);
    QuadroLista& q = abrir("13B");
    ASSERT_EQ(q.linhasGrade(), 1);
    q.alterar();
    EXPECT_FALSE(q.campo("CreditoApuradoMes").habilitado);
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("123,45"));
    q.editarValor("CreditoDescontado", dec("30"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    const E_Credito& alterado = *creditos("13B").CreditosSelecionados()->Item(1);
    EXPECT_EQ(alterado.CreditoApuradoMes(), "123,45");
    EXPECT_EQ(alterado.CreditoDescontado(), "30,00");
}

}  // namespace
