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
    std::string_view v(t);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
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
    if (t.empty() || ec != std::errc{} || p != t.data() + t.size())
        throw ErroTabela(std::string("número inválido em ") + nome);
    return v;
}

namespace {
// Local name of a node: the part after a namespace prefix.
std::string_view nomeLocal(pugi::xml_node n) {
    std::string_view nome = n.name();
    auto p = nome.find(':');
    return p == std::string_view::npos ? nome : nome.substr(p + 1);
}

// All the text below a node, joined in document order.
void juntarTexto(pugi::xml_node n, std::string& r) {
    for (auto c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) r += c.value();
        else if (c.type() == pugi::node_element) juntarTexto(c, r);
    }
}
}  // namespace

std::string LinhaTabela::filho(const char* nome) const {
    std::string r;
    for (auto c : mNo.children()) {
        if (c.type() == pugi::node_element && nomeLocal(c) == nome) {
            std::string t;
            juntarTexto(c, t);
            r = aparado(t.c_str());
        }
    }
    return r;
}

bool LinhaTabela::temFilho(const char* nome) const {
    for (auto c : mNo.children())
        if (c.type() == pugi::node_element && nomeLocal(c) == nome) return true;
    return false;
}

bool DocumentoTabela::carregar(std::string_view texto) {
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
        if (c.type() != pugi::node_element) return false;
        mLinhas.emplace_back(c);
    }
    return true;
}

std::string lerTextoTabela(const std::string& caminho) {
    try {
        return extrairTextoTabelaVerificado(caminho);
    } catch (const ErroTabela& e) {
        depurar(std::string("lerTextoTabela - ") + e.what());
        return {};
    }
}

long converterAnoMesValidade(std::string_view texto) {
    // Exactly MM/AAAA: a malformed validity ("1/2008", "2008/01") would otherwise turn into a
    // wrong period without a word.
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    auto digitos = [](std::string_view t) {
        for (char c : t)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (texto.find('/') == std::string_view::npos) throw ErroTabela("ano-mês sem barra");
    if (texto.size() != 7 || texto[2] != '/' || !digitos(texto.substr(0, 2)) || !digitos(texto.substr(3)))
        throw ErroTabela("ano-mês fora do formato MM/AAAA: " + std::string(texto));
    long mes = (texto[0] - '0') * 10 + (texto[1] - '0');
    if (mes < 1 || mes > 12) throw ErroTabela("mês inválido: " + std::string(texto));
    long ano = 0;
    for (char c : texto.substr(3)) ano = ano * 10 + (c - '0');
    return ano * 100 + mes;
}

}  // namespace zezav
