// The receipt print command end to end: a delivery file written by the delivery layer, the
// receipt file the transmission program would write beside it (delivered late), checked and
// read by the delivery layer the command wires by default, printed with its notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "comum/JanelaImpressaoRoteiro.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "statement/P_Demonstrativo.h"
#include "printing/A_ImprimirRecibo.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// Runs the receipt command from a generated delivery file to the pages held by a recording
// printer. The monthly cumulative statement is stored and written as a delivery file, and a
// receipt is built from that file's bytes and saved beside it. The services are then registered
// and started, given a scripted message box, printer and window factory, and the command runs on
// the delivery path alone.
TEST(ImprimirReciboEntregue, ReciboENotificacaoDeUmArquivoEntregue) {
    AmbienteEntrega a;
    JanelaProgressoRoteiro progresso;
    const std::string entrega = a.destino(nomeEntrega());
    ASSERT_TRUE(a.entrega.gerarArquivoEntregaZOV(a.armazenar(mensalCumulativo()), entrega, progresso, parametros(1)));
    ReciboTeste recibo;
    // Ten bytes from zero-based offset 101 of the delivery file, so the receipt carries the number
    // of the very file it answers.
    recibo.numeroRecibo = lerBytes(entrega).substr(101, 10);
    recibo.atraso = true;
    // The command gets no receipt path, so the receipt must share the delivery file's name with
    // extension REC, in Windows-1252 bytes.
    gravarBytes(P_Demonstrativo::ConverteExtensaoArquivo(entrega, "REC"), paraWindows1252(recibo.arquivo()));

    registrarCamadaEntrega();
    registrarImpressao();
    F_Servicos().inicializarServicos();
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
    auto impressora = std::make_shared<ImpressoraRegistro>();
    F_Servicos().Impressao()->Impressora(impressora);
    std::vector<std::shared_ptr<JanelaImpressaoRoteiro>> janelas;
    F_Servicos().Impressao()->CriadorJanelaImpressao(criadorJanelasRoteiro(janelas));

    Colecao<std::string> lista;
    lista.Add(entrega);
    A_ImprimirRecibo acao;
    acao.ListaDeArquivos(lista);
    acao.executaOperacao();

    // Reports the text of each box shown without stopping, so the cause appears before the
    // document count fails.
    for (const auto& e : caixa->exibidas) ADD_FAILURE() << e.texto;
    ASSERT_EQ(impressora->documentos().size(), 2u);
    const auto reciboImpresso = ImpressoraRegistro::linhasDaPagina(impressora->documentos()[0].paginas[0]);
    EXPECT_EQ(reciboImpresso[3], "CNPJ: 11.222.333/0001-81 | Mês/Ano de Apuração: JAN/2009");
    EXPECT_EQ(reciboImpresso[4], "Nome Empresarial: COMPANHIA DE ACAO SAO JOAO LTDA");
    // Looks for a whole line at whatever position, where the checks above fix the index.
    auto contem = [&](const std::string& l) {
        return std::find(reciboImpresso.begin(), reciboImpresso.end(), l) != reciboImpresso.end();
    };
    EXPECT_TRUE(contem("Inclusão no Simples: NÃO"));
    EXPECT_TRUE(contem("PIS/Pasep a Pagar - Regime Cumulativo | 321,09"));
    EXPECT_TRUE(contem("Cofins a Pagar - Regime Cumulativo | 1.500,55"));
    const auto notificacao = ImpressoraRegistro::linhasDaPagina(impressora->documentos()[1].paginas[0]);
    EXPECT_EQ(notificacao[1], "SECRETARIA DA ZEVALIA DO BRASIL | - MODELO II -");
    // One progress window serves both documents.
    EXPECT_EQ(janelas.size(), 1u);
    F_Servicos().finalizarServicos();
}

}  // namespace
