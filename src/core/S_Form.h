#pragma once
// Service: input filters and number formats. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Credito;
class S_Ficha;
class S_Produto;

class S_Form {
public:
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }

private:
    Rastro mRastro{"S_Form"};
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Ficha> mServicoFicha;
};

}  // namespace zezav
