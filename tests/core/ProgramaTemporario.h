/*
 * Redirects the process-wide program folder to a scratch copy for the length of a scope: the
 * constructor notes the old setting, fills the new folder and switches to it, and the destructor
 * undoes both. Since each object restores what it found, nested ones must end in reverse order.
 */
#pragma once
// A program folder of its own for a test: a unique temporary folder with the laid-out tables
// and INI of the build, set as the program folder while the object lives.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/Programa.h"

namespace zezav::teste {

class ProgramaTemporario {
public:
    ProgramaTemporario() : mAnterior(Programa::pasta()) {
        static std::atomic<unsigned> contador{0};
        std::random_device rd;
        // The counter keeps names apart within one process even if the random number repeats: the
        // first object ends in "-0", the next in "-1".
        mPasta = std::filesystem::temp_directory_path() /
                 ("zezav-teste-" + std::to_string(rd()) + "-" + std::to_string(contador++));
        // Also creates mPasta itself, which the copies below need as their parent.
        std::filesystem::create_directories(mPasta / "Demonstrativos");
        const std::filesystem::path origem = ZEZAV_PROGRAMA;
        // With an error code, a missing source or failed copy does not throw; the folder merely
        // lacks those files.
        std::error_code ec;
        if (std::filesystem::exists(origem / "TabelasBase24", ec))
            std::filesystem::copy(origem / "TabelasBase24", mPasta / "TabelasBase24",
                                  std::filesystem::copy_options::recursive, ec);
        if (std::filesystem::exists(origem / "ZEZAV24.INI", ec))
            std::filesystem::copy_file(origem / "ZEZAV24.INI", mPasta / "ZEZAV24.INI", ec);
        Programa::pasta(mPasta);
    }
    ~ProgramaTemporario() {
        // The setting goes back first, so it never names a deleted folder.
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;

    const std::filesystem::path& pasta() const { return mPasta; }
    std::string caminho(const std::string& relativo) const { return (mPasta / relativo).string(); }

    // A file that cannot be opened reads as an empty string.
    static std::string lerBytes(const std::filesystem::path& arquivo) {
        std::ifstream f(arquivo, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void gravarBytes(const std::filesystem::path& arquivo, const std::string& bytes) {
        std::filesystem::create_directories(arquivo.parent_path());
        std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
        f << bytes;
    }

private:
    std::filesystem::path mAnterior;
    std::filesystem::path mPasta;
};

}  // namespace zezav::teste
