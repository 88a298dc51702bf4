#pragma once
// The program folder and the build-dependent names. The application object sets the folder
// at start (the executable's own folder); tests set a temporary one. Everything the program
// keeps lives below it: tables, stored statements, delivery files, the INI and DEBUG.TXT.

#include <filesystem>
#include <string>
#include <string_view>

namespace zezav::Programa {

inline constexpr std::string_view cPASTA_TABELAS = "TabelasBase24";
inline constexpr std::string_view cARQUIVO_INI = "ZEZAV24.INI";
inline constexpr std::string_view cPASTA_DEMONSTRATIVOS = "Demonstrativos";
inline constexpr std::string_view cSECAO_INI = "SISTEMA";
inline constexpr std::string_view cSIGLA_NOME_ARQUIVO = "VERIRUZ24";
inline constexpr std::string_view cSIGLA = "VERIRUZ";
// The program version shown with the statements and written into delivery files.
inline constexpr std::string_view cVERSAO_PROGRAMA = "240";
inline constexpr std::string_view cVERSAO_PRODUCAO = "Produção";
inline constexpr std::string_view cVERSAO_REQUISITOS_VANTOR = "Protótipo - Testes Vantor";

// The compiled-in build type ("Produção" in the delivered build).
std::string_view tipoCompilacao();

const std::filesystem::path& pasta();
void pasta(std::filesystem::path novaPasta);
// <program>/TabelasBase24/<nome>
std::filesystem::path caminhoTabela(std::string_view nomeArquivo);
// <program>/ZEZAV24.INI
std::filesystem::path caminhoIni();

}  // namespace zezav::Programa
