#pragma once
// The mod-11 check digit shared by company and person numbers and receipt numbers.
//
// Positions are 1-based. Only decimal digits count: a text with any other character among the
// positions the rule reads (a letter, a blank) is never a valid number, and a position past
// the end of the text is missing, not zero.

#include <string>
#include <string_view>

namespace zezav {

// Tests the check digit at position posicao of valor. From posicao leftwards to position 1
// each digit is weighted, 1 at posicao, growing by 1 at each step and going back to 2 when it
// would exceed pesoMaximo; the digit is right when the sum is divisible by 11, or when the
// remainder is 1 and the digit at posicao is 0. False when a character read is not a digit.
bool TestaDVMod11(std::string_view valor, int posicao, int pesoMaximo);

// The check digit that belongs at position posicao: positions posicao-1 down to 1 weighted 2,
// 3, ... (back to 2 past pesoMaximo); with r the sum mod 11 the digit is 11 - r, 0 when r is 0
// or 1. Empty text when a character read is not a digit or the text is too short.
std::string calcularDVMod11(std::string_view valor, int posicao, int pesoMaximo);

// A ten-digit receipt number (the delivery file's running check value) followed by its two
// check digits: the first over positions 1 to 10 (weights up to 11), the second over the eleven
// characters (weights up to 12). Empty when the number holds a character that is not a digit.
std::string CalculaDVRecibo(std::string_view numero);
// The fourteen-character number of the late-delivery penalty notice: "6", the ten digits of the
// receipt number in the program's own order, the thirteenth character of the CNPJ and two
// check digits (weights up to 13, then up to 14). Empty when a character is not a digit.
std::string gerarNumeroNotificacao(std::string_view numeroRecibo, std::string_view cnpj);

}  // namespace zezav
