#pragma once
// The five commands that need no dialog of their own beyond an About box: close the open
// statement, exit, About the program, About the tables, visit the authority's web site.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class VUZ;

// What every command of the program shares: its context answers fixed at creation, a cancel
// flag, and nothing to print.
class AcaoBase : public IAcao {
public:
    AcaoBase(std::string nome, bool salva, bool restaura) : mRastro(std::move(nome)), mSalva(salva), mRestaura(restaura) {}
    bool SalvaContexto() const override { return mSalva; }
    bool RestauraContexto() const override { return mRestaura; }
    bool Cancelar() const override { return mCancelar; }
    void Cancelar(bool bolCancelar) override { mCancelar = bolCancelar; }
    void Imprimir() override {}

protected:
    Rastro mRastro;
    bool mSalva, mRestaura;
    bool mCancelar = false;
};

// Code 4: closes the open statement (saved first); runs with the statement open.
class A_FecharDemonstrativo : public AcaoBase {
public:
    explicit A_FecharDemonstrativo(VUZ& vuz) : AcaoBase("A_FecharDemonstrativo", false, false), mVUZ(vuz) {}
    void executa() override;

private:
    VUZ& mVUZ;
};

// Code 14: ends the program in order (the open statement saved and closed).
class A_SairVUZ : public AcaoBase {
public:
    explicit A_SairVUZ(VUZ& vuz) : AcaoBase("A_SairVUZ", false, false), mVUZ(vuz) {}
    void executa() override;

private:
    VUZ& mVUZ;
};

// Code -13: the program's About box, with the open statement closed while it shows.
class A_SobreVUZ : public AcaoBase {
public:
    explicit A_SobreVUZ(VUZ& vuz) : AcaoBase("A_SobreVUZ", true, true), mVUZ(vuz) {}
    void executa() override;

private:
    VUZ& mVUZ;
};

// Code 201: the tables' About box, with the date and description read from the INI now.
class A_SobreTAB : public AcaoBase {
public:
    explicit A_SobreTAB(VUZ& vuz) : AcaoBase("A_SobreTAB", true, true), mVUZ(vuz) {}
    void executa() override;

private:
    VUZ& mVUZ;
};

// Code -14: opens the authority's web site; runs with the statement open.
class A_AcessarSiteZOV : public AcaoBase {
public:
    explicit A_AcessarSiteZOV(VUZ& vuz) : AcaoBase("A_AcessarSiteZOV", false, false), mVUZ(vuz) {}
    void executa() override;

private:
    VUZ& mVUZ;
};

// The table date of the INI as dd/mm/aaaa: day, month and year read in that order (never as the
// machine's locale would read them), one-digit day or month padded; a text that is no such date
// stays as it is.
std::string formatarDataVersao(const std::string& texto);

}  // namespace zezav
