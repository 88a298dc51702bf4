#pragma once
// Service: stored statement files. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Arquivo;
class S_BancoDeDados;
class S_CNPJ;
class S_CPF;
class S_Calculo;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Drive;
class S_Ficha;
class S_Form;
class S_Mensagem;
class S_Produto;
class S_Receita;
class S_Retido;
class S_TipoLogradouro;
class S_UF;
class S_Zivuda;

class P_Demonstrativo {
public:
    void ServicoBancoDeDados(std::shared_ptr<S_BancoDeDados> servico) { mServicoBancoDeDados = std::move(servico); }
    const std::shared_ptr<S_BancoDeDados>& ServicoBancoDeDados() const { return mServicoBancoDeDados; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mServicoTipoLogradouro = std::move(servico); }
    const std::shared_ptr<S_TipoLogradouro>& ServicoTipoLogradouro() const { return mServicoTipoLogradouro; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoUF(std::shared_ptr<S_UF> servico) { mServicoUF = std::move(servico); }
    const std::shared_ptr<S_UF>& ServicoUF() const { return mServicoUF; }
    void ServicoZivuda(std::shared_ptr<S_Zivuda> servico) { mServicoZivuda = std::move(servico); }
    const std::shared_ptr<S_Zivuda>& ServicoZivuda() const { return mServicoZivuda; }
    void ServicoCalculo(std::shared_ptr<S_Calculo> servico) { mServicoCalculo = std::move(servico); }
    const std::shared_ptr<S_Calculo>& ServicoCalculo() const { return mServicoCalculo; }
    void ServicoRetidos(std::shared_ptr<S_Retido> servico) { mServicoRetidos = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetidos() const { return mServicoRetidos; }
    void ServicoReceitas(std::shared_ptr<S_Receita> servico) { mServicoReceitas = std::move(servico); }
    const std::shared_ptr<S_Receita>& ServicoReceitas() const { return mServicoReceitas; }

private:
    Rastro mRastro{"P_Demonstrativo"};
    std::shared_ptr<S_BancoDeDados> mServicoBancoDeDados;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_CPF> mServicoCPF;
    std::shared_ptr<S_TipoLogradouro> mServicoTipoLogradouro;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_UF> mServicoUF;
    std::shared_ptr<S_Zivuda> mServicoZivuda;
    std::shared_ptr<S_Calculo> mServicoCalculo;
    std::shared_ptr<S_Retido> mServicoRetidos;
    std::shared_ptr<S_Receita> mServicoReceitas;
};

}  // namespace zezav
