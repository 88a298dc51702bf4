#pragma once
// Service: folders of a profile. One process-wide instance, reached through F_Servicos; a
// profile also makes one of its own so that its folders are its own objects. The service owns
// its four folders and never reloads them.

#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/Pasta.h"

namespace zezav {

class S_Pasta {
public:
    // The four folders in their fixed order (non-owning view; the service owns them).
    const Colecao<Pasta*>& obterTodos();
    // The first folder whose Nome equals nome exactly; nullptr when none does.
    Pasta* ObterPorNome(const std::string& nome);

private:
    void carregar();

    Rastro mRastro{"S_Pasta"};
    std::vector<std::unique_ptr<Pasta>> mDono;
    Colecao<Pasta*> mPastas;
};

}  // namespace zezav
