#pragma once
// Service: files, INI settings, reference-table integrity and table updates.
// Two areas share this class and keep to their own sections: text files, INI and writing
// files; reference tables, check values and table updates.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Depuracao.h"

namespace zezav {

class IVisualizadorAjuda;
class S_Drive;
class S_Mensagem;
class S_Zivuda;

// The table-backed services reloaded after a table update, in the order they are called.
enum class RecargaTabela {
    Linhas = 1,
    Fichas,
    Produtos,
    NaturezaAtividadeRegime,
    Perfil,
    OrigemTipoCredito,
    TipoLogradouro,
    Mensagens,
    Receita
};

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
    // in the program folder, at most 249 characters. A missing or empty key shows "Arquivo INI
    // não foi configurado!" with the section and the key (critical icon) and reads as "".
    std::string LerINI(const std::string& strkey, const std::string& strName, const std::string& NomeINI = {});
    // Value of a key in a section of an INI file given by its full path, at most maximo
    // characters. A missing file, section or key reads as "", without a message.
    static std::string lerChaveINI(const std::string& arquivo, const std::string& secao, const std::string& chave,
                                   std::size_t maximo = 249);
    // Writes the value, creating the file, the section or the key and keeping every other line.
    // Line breaks in the value become blanks, so a value cannot add keys or sections. Failures
    // are traced only.
    void GravarINI(const std::string& strkey, const std::string& strName, const std::string& strText,
                   const std::string& NomeINI);
    // The INI text (bytes) with the key set as GravarINI sets it, line breaks of the value made
    // blanks. Every value the program writes into the INI goes through here.
    static std::string textoIniComChave(const std::string& iniBytes, const std::string& strkey,
                                        const std::string& strName, const std::string& strText);


    // ---------------------------------------------------------------- tables, check values, updates
    // Texts are UTF-8 inside the program; check values are taken over their Windows-1252 bytes.

    // Verified text of a reference table (blanks trimmed). A missing table or companion file,
    // a header of another build or table date, or a wrong check value shows the fixed message
    // and ends the program through the shell's hook; once the session has started it shows
    // the message and returns an empty text instead. An unreadable or too short companion or
    // table file gives an empty text (traced), so the loader builds no table.
    std::string extrairTextoXML(const std::string& caminhoArquivo);
    // True when the table and its companion exist, the companion's header equals strHeader and
    // its check value matches the table. No message.
    bool verificarXMLAtualizado(const std::string& caminhoArquivo, const std::string& strHeader);
    // True when the check value of strHeader CRLF strArquivo (less its last two characters) is strHash.
    bool validaAssinaturaArquivo(const std::string& strArquivo, const std::string& strHeader,
                                 const std::string& strHash);
    // Whole file less its last two characters; empty when it is missing or empty.
    std::string extrairTextoXMLUnico(const std::string& caminhoArquivo);
    std::string calculaHashXMLUnico(const std::string& strArquivo);

    // Signed record files: the last line holds the check value of everything before it.
    std::string assinarArquivo(const std::string& strArquivo);
    bool validaAssinaturaDemonstrativo(const std::string& strArquivo);
    std::string obterHashcodeArquivo(const std::string& strArquivo);
    std::string retirarHashcodeArquivo(const std::string& strArquivo);
    std::string extrairConteudoArquivo(const std::string& strArquivo);
    // Record n (1-based; below 1 reads 1) without its line end; only CRLF-terminated records count.
    std::string obterRegistroDoArquivo(const std::string& strArquivo, std::int16_t intNumeroRegistro);
    std::string substituirRegistroDoArquivo(const std::string& strArquivo, std::int16_t intNumeroRegistro,
                                            const std::string& strNovoRegistro);

    // First test of a table-update file: it parses, its HEADER begins with this program's file
    // acronym and its root holds the eighteen table elements, each exactly once (comments and
    // white space aside). versao gets characters 20-22 of HEADER (empty when HEADER is shorter),
    // set before the elements are counted. No message.
    bool validaXMLUnico(const std::string& pathXMLUnico, std::string& versao);
    // Second test: HEADER from character 20 is this build's development version and build type,
    // characters 10-19 are a real date dd/mm/aaaa, and the root's HASH matches the file. No message.
    bool validaConteudoXMLUnico(const std::string& pathXMLUnico);
    // Both tests.
    bool validaXMLUnico(const std::string& pathXMLUnico);
    // Replaces the eighteen tables, the INI keys DATAVERSAO/DESCRICAOVERSAO and the caption as
    // one step: every failure leaves all of them as they were. Then reloads the tables.
    bool atualizarTabelasBase(const std::string& pathXMLUnico);
    // Writes a table and its companion from an update element and verifies them.
    bool atualizarArquivoXML(const std::string& strCaminho, const std::string& strConteudo,
                             const std::string& strCabecalho);
    // The program's own help window.
    bool verificaAjuda();
    void fecharAjuda();
    // Replaces the help file by caminhoAjuda + nomeAjuda; the old one stays until the new one
    // is in place.
    bool atualizarAjuda(const std::string& caminhoAjuda, const std::string& nomeAjuda);

    // Registered by the owner of each table-backed service; called after a table update in
    // the order of RecargaTabela.
    void registrarRecarga(RecargaTabela qual, std::function<void()> recarga);
    void VisualizadorAjuda(std::shared_ptr<IVisualizadorAjuda> visualizador);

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
    // The message of a missing or empty INI key.
    void avisarIniNaoConfigurado(const std::string& secao, const std::string& chave) const;


    // ---------------------------------------------------------------- tables state
    void recarregarTabelas();
    std::map<RecargaTabela, std::vector<std::function<void()>>> mRecargas;
    std::shared_ptr<IVisualizadorAjuda> mVisualizadorAjuda;

};

}  // namespace zezav
