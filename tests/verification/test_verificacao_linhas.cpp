// The checks of the line-and-column calculation sheets, case by case. Every family runs the same
// cases on both twins: a statement of a classification that has both sheets, a clean base state
// written through the engine, then the case's writes (on both twins, PIS/Pasep first, so the
// lines the Cofins sheet carries follow) and typed-over values (on the sheet under test only,
// as a difference to what the engine computed). Each case names the exact ordered items of the
// sheet under test and the flags of its month.

#include <gtest/gtest.h>

#include "DemonstrativoPerfil.h"
#include "verification/DespachoVerificacao.h"
#include "verification/VerificacaoLinhas.h"

// Expected items name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {
namespace {

using teste::Classificacao;
using teste::DemonstrativoPerfil;
using teste::ItemEsperado;

// The twin sheets a step is meant for; aplicar in executar decides what that means for each kind
// of step.
enum class Em { Ambos, Pis, Cofins };
// One write to a sheet. An 'S' step reads the cell at the moment it runs, so the 'E' steps that
// feed the cell must come before it. After 1000 on L12/C01 the PIS/Pasep credit is 16,50, and an
// 'S' of "0,01" on L15/C01 types 16,51. An 'S' of "0" types the computed value itself.
struct Passo {
    char tipo;             // 'E': write this value; 'S': type over with this difference to the current value
    std::string endereco;  // "L12/C01" on the family's sheets
    std::string valor;
    Em em = Em::Ambos;     // 'E' on both twins (PIS/Pasep first) or one; 'S' on the sheet under test
};
// Holds just what differs between items of one case; executar adds the sheet and the month.
struct Item {
    std::string codigo;
    int coluna;
    int linha;  // as the item shows it: the rule's line, or the message's default line
};
// One scenario with separate expectations per twin, because codes and flags differ and because
// differences in carried lines concern the Cofins sheet alone. The items must be listed in the
// order the check reports them. An empty flag list means that the month has no flag set.
struct CasoLinhas {
    std::string nome;
    std::vector<Passo> passos;
    std::vector<Item> pis, cofins;
    std::vector<int> flagsPis, flagsCofins;
};
// The tests fill this and the structs above by position, with nested braces. Adding or moving a
// field therefore shifts the meaning of the values in all the tables below.
struct FamiliaTeste {
    std::string pis, cofins;
    Classificacao classificacao;
    // Written again for each case, before the case's own steps, which may overwrite it.
    std::vector<Passo> base;  // a clean sheet: no item
    std::vector<CasoLinhas> casos;
};

// The list covers this month alone, so its flags are found at position 1.
constexpr int cMES = 3;  // a monthly statement of March

// Runs each family once per twin. The parameter selects the sheet under test, the expectations to
// use and the steps that apply.
class VerificacaoLinhas : public testing::TestWithParam<Gemeo> {
protected:
    // Plays each case of the family on a statement of its own, runs the check of one sheet and
    // compares the items and flags. A failed EXPECT lets the remaining cases run, while a failed
    // ASSERT in this body ends the family.
    void executar(const FamiliaTeste& familia) {
        const bool cofins = GetParam() == Gemeo::Cofins;
        const std::string& numero = cofins ? familia.cofins : familia.pis;
        for (const CasoLinhas& caso : familia.casos) {
            // All the cases share one test, so this trace is what tells which of them failed.
            SCOPED_TRACE(numero + ": " + caso.nome);
            // A new statement per case, so that no typed-over value reaches the next one.
            DemonstrativoPerfil demo(familia.classificacao, {cMES});
            auto aplicar = [&](const Passo& p) {
                // A step reserved for the other twin is dropped, even though an 'E' step for both
                // would write that twin too. This keeps the payroll lines, which exist for
                // PIS/Pasep, out of the Cofins runs.
                if ((p.em == Em::Pis && cofins) || (p.em == Em::Cofins && !cofins)) return;
                if (p.tipo == 'E') {
                    // The PIS/Pasep sheet is written in the Cofins runs as well, because the
                    // carried Cofins lines are compared with it. In a PIS/Pasep run the Cofins
                    // sheet is left alone.
                    if (p.em != Em::Cofins) {
                        ASSERT_TRUE(demo.escrever("F" + familia.pis + "/" + p.endereco, p.valor)) << p.endereco;
                    }
                    if (cofins) {
                        // The same value is then written on the Cofins sheet, which also covers
                        // the lines that are not carried.
                        ASSERT_TRUE(demo.escrever("F" + familia.cofins + "/" + p.endereco, p.valor)) << p.endereco;
                    }
                } else {
                    const std::string e = "F" + numero + "/" + p.endereco;
                    // The difference is added to whatever the engine holds now and written back
                    // with two decimals: 76,00 with "-0,01" becomes 75,99. The expected amounts
                    // thus need not be repeated in the tables.
                    const Decimal novo = *Decimal::ler(demo.ler(e)) + *Decimal::ler(p.valor);
                    ASSERT_TRUE(demo.escrever(e, novo.formatar(2)));
                }
            };
            // Base first, then case: a case clears the base by writing "0" over it.
            for (const Passo& p : familia.base) aplicar(p);
            for (const Passo& p : caso.passos) aplicar(p);

            E_ListaPendencias lista;
            // The month range is set before the list goes to the context, with the same month as
            // first and last.
            lista.atribuirMesInicialEFinal(std::to_string(cMES), std::to_string(cMES));
            auto servico = teste::servicoVerificacao();
            ContextoVerificacao contexto(*servico, demo.dados(), lista);
            const DespachoFicha* despacho = despachoDaFicha(numero);
            ASSERT_TRUE(despacho && despacho->verificar);
            // Calls the check of this one sheet directly instead of verifying the whole statement,
            // so items of other sheets cannot mix with the expected ones.
            despacho->verificar(demo.ficha(numero), contexto);

            std::vector<ItemEsperado> esperados;
            for (const Item& i : cofins ? caso.cofins : caso.pis)
                esperados.push_back({i.codigo, numero, cMES, i.coluna, i.linha});
            // Compares complete lists: an extra item, a missing one or a different order fails the
            // case.
            EXPECT_EQ(teste::itensDa(lista), esperados);
            EXPECT_EQ(teste::parametrosDo(lista, 1), cofins ? caso.flagsCofins : caso.flagsPis);
        }
    }
    // Created before the test body runs and kept until it ends, so it is in place before any
    // DemonstrativoPerfil is built. The plain test at the end does the same with a local variable.
    teste::ProgramaDistribuido mPrograma;
};

// Names the runs by twin, so that each family can be run for one sheet on its own.
INSTANTIATE_TEST_SUITE_P(Gemeos, VerificacaoLinhas, testing::Values(Gemeo::Pis, Gemeo::Cofins),
                         [](const auto& info) { return info.param == Gemeo::Pis ? "Pis" : "Cofins"; });

// Credits on domestic acquisitions: line 15 = line 14 × 1,65 % (PIS/Pasep: 1000,00 gives 16,50)
// or × 7,6 % (Cofins: 76,00); lines 24, 29, 33 balances; Cofins carries lines 01 to 11.
TEST_P(VerificacaoLinhas, ApuracaoMercadoInterno) {
    executar({"06A", "16A", teste::cGERAL_NAO_CUMULATIVO, {}, {
        {"credit of column 01 one cent above its calculation",
         {{'E', "L12/C01", "1000"}, {'S', "L15/C01", "0,01"}},
         {{"060010", 1, 15}}, {{"160010", 1, 15}}, {1}, {62}},
        {"credit of column 02 one cent above its calculation",
         {{'E', "L12/C02", "1000"}, {'S', "L15/C02", "0,01"}},
         {{"060015", 2, 15}}, {{"160015", 2, 15}}, {2}, {63}},
        {"credit of column 03 one cent above its calculation",
         {{'E', "L12/C03", "1000"}, {'S', "L15/C03", "0,01"}},
         {{"060018", 3, 15}}, {{"160018", 3, 15}}, {3}, {64}},
        {"credit equal to its calculation", {{'E', "L12/C02", "1000"}, {'S', "L15/C02", "0"}}, {}, {}, {}, {}},
        {"credit one cent below its calculation", {{'E', "L12/C02", "1000"}, {'S', "L15/C02", "-0,01"}},
         {}, {}, {}, {}},
        {"credit typed well below its calculation", {{'E', "L12/C02", "1000"}, {'S', "L15/C02", "-10"}},
         {}, {}, {}, {}},
        {"balance of line 24 one cent below zero", {{'E', "L23/C01", "0,01"}},
         {{"060020", 1, 24}}, {{"160020", 1, 24}}, {}, {}},
        {"balance of line 24 at zero and one cent above", {{'E', "L16/C01", "0,01"}, {'E', "L23/C01", "0,01"},
                                                           {'E', "L16/C02", "0,01"}},
         {}, {}, {}, {}},
        {"balance of line 29 negative in column 03", {{'E', "L28/C03", "0,01"}},
         {{"060030", 3, 29}}, {{"160030", 3, 29}}, {}, {}},
        {"balance of line 33 negative in column 02", {{'E', "L32/C02", "0,01"}},
         {{"060040", 2, 33}}, {{"160040", 2, 33}}, {}, {}},
        {"a column's items in rule order, before the next column's",
         {{'E', "L12/C01", "1000"}, {'E', "L12/C02", "1000"}, {'S', "L15/C01", "0,01"}, {'S', "L15/C02", "0,01"},
          {'E', "L23/C01", "100"}},
         {{"060010", 1, 15}, {"060020", 1, 24}, {"060015", 2, 15}},
         {{"160010", 1, 15}, {"160020", 1, 24}, {"160015", 2, 15}}, {1, 2}, {62, 63}},
        {"carried line 05 of column 03 typed one cent above", {{'E', "L05/C03", "100"}, {'S', "L05/C03", "0,01"}},
         {}, {{"000015", 3, 5}}, {}, {43}},
        {"carried line 05 of column 03 typed one cent below", {{'E', "L05/C03", "100"}, {'S', "L05/C03", "-0,01"}},
         {}, {{"000015", 3, 5}}, {}, {43}},
        {"carried line typed over with the same value", {{'E', "L05/C03", "100"}, {'S', "L05/C03", "0"}},
         {}, {}, {}, {}},
        {"two carried lines of column 01, in line order",
         {{'E', "L02/C01", "10"}, {'E', "L07/C01", "20"}, {'S', "L07/C01", "1"}, {'S', "L02/C01", "0,01"}},
         {}, {{"000015", 1, 2}, {"000015", 1, 7}}, {}, {32, 47}},
    }});
}

// Credits on imports: line 10 = line 09 × 1,65 % or 7,6 %; line 18 balance; Cofins carries
// lines 01 to 07.
TEST_P(VerificacaoLinhas, ApuracaoImportacao) {
    executar({"06B", "16B", teste::cGERAL_NAO_CUMULATIVO, {}, {
        {"credit of column 01 one cent above its calculation", {{'E', "L08/C01", "1000"}, {'S', "L10/C01", "0,01"}},
         {{"061010", 1, 10}}, {{"161010", 1, 10}}, {4}, {86}},
        {"credit of column 02 one cent above its calculation", {{'E', "L08/C02", "1000"}, {'S', "L10/C02", "0,01"}},
         {{"061015", 2, 10}}, {{"161015", 2, 10}}, {5}, {87}},
        {"credit of column 03 one cent above its calculation", {{'E', "L08/C03", "1000"}, {'S', "L10/C03", "0,01"}},
         {{"061018", 3, 10}}, {{"161018", 3, 10}}, {6}, {88}},
        {"credit equal to and one cent below its calculation",
         {{'E', "L08/C01", "1000"}, {'E', "L08/C03", "1000"}, {'S', "L10/C03", "-0,01"}}, {}, {}, {}, {}},
        {"balance of line 18 one cent below zero", {{'E', "L17/C02", "0,01"}},
         {{"061020", 2, 18}}, {{"161020", 2, 18}}, {}, {}},
        {"balance of line 18 at zero", {{'E', "L11/C02", "0,01"}, {'E', "L17/C02", "0,01"}}, {}, {}, {}, {}},
        {"carried line 07 of column 01 differs", {{'E', "L07/C01", "50"}, {'S', "L07/C01", "0,01"}},
         {}, {{"000015", 1, 7}}, {}, {83}},
        {"carried line 01 of column 03 differs", {{'E', "L01/C03", "50"}, {'S', "L01/C03", "-0,01"}},
         {}, {{"000015", 3, 1}}, {}, {67}},
    }});
}

// Total incidence: contribution of lines 01 and 02 = base × 1,65 % (PIS/Pasep: 1000,00 gives
// 16,50) or × 7,6 % (Cofins: 76,00); line 12 × 1 % on PIS/Pasep only.
TEST_P(VerificacaoLinhas, IncidenciaTotal) {
    executar({"07A", "17A", teste::cGERAL_NAO_CUMULATIVO, {{'E', "L01/C01", "1000"}, {'E', "L01/C02", "1000"}}, {
        {"no revenue in the month", {{'E', "L01/C02", "0"}, {'E', "L01/C01", "0"}},
         {{"070010", 1, 0}}, {{"170010", 1, 0}}, {}, {}},
        {"one cent of revenue", {{'E', "L01/C02", "0,01"}, {'E', "L01/C01", "0,01"}}, {}, {}, {}, {}},
        {"revenue of line 01 without base", {{'E', "L01/C02", "0"}}, {{"070020", 2, 1}}, {{"170020", 2, 1}}, {}, {}},
        {"revenue of line 01 with one cent of base", {{'E', "L01/C02", "0,01"}}, {}, {}, {}, {}},
        {"revenue of line 02 without base", {{'E', "L02/C01", "500"}}, {{"070030", 2, 2}}, {{"170030", 2, 2}}, {}, {}},
        {"base of line 01 one cent above the revenue", {{'E', "L01/C02", "1000,01"}},
         {{"070065", 2, 1}}, {{"170065", 2, 1}}, {}, {}},
        {"base of line 01 one cent below the revenue", {{'E', "L01/C02", "999,99"}}, {}, {}, {}, {}},
        {"bases of lines 01 and 02 above the revenue, in line order",
         {{'E', "L02/C01", "100"}, {'E', "L02/C02", "100,01"}, {'E', "L01/C02", "1000,01"}},
         {{"070065", 2, 1}, {"070065", 2, 2}}, {{"170065", 2, 1}, {"170065", 2, 2}}, {}, {}},
        {"contribution of line 01 one cent below its calculation", {{'S', "L01/C03", "-0,01"}},
         {{"070040", 3, 1}}, {{"170040", 3, 1}}, {7}, {90}},
        {"contribution of line 01 equal to and one cent above its calculation", {{'S', "L01/C03", "0,01"}},
         {}, {}, {}, {}},
        {"contribution of line 02 one cent below its calculation",
         {{'E', "L02/C01", "100"}, {'E', "L02/C02", "100"}, {'S', "L02/C03", "-0,01"}},
         {{"070050", 3, 2}}, {{"170050", 3, 2}}, {8}, {92}},
        {"contribution on the payroll one cent below its calculation",
         {{'E', "L12/C02", "1000", Em::Pis}, {'S', "L12/C03", "-0,01", Em::Pis}},
         {{"070060", 3, 12}}, {}, {9}, {}},
        {"carried revenue of line 05 differs", {{'E', "L05/C01", "10"}, {'S', "L05/C01", "0,01", Em::Cofins}},
         {}, {{"000015", 1, 5}}, {}, {}},
        {"carried base of line 02 differs",
         {{'E', "L02/C01", "100"}, {'E', "L02/C02", "100"}, {'S', "L02/C02", "-0,01", Em::Cofins}},
         {}, {{"000015", 2, 2}}, {}, {91}},
        {"carried base of line 01 differs", {{'S', "L01/C02", "-0,01", Em::Cofins}}, {}, {{"000015", 2, 1}}, {}, {89}},
        {"no revenue: the sum's item, then the carried lines of the same column",
         {{'E', "L01/C02", "0"}, {'E', "L01/C01", "0"}, {'S', "L05/C01", "-0,01", Em::Cofins},
          {'S', "L06/C01", "0,01", Em::Cofins}},
         {{"070010", 1, 0}}, {{"170010", 1, 0}, {"000015", 1, 5}, {"000015", 1, 6}}, {}, {}},
    }});
}

// Partial incidence: contribution of lines 01 and 02 at 1,65 % or 7,6 %, lines 04 to 06 at
// 0,65 % (PIS/Pasep: 1000,00 gives 6,50) or 3 % (Cofins: 30,00); line 07 their sum; line 16 at
// 1 % on PIS/Pasep only.
TEST_P(VerificacaoLinhas, IncidenciaParcial) {
    executar({"07B", "17B", teste::cGERAL_PARCIAL, {{'E', "L04/C01", "1000"}, {'E', "L04/C02", "1000"}}, {
        {"no revenue: the sum in column 01 and line 07 at zero in column 03",
         {{'E', "L04/C02", "0"}, {'E', "L04/C01", "0"}},
         {{"071010", 1, 0}, {"071120", 3, 7}}, {{"171010", 1, 0}, {"171120", 3, 7}}, {}, {}},
        {"revenue only on line 01: line 07 at zero",
         {{'E', "L01/C01", "1000"}, {'E', "L01/C02", "1000"}, {'E', "L04/C02", "0"}, {'E', "L04/C01", "0"}},
         {{"071120", 3, 7}}, {{"171120", 3, 7}}, {}, {}},
        {"revenue of lines 01, 02, 05 and 06 without base",
         {{'E', "L01/C01", "100"}, {'E', "L02/C01", "100"}, {'E', "L05/C01", "100"}, {'E', "L06/C01", "100"}},
         {{"071020", 2, 1}, {"071030", 2, 2}, {"071050", 2, 5}, {"071060", 2, 6}, {"071068", 2, 6}},
         {{"171020", 2, 1}, {"171030", 2, 2}, {"171050", 2, 5}, {"171060", 2, 6}, {"171068", 2, 6}}, {}, {}},
        {"revenue of line 04 without base",
         {{'E', "L05/C01", "100"}, {'E', "L05/C02", "100"}, {'E', "L04/C02", "0"}},
         {{"071040", 2, 4}}, {{"171040", 2, 4}}, {}, {}},
        {"base of line 04 one cent above the revenue", {{'E', "L04/C02", "1000,01"}},
         {{"071065", 2, 4}}, {{"171065", 2, 4}}, {}, {}},
        {"base of line 06 one cent below the revenue", {{'E', "L06/C01", "100"}, {'E', "L06/C02", "99,99"}},
         {{"071068", 2, 6}}, {{"171068", 2, 6}}, {}, {}},
        {"base of line 06 equal to and one cent above the revenue",
         {{'E', "L06/C01", "100"}, {'E', "L06/C02", "100,01"}, {'E', "L05/C01", "100"}, {'E', "L05/C02", "100"}},
         {}, {}, {}, {}},
        {"contribution of line 04 one cent below its calculation", {{'S', "L04/C03", "-0,01"}},
         {{"071090", 3, 4}}, {{"171090", 3, 4}}, {12}, {98}},
        {"contribution of line 06 one cent below its calculation",
         {{'E', "L06/C01", "100"}, {'E', "L06/C02", "100"}, {'S', "L06/C03", "-0,01"}},
         {{"071110", 3, 6}}, {{"171110", 3, 6}}, {14}, {101}},
        {"contributions of lines 01 and 02 below their calculations",
         {{'E', "L01/C01", "100"}, {'E', "L01/C02", "100"}, {'E', "L02/C01", "200"}, {'E', "L02/C02", "200"},
          {'S', "L02/C03", "-0,01"}, {'S', "L01/C03", "-1"}},
         {{"071070", 3, 1}, {"071080", 3, 2}}, {{"171070", 3, 1}, {"171080", 3, 2}}, {10, 11}, {94, 96}},
        {"contribution of line 05 one cent above its calculation",
         {{'E', "L05/C01", "100"}, {'E', "L05/C02", "100"}, {'S', "L05/C03", "0,01"}}, {}, {}, {}, {}},
        {"contribution on the payroll one cent below its calculation",
         {{'E', "L16/C02", "1000", Em::Pis}, {'S', "L16/C03", "-0,01", Em::Pis}},
         {{"071130", 3, 16}}, {}, {15}, {}},
        {"carried base of line 04 one cent below", {{'S', "L04/C02", "-0,01", Em::Cofins}},
         {}, {{"000015", 2, 4}}, {}, {97}},
        {"carried base of line 05 differs",
         {{'E', "L05/C01", "100"}, {'E', "L05/C02", "100"}, {'S', "L05/C02", "-1", Em::Cofins}},
         {}, {{"000015", 2, 5}}, {}, {99}},
        {"carried revenue of line 08 differs", {{'S', "L08/C01", "0,01", Em::Cofins}}, {}, {{"000015", 1, 8}}, {}, {}},
    }});
}

// Cumulative regime: contribution of lines 01 to 03 at 0,65 % (PIS/Pasep: 1000,00 gives 6,50)
// or 3 % (Cofins: 30,00); line 13 at 1 % on PIS/Pasep only.
TEST_P(VerificacaoLinhas, Cumulativo) {
    executar({"08A", "18A", teste::cGERAL_CUMULATIVO, {{'E', "L01/C01", "1000"}, {'E', "L01/C02", "1000"}}, {
        {"no revenue in the month", {{'E', "L01/C02", "0"}, {'E', "L01/C01", "0"}},
         {{"080010", 1, 0}}, {{"180010", 1, 0}}, {}, {}},
        {"revenue of lines 01 to 03 without base; base of line 03 below its revenue",
         {{'E', "L01/C02", "0"}, {'E', "L02/C01", "100"}, {'E', "L03/C01", "100"}},
         {{"080020", 2, 1}, {"080030", 2, 2}, {"080040", 2, 3}, {"080068", 2, 3}},
         {{"180020", 2, 1}, {"180030", 2, 2}, {"180040", 2, 3}, {"180068", 2, 3}}, {}, {}},
        {"base of line 02 one cent above the revenue", {{'E', "L02/C01", "1000"}, {'E', "L02/C02", "1000,01"}},
         {{"080065", 2, 2}}, {{"180065", 2, 2}}, {}, {}},
        {"base of line 03 one cent below the revenue", {{'E', "L03/C01", "100"}, {'E', "L03/C02", "99,99"}},
         {{"080068", 2, 3}}, {{"180068", 2, 3}}, {}, {}},
        {"base of line 03 equal to and one cent above the revenue",
         {{'E', "L03/C01", "100"}, {'E', "L03/C02", "100"}, {'E', "L02/C01", "100"}, {'E', "L02/C02", "100"}},
         {}, {}, {}, {}},
        {"contribution of line 01 one cent below its calculation", {{'S', "L01/C03", "-0,01"}},
         {{"080050", 3, 1}}, {{"180050", 3, 1}}, {16}, {103}},
        {"contribution of line 01 one cent above its calculation", {{'S', "L01/C03", "0,01"}}, {}, {}, {}, {}},
        {"contribution of line 02 one cent below its calculation",
         {{'E', "L02/C01", "100"}, {'E', "L02/C02", "100"}, {'S', "L02/C03", "-0,01"}},
         {{"080060", 3, 2}}, {{"180060", 3, 2}}, {17}, {105}},
        {"contribution of line 03 one cent below its calculation",
         {{'E', "L03/C01", "100"}, {'E', "L03/C02", "100"}, {'S', "L03/C03", "-0,01"}},
         {{"080070", 3, 3}}, {{"180070", 3, 3}}, {18}, {106}},
        {"contribution on the payroll one cent below its calculation",
         {{'E', "L13/C02", "1000", Em::Pis}, {'S', "L13/C03", "-0,01", Em::Pis}},
         {{"080080", 3, 13}}, {}, {19}, {}},
        {"carried revenue of line 05 differs", {{'E', "L05/C01", "10"}, {'S', "L05/C01", "0,01", Em::Cofins}},
         {}, {{"000015", 1, 5}}, {}, {}},
        {"carried base of line 02 differs",
         {{'E', "L02/C01", "100"}, {'E', "L02/C02", "100"}, {'S', "L02/C02", "-0,01", Em::Cofins}},
         {}, {{"000015", 2, 2}}, {}, {104}},
        {"carried revenue of line 01 and contribution of line 01: column 01 first",
         {{'S', "L01/C01", "0,01", Em::Cofins}, {'S', "L01/C03", "-0,01"}},
         {{"080050", 3, 1}}, {{"000015", 1, 1}, {"180050", 3, 1}}, {16}, {103}},
    }});
}

// Institutions (one column): line 25 = lines 01 + 02 − lines 03 to 24; line 26 = line 25 ×
// 0,65 % (PIS/Pasep) or 4 % (Cofins), never below zero; line 28 = line 27 × 1 % (PIS/Pasep).
TEST_P(VerificacaoLinhas, Instituicoes) {
    executar({"08B", "18B", teste::cFINANCEIRA, {{'E', "L01/C01", "1000"}}, {
        {"no revenue: line 01 only, not line 25", {{'E', "L01/C01", "0"}},
         {{"081010", 0, 1}}, {{"181010", 0, 1}}, {}, {}},
        {"base of line 25 at zero", {{'E', "L01/C01", "100"}, {'E', "L03/C01", "100"}},
         {{"081020", 0, 25}}, {{"181020", 0, 25}}, {}, {}},
        {"base of line 25 at one cent", {{'E', "L01/C01", "100"}, {'E', "L03/C01", "99,99"}}, {}, {}, {}, {}},
        {"exclusions one cent above the revenue", {{'E', "L01/C01", "100"}, {'E', "L03/C01", "100,01"}},
         {{"081030", 0, 0}}, {{"181030", 0, 0}}, {}, {}},
        {"exclusion of line 16 without payroll",
         {{'E', "L16/C01", "0,01"}},
         {{"081040", 0, 16}}, {}, {}, {}},
        {"exclusion of line 16 with one cent of payroll", {{'E', "L16/C01", "0,01"}, {'E', "L27/C01", "0,01", Em::Pis}},
         {}, {}, {}, {}},
        {"contribution of line 26 one cent below its calculation", {{'S', "L26/C01", "-0,01"}},
         {{"081050", 0, 26}}, {{"181050", 0, 26}}, {20}, {131}},
        {"contribution of line 26 above its calculation", {{'S', "L26/C01", "0,50"}}, {}, {}, {}, {}},
        {"contribution on the payroll one cent below its calculation",
         {{'E', "L27/C01", "200", Em::Pis}, {'S', "L28/C01", "-0,01", Em::Pis}},
         {{"081060", 0, 28}}, {}, {21}, {}},
        {"negative base: line 26 computes zero", {{'E', "L01/C01", "100"}, {'E', "L05/C01", "100,01"}},
         {{"081030", 0, 0}}, {{"181030", 0, 0}}, {}, {}},
        {"carried line 05 differs", {{'E', "L05/C01", "10"}, {'S', "L05/C01", "0,01", Em::Cofins}},
         {}, {{"000015", 1, 5}}, {}, {111}},
    }});
}

// Entities (one column): line 16 = lines 01 to 04 − lines 05 to 15; line 17 = line 16 × 0,65 %
// (PIS/Pasep) or 4 % (Cofins), never below zero.
TEST_P(VerificacaoLinhas, Entidades) {
    executar({"08C", "18C", teste::cPREVIDENCIA_FECHADA, {{'E', "L01/C01", "1000"}}, {
        {"lines 01 to 04 at zero, line 16 not tested", {{'E', "L01/C01", "0"}},
         {{"082010", 0, 0}}, {{"182010", 0, 0}}, {}, {}},
        {"lines 01 to 04 at 50,00 with line 16 at zero", {{'E', "L01/C01", "50"}, {'E', "L05/C01", "50"}},
         {{"082020", 0, 16}}, {{"182020", 0, 16}}, {}, {}},
        {"exclusions one cent above the additions", {{'E', "L01/C01", "50"}, {'E', "L05/C01", "50,01"}},
         {{"082040", 0, 0}}, {{"182040", 0, 0}}, {}, {}},
        {"exclusions one cent below the additions", {{'E', "L01/C01", "50"}, {'E', "L05/C01", "49,99"}},
         {}, {}, {}, {}},
        {"contribution of line 17 one cent below its calculation", {{'S', "L17/C01", "-0,01"}},
         {{"082050", 0, 17}}, {{"182050", 0, 17}}, {22}, {147}},
        {"carried line 15 differs", {{'E', "L15/C01", "10"}, {'S', "L15/C01", "-0,01", Em::Cofins}},
         {}, {{"000015", 1, 15}}, {}, {146}},
    }});
}

// A Cofins sheet whose classification types the lines its twin would carry: nothing is
// compared with a carried value, whatever they hold.
TEST(VerificacaoLinhasSemTransporte, LinhasDigitadasNuncaDivergem) {
    teste::ProgramaDistribuido programa;
    DemonstrativoPerfil demo(teste::cISENTA_NAO_CUMULATIVO, {cMES});
    // Just the Cofins sheets are written, so the PIS/Pasep twins stay without these amounts. A
    // comparison with them would find 100 against nothing and report 000015.
    ASSERT_TRUE(demo.escrever("F16A/L05/C03", "100"));
    ASSERT_TRUE(demo.escrever("F16B/L07/C01", "50"));
    ASSERT_TRUE(demo.escrever("F17A/L01/C01", "1000"));
    // Revenue and base are equal, and the contribution is left as the engine computes it, so the
    // sheet's own rules find nothing and an item could come only from a carried comparison.
    ASSERT_TRUE(demo.escrever("F17A/L01/C02", "1000"));
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("3", "3");
    auto servico = teste::servicoVerificacao();
    ContextoVerificacao contexto(*servico, demo.dados(), lista);
    // The three checks write to the same list through one context, so the single comparison below
    // covers them all.
    for (const char* f : {"16A", "16B", "17A"}) despachoDaFicha(f)->verificar(demo.ficha(f), contexto);
    EXPECT_EQ(teste::itensDa(lista), std::vector<ItemEsperado>{});
}

}  // namespace
}  // namespace zezav
