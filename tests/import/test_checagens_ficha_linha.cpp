// Per-sheet import checks of the line sheets: rows of (record, statement, layout version) ->
// the items in order (code, field order) and the result.
#include <functional>

#include "RegistrosImportacaoTeste.h"
#include "import/ChecagensFichaLinha.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// One row of a table test. Rows are brace-initialised in member order, so a row that sets the
// layout version but keeps the default statement has to pass nullptr for ajuste.
struct Caso {
    std::string nome;
    std::string ficha;
    // A function rather than a finished record: the record is built only when executar reaches the
    // row, inside that row's trace.
    std::function<RegistroTeste()> registro;
    // Code and field order of each item, in the order the check must add them. The order is empty
    // where the item concerns the record as a whole, as with 900080 and 900730 here. "02" is the
    // month, "03" the column, and the amounts start at "04". An empty list also means that the
    // check must return true.
    Itens esperados;
    // Runs on the row's own copy of the default statement before the check; null leaves the
    // defaults as they are.
    std::function<void(ValoresDemonstrativo&)> ajuste = nullptr;
    // Kept as text because some rows pass a version that is not a number, such as "ABC" or "2X0",
    // to reach the 900730 item.
    std::string versao = "240";
};

const std::string c14 = "00000000012345";  // a non-zero amount as the file holds it
// Fills all 14 characters of an amount without one digit. Such a field breaks the number format
// but reads as zero, so it gives the format item and does not trigger a rule that wants zero.
// "00000000001ABC" triggers both.
const std::string cLetras = "ABCDEFGHIJKLMN";

// Runs the tables below through the common entry point for line sheets. The amount with order n
// starts at offset 8 + 14 * (n - 4) of the record, so order 35 starts at 442. On most sheets here
// line L has order L + 3.
class FichaLinhaTeste : public ChecagemImportacaoTeste {
protected:
    // Order matters in the comparison: a check that finds the right faults in another sequence of
    // steps fails the row. The items found are printed on a mismatch.
    void executar(const std::vector<Caso>& casos) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // A fresh statement for each row, so that what one ajuste changes cannot reach the
            // next row.
            ValoresDemonstrativo d = demonstrativoPadrao();
            if (c.ajuste) c.ajuste(d);
            E_ListaPendenciasImportacao lista;
            const std::string tipo = tipoRegistroFicha(c.ficha);
            // 12 is just a record number that can be recognised again in the items; the loop below
            // checks that each item carries it together with the record type.
            const bool r = p.validarImportacaoFichaLinha(c.ficha, c.registro().texto(), d, 12, tipo, lista, c.versao);
            EXPECT_EQ(itens(lista), c.esperados) << mostrar(itens(lista));
            // The result must agree with the list: true exactly when no item is expected. A row
            // therefore cannot describe a check that reports an item and still accepts the record.
            EXPECT_EQ(r, c.esperados.empty());
            for (const auto& e : lista.Pendencias()) {
                EXPECT_EQ(e.valor->Registro(), 12);
                EXPECT_EQ(e.valor->TipoRegistro(), tipo);
            }
        }
    }
};

// Changes the regime alone; the other values stay as demonstrativoPadrao gives them. The text is
// captured by copy because the function runs later, when the argument is gone.
auto regime(std::string r) {
    return [r](ValoresDemonstrativo& d) { d.RegimeApuracao = r; };
}
// An empty r keeps the regime of the default statement, but e is written even when left out:
// classificacaoPJ("5") also sets TipoEntidade to "0".
auto classificacaoPJ(std::string q, std::string e = "0", std::string r = "") {
    return [=](ValoresDemonstrativo& d) {
        d.QualificacaoPJ = q;
        d.TipoEntidade = e;
        if (!r.empty()) d.RegimeApuracao = r;
    };
}

// A refused sheet does not stop the check: in regime 3 the wrong month is still reported after
// 900080. The remainder of 06A starts at order 37, offset 8 + 14 * 33 = 470, and takes 38
// characters; all zeros or "-" with 37 zeros pass, but a blank before 37 zeros does not. In the
// cut record 8 + 14 * 31 + 5 characters leave orders 4 to 34 whole and five characters of 35,
// hence items for 35, 36 and the remainder, which is tested first.
TEST_F(FichaLinhaTeste, QuadroECreditosNaoCumulativos) {
    executar({
        {"06A válido", "06A", [] { return registroLinha("06A", "05", "01").valor(23, "1,00"); }, {}},
        {"06A no regime cumulativo ainda é checado inteiro, na ordem dos passos", "06A",
         [] { return registroLinha("06A", "04", "01"); }, {{"900080", ""}, {"900120", "02"}}, regime("3")},
        {"coluna 04: só o item da coluna; a regra da coluna 03 não dispara", "06A",
         [] { return registroLinha("06A", "05", "04").valor(23, "1,00"); }, {{"900140", "03"}}},
        {"coluna 03, linha 20 com valor", "06A", [] { return registroLinha("06A", "05", "03").valor(23, "1,00"); },
         {{"900140", "23"}}},
        {"coluna 03, linha 20 com letras: só o campo numérico (lê zero)", "06A",
         [] { return registroLinha("06A", "05", "03").brutoValor(23, cLetras); }, {{"900140", "23"}}},
        {"coluna 03, onze dígitos e três letras: regra de zero e depois o campo", "06A",
         [] { return registroLinha("06A", "05", "03").brutoValor(23, "00000000001ABC"); },
         {{"900140", "23"}, {"900140", "23"}}},
        {"resto de brancos", "06A", [] { return registroLinha("06A", "05", "01").brutoValor(37, std::string(38, ' ')); },
         {{"900130", "37"}}},
        {"resto com um branco e 37 zeros", "06A",
         [] { return registroLinha("06A", "05", "01").brutoValor(37, " " + std::string(37, '0')); }, {{"900130", "37"}}},
        {"resto de 37 zeros e um 1", "06A",
         [] { return registroLinha("06A", "05", "01").brutoValor(37, std::string(37, '0') + "1"); }, {{"900130", "37"}}},
        {"resto \"-\" e 37 zeros passa", "06A",
         [] { return registroLinha("06A", "05", "01").brutoValor(37, "-" + std::string(37, '0')); }, {}},
        {"registro cortado: resto e campos incompletos", "06A",
         [] { return registroLinha("06A", "05", "01").cortar(8 + 14 * 31 + 5); },
         {{"900130", "37"}, {"900140", "35"}, {"900140", "36"}}},
        {"16A de isenta fechada de previdência", "16A", [] { return registroLinha("16A", "05", "01"); },
         {{"900080", ""}}, classificacaoPJ("6", "8")},
        {"16A de isenta de outro tipo", "16A", [] { return registroLinha("16A", "05", "01"); }, {},
         classificacaoPJ("6", "1")},
        {"06B sem a opção de créditos nas importações: um só 900080", "06B",
         [] { return registroLinha("06B", "05", "01"); }, {{"900080", ""}},
         [](ValoresDemonstrativo& d) {
             // Three values are changed together and one 900080 is expected: a check that added
             // one item for each ground of refusal would fail this row.
             d.RegimeApuracaoCreditosImportacao = "2";
             d.RegimeApuracao = "3";
             d.QualificacaoPJ = "2";
         }},
        {"06B no regime 0 recusa; 16B admite", "06B", [] { return registroLinha("06B", "05", "01"); }, {{"900080", ""}},
         regime("0")},
        {"16B no regime 0", "16B", [] { return registroLinha("16B", "05", "01"); }, {}, regime("0")},
        {"06B leiaute 130 escrito com 18 campos: linha 18 cai no resto", "06B",
         [] { return registroLinha("06B", "05", "01").valor(21, "1,00"); }, {{"900130", "21"}}, nullptr, "130"},
        {"06B leiaute 240 escrito com 17 campos passa", "06B", [] { return registroLinha("06B", "05", "01"); }, {}},
        {"06B leiaute 130, coluna 03: linha 14 é o campo 16", "06B",
         [] { return registroLinha("06B", "05", "03").valor(16, "1,00"); }, {{"900140", "16"}}, nullptr, "130"},
        {"06B leiaute 240, coluna 03: linha 14 é o campo 17", "06B",
         [] { return registroLinha("06B", "05", "03").valor(16, "1,00").valor(17, "1,00"); }, {{"900140", "17"}}},
        {"06B leiaute 240: o campo 21 é testado depois do resto", "06B",
         [] { return registroLinha("06B", "05", "01").brutoValor(21, cLetras).brutoValor(22, "1"); },
         {{"900130", "22"}, {"900140", "21"}}},
        {"06B com versão que não é número: os itens dos passos já feitos e 900730", "06B",
         [] { return registroLinha("06B", "04", "05"); }, {{"900120", "02"}, {"900140", "03"}, {"900730", ""}},
         nullptr, "ABC"},
    });
}

TEST_F(FichaLinhaTeste, ContribuicoesNaoCumulativas) {
    executar({
        {"07A coluna 01 com a linha 12", "07A", [] { return registroLinha("07A", "05", "01").valor(15, "1,00"); },
         {{"900140", "15"}}},
        {"17A: a mesma posição é resto", "17A", [] { return registroLinha("17A", "05", "01").valor(15, "1,00"); },
         {{"900130", "15"}}},
        {"07A coluna 02 com as linhas 3 a 12: nove itens antes dos campos", "07A",
         [] {
             // Order 04 is malformed but comes last in the expected list, because on this sheet
             // the column rule runs before the format test of the amounts.
             auto r = registroLinha("07A", "05", "02").brutoValor(4, cLetras);
             for (int o = 6; o <= 15; ++o) r.valor(o, "1,00");
             return r;
         },
         {{"900140", "06"}, {"900140", "07"}, {"900140", "08"}, {"900140", "09"}, {"900140", "10"}, {"900140", "11"},
          {"900140", "12"}, {"900140", "13"}, {"900140", "14"}, {"900140", "04"}}},
        {"07B coluna 03: linhas 3, 7 e 16 podem ter valor", "07B",
         [] { return registroLinha("07B", "05", "03").valor(6, "1,00").valor(10, "1,00").valor(19, "1,00"); }, {},
         regime("2")},
        {"07B coluna 03: linhas 8 a 15 zeradas", "07B",
         [] { return registroLinha("07B", "05", "03").valor(11, "1,00").valor(18, "1,00"); },
         {{"900140", "11"}, {"900140", "18"}}, regime("2")},
        {"17B no regime 1", "17B", [] { return registroLinha("17B", "05", "01"); }, {{"900080", ""}},
         classificacaoPJ("3", "0", "1")},
        {"07A no regime 2", "07A", [] { return registroLinha("07A", "05", "01"); }, {{"900080", ""}}, regime("2")},
        {"17A de isenta aberta de previdência", "17A", [] { return registroLinha("17A", "05", "01"); },
         {{"900080", ""}}, classificacaoPJ("6", "7")},
        {"17A de isenta de outro tipo", "17A", [] { return registroLinha("17A", "05", "01"); }, {},
         classificacaoPJ("6", "1")},
        {"coluna \"1 \": só a coluna e os campos", "07A",
         [] { return registroLinha("07A", "05", "01").bruto("Coluna", "1 ").valor(6, "1,00").brutoValor(5, "X"); },
         {{"900140", "03"}, {"900140", "05"}}},
    });
}

TEST_F(FichaLinhaTeste, ContribuicoesCumulativasEEspeciais) {
    executar({
        {"08A de PJ em geral no regime 3", "08A", [] { return registroLinha("08A", "05", "03").valor(16, "9,99"); }, {},
         regime("3")},
        {"18A no regime 1: um só 900080", "18A", [] { return registroLinha("18A", "05", "01"); }, {{"900080", ""}},
         classificacaoPJ("3", "0", "1")},
        {"08C de isenta aberta de previdência", "08C", [] { return registroLinha("08C", "05", "01"); },
         {{"900080", ""}}, classificacaoPJ("6", "7")},
        {"18C de imune", "18C", [] { return registroLinha("18C", "05", "01"); }, {{"900080", ""}},
         classificacaoPJ("5")},
        {"08C de isenta fechada de previdência", "08C", [] { return registroLinha("08C", "05", "01"); }, {},
         classificacaoPJ("6", "8", "0")},
        {"08B de instituição financeira", "08B", [] { return registroLinha("08B", "05", "01"); }, {},
         classificacaoPJ("3", "0", "0")},
        {"08B de corretora", "08B", [] { return registroLinha("08B", "05", "01"); }, {{"900080", ""}},
         classificacaoPJ("2", "0", "0")},
        {"08A coluna 01 com a linha 13", "08A", [] { return registroLinha("08A", "05", "01").valor(16, "1,00"); },
         {{"900140", "16"}}, regime("3")},
        {"18A: a mesma posição é resto", "18A", [] { return registroLinha("18A", "05", "01").valor(16, "1,00"); },
         {{"900130", "16"}}, regime("3")},
        {"08A coluna 02 com as linhas 5 a 12", "08A",
         [] {
             auto r = registroLinha("08A", "05", "02");
             for (int o = 8; o <= 15; ++o) r.valor(o, "1,00");
             return r;
         },
         {{"900140", "08"}, {"900140", "09"}, {"900140", "10"}, {"900140", "11"}, {"900140", "12"}, {"900140", "13"},
          {"900140", "14"}, {"900140", "15"}},
         regime("3")},
        {"08A coluna 04", "08A", [] { return registroLinha("08A", "05", "04").valor(7, "1,00"); }, {{"900140", "03"}},
         regime("3")},
        {"\"-\" e treze zeros lê zero", "08A", [] { return registroLinha("08A", "05", "01").brutoValor(7, "-0000000000000"); },
         {}, regime("3")},
    });
}

// The hand-back of 08A and 08B to the 15A check: only records the check accepted hand back.
TEST_F(FichaLinhaTeste, DevolucaoDosValores08AE08B) {
    // The statement, the list and the two hand-back texts are shared by the calls below, so a call
    // that wrongly wrote to its hand-back would show in the next comparison.
    ValoresDemonstrativo d = demonstrativoPadrao();
    d.RegimeApuracao = "3";
    E_ListaPendenciasImportacao lista;
    std::string v08A, v08B;

    EXPECT_TRUE(p.validarImportacaoFicha08A(registroLinha("08A", "05", "03").valor(16, "150,00").texto(), d, 5, "R08A", lista, v08A));
    // The amount comes back as the record holds it, 14 digits in cents: 150,00 becomes
    // 00000000015000.
    EXPECT_EQ(v08A, "00000000015000");
    // Column 01 hands nothing back.
    EXPECT_TRUE(p.validarImportacaoFicha08A(registroLinha("08A", "05", "01").texto(), d, 6, "R08A", lista, v08A));
    // The earlier value is still there: the check leaves the text untouched when it has nothing to
    // hand back, and does not clear it.
    EXPECT_EQ(v08A, "00000000015000");
    // A refused record (another month) hands nothing back.
    EXPECT_FALSE(p.validarImportacaoFicha08A(registroLinha("08A", "04", "03").valor(16, "1,00").texto(), d, 7, "R08A", lista, v08A));
    EXPECT_EQ(v08A, "00000000015000");
    // Nor does one cut before line 13.
    EXPECT_FALSE(p.validarImportacaoFicha08A(registroLinha("08A", "05", "03").cortar(150).texto(), d, 8, "R08A", lista, v08A));
    EXPECT_EQ(v08A, "00000000015000");

    // 08B is admitted for this qualification and regime, as a row of the table above shows, so the
    // next refusal comes from the blank amount alone.
    d.QualificacaoPJ = "3";
    d.RegimeApuracao = "0";
    // Order 31 is the amount 08B hands back. Fourteen blanks are not a valid number, so the record
    // is refused and the text stays empty.
    EXPECT_FALSE(p.validarImportacaoFicha08B(registroLinha("08B", "05", "01").brutoValor(31, std::string(14, ' ')).texto(), d, 9,
                                             "R08B", lista, v08B));
    EXPECT_EQ(v08B, "");
    // Only the last item is compared because the list still holds those of the refused 08A
    // records.
    EXPECT_EQ(itens(lista).back(), (std::pair<std::string, std::string>{"900140", "31"}));
    EXPECT_TRUE(p.validarImportacaoFicha08B(registroLinha("08B", "05", "01").valor(31, "7,00").texto(), d, 10, "R08B", lista, v08B));
    EXPECT_EQ(v08B, "00000000000700");
}

// On 15A and 25A the layout version decides which lines a rule covers, so the same record is run
// under 240 and 130. Items come grouped by rule and in the rule's own line order, not by position:
// under 130 the 900540 items run 04, 05, 07, 09, 06, 08. Neither a wrong column nor a refused
// regime stops the rules that follow, as the two rows ending in 900550 show.
TEST_F(FichaLinhaTeste, ResumosCumulativos) {
    auto linhas1a8 = [] {
        auto r = registroLinha("15A", "05", "01");
        for (int o = 4; o <= 11; ++o) r.valor(o, "1,00");
        return r;
    };
    executar({
        {"15A imune, 240: 900540 nas linhas 1, 2, 4, 6, 7, 8 e 900545 nas 2 e 4", "15A", linhas1a8,
         {{"900540", "04"}, {"900540", "05"}, {"900540", "07"}, {"900540", "09"}, {"900540", "10"}, {"900540", "11"},
          {"900545", "05"}, {"900545", "07"}},
         classificacaoPJ("5", "1", "3")},
        {"15A imune, 130: 900540 nas linhas 1 a 6 e 900545 nas 2 e 3", "15A", linhas1a8,
         {{"900540", "04"}, {"900540", "05"}, {"900540", "07"}, {"900540", "09"}, {"900540", "06"}, {"900540", "08"},
          {"900545", "05"}, {"900545", "06"}},
         classificacaoPJ("5", "1", "3"), "130"},
        {"15A PJ em geral cumulativa, 240: linha 22 zerada passa sem 08A/08B", "15A",
         [] { return registroLinha("15A", "05", "01"); }, {}, regime("3")},
        {"15A PJ em geral, linha 22 sem valor 08A ou 08B", "15A",
         [] { return registroLinha("15A", "05", "01").valor(25, "1,00"); }, {{"900550", "25"}}, regime("3")},
        {"15A isenta fechada de previdência, 240", "15A",
         [] {
             auto r = registroLinha("15A", "05", "01");
             for (int o : {5, 6, 7, 8, 25}) r.valor(o, "1,00");
             return r;
         },
         {{"900545", "05"}, {"900545", "07"}, {"900555", "25"}, {"900548", "06"}, {"900548", "08"}},
         classificacaoPJ("6", "8", "3")},
        {"15A isenta fechada de previdência, 130", "15A",
         [] {
             auto r = registroLinha("15A", "05", "01");
             for (int o : {5, 6, 23, 24, 25}) r.valor(o, "1,00");
             return r;
         },
         {{"900545", "05"}, {"900545", "06"}, {"900555", "23"}, {"900548", "24"}, {"900548", "25"}},
         classificacaoPJ("6", "8", "3"), "130"},
        {"15A coluna 02: 900140 na coluna e ainda as regras", "15A",
         [] { return registroLinha("15A", "05", "02").valor(25, "1,00"); }, {{"900140", "03"}, {"900550", "25"}},
         regime("3")},
        {"15A de PJ em geral no regime 2: um 900080 e ainda a regra 3", "15A",
         [] { return registroLinha("15A", "05", "01").valor(25, "1,00"); }, {{"900080", ""}, {"900550", "25"}},
         regime("2")},
        {"25A corretora, 240: linhas 2 a 5", "25A",
         [] {
             auto r = registroLinha("25A", "05", "01");
             for (int o : {5, 6, 7, 8, 23, 24}) r.valor(o, "1,00");
             return r;
         },
         {{"900548", "05"}, {"900548", "06"}, {"900548", "07"}, {"900548", "08"}}, classificacaoPJ("2", "0", "3")},
        {"25A corretora, 130: linhas 2, 3, 20 e 21", "25A",
         [] {
             auto r = registroLinha("25A", "05", "01");
             for (int o : {5, 6, 7, 8, 23, 24}) r.valor(o, "1,00");
             return r;
         },
         {{"900548", "05"}, {"900548", "06"}, {"900548", "23"}, {"900548", "24"}}, classificacaoPJ("2", "0", "3"),
         "130"},
        {"25A imune: nenhuma regra", "25A",
         [] { return registroLinha("25A", "05", "01").valor(5, "1,00"); }, {}, classificacaoPJ("5", "1", "3")},
        {"25A isenta listada fora do regime cumulativo", "25A", [] { return registroLinha("25A", "05", "01"); },
         {{"900080", ""}}, classificacaoPJ("6", "9", "1")},
    });
}

// Calls the 15A check directly, because the table runner has no way to pass the values handed back
// by 08A and 08B.
TEST_F(FichaLinhaTeste, ComparacaoDoResumo15AComOsValoresDevolvidos) {
    ValoresDemonstrativo d = demonstrativoPadrao();
    d.QualificacaoPJ = "4";
    d.RegimeApuracao = "0";
    const std::string r240 = registroLinha("15A", "05", "01").valor(25, "150,00");
    // Under 130 the compared amount sits in order 23, not 25, so each layout needs its own record.
    const std::string r130 = registroLinha("15A", "05", "01").valor(23, "150,00");
    struct Par {
        std::string v08A, v08B, versao, registro;
        bool passa;
    };
    // One equal value is enough, whichever of the two sheets it comes from, and the other may be
    // empty. The third pair is one cent off, 15001 against 15000, and fails; with both empty a
    // non-zero amount fails too.
    for (const auto& c : std::vector<Par>{{"00000000015000", "", "240", r240, true},
                                          {"", "00000000015000", "240", r240, true},
                                          {"00000000015001", "00000000000000", "240", r240, false},
                                          {"", "00000000015000", "130", r130, true},
                                          {"", "", "130", r130, false}}) {
        E_ListaPendenciasImportacao lista;
        EXPECT_EQ(p.validarImportacaoFicha15A(c.registro, d, 3, "R15A", lista, c.v08A, c.v08B, c.versao), c.passa)
            << c.v08A << "/" << c.v08B << " " << c.versao;
    }
}

// On 15B the format test of the amounts runs before the column rules, the reverse of 07A:
// "0000000000001A" in order 04 gives 900140 and then 900570. Blanks there read as zero and give
// only the first. The reserved part starts at order 36, offset 8 + 14 * 32 = 456, and has 52
// characters. A version that is not a number matters only if a rule that depends on the layout is
// reached, so qualification "2" passes with "X".
TEST_F(FichaLinhaTeste, ResumoNaoCumulativo15B) {
    auto isenta = classificacaoPJ("6", "9", "1");
    executar({
        {"válido", "15B", [] { return registroLinha("15B", "05", "01"); }, {}},
        {"campo 29 com valor, PJ em geral", "15B", [] { return registroLinha("15B", "05", "01").valor(29, "1,00"); },
         {{"900560", "29"}}},
        {"leiaute 130: o campo 29 passa, 27 e 32 não", "15B",
         [] { return registroLinha("15B", "05", "01").valor(29, "1,00").valor(27, "1,00").valor(32, "1,00"); },
         {{"900560", "27"}, {"900560", "32"}}, nullptr, "130"},
        {"coluna 02, isenta listada, campo 04", "15B", [] { return registroLinha("15B", "05", "02").valor(4, "1,00"); },
         {{"900570", "04"}}, isenta},
        {"isenta de tipo 1 ou corretora: nenhuma regra de coluna", "15B",
         [] { return registroLinha("15B", "05", "02").valor(4, "1,00").valor(12, "1,00"); }, {},
         classificacaoPJ("6", "1", "1")},
        {"coluna 03: só a coluna e os campos", "15B",
         [] { return registroLinha("15B", "05", "03").valor(29, "1,00").brutoValor(30, "X"); },
         {{"900140", "03"}, {"900140", "30"}}},
        {"regime 3", "15B", [] { return registroLinha("15B", "05", "01"); }, {{"900080", ""}}, regime("3")},
        {"mês 05 em demonstrativo de junho", "15B", [] { return registroLinha("15B", "05", "01"); }, {{"900120", "02"}},
         [](ValoresDemonstrativo& d) { d.MesAno = "200906"; }},
        {"reservado de brancos: um só 900130", "15B",
         [] { return registroLinha("15B", "05", "01").brutoValor(36, std::string(52, ' ')); }, {{"900130", "36"}}},
        {"reservado de 51 zeros e um 1", "15B",
         [] { return registroLinha("15B", "05", "01").brutoValor(36, std::string(51, '0') + "1"); }, {{"900130", "36"}}},
        {"isenta, coluna 01, campo 04 com treze dígitos e uma letra", "15B",
         [] { return registroLinha("15B", "05", "01").brutoValor(4, "0000000000001A"); },
         {{"900140", "04"}, {"900570", "04"}}, isenta},
        {"isenta, coluna 01, campo 04 de brancos lê zero", "15B",
         [] { return registroLinha("15B", "05", "01").brutoValor(4, std::string(14, ' ')); }, {{"900140", "04"}}, isenta},
        {"muitas faltas na ordem dos passos", "15B",
         [] {
             // The faults are written in another order than the expected items, so the row proves
             // the sequence of steps: regime, month, reserved part, format, column rules. Order 05
             // gives only the format item because "X" reads as zero, while order 07 holds one cent
             // and breaks the column rule.
             return registroLinha("15B", "04", "01")
                 .brutoValor(36, std::string(52, ' '))
                 .bruto("Coluna", "01")
                 .brutoValor(5, "X")
                 .brutoValor(7, "00000000000001")
                 .valor(9, "1,00");
         },
         {{"900080", ""}, {"900120", "02"}, {"900130", "36"}, {"900140", "05"}, {"900570", "07"}, {"900570", "09"}},
         [](ValoresDemonstrativo& d) {
             // Same qualification and entity type as isenta, but regime 3 in place of 1 adds the
             // 900080 that opens the list.
             d.QualificacaoPJ = "6";
             d.TipoEntidade = "9";
             d.RegimeApuracao = "3";
         }},
        {"versão que não é número quando uma regra de leiaute é alcançada", "15B",
         [] { return registroLinha("15B", "05", "01"); }, {{"900730", ""}}, nullptr, "X"},
        {"versão que não é número sem regra de leiaute a alcançar", "15B",
         [] { return registroLinha("15B", "05", "01"); }, {}, classificacaoPJ("2", "0", "1"), "X"},
    });
}

// Here the layout is consulted for any record in column 01 or 02, so a version that is not a
// number fails all of them, unlike on 15B. Under 130 a malformed, non-zero order 32 gives two
// identical items, one from the column rule and one from the format test. In column 02 order 12 is
// tested before 06 and 07. The reserved part starts at order 35, offset 442, and has 66
// characters.
TEST_F(FichaLinhaTeste, ResumoNaoCumulativo25B) {
    executar({
        {"coluna 01, 240, campo 29: para qualquer enquadramento", "25B",
         [] { return registroLinha("25B", "05", "01").valor(29, "1,00"); }, {{"900565", "29"}},
         classificacaoPJ("3", "0", "2")},
        {"coluna 01, 130: 29 passa, 31 bem formado dá 900140", "25B",
         [] { return registroLinha("25B", "05", "01").valor(29, "1,00").valor(31, "1,00"); }, {{"900140", "31"}},
         nullptr, "130"},
        {"coluna 01, 130: campo 32 malformado e não zero dá dois itens", "25B",
         [] { return registroLinha("25B", "05", "01").brutoValor(32, "0000000000001A"); },
         {{"900140", "32"}, {"900140", "32"}}, nullptr, "130"},
        {"coluna 02, 130: 12 dá 900566, 06 dá 900140", "25B",
         [] { return registroLinha("25B", "05", "02").valor(12, "1,00").valor(6, "1,00"); },
         {{"900566", "12"}, {"900140", "06"}}, nullptr, "130"},
        {"coluna 02, 240: 12 antes de 07", "25B",
         [] { return registroLinha("25B", "05", "02").valor(7, "1,00").valor(12, "1,00"); },
         {{"900566", "12"}, {"900566", "07"}}},
        {"reservado de 66 zeros passa; o campo em 442 não é valor", "25B",
         [] { return registroLinha("25B", "05", "01").brutoValor(35, "00000000000000"); }, {}},
        {"reservado com número não zero", "25B",
         [] { return registroLinha("25B", "05", "01").brutoValor(35, std::string(65, '0') + "5"); }, {{"900130", "35"}}},
        {"coluna 03", "25B", [] { return registroLinha("25B", "05", "03").valor(29, "1,00"); }, {{"900140", "03"}}},
        {"versão que não é número: toda coluna 01 ou 02 falha", "25B", [] { return registroLinha("25B", "05", "02"); },
         {{"900730", ""}}, nullptr, "2X0"},
    });
}

// A sheet code without a check must end as one 900730 item and a false result. An exception
// leaving the call would fail the test.
TEST_F(FichaLinhaTeste, FichaSemChecagemDaUmaFalhaInesperadaSoDoRegistro) {
    E_ListaPendenciasImportacao lista;
    EXPECT_FALSE(p.validarImportacaoFichaLinha("99X", "R99X", demonstrativoPadrao(), 4, "R99X", lista));
    EXPECT_EQ(itens(lista), (Itens{{"900730", ""}}));
}

}  // namespace
