// The checks of the product sheets. Registration sheets: an empty register, the excluded codes
// by regime and qualification, and validity in the statement's month against the product table
// (a product the table dropped included). Calculation sheets: the same cases run on the four
// sheets of each kind (PIS/Pasep and Cofins, contributor and substitute), each case naming the
// exact items of every sheet.

#include <gtest/gtest.h>

#include <map>

#include "DemonstrativoPerfil.h"
#include "verification/DespachoVerificacao.h"

namespace zezav {
namespace {

// Expected items name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using teste::DemonstrativoPerfil;
using teste::ItemEsperado;
using Itens = std::vector<ItemEsperado>;

// ---------------------------------------------------------------- registration sheets

const char* cTABELA_AD = R"(<?xml version="1.0" encoding="iso-8859-1" ?>
<PRODUTOS>
  <PRODUTO Cod="0901001-01" Grupo="Combustíveis" TipoAliquota="AD"><DESCRICAO>Gasolina</DESCRICAO><MEDIDA></MEDIDA><PIS>5,08</PIS><COFINS>23,44</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
  <PRODUTO Cod="0901005-01" Grupo="Combustíveis" TipoAliquota="AD"><DESCRICAO>Álcool hidratado</DESCRICAO><MEDIDA></MEDIDA><PIS>1,50</PIS><COFINS>6,90</COFINS><INICIO>01/2008</INICIO><FIM>12/2025</FIM></PRODUTO>
  <PRODUTO Cod="0901005-02" Grupo="Combustíveis" TipoAliquota="AD"><DESCRICAO>Álcool anidro</DESCRICAO><MEDIDA></MEDIDA><PIS>1,50</PIS><COFINS>6,90</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
  <PRODUTO Cod="0999003-01" Grupo="Bebidas" TipoAliquota="AD"><DESCRICAO>Refrigerantes</DESCRICAO><MEDIDA></MEDIDA><PIS>2,50</PIS><COFINS>11,90</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>
</PRODUTOS>
)";
// The four periods sit on both sides of January 2026, the statement's month: starting 01/2026,
// starting 02/2026, ending 01/2026 and ending 12/2025. An empty FIM leaves the period open.
const char* cTABELA_AU = R"(<?xml version="1.0" encoding="iso-8859-1" ?>
<PRODUTOS>
  <PRODUTO Cod="1001001-01" Grupo="Bebidas" TipoAliquota="AU"><DESCRICAO>Desde o mês</DESCRICAO><MEDIDA>l</MEDIDA><PIS>0,1000</PIS><COFINS>0,4000</COFINS><INICIO>01/2026</INICIO><FIM></FIM></PRODUTO>
  <PRODUTO Cod="1001002-01" Grupo="Bebidas" TipoAliquota="AU"><DESCRICAO>Desde o mês seguinte</DESCRICAO><MEDIDA>l</MEDIDA><PIS>0,1000</PIS><COFINS>0,4000</COFINS><INICIO>02/2026</INICIO><FIM></FIM></PRODUTO>
  <PRODUTO Cod="1001003-01" Grupo="Bebidas" TipoAliquota="AU"><DESCRICAO>Até o mês</DESCRICAO><MEDIDA>l</MEDIDA><PIS>0,1000</PIS><COFINS>0,4000</COFINS><INICIO>01/2008</INICIO><FIM>01/2026</FIM></PRODUTO>
  <PRODUTO Cod="1001004-01" Grupo="Bebidas" TipoAliquota="AU"><DESCRICAO>Até o mês anterior</DESCRICAO><MEDIDA>l</MEDIDA><PIS>0,1000</PIS><COFINS>0,4000</COFINS><INICIO>01/2008</INICIO><FIM>12/2025</FIM></PRODUTO>
</PRODUTOS>
)";

// Each call of verificar builds its own register, sheet and list of findings, so the expectations
// inside one test do not affect each other; only the tables laid out in SetUp are shared.
class CadastroProdutos : public testing::Test {
protected:
    void SetUp() override {
        // Both AD registers read the same table, so a different result between 04A and 04B comes
        // from their rules and not from their products.
        programa.dispor("ProdutosADContribuinte.xml", cTABELA_AD);
        programa.dispor("ProdutosADSubstituto.xml", cTABELA_AD);
        programa.dispor("ProdutosAUContribuinte.xml", cTABELA_AU);
    }
    // The items of the register numero holding the codes, in a statement of January 2026.
    Itens verificar(const std::string& numero, std::vector<std::string> codigosProdutos, const std::string& regime,
                    const std::string& qualificacao = "1") {
        S_Produto produtos;
        // True for 04A and 04B, which need the register class for differentiated rates; 05A takes
        // the other class. The number must not be empty, since front() reads its first character.
        const bool ad = numero.front() == '0' && numero[1] == '4';
        std::unique_ptr<E_FichaSelecaoProdutos> registro;
        if (ad) registro = std::make_unique<E_FichaSelProdAliqDif>();
        else registro = std::make_unique<E_FichaSelProdUnidProd>();
        for (const auto& codigo : codigosProdutos) {
            // The number also picks the table, and whatever is neither 04A nor 04B reads the AU
            // contributor's. Codes are given as digits alone, so "090100502" finds the entry
            // written 0901005-02.
            auto p = produtos.obterProdutoPorCodigo(
                numero == "04A" ? TabelaProduto::ADContribuinte
                : numero == "04B" ? TabelaProduto::ADSubstituto : TabelaProduto::AUContribuinte, codigo);
            if (!p) {  // a product the table no longer has, as a stored statement keeps it
                p = std::make_shared<Produto>();
                p->codigo(codigo);
            }
            // An EXPECT is used because an ASSERT returns without a value, which a function
            // returning Itens cannot do. A refused product is reported by its code and the
            // remaining ones are still loaded.
            EXPECT_TRUE(registro->CarregarProdutoOrdenado(p)) << codigo;
        }
        Ficha ficha;
        ficha.Numero(numero);
        // The sheet takes over the register here, so the products must all be loaded before this
        // line; registro is empty afterwards.
        ficha.conteudo(std::move(registro));
        DadosVerificacao dados;
        // The month appears twice and both must agree: as the number 1 in numerosMes and as the
        // last two digits of MesAno, which is year then month.
        dados.numerosMes = {1};
        dados.chave.MesAno = "202601";
        dados.chave.RegimeApuracao = regime;
        dados.chave.QualificacaoPJ = qualificacao;
        E_ListaPendencias lista;
        auto servico = teste::servicoVerificacao();
        ContextoVerificacao contexto(*servico, dados, lista);
        // The check is chosen by sheet number through the dispatch table, so these tests also
        // cover the entry of each register in it.
        despachoDaFicha(numero)->verificar(ficha, contexto);
        return teste::itensDa(lista);
    }
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
};

// Without products there is no line or code to name, so the one expected item has just its message
// code and sheet. Each register has a message of its own.
TEST_F(CadastroProdutos, RegistroVazio) {
    EXPECT_EQ(verificar("04A", {}, "1"), (Itens{{"040040", "04A"}}));
    EXPECT_EQ(verificar("04B", {}, "1"), (Itens{{"041030", "04B"}}));
    EXPECT_EQ(verificar("05A", {}, "1"), (Itens{{"050040", "05A"}}));
}

TEST_F(CadastroProdutos, CodigosExcluidosPeloRegimeOuPelaQualificacao) {
    // Code order: 090100101, 090100502, 099900301.
    const std::vector<std::string> tres{"099900301", "090100101", "090100502"};
    EXPECT_EQ(verificar("04A", tres, "1"), (Itens{{"040060", "04A", 0, 0, 2, "090100502"}}));
    // Regime 2 with the default qualification accepts all three, which makes it the neutral ground
    // for the qualification cases below.
    EXPECT_EQ(verificar("04A", tres, "2"), Itens{});
    EXPECT_EQ(verificar("04A", tres, "3"), (Itens{{"040070", "04A", 0, 0, 3, "099900301"}}));
    // Qualification 5 leads to the same message and product as regime 3, although regime 2 alone
    // accepts the product. Qualification 6 does not.
    EXPECT_EQ(verificar("04A", tres, "2", "5"), (Itens{{"040070", "04A", 0, 0, 3, "099900301"}}));
    EXPECT_EQ(verificar("04A", tres, "2", "6"), Itens{});
    // The substitute's register has no rule for immune companies or the cumulative regime.
    EXPECT_EQ(verificar("04B", {"099900301"}, "3"), Itens{});
    EXPECT_EQ(verificar("04B", {"090100502"}, "1"), (Itens{{"041060", "04B", 0, 0, 1, "090100502"}}));
}

// Both ends of a period count as valid. 090100501 ends in 12/2025 and is also excluded under
// regime 1, so it yields two items: one rule failing does not stop the next.
TEST_F(CadastroProdutos, ValidadeNoMesDoDemonstrativo) {
    EXPECT_EQ(verificar("05A", {"100100101", "100100201", "100100301", "100100401"}, "1"),
              (Itens{{"050080", "05A", 0, 0, 2, "100100201"}, {"050080", "05A", 0, 0, 4, "100100401"}}));
    // A product the table no longer has gives the validity item, with its line and product.
    EXPECT_EQ(verificar("05A", {"100100101", "100999901"}, "1"), (Itens{{"050080", "05A", 0, 0, 2, "100999901"}}));
    // Excluded and out of validity: the code rule first, then validity.
    EXPECT_EQ(verificar("04A", {"090100501"}, "1"),
              (Itens{{"040060", "04A", 0, 0, 1, "090100501"}, {"040080", "04A", 0, 0, 1, "090100501"}}));
}

// ---------------------------------------------------------------- calculation sheets

struct PassoProduto {
    char tipo;             // 'E': write on the PIS/Pasep sheet (and the Cofins sheet under test); 'S': type over on the sheet under test
    std::string endereco;  // "L001/C02"
    // For 'E' this is the text written to the cell. For 'S' it is a signed difference added to
    // what the cell holds, so "-0,0001" lowers a rate without the case knowing the rate.
    std::string valor;
    // Makes the Cofins sheet differ from its PIS/Pasep twin: the twin is left as it was, and when
    // a PIS/Pasep sheet is under test the step is skipped.
    bool soCofins = false;
};
struct CasoProduto {
    std::string nome;
    std::vector<PassoProduto> passos;
    // A sheet missing from the map is expected to give no items at all, so an empty map means the
    // case is accepted by all four sheets.
    std::map<std::string, Itens> esperados;  // by sheet; items without sheet, month or product
    // Expected parameters by sheet, under the same convention: a missing sheet must have none.
    std::map<std::string, std::vector<int>> flags;
};
struct EspecieProduto {
    // A PIS/Pasep sheet names itself as its twin, and executar tells the two kinds apart by that.
    std::map<std::string, std::pair<std::string, std::string>> fichas;  // sheet -> (register, PIS/Pasep twin)
    std::string produtoA, produtoB;
};

// A month other than January keeps the calendar number 3, seen in the items, distinct from
// position 1, where the flags of a one-month statement are read.
constexpr int cMES = 3;

// Runs each case on each sheet of the kind with a new statement, so no cell survives from one case
// to the next. The steps are applied over a clean sheet, one sheet is checked, and its items and
// flags are compared with the case.
void executar(const EspecieProduto& especie, const std::vector<CasoProduto>& casos) {
    for (const auto& [numero, origem] : especie.fichas) {
        const auto& [cadastro, pis] = origem;
        const bool cofins = numero != pis;
        for (const CasoProduto& caso : casos) {
            SCOPED_TRACE(numero + ": " + caso.nome);
            DemonstrativoPerfil demo(teste::cGERAL_NAO_CUMULATIVO, {cMES});
            ASSERT_TRUE(demo.registrarProduto(cadastro, especie.produtoA));
            ASSERT_TRUE(demo.registrarProduto(cadastro, especie.produtoB));
            // The ASSERT inside leaves only this lambda: a refused write is recorded as a failure
            // with its address, and the case goes on.
            auto escrever = [&](const std::string& ficha, const std::string& endereco, const std::string& valor) {
                ASSERT_TRUE(demo.escreverProduto("F" + ficha + "/" + endereco, valor)) << ficha << endereco;
            };
            // Only the PIS/Pasep sheet is filled, even when a Cofins sheet is under test. The case
            // without steps expects nothing on 19A, where two zeros would give 190010, so the
            // amounts do reach it from the twin.
            for (const std::string linha : {"L001", "L002"}) {  // a clean sheet: value and base 1000,00
                escrever(pis, linha + "/C01", "1000");
                escrever(pis, linha + "/C02", "1000");
            }
            for (const PassoProduto& p : caso.passos) {
                if (p.soCofins && !cofins) continue;
                if (p.tipo == 'E') {
                    // Writing the same text on both twins keeps them equal, so the Cofins sheet
                    // reports the fault of the case and not a difference from its twin.
                    if (!p.soCofins) escrever(pis, p.endereco, p.valor);
                    if (cofins) escrever(numero, p.endereco, p.valor);
                } else {
                    // Four decimals are kept because rates are shifted by 0,0001: with two, that
                    // shift would be lost. Both texts must read as numbers.
                    const Decimal novo = *Decimal::ler(demo.lerProduto("F" + numero + "/" + p.endereco)) + *Decimal::ler(p.valor);
                    escrever(numero, p.endereco, novo.formatar(4));
                }
            }
            E_ListaPendencias lista;
            // First and last month are the same, so the list has a single position, which is the 1
            // used for the flags below.
            lista.atribuirMesInicialEFinal(std::to_string(cMES), std::to_string(cMES));
            auto servico = teste::servicoVerificacao();
            ContextoVerificacao contexto(*servico, demo.dados(), lista);
            despachoDaFicha(numero)->verificar(demo.ficha(numero), contexto);
            Itens esperados;
            auto e = caso.esperados.find(numero);
            if (e != caso.esperados.end())
                for (ItemEsperado i : e->second) {
                    // Cases give code, column and line; the sheet, month and product are the same
                    // for the whole run or follow from the line, so they are filled in here on a
                    // copy.
                    i.ficha = numero;
                    i.mes = cMES;
                    i.produto = i.linha == 1 ? especie.produtoA : especie.produtoB;
                    esperados.push_back(i);
                }
            EXPECT_EQ(teste::itensDa(lista), esperados);
            auto f = caso.flags.find(numero);
            EXPECT_EQ(teste::parametrosDo(lista, 1), f == caso.flags.end() ? std::vector<int>{} : f->second);
        }
    }
}

// Items of the cases: code, column and product line ({code, "", 0, column, line}).
ItemEsperado item(const char* codigo, int coluna, int linha = 1) { return {codigo, "", 0, coluna, linha}; }

// The limits are one-sided: a base above the value is reported and one below is not, and likewise
// a rate below the product's but not one above. With both amounts zero the message points at
// column 2 on the A sheets and at column 1 on the B sheets.
TEST(CalculoProdutos, AliquotasDiferenciadas) {
    teste::ProgramaDistribuido programa;
    // The Cofins sheets 19A and 19B share the registers of 09A and 09B and name them as twins.
    const EspecieProduto especie{{{"09A", {"04A", "09A"}}, {"09B", {"04B", "09B"}}, {"19A", {"04A", "09A"}},
                                  {"19B", {"04B", "09B"}}},
                                 "090100101", "090100201"};
    // The typed-over cases are shifted so that only the comparison with the twin fails. A value of
    // 1000,01 over a base of 1000,00 and a base of 999,99 under 1000,00 both satisfy the base
    // limit. Of these two, only the typed-over base sets a flag; the rate items set theirs on both
    // kinds of sheet.
    executar(especie, {
        {"value and base equal", {}, {}, {}},
        {"value and base both zero",
         {{'E', "L001/C01", "0"}, {'E', "L001/C02", "0"}},
         {{"09A", {item("090010", 2)}}, {"09B", {item("091010", 1)}}, {"19A", {item("190010", 2)}},
          {"19B", {item("191010", 1)}}}},
        {"no value with a base", {{'E', "L001/C01", "0"}, {'E', "L001/C02", "500"}},
         {{"09A", {item("090020", 1)}}, {"09B", {item("091020", 1)}}, {"19A", {item("190020", 1)}},
          {"19B", {item("191020", 1)}}}},
        {"a value without base", {{'E', "L002/C02", "0"}},
         {{"09A", {item("090030", 2, 2)}}, {"09B", {item("091030", 2, 2)}}, {"19A", {item("190030", 2, 2)}},
          {"19B", {item("191030", 2, 2)}}}},
        {"base one cent above the value", {{'E', "L001/C02", "1000,01"}},
         {{"09A", {item("090040", 2)}}, {"09B", {item("091040", 2)}}, {"19A", {item("190040", 2)}},
          {"19B", {item("191040", 2)}}}},
        {"base one cent below the value", {{'E', "L001/C02", "999,99"}}, {}, {}},
        {"rate 0,0001 below the product's", {{'S', "L002/C03", "-0,0001"}},
         {{"09A", {item("090050", 3, 2)}}, {"09B", {item("091050", 3, 2)}}, {"19A", {item("190070", 3, 2)}},
          {"19B", {item("191070", 3, 2)}}},
         {{"09A", {23}}, {"09B", {25}}, {"19A", {149}}, {"19B", {151}}}},
        {"rate 0,0001 above the product's", {{'S', "L001/C03", "0,0001"}}, {}, {}},
        {"both zero: the rate test still runs", {{'E', "L001/C01", "0"}, {'E', "L001/C02", "0"}, {'S', "L001/C03", "-1"}},
         {{"09A", {item("090010", 2), item("090050", 3)}}, {"09B", {item("091010", 1), item("091050", 3)}},
          {"19A", {item("190010", 2), item("190070", 3)}}, {"19B", {item("191010", 1), item("191070", 3)}}},
         {{"09A", {23}}, {"09B", {25}}, {"19A", {149}}, {"19B", {151}}}},
        {"value typed over on the Cofins sheet", {{'S', "L001/C01", "0,01", true}},
         {{"19A", {item("190050", 1)}}, {"19B", {item("191050", 1)}}}},
        {"base typed over on the Cofins sheet", {{'S', "L002/C02", "-0,01", true}},
         {{"19A", {item("190060", 2, 2)}}, {"19B", {item("191060", 2, 2)}}}, {{"19A", {148}}, {"19B", {150}}}},
    });
}

// Column 2 is a quantity here, so it is never held against the value: 5000 units for 1000,00 pass.
// The zero tests and the rate test remain.
TEST(CalculoProdutos, AliquotasPorUnidade) {
    teste::ProgramaDistribuido programa;
    const EspecieProduto especie{{{"10A", {"05A", "10A"}}, {"10B", {"05B", "10B"}}, {"20A", {"05A", "10A"}},
                                  {"20B", {"05B", "10B"}}},
                                 "100100101", "100100201"};
    // With both rates too low there are two items, one for each line, but the flag appears once,
    // as it belongs to the month. On the Cofins sheets a quantity of 1000,001 against the twin's
    // 1000 is reported, while a value of 1000,01 is not. With both amounts zero, 20B alone names
    // column 2.
    executar(especie, {
        {"value and quantity given", {}, {}, {}},
        {"value and quantity both zero", {{'E', "L001/C01", "0"}, {'E', "L001/C02", "0"}},
         {{"10A", {item("100010", 1)}}, {"10B", {item("101010", 1)}}, {"20A", {item("200010", 1)}},
          {"20B", {item("201010", 2)}}}},
        {"no value with a quantity", {{'E', "L001/C01", "0"}},
         {{"10A", {item("100020", 1)}}, {"10B", {item("101020", 1)}}, {"20A", {item("200020", 1)}},
          {"20B", {item("201020", 1)}}}},
        {"a value without quantity", {{'E', "L001/C02", "0"}},
         {{"10A", {item("100030", 2)}}, {"10B", {item("101030", 2)}}, {"20A", {item("200030", 2)}},
          {"20B", {item("201030", 2)}}}},
        {"a quantity above the value is no fault", {{'E', "L001/C02", "5000"}}, {}, {}},
        {"rates of both lines below the products'", {{'S', "L001/C03", "-0,0001"}, {'S', "L002/C03", "-1"}},
         {{"10A", {item("100040", 3), item("100040", 3, 2)}}, {"10B", {item("101040", 3), item("101040", 3, 2)}},
          {"20A", {item("200050", 3), item("200050", 3, 2)}}, {"20B", {item("201050", 3), item("201050", 3, 2)}}},
         {{"10A", {27}}, {"10B", {28}}, {"20A", {153}}, {"20B", {155}}}},
        {"quantity typed over on the Cofins sheet", {{'S', "L001/C02", "0,001", true}},
         {{"20A", {item("200040", 2)}}, {"20B", {item("201040", 2)}}}, {{"20A", {152}}, {"20B", {154}}}},
        {"the value is not compared with its carried value", {{'S', "L001/C01", "0,01", true}}, {}, {}},
    });
}

// Every month of a half-year is examined; items name the month, flags go to its position.
TEST(CalculoProdutos, TodoMesDoSemestre) {
    teste::ProgramaDistribuido programa;
    DemonstrativoPerfil demo(teste::cGERAL_NAO_CUMULATIVO, {7, 8, 9, 10, 11, 12});
    ASSERT_TRUE(demo.registrarProduto("04A", "090100101"));
    // m is the position in the statement, not the calendar month: 1 is July and 6 is December.
    for (int m = 1; m <= 6; ++m) {
        ASSERT_TRUE(demo.escreverProduto("F09A/L001/C01", "1000", m));
        ASSERT_TRUE(demo.escreverProduto("F09A/L001/C02", "1000", m));
    }
    // Position 4 is October. The rate goes just below the product's in that month alone, so the
    // other five must stay silent.
    ASSERT_TRUE(demo.escreverProduto("F09A/L001/C03", "5,0799", 4));
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("7", "12");
    auto servico = teste::servicoVerificacao();
    ContextoVerificacao contexto(*servico, demo.dados(), lista);
    // Both sheets report into the same list. 19A adds nothing to it, so the lowered PIS/Pasep rate
    // on 09A does not count against the Cofins sheet.
    despachoDaFicha("09A")->verificar(demo.ficha("09A"), contexto);
    despachoDaFicha("19A")->verificar(demo.ficha("19A"), contexto);
    // The item says month 10 where the cell was written at position 4; the flag 23 below is found
    // under 4.
    EXPECT_EQ(teste::itensDa(lista), (Itens{{"090050", "09A", 10, 3, 1, "090100101"}}));
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(teste::parametrosDo(lista, p), p == 4 ? std::vector<int>{23} : std::vector<int>{});
}

}  // namespace
}  // namespace zezav
