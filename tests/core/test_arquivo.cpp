#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ErroArquivo.h"
#include "core/GravacaoAtomica.h"
#include "core/ICaixaMensagem.h"
#include "comum/ProgramaTemporario.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/TabelasReferencia.h"

namespace fs = std::filesystem;
using namespace zezav;
using zezav::teste::ProgramaTemporario;

namespace {

// A drive whose free space is whatever the test says.
class DriveComEspaco : public S_Drive {
public:
    explicit DriveComEspaco(std::uintmax_t livres) : mLivres(livres) {}
    bool obterEspacoEmDisco(const std::string&, std::uintmax_t& livres, std::uintmax_t& total) const override {
        livres = mLivres;
        total = mLivres + 1000000;
        return true;
    }

private:
    std::uintmax_t mLivres;
};

// A message box that runs an action before answering (the user fixing the fault, say).
class CaixaComAcao : public CaixaMensagemRoteiro {
public:
    std::function<void()> antes;
    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        if (antes) std::exchange(antes, nullptr)();
        return CaixaMensagemRoteiro::exibir(texto, estilo, titulo);
    }
};

class ArquivoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        caixa = std::make_shared<CaixaComAcao>();
        mensagem = std::make_shared<S_Mensagem>();
        mensagem->CaixaMensagem(caixa);
        arquivo.ServicoDrive(std::make_shared<S_Drive>());
        arquivo.ServicoMensagem(mensagem);
    }
    // The text the message service gives the code, as the box must show it.
    std::string texto(const std::string& codigo, const Substituto& s1 = {}, const Substituto& s2 = {}) {
        return mensagem->obtemTextoMensagemErro(codigo, s1, s2);
    }
    // Files of a folder whose names start with a dot (temporary files of a write).
    static int temporarios(const fs::path& pasta) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().filename().string().front() == '.') ++n;
        return n;
    }

    ProgramaTemporario programa;
    std::shared_ptr<CaixaComAcao> caixa;
    std::shared_ptr<S_Mensagem> mensagem;
    S_Arquivo arquivo;
};

TEST_F(ArquivoTeste, LeituraEmWindows1252) {
    std::string conteudo = "lixo";
    EXPECT_EQ(arquivo.lerArquivo(programa.caminho("ausente.txt"), conteudo), ErroArquivo::cNAO_ENCONTRADO);
    EXPECT_EQ(conteudo, "");
    EXPECT_TRUE(caixa->exibidas.empty());

    zezav::teste::gravarBytes(programa.pasta() / "a.txt", "Situa\xe7\xe3o \x96 fim\r\n");
    EXPECT_EQ(arquivo.lerArquivo(programa.caminho("a.txt"), conteudo), 0);
    EXPECT_EQ(conteudo, "Situação – fim\r\n");
    EXPECT_NE(arquivo.lerArquivo(programa.pasta().string(), conteudo), 0);  // a folder is no file
    EXPECT_EQ(conteudo, "");
}

TEST_F(ArquivoTeste, GravacaoCriaPastasESubstituiAtomicamente) {
    const fs::path alvo = programa.pasta() / "A" / "B" / "C" / "saida.txt";
    EXPECT_EQ(arquivo.gravarArquivo("Situação – fim\r\n", alvo.string()), 0);
    EXPECT_EQ(zezav::teste::lerBytes(alvo), "Situa\xe7\xe3o \x96 fim\r\n");
    // The file gets the usual permissions of a new file, not those of a temporary one.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    EXPECT_EQ(static_cast<unsigned>(fs::status(alvo).permissions() & fs::perms::all), 0666u & ~mascara);

    // Replacing a read-only file works and leaves no temporary file behind.
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    EXPECT_EQ(arquivo.gravarArquivo("novo", alvo.string()), 0);
    EXPECT_EQ(zezav::teste::lerBytes(alvo), "novo");
    EXPECT_EQ(temporarios(alvo.parent_path()), 0);

    EXPECT_EQ(arquivo.gravarArquivo("", alvo.string()), 0);  // an empty text: an empty file
    EXPECT_EQ(fs::file_size(alvo), 0u);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ArquivoTeste, FaltaDeEspacoRecusaSemTocarNoArquivo) {
    const fs::path alvo = programa.pasta() / "Demonstrativos" / "A.DEM";
    zezav::teste::gravarBytes(alvo, "conteúdo anterior");
    arquivo.ServicoDrive(std::make_shared<DriveComEspaco>(10));

    EXPECT_EQ(arquivo.gravarArquivo(std::string(11, 'x'), alvo.string()), -1);
    EXPECT_EQ(zezav::teste::lerBytes(alvo), "conteúdo anterior");
    EXPECT_EQ(temporarios(alvo.parent_path()), 0);
    EXPECT_TRUE(caixa->exibidas.empty());
    // The length is counted in characters (one byte each in the file), not in UTF-8 bytes.
    EXPECT_EQ(arquivo.gravarArquivo("ççççççççç", alvo.string()), 0);
    EXPECT_EQ(arquivo.gravarArquivo("", alvo.string()), 0);
}

TEST_F(ArquivoTeste, CadaPastaCriadaPrecisaDeEspaco) {
    const fs::path alvo = programa.pasta() / "A" / "B" / "saida.txt";  // two folders to create
    arquivo.ServicoDrive(std::make_shared<DriveComEspaco>(1023));
    EXPECT_EQ(arquivo.gravarArquivo("", alvo.string()), -1);
    EXPECT_FALSE(fs::exists(programa.pasta() / "A"));

    arquivo.ServicoDrive(std::make_shared<DriveComEspaco>(1024));
    EXPECT_EQ(arquivo.gravarArquivo("", alvo.string()), 0);
    EXPECT_TRUE(fs::exists(alvo));
}

TEST_F(ArquivoTeste, CaminhoDeRedeNaoConsultaEspaco) {
    // "//" starts a network path; this system resolves it like "/", so the write lands here.
    arquivo.ServicoDrive(std::make_shared<DriveComEspaco>(0));
    const std::string alvo = "/" + programa.caminho("rede/saida.txt");
    EXPECT_EQ(arquivo.gravarArquivo("conteúdo", alvo), 0);
    EXPECT_EQ(zezav::teste::lerBytes(programa.pasta() / "rede" / "saida.txt"), "conte\xfa" "do");
}

TEST_F(ArquivoTeste, FalhaDeUmPassoOfereceRepetirOuCancelar) {
    // A file stands where a folder must be created.
    zezav::teste::gravarBytes(programa.pasta() / "bloqueio", "x");
    const std::string alvo = programa.caminho("bloqueio/sub/saida.txt");

    caixa->respostas = {Botao::cREPETIR, Botao::cCANCELAR};
    EXPECT_EQ(arquivo.gravarArquivo("texto", alvo), ErroArquivo::cACESSO);
    ASSERT_EQ(caixa->exibidas.size(), 2u);  // the step was tried again once
    for (const auto& e : caixa->exibidas) {
        EXPECT_EQ(e.texto, texto("005040"));
        EXPECT_EQ(e.estilo, Botao::cREPETIR_CANCELAR | Botao::cCRITICO);
    }

    // Retry after the user removed the obstacle goes on from the failed step.
    caixa->exibidas.clear();
    caixa->respostas = {Botao::cREPETIR};
    caixa->antes = [&] {
        fs::remove(programa.pasta() / "bloqueio");
        fs::create_directory(programa.pasta() / "bloqueio");
    };
    EXPECT_EQ(arquivo.gravarArquivo("texto", alvo), 0);
    EXPECT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(zezav::teste::lerBytes(alvo), "texto");
}

TEST_F(ArquivoTeste, FalhaAoSubstituirMantemOAnterior) {
    // The target name is taken by a folder: the rename fails, and nothing is left behind.
    fs::create_directories(programa.pasta() / "saida.txt" / "dentro");
    caixa->respostas = {Botao::cCANCELAR};
    EXPECT_NE(arquivo.gravarArquivo("texto", programa.caminho("saida.txt")), 0);
    EXPECT_TRUE(fs::exists(programa.pasta() / "saida.txt" / "dentro"));
    EXPECT_EQ(temporarios(programa.pasta()), 0);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, texto("005040"));
}

TEST_F(ArquivoTeste, SemServicoDeMensagensUmaFalhaEhCancelada) {
    S_Arquivo nu;  // as a registry getter gives it: nothing injected
    zezav::teste::gravarBytes(programa.pasta() / "bloqueio", "x");
    EXPECT_EQ(nu.gravarArquivo("texto", programa.caminho("bloqueio/sub/saida.txt")), ErroArquivo::cACESSO);
    EXPECT_EQ(nu.gravarArquivo("texto", programa.caminho("ok.txt")), 0);
}

TEST_F(ArquivoTeste, Exclusao) {
    const fs::path alvo = programa.pasta() / "A.DEM";
    zezav::teste::gravarBytes(alvo, "x");
    fs::permissions(alvo, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_TRUE(arquivo.excluirArquivo(alvo.string()));
    EXPECT_FALSE(fs::exists(alvo));
    EXPECT_TRUE(caixa->exibidas.empty());

    EXPECT_FALSE(arquivo.excluirArquivo(alvo.string()));  // missing: a failure the user sees
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, texto("005040"));
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cCRITICO);
}

TEST_F(ArquivoTeste, GravacaoRemoveSoOsTemporariosDoArquivoQueGrava) {
    const fs::path pasta = programa.pasta() / "Demonstrativos";
    const fs::path outra = programa.pasta() / "Outra";
    // What killed writes of B.DEM left.
    const std::vector<std::string> restos = {".B.DEM.zezav-Ab12Cd", ".B.DEM.zezav-000000"};
    // Everything else stays: other files' temporaries, the import's, files of the user named
    // like temporaries, hidden files, names that only look alike, a folder and a link named as
    // a temporary of B.DEM.
    const std::vector<std::string> alheios = {
        ".A.DEM.zezav-Ab12Cd", ".ZEZAV24.INI.zezav-000000", "B.DEM.importado", ".B.DEM.importado.zezav-Ab12Cd",
        "leia-me.importado", ".leia-me.zezav-a1b2c3", ".oculto", "A.DEM", ".B.DEM.zezav-Ab12C", "B.DEM.zezav-Ab12Cd",
        ".B.DEM.zezav-Ab_2Cd", ".b.dem.zezav-Ab12Cd", ".importado", "B.DEM.importado.txt"};
    for (const auto& nome : restos) zezav::teste::gravarBytes(pasta / nome, "resto");
    for (const auto& nome : alheios) zezav::teste::gravarBytes(pasta / nome, "alheio");
    zezav::teste::gravarBytes(outra / ".B.DEM.zezav-Ab12Cd", "resto de outra pasta");
    fs::create_directory(pasta / ".B.DEM.zezav-abcdef");
    zezav::teste::gravarBytes(outra / "alvo", "alvo");
    fs::create_symlink(outra / "alvo", pasta / ".B.DEM.zezav-abcdeg");

    // The build's table tool runs several writers in one folder at once: it keeps them.
    zezav::teste::gravarBytes(pasta / ".T.xml.zezav-a1b2c3", "resto");
    ASSERT_TRUE(Tabelas::gravarTabelaComCompanheiro(pasta / "T.xml", "<T/>\r\n", "cabecalho"));
    EXPECT_TRUE(fs::exists(pasta / ".T.xml.zezav-a1b2c3"));

    EXPECT_EQ(arquivo.gravarArquivo("novo", (pasta / "B.DEM").string()), 0);
    for (const auto& nome : restos) EXPECT_FALSE(fs::exists(fs::symlink_status(pasta / nome))) << nome;
    for (const auto& nome : alheios) EXPECT_EQ(zezav::teste::lerBytes(pasta / nome), "alheio") << nome;
    EXPECT_TRUE(fs::is_directory(pasta / ".B.DEM.zezav-abcdef"));
    EXPECT_TRUE(fs::is_symlink(pasta / ".B.DEM.zezav-abcdeg"));
    EXPECT_EQ(zezav::teste::lerBytes(outra / "alvo"), "alvo");
    // Only the folder written to is looked at.
    EXPECT_TRUE(fs::exists(outra / ".B.DEM.zezav-Ab12Cd"));
    EXPECT_EQ(zezav::teste::lerBytes(pasta / "B.DEM"), "novo");
    EXPECT_TRUE(caixa->exibidas.empty());

    // The naming: the file each name stands for, with and without the import's.
    struct Caso {
        const char* nome;
        const char* gravacao;
        const char* comImportacao;
    };
    for (const Caso& c : std::initializer_list<Caso>{{".B.DEM.zezav-Ab12Cd", "B.DEM", "B.DEM"},
                                                    {"B.DEM.importado", "", "B.DEM"},
                                                    {".B.DEM.importado.zezav-Ab12Cd", "B.DEM.importado", "B.DEM"},
                                                    {".zezav-Ab12Cd", "", ""},
                                                    {"..zezav-Ab12Cd", "", ""},
                                                    {".importado", "", ""},
                                                    {"B.DEM.zezav-Ab12Cd", "", ""},
                                                    {".B.DEM.zezav-Ab12C", "", ""}}) {
        EXPECT_EQ(alvoDoTemporario(c.nome, false), c.gravacao) << c.nome;
        EXPECT_EQ(alvoDoTemporario(c.nome, true), c.comImportacao) << c.nome;
    }
}

TEST_F(ArquivoTeste, LigacaoSimbolicaEhSubstituidaOuExcluidaSemTocarNoArquivoApontado) {
    // A stored file that is a link to a read-only file outside the program's folders.
    const fs::path fora = programa.pasta() / "fora" / "alheio.DEM";
    const fs::path ligacao = programa.pasta() / "Demonstrativos" / "A.DEM";
    zezav::teste::gravarBytes(fora, "alheio");
    fs::permissions(fora, fs::perms::owner_read, fs::perm_options::replace);
    auto ligar = [&] {
        fs::create_symlink(fora, ligacao);
        ASSERT_TRUE(fs::is_symlink(ligacao));
    };

    ligar();
    EXPECT_EQ(arquivo.gravarArquivo("novo", ligacao.string()), 0);
    EXPECT_FALSE(fs::is_symlink(ligacao));
    EXPECT_EQ(zezav::teste::lerBytes(ligacao), "novo");
    EXPECT_EQ(fs::status(fora).permissions() & fs::perms::all, fs::perms::owner_read);
    EXPECT_EQ(zezav::teste::lerBytes(fora), "alheio");

    fs::remove(ligacao);
    ligar();
    EXPECT_TRUE(arquivo.excluirArquivo(ligacao.string()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(ligacao)));
    EXPECT_EQ(fs::status(fora).permissions() & fs::perms::all, fs::perms::owner_read);
    EXPECT_EQ(zezav::teste::lerBytes(fora), "alheio");
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ArquivoTeste, BuscaComCuringas) {
    for (const char* n : {"b1.dem", "a1.DEM", "a12.DEM", ".oculto1.dem", "x.txt"})
        zezav::teste::gravarBytes(programa.pasta() / n, "x");
    fs::create_directory(programa.pasta() / "c1.dem");  // folders are never found

    struct Caso {
        const char* padrao;
        bool achou;
        const char* nome;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"?1.dem", true, "a1.DEM"},
                                                    {"A1?.dem", true, "a12.DEM"},
                                                    {"*.DEM", true, ".oculto1.dem"},
                                                    {"c1.dem", false, ""},
                                                    {"*.xml", false, ""}}) {
        std::string achado = "lixo";
        EXPECT_EQ(arquivo.existeArquivoArmazenado(programa.caminho(c.padrao), achado), c.achou) << c.padrao;
        EXPECT_EQ(achado, c.nome) << c.padrao;
    }
    std::string achado;
    EXPECT_FALSE(arquivo.existeArquivoArmazenado(programa.caminho("ausente/*.dem"), achado));
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ArquivoTeste, BuscaEmMidiaAusentePedeRepetir) {
    const fs::path midia = programa.pasta() / "midia";
    std::string nome = (midia / "*.txt").string();
    caixa->respostas = {Botao::cREPETIR, Botao::cCANCELAR};
    EXPECT_FALSE(arquivo.existeArquivoEmMidia(nome));
    ASSERT_EQ(caixa->exibidas.size(), 2u);
    EXPECT_EQ(caixa->exibidas[0].texto, texto("005040"));
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cREPETIR_CANCELAR | Botao::cINFORMACAO);

    // The user inserts the medium and retries.
    caixa->exibidas.clear();
    caixa->respostas = {Botao::cREPETIR};
    caixa->antes = [&] { zezav::teste::gravarBytes(midia / "recibo.txt", "x"); };
    EXPECT_TRUE(arquivo.existeArquivoEmMidia(nome));
    EXPECT_EQ(nome, "recibo.txt");
    EXPECT_EQ(caixa->exibidas.size(), 1u);

    // A readable medium without a match: True, and the name becomes empty.
    nome = (midia / "*.xml").string();
    EXPECT_TRUE(arquivo.existeArquivoEmMidia(nome));
    EXPECT_EQ(nome, "");
}

// ---------------------------------------------------------------- INI

constexpr const char* cINI =
    "; configurações\r\n"
    "[SISTEMA]\r\n"
    "DATAVERSAO=01/12/2026\r\n"
    "VAZIA=\r\n"
    "  Descri\xe7\xe3o  =  Tabelas de mar\xe7o  \r\n"
    "ASPAS=\"entre aspas\"\r\n"
    "\r\n"
    "[OUTRA]\r\n"
    "URLRSS=http://localhost/feed.xml\r\n";

TEST_F(ArquivoTeste, LeituraDoIni) {
    zezav::teste::gravarBytes(programa.pasta() / "ZEZAV24.INI", cINI);
    struct Caso {
        const char *secao, *chave, *valor;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"SISTEMA", "DATAVERSAO", "01/12/2026"},
                                                    {"sistema", "dataversao", "01/12/2026"},
                                                    {"SISTEMA", "DESCRIÇÃO", "Tabelas de março"},
                                                    {"SISTEMA", "ASPAS", "entre aspas"},
                                                    {"OUTRA", "URLRSS", "http://localhost/feed.xml"}}) {
        EXPECT_EQ(arquivo.LerINI(c.secao, c.chave, ""), c.valor) << c.chave;
    }
    EXPECT_EQ(arquivo.LerINI("SISTEMA", "DATAVERSAO", "ZEZAV24.INI"), "01/12/2026");
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(ArquivoTeste, ChaveAusenteOuVaziaMostraAMensagem) {
    zezav::teste::gravarBytes(programa.pasta() / "ZEZAV24.INI", cINI);
    struct Caso {
        const char *secao, *chave, *ini;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"SISTEMA", "VAZIA", ""},
                                                    {"SISTEMA", "AUSENTE", ""},
                                                    {"SISTEMA", "URLRSS", ""},  // it is in another section
                                                    {"NENHUMA", "DATAVERSAO", ""},
                                                    {"SISTEMA", "DATAVERSAO", "OUTRO.INI"}}) {
        caixa->exibidas.clear();
        EXPECT_EQ(arquivo.LerINI(c.secao, c.chave, c.ini), "") << c.chave;
        ASSERT_EQ(caixa->exibidas.size(), 1u) << c.chave;
        // A fixed text (the message table cannot be read without the INI's table date), with
        // carriage returns between its lines and the program's name as title.
        EXPECT_EQ(caixa->exibidas[0].texto, std::string("Arquivo INI não foi configurado! \rChave: ") + c.secao +
                                                "\rRegistro: " + c.chave);
        EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cCRITICO);
        EXPECT_EQ(caixa->exibidas[0].titulo, contextoTabelas().nome);
    }
}

TEST_F(ArquivoTeste, ValorLongoEhCortado) {
    zezav::teste::gravarBytes(programa.pasta() / "ZEZAV24.INI",
                                    "[SISTEMA]\r\nLONGA=" + std::string(300, '\xe7') + "\r\n");
    std::string valor = arquivo.LerINI("SISTEMA", "LONGA");
    std::string esperado;
    for (int i = 0; i < 249; ++i) esperado += "ç";
    EXPECT_EQ(valor, esperado);
}

TEST_F(ArquivoTeste, GravacaoDoIniPreservaAsOutrasLinhas) {
    const fs::path ini = programa.pasta() / "ZEZAV24.INI";
    zezav::teste::gravarBytes(ini, cINI);

    arquivo.GravarINI("sistema", "DATAVERSAO", "15/01/2027", "ZEZAV24.INI");  // replaces the key
    arquivo.GravarINI("SISTEMA", "DESCRICAOVERSAO", "Versão nova", "ZEZAV24.INI");  // new key of the section
    arquivo.GravarINI("NOVA", "CHAVE", "valor", "ZEZAV24.INI");  // new section
    EXPECT_EQ(zezav::teste::lerBytes(ini),
              "; configurações\r\n"
              "[SISTEMA]\r\n"
              "DATAVERSAO=15/01/2027\r\n"
              "VAZIA=\r\n"
              "  Descri\xe7\xe3o  =  Tabelas de mar\xe7o  \r\n"
              "ASPAS=\"entre aspas\"\r\n"
              "DESCRICAOVERSAO=Vers\xe3o nova\r\n"
              "\r\n"
              "[OUTRA]\r\n"
              "URLRSS=http://localhost/feed.xml\r\n"
              "\r\n"
              "[NOVA]\r\n"
              "CHAVE=valor\r\n");
    EXPECT_EQ(arquivo.LerINI("SISTEMA", "DESCRICAOVERSAO"), "Versão nova");
    EXPECT_EQ(temporarios(programa.pasta()), 0);
}

TEST_F(ArquivoTeste, GravacaoDoIniCriaOArquivo) {
    arquivo.GravarINI("SISTEMA", "ULTIMAVERIFICACAO", "02/01/2027", "NOVO.INI");
    EXPECT_EQ(zezav::teste::lerBytes(programa.pasta() / "NOVO.INI"), "[SISTEMA]\r\nULTIMAVERIFICACAO=02/01/2027\r\n");
    EXPECT_EQ(arquivo.LerINI("SISTEMA", "ULTIMAVERIFICACAO", "NOVO.INI"), "02/01/2027");
}

TEST_F(ArquivoTeste, ValorDoIniNaoCriaLinhas) {
    // A description taken from a table-update file cannot smuggle in keys or sections.
    arquivo.GravarINI("SISTEMA", "DESCRICAOVERSAO", "texto\r\n[SISTEMA]\r\nURLRSS=http://outro", "NOVO.INI");
    EXPECT_EQ(arquivo.LerINI("SISTEMA", "URLRSS", "NOVO.INI"), "");
    EXPECT_EQ(arquivo.LerINI("SISTEMA", "DESCRICAOVERSAO", "NOVO.INI"), "texto  [SISTEMA]  URLRSS=http://outro");
}

}  // namespace
