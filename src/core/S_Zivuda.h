#pragma once
// Service: the delivery side's fixed codes, check values, accent removal, the receipt signature
// test and the hand-over to the transmission program. One process-wide instance, reached
// through F_Servicos.
//
// The check values and the signature test are pure functions of their arguments; a running
// check value lives in the caller's variable, which the caller hands in by reference. The
// hand-over keeps nothing between calls: each call reads the transmission program's INI again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "core/ITransmissaoZivuda.h"

namespace zezav {

class S_Arquivo;
class S_Mensagem;

class S_Zivuda {
public:
    // Length of a check value.
    static constexpr int TAMANHO_HASHCODE = 10;
    // Statement code of the delivery header: monthly, semiannual.
    static constexpr std::string_view cCodigoDoDemonstrativoMensal = "1841";
    static constexpr std::string_view cCodigoDoDemonstrativoSemestral = "1842";
    // Kind of identification number (a CNPJ) and certification indicator of the delivery header.
    static constexpr std::string_view cTipoNI = "2";
    static constexpr std::string_view cIndicadorCertificacao = "1";
    // Lowest accepted version of the transmission program: year, then number within the year.
    static constexpr std::string_view cAnoVersaoZivudaMinima = "2008";
    static constexpr std::string_view cNumeroVersaoZivudaMinima = "03";
    // Record types of the delivery file.
    static constexpr std::string_view cTipoParametro = "RPAR";
    static constexpr std::string_view cTipoHeaderRecibo = "REC1";
    static constexpr std::string_view cTipoRegistro2Recibo = "REC2";
    static constexpr std::string_view cTipoRegistro3Recibo = "REC3";
    static constexpr std::string_view cTipoTraillerRecibo = "R9";
    static constexpr std::string_view cCodigoEncerramento = "T9";
    // The transmission program's INI, in the user's configuration folder, and its library, in
    // the folder the INI names under "Path".
    static constexpr std::string_view cArquivoINI = "/zivuda.ini";
    static constexpr std::string_view cArquivoDLLTransmissao = "/ZARORA21.DLL";
    static constexpr std::string_view cSecaoINI = "Zivuda";
    // Title of the transmission result window.
    static constexpr std::string_view cTituloTransmissao = "Transmitir via Internet";

    // ---------------------------------------------------------------- check values
    // Every text is taken as the files hold it: its Windows-1252 bytes.

    // Own check value of strConteudo (a new computation, ten digits). The running value
    // lngHashDec then continues over strConteudo followed by that own value; strHashDec gets
    // its ten digits.
    std::string calculaHashcode(const std::string& strConteudo, std::uint32_t& lngHashDec, std::string& strHashDec);
    // Seals every CR LF-terminated line of conteudo: the line, its own value, CR LF; text after
    // the last CR LF is dropped. The running value continues line by line; returns its ten
    // digits after the last line. No CR LF at all: conteudo and the result are empty and the
    // running value is unchanged.
    std::string CalcularHashCodeAcumulado(std::string& conteudo, std::uint32_t& lngHashAcumulado);
    // The running value continued over Registro alone (no own value appended); returns its ten
    // digits, also put into strHashDec.
    std::string CalcHash10AcumuladoArquivoTexto(const std::string& Registro, std::uint32_t& lngHashDec,
                                                std::string& strHashDec);
    // Own check value of a whole text (a table-update file).
    std::string calculaHashXMLUnico(const std::string& strArquivo);
    // The same two routines on texts already in Windows-1252 bytes (the delivery file's
    // writer and validator work on the file's bytes); the routines above convert and call them.
    static std::string calculaHashcodeBytes(std::string_view bytes, std::uint32_t& lngHashDec);
    static std::string CalcularHashCodeAcumuladoBytes(std::string& bytes, std::uint32_t& lngHashAcumulado);

    // Short name of a file path, covered by the delivery header's check value: the first eight
    // characters of the name part (the text after the last native separator, or all of it)
    // followed by the last four characters of the whole path. It never depends on the folder.
    static std::string NomeArquivoDOS(std::string_view Arquivo);
    // Number of CR LF pairs of the text, as decimal text ("0" when none).
    static std::string QuantidadeRegistros(std::string_view conteudo);
    // Upper case without accents, one character for one character: Â Á À Ã Ä -> A, É È Ê Ë -> E,
    // Í Ì Ï Î -> I, Ó Ò Ô Õ Ö -> O, Ú Ü -> U, Ñ -> N, Ç -> C, Ý -> Y; every other character
    // stays (Ù and Û too). The length in characters never changes.
    static std::string TiraAcentos(std::string_view Registro);
    // True exactly when the signature is valid for the other eight arguments (VA5 gives 1).
    static bool TestaAssinaturaZivuda(const std::string& vsAssinatura, const std::string& vsNi,
                                      const std::string& vsControle, std::int32_t viDia, std::int32_t viMes,
                                      std::int32_t viAno, std::int32_t viHora, std::int32_t viMinuto,
                                      std::int32_t viSegundo);

    // ---------------------------------------------------------------- hand-over
    // Hands the delivery file to the transmission program and shows its answer in the result
    // window (identification: the CNPJ formatted in 18 characters followed by the company
    // name). A missing INI or key, a version below 2008 03 or no library file in "Path" shows
    // the "not installed" window; a library that cannot be loaded or lacks its function shows
    // "005395". True only when the library answered 0.
    bool Transmitir(std::int32_t hwnd, const std::string& caminhoArquivo, std::int16_t comCertificado,
                    const std::string& identificacao);
    // Opens a web address with the desktop's default program.
    void AbrePaginaWeb(const std::string& endereco);

    // Whether a "Versao" text of the INI is at least the lowest accepted version: its first four
    // characters are the year and the next two the number, each read from its leading digits
    // (no digits read as 0).
    static bool versaoZivudaAceita(std::string_view versao);
    // The folder of the transmission program's INI: $XDG_CONFIG_HOME, else ~/.config; empty
    // when neither can be told.
    static std::filesystem::path pastaConfiguracao();

    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    // The platform pieces of the hand-over. Without a loader the dlopen one is used; without a
    // page opener or a window, nothing is shown (traced).
    void CarregadorBiblioteca(std::shared_ptr<ICarregadorBiblioteca> carregador) { mCarregador = std::move(carregador); }
    void AbridorPaginaWeb(std::shared_ptr<IAbridorPaginaWeb> abridor) { mAbridor = std::move(abridor); }
    void JanelaNaoInstalado(std::shared_ptr<IJanelaZivudaNaoInstalado> janela) { mJanelaNaoInstalado = std::move(janela); }
    // Shows the "not installed" window modally (the transmit command, when the transmission
    // program's INI is missing); traced when there is no window.
    void exibirNaoInstalado();

private:

    Rastro mRastro{"S_Zivuda"};
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<ICarregadorBiblioteca> mCarregador;
    std::shared_ptr<IAbridorPaginaWeb> mAbridor;
    std::shared_ptr<IJanelaZivudaNaoInstalado> mJanelaNaoInstalado;
};

}  // namespace zezav
