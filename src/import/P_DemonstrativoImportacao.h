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

namespace zezav {

class S_Mensagem;

class P_DemonstrativoImportacao {
public:
    // The message table the items copy their messages from; the registry's when none is set.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    std::shared_ptr<S_Mensagem> ServicoMensagem() const;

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

private:
    Rastro mRastro{"P_DemonstrativoImportacao"};
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
