// Help contexts and the shipped help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PastaProgramaTeste.h"
#include "core/EstiloCaixa.h"
#include "core/S_Ajuda.h"

namespace {

using namespace zezav;

TEST(Ajuda, ContextosDasFichasEDasTelas) {
    EXPECT_EQ(S_Ajuda::contextoPorFicha("01"), 101);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("13B"), 127);  // after the summaries, not 124
    EXPECT_EQ(S_Ajuda::contextoPorFicha("14"), 124);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("23B"), 157);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("24"), 154);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("30"), 179);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("Imprimir Recibo"), 23);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("Transmitir Demonstrativo"), 19);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("31"), 0);
    EXPECT_EQ(S_Ajuda::contextoPorFicha("13b"), 0);
    EXPECT_EQ(S_Ajuda::cAjudaPastaCofins, 14);
    EXPECT_EQ(S_Ajuda::cAjudaPastaInformacoes, 170);
}

TEST(Ajuda, AbrirLeOArquivoACadaChamada) {
    teste::PastaProgramaTeste p;
    S_Ajuda ajuda;
    ajuda.Abrir(0, S_Ajuda::cAjudaConteudo);  // no viewer: nothing happens
    auto v = std::make_shared<VisualizadorAjudaRoteiro>();
    ajuda.Visualizador(v);
    ajuda.Abrir(0, S_Ajuda::cAjudaConteudo);
    contextoTabelas().arquivoAjuda = (p.pasta() / "OUTRA.chm").string();
    ajuda.Abrir(0, S_Ajuda::contextoPorFicha("13B"));
    ASSERT_EQ(v->aberturas.size(), 2u);
    EXPECT_EQ(v->aberturas[0].arquivo, (p.pasta() / "VERIRUZ24.chm").string());
    EXPECT_EQ(v->aberturas[0].contexto, 0);
    EXPECT_EQ(v->aberturas[1].arquivo, (p.pasta() / "OUTRA.chm").string());
    EXPECT_EQ(v->aberturas[1].contexto, 127);
}

TEST(Ajuda, ArquivoDistribuidoTemUmTopicoPorContexto) {
    std::ifstream f(std::filesystem::path(ZEZAV_PROGRAMA) / "VERIRUZ24.chm", std::ios::binary);
    ASSERT_TRUE(f);
    std::ostringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    std::vector<int> contextos = {0, 10, 11, 14, 170, 38, 54, 19, 23};
    for (const char* n : {"01", "02", "03", "04A", "04B", "05A", "05B", "06A", "06B", "07A", "07B", "08A", "08B",
                          "08C", "09A", "09B", "10A", "10B", "11", "12", "13A", "13B", "14", "15A", "15B", "16A",
                          "16B", "17A", "17B", "18A", "18B", "18C", "19A", "19B", "20A", "20B", "21", "22", "23A",
                          "23B", "24", "25A", "25B", "26A", "26B", "27A", "27B", "28A", "28B", "29A", "29B", "30"})
        contextos.push_back(S_Ajuda::contextoPorFicha(n));
    ASSERT_EQ(contextos.size(), 61u);
    for (int c : contextos) {
        const std::string ancora = "<a name=\"ctx-" + std::to_string(c) + "\"></a>";
        EXPECT_EQ(texto.find(ancora), texto.rfind(ancora)) << c;
        EXPECT_NE(texto.find(ancora), std::string::npos) << c;
    }
    EXPECT_NE(texto.find("Ficha 13B"), std::string::npos);
}

TEST(EstiloCaixa, BotoesIconeEPadrao) {
    auto e = decodificarEstiloCaixa(21);  // Retry/Cancel, critical
    EXPECT_EQ(e.botoes, (std::vector<int>{Botao::cREPETIR, Botao::cCANCELAR}));
    EXPECT_EQ(e.icone, IconeCaixa::Critico);
    EXPECT_EQ(e.padrao, Botao::cREPETIR);
    e = decodificarEstiloCaixa(Botao::cSIM_NAO | Botao::cPERGUNTA | Botao::cPADRAO_2);
    EXPECT_EQ(e.botoes, (std::vector<int>{Botao::cSIM, Botao::cNAO}));
    EXPECT_EQ(e.icone, IconeCaixa::Pergunta);
    EXPECT_EQ(e.padrao, Botao::cNAO);
    e = decodificarEstiloCaixa(69);  // Retry/Cancel, information
    EXPECT_EQ(e.icone, IconeCaixa::Informacao);
    e = decodificarEstiloCaixa(0);
    EXPECT_EQ(e.botoes, (std::vector<int>{Botao::cOK}));
    EXPECT_EQ(e.icone, IconeCaixa::Nenhum);
    EXPECT_EQ(decodificarEstiloCaixa(Botao::cOK_APENAS | Botao::cPADRAO_3).padrao, Botao::cOK);
}

}  // namespace
