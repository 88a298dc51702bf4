#pragma once
// A temporary program folder for tests: the eighteen tables laid out as the build lays them
// (Windows-1252, companion check files under the build's header), an INI, and the table
// context pointed at it with a scripted message box and a recording end-of-program hook.

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav::teste {

inline std::string lerArquivo(const std::filesystem::path& p) {
    std::string s;
    Tabelas::lerBytes(p, s);
    return s;
}

inline void gravarArquivo(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    Tabelas::gravarBytesAtomico(p, bytes);
}

// Lays a UTF-8 table source out as the build does.
inline void disporTabela(const std::filesystem::path& destino, const std::string& fonteUtf8,
                         const std::string& cabecalhoUtf8) {
    std::string bytes, erro;
    Tabelas::prepararTabela(fonteUtf8, bytes, erro);
    gravarArquivo(destino, bytes);
    std::string cab = paraWindows1252(cabecalhoUtf8);
    gravarArquivo(Tabelas::caminhoCompanheiro(destino),
                  Tabelas::conteudoCompanheiro(cab, Tabelas::valorVerificacaoTabela(cab, bytes)));
}

// A small source for each table; the message table gets a few rows of its own.
inline std::string fonteTabela(std::string_view arquivo, std::string_view marca = "1") {
    std::string m(marca);
    if (arquivo == "mensagens.xml")
        return "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<MENSAGENS>\n"
               "<MENSAGEM Cod=\"000010\"><TIPO>2</TIPO><DESC>Valor inválido – versão " + m + ".</DESC></MENSAGEM>\n"
               "</MENSAGENS>\n";
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<TABELA>\n  <LINHA Cod=\"" + m +
           "\"><DESCRICAO>Descrição " + m + "</DESCRICAO></LINHA>\n</TABELA>\n";
}

class PastaProgramaTeste {
public:
    explicit PastaProgramaTeste(std::string data = "01/12/2026") : mContextoAnterior(contextoTabelas()) {
        std::random_device r;
        mPasta = std::filesystem::temp_directory_path() / ("zezav_teste_" + std::to_string(r()));
        std::filesystem::create_directories(mPasta / "TabelasBase24");
        mPastaAnterior = Programa::pasta();
        Programa::pasta(mPasta);
        auto& c = contextoTabelas();
        c.dataVersao = data;
        c.tipoCompilacao = "Produção";
        c.versaoDesenvolvimento = "   ";
        c.nome = "Demonstrativo Zezav";
        c.caixa = caixa;
        c.sessaoIniciada = false;
        c.arquivoAjuda = (mPasta / "VERIRUZ24.chm").string();
        c.encerrarPrograma = [this] { ++encerramentos; };
        c.definirTitulo = [this](const std::string& t) { titulo = t; };
        for (const auto& t : Tabelas::todas())
            disporTabela(tabela(t.arquivo), fonteTabela(t.arquivo), c.cabecalho());
        gravarArquivo(mPasta / "ZEZAV24.INI",
                      paraWindows1252("[SISTEMA]\r\nULTIMAVERIFICACAO=01/01/2000\r\nDATAVERSAO=" + data +
                                      "\r\nDESCRICAOVERSAO=Tabelas de referência\r\nURLRSS=\r\n"));
    }
    ~PastaProgramaTeste() {
        contextoTabelas() = mContextoAnterior;
        Programa::pasta(mPastaAnterior);
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    PastaProgramaTeste(const PastaProgramaTeste&) = delete;
    PastaProgramaTeste& operator=(const PastaProgramaTeste&) = delete;

    const std::filesystem::path& pasta() const { return mPasta; }
    std::filesystem::path tabela(std::string_view arquivo) const {
        return mPasta / "TabelasBase24" / std::string(arquivo);
    }
    // Every file under the program folder, by relative path, with its bytes.
    std::map<std::string, std::string> retrato() const {
        std::map<std::string, std::string> r;
        for (const auto& e : std::filesystem::recursive_directory_iterator(mPasta))
            if (e.is_regular_file()) r[std::filesystem::relative(e.path(), mPasta).string()] = lerArquivo(e.path());
        return r;
    }

    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    int encerramentos = 0;
    std::string titulo;

private:
    ContextoTabelas mContextoAnterior;
    std::filesystem::path mPasta;
    std::filesystem::path mPastaAnterior;
};

}  // namespace zezav::teste
