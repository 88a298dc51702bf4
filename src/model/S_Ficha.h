#pragma once
// Service: sheet catalogue (sheet numbers, columns, line states, new sheets), operations
// (calculations and carried values) and the line rules of every sheet.
// The member sections below are kept apart: catalogue, operations, line rules.

#include <memory>
#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "model/EnderecoCelula.h"
#include "model/Operacoes.h"

namespace zezav {

class S_CNPJ;
class S_CPF;
class E_FichaGenericoColunas;
class IFichasDemonstrativo;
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
    // Records a calculation of line linha (state "LCA" or "LCNA") at the end of colCalculos.
    static void adicionarCalculo(ColecaoOperacoes& colCalculos, int linha, const std::string& tipo,
                                 const std::string& formula, bool positivo);
    // Records a carried value into linhaDestino ("01") when linhaOrigem is not empty and the
    // destination is one of the blank-separated lines of listaLinhas (the LTA or LTNA list).
    static void adicionarTransporte(ColecaoOperacoes& colCalculos, const std::string& listaLinhas,
                                    const std::string& tipo, const std::string& linhaDestino,
                                    const std::string& linhaOrigem, bool formula, bool positivo);
    // State of a line: the first of the lists LC, LNC, LCA, LCNA, LTA, LTNA that holds the line
    // number written with formato ("00"; "000" on the product sheets); "ERRO" when none does.
    static std::string PesquisarLinha(const std::string& linha, const std::string& linhasLC,
                                      const std::string& linhasLNC, const std::string& linhasLCA,
                                      const std::string& linhasLCNA, const std::string& linhasLTA,
                                      const std::string& linhasLTNA, const std::string& formato);
    static std::string PesquisarLinha(const std::string& linha, const ListasLinhas& listas, const std::string& formato);
    // Registers, for every month, column and operation of conteudo, one listener per cell that
    // the operation's text reads, on the content holding that cell (conteudo itself, or the
    // statement's sheet named by an "F" operand). Operands naming no cell of the statement are
    // skipped.
    void associarOuvidoresDeAlteracaoDeValor(E_FichaGenericoColunas& conteudo, IFichasDemonstrativo* demonstrativo);
    // A cycle of operations over the given stores (a cell whose value feeds, through operations,
    // its own operation), as the cells around it, the first repeated at the end; empty when the
    // operations form none.
    static std::vector<EnderecoCelula> procurarCicloOperacoes(const std::vector<E_FichaGenericoColunas*>& conteudos);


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
