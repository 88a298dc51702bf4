// Import pending items and their list.
#include <gtest/gtest.h>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "import/P_DemonstrativoImportacao.h"

namespace {

using namespace zezav;

// Checks how import pending items are made and how the list counts and keeps them. The fixture
// hands p a message service, criarPendenciaImportacao looks a code up through it and returns an
// item with a message of its own, and the item enters lista only when a test calls inserir. Making
// an item and recording it are thus separate steps, and the counters follow the second one.
class PendenciasImportacaoTeste : public ::testing::Test {
protected:
    PendenciasImportacaoTeste() {
        mensagens = std::make_shared<S_Mensagem>();
        p.ServicoMensagem(mensagens);
    }
    // Members are built in declaration order and destroyed in reverse, so programa exists before
    // the service, p and lista and outlives them.
    teste::ProgramaDistribuido programa;
    std::shared_ptr<S_Mensagem> mensagens;
    P_DemonstrativoImportacao p;
    E_ListaPendenciasImportacao lista;
};

TEST_F(PendenciasImportacaoTeste, ListaNovaVazia) {
    EXPECT_EQ(lista.QuantidadeErros(), 0);
    EXPECT_EQ(lista.QuantidadeAvisos(), 0);
    EXPECT_EQ(lista.QuantidadePendencias(), 0);
    EXPECT_EQ(lista.Pendencias().Count(), 0);
}

TEST_F(PendenciasImportacaoTeste, ItemCopiaAMensagemDaTabela) {
    auto item = p.criarPendenciaImportacao("900140", 7, "R06A", "23");
    EXPECT_EQ(item->Registro(), 7);
    EXPECT_EQ(item->TipoRegistro(), "R06A");
    EXPECT_EQ(item->OrdemCampo(), "23");
    ASSERT_TRUE(item->Mensagem());
    EXPECT_EQ(item->Mensagem()->codigo(), "900140");
    EXPECT_EQ(item->Mensagem()->Descricao(), mensagens->obterMensagemPorCodigo("900140")->Descricao());
    EXPECT_EQ(item->Mensagem()->Tipo(), 2);
    // Made but not inserted.
    EXPECT_EQ(lista.QuantidadePendencias(), 0);
}

TEST_F(PendenciasImportacaoTeste, TodoItemEErroMesmoComMensagemDeAviso) {
    // 003000 is a warning in the shipped table.
    ASSERT_EQ(mensagens->obterMensagemPorCodigo("003000")->Tipo(), 4);
    // The item's Tipo is the text ERRO whatever the message's own Tipo holds: here 4 gives one
    // error, no warning and one pending item in total.
    auto item = p.criarPendenciaImportacao("003000", 3, "R02 ", "");
    EXPECT_EQ(item->Tipo(), "ERRO");
    lista.inserir(item);
    EXPECT_EQ(lista.QuantidadeErros(), 1);
    EXPECT_EQ(lista.QuantidadeAvisos(), 0);
    EXPECT_EQ(lista.QuantidadePendencias(), 1);
}

TEST_F(PendenciasImportacaoTeste, CodigoAusenteDaUmItemComMensagemVazia) {
    // A code that the table lacks still gives a usable item: its message pointer is set, with
    // empty texts and Tipo 0, and the list counts it like the others.
    auto item = p.criarPendenciaImportacao("123456", 2, "R01 ", "04");
    ASSERT_TRUE(item->Mensagem());
    EXPECT_EQ(item->Mensagem()->codigo(), "");
    EXPECT_EQ(item->Mensagem()->Descricao(), "");
    EXPECT_EQ(item->Mensagem()->Tipo(), 0);
    lista.inserir(item);
    EXPECT_EQ(lista.QuantidadePendencias(), 1);
}

TEST_F(PendenciasImportacaoTeste, ItensRepetidosFicamNaOrdemDeInsercao) {
    for (const char* ordem : {"02", "02", "03"}) lista.inserir(p.criarPendenciaImportacao("900140", 5, "R07A", ordem));
    // A null item is ignored, so the total below stays at 3.
    lista.inserir(nullptr);
    ASSERT_EQ(lista.QuantidadePendencias(), 3);
    ASSERT_EQ(lista.Pendencias().Count(), 3);
    // Item counts from 1, not from 0.
    EXPECT_EQ(lista.Pendencias().Item(1)->OrdemCampo(), "02");
    EXPECT_EQ(lista.Pendencias().Item(2)->OrdemCampo(), "02");
    EXPECT_EQ(lista.Pendencias().Item(3)->OrdemCampo(), "03");
    EXPECT_NE(lista.Pendencias().Item(1), lista.Pendencias().Item(2));
}

TEST_F(PendenciasImportacaoTeste, ReescreverOTextoDeUmItemNaoMudaATabelaNemOsOutros) {
    auto a = p.criarPendenciaImportacao("900700", 30, "T9", "T9");
    auto b = p.criarPendenciaImportacao("900700", 31, "T9", "T9");
    // Kept as a copy before a is rewritten, so both the other item and the table can be compared
    // with the text as it was.
    const std::string original = b->Mensagem()->Descricao();
    a->Mensagem()->Descricao("texto reescrito");
    EXPECT_EQ(b->Mensagem()->Descricao(), original);
    EXPECT_EQ(mensagens->obterMensagemPorCodigo("900700")->Descricao(), original);
}

}  // namespace
