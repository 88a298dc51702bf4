#pragma once
// The common reading of a reference table: the root element's children are the rows; a row
// carries values as attributes (exact names) and as child elements (exact local names, text
// trimmed, the later one winning when a name repeats). A child of the root that is not an
// element (a comment, say) fails the load, and so does a missing attribute.

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// A structural fault of a table: the loader that meets it returns nothing.
class ErroTabela : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LinhaTabela {
public:
    explicit LinhaTabela(pugi::xml_node no) : mNo(no) {}
    // The attribute's text; throws ErroTabela when it is missing.
    std::string atributo(const char* nome) const;
    bool temAtributo(const char* nome) const;
    // The attribute read as a whole number; throws ErroTabela when missing or not a number.
    long atributoInteiro(const char* nome) const;
    // Trimmed text of the child element with that exact name ("" when there is none).
    std::string filho(const char* nome) const;
    bool temFilho(const char* nome) const;
    pugi::xml_node no() const { return mNo; }

private:
    pugi::xml_node mNo;
};

class DocumentoTabela {
public:
    // Parses a table's UTF-8 text. False when it is not well formed or a child of the root is
    // not an element.
    bool carregar(std::string_view texto);
    const std::vector<LinhaTabela>& linhas() const { return mLinhas; }

private:
    pugi::xml_document mDocumento;
    std::vector<LinhaTabela> mLinhas;
};

// Verified text of a table file (Windows-1252 on disk) as UTF-8: its companion file must carry
// this build's header and the table's check value (see VerificacaoTabelas.h). Empty when the
// table cannot be read or fails the check (after the check's own message).
std::string lerTextoTabela(const std::string& caminho);

// "MM/AAAA" -> AAAAMM: the characters after the first slash, then those before it, read as a
// number ("01/2008" -> 200801, "1/2008" -> 20081). Throws ErroTabela without a slash.
long converterAnoMesValidade(std::string_view texto);

}  // namespace zezav
