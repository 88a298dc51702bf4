// The delivery side's check values, names, accent removal, signature test and the hand-over to
// the transmission program (through a scripted library).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "comum/ConfiguracaoZivuda.h"
#include "comum/ProgramaTemporario.h"
#include "core/AssinaturaRecibo.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"

namespace fs = std::filesystem;
using namespace zezav;

namespace {

// ---------------------------------------------------------------- check values

TEST(ValoresVerificacao, ValorProprioEAcumulado) {
    S_Zivuda z;
    // The accented check at the end gets a running value of its own, so that it cannot disturb
    // acumulado.
    std::uint32_t acumulado = 0, descartavel = 0;
    std::string texto;
    const std::string proprio = z.calculaHashcode("REGISTRO", acumulado, texto);
    EXPECT_EQ(proprio, formatarValorVerificacao(crc32Bytes("REGISTRO")));
    // The running value goes over the text followed by its own value.
    EXPECT_EQ(acumulado, crc32Bytes("REGISTRO" + proprio));
    // The third argument comes back as the new running value in ten digits, ready to be written
    // out.
    EXPECT_EQ(texto, formatarValorVerificacao(acumulado));
    // The own value does not depend on the running value; the running value does.
    std::string outro;
    // This second call starts from the running value the first one left, not from zero: the same
    // record must give the same own value but a different running text.
    EXPECT_EQ(z.calculaHashcode("REGISTRO", acumulado, outro), proprio);
    EXPECT_NE(outro, texto);
    // Accented text is taken as its Windows-1252 bytes.
    EXPECT_EQ(z.calculaHashcode("AÇÃO", descartavel, texto), formatarValorVerificacao(crc32Bytes("A\xC7\xC3O")));
}

TEST(ValoresVerificacao, DezDigitos) {
    // The largest 32-bit value already needs ten digits, so the fixed width never cuts a value;
    // smaller ones are filled with zeros on the left.
    EXPECT_EQ(formatarValorVerificacao(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(formatarValorVerificacao(0), "0000000000");
    EXPECT_EQ(formatarValorVerificacao(1234), "0000001234");
}

// CalcularHashCodeAcumulado rewrites its argument in place: each line ended by CR LF gets its own
// ten digits just before the line end, and what follows the last CR LF is dropped. The expected
// text is rebuilt with one calculaHashcode call per line, in order and from the same zero start,
// so the two methods must stay in step.
TEST(ValoresVerificacao, SelarLinhaALinha) {
    S_Zivuda z;
    std::string conteudo = "AAA\r\nBBB\r\nresto sem fim de linha";
    std::uint32_t acumulado = 0;
    const std::string final = z.CalcularHashCodeAcumulado(conteudo, acumulado);

    std::uint32_t esperado = 0;
    std::string t;
    const std::string a = z.calculaHashcode("AAA", esperado, t);
    const std::string b = z.calculaHashcode("BBB", esperado, t);
    EXPECT_EQ(conteudo, "AAA" + a + "\r\nBBB" + b + "\r\n");
    EXPECT_EQ(acumulado, esperado);
    // What is returned is the running value after the last line, not that line's own value.
    EXPECT_EQ(final, t);

    // Without any CR LF: nothing, and the running value stays.
    std::string semLinha = "só texto";
    EXPECT_EQ(z.CalcularHashCodeAcumulado(semLinha, acumulado), "");
    EXPECT_EQ(semLinha, "");
    EXPECT_EQ(acumulado, esperado);
}

TEST(ValoresVerificacao, AcumuladoDeRegistroSemValorProprio) {
    S_Zivuda z;
    std::uint32_t acumulado = 0;
    std::string texto;
    EXPECT_EQ(z.CalcHash10AcumuladoArquivoTexto("HC123", acumulado, texto), formatarValorVerificacao(crc32Bytes("HC123")));
    EXPECT_EQ(texto, formatarValorVerificacao(acumulado));
    z.CalcHash10AcumuladoArquivoTexto("RC456", acumulado, texto);
    // Unlike calculaHashcode, this method adds only the record's text to the running value,
    // without the ten digits computed for it. Two calls therefore equal one CRC over the two texts
    // joined.
    EXPECT_EQ(acumulado, crc32Bytes("HC123RC456"));
}

// ---------------------------------------------------------------- names, counts, accents

TEST(NomeArquivoDOS, NaoDependeDaPasta) {
    // The short name is the first eight characters of the file name plus its extension, with the
    // folder ignored even when it contains dots. The eight are taken before the extension is split
    // off, so the short X.DEC gives X.DEC followed by .DEC again. They are characters, not bytes:
    // ÇÃOABCDEFG is cut after the E.
    struct Caso {
        std::string caminho, esperado;
    } casos[] = {
        {"/home/u/Demonstrativos Gravados/X/11222333000181-VERIRUZ-1-012008-ORIGI.DEC", "11222333.DEC"},
        {"/media/u/PENDRIVE/11222333000181-VERIRUZ-1-012008-ORIGI.DEC", "11222333.DEC"},
        {"/C/A/X.DEC", "X.DEC.DEC"},
        {"SEMPASTA.REC", "SEMPASTA.REC"},
        {"/pasta.com.ponto/ÇÃOABCDEFG.DEC", "ÇÃOABCDE.DEC"},
    };
    for (const auto& c : casos) EXPECT_EQ(S_Zivuda::NomeArquivoDOS(c.caminho), c.esperado) << c.caminho;
}

TEST(QuantidadeRegistros, ContaParesCRLF) {
    EXPECT_EQ(S_Zivuda::QuantidadeRegistros("a\r\nb\r\nc\r\nresto"), "3");
    EXPECT_EQ(S_Zivuda::QuantidadeRegistros("sem fim"), "0");
    // Only a CR directly followed by LF counts. Here the first CR and the lone LF in the middle
    // are skipped, which leaves two pairs.
    EXPECT_EQ(S_Zivuda::QuantidadeRegistros("\r\r\n\n\r\n"), "2");
    EXPECT_EQ(S_Zivuda::QuantidadeRegistros(""), "0");
}

TEST(TiraAcentos, UmCaracterPorUm) {
    // Letters are put in upper case as well as stripped of accents. The mapping has gaps that are
    // part of the expected result: ù and û keep their accents and only change case, while º, ß and
    // µ pass through untouched.
    struct Caso {
        std::string entrada, saida;
    } casos[] = {
        {"Ação", "ACAO"},
        {"São", "SAO"},
        {"ÂÁÀÃÄ ÉÈÊË ÍÌÏÎ ÓÒÔÕÖ ÚÜ Ñ Ç Ý", "AAAAA EEEE IIII OOOOO UU N C Y"},
        {"âáàãä éèêë íìïî óòôõö úü ñ ç ý", "AAAAA EEEE IIII OOOOO UU N C Y"},
        {"ù û Ù Û", "Ù Û Ù Û"},
        {"rua 7-b, nº 1 ß µ", "RUA 7-B, Nº 1 ß µ"},
    };
    for (const auto& c : casos) {
        const std::string r = S_Zivuda::TiraAcentos(c.entrada);
        EXPECT_EQ(r, c.saida) << c.entrada;
        // Lengths are compared in characters because an accented letter takes two bytes in UTF-8
        // and its plain form one, so the byte sizes differ.
        EXPECT_EQ(contarCaracteres(r), contarCaracteres(c.entrada)) << c.entrada;
    }
}

// ---------------------------------------------------------------- signature

TEST(AssinaturaRecibo, ValidaSoParaOsMesmosDados) {
    // The signature is ten characters computed from the two identifying numbers and the date and
    // time, in the order day, month, year, hour, minute, second. The refusals below each change a
    // single item by one, such as 59 instead of 58 in the seconds, to show that the item takes
    // part in the result.
    const std::string a = assinaturaRecibo("11222333000181", "0123456789", 31, 12, 2008, 23, 59, 58);
    EXPECT_EQ(a.size(), 10u);
    EXPECT_TRUE(S_Zivuda::TestaAssinaturaZivuda(a, "11222333000181", "0123456789", 31, 12, 2008, 23, 59, 58));
    EXPECT_FALSE(S_Zivuda::TestaAssinaturaZivuda(a, "11222333000182", "0123456789", 31, 12, 2008, 23, 59, 58));
    EXPECT_FALSE(S_Zivuda::TestaAssinaturaZivuda(a, "11222333000181", "0123456788", 31, 12, 2008, 23, 59, 58));
    EXPECT_FALSE(S_Zivuda::TestaAssinaturaZivuda(a, "11222333000181", "0123456789", 30, 12, 2008, 23, 59, 58));
    EXPECT_FALSE(S_Zivuda::TestaAssinaturaZivuda(a, "11222333000181", "0123456789", 31, 12, 2008, 23, 59, 59));
    EXPECT_FALSE(S_Zivuda::TestaAssinaturaZivuda("", "11222333000181", "0123456789", 31, 12, 2008, 23, 59, 58));
    // VA5 gives the same verdict as an integer, 1 for a match and 0 otherwise.
    EXPECT_EQ(VA5(a, "11222333000181", "0123456789", 31, 12, 2008, 23, 59, 58), 1);
    EXPECT_EQ(VA5("x", "11222333000181", "0123456789", 31, 12, 2008, 23, 59, 58), 0);
}

// ---------------------------------------------------------------- hand-over

TEST(VersaoZivuda, Limites) {
    // The lowest accepted version is 200803. In 2008 the fifth and sixth characters decide, so
    // 200802 fails; with a later year they do not, as 200900 and 2010xx show. Text after the sixth
    // character does no harm, but five digits are too few.
    struct Caso {
        const char* versao;
        bool aceita;
    } casos[] = {
        {"200803", true}, {"200802", false}, {"200901", true}, {"200900", true}, {"200799", false},
        {"", false},      {"2008", false},   {"20080", false}, {"2008031", true}, {"2010xx", true},
        {"abcd03", false}, {"200804beta", true},
    };
    for (const auto& c : casos) EXPECT_EQ(S_Zivuda::versaoZivudaAceita(c.versao), c.aceita) << c.versao;
}

using teste::ConfiguracaoZivuda;

// Wires a real S_Zivuda to scripted partners and keeps a pointer to each, so that a test can set
// their answers before Transmitir and read what they recorded after it. The message box and the
// result dialog are reached through S_Mensagem; the library loader and the not-installed window
// are given to S_Zivuda directly. The recordings add up, so a test that counts them builds a new
// object for each case.
struct Transmissao {
    std::shared_ptr<S_Zivuda> zivuda = std::make_shared<S_Zivuda>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<DialogoZivudaRoteiro> resultado = std::make_shared<DialogoZivudaRoteiro>();
    std::shared_ptr<CarregadorBibliotecaRoteiro> carregador = std::make_shared<CarregadorBibliotecaRoteiro>();
    std::shared_ptr<JanelaZivudaNaoInstaladoRoteiro> naoInstalado = std::make_shared<JanelaZivudaNaoInstaladoRoteiro>();
    Transmissao() {
        mensagem->CaixaMensagem(caixa);
        mensagem->XMLMensagens(std::string(ZEZAV_PROGRAMA) + "/TabelasBase24/mensagens.xml");
        mensagem->DialogoZivuda(resultado);
        zivuda->ServicoMensagem(mensagem);
        zivuda->ServicoArquivo(std::make_shared<S_Arquivo>());
        zivuda->CarregadorBiblioteca(carregador);
        zivuda->JanelaNaoInstalado(naoInstalado);
    }
};

TEST(Transmitir, InstalacaoAusenteOuAntigaMostraJanelaSemChamarABiblioteca) {
    // The INI text for the installation folder ("@" stands for it); an empty text: no INI.
    struct Caso {
        std::string nome, ini;
        // Whether the library file is put in the installation folder; where it is true, the
        // refusal must come from the INI alone.
        bool biblioteca;
    } casos[] = {
        {"sem INI", "", true},
        {"sem Versao", "[Zivuda]\r\nPath=@\r\n", true},
        {"versao 2008 02", "[Zivuda]\r\nPath=@\r\nVersao=200802\r\n", true},
        {"versao 2007 99", "[Zivuda]\r\nPath=@\r\nVersao=200799\r\n", true},
        {"sem Path", "[Zivuda]\r\nVersao=200803\r\n", true},
        {"sem biblioteca", "[Zivuda]\r\nPath=@\r\nVersao=200803\r\n", false},
        {"outra secao", "[Outro]\r\nPath=@\r\nVersao=200803\r\n", true},
    };
    for (auto c : casos) {
        ConfiguracaoZivuda config;
        // Replaces one "@" only, which is enough because no text above holds more than one. The
        // real folder is known only once config exists, so it cannot be written in the table.
        if (auto p = c.ini.find('@'); p != std::string::npos) c.ini.replace(p, 1, config.instalacao().string());
        if (!c.ini.empty()) config.ini(c.ini);
        if (c.biblioteca) config.biblioteca();
        Transmissao t;
        EXPECT_FALSE(t.zivuda->Transmitir(0, "/tmp/x.DEC", 1, "")) << c.nome;
        EXPECT_EQ(t.naoInstalado->exibicoes, 1) << c.nome;
        // The loader must not even be asked: version, path and presence of the library are settled
        // before any loading.
        EXPECT_TRUE(t.carregador->carregados.empty()) << c.nome;
        EXPECT_TRUE(t.resultado->exibidos.empty()) << c.nome;
    }
}

TEST(Transmitir, ChamaABibliotecaPeloCaminhoAbsolutoEMostraSuaMensagem) {
    ConfiguracaoZivuda config;
    // The spaces around the path are deliberate: they must be trimmed, or the folder would not be
    // found.
    config.ini("[Zivuda]\r\nPath=  " + config.instalacao().string() + "  \r\nVersao=200901\r\n");
    config.biblioteca("zarora21.dll");  // found whatever its letter case
    // Only a result of 0 counts as success. For 1 and -1 Transmitir returns false, yet the
    // library's message is still shown, which is why the checks on the dialog below are the same
    // for all three.
    for (int resultado : {0, 1, -1}) {
        for (std::int16_t certificado : {std::int16_t{0}, std::int16_t{1}, std::int16_t{-1}}) {
            Transmissao t;
            t.carregador->biblioteca.resultado = resultado;
            // Windows-1252 text, ended by a NUL; what follows it is never read.
            t.carregador->biblioteca.mensagem = std::string("Declara\xE7\xE3o recebida.\0lixo", 26);
            const std::string cwd = fs::current_path().string();
            EXPECT_EQ(t.zivuda->Transmitir(77, "/pasta/arquivo.DEC", certificado, "11.222.333/0001-81EMPRESA LTDA"),
                      resultado == 0);
            // The working directory must be the same after the call, since relative paths used
            // elsewhere in the process depend on it.
            EXPECT_EQ(fs::current_path().string(), cwd);
            ASSERT_EQ(t.carregador->carregados.size(), 1u);
            EXPECT_EQ(t.carregador->carregados[0], (config.instalacao() / "zarora21.dll").string());
            const auto& chamadas = *t.carregador->biblioteca.chamadas;
            ASSERT_EQ(chamadas.size(), 1u);
            EXPECT_EQ(chamadas[0].hwnd, 77);
            EXPECT_EQ(chamadas[0].caminho, "/pasta/arquivo.DEC");
            // Any non-zero certificate value reaches the library as 1, so -1 does too.
            EXPECT_EQ(chamadas[0].certificacao, certificado != 0 ? 1 : 0);
            // The library receives two buffers already filled with spaces, 1024 bytes for the
            // message and 128 for the complement. It writes its answer over the first one, so
            // these sizes are part of the agreement with it.
            EXPECT_EQ(chamadas[0].mensagem, std::string(1024, ' '));
            EXPECT_EQ(chamadas[0].complemento, std::string(128, ' '));
            ASSERT_EQ(t.resultado->exibidos.size(), 1u);
            const auto& r = t.resultado->exibidos[0];
            // The 20 bytes before the first NUL come through, turned from Windows-1252 into UTF-8;
            // "lixo" after it is left out.
            EXPECT_EQ(r.mensagem, "Declaração recebida.");
            // The last argument of Transmitir is one string: its first 18 characters are the
            // formatted number and the rest is the name.
            EXPECT_EQ(r.cnpj, "11.222.333/0001-81");
            EXPECT_EQ(r.nome, "EMPRESA LTDA");
            EXPECT_EQ(r.titulo, "Transmitir via Internet");
            EXPECT_FALSE(r.simNao);
            EXPECT_EQ(t.naoInstalado->exibicoes, 0);
        }
    }
}

TEST(Transmitir, MensagemSemNulOcupaOBufferTodoENuncaAlem) {
    ConfiguracaoZivuda config;
    config.ini("[Zivuda]\r\nPath=" + config.instalacao().string() + "\r\nVersao=200803\r\n");
    config.biblioteca();
    Transmissao t;
    // The message takes up all 1024 bytes and leaves no room for a NUL, so the reader has to stop
    // at the buffer's size instead of looking for a terminator.
    t.carregador->biblioteca.mensagem = std::string(1024, 'M');
    EXPECT_TRUE(t.zivuda->Transmitir(0, "/a.DEC", 0, ""));
    ASSERT_EQ(t.resultado->exibidos.size(), 1u);
    EXPECT_EQ(t.resultado->exibidos[0].mensagem, std::string(1024, 'M'));
    EXPECT_FALSE(t.resultado->exibidos[0].mostrarIdentificacao);
}

TEST(Transmitir, BibliotecaQueNaoCarregaDaMensagemClaraEFalso) {
    ConfiguracaoZivuda config;
    config.ini("[Zivuda]\r\nPath=" + config.instalacao().string() + "\r\nVersao=200803\r\n");
    config.biblioteca();
    Transmissao t;
    // Makes the scripted loader fail with this reason. The installation itself passes the checks,
    // so the failure is told in a critical message box and no result dialog appears.
    t.carregador->falha = "símbolo ausente";
    EXPECT_FALSE(t.zivuda->Transmitir(0, "/a.DEC", 0, ""));
    ASSERT_EQ(t.caixa->exibidas.size(), 1u);
    // Looks only for the loader's reason inside the text, so the wording around it may change
    // freely.
    EXPECT_NE(t.caixa->exibidas[0].texto.find("símbolo ausente"), std::string::npos);
    EXPECT_EQ(t.caixa->exibidas[0].estilo, Botao::cCRITICO);
    EXPECT_TRUE(t.resultado->exibidos.empty());
}

TEST(Transmitir, CarregadorRealRecusaArquivoQueNaoEhBiblioteca) {
    ConfiguracaoZivuda config;
    config.ini("[Zivuda]\r\nPath=" + config.instalacao().string() + "\r\nVersao=200803\r\n");
    config.biblioteca();  // a one-byte text file
    Transmissao t;
    // With a null loader S_Zivuda falls back on the real one, which then meets a file that exists
    // but cannot be loaded.
    t.zivuda->CarregadorBiblioteca(nullptr);
    EXPECT_FALSE(t.zivuda->Transmitir(0, "/a.DEC", 0, ""));
    EXPECT_EQ(t.caixa->exibidas.size(), 1u);
    CarregadorBibliotecaDl dl;
    std::string erro;
    // Asks the real loader directly: failure is a null pointer together with a filled error text,
    // with no exception.
    EXPECT_EQ(dl.carregar("ZARORA21.DLL", erro), nullptr);
    EXPECT_FALSE(erro.empty());
}

TEST(AbrePaginaWeb, PassaOEnderecoAoAbridor) {
    S_Zivuda z;
    z.AbrePaginaWeb("https://ninguem");  // without an opener: traced only
    auto abridor = std::make_shared<AbridorPaginaWebRoteiro>();
    z.AbridorPaginaWeb(abridor);
    z.AbrePaginaWeb("https://www.ziz.gov.br/zivuda");
    // One entry only: the call made before the opener was set is not kept and replayed.
    ASSERT_EQ(abridor->abertas.size(), 1u);
    EXPECT_EQ(abridor->abertas[0], "https://www.ziz.gov.br/zivuda");
}

}  // namespace

// ---------------------------------------------------------------- the stand-in library, loaded for real

namespace {

// A file that passes the stand-in's look at a delivery file: the sealed header line and an R9.
std::string entregaMinima(const std::string& caminho, const std::string& cnpj, const std::string& recibo) {
    // Builds the header by fixed positions, counted from zero: the 14-digit number at 21, after 8
    // characters and 13 spaces, and the receipt number at 101. The header is then filled up to
    // 364, and its ten-digit check value brings the line to 374 characters.
    std::string cabecalho = "VERIRUZ " + std::string(13, ' ') + cnpj;
    cabecalho.resize(101, ' ');
    cabecalho += recibo;
    cabecalho.resize(364, ' ');
    // The short file name goes in front of the header for the calculation only and is not written
    // to the file. The content is therefore valid just for a path whose short name is the same.
    return cabecalho + valorVerificacaoTexto(S_Zivuda::NomeArquivoDOS(caminho) + cabecalho) + "\r\nR9" +
           std::string(37, '0') + "\r\n";
}

std::vector<std::string> registros(const std::string& texto) {
    std::vector<std::string> r;
    // The condition both finds the next CR LF and stores its position in f, and the step then
    // skips the two characters. Text after the last CR LF is not returned, while an empty line
    // gives an empty record.
    for (std::size_t i = 0, f; (f = texto.find("\r\n", i)) != std::string::npos; i = f + 2) r.push_back(texto.substr(i, f - i));
    return r;
}

}  // namespace

// Runs the whole path with a library that is really loaded: Transmitir hands over a delivery file,
// the library writes the receipt beside it, and the receipt is checked record by record. The
// environment variables steer the library inside this same process, so they must be set before the
// call and are removed afterwards.
TEST(SubstitutoZivuda, GravaReciboEncadeadoComAssinaturaValida) {
    ConfiguracaoZivuda config;
    // Path points to the folder of the test library, not to the temporary installation, which
    // serves only for the INI and the working folder.
    config.ini("[Zivuda]\r\nPath=" + std::string(ZEZAV_PASTA_SUBSTITUTO) + "\r\nVersao=200901\r\n");
    ::setenv("ZIVUDA_SUBSTITUTO_RECEPCAO", "05022009143015", 1);
    const fs::path pasta = config.instalacao().parent_path() / "entrega";
    fs::create_directories(pasta);
    const std::string dec = (pasta / "11222333000181-VERIRUZ-1-012009-ORIGI.DEC").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the library opens it.
    std::ofstream(dec, std::ios::binary) << entregaMinima(dec, "11222333000181", "0987654321");

    for (bool atraso : {false, true}) {
        // Set in the second pass only, so the first one shows the receipt without the extra NC
        // record.
        if (atraso) ::setenv("ZIVUDA_SUBSTITUTO_ATRASO", "1", 1);
        Transmissao t;
        t.zivuda->CarregadorBiblioteca(nullptr);  // the real loader
        EXPECT_TRUE(t.zivuda->Transmitir(0, dec, 1, ""));
        ASSERT_EQ(t.resultado->exibidos.size(), 1u);
        EXPECT_NE(t.resultado->exibidos[0].mensagem.find("Declaração recebida"), std::string::npos);

        // The receipt has the delivery's name with REC as extension. Both passes write to the same
        // path, so the exact count also proves that the second replaced the first instead of
        // adding to it. The bytes are turned into UTF-8 because the check value methods take UTF-8
        // and convert back themselves.
        const auto recs = registros(deWindows1252(teste::lerBytes(pasta / "11222333000181-VERIRUZ-1-012009-ORIGI.REC")));
        ASSERT_EQ(recs.size(), atraso ? 4u : 3u);
        // Record types in order with their lengths, which include the ten closing digits but not
        // the CR LF.
        const std::vector<std::pair<std::string, std::size_t>> esperados =
            atraso ? std::vector<std::pair<std::string, std::size_t>>{{"HC", 26}, {"RC", 131}, {"NC", 262}, {"TC", 58}}
                   : std::vector<std::pair<std::string, std::size_t>>{{"HC", 26}, {"RC", 131}, {"TC", 58}};
        S_Zivuda z;
        // Declared outside the loop so that it carries on from one record to the next; resetting
        // it for each record would break the chain.
        std::uint32_t acumulado = 0;
        std::string texto;
        for (std::size_t i = 0; i < recs.size(); ++i) {
            EXPECT_EQ(recs[i].substr(0, 2), esperados[i].first);
            ASSERT_EQ(recs[i].size(), esperados[i].second);
            // The last ten characters are the record's check value, so they are cut off before the
            // calculation and then compared with its result.
            EXPECT_EQ(z.CalcHash10AcumuladoArquivoTexto(recs[i].substr(0, recs[i].size() - 10), acumulado, texto),
                      recs[i].substr(recs[i].size() - 10));
        }
        // RC is the second record in both passes, as NC comes after it.
        const std::string& rc = recs[1];
        EXPECT_EQ(rc.substr(2, 14), "11222333000181");
        // The reception time is the one set in the environment, as day, month, year, hour, minute
        // and second. With the clock instead, the expected values could not be fixed.
        EXPECT_EQ(rc.substr(16, 14), "05022009143015");
        EXPECT_EQ(rc.substr(77, 14), "11222333000181");  // signed with a certificate
        // The signature is the ten characters at position 59. It is tested with the receipt number
        // from the delivery's header and with the time above taken apart: 05022009143015 is 5, 2,
        // 2009, 14, 30, 15.
        EXPECT_TRUE(S_Zivuda::TestaAssinaturaZivuda(rc.substr(59, 10), "11222333000181", "0987654321", 5, 2, 2009, 14,
                                                    30, 15));
    }
    ::unsetenv("ZIVUDA_SUBSTITUTO_ATRASO");

    // Not a delivery file: a non-zero result, its message, and no receipt.
    const std::string outro = (pasta / "outro.txt").string();
    std::ofstream(outro, std::ios::binary) << "qualquer coisa\r\n";
    Transmissao t;
    t.zivuda->CarregadorBiblioteca(nullptr);
    EXPECT_FALSE(t.zivuda->Transmitir(0, outro, 0, "11.222.333/0001-81EMPRESA"));
    ASSERT_EQ(t.resultado->exibidos.size(), 1u);
    EXPECT_NE(t.resultado->exibidos[0].mensagem.find("não é uma declaração válida"), std::string::npos);
    EXPECT_FALSE(fs::exists(pasta / "outro.REC"));

    // The header's check value covers the file's name: renamed, the file is refused.
    const std::string renomeado = (pasta / "99222333000181-VERIRUZ-1-012009-ORIGI.DEC").string();
    // The copy keeps every byte, so the stored check value still belongs to 11222333.DEC while the
    // new path yields 99222333.DEC.
    fs::copy_file(dec, renomeado);
    Transmissao r;
    r.zivuda->CarregadorBiblioteca(nullptr);
    EXPECT_FALSE(r.zivuda->Transmitir(0, renomeado, 0, ""));
    ::unsetenv("ZIVUDA_SUBSTITUTO_RECEPCAO");
}
