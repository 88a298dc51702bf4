#pragma once
// The small lists the program carries itself: the twelve months, the years a new statement may
// cover and the special situations of a company. Each factory returns a new list at each call.

#include <memory>
#include <string>

#include "core/Colecao.h"

namespace zezav {

// One month of the year.
class E_Mes {
public:
    const std::string& Mes() const { return mMes; }
    void Mes(std::string valor) { mMes = std::move(valor); }
    int NumeroMes() const { return mNumeroMes; }
    void NumeroMes(int valor) { mNumeroMes = valor; }
    const std::string& SiglaMes() const { return mSiglaMes; }
    void SiglaMes(std::string valor) { mSiglaMes = std::move(valor); }
    int PrimeiroDia() const { return 1; }

private:
    std::string mMes;       // name with accents ("Março")
    int mNumeroMes = 0;     // 1..12
    std::string mSiglaMes;  // "MAR"
};

// One year a new statement may cover.
class Ano {
public:
    const std::string& ano() const { return mAno; }
    void ano(std::string valor) { mAno = std::move(valor); }

private:
    std::string mAno;  // four digits
};

// One special situation (corporate event) of a company.
class SituacaoEspecial {
public:
    const std::string& situacaoEspecial() const { return mSituacao; }
    void situacaoEspecial(std::string valor) { mSituacao = std::move(valor); }
    int ID() const { return mID; }
    void ID(int valor) { mID = valor; }
    const std::string& SituacaoEspecialSemFormatacao() const { return mSemFormatacao; }
    void SituacaoEspecialSemFormatacao(std::string valor) { mSemFormatacao = std::move(valor); }

private:
    std::string mSituacao;       // caption; empty when created
    int mID = 0;                 // identifier within its list
    std::string mSemFormatacao;  // upper-case key without accents or blanks
};

using ColecaoMeses = Colecao<std::shared_ptr<E_Mes>>;
using ColecaoAnos = Colecao<std::shared_ptr<Ano>>;
using ColecaoSituacoes = Colecao<std::shared_ptr<SituacaoEspecial>>;

struct F_Meses {
    // The twelve months in order, unkeyed: a month's position is its number.
    static ColecaoMeses Construir();
};

struct F_Ano {
    // "2008" to "2012", unkeyed.
    static ColecaoAnos Construir();
};

struct F_SituacaoEspecial {
    // The general list (IDs 1..6), offered for the statement itself.
    static ColecaoSituacoes Construir();
    // The list of credit events (IDs 1..4).
    static ColecaoSituacoes ConstruirSitEspeciaisCredito();
};

}  // namespace zezav
