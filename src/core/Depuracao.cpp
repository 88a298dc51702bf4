/*
 * Routes trace labels to one process-wide destination, which starts out empty so that labels are
 * dropped until definirDestinoDepuracao sets one.
 */
#include "core/Depuracao.h"

namespace zezav {

namespace {
std::function<void(std::string_view)>& destino() {
    // Created on first use: a static Rastro already traces in its constructor, so this object
    // exists before it and outlives its closing label.
    static std::function<void(std::string_view)> d;
    return d;
}
}  // namespace

void depurar(std::string_view rotulo) {
    if (auto& d = destino()) d(rotulo);
}

long valorDepuracao() { return 0; }

std::function<void(std::string_view)> definirDestinoDepuracao(std::function<void(std::string_view)> novo) {
    auto anterior = std::move(destino());
    destino() = std::move(novo);
    return anterior;
}

// Label "X", number 5, description "falha" and source "zezav" give "X 5-falha - zezav".
std::string rotuloErro(std::string_view rotulo, long numero, std::string_view descricao, std::string_view fonte) {
    std::string r(rotulo);
    r += ' ';
    r += std::to_string(numero);
    r += '-';
    r += descricao;
    r += " - ";
    r += fonte;
    return r;
}

Rastro::Rastro(std::string nome) : mNome(std::move(nome)) { depurar(">>>>> " + mNome + " INÍCIO"); }
Rastro::~Rastro() { depurar("<<<<< " + mNome + " FIM"); }

}  // namespace zezav
