// The readings every import check shares, the numeric field check and the record reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "import/ArquivoImportacao.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"

namespace {

using namespace zezav;

// Offsets count from 0 and the length is cut to what the record still holds: in these 8
// characters, offset 6 with length 14 leaves "01". Offset 8 is the end itself and 500 lies beyond
// it, where a bare std::string::substr would throw, so a short record reads as empty fields.
TEST(LeiturasImportacao, CampoNuncaPassaDoFim) {
    const std::string r = "R07A0501";
    EXPECT_EQ(campoRegistro(r, 4, 2), "05");
    EXPECT_EQ(campoRegistro(r, 6, 14), "01");
    EXPECT_EQ(campoRegistro(r, 8, 14), "");
    EXPECT_EQ(campoRegistro(r, 500, 14), "");
    EXPECT_EQ(campoRegistro("", 0, 4), "");
}

// The strict reading: blanks around the text are ignored, then one minus sign may stand directly
// before the digits, and nothing but digits may follow. A tab does not count as a blank, and a
// blank after the sign or among the digits refuses the text.
TEST(LeiturasImportacao, TextoNumerico) {
    struct Caso {
        std::string texto;
        bool numerico;
    };
    const std::vector<Caso> casos = {
        {"00000000000000", true},   {"-0000000000001", true}, {"  123  ", true},  {"7", true},
        {"", false},                {"   ", false},           {"-", false},       {"- 1", false},
        {"+1", false},              {"00000000001,00", false}, {"00000000001.00", false},
        {"1E5", false},             {"0000 000000001", false}, {"12-", false},    {"0000000000001A", false},
        {"\t1", false},             {"1.000", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ehTextoNumerico(c.texto), c.numerico) << '"' << c.texto << '"';
}

TEST(LeiturasImportacao, ValorNumerico) {
    // The value reading skips blanks wherever they stand: a stray blank among the digits never
    // turns an amount into zero.
    EXPECT_EQ(lerValorNumerico("00000 00000001"), lerValorNumerico("1"));
    // The equality above would also hold if both texts read as zero; this line rules that out.
    EXPECT_FALSE(lerValorNumerico("00000 00000001").zero());
    struct Caso {
        std::string texto;
        bool zero;
    };
    // Looser than ehTextoNumerico: a text without a leading number reads as zero instead of
    // failing, so zero alone does not prove the field was well formed. There is no exponent: "1E5"
    // stops at the E and gives 1, "0E5" gives 0. In "  -  12" the blanks after the sign are
    // skipped too, giving -12.
    const std::vector<Caso> zeros = {
        {"00000000000000", true}, {"-0000000000000", true}, {"              ", true}, {"", true},
        {"ABC", true},            {"00000000001,00", false}, {"0000000000000A", true}, {"1E5", false},
        {"0E5", true},            {"  -  12", false},       {".", true},              {"0.000", true},
        {"0.001", false},         {"12345678901ABC", false},
    };
    for (const auto& c : zeros) EXPECT_EQ(lerValorNumerico(c.texto).zero(), c.zero) << '"' << c.texto << '"';

    // Order follows the signed value, not the text: -100 is below -99, though its digits compare
    // higher.
    EXPECT_LT(lerValorNumerico("00000000000099"), lerValorNumerico("00000000000100"));
    EXPECT_LT(lerValorNumerico("-0000000000100"), lerValorNumerico("-0000000000099"));
    EXPECT_LT(lerValorNumerico("-1"), lerValorNumerico("0"));
    EXPECT_EQ(lerValorNumerico("00001.50"), lerValorNumerico("1.5"));
    EXPECT_LT(lerValorNumerico("1.49"), lerValorNumerico("1.5"));
    // A signed zero must equal the plain one, or a zero amount written with a minus would count as
    // a difference.
    EXPECT_EQ(lerValorNumerico("-0"), lerValorNumerico("0"));
    // The reading stops at the first character that cannot continue a number.
    EXPECT_EQ(lerValorNumerico("2009012/"), lerValorNumerico("2009012"));
    // The point is the decimal mark, the comma is not: reading ends at the comma and the decimals
    // after it are dropped.
    EXPECT_EQ(lerValorNumerico("00000000001,00"), lerValorNumerico("1"));
    // Any size, exactly.
    EXPECT_LT(lerValorNumerico(std::string(40, '9')), lerValorNumerico("1" + std::string(40, '0')));
}

// A code matches only as a whole item between bars. A plain substring search would find "2" inside
// "02" and "200" inside "2002". An empty code belongs to no list.
TEST(LeiturasImportacao, Listas) {
    EXPECT_TRUE(pertenceLista("|01|02|03|", "02"));
    EXPECT_FALSE(pertenceLista("|01|02|03|", "2"));
    EXPECT_FALSE(pertenceLista("|2002|2003|", "200"));
    EXPECT_FALSE(pertenceLista("|01|02|", ""));
    EXPECT_TRUE(pertenceLista("|1|4|5|", "4"));
}

class CampoNumericoTeste : public ::testing::Test {
protected:
    // The body runs after the members are built, so the message service is created while programa
    // already exists. The tests read the code of the message each item carries.
    CampoNumericoTeste() { p.ServicoMensagem(std::make_shared<S_Mensagem>()); }
    teste::ProgramaDistribuido programa;
    P_DemonstrativoImportacao p;
    E_ListaPendenciasImportacao lista;
};

TEST_F(CampoNumericoTeste, Casos) {
    struct Caso {
        std::string valor;
        int largura;
        bool passa;
    };
    // Width 0 selects the 14 characters of an amount field; another number is the exact width
    // wanted. The width is measured after trimming, so "1 " fails for width 2 although it fills
    // both positions.
    const std::vector<Caso> casos = {
        {"00000000000000", 0, true},
        {"-0000000000000", 0, true},          // the sign counts in the width
        {"-1234567890123", 0, true},
        {std::string(14, ' '), 0, false},     // not numeric
        {"", 0, false},
        {"   00000000001", 0, false},         // numeric, 11 characters once trimmed
        {"0000000000000A", 0, false},
        {"00000000001,00", 0, false},         // a separator never passes, whatever the locale
        {"000000001", 9, true},
        {"00000001", 9, false},
        {"12", 2, true},
        {"1 ", 2, false},
        {"0000000", 7, true},
        {"2009", 4, true},
    };
    for (const auto& c : casos) {
        // A new list for each case keeps the expected count at 0 or 1; a shared one would carry
        // items over from earlier refusals.
        E_ListaPendenciasImportacao l;
        EXPECT_EQ(p.validarCampoNumericoImportacao(c.valor, 9, "R15B", "04", l, c.largura), c.passa)
            << '"' << c.valor << "\" " << c.largura;
        ASSERT_EQ(l.QuantidadePendencias(), c.passa ? 0 : 1);
        if (!c.passa) {
            // Items are numbered from 1.
            const auto& item = l.Pendencias().Item(1);
            EXPECT_EQ(item->Mensagem()->codigo(), "900140");
            EXPECT_EQ(item->Registro(), 9);
            EXPECT_EQ(item->TipoRegistro(), "R15B");
            EXPECT_EQ(item->OrdemCampo(), "04");
        }
    }
}

// The three calls share one list: each refusal appends its item, and the accepted field between
// them neither adds one nor clears the first.
TEST_F(CampoNumericoTeste, DoisCamposFalhosDaoDoisItensNaOrdem) {
    EXPECT_FALSE(p.validarCampoNumericoImportacao("ABC", 4, "R07A", "05", lista, 0));
    EXPECT_TRUE(p.validarCampoNumericoImportacao("00000000000000", 4, "R07A", "06", lista, 0));
    EXPECT_FALSE(p.validarCampoNumericoImportacao("", 4, "R07A", "07", lista, 0));
    ASSERT_EQ(lista.QuantidadePendencias(), 2);
    EXPECT_EQ(lista.Pendencias().Item(1)->OrdemCampo(), "05");
    EXPECT_EQ(lista.Pendencias().Item(2)->OrdemCampo(), "07");
}

TEST(ArquivoImportacao, RegistrosTerminadosPorCrLfAteALinhaVazia) {
    struct Caso {
        std::string texto;
        std::vector<std::string> registros;
    };
    const std::vector<Caso> casos = {
        {"", {}},
        {"SEM FIM DE LINHA", {}},                            // a line without CR LF is no record
        {"A\r\nB\r\nC", {"A", "B"}},                         // the last line has no CR LF
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\n\r\nC\r\n", {"A"}},                           // nothing after the first empty line
        {"\r\nA\r\n", {}},
        {"A\nB\r\nC\rD\r\n", {"A\nB", "C\rD"}},              // only CR LF ends a record
    };
    for (const auto& c : casos) {
        ArquivoImportacao a(c.texto);
        // The count must match before the loop below indexes the expected records with it.
        ASSERT_EQ(a.Quantidade(), static_cast<int>(c.registros.size())) << c.texto;
        for (int i = 0; i < a.Quantidade(); ++i) EXPECT_EQ(a.Registro(i + 1), c.registros[i]);
        // Records are numbered from 1, and a number just outside the range gives an empty text.
        // With no records at all, both 0 and 1 are outside.
        EXPECT_EQ(a.Registro(0), "");
        EXPECT_EQ(a.Registro(a.Quantidade() + 1), "");
        EXPECT_FALSE(a.ExcedeLimite());
    }
}

TEST(ArquivoImportacao, LimiteDeRegistros) {
    std::string texto;
    for (int i = 0; i < ArquivoImportacao::cMAXIMO_REGISTROS; ++i) texto += "R\r\n";
    ArquivoImportacao noLimite(texto);
    EXPECT_EQ(noLimite.Quantidade(), ArquivoImportacao::cMAXIMO_REGISTROS);
    // The limit is inclusive: exactly cMAXIMO_REGISTROS records are still accepted.
    EXPECT_FALSE(noLimite.ExcedeLimite());
    ArquivoImportacao alem(texto + "R\r\nR\r\n");
    EXPECT_TRUE(alem.ExcedeLimite());
    // A copy keeps its records.
    ArquivoImportacao copia = noLimite;
    EXPECT_EQ(copia.Registro(2), "R");
}

TEST(ArquivoImportacao, LeOsBytesDoArquivo) {
    teste::ProgramaTemporario programa;
    const std::string caminho = programa.caminho("entrada.dec");
    // The literal is split after \xC7 because the A that follows is a hexadecimal digit and would
    // be taken into the escape.
    teste::gravarBytes(caminho, std::string("CABE\xC7") + "ALHO\r\nR01 \r\n");
    ArquivoImportacao a;
    ASSERT_TRUE(a.ler(caminho));
    ASSERT_EQ(a.Quantidade(), 2);
    EXPECT_EQ(a.Registro(1), std::string("CABE\xC7") + "ALHO");  // bytes as the file holds them
    // The same object held two records; a failed read must empty it, so that records of the
    // previous file are not taken for those of the missing one.
    EXPECT_FALSE(a.ler(programa.caminho("ausente.dec")));
    EXPECT_EQ(a.Quantidade(), 0);
}

}  // namespace
