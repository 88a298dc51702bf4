#pragma once
// Service: stored statement files. One process-wide instance, reached through F_Servicos.
//
// Writes a statement into its stored file ("DEM") and loads it back; names stored files,
// backup copies and delivery files; lists and checks the files the program keeps. The record
// layouts are those of LayoutsDemonstrativo.h; the backup copy ("DBK") carries the same records
// under another first line, so gerarTextoArquivo and the checks serve it as well.
//
// The stored file: line 1 the header (kind, file acronym, build type, table date, development
// version), then the records of every sheet of the profile in profile order, each ending in
// CR LF, then the ten-digit check value of everything before it, with no line end.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Depuracao.h"
#include "statement/F_Demonstrativo.h"
#include "statement/LayoutRegistro.h"
#include "statement/V_DemonstrativoChave.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Demonstrativo;
class Ficha;
class IJanelaProgresso;
class S_Arquivo;
class S_BancoDeDados;
class S_CNPJ;
class S_CPF;
class S_Calculo;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Drive;
class S_Ficha;
class S_Form;
class S_Mensagem;
class S_Perfil;
class S_Produto;
class S_Receita;
class S_Retido;
class S_TipoLogradouro;
class S_UF;
class S_Zivuda;

// Messages of the stored file.
inline constexpr std::string_view cMSG_ARQUIVO_NAO_ENCONTRADO = "991000";
inline constexpr std::string_view cMSG_GRAVACAO_RECUSADA = "004140";
inline constexpr std::string_view cMSG_REGISTRO_RECUSADO = "004150";
inline constexpr std::string_view cMSG_NATUREZA_INVALIDA = "004160";
inline constexpr std::string_view cMSG_PRODUTO_INVALIDO = "004170";
inline constexpr std::string_view cMSG_SEM_ESPACO = "990061";

class P_Demonstrativo : public std::enable_shared_from_this<P_Demonstrativo> {
public:
    P_Demonstrativo();
    ~P_Demonstrativo();

    // ------------------------------------------------------------ injected services
    void ServicoBancoDeDados(std::shared_ptr<S_BancoDeDados> servico) { mServicoBancoDeDados = std::move(servico); }
    const std::shared_ptr<S_BancoDeDados>& ServicoBancoDeDados() const { return mServicoBancoDeDados; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mServicoTipoLogradouro = std::move(servico); }
    const std::shared_ptr<S_TipoLogradouro>& ServicoTipoLogradouro() const { return mServicoTipoLogradouro; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = servico; }
    std::shared_ptr<S_Demonstrativo> ServicoDemonstrativo() const { return mServicoDemonstrativo.lock(); }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoUF(std::shared_ptr<S_UF> servico) { mServicoUF = std::move(servico); }
    const std::shared_ptr<S_UF>& ServicoUF() const { return mServicoUF; }
    void ServicoZivuda(std::shared_ptr<S_Zivuda> servico) { mServicoZivuda = std::move(servico); }
    const std::shared_ptr<S_Zivuda>& ServicoZivuda() const { return mServicoZivuda; }
    void ServicoCalculo(std::shared_ptr<S_Calculo> servico) { mServicoCalculo = std::move(servico); }
    const std::shared_ptr<S_Calculo>& ServicoCalculo() const { return mServicoCalculo; }
    void ServicoRetidos(std::shared_ptr<S_Retido> servico) { mServicoRetidos = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetidos() const { return mServicoRetidos; }
    void ServicoReceitas(std::shared_ptr<S_Receita> servico) { mServicoReceitas = std::move(servico); }
    const std::shared_ptr<S_Receita>& ServicoReceitas() const { return mServicoReceitas; }
    // The profile service that builds the profile of every statement made or loaded here; one of
    // its own (over the sheet and message services) when none is given. The profile service
    // keeps nothing between calls.
    void ServicoPerfil(std::shared_ptr<S_Perfil> servico) { mServicoPerfil = std::move(servico); }
    const std::shared_ptr<S_Perfil>& ServicoPerfil() const { return mServicoPerfil; }
    // The stored file of the statement the running command closed ("" when none): the shell
    // gives it; the list of one CNPJ root leaves that file out.
    void DemonstrativoAbertoNoContexto(std::function<std::string()> fornecedor) { mAbertoNoContexto = std::move(fornecedor); }

    // A statement factory over this service's services; without avisar it shows no message (a
    // key that builds no statement is only refused).
    F_Demonstrativo fabricaDemonstrativo(bool avisar = true);

    // ------------------------------------------------------------ constants
    static constexpr std::string_view cTIPO_ARQUIVO_DEMONSTRATIVO = "DEC";
    static constexpr std::string_view cTIPO_ARQUIVO_IMPORTACAO = "IMP";
    static constexpr std::string_view cTIPO_ARQUIVO_RECIBO = "REC";
    static constexpr std::string_view cTIPO_ARQUIVO_COPIA_SEGURANCA = "DBK";
    static constexpr std::string_view cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO = "DEM";
    static constexpr std::string_view cDIRETORIO = "D";
    static constexpr std::string_view cARQUIVO = "A";

    // ------------------------------------------------------------ writing the stored file
    // Makes the path the storage's current stored file (the file created or loaded last).
    // Writes nothing. False (nothing changed) for an empty path or one outside a folder.
    bool criar(const std::string& strNomeArquivo);
    // Writes the whole statement into its own stored file (its nomeArquivo), atomically: the
    // old file stays whole until the new one is complete. The storage's current file plays no
    // part, so saving one statement never touches the file of another created or loaded since.
    // False when nothing was written: a statement without its file or a value that cannot be
    // written in its record (message 004140 naming the sheet and field), not enough free space
    // (990061) or a write failure the user cancelled.
    bool salvar(Demonstrativo& objDemonstrativo);
    // The whole file text of the statement for a kind ("DEM" or "DBK"), check value included;
    // nothing when a value cannot be written (falhas tells which).
    std::optional<std::string> gerarTextoArquivo(Demonstrativo& demonstrativo, std::string_view tipo,
                                                 std::vector<FalhaCampo>* falhas = nullptr);
    // First line of a stored ("DEM") or backup ("DBK") file, CR LF included; "" for another kind.
    std::string gerarRegistroCabecalho(std::string_view tipo) const;
    // The records of one sheet, each ending in CR LF ("" when the sheet gives none); a value
    // that cannot be written adds to falhas and keeps the record's width.
    std::string gerarRegistroFicha(const Ficha& ficha, const std::string& cnpj, const ColecaoMeses& meses,
                                   const std::string& periodoInicial, std::vector<FalhaCampo>& falhas);

    // ------------------------------------------------------------ loading
    // The statement in the stored file, built again from its first record and filled record by
    // record in loading mode; the file becomes the current stored file. Nothing when:
    // - no file is there: message 991000;
    // - the file is empty or unreadable, or fails its checks (check value, first line, name):
    //   no message;
    // - the key builds no statement (the build's message);
    // - a record cannot be loaded as it stands, or loading it would lose something at the next
    //   save: message 004150 naming the record, and nothing is opened. So are refused:
    //   - a line before the check value that is not a record (an empty one too), a record
    //     holding a CR or LF of its own, or longer than its family's layout;
    //   - a number field without a number; a month, column, line or product its sheet does
    //     not have; a list sheet the profile lacks;
    //   - a text field of sheets 01, 02 or 03 holding a character the sheet's fields refuse
    //     (a control character, DEL, a byte the code page leaves undefined), named with the
    //     record;
    //   - a record whose key came before: a second R01, R02 or R03, a second record of the
    //     same month and column of a line sheet, of the same block, month and column of a
    //     credit-control sheet, or of the same product and month of a product calculation
    //     sheet, and a list record the list refuses (its key is already listed);
    //   - a list record past the most its list holds (maximoRegistrosLista), naming the
    //     list and that most.
    // The records end at the check value the file's check reads, with or without a line end
    // after it.
    // A legal nature or product no longer valid at the statement's month is dropped with an
    // information message and loading goes on.
    std::unique_ptr<Demonstrativo> carregar(const std::string& nomeArquivo);
    // Forgets the current stored file.
    void fechar();

    // ------------------------------------------------------------ names and folders
    // Full path of the stored file of a key in the folder of stored statements:
    // VERIRUZ-<CNPJ>-<periodicity>-<AAAAMM>-<situation key>[-<situation date>]-<exclusion>.DEM,
    // the exclusion "0" written "2". "" when a part is unknown or would leave the folder.
    std::string gerarNomeArquivoArmazenamento(const std::string& CNPJ, const std::string& Periodicidade,
                                              const std::string& MesAno, const std::string& SituacaoEspecial,
                                              const std::string& DataSituacaoEspecial,
                                              const std::string& Desenquadramento,
                                              const std::string& DataDesenquadramento);
    // Name (no folder) of a backup copy, delivery file or receipt:
    // <CNPJ>-VERIRUZ-<periodicity>-<MMAAAA>-<ORIGI|RETIF>[-<situation key>].<extension>;
    // "" when the situation is unknown.
    std::string definirNomeArquivo(const std::string& CNPJ, const std::string& Periodicidade,
                                   const std::string& MesAno, const std::string& Tipo,
                                   const std::string& SituacaoEspecial, const std::string& indTipoArquivo);
    // The same without "." and extension (the delivery file's folder); the situation is normal
    // only when written exactly "0".
    std::string definirNomeArquivoSemExtensao(const std::string& CNPJ, const std::string& Periodicidade,
                                              const std::string& MesAno, const std::string& Tipo,
                                              const std::string& SituacaoEspecial);
    // The path with its file name's extension (the text after the name's last ".") replaced;
    // a name without "." gains "." and the extension. The folder is kept as it is, dots and all.
    static std::string ConverteExtensaoArquivo(const std::string& Arquivo, const std::string& TipoArquivoDesejado);
    // "ORIGI" for "0", "RETIF" for "1", any other type unchanged.
    static std::string obterSiglaTipoDemonstrativo(const std::string& tipo);
    // Deletes a stored file; True when it is gone (a failure has shown its message).
    bool excluirDemonstrativo(const std::string& NomeChave);
    // A delivery file of an earlier program version is never recognised.
    bool validaDemonstrativoGravadoVersaoAnterior(const std::string& arquivo, std::string& versao) const { return false; }
    // A plain text property; the operations take the folder from pastaDemonstrativosArmazenados.
    const std::string& CaminhoDemonstrativosArmazenados() const { return mCaminhoDemonstrativosArmazenados; }
    void CaminhoDemonstrativosArmazenados(std::string caminho) { mCaminhoDemonstrativosArmazenados = std::move(caminho); }
    // The folder of stored statements: the program folder's "Demonstrativos", with a final "/".
    static std::string pastaDemonstrativosArmazenados();

    // ------------------------------------------------------------ lists
    // Rows of the valid stored statements (in name order).
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosArmazenados();
    bool existeAlgumDemonstrativoArmazenado();
    // Rows of the valid backup copies in the eight-digit subfolders of pasta, those written by
    // the previous program version included.
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaCopiasSeguranca(const std::string& pasta);
    // Rows of the valid stored statements of pasta whose CNPJ root is that of CNPJ, without the
    // statement the running command closed.
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosGravadosCNPJ8(const std::string& pasta,
                                                                                    bool qualquerVersao,
                                                                                    const std::string& CNPJ);
    // A row from the file's first two records; nothing when a field cannot be read.
    std::shared_ptr<V_DemonstrativoLista> obterDadosDemonstrativoLista(const std::string& texto,
                                                                       const std::string& versao,
                                                                       const std::string& nomeArquivo);
    // The same from a copy of the previous program version (no periodicity field).
    std::shared_ptr<V_DemonstrativoLista> obterDadosDemonstrativoListaVersaoMS(const std::string& texto,
                                                                               const std::string& versao,
                                                                               const std::string& nomeArquivo);
    // True when a valid stored statement of the key's identity exists; the branch digits of the
    // CNPJ may differ (any establishment of the company root counts). nomeArquivo receives its
    // path (the folder alone when none).
    bool existeDemonstrativo(const V_DemonstrativoChave& chave, std::string& nomeArquivo);
    // "name - CNPJ: ..., Periodicidade ..., MM/AAAA, type" of the statement in a file; "" on failure.
    std::string obterChaveDemonstrativo(const std::string& nomeArquivo);

    // ------------------------------------------------------------ backup copies, restore, recovery
    // Results of the copy writers besides 0 (written), -1 (no room, nothing written) and the
    // failure number of a read or write the user gave up.
    static constexpr int cARQUIVO_INVALIDO = -2;  // a file that fails its checks: nothing written
    static constexpr int cCOPIA_DANIFICADA = -3;  // a copy whose records would not open: 005276 shown, nothing written

    // Writes the backup copy arquivoCopia of the stored file arquivoArmazenado: the stored
    // records under a "DBK" first line and a new check value. The stored file is read (Retry
    // and Cancel on a failure) and must pass its own check, and the copy must be the one its
    // name announces, else cARQUIVO_INVALIDO. Only arquivoCopia is replaced, atomically; the
    // row is not read.
    int gravarCopiaDeSeguranca(const V_DemonstrativoLista& linha, const std::string& arquivoArmazenado,
                               const std::string& arquivoCopia);
    // Writes the stored file arquivoArmazenado from the backup copy arquivoCopia: its records
    // (converted when the previous program version wrote the copy) under a "DEM" first line and
    // a new check value. The copy is read (Retry and Cancel) and checked again; it must name a
    // stored statement whose fields are sound and whose file is exactly arquivoArmazenado, and
    // a previous-version copy must convert, else cARQUIVO_INVALIDO and nothing is written. Its
    // records are then loaded as opening the restored statement would load them: a copy that
    // would not open (a key that builds no statement, or any record carregar refuses) shows
    // 005276 naming the record and gives cCOPIA_DANIFICADA, and nothing is written. -1 for no
    // room (990061 shown). The row is not read.
    int restaurarCopiaDeSeguranca(const V_DemonstrativoLista& linha, const std::string& arquivoCopia,
                                  const std::string& arquivoArmazenado);
    // The list row of a backup copy (current or previous version) read now, when the copy passes
    // its checks and its key can name a stored statement; nothing otherwise. erro receives 0,
    // cARQUIVO_INVALIDO, or the failure number of a read the user gave up (Retry and Cancel).
    std::shared_ptr<V_DemonstrativoLista> obterLinhaCopiaSeguranca(const std::string& arquivoCopia, int& erro);
    // True when a valid stored statement exists for the copy's key, of any establishment of the
    // same CNPJ root (existeDemonstrativo); arquivoEncontrado names it. False for a copy that
    // cannot be read or checked.
    bool existeDemonstrativoArmazenadoComMesmasCaracteristicas(const std::string& arquivoCopia,
                                                               std::string& arquivoEncontrado);
    // The key fields that name a stored file hold what a stored statement can hold: a CNPJ of
    // 14 digits, periodicity "1" or "2", a real month AAAAMM, a known special situation, its
    // date blank or a real date AAAAMMDD, the exclusion flag "0", "1" or "2".
    bool chaveArmazenamentoValida(const V_DemonstrativoLista& linha);

    // Replaces the registration records (sheets "02" and "03") of the stored file destino by
    // those of the stored file origem and writes it again; both must pass their checks (005316),
    // and the new text must load as opening destino would load it (else 005318 naming the
    // record that carregar refuses, and nothing is written). Then 005320 and the product step.
    // False after a read the user gave up, a refused file, a failed write (005322), or a
    // product step that failed.
    bool recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& origem,
                                  const std::string& destino, IJanelaProgresso& progresso);
    // Adds to the statement of destino the products registered in origem that its profile has a
    // sheet for, that today's tables hold and that are valid in its first month and at its
    // month (MesAno, where every load checks a product), in code order,
    // rebuilds the calculation sheets' lines and saves (005325). True also when there is
    // nothing to do or the user declined (005317). A product the tables no longer hold is
    // skipped. False when the step could not be saved (005327) or a read was given up.
    bool recuperarDadosCadastraisProdutos(const std::string& origem, const std::string& destino,
                                          IJanelaProgresso& progresso);

    // ------------------------------------------------------------ checks
    // Check value, first line "DEM" with the file acronym, and the path: the file's own name in
    // the folder of stored statements. versao receives the development version.
    bool validaArquivoDemonstrativoArmazenado(const std::string& nomeArquivo, const std::string& texto,
                                              std::string& versao);
    // The folder is the folder of stored statements (compared canonically) and the name is
    // exactly the one the first record gives.
    bool validaNomeComConteudoArquivoArmazenado(const std::string& nomeArquivo, const std::string& texto);
    bool validaArquivoCopiaSeguranca(const std::string& nomeArquivo, const std::string& texto, std::string& versao);
    bool validaNomeComConteudoCopiaSeguranca(const std::string& nomeArquivo, const std::string& texto);
    bool validaArquivoCopiaSegurancaVersaoMS(const std::string& nomeArquivo, const std::string& texto,
                                             std::string& versao);
    bool validaNomeComConteudoCopiaSegurancaVersaoMS(const std::string& nomeArquivo, const std::string& texto);
    // Syntax of a stored-file name.
    bool validaNomeArquivoArmazenado(const std::string& nomeArquivo, bool qualquerVersao);
    // Syntax of a backup, delivery or receipt name (tipoNome "A") or of a delivery folder ("D").
    bool validaNomeDiretorioArquivo(const std::string& nomeArquivo, const std::string& tipoNome,
                                    const std::string& extensao, bool qualquerVersao);
    bool validaNomeDiretorioArquivoVersaoMS(const std::string& nomeArquivo, const std::string& tipoNome,
                                            const std::string& extensao, bool qualquerVersao);

private:
    bool validaPrimeiraLinhaArquivo(const std::string& texto, std::string_view tipo, std::string& versao) const;
    bool validaPrimeiraLinhaCopiaSegurancaVersaoMS(const std::string& texto, std::string_view tipo,
                                                   std::string& versao) const;
    // The key of a special situation ("NORMAL" for 0); nothing for an unknown identifier.
    std::optional<std::string> chaveSituacao(const std::string& situacao);
    // A situation part of a name is a key the situation list knows.
    bool situacaoValida(std::string_view parte);
    std::shared_ptr<ColecaoDemonstrativosLista> listarArmazenados(bool primeiroBasta);
    // True when the first line or the name against the first record, read from the file's
    // first lines alone, already refuse a stored file (validaArquivoDemonstrativoArmazenado
    // would be False). False when they pass or cannot be read that way.
    bool inicioArmazenadoRecusado(const std::string& nomeArquivo);
    // Reads a whole file, offering Retry and Cancel on a failure: 0, or the failure number.
    int lerComRepeticao(const std::string& arquivo, std::string& texto);
    // The row of a copy's text when the copy passes its checks (current or previous version).
    std::shared_ptr<V_DemonstrativoLista> linhaDaCopia(const std::string& arquivoCopia, const std::string& texto);
    // Turns the records of a previous-version copy into the current layout, asking for the
    // option the previous version did not have. False, with the records unchanged, when a
    // record is too short for its change.
    bool converterCopiaSegurancaVersaoMS(std::string& registros, const std::string& periodicidade);
    bool recuperarProdutos(const std::string& textoOrigem, const std::string& destino, IJanelaProgresso& progresso);
    int mensagem(std::string_view codigo, int estilo, std::optional<std::string> p1 = {},
                 std::optional<std::string> titulo = {});

    class Carga;  // the replay of one file's records (P_Demonstrativo_Carga.cpp)
    // Why the records of a stored file's text do not load: the record (its number in the file,
    // 1-based, and its type) and the reason; chave when the first record built no statement.
    struct RecusaCarga {
        int registro = 0;
        std::string tipo;
        std::string motivo;
        bool chave = false;
    };
    // The statement the records of a stored file's text (header, records, check value) build,
    // replayed exactly as opening the file does; nothing when they do not load, and recusa
    // says why. Only the text is read: the file's name and checks are the caller's. calado
    // shows no message at all (the build's, the refused record's or those of a legal nature
    // or product dropped for its validity), for a check before a write.
    std::unique_ptr<Demonstrativo> montarDosRegistros(const std::string& texto, bool calado, RecusaCarga& recusa);
    // Before a stored file is written from records taken elsewhere (a copy, another statement's
    // registration records): False when the text loads as opening the file would load it.
    // True when it does not: the message codigo is shown with nomeArquivo and the refused
    // record ("registro 57 (R16A): ..."), and the caller writes nothing.
    bool recusadoNaCarga(const std::string& texto, std::string_view codigo, const std::string& nomeArquivo,
                         const char* rotulo);

    Rastro mRastro{"P_Demonstrativo"};
    std::shared_ptr<S_BancoDeDados> mServicoBancoDeDados;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_CPF> mServicoCPF;
    std::shared_ptr<S_TipoLogradouro> mServicoTipoLogradouro;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    // Held weakly: the statement service holds this one.
    std::weak_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_UF> mServicoUF;
    std::shared_ptr<S_Zivuda> mServicoZivuda;
    std::shared_ptr<S_Calculo> mServicoCalculo;
    std::shared_ptr<S_Retido> mServicoRetidos;
    std::shared_ptr<S_Receita> mServicoReceitas;
    std::shared_ptr<S_Perfil> mServicoPerfil;
    std::function<std::string()> mAbertoNoContexto;
    std::string mCaminhoDemonstrativosArmazenados;
};

}  // namespace zezav
