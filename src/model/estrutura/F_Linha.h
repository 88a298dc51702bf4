#pragma once
// Reads the line table (Linhas.xml) into Linha objects.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "model/estrutura/Linha.h"

namespace zezav {

class F_Linha {
public:
    // Full path of Linhas.xml.
    const std::string& XMLLinhas() const { return mXMLLinhas; }
    void XMLLinhas(std::string caminho) { mXMLLinhas = std::move(caminho); }
    // Every line in file order, without keys; nullptr when the table cannot be read or parsed,
    // or a row lacks its attributes or holds a number that is not a 16-bit whole number.
    std::unique_ptr<Colecao<std::shared_ptr<Linha>>> Construir() const;

private:
    std::string mXMLLinhas;
};

}  // namespace zezav
