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

}  // namespace zezav
