// A table update through the registry's file service reloads the table-backed services.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/PastaProgramaTeste.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/VerificacaoTabelas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Linha.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_TipoLogradouro.h"
#include "servicos/F_Servicos.h"

namespace {

using namespace zezav;

// Covers the messages alone, from version 1 on disk to version 2 from the update file; the test
// further down covers the other table-backed services and the order of their reloads.
TEST(RecargaTabelas, AtualizacaoRecarregaAsMensagens) {
    teste::PastaProgramaTeste p;
    ASSERT_TRUE(verificarTabelasNaPartida());
    F_Servicos().inicializarServicos();
    // The instance is taken once and asked again after the update. Finding version 2 in it shows
    // that the service was reloaded in place, so code that already holds it sees the new texts.
    auto mensagem = F_Servicos().Mensagem();
    EXPECT_NE(mensagem->obtemTextoMensagemErro("000010").find("versão 1"), std::string::npos);

    std::vector<std::string> elementos;
    // The update file carries one element per registered table, in the order of Tabelas::todas(),
    // each made from a version 2 source that is first prepared into the table's bytes.
    for (const auto& t : Tabelas::todas()) {
        std::string bytes, erro;
        Tabelas::prepararTabela(teste::fonteTabela(t.arquivo, "2"), bytes, erro);
        elementos.push_back(Tabelas::elementoDaTabela(bytes, t.elemento, erro));
    }
    // The compilation type comes from the running context instead of a literal, so the header is
    // built for the same type the program under test works with.
    const std::string cabecalho = Tabelas::montarCabecalho("VERIRUZ24", "15/01/2027", "   ", contextoTabelas().tipoCompilacao);
    const auto caminho = p.pasta() / "NovasTabelas.xml";
    teste::gravarBytes(caminho, Tabelas::montarArquivoAtualizacao(cabecalho, "Nova versão", elementos));
    ASSERT_TRUE(F_Servicos().Arquivo()->atualizarTabelasBase(caminho.string()));
    EXPECT_NE(mensagem->obtemTextoMensagemErro("000010").find("versão 2"), std::string::npos);
    // The slots are shared by every F_Servicos, so they are emptied here; otherwise the next test
    // would start with services that were loaded from this test's folder.
    F_Servicos().finalizarServicos();
}

// Sources of the tables whose services the test reads, each carrying the version mark in a
// text the service hands out; every other table gets the small source of the fixture.
std::string fonte(std::string_view arquivo, const std::string& v) {
    const std::string decl = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n";
    // These two start from the structure tests' own files, because a sheet needs its lines and
    // attributes to load. The mark goes right after the first occurrence of the chosen text,
    // turning "Ficha 06A" into "Ficha 06A versão 1". Those files must therefore keep that text, in
    // the sheet and line read below.
    if (arquivo == "Fichas.xml" || arquivo == "Linhas.xml") {
        std::string texto = teste::lerBytes(std::string(ZEZAV_FONTES) + "/tests/model/estrutura/" + std::string(arquivo));
        const std::string alvo = arquivo == "Fichas.xml" ? "<TELA>Ficha 06A" : "<TELA>Receita";
        texto.insert(texto.find(alvo) + alvo.size(), " versão " + v);
        return texto;
    }
    if (arquivo == "ProdutosADContribuinte.xml")
        return decl + "<P>\n<PRODUTO Cod=\"200000001\" Grupo=\"Bebidas\" TipoAliquota=\"AD\"><DESCRICAO>Água versão " + v +
               "</DESCRICAO><PIS>2,5</PIS><COFINS>11,9</COFINS><INICIO>07/2008</INICIO><FIM></FIM></PRODUTO>\n</P>\n";
    if (arquivo == "NaturezasJuridicas.xml")
        return decl + "<N>\n<NATUREZA Grupo=\"2\" Cod=\"2062\"><DESC>Limitada versão " + v +
               "</DESC><INICIO>01/2008</INICIO><FIM></FIM></NATUREZA>\n</N>\n";
    // Written with code "01" and read below with code "1". Its origin must match the description
    // in the origin table's source, so the two texts change together.
    if (arquivo == "TipoCredito.xml")
        return decl + "<T>\n<TIPO Cod=\"01\" Origem=\"Mercado Interno\" RegimeApuracao=\"Não-Cumulativo\"><DESCRICAO>Aquisições versão " +
               v + "</DESCRICAO><SELECAO>MI</SELECAO><PIS><J Cod=\"2008\" MesInicial=\"1\" MesFinal=\"12\"/></PIS></TIPO>\n</T>\n";
    // Carries no version mark, because the credit service is read below through the description of
    // the credit type only.
    if (arquivo == "OrigemCredito.xml")
        return decl + "<O>\n<O Cod=\"01\"><DESCRICAO>Mercado Interno</DESCRICAO></O>\n</O>\n";
    if (arquivo == "TipoLogradouro.xml")
        return decl + "<T>\n<T Cod=\"1\"><DESCRICAO>Avenida versão " + v + "</DESCRICAO></T>\n</T>\n";
    if (arquivo == "CodigoReceita.xml")
        return decl + "<R>\n<R Cod=\"5952\"><DESCRICAO>Retenção versão " + v + "</DESCRICAO></R>\n</R>\n";
    return teste::fonteTabela(arquivo, v);
}

bool contem(const std::string& texto, const std::string& marca) { return texto.find(marca) != std::string::npos; }

TEST(RecargaTabelas, AtualizacaoAlcancaOsServicosNaOrdemDasRecargas) {
    teste::PastaProgramaTeste p;
    // Lays out this test's own version 1 tables before the startup check, so that the check and
    // the services created after it read them.
    for (const auto& t : Tabelas::todas())
        teste::disporTabela(p.tabela(t.arquivo), fonte(t.arquivo, "1"), contextoTabelas().cabecalho());
    const bool verificadas = verificarTabelasNaPartida();
    // Reports whatever the startup check displayed before the assertion below ends the test, so a
    // refused table appears with its message and not just as a false result.
    for (const auto& m : p.caixa->exibidas) ADD_FAILURE() << m.texto;
    ASSERT_TRUE(verificadas);
    F_Servicos().inicializarServicos();
    F_Servicos r;

    // What each service hands out, read through the registry's instances. The profile
    // service keeps nothing of its own to reload, so there is nothing of it to read.
    struct Leitura {
        // The kind of reload that must refresh this reading; its position in the enumeration
        // decides which version is expected at each stage.
        RecargaTabela recarga;
        const char* servico;
        // Asks the service again on every call instead of keeping an object, since an object
        // fetched before the reload could still show the old text.
        std::function<std::string()> ler;
    };
    const std::vector<Leitura> leituras = {
        {RecargaTabela::Linhas, "S_Linha", [&] { return r.Linhas()->obterLinhasDaFicha("06A")->Item(1)->Tela(); }},
        {RecargaTabela::Fichas, "S_Ficha", [&] { return r.Ficha()->ObterNovaFichaPorNumero("06A")->Tela(); }},
        {RecargaTabela::Produtos, "S_Produto",
         [&] { return r.Produto()->obterProdutoADContribuintePorCodigo("200000001")->Descricao(); }},
        {RecargaTabela::NaturezaAtividadeRegime, "S_CNPJ",
         [&] { return r.CNPJ()->obtemNaturezaJuridicaPorCodigo("2062")->Descricao(); }},
        {RecargaTabela::OrigemTipoCredito, "S_Credito", [&] { return r.Credito()->obterTipoCreditoPorCodigo("1")->Descricao(); }},
        {RecargaTabela::TipoLogradouro, "S_TipoLogradouro",
         [&] { return r.TipoLogradouro()->obterTodosTipoLogradouro()->Item(1)->Nome(); }},
        {RecargaTabela::Mensagens, "S_Mensagem", [&] { return r.Mensagem()->obtemTextoMensagemErro("000010"); }},
        {RecargaTabela::Receita, "S_Receita", [&] { return r.Receita()->obterReceitaPorCodigo("5952")->Descricao(); }},
    };
    // Confirms the starting point: without version 1 in every reading, finding version 2 later
    // would prove nothing.
    for (const auto& l : leituras) ASSERT_TRUE(contem(l.ler(), "versão 1")) << l.servico << ": " << l.ler();

    // After the reloads of each kind, in the order the update calls them, the services of
    // that kind and of the kinds before it read the new tables and the others still hold
    // the old ones.
    std::map<RecargaTabela, std::vector<std::string>> vistoApos;
    // Registers one more routine for every kind, the profile's included, after the services have
    // been initialized. The kind is captured by value because it changes with each turn; the
    // readings and the map are captured by reference and must exist until the update has run.
    for (int k = static_cast<int>(RecargaTabela::Linhas); k <= static_cast<int>(RecargaTabela::Receita); ++k) {
        const auto qual = static_cast<RecargaTabela>(k);
        r.Arquivo()->registrarRecarga(qual, [&, qual] {
            for (const auto& l : leituras) vistoApos[qual].push_back(l.ler());
        });
    }

    std::vector<std::string> elementos;
    for (const auto& t : Tabelas::todas()) {
        std::string bytes, erro;
        Tabelas::prepararTabela(fonte(t.arquivo, "2"), bytes, erro);
        elementos.push_back(Tabelas::elementoDaTabela(bytes, t.elemento, erro));
    }
    const std::string cabecalho = Tabelas::montarCabecalho("VERIRUZ24", "15/01/2027", "   ", contextoTabelas().tipoCompilacao);
    const auto caminho = p.pasta() / "NovasTabelas.xml";
    teste::gravarBytes(caminho, Tabelas::montarArquivoAtualizacao(cabecalho, "Nova versão", elementos));
    ASSERT_TRUE(r.Arquivo()->atualizarTabelasBase(caminho.string()));

    // Nine kinds for eight readings: the profile's kind has no reading of its own, yet its stage
    // must still be reached.
    ASSERT_EQ(vistoApos.size(), 9u);
    for (const auto& [qual, vistos] : vistoApos)
        for (std::size_t i = 0; i < leituras.size(); ++i) {
            // The expectation accumulates along the enumeration. After the first kind, Linhas,
            // only S_Linha should show version 2; after the last, Receita, all eight readings
            // should.
            const bool recarregado = static_cast<int>(leituras[i].recarga) <= static_cast<int>(qual);
            EXPECT_TRUE(contem(vistos[i], recarregado ? "versão 2" : "versão 1"))
                << leituras[i].servico << " após as recargas " << static_cast<int>(qual) << ": " << vistos[i];
        }
    // Ends the registry's hold on the file service while the locals captured by the registered
    // routines still exist.
    F_Servicos().finalizarServicos();
}

}  // namespace
