// The identification forms' rules without a display: what sheet "01" shows, the receipt,
// legal-nature and CPF checks with their messages and restores, the legal-nature tree, and the
// plain fields of "02" and "03".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_UF.h"
#include "servicos/F_Servicos.h"
#include "sheets/identification/CampoNaturezaJuridica.h"
#include "sheets/identification/CamposCPF.h"
#include "sheets/identification/CamposFormulario.h"
#include "sheets/identification/FichaMensagem.h"
#include "sheets/identification/RegrasFicha01.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// ---------------------------------------------------------------- display rules of "01"

class ExibicaoFicha01Teste : public ::testing::Test {
protected:
    // Members are constructed in declaration order and destroyed in reverse, so this object exists
    // before the two reference tables are built and outlives them. Keep it first when adding
    // members.
    ProgramaDistribuido programa;
    S_CNPJ cnpj;
    S_Calendario calendario;
    // A general company, non-cumulative and cumulative, June 2009, every option chosen.
    std::map<std::string, std::string, std::less<>> valores = {
        {"CNPJ", "11222333000181"}, {"Periodicidade", "1"}, {"MesAno", "200906"},
        {"PeriodoInicial", "20090601"}, {"PeriodoFinal", "20090630"}, {"SituacaoEspecial", "0"},
        {"Tipo", "0"}, {"QualificacaoPJ", "1"}, {"TipoEntidade", "0"}, {"RegimeApuracao", "2"},
        {"RegimeApuracaoCreditosImportacao", "1"}, {"AliquotasDiferenciadasContribuinte", "1"},
        {"AliquotasDiferenciadasSubstituto", "2"}, {"AliquotasUnidadeProdutoContribuinte", "1"},
        {"AliquotasUnidadeProdutoSubstituto", "1"}, {"AdicaoContribuicaoDiferida", "1"},
        {"DiferimentoContribuicao", "2"}, {"CreditosTransferidosSucedidas", "1"},
        {"ContribuicoesCreditosDifSucedidas", "1"}, {"DescontoCreditosTransferidosSucedidas", "1"},
        {"Desenquadramento", "0"}, {"InclusaoSimples", "0"}};

    // Builds the rows from whatever valores holds at the moment of the call, so a test changes the
    // map and calls again; a result built earlier keeps its old texts. A property absent from the
    // map reads as an empty string. The map's std::less<> is what lets find take the string_view
    // without building a key.
    ExibicaoFicha01 montar() {
        return montarExibicaoFicha01(
            [this](std::string_view nome) {
                auto it = valores.find(nome);
                return it == valores.end() ? std::string() : it->second;
            },
            cnpj, calendario);
    }
    // The marker keeps a control that has no line apart from a line whose text is empty, so a
    // comparison with "" cannot pass on a missing line.
    static std::string texto(const ExibicaoFicha01& e, std::string_view controle) {
        const auto* l = e.linha(controle);
        return l ? l->texto : "(sem linha)";
    }
    // A line that is absent counts as not visible, just like one present with its flag off.
    static bool visivel(const ExibicaoFicha01& e, std::string_view controle) {
        const auto* l = e.linha(controle);
        return l && l->visivel;
    }
};

TEST_F(ExibicaoFicha01Teste, LinhasDaChaveEDaClassificacao) {
    const ExibicaoFicha01 e = montar();
    // The tests of this fixture name 23 distinct controls, and six of them are hidden for this
    // statement, so hidden lines stay in the list with their flag off. ASSERT ends the test here
    // if the set of lines changes.
    ASSERT_EQ(e.linhas.size(), 23u);
    EXPECT_EQ(texto(e, "lblCNPJ"), "CNPJ:  11.222.333/0001-81");
    EXPECT_EQ(texto(e, "lblPeriodicidade"), "Periodicidade: Mensal");
    // The property holds year then month ("200906") while the calendar is given month then year
    // ("062009"), so the rule has to swap the two parts before formatting.
    EXPECT_EQ(texto(e, "lblMesAno"), "Mês/Ano de Apuração: " + calendario.formataMesAno("062009", 4));
    // The expected text above comes from the same calendar, so both sides would agree even if it
    // formatted nothing; finding "/2009" proves that a real date was written.
    EXPECT_NE(texto(e, "lblMesAno").find("/2009"), std::string::npos);
    EXPECT_EQ(texto(e, "lblPeriodo"), "Período:  01/06/2009 a 30/06/2009");
    EXPECT_EQ(texto(e, "lblSituacaoEspecial"), "Situação:  Normal");
    EXPECT_FALSE(visivel(e, "lblDataEventoSituacaoEspecial"));
    EXPECT_EQ(texto(e, "lblQualificacaoPJ"),
              "Qualificação da Pessoa Jurídica: " + cnpj.obtemTipoContribuintePorCodigo(1)->Nome());
    EXPECT_FALSE(visivel(e, "lblTipoEntidade"));
    EXPECT_EQ(texto(e, "lblRegimeApuracaoPisCofins"),
              "Regime de Apuração de PIS/Pasep e Cofins: Regime Não-Cumulativo e Cumulativo");
    EXPECT_EQ(texto(e, "lblRegimeApuracaoCreditosImportacao"), "Apuração de Créditos sobre Operações de Importação: SIM");
    for (const char* c : {"lblDesenquadramento", "lblDtDesenquadramento", "lblInclusaoSimples", "lblDtInclusao"})
        EXPECT_FALSE(visivel(e, c)) << c;
    // The always-shown options, a "0" showing the caption alone.
    EXPECT_EQ(texto(e, "lblDiferimentoOuCreditoMes"), "Diferimento de Contribuição ou Crédito no Mês: NÃO");
    // Only the map changes here; e still holds the rows built at the top, so the later check of
    // e.retificador concerns the original statement with Tipo "0".
    valores["DiferimentoContribuicao"] = "0";
    EXPECT_EQ(texto(montar(), "lblDiferimentoOuCreditoMes"), "Diferimento de Contribuição ou Crédito no Mês: ");
    EXPECT_FALSE(e.retificador);
}

TEST_F(ExibicaoFicha01Teste, LinhasDeAliquotasPorQualificacaoEntidadeEMes) {
    // contribuinte is the expected visibility of both contributor rate lines, substituto that of
    // both substitute ones. Each pair appears and disappears together, so one flag serves two
    // controls.
    struct Caso {
        const char* qualificacao;
        const char* entidade;
        const char* mesAno;
        bool contribuinte, substituto;
    };
    // Contributor lines appear for qualifications 1 and 5, and for 6 with entity types 1 and 5,
    // but not with 7, 8 or 13, nor for qualifications 2, 3 and 4. The substitute lines also need a
    // month from March 2006 on: 1/0/200603 shows both pairs, while 1/0/200602 and 6/5/200512 show
    // the contributor pair alone.
    const Caso casos[] = {
        {"1", "0", "200906", true, true},  {"1", "0", "200603", true, true},   {"1", "0", "200602", true, false},
        {"5", "2", "200906", true, true},  {"6", "1", "200906", true, true},   {"6", "7", "200906", false, false},
        {"6", "8", "200906", false, false}, {"6", "13", "200906", false, false}, {"2", "0", "200906", false, false},
        {"3", "0", "200906", false, false}, {"4", "0", "200906", false, false}, {"6", "5", "200512", true, false},
    };
    for (const auto& c : casos) {
        // Each case writes all three properties the rule depends on, so nothing has to be restored
        // between cases.
        valores["QualificacaoPJ"] = c.qualificacao;
        valores["TipoEntidade"] = c.entidade;
        valores["MesAno"] = c.mesAno;
        const ExibicaoFicha01 e = montar();
        const std::string rotulo = std::string(c.qualificacao) + "/" + c.entidade + "/" + c.mesAno;
        EXPECT_EQ(visivel(e, "lblAliquotasDiferenciadas"), c.contribuinte) << rotulo;
        EXPECT_EQ(visivel(e, "lblAliquotasPorUnidadeProduto"), c.contribuinte) << rotulo;
        EXPECT_EQ(visivel(e, "lblAliquotasDiferenciadasSubstituto"), c.substituto) << rotulo;
        EXPECT_EQ(visivel(e, "lblAliquotasPorUnidadeProdutoSubstituto"), c.substituto) << rotulo;
        // An entity type is shown with its name, within its qualification.
        EXPECT_EQ(visivel(e, "lblTipoEntidade"), std::string(c.entidade) != "0") << rotulo;
    }
    // A shown rate line with the flag "0" reads "NÃO".
    valores["QualificacaoPJ"] = "1";
    // MesAno still holds 200512 from the last case. That does not disturb the next check, because
    // the contributor line is shown for qualification 1 before March 2006 as well, as the case
    // 1/0/200602 proves.
    valores["TipoEntidade"] = "0";
    valores["AliquotasUnidadeProdutoContribuinte"] = "0";
    EXPECT_EQ(texto(montar(), "lblAliquotasPorUnidadeProduto"),
              "Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de "
              "Contribuinte: NÃO");
    // Entity type 7 hides the rate lines but still has its own line. Its name is looked up inside
    // qualification 6, since entity codes belong to a qualification.
    valores["QualificacaoPJ"] = "6";
    valores["TipoEntidade"] = "7";
    const ExibicaoFicha01 e = montar();
    EXPECT_EQ(texto(e, "lblTipoEntidade"),
              "Tipo de Entidade: " + cnpj.obtemTipoContribuintePorCodigo(6)->obterTipoEntidadePorCodigo("7")->Nome());
}

TEST_F(ExibicaoFicha01Teste, RegimesEMetodo) {
    // selecionado is the option expected to be marked, 0 standing for none. opcao1 says whether
    // the first option is offered at all, which also decides the incidence text.
    struct Caso {
        const char* regime;
        const char* importacao;
        const char* metodo;
        bool linhaRegime, linhaImportacao, metodoVisivel;
        int selecionado;
        bool opcao1;
    };
    // The method block shows under regimes 1 and 2, with the first option offered under regime 1.
    // The stored method is read leniently: " 2" selects 2, while "" and "7" select 0. Under regime
    // 3 a stored "2" also gives 0, because the block is hidden. The import line needs a regime
    // other than 3 and a flag other than "0", so regime "0" with flag "1" still shows it.
    const Caso casos[] = {
        {"1", "1", "", true, true, true, 0, true},    {"1", "2", "3", true, true, true, 3, true},
        {"2", "1", "1", true, true, true, 1, false},  {"2", "0", "2", true, false, true, 2, false},
        {"3", "1", "2", true, false, false, 0, false}, {"0", "1", "", false, true, false, 0, false},
        {"1", "1", " 2", true, true, true, 2, true},  {"1", "1", "7", true, true, true, 0, true},
    };
    for (const auto& c : casos) {
        valores["RegimeApuracao"] = c.regime;
        valores["RegimeApuracaoCreditosImportacao"] = c.importacao;
        // The fixture has no entry for this property; the subscript operator inserts it on the
        // first case and overwrites it afterwards.
        valores["MetodoDeterminacaoCreditos"] = c.metodo;
        const ExibicaoFicha01 e = montar();
        const std::string rotulo = std::string(c.regime) + "/" + c.importacao + "/" + c.metodo;
        EXPECT_EQ(visivel(e, "lblRegimeApuracaoPisCofins"), c.linhaRegime) << rotulo;
        EXPECT_EQ(visivel(e, "lblRegimeApuracaoCreditosImportacao"), c.linhaImportacao) << rotulo;
        EXPECT_EQ(e.metodoVisivel, c.metodoVisivel) << rotulo;
        EXPECT_EQ(e.metodoSelecionado, c.selecionado) << rotulo;
        EXPECT_EQ(e.opcao1Visivel, c.opcao1) << rotulo;
        // The incidence text is compared just where the method block is visible: the total one
        // when option 1 is offered (regime 1), the partial one otherwise (regime 2).
        if (c.metodoVisivel) {
            EXPECT_EQ(e.incidencia, c.opcao1 ? cINCIDENCIA_TOTAL : cINCIDENCIA_PARCIAL) << rotulo;
        }
    }
}

TEST_F(ExibicaoFicha01Teste, DatasSituacaoERecibo) {
    // The two flags take different answers on purpose: "1" reads SIM and brings its date line,
    // while "2" reads NÃO and keeps the date line hidden. "0", the fixture's value, hides both
    // lines.
    valores["Desenquadramento"] = "1";
    valores["DataDesenquadramento"] = "20090615";
    valores["InclusaoSimples"] = "2";
    valores["SituacaoEspecial"] = "3";
    valores["DataSituacaoEspecial"] = "20090610";
    valores["Tipo"] = "1";
    valores["NumeroReciboRetificador"] = "1234567890";
    ExibicaoFicha01 e = montar();
    EXPECT_EQ(texto(e, "lblDesenquadramento"), "Desenquadramento: SIM");
    EXPECT_EQ(texto(e, "lblDtDesenquadramento"), "Data do Desenquadramento: 15/06/2009");
    EXPECT_EQ(texto(e, "lblInclusaoSimples"), "Inclusão no Simples: NÃO");
    EXPECT_FALSE(visivel(e, "lblDtInclusao"));
    EXPECT_EQ(texto(e, "lblSituacaoEspecial"), "Situação:  Incorporação/ Incorporada");
    EXPECT_EQ(texto(e, "lblDataEventoSituacaoEspecial"), "Data do Evento: 10/06/2009");
    EXPECT_TRUE(e.retificador);
    // The property holds ten digits, but the field shows them with the two check digits appended,
    // so the expected text is computed rather than written out.
    EXPECT_EQ(e.recibo, S_Demonstrativo::CalculaDVRecibo("1234567890"));
    // Guards the comparison above: ten digits plus two check digits must give 12 characters, so
    // two equal but empty or shortened strings would not pass.
    EXPECT_EQ(e.recibo.size(), 12u);
    // A rectifying statement loaded with the zero number shows an empty field.
    valores["NumeroReciboRetificador"] = "0000000000";
    EXPECT_EQ(montar().recibo, "");
    valores["NumeroReciboRetificador"] = "";
    EXPECT_EQ(montar().recibo, "");
    // Codes the tables do not know show their line without a description.
    valores["QualificacaoPJ"] = "x";
    // An empty code is treated like an unknown one: the caption remains, followed by no
    // description, and building the rows does not fail.
    valores["SituacaoEspecial"] = "";
    e = montar();
    EXPECT_EQ(texto(e, "lblQualificacaoPJ"), "Qualificação da Pessoa Jurídica: ");
    EXPECT_EQ(texto(e, "lblSituacaoEspecial"), "Situação:  ");
}

// One property (or two) changed from the fixture's statement, and what one line then shows: each
// rule of the lines once, with the values that turn it on and off.
TEST_F(ExibicaoFicha01Teste, CadaLinhaPorValorDasSuasPropriedades) {
    // One row changes some properties of the fixture's statement and names the single control to
    // look at. The changes are a list because some rules depend on two properties, such as the
    // regime together with the import option.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> alteracoes;
        const char* controle;
        bool visivel;
        const char* texto;  // nullptr: not compared (a hidden line)
    };
    // The flag "0" has three meanings, depending on the line. InclusaoSimples "0" hides its line,
    // AliquotasUnidadeProdutoSubstituto "0" reads NÃO, and AdicaoContribuicaoDiferida "0" leaves
    // the caption alone with its trailing space. Treating the flags alike would break some of
    // these rows.
    const Caso casos[] = {
        {{{"Periodicidade", "2"}}, "lblPeriodicidade", true, "Periodicidade: Semestral"},
        {{{"SituacaoEspecial", "1"}}, "lblSituacaoEspecial", true, "Situação:  Extinção"},
        {{{"SituacaoEspecial", "2"}}, "lblSituacaoEspecial", true, "Situação:  Fusão"},
        {{{"SituacaoEspecial", "4"}}, "lblSituacaoEspecial", true, "Situação:  Incorporação/ Incorporadora"},
        {{{"SituacaoEspecial", "5"}}, "lblSituacaoEspecial", true, "Situação:  Cisão Total"},
        {{{"SituacaoEspecial", "6"}}, "lblSituacaoEspecial", true, "Situação:  Cisão Parcial"},
        {{{"RegimeApuracao", "1"}}, "lblRegimeApuracaoPisCofins", true,
         "Regime de Apuração de PIS/Pasep e Cofins: Regime Não-Cumulativo"},
        {{{"RegimeApuracao", "3"}}, "lblRegimeApuracaoPisCofins", true,
         "Regime de Apuração de PIS/Pasep e Cofins: Regime Cumulativo"},
        // Import credits: only outside the cumulative regime, and only when the option was offered.
        {{{"RegimeApuracao", "1"}, {"RegimeApuracaoCreditosImportacao", "2"}}, "lblRegimeApuracaoCreditosImportacao",
         true, "Apuração de Créditos sobre Operações de Importação: NÃO"},
        {{{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "2"}}, "lblRegimeApuracaoCreditosImportacao",
         false, nullptr},
        {{{"RegimeApuracao", "1"}, {"RegimeApuracaoCreditosImportacao", "0"}}, "lblRegimeApuracaoCreditosImportacao",
         false, nullptr},
        // The exclusion and the Simples: the flag's line when offered, its date only with the flag.
        {{{"Desenquadramento", "2"}}, "lblDesenquadramento", true, "Desenquadramento: NÃO"},
        {{{"Desenquadramento", "2"}}, "lblDtDesenquadramento", false, nullptr},
        {{{"Desenquadramento", "0"}, {"DataDesenquadramento", "20090615"}}, "lblDtDesenquadramento", false, nullptr},
        {{{"InclusaoSimples", "1"}, {"DataInclusao", "20090301"}}, "lblInclusaoSimples", true,
         "Inclusão no Simples: SIM"},
        {{{"InclusaoSimples", "1"}, {"DataInclusao", "20090301"}}, "lblDtInclusao", true, "Data da Inclusão: 01/03/2009"},
        {{{"InclusaoSimples", "0"}, {"DataInclusao", "20090301"}}, "lblInclusaoSimples", false, nullptr},
        {{{"InclusaoSimples", "0"}, {"DataInclusao", "20090301"}}, "lblDtInclusao", false, nullptr},
        // A substitute rate line reads its own flag, "0" as "NÃO".
        {{{"AliquotasDiferenciadasSubstituto", "1"}}, "lblAliquotasDiferenciadasSubstituto", true,
         "Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de Substituto: SIM"},
        {{{"AliquotasUnidadeProdutoSubstituto", "0"}}, "lblAliquotasPorUnidadeProdutoSubstituto", true,
         "Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de Substituto: NÃO"},
        // The five options always shown: the flag's text, or the caption alone for "0".
        {{{"AdicaoContribuicaoDiferida", "0"}}, "lblAdicaoCreditosDiferidosMesesAnt", true,
         "Adição de Contribuição ou Crédito Diferidos em Meses Anteriores: "},
        {{{"CreditosTransferidosSucedidas", "2"}}, "lblCreditosTransferidosMes", true,
         "Créditos Transferidos por PJ Sucedidas no Mês: NÃO"},
        {{{"ContribuicoesCreditosDifSucedidas", "0"}}, "lblContribuicoesCreditosDifSucedidas", true,
         "Contribuições e Créditos Diferidos Transferidos por PJ Sucedidas no Mês: "},
        {{{"DescontoCreditosTransferidosSucedidas", "1"}}, "lblDescontoCreditosSucedidas", true,
         "Desconto no Mês de Créditos Transferidos por PJ Sucedidas: SIM"},
        {{{"DiferimentoContribuicao", "1"}}, "lblDiferimentoOuCreditoMes", true,
         "Diferimento de Contribuição ou Crédito no Mês: SIM"},
    };
    // A copy of the untouched statement, taken before the loop so that each case can start from
    // it.
    const auto base = valores;
    for (const auto& c : casos) {
        // Cases change different properties, so without this reset the changes would pile up: the
        // regime "3" of one case, for instance, would still be in force for later ones.
        valores = base;
        std::string rotulo = c.controle;
        for (const auto& [propriedade, valor] : c.alteracoes) {
            // The subscript also inserts properties the fixture does not have, such as
            // DataInclusao; the reset at the top of the loop removes them again.
            valores[propriedade] = valor;
            rotulo += std::string(" ") + propriedade + "=" + valor;
        }
        const ExibicaoFicha01 e = montar();
        EXPECT_EQ(visivel(e, c.controle), c.visivel) << rotulo;
        if (c.texto) {
            EXPECT_EQ(texto(e, c.controle), c.texto) << rotulo;
        }
    }
}

// The number counts for a rectifying statement alone: with Tipo "0" a stored "1234567890" is
// ignored and the field stays empty. With Tipo "1" the zero number and an empty one both show as
// empty, yet the statement is still rectifying.
TEST_F(ExibicaoFicha01Teste, ReciboSoNoDemonstrativoRetificador) {
    struct Caso {
        const char* tipo;
        const char* recibo;
        bool retificador;
        std::string exibido;
    };
    const Caso casos[] = {
        {"0", "1234567890", false, ""},
        {"1", "1234567890", true, S_Demonstrativo::CalculaDVRecibo("1234567890")},
        {"1", "0000000000", true, ""},
        {"1", "", true, ""},
    };
    for (const auto& c : casos) {
        valores["Tipo"] = c.tipo;
        valores["NumeroReciboRetificador"] = c.recibo;
        const ExibicaoFicha01 e = montar();
        EXPECT_EQ(e.retificador, c.retificador) << c.tipo << "/" << c.recibo;
        EXPECT_EQ(e.recibo, c.exibido) << c.tipo << "/" << c.recibo;
    }
}

// A click yields the option's number as text, but an empty text when the second argument is true,
// and also for 4, which is not among the options. Focus is undone under one combination: the flag
// set and the value empty. A value of "1", or the flag off, leaves the focus alone.
TEST(OpcoesMetodoTeste, CliqueEFocoDuranteOCommitDoShell) {
    EXPECT_EQ(OpcoesMetodo::clique(2, false), "2");
    EXPECT_EQ(OpcoesMetodo::clique(2, true), "");
    EXPECT_EQ(OpcoesMetodo::clique(4, false), "");
    EXPECT_TRUE(OpcoesMetodo::desfazerAoFocar(true, ""));
    EXPECT_FALSE(OpcoesMetodo::desfazerAoFocar(true, "1"));
    EXPECT_FALSE(OpcoesMetodo::desfazerAoFocar(false, ""));
}

// ---------------------------------------------------------------- receipt field

TEST(CampoReciboTeste, VerificacaoRestauracaoEArmazenamento) {
    const std::string valido = S_Demonstrativo::CalculaDVRecibo("1234567890");
    std::string errado = valido;
    // Changes the last check digit to a different digit whatever it was: '4' becomes '5', and '9'
    // wraps to '0' so the character stays a digit. Index 11 relies on the receipt having 12
    // characters.
    errado[11] = errado[11] == '9' ? '0' : static_cast<char>(errado[11] + 1);
    struct Caso {
        std::string valor;
        bool aceito;
    };
    // Empty and twelve blanks are accepted, since the receipt may be left out. Refused are a wrong
    // check digit, eleven digits, twelve zeros and a blank among the digits.
    const Caso casos[] = {{"", true},        {"            ", true},  {valido, true},
                          {errado, false},   {valido.substr(0, 11), false}, {"000000000000", false},
                          {"12 4567890123", false}};
    CampoRecibo campo;
    campo.ultimoAceito(valido);
    for (const auto& c : casos) {
        EXPECT_EQ(CampoRecibo::valido(c.valor), c.aceito) << c.valor;
        // A new object for each case, so the value accepted in one case cannot pass for the
        // restored value of the next. "anterior" is no receipt at all: the setter takes the text
        // without checking it, which makes the restore easy to recognise.
        CampoRecibo r;
        r.ultimoAceito("anterior");
        EXPECT_EQ(r.validar(c.valor), c.aceito) << c.valor;
        // A refusal leaves the last accepted value to be shown again.
        EXPECT_EQ(r.ultimoAceito(), c.aceito ? c.valor : "anterior") << c.valor;
    }
    // The check digits are dropped for storage because they can be computed again from the first
    // ten, as textoExibido does below; storing and showing a valid receipt gives back the same
    // text.
    EXPECT_EQ(CampoRecibo::valorArmazenado(valido), valido.substr(0, 10));
    EXPECT_EQ(CampoRecibo::valorArmazenado(""), "");
    // Blanks are taken out and a short text is kept as it is, without being padded or refused;
    // checking is the job of validar.
    EXPECT_EQ(CampoRecibo::valorArmazenado("12 34"), "1234");
    EXPECT_EQ(CampoRecibo::textoExibido(valido.substr(0, 10)), valido);
}

// ---------------------------------------------------------------- legal nature

std::shared_ptr<NaturezaJuridica> natureza(std::string codigo, std::string grupo, std::string descricao, long inicio,
                                           long fim = 0) {
    // Dates are year and month as one number, 200801 being January 2008. An end of 0, the default,
    // means no end: 2062 is built that way and is accepted for June 2009.
    auto n = std::make_shared<NaturezaJuridica>();
    n->codigo(std::move(codigo));
    n->Grupo(std::move(grupo));
    n->Descricao(std::move(descricao));
    n->InicioValidade(inicio);
    n->FimValidade(fim);
    return n;
}

// A small table against the month 200906: 2062 is valid, 1015 ended in 200812, 2305 starts in
// 201201, and 3999 has a description of 143 characters, too long for the caption.
class NaturezaTeste : public ::testing::Test {
protected:
    std::map<std::string, std::shared_ptr<NaturezaJuridica>, std::less<>> tabela = {
        {"2062", natureza("2062", "2", "Sociedade Empresária Limitada", 200801)},
        {"1015", natureza("1015", "1", "Órgão encerrado", 200801, 200812)},
        {"2305", natureza("2305", "2", "Natureza futura", 201201)},
        {"3999", natureza("3999", "3", std::string(140, 'a') + "ção", 200801)},
    };
    // The field receives its lookup as a function, null meaning that the code does not exist. The
    // lambda captures this and reads tabela on each call, so the table must live as long as the
    // field.
    CampoNaturezaJuridica campo{[this](std::string_view c) -> std::shared_ptr<NaturezaJuridica> {
                                    auto it = tabela.find(c);
                                    return it == tabela.end() ? nullptr : it->second;
                                },
                                200906};
};

TEST_F(NaturezaTeste, DescricaoAcompanhaCadaAlteracao) {
    // alterar has two results: the returned flags say which texts the screen must replace, and the
    // field itself remembers the nature as current when it is valid in the month. An unset flag
    // means leave the text alone, which differs from a set flag with an empty text.
    auto d = campo.alterar("2062");
    EXPECT_TRUE(d.alteraLegenda && d.alteraDica);
    EXPECT_EQ(d.legenda, "Sociedade Empresária Limitada");
    // ASSERT rather than EXPECT, because the checks further down dereference the current nature.
    ASSERT_TRUE(campo.atual());
    // One to three characters change nothing.
    d = campo.alterar("20");
    EXPECT_FALSE(d.alteraLegenda || d.alteraDica);
    // Not found: the caption empties, the tooltip and the current nature stay.
    d = campo.alterar("9999");
    EXPECT_TRUE(d.alteraLegenda);
    EXPECT_EQ(d.legenda, "");
    EXPECT_FALSE(d.alteraDica);
    EXPECT_EQ(campo.atual()->codigo(), "2062");
    // Found but not valid in the month: described, not the current nature.
    d = campo.alterar("1015");
    EXPECT_EQ(d.legenda, "Órgão encerrado");
    EXPECT_EQ(campo.atual()->codigo(), "2062");
    // A long description is cut in the caption (characters, not bytes) and whole in the tooltip.
    d = campo.alterar("3999");
    EXPECT_EQ(d.legenda, std::string(130, 'a'));
    EXPECT_EQ(d.dica, std::string(140, 'a') + "ção");
    // Four blanks count as an emptied field, so unlike an unknown code they also drop the current
    // nature.
    d = campo.alterar("    ");
    EXPECT_TRUE(d.alteraLegenda);
    EXPECT_FALSE(campo.atual());
}

TEST_F(NaturezaTeste, VerificacaoAoSairComMensagensERestauracao) {
    // Makes 2062 the current nature, which is the text each refusal below must give back.
    campo.alterar("2062");
    struct Caso {
        const char* valor;
        bool aceito;
        const char* mensagem;
    };
    // Three messages cover the refusals: 020050 for a code that is incomplete, contains a blank or
    // is not in the table, 020045 for one that ended before the month (1015), and 020046 for one
    // that starts after it (2305). An empty field is accepted.
    const Caso casos[] = {{"", true, ""},          {"2062", true, ""},        {"206", false, "020050"},
                          {"9999", false, "020050"}, {"0000", false, "020050"}, {"1015", false, "020045"},
                          {"2305", false, "020046"}, {"2 62", false, "020050"}};
    for (const auto& c : casos) {
        const auto v = campo.validar(c.valor);
        EXPECT_EQ(v.aceito, c.aceito) << c.valor;
        EXPECT_EQ(v.mensagem, c.mensagem) << c.valor;
        if (!c.aceito) {
            EXPECT_EQ(v.restaurado, "2062") << c.valor;
        }
    }
    // Without a current nature a refusal empties the field.
    campo.alterar("");
    EXPECT_EQ(campo.validar("123").restaurado, "");
}

// Checks the tree against the distributed table by its structure, since the full list is too long
// to write out: unique keys, parents before children, the number of groups and the number of
// nodes.
TEST(ArvoreNaturezaTeste, TabelaDistribuidaPorPeriodo) {
    ProgramaDistribuido programa;
    S_CNPJ cnpj;
    const auto todas = cnpj.obterTodasNaturezasJuridicas();
    ASSERT_TRUE(todas);
    struct Caso {
        long inicio, fim;
        bool comEireli;
    };
    // 2305 is expected from 201201 on, so the period ending in 201112 is the last one without it
    // and the one beginning in 201201 the first with it. The year 2027 checks that it has no end
    // before then.
    for (const Caso& c : {Caso{200906, 200906, false}, Caso{200901, 200906, false}, Caso{201201, 201212, true},
                          Caso{201107, 201112, false}, Caso{202701, 202701, true}}) {
        const auto nos = montarArvoreNaturezaJuridica(cnpj.obterNaturezaJuridicaPorPeriodo(c.inicio, c.fim));
        std::set<std::string> chaves;
        int grupos = 0;
        for (const auto& n : nos) {
            // insert reports false for a key already present, so this catches duplicates and at
            // the same time records the keys that the parent check relies on.
            EXPECT_TRUE(chaves.insert(n.chave).second) << n.chave;
            if (n.grupo) {
                ++grupos;
                EXPECT_EQ(n.texto.substr(0, 5), "GRUPO") << n.chave;
                EXPECT_EQ(n.pai, "");
            } else {
                // Every item under a group made before it, its text beginning with its code.
                EXPECT_TRUE(chaves.count(n.pai)) << n.chave;
                // codigoDoNo has to be the inverse of the key: for "NJIT2062" it gives "2062".
                EXPECT_EQ("NJIT" + codigoDoNo(n), n.chave);
                EXPECT_EQ(n.texto.substr(4, 3), " - ");
            }
        }
        // The five groups are there in each period, whether or not 2305 is.
        EXPECT_EQ(grupos, 5) << c.inicio;
        EXPECT_EQ(chaves.count("NJIT2305") == 1, c.comEireli) << c.inicio;
        // Group titles are rows of the table too, so a complete tree has one node per row. In the
        // periods without 2305 two rows fall out, 2305 being one of them.
        EXPECT_EQ(static_cast<long>(nos.size()), todas->Count() - (c.comEireli ? 0 : 2)) << c.inicio;
    }
}

// A group takes its place when its first item or title appears, here 9 before 7. The title
// arriving after the item still replaces the group's text and does not add a node. Group 7 has no
// title row, so it is named from its number. The second 9011 and the second title are ignored: the
// first one read wins.
TEST(ArvoreNaturezaTeste, GrupoTardioOuAusenteEChaveRepetida) {
    ColecaoNaturezas lista;
    lista.Add(natureza("9011", "9", "Item antes do grupo", 200801));
    lista.Add(natureza("0000", "9", "GRUPO 9 - TARDIO", 200801));
    lista.Add(natureza("7013", "7", "Item sem grupo", 200801));
    lista.Add(natureza("9011", "9", "Repetido", 200801));
    lista.Add(natureza("0000", "9", "GRUPO 9 - REPETIDO", 200801));
    const std::vector<NoNaturezaJuridica> esperado = {
        {"NJ9", "GRUPO 9 - TARDIO", "", true},
        {"NJIT9011", "9011 - Item antes do grupo", "NJ9", false},
        {"NJ7", "GRUPO 7", "", true},
        {"NJIT7013", "7013 - Item sem grupo", "NJ7", false},
    };
    // Compares whole vectors, so the order of the nodes is checked along with their keys, texts
    // and parents.
    EXPECT_EQ(montarArvoreNaturezaJuridica(lista), esperado);
}

// The button acts when an item is selected; no selection or a group does nothing. An empty or
// blank field takes the selected item, and a field already holding its code needs nothing. A
// different code, complete or partial like "20", collapses the tree instead of being overwritten.
TEST(ArvoreNaturezaTeste, BotaoDaArvore) {
    const NoNaturezaJuridica grupo{"NJ2", "GRUPO 2", "", true}, item{"NJIT2062", "2062 - Limitada", "NJ2", false};
    EXPECT_EQ(acaoBotaoNatureza(nullptr, ""), AcaoBotaoNatureza::Nada);
    EXPECT_EQ(acaoBotaoNatureza(&grupo, ""), AcaoBotaoNatureza::Nada);
    EXPECT_EQ(acaoBotaoNatureza(&item, ""), AcaoBotaoNatureza::UsarSelecionado);
    EXPECT_EQ(acaoBotaoNatureza(&item, "    "), AcaoBotaoNatureza::UsarSelecionado);
    EXPECT_EQ(acaoBotaoNatureza(&item, "2062"), AcaoBotaoNatureza::Nada);
    EXPECT_EQ(acaoBotaoNatureza(&item, "2135"), AcaoBotaoNatureza::RecolherArvore);
    EXPECT_EQ(acaoBotaoNatureza(&item, "20"), AcaoBotaoNatureza::RecolherArvore);
}

// ---------------------------------------------------------------- CPF fields

TEST(CamposCPFTeste, DecimoPrimeiroDigitoSaidaERestauracao) {
    const std::string valido = "11144477735", outro = "52998224725", errado = "11144477736";
    CamposCPF cpf;
    using R = CamposCPF::Resultado;
    // Entering the representative's field with its stored CPF; typing up to ten digits checks nothing.
    cpf.receberFoco(0, valido);
    // A default result means accepted, no message and nothing to restore. Ten digits are an
    // unfinished entry, so judging them while typing would interrupt the user.
    EXPECT_EQ(cpf.alterar(0, "1114447773"), R{});
    // The eleventh digit of a wrong CPF: refused, the entry text comes back.
    EXPECT_EQ(cpf.alterar(0, errado), (R{false, "030050", valido}));
    // A right one becomes the restore text.
    EXPECT_EQ(cpf.alterar(0, outro), R{});
    // Typing a complete valid CPF is enough to move the restore text; the user does not have to
    // leave the field first.
    EXPECT_EQ(cpf.restauracao(0), outro);
    // Leaving with one to ten digits is refused with the last accepted CPF.
    EXPECT_EQ(cpf.validar(0, "529", valido), (R{false, "030050", outro}));
    // Leaving the representative's field with a CPF other than the stored one informs.
    EXPECT_EQ(cpf.validar(0, outro, valido), (R{true, "030060", ""}));
    // Unchanged, or empty: nothing to tell.
    EXPECT_EQ(cpf.validar(0, valido, valido), R{});
    // Clearing the field is accepted without the notice, although "" differs from the stored CPF.
    // It also becomes the new restore text, which the last check on field 0 confirms.
    EXPECT_EQ(cpf.validar(0, "", valido), R{});
    // The person responsible's field never informs; each field keeps its own restore text.
    cpf.receberFoco(1, "");
    // The same pair of values drew 030060 on field 0. Accepting it here also sets the restore text
    // of field 1, which is why the refusal on the next line gives back outro and not the empty
    // text received on focus.
    EXPECT_EQ(cpf.validar(1, outro, valido), R{});
    EXPECT_EQ(cpf.validar(1, errado, valido), (R{false, "030050", outro}));
    // Field 0 still has the empty text accepted earlier; the work done on field 1 has not touched
    // it.
    EXPECT_EQ(cpf.restauracao(0), "");
    // Eleven zeros satisfy the check-digit arithmetic of a CPF, so they need a refusal of their
    // own.
    EXPECT_FALSE(CamposCPF::valido("00000000000"));
    EXPECT_EQ(CamposCPF::valorArmazenado("111 444 777 35"), valido);
}

// ---------------------------------------------------------------- plain fields of "02" and "03"

template <class Conteudo>
void limitesIguaisAsLargurasDoRegistro(const std::vector<CampoTextoFicha>& campos) {
    // Ties the typing limit of each control to the width of the record field behind it, so
    // changing one without the other fails here. The function returns void because ASSERT needs
    // that; a failed ASSERT leaves this function, and the calling test goes on.
    std::set<std::string_view> controles;
    for (const auto& c : campos) {
        const auto* propriedade = procurarCampo(Conteudo::campos(), c.propriedade);
        ASSERT_NE(propriedade, nullptr) << c.propriedade;
        EXPECT_EQ(static_cast<std::size_t>(c.limite), propriedade->largura) << c.controle;
        EXPECT_TRUE(controles.insert(c.controle).second) << c.controle;
    }
}

TEST(CamposFormularioTeste, LimitesFiltrosESaidas) {
    limitesIguaisAsLargurasDoRegistro<E_FichaDadosCadastrais>(camposTextoFicha02());
    limitesIguaisAsLargurasDoRegistro<E_FichaDadosRepresResp>(camposTextoFicha03());
    // Every property of "03" but the two CPFs and the CRC's state is a text field.
    EXPECT_EQ(camposTextoFicha03().size() + 3, E_FichaDadosRepresResp::campos().size());
    EXPECT_EQ(campoTexto(camposTextoFicha03(), "txtCRCResp")->saida, SaidaCampo::Inalterado);
    EXPECT_EQ(campoTexto(camposTextoFicha02(), "txtNumero")->filtro, 1);
    EXPECT_EQ(campoTexto(camposTextoFicha02(), "txtCxPostal")->filtro, 2);
    // The three treatments on leaving a field: Aparado cuts blanks at both ends and keeps those
    // between words, Inalterado keeps the text whole, and SemBrancos also removes the inner ones,
    // turning "01310 00" into "0131000".
    EXPECT_EQ(textoAoSair(SaidaCampo::Aparado, "  Ana Maria  "), "Ana Maria");
    EXPECT_EQ(textoAoSair(SaidaCampo::Inalterado, " 12 "), " 12 ");
    EXPECT_EQ(textoAoSair(SaidaCampo::SemBrancos, "01310 00"), "0131000");
}

TEST(CamposFormularioTeste, TipoDeLogradouroEUF) {
    // The list has the names as displayed, while the record holds them in capitals without
    // accents. The list's name is converted for the search but the stored value is not: "AREA"
    // finds "Área" at 1, whereas "Avenida" finds nothing.
    const std::vector<std::string> nomes = {"Alameda", "Área", "Avenida"};
    EXPECT_EQ(indiceTipoLogradouro(nomes, "AREA"), 1);
    EXPECT_EQ(indiceTipoLogradouro(nomes, "AVENIDA"), 2);
    EXPECT_EQ(indiceTipoLogradouro(nomes, "Avenida"), -1);
    EXPECT_EQ(indiceTipoLogradouro(nomes, ""), -1);
    EXPECT_EQ(indiceTipoLogradouro(nomes, std::string(20, ' ')), -1);
    // The opposite direction, from displayed name to stored form; its result is what
    // indiceTipoLogradouro can find again.
    EXPECT_EQ(tipoLogradouroAoSair("Área"), "AREA");
    EXPECT_EQ(tipoLogradouroAoSair(""), "");
    S_UF ufs;
    const auto lista = listaUF(ufs);
    // An empty entry followed by the 27 federative units. The blank at index 0 lets an unfilled
    // state be selected, and shifts the units by one: AC is 1, SP 26 and TO 27. ASSERT protects
    // the element accesses that follow.
    ASSERT_EQ(lista.size(), 28u);
    EXPECT_EQ(lista.front(), "");
    EXPECT_EQ(lista[1], "AC");
    EXPECT_EQ(lista.back(), "TO");
    EXPECT_EQ(indiceUF(lista, ""), 0);
    EXPECT_EQ(indiceUF(lista, "SP"), 26);
    // The search distinguishes capitals, and -1 tells an unknown code from the empty one, which is
    // a real entry at 0.
    EXPECT_EQ(indiceUF(lista, "sp"), -1);
}

// The message is put together from two separate texts: the full title of the form, then its short
// number in the second sentence.
TEST(FichaMensagemTeste, TextoDaFichaSemProdutoECriador) {
    EXPECT_EQ(textoFichaSemProduto("Ficha 04A - Cadastro de Produtos", "04A"),
              "Nenhum produto foi cadastrado na Ficha 04A - Cadastro de Produtos. Primeiramente cadastre produto na "
              "ficha 04A para posterior preenchimento desta ficha.");
    // The creator is shared by the whole process, so the previous one is kept and put back at the
    // end; otherwise later tests would run without it. With an empty creator installed, asking for
    // the form gives null instead of calling an empty function.
    auto anterior = definirCriadorFichaMensagem({});
    EXPECT_EQ(criarFichaMensagem(), nullptr);
    definirCriadorFichaMensagem(anterior);
}

}  // namespace
