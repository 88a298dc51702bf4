// The entry checks of the credit and retained sheets as tables of cases, in the order of their
// rules: each case changes a valid entry and names the code the check gives on the PIS/Pasep
// sheet (and its twin's on the Cofins sheet), or none. The Parts' examples are among them.
#include <gtest/gtest.h>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "sheets/credits/EntradaTeste.h"
#include "sheets/credits/RegrasEntrada.h"
#include "sheets/credits/RegistrosLista.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// A valid credit of the month on "13A": domestic credit of type 1 in December 2009, computed
// 1.000,00, deferred before 200,00, deferred in the month 300,00, total 900,00, 500,00 used.
CamposEntrada creditoMes() {
    // The amounts fit together: 1.000,00 computed plus 200,00 deferred before minus 300,00
    // deferred in the month gives the 900,00 total, and 500,00 used stays under it. A case that
    // changes one field should therefore break one rule only. The grid rows are left empty, so
    // nothing is repeated.
    CamposEntrada c;
    c.modo = "INCL";
    c.origem = {"Aquisição no Mercado Interno", 1};
    c.tipo = {"Vinculado à Receita Tributada no Mercado Interno", 1};
    periodo(c, 2009, 12);
    c.valores = {{"CreditoApuradoMes", valor("1000")},
                 {"CreditoDiferidoMesesAnteriores", valor("200")},
                 {"CreditoDiferidoMes", valor("300")},
                 {"CreditoApuradoTotal", valor("900")},
                 {"CreditoDescontado", valor("500")}};
    return c;
}

// A grid row of "13A" with the same origin, type and period as the entry.
std::vector<std::string> linhaCreditoMes(const CamposEntrada& c) {
    // The texts are copied from the entry as it stands at the call. A case that wants a row
    // differing from the entry must build the row first and change the entry afterwards. The two
    // "1" beside the texts are fixed, so the row matches only an entry of origin and type 1.
    return {"1", c.origem.texto, "1", c.tipo.texto, c.ano.texto, c.mes.texto, "", "", "", "", "", "500,00"};
}

// Periods are measured back from December 2009. December 2004 is (2009 - 2004) x 12 = 60 months
// away and still passes; November 2004 is 61 and gives 130015. The limit on the amount is
// inclusive: 900,00 against a total of 900,00 passes and 900,01 does not.
TEST(RegrasCreditosMes, NaOrdemDasRegras) {
    conferir(regrasEntradaCreditosMes(), creditoMes,
             {
                 {"válido", {}, std::nullopt},
                 {"janeiro de 2010", [](auto& c) { periodo(c, 2010, 1); }, "130010"},
                 {"sem período", [](auto& c) { c.mes = {}; }, "130010"},
                 {"dezembro de 2004: sessenta meses", [](auto& c) { periodo(c, 2004, 12); }, std::nullopt},
                 {"novembro de 2004: sessenta e um meses", [](auto& c) { periodo(c, 2004, 11); }, "130015"},
                 {"descontado zero na inclusão", [](auto& c) { c.valores["CreditoDescontado"] = valor("0"); }, "130020"},
                 {"descontado vazio na inclusão", [](auto& c) { c.valores["CreditoDescontado"].reset(); }, "130020"},
                 {"descontado zero na alteração",
                  [](auto& c) {
                      // The mode alone decides the code here: a zero discounted credit gives
                      // 130020 on inclusion and 130025 on alteration.
                      c.modo = "ALTE";
                      c.valores["CreditoDescontado"] = valor("0");
                  },
                  "130025"},
                 {"descontado igual ao total", [](auto& c) { c.valores["CreditoDescontado"] = valor("900"); }, std::nullopt},
                 {"descontado um centavo acima do total", [](auto& c) { c.valores["CreditoDescontado"] = valor("900,01"); },
                  "130030"},
                 {"período anterior: o total não conta",
                  [](auto& c) {
                      // 5.000,00 is far above the total of 900,00, yet it passes, since the total
                      // limits the discounted credit only in the statement's own month.
                      periodo(c, 2009, 11);
                      c.valores["CreditoDescontado"] = valor("5000");
                  },
                  std::nullopt},
                 {"repetido na inclusão", [](auto& c) { c.linhas = {linhaCreditoMes(c)}; }, "130040"},
                 {"repetido na alteração",
                  [](auto& c) {
                      // On alteration a matching row is no repetition, because the grid already
                      // lists the credit being altered.
                      c.linhas = {linhaCreditoMes(c)};
                      c.modo = "ALTE";
                  },
                  std::nullopt},
                 {"mesmo tipo em outro mês",
                  [](auto& c) {
                      // The row is taken while the entry is still in December, then the entry
                      // moves to October. In the opposite order both would be in October and the
                      // case would be a repetition.
                      c.linhas = {linhaCreditoMes(c)};
                      periodo(c, 2009, 10);
                  },
                  std::nullopt},
                 {"o período vem antes do repetido",
                  [](auto& c) {
                      // Two rules are broken at once, a repeated row and a zero discounted credit.
                      // The expected 130020 shows that the amount is checked before the
                      // repetition.
                      c.linhas = {linhaCreditoMes(c)};
                      c.valores["CreditoDescontado"] = valor("0");
                  },
                  "130020"},
             },
             "13A", "23A");
    // Another sheet passes.
    CamposEntrada c = creditoMes();
    // The sheet is set by hand because this call goes straight to criticar. January 2011 is later
    // than the December 2009 context, a period these rules refuse on "13A", so passing shows that
    // they leave other sheets alone.
    c.ficha = "13B";
    periodo(c, 2011, 1);
    EXPECT_EQ(criticar(regrasEntradaCreditosMes(), c, contextoDezembro2009()), std::nullopt);
}

// A valid credit of a succeeded company on "13B" in the statement's month.
CamposEntrada creditoSucedida() {
    // Both amounts are 700,00, the highest discounted credit the month allows: one more centavo
    // gives 131050. The company's root, 33000167, differs from 11222333, the declarant's root
    // refused with 131070.
    CamposEntrada c;
    c.modo = "INCL";
    c.cnpj = "33000167000101";
    c.origem = {"Importação", 2};
    c.tipo = {"Vinculado à Receita de Exportação", 8};
    periodo(c, 2009, 12);
    c.valores = {{"CreditoApuradoMes", valor("700")}, {"CreditoDescontado", valor("700")}};
    return c;
}

std::vector<std::string> linhaSucedida(const std::string& cnpjExibido, const CamposEntrada& c) {
    // The grid shows the CNPJ with its punctuation while the entry holds digits only, so the
    // repetition check has to compare the two forms. The "8" is the code of the entry's type, and
    // it must change with creditoSucedida if that type does.
    return {"1", cnpjExibido, c.origem.texto, "8", c.tipo.texto, c.ano.texto, c.mes.texto, "", "", "700,00"};
}

// A repetition goes by the first eight digits, the root. 33.000.167/0002-92 repeats
// 33000167000101, while 33.000.100/0001-77 shares just 330001 and passes. The second row would be
// refused if six digits were compared.
TEST(RegrasCreditosSucedidas, NaOrdemDasRegras) {
    conferir(regrasEntradaCreditosSucedidas(), creditoSucedida,
             {
                 {"válido", {}, std::nullopt},
                 {"dígito errado, antes de qualquer período",
                  [](auto& c) {
                      // The year 2011 alone would give the later period's code, 131010. With a
                      // wrong check digit as well the answer is 131060, so the CNPJ is looked at
                      // first.
                      c.cnpj = "33000167000102";
                      periodo(c, 2011, 1);
                  },
                  "131060"},
                 {"incompleto", [](auto& c) { c.cnpj = "3300016700"; }, "131060"},
                 {"raiz do declarante", [](auto& c) { c.cnpj = "11222333000262"; }, "131070"},
                 {"período posterior", [](auto& c) { periodo(c, 2010, 1); }, "131010"},
                 {"apurado vazio no mês, descontado informado", [](auto& c) { c.valores["CreditoApuradoMes"].reset(); },
                  "131080"},
                 {"descontado maior que o apurado", [](auto& c) { c.valores["CreditoDescontado"] = valor("700,01"); },
                  "131050"},
                 {"período anterior, apurado vazio",
                  [](auto& c) {
                      // In an earlier month the computed credit may be zero even with 700,00
                      // discounted. In the statement's month the same lack gives 131080.
                      periodo(c, 2009, 1);
                      c.valores["CreditoApuradoMes"] = valor("0");
                  },
                  std::nullopt},
                 {"sessenta e um meses", [](auto& c) { periodo(c, 2004, 11); }, "131015"},
                 {"descontado zero na inclusão",
                  [](auto& c) {
                      periodo(c, 2009, 5);
                      c.valores["CreditoDescontado"] = valor("0");
                  },
                  "131020"},
                 {"descontado zero na alteração",
                  [](auto& c) {
                      // The discounted credit is emptied here, not set to zero, and still gives
                      // the alteration's code for zero: the check treats an empty amount as zero.
                      periodo(c, 2009, 5);
                      c.modo = "ALTE";
                      c.valores["CreditoDescontado"].reset();
                  },
                  "131025"},
                 {"mesma raiz, outra filial: repetido",
                  [](auto& c) { c.linhas = {linhaSucedida("33.000.167/0002-92", c)}; }, "131040"},
                 {"as seis primeiras cifras iguais, outra raiz",
                  [](auto& c) { c.linhas = {linhaSucedida("33.000.100/0001-77", c)}; }, std::nullopt},
                 {"repetido na alteração",
                  [](auto& c) {
                      c.linhas = {linhaSucedida("33.000.167/0001-01", c)};
                      c.modo = "ALTE";
                  },
                  std::nullopt},
             },
             "13B", "23B");
}

// A valid retention on "30": source 33.000.167/0001-01, code 5952, base 10.000,00.
CamposEntrada retido() {
    // The captions and codes are kept as pairs, and a case that changes the revenue changes both.
    // No period is set, since a retention is identified by its source and revenue code.
    CamposEntrada c;
    c.modo = "INCL";
    c.cnpj = "33000167000101";
    c.receita = {"5952 - CSLL, Cofins e PIS/Pasep", 5952};
    c.valores = {{"BaseCalculo", valor("10000")}, {"PisPasepRetido", valor("65")}, {"CofinsRetida", valor("300")}};
    return c;
}

// Unlike the credits, a retention repeats only for the whole CNPJ and the same revenue code, so
// another branch of the same root passes. The last argument is empty because this sheet has no
// twin on the Cofins side.
TEST(RegrasRetidos, NaOrdemDasRegras) {
    const std::vector<std::string> listado = {"1", "33.000.167/0001-01", "5952 - CSLL, Cofins e PIS/Pasep", "5952"};
    conferir(regrasEntradaRetidos(), retido,
             {
                 {"válido", {}, std::nullopt},
                 {"CNPJ vazio (não inválido)", [](auto& c) { c.cnpj = "  "; }, "300010"},
                 {"CNPJ inválido", [](auto& c) { c.cnpj = "33000167000102"; }, "300020"},
                 {"raiz do declarante", [](auto& c) { c.cnpj = "11222333000262"; }, "300050"},
                 {"sem receita", [](auto& c) { c.receita = {}; }, "300030"},
                 {"mesma fonte, mesma receita: antes da base vazia",
                  [&](auto& c) {
                      // The emptied base would be refused too, but the repetition is found first
                      // and gives 300040. The row is shared by several cases, which capture it by
                      // reference.
                      c.linhas = {listado};
                      c.valores["BaseCalculo"].reset();
                  },
                  "300040"},
                 {"mesma fonte, outra receita",
                  [&](auto& c) {
                      c.linhas = {listado};
                      c.receita = {"5960 - Cofins", 5960};
                  },
                  std::nullopt},
                 {"mesma raiz, outra filial", [&](auto& c) { c.linhas = {{"1", "33.000.167/0002-92", "", "5952"}}; },
                  std::nullopt},
                 {"repetido na alteração",
                  [&](auto& c) {
                      c.linhas = {listado};
                      c.modo = "ALTE";
                  },
                  std::nullopt},
                 {"base zero com os retidos", [](auto& c) { c.valores["BaseCalculo"] = valor("0"); }, "300060"},
                 {"os dois retidos vazios",
                  [](auto& c) {
                      // One amount is empty and the other zero, and together they count as nothing
                      // retained. A single amount above zero is enough to pass, as the next case
                      // shows.
                      c.valores["PisPasepRetido"].reset();
                      c.valores["CofinsRetida"] = valor("0");
                  },
                  "300070"},
                 {"PIS/Pasep zero, Cofins informada", [](auto& c) { c.valores["PisPasepRetido"] = valor("0"); },
                  std::nullopt},
             },
             "30", "");
}

TEST(RegrasEntrada, TodoCodigoTemMensagem) {
    conferirMensagens({&regrasEntradaCreditosMes(), &regrasEntradaCreditosSucedidas(), &regrasEntradaRetidos()});
    // "001460" is shown without parameters.
    ProgramaDistribuido programa;
    // The lookup may find nothing, so the result is asserted before it is dereferenced. A '#' left
    // in the text would be a parameter's place shown to the user unfilled.
    auto exclusao = S_Mensagem().obterMensagemPorCodigo("001460");
    ASSERT_TRUE(exclusao);
    EXPECT_EQ(exclusao->Descricao().find('#'), std::string::npos);
}

// The retained record keeps the table's code of the revenue chosen, four digits, whatever its
// caption starts with (a code of three digits would leave "561 " in a cut of the caption).
TEST(RegistrosLista, RetidoComOCodigoDaTabela) {
    // A small table is built here with a code of three digits. The record is expected to pad it to
    // "0561" while keeping the caption whole.
    ColecaoReceitas receitas;
    auto receita = std::make_shared<E_Receita>();
    receita->codigo(561);
    receita->Descricao("Receita de código curto");
    receitas.Add(receita, "561");
    CamposEntrada c = retido();
    // retido() leaves the sheet unset, so it is named before the record is built.
    c.ficha = "30";
    c.receita = {"561 - Receita de código curto", 561};
    auto r = montaRetido(c, receitas);
    EXPECT_EQ(r->CodReceita(), "0561");
    EXPECT_EQ(r->TipoReceita(), "561 - Receita de código curto");
    EXPECT_EQ(r->CNPJPagadora(), "33000167000101");
    EXPECT_EQ(r->PisPasepRetido(), "65,00");
}

}  // namespace
