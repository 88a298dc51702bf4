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
#include <memory>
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
