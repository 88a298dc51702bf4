// The printing commands and the progress-window protocol, on the recording printer with a
// scripted progress window.
#include <gtest/gtest.h>

#include "AmbienteImpressao.h"
#include "comum/JanelaImpressaoRoteiro.h"
#include "printing/A_ConfigurarImpressao.h"

namespace {

using namespace zezav;

using ConfigurarImpressao = teste::AmbienteImpressao;

TEST_F(ConfigurarImpressao, AbreODialogoOuAvisaQueNaoHaImpressora) {
    A_ConfigurarImpressao acao;
    EXPECT_FALSE(acao.SalvaContexto());
    EXPECT_FALSE(acao.RestauraContexto());
    acao.Cancelar(true);
    EXPECT_FALSE(acao.Cancelar());

    acao.executa();
    ASSERT_EQ(impressora->configuracoes.size(), 1u);
    EXPECT_EQ(impressora->configuracoes[0], std::make_pair(std::string("Configurar Impressão"), 8));
    EXPECT_TRUE(caixa->exibidas.empty());

    // Cancel in the dialog: nothing more.
    impressora->respostaConfigurar = false;
    acao.executa();
    EXPECT_TRUE(caixa->exibidas.empty());

    impressora->impressoras = 0;
    acao.executa();
    EXPECT_EQ(impressora->configuracoes.size(), 2u);
    EXPECT_EQ(exibicoes("990401"), 1);
    EXPECT_EQ(caixa->exibidas.back().estilo, Botao::cCRITICO);
    EXPECT_EQ(caixa->exibidas.back().titulo, "Zezav");

    // A failure of the dialog shows the same message.
    impressora->impressoras = 1;
    impressora->falharEm(ImpressoraRegistro::Chamada::Configuracao);
    acao.executa();
    EXPECT_EQ(exibicoes("990401"), 2);
}

}  // namespace
