#include "import/P_DemonstrativoImportacao.h"

#include "core/S_Mensagem.h"
#include "import/LeiturasImportacao.h"
#include "servicos/F_Servicos.h"

namespace zezav {

std::shared_ptr<S_Mensagem> P_DemonstrativoImportacao::ServicoMensagem() const {
    return mServicoMensagem ? mServicoMensagem : F_Servicos().Mensagem();
}

std::shared_ptr<E_PendenciaImportacao> P_DemonstrativoImportacao::criarPendenciaImportacao(
    const std::string& codigo, int registro, const std::string& tipoRegistro, const std::string& ordemCampo) const {
    auto item = std::make_shared<E_PendenciaImportacao>();
    item->Registro(registro);
    item->TipoRegistro(tipoRegistro);
    item->OrdemCampo(ordemCampo);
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
    const std::size_t esperado = largura == 0 ? 14 : static_cast<std::size_t>(largura < 0 ? 0 : largura);
    if (ehTextoNumerico(valor) && apararBrancos(valor).size() == esperado) return true;
    inserirPendenciaImportacao(lista, "900140", registro, tipoRegistro, ordemCampo);
    return false;
}

}  // namespace zezav
