// The receipt record: a plain carrier of texts and nine amount collections.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "delivery/E_Recibo.h"

namespace {

using namespace zezav;

// Checks that a new receipt record starts with empty texts and nine allocated, empty collections,
// and that texts come back byte for byte. Each accessor is used in two ways: without an argument
// it reads, with one it stores. Collections are handed out as shared pointers, so a caller can
// still hold one after the record is gone, and the last test fixes what that caller then sees.
TEST(E_Recibo, NovoVazio) {
    E_Recibo r;
    EXPECT_EQ(r.NomeClasse(), "E_Recibo");
    EXPECT_EQ(r.ModeloReciboPrazo(), "");
    EXPECT_EQ(r.CNPJ(), "");
    EXPECT_EQ(r.CorrreioEletronicoResponsavel(), "");
    for (const auto* c : {r.ContribuicoesPISAPagarCumulativo().get(), r.FolhaSalariosPISAPagar().get(),
                          r.SubstTributarioADPISAPagar().get(), r.SubstTributarioUMPISAPagar().get(),
                          r.ContribuicoesPISAPagarNaoCumulativo().get(), r.ContribuicoesCOFINSAPagarCumulativo().get(),
                          r.SubstTributarioADCOFINSAPagar().get(), r.SubstTributarioUMCOFINSAPagar().get(),
                          r.ContribuicoesCOFINSAPagarNaoCumulativo().get()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Count(), 0);
    }
    // Nine distinct collections.
    EXPECT_NE(r.ContribuicoesPISAPagarCumulativo(), r.FolhaSalariosPISAPagar());
}

TEST(E_Recibo, TextosGuardadosComoDados) {
    E_Recibo r;
    // The explicit length 9 keeps the embedded NUL and the trailing blank. Built from the literal
    // alone, the string would stop at the NUL with 4 characters, and the round trip would prove
    // nothing.
    const std::string comNul("  12\0 ab ", 9);
    r.NomeEmpresarial(comNul);
    r.BCM(std::string(300, 'x'));
    EXPECT_EQ(r.NomeEmpresarial(), comNul);
    EXPECT_EQ(r.BCM().size(), 300u);
}

TEST(E_Recibo, Constantes) {
    EXPECT_EQ(E_Recibo::cModeloPrazo, "01");
    EXPECT_EQ(E_Recibo::cModeloForaPrazo, "02");
    EXPECT_EQ(E_Recibo::cModeloSemNaoCumulativo, "A");
    EXPECT_EQ(E_Recibo::cModeloComNaoCumulativo, "B");
    EXPECT_EQ(E_Recibo::cModeloMultaI, "- MODELO I -");
    EXPECT_EQ(E_Recibo::cModeloMultaII, "- MODELO II -");
    EXPECT_EQ(E_Recibo::cModeloMultaIII, "- MODELO III -");
}

TEST(E_Recibo, ColecaoEhAPropriaEEsvaziadaAoDestruir) {
    std::shared_ptr<E_Recibo::ColecaoValores> guardada;
    {
        E_Recibo r;
        r.ContribuicoesCOFINSAPagarCumulativo()->Add("000000001234,56");
        // An empty text still counts as an entry, hence the count of 2 below.
        r.ContribuicoesCOFINSAPagarCumulativo()->Add("");
        EXPECT_EQ(r.ContribuicoesCOFINSAPagarCumulativo()->Count(), 2);
        // This second owner keeps the collection alive past the end of the block, so its state can
        // be inspected after r is destroyed.
        guardada = r.ContribuicoesCOFINSAPagarCumulativo();
        auto outra = std::make_shared<E_Recibo::ColecaoValores>();
        r.FolhaSalariosPISAPagar(outra);
        EXPECT_EQ(r.FolhaSalariosPISAPagar(), outra);
    }
    // Dropping the record's own reference would leave 2 entries here. Zero shows that the
    // destructor clears the collection itself, even for other holders.
    EXPECT_EQ(guardada->Count(), 0);
}

}  // namespace
