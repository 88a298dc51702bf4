#pragma once
// The statement service's calls into the layers above it. The verification, the delivery file
// and the import live in libraries that link the statement library, not the other way round,
// so the service reaches them through these interfaces. Each layer implements its interface
// and plugs it in from the wiring routine it registers with F_Servicos::registrarCamada:
//
//     void ligarVerificacao(F_Servicos& servicos) {
//         servicos.Demonstrativo()->Verificacao(std::make_shared<VerificacaoDemonstrativo>(...));
//     }
//     F_Servicos::registrarCamada("verificacao", &ligarVerificacao);
//
// While a door is empty (its layer is not linked or not registered) the service answers the
// operation with a failure and message cMSG_OPERACAO_INDISPONIVEL, never with success.

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "model/estrutura/ResultadoVerificacao.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Demonstrativo;
class E_ListaPendencias;
class E_Parametros;
// The receipt record, defined by the delivery layer; the service hands it through.
class E_Recibo;
class IJanelaProgresso;
// The import pending-item list and the import file read once, defined by the import layer; the
// service passes them through.
class E_ListaPendenciasImportacao;
class ArquivoImportacao;

// Verification of a statement (pending items of every sheet of its profile).
class IVerificacaoDemonstrativo {
public:
    virtual ~IVerificacaoDemonstrativo() = default;
    // Creates a new list for the statement's months, runs the checker of every sheet of the
    // profile while moving the progress from 0 to 100, hands the list back in lista. Three
    // answers: nothing pending, pending items (errors or warnings), or the verification failed
    // (the list then holds only the failure's error item). Traps everything.
    virtual ResultadoVerificacao verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                                     std::shared_ptr<E_ListaPendencias>& lista) = 0;
};

// The delivery file.
class IEntregaDemonstrativo {
public:
    virtual ~IEntregaDemonstrativo() = default;
    // Writes the delivery file destino from the stored file origem and the verification's
    // parameters (one per month), checks it again and reports the outcome by its own messages.
    virtual bool gerarArquivoEntregaZOV(const std::string& origem, const std::string& destino,
                                        IJanelaProgresso& progresso,
                                        const Colecao<std::shared_ptr<E_Parametros>>& parametros) = 0;
    // The valid delivery files under a folder (or on a removable drive), as list rows.
    virtual std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosGravadosEntregaZOV(
        const std::string& pasta, bool qualquerVersao) = 0;

    // The receipt check of a delivery file before its receipt is printed, each failure told by
    // its own message: the delivery-file name, the receipt beside it, the delivery file, the
    // receipt, the folder holding only the two, the pair. True when all pass.
    virtual bool ValidarArquivoRecibo(const std::string& caminhoEntrega) = 0;
    // The receipt record of a delivery file whose receipt passed ValidarArquivoRecibo; nothing
    // when the files cannot be read.
    virtual std::shared_ptr<E_Recibo> ObterReciboArmazenado(const std::string& caminhoEntrega) = 0;
    // The delivery file on the removable drive (unidade, or the first one mounted), or "" when
    // there is none (after its message) or the drive could not be read and the user gave up.
    virtual std::string ObterArquivoReciboDisquete(const std::string& unidade = {}) = 0;
};

// The import of a file in the delivery layout.
class IImportacaoDemonstrativo {
public:
    virtual ~IImportacaoDemonstrativo() = default;
    // The structure check: nomeArquivoCriado receives the stored file the import would create.
    // True when no pending item was found.
    virtual bool validarImportacaoFaseI(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                                        std::string& nomeArquivoCriado) = 0;
    // The same on a file already read: the command reads the file once and hands the same records
    // to both phases.
    virtual bool validarImportacaoFaseI(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                                        E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado) = 0;
    // Builds the statement in memory, checks and loads every record, and saves it once, complete,
    // into a new temporary file in the folder of stored statements. True: demonstrativo holds the
    // statement (its nomeArquivo() is the stored file it is meant to become) and
    // arquivoTemporario the file written; the caller puts that file in place (an existing stored
    // statement is replaced only then). False: nothing written, demonstrativo and
    // arquivoTemporario empty, the reasons in the pending list.
    virtual bool importarDemonstrativo(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                                       std::unique_ptr<Demonstrativo>& demonstrativo,
                                       std::string& arquivoTemporario) = 0;
    virtual bool importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& pendencias,
                                       std::unique_ptr<Demonstrativo>& demonstrativo,
                                       std::string& arquivoTemporario) = 0;
};

// Message shown when an operation's layer is not in the program.
inline constexpr std::string_view cMSG_OPERACAO_INDISPONIVEL = "004100";

}  // namespace zezav
