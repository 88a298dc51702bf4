/*
 * Exercises a keyed, one-based collection: adding, looking up and removing by key or position,
 * inserting at a position, and a separate list of product-credit keys. Several cases start from
 * the three items abc() builds and compare the joined key string, which shows both which keys
 * remain and their order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Colecao.h"

using zezav::Colecao;

namespace {

Colecao<std::string> abc() {
    Colecao<std::string> c;
    c.Add("A", "KA");
    c.Add("B", "KB");
    c.Add("C", "KC");
    return c;
}

TEST(Colecao, ChavesEPosicoes) {
    auto c = abc();
    EXPECT_EQ(c.RegistroChaves(), "|KA||KB||KC|");
    EXPECT_EQ(c.Item(2), "B");
    EXPECT_EQ(c.Item("KC"), "C");
    EXPECT_EQ(c.Item("kc"), "");  // keys are case-sensitive; absent reads as nothing
    EXPECT_EQ(c.Item("XX"), "");
    // A position past the end throws, while an absent key just gives an empty value.
    EXPECT_THROW(c.Item(4), std::out_of_range);
    // Removal closes the gap: C moves from position 3 to 2.
    c.Remove(2);
    EXPECT_EQ(c.RegistroChaves(), "|KA||KC|");
    EXPECT_EQ(c.Item(2), "C");
    c.Remove("KC");
    EXPECT_EQ(c.RegistroChaves(), "|KA|");
    c.Remove("KZ");  // absent: nothing happens
    c.Remove(7);     // out of range: nothing happens
    EXPECT_EQ(c.Count(), 1);
}

TEST(Colecao, TextoNumericoEhPosicao) {
    Colecao<int> c;
    for (int i = 1; i <= 12; ++i) c.Add(i * 10);
    // No item has a key here, so the text "12" is taken as position 12, holding 12 * 10.
    EXPECT_EQ(c.Item("12"), 120);
    c.Remove("1");
    EXPECT_EQ(c.Item(1), 20);
}

TEST(Colecao, ChaveRepetidaRecusada) {
    auto c = abc();
    c.Add("X", "KB");
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.RegistroChaves(), "|KA||KB||KC|");
    EXPECT_EQ(c.Item("KB"), "B");
}

TEST(Colecao, AddOrdenado) {
    auto c = abc();
    // D takes position 2 and pushes B and C along; lookups by key still find them.
    c.AddOrdenado("D", "KD", 2);
    EXPECT_EQ(c.RegistroChaves(), "|KA||KD||KB||KC|");
    EXPECT_EQ(c.Item(2), "D");
    EXPECT_EQ(c.Item("KD"), "D");
    EXPECT_EQ(c.Item("KB"), "B");
    c.AddOrdenado("E", "KD", 1);  // repeated key: refused
    c.AddOrdenado("F", "KF", 9);  // position out of range: refused
    EXPECT_EQ(c.Count(), 4);

    Colecao<std::string> um;
    um.Add("A", "KA");
    um.AddOrdenado("D", "KD", 1);
    EXPECT_EQ(um.RegistroChaves(), "|KD||KA|");
}

TEST(Colecao, ChavesProdutoCredito) {
    auto c = abc();
    c.atribuiChaveProdutoCredito("P1", true);
    c.atribuiChaveProdutoCredito("P1", true);
    EXPECT_EQ(c.obtemChaveProdutoCredito(), "|P1||P1|");
    // Repeats are kept here, unlike in Add, and one false call drops both.
    c.atribuiChaveProdutoCredito("P1", false);
    EXPECT_EQ(c.obtemChaveProdutoCredito(), "");
    EXPECT_EQ(c.Count(), 3);
}

TEST(Colecao, ObjetosSaoCompartilhados) {
    Colecao<std::shared_ptr<int>> c;
    auto p = std::make_shared<int>(5);
    c.Add(p, "K");
    EXPECT_EQ(c.Item("K").get(), p.get());
    EXPECT_EQ(c.Item("Z"), nullptr);
}

}  // namespace
