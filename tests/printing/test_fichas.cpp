// The statement's printed sheets on the recording printer: the dispatcher and its page frame,
// and each family's layout against its tables, on statements built from the shipped tables
// with typed values.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "AmbienteFichas.h"
#include "comum/DemonstrativoGrande.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "printing/LayoutsFichas.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"

namespace {

using namespace zezav;
using Texto = ImpressoraRegistro::Texto;
using Fichas = teste::AmbienteFichas;

// Slack for coordinates that come from sums or measured text widths. Positions a layout sets
// directly, such as a start column of 29.5, are compared with EXPECT_DOUBLE_EQ instead.
constexpr double cTOL = 1e-6;

V_DemonstrativoChave chaveSemestral() { return teste::chaveSemestral(); }

// Works on its own copy of the key, so calls can be nested and the caller's key stays as it was.
// The import-credit option follows the regime: "3" sets it to "0", and "1" or "2" sets it to "1".
V_DemonstrativoChave chaveComRegime(V_DemonstrativoChave c, const std::string& regime) {
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(regime == "3" ? "0" : "1");
    return c;
}

// Both regime fields go to "0" along with the qualification and entity type, so a key that came in
// with a regime loses it here.
V_DemonstrativoChave chaveQualificacao(V_DemonstrativoChave c, const std::string& qualificacao,
                                       const std::string& entidade) {
    c.QualificacaoPJ(qualificacao);
    c.TipoEntidade(entidade);
    c.RegimeApuracao("0");
    c.RegimeApuracaoCreditosImportacao("0");
    return c;
}


// The texts of a page whose tops lie on the row of t (within a tenth of a line).
std::vector<const Texto*> naLinha(const std::vector<Texto>& textos, double y) {
    // The result points into the caller's vector, so that vector must outlive it. Texts keep the
    // order in which they were printed, which need not be left to right; callers that expect two
    // texts have to test which is which.
    std::vector<const Texto*> r;
    for (const auto& t : textos)
        if (std::abs(t.y - y) < 0.1) r.push_back(&t);
    return r;
}

// Right edge of a text, in columns: its start plus its width measured at its own font size.
// Right-aligned amounts have no fixed start, so the tests recognise and check them by this edge.
double fimDe(const Texto& t) { return t.x + MetricaFonte::larguraTexto(t.texto, t.tamanho); }

// No two texts of a page overprint each other, and none passes the printable bottom.
void semSobreposicao(const ImpressoraRegistro::Documento& doc, double fundo, const std::string& onde) {
    // Compares each pair of texts once, with j starting after i. The checks are EXPECTs, so one
    // run reports all collisions in the document and not just the first.
    for (std::size_t p = 0; p < doc.paginas.size(); ++p) {
        const auto& textos = doc.paginas[p].textos;
        for (std::size_t i = 0; i < textos.size(); ++i) {
            const Texto& a = textos[i];
            // An empty text covers no area, so it can neither collide with a neighbour nor cross
            // the bottom.
            if (a.texto.empty()) continue;
            EXPECT_LE(a.y + MetricaFonte::alturaLinha(a.tamanho), fundo + 1e-6)
                << onde << " página " << p + 1 << ": " << a.texto;
            for (std::size_t j = i + 1; j < textos.size(); ++j) {
                const Texto& b = textos[j];
                // Only texts whose tops lie within 0.3 of each other count as sharing a row; the
                // others are not compared sideways.
                if (b.texto.empty() || std::abs(a.y - b.y) > 0.3) continue;
                // Either text may be the left one, hence the two tests. The 0.05 lets neighbours
                // touch: a text ending at 60.03 next to one starting at 60 still passes.
                const bool separados = fimDe(a) <= b.x + 0.05 || fimDe(b) <= a.x + 0.05;
                EXPECT_TRUE(separados) << onde << " página " << p + 1 << ": \"" << a.texto << "\" sobre \"" << b.texto << "\"";
            }
        }
    }
}

// Prints every sheet of the statement in profile order as one document.
void imprimirTudo(S_Impressao& impressao, Demonstrativo& d) {
    // The job is opened once and closed once around all the sheets, which makes them one document
    // with running page numbers. A failing ASSERT leaves only this helper: FinalizarImpressao is
    // then skipped and the calling test carries on.
    impressao.InicializarImpressora();
    for (const auto& f : d.Perfil()->Fichas()) ASSERT_TRUE(impressao.ImprimirFicha(d, f.valor->Numero())) << f.valor->Numero();
    impressao.FinalizarImpressao();
}

// Builds a credit record ready for insertion in a sheet's list. Description, origin and regime are
// copied from the credit type table; for a code the table lacks they stay as the new record has
// them.
std::shared_ptr<E_Credito> credito(const std::string& ficha, const std::string& tipo, const std::string& ano,
                                   const std::string& mes, S_Credito& creditos) {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    c->CodTipoCredito(tipo);
    if (auto t = creditos.obterTipoCreditoPorCodigo(tipo)) {
        c->TipoCredito(t->Descricao());
        c->OrigemCredito(t->Origem());
        c->RegimeApuracao(t->RegimeApuracao());
    }
    c->Ano(ano);
    c->Mes(mes);
    using Gravar = void (E_Credito::*)(std::string);
    // The alias names the overload that takes a string, which lets the setters stand in one list
    // and be called through a member pointer. All these amounts start at "0,00", so a test sets
    // just the ones it is about.
    for (Gravar campo : std::initializer_list<Gravar>{&E_Credito::ContribuicaoAdicionada, &E_Credito::ContribuicaoDiferida, &E_Credito::CreditoAdicionado,
                       &E_Credito::CreditoApuradoMes, &E_Credito::CreditoApuradoTotal, &E_Credito::CreditoDescontado,
                       &E_Credito::CreditoDiferidoMesesAnteriores, &E_Credito::CreditoDiferidoMes, &E_Credito::SaldoDisponivel})
        ((*c).*campo)("0,00");
    return c;
}

// ============================================================================ dispatcher

TEST_F(Fichas, DespachoCobreOCatalogoENumerosSemLinhaNaoImprimem) {
    // A set, so a number listed in two dispatch rows would count once: the 52 below is the count
    // of distinct sheet numbers. Each one must also be known to the sheet factory.
    std::set<std::string> numeros;
    for (const auto& l : despachoFichas())
        for (auto n : l.numeros) {
            numeros.insert(std::string(n));
            EXPECT_NE(F_Servicos().Ficha()->ObterNovaFichaPorNumero(std::string(n)), nullptr) << n;
        }
    EXPECT_EQ(numeros.size(), 52u);

    auto d = construir();
    impressao->InicializarImpressora();
    // A number without a dispatch row is not an error: the call returns true, prints nothing and
    // leaves the page counter at 1. Compare "18B" further down, which the profile lacks and which
    // does fail.
    for (const char* n : {"31", "04a", "", "6A"}) EXPECT_TRUE(impressao->ImprimirFicha(*d, n)) << n;
    EXPECT_EQ(impressao->contadorDePagina(), 1);
    // InicializarImpressora has run by now, so this also shows that starting a job does not open a
    // document by itself.
    EXPECT_TRUE(impressora->documentos().empty());
    // The contribution is named for "10A" and "20A", while "10B" gets an empty string although it
    // shares its digits with "10A".
    EXPECT_EQ(S_Impressao::obterNomeContribuicao("10A"), "PIS/Pasep");
    EXPECT_EQ(S_Impressao::obterNomeContribuicao("20A"), "Cofins");
    EXPECT_EQ(S_Impressao::obterNomeContribuicao("10B"), "");
}

TEST_F(Fichas, UmaPaginaPorFichaOuPorMesComOContadorEOMesDaPagina) {
    auto d = construir(chaveSemestral());
    ASSERT_TRUE(d);
    // The cases below count six pages for a sheet printed by month, so the statement must really
    // have six months.
    ASSERT_EQ(d->Meses()->Count(), 6);
    impressao->InicializarImpressora();
    struct Caso {
        std::string numero;
        int paginas;
    };
    // Lists and registers without records print nothing and leave no blank page.
    // ("14" breaks its own pages: -1 counts what it takes.)
    const Caso casos[] = {{"01", 1}, {"06A", 6}, {"04A", 0}, {"09A", 0}, {"13A", 0}, {"30", 0},
                          {"14", -1}, {"15B", 6}, {"02", 1}};
    // The counter holds the number of the next page, not of the last one printed. It starts at 1
    // and stands at 2 after the single page of "01".
    int esperado = 1;
    for (const auto& c : casos) {
        const int antes = impressao->contadorDePagina();
        ASSERT_TRUE(impressao->ImprimirFicha(*d, c.numero)) << c.numero;
        // For "14" the expected value is moved by what the counter itself moved, so the next check
        // holds by construction for that sheet. Its pages still have to enter the sum, or the
        // totals for "15B" and "02" would be off.
        esperado += c.paginas >= 0 ? c.paginas : impressao->contadorDePagina() - antes;
        EXPECT_EQ(impressao->contadorDePagina(), esperado) << c.numero;
    }
    // Without "14" the sum is 1 + 1 + 6 + 6 + 1 = 15, so a value above 17 means that "14" took at
    // least three pages.
    EXPECT_GT(esperado, 17);
    impressao->FinalizarImpressao();
    // One less than the counter, because the counter is already on the page after the last.
    ASSERT_EQ(documento().paginas.size(), static_cast<std::size_t>(esperado - 1));
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    for (std::size_t p = 0; p < documento().paginas.size(); ++p) {
        // Page numbers are printed with at least two digits, "01" for the first page. The buffer
        // has room for the 20 digits of the largest 64-bit value and the terminator.
        char numero[24];
        std::snprintf(numero, sizeof numero, "%02zu", p + 1);
        EXPECT_EQ(paginaImpressa(p), numero);
    }
    // The month pages of "06A" (pages 2 to 7) and "15B" (the six before the last) show their own
    // month; the others the statement's.
    const char* meses[] = {"JANEIRO/2009", "FEVEREIRO/2009", "MARÇO/2009", "ABRIL/2009", "MAIO/2009", "JUNHO/2009"};
    // Index of the page of "02", the last sheet printed. The length of "14" is not fixed here, so
    // the pages of "15B" are found by counting back six from this one.
    const std::size_t ultima = documento().paginas.size() - 1;
    for (std::size_t m = 0; m < 6; ++m) {
        // Index 0 is the page of "01", so the months of "06A" are at indexes 1 to 6.
        EXPECT_EQ(mesImpresso(1 + m), meses[m]);
        EXPECT_EQ(mesImpresso(ultima - 6 + m), meses[m]);
        // "15B" with the regime "2": the two regime columns.
        EXPECT_NE(texto("Cumulativo", ultima - 6 + m), nullptr);
    }
    EXPECT_EQ(mesImpresso(0), "JUNHO/2009");
    // Index 7 is the first page of "14", right after the six of "06A". It is not tied to one
    // month, so its header shows the last month of the period.
    EXPECT_EQ(mesImpresso(7), "JUNHO/2009");
    EXPECT_EQ(mesImpresso(ultima), "JUNHO/2009");
}

TEST_F(Fichas, ResumoDoRegimeNaoCumulativoNumaSoPaginaComOsMesesLadoALado) {
    // With the regime "1" the six months of "15B" share a page, where the regime "2" of the
    // previous test takes a page for each month.
    auto d = construir(chaveComRegime(chaveSemestral(), "1"));
    ASSERT_TRUE(d);
    ASSERT_TRUE(imprimir(*d, "15B"));
    ASSERT_EQ(documento().paginas.size(), 1u);
    // The lookup compares whole texts: the title checked next contains this word and still does
    // not count as a match.
    EXPECT_EQ(texto("Cumulativo"), nullptr);
    const Texto* titulo = texto("Regime Não-Cumulativo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_NEAR(fim(*titulo), 90, cTOL);
}

TEST_F(Fichas, UmaFalhaNumaFichaPosteriorDescartaODocumento) {
    auto d = construir(chaveSemestral());
    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "01"));
    // Stands at 2 here, after the one page of "01".
    const int contador = impressao->contadorDePagina();
    // "06A" fails when it ends the page of its third month.
    impressora->falharEm(ImpressoraRegistro::Chamada::NewPage, 3);
    EXPECT_FALSE(impressao->ImprimirFicha(*d, "06A"));
    // The failure is shown to the user once, under this message code, and the whole document is
    // discarded, including the page of "01" that had printed well.
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(documento().estado, Estado::Descartado);
    // The first two months of "06A" were counted before the third failed, so the counter goes from
    // 2 to 4. It is not rolled back with the document.
    EXPECT_EQ(impressao->contadorDePagina(), contador + 2);
    // Nothing more of the job reaches the printer, and it is not ended.
    EXPECT_FALSE(impressao->ImprimirFicha(*d, "02"));
    // Ending a job that has failed must have no effect: the checks after it find no second
    // document and no repeated message.
    impressao->FinalizarImpressao();
    EXPECT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(exibicoes("990482"), 1);
}

// The sheet number has a dispatch row, but the profile of this statement does not hold the sheet.
// That is reported as a failure with a message, and no page is used up.
TEST_F(Fichas, FichaQueOPerfilNaoTemFalhaComAMensagem) {
    auto d = construir();
    impressao->InicializarImpressora();
    EXPECT_FALSE(impressao->ImprimirFicha(*d, "18B"));
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(impressao->contadorDePagina(), 1);
}

// ============================================================================ sheet "01"

// The rows of sheet "01" as printed, a row's texts joined by " | ".
struct CasoDadosIniciais {
    // Shown by SCOPED_TRACE when a check of the case fails.
    const char* nome;
    std::vector<std::pair<std::string, std::string>> campos;  // field, value
    // Fragments that must occur within some printed row. Since a row's texts are joined by " | ",
    // a fragment containing that separator also requires the two texts to stand side by side.
    std::vector<std::string> presentes;
    // Fragments that no row may contain. A short one such as "Alíquotas" rules out all the labels
    // that include the word.
    std::vector<std::string> ausentes;
};

TEST_F(Fichas, DadosIniciaisPorCondicao) {
    // The field holds the bare ten digits, while the sheet prints them with check digits and
    // formatting. The expected text comes from the same two service calls instead of being written
    // out.
    const std::string recibo = S_Demonstrativo::FormataRecibo(S_Demonstrativo::CalculaDVRecibo("1234567890"));
    // The value "0" means not informed: the label is left out together with its value. This
    // differs from a code the tables do not know, which prints the label with nothing after it.
    const std::vector<std::pair<std::string, std::string>> nadaInformado = {
        {"TipoEntidade", "0"}, {"InclusaoSimples", "0"}, {"Desenquadramento", "0"}, {"RegimeApuracao", "0"},
        {"RegimeApuracaoCreditosImportacao", "0"}, {"AliquotasDiferenciadasContribuinte", "0"},
        {"AliquotasDiferenciadasSubstituto", "0"}, {"AliquotasUnidadeProdutoContribuinte", "0"},
        {"AliquotasUnidadeProdutoSubstituto", "0"}, {"AdicaoContribuicaoDiferida", "0"}, {"DiferimentoContribuicao", "0"},
        {"CreditosTransferidosSucedidas", "0"}, {"ContribuicoesCreditosDifSucedidas", "0"},
        {"DescontoCreditosTransferidosSucedidas", "0"}};
    // Each case sets only the fields it lists and otherwise keeps what construir gives. A row may
    // depend on several fields: the import option set to "1" prints under the regime "0" but not
    // under the regime "3".
    const std::vector<CasoDadosIniciais> casos = {
        {"nada informado", nadaInformado,
         {"CNPJ: 11.222.333/0001-81 | Mês/Ano de Apuração: JUN/2009", "Situação: Normal | Demonstrativo Retificador: NÃO",
          "Período: 01/06/2009 a 30/06/2009 | Periodicidade de Entrega: Mensal",
          "Qualificação da Pessoa Jurídica: Pessoa Jurídica em Geral"},
         {"Tipo Entidade", "Simples", "Desenquadramento", "Regime de Apuração", "Importação", "Alíquotas", "Método",
          "Atenção", "Número do Recibo", "Data do Evento"}},
        {"retificador", {{"Tipo", "1"}, {"NumeroReciboRetificador", "1234567890"}},
         {"Número do Recibo: " + recibo, "Demonstrativo Retificador: SIM"}, {}},
        {"situação especial com data", {{"SituacaoEspecial", "1"}, {"DataSituacaoEspecial", "20090615"}},
         {"Data do Evento: 15/06/2009"}, {"Situação: Normal"}},
        {"códigos que as tabelas não têm", {{"SituacaoEspecial", "77"}, {"QualificacaoPJ", "99"}, {"TipoEntidade", "5"}},
         {"Situação: | Demonstrativo Retificador: NÃO", "Qualificação da Pessoa Jurídica:", "Tipo Entidade:"}, {}},
        {"Simples e desenquadramento", {{"InclusaoSimples", "1"}, {"DataInclusao", "20090301"}, {"Desenquadramento", "2"}},
         {"Inclusão no Simples: SIM", "Data da Inclusão: 01/03/2009", "Desenquadramento: NÃO"},
         {"Data do Desenquadramento"}},
        {"desenquadramento com data", {{"InclusaoSimples", "2"}, {"Desenquadramento", "1"}, {"DataDesenquadramento", "20090401"}},
         {"Inclusão no Simples: NÃO", "Desenquadramento: SIM", "Data do Desenquadramento: 01/04/2009"},
         {"Data da Inclusão"}},
        {"regime cumulativo", {{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "1"}},
         {"Regime de Apuração de PIS/Pasep e Cofins: Regime Cumulativo"}, {"Importação", "Método", "Atenção"}},
        {"regime 0 com importação", {{"RegimeApuracao", "0"}, {"RegimeApuracaoCreditosImportacao", "1"}},
         {"Apuração de Créditos sobre Operações de Importação: SIM"}, {"Regime de Apuração", "Método"}},
        {"opção com valor estranho", {{"DiferimentoContribuicao", "7"}},
         {"Diferimento de Contribuição ou Crédito no Mês:"}, {"Diferimento de Contribuição ou Crédito no Mês: SIM"}},
        {"regime 1, método 2", {{"RegimeApuracao", "1"}, {"MetodoDeterminacaoCreditos", "2"}},
         {"Método de Determinação dos Créditos: | Vinculados à Receita Auferida no Mercado Interno e de", "Atenção:"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new recorder for each case, so the lookups read only this case's page and not one left
        // by an earlier case.
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        auto d = construir();
        ASSERT_TRUE(d);
        for (const auto& [campo, valor] : c.campos) {
            // Fields are found by name in the sheet's own field table. A misspelt name must stop
            // the test here, because the setter is called through this pointer on the next line.
            const auto* f = procurarCampo(E_FichaDadosIniciais::campos(), campo);
            ASSERT_NE(f, nullptr) << campo;
            (d->DadosIniciais()->*(f->gravar))(valor);
        }
        ASSERT_TRUE(imprimir(*d, "01"));
        // Whatever the combination of options, the sheet has to fit on one page.
        ASSERT_EQ(documento().paginas.size(), 1u);
        const auto l = linhas();
        auto tem = [&](const std::string& t) {
            return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.find(t) != std::string::npos; });
        };
        for (const auto& t : c.presentes) EXPECT_TRUE(tem(t)) << t;
        for (const auto& t : c.ausentes) EXPECT_FALSE(tem(t)) << t;
    }
}

TEST_F(Fichas, DadosIniciaisGeometria) {
    auto d = construir();
    // Marks the statement as rectifying, which adds the receipt number to the right column and
    // makes that column the longer one.
    d->Tipo("1");
    d->DadosIniciais()->NumeroReciboRetificador("1234567890");
    d->RegimeApuracao("2");
    d->DadosIniciais()->MetodoDeterminacaoCreditos("3");
    ASSERT_TRUE(imprimir(*d, "01"));
    const auto& t = textos(0);
    // The right column ends at column 90 and is one row longer: the period line starts below it.
    const Texto* recibo = nullptr;
    // A search from position 0 that must match at 0 is a prefix test; the number after the label
    // does not matter here.
    for (const auto& x : t)
        if (x.texto.rfind("Número do Recibo: ", 0) == 0) recibo = &x;
    ASSERT_NE(recibo, nullptr);
    EXPECT_NEAR(fimDe(*recibo), 90, cTOL);
    const Texto* periodo = nullptr;
    for (const auto& x : t)
        if (x.texto.rfind("Período: ", 0) == 0) periodo = &x;
    ASSERT_NE(periodo, nullptr);
    // One line height at size 8 brings the position to the end of the receipt row, and the 1 is
    // the empty row after it.
    EXPECT_NEAR(periodo->y, recibo->y + MetricaFonte::alturaLinha(8) + 1, cTOL);
    // Regime "2": the description at 29.5 on the label's row, one empty row before "Atenção:".
    const Texto* rotulo = texto("Método de Determinação dos Créditos:");
    ASSERT_NE(rotulo, nullptr);
    // The label's row must hold exactly two texts, the label and the first row of the description.
    // The next line takes whichever of the two is not the label.
    const auto linha = naLinha(t, rotulo->y);
    ASSERT_EQ(linha.size(), 2u);
    const Texto* descricao = linha[0] == rotulo ? linha[1] : linha[0];
    EXPECT_DOUBLE_EQ(descricao->x, 29.5);
    // The description may wrap, so its end is the lowest bottom edge among the texts that start at
    // column 29.5.
    double fimDescricao = 0;
    for (const auto& x : t)
        if (std::abs(x.x - 29.5) < cTOL) fimDescricao = std::max(fimDescricao, x.y + MetricaFonte::alturaLinha(8));
    const Texto* atencao = texto("Atenção:");
    ASSERT_NE(atencao, nullptr);
    EXPECT_NEAR(atencao->y, fimDescricao + 1, cTOL);
}

// Where "Atenção:" stands after the credit method: below the description (one empty row more
// with regime "2"); without a description, regime "2" steps one row down from the label's row
// and regime "1" puts it right below the label.
TEST_F(Fichas, AtencaoAposOMetodoDeCreditos) {
    const double h = MetricaFonte::alturaLinha(8);
    struct Caso {
        const char *regime, *metodo;
        // Whether a description is expected at column 29.5. It depends on both codes: method "1"
        // has one under regime "1" and none under regime "2".
        bool descricao;
        double abaixoDoRotulo;  // without a description: "Atenção:" this far below the label's row
        // Rows left empty between the end of the description and "Atenção:"; read only when there
        // is a description.
        double abaixoDaDescricao;
    };
    // For example, "2"/"3" has a description and leaves one empty row after it, while "1"/"9" has
    // none and puts "Atenção:" a full line height h below the label. "2"/"0" goes down by 1, not
    // by h.
    const Caso casos[] = {
        {"2", "1", false, 1, 0}, {"2", "0", false, 1, 0}, {"2", "3", true, 0, 1},
        {"1", "1", true, 0, 0},  {"1", "9", false, h, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.regime) + "/" + c.metodo);
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        auto d = construir();
        d->RegimeApuracao(c.regime);
        d->DadosIniciais()->MetodoDeterminacaoCreditos(c.metodo);
        ASSERT_TRUE(imprimir(*d, "01"));
        const Texto* rotulo = texto("Método de Determinação dos Créditos:");
        const Texto* atencao = texto("Atenção:");
        ASSERT_TRUE(rotulo && atencao);
        // Starts below any real position, so a value still negative after the loop means that
        // nothing was printed at column 29.5.
        double fimDescricao = -1;
        for (const auto& x : textos(0))
            if (std::abs(x.x - 29.5) < cTOL) fimDescricao = std::max(fimDescricao, x.y + h);
        EXPECT_EQ(fimDescricao >= 0, c.descricao);
        if (c.descricao)
            EXPECT_NEAR(atencao->y, fimDescricao + c.abaixoDaDescricao, cTOL);
        else
            EXPECT_NEAR(atencao->y, rotulo->y + c.abaixoDoRotulo, cTOL);
    }
}

// ============================================================================ sheets "02" and "03"

TEST_F(Fichas, DadosCadastraisComColunasECEPComZeros) {
    auto d = construir();
    auto* cad = d->DadosCadastrais();
    // Two 60-character words that do not fit on one row together. The wrap falls on the space
    // between them, so each word is expected as a row of its own.
    cad->NomeEmpresarial(std::string(60, 'A') + " " + std::string(60, 'B'));
    // Stored without punctuation and printed as "206-2" with the description from the table. The
    // street type goes through a table as well: "RUA" is printed as "Rua".
    cad->NaturezaJuridica("2062");
    cad->TipoLogradouro("RUA");
    cad->Complemento("Sala 4");
    cad->Municipio("São Paulo");
    cad->CEP("01310100");
    cad->CEPCaixaPostal("");
    cad->Fax("33334444");
    ASSERT_TRUE(imprimir(*d, "02"));
    const auto l = linhas();
    const std::vector<std::string> esperadas = {
        "Nome Empresarial:", std::string(60, 'A'), std::string(60, 'B'), "Código da Natureza Jurídica:",
        "206-2  -  Sociedade Empresária Limitada", "Tipo do Logradouro: Rua"};
    // The name label is the sixth row of the page, at index 5. The call to at() throws when rows
    // are missing, so a short page fails the test instead of reading past the end.
    for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(l.at(5 + i), esperadas[i]);
    const Texto* cep = texto("CEP: 01310-100");
    ASSERT_NE(cep, nullptr);
    EXPECT_DOUBLE_EQ(cep->x, 75);
    EXPECT_DOUBLE_EQ(texto("Complemento: Sala 4")->x, 25);
    EXPECT_DOUBLE_EQ(texto("Município: São Paulo")->x, 25);
    EXPECT_DOUBLE_EQ(texto("Fax: 33334444")->x, 35);
    EXPECT_NE(texto("CEP:"), nullptr);  // the empty postal-box CEP: the label alone
    // After the wrapped name, one empty row before the next label.
    EXPECT_NEAR(texto("Código da Natureza Jurídica:")->y, texto(std::string(60, 'B'))->y + MetricaFonte::alturaLinha(8) + 1,
                cTOL);

    // A legal nature the table lacks leaves its row out; the sheet goes on.
    impressora = std::make_shared<ImpressoraRegistro>();
    impressao->Impressora(impressora);
    cad->NaturezaJuridica("0000");
    ASSERT_TRUE(imprimir(*d, "02"));
    // The label of the legal nature stays at index 8. The street type moves up from index 10 to 9,
    // since only the description row is gone.
    EXPECT_EQ(linhas().at(8), "Código da Natureza Jurídica:");
    EXPECT_EQ(linhas().at(9), "Tipo do Logradouro: Rua");
}

TEST_F(Fichas, RepresentanteEResponsavelEmDoisBlocos) {
    auto d = construir();
    // ConteudoFicha returns the general content type, so the fields of sheet "03" are reached
    // through a cast to its own class.
    auto* rep = dynamic_cast<E_FichaDadosRepresResp*>(d->ConteudoFicha("03"));
    rep->NomeRepresentante("José da Conceição");
    rep->CPFRepresentante("11144477735");
    rep->RamalRepresentante("123");
    rep->UFCRCResponsavel("SP");
    ASSERT_TRUE(imprimir(*d, "03"));
    const Texto* titulo1 = texto("DADOS DO REPRESENTANTE DA PESSOA JURÍDICA");
    const Texto* titulo2 = texto("DADOS DO RESPONSÁVEL PELO PREENCHIMENTO");
    ASSERT_TRUE(titulo1 && titulo2);
    EXPECT_TRUE(titulo1->negrito);
    EXPECT_TRUE(titulo2->negrito);
    EXPECT_FALSE(texto("Nome: José da Conceição")->negrito);
    EXPECT_NEAR(texto("Nome: José da Conceição")->y, titulo1->y + MetricaFonte::alturaLinha(8) + 1, cTOL);
    EXPECT_NE(texto("CPF: 111.444.777-35"), nullptr);
    EXPECT_NE(texto("CPF:"), nullptr);  // the person responsible's, empty
    EXPECT_DOUBLE_EQ(texto("Ramal: 123")->x, 30);
    EXPECT_DOUBLE_EQ(texto("UF: SP")->x, 30);
    // The representative's e-mail row, then one empty row before the second title.
    const Texto* email = nullptr;
    // Both blocks print this same label, and the fields are empty in both. Lying above the second
    // title is what identifies the representative's.
    for (const auto& x : textos(0))
        if (x.texto == "Correio Eletrônico:" && x.y < titulo2->y) email = &x;
    ASSERT_NE(email, nullptr);
    EXPECT_NEAR(titulo2->y, email->y + MetricaFonte::alturaLinha(8) + 1, cTOL);
}

// ============================================================================ line-and-column sheets

// Every value line of a month page: its amounts where the state is not "LNC", blank where it is.
void conferirValores(const std::vector<Texto>& textos, const Ficha& ficha, const E_FichaGenericoColunas& loja, int mes,
                     int colunas, const std::vector<double>& fins) {
    // Start of the previous line's row. The search for each line accepts only texts below it, so a
    // repeated code is not matched twice and the lines must appear in the profile's order.
    const Texto* anterior = nullptr;
    for (int p = 1; p <= ficha.Linhas()->Count(); ++p) {
        // Items of the collection count from 1, and p is also the position by which the cell state
        // is asked for below.
        const Linha& linha = *ficha.Linhas()->Item(p);
        // The line's code, at column 0.
        const std::string codigo(aparar(cortarCaracteres(linha.Impressora(), 3)));
        const Texto* inicio = nullptr;
        for (const auto& t : textos)
            if (t.x == 0 && t.texto == codigo && (!anterior || t.y > anterior->y)) {
                // The first match in printing order is taken, and the inner loop ends there.
                inicio = &t;
                break;
            }
        ASSERT_NE(inicio, nullptr) << codigo;
        anterior = inicio;
        const auto naMesmaLinha = naLinha(textos, inicio->y);
        for (int c = 1; c <= colunas; ++c) {
            // States are numbered across the months: column 2 of month 3, with three columns per
            // month, is 3 * (3 - 1) + 2 = 8. The line is given here by its position p, whereas the
            // amount is read by linha.Item(); the two need not be equal.
            const bool lnc = loja.tipoLinha(p, colunas * (mes - 1) + c) == S_Ficha::cLNC;
            const Texto* valor = nullptr;
            for (const Texto* t : naMesmaLinha)
                if (std::abs(fimDe(*t) - fins[static_cast<std::size_t>(c) - 1]) < cTOL) valor = t;
            // A cell that is not captured must print nothing at all: not even "0,00" may end at
            // the column's edge.
            if (lnc) {
                EXPECT_EQ(valor, nullptr) << codigo << " coluna " << c;
            } else {
                ASSERT_NE(valor, nullptr) << codigo << " coluna " << c;
                // The expected text is the stored amount passed through the statement's own
                // formatter, so the check covers both the choice of cell and the format.
                EXPECT_EQ(valor->texto, S_Demonstrativo::FormataValor(loja.Valores(mes, c, linha.Item()))) << codigo;
            }
        }
    }
}

TEST_F(Fichas, TresColunasPorMesComTitulosValoresECelulasNaoCapturadas) {
    auto d = construir(chaveSemestral());
    digitar(*d, "06A", 3, 1, 1, "1234,5");
    digitar(*d, "06A", 3, 3, 2, "-7,1");
    digitar(*d, "07B", 2, 1, 1, "0,00");
    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "06A"));
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "07B"));
    impressao->FinalizarImpressao();
    // Six pages for each sheet: indexes 0 to 5 belong to "06A" and 6 to 11 to "07B", which is why
    // the second check in the loop reads page m + 5.
    ASSERT_EQ(documento().paginas.size(), 12u);
    const Ficha& f06 = *d->Perfil()->ObterFichaPorNumero("06A");
    const Ficha& f07 = *d->Perfil()->ObterFichaPorNumero("07B");
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        conferirValores(textos(static_cast<std::size_t>(m - 1)), f06, loja(*d, "06A"), m, 3, {60, 75, 90});
        conferirValores(textos(static_cast<std::size_t>(m + 5)), f07, loja(*d, "07B"), m, 3, {60, 75, 90});
    }
    EXPECT_TRUE(contem("01 | Bens para Revenda | 1.234,50", 2));
    // The minus sign stays on the amount and the missing decimal is filled in.
    EXPECT_TRUE(contem("-7,10", 2));
    // Titles: "06A" under "Vinculados à Receita"; "07B" without it.
    EXPECT_NE(texto("Vinculados à Receita", 0), nullptr);
    EXPECT_NE(texto("Tributada no", 0), nullptr);
    EXPECT_EQ(texto("Vinculados à Receita", 6), nullptr);
    EXPECT_NE(texto("Receita", 6), nullptr);
    EXPECT_NE(texto("Contribuição", 6), nullptr);
    // A wrapped description: the amounts stay on its first row, the next line starts below it.
    semSobreposicao(documento(), impressora->alturaImpressao, "06A e 07B");
}

TEST_F(Fichas, LinhaDeTituloEmNegritoETextoMaisCurtoQueOCodigo) {
    auto d = construir();
    Ficha& ficha = *d->Perfil()->ObterFichaPorNumero("06A");
    // A heading line after the last line, and a first line whose text is a code alone.
    auto linhas = std::make_shared<ColecaoLinhas>();
    // The lines are copied before one is changed, so the Linha objects of the original collection
    // keep their text. Only the sheet of this statement receives the new collection.
    for (int p = 1; p <= ficha.Linhas()->Count(); ++p) {
        auto l = std::make_shared<Linha>(*ficha.Linhas()->Item(p));
        // Two characters, fewer than the three that are cut off as the code, so nothing is left
        // for the description.
        if (p == 1) l->Impressora("01");
        linhas->Add(l, "L" + std::to_string(p));
    }
    auto titulo = std::make_shared<Linha>();
    // A line with item 0 has no amounts in the store. It is printed as a heading: its text whole,
    // in bold and alone on its row.
    titulo->Item(0);
    titulo->Impressora("12 Título de grupo");
    // Keys within the collection must differ; "LT" cannot clash with "L1", "L2" and so on.
    linhas->Add(titulo, "LT");
    ficha.Linhas(linhas);
    ASSERT_TRUE(imprimir(*d, "06A"));
    const Texto* codigo = texto("01");
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->x, 0);
    const Texto* t = texto("12 Título de grupo");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->negrito);
    EXPECT_EQ(naLinha(textos(0), t->y).size(), 1u);
    // The short text must not have raised an error that the printing turned into the failure
    // message.
    EXPECT_EQ(exibicoes("990482"), 0);
}

TEST_F(Fichas, DuasColunasDoResumoPorMes) {
    auto d = construir();
    digitar(*d, "15B", 1, 2, 1, "10,00");
    ASSERT_TRUE(imprimir(*d, "15B"));
    ASSERT_EQ(documento().paginas.size(), 1u);
    // With two columns per month the amounts end at 75 and 90; the 60 used for three columns falls
    // away.
    conferirValores(textos(0), *d->Perfil()->ObterFichaPorNumero("15B"), loja(*d, "15B"), 1, 2, {75, 90});
    semSobreposicao(documento(), impressora->alturaImpressao, "15B");
}

// The months of a statement side by side: month w of n ends at 90 - 15 (n - w), and the
// descriptions never reach the amounts.
TEST_F(Fichas, DiscriminacaoEValorComOsMesesLadoALado) {
    struct Caso {
        // Gives both key fields below: "20090331" is the end of the period and its first six
        // characters, "200903", the statement's month.
        std::string fim;  // of the period
        int meses;
    };
    for (const Caso& c : {Caso{"20090131", 1}, Caso{"20090331", 3}, Caso{"20090630", 6}}) {
        SCOPED_TRACE(c.meses);
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        V_DemonstrativoChave k = chaveComRegime(chaveSemestral(), "3");
        k.PeriodoFinal(c.fim);
        k.MesAno(c.fim.substr(0, 6));
        auto d = construir(k);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->Meses()->Count(), c.meses);
        // The month number leads the amount, giving "1.111,11", "2.111,11" and so on. Each amount
        // is therefore unique on the page and can be tied to its column.
        for (int m = 1; m <= c.meses; ++m) digitar(*d, "15A", m, 1, 1, std::to_string(m) + "111,11");
        ASSERT_TRUE(imprimir(*d, "15A"));
        ASSERT_EQ(documento().paginas.size(), 1u);
        const Texto* valor = texto("Valor");
        ASSERT_NE(valor, nullptr);
        EXPECT_NEAR(fimDe(*valor), 90, cTOL);
        std::vector<double> fins;
        // For three months the edges are 60, 75 and 90, for six they run from 15 to 90, and a
        // single month has 90 alone.
        for (int w = 1; w <= c.meses; ++w) fins.push_back(90 - 15.0 * (c.meses - w));
        const Ficha& ficha = *d->Perfil()->ObterFichaPorNumero("15A");
        for (int w = 1; w <= c.meses; ++w) {
            const Texto* v = texto(std::to_string(w) + ".111,11");
            ASSERT_NE(v, nullptr) << w;
            EXPECT_NEAR(fimDe(*v), fins[static_cast<std::size_t>(w) - 1], cTOL);
        }
        // Descriptions within 89.5 - 15n (the engine lets a line's last character pass its
        // limit), or on rows of their own with six months.
        for (const auto& t : textos(0)) {
            // Descriptions start at column 2.5. With three months they may reach 89.5 - 45 = 44.5
            // plus the slack of one character; with six the limit would be -0.5, so the width is
            // not checked there.
            if (t.x == 2.5 && c.meses < 6) {
                EXPECT_LE(fimDe(t), 89.5 - 15 * c.meses + 0.8 + cTOL) << t.texto;
            }
        }
        semSobreposicao(documento(), impressora->alturaImpressao, "15A");
        (void)ficha;
    }
}

TEST_F(Fichas, DiscriminacaoSemTituloDeColunaNasInstituicoes) {
    // Qualification "3" selects a profile that has sheet "08B", which the next checks depend on.
    auto d = construir(chaveQualificacao(teste::chaveDemonstrativo(), "3", "0"));
    ASSERT_TRUE(d);
    ASSERT_NE(d->Perfil()->ObterFichaPorNumero("08B"), nullptr);
    ASSERT_TRUE(imprimir(*d, "08B"));
    EXPECT_NE(texto("Discriminação"), nullptr);
    EXPECT_EQ(texto("Valor"), nullptr);
}

// ============================================================================ credit control

TEST_F(Fichas, ControleDeCreditosEmOitoBlocosComQuebraDePagina) {
    for (const bool semestral : {false, true}) {
        SCOPED_TRACE(semestral);
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        auto d = construir(semestral ? chaveSemestral() : teste::chaveDemonstrativo());
        digitar(*d, "14", 1, 1, 503, "55,55");
        impressao->InicializarImpressora();
        ASSERT_TRUE(impressao->ImprimirFicha(*d, "14"));
        ASSERT_TRUE(impressao->ImprimirFicha(*d, "24"));
        impressao->FinalizarImpressao();
        // Each sheet: the eight captions, by code, in order, on pages numbered one after another.
        for (const std::string ficha : {"14", "24"}) {
            // Captions found for the sheet, each with its page: gathered page by page and, within
            // a page, by credit type code. The size check below must pass before they are indexed
            // by block number.
            std::vector<std::pair<std::size_t, const Texto*>> legendas;
            for (std::size_t p = 0; p < documento().paginas.size(); ++p) {
                bool daFicha = false;
                // A page belongs to the sheet whose number its header carries. Both sheets print
                // the same eight captions, so without this filter they would be mixed.
                for (const auto& t : textos(p)) daFicha |= t.texto == "Ficha " + ficha + " –";
                if (!daFicha) continue;
                for (int k = 1; k <= 8; ++k)
                    for (const auto& t : textos(p))
                        if (t.negrito && t.texto == F_Servicos().Credito()->obterTipoCreditoPorCodigo(std::to_string(k))->Selecao())
                            legendas.push_back({p, &t});
            }
            ASSERT_EQ(legendas.size(), 8u) << ficha;
            for (std::size_t k = 1; k <= 8; ++k) {
                const auto [pagina, t] = legendas[k - 1];
                // The page test: the caption ends by row 52.
                EXPECT_LE(t->y, 52) << t->texto;
                // A rule above every caption but those of blocks 1 and 5; a block first on a
                // page after a break stands right under the header's last rule.
                const bool aposQuebra = k > 1 && legendas[k - 2].first != pagina;
                // Counts the horizontal rules lying exactly at the top of the caption.
                int regras = 0;
                for (const auto& r : documento().paginas[pagina].linhas) regras += std::abs(r.y1 - t->y) < cTOL;
                const int propria = k == 1 || k == 5 ? 0 : 1;
                // The two sources add up: block 3 expects one rule in the middle of a page and two
                // after a break, block 5 expects none and one. Block 1 can have no break before it
                // within its sheet, so it expects none.
                EXPECT_EQ(regras, propria + (aposQuebra ? 1 : 0)) << ficha << " bloco " << k;
                // Its title row: "Discriminação" and "Valor" ending at column 90.
                const auto titulo = naLinha(textos(pagina), t->y + MetricaFonte::alturaLinha(8));
                // The title row lies one line height below the caption and holds just these two
                // texts, in either order.
                ASSERT_EQ(titulo.size(), 2u);
                EXPECT_NEAR(fimDe(*titulo[titulo[0]->texto == "Valor" ? 0 : 1]), 90, cTOL);
            }
        }
        // Two sheets would fill two pages if neither broke, so at least one break has happened.
        EXPECT_GT(documento().paginas.size(), 2u);
        for (std::size_t p = 0; p < documento().paginas.size(); ++p) {
            char numero[24];
            std::snprintf(numero, sizeof numero, "%02zu", p + 1);
            EXPECT_EQ(paginaImpressa(p), numero);
        }
        EXPECT_TRUE(contem("55,55", 1) || contem("55,55", 2) || contem("55,55", 0));
        semSobreposicao(documento(), impressora->alturaImpressao, "14 e 24");
    }
}

// ============================================================================ credit records

TEST_F(Fichas, RegistrosDeCreditoComSeusRotulosEOrdem) {
    auto d = construir();
    S_Credito& creditos = *F_Servicos().Credito();
    auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha("13A"));
    auto c = credito("13A", "3", "2009", "03", creditos);
    c->CreditoApuradoMes("1234,5");
    // An empty amount must print its label with nothing after it, unlike "0,00", which is printed
    // as an amount.
    c->CreditoDescontado("");
    int posicao = 0;
    // The position comes back through the second argument: 1 for the first record of the list.
    lista->InserirCredito(c, posicao);
    ASSERT_EQ(posicao, 1);
    // Set after the insertion and still printed as "007.", so the list has to hold this very
    // object and not a copy taken when it was inserted.
    c->Ordem("7");
    ASSERT_TRUE(imprimir(*d, "13A"));
    const auto l = linhas();
    const std::vector<std::string> esperadas = {
        "007. | Origem do Crédito: " + c->OrigemCredito(), "Tipo de Crédito: " + c->TipoCredito(),
        "Período de Apuração do Crédito - Ano: 2009 | Mês: Março", "Crédito Apurado no Mês | 1.234,50",
        "Crédito Diferido em Meses Anteriores | 0,00", "(-)Crédito Diferido no Mês | 0,00",
        "Total de Crédito Apurado no Mês | 0,00", "Crédito Descontado no Mês"};
    // Guards the direct indexing that follows: the record's eight rows start at index 6, so at
    // least 14 rows are needed.
    ASSERT_GE(l.size(), 6 + esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(l[6 + i], esperadas[i]);
    EXPECT_DOUBLE_EQ(texto("Mês: Março")->x, 41);
    EXPECT_NEAR(fimDe(*texto("1.234,50")), 90, cTOL);
    EXPECT_DOUBLE_EQ(texto("007.")->x, 0);
    EXPECT_DOUBLE_EQ(texto("Tipo de Crédito: " + c->TipoCredito())->x, 5);
    // Half a row between the lines of a block.
    EXPECT_NEAR(texto("Tipo de Crédito: " + c->TipoCredito())->y - texto("007.")->y, MetricaFonte::alturaLinha(8) + 0.5,
                cTOL);
}

TEST_F(Fichas, NaoSeAplicaPeloCodigoDoTipoCumulativo) {
    auto d = construir();
    S_Credito& creditos = *F_Servicos().Credito();
    struct Caso {
        std::string ficha, tipo, regime;
        bool naoSeAplica;
        // Start column of the month text, which differs between the sheets; 0 means that the case
        // does not check it.
        double colunaMes;
    };
    // What decides is the type code, not the regime's text: "22" with code "9" prints "Não se
    // aplica" although it says "Não-Cumulativo", and "27A" with code "1" does not although it says
    // "Cumulativo". Sheet "13A" prints the stored texts even with code "9".
    const Caso casos[] = {
        {"11", "9", "Cumulativo", true, 38},     {"12", "9", "cumulativo", true, 0},
        {"27A", "1", "Cumulativo", false, 41},   {"22", "9", "Não-Cumulativo", true, 0},
        {"13A", "9", "Cumulativo", false, 41},   {"21", "2", "Não-Cumulativo", false, 38},
    };
    for (const auto& c : casos) {
        auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha(c.ficha));
        ASSERT_NE(lista, nullptr) << c.ficha;
        auto r = credito(c.ficha, c.tipo, "2008", "11", creditos);
        r->RegimeApuracao(c.regime);
        // Texts found in no table, so a match shows that the record's own fields were printed and
        // not a new lookup by code.
        r->OrigemCredito("Origem guardada");
        r->TipoCredito("Tipo guardado");
        if (c.ficha == "27A") {
            r->CNPJSucedida("11222333000181");
            r->Evento("Incorporação");
            // Day first here: "15062009" is printed as 15/06/2009. The event date of sheet "01" is
            // given year first, as "20090615".
            r->DataEvento("15062009");
        }
        int posicao = 0;
        lista->InserirCredito(r, posicao);
        ASSERT_GT(posicao, 0) << c.ficha;
        r->Ordem("1");
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha);
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        ASSERT_TRUE(imprimir(*d, c.ficha));
        EXPECT_EQ(texto("Origem do Crédito: Não se aplica") != nullptr, c.naoSeAplica);
        EXPECT_EQ(texto("Tipo de Crédito: Não se aplica") != nullptr, c.naoSeAplica);
        EXPECT_EQ(texto("Origem do Crédito: Origem guardada") != nullptr, !c.naoSeAplica);
        EXPECT_EQ(texto("Tipo de Crédito: Tipo guardado") != nullptr, !c.naoSeAplica);
        if (c.colunaMes > 0) {
            const Texto* mes = texto("Mês: Novembro");
            ASSERT_NE(mes, nullptr);
            EXPECT_DOUBLE_EQ(mes->x, c.colunaMes);
        }
        if (c.ficha == "27A") {
            EXPECT_NE(texto("CNPJ da Sucedida: 11.222.333/0001-81"), nullptr);
            EXPECT_NEAR(fimDe(*texto("Data do Evento: 15/06/2009")), 90, cTOL);
        }
    }
}

TEST_F(Fichas, RegistrosDeCreditoQuebramAPaginaNoLimite) {
    auto d = construir();
    S_Credito& creditos = *F_Servicos().Credito();
    auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha("13A"));
    for (int i = 0; i < 12; ++i) {
        int posicao = 0;
        // Type and month vary together, the type running through 1 to 8 and starting again, the
        // month through 1 to 12. No two of the records are therefore alike.
        lista->InserirCredito(credito("13A", std::to_string(1 + i % 8), "2008", S_Calendario::transformarMes(1 + i), creditos),
                              posicao);
        ASSERT_GT(posicao, 0);
    }
    // Order numbers are given once the list is complete. The blocks are recognised below by these
    // numbers.
    S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
    ASSERT_TRUE(imprimir(*d, "13A"));
    ASSERT_EQ(documento().paginas.size(), 3u);
    int blocos = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_NE(texto("Ficha 13A –", p), nullptr);
        for (const auto& t : textos(p))
            if (t.x == 0 && t.texto.size() == 4 && t.texto.back() == '.') {
                // A block is counted by its order number, a text of four characters at column 0
                // ending in a full stop, such as "007.". Twelve in total means that no record was
                // lost or repeated at a page break.
                ++blocos;
                // The page test: the order number's row ends at row 52 at the latest.
                EXPECT_LE(t.y + MetricaFonte::alturaLinha(8), 52 + cTOL) << t.texto;
            }
    }
    EXPECT_EQ(blocos, 12);
    EXPECT_EQ(texto("012.", 2) != nullptr || texto("012.", 1) != nullptr, true);
    semSobreposicao(documento(), impressora->alturaImpressao, "13A");
}

// ============================================================================ retained at source

TEST_F(Fichas, RetidosComTotaisEOrdem) {
    auto d = construir();
    auto* retidos = dynamic_cast<E_FichaRetido*>(d->ConteudoFicha("30"));
    auto r = std::make_shared<E_Retido>();
    r->Ficha("30");
    r->CNPJPagadora("00000000000000");
    r->CodReceita("5952");
    r->TipoReceita("5952 - Retenção");
    r->BaseCalculo("1234,5");
    r->PisPasepRetido("8,02");
    r->CofinsRetida("37,03");
    int posicao = 0;
    ASSERT_TRUE(retidos->InserirRetido(r, posicao));
    // Order numbers are filled with zeros to three digits, and a longer one is printed whole:
    // "1000" gives "1000." and is not cut.
    for (const auto& [ordem, impressa] : {std::pair{"7", "007."}, {"12", "012."}, {"1000", "1000."}}) {
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        r->Ordem(ordem);
        ASSERT_TRUE(imprimir(*d, "30"));
        EXPECT_NE(texto(impressa), nullptr) << ordem;
    }
    // Reads the last of the three prints, so the first row expected carries "1000.".
    const auto l = linhas();
    const std::vector<std::string> esperadas = {
        "1000. | CNPJ da Fonte Pagadora: 00.000.000/0000-00", "Código da Receita: 5952 - Retenção",
        "Base de Cálculo dos Valores Retidos | 1.234,50", "PIS/Pasep Retido na Fonte | 8,02",
        "Cofins Retida na Fonte | 37,03", "Total da Base de Cálculo dos Valores Retidos | 1.234,50",
        "Total do PIS/Pasep Retido na Fonte | 8,02", "Total da Cofins Retida na Fonte | 37,03"};
    // The list has a single record, so the three totals repeat its amounts.
    for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(l.at(5 + i), esperadas[i]);
    for (const auto& t : textos(0)) {
        if (t.texto.rfind("Total", 0) == 0) {
            EXPECT_TRUE(t.negrito) << t.texto;
        }
    }
    // Amounts end at column 90, from a left limit of 33.
    for (const auto& t : textos(0))
        if (t.texto == "1.234,50") {
            EXPECT_NEAR(fimDe(t), 90, cTOL);
            EXPECT_EQ(t.contexto.limiteEsquerdo, 33);
        }
}

TEST_F(Fichas, RetidosQuebramAPaginaEOsTotaisNaoPassamDoFim) {
    auto d = construir();
    auto* retidos = dynamic_cast<E_FichaRetido*>(d->ConteudoFicha("30"));
    auto tabela = F_Servicos().Receita()->obterTodasReceita();
    for (int i = 0; i < 26; ++i) {
        auto r = std::make_shared<E_Retido>();
        r->Ficha("30");
        // Eleven fixed digits and a number from 100 to 125 make 14 digits, with a different payer
        // for each record.
        r->CNPJPagadora("99888777000" + std::to_string(100 + i));
        r->CodReceita(tabela->Item(1)->codigo());
        r->TipoReceita("Retenção");
        r->BaseCalculo("100,00");
        r->PisPasepRetido("1,00");
        r->CofinsRetida("2,00");
        int posicao = 0;
        ASSERT_TRUE(retidos->InserirRetido(r, posicao));
    }
    S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
    ASSERT_TRUE(imprimir(*d, "30"));
    // All the pages, including those that come from a break, must carry the sheet's number again.
    ASSERT_GE(documento().paginas.size(), 3u);
    for (std::size_t p = 0; p < documento().paginas.size(); ++p) EXPECT_NE(texto("Ficha 30 –", p), nullptr);
    const std::size_t ultima = documento().paginas.size() - 1;
    // 26 records of 100,00 add up to 2.600,00. The total must be on the last page, below the last
    // records.
    EXPECT_NE(texto("2.600,00", ultima), nullptr);
    semSobreposicao(documento(), impressora->alturaImpressao, "30");
}

// ============================================================================ products

std::shared_ptr<Produto> produto(const std::string& codigo, const std::string& descricao, const std::string& unidade,
                                 const char* pis, const char* cofins) {
    auto p = std::make_shared<Produto>();
    p->codigo(codigo);
    p->Descricao(descricao);
    p->UnidadeDeMedida(unidade);
    // Rates are read from text with a decimal comma. The result is dereferenced unchecked, so the
    // tests must pass text that can be read as a number.
    p->AliquotaPIS(*Decimal::ler(pis));
    p->AliquotaCOFINS(*Decimal::ler(cofins));
    p->InicioValidade(200401);
    return p;
}

TEST_F(Fichas, ProdutosPorMesComValoresFormatados) {
    auto d = construir(chaveSemestral());
    auto* ad = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("04A"));
    auto* au = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("05A"));
    // Inserted for months 1 to 6. The products chosen in "04A" and "05A" are the rows that "09A"
    // and "10A" have values for, so they must be inserted before the values are set.
    ASSERT_TRUE(ad->InserirProduto(produto("220300000", "Cervejas de malte", "", "1,65", "7,6"), 1, 6));
    ASSERT_TRUE(ad->InserirProduto(produto("110100000", std::string(50, 'x') + " longa descrição que se dobra", "", "2", "9,6"),
                                   1, 6));
    ASSERT_TRUE(au->InserirProduto(produto("271000000", "Querosene", "m³", "0,1234", "1,5"), 1, 6));
    for (int m = 1; m <= 6; ++m) {
        bool ok = true;
        auto& loja09 = *dynamic_cast<E_FichaGenColsProduto*>(d->ConteudoFicha("09A"))->ObjetoUnicoTela().Item(1);
        // Month m, column 1, product 2. The second product is "220300000", although it was
        // inserted first, because the store orders them by code; the amount is therefore looked
        // for on that product's row.
        loja09.Valores(m, 1, 2, std::to_string(m) + "234,5", ok);
        EXPECT_TRUE(ok);
        auto& loja10 = *dynamic_cast<E_FichaGenColsProduto*>(d->ConteudoFicha("10A"))->ObjetoUnicoTela().Item(1);
        // Month m, column 2, product 1, with three decimals that must be kept in print:
        // "8.419,042".
        loja10.Valores(m, 2, 1, "8419,042", ok);
        EXPECT_TRUE(ok);
    }
    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "09A"));
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "10A"));
    impressao->FinalizarImpressao();
    // Indexes 0 to 5 are the months of "09A" and 6 to 11 those of "10A".
    ASSERT_EQ(documento().paginas.size(), 12u);
    const char* meses[] = {"JANEIRO/2009", "FEVEREIRO/2009", "MARÇO/2009", "ABRIL/2009", "MAIO/2009", "JUNHO/2009"};
    for (std::size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(mesImpresso(m), meses[m]);
        // Products in the store's (code) order; the wrapped description keeps its values on its
        // first row and the next product starts below its last row.
        const Texto* primeiro = texto("110100000-", m);
        const Texto* segundo = texto("220300000-", m);
        ASSERT_TRUE(primeiro && segundo);
        EXPECT_LT(primeiro->y, segundo->y);
        const Texto* valor = texto(std::to_string(m + 1) + ".234,50", m);
        ASSERT_NE(valor, nullptr);
        // The first product's description wraps. If the next product started at a fixed distance
        // and not below the last wrapped row, the two would run into each other.
        EXPECT_NEAR(valor->y, segundo->y, cTOL);
        EXPECT_NEAR(fimDe(*valor), 47, cTOL);
        EXPECT_NE(texto("1,65", m), nullptr);  // the AD rate, two decimals
        EXPECT_NE(texto("8.419,042", 6 + m), nullptr);
        // Rates per unit keep four decimals, where the percentage rate above has two.
        EXPECT_NE(texto("0,1234", 6 + m), nullptr);
        EXPECT_NE(texto("Querosene (m³)", 6 + m), nullptr);
    }
    EXPECT_NE(texto("Descrição do Produto", 0), nullptr);
    // The run of blanks is part of one printed title that spans two columns, so it has to match
    // exactly.
    EXPECT_NE(texto("Vendas                         PIS/Pasep", 6), nullptr);
    semSobreposicao(documento(), impressora->alturaImpressao, "09A e 10A");
}

TEST_F(Fichas, CadastroDeProdutosOrdenadoEmCadaMes) {
    auto d = construir(chaveSemestral());
    auto* ad = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("04A"));
    auto* au = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("05A"));
    // Inserted in descending order of code on purpose: the register must print "110100000" first.
    ASSERT_TRUE(ad->InserirProduto(produto("220300000", "Cervejas de malte", "", "1,65", "7,6"), 1, 6));
    ASSERT_TRUE(ad->InserirProduto(produto("110100000", "Águas", "", "2", "9,6"), 1, 6));
    ASSERT_TRUE(au->InserirProduto(produto("271000000", "Querosene", "m³", "0,1234", "1,5"), 1, 6));
    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "04A"));
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "05A"));
    impressao->FinalizarImpressao();
    ASSERT_EQ(documento().paginas.size(), 12u);
    for (std::size_t p = 0; p < 6; ++p) {
        // Every month the same rows under the same header; only the page number differs.
        auto a = linhas(0, p), b = linhas(0, 0);
        // The row with "Página" is removed from both lists before they are compared, as its number
        // has to differ.
        for (auto* l : {&a, &b})
            l->erase(std::remove_if(l->begin(), l->end(), [](const std::string& x) { return x.find("Página") != std::string::npos; }),
                     l->end());
        EXPECT_EQ(a, b);
        EXPECT_LT(texto("110100000-", p)->y, texto("220300000-", p)->y);
        EXPECT_NEAR(fimDe(*texto("1,65", p)), 83, cTOL);
        // "7,6" is filled up to two decimals here, and "1,5" to four on sheet "05A".
        EXPECT_NEAR(fimDe(*texto("7,60", p)), 90, cTOL);
        EXPECT_NEAR(fimDe(*texto("m³", 6 + p)), 72, cTOL);
        EXPECT_NEAR(fimDe(*texto("0,1234", 6 + p)), 81, cTOL);
        EXPECT_NEAR(fimDe(*texto("1,5000", 6 + p)), 90, cTOL);
    }
    EXPECT_NE(texto("Unidade", 6), nullptr);
    semSobreposicao(documento(), impressora->alturaImpressao, "04A e 05A");
}

TEST_F(Fichas, ListasDeProdutosQuebramAPaginaComOCabecalhoDeNovo) {
    auto d = construir();
    auto* ad = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("04A"));
    for (int i = 0; i < 90; ++i) {
        char codigo[16];
        // Nine-digit codes in steps of 1000, already ascending and all different.
        std::snprintf(codigo, sizeof codigo, "%09d", 100000000 + i * 1000);
        // Thirteen of the 90 products get a 90-character word with no space to wrap at. Rows of
        // unequal height keep the page breaks from falling at regular places.
        ASSERT_TRUE(ad->InserirProduto(produto(codigo, i % 7 == 0 ? std::string(90, 'd') : "Produto", "", "1", "2"), 1, 1));
    }
    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "04A"));
    ASSERT_TRUE(impressao->ImprimirFicha(*d, "09A"));
    impressao->FinalizarImpressao();
    ASSERT_GE(documento().paginas.size(), 4u);
    for (std::size_t p = 0; p < documento().paginas.size(); ++p) {
        // Tells the register "04A" from the value sheet "09A" by a column title. One of the two
        // titles must be on each page, which shows that the headings are repeated after a break.
        const bool registro = texto("Discriminação", p) != nullptr;
        EXPECT_TRUE(registro || texto("Descrição do Produto", p) != nullptr) << p;
        // Every product row starts at row 65 at the latest.
        for (const auto& t : textos(p)) {
            // A product code is printed as nine digits and a hyphen, ten characters at column 0.
            if (t.x == 0 && t.texto.size() == 10 && t.texto.back() == '-') {
                EXPECT_LE(t.y, 65 + cTOL);
            }
        }
    }
    semSobreposicao(documento(), impressora->alturaImpressao, "04A e 09A");
}

// ============================================================================ whole statements

TEST_F(Fichas, DemonstrativosInteirosMensalESemestral) {
    for (const bool semestral : {false, true}) {
        SCOPED_TRACE(semestral);
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        auto d = construir(semestral ? chaveSemestral() : teste::chaveDemonstrativo());
        teste::preencher(*d, *F_Servicos().Produto(), *F_Servicos().Credito(), *F_Servicos().Receita(), 60, 30, 12);
        // A sheet that fails ends the helper but not this test, and the checks that follow would
        // then find the document not closed.
        imprimirTudo(*impressao, *d);
        ASSERT_EQ(impressora->documentos().size(), 1u);
        EXPECT_EQ(documento().estado, Estado::Encerrado);
        const std::size_t n = documento().paginas.size();
        // Counter and pages must agree over all the sheets, including those that have nothing to
        // print and must not use up a page number.
        EXPECT_EQ(impressao->contadorDePagina(), static_cast<int>(n) + 1);
        for (std::size_t p = 0; p < n; ++p) {
            char numero[24];
            std::snprintf(numero, sizeof numero, "%02zu", p + 1);
            EXPECT_EQ(paginaImpressa(p), numero);
            ASSERT_FALSE(textos(p).empty());
            // The page frame is printed before anything of the sheet, so the first text recorded
            // on each page comes from the frame.
            EXPECT_EQ(textos(p).front().texto, "MINISTÉRIO DA TESMORA");
        }
        semSobreposicao(documento(), impressora->alturaImpressao, semestral ? "semestral" : "mensal");
        // No message at all may have been shown, neither a failure nor a notice, during the whole
        // run.
        EXPECT_EQ(caixa->exibidas.size(), 0u);
    }
}

}  // namespace

