#pragma once
// A temporary program folder for the reference tests: tables laid out as the build lays them
// (Windows-1252, with companion check files under this build's header), the program folder
// pointed at it while the object lives. The table context is that of a running session, so a
// damaged or missing table gives nothing (and a message) instead of ending the program.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav::teste {

class PastaProgramaTeste {
public:
    PastaProgramaTeste() : mAnterior(Programa::pasta()), mContextoAnterior(contextoTabelas()) {
        std::random_device rd;
        mPasta = std::filesystem::temp_directory_path() / ("zezav_reference_" + std::to_string(rd()));
        std::filesystem::create_directories(mPasta / std::string(Programa::cPASTA_TABELAS));
        Programa::pasta(mPasta);
        auto& c = contextoTabelas();
        c.sessaoIniciada = true;
        c.caixa = caixaTabelas;
    }
    ~PastaProgramaTeste() {
        contextoTabelas() = mContextoAnterior;
        Programa::pasta(mAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    PastaProgramaTeste(const PastaProgramaTeste&) = delete;
    PastaProgramaTeste& operator=(const PastaProgramaTeste&) = delete;

    // Lays out <program>/TabelasBase24/<nome> with the rows (UTF-8) inside a root element.
    void tabela(std::string_view nome, std::string_view linhas) {
        dispor(nome, "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<TABELA>\n" + std::string(linhas) +
                         "\n</TABELA>\n");
    }
    // Lays out a whole table text (UTF-8) with its companion file. A text that is no table at
    // all is laid out all the same: its check passes and only its reading fails.
    std::string dispor(std::string_view nome, const std::string& textoUtf8) {
        const auto destino = Programa::caminhoTabela(nome);
        std::string bytes, erro;
        if (!Tabelas::prepararTabela(textoUtf8, bytes, erro)) bytes = paraWindows1252(textoUtf8);
        Tabelas::gravarBytesAtomico(destino, bytes);
        const std::string cabecalho = paraWindows1252(contextoTabelas().cabecalho());
        Tabelas::gravarBytesAtomico(Tabelas::caminhoCompanheiro(destino),
                                    Tabelas::conteudoCompanheiro(cabecalho, Tabelas::valorVerificacaoTabela(cabecalho, bytes)));
        return destino.string();
    }
    // Lays out a fixture file beside the tests (UTF-8) under its own name; returns its path.
    std::string fixture(const std::string& relativo) {
        std::filesystem::path origem = std::filesystem::path(ZEZAV_DIR_TESTE) / relativo;
        std::ifstream f(origem, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return dispor(origem.filename().string(), s.str());
    }

    const std::filesystem::path& pasta() const { return mPasta; }

    // Messages of the table checks (a table missing or failing its check).
    std::shared_ptr<CaixaMensagemRoteiro> caixaTabelas = std::make_shared<CaixaMensagemRoteiro>();

private:
    std::filesystem::path mAnterior;
    ContextoTabelas mContextoAnterior;
    std::filesystem::path mPasta;
};

}  // namespace zezav::teste
