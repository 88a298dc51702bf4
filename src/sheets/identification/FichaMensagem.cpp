/*
 * Holds the single maker of message windows, which definirCriadorFichaMensagem swaps and
 * criarFichaMensagem calls, and builds the text for a sheet without products.
 */
#include "sheets/identification/FichaMensagem.h"

namespace zezav {

namespace {

CriadorJanelaFichaMensagem& criador() {
    // Created on first use, so a maker can be set even during another file's static
    // initialisation.
    static CriadorJanelaFichaMensagem c;
    return c;
}

}  // namespace

CriadorJanelaFichaMensagem definirCriadorFichaMensagem(CriadorJanelaFichaMensagem novo) {
    auto anterior = std::move(criador());
    criador() = std::move(novo);
    return anterior;
}

std::unique_ptr<IJanelaFichaMensagem> criarFichaMensagem() { return criador() ? criador()() : nullptr; }

std::string textoFichaSemProduto(std::string_view tituloCadastro, std::string_view numeroCadastro) {
    return "Nenhum produto foi cadastrado na " + std::string(tituloCadastro) +
           ". Primeiramente cadastre produto na ficha " + std::string(numeroCadastro) +
           " para posterior preenchimento desta ficha.";
}

}  // namespace zezav
