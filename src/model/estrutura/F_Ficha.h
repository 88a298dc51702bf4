#pragma once
// Reads the sheet table (Fichas.xml) into catalogue templates and turns a template into a
// fresh sheet for a statement, with the content its number calls for.

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "core/IConteudoValor.h"
#include "model/estrutura/Ficha.h"

namespace zezav {

class S_Linha;

class F_Ficha {
public:
    const std::string& XMLFichas() const { return mXMLFichas; }
    void XMLFichas(std::string caminho) { mXMLFichas = std::move(caminho); }
    // Only stored: the lines come from the line service, which knows its own table.
    const std::string& XMLLinhas() const { return mXMLLinhas; }
    void XMLLinhas(std::string caminho) { mXMLLinhas = std::move(caminho); }
    // The line service that gives each template its lines.
    void ServicoLinha(std::shared_ptr<S_Linha> servico) { mServicoLinha = std::move(servico); }
    const std::shared_ptr<S_Linha>& ServicoLinha() const { return mServicoLinha; }

    // One template per sheet element, in table order, keyed "F" & Numero (a repeated number is
    // refused and the first stays). nullptr when the table cannot be read or parsed, a sheet
    // lacks its Numero or COLUNAS is not a 16-bit whole number.
    std::unique_ptr<Colecao<std::shared_ptr<const Ficha>>> Construir() const;
    // A fresh sheet for a statement: the template's captions, folder and columns, the template's
    // own line collection, and a new content sized by the highest line number and the columns.
    // nullptr when the number calls for no content. The caller owns the sheet.
    std::unique_ptr<Ficha> construirNovaFichaParaPreenchimento(const Ficha& modelo) const;
    // A new, empty content for the number; nullptr for a number of no sheet.
    static std::unique_ptr<IConteudoValor> construirConteudoFicha(std::string_view numero);

private:
    std::string mXMLFichas;
    std::string mXMLLinhas;
    std::shared_ptr<S_Linha> mServicoLinha;
};

}  // namespace zezav
