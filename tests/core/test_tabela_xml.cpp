// The common table reader: rows, names, texts, validity periods, and reading through the check.
#include <gtest/gtest.h>

#include "PastaProgramaTeste.h"
#include "core/TabelaXml.h"

namespace {

using namespace zezav;

// The row comes back with its attributes as written and its child elements looked up by local
// name, so the x: prefix of INICIO does not matter. A name the row lacks is treated two ways: a
// missing child gives an empty text, a missing attribute throws.
TEST(TabelaXml, RegrasDoDocumento) {
    DocumentoTabela d;
    ASSERT_TRUE(d.carregar("<T>\n <R Cod=\"01\"><DESC> Texto <b>com</b> parte </DESC><Desc>outro</Desc>"
                           "<x:INICIO xmlns:x=\"u\">01/2008</x:INICIO><DESC>último</DESC></R>\n"
                           " <R Cod=\"2\"/>\n</T>"));
    ASSERT_EQ(d.linhas().size(), 2u);
    const auto& r = d.linhas()[0];
    EXPECT_EQ(r.atributo("Cod"), "01");
    EXPECT_EQ(r.atributoInteiro("Cod"), 1);
    EXPECT_EQ(r.filho("DESC"), "último");  // the later one wins
    EXPECT_EQ(r.filho("INICIO"), "01/2008");  // local name
    EXPECT_EQ(r.filho("desc"), "");           // names are exact
    EXPECT_THROW(r.atributo("cod"), ErroTabela);
    EXPECT_THROW(d.linhas()[1].atributo("Grupo"), ErroTabela);

    // The repeated DESC above hides the first one, so mixed text needs a document of its own: the
    // words inside b are joined in place and the outer blanks trimmed.
    DocumentoTabela e;
    ASSERT_TRUE(e.carregar("<T><R><DESC> Texto <b>com</b> parte </DESC></R></T>"));
    EXPECT_EQ(e.linhas()[0].filho("DESC"), "Texto com parte");

    // Blanks between rows are accepted above, but a comment, an instruction or loose text under
    // the root refuses the whole document.
    for (const char* ruim : {"<T><!-- comentário --><R/></T>", "<T><?pi x?><R/></T>", "<T>texto<R/></T>",
                             "<T><R></T>", ""})
        EXPECT_FALSE(DocumentoTabela().carregar(ruim)) << ruim;
}

TEST(TabelaXml, AnoMesDeValidade) {
    // The result is year times 100 plus month: 01/2008 gives 2008 * 100 + 1 = 200801.
    EXPECT_EQ(converterAnoMesValidade("01/2008"), 200801);
    EXPECT_EQ(converterAnoMesValidade("12/2010"), 201012);
    EXPECT_EQ(converterAnoMesValidade(" 06/2009 "), 200906);
    for (const char* ruim : {"1/2008", "2008/01", "200801", "13/2008", "00/2008", "0a/2008", "01/208", ""})
        EXPECT_THROW(converterAnoMesValidade(ruim), ErroTabela) << ruim;
}

TEST(TabelaXml, LeituraPassaPelaVerificacao) {
    teste::PastaProgramaTeste p;
    const auto t = p.tabela("TipoLogradouro.xml");
    EXPECT_NE(lerTextoTabela(t.string()).find("Descrição 1"), std::string::npos);
    contextoTabelas().sessaoIniciada = true;
    // The companion is left as it was, so the added bytes alone break the check.
    teste::gravarBytes(t, teste::lerBytes(t) + "<!-- acrescentado -->\r\n");
    EXPECT_EQ(lerTextoTabela(t.string()), "");
    ASSERT_EQ(p.caixa->exibidas.size(), 1u);
    EXPECT_EQ(p.caixa->exibidas[0].texto, "Arquivo TipoLogradouro.xml corrompido!\r\nInstale novamente a aplicação.");
}

}  // namespace
