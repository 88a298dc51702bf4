// The verification pending-item report on the recording printer: header, item locations, page
// breaks, order, the failure and cancel paths; and the import report's header.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AmbienteImpressao.h"
#include "comum/JanelaImpressaoRoteiro.h"
#include "core/IJanelaProgresso.h"
#include "core/Mensagem.h"
#include "core/Texto.h"
#include "delivery/RelacaoPendencias.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "printing/A_ImprimirRelacaoPendencias.h"
#include "reference/ListasFixas.h"
#include "reference/Produto.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "verification/CamadaVerificacao.h"

namespace {

using namespace zezav;
using Chamada = ImpressoraRegistro::Chamada;

// Builds pending items by hand, prints them through the report command or the print service, and
// reads the result back from a recording printer. The fixture holds one statement for June 2009,
// one item list and three sheets. Tests fill the list, call imprimir and compare the lines, texts,
// positions and final state of the recorded document. Texts on one printed line come back joined
// by " | ". Failures and cancellation are scripted on the printer and on the progress window
// before the run.
std::unique_ptr<Ficha> ficha(const std::string& numero, const std::string& impressora, const std::string& pasta) {
    auto f = std::make_unique<Ficha>();
    f->Numero(numero);
    f->Impressora(impressora);
    f->Pasta(pasta);
    return f;
}

// The type decides the label and the counter of an item: in these tests 2 prints as ERRO and 4 as
// AVISO.
std::shared_ptr<const Mensagem> mensagem(const std::string& codigo, int tipo, const std::string& texto) {
    auto m = std::make_shared<Mensagem>();
    m->codigo(codigo);
    m->Tipo(static_cast<std::int16_t>(tipo));
    m->Descricao(texto);
    return m;
}

// Counts the texts that contain the fragment, not the fragment's repetitions: a text holding it
// twice adds one.
int ocorrencias(const std::vector<std::string>& textos, const std::string& trecho) {
    return static_cast<int>(std::count_if(textos.begin(), textos.end(),
                                          [&](const std::string& t) { return t.find(trecho) != std::string::npos; }));
}

// Items receive plain pointers to the sheets below, which stay owned by the fixture while a test
// body runs.
class RelatorioPendencias : public teste::AmbienteImpressao {
protected:
    void SetUp() override {
        AmbienteImpressao::SetUp();
        // The key only creates the statement; the setters below then give the values the header
        // tests expect. A null statement ends SetUp here, and the test body is not run.
        demonstrativo = F_Servicos().PerDemonstrativo()->fabricaDemonstrativo().Construir(teste::chaveDemonstrativo());
        ASSERT_TRUE(demonstrativo);
        demonstrativo->CNPJ("11222333000181");
        demonstrativo->NomeEmpresarial("Empresa de Teste Ltda");
        demonstrativo->MesAno("200906");
        demonstrativo->Tipo("0");
        demonstrativo->SituacaoEspecial("0");
        demonstrativo->DataSituacaoEspecial("");
        // First and last month are both 6, in step with MesAno 200906 and with the month object
        // the items share.
        lista.atribuirMesInicialEFinal("6", "6");
        mes = std::make_shared<E_Mes>();
        mes->NumeroMes(6);
    }
    std::shared_ptr<E_Pendencia> pendencia(Ficha* f, const std::string& codigo, int tipo, const std::string& texto) {
        auto p = std::make_shared<E_Pendencia>();
        p->Ficha(f);
        p->Mensagem(mensagem(codigo, tipo, texto));
        return p;
    }
    // Prints the list in its own order, or in the order given.
    void imprimir(std::vector<std::int16_t> ordem = {}) {
        // A new action for each call, so two calls in one test leave two documents, the second
        // read with index 1.
        A_ImprimirRelacaoPendencias acao;
        acao.Demonstrativo(demonstrativo.get());
        acao.ListaPendencias(&lista);
        acao.OrdenacaoListaPendencias(std::move(ordem));
        acao.executaOperacao();
    }
    // Single texts from all pages of the document, not joined into lines as linhas() does; use it
    // to count or match a text exactly.
    std::vector<std::string> todosOsTextos() const { return ImpressoraRegistro::textosDoDocumento(documento()); }

    std::unique_ptr<Demonstrativo> demonstrativo;
    E_ListaPendencias lista;
    std::shared_ptr<E_Mes> mes;
    std::unique_ptr<Ficha> f09A = ficha("09A", "Ficha 09A - Cálculo##da Contribuição", "PIS/PASEP");
    std::unique_ptr<Ficha> f13A = ficha("13A", "Ficha 13A - Créditos", "PIS/PASEP");
    std::unique_ptr<Ficha> f01 = ficha("01", "Ficha 01 - Dados Iniciais", "CADASTRO");
};

// Three items cover three forms of location: with a product, with a credit type, and with a month
// alone. The last has no line or column, so its message follows the sheet caption directly.
TEST_F(RelatorioPendencias, CabecalhoEItens) {
    auto produto = std::make_shared<Produto>();
    produto->codigo("220300000");
    produto->Descricao("Cervejas de malte");
    auto comProduto = pendencia(f09A.get(), "090020", 2, "Base de cálculo não informada.");
    comProduto->Produto(produto);
    comProduto->Mes(mes);
    comProduto->Linha(3);
    comProduto->Coluna(2);
    auto comCredito = pendencia(f13A.get(), "130010", 4, "Crédito sem origem.");
    comCredito->Mes(mes);
    comCredito->TipoCredito(1);
    comCredito->Coluna(2);
    comCredito->Linha(7);
    auto soMes = pendencia(f01.get(), "010010", 2, "Primeira linha.##Segunda linha.");
    soMes->Mes(mes);
    lista.inserir(comProduto);
    lista.inserir(comCredito);
    lista.inserir(soMes);

    imprimir();
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    EXPECT_EQ(documento().nome, "Pendências");
    // Types 2, 4 and 2 give ERROS = 2 and AVISOS = 1. The mark "##" has two readings: in a sheet
    // caption it becomes " - ", in a message it starts a new line. Product code 220300000 prints
    // as 2203000-00.
    EXPECT_EQ(linhas(), (std::vector<std::string>{
                            "MINISTÉRIO DA TESMORA | SECRETARIA DA ZEVALIA DO BRASIL",
                            "DEMONSTRATIVO ZEZAV - ZEZAV",
                            "",
                            "CNPJ: 11.222.333/0001-81",
                            "Nome Empresarial: Empresa de Teste Ltda",
                            "Mês/Ano:  Junho/2009",
                            "Situação: Normal",
                            "Tipo: Original",
                            "",
                            "RELATÓRIO DE VERIFICAÇÃO DE PENDÊNCIAS DO Zezav Mensal-Semestral 2.4 | Página 01",
                            "",
                            "ERRO = | IMPEDE | a gravação do demonstrativo.",
                            "AVISO = | NÃO IMPEDE | a gravação do demonstrativo. Além disso, não contempla todas as "
                            "possibilidades de verificação",
                            "e pode, inclusive, não se aplicar à situação da pessoa jurídica.",
                            "ERROS = 2 | AVISOS = 1",
                            "",
                            "PIS/PASEP - Ficha 09A - Cálculo - da Contribuição",
                            "2203000-00 - Cervejas de malte",
                            "Base de Cálculo - Linha 3",
                            "ERRO - | 090020 - Base de cálculo não informada.",
                            "",
                            "PIS/PASEP - Ficha 13A - Créditos",
                            "Mercado Interno - Vinculado à Receita Tributada no Mercado Interno - Linha 7",
                            "AVISO - | 130010 - Crédito sem origem.",
                            "",
                            "CADASTRO - Ficha 01 - Dados Iniciais",
                            "ERRO - | 010010 - Primeira linha.",
                            "Segunda linha.",
                        }));
    // Styles and columns: bold location and type, regular message from the type's length.
    const auto& textos = documento().paginas[0].textos;
    auto texto = [&](const std::string& t) {
        return *std::find_if(textos.begin(), textos.end(), [&](const auto& x) { return x.texto == t; });
    };
    EXPECT_TRUE(texto("PIS/PASEP - Ficha 13A - Créditos").negrito);
    EXPECT_TRUE(texto("AVISO -").negrito);
    EXPECT_FALSE(texto("130010 - Crédito sem origem.").negrito);
    // "AVISO -" has seven characters and the message starts one further, at 8; "ERRO -" has six,
    // so its message starts at 7. A second message line keeps that same column.
    EXPECT_DOUBLE_EQ(texto("130010 - Crédito sem origem.").x, 8);
    EXPECT_DOUBLE_EQ(texto("090020 - Base de cálculo não informada.").x, 7);
    EXPECT_DOUBLE_EQ(texto("Segunda linha.").x, 7);
    // Same counting in the legend, scaled by 0.8: "ERRO =" takes six plus one, 7, and "IMPEDE"
    // another six plus one, 14.
    EXPECT_DOUBLE_EQ(texto("IMPEDE").x, 7 * 0.8);
    EXPECT_DOUBLE_EQ(texto("a gravação do demonstrativo.").x, 14 * 0.8);
    EXPECT_DOUBLE_EQ(texto("ERROS = 2").x, 30);
    EXPECT_DOUBLE_EQ(texto("AVISOS = 1").x, 50);
    EXPECT_TRUE(caixa->exibidas.empty());
}

// The message of an item prints as the pending-item list shows it: its parameter marks, which
// no item fills, as "…".
TEST_F(RelatorioPendencias, MarcasDeParametroComoNaRelacao) {
    // The text mixes single marks, #1 to #3, with the "##" line break, so replacing the marks must
    // leave the break working.
    auto p = pendencia(f09A.get(), "090030", 2, "Valor #1 maior que #2.##Corrija a linha #3.");
    lista.inserir(p);
    imprimir();
    const auto l = linhas();
    const auto item = std::find(l.begin(), l.end(), "ERRO - | 090030 - Valor … maior que ….");
    ASSERT_NE(item, l.end());
    // Guards the next read: the second half of the message must be a line of its own right after
    // the first.
    ASSERT_NE(item + 1, l.end());
    EXPECT_EQ(*(item + 1), "Corrija a linha ….");
    // The list's description keeps "##" where the printer breaks the line; the rest of the text is
    // equal in both.
    EXPECT_EQ(RelacaoPendencias::descricaoPendencia(*p), "090030 - Valor … maior que ….##Corrija a linha ….");
}

// The write-for-delivery dialog verifies its statements in turn and releases each before the
// next: a list kept from a released statement is still shown and printed whole, since its
// items keep what they need of their sheets.
TEST_F(RelatorioPendencias, ListaDeDemonstrativoJaLiberado) {
    F_Servicos servicos;
    ligarCamadaVerificacao(servicos);
    auto verificado = servicos.PerDemonstrativo()->fabricaDemonstrativo().Construir(teste::chaveDemonstrativo());
    ASSERT_TRUE(verificado);
    // The key as the statement service writes it; the registration data stay empty, which the
    // verification reports.
    verificado->CNPJ("11222333000181");
    verificado->Periodicidade("1");
    verificado->MesAno("200906");
    verificado->Tipo("0");
    verificado->SituacaoEspecial("0");
    std::shared_ptr<E_ListaPendencias> verificada;
    JanelaProgressoNula progresso;
    // The list comes back through the last argument as a shared pointer, which keeps it alive
    // after the statement is gone.
    ASSERT_EQ(servicos.Demonstrativo()->verificarPendencias(*verificado, progresso, verificada),
              ResultadoVerificacao::ComPendencias);
    ASSERT_GT(verificada->QuantidadePendencias(), 0);
    // From here on the statement no longer exists, so reading the list must not go back to it or
    // to its sheets.
    verificado->liberar();
    verificado.reset();

    RelacaoPendencias relacao;
    relacao.atribuirListaPendencias(*verificada);
    ASSERT_EQ(relacao.linhas().size(), static_cast<std::size_t>(verificada->Pendencias().Count()));
    const LinhaRelacaoPendencias& primeira = relacao.linhas().front();
    // A new sheet fetched by the row's number supplies the expected captions, since those of the
    // verified statement went with it.
    auto catalogo = servicos.Ficha()->ObterNovaFichaPorNumero(primeira.ficha);
    ASSERT_TRUE(catalogo) << primeira.ficha;
    // rfind from position 0 tests a prefix: the location opens with the folder, a line break and
    // the screen caption on one line. What follows depends on the item and is not compared.
    EXPECT_EQ(primeira.local.rfind(catalogo->Pasta() + "\r\n" + substituirTodos(catalogo->Tela(), "\r\n", " - "), 0), 0u)
        << primeira.local;

    A_ImprimirRelacaoPendencias acao;
    // The header data come from the fixture's statement, as the verified one has been destroyed.
    acao.Demonstrativo(demonstrativo.get());
    acao.ListaPendencias(verificada.get());
    acao.OrdenacaoListaPendencias(relacao.OrdenacaoListaPendencias());
    acao.executaOperacao();
    EXPECT_TRUE(caixa->exibidas.empty());
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    const auto textos = todosOsTextos();
    EXPECT_GE(ocorrencias(textos, catalogo->Pasta() + " - " + substituirTodos(catalogo->Impressora(), "##", " - ")), 1);
    // Exact equality separates the item labels "ERRO -" and "AVISO -" from the legend's "ERRO ="
    // and "AVISO =". Their sum shows that as many items were printed as the list holds.
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "ERRO -") + std::count(textos.begin(), textos.end(), "AVISO -"),
              verificada->Pendencias().Count());
}

TEST_F(RelatorioPendencias, SituacaoEspecialComDataEDesconhecida) {
    demonstrativo->SituacaoEspecial("1");
    demonstrativo->DataSituacaoEspecial("20090615");
    imprimir();
    // Code 1 gives "Extinção", and the date 20090615 is turned into 15/06/2009.
    EXPECT_EQ(linhas()[6], "Situação: Extinção - Data do Evento: 15/06/2009");

    // A code without a situation prints without caption, and the report goes on.
    demonstrativo->SituacaoEspecial("9");
    imprimir();
    // The two spaces in a row are expected: one ends "Situação: ", the other begins " - Data do
    // Evento", with an empty caption between them.
    EXPECT_EQ(linhas(1)[6], "Situação:  - Data do Evento: 15/06/2009");
    EXPECT_EQ(documento(1).estado, Estado::Encerrado);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(RelatorioPendencias, ListaVaziaEOrdemDaJanela) {
    imprimir();
    EXPECT_EQ(documento().paginas.size(), 1u);
    // With no items the header still prints in full, and its counter line, with both at zero, is
    // the last one.
    EXPECT_EQ(linhas().back(), "ERROS = 0 | AVISOS = 0");
    EXPECT_EQ(documento().estado, Estado::Encerrado);

    for (const char* c : {"010001", "010002", "010003"}) lista.inserir(pendencia(f01.get(), c, 2, "Item."));
    // The order holds positions counted from 1, not indexes: {3, 1, 2} prints the third item
    // inserted, then the first, then the second.
    imprimir({3, 1, 2});
    const auto t = ImpressoraRegistro::textosDoDocumento(documento(1));
    std::vector<std::string> itens;
    // The message is a text apart from its "ERRO -" label and begins with the code, so the prefix
    // picks out the items and the first six characters identify them.
    for (const auto& x : t)
        if (x.rfind("0100", 0) == 0) itens.push_back(x.substr(0, 6));
    EXPECT_EQ(itens, (std::vector<std::string>{"010003", "010001", "010002"}));
}

TEST_F(RelatorioPendencias, QuebraDePaginaComCabecalhoEItemUmaVezSo) {
    for (int i = 1; i <= 40; ++i) {
        // Adding 1000 keeps the codes at six digits, from 091001 to 091040.
        auto p = pendencia(f09A.get(), "09" + std::to_string(1000 + i), 2, "Item número " + std::to_string(i) + ".");
        p->Linha(static_cast<std::int16_t>(i));
        lista.inserir(p);
    }
    imprimir();
    const auto& paginas = documento().paginas;
    ASSERT_GE(paginas.size(), 2u);
    const auto textos = todosOsTextos();
    // The final period matters: "Item número 1." is not found inside "Item número 11.", so an item
    // lost or repeated at a page break shows up as a count other than 1.
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(ocorrencias(textos, "Item número " + std::to_string(i) + "."), 1) << i;
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p);
        // Wraps one page in a document of its own to read its texts alone. Page numbers have at
        // least two digits: index 8 is "09", index 9 is "10". A count of 1 means a single header
        // on the page.
        EXPECT_EQ(ocorrencias(ImpressoraRegistro::textosDoDocumento({Estado::Encerrado, {paginas[p]}, {}}),
                              "Página " + std::string(p < 9 ? "0" : "") + std::to_string(p + 1)),
                  1);
        // 65 is the lowest position at which a text may start.
        for (const auto& t : paginas[p].textos) EXPECT_LE(t.y, 65.0);
    }
    // The item that did not fit opens the next page, under the header.
    const auto segunda = linhas(0, 1);
    const auto primeiroItem = std::find_if(segunda.begin(), segunda.end(),
                                           [](const std::string& l) { return l.rfind("ERRO - | 09", 0) == 0; });
    ASSERT_NE(primeiroItem, segunda.end());
    // These items have a line number, so "Linha n" stands just above the message and the sheet
    // caption two lines above it. The whole item moved to the new page, not its message alone.
    EXPECT_EQ(*(primeiroItem - 2), "PIS/PASEP - Ficha 09A - Cálculo - da Contribuição");
}

TEST_F(RelatorioPendencias, ItemQueCabeExatamenteNaLinha65) {
    auto p = pendencia(f01.get(), "010010", 2, "Mensagem.");
    // The printer and the text style are set up before measuring, so that the heights are taken in
    // the style under test.
    impressao->InicializarImpressora();
    impressao->CarregarEstiloTexto1();
    // The item is one caption line, measured at width 90, plus the message at width 83, which is
    // 90 less the 7 columns taken by "ERRO -".
    const double altura = impressao->calcularAlturaTexto("CADASTRO - Ficha 01 - Dados Iniciais", 90) +
                          impressao->calcularAlturaTexto("010010 - Mensagem.", 83);
    // Starts as true so that the false expected below must have been written by the call.
    bool quebra = true;
    // Places the end of the item at 65, less a margin that absorbs floating-point rounding:
    // touching the limit still counts as fitting.
    impressora->CurrentY(65 - altura - 1e-9);
    ASSERT_TRUE(impressao->ImprimirPendencia(*p, quebra));
    EXPECT_FALSE(quebra);
    // A millionth past the limit is enough to ask for a break. The call still returns true, since
    // a break is not a failure, and it prints nothing, leaving the caller to change page and print
    // the item again.
    impressora->CurrentY(65 - altura + 1e-6);
    const auto antes = documento().paginas[0].textos.size();
    ASSERT_TRUE(impressao->ImprimirPendencia(*p, quebra));
    EXPECT_TRUE(quebra);
    EXPECT_EQ(documento().paginas[0].textos.size(), antes);
}

TEST_F(RelatorioPendencias, ItemMaiorQueAPaginaNaoQuebraSemFim) {
    lista.inserir(pendencia(f01.get(), "010001", 2, "Curta."));
    std::string longa;
    // Seven hundred numbered words make a message that cannot fit on a page, even an empty one. If
    // it asked for a break on each new page, the report would never end.
    for (int i = 0; i < 700; ++i) longa += "palavra" + std::to_string(i) + " ";
    lista.inserir(pendencia(f01.get(), "010002", 2, longa));
    lista.inserir(pendencia(f01.get(), "010003", 2, "Depois."));
    imprimir();
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    const auto textos = todosOsTextos();
    // The first word appears once, so the item was not started on one page and then repeated on
    // the next.
    EXPECT_EQ(ocorrencias(textos, "010002 - palavra0 "), 1);
    EXPECT_EQ(ocorrencias(textos, "Depois."), 1);
    // The long item starts a page of its own under one fresh header, and the next item follows
    // on a page after it.
    ASSERT_EQ(documento().paginas.size(), 3u);
    EXPECT_EQ(ocorrencias(ImpressoraRegistro::textosDoDocumento({Estado::Encerrado, {documento().paginas[1]}, {}}),
                          "010002 - palavra0 "),
              1);
}

TEST_F(RelatorioPendencias, SemImpressora) {
    // With no printer installed the command stops at one message, and no document is opened.
    impressora->impressoras = 0;
    imprimir();
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, "Não há impressora instalada.");
    EXPECT_EQ(caixa->exibidas[0].titulo, "Zezav Mensal-Semestral 2.4");
    EXPECT_TRUE(impressora->documentos().empty());
}

TEST_F(RelatorioPendencias, FalhaNumaMensagemSo) {
    // Forty items fill more than a page, which the NewPage case needs in order to reach its
    // failure.
    for (int i = 1; i <= 40; ++i) lista.inserir(pendencia(f01.get(), "01" + std::to_string(1000 + i), 2, "Item."));
    struct Caso {
        const char* nome;
        Chamada chamada;
        int ocorrencia;
    };
    // In the header, in an item, and in the page break (a failure that reaches the command).
    const std::vector<Caso> casos = {{"cabeçalho", Chamada::Print, 3}, {"item", Chamada::Print, 30},
                                     {"quebra", Chamada::NewPage, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Boxes and scripted failures are cleared because the printer and message box are shared
        // by the three cases.
        caixa->exibidas.clear();
        impressora->limparFalhas();
        impressora->falharEm(c.chamada, c.ocorrencia);
        // The EndDoc count runs on from case to case, so it is compared with its value before the
        // run: a failed report must be discarded, not ended.
        const auto fins = impressora->chamadas(Chamada::EndDoc);
        imprimir();
        // One box in total, and it is 990482: a failure already reported at an inner level must
        // not be reported again on its way out.
        EXPECT_EQ(caixa->exibidas.size(), 1u);
        EXPECT_EQ(exibicoes("990482"), 1);
        EXPECT_EQ(impressora->documentos().back().estado, Estado::Descartado);
        EXPECT_EQ(impressora->chamadas(Chamada::EndDoc), fins);
    }
}

TEST_F(RelatorioPendencias, CancelarNaJanelaDeProgresso) {
    for (int i = 1; i <= 10; ++i) lista.inserir(pendencia(f01.get(), "01" + std::to_string(1000 + i), 2, "Item."));
    struct Caso {
        const char* nome;
        bool antes;
        std::optional<int> noEvento;
        bool imprimiuAlgo;
    };
    const std::vector<Caso> casos = {{"antes do passo", true, {}, false}, {"no quarto evento", false, 4, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::shared_ptr<teste::JanelaImpressaoRoteiro>> janelas;
        // The callback scripts each window as it is created, so the cancellation is in place
        // before the command first consults it.
        impressao->CriadorJanelaImpressao(teste::criadorJanelasRoteiro(janelas, [&](teste::JanelaImpressaoRoteiro& j) {
            j.cancelarAntes = c.antes;
            j.cancelarNoEvento = c.noEvento;
        }));
        // Documents and discards accumulate over the cases, so both checks below work on the
        // difference.
        const auto documentos = impressora->documentos().size();
        const auto descartes = impressora->descartes();
        A_ImprimirRelacaoPendencias acao;
        acao.Demonstrativo(demonstrativo.get());
        acao.ListaPendencias(&lista);
        // Goes through executa, where imprimir calls executaOperacao directly; the run creates
        // exactly one window.
        acao.executa();
        ASSERT_EQ(janelas.size(), 1u);
        auto janela = janelas[0];
        EXPECT_EQ(janela->modo, ModoJanelaImpressao::ReciboImprimindo);
        EXPECT_EQ(janela->captions, std::vector<std::string>{"Impressão de Pendências"});
        EXPECT_TRUE(acao.Cancelar());
        // The printer job is discarded in both cases, even when nothing was printed. Cancelling is
        // the user's choice, so no message box appears.
        EXPECT_GT(impressora->descartes(), descartes);
        EXPECT_TRUE(caixa->exibidas.empty());
        if (c.imprimiuAlgo) {
            ASSERT_EQ(impressora->documentos().size(), documentos + 1);
            EXPECT_EQ(impressora->documentos().back().estado, Estado::Descartado);
            // Events run before the job and before each item: the fourth, before item 3, cancelled.
            EXPECT_EQ(ocorrencias(ImpressoraRegistro::textosDoDocumento(impressora->documentos().back()), "Item."), 2);
        } else {
            // Cancelled before the step began, the run leaves no document behind, not even a
            // discarded one.
            EXPECT_EQ(impressora->documentos().size(), documentos);
        }
    }
}

TEST_F(RelatorioPendencias, CabecalhoDaImportacao) {
    struct Caso {
        const char* situacao;
        const char* data;
        std::string esperado;
    };
    // The situation code is accepted with one or two digits: "00", "0" and blanks all mean Normal,
    // "01" reads as 1. A date of eight blanks counts as no date, and the unknown code "09" keeps
    // its date but prints no caption.
    const std::vector<Caso> casos = {{"00", "", "Situação: Normal"},
                                     {"0", "        ", "Situação: Normal"},
                                     {"  ", "", "Situação: Normal"},
                                     {"01", "20090615", "Situação: Extinção - Data do Evento: 15/06/2009"},
                                     {"3", "20090601", "Situação: Incorporação/ Incorporada - Data do Evento: 01/06/2009"},
                                     {"09", "20090601", "Situação:  - Data do Evento: 01/06/2009"}};
    std::size_t doc = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        impressao->InicializarImpressora();
        // The values come as arguments, not from a statement: an empty name, type "1" for
        // Retificador, page 12, five errors and no warnings.
        ASSERT_TRUE(impressao->ImprimirCabecalhoRelacaoPendenciasImportacao("11222333000181", "", "200906", c.situacao,
                                                                            c.data, "1", 12, 5, 0));
        // Ends the document so that the next case opens another, which doc then indexes.
        impressao->FinalizarImpressao();
        const auto l = linhas(doc++);
        // With an empty name the caption is expected without a trailing space.
        EXPECT_EQ(l[4], "Nome Empresarial:");
        EXPECT_EQ(l[6], c.esperado);
        EXPECT_EQ(l[7], "Tipo: Retificador");
        EXPECT_EQ(l[9], "RELATÓRIO DE PENDÊNCIAS DE IMPORTAÇÃO DO Zezav Mensal-Semestral 2.4 | Página 12");
        EXPECT_EQ(l[11], "ERROS DE ESTRUTURA OU NO REGISTRO TIPO R01 = | IMPEDEM | a importação da declaração.");
        EXPECT_EQ(l[12], "ERROS DE CONSISTÊNCIA NOS DEMAIS REGISTROS = | IMPEDEM | a importação do registro indicado.");
        EXPECT_EQ(l[13], "ERROS = 5 | AVISOS = 0");
        // Fourteen lines, indexes 0 to 13: the counters close the header and nothing is printed
        // after them.
        EXPECT_EQ(l.size(), 14u);
    }
}

}  // namespace
