#pragma once
// Service: files, INI settings, reference-table integrity and table updates.
// Two areas share this class and keep to their own sections: text files, INI and writing
// files; reference tables, check values and table updates.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"

namespace zezav {

class S_Drive;
class S_Mensagem;
class S_Zivuda;

class S_Arquivo {
public:
    // ---------------------------------------------------------------- injected services
    void ServicoZivuda(std::shared_ptr<S_Zivuda> servico) { mServicoZivuda = std::move(servico); }
    const std::shared_ptr<S_Zivuda>& ServicoZivuda() const { return mServicoZivuda; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

    // ---------------------------------------------------------------- text files, INI, writing files
    // Files are read and written whole, as Windows-1252 bytes; the texts are UTF-8 inside the
    // program. Failures carry the file-failure numbers of core/ErroArquivo.h.

    // Line end of every record and line of the system's files.
    static constexpr std::string_view cFIM_LINHA = "\r\n";

    // Searches the folder of strNomeArquivo for the first regular file (hidden files included,
    // in name order) whose name matches the name part, which may hold the wildcards ? and *
    // (letter case ignored). arqEncontrado gets the name without its folder, or "". A folder
    // that cannot be read is traced and gives False.
    bool existeArquivoArmazenado(const std::string& strNomeArquivo, std::string& arqEncontrado);
    // The same search on a removable medium: strNomeArquivo becomes the name found (or ""), and
    // the result is True even when nothing matched. A medium that cannot be read (or is not
    // there) shows "005040" with Retry/Cancel; Retry searches again, Cancel gives False.
    bool existeArquivoEmMidia(std::string& strNomeArquivo);
    // Reads the whole file: 0 and its text, or the failure number and an empty text. No message.
    int lerArquivo(const std::string& nomeArquivo, std::string& strConteudoArquivo);
    // Deletes the file: True when deleted. A failure (a missing file too) shows its message
    // (critical icon, OK) and gives False.
    bool excluirArquivo(const std::string& nomeArquivo);
    // Writes strArquivo as the whole content of nomeArquivo, creating missing folders. The file
    // is replaced atomically: a temporary file in the same folder is written, flushed and then
    // renamed over the old one, so a failed write leaves the old file as it was.
    // 0 written; -1 not enough free space (nothing written, no message); otherwise the failure
    // number after the user chose Cancel in the Retry/Cancel message of the failed step.
    int gravarArquivo(const std::string& strArquivo, const std::string& nomeArquivo);
    // Value of key strName in section strkey of the INI file NomeINI (ZEZAV24.INI when empty)
    // in the program folder, at most 249 characters. A missing or empty key shows "005050" and
    // reads as "".
    std::string LerINI(const std::string& strkey, const std::string& strName, const std::string& NomeINI = {});
    // Writes the value, creating the file, the section or the key and keeping every other line.
    // Line breaks in the value become blanks, so a value cannot add keys or sections. Failures
    // are traced only.
    void GravarINI(const std::string& strkey, const std::string& strName, const std::string& strText,
                   const std::string& NomeINI);


    // ---------------------------------------------------------------- tables, check values, updates



private:
    Rastro mRastro{"S_Arquivo"};
    std::shared_ptr<S_Zivuda> mServicoZivuda;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Mensagem> mServicoMensagem;

    // ---------------------------------------------------------------- text files state
    // The drive service used by the writing members (a service of its own when none was given).
    const S_Drive& drive() const;
    // Asks Retry or Cancel for a failed step with the message of its failure number.
    bool repetirAposFalha(int numeroErro, int estilo);
    // Message code of a file-failure number.
    static std::string codigoMensagemFalha(int numeroErro);
    // The search of existeArquivoArmazenado: 0, or the failure number (a missing folder is one
    // only when pastaAusenteFalha).
    int procurarArquivo(const std::string& strNomeArquivo, std::string& arqEncontrado, bool pastaAusenteFalha) const;
    void normalizarAtributosArquivo(const std::string& nomeArquivo) const;
    static std::filesystem::path caminhoIni(const std::string& NomeINI);


    // ---------------------------------------------------------------- tables state


};

}  // namespace zezav
