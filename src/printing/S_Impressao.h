#pragma once
// Service: printing. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_CNPJ;
class S_CPF;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Ficha;
class S_Form;
class S_Mensagem;
class S_Meses;
class S_Produto;
class S_Retido;
class S_TipoLogradouro;

class S_Impressao {
public:
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoRetidos(std::shared_ptr<S_Retido> servico) { mServicoRetidos = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetidos() const { return mServicoRetidos; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mServicoTipoLogradouro = std::move(servico); }
    const std::shared_ptr<S_TipoLogradouro>& ServicoTipoLogradouro() const { return mServicoTipoLogradouro; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }

private:
    Rastro mRastro{"S_Impressao"};
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Retido> mServicoRetidos;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_TipoLogradouro> mServicoTipoLogradouro;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_CPF> mServicoCPF;
};

}  // namespace zezav
