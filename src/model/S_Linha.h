#pragma once
// Service: sheet lines. One process-wide instance, reached through F_Servicos. It reads the
// line table on first use and keeps one shared collection of lines per sheet until a table
// update empties the cache; sheets built earlier keep the collections they already hold.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/Linha.h"

namespace zezav {

class S_Linha {
public:
    // Path of Linhas.xml; empty means the program folder's table.
    const std::string& XMLLinhas() const { return mXMLLinhas; }
    void XMLLinhas(std::string caminho) { mXMLLinhas = std::move(caminho); }

    // The lines of the sheet (the cached collection itself, keyed "L" & Sequencial); nullptr
    // when the sheet has no lines or the table cannot be read.
    std::shared_ptr<const ColecaoLinhas> obterLinhasDaFicha(const std::string& numeroFicha);
    // Empties the cache; the next request reads the table again.
    void recarregarLinhas();

private:
    void carregar();

    Rastro mRastro{"S_Linha"};
    std::string mXMLLinhas;
    Colecao<std::shared_ptr<const ColecaoLinhas>> mLinhas;  // "F" & sheet -> its lines
};

}  // namespace zezav
