#pragma once
// The content class of a sheet, chosen by its number, and the stand-in content used for the
// families whose classes are not in the program yet (identification, product registration,
// product calculation and retained sheets).

#include <memory>
#include <string>
#include <string_view>

#include "core/IConteudoValor.h"

namespace zezav {

// Name of the content class of a sheet number ("" for a number of no sheet). Numbers are
// compared exactly: "04a" and "04" are no sheet.
std::string_view classeConteudoFicha(std::string_view numero);

// A new, empty content for a sheet number, of the class classeConteudoFicha names; nullptr for
// a number of no sheet. The caller owns it.
std::unique_ptr<IConteudoValor> construirConteudoFicha(std::string_view numero);

// Stand-in content of a family whose class is still to come: it answers with its class name
// and its sheet number and keeps the sizes it is given; it stores no values.
class E_ConteudoProvisorio : public IConteudoValor {
public:
    E_ConteudoProvisorio(std::string nomeClasse, std::string numeroFicha)
        : mNomeClasse(std::move(nomeClasse)), mNumeroFicha(std::move(numeroFicha)) {}

    std::string NomeClasse() const override { return mNomeClasse; }
    std::string NumeroFicha() const override { return mNumeroFicha; }
    void NumeroFicha(const std::string& valor) override { mNumeroFicha = valor; }
    bool Carregando() const override { return mCarregando; }
    void Carregando(bool valor) override { mCarregando = valor; }
    int Meses() const override { return mMeses; }
    void Meses(int valor) override { mMeses = valor; }
    int Linhas() const override { return mLinhas; }
    void Linhas(int valor) override { mLinhas = valor; }
    int Colunas() const override { return mColunas; }
    void Colunas(int valor) override { mColunas = valor; }
    bool fichaEstaPreenchida() const override { return false; }

private:
    std::string mNomeClasse;
    std::string mNumeroFicha;
    bool mCarregando = false;
    int mMeses = 0;
    int mLinhas = 0;
    int mColunas = 0;
};

}  // namespace zezav
