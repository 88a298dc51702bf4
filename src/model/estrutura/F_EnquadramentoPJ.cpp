/*
 * Reads the profile table and keeps one classification for each distinct pair of contributor and
 * entity type. The codes go from text to number and back, which both validates them and drops
 * leading zeros.
 */
#include "model/estrutura/F_EnquadramentoPJ.h"

#include <set>
#include <utility>

#include "core/Depuracao.h"
#include "core/TabelaXml.h"
#include "model/estrutura/Inteiro16.h"

namespace zezav {

std::unique_ptr<Colecao<std::shared_ptr<const E_EnquadramentoPJ>>> F_EnquadramentoPJ::Construir() const {
    using Resultado = std::unique_ptr<Colecao<std::shared_ptr<const E_EnquadramentoPJ>>>;
    return protegido<Resultado>("F_EnquadramentoPJ - Construir", nullptr, [&]() -> Resultado {
        DocumentoTabela doc;
        // A table that does not load gives nullptr, while one that loads without rows gives an
        // empty collection.
        if (!doc.carregar(lerTextoTabela(mXMLEnquadramento))) return nullptr;
        auto r = std::make_unique<Colecao<std::shared_ptr<const E_EnquadramentoPJ>>>();
        std::set<std::pair<int, int>> vistos;
        for (const auto& linha : doc.linhas()) {
            int tc = converterInteiro16(linha.atributo("TipoContribuinte"));
            int te = converterInteiro16(linha.atributo("TipoEntidade"));
            // Pairs are compared as numbers, so rows with "01" and "1" count as the same code.
            // insert reports false for a pair already seen, and the later row is dropped.
            if (!vistos.insert({tc, te}).second) continue;
            auto e = std::make_shared<E_EnquadramentoPJ>();
            e->TipoContribuinte(std::to_string(tc));
            e->TipoEntidade(std::to_string(te));
            r->Add(std::move(e));
        }
        return r;
    });
}

}  // namespace zezav
