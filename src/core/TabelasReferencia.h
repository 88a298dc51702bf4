#pragma once
// The eighteen reference tables, their companion check files and the table-update file.
//
// Everything here works on the files' own bytes (Windows-1252): a check value is the CRC of
// the bytes as they stand on disk, so no text passes through a conversion on its way to the
// check. The build's table tool, the start-up check and the table update share these routines,
// which is what keeps a companion file written by the build equal to the one the program
// expects.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

class ICaixaMensagem;

namespace Tabelas {

inline constexpr std::string_view cFIM_LINHA = "\r\n";
inline constexpr std::string_view cDECLARACAO_XML = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>";
inline constexpr std::size_t cTAMANHO_HASHCODE = 10;

// One reference table: its file in TabelasBase24 and its element in a table-update file.
struct DescricaoTabela {
    std::string_view arquivo;
    std::string_view elemento;
};

// The eighteen tables in the fixed order of the table-update file (and of its restore).
const std::array<DescricaoTabela, 18>& todas();
// The order in which the start-up check reads them.
const std::array<std::string_view, 18>& ordemVerificacaoInicial();
// The table of an update element name ("MENSAGENS"), or nullptr.
const DescricaoTabela* porElemento(std::string_view elemento);

// Companion file of a table: the path with its last four characters replaced by ".hsh".
std::filesystem::path caminhoCompanheiro(const std::filesystem::path& tabela);

// Header line, as UTF-8 text: acronym (9), date dd/mm/aaaa (10), development version (3), build type.
std::string montarCabecalho(std::string_view sigla, std::string_view data, std::string_view versaoDesenvolvimento,
                            std::string_view tipoCompilacao);

// Blanks (only the space character) removed from both ends.
std::string_view apararBrancos(std::string_view bytes);

// Signing text of a table (bytes): header, CRLF, then the table's bytes with blanks trimmed
// from both ends and without their last two characters.
std::string textoAssinatura(std::string_view cabecalhoBytes, std::string_view tabelaBytes);
// Ten-digit check value of a table under a header (both as bytes).
std::string valorVerificacaoTabela(std::string_view cabecalhoBytes, std::string_view tabelaBytes);
// Content of a companion file: header CRLF value CRLF.
std::string conteudoCompanheiro(std::string_view cabecalhoBytes, std::string_view valor);

// Reads a whole file's bytes; false when it cannot be read.
bool lerBytes(const std::filesystem::path& caminho, std::string& conteudo);
// Writes a laid-out table (bytes) and its companion check file under the header (bytes), each
// through the program's atomic writer, leaving other temporaries of the folder alone (the
// build lays tables out in parallel): what the build's table tool lays out and what the
// start-up check expects.
// False when either cannot be written.
bool gravarTabelaComCompanheiro(const std::filesystem::path& tabela, std::string_view tabelaBytes,
                                std::string_view cabecalhoBytes);

// A table source (UTF-8) as the program folder holds it: Windows-1252 bytes with CRLF line
// ends, ending with one CRLF. False when a character has no Windows-1252 byte.
bool prepararTabela(std::string_view fonteUtf8, std::string& bytes, std::string& erro);

// Position just after the tag that starts at `inicio` (its '<'): a comment, CDATA section or
// processing instruction up to its own end, any other tag up to its first '>' outside quoted
// attribute values. npos when the tag does not close.
std::size_t fimDaMarca(std::string_view xml, std::size_t inicio);
// Position and length of an element's whole text (start tag to end tag) in an XML text,
// found by scanning tags (comments, CDATA, processing instructions and quoted attribute values
// are skipped). `inicio` is the position of the element's '<'.
std::size_t fimDoElemento(std::string_view xml, std::size_t inicio);
// Position of the root element's '<' (after the declaration, comments and white space), or npos.
std::size_t inicioDoElementoRaiz(std::string_view xml);

// The whole text of a table's root element with its tag renamed to `elemento`.
std::string elementoDaTabela(std::string_view tabelaBytes, std::string_view elemento, std::string& erro);

// Builds a table-update file (bytes) from a folder of laid-out tables: a root carrying HEADER,
// DESC and HASH, and one element per table, each with its own HASH under that header.
// False with a reason when a table is missing or unreadable.
bool montarArquivoAtualizacao(const std::filesystem::path& pasta, std::string_view cabecalhoUtf8,
                              std::string_view descricaoUtf8, std::string& arquivo, std::string& erro);

// Builds the update file (bytes) from the elements' texts (bytes), in the given order (tests
// build faulty files with it).
std::string montarArquivoAtualizacao(std::string_view cabecalhoUtf8, std::string_view descricaoUtf8,
                                     const std::vector<std::string>& elementosSemHash);
// An element (bytes) with ` HASH="..."` inserted after its name: the check value of the table
// the update writes from it, under the header (bytes).
std::string elementoComHash(std::string_view elementoSemHash, std::string_view cabecalhoBytes);

}  // namespace Tabelas

// What the table checks need of the running program: the build's names, the table date (INI
// key DATAVERSAO) and how to tell the user and to end the program. The shell fills it at
// start; tests fill their own.
struct ContextoTabelas {
    std::string siglaNomeArquivo = "VERIRUZ24";
    std::string sigla = "VERIRUZ";
    std::string nome = "Demonstrativo Zezav";
    std::string dataVersao;
    std::string versaoDesenvolvimento = "   ";
    std::string tipoCompilacao;
    // Full path of the program's help file.
    std::string arquivoAjuda;
    // The box of the table messages (critical icon, fixed texts).
    std::shared_ptr<ICaixaMensagem> caixa;
    // Ends the program at once; tests install a recording one. When it returns, the routine
    // that called it stops with ProgramaEncerrado.
    std::function<void()> encerrarPrograma;
    // Sets the main window's caption.
    std::function<void(const std::string&)> definirTitulo;
    // True once the start-up check has passed: from then on a damaged table gives a message
    // and never ends the program, since a statement with unsaved work may be open.
    bool sessaoIniciada = false;

    // The header every companion file of this build and table date must carry (UTF-8).
    std::string cabecalho() const;
    // The main window caption for a table date.
    std::string tituloJanela(std::string_view data) const;
};

ContextoTabelas& contextoTabelas();

// Thrown after the end-of-program hook returned: nothing after it may run.
class ProgramaEncerrado : public std::exception {
public:
    const char* what() const noexcept override { return "programa encerrado"; }
};

}  // namespace zezav
