/*
 * Checks the text helpers with fixed inputs: conversion between Windows-1252 and UTF-8, padding
 * and cutting by character, replacement of substrings, and CRC-32 check values written as ten
 * digits. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "core/Texto.h"
#include "core/ValorVerificacao.h"

namespace {

TEST(Windows1252, TodosOsBytesVoltamIguais) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    std::string utf8 = zezav::deWindows1252(bytes);
    // All 256 bytes must become one character each, even those the code page leaves undefined, or
    // the way back could not be lossless.
    EXPECT_EQ(zezav::contarCaracteres(utf8), 256u);
    EXPECT_EQ(zezav::paraWindows1252(utf8), bytes);
}

TEST(Windows1252, CaracteresConhecidosESubstituto) {
    EXPECT_EQ(zezav::paraWindows1252("Produção – €"), "Produ\xE7\xE3o \x96 \x80");
    EXPECT_EQ(zezav::deWindows1252("Produ\xE7\xE3o"), "Produção");
    EXPECT_EQ(zezav::paraWindows1252("a\u4E2Db"), "a?b");     // outside the code page
    EXPECT_EQ(zezav::paraWindows1252("a\xC3"), "a?");         // cut UTF-8 sequence
    EXPECT_EQ(zezav::paraWindows1252("\xFF" "x"), "?x");      // invalid byte
}

TEST(Largura, CaracteresNaoBytes) {
    EXPECT_EQ(zezav::ajustarLargura("ação", 6), "ação  ");
    // The cut falls after two characters, which are three bytes in UTF-8; counting bytes would
    // split the ç.
    EXPECT_EQ(zezav::ajustarLargura("ação", 2), "aç");
    EXPECT_EQ(zezav::ajustarLargura("12", 5, '0', true), "00012");
    EXPECT_EQ(zezav::maiusculas("ação é çedilha"), "AÇÃO É ÇEDILHA");
    EXPECT_EQ(zezav::aparar("  x y\t"), "x y");
}

TEST(ValorVerificacao, Crc32DezDigitosEEncadeado) {
    // CRC-32 of "123456789" is 0xCBF43926 = 3421780262.
    EXPECT_EQ(zezav::formatarValorVerificacao(zezav::crc32Bytes("123456789")), "3421780262");
    EXPECT_EQ(zezav::formatarValorVerificacao(zezav::crc32Bytes("")), "0000000000");
    // The second argument continues an earlier CRC, so text may be fed in pieces.
    EXPECT_EQ(zezav::crc32Bytes("6789", zezav::crc32Bytes("12345")), zezav::crc32Bytes("123456789"));
    // The check value is taken over the Windows-1252 bytes, not the UTF-8 ones.
    EXPECT_EQ(zezav::valorVerificacaoTexto("ç"), zezav::formatarValorVerificacao(zezav::crc32Bytes("\xE7")));
}

TEST(Texto, SubstituirTodos) {
    EXPECT_EQ(zezav::substituirTodos("a##b####c", "##", " - "), "a - b -  - c");
    // What the replacement brings in is not searched again.
    EXPECT_EQ(zezav::substituirTodos("x#y", "#", "##"), "x##y");
    EXPECT_EQ(zezav::substituirTodos("abc", "", "-"), "abc");
}

}  // namespace
