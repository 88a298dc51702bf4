/*
 * Exercises the storage service against a temporary program folder, then the debug file. The
 * fixture wires one message service, drive service and file service into the storage service, and
 * a scripted message box records what the user would see. Tests put files in the Demonstrativos
 * folder, call the storage service, then check the return value, the bytes left behind and the
 * recorded messages. A write needs an earlier call that opens a path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "comum/ProgramaTemporario.h"
#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Depuracao.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"

namespace fs = std::filesystem;
using namespace zezav;
using zezav::teste::ProgramaTemporario;

namespace {

// Reports 4 bytes free, so a text of 5 or more characters is refused while a shorter one would
// still fit.
class DriveCheio : public S_Drive {
public:
    bool obterEspacoEmDisco(const std::string&, std::uintmax_t& livres, std::uintmax_t& total) const override {
        livres = 4;
        total = 1000;
        return true;
    }
};

class BancoDeDadosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        caixa = std::make_shared<CaixaMensagemRoteiro>();
        mensagem = std::make_shared<S_Mensagem>();
        mensagem->CaixaMensagem(caixa);
        drive = std::make_shared<S_Drive>();
        arquivo = std::make_shared<S_Arquivo>();
        arquivo->ServicoDrive(drive);
        arquivo->ServicoMensagem(mensagem);
        banco.ServicoArquivo(arquivo);
        banco.ServicoDrive(drive);
        banco.ServicoMensagem(mensagem);
    }
    std::string armazenado(const std::string& nome) const { return programa.caminho("Demonstrativos/" + nome); }

    // Declared first, so it is built before the services and destroyed after them.
    ProgramaTemporario programa;
    std::shared_ptr<CaixaMensagemRoteiro> caixa;
    std::shared_ptr<S_Mensagem> mensagem;
    std::shared_ptr<S_Drive> drive;
    std::shared_ptr<S_Arquivo> arquivo;
    S_BancoDeDados banco;
};

TEST_F(BancoDeDadosTeste, ListaDeArmazenados) {
    std::vector<std::string> lista{"lixo", "lixo"};
    EXPECT_FALSE(banco.obterListaDemonstrativosArmazenados(lista, "DEM"));
    // An empty result is one blank element, not an empty list; the old contents are dropped.
    EXPECT_EQ(lista, std::vector<std::string>{""});

    for (const char* n : {"B.DEM", "a.dem", "C.txt", "D.DEMX"}) zezav::teste::gravarBytes(armazenado(n), "x");
    EXPECT_TRUE(banco.obterListaDemonstrativosArmazenados(lista, "DEM"));
    // Files start at index 1, after the blank. The extension matches in any case but in full, so
    // a.dem is in and D.DEMX is out.
    EXPECT_EQ(lista, (std::vector<std::string>{"", armazenado("B.DEM"), armazenado("a.dem")}));

    std::string achado;
    EXPECT_TRUE(banco.existeArquivoArmazenado(armazenado("?.DEM"), achado));
    EXPECT_EQ(achado, "B.DEM");
    banco.deletaArquivoArmazenado(armazenado("B.DEM"));
    EXPECT_FALSE(fs::exists(armazenado("B.DEM")));
}

TEST_F(BancoDeDadosTeste, GravaNoUltimoArquivoAberto) {
    zezav::teste::gravarBytes(armazenado("A.DEM"), "A antigo");
    banco.abrirArquivo(armazenado("A.DEM"));
    banco.abrirArquivo(armazenado("B.DEM"));
    // Opening B.DEM replaces A.DEM as the target, though B.DEM does not exist yet.
    EXPECT_EQ(banco.gravarArquivo("B novo"), 0);
    EXPECT_EQ(banco.lerArquivo(armazenado("A.DEM")), "A antigo");
    EXPECT_EQ(banco.lerArquivo(armazenado("B.DEM")), "B novo");
    EXPECT_EQ(banco.lerArquivo(armazenado("Z.DEM")), "");
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(BancoDeDadosTeste, SemEspacoAvisaUmaVez) {
    zezav::teste::gravarBytes(armazenado("A.DEM"), "anterior");
    // Only the file service gets the full drive; the storage service keeps the one from SetUp.
    arquivo->ServicoDrive(std::make_shared<DriveCheio>());
    banco.abrirArquivo(armazenado("A.DEM"));
    EXPECT_EQ(banco.gravarArquivo("conteúdo maior"), -1);
    // The file service returns -1 silently when space is short, so this one message comes from the
    // storage service.
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, mensagem->obtemTextoMensagemErro("990061"));
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cOK_APENAS | Botao::cCRITICO);
    EXPECT_EQ(banco.lerArquivo(armazenado("A.DEM")), "anterior");
}

TEST_F(BancoDeDadosTeste, ConexaoSempreDisponivel) {
    for (int i = 0; i < 2; ++i) {
        // Disconnecting comes first, so it must succeed even with no connection made.
        EXPECT_TRUE(banco.desconecta());
        EXPECT_TRUE(banco.conecta());
    }
    EXPECT_TRUE(banco.validaVersaoMDB("Inicio", "240", "Produção"));
}

TEST(Depuracao, ArquivoDeDepuracaoSoForaDaProducao) {
    ProgramaTemporario programa;
    const fs::path debug = programa.pasta() / "DEBUG.TXT";
    {
        S_Depuracao d;
        d.Iniciar("Produção");
        EXPECT_FALSE(d.arquivoAberto());
        EXPECT_FALSE(fs::exists(debug));
    }
    zezav::teste::gravarBytes(debug, "linhas antigas");
    {
        S_Depuracao d;
        d.Iniciar("Testes");
        d.Log("descartada");
        d.Finalizar();
        EXPECT_TRUE(d.arquivoAberto());
    }
    EXPECT_TRUE(fs::exists(debug));
    EXPECT_EQ(fs::file_size(debug), 0u);

    Programa::pasta(programa.pasta() / "nao-existe");
    S_Depuracao d;
    // With the program folder missing the debug file cannot be created, and the debug value must
    // stay 0.
    EXPECT_THROW(d.Iniciar("Testes"), std::runtime_error);
    EXPECT_EQ(valorDepuracao(), 0);
}

}  // namespace
