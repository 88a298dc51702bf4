// The delivery receipt, the late-delivery penalty notice and the receipt print command on the
// recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "AmbienteImpressao.h"
#include "FixturaRecibo.h"
#include "comum/JanelaImpressaoRoteiro.h"
#include "printing/A_ImprimirRecibo.h"

namespace {

using namespace zezav;
using Chamada = ImpressoraRegistro::Chamada;
using Texto = ImpressoraRegistro::Texto;

// Height of one 10-point line, the unit in which the vertical positions below are computed.
constexpr double h10 = MetricaFonte::alturaLinha(10);

// The text of a document with its runs of blanks made one: justified lines read as written.
std::string corrido(const ImpressoraRegistro::Documento& d) {
    std::string r;
    for (const auto& t : ImpressoraRegistro::textosDoDocumento(d)) r += t + " ";
    std::string s;
    // A blank or tab is dropped when the result already ends in a blank, and a tab that is kept
    // becomes a blank. "O  presente  Recibo" reads "O presente Recibo", so a phrase can be
    // searched for without knowing where justification widened it or where the line broke.
    for (char c : r)
        if (!((c == ' ' || c == '\t') && !s.empty() && s.back() == ' ')) s += c == '\t' ? ' ' : c;
    return s;
}

// Returns the first text, in page order, that is equal to the one asked for; a longer text
// containing it does not match. A missing text throws, which fails the test at once. The reference
// points into the document, so it lasts no longer than the document does.
const Texto& achar(const ImpressoraRegistro::Documento& d, const std::string& texto) {
    for (const auto& p : d.paginas)
        for (const auto& t : p.textos)
            if (t.texto == texto) return t;
    throw std::runtime_error("texto não impresso: " + texto);
}

// Compares whole lines, with the " | " that linhasDaPagina puts between texts of the same height.
bool contem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

class ReciboImpresso : public teste::AmbienteImpressao {
protected:
    void SetUp() override {
        // The base fixture goes first because the next line already uses impressao.
        AmbienteImpressao::SetUp();
        impressao->InicializarImpressora();
    }
    // Prints the receipt as a document of its own and returns it.
    const Doc& imprimirRecibo(const E_Recibo& r) {
        // Initialising sets the position back to the top and the page counter to 1, and lifts the
        // block a cancelled job leaves behind, so one test can print several receipts in a row.
        impressao->InicializarImpressora();
        // EXPECT and not ASSERT: the fatal macros of GoogleTest return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(impressao->ImprimirRecibo(r));
        impressao->FinalizarImpressao();
        return impressora->documentos().back();
    }
    // Same path as imprimirRecibo, for the penalty notice. The receipt must be one that
    // ImprimirMAED accepts: a refused one adds no document, and back() would then not be this
    // notice.
    const Doc& imprimirNotificacao(const E_Recibo& r) {
        impressao->InicializarImpressora();
        EXPECT_TRUE(impressao->ImprimirMAED(r));
        impressao->FinalizarImpressao();
        return impressora->documentos().back();
    }
    // The lines of the identification block (after the company name, before the heading).
    static std::vector<std::string> identificacao(const Doc& d) {
        const auto l = ImpressoraRegistro::linhasDaPagina(d.paginas.at(0));
        // The search is for the company name of the monthly fixture, so a test that changes the
        // name gets an empty list from here.
        auto inicio = std::find(l.begin(), l.end(), "Nome Empresarial: COMPANHIA DE ACAO SAO JOAO LTDA");
        auto fim = std::find(l.begin(), l.end(), "Dados do Demonstrativo");
        // The block starts one line after the name and stops before the heading, so both markers
        // stay out of the result.
        return inicio == l.end() ? std::vector<std::string>{} : std::vector<std::string>(inicio + 1, fim);
    }
};

TEST_F(ReciboImpresso, MensalEmDia) {
    const Doc& d = imprimirRecibo(*teste::reciboMensal());
    ASSERT_EQ(d.paginas.size(), 1u);
    const auto l = ImpressoraRegistro::linhasDaPagina(d.paginas[0]);
    const std::vector<std::string> esperado = {
        "MINISTÉRIO DA TESMORA | RECIBO DE ENTREGA DO DEMONSTRATIVO",
        "SECRETARIA DA ZEVALIA DO BRASIL | ZEZAV",
        "ZEZAV Mensal/Semestral | Periodicidade de Entrega: Mensal",
        "CNPJ: 11.222.333/0001-81 | Mês/Ano de Apuração: JAN/2009",
        "Nome Empresarial: COMPANHIA DE ACAO SAO JOAO LTDA",
        "Demonstrativo Retificador: NÃO",
        "Situação: Normal",
        "Dados do Demonstrativo",
        "Contribuições",
        "PIS/Pasep a Pagar - Regime Cumulativo | 321,09",
        "PIS/Pasep a Pagar - Folha de Salários | -7,50",
        "Cofins a Pagar - Regime Cumulativo | 1.500,55",
        "\tO  presente  Recibo de Entrega do ZEZAV contém a transcrição dos saldos apurados na Ficha",
        "Resumo do referido demonstrativo.",
        "Dados do Responsável pelo Preenchimento",
        "Nome: MARIA CONTABIL",
        "CPF: 987.654.321-00 | Inscrição no CRC: SP123456 | UF: SP",
        "Telefone: (0011) 55556666 | Ramal: 00012 | Fax: (0011) 55557777",
        // The stored address's trailing blanks are gone: no empty lines follow it.
        "Correio Eletrônico: MARIA@CONTABIL.COM.BR",
        "Dados do Representante da Pessoa Jurídica",
        "Nome: JOSE DA CONCEICAO",
        "CPF: 123.456.789-09",
        "Telefone: (0061) 33334444 | Ramal: | Fax: (    )",
        "Correio Eletrônico:",
        "ATENÇÃO:",
        "Para retificar este demonstrativo será",
        "exigido este número de recibo:",
    };
    // Stops the test before the slice below would run past the end of a page that came out too
    // short. The lines after this list are checked by position instead, because the stamp's texts
    // stand beside them.
    ASSERT_GE(l.size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(esperado.size())), esperado);
    // Amounts right-aligned to column 90 on their label's line.
    EXPECT_DOUBLE_EQ(achar(d, "1.500,55").x, 90 - 8);

    // The reception stamp: a box at five ninths of the printable width, from the warning's top,
    // the reception texts centred in it and the receipt number without check digits below it.
    ASSERT_EQ(d.paginas[0].caixas.size(), 1u);
    const auto& caixaCarimbo = d.paginas[0].caixas[0];
    // For a printable width of 90 this gives 90 * 5 / 9 - 1 = 49, and the box of width 34 then
    // ends at 83.
    const double x = impressora->larguraImpressao * 5 / 9 - 1;
    // The stamp is measured from the first warning line, so it moves with the text above it and
    // has no fixed height on the page.
    const double topo = achar(d, "ATENÇÃO:").y;
    EXPECT_DOUBLE_EQ(caixaCarimbo.x1, x);
    EXPECT_DOUBLE_EQ(caixaCarimbo.y1, topo);
    EXPECT_DOUBLE_EQ(caixaCarimbo.x2 - caixaCarimbo.x1, 34);
    EXPECT_DOUBLE_EQ(caixaCarimbo.y2 - caixaCarimbo.y1, 8.6);
    const std::vector<std::string> carimbo = {"Demonstrativo recebido via", "Internet pelo Agente", "Receptor VANTOR",
                                              "em 05/02/2009 às 14:30:15", "0123456789"};
    for (std::size_t i = 0; i < carimbo.size(); ++i) {
        const Texto& t = achar(d, carimbo[i]);
        // The first text lies 2.1 below the top of the box and the others follow one line height
        // apart.
        EXPECT_NEAR(t.y, topo + 2.1 + h10 * static_cast<double>(i), 1e-9) << carimbo[i];
        // The texts are centred in a field of 26 columns that begins 4 columns inside the box.
        // "Demonstrativo recebido via" fills the 26 and starts at x + 4; "Internet pelo Agente"
        // has 20 characters and starts 3 columns further, at x + 7. Characters are counted rather
        // than bytes, since the accent in "às" would otherwise shift its line by half a column.
        EXPECT_NEAR(t.x, x + 4 + (26 - static_cast<double>(contarCaracteres(carimbo[i]))) / 2, 1e-9) << carimbo[i];
    }
    EXPECT_GT(achar(d, "12.34.56.78.90").y, caixaCarimbo.y2);
    // The number with its check digits is a text of its own at the left margin. achar compares
    // whole texts, so the shorter number in the line above cannot match it.
    EXPECT_EQ(achar(d, "12.34.56.78.90.91").x, 0);
    EXPECT_EQ(achar(d, "digital do NI 11.222.333/0001-81.").x, 0);
    EXPECT_EQ(achar(d, "Versão: 2.40").x, 0);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ReciboImpresso, LinhasCondicionaisDaIdentificacao) {
    struct Caso {
        const char* nome;
        // Changes a fresh monthly receipt, so a case holds just the fields that make its lines
        // differ from the first case.
        std::function<void(E_Recibo&)> ajustar;
        std::vector<std::string> linhas;
    };
    const std::vector<Caso> casos = {
        {"original e normal", [](E_Recibo&) {}, {"Demonstrativo Retificador: NÃO", "Situação: Normal"}},
        {"retificador",
         [](E_Recibo& r) {
             r.TipoDemonstrativo("1");
             // The field takes ten digits and the printed number has twelve: 1234567890 comes out
             // as 12.34.56.78.90.91, with the check digits worked out during printing.
             r.NumeroReciboRetificado("1234567890");
         },
         {"Demonstrativo Retificador: SIM | Nº Recibo do Demonstrativo Retificado: 12.34.56.78.90.91", "Situação: Normal"}},
        {"situação especial",
         [](E_Recibo& r) {
             // A situation code brings the event date onto the same line, turned from 20090115
             // into 15/01/2009.
             r.SituacaoEspecial("01");
             r.DataDoEvento("20090115");
         },
         {"Demonstrativo Retificador: NÃO", "Situação: Extinção | Data do Evento: 15/01/2009"}},
        {"situação desconhecida segue sem legenda",
         [](E_Recibo& r) {
             // A code with no caption must not stop the receipt: the label prints with an empty
             // value and the date still follows.
             r.SituacaoEspecial("09");
             r.DataDoEvento("20090115");
         },
         {"Demonstrativo Retificador: NÃO", "Situação: | Data do Evento: 15/01/2009"}},
        {"desenquadramento não",
         [](E_Recibo& r) { r.Desenquadramento("2"); },
         {"Demonstrativo Retificador: NÃO", "Situação: Normal", "Desenquadramento: NÃO"}},
        {"desenquadramento e inclusão sim",
         [](E_Recibo& r) {
             // "1" prints SIM with its date beside it, while "2" in the case above prints NÃO with
             // no date. A receipt with neither field set has no such line, as the first case
             // shows.
             r.Desenquadramento("1");
             r.DataDoDesenquadramento("20090110");
             r.InclusaoSimples("1");
             r.DataInclusao("20080315");
         },
         {"Demonstrativo Retificador: NÃO", "Situação: Normal",
          "Desenquadramento: SIM | Data do Desenquadramento: 10/01/2009",
          "Inclusão no Simples: SIM | Data da Inclusão: 15/03/2008"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = teste::reciboMensal();
        c.ajustar(*r);
        const Doc& d = imprimirRecibo(*r);
        EXPECT_EQ(d.estado, Estado::Encerrado);
        // The whole block is compared, so an extra line fails as well as a missing one.
        EXPECT_EQ(identificacao(d), c.linhas);
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ReciboImpresso, CertificadoDoSignatario) {
    struct Caso {
        // A field of 14 characters padded with blanks. What is left after the padding decides the
        // mask: 14 digits print as a CNPJ and 11 as a CPF. With 13 digits neither fits and the
        // line with the number is left out; with blanks alone the sentence does not print at all.
        std::string ni;
        std::vector<std::string> linhas;
    };
    const std::vector<Caso> casos = {
        {"11222333000181", {"Essa declaração foi assinada com o certificado", "digital do NI 11.222.333/0001-81."}},
        {"12345678909   ", {"Essa declaração foi assinada com o certificado", "digital do NI 123.456.789-09."}},
        {"1234567890123 ", {"Essa declaração foi assinada com o certificado"}},
        {"              ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ni);
        auto r = teste::reciboMensal();
        r->NIAssinaturaDeclaracao(c.ni);
        const Doc& d = imprimirRecibo(*r);
        std::vector<std::string> certificado;
        // rfind with position 0 matches at the start of the text only, so this keeps the texts
        // that begin with either phrase, in printing order.
        for (const auto& t : ImpressoraRegistro::textosDoDocumento(d))
            if (t.rfind("Essa declaração", 0) == 0 || t.rfind("digital do NI", 0) == 0) certificado.push_back(t);
        EXPECT_EQ(certificado, c.linhas);
        // Without a signer the version moves down four lines from the receipt number's line.
        const double depois = achar(d, "Versão: 2.40").y - achar(d, "12.34.56.78.90.91").y;
        const double linhasCertificado = static_cast<double>(c.linhas.size());
        EXPECT_NEAR(depois, c.linhas.empty() ? h10 + 4 : h10 + 1 + linhasCertificado * h10 + 1, 1e-9);
    }
}

TEST_F(ReciboImpresso, ColunasDosMeses) {
    // Two months: the first ends at column 68, the last at 90, both on the label's line.
    auto r = teste::reciboMensal();
    // The period decides how many month columns there are. Ending it in February makes two, and
    // the added value below is the one for the second month.
    r->PeriodoFinal("20090228");
    r->ContribuicoesPISAPagarCumulativo()->Add("000000000100,00");
    const Doc& d2 = imprimirRecibo(*r);
    const Texto& jan = achar(d2, "321,09");
    const Texto& fev = achar(d2, "100,00");
    // "321,09" takes 6 columns, so adding 6 to its left edge gives the column where it ends.
    EXPECT_DOUBLE_EQ(jan.x + 6, 68);
    EXPECT_DOUBLE_EQ(fev.x + 6, 90);
    EXPECT_DOUBLE_EQ(jan.y, achar(d2, "PIS/Pasep a Pagar - Regime Cumulativo").y);
    EXPECT_DOUBLE_EQ(fev.y, jan.y);

    // Six months: rows of three months under each label; nothing overprints anything.
    const Doc& d6 = imprimirRecibo(*teste::reciboSemestral());
    const auto l = ImpressoraRegistro::linhasDaPagina(d6.paginas.at(0));
    auto i = std::find(l.begin(), l.end(), "PIS/Pasep a Pagar - Regime Não-Cumulativo");
    // The lines after this one are read through the iterator, so a missing label has to end the
    // test here.
    ASSERT_NE(i, l.end());
    // February has no amount on this line and its label still prints, so a month keeps its place
    // in the row.
    EXPECT_EQ(*(i + 1), "JAN/2009 | 999.999.999.999,99 | FEV/2009 | MAR/2009 | 12.345,67");
    EXPECT_EQ(*(i + 2), "ABR/2009 | MAI/2009 | JUN/2009");
    EXPECT_EQ(*(i + 3), "PIS/Pasep a Pagar - Regime Cumulativo");
    for (const auto& p : d6.paginas) {
        // Texts are grouped by height in tenths of a unit, so a rounding difference in y does not
        // split a row: 12.3 and 12.3000001 both give 123.
        std::map<long, std::vector<std::pair<double, double>>> porLinha;
        for (const auto& t : p.textos) {
            if (t.texto.empty()) continue;
            const double largura = MetricaFonte::larguraTexto(t.texto, t.tamanho);
            auto& faixas = porLinha[std::lround(t.y * 10)];
            // Two texts in a row need at least one free column between them. After a text covering
            // 0 to 10, the next may start at 11. Comparing with the ranges gathered so far covers
            // each pair once, whatever the order of printing.
            for (const auto& [a, b] : faixas)
                EXPECT_TRUE(t.x >= b + 1 || t.x + largura <= a - 1) << "sobreposto: " << t.texto;
            faixas.emplace_back(t.x, t.x + largura);
        }
    }

    // No model: no contribution block at all.
    r = teste::reciboMensal();
    // The amounts are still in the receipt; the empty model alone keeps the heading and the values
    // off the page.
    r->ModeloRecibo("");
    const Doc& d0 = imprimirRecibo(*r);
    EXPECT_EQ(corrido(d0).find("Contribuições"), std::string::npos);
    EXPECT_EQ(corrido(d0).find("321,09"), std::string::npos);
}

TEST_F(ReciboImpresso, ParagrafosDeSemestreEAtraso) {
    auto r = teste::reciboSemestral();
    // "02" makes the receipt a late one, so the semester paragraph and the late-delivery paragraph
    // are both due on it.
    r->ModeloReciboPrazo("02");
    // The paragraphs are wrapped and justified, so the phrases below cross line ends and hold
    // extra blanks on paper. corrido makes them searchable.
    const std::string texto = corrido(imprimirRecibo(*r));
    EXPECT_NE(texto.find("A obrigação acessória somente será considerada cumprida com a entrega de todos os meses que "
                         "compõem o semestre."),
              std::string::npos);
    EXPECT_NE(texto.find("Este demonstrativo foi entregue fora de prazo. Foi emitida a Notificação de Lançamento "
                         "número 61.23.45.67.89.01-23 conforme previsto no art. 23"),
              std::string::npos);
    // The monthly receipt delivered on time is the counterpart: neither paragraph may appear.
    const std::string emDia = corrido(imprimirRecibo(*teste::reciboMensal()));
    EXPECT_EQ(emDia.find("fora de prazo"), std::string::npos);
    EXPECT_EQ(emDia.find("semestre"), std::string::npos);
}

TEST_F(ReciboImpresso, BlocoQueNaoCabeVaiParaANovaPagina) {
    // A semiannual receipt delivered late, with a long name, on a page shorter than A4.
    auto r = teste::reciboSemestral();
    r->ModeloReciboPrazo("02");
    // 75 + 1 + 74 = 150 characters, too long for one line, so the identification block grows and
    // pushes the later blocks down.
    r->NomeEmpresarial(std::string(75, 'A') + " " + std::string(74, 'B'));
    // Must be set before printing, because the page breaks are decided against this height while
    // the blocks go out.
    impressora->alturaImpressao = 45;
    const Doc& d = imprimirRecibo(*r);
    ASSERT_GE(d.paginas.size(), 2u);
    for (const auto& p : d.paginas) {
        // The lower edge of a text is its y plus one line height. The small tolerance absorbs
        // rounding when a line ends right at the limit.
        for (const auto& t : p.textos) EXPECT_LE(t.y + h10, impressora->alturaImpressao + 1e-9) << t.texto;
        for (const auto& c : p.caixas) EXPECT_LE(c.y2, impressora->alturaImpressao);
    }
    // Each later page starts with a block, whole, at its top.
    const std::vector<std::string> inicios = {"Dados do Demonstrativo", "Contribuições", "\tO  presente",
                                              "Dados do Responsável", "Dados do Representante", "ATENÇÃO:"};
    // Starts at the second page, since the first one opens with the receipt's header and not with
    // one of these blocks.
    for (std::size_t p = 1; p < d.paginas.size(); ++p) {
        const std::string primeira = ImpressoraRegistro::linhasDaPagina(d.paginas[p]).front();
        EXPECT_TRUE(std::any_of(inicios.begin(), inicios.end(),
                                [&](const std::string& i) { return primeira.rfind(i, 0) == 0; }))
            << primeira;
    }
}

TEST_F(ReciboImpresso, FalhaDescartaOReciboComUmaMensagem) {
    // 20 picks a Print call well inside the receipt, so a document is already open when the
    // failure comes and there is something to discard.
    impressora->falharEm(Chamada::Print, 20);
    impressao->InicializarImpressora();
    EXPECT_FALSE(impressao->ImprimirRecibo(*teste::reciboMensal()));
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(impressora->documentos().back().estado, Estado::Descartado);
}

// ---------------------------------------------------------------- penalty notice

TEST_F(ReciboImpresso, NotificacaoModeloI) {
    const Doc& d = imprimirNotificacao(*teste::reciboAtrasado());
    EXPECT_EQ(d.estado, Estado::Encerrado);
    const auto l = ImpressoraRegistro::linhasDaPagina(d.paginas.at(0));
    // The figures follow from the late fixture: 3 months at 2% each give 6%, and the penalty of
    // 1.500,00 halves to 750,00 with the 50% reduction of model I. A column heading too wide for
    // its place wraps, so "Periodicidade de" and "Entrega: Mensal" fall on separate lines.
    const std::vector<std::string> inicio = {
        "MINISTÉRIO DA TESMORA | NOTIFICAÇÃO DE LANÇAMENTO",
        "SECRETARIA DA ZEVALIA DO BRASIL | - MODELO I -",
        "MULTA POR ATRASO NA ENTREGA DO DEMONSTRATIVO",
        "ZEZAV - ZEZAV",
        "1 - IDENTIFICAÇÃO DO CONTRIBUINTE",
        "CNPJ: 11.222.333/0001-81",
        "Nome Empresarial: COMPANHIA DE ACAO SAO JOAO LTDA",
        "Local/Município: 01.00.1.00 / 9701",
        "2 - DADOS DO DEMONSTRATIVO",
        "Mês/Ano de Apuração: | Regime de Apuração: | Periodicidade de",
        "JAN/2009 | Regime Cumulativo | Entrega: Mensal",
        "Prazo Final Entrega: | Data Entrega: | Nº de Meses em Atraso:",
        "15/01/2009 | 05/02/2009 | 03",
        "3 - DEMONSTRATIVO DO CRÉDITO TRIBUTÁRIO",
        "Multa por atraso na entrega do demonstrativo - Código 6808",
        "Apuração de Crédito Tributário | Valores em Reais",
        "Base de Cálculo da Multa por Atraso na Entrega do",
        "Demonstrativo | 1.970,00",
        "F25A/(L09-L16-L17-L18-L19+L22)",
        "Percentual Aplicável: 2% x Quantidade de meses-calendário/fração",
        "de atraso limitado a 20% | 6%",
        "Valor da Multa por atraso na entrega do demonstrativo: | 1.500,00",
        "Valor da Multa por atraso na entrega do demonstrativo",
        "= (com redução): | 750,00",
        "4 - DESCRIÇÃO DOS FATOS E FUNDAMENTAÇÃO LEGAL",
        "Descrição dos fatos",
    };
    ASSERT_GE(l.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(inicio.size())), inicio);
    EXPECT_EQ(achar(d, "Regime Cumulativo").x, 27);
    EXPECT_EQ(achar(d, "Entrega: Mensal").x, 62);
    // The last section, with the half of the reduced penalty and the numbers at the right.
    const auto& ultima = d.paginas.back();
    // The last section is looked for on the last page, wherever the page breaks fall.
    auto lu = ImpressoraRegistro::linhasDaPagina(ultima);
    // The amount to pay is half of the reduced penalty printed in section 3: 750,00 / 2 = 375,00.
    // The receipt number has a hyphen before its check digits here, where the receipt itself
    // prints a dot.
    const std::vector<std::string> secao7 = {
        "7 - DADOS PARA PREENCHIMENTO DO DARF ATÉ A DATA DO VENCIMENTO",
        "Código da Receita Principal: 6808 | Período de Apuração:",
        "CNPJ: 11.222.333/0001-81 | 01/03/2009",
        "Valor: 375,00 | Data de Vencimento:",
        "20/03/2009",
        "Nº do Recibo de Entrega do Demonstrativo:",
        "12.34.56.78.90-91",
        "Nº da Notificação de Lançamento:",
        "61.23.45.67.89.01-23",
    };
    auto s7 = std::find(lu.begin(), lu.end(), secao7[0]);
    ASSERT_NE(s7, lu.end());
    // Compared up to the end of the page, so anything printed after the notification number fails
    // the test.
    EXPECT_EQ(std::vector<std::string>(s7, lu.end()), secao7);
    EXPECT_EQ(achar(d, "12.34.56.78.90-91").x, 37);
    // The last rule starts in the same column as the numbers at the right and does not cross the
    // whole page.
    EXPECT_EQ(ultima.linhas.back().x1, 37);
    // Every text inside the printable area.
    for (const auto& p : d.paginas)
        for (const auto& t : p.textos) EXPECT_LE(t.y + h10, impressora->alturaImpressao) << t.texto;
}

TEST_F(ReciboImpresso, ModelosDaNotificacao) {
    struct Caso {
        std::string modelo;
        std::string titulo;
        std::string fatos;
        // Whether the row with the reduced amount is expected. Models 1 and 2 have one and model 3
        // does not.
        bool reducao;
    };
    const std::vector<Caso> casos = {
        {"1", "- MODELO I -", "reduzida em 50% (cinqüenta por cento) em virtude da entrega espontânea", true},
        {"2", "- MODELO II -", "reduzida em 25% (vinte e cinco por cento) em virtude de a entrega", true},
        {"3", "- MODELO III -", "ainda que tenha sido integralmente pago, respeitado o percentual máximo", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        auto r = teste::reciboAtrasado();
        r->ModeloMulta(c.modelo);
        const Doc& d = imprimirNotificacao(*r);
        const std::string texto = corrido(d);
        // Index 1 is the second line of the page, where the model's title shares the height of the
        // department's name.
        EXPECT_EQ(ImpressoraRegistro::linhasDaPagina(d.paginas[0])[1], "SECRETARIA DA ZEVALIA DO BRASIL | " + c.titulo);
        EXPECT_NE(texto.find("Demonstrativo Zezav (Zezav) entregue fora do prazo fixado enseja a aplicação da multa "
                             "de 2% (dois por cento)"),
                  std::string::npos);
        EXPECT_NE(texto.find(c.fatos), std::string::npos);
        EXPECT_NE(texto.find("e o valor mínimo de R$ 500,00 (quinhentos reais)."), std::string::npos);
        // Comparing with the flag checks both ways: the row must be there for models 1 and 2 and
        // absent for model 3.
        EXPECT_EQ(texto.find("= (com redução):") != std::string::npos, c.reducao);
    }
}

TEST_F(ReciboImpresso, PercentualEValores) {
    struct Caso {
        std::string meses;
        std::string percentual;
    };
    // Two per cent a month with a ceiling of 20: 07 gives 14, 10 reaches 20, and 12 would give 24
    // but stays at 20. A blank field counts as zero months and is no error.
    for (const Caso& c : std::vector<Caso>{{"01", "2%"}, {"07", "14%"}, {"10", "20%"}, {"12", "20%"}, {"00", "0%"}, {"  ", "0%"}}) {
        SCOPED_TRACE(c.meses);
        // The function returns the number without the sign. The same value is then looked for on
        // the printed notice, so the calculation and the layout are both covered.
        EXPECT_EQ(S_Impressao::calcularPercentualMulta(c.meses) + "%", c.percentual);
        auto r = teste::reciboAtrasado();
        r->QtdMesesAtraso(c.meses);
        const auto l = ImpressoraRegistro::linhasDaPagina(imprimirNotificacao(*r).paginas[0]);
        EXPECT_TRUE(contem(l, "de atraso limitado a 20% | " + c.percentual));
    }

    // The minimum penalty: fixed amounts, whatever the receipt holds, and no reduction row.
    auto r = teste::reciboAtrasado();
    r->MultaMinima("1");
    // Blanks in both amounts show that they are not read for the minimum penalty, which prints
    // 500,00 and half of it, 250,00. Without the minimum flag, a blank reduced amount makes the
    // notice fail, as NotificacaoDanificadaNaoImprime shows.
    r->ValorMulta(std::string(14, ' '));
    r->ValorMultaDARF(std::string(14, ' '));
    const Doc& minima = imprimirNotificacao(*r);
    // Lines from every page, since the penalty row and the payment row belong to sections that a
    // page break may separate.
    std::vector<std::string> todas;
    for (const auto& p : minima.paginas)
        for (const auto& x : ImpressoraRegistro::linhasDaPagina(p)) todas.push_back(x);
    EXPECT_TRUE(contem(todas, "Valor da Multa por atraso na entrega do demonstrativo"));
    EXPECT_TRUE(contem(todas, "= (multa mínima): | 500,00"));
    EXPECT_TRUE(contem(todas, "Valor: 250,00 | Data de Vencimento:"));
    EXPECT_EQ(corrido(minima).find("com redução"), std::string::npos);

    // Half of a reduced penalty goes to the cent, a half cent up.
    r = teste::reciboAtrasado();
    r->ModeloMulta("2");
    // The stored amount is 14 digits in cents: 12345 is 123,45. Half of it is 61,725, which rounds
    // up to 61,73.
    r->ValorMultaDARF("00000000012345");
    const std::string texto = corrido(imprimirNotificacao(*r));
    EXPECT_NE(texto.find("= (com redução): 123,45"), std::string::npos);
    EXPECT_NE(texto.find("Valor: 61,73"), std::string::npos);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ReciboImpresso, NotificacaoDanificadaNaoImprime) {
    struct Caso {
        const char* nome;
        std::function<void(E_Recibo&)> danificar;
        // Code of the one message expected. An unknown or empty model has a message of its own,
        // while a blank amount ends in the general printing failure.
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"modelo 4", [](E_Recibo& r) { r.ModeloMulta("4"); }, "005370"},
        {"modelo vazio", [](E_Recibo& r) { r.ModeloMulta(""); }, "005370"},
        {"multa reduzida em branco", [](E_Recibo& r) { r.ValorMultaDARF(std::string(14, ' ')); }, "990482"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        caixa->exibidas.clear();
        auto r = teste::reciboAtrasado();
        c.danificar(*r);
        // Taken before the job starts and compared at the end: the damage has to be found before
        // the first output, so that not even a discarded document is left in the recorder.
        const auto documentos = impressora->documentos().size();
        impressao->InicializarImpressora();
        EXPECT_FALSE(impressao->ImprimirMAED(*r));
        EXPECT_EQ(exibicoes(c.mensagem), 1);
        EXPECT_EQ(caixa->exibidas.size(), 1u);
        EXPECT_EQ(impressora->documentos().size(), documentos);
    }
}

// ---------------------------------------------------------------- the receipt print command

class ImprimirRecibo : public ReciboImpresso {
protected:
    void SetUp() override {
        ReciboImpresso::SetUp();
        impressao->CriadorJanelaImpressao(teste::criadorJanelasRoteiro(janelas, [this](teste::JanelaImpressaoRoteiro& j) {
            // The window being made is not in janelas yet, so size() + 1 is its number, counted
            // from 1.
            const int n = static_cast<int>(janelas.size()) + 1;
            j.cancelarAntes = n == cancelarAntesDaJanela;
        }));
    }
    // Runs the command over the files; each file's receipt is the one registered under its name.
    void imprimir(const std::vector<std::string>& arquivos) {
        Colecao<std::string> lista;
        for (const auto& a : arquivos) lista.Add(a);
        {
            // The inner block ends the action's life before the list is counted below, so that
            // check also covers what its destructor might do to the caller's list.
            A_ImprimirRecibo acao;
            // First of the two functions given to the command: the file check. It notes the name
            // before answering, so validados also shows how far the command went through the list.
            // For a bad file it shows the message itself and returns false.
            acao.Recibos({[this](const std::string& c) {
                              validados.push_back(c);
                              if (invalidos.count(c)) caixa->exibir("recibo inválido", 64, "Zezav");
                              return invalidos.count(c) == 0;
                          },
                          [this](const std::string& c) { return recibos.count(c) ? recibos[c] : nullptr; }});
            acao.ListaDeArquivos(lista);
            acao.executaOperacao();
        }
        EXPECT_EQ(lista.Count(), static_cast<int>(arquivos.size()));
    }
    // Receipts by file name. A name that is not here stands for a file that cannot be read: the
    // second function answers null for it.
    std::map<std::string, std::shared_ptr<E_Recibo>> recibos;
    std::set<std::string> invalidos;
    std::vector<std::string> validados;
    std::vector<std::shared_ptr<teste::JanelaImpressaoRoteiro>> janelas;
    // Number of the window to cancel, counted from 1. Zero matches no window, so by default
    // nothing is cancelled.
    int cancelarAntesDaJanela = 0;
};

TEST_F(ImprimirRecibo, UmDocumentoPorReciboEANotificacaoDoMensalAtrasado) {
    recibos["a.DEC"] = teste::reciboMensal();
    recibos["b.DEC"] = teste::reciboAtrasado();
    auto semestralAtrasado = teste::reciboSemestral();
    // Late like b, but semiannual: a late delivery alone does not bring a notice, the receipt must
    // be monthly too.
    semestralAtrasado->ModeloReciboPrazo("02");
    recibos["c.DEC"] = semestralAtrasado;
    imprimir({"a.DEC", "b.DEC", "c.DEC"});
    // Receipt a; receipt b and its notice; receipt c alone (semiannual).
    ASSERT_EQ(impressora->documentos().size(), 4u);
    for (const auto& d : impressora->documentos()) EXPECT_EQ(d.estado, Estado::Encerrado);
    // Each document under its own name in the printer's queue.
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(documento(i).nome, "Recibo") << i;
    EXPECT_EQ(documento(2).nome, "Notificação de Lançamento");
    EXPECT_EQ(ImpressoraRegistro::textosDoDocumento(documento(2))[0], "MINISTÉRIO DA TESMORA");
    EXPECT_EQ(ImpressoraRegistro::linhasDaPagina(documento(2).paginas[0])[0],
              "MINISTÉRIO DA TESMORA | NOTIFICAÇÃO DE LANÇAMENTO");
    // The notice starts at the top of its own document.
    EXPECT_EQ(documento(2).paginas[0].textos[0].y, 0);
    // Three windows for four documents: the notice is printed under the window of its own receipt.
    ASSERT_EQ(janelas.size(), 3u);
    for (const auto& j : janelas) {
        EXPECT_EQ(j->modo, ModoJanelaImpressao::Imprimindo);
        EXPECT_TRUE(j->captions.empty());  // the window keeps "Impressão"
    }
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ImprimirRecibo, ArquivosQueNaoPassamSaoPulados) {
    recibos["a.DEC"] = teste::reciboMensal();
    recibos["c.DEC"] = teste::reciboMensal();
    // b has no registered receipt either, but it stops at the check, before the command would ask
    // for one. x passes the check and is dropped when its receipt comes back null.
    invalidos.insert("b.DEC");
    imprimir({"a.DEC", "b.DEC", "x.DEC", "c.DEC"});
    // b shows its check's message; x cannot be read and is skipped without one.
    EXPECT_EQ(validados, (std::vector<std::string>{"a.DEC", "b.DEC", "x.DEC", "c.DEC"}));
    EXPECT_EQ(impressora->documentos().size(), 2u);
    // A skipped file opens no window, so the two windows belong to a and c.
    EXPECT_EQ(janelas.size(), 2u);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, "recibo inválido");
}

TEST_F(ImprimirRecibo, CancelarAntesDoPassoParaALista) {
    recibos["a.DEC"] = teste::reciboMensal();
    recibos["b.DEC"] = teste::reciboMensal();
    // Cancels in the first window, before its step has printed anything.
    cancelarAntesDaJanela = 1;
    imprimir({"a.DEC", "b.DEC"});
    EXPECT_TRUE(impressora->documentos().empty());
    EXPECT_EQ(janelas.size(), 1u);
    // One check for two files: the cancel ends the whole run, so b is not even looked at.
    EXPECT_EQ(validados.size(), 1u);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ImprimirRecibo, ReciboQueFalhaNaoTemNotificacaoNemFimDeDocumento) {
    recibos["a.DEC"] = teste::reciboAtrasado();
    recibos["b.DEC"] = teste::reciboMensal();
    // The failing call lies inside a's receipt, with its document already open. The failure does
    // not carry over to b.
    impressora->falharEm(Chamada::Print, 5);
    imprimir({"a.DEC", "b.DEC"});
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(caixa->exibidas.size(), 1u);
    // a's receipt discarded, no notice after it; b printed.
    ASSERT_EQ(impressora->documentos().size(), 2u);
    EXPECT_EQ(documento(0).estado, Estado::Descartado);
    EXPECT_EQ(documento(1).estado, Estado::Encerrado);
    // The one EndDoc call is for b. A discarded document is not ended as well.
    EXPECT_EQ(impressora->chamadas(Chamada::EndDoc), 1);
    EXPECT_EQ(corrido(documento(1)).find("NOTIFICAÇÃO"), std::string::npos);
}

TEST_F(ImprimirRecibo, ModeloDeNotificacaoDesconhecidoImprimeSoORecibo) {
    auto r = teste::reciboAtrasado();
    r->ModeloMulta("7");
    recibos["a.DEC"] = r;
    imprimir({"a.DEC"});
    // The notice is refused before any output, so it leaves no second document, and the receipt
    // printed before it stays complete.
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento(0).estado, Estado::Encerrado);
    EXPECT_EQ(exibicoes("005370"), 1);
}

TEST_F(ImprimirRecibo, FimDeDocumentoQueFalha) {
    recibos["a.DEC"] = teste::reciboMensal();
    // The receipt itself prints without trouble and the failure comes at the close.
    // FinalizarImpressao lets that error through to its caller, so it is the command that has to
    // turn it into a single message.
    impressora->falharEm(Chamada::EndDoc);
    imprimir({"a.DEC"});
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(documento(0).estado, Estado::Descartado);
}

TEST_F(ImprimirRecibo, SemImpressora) {
    recibos["a.DEC"] = teste::reciboMensal();
    // The printer object is still there but reports no installed printers, unlike a null printer.
    impressora->impressoras = 0;
    imprimir({"a.DEC"});
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, "Não há impressora instalada.");
    // The printer is looked for before the list is touched: no file is checked and no window
    // opens.
    EXPECT_TRUE(validados.empty());
    EXPECT_TRUE(janelas.empty());
}

}  // namespace
