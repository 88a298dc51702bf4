// End to end: a statement built from the shipped tables, saved by the statement service and
// written for delivery through its delivery door; the validator, the lists and the receipt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "comum/DemonstrativoEntregavel.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "delivery/E_Recibo.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// Takes stored statements through the whole delivery path: the statement service writes the
// delivery file, then the delivery door validates it, lists it and reads the receipt beside it.
// The fixture supplies both ends, a stored source file and a destination inside a folder named
// after the delivery file. The tests share the message record, which reading also empties, so a
// test reads it after the write when later steps must start with none.
class EntregaDoDemonstrativo : public AmbienteDemonstrativo {
protected:
    void SetUp() override {
        // The layer is registered before the base sets up the services; the delivery door is asked
        // for afterwards because it is obtained from them.
        registrarCamadaEntrega();
        AmbienteDemonstrativo::SetUp();
        entrega = entregaDemonstrativo(servicos);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // entrega without checking it again.
        ASSERT_TRUE(entrega);
        pastaEntrega = programa.caminho("Demonstrativos Gravados");
    }

    std::string armazenar(const V_DemonstrativoChave& chave) { return armazenarEntregavel(*servico, chave); }
    std::string destino(const V_DemonstrativoChave& chave) {
        const std::string nome = persistencia->definirNomeArquivo(chave.CNPJ(), chave.Periodicidade(), chave.MesAno(),
                                                                  "0", chave.SituacaoEspecial(), "DEC");
        // Cutting the 4 characters of ".DEC" gives the folder its name:
        // 11222333000181-VERIRUZ-1-072009-ORIGI.DEC would go into
        // 11222333000181-VERIRUZ-1-072009-ORIGI. The lists depend on this pairing of folder and
        // file.
        const std::string pasta = pastaEntrega + "/" + nome.substr(0, nome.size() - 4);
        fs::create_directories(pasta);
        return pasta + "/" + nome;
    }

    std::shared_ptr<P_DemonstrativoEntrega> entrega;
    std::string pastaEntrega;
};

TEST_F(EntregaDoDemonstrativo, MensalESemestralPassamNoValidador) {
    struct Caso {
        V_DemonstrativoChave chave;
        int meses;
        const char* mensagem;
        // meses sets both the parameters passed to the write and the number of RPAR records
        // expected, 1 for the monthly statement and 6 for the half-yearly one.
        const char* codigo;
    } casos[] = {{chaveDemonstrativo(), 1, "005140", "1841"}, {chaveSemestral("44555666000172"), 6, "005142", "1842"}};
    for (const auto& c : casos) {
        const std::string origem = armazenar(c.chave);
        ASSERT_FALSE(origem.empty());
        const std::string dec = destino(c.chave);
        JanelaProgressoRoteiro progresso;
        ASSERT_TRUE(servico->gravarArquivoEntregaZOV(origem, dec, progresso, parametros(c.meses))) << c.codigo;
        // Comparing the whole vector also proves that no other message was shown.
        EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro(c.mensagem)});

        std::string versao, cnpj, nome;
        EXPECT_TRUE(entrega->ValidaDemonstrativoGravadoZOV(dec, versao, cnpj, nome));
        EXPECT_EQ(cnpj, c.chave.CNPJ());
        EXPECT_EQ(nome.substr(0, 31), "INDUSTRIA DE ACAO SAO JOAO LTDA");

        const auto r = registrosArquivo(lerBytes(dec));
        // Stops before the fixed record indexes below could reach past the end of a short file.
        ASSERT_GT(r.size(), 12u);
        // Offsets count from 0, so this reads the 17th to 20th characters of the header.
        EXPECT_EQ(r[0].substr(16, 4), c.codigo);
        EXPECT_EQ(r[0].substr(99, 2), "DF");
        // 25B column 01 of the first month: 1.000,00 - nothing deducted, formula "3".
        EXPECT_EQ(r[0].substr(165, 14), "00000000100000");
        EXPECT_EQ(r[0].substr(201, 1), "3");
        // Every record between the header and T9 is a statement or parameter record; T9 counts them.
        std::size_t t9 = 0, rpar = 0;
        while (r[t9].substr(0, 2) != "T9") rpar += r[t9++].substr(0, 4) == "RPAR";
        EXPECT_EQ(rpar, static_cast<std::size_t>(c.meses));
        // The loop leaves t9 at the index of the T9 record, which equals the number of records
        // before it. Taking away the header at index 0 gives the expected count: a T9 at index 12
        // would have to say 11.
        EXPECT_EQ(std::stoul(r[t9].substr(2, 5)), t9 - 1);
        EXPECT_EQ(r[t9 + 1].substr(0, 4), "REC1");
        // Past the four-character record type, the third record after T9 must repeat the text of
        // record 3 unchanged for 627 characters.
        EXPECT_EQ(r[t9 + 3].substr(4, 627), r[3].substr(4, 627));
        EXPECT_EQ(r[3].substr(4, 16), "CONCEICAO ARAUJO");
        EXPECT_EQ(r.back().substr(0, 2), "R9");
        EXPECT_EQ(r.back().substr(16, 3), "003");
    }
}

TEST_F(EntregaDoDemonstrativo, ListaMarcaTransmitidoEReciboCarrega) {
    const auto chave = chaveDemonstrativo();
    const std::string dec = destino(chave);
    JanelaProgressoRoteiro progresso;
    ASSERT_TRUE(servico->gravarArquivoEntregaZOV(armazenar(chave), dec, progresso, parametros(1)));
    // Discards the messages of the write, so the final check sees only those raised by listing and
    // by reading the receipt.
    mensagens();

    auto lista = servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoGravadoEntregaZOV,
                                                       pastaEntrega, false, "");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    auto linha = lista->Item(1);
    EXPECT_EQ(linha->CNPJ(), chave.CNPJ());
    // The list gives year before month, while the file name carries the same period as 062009.
    EXPECT_EQ(linha->MesAno(), "200906");
    EXPECT_EQ(linha->NomeEmpresarial(), "INDUSTRIA DE ACAO SAO JOAO LTDA");
    EXPECT_EQ(linha->NomeArquivoArmazenamento(), dec);
    EXPECT_EQ(linha->Transmitido(), "Não");

    ReciboTeste recibo;
    // The number is copied from the header of the file just written, so the receipt belongs to
    // this very statement.
    recibo.numeroRecibo = lerBytes(dec).substr(101, 10);
    // The receipt sits beside the delivery file under the same name, with REC in place of DEC. Its
    // arrival is what turns the row from "Não" to "Sim" in the list fetched next.
    gravarBytes(P_Demonstrativo::ConverteExtensaoArquivo(dec, "REC"), recibo.arquivo());
    lista = entrega->obterListaDemonstrativosGravadosEntregaZOV(pastaEntrega, false);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(1)->Transmitido(), "Sim");
    EXPECT_TRUE(entrega->ValidarArquivoRecibo(dec));
    auto r = entrega->ObterReciboArmazenado(dec);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ModeloRecibo(), "B");
    EXPECT_EQ(r->PeriodoInicial(), "20090601");
    EXPECT_EQ(r->BCM(), "00000000100000");
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(EntregaDoDemonstrativo, ListasDePastas) {
    const auto chave = chaveDemonstrativo();
    const std::string dec = destino(chave);
    JanelaProgressoRoteiro progresso;
    ASSERT_TRUE(servico->gravarArquivoEntregaZOV(armazenar(chave), dec, progresso, parametros(1)));
    mensagens();
    // A second valid file in the same folder, under another statement's name, is not valid
    // there (its header names the first); a copy under its own name in a read-only folder is.
    const fs::path outraPasta = fs::path(pastaEntrega) / fs::path(dec).parent_path().filename();
    fs::copy_file(dec, outraPasta / "11222333000181-VERIRUZ-1-072009-ORIGI.DEC");
    const fs::path somenteLeitura = fs::path(pastaEntrega) / "11222333000181-VERIRUZ-1-062009-RETIF";
    fs::create_directories(somenteLeitura);
    fs::copy_file(dec, somenteLeitura / fs::path(dec).filename());
    // Without write permission, the listing has to manage by reading alone.
    fs::permissions(somenteLeitura, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Folders and files whose names are no delivery names are passed by.
    fs::create_directories(fs::path(pastaEntrega) / "outra pasta");
    // The file name is a proper delivery name here; only the folder name rules it out.
    std::ofstream(fs::path(pastaEntrega) / "outra pasta" / fs::path(dec).filename()) << "x";

    auto lista = entrega->obterListaDemonstrativosGravadosEntregaZOV(pastaEntrega, false);
    // Write permission comes back before the first ASSERT, since an early return would leave a
    // folder whose contents cannot be removed.
    fs::permissions(somenteLeitura, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(lista);
    // The two are the original and the read-only copy. The 072009 file and the one in "outra
    // pasta" are left out.
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_TRUE(entrega->ExisteDemonstrativoGravado(pastaEntrega));

    // The root of a removable drive: only its own files.
    const fs::path midia = programa.pasta() / "midia";
    fs::create_directories(midia);
    // With the third argument true, files lying directly in the folder are listed without a folder
    // of their own name. An empty drive gives a list with Count 0, not a null pointer.
    EXPECT_EQ(entrega->obterListaDemonstrativosGravadosEntregaZOV(midia.string(), false, true)->Count(), 0);
    fs::copy_file(dec, midia / fs::path(dec).filename());
    EXPECT_EQ(entrega->obterListaDemonstrativosGravadosEntregaZOV(midia.string(), false, true)->Count(), 1);

    // A folder that cannot be listed: "005040" and nothing, never an empty list.
    EXPECT_FALSE(entrega->obterListaDemonstrativosGravadosEntregaZOV(programa.caminho("nao-existe"), false));
    EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro("005040")});
}

}  // namespace
