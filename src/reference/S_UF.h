#pragma once
// Service: states. One process-wide instance, reached through F_Servicos.

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "core/Depuracao.h"

namespace zezav {

// One federal state: two upper-case letters.
class UF {
public:
    const std::string& uf() const { return mUF; }
    void uf(std::string v) { mUF = std::move(v); }

private:
    std::string mUF;
};

using ColecaoUF = Colecao<std::shared_ptr<UF>>;

struct F_UF {
    // The 27 states in the program's order, unkeyed; a new list at each call.
    static ColecaoUF Construir();
};

class S_UF {
public:
    S_UF();
    // The state list (the cache itself).
    std::shared_ptr<ColecaoUF> obterTodos();
    // True when the text is one of the 27 codes exactly (case and blanks count).
    bool validarUF(std::string_view uf);

private:
    ColecaoUF& ufs();

    Rastro mRastro{"S_UF"};
    std::shared_ptr<ColecaoUF> mUFs;
};

}  // namespace zezav
