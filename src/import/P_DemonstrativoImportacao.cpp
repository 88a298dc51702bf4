/*
 * Supplies the import checks with their services and with the means to report faults. Each service
 * getter prefers the injected object and otherwise asks the registry. A failed check passes a code
 * and a position to inserirPendenciaImportacao, which has criarPendenciaImportacao build the item
 * with its own message copy and then appends it to the caller's list. The list is the only thing
 * these methods change, so checks can run one after another and accumulate faults.
 */
#include "import/P_DemonstrativoImportacao.h"

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "import/LeiturasImportacao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {
// The service injected, or the registry's.
template <class S>
std::shared_ptr<S> injetadoOuRegistro(const std::shared_ptr<S>& injetado, std::shared_ptr<S> (F_Servicos::*registro)() const) {
    // The registry's answer is not stored, so a getter without an injected service asks again on
    // each call, and a null from the registry reaches the caller.
    return injetado ? injetado : (F_Servicos().*registro)();
}
}  // namespace

std::shared_ptr<S_Mensagem> P_DemonstrativoImportacao::ServicoMensagem() const {
    return injetadoOuRegistro(mServicoMensagem, &F_Servicos::Mensagem);
}
std::shared_ptr<S_CNPJ> P_DemonstrativoImportacao::ServicoCNPJ() const {
    return injetadoOuRegistro(mServicoCNPJ, &F_Servicos::CNPJ);
}
std::shared_ptr<S_UF> P_DemonstrativoImportacao::ServicoUF() const { return injetadoOuRegistro(mServicoUF, &F_Servicos::UF); }
std::shared_ptr<S_Demonstrativo> P_DemonstrativoImportacao::ServicoDemonstrativo() const {
    return injetadoOuRegistro(mServicoDemonstrativo, &F_Servicos::Demonstrativo);
}
std::shared_ptr<P_Demonstrativo> P_DemonstrativoImportacao::PersistenciaDemonstrativo() const {
    return injetadoOuRegistro(mPersistencia, &F_Servicos::PerDemonstrativo);
}
std::shared_ptr<S_Arquivo> P_DemonstrativoImportacao::ServicoArquivo() const {
    return injetadoOuRegistro(mServicoArquivo, &F_Servicos::Arquivo);
}
std::shared_ptr<S_Produto> P_DemonstrativoImportacao::ServicoProduto() const {
    return injetadoOuRegistro(mServicoProduto, &F_Servicos::Produto);
}
std::shared_ptr<S_Credito> P_DemonstrativoImportacao::ServicoCredito() const {
    return injetadoOuRegistro(mServicoCredito, &F_Servicos::Credito);
}
std::shared_ptr<S_Receita> P_DemonstrativoImportacao::ServicoReceita() const {
    return injetadoOuRegistro(mServicoReceita, &F_Servicos::Receita);
}
std::shared_ptr<S_TipoLogradouro> P_DemonstrativoImportacao::ServicoTipoLogradouro() const {
    return injetadoOuRegistro(mServicoTipoLogradouro, &F_Servicos::TipoLogradouro);
}

void P_DemonstrativoImportacao::avisarRemocaoImportacao(const std::string& texto) const {
    depurar("P_DemonstrativoImportacao - " + texto);
    auto servico = ServicoMensagem();
    // Without a message service or a message box, the text goes only to the debug trace.
    if (auto caixa = servico ? servico->CaixaMensagem() : nullptr)
        caixa->exibir(texto, Botao::cOK_APENAS | Botao::cINFORMACAO, std::string(Programa::cNOME));
}

std::shared_ptr<E_PendenciaImportacao> P_DemonstrativoImportacao::criarPendenciaImportacao(
    const std::string& codigo, int registro, const std::string& tipoRegistro, const std::string& ordemCampo) const {
    auto item = std::make_shared<E_PendenciaImportacao>();
    item->Registro(registro);
    item->TipoRegistro(tipoRegistro);
    item->OrdemCampo(ordemCampo);
    // The copy is made even when the service or the code is not found, so the item still holds a
    // non-null, default message. Assigning the row's contents rather than its pointer keeps later
    // edits of the text out of the table.
    auto copia = std::make_shared<Mensagem>();
    if (auto servico = ServicoMensagem())
        if (auto daTabela = servico->obterMensagemPorCodigo(codigo)) *copia = *daTabela;
    item->Mensagem(std::move(copia));
    return item;
}

void P_DemonstrativoImportacao::inserirPendenciaImportacao(E_ListaPendenciasImportacao& lista, const std::string& codigo,
                                                           int registro, const std::string& tipoRegistro,
                                                           const std::string& ordemCampo) const {
    lista.inserir(criarPendenciaImportacao(codigo, registro, tipoRegistro, ordemCampo));
}

bool P_DemonstrativoImportacao::validarCampoNumericoImportacao(std::string_view valor, int registro,
                                                               const std::string& tipoRegistro,
                                                               const std::string& ordemCampo,
                                                               E_ListaPendenciasImportacao& lista, int largura) const {
    // Zero selects the default of 14 characters. A negative width becomes 0, which no numeric text
    // can match, so such a call always reports a fault.
    const std::size_t esperado = largura == 0 ? 14 : static_cast<std::size_t>(largura < 0 ? 0 : largura);
    // The length is taken without outer blanks but includes a leading minus: for width 4, "0012",
    // " 0012" and "-012" pass, while "12" fails although it is numeric. Digits alone are therefore
    // not enough; the field must be filled.
    if (ehTextoNumerico(valor) && apararBrancos(valor).size() == esperado) return true;
    // The false result and the new item go together, so a caller that gets false need not report
    // the field again.
    inserirPendenciaImportacao(lista, "900140", registro, tipoRegistro, ordemCampo);
    return false;
}

}  // namespace zezav
