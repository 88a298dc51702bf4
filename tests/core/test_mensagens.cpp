// Message table and message display.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "PastaProgramaTeste.h"
#include "core/S_Mensagem.h"
#include "core/TabelaXml.h"

namespace {

using namespace zezav;
using teste::PastaProgramaTeste;
namespace fs = std::filesystem;

// The rows cover what the tests need: ## for a line break, markers #1 to #4 (one of them
// repeated), and a row without TIPO, LINHA or PARAMETRO, whose type must read as 0.
const std::string cTABELA =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<MENSAGENS>\n"
    "<MENSAGEM Cod=\"100001\"><TIPO>2</TIPO><DESC>Primeira frase.##Valor #1 na linha #2.</DESC><LINHA>7</LINHA>"
    "<PARAMETRO>3</PARAMETRO></MENSAGEM>\n"
    "<MENSAGEM Cod=\"100002\"><TIPO>4</TIPO><DESC>#1 e de novo #1; #2, #3 e #4.</DESC></MENSAGEM>\n"
    "<MENSAGEM Cod=\"100003\"><DESC>Ficha 15B – Resumo</DESC></MENSAGEM>\n"
    "</MENSAGENS>\n";

class MensagensTeste : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so servico already exists when its table is
    // written; the tests count on it reading the file at its first use, not when it is
    // constructed.
    void SetUp() override {
        teste::disporTabela(p.tabela("mensagens.xml"), cTABELA, contextoTabelas().cabecalho());
        servico.CaixaMensagem(caixa);
        servico.TituloPadrao([] { return std::string("Demonstrativo Zezav - Testes"); });
    }
    // Declared before servico, so the folder is set up first and removed only after the service is
    // gone.
    PastaProgramaTeste p;
    S_Mensagem servico;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
};

TEST_F(MensagensTeste, TextosESubstituicoes) {
    // An empty Substituto ({}) is a missing one, which is not the same as an empty text: its
    // marker stays in the message.
    struct Caso {
        std::string codigo;
        Substituto s1, s2, s3, s4;
        std::string esperado;
    };
    // With "A", "B", none, "D", both #1 and the #2 are replaced, then the gap at the third stops
    // the work, so #4 stays although "D" was given. Leading zeros do not count when a code falls
    // back to a run-time error, so 000053 is error 53; 065540 is 65536 + 4 and must not be taken
    // for error 4.
    const std::vector<Caso> casos = {
        {"100001", "12,00", "05", {}, {}, "Primeira frase.\r\nValor 12,00 na linha 05."},
        {"100001", {}, {}, {}, {}, "Primeira frase.\r\nValor #1 na linha #2."},
        // Substitutes are taken in order up to the first missing one.
        {"100001", {}, "05", {}, {}, "Primeira frase.\r\nValor #1 na linha #2."},
        {"100002", "A", "B", {}, "D", "A e de novo A; B, #3 e #4."},
        {"100002", "x#1", "y", "z", "w", "x#1 e de novo x#1; y, z e w."},  // its own marker is not searched again
        {"100002", "Loja #2", "y", {}, {}, "Loja #2 e de novo Loja #2; y, #3 e #4."},  // nor a later one
        {"100003", {}, {}, {}, {}, "Ficha 15B - Resumo"},                  // the en dash reads as a hyphen
        // Codes not in the table: the run-time error of that number, or the fixed text.
        {"13", {}, {}, {}, {}, "Tipos incompatíveis"},
        {"000053", {}, {}, {}, {}, "Arquivo não encontrado"},
        {"999999", {}, {}, {}, {}, "ERRO: Mensagem não encontrada"},
        {"065540", {}, {}, {}, {}, "ERRO: Mensagem não encontrada"},
        {"ABCDEF", {}, {}, {}, {}, "ERRO: Mensagem não encontrada"},
        {"", {}, {}, {}, {}, "ERRO: Mensagem não encontrada"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(servico.obtemTextoMensagemErro(c.codigo, c.s1, c.s2, c.s3, c.s4), c.esperado) << c.codigo;
}

// Two lookups of a code give the same object, not equal copies. An unknown code gives a null
// pointer here, where obtemTextoMensagemErro gives the fixed text instead.
TEST_F(MensagensTeste, RegistroCompartilhadoComQuebrasDeLinha) {
    auto a = servico.obterMensagemPorCodigo("100001");
    auto b = servico.obterMensagemPorCodigo("100001");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Descricao(), "Primeira frase.\r\nValor #1 na linha #2.");
    EXPECT_EQ(a->Tipo(), 2);
    EXPECT_EQ(a->Linha(), 7);
    EXPECT_EQ(a->Parametro(), 3);
    EXPECT_EQ(servico.obterMensagemPorCodigo("100003")->Tipo(), 0);
    EXPECT_EQ(servico.obterMensagemPorCodigo("555555"), nullptr);
}

TEST_F(MensagensTeste, CaixaRecebeTextoEstiloETitulo) {
    // Only one answer is scripted, for the first box; what the second call returns is not checked.
    caixa->respostas = {Botao::cREPETIR};
    // The flags reach the box combined as 21. The empty third argument means no title was given,
    // so the one from TituloPadrao is used; the later call passes "AVISO", which replaces it.
    int r = servico.exibeMensagemErro("100001", Botao::cREPETIR_CANCELAR | Botao::cCRITICO, {}, "1", "2");
    EXPECT_EQ(r, Botao::cREPETIR);
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto, "Primeira frase.\r\nValor 1 na linha 2.");
    EXPECT_EQ(caixa->exibidas[0].estilo, 21);
    EXPECT_EQ(caixa->exibidas[0].titulo, "Demonstrativo Zezav - Testes");
    servico.exibeMensagemErro("777777", 0, std::string("AVISO"));
    EXPECT_EQ(caixa->exibidas[1].texto, "ERRO: Mensagem não encontrada");
    EXPECT_EQ(caixa->exibidas[1].titulo, "AVISO");
}

// Several numbers share one code, and others are added to 990000: 64 gives 990064 and 1000 gives
// 991000. A number without a mapping comes back as plain decimal text with no zeros in front, such
// as "13", which the message lookup then reads as a run-time error number.
TEST(MensagensMapeamento, NumeroDeErroParaCodigo) {
    const std::vector<std::pair<std::int32_t, std::string>> casos = {
        {48, "999991"},  {52, "005040"},  {53, "005040"},   {61, "005160"}, {64, "990064"},
        {68, "005040"},  {70, "005040"},  {71, "005040"},   {75, "005040"}, {482, "990482"},
        {1000, "991000"}, {-2147024873, "005040"}, {13, "13"}, {0, "0"},    {-5, "-5"}};
    for (const auto& [n, c] : casos) EXPECT_EQ(S_Mensagem::obtemCodigoErroPorNumeroErroVB(n), c) << n;
}

TEST(MensagensCarga, TabelaComDefeitoNaoCarregaETentaDeNovo) {
    PastaProgramaTeste p;
    const std::string cab = contextoTabelas().cabecalho();
    // One defect each: a row without Cod, a TIPO that is not a number, a LINHA too large, a
    // comment node among the rows, and an element left open. One bad row rejects the whole table.
    const std::vector<std::string> defeituosas = {
        "<M><MENSAGEM><DESC>sem código</DESC></MENSAGEM></M>",
        "<M><MENSAGEM Cod=\"000001\"><TIPO>dois</TIPO></MENSAGEM></M>",
        "<M><MENSAGEM Cod=\"000001\"><LINHA>99999</LINHA></MENSAGEM></M>",
        "<M><!-- comentário --><MENSAGEM Cod=\"000001\"/></M>",
        "<M><MENSAGEM Cod=\"000001\"></M>",
    };
    for (const auto& t : defeituosas) {
        teste::disporTabela(p.tabela("mensagens.xml"), t, cab);
        // A new service for each table, since the one before it has by then cached a good table
        // and would not read the defective file.
        S_Mensagem s;
        EXPECT_EQ(s.obterMensagemPorCodigo("000001"), nullptr) << t;
        EXPECT_EQ(s.obtemTextoMensagemErro("000001"), "ERRO: Mensagem não encontrada") << t;
        // The next use reads the file again.
        teste::disporTabela(p.tabela("mensagens.xml"), "<M><MENSAGEM Cod=\"000001\"><DESC>ok</DESC></MENSAGEM></M>", cab);
        // The same service now finds the row, so a failed load is not remembered, while a good one
        // is kept until recarregarMensagens.
        EXPECT_EQ(s.obtemTextoMensagemErro("000001"), "ok") << t;
    }
}

TEST(MensagensCarga, RecarregarLeONovoArquivo) {
    PastaProgramaTeste p;
    const std::string cab = contextoTabelas().cabecalho();
    S_Mensagem s;
    // No table is written first: the test folder already comes with version 1.
    EXPECT_NE(s.obtemTextoMensagemErro("000010").find("versão 1"), std::string::npos);
    teste::disporTabela(p.tabela("mensagens.xml"), teste::fonteTabela("mensagens.xml", "2"), cab);
    EXPECT_NE(s.obtemTextoMensagemErro("000010").find("versão 1"), std::string::npos);  // cached
    s.recarregarMensagens();
    EXPECT_NE(s.obtemTextoMensagemErro("000010").find("versão 2"), std::string::npos);
}

TEST(MensagensZivuda, ConteudoDoDialogo) {
    S_Mensagem s;
    auto d = std::make_shared<DialogoZivudaRoteiro>();
    s.DialogoZivuda(d);
    // The answers are returned in call order, 1 for the first dialog and 7 for the second.
    d->respostas = {1, 7};
    EXPECT_EQ(s.ExibeMensagemZivuda("", "  Arquivo transmitido.  ", "", false, " Transmitir via Internet "), 1);
    // The identification is trimmed and split into cnpj and nome; when it is empty, as in the
    // first call, that part of the dialog is hidden. With a second text, the first loses its final
    // full stop and a line break joins them; alone, it keeps it.
    EXPECT_EQ(s.ExibeMensagemZivuda(" 11.222.333/0001-81 EMPRESA EXEMPLO LTDA ", "Falha na transmissão.",
                                    "Tente novamente mais tarde.", true, "Transmitir via Internet"),
              7);
    ASSERT_EQ(d->exibidos.size(), 2u);
    EXPECT_FALSE(d->exibidos[0].mostrarIdentificacao);
    EXPECT_EQ(d->exibidos[0].titulo, "Transmitir via Internet");
    EXPECT_EQ(d->exibidos[0].mensagem, "Arquivo transmitido.");
    EXPECT_FALSE(d->exibidos[0].simNao);
    EXPECT_TRUE(d->exibidos[1].mostrarIdentificacao);
    EXPECT_EQ(d->exibidos[1].cnpj, "11.222.333/0001-81");
    EXPECT_EQ(d->exibidos[1].nome, "EMPRESA EXEMPLO LTDA");
    EXPECT_EQ(d->exibidos[1].mensagem, "Falha na transmissão\r\nTente novamente mais tarde.");
    EXPECT_TRUE(d->exibidos[1].simNao);
}

// ---------------------------------------------------------------- the shipped message table

TEST(TabelaMensagensDistribuida, CarregaSemCodigosRepetidos) {
    std::string texto = lerTextoTabela((fs::path(ZEZAV_PROGRAMA) / "TabelasBase24" / "mensagens.xml").string());
    ASSERT_FALSE(texto.empty());
    auto tabela = F_Mensagem::construirDeTexto(texto);
    ASSERT_TRUE(tabela);
    std::set<std::string> codigos;
    // The backslash before the last quote keeps the raw string from ending there, since a bracket
    // followed by a quote closes it. The codes are taken from the raw text, apart from the table's
    // own parser, so that each checks the other.
    std::regex cod(R"(Cod="([^"]*)\")");
    for (std::sregex_iterator it(texto.begin(), texto.end(), cod), fim; it != fim; ++it) {
        std::string c = (*it)[1];
        EXPECT_TRUE(std::regex_match(c, std::regex(R"(\d{6})"))) << c;
        EXPECT_TRUE(codigos.insert(c).second) << "código repetido: " << c;
        auto m = tabela->Item("M" + c);
        // Stops the test here, because the next line dereferences m.
        ASSERT_TRUE(m) << c;
        EXPECT_FALSE(m->Descricao().empty()) << c;
    }
    // Fails if the parser holds a row whose Cod the expression did not see, or drops one that it
    // did.
    EXPECT_EQ(static_cast<int>(codigos.size()), tabela->Count());
}

TEST(TabelaMensagensDistribuida, TodoCodigoUsadoNoFonteExiste) {
    std::string texto = lerTextoTabela((fs::path(ZEZAV_PROGRAMA) / "TabelasBase24" / "mensagens.xml").string());
    auto tabela = F_Mensagem::construirDeTexto(texto);
    ASSERT_TRUE(tabela);
    // Six-digit literals handed to the message service (also across a line break), and the
    // codes of the run-time error mapping.
    std::regex chamada(
        R"((exibeMensagemErro|obtemTextoMensagemErro|obterMensagemPorCodigo)\s*\(\s*"(\d{6})\")");
    // Applied to S_Mensagem.cpp alone, because a six-digit text returned anywhere else need not be
    // a message code. Codes put together at run time match neither expression and are not covered.
    std::regex retorno(R"(return\s+"(\d{6})\")");
    std::set<std::string> usados;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEZAV_FONTES) / "src")) {
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string fonte = teste::lerBytes(e.path());
        for (std::sregex_iterator it(fonte.begin(), fonte.end(), chamada), fim; it != fim; ++it)
            usados.insert((*it)[2]);
        if (e.path().filename() == "S_Mensagem.cpp")
            for (std::sregex_iterator it(fonte.begin(), fonte.end(), retorno), fim; it != fim; ++it)
                usados.insert((*it)[1]);
    }
    // Without this, a wrong source path or an expression that no longer matches the calls would
    // leave the set empty and the test would pass having checked nothing.
    EXPECT_FALSE(usados.empty());
    for (const auto& c : usados) EXPECT_TRUE(tabela->Item("M" + c)) << "código sem linha em mensagens.xml: " << c;
}

}  // namespace
