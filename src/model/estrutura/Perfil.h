#pragma once
// The profile of one statement: its sheets in profile order, the keys it was built for and,
// built on first reading, its folders. The profile owns its sheets (and through them their
// contents) and its folders; the keyed collections it exposes are non-owning views.

#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Pasta.h"
#include "model/estrutura/PerfilChave.h"

namespace zezav {

class S_Pasta;

class Perfil {
public:
    Perfil();
    // Closes every content before any sheet is released, so no listener runs into a sheet
    // already gone.
    ~Perfil();
    Perfil(const Perfil&) = delete;
    Perfil& operator=(const Perfil&) = delete;

    // Takes the sheet and files it under "F" & its number. A number already present is
    // refused (the sheet is released) and the first stays; false then.
    bool adicionarFicha(std::unique_ptr<Ficha> ficha);
    // Appends a key, without a key of its own.
    void adicionarChave(PerfilChave chave);
    const std::string& Numero() const { return mNumero; }
    void Numero(std::string valor) { mNumero = std::move(valor); }
    // The sheets in profile order, keyed "F" & number (non-owning view).
    const Colecao<Ficha*>& Fichas() const { return mFichas; }
    const Colecao<std::shared_ptr<const PerfilChave>>& Chaves() const { return mChaves; }
    // The folders of the profile's sheets, keyed "P" & name, in the order of their first sheet;
    // built on the first reading from four folder objects of the profile's own.
    const Colecao<Pasta*>& Pastas();
    // The sheet keyed "F" & numero; nullptr when the profile lacks it (nothing is shown).
    Ficha* ObterFichaPorNumero(const std::string& numero) const;

private:
    Rastro mRastro{"Perfil"};
    std::string mNumero;
    std::vector<std::unique_ptr<Ficha>> mDonoFichas;  // owns every sheet of mFichas
    Colecao<Ficha*> mFichas;
    Colecao<std::shared_ptr<const PerfilChave>> mChaves;
    std::unique_ptr<S_Pasta> mServicoPasta;  // the profile's own folders; created with Pastas
    Colecao<Pasta*> mPastas;
};

}  // namespace zezav
