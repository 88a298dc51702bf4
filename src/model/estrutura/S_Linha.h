#pragma once
// Service: sheet lines. One process-wide instance, reached through F_Servicos. It reads the
// line table of the program folder on first use and keeps one shared collection of lines per sheet until a table
// update empties the cache; sheets built earlier keep the collections they already hold.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/Linha.h"

namespace zezav {

class S_Linha {
public:
    // The lines of the sheet (the cached collection itself, keyed "L" & Sequencial); nullptr
    // when the sheet has no lines or the table cannot be read.
    std::shared_ptr<const ColecaoLinhas> obterLinhasDaFicha(const std::string& numeroFicha);
    // True when the line table is read and holds lines (reading it now when the cache is
    // empty); false when it cannot be read, so a caller can keep nothing built without lines.
    bool linhasCarregadas();
    // Empties the cache; the next request reads the table again.
    void recarregarLinhas();

private:
    void carregar();

    Rastro mRastro{"S_Linha"};
    Colecao<std::shared_ptr<const ColecaoLinhas>> mLinhas;  // "F" & sheet -> its lines
};

}  // namespace zezav
