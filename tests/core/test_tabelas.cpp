// Reference tables: the laid-out shipped set, the start-up check, the verified read, the signed
// record files and the table update.
#include <gtest/gtest.h>

#include <filesystem>

#include "PastaProgramaTeste.h"
#include "core/S_Arquivo.h"
#include "core/TabelaXml.h"
#include "core/ValorVerificacao.h"
#include "core/VerificacaoTabelas.h"

namespace {

using namespace zezav;
using teste::PastaProgramaTeste;
namespace fs = std::filesystem;

const std::string CRLF = "\r\n";

// ---------------------------------------------------------------- the shipped, laid-out tables

TEST(TabelasDispostas, CadaTabelaEhWindows1252ComCompanheiroValido) {
    // Both roots are macros set by the build: the laid-out program folder and the source tree the
    // tables come from.
    const fs::path pasta = fs::path(ZEZAV_PROGRAMA) / "TabelasBase24";
    const fs::path fontes = fs::path(ZEZAV_FONTES) / "tables";
    // The header is turned into Windows-1252 first because the check value is taken over its bytes
    // together with the table's.
    std::string cab = paraWindows1252(contextoTabelas().cabecalho());
    int vistas = 0;
    for (const auto& e : fs::directory_iterator(fontes)) {
        if (e.path().extension() != ".xml") continue;
        ++vistas;
        const fs::path disposta = pasta / e.path().filename();
        std::string bytes = teste::lerBytes(disposta), esperado, erro;
        // The expected bytes are made again from the source by the same preparation, so a laid-out
        // table edited by hand or left stale differs here.
        ASSERT_TRUE(Tabelas::prepararTabela(teste::lerBytes(e.path()), esperado, erro)) << e.path() << erro;
        EXPECT_EQ(bytes, esperado) << disposta << " não é a fonte em Windows-1252 com CRLF";
        std::string comp = teste::lerBytes(Tabelas::caminhoCompanheiro(disposta));
        // The companion is rebuilt from the header and the bytes on disk and compared whole, so
        // its layout is checked as well as its value.
        EXPECT_EQ(comp, Tabelas::conteudoCompanheiro(cab, Tabelas::valorVerificacaoTabela(cab, bytes))) << disposta;
        // An empty text is how the verified read reports a refusal, so this passes the shipped
        // pair through the reader the program uses.
        EXPECT_FALSE(lerTextoTabela(disposta.string()).empty()) << disposta;
    }
    // With no source table found the loop would pass without having checked anything.
    EXPECT_GT(vistas, 0);
}

TEST(TabelasDispostas, PreparacaoDaFonte) {
    std::string bytes, erro;
    // The byte order mark goes, a lone LF becomes CRLF while an existing CRLF is not doubled, and
    // the blank line at the end is dropped. The accented letters and the dash become one byte
    // each: E7, E3 and 96.
    ASSERT_TRUE(Tabelas::prepararTabela("\xEF\xBB\xBF<T>\n<R D=\"Produção – x\"/>\r\n</T>\n\n", bytes, erro));
    EXPECT_EQ(bytes, "<T>\r\n<R D=\"Produ\xE7\xE3o \x96 x\"/>\r\n</T>\r\n");
    EXPECT_FALSE(Tabelas::prepararTabela("<T>\u4E2D</T>", bytes, erro));  // no Windows-1252 byte for it
    // The root element renamed for an update file, nested elements of the same name included.
    EXPECT_EQ(Tabelas::elementoDaTabela("<?xml version=\"1.0\"?>\r\n<!-- c --><T a=\"x>y\"><T/><R>t</R></T>\r\n",
                                        "TABELA", erro),
              "<TABELA a=\"x>y\"><T/><R>t</R></TABELA>");
}

TEST(TabelasDispostas, FimDaMarcaIgnoraOQueEstaEntreAspas) {
    // fim is the position just past the closing >. In the first case the > at 7 and at 14 stand
    // inside quotes, so the one at 16 closes the tag and the answer is 17. Comments, CDATA and
    // instructions end at their own closing marks, and a tag left open gives npos.
    const struct {
        std::string_view xml;
        std::size_t fim;
    } casos[] = {
        {"<A b=\"x>y\" c='>'>resto", 17},
        {"<A/>resto", 4},
        {"<!-- a > b -->resto", 14},
        {"<![CDATA[ > ]]>resto", 15},
        {"<?pi a > b ?>resto", 13},
        {"<A b=\"sem fim>", std::string_view::npos},
        {"<!-- sem fim >", std::string_view::npos},
    };
    for (const auto& c : casos) EXPECT_EQ(Tabelas::fimDaMarca(c.xml, 0), c.fim) << c.xml;
    // The search starts at 2 but the answer counts from the start of the text: the closing > is at
    // 11, hence 12.
    EXPECT_EQ(Tabelas::fimDaMarca("xx<B a='>'/>", 2), 12u);
}

// ---------------------------------------------------------------- start-up check

TEST(VerificacaoNaPartida, TabelasIntegrasPassamEAbremASessao) {
    PastaProgramaTeste p;
    EXPECT_TRUE(verificarTabelasNaPartida());
    // A passed check opens the session, and the open session changes how a later damaged table is
    // handled: the read gives an empty text and the program goes on.
    EXPECT_TRUE(contextoTabelas().sessaoIniciada);
    EXPECT_TRUE(p.caixa->exibidas.empty());
    EXPECT_EQ(p.encerramentos, 0);
}

// One way of damaging the program folder or its context, with the box expected from it. The texts
// are bare pointers, so the strings behind them must outlive the tests.
struct CasoDano {
    const char* nome;
    void (*danificar)(PastaProgramaTeste&);
    const char* texto;
    const char* titulo;
};

class DanoNaPartida : public ::testing::TestWithParam<CasoDano> {};

TEST_P(DanoNaPartida, RecusaComAMensagemEProgramaNaoSegue) {
    // The fixture comes first because the damage is done to the folder and context it sets up.
    PastaProgramaTeste p;
    GetParam().danificar(p);
    EXPECT_FALSE(verificarTabelasNaPartida());
    ASSERT_EQ(p.caixa->exibidas.size(), 1u);  // the first failure ends the program: nothing else is read
    EXPECT_EQ(p.caixa->exibidas[0].texto, GetParam().texto);
    EXPECT_EQ(p.caixa->exibidas[0].titulo, GetParam().titulo);
    EXPECT_EQ(p.caixa->exibidas[0].estilo, Botao::cCRITICO);
    // Ending the program is counted by the fixture instead of carried out, which lets the test see
    // the refusal returned as well.
    EXPECT_EQ(p.encerramentos, 1);
    EXPECT_FALSE(contextoTabelas().sessaoIniciada);
}

void trocarUmByte(PastaProgramaTeste& p) {
    auto t = p.tabela("Fichas.xml");
    std::string b = teste::lerBytes(t);
    // Flipping the lowest bit turns the e of Descri (0x65) into d (0x64). The length and the
    // markup stay as they were, so the XML still parses and the check value is what catches it.
    b[b.find("Descri") + 1] ^= 0x01;
    teste::gravarBytes(t, b);
}
// The companions on disk keep the header they were laid out with, so changing the context is
// enough to make them all disagree with it.
void outroTipoDeCompilacao(PastaProgramaTeste& p) {
    contextoTabelas().tipoCompilacao = "Homologação";
}
// A missing companion is reported as an invalid header, and the message names the table, not the
// .hsh file.
void semCompanheiro(PastaProgramaTeste& p) { fs::remove(p.tabela("TipoCredito.hsh")); }
void semTabela(PastaProgramaTeste& p) { fs::remove(p.tabela("CodigoReceita.xml")); }
// 29 February 2000 is a real date, so the refusal comes from its differing from the companions'
// date and not from its form.
void outraData(PastaProgramaTeste& p) { contextoTabelas().dataVersao = "29/02/2000"; }
void malFormada(PastaProgramaTeste& p) {
    // The table is laid out again with a companion to match, so it gets past the check value and
    // fails at the parsing, with P left unclosed.
    teste::disporTabela(p.tabela("Perfis.xml"), "<PERFIS><P></PERFIS>\n", contextoTabelas().cabecalho());
}

// The strings from here to t4 are built from one another and from CRLF when the program starts, in
// the order they stand in the file, so one must not be moved above those it uses. They are named
// objects because the cases below keep pointers into them.
const std::string cInstale = CRLF + "Instale novamente a aplicação.";
const std::string cNaoCarregou = "Não foi possível carregar pelo menos um arquivo de configuração." + CRLF +
                                 "Instale novamente o programa. Se o problema persistir atualize o Internet "
                                 "Explorer ou " +
                                 CRLF + "instale as atualizações disponíveis para a sua versão do Windows.";

const std::string t1 = "Arquivo Fichas.xml corrompido!" + cInstale;
// When all the headers are wrong the box names this table, since it is the first one checked and
// the check stops there.
const std::string t2 = "Arquivo AtividadesEconomicas.xml com cabeçalho inválido!" + cInstale;
const std::string t3 = "Arquivo TipoCredito.xml com cabeçalho inválido!" + cInstale;
const std::string t4 = "Arquivo CodigoReceita.xml com cabeçalho inválido!" + cInstale;

// The title tells the two kinds of failure apart: header faults come under Demonstrativo Zezav,
// while altered contents and XML that does not parse come under VERIRUZ. The function at the end
// makes each case's name part of the test's name, so names are limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, DanoNaPartida,
    ::testing::Values(CasoDano{"UmByteTrocado", trocarUmByte, t1.c_str(), "VERIRUZ"},
                      CasoDano{"OutroTipoDeCompilacao", outroTipoDeCompilacao, t2.c_str(), "Demonstrativo Zezav"},
                      CasoDano{"OutraDataDeVersao", outraData, t2.c_str(), "Demonstrativo Zezav"},
                      CasoDano{"CompanheiroAusente", semCompanheiro, t3.c_str(), "Demonstrativo Zezav"},
                      CasoDano{"TabelaAusente", semTabela, t4.c_str(), "Demonstrativo Zezav"},
                      CasoDano{"XmlMalFormado", malFormada, cNaoCarregou.c_str(), "VERIRUZ"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(LeituraVerificada, BrancosNasPontasAceitosEDanoNaSessaoNaoEncerra) {
    PastaProgramaTeste p;
    auto t = p.tabela("mensagens.xml");
    // A blank added at either end is trimmed before the check.
    teste::gravarBytes(t, "  " + teste::lerBytes(t) + " ");
    std::string texto = lerTextoTabela(t.string());
    EXPECT_NE(texto.find("Valor inválido – versão 1."), std::string::npos);  // decoded from Windows-1252
    // The text handed back is trimmed too, not merely checked as if it were.
    EXPECT_EQ(texto.front(), '<');

    // The session must be open before the damage: the same changed byte at start-up ends the
    // program.
    ASSERT_TRUE(verificarTabelasNaPartida());
    trocarUmByte(p);
    EXPECT_EQ(lerTextoTabela(p.tabela("Fichas.xml").string()), "");
    ASSERT_EQ(p.caixa->exibidas.size(), 1u);
    EXPECT_EQ(p.caixa->exibidas[0].texto, t1);
    EXPECT_EQ(p.encerramentos, 0);  // unsaved work may be open: never ends the program
}

TEST(LeituraVerificada, CompanheiroCurtoEhFalhaDeExecucaoParaOChamador) {
    PastaProgramaTeste p;
    // The companion now holds the acronym and a line break, too short for a whole header and check
    // value. The extraction throws, and the two readers above it turn that into an empty text
    // without showing a box.
    teste::gravarBytes(p.tabela("Linhas.hsh"), "VERIRUZ24\r\n");
    S_Arquivo arquivo;
    EXPECT_THROW(extrairTextoTabelaVerificado(p.tabela("Linhas.xml").string()), ErroTabela);
    EXPECT_EQ(arquivo.extrairTextoXML(p.tabela("Linhas.xml").string()), "");
    EXPECT_EQ(lerTextoTabela(p.tabela("Linhas.xml").string()), "");
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

// ---------------------------------------------------------------- signed record files

TEST(ArquivoAssinado, ValorDeVerificacaoERegistros) {
    S_Arquivo a;
    // The first record is the file's heading: the content extracted below leaves it out along with
    // the check value.
    const std::string registros = "CAB" + CRLF + "R2" + CRLF + "R3" + CRLF;
    const std::string valor = a.assinarArquivo(registros);
    ASSERT_EQ(valor.size(), 10u);
    // The check value is the last line, with or without a line break after it. Both forms must
    // give the same value and the same records.
    for (const std::string& arquivo : {registros + valor, registros + valor + CRLF}) {
        EXPECT_EQ(a.obterHashcodeArquivo(arquivo), valor);
        EXPECT_EQ(a.retirarHashcodeArquivo(arquivo), registros);
        EXPECT_TRUE(a.validaAssinaturaDemonstrativo(arquivo));
        EXPECT_EQ(a.extrairConteudoArquivo(arquivo), "R2" + CRLF + "R3" + CRLF);
    }
    const std::string arquivo = registros + valor;
    // One record differs from those the value was taken over, R4 for R3, so the signature no
    // longer holds.
    EXPECT_FALSE(a.validaAssinaturaDemonstrativo("CAB" + CRLF + "R2" + CRLF + "R4" + CRLF + valor));
    EXPECT_EQ(a.obterHashcodeArquivo(""), "");
    // Without a line break there is no last line to tell apart from the records, so no value is
    // found.
    EXPECT_EQ(a.obterHashcodeArquivo("sem fim de linha"), "");

    EXPECT_EQ(a.obterRegistroDoArquivo(arquivo, 1), "CAB");
    // Records count from 1, and 0 gives the first as well.
    EXPECT_EQ(a.obterRegistroDoArquivo(arquivo, 0), "CAB");
    EXPECT_EQ(a.obterRegistroDoArquivo(arquivo, 3), "R3");
    EXPECT_EQ(a.obterRegistroDoArquivo(arquivo, 4), "");  // the check-value line is not a record
    EXPECT_EQ(a.obterRegistroDoArquivo(arquivo, 9), "");
    // The check-value line is carried over as it stood: it is still the value of the old records,
    // not one taken again for REGISTRO2.
    EXPECT_EQ(a.substituirRegistroDoArquivo(arquivo, 2, "REGISTRO2"),
              "CAB" + CRLF + "REGISTRO2" + CRLF + "R3" + CRLF + valor);
    // Number 4 would be the check-value line, so the file comes back unchanged.
    EXPECT_EQ(a.substituirRegistroDoArquivo(arquivo, 4, "X"), arquivo);
}

// ---------------------------------------------------------------- table update

const std::string cNovaData = "15/01/2027";
// The header runs acronym, date, three characters of development version (blank here) and build
// type, with nothing between them. It is UTF-8, so code that works out check values by hand
// converts it first.
std::string novoCabecalho(std::string_view tipo = "Produção", std::string_view sigla = "VERIRUZ24") {
    return Tabelas::montarCabecalho(sigla, cNovaData, "   ", tipo);
}

// The elements of a new table set ("versão 2"), as the tool takes them from laid-out tables.
std::vector<std::string> elementosNovos() {
    // The elements follow the order of Tabelas::todas() and are already in Windows-1252. The cases
    // below replace them by position, keeping the count at eighteen where the count is not what is
    // being tested.
    std::vector<std::string> r;
    for (const auto& t : Tabelas::todas()) {
        std::string bytes, erro;
        Tabelas::prepararTabela(teste::fonteTabela(t.arquivo, "2"), bytes, erro);
        r.push_back(Tabelas::elementoDaTabela(bytes, t.elemento, erro));
    }
    return r;
}

// The update file is written under the program folder, so a test comparing retrato() before and
// after must write it before taking the first one.
fs::path gravarAtualizacao(const PastaProgramaTeste& p, const std::string& bytes) {
    auto caminho = p.pasta() / "atualizacao" / "NovasTabelas.xml";
    teste::gravarBytes(caminho, bytes);
    return caminho;
}

TEST(AtualizacaoTabelas, BoaAtualizacaoTemEfeitoCompleto) {
    PastaProgramaTeste p;
    ASSERT_TRUE(verificarTabelasNaPartida());
    // Changed after the start-up check, because the tables were laid out under the fixture's own
    // build type. The update must carry the same type to be accepted, and it rewrites the
    // companions under it.
    contextoTabelas().tipoCompilacao = "Testes";
    S_Arquivo a;
    std::vector<int> ordem;
    // Registered as 9, 1, 8 and expected as 1, 8, 9: the reloads run in the update's own order,
    // whatever the order of registration.
    a.registrarRecarga(RecargaTabela::Receita, [&] { ordem.push_back(9); });
    a.registrarRecarga(RecargaTabela::Linhas, [&] { ordem.push_back(1); });
    a.registrarRecarga(RecargaTabela::Mensagens, [&] { ordem.push_back(8); });
    std::string arq = Tabelas::montarArquivoAtualizacao(novoCabecalho("Testes"), "Versão de janeiro", elementosNovos());
    auto caminho = gravarAtualizacao(p, arq);
    ASSERT_TRUE(a.validaXMLUnico(caminho.string()));
    ASSERT_TRUE(a.atualizarTabelasBase(caminho.string()));

    EXPECT_EQ(contextoTabelas().dataVersao, cNovaData);
    // The five blanks after the colon are one separator, the three of the blank development
    // version, and one more separator.
    EXPECT_EQ(p.titulo, "Demonstrativo Zezav - Versão:     - Testes - " + cNovaData);
    EXPECT_EQ(ordem, (std::vector<int>{1, 8, 9}));
    std::string ini = deWindows1252(teste::lerBytes(p.pasta() / "ZEZAV24.INI"));
    EXPECT_NE(ini.find("DATAVERSAO=" + cNovaData + "\r\n"), std::string::npos);
    EXPECT_NE(ini.find("DESCRICAOVERSAO=Versão de janeiro\r\n"), std::string::npos);
    EXPECT_NE(ini.find("ULTIMAVERIFICACAO=01/01/2000\r\n"), std::string::npos);
    std::string msg = lerTextoTabela(p.tabela("mensagens.xml").string());
    EXPECT_NE(msg.find("versão 2"), std::string::npos);
    // The table on disk gets its own declaration line and root name back. A search from the end
    // limited to position 0 finds the text at the very start or not at all.
    EXPECT_EQ(msg.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<MENSAGENS>", 0), 0u);
    // In the update file each table's element carries its check value in a HASH attribute, which
    // must be gone from the table written out.
    EXPECT_EQ(msg.find("HASH"), std::string::npos);
    for (const auto& e : fs::directory_iterator(p.pasta())) EXPECT_EQ(e.path().filename().string().find(".novo"), std::string::npos);

    // The next start accepts every table under the new date.
    contextoTabelas().sessaoIniciada = false;
    EXPECT_TRUE(verificarTabelasNaPartida());
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

// The file is given as a function, so its bytes are built while the test runs and not when the
// cases are listed.
struct CasoRecusa {
    const char* nome;
    std::string (*arquivo)();
};

// The check values are worked out over whatever elements and header are given, so a case built
// this way is refused for its own fault and not for a wrong value.
std::string comElementos(std::vector<std::string> e, std::string cab = novoCabecalho()) {
    return Tabelas::montarArquivoAtualizacao(cab, "Nova versão", e);
}
// The cut at 300 bytes leaves the root without its closing tag.
std::string naoAnalisa() { return comElementos(elementosNovos()).substr(0, 300) + "\r\n"; }
std::string outraSigla() { return comElementos(elementosNovos(), novoCabecalho("Produção", "VERIRUZ23")); }
std::string dezessete() {
    auto e = elementosNovos();
    e.pop_back();
    return comElementos(e);
}
std::string outroTipo() { return comElementos(elementosNovos(), novoCabecalho("Homologação")); }
std::string hashDoArquivoErrado() {
    std::string a = comElementos(elementosNovos());
    // One letter changes case and the length stays the same, so the file still parses and the
    // check value alone gives it away.
    a.replace(a.find("Descri"), 1, "d");  // changed after the check value was taken
    return a;
}
std::string elementoComHashErrado() {
    // Well-formed and accepted, but one table's own check value does not match its text.
    auto e = elementosNovos();
    std::string cab = paraWindows1252(novoCabecalho());
    // The file is put together by hand as the text before the HASH attribute's value and the text
    // after it, because the value must be taken again once a table has been spoiled.
    std::string pref = paraWindows1252(std::string(Tabelas::cDECLARACAO_XML) + "\r\n<ATUALIZACAOTABELAS HEADER=\"" +
                                       novoCabecalho() + "\" DESC=\"Nova versão\" ");
    std::string resto = ">\r\n";
    for (std::size_t k = 0; k < e.size(); ++k) {
        std::string el = Tabelas::elementoComHash(e[k], cab);
        // HASH=" is 6 characters long, so the replacement starts at the first of the value's 10
        // digits and covers them exactly.
        if (k == 10) el.replace(el.find("HASH=\"") + 6, 10, "0123456789");
        resto += el + "\r\n";
    }
    resto += "</ATUALIZACAOTABELAS>";
    // The file's value is taken with the attribute reduced to the bare word HASH, since a value
    // cannot cover itself, and without the final line break. Taken after the table was spoiled, it
    // is right for the file as a whole.
    std::string v = formatarValorVerificacao(crc32Bytes(pref + "HASH" + resto));
    return pref + "HASH=\"" + v + "\"" + resto + "\r\n";
}
std::string elementoDesconhecido() {
    auto e = elementosNovos();
    // Put in place of a known table, so the count is still eighteen and the name is what is
    // refused.
    e[3] = "<OUTRATABELA><X/></OUTRATABELA>";
    return comElementos(e);
}
std::string tabelaRepetida() {
    auto e = elementosNovos();
    // The count is again eighteen, but one table comes twice and another is absent.
    e[5] = e[4];
    return comElementos(e);
}
// A crafted file: HEADER and DESC written into the root as they stand (character references
// included), with right check values.
std::string comAtributosBrutos(const std::string& cabecalho, const std::string& descricao) {
    auto e = elementosNovos();
    // The tables' own values are taken with a good header whatever the root says, so the root's
    // attributes are the one thing out of the ordinary.
    std::string cab = paraWindows1252(novoCabecalho());
    std::string pref = paraWindows1252(std::string(Tabelas::cDECLARACAO_XML) + "\r\n<ATUALIZACAOTABELAS HEADER=\"" +
                                       cabecalho + "\" DESC=\"" + descricao + "\" ");
    std::string resto = ">\r\n";
    for (const auto& el : e) resto += Tabelas::elementoComHash(el, cab) + "\r\n";
    resto += "</ATUALIZACAOTABELAS>";
    std::string v = formatarValorVerificacao(crc32Bytes(pref + "HASH" + resto));
    return pref + "HASH=\"" + v + "\"" + resto + "\r\n";
}
// A line break in the table date would end the INI line and add a key of its own.
std::string dataComQuebraDeLinha() { return comAtributosBrutos("VERIRUZ2415/0&#13;&#10;X=1234   Produção", "Nova"); }
// The date has the right length and form, but February has no 31st day.
std::string dataInexistente() { return comAtributosBrutos("VERIRUZ2431/02/2027   Produção", "Nova"); }

class RecusaAtualizacao : public ::testing::TestWithParam<CasoRecusa> {};

TEST_P(RecusaAtualizacao, NadaMuda) {
    PastaProgramaTeste p;
    ASSERT_TRUE(verificarTabelasNaPartida());
    auto caminho = gravarAtualizacao(p, GetParam().arquivo());
    // Taken after the update file is written and before the attempt, so a difference can come from
    // the update alone.
    auto antes = p.retrato();
    S_Arquivo a;
    bool recarregou = false;
    a.registrarRecarga(RecargaTabela::Fichas, [&] { recarregou = true; });
    EXPECT_FALSE(a.atualizarTabelasBase(caminho.string()));
    EXPECT_EQ(p.retrato(), antes);
    EXPECT_EQ(contextoTabelas().dataVersao, p.dataVersao());
    // The fixture's title is still empty, so the window's title was not set again.
    EXPECT_EQ(p.titulo, "");
    EXPECT_FALSE(recarregou);
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaAtualizacao,
                         ::testing::Values(CasoRecusa{"NaoAnalisa", naoAnalisa}, CasoRecusa{"OutraSigla", outraSigla},
                                           CasoRecusa{"DezesseteTabelas", dezessete},
                                           CasoRecusa{"OutroTipoDeCompilacao", outroTipo},
                                           CasoRecusa{"ValorDoArquivoErrado", hashDoArquivoErrado},
                                           CasoRecusa{"ValorDeUmaTabelaErrado", elementoComHashErrado},
                                           CasoRecusa{"ElementoDesconhecido", elementoDesconhecido},
                                           CasoRecusa{"TabelaRepetida", tabelaRepetida},
                                           CasoRecusa{"DataComQuebraDeLinha", dataComQuebraDeLinha},
                                           CasoRecusa{"DataInexistente", dataInexistente}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The cases above run under the name Casos/RecusaAtualizacao, so this plain test does not clash
// with their fixture.
TEST(RecusaAtualizacao, AceitacaoSeparaAsRegras) {
    PastaProgramaTeste p;
    S_Arquivo a;
    // The unspoiled file is accepted, which ties the refusals that follow to the change made in
    // each.
    EXPECT_TRUE(a.validaXMLUnico(gravarAtualizacao(p, comElementos(elementosNovos())).string()));
    for (auto f : {naoAnalisa, outraSigla, dezessete, outroTipo, hashDoArquivoErrado, elementoDesconhecido,
                   tabelaRepetida, dataComQuebraDeLinha})
        EXPECT_FALSE(a.validaXMLUnico(gravarAtualizacao(p, f()).string()));
    // The first test takes the file apart (acronym, the eighteen tables, each once) and gives
    // its development version; the second takes build, date and check value.
    std::string versao;
    // This form does not look at the build type: it accepts the file and hands over the three
    // blanks of the header's version. The contents' test below refuses the same file.
    EXPECT_TRUE(a.validaXMLUnico(gravarAtualizacao(p, outroTipo()).string(), versao));
    EXPECT_EQ(versao, "   ");
    EXPECT_FALSE(a.validaConteudoXMLUnico(gravarAtualizacao(p, outroTipo()).string()));
    EXPECT_FALSE(a.validaXMLUnico(gravarAtualizacao(p, tabelaRepetida()).string(), versao));
    EXPECT_FALSE(a.validaXMLUnico(gravarAtualizacao(p, elementoDesconhecido()).string(), versao));
    EXPECT_TRUE(a.validaXMLUnico(gravarAtualizacao(p, hashDoArquivoErrado()).string(), versao));
    EXPECT_FALSE(a.validaConteudoXMLUnico(gravarAtualizacao(p, hashDoArquivoErrado()).string()));
    // A header with nothing after the acronym is still accepted here, and its version comes out
    // empty.
    EXPECT_TRUE(a.validaXMLUnico(gravarAtualizacao(p, comAtributosBrutos("VERIRUZ24", "x")).string(), versao));
    EXPECT_EQ(versao, "");
    // A bad table check value is found by the update's own verification, not by the acceptance.
    EXPECT_TRUE(a.validaXMLUnico(gravarAtualizacao(p, elementoComHashErrado()).string()));
    // A file that does not exist is refused like a bad one, without an exception.
    EXPECT_FALSE(a.validaXMLUnico((p.pasta() / "nao-existe.xml").string()));
}

TEST(AtualizacaoTabelas, DescricaoComQuebrasDeLinhaNaoCriaChavesNoIni) {
    PastaProgramaTeste p;
    ASSERT_TRUE(verificarTabelasNaPartida());
    // The references become real line breaks once the XML is read. Each break character is then
    // written as one blank, so the CR and LF after Nova give two blanks and the single ones give
    // one, and all of it stays on the DESCRICAOVERSAO line.
    auto caminho = gravarAtualizacao(
        p, comAtributosBrutos(novoCabecalho(), "Nova&#13;&#10;URLRSS=http://outro.exemplo/&#10;[OUTRA]&#13;X=1"));
    S_Arquivo a;
    ASSERT_TRUE(a.atualizarTabelasBase(caminho.string()));
    std::string ini = deWindows1252(teste::lerBytes(p.pasta() / "ZEZAV24.INI"));
    EXPECT_NE(ini.find("DESCRICAOVERSAO=Nova  URLRSS=http://outro.exemplo/ [OUTRA] X=1\r\n"), std::string::npos) << ini;
    // The key the description tried to set keeps its own empty line.
    EXPECT_NE(ini.find("URLRSS=\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("[OUTRA]\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("\r\nX=1"), std::string::npos);
    EXPECT_EQ(a.LerINI("SISTEMA", "URLRSS"), "");
}

TEST(RecusaAtualizacao, FalhaNaCopiaOuNoIniNaoMudaNada) {
    for (const char* etapa : {"gravacao", "copia", "ini"}) {
        PastaProgramaTeste p;
        // A file that is no table stands among them, so the comparison also shows that undoing a
        // failed update leaves it in place.
        teste::gravarBytes(p.pasta() / "TabelasBase24" / "LEIAME.TXT", "outro arquivo");
        auto caminho = gravarAtualizacao(p, comElementos(elementosNovos()));
        auto antes = p.retrato();
        S_Arquivo a;
        simularFalhaAtualizacaoTabelas(etapa);
        EXPECT_FALSE(a.atualizarTabelasBase(caminho.string())) << etapa;
        // The simulated failure is set outside the S_Arquivo object, so it is cleared before the
        // next stage and the tests that follow.
        simularFalhaAtualizacaoTabelas("");
        EXPECT_EQ(p.retrato(), antes) << etapa;
        EXPECT_EQ(contextoTabelas().dataVersao, p.dataVersao()) << etapa;
    }
    // A real failure: the INI cannot be written (its path is a folder).
    PastaProgramaTeste p;
    fs::remove(p.pasta() / "ZEZAV24.INI");
    fs::create_directories(p.pasta() / "ZEZAV24.INI");
    auto caminho = gravarAtualizacao(p, comElementos(elementosNovos()));
    auto antes = p.retrato();
    S_Arquivo a;
    EXPECT_FALSE(a.atualizarTabelasBase(caminho.string()));
    EXPECT_EQ(p.retrato(), antes);
}

// ---------------------------------------------------------------- help update

TEST(AtualizacaoAjuda, SubstituiSoDepoisDeCopiarANova) {
    PastaProgramaTeste p;
    teste::gravarBytes(p.pasta() / "VERIRUZ24.chm", "ajuda antiga");
    teste::gravarBytes(p.pasta() / "origem" / "NOVA.chm", "ajuda nova");
    S_Arquivo a;
    // The copy fails for want of a source, and the old help must still be there: it may not be
    // removed before the new one has been copied.
    EXPECT_FALSE(a.atualizarAjuda((p.pasta() / "origem").string() + "/", "NAOEXISTE.chm"));
    EXPECT_EQ(teste::lerBytes(p.pasta() / "VERIRUZ24.chm"), "ajuda antiga");
    // The new help takes the program's fixed name, VERIRUZ24.chm, whatever its own was.
    EXPECT_TRUE(a.atualizarAjuda((p.pasta() / "origem").string() + "/", "NOVA.chm"));
    EXPECT_EQ(teste::lerBytes(p.pasta() / "VERIRUZ24.chm"), "ajuda nova");
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the shipped program folder

TEST(PastaDistribuida, PassaNaVerificacaoDePartidaEAceitaSuaAtualizacao) {
    teste::PastaProgramaTeste p;  // keeps the context and the folder setting, restores them after
    // The shipped folder is used for the check alone. The setting must go back to the fixture's
    // folder before the update, which writes tables and the INI, or the shipped files would be
    // changed.
    Programa::pasta(ZEZAV_PROGRAMA);
    EXPECT_TRUE(verificarTabelasNaPartida());
    EXPECT_TRUE(p.caixa->exibidas.empty());
    Programa::pasta(p.pasta());

    // The build's update file of the shipped set, applied to a copy of the tables.
    const fs::path atualizacao = fs::path(ZEZAV_PROGRAMA).parent_path() / "atualizacao" / "AtualizacaoTabelas.xml";
    ASSERT_TRUE(fs::exists(atualizacao));
    S_Arquivo a;
    EXPECT_TRUE(a.validaXMLUnico(atualizacao.string()));
    EXPECT_TRUE(a.atualizarTabelasBase(atualizacao.string()));
    // The check opened the session when it passed, so it is closed again to make the next one a
    // fresh start.
    contextoTabelas().sessaoIniciada = false;
    EXPECT_TRUE(verificarTabelasNaPartida());
    for (const auto& t : Tabelas::todas()) {
        // Same rows as the shipped table: only the declaration line and the root's name may differ.
        DocumentoTabela novo, original;
        ASSERT_TRUE(novo.carregar(lerTextoTabela(p.tabela(t.arquivo).string()))) << t.arquivo;
        ASSERT_TRUE(original.carregar(
            lerTextoTabela((fs::path(ZEZAV_PROGRAMA) / "TabelasBase24" / std::string(t.arquivo)).string())));
        // The rows are compared by number, not by content.
        EXPECT_EQ(novo.linhas().size(), original.linhas().size()) << t.arquivo;
    }
    EXPECT_TRUE(p.caixa->exibidas.empty());
}

}  // namespace
