#pragma once
// Service: the verification of a statement. One process-wide instance, made by the
// verification layer's wiring routine (CamadaVerificacao) and reached by the statement service
// through its verification door.
//
// The driver walks the sheets of the statement's profile in profile order, hands each to the
// checker its dispatch table names (DespachoVerificacao) and collects numbered errors and
// warnings with 180 parameter flags per month. The checks themselves trap nothing: any failure
// inside one (an amount that cannot be read, a calculation that cannot be evaluated, any
// exception) is caught once, here, and the run answers Falhou.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "model/estrutura/ResultadoVerificacao.h"
#include "verification/ContextoVerificacao.h"
#include "verification/ErroVerificacao.h"

namespace zezav {

class Demonstrativo;
class E_FichaGenericoColunas;
class E_ListaPendencias;
class E_Pendencia;
class Ficha;
class IFichasDemonstrativo;
class IJanelaProgresso;
class Perfil;
class Produto;
class S_CNPJ;
class S_CPF;
class S_Credito;
class S_Retido;
class S_Mensagem;
class S_Meses;
class S_Produto;

class S_Verificacao {
public:
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }
    void ServicoCredito(std::shared_ptr<S_Credito> servico) { mServicoCredito = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCredito() const { return mServicoCredito; }
    void ServicoRetido(std::shared_ptr<S_Retido> servico) { mServicoRetido = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetido() const { return mServicoRetido; }

    // Verifies the statement: its profile's sheets, its months, its key values (below). Traps
    // everything: a statement whose profile or key values cannot be read gives Falhou too.
    ResultadoVerificacao verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                             std::shared_ptr<E_ListaPendencias>& lista);

    // Verifies the sheets of perfil. lista always receives a new list (whatever it held): one
    // flag record per month from the month of PeriodoInicial to that of PeriodoFinal, and the
    // items in profile order. The progress window goes from 0 to 100 (sheets done / sheets ×
    // 100); the caller lets pending events run before the call if it wants the window painted.
    // SemPendencias when the list holds no error and no warning, ComPendencias otherwise. On a
    // failure the partial list is dropped: lista holds the period's flag records and one error
    // item (cMSG_VERIFICACAO_INTERROMPIDA, naming the sheet being checked), and the answer is
    // Falhou.
    ResultadoVerificacao verificarPendencias(Perfil& perfil, const DadosVerificacao& dados,
                                             IJanelaProgresso& progresso, std::shared_ptr<E_ListaPendencias>& lista);

    // Hands one sheet to the checker of its number; a number without checker adds nothing.
    // Traps nothing.
    void verificarPendenciasDaFicha(Ficha& ficha, ContextoVerificacao& contexto);

    // A new pending item, not yet in any list: the message of codigo, the sheet, the month with
    // calendar number numeroMes (none for 0), column, line (the message's default line when
    // linha is 0 or below), product and credit type. A code the message table lacks, or whose
    // type is not 2 to 5, gives an item that counts as an error (the table can be replaced by
    // an update while the program runs; a finding must never pass unseen).
    std::shared_ptr<E_Pendencia> criarPendencia(std::string_view codigo, Ficha* ficha, int numeroMes, int coluna,
                                                int linha, std::shared_ptr<const Produto> produto = nullptr,
                                                int tipoCredito = 0);

    // Whether line linha of (mes, coluna) still holds the value its carried-value operation
    // brings, compared exactly at four decimals: operador "=" (cOperadorIgual) fails when they
    // differ, ">" when the stored value is above, "<" when below; any other operator passes. A
    // line without operation, or whose operation is a calculation, passes. Throws
    // ErroVerificacao when the carried value cannot be evaluated or the stored text is no
    // amount.
    static bool conferirValorTransportado(int mes, int coluna, int linha, const E_FichaGenericoColunas& conteudo,
                                          const IFichasDemonstrativo* demonstrativo, std::string_view operador);

private:
    Rastro mRastro{"S_Verificacao"};
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_CPF> mServicoCPF;
    std::shared_ptr<S_Credito> mServicoCredito;
    std::shared_ptr<S_Retido> mServicoRetido;
};

}  // namespace zezav
