#pragma once
// A test program that keeps one application object for all its tests starts each test from a clean
// guard of the questions, as the test starts where ctest runs it in a process of its own: the keys
// one test typed are not the user's previous inputs for the next one's questions.

#include <gtest/gtest.h>

#include "core/teclado/ui/GuardaPerguntaQt.h"

namespace zezav::teste {

class GuardaPerguntaLimpa : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { retirarGuardaPergunta(); }
};

// Registered once in each test program that includes this header.
inline const bool cGUARDA_PERGUNTA_LIMPA = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new GuardaPerguntaLimpa);
    return true;
}();

}  // namespace zezav::teste
