#pragma once
// The import routines of the stored-statement persistence: the maker of import pending items,
// the numeric field check, the per-sheet checks of phase II and the structure check of phase I.
// They sit above the statement layer, so they live here and keep their routine names; the
// statement service reaches them through its upward door.
//
// One instance serves any number of imports: it keeps no state between calls.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/E_PendenciaImportacao.h"
#include "import/ValoresDemonstrativo.h"

namespace zezav {

class ArquivoImportacao;
class S_CNPJ;
class S_Mensagem;
class S_UF;

class P_DemonstrativoImportacao {
public:
    // The message table the items copy their messages from; the registry's when none is set.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    std::shared_ptr<S_Mensagem> ServicoMensagem() const;
    // The company-number and state services of the structure check; the registry's when none is set.
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    void ServicoUF(std::shared_ptr<S_UF> servico) { mServicoUF = std::move(servico); }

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

private:
    Rastro mRastro{"P_DemonstrativoImportacao"};
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_UF> mServicoUF;
};

}  // namespace zezav
