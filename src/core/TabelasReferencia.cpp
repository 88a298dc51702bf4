/*
 * Lays out reference tables, computes their check values and assembles the table-update file. A
 * UTF-8 source goes through prepararTabela to become Windows-1252 bytes, and
 * gravarTabelaComCompanheiro then writes those bytes beside a companion holding header and check
 * value. For an update, each table is read back, its root element is cut out and renamed by a
 * small tag scanner, and the element is signed before the whole file is. Every check value rests
 * on the same byte layout, so a change to line ends, trimming or header changes them all. The
 * header comes from the shared ContextoTabelas.
 */
#include "core/TabelasReferencia.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/GravacaoAtomica.h"
#include "core/Programa.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"

namespace zezav {

namespace Tabelas {

namespace {
// The element name can't be derived from the file name (TipoContribuinte.xml goes with
// CONTRIBUINTES), so both are listed. The order here is the order of the elements in the update
// file.
const std::array<DescricaoTabela, 18> cTABELAS = {{
    {"Linhas.xml", "LINHAS"},
    {"Fichas.xml", "FICHAS"},
    {"ProdutosADContribuinte.xml", "PRODUTOSADCONTRIBUINTE"},
    {"ProdutosADSubstituto.xml", "PRODUTOSADSUBSTITUTO"},
    {"ProdutosAUContribuinte.xml", "PRODUTOSAUCONTRIBUINTE"},
    {"ProdutosAUSubstituto.xml", "PRODUTOSAUSUBSTITUTO"},
    {"NaturezasJuridicas.xml", "NATUREZASJURIDICAS"},
    {"AtividadesEconomicas.xml", "ATIVIDADESECONOMICAS"},
    {"Perfis.xml", "PERFIS"},
    {"PerfisFichas.xml", "PERFISFICHAS"},
    {"TipoContribuinte.xml", "CONTRIBUINTES"},
    {"TipoEntidade.xml", "ENTIDADES"},
    {"RegimeIncidencia.xml", "REGIMESINCIDENCIA"},
    {"OrigemCredito.xml", "ORIGENSCREDITO"},
    {"TipoCredito.xml", "TIPOSCREDITO"},
    {"TipoLogradouro.xml", "TIPOSLOGRADOURO"},
    {"mensagens.xml", "MENSAGENS"},
    {"CodigoReceita.xml", "CODIGOSRECEITA"},
}};

// Holds the same eighteen file names as cTABELAS in another order. A table added or renamed there
// must be changed here too; a missing entry would leave an empty name at the end of the array.
const std::array<std::string_view, 18> cORDEM_INICIAL = {
    "AtividadesEconomicas.xml", "Fichas.xml", "Linhas.xml", "mensagens.xml", "NaturezasJuridicas.xml",
    "Perfis.xml", "PerfisFichas.xml", "ProdutosADContribuinte.xml", "ProdutosADSubstituto.xml",
    "TipoContribuinte.xml", "TipoEntidade.xml", "RegimeIncidencia.xml", "TipoLogradouro.xml",
    "TipoCredito.xml", "ProdutosAUContribuinte.xml", "ProdutosAUSubstituto.xml", "OrigemCredito.xml",
    "CodigoReceita.xml"};

// Each input character is handled once, so the "&" of an entity just written is not escaped again.
// Apostrophes may stay because the values are placed between double quotes.
std::string escaparAtributo(std::string_view t) {
    std::string r;
    for (char c : t) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r.push_back(c);
        }
    }
    return r;
}

// Tells whether a character still belongs to a tag name; "/" and ">" end it too, so "<A/>" and
// "<A>" both give the name "A".
bool ehNome(char c) {
    return !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/');
}

}  // namespace

const std::array<DescricaoTabela, 18>& todas() { return cTABELAS; }
const std::array<std::string_view, 18>& ordemVerificacaoInicial() { return cORDEM_INICIAL; }

// The match is exact, case included. The pointer refers to the constant array, so the caller must
// not free it.
const DescricaoTabela* porElemento(std::string_view elemento) {
    for (const auto& t : cTABELAS)
        if (t.elemento == elemento) return &t;
    return nullptr;
}

std::filesystem::path caminhoCompanheiro(const std::filesystem::path& tabela) {
    std::string s = tabela.string();
    // The extension itself is not looked at: "Linhas.xml" has ten characters, is cut to six and
    // becomes "Linhas.hsh". A path shorter than four characters is kept whole.
    if (s.size() >= 4) s.resize(s.size() - 4);
    return s + ".hsh";
}

std::string montarCabecalho(std::string_view sigla, std::string_view data, std::string_view versaoDesenvolvimento,
                            std::string_view tipoCompilacao) {
    // The parts are joined without separators and their widths are not checked here, so the caller
    // must supply them at full width for the fields to fall in place.
    std::string r(sigla);
    r += data;
    r += versaoDesenvolvimento;
    r += tipoCompilacao;
    return r;
}

std::string_view apararBrancos(std::string_view b) {
    while (!b.empty() && b.front() == ' ') b.remove_prefix(1);
    while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
    return b;
}

std::string textoAssinatura(std::string_view cabecalhoBytes, std::string_view tabelaBytes) {
    std::string_view t = apararBrancos(tabelaBytes);
    // The two bytes dropped are the closing CRLF of a laid-out table: "<A/>\r\n" is signed as
    // "<A/>". Blanks must go first, or spaces after the CRLF would be cut in its place. Fewer than
    // two bytes leave an empty text.
    t = t.substr(0, t.size() >= 2 ? t.size() - 2 : 0);
    std::string r;
    r.reserve(cabecalhoBytes.size() + 2 + t.size());
    r += cabecalhoBytes;
    r += cFIM_LINHA;
    r += t;
    return r;
}

std::string valorVerificacaoTabela(std::string_view cabecalhoBytes, std::string_view tabelaBytes) {
    // Same bytes as textoAssinatura, without building the copy.
    std::string_view t = apararBrancos(tabelaBytes);
    t = t.substr(0, t.size() >= 2 ? t.size() - 2 : 0);
    // The CRC is carried from one piece to the next, so header, line end and table must be fed in
    // this order. A change to the trimming or to the order has to be made in textoAssinatura as
    // well.
    std::uint32_t crc = crc32Bytes(cabecalhoBytes);
    crc = crc32Bytes(cFIM_LINHA, crc);
    crc = crc32Bytes(t, crc);
    return formatarValorVerificacao(crc);
}

std::string conteudoCompanheiro(std::string_view cabecalhoBytes, std::string_view valor) {
    std::string r(cabecalhoBytes);
    r += cFIM_LINHA;
    r += valor;
    r += cFIM_LINHA;
    return r;
}

bool lerBytes(const std::filesystem::path& caminho, std::string& conteudo) {
    // Cleared first and filled only at the end, so the output is empty whenever the result is
    // false.
    conteudo.clear();
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing; a folder or a missing path
    // is turned away here.
    if (!std::filesystem::is_regular_file(caminho, ec)) return false;
    std::ifstream f(caminho, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    // The input stream is tested, not the output one: copying an empty file sets the fail bit on
    // the string stream, yet such a file counts as read and gives an empty content.
    if (f.bad()) return false;
    conteudo = std::move(s).str();
    return true;
}

// The table is written before its companion, and the companion is not attempted when the first
// write fails. A result of 0 from the writer counts as success.
bool gravarTabelaComCompanheiro(const std::filesystem::path& tabela, std::string_view tabelaBytes,
                                std::string_view cabecalhoBytes) {
    // The build's table tool lays tables out several at a time in one folder.
    return gravarAtomico(tabela, tabelaBytes, TemporariosNaPasta::Manter) == 0 &&
           gravarAtomico(caminhoCompanheiro(tabela),
                         conteudoCompanheiro(cabecalhoBytes, valorVerificacaoTabela(cabecalhoBytes, tabelaBytes)),
                         TemporariosNaPasta::Manter) == 0;
}

bool prepararTabela(std::string_view fonteUtf8, std::string& bytes, std::string& erro) {
    // The byte order mark has no Windows-1252 byte, so leaving it in would make the comparison
    // below reject the source.
    if (fonteUtf8.substr(0, 3) == "\xEF\xBB\xBF") fonteUtf8.remove_prefix(3);
    std::string convertido = paraWindows1252(fonteUtf8);
    // Converting back reveals loss: a character without a byte was replaced by the substitute and
    // no longer equals the source. Malformed UTF-8 is caught the same way.
    if (deWindows1252(convertido) != fonteUtf8) {
        erro = "caractere sem correspondente em Windows-1252";
        return false;
    }
    bytes.clear();
    bytes.reserve(convertido.size() + convertido.size() / 20);
    for (char c : convertido) {
        // Carriage returns are dropped and written again with each line feed, so sources with LF
        // and with CRLF give identical bytes and thus the same check value.
        if (c == '\r') continue;
        if (c == '\n') bytes += cFIM_LINHA;
        else bytes.push_back(c);
    }
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) bytes.pop_back();
    // After trailing breaks and spaces are stripped, exactly one CRLF is added, which is what the
    // signing text later removes. "<A/>\n\n" ends up as "<A/>\r\n".
    bytes += cFIM_LINHA;
    return true;
}

std::size_t inicioDoElementoRaiz(std::string_view xml) {
    std::size_t i = 0;
    while (true) {
        i = xml.find('<', i);
        if (i == std::string_view::npos) return i;
        if (xml.substr(i, 2) == "<?" || xml.substr(i, 2) == "<!") {
            // Skipping the whole mark keeps a "<" inside a comment from being taken for the root.
            i = fimDaMarca(xml, i);
            if (i == std::string_view::npos) return i;
            continue;
        }
        return i;
    }
}

std::size_t fimDaMarca(std::string_view xml, std::size_t i) {
    // Comments, CDATA and processing instructions are tested before the quote-aware scan, since a
    // lone apostrophe in a comment would otherwise open a quoted value and swallow the real end.
    if (xml.substr(i, 4) == "<!--") {
        auto f = xml.find("-->", i + 4);
        return f == std::string_view::npos ? f : f + 3;
    }
    if (xml.substr(i, 9) == "<![CDATA[") {
        auto f = xml.find("]]>", i + 9);
        return f == std::string_view::npos ? f : f + 3;
    }
    if (xml.substr(i, 2) == "<?") {
        auto f = xml.find("?>", i + 2);
        return f == std::string_view::npos ? f : f + 2;
    }
    // Holds the quote character that is open, or 0 outside a value. Only the same character closes
    // it, so in <L T="a>'b"> the first ">" and the apostrophe are plain text.
    char aspas = 0;
    for (std::size_t k = i + 1; k < xml.size(); ++k) {
        char c = xml[k];
        if (aspas) {
            if (c == aspas) aspas = 0;
        } else if (c == '"' || c == '\'') {
            aspas = c;
        } else if (c == '>') {
            return k + 1;
        }
    }
    return std::string_view::npos;
}

// Counts nesting depth without comparing names. For "<A><B/></A>" the depth goes to 1, stays there
// for the self-closed B and falls to 0 at "</A>", whose end is returned. A self-closed root leaves
// it at 0 and returns at once.
std::size_t fimDoElemento(std::string_view xml, std::size_t inicio) {
    int profundidade = 0;
    std::size_t i = inicio;
    while (i < xml.size()) {
        i = xml.find('<', i);
        if (i == std::string_view::npos) return i;
        std::size_t f = fimDaMarca(xml, i);
        if (f == std::string_view::npos) return f;
        std::string_view marca = xml.substr(i, f - i);
        bool especial = marca.substr(0, 2) == "<!" || marca.substr(0, 2) == "<?";
        if (!especial) {
            if (marca.substr(0, 2) == "</") {
                // The test for an end tag comes first, so that only start tags reach the look at
                // the character before ">".
                --profundidade;
            } else if (marca.size() < 2 || marca[marca.size() - 2] != '/') {
                ++profundidade;
            }
            if (profundidade == 0) return f;
        }
        i = f;
    }
    return std::string_view::npos;
}

// Only the root element is kept; the declaration and whatever follows the root are left out. With
// the name LINHAS, "<a><L/></a>" becomes "<LINHAS><L/></LINHAS>". An empty result means failure
// and comes with a reason in erro, since a successful one holds at least the tag.
std::string elementoDaTabela(std::string_view tabelaBytes, std::string_view elemento, std::string& erro) {
    std::size_t ini = inicioDoElementoRaiz(tabelaBytes);
    if (ini == std::string_view::npos) {
        erro = "tabela sem elemento raiz";
        return {};
    }
    std::size_t fim = fimDoElemento(tabelaBytes, ini);
    if (fim == std::string_view::npos) {
        erro = "elemento raiz não fechado";
        return {};
    }
    std::string_view e = tabelaBytes.substr(ini, fim - ini);
    std::size_t n = 1;
    while (n < e.size() && ehNome(e[n])) ++n;
    std::string nomeAntigo(e.substr(1, n - 1));
    std::string r = "<" + std::string(elemento) + std::string(e.substr(n));
    // A self-closed root has no end tag to rename.
    bool vazio = r.size() >= 2 && r[r.size() - 2] == '/';
    if (!vazio) {
        std::string fecho = "</" + nomeAntigo;
        // The search runs from the end because the root's own end tag is the last one in the text,
        // even when an inner element has the same name.
        auto p = r.rfind(fecho);
        if (p == std::string::npos) {
            erro = "fecho do elemento raiz não encontrado";
            return {};
        }
        // Skips the two characters "</" and replaces the name alone.
        r.replace(p + 2, nomeAntigo.size(), elemento);
    }
    return r;
}

std::string elementoComHash(std::string_view elementoSemHash, std::string_view cabecalhoBytes) {
    // Tabs are left out only of the text being signed; the element returned below keeps them.
    std::string semTab;
    for (char c : elementoSemHash)
        if (c != '\t') semTab.push_back(c);
    // The table file the update writes: declaration, element, two line ends; its signing text
    // ends with the element and one line end.
    std::string arquivo = std::string(cDECLARACAO_XML) + std::string(cFIM_LINHA) + semTab +
                          std::string(cFIM_LINHA) + std::string(cFIM_LINHA);
    std::string valor = valorVerificacaoTabela(cabecalhoBytes, arquivo);
    std::size_t n = 1;
    while (n < elementoSemHash.size() && ehNome(elementoSemHash[n])) ++n;
    // The attribute goes right after the name, before any others: <LINHAS A="1"> is split after
    // seven characters and gets HASH ahead of A.
    std::string r(elementoSemHash.substr(0, n));
    r += " HASH=\"" + valor + "\"";
    r += elementoSemHash.substr(n);
    return r;
}

std::string montarArquivoAtualizacao(std::string_view cabecalhoUtf8, std::string_view descricaoUtf8,
                                     const std::vector<std::string>& elementosSemHash) {
    // Elements are signed under these unescaped bytes, while the HEADER attribute carries the
    // escaped form. A reader has to undo the escaping before checking them.
    std::string cab = paraWindows1252(cabecalhoUtf8);
    std::string prefixo = std::string(cDECLARACAO_XML) + std::string(cFIM_LINHA) + "<ATUALIZACAOTABELAS HEADER=\"" +
                          escaparAtributo(cab) + "\" DESC=\"" + escaparAtributo(paraWindows1252(descricaoUtf8)) +
                          "\" ";
    std::string resto = ">" + std::string(cFIM_LINHA);
    // Each element's own HASH is already in place when the file's value is computed, so the outer
    // value covers the inner ones too.
    for (const auto& e : elementosSemHash) resto += elementoComHash(e, cab) + std::string(cFIM_LINHA);
    resto += "</ATUALIZACAOTABELAS>";
    // The file's check value is taken with the attribute written as the bare word HASH.
    std::string valor = formatarValorVerificacao(crc32Bytes(prefixo + "HASH" + resto));
    // The closing CRLF is added after the value is taken and is not part of it.
    return prefixo + "HASH=\"" + valor + "\"" + resto + std::string(cFIM_LINHA);
}

// Stops at the first table that fails and puts its file name in the reason. The output text is
// assigned only once all tables have been gathered, so a failure leaves it as it was.
bool montarArquivoAtualizacao(const std::filesystem::path& pasta, std::string_view cabecalhoUtf8,
                              std::string_view descricaoUtf8, std::string& arquivo, std::string& erro) {
    std::vector<std::string> elementos;
    for (const auto& t : cTABELAS) {
        std::string bytes;
        if (!lerBytes(pasta / std::string(t.arquivo), bytes)) {
            erro = "tabela ausente ou ilegível: " + std::string(t.arquivo);
            return false;
        }
        std::string e = elementoDaTabela(bytes, t.elemento, erro);
        if (e.empty()) {
            erro = std::string(t.arquivo) + ": " + erro;
            return false;
        }
        elementos.push_back(std::move(e));
    }
    arquivo = montarArquivoAtualizacao(cabecalhoUtf8, descricaoUtf8, elementos);
    return true;
}

}  // namespace Tabelas

std::string ContextoTabelas::cabecalho() const {
    // The header uses siglaNomeArquivo, not sigla; swapping them would change the check value of
    // each table.
    return Tabelas::montarCabecalho(siglaNomeArquivo, dataVersao, versaoDesenvolvimento, tipoCompilacao);
}

// The date is a parameter, so a caption can be built for a date other than dataVersao. A
// production build shows the name alone.
std::string ContextoTabelas::tituloJanela(std::string_view data) const {
    std::string t = nome;
    if (tipoCompilacao != Programa::cVERSAO_PRODUCAO)
        t += " - Versão: " + versaoDesenvolvimento + " - " + tipoCompilacao + " - " + std::string(data);
    return t;
}

ContextoTabelas& contextoTabelas() {
    // Built once, at the first call, and then shared by reference: what one caller changes, the
    // others see. The build type is set first because the development version is derived from it.
    static ContextoTabelas c = [] {
        ContextoTabelas n;
        n.tipoCompilacao = std::string(Programa::tipoCompilacao());
        n.versaoDesenvolvimento = std::string(Programa::versaoDesenvolvimento(n.tipoCompilacao));
        n.nome = std::string(Programa::cNOME);
#ifdef ZEZAV_DATA_VERSAO
        // The build's table date until the shell reads the INI key DATAVERSAO.
        n.dataVersao = ZEZAV_DATA_VERSAO;
#endif
        return n;
    }();
    return c;
}

}  // namespace zezav
