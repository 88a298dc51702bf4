#pragma once
// A program folder in a temporary directory for the structure tests: its TabelasBase24 holds
// the fixture tables beside the tests, written in Windows-1252 as the build lays tables out.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/Programa.h"
#include "core/Texto.h"

namespace zezav::teste {

class ProgramaTemporario {
public:
    explicit ProgramaTemporario(const std::string& pastaFixtures = "estrutura") : mAnterior(Programa::pasta()) {
        std::random_device rd;
        mPasta = std::filesystem::temp_directory_path() / ("zezav_estrutura_" + std::to_string(rd()));
        std::filesystem::create_directories(mPasta / std::string(Programa::cPASTA_TABELAS));
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZEZAV_DIR_TESTE) / pastaFixtures))
            if (e.path().extension() == ".xml") escrever(e.path().filename().string(), ler(e.path()));
        Programa::pasta(mPasta);
    }
    ~ProgramaTemporario() {
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;

    // Writes a table (UTF-8 text) into TabelasBase24 as Windows-1252.
    void escrever(const std::string& nome, const std::string& textoUtf8) const {
        std::ofstream f(mPasta / std::string(Programa::cPASTA_TABELAS) / nome, std::ios::binary | std::ios::trunc);
        f << paraWindows1252(textoUtf8);
    }
    std::string caminho(const std::string& nome) const {
        return (mPasta / std::string(Programa::cPASTA_TABELAS) / nome).string();
    }
    static std::string ler(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path mAnterior;
    std::filesystem::path mPasta;
};

}  // namespace zezav::teste
