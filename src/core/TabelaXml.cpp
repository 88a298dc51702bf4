/*
 * Turns the checked text of a reference table into rows whose attributes and child elements can be
 * queried by name. Control starts in lerTextoTabela, whose text goes to DocumentoTabela::carregar,
 * and the LinhaTabela objects that come out are only handles into the document's tree, so they
 * must not outlive it or a later load. Structural faults travel as ErroTabela from the row
 * readers, while loading reports them as false or an empty text.
 */
#include "core/TabelaXml.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "core/Depuracao.h"
#include "core/Texto.h"
#include "core/VerificacaoTabelas.h"

namespace zezav {

namespace {
std::string aparado(const char* t) {
    // The view stops at the first NUL of the C string.
    std::string_view v(t);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // A copy is returned because callers pass the buffer of a temporary.
    return std::string(v);
}
}  // namespace

std::string LinhaTabela::atributo(const char* nome) const {
    auto a = mNo.attribute(nome);
    if (!a) throw ErroTabela(std::string("atributo ausente: ") + nome);
    return a.value();
}

bool LinhaTabela::temAtributo(const char* nome) const { return static_cast<bool>(mNo.attribute(nome)); }

long LinhaTabela::atributoInteiro(const char* nome) const {
    std::string t = aparado(atributo(nome).c_str());
    long v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // All three tests are needed: from_chars accepts "12a" and stops at the "a", so only the end
    // pointer shows the leftover. A leading "+" or a value too large for long also throws.
    if (t.empty() || ec != std::errc{} || p != t.data() + t.size())
        throw ErroTabela(std::string("número inválido em ") + nome);
    return v;
}

std::string LinhaTabela::filho(const char* nome) const {
    // The loop runs on past a match so that the last child of that name wins, even when that one
    // is empty.
    std::string r;
    for (auto c : mNo.children())
        if (c.type() == pugi::node_element && std::string_view(c.name()) == nome) r = aparado(c.text().get());
    return r;
}

bool LinhaTabela::temFilho(const char* nome) const {
    for (auto c : mNo.children())
        if (c.type() == pugi::node_element && std::string_view(c.name()) == nome) return true;
    return false;
}

bool DocumentoTabela::carregar(std::string_view texto) {
    // The old rows go first because they point into the tree that load_buffer is about to replace.
    mLinhas.clear();
    // The text is already UTF-8; the declaration's encoding names the file's bytes.
    auto r = mDocumento.load_buffer(texto.data(), texto.size(),
                                    pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                                    pugi::encoding_utf8);
    if (!r) return false;
    auto raiz = mDocumento.document_element();
    if (!raiz) return false;
    for (auto c : raiz.children()) {
        if (c.type() == pugi::node_pcdata) {
            // White space between rows is not a node of the table.
            if (aparado(c.value()).empty()) continue;
            return false;
        }
        // Comments and processing instructions get this far because the parse flags above keep
        // them as nodes. Rows before the offending node stay in the list, so linhas() counts only
        // after a true result.
        if (c.type() != pugi::node_element) return false;
        mLinhas.emplace_back(c);
    }
    return true;
}

std::string lerTextoTabela(const std::string& caminho) {
    try {
        return extrairTextoTabelaVerificado(caminho);
    } catch (const ErroTabela& e) {
        // Only ErroTabela is turned into an empty text; other exceptions pass through to the
        // caller.
        depurar(std::string("lerTextoTabela - ") + e.what());
        return {};
    }
}

long converterAnoMesValidade(std::string_view texto) {
    auto p = texto.find('/');
    if (p == std::string_view::npos) throw ErroTabela("ano-mês sem barra");
    std::string t = std::string(texto.substr(p + 1)) + std::string(texto.substr(0, p));
    // Blanks are dropped after the halves are swapped: "12/ 2009" becomes " 200912", then
    // "200912". A second slash stays in the digits and makes the parse below throw.
    std::string d;
    for (char c : t)
        if (c != ' ') d.push_back(c);
    long v = 0;
    auto [q, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
    if (d.empty() || ec != std::errc{} || q != d.data() + d.size()) throw ErroTabela("ano-mês inválido");
    return v;
}

}  // namespace zezav
