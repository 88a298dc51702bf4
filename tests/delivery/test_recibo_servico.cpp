// The statement service's receipt check, reached through the delivery door the layer fills: one
// message per fault, in the order of the checks, and the receipt record once it passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "comum/JanelaProgressoRoteiro.h"
#include "delivery/E_Recibo.h"
#include "delivery/FixturaEntrega.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// Runs S_Demonstrativo's receipt check against a delivery file that SetUp generates and a receipt
// that the test bodies write beside it. The fixture's message box is shared with the service, so
// verificar can fold the boolean answer and the displayed text into one string to compare. The
// first test damages one thing at a time, starting from a restored pair of files. The second reads
// the receipt back as a record and then looks for a delivery file in a separate media folder.
class ReciboPeloServico : public ::testing::Test {
protected:
    void SetUp() override {
        JanelaProgressoRoteiro progresso;
        entrega = a.destino(nomeEntrega());
        ASSERT_TRUE(a.entrega.gerarArquivoEntregaZOV(a.armazenar(mensalCumulativo()), entrega, progresso, parametros(1)));
        recibo = S_Demonstrativo::ConverteExtensaoParaRecibo(entrega);
        // The ten bytes at zero-based offsets 101 to 110 of the delivery file are its receipt
        // number; taking them from there makes the test receipt match the generated file.
        dadosRecibo.numeroRecibo = lerBytes(entrega).substr(101, 10);
        servico.ServicoMensagem(a.mensagem);
        // The door holds the fixture's delivery layer without owning it.
        servico.Entrega(std::shared_ptr<IEntregaDemonstrativo>(std::shared_ptr<void>(), &a.entrega));
    }
    // "" when the check passed without a message, else the one message's text.
    std::string verificar(const std::string& caminho) {
        a.caixa->exibidas.clear();
        const bool ok = servico.ValidarArquivoRecibo(caminho);
        if (a.caixa->exibidas.size() > 1) return "mensagens: " + std::to_string(a.caixa->exibidas.size());
        const std::string texto = a.caixa->exibidas.empty() ? "" : a.caixa->exibidas[0].texto;
        // The answer must agree with the box: true with no message, or false with one. False with
        // an empty box returns the prefixed text, so it can't pass for success.
        return ok == texto.empty() ? texto : "resposta sem a mensagem certa: " + texto;
    }

    // Declared before servico, so it is destroyed after it and the layer behind the door's
    // non-owning pointer outlives the service.
    AmbienteEntrega a;
    S_Demonstrativo servico;
    std::string entrega, recibo;
    ReciboTeste dadosRecibo;
};

TEST_F(ReciboPeloServico, CadaFalhaMostraSuaMensagem) {
    const std::string bytesEntrega = lerBytes(entrega);
    const std::string reciboCerto = paraWindows1252(dadosRecibo.arquivo());
    ReciboTeste outraEmpresa = dadosRecibo;
    outraEmpresa.cnpj = "99888777000100";
    const fs::path pasta = fs::path(entrega).parent_path();
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        std::string caminho;
        std::string mensagem;
    } casos[] = {
        {"tudo certo", [] {}, entrega, ""},
        {"nome que não é de arquivo de entrega", [] {}, (pasta / "qualquer.DEC").string(),
         a.textoCodigo("005340", "ZEZAV")},
        {"sem recibo", [&] { fs::remove(recibo); }, entrega,
         a.textoCodigo("005260", P_Demonstrativo().obterChaveDemonstrativo(entrega))},
        {"arquivo de entrega alterado",
         [&] {
             std::string b = bytesEntrega;
             b[b.find("R06A") + 30] = '5';
             gravarBytes(entrega, b);
         },
         entrega, a.textoCodigo("005360")},
        {"recibo alterado", [&] { gravarBytes(recibo, reciboCerto.substr(0, reciboCerto.size() - 3) + "x\r\n"); }, entrega,
         a.textoCodigo("005370")},
        {"outro arquivo na pasta", [&] { std::ofstream(pasta / "outro.txt") << "x"; }, entrega, a.textoCodigo("005350")},
        {"recibo de outra empresa", [&] { gravarBytes(recibo, paraWindows1252(outraEmpresa.arquivo())); }, entrega,
         a.textoCodigo("005380")},
    };
    for (const auto& c : casos) {
        // Both files are rewritten before preparar runs, because an earlier case may have altered
        // or removed them.
        gravarBytes(entrega, bytesEntrega);
        gravarBytes(recibo, reciboCerto);
        fs::remove(pasta / "outro.txt");
        c.preparar();
        EXPECT_EQ(verificar(c.caminho), c.mensagem) << c.nome;
    }
}

TEST_F(ReciboPeloServico, ReciboEDisquete) {
    gravarBytes(recibo, paraWindows1252(dadosRecibo.arquivo()));
    ASSERT_EQ(verificar(entrega), "");
    auto r = servico.ObterReciboArmazenado(entrega);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NumeroRecibo(), dadosRecibo.numeroRecibo);

    const fs::path midia = a.programa.pasta() / "midia";
    fs::create_directories(midia);
    EXPECT_EQ(servico.ObterArquivoReciboDisquete(midia.string()), "");
    EXPECT_EQ(a.caixa->exibidas.back().texto, a.textoCodigo("005340", "ZEZAV"));
    // The delivery file is copied without its receipt, which is enough for the folder search to
    // answer with the full path.
    fs::copy_file(entrega, midia / nomeEntrega());
    EXPECT_EQ(servico.ObterArquivoReciboDisquete(midia.string()), (midia / nomeEntrega()).string());
}

}  // namespace
