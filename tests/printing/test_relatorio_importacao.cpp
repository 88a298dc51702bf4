// The import pending-item report: the import's header, items in the list's order with their
// record, record type and field, page breaks, and the job run behind the progress window.
#include <gtest/gtest.h>

#include <algorithm>

#include "AmbienteImpressao.h"
#include "comum/JanelaImpressaoRoteiro.h"
#include "core/Mensagem.h"
#include "import/A_ImprimirPendenciasImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"

namespace {

using namespace zezav;

// The list is a member of the fixture, so it outlives each action a test creates, and gtest builds
// a fresh fixture for each test, so items never carry over.
class RelatorioImportacao : public teste::AmbienteImpressao {
protected:
    // Each call creates its own message and pending item and inserts them into the list, so the
    // order of calls in a test is the order the report is expected to follow.
    void incluir(int registro, const std::string& tipo, const std::string& campo, const std::string& codigo,
                 const std::string& texto) {
        auto m = std::make_shared<Mensagem>();
        m->codigo(codigo);
        m->Descricao(texto);
        auto p = std::make_shared<E_PendenciaImportacao>();
        p->Registro(registro);
        p->TipoRegistro(tipo);
        p->OrdemCampo(campo);
        p->Mensagem(m);
        lista.inserir(p);
    }
    // The action receives the address of the fixture's list, so the items must be in it before the
    // action runs.
    void preparar(A_ImprimirPendenciasImportacao& acao) {
        acao.CNPJ("11222333000181");
        acao.Nome("Companhia de Ação São João Ltda");
        acao.MesAno("200906");
        acao.Situacao("00");
        acao.DataSituacao("        ");
        acao.Tipo("0");
        acao.ListaPendencias(&lista);
    }
    E_ListaPendenciasImportacao lista;
};

TEST_F(RelatorioImportacao, ItensNaOrdemDaLista) {
    incluir(3, "R01 ", "05", "170010", "Campo numérico inválido.");
    incluir(1, "HEADER", "", "190010", "Cabeçalho do arquivo inválido.");
    incluir(12, "R15B", "02, 03 e 08", "170020", "Valores fora do limite.");
    A_ImprimirPendenciasImportacao acao;
    preparar(acao);
    acao.executaOperacao();
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    EXPECT_EQ(documento().nome, "Pendências de Importação");
    const auto l = linhas();
    EXPECT_EQ(l[4], "Nome Empresarial: Companhia de Ação São João Ltda");
    EXPECT_EQ(l[6], "Situação: Normal");
    EXPECT_EQ(l[9], "RELATÓRIO DE PENDÊNCIAS DE IMPORTAÇÃO DO Zezav Mensal-Semestral 2.4 | Página 01");
    EXPECT_EQ(l[13], "ERROS = 3 | AVISOS = 0");
    const std::vector<std::string> itens(l.begin() + 14, l.end());
    // Records 3, 1 and 12 are out of numeric order, so a sorted report would fail here. "R01 "
    // keeps its trailing blank, which gives two spaces before the hyphen, while the empty field of
    // HEADER leaves the line ending at its hyphen.
    EXPECT_EQ(itens, (std::vector<std::string>{"", "3 - R01  - 05", "ERRO - | 170010 - Campo numérico inválido.", "",
                                               "1 - HEADER -", "ERRO - | 190010 - Cabeçalho do arquivo inválido.", "",
                                               "12 - R15B - 02, 03 e 08", "ERRO - | 170020 - Valores fora do limite."}));
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(RelatorioImportacao, QuebraDePaginaComOCabecalhoDaImportacao) {
    // The codes run from 171001 to 171040, so each printed text is unique and an exact count of 1
    // shows that the page break neither drops nor repeats an item.
    for (int i = 1; i <= 40; ++i) incluir(i, "R06A", "01", "17" + std::to_string(1000 + i), "Item " + std::to_string(i) + ".");
    A_ImprimirPendenciasImportacao acao;
    preparar(acao);
    acao.executaOperacao();
    const auto& paginas = documento().paginas;
    ASSERT_GE(paginas.size(), 2u);
    // Index 9 is also where the first test finds the title on page 1, so the whole header must be
    // repeated at the same height.
    EXPECT_EQ(ImpressoraRegistro::linhasDaPagina(paginas[1])[9],
              "RELATÓRIO DE PENDÊNCIAS DE IMPORTAÇÃO DO Zezav Mensal-Semestral 2.4 | Página 02");
    const auto textos = ImpressoraRegistro::textosDoDocumento(documento());
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(std::count(textos.begin(), textos.end(), "17" + std::to_string(1000 + i) + " - Item " + std::to_string(i) + "."),
                  1);
}

TEST_F(RelatorioImportacao, PelaJanelaDeProgressoImprimeEPodeSerCancelado) {
    for (int i = 1; i <= 5; ++i) incluir(i, "R06A", "01", "171000", "Item.");
    std::vector<std::shared_ptr<teste::JanelaImpressaoRoteiro>> janelas;
    int cancelarNoEvento = 0;
    // The lambda captures cancelarNoEvento by reference. It is 0 during the first run, which
    // leaves the window alone, and the 3 assigned later reaches the window created for the second
    // run.
    impressao->CriadorJanelaImpressao(teste::criadorJanelasRoteiro(janelas, [&](teste::JanelaImpressaoRoteiro& j) {
        if (cancelarNoEvento) j.cancelarNoEvento = cancelarNoEvento;
    }));
    {
        // The inner block destroys the first action before the second one is created.
        A_ImprimirPendenciasImportacao acao;
        preparar(acao);
        acao.executa();
    }
    ASSERT_EQ(janelas.size(), 1u);
    EXPECT_EQ(janelas[0]->modo, ModoJanelaImpressao::Imprimindo);
    EXPECT_EQ(janelas[0]->captions, std::vector<std::string>{"Impressão de Pendências de Importação"});
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);

    cancelarNoEvento = 3;
    A_ImprimirPendenciasImportacao acao;
    preparar(acao);
    acao.executa();
    EXPECT_TRUE(acao.Cancelar());
    // Both runs use the same recording printer, so the cancelled document is the second one, at
    // index 1, and the completed one stays at index 0.
    ASSERT_EQ(impressora->documentos().size(), 2u);
    EXPECT_EQ(documento(1).estado, Estado::Descartado);
    EXPECT_TRUE(caixa->exibidas.empty());
}

}  // namespace
