#pragma once
// A temporary program folder for tests: the eighteen tables laid out as the build lays them
// (Windows-1252, companion check files under the build's header), an INI, and the table
// context pointed at it with a scripted message box and a recording end-of-program hook.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav::teste {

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
    // data: the table date; the build's own when empty.
    explicit PastaProgramaTeste(std::string data = {}) {
        auto& c = contextoTabelas();
        if (data.empty()) data = c.dataVersao;
        mData = data;
        c.dataVersao = data;
        c.tipoCompilacao = "Produção";
        c.versaoDesenvolvimento = "   ";
        c.nome = "Demonstrativo Zezav";
        c.caixa = caixa;
        c.sessaoIniciada = false;
        c.arquivoAjuda = (pasta() / "VERIRUZ24.chm").string();
        c.encerrarPrograma = [this] { ++encerramentos; };
        c.definirTitulo = [this](const std::string& t) { titulo = t; };
        for (const auto& t : Tabelas::todas())
            disporTabela(tabela(t.arquivo), fonteTabela(t.arquivo), c.cabecalho());
        gravarBytes(pasta() / "ZEZAV24.INI",
                    paraWindows1252("[SISTEMA]\r\nULTIMAVERIFICACAO=01/01/2000\r\nDATAVERSAO=" + data +
                                    "\r\nDESCRICAOVERSAO=Tabelas de referência\r\nURLRSS=\r\n"));
    }
    PastaProgramaTeste(const PastaProgramaTeste&) = delete;
    PastaProgramaTeste& operator=(const PastaProgramaTeste&) = delete;

    const std::filesystem::path& pasta() const { return mPrograma.pasta(); }
    const std::string& dataVersao() const { return mData; }
    std::filesystem::path tabela(std::string_view arquivo) const { return mPrograma.caminhoTabela(arquivo); }
    // Every file under the program folder, by relative path, with its bytes.
    std::map<std::string, std::string> retrato() const {
        std::map<std::string, std::string> r;
        for (const auto& e : std::filesystem::recursive_directory_iterator(pasta()))
            if (e.is_regular_file()) r[std::filesystem::relative(e.path(), pasta()).string()] = lerBytes(e.path());
        return r;
    }

    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    int encerramentos = 0;
    std::string titulo;

private:
    // The folder, the program folder setting and the saved table context; the context is
    // filled above as a program before its start-up check.
    ProgramaTemporario mPrograma;
    std::string mData;
};

}  // namespace zezav::teste
