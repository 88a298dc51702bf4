/*
 * Gathers what a verification run reads from a statement and gives the checks guarded access to
 * it. Data that cannot be used turns into ErroVerificacao with a text naming the sheet, cell or
 * month, while a sheet absent from the profile is an ordinary answer. The context and its data
 * hold references and pointers, so the statement, the gathered data and the list must outlive the
 * run.
 */
#include "verification/ContextoVerificacao.h"

#include <stdexcept>
#include <string>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "reference/IRegistrosFicha.h"
#include "reference/ListasFixas.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "statement/Demonstrativo.h"
#include "verification/ErroVerificacao.h"
#include "verification/S_Verificacao.h"

namespace zezav {

DadosVerificacao dadosDoDemonstrativo(Demonstrativo& demonstrativo) {
    DadosVerificacao dados;
    // The three pointers are views of the same object through different types; nothing is copied
    // or owned.
    dados.fichas = &demonstrativo;
    dados.demonstrativo = &demonstrativo;
    dados.registros = &demonstrativo;
    // Numbers are pushed in the collection's order, which is what makes position p land at [p -
    // 1]. Without a month collection the vector stays empty and numeroMes refuses any position.
    if (const auto& meses = demonstrativo.Meses())
        for (const auto& m : *meses) dados.numerosMes.push_back(m.valor->NumeroMes());
    dados.chave.Tipo = demonstrativo.Tipo();
    dados.chave.MesAno = demonstrativo.MesAno();
    dados.chave.RegimeApuracao = demonstrativo.RegimeApuracao();
    dados.chave.QualificacaoPJ = demonstrativo.QualificacaoPJ();
    dados.chave.PeriodoInicial = demonstrativo.PeriodoInicial();
    dados.chave.PeriodoFinal = demonstrativo.PeriodoFinal();
    dados.chave.CreditosTransferidosSucedidas = demonstrativo.CreditosTransferidosSucedidas();
    dados.chave.DescontoCreditosTransferidosSucedidas = demonstrativo.DescontoCreditosTransferidosSucedidas();
    return dados;
}

int ContextoVerificacao::numeroMes(int posicao) const {
    // Positions count from the period's start, not from January: with months 4, 5 and 6, position
    // 2 gives 5 and position 4 throws.
    if (posicao < 1 || posicao > static_cast<int>(mDados.numerosMes.size()))
        throw ErroVerificacao("o mês de posição " + std::to_string(posicao) + " não está no período do demonstrativo");
    return mDados.numerosMes[static_cast<std::size_t>(posicao - 1)];
}

void ContextoVerificacao::registrar(std::string_view codigo, Ficha& ficha, int numeroMes, int coluna, int linha,
                                    std::shared_ptr<const Produto> produto, int tipoCredito, int posicaoMes,
                                    int parametro) {
    mLista.inserir(mServico.criarPendencia(codigo, &ficha, numeroMes, coluna, linha, std::move(produto), tipoCredito));
    // Set after the insertion, and skipped for the default 0. Position and flag are narrowed to 16
    // bits, so callers must keep them in that range.
    if (parametro > 0)
        mLista.assinalarParametro(static_cast<std::int16_t>(posicaoMes), static_cast<std::int16_t>(parametro));
}

bool ContextoVerificacao::temFicha(std::string_view numero) const {
    return mDados.fichas && mDados.fichas->ConteudoFicha(numero);
}

// Callers must test for nullptr, which means the sheet is absent; content of the wrong kind throws
// instead, so the two cases cannot be confused.
const E_FichaGenericoColunas* ContextoVerificacao::loja(std::string_view numero) const {
    IConteudoValor* conteudo = mDados.fichas ? mDados.fichas->ConteudoFicha(numero) : nullptr;
    if (!conteudo) return nullptr;
    auto* loja = dynamic_cast<const E_FichaGenericoColunas*>(conteudo);
    if (!loja)
        throw ErroVerificacao("ficha " + std::string(numero) + ": não tem quadro de valores por linha e coluna");
    return loja;
}

IRegistrosFicha& ContextoVerificacao::registros() const {
    if (!mDados.registros) throw ErroVerificacao("os registros das fichas do demonstrativo não estão disponíveis");
    return *mDados.registros;
}

S_Credito& ContextoVerificacao::credito() {
    // The fallback is stored in the verification service, so later calls get the same object and
    // the returned reference stays valid while it is kept there. retido works alike.
    if (!mServico.ServicoCredito()) mServico.ServicoCredito(std::make_shared<S_Credito>());
    return *mServico.ServicoCredito();
}

S_Retido& ContextoVerificacao::retido() {
    if (!mServico.ServicoRetido()) mServico.ServicoRetido(std::make_shared<S_Retido>());
    return *mServico.ServicoRetido();
}

Decimal lerMoeda(std::string_view texto, std::string_view onde) {
    auto valor = valorMoeda(texto);
    if (!valor) throw ErroVerificacao(std::string(onde) + ": \"" + std::string(texto) + "\" não é um valor");
    return *valor;
}

Decimal lerMoeda(const E_FichaGenericoColunas& conteudo, int mes, int coluna, int linha) {
    // The place is only spelled out for a failure: this runs for every cell a check reads.
    auto onde = [&] {
        return "ficha " + conteudo.NumeroFicha() + ", mês " + std::to_string(mes) + ", coluna " +
               std::to_string(coluna) + ", linha " + std::to_string(linha);
    };
    std::string texto;
    try {
        // Just the out-of-range failure is translated, to say which cell was asked for; other
        // exceptions pass through unchanged.
        texto = conteudo.Valores(mes, coluna, linha);
    } catch (const std::out_of_range&) {
        throw ErroVerificacao(onde() + ": a célula não existe");
    }
    // Parsed here rather than through the overload above, which would need the place spelled out
    // before knowing whether it fails.
    auto valor = valorMoeda(texto);
    if (!valor) throw ErroVerificacao(onde() + ": \"" + texto + "\" não é um valor");
    return *valor;
}

E_FichaGenericoColunas& conteudoLinhas(Ficha& ficha) {
    // A sheet without content fails the cast as well, so it throws here, unlike in loja, where
    // missing content gives nullptr.
    auto* conteudo = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
    if (!conteudo) throw ErroVerificacao("ficha " + ficha.Numero() + ": não tem quadro de valores por linha e coluna");
    return *conteudo;
}

}  // namespace zezav
