/*
 * Reads the line table into Linha objects in row order, clearing the double quotes from both
 * captions. One number that cannot be converted gives up the whole collection, not just its row.
 */
#include "model/estrutura/F_Linha.h"

#include <algorithm>

#include "core/TabelaXml.h"
#include "model/estrutura/Inteiro16.h"

namespace zezav {

namespace {
// Removes every double quote, inside the text as well as around it. remove shifts the kept
// characters forward and erase cuts the leftover tail.
std::string semAspas(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '"'), texto.end());
    return texto;
}
}  // namespace

std::unique_ptr<Colecao<std::shared_ptr<Linha>>> F_Linha::Construir() const {
    using Resultado = std::unique_ptr<Colecao<std::shared_ptr<Linha>>>;
    return protegido<Resultado>("F_Linha - Construir", nullptr, [&]() -> Resultado {
        DocumentoTabela doc;
        if (!doc.carregar(lerTextoTabela(mXMLLinhas))) return nullptr;
        auto r = std::make_unique<Colecao<std::shared_ptr<Linha>>>();
        for (const auto& linha : doc.linhas()) {
            auto l = std::make_shared<Linha>();
            l->Ficha(linha.atributo("Ficha"));
            l->Sequencial(converterInteiro16(linha.atributo("Sequencial")));
            // ITEM is optional: without it, Item keeps the value a new Linha starts with.
            // Sequencial has no such test and must be present.
            if (linha.temFilho("ITEM")) l->Item(converterInteiro16(linha.filho("ITEM")));
            l->Tela(semAspas(linha.filho("TELA")));
            l->Impressora(semAspas(linha.filho("IMPRESSORA")));
            r->Add(std::move(l));
        }
        return r;
    });
}

}  // namespace zezav
