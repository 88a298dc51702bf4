// Per-sheet import checks of the credit lists: rows of (record, statement) -> the items in
// order (code, field order) and the result.
#include <functional>

#include "RegistrosImportacaoTeste.h"
#include "import/ChecagensListaCredito.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// Passes as the CNPJ of another company: the cases that change its last digit (11444777000162) are
// refused at field 05, and it differs from 11222333000181, the statement's own CNPJ, which would
// raise 900510.
const std::string cCNPJSucedida = "11444777000161";

// Builds the smallest row the cases share. Amounts are left out on purpose, so a case that chains
// nothing more tests what an unset amount does, such as the deferred contribution accepted in 12
// and refused in 22. The field calls chain, and each case adds just the values its rule looks at.
RegistroTeste credito(std::string_view ficha, std::string_view mes, std::string_view ano, std::string_view tipo) {
    RegistroTeste r(FamiliaRegistro::ListaCredito, tipoRegistroFicha(ficha));
    r.campo("Mes", mes).campo("Ano", ano).campo("Ordem", "1").campo("CodTipoCredito", tipo);
    // The two successor lists need a valid CNPJ in the row, or most of their cases would also
    // report field 05. A case about the CNPJ itself sets the field again, and the later value is
    // the one checked.
    if (ficha == "13B" || ficha == "23B") r.campo("CNPJSucedida", cCNPJSucedida);
    return r;
}

// One row of a test table. The record is a function so that it is built inside the case's own
// trace. The adjustment comes last with a null default, so a case that fits the standard statement
// just leaves it out.
struct Caso {
    std::string nome;
    std::string ficha;
    std::function<RegistroTeste()> registro;
    // Pairs of item code and field order, compared in sequence, so swapping two checks in the
    // import code fails a case even when the items are the same. An empty field order stands for
    // an item tied to no field, such as 900080. An empty list means the record must be accepted.
    Itens esperados;
    std::function<void(ValoresDemonstrativo&)> ajuste = nullptr;
};

class ListaCreditoTeste : public ChecagemImportacaoTeste {
protected:
    // Runs the whole table before it returns, which is why the cases may hold lambdas that capture
    // the test's local helpers by reference. The checks are EXPECT, so one failing case does not
    // hide the ones after it.
    void executar(const std::vector<Caso>& casos) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome + " / " + c.ficha);
            // A new statement for each case keeps an adjustment, such as another month or entity
            // type, from leaking into the next one.
            ValoresDemonstrativo d = demonstrativoPadrao();
            if (c.ajuste) c.ajuste(d);
            E_ListaPendenciasImportacao lista;
            const std::string tipo = tipoRegistroFicha(c.ficha);
            // The record goes in as text, so the fields are read back from their positions as in a
            // real import. This is also what lets a case cut the text short or put malformed
            // characters in a field.
            const bool r = p.validarImportacaoFichaCredito(c.ficha, c.registro().texto(), d, 21, tipo, lista);
            EXPECT_EQ(itens(lista), c.esperados) << mostrar(itens(lista));
            // The result and the list must agree: true with no items, false as soon as there is
            // one.
            EXPECT_EQ(r, c.esperados.empty());
        }
    }
};

// Takes the year and month as six digits, so "201005" is May 2010. The string is captured by value
// because the returned function outlives the parameter.
auto mesAno(std::string m) {
    return [m](ValoresDemonstrativo& d) { d.MesAno = m; };
}

// The statement is moved to May 2010 in the period cases, which makes rows of 2009 earlier years,
// 07/2010 a later month of the same year and 01/2011 a later year. Each of these takes a different
// path through the period rules.
TEST_F(ListaCreditoTeste, ControleDeDiferimentoAdicionados) {
    auto maio2010 = mesAno("201005");
    auto adicionado = [](std::string_view ficha, std::string_view mes, std::string_view ano, std::string_view tipo) {
        // The amount is not zero because list 21 refuses a zero contribution at field 09, which
        // would add an item to its cases. It is also the ceiling for the added credit: 10,00
        // passes and 10,01 gives 900440.
        return credito(ficha, mes, ano, tipo).campo("ContribuicaoAdicionada", "10,00");
    };
    // Several cases show how rules combine. Month 13 gives two items, since it is no month and,
    // compared as text, "13" also comes after "05". Type 1 in 11/2002 gives 900340 in list 11, but
    // in list 21 the year is already outside its list, so 900420 comes alone. For type 4 in list
    // 21 the limit falls between 01/2004, refused, and 02/2004, accepted.
    executar({
        {"origem posterior no mesmo ano", "11", [&] { return adicionado("11", "07", "2010", "1"); }, {{"900330", "02"}},
         maio2010},
        {"mês 13: inválido e, como texto, posterior", "11", [&] { return adicionado("11", "13", "2010", "1"); },
         {{"900140", "02"}, {"900330", "02"}}, maio2010},
        {"tipo 1 em novembro de 2002", "11", [&] { return adicionado("11", "11", "2002", "1"); }, {{"900340", "02"}},
         maio2010},
        {"a mesma origem na Cofins: só a lista de anos", "21", [&] { return adicionado("21", "11", "2002", "1"); },
         {{"900420", "03"}}, maio2010},
        {"21, tipo 4, janeiro de 2004", "21", [&] { return adicionado("21", "01", "2004", "4"); }, {{"900580", "02"}},
         maio2010},
        {"21, tipo 4, fevereiro de 2004", "21", [&] { return adicionado("21", "02", "2004", "4"); }, {}, maio2010},
        {"ano da origem posterior", "11", [&] { return adicionado("11", "01", "2011", "5"); }, {{"900590", "03"}},
         maio2010},
        {"tipo 2 não é aceito", "11", [&] { return adicionado("11", "01", "2009", "2"); }, {{"900140", "08"}}, maio2010},
        {"tipo 9 com crédito adicionado", "11",
         [&] { return adicionado("11", "01", "2009", "9").campo("CreditoAdicionado", "20,00"); }, {{"900140", "11"}},
         maio2010},
        {"tipo 9 com crédito adicionado, Cofins", "21",
         [&] { return adicionado("21", "01", "2009", "9").campo("CreditoAdicionado", "1,00"); }, {{"900140", "11"}},
         maio2010},
        {"crédito igual à contribuição", "11",
         [&] { return adicionado("11", "01", "2009", "1").campo("CreditoAdicionado", "10,00"); }, {}, maio2010},
        {"crédito um centavo maior", "11",
         [&] { return adicionado("11", "01", "2009", "1").campo("CreditoAdicionado", "10,01"); }, {{"900440", "11"}},
         maio2010},
        {"contribuição zerada aceita no 11", "11", [&] { return credito("11", "01", "2009", "1"); }, {}, maio2010},
        {"contribuição zerada recusada no 21", "21", [&] { return credito("21", "01", "2009", "1"); },
         {{"900140", "09"}}, maio2010},
        {"contribuição malformada no 21: só o item do campo", "21",
         [&] { return credito("21", "01", "2009", "1").bruto("ContribuicaoAdicionada", "ABC"); }, {{"900140", "09"}},
         maio2010},
        {"isenta fechada de previdência admitida", "11", [&] { return adicionado("11", "01", "2009", "1"); }, {},
         [](ValoresDemonstrativo& d) {
             // The refusal of an exempt company depends on both values and on the list:
             // qualification 6 with entity type 8 is admitted in list 11.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "8";
         }},
        {"isenta filantrópica recusada no 11", "11", [&] { return adicionado("11", "01", "2009", "1"); },
         {{"900080", ""}},
         [](ValoresDemonstrativo& d) {
             // With entity type 9 in place of 8, the same row in list 11 gets 900080, which
             // belongs to the whole record and so has no field order.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "9";
         }},
        {"isenta filantrópica admitida no 21", "21", [&] { return adicionado("21", "01", "2009", "1"); }, {},
         [](ValoresDemonstrativo& d) {
             // The pair just refused in list 11 is admitted in list 21, so the entity rule cannot
             // be shared between the two lists without a look at which one is being checked.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "9";
         }},
        {"opção de adição \"2\"", "21", [&] { return adicionado("21", "01", "2009", "1"); }, {{"900080", ""}},
         [](ValoresDemonstrativo& d) { d.AdicaoContribuicaoDiferida = "2"; }},
        {"opção de adição \"0\" não recusa", "11", [&] { return adicionado("11", "01", "2009", "1"); }, {},
         [](ValoresDemonstrativo& d) { d.AdicaoContribuicaoDiferida = "0"; }},
        {"ano 2013 num demonstrativo de 2013: as listas terminam em 2012", "11",
         [&] { return adicionado("11", "01", "2013", "1"); }, {{"900390", "03"}}, mesAno("201305")},
        {"registro cortado depois da posição 100", "11",
         [&] { return adicionado("11", "01", "2009", "1").cortar(100); },
         {{"900140", "13"}, {"900140", "14"}, {"900140", "15"}, {"900140", "16"}, {"900140", "17"}}, maio2010},
    });
}

// These lists accept just the statement's own period. No case changes the month, so rows of
// 05/2009 match the standard statement; 04/2009 fails at the month and 05/2008 at the year.
TEST_F(ListaCreditoTeste, ControleDeDiferimentoDiferidos) {
    // Period and amount are fixed at valid values, so the type and the credit are all that vary.
    // Cases about the month, the year or a zero contribution start from the plain record instead.
    auto diferido = [](std::string_view ficha, std::string_view tipo) {
        return credito(ficha, "05", "2009", tipo).campo("ContribuicaoDiferida", "10,00");
    };
    // The apuration regime decides which types fit: with the standard statement type 1 passes and
    // type 9 gives 900450, and with regime "3" it is the reverse. Two cases fix the order of the
    // steps. In list 22 a credit of 1,00 over a zero contribution gives 900460 before the zero
    // itself is refused at field 10. A regime that is no number adds 900730 after the items
    // already found, which must not be lost.
    executar({
        {"válido", "12", [&] { return diferido("12", "1"); }, {}},
        {"mês de outro", "12", [&] { return credito("12", "04", "2009", "1"); }, {{"900120", "02"}}},
        {"ano de outro", "22", [&] { return credito("22", "05", "2008", "1").campo("ContribuicaoDiferida", "1,00"); },
         {{"900160", "03"}}},
        {"tipo 6 sem a opção de créditos nas importações", "12", [&] { return diferido("12", "6"); },
         {{"900455", "08"}}, [](ValoresDemonstrativo& d) { d.RegimeApuracaoCreditosImportacao = "2"; }},
        {"tipo 9 no regime não cumulativo", "12", [&] { return diferido("12", "9"); }, {{"900450", "08"}}},
        {"tipo 1 no regime cumulativo", "12", [&] { return diferido("12", "1"); }, {{"900450", "08"}},
         [](ValoresDemonstrativo& d) { d.RegimeApuracao = "3"; }},
        {"tipo 2: recusado e ainda julgado pelo regime", "22", [&] { return diferido("22", "2"); },
         {{"900140", "08"}, {"900450", "08"}},
         [](ValoresDemonstrativo& d) { d.RegimeApuracao = "3"; }},
        {"tipo 9 com crédito diferido", "12", [&] { return diferido("12", "9").campo("CreditoDiferidoMes", "1,00"); },
         {{"900140", "16"}}, [](ValoresDemonstrativo& d) { d.RegimeApuracao = "3"; }},
        {"crédito diferido maior que a contribuição", "12",
         [&] { return diferido("12", "1").campo("CreditoDiferidoMes", "10,01"); }, {{"900460", "16"}}},
        {"contribuição diferida zerada aceita no 12", "12", [&] { return credito("12", "05", "2009", "1"); }, {}},
        {"contribuição diferida zerada recusada no 22, depois do passo 6", "22",
         [&] { return credito("22", "05", "2009", "1").campo("CreditoDiferidoMes", "1,00"); },
         {{"900460", "16"}, {"900140", "10"}}},
        {"regime que não é número: os itens já feitos e 900730", "12",
         [&] { return credito("12", "04", "2009", "1"); }, {{"900120", "02"}, {"900730", ""}},
         [](ValoresDemonstrativo& d) { d.RegimeApuracao = " "; }},
    });
}

TEST_F(ListaCreditoTeste, CreditosDoMesESucedidas) {
    // An earlier credit must have a deducted amount.
    auto anterior = [](std::string_view ficha, std::string_view mes, std::string_view ano, std::string_view tipo) {
        // Deducting 1,00 out of 5,00 satisfies both amount rules, so an earlier row built here
        // fails just for the rule under test. Without the deduction, a row of 04/2009 gets 900140
        // at field 14.
        return credito(ficha, mes, ano, tipo).campo("CreditoDescontado", "1,00").campo("CreditoApuradoTotal", "5,00");
    };
    // Used to show that 900080 does not end the checks: the 13B row with type 9 still gets its
    // item at field 08.
    auto desconto2 = [](ValoresDemonstrativo& d) { d.DescontoCreditosTransferidosSucedidas = "2"; };
    // The age limit is sixty months, counted from the credit to the statement. From 01/2004 to
    // 01/2009 is exactly sixty and passes; 12/2003 makes sixty-one and gives 900470. The type 4
    // row of 01/2003 gives 900470 for a statement of 05/2008, sixty-four months later, but 900350
    // for one of 01/2008, where the age still fits. The two rules therefore never report together
    // here, and the age comes first.
    executar({
        {"13A do mês, zerado", "13A", [] { return credito("13A", "05", "2009", "1"); }, {}},
        {"13B com a opção de desconto \"2\": 900080 e as demais regras", "13B",
         [&] { return credito("13B", "05", "2009", "9"); }, {{"900080", ""}, {"900140", "08"}}, desconto2},
        {"23A de isenta de poupança e empréstimo", "23A", [] { return credito("23A", "05", "2009", "1"); },
         {{"900080", ""}},
         [](ValoresDemonstrativo& d) {
             // Entity type 13 is refused in 23A, while type 9 with the same qualification is
             // admitted in the next case.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "13";
         }},
        {"23A de isenta filantrópica", "23A", [] { return credito("23A", "05", "2009", "1"); }, {},
         [](ValoresDemonstrativo& d) {
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "9";
         }},
        {"13A de isenta", "13A", [] { return credito("13A", "05", "2009", "1"); }, {{"900080", ""}},
         [](ValoresDemonstrativo& d) {
             // The same exempt entity that 23A admits is refused in 13A.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "9";
         }},
        {"mês posterior no 23A", "23A", [&] { return anterior("23A", "07", "2009", "1"); }, {{"900590", "02"}}},
        {"mês posterior no 13A", "13A", [&] { return anterior("13A", "07", "2009", "1"); }, {{"900330", "02"}}},
        {"mês posterior no 13B", "13B", [&] { return anterior("13B", "07", "2009", "1"); }, {{"900330", "02"}}},
        {"mês posterior no 23B", "23B", [&] { return anterior("23B", "07", "2009", "1"); }, {{"900330", "02"}}},
        {"ano posterior", "23B", [&] { return anterior("23B", "01", "2010", "1"); }, {{"900590", "03"}}},
        {"ano posterior no 13A", "13A", [&] { return anterior("13A", "01", "2010", "1"); }, {{"900590", "03"}}},
        {"2012 num demonstrativo de 2012", "23A", [&] { return anterior("23A", "01", "2012", "1"); }, {},
         mesAno("201203")},
        {"mais de sessenta meses: 900470 e não 900350", "13A", [&] { return anterior("13A", "01", "2003", "4"); },
         {{"900470", "02"}}, mesAno("200805")},
        {"sessenta meses exatos passam", "13A", [&] { return anterior("13A", "01", "2004", "1"); }, {},
         mesAno("200901")},
        {"um mês além dos sessenta", "13A", [&] { return anterior("13A", "12", "2003", "4"); }, {{"900470", "02"}},
         mesAno("200901")},
        {"tipo 4 em janeiro de 2003 no 13A", "13A", [&] { return anterior("13A", "01", "2003", "4"); },
         {{"900350", "02"}}, mesAno("200801")},
        {"o mesmo no 23A: só a lista de anos", "23A", [&] { return anterior("23A", "01", "2003", "4"); },
         {{"900420", "03"}}, mesAno("200801")},
        {"tipos 2 e 7 até julho de 2004", "13B", [&] { return anterior("13B", "07", "2004", "7"); }, {{"900480", "02"}},
         mesAno("200801")},
        {"tipo 9", "13A", [] { return credito("13A", "05", "2009", "9"); }, {{"900140", "08"}}},
        {"tipo em branco", "23A", [] { return credito("23A", "05", "2009", " "); }, {{"900140", "08"}}},
        {"CNPJ da sucedida igual ao próprio", "13B",
         [] { return credito("13B", "05", "2009", "1").campo("CNPJSucedida", "11222333000181"); }, {{"900510", "05"}}},
        {"CNPJ da sucedida com letra", "23B",
         [] { return credito("23B", "05", "2009", "1").campo("CNPJSucedida", "1122233300018X"); }, {{"900140", "05"}}},
        {"CNPJ da sucedida com dígito errado", "23B",
         [] { return credito("23B", "05", "2009", "1").campo("CNPJSucedida", "11444777000162"); }, {{"900140", "05"}}},
        {"descontado maior que o total, no mês", "13A",
         [] {
             // In 13A the ceiling of the deduction is the total credit, so 6,00 against 5,00 gives
             // 900500.
             return credito("13A", "05", "2009", "1").campo("CreditoDescontado", "6,00").campo("CreditoApuradoTotal", "5,00");
         },
         {{"900500", "14"}}},
        {"descontado maior que o total mas não que o do mês, sucedida", "13B",
         [] {
             // In the successor lists a row of the statement's month is measured against the
             // month's credit instead: 6,00 deducted from 6,00 passes although the total is just
             // 5,00. One centavo less in the month's credit gives 900520 in the case after this
             // one.
             return credito("13B", "05", "2009", "1")
                 .campo("CreditoDescontado", "6,00")
                 .campo("CreditoApuradoTotal", "5,00")
                 .campo("CreditoApuradoMes", "6,00");
         },
         {}},
        {"descontado maior que o do mês, sucedida", "23B",
         [] { return credito("23B", "05", "2009", "1").campo("CreditoDescontado", "6,00").campo("CreditoApuradoMes", "5,99"); },
         {{"900520", "14"}}},
        {"período anterior sem desconto", "23B", [] { return credito("23B", "04", "2009", "1"); }, {{"900140", "14"}}},
        {"13A anterior: 900490 antes do campo 17", "13A",
         [&] { return anterior("13A", "04", "2009", "1").campo("CreditoApuradoMes", "1,00").bruto("SaldoDisponivel", "X"); },
         {{"900490", "12"}, {"900140", "17"}}},
        {"23A anterior: o campo 17 antes de 900490", "23A",
         [&] { return anterior("23A", "04", "2009", "1").campo("CreditoApuradoMes", "1,00").bruto("SaldoDisponivel", "X"); },
         {{"900140", "17"}, {"900490", "12"}}},
        {"outro ano com mês não numérico: duas vezes o mês e nada mais do período", "13A",
         [&] { return anterior("13A", "0A", "2008", "1"); }, {{"900140", "02"}, {"900140", "02"}}},
        {"tipo 2 com crédito diferido no mês", "13A",
         [] { return credito("13A", "05", "2009", "2").campo("CreditoDiferidoMes", "1,00"); }, {{"900140", "16"}}},
        {"o mesmo no 23A", "23A", [] { return credito("23A", "05", "2009", "2").campo("CreditoDiferidoMes", "1,00"); },
         {{"900140", "16"}}},
        {"o mesmo na sucedida: nada", "13B",
         [] { return credito("13B", "05", "2009", "2").campo("CreditoDiferidoMes", "1,00"); }, {}},
        {"diferido de meses anteriores fora do período", "13A",
         [&] { return anterior("13A", "04", "2009", "1").campo("CreditoDiferidoMesesAnteriores", "1,00"); },
         {{"900490", "15"}}},
    });
}

// The lists of accepted years end in 2012 whatever the statement's year, and the import checks
// above depend on that end.
TEST(ListasAnosCredito, TerminamNoAnoFinalDasListas) {
    // Both ends of the range are included, with a separator before the first year and after the
    // last.
    EXPECT_EQ(listaAnos(2009), "|2009|2010|2011|2012|");
    // A start past the end leaves the lone separator, a list with no year in it. This agrees with
    // the 2013 row in a 2013 statement, which is refused with 900390.
    EXPECT_EQ(listaAnos(2013), "|");
}

}  // namespace
