// Help contexts and the shipped help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PastaProgramaTeste.h"
#include "core/EstiloCaixa.h"
#include "core/S_Ajuda.h"
#include "core/Texto.h"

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

std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One topic for every context a window of the program opens, and each sheet's topic under the
// title the sheet shows (its screen title from the shipped sheet table, its lines joined by a
// dash): the help speaks of the form the user has in front of him.
TEST(Ajuda, ArquivoDistribuidoTemUmTopicoPorContextoComOTituloDaFicha) {
    const std::string texto = lerArquivo(std::filesystem::path(ZEZAV_PROGRAMA) / "VERIRUZ24.chm");
    ASSERT_FALSE(texto.empty());
    const auto topico = [&](int contexto) -> std::string {
        const std::string ancora = "<a name=\"ctx-" + std::to_string(contexto) + "\"></a>";
        const auto p = texto.find(ancora);
        if (p == std::string::npos || texto.find(ancora, p + 1) != std::string::npos) return {};
        return texto.substr(p + ancora.size(), texto.find("<a name=", p + 1) - p - ancora.size());
    };
    // The menus' topics and the dialogs' (printer set-up, open, new, delete, write for delivery,
    // backup, restore, recovery, import, its pending list, table and help update).
    for (int c : {0, 10, 11, 14, 170, 38, 54, 19, 23, 8, 12, 13, 16, 18, 26, 27, 28, 53, 55, 56})
        EXPECT_FALSE(topico(c).empty()) << c;

    // The screen titles of the shipped sheet table (Windows-1252; "##" breaks a title's lines).
    const std::string fichas =
        deWindows1252(lerArquivo(std::filesystem::path(ZEZAV_PROGRAMA) / "TabelasBase24" / "Fichas.xml"));
    int conferidas = 0;
    for (std::size_t p = 0; (p = fichas.find("<FICHA Numero=\"", p)) != std::string::npos; ++p) {
        const auto inicio = p + 15;
        const std::string numero = fichas.substr(inicio, fichas.find('"', inicio) - inicio);
        const auto t = fichas.find("<TELA>", p) + 6;
        std::string titulo = fichas.substr(t, fichas.find("</TELA>", t) - t);
        for (std::size_t q; (q = titulo.find("##")) != std::string::npos;) titulo.replace(q, 2, " – ");
        const std::string corpo = topico(S_Ajuda::contextoPorFicha(numero));
        EXPECT_EQ(corpo.substr(0, corpo.find("</h2>")), "<h2>" + titulo) << numero;
        ++conferidas;
    }
    EXPECT_EQ(conferidas, 52);
    // The registration sheet has no economic-activity field; the credit-control sheet is no
    // summary.
    EXPECT_EQ(topico(S_Ajuda::contextoPorFicha("02")).find("atividade"), std::string::npos);
    EXPECT_NE(topico(S_Ajuda::contextoPorFicha("14")).find("saldos dos créditos"), std::string::npos);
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
