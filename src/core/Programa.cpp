/*
 * Keeps the program folder in one process-wide path from which the table and INI paths are built
 * at each call, and derives table header text from the build type.
 */
#include "core/Programa.h"

#ifndef ZEZAV_TIPO_COMPILACAO
#define ZEZAV_TIPO_COMPILACAO "Produção"
#endif

namespace zezav::Programa {

namespace {
// Starts as the working directory at the first call, until pasta(novaPasta) replaces it.
std::filesystem::path& pastaAtual() {
    static std::filesystem::path p = std::filesystem::current_path();
    return p;
}
}  // namespace

std::string_view tipoCompilacao() { return ZEZAV_TIPO_COMPILACAO; }

std::string_view versaoDesenvolvimento(std::string_view tipo) {
    for (const auto& t : cTIPOS_COMPILACAO)
        if (t.tipo == tipo) return t.versaoDesenvolvimento;
    return {};
}

std::string cabecalhoTabelas(std::string_view dataVersao, std::string_view tipo) {
    // No separators: "01/02/2006" with "Homologação" gives "VERIRUZ2401/02/2006002Homologação".
    std::string r(cSIGLA_NOME_ARQUIVO);
    r += dataVersao;
    r += versaoDesenvolvimento(tipo);
    r += tipo;
    return r;
}

const std::filesystem::path& pasta() { return pastaAtual(); }
void pasta(std::filesystem::path novaPasta) { pastaAtual() = std::move(novaPasta); }

std::filesystem::path caminhoTabela(std::string_view nomeArquivo) {
    return pasta() / std::string(cPASTA_TABELAS) / std::string(nomeArquivo);
}

std::filesystem::path caminhoIni() { return pasta() / std::string(cARQUIVO_INI); }

}  // namespace zezav::Programa
