#pragma once
// The company classifications the profile table offers: one per distinct pair of contributor
// type and entity type, in the order of their first row.

#include <memory>
#include <string>

#include "core/Colecao.h"

namespace zezav {

class E_EnquadramentoPJ {
public:
    // Codes as whole-number texts without leading zeros ("01" in the table reads "1").
    const std::string& TipoContribuinte() const { return mTipoContribuinte; }
    void TipoContribuinte(std::string valor) { mTipoContribuinte = std::move(valor); }
    const std::string& TipoEntidade() const { return mTipoEntidade; }
    void TipoEntidade(std::string valor) { mTipoEntidade = std::move(valor); }

private:
    std::string mTipoContribuinte;
    std::string mTipoEntidade;
};

class F_EnquadramentoPJ {
public:
    // Path of the profile table (Perfis.xml).
    const std::string& XMLEnquadramento() const { return mXMLEnquadramento; }
    void XMLEnquadramento(std::string caminho) { mXMLEnquadramento = std::move(caminho); }
    // The distinct classifications, unkeyed; nullptr when the table cannot be read or parsed or
    // a row lacks a code or holds one that is not a whole number.
    std::unique_ptr<Colecao<std::shared_ptr<const E_EnquadramentoPJ>>> Construir() const;

private:
    std::string mXMLEnquadramento;
};

}  // namespace zezav
