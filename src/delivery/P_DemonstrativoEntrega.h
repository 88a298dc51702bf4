#pragma once
// The delivery side of the statement's persistence: the delivery file ("DEC") written from a
// stored statement file and the flags of its verification, its validator, the base of the
// late-delivery penalty, the delivery-file names and lists, and the receipt file ("REC") that
// the transmission program writes beside a delivered file, checked and read into an E_Recibo.
//
// The routines keep the names the statement persistence gives them; the statement service
// reaches them through its upward door (statement/CamadasDemonstrativo.h), which this layer
// fills at start-up. No exception leaves a public routine: each answers its failure value.
//
// Files are handled as their Windows-1252 bytes: record widths and field offsets are bytes
// there, and check values are taken over them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colecao.h"
#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "statement/CamadasDemonstrativo.h"

namespace zezav {

class E_Parametros;
class E_Recibo;
class IJanelaProgresso;
class P_Demonstrativo;
class S_Arquivo;
class S_CNPJ;
class S_Drive;
class S_Mensagem;
class S_Meses;
class S_UF;
struct RegistrosEntrega;

// The key fields read back from a delivery file's name.
struct ChaveArquivoEntrega {
    std::string CNPJ;              // characters 1 to 14
    std::string Periodicidade;     // character 24
    std::string MMAAAA;            // characters 26 to 31, as in the name
    std::string SituacaoEspecial;  // the situation's id in two digits, "00" without one
    bool Retificador = false;      // False when characters 33 to 37 are "ORIGI"
};

// A file that a write of a delivery file, killed midway, left in a folder: a regular file named
// as the program's writer names a write in progress of a file whose name passes the
// delivery-file name check (nomes). It is the program's own, never the user's: the checks of
// what a delivery folder or medium holds leave it out, and the next write of that delivery file
// removes it.
bool ehTemporarioDeArquivoEntrega(const std::filesystem::directory_entry& entrada, P_Demonstrativo& nomes);

class P_DemonstrativoEntrega final : public IEntregaDemonstrativo {
public:
    // The program's identity as the delivery header carries it.
    struct Identidade {
        std::string sigla;                  // "VERIRUZ"
        std::string versao;                 // "240"
        std::string versaoDesenvolvimento;  // three characters
    };
    // The running program's identity (the table context's development version).
    static Identidade identidadePrograma();

    P_DemonstrativoEntrega();

    // ---------------------------------------------------------------- names
    // The key of a delivery file's name (path or bare name); nothing when the name does not
    // pass the name check as a file with extension "DEC" (P_Demonstrativo).
    std::optional<ChaveArquivoEntrega> obterChaveNomeArquivoEntrega(const std::string& nomeArquivo);

    // ---------------------------------------------------------------- the delivery file
    // Writes destino from the stored statement file origem and one parameter record per item
    // of parametros, checks it again and tells the user: "005140" (or "005142" for a
    // semiannual statement). Failures: an unreadable source (its message), a stored file that
    // fails its check value ("005146"), no table date in the INI (the INI message), no room
    // ("990061"), a write the user gave up, a written file refused by the validator ("999940",
    // the file is deleted). True only when the file was written and passed the validator. The
    // progress goes from 0 to 100 by the writer's 23 steps and back to 0 on failure.
    bool gerarArquivoEntregaZOV(const std::string& strArquivoOrigem, const std::string& strArquivoDestino,
                                IJanelaProgresso& progresso,
                                const Colecao<std::shared_ptr<E_Parametros>>& colParametros) override;
    // The 364-character delivery header (kind "DEC") from the records R01, R02 and R03 of the
    // converted statement part, the receipt number and the stored file whose penalty base it
    // carries; an empty text for any other kind, or when the INI holds no table date.
    std::string gerarRegistroCabecalho(std::string_view tipo, const std::string& R01, const std::string& R02,
                                       const std::string& R03, const std::string& numeroRecibo,
                                       const std::string& strArquivoOrigem);
    // Base of the late-delivery penalty of a stored statement file and the code of its formula
    // ("1" to "4"); "" and 0 when the file cannot be read, fails its check value or lacks the
    // summary sheets. The file is only read: nothing is loaded or opened.
    std::string gerarBCM(const std::string& strArquivoOrigem, Decimal& valor);

    // Whether the file is a whole, untouched delivery file of this program version belonging to
    // the statement its name announces. Gives back the header's development version (once the
    // header's check value passed) and R02's CNPJ and company name (once R02 passed its tests).
    // Shows nothing.
    bool ValidaDemonstrativoGravadoZOV(const std::string& caminho, std::string& VersaoCompilacao, std::string& CNPJ,
                                       std::string& NomeEmpresarial);

    // ---------------------------------------------------------------- the receipt file
    // The receipt file alone: one HC, RC as its second record, at most one NC and one TC, each
    // with the running check value, and one company number in HC, RC and TC.
    bool ValidaRecibo(const std::string& caminhoRecibo);
    // The folder holds nothing but the delivery file and its receipt (names compared without
    // regard to letter case). pasta gains a final separator. A folder that cannot be listed fails.
    bool ValidaConteudoDiretorio(std::string& pasta, const std::string& caminhoEntrega, const std::string& caminhoRecibo);
    // The receipt belongs to the delivery file: RC is record 2, the acronym and the company agree
    // and the electronic signature passes the signature test.
    bool ValidaParDemonstrativoRecibo(const std::string& caminhoEntrega, const std::string& caminhoRecibo);
    // A new receipt record from both files, or nothing when one cannot be read. Checks nothing:
    // call it after ValidarArquivoRecibo.
    std::shared_ptr<E_Recibo> carregarRecibo(const std::string& caminhoRecibo, const std::string& caminhoEntrega);

    // The receipt check with its messages (style 64), in order: a delivery-file name ("005340",
    // "ZEZAV"), the receipt beside it ("005260" with the statement's text, "005330" on the
    // removable drive; an unreadable medium has shown "005040"), the delivery file ("005360"),
    // the receipt ("005370"), the folder ("005350"), the pair ("005380").
    bool ValidarArquivoRecibo(const std::string& caminhoEntrega) override;
    // The receipt record of a delivery file whose receipt passed ValidarArquivoRecibo.
    std::shared_ptr<E_Recibo> ObterReciboArmazenado(const std::string& caminhoEntrega) override;
    // The delivery file on the removable drive (its root), or "" after "005340" when there is
    // none, or "" when the drive could not be read and the user gave up.
    std::string ObterArquivoReciboDisquete(const std::string& unidade = {}) override;

    // ---------------------------------------------------------------- lists
    // The first delivery file in the root of the removable drive (unidade, or the first
    // removable volume): nome receives its full path, or "" when there is none. False when the
    // drive could not be read and the user chose Cancel in "005040".
    bool obterNomeArquivoGravadoEntregaZOVDisquete(std::string& nome, const std::string& unidade = {});
    // Delivery-file rows, in the order found: the valid delivery files of every validly named
    // folder directly under pasta, or of pasta itself when it is the root of a removable drive.
    // Each row says "Sim" when its receipt stands beside the file, else "Não". Nothing, after
    // "005040", when a folder cannot be listed (an empty list means no delivery file).
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosGravadosEntregaZOV(
        const std::string& pasta, bool qualquerVersaoVUZ) override;
    // The same, searching pasta's root only when somenteRaiz.
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosGravadosEntregaZOV(const std::string& pasta,
                                                                                          bool qualquerVersaoVUZ,
                                                                                          bool somenteRaiz);
    // Whether the delivery folder's sub-folders hold any valid delivery file.
    bool ExisteDemonstrativoGravado(const std::string& pastaEntrega);

    // ---------------------------------------------------------------- services
    void ServicoArquivo(std::shared_ptr<S_Arquivo> s) { mServicoArquivo = std::move(s); }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> s) { mServicoMensagem = std::move(s); }
    void ServicoUF(std::shared_ptr<S_UF> s) { mServicoUF = std::move(s); }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> s) { mServicoCNPJ = std::move(s); }
    void ServicoDrive(std::shared_ptr<S_Drive> s) { mServicoDrive = std::move(s); }
    void ServicoMeses(std::shared_ptr<S_Meses> s) { mServicoMeses = std::move(s); }
    // The statement persistence: delivery-file names, display texts and list rows.
    void PersistenciaDemonstrativo(std::shared_ptr<P_Demonstrativo> p) { mPersistencia = std::move(p); }
    // The identity the header carries and the validator expects (tests give another version).
    void IdentidadeEntrega(Identidade identidade) { mIdentidade = std::move(identidade); }

private:
    // The writer's steps 1 to 24; throws on an unexpected failure.
    bool escreverArquivoEntrega(const std::string& origem, const std::string& destino,
                                const std::function<void(int)>& passo,
                                const Colecao<std::shared_ptr<E_Parametros>>& parametros);
    // The header's bytes from the converted statement part's records.
    std::string cabecalhoEntrega(const RegistrosEntrega& registros, const std::string& numeroRecibo,
                                 const std::string& codigoBCM, const Decimal& valorBCM,
                                 const std::string& dataVersao) const;
    // The INI's table date as ddMMyyyy, read afresh; "" (after the INI message) when missing.
    std::string dataVersaoINI();
    // The receipt beside a delivery file, found whatever its letter case: True with its path;
    // False when there is none, or (midiaLegivel False) when the medium could not be read.
    bool localizarRecibo(const std::string& caminhoEntrega, std::string& caminhoRecibo, bool& midiaLegivel);
    P_Demonstrativo& persistencia();
    // The name check of a delivery file.
    bool nomeEntregaValido(const std::string& caminho);
    // Shows a message when the service is there; 0 otherwise.
    int mensagem(const std::string& codigo, int estilo, std::optional<std::string> p1 = {},
                 std::optional<std::string> p2 = {});
    S_Arquivo& arquivo();
    S_Drive& drive();
    bool ufValida(std::string_view uf);
    // The delivery folder's sub-folders that pass the name check as folders.
    bool pastasEntrega(const std::string& pasta, std::vector<std::string>& pastas);

    Rastro mRastro{"P_DemonstrativoEntrega"};
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_UF> mServicoUF;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<P_Demonstrativo> mPersistencia;
    Identidade mIdentidade;
};

}  // namespace zezav
