// S_Arquivo: reference tables, check values, signed record files, table and help updates.
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <system_error>

#include "core/ErroArquivo.h"
#include "core/GravacaoAtomica.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/TabelaXml.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "core/VerificacaoTabelas.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CRLF = "\r\n";

// Holds the name of the one step asked to fail. It is a function-local static, shared by the code
// in this file, and an empty string means no failure is pending.
std::string& etapaComFalha() {
    static std::string e;
    return e;
}

// True (once) when a test asked this step of the table update to fail.
bool falhaSimulada(std::string_view etapa) {
    if (etapaComFalha() != etapa) return false;
    // Cleared on the first match, so a second run of the same step goes through normally.
    etapaComFalha().clear();
    return true;
}

// Accepts both separators: "C:\dados/uf.xml" gives "uf.xml". A path without a separator comes back
// whole, and one ending in a separator gives an empty name.
std::string nomeArquivo(const std::string& caminho) {
    auto p = caminho.find_last_of("/\\");
    return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

// The text is logged before the box is tried, so it leaves a trace even when no message box is
// set.
void mostrar(const std::string& texto, int estilo, const std::string& titulo) {
    auto& c = contextoTabelas();
    depurar("S_Arquivo - " + texto);
    if (c.caixa) c.caixa->exibir(texto, estilo, titulo);
}

// Shows a table message; before the session starts this ends the program.
void falhaDeTabela(const std::string& texto, const std::string& titulo) {
    auto& c = contextoTabelas();
    mostrar(texto, Botao::cCRITICO, titulo);
    // The exception keeps the caller from going on after the program was told to close;
    // verificarTabelasNaPartida catches it. Once the session has started, this returns normally
    // and the caller hands back an empty text instead.
    if (!c.sessaoIniciada && c.encerrarPrograma) {
        c.encerrarPrograma();
        throw ProgramaEncerrado();
    }
}

// The error_code overload turns a missing or inaccessible path into false instead of an exception.
// Names starting with a dot are refused.
bool existeArquivoNormal(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && p.filename().string().rfind('.', 0) != 0;
}

// True for a real date written dd/mm/aaaa (two digits, slash, two digits, slash, four digits).
bool dataValida(std::string_view t) {
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    // Reads n digits from position i. For "15/03/2024", num(6, 4) is 2024, num(3, 2) is 3 and
    // num(0, 2) is 15. The digit check above must come first, since nothing is tested here.
    auto num = [&](std::size_t i, std::size_t n) {
        int v = 0;
        for (std::size_t k = i; k < i + n; ++k) v = v * 10 + (t[k] - '0');
        return v;
    };
    const std::chrono::year_month_day d{std::chrono::year{num(6, 4)}, std::chrono::month{static_cast<unsigned>(num(3, 2))},
                                        std::chrono::day{static_cast<unsigned>(num(0, 2))}};
    // ok() applies the calendar: 29/02/2024 passes, while 29/02/2023 and 31/04/2024 do not.
    return d.ok();
}

// The children of the update file's root: name and whole text, as they stand in the file.
struct ElementoAtualizacao {
    std::string nome;
    std::string texto;
};

// Walks the raw text rather than a parsed tree, so each element keeps its exact spelling. True
// only when the root's end tag is reached; on false the vector may already hold some elements and
// must not be used.
bool elementosDaRaiz(std::string_view xml, std::vector<ElementoAtualizacao>& elementos) {
    std::size_t raiz = Tabelas::inicioDoElementoRaiz(xml);
    if (raiz == std::string_view::npos) return false;
    std::size_t fimRaiz = Tabelas::fimDoElemento(xml, raiz);
    if (fimRaiz == std::string_view::npos) return false;
    // Past the root's start tag (a '>' inside a quoted value does not end it).
    std::size_t i = Tabelas::fimDaMarca(xml, raiz);
    while (true) {
        i = xml.find('<', i);
        if (i == std::string_view::npos || i >= fimRaiz) return false;
        if (xml.substr(i, 2) == "</") return true;  // the root's end tag
        std::size_t f = Tabelas::fimDoElemento(xml, i);
        if (f == std::string_view::npos) return false;
        // Comments, CDATA sections and processing instructions are stepped over without being
        // listed.
        if (xml.substr(i, 2) != "<!" && xml.substr(i, 2) != "<?") {
            std::size_t n = i + 1;
            while (n < f && !std::isspace(static_cast<unsigned char>(xml[n])) && xml[n] != '>' && xml[n] != '/') ++n;
            // The name runs up to the first blank, '>' or '/', so both "<UF HASH=..." and "<UF/>"
            // give "UF". Both strings are copies and do not depend on the life of xml.
            elementos.push_back({std::string(xml.substr(i + 1, n - i - 1)), std::string(xml.substr(i, f - i))});
        }
        // Jumping to the end of the element keeps its nested children from being taken for
        // children of the root.
        i = f;
    }
}

// Finds the HASH attribute in an element's start tag: its value and the text " HASH="value""
// (with the blank before it). False when the start tag has none.
bool atributoHashDoElemento(std::string_view elemento, std::string& valor, std::size_t& pos, std::size_t& tam) {
    // Only the start tag: up to its first unquoted '>'.
    const std::size_t fimTag = Tabelas::fimDaMarca(elemento, 0);
    // fimTag lies just after the '>', so one less leaves the '>' out of the searched text.
    std::string_view tag = elemento.substr(0, fimTag == std::string_view::npos ? elemento.size() : fimTag - 1);
    std::size_t p = 0;
    while ((p = tag.find("HASH=\"", p)) != std::string_view::npos) {
        // The blank before the name is required, so an attribute whose name merely ends in HASH is
        // not matched.
        if (p > 0 && std::isspace(static_cast<unsigned char>(tag[p - 1]))) {
            std::size_t fimValor = tag.find('"', p + 6);
            if (fimValor == std::string_view::npos) return false;
            valor = std::string(tag.substr(p + 6, fimValor - p - 6));
            // The span starts at the blank, so erasing it leaves no double space. In <T HASH="AB">
            // the name is at p = 3 and the closing quote at 11, giving pos = 2 and tam = 10.
            pos = p - 1;
            tam = fimValor + 1 - pos;
            return true;
        }
        p += 6;
    }
    return false;
}

}  // namespace

// The request stays pending until the step is reached. The steps tested in this file are
// "gravacao", "copia" and "ini".
void simularFalhaAtualizacaoTabelas(std::string etapa) { etapaComFalha() = std::move(etapa); }

// Checks a table against its companion file before giving out its text as UTF-8. A missing file,
// another header or a wrong check value shows a message and gives an empty string; an unreadable
// or too short file throws ErroTabela.
std::string extrairTextoTabelaVerificado(const std::string& caminhoArquivo) {
    auto& c = contextoTabelas();
    const fs::path tabela(caminhoArquivo);
    const fs::path companheiro = Tabelas::caminhoCompanheiro(tabela);
    const std::string nome = nomeArquivo(caminhoArquivo);
    const std::string invalido = "Arquivo " + nome + " com cabeçalho inválido!" + std::string(CRLF) +
                                 "Instale novamente a aplicação.";
    if (!existeArquivoNormal(tabela) || !existeArquivoNormal(companheiro)) {
        falhaDeTabela(invalido, c.nome);
        return {};
    }
    std::string comp;
    if (!Tabelas::lerBytes(companheiro, comp)) throw ErroTabela("arquivo de verificação ilegível: " + nome);
    auto fimLinha = comp.find(CRLF);
    // The length test also protects the subtraction comp.size() - 12 below, which would wrap
    // around on a shorter file.
    if (fimLinha == std::string::npos || comp.size() < 12)
        throw ErroTabela("arquivo de verificação incompleto: " + nome);
    std::string_view cabecalho = Tabelas::apararBrancos(std::string_view(comp).substr(0, fimLinha));
    // The companion is compared as raw bytes, so the expected header is first converted to
    // Windows-1252.
    const std::string esperado = paraWindows1252(c.cabecalho());
    if (cabecalho != esperado) {
        falhaDeTabela(invalido, c.nome);
        return {};
    }
    // The check value begins 12 bytes before the end of the companion. This is a view into comp,
    // which must stay unchanged until the comparison.
    std::string_view valor = std::string_view(comp).substr(comp.size() - 12, Tabelas::cTAMANHO_HASHCODE);
    std::string bytes;
    if (!Tabelas::lerBytes(tabela, bytes)) throw ErroTabela("tabela ilegível: " + nome);
    if (bytes.size() < 2) throw ErroTabela("tabela vazia: " + nome);
    // The header goes into the calculation together with the table bytes, so a table is tied to
    // the header it was issued with.
    if (Tabelas::valorVerificacaoTabela(esperado, bytes) != valor) {
        falhaDeTabela("Arquivo " + nome + " corrompido!" + std::string(CRLF) + "Instale novamente a aplicação.",
                      c.sigla);
        return {};
    }
    return deWindows1252(Tabelas::apararBrancos(bytes));
}

// Loads each table in the initial order and stops at the first that fails. Success opens the
// session; failure asks the program to close and returns false.
bool verificarTabelasNaPartida() {
    auto& c = contextoTabelas();
    bool ok = true;
    try {
        for (auto nome : Tabelas::ordemVerificacaoInicial()) {
            std::string texto = extrairTextoTabelaVerificado(Programa::caminhoTabela(nome).string());
            pugi::xml_document doc;
            // An empty text means the check has already failed, while a load failure means the
            // bytes matched but are not well-formed XML.
            if (texto.empty() ||
                !doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8)) {
                depurar("VUZ - validaMetaDados - tabela não carregada: " + std::string(nome));
                ok = false;
                break;
            }
        }
    } catch (const ProgramaEncerrado&) {
        // falhaDeTabela has already shown its message and closed the program, so the general
        // message below is skipped.
        return false;
    } catch (const std::exception& e) {
        depurar(rotuloErro("VUZ - validaMetaDados", 5, e.what(), "zezav"));
        ok = false;
    }
    if (!ok) {
        mostrar(std::string("Não foi possível carregar pelo menos um arquivo de configuração.") + std::string(CRLF) +
                    "Instale novamente o programa. Se o problema persistir atualize o Internet Explorer ou " +
                    std::string(CRLF) + "instale as atualizações disponíveis para a sua versão do Windows.",
                Botao::cCRITICO, c.sigla);
        if (c.encerrarPrograma) c.encerrarPrograma();
        return false;
    }
    // Set only after the whole list has passed. From here on, falhaDeTabela reports a bad table
    // without ending the program.
    c.sessaoIniciada = true;
    return true;
}

// ------------------------------------------------------------------ S_Arquivo members

std::string S_Arquivo::extrairTextoXML(const std::string& caminhoArquivo) {
    return protegido("S_Arquivo - extrairTextoXML", std::string(),
                     [&] { return extrairTextoTabelaVerificado(caminhoArquivo); });
}

// Makes the same comparison as extrairTextoTabelaVerificado, but silently and against the header
// passed in. atualizarArquivoXML uses it to read back what it has just written, when a message or
// a program exit would be out of place.
bool S_Arquivo::verificarXMLAtualizado(const std::string& caminhoArquivo, const std::string& strHeader) {
    return protegido("S_Arquivo - verificarXMLAtualizado", false, [&] {
        const fs::path tabela(caminhoArquivo);
        const fs::path companheiro = Tabelas::caminhoCompanheiro(tabela);
        if (!existeArquivoNormal(tabela) || !existeArquivoNormal(companheiro)) return false;
        std::string comp, bytes;
        if (!Tabelas::lerBytes(companheiro, comp) || !Tabelas::lerBytes(tabela, bytes)) return false;
        auto fimLinha = comp.find(CRLF);
        if (fimLinha == std::string::npos || comp.size() < 12) return false;
        const std::string cab = paraWindows1252(strHeader);
        if (Tabelas::apararBrancos(std::string_view(comp).substr(0, fimLinha)) != cab) return false;
        return Tabelas::valorVerificacaoTabela(cab, bytes) == comp.substr(comp.size() - 12, Tabelas::cTAMANHO_HASHCODE);
    });
}

bool S_Arquivo::validaAssinaturaArquivo(const std::string& strArquivo, const std::string& strHeader,
                                        const std::string& strHash) {
    std::string bytes = paraWindows1252(strArquivo);
    std::string_view t(bytes);
    // The last two characters are left out of the check value; a text shorter than two counts as
    // empty.
    t = t.substr(0, t.size() >= 2 ? t.size() - 2 : 0);
    // Each call continues from the previous result, so header, CRLF and text count as one run of
    // bytes. Their order must match the one used when the value was made.
    std::uint32_t crc = crc32Bytes(paraWindows1252(strHeader));
    crc = crc32Bytes(CRLF, crc);
    crc = crc32Bytes(t, crc);
    return formatarValorVerificacao(crc) == strHash;
}

// Drops the last two bytes and converts the rest to UTF-8. No check value is tested here:
// atualizarTabelasBase validates the file before calling it.
std::string S_Arquivo::extrairTextoXMLUnico(const std::string& caminhoArquivo) {
    return protegido("S_Arquivo - extrairTextoXMLUnico", std::string(), [&] {
        std::string bytes;
        if (!Tabelas::lerBytes(caminhoArquivo, bytes) || bytes.size() < 2) return std::string();
        bytes.resize(bytes.size() - 2);
        return deWindows1252(bytes);
    });
}

std::string S_Arquivo::calculaHashXMLUnico(const std::string& strArquivo) { return valorVerificacaoTexto(strArquivo); }

std::string S_Arquivo::assinarArquivo(const std::string& strArquivo) { return valorVerificacaoTexto(strArquivo); }

std::string S_Arquivo::obterHashcodeArquivo(const std::string& strArquivo) {
    if (strArquivo.size() < 2) return {};
    // The final two characters are cut off first, so that rfind meets the CRLF before the last
    // line and not the one that ends it. For "AB\r\nCD\r\n" it finds position 2 and the value
    // starts at 4, "CD".
    auto p = std::string_view(strArquivo).substr(0, strArquivo.size() - 2).rfind(CRLF);
    if (p == std::string::npos) return {};
    return strArquivo.substr(p + 2, Tabelas::cTAMANHO_HASHCODE);
}

// Counterpart of obterHashcodeArquivo: keeps everything before the last line, including the CRLF
// in front of it. "AB\r\nCD\r\n" gives "AB\r\n".
std::string S_Arquivo::retirarHashcodeArquivo(const std::string& strArquivo) {
    if (strArquivo.size() < 2) return {};
    auto p = std::string_view(strArquivo).substr(0, strArquivo.size() - 2).rfind(CRLF);
    if (p == std::string::npos) return {};
    return strArquivo.substr(0, p + 2);
}

bool S_Arquivo::validaAssinaturaDemonstrativo(const std::string& strArquivo) {
    std::string valor = obterHashcodeArquivo(strArquivo);
    // A text with no last line, or with a short one, is refused before any calculation.
    if (valor.size() != Tabelas::cTAMANHO_HASHCODE) return false;
    // The value covers the body with its closing CRLF, just as retirarHashcodeArquivo returns it;
    // trimming that CRLF would make the comparison fail.
    return valor == assinarArquivo(retirarHashcodeArquivo(strArquivo));
}

// Removes the first line and the last one: "H\r\nR1\r\nV\r\n" gives "R1\r\n". Without any CRLF the
// result is empty.
std::string S_Arquivo::extrairConteudoArquivo(const std::string& strArquivo) {
    auto p = strArquivo.find(CRLF);
    if (p == std::string::npos) return retirarHashcodeArquivo(strArquivo);
    return retirarHashcodeArquivo(strArquivo.substr(p + 2));
}

std::string S_Arquivo::obterRegistroDoArquivo(const std::string& strArquivo, std::int16_t intNumeroRegistro) {
    // Records count from 1, and lower numbers are taken as 1. For record 2 of "A\r\nB\r\n" the
    // loop runs once, inicio becomes 3 and the text up to position 4 is "B".
    int n = intNumeroRegistro < 1 ? 1 : intNumeroRegistro;
    std::size_t inicio = 0;
    for (int k = 1; k < n; ++k) {
        auto f = strArquivo.find(CRLF, inicio);
        if (f == std::string::npos) return {};
        inicio = f + 2;
    }
    auto f = strArquivo.find(CRLF, inicio);
    // A last record without its CRLF does not count as a record. The empty result looks the same
    // as that of a blank record.
    if (f == std::string::npos) return {};
    return strArquivo.substr(inicio, f - inicio);
}

std::string S_Arquivo::substituirRegistroDoArquivo(const std::string& strArquivo, std::int16_t intNumeroRegistro,
                                                   const std::string& strNovoRegistro) {
    int n = intNumeroRegistro < 1 ? 1 : intNumeroRegistro;
    std::size_t inicio = 0;
    for (int k = 1; k < n; ++k) {
        auto f = strArquivo.find(CRLF, inicio);
        // A record number past the end gives the text back unchanged, so the caller gets no other
        // sign that nothing was replaced.
        if (f == std::string::npos) return strArquivo;
        inicio = f + 2;
    }
    auto f = strArquivo.find(CRLF, inicio);
    if (f == std::string::npos) return strArquivo;
    // The old CRLF is kept from position f, so the new record must come without one. A check value
    // in the last line is not recalculated here.
    return strArquivo.substr(0, inicio) + strNovoRegistro + strArquivo.substr(f);
}

namespace {

// An update file read and parsed: its bytes less the last two characters, and its root.
struct ArquivoAtualizacao {
    // Still in Windows-1252, because validaConteudoXMLUnico takes the check value over these bytes
    // and not over the converted text.
    std::string bytes;
    std::string texto;
    pugi::xml_document doc;
    // A handle into doc, usable only while doc lives and is not loaded again.
    pugi::xml_node raiz;
    // Positions 0 to 8 hold the file prefix, 9 to 18 the table date, and the rest from 19 on the
    // version and build type. It is empty when the root has no HEADER.
    std::string cabecalho;
};

// False when the file cannot be read, is empty or does not parse.
bool lerArquivoAtualizacao(const std::string& caminho, ArquivoAtualizacao& a) {
    if (!Tabelas::lerBytes(caminho, a.bytes) || a.bytes.size() < 2) return false;
    a.bytes.resize(a.bytes.size() - 2);
    a.texto = deWindows1252(a.bytes);
    // These flags keep comments and processing instructions as nodes, which is why validaXMLUnico
    // has to pass over them by type.
    if (!a.doc.load_buffer(a.texto.data(), a.texto.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                           pugi::encoding_utf8))
        return false;
    a.raiz = a.doc.document_element();
    a.cabecalho = a.raiz.attribute("HEADER").value();
    return true;
}

}  // namespace

// Checks the prefix and the set of elements, but no check value. versao is filled before the
// elements are examined, so it may be set even when the result is false.
bool S_Arquivo::validaXMLUnico(const std::string& pathXMLUnico, std::string& versao) {
    return protegido("VUZ - validaXMLUnico", false, [&] {
        auto& c = contextoTabelas();
        ArquivoAtualizacao a;
        if (!lerArquivoAtualizacao(pathXMLUnico, a)) return false;
        const std::string& cabecalho = a.cabecalho;
        if (cabecalho.substr(0, 9) != c.siglaNomeArquivo) return false;
        versao = cabecalho.size() > 19 ? cabecalho.substr(19, 3) : std::string();
        // Exactly the eighteen tables, each once: a repeated or unknown element would leave a
        // table unreplaced or write one table over another.
        std::vector<const Tabelas::DescricaoTabela*> vistas;
        for (auto f : a.raiz.children()) {
            if (f.type() == pugi::node_comment || f.type() == pugi::node_pi) continue;
            if (f.type() == pugi::node_pcdata && aparar(f.value()).empty()) continue;
            // Loose text or CDATA directly under the root rejects the whole file.
            if (f.type() != pugi::node_element) return false;
            const auto* t = Tabelas::porElemento(f.name());
            if (!t || std::find(vistas.begin(), vistas.end(), t) != vistas.end()) return false;
            vistas.push_back(t);
        }
        // Unknown and repeated elements were refused above, so an equal count proves that no table
        // is missing.
        return vistas.size() == Tabelas::todas().size();
    });
}

bool S_Arquivo::validaConteudoXMLUnico(const std::string& pathXMLUnico) {
    return protegido("VUZ - validaConteudoXMLUnico", false, [&] {
        auto& c = contextoTabelas();
        ArquivoAtualizacao a;
        if (!lerArquivoAtualizacao(pathXMLUnico, a)) return false;
        const std::string& cabecalho = a.cabecalho;
        const std::string& bytes = a.bytes;
        // The size test comes first because substr(19) throws on a shorter header. Everything
        // after the date must equal this program's version and build type.
        if (cabecalho.size() < 19 || cabecalho.substr(19) != c.versaoDesenvolvimento + c.tipoCompilacao) return false;
        // The table date goes into the INI and into every companion header: nothing but a date.
        if (!dataValida(std::string_view(cabecalho).substr(9, 10))) return false;
        auto hash = a.raiz.attribute("HASH");
        if (!hash) return false;
        std::string valor = hash.value();
        // The check value is taken over the file in which the attribute is written as HASH.
        const std::string atributo = "HASH=\"" + valor + "\"";
        // The search starts at the root element, so the same text in a comment before it is not
        // matched. An attribute written in another form, such as with single quotes, is not found
        // and the file is refused.
        auto p = bytes.find(atributo, Tabelas::inicioDoElementoRaiz(bytes));
        if (p == std::string::npos) return false;
        std::uint32_t crc = crc32Bytes(std::string_view(bytes).substr(0, p));
        // The attribute is replaced by its bare name for the calculation: <R HASH="X"> counts as
        // <R HASH>. That way the value does not depend on itself.
        crc = crc32Bytes("HASH", crc);
        crc = crc32Bytes(std::string_view(bytes).substr(p + atributo.size()), crc);
        return formatarValorVerificacao(crc) == valor;
    });
}

// The content check runs only when prefix and elements have passed.
bool S_Arquivo::validaXMLUnico(const std::string& pathXMLUnico) {
    std::string versao;
    return validaXMLUnico(pathXMLUnico, versao) && validaConteudoXMLUnico(pathXMLUnico);
}

// Writes one table and its companion. The check value delivered in the element's HASH attribute
// moves to the companion, and the written pair is then read back and verified, so a value that
// does not fit the text makes the update fail.
bool S_Arquivo::atualizarArquivoXML(const std::string& strCaminho, const std::string& strConteudo,
                                    const std::string& strCabecalho) {
    return protegido("S_Arquivo - atualizarArquivoXML", false, [&] {
        std::string valor, conteudo = strConteudo;
        std::size_t pos = 0, tam = 0;
        // The attribute is looked for in the element's own start tag only, never in its data.
        if (atributoHashDoElemento(conteudo, valor, pos, tam)) conteudo.erase(pos, tam);
        conteudo = std::string(Tabelas::cDECLARACAO_XML) + std::string(CRLF) + conteudo + std::string(CRLF);
        // Tabs are removed from the data as well as from the layout, so the delivered check value
        // has to match the text without them.
        std::erase(conteudo, '\t');
        conteudo += CRLF;
        if (falhaSimulada("gravacao")) return false;
        const std::string cab = paraWindows1252(strCabecalho);
        // The table goes first and the companion second. atualizarTabelasBase calls this on its
        // staging folder, so a pair left half done there is never put into use.
        if (gravarAtomico(strCaminho, paraWindows1252(conteudo)) != 0) return false;
        if (gravarAtomico(Tabelas::caminhoCompanheiro(strCaminho), Tabelas::conteudoCompanheiro(cab, paraWindows1252(valor))) != 0)
            return false;
        return verificarXMLAtualizado(strCaminho, strCabecalho);
    });
}

// Validates the update, builds a full new folder, swaps it in by renaming and then writes the INI.
// If the INI write fails, the earlier folder is put back; loaded tables are refreshed only after
// full success.
bool S_Arquivo::atualizarTabelasBase(const std::string& pathXMLUnico) {
    const fs::path pastaPrograma = Programa::pasta();
    const fs::path ativa = Programa::caminhoTabela("").parent_path();
    const fs::path nova = pastaPrograma / (std::string(Programa::cPASTA_TABELAS) + ".novo");
    const fs::path anterior = pastaPrograma / (std::string(Programa::cPASTA_TABELAS) + ".anterior");
    const fs::path falha = pastaPrograma / (std::string(Programa::cPASTA_TABELAS) + ".falha");
    auto limpar = [&] {
        std::error_code ec;
        fs::remove_all(nova, ec);
    };
    // True only between the folder swap and the INI write. It is declared outside the protected
    // block so that the rollback below can still see it when that block ends early.
    bool trocou = false;
    bool ok = protegido("S_Arquivo - atualizarTabelasBase", false, [&] {
        auto& c = contextoTabelas();
        if (!validaXMLUnico(pathXMLUnico)) return false;
        const std::string texto = extrairTextoXMLUnico(pathXMLUnico);
        pugi::xml_document doc;
        if (!doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
        auto raiz = doc.document_element();
        const std::string cabecalho = raiz.attribute("HEADER").value();
        const std::string data = cortarCaracteres(std::string_view(cabecalho).substr(9), 10);
        const std::string descricao = raiz.attribute("DESC").value();

        std::vector<ElementoAtualizacao> elementos;
        // The tables are cut from the raw text instead of being written out by pugixml, which
        // could alter spacing or quoting and so break their check values.
        if (!elementosDaRaiz(texto, elementos)) return false;
        std::vector<const Tabelas::DescricaoTabela*> vistas;
        for (const auto& e : elementos) {
            const auto* t = Tabelas::porElemento(e.nome);
            // An unknown element, or a table given twice, is never written over another table.
            if (!t || std::find(vistas.begin(), vistas.end(), t) != vistas.end()) return false;
            // Kept in step with elementos: vistas[k] is the table that elementos[k] is written to.
            vistas.push_back(t);
        }
        if (vistas.size() != Tabelas::todas().size()) return false;

        // Stage the whole new set beside the active one; nothing active changes until the swap.
        std::error_code ec;
        // Clears what an interrupted update may have left, so that no old file ends up in the new
        // set.
        fs::remove_all(nova, ec);
        fs::create_directories(nova, ec);
        if (ec) return false;
        for (std::size_t k = 0; k < elementos.size(); ++k) {
            if (!atualizarArquivoXML((nova / std::string(vistas[k]->arquivo)).string(), elementos[k].texto, cabecalho))
                return false;
        }
        // Other files of the table folder go along unchanged.
        for (const auto& entrada : fs::directory_iterator(ativa, ec)) {
            if (!entrada.is_regular_file()) continue;
            // The tables and companions just staged are already there and must not be overwritten
            // by the old ones.
            if (!fs::exists(nova / entrada.path().filename())) {
                if (falhaSimulada("copia")) return false;
                fs::copy_file(entrada.path(), nova / entrada.path().filename(), ec);
                if (ec) return false;
            }
        }
        // If the active folder cannot be opened the loop does not run at all, and the error shows
        // only here.
        if (ec) return false;

        std::string iniAntigo;
        const fs::path ini = Programa::caminhoIni();
        Tabelas::lerBytes(ini, iniAntigo);  // a missing INI is written anew
        const std::string secao(Programa::cSECAO_INI);
        // The new INI text is prepared before the swap, leaving only a single write to do
        // afterwards.
        const std::string iniNovo = textoIniComChave(textoIniComChave(iniAntigo, secao, "DATAVERSAO", data), secao,
                                                     "DESCRICAOVERSAO", descricao);

        // A folder left from an earlier update would block the rename that follows.
        fs::remove_all(anterior, ec);
        fs::rename(ativa, anterior, ec);
        if (ec) return false;
        // Between the two renames no active folder exists, so a failure here puts the previous one
        // straight back. It uses its own error code for that.
        fs::rename(nova, ativa, ec);
        if (ec) {
            std::error_code ec2;
            fs::rename(anterior, ativa, ec2);
            if (ec2) depurar("S_Arquivo - atualizarTabelasBase - pasta anterior não restaurada: " + ec2.message());
            return false;
        }
        trocou = true;
        if (falhaSimulada("ini") || gravarAtomico(ini, iniNovo) != 0) return false;
        // The INI now agrees with the new tables, so a later failure must not undo the swap; the
        // previous folder is deleted next.
        trocou = false;
        fs::remove_all(anterior, ec);

        // The date in memory and the window title change only once the files on disk are final.
        c.dataVersao = data;
        if (c.definirTitulo) c.definirTitulo(c.tituloJanela(data));
        return true;
    });
    if (!ok && trocou) {
        // The new set is active but the INI could not follow: put the previous set back, so
        // the tables keep agreeing with DATAVERSAO.
        std::error_code ec;
        fs::remove_all(falha, ec);
        // The new set is moved away first to free the active name for the previous one.
        fs::rename(ativa, falha, ec);
        if (!ec) fs::rename(anterior, ativa, ec);
        if (ec) depurar("S_Arquivo - atualizarTabelasBase - restauração falhou: " + ec.message());
        fs::remove_all(falha, ec);
    }
    // After a successful swap the staging folder has already been renamed, and removing a path
    // that does not exist is not an error.
    limpar();
    if (ok) recarregarTabelas();
    return ok;
}

void S_Arquivo::recarregarTabelas() {
    for (auto& [qual, recargas] : mRecargas)
        for (auto& r : recargas) protegido("S_Arquivo - recarregarTabelas", [&] { r(); });
}

void S_Arquivo::registrarRecarga(RecargaTabela qual, std::function<void()> recarga) {
    // Adds to the reloads already registered for this key. The function is kept for later calls,
    // so whatever it captures must still exist then.
    mRecargas[qual].push_back(std::move(recarga));
}

void S_Arquivo::VisualizadorAjuda(std::shared_ptr<IVisualizadorAjuda> visualizador) {
    // Ownership is shared. A null viewer is allowed: verificaAjuda then answers false and
    // fecharAjuda does nothing.
    mVisualizadorAjuda = std::move(visualizador);
}

bool S_Arquivo::verificaAjuda() {
    return protegido("S_Arquivo/verificaAjuda: ", false,
                     [&] { return mVisualizadorAjuda && mVisualizadorAjuda->aberto(); });
}

void S_Arquivo::fecharAjuda() {
    protegido("S_Arquivo/fecharAjuda: ", [&] {
        if (mVisualizadorAjuda) mVisualizadorAjuda->fechar();
    });
}

bool S_Arquivo::atualizarAjuda(const std::string& caminhoAjuda, const std::string& nomeAjuda) {
    return protegido("S_Arquivo - atualizarAjuda", false, [&] {
        auto& c = contextoTabelas();
        // The two parts are simply joined, so caminhoAjuda must end with a separator.
        const fs::path origem = caminhoAjuda + nomeAjuda;
        const fs::path destino =
            c.arquivoAjuda.empty() ? Programa::pasta() / "VERIRUZ24.chm" : fs::path(c.arquivoAjuda);
        std::error_code ec;
        auto tamanho = fs::file_size(origem, ec);
        if (ec) return false;
        auto espaco = fs::space(destino.parent_path(), ec);
        // Old and new help files exist side by side until the rename, so the free space must hold
        // the whole new file.
        if (ec || tamanho > espaco.available) return false;
        // Written beside the old one and renamed over it: a failed write keeps the current
        // help file.
        std::string bytes;
        if (!Tabelas::lerBytes(origem, bytes)) return false;
        if (const int erro = gravarAtomico(destino, bytes)) {
            // Only a permission error gets the message about an open help file; other write errors
            // just return false.
            if (erro == ErroArquivo::cPERMISSAO)
                mostrar("Você instanciou o Ajuda durante esta execução do VUZ. Para atualizar o Ajuda, será "
                        "necessário encerrar e iniciar o sistema novamente, então efetuar a atualização sem antes "
                        "abrir o Ajuda.",
                        Botao::cOK_APENAS, c.nome);
            return false;
        }
        return true;
    });
}

}  // namespace zezav
