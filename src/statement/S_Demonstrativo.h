#pragma once
// Service: statements. One process-wide instance, reached through F_Servicos.
//
// The facade through which the application object and the commands create, list, open, delete,
// verify, write for delivery and import statements, and the holder of the code constants the
// whole program compares with. It keeps no statement of its own: everything that touches a file
// is done by the persistence service P_Demonstrativo; the verification, the delivery file and
// the import are reached through the doors of CamadasDemonstrativo.h, which their layers fill.
//
// No routine lets an exception out: a failure is a result of nothing or False, told to the
// user by a message from the message table.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "statement/CamadasDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class E_EnquadramentoPJ;
class E_Recibo;
class IJanelaProgresso;
class P_Demonstrativo;
class S_Arquivo;
class S_CNPJ;
class S_Calendario;
class S_Drive;
class S_Ficha;
class S_Mensagem;
class S_Meses;
class S_Perfil;

// Message of a new statement that could not be named or written.
inline constexpr std::string_view cMSG_CRIACAO_FALHOU = "004130";
// Messages of the backup, restore and recovery.
inline constexpr std::string_view cMSG_ARMAZENADO_AUSENTE = "005185";      // "Arquivo não encontrado."
inline constexpr std::string_view cMSG_COPIA_AUSENTE = "005205";           // "Cópia de segurança não encontrada."
inline constexpr std::string_view cMSG_ORIGEM_AUSENTE = "005315";          // "Demonstrativo não encontrado."
inline constexpr std::string_view cMSG_SEM_ESPACO_COPIA = "005160";        // Yes writes again
inline constexpr std::string_view cMSG_COPIA_INTERROMPIDA = "005182";      // OK goes on, Cancel stops the batch
inline constexpr std::string_view cMSG_SUBSTITUIR_COPIA = "005230";        // Yes replaces the copy
inline constexpr std::string_view cMSG_ARMAZENADO_DANIFICADO = "005235";   // the stored file fails its check
inline constexpr std::string_view cMSG_RESTAURACAO_EXISTENTE = "005270";   // OK skips this copy, Cancel stops
inline constexpr std::string_view cMSG_CONVERSAO_VERSAO_ANTERIOR = "005272";
inline constexpr std::string_view cMSG_COPIA_RECUSADA = "005275";          // the copy fails its checks
inline constexpr std::string_view cMSG_COPIA_DANIFICADA = "005276";        // the copy's records would not open
inline constexpr std::string_view cMSG_RECUPERACAO_RECUSADA = "005316";    // source or destination damaged
inline constexpr std::string_view cMSG_RECUPERAR_PRODUTOS = "005317";
inline constexpr std::string_view cMSG_RECUPERACAO_INVALIDA = "005318";    // the destination would not open
inline constexpr std::string_view cMSG_DADOS_RECUPERADOS = "005320";
inline constexpr std::string_view cMSG_RECUPERACAO_NAO_GRAVADA = "005322";
inline constexpr std::string_view cMSG_PRODUTOS_RECUPERADOS = "005325";
inline constexpr std::string_view cMSG_PRODUTOS_NAO_RECUPERADOS = "005327";

class S_Demonstrativo {
public:
    S_Demonstrativo();
    ~S_Demonstrativo();

    // ------------------------------------------------------------ injected services
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void PersistenciaDemonstrativo(std::shared_ptr<P_Demonstrativo> servico) { mPersistenciaDemonstrativo = std::move(servico); }
    const std::shared_ptr<P_Demonstrativo>& PersistenciaDemonstrativo() const { return mPersistenciaDemonstrativo; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }

    // ------------------------------------------------------------ doors to the upper layers
    // Filled by the layers' wiring routines (F_Servicos::registrarCamada); empty until then.
    void Verificacao(std::shared_ptr<IVerificacaoDemonstrativo> camada) { mVerificacao = std::move(camada); }
    const std::shared_ptr<IVerificacaoDemonstrativo>& Verificacao() const { return mVerificacao; }
    void Entrega(std::shared_ptr<IEntregaDemonstrativo> camada) { mEntrega = std::move(camada); }
    const std::shared_ptr<IEntregaDemonstrativo>& Entrega() const { return mEntrega; }
    void Importacao(std::shared_ptr<IImportacaoDemonstrativo> camada) { mImportacao = std::move(camada); }
    const std::shared_ptr<IImportacaoDemonstrativo>& Importacao() const { return mImportacao; }

    // ------------------------------------------------------------ statements
    // Builds a new statement from the key, names its stored file and writes it. Nothing, and
    // no file, when the key builds no statement (its message shown) or when the file cannot be
    // named or written (message 004130, or the file service's own). The statement is not opened.
    std::unique_ptr<Demonstrativo> criar(const V_DemonstrativoChave& chave);
    // The statement criar builds, in memory only: the key's values copied in, every value store
    // zeroed, no name and no file. Nothing when the key builds no statement (its message shown).
    std::unique_ptr<Demonstrativo> criarEmMemoria(const V_DemonstrativoChave& chave);
    // The verification layer's answer (IVerificacaoDemonstrativo). Falhou, with lista empty (no
    // list), when the layer is not in the program (message 004100) or failed outright.
    ResultadoVerificacao verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                             std::shared_ptr<E_ListaPendencias>& lista);
    // True when at least one valid stored statement exists (menu states).
    bool existeAlgumDemonstrativoArmazenado();
    // The delivery layer's writer; False with message 004100 when it is not in the program.
    bool gravarArquivoEntregaZOV(const std::string& origem, const std::string& destino, IJanelaProgresso& progresso,
                                 const Colecao<std::shared_ptr<E_Parametros>>& parametros);
    // Deletes the stored file; True when it is gone (a failure has shown its message).
    bool excluirDemonstrativo(const std::string& nomeArquivo);
    // The list of a type (cTipoLista...): stored statements; backup copies under pasta; delivery
    // files under pasta (delivery layer); stored statements of the CNPJ root of cnpj. Nothing for
    // another type.
    std::shared_ptr<ColecaoDemonstrativosLista> obtemVisaoListaDemonstrativos(std::int16_t tipoLista,
                                                                            const std::string& pasta,
                                                                            bool qualquerVersao,
                                                                            const std::string& cnpj);
    // The stored statement in the file (P_Demonstrativo::carregar); nothing when it cannot be loaded.
    std::unique_ptr<Demonstrativo> obtemDemonstrativo(const std::string& nomeArquivo);
    // True when a valid stored file exists for the key; nomeArquivo receives its path.
    bool demonstrativoArmazenado(const V_DemonstrativoChave& chave, std::string& nomeArquivo);
    // The import layer's structure check and import (IImportacaoDemonstrativo); False with
    // message 004100 without it. The import hands back the statement and the temporary stored
    // file it wrote; the caller puts that file in place.
    bool validarImportacao(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                           std::string& nomeArquivoCriado);
    bool validarImportacao(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                           E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado);
    bool importarDemonstrativo(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario);
    bool importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& pendencias,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario);

    // ------------------------------------------------------------ backup, restore, recovery
    // One row of a list each; the commands loop over the rows the user chose, set the progress
    // between rows and count the True answers. The cancel flag asks the command to stop its
    // batch: each operation raises it only where said, and leaves it as the caller set it
    // otherwise. Every question and failure reaches the user through the message service; a
    // run-time failure offers Retry (the whole operation again) or Cancel.
    //
    // Writes a backup copy ("DBK") of the row's stored statement into destino's subfolder named
    // by the CNPJ root, under the copy's name (definirNomeArquivo). True when written. False:
    // - the stored file is gone (005185) or fails its own check (005235): flag unchanged;
    // - a copy of that name exists and the answer to 005230 is not Yes: flag raised;
    // - no room on the drive and No to 005160 (Yes writes again): flag raised;
    // - the write failed and the user gave up in its Retry/Cancel message: flag raised;
    // - a run-time failure answered Cancel: question 005182, whose Cancel raises the flag.
    // Only the copy itself is replaced, atomically: an old copy survives a failed write, and
    // no other file of the folder (a delivery file or receipt of the same name) is touched.
    bool gravarCopiaSeguranca(const V_DemonstrativoLista& linha, const std::string& destino, bool& cancelar);
    // Restores the row's backup copy as a stored statement in the folder of stored statements,
    // under the name its own key gives. A copy written by the previous program version is
    // converted on the way (question 005272). True when written. False:
    // - the copy is gone (005205): flag unchanged;
    // - the copy fails its checks, or a field that names the stored file is not what a stored
    //   statement can hold (a date, a flag, a separator): 005275, nothing written, flag unchanged;
    // - a stored statement of the same company root and key exists: 005270, OK lowers the flag
    //   (this copy alone is skipped), Cancel raises it; that statement is never touched;
    // - a read or write the user gave up, or no room (990061): flag unchanged;
    // - a run-time failure answered Cancel: flag raised.
    bool restaurarCopiaSeguranca(const V_DemonstrativoLista& linha, bool& cancelar);
    // Copies the registration sheets ("02", "03") of the row's stored statement into the stored
    // file destino, then, when both statements have products and the user agrees (005317), the
    // source's products valid in the destination's first month. progresso lets pending events
    // run once after the product sheets are rebuilt. True when the registration data were
    // written (005320) and the product step, when it ran, was saved (005325) or declined. False:
    // the source is gone (005315), either file fails its check (005316), a read the user gave
    // up, a write that failed (005322), a product step that could not be saved (005327), or a
    // run-time failure answered Cancel.
    bool recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino);
    bool recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino,
                                  IJanelaProgresso& progresso);

    // ------------------------------------------------------------ receipt numbers and value texts
    // Characters of a receipt number: ten digits and two check digits.
    static constexpr std::int16_t TamanhoRecibo() { return 12; }
    // A receipt number the user typed: twelve characters once trimmed, no blank, not all
    // zeros, both check digits right (any character that is not a digit fails).
    static bool CriticaRecibo(std::string_view numero);
    // The trimmed ten-digit number followed by its two check digits; "" when it is not ten digits.
    static std::string CalculaDVRecibo(std::string_view numero);
    // "0000000000-00": the ten digits, "-", the two check digits; any other text unchanged.
    static std::string FormataRecibo(std::string_view numero);
    // The fourteen-character number of the late-delivery notice; "" for a receipt number or
    // CNPJ that cannot give one.
    static std::string gerarNumeroNotificacao(std::string_view numeroRecibo, std::string_view cnpj);
    // The mod-11 check digit at posicao (1-based), weights up to pesoMaximo.
    static bool TestaDVMod11(std::string_view valor, int posicao, int pesoMaximo);
    // A digit field of an import file: digits, full stops and blanks only (the empty text passes).
    static bool CriticaCampoXN(std::string_view texto);
    // An amount as shown and printed: thousands dots, decimal comma, two decimals
    // ("1234,5" -> "1.234,50"); a text that is no number comes back unchanged.
    static std::string FormataValor(std::string_view valor);
    // A quantity the same way with three decimals.
    static std::string FormataQuantidade(std::string_view valor);
    // The file name with its extension (the text after the name's last ".") replaced.
    static std::string ConverteExtensaoParaRecibo(const std::string& arquivo);
    static std::string ConverteExtensaoParaDemonstrativo(const std::string& arquivo);
    static std::string ConverteExtensaoParaDemonstrativoArmazenado(const std::string& arquivo);
    // The one-line text of the statement in a stored, backup or delivery file ("" on failure).
    std::string obterChaveDemonstrativoMensagem(const std::string& arquivo);
    // Every build of this program version may print the receipts of the others: always True.
    static bool ValidaVersaoDeGravadoEntregaZOV(const std::string& versao, const std::string& operacao) { return true; }
    // The receipt routines of the delivery layer (IEntregaDemonstrativo); without the layer
    // they answer False, nothing or "" after message 004100.
    bool ValidarArquivoRecibo(const std::string& caminhoEntrega);
    std::shared_ptr<E_Recibo> ObterReciboArmazenado(const std::string& caminhoEntrega);
    std::string ObterArquivoReciboDisquete(const std::string& unidade = {});

    // ------------------------------------------------------------ display names
    // "Original" / "Retificador"; "" for any other code (exact comparison).
    static std::string obterTipoDemonstrativoPorID(std::string_view tipo);
    // "Mensal" / "Semestral"; "" for any other code.
    static std::string obterPeriodicidadePorID(std::string_view periodicidade);
    // "Regime Não-Cumulativo", "Regime Não-Cumulativo e Cumulativo", "Regime Cumulativo" for
    // "1", "2", "3"; "" for any other code.
    static std::string obtemRegimeApuracaoPorCodigo(std::string_view regime);
    // The classification of the profile table with that contributor and entity type; nothing
    // when none. The table is read on the first call that succeeds and kept.
    std::shared_ptr<const E_EnquadramentoPJ> obtemEnquadramentoPorChave(std::string_view tipoContribuinte,
                                                                        std::string_view tipoEntidade);
    // The text of a listed statement for messages: name, CNPJ, month and type, then, for a
    // special situation, its caption and date, each part ending in a line break, plus one more.
    std::string montarDescricaoDemonstrativo(const V_DemonstrativoLista& linha);

    // ------------------------------------------------------------ code constants
    static constexpr std::int16_t cERRO_ARQUIVO_EXISTENTE = -1;
    static constexpr std::int16_t cERRO_DEMONSTRATIVO_INVALIDO = -2;
    static constexpr std::int16_t cERRO_ARQUIVO_ORIGEM_NAO_ENCONTRADO = -3;
    static constexpr std::int16_t cERRO_ARQUIVO_DEMONSTRATIVO_EXISTENTE_NA_UNIDADE = -4;
    static constexpr std::string_view cNAO_INFORMADO = "0";
    static constexpr std::string_view cSIM = "1";
    static constexpr std::string_view cNAO = "2";
    static constexpr std::string_view cReceitaTotal = "1";
    static constexpr std::string_view cReceitaParcialCustosDiretos = "2";
    static constexpr std::string_view cReceitaParcialBrutaAuferida = "3";
    static constexpr std::string_view cDemonstrativoOriginal = "0";
    static constexpr std::string_view cDemonstrativoRetificador = "1";
    static constexpr std::string_view cPeriodicidade_MENSAL = "1";
    static constexpr std::string_view cPeriodicidade_SEMESTRAL = "2";
    static constexpr std::string_view cSITUACAO_NORMAL = "0";
    // A number, not a text: compare it with a regime text through std::to_string.
    static constexpr std::int16_t cREGIME_CUMULATIVO = 3;
    static constexpr std::string_view cREGIME_NAO_CUMULATIVO_PARCIAL = "2";
    static constexpr std::string_view cREGIME_NAO_CUMULATIVO_TOTAL = "1";
    static constexpr std::int16_t cTipoListaDemonstrativoArmazenado = 1;
    static constexpr std::int16_t cTipoListaCopiaSeguranca = 2;
    static constexpr std::int16_t cTipoListaDemonstrativoGravadoEntregaZOV = 3;
    static constexpr std::int16_t cTipoListaDemonstrativoGravadoCNPJ8 = 4;

private:
    // Message 004100 for an operation whose layer is not in the program.
    void avisarIndisponivel(std::string_view operacao) const;
    // Runs an operation of the import layer's door; False, after message 004100, without it.
    bool pelaImportacao(std::string_view operacao, const std::function<bool(IImportacaoDemonstrativo&)>& chamada);
    // Runs an operation of the backup, restore or recovery; a run-time failure shows its
    // message with Retry and Cancel: Retry runs it again, Cancel runs aoCancelar and gives False.
    template <class Corpo, class AoCancelar>
    bool comRepeticao(std::string_view rotulo, Corpo&& corpo, AoCancelar&& aoCancelar);
    bool gravarCopia(const V_DemonstrativoLista& linha, const std::string& destino, bool& cancelar);
    bool restaurarCopia(const V_DemonstrativoLista& linha, bool& cancelar);
    // A message of the service's table; the default answer of the style without the service.
    int mensagem(std::string_view codigo, int estilo, std::optional<std::string> p1 = {});
    P_Demonstrativo& persistencia();
    S_Drive& drive();

    Rastro mRastro{"S_Demonstrativo"};
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<P_Demonstrativo> mPersistenciaDemonstrativo;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<IVerificacaoDemonstrativo> mVerificacao;
    std::shared_ptr<IEntregaDemonstrativo> mEntrega;
    std::shared_ptr<IImportacaoDemonstrativo> mImportacao;
    // The profile table's classifications; nothing until a read succeeds.
    std::unique_ptr<Colecao<std::shared_ptr<const E_EnquadramentoPJ>>> mEnquadramentos;
};

}  // namespace zezav
