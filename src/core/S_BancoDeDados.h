#pragma once
// Service: stored-statement storage over plain files. One process-wide instance, reached through
// F_Servicos. Every stored statement is a file of the folder of stored statements; the
// operations are a thin layer over the file and drive services. The one state kept is the
// current stored file, the file that the next write goes to.

#include <memory>
#include <string>
#include <vector>

#include "core/Depuracao.h"

namespace zezav {

class S_Arquivo;
class S_Drive;
class S_Mensagem;

class S_BancoDeDados {
public:
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

    // There is no connection to make: always True.
    bool conecta() const { return true; }
    bool desconecta() const { return true; }
    // True when a file matches nomeArquivo (wildcards ? and * allowed); arqEncontrado gets its
    // name without the folder.
    bool existeArquivoArmazenado(const std::string& nomeArquivo, std::string& arqEncontrado);
    // Deletes through the file service, which shows its own message on failure.
    void deletaArquivoArmazenado(const std::string& nomeArquivo);
    // Full names of the stored files with the extension TipoArquivo (letter case ignored), in
    // name order, at indexes 1..n; index 0 is an empty text. True when at least one was found.
    bool obterListaDemonstrativosArmazenados(std::vector<std::string>& vetlistaArquivos, const std::string& TipoArquivo);
    // The whole content, or "" when it cannot be read (no message).
    std::string lerArquivo(const std::string& nomeArquivo);
    // Makes nomeArquivo the current stored file; touches no file.
    void abrirArquivo(const std::string& nomeArquivo) { mArquivoCorrente = nomeArquivo; }
    const std::string& arquivoCorrente() const { return mArquivoCorrente; }
    // Writes the whole content into the current stored file: 0 written, -1 not enough free space
    // (message "990061" shown, the file keeps its content), or the failure number after Cancel.
    int gravarArquivo(const std::string& strArquivo);
    // True for "Inicio", the operation checked at start-up.
    bool validaVersaoMDB(const std::string& Funcao, const std::string& VersaoAplicacao,
                         const std::string& tipoCompilacao) const {
        return Funcao == "Inicio";
    }

private:
    S_Arquivo& arquivo() const;

    Rastro mRastro{"S_BancoDeDados"};
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::string mArquivoCorrente;
};

}  // namespace zezav
