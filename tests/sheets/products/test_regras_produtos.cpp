// The product forms' rules as tables: the regime and qualification check of the registration
// forms, the removal confirmation of each sheet, the current row after a removal, and the
// calculation grid's columns - which content column each shows, the digits typed, the text
// stored and the text shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/products/ConfiguracaoProdutos.h"
#include "sheets/products/RegrasProdutos.h"

using namespace zezav;

namespace {

struct CasoRegime {
    const char* ficha;
    const char* codigo;
    const char* regime;
    const char* qualificacao;
    const char* mensagem;  // "" accepted
};

TEST(RegrasProdutos, RegimeEQualificacaoRecusamSoOsCodigosDaRegra) {
    const CasoRegime casos[] = {
        // Alcohol for fuel on 04A: refused under the non-cumulative regime alone.
        {"04A", "090100501", "1", "1", "040015"},
        {"04A", "090100502", "1", "1", "040015"},
        {"04A", "090100501", "2", "1", ""},
        {"04A", "090100502", "3", "1", ""},
        // ... whatever form the code comes in: the combo's number without zeros, the table's.
        {"04A", "90100501", "1", "1", "040015"},
        {"04A", "0901005-02", "1", "1", "040015"},
        // The same codes on 04B: "040060".
        {"04B", "090100501", "1", "1", "040060"},
        {"04B", "090100502", "1", "5", "040060"},
        {"04B", "090100501", "2", "1", ""},
        {"04B", "090100502", "3", "1", ""},
        // Immune paper and free-zone products on 04A: regime 3 or qualification 5.
        {"04A", "099900101", "3", "1", "040050"},
        {"04A", "099900201", "1", "5", "040050"},
        {"04A", "099900301", "2", "5", "040050"},
        {"04A", "099900401", "3", "2", "040050"},
        {"04A", "099900501", "3", "1", "040050"},
        {"04A", "099900101", "1", "1", ""},
        {"04A", "099900501", "2", "2", ""},
        // ... never on 04B.
        {"04B", "099900101", "3", "5", ""},
        // Regime 2: only the 040050 rule can refuse.
        {"04A", "090100501", "2", "5", ""},
        // Codes that are not the rule's codes, though their digits occur inside them: accepted.
        {"04A", "000000501", "1", "1", ""},
        {"04A", "000100501", "1", "1", ""},
        {"04A", "000900101", "3", "1", ""},
        {"04A", "090100503", "1", "1", ""},
        {"04A", "", "1", "1", ""},
        // The per-unit sheets check nothing.
        {"05A", "090100501", "1", "1", ""},
        {"05B", "099900101", "3", "5", ""},
        // A regime read as a number.
        {"04A", "090100501", " 1 ", "1", "040015"},
        {"04A", "090100501", "0", "1", ""},
    };
    for (const auto& c : casos) {
        const ValidacaoRegime v = validarProdutoPorRegime(c.ficha, c.codigo, c.regime, c.qualificacao);
        EXPECT_EQ(v.aceito, std::string(c.mensagem).empty()) << c.ficha << " " << c.codigo << " R" << c.regime;
        EXPECT_EQ(v.mensagem, c.mensagem) << c.ficha << " " << c.codigo << " R" << c.regime << " Q" << c.qualificacao;
    }
}

TEST(RegrasProdutos, CadaFichaPedeASuaConfirmacaoDeExclusao) {
    const struct {
        const char* ficha;
        const char* qualificacao;
        const char* mensagem;
    } casos[] = {
        {"04A", "1", "040020"}, {"04A", "5", "040030"}, {"04A", "2", "040030"}, {"04B", "1", "041020"},
        {"04B", "5", "041020"}, {"05A", "1", "050020"}, {"05A", "3", "050030"}, {"05B", "1", "051020"},
        {"05B", "4", "051020"}, {"09A", "1", ""},       {"", "1", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mensagemConfirmacaoExclusao(c.ficha, c.qualificacao), c.mensagem) << c.ficha << " Q" << c.qualificacao;
}

TEST(RegrasProdutos, LinhaAtualAposExclusaoEInclusao) {
    // The row that took the removed one's place; the new last row after the last; none left.
    const int casos[][3] = {{2, 3, 2}, {1, 3, 1}, {4, 3, 3}, {3, 2, 2}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& c : casos) EXPECT_EQ(linhaAtualAposExclusao(c[0], c[1]), c[2]) << c[0] << "/" << c[1];

    const std::vector<std::string> codigos = {"090100501", "090200101", "090500101"};
    EXPECT_EQ(linhaDoCodigo(codigos, "090200101"), 2);
    EXPECT_EQ(linhaDoCodigo(codigos, "090500101"), 3);
    EXPECT_EQ(linhaDoCodigo(codigos, "90100501"), 0);
    EXPECT_EQ(linhaDoCodigo({}, "090100501"), 0);

    EXPECT_TRUE(mostraProdutoAoMudarLinha(1));
    EXPECT_FALSE(mostraProdutoAoMudarLinha(0));
}

TEST(ColunasCalculoProdutos, CadaColunaDaGradeMostraASuaColunaDeConteudo) {
    using T = TipoColunaProduto;
    const auto& ad = configuracaoCalculo(VarianteProduto::AD);
    const auto& au = configuracaoCalculo(VarianteProduto::AU);
    // AD: sales, base, rate (%), computed amount in grid columns 2 to 5; AU: the unit in 2, then
    // sales, quantity, rate per unit, computed amount in 3 to 6.
    const T tiposAD[] = {T::Nenhum, T::Nenhum, T::Valor, T::Valor, T::AliquotaAD, T::Valor, T::Nenhum};
    const T tiposAU[] = {T::Nenhum, T::Nenhum, T::Nenhum, T::Valor, T::Quantidade, T::AliquotaAU, T::Valor};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(tipoColuna(ad, c), tiposAD[c]) << "AD " << c;
        EXPECT_EQ(tipoColuna(au, c), tiposAU[c]) << "AU " << c;
    }
    EXPECT_EQ(tipoColuna(ad, -1), T::Nenhum);
    EXPECT_EQ(ad.deslocamento + 1, 2);
    EXPECT_EQ(au.deslocamento + 1, 3);
    EXPECT_EQ(ad.colunas, 6);
    EXPECT_EQ(au.colunas, 7);
    EXPECT_EQ(ad.colunasGrade[2].titulo, "Receita de Vendas");
    EXPECT_EQ(au.colunasGrade[2].titulo, "Unidade de Medida");
    EXPECT_EQ(au.colunasGrade[6].titulo, "Valor Apurado");

    // Digits the key filter lets through, per kind.
    const struct {
        T tipo;
        int inteiros, decimais;
    } digitos[] = {{T::Valor, 12, 2}, {T::Quantidade, 9, 3}, {T::AliquotaAD, 3, 2}, {T::AliquotaAU, 3, 4}, {T::Nenhum, 0, 0}};
    for (const auto& d : digitos) {
        EXPECT_EQ(digitosInteiros(d.tipo), d.inteiros);
        EXPECT_EQ(digitosDecimais(d.tipo), d.decimais);
    }
}

TEST(ColunasCalculoProdutos, CadaParConheceSeusTributosECadastros) {
    const auto& ad = configuracaoCalculo(VarianteProduto::AD);
    const auto& au = configuracaoCalculo(VarianteProduto::AU);
    const struct {
        const ConfiguracaoCalculoProdutos* config;
        const char* ficha;
        const char* tributo;
        const char* cadastro;
    } casos[] = {
        {&ad, "09A", "PIS/Pasep", "04A"}, {&ad, "09B", "PIS/Pasep", "04B"}, {&ad, "19A", "Cofins", "04A"},
        {&ad, "19B", "Cofins", "04B"},    {&ad, "10A", "", ""},             {&au, "10A", "PIS/Pasep", "05A"},
        {&au, "10B", "PIS/Pasep", "05B"}, {&au, "20A", "Cofins", "05A"},    {&au, "20B", "Cofins", "05B"},
        {&au, "19B", "", ""},             {&au, "", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NomeTributo(*c.config, c.ficha), c.tributo) << c.ficha;
        EXPECT_EQ(fichaCadastroDoCalculo(*c.config, c.ficha), c.cadastro) << c.ficha;
    }
    EXPECT_EQ(configuracaoCalculoDaFicha("20B"), &au);
    EXPECT_EQ(configuracaoCalculoDaFicha("19A"), &ad);
    EXPECT_EQ(configuracaoCalculoDaFicha("04A"), nullptr);
    EXPECT_EQ(configuracaoCadastroDaFicha("05B"), &configuracaoCadastro(VarianteProduto::AU));
    EXPECT_EQ(configuracaoCadastroDaFicha("09A"), nullptr);
    EXPECT_EQ(configuracaoCadastro(VarianteProduto::AD).tipoControlador, 4);
    EXPECT_EQ(configuracaoCadastro(VarianteProduto::AU).tipoControlador, 5);
    EXPECT_EQ(ad.tipoControlador, 10);
    EXPECT_EQ(au.tipoControlador, 11);
}

TEST(ColunasCalculoProdutos, TextoDigitadoNormalizadoEArmazenadoPorColuna) {
    using T = TipoColunaProduto;
    const struct {
        const char* digitado;
        const char* normalizado;
    } normais[] = {{"", "0"}, {"   ", "0"}, {",", "0"}, {" , ", "0"}, {".5", "5"}, {".1.2,3", "12,3"},
                   {"12,5", "12,5"}, {"1.234,5", "1.234,5"}, {"0", "0"}};
    for (const auto& n : normais) EXPECT_EQ(normalizarTextoDigitado(n.digitado), n.normalizado) << n.digitado;

    const struct {
        T tipo;
        const char* texto;
        const char* armazenado;  // "-" refused
    } casos[] = {
        {T::Valor, "0", "0,00"},
        {T::Valor, "1234,5", "1234,50"},
        {T::Valor, "999999999999,99", "999999999999,99"},
        {T::Valor, "1234567890123", "-"},
        {T::Valor, "12a", "-"},
        {T::AliquotaAD, "12,5", "12,50"},
        {T::AliquotaAD, "1,657", "1,66"},
        {T::AliquotaAD, "0", "0,00"},
        {T::Quantidade, "3", "3,000"},
        {T::Quantidade, "12,3456", "12,346"},
        {T::AliquotaAU, "0,15", "0,1500"},
        {T::AliquotaAU, "12", "12,0000"},
        {T::AliquotaAU, "x", "-"},
        {T::Nenhum, "5", "-"},
    };
    for (const auto& c : casos) {
        const auto r = textoArmazenado(c.tipo, c.texto);
        EXPECT_EQ(r.value_or("-"), c.armazenado) << c.texto;
    }
}

TEST(ColunasCalculoProdutos, TextoExibidoPorColuna) {
    using T = TipoColunaProduto;
    const struct {
        T tipo;
        const char* valor;
        const char* exibido;
    } casos[] = {
        {T::Valor, "1234,5", "1.234,50"},
        {T::Valor, "1234567,89", "1.234.567,89"},
        {T::Valor, "0,00", "0,00"},
        {T::Valor, "-12,30", "-12,30"},
        // Past the pattern's length (dots aside) or no number: as it stands.
        {T::Valor, "1234567890123,45", "1234567890123,45"},
        {T::Valor, "123456789012,34", "123.456.789.012,34"},
        {T::Valor, "abc", "abc"},
        {T::Valor, "", ""},
        {T::Valor, "  ", "  "},
        {T::Quantidade, "3", "3,000"},
        {T::Quantidade, "1234,5", "1.234,500"},
        {T::AliquotaAD, "1,6500", "1,65"},
        {T::AliquotaAD, "12,5", "12,50"},
        {T::AliquotaAU, "0,15", "0,1500"},
        {T::AliquotaAU, "1234567,5", "1234567,5"},
        {T::Nenhum, "090100501 - Álcool", "090100501 - Álcool"},
    };
    for (const auto& c : casos) EXPECT_EQ(textoExibido(c.tipo, c.valor), c.exibido) << c.valor;
}

}  // namespace
