#include "import/P_DemonstrativoImportacao.h"

#include "core/S_Mensagem.h"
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

}  // namespace zezav
