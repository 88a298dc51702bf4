// The list-sheet frame without a display, on sheets "13A" and "30" of a statement of the shipped
// tables opened in a running application object: the controller's opening, the states of the
// frame, the prefill and total, including, altering and deleting, and refused OKs that leave
// every cell of the statement as it was.
#include <gtest/gtest.h>

#include "core/ICaixaMensagem.h"
#include "reference/S_Credito.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/QuadroTeste.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// Exercises the list frames as plain objects, calling their events and reading back field states,
// grid, footer, messages and the sheet's records. The fixtures register a frame maker per type
// code, and abrir goes through the controller, which builds the frame and loads the sheet. Records
// and source cells are therefore written before abrir, and edits follow the order incluir or
// alterar, choices and amounts, then ok or cancelar. mensagens hands over what was shown since the
// last call, so each check sees only its own step. Refusals are proved by comparing pictures of
// the whole statement.
const std::string cINTERNO = "Aquisição no Mercado Interno";
const std::string cTIPO1 = "Vinculado à Receita Tributada no Mercado Interno";

// Builds a record with every amount filled, so a test sets only the fields it is about. The order
// is left out, as it depends on where the record lands in the list.
std::shared_ptr<E_Credito> credito(const std::string& tipo, const std::string& ano, const std::string& mes,
                                   const std::string& descontado, const std::string& apurado = "0,00") {
    auto c = std::make_shared<E_Credito>();
    c->CodTipoCredito(tipo);
    c->Ano(ano);
    c->Mes(mes);
    c->OrigemCredito(cINTERNO);
    c->TipoCredito(cTIPO1);
    c->RegimeApuracao("Não-Cumulativo");
    c->CreditoApuradoMes(apurado);
    c->CreditoDescontado(descontado);
    using Gravar = void (E_Credito::*)(std::string);
    // Getter and setter share one name, so each entry is cast to the type that takes a string;
    // without the cast the compiler could not tell which overload is meant.
    for (Gravar campo : {Gravar(&E_Credito::ContribuicaoAdicionada), Gravar(&E_Credito::ContribuicaoDiferida),
                         Gravar(&E_Credito::CreditoAdicionado), Gravar(&E_Credito::CreditoApuradoTotal),
                         Gravar(&E_Credito::CreditoDiferidoMesesAnteriores), Gravar(&E_Credito::CreditoDiferidoMes)})
        ((*c).*campo)("0,00");
    return c;
}

// Fixture for the month's credits: type code 12 is tied to the real frame, so the tests run the
// production logic with only the shell replaced.
class Quadro13A : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        // The maker runs when a sheet is opened, not here, so the service is looked up at that
        // moment. Registering comes after the base SetUp, which prepares what it relies on.
        registrar(12, [](IControladorLista& c) { return std::make_unique<QuadroCreditosMes>(c, *F_Servicos().Credito()); });
    }
    // Incluir, then origin, type 1, year and month.
    void incluirTipo1(QuadroLista& q, const std::string& ano, const std::string& mes) {
        // Each choice fills or opens the next field, so the order is fixed; with the month chosen
        // the amounts are ready to be typed.
        q.incluir();
        escolher(q, campo::cOrigem, cINTERNO);
        escolher(q, campo::cTipo, cTIPO1);
        escolher(q, campo::cAno, ano);
        escolher(q, campo::cMes, mes);
    }
};

TEST_F(Quadro13A, AbreNaOrdemETravaAJanelaNaEdicao) {
    QuadroLista& q = abrir("13A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 12);
    // The number is given before the form is shown and the records are loaded last, the order that
    // the controller's row for type 12 asks for.
    EXPECT_EQ(chamadas, (std::vector<std::string>{"Interface", "titulo", "numero:13A", "exibir", "carregar"}));
    // No record: only Incluir acts.
    EXPECT_FALSE(q.gradeHabilitada());
    EXPECT_TRUE(q.botoes().incluirVisivel);
    EXPECT_FALSE(q.botoes().alterarHabilitado);
    EXPECT_FALSE(q.botoes().okVisivel);
    // Both calls are made although their buttons are disabled: with no current record they must do
    // nothing, neither entering a mode nor locking the window.
    q.alterar();
    q.excluir();
    EXPECT_EQ(q.modo(), "");
    EXPECT_TRUE(shell.janela.painelHabilitado);

    q.incluir();
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_FALSE(shell.janela.painelHabilitado);
    // at() throws when the menu was never set, so the check also fails if the frame did not touch
    // the menu at all.
    EXPECT_FALSE(shell.janela.menus.at(MenuOpcoes::cDEMONSTRATIVO));
    EXPECT_TRUE(q.botoes().okVisivel && q.botoes().cancelarVisivel);
    EXPECT_FALSE(q.botoes().incluirVisivel || q.botoes().alterarVisivel || q.botoes().excluirVisivel);
    // The origins of the non-cumulative types only, in the origin table's order.
    ASSERT_EQ(q.campo(campo::cOrigem).itens.size(), 2u);
    EXPECT_TRUE(q.campo(campo::cOrigem).habilitado);
    EXPECT_FALSE(q.campo(campo::cTipo).habilitado);
    // OK is already visible but stays locked until a whole period is chosen; only the origin can
    // be picked at this point.
    EXPECT_FALSE(q.botoes().okHabilitado);
    // Leaving the edit must undo the whole lock, panel and menu alike, or the user would be shut
    // in the sheet.
    q.cancelar();
    EXPECT_EQ(q.modo(), "");
    EXPECT_TRUE(shell.janela.painelHabilitado);
    EXPECT_TRUE(shell.janela.menus.at(MenuOpcoes::cDEMONSTRATIVO));
}

// The prefill draws on three sheets, each seeded with a different amount, so that a mixed-up
// source would show in the wrong field.
TEST_F(Quadro13A, IncluiComPreenchimentoETotal) {
    gravarCelula("06A", 1, 24, "1000,00");
    auto adicionado = credito("1", "2009", "05", "0,00");
    // Credit added on sheet 11 for May, the month before the statement's, is what reaches June as
    // credit from earlier months.
    adicionado->CreditoAdicionado("200,00");
    arquivar("11", adicionado);
    auto diferido = credito("1", "2009", "04", "0,00");
    // Credit deferred on sheet 12 is taken off the month's total, although its record is of April.
    diferido->CreditoDiferidoMes("300,00");
    arquivar("12", diferido);

    QuadroLista& q = abrir("13A");
    incluirTipo1(q, "2009", "Junho");
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("1000"));
    EXPECT_EQ(q.campo("CreditoDiferidoMesesAnteriores").valor, dec("200"));
    EXPECT_EQ(q.campo("CreditoDiferidoMes").valor, dec("300"));
    // The total is 1000 computed plus 200 from earlier months less 300 deferred, which gives 900.
    EXPECT_EQ(q.campo("CreditoApuradoTotal").valor, dec("900"));
    // Only the discounted credit is typed.
    for (auto nome : {"CreditoApuradoMes", "CreditoDiferidoMesesAnteriores", "CreditoDiferidoMes", "CreditoApuradoTotal"})
        EXPECT_FALSE(q.campo(nome).habilitado) << nome;
    EXPECT_TRUE(q.campo("CreditoDescontado").habilitado);
    EXPECT_TRUE(q.botoes().okHabilitado);
    EXPECT_EQ(q.focoPedido(), "CreditoDescontado");

    // More than the total: refused, everything kept.
    EXPECT_TRUE(q.editarValor("CreditoDescontado", dec("900,01")));
    // The amount is taken while typing and judged only at OK: 900,01 is one cent over the total of
    // 900, the smallest excess there is.
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("130030")});
    EXPECT_EQ(q.modo(), "INCL");
    // After the refusal the frame is still including with the same amount, so the correction below
    // needs no new choice of origin or period.
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("900,01"));

    EXPECT_TRUE(q.editarValor("CreditoDescontado", dec("500")));
    q.ok();
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(q.modo(), "");
    EXPECT_TRUE(shell.janela.painelHabilitado);
    auto lista = creditos("13A").CreditosSelecionados();
    ASSERT_EQ(lista->Count(), 1);
    const E_Credito& c = *lista->Item(1);
    EXPECT_EQ(c.Ordem(), "1");
    EXPECT_EQ(c.CodTipoCredito(), "1");
    EXPECT_EQ(c.Ano(), "2009");
    // The list offers month names while the record keeps two digits: Junho is stored as 06 and
    // turned back into its name for the grid.
    EXPECT_EQ(c.Mes(), "06");
    EXPECT_EQ(c.OrigemCredito(), cINTERNO);
    EXPECT_EQ(c.CreditoApuradoMes(), "1000,00");
    EXPECT_EQ(c.CreditoDiferidoMesesAnteriores(), "200,00");
    EXPECT_EQ(c.CreditoDiferidoMes(), "300,00");
    EXPECT_EQ(c.CreditoApuradoTotal(), "900,00");
    EXPECT_EQ(c.CreditoDescontado(), "500,00");
    // The grid shows it as the current row; the control sheet follows.
    EXPECT_EQ(q.linhaAtual(), 1);
    EXPECT_EQ(q.celula(1, 6), "2009/Junho");
    EXPECT_EQ(q.celula(1, 11), "500,00");
    EXPECT_TRUE(q.gradeHabilitada());
    // Filing the credit also carries it to sheet 14 at once; this cell holds the sum of the
    // discounted credits of 13A.
    EXPECT_EQ(celula("14", 1, 112), "500,00");

    // A period before the statement's month: no prefill, the discounted credit alone.
    incluirTipo1(q, "2009", "Maio");
    // The source amounts belong to the statement's own month, so an earlier one starts from zero.
    // OK opens all the same, as zero is not taken for a missing prefill.
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("0"));
    EXPECT_EQ(q.campo("CreditoApuradoTotal").valor, dec("0"));
    EXPECT_TRUE(q.botoes().okHabilitado);
    // The same key again is refused by the check.
    q.cancelar();
    // The edit of May had to be cancelled first, for a new inclusion starts from viewing. Type,
    // year and month repeat the record already filed, which makes it a duplicate whatever its
    // amount.
    incluirTipo1(q, "2009", "Junho");
    q.editarValor("CreditoDescontado", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("130040")});
}

// Clearing follows the chain origin, type, year, month, amounts: a real change empties what comes
// after it and leaves what comes before.
TEST_F(Quadro13A, EscolhasSoLimpamOQueDependeDeUmaMudancaReal) {
    QuadroLista& q = abrir("13A");
    incluirTipo1(q, "2009", "Maio");
    q.editarValor("CreditoDescontado", dec("10"));
    // Choosing the same origin again, or leaving its list, keeps everything.
    const int origem = q.campo(campo::cOrigem).indice;
    // The index is the one already chosen, so no change takes place; clearing here would lose
    // typed data each time a list is merely opened and left.
    q.escolher(campo::cOrigem, origem);
    q.sair(campo::cOrigem);
    EXPECT_EQ(q.campo(campo::cMes).texto(), "Maio");
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("10"));
    EXPECT_TRUE(q.botoes().okHabilitado);
    // Another year empties the month and the amounts, and locks OK.
    escolher(q, campo::cAno, "2008");
    // The month loses its value but stays open, since the new year offers months of its own, while
    // the amounts close until one is picked.
    EXPECT_FALSE(q.campo(campo::cMes).escolhido());
    EXPECT_TRUE(q.campo(campo::cMes).habilitado);
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("0"));
    EXPECT_FALSE(q.campo("CreditoDescontado").habilitado);
    EXPECT_FALSE(q.botoes().okHabilitado);
    // Another origin empties type, year and month.
    escolher(q, campo::cOrigem, "Importação");
    EXPECT_FALSE(q.campo(campo::cTipo).escolhido());
    EXPECT_TRUE(q.campo(campo::cAno).itens.empty());
    EXPECT_FALSE(q.campo(campo::cAno).habilitado);
    // An amount outside its field's bounds is not kept.
    EXPECT_FALSE(q.editarValor("CreditoDescontado", dec("1")));
}

// Altering treats the two periods differently: April keeps its stored credits, while June, the
// statement's month, takes them anew from the source sheets.
TEST_F(Quadro13A, AlteraMantendoOsValoresDeOutroPeriodoERelendoOMes) {
    auto antigo = credito("1", "2009", "04", "50,00", "123,45");
    antigo->CreditoDiferidoMesesAnteriores("10,00");
    // Consistent with the other two amounts: 123,45 computed plus 10,00 from earlier months,
    // nothing deferred.
    antigo->CreditoApuradoTotal("133,45");
    arquivar("13A", antigo);
    arquivar("13A", credito("1", "2009", "06", "1,00", "1,00"));
    // Differs from the 1,00 stored in the June record and the 123,45 of April, so each field read
    // later tells where its amount came from.
    gravarCelula("06A", 1, 24, "777,00");

    QuadroLista& q = abrir("13A");
    ASSERT_EQ(q.linhasGrade(), 2);
    EXPECT_EQ(q.celula(1, 6), "2009/Abril");
    // Another period: the stored computed credits stay.
    q.alterar();
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_FALSE(q.campo(campo::cOrigem).habilitado);
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("123,45"));
    EXPECT_TRUE(q.botoes().okHabilitado);
    q.editarValor("CreditoDescontado", dec("60"));
    q.ok();
    EXPECT_EQ(q.modo(), "");
    // The reference is used again after the second OK, so it relies on the sheet keeping this same
    // list and changing it in place.
    const auto& lista = *creditos("13A").CreditosSelecionados();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1)->CreditoApuradoMes(), "123,45");
    EXPECT_EQ(lista.Item(1)->CreditoDiferidoMesesAnteriores(), "10,00");
    EXPECT_EQ(lista.Item(1)->CreditoApuradoTotal(), "133,45");
    EXPECT_EQ(lista.Item(1)->CreditoDescontado(), "60,00");
    EXPECT_EQ(lista.Item(1)->Ordem(), "1");
    EXPECT_EQ(q.linhaAtual(), 1);

    // The statement's month: the source sheets are read again.
    q.mudarLinha(2);
    // Merely moving to the row shows the stored 1; the source sheets are read when altering
    // begins, and only OK writes their 777 to the record.
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("1"));
    q.alterar();
    EXPECT_EQ(q.campo("CreditoApuradoMes").valor, dec("777"));
    EXPECT_EQ(q.campo("CreditoApuradoTotal").valor, dec("777"));
    q.ok();
    EXPECT_EQ(lista.Item(2)->CreditoApuradoMes(), "777,00");
    // Rereading the sources must not touch what the user once typed: the discounted credit is
    // still 1,00.
    EXPECT_EQ(lista.Item(2)->CreditoDescontado(), "1,00");
    EXPECT_EQ(q.linhaAtual(), 2);
}

// The sheet refuses a record whose discounted credit carries the summary's contribution due
// below the lowest amount: "000010", and every cell of the statement is as before OK, in both
// modes.
TEST_F(Quadro13A, OkRecusadoDeixaODemonstrativoComoEstava) {
    // May and April together give 99999999999,99, one cent under the first amount refused, which
    // lets a small change cross the limit.
    arquivar("13A", credito("1", "2009", "05", "99999999999,00"));
    arquivar("13A", credito("1", "2009", "04", "0,99"));
    QuadroLista& q = abrir("13A");
    // Taken after opening, so anything that loading the sheet changes is part of the picture and
    // only the effect of OK is compared.
    const auto antes = retrato(d());

    incluirTipo1(q, "2009", "Março");
    q.editarValor("CreditoDescontado", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("1"));
    // An empty text means that no cell differs. The refusal comes from a sum on another sheet, so
    // looking at 13A alone would not prove the undoing.
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    q.cancelar();

    // Altering the April record: the old one comes back at its place with its amounts.
    q.mudarLinha(1);
    // Makes sure that April, filed last, is row 1 before it is altered; with May there the amounts
    // below would prove nothing.
    ASSERT_EQ(q.celula(1, 6), "2009/Abril");
    q.alterar();
    q.editarValor("CreditoDescontado", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    // Within range it goes through.
    q.editarValor("CreditoDescontado", dec("0,5"));
    // The frame is still altering after the refusal, so a new amount and OK are enough:
    // 99999999999,00 plus 0,50 stays within range.
    q.ok();
    EXPECT_EQ(q.modo(), "");
    EXPECT_EQ(creditos("13A").CreditosSelecionados()->Item(1)->CreditoDescontado(), "0,50");
    EXPECT_EQ(celula("14", 1, 112), "99999999999,50");
}

TEST_F(Quadro13A, ExcluiComConfirmacao) {
    arquivar("13A", credito("1", "2009", "05", "10,00"));
    arquivar("13A", credito("1", "2009", "04", "20,00"));
    QuadroLista& q = abrir("13A");
    ASSERT_EQ(q.linhasGrade(), 2);
    EXPECT_EQ(celula("14", 1, 112), "30,00");
    // Only the first question gets a scripted no; the later ones find no answer waiting and count
    // as yes.
    shell.caixa->respostas = {Botao::cNAO};
    q.excluir();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("001460")});
    EXPECT_EQ(q.linhasGrade(), 2);
    q.excluir();  // Yes
    EXPECT_EQ(q.linhasGrade(), 1);
    // The row below moves up and becomes current, and its order is given again from 1, so
    // numbering has no gap.
    EXPECT_EQ(q.linhaAtual(), 1);
    EXPECT_EQ(q.celula(1, 0), "1");
    // The 20,00 of April left the sum, which shows that the current row was deleted and not the
    // one filed first.
    EXPECT_EQ(celula("14", 1, 112), "10,00");
    q.excluir();
    EXPECT_EQ(q.linhasGrade(), 0);
    EXPECT_FALSE(q.gradeHabilitada());
    EXPECT_FALSE(q.botoes().alterarHabilitado || q.botoes().excluirHabilitado);
    EXPECT_FALSE(q.campo(campo::cOrigem).escolhido());
    // With the list empty the grid is disabled and cannot hold the focus, so it goes to the one
    // button that still acts.
    EXPECT_EQ(q.focoPedido(), "Incluir");
    EXPECT_EQ(celula("14", 1, 112), "0,00");
}

TEST_F(Quadro13A, EventosDaGradeECancelar) {
    arquivar("13A", credito("1", "2009", "05", "10,00"));
    arquivar("13A", credito("1", "2009", "04", "20,00"));
    QuadroLista& q = abrir("13A");
    // Row 1 is shown at opening.
    EXPECT_EQ(q.linhaAtual(), 1);
    // May was filed first, yet April is shown at opening: rows follow the period, not the order of
    // filing.
    EXPECT_EQ(q.campo(campo::cMes).texto(), "Abril");
    EXPECT_FALSE(q.teclaGrade());  // a current row: the key moves the grid
    q.mudarLinha(2);
    EXPECT_EQ(q.campo(campo::cMes).texto(), "Maio");
    EXPECT_EQ(q.ordemAtual(), "2");
    // Cancelar after a change shows the record as stored.
    q.alterar();
    // The amount lives in the frame's field only; the record is written at OK, which is why
    // cancelling has nothing to undo on the sheet.
    q.editarValor("CreditoDescontado", dec("99"));
    q.cancelar();
    EXPECT_EQ(q.campo("CreditoDescontado").valor, dec("10"));
    EXPECT_EQ(creditos("13A").CreditosSelecionados()->Item(2)->CreditoDescontado(), "10,00");
    // The grid's events do nothing while editing.
    q.incluir();
    q.mudarLinha(1);
    // Including empties the fields but keeps the current row, so cancelling can return to the
    // record of May shown before.
    EXPECT_EQ(q.linhaAtual(), 2);
    q.cancelar();
    EXPECT_EQ(q.campo(campo::cMes).texto(), "Maio");
}

// A form whose row display fails: the busy flag ends all the same.
class QuadroQueFalha : public QuadroCreditosMes {
public:
    using QuadroCreditosMes::QuadroCreditosMes;
    // Starts false because opening the sheet already shows a row; the failure is switched on only
    // once the frame stands.
    bool falhar = false;

protected:
    // Throws before the base class runs, so the frame is interrupted in the middle of a row
    // change, at the point where it is busy.
    void mostrarLinha(const std::vector<std::string>& linha) override {
        if (falhar) throw std::runtime_error("falha ao mostrar");
        QuadroCreditosMes::mostrarLinha(linha);
    }
};

TEST_F(Quadro13A, OcupadoTerminaMesmoQuandoAExibicaoFalha) {
    QuadroQueFalha* falho = nullptr;
    // Registered after the one from SetUp for the same type code and takes its place; the check on
    // the pointer below confirms which frame was built.
    registrar(12, [&](IControladorLista& c) {
        auto q = std::make_unique<QuadroQueFalha>(c, *F_Servicos().Credito());
        // A plain look at the object: ownership goes to the caller with the return, so the pointer
        // holds only while the sheet is open.
        falho = q.get();
        return q;
    });
    arquivar("13A", credito("1", "2009", "05", "10,00"));
    arquivar("13A", credito("1", "2009", "04", "20,00"));
    QuadroLista& q = abrir("13A");
    ASSERT_NE(falho, nullptr);
    falho->falhar = true;
    // The exception must end inside mudarLinha, since nothing here catches it and the test
    // framework would report it as a failure.
    q.mudarLinha(2);
    EXPECT_FALSE(q.ocupado());
    falho->falhar = false;
    // A busy flag left standing would make the frame ignore its events for good, so a working
    // inclusion is the real proof that it ended.
    q.incluir();
    EXPECT_EQ(q.modo(), "INCL");
}

// ---------------------------------------------------------------- sheet "30"

class Quadro30 : public AmbienteListas {
protected:
    void SetUp() override {
        AmbienteListas::SetUp();
        registrar(20, [](IControladorLista& c) {
            return std::make_unique<QuadroRetidos>(c, *F_Servicos().Receita(), *F_Servicos().Retido());
        });
    }
    // Leaves the CNPJ field as a user would, because its check runs on leaving, then picks the
    // first revenue whose text starts with the code. An unknown code chooses nothing, which the
    // caller's next checks would show.
    void incluir(QuadroLista& q, const std::string& cnpj, const std::string& codigo) {
        q.incluir();
        q.editarDigitos(campo::cCNPJ, cnpj);
        q.sair(campo::cCNPJ);
        const auto& itens = q.campo(campo::cReceita).itens;
        for (std::size_t i = 0; i < itens.size(); ++i)
            if (itens[i].texto.rfind(codigo, 0) == 0) q.escolher(campo::cReceita, static_cast<int>(i));
    }
};

TEST_F(Quadro30, TravaPorCodigoDaReceitaESomasNoRodape) {
    QuadroLista& q = abrir("30");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 20);
    q.incluir();
    EXPECT_EQ(q.focoPedido(), "CNPJ");
    EXPECT_TRUE(q.campo(campo::cCNPJ).habilitado && q.campo(campo::cReceita).habilitado);
    // The base stays locked until both key fields are given, so amounts cannot be typed for a
    // record without a source or a revenue.
    EXPECT_FALSE(q.campo("BaseCalculo").habilitado);
    // A wrong CNPJ is told when the field is left; nothing opens.
    q.editarDigitos(campo::cCNPJ, "33000167000102");
    // The last digit differs from the valid number used further down, so the check digits fail. An
    // empty field, tried next, passes in silence.
    q.sair(campo::cCNPJ);
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("300020")});
    q.editarDigitos(campo::cCNPJ, "");
    q.sair(campo::cCNPJ);
    EXPECT_TRUE(mensagens().empty());
    q.cancelar();

    incluir(q, "33000167000101", "3746");
    EXPECT_TRUE(q.campo("BaseCalculo").habilitado);
    EXPECT_FALSE(q.campo("PisPasepRetido").habilitado);
    EXPECT_TRUE(q.campo("CofinsRetida").habilitado);
    EXPECT_EQ(q.focoPedido(), "BaseCalculo");
    q.editarValor("BaseCalculo", dec("1000"));
    q.editarValor("CofinsRetida", dec("30"));
    // Changing the code after typing shows both effects: the Cofins of 30 is dropped as its field
    // locks, while the base of 1000 is kept and later counts in the total.
    escolher(q, campo::cReceita, q.campo(campo::cReceita).itens.back().texto);  // 9999: Cofins locked
    EXPECT_TRUE(q.campo("PisPasepRetido").habilitado);
    EXPECT_FALSE(q.campo("CofinsRetida").habilitado);
    EXPECT_EQ(q.campo("CofinsRetida").valor, dec("0"));
    q.editarValor("PisPasepRetido", dec("6,5"));
    q.ok();
    EXPECT_EQ(q.modo(), "");
    incluir(q, "44555666000181", "5952");
    q.editarValor("BaseCalculo", dec("100"));
    q.editarValor("PisPasepRetido", dec("0,65"));
    q.editarValor("CofinsRetida", dec("3"));
    q.ok();
    ASSERT_EQ(q.linhasGrade(), 2);
    const auto& lista = *retidos().RetidosSelecionados();
    EXPECT_EQ(lista.Item(1)->CodReceita(), "9999");
    EXPECT_EQ(lista.Item(1)->CofinsRetida(), "0,00");
    EXPECT_EQ(lista.Item(1)->PisPasepRetido(), "6,50");
    EXPECT_EQ(lista.Item(2)->CNPJPagadora(), "44555666000181");
    // Code and description are stored as one text, code first, which is also what allows the
    // helper to search by prefix.
    EXPECT_EQ(lista.Item(2)->TipoReceita().substr(0, 7), "5952 - ");
    EXPECT_EQ(q.celula(2, 1), "44.555.666/0001-81");
    EXPECT_EQ(q.linhaAtual(), 2);
    EXPECT_EQ(q.rodape(2), "Total");
    // Totals of both records: 1000 and 100 for the base, 6,50 and 0,65 for PIS/Pasep, 0 and 3 for
    // Cofins.
    EXPECT_EQ(q.rodape(4), "1.100,00");
    EXPECT_EQ(q.rodape(5), "7,15");
    EXPECT_EQ(q.rodape(6), "3,00");

    // Altering keeps the key and zeroes an amount the code locks.
    q.mudarLinha(1);
    // The reference to the list taken above stays in use, so the new base must reach the same
    // stored record: 2000 with the other record's 100 makes 2.100,00.
    q.alterar();
    EXPECT_FALSE(q.campo(campo::cCNPJ).habilitado || q.campo(campo::cReceita).habilitado);
    EXPECT_FALSE(q.campo("CofinsRetida").habilitado);
    q.editarValor("BaseCalculo", dec("2000"));
    q.ok();
    EXPECT_EQ(lista.Item(1)->BaseCalculo(), "2000,00");
    EXPECT_EQ(q.rodape(4), "2.100,00");
    // The same source and code again: "300040".
    incluir(q, "33000167000101", "9999");
    // Source and revenue code form the key, so different amounts do not make this a new record.
    q.editarValor("BaseCalculo", dec("1"));
    q.editarValor("PisPasepRetido", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("300040")});
}

// An amount the sheet's store refuses (below its lowest amount): the record leaves again, and
// an altered one comes back as it was.
TEST_F(Quadro30, OkRecusadoDeixaODemonstrativoComoEstava) {
    QuadroLista& q = abrir("30");
    incluir(q, "33000167000101", "5952");
    q.editarValor("BaseCalculo", dec("100"));
    q.editarValor("PisPasepRetido", dec("1"));
    q.ok();
    ASSERT_EQ(q.modo(), "");
    // The picture includes the first valid record, so the undoing has to spare it as well as
    // remove the refused one.
    const auto antes = retrato(d());
    incluir(q, "44555666000181", "5952");
    // The field takes the amount, as the true result shows; the refusal comes later, from the
    // sheet, when OK files the record.
    EXPECT_TRUE(q.editarValor("BaseCalculo", dec("-100000000000")));
    q.editarValor("PisPasepRetido", dec("1"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "INCL");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    q.cancelar();
    // The second record never stayed, so the current row is the valid one and the same refusal is
    // tried on an existing record.
    q.alterar();
    q.editarValor("BaseCalculo", dec("-100000000000"));
    q.ok();
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto("000010")});
    EXPECT_EQ(q.modo(), "ALTE");
    EXPECT_EQ(primeiraDiferenca(antes, retrato(d())), "");
    // Deleted: the sheet is empty again.
    q.cancelar();
    q.excluir();
    EXPECT_EQ(retidos().RetidosSelecionados()->Count(), 0);
    EXPECT_EQ(q.rodape(4), "0,00");
}

// ---------------------------------------------------------------- a full list

class ListaCheia : public AmbienteListas {
protected:
    // Both kinds of sheet are registered because the single test opens one after the other in the
    // same statement.
    void SetUp() override {
        AmbienteListas::SetUp();
        registrar(12, [](IControladorLista& c) { return std::make_unique<QuadroCreditosMes>(c, *F_Servicos().Credito()); });
        registrar(20, [](IControladorLista& c) {
            return std::make_unique<QuadroRetidos>(c, *F_Servicos().Receita(), *F_Servicos().Retido());
        });
    }
};

// As many records as the order field of the sheet's records numbers: Incluir is refused before
// anything is typed, and the list, the window and the stored file stay as they were. One record
// fewer and it goes on as before.
TEST_F(ListaCheia, IncluirRecusadoNoMaximoDaFicha) {
    // The maximum appears as text because the message shows it with the thousands dot: 9.999 for
    // sheet 30, which could not serve as a number.
    for (auto [numero, maximo] : {std::pair{"13A", "999"}, std::pair{"30", "9.999"}}) {
        SCOPED_TRACE(numero);
        // One side has to be a std::string; comparing two plain character pointers would compare
        // addresses, not text.
        const int limite = numero == std::string("30") ? 9999 : 999;
        encherLista(numero, limite);
        QuadroLista& q = abrir(numero);
        ASSERT_EQ(q.linhasGrade(), limite);
        EXPECT_EQ(q.celula(limite, 0), std::to_string(limite));
        // Takes away the focus asked for at opening, so that the later check sees only what the
        // refusal asks for.
        q.focoPedido();
        q.incluir();
        EXPECT_EQ(mensagens(), std::vector<std::string>{F_Servicos().Mensagem()->obtemTextoMensagemErro(
                                   std::string(cMSG_LISTA_CHEIA), numero, maximo)});
        EXPECT_EQ(q.modo(), "");
        EXPECT_TRUE(q.botoes().incluirVisivel);
        EXPECT_FALSE(q.botoes().okVisivel);
        EXPECT_FALSE(q.janelaTravada());
        EXPECT_TRUE(shell.janela.painelHabilitado);
        // The refusal opens no field, so the focus is sent to the list, where a record can be
        // picked and deleted to make room.
        EXPECT_EQ(q.focoPedido(), QuadroLista::cFOCO_GRADE);
        EXPECT_EQ(q.linhasGrade(), limite);

        // One record removed: the list takes one again.
        q.mudarLinha(limite);
        // The last row is deleted, so no other record changes its order, and the count drops to
        // one under the limit.
        shell.caixa->respostas = {Botao::cSIM};
        q.excluir();
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto("001460")});
        ASSERT_EQ(q.linhasGrade(), limite - 1);
        q.incluir();
        EXPECT_EQ(q.modo(), "INCL");
        EXPECT_TRUE(mensagens().empty());
        q.cancelar();
        // Leaves the sheet before the next round, which builds its own frame; the reference q must
        // not be used after this.
        shell.vuz->abrirFicha("01");
    }
}

// ---------------------------------------------------------------- the controller

TEST_F(Quadro13A, AberturaQueFalhaAvisaENaoDeixaFichaAtiva) {
    // Uses the real controller with the real row for type 12, but a maker that yields no form, so
    // the opening fails halfway.
    registros.push_back(std::make_unique<RegistroControlador>(12, [](VUZ& v) -> std::unique_ptr<IControladorFicha> {
        return std::make_unique<zezav::ControladorLista>(v, *linhaControladorLista(12), [] { return nullptr; });
    }));
    shell.vuz->abrirFicha("13A");
    // Zero stands for no active sheet: a failed opening must not leave the window believing that
    // 13A is open.
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 0);
    EXPECT_EQ(mensagens(), std::vector<std::string>{F_Servicos().Mensagem()->obtemTextoMensagemErro("998012", "13A")});
}

TEST_F(Quadro13A, FecharGravaEReabrirMantem) {
    // The file name is kept so that the statement can be read again from storage, apart from the
    // object in memory.
    const std::string arquivo = d().nomeArquivo();
    QuadroLista& q = abrir("13A");
    incluirTipo1(q, "2009", "Maio");
    q.editarValor("CreditoDescontado", dec("42"));
    q.ok();
    // Going to another sheet closes this one, which unloads the frame and saves the statement; no
    // save is called here.
    shell.vuz->abrirFicha("01");
    EXPECT_EQ(chamadas.back(), "descarregar");
    // Reads a fresh statement from the file, so the checks below see what was written and not what
    // memory still holds.
    auto relido = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(relido);
    auto lista = relido->CreditosSelecionados("13A");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(1)->CreditoDescontado(), "42,00");
    EXPECT_EQ(lista->Item(1)->Mes(), "05");
}

// Two tables describe the same families, one for the controller and one for the dispatcher; this
// keeps them from drifting apart when a sheet is added to one.
TEST(LinhasControladorLista, UmaPorFamilia) {
    for (auto [tipo, fichas] : std::vector<std::pair<int, std::vector<std::string_view>>>{
             {12, {"13A", "23A"}}, {19, {"13B", "23B"}}, {20, {"30"}}, {15, {"11", "21", "27B", "29B"}}, {17, {"27A", "29A"}}}) {
        const auto* l = linhaControladorLista(static_cast<std::uint8_t>(tipo));
        ASSERT_NE(l, nullptr) << tipo;
        EXPECT_EQ(l->fichas, fichas);
        // The dispatcher's row of the type code names the same class and sheets.
        const auto* d = F_ControladorFicha::linhaPorTipo(static_cast<std::uint8_t>(tipo));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->classe, l->classe);
        // Compares addresses: looking up by sheet number must lead to the very row found by type
        // code, not to one that merely looks alike.
        for (auto f : fichas) EXPECT_EQ(F_ControladorFicha::linhaPorNumero(f), d) << f;
    }
    // The two families differ in when the form learns its sheet number; for type 12 it comes
    // before showing, as the opening test sees in its calls.
    EXPECT_TRUE(linhaControladorLista(12)->numeroAntesDeExibir);
    EXPECT_FALSE(linhaControladorLista(15)->numeroAntesDeExibir);
    EXPECT_EQ(linhaControladorLista(20)->registro, RegistroLista::Retido);
}

}  // namespace
