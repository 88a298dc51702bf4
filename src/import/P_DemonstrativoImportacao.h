#pragma once
// The import routines of the stored-statement persistence: the maker of import pending items,
// the numeric field check, the structure check of phase I, the import driver of phase II with
// the checks it runs itself and the per-sheet checks, and the record loader. They sit above the
// statement layer, so they live here and keep their routine names; the statement service
// reaches them through its upward door (LigacaoImportacao.h).
//
// One instance serves any number of imports: it keeps no state between calls.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Depuracao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/E_PendenciaImportacao.h"
#include "import/ValoresDemonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav {

class ArquivoImportacao;
class Demonstrativo;
class P_Demonstrativo;
class S_Arquivo;
class S_CNPJ;
class S_Credito;
class S_Demonstrativo;
class S_Mensagem;
class S_Produto;
class S_Receita;
class S_TipoLogradouro;
class S_UF;
struct ContextoChecagemDriver;
struct RegraDriver;

// Messages of the import driver.
inline constexpr std::string_view cMSG_IMPORTACAO_SEM_PERFIL = "900726";
inline constexpr std::string_view cMSG_IMPORTACAO_NAO_GRAVADA = "900735";
// A record beyond the most a list holds (maximoRegistrosLista): sheet 30, and the credit,
// deferral and balance lists (#1 the sheet, #2 the most records, which 900805 names alone).
inline constexpr std::string_view cMSG_IMPORTACAO_RETIDOS_EXCEDIDOS = "900805";
inline constexpr std::string_view cMSG_IMPORTACAO_LISTA_CHEIA = "900806";

class P_DemonstrativoImportacao {
public:
    // The message table the items copy their messages from; the registry's when none is set.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    std::shared_ptr<S_Mensagem> ServicoMensagem() const;
    // The company-number and state services of the structure check; the registry's when none is set.
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    void ServicoUF(std::shared_ptr<S_UF> servico) { mServicoUF = std::move(servico); }
    // The services of the import itself; the registry's when none is set.
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    void PersistenciaDemonstrativo(std::shared_ptr<P_Demonstrativo> servico) { mPersistencia = std::move(servico); }
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    void ServicoProduto(std::shared_ptr<S_Produto> servico) { mServicoProduto = std::move(servico); }
    void ServicoCredito(std::shared_ptr<S_Credito> servico) { mServicoCredito = std::move(servico); }
    void ServicoReceita(std::shared_ptr<S_Receita> servico) { mServicoReceita = std::move(servico); }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mServicoTipoLogradouro = std::move(servico); }
    std::shared_ptr<S_CNPJ> ServicoCNPJ() const;
    std::shared_ptr<S_UF> ServicoUF() const;
    std::shared_ptr<S_Demonstrativo> ServicoDemonstrativo() const;
    std::shared_ptr<P_Demonstrativo> PersistenciaDemonstrativo() const;
    std::shared_ptr<S_Arquivo> ServicoArquivo() const;
    std::shared_ptr<S_Produto> ServicoProduto() const;
    std::shared_ptr<S_Credito> ServicoCredito() const;
    std::shared_ptr<S_Receita> ServicoReceita() const;
    std::shared_ptr<S_TipoLogradouro> ServicoTipoLogradouro() const;

    // A new pending item with the record number, record type and field order given and its own
    // copy of the table's message for the code (code, text with its line breaks, line,
    // parameter and type); for a code that the table lacks the copy keeps its empty defaults.
    // The item is inserted into no list: the caller appends it.
    std::shared_ptr<E_PendenciaImportacao> criarPendenciaImportacao(const std::string& codigo, int registro,
                                                                    const std::string& tipoRegistro,
                                                                    const std::string& ordemCampo) const;
    // Makes the item and appends it to the list at once.
    void inserirPendenciaImportacao(E_ListaPendenciasImportacao& lista, const std::string& codigo, int registro,
                                    const std::string& tipoRegistro, const std::string& ordemCampo) const;

    // The numeric field check: True when the field is numeric text (LeiturasImportacao.h) whose
    // length without the blanks around it is the width (0 stands for 14); otherwise it appends
    // one item 900140 with the record number, record type and field order given and returns
    // False. It traps nothing: a failure inside reaches the caller's own error path.
    bool validarCampoNumericoImportacao(std::string_view valor, int registro, const std::string& tipoRegistro,
                                        const std::string& ordemCampo, E_ListaPendenciasImportacao& lista,
                                        int largura) const;

    // ---------------------------------------------------------------- structure check (phase I)
    // Checks the whole structure of an import file (header, record types and their order,
    // lengths, the fields of the key record, repeated keys, counts) and names the stored
    // statement the import would create. Every fault is appended to the list as an item; no
    // message box is shown and nothing is written. True when the list holds no item afterwards
    // (items already in it count too). nomeArquivoGerado is emptied on entry and set to the
    // generated name (a name without folder) after the closing checks, whatever the result; the
    // import command may use it only after a True result. A file that cannot be read is checked
    // as an empty one; one of more than 32,767 records is refused with one item (900042) before
    // any record is checked. A failure inside appends 900730 and gives False.
    bool validarImportacaoFaseI(const std::string& nomeArquivo, E_ListaPendenciasImportacao& objListaPendencias,
                                std::string& nomeArquivoGerado) const;
    // The same on a file already read: the driver must read the same records, so the import
    // command reads the file once and hands it to both phases.
    bool validarImportacaoFaseI(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                                E_ListaPendenciasImportacao& objListaPendencias, std::string& nomeArquivoGerado) const;

    // ---------------------------------------------------------------- the import (phase II)
    // Builds the statement of the R01 record in memory, runs every record through the check
    // its type names, loads each record its check let pass, and saves the statement once,
    // complete, into a new temporary file in the folder of stored statements. The structure
    // check must have passed on the same records. True: demonstrativo holds the statement
    // (nomeArquivo() the stored file it is meant to become) and arquivoTemporario the file
    // written; the import command puts that file in place (instalarDemonstrativoImportado), so
    // an older stored statement of the same key is replaced only by a complete one. True whatever
    // records were refused; their items are in the list. False: nothing was written,
    // demonstrativo and arquivoTemporario are empty, and the list says why (900040 no header,
    // 900050 no R01, 900140 a key field that names no file, 900726 no profile for the key,
    // 900735 the save failed, 900730 an unexpected failure). Nothing escapes it.
    bool importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& lista,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario) const;
    // The same on a file read here (one that cannot be read has no header).
    bool importarDemonstrativo(const std::string& nomeArquivo, E_ListaPendenciasImportacao& lista,
                               std::unique_ptr<Demonstrativo>& demonstrativo, std::string& arquivoTemporario) const;
    // Puts the temporary file of an import in place of the stored statement destino, in one
    // rename (an older file of that name is replaced only now). False, with both files as they
    // were, when the rename fails.
    static bool instalarDemonstrativoImportado(const std::string& arquivoTemporario, const std::string& destino);

    // The key of the new statement from the R01 record: every field as it stands, the special
    // situation, qualification and entity type without their leading zeros. Nothing, with one
    // item 900140 on each field (record numero, type "R01 "), when one of those three is no whole
    // number, or when the CNPJ (fourteen digits), the periodicity, the month (six digits) or a
    // date that names the stored file could name a file outside its folder.
    std::optional<V_DemonstrativoChave> obterChaveDemonstrativoImportacao(std::string_view registroR01, int numero,
                                                                          E_ListaPendenciasImportacao& lista) const;

    // The check of a product calculation record ("R09A" ... "R20B") against the codes the file's
    // register of its registration sheet admitted so far ("|code||code|").
    bool validarImportacaoFichaCalculoProduto(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                              const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                              const std::string& codigosProdutos) const;
    // Runs the rows of a check of the driver on a record; True when no item was added. registro
    // may be rewritten in place (the street type of R02, in its plain form).
    bool executarRegrasDriver(const std::vector<RegraDriver>& regras, ContextoChecagemDriver& contexto,
                              std::string& registro, int numero, const std::string& tipoRegistro,
                              E_ListaPendenciasImportacao& lista, int versao) const;

    // ---------------------------------------------------------------- the record loader
    // Writes one record that its check let pass into its sheet of the statement, with the
    // statement's loading flag off: every value goes through its cell's range check and tells the
    // cell's listeners, and the lines the statement computes, carries or does not use in the
    // record's month and column are left alone. Records of layouts below 200 of sheets 06B, 16B,
    // 15A, 25A, 15B and 25B are first put back into line order; a retained record of a layout up
    // to 210 is read in its older layout and takes the running count as its order. A value the
    // statement refuses becomes item 900140 on its field (the rest of the record is loaded); a
    // legal nature or a product the table lacks or no longer has in force is announced in a plain
    // box and left out. An unexpected failure throws: the driver ends the import.
    void carregarRegistroFichaImportacao(std::string_view registro, Demonstrativo& demonstrativo, int versao,
                                         const ArquivoImportacao& arquivo, int numeroRegistro, int contadorRetidos,
                                         E_ListaPendenciasImportacao& lista) const;
    // Before the first record: the retained-at-source list types its rows once, when the load
    // ends, instead of at each record.
    void iniciarCargaImportacao(Demonstrativo& demonstrativo) const;
    // After the last record: the retained list's rows typed; every product calculation sheet
    // takes a line for each product its register holds, so register and calculation sheets
    // agree even when the file gave a sheet no record.
    void concluirCargaImportacao(Demonstrativo& demonstrativo) const;

    // ---------------------------------------------------------------- per-sheet checks (phase II)
    // The import driver calls the check of a sheet record before it loads the record, and loads
    // it only when the check returns True. Every check takes the record as the file holds it,
    // the statement's values, the record number and type that its items carry and the pending
    // list; it appends one item per fault in the order of its rules, never stops at a fault,
    // and returns True exactly when it appended none. A failure inside a check appends 900730
    // (no field) for that record only and returns False; nothing escapes it.
    //
    // The line sheets, by sheet number ("06A", "15B", ...): versao is the header's layout
    // version (read only where the sheet's layout or rules depend on it); valor08A and
    // valor08B are the amounts that the checks of sheets 08A and 08B hand to the check of
    // sheet 15A (nullptr where the sheet takes none).
    bool validarImportacaoFichaLinha(std::string_view ficha, std::string_view registro, const ValoresDemonstrativo& d,
                                     int numero, const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                     std::string_view versao = {}, std::string* valor08A = nullptr,
                                     std::string* valor08B = nullptr) const;
    bool validarImportacaoFicha06A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha06B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string_view versao) const;
    bool validarImportacaoFicha07A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha07B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    // Hands back, in valor08A, the 14 characters of line 13 of a column-03 record that passed.
    bool validarImportacaoFicha08A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string& valor08A) const;
    // Hands back, in valor08B, the 14 characters of line 28 of a record that passed.
    bool validarImportacaoFicha08B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string& valor08B) const;
    bool validarImportacaoFicha08C(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha15A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   const std::string& valor08A, const std::string& valor08B,
                                   std::string_view versao) const;
    bool validarImportacaoFicha15B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string_view versao) const;
    bool validarImportacaoFicha16A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha16B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string_view versao) const;
    bool validarImportacaoFicha17A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha17B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha18A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha18B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha18C(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha25A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string_view versao) const;
    bool validarImportacaoFicha25B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                   const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista,
                                   std::string_view versao) const;

    // The credit lists, by sheet number ("11", "13B", ...).
    bool validarImportacaoFichaCredito(std::string_view ficha, std::string_view registro,
                                       const ValoresDemonstrativo& d, int numero, const std::string& tipoRegistro,
                                       E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha11(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha12(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha13A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha13B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha21(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha22(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha23A(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;
    bool validarImportacaoFicha23B(std::string_view registro, const ValoresDemonstrativo& d, int numero,
                                  const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista) const;

    // A plain information box with the program's title, through the message service's box (the
    // loader's notices of a legal nature or a product left out).
    void avisarRemocaoImportacao(const std::string& texto) const;

private:

    Rastro mRastro{"P_DemonstrativoImportacao"};
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_UF> mServicoUF;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<P_Demonstrativo> mPersistencia;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Produto> mServicoProduto;
    std::shared_ptr<S_Credito> mServicoCredito;
    std::shared_ptr<S_Receita> mServicoReceita;
    std::shared_ptr<S_TipoLogradouro> mServicoTipoLogradouro;
};

}  // namespace zezav
