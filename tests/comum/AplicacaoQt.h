#pragma once
// The one Qt application of a test or benchmark program that has no main of its own.

#include <QApplication>

#include <string>

namespace zezav::teste {

// Made at the first call, with nome as the program's name, and never destroyed: it must outlive
// every static of the program.
inline QApplication& aplicacaoQt(const char* nome) {
    static std::string programa = nome;
    static int argc = 1;
    static char* argv[] = {programa.data(), nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace zezav::teste
