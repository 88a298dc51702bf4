#pragma once
// Loader of the message table mensagens.xml: one Mensagem per row, keyed "M" & code.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/Mensagem.h"

namespace zezav {

using ColecaoMensagens = Colecao<std::shared_ptr<const Mensagem>>;

class F_Mensagem {
public:
    // The table, or nothing when its text cannot be read or parsed into records (a missing
    // code attribute, an integer element that is not a number, a child of the root that is not
    // an element). The text comes from the verified table read.
    std::unique_ptr<ColecaoMensagens> Construir();

    const std::string& XMLMensagens() const { return mXMLMensagens; }
    void XMLMensagens(std::string caminho) { mXMLMensagens = std::move(caminho); }

    // The same reading from a text already in hand.
    static std::unique_ptr<ColecaoMensagens> construirDeTexto(const std::string& texto);

private:
    Rastro mRastro{"F_Mensagem"};
    std::string mXMLMensagens;
};

}  // namespace zezav
