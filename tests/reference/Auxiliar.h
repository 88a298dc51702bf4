#pragma once
// A temporary program folder for the reference tests: tables written from UTF-8 text in the
// files' code page, the program folder pointed at it while the object lives.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/Programa.h"
#include "core/Texto.h"

namespace zezav::teste {

class PastaProgramaTeste {
public:
    PastaProgramaTeste() : mAnterior(Programa::pasta()) {
        static int contador = 0;
        mPasta = std::filesystem::temp_directory_path() /
                 ("zezav_reference_" + std::to_string(::getpid()) + "_" + std::to_string(++contador));
        std::filesystem::create_directories(mPasta / std::string(Programa::cPASTA_TABELAS));
        Programa::pasta(mPasta);
    }
    ~PastaProgramaTeste() {
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    PastaProgramaTeste(const PastaProgramaTeste&) = delete;
    PastaProgramaTeste& operator=(const PastaProgramaTeste&) = delete;

    // Writes <program>/TabelasBase24/<nome> with the rows inside a root element.
    void tabela(std::string_view nome, std::string_view linhas) {
        std::string texto = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<TABELA>\r\n" + std::string(linhas) +
                            "\r\n</TABELA>\r\n";
        std::ofstream f(Programa::caminhoTabela(nome), std::ios::binary | std::ios::trunc);
        f << paraWindows1252(texto);
    }

    const std::filesystem::path& pasta() const { return mPasta; }

private:
    std::filesystem::path mAnterior;
    std::filesystem::path mPasta;
};

}  // namespace zezav::teste
