/*
 * Turns the message table's XML into a keyed collection of records, all or nothing. Construir
 * reads the text named by mXMLMensagens and passes it to construirDeTexto, which fills one record
 * per row and adds it as read-only once its text is final. An exception at either stage ends in
 * protegido, which traces it and gives a null pointer instead of a partial table.
 */
#include "core/F_Mensagem.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "core/TabelaXml.h"
#include "core/Texto.h"

namespace zezav {

namespace {
// Accepts the text only if the number uses all of it: "12a", "+3" and an empty element throw,
// which costs the whole table. The range is checked before the cast, so 40000 is refused instead
// of wrapping to -25536.
std::int16_t inteiro16(const std::string& texto, const char* nome) {
    std::string_view t(texto);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc{} || p != t.data() + t.size() || v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        throw ErroTabela(std::string("número inválido em ") + nome);
    return static_cast<std::int16_t>(v);
}

std::string aparado(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    return std::string(v);
}

// The en dash (Windows-1252 byte 150) reads as a hyphen.
std::string semTravessao(std::string t) {
    const std::string travessao = "\xE2\x80\x93";
    // The three UTF-8 bytes shrink to one, so p + 1 is the first byte after the new hyphen.
    for (auto p = t.find(travessao); p != std::string::npos; p = t.find(travessao, p + 1)) t.replace(p, 3, "-");
    return t;
}
}  // namespace

std::unique_ptr<ColecaoMensagens> F_Mensagem::construirDeTexto(const std::string& texto) {
    return protegido("F_Mensagem - Construir", std::unique_ptr<ColecaoMensagens>(), [&] {
        DocumentoTabela doc;
        if (!doc.carregar(texto)) return std::unique_ptr<ColecaoMensagens>();
        auto tabela = std::make_unique<ColecaoMensagens>();
        for (const auto& linha : doc.linhas()) {
            auto m = std::make_shared<Mensagem>();
            m->codigo(linha.atributo("Cod"));
            // Each child in document order: the later one of a repeated name wins.
            for (auto filho : linha.no().children()) {
                if (filho.type() != pugi::node_element) continue;
                std::string_view nome = filho.name();
                // A namespace prefix is dropped, so "x:TIPO" is read as "TIPO".
                if (auto dp = nome.find(':'); dp != std::string_view::npos) nome = nome.substr(dp + 1);
                std::string valor = aparado(filho.text().get());
                if (nome == "TIPO") m->Tipo(inteiro16(valor, "TIPO"));
                else if (nome == "DESC") m->Descricao(semTravessao(valor));
                else if (nome == "LINHA") m->Linha(inteiro16(valor, "LINHA"));
                else if (nome == "PARAMETRO") m->Parametro(inteiro16(valor, "PARAMETRO"));
            }
            // Line breaks are put in place once, so the shared record never changes afterwards.
            std::string d = m->Descricao();
            // Resumes past the inserted break, so "a###b" becomes "a", a line break and "#b".
            for (auto p = d.find("##"); p != std::string::npos; p = d.find("##", p + 2)) d.replace(p, 2, "\r\n");
            m->Descricao(std::move(d));
            // Built while m still owns the record; the next line moves it away.
            const std::string chave = "M" + m->codigo();
            tabela->Add(std::shared_ptr<const Mensagem>(std::move(m)), chave);
        }
        return tabela;
    });
}

std::unique_ptr<ColecaoMensagens> F_Mensagem::Construir() {
    return protegido("F_Mensagem - Construir", std::unique_ptr<ColecaoMensagens>(), [&] {
        std::string texto = lerTextoTabela(mXMLMensagens);
        // Without text there is nothing to parse. Parsing failures are caught inside
        // construirDeTexto, so this outer guard serves the reading step.
        if (texto.empty()) return std::unique_ptr<ColecaoMensagens>();
        return construirDeTexto(texto);
    });
}

}  // namespace zezav
