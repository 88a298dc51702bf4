#pragma once
// Service: sheet catalogue (sheet numbers, columns, line states, new sheets), operations
// (calculations and carried values) and the line rules of every sheet.
// The member sections below are kept apart: catalogue, operations, line rules.

#include <functional>
#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "model/Operacoes.h"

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
    // The rules themselves are data tables (model/RegrasLinha.h); these routines apply them to
    // one sheet, month and column of a value store.

    // Gives the lines of one column of a line-and-column sheet their lists and appends the
    // column's calculations and carried values to colCalculos. The six lists are emptied first:
    // nothing is inherited from a previous column or month. The month, first month and the four
    // rate flags take no part in any rule. A sheet without line rules gets empty lists and no
    // operation (True). A missing or non-numeric qualification, entity type or regime records
    // nothing and answers False; validarEnquadramentoRegras gives the message to show.
    bool AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos,
                              std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                              std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                              int colunaAtual, const std::string& mesAtual, const std::string& primeiroMes,
                              const std::string& tipoContribuinte, const std::string& tipoEntidade,
                              const std::string& regime, const std::string& aliquotasDiferenciadasContribuinte,
                              const std::string& aliquotasUnidadeContribuinte,
                              const std::string& aliquotasDiferenciadasSubstituto,
                              const std::string& aliquotasUnidadeSubstituto, const std::string& creditosTransferidos,
                              const std::string& apuracaoCreditosImportacao);
    // The same with the statement's key values.
    bool AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos, ListasLinhas& listas,
                              int colunaAtual, const ChaveAspectoLinha& chave);

    // Product calculation sheets: the state of each of quantidadeLinhas product rows (001 ...)
    // in one column and the row's calculation or carried value. The lists are emptied first.
    // Any other sheet or a column outside 1 to 4 gets nothing.
    void AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                     std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                                     std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                                     int quantidadeLinhas, int coluna, bool transportaDoPis);
    void AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                     ListasLinhas& listas, int quantidadeLinhas, int coluna, bool transportaDoPis);
    // Whether a Cofins product sheet carries sales and base (or quantity) from its PIS/Pasep
    // twin, by the statement's qualification and entity type.
    static bool TransportaProdutoDoPis(const std::string& numeroFicha, const std::string& qualificacaoPJ,
                                       const std::string& tipoEntidade);

    // "" when the key's classification is complete; otherwise the message code
    // (cMSG_ENQUADRAMENTO_INVALIDO) with, in campo, the caption of the first bad field for #1.
    static std::string validarEnquadramentoRegras(const ChaveAspectoLinha& chave, std::string* campo = nullptr);

    // The rules of one sheet as the value store's rule callback (E_FichaGenericoColunas::
    // definirTiposDasLinhas): line-and-column sheets by the key's classification, product
    // calculation sheets with quantidadeLinhas rows and the carry flag of the key. Empty (no
    // rules) for any other sheet.
    std::function<void(int mes, int coluna, ColecaoOperacoes& calculos, ListasLinhas& listas)>
    regraAspectoLinha(const std::string& numeroFicha, const ChaveAspectoLinha& chave, int quantidadeLinhas = 0);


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
