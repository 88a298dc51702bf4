#pragma once
// A folder of sheets ("CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES"). It refers to sheets
// that the profile owns; it never owns them.

#include <cstdint>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"

namespace zezav {

class Ficha;

class Pasta {
public:
    // Appends a sheet (owned elsewhere) to the folder's list, without a key.
    void adicionarFicha(Ficha* ficha) { mFichas.Add(ficha); }
    const std::string& Nome() const { return mNome; }
    void Nome(std::string valor) { mNome = std::move(valor); }
    // Folder number shown in the pending-item list (1 to 4).
    std::int16_t ID() const { return mID; }
    void ID(std::int16_t valor) { mID = valor; }
    // The folder's sheets in the order they were added; non-owning.
    const Colecao<Ficha*>& Fichas() const { return mFichas; }

private:
    Rastro mRastro{"Pasta"};
    std::string mNome;
    std::int16_t mID = 0;
    Colecao<Ficha*> mFichas;
};

}  // namespace zezav
