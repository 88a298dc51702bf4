/*
 * Supplies the constant rows that drive sheet printing, and finds the row or steps for a sheet
 * number. The tables are function-local statics, built on the first call and kept until the
 * program ends, so the references, pointers and string views handed out stay valid and must not be
 * freed. Row order is printing order, and in the dispatch table it also decides which match wins.
 * Only tituloColunasMes builds something new on each call: a step list that relies on position
 * marks set before it runs. Lookups compare sheet numbers as exact text and give nullptr when no
 * row has the number.
 */
#include "printing/LayoutsFichas.h"

#include "reference/Credito.h"
#include "reference/Receita.h"
#include "reference/S_Retido.h"

namespace zezav {

namespace {

using L = LayoutFicha;
using C = CondicaoFicha;
using F = FormatoCampo;
using Op = CondicaoCampo::Operador;

}  // namespace

// ---------------------------------------------------------------------------- dispatch

const std::vector<LinhaDespachoFicha>& despachoFichas() {
    // "15B" and "25B" stand in two rows whose conditions are opposites, so exactly one applies:
    // regime number 1 takes DiscriminacaoValor, printed once, and any other number falls through
    // to DuasColunasMes, printed per month. A sheet number added here for Creditos or ProdutosMes
    // also needs a row in layoutCredito or cabecalhoProdutos, because those are looked up by the
    // same number.
    static const std::vector<LinhaDespachoFicha> t = {
        {{"01"}, C::Nenhuma, L::DadosIniciais, false},
        {{"02"}, C::Nenhuma, L::DadosCadastrais, false},
        {{"03"}, C::Nenhuma, L::DadosRepresResp, false},
        {{"04A", "04B"}, C::ProdutosCadastrados, L::ProdutosAliquotaDiferenciada, true},
        {{"05A", "05B"}, C::ProdutosCadastrados, L::ProdutosUnidadeMedida, true},
        {{"06A", "06B", "07A", "07B", "08A", "16A", "16B", "17A", "17B", "18A"}, C::Nenhuma, L::TresColunasMes, true},
        {{"08B", "08C", "15A", "18B", "18C", "25A"}, C::Nenhuma, L::DiscriminacaoValor, false},
        {{"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"}, C::ProdutosNaLoja, L::ProdutosMes, true},
        {{"11", "12", "13A", "13B", "21", "22", "23A", "23B", "26A", "26B", "27A", "27B", "28A", "28B", "29A", "29B"},
         C::CreditosSelecionados, L::Creditos, false},
        {{"14", "24"}, C::Nenhuma, L::ControleCreditos, false},
        {{"15B", "25B"}, C::RegimeNaoCumulativo, L::DiscriminacaoValor, false},
        {{"15B", "25B"}, C::RegimeNaoSoNaoCumulativo, L::DuasColunasMes, true},
        {{"30"}, C::RetidosSelecionados, L::Retidos, false},
    };
    return t;
}

// ---------------------------------------------------------------------------- sheet "01"

const std::vector<LinhaCampos>& dadosIniciaisEsquerda() {
    // The braces of a row hold its items first, then its tests, then the two spacings. Labels end
    // in a space because the field's text follows directly. The event date tests the same field it
    // prints, so an empty date drops the label too.
    static const std::vector<LinhaCampos> t = {
        {{{"CNPJ: ", "CNPJ", F::CNPJ}}},
        {{{"Situação: ", "SituacaoEspecial", F::Situacao}}},
        {{{"Data do Evento: ", "DataSituacaoEspecial", F::Data}}, {{"DataSituacaoEspecial", Op::NaoVazio, ""}}},
    };
    return t;
}

// The right-hand column of the identification block. The 0 before true is only there to reach
// direita; with it set, the text ends at column 90 whatever its length. The receipt number appears
// only when Tipo is "1".
const std::vector<LinhaCampos>& dadosIniciaisDireita() {
    static const std::vector<LinhaCampos> t = {
        {{{"Mês/Ano de Apuração: ", "MesAno", F::SiglaMesAno, 0, true}}},
        {{{"Demonstrativo Retificador: ", "Tipo", F::Retificador, 0, true}}},
        {{{"Número do Recibo: ", "NumeroReciboRetificador", F::Recibo, 0, true}}, {{"Tipo", Op::Igual, "1"}}},
    };
    return t;
}

// Both items leave coluna at 0, so the row works only when they are joined: dates 20080101 and
// 20080630 give "Período: 01/01/2008 a 30/06/2008". The spaces around "a" belong to the second
// label.
const std::vector<LinhaCampos>& dadosIniciaisPeriodoEsquerda() {
    // "Período: " + start + " a " + end: two fields on one text.
    static const std::vector<LinhaCampos> t = {
        {{{"Período: ", "PeriodoInicial", F::Data}, {" a ", "PeriodoFinal", F::Data}}},
    };
    return t;
}

const std::vector<LinhaCampos>& dadosIniciaisPeriodoDireita() {
    static const std::vector<LinhaCampos> t = {
        {{{"Periodicidade de Entrega: ", "Periodicidade", F::Periodicidade, 0, true}}},
    };
    return t;
}

// The trailing "0, 1" sets depoisSempre, not depois: the entity type and inclusion date rows move
// down one row even when their tests fail, which keeps the groups apart. A TipoEntidade of "0"
// therefore leaves a blank row instead of closing up. The last row needs both of its tests to
// hold: a regime other than number 3 and a flag other than "0".
const std::vector<LinhaCampos>& dadosIniciaisClassificacao() {
    static const std::vector<LinhaCampos> t = {
        {{{"Qualificação da Pessoa Jurídica: ", "QualificacaoPJ", F::Qualificacao}}},
        {{{"Tipo Entidade: ", "TipoEntidade", F::TipoEntidade}}, {{"TipoEntidade", Op::Diferente, "0"}}, 0, 1},
        {{{"Inclusão no Simples: ", "InclusaoSimples", F::SimNao}}, {{"InclusaoSimples", Op::Diferente, "0"}}},
        {{{"Data da Inclusão: ", "DataInclusao", F::Data}}, {{"InclusaoSimples", Op::Igual, "1"}}, 0, 1},
        {{{"Desenquadramento: ", "Desenquadramento", F::SimNao}}, {{"Desenquadramento", Op::Diferente, "0"}}},
        {{{"Data do Desenquadramento: ", "DataDesenquadramento", F::Data, 0, true}},
         {{"Desenquadramento", Op::Igual, "1"}}},
        {{{"Regime de Apuração de PIS/Pasep e Cofins: ", "RegimeApuracao", F::Regime}},
         {{"RegimeApuracao", Op::Diferente, "0"}}},
        {{{"Apuração de Créditos sobre Operações de Importação: ", "RegimeApuracaoCreditosImportacao", F::SimNao}},
         {{"RegimeApuracao", Op::NumeroDiferente, "3"}, {"RegimeApuracaoCreditosImportacao", Op::Diferente, "0"}}},
    };
    return t;
}

const std::vector<LinhaCampos>& dadosIniciaisOpcoes() {
    // Builds a row that shows a flag and tests that same flag, so the two cannot drift apart: "1"
    // prints SIM, "2" prints NÃO and "0" drops the whole row. The views are stored without copying
    // the characters, so pass string literals only.
    static const auto opcao = [](std::string_view rotulo, std::string_view campo) {
        return LinhaCampos{{{rotulo, campo, F::SimNao}}, {{campo, Op::Diferente, "0"}}};
    };
    // No row sets a spacing, so an option left out leaves no gap and the printed ones close up.
    static const std::vector<LinhaCampos> t = {
        opcao("Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de Contribuinte: ",
              "AliquotasDiferenciadasContribuinte"),
        opcao("Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de Substituto: ",
              "AliquotasDiferenciadasSubstituto"),
        opcao("Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de Contribuinte: ",
              "AliquotasUnidadeProdutoContribuinte"),
        opcao("Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de Substituto: ",
              "AliquotasUnidadeProdutoSubstituto"),
        opcao("Adição de Contribuição ou Crédito Diferidos em Meses Anteriores: ", "AdicaoContribuicaoDiferida"),
        opcao("Diferimento de Contribuição ou Crédito no Mês: ", "DiferimentoContribuicao"),
        opcao("Créditos Transferidos por PJ Sucedidas no Mês: ", "CreditosTransferidosSucedidas"),
        opcao("Contribuições e Créditos Diferidos Transferidos por PJ Sucedidas no Mês: ",
              "ContribuicoesCreditosDifSucedidas"),
        opcao("Desconto no Mês de Créditos Transferidos por PJ Sucedidas: ", "DescontoCreditosTransferidosSucedidas"),
    };
    return t;
}

// Both keys must match as exact text, so "01" does not find "1". Regime "2" with method "1" has no
// row and gives the empty result, as does any regime other than "1" or "2".
std::string_view descricaoMetodoCreditos(std::string_view regime, std::string_view metodo) {
    struct Linha {
        std::string_view regime, metodo, descricao;
    };
    static const Linha t[] = {
        {"1", "1", "Vinculados à Receita Auferida Exclusivamente no Mercado Interno"},
        {"1", "2",
         "Vinculados à Receita Auferida no Mercado Interno e de Exportação Com Base na Proporção dos Custos Diretamente "
         "Apropriados"},
        {"1", "3",
         "Vinculados à Receita Auferida no Mercado Interno e de Exportação Com Base na Proporção da Receita Bruta "
         "Auferida"},
        {"2", "2",
         "Vinculados à Receita Auferida no Mercado Interno com ou sem Receita de Exportação Com Base na Proporção dos "
         "Custos Diretamente Apropriados"},
        {"2", "3",
         "Vinculados à Receita Auferida no Mercado Interno com ou sem Receita de Exportação Com Base na Proporção da "
         "Receita Bruta Auferida"},
    };
    // Each regime and method pair occurs once, so the order of the rows does not affect the
    // result.
    for (const auto& l : t)
        if (l.regime == regime && l.metodo == metodo) return l.descricao;
    // An empty view here has a null data pointer: test it with empty() and do not pass its data()
    // on as a C string.
    return {};
}

// ---------------------------------------------------------------------------- sheets "02" and "03"

const std::vector<LinhaCampos>& dadosCadastrais() {
    // A caption above its value takes two rows: one with an empty field name, which prints the
    // label alone, and one with an empty label. The empty braces before the 1 mean no tests and
    // are needed to reach depois, the one-row gap. Likewise F::Texto is written out only where a
    // column follows it. Items sharing a row have fixed starts, such as UF at 0, Município at 25
    // and CEP at 75, so a long value can run into the next item.
    static const std::vector<LinhaCampos> t = {
        {{{"Nome Empresarial:", ""}}},
        {{{"", "NomeEmpresarial"}}, {}, 1},
        {{{"Código da Natureza Jurídica:", ""}}},
        {{{"", "NaturezaJuridica", F::NaturezaJuridica}}, {}, 1},
        {{{"Tipo do Logradouro: ", "TipoLogradouro", F::TipoLogradouro}}, {}, 1},
        {{{"Logradouro: ", "Logradouro"}}, {}, 1},
        {{{"Número: ", "Numero"}, {"Complemento: ", "Complemento", F::Texto, 25}}, {}, 1},
        {{{"Bairro/Distrito: ", "Bairro"}}, {}, 1},
        {{{"UF: ", "UF"}, {"Município: ", "Municipio", F::Texto, 25}, {"CEP: ", "CEP", F::CEP, 75}}, {}, 1},
        {{{"DDD: ", "DDDTelefone"},
          {"Telefone: ", "Telefone", F::Texto, 8},
          {"DDD: ", "DDDFax", F::Texto, 25},
          {"Fax: ", "Fax", F::Texto, 35}},
         {},
         1},
        {{{"Caixa Postal: ", "CaixaPostal"}, {"UF: ", "UFCaixaPostal", F::Texto, 25}, {"CEP: ", "CEPCaixaPostal", F::CEP, 75}},
         {},
         1},
        {{{"Correio Eletrônico: ", "CorreioEletronico"}}},
    };
    return t;
}

// No row has a test, so the labels are always part of the block. The phone and fax rows both put
// the number at column 8, which lines them up under each other.
const std::vector<LinhaCampos>& dadosRepresentante() {
    static const std::vector<LinhaCampos> t = {
        {{{"Nome: ", "NomeRepresentante"}}, {}, 1},
        {{{"CPF: ", "CPFRepresentante", F::CPF}}, {}, 1},
        {{{"DDD: ", "DDDTelefoneRepresentante"},
          {"Telefone: ", "TelefoneRepresentante", F::Texto, 8},
          {"Ramal: ", "RamalRepresentante", F::Texto, 30}},
         {},
         1},
        {{{"DDD: ", "DDDFaxRepresentante"}, {"Fax: ", "FaxRepresentante", F::Texto, 8}}, {}, 1},
        {{{"Correio Eletrônico: ", "CorrreioEletronicoRepresentante"}}, {}, 1},
    };
    return t;
}

// Follows the representative's block, with a CRC row added. Its UF starts at column 30, the same
// column as Ramal in the phone row.
const std::vector<LinhaCampos>& dadosResponsavel() {
    static const std::vector<LinhaCampos> t = {
        {{{"Nome: ", "NomeResponsavel"}}, {}, 1},
        {{{"CPF: ", "CPFResponsavel", F::CPF}}, {}, 1},
        {{{"CRC: ", "CRCResponsavel"}, {"UF: ", "UFCRCResponsavel", F::Texto, 30}}, {}, 1},
        {{{"DDD: ", "DDDTelefoneResponsavel"},
          {"Telefone: ", "TelefoneResponsavel", F::Texto, 8},
          {"Ramal: ", "RamalResponsavel", F::Texto, 30}},
         {},
         1},
        {{{"DDD: ", "DDDFaxResponsavel"}, {"Fax: ", "FaxResponsavel", F::Texto, 8}}, {}, 1},
        {{{"Correio Eletrônico: ", "CorrreioEletronicoResponsavel"}}, {}, 1},
    };
    return t;
}

// ---------------------------------------------------------------------------- title blocks

namespace {

// Compares whole numbers, not prefixes: "15" is not found in a list holding "15B". An empty list
// gives false.
bool umDe(std::string_view numero, std::initializer_list<std::string_view> numeros) {
    for (auto n : numeros)
        if (n == numero) return true;
    return false;
}

// Texts each started at the same row, the position ending below the deepest (marks 10 and 11).
void colunasNaMesmaLinha(Roteiro& r, std::initializer_list<LegendaRegistro> colunas) {
    using namespace passo;
    // Mark 10 keeps the common starting row and mark 11 the deepest end so far. With columns one,
    // two and one rows high, mark 11 goes 0, 1, 2, 2 and the position ends two rows down.
    r.push_back(lembrar(10));
    // Starting mark 11 at the same row gives the first abaixo(11) a value to compare with;
    // otherwise it would use a mark left by an earlier block.
    r.push_back(lembrar(11));
    for (const auto& c : colunas) {
        r.push_back(voltar(10));
        r.push_back(texto(std::string(c.texto), c.esquerda, c.direita, AlinhamentoTexto::cCENTRO));
        // Must come before mark 11 is stored again: it first moves down to the deeper of this
        // column's end and the mark, so a short column cannot pull the mark back up.
        r.push_back(abaixo(11));
        r.push_back(lembrar(11));
    }
}

}  // namespace

// Prints nothing itself; it returns steps to be run later. Mark 0 must already hold the title row
// when they run. The steps overwrite mark 1 or marks 10 and 11, so a layout cannot keep its own
// positions there.
Roteiro tituloColunasMes(std::string_view numeroFicha) {
    using namespace passo;
    Roteiro r;
    r.push_back(texto("Discriminação", 0, 90));
    if (umDe(numeroFicha, {"15B", "25B"})) {
        r.push_back(voltar(cMARCA_TITULO));
        r.push_back(texto("Regime Não-Cumulativo", 60, 75, AlinhamentoTexto::cCENTRO));
        // Mark 1 remembers where the first caption ended before the second returns to the title
        // row. The later abaixo(1) then leaves the position under the taller one: two rows and one
        // row end two rows down.
        r.push_back(lembrar(1));
        r.push_back(voltar(cMARCA_TITULO));
        r.push_back(texto("Regime Cumulativo", 76.8, 88.2, AlinhamentoTexto::cCENTRO));
        r.push_back(abaixo(1));
    } else if (umDe(numeroFicha, {"06A", "06B", "16A", "16B"})) {
        r.push_back(voltar(cMARCA_TITULO));
        r.push_back(texto("Vinculados à Receita", 45, 90, AlinhamentoTexto::cCENTRO));
        // Ruled from 45 rather than 0, so the line groups the three value columns and does not
        // cross under "Discriminação". The column captions start below it, because their starting
        // row is marked only after this step.
        r.push_back(regua(45, 90));
        colunasNaMesmaLinha(r, {{"Tributada no Mercado Interno", 45, 60},
                                {"Não Tributada no Mercado Interno", 60, 75},
                                {"de Exportação", 79, 88}});
    } else {
        // Takes any number not listed above, such as "07A" or "17B", without rejecting unknown
        // ones. There is no group caption, so the columns start on the same row as
        // "Discriminação".
        r.push_back(voltar(cMARCA_TITULO));
        colunasNaMesmaLinha(r, {{"Receita", 45, 60}, {"Base de Cálculo", 60, 75}, {"Contribuição", 79, 88}});
    }
    // Drawn at the position each branch leaves, so it has to stay last to fall below the tallest
    // caption.
    r.push_back(regua(0, 90));
    return r;
}

// ---------------------------------------------------------------------------- credit records

namespace {

using LC = LinhaCredito::Tipo;
using Campo = const std::string& (E_Credito::*)() const;

// The getter is a member pointer, so one table can serve all records; it must return a const
// std::string reference. colunaMes matters only for Periodo lines.
LinhaCredito linhaCredito(LC tipo, std::string_view rotulo, Campo campo, double colunaMes = 41) {
    return {tipo, rotulo, campo, colunaMes};
}

}  // namespace

// The result points into the static table and is shared by all callers.
const LayoutCredito* layoutCredito(std::string_view numeroFicha) {
    // These shared lines are copied into the table below, so they must be initialised before it.
    static const LinhaCredito regime = linhaCredito(LC::Texto, "Regime de Apuração da Contribuição: ", &E_Credito::RegimeApuracao);
    static const LinhaCredito origem = linhaCredito(LC::Origem, "Origem do Crédito: ", &E_Credito::OrigemCredito);
    static const LinhaCredito tipo = linhaCredito(LC::TipoCred, "Tipo de Crédito: ", &E_Credito::TipoCredito);
    // The fixed variants print the field as stored, while the two above can print "Não se aplica"
    // for the cumulative type. Layouts with a regime line use the variable pair, and those without
    // it use the fixed pair.
    static const LinhaCredito origemFixa = linhaCredito(LC::Texto, "Origem do Crédito: ", &E_Credito::OrigemCredito);
    static const LinhaCredito tipoFixo = linhaCredito(LC::Texto, "Tipo de Crédito: ", &E_Credito::TipoCredito);
    static const LinhaCredito sucedida = linhaCredito(LC::CNPJ, "CNPJ da Sucedida: ", &E_Credito::CNPJSucedida);
    static const LinhaCredito evento = linhaCredito(LC::Evento, "Evento: ", &E_Credito::Evento);
    // Passes the year's getter; the month is printed on the same line from colunaMes. The column
    // is given per layout: "Período do Diferimento" uses 38 in most of its layouts but 41 for
    // "27A" and "29A".
    static const auto periodo = [](std::string_view rotulo, double colunaMes) {
        return linhaCredito(LC::Periodo, rotulo, &E_Credito::Ano, colunaMes);
    };
    static const auto valor = [](std::string_view rotulo, Campo campo) { return linhaCredito(LC::Valor, rotulo, campo); };
    // Eight layouts cover the sixteen numbers that the dispatch table sends to Creditos, each
    // number in one layout only. One getter can appear under different captions:
    // CreditoDiferidoMes is "Crédito Diferido" on "12" and "(-)Crédito Diferido no Mês" on "13A",
    // where the minus sign is caption text and does not change the amount.
    static const std::vector<LayoutCredito> t = {
        {{"11", "21"},
         {regime, origem, tipo, periodo("Período do Diferimento - Ano: ", 38),
          valor("Contribuição Adicionada ", &E_Credito::ContribuicaoAdicionada),
          valor("Crédito Adicionado ", &E_Credito::CreditoAdicionado)}},
        {{"12", "22"},
         {regime, origem, tipo, valor("Contribuição Diferida ", &E_Credito::ContribuicaoDiferida),
          valor("Crédito Diferido ", &E_Credito::CreditoDiferidoMes)}},
        {{"13A", "23A"},
         {origemFixa, tipoFixo, periodo("Período de Apuração do Crédito - Ano: ", 41),
          valor("Crédito Apurado no Mês ", &E_Credito::CreditoApuradoMes),
          valor("Crédito Diferido em Meses Anteriores ", &E_Credito::CreditoDiferidoMesesAnteriores),
          valor("(-)Crédito Diferido no Mês ", &E_Credito::CreditoDiferidoMes),
          valor("Total de Crédito Apurado no Mês ", &E_Credito::CreditoApuradoTotal),
          valor("Crédito Descontado no Mês ", &E_Credito::CreditoDescontado)}},
        {{"13B", "23B"},
         {sucedida, origemFixa, tipoFixo, periodo("Período de Apuração do Crédito - Ano: ", 41),
          valor("Crédito Apurado no Mês ", &E_Credito::CreditoApuradoMes),
          valor("Crédito Descontado no Mês ", &E_Credito::CreditoDescontado)}},
        {{"26A", "28A"},
         {sucedida, evento, origemFixa, tipoFixo, periodo("Período de Apuração do Crédito - Ano: ", 41),
          valor("Saldo Disponível ", &E_Credito::SaldoDisponivel)}},
        {{"26B", "28B"},
         {origemFixa, tipoFixo, periodo("Período de Apuração do Crédito - Ano: ", 41),
          valor("Saldo Disponível ", &E_Credito::SaldoDisponivel)}},
        {{"27A", "29A"},
         {sucedida, evento, regime, origem, tipo, periodo("Período do Diferimento - Ano: ", 41),
          valor("Contribuição Diferida ", &E_Credito::ContribuicaoDiferida),
          valor("Crédito Diferido ", &E_Credito::CreditoDiferidoMes)}},
        {{"27B", "29B"},
         {regime, origem, tipo, periodo("Período do Diferimento - Ano: ", 38),
          valor("Contribuição Diferida ", &E_Credito::ContribuicaoDiferida),
          valor("Crédito Diferido ", &E_Credito::CreditoDiferidoMes)}},
    };
    for (const auto& l : t)
        for (auto n : l.fichas)
            if (n == numeroFicha) return &l;
    // Reached for sheets that print no credit records, such as "14", so callers must test for
    // nullptr.
    return nullptr;
}

// ---------------------------------------------------------------------------- retained at source

const std::vector<LinhaRetido>& blocoRetido() {
    // The two flags are cnpj and then valor. The amounts pass false for the first only to reach
    // the second; swapping them would format an amount as a CNPJ. The first row leaves both off,
    // so its code follows the label as plain text.
    static const std::vector<LinhaRetido> t = {
        {"Código da Receita: ", &E_Retido::TipoReceita},
        {"Base de Cálculo dos Valores Retidos ", &E_Retido::BaseCalculo, false, true},
        {"PIS/Pasep Retido na Fonte ", &E_Retido::PisPasepRetido, false, true},
        {"Cofins Retida na Fonte ", &E_Retido::CofinsRetida, false, true},
    };
    return t;
}

// The totals keep the order of the three amounts in each record's block.
const std::vector<TotalRetido>& totaisRetidos() {
    static const std::vector<TotalRetido> t = {
        {"Total da Base de Cálculo dos Valores Retidos ", S_Retido::cBaseCalculo},
        {"Total do PIS/Pasep Retido na Fonte ", S_Retido::cPisPasepRetido},
        {"Total da Cofins Retida na Fonte ", S_Retido::cCofinsRetida},
    };
    return t;
}

// ---------------------------------------------------------------------------- products

const CabecalhoProdutos* cabecalhoProdutos(std::string_view numeroFicha) {
    // The width fixes where the value block starts, counted back from column 90: 59 gives 31 and
    // 56 gives 34, the left edges of the first columns in colunasProdutos. Change both together.
    // In the unit sheets the group is one centred text, and its run of spaces sets "Vendas" apart
    // from the contribution's name, so shortening it moves both words.
    static const std::vector<CabecalhoProdutos> t = {
        {{"09A", "09B"}, "Descrição do Produto", 59, "PIS/Pasep"},
        {{"19A", "19B"}, "Discriminação", 59, "Cofins"},
        {{"10A", "10B"}, "Descrição do Produto (Unidade de Medida)", 56, "Vendas                         PIS/Pasep"},
        {{"20A", "20B"}, "Produto (Unidade de Medida)", 56, "Vendas                          Cofins"},
    };
    for (const auto& c : t)
        for (auto n : c.fichas)
            if (n == numeroFicha) return &c;
    return nullptr;
}

// Each row holds the caption's limits and then the values' limits, which may differ: the AU rate
// caption spans 63 to 75 but its values end at 74. The last caption is right-aligned to sit over
// the right-aligned amounts.
const std::vector<ColunaProduto>& colunasProdutos(FamiliaProduto familia) {
    constexpr int centro = AlinhamentoTexto::cCENTRO, direita = AlinhamentoTexto::cDIREITA;
    static const std::vector<ColunaProduto> ad = {
        {"Receita de Vendas", 31, 47, centro, FormatoValor::Valor, 31, 47},
        {"Base de Cálculo", 47, 63, centro, FormatoValor::Valor, 47, 63},
        {"Alíquota(%)", 63, 74, centro, FormatoValor::Aliquota2, 63, 74},
        {"Valor Apurado", 74, 90, direita, FormatoValor::Valor, 74, 90},
    };
    static const std::vector<ColunaProduto> au = {
        {"Valor", 34, 50, centro, FormatoValor::Valor, 34, 50},
        {"Quantidade", 50, 63, centro, FormatoValor::Quantidade, 50, 63},
        {"Alíquota(R$)", 63, 75, centro, FormatoValor::Aliquota4, 63, 74},
        {"Valor Apurado", 74, 90, direita, FormatoValor::Valor, 74, 90},
    };
    // Anything other than AD gets the AU table, so a third family would need its own branch here
    // and in the two functions below.
    return familia == FamiliaProduto::AD ? ad : au;
}

// For AD the single caption spans 76 to 90, centred over both rate columns, 76 to 83 and 83 to 90,
// of colunasRegistro.
const std::vector<LegendaRegistro>& legendasRegistro(FamiliaProduto familia) {
    static const std::vector<LegendaRegistro> ad = {{"Alíquota(%)", 76, 90}};
    static const std::vector<LegendaRegistro> au = {{"Unidade de Medida", 69, 76}, {"Alíquota(R$)", 76, 90}};
    return familia == FamiliaProduto::AD ? ad : au;
}

// The values follow the member order of ColunasRegistro. AD lets the description run to 76 and
// gives each rate 7 columns. AU ends it at 63 to make room for the unit, 63 to 72, and two rates
// of 9 columns each, 72 to 81 and 81 to 90. The 0, 0 in AD means there is no unit column, not a
// column at the left edge.
const ColunasRegistro& colunasRegistro(FamiliaProduto familia) {
    static const ColunasRegistro ad = {76, 10, 0, 0, 76, 83, 83, 90};
    static const ColunasRegistro au = {63, 10, 63, 72, 72, 81, 81, 90};
    return familia == FamiliaProduto::AD ? ad : au;
}

}  // namespace zezav
