// Delivery files the delivery writer produces from monthly statements of each classification
// family pass the structure check with no item, and every sheet record passes its own check.
#include <map>

#include "ArquivoImportacaoTeste.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "delivery/FixturaEntrega.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagensFichaLinha.h"
#include "import/ChecagensListaCredito.h"
#include "reference/S_CNPJ.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// One sheet record to be: the sheet, its column and the amounts by line number. Mensal::arquivo()
// makes one R record out of each entry, and the test later expects to check one record per entry,
// so adding an entry here raises the expected count by itself.
struct Linha {
    std::string ficha, coluna;
    std::map<int, std::string> valores;  // line -> amount
};
// One record of a credit list. Unlike a Linha, it brings its own month and year, because a January
// 2009 statement also lists credits of earlier months, such as 06/2008 in sheet 11 and 12/2008 in
// sheet 13A.
struct Credito {
    std::string ficha, mes, ano, tipo;
    std::map<std::string, std::string> valores;  // field -> amount
};

// A monthly statement of January 2009 as a stored file.
struct Mensal {
    std::string nome;
    std::map<std::string, std::string> r01;  // fields over the key record of the structure tests
    std::vector<Linha> linhas;
    std::vector<Credito> creditos;

    // Builds the stored text in record order: heading line, R01, R02, R03, the sheet lines, the
    // credits and last the check value. The sheets come out in the order they are listed, so 08A
    // or 08B must be listed before the 15A that is checked after it.
    std::string arquivo() const {
        DemonstrativoTeste d;
        // The case's own fields are laid over the common key record in a map, so each field
        // reaches the builder once, with the case's value where it has one.
        std::map<std::string, std::string> campos = camposR01();
        for (const auto& [c, v] : r01) campos[c] = v;
        MontadorRegistro m(layoutRegistro(FamiliaRegistro::DadosIniciais));
        for (const auto& [c, v] : campos) m.campo(c, v);
        std::string t = "DEMVERIRUZ24Produção                      01/12/2026   \r\n" + m.registro() + "\r\n" + d.R02() +
                        "\r\n" + d.R03() + "\r\n";
        for (const auto& l : linhas) {
            MontadorRegistro r(layoutRegistro(FamiliaRegistro::LinhaFicha));
            r.campo("TipoRegistro", tipoRegistroFicha(l.ficha)).campo("Mes", "01").campo("Coluna", l.coluna);
            for (const auto& [linha, valor] : l.valores) r.campo(campoLinha(linha), valor);
            t += r.registro() + "\r\n";
        }
        for (const auto& c : creditos) {
            MontadorRegistro r(layoutRegistro(FamiliaRegistro::ListaCredito));
            // Each credit takes order 1, even two of the same sheet: the two 13A credits of the
            // non-cumulative statement differ by month, year and credit type instead.
            r.campo("TipoRegistro", tipoRegistroFicha(c.ficha)).campo("Mes", c.mes).campo("Ano", c.ano)
                .campo("Ordem", "1").campo("CodTipoCredito", c.tipo);
            for (const auto& [campo, valor] : c.valores) r.campo(campo, valor);
            t += r.registro() + "\r\n";
        }
        // The check value is taken over all the text before it, the last record's line end
        // included, so nothing may be added to the text after this point.
        return t + valorVerificacaoTexto(t) + "\r\n";
    }
};

// Classifications of the regime families, with values on the lines each may fill.
std::vector<Mensal> mensais() {
    // Key fields for a company that chooses no regime. The credit method is cleared with a blank,
    // not with 0 as the other options are. The financial and pension statements lay their
    // qualification over this map.
    const std::map<std::string, std::string> semRegime = {
        {"RegimeApuracao", "0"}, {"RegimeApuracaoCreditosImportacao", "0"}, {"MetodoDeterminacaoCreditos", " "},
        {"AliquotasDiferenciadasContribuinte", "0"}, {"AliquotasDiferenciadasSubstituto", "0"},
        {"AliquotasUnidadeProdutoContribuinte", "0"}, {"AliquotasUnidadeProdutoSubstituto", "0"},
        {"InclusaoSimples", "0"}};
    return {
        {"PJ em geral no regime cumulativo",
         {{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "0"}, {"MetodoDeterminacaoCreditos", " "},
          {"AdicaoContribuicaoDiferida", "1"}, {"DiferimentoContribuicao", "1"}},
         {{"08A", "01", {{1, "1000,00"}, {5, "200,00"}, {12, "10,00"}}},
          {"08A", "02", {{1, "900,00"}, {13, "900,00"}}},
          {"08A", "03", {{4, "3,00"}, {13, "150,00"}}},
          {"15A", "01", {{1, "150,00"}, {22, "150,00"}}},
          {"18A", "01", {{1, "1000,00"}, {5, "50,00"}}},
          {"18A", "03", {{4, "30,00"}}},
          {"25A", "01", {{1, "700,00"}, {22, "1,00"}}}},
         {{"11", "06", "2008", "9", {{"ContribuicaoAdicionada", "10,00"}}},
          {"21", "06", "2008", "9", {{"ContribuicaoAdicionada", "10,00"}}},
          {"12", "01", "2009", "9", {{"ContribuicaoDiferida", "20,00"}}},
          {"22", "01", "2009", "9", {{"ContribuicaoDiferida", "20,00"}}}}},
        {"PJ em geral no regime não cumulativo",
         {{"AdicaoContribuicaoDiferida", "1"}, {"DiferimentoContribuicao", "1"}},
         {{"06A", "01", {{1, "1000,00"}, {20, "5,00"}}},
          {"06A", "03", {{1, "100,00"}}},
          {"06B", "01", {{1, "10,00"}, {18, "1,00"}}},
          {"06B", "03", {{13, "10,00"}}},
          {"07A", "01", {{1, "5000,00"}, {4, "100,00"}, {11, "1,00"}}},
          {"07A", "02", {{1, "4000,00"}, {12, "2,00"}}},
          {"07A", "03", {{1, "66,00"}, {3, "1,00"}, {12, "3,00"}}},
          {"15B", "01", {{1, "66,00"}, {32, "3,00"}}},
          {"15B", "02", {{1, "1,00"}, {31, "2,00"}}},
          {"16A", "02", {{2, "10,00"}}},
          {"16B", "01", {{18, "1,00"}}},
          {"17A", "01", {{1, "5000,00"}, {11, "1,00"}}},
          {"17A", "03", {{3, "7,60"}}},
          {"25B", "01", {{1, "300,00"}, {30, "4,00"}}},
          {"25B", "02", {{3, "5,00"}}}},
         {{"11", "06", "2008", "1", {{"ContribuicaoAdicionada", "10,00"}, {"CreditoAdicionado", "5,00"}}},
          {"12", "01", "2009", "1", {{"ContribuicaoDiferida", "20,00"}, {"CreditoDiferidoMes", "10,00"}}},
          {"13A", "01", "2009", "1",
           {{"CreditoApuradoMes", "100,00"}, {"CreditoApuradoTotal", "100,00"}, {"CreditoDescontado", "50,00"},
            {"SaldoDisponivel", "50,00"}}},
          {"13A", "12", "2008", "6", {{"CreditoApuradoTotal", "80,00"}, {"CreditoDescontado", "20,00"}}},
          {"21", "06", "2008", "1", {{"ContribuicaoAdicionada", "10,00"}}},
          {"22", "01", "2009", "6", {{"ContribuicaoDiferida", "20,00"}}},
          {"23A", "01", "2009", "2", {{"CreditoApuradoTotal", "30,00"}, {"CreditoDescontado", "30,00"}}}}},
        {"PJ em geral nos dois regimes",
         {{"RegimeApuracao", "2"}, {"RegimeApuracaoCreditosImportacao", "2"}},
         {{"07B", "01", {{1, "5000,00"}, {8, "1,00"}, {15, "1,00"}}},
          {"07B", "03", {{3, "1,00"}, {7, "1,00"}, {16, "1,00"}}},
          {"15B", "01", {{1, "1,00"}}},
          {"17B", "02", {{5, "4,00"}}},
          {"25B", "02", {{1, "2,00"}}}},
         {}},
        {"instituição financeira", mais(semRegime, {{"QualificacaoPJ", "03"}, {"DescontoCreditosTransferidosSucedidas", "2"}}),
         {{"08B", "01", {{1, "10000,00"}, {28, "65,00"}}},
          {"15A", "01", {{1, "65,00"}, {22, "65,00"}}},
          {"18B", "01", {{1, "10000,00"}, {26, "400,00"}}},
          {"25A", "01", {{1, "400,00"}, {22, "400,00"}}}},
         {}},
        {"isenta fechada de previdência", mais(semRegime, {{"QualificacaoPJ", "06"}, {"TipoEntidade", "08"}}),
         {{"08C", "01", {{1, "100,00"}, {17, "0,65"}}},
          {"15A", "01", {{1, "0,65"}}},
          {"18C", "01", {{1, "100,00"}}},
          {"25A", "01", {{1, "4,00"}}}},
         {}},
    };
}

// Turns the R01 of the delivered file into the statement values that the sheet checks take as
// context. It reads the record by field name through its layout, so the values come from what the
// writer wrote and not from the case that was fed in.
ValoresDemonstrativo valores(std::string_view r01) {
    const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosIniciais);
    RegistroLido r(l, r01);
    ValoresDemonstrativo d;
    d.CNPJ = r.texto("CNPJ");
    d.MesAno = r.texto("MesAno");
    d.PeriodoFinal = r.texto("PeriodoFinal");
    // The two codes are read as numbers, and a field that yields none becomes empty text. The
    // fields around them are taken as plain text.
    d.QualificacaoPJ = r.inteiro("QualificacaoPJ").value_or("");
    d.TipoEntidade = r.inteiro("TipoEntidade").value_or("");
    d.RegimeApuracao = r.texto("RegimeApuracao");
    d.RegimeApuracaoCreditosImportacao = r.texto("RegimeApuracaoCreditosImportacao");
    d.AdicaoContribuicaoDiferida = r.texto("AdicaoContribuicaoDiferida");
    d.DiferimentoContribuicao = r.texto("DiferimentoContribuicao");
    d.CreditosTransferidosSucedidas = r.texto("CreditosTransferidosSucedidas");
    d.ContribuicoesCreditosDifSucedidas = r.texto("ContribuicoesCreditosDifSucedidas");
    d.DescontoCreditosTransferidosSucedidas = r.texto("DescontoCreditosTransferidosSucedidas");
    return d;
}

// Each statement goes through the writer, then the structure check of the whole file, then the
// check of each sheet record. A failed ASSERT ends the test for the remaining statements too,
// while the EXPECTs and ADD_FAILUREs let it go on and show all the items.
TEST(EntregaImportacao, ArquivosDoEscritorPassamNaEstruturaEEmCadaFicha) {
    for (const Mensal& m : mensais()) {
        SCOPED_TRACE(m.nome);
        // Built inside the loop, so each statement gets its own environment and message box
        // record. The boxes reported below are then those of this statement alone.
        AmbienteEntrega a;
        JanelaProgressoRoteiro progresso;
        const std::string destino = a.destino();
        const std::string origem = a.programa.caminho("Demonstrativos/mensal.DEM");
        gravarBytes(origem, paraWindows1252(m.arquivo()));
        const bool escrito = a.entrega.gerarArquivoEntregaZOV(origem, destino, progresso, parametros(1));
        // When the writer fails, the texts it showed are the explanation. They have to be reported
        // before the ASSERT below, which leaves the test.
        for (const auto& e : a.caixa->exibidas)
            if (!escrito) ADD_FAILURE() << e.texto;
        ASSERT_TRUE(escrito);

        P_DemonstrativoImportacao p;
        p.ServicoMensagem(a.mensagem);
        E_ListaPendenciasImportacao lista;
        std::string nome;
        ArquivoImportacao arquivo;
        ASSERT_TRUE(arquivo.ler(destino));
        EXPECT_TRUE(p.validarImportacaoFaseI(arquivo, destino, lista, nome));
        for (const auto& e : lista.Pendencias())
            ADD_FAILURE() << e.valor->Mensagem()->codigo() << " registro " << e.valor->Registro() << " "
                          << e.valor->TipoRegistro() << " campo " << e.valor->OrdemCampo();
        // The same name serves all five statements, because no case changes the CNPJ, the month or
        // another key field that shows in it.
        EXPECT_EQ(nome, "VERIRUZ-11222333000181-1-200901-NORMAL-2.DEM");

        // Phase II reads the same records: each sheet record through its check, in file order.
        const ValoresDemonstrativo d = valores(arquivo.Registro(2));
        // The layout version stands in three characters at offset 36 of the header, which is
        // record 1. The sheet line check needs it; the credit check does not take it.
        const std::string versao(arquivo.Registro(1).substr(36, 3));
        // Shared by the records of one file: the checks of 08A and 08B each get their own text,
        // and 15A gets both. They are declared outside the record loop so that a value left by an
        // earlier record is still there when 15A is reached.
        std::string v08A, v08B;
        int checados = 0;
        for (int n = 3; n <= arquivo.Quantidade(); ++n) {
            const std::string_view registro = arquivo.Registro(n);
            std::string tipo(registro.substr(0, 4));
            // Drops the leading letter, and the loop below drops the padding, so "R11 " becomes
            // "11" and "R08A" becomes "08A", the form the sheet lookups are given.
            std::string ficha = tipo.substr(1);
            while (!ficha.empty() && ficha.back() == ' ') ficha.pop_back();
            E_ListaPendenciasImportacao itens;
            bool passou = true;
            if (fichaLinhaImportacao(ficha)) {
                // Sheets other than 08A, 08B and 15A pass null for both texts.
                passou = p.validarImportacaoFichaLinha(ficha, registro, d, n, tipo, itens, versao,
                                                       ficha == "08A" || ficha == "15A" ? &v08A : nullptr,
                                                       ficha == "08B" || ficha == "15A" ? &v08B : nullptr);
            } else if (fichaCreditoImportacao(ficha)) {
                passou = p.validarImportacaoFichaCredito(ficha, registro, d, n, tipo, itens);
            } else {
                // Records that are neither sheet lines nor credits, such as R02 and R03, are
                // passed over and not counted.
                continue;
            }
            ++checados;
            EXPECT_TRUE(passou) << tipo << " registro " << n;
            for (const auto& e : itens.Pendencias())
                ADD_FAILURE() << tipo << " registro " << n << ": " << e.valor->Mensagem()->codigo() << " campo "
                              << e.valor->OrdemCampo();
        }
        // Keeps the loop from passing without having checked anything: a sheet the writer dropped,
        // or one the two lookups do not know, leaves the count short. For the first statement it
        // must be 7 lines plus 4 credits, 11.
        EXPECT_EQ(checados, static_cast<int>(m.linhas.size() + m.creditos.size()));
    }
}

}  // namespace
