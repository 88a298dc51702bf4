#pragma once
// Service: sheet catalogue (sheet numbers, columns, line states, new sheets), operations
// (calculations and carried values) and the line rules of every sheet.
// The member sections below are kept apart: catalogue, operations, line rules.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_CNPJ;
class S_CPF;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Form;
class S_Mensagem;
class S_Meses;
class S_Produto;
class S_Retido;

class S_Ficha {
public:
    // ---------------------------------------------------------------- injected services
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoCredito(std::shared_ptr<S_Credito> servico) { mServicoCredito = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCredito() const { return mServicoCredito; }
    void ServicoRetido(std::shared_ptr<S_Retido> servico) { mServicoRetido = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetido() const { return mServicoRetido; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }

    // ---------------------------------------------------------------- catalogue
    // (sheet numbers, columns, line states, ObterNovaFichaPorNumero, obterNomeColuna, ...)



    // ---------------------------------------------------------------- operations
    // (adicionarCalculo, adicionarTransporte, PesquisarLinha, ...)



    // ---------------------------------------------------------------- line rules
    // (AtribuirAspectoLinha, AtribuirAspectoLinhaProduto, ...)



private:
    Rastro mRastro{"S_Ficha"};
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Credito> mServicoCredito;
    std::shared_ptr<S_Retido> mServicoRetido;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_CPF> mServicoCPF;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Produto> mServicoProdutos;

    // ---------------------------------------------------------------- catalogue state



    // ---------------------------------------------------------------- operations state



    // ---------------------------------------------------------------- line rules state


};

}  // namespace zezav
