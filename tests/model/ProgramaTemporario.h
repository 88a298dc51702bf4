#pragma once
// A program folder in a temporary directory for the structure tests: its TabelasBase24 holds
// the fixture tables beside the tests, laid out as the build lays tables out (Windows-1252,
// with companion check files under this build's header). The table context is that of a
// running session, so a damaged table gives nothing instead of ending the program.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav::teste {

class ProgramaTemporario {
public:
    explicit ProgramaTemporario(const std::string& pastaFixtures = "estrutura")
        : mAnterior(Programa::pasta()), mContextoAnterior(contextoTabelas()) {
        std::random_device rd;
        mPasta = std::filesystem::temp_directory_path() / ("zezav_estrutura_" + std::to_string(rd()));
        std::filesystem::create_directories(mPasta / std::string(Programa::cPASTA_TABELAS));
        Programa::pasta(mPasta);
        auto& c = contextoTabelas();
        c.sessaoIniciada = true;
        c.caixa = caixaTabelas;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZEZAV_DIR_TESTE) / pastaFixtures))
            if (e.path().extension() == ".xml") escrever(e.path().filename().string(), ler(e.path()));
    }
    ~ProgramaTemporario() {
        contextoTabelas() = mContextoAnterior;
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    ProgramaTemporario(const ProgramaTemporario&) = delete;
    ProgramaTemporario& operator=(const ProgramaTemporario&) = delete;

    // Lays a table (UTF-8 text) out in TabelasBase24 with its companion check file. A text
    // that is no table at all (empty, malformed) is laid out all the same: its check passes and
    // only its reading fails.
    void escrever(const std::string& nome, const std::string& textoUtf8) const {
        const auto destino = mPasta / std::string(Programa::cPASTA_TABELAS) / nome;
        std::string bytes, erro;
        if (!Tabelas::prepararTabela(textoUtf8, bytes, erro)) bytes = paraWindows1252(textoUtf8);
        Tabelas::gravarBytesAtomico(destino, bytes);
        const std::string cabecalho = paraWindows1252(contextoTabelas().cabecalho());
        Tabelas::gravarBytesAtomico(Tabelas::caminhoCompanheiro(destino),
                                    Tabelas::conteudoCompanheiro(cabecalho, Tabelas::valorVerificacaoTabela(cabecalho, bytes)));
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

    // Messages of the table checks (a table that fails its check).
    std::shared_ptr<CaixaMensagemRoteiro> caixaTabelas = std::make_shared<CaixaMensagemRoteiro>();

private:
    std::filesystem::path mAnterior;
    ContextoTabelas mContextoAnterior;
    std::filesystem::path mPasta;
};

}  // namespace zezav::teste
