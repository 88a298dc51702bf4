#pragma once
// Program folders for tests: one of its own in a unique temporary folder (ProgramaTemporario),
// or the build's own for reading (ProgramaDistribuido), each set as the program folder while
// the object lives.
//
// Tables are laid out with the routines the build's table tool and the start-up check use, so
// a companion check file written here is exactly the one the program expects.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav::teste {

// A whole file's bytes; empty when it cannot be read.
inline std::string lerBytes(const std::filesystem::path& arquivo) {
    std::string s;
    Tabelas::lerBytes(arquivo, s);
    return s;
}

// Writes a whole file, creating its folders. A plain write, not the program's writer: a test
// lays out exactly the files it names, temporaries of interrupted writes included.
inline void gravarBytes(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(arquivo.parent_path(), ec);
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lays a table source (UTF-8) out as the build does: Windows-1252 with CRLF line ends and a
// companion check file under the header (UTF-8). A text that is no table at all (a character
// without a Windows-1252 byte) is laid out all the same: its check passes and only its reading
// fails.
inline void disporTabela(const std::filesystem::path& destino, std::string_view fonteUtf8,
                         std::string_view cabecalhoUtf8) {
    std::string bytes, erro;
    if (!Tabelas::prepararTabela(fonteUtf8, bytes, erro)) bytes = paraWindows1252(fonteUtf8);
    std::error_code ec;
    std::filesystem::create_directories(destino.parent_path(), ec);
    Tabelas::gravarTabelaComCompanheiro(destino, bytes, paraWindows1252(cabecalhoUtf8));
}

class ProgramaTemporario {
public:
    // What the folder starts with.
    enum class Conteudo {
        // Empty TabelasBase24 and Demonstrativos; the table context is that of a running
        // session, so a damaged or missing table gives nothing (and a message in caixaTabelas)
        // instead of ending the program. The test lays out the tables it needs.
        Vazio,
        // A copy of the build's program folder (every table, and the INI as shipped); the table
        // context is left as it is.
        ProgramaConstruido,
    };

    explicit ProgramaTemporario(Conteudo conteudo = Conteudo::Vazio)
        : mAnterior(Programa::pasta()), mContextoAnterior(contextoTabelas()) {
        static std::atomic<unsigned> contador{0};
        std::random_device rd;
        mPasta = std::filesystem::temp_directory_path() /
                 ("zezav-teste-" + std::to_string(rd()) + "-" + std::to_string(contador++));
        std::filesystem::create_directories(mPasta / "Demonstrativos");
        std::filesystem::create_directories(mPasta / std::string(Programa::cPASTA_TABELAS));
        if (conteudo == Conteudo::ProgramaConstruido) {
            const std::filesystem::path origem = ZEZAV_PROGRAMA;
            std::error_code ec;
            std::filesystem::copy(origem / std::string(Programa::cPASTA_TABELAS), mPasta / std::string(Programa::cPASTA_TABELAS),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                                  ec);
            // The INI as shipped, not the build folder's copy that a run of the program rewrote.
            std::filesystem::copy_file(ZEZAV_INI_DISTRIBUIDO, mPasta / "ZEZAV24.INI", ec);
        } else {
            auto& c = contextoTabelas();
            c.sessaoIniciada = true;
            c.caixa = caixaTabelas;
        }
        Programa::pasta(mPasta);
    }
    // An empty folder (as Vazio) with every ".xml" fixture of a folder beside the tests laid out.
    explicit ProgramaTemporario(const std::string& pastaFixtures) : ProgramaTemporario(Conteudo::Vazio) {
        fixtures(pastaFixtures);
    }
    ~ProgramaTemporario() {
        contextoTabelas() = mContextoAnterior;
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;

    const std::filesystem::path& pasta() const { return mPasta; }
    // A path under the program folder.
    std::string caminho(const std::string& relativo) const { return (mPasta / relativo).string(); }
    // A table's path in TabelasBase24.
    std::string caminhoTabela(std::string_view nome) const {
        return (mPasta / std::string(Programa::cPASTA_TABELAS) / std::string(nome)).string();
    }

    // Lays a whole table text (UTF-8) out in TabelasBase24 under this build's header; returns
    // its path.
    std::string dispor(std::string_view nome, std::string_view textoUtf8) const {
        const std::string destino = caminhoTabela(nome);
        disporTabela(destino, textoUtf8, contextoTabelas().cabecalho());
        return destino;
    }
    // Lays out a table of the given rows (UTF-8) inside a root element.
    std::string tabela(std::string_view nome, std::string_view linhas) const {
        return dispor(nome, std::string(Tabelas::cDECLARACAO_XML) + "\n<TABELA>\n" + std::string(linhas) + "\n</TABELA>\n");
    }
    // Lays out a fixture file beside the tests (UTF-8) under its own name; returns its path.
    std::string fixture(const std::string& relativo) const {
        const std::filesystem::path origem = std::filesystem::path(ZEZAV_DIR_TESTE) / relativo;
        return dispor(origem.filename().string(), lerBytes(origem));
    }
    // Lays out every ".xml" fixture of a folder beside the tests.
    void fixtures(const std::string& pastaFixtures) const {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZEZAV_DIR_TESTE) / pastaFixtures))
            if (e.path().extension() == ".xml") dispor(e.path().filename().string(), lerBytes(e.path()));
    }

    // Messages of the table checks (a table missing or failing its check).
    std::shared_ptr<CaixaMensagemRoteiro> caixaTabelas = std::make_shared<CaixaMensagemRoteiro>();

private:
    std::filesystem::path mAnterior;
    ContextoTabelas mContextoAnterior;
    std::filesystem::path mPasta;
};

// The build's program folder (its shipped tables and INI) as the program folder while the
// object lives. For reading only: a test that changes files takes a ProgramaTemporario copy.
class ProgramaDistribuido {
public:
    ProgramaDistribuido() : mAnterior(Programa::pasta()) { Programa::pasta(ZEZAV_PROGRAMA); }
    ~ProgramaDistribuido() { Programa::pasta(mAnterior); }
    ProgramaDistribuido(const ProgramaDistribuido&) = delete;
    ProgramaDistribuido& operator=(const ProgramaDistribuido&) = delete;

private:
    std::filesystem::path mAnterior;
};

}  // namespace zezav::teste
