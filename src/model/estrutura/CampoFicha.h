#pragma once
// Text fields of the identification sheets ("01", "02", "03").
//
// Each field is written into the stored statement file in a fixed width, one Windows-1252 byte
// per character. A text that could not be written there unchanged is refused where it enters
// the content: a character the code page lacks (it would be written as a "?"), a control
// character (a line break would split the record) or more characters than the field's width
// (the record would be cut or shifted). A refused text leaves the field as it was.
//
// Every identification content lists its fields as data (name, width, reader, writer), so that
// the record layouts and any by-name access read one description.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// Whether a text fits a field of that width (characters) under the rule above.
bool textoCabeNoCampo(std::string_view texto, std::size_t largura);

// One text field of a content class: its property name, its width in the stored record and its
// reader and writer. The writer answers False when it refused the text.
template <class Conteudo>
struct CampoFicha {
    std::string_view nome;
    std::size_t largura;
    const std::string& (Conteudo::*ler)() const;
    bool (Conteudo::*gravar)(std::string);
};

// The field with that property name (exact, case-sensitive), or nullptr.
template <class Conteudo>
const CampoFicha<Conteudo>* procurarCampo(const std::vector<CampoFicha<Conteudo>>& campos, std::string_view nome) {
    for (const auto& c : campos)
        if (c.nome == nome) return &c;
    return nullptr;
}

// Stores texto in campo when it fits the width; otherwise traces the refusal (with the class
// and property names) and leaves campo as it was.
bool atribuirCampoFicha(std::string& campo, std::string texto, std::size_t largura, std::string_view classe,
                        std::string_view propriedade);

}  // namespace zezav

// Reader nome() and writer nome(valor) over the member m<nome>, the writer refusing a text that
// does not fit a field of the given width (traced under the class's NomeClasse()). The class
// declares the members itself.
#define ZEZAV_CAMPO_FICHA(nome, largura)                                                        \
    const std::string& nome() const { return m##nome; }                                         \
    bool nome(std::string valor) {                                                              \
        return ::zezav::atribuirCampoFicha(m##nome, std::move(valor), largura, NomeClasse(), #nome); \
    }

// Private member m<nome> of a field (for the field lists of the classes).
#define ZEZAV_MEMBRO_CAMPO_FICHA(nome, largura) std::string m##nome;

// The entry of a field in its class's list of fields (inside the class's own scope).
#define ZEZAV_ENTRADA_CAMPO_FICHA(Classe, nome, largura)                                        \
    ::zezav::CampoFicha<Classe>{#nome, largura, static_cast<const std::string& (Classe::*)() const>(&Classe::nome), \
                                static_cast<bool (Classe::*)(std::string)>(&Classe::nome)},
