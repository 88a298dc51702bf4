#pragma once
// The program folder, the program's identity and its build types. The application object sets
// the folder at start (the executable's own folder); tests set a temporary one. Everything the
// program keeps lives below it: tables, stored statements, delivery files, the INI and DEBUG.TXT.
//
// The identity texts and the table of build types live here, once: the application object, the
// table checks (their headers carry the build type and its development version) and the build's
// table tool all read them.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zezav::Programa {

inline constexpr std::string_view cPASTA_TABELAS = "TabelasBase24";
inline constexpr std::string_view cARQUIVO_INI = "ZEZAV24.INI";
inline constexpr std::string_view cPASTA_DEMONSTRATIVOS = "Demonstrativos";
inline constexpr std::string_view cPASTA_DEMONSTRATIVOS_GRAVADOS = "Demonstrativos Gravados";
inline constexpr std::string_view cSECAO_INI = "SISTEMA";

// Identity texts.
inline constexpr std::string_view cNOME = "Zezav Mensal-Semestral 2.4";
// The program version shown with the statements and written into delivery files.
inline constexpr std::string_view cVERSAO_PROGRAMA = "240";
inline constexpr std::string_view cSIGLA = "VERIRUZ";
inline constexpr std::string_view cNOME_EXTENSO = "Demonstrativo Zezav";
inline constexpr std::string_view cSIGLA_NOME_ARQUIVO = "VERIRUZ24";
// The help file in the program folder.
inline constexpr std::string_view cARQUIVO_AJUDA = "VERIRUZ24.chm";

// Build types.
inline constexpr std::string_view cVERSAO_PRODUCAO = "Produção";
inline constexpr std::string_view cVERSAO_HOMOLOGACAO = "Homologação";
inline constexpr std::string_view cVERSAO_TESTES = "Testes";
inline constexpr std::string_view cVERSAO_TESTES_VANTOR = "Testes Vantor";
inline constexpr std::string_view cVERSAO_REQUISITOS = "Protótipo";
inline constexpr std::string_view cVERSAO_REQUISITOS_VANTOR = "Protótipo - Testes Vantor";

// One build type and the development version that goes with it.
struct TipoCompilacao {
    std::string_view tipo;
    std::string_view versaoDesenvolvimento;
};
// The six build types in the order the start-up compares them.
inline constexpr std::array<TipoCompilacao, 6> cTIPOS_COMPILACAO = {{
    {cVERSAO_REQUISITOS_VANTOR, "001"},
    {cVERSAO_REQUISITOS, "001"},
    {cVERSAO_TESTES_VANTOR, "005"},
    {cVERSAO_TESTES, "001"},
    {cVERSAO_HOMOLOGACAO, "002"},
    {cVERSAO_PRODUCAO, "   "},
}};

// The development version of a build type: three characters ("   " in the delivered build);
// empty for a text that is no build type.
std::string_view versaoDesenvolvimento(std::string_view tipo);
// Header line of every reference-table companion file and of a table-update file: file
// acronym, table date (dd/mm/aaaa), development version and build type.
std::string cabecalhoTabelas(std::string_view dataVersao, std::string_view tipo);

// The compiled-in build type ("Produção" in the delivered build).
std::string_view tipoCompilacao();

const std::filesystem::path& pasta();
void pasta(std::filesystem::path novaPasta);
// <program>/TabelasBase24/<nome>
std::filesystem::path caminhoTabela(std::string_view nomeArquivo);
// <program>/ZEZAV24.INI
std::filesystem::path caminhoIni();

}  // namespace zezav::Programa
